// The preview's FastReport view: the job's lines laid out by TfxRelatorio on the report layer and shown in its
// preview control, with its exports; also the window that opens a saved prepared report.
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/print/PFPrev.h"
#include "foundation/print/PFQReport.h"
#include "platform/os/Os.h"
#include "platform/report/Preview.h"
#include "platform/rtl/SysUtils.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using uMessageUtil::TMessageUtil;

namespace PFPrev {

namespace {
// The template's page: A4 portrait, 10 mm margins.
Report::TPageSetup paginaModelo()
{
    return Report::TPageSetup{};
}
} // namespace

// ---- the template ----

TfxRelatorio::TfxRelatorio()
{
    Name = QString();
    Font = QFont(QStringLiteral("Courier New"), 10);
    Font.setStyleHint(QFont::TypeWriter);
}

void TfxRelatorio::Build(Report::TReportWriter &writer)
{
    if (MargemSuperior > 0 && Page.Orientation == Report::orLandscape)
        Page.MarginTop = MargemSuperior * 10;
    QString resto = Dados;
    // Rows no taller than a page's share, so that a page always takes LinhasPorPagina lines.
    double altura = Report::LineHeight(Font);
    if (LinhasPorPagina > 0)
        altura = std::min(altura, Page.PrintableHeight() / LinhasPorPagina);
    int contLinha = 0;
    for (int i = 0; i < TotalLinhas; ++i) {
        const qsizetype fim = resto.indexOf(QStringLiteral("\r\n"));
        Report::TBand linha = Report::TBand::Linha(fim < 0 ? resto : resto.left(fim));
        resto = fim < 0 ? QString() : resto.mid(fim + 2);
        linha.Height = altura;
        // The page ends after its last line (not one line earlier).
        if (LinhasPorPagina > 0 && ++contLinha == LinhasPorPagina) {
            linha.NewPageAfter = true;
            contLinha = 0;
        }
        writer.Detail(linha);
    }
}

// ---- the view ----

const Report::TPreparedReport &TPFPreview::Relatorio() const
{
    static const Report::TPreparedReport vazio;
    return FPreview ? FPreview->Report() : vazio;
}

void TPFPreview::CriaVisaoFastReport()
{
    if (FPreview)
        return;
    FPreview = new Report::TPreviewControl(this);
    FPreview->hide();
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, FPreview, 1);

    speTamFonte = new QSpinBox(FPreview);
    speTamFonte->setObjectName(QStringLiteral("speTamFonte"));
    speTamFonte->setRange(5, 30);
    speTamFonte->setToolTip(QStringLiteral("Tamanho da Fonte"));
    FPreview->ToolBar->addWidget(speTamFonte);
    CheckBox2 = new QCheckBox(QStringLiteral("Im&prime para Windows"), FPreview);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    FPreview->ToolBar->addWidget(CheckBox2);

    FPreview->ExportAllowed = [this] { return ExportacaoPermitida(); };
    FPreview->OnTextExport = [this] { Executa([this] { ArquivoTextoClick(); }); };
    FPreview->OnCancel = [this] { SpeedButton1Click(); };
    FPreview->OnPageSetup = [this](const Report::TPageSetup &setup) {
        if (FAbrirRelSalvoFastReport) {
            // A saved report has no text to lay out again: its pages take the new page as they are.
            Report::TPreparedReport r = FPreview->Report();
            for (Report::TPreparedPage &p : r.Pages)
                p.Setup = setup;
            FPreview->setReport(r);
            return;
        }
        fxRelatorio.Page = setup;
        PreparaRelatorio();
    };
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { Executa([this] { CheckBox2Click(); }); });
    connect(speTamFonte, &QSpinBox::valueChanged, this, [this] { Executa([this] { speTamFonteChange(); }); });
}

void TPFPreview::Init()
{
    // Quick export: PDF and Word at hand; no e-mail export is configured.
    FPreview->PdfB->defaultAction()->setVisible(true);
    FPreview->WordB->defaultAction()->setVisible(true);
    FPreview->EmailB->defaultAction()->setVisible(false);
    FPreview->DesignerB->defaultAction()->setEnabled(false);
    FPreview->DesignerB->defaultAction()->setVisible(false);
    if (!FPreview->Report().Name.isEmpty())
        setWindowTitle(FPreview->Report().Name);
}

void TPFPreview::MostraFastReport()
{
    CriaVisaoFastReport();
    Init();
    if (FAbrirRelSalvoFastReport) {
        try {
            FPreview->LoadFromFile(FCaminhoArqFastReport);
        } catch (const std::exception &e) {
            TMessageUtil::Erro(Rtl::ExceptionMessage(e), this);
        }
    }
    // Font size: automatic for the lines and columns of the job in the template's printable area.
    if (FTamanhoFonte < 1) {
        if (Rtl::Trim(Texto()).isEmpty()) {
            FTamanhoFonte = 5;
        } else {
            const Report::TPageSetup p = paginaModelo();
            FTamanhoFonte = PFQReport::TamanhoFonteAutomatico(0, static_cast<int>(p.PrintableHeight() * 3.779527),
                                                              static_cast<int>(p.PrintableWidth() * 3.7795), FNumLinhas,
                                                              FNumColunas);
        }
    }
    fxRelatorio.Page = paginaModelo();
    fxRelatorio.Page.Orientation =
        FOrientacaoPagina == printfast::poLandscape ? Report::orLandscape : Report::orPortrait;
    fxRelatorio.MargemSuperior = FOwner ? FOwner->MargemSuperior() : 0;
    CheckBox1->setChecked(FWin);
    CheckBox2->setChecked(FWin);
    if (FAbrirRelSalvoFastReport) {
        for (QCheckBox *c : {CheckBox1, CheckBox2}) {
            c->hide();
            c->setEnabled(false);
        }
        speTamFonte->hide();
    } else {
        PreparaRelatorio();
        const QSignalBlocker bloqueio(speTamFonte);
        speTamFonte->setValue(FTamanhoFonte);
    }
}

