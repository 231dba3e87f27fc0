// Record objects copied and compared through their published properties by the newer helper class.
#include <gtest/gtest.h>
#include "foundation/helpers/Util.Funcoes.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Properties.h"

using Util::Funcoes::mlLog;
using Util::Funcoes::mlTratar;
using Util::Funcoes::TFuncoes;
using Util::Funcoes::TListaDiferencas;

namespace FuncoesObjetosTest {

enum TSituacao { stAberto, stFechado };
RTL_ENUM(TSituacao, stAberto, stFechado)

class TEndereco : public Rtl::TPersistent {
    RTL_CLASS(TEndereco, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Rua)
    RTL_PROPERTY(int, Numero)
};

class TPedido : public Rtl::TPersistent {
    RTL_CLASS(TPedido, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Cliente)
    RTL_PROPERTY(double, Valor)
    RTL_PROPERTY(Rtl::TDateTime, Emissao)
    RTL_PROPERTY(TSituacao, Situacao)
    RTL_PROPERTY(bool, Entregue)
    RTL_PROPERTY(std::shared_ptr<TEndereco>, Endereco)
    int Versao() const { return 7; } // read-only
};

class TColPedido : public Rtl::TObjectList<TPedido> {
    RTL_CLASS(TColPedido, Rtl::TObjectList<TPedido>)
public:
    RTL_PROPERTY(QString, Descricao)
};

class TVazio : public Rtl::TPersistent {
    RTL_CLASS(TVazio, Rtl::TPersistent)
};

// A class that never described its properties.
class TSemTabela : public Rtl::TPersistent {};

RTL_PUBLISHED(TEndereco, Rua, Numero)
RTL_PUBLISHED(TPedido, Cliente, Valor, Emissao, Situacao, Entregue, Endereco, Versao)
RTL_PUBLISHED(TColPedido, Descricao)
RTL_PUBLISHED(TVazio)

std::shared_ptr<TPedido> Pedido(const QString &cliente, double valor)
{
    auto p = std::make_shared<TPedido>();
    p->setCliente(cliente);
    p->setValor(valor);
    p->setEmissao(Rtl::EncodeDate(2024, 3, 15));
    p->setSituacao(stFechado);
    p->setEntregue(true);
    auto e = std::make_shared<TEndereco>();
    e->setRua(QStringLiteral("Rua das Flores"));
    e->setNumero(10);
    p->setEndereco(e);
    return p;
}

} // namespace FuncoesObjetosTest

using namespace FuncoesObjetosTest;

namespace {
TFuncoes &F()
{
    return TFuncoes::get();
}
} // namespace

TEST(UtilFuncoesObjetos, CopiaDeListaComItensNovos)
{
    TColPedido lista;
    lista.setDescricao(QStringLiteral("semana"));
    lista.Add(Pedido(QStringLiteral("Ana"), 10.5));
    lista.Add(Pedido(QStringLiteral("Bia"), 20));

    const auto copia = F().CopiaObjeto(std::shared_ptr<TColPedido>(&lista, [](TColPedido *) {}));
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->Descricao(), QStringLiteral("semana"));
    ASSERT_EQ(copia->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(copia->Items(i).get(), lista.Items(i).get());
        EXPECT_EQ(copia->Items(i)->Cliente(), lista.Items(i)->Cliente());
        EXPECT_EQ(copia->Items(i)->Valor(), lista.Items(i)->Valor());
        EXPECT_EQ(copia->Items(i)->Emissao(), lista.Items(i)->Emissao());
        EXPECT_EQ(copia->Items(i)->Situacao(), stFechado);
        ASSERT_TRUE(copia->Items(i)->Endereco());
        EXPECT_NE(copia->Items(i)->Endereco().get(), lista.Items(i)->Endereco().get());
        EXPECT_EQ(copia->Items(i)->Endereco()->Rua(), QStringLiteral("Rua das Flores"));
    }
    copia->Items(0)->setCliente(QStringLiteral("Outra"));
    copia->Items(0)->Endereco()->setNumero(99);
    EXPECT_EQ(lista.Items(0)->Cliente(), QStringLiteral("Ana"));
    EXPECT_EQ(lista.Items(0)->Endereco()->Numero(), 10);

    // Into an existing list: items are appended to the ones already there.
    TColPedido destino;
    destino.Add(Pedido(QStringLiteral("Caio"), 1));
    F().CopiaObjeto(&lista, &destino);
    ASSERT_EQ(destino.Count(), 3);
    EXPECT_EQ(destino.Items(2)->Cliente(), QStringLiteral("Bia"));
    EXPECT_EQ(destino.Descricao(), QStringLiteral("semana"));

    // Different classes, null objects, no property table: nothing happens.
    TPedido pedido;
    F().CopiaObjeto(&lista, &pedido);
    EXPECT_EQ(pedido.Cliente(), QString());
    F().CopiaObjeto(nullptr, &pedido);
    EXPECT_EQ(F().CopiaObjeto(static_cast<const Rtl::TPersistent *>(nullptr)), nullptr);
    TSemTabela semTabela;
    EXPECT_EQ(F().CopiaObjeto(&semTabela), nullptr);
}

