#include "parameters/UParacadDao.h"
#include "parameters/UAcessoParametros.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParacad.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParacad::TColParacad;
using UParacad::TParacad;

namespace UParacadDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParacad::StaticClass());
        m.Campo("BloqueiaAlteracaoCNPJCPFCliente", QStringLiteral("BLOQALTCNPJCPFCLIENTE"))
            // read through the select's alias and written through a parameter of the same name
            .Parametro("Acessacadusuariosomenteservidor", QStringLiteral("ACESSAUSUARIOSERVIDOR"))
            .Opcionais({"ClienteUtilizaEnderecoUnico", "ICMSPFForaUFProdSTEnt", "ExibePrecoCustoUltimasEntradas",
                        "AuditoriaCancelamento", "BloqueiaAlteracaoCNPJCPFCliente", "UsaIntegracaoComCatalogoDigital",
                        "BuscaCEPBrasilApi", "BloqLoginDataSupServ", "AtualizaMVGeralInventa"})
            .Blob("Assinaturasmtp")
            .Segredos({"Senhalib", "Senhacusto", "Senhaproposta", "Senhaparatroca", "Senhaautentsmtp", "Senhalibecf"});
        return m;
    }();
    return mapa;
}

const QString kClasse = QStringLiteral("TParacadDao");

} // namespace

QString TParacadDao::FRetornaSelect()
{
    return QStringLiteral("SELECT PARACAD.*, PARACAD.ACESSACADUSUARIOSOMENTESERVIDOR AS ACESSAUSUARIOSERVIDOR\n"
                          "  FROM PARACAD");
}

QString TParacadDao::FRetornaSelectWhere()
{
    return FRetornaSelect();
}

QString TParacadDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARACAD (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParacadDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARACAD SET ") + Mapa().ListaAtribuicoes();
    return sql;
}

QString TParacadDao::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARACAD ");
}

std::unique_ptr<TParacad> TParacadDao::FRetorna()
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(FRetornaSelectWhere());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParacad>();
    Mapa().Le(q.DataSet(), *r);
    return r;
}

std::unique_ptr<TColParacad> TParacadDao::FRetornaColecao()
{
    return UAcessoParametros::LeColecao<TColParacad, TParacad>(vConexao, FRetornaSelect(), Mapa());
}

bool TParacadDao::Grava(const QString &pSql, const QString &pAcao, const TParacad *pObjParacad)
{
    // Binding failures are the data layer's own; only the execution is reported as the write's.
    return UPadraoParametros::Executa(vConexao, pSql, pAcao, kClasse, pObjParacad ? &Mapa() : nullptr, pObjParacad);
}

bool TParacadDao::FInsere(const TParacad &pObjParacad)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pObjParacad);
}

bool TParacadDao::FUpdate(const TParacad &pObjParacad)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pObjParacad);
}

bool TParacadDao::FDeleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParacadDao::FInsereColecao(const TColParacad &pColParacad)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColParacad)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParacadDao::FUpdateColecao(const TColParacad &pColParacad)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColParacad)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParacadDao
