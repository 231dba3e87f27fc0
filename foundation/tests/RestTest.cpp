#include <gtest/gtest.h>
#include "foundation/web/BO.REST.h"
#include "foundation/web/Util.JSON.h"
#include "foundation/web/Util.REST.h"
#include "platform/os/Os.h"
#include "platform/rtl/Exception.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpServer>
#include <QUrlQuery>

using Model::REST::TRESTBodyType;
using Model::REST::TRESTRequestDTO;
using Model::REST::TRESTRequestType;
using TestSupport::MensagemDe;
using TestSupport::THttpRequest;
using TestSupport::THttpResponse;
using TestSupport::THttpTestServer;
using Util::JSON::TJSONParser;
using Util::REST::TRESTBuilder;
using Util::REST::TRESTExecutor;

namespace {

class RestTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::EnsureApplication(true); }
};

TEST_F(RestTest, BuilderDefaultsAndTrimming)
{
    TRESTBuilder b;
    EXPECT_EQ(b.Dados().RequestType, TRESTRequestType::RequestNone);
    EXPECT_EQ(b.Dados().Endpoint, "/");
    EXPECT_EQ(b.Dados().UserAgent, "curl");
    EXPECT_EQ(b.Dados().BodyType, TRESTBodyType::BodyTextPlain);
    EXPECT_TRUE(b.Dados().BaseURL.isEmpty());

    b.UrlBase(QStringLiteral("  http://h:1 "))
        .Rota(QStringLiteral(" /x\t"))
        .Parametros(QStringLiteral(" a=1 "))
        .Autenticacao(QStringLiteral(" Bearer k "))
        .CorpoJSON(QStringLiteral(" {\"a\":1}\r\n"));
    EXPECT_EQ(b.Dados().BaseURL, "http://h:1");
    EXPECT_EQ(b.Dados().Endpoint, "/x");
    EXPECT_EQ(b.Dados().Parameters, "a=1");
    EXPECT_EQ(b.Dados().Authorization, "Bearer k");
    EXPECT_EQ(b.Dados().Body, "{\"a\":1}");
    EXPECT_EQ(b.Dados().BodyType, TRESTBodyType::BodyJSON);
    b.CorpoFormURLEncoded(QStringLiteral("x=1"));
    EXPECT_EQ(b.Dados().BodyType, TRESTBodyType::BodyFormURLEncoded);
    b.LimpaCorpo();
    EXPECT_TRUE(b.Dados().Body.isEmpty());
    EXPECT_EQ(b.Dados().BodyType, TRESTBodyType::BodyTextPlain);
}

TEST_F(RestTest, ExecutorRefusesIncompleteRequests)
{
    const struct {
        QString Url, Rota;
        TRESTRequestType Tipo;
        const char *Mensagem;
    } casos[] = {
        {QString(), QStringLiteral("/"), TRESTRequestType::RequestGET, "URL base da requisição não foi informada."},
        {QStringLiteral("http://h"), QStringLiteral("  "), TRESTRequestType::RequestGET,
         "Rota da requisição não foi informado."},
        {QStringLiteral("http://h"), QStringLiteral("/"), TRESTRequestType::RequestNone,
         "Tipo da requisição não foi informado."},
    };
    for (const auto &c : casos) {
        TRESTBuilder b;
        b.UrlBase(c.Url).Rota(c.Rota).Tipo(c.Tipo);
        EXPECT_EQ(MensagemDe([&] { b.GeraExecutor(); }), QString::fromUtf8(c.Mensagem));
        // The request layer refuses the same on its own.
        EXPECT_EQ(MensagemDe([&] { BO::REST::TRESTBO::Request(b.Dados()); }), QString::fromUtf8(c.Mensagem));
    }
}

TEST_F(RestTest, AnswerIsUnavailableBeforeExecution)
{
    auto ex =
        TRESTBuilder().UrlBase(QStringLiteral("http://127.0.0.1:1")).Tipo(TRESTRequestType::RequestGET).GeraExecutor();
    EXPECT_FALSE(ex->RespostaPronta());
    EXPECT_EQ(MensagemDe([&] { ex->CodigoResposta(); }),
              QStringLiteral("Erro ao requisitar código da resposta REST: a requisição não foi executada."));
    EXPECT_EQ(MensagemDe([&] { ex->TipoCorpoResposta(); }),
              QStringLiteral("Erro ao requisitar tipo do corpo da resposta REST: a requisição não foi executada."));
    EXPECT_EQ(MensagemDe([&] { ex->CorpoResposta(); }),
              QStringLiteral("Erro ao requisitar corpo da resposta REST: a requisição não foi executada."));
}

TEST_F(RestTest, PostsJsonWithHeadersAndReadsTheAnswer)
{
    THttpTestServer servidor([](const THttpRequest &) {
        return THttpResponse::Json(201, QStringLiteral(R"({"id":7,"nome":"São João"})").toUtf8());
    });
    auto ex = TRESTBuilder()
                  .Tipo(TRESTRequestType::RequestPOST)
                  .UrlBase(servidor.Url() + QStringLiteral("/api/"))
                  .Rota(QStringLiteral("/rotina"))
                  .Parametros(QStringLiteral("origem=pdv&n=2"))
                  .Autenticacao(QStringLiteral("Bearer abc+/="))
                  .CorpoJSON(QStringLiteral(R"({"rotina":"Cadastro \"X\"","ç":1})"))
                  .GeraExecutor();
    EXPECT_EQ(ex->Url(), servidor.Url() + QStringLiteral("/api/"));
    EXPECT_EQ(ex->Rota(), "/rotina");
    ex->Executa();

    ASSERT_EQ(servidor.Requests().size(), 1);
    const THttpRequest r = servidor.Requests().first();
    EXPECT_EQ(r.Method, "POST");
    EXPECT_EQ(r.Path, "/api/rotina");
    EXPECT_EQ(r.Query, "origem=pdv&n=2");
    EXPECT_EQ(r.Header("Authorization"), "Bearer abc+/=");
    EXPECT_EQ(r.Header("User-Agent"), "curl");
    EXPECT_TRUE(r.Header("Content-Type").startsWith("application/json"));
    EXPECT_EQ(QString::fromUtf8(r.Body), QStringLiteral(R"({"rotina":"Cadastro \"X\"","ç":1})"));

    EXPECT_TRUE(ex->RespostaPronta());
    EXPECT_EQ(ex->CodigoResposta(), 201);
    EXPECT_EQ(ex->TipoCorpoResposta(), TRESTBodyType::BodyJSON);
    EXPECT_EQ(ex->CorpoResposta(), QStringLiteral(R"({"id":7,"nome":"São João"})"));
    EXPECT_FALSE(ex->RetornouErro());

    // Executing again sends again.
    ex->Executa();
    EXPECT_EQ(servidor.Requests().size(), 2);
}

TEST_F(RestTest, NonJsonBodiesTravelAsTheBodyParameter)
{
    THttpTestServer servidor;
    const struct {
        TRESTRequestType Tipo;
        const char *Metodo;
        bool NoCorpo;
    } casos[] = {
        {TRESTRequestType::RequestGET, "GET", false},
        {TRESTRequestType::RequestDELETE, "DELETE", false},
        {TRESTRequestType::RequestPOST, "POST", true},
        {TRESTRequestType::RequestPUT, "PUT", true},
    };
    const QString texto = QStringLiteral("a&b=c ção");
    for (const auto &c : casos) {
        TRESTBuilder b;
        b.Tipo(c.Tipo)
            .UrlBase(servidor.Url())
            .Rota(QStringLiteral("/r"))
            .Parametros(QStringLiteral("k=1"))
            .CorpoTextoPlano(texto);
        auto ex = b.GeraExecutor();
        ex->Executa();
        EXPECT_EQ(ex->CodigoResposta(), 200);
        const THttpRequest r = servidor.Requests().last();
        EXPECT_EQ(r.Method, c.Metodo);
        const QByteArray parametros = c.NoCorpo ? r.Body : r.Query.mid(QByteArray("k=1&").size());
        if (!c.NoCorpo)
            EXPECT_TRUE(r.Query.startsWith("k=1&")) << c.Metodo;
        else
            EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
        const QUrlQuery q(QString::fromLatin1(parametros));
        EXPECT_EQ(q.queryItemValue(QStringLiteral("Body"), QUrl::FullyDecoded), texto) << c.Metodo;
    }
    // GET without body sends no Body parameter at all.
    auto ex = TRESTBuilder().Tipo(TRESTRequestType::RequestGET).UrlBase(servidor.Url()).GeraExecutor();
    ex->Executa();
    EXPECT_EQ(servidor.Requests().last().Target, "/");
}

