#include "foundation/session/USessao.h"
#include "tax/UCodigoBeneficioController.h"
#include "tax/UCodigobeneficioDAO.h"
#include "tax/UMotivoDesoneracaoController.h"
#include "tax/UMotivoDesoneracaoDAO.h"
#include "tax/tests/TaxTeste.h"

using namespace UCodigobeneficio;
using TestSupport::MensagemDe;
using UCodigoBeneficioController::TCodigoBeneficioController;
using UMotivoDesoneracaoController::TEstadosCliente;
using UMotivoDesoneracaoController::TMotivoDesoneracaoController;

namespace {

class CodigoBeneficioTest : public TaxTeste::TTaxTeste {
protected:
    void SetUp() override
    {
        TTaxTeste::SetUp();
        Exec("insert into FILIAIS (CODEMPRESA, NOMEEMPRESA) values ('01', 'Loja')");
        Exec("insert into PARANFE (CODEMPRESA) values ('01')");
        Filial("N", "3", "SP");
    }

    // The logged company's regime, NF-e tax regime code and state.
    static void Filial(const QString &regime, const QString &crt, const QString &uf)
    {
        Exec(QStringLiteral("update FILIAIS set REGIMETRIBUTARIO = '%1', ESTADO = '%2' where CODEMPRESA = '01'")
                 .arg(regime, uf));
        Exec(QStringLiteral("update PARANFE set CODREGTRIBUT = '%1' where CODEMPRESA = '01'").arg(crt));
        USessao::TSessao::get().DefineFilialLogada("01");
    }

    static void ParaDiv(const QString &chave, const QString &valor)
    {
        Exec(QStringLiteral("update or insert into PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) values ('%1', 'S', '%2') "
                            "matching (ID_DESCRICAO)")
                 .arg(chave, valor));
    }

    static void Codigo(const QString &uf, const QString &prod, const QString &trib, int tipo, const QString &codigo)
    {
        Exec(QStringLiteral("insert into CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                            "CODIGOBENEFICIO) values ('%1', '%2', '%3', %4, '%5')")
                 .arg(uf, prod, trib)
                 .arg(tipo)
                 .arg(codigo));
    }

    static std::shared_ptr<TCodigobeneficio> Item(const QString &uf, const QString &prod, const QString &trib,
                                                  const QString &codigo, const QString &anterior = QString())
    {
        auto i = std::make_shared<TCodigobeneficio>();
        i->setUF(uf);
        i->setCodprod(prod);
        i->setCodigotributario(trib);
        i->setCodigobeneficio(codigo);
        i->setCodigobeneficioAnt(anterior);
        return i;
    }

