#include "platform/report/Report.h"
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>

namespace Report {

namespace {

const QByteArray kMagic = QByteArrayLiteral("PLOVANT RELATORIO PREPARADO");
constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kLineSpacing = 1.15;

QString substitui(QString text, int page, int pages)
{
    text.replace(QStringLiteral("[PAGINA]"), QString::number(page));
    text.replace(QStringLiteral("[TOTALPAGINAS]"), QString::number(pages));
    return text;
}

QJsonObject setupToJson(const TPageSetup &s)
{
    return {{QStringLiteral("largura"), s.PaperWidth},
            {QStringLiteral("altura"), s.PaperHeight},
            {QStringLiteral("paisagem"), s.Orientation == orLandscape},
            {QStringLiteral("esquerda"), s.MarginLeft},
            {QStringLiteral("topo"), s.MarginTop},
            {QStringLiteral("direita"), s.MarginRight},
            {QStringLiteral("base"), s.MarginBottom}};
}

// A member that must be there with the given type; a damaged file misses it or has it otherwise.
QJsonValue membro(const QJsonObject &o, const char *name, QJsonValue::Type type)
{
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.type() != type)
        throw EReportFile(QStringLiteral("falta o item \"%1\" ou ele tem outro tipo").arg(QLatin1String(name)));
    return v;
}

TPageSetup setupFromJson(const QJsonObject &o)
{
    TPageSetup s;
    s.PaperWidth = membro(o, "largura", QJsonValue::Double).toDouble();
    s.PaperHeight = membro(o, "altura", QJsonValue::Double).toDouble();
    s.Orientation = membro(o, "paisagem", QJsonValue::Bool).toBool() ? orLandscape : orPortrait;
    s.MarginLeft = membro(o, "esquerda", QJsonValue::Double).toDouble();
    s.MarginTop = membro(o, "topo", QJsonValue::Double).toDouble();
    s.MarginRight = membro(o, "direita", QJsonValue::Double).toDouble();
    s.MarginBottom = membro(o, "base", QJsonValue::Double).toDouble();
    if (s.PaperWidth <= 0 || s.PaperHeight <= 0)
        throw EReportFile(QStringLiteral("tamanho de papel inválido"));
    return s;
}

} // namespace

// ---- page set-up ----

QSizeF TPageSetup::PageSize() const
{
    return Orientation == orLandscape ? QSizeF(PaperHeight, PaperWidth) : QSizeF(PaperWidth, PaperHeight);
}

double TPageSetup::PrintableWidth() const
{
    return std::max(0.0, PageSize().width() - MarginLeft - MarginRight);
}
double TPageSetup::PrintableHeight() const
{
    return std::max(0.0, PageSize().height() - MarginTop - MarginBottom);
}

TBand TBand::Linha(const QString &texto, Qt::Alignment align)
{
    TBand b;
    b.Cells.append(TCell{texto, 0, 0, align});
    return b;
}

double LineHeight(const QFont &font)
{
    const double pt = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    return pt * kMmPerPoint * kLineSpacing;
}

// ---- the prepared report ----

bool TPreparedReport::IsEmpty() const
{
    for (const TPreparedPage &p : Pages)
        for (const TPreparedRow &r : p.Rows)
            for (const TCell &c : r.Cells)
                if (!c.Text.trimmed().isEmpty())
                    return false;
    return true;
}

QStringList TPreparedReport::PageLines(int page) const
{
    QStringList lines;
    if (page < 0 || page >= Pages.size())
        return lines;
    for (const TPreparedRow &r : Pages[page].Rows) {
        QStringList cells;
        for (const TCell &c : r.Cells)
            cells << c.Text;
        lines << cells.join(QLatin1Char(' '));
    }
    return lines;
}

void TPreparedReport::RenderPage(QPainter &painter, int page, double dotsPerMm, QPointF origin) const
{
    if (page < 0 || page >= Pages.size())
        return;
    const TPreparedPage &p = Pages[page];
    painter.save();
    painter.setPen(Qt::black);
    for (const TPreparedRow &r : p.Rows) {
        QFont f = Font;
        f.setPixelSize(std::max(1, qRound(Font.pointSizeF() * kMmPerPoint * dotsPerMm)));
        if (r.Bold)
            f.setBold(true);
        painter.setFont(f);
        for (const TCell &c : r.Cells) {
            const double width = c.Width > 0 ? c.Width : p.Setup.PrintableWidth() - c.Left;
            const QRectF rect(origin.x() + (p.Setup.MarginLeft + c.Left) * dotsPerMm,
                              origin.y() + (p.Setup.MarginTop + r.Top) * dotsPerMm, width * dotsPerMm,
                              r.Height * dotsPerMm);
            painter.drawText(rect, static_cast<int>(c.Align | Qt::AlignTop), c.Text);
        }
    }
    painter.restore();
}

