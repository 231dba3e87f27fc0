#include "sales/UTipovendaDao.h"
#include "parameters/UPadraoParametros.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"
#include "sales/UTipovenda.h"

using UPadraoParametros::TMapaColunas;
using UTipovenda::TColTipovenda;
using UTipovenda::TTipovenda;

namespace UTipovendaDao {

namespace {

const QString kClasse = QStringLiteral("TTipovendaDao");

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TTipovenda::StaticClass());
        // The telephone-plan columns are not written (nor created here); older tables lack the last two
        // stored ones.
        const auto naoGravadas = {"Subsidio",   "Habilitacao", "Migracao",  "Tecnologia", "Nomeplanoimpplanilha",
                                  "Nroacessos", "Desativado",  "Tipoplano", "Planocombo", "Planofixoembratel",
                                  "Ordem"};
        m.SomenteLeitura(naoGravadas)
            .Opcionais(naoGravadas)
            .SomenteLeitura({"Desconsidera_Preco_Promocional"})
            .Opcionais({"MostraDescontoAcrescimo", "Ativo"})
            .Chaves({"Codtvenda"});
        return m;
    }();
    return mapa;
}

// Every column the table has: the optional ones are read only when present.
QString Select()
{
    return QStringLiteral("Select * From TIPOVENDA");
}

std::unique_ptr<TColTipovenda> Colecao(Db::TConnection *pConexao, const QString &pSql,
                                       const UPadraoParametros::TLigaParametros &pLiga, bool pComDescontoProgressivo)
{
    auto col = std::make_unique<TColTipovenda>();
    const bool achou = UPadraoParametros::LeLinhas(pConexao, pSql, pLiga, [&](const Db::TQuery &q) {
        auto t = std::make_shared<TTipovenda>();
        Mapa().Le(q, *t);
        if (!pComDescontoProgressivo) {
            t->setUsaDescontoProgressivo(false);
            t->setMesesDescontoProgressivo(0);
        }
        col->PAdiciona(std::move(t));
    });
    return achou ? std::move(col) : nullptr;
}

} // namespace

std::shared_ptr<TTipovenda> TTipovendaDao::FRetorna(const QString &pCodtvenda, bool pSomenteAtivos)
{
    QString sql = Select() + QStringLiteral("\rWhere CODTVENDA = :CODTVENDA");
    if (pSomenteAtivos)
        sql += QStringLiteral("\rAnd ATIVO = 1");
    auto col = Colecao(
        vConexao, sql, [&](Db::TQuery &q) { q.ParamByName("CODTVENDA").setAsString(pCodtvenda); }, true);
    return col ? col->FRetorna(0) : nullptr;
}

std::unique_ptr<TColTipovenda> TTipovendaDao::FRetornaColecao(const QString &pCondicao, bool pSomenteAtivos)
{
    QString sql = Select();
    if (pSomenteAtivos)
        sql += QStringLiteral("\rWhere ATIVO = 1");
    if (!pCondicao.trimmed().isEmpty())
        sql += QLatin1Char('\r') + pCondicao;
    return Colecao(vConexao, sql, {}, false);
}

std::unique_ptr<TColTipovenda> TTipovendaDao::FRetornaColecaoDescontoProgressivo(bool pComDesconto)
{
    const QString sql = QStringLiteral("Select CODTVENDA, DESCRICAO, ATIVO From TIPOVENDA\r"
                                       "Where USADESCONTOPROGRESSIVO = 1\r"
                                       "And CODTVENDA %1 In (Select CODTIPOVENDA From DESCONTOPROGRESSIVO)")
                            .arg(pComDesconto ? QString() : QStringLiteral("Not"));
    auto col = std::make_unique<TColTipovenda>();
    const bool achou = UPadraoParametros::LeLinhas(vConexao, sql, {}, [&](const Db::TQuery &q) {
        auto t = std::make_shared<TTipovenda>();
        t->setCodtvenda(q.FieldByName("CODTVENDA").AsString());
        t->setDescricao(q.FieldByName("DESCRICAO").AsString());
        t->setAtivo(q.FieldByName("ATIVO").AsInteger());
        col->PAdiciona(std::move(t));
    });
    return achou ? std::move(col) : nullptr;
}

double TTipovendaDao::RetornaDescontoAcrescimoPercentual(const QString &pCodTipoVenda, bool pDesconto)
{
    if (pCodTipoVenda.trimmed().isEmpty())
        return 0;
    try {
        double valor = 0;
        UPadraoParametros::LeLinhas(
            vConexao,
            QStringLiteral("Select %1 From TIPOVENDA Where CODTVENDA = :CODTVENDA")
                .arg(pDesconto ? QStringLiteral("DESCPERC") : QStringLiteral("ACRESCIMOPERC")),
            [&](Db::TQuery &q) { q.ParamByName("CODTVENDA").setAsString(pCodTipoVenda); },
            [&](const Db::TQuery &q) { valor = q.Fields(0).AsFloat(); });
        return valor;
    } catch (const std::exception &e) {
        throw Rtl::Exception(Rtl::ExceptionMessage(e) + QLatin1Char('\r') + Rtl::ExceptionClassName(e));
    }
}

bool TTipovendaDao::FInsere(const TTipovenda &vpObjTipovenda)
{
    static const QString sql = QStringLiteral("Insert Into TIPOVENDA (") + Mapa().ListaCampos() +
        QStringLiteral(")\rValues (") + Mapa().ListaParametros() + QLatin1Char(')');
    return UPadraoParametros::Executa(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &vpObjTipovenda);
}

bool TTipovendaDao::FUpdate(const TTipovenda &vpObjTipovenda)
{
    static const QString sql = QStringLiteral("Update TIPOVENDA Set ") + Mapa().ListaAtribuicoesSemChaves() +
        QStringLiteral("\rWhere ") + Mapa().CondicaoChaves();
    return UPadraoParametros::Executa(vConexao, sql, QStringLiteral("atualizar"), kClasse, &Mapa(), &vpObjTipovenda);
}

bool TTipovendaDao::FDeleta(const QString &pCodtvenda)
{
    return UPadraoParametros::Executa(vConexao, QStringLiteral("Delete From TIPOVENDA Where CODTVENDA = :CODTVENDA"),
                                      QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                                      [&](Db::TQuery &q) { q.ParamByName("CODTVENDA").setAsString(pCodtvenda); });
}

bool TTipovendaDao::FInsereColecao(const TColTipovenda &vpColeTipovenda)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &t : vpColeTipovenda)
        if (!t || !FInsere(*t))
            return false;
    transacao.Commit();
    return true;
}

bool TTipovendaDao::FUpdateColecao(const TColTipovenda &vpColeTipovenda)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &t : vpColeTipovenda)
        if (!t || !FUpdate(*t))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UTipovendaDao
