#include "foundation/registers/UCadusuaDao.h"
#include "foundation/registers/UNivelAcesso.h"
#include "platform/os/Os.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

using UCadusua::PCadusua;
using UCadusua::TCadusua;
using UCadusua::TColCadusua;
using UCadusuaDao::TCadusuaDao;
using namespace UNivelAcesso;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;

namespace {

struct TUsuarioTeste {
    QString Usuario;
    QString Ativo = QStringLiteral("S");
    QString Gerente = QStringLiteral("N");
    QString Alfa;
    QString CodEmpresa;
};

class UsuariosTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        FDao = std::make_unique<TCadusuaDao>(&Conn());
    }
    void TearDown() override
    {
        FDao.reset();
        Os::SetSetting(QStringLiteral("CodigoAlfaAcessoTotal"), QString());
        TDatabaseTest::TearDown();
    }

    void Insere(const TUsuarioTeste &u)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText("insert into CADUSUA (USUARIO, ATIVO, GERENTE, ALFA, CODEMPRESA) "
                        "values (:USUARIO, :ATIVO, :GERENTE, :ALFA, :CODEMPRESA)");
        q.ParamByName("USUARIO").setAsString(u.Usuario);
        q.ParamByName("ATIVO").setAsString(u.Ativo);
        q.ParamByName("GERENTE").setAsString(u.Gerente);
        q.ParamByName("ALFA").setAsString(u.Alfa);
        q.ParamByName("CODEMPRESA").setAsString(u.CodEmpresa);
        q.ExecSQL();
    }
    void Acesso(const QString &usuario, const QString &opcao, const QString &nivel)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText("insert into ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) values (:U, :O, :N)");
        q.ParamByName("U").setAsString(usuario);
        q.ParamByName("O").setAsString(opcao);
        q.ParamByName("N").setAsString(nivel);
        q.ExecSQL();
    }
    QVariant Coluna(const QString &usuario, const QString &coluna)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText("select " + coluna + " from CADUSUA where USUARIO = :U");
        q.ParamByName("U").setAsString(usuario);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    }
    static QStringList Logins(const std::shared_ptr<TColCadusua> &lista)
    {
        QStringList l;
        if (lista)
            for (const PCadusua &u : *lista)
                l << u->Usuario();
        return l;
    }

    std::unique_ptr<TCadusuaDao> FDao;
};

// A user with every stored property set to something other than its default.
PCadusua UsuarioCompleto(const QString &login)
{
    auto u = std::make_shared<TCadusua>();
    for (const Rtl::TPropInfo *p : Rtl::GetPropList(*u)) {
        switch (p->Kind) {
        case Rtl::TPropKind::pkString: Rtl::SetPropValue(*u, *p, QStringLiteral("S")); break;
        case Rtl::TPropKind::pkInteger: Rtl::SetPropValue(*u, *p, 7); break;
        case Rtl::TPropKind::pkDouble: Rtl::SetPropValue(*u, *p, 12.5); break;
        case Rtl::TPropKind::pkBoolean: Rtl::SetPropValue(*u, *p, !Rtl::GetPropValue(*u, *p).toBool()); break;
        default: break;
        }
    }
    u->setUsuario(login);
    u->setSenha(QStringLiteral("049050051052053032032032"));
    u->setNome(QStringLiteral("José D'Ávila"));
    u->setCodempresa(QStringLiteral("01"));
    u->setCodopercautorizados(QString(3000, QLatin1Char('5'))); // a blob column
    u->setDigital1(QStringLiteral("AAECAwQF"));
    u->setVersion(Rtl::EncodeDateTime(2023, 5, 17, 14, 30, 15, 250));
    return u;
}

// Properties that have no column, or that insert and update do not write.
bool SemColunaGravada(const QString &nome)
{
    static const QStringList nomes = {"CodigoAleatorio", "PermissaoAbaPreco", "TpvendaAutCheckout",
                                      "PermissaoListaClientes"};
    return nomes.contains(nome);
}

} // namespace

