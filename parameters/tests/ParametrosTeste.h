#pragma once
// A test on its own database, with the shared connection and the parameter facade pointed at it.
#include "foundation/connection/Util.Conexao.h"
#include "parameters/ParametrosBO.h"
#include "parameters/UPadraoParametros.h"
#include "platform/db/Db.h"
#include "platform/rtl/DateTime.h"
#include "tests/support/TestHelpers.h"
#include <QHash>
#include <QVariant>

namespace ParametrosTeste {

class TParametrosTeste : public TestSupport::TSessaoTest {
protected:
    // Character length of each column of the table, by column name.
    QHash<QString, int> Tamanhos(const QString &tabela)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText("select rf.RDB$FIELD_NAME, f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS rf "
                        "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                        "where rf.RDB$RELATION_NAME = :TABELA");
        q.Params().ParamByName("TABELA").setAsString(tabela);
        QHash<QString, int> t;
        for (q.Open(); !q.Eof(); q.Next())
            t.insert(q.Fields(0).AsString().trimmed(), q.Fields(1).AsInteger());
        return t;
    }
};

// A value of the property's kind that differs from its neighbours' and from the constructor defaults,
// and fits the column: what a round trip of every column writes.
inline QVariant ValorDistinto(const UPadraoParametros::TColuna &c, int i, int tamanho)
{
    switch (c.Prop->Kind) {
    case Rtl::TPropKind::pkString:
        if (c.Blob)
            return QStringLiteral("Atenciosamente,\r\nJoão da Conceição\r\nçãé ü");
        if (tamanho == 1)
            return QString(QChar(u'A' + i % 26));
        return QString::number(1000 + i).right(qMin(tamanho, 4));
    case Rtl::TPropKind::pkInteger: return 1000 + i;
    case Rtl::TPropKind::pkDouble: return i + 0.25;
    case Rtl::TPropKind::pkBoolean: return true;
    case Rtl::TPropKind::pkEnumeration: return c.Prop->Enum().Count - 1;
    case Rtl::TPropKind::pkDateTime:
        // a date column keeps no time of day
        return Rtl::DateTimeVariant(c.Data ? Rtl::EncodeDate(2024, 1 + i % 12, 1 + i % 28)
                                           : Rtl::EncodeDateTime(2024, 3, 2, 14, 30, 15, 0));
    default: ADD_FAILURE() << "tipo inesperado em " << c.Prop->Name; return {};
    }
}

} // namespace ParametrosTeste
