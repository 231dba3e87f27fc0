#pragma once
// Completion and validation of dates and times typed as texts ("dd/mm/yyyy", "hh:mm"). The validators
// raise Rtl::Exception with the Portuguese text the screens show; nothing here touches a widget.
#include "platform/rtl/DateTime.h"
#include <QString>

namespace uDateUtil {

class TDateUtil {
public:
    TDateUtil() = delete;

    // Day, month and year read at their fixed places (characters 1-2, 4-5, 7-10), the missing ones taken
    // from the default date; two-digit years below 61 are 20yy, the others 19yy; three-digit years get
    // 1000 added. "dd/mm/yyyy", or empty when that is no date.
    static QString MontaData(const QString &vfData, Rtl::TDateTime vfDataPadrao);
    static QString MontaData(const QString &vfData);
    // Whole days between the two, never negative.
    static int RetornaDiferencaEmDias(Rtl::TDateTime pDataIni, Rtl::TDateTime pDataFim);
    // (DataHora1 - DataHora2) in minutes, rounded half to even.
    static int DiferencaEmMinutos(Rtl::TDateTime DataHora1, Rtl::TDateTime DataHora2);
    // "Janeiro" ... "Dezembro"; empty outside 1 to 12.
    static QString RetornaNomeMes(int pNumMes);
    // The text read with the process's settings, with the separators and short formats given in place of
    // theirs (an empty or null one keeps the process's). Rtl::EConvertError when it cannot be read.
    static Rtl::TDateTime StrToDateFormat(const QString &pData, QChar pSeparadorData, QChar pSeparadorHora,
                                          const QString &pFormatoData, const QString &pFormatoHora);
    // True for a date; raises "<Label> não pode ficar em branco." for the empty mask "  /  /    " and
    // "<Label> inválida.  " for anything else.
    static bool ValidaData(const QString &pData, const QString &pDescData);
    // Both dates valid and in order for the field being left (pDataAtiva "Ini" or "Fim"); equal dates
    // pass only with pPermiteIgual. Raises the reason.
    static bool ValidaPeriodo(const QString &pDataIni, const QString &pDataFim, const QString &pDescDataIni,
                              const QString &pDescDataFim, const QString &pDataAtiva, bool pPermiteIgual);
    // True for a time or an empty text; raises "<Label> inválida.  " otherwise.
    static bool ValidaHora(const QString &pHora, const QString &pDescHora);
    static bool ValidaHorario(const QString &pHoraIni, const QString &pHoraFim, const QString &pDescHoraIni,
                              const QString &pDescHoraFim, const QString &pHoraAtiva, bool pPermiteIgual);
};

} // namespace uDateUtil
