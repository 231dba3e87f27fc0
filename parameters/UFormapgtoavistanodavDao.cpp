#include "parameters/UFormapgtoavistanodavDao.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UFormapgtoavistanodav.h"

using TLista = UFormapgtoavistanodav::TColFormapgtoavistanodav;
using TRegistro = UFormapgtoavistanodav::TFormapgtoavistanodav;

namespace UFormapgtoavistanodavDao {

namespace {

const UAcessoParametros::TTabelaPorEmpresa &Tabela()
{
    static const UPadraoParametros::TMapaColunas mapa{TRegistro::StaticClass()};
    static const UAcessoParametros::TTabelaPorEmpresa tabela(QStringLiteral("Formapgtoavistanodav"),
                                                             QStringLiteral("TFormapgtoavistanodavDao"), mapa);
    return tabela;
}

} // namespace

std::unique_ptr<TLista> TFormapgtoavistanodavDao::FRetornaColecao()
{
    return Tabela().LeTodas<TLista, TRegistro>(vConexao);
}

std::unique_ptr<TRegistro> TFormapgtoavistanodavDao::FRetorna(const QString &pCodempresa)
{
    return Tabela().LeDaEmpresa<TRegistro>(vConexao, pCodempresa);
}

bool TFormapgtoavistanodavDao::FInsere(const TRegistro &pObj)
{
    return Tabela().Insere(vConexao, pObj);
}

bool TFormapgtoavistanodavDao::FUpdate(const TRegistro &pObj)
{
    return Tabela().Atualiza(vConexao, pObj);
}

bool TFormapgtoavistanodavDao::FInsereColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FInsere(r); });
}

bool TFormapgtoavistanodavDao::FUpdateColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FUpdate(r); });
}

bool TFormapgtoavistanodavDao::FDeleta(const QString &pCodempresa)
{
    return Tabela().Deleta(vConexao, pCodempresa);
}

} // namespace UFormapgtoavistanodavDao
