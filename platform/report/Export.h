#pragma once
// Exports of a prepared report. Paged formats (PDF, images) draw the pages as the preview shows them; the
// others write one line (row) per band, each cell in its own column (spreadsheets, CSV) or at its place
// (Word document, text). Every export raises Report::EReportFile when the file cannot be written.
#include "platform/report/Report.h"
#include <QString>
#include <QStringList>

namespace Report {

enum TExportFormat { efPdf, efRtf, efXlsx, efXls, efCsv, efPng, efJpeg, efBmp, efText };

// Description shown in the export menu ("Documento PDF") and the file extension (".pdf").
QString ExportDescription(TExportFormat format);
QString ExportExtension(TExportFormat format);
QList<TExportFormat> ExportFormats();

// Writes the report; the images write one file per page (the first page under the name given, the others
// with "_2", "_3"... before the extension). Answers the files written.
QStringList Export(const TPreparedReport &report, TExportFormat format, const QString &fileName);

void ExportPdf(const TPreparedReport &report, const QString &fileName);
void ExportRtf(const TPreparedReport &report, const QString &fileName);
// The legacy .xls entry writes this same workbook.
void ExportXlsx(const TPreparedReport &report, const QString &fileName);
// Cells separated by ";", quoted when they hold ";", quotes or line breaks; UTF-8; lines end in CR LF.
void ExportCsv(const TPreparedReport &report, const QString &fileName);
// At 300 dots per inch. `format`: "PNG", "JPEG" or "BMP".
QStringList ExportImages(const TPreparedReport &report, const char *format, const QString &fileName);
// Lines of each page, pages separated by a form feed; WIN1252, CR LF.
void ExportText(const TPreparedReport &report, const QString &fileName);

constexpr int ExportImageDpi = 300;

} // namespace Report