TEST(NivelAcessoTest, ListaPorNomeDeFormulario)
{
    EXPECT_EQ(int(tnNenhum), 0);
    EXPECT_EQ(int(tnTotal), 3);

    TColNivelAcesso lista;
    auto cadastro = std::make_shared<TNivelAcesso>(QStringLiteral("FCADCLIE"), tnIncAlt);
    lista.Adiciona(cadastro);
    lista.Adiciona(std::make_shared<TNivelAcesso>(QStringLiteral("PRODINS"), tnConsulta));

    EXPECT_EQ(lista.Retorna(QStringLiteral("fcadclie")), cadastro);
    EXPECT_EQ(lista.Retorna(0), cadastro);
    EXPECT_THROW(lista.Retorna(2), Rtl::Exception);

    auto nova = lista.Retorna(QStringLiteral("FNUNCAVISTO"));
    ASSERT_TRUE(nova);
    EXPECT_EQ(nova->Form(), "FNUNCAVISTO");
    EXPECT_EQ(nova->Nivel(), tnNenhum);
    EXPECT_EQ(lista.Count(), 2);

    lista.Exclui(nova); // absent: nothing happens
    EXPECT_EQ(lista.Count(), 2);
    lista.Exclui(cadastro);
    EXPECT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.Retorna(0)->Form(), "PRODINS");
    EXPECT_EQ(cadastro->Nivel(), tnIncAlt); // taken out, not destroyed
}

TEST(CadusuaTest, ValoresIniciaisEPropriedadesPublicadas)
{
    TCadusua u;
    EXPECT_EQ(u.ImprimeRelOutrasFiliais(), 1);
    EXPECT_TRUE(u.InformaTaxaJurosPrevenda());
    EXPECT_TRUE(u.ConsultaPedidosFaturados());
    EXPECT_TRUE(u.ConsultaPedidosNaoFaturados());
    EXPECT_FALSE(u.GravarDAV());
    EXPECT_EQ(u.Percdescmax(), 0.0);
    EXPECT_TRUE(u.Usuario().isEmpty());

    // Generic code finds the properties by their column names, whatever the case.
    ASSERT_NE(Rtl::GetPropInfo(u, u"PESQCLIENTECPFCNPJ"), nullptr);
    EXPECT_EQ(Rtl::GetPropInfo(u, u"PESQCLIENTECPFCNPJ")->Kind, Rtl::TPropKind::pkBoolean);
    EXPECT_EQ(Rtl::GetPropInfo(u, u"version")->Kind, Rtl::TPropKind::pkDateTime);
    EXPECT_EQ(Rtl::GetPropList(u).size(), 83u);
}

TEST_F(UsuariosTest, GravaELeTodasAsColunas)
{
    const PCadusua original = UsuarioCompleto(QStringLiteral("MARIA"));
    EXPECT_TRUE(FDao->FInsere(*original));

    const PCadusua lido = FDao->FRetorna(QStringLiteral("MARIA"));
    ASSERT_TRUE(lido);
    for (const Rtl::TPropInfo *p : Rtl::GetPropList(*original)) {
        if (SemColunaGravada(p->PropName()))
            continue;
        EXPECT_EQ(Rtl::GetPropValue(*lido, *p), Rtl::GetPropValue(*original, *p)) << p->Name;
    }
    EXPECT_EQ(lido->Version(), original->Version());
    EXPECT_EQ(lido->PermissaoListaClientes(), 0);
    // Booleans are kept as 1/0.
    EXPECT_EQ(Coluna("MARIA", "GRAVARDAV").toInt(), 1);
    EXPECT_EQ(Coluna("MARIA", "INFORMATAXAJUROSPREVENDA").toInt(), 0);

    EXPECT_FALSE(FDao->FRetorna(QStringLiteral("maria")));
    EXPECT_FALSE(FDao->FRetorna(QStringLiteral("NINGUEM")));
}

TEST_F(UsuariosTest, AlteraEApagaPeloLogin)
{
    auto u = UsuarioCompleto(QStringLiteral("JOAO"));
    ASSERT_TRUE(FDao->FInsere(*u));
    Insere({QStringLiteral("OUTRO")});

    u->setNome(QStringLiteral("João Alterado"));
    u->setPesqClienteCPFCNPJ(false);
    u->setPercdescmax(3.75);
    EXPECT_TRUE(FDao->FUpdate(*u));
    const PCadusua lido = FDao->FRetorna(QStringLiteral("JOAO"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Nome(), "João Alterado");
    EXPECT_FALSE(lido->PesqClienteCPFCNPJ());
    EXPECT_DOUBLE_EQ(lido->Percdescmax(), 3.75);
    EXPECT_EQ(Coluna("OUTRO", "NOME").toString(), QString()); // only the record's own row

    EXPECT_TRUE(FDao->FDeleta(QStringLiteral("JOAO")));
    EXPECT_FALSE(FDao->FRetorna(QStringLiteral("JOAO")));
    EXPECT_TRUE(FDao->FRetorna(QStringLiteral("OUTRO")));
}

TEST_F(UsuariosTest, FalhasNomeiamAClasseEPreservamODado)
{
    auto u = UsuarioCompleto(QStringLiteral("ANA"));
    ASSERT_TRUE(FDao->FInsere(*u));
    u->setNome(QStringLiteral("Duplicada"));
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { FDao->FInsere(*u); }),
                        "Ocorreu um erro ao tentar inserir os dados da TCadusuaDao.\rMotivo: ")
        << "a second row with the same login was accepted";
    EXPECT_EQ(FDao->FRetorna(QStringLiteral("ANA"))->Nome(), "José D'Ávila");

    // Texts longer than their columns fail the update and leave the row as it was.
    u->setGerente(QStringLiteral("SIM"));
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { FDao->FUpdate(*u); }),
                        "Ocorreu um erro ao tentar atualizar os dados da TCadusuaDao.\rMotivo: ");
    EXPECT_EQ(FDao->FRetorna(QStringLiteral("ANA"))->Gerente(), "S");

    // The collection stops at the first failure and takes back what it wrote.
    TColCadusua lista;
    lista.PAdiciona(UsuarioCompleto(QStringLiteral("NOVO1")));
    lista.PAdiciona(u);
    lista.PAdiciona(UsuarioCompleto(QStringLiteral("NOVO2")));
    EXPECT_THROW(FDao->FInsereColecao(lista), Rtl::Exception);
    EXPECT_FALSE(FDao->FRetorna(QStringLiteral("NOVO1")));
    EXPECT_FALSE(FDao->FRetorna(QStringLiteral("NOVO2")));
    EXPECT_TRUE(FDao->FInsereColecao(TColCadusua()));
}

TEST_F(UsuariosTest, ColecaoOrdenadaSemAdmin)
{
    EXPECT_EQ(FDao->FRetornaColecao(), nullptr);

    Insere({QStringLiteral("ADMIN"), "S", "N", "", "05"});
    Insere({QStringLiteral("BETO"), "S", "N", "", "01"});
    Insere({QStringLiteral("CARLA"), "N", "N", "", "02"});
    Insere({QStringLiteral("ADRIANA"), "S", "N", "", "04"});

    EXPECT_EQ(Logins(FDao->FRetornaColecao()), QStringList({"ADRIANA", "BETO", "CARLA"}));
    EXPECT_EQ(Logins(FDao->FRetornaColecao(QString(), true)), QStringList({"ADMIN", "ADRIANA", "BETO", "CARLA"}));
    EXPECT_EQ(Logins(FDao->FRetornaColecao(QString(), true, true)), QStringList({"ADMIN", "ADRIANA", "BETO"}));
    // ADMIN is left out also as the last row of the order.
    EXPECT_EQ(Logins(FDao->FRetornaColecao(QStringLiteral("codempresa"))), QStringList({"BETO", "CARLA", "ADRIANA"}));
    EXPECT_EQ(Logins(FDao->FRetornaColecao(QStringLiteral("CODEMPRESA"), true)),
              QStringList({"BETO", "CARLA", "ADRIANA", "ADMIN"}));

    // Only ADMIN: a list, but an empty one.
    Conn().ExecSQL("delete from CADUSUA where USUARIO <> 'ADMIN'");
    auto soAdmin = FDao->FRetornaColecao();
    ASSERT_TRUE(soAdmin);
    EXPECT_EQ(soAdmin->Count(), 0);
}

