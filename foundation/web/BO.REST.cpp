#include "foundation/web/BO.REST.h"
#include "foundation/web/BO.JSON.h"
#include "platform/os/Os.h"
#include "platform/rtl/Exception.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <mutex>
#include <set>

namespace BO::REST {

using Model::REST::TRESTBodyType;
using Model::REST::TRESTRequestDTO;
using Model::REST::TRESTRequestType;
using Model::REST::TRESTResponseDTO;

namespace {

constexpr int kTempoLimitePadraoMs = 30000;

// Requests in progress on every thread, so the end of the program can abort them.
struct TEmAndamento {
    std::mutex Lock;
    std::set<QNetworkReply *> Respostas;
    bool Encerrando = false;
};

TEmAndamento &EmAndamento()
{
    // Never freed: request threads may still be leaving while the process ends.
    static TEmAndamento *const estado = new TEmAndamento;
    return *estado;
}

TRESTResponseDTO ErroTransporte(const QString &motivo)
{
    TRESTResponseDTO r;
    r.StatusCode = 400;
    r.BodyType = TRESTBodyType::BodyTextPlain;
    r.Body = QStringLiteral("Erro ao realizar requisição: ") + ResumeMensagemErro(motivo);
    return r;
}

QUrl MontaUrl(const QString &base, const QString &rota, const QString &parametros)
{
    QString texto = base;
    while (texto.endsWith(u'/'))
        texto.chop(1);
    if (!rota.startsWith(u'/'))
        texto += u'/';
    texto += rota;
    if (!parametros.isEmpty())
        texto += u'?' + parametros;
    return QUrl(texto, QUrl::TolerantMode);
}

TRESTBodyType TipoCorpo(const QString &tipoMidia)
{
    if (tipoMidia == QLatin1String("application/json"))
        return TRESTBodyType::BodyJSON;
    if (tipoMidia == QLatin1String("application/x-www-form-urlencoded"))
        return TRESTBodyType::BodyFormURLEncoded;
    if (tipoMidia == QLatin1String("text/html"))
        return TRESTBodyType::BodyTextHTML;
    return TRESTBodyType::BodyTextPlain;
}

QString DecodificaCorpo(const QByteArray &bytes, const QString &tipoConteudo)
{
    for (const QString &parte : tipoConteudo.split(u';')) {
        const QString p = parte.trimmed();
        if (p.startsWith(QLatin1String("charset="), Qt::CaseInsensitive)) {
            QString charset = p.mid(8).trimmed();
            charset.remove(u'"');
            QStringDecoder decodificador(charset.toLatin1().constData());
            if (decodificador.isValid())
                return decodificador.decode(bytes);
        }
    }
    return QString::fromUtf8(bytes);
}

// A reply is an answer of the server when it carries a status and the transfer itself did not break
// (Qt also reports HTTP error statuses as reply errors; those are answers).
bool EhRespostaDoServidor(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return false;
    // A redirection that could not be followed (no or odd Location) is handed back as it came.
    if (status.toInt() >= 300 && status.toInt() <= 399)
        return true;
    const QNetworkReply::NetworkError erro = reply.error();
    return erro == QNetworkReply::NoError ||
        (erro >= QNetworkReply::ContentAccessDenied && erro <= QNetworkReply::UnknownContentError) ||
        erro == QNetworkReply::ProtocolInvalidOperationError ||
        (erro >= QNetworkReply::InternalServerError && erro <= QNetworkReply::UnknownServerError);
}

} // namespace

QString ResumeMensagemErro(const QString &pMensagem)
{
    QString texto = pMensagem;
    const QString marca = QStringLiteral("REST request failed: ");
    qsizetype p = texto.indexOf(marca);
    if (p >= 0)
        texto = texto.mid(p + marca.size());
    p = texto.indexOf(QLatin1String(": "));
    if (p >= 0)
        texto = texto.mid(p + 2);
    return texto;
}

int TRESTBO::TempoLimitePadrao()
{
    bool ok = false;
    const int ms = Os::Setting(QStringLiteral("REST_TIMEOUT_MS"), QString::number(kTempoLimitePadraoMs)).toInt(&ok);
    return ok && ms > 0 ? ms : kTempoLimitePadraoMs;
}

TRESTResponseDTO TRESTBO::Request(const TRESTRequestDTO &pDados)
{
    return Request(pDados, 0);
}

TRESTResponseDTO TRESTBO::Request(const TRESTRequestDTO &pDados, int pTempoLimiteMs)
{
    if (pDados.BaseURL.isEmpty())
        throw Rtl::Exception(QStringLiteral("URL base da requisição não foi informada."));
    if (pDados.Endpoint.isEmpty())
        throw Rtl::Exception(QStringLiteral("Rota da requisição não foi informado."));

    QByteArray verbo;
    switch (pDados.RequestType) {
    case TRESTRequestType::RequestGET: verbo = "GET"; break;
    case TRESTRequestType::RequestPOST: verbo = "POST"; break;
    case TRESTRequestType::RequestPUT: verbo = "PUT"; break;
    case TRESTRequestType::RequestDELETE: verbo = "DELETE"; break;
    case TRESTRequestType::RequestNone: throw Rtl::Exception(QStringLiteral("Tipo da requisição não foi informado."));
    }
    const bool levaCorpo = verbo == "POST" || verbo == "PUT";

    QString parametros = pDados.Parameters;
    QByteArray corpo;
    QByteArray tipoConteudo;
    if (!pDados.Body.isEmpty()) {
        if (pDados.BodyType == TRESTBodyType::BodyJSON) {
            QJsonValue valor;
            QString erro;
            if (!BO::JSON::ParseValor(pDados.Body, valor, &erro))
                throw Rtl::Exception(QStringLiteral("Corpo JSON da requisição inválido: %1").arg(erro));
            corpo = pDados.Body.toUtf8();
            tipoConteudo = "application/json";
        } else {
            // Other bodies travel as the one parameter "Body".
            const QByteArray parametro = "Body=" + QUrl::toPercentEncoding(pDados.Body);
            if (levaCorpo) {
                corpo = parametro;
                tipoConteudo = "application/x-www-form-urlencoded";
            } else {
                parametros += (parametros.isEmpty() ? QString() : QStringLiteral("&")) + QString::fromLatin1(parametro);
            }
        }
    }

    const QUrl url = MontaUrl(pDados.BaseURL, pDados.Endpoint, parametros);
    if (!url.isValid())
        return ErroTransporte(QStringLiteral("URL inválida (%1)").arg(url.errorString()));
    const QString esquema = url.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        return ErroTransporte(QStringLiteral("protocolo não suportado (%1)").arg(url.scheme()));
    if (!QCoreApplication::instance())
        return ErroTransporte(QStringLiteral("a aplicação não iniciou o acesso à rede."));

    // A line break in a header value would add headers of the caller's choosing: refused, as any control character.
    const auto confereCabecalho = [](const char *nome, const QString &valor) {
        for (QChar c : valor)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                throw Rtl::Exception(QStringLiteral("Valor do cabeçalho %1 inválido: contém caracteres de controle.")
                                         .arg(QLatin1String(nome)));
    };
    confereCabecalho("User-Agent", pDados.UserAgent);
    confereCabecalho("Authorization", pDados.Authorization);

    QNetworkRequest requisicao(url);
    if (!pDados.UserAgent.isEmpty())
        requisicao.setHeader(QNetworkRequest::UserAgentHeader, pDados.UserAgent);
    if (!pDados.Authorization.isEmpty())
        requisicao.setRawHeader("Authorization", pDados.Authorization.toUtf8());
    if (!tipoConteudo.isEmpty())
        requisicao.setHeader(QNetworkRequest::ContentTypeHeader, tipoConteudo);

    const int tempoLimite = pTempoLimiteMs > 0 ? pTempoLimiteMs : TempoLimitePadrao();
    QNetworkAccessManager gerente;
    std::unique_ptr<QNetworkReply> reply;
    TEmAndamento &emAndamento = EmAndamento();
    {
        std::lock_guard<std::mutex> l(emAndamento.Lock);
        if (emAndamento.Encerrando)
            return ErroTransporte(QStringLiteral("o programa está sendo encerrado."));
        if (levaCorpo || !corpo.isEmpty())
            reply.reset(gerente.sendCustomRequest(requisicao, verbo, corpo));
        else
            reply.reset(gerente.sendCustomRequest(requisicao, verbo));
        emAndamento.Respostas.insert(reply.get());
    }

    bool esgotou = false;
    QEventLoop laco;
    QTimer relogio;
    relogio.setSingleShot(true);
    QObject::connect(reply.get(), &QNetworkReply::finished, &laco, &QEventLoop::quit);
    QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
        esgotou = true;
        reply->abort();
    });
    relogio.start(tempoLimite);
    if (!reply->isFinished())
        laco.exec();
    relogio.stop();
    {
        std::lock_guard<std::mutex> l(emAndamento.Lock);
        emAndamento.Respostas.erase(reply.get());
    }

    if (esgotou)
        return ErroTransporte(
            QStringLiteral("tempo limite de %1 ms esgotado sem resposta do servidor.").arg(tempoLimite));
    if (!EhRespostaDoServidor(*reply))
        return ErroTransporte(reply->errorString());

    TRESTResponseDTO resposta;
    resposta.StatusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString tipoResposta = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    resposta.BodyType = TipoCorpo(tipoResposta.section(u';', 0, 0).trimmed().toLower());
    resposta.Body = DecodificaCorpo(reply->readAll(), tipoResposta);
    return resposta;
}

QString TRESTBO::GeraSHA256(const QString &pTexto)
{
    return QString::fromLatin1(QCryptographicHash::hash(pTexto.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void TRESTBO::EncerraRequisicoes()
{
    TEmAndamento &emAndamento = EmAndamento();
    std::lock_guard<std::mutex> l(emAndamento.Lock);
    emAndamento.Encerrando = true;
    for (QNetworkReply *reply : emAndamento.Respostas)
        QMetaObject::invokeMethod(
            reply, [reply] { reply->abort(); }, Qt::QueuedConnection);
}

} // namespace BO::REST
