#include "foundation/funcoes/funcoes.h"

#include "foundation/connection/Util.Conexao.h"
#include "parameters/ParametrosBO.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QVariantList>

using Rtl::EncodeDate;
using Rtl::EncodeDateTime;

namespace {

class FuncoesLancamentos : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TestSupport::TDatabaseTest::SetUp();
        Util::Conexao::TConexao::get().DefineParametrosConexaoTemp(DatabasePath(), "SYSDBA", "masterkey");
        ParametrosBO::TParametrosBO::DestroyInstancia();
        funcoes::EmpresaAtual = QStringLiteral("01");
        funcoes::UsuarioAtual = QStringLiteral("MARIA");
        funcoes::DataMovimentoAtual = QStringLiteral("15/03/2026");
        funcoes::EsperaDeadlock = {0, 0};

        Saldos.FieldDefs().Add(QStringLiteral("CODEMPRESA"), Db::TFieldType::ftString, 2);
        Saldos.FieldDefs().Add(QStringLiteral("SALDOINICIAL"), Db::TFieldType::ftString, 1);
        Saldos.FieldDefs().Add(QStringLiteral("DATASALDO"), Db::TFieldType::ftDateTime);
        Saldos.CreateDataSet();
        Saldos.AppendRecord({QStringLiteral("01"), QStringLiteral("S"), EncodeDate(2026, 3, 10).Value()});
    }
    void TearDown() override
    {
        ParametrosBO::TParametrosBO::DestroyInstancia();
        Util::Conexao::TConexao::Finaliza();
        funcoes::EmpresaAtual.clear();
        funcoes::UsuarioAtual.clear();
        funcoes::DataMovimentoAtual.clear();
        funcoes::EsperaDeadlock = funcoes::TEsperaDeadlock();
        TestSupport::TDatabaseTest::TearDown();
    }

    void UsarLog(const char *valor)
    {
        Conn().ExecSQL(QStringLiteral("DELETE FROM PARACAD"));
        Conn().ExecSQL(QStringLiteral("INSERT INTO PARACAD (USARLOG) VALUES ('%1')").arg(QLatin1String(valor)));
        ParametrosBO::TParametrosBO::DestroyInstancia();
    }

    int Conta(const QString &sql)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(sql);
        q.Open();
        return q.Fields(0).AsInteger();
    }

    QString Texto(const QString &sql)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(sql);
        q.Open();
        return q.IsEmpty() ? QStringLiteral("<nenhuma linha>") : q.Fields(0).AsString();
    }

    // A writer of the audit trail that refuses: the second write of a posting fails.
    void RecusaMovlog()
    {
        Conn().ExecSQL(QStringLiteral("CREATE EXCEPTION E_RECUSA 'gravação recusada'"));
        Db::ExecuteScript(Conn(),
                          QStringLiteral("SET TERM ^ ;\nCREATE TRIGGER MOVLOG_RECUSA FOR MOVLOG BEFORE INSERT AS "
                                         "BEGIN EXCEPTION E_RECUSA; END^\nSET TERM ; ^\n"));
    }

    void Caixa(const QString &data, const QString &empresa = QStringLiteral("01"),
               const QString &historico = QStringLiteral("Recebimento 123 cliente 45"),
               const QString &despesa = QString())
    {
        Db::TQuery q(&Conn());
        funcoes::GravaMovimen(empresa, data, QStringLiteral("101"), historico, QStringLiteral("000000000001"),
                              QStringLiteral("C"), QStringLiteral("NF77"), QStringLiteral("N"), 150.25, q, Saldos,
                              despesa, QStringLiteral("N"), QStringLiteral("CC1"), QStringLiteral("T1"));
    }

    Db::TClientDataSet Saldos;
};

