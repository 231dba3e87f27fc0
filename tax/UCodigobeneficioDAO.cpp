#include "tax/UCodigobeneficioDAO.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UGenericDAO::TGenericDAO;
using namespace UCodigobeneficio;

namespace UCodigobeneficioDAO {

namespace {

template <typename F> bool GravaDao(const char *pAcao, const char *pClasse, F &&pEscrita)
{
    try {
        return pEscrita();
    } catch (const std::exception &e) {
        UFalhaDao::Falha(QString::fromLatin1(pAcao), QString::fromLatin1(pClasse), e);
    }
}

template <typename L, typename F> bool ParaCada(Db::TConnection *pConexao, const L &pLista, F &&pEscrita)
{
    Db::TTransactionGuard tr(*pConexao);
    for (int i = 0; i < pLista.Count(); ++i)
        if (!pEscrita(*pLista.Retorna(i)))
            return false;
    tr.Commit();
    return true;
}

QString Chave(const QString &pUF, const QString &pCodprod, const QString &pCodigotributario)
{
    return TGenericDAO::CondicaoIgual(QStringLiteral("UF"), pUF) + QStringLiteral(" AND ") +
        TGenericDAO::CondicaoIgual(QStringLiteral("CODPROD"), pCodprod) + QStringLiteral(" AND ") +
        TGenericDAO::CondicaoIgual(QStringLiteral("CODIGOTRIBUTARIO"), pCodigotributario);
}

QString ChaveConfig(const QString &pUF, const QString &pCodigotributario)
{
    return TGenericDAO::CondicaoIgual(QStringLiteral("UF"), pUF) + QStringLiteral(" AND ") +
        TGenericDAO::CondicaoIgual(QStringLiteral("CODIGOTRIBUTARIO"), pCodigotributario);
}

} // namespace

// ---- CODIGOBENEFICIO ----

TCodigobeneficioDAO::TCodigobeneficioDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("CODIGOBENEFICIO"), TCodigobeneficio::StaticClass())
{
}

std::unique_ptr<TColCodigobeneficio> TCodigobeneficioDAO::RetornaColecao(const QString &pCondicao)
{
    return RetornaLista<TColCodigobeneficio>(pCondicao);
}

std::shared_ptr<TCodigobeneficio> TCodigobeneficioDAO::Retorna(const QString &pUF, const QString &pCodprod,
                                                               const QString &pCodigotributario)
{
    return TGenericDAO::Retorna<TCodigobeneficio>(Chave(pUF, pCodprod, pCodigotributario));
}

bool TCodigobeneficioDAO::Insere(TCodigobeneficio &p)
{
    return GravaDao("inserir", "TCodigobeneficioDAO", [&] { return TGenericDAO::Insere(p); });
}

bool TCodigobeneficioDAO::Update(const TCodigobeneficio &p)
{
    return GravaDao("atualizar", "TCodigobeneficioDAO", [&] {
        TQueryBdeDbExpress q(Conexao());
        q.SQL().setText(
            QStringLiteral("UPDATE CODIGOBENEFICIO SET TIPOCODTRIBUTARIO = :TIPOCODTRIBUTARIO,\n"
                           "       CODIGOBENEFICIO = :CODIGOBENEFICIO\n"
                           " WHERE UF = :UF AND CODPROD = :CODPROD AND CODIGOTRIBUTARIO = :CODIGOTRIBUTARIO"));
        PreencheParametros(q.DataSet(), p);
        q.ExecSql();
        return q.RowsAffected() > 0;
    });
}

bool TCodigobeneficioDAO::Deleta(const QString &pUf, const QString &pCodprod, const QString &pCodigotributario)
{
    QString cond = CondicaoIgual(QStringLiteral("UF"), pUf) + QStringLiteral(" AND ") +
        CondicaoIgual(QStringLiteral("CODPROD"), pCodprod);
    if (!pCodigotributario.isEmpty())
        cond += QStringLiteral(" AND ") + CondicaoIgual(QStringLiteral("CODIGOTRIBUTARIO"), pCodigotributario);
    return GravaDao("apagar", "TCodigobeneficioDAO", [&] { return TGenericDAO::Deleta(cond); });
}

bool TCodigobeneficioDAO::InsereColecao(const TColCodigobeneficio &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TCodigobeneficio &p) { return Insere(p); });
}

bool TCodigobeneficioDAO::UpdateColecao(const TColCodigobeneficio &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TCodigobeneficio &p) { return Update(p); });
}

bool TCodigobeneficioDAO::DeletaColecao(const TColCodigobeneficio &pLista)
{
    return ParaCada(Conexao(), pLista,
                    [this](TCodigobeneficio &p) { return Deleta(p.UF(), p.Codprod(), p.Codigotributario()); });
}

bool TCodigobeneficioDAO::ExisteCodBeneficio(const QString &pUF, const QString &pCodprod,
                                             const QString &pCodigotributario, const QString &pCodigoBeneficio)
{
    auto r = Retorna(pUF, pCodprod, pCodigotributario);
    return r && r->Codigobeneficio().toUpper() == pCodigoBeneficio.toUpper();
}

bool TCodigobeneficioDAO::ExisteCodTributario(const QString &pUF, const QString &pCodigotributario,
                                              int pTipoCodTributario)
{
    return Existe(CondicaoIgual(QStringLiteral("UF"), pUF) + QStringLiteral(" AND ") +
                  CondicaoIgual(QStringLiteral("TIPOCODTRIBUTARIO"), pTipoCodTributario) + QStringLiteral(" AND ") +
                  CondicaoIgual(QStringLiteral("CODIGOTRIBUTARIO"), pCodigotributario));
}

// ---- CODIGOBENEFICIO_CONFIG ----

TCodigobeneficio_configDAO::TCodigobeneficio_configDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("CODIGOBENEFICIO_CONFIG"), TCodigobeneficio_config::StaticClass())
{
}

std::unique_ptr<TColCodigobeneficio_config> TCodigobeneficio_configDAO::RetornaColecao(const QString &pCondicao)
{
    return RetornaLista<TColCodigobeneficio_config>(pCondicao);
}

std::shared_ptr<TCodigobeneficio_config> TCodigobeneficio_configDAO::Retorna(const QString &pUF,
                                                                             const QString &pCodigotributario)
{
    return TGenericDAO::Retorna<TCodigobeneficio_config>(ChaveConfig(pUF, pCodigotributario));
}

bool TCodigobeneficio_configDAO::Insere(TCodigobeneficio_config &p)
{
    return GravaDao("inserir", "TCodigobeneficio_configDAO", [&] { return TGenericDAO::Insere(p); });
}

bool TCodigobeneficio_configDAO::Update(const TCodigobeneficio_config &p)
{
    return GravaDao("atualizar", "TCodigobeneficio_configDAO",
                    [&] { return Atualiza(p, ChaveConfig(p.UF(), p.Codigotributario())); });
}

bool TCodigobeneficio_configDAO::Deleta(const QString &pUF, const QString &pCodigotributario)
{
    return GravaDao("apagar", "TCodigobeneficio_configDAO",
                    [&] { return TGenericDAO::Deleta(ChaveConfig(pUF, pCodigotributario)); });
}

bool TCodigobeneficio_configDAO::InsereColecao(const TColCodigobeneficio_config &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TCodigobeneficio_config &p) { return Insere(p); });
}

bool TCodigobeneficio_configDAO::UpdateColecao(const TColCodigobeneficio_config &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TCodigobeneficio_config &p) { return Update(p); });
}

bool TCodigobeneficio_configDAO::DeletaColecao(const TColCodigobeneficio_config &pLista)
{
    return ParaCada(Conexao(), pLista,
                    [this](TCodigobeneficio_config &p) { return Deleta(p.UF(), p.Codigotributario()); });
}

std::shared_ptr<Rtl::TPersistent> TCodigobeneficio_configDAO::PreencheObjeto(const Db::TQuery &pDataSet)
{
    auto objeto = TGenericDAO::PreencheObjeto(pDataSet);
    auto *config = static_cast<TCodigobeneficio_config *>(objeto.get());
    auto flag = [&pDataSet](const char *pCampo) {
        const auto campo = pDataSet.FindField(pCampo);
        return campo && !campo->IsNull() && campo->AsInteger() == 1;
    };
    config->setHabilitado(flag("HABILITADO"));
    config->setObrigatorio(flag("OBRIGATORIO"));
    return objeto;
}

std::unique_ptr<TColCodigobeneficio_config> TCodigobeneficio_configDAO::RetornaColCodTrib(const QString &pCondicao)
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(
        QStringLiteral("SELECT DISTINCT CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO FROM CODIGOBENEFICIO_CONFIG\n") +
        pCondicao);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColCodigobeneficio_config>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_shared<TCodigobeneficio_config>();
        r->setCodigotributario(q.FieldByName("CODIGOTRIBUTARIO").AsString());
        r->setTipocodtributario(q.FieldByName("TIPOCODTRIBUTARIO").AsInteger());
        lista->Adiciona(std::move(r));
    }
    return lista;
}

} // namespace UCodigobeneficioDAO
