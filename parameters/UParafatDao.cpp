#include "parameters/UParafatDao.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParafat.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using UPadraoParametros::TMapaColunas;
using UParafat::TColParafat;
using UParafat::TParafat;

namespace UParafatDao {

namespace {

const QString kClasse = QStringLiteral("TParafatDao");

} // namespace

const TMapaColunas &TParafatDao::Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParafat::StaticClass());
        m.Campo("AnpGeraOrigCombCodArq", QStringLiteral("ANPGERAORIGCOMBCOLCODARQ"))
            .Campo("UtilizarDescAtcOrcamento", QStringLiteral("UTILIZAR_DESC_ATC_ORCAMENTO"))
            .Campo("UtilizarDescAtcPrevenda", QStringLiteral("UTILIZAR_DESC_ATC_PREVENDA"))
            .Campo("UtilizarDescAtcNFe", QStringLiteral("UTILIZAR_DESC_ATC_NFE"))
            .Campo("UtilizarDescAtcNFCe", QStringLiteral("UTILIZAR_DESC_ATC_NFCE"))
            .Opcionais({"Exibe_ref_fabric", "UsaNfeLote", "ConsideraQtdReservadaInv", "IncluiFatorConversaoUm",
                        "Tipo_Comissao_Escalonada", "MudarChat", "LinkChatKVL1", "LinkChatKVL2", "CodOperPadrao",
                        "ValidaSTSaidaGravacaoProduto", "OrdemExibicaoGrade", "AnpGeraOrigCombCodArq",
                        "UtilizarDescAtcOrcamento", "UtilizarDescAtcPrevenda", "UtilizarDescAtcNFe",
                        "UtilizarDescAtcNFCe",
                        // older loads dropped these two; a database that lacks them still loads
                        "Usarmvacadprodreducaobase", "Ctacxapadrao"})
            .Blob("Observacaonf")
            .Blob("Dadosadicnf")
            .Blob("Formulapc")
            .Blob("PrecoCustoLucroReal")
            .Blob("PrecoCustoLucroPresumido")
            .Datas({"Dt_movbloqueio"});
        return m;
    }();
    return mapa;
}

QString TParafatDao::FRetornaSelect()
{
    return QStringLiteral("Select * From Parafat ");
}

QString TParafatDao::FRetornaSelectWhere()
{
    return FRetornaSelect();
}

QString TParafatDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO Parafat (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParafatDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE Parafat SET ") + Mapa().ListaAtribuicoes();
    return sql;
}

QString TParafatDao::FRetornaDelete()
{
    return QStringLiteral(" Delete From Parafat ");
}

std::unique_ptr<TParafat> TParafatDao::FRetorna()
{
    std::unique_ptr<TParafat> r;
    UPadraoParametros::LeLinhas(vConexao, FRetornaSelectWhere(), {}, [&](const Db::TQuery &q) {
        if (r)
            return;
        r = std::make_unique<TParafat>();
        Mapa().Le(q, *r);
    });
    return r;
}

std::unique_ptr<TColParafat> TParafatDao::FRetornaColecao()
{
    auto lista = std::make_unique<TColParafat>();
    const bool linhas = UPadraoParametros::LeLinhas(vConexao, FRetornaSelect(), {}, [&](const Db::TQuery &q) {
        auto r = std::make_shared<TParafat>();
        Mapa().Le(q, *r);
        lista->PAdiciona(std::move(r));
    });
    return linhas ? std::move(lista) : nullptr;
}

bool TParafatDao::FInsere(const TParafat &pObjParafat)
{
    return UPadraoParametros::Executa(vConexao, FRetornaInsert(), QStringLiteral("inserir"), kClasse, &Mapa(),
                                      &pObjParafat);
}

bool TParafatDao::FUpdate(const TParafat &pObjParafat)
{
    return UPadraoParametros::Executa(vConexao, FRetornaUpdate(), QStringLiteral("atualizar"), kClasse, &Mapa(),
                                      &pObjParafat);
}

bool TParafatDao::FDeleta()
{
    return UPadraoParametros::Executa(vConexao, FRetornaDelete(), QStringLiteral("apagar"), kClasse, nullptr, nullptr);
}

bool TParafatDao::FInsereColecao(const TColParafat &pColParafat)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColParafat)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParafatDao::FUpdateColecao(const TColParafat &pColParafat)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColParafat)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParafatDao
