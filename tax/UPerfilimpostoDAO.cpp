#include "tax/UPerfilimpostoDAO.h"
#include "catalog/UProdutoDaoImpl.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Classes.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UGenericDAO::TGenericDAO;
using namespace UPerfilimposto;

namespace UPerfilimpostoDAO {

namespace {

const QString INSERIR = QStringLiteral("inserir");
const QString ATUALIZAR = QStringLiteral("atualizar");
const QString APAGAR = QStringLiteral("apagar");

// Runs a write, wrapping its failure in the data-access text of the action and class.
template <typename F> bool GravaDao(const QString &pAcao, const QString &pClasse, F &&pEscrita)
{
    try {
        return pEscrita();
    } catch (const std::exception &e) {
        UFalhaDao::Falha(pAcao, pClasse, e);
    }
}

// Each item of the list in order inside one transaction (joining the caller's); false at the first false.
template <typename L, typename F> bool ParaCada(Db::TConnection *pConexao, const L &pLista, F &&pEscrita)
{
    Db::TTransactionGuard tr(*pConexao);
    for (int i = 0; i < pLista.Count(); ++i)
        if (!pEscrita(*pLista.Retorna(i)))
            return false;
    tr.Commit();
    return true;
}

QString IdPerfil(int pId)
{
    return TGenericDAO::CondicaoIgual(QStringLiteral("ID_PERFILIMPOSTO"), pId);
}
QString Id(int pId)
{
    return TGenericDAO::CondicaoIgual(QStringLiteral("ID"), pId);
}

// The generic lists hand back TPersistent; the condition is used as the caller gives it (the generic
// reader puts WHERE in front when it lacks one).
template <typename L> std::unique_ptr<L> Lista(TGenericDAO &pDao, const QString &pCondicao)
{
    return pDao.template RetornaLista<L>(pCondicao);
}

} // namespace

// ---- PERFILIMPOSTO_FILIAL ----

TPerfilimposto_filialDAO::TPerfilimposto_filialDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PERFILIMPOSTO_FILIAL"), TPerfilimposto_filial::StaticClass())
{
}

std::unique_ptr<TColPerfilimposto_filial> TPerfilimposto_filialDAO::RetornaColecao(const QString &pCondicao)
{
    return Lista<TColPerfilimposto_filial>(*this, pCondicao);
}

std::shared_ptr<TPerfilimposto_filial> TPerfilimposto_filialDAO::Retorna(int pId)
{
    return TGenericDAO::Retorna<TPerfilimposto_filial>(Id(pId));
}

bool TPerfilimposto_filialDAO::Insere(TPerfilimposto_filial &p)
{
    return GravaDao(INSERIR, QStringLiteral("TPerfilimposto_filialDAO"), [&] { return TGenericDAO::Insere(p, "ID"); });
}

bool TPerfilimposto_filialDAO::Update(const TPerfilimposto_filial &p)
{
    return GravaDao(ATUALIZAR, QStringLiteral("TPerfilimposto_filialDAO"), [&] { return Atualiza(p, Id(p.Id())); });
}

bool TPerfilimposto_filialDAO::InsereColecao(const TColPerfilimposto_filial &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto_filial &p) { return Insere(p); });
}

bool TPerfilimposto_filialDAO::UpdateColecao(const TColPerfilimposto_filial &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto_filial &p) { return Update(p); });
}

bool TPerfilimposto_filialDAO::Deleta(int pId)
{
    return GravaDao(APAGAR, QStringLiteral("TPerfilimposto_filialDAO"),
                    [&] { return TGenericDAO::Deleta(IdPerfil(pId)); });
}

// ---- PERFILIMPOSTO_OPERACAO ----

TPerfilimposto_operacaoDAO::TPerfilimposto_operacaoDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PERFILIMPOSTO_OPERACAO"), TPerfilimposto_operacao::StaticClass())
{
}

std::unique_ptr<TColPerfilimposto_operacao> TPerfilimposto_operacaoDAO::RetornaColecao(const QString &pCondicao)
{
    return Lista<TColPerfilimposto_operacao>(*this, pCondicao);
}

