#include "foundation/connection/Util.Conexao.h"
#include "platform/db/Db.h"
#include "platform/rtl/Formula.h"
#include "tax/UConfiguraFormulasDifalController.h"
#include "tax/UFormulasdifal.h"
#include "tax/UFormulasdifalDao.h"
#include "tax/UFormulasdifalporestado.h"
#include "tests/support/TestHelpers.h"
#include <cmath>

using TestSupport::MensagemDe;
using UConfiguraFormulasDifalController::TConfiguraFormulasDifalController;
using UFormulasdifal::TFormulasdifal;
using UFormulasdifalporestado::TColFormulasdifalporestado;
using UFormulasdifalporestado::TFormulasdifalporestado;

namespace {

double Centavos(double v)
{
    return std::round(v * 100) / 100;
}

// Double base (Convênio ICMS 236/2021): the origin's ICMS taken out, the destination's ICMS and FCP put in.
const QString kBaseDupla = QStringLiteral(
    "(DF_VALORBASE - DF_VALORBASE * DF_ALIQICMSINTER / 100) / (1 - (DF_ALIQICMSUFDESTINO + DF_ALIQFCPUFDEST) / 100)");
const QString kDestinoBaseDupla = QStringLiteral("(") + kBaseDupla +
    QStringLiteral(") * DF_ALIQICMSUFDESTINO / 100 - DF_VALORBASE * DF_ALIQICMSINTER / 100");

class FormulasDifalTest : public TestSupport::TSessaoTest {
protected:
    int GravaFormula(const QString &destino, const QString &origem, const QString &base = QString())
    {
        TFormulasdifal f;
        f.setDescricao(QStringLiteral("Fórmula"));
        f.setFormulaufdestino(destino);
        f.setFormulauforigem(origem);
        f.setFormulaBCPorDentro(base);
        EXPECT_TRUE(FControle.GravaFormulasDifal(f));
        return f.Id();
    }
    void GravaPar(const QString &origem, const QString &destino, int contrib, int naoContrib, int icmsContrib = 0,
                  int difalContrib = 0, int icmsNaoContrib = 0, int difalNaoContrib = 0)
    {
        auto p = std::make_shared<TFormulasdifalporestado>();
        p->setUforigem(origem);
        p->setUfdestino(destino);
        p->setFormulaclicontrib(contrib);
        p->setFormulaclinaocontrib(naoContrib);
        p->setBCICMSContribDentro(icmsContrib);
        p->setBCDifalContribDentro(difalContrib);
        p->setBCICMSNaoContribDentro(icmsNaoContrib);
        p->setBCDifalNaoContribDentro(difalNaoContrib);
        TColFormulasdifalporestado lista;
        lista.PAdiciona(p);
        EXPECT_TRUE(FControle.GravaFormulasPorEstado(lista));
    }

