#include "foundation/funcoes/funcoes.h"

#include "foundation/connection/Util.Conexao.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"

#include <QHash>
#include <QVariantList>

namespace {

const QString kInsertMvInteg = QStringLiteral(
    "insert into MVINTEG (DT_MOVIMENTO, ACAO, TABELA, ALIAS, CHAVE, CAMPO1, CAMPO2, CAMPO3, CAMPO4) VALUES "
    "(:Data, :Acao, :Tabela, :Alias, :Chave, :Campo1, :Campo2, :Campo3, :Campo4)");
const QString kInsertMvInteg6 = QStringLiteral(
    "insert into MVINTEG (DT_MOVIMENTO, ACAO, TABELA, ALIAS, CHAVE, CAMPO1, CAMPO2, CAMPO3, CAMPO4, CAMPO5, CAMPO6) "
    "VALUES (:Data, :Acao, :Tabela, :Alias, :Chave, :Campo1, :Campo2, :Campo3, :Campo4, :Campo5, :Campo6)");

QString Q(const QString &texto)
{
    return u'"' + texto + u'"';
}

class FuncoesContabil : public TestSupport::TDatabaseTest {
protected:
    void TearDown() override
    {
        funcoes::EscolheContaContabil = nullptr;
        funcoes::MascaraContabil.clear();
        funcoes::DataMovimentoAtual.clear();
        TestSupport::TDatabaseTest::TearDown();
    }