std::shared_ptr<TPerfilimposto_operacao> TPerfilimposto_operacaoDAO::Retorna(int pId_PerfilImposto,
                                                                             const QString &pCodOper)
{
    QString cond = IdPerfil(pId_PerfilImposto);
    if (!pCodOper.isEmpty())
        cond += QStringLiteral(" AND ") + CondicaoIgual(QStringLiteral("CODOPER"), pCodOper);
    return TGenericDAO::Retorna<TPerfilimposto_operacao>(cond);
}

bool TPerfilimposto_operacaoDAO::Insere(TPerfilimposto_operacao &p)
{
    return GravaDao(INSERIR, QStringLiteral("TPerfilimposto_operacaoDAO"),
                    [&] { return TGenericDAO::Insere(p, "ID"); });
}

bool TPerfilimposto_operacaoDAO::Update(const TPerfilimposto_operacao &p)
{
    return GravaDao(ATUALIZAR, QStringLiteral("TPerfilimposto_operacaoDAO"), [&] { return Atualiza(p, Id(p.Id())); });
}

bool TPerfilimposto_operacaoDAO::InsereColecao(const TColPerfilimposto_operacao &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto_operacao &p) { return Insere(p); });
}

bool TPerfilimposto_operacaoDAO::UpdateColecao(const TColPerfilimposto_operacao &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto_operacao &p) { return Update(p); });
}

bool TPerfilimposto_operacaoDAO::Deleta(int pId)
{
    return GravaDao(APAGAR, QStringLiteral("TPerfilimposto_operacaoDAO"),
                    [&] { return TGenericDAO::Deleta(IdPerfil(pId)); });
}

namespace {

void AbreOperVinculada(TQueryBdeDbExpress &q, const QString &pCodOper, const QString &pCodEmpresa)
{
    q.SQL().setText(
        QStringLiteral("SELECT PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO\n"
                       "  FROM PERFILIMPOSTO_OPERACAO\n"
                       " INNER JOIN PERFILIMPOSTO ON PERFILIMPOSTO.ID = PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO\n"
                       "   AND PERFILIMPOSTO.ATIVO = 1\n"
                       " INNER JOIN PERFILIMPOSTO_FILIAL ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = "
                       "PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO\n"
                       " WHERE PERFILIMPOSTO_OPERACAO.CODOPER = :CODOPER\n"
                       "   AND PERFILIMPOSTO_FILIAL.CODEMPRESA = :CODEMPRESA"));
    q.ParamByName("CODOPER").setAsString(pCodOper);
    q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
    q.Open();
}

} // namespace

int TPerfilimposto_operacaoDAO::RetornaOperVinculada(const QString &pCodOper, const QString &pCodEmpresa)
{
    TQueryBdeDbExpress q(Conexao());
    AbreOperVinculada(q, pCodOper, pCodEmpresa);
    return q.IsEmpty() ? 0 : q.FieldByName("ID_PERFILIMPOSTO").AsInteger();
}

std::unique_ptr<Rtl::TStringList> TPerfilimposto_operacaoDAO::RetornaListaOperVinculada(const QString &pCodOper,
                                                                                        const QString &pCodEmpresa)
{
    TQueryBdeDbExpress q(Conexao());
    AbreOperVinculada(q, pCodOper, pCodEmpresa);
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<Rtl::TStringList>();
    for (; !q.Eof(); q.Next())
        lista->Add(QString::number(q.FieldByName("ID_PERFILIMPOSTO").AsInteger()));
    return lista;
}

// ---- PERFILIMPOSTO_TRIBUTACAO_UF ----

TPerfilimposto_tributacao_ufDAO::TPerfilimposto_tributacao_ufDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PERFILIMPOSTO_TRIBUTACAO_UF"), TPerfilimposto_tributacao_uf::StaticClass())
{
}

std::unique_ptr<TColPerfilimposto_tributacao_uf>
TPerfilimposto_tributacao_ufDAO::RetornaColecao(const QString &pCondicao)
{
    return Lista<TColPerfilimposto_tributacao_uf>(*this, pCondicao);
}

std::shared_ptr<TPerfilimposto_tributacao_uf> TPerfilimposto_tributacao_ufDAO::Retorna(int pId)
{
    return TGenericDAO::Retorna<TPerfilimposto_tributacao_uf>(Id(pId));
}

bool TPerfilimposto_tributacao_ufDAO::Insere(TPerfilimposto_tributacao_uf &p)
{
    return GravaDao(INSERIR, QStringLiteral("TPerfilimposto_tributacao_ufDAO"),
                    [&] { return TGenericDAO::Insere(p, "ID"); });
}

bool TPerfilimposto_tributacao_ufDAO::Update(const TPerfilimposto_tributacao_uf &p)
{
    return GravaDao(ATUALIZAR, QStringLiteral("TPerfilimposto_tributacao_ufDAO"),
                    [&] { return Atualiza(p, Id(p.Id())); });
}

bool TPerfilimposto_tributacao_ufDAO::InsereColecao(const TColPerfilimposto_tributacao_uf &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto_tributacao_uf &p) { return Insere(p); });
}

bool TPerfilimposto_tributacao_ufDAO::UpdateColecao(const TColPerfilimposto_tributacao_uf &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto_tributacao_uf &p) { return Update(p); });
}

bool TPerfilimposto_tributacao_ufDAO::Deleta(int pId, int pIdTribEspecifica)
{
    QString cond = IdPerfil(pId);
    if (pIdTribEspecifica > 0)
        cond +=
            QStringLiteral(" AND ") + CondicaoIgual(QStringLiteral("ID_PERFILIMPOSTO_TRIBUTACAO"), pIdTribEspecifica);
    return GravaDao(APAGAR, QStringLiteral("TPerfilimposto_tributacao_ufDAO"),
                    [&] { return TGenericDAO::Deleta(cond); });
}

// ---- PERFILIMPOSTO_TRIBUTACAO ----

TPerfilimposto_tributacaoDAO::TPerfilimposto_tributacaoDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PERFILIMPOSTO_TRIBUTACAO"), TPerfilimposto_tributacao::StaticClass())
{
}

std::unique_ptr<TColPerfilimposto_tributacao> TPerfilimposto_tributacaoDAO::RetornaColecao(const QString &pCondicao,
                                                                                           bool pTributacaoUF)
{
    auto lista = Lista<TColPerfilimposto_tributacao>(*this, pCondicao);
    if (lista && pTributacaoUF) {
        TPerfilimposto_tributacao_ufDAO daoUF(Conexao());
        for (int i = 0; i < lista->Count(); ++i) {
            auto &t = *lista->Retorna(i);
            t.ListaTributacaoUF = daoUF.RetornaColecao(
                QStringLiteral("WHERE ") + IdPerfil(t.Id_perfilimposto()) + QStringLiteral(" AND ") +
                CondicaoIgual(QStringLiteral("ID_PERFILIMPOSTO_TRIBUTACAO"), t.Id()));
        }
    }
    return lista;
}

std::shared_ptr<TPerfilimposto_tributacao> TPerfilimposto_tributacaoDAO::Retorna(int pId, const QString &pCondicao)
{
    QString cond = IdPerfil(pId);
    if (!pCondicao.isEmpty())
        cond += QLatin1Char('\n') + pCondicao;
    return TGenericDAO::Retorna<TPerfilimposto_tributacao>(cond);
}

bool TPerfilimposto_tributacaoDAO::Insere(TPerfilimposto_tributacao &p)
{
    return TGenericDAO::Insere(p, QStringLiteral("ID"));
}

bool TPerfilimposto_tributacaoDAO::Update(const TPerfilimposto_tributacao &p)
{
    return Atualiza(p, Id(p.Id()));
}

bool TPerfilimposto_tributacaoDAO::InsereColecao(const TColPerfilimposto_tributacao &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto_tributacao &p) { return Insere(p); });
}

bool TPerfilimposto_tributacaoDAO::UpdateColecao(const TColPerfilimposto_tributacao &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto_tributacao &p) { return Update(p); });
}

bool TPerfilimposto_tributacaoDAO::Deleta(int pId_PerfilImposto, int pId_Tributacao)
{
    QString cond = IdPerfil(pId_PerfilImposto);
    if (pId_Tributacao > 0)
        cond += QStringLiteral(" AND ") + Id(pId_Tributacao);
    return TGenericDAO::Deleta(cond);
}

// ---- PERFILIMPOSTO_ITENS ----

