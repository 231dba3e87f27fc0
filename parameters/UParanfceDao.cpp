#include "parameters/UParanfceDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParanfce.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParanfce::TColParanfce;
using UParanfce::TParanfce;

namespace UParanfceDao {

namespace {

// Columns added in later versions, read only when the database has them.
#define PARANFCE_NOVAS                                                                                                 \
    "AceitaPagamentoPix", "TipoLancBancario", "ImprimeComprovanteCartDigital", "NumeroViasCartDigital",                \
        "Informa_Preco_Manual_Checkout", "CodOper_Pagto_Eletronico", "CodAjuste_Pagto_Eletronico",                     \
        "CodProd_Pagto_Eletronico", "CodBarrVendInc", "EnderecoAPI", "LinkSite", "Tema", "Tonalidade", "UsuarioAPI",   \
        "SenhaAPI", "ImprimirSegundaViaDanfe", "MensagemFixa", "UsarLiberacaoCartaoGerente", "UsarTipoDeVenda",        \
        "ObrigaInformarTipoDeVenda", "TipoVendaPadrao", "PrecoVendaPadrao", "FilialCadastradaAPI",                     \
        "Imprimir3DescricoesProduto", "ImprimirDescontoAcrescimoItens", "TamanhoFonteDescricao", "EntregaEmDomicilio"

TMapaColunas MapaBase()
{
    TMapaColunas m(TParanfce::StaticClass());
    m.Blob("Arquivologomarca")
        .Blob("Mensageminteressecontribuinte")
        .Blob("MensagemFixa")
        .Datas({"Flagmonitor"})
        .Opcionais({PARANFCE_NOVAS})
        .SomenteLeitura({"EnderecoAPI"})
        .Segredos({"Codigotoken", "SenhaAPI"});
    return m;
}

// The read of one company, and every write.
const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m = MapaBase();
        m.Opcionais(
            {"GerarGrupoCombustivel", "PermiteContingencia", "ExibeDescontoItens", "UsaEndEntregaVendaDomicilio"});
        return m;
    }();
    return mapa;
}

// The read of every row, which requires the four columns the read of one company may do without.
const TMapaColunas &MapaLista()
{
    static const TMapaColunas mapa = MapaBase();
    return mapa;
}

const QString kClasse = QStringLiteral("TParanfceDao");

} // namespace

QString TParanfceDao::FRetornaSelect()
{
    return QStringLiteral("SELECT * FROM PARANFCE");
}

QString TParanfceDao::FRetornaSelectWhere()
{
    return QStringLiteral("SELECT * FROM PARANFCE WHERE CODEMPRESA = :CODEMPRESA");
}

QString TParanfceDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARANFCE (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParanfceDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARANFCE SET ") + Mapa().ListaAtribuicoes() +
        QStringLiteral("\nWHERE CODEMPRESA = :CODEMPRESA");
    return sql;
}

QString TParanfceDao::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARANFCE WHERE CODEMPRESA = :CODEMPRESA");
}

std::unique_ptr<TParanfce> TParanfceDao::FRetorna(const QString &pCodempresa)
{
    return UAcessoParametros::LeRegistro<TParanfce>(vConexao, FRetornaSelectWhere(), Mapa(), [&](Db::TQuery &q) {
        q.ParamByName(QStringLiteral("CODEMPRESA")).setAsString(pCodempresa);
    });
}

std::unique_ptr<TColParanfce> TParanfceDao::FRetornaColecao()
{
    return UAcessoParametros::LeColecao<TColParanfce, TParanfce>(vConexao, FRetornaSelect(), MapaLista());
}

bool TParanfceDao::Grava(const QString &pSql, const QString &pAcao, const TParanfce *pRegistro,
                         const QString &pCodempresa)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    if (!pRegistro)
        q.DataSet().ParamByName(QStringLiteral("CODEMPRESA")).setAsString(pCodempresa);
    return Mapa().Grava(q.DataSet(), pAcao, kClasse, pRegistro);
}

bool TParanfceDao::FInsere(const TParanfce &pParanfce)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pParanfce);
}

bool TParanfceDao::FUpdate(const TParanfce &pParanfce)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pParanfce);
}

bool TParanfceDao::FDeleta(const QString &pCodempresa)
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr, pCodempresa);
}

bool TParanfceDao::FInsereColecao(const TColParanfce &pParanfce)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParanfce)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParanfceDao::FUpdateColecao(const TColParanfce &pParanfce)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParanfce)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParanfceDao
