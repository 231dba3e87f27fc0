#pragma once
// The report layer: a report is a small class that fills bands (title, page header and footer, detail rows,
// group header and footer, summary); Prepare() lays them out on pages of the report's page set-up and gives a
// prepared report, which the preview shows, the exports write and a file of our own keeps.
//
//   class TListaClientes : public Report::TReport {
//       void PageHeader(Report::TBands &bandas, int pagina) override { bandas << Report::TBand::Linha("Clientes"); }
//       void Build(Report::TReportWriter &w) override {
//           for (const auto &c : clientes) w.Detail({{c.Nome, 0, 80}, {c.Cidade, 85, 60}});
//           w.Summary(Report::TBand::Linha(QString("Total: %1").arg(clientes.size())));
//       }
//   };
//   Report::TPreparedReport pronto = TListaClientes().Prepare();
//
// Units: millimetres for positions and sizes, points for fonts. A band's height is its tallest cell (lines of
// text times the line height of its font) unless given. "[PAGINA]" and "[TOTALPAGINAS]" in a cell's text become
// the page number and the page count once every page is laid out.
//
// Prepared report file: a line with the magic text, a line with the format version, a line with the SHA-256
// of the body, then the body (JSON). Other versions and damaged files are refused with EReportFile.
#include "platform/rtl/Exception.h"
#include <QFont>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

namespace Report {

class EReportFile : public Rtl::Exception {
public:
    using Rtl::Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EReportFile"); }
};

enum TOrientation { orPortrait, orLandscape };

// Paper and margins; sizes are of the portrait paper, Orientation turns it.
struct TPageSetup {
    double PaperWidth = 210;
    double PaperHeight = 297;
    TOrientation Orientation = orPortrait;
    double MarginLeft = 10, MarginTop = 10, MarginRight = 10, MarginBottom = 10;

    // The page as it lies (width and height swapped in landscape).
    QSizeF PageSize() const;
    // Width and height left inside the margins (never negative).
    double PrintableWidth() const;
    double PrintableHeight() const;
    bool operator==(const TPageSetup &) const = default;
};

enum TBandKind { bkTitle, bkPageHeader, bkDetail, bkGroupHeader, bkGroupFooter, bkSummary, bkPageFooter };

struct TCell {
    QString Text;
    double Left = 0;  // from the left margin
    double Width = 0; // 0: up to the right margin
    Qt::Alignment Align = Qt::AlignLeft;
};

struct TBand {
    QList<TCell> Cells;
    double Height = 0; // 0: as tall as its text
    bool Bold = false;
    bool NewPageAfter = false; // the next band starts a new page

    TBand() = default;
    TBand(std::initializer_list<TCell> cells) : Cells(cells) {}
    // One cell across the whole width.
    static TBand Linha(const QString &texto, Qt::Alignment align = Qt::AlignLeft);
};
using TBands = QList<TBand>;

struct TPreparedRow {
    TBandKind Kind = bkDetail;
    double Top = 0; // from the top margin
    double Height = 0;
    bool Bold = false;
    QList<TCell> Cells;
};

struct TPreparedPage {
    TPageSetup Setup;
    QList<TPreparedRow> Rows;
};

struct TOutlineItem {
    QString Text;
    int Page = 0; // 0-based
    double Top = 0;
};

class TPreparedReport {
public:
    QString Name;
    QFont Font;
    QList<TPreparedPage> Pages;
    QList<TOutlineItem> Outline;

    int PageCount() const { return Pages.size(); }
    // No page, or no page holding any text.
    bool IsEmpty() const;
    // The texts of a page's rows, each row's cells joined by a blank.
    QStringList PageLines(int page) const;

    // Draws one page at `dotsPerMm` device dots per millimetre, from `origin` (device coordinates).
    void RenderPage(QPainter &painter, int page, double dotsPerMm, QPointF origin = QPointF()) const;

    void SaveToFile(const QString &fileName) const;
    // Raises EReportFile for a file that is not a prepared report, of another version, or damaged.
    static TPreparedReport LoadFromFile(const QString &fileName);
    static constexpr int FormatVersion = 1;
};

// Line height of a font, in millimetres.
double LineHeight(const QFont &font);

class TReport;

// What a report's Build() writes its bands through; pages break by themselves when a band does not fit.
class TReportWriter {
public:
    void Title(const TBand &band) { Add(bkTitle, band); }
    void Detail(const TBand &band) { Add(bkDetail, band); }
    // `outline`: the entry of the outline that leads to this group (empty: none).
    void GroupHeader(const TBand &band, const QString &outline = QString());
    void GroupFooter(const TBand &band) { Add(bkGroupFooter, band); }
    void Summary(const TBand &band) { Add(bkSummary, band); }
    // The next band starts a new page (nothing on a page still empty).
    void NewPage();
    // 1-based number of the page being filled.
    int Page() const { return FPages.size(); }

private:
    friend class TReport;
    explicit TReportWriter(TReport &report);
    void Add(TBandKind kind, const TBand &band);
    void StartPage();
    void PlaceFooter();
    double BandHeight(const TBand &band) const;
    TPreparedRow Row(TBandKind kind, const TBand &band, double top) const;

    TReport &FReport;
    QList<TPreparedPage> FPages;
    QList<TOutlineItem> FOutline;
    double FTop = 0;          // next free position on the page
    double FFooterHeight = 0; // room kept for the page footer
    bool FBodyOnPage = false; // the current page holds a body band
    bool FBreakPending = false;
};

class TReport {
public:
    virtual ~TReport() = default;
    QString Name;
    TPageSetup Page;
    QFont Font = QFont(QStringLiteral("Courier New"), 10);

    // Lays the bands out on pages.
    TPreparedReport Prepare();

protected:
    // The body: bands in order.
    virtual void Build(TReportWriter &writer) = 0;
    // Bands at the top and at the bottom of every page (1-based page number).
    virtual void PageHeader(TBands &bands, int page) {}
    virtual void PageFooter(TBands &bands, int page) {}

private:
    friend class TReportWriter;
};

} // namespace Report
