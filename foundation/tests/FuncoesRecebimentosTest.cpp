#include "foundation/funcoes/funcoes.h"

#include "foundation/connection/Util.Conexao.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

#include <QVariantList>

using Rtl::EncodeDate;
using Rtl::TDateTime;

namespace {

class FuncoesRecebimentos : public TestSupport::TSessaoTest {
protected:
    void SetUp() override
    {
        TSessaoTest::SetUp();
        funcoes::RegParamJuros = funcoes::TRegParamJuros();
    }
    void TearDown() override
    {
        TSessaoTest::TearDown();
        funcoes::RegParamJuros = funcoes::TRegParamJuros();
        funcoes::EmpresaAtual.clear();
        funcoes::UsuarioAtual.clear();
        funcoes::DataMovimentoAtual.clear();
    }

    void Documento(const QString &empresa, const QString &cliente, const QString &docto, const QString &emissao,
                   const QString &nossoNumero, const QString &numDocOrig)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(QStringLiteral(
            "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, DT_EMISSAO, NOSSONUMERO, NUMDOCORIG) "
            "VALUES (:E, :C, 'FT', :D, :DT, :N, :O)"));
        q.ParamByName("E").setAsString(empresa);
        q.ParamByName("C").setAsString(cliente);
        q.ParamByName("D").setAsString(docto);
        q.ParamByName("DT").setAsDate(Rtl::StrToDate(emissao));
        q.ParamByName("N").setAsString(nossoNumero);
        q.ParamByName("O").setAsString(numDocOrig);
        q.ExecSQL();
    }

    void Movimento(const QString &docto, const QString &tipoMov, const QString &numOrd, TDateTime data,
                   const QVariant &estornado)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(QStringLiteral(
            "INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, DT_MOVIMENTO, "
            "ESTORNADO) VALUES ('01', 'FT', :D, '00000001', :T, :N, :DT, :ES)"));
        q.ParamByName("D").setAsString(docto);
        q.ParamByName("T").setAsString(tipoMov);
        q.ParamByName("N").setAsString(numOrd);
        q.ParamByName("DT").setAsDate(data);
        q.ParamByName("ES").setValue(estornado);
        q.ExecSQL();
    }

    void Cotacao(const QString &moeda, TDateTime data, double valor)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(
            QStringLiteral("INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (:M, :D, :V)"));
        q.ParamByName("M").setAsString(moeda);
        q.ParamByName("D").setAsDate(data);
        q.ParamByName("V").setAsFloat(valor);
        q.ExecSQL();
    }
};

TEST_F(FuncoesRecebimentos, PesquisaDocuRecFiltraSoPeloQueFoiInformado)
{
    Documento("01", "00000001", "100-1", "04/03/2024", "NN1", "PV123");
    Documento("01", "00000002", "100-2", "05/03/2024", "NN2", "PV123");
    Documento("02", "00000001", "200-1", "04/03/2024", "", "PV999");

    const struct {
        const char *empresa, *cliente, *tipo, *docto, *emissao, *nosso, *orig;
        QStringList esperados;
    } casos[] = {
        {"", "", "", "", "", "", "", {"100-1", "100-2", "200-1"}},
        {"01", "", "", "", "", "", "", {"100-1", "100-2"}},
        {"01", "00000001", "FT", "100-1", "", "", "", {"100-1"}},
        {"", "", "", "", "04/03/2024", "", "", {"100-1", "200-1"}},
        {"", "", "", "", "", "NN2", "", {"100-2"}},
        {"01", "", "", "", "", "", "PV123", {"100-1", "100-2"}},
        {"02", "", "", "", "", "", "PV123", {}},
        {"", "", "", "999", "", "", "", {}},
    };
    for (const auto &c : casos) {
        Db::TQuery q(&Conn());
        const bool achou =
            funcoes::PesquisaDocuRec(q, c.empresa, c.cliente, c.tipo, c.docto, c.emissao, c.nosso, c.orig);
        QStringList codigos;
        for (q.First(); !q.Eof(); q.Next())
            codigos << q.FieldByName("CODDOCTO").AsString().trimmed();
        codigos.sort();
        EXPECT_EQ(achou, !c.esperados.isEmpty()) << c.empresa << c.docto << c.emissao;
        EXPECT_EQ(codigos, c.esperados) << c.empresa << c.docto << c.emissao;
        EXPECT_TRUE(q.SQL().Text().startsWith("Select DocuRec.* From DocuRec"));
    }

    // A text that is not a date is refused before anything runs.
    Db::TQuery q(&Conn());
    EXPECT_THROW(funcoes::PesquisaDocuRec(q, "01", "", "", "", "32/13/2024", "", ""), Rtl::EConvertError);
}

TEST_F(FuncoesRecebimentos, PesquisaDocuRecPreparadaAchaFaturaPorParteDoCodigo)
{
    Documento("01", "00000001", "0123/1", "04/03/2024", "", "");
    Documento("01", "00000001", "A123", "04/03/2024", "", "");
    Documento("01", "00000001", "124", "04/03/2024", "", "");
    Exec("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', '00000001', 'DP', '123')");
    Exec("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('01', '00000001', 'DP', 'X1234')");

    const auto codigos = [](Db::TQuery &q) {
        QStringList lista;
        for (q.First(); !q.Eof(); q.Next())
            lista << q.FieldByName("CODDOCTO").AsString().trimmed();
        lista.sort();
        return lista;
    };
    const struct {
        const char *tipo, *docto;
        QStringList preparada, simples;
    } casos[] = {
        {"FT", "123", {"0123/1", "A123"}, {}},
        {"DP", "123", {"123"}, {"123"}},
        {"DP", " 123 ", {"123"}, {}}, // the prepared form trims the code of other types
        {"FT", "%", {"0123/1", "124", "A123"}, {}},
        {"FT", "999", {}, {}},
    };
    for (const auto &c : casos) {
        Db::TQuery q(&Conn());
        EXPECT_EQ(funcoes::PesquisaDocuRec(funcoes::TQueryPreparada{q}, "01", "", c.tipo, c.docto, "", "", ""),
                  !c.preparada.isEmpty())
            << c.tipo << c.docto;
        EXPECT_EQ(codigos(q), c.preparada) << c.tipo << c.docto;
        EXPECT_EQ(funcoes::PesquisaDocuRec(q, "01", "", c.tipo, c.docto, "", "", ""), !c.simples.isEmpty())
            << c.tipo << c.docto;
        EXPECT_EQ(codigos(q), c.simples) << c.tipo << c.docto;
    }
}

TEST_F(FuncoesRecebimentos, PesquisaMoviRecExigeEmpresa)
{
    Movimento("100-1", "01", "000000000001", EncodeDate(2024, 3, 4), "N");
    Movimento("100-1", "05", "000000000002", EncodeDate(2024, 3, 20), "N");
    Movimento("100-2", "01", "000000000003", EncodeDate(2024, 3, 4), "N");

    const struct {
        const char *empresa, *docto, *tipoMov, *data, *numOrd;
        int linhas;
    } casos[] = {
        {"01", "", "", "", "", 3},
        {"01", "100-1", "", "", "", 2},
        {"01", "100-1", "05", "", "", 1},
        {"01", "", "", "04/03/2024", "", 2},
        {"01", "", "", "", "000000000003", 1},
        {"02", "", "", "", "", 0},
        // Without a company nothing matches: the company always filters.
        {"", "100-1", "", "", "", 0},
    };
    for (const auto &c : casos) {
        Db::TQuery q(&Conn());
        const bool achou = funcoes::PesquisaMoviRec(q, c.empresa, "", "", c.docto, c.tipoMov, c.data, c.numOrd);
        EXPECT_EQ(achou, c.linhas > 0) << c.empresa << c.docto << c.tipoMov;
        EXPECT_EQ(q.RecordCount(), c.linhas) << c.empresa << c.docto << c.tipoMov;
    }
}

TEST_F(FuncoesRecebimentos, CarregaParametrosJuros)
{
    funcoes::TRegParamJuros p;
    p.MTaxaJuros = 9;
    funcoes::CarregaParametrosJuros(&Conn(), p);
    EXPECT_EQ(p.MTaxaJuros, 0.0); // no row: interest off
    EXPECT_TRUE(p.MTipoJuros.isEmpty());

    Exec("INSERT INTO PARAREC (TIPODIASJUROS, TAXAJUROS, CARENCIAJUROS, JUROSVMDOLAR, TIPOJUROS, USARDTMOV, "
         "SUGEREJUROS, ESTORNOAGRUPDOCGERENTE) VALUES ('1', 3.5, 5, 2, 'C', 'S', 'N', 'N')");
    funcoes::CarregaParametrosJuros(nullptr, p); // the shared connection
    EXPECT_EQ(p.MTipoDiasJuros, "1");
    EXPECT_DOUBLE_EQ(p.MTaxaJuros, 3.5);
    EXPECT_EQ(p.MCarenciaJuros, 5);
    EXPECT_DOUBLE_EQ(p.MJurosVmDolar, 2.0);
    EXPECT_EQ(p.MTipoJuros, "C");
    EXPECT_EQ(p.MUsarDtMov, "S");
    EXPECT_EQ(p.MSugereJuros, "N");
}

TEST_F(FuncoesRecebimentos, CalculaJurosDiasDeAtraso)
{
    // March 2024: the 4th is a Monday, the 9th a Saturday.
    Exec("INSERT INTO FERIADOS (DATA) VALUES ('18/03')");
    const struct {
        const char *caso;
        double taxa, multa;
        int carencia;
        const char *tipoJuros;
        TDateTime vencimento, base;
        double juros, multaEsperada;
        int dias;
    } casos[] = {
        {"simples, 10 dias", 3, 2, 0, "", EncodeDate(2024, 3, 4), EncodeDate(2024, 3, 14), 10, 20, 10},
        {"em dia", 3, 2, 0, "", EncodeDate(2024, 3, 4), EncodeDate(2024, 3, 4), 0, 0, 0},
        {"antes do vencimento", 3, 2, 0, "", EncodeDate(2024, 3, 4), EncodeDate(2024, 3, 1), 0, 0, 0},
        {"carencia, 4 dias", 3, 2, 5, "", EncodeDate(2024, 3, 6), EncodeDate(2024, 3, 10), 0, 0, 0},
        {"carencia, 6 dias contam todos", 3, 2, 5, "", EncodeDate(2024, 3, 6), EncodeDate(2024, 3, 12), 6, 20, 6},
        {"vence sabado, paga segunda", 3, 0, 0, "", EncodeDate(2024, 3, 9), EncodeDate(2024, 3, 11), 0, 0, 0},
        {"vence sabado, paga terca", 3, 0, 0, "", EncodeDate(2024, 3, 9), EncodeDate(2024, 3, 12), 3, 0, 3},
        {"vence sabado, segunda feriado", 3, 0, 0, "", EncodeDate(2024, 3, 16), EncodeDate(2024, 3, 19), 0, 0, 0},
        {"vence sabado, paga quarta", 3, 0, 0, "", EncodeDate(2024, 3, 16), EncodeDate(2024, 3, 20), 4, 0, 4},
        {"composto, 30 dias", 3, 0, 0, "C", EncodeDate(2024, 3, 4), EncodeDate(2024, 4, 3), 30, 0, 30},
        {"so multa", 0, 2, 0, "", EncodeDate(2024, 3, 4), EncodeDate(2024, 3, 14), 0, 20, 10},
        {"sem taxas", 0, 0, 0, "", EncodeDate(2024, 3, 4), EncodeDate(2024, 3, 14), 0, 0, 0},
    };
    for (const auto &c : casos) {
        funcoes::RegParamJuros.MTaxaJuros = c.taxa;
        funcoes::RegParamJuros.MJurosVmDolar = c.multa;
        funcoes::RegParamJuros.MCarenciaJuros = c.carencia;
        funcoes::RegParamJuros.MTipoJuros = c.tipoJuros;
        funcoes::TResultadoJuros r{1, 1, 1};
        funcoes::CalculaJuros("1", "01", "FT", c.vencimento, c.base, 1000, "100-1", "00000001", &Conn(), r);
        EXPECT_NEAR(r.Juros, c.juros, 1e-9) << c.caso;
        EXPECT_NEAR(r.Multa, c.multaEsperada, 1e-9) << c.caso;
        EXPECT_EQ(r.Dias, c.dias) << c.caso;
    }
}

