#include "foundation/funcoes/funcoes.Pesquisa.h"

#include "foundation/helpers/uMessageUtil.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace funcoes {

namespace {

const QString LB = QStringLiteral("\n");

// Opens QueryConfig on the configuration row of the table.
void AbreConfiguracao(Db::TQuery &QueryConfig, const QString &Tabela)
{
    QueryConfig.Close();
    QueryConfig.SQL().setText(QStringLiteral("Select * From ConfPesquisa Where Tabela = :TABELA"));
    QueryConfig.ParamByName("TABELA").setAsString(Tabela.toUpper());
    QueryConfig.Open();
}

// The field names of CAMPOS ("NOME#CIDADE#"), upper-cased and trimmed; none without a row.
QStringList LeCampos(Db::TQuery &QueryConfig, const QString &Tabela)
{
    AbreConfiguracao(QueryConfig, Tabela);
    QStringList campos;
    if (QueryConfig.IsEmpty())
        return campos;
    QString lista = QueryConfig.FieldByName("Campos").AsString().toUpper();
    if (!lista.endsWith(u'#'))
        lista += u'#';
    for (const QString &nome : lista.split(u'#')) {
        // "A##B" or an empty CAMPOS would otherwise give a nameless column.
        const QString limpo = nome.trimmed();
        if (!limpo.isEmpty())
            campos << limpo;
    }
    return campos;
}

void MontaColunas(const QStringList &Campos, Db::TDataSetModel &Grid, bool LocalizacaoDupla)
{
    const bool combo = TabelaPesquisa.toUpper() == QLatin1String("COMBOPRODUTO");
    QStringList colunas;
    for (const QString &campo : Campos) {
        colunas << campo;
        if (!combo)
            continue;
        if (campo == QLatin1String("CODPROD"))
            Grid.setColumnTitle(campo, QStringLiteral("PROD"));
        else if (campo == QLatin1String("ATIVO"))
            Grid.setColumnTitle(campo, QStringLiteral("AT"));
        else if (campo == QLatin1String("PRODBLOQUEADO"))
            Grid.setColumnTitle(campo, QStringLiteral("BL"));
        else if (campo == QLatin1String("CODGRUPO"))
            colunas << QStringLiteral("GRUPO");
        else if (campo == QLatin1String("CODSUBGRUPO"))
            colunas << QStringLiteral("SUB_GRUPO");
        else if (campo == QLatin1String("CODLOCAL"))
            colunas << QStringLiteral("LOCALIZACAO");
        else if (campo == QLatin1String("CODFABRIC"))
            colunas << QStringLiteral("FABRICANTE");
        else if (campo == QLatin1String("PRINCIPALFORNEC")) {
            Grid.setColumnTitle(campo, QStringLiteral("CODFORNEC"));
            colunas << QStringLiteral("FORNECEDOR");
        } else if (campo == QLatin1String("LUCRO") || campo == QLatin1String("LUCRO2") ||
                   campo == QLatin1String("LUCRO3") || campo == QLatin1String("LUCRO4"))
            Grid.setColumnTitle(campo, campo + QStringLiteral(" %"));
        else if (LocalizacaoDupla && campo == QLatin1String("LOCALIZACAO"))
            colunas << QStringLiteral("LOCALIZACAO");
    }
    Grid.setColumns(colunas);
}

QString ChaveOrdenacao(const QString &Celula, int Tipo)
{
    if (Tipo == 1) {
        QString numero = Celula;
        numero.remove(u'.').remove(u',');
        return numero.rightJustified(12, u'0');
    }
    if (Tipo == 2)
        return Celula.mid(6, 4) + Celula.mid(3, 2) + Celula.mid(0, 2);
    return Celula;
}

bool BuscaProduto(Db::TQuery &Query, const char *Campo, const QString &Valor, bool SoAtivos)
{
    Query.Close();
    QString sql = QStringLiteral("Select * From Produto Where %1 = :VALOR").arg(QLatin1String(Campo));
    if (SoAtivos)
        sql += QStringLiteral(" And Ativo <> 'N' ");
    Query.SQL().setText(sql);
    Query.ParamByName("VALOR").setAsString(Valor);
    Query.Open();
    return !Query.IsEmpty();
}

QString CodigoComZeros(const QString &Codigo)
{
    return Codigo.left(6).rightJustified(6, u'0');
}

bool ControlaGrade(Db::TConnection *Connection)
{
    Db::TQuery q(Connection);
    q.SQL().setText(QStringLiteral("Select ControleGrade From Parafat"));
    q.Open();
    return !q.IsEmpty() && q.FieldByName("ControleGrade").AsString() == QLatin1String("S");
}

bool Localiza(QString &Codigo, Db::TQuery &Query, const QString &Chave1, const QString &Chave2, const QString &Chave3,
              int Tecla, QString &ChaveUsada, bool SoAtivos)
{
    Codigo = Codigo.toUpper();
    if (Codigo.isEmpty())
        return false;

    const QString codigoProduto = QString::fromUtf16(ChaveCodigoProduto);
    const QString referencia = QString::fromUtf16(ChaveReferencia);
    const QString referenciaFabricante = QString::fromUtf16(ChaveReferenciaFabricante);
    const bool enter = Tecla == 13;

    auto tenta = [&](const QString &chave) {
        if (chave == codigoProduto) {
            if (!enter || Codigo.size() > 6)
                return false;
            const QString codigo = CodigoComZeros(Codigo);
            if (!BuscaProduto(Query, "CodProd", codigo, SoAtivos))
                return false;
            Codigo = codigo;
        } else if (chave == referencia) {
            if (!BuscaProduto(Query, "ReFerencia", Codigo.left(20), SoAtivos))
                return false;
        } else if (chave == referenciaFabricante) {
            if (!BuscaProduto(Query, "RefFabricante", Codigo.left(20), SoAtivos))
                return false;
        } else {
            return false;
        }
        ChaveUsada = chave;
        return true;
    };
    auto ehChave = [&](const QString &c) { return c == codigoProduto || c == referencia || c == referenciaFabricante; };

    if (ehChave(Chave1)) {
        if (tenta(Chave1))
            return true;
        if (ehChave(Chave2) && Chave2 != Chave1 && tenta(Chave2))
            return true;
        if (ehChave(Chave3) && Chave3 != Chave1 && Chave3 != Chave2 && tenta(Chave3))
            return true;
    } else {
        if (tenta(codigoProduto))
            return true;
        if (Chave1.startsWith(QLatin1String("Ref"))) {
            const bool achou = BuscaProduto(Query, "ReFerencia", Codigo.left(20), SoAtivos);
            if (enter && achou) {
                ChaveUsada = referencia;
                return true;
            }
        }
        if (tenta(codigoProduto))
            return true;
    }

    // Last chance: a grade barcode gives its product's code (cut to 6); the typed text itself is looked up
    // as a code only when it fits one, so a short code left with Tab is still found.
    const QString digitado = Codigo;
    QString alvo;
    if (ControlaGrade(Query.Connection())) {
        Query.Close();
        Query.SQL().setText(
            QStringLiteral("select ProdGrade.codprod from prodgrade where prodgrade.codbarra = :CodBarra"));
        Query.ParamByName("CodBarra").setAsString(digitado);
        Query.Open();
        Codigo = Query.IsEmpty() ? QString() : Query.FieldByName("codprod").AsString().trimmed();
        if (!Codigo.isEmpty())
            alvo = CodigoComZeros(Codigo);
    }
    if (alvo.isEmpty() && digitado.size() <= 6)
        alvo = digitado.rightJustified(6, u'0');
    if (alvo.isEmpty() || !BuscaProduto(Query, "CodProd", alvo, SoAtivos))
        return false;
    Codigo = alvo;
    ChaveUsada = QString::fromUtf16(ChaveCodBarraGrade);
    return true;
}

} // namespace

void TPesquisa::FormataDecimalPesquisa(const Db::TClientField &Sender, QString &Text, bool DisplayText) const
{
    Q_UNUSED(DisplayText);
    Text = Sender.IsNull() ? QString() : Rtl::FormatFloat(Sender.DisplayFormat(), Sender.AsFloat());
}

void DefineMascaraDecimais(Db::TQuery &QueryConfig, Db::TClientDataSet &QueryPesquisa)
{
    AbreConfiguracao(QueryConfig, TabelaPesquisa);
    const int decimais = QueryConfig.IsEmpty() ? 0 : QueryConfig.FieldByName("DECIMAIS").AsInteger();
    if (decimais <= 0)
        return;
    const QString mascara = QStringLiteral("##0.") + QString(decimais, u'0');
    for (int i = 0; i < QueryPesquisa.FieldCount(); ++i) {
        Db::TClientField campo = QueryPesquisa.Fields(i);
        const Db::TFieldType tipo = campo.DataType();
        // The dataset shows a field through its display format: that is the hook here.
        if (tipo == Db::TFieldType::ftFloat || tipo == Db::TFieldType::ftFMTBcd || tipo == Db::TFieldType::ftCurrency)
            campo.setDisplayFormat(mascara);
    }
}

void MontaColunasPesquisa(Db::TQuery &QueryConfig, Db::TClientDataSet &QueryPesquisa, Db::TDataSetModel &Grid)
{
    Q_UNUSED(QueryPesquisa);
    QStringList campos;
    try {
        campos = LeCampos(QueryConfig, TabelaPesquisa);
    } catch (const std::exception &) {
        return;
    }
    MontaColunas(campos, Grid, true);
}