    // The integration row written last.
    std::unique_ptr<Db::TQuery> Linha()
    {
        auto q = std::make_unique<Db::TQuery>(&Conn());
        q->SQL().setText(QStringLiteral("SELECT * FROM MVINTEG ORDER BY ID DESC"));
        q->Open();
        return q;
    }
};

TEST(FuncoesMvInteg, ChunksOfTheSerializedRecord)
{
    // Flushed before a value that would bring the text to 250: 246 + 1 + 3.
    auto campos = funcoes::SerializaMvInteg({QString(244, u'a'), QStringLiteral("x")}, 5, true);
    EXPECT_EQ(campos.Campo[0], Q(QString(244, u'a')));
    EXPECT_EQ(campos.Campo[1], Q(QStringLiteral("x"))); // the rest goes in without "#"
    campos = funcoes::SerializaMvInteg({QString(243, u'a'), QStringLiteral("x")}, 5, true);
    EXPECT_EQ(campos.Campo[0], Q(QString(243, u'a')) + u'#' + Q(QStringLiteral("x")));
    EXPECT_TRUE(campos.Campo[1].isEmpty());

    // Six values of 250 characters: five chunks (each cut to 250, "#" in front from the second on) and the
    // last in CAMPO6 when the statement has it; lost otherwise.
    QStringList seis;
    for (char c : {'a', 'b', 'c', 'd', 'e', 'f'})
        seis << QString(250, QLatin1Char(c));
    campos = funcoes::SerializaMvInteg(seis, 5, true);
    EXPECT_EQ(campos.Campo[0], (Q(seis[0])).left(250));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(campos.Campo[i], (u'#' + Q(seis[i])).left(250)) << i;
    EXPECT_EQ(campos.Campo6, Q(seis[5]));
    campos = funcoes::SerializaMvInteg(seis, 5, false);
    EXPECT_TRUE(campos.Campo6.isEmpty());
    EXPECT_EQ(campos.Campo[4], (u'#' + Q(seis[4])).left(250));
    campos = funcoes::SerializaMvInteg(seis, 3, false);
    EXPECT_EQ(campos.Campo[2], (u'#' + Q(seis[2])).left(250));
    EXPECT_TRUE(campos.Campo[3].isEmpty());

    // Once CAMPO5 is filled everything else stays together for CAMPO6.
    campos = funcoes::SerializaMvInteg(seis + QStringList{QStringLiteral("g")}, 5, true);
    EXPECT_EQ(campos.Campo6, Q(seis[5]) + u'#' + Q(QStringLiteral("g")));
}

TEST(FuncoesMvInteg, KeyValidity)
{
    struct Caso {
        const char *chave;
        bool valida;
    } casos[] = {
        {"01;FT;123", true}, {"01;FT;", true},  {"123", true},    {"", true},
        {";01", false},      {"01; ;2", false}, {"01;;2", false}, {"01;FT; ", true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(funcoes::ChaveMvIntegValida(QLatin1String(c.chave)), c.valida) << c.chave;
}

TEST_F(FuncoesContabil, IntegrationRowOfADataSet)
{
    Db::TClientDataSet origem;
    origem.FieldDefs().Add(QStringLiteral("TEXTO"), Db::TFieldType::ftString, 10);
    origem.FieldDefs().Add(QStringLiteral("VALOR"), Db::TFieldType::ftFloat);
    origem.FieldDefs().Add(QStringLiteral("VAZIO"), Db::TFieldType::ftString, 10);
    origem.FieldDefs().Add(QStringLiteral("NEGATIVO"), Db::TFieldType::ftFloat);
    origem.FieldDefs().Add(QStringLiteral("ATIVO"), Db::TFieldType::ftBoolean);
    origem.FieldDefs().Add(QStringLiteral("QUANDO"), Db::TFieldType::ftDate);
    origem.FieldDefs().Add(QStringLiteral("NOTA"), Db::TFieldType::ftMemo);
    origem.CreateDataSet();

    Db::TQuery insert(&Conn());
    insert.SQL().setText(kInsertMvInteg);
    // Empty source: refused unless it is an exclusion.
    try {
        funcoes::GravaMvIntegDataSet(QStringLiteral("Cliente"), QStringLiteral("01"), QStringLiteral("i"), insert,
                                     origem);
        FAIL() << "sem erro";
    } catch (const Rtl::Exception &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("O componente TClientDataSet Cliente está vazio!\r\nNão será gerada a "
                                 "integração para este movimento.\r\nEntre em contado com o suporte."));
    }
    funcoes::GravaMvIntegDataSet(QStringLiteral("Cliente"), QStringLiteral("01"), QStringLiteral("e"), insert, origem);
    auto linha = Linha();
    EXPECT_EQ(linha->FieldByName(u"ACAO").AsString(), QStringLiteral("E"));
    EXPECT_TRUE(linha->FieldByName(u"CAMPO1").AsString().isEmpty());

    origem.AppendRecord(
        {QStringLiteral("A"), 12.5, QString(), -12.5, true, QDate(2026, 3, 15), QStringLiteral("memo")});
    funcoes::GravaMvIntegDataSet(QStringLiteral("Cliente"), QStringLiteral("01;00000007"), QStringLiteral("a"), insert,
                                 origem);
    linha = Linha();
    EXPECT_EQ(linha->FieldByName(u"CAMPO1").AsString(),
              QStringLiteral("\"A\"#\"0000000000125000\"#\"\"#\"000000000-125000\"#\"True\"#\"15/03/2026\""));
    EXPECT_EQ(linha->FieldByName(u"ACAO").AsString(), QStringLiteral("A"));
    EXPECT_EQ(linha->FieldByName(u"TABELA").AsString(), QStringLiteral("CLIENTE"));
    EXPECT_EQ(linha->FieldByName(u"ALIAS").AsString(), QStringLiteral("DBPLOVANT"));
    EXPECT_EQ(linha->FieldByName(u"CHAVE").AsString(), QStringLiteral("01;00000007"));
    EXPECT_EQ(linha->FieldByName(u"DT_MOVIMENTO").AsDateTime().Value(), Rtl::Date().Value());

    try {
        funcoes::GravaMvIntegDataSet(QStringLiteral("Cliente"), QStringLiteral(";7"), QStringLiteral("I"), insert,
                                     origem);
        FAIL() << "sem erro";
    } catch (const Rtl::Exception &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Componente Cliente:\r\nChave inválida para o MvInteg\r\n;7\r\nNão será "
                                 "gerada a integração para este movimento.\r\nEntre em contado com o suporte."));
    }
}

