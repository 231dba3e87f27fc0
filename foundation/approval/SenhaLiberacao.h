#pragma once
// The short supervisor approval: the login and password of an active user (or a finger on the reader),
// and, when MGerente, a manager. No limits are checked, and the first refusal closes the dialog: every
// showing is one attempt. Callers set MGerente, show it modally and read MLiberado and vUsuarioLib.
// A recognised finger approves without its stored password ever being decoded into the password box.
#include "foundation/approval/AprovacaoBase.h"

class QGroupBox;

namespace SenhaLiberacao {

class TFSenhaLiberacao : public AprovacaoBase::TAprovacaoBase {
    Q_OBJECT
public:
    explicit TFSenhaLiberacao(QWidget *parent = nullptr);
    ~TFSenhaLiberacao() override;

    // ---- results
    bool MLiberado = false;
    QString vUsuarioLib; // the approving login, trimmed

    // ---- controls of this dialog
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;

    // ---- handlers and operations
    void FormCreate();
    void FormShow();
    void BtOkClick();
    void BtCancelarClick();
    void PLibera();
    void PIniciaLeitor() override;
    bool FValidaUsuario();

    static constexpr int kAltura = 190; // with the reader's panel

protected:
    void showEvent(QShowEvent *event) override;
    bool AprovaDigital(const QString &pUsuario, const QString &AMensagem) override;
    void AvisoReativacao(const QString &pTexto) override;

private:
    bool Valida(bool pDigital);
};

} // namespace SenhaLiberacao
