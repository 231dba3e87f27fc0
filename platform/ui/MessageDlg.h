#pragma once
// Modal message dialogs, and the answerer that replies in their place.
//
// MessageDlg asks, in this order:
//   1. the installed answerer (tests script the user's replies with TScriptedAnswerer): nothing is shown;
//   2. a QMessageBox, when a QApplication runs on a real screen;
//   3. otherwise (console program, no QApplication, offscreen platform) nothing is shown and the
//      affirmative button answers: Yes when offered, else OK, else the first button offered.
#include <QFlags>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QWidget;

namespace Ui {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

enum class TMsgDlgBtn : unsigned {
    mbYes = 0x001,
    mbNo = 0x002,
    mbOK = 0x004,
    mbCancel = 0x008,
    mbAbort = 0x010,
    mbRetry = 0x020,
    mbIgnore = 0x040,
    mbAll = 0x080,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
    mbClose = 0x400,
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

inline constexpr TMsgDlgButtons mbYesNo{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbIgnore};

// What a dialog returns: the button chosen.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
    mrClose = 11,
};

// The result a button gives.
int ModalResultOf(TMsgDlgBtn button);

// Shows (or answers) a modal message dialog and returns the chosen button's TModalResult.
// Afterwards `focusAfter`, when given and able to take the focus (visible, enabled, focusable), gets it.
// May be called from any thread; a real dialog is always shown on the GUI thread.
int MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton,
               QWidget *focusAfter = nullptr);

// One dialog as the answerer sees it; Reply is filled in the record TScriptedAnswerer keeps.
struct TDialog {
    TMsgDlgType Type = TMsgDlgType::mtInformation;
    QString Text;
    TMsgDlgButtons Buttons;
    TMsgDlgBtn DefaultButton = TMsgDlgBtn::mbOK;
    int Reply = mrNone;
};

// Replies in place of the user. Called on the thread that asked; must be thread-safe if several do.
using TAnswerer = std::function<int(const TDialog &)>;

// Installs an answerer process-wide (an empty one removes it) and returns the one it replaces.
TAnswerer SetAnswerer(TAnswerer answerer);

// Installs itself for its lifetime (restoring the previous answerer afterwards), records every dialog and
// replies with the queued answers in order, then with the default reply. The default reply mrNone (the
// initial one) means "press the dialog's default button".
class TScriptedAnswerer {
public:
    explicit TScriptedAnswerer(std::initializer_list<int> replies = {});
    ~TScriptedAnswerer();
    TScriptedAnswerer(const TScriptedAnswerer &) = delete;
    TScriptedAnswerer &operator=(const TScriptedAnswerer &) = delete;

    void Push(int reply);
    void setDefaultReply(int reply);

    std::vector<TDialog> Dialogs() const; // every dialog so far, with the reply given
    int Count() const;
    QString LastText() const; // empty when none was asked
    void Clear();             // forgets the recorded dialogs

private:
    struct TState;
    std::shared_ptr<TState> FState;
    TAnswerer FPrevious;
};

} // namespace Ui