TEST_F(FuncoesContabil, IntegrationRowOfAQueryAndOfTheTable)
{
    Db::TQuery origem(&Conn());
    origem.SQL().setText(QStringLiteral("SELECT CAST('%1' AS VARCHAR(250)) AS A, CAST('%2' AS VARCHAR(250)) AS B, "
                                        "CAST('%3' AS VARCHAR(250)) AS C, CAST('%4' AS VARCHAR(250)) AS D, "
                                        "CAST('%5' AS VARCHAR(250)) AS E, CAST('%6' AS VARCHAR(250)) AS F, 7 AS G "
                                        "FROM RDB$DATABASE")
                             .arg(QString(250, u'a'), QString(250, u'b'), QString(250, u'c'), QString(250, u'd'),
                                  QString(250, u'e'), QString(250, u'f')));
    origem.Open();
    Db::TQuery insert(&Conn());
    insert.SQL().setText(kInsertMvInteg6);
    funcoes::GravaMvInteg(QStringLiteral("DocuRec"), QStringLiteral("01;FT;1"), QStringLiteral("I"), insert, origem);
    auto linha = Linha();
    EXPECT_EQ(linha->FieldByName(u"CAMPO5").AsString(), (QStringLiteral("#\"") + QString(250, u'e')).left(250));
    EXPECT_EQ(linha->FieldByName(u"CAMPO6").AsString(),
              Q(QString(250, u'f')) + QStringLiteral("#\"0000000000070000\""));

    // The table form keeps three chunks and dates the row with the movement date.
    funcoes::DataMovimentoAtual = QStringLiteral("20/04/2026");
    funcoes::GravaMvIntegTabela(QStringLiteral("DocuRec"), QStringLiteral("01;FT;1"), QStringLiteral("I"), Conn(),
                                origem);
    linha = Linha();
    EXPECT_EQ(Rtl::DateToStr(linha->FieldByName(u"DT_MOVIMENTO").AsDateTime()), QStringLiteral("20/04/2026"));
    EXPECT_EQ(linha->FieldByName(u"CAMPO3").AsString(), (QStringLiteral("#\"") + QString(250, u'c')).left(250));
    EXPECT_TRUE(linha->FieldByName(u"CAMPO4").IsNull());
}

class FuncoesContas : public FuncoesContabil {
protected:
    void SetUp() override
    {
        FuncoesContabil::SetUp();
        auto conta = [&](const char *cod, const char *empresa, const char *tipo, const char *redu, const char *tabela,
                         const char *campo) {
            Db::TQuery q(&Conn());
            q.SQL().setText(QStringLiteral("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU, "
                                           "TABELA, CAMPO) VALUES (:C, :E, :T, :R, :TB, :CP)"));
            q.ParamByName(u"C").setAsString(QLatin1String(cod));
            q.ParamByName(u"E").setAsString(QLatin1String(empresa));
            q.ParamByName(u"T").setAsString(QLatin1String(tipo));
            q.ParamByName(u"R").setAsString(QLatin1String(redu));
            q.ParamByName(u"TB").setAsString(QLatin1String(tabela));
            q.ParamByName(u"CP").setAsString(QLatin1String(campo));
            q.ExecSQL();
        };
        conta("100", "01", "CR", "1234", "", "");
        conta("110", "02", "CR", "4321", "", "");
        conta("200", "01", "AC", "abc", "", "");
        conta("210", "01", "AC", "77", "", "");
        conta("300", "01", "AT", "", "QDocumento", "CONTA");
        conta("310", "01", "AT", "", "QSumida", "CONTA");
        conta("400", "01", "XX", "1", "", "");

        Documento.FieldDefs().Add(QStringLiteral("CONTA"), Db::TFieldType::ftInteger);
        Documento.CreateDataSet();
        Documento.AppendRecord({555});
        Janela = [this](const QString &nome) { return nome == u"QDocumento" ? &Documento : nullptr; };
        IntContaQuery = std::make_unique<Db::TQuery>(&Conn());
        IntContaQuery->SQL().setText(QStringLiteral("SELECT * FROM INTCONTACTI WHERE CODCONTA = :CodConta AND "
                                                    "(CODEMPRESA LIKE :CodEmpresa OR TIPOCODCONTA = 'AT')"));
    }

