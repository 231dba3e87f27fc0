#include "platform/report/Preview.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/MessageDlg.h"
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace Report {

namespace {
constexpr int kGap = 10; // pixels between pages and around them
const QString kLarguraPagina = QStringLiteral("Largura da página");
const QString kPaginaInteira = QStringLiteral("Página inteira");
const QString kRelatorioFiltro = QStringLiteral("Relatório preparado (*.prp)");
} // namespace

// The pages one under the other.
class TPagesView : public QWidget {
public:
    explicit TPagesView(TPreviewControl &owner) : QWidget(nullptr), FOwner(owner)
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        setPalette(p);
    }

    double Scale() const { return FOwner.ScreenDotsPerMm() * FOwner.FZoom; }
    QSize PagePixels(int page) const
    {
        const QSizeF mm = FOwner.FReport.Pages[page].Setup.PageSize();
        return QSize(qRound(mm.width() * Scale()), qRound(mm.height() * Scale()));
    }
    int PageTop(int page) const
    {
        int y = kGap;
        for (int i = 0; i < page; ++i)
            y += PagePixels(i).height() + kGap;
        return y;
    }
    void Relayout()
    {
        int w = 0;
        for (int i = 0; i < FOwner.FReport.PageCount(); ++i)
            w = std::max(w, PagePixels(i).width());
        resize(w + 2 * kGap, PageTop(FOwner.FReport.PageCount()));
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        const TPreparedReport &r = FOwner.FReport;
        for (int i = 0; i < r.PageCount(); ++i) {
            const QSize size = PagePixels(i);
            const QRect rect((width() - size.width()) / 2, PageTop(i), size.width(), size.height());
            if (!rect.intersects(event->rect()))
                continue;
            p.fillRect(rect, Qt::white);
            p.setPen(Qt::black);
            p.drawRect(rect.adjusted(0, 0, -1, -1));
            if (i == FOwner.FFindPage && FOwner.FFindRow >= 0 && FOwner.FFindRow < r.Pages[i].Rows.size()) {
                const TPreparedPage &pg = r.Pages[i];
                const TPreparedRow &row = pg.Rows[FOwner.FFindRow];
                p.fillRect(QRectF(rect.left() + pg.Setup.MarginLeft * Scale(),
                                  rect.top() + (pg.Setup.MarginTop + row.Top) * Scale(),
                                  pg.Setup.PrintableWidth() * Scale(), row.Height * Scale()),
                           QColor(255, 255, 0, 120));
            }
            r.RenderPage(p, i, Scale(), rect.topLeft());
        }
    }

private:
    TPreviewControl &FOwner;
};

