#pragma once
// The job's text laid out as printer pages (A4, a fixed-pitch font, a given number of lines per page) and
// painted through the platform's printer driver, or into the preview's page view.
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;
class QPaintDevice;

namespace PFQReport {

class TRPFQReport {
public:
    QString Dados;       // the whole text
    int NumLinhas = 60;  // lines per page
    int NumColunas = 80; // characters per line
    int TamFonte = 8;    // font size in points
    bool Paisagem = false;

    QFont Fonte() const;
    // A4 in the report's orientation, margins of 10 mm left and right and none at top and bottom.
    void ConfiguraPagina(QPrinter &printer) const;
    // The printable area of that page, in millimetres.
    double LarguraUtilMm() const;
    double AlturaUtilMm() const;
    // The text cut into pages of NumLinhas lines (at least one page, maybe empty).
    QList<QStringList> Paginas() const;
    int NumPaginas() const { return static_cast<int>(Paginas().size()); }
    // Paints every page; false when the printer cannot start a job.
    bool Imprime(QPrinter &printer) const;
};

// The font size that lets `colunas` characters by `linhas` lines fit the area (in pixels of `dispositivo`,
// the screen when null), starting at 20 points and never below 1. A requested size of 1 or more is kept.
int TamanhoFonteAutomatico(int solicitado, int alturaPx, int larguraPx, int linhas, int colunas,
                           const QPaintDevice *dispositivo = nullptr);
// The same for the printable area of a report page, measured on the screen.
int TamanhoFonteAutomatico(const TRPFQReport &relatorio, int solicitado);

// The platform's printer as installed: the printer named by the setting IMPRESSORA (the default printer when
// empty), or the PDF file named by IMPRESSORA_PDF (machines without a printer, tests).
std::unique_ptr<QPrinter> CriaImpressoraPlataforma();
// Prints the text on the platform's printer; false with the reason in `erro` when it cannot.
bool ImprimeTexto(const TRPFQReport &relatorio, QString &erro);
bool ImprimeTexto(const TRPFQReport &relatorio, QPrinter &printer, QString &erro);

} // namespace PFQReport