    void TearDown() override
    {
        IntContaQuery.reset();
        FuncoesContabil::TearDown();
    }

    Db::TClientDataSet Documento;
    funcoes::TJanela Janela;
    std::unique_ptr<Db::TQuery> IntContaQuery;
};

TEST_F(FuncoesContas, ReducedAccountByKind)
{
    const QString semReduzida = QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado para "
                                               "representar uma conta reduzida, porém ele não possui uma conta "
                                               "reduzida válida!");
    struct Caso {
        const char *codigo;
        bool porEmpresa;
        bool acha;
        int conta;
        const char *aviso;
    } casos[] = {
        {"100", true, true, 1234, ""},
        {"110", false, true, 4321, ""}, // another company's row counts when accounts are not per company
        {"210", true, true, 77, ""},
        {"200", true, false, 0,
         "O registro corrente na tabela \"IntContaCtI\" foi configurado para representar um apelido de conta, porém "
         "ele não possui uma conta reduzida válida!"},
        {"300", true, true, 555, ""},
        {"310", true, false, 0,
         "O registro corrente na tabela \"IntContaCtI\" foi configurado para representar um apelido de tabela, porém "
         "não foi possível encontrar a tabela ou o campo indicado pelo mesmo!"},
        {"400", true, false, 0,
         "O campo \"TipoCodConta\" do registro corrente na tabela \"IntContaCtI\" não está configurado corretamente "
         "(AC, AT ou CR)!"},
    };
    for (const auto &c : casos) {
        Ui::TScriptedAnswerer respostas;
        ASSERT_TRUE(
            funcoes::LocalizaIntContaCtI(*IntContaQuery, QStringLiteral("01"), QLatin1String(c.codigo), c.porEmpresa))
            << c.codigo;
        int conta = 0;
        EXPECT_EQ(funcoes::RetornaContaReduzida(*IntContaQuery, Janela, c.porEmpresa, QStringLiteral("01"), conta),
                  c.acha)
            << c.codigo;
        if (c.acha)
            EXPECT_EQ(conta, c.conta) << c.codigo;
        EXPECT_EQ(respostas.LastText(), QString::fromUtf8(c.aviso)) << c.codigo;
    }
    EXPECT_FALSE(funcoes::LocalizaIntContaCtI(*IntContaQuery, QStringLiteral("01"), QStringLiteral("110"), true));

    // An "AT" field that holds no positive account is not found.
    Documento.Edit();
    Documento.FieldByName(u"CONTA").setAsInteger(0);
    Documento.Post();
    funcoes::LocalizaIntContaCtI(*IntContaQuery, QStringLiteral("01"), QStringLiteral("300"), true);
    int conta = 0;
    EXPECT_FALSE(funcoes::RetornaContaReduzida(*IntContaQuery, Janela, true, QStringLiteral("01"), conta));
}

