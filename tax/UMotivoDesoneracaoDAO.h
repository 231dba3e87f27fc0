#pragma once
// Data access of MOTIVO_DESONERACAO (key CODIGO_MOTIVO) on the connection given (not owned), and the
// question whether any operation nature generates relieved ICMS. Writes answer false when no row changed
// and wrap a failure in "Ocorreu um erro ao tentar inserir/alterar/excluir os dados da
// TMotivoDesoneracaoDAO.", CR, "Motivo: " and the reason.
#include "tax/UCodigobeneficio.h"
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}

namespace UMotivoDesoneracaoDAO {

class TMotivoDesoneracaoDAO {
public:
    explicit TMotivoDesoneracaoDAO(Db::TConnection *pConexao) : vConexao(pConexao) {}

    bool insere(const UCodigobeneficio::TMotivoDesoneracao &p);
    bool update(const UCodigobeneficio::TMotivoDesoneracao &p);
    bool deleta(int pCodigo);
    std::shared_ptr<UCodigobeneficio::TMotivoDesoneracao> retorna(int pCodigo);
    bool insereColecao(const UCodigobeneficio::TColMotivoDesoneracao &pLista);
    bool updateColecao(const UCodigobeneficio::TColMotivoDesoneracao &pLista);
    bool deletaColecao(const UCodigobeneficio::TColMotivoDesoneracao &pLista);
    // A non-blank condition is trimmed and gets "WHERE " in front when it lacks one.
    std::unique_ptr<UCodigobeneficio::TColMotivoDesoneracao> retornaColecao(const QString &pCondicao = QString());
    // The distinct CODIGOS_TRIBUTARIOS values joined with ","; empty when none.
    QString retornaCodigosTributarios(const QString &pCondicao = QString());
    // Any operation nature with GERAICMSDESONERADO = 1.
    bool operacoesTemICMSDesoneraco();

private:
    Db::TConnection *vConexao;
};

} // namespace UMotivoDesoneracaoDAO
