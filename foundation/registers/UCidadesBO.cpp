#include "foundation/registers/UCidadesBO.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/registers/UCidades.h"
#include "foundation/registers/UCidadesDao.h"
#include "platform/db/Db.h"

using UCidades::TCidades;
using UCidades::TColCidades;
using UCidadesDao::TCidadesDao;

namespace UCidadesBO {

namespace {
TCidadesDao Dao()
{
    return TCidadesDao(Util::Conexao::TConexao::getInstance().getConn());
}
} // namespace

TCidadesBO &TCidadesBO::getInstancia()
{
    static TCidadesBO instancia;
    return instancia;
}

std::unique_ptr<TColCidades> TCidadesBO::RetornaColCidades(const QString &pEstado)
{
    return Dao().RetornaColecao(pEstado, false);
}

std::unique_ptr<TColCidades> TCidadesBO::RetornaTodasCidades()
{
    return Dao().RetornaTodasCidades();
}

std::unique_ptr<TCidades> TCidadesBO::RetornaCidade(const QString &pCodcidade)
{
    return Dao().FRetorna(pCodcidade);
}

QString TCidadesBO::RetornaCidadeEstado(const QString &pCodcidade, const QString &pSeparador)
{
    const auto cidade = Dao().FRetorna(pCodcidade);
    return cidade ? cidade->Cidade() + pSeparador + cidade->Estado() : QString();
}

QString TCidadesBO::RetornaCodMunicipio(const QString &pCodcidade)
{
    const auto cidade = Dao().FRetorna(pCodcidade);
    return cidade ? cidade->Codmunicipio() : QString();
}

std::unique_ptr<TCidades> TCidadesBO::RetornaCidadePorDescricao(const QString &pDescricaoCidade, const QString &pUF)
{
    // The condition carries its own WHERE so that a name containing that word is not taken for a clause.
    const auto cidades = Dao().FRetornaColecao(
        QStringLiteral("WHERE CIDADES.CIDADE = UPPER(%1)").arg(Db::QuoteLiteral(pDescricaoCidade)));
    if (!cidades)
        return nullptr;
    std::shared_ptr<TCidades> achada;
    if (!pUF.isEmpty()) {
        for (const auto &c : *cidades)
            if (c->Estado() == pUF) {
                achada = c;
                break;
            }
    } else {
        achada = cidades->FRetorna(cidades->Count() - 1);
    }
    return achada ? std::make_unique<TCidades>(*achada) : nullptr;
}

} // namespace UCidadesBO