    static QString CodigoGravado(const QString &trib)
    {
        return Valor(QStringLiteral("select CODIGOBENEFICIO from CODIGOBENEFICIO where UF = 'SP' and CODPROD = 'P1' "
                                    "and CODIGOTRIBUTARIO = '%1'")
                         .arg(trib));
    }
};

TEST_F(CodigoBeneficioTest, CodigoDoItem)
{
    Codigo("SP", "P1", "40", 0, "SP850001");
    Codigo("SP", "P1", "102", 1, "SP000102");
    Codigo("RJ", "P1", "40", 0, "RJ850001");
    struct Caso {
        const char *nome;
        QString regime, crt, uf, obriga, infoSem;
        QString prod, codigo;
        TTipoCodTribBeneficio tipo;
        QString esperado;
    };
    const Caso casos[] = {
        {"cst sem origem", "N", "3", "SP", "SP,RJ", "", "P1", "040", tbCST, "SP850001"},
        {"csosn de tres digitos", "N", "3", "SP", "SP", "", "P1", "0102", tbCSOSN, "SP000102"},
        {"produto aparado", "N", "3", "SP", "SP", "", " P1 ", " 040 ", tbCST, "SP850001"},
        {"estado da filial", "N", "3", "RJ", "SP RJ", "", "P1", "040", tbCST, "RJ850001"},
        {"simples com crt 1", "S", "1", "SP", "SP", "", "P1", "040", tbCST, ""},
        {"simples com outro crt", "S", "3", "SP", "SP", "", "P1", "040", tbCST, "SP850001"},
        {"crt 1 fora do simples", "N", "1", "SP", "SP", "", "P1", "040", tbCST, "SP850001"},
        {"estado nao obrigado", "N", "3", "SP", "", "SP", "P1", "040", tbCST, ""},
        {"cst 90 sem codigo informa", "N", "3", "SP", "SP", "SP", "P1", "090", tbCST, "SEM CBENEF"},
        {"cst 90 sem codigo sem informar", "N", "3", "SP", "SP", "RJ", "P1", "090", tbCST, ""},
        {"outro cst sem codigo", "N", "3", "SP", "SP", "SP", "P1", "020", tbCST, ""},
    };
    for (const Caso &c : casos) {
        Filial(c.regime, c.crt, c.uf);
        ParaDiv("UF_OBRIGA_CBENEF", c.obriga);
        ParaDiv("UF_INFO_SEM_CBENEF", c.infoSem);
        EXPECT_EQ(TCodigoBeneficioController::get().RetornaCodigoBeneficio(c.prod, c.codigo, c.tipo), c.esperado)
            << c.nome;
    }
}

TEST_F(CodigoBeneficioTest, GravacaoSubstituiOuRegrava)
{
    Codigo("SP", "P1", "40", 0, "ANTIGO");
    Codigo("SP", "P1", "20", 0, "OUTRO");
    auto &ctrl = TCodigoBeneficioController::get();

    // replacing: only a row holding the expected code (any case) changes
    TColCodigobeneficio troca;
    troca.Adiciona(Item("SP", "P1", "40", "NOVO40", "antigo"));
    troca.Adiciona(Item("SP", "P1", "20", "NOVO20", "DIFERENTE"));
    troca.Adiciona(Item("SP", "P1", "60", "NOVO60", "ANTIGO"));
    EXPECT_TRUE(ctrl.GravaCodigoBeneficio(&troca, true));
    EXPECT_EQ(CodigoGravado("40"), "NOVO40");
    EXPECT_EQ(CodigoGravado("20"), "OUTRO");
    EXPECT_EQ(CodigoGravado("60"), "");

    // rewriting: the items' rows are replaced, the others stay
    TColCodigobeneficio nova;
    nova.Adiciona(Item("SP", "P1", "60", "NOVO60")); // a new code before one that is replaced
    nova.Adiciona(Item("SP", "P1", "40", "OUTRO40"));
    EXPECT_TRUE(ctrl.GravaCodigoBeneficio(&nova, false));
    EXPECT_EQ(CodigoGravado("40"), "OUTRO40");
    EXPECT_EQ(CodigoGravado("60"), "NOVO60");
    EXPECT_EQ(CodigoGravado("20"), "OUTRO");

    EXPECT_TRUE(ctrl.GravaCodigoBeneficio(nullptr, false));
    EXPECT_TRUE(ctrl.ExisteCodBeneficio("SP", "P1", "60", "novo60"));
    EXPECT_FALSE(ctrl.ExisteCodBeneficio("SP", "P1", "60", "NOVO6"));
    EXPECT_TRUE(ctrl.ExisteCodBenefPorCodTrib("SP", "60", tbCST));
    EXPECT_FALSE(ctrl.ExisteCodBenefPorCodTrib("SP", "60", tbCSOSN));

    auto lista = ctrl.RetornaColCodigoBeneficio("SP", "P1", tbCST);
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 3);
    EXPECT_FALSE(ctrl.RetornaColCodigoBeneficio("SP", "P1' OR '1'='1", tbCST));

    EXPECT_TRUE(ctrl.ExcluiCodigoBeneficio(nova));
    EXPECT_EQ(Valor("select count(*) from CODIGOBENEFICIO"), "1");
}

TEST_F(CodigoBeneficioTest, FalhaDesfazTudoEEscritaNaoEncerraATransacaoDoChamador)
{
    Codigo("SP", "P1", "40", 0, "ANTIGO");
    auto &ctrl = TCodigoBeneficioController::get();
    TColCodigobeneficio repetida;
    repetida.Adiciona(Item("SP", "P1", "40", "A"));
    repetida.Adiciona(Item("SP", "P1", "40", "B")); // the same key twice: the second insert fails
    EXPECT_PRED_FORMAT2(TestSupport::IniciaCom, MensagemDe([&] { ctrl.GravaCodigoBeneficio(&repetida, false); }),
                        QStringLiteral("Falha ao gravar o cadastro de código de benefício. Motivo: \r"));
    EXPECT_EQ(CodigoGravado("40"), "ANTIGO");

    auto &conexao = Util::Conexao::TConexao::get();
    conexao.iniciaTransacao();
    TColCodigobeneficio nova;
    nova.Adiciona(Item("SP", "P1", "50", "C50"));
    EXPECT_TRUE(ctrl.GravaCodigoBeneficio(&nova, false));
    conexao.cancelaTransacao();
    EXPECT_EQ(CodigoGravado("50"), "");
}

TEST_F(CodigoBeneficioTest, Configuracao)
{
    auto &ctrl = TCodigoBeneficioController::get();
    TColCodigobeneficio_config lista;
    for (const char *cod : {"40", "41"}) {
        auto c = std::make_shared<TCodigobeneficio_config>();
        c->setUF("SP");
        c->setCodigotributario(cod);
        c->setHabilitado(true);
        c->setObrigatorio(true);
        lista.Adiciona(c);
    }
    EXPECT_TRUE(ctrl.GravaColConfigCodigoBeneficio(lista));
    auto nova = std::make_shared<TCodigobeneficio_config>();
    nova->setUF("SP");
    nova->setCodigotributario("20");
    lista.Insert(0, nova);
    EXPECT_TRUE(ctrl.GravaColConfigCodigoBeneficio(lista)); // saving again replaces, no duplicate key
    EXPECT_EQ(Valor("select count(*) from CODIGOBENEFICIO_CONFIG"), "3");
    auto c = ctrl.RetornaConfigCodigoBeneficio("SP", "40");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->Obrigatorio());
    EXPECT_TRUE(ctrl.AtivaConfigCodigoBeneficio(c.get(), false));
    EXPECT_EQ(Valor("select HABILITADO from CODIGOBENEFICIO_CONFIG where UF = 'SP' and CODIGOTRIBUTARIO = '40'"), "0");
    EXPECT_TRUE(ctrl.AtivaConfigCodigoBeneficio(nullptr, true));
    EXPECT_FALSE(ctrl.RetornaConfigCodigoBeneficio("RJ", "40"));

    Exec("update CODIGOBENEFICIO_CONFIG set OBRIGATORIO = 2 where CODIGOTRIBUTARIO = '41'");
    auto col = ctrl.RetornaColConfigCodigoBeneficio("WHERE OBRIGATORIO = 2", tbCST);
    ASSERT_TRUE(col);
    ASSERT_EQ(col->Count(), 1);
    EXPECT_FALSE(col->Retorna(0)->Obrigatorio()); // only 1 reads as true

    auto pares = UCodigobeneficioDAO::TCodigobeneficio_configDAO(Shared()).RetornaColCodTrib();
    ASSERT_TRUE(pares);
    EXPECT_EQ(pares->Count(), 3);
}

class DesoneracaoTest : public CodigoBeneficioTest {
protected:
    void SetUp() override
    {
        CodigoBeneficioTest::SetUp();
        Exec("insert into MOTIVO_DESONERACAO (CODIGO_MOTIVO, DESCRICAO_MOTIVO, CODIGOS_TRIBUTARIOS) "
             "values (9, 'Outros', '20,40,41')");
        Exec("insert into MOTIVO_DESONERACAO (CODIGO_MOTIVO, DESCRICAO_MOTIVO, CODIGOS_TRIBUTARIOS) "
             "values (7, 'SUFRAMA', '40,70,90')");
    }
};

