#include "tax/UFormulasdifalDao.h"
#include "platform/rtl/Exception.h"

using UFormulasdifal::TColFormulasdifal;
using UFormulasdifal::TFormulasdifal;
using UFormulasdifalporestado::TColFormulasdifalporestado;
using UFormulasdifalporestado::TFormulasdifalporestado;

namespace UFormulasdifalDao {

namespace {

const UPadraoParametros::TMapaColunas &MapaFormula()
{
    static const UPadraoParametros::TMapaColunas mapa = [] {
        UPadraoParametros::TMapaColunas m(TFormulasdifal::StaticClass());
        m.Blob("Formulaufdestino").Blob("Formulauforigem").Blob("FormulaBCPorDentro");
        return m;
    }();
    return mapa;
}

const UPadraoParametros::TMapaColunas &MapaPorEstado()
{
    static const UPadraoParametros::TMapaColunas mapa(TFormulasdifalporestado::StaticClass());
    return mapa;
}

} // namespace

// ---------------------------------------------------------------- FORMULASDIFAL

TFormulasdifalDao::TFormulasdifalDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("FORMULASDIFAL"), QStringLiteral("TFormulasdifalDao"), MapaFormula(),
              {QStringLiteral("ID")})
{
}

std::unique_ptr<TColFormulasdifal> TFormulasdifalDao::FRetornaColecao()
{
    return FTabela.Lista<TColFormulasdifal>(QStringLiteral("ORDER BY ID"));
}

std::unique_ptr<TFormulasdifal> TFormulasdifalDao::FRetorna(int pId)
{
    return FTabela.PorChave<TFormulasdifal>({pId});
}

bool TFormulasdifalDao::FInsere(TFormulasdifal &pFormulasdifal)
{
    // The pairs of states point to formulas by id: a new formula takes a fresh one.
    if (pFormulasdifal.Id() == 0)
        pFormulasdifal.setId(static_cast<int>(
            Db::GenId(Db::CheckedConnection(FTabela.Conexao()), QStringLiteral("GEN_FORMULASDIFAL_ID"))));
    return FTabela.Insere(pFormulasdifal);
}

bool TFormulasdifalDao::FUpdate(const TFormulasdifal &pFormulasdifal)
{
    return FTabela.Atualiza(pFormulasdifal);
}

bool TFormulasdifalDao::FDeleta(int pId)
{
    return FTabela.Deleta({pId});
}

bool TFormulasdifalDao::FInsereColecao(const TColFormulasdifal &pFormulasdifal)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FTabela.Conexao()));
    for (const auto &r : pFormulasdifal)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TFormulasdifalDao::FUpdateColecao(const TColFormulasdifal &pFormulasdifal)
{
    return FTabela.PorItem(pFormulasdifal, [this](const TFormulasdifal &r) { return FUpdate(r); });
}

// ---------------------------------------------------------------- FORMULASDIFALPORESTADO

TFormulasdifalporestadoDao::TFormulasdifalporestadoDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("FORMULASDIFALPORESTADO"), QStringLiteral("TFormulasdifalporestadoDao"),
              MapaPorEstado(), {QStringLiteral("UFORIGEM"), QStringLiteral("UFDESTINO")})
{
}

std::unique_ptr<TColFormulasdifalporestado> TFormulasdifalporestadoDao::FRetornaColecao()
{
    return FTabela.Lista<TColFormulasdifalporestado>();
}

std::unique_ptr<TColFormulasdifalporestado> TFormulasdifalporestadoDao::FRetornaColecao(const QString &pUFOrigem)
{
    return FTabela.Lista<TColFormulasdifalporestado>(QStringLiteral("WHERE UFORIGEM = :PUFORIGEM"),
                                                     {{QStringLiteral("PUFORIGEM"), pUFOrigem}});
}

std::unique_ptr<TFormulasdifalporestado> TFormulasdifalporestadoDao::FRetorna(const QString &pUforigem,
                                                                              const QString &pUfdestino)
{
    return FTabela.PorChave<TFormulasdifalporestado>({pUforigem, pUfdestino});
}

bool TFormulasdifalporestadoDao::FInsere(const TFormulasdifalporestado &pFormulasdifalporestado)
{
    return FTabela.Insere(pFormulasdifalporestado);
}

bool TFormulasdifalporestadoDao::FUpdate(const TFormulasdifalporestado &pFormulasdifalporestado)
{
    return FTabela.Atualiza(pFormulasdifalporestado);
}

bool TFormulasdifalporestadoDao::FDeleta(const QString &pUforigem, const QString &pUfdestino)
{
    return FTabela.Deleta({pUforigem, pUfdestino});
}

bool TFormulasdifalporestadoDao::FInsereColecao(const TColFormulasdifalporestado &pFormulasdifalporestado)
{
    return FTabela.PorItem(pFormulasdifalporestado, [this](const TFormulasdifalporestado &r) {
        return FTabela.AtualizaOuInsere(r, QStringLiteral("inserir/atualizar"));
    });
}

bool TFormulasdifalporestadoDao::FUpdateColecao(const TColFormulasdifalporestado &pFormulasdifalporestado)
{
    return FTabela.PorItem(pFormulasdifalporestado, [this](const TFormulasdifalporestado &r) { return FUpdate(r); });
}

bool TFormulasdifalporestadoDao::FormulaDifalEmUso(int pID)
{
    try {
        Db::TQuery q(FTabela.Conexao());
        q.SQL().setText(QStringLiteral("SELECT FIRST 1 UFORIGEM FROM FORMULASDIFALPORESTADO\n"
                                       "WHERE FORMULACLICONTRIB = :ID OR FORMULACLINAOCONTRIB = :ID"));
        q.ParamByName("ID").setAsInteger(pID);
        q.Open();
        return !q.IsEmpty();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Ocorreu um erro ao verificar se fórmula está em uso.\rMotivo: ") +
                             Rtl::ExceptionMessage(e));
    }
}

} // namespace UFormulasdifalDao
