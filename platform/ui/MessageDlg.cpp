#include "platform/ui/MessageDlg.h"
#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <deque>

namespace Ui {

namespace {

struct TButtonInfo {
    TMsgDlgBtn Button;
    int Result;
    const char *Caption; // UTF-8
    QMessageBox::ButtonRole Role;
};

// In the order the buttons appear.
constexpr TButtonInfo kButtons[] = {
    {TMsgDlgBtn::mbYes, mrYes, "Sim", QMessageBox::YesRole},
    {TMsgDlgBtn::mbNo, mrNo, "Não", QMessageBox::NoRole},
    {TMsgDlgBtn::mbOK, mrOk, "OK", QMessageBox::AcceptRole},
    {TMsgDlgBtn::mbCancel, mrCancel, "Cancelar", QMessageBox::RejectRole},
    {TMsgDlgBtn::mbAbort, mrAbort, "Abortar", QMessageBox::RejectRole},
    {TMsgDlgBtn::mbRetry, mrRetry, "Repetir", QMessageBox::AcceptRole},
    {TMsgDlgBtn::mbIgnore, mrIgnore, "Ignorar", QMessageBox::AcceptRole},
    {TMsgDlgBtn::mbAll, mrAll, "Todos", QMessageBox::YesRole},
    {TMsgDlgBtn::mbNoToAll, mrNoToAll, "Não para todos", QMessageBox::NoRole},
    {TMsgDlgBtn::mbYesToAll, mrYesToAll, "Sim para todos", QMessageBox::YesRole},
    {TMsgDlgBtn::mbClose, mrClose, "Fechar", QMessageBox::RejectRole},
};

QMutex &AnswererLock()
{
    static QMutex m;
    return m;
}

TAnswerer &Answerer()
{
    static TAnswerer a;
    return a;
}

// Without a user to ask, go ahead as if the affirmative button had been pressed.
int UnattendedReply(TMsgDlgButtons buttons)
{
    if (buttons.testFlag(TMsgDlgBtn::mbYes))
        return mrYes;
    if (buttons.testFlag(TMsgDlgBtn::mbOK) || !buttons)
        return mrOk;
    for (const auto &b : kButtons)
        if (buttons.testFlag(b.Button))
            return b.Result;
    return mrOk;
}

bool CanShowDialogs()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    return QGuiApplication::primaryScreen() != nullptr;
}

QString Title(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Aviso");
    case TMsgDlgType::mtError: return QStringLiteral("Erro");
    case TMsgDlgType::mtInformation: return QStringLiteral("Informação");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Confirmação");
    }
    return QString();
}

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Runs on the GUI thread.
int ShowMessageBox(const TDialog &d)
{
    QMessageBox box(IconOf(d.Type), Title(d.Type), d.Text, QMessageBox::NoButton, QApplication::activeWindow());
    QHash<QAbstractButton *, int> results;
    QAbstractButton *escape = nullptr;
    int escapeResult = mrCancel;
    TMsgDlgButtons buttons = d.Buttons ? d.Buttons : TMsgDlgButtons(TMsgDlgBtn::mbOK);
    for (const auto &b : kButtons) {
        if (!buttons.testFlag(b.Button))
            continue;
        QPushButton *pb = box.addButton(QString::fromUtf8(b.Caption), b.Role);
        results.insert(pb, b.Result);
        if (b.Button == d.DefaultButton)
            box.setDefaultButton(pb);
        // Esc answers Cancel, else No, else the only button there is.
        if (b.Button == TMsgDlgBtn::mbCancel || (b.Button == TMsgDlgBtn::mbNo && !escape)) {
            escape = pb;
            escapeResult = b.Result;
        }
    }
    if (!escape && results.size() == 1) {
        escape = results.constBegin().key();
        escapeResult = results.constBegin().value();
    }
    if (escape)
        box.setEscapeButton(escape);
    box.exec();
    return results.value(box.clickedButton(), escapeResult);
}

void GiveFocus(QWidget *widget)
{
    if (!widget)
        return;
    QPointer<QWidget> guard(widget);
    auto apply = [guard] {
        if (guard && guard->isVisible() && guard->isEnabled() && guard->focusPolicy() != Qt::NoFocus)
            guard->setFocus(Qt::OtherFocusReason);
    };
    if (QThread::currentThread() == widget->thread())
        apply();
    else
        QMetaObject::invokeMethod(widget, apply, Qt::QueuedConnection);
}

} // namespace

int ModalResultOf(TMsgDlgBtn button)
{
    for (const auto &b : kButtons)
        if (b.Button == button)
            return b.Result;
    return mrNone;
}

int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton,
               QWidget *focusAfter)
{
    const TDialog d{type, text, buttons, defaultButton, mrNone};
    TAnswerer answerer;
    {
        QMutexLocker lock(&AnswererLock());
        answerer = Answerer();
    }
    int reply = mrNone;
    if (answerer) {
        reply = answerer(d);
    } else if (CanShowDialogs()) {
        QCoreApplication *app = QCoreApplication::instance();
        if (QThread::currentThread() == app->thread())
            reply = ShowMessageBox(d);
        else
            QMetaObject::invokeMethod(
                app, [&d] { return ShowMessageBox(d); }, Qt::BlockingQueuedConnection, &reply);
    } else {
        reply = UnattendedReply(buttons);
    }
    GiveFocus(focusAfter);
    return reply;
}

TAnswerer SetAnswerer(TAnswerer answerer)
{
    QMutexLocker lock(&AnswererLock());
    TAnswerer previous = std::move(Answerer());
    Answerer() = std::move(answerer);
    return previous;
}

struct TScriptedAnswerer::TState {
    mutable QMutex Lock;
    std::deque<int> Replies;
    int DefaultReply = mrNone;
    std::vector<TDialog> Dialogs;
};

TScriptedAnswerer::TScriptedAnswerer(std::initializer_list<int> replies) : FState(std::make_shared<TState>())
{
    FState->Replies.assign(replies.begin(), replies.end());
    // The answerer keeps the state alive, so a dialog still running when this object goes is safe.
    FPrevious = SetAnswerer([state = FState](const TDialog &d) {
        QMutexLocker lock(&state->Lock);
        int reply = state->DefaultReply;
        if (!state->Replies.empty()) {
            reply = state->Replies.front();
            state->Replies.pop_front();
        } else if (reply == mrNone) {
            reply = ModalResultOf(d.DefaultButton);
        }
        TDialog recorded = d;
        recorded.Reply = reply;
        state->Dialogs.push_back(std::move(recorded));
        return reply;
    });
}

TScriptedAnswerer::~TScriptedAnswerer()
{
    SetAnswerer(std::move(FPrevious));
}

void TScriptedAnswerer::Push(int reply)
{
    QMutexLocker lock(&FState->Lock);
    FState->Replies.push_back(reply);
}

void TScriptedAnswerer::setDefaultReply(int reply)
{
    QMutexLocker lock(&FState->Lock);
    FState->DefaultReply = reply;
}

std::vector<TDialog> TScriptedAnswerer::Dialogs() const
{
    QMutexLocker lock(&FState->Lock);
    return FState->Dialogs;
}

int TScriptedAnswerer::Count() const
{
    QMutexLocker lock(&FState->Lock);
    return static_cast<int>(FState->Dialogs.size());
}

QString TScriptedAnswerer::LastText() const
{
    QMutexLocker lock(&FState->Lock);
    return FState->Dialogs.empty() ? QString() : FState->Dialogs.back().Text;
}

void TScriptedAnswerer::Clear()
{
    QMutexLocker lock(&FState->Lock);
    FState->Dialogs.clear();
}

} // namespace Ui
