#include "foundation/print/PFQReport.h"
#include "platform/os/Os.h"
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <cmath>

namespace PFQReport {

namespace {
constexpr double kMargemLateralMm = 10.0;

QStringList linhasDoTexto(const QString &texto)
{
    // As a string list reads a text: CR LF, LF or CR end a line; a final line end adds no empty line.
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    if (t.isEmpty())
        return {};
    return t.split(QLatin1Char('\n'));
}

double pixelsPorMm(const QPaintDevice *dispositivo)
{
    if (dispositivo)
        return dispositivo->logicalDpiY() / 25.4;
    if (auto *tela = QGuiApplication::primaryScreen())
        return tela->logicalDotsPerInchY() / 25.4;
    return 96.0 / 25.4;
}
} // namespace

QFont TRPFQReport::Fonte() const
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSize(TamFonte < 1 ? 1 : TamFonte);
    return f;
}

void TRPFQReport::ConfiguraPagina(QPrinter &printer) const
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(kMargemLateralMm, 0, kMargemLateralMm, 0), QPageLayout::Millimeter);
}

double TRPFQReport::LarguraUtilMm() const
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return (Paisagem ? a4.height() : a4.width()) - 2 * kMargemLateralMm;
}

double TRPFQReport::AlturaUtilMm() const
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return Paisagem ? a4.width() : a4.height();
}

QList<QStringList> TRPFQReport::Paginas() const
{
    const QStringList linhas = linhasDoTexto(Dados);
    const int porPagina = NumLinhas < 1 ? 60 : NumLinhas;
    QList<QStringList> paginas;
    for (qsizetype i = 0; i < linhas.size(); i += porPagina) {
        QStringList pagina = linhas.mid(i, porPagina);
        // Trailing blanks of the page's text are dropped, as a memo trims them.
        while (!pagina.isEmpty() && pagina.last().trimmed().isEmpty())
            pagina.removeLast();
        paginas.append(pagina);
    }
    if (paginas.isEmpty())
        paginas.append(QStringList());
    return paginas;
}

bool TRPFQReport::Imprime(QPrinter &printer) const
{
    QPainter p;
    if (!p.begin(&printer))
        return false;
    p.setFont(Fonte());
    const QFontMetrics fm = p.fontMetrics();
    const QList<QStringList> paginas = Paginas();
    for (qsizetype n = 0; n < paginas.size(); ++n) {
        if (n > 0)
            printer.newPage();
        int y = fm.ascent();
        for (const QString &linha : paginas.at(n)) {
            p.drawText(0, y, linha);
            y += fm.height();
        }
    }
    p.end();
    return true;
}

int TamanhoFonteAutomatico(int solicitado, int alturaPx, int larguraPx, int linhas, int colunas,
                           const QPaintDevice *dispositivo)
{
    if (solicitado >= 1)
        return solicitado;
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    int tamanho = 20;
    auto medidas = [&](int pontos) {
        f.setPointSize(pontos);
        return dispositivo ? QFontMetrics(f, dispositivo) : QFontMetrics(f);
    };
    while (tamanho >= 2 && larguraPx < colunas * medidas(tamanho).horizontalAdvance(QLatin1Char('_')))
        --tamanho;
    while (tamanho >= 2 && alturaPx < linhas * medidas(tamanho).height())
        --tamanho;
    return tamanho < 1 ? 1 : tamanho;
}

int TamanhoFonteAutomatico(const TRPFQReport &relatorio, int solicitado)
{
    const double px = pixelsPorMm(nullptr);
    return TamanhoFonteAutomatico(solicitado, static_cast<int>(relatorio.AlturaUtilMm() * px),
                                  static_cast<int>(relatorio.LarguraUtilMm() * px), relatorio.NumLinhas,
                                  relatorio.NumColunas);
}

std::unique_ptr<QPrinter> CriaImpressoraPlataforma()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QString pdf = Os::Setting(QStringLiteral("IMPRESSORA_PDF"), QString());
    if (!pdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
    } else {
        const QString nome = Os::Setting(QStringLiteral("IMPRESSORA"), QString());
        if (!nome.isEmpty())
            printer->setPrinterName(nome);
    }
    return printer;
}

bool ImprimeTexto(const TRPFQReport &relatorio, QPrinter &printer, QString &erro)
{
    erro.clear();
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        erro = QStringLiteral("Nenhuma impressora instalada no sistema.");
        return false;
    }
    relatorio.ConfiguraPagina(printer);
    if (!relatorio.Imprime(printer)) {
        const QString nome =
            printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
        erro = QStringLiteral("Não foi possível imprimir em \"%1\".").arg(nome);
        return false;
    }
    return true;
}

bool ImprimeTexto(const TRPFQReport &relatorio, QString &erro)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        erro = QStringLiteral("A impressora do sistema só pode ser usada por um programa com janelas.");
        return false;
    }
    TRPFQReport r = relatorio;
    if (r.TamFonte < 1)
        r.TamFonte = TamanhoFonteAutomatico(r, 0);
    const auto printer = CriaImpressoraPlataforma();
    return ImprimeTexto(r, *printer, erro);
}

} // namespace PFQReport