TPerfilimposto_itensDAO::TPerfilimposto_itensDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PERFILIMPOSTO_ITENS"), TPerfilimposto_itens::StaticClass())
{
}

std::unique_ptr<TColPerfilimposto_itens> TPerfilimposto_itensDAO::RetornaColecao(const QString &pCondicao,
                                                                                 bool pCarregaProduto)
{
    auto lista = Lista<TColPerfilimposto_itens>(*this, pCondicao);
    if (lista && pCarregaProduto) {
        UProdutoDaoImpl::TProdutoDaoImpl produtos(Conexao());
        for (int i = 0; i < lista->Count(); ++i) {
            TPerfilimposto_itens &item = *lista->Retorna(i);
            item.Produto = produtos.FRetorna(item.Codprod(), QString(), false, false, false, false, false);
        }
    }
    return lista;
}

std::shared_ptr<TPerfilimposto_itens> TPerfilimposto_itensDAO::Retorna(int pId)
{
    return TGenericDAO::Retorna<TPerfilimposto_itens>(Id(pId));
}

bool TPerfilimposto_itensDAO::Insere(TPerfilimposto_itens &p)
{
    return GravaDao(INSERIR, QStringLiteral("TPerfilimposto_itensDAO"), [&] { return TGenericDAO::Insere(p, "ID"); });
}

bool TPerfilimposto_itensDAO::Update(const TPerfilimposto_itens &p)
{
    return GravaDao(ATUALIZAR, QStringLiteral("TPerfilimposto_itensDAO"), [&] { return Atualiza(p, Id(p.Id())); });
}

bool TPerfilimposto_itensDAO::InsereColecao(const TColPerfilimposto_itens &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto_itens &p) { return Insere(p); });
}

bool TPerfilimposto_itensDAO::UpdateColecao(const TColPerfilimposto_itens &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto_itens &p) { return Update(p); });
}

bool TPerfilimposto_itensDAO::Deleta(int pID_PerfilImposto)
{
    return GravaDao(APAGAR, QStringLiteral("TPerfilimposto_itensDAO"),
                    [&] { return TGenericDAO::Deleta(IdPerfil(pID_PerfilImposto)); });
}

bool TPerfilimposto_itensDAO::DeletaProduto(const QString &pCodProd)
{
    try {
        return TGenericDAO::Deleta(CondicaoIgual(QStringLiteral("CODPROD"), pCodProd));
    } catch (const std::exception &e) {
        throw Rtl::Exception(
            QStringLiteral("Ocorreu um erro ao tentar apagar os dados do item TPerfilimposto_itensDAO.\r"
                           "Motivo: ") +
            Rtl::ExceptionMessage(e));
    }
}

bool TPerfilimposto_itensDAO::DeletaVinculoProduto(int pID_PerfilImposto, const QString &pCodProd)
{
    try {
        return TGenericDAO::Deleta(IdPerfil(pID_PerfilImposto) + QStringLiteral(" AND ") +
                                   CondicaoIgual(QStringLiteral("CODPROD"), pCodProd));
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Ocorreu um erro ao tentar desvincular o perfil de imposto do produto "
                                            "TPerfilimposto_itensDAO.\rMotivo: ") +
                             Rtl::ExceptionMessage(e));
    }
}

std::shared_ptr<TPerfilimposto_itens> TPerfilimposto_itensDAO::RetornaProduto(int pId_PerfilImposto,
                                                                              const QString &pCodProd)
{
    return TGenericDAO::Retorna<TPerfilimposto_itens>(IdPerfil(pId_PerfilImposto) + QStringLiteral(" AND ") +
                                                      CondicaoIgual(QStringLiteral("CODPROD"), pCodProd));
}

bool TPerfilimposto_itensDAO::ExisteProdutoPerfilImpsoto(int pId_PerfilImposto)
{
    return Existe(IdPerfil(pId_PerfilImposto));
}

bool TPerfilimposto_itensDAO::ProdutoTemPerfilImposto(const QString &pCodProd)
{
    return Existe(CondicaoIgual(QStringLiteral("CODPROD"), pCodProd));
}

// ---- PERFILIMPOSTO ----

TPerfilimpostoDAO::TPerfilimpostoDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PERFILIMPOSTO"), TPerfilimposto::StaticClass())
{
}

