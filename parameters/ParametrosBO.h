#pragma once
// The parameter facade: the one way modules read and save the parameter tables. It reads each table
// through its data-access object and keeps the record: one-row tables once per process, per-company
// tables once per company (each company has an entry of its own), key/value parameters, PARAMSPED
// and mandatory-field records on every call. Writers update or insert the row and refresh or drop what
// is kept.
//
//   if (TParametrosBO::getInstancia().RetornaParaCadOuPadrao()->Usarlog() == "S") ...
//
// Records come back shared: a caller that holds one keeps it alive after the facade replaced it.
// Safe to use from several threads: the kept records sit behind one lock, database reads run outside
// it, and a read that started before a write never overwrites what the write kept. Each thread passes
// its own connection (getInstancia(conexao)); a connection is never used by two threads at once here.
#include <QString>
#include <QVariant>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParacad {
class TParacad;
}
namespace UParaDiv {
class TParaDiv;
}
namespace UParaDivEmp {
class TParaDivEmp;
}
namespace UParamdav {
class TParamdav;
}
namespace UParafat {
class TParafat;
}
namespace UParanf {
class TParanf;
}
namespace UParacmp {
class TParacmp;
}
namespace UParapag {
class TParapag;
}
namespace UParatlm {
class TParatlm;
}
namespace UParapesq {
class TParapesq;
}
namespace UParanfse {
class TParanfse;
}
namespace UParamecf {
class TParamecf;
}
namespace UParacxa {
class TParacxa;
}
namespace UParaban {
class TParabanco;
}
namespace UParactb {
class TParactb;
}
namespace UParapdv {
class TParapdv;
}
namespace UPararec {
class TPararec;
}
namespace UParaint {
class TParaint;
}
namespace UParamentrega {
class TParamentrega;
}
namespace UParamtrocas {
class TParamtrocas;
}
namespace UPerfilimposto_config {
class TPerfilimposto_config;
}
namespace UParanfe {
class TParanfe;
}
namespace UParanfce {
class TParanfce;
}
namespace UParamfe {
class TParamfe;
}
namespace UParafatemp {
class TParafatemp;
}
namespace UParaecom {
class TParaecom;
}
namespace Model::ParamDavOrcamento {
class TParamDavOrcamento;
}
namespace UParaproducao {
class TParaproducao;
}
namespace UParamsped {
class TParamsped;
}
namespace UCamposobrigatorios {
class TCamposobrigatorios;
}
namespace UCamposhabilitadosusuario {
class TColCamposhabilitadosusuario;
}

namespace ParametrosBO {

class TParametrosBO {
public:
    // The shared facade, made on first use, on the default connection (TConexao's, asked on every
    // read). With pConexao, a view of the same kept records that reads and writes on pConexao; the
    // shared facade and every other caller keep their own connection.
    static TParametrosBO &getInstancia(Db::TConnection *pConexao = nullptr);
    static TParametrosBO &get(Db::TConnection *pConexao = nullptr) { return getInstancia(pConexao); }
    // A separate facade with kept records of its own, on pConexao or the current default connection.
    static std::unique_ptr<TParametrosBO> NovaInstancia(Db::TConnection *pConexao = nullptr);
    // Drops the shared facade, its views and everything they keep; the next getInstancia starts empty.
    // No other thread may be using the facade.
    static void DestroyInstancia();

    ~TParametrosBO();
    TParametrosBO(const TParametrosBO &) = delete;
    TParametrosBO &operator=(const TParametrosBO &) = delete;

    // The connection this facade reads and writes on.
    Db::TConnection *Conexao() const;

