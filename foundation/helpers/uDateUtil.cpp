#include "foundation/helpers/uDateUtil.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include <cmath>

using Rtl::TDateTime;

namespace uDateUtil {

namespace {

int Parte(const QString &pTexto, int pInicio, int pTamanho)
{
    return Rtl::StrToIntDef(Rtl::Trim(pTexto.mid(pInicio - 1, pTamanho)), 0);
}

// First character upper-cased, the rest lower-cased (letters a to z only).
QString Capitalizado(const QString &pTexto)
{
    QString r = pTexto;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r.at(i);
        if (i == 0 && c >= u'a' && c <= u'z')
            r[i] = QChar(c.unicode() - 32);
        else if (i > 0 && c >= u'A' && c <= u'Z')
            r[i] = QChar(c.unicode() + 32);
    }
    return r;
}

// The period rule shared by dates and times, on values already read.
bool ValidaOrdem(TDateTime pIni, TDateTime pFim, const QString &pDescIni, const QString &pDescFim,
                 const QString &pAtiva, bool pPermiteIgual)
{
    if (pAtiva == QLatin1String("Ini")) {
        if (pPermiteIgual ? pIni.Value() > pFim.Value() : pIni.Value() >= pFim.Value())
            throw Rtl::Exception(
                pDescIni +
                (pPermiteIgual ? QStringLiteral(" não pode ser maior que ") : QStringLiteral(" deve ser menor que ")) +
                pDescFim.toLower() + u'.');
    } else if (pAtiva == QLatin1String("Fim")) {
        if (pPermiteIgual ? pIni.Value() > pFim.Value() : pFim.Value() <= pIni.Value())
            throw Rtl::Exception(
                pDescFim +
                (pPermiteIgual ? QStringLiteral(" não pode ser menor que ") : QStringLiteral(" deve ser maior que ")) +
                pDescIni.toLower() + u'.');
    }
    return true;
}

TDateTime LeHora(const QString &pHora)
{
    TDateTime t;
    Rtl::TryStrToTime(pHora, t);
    return t;
}

} // namespace

QString TDateUtil::MontaData(const QString &vfData, TDateTime vfDataPadrao)
{
    int dia = Parte(vfData, 1, 2), mes = Parte(vfData, 4, 2), ano = Parte(vfData, 7, 4);
    int anoPadrao = 0, mesPadrao = 0, diaPadrao = 0;
    Rtl::DecodeDate(vfDataPadrao, anoPadrao, mesPadrao, diaPadrao);
    if (dia == 0)
        dia = diaPadrao;
    if (mes == 0)
        mes = mesPadrao;
    if (ano == 0)
        ano = anoPadrao;
    if (ano < 100)
        ano += ano < 61 ? 2000 : 1900;
    else if (ano < 1000)
        ano += 1000;
    TDateTime d;
    if (!Rtl::TryEncodeDate(ano, mes, dia, d))
        return QString();
    return QStringLiteral("%1/%2/%3")
        .arg(dia, 2, 10, QLatin1Char('0'))
        .arg(mes, 2, 10, QLatin1Char('0'))
        .arg(ano, 4, 10, QLatin1Char('0'));
}

QString TDateUtil::MontaData(const QString &vfData)
{
    return MontaData(vfData, Rtl::Date());
}

int TDateUtil::RetornaDiferencaEmDias(TDateTime pDataIni, TDateTime pDataFim)
{
    const qint64 ms = std::llround(std::fabs(pDataFim.Value() - pDataIni.Value()) * 86400000.0);
    return static_cast<int>(ms / 86400000);
}

int TDateUtil::DiferencaEmMinutos(TDateTime DataHora1, TDateTime DataHora2)
{
    // Whole milliseconds first, so 30 minutes held as a binary fraction come out as 30.
    const double minutos = std::round((DataHora1.Value() - DataHora2.Value()) * 86400000.0) / 60000.0;
    return static_cast<int>(std::nearbyint(minutos)); // the default rounding mode: half to even
}

QString TDateUtil::RetornaNomeMes(int pNumMes)
{
    return UClassFuncoes::TFuncoes::NomeMes(pNumMes);
}

TDateTime TDateUtil::StrToDateFormat(const QString &pData, QChar pSeparadorData, QChar pSeparadorHora,
                                     const QString &pFormatoData, const QString &pFormatoHora)
{
    Rtl::TFormatSettings fs = Rtl::FormatSettings();
    if (!pSeparadorData.isNull())
        fs.DateSeparator = pSeparadorData;
    if (!pSeparadorHora.isNull())
        fs.TimeSeparator = pSeparadorHora;
    if (!pFormatoData.isEmpty())
        fs.ShortDateFormat = pFormatoData;
    if (!pFormatoHora.isEmpty())
        fs.ShortTimeFormat = pFormatoHora;
    return Rtl::StrToDateTime(pData, fs);
}

bool TDateUtil::ValidaData(const QString &pData, const QString &pDescData)
{
    TDateTime d;
    if (Rtl::TryStrToDate(pData, d))
        return true;
    if (pData == QLatin1String("  /  /    "))
        throw Rtl::Exception(Capitalizado(pDescData) + QStringLiteral(" não pode ficar em branco."));
    throw Rtl::Exception(Capitalizado(pDescData) + QStringLiteral(" inválida.  "));
}

bool TDateUtil::ValidaPeriodo(const QString &pDataIni, const QString &pDataFim, const QString &pDescDataIni,
                              const QString &pDescDataFim, const QString &pDataAtiva, bool pPermiteIgual)
{
    ValidaData(pDataIni, pDescDataIni);
    ValidaData(pDataFim, pDescDataFim);
    return ValidaOrdem(Rtl::StrToDate(pDataIni), Rtl::StrToDate(pDataFim), pDescDataIni, pDescDataFim, pDataAtiva,
                       pPermiteIgual);
}

bool TDateUtil::ValidaHora(const QString &pHora, const QString &pDescHora)
{
    TDateTime t;
    if (Rtl::Trim(pHora).isEmpty() || Rtl::TryStrToTime(pHora, t))
        return true;
    throw Rtl::Exception(Capitalizado(pDescHora) + QStringLiteral(" inválida.  "));
}

bool TDateUtil::ValidaHorario(const QString &pHoraIni, const QString &pHoraFim, const QString &pDescHoraIni,
                              const QString &pDescHoraFim, const QString &pHoraAtiva, bool pPermiteIgual)
{
    ValidaHora(pHoraIni, pDescHoraIni);
    ValidaHora(pHoraFim, pDescHoraFim);
    return ValidaOrdem(LeHora(pHoraIni), LeHora(pHoraFim), pDescHoraIni, pDescHoraFim, pHoraAtiva, pPermiteIgual);
}

} // namespace uDateUtil