TEST_F(FuncoesLancamentos, CashPostingChecksTheBalanceStart)
{
    UsarLog("N");
    // On the day the balance starts: refused with the start date, nothing written.
    try {
        Caixa(QStringLiteral("10/03/2026"));
        FAIL() << "sem erro";
    } catch (const Rtl::Exception &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("A data do lançamento do caixa deve ser maior que a data de inicio do "
                                 "saldo da filial (10/03/2026)."));
    }
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM MOVIMEN")), 0);

    // One day later it is written, with every column; an empty expense company is the posting company.
    Caixa(QStringLiteral("11/03/2026"));
    Db::TQuery q(&Conn());
    q.SQL().setText(QStringLiteral("SELECT * FROM MOVIMEN"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(u"NUMORD").AsString(), QStringLiteral("000000000001"));
    EXPECT_EQ(q.FieldByName(u"CODEMPRESA").AsString(), QStringLiteral("01"));
    EXPECT_EQ(q.FieldByName(u"CONTACX").AsString(), QStringLiteral("101"));
    EXPECT_EQ(q.FieldByName(u"DC").AsString(), QStringLiteral("C"));
    EXPECT_EQ(Rtl::DateToStr(q.FieldByName(u"DT_MOVIMENTO").AsDateTime()), QStringLiteral("11/03/2026"));
    EXPECT_DOUBLE_EQ(q.FieldByName(u"VALORMOV").AsFloat(), 150.25);
    EXPECT_EQ(q.FieldByName(u"CODEMPRESADESPESA").AsString(), QStringLiteral("01"));
    EXPECT_EQ(q.FieldByName(u"USUARIO").AsString(), QStringLiteral("MARIA"));
    EXPECT_EQ(q.FieldByName(u"CODTURNO").AsString(), QStringLiteral("T1"));
    EXPECT_EQ(q.FieldByName(u"CENTROCUSTO").AsString(), QStringLiteral("CC1"));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM MOVLOG")), 0);
}

TEST_F(FuncoesLancamentos, CashPostingWithoutBalanceAlertsAndWritesNothing)
{
    UsarLog("S");
    Ui::TScriptedAnswerer respostas;
    Caixa(QStringLiteral("20/03/2026"), QStringLiteral("02"));
    ASSERT_EQ(respostas.Count(), 1);
    EXPECT_EQ(respostas.LastText(),
              QStringLiteral("Saldo desta empresa não foi inicializado!\r\nO movimento de caixa não será realizado!"));

    Db::TQuery q(&Conn());
    funcoes::GravaMovimenQuery(QStringLiteral("02"), QStringLiteral("20/03/2026"), QStringLiteral("101"),
                               QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("D"), QString(),
                               QStringLiteral("N"), 1, q, Saldos, QString(), QStringLiteral("N"), QString());
    EXPECT_EQ(respostas.LastText(),
              QStringLiteral("Saldo desta empresa não foi inicializado!\r\nEste movimento não será realizado!"));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM MOVIMEN")), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM MOVLOG")), 0);
}

