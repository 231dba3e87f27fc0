#include "foundation/helpers/UClassFuncoes.Propriedades.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "platform/rtl/Classes.h"
#include <gtest/gtest.h>

using UClassFuncoes::TFuncoesPropriedades;
using namespace Rtl;

namespace FuncoesPropTest {

enum TNivel { nvBaixo, nvMedio, nvAlto };
RTL_ENUM(TNivel, nvBaixo, nvMedio, nvAlto)

class TEndereco : public TPersistent {
    RTL_CLASS(TEndereco, TPersistent)
public:
    RTL_PROPERTY(QString, Rua)
    RTL_PROPERTY(int, Numero)
};

class TItem : public TPersistent {
    RTL_CLASS(TItem, TPersistent)
public:
    RTL_PROPERTY(int, Numero)
    RTL_PROPERTY(QString, Codigo)
    RTL_PROPERTY(QString, CodigoAux)
    RTL_PROPERTY(TDateTime, Data)
    RTL_PROPERTY(bool, Ativo)
    RTL_PROPERTY(TNivel, Nivel)
    RTL_PROPERTY(TFontStyles, Estilo)
    RTL_PROPERTY(std::shared_ptr<TEndereco>, Endereco)
    int Leituras() const { return 0; } // read-only: not copied
};

class TOutroItem : public TPersistent {
    RTL_CLASS(TOutroItem, TPersistent)
public:
    RTL_PROPERTY(int, Numero)
};

// Derives from a record but does not publish its own properties.
class TSemTabela : public TEndereco {};

class TColItem : public TObjectList<TItem> {
    RTL_CLASS(TColItem, TObjectList<TItem>)
};

RTL_PUBLISHED(TEndereco, Rua, Numero)
RTL_PUBLISHED(TItem, Numero, Codigo, CodigoAux, Data, Ativo, Nivel, Estilo, Endereco, Leituras)
RTL_PUBLISHED(TOutroItem, Numero)
RTL_PUBLISHED(TColItem)

std::shared_ptr<TItem> item(int numero, const QString &codigo)
{
    auto i = std::make_shared<TItem>();
    i->setNumero(numero);
    i->setCodigo(codigo);
    i->setData(EncodeDate(2024, 1, numero));
    i->setNivel(nvAlto);
    i->setEstilo(TFontStyles{fsBold});
    auto e = std::make_shared<TEndereco>();
    e->setRua(QStringLiteral("Rua ") + codigo);
    i->setEndereco(e);
    return i;
}

} // namespace FuncoesPropTest

using namespace FuncoesPropTest;

TEST(UClassFuncoesPropriedades, ListaPropriedadesEmOrdemDeNome)
{
    TItem i;
    const auto lista = TFuncoesPropriedades::RetornaListaPropriedades(&i);
    ASSERT_TRUE(lista);
    EXPECT_EQ(
        lista->List(),
        (QStringList{"Ativo", "Codigo", "CodigoAux", "Data", "Endereco", "Estilo", "Leituras", "Nivel", "Numero"}));
    TColItem vazia;
    EXPECT_EQ(TFuncoesPropriedades::RetornaListaPropriedades(&vazia), nullptr);
    EXPECT_EQ(TFuncoesPropriedades::RetornaListaPropriedades(nullptr), nullptr);
}

TEST(UClassFuncoesPropriedades, ValorEPreenchimento)
{
    TItem i;
    const QVariant data = TFuncoesPropriedades::ValorPropriedade(&i, QStringLiteral("data"));
    EXPECT_TRUE(IsDateTimeVariant(data));
    EXPECT_EQ(data.toDouble(), 0.0);
    EXPECT_EQ(TFuncoesPropriedades::ValorPropriedade(&i, QStringLiteral("Ativo")).typeId(), QMetaType::Bool);
    i.setNivel(nvMedio);
    EXPECT_EQ(TFuncoesPropriedades::ValorPropriedade(&i, QStringLiteral("Nivel")), QVariant(1));
    i.setEstilo(TFontStyles{fsBold, fsUnderline});
    EXPECT_EQ(TFuncoesPropriedades::ValorPropriedade(&i, QStringLiteral("Estilo")).toString(),
              QStringLiteral("[fsBold,fsUnderline]"));
    EXPECT_FALSE(TFuncoesPropriedades::ValorPropriedade(&i, QStringLiteral("Nada")).isValid());
    EXPECT_FALSE(TFuncoesPropriedades::ValorPropriedade(nullptr, QStringLiteral("Numero")).isValid());

    i.setNumero(5);
    TFuncoesPropriedades::PreenchePropriedade(&i, QStringLiteral("Numero"), QStringLiteral("abc"));
    EXPECT_EQ(i.Numero(), 5);
    TFuncoesPropriedades::PreenchePropriedade(&i, QStringLiteral("NUMERO"), QStringLiteral("8"));
    EXPECT_EQ(i.Numero(), 8);
    TFuncoesPropriedades::PreenchePropriedade(&i, QStringLiteral("Leituras"), 3); // read-only: ignored
    TFuncoesPropriedades::PreenchePropriedade(&i, QStringLiteral("Nada"), 3);
    TFuncoesPropriedades::PreenchePropriedade(nullptr, QStringLiteral("Numero"), 3);
    TFuncoesPropriedades::PreenchePropriedade(&i, QStringLiteral("Endereco"), 3); // not an object
    EXPECT_TRUE(i.Endereco() == nullptr);
}

TEST(UClassFuncoesPropriedades, CopiaProfunda)
{
    const auto origem = item(1, QStringLiteral("A"));
    const auto copia = TFuncoesPropriedades::CopiaObjeto(origem);
    ASSERT_TRUE(copia);
    EXPECT_NE(copia, origem);
    EXPECT_TRUE(TFuncoesPropriedades::ComparaObjetos(origem.get(), copia.get()));
    ASSERT_TRUE(copia->Endereco());
    EXPECT_NE(copia->Endereco(), origem->Endereco());
    copia->Endereco()->setRua(QStringLiteral("outra"));
    EXPECT_EQ(origem->Endereco()->Rua(), QStringLiteral("Rua A"));
    EXPECT_FALSE(TFuncoesPropriedades::ComparaObjetos(origem.get(), copia.get()));
    EXPECT_EQ(TFuncoesPropriedades::CopiaObjeto(static_cast<const TPersistent *>(nullptr)), nullptr);

    TColItem lista;
    for (int n = 1; n <= 3; ++n)
        lista.Add(item(n, QString::number(n)));
    const auto copiaLista = TFuncoesPropriedades::CopiaObjeto(static_cast<const TPersistent *>(&lista));
    auto *nova = dynamic_cast<TColItem *>(copiaLista.get());
    ASSERT_NE(nova, nullptr);
    ASSERT_EQ(nova->Count(), 3);
    for (int n = 0; n < 3; ++n) {
        EXPECT_NE(nova->Items(n), lista[n]);
        EXPECT_TRUE(TFuncoesPropriedades::ComparaObjetos(nova->Items(n).get(), lista[n].get()));
    }
    EXPECT_TRUE(TFuncoesPropriedades::ComparaObjetos(&lista, nova));
    nova->Items(1)->setCodigo(QStringLiteral("mudou"));
    EXPECT_EQ(lista[1]->Codigo(), QStringLiteral("2"));
    EXPECT_FALSE(TFuncoesPropriedades::ComparaObjetos(&lista, nova));
}

TEST(UClassFuncoesPropriedades, Comparacoes)
{
    TColItem a, b;
    EXPECT_TRUE(TFuncoesPropriedades::ComparaObjetos(&a, &b));
    a.Add(item(1, QStringLiteral("x")));
    EXPECT_FALSE(TFuncoesPropriedades::ComparaObjetos(&a, &b));
    b.Add(item(1, QStringLiteral("y")));
    EXPECT_FALSE(TFuncoesPropriedades::ComparaObjetos(&a, &b));
    b.Delete(0);
    b.Add(item(1, QStringLiteral("x")));
    EXPECT_TRUE(TFuncoesPropriedades::ComparaObjetos(&a, &b));

    TOutroItem outro;
    TItem i;
    EXPECT_FALSE(TFuncoesPropriedades::ComparaObjetos(&i, &outro));
    EXPECT_FALSE(TFuncoesPropriedades::ComparaObjetos(&i, nullptr));
    EXPECT_TRUE(TFuncoesPropriedades::ComparaObjetos(nullptr, nullptr));
    EXPECT_TRUE(TFuncoesPropriedades::ComparaObjetos(&i, &i));
}

TEST(UClassFuncoesPropriedades, StringToStyle)
{
    struct Case {
        const char *texto;
        TFontStyles esperado;
    };
    const Case cases[] = {
        {"[fsBold,fsUnderline]", TFontStyles{fsBold, fsUnderline}},
        {"fsItalic", TFontStyles{fsItalic}},
        {"[fsBold,palavra]", TFontStyles{fsBold}},
        {"[fsStrikeOut, fsItalic]", TFontStyles{fsStrikeOut, fsItalic}},
        {"[]", TFontStyles{}},
        {"", TFontStyles{}},
        {"[", TFontStyles{}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TFuncoesPropriedades::StringToStyle(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

TEST(UClassFuncoesPropriedades, ClasseSemPropriedadesPublicadas)
{
    TSemTabela s;
    s.setRua(QStringLiteral("x"));
    EXPECT_EQ(TFuncoesPropriedades::RetornaListaPropriedades(&s), nullptr);
    EXPECT_FALSE(TFuncoesPropriedades::ValorPropriedade(&s, QStringLiteral("Rua")).isValid());
    EXPECT_EQ(TFuncoesPropriedades::CopiaObjeto(static_cast<const TPersistent *>(&s)), nullptr);
    TFuncoesPropriedades::PreenchePropriedade(&s, QStringLiteral("Rua"), QStringLiteral("y"));
    EXPECT_EQ(s.Rua(), QStringLiteral("x"));

    // Such an object inside a record is copied as no object.
    auto i = item(1, QStringLiteral("A"));
    i->setEndereco(std::make_shared<TSemTabela>());
    const auto copia = TFuncoesPropriedades::CopiaObjeto(i);
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->Endereco(), nullptr);
    EXPECT_EQ(copia->Codigo(), QStringLiteral("A"));
}

// The helper class answers the same operations.
TEST(UClassFuncoesPropriedades, PeloTFuncoes)
{
    using UClassFuncoes::TFuncoes;
    const auto origem = item(2, QStringLiteral("B"));
    const auto copia = TFuncoes::CopiaObjeto(origem);
    ASSERT_TRUE(copia);
    EXPECT_TRUE(TFuncoes::ComparaObjetos(origem.get(), copia.get()));
    EXPECT_EQ(TFuncoes::ValorPropriedade(copia.get(), QStringLiteral("Codigo")), QVariant(QStringLiteral("B")));
    TFuncoes::PreenchePropriedade(copia.get(), QStringLiteral("Codigo"), QStringLiteral("C"));
    EXPECT_EQ(copia->Codigo(), QStringLiteral("C"));
    EXPECT_EQ(TFuncoes::RetornaListaPropriedades(copia.get())->Count(), 9);
    EXPECT_EQ(TFuncoes::StringToStyle(QStringLiteral("[fsItalic]")), TFontStyles{fsItalic});
}
