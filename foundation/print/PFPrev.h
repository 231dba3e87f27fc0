#pragma once
// The preview window of the text print engine: the job's lines in a text view (print them again to the port,
// save them, search them) and laid out as pages in a printer view (page through, zoom, font size, print
// through the platform's printer). It also shows the loading of a saved page file, and keeps the chosen font
// and zoom of the report in its row of RELATORP. With UtilizarFastReport the printer view is the report layer's
// preview instead (pages, exports, prepared report files: PFPrev.FastReport.cpp).
#include "foundation/print/printfast.h"
#include "platform/ui/KeyFilter.h"
#include "platform/report/Report.h"
#include <QDialog>
#include <QFont>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QFileDialog;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrintDialog;
class QPrintPreviewWidget;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QToolButton;

namespace Db {
class TConnection;
}
namespace PFQReport {
class TRPFQReport;
}
namespace Report {
class TPreviewControl;
}

namespace PFPrev {

// The search box of the text view; OnFind runs on "Localizar próxima".
class TFindDialog : public QDialog {
public:
    explicit TFindDialog(QWidget *parent);
    QString FindText() const;
    void setFindText(const QString &text);
    QLineEdit *EdTexto;
    QPushButton *BtLocalizar;
    std::function<void()> OnFind;
};

// The report of the FastReport view: one detail row per line of the job's text, a new page after every
// LinhasPorPagina lines; a landscape page with MargemSuperior (centimetres) above 0 takes it as top margin.
class TfxRelatorio : public Report::TReport {
public:
    TfxRelatorio();
    QString Dados;
    int TotalLinhas = 0;
    int LinhasPorPagina = 0;
    double MargemSuperior = 0;

protected:
    void Build(Report::TReportWriter &writer) override;
};

class TPFPreview : public QDialog {
    Q_OBJECT
public:
    // `AOwner`: the engine whose job this is (its settings are read and written back); `pConexao`: where the
    // report's print settings are saved (none: they are not saved).
    TPFPreview(printfast::TPrintFast *AOwner, Db::TConnection *pConexao, QWidget *parent = nullptr);
    ~TPFPreview() override;

    printfast::TPrintFast *Owner() const { return FOwner; }

    // ---- properties ----
    QString Path() const { return FPath; }
    void SetPath(const QString &Value);
    bool Win() const { return FWin; }
    void setWin(bool Value) { FWin = Value; }
    short RowSp() const { return FRowSp; }
    void setRowSp(short Value) { FRowSp = Value; }
    printfast::TPrinterOrientation Orientation() const { return FOrientation; }
    void setOrientation(printfast::TPrinterOrientation Value) { FOrientation = Value; }
    bool PrintFileSaved() const { return FPrintFileSaved; }
    void SetPrintFileSaved(bool Value) { FPrintFileSaved = Value; }
    int Progress() const;
    void SetProgress(int Value);
    int ProgressMin() const;
    void SetProgressMin(int Value);
    int ProgressMax() const;
    void SetProgressMax(int Value);
    QString Status() const;
    void SetStatus(const QString &Value);
    int NumLinhas() const { return FNumLinhas; }
    void setNumLinhas(int Value) { FNumLinhas = Value; }
    int NumColunas() const { return FNumColunas; }
    void setNumColunas(int Value) { FNumColunas = Value; }
    int NumPaginas() const { return FNumPaginas; }
    QFont FonteDialogo() const { return FFonteDialogo; }
    void setFonteDialogo(const QFont &Value) { FFonteDialogo = Value; }
    // True once a saved page file has been loaded (always true outside a reprint).
    bool Carregado() const { return FCarregado; }

    // FastReport mode: kept for that view; the text and printer views ignore them.
    bool UtilizarFastReport() const { return FUtilizarFastReport; }
    void setUtilizarFastReport(bool Value) { FUtilizarFastReport = Value; }
    bool AbrirRelSalvoFastReport() const { return FAbrirRelSalvoFastReport; }
    void setAbrirRelSalvoFastReport(bool Value) { FAbrirRelSalvoFastReport = Value; }
    int TamanhoFonte() const { return FTamanhoFonte; }
    void setTamanhoFonte(int Value) { FTamanhoFonte = Value; }
    QString NomeFonte() const { return FNomeFonte; }
    void setNomeFonte(const QString &Value) { FNomeFonte = Value; }
    printfast::TFontStyles EstiloFonte() const { return FEstiloFonte; }
    void setEstiloFonte(printfast::TFontStyles Value) { FEstiloFonte = Value; }
    printfast::TPrinterOrientation OrientacaoPagina() const { return FOrientacaoPagina; }
    void setOrientacaoPagina(printfast::TPrinterOrientation Value) { FOrientacaoPagina = Value; }
    bool RelatorioVazio() const { return FRelatorioVazio; }
    void setRelatorioVazio(bool Value) { FRelatorioVazio = Value; }
    void setVariaveisRelatorio(const QString &Dados, int TotalLinhas, int LinhasPorPagina);
    QString MCaminhoArqFastReport() const { return FCaminhoArqFastReport; }
    void setMCaminhoArqFastReport(const QString &Value) { FCaminhoArqFastReport = Value; }
    QString VariavelDados() const { return FDados; }
    int VariavelTotalLinhas() const { return FTotalLinhas; }
    int VariavelLinhasPorPagina() const { return FLinhasPorPagina; }