TPreviewControl::TPreviewControl(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Preview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    layout->addWidget(ToolBar);
    PrintB = button(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), QStyle::SP_DialogApplyButton, "PrintB");
    OpenB = button(QStringLiteral("Abrir"), QStringLiteral("Abrir relatório"), QStyle::SP_DialogOpenButton, "OpenB");
    SaveB = button(QStringLiteral("Salvar"), QStringLiteral("Salvar relatório"), QStyle::SP_DialogSaveButton, "SaveB");
    ExportB = button(QStringLiteral("Exportar"), QStringLiteral("Exportar"), QStyle::SP_DriveFDIcon, "ExportB");
    PdfB = button(QStringLiteral("PDF"), QStringLiteral("Exportar para PDF"), QStyle::SP_FileIcon, "PdfB");
    WordB = button(QStringLiteral("Word"), QStringLiteral("Exportar para Word"), QStyle::SP_FileIcon, "WordB");
    EmailB = button(QStringLiteral("E-mail"), QStringLiteral("Enviar por e-mail"), QStyle::SP_FileIcon, "EmailB");
    FindB = button(QStringLiteral("Localizar"), QStringLiteral("Localizar texto"), QStyle::SP_FileDialogContentsView,
                   "FindB");
    ToolBar->addSeparator();
    ZoomPlusB = button(QStringLiteral("+"), QStringLiteral("Aumentar zoom"), QStyle::SP_ArrowUp, "ZoomPlusB");
    ZoomMinusB = button(QStringLiteral("-"), QStringLiteral("Diminuir zoom"), QStyle::SP_ArrowDown, "ZoomMinusB");
    ZoomCB = new QComboBox(this);
    ZoomCB->setObjectName(QStringLiteral("ZoomCB"));
    ZoomCB->setEditable(true);
    ZoomCB->setInsertPolicy(QComboBox::NoInsert);
    ZoomCB->addItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                      QStringLiteral("150%"), QStringLiteral("200%"), kLarguraPagina, kPaginaInteira});
    ZoomCB->setMinimumContentsLength(12);
    ToolBar->addWidget(ZoomCB);
    FullScreenBtn = button(QStringLiteral("Tela cheia"), QStringLiteral("Tela cheia"), QStyle::SP_TitleBarMaxButton,
                           "FullScreenBtn");
    ToolBar->addSeparator();
    OutlineB = button(QStringLiteral("Índice"), QStringLiteral("Índice"), QStyle::SP_FileDialogListView, "OutlineB");
    ThumbB =
        button(QStringLiteral("Miniaturas"), QStringLiteral("Miniaturas"), QStyle::SP_FileDialogDetailedView, "ThumbB");
    PageSettingsB = button(QStringLiteral("Página"), QStringLiteral("Configurar página"), QStyle::SP_FileDialogInfoView,
                           "PageSettingsB");
    DesignerB = button(QStringLiteral("Editar"), QString(), QStyle::SP_FileDialogNewFolder, "DesignerB");
    ToolBar->addSeparator();
    FirstB =
        button(QStringLiteral("Primeira"), QStringLiteral("Primeira página"), QStyle::SP_MediaSkipBackward, "FirstB");
    PriorB = button(QStringLiteral("Anterior"), QStringLiteral("Página anterior"), QStyle::SP_ArrowLeft, "PriorB");
    PageE = new QLineEdit(this);
    PageE->setObjectName(QStringLiteral("PageE"));
    PageE->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), PageE));
    PageE->setMaximumWidth(60);
    ToolBar->addWidget(PageE);
    NextB = button(QStringLiteral("Próxima"), QStringLiteral("Próxima página"), QStyle::SP_ArrowRight, "NextB");
    LastB = button(QStringLiteral("Última"), QStringLiteral("Última página"), QStyle::SP_MediaSkipForward, "LastB");
    ToolBar->addSeparator();
    CancelB = button(QStringLiteral("Fechar"), QStringLiteral("Fechar"), QStyle::SP_DialogCloseButton, "CancelB");

    for (QToolButton *b : {OutlineB, ThumbB})
        b->defaultAction()->setCheckable(true);
    // No e-mail export is configured here, and the report is not edited in this window.
    EmailB->defaultAction()->setVisible(false);
    DesignerB->defaultAction()->setVisible(false);
    DesignerB->defaultAction()->setEnabled(false);

    ExportPopup = new QMenu(this);
    ExportPopup->setObjectName(QStringLiteral("ExportPopup"));
    for (TExportFormat f : ExportFormats()) {
        if (f == efText)
            continue;
        ExportPopup->addAction(ExportDescription(f) + QStringLiteral("..."), this, [this, f] { ExportClick(f); });
    }
    ExportPopup->addAction(QStringLiteral("Arquivo Texto..."), this, [this] {
        if (OnTextExport)
            OnTextExport();
        else
            ExportClick(efText);
    });
    ExportB->setMenu(ExportPopup);
    ExportB->setPopupMode(QToolButton::InstantPopup);

    auto *split = new QSplitter(Qt::Horizontal, this);
    auto *lateral = new QWidget(split);
    auto *ll = new QVBoxLayout(lateral);
    ll->setContentsMargins(0, 0, 0, 0);
    OutlineTree = new QTreeWidget(lateral);
    OutlineTree->setObjectName(QStringLiteral("OutlineTree"));
    OutlineTree->setHeaderHidden(true);
    Thumbnails = new QListWidget(lateral);
    Thumbnails->setObjectName(QStringLiteral("Thumbnails"));
    Thumbnails->setViewMode(QListView::IconMode);
    Thumbnails->setIconSize(QSize(90, 128));
    Thumbnails->setFlow(QListView::TopToBottom);
    Thumbnails->setWrapping(false);
    ll->addWidget(OutlineTree);
    ll->addWidget(Thumbnails);
    OutlineTree->hide();
    Thumbnails->hide();
    lateral->hide();
    FScroll = new QScrollArea(split);
    FScroll->setObjectName(QStringLiteral("Pages"));
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setAlignment(Qt::AlignHCenter);
    FPages = new TPagesView(*this);
    FScroll->setWidget(FPages);
    FScroll->viewport()->installEventFilter(this);
    split->addWidget(lateral);
    split->addWidget(FScroll);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        StatusPanel[i] = new QLabel(StatusBar);
        StatusPanel[i]->setFrameShape(QFrame::StyledPanel);
        StatusBar->addWidget(StatusPanel[i]);
    }
    StatusPanel[0]->setFixedWidth(160);
    layout->addWidget(StatusBar);

    RightMenu = new QMenu(this);
    RightMenu->setObjectName(QStringLiteral("RightMenu"));
    for (QAction *a : ToolBar->actions()) {
        if (a->isSeparator() && !RightMenu->actions().isEmpty() && !RightMenu->actions().last()->isSeparator())
            RightMenu->addSeparator();
        else if (auto *b = qobject_cast<QToolButton *>(ToolBar->widgetForAction(a));
                 b && !a->toolTip().isEmpty() && a->isVisible() && b != ExportB)
            RightMenu->addAction(a);
    }
    RightMenu->addMenu(ExportPopup)->setText(ExportB->text());
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { RightMenu->popup(mapToGlobal(pos)); });

    auto liga = [this](QToolButton *b, auto fn) {
        connect(b->defaultAction(), &QAction::triggered, this, [this, fn] {
            try {
                fn();
            } catch (const std::exception &e) {
                Mensagem(Rtl::ExceptionMessage(e), true);
            }
        });
    };
    liga(PrintB, [this] { PrintBClick(); });
    liga(OpenB, [this] { OpenBClick(); });
    liga(SaveB, [this] { SaveBClick(); });
    liga(PdfB, [this] { ExportClick(efPdf); });
    liga(WordB, [this] { ExportClick(efRtf); });
    liga(FindB, [this] { FindBClick(); });
    liga(ZoomPlusB, [this] { ZoomIn(); });
    liga(ZoomMinusB, [this] { ZoomOut(); });
    liga(FullScreenBtn, [this] { SwitchToFullScreen(); });
    liga(OutlineB, [this] { setOutlineVisible(OutlineB->defaultAction()->isChecked()); });
    liga(ThumbB, [this] { setThumbnailsVisible(ThumbB->defaultAction()->isChecked()); });
    liga(PageSettingsB, [this] { PageSettingsBClick(); });
    liga(FirstB, [this] { First(); });
    liga(PriorB, [this] { Prior(); });
    liga(NextB, [this] { Next(); });
    liga(LastB, [this] { Last(); });
    liga(CancelB, [this] {
        if (OnCancel)
            OnCancel();
        else if (window())
            window()->close();
    });
    connect(ZoomCB, &QComboBox::textActivated, this, [this](const QString &t) { ApplyZoomText(t); });
    connect(PageE, &QLineEdit::returnPressed, this, [this] { setPageNo(PageE->text().toInt()); });
    connect(FScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int y) { ScrolledTo(y); });
    connect(OutlineTree, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { setPageNo(item->data(0, Qt::UserRole).toInt() + 1); });
    connect(OutlineTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { setPageNo(item->data(0, Qt::UserRole).toInt() + 1); });
    connect(Thumbnails, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            setPageNo(row + 1);
    });

    UpdateButtons();
    UpdateZoomText();
}

