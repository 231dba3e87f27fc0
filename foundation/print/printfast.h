#pragma once
// The text print engine of fixed-width reports: texts placed at columns of numbered lines, a page header on
// every page, page ejects and the printer kind's control codes, sent to a printer port (a device or a file
// path), to the preview window, or to the platform's printer through its driver. Every printed line also goes
// to the page file, from which chosen pages of a finished job can be printed again.
//
// One job at a time per process: the job's state is shared by every engine.
//
// Ports: a device or file path; "LPT1".."LPT9" and "COM1".."COM4" name the machine's parallel and serial
// devices; an empty port is the platform's printer (printed through its driver, see PFQReport).
#include "platform/rtl/Exception.h"
#include <QFlags>
#include <QFont>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QTimer;

namespace Db {
class TConnection;
}
namespace Rtl {
class TStringList;
}
namespace PFPrev {
class TPFPreview;
}

namespace printfast {

// Printer kinds; each has its own control codes.
enum TPrinterName {
    pfPadraoIBM,
    pfDeskjet500,
    pfDeskjet600,
    pfRima,
    pfEpson9pinos,
    pfEmiliaPS,
    pfEpsonStylusC2,
    pfCanonBJC4000,
    pfEpson24pinos,
    pfBematech,
};
// The kind's name as stored in the report settings ("pfEpson9pinos"); false for a name not in the list.
QString PrinterNameParaTexto(TPrinterName kind);
bool TextoParaPrinterName(const QString &text, TPrinterName &kind);

enum TPrinterOrientation { poPortrait, poLandscape };

enum class TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)
// "[fsBold,fsItalic]", "[]" for none: the form the report settings keep.
QString EstiloFonteParaTexto(TFontStyles styles);

// Slots of the control-code table.
enum TCodigoControle {
    LigaCompr175,
    DesligaCompr175,
    LigaCompr20,
    DesligaCompr20,
    LigaElite12,
    DesligaElite12,
    LigaNegrito,
    DesligaNegrito,
    LigaExpandido,
    DesligaExpandido,
    LigaXLP,
    DesligaXLP,
    SaltoPagina,
    TamanhoPagina,
};
using TCodigosControle = std::array<QString, 14>;
// The codes of a kind (each character one byte) and the codes of the current job.
TCodigosControle CodigosDaImpressora(TPrinterName kind);
const TCodigosControle &CodigosControle();

// Set by the report set-up when the report prints in the Windows style; handed to the preview.
bool EstiloWindows();
void setEstiloWindows(bool value);

// The current job's port (device) and print file.
QString PortaImpressao();
QString ArquivoImpressao();
// The device a port names ("LPT1" is /dev/lp0, "COM1" /dev/ttyS0); other ports are returned unchanged.
QString DispositivoDaPorta(const QString &porta);
// True when the port is the platform's printer (the empty port).
bool EhImpressoraPlataforma(const QString &porta);

// The reprint timer of the job that prints a saved page file into the preview (null otherwise).
QTimer *TimerReimpressao();

// The engine's error (port status).
class EDirectError : public Rtl::Exception {
public:
    using Rtl::Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EDirectError"); }
};

class THeaderData {
public:
    int FirstPage = 1;
    bool PrintDateTime = true;
    bool PrintPageNumber = true;
    QString Title1, Title2, Title3, Title4;
    QString Left2, Right2, Left3, Right3, Left4, Right4;
    // "text,column;text,column;..."
    QString ColHeader1, ColHeader2, ColHeader3;
};

class TPrintWin {
public:
    TPrintWin();
    bool PrintForWindows = false;
    QFont Font;
    short LineSpace = 20;
    TPrinterOrientation Orientation = poPortrait;
};

class TPrintFast;
using TNewPageEvent = std::function<void(TPrintFast &Sender, int &NewPage)>;

class TPrintFast {
public:
    TPrintFast();
    ~TPrintFast();
    TPrintFast(const TPrintFast &) = delete;
    TPrintFast &operator=(const TPrintFast &) = delete;