    // One-row tables, read on first use and kept; null while the table has no row (read again next
    // time). A failed read raises the table's "Falha ao buscar ..." text, CR and the reason, and keeps
    // nothing; ParamTrocas lets its data access's error through unchanged.
    std::shared_ptr<UParacad::TParacad> RetornaParaCad();
    std::shared_ptr<UParacad::TParacad> ParaCad() { return RetornaParaCad(); }
    std::shared_ptr<UParafat::TParafat> RetornaParaFat();
    std::shared_ptr<UParafat::TParafat> ParaFat() { return RetornaParaFat(); }
    std::shared_ptr<UParanf::TParanf> RetornaParaNF();
    std::shared_ptr<UParanf::TParanf> ParaNF() { return RetornaParaNF(); }
    std::shared_ptr<UParacmp::TParacmp> RetornaParaCmp();
    std::shared_ptr<UParacmp::TParacmp> ParaCmp() { return RetornaParaCmp(); }
    std::shared_ptr<UParapag::TParapag> RetornaParaPag();
    std::shared_ptr<UParapag::TParapag> ParaPag() { return RetornaParaPag(); }
    std::shared_ptr<UParatlm::TParatlm> RetornaParaTlm();
    std::shared_ptr<UParatlm::TParatlm> ParaTlm() { return RetornaParaTlm(); }
    std::shared_ptr<UParapesq::TParapesq> RetornaParaPesq();
    std::shared_ptr<UParapesq::TParapesq> ParaPesq() { return RetornaParaPesq(); }
    std::shared_ptr<UParacxa::TParacxa> RetornaParacxa();
    std::shared_ptr<UParacxa::TParacxa> Paracxa() { return RetornaParacxa(); }
    std::shared_ptr<UParaban::TParabanco> RetornaParaban();
    std::shared_ptr<UParaban::TParabanco> Paraban() { return RetornaParaban(); }
    std::shared_ptr<UParactb::TParactb> RetornaParaCtb();
    std::shared_ptr<UParactb::TParactb> ParaCtb() { return RetornaParaCtb(); }
    std::shared_ptr<UParapdv::TParapdv> RetornaParapdv();
    std::shared_ptr<UParapdv::TParapdv> Parapdv() { return RetornaParapdv(); }
    std::shared_ptr<UPararec::TPararec> RetornaPararec();
    std::shared_ptr<UPararec::TPararec> Pararec() { return RetornaPararec(); }
    std::shared_ptr<UParaint::TParaint> RetornaParaint();
    std::shared_ptr<UParaint::TParaint> Paraint() { return RetornaParaint(); }
    std::shared_ptr<UParamentrega::TParamentrega> RetornaParamEntrega();
    std::shared_ptr<UParamentrega::TParamentrega> ParamEntrega() { return RetornaParamEntrega(); }
    std::shared_ptr<UParamtrocas::TParamtrocas> RetornaParamTrocas();
    std::shared_ptr<UParamtrocas::TParamtrocas> ParamTrocas() { return RetornaParamTrocas(); }
    // Never null: while the table has no row, a record with every flag false (kept until a write).
    std::shared_ptr<UPerfilimposto_config::TPerfilimposto_config> RetornaConfigPerfilImposto();
    std::shared_ptr<UPerfilimposto_config::TPerfilimposto_config> ConfigPerfilImposto()
    {
        return RetornaConfigPerfilImposto();
    }
    // For readers of the settings (the audit-trail switch USARLOG among them): the same record, or, while
    // PARACAD has no row, one with the constructor defaults (USARLOG empty: no audit trail). That
    // stand-in is not kept: the next call reads the table again. Never null.
    std::shared_ptr<const UParacad::TParacad> RetornaParaCadOuPadrao();

    // The NFS-e and ECF parameters of the session's logged company, kept per company: a change of
    // company in the session reads that company's row. Null when it has none.
    std::shared_ptr<UParanfse::TParanfse> RetornaParaNfse();
    std::shared_ptr<UParanfse::TParanfse> ParaNfse() { return RetornaParaNfse(); }
    std::shared_ptr<UParamecf::TParamecf> RetornaParamEcf();
    std::shared_ptr<UParamecf::TParamecf> ParamEcf() { return RetornaParamEcf(); }

    // Per-company tables: the kept record of that company code (exact text), else its row read anew and
    // kept. A company without a row is asked again on every call. A failed read raises the table's
    // "Falha ao buscar ..." text, CR and the reason, and keeps what was kept.
    // Never null: an empty record when the company has no row.
    std::shared_ptr<UParanfe::TParanfe> getParanfe(const QString &pCodEmpresa);
    std::shared_ptr<UParafatemp::TParafatemp> getParaFatEmp(const QString &pCodempresa);
    std::shared_ptr<UParaecom::TParaecom> getParaecom(const QString &pCodEmpresa);
    std::shared_ptr<UParaproducao::TParaproducao> getParaProducao(const QString &pCodEmpresa);
    // Null when the company has no row.
    std::shared_ptr<UParanfce::TParanfce> getParaNfce(const QString &pCodEmpresa);
    std::shared_ptr<UParamdav::TParamdav> getParamdav(const QString &pCodempresa);
    std::shared_ptr<UParamfe::TParamfe> getParamfe(const QString &pCodempresa);
    std::shared_ptr<Model::ParamDavOrcamento::TParamDavOrcamento> getParamDavOrcamento(const QString &pCodEmpresa);

    // Read on every call, keys as passed. getParaDiv: an empty record for a missing name;
    // getParaDivEmp: null for a missing name; getParamsped: as its data access answers;
    // getCamposObrigatorios: an empty record (Id 0, Obrigatorio 0) for a pair never recorded.
    std::shared_ptr<UParaDiv::TParaDiv> getParaDiv(const QString &pParametro);
    std::shared_ptr<UParaDivEmp::TParaDivEmp> getParaDivEmp(const QString &pCodEmpresa, const QString &pParametro);
    std::shared_ptr<UParamsped::TParamsped> getParamsped(const QString &pCodempresa);
    std::shared_ptr<UCamposobrigatorios::TCamposobrigatorios> getCamposObrigatorios(const QString &pRotina,
                                                                                    const QString &pCampo);

