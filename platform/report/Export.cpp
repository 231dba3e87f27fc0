#include "platform/report/Export.h"
#include "platform/rtl/Win1252.h"
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <map>
#include <xlsxwriter.h>

namespace Report {

namespace {

QString naoGravou(const QString &fileName, const QString &motivo)
{
    return QStringLiteral("Não foi possível exportar o relatório para \"%1\": %2").arg(fileName, motivo);
}

void grava(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EReportFile(naoGravou(fileName, f.errorString()));
}

// Columns of the tabular exports: each distinct left edge of a cell, in order.
class TColunas {
public:
    explicit TColunas(const TPreparedReport &r)
    {
        for (const TPreparedPage &p : r.Pages)
            for (const TPreparedRow &row : p.Rows)
                for (const TCell &c : row.Cells)
                    FColunas.emplace(chave(c.Left), 0);
        int i = 0;
        for (auto &[k, v] : FColunas)
            v = i++;
    }
    int Coluna(const TCell &c) const { return FColunas.at(chave(c.Left)); }
    int Quantas() const { return static_cast<int>(FColunas.size()); }

private:
    static qint64 chave(double left) { return qRound64(left * 10); }
    std::map<qint64, int> FColunas;
};

// One row's cells by column, blanks where a column has no cell.
QStringList celulas(const TColunas &colunas, const TPreparedRow &row)
{
    QStringList out;
    for (const TCell &c : row.Cells) {
        const int i = colunas.Coluna(c);
        while (out.size() <= i)
            out << QString();
        out[i] = out[i].isEmpty() ? c.Text : out[i] + QLatin1Char(' ') + c.Text;
    }
    return out;
}

QString csvCampo(const QString &s)
{
    if (!s.contains(QLatin1Char(';')) && !s.contains(QLatin1Char('"')) && !s.contains(QLatin1Char('\n')) &&
        !s.contains(QLatin1Char('\r')))
        return s;
    QString q = s;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QByteArray rtfTexto(const QString &s)
{
    QByteArray out;
    for (QChar ch : s) {
        const ushort u = ch.unicode();
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('{') || ch == QLatin1Char('}'))
            out += '\\' + QByteArray(1, static_cast<char>(u));
        else if (ch == QLatin1Char('\n'))
            out += "\\line ";
        else if (u == '\t')
            out += "\\tab ";
        else if (u < 0x20)
            continue;
        else if (u < 0x80)
            out += static_cast<char>(u);
        else
            out += "\\u" + QByteArray::number(static_cast<short>(u)) + '?';
    }
    return out;
}

int twips(double mm)
{
    return qRound(mm * 1440.0 / 25.4);
}

// Text of a row with each cell at its column, counted in characters of the report's font.
QString linhaTexto(const TPreparedReport &r, const TPreparedRow &row)
{
    const double largura = LineHeight(r.Font) / 1.15 * 0.6; // a monospaced character is 0.6 of its height
    QString linha;
    for (const TCell &c : row.Cells) {
        const int col = qRound(c.Left / largura);
        if (linha.size() < col)
            linha += QString(col - linha.size(), QLatin1Char(' '));
        else if (!linha.isEmpty() && col > 0)
            linha += QLatin1Char(' ');
        linha += c.Text;
    }
    return linha;
}

} // namespace

QList<TExportFormat> ExportFormats()
{
    return {efPdf, efRtf, efXlsx, efXls, efCsv, efPng, efJpeg, efBmp, efText};
}

QString ExportDescription(TExportFormat format)
{
    switch (format) {
    case efPdf: return QStringLiteral("Documento PDF");
    case efRtf: return QStringLiteral("Documento do Word (RTF)");
    case efXlsx: return QStringLiteral("Planilha do Excel (XLSX)");
    case efXls: return QStringLiteral("Planilha do Excel 97-2003 (XLS)");
    case efCsv: return QStringLiteral("Arquivo CSV");
    case efPng: return QStringLiteral("Imagem PNG");
    case efJpeg: return QStringLiteral("Imagem JPEG");
    case efBmp: return QStringLiteral("Imagem BMP");
    case efText: return QStringLiteral("Arquivo Texto");
    }
    return QString();
}

QString ExportExtension(TExportFormat format)
{
    switch (format) {
    case efPdf: return QStringLiteral(".pdf");
    case efRtf: return QStringLiteral(".rtf");
    case efXlsx: return QStringLiteral(".xlsx");
    case efXls: return QStringLiteral(".xls");
    case efCsv: return QStringLiteral(".csv");
    case efPng: return QStringLiteral(".png");
    case efJpeg: return QStringLiteral(".jpg");
    case efBmp: return QStringLiteral(".bmp");
    case efText: return QStringLiteral(".txt");
    }
    return QString();
}

QStringList Export(const TPreparedReport &report, TExportFormat format, const QString &fileName)
{
    switch (format) {
    case efPdf: ExportPdf(report, fileName); break;
    case efRtf: ExportRtf(report, fileName); break;
    case efXlsx:
    case efXls: ExportXlsx(report, fileName); break;
    case efCsv: ExportCsv(report, fileName); break;
    case efPng: return ExportImages(report, "PNG", fileName);
    case efJpeg: return ExportImages(report, "JPEG", fileName);
    case efBmp: return ExportImages(report, "BMP", fileName);
    case efText: ExportText(report, fileName); break;
    }
    return {fileName};
}

void ExportPdf(const TPreparedReport &report, const QString &fileName)
{
    QPdfWriter pdf(fileName);
    pdf.setResolution(ExportImageDpi);
    pdf.setCreator(QStringLiteral("Plovant"));
    pdf.setTitle(report.Name);
    auto layout = [](const TPageSetup &s) {
        return QPageLayout(QPageSize(QSizeF(s.PaperWidth, s.PaperHeight), QPageSize::Millimeter),
                           s.Orientation == orLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                           QPageLayout::Millimeter);
    };
    const int pages = std::max(1, static_cast<int>(report.PageCount()));
    if (report.PageCount() > 0)
        pdf.setPageLayout(layout(report.Pages[0].Setup));
    QPainter p;
    if (!p.begin(&pdf))
        throw EReportFile(naoGravou(fileName, QStringLiteral("o arquivo não pôde ser criado")));
    for (int i = 0; i < pages && i < report.PageCount(); ++i) {
        if (i > 0) {
            pdf.setPageLayout(layout(report.Pages[i].Setup));
            pdf.newPage();
        }
        report.RenderPage(p, i, ExportImageDpi / 25.4);
    }
    if (!p.end())
        throw EReportFile(naoGravou(fileName, QStringLiteral("falha ao gravar o arquivo")));
}

void ExportRtf(const TPreparedReport &report, const QString &fileName)
{
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern " + rtfTexto(report.Font.family()) + ";}}\n";
    const int halfPoints = qRound(report.Font.pointSizeF() * 2);
    for (int i = 0; i < report.PageCount(); ++i) {
        const TPreparedPage &p = report.Pages[i];
        const QSizeF size = p.Setup.PageSize();
        rtf += i == 0 ? QByteArray() : QByteArray("\\sect");
        rtf += "\\sectd\\pgwsxn" + QByteArray::number(twips(size.width())) + "\\pghsxn" +
            QByteArray::number(twips(size.height())) + (p.Setup.Orientation == orLandscape ? "\\lndscpsxn" : "") +
            "\\marglsxn" + QByteArray::number(twips(p.Setup.MarginLeft)) + "\\margrsxn" +
            QByteArray::number(twips(p.Setup.MarginRight)) + "\\margtsxn" +
            QByteArray::number(twips(p.Setup.MarginTop)) + "\\margbsxn" +
            QByteArray::number(twips(p.Setup.MarginBottom)) + "\n";
        for (const TPreparedRow &row : p.Rows) {
            rtf += "\\pard\\plain\\f0\\fs" + QByteArray::number(halfPoints);
            for (const TCell &c : row.Cells)
                if (c.Left > 0)
                    rtf += "\\tx" + QByteArray::number(twips(c.Left));
            rtf += row.Bold || report.Font.bold() ? " \\b " : " ";
            bool primeira = true;
            for (const TCell &c : row.Cells) {
                if (!primeira || c.Left > 0)
                    rtf += "\\tab ";
                primeira = false;
                rtf += rtfTexto(c.Text);
            }
            rtf += "\\par\n";
        }
    }
    rtf += "}\n";
    grava(fileName, rtf);
}