void MontaPesquisa(Db::TQuery &QueryConfig, Db::TQuery &QueryPesquisa, const QString &Tabela, Db::TDataSetModel &Grid)
{
    QStringList campos;
    try {
        campos = LeCampos(QueryConfig, Tabela);
    } catch (const std::exception &e) {
        uMessageUtil::TMessageUtil::Erro(
            QStringLiteral("Ocorreu um erro durante a abertura da configuração de pesquisa:") + LB +
            Rtl::ExceptionMessage(e) + LB + QStringLiteral("Entre em contato com o suporte!"));
        return;
    }

    QueryPesquisa.Close();
    QString sql;
    if (campos.isEmpty()) {
        sql = QStringLiteral("select * from ") + Tabela;
    } else {
        const bool cliente = Tabela.toUpper() == QLatin1String("CLIENTE");
        QStringList nomes;
        bool comCidade = false;
        for (const QString &campo : campos) {
            if (!cliente)
                nomes << campo;
            else if (campo == QLatin1String("CIDADE")) {
                nomes << QStringLiteral("CIDADES.CIDADE");
                comCidade = true;
            } else
                nomes << QStringLiteral("CLIENTE.") + campo;
        }
        // The customer search finds its row by this code, shown or not.
        if (cliente && !campos.contains(QLatin1String("CODCLIENTE")))
            nomes << QStringLiteral("CODCLIENTE");
        sql = QStringLiteral("select") + LB + nomes.join(QStringLiteral(",") + LB) + LB + LB + QStringLiteral("from ") +
            Tabela + LB;
        if (comCidade)
            sql += QStringLiteral("left join CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE") + LB;
    }
    QueryPesquisa.SQL().setText(sql);
    MontaColunas(campos, Grid, false);
}

void OrdenaGrid(QTableWidget &Grid, int Coluna, int NumColunas, int Tipo)
{
    struct TLinha {
        QString Chave;
        QStringList Celulas;
    };
    auto texto = [&Grid](int linha, int coluna) {
        const QTableWidgetItem *item = Grid.item(linha, coluna);
        return item ? item->text() : QString();
    };

    std::vector<TLinha> linhas;
    for (int linha = 1; linha < Grid.rowCount(); ++linha) {
        TLinha l;
        for (int c = 0; c < NumColunas; ++c)
            l.Celulas << texto(linha, c);
        l.Chave = ChaveOrdenacao(texto(linha, Coluna), Tipo);
        linhas.push_back(std::move(l));
    }
    std::stable_sort(linhas.begin(), linhas.end(), [](const TLinha &a, const TLinha &b) {
        return a.Chave.compare(b.Chave, Qt::CaseInsensitive) < 0;
    });
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        for (int c = 0; c < NumColunas; ++c) {
            if (QTableWidgetItem *item = Grid.item(i + 1, c))
                item->setText(linhas[i].Celulas.at(c));
            else
                Grid.setItem(i + 1, c, new QTableWidgetItem(linhas[i].Celulas.at(c))); // the grid owns it
        }
    }
}

void DesenhaCelulaDireita(QPainter &Canvas, QTableWidget &Grid, int Coluna, int Linha, const QRect &Retangulo,
                          int ColunaAlinhada)
{
    if (Coluna != ColunaAlinhada || Linha == 0)
        return;
    // The brush the grid chose for the cell (selection included), else the grid's background.
    if (Canvas.brush().style() != Qt::NoBrush)
        Canvas.fillRect(Retangulo, Canvas.brush());
    else
        Canvas.fillRect(Retangulo, Grid.palette().base());
    const QTableWidgetItem *item = Grid.item(Linha, Coluna);
    const QString texto = item ? item->text().left(80) : QString();
    const QFontMetrics fm(Canvas.font());
    const int x = Retangulo.x() + Retangulo.width() - 4 - fm.horizontalAdvance(texto);
    const int y = Retangulo.y() + (Retangulo.height() - fm.height()) / 2 + fm.ascent();
    Canvas.drawText(QPoint(x, y), texto);
}

bool LocalizaProduto(QString &Codigo, Db::TQuery &Query, Db::TQuery &Parametros, int Tecla, QString &ChaveUsada,
                     bool SoAtivos)
{
    return Localiza(Codigo, Query, Parametros.FieldByName("Chave1").AsString(),
                    Parametros.FieldByName("Chave2").AsString(), Parametros.FieldByName("Chave3").AsString(), Tecla,
                    ChaveUsada, SoAtivos);
}

bool LocalizaProduto(QString &Codigo, Db::TQuery &Query, Db::TClientDataSet &Parametros, int Tecla, QString &ChaveUsada,
                     bool SoAtivos)
{
    return Localiza(Codigo, Query, Parametros.FieldByName("Chave1").AsString(),
                    Parametros.FieldByName("Chave2").AsString(), Parametros.FieldByName("Chave3").AsString(), Tecla,
                    ChaveUsada, SoAtivos);
}

QString CompletaEsquerda(int Tamanho, const QString &Texto)
{
    return Texto.size() >= Tamanho ? Texto : QString(Tamanho - Texto.size(), u' ') + Texto;
}

} // namespace funcoes
