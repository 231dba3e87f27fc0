#include "platform/ui/KeyFilter.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/MessageDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace Ui {

void ExecutaAcao(QWidget *form, const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const std::exception &e) {
        MessageDlg(Rtl::ExceptionMessage(e), TMsgDlgType::mtError, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbOK, form);
    }
}

TKeyFilter::TKeyFilter(QWidget *form, THandler handler) : FForm(form), FHandler(std::move(handler))
{
    QCoreApplication::instance()->installEventFilter(this);
}

TKeyFilter::~TKeyFilter()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool TKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && (w == FForm || FForm->isAncestorOf(w)) && FForm->isVisible()) {
            bool tratada = false;
            ExecutaAcao(FForm, [&] { tratada = FHandler(static_cast<QKeyEvent *>(event)); });
            if (tratada)
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Ui