void TPreparedReport::SaveToFile(const QString &fileName) const
{
    QJsonArray pages;
    for (const TPreparedPage &p : Pages) {
        QJsonArray rows;
        for (const TPreparedRow &r : p.Rows) {
            QJsonArray cells;
            for (const TCell &c : r.Cells)
                cells.append(QJsonArray{c.Text, c.Left, c.Width, static_cast<int>(c.Align)});
            rows.append(QJsonObject{{QStringLiteral("tipo"), static_cast<int>(r.Kind)},
                                    {QStringLiteral("topo"), r.Top},
                                    {QStringLiteral("altura"), r.Height},
                                    {QStringLiteral("negrito"), r.Bold},
                                    {QStringLiteral("celulas"), cells}});
        }
        pages.append(QJsonObject{{QStringLiteral("pagina"), setupToJson(p.Setup)}, {QStringLiteral("linhas"), rows}});
    }
    QJsonArray outline;
    for (const TOutlineItem &o : Outline)
        outline.append(QJsonArray{o.Text, o.Page, o.Top});
    const QJsonObject fonte{
        {QStringLiteral("nome"), Font.family()},          {QStringLiteral("tamanho"), Font.pointSizeF()},
        {QStringLiteral("negrito"), Font.bold()},         {QStringLiteral("italico"), Font.italic()},
        {QStringLiteral("sublinhado"), Font.underline()}, {QStringLiteral("riscado"), Font.strikeOut()}};
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("nome"), Name},
                                                      {QStringLiteral("fonte"), fonte},
                                                      {QStringLiteral("paginas"), pages},
                                                      {QStringLiteral("indice"), outline}})
                                .toJson(QJsonDocument::Compact);
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        throw EReportFile(
            QStringLiteral("Não foi possível gravar o relatório em \"%1\": %2").arg(fileName, f.errorString()));
    f.write(kMagic + '\n' + QByteArray::number(FormatVersion) + '\n' +
            QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + '\n' + body);
    if (!f.commit())
        throw EReportFile(
            QStringLiteral("Não foi possível gravar o relatório em \"%1\": %2").arg(fileName, f.errorString()));
}

TPreparedReport TPreparedReport::LoadFromFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EReportFile(
            QStringLiteral("Não foi possível abrir o relatório \"%1\": %2").arg(fileName, f.errorString()));
    const QByteArray all = f.readAll();
    const qsizetype l1 = all.indexOf('\n');
    if (l1 < 0 || all.left(l1) != kMagic)
        throw EReportFile(QStringLiteral("O arquivo \"%1\" não é um relatório preparado.").arg(fileName));
    const qsizetype l2 = all.indexOf('\n', l1 + 1);
    const qsizetype l3 = l2 < 0 ? -1 : all.indexOf('\n', l2 + 1);
    const QString danificado = QStringLiteral("O relatório \"%1\" está danificado: %2");
    if (l2 < 0)
        throw EReportFile(danificado.arg(fileName, QStringLiteral("falta a versão")));
    bool ok = false;
    const int version = all.mid(l1 + 1, l2 - l1 - 1).trimmed().toInt(&ok);
    if (!ok)
        throw EReportFile(danificado.arg(fileName, QStringLiteral("versão ilegível")));
    if (version != FormatVersion)
        throw EReportFile(QStringLiteral("O relatório \"%1\" tem a versão %2 do formato; este programa lê a versão %3.")
                              .arg(fileName)
                              .arg(version)
                              .arg(FormatVersion));
    if (l3 < 0)
        throw EReportFile(danificado.arg(fileName, QStringLiteral("arquivo incompleto")));
    const QByteArray body = all.mid(l3 + 1);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() != all.mid(l2 + 1, l3 - l2 - 1))
        throw EReportFile(danificado.arg(fileName, QStringLiteral("o conteúdo não confere com a soma de verificação")));
    try {
        QJsonParseError erro;
        const QJsonDocument doc = QJsonDocument::fromJson(body, &erro);
        if (!doc.isObject())
            throw EReportFile(erro.errorString());
        const QJsonObject o = doc.object();
        TPreparedReport r;
        r.Name = membro(o, "nome", QJsonValue::String).toString();
        const QJsonObject fonte = membro(o, "fonte", QJsonValue::Object).toObject();
        r.Font = QFont(membro(fonte, "nome", QJsonValue::String).toString());
        r.Font.setPointSizeF(std::max(1.0, membro(fonte, "tamanho", QJsonValue::Double).toDouble()));
        r.Font.setBold(membro(fonte, "negrito", QJsonValue::Bool).toBool());
        r.Font.setItalic(membro(fonte, "italico", QJsonValue::Bool).toBool());
        r.Font.setUnderline(membro(fonte, "sublinhado", QJsonValue::Bool).toBool());
        r.Font.setStrikeOut(membro(fonte, "riscado", QJsonValue::Bool).toBool());
        for (const QJsonValue &pv : membro(o, "paginas", QJsonValue::Array).toArray()) {
            const QJsonObject po = pv.toObject();
            TPreparedPage p;
            p.Setup = setupFromJson(membro(po, "pagina", QJsonValue::Object).toObject());
            for (const QJsonValue &rv : membro(po, "linhas", QJsonValue::Array).toArray()) {
                const QJsonObject ro = rv.toObject();
                TPreparedRow row;
                const int kind = membro(ro, "tipo", QJsonValue::Double).toInt();
                if (kind < bkTitle || kind > bkPageFooter)
                    throw EReportFile(QStringLiteral("tipo de banda desconhecido"));
                row.Kind = static_cast<TBandKind>(kind);
                row.Top = membro(ro, "topo", QJsonValue::Double).toDouble();
                row.Height = membro(ro, "altura", QJsonValue::Double).toDouble();
                row.Bold = membro(ro, "negrito", QJsonValue::Bool).toBool();
                for (const QJsonValue &cv : membro(ro, "celulas", QJsonValue::Array).toArray()) {
                    const QJsonArray ca = cv.toArray();
                    if (ca.size() != 4 || !ca[0].isString())
                        throw EReportFile(QStringLiteral("célula ilegível"));
                    row.Cells.append(
                        TCell{ca[0].toString(), ca[1].toDouble(), ca[2].toDouble(), Qt::Alignment(ca[3].toInt())});
                }
                p.Rows.append(row);
            }
            r.Pages.append(p);
        }
        for (const QJsonValue &ov : membro(o, "indice", QJsonValue::Array).toArray()) {
            const QJsonArray oa = ov.toArray();
            if (oa.size() != 3 || oa[1].toInt() < 0 || oa[1].toInt() >= r.Pages.size())
                throw EReportFile(QStringLiteral("entrada do índice ilegível"));
            r.Outline.append(TOutlineItem{oa[0].toString(), oa[1].toInt(), oa[2].toDouble()});
        }
        return r;
    } catch (const EReportFile &e) {
        throw EReportFile(danificado.arg(fileName, e.Message()));
    }
}

