#include "foundation/audit/AuditoriaBO.h"
#include "foundation/audit/LogBO.h"
#include "foundation/audit/UAuditoria.h"
#include "foundation/audit/UAuditoriaDAO.h"
#include "foundation/audit/UMovlog.h"
#include "foundation/audit/UMovlogDao.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/session/USessao.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QRegularExpression>
#include <cmath>
#include <functional>

using AuditoriaBO::TAuditoriaBO;
using LogBO::TLogBO;
using UAuditoria::TAuditoria;
using USessao::TSessao;
using namespace UMovlog;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;

namespace {

class LogBOTest : public TestSupport::TSessaoTest {
protected:
    static Db::TConnection *Shared() { return Util::Conexao::TConexao::get().getConn(); }
    static void Executa(const QString &sql) { Shared()->ExecSQL(sql); }

    static int Conta(const QString &tabela)
    {
        Db::TQuery q(Shared());
        q.SQL().setText("select count(*) N from " + tabela);
        q.Open();
        return q.FieldByName("N").AsInteger();
    }
};

} // namespace

TEST_F(LogBOTest, TextosDasAcoes)
{
    const struct {
        TTipoAcaoLog Acao;
        const char *Texto;
    } casos[] = {{tpInclusao, "Inclusão"},
                 {tpExclusao, "Exclusão"},
                 {tpAlteracao, "Alteração"},
                 {tpDesativou, "Desativou"},
                 {tpLiquidacao, "Liquidação"},
                 {tpProtesto, "Protesto"},
                 {tpProrrogacao, "Prorrogação"},
                 {tpTransferencia, "Transferência"},
                 {tpEstorno, "Estorno"},
                 {tpLiberacao, "Liberação"},
                 {tpRecusa, "Recusa"},
                 {tpReimpressao, "Reimpressao"},
                 {tpAcessoRemoto, "Acesso Remoto"},
                 {tpErro, "Erro"},
                 {tpConferencia, "Conferência Cega"}};
    for (const auto &c : casos)
        EXPECT_EQ(TextoAcaoLog(c.Acao), QString::fromUtf8(c.Texto)) << c.Texto;
    EXPECT_EQ(TextoAcaoLog(static_cast<TTipoAcaoLog>(15)), "");
}

TEST_F(LogBOTest, RegistraLogComOsDadosDaSessao)
{
    LogaUsuario("OPERADOR_DO_CAIXA_1");
    TSessao::get().DefineSistema("NFC");
    EXPECT_EQ(&TLogBO::get(), &TLogBO::getInstancia());

    const QString chave60 = QString(60, u'k');
    const QString obs300 = QString(299, u'o') + u'ç';
    ASSERT_TRUE(TLogBO::get().RegistraLog("produto", chave60, tpReimpressao, obs300));

    UMovlogDao::TMovlogDao dao(Shared());
    auto lido = dao.FRetorna("NOMETAB = 'PRODUTO'");
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Chave(), QString(50, u'k'));
    EXPECT_EQ(lido->Acao(), "Reimpressao");
    EXPECT_EQ(lido->Usuario(), "OPERADOR_D");
    EXPECT_EQ(lido->Sistema(), "NFC");
    EXPECT_EQ(lido->Observacao(), QString(250, u'o'));
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(lido->Hora()).hasMatch())
        << lido->Hora().toStdString();
    // The server's clock, to the second.
    EXPECT_NEAR(lido->Data().Value(), TSessao::get().DataServidor().Value(), 1.0 / 24);
    EXPECT_EQ(lido->Data().Value(), std::floor(lido->Data().Value() * 86400 + 0.5) / 86400);

    ASSERT_TRUE(TLogBO::get().RegistraLog("Cliente", "00000001", tpConferencia, ""));
    EXPECT_TRUE(TLogBO::get().ExisteLog("NOMETAB = 'CLIENTE' and ACAO = 'Conferência Cega'"));
    EXPECT_FALSE(TLogBO::get().ExisteLog("NOMETAB = 'FORNECE'"));
    EXPECT_FALSE(TLogBO::get().ExisteLog(""));
    EXPECT_TRUE(MensagemDe([] {
                    TLogBO::get().ExisteLog("COLUNA_QUE_NAO_HA = 1");
                }).startsWith("Falha ao verificar existência de Log.\r"));
}

TEST_F(LogBOTest, SemUsuarioLogadoNadaEGravado)
{
    EXPECT_EQ(MensagemDe([] { TLogBO::get().RegistraLog("PRODUTO", "1", tpInclusao, ""); }),
              "Falha ao registrar Log da movimentação.\rUsuário logado não definido.");
    EXPECT_EQ(Conta("MOVLOG"), 0);
}

TEST_F(LogBOTest, GravaNaTransacaoDoChamador)
{
    LogaUsuario("ANA");
    auto &conexao = Util::Conexao::TConexao::get();
    conexao.iniciaTransacao();
    TLogBO::get().RegistraLog("PRODUTO", "1", tpExclusao, "");
    conexao.cancelaTransacao();
    EXPECT_EQ(Conta("MOVLOG"), 0);

    conexao.iniciaTransacao();
    TLogBO::get().RegistraLog("PRODUTO", "1", tpExclusao, "");
    conexao.confirmaTransacao();
    EXPECT_EQ(Conta("MOVLOG"), 1);
}

