#include "parameters/UCamposhabilitadosusuarioDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UCamposhabilitadosusuario.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UCamposhabilitadosusuario::TCamposhabilitadosusuario;
using UCamposhabilitadosusuario::TColCamposhabilitadosusuario;
using UPadraoParametros::TMapaColunas;
namespace Acesso = UAcessoParametros;

namespace UCamposhabilitadosusuarioDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa(TCamposhabilitadosusuario::StaticClass());
    return mapa;
}

const QString kClasse = QStringLiteral("TCamposhabilitadosusuarioDao");
const QString kChave =
    QStringLiteral("\nWhere Id_CadastroCamposRotina = :Id_CadastroCamposRotina And USUARIO = :USUARIO");

Acesso::TVinculo Chave(int pId, const QString &pUsuario)
{
    return [pId, pUsuario](Db::TQuery &q) {
        q.ParamByName("Id_CadastroCamposRotina").setAsInteger(pId);
        q.ParamByName("USUARIO").setAsString(pUsuario);
    };
}

} // namespace

std::unique_ptr<TColCamposhabilitadosusuario> TCamposhabilitadosusuarioDao::RetornaColecao(const QString &pCondicao)
{
    QString sql = QStringLiteral("Select * From Camposhabilitadosusuario");
    if (!pCondicao.trimmed().isEmpty())
        sql += QLatin1Char('\n') + pCondicao;
    return Acesso::LeColecao<TColCamposhabilitadosusuario>(vConexao, sql, Mapa());
}

std::unique_ptr<TCamposhabilitadosusuario> TCamposhabilitadosusuarioDao::Retorna(int pId_CadastroCamposRotina,
                                                                                 const QString &pUsuario)
{
    return Acesso::LeRegistro<TCamposhabilitadosusuario>(
        vConexao, QStringLiteral("Select * From Camposhabilitadosusuario") + kChave, Mapa(),
        Chave(pId_CadastroCamposRotina, pUsuario));
}

bool TCamposhabilitadosusuarioDao::Insere(const TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario)
{
    static const QString sql = QStringLiteral("Insert Into Camposhabilitadosusuario (") + Mapa().ListaCampos() +
        QStringLiteral(")\nValues (") + Mapa().ListaParametros() + QLatin1Char(')');
    return Acesso::Grava(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &vpObjCamposhabilitadosusuario);
}

bool TCamposhabilitadosusuarioDao::Update(const TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario)
{
    const QString sql = QStringLiteral("Update Camposhabilitadosusuario Set PERMITIDO = :PERMITIDO") + kChave;
    return Acesso::Grava(vConexao, sql, QStringLiteral("atualizar"), kClasse, &Mapa(), &vpObjCamposhabilitadosusuario);
}

bool TCamposhabilitadosusuarioDao::AlteraOuInsere(const TCamposhabilitadosusuario &vpObjCamposhabilitadosusuario)
{
    static const QString sql = QStringLiteral("Update Or Insert Into Camposhabilitadosusuario (") +
        Mapa().ListaCampos() + QStringLiteral(")\nValues (") + Mapa().ListaParametros() +
        QStringLiteral(")\nMatching (ID_CADASTROCAMPOSROTINA, USUARIO)");
    return Acesso::Grava(vConexao, sql, QStringLiteral("atualizar/inserir"), kClasse, &Mapa(),
                         &vpObjCamposhabilitadosusuario);
}

bool TCamposhabilitadosusuarioDao::InsereColecao(const TColCamposhabilitadosusuario &vpColeCamposhabilitadosusuario)
{
    return Acesso::GravaColecao(vConexao, vpColeCamposhabilitadosusuario,
                                [this](const TCamposhabilitadosusuario &r) { return Insere(r); });
}

bool TCamposhabilitadosusuarioDao::UpdateColecao(const TColCamposhabilitadosusuario &vpColeCamposhabilitadosusuario)
{
    return Acesso::GravaColecao(vConexao, vpColeCamposhabilitadosusuario,
                                [this](const TCamposhabilitadosusuario &r) { return Update(r); });
}

bool TCamposhabilitadosusuarioDao::Deleta(int pId_CadastroCamposRotina, const QString &pUsuario)
{
    return Acesso::Grava(vConexao, QStringLiteral("Delete From Camposhabilitadosusuario") + kChave,
                         QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                         Chave(pId_CadastroCamposRotina, pUsuario));
}

bool TCamposhabilitadosusuarioDao::UsuarioTemPermissaoNoCampo(int pId, const QString &pUsuario)
{
    try {
        TQueryBdeDbExpress q(vConexao);
        // A login longer than the column has no row: an answer, not a truncation error.
        q.SQL().setText(QStringLiteral("Select Coalesce(PERMITIDO, 0) As PERMITIDO From Camposhabilitadosusuario\n"
                                       "Where Id_CadastroCamposRotina = :Id_CadastroCamposRotina\n"
                                       "  And USUARIO = Cast(:USUARIO As VarChar(200))"));
        Chave(pId, pUsuario.toUpper())(q.DataSet());
        q.Open();
        return !q.IsEmpty() && q.FieldByName("PERMITIDO").AsInteger() == 1;
    } catch (const std::exception &e) {
        throw Rtl::Exception(Rtl::ExceptionMessage(e) + QLatin1Char('\r') + Rtl::ExceptionClassName(e));
    }
}

bool TCamposhabilitadosusuarioDao::UsuarioPodeEditarCampo(int pId, const QString &pUsuario)
{
    if (pId < 1 || pUsuario.trimmed().isEmpty())
        return false;
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("Select First 1 1 From Camposhabilitadosusuario\n"
                                   "Where Id_CadastroCamposRotina = :ID And PERMITIDO = 1"));
    q.ParamByName("ID").setAsInteger(pId);
    q.Open();
    if (!q.IsEmpty())
        return UsuarioTemPermissaoNoCampo(pId, pUsuario);

    // Nobody enabled yet: only the installation's own administrators, as existing and active users.
    if (pUsuario != QLatin1String("ADMIN") && pUsuario != QLatin1String("MESTRE"))
        return false;
    TQueryBdeDbExpress u(vConexao);
    u.SQL().setText(QStringLiteral("Select First 1 1 From CADUSUA Where USUARIO = :USUARIO And ATIVO = 'S'"));
    u.ParamByName("USUARIO").setAsString(pUsuario);
    u.Open();
    return !u.IsEmpty();
}

} // namespace UCamposhabilitadosusuarioDao
