#include "foundation/audit/LogBO.h"
#include "foundation/audit/UMovlogDao.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/registers/UCadusua.h"
#include "foundation/session/USessao.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace LogBO {

TLogBO &TLogBO::getInstancia()
{
    static TLogBO instancia;
    return instancia;
}

bool TLogBO::RegistraLog(const QString &pTabela, const QString &pChave, UMovlog::TTipoAcaoLog pAcao,
                         const QString &pObs)
{
    try {
        UMovlogDao::TMovlogDao dao(Util::Conexao::TConexao::get().getConn());
        UMovlog::TMovlog movlog;
        USessao::TSessao &sessao = USessao::TSessao::get();
        movlog.setAcao(UMovlog::TextoAcaoLog(pAcao));
        movlog.setHora(Rtl::FormatDateTime(QStringLiteral("hh:nn:ss"), Rtl::Now()));
        // The date comes from the server and the time from this machine: the two may disagree.
        movlog.setData(sessao.DataServidor());
        movlog.setNometab(Rtl::UpperCase(pTabela));
        movlog.setChave(pChave);
        movlog.setUsuario(sessao.Usuario().Usuario());
        movlog.setSistema(sessao.Sistema());
        movlog.setObservacao(pObs);
        dao.FInsere(movlog);
        return true;
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao registrar Log da movimentação.\r") + Rtl::ExceptionMessage(e));
    }
}

bool TLogBO::ExisteLog(const QString &pFiltro)
{
    if (pFiltro.isEmpty())
        return false;
    try {
        UMovlogDao::TMovlogDao dao(Util::Conexao::TConexao::get().getConn());
        return dao.FRetorna(pFiltro) != nullptr;
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao verificar existência de Log.\r") + Rtl::ExceptionMessage(e));
    }
}

} // namespace LogBO
