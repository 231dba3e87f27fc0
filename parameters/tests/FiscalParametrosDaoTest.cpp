// The operations of the MF-e, billing, production, tax-profile, invoice and screen-field parameter data
// access beyond a plain round trip: keys, defaults, optional columns, conditions and permissions.
#include "foundation/registers/UFiliais.h"
#include "parameters/UCamposhabilitadosusuario.h"
#include "parameters/UCamposhabilitadosusuarioDao.h"
#include "parameters/UCamposobrigatorios.h"
#include "parameters/UCamposobrigatoriosDAO.h"
#include "parameters/UParafatemp.h"
#include "parameters/UParafatempDAO.h"
#include "parameters/UParamfe.h"
#include "parameters/UParamfeDao.h"
#include "parameters/UParanf.h"
#include "parameters/UParanfDao.h"
#include "parameters/UParanfe.h"
#include "parameters/UParanfeDao.h"
#include "parameters/UParamsped.h"
#include "parameters/UParamspedDao.h"
#include "parameters/UParaproducao.h"
#include "parameters/UPararec.h"
#include "parameters/UPararecDao.h"
#include "parameters/UParaproducaoDao.h"
#include "parameters/UPerfilimposto_config.h"
#include "parameters/UPerfilimposto_configDAO.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"
#include <QDateTime>

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;

namespace {

class FiscalParametrosDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    int Linhas(const char *tabela) { return Valor(QStringLiteral("select count(*) from %1").arg(tabela)).toInt(); }
};

TEST_F(FiscalParametrosDaoTest, ParamfeReadsAndRewritesEveryRowOfTheCompany)
{
    UParamfeDao::TParamfeDao dao(&Conn());
    EXPECT_FALSE(dao.FRetorna("01"));
    EXPECT_FALSE(dao.FRetornaColecao());

    Exec("insert into PARAMFE (CODEMPRESA, NUMEROSERIE, FABRICANTE) values ('01', '900001', 1)");
    Exec("insert into PARAMFE (CODEMPRESA, NUMEROSERIE, FABRICANTE) values ('01', '900002', 2)");
    Exec("insert into PARAMFE (CODEMPRESA, NUMEROSERIE, FABRICANTE) values ('02', '900003', 3)");

    auto r = dao.FRetorna("01");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Fabricante(), 1);
    EXPECT_EQ(r->Descincideicms(), QStringLiteral("N")); // the database's default
    ASSERT_EQ(dao.FRetornaColecao()->Count(), 3);

    // The update keeps both keys: it neither needs nor writes the serial number.
    r->setNumeroserie(QStringLiteral("OUTRO"));
    r->setCodativacao(QStringLiteral("abc123"));
    EXPECT_TRUE(dao.FUpdate(*r));
    EXPECT_EQ(Valor("select count(*) from PARAMFE where CODEMPRESA = '01' and CODATIVACAO = 'abc123'"),
              QStringLiteral("2"));
    EXPECT_EQ(Valor("select count(*) from PARAMFE where NUMEROSERIE = 'OUTRO'"), QStringLiteral("0"));
    EXPECT_EQ(Valor("select CODATIVACAO from PARAMFE where CODEMPRESA = '02'"), QString());

    EXPECT_TRUE(dao.FDeleta("01"));
    EXPECT_FALSE(dao.FDeleta("01"));
    r->setCodempresa(QStringLiteral("09"));
    EXPECT_FALSE(dao.FUpdate(*r));
    EXPECT_EQ(Linhas("PARAMFE"), 1);
}

TEST_F(FiscalParametrosDaoTest, ParamfeSignatureIsStoredInItsAnsiForm)
{
    UParamfe::TParamfe r;
    r.setCodempresa(QStringLiteral("01"));
    r.setNumeroserie(QStringLiteral("1"));
    r.setAssinaturacnpjs(QStringLiteral("Conceição – ação")); // the dash has a WIN1252 code
    UParamfeDao::TParamfeDao dao(&Conn());
    ASSERT_TRUE(dao.FInsere(r));
    EXPECT_EQ(dao.FRetorna("01")->Assinaturacnpjs(), r.Assinaturacnpjs());

    // A text outside the code page is refused before anything is written.
    r.setCodempresa(QStringLiteral("02"));
    r.setAssinaturacnpjs(QStringLiteral("漢字"));
    EXPECT_NE(MensagemDe<std::exception>([&] { dao.FInsere(r); }), TestSupport::SemErro());
    EXPECT_EQ(Linhas("PARAMFE"), 1);
}

TEST_F(FiscalParametrosDaoTest, AFailedSaveNamesTheClassAndNoSecret)
{
    const QString segredo = QStringLiteral("SEGREDO-ATIVACAO-9876");
    UParamfe::TParamfe r;
    r.setCodempresa(QStringLiteral("01"));
    r.setNumeroserie(QStringLiteral("1"));
    r.setCodativacao(segredo);
    UParamfeDao::TParamfeDao dao(&Conn());
    ASSERT_TRUE(dao.FInsere(r));

    struct {
        const char *Caso;
        QString Codativacao;
        const char *Acao;
        std::function<void()> Grava;
    } const casos[] = {
        {"duplicate key", segredo, "inserir", [&] { dao.FInsere(r); }},
        {"too long for its column", segredo.repeated(3), "atualizar",
         [&] {
             UParamfe::TParamfe longo = r;
             longo.setCodativacao(segredo.repeated(3));
             dao.FUpdate(longo);
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString msg = MensagemDe(c.Grava);
        EXPECT_PRED_FORMAT2(IniciaCom, msg,
                            QStringLiteral("Ocorreu um erro ao tentar %1 os dados da TParamfeDao.\rMotivo: ")
                                .arg(QLatin1String(c.Acao)));
        EXPECT_FALSE(msg.contains(QStringLiteral("SEGREDO"))) << qPrintable(msg);
    }
    EXPECT_EQ(Valor("select CODATIVACAO from PARAMFE"), segredo);
}

TEST_F(FiscalParametrosDaoTest, ParamfeListsAreWrittenWholeOrNotAtAll)
{
    UParamfe::TColParamfe lista;
    for (const char *empresa : {"01", "02"}) {
        auto r = std::make_shared<UParamfe::TParamfe>();
        r->setCodempresa(QString::fromLatin1(empresa));
        r->setNumeroserie(QStringLiteral("1"));
        lista.PAdiciona(r);
    }
    UParamfeDao::TParamfeDao dao(&Conn());
    ASSERT_TRUE(dao.FInsereColecao(lista));
    EXPECT_EQ(Linhas("PARAMFE"), 2);

    lista.FRetorna(0)->setFabricante(7);
    lista.FRetorna(1)->setFabricante(7);
    EXPECT_TRUE(dao.FUpdateColecao(lista));
    EXPECT_EQ(Valor("select count(*) from PARAMFE where FABRICANTE = 7"), QStringLiteral("2"));

    // The second company has no row: nothing of the list is kept.
    Exec("delete from PARAMFE where CODEMPRESA = '02'");
    lista.FRetorna(0)->setFabricante(8);
    EXPECT_FALSE(dao.FUpdateColecao(lista));
    EXPECT_EQ(Valor("select FABRICANTE from PARAMFE"), QStringLiteral("7"));

    UParamfe::TColParamfe vazia;
    EXPECT_TRUE(dao.FInsereColecao(vazia));
}

TEST_F(FiscalParametrosDaoTest, ParafatempStartsUnchosenAndKeepsItWhenSaved)
{
    UParafatempDAO::TParafatempDAO dao(&Conn());
    const auto nenhuma = dao.Retorna("01");
    ASSERT_TRUE(nenhuma);
    EXPECT_EQ(nenhuma->Codempresa(), QString());
    for (int v : {nenhuma->Impboletoaposfaturar(), nenhuma->TipoImpBoleto(), nenhuma->TipoBoleto(),
                  nenhuma->TipoMensagemBoleto(), nenhuma->AgruparBoletos()})
        EXPECT_EQ(v, -1);

    UParafatemp::TParafatemp nova;
    nova.setCodempresa(QStringLiteral("01"));
    ASSERT_TRUE(dao.Insere(nova));
    EXPECT_EQ(Valor("select IMPBOLETOAPOSFATURAR || TIPOIMPBOLETO || TIPOBOLETO || TIPOMENSAGEMBOLETO || "
                    "AGRUPARBOLETOS from PARAFATEMP"),
              QStringLiteral("-1-1-1-1-1"));

    // A row inserted by other means carries the database's defaults.
    Exec("insert into PARAFATEMP (CODEMPRESA) values ('02')");
    const auto outra = dao.Retorna("02");
    EXPECT_EQ(outra->AgruparBoletos(), 3);
    EXPECT_EQ(outra->TipoBoleto(), 0);

    outra->setConta(QStringLiteral("12345-6"));
    EXPECT_TRUE(dao.Update(*outra));
    EXPECT_EQ(dao.Retorna("02")->Conta(), QStringLiteral("12345-6"));
    EXPECT_TRUE(dao.Deleta("02"));
    EXPECT_FALSE(dao.Deleta("02"));
    EXPECT_FALSE(dao.Update(*outra));
}

TEST_F(FiscalParametrosDaoTest, ConditionsOfTheListReads)
{
    Exec("insert into PARAFATEMP (CODEMPRESA, CONTA) values ('01', 'A')");
    Exec("insert into PARAFATEMP (CODEMPRESA, CONTA) values ('02', 'B')");
    UParafatempDAO::TParafatempDAO dao(&Conn());

    struct {
        const char *Condicao;
        int Linhas; // 0: no list at all
    } const casos[] = {
        {"", 2},
        {"   ", 2},
        {"CONTA = 'B'", 1},
        {"where CONTA = 'B'", 1},
        {"WhErE CONTA in ('A', 'B') order by CODEMPRESA", 2},
        {"CONTA = 'C'", 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.Condicao);
        const auto lista = dao.RetornaColecao(QString::fromLatin1(c.Condicao));
        if (c.Linhas == 0) {
            EXPECT_FALSE(lista);
        } else {
            ASSERT_TRUE(lista);
            EXPECT_EQ(lista->Count(), c.Linhas);
        }
    }
    EXPECT_EQ(dao.RetornaColecao("CONTA = 'B'")->Retorna(0)->Codempresa(), QStringLiteral("02"));
}

TEST_F(FiscalParametrosDaoTest, ParaproducaoReadsWithoutItsNewerColumns)
{
    UParaproducaoDao::TParaproducaoDao dao(&Conn());
    EXPECT_FALSE(dao.FRetorna("01"));

    UParaproducao::TParaproducao r;
    r.setCodempresa(QStringLiteral("01"));
    r.setPermiteEstoqueNegativo(1);
    r.setMascaraquant(QStringLiteral(",0.000"));
    ASSERT_TRUE(dao.FInsere(r));
    r.setFormaproducao(2);
    EXPECT_TRUE(dao.FUpdate(r));
    EXPECT_EQ(dao.FRetorna("01")->Formaproducao(), 2);

    for (const char *coluna :
         {"EXIBIRINFOCOMP", "SOLICITACLIENTE", "EXIBECUSTOUNITARIOFICHATECNICA", "CORRECAOAPONTAMENTOORDPRODUCAO",
          "GERAORDEMPRODUCAOAUTOMATICA", "PERMITEESTOQUENEGATIVO", "VALIDAQUANTIDADEPRODUZIDA"})
        Exec(QStringLiteral("alter table PARAPRODUCAO drop %1").arg(QLatin1String(coluna)));
    const auto lido = dao.FRetorna("01");
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Mascaraquant(), QStringLiteral(",0.000"));
    EXPECT_EQ(lido->PermiteEstoqueNegativo(), 0);
    EXPECT_EQ(lido->ExibirInfoComp(), QString());
    ASSERT_TRUE(dao.FRetornaColecao());

    EXPECT_TRUE(dao.FDeleta("01"));
    EXPECT_FALSE(dao.FRetornaColecao());
}

TEST_F(FiscalParametrosDaoTest, PerfilImpostoConfigIsOneRowOfSwitches)
{
    UPerfilimposto_configDAO::TPerfilimposto_configDAO dao(&Conn());
    EXPECT_FALSE(dao.Retorna());
    EXPECT_FALSE(dao.RetornaLista());

    UPerfilimposto_config::TPerfilimposto_config r;
    EXPECT_FALSE(r.ObrigaPerfilImposto() || r.Usaclassificacaofiscal() || r.Usasegmento() || r.ConsiderarCSOSNPerfil());
    ASSERT_TRUE(dao.Insere(r));
    Exec("insert into PERFILIMPOSTO_CONFIG (USASEGMENTO) values (1)");
    EXPECT_FALSE(dao.Retorna()->Usasegmento()); // the first row

    r.setUsasegmento(true);
    EXPECT_TRUE(dao.Atualiza(r));
    EXPECT_EQ(Valor("select count(*) from PERFILIMPOSTO_CONFIG where USASEGMENTO = 1 and OBRIGAPERFILIMPOSTO = 0"),
              QStringLiteral("2"));
    EXPECT_EQ(dao.RetornaLista()->Count(), 2);
}

TEST_F(FiscalParametrosDaoTest, ParanfReadsItsFirstRowAndConvertsFlagsAndDates)
{
    UParanfDao::TParanfDao dao(&Conn());
    EXPECT_FALSE(dao.Retorna());

    Exec("insert into PARANF (ALERTAIBPT, CALCTRIBUTOAPROX, MENSAGEMNFST) values (1, null, 'primeira')");
    Exec("insert into PARANF (ALERTAIBPT, MENSAGEMNFST) values (0, 'segunda')");
    auto r = dao.Retorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mensagemnfst(), QStringLiteral("primeira"));
    EXPECT_TRUE(r->AlertaIBPT());
    EXPECT_EQ(r->Calctributoaprox(), QString()); // NULL, not the database default
    EXPECT_EQ(r->Fontetributoaprox(), QStringLiteral("IBPT"));

    Exec("delete from PARANF");
    UParanf::TParanf novo;
    novo.setUsaDevolucaoPorItem(true);
    ASSERT_TRUE(dao.Insere(novo));
    EXPECT_EQ(Valor("select coalesce(cast(DATAALERTAIBPT as varchar(30)), 'nulo') || '/' || USADEVOLUCAOPORITEM || "
                    "'/' || ALERTAIBPT from PARANF"),
              QStringLiteral("nulo/1/0"));
    EXPECT_EQ(Valor("select EXIBETELADEMEDIDA from PARANF"), QStringLiteral("S"));
}

TEST_F(FiscalParametrosDaoTest, MandatoryFieldsFindTheirPairAndNewPairsGetTheirOwnRow)
{
    UCamposobrigatoriosDAO::TCamposobrigatoriosDAO dao(&Conn());
    const auto nenhum = dao.Retorna("CADCLI", "CPF");
    ASSERT_TRUE(nenhum);
    EXPECT_EQ(nenhum->Id(), 0);
    EXPECT_EQ(nenhum->Obrigatorio(), 0);

    for (const char *campo : {"CPF", "RG"}) {
        auto r = dao.Retorna("CADCLI", campo);
        r->setRotina(QStringLiteral("CADCLI"));
        r->setCampo(QString::fromLatin1(campo));
        r->setObrigatorio(1);
        ASSERT_TRUE(dao.AlteraOuInsere(*r));
    }
    EXPECT_EQ(Linhas("CAMPOSOBRIGATORIOS"), 2);
    const auto cpf = dao.Retorna("CADCLI", "CPF");
    const auto rg = dao.Retorna("CADCLI", "RG");
    EXPECT_NE(cpf->Id(), 0);
    EXPECT_NE(cpf->Id(), rg->Id());
    EXPECT_EQ(dao.Retorna("cadcli", "cpf")->Id(), 0); // names compared as given

    cpf->setObrigatorio(0);
    ASSERT_TRUE(dao.AlteraOuInsere(*cpf));
    EXPECT_EQ(Linhas("CAMPOSOBRIGATORIOS"), 2);
    EXPECT_EQ(dao.Retorna("CADCLI", "CPF")->Obrigatorio(), 0);
    EXPECT_EQ(dao.RetornaColecao("OBRIGATORIO = 1")->Retorna(0)->Campo(), QStringLiteral("RG"));

    EXPECT_TRUE(dao.Deleta(cpf->Id()));
    EXPECT_FALSE(dao.Deleta(cpf->Id()));
    EXPECT_EQ(Linhas("CAMPOSOBRIGATORIOS"), 1);
}

TEST_F(FiscalParametrosDaoTest, PermissionRowsAreWrittenByFieldAndUser)
{
    UCamposhabilitadosusuarioDao::TCamposhabilitadosusuarioDao dao(&Conn());
    UCamposhabilitadosusuario::TCamposhabilitadosusuario r;
    r.setId_CadastroCamposRotina(5);
    r.setUsuario(QStringLiteral("ANA"));
    ASSERT_TRUE(dao.AlteraOuInsere(r));
    r.setPermitido(1);
    ASSERT_TRUE(dao.AlteraOuInsere(r));
    EXPECT_EQ(Linhas("CAMPOSHABILITADOSUSUARIO"), 1);
    EXPECT_EQ(dao.Retorna(5, "ANA")->Permitido(), 1);
    EXPECT_FALSE(dao.Retorna(5, "BIA"));

    r.setPermitido(0);
    EXPECT_TRUE(dao.Update(r));
    EXPECT_EQ(dao.Retorna(5, "ANA")->Permitido(), 0);
    r.setUsuario(QStringLiteral("BIA"));
    EXPECT_FALSE(dao.Update(r));
    EXPECT_TRUE(dao.Insere(r));
    EXPECT_EQ(dao.RetornaColecao("where USUARIO = 'BIA'")->Count(), 1);
    EXPECT_EQ(dao.RetornaColecao()->Count(), 2);
    EXPECT_PRED_FORMAT2(Contem, MensagemDe([&] { dao.Insere(r); }),
                        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCamposhabilitadosusuarioDao."));
    EXPECT_TRUE(dao.Deleta(5, "BIA"));
    EXPECT_FALSE(dao.Deleta(5, "BIA"));
}

TEST_F(FiscalParametrosDaoTest, WhoMayEditAProtectedField)
{
    Exec("insert into CADUSUA (USUARIO, ATIVO) values ('ADMIN', 'S')");
    Exec("insert into CADUSUA (USUARIO, ATIVO) values ('MESTRE', 'N')");
    // field 1: nobody enabled; 2: only rows of 0 or NULL; 3: ANA enabled; 4: a row stored in lower case
    Exec("insert into CAMPOSHABILITADOSUSUARIO values (2, 'ANA', 0)");
    Exec("insert into CAMPOSHABILITADOSUSUARIO (ID_CADASTROCAMPOSROTINA, USUARIO, PERMITIDO) values (2, 'BIA', null)");
    Exec("insert into CAMPOSHABILITADOSUSUARIO values (3, 'ANA', 1)");
    Exec("insert into CAMPOSHABILITADOSUSUARIO values (3, 'BIA', 2)");
    Exec("insert into CAMPOSHABILITADOSUSUARIO values (4, 'ana', 1)");

    UCamposhabilitadosusuarioDao::TCamposhabilitadosusuarioDao dao(&Conn());
    struct {
        int Id;
        const char *Usuario;
        bool Proprio; // the user's own row grants it
        bool Pode;    // the whole rule
    } const casos[] = {
        {1, "ANA", false, false},   {1, "ADMIN", false, true},
        {1, "admin", false, false}, {1, "MESTRE", false, false},
        {2, "ANA", false, false},   {2, "BIA", false, false},
        {2, "ADMIN", false, true},  {3, "ANA", true, true},
        {3, "ana", true, true},     {3, "BIA", false, false},
        {3, "ADMIN", false, false}, {4, "ana", false, false},
        {4, "ANA", false, false},   {0, "ANA", false, false},
        {3, "  ", false, false},    {3, "ANA' or 'x'='x", false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.Id).arg(QLatin1String(c.Usuario)).toStdString());
        EXPECT_EQ(dao.UsuarioTemPermissaoNoCampo(c.Id, QString::fromLatin1(c.Usuario)), c.Proprio);
        EXPECT_EQ(dao.UsuarioPodeEditarCampo(c.Id, QString::fromLatin1(c.Usuario)), c.Pode);
    }
}

TEST_F(FiscalParametrosDaoTest, ParanfeOfACompanyWithoutRowIsAnEmptyRecord)
{
    UParanfeDao::TParanfeDao dao(&Conn());
    const auto nenhum = dao.FRetorna("01");
    ASSERT_TRUE(nenhum);
    EXPECT_EQ(nenhum->Codempresa(), QString());
    EXPECT_EQ(nenhum->Codregtribut(), QString()); // "3" is only the default of a row the database makes
    EXPECT_FALSE(nenhum->ImprimePlacaKM());
    EXPECT_FALSE(dao.FRetornaColecao());
    EXPECT_FALSE(dao.FDeleta("01"));
    UParanfe::TParanfe r;
    r.setCodempresa(QStringLiteral("01"));
    EXPECT_FALSE(dao.FUpdate(r)); // nothing written is not reported as written

    Exec("insert into PARANFE (CODEMPRESA, IMPRIMEPLACAKM) values ('01', 2)");
    const auto lido = dao.FRetorna("01");
    EXPECT_FALSE(lido->ImprimePlacaKM());
    EXPECT_EQ(lido->Codregtribut(), QStringLiteral("3"));
    lido->setImprimePlacaKM(true);
    lido->setDatalertacert(Rtl::TDateTime(46000.75));
    EXPECT_TRUE(dao.FUpdate(*lido));
    EXPECT_EQ(Valor("select IMPRIMEPLACAKM from PARANFE"), QStringLiteral("1"));
    EXPECT_EQ(dao.FRetorna("01")->Datalertacert().Value(), 46000.0); // no time of day
    EXPECT_TRUE(dao.FDeleta("01"));
}

TEST_F(FiscalParametrosDaoTest, ParanfeReadsWithoutThePanelColumns)
{
    Exec("insert into PARANFE (CODEMPRESA, TIPOAMBIENTE, PNL_NF_TIPODOC) values ('01', '2', 'NF')");
    for (const char *coluna :
         {"IMPRIMETOTALITEMPAISAGEMDESC", "IMPRIME_ENDERECO_ENTREGA", "PNL_NF_PERMITE_PRE_ENTRADA",
          "PNL_NF_ATUALIZACAO_AUTOMATICA", "PNL_NF_TIPODOC", "PNL_NF_CONTACXA", "PNL_NF_CONSUMO_INDEVIDO",
          "PNL_NF_OCULTA_NFS_CANCELADAS", "PNL_NF_ULTNSU_CONSUMOINDEVIDO", "PNL_NF_CODOPER_ESTADUAL",
          "PNL_NF_CODOPER_INTERESTADUAL", "PNL_NF_OCULTA_NFS_TRANSPORTE", "PNL_NF_ULTNSU_DISPONIVELSEFAZ",
          "PNL_NF_OCULTA_NFS_DESCONHOPER", "PNL_NF_ULTIMA_CONSULTA"})
        Exec(QStringLiteral("alter table PARANFE drop %1").arg(QLatin1String(coluna)));
    UParanfeDao::TParanfeDao dao(&Conn());
    const auto r = dao.FRetorna("01");
    EXPECT_EQ(r->Codempresa(), QStringLiteral("01"));
    EXPECT_EQ(r->Tipoambiente(), QStringLiteral("2"));
    EXPECT_EQ(r->Pnl_Nf_Tipodoc(), QString());
    ASSERT_TRUE(dao.FRetornaColecao());

    Exec("alter table PARANFE drop TIPOAMBIENTE"); // an older column is required
    EXPECT_NE(MensagemDe<std::exception>([&] { dao.FRetorna("01"); }), TestSupport::SemErro());
}

TEST_F(FiscalParametrosDaoTest, ParanfeContingencyAndPanelState)
{
    Exec("insert into PARANFE (CODEMPRESA) values ('01')");
    UParanfeDao::TParanfeDao dao(&Conn());

    EXPECT_TRUE(dao.updateContingencia("01", true));
    EXPECT_EQ(Valor("select CONTINGENCIA from PARANFE"), QStringLiteral("S"));
    EXPECT_TRUE(dao.updateContingencia("01", false));
    EXPECT_EQ(Valor("select CONTINGENCIA from PARANFE"), QStringLiteral("N"));
    EXPECT_FALSE(dao.updateContingencia("", true));

    QString nsu = QStringLiteral("inalterado");
    for (const QString &branco : {QString(), QStringLiteral("   ")}) {
        EXPECT_FALSE(dao.GravaDataHoraUltimaAtualizacao(branco));
        EXPECT_EQ(dao.RetornaUltimaAtualizacao(branco).Value(), 0.0);
        EXPECT_FALSE(dao.AtualizaConsumoIndevido(branco, true, "1", "2"));
        EXPECT_FALSE(dao.VerificaConsumoIndevido(branco, nsu));
    }

    EXPECT_EQ(dao.RetornaUltimaAtualizacao("01").Value(), 0.0);
    EXPECT_TRUE(dao.GravaDataHoraUltimaAtualizacao("01"));
    const double agora = Rtl::TDateTime::FromQDateTime(QDateTime::currentDateTime()).Value();
    EXPECT_NEAR(dao.RetornaUltimaAtualizacao("01").Value(), agora, 5.0 / 86400);
    EXPECT_FALSE(dao.GravaDataHoraUltimaAtualizacao("02"));

    EXPECT_TRUE(dao.AtualizaConsumoIndevido("01", true, "", "000000000000000")); // no received document
    EXPECT_FALSE(dao.VerificaConsumoIndevido("01", nsu));                        // flagged, but no NSU held
    EXPECT_EQ(nsu, QStringLiteral("inalterado"));
    Exec("insert into NFE_DISTRIBUICAO_DFE values ('01', '000000000000041')");
    Exec("insert into NFE_DISTRIBUICAO_DFE values ('01', '000000000000042')");
    Exec("insert into NFE_DISTRIBUICAO_DFE values ('02', '000000000000099')");
    EXPECT_TRUE(dao.AtualizaConsumoIndevido("01", true, " ", ""));
    EXPECT_TRUE(dao.VerificaConsumoIndevido("01", nsu));
    EXPECT_EQ(nsu, QStringLiteral("000000000000042"));

    EXPECT_TRUE(dao.AtualizaConsumoIndevido("01", true, "000000000000123", "000000000000900"));
    EXPECT_TRUE(dao.VerificaConsumoIndevido("01", nsu));
    EXPECT_EQ(nsu, QStringLiteral("000000000000123"));
    EXPECT_TRUE(dao.AtualizaConsumoIndevido("01", false, "x' or '1'='1", "000000000000000"));
    EXPECT_EQ(Valor("select PNL_NF_ULTNSU_CONSUMOINDEVIDO || '/' || PNL_NF_ULTNSU_DISPONIVELSEFAZ from PARANFE"),
              QStringLiteral("x' or '1'='1/000000000000900"));
    EXPECT_FALSE(dao.VerificaConsumoIndevido("01", nsu));
}

TEST_F(FiscalParametrosDaoTest, ParamspedReadsByCompanyAndWritesOnlyItsRows)
{
    UParamsped::TParamsped novo;
    EXPECT_EQ(novo.Tipocontribuintesubstituido(), -1);
    EXPECT_EQ(novo.GeraDecreto54308RS(), 1);
    EXPECT_EQ(novo.Criterioapuracaolpresumido(), 0);

    UParamspedDao::TParamspedDao dao(&Conn());
    EXPECT_FALSE(dao.FRetorna("01"));
    EXPECT_FALSE(dao.FRetornaColecao());

    Exec("insert into PARAMSPED (CODEMPRESA, REDUCAOZ, USAIDENTIFICADORCONTACONTABIL) values ('0''', 'X', 1)");
    Exec("insert into PARAMSPED (CODEMPRESA, REDUCAOZ) values ('02', '2')");
    const auto aspa = dao.FRetorna("0'");
    ASSERT_TRUE(aspa);
    EXPECT_EQ(aspa->Reducaoz(), QStringLiteral("X"));
    EXPECT_EQ(aspa->Usaitentificadorcontacontabil(), 1);
    EXPECT_EQ(aspa->Tipocontribuintesubstituido(), -1); // the database's default
    ASSERT_TRUE(dao.FRetorna("  "));
    EXPECT_FALSE(dao.FRetorna("03"));

    aspa->setDatainiconst(Rtl::TDateTime(45000.6));
    aspa->setPerccsll(9.0);
    EXPECT_TRUE(dao.FUpdate(*aspa));
    EXPECT_EQ(dao.FRetorna("0'")->Datainiconst().Value(), 45000.0);
    EXPECT_EQ(dao.FRetorna("02")->Perccsll(), 0.0);
    UParamsped::TParamsped outra;
    outra.setCodempresa(QStringLiteral("03"));
    EXPECT_FALSE(dao.FUpdate(outra));

    for (const char *coluna : {"GERARMODELOSIMPLIFICADO", "GERAR_REG_C100_C190_NFSUBST", "GERARINFORMACOESPEDIDOS"})
        Exec(QStringLiteral("alter table PARAMSPED drop %1").arg(QLatin1String(coluna)));
    ASSERT_TRUE(dao.FRetorna("02"));
    EXPECT_EQ(dao.FRetornaColecao()->Count(), 2);
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { dao.FInsere(outra); }),
                        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParamspedDao.\rMotivo: "));

    EXPECT_TRUE(dao.FDeleta());
    EXPECT_FALSE(dao.FDeleta());
}

