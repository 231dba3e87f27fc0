#include "tax/USTPorUFDao.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"
#include "tax/USTPorUF.h"

using USTPorUF::TColSTporUF;
using USTPorUF::TSTporUF;

namespace USTPorUFDao {

namespace {

const QString kGravar = QStringLiteral(
    "UPDATE OR INSERT INTO STNASAIDAPORUF   (CODPROD, UF, PERCBASE, MVA, ALIQUOTA, ALIQUOTAFCP) VALUES (:PRMCOD, "
    ":PRMUF, :PRMPERCBASE, :PRMMVA, :PRMALIQ, :ALIQUOTAFCP)");

std::unique_ptr<TSTporUF> LeLinha(const Db::TQuery &q)
{
    auto r = std::make_unique<TSTporUF>();
    r->setCodProd(q.FieldByName("CODPROD").AsString());
    r->setUF(q.FieldByName("UF").AsString());
    r->setPercBase(q.FieldByName("PERCBASE").AsFloat());
    r->setMVA(q.FieldByName("MVA").AsFloat());
    r->setAliquota(q.FieldByName("ALIQUOTA").AsFloat());
    r->setAliquotaFCP(q.FieldByName("ALIQUOTAFCP").AsFloat());
    return r;
}

void Grava(Db::TQuery &q, const TSTporUF &r, const QString &pUF)
{
    q.ParamByName("PRMCOD").setAsString(r.CodProd());
    q.ParamByName("PRMUF").setAsString(pUF);
    q.ParamByName("PRMPERCBASE").setAsFloat(r.PercBase());
    q.ParamByName("PRMMVA").setAsFloat(r.MVA());
    q.ParamByName("PRMALIQ").setAsFloat(r.Aliquota());
    q.ParamByName("ALIQUOTAFCP").setAsFloat(r.AliquotaFCP());
    q.ExecSQL();
}

} // namespace

std::unique_ptr<TColSTporUF> TSTPorUFDao::Buscar(const QString &pCodigo)
{
    try {
        Db::TQuery q(FConexao);
        q.SQL().setText(QStringLiteral("SELECT * FROM STNASAIDAPORUF WHERE CODPROD = :PRMCOD"));
        q.ParamByName("PRMCOD").setAsString(pCodigo);
        q.Open();
        if (q.IsEmpty())
            return nullptr;
        auto lista = std::make_unique<TColSTporUF>();
        for (; !q.Eof(); q.Next())
            lista->Add(LeLinha(q));
        return lista;
    } catch (const std::exception &) {
        throw Rtl::Exception(QStringLiteral("Desculpe, houve uma falha ao buscar os registros"));
    }
}

std::unique_ptr<TSTporUF> TSTPorUFDao::Buscar(const QString &pCodProd, const QString &pUF)
{
    try {
        Db::TQuery q(FConexao);
        q.SQL().setText(QStringLiteral("SELECT * FROM STNASAIDAPORUF\nWHERE CODPROD = :PCODPROD\nAND UF = :PUF"));
        q.ParamByName("PCODPROD").setAsString(pCodProd);
        q.ParamByName("PUF").setAsString(pUF);
        q.Open();
        if (q.IsEmpty())
            return nullptr;
        return LeLinha(q);
    } catch (const std::exception &) {
        throw Rtl::Exception(QStringLiteral("Houve uma falha na pesquisa."));
    }
}

double TSTPorUFDao::RetornaAliqFCP(const QString &pCodprod, const QString &pUF)
{
    try {
        Db::TQuery q(FConexao);
        q.SQL().setText(
            QStringLiteral("SELECT ALIQUOTAFCP FROM STNASAIDAPORUF\nWHERE CODPROD = :PCODPROD\nAND UF = :PUF"));
        q.ParamByName("PCODPROD").setAsString(pCodprod);
        q.ParamByName("PUF").setAsString(pUF);
        q.Open();
        return q.IsEmpty() ? 0.0 : q.FieldByName("ALIQUOTAFCP").AsFloat();
    } catch (const std::exception &) {
        throw Rtl::Exception(QStringLiteral("Houve uma falha na pesquisa."));
    }
}

bool TSTPorUFDao::Gravar(const TColSTporUF &pColSTPorUF)
{
    try {
        Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
        Db::TQuery q(FConexao);
        q.SQL().setText(kGravar);
        for (const auto &r : pColSTPorUF)
            if (r)
                Grava(q, *r, r->UF());
        transacao.Commit();
        return true;
    } catch (const std::exception &) {
        throw Rtl::Exception(QStringLiteral("Desculpe, houve uma falha ao gravar as alterações."));
    }
}

bool TSTPorUFDao::PrimeiraInteracao(const TSTporUF &pSTPorUF, const QStringList &pListaUF)
{
    try {
        Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
        Db::TQuery q(FConexao);
        q.SQL().setText(kGravar);
        for (const QString &uf : pListaUF)
            Grava(q, pSTPorUF, uf);
        transacao.Commit();
        return true;
    } catch (const std::exception &) {
        throw Rtl::Exception(QStringLiteral("Desculpe, houve uma falha ao preencher a lista de estados"));
    }
}

} // namespace USTPorUFDao
