#include "parameters/UTipodoctocontasreceberdavDao.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UTipodoctocontasreceberdav.h"

using TLista = UTipodoctocontasreceberdav::TColTipodoctocontasreceberdav;
using TRegistro = UTipodoctocontasreceberdav::TTipodoctocontasreceberdav;

namespace UTipodoctocontasreceberdavDao {

namespace {

const UAcessoParametros::TTabelaPorEmpresa &Tabela()
{
    static const UPadraoParametros::TMapaColunas mapa{TRegistro::StaticClass()};
    static const UAcessoParametros::TTabelaPorEmpresa tabela(QStringLiteral("Tipodoctocontasreceberdav"),
                                                             QStringLiteral("TTipodoctocontasreceberdavDao"), mapa);
    return tabela;
}

} // namespace

std::unique_ptr<TLista> TTipodoctocontasreceberdavDao::FRetornaColecao()
{
    return Tabela().LeTodas<TLista, TRegistro>(vConexao);
}

std::unique_ptr<TRegistro> TTipodoctocontasreceberdavDao::FRetorna(const QString &pCodempresa)
{
    return Tabela().LeDaEmpresa<TRegistro>(vConexao, pCodempresa);
}

bool TTipodoctocontasreceberdavDao::FInsere(const TRegistro &pObj)
{
    return Tabela().Insere(vConexao, pObj);
}

bool TTipodoctocontasreceberdavDao::FUpdate(const TRegistro &pObj)
{
    return Tabela().Atualiza(vConexao, pObj);
}

bool TTipodoctocontasreceberdavDao::FInsereColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FInsere(r); });
}

bool TTipodoctocontasreceberdavDao::FUpdateColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FUpdate(r); });
}

bool TTipodoctocontasreceberdavDao::FDeleta(const QString &pCodempresa)
{
    return Tabela().Deleta(vConexao, pCodempresa);
}

} // namespace UTipodoctocontasreceberdavDao