TEST_F(FuncoesContas, MissingAccountsAreAskedFor)
{
    Db::TQuery config(&Conn());
    config.SQL().setText(QStringLiteral("SELECT '100' AS CREDITO, '999' AS DEBITO FROM RDB$DATABASE"));
    config.Open();
    int credito = 0, debito = 0;

    // Not asking: false without a word.
    {
        Ui::TScriptedAnswerer respostas;
        EXPECT_FALSE(funcoes::ValidaContasLancamento(config, *IntContaQuery, Janela, QStringLiteral("01"), true, false,
                                                     credito, debito));
        EXPECT_EQ(respostas.Count(), 0);
    }

    // Asking: only the debit is asked for; the chooser gets the company, nature "D", analytic accounts only.
    QStringList pedidos;
    funcoes::EscolheContaContabil = [&](const QString &empresa, const QString &natureza, bool sinteticas,
                                        funcoes::TOrdenacaoContas ordem, QString &contaAnal, QString &contaRedu) {
        pedidos << empresa + u'/' + natureza + u'/' + (sinteticas ? u'S' : u'N') + u'/' +
                QString::number(static_cast<int>(ordem));
        contaAnal = QStringLiteral("1.01.001");
        contaRedu = QStringLiteral("88");
        return true;
    };
    Ui::TScriptedAnswerer respostas;
    EXPECT_TRUE(funcoes::ValidaContasLancamento(config, *IntContaQuery, Janela, QStringLiteral("01"), true, true,
                                                credito, debito));
    EXPECT_EQ(credito, 1234);
    EXPECT_EQ(debito, 88);
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("01/D/N/0")});
    ASSERT_EQ(respostas.Count(), 1);
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Favor informar a conta contábil de débito para este lançamento."));

    // Both missing, the chooser closed without an account at the debit: false, the credit never asked.
    config.SQL().setText(QStringLiteral("SELECT '998' AS CREDITO, '999' AS DEBITO FROM RDB$DATABASE"));
    config.Open();
    funcoes::EscolheContaContabil = [&](const QString &, const QString &, bool, funcoes::TOrdenacaoContas, QString &,
                                        QString &) { return false; };
    respostas.Clear();
    EXPECT_FALSE(funcoes::ValidaContasLancamento(config, *IntContaQuery, Janela, QStringLiteral("01"), true, true,
                                                 credito, debito));
    EXPECT_EQ(respostas.Count(), 1);
}

TEST_F(FuncoesContabil, EntryNumbersAndPeriod)
{
    Db::TQuery q(&Conn());
    const int primeiro = funcoes::ProximoLancamentoContabil(q);
    EXPECT_EQ(funcoes::ProximoLancamentoContabil(q), primeiro + 1);

    Db::TQuery periodo(&Conn());
    periodo.SQL().setText(QStringLiteral("SELECT CAST('2026-03-01' AS DATE) AS LANCINICIO, CAST('2026-03-31' AS DATE) "
                                         "AS LANCFIM FROM RDB$DATABASE WHERE :CodEmpresa = '01'"));
    const QString mensagem = QStringLiteral("Fora do período contábil.");
    struct Caso {
        const char *empresa, *data;
        bool aceita;
    } casos[] = {
        {"01", "01/03/2026", true},  {"01", "31/03/2026", true},  {"01", "28/02/2026", false},
        {"01", "01/04/2026", false}, {"01", "32/03/2026", false}, {"02", "01/01/1990", true}, // no period row
    };
    for (const auto &c : casos) {
        Ui::TScriptedAnswerer respostas;
        EXPECT_EQ(funcoes::ValidaPeriodoContabil(periodo, QLatin1String(c.empresa), QLatin1String(c.data), mensagem),
                  c.aceita)
            << c.data;
        EXPECT_EQ(respostas.LastText(), c.aceita ? QString() : mensagem) << c.data;
    }
}

