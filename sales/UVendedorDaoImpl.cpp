#include "sales/UVendedorDaoImpl.h"
#include "foundation/registers/UFiliais.h"
#include "foundation/registers/UFiliaisDao.h"
#include "parameters/UPadraoParametros.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"
#include "sales/UVendedor.h"

using UVendedor::TColVendend;
using UVendedor::TColVendendSimples;
using UVendedor::TVendedor;
using UVendedor::TVendedorSimples;

namespace UVendedorDaoImpl {

TVendedorDaoImpl::TVendedorDaoImpl(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("VENDEND"), TVendedor::StaticClass())
{
}

TVendedorDaoImpl::~TVendedorDaoImpl() = default;

std::shared_ptr<TVendedor> TVendedorDaoImpl::Preenchido(std::shared_ptr<TVendedor> pVendend)
{
    if (pVendend)
        PreencheCamposComplementares(*pVendend);
    return pVendend;
}

std::shared_ptr<TVendedor> TVendedorDaoImpl::FRetorna(const QString &pCodvendedor, bool vPeloCodBarrasVend)
{
    const char *campo = vPeloCodBarrasVend ? "CODBARRASVEND" : "CODVENDEDOR";
    return Preenchido(Retorna<TVendedor>(CondicaoIgual(QLatin1String(campo), pCodvendedor)));
}

std::shared_ptr<TVendedor> TVendedorDaoImpl::FRetorna2(const QString &pCod_vendedor_java)
{
    return Preenchido(Retorna<TVendedor>(CondicaoIgual(QStringLiteral("COD_VENDEDOR_JAVA"), pCod_vendedor_java)));
}

std::unique_ptr<TColVendend> TVendedorDaoImpl::FRetornaColecao(const QString &pCondicao)
{
    auto lista = RetornaLista<TColVendend>(pCondicao);
    if (lista)
        for (const auto &v : *lista)
            PreencheCamposComplementares(*v);
    return lista;
}

std::unique_ptr<TColVendendSimples> TVendedorDaoImpl::FRetornaColecaoSimples(const QString &pCondicao)
{
    try {
        static const UPadraoParametros::TMapaColunas mapa(TVendedorSimples::StaticClass());
        auto lista = std::make_unique<TColVendendSimples>();
        const bool achou = UPadraoParametros::LeLinhas(Conexao(),
                                                       QStringLiteral("Select ") + mapa.ListaCampos() +
                                                           QStringLiteral(" From VENDEND") + LinhaCondicao(pCondicao),
                                                       {}, [&](const Db::TQuery &q) {
                                                           auto v = std::make_shared<TVendedorSimples>();
                                                           mapa.Le(q, *v);
                                                           lista->PAdiciona(std::move(v));
                                                       });
        return achou ? std::move(lista) : nullptr;
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Houve um problema na montagem dos vendedores do DAV/Pré-Venda.\r") +
                             Rtl::ExceptionMessage(e) + QLatin1Char('\r') + Rtl::ExceptionClassName(e));
    }
}

QString TVendedorDaoImpl::FRetornaNomeVendedor(const QString &pCodigo)
{
    return RetornaCampoDefault(CondicaoIgual(QStringLiteral("CODVENDEDOR"), pCodigo), QStringLiteral("NOME"), QString())
        .toString();
}

bool TVendedorDaoImpl::FInsere(TVendedor &pVendend)
{
    return Insere(pVendend);
}

bool TVendedorDaoImpl::FInsereColecao(const TColVendend &pVendend)
{
    return InsereLista(pVendend);
}

bool TVendedorDaoImpl::FUpdate(const TVendedor &pVendend)
{
    return Atualiza(pVendend, QStringLiteral("CODVENDEDOR = :CODVENDEDOR"));
}

bool TVendedorDaoImpl::FUpdateColecao(const TColVendend &pVendend)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &v : pVendend)
        if (!v || !FUpdate(*v))
            return false;
    transacao.Commit();
    return true;
}

bool TVendedorDaoImpl::FDeleta(const QString &pCodvendedor)
{
    return Deleta(CondicaoIgual(QStringLiteral("CODVENDEDOR"), pCodvendedor));
}

void TVendedorDaoImpl::PreencheCamposComplementares(TVendedor &pVendend)
{
    if (!vFiliaisDao)
        vFiliaisDao = std::make_unique<UFiliaisDao::TFiliaisDao>(Conexao());
    pVendend.setFilial(std::shared_ptr<UFiliais::TFiliais>(vFiliaisDao->FRetorna(pVendend.CodEmpresa())));
}

} // namespace UVendedorDaoImpl