TEST_F(LogBOTest, FalhaDaGravacaoVemEmbrulhada)
{
    LogaUsuario("ANA");
    Executa("drop table MOVLOG");
    const QString erro = MensagemDe([] { TLogBO::get().RegistraLog("PRODUTO", "1", tpInclusao, ""); });
    EXPECT_TRUE(erro.startsWith("Falha ao registrar Log da movimentação.\r"
                                "Ocorreu um erro ao tentar inserir os dados da TMovlogDao.\rMotivo: "))
        << erro.toStdString();
}

TEST_F(LogBOTest, DaoDoMovlogGravaELeColecoes)
{
    UMovlogDao::TMovlogDao dao(Shared());
    EXPECT_EQ(dao.FRetornaColecao(), nullptr);

    TColMovlog lista;
    lista.Adiciona("PEDIDOC", "01-55-000001", "Inclusão", "primeiro");
    lista.Adiciona("PEDIDOC", "01-55-000002", "Exclusão", "segundo");
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.FRetorna(1)->Observacao(), "segundo");
    EXPECT_THROW(lista.FRetorna(2), Rtl::Exception);
    lista.FRetorna(0)->setData(Rtl::EncodeDateTime(2024, 2, 29, 13, 45, 7, 0));
    EXPECT_TRUE(dao.FInsereColecao(lista));

    auto todos = dao.FRetornaColecao();
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 2);
    auto primeiro = dao.FRetorna("CHAVE = '01-55-000001'");
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->Acao(), "Inclusão");
    EXPECT_EQ(Rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", primeiro->Data()), "29/02/2024 13:45:07");
    EXPECT_EQ(dao.FRetorna("CHAVE = 'nenhuma'"), nullptr);
    // Reads pass the database's error unchanged.
    EXPECT_THROW(dao.FRetorna("COLUNA_QUE_NAO_HA = 1"), Db::EDatabaseError);
}

TEST_F(LogBOTest, AuditoriaDeCancelamento)
{
    EXPECT_FALSE(TAuditoriaBO::get().RegistraAuditoria(nullptr));
    EXPECT_FALSE(TAuditoriaBO::get().ExisteAuditoria(""));
    EXPECT_EQ(Conta("AUDITORIA"), 0);

    TAuditoria a;
    a.setId("A1");
    a.setCodempresa("01");
    a.setTipopedido("56");
    a.setCodpedido("A0000123");
    a.setCodcliente("00000001");
    a.setValor(123.45);
    a.setMotivo("Desistiu da compra");
    a.setAcao(UAuditoria::taCancelamentoVendaAtual);
    a.setTipodocumentopedido(UEnumerations::tdNFCe);
    a.setUsuario("ANA");
    a.setHora("10:11:12");
    a.setSistema("NFC");
    a.setDatafaturamento(Rtl::EncodeDate(2024, 3, 1));
    ASSERT_TRUE(TAuditoriaBO::get().RegistraAuditoria(&a));
    EXPECT_EQ(a.Codpedido(), "A0000123");

    {
        Db::TQuery q(Shared());
        q.SQL().setText("select ACAO, TIPO, TIPODOCUMENTOPEDIDO, DATA, DATAFATURAMENTO from AUDITORIA where ID = 'A1'");
        q.Open();
        ASSERT_FALSE(q.IsEmpty());
        EXPECT_EQ(q.FieldByName("ACAO").AsInteger(), 3);
        EXPECT_EQ(q.FieldByName("TIPO").AsInteger(), 0);
        EXPECT_EQ(q.FieldByName("TIPODOCUMENTOPEDIDO").AsInteger(), 2);
        EXPECT_TRUE(q.FieldByName("DATA").IsNull());
        EXPECT_FALSE(q.FieldByName("DATAFATURAMENTO").IsNull());
    }
    EXPECT_TRUE(TAuditoriaBO::get().ExisteAuditoria("CODPEDIDO = 'A0000123'"));
    EXPECT_FALSE(TAuditoriaBO::get().ExisteAuditoria("WHERE CODPEDIDO = 'outro'"));
    EXPECT_TRUE(MensagemDe([] {
                    TAuditoriaBO::get().ExisteAuditoria("COLUNA_QUE_NAO_HA = 1");
                }).startsWith("Falha ao verificar existência de auditoria.\r"));

    {
        // Its prepared statements keep the table in use until it goes.
        UAuditoriaDAO::TAuditoriaDAO dao(Shared());
        auto lida = dao.Retorna("ID = 'A1'");
        ASSERT_TRUE(lida);
        EXPECT_EQ(lida->Acao(), UAuditoria::taCancelamentoVendaAtual);
        EXPECT_EQ(lida->Tipodocumentopedido(), UEnumerations::tdNFCe);
        EXPECT_DOUBLE_EQ(lida->Valor(), 123.45);
        EXPECT_EQ(lida->Motivo(), "Desistiu da compra");
        lida->setMotivo("Erro de digitação");
        EXPECT_TRUE(dao.Atualiza(*lida, "ID = 'A1'"));
        EXPECT_EQ(dao.Retorna("ID = 'A1'")->Motivo(), "Erro de digitação");
        auto lista = dao.RetornaLista("CODEMPRESA = '01'");
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->Count(), 1);
        EXPECT_EQ(dao.RetornaLista("CODEMPRESA = '02'"), nullptr);
    }

    Executa("drop table AUDITORIA");
    EXPECT_TRUE(MensagemDe([&] {
                    TAuditoriaBO::get().RegistraAuditoria(&a);
                }).startsWith("Falha ao registrar Log da movimentação.\r"));
}

