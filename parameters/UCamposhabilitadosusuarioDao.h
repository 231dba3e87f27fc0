#pragma once
// Data access of CAMPOSHABILITADOSUSUARIO, the users allowed to edit a protected field of a routine,
// and the decision whether a user may edit such a field.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UCamposhabilitadosusuario {
class TCamposhabilitadosusuario;
class TColCamposhabilitadosusuario;
} // namespace UCamposhabilitadosusuario

namespace UCamposhabilitadosusuarioDao {

class TCamposhabilitadosusuarioDao {
public:
    // The connection is used, never owned.
    explicit TCamposhabilitadosusuarioDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Every row, then pCondicao as a line of its own when it is not blank (the caller's whole clause,
    // WHERE included; the caller's SQL, never user input); null when none.
    std::unique_ptr<UCamposhabilitadosusuario::TColCamposhabilitadosusuario>
    RetornaColecao(const QString &pCondicao = QString());
    // The row of that field and user (user compared as given); null when none.
    std::unique_ptr<UCamposhabilitadosusuario::TCamposhabilitadosusuario> Retorna(int pId_CadastroCamposRotina,
                                                                                  const QString &pUsuario);

    // Each true when a row was written (Update: the row of the record's field and user, Permitido only);
    // failures raise "Ocorreu um erro ao tentar ... os dados da TCamposhabilitadosusuarioDao." with the reason.
    bool Insere(const UCamposhabilitadosusuario::TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario);
    bool Update(const UCamposhabilitadosusuario::TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario);
    // Matched on field and user.
    bool AlteraOuInsere(const UCamposhabilitadosusuario::TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario);
    // One transaction; false, with nothing kept, at the first record that writes nothing.
    bool InsereColecao(const UCamposhabilitadosusuario::TColCamposhabilitadosusuario &vpColeCamposhabilitadosusuario);
    bool UpdateColecao(const UCamposhabilitadosusuario::TColCamposhabilitadosusuario &vpColeCamposhabilitadosusuario);
    bool Deleta(int pId_CadastroCamposRotina, const QString &pUsuario);

    // Whether the row of this field and of the user's login in upper case has Permitido 1 (NULL is 0).
    // An error is raised again with its message, a carriage return and its class name.
    bool UsuarioTemPermissaoNoCampo(int pId, const QString &pUsuario);

    // The whole rule for a protected field: false for an identifier below 1 or a blank login; once any
    // user is enabled for the field, only users enabled themselves; while nobody is, the field stays
    // closed to all but the existing, active "ADMIN" and "MESTRE" users.
    bool UsuarioPodeEditarCampo(int pId, const QString &pUsuario);

private:
    Db::TConnection *vConexao;
};

} // namespace UCamposhabilitadosusuarioDao
