#pragma once
// What the data access of the fiscal code tables shares: statements over a record's column map (every
// value bound as a parameter), new records from the rows read, key-matched updates and deletes, and the
// standard texts of a failed write: "Ocorreu um erro ao tentar <ação> os dados da <classe>.", a carriage
// return, "Motivo: " and the database's reason. Reads pass database errors on unchanged. Writes answer
// true only when a row changed.
#include "parameters/UPadraoParametros.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace UTabelaFiscalDao {

// Values of the :NAME parameters of a statement.
using TParametros = std::vector<std::pair<QString, QVariant>>;

class TTabelaFiscalDao {
public:
    // `pChaves`: the key columns (they must be columns of the map). Nothing is owned.
    TTabelaFiscalDao(Db::TConnection *pConexao, const QString &pTabela, const QString &pClasse,
                     const UPadraoParametros::TMapaColunas &pMapa, const QStringList &pChaves);

    Db::TConnection *Conexao() const { return FConexao; }
    const QString &Classe() const { return FClasse; }

    // "WHERE K1 = :K1 AND K2 = :K2"
    QString CondicaoChave() const;

    // Rows of "SELECT * FROM <tabela>" followed by `pResto` (conditions, order) on a new line; null when none.
    template <typename L>
    std::unique_ptr<L> Lista(const QString &pResto = QString(), const TParametros &pParametros = {}) const
    {
        Db::TQuery q(FConexao);
        Abre(q, pResto, pParametros);
        if (q.IsEmpty())
            return nullptr;
        auto lista = std::make_unique<L>();
        for (; !q.Eof(); q.Next()) {
            auto r = std::make_shared<typename L::TItem>();
            FMapa.Le(q, *r);
            lista->Add(std::move(r));
        }
        return lista;
    }

    // The first row; null when none.
    template <typename T> std::unique_ptr<T> Registro(const QString &pResto, const TParametros &pParametros) const
    {
        Db::TQuery q(FConexao);
        Abre(q, pResto, pParametros);
        if (q.IsEmpty())
            return nullptr;
        auto r = std::make_unique<T>();
        FMapa.Le(q, *r);
        return r;
    }

    // The row of the key values, in the order of the key columns.
    template <typename T> std::unique_ptr<T> PorChave(const QVariantList &pChave) const
    {
        return Registro<T>(CondicaoChave(), ParametrosChave(pChave));
    }

    bool Insere(const Rtl::TPersistent &pRegistro) const;
    // Every non-key column, on the row of the record's key.
    bool Atualiza(const Rtl::TPersistent &pRegistro) const;
    // UPDATE OR INSERT of every column, matching the key. `pAcao` names the attempt in the failure text;
    // without one the database's error passes unchanged.
    bool AtualizaOuInsere(const Rtl::TPersistent &pRegistro, const QString &pAcao) const;
    bool Deleta(const QVariantList &pChave, const QString &pAcao = QStringLiteral("apagar")) const;

    // Writes each item in list order in one transaction (joining the caller's); false at the first item
    // that changes nothing, or is missing, and then nothing of a transaction of its own is kept.
    template <typename L, typename F> bool PorItem(const L &pLista, F pGrava) const
    {
        Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
        for (const auto &r : pLista)
            if (!r || !pGrava(*r))
                return false;
        transacao.Commit();
        return true;
    }

    // Columns written as dates without the time of day.
    void SomenteData(const QStringList &pCampos) { FSomenteData = pCampos; }

private:
    void Abre(Db::TQuery &pQry, const QString &pResto, const TParametros &pParametros) const;
    TParametros ParametrosChave(const QVariantList &pChave) const;
    bool Grava(const QString &pSQL, const Rtl::TPersistent &pRegistro, const QString &pAcao) const;

    Db::TConnection *FConexao;
    QString FTabela;
    QString FClasse;
    const UPadraoParametros::TMapaColunas &FMapa;
    QStringList FChaves;
    QStringList FSomenteData;
};

} // namespace UTabelaFiscalDao