TEST_F(UsuariosTest, ColunaNomeadaPeloChamadorPrecisaSerDaTabela)
{
    Insere({QStringLiteral("BETO")});
    const QStringList recusadas = {"NOME; DELETE FROM CADUSUA", "USUARIO DESC", "NAOEXISTE", "", "1", "CADUSUA.NOME",
                                   "RDB$RELATION_NAME"};
    for (const QString &campo : recusadas) {
        SCOPED_TRACE(campo.toStdString());
        if (!campo.isEmpty())
            EXPECT_THROW(FDao->FRetornaColecao(campo), Rtl::Exception);
        EXPECT_THROW(FDao->RetornaUsuariosPermissao(campo), Rtl::Exception);
        EXPECT_THROW(FDao->VerificaPermissao(QStringLiteral("BETO"), campo), Rtl::Exception);
        EXPECT_THROW(FDao->GravaPermissaoUsuarios(campo, TColCadusua()), Rtl::Exception);
    }
    EXPECT_EQ(MensagemDe([&] {
                  FDao->VerificaPermissao(QStringLiteral("BETO"), QStringLiteral("NOME; DELETE FROM CADUSUA"));
              }),
              "O campo \"NOME; DELETE FROM CADUSUA\" não é uma coluna da tabela de usuários (CADUSUA).");
    EXPECT_TRUE(FDao->FRetorna(QStringLiteral("BETO")));
}