TEST_F(RestTest, ContentTypeAndStatusOfTheAnswer)
{
    const struct {
        int Status;
        QByteArray TipoConteudo;
        QByteArray Corpo;
        TRESTBodyType Tipo;
        QString Esperado;
        bool Erro;
    } casos[] = {
        {404, "text/html", "<h1>nada</h1>", TRESTBodyType::BodyTextHTML, QStringLiteral("<h1>nada</h1>"), true},
        {500, "text/plain", "falhou", TRESTBodyType::BodyTextPlain, QStringLiteral("falhou"), true},
        {400, "application/json", R"({"erro":1})", TRESTBodyType::BodyJSON, QStringLiteral(R"({"erro":1})"), true},
        {401, "text/plain", "negado", TRESTBodyType::BodyTextPlain, QStringLiteral("negado"), true},
        {200, "application/x-www-form-urlencoded", "a=1", TRESTBodyType::BodyFormURLEncoded, QStringLiteral("a=1"),
         false},
        {200, "TEXT/HTML; charset=ISO-8859-1", "p\xe3o", TRESTBodyType::BodyTextHTML, QStringLiteral("pão"), false},
        {204, "", "", TRESTBodyType::BodyTextPlain, QString(), false},
        // A redirection without a place to go is handed back, not followed.
        {302, "application/xml", "", TRESTBodyType::BodyTextPlain, QString(), false},
        // Not JSON although it says so: handed over as it came.
        {200, "application/json", "<<nada>>", TRESTBodyType::BodyJSON, QStringLiteral("<<nada>>"), false},
    };
    for (const auto &c : casos) {
        THttpTestServer servidor(
            [&c](const THttpRequest &) { return THttpResponse::Text(c.Status, c.Corpo, c.TipoConteudo); });
        auto ex = TRESTBuilder().Tipo(TRESTRequestType::RequestGET).UrlBase(servidor.Url()).GeraExecutor();
        ex->Executa();
        EXPECT_EQ(ex->CodigoResposta(), c.Status) << qPrintable(ex->CorpoResposta());
        EXPECT_EQ(ex->TipoCorpoResposta(), c.Tipo) << c.Status;
        EXPECT_EQ(ex->CorpoResposta(), c.Esperado) << c.Status;
        EXPECT_EQ(ex->RetornouErro(), c.Erro) << c.Status;
    }
}

