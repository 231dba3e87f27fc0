#include "platform/rtl/Classes.h"
#include "tax/UPerfilImpostoController.h"
#include "catalog/UProduto.h"
#include "tax/UPerfilimpostoDAO.h"
#include "tax/tests/TaxTeste.h"

using namespace UPerfilimposto;
using namespace UPerfilimpostoDAO;
using UPerfilImpostoController::TPerfilImpostoController;

namespace {

class PerfilImpostoTest : public TaxTeste::TTaxTeste {
protected:
    // A profile linked to the companies, the operation and the products; its id.
    static int Perfil(const QString &descricao, bool ativo, const QStringList &empresas, const QString &oper,
                      const QStringList &produtos)
    {
        TPerfilimposto p;
        p.setAtivo(ativo);
        p.setDescricao(descricao);
        EXPECT_TRUE(TPerfilimpostoDAO(Shared()).Insere(p));
        for (const QString &e : empresas) {
            TPerfilimposto_filial f;
            f.setId_perfilimposto(p.Id());
            f.setCodempresa(e);
            EXPECT_TRUE(TPerfilimposto_filialDAO(Shared()).Insere(f));
        }
        if (!oper.isEmpty()) {
            TPerfilimposto_operacao o;
            o.setId_perfilimposto(p.Id());
            o.setCodoper(oper);
            o.setCfop("5102");
            EXPECT_TRUE(TPerfilimposto_operacaoDAO(Shared()).Insere(o));
        }
        for (const QString &c : produtos) {
            TPerfilimposto_itens i;
            i.setId_perfilimposto(p.Id());
            i.setCodprod(c);
            EXPECT_TRUE(TPerfilimposto_itensDAO(Shared()).Insere(i));
        }
        return p.Id();
    }

    // A taxation of the profile, recognised in the results by its IPI rate; its id.
    static int Tributacao(int perfil, const QString &classe, const QString &segmento, double marca)
    {
        TPerfilimposto_tributacao t;
        t.setId_perfilimposto(perfil);
        t.setCodClassificacaoFiscal(classe);
        t.setCodSegmento(segmento);
        t.setPadrao(classe.isEmpty() && segmento.isEmpty());
        t.setAliqipi(marca);
        EXPECT_TRUE(TPerfilimposto_tributacaoDAO(Shared()).Insere(t));
        EXPECT_GT(t.Id(), 0);
        return t.Id();
    }

    static void Regra(int perfil, int tributacao, const QString &uf, const QString &csosn = "0102")
    {
        TPerfilimposto_tributacao_uf r;
        r.setId_perfilimposto(perfil);
        r.setId_perfilimposto_tributacao(tributacao);
        r.setUf(uf);
        r.setCSOSN(csosn);
        r.setAliqicms(18);
        EXPECT_TRUE(TPerfilimposto_tributacao_ufDAO(Shared()).Insere(r));
    }

    static void Config(bool classe, bool segmento)
    {
        Exec("delete from PERFILIMPOSTO_CONFIG");
        Exec(QStringLiteral("insert into PERFILIMPOSTO_CONFIG (OBRIGAPERFILIMPOSTO, USACLASSIFICACAOFISCAL, "
                            "USASEGMENTO, CONSIDERARCSOSNPERFIL) values (0, %1, %2, 0)")
                 .arg(classe ? 1 : 0)
                 .arg(segmento ? 1 : 0));
    }

    static void Ordem(const QString &chave, int valor)
    {
        if (valor < 0)
            Exec(QStringLiteral("delete from PARADIV where ID_DESCRICAO = '%1'").arg(chave));
        else
            Exec(QStringLiteral(
                     "update or insert into PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) values ('%1', 'I', %2) "
                     "matching (ID_DESCRICAO)")
                     .arg(chave)
                     .arg(valor));
    }

    // The IPI rate that marks the taxation found; -1 when no profile.
    static double Marca(const std::shared_ptr<TPerfilimposto> &p) { return p ? p->Tributacao->Aliqipi() : -1; }
};

TEST_F(PerfilImpostoTest, ResolucaoSegueConfiguracaoEOrdem)
{
    const int p = Perfil("GERAL", true, {"01"}, "500", {"P1"});
    Regra(p, Tributacao(p, "", "", 1), "SP");
    Regra(p, Tributacao(p, "C1", "", 2), "SP");
    Regra(p, Tributacao(p, "", "S1", 3), "SP");
    Regra(p, Tributacao(p, "C1", "S1", 4), "SP");
    Regra(p, Tributacao(p, "C2", "", 5), "SP");
    Regra(p, Tributacao(p, "", "S2", 6), "SP");

    struct Caso {
        const char *nome;
        bool usaClasse, usaSegmento;
        int ordemClasse, ordemSegmento; // -1: key absent
        QString classe, segmento;
        double esperado;
    };
    const Caso casos[] = {
        {"sem criterios so o padrao", false, false, -1, -1, "C1", "S1", 1},
        {"so classe", true, false, -1, -1, "C1", "S1", 2},
        {"so segmento", false, true, -1, -1, "C1", "S1", 3},
        {"classe e segmento juntos vencem", true, true, -1, -1, "C1", "S1", 4},
        {"ambos ligados so classe informada", true, true, -1, -1, "C1", "", 2},
        {"ambos ligados so segmento informado", true, true, -1, -1, "", "S1", 3},
        {"classe em branco e pulada", true, true, -1, -1, "   ", "S1", 3},
        {"classe sem tributacao cai no padrao", true, false, -1, -1, "C9", "", 1},
        {"ordem segmento primeiro", true, true, 2, 1, "C2", "S2", 6},
        {"ordem classe primeiro", true, true, 1, 2, "C2", "S2", 5},
        {"ordens iguais classe primeiro", true, true, -1, -1, "C2", "S2", 5},
        {"ordem classe primeiro sem classe achada", true, true, 1, 2, "C9", "S2", 6},
    };
    for (const Caso &c : casos) {
        Config(c.usaClasse, c.usaSegmento);
        Ordem("ORDEM_CLASFISCAL_PERFIL", c.ordemClasse);
        Ordem("ORDEM_SEGMENTO_PERFIL", c.ordemSegmento);
        auto r = TPerfilImpostoController::getInstancia().buscaPerfilImpostoNF("P1", "01", "500", c.classe, c.segmento);
        EXPECT_EQ(Marca(r), c.esperado) << c.nome;
        if (r) {
            EXPECT_EQ(r->Id(), p) << c.nome;
            EXPECT_TRUE(r->Ativo());
            EXPECT_EQ(r->Operacao->Codoper(), "500");
            ASSERT_TRUE(r->TributacaoUF) << c.nome;
            ASSERT_EQ(r->TributacaoUF->Count(), 1) << c.nome;
            EXPECT_EQ(r->TributacaoUF->Retorna(0)->Id_perfilimposto_tributacao(), r->Tributacao->Id()) << c.nome;
        }
    }
}

TEST_F(PerfilImpostoTest, PerfilSoEAchadoAtivoVinculadoEComRegras)
{
    Config(true, false);
    const int geral = Perfil("GERAL", true, {"01"}, "500", {"P1"});
    Regra(geral, Tributacao(geral, "", "", 1), "SP");
    const int inativo = Perfil("INATIVO", false, {"01"}, "500", {"P2"});
    Regra(inativo, Tributacao(inativo, "", "", 2), "SP");
    const int semRegras = Perfil("SEM REGRAS", true, {"01"}, "500", {"P3"});
    Tributacao(semRegras, "", "", 3);
    // found through a taxation without rules while another of it has rules
    const int parcial = Perfil("PARCIAL", true, {"01"}, "500", {"P4"});
    Regra(parcial, Tributacao(parcial, "", "", 4), "SP");
    Tributacao(parcial, "C1", "", 5);

    auto &ctrl = TPerfilImpostoController::getInstancia();
    struct Caso {
        const char *nome;
        QString produto, empresa, oper, classe;
        double esperado;
    };
    const Caso casos[] = {
        {"vinculado", "P1", "01", "500", "", 1},
        {"outra empresa", "P1", "02", "500", "", -1},
        {"outra operacao", "P1", "01", "501", "", -1},
        {"produto sem perfil", "P9", "01", "500", "", -1},
        {"perfil inativo", "P2", "01", "500", "", -1},
        {"perfil sem regras", "P3", "01", "500", "", -1},
        {"tributacao sem regras", "P4", "01", "500", "C1", 5},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Marca(ctrl.buscaPerfilImpostoNF(c.produto, c.empresa, c.oper, c.classe, "")), c.esperado) << c.nome;

    auto r = ctrl.buscaPerfilImpostoNF("P4", "01", "500", "C1", "");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->TributacaoUF);
}

TEST_F(PerfilImpostoTest, DoisPerfisParaOMesmoItemUsamOPrimeiroDoBanco)
{
    Config(false, false);
    const int a = Perfil("A", true, {"01"}, "500", {"P1"});
    Regra(a, Tributacao(a, "", "", 1), "SP");
    const int b = Perfil("B", true, {"01"}, "500", {"P1"});
    Regra(b, Tributacao(b, "", "", 2), "SP");
    auto r = TPerfilImpostoController::getInstancia().buscaPerfilImpostoNF("P1", "01", "500", "", "");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Id() == a || r->Id() == b);
    EXPECT_EQ(Marca(r), r->Id() == a ? 1 : 2);
}

TEST_F(PerfilImpostoTest, SubstituicaoBahiaOlhaSoPerfisComCsosnDeST)
{
    Config(true, false);
    const int comum = Perfil("COMUM", true, {"01"}, "500", {"P1"});
    Regra(comum, Tributacao(comum, "", "", 1), "BA", "0102");
    Regra(comum, Tributacao(comum, "C1", "", 2), "BA", "0102");
    const int st = Perfil("ST", true, {"01"}, "500", {"P2"});
    const int stPadrao = Tributacao(st, "", "", 3);
    Regra(st, stPadrao, "BA", "0102");
    Regra(st, stPadrao, "SE", "0202");

    auto &ctrl = TPerfilImpostoController::getInstancia();
    EXPECT_EQ(Marca(ctrl.buscaPerfilImpostoNFSubstBA("P1", "01", "500", "", "")), -1);
    EXPECT_EQ(Marca(ctrl.buscaPerfilImpostoNF("P1", "01", "500", "", "")), 1);
    // the class step uses the plain lookup
    EXPECT_EQ(Marca(ctrl.buscaPerfilImpostoNFSubstBA("P1", "01", "500", "C1", "")), 2);
    auto r = ctrl.buscaPerfilImpostoNFSubstBA("P2", "01", "500", "", "");
    ASSERT_TRUE(r);
    EXPECT_EQ(Marca(r), 3);
    ASSERT_TRUE(r->TributacaoUF);
    EXPECT_EQ(r->TributacaoUF->Count(), 2); // every rule of the taxation, not only the ST ones
}

TEST_F(PerfilImpostoTest, ConfiguracaoAusenteDesligaCriteriosECsosn)
{
    const int p = Perfil("GERAL", true, {"01"}, "500", {"P1"});
    Regra(p, Tributacao(p, "", "", 1), "SP");
    Regra(p, Tributacao(p, "C1", "", 2), "SP");
    auto &ctrl = TPerfilImpostoController::getInstancia();
    EXPECT_EQ(Marca(ctrl.buscaPerfilImpostoNF("P1", "01", "500", "C1", "")), 1);
    EXPECT_FALSE(ctrl.UsaCSOSNPerfilImposto());
    Config(true, false);
    Exec("update PERFILIMPOSTO_CONFIG set CONSIDERARCSOSNPERFIL = 1");
    EXPECT_TRUE(ctrl.UsaCSOSNPerfilImposto());
    // a change takes effect on the next resolution
    EXPECT_EQ(Marca(ctrl.buscaPerfilImpostoNF("P1", "01", "500", "C1", "")), 2);
}

TEST_F(PerfilImpostoTest, CodigosComAspasNaoQuebramABusca)
{
    Config(true, true);
    const int p = Perfil("GERAL", true, {"01"}, "500", {"P'1"});
    Regra(p, Tributacao(p, "", "", 1), "SP");
    Regra(p, Tributacao(p, "C'1", "", 2), "SP");
    auto &ctrl = TPerfilImpostoController::getInstancia();
    EXPECT_EQ(Marca(ctrl.buscaPerfilImpostoNF("P'1", "01", "500", "C'1", "S' OR 1=1")), 2);
}

// ---- data access ----

