#include "foundation/funcoes/funcoes.Consultas.h"

#include "foundation/funcoes/funcoes.Texto.h"
#include "foundation/helpers/uMessageUtil.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/rtl/SysUtils.h"

#include <QLineEdit>

#include <array>

namespace funcoes {

namespace {

struct TTipoMovRec {
    const char16_t *Descricao;
    const char16_t *DebitoCredito;
};

// Indexed by the movement type's number.
const std::array<TTipoMovRec, 10> kTiposMovRec{{
    {u"Devolucao     ", u"C"},
    {u"Entrada Docto.", u"D"},
    {u"Transferencia ", u" "},
    {u"Protesto      ", u" "},
    {u"Liq. Total    ", u"C"},
    {u"Liq. Parcial  ", u"C"},
    {u"Prorrogacao   ", u"D"},
    {u"Cancelamento  ", u"C"},
    {u"Estorno Liq.  ", u"D"},
    {u"Devolução     ", u" "},
}};

const QString kTipoIndefinido = QStringLiteral("Indefinido ???");

const std::array<const char16_t *, 7> kSituacoesReceber{{
    u"Aberto          ",
    u"Liquidado       ",
    u"Parc. Liquidado ",
    u"Cancelado       ",
    u"Em Protesto     ",
    u"Devolvido       ",
    u"Creditado       ",
}};

// Position of a movement type in the table: "00".."09" (or "0".."9" for the one-digit table); -1 otherwise.
int IndiceTipoMov(const QString &Codigo, int Digitos)
{
    if (Codigo.size() != Digitos)
        return -1;
    for (QChar c : Codigo)
        if (c < u'0' || c > u'9')
            return -1;
    const int n = Codigo.toInt();
    return n < static_cast<int>(kTiposMovRec.size()) ? n : -1;
}

void Reinicia(Db::TQuery &Query, const QString &Select)
{
    Query.Close();
    Query.SQL().Clear();
    Query.SQL().Add(Select);
}

} // namespace

bool PesquisaPedidoC(Db::TQuery &Query, const QString &CodEmpresa, const QString &TipoPedido, const QString &CodPedido,
                     const QString &CodCliente)
{
    Reinicia(Query, QStringLiteral("Select * From PedidoC"));
    Query.SQL().Add(QStringLiteral("Where (PedidoC.CodEmpresa = :PCodEmpresa)"));
    // A header never billed may hold no mark at all; it counts as "N".
    Query.SQL().Add(QStringLiteral("And (Coalesce(PedidoC.Faturado, 'N') <> 'X')"));
    if (!TipoPedido.isEmpty())
        Query.SQL().Add(QStringLiteral("And (PedidoC.TipoPedido = :PTipoPedido)"));
    if (!CodPedido.isEmpty())
        Query.SQL().Add(QStringLiteral("And (PedidoC.CodPedido = :PCodPedido)"));
    if (!CodCliente.isEmpty())
        Query.SQL().Add(QStringLiteral("And (PedidoC.CodCliente = :PCodCliente)"));

    Query.ParamByName(u"PCodEmpresa").setAsString(StrZero(CodEmpresa, 2));
    if (!TipoPedido.isEmpty())
        Query.ParamByName(u"PTipoPedido").setAsString(TipoPedido);
    if (!CodPedido.isEmpty())
        Query.ParamByName(u"PCodPedido").setAsString(CodPedido);
    if (!CodCliente.isEmpty())
        Query.ParamByName(u"PCodCliente").setAsString(CodCliente);
    Query.Prepare();
    Query.Open();
    return !Query.IsEmpty();
}

bool PesquisaPedidoI(Db::TQuery &Query, const QString &CodEmpresa, const QString &TipoPedido, const QString &CodPedido,
                     const QString &CodCliente, const QString &CodProd, const QString &CodGrade)
{
    Reinicia(Query, QStringLiteral("Select * From PedidoI"));
    Query.SQL().Add(QStringLiteral("Where (PedidoI.CodEmpresa = :PCodEmpresa)"));
    Query.SQL().Add(QStringLiteral("And ((PedidoI.Cancelado Is Null) Or (PedidoI.Cancelado In ('N', '')))"));
    if (!TipoPedido.isEmpty())
        Query.SQL().Add(QStringLiteral("And (PedidoI.TipoPedido = :PTipoPedido)"));
    if (!CodPedido.isEmpty())
        Query.SQL().Add(QStringLiteral("And (PedidoI.CodPedido = :PCodPedido)"));
    if (!CodCliente.isEmpty())
        Query.SQL().Add(QStringLiteral("And (PedidoI.CodCliente = :PCodCliente)"));
    if (!CodProd.isEmpty())
        Query.SQL().Add(QStringLiteral("And (PedidoI.CodProd = :PCodProd)"));
    if (!CodGrade.isEmpty())
        Query.SQL().Add(QStringLiteral("And (PedidoI.CodGrade = :PCodGrade)"));

    Query.ParamByName(u"PCodEmpresa").setAsString(StrZero(CodEmpresa, 2));
    if (!TipoPedido.isEmpty())
        Query.ParamByName(u"PTipoPedido").setAsString(TipoPedido);
    if (!CodPedido.isEmpty())
        Query.ParamByName(u"PCodPedido").setAsString(CodPedido);
    if (!CodCliente.isEmpty())
        Query.ParamByName(u"PCodCliente").setAsString(CodCliente);
    if (!CodProd.isEmpty())
        Query.ParamByName(u"PCodProd").setAsString(CodProd);
    if (!CodGrade.isEmpty())
        Query.ParamByName(u"PCodGrade").setAsString(CodGrade);
    Query.Prepare();
    Query.Open();
    return !Query.IsEmpty();
}

bool PesquisaCliente(Db::TQuery &Query, const QString &CodCliente)
{
    Reinicia(Query, QStringLiteral("Select * From Cliente"));
    if (!CodCliente.isEmpty()) {
        Query.SQL().Add(QStringLiteral("Where (Cliente.CodCliente = :PCodCliente)"));
        Query.ParamByName(u"PCodCliente").setAsString(CodCliente);
    }
    Query.Prepare();
    Query.Open();
    return !Query.IsEmpty();
}

bool PesquisaDocuRec(TQueryPreparada Preparada, const QString &CodEmpresa, const QString &CodCliente,
                     const QString &TipoDocto, const QString &CodDocto, const QString &DataEmissao,
                     const QString &NossoNumero, const QString &NumDocOrig)
{
    Db::TQuery &Query = Preparada.Query;
    const bool fatura = TipoDocto == QLatin1String("FT");
    QStringList condicoes;
    if (!CodEmpresa.isEmpty())
        condicoes << QStringLiteral("DOCUREC.CODEMPRESA = :PCODEMPRESA");
    if (!CodCliente.isEmpty())
        condicoes << QStringLiteral("DOCUREC.CODCLIENTE = :PCODCLIENTE");
    if (!TipoDocto.isEmpty())
        condicoes << QStringLiteral("DOCUREC.TIPODOCTO = :PTIPODOCTO");
    if (!CodDocto.isEmpty())
        condicoes << (fatura ? QStringLiteral("DOCUREC.CODDOCTO LIKE :PCODDOCTO")
                             : QStringLiteral("DOCUREC.CODDOCTO = :PCODDOCTO"));
    if (!NossoNumero.isEmpty())
        condicoes << QStringLiteral("DOCUREC.NOSSONUMERO = :PNOSSONUMERO");
    if (!DataEmissao.isEmpty())
        condicoes << QStringLiteral("DOCUREC.DT_EMISSAO = :PDT_MOVIMENTO");
    if (!NumDocOrig.isEmpty())
        condicoes << QStringLiteral("DOCUREC.NUMDOCORIG = :PNUMDOCORIG");
    Reinicia(Query, QStringLiteral("SELECT * FROM DOCUREC"));
    if (!condicoes.isEmpty())
        Query.SQL().Add(QStringLiteral("WHERE ") + condicoes.join(QStringLiteral(" AND ")));

    if (!CodEmpresa.isEmpty())
        Query.ParamByName(u"PCODEMPRESA").setAsString(CodEmpresa);
    if (!CodCliente.isEmpty())
        Query.ParamByName(u"PCODCLIENTE").setAsString(CodCliente);
    if (!TipoDocto.isEmpty())
        Query.ParamByName(u"PTIPODOCTO").setAsString(TipoDocto);
    if (!CodDocto.isEmpty()) {
        // The code is a bound value: its own "%" or "_" match as LIKE wildcards, nothing more.
        Query.ParamByName(u"PCODDOCTO").setAsString(fatura ? u'%' + CodDocto + u'%' : CodDocto.trimmed());
    }
    if (!NossoNumero.isEmpty())
        Query.ParamByName(u"PNOSSONUMERO").setAsString(NossoNumero);
    if (!DataEmissao.isEmpty())
        Query.ParamByName(u"PDT_MOVIMENTO").setAsDateTime(Rtl::StrToDateTime(DataEmissao));
    if (!NumDocOrig.isEmpty())
        Query.ParamByName(u"PNUMDOCORIG").setAsString(NumDocOrig);
    Query.Prepare();
    Query.Open();
    return !Query.IsEmpty();
}

QString DescricaoTipoMovRec(const QString &Codigo)
{
    const int i = IndiceTipoMov(Codigo, 2);
    return i < 0 ? kTipoIndefinido : QString::fromUtf16(kTiposMovRec[i].Descricao);
}

QString DescricaoTipoMovRec1(const QString &Codigo)
{
    const int i = IndiceTipoMov(Codigo, 1);
    return i < 0 ? kTipoIndefinido : QString::fromUtf16(kTiposMovRec[i].Descricao);
}

QString DebitoCreditoTipoMovRec(const QString &Codigo)
{
    const int i = IndiceTipoMov(Codigo, 2);
    return i < 0 ? QStringLiteral(" ") : QString::fromUtf16(kTiposMovRec[i].DebitoCredito);
}

void DescricaoSituacaoDocumento(const QString &Sistema, int Codigo, QString &Texto)
{
    if (Sistema != QLatin1String("R") || Codigo < 1 || Codigo > static_cast<int>(kSituacoesReceber.size()))
        return;
    Texto = QString::fromUtf16(kSituacoesReceber[Codigo - 1]);
}

bool ValidaVendedor(QLineEdit *Edit, Db::TClientDataSet &Vendedores)
{
    if (!Edit || !Edit->isEnabled() || Edit->text().isEmpty())
        return true;
    Edit->setText(StrZero(Edit->text(), 4));
    if (Vendedores.Locate(QStringLiteral("CodVendedor"), Edit->text()))
        return true;
    uMessageUtil::TMessageUtil::Alerta(QStringLiteral("Vendedor não cadastrado!"));
    Edit->clear();
    Edit->setFocus();
    return false;
}

void MensagemCampoInexistente(const QString &MensagemErro, QString &Texto)
{
    const int doisPontos = MensagemErro.indexOf(u':');
    const QString tabela = doisPontos < 0 ? QString() : MensagemErro.left(doisPontos);

    QString campo;
    const QString marcaCampo = QStringLiteral(" FIELD ");
    const int inicio = MensagemErro.indexOf(marcaCampo, 0, Qt::CaseInsensitive);
    if (inicio >= 0) {
        const int de = inicio + marcaCampo.size();
        const int ate = MensagemErro.indexOf(QLatin1String(" NOT "), de, Qt::CaseInsensitive);
        campo = ate < 0 ? MensagemErro.mid(de) : MensagemErro.mid(de, ate - de);
    }

    Texto = QStringLiteral("Atenção a Tabela ") + tabela + QStringLiteral(" está sem o seguinte campo -> ") + campo;
    Texto.remove(u'\'');
}

} // namespace funcoes
