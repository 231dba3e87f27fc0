#include "foundation/print/PFPrev.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/print/PFQReport.h"
#include "foundation/print/UnitRel.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/os/Os.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using uMessageUtil::TMessageUtil;

namespace PFPrev {

namespace {
QToolButton *botao(QWidget *pai, QStyle::StandardPixmap icone, const QString &dica, const char *nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setIcon(pai->style()->standardIcon(icone));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setIconSize(QSize(24, 24));
    return b;
}

QByteArray paraAnsi(const QString &texto)
{
    QByteArray out;
    if (Rtl::ToWin1252(texto, out))
        return out;
    out.clear();
    for (QChar c : texto) {
        QByteArray b;
        out.append(Rtl::ToWin1252(QString(c), b) ? b : QByteArray("?"));
    }
    return out;
}

// The lines of a file as a text file is read: CR LF, LF or CR end a line.
QStringList linhasDoArquivo(const QByteArray &bytes)
{
    QStringList linhas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n')
            continue;
        linhas.append(Rtl::FromWin1252(bytes.constData() + inicio, i - inicio));
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < bytes.size())
        linhas.append(Rtl::FromWin1252(bytes.constData() + inicio, bytes.size() - inicio));
    return linhas;
}
} // namespace

// ---- search box ----

TFindDialog::TFindDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindDialog1"));
    setWindowTitle(QStringLiteral("Localizar"));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Localizar:"), this));
    EdTexto = new QLineEdit(this);
    layout->addWidget(EdTexto, 1);
    BtLocalizar = new QPushButton(QStringLiteral("Localizar &próxima"), this);
    BtLocalizar->setDefault(true);
    layout->addWidget(BtLocalizar);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    layout->addWidget(cancelar);
    connect(BtLocalizar, &QPushButton::clicked, this, [this] {
        if (OnFind)
            OnFind();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::hide);
}

QString TFindDialog::FindText() const
{
    return EdTexto->text();
}
void TFindDialog::setFindText(const QString &text)
{
    EdTexto->setText(text);
}

// ---- form ----