void ExportXlsx(const TPreparedReport &report, const QString &fileName)
{
    const QByteArray nome = QFile::encodeName(fileName);
    lxw_workbook *livro = workbook_new(nome.constData());
    if (!livro)
        throw EReportFile(naoGravou(fileName, QStringLiteral("a planilha não pôde ser criada")));
    lxw_worksheet *folha = workbook_add_worksheet(livro, "Relatorio");
    lxw_format *negrito = workbook_add_format(livro);
    format_set_bold(negrito);
    const TColunas colunas(report);
    lxw_row_t linha = 0;
    for (const TPreparedPage &p : report.Pages) {
        for (const TPreparedRow &row : p.Rows) {
            const QStringList cs = celulas(colunas, row);
            for (int c = 0; c < cs.size(); ++c)
                if (!cs[c].isEmpty())
                    worksheet_write_string(folha, linha, static_cast<lxw_col_t>(c), cs[c].toUtf8().constData(),
                                           row.Bold ? negrito : nullptr);
            ++linha;
        }
    }
    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR)
        throw EReportFile(naoGravou(fileName, QString::fromUtf8(lxw_strerror(erro))));
}

void ExportCsv(const TPreparedReport &report, const QString &fileName)
{
    const TColunas colunas(report);
    QString out;
    for (const TPreparedPage &p : report.Pages)
        for (const TPreparedRow &row : p.Rows) {
            QStringList cs = celulas(colunas, row);
            for (QString &c : cs)
                c = csvCampo(c);
            out += cs.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        }
    grava(fileName, out.toUtf8());
}