TEST_F(UsuariosTest, PermissoesNomeadas)
{
    Insere({QStringLiteral("BETO")});
    Insere({QStringLiteral("ANA")});
    Insere({QStringLiteral("INATIVO"), "N"});
    Conn().ExecSQL("update CADUSUA set PESQCLIENTECPFCNPJ = 1, ALTERAPRECOCUSTOVENDAMANUAL = 2 where USUARIO = 'BETO'");

    EXPECT_EQ(FDao->RetornaUsuariosPermissao(QStringLiteral("PESQCLIENTECPFCNPJ"))->Count(), 2);
    auto lista = FDao->RetornaUsuariosPermissao(QStringLiteral("pesqclientecpfcnpj"));
    EXPECT_EQ(Logins(lista), QStringList({"ANA", "BETO"}));
    EXPECT_FALSE(lista->FRetorna(0)->PesqClienteCPFCNPJ());
    EXPECT_TRUE(lista->FRetorna(1)->PesqClienteCPFCNPJ());
    // A column whose property bears another name leaves the record at its defaults.
    EXPECT_EQ(FDao->RetornaUsuariosPermissao(QStringLiteral("EXIBE_STATUS_ZUDIDIZIV"))->Count(), 2);

    EXPECT_TRUE(FDao->VerificaPermissao(QStringLiteral("BETO"), QStringLiteral("PESQCLIENTECPFCNPJ")));
    EXPECT_FALSE(FDao->VerificaPermissao(QStringLiteral("ANA"), QStringLiteral("PESQCLIENTECPFCNPJ")));
    EXPECT_TRUE(FDao->VerificaPermissao(QStringLiteral("BETO"), QStringLiteral("ALTERAPRECOCUSTOVENDAMANUAL")));
    EXPECT_FALSE(FDao->VerificaPermissao(QStringLiteral("NINGUEM"), QStringLiteral("PESQCLIENTECPFCNPJ")));

    // Booleans go as 1/0, numbers as their absolute value.
    TColCadusua gravar;
    auto ana = std::make_shared<TCadusua>();
    ana->setUsuario(QStringLiteral("ANA"));
    ana->setPesqClienteCPFCNPJ(true);
    ana->setAlteraPrecoCustoVendaManual(-3);
    auto beto = std::make_shared<TCadusua>();
    beto->setUsuario(QStringLiteral("BETO"));
    gravar.PAdiciona(ana);
    gravar.PAdiciona(beto);
    EXPECT_TRUE(FDao->GravaPermissaoUsuarios(QStringLiteral("PesqClienteCPFCNPJ"), gravar));
    EXPECT_TRUE(FDao->GravaPermissaoUsuarios(QStringLiteral("ALTERAPRECOCUSTOVENDAMANUAL"), gravar));
    EXPECT_EQ(Coluna("ANA", "PESQCLIENTECPFCNPJ").toInt(), 1);
    EXPECT_EQ(Coluna("BETO", "PESQCLIENTECPFCNPJ").toInt(), 0);
    EXPECT_EQ(Coluna("ANA", "ALTERAPRECOCUSTOVENDAMANUAL").toInt(), 3);
    EXPECT_EQ(Coluna("BETO", "ALTERAPRECOCUSTOVENDAMANUAL").toInt(), 0);

    // A column with no property of its name, or a text that is no number, is refused, not blanked.
    Conn().ExecSQL("update CADUSUA set EXIBE_STATUS_ZUDIDIZIV = 1, GERENTE = 'S' where USUARIO = 'ANA'");
    EXPECT_THROW(FDao->GravaPermissaoUsuarios(QStringLiteral("EXIBE_STATUS_ZUDIDIZIV"), gravar), Rtl::Exception);
    ana->setGerente(QStringLiteral("N"));
    EXPECT_THROW(FDao->GravaPermissaoUsuarios(QStringLiteral("GERENTE"), gravar), Rtl::EConvertError);
    EXPECT_EQ(Coluna("ANA", "EXIBE_STATUS_ZUDIDIZIV").toInt(), 1);
    EXPECT_EQ(Coluna("ANA", "GERENTE").toString(), "S");

    Conn().ExecSQL("delete from CADUSUA");
    auto vazia = FDao->RetornaUsuariosPermissao(QStringLiteral("PESQCLIENTECPFCNPJ"));
    ASSERT_TRUE(vazia);
    EXPECT_EQ(vazia->Count(), 0);
}

TEST_F(UsuariosTest, PermissaoDaListaDeClientes)
{
    Insere({QStringLiteral("ANA")});
    Insere({QStringLiteral("BETO")});
    for (const char *login : {"ANA", "BETO", "NINGUEM"})
        EXPECT_TRUE(FDao->retornaPermissaoListaCliente(QString::fromLatin1(login))) << login;

    EXPECT_TRUE(FDao->concedePermissaoListaClientes(QStringLiteral("ANA")));
    EXPECT_TRUE(FDao->retornaPermissaoListaCliente(QStringLiteral("ANA")));
    EXPECT_FALSE(FDao->retornaPermissaoListaCliente(QStringLiteral("BETO")));
    EXPECT_FALSE(FDao->retornaPermissaoListaCliente(QStringLiteral("NINGUEM")));
    EXPECT_EQ(FDao->FRetorna(QStringLiteral("ANA"))->PermissaoListaClientes(), 1);

    // FUpdate leaves the permission alone.
    auto ana = FDao->FRetorna(QStringLiteral("ANA"));
    ana->setPermissaoListaClientes(0);
    FDao->FUpdate(*ana);
    EXPECT_EQ(Coluna("ANA", "PERMISSAOLISTACLIENTES").toInt(), 1);

    EXPECT_TRUE(FDao->retiraPermissaoListaClientes(QStringLiteral("ANA")));
    EXPECT_TRUE(FDao->retornaPermissaoListaCliente(QStringLiteral("BETO")));
}