TPFPreview::TPFPreview(printfast::TPrintFast *AOwner, Db::TConnection *pConexao, QWidget *parent)
    : QDialog(parent), FOwner(AOwner), FConexao(pConexao)
{
    setObjectName(QStringLiteral("PFPreview"));
    setWindowTitle(QStringLiteral("Visualização de Impressão"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(1024, 720);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);

    auto *barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("ToolBar"));
    auto *lb = new QHBoxLayout(barra);
    lb->setContentsMargins(4, 2, 4, 2);
    SpeedButton1 =
        botao(barra, QStyle::SP_DialogCloseButton, QStringLiteral("Sair do Preview de Impressão"), "SpeedButton1");
    SpeedButton2 = botao(barra, QStyle::SP_DialogApplyButton, QStringLiteral("Imprime Relatório"), "SpeedButton2");
    SpeedButton3 = botao(barra, QStyle::SP_ComputerIcon, QStringLiteral("Selecionar Impressora"), "SpeedButton3");
    SpeedButton4 = botao(barra, QStyle::SP_FileIcon, QString(), "SpeedButton4");
    SpeedButton5 = botao(barra, QStyle::SP_DialogSaveButton, QStringLiteral("Salvar em Arquivo TXT"), "SpeedButton5");
    SpeedButton13 = botao(barra, QStyle::SP_FileDialogContentsView, QString(), "SpeedButton13");
    for (QToolButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton13})
        lb->addWidget(b);
    CheckBox1 = new QCheckBox(QStringLiteral("Im&prime para Windows"), barra);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    lb->addWidget(CheckBox1);

    PanWindows = new QWidget(barra);
    PanWindows->setObjectName(QStringLiteral("PanWindows"));
    auto *lw = new QHBoxLayout(PanWindows);
    lw->setContentsMargins(0, 0, 0, 0);
    SpeedButton6 =
        botao(PanWindows, QStyle::SP_MediaSkipBackward, QStringLiteral("Vai para a primeira página"), "SpeedButton6");
    SpeedButton7 =
        botao(PanWindows, QStyle::SP_ArrowLeft, QStringLiteral("Vai para a página anterior"), "SpeedButton7");
    SpeedButton8 =
        botao(PanWindows, QStyle::SP_ArrowRight, QStringLiteral("Vai para a próxima página"), "SpeedButton8");
    SpeedButton9 =
        botao(PanWindows, QStyle::SP_MediaSkipForward, QStringLiteral("Vai para a última página"), "SpeedButton9");
    SpeedButton10 =
        botao(PanWindows, QStyle::SP_TitleBarNormalButton, QStringLiteral("Tamanho natural"), "SpeedButton10");
    SpeedButton11 = botao(PanWindows, QStyle::SP_TitleBarMaxButton, QStringLiteral("Página completa"), "SpeedButton11");
    SpeedButton12 = botao(PanWindows, QStyle::SP_ToolBarHorizontalExtensionButton,
                          QStringLiteral("Ajustar à largura da página"), "SpeedButton12");
    for (QToolButton *b :
         {SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10, SpeedButton11, SpeedButton12})
        lw->addWidget(b);
    lw->addWidget(new QLabel(QStringLiteral("Zoom"), PanWindows));
    Zoom = new QSpinBox(PanWindows);
    Zoom->setObjectName(QStringLiteral("Zoom"));
    Zoom->setRange(1, 800);
    Zoom->setValue(100);
    lw->addWidget(Zoom);
    lw->addWidget(new QLabel(QStringLiteral("%"), PanWindows));
    lw->addWidget(new QLabel(QStringLiteral("Fonte"), PanWindows));
    Fonte = new QSpinBox(PanWindows);
    Fonte->setObjectName(QStringLiteral("Fonte"));
    Fonte->setRange(1, 20);
    Fonte->setValue(8);
    lw->addWidget(Fonte);
    PanStatus = new QLabel(PanWindows);
    PanStatus->setObjectName(QStringLiteral("PanStatus"));
    PanStatus->setMinimumWidth(90);
    PanStatus->setFrameShape(QFrame::StyledPanel);
    PanStatus->setAlignment(Qt::AlignCenter);
    lw->addWidget(PanStatus);
    lb->addWidget(PanWindows);
    lb->addStretch(1);
    principal->addWidget(barra);

    QFont fonteTexto(QStringLiteral("Courier New"));
    fonteTexto.setStyleHint(QFont::TypeWriter);
    fonteTexto.setFixedPitch(true);
    fonteTexto.setPixelSize(13);
    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    RichEdit1->setFont(fonteTexto);
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    principal->addWidget(RichEdit1, 1);
    RichEdit2 = new QPlainTextEdit(this);
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    RichEdit2->hide();

    FImpressora = PFQReport::CriaImpressoraPlataforma();
    QRPreview1 = new QPrintPreviewWidget(FImpressora.get(), this);
    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    principal->addWidget(QRPreview1, 1);
    connect(QRPreview1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        if (RPFQReport)
            RPFQReport->Imprime(*printer);
    });

    CoolBar1 = new QWidget(this);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    auto *lc = new QHBoxLayout(CoolBar1);
    lc->setContentsMargins(0, 0, 0, 0);
    StatusBar1 = new QStatusBar(CoolBar1);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    FPainelStatus = new QLabel(StatusBar1);
    StatusBar1->addWidget(FPainelStatus, 1);
    lc->addWidget(StatusBar1, 1);
    ProgressBar1 = new QProgressBar(CoolBar1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 0);
    lc->addWidget(ProgressBar1);
    principal->addWidget(CoolBar1);

    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setNameFilter(QStringLiteral("Arquivo de Texto (*.txt)"));
    FindDialog1 = new TFindDialog(this);
    FindDialog1->OnFind = [this] { Executa([this] { FindDialog1Find(); }); };

    PrintFast1 = std::make_unique<printfast::TPrintFast>();
    // Lines sent again already carry their page headers.
    PrintFast1->setPageHeader(false);
    PrintFast1->SetNameFilePage(QString());

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton1Click(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton2Click(); }); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton3Click(); }); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton4Click(); }); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton5Click(); }); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton6Click(); }); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton7Click(); }); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton8Click(); }); });
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton9Click(); }); });
    connect(SpeedButton10, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton10Click(); }); });
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton11Click(); }); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton12Click(); }); });
    connect(SpeedButton13, &QToolButton::clicked, this, [this] { Executa([this] { SpeedButton13Click(); }); });
    // Only the user's click: setting the box from code does not apply the view again.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { Executa([this] { CheckBox1Click(); }); });
    connect(Zoom, &QSpinBox::valueChanged, this, [this] { Executa([this] { ZoomChange(); }); });
    connect(Fonte, &QSpinBox::valueChanged, this, [this] { Executa([this] { FonteChange(); }); });

    FFiltroTeclas = std::make_unique<Ui::TKeyFilter>(this, [this](QKeyEvent *k) { return FormKeyDown(k); });
    FormCreate();
}