TPreviewControl::~TPreviewControl() = default;

QToolButton *TPreviewControl::button(const QString &text, const QString &hint, int icon, const char *name)
{
    QAction *a = ToolBar->addAction(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)), text);
    a->setToolTip(hint);
    a->setObjectName(QLatin1String(name) + QStringLiteral("Action"));
    auto *b = qobject_cast<QToolButton *>(ToolBar->widgetForAction(a));
    b->setObjectName(QLatin1String(name));
    return b;
}

void TPreviewControl::Mensagem(const QString &text, bool erro)
{
    Ui::MessageDlg(text, erro ? Ui::TMsgDlgType::mtError : Ui::TMsgDlgType::mtInformation, Ui::TMsgDlgBtn::mbOK,
                   Ui::TMsgDlgBtn::mbOK);
}

double TPreviewControl::ScreenDotsPerMm() const
{
    return logicalDpiX() / 25.4;
}

// ---- the report ----

void TPreviewControl::setReport(const TPreparedReport &report)
{
    FReport = report;
    FFindPage = 0;
    FFindRow = -1;
    FillPanels();
    if (FZoomMode != zmDefault)
        setZoomMode(FZoomMode);
    Relayout();
    FPageNo = 0;
    setPageNo(1);
    UpdateButtons();
    emit ReportChanged();
}

