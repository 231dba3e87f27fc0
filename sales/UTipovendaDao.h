#pragma once
// Data access of TIPOVENDA with statements of its own, on the connection it is given. Reads answer null
// when no row qualifies and tolerate tables without MOSTRADESCONTOACRESCIMO and ATIVO; writes answer
// false when no row changed and raise "Ocorreu um erro ao tentar ... os dados da TTipovendaDao." with the
// database's reason. A caller's condition is a further statement line, unchanged (its WHERE or AND
// included; values quoted with Db::QuoteLiteral).
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UTipovenda {
class TTipovenda;
class TColTipovenda;
} // namespace UTipovenda

namespace UTipovendaDao {

class TTipovendaDao {
public:
    explicit TTipovendaDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    std::shared_ptr<UTipovenda::TTipovenda> FRetorna(const QString &pCodtvenda, bool pSomenteAtivos);
    // The progressive-discount columns stay at their defaults in the records of a list.
    std::unique_ptr<UTipovenda::TColTipovenda> FRetornaColecao(const QString &pCondicao, bool pSomenteAtivos);
    // Sale types with the progressive discount on, with (or without) bands in DESCONTOPROGRESSIVO;
    // code, description and active mark only.
    std::unique_ptr<UTipovenda::TColTipovenda> FRetornaColecaoDescontoProgressivo(bool pComDesconto);
    // DESCPERC (pDesconto) or ACRESCIMOPERC of the sale type; 0 for a blank or unknown code.
    double RetornaDescontoAcrescimoPercentual(const QString &pCodTipoVenda, bool pDesconto);

    bool FInsere(const UTipovenda::TTipovenda &vpObjTipovenda);
    bool FUpdate(const UTipovenda::TTipovenda &vpObjTipovenda);
    bool FDeleta(const QString &pCodtvenda);
    // One transaction (or the caller's): a false or a failure leaves none of the list written.
    bool FInsereColecao(const UTipovenda::TColTipovenda &vpColeTipovenda);
    bool FUpdateColecao(const UTipovenda::TColTipovenda &vpColeTipovenda);

private:
    Db::TConnection *vConexao;
};

} // namespace UTipovendaDao
