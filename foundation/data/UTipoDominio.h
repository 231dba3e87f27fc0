#pragma once
// Column kinds and their type texts in DDL.
#include <QString>

namespace UTipoDominio {

enum class TpDominio { tdVarchar, tdInteger, tdDouble, tdDate, tdBlob, tdChar };

class TTipoDominio {
public:
    // "varchar(60)", "integer", "double precision", ...
    static QString getDominio(TpDominio pTipo, int pTamanho);
    // The kind of a type name; unknown names are varchar.
    static TpDominio getDominio(const QString &pNome);
};

} // namespace UTipoDominio