void TPreviewControl::FillPanels()
{
    OutlineTree->clear();
    for (const TOutlineItem &o : FReport.Outline) {
        auto *item = new QTreeWidgetItem(OutlineTree, QStringList{o.Text});
        item->setData(0, Qt::UserRole, o.Page);
    }
    Thumbnails->clear();
    for (int i = 0; i < FReport.PageCount(); ++i) {
        const QImage img = PageImage(i, 0.5);
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(img)), QString::number(i + 1), Thumbnails);
        item->setData(Qt::UserRole, i);
    }
}

QImage TPreviewControl::PageImage(int page, double dotsPerMm) const
{
    if (page < 0 || page >= FReport.PageCount())
        return QImage();
    const QSizeF mm = FReport.Pages[page].Setup.PageSize();
    QImage img(std::max(1, qRound(mm.width() * dotsPerMm)), std::max(1, qRound(mm.height() * dotsPerMm)),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    FReport.RenderPage(p, page, dotsPerMm);
    return img;
}

void TPreviewControl::UpdateButtons()
{
    const bool temPaginas = FReport.PageCount() > 0;
    for (QToolButton *b : {PrintB, SaveB, ExportB, PdfB, WordB, EmailB, FindB, PageSettingsB}) {
        b->defaultAction()->setEnabled(temPaginas);
        if (!temPaginas)
            b->setDown(false);
    }
    // Opening a saved report needs no report shown.
    OpenB->defaultAction()->setEnabled(true);
}

void TPreviewControl::Relayout()
{
    FPages->Relayout();
}

void TPreviewControl::setPageNo(int page)
{
    if (FReport.PageCount() == 0) {
        FPageNo = 0;
        PageE->clear();
        StatusPanel[0]->clear();
        return;
    }
    page = std::clamp(page, 1, static_cast<int>(FReport.PageCount()));
    const bool mudou = page != FPageNo;
    FPageNo = page;
    FSyncScroll = true;
    FScroll->verticalScrollBar()->setValue(FPages->PageTop(page - 1) - kGap);
    FSyncScroll = false;
    PageE->setText(QString::number(page));
    StatusPanel[0]->setText(QStringLiteral("Página %1 de %2").arg(page).arg(FReport.PageCount()));
    if (mudou)
        emit PageChanged(page);
}

void TPreviewControl::ScrolledTo(int y)
{
    if (FSyncScroll || FReport.PageCount() == 0)
        return;
    int page = 1;
    for (int i = 1; i < FReport.PageCount(); ++i)
        if (FPages->PageTop(i) <= y + FScroll->viewport()->height() / 2)
            page = i + 1;
    if (page != FPageNo) {
        FPageNo = page;
        PageE->setText(QString::number(page));
        StatusPanel[0]->setText(QStringLiteral("Página %1 de %2").arg(page).arg(FReport.PageCount()));
        emit PageChanged(page);
    }
}

// ---- zoom ----

void TPreviewControl::setZoom(double zoom)
{
    FZoomMode = zmDefault;
    FZoom = std::clamp(zoom, 0.1, 8.0);
    Relayout();
    setPageNo(FPageNo);
    UpdateZoomText();
}

void TPreviewControl::setZoomMode(TZoomMode mode)
{
    FZoomMode = mode;
    if (mode != zmDefault && FReport.PageCount() > 0) {
        const QSizeF mm = FReport.Pages[std::max(0, FPageNo - 1)].Setup.PageSize();
        const QSize area = FScroll->viewport()->size() - QSize(2 * kGap + 20, 2 * kGap);
        const double porLargura = area.width() / (mm.width() * ScreenDotsPerMm());
        const double porAltura = area.height() / (mm.height() * ScreenDotsPerMm());
        FZoom = std::clamp(mode == zmPageWidth ? porLargura : std::min(porLargura, porAltura), 0.1, 8.0);
        Relayout();
        setPageNo(FPageNo);
    }
    UpdateZoomText();
}

void TPreviewControl::ApplyZoomText(const QString &text)
{
    if (text == kLarguraPagina) {
        setZoomMode(zmPageWidth);
        return;
    }
    if (text == kPaginaInteira) {
        setZoomMode(zmWholePage);
        return;
    }
    QString resto = text;
    resto.replace(QLatin1Char('%'), QLatin1Char(' '));
    resto.remove(QLatin1Char(' '));
    bool ok = false;
    const double valor = resto.toDouble(&ok);
    if (!resto.isEmpty() && ok && valor > 0)
        setZoom(valor / 100.0);
    else
        UpdateZoomText();
}

void TPreviewControl::UpdateZoomText()
{
    const QSignalBlocker bloqueio(ZoomCB);
    ZoomCB->setEditText(QStringLiteral("%1%").arg(std::lround(FZoom * 100)));
}

void TPreviewControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Panels 1 and 2 share what panel 0 leaves.
    const int resto = std::max(0, event->size().width() - StatusPanel[0]->width());
    StatusPanel[1]->setFixedWidth(qRound(resto / 2.0));
    StatusPanel[2]->setFixedWidth(qRound(resto / 2.0));
    if (FZoomMode != zmDefault)
        setZoomMode(FZoomMode);
}