TEST_F(FiscalParametrosDaoTest, ParamspedSingleColumnOperations)
{
    Exec("insert into PARAMSPED (CODEMPRESA, DISPENSAENTREGAECD) values ('01', 1)");
    Exec("insert into PARAMSPED (CODEMPRESA, DISPENSAENTREGAECD) values ('01', 1)");
    Exec("insert into PARAMSPED (CODEMPRESA, DISPENSAENTREGAECD) values ('02', 2)");
    Exec("insert into PARAMSPED (CODEMPRESA, DISPENSAENTREGAECD) values ('03', null)");
    Exec("insert into PARAMSPED (CODEMPRESA, DISPENSAENTREGAECD) values ('04', 0)");
    UParamspedDao::TParamspedDao dao(&Conn());

    struct {
        const char *Empresa;
        bool Dispensa, Duplicada;
    } const casos[] = {
        {"01", true, true}, {"02", false, false}, {"03", false, false}, {"04", false, false}, {"09", false, false}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.Empresa);
        EXPECT_EQ(dao.RetornaDispensaEntregaECD(c.Empresa), c.Dispensa);
        EXPECT_EQ(dao.VerificaDuplicidadeParamSped(c.Empresa), c.Duplicada);
    }

    EXPECT_TRUE(dao.UpdateDispensaEntregaECD("01", 0));
    EXPECT_TRUE(dao.UpdateAtualizarCodProdReg1400("01", 1));
    EXPECT_TRUE(dao.UpdateZerarAliquotas("01"));
    EXPECT_EQ(Valor("select count(*) from PARAMSPED where CODEMPRESA = '01' and DISPENSAENTREGAECD = 0 and "
                    "UTILIZARCODPRODREG1400 = 1 and ALIQICMSPRODUTONACIONAL = 0 and ALIQICMSVENDAINTERESTADUAL = 0"),
              QStringLiteral("2"));
    EXPECT_EQ(Valor("select cast(ALIQICMSPRODUTOIMPORTADO * 10 as integer) from PARAMSPED where CODEMPRESA = '02'"),
              QStringLiteral("125"));
    EXPECT_FALSE(dao.UpdateDispensaEntregaECD("09", 1));
    EXPECT_FALSE(dao.UpdateAtualizarCodProdReg1400("09", 1));
    EXPECT_FALSE(dao.UpdateZerarAliquotas("09"));
    EXPECT_EQ(Linhas("PARAMSPED"), 5);
}

TEST_F(FiscalParametrosDaoTest, ParamspedLedgerAccountsOfACompanyAndItsBranches)
{
    UParamspedDao::TParamspedDao dao(&Conn());
    QString receita = QStringLiteral("antes"), despesa = QStringLiteral("antes");
    dao.RetornaContasContabeisSPED(receita, despesa, "01");
    EXPECT_EQ(receita + despesa, QStringLiteral("antesantes"));

    Exec("insert into PARAMSPED (CODEMPRESA, CAMINHO) values ('02', 'SPED')");
    UFiliais::TColFiliais filiais;
    for (const char *codigo : {"02", "03", "01"}) {
        auto f = std::make_shared<UFiliais::TFiliais>();
        f->setCodempresa(QString::fromLatin1(codigo));
        filiais.Add(f);
    }
    EXPECT_TRUE(dao.UpdateOuInsereManutContaCtb("01", "3.1.01", "4.1.01", nullptr));
    EXPECT_EQ(Linhas("PARAMSPED"), 2);
    EXPECT_TRUE(dao.UpdateOuInsereManutContaCtb("01", "3.1.02", "4.1.02", &filiais));
    EXPECT_EQ(Linhas("PARAMSPED"), 3);
    for (const char *codigo : {"01", "02", "03"}) {
        dao.RetornaContasContabeisSPED(receita, despesa, codigo);
        EXPECT_EQ(receita + QLatin1Char('/') + despesa, QStringLiteral("3.1.02/4.1.02")) << codigo;
    }
    EXPECT_EQ(Valor("select CAMINHO from PARAMSPED where CODEMPRESA = '02'"), QStringLiteral("SPED"));
    EXPECT_EQ(Valor("select CAMINHO from PARAMSPED where CODEMPRESA = '03'"), QString());

    // A failure keeps none of the list.
    auto longa = std::make_shared<UFiliais::TFiliais>();
    longa->setCodempresa(QStringLiteral("0405"));
    filiais.Add(longa);
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { dao.UpdateOuInsereManutContaCtb("05", "x", "y", &filiais); }),
                        QStringLiteral("Houve um erro ao atualizar a tabela PARAMSPED.\r"));
    EXPECT_EQ(Linhas("PARAMSPED"), 3);
    EXPECT_EQ(Valor("select count(*) from PARAMSPED where CONTACTBRECEITA = 'x'"), QStringLiteral("0"));
}