TEST_F(DesoneracaoTest, ItemOuCabecalhoComIcmsDesonerado)
{
    const TEstadosCliente clienteSP{"RJ", "SP"}; // registered in RJ, delivering in SP
    const TEstadosCliente clienteRJ{"RJ", "  "};
    struct Caso {
        const char *nome;
        QString regime, crt, exige;
        int operGera;
        const TEstadosCliente *cliente;
        QString cst;
        double aliq, percBC, percBCST;
        bool cabecalho;
        bool esperado;
    };
    const Caso casos[] = {
        {"cabecalho estado exige", "N", "3", "SP", 0, nullptr, "", 0, 0, 0, true, true},
        {"cabecalho operacao gera", "N", "3", "", 1, nullptr, "", 0, 0, 0, true, true},
        {"cabecalho nenhum", "N", "3", "", 0, nullptr, "040", 0, 0, 0, true, false},
        {"simples", "S", "3", "SP", 1, nullptr, "040", 0, 0, 0, false, false},
        {"crt 1", "N", "1", "SP", 1, nullptr, "040", 0, 0, 0, false, false},
        {"cst em branco", "N", "3", "SP", 1, nullptr, "  ", 0, 0, 0, false, false},
        {"cst fora dos motivos", "N", "3", "SP", 1, nullptr, "000", 0, 0, 0, false, false},
        {"cst 20 sem reducao", "N", "3", "", 1, nullptr, "020", 18, 100, 0, false, false},
        {"cst 20 com reducao", "N", "3", "", 1, nullptr, "020", 18, 61.11, 0, false, true},
        {"cst 40 sem aliquota", "N", "3", "", 1, nullptr, "040", 0, 0, 0, false, true},
        {"cst 40 com aliquota", "N", "3", "", 1, nullptr, "040", 12, 0, 0, false, false},
        {"cst 40 quase zero", "N", "3", "", 1, nullptr, "040", 0.00005, 0, 0, false, true},
        {"estado nao exige com cliente", "N", "3", "", 1, &clienteSP, "040", 0, 0, 100, false, true},
        {"st integral cliente no estado", "N", "3", "SP", 0, &clienteSP, "040", 0, 0, 100, false, false},
        {"st integral cliente fora", "N", "3", "SP", 0, &clienteRJ, "040", 0, 0, 100, false, true},
        {"st reduzida cliente no estado", "N", "3", "SP", 0, &clienteSP, "040", 0, 0, 50, false, true},
    };
    for (const Caso &c : casos) {
        Filial(c.regime, c.crt, "SP");
        ParaDiv("UF_EXIGE_ICMSDESONERADO", c.exige);
        EXPECT_EQ(TMotivoDesoneracaoController::get().temICMSDesonerado(c.cst, c.operGera, c.cliente, c.aliq, c.percBC,
                                                                        c.percBCST, c.cabecalho),
                  c.esperado)
            << c.nome;
    }
}

TEST_F(DesoneracaoTest, CstQueNaoENumeroLevantaErro)
{
    ParaDiv("UF_EXIGE_ICMSDESONERADO", "SP");
    // ",4" occurs in the motives' code list, but is no CST
    EXPECT_NE(MensagemDe<std::exception>(
                  [] { TMotivoDesoneracaoController::get().temICMSDesonerado("0,4", 1, nullptr, 0, 0, 0, false); }),
              TestSupport::SemErro());
}

TEST_F(DesoneracaoTest, CadastroDeProdutoExigeMotivo)
{
    auto &ctrl = TMotivoDesoneracaoController::get();
    Exec("insert into CDOPERC (CODOPER, GERAICMSDESONERADO) values ('001', 0)");
    ParaDiv("UF_EXIGE_ICMSDESONERADO", "RJ,MG");
    EXPECT_FALSE(ctrl.exigeMotivoDesonercaoCadProd());
    Exec("update CDOPERC set GERAICMSDESONERADO = 1");
    EXPECT_TRUE(ctrl.exigeMotivoDesonercaoCadProd());
    Filial("S", "3", "SP");
    EXPECT_FALSE(ctrl.exigeMotivoDesonercaoCadProd());
    Filial("N", "3", "RJ");
    Exec("update CDOPERC set GERAICMSDESONERADO = 0");
    EXPECT_TRUE(ctrl.exigeMotivoDesonercaoCadProd());
}

TEST_F(DesoneracaoTest, Motivos)
{
    auto &ctrl = TMotivoDesoneracaoController::get();
    EXPECT_EQ(ctrl.retornaCodigosTributarios("  "), "20,40,41,40,70,90");
    EXPECT_EQ(ctrl.retornaCodigosTributarios("CODIGO_MOTIVO = 7"), "40,70,90");
    auto lista = ctrl.retornaColMotivoDesoneracao();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 2);

    UMotivoDesoneracaoDAO::TMotivoDesoneracaoDAO dao(Shared());
    auto m = dao.retorna(7);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->DescricaoMotivo(), "SUFRAMA");
    m->setCodigosTributarios("40");
    EXPECT_TRUE(dao.update(*m));
    EXPECT_EQ(dao.retorna(7)->CodigosTributarios(), "40");
    EXPECT_TRUE(dao.deleta(7));
    EXPECT_FALSE(dao.deleta(7));
    EXPECT_FALSE(dao.retorna(7));
    TMotivoDesoneracao repetido;
    repetido.setCodigoMotivo(9);
    EXPECT_PRED_FORMAT2(
        TestSupport::IniciaCom, MensagemDe([&] { dao.insere(repetido); }),
        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TMotivoDesoneracaoDAO.\rMotivo: "));
}

} // namespace