    // ---- settings ----
    const TNewPageEvent &OnBeforeNewPage() const { return FOnBeforeNewPage; }
    void setOnBeforeNewPage(TNewPageEvent handler) { FOnBeforeNewPage = std::move(handler); }
    bool PageHeader() const { return FPageHeader; }
    void setPageHeader(bool v) { FPageHeader = v; }
    int PageNumber() const { return FPageNumber; }
    void setPageNumber(int v) { FPageNumber = v; }
    int LineNumber() const { return FLineNumber; }
    void setLineNumber(int v) { FLineNumber = v; }
    TPrinterName PrinterName() const { return FPrinterName; }
    void setPrinterName(TPrinterName v) { FPrinterName = v; }
    THeaderData &HeaderData() { return FHeaderData; }
    bool Preview() const { return FPreview; }
    void setPreview(bool v) { FPreview = v; }
    bool ForcarGuardarConteudo() const { return FForcarGuardarConteudo; }
    void setForcarGuardarConteudo(bool v) { FForcarGuardarConteudo = v; }
    bool UtilizarFastReport() const { return FUtilizarFastReport; }
    void setUtilizarFastReport(bool v) { FUtilizarFastReport = v; }
    bool GerarRelatorioMemoria() const { return FGerarRelatorioMemoria; }
    void setGerarRelatorioMemoria(bool v) { FGerarRelatorioMemoria = v; }
    int QtLines() const { return FQtLines; }
    void setQtLines(int v) { FQtLines = v; }
    int LinesHeader() const { return FLinesHeader; }
    void setLinesHeader(int v) { FLinesHeader = v; }
    int LinesFooter() const { return FLinesFooter; }
    void setLinesFooter(int v) { FLinesFooter = v; }
    int PageWidth() const { return FPageWidth; }
    void setPageWidth(int v) { FPageWidth = v; }
    QString PrinterPort() const { return FPrinterPort; }
    void setPrinterPort(const QString &v) { FPrinterPort = v; }
    quint8 PRow() const { return static_cast<quint8>(FLineNumber & 0xFF); }
    quint8 PCol() const { return FPCol; }
    TPrintWin &Windows() { return FWindows; }
    bool PrinterTermic() const { return FPrinterTermic; }
    void setPrinterTermic(bool v) { FPrinterTermic = v; }
    bool Paisagem() const { return FPaisagem; }
    void setPaisagem(bool v) { FPaisagem = v; }
    int Zoom() const { return FZoom; }
    void setZoom(int v) { FZoom = v; }
    double MargemSuperior() const { return FMargemSuperior; }
    void setMargemSuperior(double v) { FMargemSuperior = v; }

    QString Pages() const { return FPages; }
    bool AllPages() const { return FAllPages; }
    QString NameFilePage() const { return FNameFilePage; }
    bool PrintFileSaved() const { return FPrintFileSaved; }
    QString Sistema() const { return FSistema; }
    void setSistema(const QString &v) { FSistema = v; }
    QString OpcaoMenu() const { return FOpcaoMenu; }
    void setOpcaoMenu(const QString &v) { FOpcaoMenu = v; }
    QString ConfigLocal() const { return FConfigLocal; }
    void setConfigLocal(const QString &v) { FConfigLocal = v; }
    int TamFonteWin() const { return FTamFonteWin; }
    void setTamFonteWin(int v) { FTamFonteWin = v; }
    QString NomeFonte() const { return FNomeFonte; }
    void setNomeFonte(const QString &v) { FNomeFonte = v; }
    TFontStyles EstiloFonte() const { return FEstiloFonte; }
    void setEstiloFonte(TFontStyles v) { FEstiloFonte = v; }
    // Texts are converted to the printer's code page (ConvASC); a print file sent again is already converted.
    bool ConverteAcentos() const { return FConverteAcentos; }
    void setConverteAcentos(bool v) { FConverteAcentos = v; }