TEST_F(RestTest, TransportFailuresComeBackAsStatus400)
{
    Os::SetSetting(QStringLiteral("REST_TIMEOUT_MS"), QStringLiteral("400"));
    THttpTestServer mudo([](const THttpRequest &) { return THttpResponse::Stalled(); });
    THttpTestServer lixo([](const THttpRequest &) { return THttpResponse::Garbage("isto nao e HTTP\r\n\r\n"); });
    THttpTestServer fecha([](const THttpRequest &) { return THttpResponse::Closed(); });
    THttpTestServer truncado([](const THttpRequest &) {
        return THttpResponse::Garbage("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nmetade");
    });
    const struct {
        const char *Nome;
        QString Url;
        const char *Motivo; // part of the reason, empty when any will do
    } casos[] = {
        {"recusada", QStringLiteral("http://127.0.0.1:%1").arg(TestSupport::ClosedPort()), ""},
        {"sem resposta", mudo.Url(), "tempo limite de 400 ms esgotado"},
        {"resposta que não é HTTP", lixo.Url(), ""},
        {"conexão fechada", fecha.Url(), ""},
        {"resposta truncada", truncado.Url(), ""},
        {"protocolo de arquivo", QStringLiteral("file:///etc"), "protocolo não suportado"},
    };
    for (const auto &c : casos) {
        QElapsedTimer relogio;
        relogio.start();
        auto ex = TRESTBuilder()
                      .Tipo(TRESTRequestType::RequestGET)
                      .UrlBase(c.Url)
                      .Rota(QStringLiteral("/passwd"))
                      .GeraExecutor();
        ASSERT_NO_THROW(ex->Executa()) << c.Nome;
        EXPECT_LT(relogio.elapsed(), 5000) << c.Nome;
        EXPECT_EQ(ex->CodigoResposta(), 400) << c.Nome;
        EXPECT_EQ(ex->TipoCorpoResposta(), TRESTBodyType::BodyTextPlain) << c.Nome;
        EXPECT_TRUE(ex->RetornouErro());
        const QString corpo = ex->CorpoResposta();
        EXPECT_TRUE(corpo.startsWith(QStringLiteral("Erro ao realizar requisição: ")))
            << c.Nome << ": " << qPrintable(corpo);
        EXPECT_GT(corpo.size(), QStringLiteral("Erro ao realizar requisição: ").size()) << c.Nome;
        EXPECT_TRUE(corpo.contains(QString::fromUtf8(c.Motivo))) << c.Nome << ": " << qPrintable(corpo);
    }
    Os::SetSetting(QStringLiteral("REST_TIMEOUT_MS"), QString());
}

TEST_F(RestTest, ExecutorTimeOutOverridesTheDefault)
{
    THttpTestServer mudo([](const THttpRequest &) { return THttpResponse::Stalled(); });
    auto ex = TRESTBuilder().Tipo(TRESTRequestType::RequestGET).UrlBase(mudo.Url()).GeraExecutor();
    ex->setTempoLimite(150);
    QElapsedTimer relogio;
    relogio.start();
    ex->Executa();
    EXPECT_LT(relogio.elapsed(), 3000);
    EXPECT_EQ(ex->CodigoResposta(), 400);
    EXPECT_TRUE(ex->CorpoResposta().contains(QStringLiteral("150 ms")));
}

TEST_F(RestTest, JsonBodyThatDoesNotParseIsRefusedBeforeSending)
{
    THttpTestServer servidor;
    for (const QString &corpo :
         {QStringLiteral("{\"a\":"), QStringLiteral("{} {}"), QStringLiteral("1,2"), QStringLiteral("nada")}) {
        auto ex =
            TRESTBuilder().Tipo(TRESTRequestType::RequestPOST).UrlBase(servidor.Url()).CorpoJSON(corpo).GeraExecutor();
        EXPECT_TRUE(
            MensagemDe([&] { ex->Executa(); }).startsWith(QStringLiteral("Corpo JSON da requisição inválido: ")))
            << qPrintable(corpo);
        EXPECT_FALSE(ex->RespostaPronta());
    }
    EXPECT_TRUE(servidor.Requests().isEmpty());
}