TEST_F(PerfilImpostoTest, NumeracaoENavegacao)
{
    TPerfilimpostoDAO dao(Shared());
    const int proximo = dao.RetornaIDAtual();
    EXPECT_EQ(dao.RetornaIDAtual(), proximo);
    const int a = Perfil("A", true, {}, "", {});
    EXPECT_EQ(a, proximo);
    const int b = Perfil("B", true, {}, "", {});
    const int c = Perfil("C", true, {}, "", {});
    EXPECT_EQ(dao.RetornaIDAtual(), c + 1);
    EXPECT_EQ(dao.RetornaAnterior(a), "");
    EXPECT_EQ(dao.RetornaAnterior(b), QString::number(a));
    EXPECT_EQ(dao.RetornaProximo(b), QString::number(c));
    EXPECT_EQ(dao.RetornaProximo(c), "");

    auto lido = dao.Retorna(b);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Descricao(), "B");
    lido->setAtivo(false);
    EXPECT_TRUE(dao.Update(*lido));
    EXPECT_EQ(Valor(QStringLiteral("select ATIVO from PERFILIMPOSTO where ID = %1").arg(b)), "0");
    EXPECT_FALSE(dao.Retorna(b)->Ativo());
    EXPECT_TRUE(dao.Deleta(b));
    EXPECT_FALSE(dao.Deleta(b));
    EXPECT_FALSE(dao.Retorna(b));
}

TEST_F(PerfilImpostoTest, ExclusoesPeloPerfilNaoPeloProprioId)
{
    const int a = Perfil("A", true, {"01", "02"}, "500", {"P1", "P2"});
    const int b = Perfil("B", true, {"01"}, "500", {"P1"});
    const int ta = Tributacao(a, "", "", 1);
    const int ta2 = Tributacao(a, "C1", "", 2);
    Regra(a, ta, "SP");
    Regra(a, ta2, "SP");
    Regra(b, Tributacao(b, "", "", 3), "SP");

    // deleting by profile removes the rows of that profile, whatever their own ids
    EXPECT_TRUE(TPerfilimposto_filialDAO(Shared()).Deleta(a));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PERFILIMPOSTO_FILIAL where ID_PERFILIMPOSTO = %1").arg(a)),
              "0");
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PERFILIMPOSTO_FILIAL where ID_PERFILIMPOSTO = %1").arg(b)),
              "1");
    EXPECT_FALSE(TPerfilimposto_filialDAO(Shared()).Deleta(a));

    EXPECT_TRUE(TPerfilimposto_tributacao_ufDAO(Shared()).Deleta(a, ta2));
    EXPECT_EQ(
        Valor(QStringLiteral("select count(*) from PERFILIMPOSTO_TRIBUTACAO_UF where ID_PERFILIMPOSTO = %1").arg(a)),
        "1");
    EXPECT_TRUE(TPerfilimposto_tributacaoDAO(Shared()).Deleta(a, ta2));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PERFILIMPOSTO_TRIBUTACAO where ID_PERFILIMPOSTO = %1").arg(a)),
              "1");
    EXPECT_TRUE(TPerfilimposto_tributacaoDAO(Shared()).Deleta(a, 0));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PERFILIMPOSTO_TRIBUTACAO where ID_PERFILIMPOSTO = %1").arg(a)),
              "0");
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PERFILIMPOSTO_TRIBUTACAO where ID_PERFILIMPOSTO = %1").arg(b)),
              "1");

    TPerfilimposto_itensDAO itens(Shared());
    EXPECT_TRUE(itens.ExisteProdutoPerfilImpsoto(a));
    EXPECT_TRUE(itens.RetornaProduto(a, "P2"));
    EXPECT_TRUE(itens.DeletaVinculoProduto(a, "P2"));
    EXPECT_FALSE(itens.RetornaProduto(a, "P2"));
    EXPECT_TRUE(itens.ProdutoTemPerfilImposto("P1"));
    EXPECT_TRUE(itens.DeletaProduto("P1"));
    EXPECT_FALSE(itens.ProdutoTemPerfilImposto("P1"));
    EXPECT_FALSE(itens.ExisteProdutoPerfilImpsoto(a));
    EXPECT_FALSE(itens.ExisteProdutoPerfilImpsoto(b));
}