TPFPreview::~TPFPreview()
{
    FFiltroTeclas.reset();
}

void TPFPreview::FormCreate()
{
    FUtilizarFastReport = false;
    FRelatorioVazio = false;
    FAbrirRelSalvoFastReport = false;
    QRPreview1->hide();
    PanWindows->hide();
}

// ---- properties ----

void TPFPreview::SetPath(const QString &Value)
{
    if (Value != FPath)
        FPath = Value;
}

int TPFPreview::Progress() const
{
    return ProgressBar1->value();
}
void TPFPreview::SetProgress(int Value)
{
    ProgressBar1->setValue(Value);
}
int TPFPreview::ProgressMin() const
{
    return ProgressBar1->minimum();
}
void TPFPreview::SetProgressMin(int Value)
{
    ProgressBar1->setMinimum(Value);
}
int TPFPreview::ProgressMax() const
{
    return ProgressBar1->maximum();
}
void TPFPreview::SetProgressMax(int Value)
{
    ProgressBar1->setMaximum(Value);
}
QString TPFPreview::Status() const
{
    return FPainelStatus->text();
}

void TPFPreview::SetStatus(const QString &Value)
{
    FPainelStatus->setText(Value);
    if (isVisible())
        FPainelStatus->repaint();
}

void TPFPreview::setVariaveisRelatorio(const QString &Dados, int TotalLinhas, int LinhasPorPagina)
{
    FDados = Dados;
    FTotalLinhas = TotalLinhas;
    FLinhasPorPagina = LinhasPorPagina;
}

// ---- text ----

void TPFPreview::AdicionaLinha(const QString &linha)
{
    FPendentes.append(linha);
}

void TPFPreview::AdicionaPagina(const QString &pagina, int linhasPorPagina)
{
    QStringList linhas = pagina.split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    // Filled up like the pages of a job, so that the printer view breaks them at the same place.
    while (linhas.size() < linhasPorPagina)
        linhas.append(QStringLiteral(" "));
    FPendentes += linhas;
}

void TPFPreview::DescarregaLinhas() const
{
    if (FPendentes.isEmpty())
        return;
    const QString bloco = FPendentes.join(QLatin1Char('\n'));
    FPendentes.clear();
    if (RichEdit1->document()->isEmpty())
        RichEdit1->setPlainText(bloco);
    else
        RichEdit1->appendPlainText(bloco);
}

void TPFPreview::LimpaTexto()
{
    FPendentes.clear();
    RichEdit1->clear();
}

QString TPFPreview::Texto() const
{
    DescarregaLinhas();
    if (RichEdit1->document()->isEmpty())
        return QString();
    QString t = RichEdit1->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t + QStringLiteral("\r\n");
}

void TPFPreview::CursorNoInicio()
{
    DescarregaLinhas();
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->ensureCursorVisible();
}

void TPFPreview::OcultaTexto()
{
    RichEdit1->hide();
}