TEST(UtilFuncoesObjetos, ComparaObjetos)
{
    const auto a = Pedido(QStringLiteral("Ana"), 10);
    const auto b = Pedido(QStringLiteral("Ana"), 10);
    EXPECT_EQ(F().ComparaObjetos(a.get(), b.get(), mlLog), nullptr);
    EXPECT_EQ(F().ComparaObjetos(a.get(), a.get(), mlLog), nullptr);
    EXPECT_EQ(F().ComparaObjetos(a.get(), nullptr, mlLog), nullptr);
    TEndereco endereco;
    EXPECT_EQ(F().ComparaObjetos(a.get(), &endereco, mlLog), nullptr);

    b->setCliente(QStringLiteral("Bia"));
    auto log = F().ComparaObjetos(a.get(), b.get(), mlLog);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->Linhas().List(), QStringList{QStringLiteral("Cliente: De Ana para Bia")});

    // Sub-objects merge into the log; values are cut to 200 characters; names in ascending order.
    b->Endereco()->setNumero(12);
    b->setValor(10.25);
    b->setCliente(QString(250, QLatin1Char('x')));
    log = F().ComparaObjetos(a.get(), b.get(), mlLog);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->Linhas().List(),
              (QStringList{QStringLiteral("Cliente: De Ana para ") + QString(200, QLatin1Char('x')),
                           QStringLiteral("Numero: De 10 para 12"), QStringLiteral("Valor: De 10 para 10,25")}));

    const auto tratar = F().ComparaObjetos(a.get(), b.get(), mlTratar);
    ASSERT_TRUE(tratar);
    ASSERT_EQ(tratar->Count(), 3);
    EXPECT_EQ(tratar->Strings(0), QStringLiteral("Cliente"));
    EXPECT_EQ(tratar->Strings(1), QStringLiteral("Endereco"));
    EXPECT_EQ(tratar->Strings(2), QStringLiteral("Valor"));
    ASSERT_TRUE(tratar->Objects(2));
    EXPECT_EQ(tratar->Objects(2)->Linhas().Names(0), QStringLiteral("10"));
    EXPECT_EQ(tratar->Objects(2)->Linhas().ValueFromIndex(0), QStringLiteral("10,25"));
    const TListaDiferencas *doEndereco = tratar->Objects(1);
    ASSERT_TRUE(doEndereco);
    ASSERT_EQ(doEndereco->Count(), 1);
    EXPECT_EQ(doEndereco->Strings(0), QStringLiteral("Numero"));
    EXPECT_EQ(doEndereco->Objects(0)->Strings(0), QStringLiteral("10=12"));

    // Enumerations and booleans show as text.
    const auto c = Pedido(QStringLiteral("Ana"), 10);
    c->setSituacao(stAberto);
    c->setEntregue(false);
    log = F().ComparaObjetos(a.get(), c.get(), mlLog);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->Linhas().List(),
              (QStringList{QStringLiteral("Entregue: De True para False"),
                           QStringLiteral("Situacao: De stFechado para stAberto")}));
}

TEST(UtilFuncoesObjetos, PropriedadesPorNome)
{
    TPedido p;
    F().PreenchePropriedade(&p, QStringLiteral("cliente"), QStringLiteral("Ana"));
    F().PreenchePropriedade(&p, QStringLiteral("Valor"), QStringLiteral("12,5"));
    F().PreenchePropriedade(&p, QStringLiteral("Valor"), QStringLiteral("não é número")); // ignored
    F().PreenchePropriedade(&p, QStringLiteral("Versao"), 3);                             // read-only
    F().PreenchePropriedade(&p, QStringLiteral("NaoExiste"), 3);
    F().PreenchePropriedade(nullptr, QStringLiteral("Cliente"), 3);
    EXPECT_EQ(p.Cliente(), QStringLiteral("Ana"));
    EXPECT_EQ(p.Valor(), 12.5);

    p.setEmissao(Rtl::EncodeDate(2024, 3, 15));
    p.setSituacao(stFechado);
    EXPECT_EQ(F().ValorPropriedade(&p, QStringLiteral("Cliente")), QVariant(QStringLiteral("Ana")));
    const QVariant emissao = F().ValorPropriedade(&p, QStringLiteral("Emissao"));
    EXPECT_EQ(emissao.typeId(), QMetaType::Double);
    EXPECT_EQ(emissao.toDouble(), Rtl::EncodeDate(2024, 3, 15).Value());
    EXPECT_EQ(F().ValorPropriedade(&p, QStringLiteral("Situacao")).toInt(), 1);
    EXPECT_EQ(F().ValorPropriedade(&p, QStringLiteral("Versao")).toInt(), 7);
    EXPECT_TRUE(F().ValorPropriedade(&p, QStringLiteral("NaoExiste")).isNull());
    EXPECT_TRUE(F().ValorPropriedade(nullptr, QStringLiteral("Cliente")).isNull());
    TSemTabela semTabela;
    EXPECT_TRUE(F().ValorPropriedade(&semTabela, QStringLiteral("Cliente")).isNull());

    const auto simples = F().RetornaListaPropriedades(&p);
    ASSERT_TRUE(simples);
    EXPECT_EQ(simples->List(), (QStringList{"Cliente", "Emissao", "Entregue", "Situacao", "Valor", "Versao"}));
    const Util::Funcoes::TPropriedades divididas = F().RetornaListaPropriedadesDivididas(&p);
    ASSERT_TRUE(divididas.Simples && divididas.Classes);
    EXPECT_EQ(divididas.Simples->List(), simples->List());
    EXPECT_EQ(divididas.Classes->List(), QStringList{"Endereco"});

    TVazio vazio;
    EXPECT_EQ(F().RetornaListaPropriedades(&vazio), nullptr);
    EXPECT_EQ(F().RetornaListaPropriedadesDivididas(&vazio).Classes, nullptr);
    EXPECT_EQ(F().RetornaListaPropriedades(nullptr), nullptr);
    EXPECT_EQ(F().RetornaListaPropriedades(&semTabela), nullptr);
}
