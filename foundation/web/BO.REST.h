#pragma once
// One HTTP exchange. Mistakes of the caller (no URL, no route, no method, a JSON body that does not
// parse) raise; every transport failure (refused, timed out, TLS, broken answer) comes back as an
// answer with status 400 and the text "Erro ao realizar requisição: <reason>".
#include "foundation/web/Model.REST.h"
#include <QString>

namespace BO::REST {

class TRESTBO {
public:
    // Runs the request on the calling thread and waits for its answer, at most TempoLimitePadrao().
    static Model::REST::TRESTResponseDTO Request(const Model::REST::TRESTRequestDTO &pDados);
    // The same with a time bound of its own in milliseconds (0 or less: the default bound).
    static Model::REST::TRESTResponseDTO Request(const Model::REST::TRESTRequestDTO &pDados, int pTempoLimiteMs);

    // 64 lower-case hexadecimal digits of the SHA-256 of the text's UTF-8 bytes.
    static QString GeraSHA256(const QString &pTexto);

    // Time bound of a request, setting REST_TIMEOUT_MS (default 30000 ms).
    static int TempoLimitePadrao();

    // For the end of the program: aborts every request in progress on any thread and makes later ones
    // fail at once, so no thread is left waiting on the network while the process goes down.
    static void EncerraRequisicoes();
};

// The reason kept in the error body: what follows "REST request failed: ", then what follows the first ": ".
QString ResumeMensagemErro(const QString &pMensagem);

} // namespace BO::REST
