#pragma once
// Data access of the cash-register openings (ABERTURACAIXA).
#include "platform/rtl/DateTime.h"
#include <QString>

namespace Db {
class TConnection;
}

namespace UAberturacaixaDao {

class TAberturacaixaDao {
public:
    // Keeps the connection without owning it; each operation runs on a query of its own.
    explicit TAberturacaixaDao(Db::TConnection *pConexao);

    // Shift code of the user's opening at that company and date with that ECF flag that is not closed
    // yet (DT_FECHA null); empty text when there is none.
    QString RetornaTurnoCaixaAberto(const QString &pCodEmpresa, const QString &pUsuario, int pAberturaEcf,
                                    Rtl::TDateTime pDt_Abertura);

private:
    Db::TConnection *FConexao;
};

} // namespace UAberturacaixaDao