// ---- status ----

void TPFPreview::PZeraStatus()
{
    SetProgress(0);
    SetProgressMin(0);
    SetStatus(QString());
}

void TPFPreview::PAguardaStatus()
{
    PZeraStatus();
    SetStatus(QStringLiteral("Aguarde, processando..."));
}

void TPFPreview::PPaginaStatus(int pPagina)
{
    SetStatus(QStringLiteral("Carregando página %1 de %2 ...").arg(pPagina).arg(ProgressMax()));
    SetProgress(pPagina);
}

void TPFPreview::PConcluiStatus()
{
    SetProgressMin(ProgressMax());
    SetStatus(QStringLiteral("Concluído !"));
    DescarregaLinhas();
    RichEdit1->show();
    FCarregado = true;
    ProgressBar1->hide();
}

void TPFPreview::ConcluiReimpressao()
{
    PConcluiStatus();
    SpeedButton2->setEnabled(true);
    // What the loading switched off comes back, or the window could only be left with Esc.
    for (QWidget *w : {static_cast<QWidget *>(SpeedButton1), static_cast<QWidget *>(SpeedButton3),
                       static_cast<QWidget *>(SpeedButton4), static_cast<QWidget *>(SpeedButton5),
                       static_cast<QWidget *>(CheckBox1)})
        w->setEnabled(true);
    CursorNoInicio();
    AplicaVisao();
}

// ---- showing, views ----

void TPFPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    FormShow();
    FormActivate();
}