    // ---- FastReport view ----
    // Shows a saved prepared report modally (in the owner's preview form when it has one).
    static void AbrirArquivoRel(QWidget *AOwner, const QString &VpCaminho);
    Report::TPreviewControl *Preview() const { return FPreview; }
    const Report::TPreparedReport &Relatorio() const;
    TfxRelatorio fxRelatorio;
    QSpinBox *speTamFonte = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    void Init();
    void SetMessageText(const QString &Value, bool IsHint);
    void SwitchToFullScreen();
    void CheckBox2Click();
    void speTamFonteChange();
    // "Arquivo Texto...": the text view's lines to a file.
    void ArquivoTextoClick();
    // Lays the job's text out again with the current font and page.
    void PreparaRelatorio();

    // ---- the job's text, filled by the engine ----
    void AdicionaLinha(const QString &linha);
    // A page read back from a page file (lines ended by CR LF), filled up to `linhasPorPagina` lines.
    void AdicionaPagina(const QString &pagina, int linhasPorPagina);
    void LimpaTexto();
    // The whole text, each line followed by CR LF.
    QString Texto() const;
    void CursorNoInicio();
    void OcultaTexto();

    // ---- progress of a reprint ----
    void PZeraStatus();
    void PAguardaStatus();
    void PPaginaStatus(int pPagina);
    void PConcluiStatus();
    // The reprint has ended: the buttons come back.
    void ConcluiReimpressao();

    // ---- controls ----
    QPlainTextEdit *RichEdit1;
    QPlainTextEdit *RichEdit2;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5;
    QToolButton *SpeedButton6, *SpeedButton7, *SpeedButton8, *SpeedButton9;
    QToolButton *SpeedButton10, *SpeedButton11, *SpeedButton12, *SpeedButton13;
    QCheckBox *CheckBox1;
    QWidget *PanWindows;
    QSpinBox *Zoom;
    QSpinBox *Fonte;
    QLabel *PanStatus;
    QPrintPreviewWidget *QRPreview1;
    QWidget *CoolBar1;
    QStatusBar *StatusBar1;
    QProgressBar *ProgressBar1;
    QFileDialog *SaveDialog1;
    TFindDialog *FindDialog1;
    // Created when first opened: building it asks the system for its printers.
    QPrintDialog *PrinterSetupDialog1 = nullptr;
    // The engine through which the text view prints again.
    std::unique_ptr<printfast::TPrintFast> PrintFast1;
    // The printer view's pages; created when that view is first shown.
    std::unique_ptr<PFQReport::TRPFQReport> RPFQReport;
    QPrinter *Impressora() const { return FImpressora.get(); }

    // ---- event handlers ----
    void FormCreate();
    void FormShow();
    void FormActivate();
    bool FormKeyDown(QKeyEvent *Key); // true when the key was handled
    bool FormCloseQuery();
    void FormClose();
    void CheckBox1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void ZoomChange();
    void FonteChange();
    void FindDialog1Find();

    // Shows the view `Win` asks for.
    void AplicaVisao();
    // Saves the text view's lines to a file (WIN1252, CR LF).
    void SalvaTexto(const QString &arquivo);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void CriaVisaoFastReport();
    void MostraFastReport();
    void AplicaVisaoFastReport();
    bool FormKeyDownFastReport(QKeyEvent *Key);
    bool ExportacaoPermitida();
    void DescarregaLinhas() const;
    void RenderizaRelatorio();
    void MostraPagina(int pagina);
    void ZoomParaSpin();
    void ImprimeTextoPelaPlataforma(const QString &texto);
    void ImprimeSelecao(const QStringList &linhas);
    void ImprimeArquivo();
    void Executa(const std::function<void()> &acao) { Ui::ExecutaAcao(this, acao); }

    printfast::TPrintFast *FOwner;
    Db::TConnection *FConexao;
    std::unique_ptr<QPrinter> FImpressora;
    QLabel *FPainelStatus;
    mutable QStringList FPendentes;
    QString FPath;
    bool FWin = false;
    short FRowSp = 20;
    printfast::TPrinterOrientation FOrientation = printfast::poPortrait;
    bool FPrintFileSaved = false;
    bool FCarregado = true;
    int FNumLinhas = 60;
    int FNumColunas = 80;
    int FNumPaginas = 0;
    QFont FFonteDialogo;
    bool FUtilizarFastReport = false;
    bool FAbrirRelSalvoFastReport = false;
    int FTamanhoFonte = 0;
    QString FNomeFonte;
    printfast::TFontStyles FEstiloFonte;
    printfast::TPrinterOrientation FOrientacaoPagina = printfast::poPortrait;
    bool FRelatorioVazio = false;
    QString FDados;
    int FTotalLinhas = 0;
    int FLinhasPorPagina = 0;
    std::unique_ptr<Ui::TKeyFilter> FFiltroTeclas;
    QString FCaminhoArqFastReport;
    Report::TPreviewControl *FPreview = nullptr;
};

// Saves a report's font and zoom into its RELATORP row (created when missing), in a transaction of its own on a
// connection of its own to the same database, so that a transaction the caller holds open is left alone.
void GravaConfiguracaoImpressao(Db::TConnection &conexao, const QString &sistema, const QString &opcaoMenu,
                                const QString &configLocal, const QString &nomeFonte,
                                printfast::TFontStyles estiloFonte, int tamFonteWin, int zoom);

// Opens a finished job (the page file it kept) in the preview and waits until the user closes it.
// `conexao`: where the report's settings are saved (none: not saved); `porta`: where the text view prints
// again (empty: the platform's printer); `paginas`: the pages to show ("2;5-7"; empty: all). The job's page
// length is taken from its longest page. False when the file cannot be opened.
//   PFPrev::ShowPreview(arquivo, Util::Conexao::TConexao::get().getConn());   // needs a QApplication
bool ShowPreview(const QString &jobFile, Db::TConnection *conexao = nullptr, const QString &porta = QString(),
                 const QString &paginas = QString());

} // namespace PFPrev