TEST_F(FuncoesLancamentos, CashPostingWritesItsAuditRow)
{
    UsarLog("S");
    // A blank date takes the movement date; the key keeps only the digits of the history and is cut to the
    // column's 50 characters.
    const QString historico = QStringLiteral("Recebimento 1234567890 cliente 1234567890 parcela 99");
    Caixa(QStringLiteral("  /  /    "), QStringLiteral("01"), historico, QStringLiteral("03"));
    EXPECT_EQ(Texto(QStringLiteral("SELECT DT_MOVIMENTO FROM MOVIMEN")).left(10), QStringLiteral("15/03/2026"));
    EXPECT_EQ(Texto(QStringLiteral("SELECT CODEMPRESADESPESA FROM MOVIMEN")), QStringLiteral("03"));

    Db::TQuery q(&Conn());
    q.SQL().setText(QStringLiteral("SELECT * FROM MOVLOG"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    const QString chave = QStringLiteral("01") + QStringLiteral("000000000001") + QStringLiteral("NF77") +
        QStringLiteral("1234567890123456789099") + QStringLiteral("MARIA");
    EXPECT_EQ(q.FieldByName(u"NOMETAB").AsString(), QStringLiteral("MOVIMEN"));
    EXPECT_EQ(q.FieldByName(u"CHAVE").AsString(), chave.left(50));
    EXPECT_EQ(q.FieldByName(u"ACAO").AsString(), QStringLiteral("Inclusão"));
    EXPECT_EQ(q.FieldByName(u"USUARIO").AsString(), QStringLiteral("MARIA"));
    EXPECT_EQ(q.FieldByName(u"SISTEMA").AsString(), QStringLiteral("FAT"));
    EXPECT_EQ(q.FieldByName(u"OBSERVACAO").AsString(), historico);
    EXPECT_EQ(q.FieldByName(u"HORA").AsString().size(), 8);
}

TEST_F(FuncoesLancamentos, CashPostingIsWrittenWholeOrNotAtAll)
{
    UsarLog("S");
    RecusaMovlog();

    // On its own transaction.
    EXPECT_THROW(Caixa(QStringLiteral("11/03/2026")), Db::EDatabaseError);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM MOVIMEN")), 0);

    // Inside the caller's: the caller's own write stays, the posting leaves nothing behind.
    Conn().StartTransaction();
    Conn().ExecSQL(QStringLiteral("INSERT INTO MOVIMEN (NUMORD, CODEMPRESA) VALUES ('999', '01')"));
    Db::TQuery q(&Conn());
    EXPECT_THROW(funcoes::GravaMovimenQuery(QStringLiteral("01"), QStringLiteral("11/03/2026"), QStringLiteral("101"),
                                            QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("C"), QString(),
                                            QStringLiteral("N"), 5, q, Saldos, QString(), QStringLiteral("N"),
                                            QString()),
                 Db::EDatabaseError);
    EXPECT_TRUE(Conn().InTransaction());
    Conn().Commit();
    EXPECT_EQ(Texto(QStringLiteral("SELECT LIST(NUMORD) FROM MOVIMEN")), QStringLiteral("999"));
}

TEST_F(FuncoesLancamentos, BankPostings)
{
    funcoes::EmpresaAtual = QStringLiteral("07");
    Db::TQuery q(&Conn());
    const auto momento = EncodeDateTime(2026, 3, 15, 14, 35, 48, 0);
    funcoes::GravaMoviBan(q, QStringLiteral("01"), QStringLiteral("341"), QStringLiteral("1234"),
                          QStringLiteral("55555"), QStringLiteral("  /  /    "), QStringLiteral("1"),
                          QStringLiteral("DEP"), QStringLiteral("DOC1"), QStringLiteral("C"), 99.5, QStringLiteral("N"),
                          QStringLiteral("S"), QStringLiteral("01"), QStringLiteral("CC"), QString(), QString(),
                          QStringLiteral("12a"), QStringLiteral("Depósito"), momento, QStringLiteral("CC1"),
                          QStringLiteral("NF1"), QStringLiteral("99"), true, QStringLiteral("Liquidação Simples"));
    funcoes::GravaMoviBanQuery(q, QStringLiteral("01"), QStringLiteral("341"), QStringLiteral("1234"),
                               QStringLiteral("55555"), QStringLiteral("16/03/2026"), QStringLiteral("2"),
                               QStringLiteral("TRF"), QStringLiteral("DOC2"), QStringLiteral("D"), 10,
                               QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("01"), QStringLiteral("CC"),
                               QString(), QString(), QString(), QStringLiteral("Transferência"), momento,
                               QStringLiteral("CC1"), QStringLiteral("99"), QStringLiteral("Retorno"));

    Db::TQuery l(&Conn());
    l.SQL().setText(QStringLiteral("SELECT * FROM MOVIBAN ORDER BY NUMORD"));
    l.Open();
    ASSERT_EQ(l.RecordCount(), 2);
    // Dataset form: blank date is the movement date, CTCONTAB that is no integer stays empty, the origin is
    // the current company, the moment is kept whole.
    EXPECT_EQ(Rtl::DateToStr(l.FieldByName(u"DATAMOV").AsDateTime()), QStringLiteral("15/03/2026"));
    EXPECT_TRUE(l.FieldByName(u"CTCONTAB").IsNull());
    EXPECT_EQ(l.FieldByName(u"CODEMPRESAORIGEM").AsString(), QStringLiteral("07"));
    EXPECT_EQ(l.FieldByName(u"REFDEPOSITO").AsInteger(), 1);
    EXPECT_EQ(l.FieldByName(u"NUMDOCORIG").AsString(), QStringLiteral("NF1"));
    EXPECT_EQ(Rtl::DateTimeToStr(l.FieldByName(u"DATAHORA").AsDateTime()), QStringLiteral("15/03/2026 14:35:48"));
    EXPECT_EQ(l.FieldByName(u"ROTINADEORIGEM").AsString(), QStringLiteral("Liquidação Simples"));
    l.Next();
    // Query form: empty CTCONTAB is 0, the origin company as given, the moment to the minute.
    EXPECT_EQ(l.FieldByName(u"CTCONTAB").AsInteger(), 0);
    EXPECT_EQ(l.FieldByName(u"CODEMPRESAORIGEM").AsString(), QStringLiteral("99"));
    EXPECT_EQ(Rtl::DateTimeToStr(l.FieldByName(u"DATAHORA").AsDateTime()), QStringLiteral("15/03/2026 14:35:00"));
    EXPECT_DOUBLE_EQ(l.FieldByName(u"VALORMOV").AsFloat(), 10);

    struct Caso {
        const char *empresa, *data, *numOrd, *tipo, *doc;
        bool acha;
    } casos[] = {
        {"", "", "", "", "", true},         {"01", "16/03/2026", "2", "TRF", "DOC2", true},
        {"02", "", "", "", "", false},      {"", "17/03/2026", "", "", "", false},
        {"", "", "", "DEP", "DOC2", false}, {"", "31/02/2026", "", "", "", false}, // no date: false, no error
    };
    for (const auto &c : casos)
        EXPECT_EQ(funcoes::PesquisaMoviBan(q, QLatin1String(c.empresa), QStringLiteral("341"), QStringLiteral("1234"),
                                           QStringLiteral("55555"), QLatin1String(c.data), QLatin1String(c.numOrd),
                                           QLatin1String(c.tipo), QLatin1String(c.doc)),
                  c.acha)
            << c.empresa << c.data << c.numOrd << c.tipo << c.doc;
    EXPECT_FALSE(funcoes::PesquisaMoviBan(q, QString(), QStringLiteral("999"), QStringLiteral("1234"),
                                          QStringLiteral("55555"), QString(), QString(), QString(), QString()));
}

TEST_F(FuncoesLancamentos, AuditWriters)
{
    UsarLog("N");
    struct Caso {
        const char *letra, *acao, *acaoQuery;
    } casos[] = {
        {"I", "Inclusão", "Inclusão"},
        {"E", "Exclusão", "Exclusão"},
        {"A", "Alteração", "Alteração"},
        {"D", "Desativou", "Desativou"},
        {"L", "Liquidação", "Liquidação"},
        {"P", "Protesto", "Protesto"},
        {"R", "Prorrogação", "Prorrogação"},
        {"F", "Transferência", "Transferência"},
        {"S", "Estorno", "Estorno"},
        {"C", "Liberacao", "Liberacao"},
        {"X", "Erro na Gravação", "Erro na Gravação"},
        {"T", "", "Tomou ciência"},
        {"M", "", "Marcou parâmetro"},
        {"Z", "", ""},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(funcoes::AcaoMovlog(QLatin1String(c.letra)), QString::fromUtf8(c.acao)) << c.letra;
        EXPECT_EQ(funcoes::AcaoMovlog(QLatin1String(c.letra), true), QString::fromUtf8(c.acaoQuery)) << c.letra;
    }

    // GravaMovlog writes whatever USARLOG says; GravaMovlogQuery only with "S".
    funcoes::GravaMovlog(QStringLiteral("DocuRec"), QStringLiteral("01;FT;1"), QStringLiteral("T"), nullptr,
                         QStringLiteral("obs"));
    Db::TQuery q(&Conn());
    funcoes::GravaMovlogQuery(QStringLiteral("DocuRec"), QStringLiteral("01;FT;2"), QStringLiteral("T"), q,
                              QStringLiteral("obs"));
    EXPECT_EQ(Texto(QStringLiteral("SELECT LIST(CHAVE || '=' || NOMETAB || '=' || ACAO) FROM MOVLOG")),
              QStringLiteral("01;FT;1=DOCUREC="));
    UsarLog("S");
    funcoes::GravaMovlogQuery(QStringLiteral("DocuRec"), QStringLiteral("01;FT;2"), QStringLiteral("M"), q,
                              QStringLiteral("obs"));
    EXPECT_EQ(Texto(QStringLiteral("SELECT ACAO || '=' || SISTEMA FROM MOVLOG WHERE CHAVE = '01;FT;2'")),
              QStringLiteral("Marcou parâmetro=FAT"));
}

// ---- stock ----

class FuncoesMvGeral : public FuncoesLancamentos {
protected:
    void SetUp() override
    {
        FuncoesLancamentos::SetUp();
        Conn().ExecSQL(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000123', 'Parafuso')"));
        Conn().ExecSQL(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000124', 'Porca')"));
    }

    bool Grava(Db::TStoredProc &proc, const QString &operacao, double quantidade,
               const QString &tipoMov = QStringLiteral("01"), const QString &documento = QStringLiteral("NF10"),
               const QString &produto = QStringLiteral("000123"), const QString &converte = QStringLiteral("N"),
               const QString &outroProduto = QStringLiteral("N"))
    {
        return funcoes::FGrava_MvGeral(proc, QStringLiteral("01"), produto, QStringLiteral("0000"),
                                       EncodeDateTime(2026, 3, 15, 16, 20, 0, 0), QStringLiteral("F"),
                                       QStringLiteral("00000045"), tipoMov, documento, quantidade, 2.5, 0, 2.5,
                                       QString(), QStringLiteral("UN"), converte, outroProduto, operacao);
    }

    double Estoque(const QString &produto = QStringLiteral("000123"))
    {
        return funcoes::RetornaEstoqueProduto(&Conn(), produto, QStringLiteral("0000"), QStringLiteral("01"));
    }
};

TEST_F(FuncoesMvGeral, RecordsAlterExcludeAndKeepsTheMirror)
{
    Db::TStoredProc proc(&Conn());
    proc.setStoredProcName(QStringLiteral("PGRAVA_MVGERAL"));
    Ui::TScriptedAnswerer respostas;

    ASSERT_TRUE(Grava(proc, QStringLiteral("I"), 10));
    ASSERT_TRUE(Grava(proc, QStringLiteral("I"), 4, QStringLiteral("56"), QStringLiteral("PED1")));
    EXPECT_DOUBLE_EQ(Estoque(), 6);
    EXPECT_EQ(respostas.Count(), 0);

    // The exit was recorded after the entry, on the day alone, with the stock before it.
    Db::TQuery q(&Conn());
    EXPECT_TRUE(funcoes::PesquisaMvGeral(q, QStringLiteral("1"), QStringLiteral("F"), QString(), QStringLiteral("PED1"),
                                         QStringLiteral("123"), QStringLiteral("0000"), QStringLiteral("15/03/2026"),
                                         QStringLiteral("56")));
    EXPECT_DOUBLE_EQ(q.FieldByName(u"ESTOQANT").AsFloat(), 10);
    EXPECT_EQ(Rtl::DateTimeToStr(q.FieldByName(u"DT_MOVIMENTO").AsDateTime()), QStringLiteral("15/03/2026"));
    EXPECT_FALSE(funcoes::PesquisaMvGeral(q, QStringLiteral("01"), QString(), QString(), QString(),
                                          QStringLiteral("123"), QString(), QString(), QStringLiteral("51")));

    // Re-recording the entry with 12 moves the stock and the stock before the exit.
    ASSERT_TRUE(Grava(proc, QStringLiteral("A"), 12));
    EXPECT_DOUBLE_EQ(Estoque(), 8);
    funcoes::PesquisaMvGeral(q, QStringLiteral("01"), QString(), QString(), QStringLiteral("PED1"), QString(),
                             QString(), QString(), QString());
    EXPECT_DOUBLE_EQ(q.FieldByName(u"ESTOQANT").AsFloat(), 12);

    // Excluding the entry leaves the exit alone.
    ASSERT_TRUE(Grava(proc, QStringLiteral("E"), 12));
    EXPECT_DOUBLE_EQ(Estoque(), -4);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM MVGERAL")), 1);

    // The stored mirror is the MD5 of the mirror text of the balance at the movement date.
    const QByteArray espelho = funcoes::TextoEspelhoEstoque(QStringLiteral("000123"), QStringLiteral("Parafuso"),
                                                            QStringLiteral("15/03/2026"), -4);
    EXPECT_EQ(Texto(QStringLiteral("SELECT ESPELHOESTOQUE FROM COMPPROD WHERE CODPROD = '000123'")),
              QString::fromLatin1(QCryptographicHash::hash(espelho, QCryptographicHash::Md5).toHex().toUpper()));
    EXPECT_TRUE(QDir(ProgramDir()).entryList({QStringLiteral("EspelhoEstoque*")}).isEmpty());
}

TEST_F(FuncoesMvGeral, WriteOffProductAndConversion)
{
    // A box of 12 sold by the box lowers the stock of the unit product, in units.
    Conn().ExecSQL(
        QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODPRODBAIXA, FATORCONVBAIXA, MULTDIVBAIXA) "
                       "VALUES ('000125', 'Caixa de porcas', '000124', 12, 'M')"));
    Db::TStoredProc proc(&Conn());
    proc.setStoredProcName(QStringLiteral("PGRAVA_MVGERAL"));
    Ui::TScriptedAnswerer respostas;
    ASSERT_TRUE(Grava(proc, QStringLiteral("I"), 2, QStringLiteral("56"), QStringLiteral("CUPOM1"),
                      QStringLiteral("000125"), QStringLiteral("S"), QStringLiteral("S")));
    EXPECT_DOUBLE_EQ(Estoque(QStringLiteral("000124")), -24);
    EXPECT_DOUBLE_EQ(Estoque(QStringLiteral("000125")), 0);
    EXPECT_EQ(Texto(QStringLiteral("SELECT CODPROD || '=' || QUANTIDADE FROM MVGERAL")).left(9),
              QStringLiteral("000124=24"));

    // Without the flags the movement stays on the product as given.
    ASSERT_TRUE(
        Grava(proc, QStringLiteral("I"), 2, QStringLiteral("56"), QStringLiteral("CUPOM2"), QStringLiteral("000125")));
    EXPECT_DOUBLE_EQ(Estoque(QStringLiteral("000125")), -2);

    // Including the same movement twice is refused, and says so.
    EXPECT_FALSE(
        Grava(proc, QStringLiteral("I"), 2, QStringLiteral("56"), QStringLiteral("CUPOM2"), QStringLiteral("000125")));
    EXPECT_TRUE(respostas.LastText().contains(QStringLiteral("Movimento de estoque ja gravado")));
    EXPECT_DOUBLE_EQ(Estoque(QStringLiteral("000125")), -2);
}

TEST_F(FuncoesMvGeral, RefusesBadArgumentsBeforeTheDatabase)
{
    Db::TStoredProc proc(&Conn());
    proc.setStoredProcName(QStringLiteral("PROCEDIMENTO_QUE_NAO_EXISTE"));
    Ui::TScriptedAnswerer respostas;
    EXPECT_FALSE(Grava(proc, QStringLiteral("X"), 1));
    EXPECT_EQ(respostas.LastText(),
              QStringLiteral("Foi passada uma operação inválida p/ a função \"FGrava_MvGeral\"!"));

    EXPECT_FALSE(funcoes::FGrava_MvGeral(proc, QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("0000"),
                                         Rtl::TDateTime(0), QStringLiteral("F"), QStringLiteral("1"),
                                         QStringLiteral("01"), QStringLiteral("NF"), 1, 0, 0, 0, QString(), QString(),
                                         QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("A")));
    EXPECT_EQ(respostas.LastText(),
              QStringLiteral("Erro ao tentar alterar na MvGeral: \"A data do movimento é inválida!\""));
    EXPECT_EQ(respostas.Count(), 2);
}

TEST_F(FuncoesMvGeral, AFailedMirrorUndoesTheMovement)
{
    // The second write of the posting (the mirror digest) is refused.
    Conn().ExecSQL(QStringLiteral("CREATE EXCEPTION E_RECUSA 'espelho recusado'"));
    Db::ExecuteScript(Conn(),
                      QStringLiteral("SET TERM ^ ;\nCREATE TRIGGER COMPPROD_RECUSA FOR COMPPROD BEFORE UPDATE AS "
                                     "BEGIN IF (NEW.ESPELHOESTOQUE IS NOT NULL) THEN EXCEPTION E_RECUSA; END^\n"
                                     "SET TERM ; ^\n"));
    Db::TStoredProc proc(&Conn());
    proc.setStoredProcName(QStringLiteral("PGRAVA_MVGERAL"));
    Ui::TScriptedAnswerer respostas;

    struct Caso {
        const char *operacao, *tipoMov, *cabecalho, *conselho;
    } casos[] = {
        {"I", "49",
         "Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:", "Exclua o produto e inclua novamente!"},
        {"I", "50", "Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:",
         "Cancele o faturamento e fature novamente o pedido!"},
        {"A", "5",
         "Ocorreu o seguinte erro durante a alteração no arquivo MvGeral:", "Exclua o produto e inclua novamente!"},
    };
    for (const auto &c : casos) {
        EXPECT_FALSE(Grava(proc, QLatin1String(c.operacao), 3, QLatin1String(c.tipoMov)));
        const QStringList linhas = respostas.LastText().split(QStringLiteral("\r\n"));
        ASSERT_GE(linhas.size(), 3) << c.tipoMov;
        EXPECT_EQ(linhas.first(), QString::fromUtf8(c.cabecalho));
        EXPECT_TRUE(respostas.LastText().contains(QStringLiteral("espelho recusado")));
        EXPECT_EQ(linhas.last(), QString::fromUtf8(c.conselho));
    }
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM MVGERAL")), 0);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM COMPPROD")), 0);
}