TEST_F(FuncoesContabil, FormulasAndBalances)
{
    const QHash<QString, double> valores{{QStringLiteral("BASE"), 1000}, {QStringLiteral("ALIQ"), 2.5}};
    const auto identificadores = [&](const QString &nome) -> std::optional<double> {
        if (!valores.contains(nome))
            return std::nullopt;
        return valores.value(nome);
    };
    QString resultado;
    EXPECT_TRUE(funcoes::AvaliaFormula(QStringLiteral("base * aliq / 100"), resultado, identificadores));
    EXPECT_EQ(resultado, QStringLiteral("25"));
    EXPECT_TRUE(funcoes::AvaliaFormula(QStringLiteral("ALIQ + 0.25"), resultado, identificadores));
    EXPECT_EQ(resultado, QStringLiteral("2,75"));
    try {
        funcoes::AvaliaFormula(QStringLiteral("BASE * TAXA"), resultado, identificadores);
        FAIL() << "sem erro";
    } catch (const Rtl::Exception &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("A Fórmula \"BASE * TAXA\" não pôde ser calculada devido ao seguinte "
                                 "Erro:\r\nIdentificador desconhecido na fórmula: TAXA."));
    }

    // The caller's balance procedure, echoing what it was given.
    Db::ExecuteScript(
        Conn(),
        QStringLiteral(
            "SET TERM ^ ;\n"
            "CREATE PROCEDURE PSALDO_TESTE (CODEMPRESAINI VARCHAR(2), CODEMPRESAFIM VARCHAR(2), CONTAANAL VARCHAR(30), "
            "PRIMEIRODIAMESATUAL VARCHAR(10), DIAATUAL VARCHAR(10), ANOMESATUAL VARCHAR(6)) "
            "RETURNS (SALDOATUAL DOUBLE PRECISION, ECO VARCHAR(100)) AS BEGIN SALDOATUAL = 42.5; "
            "ECO = CODEMPRESAINI || CODEMPRESAFIM || '|' || CONTAANAL || '|' || PRIMEIRODIAMESATUAL || '|' || DIAATUAL "
            "|| "
            "'|' || ANOMESATUAL; END^\n"
            "SET TERM ; ^\n"));
    Db::TStoredProc saldo(&Conn());
    saldo.setStoredProcName(QStringLiteral("PSALDO_TESTE"));
    EXPECT_DOUBLE_EQ(funcoes::SaldoConta(saldo, QStringLiteral("01"), QStringLiteral("03"),
                                         QStringLiteral("15/03/2026"), QStringLiteral("1.#.02..%")),
                     42.5);
    EXPECT_EQ(saldo.ParamByName(u"ECO").AsString(), QStringLiteral("0103|1.02.%|03/01/2026|03/15/2026|202603"));
    EXPECT_DOUBLE_EQ(funcoes::SaldoContaAnterior(saldo, QStringLiteral("01"), QStringLiteral("01"),
                                                 QStringLiteral("01/03/2026"), QStringLiteral("2")),
                     42.5);
    EXPECT_EQ(saldo.ParamByName(u"ECO").AsString(), QStringLiteral("0101|2%|02/01/2026|02/28/2026|202602"));
    EXPECT_DOUBLE_EQ(funcoes::SaldoConta(saldo, QStringLiteral("01"), QStringLiteral("01"),
                                         QStringLiteral("  /  /    "), QStringLiteral("2")),
                     0);
    EXPECT_DOUBLE_EQ(funcoes::SaldoContaAnterior(saldo, QStringLiteral("01"), QStringLiteral("01"),
                                                 QStringLiteral("30/02/2026"), QStringLiteral("2")),
                     0);
}

TEST(FuncoesContasMascara, LevelsOfAnAccountCode)
{
    funcoes::MascaraContabil = QStringLiteral("9.99.999");
    struct Caso {
        int niveis;
        const char *prefixo;
    } casos[] = {
        {0, "%"},
        {1, "1.%"},
        {2, "1.02.%"},
        {3, "1.02.%"},
    };
    for (const auto &c : casos) {
        QString prefixo;
        funcoes::ContaNivel(QStringLiteral("1.02.003"), c.niveis, prefixo);
        EXPECT_EQ(prefixo, QLatin1String(c.prefixo)) << c.niveis;
    }
    funcoes::MascaraContabil.clear();

    struct Nivel {
        const char *conta;
        int nivel;
    } niveis[] = {
        {"1", 1}, {"1.02", 2}, {"1.02.003", 3}, {"1.02 .003", 2}, {"", 1},
    };
    for (const auto &n : niveis)
        EXPECT_EQ(funcoes::NivelConta(QLatin1String(n.conta)), n.nivel) << n.conta;
}

} // namespace
