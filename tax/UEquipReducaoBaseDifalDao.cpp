#include "tax/UEquipReducaoBaseDifalDao.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"
#include "tax/UEquipReducaoBaseDifal.h"

using UEquipReducaoBaseDifal::TColEquipReducaoBaseDifal;
using UEquipReducaoBaseDifal::TEquipReducaoBaseDifal;

namespace UEquipReducaoBaseDifalDao {

namespace {

std::shared_ptr<TEquipReducaoBaseDifal> LeLinha(const Db::TQuery &q)
{
    auto r = std::make_shared<TEquipReducaoBaseDifal>();
    r->setID(q.FieldByName("ID").AsInteger());
    r->setdescricao(q.FieldByName("DESCRICAO").AsString());
    r->setpercentual(q.FieldByName("PERCENTUAL").AsFloat());
    return r;
}

std::shared_ptr<TColEquipReducaoBaseDifal> Unico(const TEquipReducaoBaseDifal &e)
{
    auto lista = std::make_shared<TColEquipReducaoBaseDifal>();
    lista->Add(std::make_shared<TEquipReducaoBaseDifal>(e));
    return lista;
}

} // namespace

std::unique_ptr<TEquipReducaoBaseDifal> TEquipReducaoBaseDifalDao::obter(int pID)
{
    Db::TQuery q(FConexao);
    q.SQL().setText(QStringLiteral("SELECT * FROM EQUIPREDUCAOBASEDIFAL\nWHERE ID=:PID"));
    q.ParamByName("PID").setAsInteger(pID);
    q.Open();
    if (q.IsEmpty())
        return std::make_unique<TEquipReducaoBaseDifal>();
    return std::make_unique<TEquipReducaoBaseDifal>(*LeLinha(q));
}

std::unique_ptr<TColEquipReducaoBaseDifal> TEquipReducaoBaseDifalDao::obter()
{
    Db::TQuery q(FConexao);
    q.SQL().setText(QStringLiteral("SELECT * FROM EQUIPREDUCAOBASEDIFAL"));
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColEquipReducaoBaseDifal>();
    for (; !q.Eof(); q.Next())
        lista->Add(LeLinha(q));
    return lista;
}

void TEquipReducaoBaseDifalDao::salvar(const TEquipReducaoBaseDifal &pEquipReducaoBaseDifal)
{
    if (pEquipReducaoBaseDifal.descricao().trimmed().isEmpty())
        throw Rtl::Exception(
            QStringLiteral("Registro não pode ser gravado.\nMotivo: O Campo DESCRIÇÃO deve ser digitado."));
    const double p = pEquipReducaoBaseDifal.percentual();
    if (!(p > 0) || p > 100)
        throw Rtl::Exception(QStringLiteral("Registro não pode ser gravado.\nMotivo: O Campo PERCENTUAL deve ser maior "
                                            "do que 0 (zero)e menor ou igual a 100 (cem)."));
    salvar(*Unico(pEquipReducaoBaseDifal));
}

void TEquipReducaoBaseDifalDao::salvar(const TColEquipReducaoBaseDifal &pColEquipReducaoBaseDifal)
{
    try {
        Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
        for (const auto &e : pColEquipReducaoBaseDifal) {
            if (!e)
                continue;
            int id = e->ID();
            if (id == 0) {
                Db::TQuery m(FConexao);
                m.SQL().setText(QStringLiteral("SELECT MAX(ID) AS ULTIMO FROM EQUIPREDUCAOBASEDIFAL"));
                m.Open();
                id = m.FieldByName("ULTIMO").AsInteger() + 1;
            }
            Db::TQuery q(FConexao);
            q.SQL().setText(QStringLiteral("UPDATE OR INSERT INTO EQUIPREDUCAOBASEDIFAL\n(ID, DESCRICAO, PERCENTUAL)\n"
                                           "VALUES\n(:ID, :DESCRICAO, :PERCENTUAL)\nMATCHING\n(ID)"));
            q.ParamByName("ID").setAsInteger(id);
            q.ParamByName("DESCRICAO").setAsString(e->descricao());
            q.ParamByName("PERCENTUAL").setAsFloat(e->percentual());
            q.ExecSQL();
        }
        transacao.Commit();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Gravação do registro falhou!\nMotivo:") + Rtl::ExceptionMessage(e));
    }
}

void TEquipReducaoBaseDifalDao::excluir(const TEquipReducaoBaseDifal &pEquipReducaoBaseDifal)
{
    excluir(*Unico(pEquipReducaoBaseDifal));
}

void TEquipReducaoBaseDifalDao::excluir(const TColEquipReducaoBaseDifal &pColEquipReducaoBaseDifal)
{
    try {
        Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
        for (const auto &e : pColEquipReducaoBaseDifal) {
            if (!e)
                continue;
            VerificaProdutosVinculados(e->ID());
            Db::TQuery q(FConexao);
            q.SQL().setText(QStringLiteral("DELETE FROM EQUIPREDUCAOBASEDIFAL\nWHERE ID = :ID"));
            q.ParamByName("ID").setAsInteger(e->ID());
            q.ExecSQL();
        }
        transacao.Commit();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Exclusão do registro NÃO foi realizada!\nMotivo: ") +
                             Rtl::ExceptionMessage(e));
    }
}

void TEquipReducaoBaseDifalDao::VerificaProdutosVinculados(int pID)
{
    Db::TQuery q(FConexao);
    q.SQL().setText(QStringLiteral("SELECT LIST(CODNOMEPROD) PRODUTOS FROM (\n"
                                   "   SELECT FIRST 10\n"
                                   "          CODPROD||'-'||DESCRICAO AS CODNOMEPROD\n"
                                   "   FROM   PRODUTO\n"
                                   "   WHERE (TipoEqpReducaoBaseDifal=:TipoEqpReducaoBaseDifal)\n"
                                   ")"));
    q.ParamByName("TipoEqpReducaoBaseDifal").setAsInteger(pID);
    q.Open();
    const QString produtos = q.IsEmpty() ? QString() : q.FieldByName("PRODUTOS").AsString();
    if (produtos.isEmpty())
        return;
    throw Rtl::Exception(QStringLiteral("O registro está vinculado aos produtos abaixo\n\n") + produtos +
                         QStringLiteral("\r\n") + QStringLiteral("\n\n") +
                         QStringLiteral("OBS: Listagem limitada a 10 registros por vez."));
}

} // namespace UEquipReducaoBaseDifalDao