bool TPreviewControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FScroll->viewport() && event->type() == QEvent::Wheel) {
        auto *w = static_cast<QWheelEvent *>(event);
        if (w->modifiers() & Qt::ControlModifier) {
            w->angleDelta().y() > 0 ? ZoomIn() : ZoomOut();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- find ----

bool TPreviewControl::Find(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (text.compare(FFindText, Qt::CaseInsensitive) != 0) {
        FFindText = text;
        FFindPage = 0;
        FFindRow = -1;
    }
    for (int p = FFindPage; p < FReport.PageCount(); ++p) {
        const QList<TPreparedRow> &rows = FReport.Pages[p].Rows;
        for (int r = p == FFindPage ? FFindRow + 1 : 0; r < rows.size(); ++r) {
            for (const TCell &c : rows[r].Cells) {
                if (c.Text.contains(text, Qt::CaseInsensitive)) {
                    FFindPage = p;
                    FFindRow = r;
                    setPageNo(p + 1);
                    FPages->update();
                    return true;
                }
            }
        }
    }
    FFindPage = 0;
    FFindRow = -1;
    FPages->update();
    return false;
}

void TPreviewControl::FindBClick()
{
    QString text = AskFindText ? AskFindText()
                               : QInputDialog::getText(this, QStringLiteral("Localizar"), QStringLiteral("Texto:"),
                                                       QLineEdit::Normal, FFindText);
    if (text.isEmpty())
        return;
    if (!Find(text))
        Mensagem(QStringLiteral("Texto não encontrado!"), false);
}

// ---- files, printing, exports ----

void TPreviewControl::SaveToFile(const QString &fileName) const
{
    FReport.SaveToFile(fileName);
}

void TPreviewControl::LoadFromFile(const QString &fileName)
{
    setReport(TPreparedReport::LoadFromFile(fileName));
    if (window())
        window()->setWindowTitle(FReport.Name.isEmpty() ? QStringLiteral("Visualização de Impressão") : FReport.Name);
}

void TPreviewControl::Print(QPrinter &printer) const
{
    if (FReport.PageCount() == 0)
        return;
    printer.setFullPage(true);
    auto layout = [](const TPageSetup &s) {
        return QPageLayout(QPageSize(QSizeF(s.PaperWidth, s.PaperHeight), QPageSize::Millimeter),
                           s.Orientation == orLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                           QPageLayout::Millimeter);
    };
    printer.setPageLayout(layout(FReport.Pages[0].Setup));
    QPainter p;
    if (!p.begin(&printer))
        throw EReportFile(QStringLiteral("Não foi possível iniciar a impressão."));
    int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    int to =
        printer.toPage() > 0 ? std::min(printer.toPage(), static_cast<int>(FReport.PageCount())) : FReport.PageCount();
    for (int i = from - 1; i < to; ++i) {
        if (i > from - 1) {
            printer.setPageLayout(layout(FReport.Pages[i].Setup));
            printer.newPage();
        }
        FReport.RenderPage(p, i, printer.resolution() / 25.4);
    }
    p.end();
}

void TPreviewControl::PrintBClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, FReport.PageCount());
    bool ok;
    if (AskPrinter) {
        ok = AskPrinter(printer);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, FReport.PageCount());
        ok = dialog.exec() == QDialog::Accepted;
    }
    if (ok)
        Print(printer);
}

void TPreviewControl::OpenBClick()
{
    const QString file = AskFileName
        ? AskFileName(QStringLiteral("Abrir relatório"), kRelatorioFiltro, QString(), false)
        : QFileDialog::getOpenFileName(this, QStringLiteral("Abrir relatório"), QString(), kRelatorioFiltro);
    if (!file.isEmpty())
        LoadFromFile(file);
}

