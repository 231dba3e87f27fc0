#include "foundation/funcoes/funcoes.Colunas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/SysUtils.h"
#include <QHeaderView>
#include <QTableWidget>

namespace funcoes {

namespace {

QString celula(const QTableWidget *g, int row, int col)
{
    const QTableWidgetItem *i = g->item(row, col);
    return i ? i->text() : QString();
}

void defineCelula(QTableWidget *g, int row, int col, const QString &texto)
{
    if (QTableWidgetItem *i = g->item(row, col))
        i->setText(texto);
    else
        g->setItem(row, col, new QTableWidgetItem(texto));
}

QString texto(Db::TClientDataSet &d, const char *campo)
{
    const auto f = d.FindField(QLatin1String(campo));
    return f && !f->IsNull() ? f->AsString() : QString();
}

constexpr int kCelulasConfig = 11;

} // namespace

// ---- the window's rows ----

TTabelaVarCorel::TTabelaVarCorel(Db::TConnection *Conexao, const QString &NomeForm)
    : FConexao(Conexao), FNomeForm(NomeForm.toUpper()), FDados(std::make_unique<Db::TClientDataSet>())
{
}

TTabelaVarCorel::~TTabelaVarCorel() = default;

void TTabelaVarCorel::Refresh()
{
    Db::TQuery q(FConexao);
    const QString ordem = FIndexName.compare(QLatin1String("VARCORE2"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("ORDEM, TABELA, CAMPO")
        : QStringLiteral("TABELA, CAMPO");
    q.SQL().setText(QStringLiteral("SELECT * FROM VARCOREL WHERE NOMEFORM = :NOMEFORM ORDER BY ") + ordem);
    q.ParamByName(u"NOMEFORM").setAsString(FNomeForm);
    FDados->LoadFromQuery(q);
}

bool TTabelaVarCorel::Post()
{
    if (FDados->IsEmpty())
        return false;
    Db::TQuery q(FConexao);
    q.SQL().setText(QStringLiteral("UPDATE VARCOREL SET ORDEM = :ORDEM "
                                   "WHERE NOMEFORM = :NOMEFORM AND TABELA = :TABELA AND CAMPO = :CAMPO"));
    q.ParamByName(u"ORDEM").setAsInteger(FDados->FieldByName(u"ORDEM").AsInteger());
    q.ParamByName(u"NOMEFORM").setAsString(FNomeForm);
    q.ParamByName(u"TABELA").setAsString(FDados->FieldByName(u"TABELA").AsString());
    q.ParamByName(u"CAMPO").setAsString(FDados->FieldByName(u"CAMPO").AsString());
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

// ---- process-wide values ----

QString &FormularioColunas()
{
    static QString v;
    return v;
}

std::array<RegVarCorel, 100> &OrdemPadraoColunas()
{
    static std::array<RegVarCorel, 100> v;
    return v;
}

bool &PadraoColunasRedefinido()
{
    static bool v = false;
    return v;
}

// ---- grids ----

bool CarregaColunasRelatorio(QTableWidget *GridDados, QTableWidget *GridTotais, QTableWidget *GridConfig,
                             bool SoSelecionados, TTabelaVarCorel &VarCorel)
{
    GridDados->setColumnCount(1);
    GridConfig->setColumnCount(kCelulasConfig);
    GridConfig->setRowCount(1);
    VarCorel.setIndexName(QStringLiteral("VARCORE2"));
    VarCorel.Refresh();
    Db::TClientDataSet &d = VarCorel.Dados();
    int colunas = 0;
    for (d.First(); !d.Eof(); d.Next()) {
        const bool toma =
            SoSelecionados ? texto(d, "SELECIONADO") == QLatin1String("S") : texto(d, "PADRAO") == QLatin1String("S");
        if (!toma)
            continue;
        const int c = GridDados->columnCount() - 1;
        GridDados->setHorizontalHeaderItem(c, new QTableWidgetItem(texto(d, "DESCRICAO")));
        const int r = GridConfig->rowCount() - 1;
        const QString tamanho = texto(d, "TAMANHO");
        const QString valores[kCelulasConfig] = {texto(d, "TABELA"),
                                                 texto(d, "CAMPO"),
                                                 QString::number(c),
                                                 tamanho.isEmpty() ? QString() : QString::number(tamanho.toInt() * 8),
                                                 texto(d, "CALCULADO"),
                                                 texto(d, "FORMULA"),
                                                 texto(d, "TOTALCOL"),
                                                 QStringLiteral("0"),
                                                 texto(d, "MASCARA"),
                                                 texto(d, "DESCRICAO"),
                                                 tamanho};
        for (int k = 0; k < kCelulasConfig; ++k)
            defineCelula(GridConfig, r, k, valores[k]);
        GridDados->setColumnCount(c + 2);
        GridConfig->setRowCount(r + 2);
        ++colunas;
    }
    // The spare column and row.
    GridDados->setColumnCount(GridDados->columnCount() - 1);
    GridConfig->setRowCount(GridConfig->rowCount() - 1);
    GridTotais->setRowCount(1);
    GridTotais->setColumnCount(GridDados->columnCount());
    for (int c = 0; c < GridDados->columnCount(); ++c) {
        const int largura = celula(GridConfig, c, 3).toInt();
        for (QTableWidget *g : {GridDados, GridTotais}) {
            g->setColumnWidth(c, largura);
            // A column without width is not shown.
            g->setColumnHidden(c, largura == 0);
        }
        defineCelula(GridTotais, 0, c, QStringLiteral("0"));
    }
    VarCorel.setIndexName(QString());
    return colunas > 0;
}

void FormataColunasRelatorio(QTableWidget *GridDados, QTableWidget *GridTotais, QTableWidget *GridConfig)
{
    if (GridDados->rowCount() > 0)
        GridDados->setRowCount(GridDados->rowCount() - 1);
    for (int c = 0; c < GridTotais->columnCount(); ++c)
        if (celula(GridTotais, 0, c) == QLatin1String("0"))
            defineCelula(GridTotais, 0, c, QString());
    auto formata = [](const QString &mascara, QString valor) {
        if (valor.trimmed().isEmpty())
            valor = QStringLiteral("0");
        valor.remove(QLatin1Char('.'));
        return Rtl::FormatFloat(mascara, Rtl::StrToFloat(valor.trimmed()));
    };
    for (int r = 0; r < GridConfig->rowCount(); ++r) {
        const QString mascara = celula(GridConfig, r, 8);
        const int c = celula(GridConfig, r, 2).toInt();
        if (mascara.trimmed().isEmpty() || c < 0 || c >= GridDados->columnCount())
            continue;
        for (int linha = 0; linha < GridDados->rowCount(); ++linha)
            defineCelula(GridDados, linha, c, formata(mascara, celula(GridDados, linha, c)));
        if (c < GridTotais->columnCount() && !celula(GridTotais, 0, c).isEmpty())
            defineCelula(GridTotais, 0, c, formata(mascara, celula(GridTotais, 0, c)));
    }
}

// ---- orders ----

void RestauraOrdemColunas(TTabelaVarCorel &VarCorel)
{
    Db::TConnection &conexao = *VarCorel.Connection();
    {
        Db::TTransactionGuard transacao(conexao);
        Db::TQuery q(&conexao);
        q.SQL().setText(
            QStringLiteral("UPDATE VARCOREL SET ORDEM = 999, SELECIONADO = 'N' WHERE NOMEFORM = :NOMEFORM"));
        q.ParamByName(u"NOMEFORM").setAsString(FormularioColunas().toUpper());
        q.ExecSQL();
        transacao.Commit();
    }
    VarCorel.setIndexName(QString());
    VarCorel.Refresh();
    Db::TClientDataSet &d = VarCorel.Dados();
    d.First();
    if (!PadraoColunasRedefinido()) {
        Db::TTransactionGuard transacao(conexao);
        for (const RegVarCorel &e : OrdemPadraoColunas()) {
            if (e.MNomeTabela.size() < 2 || e.MNomeCampo.size() < 2)
                break;
            if (d.Locate(QStringLiteral("TABELA;CAMPO;NOMEFORM"),
                         QVariantList{e.MNomeTabela, e.MNomeCampo, VarCorel.NomeForm()})) {
                d.Edit();
                d.FieldByName(u"ORDEM").setAsInteger(e.MOrdPad);
                d.Post();
                VarCorel.Post();
            }
        }
        transacao.Commit();
    }
    PadraoColunasRedefinido() = false;
    OrdemPadraoColunas().fill(RegVarCorel{});
}

void GuardaOrdemPadraoColunas(TTabelaVarCorel &VarCorel)
{
    Db::TConnection &conexao = *VarCorel.Connection();
    {
        Db::TTransactionGuard transacao(conexao);
        conexao.ExecSQL(QStringLiteral("update ") + VarCorel.TableName() + QStringLiteral("\nset Ordem = OrdPad"));
        transacao.Commit();
    }
    VarCorel.setIndexName(QString());
    VarCorel.Refresh();
    Db::TClientDataSet &d = VarCorel.Dados();
    d.First();
    std::size_t i = 0;
    for (; !d.Eof() && i < OrdemPadraoColunas().size(); d.Next(), ++i)
        OrdemPadraoColunas()[i] =
            RegVarCorel{texto(d, "TABELA"), texto(d, "CAMPO"), d.FieldByName(u"ORDPAD").AsInteger()};
}

} // namespace funcoes
