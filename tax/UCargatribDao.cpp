#include "tax/UCargatribDao.h"

using UCargatrib::TColCargatrib;
using UCargatrib::TRegistroCargatrib;

namespace UCargatribDao {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa = [] {
        UPadraoParametros::TMapaColunas m(TRegistroCargatrib::StaticClass());
        m.Campo("AliqEst", QStringLiteral("ESTADUAL"))
            .Campo("AliqMun", QStringLiteral("MUNICIPAL"))
            .Campo("DataIni", QStringLiteral("VIGENCIAINICIO"))
            .Campo("DataFim", QStringLiteral("VIGENCIAFIM"));
        return m;
    }();
    return mapa;
}

} // namespace

TCargatribDao::TCargatribDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("CARGATRIB"), QStringLiteral("TCargatribDao"), Mapa(),
              {QStringLiteral("CODEMPRESA"), QStringLiteral("CODIGO"), QStringLiteral("TABELA"), QStringLiteral("EX")})
{
    FTabela.SomenteData({QStringLiteral("VIGENCIAINICIO"), QStringLiteral("VIGENCIAFIM")});
}

std::unique_ptr<TColCargatrib> TCargatribDao::FRetornaColecaoRegistro()
{
    return FTabela.Lista<TColCargatrib>();
}

std::unique_ptr<TRegistroCargatrib> TCargatribDao::FRetornaRegistro(int pCodigo, int pExcecao, const QString &pTabela,
                                                                    const QString &pCodEmpresa)
{
    return FTabela.PorChave<TRegistroCargatrib>({pCodEmpresa, pCodigo, pTabela, pExcecao});
}

std::unique_ptr<TRegistroCargatrib> TCargatribDao::FRetornaRegistro(const QString &pCodEmpresa,
                                                                    const QString &pTipoProd, int pCodigo)
{
    const QString tabela = pTipoProd == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("0");
    auto r = FRetornaRegistro(pCodigo, 0, tabela, pCodEmpresa);
    if (!r)
        r = FRetornaRegistro(pCodigo, 0, QStringLiteral("2"), pCodEmpresa);
    return r;
}

bool TCargatribDao::FInsereRegistro(const TRegistroCargatrib &vpObjRegistroCargatrib)
{
    return FTabela.Insere(vpObjRegistroCargatrib);
}

bool TCargatribDao::FInsereColecaoRegistro(const TColCargatrib &vpColeCargatrib)
{
    return FTabela.PorItem(vpColeCargatrib, [this](const TRegistroCargatrib &r) { return FInsereRegistro(r); });
}

bool TCargatribDao::FUpdateRegistro(const TRegistroCargatrib &vpObjRegistroCargatrib)
{
    return FTabela.Atualiza(vpObjRegistroCargatrib);
}

void TCargatribDao::pUpdateColecaoRegistro(const TColCargatrib &vpColeCargatrib)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FTabela.Conexao()));
    for (const auto &r : vpColeCargatrib)
        if (r)
            FUpdateRegistro(*r);
    transacao.Commit();
}

bool TCargatribDao::FDeletaRegistro(int pCodigo, int pExcecao, const QString &pTabela, const QString &pCodEmpresa)
{
    return FTabela.Deleta({pCodEmpresa, pCodigo, pTabela, pExcecao}, QStringLiteral("deletar"));
}

bool TCargatribDao::FExisteRegistroNaTabela()
{
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(QStringLiteral("SELECT FIRST 1 1 AS EXISTE FROM CARGATRIB"));
    q.Open();
    return !q.IsEmpty();
}

bool TCargatribDao::FExisteRegistroNaTabela(Db::TConnection *pConexao)
{
    return TCargatribDao(pConexao).FExisteRegistroNaTabela();
}

} // namespace UCargatribDao
