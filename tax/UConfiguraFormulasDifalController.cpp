#include "tax/UConfiguraFormulasDifalController.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/registers/UEstados.h"
#include "foundation/registers/UEstadosDao.h"
#include "foundation/registers/URegioes.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Formula.h"
#include "tax/UFormulasdifalDao.h"
#include <QRegularExpression>
#include <array>

using UFormulasdifal::TColFormulasdifal;
using UFormulasdifal::TFormulasdifal;
using UFormulasdifalDao::TFormulasdifalDao;
using UFormulasdifalDao::TFormulasdifalporestadoDao;
using UFormulasdifalporestado::TColFormulasdifalporestado;
using UFormulasdifalporestado::TFormulasdifalporestado;

namespace UConfiguraFormulasDifalController {

const QString kFormulaPadraoDestino = QStringLiteral(
    "DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100) * (DF_ALIQICMSOPINTERESTADUAL / 100)");
const QString kFormulaPadraoOrigem = QStringLiteral(
    "DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100) * ((100 - DF_ALIQICMSOPINTERESTADUAL) / 100)");
const QString kFormulaPadraoBCPorDentro =
    QStringLiteral("(DF_VALORBASE /(1-((DF_ALIQICMSUFDESTINO + DF_ALIQFCPUFDEST)/100)))");

namespace {

const std::array<const char *, 8> kVariaveis = {
    "DF_VALORBASE",         "DF_ALIQICMSINTER", "DF_ALIQICMSOPINTERESTADUAL",
    "DF_ALIQICMSUFDESTINO", "DF_ALIQFCPUFDEST", "DF_ALIQICMSORIGEM",
    "DF_ICMSBASEDEST",      "DF_VALORBCUFDEST"};

Db::TConnection *Conexao()
{
    return Util::Conexao::TConexao::get().getConn();
}

[[noreturn]] void Falha(const QString &pPrefixo, const std::exception &e)
{
    throw Rtl::Exception(pPrefixo + Rtl::ExceptionMessage(e));
}

// A variable written with a parameter list is refused before the evaluator sees it.
void VerificaParametros(const QString &pFormula)
{
    static const QRegularExpression chamada(QStringLiteral("(?<![A-Za-z0-9_.])([A-Za-z_][A-Za-z0-9_]*)\\s*\\("));
    for (auto it = chamada.globalMatch(pFormula); it.hasNext();) {
        const QString nome = it.next().captured(1).toUpper();
        for (const char *v : kVariaveis)
            if (nome == QLatin1String(v))
                throw Rtl::EFormulaError(QStringLiteral("Identifier %1 does not require parameters").arg(nome));
    }
}

} // namespace

std::optional<double> TConfiguraFormulasDifalController::RetornaVariavelDifal(const QString &pNome) const
{
    const std::array<double, 8> valores = {FDF_VALORBASE,         FDF_ALIQICMSINTER, FDF_ALIQICMSOPINTERESTADUAL,
                                           FDF_ALIQICMSUFDESTINO, FDF_ALIQFCPUFDEST, FDF_ALIQICMSORIGEM,
                                           FDF_ICMSBASEDEST,      FDF_VALORBCUFDEST};
    for (size_t i = 0; i < kVariaveis.size(); ++i)
        if (pNome == QLatin1String(kVariaveis[i]))
            return valores[i];
    throw Rtl::EFormulaError(QStringLiteral("Unknown Identifier %1").arg(pNome));
}

std::unique_ptr<TFormulasdifal> TConfiguraFormulasDifalController::BuscaFormulaDifal(int pID)
{
    try {
        return TFormulasdifalDao(Conexao()).FRetorna(pID);
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha buscar os dados da fórmula do DIFAL. "), e);
    }
}

bool TConfiguraFormulasDifalController::GravaFormulasDifal(TFormulasdifal &pFormulaDifal)
{
    try {
        Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
        TFormulasdifalDao dao(Conexao());
        const bool gravou = pFormulaDifal.Id() != 0 ? dao.FUpdate(pFormulaDifal) : dao.FInsere(pFormulaDifal);
        transacao.Commit();
        return gravou;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao gravar os dados da fórmula do DIFAL. "), e);
    }
}

void TConfiguraFormulasDifalController::DefineValoresSimulacao(double pDF_VALORBASE, double pDF_ALIQICMSINTER,
                                                               double pDF_ALIQICMSOPINTERESTADUAL,
                                                               double pDF_ALIQICMSUFDESTINO, double pDF_ALIQFCPUFDEST,
                                                               double pDF_ALIQICMSORIGEM, double pDF_ICMSBASEDEST,
                                                               double pDF_VALORBCUFDEST)
{
    FDF_VALORBASE = pDF_VALORBASE;
    FDF_ALIQICMSINTER = pDF_ALIQICMSINTER;
    FDF_ALIQICMSOPINTERESTADUAL = pDF_ALIQICMSOPINTERESTADUAL;
    FDF_ALIQICMSUFDESTINO = pDF_ALIQICMSUFDESTINO;
    FDF_ALIQFCPUFDEST = pDF_ALIQFCPUFDEST;
    FDF_ALIQICMSORIGEM = pDF_ALIQICMSORIGEM;
    FDF_ICMSBASEDEST = pDF_ICMSBASEDEST;
    FDF_VALORBCUFDEST = pDF_VALORBCUFDEST;
}

double TConfiguraFormulasDifalController::CalculaDifal(const QString &pFormula)
{
    if (pFormula.trimmed().isEmpty())
        return 0;
    VerificaParametros(pFormula);
    const Rtl::TFormula formula(pFormula, [this](const QString &nome) { return RetornaVariavelDifal(nome); });
    try {
        return formula.Evaluate();
    } catch (const std::exception &) {
        // A formula that parses but cannot be computed for these values (a division by zero) is worth 0.
        return 0;
    }
}

void TConfiguraFormulasDifalController::CalculaDifal(double &pValorDifalOrigem, double &pValorDifalDestino,
                                                     const QString &pUFOrigem, const QString &pUFDestino,
                                                     bool pClienteContribuinte)
{
    pValorDifalOrigem = 0;
    pValorDifalDestino = 0;
    const auto estado = RetornaFormulasDifalPorEstado(pUFOrigem, pUFDestino);
    if (!estado)
        return;
    const int id = pClienteContribuinte ? estado->Formulaclicontrib() : estado->Formulaclinaocontrib();
    std::unique_ptr<TFormulasdifal> formula;
    if (id > 0)
        formula = BuscaFormulaDifal(id);
    if (formula) {
        pValorDifalOrigem = CalculaDifal(formula->Formulauforigem());
        pValorDifalDestino = CalculaDifal(formula->Formulaufdestino());
    } else {
        pValorDifalOrigem = CalculaDifal(kFormulaPadraoOrigem);
        pValorDifalDestino = CalculaDifal(kFormulaPadraoDestino);
    }
}

double TConfiguraFormulasDifalController::RetornaAliqICMSEstado(const QString &pEstado)
{
    try {
        const auto estado = UEstadosDao::TEstadosDao(Conexao()).FRetorna(pEstado);
        return estado ? estado->Aliqicm() : 0.0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao buscar alíquota de ICMS do estado ") + pEstado + QStringLiteral(". "), e);
    }
}

double TConfiguraFormulasDifalController::RetornaAliqOperacao(const QString &pEstadoOrigem,
                                                              const QString &pEstadoDestino, bool pProdutoImportado)
{
    using URegioes::TRegioesUtil;
    if (pProdutoImportado)
        return 4;
    const auto norteNordesteCentroOesteOuES = [](const QString &uf) {
        const URegioes::TRegioes r = TRegioesUtil::Regiao(uf);
        return r == URegioes::tpNorte || r == URegioes::tpNordeste || r == URegioes::tpCentroOeste ||
            uf == QLatin1String("ES");
    };
    if (norteNordesteCentroOesteOuES(pEstadoOrigem))
        return 12;
    return norteNordesteCentroOesteOuES(pEstadoDestino) ? 7 : 12;
}

double TConfiguraFormulasDifalController::RetornaAliqIcmsOpInterestadual()
{
    return RetornaAliqIcmsOpInterestadual(Rtl::Now());
}

double TConfiguraFormulasDifalController::RetornaAliqIcmsOpInterestadual(Rtl::TDateTime pAgora)
{
    if (pAgora < Rtl::EncodeDate(2017, 1, 1))
        return 40;
    if (pAgora < Rtl::EncodeDate(2018, 1, 1))
        return 60;
    if (pAgora < Rtl::EncodeDate(2019, 1, 1))
        return 80;
    return 100;
}

bool TConfiguraFormulasDifalController::ExcluiFormulaDifal(const TFormulasdifal &pFormula)
{
    if (pFormula.Id() == 0)
        return false;
    try {
        Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
        const bool excluiu = TFormulasdifalDao(Conexao()).FDeleta(pFormula.Id());
        transacao.Commit();
        return excluiu;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao excluir os dados da fórmula do DIFAL. "), e);
    }
}

std::unique_ptr<TColFormulasdifal> TConfiguraFormulasDifalController::RetornaFormulasDifal()
{
    try {
        return TFormulasdifalDao(Conexao()).FRetornaColecao();
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao retornar dados da fórmula do DIFAL. "), e);
    }
}

std::unique_ptr<TColFormulasdifalporestado>
TConfiguraFormulasDifalController::RetornaFormulasDifalPorEstado(const QString &pUFOrigem)
{
    try {
        return TFormulasdifalporestadoDao(Conexao()).FRetornaColecao(pUFOrigem);
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao retornar dados da fórmula do DIFAL. "), e);
    }
}

std::unique_ptr<TFormulasdifalporestado>
TConfiguraFormulasDifalController::RetornaFormulasDifalPorEstado(const QString &pUFOrigem, const QString &pUFDestino)
{
    try {
        return TFormulasdifalporestadoDao(Conexao()).FRetorna(pUFOrigem, pUFDestino);
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao retornar dados da fórmula do DIFAL. "), e);
    }
}

bool TConfiguraFormulasDifalController::GravaFormulasPorEstado(const TColFormulasdifalporestado &pFormulasPorUFLista)
{
    try {
        Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
        const bool gravou = TFormulasdifalporestadoDao(Conexao()).FInsereColecao(pFormulasPorUFLista);
        if (gravou)
            transacao.Commit();
        return gravou;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao inserir dados da fórmula do DIFAL por Estado. "), e);
    }
}

bool TConfiguraFormulasDifalController::FormulaEmUso(const TFormulasdifal &pFormula)
{
    return TFormulasdifalporestadoDao(Conexao()).FormulaDifalEmUso(pFormula.Id());
}

bool TConfiguraFormulasDifalController::CalculaBASEDifal(double &pBaseDifal, const QString &pUFOrigem,
                                                         const QString &pUFDestino, bool pClienteContribuinte,
                                                         bool pCalculoICMS, bool pCalculoDifal)
{
    const auto estado = RetornaFormulasDifalPorEstado(pUFOrigem, pUFDestino);
    if (!estado)
        return false;
    const auto escolhe = [&](int pId, int pBCICMSDentro, int pBCDifalDentro) {
        if (pId <= 0)
            return 0;
        const bool escolhida = (pBCICMSDentro == 1 && pBCDifalDentro == 1 && pCalculoICMS) ||
            (pBCICMSDentro == 0 && pCalculoDifal && pBCDifalDentro == 1);
        return escolhida ? pId : 0;
    };
    const int id = pClienteContribuinte
        ? escolhe(estado->Formulaclicontrib(), estado->BCICMSContribDentro(), estado->BCDifalContribDentro())
        : escolhe(estado->Formulaclinaocontrib(), estado->BCICMSNaoContribDentro(), estado->BCDifalNaoContribDentro());
    if (id == 0)
        return false;
    const auto formula = BuscaFormulaDifal(id);
    if (!formula)
        return false;
    const QString texto =
        formula->FormulaBCPorDentro().trimmed().isEmpty() ? kFormulaPadraoBCPorDentro : formula->FormulaBCPorDentro();
    pBaseDifal = CalculaDifal(texto);
    return true;
}

} // namespace UConfiguraFormulasDifalController
