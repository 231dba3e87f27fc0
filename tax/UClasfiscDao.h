#pragma once
// Data access of CLASFISC, the fiscal classifications, and the numbering of new ones. Reads give new
// objects, or null when no row matches; Version is written without its time of day. Writes answer true
// when a row changed; their failures raise "Ocorreu um erro ao tentar inserir/atualizar/apagar os dados
// da TClasfiscDao.", a carriage return, "Motivo: " and the reason.
#include "tax/UClasfisc.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UClasfiscDao {

class TClasfiscDao {
public:
    explicit TClasfiscDao(Db::TConnection *pConexao);

    // Every classification, ordered by NCM.
    std::unique_ptr<UClasfisc::TColClasfisc> FRetornaColecao();
    std::unique_ptr<UClasfisc::TClasfisc> FRetorna(const QString &pCodclasfis);
    // By the back office's id.
    std::unique_ptr<UClasfisc::TClasfisc> FRetorna(int pIdClasFiscJava);
    bool FInsere(const UClasfisc::TClasfisc &pClasfisc);
    bool FInsereColecao(const UClasfisc::TColClasfisc &pColecao);
    bool FUpdate(const UClasfisc::TClasfisc &pClasfisc);
    bool FUpdateColecao(const UClasfisc::TColClasfisc &pColecao);
    bool FDeleta(const QString &pCodclasfis);

    // The next free four-character code: each draw of GEN_COD_CLASFISC, zero-padded and cut to its last
    // four characters, until one is not in use. When every code from "0000" to "9999" is in use, raises
    // "Não há código livre para a classificação fiscal: os códigos de 0000 a 9999 estão em uso."
    QString ProximoCodigo();
    // True when a classification has the code, zero-padded to four characters.
    bool buscaCodigoClasFisc(const QString &pCodigo);
    // The code of the first classification of the NCM; empty when none.
    QString RetornaCodigoPeloNCM(const QString &pNCM);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UClasfiscDao