std::unique_ptr<TColPerfilimposto> TPerfilimpostoDAO::RetornaColecao(const QString &pCondicao)
{
    return Lista<TColPerfilimposto>(*this, pCondicao);
}

std::shared_ptr<TPerfilimposto> TPerfilimpostoDAO::Retorna(int pId)
{
    return TGenericDAO::Retorna<TPerfilimposto>(Id(pId));
}

bool TPerfilimpostoDAO::Insere(TPerfilimposto &pPerfilimposto)
{
    return GravaDao(INSERIR, QStringLiteral("TPerfilimpostoDAO"), [&] {
        const bool gravou = TGenericDAO::Insere(pPerfilimposto, QStringLiteral("ID"));
        if (pPerfilimposto.Id() == 0)
            throw Rtl::Exception(QStringLiteral("Não foi possível gravar o Perfil de Imposto."));
        return gravou;
    });
}

bool TPerfilimpostoDAO::Update(const TPerfilimposto &pPerfilimposto)
{
    return GravaDao(ATUALIZAR, QStringLiteral("TPerfilimpostoDAO"),
                    [&] { return Atualiza(pPerfilimposto, Id(pPerfilimposto.Id())); });
}

bool TPerfilimpostoDAO::Deleta(int pId)
{
    return GravaDao(APAGAR, QStringLiteral("TPerfilimpostoDAO"), [&] { return TGenericDAO::Deleta(Id(pId)); });
}

bool TPerfilimpostoDAO::InsereColecao(const TColPerfilimposto &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto &p) { return Insere(p); });
}

bool TPerfilimpostoDAO::UpdateColecao(const TColPerfilimposto &pLista)
{
    return ParaCada(Conexao(), pLista, [this](TPerfilimposto &p) { return Update(p); });
}

int TPerfilimpostoDAO::RetornaIDAtual()
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT GEN_ID(G_PERFILIMPOSTO, 0) AS ID FROM RDB$DATABASE"));
    q.Open();
    return q.FieldByName("ID").AsInteger() + 1;
}

QString TPerfilimpostoDAO::RetornaAnterior(int pId)
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(
        QStringLiteral("SELECT MAX(PERFILIMPOSTO.ID) AS ID FROM PERFILIMPOSTO WHERE PERFILIMPOSTO.ID < :ID"));
    q.ParamByName("ID").setAsInteger(pId);
    q.Open();
    return q.FieldByName("ID").IsNull() ? QString() : QString::number(q.FieldByName("ID").AsInteger());
}

QString TPerfilimpostoDAO::RetornaProximo(int pId)
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(
        QStringLiteral("SELECT MIN(PERFILIMPOSTO.ID) AS ID FROM PERFILIMPOSTO WHERE PERFILIMPOSTO.ID > :ID"));
    q.ParamByName("ID").setAsInteger(pId);
    q.Open();
    return q.FieldByName("ID").IsNull() ? QString() : QString::number(q.FieldByName("ID").AsInteger());
}

std::unique_ptr<TColPerfilimposto> TPerfilimpostoDAO::LeLista(const QString &pSQL)
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(pSQL);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColPerfilimposto>();
    for (; !q.Eof(); q.Next()) {
        auto p = std::make_shared<TPerfilimposto>();
        p->setId(q.FieldByName("ID").AsInteger());
        p->setAtivo(q.FieldByName("ATIVO").AsInteger() == 1);
        p->setDescricao(q.FieldByName("DESCRICAO").AsString());
        lista->Adiciona(std::move(p));
    }
    return lista;
}

std::unique_ptr<TColPerfilimposto> TPerfilimpostoDAO::RetornaColecaoPesquisa(const QString &pCondicao)
{
    return LeLista(
        QStringLiteral(
            "SELECT DISTINCT PERFILIMPOSTO.ID, PERFILIMPOSTO.DESCRICAO, PERFILIMPOSTO.ATIVO\n"
            "  FROM PERFILIMPOSTO\n"
            " INNER JOIN PERFILIMPOSTO_FILIAL ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID\n"
            " INNER JOIN PERFILIMPOSTO_OPERACAO ON PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID\n"
            " INNER JOIN PERFILIMPOSTO_TRIBUTACAO ON PERFILIMPOSTO_TRIBUTACAO.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID\n"
            "  LEFT JOIN PERFILIMPOSTO_ITENS ON PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO = PERFILIMPOSTO.ID\n") +
        pCondicao + QStringLiteral("\n ORDER BY PERFILIMPOSTO.ID"));
}

namespace {

// Taxations are written with empty text, not NULL, for a criterion they do not use: both count as none.
QString PerfisComTributacao(const QString &pColuna, const QString &pCondicao)
{
    QString sql = QStringLiteral("SELECT DISTINCT PERFILIMPOSTO.ID, PERFILIMPOSTO.ATIVO, PERFILIMPOSTO.DESCRICAO\n"
                                 "  FROM PERFILIMPOSTO\n"
                                 " INNER JOIN PERFILIMPOSTO_TRIBUTACAO ON PERFILIMPOSTO_TRIBUTACAO.ID_PERFILIMPOSTO = "
                                 "PERFILIMPOSTO.ID\n"
                                 " WHERE PERFILIMPOSTO_TRIBUTACAO.PADRAO <> 1\n"
                                 "   AND COALESCE(PERFILIMPOSTO_TRIBUTACAO.%1, '') <> ''")
                      .arg(pColuna);
    if (!pCondicao.trimmed().isEmpty())
        sql += QStringLiteral("\n   AND (") + pCondicao + QLatin1Char(')');
    return sql;
}

} // namespace

std::unique_ptr<TColPerfilimposto> TPerfilimpostoDAO::RetornaColPerfilPorClasFiscal(const QString &pCondicao)
{
    return LeLista(PerfisComTributacao(QStringLiteral("CODCLASSIFICACAOFISCAL"), pCondicao));
}

std::unique_ptr<TColPerfilimposto> TPerfilimpostoDAO::RetornaColPerfilPorSegmento(const QString &pCondicao)
{
    return LeLista(PerfisComTributacao(QStringLiteral("CODSEGMENTO"), pCondicao));
}

