#pragma once
// The supervisor approval dialog: an authorised user approves, with login and password or a finger on the
// reader, an operation the operator may not do alone (discounts above the limit, exchanges, longer average
// terms, return invoices with a different financial value, price changes, parameter rights such as a late
// cancellation). The caller sets the inputs, shows the dialog modally (exec, or AbrirComParametro) and
// reads MLiberado, MUsuLibera and MDescPercMax.
//
// Guards of our own: an inactive user never approves (parameter mode included); after three wrong
// passwords in a row the dialog refuses typed tries for a while (setting SenhaAlcadaEsperaSegundos,
// environment PLOVANT_SENHAALCADAESPERASEGUNDOS, default 30; process-wide, so reopening does not help);
// a recognised finger approves without its stored password ever being decoded into the password box.
#include "foundation/approval/AprovacaoBase.h"

class QFrame;

namespace SenhaAlcada {

class TFSenhaAlcada : public AprovacaoBase::TAprovacaoBase {
    Q_OBJECT
public:
    explicit TFSenhaAlcada(QWidget *parent = nullptr);
    ~TFSenhaAlcada() override;

    // ---- inputs (zero, empty or false when created)
    double MTotalOrc = 0;
    double MDescPerc = 0;
    double MDescValor = 0;
    QString MPrazo;
    double MPrazoMedio = 0;
    QString MRegraAlternativa;
    QString MVendaTroca;
    bool MLiberaTroca = false;
    bool vLiberaDevNF = false;
    bool vLibDescPorItemPV = false;
    bool ValidacaoPreco() const { return FValidacaoPreco; }
    void setValidacaoPreco(bool Value) { FValidacaoPreco = Value; }

    // ---- results
    bool MLiberado = false;
    QString MUsuLibera;
    double MDescPercMax = 0;

    // ---- controls of this dialog
    QLabel *LbUsuario = nullptr;
    QLabel *LbSenha = nullptr;
    QFrame *Bevel = nullptr;
    QWidget *PanelSomenteBiometria = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *ImgBiometria = nullptr;

    // ---- handlers and operations
    void FormCreate();
    void FormShow();
    void FormClose();
    void BtOkClick();
    void BtCancelarClick();
    void PLibera();
    // Parameter mode: `pParametro` names the CADUSUA right checked; shows the dialog modally.
    int AbrirComParametro(const QString &pParametro);
    void PHabilitaDigitacaoBiometria(bool VpHabilita, bool VpVerificaParametro);
    void PIniciaLeitor() override;
    bool FValidaUsuario();
    bool FValidaUsuarioParametro();

    // The dialog's height without the reader's panel.
    static constexpr int kAltura = 170;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;
    bool AprovaDigital(const QString &pUsuario, const QString &AMensagem) override;
    void AvisoReativacao(const QString &pTexto) override;
    bool OcultaMensagemAoReativar() const override { return true; }

private:
    bool Valida(bool pDigital);
    bool ValidaParametro(bool pDigital);
    // The password check of the typed path, counting wrong ones; false when refused (message shown).
    bool ConfereSenhaDigitada(const QString &pSenhaGravada);
    void RecusaInformando(const QString &pTexto);

    QString vParametro;
    bool FValidacaoPreco = false;
};

} // namespace SenhaAlcada
