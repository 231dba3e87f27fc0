#include "tax/UTabelaFiscalDao.h"

using UPadraoParametros::TColuna;

namespace UTabelaFiscalDao {

TTabelaFiscalDao::TTabelaFiscalDao(Db::TConnection *pConexao, const QString &pTabela, const QString &pClasse,
                                   const UPadraoParametros::TMapaColunas &pMapa, const QStringList &pChaves)
    : FConexao(pConexao), FTabela(pTabela), FClasse(pClasse), FMapa(pMapa), FChaves(pChaves)
{
}

QString TTabelaFiscalDao::CondicaoChave() const
{
    QString s;
    for (const QString &k : FChaves)
        s += (s.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) + k + QStringLiteral(" = :") + k;
    return s;
}

TParametros TTabelaFiscalDao::ParametrosChave(const QVariantList &pChave) const
{
    TParametros p;
    for (qsizetype i = 0; i < FChaves.size() && i < pChave.size(); ++i)
        p.emplace_back(FChaves[i], pChave[i]);
    return p;
}

void TTabelaFiscalDao::Abre(Db::TQuery &pQry, const QString &pResto, const TParametros &pParametros) const
{
    QString sql = QStringLiteral("SELECT * FROM ") + FTabela;
    if (!pResto.trimmed().isEmpty())
        sql += QLatin1Char('\n') + pResto;
    pQry.SQL().setText(sql);
    for (const auto &[nome, valor] : pParametros)
        pQry.ParamByName(nome).setValue(valor);
    pQry.Open();
}

bool TTabelaFiscalDao::Grava(const QString &pSQL, const Rtl::TPersistent &pRegistro, const QString &pAcao) const
{
    try {
        Db::TQuery q(FConexao);
        q.SQL().setText(pSQL);
        FMapa.Preenche(q, pRegistro);
        for (const QString &campo : FSomenteData) {
            Db::TParam &p = q.ParamByName(campo);
            p.setAsDate(p.AsDateTime());
        }
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        if (pAcao.isEmpty())
            throw;
        UPadraoParametros::FalhaGravacao(pAcao, FClasse, e);
    }
}

bool TTabelaFiscalDao::Insere(const Rtl::TPersistent &pRegistro) const
{
    return Grava(QStringLiteral("INSERT INTO ") + FTabela + QStringLiteral(" (") + FMapa.ListaCampos() +
                     QStringLiteral(")\nVALUES (") + FMapa.ListaParametros() + QLatin1Char(')'),
                 pRegistro, QStringLiteral("inserir"));
}

bool TTabelaFiscalDao::Atualiza(const Rtl::TPersistent &pRegistro) const
{
    QString sets;
    for (const TColuna &c : FMapa.Colunas()) {
        if (FChaves.contains(c.Campo, Qt::CaseInsensitive))
            continue;
        if (!sets.isEmpty())
            sets += QStringLiteral(",\n    ");
        sets += c.Campo + QStringLiteral(" = :") + c.Parametro;
    }
    // A table whose columns are all key sets a key column to itself: the row keeps its values.
    if (sets.isEmpty())
        sets = FChaves.last() + QStringLiteral(" = :") + FChaves.last();
    return Grava(QStringLiteral("UPDATE ") + FTabela + QStringLiteral(" SET\n    ") + sets + QLatin1Char('\n') +
                     CondicaoChave(),
                 pRegistro, QStringLiteral("atualizar"));
}

bool TTabelaFiscalDao::AtualizaOuInsere(const Rtl::TPersistent &pRegistro, const QString &pAcao) const
{
    return Grava(QStringLiteral("UPDATE OR INSERT INTO ") + FTabela + QStringLiteral(" (") + FMapa.ListaCampos() +
                     QStringLiteral(")\nVALUES (") + FMapa.ListaParametros() + QStringLiteral(")\nMATCHING (") +
                     FChaves.join(QStringLiteral(", ")) + QLatin1Char(')'),
                 pRegistro, pAcao);
}

bool TTabelaFiscalDao::Deleta(const QVariantList &pChave, const QString &pAcao) const
{
    try {
        Db::TQuery q(FConexao);
        q.SQL().setText(QStringLiteral("DELETE FROM ") + FTabela + QLatin1Char('\n') + CondicaoChave());
        for (const auto &[nome, valor] : ParametrosChave(pChave))
            q.ParamByName(nome).setValue(valor);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(pAcao, FClasse, e);
    }
}

} // namespace UTabelaFiscalDao