    // The job's text: the preview's when there is one, else the kept lines (ForcarGuardarConteudo).
    QString Conteudo() const;
    const Rtl::TStringList &ConteudoRelatorio() const { return *FConteudoRelatorio; }
    bool InBeforeNewPage() const { return FInBeforeNewPage; }

    // ---- the job ----
    // Starts a job; false when its output cannot be opened (the user was told).
    bool IniciaImpr(Db::TConnection *pConecao = nullptr);
    void ImprString(const QString &Efeito, const QString &aString, int coluna, bool FimLinha);
    void ImprComo(const QString &Efeito);
    void Cabec();
    void Ejeta();
    void FimImpr();
    void PegaPadroes();
    void UpdatePrinter();
    void Go(quint8 Lin, quint8 Col);
    void Print(const QString &Texto);
    void Say(quint8 Lin, quint8 Col, const QString &Texto);
    // 0 when the port is ready; raises EDirectError otherwise.
    int SetPrinterOn();
    void ApagaArquivosTemp();

    // ---- page selection and reprint of a saved page file ----
    void SetPages(const QString &pPages);
    void SetAllPages(bool pAllPages) { FAllPages = pAllPages; }
    void SetNameFilePage(const QString &pNameFilePage);
    void SetPrintFileSaved(bool pPrintFileSaved) { FPrintFileSaved = pPrintFileSaved; }
    void PPrintFileSaved();
    bool PaginaSelecionada(int pagina) const;

    // ---- helpers ----
    static QString Repete(QChar Caractere, int nCaracteres);
    static QString MascaraVlr(const QString &mascara, double Vlr);
    QString ConvASC(const QString &aConverter) const;
    // The port status byte read as the engine reads it: 0 when ready, else EDirectError.
    static int AvaliaStatusPorta(quint8 status);

private:
    void AntesNovaPagina();
    void Escreve(const QString &texto);
    void AdicionaLinhaVisualizacao(const QString &linha);
    void LacoReimpressao();
    // The preview shows this job's file with its page, font and size settings.
    void PreparaPreview(PFPrev::TPFPreview &form, bool estiloWindows);
    void ImprimePelaPlataforma();
    bool PeloDriverSemPreview() const;

    TNewPageEvent FOnBeforeNewPage;
    bool FPageHeader = true;
    int FPageNumber = 0;
    int FLineNumber = 0;
    TPrinterName FPrinterName = pfEpson9pinos;
    THeaderData FHeaderData;
    bool FPreview = false;
    bool FForcarGuardarConteudo = false;
    bool FUtilizarFastReport = false;
    bool FGerarRelatorioMemoria = false;
    int FQtLines = 60;
    int FLinesHeader = 0;
    int FLinesFooter = 0;
    int FPageWidth = 80;
    QString FPrinterPort;
    quint8 FPCol = 0;
    TPrintWin FWindows;
    bool FPrinterTermic = false;
    bool FPaisagem = false;
    int FZoom = 0;
    double FMargemSuperior = 0;

    QString FPages;
    bool FAllPages = true;
    QString FNameFilePage;
    bool FPrintFileSaved = false;
    QString FSistema, FOpcaoMenu, FConfigLocal;
    int FTamFonteWin = 0;
    QString FNomeFonte;
    TFontStyles FEstiloFonte;
    bool FConverteAcentos = true;

    bool FInBeforeNewPage = false;
    std::unique_ptr<Rtl::TStringList> FConteudoRelatorio;
    bool FAutomatico = false;
    bool FDelFilePage = false;
    QString FDataJob, FHoraJob;
    QString FArquivoDoJob;      // this engine's print file, deleted by this engine only
    QString FArquivoPaginasJob; // this engine's page file
    bool FPlataforma = false;   // the job goes to the platform's printer through its driver
    QStringList FLinhasDriver;  // lines for the driver when no preview holds them
};

} // namespace printfast
