#include "parameters/UParaDiv.h"

namespace UParaDiv {

RTL_PUBLISHED(TParaDiv, Id_descricao, Tipo, CampoString, CampoChar, CampoDate, CampoInteger, CampoFloat, CampoBlob)
RTL_PUBLISHED(TColParaDiv)

void TParaDiv::setId_descricao(const QString &value)
{
    // Only a to z: the names are plain ASCII and other letters stay as typed.
    QString s = value;
    for (QChar &c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    FId_descricao = s;
}

} // namespace UParaDiv
