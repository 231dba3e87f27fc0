#pragma once
// Data access of the users (CADUSUA) and of their access level per menu option (ACESSOS).
#include "foundation/registers/UCadusua.h"
#include "platform/rtl/Classes.h"
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}

namespace UCadusuaDao {

using UCadusua::PCadusua;
using UCadusua::TColCadusua;

class TCadusuaDao {
public:
    // Keeps the connection without owning it; every operation runs on a query of its own.
    explicit TCadusuaDao(Db::TConnection *pConexao);

    // Every user (only the active ones with pAtivos), ordered by the named column (USUARIO when empty);
    // "ADMIN" only with pAdmin. Null when the table gives no row.
    std::shared_ptr<TColCadusua> FRetornaColecao(const QString &pCampoOrdernacao = QString(), bool pAdmin = false,
                                                 bool pAtivos = false);
    // The user of that login; null when there is none.
    PCadusua FRetorna(const QString &pUsuario);

    bool FInsere(const UCadusua::TCadusua &pCadusua);
    bool FInsereColecao(const TColCadusua &pCadusua);
    // Updates the row of the record's login (the login itself is not changed).
    bool FUpdate(const UCadusua::TCadusua &pCadusua);
    bool FUpdateColecao(const TColCadusua &pCadusua);
    bool FDeleta(const QString &pUsuario);

    bool concedePermissaoListaClientes(const QString &pUsuario);
    bool retiraPermissaoListaClientes(const QString &pUsuario);
    // True for everybody while nobody holds the customer-list permission.
    bool retornaPermissaoListaCliente(const QString &pUsuario);

    // Login and the named column of every active user, ordered by login; always a list.
    std::shared_ptr<TColCadusua> RetornaUsuariosPermissao(const QString &pCampo);
    // The named column of the user converted to a Boolean; false when the login has no row.
    bool VerificaPermissao(const QString &pUsuario, const QString &pCampo);
    // Writes the named column of each listed user from the record's property of the same name.
    bool GravaPermissaoUsuarios(const QString &pCampo, const TColCadusua &pColUsuario);

    // Logins of the active users of that company or of no company; always a list.
    Rtl::TStringList retornaColecaoNomes(const QString &pCodEmpresa);

    // Access level 0 to 3 (as stored) of the user for a menu option.
    int RetornaNivelAcesso(const QString &pUsuario, const QString &pOpcaoMenu);
    // The user's bank-posting kind; empty for a blank or unknown login.
    QString RetornaCodTipoLan(const QString &pUsuario);

    // The full-access code of the ALFA column (setting CodigoAlfaAcessoTotal; empty, hence off, unless set).
    static QString CodigoAlfaAcessoTotal();
    // The ALFA value grants full access: the code is set and equal to it.
    static bool AlfaDaAcessoTotal(const QString &pAlfa);

private:
    // The table's own spelling of a column named by the caller; raises for any other text.
    QString ColunaVerificada(const QString &pCampo);

    Db::TConnection *FConexao;
};

} // namespace UCadusuaDao
