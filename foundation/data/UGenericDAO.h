#pragma once
// Base of the table-bound data-access objects: builds its statements from the published properties of
// its record class, fills their parameters from a record and turns result rows into new records.
//
//   class TGradeDaoImpl : public UGenericDAO::TGenericDAO {
//   public:
//       explicit TGradeDaoImpl(Db::TConnection *pConexao) : TGenericDAO(pConexao, "GRADE", UGrade::TGrade::StaticClass()) {}
//       std::shared_ptr<UGrade::TGrade> RetornaGrade(const QString &pCodigo)
//       {
//           return Retorna<UGrade::TGrade>(CondicaoIgual("CODIGO", pCodigo));
//       }
//   };
//
// Prepared statements are kept for the object's lifetime (an object lives for one operation or one
// business call), so the object must be destroyed before its connection.
#include "foundation/connection/Util.Conexao.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace Db {
class TClientDataSet;
class TConnection;
class TQuery;
} // namespace Db

namespace Rtl {
class TStringList;
}

namespace UGenericDAO {

class TGenericDAO {
public:
    virtual ~TGenericDAO();
    TGenericDAO(const TGenericDAO &) = delete;
    TGenericDAO &operator=(const TGenericDAO &) = delete;

    // The table name, upper case.
    const QString &Entidade() const { return vEntidade; }
    Db::TConnection *Conexao() const { return vConexao; }
    const Rtl::TClassInfo &Classe() const { return *vClass; }

    // The rule of every data-access write of the system (FInsere, FUpdate, FDeleta, their collections and
    // kin): true when the statement changed at least one row, false when it changed none (an update or
    // delete that matched nothing); a failure raises with the operation's text. A write of several rows
    // takes one Db::TTransactionGuard, so a failure or a false part leaves nothing half written.
    //
    // `pReturn` names a column (or several, comma-separated) read back into the record's properties.
    bool Insere(Rtl::TPersistent &pObjeto, const QString &pReturn = QString());
    // Insere of each item in order, in one transaction (joining the caller's): the first failure raises
    // and, in a transaction of its own, leaves none of the items inserted.
    bool InsereLista(const Rtl::TList &pLista, const QString &pRetorno = QString());
    // Every column of the rows matching the condition (all rows without one). The condition may hold
    // :NAME parameters, filled from the record's properties of those names.
    bool Atualiza(const Rtl::TPersistent &pObjeto, const QString &pCondicao = QString());
    // UPDATE OR INSERT matched on `pMatching` ("CODPROD, UF").
    bool AtualizaOuInsere(Rtl::TPersistent &pObjeto, const QString &pMatching, const QString &pReturn = QString());
    bool Deleta(const QString &pCondicao = QString());

    // The first matching row as a new record; null when none.
    std::shared_ptr<Rtl::TPersistent> Retorna(const QString &pCondicao = QString());
    template <typename T> std::shared_ptr<T> Retorna(const QString &pCondicao = QString())
    {
        return std::dynamic_pointer_cast<T>(Retorna(pCondicao));
    }

    // Every matching row (at most pLimite when above 0); null (no list at all) when none.
    std::unique_ptr<Rtl::TObjectList<Rtl::TPersistent>> RetornaLista(const QString &pCondicao = QString());
    std::unique_ptr<Rtl::TObjectList<Rtl::TPersistent>> RetornaLista(int pLimite, const QString &pCondicao = QString());
    // The same, as a list class of the caller's (TCol...).
    template <typename L> std::unique_ptr<L> RetornaLista(const QString &pCondicao = QString())
    {
        auto lista = std::make_unique<L>();
        if (!PreencheLista(*lista, -1, pCondicao))
            return nullptr;
        return lista;
    }
    template <typename L> std::unique_ptr<L> RetornaLista(int pLimite, const QString &pCondicao = QString())
    {
        auto lista = std::make_unique<L>();
        if (!PreencheLista(*lista, pLimite > 0 ? pLimite : 0, pCondicao))
            return nullptr;
        return lista;
    }

