#include <gtest/gtest.h>
#include "foundation/helpers/Util.Enum.h"
#include "foundation/web/uThreadDataAnalyticsRest.h"
#include "platform/os/Os.h"
#include "platform/rtl/Exception.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestSupport.h"
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

using TestSupport::THttpRequest;
using TestSupport::THttpResponse;
using TestSupport::THttpTestServer;
using uThreadDataAnalyticsRest::TEmpresaLogada;
using uThreadDataAnalyticsRest::TThreadDataAnalyticsRest;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::EnsureApplication(true);
        FVersao = Util::Enum::TextoVersao();
        Util::Enum::setTextoVersao(QStringLiteral("2.3.4.5"));
        FUsuario = qgetenv("USERNAME");
        qputenv("USERNAME", "operador");
        TThreadDataAnalyticsRest::setFonteEmpresa([] {
            return TEmpresaLogada{QStringLiteral("12345678000195"), QStringLiteral("Loja Modelo")};
        });
        Os::SetSetting(QStringLiteral("ANALYTICS_TIMEOUT_MS"), QStringLiteral("1500"));
    }
    void TearDown() override
    {
        EXPECT_TRUE(TThreadDataAnalyticsRest::AguardaEnvios(5000));
        TThreadDataAnalyticsRest::setFonteEmpresa({});
        for (const char *s : {"ANALYTICS_URL", "ANALYTICS_AUTHORIZATION", "ANALYTICS_TIMEOUT_MS"})
            Os::SetSetting(QString::fromLatin1(s), QString());
        qputenv("USERNAME", FUsuario);
        Util::Enum::setTextoVersao(FVersao);
    }

    // Calls EnviaRotina and checks that it came back at once.
    static void EnviaSemEsperar(const QString &unit, const QString &rotina)
    {
        QElapsedTimer relogio;
        relogio.start();
        TThreadDataAnalyticsRest::EnviaRotina(unit, rotina);
        EXPECT_LT(relogio.elapsed(), 250);
    }

    QString FVersao;
    QByteArray FUsuario;
};

TEST_F(AnalyticsTest, MessageHasTheSixMembersInOrder)
{
    const QString rotina = QStringLiteral("Cadastro de \"Clientes\" \\ ação\n\t");
    const QString corpo = TThreadDataAnalyticsRest::GeraCorpoRotina(QStringLiteral("UFrmCadClie"), rotina);
    EXPECT_TRUE(corpo.startsWith(QStringLiteral(R"({"nomeUsuario":"operador","unit":"UFrmCadClie","rotina":)")))
        << qPrintable(corpo);
    const int ordem[] = {
        static_cast<int>(corpo.indexOf(QStringLiteral("\"nomeUsuario\""))),
        static_cast<int>(corpo.indexOf(QStringLiteral("\"unit\""))),
        static_cast<int>(corpo.indexOf(QStringLiteral("\"rotina\""))),
        static_cast<int>(corpo.indexOf(QStringLiteral("\"cnpj\""))),
        static_cast<int>(corpo.indexOf(QStringLiteral("\"nomeCnpj\""))),
        static_cast<int>(corpo.indexOf(QStringLiteral("\"versao\""))),
    };
    EXPECT_TRUE(std::is_sorted(std::begin(ordem), std::end(ordem)));
    EXPECT_GE(ordem[0], 0);

    QJsonParseError erro{};
    const QJsonObject o = QJsonDocument::fromJson(corpo.toUtf8(), &erro).object();
    ASSERT_EQ(erro.error, QJsonParseError::NoError) << qPrintable(corpo);
    EXPECT_EQ(o.size(), 6);
    EXPECT_EQ(o.value(QStringLiteral("rotina")).toString(), rotina);
    EXPECT_EQ(o.value(QStringLiteral("cnpj")).toString(), "12.345.678/0001-95");
    EXPECT_EQ(o.value(QStringLiteral("nomeCnpj")).toString(), "Loja Modelo");
    EXPECT_EQ(o.value(QStringLiteral("versao")).toString(), "2.3.4.5");
}

TEST_F(AnalyticsTest, CpfOrCnpjSeparators)
{
    const struct {
        const char *Documento, *Formatado;
    } casos[] = {
        {"12345678909", "123.456.789-09"},
        {"12345678000195", "12.345.678/0001-95"},
        {"123456789012", "12.345.678/9012-  "},
        {"", "   .   .   -  "},
    };
    for (const auto &c : casos) {
        TThreadDataAnalyticsRest::setFonteEmpresa([&c] {
            return TEmpresaLogada{QString::fromLatin1(c.Documento), QStringLiteral("X")};
        });
        const QJsonObject o =
            QJsonDocument::fromJson(
                TThreadDataAnalyticsRest::GeraCorpoRotina(QStringLiteral("U"), QStringLiteral("R")).toUtf8())
                .object();
        EXPECT_EQ(o.value(QStringLiteral("cnpj")).toString(), QString::fromLatin1(c.Formatado)) << c.Documento;
    }
}

TEST_F(AnalyticsTest, PostsTheRoutineToTheConfiguredService)
{
    THttpTestServer servidor([](const THttpRequest &) { return THttpResponse::Json(200, "{}"); });
    Os::SetSetting(QStringLiteral("ANALYTICS_URL"), servidor.Url() + QStringLiteral("/analytics"));
    Os::SetSetting(QStringLiteral("ANALYTICS_AUTHORIZATION"), QStringLiteral("Basic dXNlcjpzZW5oYQ=="));

    EnviaSemEsperar(QStringLiteral("UFrmCadProd"), QStringLiteral("Produtos"));
    ASSERT_TRUE(servidor.WaitForRequests(1, 5000));
    const THttpRequest r = servidor.Requests().first();
    EXPECT_EQ(r.Method, "POST");
    EXPECT_EQ(r.Path, "/analytics/rotina");
    EXPECT_EQ(r.Header("Authorization"), "Basic dXNlcjpzZW5oYQ==");
    EXPECT_TRUE(r.Header("Content-Type").startsWith("application/json"));
    EXPECT_EQ(QString::fromUtf8(r.Body),
              TThreadDataAnalyticsRest::GeraCorpoRotina(QStringLiteral("UFrmCadProd"), QStringLiteral("Produtos")));
}

TEST_F(AnalyticsTest, NothingLeavesWithoutAddressOrCompany)
{
    THttpTestServer servidor;
    // No address configured (the default).
    EnviaSemEsperar(QStringLiteral("U"), QStringLiteral("Sem endereço"));
    // An address, but no company logged: the session raises and the event is dropped.
    Os::SetSetting(QStringLiteral("ANALYTICS_URL"), servidor.Url());
    TThreadDataAnalyticsRest::setFonteEmpresa(
        []() -> TEmpresaLogada { throw Rtl::Exception(QStringLiteral("Filial Logada não definida.")); });
    EnviaSemEsperar(QStringLiteral("U"), QStringLiteral("Sem empresa"));
    TThreadDataAnalyticsRest::setFonteEmpresa({});
    EnviaSemEsperar(QStringLiteral("U"), QStringLiteral("Sem sessão"));

    EXPECT_TRUE(TThreadDataAnalyticsRest::AguardaEnvios(5000));
    EXPECT_FALSE(servidor.WaitForRequests(1, 200));
    EXPECT_THROW(TThreadDataAnalyticsRest::GeraCorpoRotina(QStringLiteral("U"), QStringLiteral("R")), Rtl::Exception);
}

TEST_F(AnalyticsTest, FailingServersNeitherDelayNorBreakTheCaller)
{
    QTcpServer fechado;
    fechado.listen(QHostAddress::LocalHost, 0);
    const QString recusa = QStringLiteral("http://127.0.0.1:%1").arg(fechado.serverPort());
    fechado.close();

    const struct {
        const char *Nome;
        THttpTestServer::THandler Resposta;
    } casos[] = {
        {"erro 500", [](const THttpRequest &) { return THttpResponse::Text(500, "falhou"); }},
        {"sem resposta", [](const THttpRequest &) { return THttpResponse::Stalled(); }},
        {"não é HTTP", [](const THttpRequest &) { return THttpResponse::Garbage("\xff\xfe lixo\r\n\r\n"); }},
        {"não é JSON", [](const THttpRequest &) { return THttpResponse::Json(200, "<html>"); }},
        {"fecha a conexão", [](const THttpRequest &) { return THttpResponse::Closed(); }},
    };
    for (const auto &c : casos) {
        THttpTestServer servidor(c.Resposta);
        Os::SetSetting(QStringLiteral("ANALYTICS_URL"), servidor.Url());
        for (int i = 0; i < 3; ++i)
            EnviaSemEsperar(QStringLiteral("U"), QStringLiteral("Tela %1").arg(i));
        EXPECT_TRUE(servidor.WaitForRequests(3, 5000)) << c.Nome;
        // Stalled sends end by their own time bound.
        EXPECT_TRUE(TThreadDataAnalyticsRest::AguardaEnvios(5000)) << c.Nome;
    }
    Os::SetSetting(QStringLiteral("ANALYTICS_URL"), recusa);
    EnviaSemEsperar(QStringLiteral("U"), QStringLiteral("Recusada"));
    EXPECT_TRUE(TThreadDataAnalyticsRest::AguardaEnvios(5000));
}

} // namespace
