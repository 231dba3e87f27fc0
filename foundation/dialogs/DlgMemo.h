#pragma once
// The text entry and viewing dialog: edits a text list or a string (optionally re-wrapped at a column
// limit and held to a line limit) or shows a text read-only, with an optional second read-only text.
//
//   DlgMemo::TFDlgMemo d;
//   QString obs = cliente.Obs;
//   if (d.FEditaString(QStringLiteral("Observação"), obs, 60, 5)) ...   // obs: lines joined with CR LF
#include <QDialog>
#include <QStringList>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace DlgMemo {

class TFDlgMemo : public QDialog {
    Q_OBJECT
public:
    explicit TFDlgMemo(QWidget *parent = nullptr);
    ~TFDlgMemo() override;

    int MKey = 0;
    int MQuantColunas = 0; // columns per line, 0 = no limit
    int MQuantLinhas = 0;  // maximum lines, 0 = no limit

    // ---- controls
    QPlainTextEdit *Memo1 = nullptr;
    QPlainTextEdit *MemoPedido = nullptr;
    QLabel *lbLinhas = nullptr;
    QPushButton *btOk = nullptr;
    QPushButton *btCancela = nullptr;

    // ---- operations
    // True when confirmed; pTexto then holds the edited lines.
    bool FEditaMemo(QStringList &pTexto);
    // True when confirmed; pTexto then holds the edited text (lines joined with CR LF).
    bool FEditaString(const QString &pCaption, QString &pTexto, int VFColunas, int VfLinhas);
    // Shows the text read-only with a single OK button.
    void PExibeTexto(const QString &pCaption, const QString &pTexto);
    // A second read-only text, shown above the first; call before showing.
    void PExibeTexto2(const QString &pTexto2);

    // The lines of Memo1 as its box shows them, wrapped at its width.
    QStringList LinhasExibidas() const;
    // Memo1's lines.
    QStringList Linhas() const;

    // ---- handlers
    void FormActivate();
    bool FormKeyDown(QKeyEvent *Key);
    void btOkClick();
    void btCancelaClick();
    void Memo1Exit();
    void Memo1Change();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Reformata();
};

} // namespace DlgMemo