void TPFPreview::FormShow()
{
    FImpressora->setPageOrientation(FOrientation == printfast::poLandscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    PZeraStatus();
    ProgressBar1->hide();
    if (FPrintFileSaved) {
        for (QWidget *w : {static_cast<QWidget *>(SpeedButton1), static_cast<QWidget *>(SpeedButton2),
                           static_cast<QWidget *>(SpeedButton3), static_cast<QWidget *>(SpeedButton4),
                           static_cast<QWidget *>(SpeedButton5), static_cast<QWidget *>(CheckBox1)})
            w->setEnabled(false);
        ProgressBar1->show();
        FCarregado = false;
        if (QTimer *t = printfast::TimerReimpressao())
            t->start();
    } else {
        DescarregaLinhas();
    }
    if (FUtilizarFastReport)
        MostraFastReport();
}

void TPFPreview::FormActivate()
{
    CheckBox1->setChecked(FWin);
    AplicaVisao();
}

void TPFPreview::AplicaVisao()
{
    if (FUtilizarFastReport) {
        AplicaVisaoFastReport();
        return;
    }
    PanWindows->hide();
    SpeedButton5->show();
    SpeedButton4->show();
    SpeedButton13->show();
    QRPreview1->setVisible(FWin);
    RichEdit1->setVisible(!FWin && FCarregado);
    if (FWin) {
        PanWindows->show();
        SpeedButton5->hide();
        SpeedButton4->hide();
        SpeedButton13->hide();
        PanStatus->setText(QStringLiteral("Aguarde..."));
        if (isVisible())
            PanStatus->repaint();
        if (!RPFQReport)
            RPFQReport = std::make_unique<PFQReport::TRPFQReport>();
        RPFQReport->Paisagem = FOwner && FOwner->Paisagem();
        RPFQReport->Dados = Texto();
        RPFQReport->NumLinhas = FNumLinhas;
        RPFQReport->NumColunas = FNumColunas;
        const int pedido = FOwner ? FOwner->TamFonteWin() : 0;
        RPFQReport->TamFonte = pedido >= 1 ? pedido : PFQReport::TamanhoFonteAutomatico(*RPFQReport, 0);
        if (FOwner && FOwner->Zoom() != 0) {
            const QSignalBlocker bloqueio(Zoom);
            Zoom->setValue(FOwner->Zoom());
        }
        RenderizaRelatorio();
    } else if (RichEdit1->isVisible()) {
        RichEdit1->setFocus();
    }
}

void TPFPreview::RenderizaRelatorio()
{
    RPFQReport->ConfiguraPagina(*FImpressora);
    QRPreview1->updatePreview();
    FNumPaginas = QRPreview1->pageCount();
    PanStatus->setText(QStringLiteral("1/%1").arg(FNumPaginas));
    if (Zoom->value() == 0) {
        QRPreview1->fitToWidth();
        ZoomParaSpin();
    } else {
        QRPreview1->setZoomFactor(Zoom->value() / 100.0);
    }
    const QSignalBlocker bloqueio(Fonte);
    Fonte->setValue(RPFQReport->TamFonte);
}

void TPFPreview::ZoomParaSpin()
{
    const QSignalBlocker bloqueio(Zoom);
    Zoom->setValue(static_cast<int>(std::lround(QRPreview1->zoomFactor() * 100)));
}

void TPFPreview::MostraPagina(int pagina)
{
    QRPreview1->setCurrentPage(pagina);
    PanStatus->setText(QStringLiteral("%1/%2").arg(pagina).arg(FNumPaginas));
}

void TPFPreview::CheckBox1Click()
{
    FWin = CheckBox1->isChecked();
    AplicaVisao();
}

void TPFPreview::SpeedButton6Click()
{
    MostraPagina(1);
}

void TPFPreview::SpeedButton7Click()
{
    if (QRPreview1->currentPage() > 1)
        MostraPagina(QRPreview1->currentPage() - 1);
}

void TPFPreview::SpeedButton8Click()
{
    if (QRPreview1->currentPage() < FNumPaginas)
        MostraPagina(QRPreview1->currentPage() + 1);
}

void TPFPreview::SpeedButton9Click()
{
    MostraPagina(FNumPaginas);
}

void TPFPreview::SpeedButton10Click()
{
    QRPreview1->setZoomFactor(1.0);
    ZoomParaSpin();
}

void TPFPreview::SpeedButton11Click()
{
    QRPreview1->fitInView();
    ZoomParaSpin();
}

void TPFPreview::SpeedButton12Click()
{
    QRPreview1->fitToWidth();
    ZoomParaSpin();
}

void TPFPreview::ZoomChange()
{
    QRPreview1->setZoomFactor(Zoom->value() / 100.0);
    if (FOwner)
        FOwner->setZoom(Zoom->value());
}

void TPFPreview::FonteChange()
{
    if (!RPFQReport || Fonte->text().trimmed().isEmpty() || Fonte->value() == RPFQReport->TamFonte)
        return;
    RPFQReport->TamFonte = Fonte->value();
    RenderizaRelatorio();
}

// ---- printing ----

void TPFPreview::ImprimeTextoPelaPlataforma(const QString &texto)
{
    PFQReport::TRPFQReport relatorio;
    relatorio.Dados = texto;
    relatorio.NumLinhas = FNumLinhas;
    relatorio.NumColunas = FNumColunas;
    relatorio.Paisagem = FOwner && FOwner->Paisagem();
    const int pedido = FOwner ? FOwner->TamFonteWin() : 0;
    relatorio.TamFonte = pedido >= 1 ? pedido : PFQReport::TamanhoFonteAutomatico(relatorio, 0);
    QString erro;
    if (!PFQReport::ImprimeTexto(relatorio, *FImpressora, erro))
        TMessageUtil::Alerta(QStringLiteral("O relatório não foi impresso.\r%1").arg(erro), this);
}

void TPFPreview::ImprimeSelecao(const QStringList &linhas)
{
    PrintFast1->setConverteAcentos(true);
    if (!PrintFast1->IniciaImpr(nullptr))
        return;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        PrintFast1->ImprString(QString(), linhas.at(i), 0, i < linhas.size() - 1);
    PrintFast1->FimImpr();
}

void TPFPreview::ImprimeArquivo()
{
    QFile arquivo(FPath);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Rtl::EInOutError(
            QStringLiteral("Não foi possível ler o arquivo de impressão \"%1\": %2").arg(FPath, arquivo.errorString()));
    const QStringList linhas = linhasDoArquivo(arquivo.readAll());
    arquivo.close();
    // The print file already holds the printer's code page and control codes: sent as they are.
    PrintFast1->setConverteAcentos(false);
    if (!PrintFast1->IniciaImpr(nullptr))
        return;
    try {
        for (const QString &linha : linhas)
            PrintFast1->ImprString(QString(), linha, 0, true);
    } catch (...) {
        PrintFast1->FimImpr();
        throw;
    }
    PrintFast1->FimImpr();
}

void TPFPreview::SpeedButton2Click()
{
    if (FWin) {
        if (RPFQReport) {
            QString erro;
            if (!PFQReport::ImprimeTexto(*RPFQReport, *FImpressora, erro))
                TMessageUtil::Alerta(QStringLiteral("O relatório não foi impresso.\r%1").arg(erro), this);
        }
        return;
    }
    RichEdit2->setPlainText(RichEdit1->textCursor().selection().toPlainText());
    const bool plataforma = printfast::EhImpressoraPlataforma(PrintFast1->PrinterPort());
    if (!Rtl::Trim(RichEdit2->toPlainText()).isEmpty() &&
        TMessageUtil::Pergunta(QStringLiteral("Imprimir apenas o Texto Selecionado ?"), this)) {
        if (plataforma)
            ImprimeTextoPelaPlataforma(RichEdit2->toPlainText());
        else
            ImprimeSelecao(RichEdit2->toPlainText().split(QLatin1Char('\n')));
    } else if (plataforma) {
        // The platform's printer draws the text itself: it gets the lines as composed.
        ImprimeTextoPelaPlataforma(Texto());
    } else {
        ImprimeArquivo();
    }
    RichEdit2->clear();
}

void TPFPreview::SpeedButton3Click()
{
    if (!PrinterSetupDialog1) {
        PrinterSetupDialog1 = new QPrintDialog(FImpressora.get(), this);
        PrinterSetupDialog1->setObjectName(QStringLiteral("PrinterSetupDialog1"));
        PrinterSetupDialog1->setWindowTitle(QStringLiteral("Selecionar Impressora"));
    }
    PrinterSetupDialog1->exec();
}

void TPFPreview::SpeedButton4Click()
{
}

void TPFPreview::SpeedButton5Click()
{
    SaveDialog1->setDirectory(Os::ProgramDir());
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return;
    SalvaTexto(SaveDialog1->selectedFiles().constFirst());
}

void TPFPreview::SalvaTexto(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Rtl::EInOutError(
            QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    const QByteArray bytes = paraAnsi(Texto());
    if (f.write(bytes) != bytes.size())
        throw Rtl::EInOutError(QStringLiteral("Erro ao gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
}

void TPFPreview::SpeedButton13Click()
{
    FindDialog1->show();
    FindDialog1->raise();
    FindDialog1->EdTexto->setFocus();
}

void TPFPreview::FindDialog1Find()
{
    DescarregaLinhas();
    const QString procurado = FindDialog1->FindText();
    const QTextCursor atual = RichEdit1->textCursor();
    const int inicio = atual.hasSelection() ? atual.selectionEnd() : 0;
    const QString texto = RichEdit1->toPlainText();
    const qsizetype achou = procurado.isEmpty() ? -1 : texto.indexOf(procurado, inicio, Qt::CaseInsensitive);
    if (achou < 0) {
        TMessageUtil::Informacao(QStringLiteral("Texto não encontrado!"), this);
        return;
    }
    RichEdit1->setFocus();
    QTextCursor c(RichEdit1->document());
    c.setPosition(static_cast<int>(achou));
    c.setPosition(static_cast<int>(achou + procurado.size()), QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(c);
    RichEdit1->ensureCursorVisible();
}

// ---- keys and closing ----

bool TPFPreview::FormKeyDown(QKeyEvent *Key)
{
    if (FUtilizarFastReport && FWin && FPreview)
        return FormKeyDownFastReport(Key);
    const Qt::KeyboardModifiers mods = Key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
    if (Key->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        SpeedButton1Click();
        return true;
    }
    if (Key->key() == Qt::Key_P && mods == Qt::AltModifier) {
        if (CheckBox1->isEnabled()) {
            CheckBox1->toggle();
            CheckBox1Click();
        }
        return true;
    }
    if (Key->key() == Qt::Key_F4 && mods == Qt::AltModifier) {
        close();
        return true;
    }
    return false;
}

void TPFPreview::SpeedButton1Click()
{
    close();
}

void TPFPreview::reject()
{
    close();
}

void TPFPreview::closeEvent(QCloseEvent *event)
{
    bool pode = false;
    Executa([&] { pode = FormCloseQuery(); });
    if (!pode) {
        event->ignore();
        return;
    }
    Executa([this] { FormClose(); });
    setResult(QDialog::Rejected);
    event->accept();
}

bool TPFPreview::FormCloseQuery()
{
    if (FPrintFileSaved && !FCarregado) {
        TMessageUtil::Informacao(QStringLiteral("Aguarde, carregando relatório..."), this);
        return false;
    }
    return true;
}

void TPFPreview::FormClose()
{
    FindDialog1->hide();
    if (FUtilizarFastReport && FOwner && FConexao && !FOwner->Sistema().trimmed().isEmpty() &&
        !FOwner->OpcaoMenu().trimmed().isEmpty() && !FOwner->ConfigLocal().trimmed().isEmpty()) {
        try {
            GravaConfiguracaoImpressao(*FConexao, FOwner->Sistema(), FOwner->OpcaoMenu(), FOwner->ConfigLocal(),
                                       FNomeFonte, FEstiloFonte, FTamanhoFonte, 1);
        } catch (const std::exception &e) {
            TMessageUtil::Alerta(QStringLiteral("Ocorreu um erro ao tentar salvar as configurações de impressão:\r%1")
                                     .arg(Rtl::ExceptionMessage(e)),
                                 this);
        }
    } else if (RPFQReport && FOwner && CheckBox1->isChecked()) {
        FOwner->setTamFonteWin(RPFQReport->TamFonte);
        FOwner->setZoom(Zoom->value());
        // Settings without the report's key have no row to go to.
        const bool temChave = !FOwner->Sistema().trimmed().isEmpty() && !FOwner->OpcaoMenu().trimmed().isEmpty() &&
            !FOwner->ConfigLocal().trimmed().isEmpty();
        if (FConexao && temChave) {
            try {
                GravaConfiguracaoImpressao(*FConexao, FOwner->Sistema(), FOwner->OpcaoMenu(), FOwner->ConfigLocal(),
                                           FOwner->NomeFonte(), FOwner->EstiloFonte(), FOwner->TamFonteWin(),
                                           FOwner->Zoom());
            } catch (const std::exception &e) {
                TMessageUtil::Alerta(
                    QStringLiteral("Ocorreu um erro ao tentar salvar as configurações de impressão:\r%1")
                        .arg(Rtl::ExceptionMessage(e)),
                    this);
            }
        }
    }
    RPFQReport.reset();
}

// ---- settings ----

void GravaConfiguracaoImpressao(Db::TConnection &conexao, const QString &sistema, const QString &opcaoMenu,
                                const QString &configLocal, const QString &nomeFonte,
                                printfast::TFontStyles estiloFonte, int tamFonteWin, int zoom)
{
    Db::TConnection propria;
    propria.Params() = conexao.Params();
    propria.setDriverName(conexao.DriverName());
    // A row the caller keeps locked makes the save fail at once instead of freezing the window.
    propria.TxOptions().Wait = false;
    propria.Open();
    Db::TTransactionGuard transacao(propria);
    Db::TQuery consulta(&propria);
    consulta.SQL().setText(
        QStringLiteral("SELECT NUMERORELATORIO FROM RELATORP "
                       "WHERE SISTEMA = :PSistema AND OPCAOMENU = :POpcaoMenu AND CONFIGLOCAL = :PConfigLocal"));
    consulta.ParamByName(u"PSistema").setAsString(sistema);
    consulta.ParamByName(u"POpcaoMenu").setAsString(opcaoMenu);
    consulta.ParamByName(u"PConfigLocal").setAsString(configLocal);
    consulta.Open();
    const bool existe = !consulta.IsEmpty();
    const int numero = existe ? consulta.FieldByName(u"NUMERORELATORIO").AsInteger() : 0;
    consulta.Close();

    Db::TQuery grava(&propria);
    if (existe)
        grava.SQL().setText(
            QStringLiteral("UPDATE RELATORP SET TAMFONTEWIN = :TAMFONTEWIN, ZOOM = :ZOOM, NOMEFONTE = :NOMEFONTE, "
                           "ESTILOFONTE = :ESTILOFONTE WHERE SISTEMA = :SISTEMA AND OPCAOMENU = :OPCAOMENU "
                           "AND NUMERORELATORIO = :NUMERORELATORIO AND CONFIGLOCAL = :CONFIGLOCAL"));
    else
        grava.SQL().setText(
            QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, NUMERORELATORIO, CONFIGLOCAL, TAMFONTEWIN, ZOOM, "
                           "NOMEFONTE, ESTILOFONTE) VALUES (:SISTEMA, :OPCAOMENU, :NUMERORELATORIO, :CONFIGLOCAL, "
                           ":TAMFONTEWIN, :ZOOM, :NOMEFONTE, :ESTILOFONTE)"));
    grava.ParamByName(u"SISTEMA").setAsString(sistema);
    grava.ParamByName(u"OPCAOMENU").setAsString(opcaoMenu);
    grava.ParamByName(u"NUMERORELATORIO").setAsInteger(numero);
    grava.ParamByName(u"CONFIGLOCAL").setAsString(configLocal);
    grava.ParamByName(u"TAMFONTEWIN").setAsInteger(tamFonteWin);
    grava.ParamByName(u"ZOOM").setAsInteger(zoom);
    grava.ParamByName(u"NOMEFONTE").setAsString(nomeFonte);
    grava.ParamByName(u"ESTILOFONTE").setAsString(printfast::EstiloFonteParaTexto(estiloFonte));
    grava.ExecSQL();
    transacao.Commit();
}

// ---- opening a finished job ----

bool ShowPreview(const QString &jobFile, Db::TConnection *conexao, const QString &porta, const QString &paginas)
{
    const QFileInfo info(jobFile);
    if (!info.isFile() || !info.isReadable()) {
        TMessageUtil::Alerta(QStringLiteral("Arquivo de impressão não encontrado:\r%1").arg(jobFile));
        return false;
    }
    // The page length of the finished job is its longest page: the printer view breaks pages there.
    int linhasPorPagina = 0;
    {
        UnitRel::TFilePage arquivo;
        arquivo.SetFileName(info.absoluteFilePath());
        try {
            if (arquivo.OpenFile()) {
                for (int p = arquivo.ProximaPagina(0); p > 0; p = arquivo.ProximaPagina(p)) {
                    QString pagina;
                    if (arquivo.ReadPage(p, pagina))
                        linhasPorPagina = qMax(linhasPorPagina, static_cast<int>(pagina.count(QStringLiteral("\r\n"))));
                }
            }
        } catch (const std::exception &e) {
            TMessageUtil::Erro(Rtl::ExceptionMessage(e));
            return false;
        }
    }
    printfast::TPrintFast pf;
    pf.setPreview(true);
    pf.setPrinterPort(porta);
    if (linhasPorPagina > 0)
        pf.setQtLines(linhasPorPagina);
    pf.SetPages(paginas);
    pf.SetAllPages(pf.Pages().isEmpty());
    pf.SetNameFilePage(info.absoluteFilePath());
    pf.SetPrintFileSaved(true);
    if (!pf.IniciaImpr(conexao))
        return false;
    pf.PPrintFileSaved();
    return true;
}

} // namespace PFPrev