TEST_F(LogBOTest, ListaDeCancelamentos)
{
    Executa("insert into CLIENTE (CODCLIENTE, NOME) values ('00000001', 'Maria Souza')");
    Executa("insert into VENDEND (CODVENDEDOR, NOME) values ('0007', 'João')");

    const struct {
        const char *Id;
        int Tipo;
        const char *Numnf;
        const char *Cliente;
        const char *Vendedor;
        const char *Descricao;
        const char *ClienteMostrado;
        const char *VendedorMostrado;
    } casos[] = {
        {"1", 4, "000123", "00000001", "0007", "NF-e", "00000001-Maria Souza", "0007-João"},
        {"2", 4, "", "", "", "NF", "", ""},
        {"3", 9, "", " ", "", "Nenhum", "", ""},
        {"4", 8, "", "00000099", "", "Pré-venda", "00000099-", ""},
        {"5", 0, "", "", "", "Nenhum", "", ""},
        {"6", 2, "", "", "", "NFC-e", "", ""},
    };
    UAuditoriaDAO::TAuditoriaDAO dao(Shared());
    for (const auto &c : casos) {
        TAuditoria a;
        a.setId(c.Id);
        a.setCodempresa("01");
        a.setTipodocumentopedido(static_cast<UEnumerations::TTipoDocumentoPedido>(c.Tipo));
        a.setNumnf(c.Numnf);
        a.setCodcliente(QString::fromUtf8(c.Cliente));
        a.setCodvendedor(c.Vendedor);
        dao.Insere(a);
    }

    Db::TQuery q(Shared());
    q.SQL().setText(UAuditoriaDAO::TAuditoriaDAO::SQLCarregaLista("AUDITORIA.CODEMPRESA = '01'") +
                    " ORDER BY AUDITORIA.ID");
    q.Open();
    for (const auto &c : casos) {
        ASSERT_FALSE(q.Eof()) << c.Id;
        EXPECT_EQ(q.FieldByName("ID").AsString(), c.Id);
        EXPECT_EQ(q.FieldByName("DESCTIPODOCUMENTOPEDIDO").AsString(), QString::fromUtf8(c.Descricao)) << c.Id;
        EXPECT_EQ(q.FieldByName("CLIENTE").AsString(), QString::fromUtf8(c.ClienteMostrado)) << c.Id;
        EXPECT_EQ(q.FieldByName("VENDEDOR").AsString(), QString::fromUtf8(c.VendedorMostrado)) << c.Id;
        EXPECT_EQ(q.FieldByName("CODEMPRESA").AsString(), "01");
        q.Next();
    }
    EXPECT_TRUE(q.Eof());

    q.SQL().setText(UAuditoriaDAO::TAuditoriaDAO::SQLCarregaLista("WHERE AUDITORIA.CODEMPRESA = '02'"));
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

TEST_F(LogBOTest, DocumentosCarregadosNaLista)
{
    UAuditoriaDAO::TAuditoriaDAO dao(Shared());
    for (const char *id : {"1", "2", "3"}) {
        TAuditoria a;
        a.setId(id);
        a.setCodempresa(QString(id) == "3" ? "02" : "01");
        dao.Insere(a);
    }
    Db::TClientDataSet dados;
    dados.FieldDefs().Add("OUTRO", Db::TFieldType::ftString, 5);
    dados.CreateDataSet();
    dados.Append();
    dados.FieldByName("OUTRO").setAsString("x");
    dados.Post();

    // An open dataset is emptied and takes the list's fields.
    AuditoriaBO::TAuditoriaBO::get().CarregaDocumentos(dados, "AUDITORIA.CODEMPRESA = '01'");
    EXPECT_EQ(dados.RecordCount(), 2);
    EXPECT_FALSE(dados.FindField("OUTRO").has_value());
    EXPECT_TRUE(dados.FindField("DESCTIPODOCUMENTOPEDIDO").has_value());

    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] {
                            AuditoriaBO::TAuditoriaBO::get().CarregaDocumentos(dados, "COLUNA_QUE_NAO_EXISTE = 1");
                        }),
                        "Falha ao verificar existência de auditoria.\r");
}