    // One column (or "expression AS alias", or "*" for "a row exists") of the first matching row;
    // pDefault when no row matched or the value is NULL.
    QVariant RetornaCampoDefault(const QString &pCondicao, const QString &pCampo, const QVariant &pDefault);
    bool Existe(const QString &pCondicao);

    // Every matching row into the in-memory dataset, which takes the table's columns (an open one is
    // emptied, loses its fields and definitions and is closed first). Database errors pass unchanged.
    void CarregaLista(Db::TClientDataSet &pDados, const QString &pCondicao = QString());

    // "COLUMN=description" of each described column; read once and kept.
    const Rtl::TStringList &Dicionario();
    // The table's description, or its name when it has none; read once and kept.
    QString DescricaoTabela();

    // A new record from the current row of an open query.
    virtual std::shared_ptr<Rtl::TPersistent> PreencheObjeto(const Db::TQuery &pDataSet);
    // Fills every parameter of the query from the record's property of the parameter's name.
    virtual bool PreencheParametros(Db::TQuery &pQry, const Rtl::TPersistent &pObjeto);

    // "COLUMN = 'value'" with the value quoted, for the conditions subclasses build. The column must be
    // a plain identifier (a qualified TABLE.COLUMN is accepted).
    static QString CondicaoIgual(const QString &pCampo, const QString &pValor);
    static QString CondicaoIgual(const QString &pCampo, qint64 pValor);

protected:
    // `pEntidade` is kept in upper case; the connection is not owned.
    TGenericDAO(Db::TConnection *pConexao, const QString &pEntidade, const Rtl::TClassInfo &pClasse);
    // On the shared connection.
    TGenericDAO(const QString &pEntidade, const Rtl::TClassInfo &pClasse)
        : TGenericDAO(Util::Conexao::TConexao::get().getConn(), pEntidade, pClasse)
    {
    }

    // Appends the matching rows to `pLista` (at most pLimite when above 0; a negative pLimite asks for
    // the plain statement without the limit clause); false when none matched.
    bool PreencheLista(Rtl::TList &pLista, int pLimite, const QString &pCondicao);

    // Statement texts, built from the column list (the record's properties, sorted by name).
    QString MontaCamposParametros(); // kept after the first call
    QString MontaSQLInsert();        // kept after the first call
    QString MontaSQLUpdate();        // kept after the first call
    QString MontaSQLUpdateOrInsert(const QString &pMatching);
    // The condition's line: empty, the condition itself when it holds WHERE, else " WHERE " + condition.
    static QString LinhaCondicao(const QString &pCondicao);

private:
    struct TStatement;
    struct TMapping;

    void VerificaEntidade() const;
    const std::vector<const Rtl::TPropInfo *> &Colunas();
    TStatement &Comando(const QString &pTexto);
    // The rows changed.
    qint64 Grava(TStatement &pComando, Rtl::TPersistent *pObjeto, const Rtl::TPersistent &pOrigem, bool pRetorna);
    void LeRetorno(const Db::TQuery &pQry, Rtl::TPersistent &pObjeto);
    void PreencheParametro(Db::TQuery &pQry, int pIndice, const Rtl::TPropInfo *pProp, const Rtl::TPersistent &pObjeto,
                           bool pBlob);
    void PreencheCampo(const Db::TQuery &pDataSet, int pColuna, const Rtl::TPropInfo &pProp, Rtl::TPersistent &pObjeto);
    bool ParametroBlob(const QString &pNome) const;
    [[noreturn]] void Falha(const char *pPrefixo, const std::exception &e) const;

    const Rtl::TClassInfo *vClass;
    QString vEntidade;
    Db::TConnection *vConexao;
    QString vDescricao;
    std::unique_ptr<Rtl::TStringList> vDicionario;
    QString vSQLUpdate;
    QString vCamposParametros;
    QString vSQLInsert;

    std::vector<const Rtl::TPropInfo *> FColunas;
    bool FColunasLidas = false;
    std::vector<std::unique_ptr<TStatement>> FComandos; // most recently used first
    std::unique_ptr<TMapping> FLeitura;                 // columns of the result being read
};

} // namespace UGenericDAO
