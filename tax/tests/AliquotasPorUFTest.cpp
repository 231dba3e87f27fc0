#include "platform/db/Db.h"
#include "tax/UAliquotaFCPDao.h"
#include "tax/UAliquotaFCPModel.h"
#include "tax/UCargatribDao.h"
#include "tax/UEquipReducaoBaseDifal.h"
#include "tax/UEquipReducaoBaseDifalDao.h"
#include "tax/USTPorUF.h"
#include "tax/USTPorUFDao.h"
#include "tests/support/TestHelpers.h"

using TestSupport::MensagemDe;
using UEquipReducaoBaseDifal::TColEquipReducaoBaseDifal;
using UEquipReducaoBaseDifal::TEquipReducaoBaseDifal;

namespace {

class AliquotasPorUFTest : public TestSupport::TDatabaseTest {
protected:
    int Linhas(const QString &tabela)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    static std::shared_ptr<TEquipReducaoBaseDifal> Equivalencia(int id, const QString &descricao, double percentual)
    {
        auto e = std::make_shared<TEquipReducaoBaseDifal>();
        e->setID(id);
        e->setdescricao(descricao);
        e->setpercentual(percentual);
        return e;
    }
};

TEST_F(AliquotasPorUFTest, StRatesPerStateAreCopiedAndRead)
{
    USTPorUFDao::TSTPorUFDao dao(&Conn());
    EXPECT_FALSE(dao.Buscar(QStringLiteral("000001")));
    EXPECT_FALSE(dao.Buscar(QStringLiteral("000001"), QStringLiteral("SP")));
    EXPECT_EQ(dao.RetornaAliqFCP(QStringLiteral("000001"), QStringLiteral("SP")), 0.0);

    USTPorUF::TSTporUF st;
    st.setCodProd(QStringLiteral("000001"));
    st.setPercBase(100);
    st.setMVA(35.5);
    st.setAliquota(18);
    st.setAliquotaFCP(2);
    ASSERT_TRUE(dao.PrimeiraInteracao(st, {QStringLiteral("SP"), QStringLiteral("RJ"), QStringLiteral("MG")}));
    ASSERT_EQ(dao.Buscar(QStringLiteral("000001"))->Count(), 3);

    auto rj = dao.Buscar(QStringLiteral("000001"), QStringLiteral("RJ"));
    ASSERT_TRUE(rj);
    EXPECT_EQ(rj->MVA(), 35.5);
    rj->setAliquotaFCP(4);
    USTPorUF::TColSTporUF lista;
    lista.PAdiciona(std::make_shared<USTPorUF::TSTporUF>(*rj));
    auto ba = std::make_shared<USTPorUF::TSTporUF>(st);
    ba->setUF(QStringLiteral("BA"));
    lista.PAdiciona(ba);
    ASSERT_TRUE(dao.Gravar(lista));
    EXPECT_EQ(dao.RetornaAliqFCP(QStringLiteral("000001"), QStringLiteral("RJ")), 4.0);
    EXPECT_EQ(dao.RetornaAliqFCP(QStringLiteral("000001"), QStringLiteral("BA")), 2.0);

    // A state too long for the column: nothing of the list is kept, and the fixed text is raised.
    auto ruim = std::make_shared<USTPorUF::TSTporUF>(st);
    ruim->setUF(QStringLiteral("XYZ"));
    auto pe = std::make_shared<USTPorUF::TSTporUF>(st);
    pe->setUF(QStringLiteral("PE"));
    USTPorUF::TColSTporUF falha;
    falha.PAdiciona(pe);
    falha.PAdiciona(ruim);
    EXPECT_EQ(MensagemDe([&] { dao.Gravar(falha); }),
              QStringLiteral("Desculpe, houve uma falha ao gravar as alterações."));
    EXPECT_FALSE(dao.Buscar(QStringLiteral("000001"), QStringLiteral("PE")));
    EXPECT_EQ(MensagemDe([&] {
                  dao.PrimeiraInteracao(st, {QStringLiteral("AL"), QStringLiteral("ALX")});
              }),
              QStringLiteral("Desculpe, houve uma falha ao preencher a lista de estados"));
    EXPECT_FALSE(dao.Buscar(QStringLiteral("000001"), QStringLiteral("AL")));
}

TEST_F(AliquotasPorUFTest, FcpRatesAreWrittenOnlyWhenMarked)
{
    UAliquotaFCPDao::TAliquotaFCPDao dao(&Conn());
    UAliquotaFCPModel::TColAliquotaFCPModel lista;
    for (const auto &[uf, aliq, marcado] : {std::tuple{"RJ", 4.0, "S"}, {"SP", 2.0, "N"}, {"MG", 2.0, "S"}}) {
        auto a = std::make_shared<UAliquotaFCPModel::TAliquotaFCPModel>();
        a->setCodProd(QStringLiteral("000007"));
        a->setUF(QString::fromLatin1(uf));
        a->setAliquota(aliq);
        a->Marcado = QString::fromLatin1(marcado);
        lista.Add(a);
    }
    UAliquotaFCPModel::TColAliquotaFCPModel nenhum;
    nenhum.Add(lista[1]);
    EXPECT_TRUE(dao.gravarAliq(nenhum));
    EXPECT_FALSE(dao.carregarAliq(QStringLiteral("000007")));

    ASSERT_TRUE(dao.gravarAliq(lista));
    EXPECT_EQ(dao.carregarAliq(QStringLiteral("000007"))->Count(), 2);
    EXPECT_EQ(dao.retornaAliquota(QStringLiteral("000007"), QStringLiteral("RJ")), 4.0);
    EXPECT_EQ(dao.retornaAliquota(QStringLiteral("000007"), QStringLiteral("SP")), 0.0);
    lista[0]->setAliquota(3);
    ASSERT_TRUE(dao.gravarAliq(lista));
    EXPECT_EQ(dao.retornaAliquota(QStringLiteral("000007"), QStringLiteral("RJ")), 3.0);
    EXPECT_TRUE(dao.deletarAliq(QStringLiteral("000007"), QStringLiteral("RJ")));
    EXPECT_FALSE(dao.deletarAliq(QStringLiteral("000007"), QStringLiteral("RJ")));
    EXPECT_EQ(dao.retornaAliquota(QStringLiteral("000007"), QStringLiteral("RJ")), 0.0);
}

TEST_F(AliquotasPorUFTest, EquivalencesAreNumberedValidatedAndProtected)
{
    UEquipReducaoBaseDifalDao::TEquipReducaoBaseDifalDao dao(&Conn());
    EXPECT_FALSE(dao.obter());
    const auto vazio = dao.obter(5);
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->ID(), 0);
    EXPECT_EQ(vazio->descricao(), QString());

    TColEquipReducaoBaseDifal novos;
    novos.Add(Equivalencia(0, QStringLiteral("Convênio 52/91 máquinas"), 58.33));
    novos.Add(Equivalencia(0, QStringLiteral("Cesta básica"), 100));
    dao.salvar(novos);
    EXPECT_EQ(novos[0]->ID(), 0);
    EXPECT_EQ(dao.obter(1)->descricao(), QStringLiteral("Convênio 52/91 máquinas"));
    EXPECT_EQ(dao.obter(2)->percentual(), 100.0);
    EXPECT_EQ(dao.obter()->listar(),
              QStringList({QStringLiteral("Convênio 52/91 máquinas"), QStringLiteral("Cesta básica")}));

    dao.salvar(*Equivalencia(2, QStringLiteral("Cesta básica"), 61.11));
    EXPECT_EQ(dao.obter(2)->percentual(), 61.11);

    const QString percentual =
        QStringLiteral("Registro não pode ser gravado.\nMotivo: O Campo PERCENTUAL deve ser maior "
                       "do que 0 (zero)e menor ou igual a 100 (cem).");
    EXPECT_EQ(MensagemDe([&] { dao.salvar(*Equivalencia(0, QStringLiteral("  "), 0)); }),
              QStringLiteral("Registro não pode ser gravado.\nMotivo: O Campo DESCRIÇÃO deve ser digitado."));
    EXPECT_EQ(MensagemDe([&] { dao.salvar(*Equivalencia(0, QStringLiteral("Zero"), 0)); }), percentual);
    EXPECT_EQ(MensagemDe([&] { dao.salvar(*Equivalencia(0, QStringLiteral("Demais"), 100.01)); }), percentual);
    EXPECT_EQ(dao.obter()->Count(), 2);

    // Used by twelve products: refused, listing ten of them.
    for (int i = 1; i <= 12; ++i)
        Conn().ExecSQL(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOEQPREDUCAOBASEDIFAL) "
                                      "VALUES ('%1', 'Produto %2', 1)")
                           .arg(i, 6, 10, QLatin1Char('0'))
                           .arg(i));
    const QString erro = MensagemDe([&] { dao.excluir(*dao.obter(1)); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral(
        "Exclusão do registro NÃO foi realizada!\nMotivo: O registro está vinculado aos produtos abaixo\n\n")))
        << qPrintable(erro);
    EXPECT_TRUE(erro.endsWith(QStringLiteral("\r\n\n\nOBS: Listagem limitada a 10 registros por vez.")));
    EXPECT_EQ(erro.count(QStringLiteral("-Produto ")), 10);
    EXPECT_EQ(dao.obter(1)->ID(), 1);

    // Deleting a list stops at the linked one and keeps everything.
    TColEquipReducaoBaseDifal ambos;
    ambos.Add(Equivalencia(2, QString(), 0));
    ambos.Add(Equivalencia(1, QString(), 0));
    EXPECT_THROW(dao.excluir(ambos), Rtl::Exception);
    EXPECT_EQ(dao.obter(2)->ID(), 2);
    dao.excluir(*Equivalencia(2, QString(), 0));
    EXPECT_EQ(dao.obter(2)->ID(), 0);
}

TEST_F(AliquotasPorUFTest, TaxBurdenLookupFallsBackToTheFurtherTable)
{
    UCargatribDao::TCargatribDao dao(&Conn());
    EXPECT_FALSE(dao.FExisteRegistroNaTabela());
    const auto linha = [&](const QString &empresa, int codigo, const QString &tabela, double nac) {
        UCargatrib::TRegistroCargatrib r;
        r.setCodEmpresa(empresa);
        r.setCodigo(codigo);
        r.setTabela(tabela);
        r.setAliqnac(nac);
        r.setAliqEst(18);
        r.setAliqMun(0);
        r.setDataIni(Rtl::EncodeDateTime(2025, 1, 1, 10, 0, 0, 0));
        r.setDataFim(Rtl::EncodeDate(2025, 6, 30));
        r.setChave(QStringLiteral("A1B2C3"));
        r.setVersao(QStringLiteral("25.1.A"));
        ASSERT_TRUE(dao.FInsereRegistro(r));
    };
    linha(QStringLiteral("01"), 22021000, QStringLiteral("0"), 13.45);
    linha(QStringLiteral("01"), 22021000, QStringLiteral("2"), 99);
    linha(QStringLiteral("01"), 1401, QStringLiteral("2"), 14.3);
    linha(QStringLiteral("02"), 84713012, QStringLiteral("0"), 15);
    EXPECT_TRUE(dao.FExisteRegistroNaTabela());
    EXPECT_TRUE(UCargatribDao::TCargatribDao::FExisteRegistroNaTabela(&Conn()));

    struct {
        const char *empresa, *tipo;
        int codigo;
        double nacional; // 0: no row
    } casos[] = {{"01", "P", 22021000, 13.45}, {"01", "S", 22021000, 99}, {"01", "S", 1401, 14.3},
                 {"01", "P", 1401, 14.3},      {"01", "P", 84713012, 0},  {"02", "P", 84713012, 15}};
    for (const auto &c : casos) {
        const auto r = dao.FRetornaRegistro(QString::fromLatin1(c.empresa), QString::fromLatin1(c.tipo), c.codigo);
        if (c.nacional == 0) {
            EXPECT_FALSE(r) << c.empresa << c.tipo << c.codigo;
            continue;
        }
        ASSERT_TRUE(r) << c.empresa << c.tipo << c.codigo;
        EXPECT_EQ(r->Aliqnac(), c.nacional);
    }
    const auto r = dao.FRetornaRegistro(22021000, 0, QStringLiteral("0"), QStringLiteral("01"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->DataIni().Value(), Rtl::EncodeDate(2025, 1, 1).Value());
    EXPECT_EQ(r->AliqEst(), 18.0);
    EXPECT_EQ(r->Versao(), QStringLiteral("25.1.A"));

    // Updates of rows that do not exist change nothing and report nothing.
    UCargatrib::TColCargatrib lista;
    auto outro = std::make_shared<UCargatrib::TRegistroCargatrib>(*r);
    outro->setCodEmpresa(QStringLiteral("09"));
    lista.PAdicionaObjRegistroCargatrib(outro);
    dao.pUpdateColecaoRegistro(lista);
    EXPECT_EQ(Linhas(QStringLiteral("CARGATRIB")), 4);
    EXPECT_FALSE(dao.FUpdateRegistro(*outro));
    r->setAliqnac(14);
    EXPECT_TRUE(dao.FUpdateRegistro(*r));
    EXPECT_EQ(dao.FRetornaRegistro(QStringLiteral("01"), QStringLiteral("P"), 22021000)->Aliqnac(), 14.0);

    const QString erro = MensagemDe([&] { dao.FInsereRegistro(*r); });
    EXPECT_TRUE(
        erro.startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCargatribDao.\rMotivo: ")));
    EXPECT_TRUE(dao.FDeletaRegistro(22021000, 0, QStringLiteral("0"), QStringLiteral("01")));
    EXPECT_FALSE(dao.FDeletaRegistro(22021000, 0, QStringLiteral("0"), QStringLiteral("01")));
    EXPECT_EQ(dao.FRetornaRegistro(QStringLiteral("01"), QStringLiteral("P"), 22021000)->Aliqnac(), 99.0);
}

} // namespace
