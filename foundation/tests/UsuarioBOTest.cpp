#include "foundation/connection/Util.Conexao.h"
#include "foundation/registers/UsuarioBO.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <functional>

using TestSupport::MensagemDe;
using UCadusua::PCadusua;
using UCadusua::TColCadusua;
using UsuarioBO::TUsuarioBO;

namespace {

class UsuarioBOTest : public TestSupport::TSessaoTest {
protected:
    // Runs on the shared connection, so dropping a table meets no other attachment's statements.
    void Executa(const QString &sql) { Util::Conexao::TConexao::get().getConn()->ExecSQL(sql); }

    void Insere(const QString &usuario, const QString &ativo = "S", const QString &precos = QString())
    {
        Db::TQuery q(Util::Conexao::TConexao::get().getConn());
        q.SQL().setText("insert into CADUSUA (USUARIO, ATIVO, PRECOSAALTERAR) values (:U, :A, :P)");
        q.ParamByName("U").setAsString(usuario);
        q.ParamByName("A").setAsString(ativo);
        q.ParamByName("P").setAsString(precos);
        q.ExecSQL();
    }

    void Abertura(const QString &usuario, const QString &empresa, Rtl::TDateTime data, int ecf, const QString &turno,
                  bool fechada)
    {
        Db::TQuery q(Util::Conexao::TConexao::get().getConn());
        q.SQL().setText("insert into ABERTURACAIXA (ID, USUARIO, CODEMPRESA, DT_ABERTURA, HORA_AB, ABERTURAECF, "
                        "CODTURNO, IDCAIXA, DT_FECHA, HORA_FH) values (0, :U, :E, :D, '08:00', :ECF, :T, 1, :F, :H)");
        q.ParamByName("U").setAsString(usuario);
        q.ParamByName("E").setAsString(empresa);
        q.ParamByName("D").setAsDate(data);
        q.ParamByName("ECF").setAsInteger(ecf);
        q.ParamByName("T").setAsString(turno);
        if (fechada) {
            q.ParamByName("F").setAsDate(data);
            q.ParamByName("H").setAsString("18:00");
        } else {
            q.ParamByName("F").Clear();
            q.ParamByName("H").Clear();
        }
        q.ExecSQL();
    }

    TUsuarioBO &BO() { return TUsuarioBO::get(); }
};

} // namespace

TEST_F(UsuarioBOTest, UmaInstanciaPorProcesso)
{
    EXPECT_EQ(&TUsuarioBO::get(), &TUsuarioBO::getInstancia());
}

TEST_F(UsuarioBOTest, LeUsuariosEEmbrulhaAsFalhas)
{
    Insere("ANA");
    Insere("ADMIN");
    Insere("INATIVO", "N");
    const PCadusua ana = BO().RetornaUsuario("ANA");
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->Usuario(), "ANA");
    EXPECT_FALSE(BO().RetornaUsuario("NINGUEM"));

    auto todos = BO().RetornaTodos(QString(), false, true);
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 1);
    EXPECT_EQ(BO().RetornaTodos("NOME", true, false)->Count(), 3);

    EXPECT_EQ(MensagemDe([&] { BO().RetornaTodos("NOME DESC", false, false); }),
              "Falha ao buscar dados de todos os usuários.\r"
              "O campo \"NOME DESC\" não é uma coluna da tabela de usuários (CADUSUA).");
    EXPECT_EQ(MensagemDe([&] { BO().RetornaUsuariosPermissao("XYZ"); }),
              "Falha ao buscar dados da permissão \"XYZ\".\r"
              "O campo \"XYZ\" não é uma coluna da tabela de usuários (CADUSUA).");
    EXPECT_TRUE(MensagemDe([&] {
                    BO().VerificaPermissao("ANA", "XYZ");
                }).startsWith("Falha ao buscar dados da permissão \"XYZ\".\r"));
    EXPECT_TRUE(MensagemDe([&] {
                    BO().GravaPermissaoUsuarios("XYZ", TColCadusua());
                }).startsWith("Falha ao buscar dados da permissão \"XYZ\".\r"));

    Executa("drop table CADUSUA");
    EXPECT_TRUE(
        MensagemDe([&] { BO().RetornaUsuario("ANA"); }).startsWith("Falha ao buscar dados do usuário \"ANA\".\r"));
    EXPECT_TRUE(MensagemDe([&] {
                    BO().VerificaBloqueioPesquisaCliente("ANA");
                }).startsWith("Falha ao buscar dados de permissão.\r"));
    EXPECT_TRUE(MensagemDe([&] { BO().concedePermissaoListaCliente("ANA"); })
                    .startsWith("Erro ao conceder permissões na lista de clientes.\rMotivo: "
                                "Ocorreu um erro ao tentar atualizar os dados da TCadusuaDao.\rMotivo: "));
    EXPECT_TRUE(MensagemDe([&] {
                    BO().retiraPermissaoListaCliente("ANA");
                }).startsWith("Erro ao retirar permissões na lista de clientes.\rMotivo: "));
}

TEST_F(UsuarioBOTest, PermissoesDoUsuario)
{
    Insere("ANA");
    Insere("BETO");
    Executa("update CADUSUA set PESQCLIENTECPFCNPJ = 1 where USUARIO = 'BETO'");
    EXPECT_TRUE(BO().VerificaBloqueioPesquisaCliente("BETO"));
    EXPECT_FALSE(BO().VerificaBloqueioPesquisaCliente("ANA"));
    EXPECT_FALSE(BO().VerificaBloqueioPesquisaCliente("NINGUEM"));
    EXPECT_TRUE(BO().VerificaPermissao("BETO", "PESQCLIENTECPFCNPJ"));

    EXPECT_TRUE(BO().retornaPermissaoListaCliente("ANA"));
    EXPECT_TRUE(BO().concedePermissaoListaCliente("BETO"));
    EXPECT_FALSE(BO().retornaPermissaoListaCliente("ANA"));
    EXPECT_TRUE(BO().retornaPermissaoListaCliente("BETO"));
    EXPECT_TRUE(BO().retiraPermissaoListaCliente("BETO"));
    EXPECT_TRUE(BO().retornaPermissaoListaCliente("ANA"));

    auto lista = BO().RetornaTodos(QString(), false, false);
    for (const PCadusua &u : *lista)
        u->setNome(u->Usuario() + " da Silva");
    EXPECT_TRUE(BO().atualizaColecao(*lista));
    EXPECT_EQ(BO().RetornaUsuario("BETO")->Nome(), "BETO da Silva");
}

TEST_F(UsuarioBOTest, NivelDeAcesso)
{
    Insere("ADMIN");
    Insere("MESTRE", "N");
    Insere("VENDEDOR");
    Executa("insert into ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) values ('VENDEDOR', 'PRODINS', '2')");
    EXPECT_EQ(BO().RetornaNivelAcesso("ADMIN", "PRODINS"), 3);
    EXPECT_EQ(BO().RetornaNivelAcesso("MESTRE", "PRODINS"), 0);
    EXPECT_EQ(BO().RetornaNivelAcesso("VENDEDOR", "PRODINS"), 2);
    EXPECT_EQ(BO().RetornaNivelAcesso("VENDEDOR", "FCADCLIE"), 0);

    Executa("drop table ACESSOS");
    // Blank texts never reach the database.
    EXPECT_EQ(BO().RetornaNivelAcesso("VENDEDOR", " "), 0);
    EXPECT_EQ(BO().RetornaNivelAcesso("", "PRODINS"), 0);
    const QString erro = MensagemDe([&] { BO().RetornaNivelAcesso("VENDEDOR", "PRODINS"); });
    EXPECT_TRUE(erro.startsWith("Houve um erro ao consultar o usuário.\r")) << erro.toStdString();
    EXPECT_TRUE(erro.endsWith("\rEDatabaseError\rException")) << erro.toStdString();
}

