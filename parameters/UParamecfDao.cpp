#include "parameters/UParamecfDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParamecf.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParamecf::TColParamecf;
using UParamecf::TParamecf;

namespace UParamecfDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParamecf::StaticClass());
        // Columns added to the table over time: an older database lacks them.
        m.Opcionais({"TipoConciliador",
                     "Numcredenciamento",
                     "Tipoambrz",
                     "DescontoISSQN",
                     "UsaNotaFiscalGoiana",
                     "UsaFechamentoCaixaporEcf",
                     "Utilizapafecf",
                     "MemoriaFiscalEmArquivo",
                     "IncluiItensImportacaoPedidos",
                     "RecuperaDadosCupons",
                     "FormaPagtoLiquidacao",
                     "UsaFundoCaixaOperador",
                     "DesconsideraReceberLiquidado",
                     "InformaCreditoDisponivel",
                     "UsaIdentificadorCheckout",
                     "SolicitaEmailCliente",
                     "LinhasEntreComprovantesTEF",
                     "ImpressaoEconomicaTEF",
                     "TrocaNSUCTFAuttar",
                     "SincNFCeContingenciaJava",
                     "Mensagem",
                     "LinkMensagem",
                     "ImprimeMsgDesconto",
                     "UsaCupomTroca",
                     "TempoValidoCupomTroca",
                     "DiasValidosCupomTroca",
                     "TipoCupomTroca",
                     "TipoImpressaoTroca",
                     "DescontoProdutoPromocao",
                     "AcaoImpressaoTroca",
                     "ImprimeLogoCupomTroca",
                     "MsgAdicionalCupomTroca",
                     "ImportaPedidoPreVenda",
                     "ObrigaVendedor",
                     "ObrigaVendedor2",
                     "ObrigaCliente",
                     "PesquisaRapidaCliente",
                     "DiasPeriodoInicialLiq",
                     "DiasPeriodoFinalLiq",
                     "ObrigaValidarCaixaJava"})
            .Blob("Dadoscupomvinculado")
            .Blob("Dadosclienteconfigmanual");
        return m;
    }();
    return mapa;
}

const QString kClasse = QStringLiteral("TParamecfDao");

void LeRegistro(const Db::TQuery &pQry, TParamecf &pParamecf)
{
    // A database without the column works outside PAF-ECF rules.
    pParamecf.setUtilizapafecf(QStringLiteral("N"));
    Mapa().Le(pQry, pParamecf);
}

} // namespace

QString TParamecfDao::FRetornaSelect()
{
    return QStringLiteral("Select * From Paramecf ");
}

QString TParamecfDao::FRetornaSelectWhere()
{
    return QStringLiteral("Select * From  Paramecf          Where CODEMPRESA = :CODEMPRESA ");
}

QString TParamecfDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARAMECF (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParamecfDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARAMECF SET ") + Mapa().ListaAtribuicoes() +
        QStringLiteral("\nWHERE CODEMPRESA = :CODEMPRESA");
    return sql;
}

QString TParamecfDao::FRetornaDelete()
{
    return QStringLiteral("Delete From Paramecf            WHERE CODEMPRESA = :CODEMPRESA  ");
}

std::unique_ptr<TParamecf> TParamecfDao::FRetorna(const QString &pCodempresa)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(FRetornaSelectWhere());
    q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParamecf>();
    LeRegistro(q.DataSet(), *r);
    return r;
}

std::unique_ptr<TColParamecf> TParamecfDao::FRetornaColecao()
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(FRetornaSelect());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColParamecf>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_shared<TParamecf>();
        LeRegistro(q.DataSet(), *r);
        lista->PAdiciona(std::move(r));
    }
    return lista;
}

bool TParamecfDao::Grava(const QString &pSql, const QString &pAcao, const TParamecf *pObjParamecf,
                         const QString &pCodempresa)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    // Binding failures are the data layer's own; only the execution is reported as the write's.
    if (pObjParamecf)
        Mapa().Preenche(q.DataSet(), *pObjParamecf);
    else
        q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(pAcao, kClasse, e);
    }
    return q.RowsAffected() > 0;
}

bool TParamecfDao::FInsere(const TParamecf &vpObjParamecf)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &vpObjParamecf);
}

bool TParamecfDao::FUpdate(const TParamecf &vpObjParamecf)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &vpObjParamecf);
}

bool TParamecfDao::FDeleta(const QString &pCodempresa)
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr, pCodempresa);
}

bool TParamecfDao::FInsereColecao(const TColParamecf &vpColeParamecf)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : vpColeParamecf)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParamecfDao::FUpdateColecao(const TColParamecf &vpColeParamecf)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : vpColeParamecf)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParamecfDao::fGeraParamECF(const QString &pCodempresa)
{
    try {
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(
            QStringLiteral("INSERT INTO PARAMECF    (CODEMPRESA)      VALUES                  (:CODEMPRESA)     "));
        q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(QStringLiteral("gerar"), kClasse, e);
    }
}

} // namespace UParamecfDao