TEST_F(RestTest, HeaderValuesWithControlCharactersAreRefusedBeforeSending)
{
    THttpTestServer servidor;
    const struct {
        const char *Autorizacao;
        const char *Agente;
        const char *Cabecalho;
    } casos[] = {
        {"Bearer x\r\nX-Injetado: 1", "curl", "Authorization"},
        {"Bearer x\nX-Injetado: 1", "curl", "Authorization"},
        {"Bearer x", "curl\r\nX-Injetado: 1", "User-Agent"},
        {"Bearer x", "curl\x01", "User-Agent"},
    };
    for (const auto &c : casos) {
        TRESTRequestDTO dados;
        dados.RequestType = TRESTRequestType::RequestGET;
        dados.BaseURL = servidor.Url();
        dados.Endpoint = QStringLiteral("/");
        dados.Authorization = QString::fromLatin1(c.Autorizacao);
        dados.UserAgent = QString::fromLatin1(c.Agente);
        EXPECT_EQ(MensagemDe([&] { BO::REST::TRESTBO::Request(dados); }),
                  QStringLiteral("Valor do cabeçalho %1 inválido: contém caracteres de controle.")
                      .arg(QLatin1String(c.Cabecalho)));
    }
    EXPECT_TRUE(servidor.Requests().isEmpty());
}

