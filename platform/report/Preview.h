#pragma once
// The preview control of prepared reports: the pages at a zoom, with its toolbar (print, open and save a
// prepared report, export, find, zoom steps and list, full screen, outline and thumbnails, page set-up, page
// navigation), a status bar of three panels and a right-click menu repeating the toolbar.
//
// Dialogs go through replaceable hooks, so that a window and the tests can answer them: AskFileName (save or
// open dialog; an empty answer cancels), AskPrinter, AskPageSetup, AskFindText. Messages go through Ui::MessageDlg.
// The window owning the control may refuse exports (ExportAllowed), re-prepare the report on a page set-up
// (OnPageSetup) and take the "Arquivo Texto..." item (OnTextExport).
#include "platform/report/Export.h"
#include "platform/report/Report.h"
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPrinter;
class QScrollArea;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;

namespace Report {

class TPagesView;

enum TZoomMode { zmDefault, zmPageWidth, zmWholePage };

class TPreviewControl : public QWidget {
    Q_OBJECT
public:
    explicit TPreviewControl(QWidget *parent = nullptr);
    ~TPreviewControl() override;

    void setReport(const TPreparedReport &report);
    const TPreparedReport &Report() const { return FReport; }
    int PageCount() const { return FReport.PageCount(); }
    // 1-based page shown.
    int PageNo() const { return FPageNo; }
    void setPageNo(int page);
    void First() { setPageNo(1); }
    void Prior() { setPageNo(FPageNo - 1); }
    void Next() { setPageNo(FPageNo + 1); }
    void Last() { setPageNo(PageCount()); }

    // ---- zoom (1 = 100%) ----
    double Zoom() const { return FZoom; }
    void setZoom(double zoom);
    TZoomMode ZoomMode() const { return FZoomMode; }
    void setZoomMode(TZoomMode mode);
    void ZoomIn() { setZoom(FZoom + 0.25); }
    void ZoomOut() { setZoom(FZoom - 0.25); }
    // A text of the zoom list: its page-width and whole-page items, or a percentage ("150%", "80").
    void ApplyZoomText(const QString &text);

    // ---- find ----
    // Looks for the text (case ignored) after the last match, page by page; shows and marks the match.
    bool Find(const QString &text);
    QString FoundText() const { return FFindText; }

    // ---- files, printing, exports ----
    void SaveToFile(const QString &fileName) const;
    // Raises EReportFile for a file that is not a readable prepared report of this version.
    void LoadFromFile(const QString &fileName);
    void Print(QPrinter &printer) const;
    // False when the window refuses exports (an empty report: the user is told).
    bool ExportTo(TExportFormat format, const QString &fileName);
    // "ddmmyyyyhhnn" of now followed by the format's extension.
    static QString DefaultExportName(TExportFormat format);
    // The pages laid out anew on another paper and margins: through OnPageSetup when set (the window prepares
    // the report again), else the pages keep their rows on the new set-up.
    void ApplyPageSetup(const TPageSetup &setup);

    // ---- full screen and panels ----
    bool FullScreen() const { return FFullScreen; }
    void SwitchToFullScreen();
    bool OutlineVisible() const;
    bool ThumbnailsVisible() const;
    void setOutlineVisible(bool visible);
    void setThumbnailsVisible(bool visible);

    // A message into status panel 1, a hint into panel 2 (an empty hint only when panel 2 holds text).
    void SetMessageText(const QString &value, bool isHint);
    // The page shown as an image (for the window and the tests).
    QImage PageImage(int page, double dotsPerMm) const;

    // ---- hooks ----
    std::function<QString(const QString &caption, const QString &filter, const QString &suggested, bool save)>
        AskFileName;
    std::function<bool(QPrinter &printer)> AskPrinter;
    std::function<bool(TPageSetup &setup)> AskPageSetup;
    std::function<QString()> AskFindText;
    std::function<bool()> ExportAllowed;
    std::function<void(const TPageSetup &setup)> OnPageSetup;
    std::function<void()> OnTextExport;
    std::function<void()> OnCancel;

    // ---- controls ----
    QToolBar *ToolBar;
    QToolButton *PrintB, *OpenB, *SaveB, *ExportB, *WordB, *PdfB, *EmailB, *FindB;
    QToolButton *ZoomPlusB, *ZoomMinusB, *FullScreenBtn, *OutlineB, *ThumbB, *PageSettingsB, *DesignerB;
    QToolButton *FirstB, *PriorB, *NextB, *LastB, *CancelB;
    QComboBox *ZoomCB;
    QLineEdit *PageE;
    QMenu *ExportPopup;
    QMenu *RightMenu;
    QTreeWidget *OutlineTree;
    QListWidget *Thumbnails;
    QStatusBar *StatusBar;
    QLabel *StatusPanel[3];

    // Button handlers (the toolbar's and the right-click menu's).
    void PrintBClick();
    void OpenBClick();
    void SaveBClick();
    void FindBClick();
    void PageSettingsBClick();
    void ExportClick(TExportFormat format);

signals:
    void PageChanged(int page);
    void ReportChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TPagesView;
    QToolButton *button(const QString &text, const QString &hint, int icon, const char *name);
    void UpdateButtons();
    void UpdateZoomText();
    void Relayout();
    void FillPanels();
    double ScreenDotsPerMm() const;
    void ScrolledTo(int y);
    void Mensagem(const QString &text, bool erro);

    TPreparedReport FReport;
    TPagesView *FPages;
    QScrollArea *FScroll;
    QWidget *FStatusAndBars[2] = {};
    int FPageNo = 0;
    double FZoom = 1.0;
    TZoomMode FZoomMode = zmPageWidth;
    QString FFindText;
    int FFindPage = 0, FFindRow = -1;
    bool FFullScreen = false;
    Qt::WindowStates FOldState;
    bool FSyncScroll = false;
};

} // namespace Report