QStringList ExportImages(const TPreparedReport &report, const char *format, const QString &fileName)
{
    const double dpmm = ExportImageDpi / 25.4;
    const QFileInfo info(fileName);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString ext = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QStringList files;
    for (int i = 0; i < report.PageCount(); ++i) {
        const QSizeF mm = report.Pages[i].Setup.PageSize();
        QImage img(qRound(mm.width() * dpmm), qRound(mm.height() * dpmm), QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(dpmm * 1000));
        img.setDotsPerMeterY(qRound(dpmm * 1000));
        img.fill(Qt::white);
        {
            QPainter p(&img);
            report.RenderPage(p, i, dpmm);
        }
        const QString file = i == 0 ? fileName : QStringLiteral("%1_%2%3").arg(base).arg(i + 1).arg(ext);
        if (!img.save(file, format))
            throw EReportFile(naoGravou(file, QStringLiteral("a imagem não pôde ser gravada")));
        files << file;
    }
    return files;
}

void ExportText(const TPreparedReport &report, const QString &fileName)
{
    QStringList paginas;
    for (const TPreparedPage &p : report.Pages) {
        QStringList linhas;
        for (const TPreparedRow &row : p.Rows)
            linhas << linhaTexto(report, row);
        paginas << linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    QByteArray bytes;
    const QString texto = paginas.join(QLatin1Char('\f'));
    if (!Rtl::ToWin1252(texto, bytes))
        bytes = texto.toUtf8(); // a character outside the code page: keep every character rather than lose one
    grava(fileName, bytes);
}

} // namespace Report
