#pragma once
// What the two supervisor approval dialogs (SenhaAlcada, SenhaLiberacao) share: the login and password
// boxes, the stored-password check, the registration parameters they read, the keys, and the fingerprint
// reader (started on show, candidates loaded from CADUSUA, reactivated with F2). Each dialog lays out its
// own controls and decides what approves.
//
// The reader's capture handler holds only a guarded pointer to the dialog: a reader that keeps it after
// the dialog is gone calls nothing.
#include "foundation/approval/ClassSenhaBiometrica.h"
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QKeyEvent;

namespace Db {
class TConnection;
class TQuery;
} // namespace Db

namespace AprovacaoBase {

// The stored CADUSUA.SENHA (its first 24 digits: eight characters in decimal codes) against a typed
// password, both trimmed, case-sensitive. Rtl::EConvertError when the stored value cannot be decoded.
bool SenhaConfere(const QString &pSenhaGravada, const QString &pSenhaDigitada);

class TAprovacaoBase : public QDialog {
    Q_OBJECT
public:
    ~TAprovacaoBase() override;

    // ---- fields
    bool MGerente = false; // only a manager may approve; also restricts the fingerprint candidates
    int MKey = 0;          // the key held down

    // ---- controls shared by both dialogs
    QLineEdit *EdUsuario = nullptr;
    QLineEdit *EdSenha = nullptr;
    QPushButton *BtOk = nullptr;
    QPushButton *BtCancelar = nullptr;
    QWidget *PanelBiometria = nullptr;
    QLabel *lbMensagemSenhaBiometrica = nullptr;
    QLabel *LbAguardaLeitor = nullptr;
    QPushButton *BtReativarLeitor = nullptr;
    std::unique_ptr<Db::TQuery> CadUsua;
    std::unique_ptr<Db::TQuery> ParaCad; // every column of PARACAD, opened at creation

    // ---- handlers
    bool FormKeyDown(QKeyEvent *Key); // true when the key was handled
    void FormKeyUp(QKeyEvent *Key);
    void BtReativarLeitorClick();
    void PReativaLeitor();
    virtual void PIniciaLeitor() = 0;
    void PDigitalCapturada(ClassSenhaBiometrica::TSenhaBiometrica *ASender, const QString &AMensagem);

    // The candidates loaded for the reader; null until loaded.
    const ClassSenhaBiometrica::TColecaoUsuarioBiometrico *ColUsuarioBiometrico() const
    {
        return objColUsuarioBiometrico.get();
    }

protected:
    explicit TAprovacaoBase(QWidget *parent);

    // Binds the queries to the shared connection and opens ParaCad; warns when that fails.
    void AbreParametros();
    Db::TConnection *Conexao() const { return FConexao; }
    // PARACAD.MODELOLEITORDIGITAL trimmed; empty when it cannot be read.
    QString ModeloLeitor() const;
    // PARACAD.PRAZOMEDIOORC into pValor; false when the column is missing or holds no value.
    bool PrazoMedioParametro(double &pValor) const;

    // Steps common to both dialogs when the reader starts: switch it on, attach the capture handler
    // (and start identifying when `pIniciaCaptura`), load the candidates. False when it was not started.
    bool AtivaLeitor(bool pIniciaCaptura);
    void FCarregaUsuariosBiometricos();
    void LiberaUsuariosBiometricos() { objColUsuarioBiometrico.reset(); }

    // A recognised finger: the dialog validates the candidate's login without a typed password and
    // answers whether it approved (and closed).
    virtual bool AprovaDigital(const QString &pUsuario, const QString &AMensagem) = 0;
    // The messages of a reactivation: the full dialog shows its results as information, the short one
    // as warnings; the full dialog also hides the reader's message while it works.
    virtual void AvisoReativacao(const QString &pTexto) = 0;
    virtual bool OcultaMensagemAoReativar() const { return false; }

    // Runs a handler; an error reaches the user as the error box, never the event loop.
    void Executa(const std::function<void()> &acao);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Every child gets the dialog's key filter (the dialog sees keys before its controls do).
    void InstalaFiltroTeclas();

private:
    Db::TConnection *FConexao = nullptr;
    std::unique_ptr<ClassSenhaBiometrica::TColecaoUsuarioBiometrico> objColUsuarioBiometrico;
};

} // namespace AprovacaoBase
