#include "foundation/web/Util.REST.h"
#include "foundation/web/BO.REST.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace Util::REST {

using Model::REST::TRESTBodyType;
using Model::REST::TRESTRequestDTO;
using Model::REST::TRESTRequestType;

TRESTBuilder::TRESTBuilder()
{
    vData.RequestType = TRESTRequestType::RequestNone;
    vData.Endpoint = QStringLiteral("/");
    vData.UserAgent = QStringLiteral("curl");
    vData.BodyType = TRESTBodyType::BodyTextPlain;
}

TRESTBuilder &TRESTBuilder::Tipo(TRESTRequestType pTipo)
{
    vData.RequestType = pTipo;
    return *this;
}

TRESTBuilder &TRESTBuilder::UrlBase(const QString &pUrl)
{
    vData.BaseURL = Rtl::Trim(pUrl);
    return *this;
}

TRESTBuilder &TRESTBuilder::Rota(const QString &pRota)
{
    vData.Endpoint = Rtl::Trim(pRota);
    return *this;
}

TRESTBuilder &TRESTBuilder::Parametros(const QString &pParametros)
{
    vData.Parameters = Rtl::Trim(pParametros);
    return *this;
}

TRESTBuilder &TRESTBuilder::Autenticacao(const QString &pAuth)
{
    vData.Authorization = Rtl::Trim(pAuth);
    return *this;
}

TRESTBuilder &TRESTBuilder::CorpoTextoPlano(const QString &pCorpo)
{
    vData.Body = Rtl::Trim(pCorpo);
    vData.BodyType = TRESTBodyType::BodyTextPlain;
    return *this;
}

TRESTBuilder &TRESTBuilder::CorpoJSON(const QString &pJSON)
{
    vData.Body = Rtl::Trim(pJSON);
    vData.BodyType = TRESTBodyType::BodyJSON;
    return *this;
}

TRESTBuilder &TRESTBuilder::CorpoFormURLEncoded(const QString &pForm)
{
    vData.Body = Rtl::Trim(pForm);
    vData.BodyType = TRESTBodyType::BodyFormURLEncoded;
    return *this;
}

TRESTBuilder &TRESTBuilder::LimpaCorpo()
{
    vData.Body.clear();
    vData.BodyType = TRESTBodyType::BodyTextPlain;
    return *this;
}

std::unique_ptr<TRESTExecutor> TRESTBuilder::GeraExecutor() const
{
    return TRESTExecutor::From(vData);
}

TRESTExecutor::TRESTExecutor(const TRESTRequestDTO &pDados)
{
    if (pDados.BaseURL.isEmpty())
        throw Rtl::Exception(QStringLiteral("URL base da requisição não foi informada."));
    if (pDados.Endpoint.isEmpty())
        throw Rtl::Exception(QStringLiteral("Rota da requisição não foi informado."));
    if (pDados.RequestType == TRESTRequestType::RequestNone)
        throw Rtl::Exception(QStringLiteral("Tipo da requisição não foi informado."));
    vRequisicao = pDados;
}

std::unique_ptr<TRESTExecutor> TRESTExecutor::From(const TRESTRequestDTO &pDados)
{
    return std::make_unique<TRESTExecutor>(pDados);
}

void TRESTExecutor::Executa()
{
    vResposta = BO::REST::TRESTBO::Request(vRequisicao, vTempoLimite);
    vExecutou = true;
}

qint32 TRESTExecutor::CodigoResposta() const
{
    if (!vExecutou)
        throw Rtl::Exception(
            QStringLiteral("Erro ao requisitar código da resposta REST: a requisição não foi executada."));
    return vResposta.StatusCode;
}

TRESTBodyType TRESTExecutor::TipoCorpoResposta() const
{
    if (!vExecutou)
        throw Rtl::Exception(
            QStringLiteral("Erro ao requisitar tipo do corpo da resposta REST: a requisição não foi executada."));
    return vResposta.BodyType;
}

QString TRESTExecutor::CorpoResposta() const
{
    if (!vExecutou)
        throw Rtl::Exception(
            QStringLiteral("Erro ao requisitar corpo da resposta REST: a requisição não foi executada."));
    return vResposta.Body;
}

bool TRESTExecutor::RetornouErro() const
{
    return vResposta.StatusCode < 200 || vResposta.StatusCode > 399;
}

QString TRESTFunctions::GeraSHA256(const QString &pTexto)
{
    return BO::REST::TRESTBO::GeraSHA256(pTexto);
}

} // namespace Util::REST