void TPreviewControl::SaveBClick()
{
    const QString sugestao =
        (FReport.Name.isEmpty() ? QStringLiteral("relatorio") : FReport.Name) + QStringLiteral(".prp");
    const QString file = AskFileName
        ? AskFileName(QStringLiteral("Salvar relatório"), kRelatorioFiltro, sugestao, true)
        : QFileDialog::getSaveFileName(this, QStringLiteral("Salvar relatório"), sugestao, kRelatorioFiltro);
    if (!file.isEmpty())
        SaveToFile(file);
}

QString TPreviewControl::DefaultExportName(TExportFormat format)
{
    return QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmm")) + ExportExtension(format);
}

bool TPreviewControl::ExportTo(TExportFormat format, const QString &fileName)
{
    if (ExportAllowed && !ExportAllowed())
        return false;
    Export(FReport, format, fileName);
    return true;
}

void TPreviewControl::ExportClick(TExportFormat format)
{
    if (ExportAllowed && !ExportAllowed())
        return;
    const QString filtro =
        ExportDescription(format) + QStringLiteral(" (*") + ExportExtension(format) + QStringLiteral(")");
    const QString sugestao = DefaultExportName(format);
    const QString file = AskFileName ? AskFileName(ExportDescription(format), filtro, sugestao, true)
                                     : QFileDialog::getSaveFileName(this, ExportDescription(format), sugestao, filtro);
    if (!file.isEmpty())
        ExportTo(format, file);
}

void TPreviewControl::ApplyPageSetup(const TPageSetup &setup)
{
    if (OnPageSetup) {
        OnPageSetup(setup);
        return;
    }
    for (TPreparedPage &p : FReport.Pages)
        p.Setup = setup;
    setReport(FReport);
}

void TPreviewControl::PageSettingsBClick()
{
    if (FReport.PageCount() == 0)
        return;
    TPageSetup setup = FReport.Pages[std::max(0, FPageNo - 1)].Setup;
    bool ok;
    if (AskPageSetup) {
        ok = AskPageSetup(setup);
    } else {
        QPrinter printer;
        printer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(setup.PaperWidth, setup.PaperHeight), QPageSize::Millimeter),
                        setup.Orientation == orLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                        QMarginsF(setup.MarginLeft, setup.MarginTop, setup.MarginRight, setup.MarginBottom),
                        QPageLayout::Millimeter));
        QPageSetupDialog dialog(&printer, this);
        ok = dialog.exec() == QDialog::Accepted;
        if (ok) {
            const QPageLayout l = printer.pageLayout();
            const QSizeF paper = l.pageSize().size(QPageSize::Millimeter);
            const QMarginsF m = l.margins(QPageLayout::Millimeter);
            setup = TPageSetup{
                paper.width(), paper.height(), l.orientation() == QPageLayout::Landscape ? orLandscape : orPortrait,
                m.left(),      m.top(),        m.right(),
                m.bottom()};
        }
    }
    if (ok)
        ApplyPageSetup(setup);
}

// ---- full screen and panels ----

void TPreviewControl::SwitchToFullScreen()
{
    QWidget *janela = window();
    if (!FFullScreen) {
        ToolBar->hide();
        StatusBar->hide();
        FOldState = janela->windowState();
        janela->setWindowState(janela->windowState() | Qt::WindowMaximized);
        FFullScreen = true;
    } else {
        janela->setWindowState(FOldState);
        ToolBar->show();
        StatusBar->show();
        FFullScreen = false;
    }
}

bool TPreviewControl::OutlineVisible() const
{
    return !OutlineTree->isHidden();
}
bool TPreviewControl::ThumbnailsVisible() const
{
    return !Thumbnails->isHidden();
}

void TPreviewControl::setOutlineVisible(bool visible)
{
    OutlineTree->setVisible(visible);
    OutlineB->defaultAction()->setChecked(visible);
    OutlineTree->parentWidget()->setVisible(visible || ThumbnailsVisible());
}

void TPreviewControl::setThumbnailsVisible(bool visible)
{
    Thumbnails->setVisible(visible);
    ThumbB->defaultAction()->setChecked(visible);
    Thumbnails->parentWidget()->setVisible(visible || OutlineVisible());
}

void TPreviewControl::SetMessageText(const QString &value, bool isHint)
{
    if (!isHint)
        StatusPanel[1]->setText(value);
    else if (!value.isEmpty() || !StatusPanel[2]->text().isEmpty())
        StatusPanel[2]->setText(value);
    if (isVisible())
        StatusBar->repaint();
}

} // namespace Report