TEST_F(FuncoesMvGeral, DeadlocksAreRetriedAskingEvery32)
{
    // A stock procedure that meets a deadlock while the counter is below zero.
    Conn().ExecSQL(QStringLiteral("CREATE GENERATOR G_TESTE_DEADLOCK"));
    Conn().ExecSQL(QStringLiteral("CREATE EXCEPTION E_TESTE_DEADLOCK 'deadlock simulado'"));
    Db::ExecuteScript(
        Conn(),
        QStringLiteral(
            "SET TERM ^ ;\n"
            "CREATE PROCEDURE PTESTE_DEADLOCK (PCODEMPRESA VARCHAR(2), PCODPROD VARCHAR(6), PCODGRADE VARCHAR(4), "
            "PDT_MOVIMENTO DATE, PTIPOAGENTE VARCHAR(1), PCODIGOAGENTE VARCHAR(10), PTIPOMOV VARCHAR(2), "
            "PDOCUMENTO VARCHAR(15), PQUANTIDADE DOUBLE PRECISION, PPRECOCUSTO DOUBLE PRECISION, "
            "PPRECOVENDA DOUBLE PRECISION, PPRECOENTRADA DOUBLE PRECISION, PTURNO VARCHAR(2), PUNIDADESAIDA "
            "VARCHAR(6), "
            "PCONVERTER_QUANT_PRECO VARCHAR(1), PBAIXAR_OUTRO_PRODUTO VARCHAR(1), POPERACAO VARCHAR(1)) AS "
            "BEGIN IF (GEN_ID(G_TESTE_DEADLOCK, 1) <= 0) THEN EXCEPTION E_TESTE_DEADLOCK; "
            "EXECUTE PROCEDURE PGRAVA_MVGERAL(:PCODEMPRESA, :PCODPROD, :PCODGRADE, :PDT_MOVIMENTO, :PTIPOAGENTE, "
            ":PCODIGOAGENTE, :PTIPOMOV, :PDOCUMENTO, :PQUANTIDADE, :PPRECOCUSTO, :PPRECOVENDA, :PPRECOENTRADA, "
            ":PTURNO, "
            ":PUNIDADESAIDA, :PCONVERTER_QUANT_PRECO, :PBAIXAR_OUTRO_PRODUTO, :POPERACAO); END^\n"
            "SET TERM ; ^\n"));
    Db::TStoredProc proc(&Conn());
    proc.setStoredProcName(QStringLiteral("PTESTE_DEADLOCK"));

    // 70 deadlocks: asked at the 32nd and the 64th, Yes both times, then written.
    Conn().ExecSQL(QStringLiteral("SET GENERATOR G_TESTE_DEADLOCK TO -70"));
    {
        Ui::TScriptedAnswerer respostas({Ui::mrYes, Ui::mrYes});
        EXPECT_TRUE(Grava(proc, QStringLiteral("I"), 5));
        ASSERT_EQ(respostas.Count(), 2);
        EXPECT_EQ(respostas.Dialogs()[0].Text,
                  QStringLiteral("Falha na gravação de estoque.\r\nDeadlock após 32 "
                                 "tentativas.\r\nDeseja continuar tentando?"));
        EXPECT_TRUE(respostas.Dialogs()[1].Text.contains(QStringLiteral("Deadlock após 64 tentativas.")));
    }
    EXPECT_DOUBLE_EQ(Estoque(), 5);

    // No at the 32nd: the movement fails with the database's message and nothing more is tried.
    Conn().ExecSQL(QStringLiteral("SET GENERATOR G_TESTE_DEADLOCK TO -70"));
    Ui::TScriptedAnswerer respostas({Ui::mrNo});
    EXPECT_FALSE(Grava(proc, QStringLiteral("I"), 5, QStringLiteral("02"), QStringLiteral("NF11")));
    ASSERT_EQ(respostas.Count(), 2);
    EXPECT_TRUE(respostas.LastText().contains(QStringLiteral("deadlock simulado")));
    EXPECT_EQ(Texto(QStringLiteral("SELECT GEN_ID(G_TESTE_DEADLOCK, 0) FROM RDB$DATABASE")), QStringLiteral("-38"));
    EXPECT_DOUBLE_EQ(Estoque(), 5);
}

} // namespace