TEST_F(UsuarioBOTest, TurnoDoCaixaAberto)
{
    const Rtl::TDateTime hoje = Rtl::EncodeDate(2024, 3, 15);
    const Rtl::TDateTime ontem = Rtl::IncDay(hoje, -1);
    Abertura("ANA", "01", ontem, 1, "T0", true);
    Abertura("ANA", "01", hoje, 1, "T2", false);
    Abertura("ANA", "01", hoje, 0, "T9", false);
    Abertura("BETO", "02", hoje, 1, "T5", false);

    struct TCaso {
        const char *Empresa;
        const char *Usuario;
        int Ecf;
        Rtl::TDateTime Data;
        const char *Turno;
    };
    const TCaso casos[] = {
        {"01", "ANA", 1, hoje, "T2"},
        {"01", "ANA", 0, hoje, "T9"},
        {"01", "ANA", 1, ontem, ""}, // already closed
        {"01", "ANA", 1, Rtl::IncDay(hoje, 1), ""},
        {"02", "ANA", 1, hoje, ""},
        {"02", "BETO", 1, hoje, "T5"},
        {"01", "BETO", 1, hoje, ""},
        {"01", "NINGUEM", 1, hoje, ""},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(BO().RetornaTurnoUsuario(c.Empresa, c.Usuario, c.Ecf, c.Data), QString::fromLatin1(c.Turno))
            << c.Empresa << " " << c.Usuario << " " << c.Ecf << " " << c.Data.Value();

    Executa("update ABERTURACAIXA set DT_FECHA = DT_ABERTURA, HORA_FH = '17:00' where CODTURNO = 'T2'");
    EXPECT_EQ(BO().RetornaTurnoUsuario("01", "ANA", 1, hoje), "");

    Executa("drop table ABERTURACAIXA");
    EXPECT_TRUE(MensagemDe([&] {
                    BO().RetornaTurnoUsuario("01", "ANA", 1, hoje);
                }).startsWith("Ocorreu um erro ao tentar consulta os dados da TAberturacaixaDao.\rMotivo: "));
}

TEST_F(UsuarioBOTest, ProximoPrecoPermitido)
{
    Insere("VENDEDOR");
    struct TCaso {
        const char *Precos;
        int Preco;
        bool Promo;
        bool Menos1;
        int Esperado;
    };
    const TCaso casos[] = {
        {"1/3", 1, false, false, 3},
        {"1/3", 3, false, false, 1},
        {"1/3", 0, false, false, 1},
        {"1/3", 1, false, true, 2},
        {"1/3", 3, false, true, 0},
        {"1/3", 0, false, true, 0},
        {"1/2", 2, true, false, 5}, // the promotional price needs no entry
        {"1/2", 2, false, false, 1},
        {"4", 4, true, true, 4}, // stops at 5, one lower
        {"4", 5, false, false, 4},
        {"2", 9, false, false, 9}, // 10, 11, 8, 9: a full round of the second cycle
        {"2", 9, false, true, 8},
        {"1", 11, false, false, 8},
        {"1", 11, false, true, 11},
        {"3", 3, false, false, 3}, // only the current price: back to it
        {"3", 3, true, false, 5},
        {"1/2", 99, false, false, 1},
        {"", 3, false, false, 3},
        {"", 9, true, true, 9},
        {"C", 4, false, false, 1},
        {"C", 9, true, true, 0},
        {"C/2", 1, false, false, 2},
        {"C/2", 2, false, false, 2},
        {"1 3", 1, false, false, 3}, // blanks separate too
        {"1//3", 1, false, false, 3},
        // No permitted price in the cycle, or a price outside both cycles: the search ends, the price stays.
        {"x/y", 2, false, false, 2},
        {"x", 4, true, false, 5},
        {"1/2", 7, false, false, 7},
    };
    for (const TCaso &c : casos) {
        Executa(QStringLiteral("update CADUSUA set PRECOSAALTERAR = %1 where USUARIO = 'VENDEDOR'")
                    .arg(Db::QuoteLiteral(QString::fromLatin1(c.Precos))));
        EXPECT_EQ(BO().retornaProximoPrecoPermitido("VENDEDOR", c.Preco, c.Promo, c.Menos1), c.Esperado)
            << '"' << c.Precos << "\" " << c.Preco << " promo=" << c.Promo << " menos1=" << c.Menos1;
    }
    EXPECT_EQ(BO().retornaProximoPrecoPermitido("NINGUEM", 1, false, false), 0);
}
