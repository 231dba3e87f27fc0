#include "parameters/UParatlmDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParatlm.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParatlm::TColParatlm;
using UParatlm::TParatlm;

namespace UParatlmDao {

namespace {

const QString kClasse = QStringLiteral("TParatlmDao");

TMapaColunas MapaBase()
{
    TMapaColunas m(TParatlm::StaticClass());
    m.Blob("Usuariosf11")
        .Blob("Usuariosf12")
        .Blob("Usuariosfaturanf")
        .Blob("Gravavenda")
        .Blob("Grupoetqprodpdv")
        .Blob("Gruposbonus");
    return m;
}

// Writes and the read of one row: the eight newest columns are optional on read.
const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m = MapaBase();
        m.Opcionais({"MultiplasLocalizacoesProduto", "ExibirMsgParaWindowsAntigo", "UsarCreditoTodasFiliaisFornece",
                     "Concatenar_Produto_Grade", "Data_Concatenar_Produto_Grade", "Utiliza_Quantidade_Adicional",
                     "AliqIRRFProd", "ManterFiltrosNaTela"});
        return m;
    }();
    return mapa;
}

// The read of every row requires ExibirMsgParaWindowsAntigo.
const TMapaColunas &MapaColecao()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m = MapaBase();
        m.Opcionais({"MultiplasLocalizacoesProduto", "UsarCreditoTodasFiliaisFornece", "Concatenar_Produto_Grade",
                     "Data_Concatenar_Produto_Grade", "Utiliza_Quantidade_Adicional", "AliqIRRFProd",
                     "ManterFiltrosNaTela"});
        return m;
    }();
    return mapa;
}

} // namespace

TParatlmDao::TParatlmDao(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PARATLM"), TParatlm::StaticClass())
{
}

QString TParatlmDao::FRetornaSelect()
{
    return QStringLiteral("Select * From Paratlm");
}

QString TParatlmDao::FRetornaSelectWhere()
{
    return FRetornaSelect();
}

QString TParatlmDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO Paratlm (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParatlmDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE Paratlm SET ") + Mapa().ListaAtribuicoes();
    return sql;
}

QString TParatlmDao::FRetornaDelete()
{
    return QStringLiteral("Delete From Paratlm");
}

std::unique_ptr<TParatlm> TParatlmDao::FRetorna()
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(FRetornaSelectWhere());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParatlm>();
    Mapa().Le(q.DataSet(), *r);
    return r;
}

std::unique_ptr<TColParatlm> TParatlmDao::FRetornaColecao()
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(FRetornaSelect());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColParatlm>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_shared<TParatlm>();
        MapaColecao().Le(q.DataSet(), *r);
        lista->PAdiciona(std::move(r));
    }
    return lista;
}

bool TParatlmDao::Grava(const QString &pSql, const QString &pAcao, const TParatlm *pObjParatlm)
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(pSql);
    // Binding failures are the data layer's own; only the execution is reported as the write's.
    if (pObjParatlm)
        Mapa().Preenche(q.DataSet(), *pObjParatlm);
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(pAcao, kClasse, e);
    }
    return q.RowsAffected() > 0;
}

bool TParatlmDao::FInsere(const TParatlm &pObjParatlm)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pObjParatlm);
}

bool TParatlmDao::FUpdate(const TParatlm &pObjParatlm)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pObjParatlm);
}

bool TParatlmDao::FDeleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParatlmDao::FInsereColecao(const TColParatlm &pColParatlm)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &r : pColParatlm)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParatlmDao::FUpdateColecao(const TColParatlm &pColParatlm)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &r : pColParatlm)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

void TParatlmDao::FUpdateCampoDeExibicaoMsgWindows()
{
    try {
        TQueryBdeDbExpress q(Conexao());
        q.SQL().setText(QStringLiteral("UPDATE PARATLM SET EXIBIRMSGPARAWINDOWSANTIGO = 0"));
        q.ExecSql();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Ocorreu um erro ao atualizar a ") + kClasse +
                             QStringLiteral(".\rMotivo: ") + Rtl::ExceptionMessage(e));
    }
}

} // namespace UParatlmDao
