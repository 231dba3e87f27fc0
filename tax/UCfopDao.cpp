#include "tax/UCfopDao.h"
#include "platform/rtl/Exception.h"

using UCfop::TCfop;
using UCfop::TColCfop;

namespace UCfopDao {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa = [] {
        UPadraoParametros::TMapaColunas m(TCfop::StaticClass());
        m.Campo("NaoCalcPrecoCustoEnt", QStringLiteral("NAOCALCPRECOCUSTOENTRADA")).Opcionais({"CFOPPadraoEntrada"});
        return m;
    }();
    return mapa;
}

const QChar kCR = QLatin1Char('\r');

} // namespace

TCfopDao::TCfopDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("CFOP"), QStringLiteral("TCfopDao"), Mapa(), {QStringLiteral("CFOP")})
{
}

std::unique_ptr<TColCfop> TCfopDao::FRetornaColecao(const QString &pCondicao)
{
    return FTabela.Lista<TColCfop>(pCondicao);
}

std::unique_ptr<TCfop> TCfopDao::FRetorna(const QString &pCfop)
{
    return FTabela.PorChave<TCfop>({pCfop});
}

bool TCfopDao::FInsere(const TCfop &pCfop)
{
    return FTabela.Insere(pCfop);
}

bool TCfopDao::FInsereColecao(const TColCfop &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCfop &r) { return FInsere(r); });
}

bool TCfopDao::FUpdate(const TCfop &pCfop)
{
    return FTabela.Atualiza(pCfop);
}

bool TCfopDao::FUpdateColecao(const TColCfop &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCfop &r) { return FUpdate(r); });
}

bool TCfopDao::FDeleta(const QString &pCfop)
{
    return FTabela.Deleta({pCfop});
}

bool TCfopDao::AlteraOuInsere(const TCfop *pCfop)
{
    if (!pCfop)
        return false;
    try {
        return FTabela.AtualizaOuInsere(*pCfop, QString());
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Houve um erro ao gravar os CFOPs.") + kCR + Rtl::ExceptionMessage(e) +
                             kCR + Rtl::ExceptionClassName(e));
    }
}

bool TCfopDao::AlteraOuInsereColecao(const TColCfop &pColCfop)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FTabela.Conexao()));
    for (const auto &c : pColCfop) {
        try {
            if (!AlteraOuInsere(c.get()))
                return false;
        } catch (const std::exception &e) {
            throw Rtl::Exception(Rtl::ExceptionMessage(e) + kCR + Rtl::ExceptionClassName(e));
        }
    }
    transacao.Commit();
    return true;
}

} // namespace UCfopDao