TEST_F(UsuariosTest, NomesDosUsuariosAtivosDaEmpresa)
{
    Insere({QStringLiteral("DA01"), "S", "N", "", "01"});
    Insere({QStringLiteral("SEMEMPRESA"), "S", "N", "", ""});
    Insere({QStringLiteral("DA02"), "S", "N", "", "02"});
    Insere({QStringLiteral("INATIVO01"), "N", "N", "", "01"});
    Conn().ExecSQL("insert into CADUSUA (USUARIO, ATIVO) values ('NULA', 'S')");

    QStringList nomes = FDao->retornaColecaoNomes(QStringLiteral("01")).List();
    nomes.sort();
    EXPECT_EQ(nomes, QStringList({"DA01", "NULA", "SEMEMPRESA"}));
    EXPECT_EQ(FDao->retornaColecaoNomes(QStringLiteral("03")).Count(), 2);
}

TEST_F(UsuariosTest, NivelDeAcessoPorOpcaoDeMenu)
{
    Os::SetSetting(QStringLiteral("CodigoAlfaAcessoTotal"), QStringLiteral("91746"));
    Insere({QStringLiteral("ADMIN")});
    Insere({QStringLiteral("MESTRE"), "N"});
    Insere({QStringLiteral("admin")});
    Insere({QStringLiteral("VENDEDOR")});
    Insere({QStringLiteral("GERENTE"), "S", "S"});
    Insere({QStringLiteral("GERMINUSC"), "S", "s"});
    Insere({QStringLiteral("ALFA"), "S", "N", "91746"});
    Insere({QStringLiteral("EXGERENTE"), "N", "S", "91746"});
    Acesso("VENDEDOR", "PRODINS", "2");
    Acesso("VENDEDOR", "FCADCLIE", "1");
    Acesso("GERMINUSC", "PRODINS", "1");
    Acesso("EXGERENTE", "PRODINS", "3");
    Acesso("admin", "PRODINS", "1");
    Acesso("NINGUEM", "PRODINS", "3");

    struct TCaso {
        const char *Usuario;
        const char *Opcao;
        int Nivel;
    };
    const TCaso casos[] = {
        {"ADMIN", "PRODINS", 3},                               // existing and active
        {"ADMIN", "QUALQUER", 3},    {"MESTRE", "PRODINS", 0}, // inactive: no longer privileged
        {"admin", "PRODINS", 1},                               // an ordinary login
        {" ADMIN", "PRODINS", 0},    {"VENDEDOR", "PRODINS", 2},  {"VENDEDOR", "FCADCLIE", 1},
        {"VENDEDOR", "prodins", 0},  {"VENDEDOR", "SEMLINHA", 0}, {"GERENTE", "SEMLINHA", 3},
        {"GERMINUSC", "PRODINS", 1},                              // "s" is not a manager
        {"ALFA", "SEMLINHA", 3},     {"EXGERENTE", "PRODINS", 0}, // inactive beats manager, full-access code and ACESSOS
        {"NINGUEM", "PRODINS", 0},   {"VENDEDOR", "", 0},         {"VENDEDOR", "   ", 0},
        {"  ", "PRODINS", 0},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(FDao->RetornaNivelAcesso(QString::fromLatin1(c.Usuario), QString::fromLatin1(c.Opcao)), c.Nivel)
            << c.Usuario << " / " << c.Opcao;
    Os::SetSetting(QStringLiteral("CodigoAlfaAcessoTotal"), QString());
}

TEST_F(UsuariosTest, AdminEMestreSoComoUsuariosAtivos)
{
    // Without a CADUSUA row the built-in logins have no access at all.
    EXPECT_EQ(FDao->RetornaNivelAcesso(QStringLiteral("ADMIN"), QStringLiteral("PRODINS")), 0);
    EXPECT_EQ(FDao->RetornaNivelAcesso(QStringLiteral("MESTRE"), QStringLiteral("PRODINS")), 0);

    Insere({QStringLiteral("MESTRE")});
    EXPECT_EQ(FDao->RetornaNivelAcesso(QStringLiteral("MESTRE"), QStringLiteral("PRODINS")), 3);
    Conn().ExecSQL("update CADUSUA set ATIVO = 'N' where USUARIO = 'MESTRE'");
    EXPECT_EQ(FDao->RetornaNivelAcesso(QStringLiteral("MESTRE"), QStringLiteral("PRODINS")), 0);
}

TEST_F(UsuariosTest, CodigoDeAcessoTotalEhConfiguravel)
{
    Insere({QStringLiteral("ALFA"), "S", "N", "91746"});
    Insere({QStringLiteral("OUTROALFA"), "S", "N", "12345"});
    Insere({QStringLiteral("SEMALFA"), "S", "N", ""});
    // Off by default: no code, not even an empty ALFA, gives full access.
    EXPECT_EQ(TCadusuaDao::CodigoAlfaAcessoTotal(), "");
    for (const char *u : {"ALFA", "OUTROALFA", "SEMALFA"})
        EXPECT_EQ(FDao->RetornaNivelAcesso(QString::fromLatin1(u), QStringLiteral("PRODINS")), 0) << u;
    Os::SetSetting(QStringLiteral("CodigoAlfaAcessoTotal"), QStringLiteral("12345"));
    EXPECT_EQ(FDao->RetornaNivelAcesso(QStringLiteral("ALFA"), QStringLiteral("PRODINS")), 0);
    EXPECT_EQ(FDao->RetornaNivelAcesso(QStringLiteral("OUTROALFA"), QStringLiteral("PRODINS")), 3);
    Os::SetSetting(QStringLiteral("CodigoAlfaAcessoTotal"), QString());
}

TEST_F(UsuariosTest, FalhaDeConsultaDoUsuario)
{
    Insere({QStringLiteral("VENDEDOR")});
    Acesso("VENDEDOR", "PRODINS", "X"); // not a digit
    const QString erro =
        MensagemDe([&] { FDao->RetornaNivelAcesso(QStringLiteral("VENDEDOR"), QStringLiteral("PRODINS")); });
    EXPECT_PRED_FORMAT2(IniciaCom, erro, "Houve um erro ao consultar o usuário.\r");
    EXPECT_TRUE(erro.endsWith("\rEDatabaseError")) << erro.toStdString();
}

TEST_F(UsuariosTest, TipoDeLancamentoBancario)
{
    Insere({QStringLiteral("ANA")});
    Conn().ExecSQL("update CADUSUA set TPLANCBANCARIO = 'DEP' where USUARIO = 'ANA'");
    EXPECT_EQ(FDao->RetornaCodTipoLan(QStringLiteral("ANA")), "DEP");
    EXPECT_EQ(FDao->RetornaCodTipoLan(QStringLiteral("NINGUEM")), "");
    EXPECT_EQ(FDao->RetornaCodTipoLan(QStringLiteral("  ")), "");
}

TEST_F(UsuariosTest, BancoAntigoSemAsColunasOpcionais)
{
    for (const char *coluna : {"IDUSUARIOJAVA", "PESQCLIENTECPFCNPJ", "INFORMATAXAJUROSPREVENDA",
                               "IMPRIMERELOUTRASFILIAIS", "HABILITAPRECODECUSTOORDPROD", "PERMISSAOLISTACLIENTES"})
        Conn().ExecSQL(QStringLiteral("alter table CADUSUA drop ") + QLatin1String(coluna));
    Insere({QStringLiteral("ANTIGO"), "S", "S"});

    const PCadusua u = FDao->FRetorna(QStringLiteral("ANTIGO"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Gerente(), "S");
    EXPECT_EQ(u->IdUsuarioJava(), 0);
    EXPECT_FALSE(u->PesqClienteCPFCNPJ());
    EXPECT_TRUE(u->InformaTaxaJurosPrevenda());
    EXPECT_EQ(u->ImprimeRelOutrasFiliais(), 1);
    EXPECT_EQ(FDao->RetornaNivelAcesso(QStringLiteral("ANTIGO"), QStringLiteral("PRODINS")), 3);
    // The list read needs the cost-price column.
    EXPECT_THROW(FDao->FRetornaColecao(), Rtl::Exception);
}