void TPFPreview::PreparaRelatorio()
{
    fxRelatorio.Dados = FDados;
    fxRelatorio.TotalLinhas = FTotalLinhas;
    fxRelatorio.LinhasPorPagina = FLinhasPorPagina;
    fxRelatorio.Font = QFont(FNomeFonte.trimmed().isEmpty() ? QStringLiteral("Courier New") : FNomeFonte);
    fxRelatorio.Font.setStyleHint(QFont::TypeWriter);
    fxRelatorio.Font.setPointSize(std::max(1, FTamanhoFonte));
    fxRelatorio.Font.setBold(FEstiloFonte.testFlag(printfast::TFontStyle::fsBold));
    fxRelatorio.Font.setItalic(FEstiloFonte.testFlag(printfast::TFontStyle::fsItalic));
    fxRelatorio.Font.setUnderline(FEstiloFonte.testFlag(printfast::TFontStyle::fsUnderline));
    fxRelatorio.Font.setStrikeOut(FEstiloFonte.testFlag(printfast::TFontStyle::fsStrikeOut));
    FPreview->setReport(fxRelatorio.Prepare());
}

void TPFPreview::AplicaVisaoFastReport()
{
    CriaVisaoFastReport();
    // Both check boxes say which view shows.
    CheckBox1->setChecked(FWin);
    CheckBox2->setChecked(FWin);
    QWidget *barraTexto = SpeedButton1->parentWidget();
    barraTexto->setVisible(!FWin);
    RichEdit1->setVisible(!FWin && FCarregado);
    QRPreview1->hide();
    CoolBar1->setVisible(!FWin);
    FPreview->setVisible(FWin);
    if (!FWin && RichEdit1->isVisible())
        RichEdit1->setFocus();
}

void TPFPreview::CheckBox2Click()
{
    FWin = CheckBox2->isChecked();
    AplicaVisao();
}

void TPFPreview::speTamFonteChange()
{
    bool ok = false;
    const int tamanho = speTamFonte->text().toInt(&ok);
    FTamanhoFonte = ok ? tamanho : 11;
    // A page set-up made in the preview survives the new font.
    const Report::TPreparedReport &atual = FPreview->Report();
    if (atual.PageCount() > 0)
        fxRelatorio.Page = atual.Pages[std::max(0, FPreview->PageNo() - 1)].Setup;
    PreparaRelatorio();
}

bool TPFPreview::ExportacaoPermitida()
{
    if (!FRelatorioVazio)
        return true;
    TMessageUtil::Informacao(QStringLiteral("O relatório está vazio: não há dados para exportar."), this);
    return false;
}

void TPFPreview::ArquivoTextoClick()
{
    if (!ExportacaoPermitida())
        return;
    const QString filtro = QStringLiteral("Documentos de Texto (*.txt)");
    const QString pasta = Os::ProgramDir();
    const QString arquivo = FPreview->AskFileName
        ? FPreview->AskFileName(QStringLiteral("Arquivo Texto"), filtro, pasta, true)
        : QFileDialog::getSaveFileName(this, QStringLiteral("Arquivo Texto"), pasta, filtro);
    if (!arquivo.isEmpty())
        SalvaTexto(arquivo);
}

void TPFPreview::SetMessageText(const QString &Value, bool IsHint)
{
    CriaVisaoFastReport();
    FPreview->SetMessageText(Value, IsHint);
}

void TPFPreview::SwitchToFullScreen()
{
    CriaVisaoFastReport();
    FPreview->SwitchToFullScreen();
}

bool TPFPreview::FormKeyDownFastReport(QKeyEvent *Key)
{
    const Qt::KeyboardModifiers mods = Key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
    switch (Key->key()) {
    case Qt::Key_Escape:
        if (mods != Qt::NoModifier)
            return false;
        SpeedButton1Click();
        return true;
    case Qt::Key_P:
        if (mods == Qt::ControlModifier) {
            if (FPreview->PrintB->isEnabled())
                FPreview->PrintBClick();
            return true;
        }
        if (mods == Qt::AltModifier) {
            if (CheckBox2->isEnabled()) {
                CheckBox2->toggle();
                CheckBox2Click();
            }
            return true;
        }
        return false;
    case Qt::Key_F11: SwitchToFullScreen(); return true;
    default: return false;
    }
}

void TPFPreview::AbrirArquivoRel(QWidget *AOwner, const QString &VpCaminho)
{
    if (AOwner) {
        if (auto *existente =
                AOwner->findChild<TPFPreview *>(QStringLiteral("PFPreview"), Qt::FindDirectChildrenOnly)) {
            existente->exec();
            return;
        }
    }
    TPFPreview form(nullptr, nullptr, AOwner);
    form.setUtilizarFastReport(true);
    form.setAbrirRelSalvoFastReport(true);
    form.setWin(true);
    form.setMCaminhoArqFastReport(VpCaminho);
    form.exec();
}

} // namespace PFPrev