TEST_F(PerfilImpostoTest, LeituraCompletaEPesquisa)
{
    const int completo = Perfil("COMPLETO", true, {"01", "02"}, "500", {"P1"});
    const int t = Tributacao(completo, "", "", 1);
    Regra(completo, t, "SP");
    Regra(completo, t, "RJ");
    Tributacao(completo, "C1", "", 2);
    const int semTributacao = Perfil("SEM TRIBUTACAO", true, {"01"}, "500", {});
    const int semEmpresa = Perfil("SEM EMPRESA", true, {}, "500", {});
    Tributacao(semEmpresa, "", "", 3);

    TPerfilimpostoDAO dao(Shared());
    auto p = dao.RetornaPerfilImpostoCompleto(completo);
    ASSERT_TRUE(p && p->ColFiliais && p->ColOperacoes && p->ColTributacoes);
    EXPECT_EQ(p->ColFiliais->Count(), 2);
    EXPECT_EQ(p->ColOperacoes->Count(), 1);
    ASSERT_EQ(p->ColTributacoes->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto &trib = p->ColTributacoes->Retorna(i);
        if (trib->Padrao()) {
            ASSERT_TRUE(trib->ListaTributacaoUF);
            EXPECT_EQ(trib->ListaTributacaoUF->Count(), 2);
        } else {
            EXPECT_FALSE(trib->ListaTributacaoUF);
        }
    }
    auto vazio = dao.RetornaPerfilImpostoCompleto(semTributacao);
    ASSERT_TRUE(vazio);
    EXPECT_FALSE(vazio->ColTributacoes);
    EXPECT_FALSE(dao.RetornaPerfilImpostoCompleto(9999));

    auto pesquisa = dao.RetornaColecaoPesquisa();
    ASSERT_TRUE(pesquisa);
    ASSERT_EQ(pesquisa->Count(), 1);
    EXPECT_EQ(pesquisa->Retorna(0)->Id(), completo);

    auto porClasse = dao.RetornaColPerfilPorClasFiscal();
    ASSERT_TRUE(porClasse);
    EXPECT_EQ(porClasse->Count(), 1);
    EXPECT_FALSE(dao.RetornaColPerfilPorSegmento());
}

TEST_F(PerfilImpostoTest, OperacaoVinculadaSoDePerfisAtivosDaEmpresa)
{
    const int ativo = Perfil("ATIVO", true, {"01"}, "500", {});
    Perfil("INATIVO", false, {"01"}, "500", {});
    const int outro = Perfil("OUTRO", true, {"01"}, "500", {});
    TPerfilimposto_operacaoDAO dao(Shared());
    auto lista = dao.RetornaListaOperVinculada("500", "01");
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 2);
    EXPECT_TRUE(lista->IndexOf(QString::number(ativo)) >= 0 && lista->IndexOf(QString::number(outro)) >= 0);
    const int primeiro = dao.RetornaOperVinculada("500", "01");
    EXPECT_TRUE(primeiro == ativo || primeiro == outro);
    EXPECT_EQ(dao.RetornaOperVinculada("500", "02"), 0);
    EXPECT_FALSE(dao.RetornaListaOperVinculada("501", "01"));

    auto op = dao.Retorna(ativo, "500");
    ASSERT_TRUE(op);
    EXPECT_EQ(op->Cfop(), "5102");
    EXPECT_TRUE(dao.Retorna(ativo, ""));
    EXPECT_FALSE(dao.Retorna(ativo, "501"));
}

TEST_F(PerfilImpostoTest, FalhaDeGravacaoNomeiaODao)
{
    TPerfilimposto_filial f; // CODEMPRESA holds two characters
    f.setCodempresa("TOO LONG");
    EXPECT_PRED_FORMAT2(
        TestSupport::IniciaCom, TestSupport::MensagemDe([&] { TPerfilimposto_filialDAO(Shared()).Insere(f); }),
        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TPerfilimposto_filialDAO.\rMotivo: "));
}

} // namespace

TEST_F(PerfilImpostoTest, ProductLinksCarryTheirProductOnlyWhenAsked)
{
    Exec("insert into PRODUTO (CODPROD, DESCRICAO, ATIVO) values ('123', 'PARAFUSO', 'S')");
    const int perfil = Perfil("COM PRODUTOS", true, {"01"}, "500", {"123", "999"});
    TPerfilimposto_itensDAO itens(Shared());
    const QString condicao = QStringLiteral("ID_PERFILIMPOSTO = %1 order by CODPROD").arg(perfil);

    auto semProduto = itens.RetornaColecao(condicao);
    ASSERT_TRUE(semProduto);
    ASSERT_EQ(semProduto->Count(), 2);
    EXPECT_FALSE(semProduto->Retorna(0)->Produto);

    auto comProduto = itens.RetornaColecao(condicao, true);
    ASSERT_TRUE(comProduto);
    ASSERT_EQ(comProduto->Count(), 2);
    ASSERT_TRUE(comProduto->Retorna(0)->Produto);
    EXPECT_EQ(comProduto->Retorna(0)->Produto->Descricao(), "PARAFUSO");
    EXPECT_FALSE(comProduto->Retorna(1)->Produto); // a code without product
}