TEST_F(FuncoesRecebimentos, CalculaJurosParcialContaDaUltimaLiquidacao)
{
    funcoes::RegParamJuros.MTaxaJuros = 3;
    funcoes::RegParamJuros.MJurosVmDolar = 2;
    funcoes::RegParamJuros.MTipoDiasJuros = "1";
    const TDateTime vencimento = EncodeDate(2024, 3, 4);
    const auto calcula = [&](const QString &situacao, const QString &docto, TDateTime base) {
        funcoes::TResultadoJuros r;
        funcoes::CalculaJuros(situacao, "01", "FT", vencimento, base, 1000, docto, "00000001", nullptr, r);
        return r;
    };

    // No partial payment: nothing is charged.
    EXPECT_EQ(calcula("3", "100-1", EncodeDate(2024, 3, 30)).Dias, 0);

    Movimento("100-1", "05", "000000000002", EncodeDate(2024, 3, 20), "N");
    Movimento("100-1", "05", "000000000003", EncodeDate(2024, 3, 25), "S"); // reversed: ignored
    Movimento("100-1", "04", "000000000004", EncodeDate(2024, 3, 26), "N"); // not a partial payment
    auto r = calcula("3", "100-1", EncodeDate(2024, 3, 30));
    EXPECT_EQ(r.Dias, 10);
    EXPECT_NEAR(r.Juros, 10.0, 1e-9);
    EXPECT_NEAR(r.Multa, 20.0, 1e-9);

    // A movement without the reversal mark stands.
    Movimento("100-1", "05", "000000000005", EncodeDate(2024, 3, 27), QVariant());
    EXPECT_EQ(calcula("3", "100-1", EncodeDate(2024, 3, 30)).Dias, 3);

    // A payment before the limit counts from the limit.
    Movimento("100-2", "05", "000000000006", EncodeDate(2024, 3, 1), "N");
    EXPECT_EQ(calcula("3", "100-2", EncodeDate(2024, 3, 14)).Dias, 10);

    // Before the limit nothing is charged, whatever was paid.
    EXPECT_EQ(calcula("3", "100-2", EncodeDate(2024, 3, 1)).Dias, 0);

    // Other situations count from the due date.
    EXPECT_EQ(calcula("1", "100-1", EncodeDate(2024, 3, 30)).Dias, 26);
    funcoes::RegParamJuros.MTipoDiasJuros = "0";
    EXPECT_EQ(calcula("3", "100-1", EncodeDate(2024, 3, 30)).Dias, 26);
}

TEST_F(FuncoesRecebimentos, ProximoDiaUtil)
{
    Exec("INSERT INTO FERIADOS (DATA) VALUES ('25/12')");
    // 25/12/2024 is a Wednesday.
    EXPECT_EQ(double(funcoes::ProximoDiaUtil(&Conn(), EncodeDate(2024, 12, 24))), double(EncodeDate(2024, 12, 24)));
    EXPECT_EQ(double(funcoes::ProximoDiaUtil(&Conn(), EncodeDate(2024, 12, 25))), double(EncodeDate(2024, 12, 26)));
    EXPECT_EQ(double(funcoes::ProximoDiaUtil(nullptr, EncodeDate(2024, 12, 28))), double(EncodeDate(2024, 12, 30)));
}

