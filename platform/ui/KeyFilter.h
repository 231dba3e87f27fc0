#pragma once
// What every form does with its keys and its event handlers.
//
// TKeyFilter gives a form the keys first: installed on the application for its lifetime, it hands every key
// pressed in the form (or in one of its controls) while the form is visible to the form's handler, before the
// control sees it; the handler answers true to consume the key.
//
// ExecutaAcao runs an event handler so that no error escapes into the event loop: the user sees the error's
// message in an error box instead. The key handler runs through it too.
#include <QObject>
#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;

namespace Ui {

// Runs `acao`; an exception it raises is shown in an error box with an OK button, then `form` (when it can)
// takes the focus.
void ExecutaAcao(QWidget *form, const std::function<void()> &acao);

class TKeyFilter : public QObject {
public:
    using THandler = std::function<bool(QKeyEvent *)>;

    // Installs itself on the running application; the form must outlive the filter.
    TKeyFilter(QWidget *form, THandler handler);
    ~TKeyFilter() override;
    TKeyFilter(const TKeyFilter &) = delete;
    TKeyFilter &operator=(const TKeyFilter &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FForm;
    THandler FHandler;
};

} // namespace Ui