TEST_F(RestTest, ErrorReasonIsShortened)
{
    const struct {
        const char *Entrada, *Saida;
    } casos[] = {
        {"REST request failed: Error connecting: Connection refused", "Connection refused"},
        {"Falha: REST request failed: motivo: detalhe: resto", "detalhe: resto"},
        {"Connection refused", "Connection refused"},
        {"Host x not found: tente: de novo", "tente: de novo"},
        {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(BO::REST::ResumeMensagemErro(QString::fromUtf8(c.Entrada)), QString::fromUtf8(c.Saida)) << c.Entrada;
}

TEST_F(RestTest, Sha256OfUtf8Text)
{
    EXPECT_EQ(Util::REST::TRESTFunctions::GeraSHA256(QStringLiteral("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(BO::REST::TRESTBO::GeraSHA256(QString()),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(BO::REST::TRESTBO::GeraSHA256(QStringLiteral("ção")),
              "4ab2d81279c483cb89ff8224683c386fc9ad7837c9fe19a3f6c32af25384bdaf");
}

TEST(JsonParserTest, FieldsByPath)
{
    const QString texto = QStringLiteral(
        R"({"a":{"b":5,"c":"x\"y","d":[10,{"e":true}],"f":null,"g":1.25,"h":12345678901},"n":1,"l":[],"o":{}})");
    auto json = TJSONParser::From(texto);
    const struct {
        const char *Caminho, *Valor;
    } casos[] = {
        {"a.b", "5"},         {"a.c", "x\"y"}, {"a.d[0]", "10"},
        {"a.d[1].e", "true"}, {"a.g", "1.25"}, {"a.h", "12345678901"},
        {"n", "1"},           {"n.b", ""},     {"a", ""},
        {"a.d", ""},          {"o", ""},       {"a.f", ""},
        {"a.x", ""},          {"a.d[2]", ""},  {"a.d[-1]", ""},
        {"a..b", ""},         {"a.", ""},      {"[0]", ""},
        {"a.d[x]", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(json->RetornaCampo(QString::fromUtf8(c.Caminho)), QString::fromUtf8(c.Valor)) << c.Caminho;

    EXPECT_EQ(TJSONParser::From(QStringLiteral(R"({"a":1})"))->RetornaCampo(QStringLiteral("a.b")), "");
    EXPECT_EQ(TJSONParser::From(QStringLiteral("[{\"v\":3}]"))->RetornaCampo(QStringLiteral("[0].v")), "3");
    EXPECT_EQ(TJSONParser::From(QStringLiteral("\"solto\""))->RetornaCampo(QString()), "solto");
}

TEST(JsonParserTest, ObjectsElementsAndSizes)
{
    auto json = TJSONParser::From(QStringLiteral(R"({ "p": {"x": [1, 2]}, "s": "t", "l": [3] })"));
    EXPECT_EQ(json->RetornaValor(), QStringLiteral(R"({"l":[3],"p":{"x":[1,2]},"s":"t"})"));
    EXPECT_EQ(json->RetornaObjeto(QStringLiteral("p")), QStringLiteral(R"({"x":[1,2]})"));
    EXPECT_EQ(json->RetornaObjeto(QStringLiteral("s")), QStringLiteral("\"t\""));
    EXPECT_EQ(json->RetornaObjeto(QStringLiteral("falta")), "");
    EXPECT_EQ(json->TamanhoLista(), 0);
    EXPECT_EQ(json->RetornaElemento(0)->RetornaValor(), "");

    auto lista = TJSONParser::From(QStringLiteral(R"([{"id":1},"dois",3,[4]])"));
    EXPECT_EQ(lista->TamanhoLista(), 4);
    EXPECT_EQ(lista->RetornaObjeto(QStringLiteral("id")), "");
    EXPECT_EQ(lista->RetornaElemento(0)->RetornaCampo(QStringLiteral("id")), "1");
    EXPECT_EQ(lista->RetornaElemento(1)->RetornaValor(), "\"dois\"");
    EXPECT_EQ(lista->RetornaElemento(3)->TamanhoLista(), 1);
    EXPECT_EQ(lista->RetornaElemento(4)->RetornaValor(), "");
    EXPECT_EQ(lista->RetornaElemento(-1)->TamanhoLista(), 0);
}

TEST(JsonParserTest, IntegersBeyond64BitsKeepEveryDigit)
{
    const QString texto = QStringLiteral(
        R"({"id":123456789012345678901234567890,"neg":-98765432109876543210,"u":18446744073709551615,)"
        R"("max":9223372036854775807,"txt":"99999999999999999999999","l":[1,340282366920938463463374607431768211456],)"
        R"("r":1.5e300})");
    auto json = TJSONParser::From(texto);
    const struct {
        const char *Caminho, *Valor;
    } casos[] = {
        {"id", "123456789012345678901234567890"},
        {"neg", "-98765432109876543210"},
        {"u", "18446744073709551615"},
        {"max", "9223372036854775807"},
        {"txt", "99999999999999999999999"},
        {"l[1]", "340282366920938463463374607431768211456"},
        {"r", "1.5e+300"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(json->RetornaCampo(QString::fromUtf8(c.Caminho)), QString::fromUtf8(c.Valor)) << c.Caminho;
    // As JSON text they are still numbers, not strings.
    EXPECT_EQ(json->RetornaObjeto(QStringLiteral("l")), QStringLiteral("[1,340282366920938463463374607431768211456]"));
    EXPECT_TRUE(json->RetornaValor().contains(QStringLiteral(R"("id":123456789012345678901234567890,)")));
    EXPECT_EQ(TJSONParser::From(QStringLiteral("[5, 123456789012345678901]"))->RetornaElemento(1)->RetornaValor(),
              "123456789012345678901");
    // A text holding the characters used to mark them is read as it stands.
    auto marcas = TJSONParser::From(QStringLiteral("{\"a\":\"\\ufdd00\",\"b\":\"\uFDD1"
                                                   "1\",\"c\":111111111111111111111}"));
    EXPECT_EQ(marcas->RetornaCampo(QStringLiteral("a")), QString(QChar(0xFDD0)) + QLatin1Char('0'));
    EXPECT_EQ(marcas->RetornaCampo(QStringLiteral("b")), QString(QChar(0xFDD1)) + QLatin1Char('1'));
    EXPECT_EQ(marcas->RetornaCampo(QStringLiteral("c")), "111111111111111111111");
}

TEST(JsonParserTest, TextThatDoesNotParseGivesNothing)
{
    for (const QString &texto : {QString(), QStringLiteral("{"), QStringLiteral("{\"a\":1} x"), QStringLiteral("1,2"),
                                 QStringLiteral("1]"), QStringLiteral("<html>")}) {
        auto json = TJSONParser::From(texto);
        EXPECT_EQ(json->RetornaValor(), "") << qPrintable(texto);
        EXPECT_EQ(json->RetornaCampo(QStringLiteral("a")), "");
        EXPECT_EQ(json->RetornaObjeto(QStringLiteral("a")), "");
        EXPECT_EQ(json->TamanhoLista(), 0);
        EXPECT_EQ(json->RetornaElemento(0)->RetornaValor(), "");
    }
}

} // namespace
