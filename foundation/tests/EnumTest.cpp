#include <gtest/gtest.h>
#include "foundation/helpers/Util.Enum.h"
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <atomic>
#include <thread>
#include <vector>

using namespace Util::Enum;

TEST(Enum, StatusServicoMapsEveryServiceState)
{
    const struct {
        int Estado;
        TStatusServico Esperado;
    } casos[] = {
        {0, ssNaoInstalado}, {1, ssParado},          {2, ssIndefinido},    {3, ssIndefinido},
        {4, ssEmExecucao},   {5, ssIndefinido},      {6, ssIndefinido},    {7, ssPausado},
        {8, ssNaoInstalado}, {1000, ssNaoInstalado}, {-1, ssNaoInstalado},
    };
    for (const auto &c : casos)
        EXPECT_EQ(RetornaStatusServico(c.Estado), c.Esperado) << c.Estado;
}

TEST(Enum, TextoTipoLogHasSixCharacters)
{
    EXPECT_EQ(RetornaTextoTipoLog(TTipoLog::Debug), "DEBUG ");
    EXPECT_EQ(RetornaTextoTipoLog(TTipoLog::Info), "INFO  ");
    EXPECT_EQ(RetornaTextoTipoLog(TTipoLog::Alerta), "ALERTA");
    EXPECT_EQ(RetornaTextoTipoLog(TTipoLog::Erro), "ERRO  ");
    EXPECT_EQ(RetornaTextoTipoLog(static_cast<TTipoLog>(9)), "ERRO");
}

TEST(Enum, SystemTableKeepsOrdinalsGapsAndSpecialAcronyms)
{
    QSet<QString> siglas;
    QHash<QString, int> nomes;
    int sistemas = 0;
    const QRegularExpression formato(QStringLiteral("^[A-Z][A-Z0-9]{2}$"));
    for (int ordinal = 0; ordinal <= 31; ++ordinal) {
        const auto s = static_cast<TSistemaPlovant>(ordinal);
        const QString sigla = RetornaSiglaSistema(s);
        const QString nome = RetornaNomeSistema(s);
        const bool existe = ordinal <= 25 || ordinal == 29 || ordinal == 30;
        EXPECT_EQ(!sigla.isEmpty(), existe) << ordinal;
        EXPECT_EQ(!nome.isEmpty(), existe) << ordinal;
        if (!existe)
            continue;
        ++sistemas;
        EXPECT_TRUE(formato.match(sigla).hasMatch()) << ordinal << qPrintable(sigla);
        EXPECT_FALSE(siglas.contains(sigla)) << "sigla repetida " << qPrintable(sigla);
        siglas.insert(sigla);
        ++nomes[nome];
    }
    EXPECT_EQ(sistemas, 28);
    EXPECT_EQ(nomes.size(), 27); // exactly two systems share a display name
    EXPECT_EQ(RetornaSiglaSistema(sisFaturamento), "FAT");
    EXPECT_EQ(RetornaSiglaSistema(sisBackup), "TVM");
    EXPECT_EQ(RetornaSiglaSistema(sisCheckout), "QDX");
}

TEST(Enum, ProcessWideValues)
{
    EXPECT_EQ(SistemaCorrente(), sisFaturamento);
    setSistemaCorrente(sisCheckout);
    EXPECT_EQ(SistemaCorrente(), sisCheckout);
    setSistemaCorrente(sisFaturamento);

    const QString anterior = TextoVersao();
    // Readers on other threads always see one whole text, never a torn one.
    std::vector<std::thread> leitores;
    std::atomic<bool> ruim{false};
    for (int i = 0; i < 4; ++i)
        leitores.emplace_back([&] {
            for (int n = 0; n < 2000; ++n) {
                const QString v = TextoVersao();
                if (v != anterior && v != QStringLiteral("1.2.3.4") && v != QStringLiteral("versão 5"))
                    ruim = true;
            }
        });
    for (int n = 0; n < 2000; ++n)
        setTextoVersao(n % 2 ? QStringLiteral("1.2.3.4") : QStringLiteral("versão 5"));
    for (auto &t : leitores)
        t.join();
    EXPECT_FALSE(ruim.load());
    setTextoVersao(QStringLiteral("9.8"));
    EXPECT_EQ(TextoVersao(), "9.8");
    setTextoVersao(anterior);
}
