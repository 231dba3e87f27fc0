#pragma once
// Plain records of one REST exchange: what is asked and what came back.
#include <QString>

namespace Model::REST {

enum class TRESTRequestType { RequestNone, RequestGET, RequestPOST, RequestPUT, RequestDELETE };

enum class TRESTBodyType { BodyTextPlain, BodyTextHTML, BodyJSON, BodyFormURLEncoded };

struct TRESTRequestDTO {
    TRESTRequestType RequestType = TRESTRequestType::RequestNone;
    TRESTBodyType BodyType = TRESTBodyType::BodyTextPlain;
    QString BaseURL;
    QString Endpoint;
    QString Parameters;    // query text without the "?"
    QString Authorization; // value of the Authorization header
    QString UserAgent;
    QString Body;
};

struct TRESTResponseDTO {
    qint32 StatusCode = 0;
    TRESTBodyType BodyType = TRESTBodyType::BodyTextPlain;
    QString Body;
};

} // namespace Model::REST