TEST_F(FuncoesRecebimentos, CotacaoEMultDiv)
{
    Exec("INSERT INTO IDENMOE (CODMOEDA, DESCRICAO, MULTDIV) VALUES ('02', 'DOLAR', 'M')");
    QString multDiv = "x";
    funcoes::RetornaMultDivMoeda("02", multDiv);
    EXPECT_EQ(multDiv, "M");
    funcoes::RetornaMultDivMoeda("99", multDiv);
    EXPECT_TRUE(multDiv.isEmpty());

    EXPECT_EQ(funcoes::RetornaCotacaoMoeda("02", EncodeDate(2024, 3, 4)), 1.0); // no quotes
    Cotacao("02", EncodeDate(2024, 3, 1), 5.0);
    Cotacao("02", EncodeDate(2024, 3, 4), 5.2);
    Cotacao("02", EncodeDate(2024, 3, 8), 0.00004); // rounds to zero
    Cotacao("02", EncodeDate(2024, 3, 11), 5.5);
    EXPECT_EQ(funcoes::RetornaCotacaoMoeda("02", EncodeDate(2024, 2, 29)), 1.0);
    EXPECT_EQ(funcoes::RetornaCotacaoMoeda("02", EncodeDate(2024, 3, 3)), 5.0);
    EXPECT_EQ(funcoes::RetornaCotacaoMoeda("02", TDateTime(EncodeDate(2024, 3, 4) + 0.75)), 5.2);
    EXPECT_EQ(funcoes::RetornaCotacaoMoeda("02", EncodeDate(2024, 3, 8)), 1.0);
    EXPECT_EQ(funcoes::RetornaCotacaoMoeda("02", EncodeDate(2024, 3, 20)), 5.5);
}

TEST_F(FuncoesRecebimentos, ConverteMoeda)
{
    Exec("INSERT INTO IDENMOE (CODMOEDA, MULTDIV) VALUES ('01', 'M')");
    Exec("INSERT INTO IDENMOE (CODMOEDA, MULTDIV) VALUES ('02', 'M')"); // 1 unit = 5 in "01"
    Exec("INSERT INTO IDENMOE (CODMOEDA, MULTDIV) VALUES ('03', 'D')"); // 4 units = 1 in "01"
    Exec("INSERT INTO IDENMOE (CODMOEDA, MULTDIV) VALUES ('04', 'M')"); // no quotes
    Cotacao("02", EncodeDate(2024, 3, 1), 5);
    Cotacao("02", EncodeDate(2024, 4, 1), 6);
    Cotacao("03", EncodeDate(2024, 3, 1), 4);
    funcoes::DataMovimentoAtual = "15/04/2024";

    const struct {
        const char *origem, *destino, *data;
        double valor, esperado;
    } casos[] = {
        {"01", "01", "15/03/2024", 100, 100}, {"", "02", "15/03/2024", 100, 100},   {"02", "", "15/03/2024", 100, 100},
        {"02", "01", "15/03/2024", 100, 500}, {"01", "02", "15/03/2024", 500, 100}, {"03", "01", "15/03/2024", 100, 25},
        {"01", "03", "15/03/2024", 25, 100},  {"02", "03", "15/03/2024", 10, 200}, // through "01": 50, then 200
        {"02", "01", "", 100, 600},                                                // the movement date
        {"04", "01", "15/03/2024", 100, 100},                                      // rate 1
    };
    for (const auto &c : casos)
        EXPECT_NEAR(funcoes::ConverteMoeda(c.origem, c.destino, c.data, c.valor), c.esperado, 1e-9)
            << c.origem << "->" << c.destino << " " << c.data;

    EXPECT_THROW(funcoes::ConverteMoeda("02", "01", "xx", 1), Rtl::EConvertError);
}