std::shared_ptr<TPerfilimposto> TPerfilimpostoDAO::BuscaNF(const QString &pCodProd, const QString &pCodEmpresa,
                                                           const QString &pCodOper, const QString &pClasse,
                                                           const QString &pSegmento, bool pSubstBA)
{
    QString sql =
        QStringLiteral("SELECT PERFILIMPOSTO.ID, PERFILIMPOSTO.ATIVO, PERFILIMPOSTO.DESCRICAO\n"
                       "  FROM PERFILIMPOSTO_ITENS\n"
                       " INNER JOIN PERFILIMPOSTO ON PERFILIMPOSTO.ID = PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO\n"
                       " INNER JOIN PERFILIMPOSTO_FILIAL ON PERFILIMPOSTO_FILIAL.ID_PERFILIMPOSTO = "
                       "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO\n"
                       " INNER JOIN PERFILIMPOSTO_OPERACAO ON PERFILIMPOSTO_OPERACAO.ID_PERFILIMPOSTO = "
                       "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO\n"
                       " INNER JOIN PERFILIMPOSTO_TRIBUTACAO ON PERFILIMPOSTO_TRIBUTACAO.ID_PERFILIMPOSTO = "
                       "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO\n"
                       " INNER JOIN PERFILIMPOSTO_TRIBUTACAO_UF ON PERFILIMPOSTO_TRIBUTACAO_UF.ID_PERFILIMPOSTO = "
                       "PERFILIMPOSTO_ITENS.ID_PERFILIMPOSTO\n"
                       " WHERE PERFILIMPOSTO_ITENS.CODPROD = :CODPROD\n"
                       "   AND PERFILIMPOSTO.ATIVO = 1\n"
                       "   AND PERFILIMPOSTO_FILIAL.CODEMPRESA = :CODEMPRESA\n"
                       "   AND PERFILIMPOSTO_OPERACAO.CODOPER = :CODOPER\n");
    // The substitution lookup tests the codes trimmed, the plain one as passed.
    const bool semClasse = pSubstBA ? pClasse.trimmed().isEmpty() : pClasse.isEmpty();
    const bool semSegmento = pSubstBA ? pSegmento.trimmed().isEmpty() : pSegmento.isEmpty();
    if (semClasse && semSegmento) {
        sql += QStringLiteral("   AND PERFILIMPOSTO_TRIBUTACAO.PADRAO = 1 ");
    } else {
        sql += QStringLiteral("   AND PERFILIMPOSTO_TRIBUTACAO.PADRAO = 0 ");
        if (!semClasse)
            sql += QStringLiteral("AND PERFILIMPOSTO_TRIBUTACAO.CODCLASSIFICACAOFISCAL = ") +
                Db::QuoteLiteral(pClasse) + QLatin1Char(' ');
        if (!semSegmento)
            sql += QStringLiteral("AND PERFILIMPOSTO_TRIBUTACAO.CODSEGMENTO = ") + Db::QuoteLiteral(pSegmento) +
                QLatin1Char(' ');
    }
    if (pSubstBA)
        sql += QStringLiteral("\n   AND PERFILIMPOSTO_TRIBUTACAO_UF.CSOSN IN ('0201', '0202')");

    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(sql);
    q.ParamByName("CODPROD").setAsString(pCodProd);
    q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
    q.ParamByName("CODOPER").setAsString(pCodOper);
    q.Open();
    if (q.IsEmpty())
        return nullptr;

    auto perfil = std::make_shared<TPerfilimposto>();
    perfil->setId(q.FieldByName("ID").AsInteger());
    perfil->setAtivo(q.FieldByName("ATIVO").AsInteger() == 1);
    perfil->setDescricao(q.FieldByName("DESCRICAO").AsString());
    q.Close();

    perfil->Operacao = TPerfilimposto_operacaoDAO(Conexao()).Retorna(perfil->Id(), pCodOper);
    perfil->Tributacao = TPerfilimposto_tributacaoDAO(Conexao()).Retorna(
        perfil->Id(),
        QStringLiteral("AND COALESCE(CODCLASSIFICACAOFISCAL, '') = ") + Db::QuoteLiteral(pClasse) +
            QStringLiteral(" AND COALESCE(CODSEGMENTO, '') = ") + Db::QuoteLiteral(pSegmento));
    if (!perfil->Tributacao)
        return nullptr;
    perfil->TributacaoUF = TPerfilimposto_tributacao_ufDAO(Conexao()).RetornaColecao(
        QStringLiteral("WHERE ") + IdPerfil(perfil->Id()) + QStringLiteral(" AND ") +
        CondicaoIgual(QStringLiteral("ID_PERFILIMPOSTO_TRIBUTACAO"), perfil->Tributacao->Id()));
    return perfil;
}

std::shared_ptr<TPerfilimposto>
TPerfilimpostoDAO::RetornaPerfilImpostoNF(const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper,
                                          const QString &pCodClassificacaoFiscal, const QString &pCodSegmento)
{
    return BuscaNF(pCodProd, pCodEmpresa, pCodOper, pCodClassificacaoFiscal, pCodSegmento, false);
}

std::shared_ptr<TPerfilimposto> TPerfilimpostoDAO::RetornaPerfilImpostoNFSubstBA(const QString &pCodProd,
                                                                                 const QString &pCodEmpresa,
                                                                                 const QString &pCodOper,
                                                                                 const QString &pCodClassificacaoFiscal,
                                                                                 const QString &pCodSegmento)
{
    return BuscaNF(pCodProd, pCodEmpresa, pCodOper, pCodClassificacaoFiscal, pCodSegmento, true);
}

std::shared_ptr<TPerfilimposto> TPerfilimpostoDAO::RetornaPerfilImpostoCompleto(int pId_PerfilImposto)
{
    auto perfil = Retorna(pId_PerfilImposto);
    if (!perfil)
        return nullptr;
    const QString cond = QStringLiteral("WHERE ") + IdPerfil(pId_PerfilImposto);
    perfil->ColFiliais = TPerfilimposto_filialDAO(Conexao()).RetornaColecao(cond);
    perfil->ColOperacoes = TPerfilimposto_operacaoDAO(Conexao()).RetornaColecao(cond);
    perfil->ColTributacoes = TPerfilimposto_tributacaoDAO(Conexao()).RetornaColecao(cond, true);
    return perfil;
}

} // namespace UPerfilimpostoDAO