// ---- laying out ----

TReportWriter::TReportWriter(TReport &report) : FReport(report)
{
}

double TReportWriter::BandHeight(const TBand &band) const
{
    if (band.Height > 0)
        return band.Height;
    qsizetype lines = 1;
    for (const TCell &c : band.Cells)
        lines = std::max(lines, c.Text.count(QLatin1Char('\n')) + 1);
    return lines * LineHeight(FReport.Font);
}

TPreparedRow TReportWriter::Row(TBandKind kind, const TBand &band, double top) const
{
    return TPreparedRow{kind, top, BandHeight(band), band.Bold, band.Cells};
}

void TReportWriter::StartPage()
{
    FPages.append(TPreparedPage{FReport.Page, {}});
    FTop = 0;
    FBodyOnPage = false;
    const int page = FPages.size();
    TBands header;
    FReport.PageHeader(header, page);
    for (const TBand &b : header) {
        FPages.last().Rows.append(Row(bkPageHeader, b, FTop));
        FTop += BandHeight(b);
    }
    TBands footer;
    FReport.PageFooter(footer, page);
    FFooterHeight = 0;
    for (const TBand &b : footer)
        FFooterHeight += BandHeight(b);
}

void TReportWriter::PlaceFooter()
{
    TBands footer;
    FReport.PageFooter(footer, FPages.size());
    double top = FReport.Page.PrintableHeight() - FFooterHeight;
    for (const TBand &b : footer) {
        FPages.last().Rows.append(Row(bkPageFooter, b, top));
        top += BandHeight(b);
    }
}

void TReportWriter::NewPage()
{
    if (FBodyOnPage)
        FBreakPending = true;
}

void TReportWriter::GroupHeader(const TBand &band, const QString &outline)
{
    Add(bkGroupHeader, band);
    if (!outline.isEmpty())
        FOutline.append(TOutlineItem{outline, static_cast<int>(FPages.size()) - 1, FPages.last().Rows.last().Top});
}

void TReportWriter::Add(TBandKind kind, const TBand &band)
{
    const double h = BandHeight(band);
    const bool naoCabe = FTop + h > FReport.Page.PrintableHeight() - FFooterHeight + 1e-9;
    if (FBodyOnPage && (FBreakPending || naoCabe)) {
        PlaceFooter();
        StartPage();
    }
    FBreakPending = band.NewPageAfter;
    FPages.last().Rows.append(Row(kind, band, FTop));
    FTop += h;
    FBodyOnPage = true;
}

TPreparedReport TReport::Prepare()
{
    TReportWriter w(*this);
    w.StartPage();
    Build(w);
    w.PlaceFooter();
    TPreparedReport r;
    r.Name = Name;
    r.Font = Font;
    r.Pages = std::move(w.FPages);
    r.Outline = std::move(w.FOutline);
    const int total = r.Pages.size();
    for (int i = 0; i < total; ++i)
        for (TPreparedRow &row : r.Pages[i].Rows)
            for (TCell &c : row.Cells)
                c.Text = substitui(c.Text, i + 1, total);
    return r;
}

} // namespace Report
