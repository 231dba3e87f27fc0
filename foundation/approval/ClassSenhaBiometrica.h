#pragma once
// What the approval dialogs need of a fingerprint reader: the abstract reader, a person's stored fingerprints
// and the list of candidates a captured finger is identified among. The concrete readers (one per reader SDK)
// live in the fingerprint module; without one, objSenhaBiometrica() is null and every fingerprint path is inert.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ClassSenhaBiometrica {

// The three stored templates of a person (CADUSUA.DIGITAL1..3), in the reader SDK's text form.
struct TDigitais {
    QString Digital1;
    QString Digital2;
    QString Digital3;
};

// What the reader does with the next capture.
enum TStatusLeitor { sNone, sCadastrando, sComparando, sVerificando };
// Outcome of the last capture.
enum TResultadoLeitor { rNone, rAceito, rRejeitado, rErro };

class TSenhaBiometrica;
using TAfterCapture = std::function<void(TSenhaBiometrica *ASender, const QString &AMensagem)>;
using TBeforeCapture = std::function<void(TSenhaBiometrica *ASender)>;

// A candidate: login, stored password (exactly as CADUSUA.SENHA) and fingerprints.
class TUsuarioBiometrico {
public:
    virtual ~TUsuarioBiometrico() = default;
    QString Usuario() const { return FUsuario; }
    void setUsuario(const QString &Value) { FUsuario = Value; }
    QString Senha() const { return FSenha; }
    void setSenha(const QString &Value) { FSenha = Value; }
    const TDigitais &Digitais() const { return FDigitais; }
    void setDigitais(const TDigitais &Value) { FDigitais = Value; }

private:
    QString FUsuario;
    QString FSenha;
    TDigitais FDigitais;
};

// The candidates, owned by the list.
class TColecaoUsuarioBiometrico {
public:
    // Takes the entry and returns its index.
    int AdicionaUsuario(std::unique_ptr<TUsuarioBiometrico> Usuario);
    // Raises when `Indice` is out of range.
    TUsuarioBiometrico *getUsuario(int Indice) const;
    int Count() const { return static_cast<int>(FItens.size()); }

private:
    std::vector<std::unique_ptr<TUsuarioBiometrico>> FItens;
};

class TSenhaBiometrica {
public:
    TSenhaBiometrica();
    virtual ~TSenhaBiometrica() = default;
    TSenhaBiometrica(const TSenhaBiometrica &) = delete;
    TSenhaBiometrica &operator=(const TSenhaBiometrica &) = delete;

    // ---- properties
    bool Ativo() const { return GetAtivo(); }
    const TDigitais &Digitais() const { return FDigitais; }
    void setDigitais(const TDigitais &Value) { FDigitais = Value; }
    int LeitorAtual() const { return GetLeitorAtual(); }
    int NumLeitores() const { return GetNumLeitores(); }
    QString NumSerie() const { return GetNumSerie(); }
    TStatusLeitor Status() const { return FStatus; }
    TResultadoLeitor Resultado() const { return FResultado; }
    const TAfterCapture &OnAfterCapture() const { return FAfterCapture; }
    void setOnAfterCapture(TAfterCapture Value) { FAfterCapture = std::move(Value); }
    const TBeforeCapture &OnBeforeCapture() const { return FBeforeCapture; }
    void setOnBeforeCapture(TBeforeCapture Value) { FBeforeCapture = std::move(Value); }

    // ---- what a concrete reader overrides
    virtual void IniciaCaptura(TStatusLeitor vfStatus);
    // The candidate whose fingerprints match the finger just captured, as a new entry the caller owns (never
    // one of the list's); null when none matches.
    virtual std::unique_ptr<TUsuarioBiometrico> FVerificaUsuario(const TColecaoUsuarioBiometrico &ColecaoUsuario);
    // The template of the finger just captured.
    virtual QString FGetDigital();

    // ---- switching; errors of the reader come back in the system's words
    void ClearDigitais();
    void FinalizaCaptura();
    bool AtivarLeitor();
    bool DesativarLeitor();
    bool ReAtivarLeitor();

protected:
    virtual int GetLeitorAtual() const;
    virtual int GetNumLeitores() const;
    virtual QString GetNumSerie() const;
    virtual bool GetAtivo() const;
    virtual bool FAtivar();
    virtual bool FDesativar();

    TStatusLeitor FStatus = sNone;
    TResultadoLeitor FResultado = rNone;
    TDigitais FDigitais;
    TAfterCapture FAfterCapture;
    TBeforeCapture FBeforeCapture;

private:
    bool Desativa();
};

// The process-wide reader: null until the fingerprint module installs one; it then lives to the end of the
// process (installing another replaces it).
TSenhaBiometrica *objSenhaBiometrica();
void setObjSenhaBiometrica(std::unique_ptr<TSenhaBiometrica> leitor);

} // namespace ClassSenhaBiometrica
