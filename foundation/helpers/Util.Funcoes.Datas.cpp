// Dates and times typed in edit masks.
#include "foundation/helpers/Util.Funcoes.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace Util::Funcoes {

using Rtl::Copy;
using Rtl::Trim;

// ====================================================================================================
// Dates and times typed in edit masks

QString TFuncoes::CompletaData(const QString &pData, int pAnoBase) const
{
    QString s = pData;
    if (!s.contains(QLatin1Char('/'))) {
        const QString d = Trim(s);
        s = Copy(d, 1, 2).leftJustified(2, QLatin1Char(' ')) + QLatin1Char('/') +
            Copy(d, 3, 2).leftJustified(2, QLatin1Char(' ')) + QLatin1Char('/') +
            Copy(d, 5, 4).leftJustified(4, QLatin1Char(' '));
    }

    int anoAtual, mesAtual, diaAtual;
    Rtl::DecodeDate(Rtl::Date(), anoAtual, mesAtual, diaAtual);
    const QString textoAno = QString::number(anoAtual).rightJustified(4, QLatin1Char('0'));

    // Positions are those of the mask; only trailing blanks are dropped.
    s = Rtl::TrimRight(s);
    const QString ano = Trim(Copy(s, 7, 4));
    if (ano.isEmpty()) {
        if (Trim(Copy(s, 1, 2)).isEmpty())
            return pData;
        const QString mes = Trim(Copy(s, 4, 2));
        if (!mes.isEmpty()) {
            s = StrZero(Copy(s, 1, 2), 2) + QLatin1Char('/') + StrZero(mes, 2) + QLatin1Char('/') + textoAno;
        } else {
            const QString dia = Copy(s, 2, 1) == QLatin1String("/") ? Copy(s, 1, 1) : Copy(s, 1, 2);
            s = StrZero(dia, 2) + QLatin1Char('/') + StrZero(QString::number(mesAtual), 2) + QLatin1Char('/') +
                textoAno;
        }
    }
    if (ano.size() == 3)
        s = Copy(s, 1, 6) + textoAno.at(0) + ano;
    s = Copy(s, 1, 6) + Copy(s, 7).remove(QLatin1Char(' '));

    const int tamanho = static_cast<int>(Trim(s).size());
    if (tamanho == 9)
        throw Rtl::Exception(QStringLiteral("Período inválido.\r\n") + s);
    if (tamanho < 10 && !Trim(Copy(s, 7, 2)).isEmpty()) {
        int valor = Rtl::StrToIntDef(Copy(s, 7, 2), 0);
        if (valor == 0)
            valor = Rtl::StrToIntDef(Copy(s, 9, 2), 0);
        s = Copy(s, 1, 6) + (valor < pAnoBase ? QStringLiteral("20") : QStringLiteral("19")) + Copy(s, 7, 2);
    }

    Rtl::TDateTime data;
    if (!Rtl::TryStrToDate(s, data))
        throw Rtl::Exception(QStringLiteral("Data inválida."));
    return s;
}

QString TFuncoes::CompletaHora(const QString &pHora) const
{
    QString s = pHora;
    if (!s.contains(QLatin1Char(':'))) {
        const QString d = Trim(s);
        s = Copy(d, 1, 2).leftJustified(2, QLatin1Char(' ')) + QLatin1Char(':') +
            Copy(d, 3, 2).leftJustified(2, QLatin1Char(' '));
        if (d.size() >= 5)
            s += QLatin1Char(':') + Copy(d, 5).leftJustified(2, QLatin1Char(' '));
    }

    int hora, minuto, segundo, ms;
    Rtl::DecodeTime(Rtl::Now(), hora, minuto, segundo, ms);

    s = Rtl::TrimRight(s);
    if (Trim(Copy(s, 4, 2)).isEmpty()) {
        if (Trim(Copy(s, 1, 2)).isEmpty())
            return pHora;
        const QString h = Copy(s, 2, 1) == QLatin1String(":") ? Copy(s, 1, 1) : Copy(s, 1, 2);
        s = StrZero(h, 2) + QLatin1Char(':') + StrZero(QString::number(minuto), 2);
    }
    if (Trim(Copy(s, 7, 2)).isEmpty() && !Trim(Copy(s, 1, 2)).isEmpty() && !Trim(Copy(s, 4, 2)).isEmpty())
        s = Copy(s, 1, 5) + QLatin1Char(':') + QString::number(segundo);

    Rtl::TDateTime t;
    if (!Rtl::TryStrToTime(s, t))
        throw Rtl::Exception(QStringLiteral("Hora inválida."));
    return s;
}

} // namespace Util::Funcoes
