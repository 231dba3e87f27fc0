#include "foundation/audit/AuditoriaBO.h"
#include "foundation/audit/UAuditoria.h"
#include "foundation/audit/UAuditoriaDAO.h"
#include "foundation/connection/Util.Conexao.h"
#include "platform/rtl/Exception.h"

namespace AuditoriaBO {

TAuditoriaBO &TAuditoriaBO::getInstancia()
{
    static TAuditoriaBO instancia;
    return instancia;
}

bool TAuditoriaBO::RegistraAuditoria(UAuditoria::TAuditoria *pAuditoria)
{
    if (!pAuditoria)
        return false;
    try {
        UAuditoriaDAO::TAuditoriaDAO dao(Util::Conexao::TConexao::get().getConn());
        return dao.Insere(*pAuditoria);
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao registrar Log da movimentação.\r") + Rtl::ExceptionMessage(e));
    }
}

bool TAuditoriaBO::ExisteAuditoria(const QString &pFiltro)
{
    if (pFiltro.isEmpty())
        return false;
    try {
        UAuditoriaDAO::TAuditoriaDAO dao(Util::Conexao::TConexao::get().getConn());
        return dao.Retorna(pFiltro) != nullptr;
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao verificar existência de auditoria.\r") +
                             Rtl::ExceptionMessage(e));
    }
}

void TAuditoriaBO::CarregaDocumentos(Db::TClientDataSet &pDados, const QString &pCondicao)
{
    try {
        UAuditoriaDAO::TAuditoriaDAO dao(Util::Conexao::TConexao::get().getConn());
        dao.CarregaLista(pDados, pCondicao);
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao verificar existência de auditoria.\r") +
                             Rtl::ExceptionMessage(e));
    }
}

} // namespace AuditoriaBO
