#pragma once
// Fluent REST requests:
//   auto executor = Util::REST::TRESTBuilder().Tipo(Model::REST::TRESTRequestType::RequestPOST)
//                       .UrlBase(url).Rota("/rotina").CorpoJSON(json).Autenticacao(chave).GeraExecutor();
//   executor->Executa();
//   if (!executor->RetornouErro()) ... executor->CorpoResposta() ...
#include "foundation/web/Model.REST.h"
#include <QString>
#include <memory>

namespace Util::REST {

class TRESTExecutor;

class TRESTBuilder {
public:
    // No method, no base URL, route "/", user agent "curl", empty plain-text body.
    TRESTBuilder();

    TRESTBuilder &Tipo(Model::REST::TRESTRequestType pTipo);
    // The texts below are trimmed of surrounding blanks.
    TRESTBuilder &UrlBase(const QString &pUrl);
    TRESTBuilder &Rota(const QString &pRota);
    TRESTBuilder &Parametros(const QString &pParametros);
    TRESTBuilder &Autenticacao(const QString &pAuth);
    TRESTBuilder &CorpoTextoPlano(const QString &pCorpo);
    TRESTBuilder &CorpoJSON(const QString &pJSON);
    TRESTBuilder &CorpoFormURLEncoded(const QString &pForm);
    TRESTBuilder &LimpaCorpo();

    // An executor over a copy of the request; raises as TRESTExecutor::From does.
    std::unique_ptr<TRESTExecutor> GeraExecutor() const;

    const Model::REST::TRESTRequestDTO &Dados() const { return vData; }

private:
    Model::REST::TRESTRequestDTO vData;
};

class TRESTExecutor {
public:
    // Both refuse a request without base URL, route or method.
    explicit TRESTExecutor(const Model::REST::TRESTRequestDTO &pDados);
    static std::unique_ptr<TRESTExecutor> From(const Model::REST::TRESTRequestDTO &pDados);

    // Runs the request (again, when called again) and keeps the answer. Transport failures come back as
    // status 400; see BO::REST::TRESTBO.
    void Executa();

    QString Url() const { return vRequisicao.BaseURL; }
    QString Rota() const { return vRequisicao.Endpoint; }
    Model::REST::TRESTRequestType TipoRequisicao() const { return vRequisicao.RequestType; }
    Model::REST::TRESTBodyType TipoCorpoRequisicao() const { return vRequisicao.BodyType; }
    QString CorpoRequisicao() const { return vRequisicao.Body; }

    // The answer; each raises before Executa.
    qint32 CodigoResposta() const;
    Model::REST::TRESTBodyType TipoCorpoResposta() const;
    QString CorpoResposta() const;

    bool RespostaPronta() const { return vExecutou; }
    // Status below 200 or above 399.
    bool RetornouErro() const;

    // Time bound of Executa in milliseconds; 0 (the default) takes BO::REST::TRESTBO::TempoLimitePadrao().
    int TempoLimite() const { return vTempoLimite; }
    void setTempoLimite(int pMs) { vTempoLimite = pMs; }

private:
    Model::REST::TRESTRequestDTO vRequisicao;
    Model::REST::TRESTResponseDTO vResposta;
    bool vExecutou = false;
    int vTempoLimite = 0;
};

class TRESTFunctions {
public:
    static QString GeraSHA256(const QString &pTexto);
};

} // namespace Util::REST
