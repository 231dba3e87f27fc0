#include "foundation/dialogs/DlgMemo.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/web/uThreadDataAnalyticsRest.h"
#include "platform/rtl/SysUtils.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

using uMessageUtil::TMessageUtil;

namespace DlgMemo {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QStringList SeparaLinhas(const QString &texto)
{
    if (texto.isEmpty())
        return {};
    QString t = texto;
    t.replace(kCrLf, QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}
} // namespace

TFDlgMemo::TFDlgMemo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDlgMemo"));
    setWindowTitle(QStringLiteral("Digitação de Texto"));
    resize(520, 360);

    auto *principal = new QVBoxLayout(this);
    MemoPedido = new QPlainTextEdit(this);
    MemoPedido->setObjectName(QStringLiteral("MemoPedido"));
    MemoPedido->setReadOnly(true);
    MemoPedido->hide();
    principal->addWidget(MemoPedido);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    principal->addWidget(Memo1, 1);

    auto *rodape = new QHBoxLayout;
    lbLinhas = new QLabel(this);
    lbLinhas->setObjectName(QStringLiteral("lbLinhas"));
    rodape->addWidget(lbLinhas);
    rodape->addStretch(1);
    btOk = new QPushButton(QStringLiteral("&Ok"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btCancela = new QPushButton(QStringLiteral("&Cancelar"), this);
    btCancela->setObjectName(QStringLiteral("btCancela"));
    for (QPushButton *b : {btOk, btCancela}) {
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    principal->addLayout(rodape);

    connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(btCancela, &QPushButton::clicked, this, [this] { btCancelaClick(); });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    Memo1Change();
}

TFDlgMemo::~TFDlgMemo() = default;

bool TFDlgMemo::FEditaMemo(QStringList &pTexto)
{
    Memo1->setPlainText(pTexto.join(QLatin1Char('\n')));
    if (exec() != QDialog::Accepted)
        return false;
    pTexto = Linhas();
    return true;
}

bool TFDlgMemo::FEditaString(const QString &pCaption, QString &pTexto, int VFColunas, int VfLinhas)
{
    setWindowTitle(pCaption);
    MQuantColunas = VFColunas;
    MQuantLinhas = VfLinhas;
    Memo1->setPlainText(SeparaLinhas(pTexto).join(QLatin1Char('\n')));
    if (exec() != QDialog::Accepted)
        return false;
    pTexto = Linhas().join(kCrLf);
    return true;
}

void TFDlgMemo::PExibeTexto(const QString &pCaption, const QString &pTexto)
{
    setWindowTitle(pCaption);
    Memo1->setPlainText(SeparaLinhas(pTexto).join(QLatin1Char('\n')));
    Memo1->setReadOnly(true);
    // OK takes Cancel's place and size.
    btOk->setFixedSize(btCancela->sizeHint().expandedTo(btOk->sizeHint()));
    btCancela->hide();
    exec();
}

void TFDlgMemo::PExibeTexto2(const QString &pTexto2)
{
    MemoPedido->setPlainText(SeparaLinhas(pTexto2).join(QLatin1Char('\n')));
    MemoPedido->show();
}

QStringList TFDlgMemo::Linhas() const
{
    return SeparaLinhas(Memo1->toPlainText());
}

QStringList TFDlgMemo::LinhasExibidas() const
{
    QStringList exibidas;
    const qreal margem = Memo1->document()->documentMargin();
    const qreal largura = qMax<qreal>(10, Memo1->contentsRect().width() - 2 * margem);
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WordWrap);
    for (const QString &linha : Linhas()) {
        QTextLayout layout(linha, Memo1->font());
        layout.setTextOption(opcao);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(largura);
            exibidas.append(linha.mid(l.textStart(), l.textLength()));
        }
        layout.endLayout();
        if (linha.isEmpty())
            exibidas.append(QString());
    }
    return exibidas;
}

void TFDlgMemo::Reformata()
{
    const QStringList linhas = SeparaLinhas(Rtl::TrimRight(Memo1->toPlainText()));
    QStringList resultado;
    if (linhas.size() == 1 && linhas.first().size() > 58) {
        // One long line: the lines the box shows. All of them are kept, so nothing typed is lost; the line
        // limit then judges them.
        resultado = LinhasExibidas();
    } else {
        for (const QString &l : linhas)
            resultado += SeparaLinhas(Rtl::WrapText(l, kCrLf, QStringLiteral(" -\t"), MQuantColunas));
    }
    for (QString &l : resultado)
        l = Rtl::TrimRight(l);
    const QString texto = Rtl::TrimRight(resultado.join(QLatin1Char('\n')));
    if (texto != Memo1->toPlainText())
        Memo1->setPlainText(texto);
}

void TFDlgMemo::btOkClick()
{
    if (MQuantColunas > 0)
        Reformata();
    if (MQuantLinhas > 0 && Linhas().size() > MQuantLinhas) {
        TMessageUtil::Alerta(QStringLiteral("A observação não pode conter mais do que %1 linhas!").arg(MQuantLinhas),
                             Memo1);
        return;
    }
    accept();
}

void TFDlgMemo::btCancelaClick()
{
    reject();
}

void TFDlgMemo::Memo1Exit()
{
    if (MQuantColunas > 0 && !Memo1->isReadOnly())
        Reformata();
}

void TFDlgMemo::Memo1Change()
{
    lbLinhas->setText(QStringLiteral("%1 Linha(s)").arg(Linhas().size()));
}

void TFDlgMemo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        uThreadDataAnalyticsRest::TThreadDataAnalyticsRest::EnviaRotina(QStringLiteral("DlgMemo"), windowTitle());
        FormActivate();
    }
}

void TFDlgMemo::FormActivate()
{
    Memo1->setFocus();
}

bool TFDlgMemo::FormKeyDown(QKeyEvent *Key)
{
    MKey = Key->key();
    if ((Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) && btCancela->isHidden()) {
        btOkClick();
        return true;
    }
    if (Key->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    return false;
}

bool TFDlgMemo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return FormKeyDown(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::FocusOut && watched == Memo1)
        Memo1Exit();
    return QDialog::eventFilter(watched, event);
}

} // namespace DlgMemo
