#include "parameters/Dao.ParamDavOrcamento.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/Model.ParamDavOrcamento.h"
#include "platform/db/Db.h"

using Model::ParamDavOrcamento::TParamDavOrcamento;
using QueryBdeDbExpress::TQueryBdeDbExpress;

namespace Dao::ParamDavOrcamento {

TParamDavOrcamentoDAO::TParamDavOrcamentoDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PARAMDAV_ORCAMENTO"), TParamDavOrcamento::StaticClass())
{
}

QString TParamDavOrcamentoDAO::RetornaSelect()
{
    return QStringLiteral("SELECT * FROM PARAMDAV_ORCAMENTO");
}

std::unique_ptr<TParamDavOrcamento> TParamDavOrcamentoDAO::Retorna(const QString &pCodEmpresa)
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(RetornaSelect() + QStringLiteral(" WHERE CODEMPRESA = :CODEMPRESA"));
    q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParamDavOrcamento>();
    r->setCodEmpresa(q.FieldByName("CODEMPRESA").AsString());
    r->setPermitirVendaCliBloqueado(q.FieldByName("PERMITIRVENDACLIBLOQUEADO").AsInteger());
    r->setLimitedecredito(q.FieldByName("LIMITEDECREDITO").AsInteger());
    r->setClienteemdebito(q.FieldByName("CLIENTEEMDEBITO").AsInteger());
    r->setChecalimiteclientecheque(q.FieldByName("CHECALIMITECLIENTECHEQUE").AsInteger());
    return r;
}

bool TParamDavOrcamentoDAO::Insere(TParamDavOrcamento &pObj)
{
    return TGenericDAO::Insere(pObj);
}

bool TParamDavOrcamentoDAO::Update(const TParamDavOrcamento &pObj)
{
    return Atualiza(pObj, CondicaoIgual(QStringLiteral("CODEMPRESA"), pObj.CodEmpresa()));
}

} // namespace Dao::ParamDavOrcamento
