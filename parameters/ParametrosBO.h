#pragma once
// The parameter facade: the one way modules read the parameter tables. It reads each table through
// its data-access object on the facade's connection and keeps the record: one-row tables once per
// process, per-company tables while the same company is asked for, key/value parameters on every call.
//
//   if (TParametrosBO::getInstancia().RetornaParaCadOuPadrao()->Usarlog() == "S") ...
//
// Records come back shared: the facade keeps its reference until it replaces or drops the record, and
// a caller that holds one keeps it alive. Nothing here locks: use it from one thread.
#include <QString>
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
namespace UParamdav {
class TParamdav;
}

namespace ParametrosBO {

class TParametrosBO {
public:
    // The shared facade, made on first use. Every call sets its connection: pConexao, or the shared
    // connection of TConexao when null.
    static TParametrosBO &getInstancia(Db::TConnection *pConexao = nullptr);
    static TParametrosBO &get(Db::TConnection *pConexao = nullptr) { return getInstancia(pConexao); }
    // A separate facade with caches of its own, on pConexao or the shared connection.
    static std::unique_ptr<TParametrosBO> NovaInstancia(Db::TConnection *pConexao = nullptr);
    // Drops the shared facade and everything it keeps; the next getInstancia starts empty.
    static void DestroyInstancia();

    ~TParametrosBO();
    TParametrosBO(const TParametrosBO &) = delete;
    TParametrosBO &operator=(const TParametrosBO &) = delete;

    Db::TConnection *Conexao() const { return vConexao; }

    // PARACAD, read on first use and kept; null while the table has no row (read again next time).
    // A failed read raises "Falha ao buscar paracad.", CR and the reason.
    std::shared_ptr<UParacad::TParacad> RetornaParaCad();
    std::shared_ptr<UParacad::TParacad> ParaCad() { return RetornaParaCad(); }
    // For readers of the settings (the audit-trail switch USARLOG among them): the same record, or, while
    // PARACAD has no row, one with the constructor defaults (USARLOG empty: no audit trail). That
    // stand-in is not kept: the next call reads the table again. Never null.
    std::shared_ptr<const UParacad::TParacad> RetornaParaCadOuPadrao();

    // The company's DAV parameters: the kept record while its company code equals pCodempresa exactly,
    // otherwise that company's row read anew (null when it has none). A failed read raises
    // "Falha ao buscar paramdav.", CR and the reason, and keeps the previous record.
    std::shared_ptr<UParamdav::TParamdav> getParamdav(const QString &pCodempresa);

    // The key/value parameter of that name (as passed), read anew on every call after dropping the one
    // given before; an empty record for a missing name. A failed read raises "Falha ao buscar ParaDiv.",
    // CR and the reason.
    std::shared_ptr<UParaDiv::TParaDiv> getParaDiv(const QString &pParametro);

private:
    explicit TParametrosBO(Db::TConnection *pConexao);
    static Db::TConnection *ConexaoOuPadrao(Db::TConnection *pConexao);

    // Runs a read, turning its failure into pPrefixo, CR and the reason.
    template <typename F> static auto Le(const char *pPrefixo, F &&pLeitura) -> decltype(pLeitura());

    Db::TConnection *vConexao;
    std::shared_ptr<UParaDiv::TParaDiv> vParaDiv;
    std::shared_ptr<UParacad::TParacad> vParaCad;
    std::shared_ptr<UParamdav::TParamdav> vParamDav;
};

} // namespace ParametrosBO