    TConfiguraFormulasDifalController FControle;
};

TEST_F(FormulasDifalTest, BuiltInSingleBaseSharesFollowTheYearlyTransition)
{
    // EC 87/2015: R$ 1.000,00 from SP to BA, interstate 12 %, BA internal 18 %: DIFAL R$ 60,00 split by year.
    GravaPar(QStringLiteral("SP"), QStringLiteral("BA"), 0, 0);
    struct {
        int ano;
        double destino, origem;
    } casos[] = {
        {2016, 24.00, 36.00}, {2017, 36.00, 24.00}, {2018, 48.00, 12.00}, {2019, 60.00, 0.00}, {2026, 60.00, 0.00}};
    for (const auto &c : casos) {
        const double partilha =
            TConfiguraFormulasDifalController::RetornaAliqIcmsOpInterestadual(Rtl::EncodeDate(c.ano, 6, 30));
        FControle.DefineValoresSimulacao(1000, 12, partilha, 18, 2, 18, 1000, 1000);
        double origem = -1, destino = -1;
        FControle.CalculaDifal(origem, destino, QStringLiteral("SP"), QStringLiteral("BA"), false);
        EXPECT_EQ(Centavos(destino), c.destino) << c.ano;
        EXPECT_EQ(Centavos(origem), c.origem) << c.ano;
    }
    EXPECT_EQ(TConfiguraFormulasDifalController::RetornaAliqIcmsOpInterestadual(Rtl::EncodeDate(2016, 12, 31)), 40);
    EXPECT_EQ(TConfiguraFormulasDifalController::RetornaAliqIcmsOpInterestadual(Rtl::EncodeDate(2017, 1, 1)), 60);
    EXPECT_EQ(TConfiguraFormulasDifalController::RetornaAliqIcmsOpInterestadual(), 100);
}

TEST_F(FormulasDifalTest, StoredDoubleBaseFormulaComputesToTheCent)
{
    // Convênio ICMS 236/2021, R$ 1.000,00 at 12 % into a state of 18 %: base (1000 - 120) / 0.82 = 1.073,17,
    // ICMS at destination 193,17, DIFAL 73,17; with FCP 2 % in the base: 880 / 0.80 = 1.100,00 and DIFAL 78,00.
    const int id = GravaFormula(kDestinoBaseDupla, QStringLiteral("0"), kBaseDupla);
    ASSERT_GT(id, 0);
    GravaPar(QStringLiteral("SP"), QStringLiteral("MG"), 0, id, 0, 0, 1, 1);

    struct {
        double fcp, difal, base;
    } casos[] = {{0, 73.17, 1073.17}, {2, 78.00, 1100.00}};
    for (const auto &c : casos) {
        FControle.DefineValoresSimulacao(1000, 12, 100, 18, c.fcp, 18, 1000, 1000);
        double origem = -1, destino = -1;
        FControle.CalculaDifal(origem, destino, QStringLiteral("SP"), QStringLiteral("MG"), false);
        EXPECT_EQ(Centavos(destino), c.difal) << c.fcp;
        EXPECT_EQ(origem, 0.0);
        double base = 0;
        EXPECT_TRUE(FControle.CalculaBASEDifal(base, QStringLiteral("SP"), QStringLiteral("MG"), false, true, false));
        EXPECT_EQ(Centavos(base), c.base) << c.fcp;
    }
    // A contributor of that pair has no formula of its own: the built-in single-base shares.
    FControle.DefineValoresSimulacao(1000, 12, 100, 18, 2, 18, 1000, 1000);
    double origem = -1, destino = -1;
    FControle.CalculaDifal(origem, destino, QStringLiteral("SP"), QStringLiteral("MG"), true);
    EXPECT_EQ(Centavos(destino), 60.00);
    EXPECT_EQ(Centavos(origem), 0.00);
}

TEST_F(FormulasDifalTest, GrossedUpBaseIsChosenOnlyWhenThePairAsksForIt)
{
    const int semBase = GravaFormula(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("   "));
    FControle.DefineValoresSimulacao(1000, 12, 100, 18, 2, 18, 1000, 1000);
    double base = -1;
    EXPECT_FALSE(FControle.CalculaBASEDifal(base, QStringLiteral("SP"), QStringLiteral("RJ"), true, true, true));
    EXPECT_EQ(base, -1);

    struct {
        int icms, difal;
        bool calculoICMS, calculoDifal, escolhe;
    } casos[] = {{1, 0, true, true, false}, {1, 1, true, false, true},  {1, 1, false, true, false},
                 {0, 1, false, true, true}, {0, 1, true, false, false}, {0, 0, true, true, false}};
    for (const auto &c : casos) {
        GravaPar(QStringLiteral("SP"), QStringLiteral("RJ"), semBase, 0, c.icms, c.difal);
        base = -1;
        EXPECT_EQ(FControle.CalculaBASEDifal(base, QStringLiteral("SP"), QStringLiteral("RJ"), true, c.calculoICMS,
                                             c.calculoDifal),
                  c.escolhe)
            << c.icms << c.difal << c.calculoICMS << c.calculoDifal;
        // Blank base formula: the built-in gross-up, 1000 / (1 - 0.20).
        EXPECT_EQ(base, c.escolhe ? 1250.0 : -1.0);
    }
    // A pair pointing to a deleted formula behaves as one pointing to none.
    TFormulasdifal f;
    f.setId(semBase);
    EXPECT_TRUE(FControle.ExcluiFormulaDifal(f));
    EXPECT_FALSE(FControle.ExcluiFormulaDifal(TFormulasdifal()));
    GravaPar(QStringLiteral("SP"), QStringLiteral("RJ"), semBase, 0, 1, 1);
    EXPECT_FALSE(FControle.CalculaBASEDifal(base, QStringLiteral("SP"), QStringLiteral("RJ"), true, true, true));
    double origem = -1, destino = -1;
    FControle.CalculaDifal(origem, destino, QStringLiteral("SP"), QStringLiteral("RJ"), true);
    EXPECT_EQ(destino, 60.0);
    EXPECT_EQ(origem, 0.0);
}

TEST_F(FormulasDifalTest, AnUnconfiguredPairOwesNothing)
{
    FControle.DefineValoresSimulacao(1000, 7, 100, 20, 2, 18, 1000, 1000);
    double origem = -1, destino = -1;
    FControle.CalculaDifal(origem, destino, QStringLiteral("SP"), QStringLiteral("PE"), true);
    EXPECT_EQ(origem, 0.0);
    EXPECT_EQ(destino, 0.0);
}

TEST_F(FormulasDifalTest, FormulaErrorsReachTheCallerAndFailedEvaluationsCountAsZero)
{
    FControle.DefineValoresSimulacao(1000, 12, 100, 18, 2, 17, 900, 1100);
    EXPECT_EQ(FControle.CalculaDifal(QString()), 0.0);
    EXPECT_EQ(FControle.CalculaDifal(QStringLiteral("df_valorbase * df_aliqicmsorigem / 100")), 170.0);
    EXPECT_EQ(FControle.CalculaDifal(QStringLiteral("DF_ICMSBASEDEST + Df_ValorBcUfDest")), 2000.0);
    EXPECT_EQ(FControle.CalculaDifal(QStringLiteral("DF_VALORBASE / (DF_ALIQICMSINTER - 12)")), 0.0);

    EXPECT_EQ(MensagemDe<std::exception>([&] { FControle.CalculaDifal(QStringLiteral("DF_VALORBASE * df_aliquota")); }),
              QStringLiteral("Unknown Identifier DF_ALIQUOTA"));
    EXPECT_EQ(MensagemDe<std::exception>([&] { FControle.CalculaDifal(QStringLiteral("df_valorbase(1) * 2")); }),
              QStringLiteral("Identifier DF_VALORBASE does not require parameters"));
    EXPECT_THROW(FControle.CalculaDifal(QStringLiteral("DF_VALORBASE * (2 +")), Rtl::EFormulaError);
    EXPECT_THROW(FControle.CalculaDifal(QStringLiteral("DF_VALORBASE 2")), Rtl::EFormulaError);

    // A stored formula that does not parse reaches the tax engine.
    const int id = GravaFormula(QStringLiteral("DF_INEXISTENTE * 2"), QStringLiteral("0"));
    GravaPar(QStringLiteral("GO"), QStringLiteral("DF"), id, id);
    double origem = 0, destino = 0;
    EXPECT_EQ(MensagemDe<std::exception>(
                  [&] { FControle.CalculaDifal(origem, destino, QStringLiteral("GO"), QStringLiteral("DF"), true); }),
              QStringLiteral("Unknown Identifier DF_INEXISTENTE"));
}

TEST_F(FormulasDifalTest, InterstateRates)
{
    struct {
        const char *origem, *destino;
        bool importado;
        double aliquota;
    } casos[] = {{"SP", "BA", false, 7},  {"SP", "ES", false, 7},  {"SP", "RJ", false, 12},
                 {"ES", "BA", false, 12}, {"BA", "SP", false, 12}, {"RS", "MT", false, 7},
                 {"MG", "PR", false, 12}, {"SP", "RJ", true, 4},   {"BA", "SP", true, 4}};
    for (const auto &c : casos)
        EXPECT_EQ(TConfiguraFormulasDifalController::RetornaAliqOperacao(QString::fromLatin1(c.origem),
                                                                         QString::fromLatin1(c.destino), c.importado),
                  c.aliquota)
            << c.origem << "->" << c.destino;
}

TEST_F(FormulasDifalTest, MaintenanceOfFormulasAndPairs)
{
    EXPECT_FALSE(FControle.RetornaFormulasDifal());
    const int a = GravaFormula(kDestinoBaseDupla, QStringLiteral("0"), kBaseDupla);
    const int b = GravaFormula(QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_NE(a, b);
    const auto lidas = FControle.RetornaFormulasDifal();
    ASSERT_TRUE(lidas);
    ASSERT_EQ(lidas->Count(), 2);
    EXPECT_EQ(lidas->FRetorna(0)->Formulaufdestino(), kDestinoBaseDupla);
    EXPECT_EQ(lidas->FRetorna(0)->FormulaBCPorDentro(), kBaseDupla);

    auto f = FControle.BuscaFormulaDifal(b);
    ASSERT_TRUE(f);
    f->setDescricao(QStringLiteral("Alíquota única"));
    EXPECT_TRUE(FControle.GravaFormulasDifal(*f));
    EXPECT_EQ(FControle.BuscaFormulaDifal(b)->Descricao(), QStringLiteral("Alíquota única"));

    EXPECT_FALSE(FControle.FormulaEmUso(*f));
    GravaPar(QStringLiteral("SP"), QStringLiteral("AM"), 0, b);
    EXPECT_TRUE(FControle.FormulaEmUso(*f));
    // The same pair saved again is updated in place.
    GravaPar(QStringLiteral("SP"), QStringLiteral("AM"), a, 0);
    GravaPar(QStringLiteral("SP"), QStringLiteral("PA"), a, a);
    GravaPar(QStringLiteral("RJ"), QStringLiteral("AM"), a, a);
    EXPECT_FALSE(FControle.FormulaEmUso(*f));
    const auto pares = FControle.RetornaFormulasDifalPorEstado(QStringLiteral("SP"));
    ASSERT_TRUE(pares);
    EXPECT_EQ(pares->Count(), 2);
    const auto par = FControle.RetornaFormulasDifalPorEstado(QStringLiteral("SP"), QStringLiteral("AM"));
    ASSERT_TRUE(par);
    EXPECT_EQ(par->Formulaclicontrib(), a);
    EXPECT_EQ(par->Formulaclinaocontrib(), 0);
    EXPECT_FALSE(FControle.RetornaFormulasDifalPorEstado(QStringLiteral("AC")));

    // A caller's transaction is joined, never ended: its rollback takes the save back.
    Db::TConnection &compartilhada = *Util::Conexao::TConexao::get().getConn();
    compartilhada.StartTransaction();
    GravaFormula(QStringLiteral("3"), QStringLiteral("4"));
    EXPECT_TRUE(compartilhada.InTransaction());
    compartilhada.Rollback();
    EXPECT_EQ(FControle.RetornaFormulasDifal()->Count(), 2);

    // A failed save of pairs writes none of them and names the operation.
    auto bom = std::make_shared<TFormulasdifalporestado>();
    bom->setUforigem(QStringLiteral("MG"));
    bom->setUfdestino(QStringLiteral("BA"));
    auto ruim = std::make_shared<TFormulasdifalporestado>();
    ruim->setUforigem(QStringLiteral("MGX"));
    ruim->setUfdestino(QStringLiteral("BA"));
    TColFormulasdifalporestado lista;
    lista.PAdiciona(bom);
    lista.PAdiciona(ruim);
    const QString erro = MensagemDe([&] { FControle.GravaFormulasPorEstado(lista); });
    EXPECT_TRUE(
        erro.startsWith(QStringLiteral("Falha ao inserir dados da fórmula do DIFAL por Estado. Ocorreu um erro ao "
                                       "tentar inserir/atualizar os dados da TFormulasdifalporestadoDao.\rMotivo: ")))
        << qPrintable(erro);
    EXPECT_FALSE(FControle.RetornaFormulasDifalPorEstado(QStringLiteral("MG")));
}

TEST_F(FormulasDifalTest, StateRateReadsEstados)
{
    Conn().ExecSQL(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('BA', 20.5)"));
    EXPECT_EQ(FControle.RetornaAliqICMSEstado(QStringLiteral("BA")), 20.5);
    EXPECT_EQ(FControle.RetornaAliqICMSEstado(QStringLiteral("XX")), 0.0);
}

} // namespace