TEST_F(FuncoesRecebimentos, DataPosteriorSaldoInicial)
{
    Db::TClientDataSet saldos;
    saldos.FieldDefs().Add("CODEMPRESA", Db::TFieldType::ftString, 2);
    saldos.FieldDefs().Add("SALDOINICIAL", Db::TFieldType::ftString, 1);
    saldos.FieldDefs().Add("DATASALDO", Db::TFieldType::ftDateTime);
    saldos.CreateDataSet();
    saldos.AppendRecord({"01", "N", EncodeDate(2024, 1, 1).ToQDateTime()});
    saldos.AppendRecord({"01", "S", EncodeDate(2024, 3, 4).ToQDateTime()});
    saldos.AppendRecord({"02", "N", EncodeDate(2024, 1, 1).ToQDateTime()});

    funcoes::EmpresaAtual = "01";
    EXPECT_FALSE(funcoes::DataPosteriorSaldoInicial(saldos, EncodeDate(2024, 3, 4)));
    EXPECT_FALSE(funcoes::DataPosteriorSaldoInicial(saldos, TDateTime(EncodeDate(2024, 3, 4) + 0.5)));
    EXPECT_TRUE(funcoes::DataPosteriorSaldoInicial(saldos, EncodeDate(2024, 3, 5)));
    EXPECT_FALSE(funcoes::DataPosteriorSaldoInicial(saldos, EncodeDate(2024, 3, 1)));
    funcoes::EmpresaAtual = "02"; // no initial balance
    EXPECT_FALSE(funcoes::DataPosteriorSaldoInicial(saldos, EncodeDate(2024, 3, 5)));
}

TEST_F(FuncoesRecebimentos, FiltroOperacoesUsuario)
{
    Exec("INSERT INTO CDOPERC_CADUSUA VALUES ('002', 'ANA')");
    Exec("INSERT INTO CDOPERC_CADUSUA VALUES ('001', 'ANA')");
    Exec("INSERT INTO CDOPERC_CADUSUA VALUES ('0''3', 'ANA')");
    Exec("INSERT INTO CDOPERC_CADUSUA VALUES ('009', 'BIA')");
    QString filtro = "lixo";
    funcoes::UsuarioAtual = "CAIO";
    funcoes::FiltroOperacoesUsuario(&Conn(), filtro);
    EXPECT_TRUE(filtro.isEmpty());

    funcoes::UsuarioAtual = "ANA";
    funcoes::FiltroOperacoesUsuario(nullptr, filtro);
    EXPECT_EQ(filtro, " And CdOperC.CodOper In ('0''3','001','002')");
}

TEST_F(FuncoesRecebimentos, Mensagens)
{
    const QString aviso = QStringLiteral(
        "O movimento atual não pode ser gerado porque sua data está fora do período de lançamento de caixa "
        "configurado.  \rUtilize a rotina de \"Cadastro de parâmetros do caixa\" caso a configuração esteja no "
        "modo automático ou a rotina \r\"Movimento – Período de lançamentos do caixa\" caso a configuração "
        "esteja no modo manual.");
    QString texto;
    funcoes::MensagemPeriodoCaixa(texto);
    EXPECT_EQ(texto, aviso);

    Ui::TScriptedAnswerer respostas;
    funcoes::AvisaPeriodoCaixa("   ");
    funcoes::AvisaPeriodoCaixa("Lançamento 12");
    funcoes::MostraMensagem("a", 0);
    funcoes::MostraMensagem("b", 1);
    funcoes::MostraMensagem("c", 2);
    funcoes::MostraMensagem("d", 3);
    funcoes::MostraMensagem("e", 4);
    funcoes::MostraMensagem("f", -1);
    const auto d = respostas.Dialogs();
    ASSERT_EQ(d.size(), 6u);
    EXPECT_EQ(d[0].Text, aviso);
    EXPECT_EQ(d[0].Type, Ui::TMsgDlgType::mtInformation);
    EXPECT_EQ(d[1].Text, "Lançamento 12\r" + aviso);
    const Ui::TMsgDlgType tipos[] = {Ui::TMsgDlgType::mtWarning, Ui::TMsgDlgType::mtError,
                                     Ui::TMsgDlgType::mtInformation, Ui::TMsgDlgType::mtInformation};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d[2 + i].Text, QString(QChar(u'a' + i)));
        EXPECT_EQ(d[2 + i].Type, tipos[i]);
    }
}

} // namespace