    // Record writers: update the row when it exists, else insert it, then keep the row read again
    // (ParaProducao and ConfigPerfilImposto drop what was kept instead). Failures of the data access
    // pass through and keep nothing new.
    void AlteraOuInsereParacad(const UParacad::TParacad &pParacad);
    void AlteraOuInsereParafat(const UParafat::TParafat &pParafat);
    void AlteraOuInsereParatlm(const UParatlm::TParatlm &pParatlm);
    void AlteraOuInsereParaCxa(const UParacxa::TParacxa &pParaCxa);
    void AlteraOuInsereParaBan(const UParaban::TParabanco &pParaban);
    void AlteraOuInsereParaPDV(const UParapdv::TParapdv &pParaPdv);
    void AlteraOuInserePararec(const UPararec::TPararec &pPararec);
    void AlteraOuInsereParamdav(UParamdav::TParamdav &pParamdav);
    void AlteraOuInsereParafatEmp(const UParafatemp::TParafatemp &pParafatEmp);
    void AlteraOuInsereParamDavOrcamento(Model::ParamDavOrcamento::TParamDavOrcamento &pParamDavOrcamento);
    void AlteraOuInsereParaProducao(const UParaproducao::TParaproducao &pParaProducao);
    // Rewrites every row when the table has one.
    void AlteraOuInsereConfigPerfilImposto(UPerfilimposto_config::TPerfilimposto_config &pConfigPerfilImposto);
    // False for null; else the write's answer. An error is raised again as its message, CR and its
    // class name.
    bool AlteraOuInsereParaNfe(const UParanfe::TParanfe *pParaNfe);

    // Key/value writers: key, type letter and company code upper-cased; pConteudo converted by the type
    // letter (S and C upper-cased, D date and time / date only, F number with the regional decimal
    // separator, I integer, B text: upper-cased in PARADIV, in PARADIVEMP only when pUpperCase); another
    // letter writes no value. A text that does not convert raises before anything is written. On
    // pConexao, or the default connection when null.
    static void AlteraOuInsereParaDiv(const QString &pParametro, const QString &pTipo, const QVariant &pConteudo,
                                      Db::TConnection *pConexao = nullptr);
    static void AlteraOuInsereParaDivEmp(const QString &pCodEmpresa, const QString &pParametro, const QString &pTipo,
                                         const QVariant &pConteudo, const QString &pLegenda, int pUtilizaPainelRegras,
                                         Db::TConnection *pConexao = nullptr, bool pUpperCase = true);
    void AlteraOuInsereCamposObrigatorios(const QString &pRotina, const QString &pCampo, int pObrigatorio);
    // Every element in one transaction (all or none); false for a null or empty list. An error raises
    // "Houve um problema ao atualizar/inserir controle de acessos por usuários.", CR, the reason, CR and
    // its class name.
    bool AlteraOuInsereUsuariosComAcessosACamposDeTela(
        const UCamposhabilitadosusuario::TColCamposhabilitadosusuario *pColCamposHabilitados);
    // Whether the user may edit the protected screen field pId: false for an identifier below 1 or a
    // blank login; users enabled for the field only, and while nobody is, the existing active "ADMIN"
    // and "MESTRE" users only. An error is raised again as its message, CR and its class name.
    bool UsuarioTemPermissaoNoCampo(int pId, const QString &pUsuario);

private:
    struct TEstado;
    TParametrosBO(Db::TConnection *pConexao, std::shared_ptr<TEstado> pEstado);

    // Runs a read, turning its failure into pPrefixo, CR and the reason.
    template <typename F> static auto Le(const char *pPrefixo, F &&pLeitura) -> decltype(pLeitura());
    template <typename T, typename F>
    std::shared_ptr<T> Unico(std::shared_ptr<T> TEstado::*pSlot, const char *pPrefixo, F &&pLeitura);
    template <typename T, typename F, typename C>
    std::shared_ptr<T> PorEmpresa(QString pEmpresa, const char *pPrefixo, F &&pLeitura, C &&pCodigo);
    template <typename T> void Guarda(std::shared_ptr<T> TEstado::*pSlot, std::shared_ptr<T> pRegistro);
    template <typename T> void GuardaDaEmpresa(const QString &pEmpresa, std::shared_ptr<T> pRegistro);

    Db::TConnection *vConexao; // null: the default connection, asked on every use
    std::shared_ptr<TEstado> vEstado;
};

} // namespace ParametrosBO