TEST_F(FiscalParametrosDaoTest, PararecKeepsItsReadOnlyColumnsAndDropsTheTimeOfDay)
{
    UPararec::TPararec novo;
    EXPECT_EQ(novo.LiqBancoLancAvulso(), 1);
    EXPECT_EQ(novo.Tipojuros(), QString());
    EXPECT_EQ(novo.Taxajuros(), 0.0);

    UPararecDao::TPararecDao dao(&Conn());
    EXPECT_FALSE(dao.FRetorna());
    EXPECT_FALSE(dao.FRetornaColecao());
    QString banco = QStringLiteral("antes"), carteira = QStringLiteral("antes");
    EXPECT_FALSE(dao.RetornaCamposKVL(banco, carteira));
    EXPECT_EQ(banco + carteira, QStringLiteral("antesantes"));
    EXPECT_FALSE(dao.FUpdate(novo));
    EXPECT_FALSE(dao.FDeleta());

    Exec("insert into PARAREC (ESTORNOAGRUPDOCGERENTE, TIPOJUROS, VALIDARDOCANTERIORLIQUIDACAO, CODBANCOPADRAOCLI, "
         "CODCARTPADRAOCLI, TIPOAGRUP_EFETIVACREDITO) values ('N', 'C', 2, '341', '109', 4)");
    Exec("insert into PARAREC (ESTORNOAGRUPDOCGERENTE, TIPOJUROS) values ('N', 'S')");
    auto r = dao.FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Tipojuros(), QStringLiteral("C"));
    EXPECT_EQ(r->ValidarDocanteriorLiquidacao(), 2);
    EXPECT_EQ(r->TipoAgrupEfetivaCredito(), 4);
    EXPECT_EQ(r->LiqLoteGeraFinancOrigem(), QStringLiteral("S")); // the database's default
    EXPECT_TRUE(dao.RetornaCamposKVL(banco, carteira));
    EXPECT_EQ(banco + QLatin1Char('/') + carteira, QStringLiteral("341/109"));

    r->setValidarDocanteriorLiquidacao(3);
    r->setLiqLoteGeraFinancOrigem(QStringLiteral("N"));
    r->setUtdataproc(Rtl::TDateTime(45500.4));
    r->setTipoAgrupEfetivaCredito(5);
    EXPECT_TRUE(dao.FUpdate(*r));
    EXPECT_EQ(Valor("select count(*) from PARAREC where TIPOJUROS = 'C' and TIPOAGRUP_EFETIVACREDITO = 5 and "
                    "LIQLOTEGERAFINANCORIGEM = 'S'"),
              QStringLiteral("2"));
    EXPECT_EQ(Valor("select list(coalesce(VALIDARDOCANTERIORLIQUIDACAO, -1)) from PARAREC"), QStringLiteral("2,0"));
    EXPECT_EQ(dao.FRetorna()->Utdataproc().Value(), 45500.0);
    EXPECT_EQ(Valor("select CODBANCOPADRAOCLI from PARAREC where VALIDARDOCANTERIORLIQUIDACAO = 2"),
              QStringLiteral("341")); // columns the record does not carry are left alone

    EXPECT_TRUE(dao.FInsere(*r));
    EXPECT_EQ(dao.FRetornaColecao()->Count(), 3);

    Exec("alter table PARAREC drop URLWSBOLETOCREDISIS");
    ASSERT_TRUE(dao.FRetorna());
    EXPECT_EQ(dao.FRetorna()->UrlWsBoletoCrediSIS(), QString());
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { dao.FUpdate(*r); }),
                        QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TPararecDao.\rMotivo: "));
    EXPECT_TRUE(dao.FDeleta());
    EXPECT_EQ(Linhas("PARAREC"), 0);
}

} // namespace
