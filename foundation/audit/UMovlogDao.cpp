#include "foundation/audit/UMovlogDao.h"
#include "foundation/audit/UMovlog.h"
#include "foundation/data/UFalhaDao.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/db/Transaction.h"

namespace UMovlogDao {

using UMovlog::TColMovlog;
using UMovlog::TMovlog;

namespace {

const QString kSelect = QStringLiteral("Select *           From Movlog        ");

std::unique_ptr<TMovlog> LeLinha(const Db::TQuery &q)
{
    auto movlog = std::make_unique<TMovlog>();
    movlog->setNometab(q.FieldByName(QStringLiteral("NOMETAB")).AsString());
    movlog->setChave(q.FieldByName(QStringLiteral("CHAVE")).AsString());
    movlog->setAcao(q.FieldByName(QStringLiteral("ACAO")).AsString());
    movlog->setUsuario(q.FieldByName(QStringLiteral("USUARIO")).AsString());
    movlog->setData(q.FieldByName(QStringLiteral("DATA")).AsDateTime());
    movlog->setHora(q.FieldByName(QStringLiteral("HORA")).AsString());
    movlog->setSistema(q.FieldByName(QStringLiteral("SISTEMA")).AsString());
    movlog->setObservacao(q.FieldByName(QStringLiteral("OBSERVACAO")).AsString());
    return movlog;
}

} // namespace

bool TMovlogDao::FInsere(const TMovlog &pMovlog)
{
    try {
        Db::TQuery q(vConexao);
        q.SQL().Add(QStringLiteral("INSERT INTO Movlog"));
        q.SQL().Add(QStringLiteral("(Movlog.Nometab, Movlog.Chave, Movlog.Acao, Movlog.Usuario, Movlog.Data, "
                                   "Movlog.Hora, Movlog.Sistema, Movlog.Observacao)"));
        q.SQL().Add(QStringLiteral("VALUES (:Nometab, :Chave, :Acao, :Usuario, :Data, :Hora, :Sistema, :Observacao)"));
        q.ParamByName(u"Nometab").setAsString(pMovlog.Nometab().left(30));
        q.ParamByName(u"Chave").setAsString(pMovlog.Chave().left(50));
        q.ParamByName(u"Acao").setAsString(pMovlog.Acao().left(20));
        q.ParamByName(u"Usuario").setAsString(pMovlog.Usuario().left(10));
        q.ParamByName(u"Data").setAsString(Rtl::FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), pMovlog.Data()));
        q.ParamByName(u"Hora").setAsString(pMovlog.Hora().left(8));
        q.ParamByName(u"Sistema").setAsString(pMovlog.Sistema().left(3));
        q.ParamByName(u"Observacao").setAsString(pMovlog.Observacao().left(250));
        q.ExecSQL();
        return true;
    } catch (const std::exception &e) {
        UFalhaDao::Falha(QStringLiteral("inserir"), QStringLiteral("TMovlogDao"), e);
    }
}

bool TMovlogDao::FInsereColecao(const TColMovlog &pMovlog)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &movlog : pMovlog)
        if (!FInsere(*movlog))
            return false;
    transacao.Commit();
    return true;
}

std::unique_ptr<TMovlog> TMovlogDao::FRetorna(const QString &pFiltro)
{
    Db::TQuery q(vConexao);
    q.SQL().setText(kSelect + QStringLiteral(" Where ") + pFiltro);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    return LeLinha(q);
}

std::unique_ptr<TColMovlog> TMovlogDao::FRetornaColecao()
{
    Db::TQuery q(vConexao);
    q.SQL().setText(kSelect);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColMovlog>();
    for (; !q.Eof(); q.Next())
        lista->PAdiciona(LeLinha(q));
    return lista;
}

} // namespace UMovlogDao
