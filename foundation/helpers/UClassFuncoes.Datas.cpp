// Dates and times typed in the screens' masked edits, and two date look-ups in the database.
#include "foundation/helpers/UClassFuncoes.h"

#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

namespace UClassFuncoes {

using Rtl::Copy;
using Rtl::Trim;

namespace {

const QString kMascaraVazia = QStringLiteral("  /  /    ");

// What the edit shows, placeholders as blanks: with an input mask Qt's text() drops the blanks and would
// move the parts away from their fixed positions.
QString TextoEdit(const QLineEdit *edit)
{
    if (edit->inputMask().isEmpty())
        return edit->text();
    QString t = edit->displayText();
    t.replace(u'_', u' ');
    return t;
}

// The edit shows no date at all: the untouched mask, or nothing in an edit without a mask.
bool MascaraVazia(const QLineEdit *edit)
{
    const QString t = TextoEdit(edit);
    return t == kMascaraVazia || (edit->inputMask().isEmpty() && Trim(t).isEmpty());
}

// Brings to front every tab page that holds the widget.
void MostraAba(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        auto *pilha = qobject_cast<QStackedWidget *>(w->parentWidget());
        if (!pilha)
            continue;
        if (auto *abas = qobject_cast<QTabWidget *>(pilha->parentWidget()))
            abas->setCurrentWidget(w);
    }
}

void Alerta(const QString &texto)
{
    Ui::MessageDlg(texto, Ui::TMsgDlgType::mtWarning, Ui::TMsgDlgButtons(Ui::TMsgDlgBtn::mbOK), Ui::TMsgDlgBtn::mbOK);
}

void AlertaEFoca(QLineEdit *edit, const QString &texto, bool limpa)
{
    Alerta(texto);
    MostraAba(edit);
    if (limpa)
        edit->clear();
    edit->setFocus();
}

// First character upper-cased, the rest lower-cased (letters a to z only).
QString Capitaliza(const QString &s)
{
    return Rtl::UpperCase(Copy(s, 1, 1)) + Rtl::LowerCase(Copy(s, 2));
}

QString DoisDigitos(int v)
{
    return v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v);
}

int NumeroOuZero(const QString &s)
{
    return Rtl::StrToIntDef(Trim(s), 0);
}

} // namespace

QString TFuncoes::NomeMes(int pMes)
{
    static const char *const nomes[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                          "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    if (pMes < 1 || pMes > 12)
        return QString();
    return QString::fromUtf8(nomes[pMes - 1]);
}

QString TFuncoes::DataExtensa(Rtl::TDateTime pData)
{
    int ano = 0, mes = 0, dia = 0;
    Rtl::DecodeDate(pData, ano, mes, dia);
    return DoisDigitos(dia) + QStringLiteral(" de ") + NomeMes(mes) + QStringLiteral(" de ") +
        QString::number(ano).rightJustified(4, u'0');
}

QString TFuncoes::MontaAno(const QString &pData, int pAnoBase)
{
    QString s = pData;
    s.replace(u'_', u' ');
    // The year as typed, at its fixed place (only trailing blanks are dropped, so a blank in front of
    // a one-digit day does not shift it).
    const QString anoDigitado = Copy(Rtl::TrimRight(s), 7, 4);

    if (Trim(anoDigitado).isEmpty()) {
        const QString dia = Trim(Copy(s, 1, 2));
        if (dia.isEmpty())
            return s;
        int anoAtual = 0, mesAtual = 0, diaAtual = 0;
        Rtl::DecodeDate(Rtl::Date(), anoAtual, mesAtual, diaAtual);
        const QString ano = QString::number(anoAtual).rightJustified(4, u'0');
        // A one-digit day typed with its "/" ("5/  /    ") shifts the text: the "/" at 4 or 5 is no month.
        QString mes = Trim(Copy(s, 4, 2));
        if (mes.contains(u'/'))
            mes.clear();
        if (!mes.isEmpty())
            s = StrZero(dia, 2) + u'/' + StrZero(mes, 2) + u'/' + ano;
        else if (Copy(s, 2, 1) != QLatin1String("/"))
            s = StrZero(dia, 2) + u'/' + DoisDigitos(mesAtual) + u'/' + ano;
        else
            s = StrZero(Copy(s, 1, 1), 2) + u'/' + DoisDigitos(mesAtual) + u'/' + ano;
        if (Copy(s, 6, 1) != QLatin1String("/"))
            s.insert(5, u'/');
    }

    if (anoDigitado.size() == 3)
        s.insert(6, QString::number(Rtl::Date().ToQDate().year()).left(1));

    QString ano = Copy(s, 7);
    ano.remove(u' ');
    s = Copy(s, 1, 6) + ano;

    if (ano.size() >= 3) {
        if (ano.size() == 3)
            throw Rtl::Exception(QStringLiteral("Período inválido.") + u'\r' + s);
        return s;
    }
    if (ano.isEmpty())
        return s;
    const QString yy = ano.rightJustified(2, u'0');
    return Copy(s, 1, 6) + (yy.toInt() < pAnoBase ? QStringLiteral("20") : QStringLiteral("19")) + yy;
}

bool TFuncoes::ValidaData(QLineEdit *pData, const QString &pLabelData, bool pPermiteVazio, int pAnoBase)
{
    if (!pData->isEnabled())
        return true;
    const QString texto = MontaAno(TextoEdit(pData), pAnoBase);
    pData->setText(texto);
    Rtl::TDateTime data;
    if (Rtl::TryStrToDate(texto, data)) {
        pData->setText(Rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), data));
        return true;
    }
    if (MascaraVazia(pData)) {
        if (pPermiteVazio)
            return true;
        AlertaEFoca(pData, pLabelData + QStringLiteral(" não pode ficar em branco. "), false);
        return false;
    }
    AlertaEFoca(pData, pLabelData + QStringLiteral(" inválida. "), true);
    return false;
}

bool TFuncoes::ValidaDataIniFim(QLineEdit *pDataIni, QLineEdit *pDataFim, const QString &pLabelIni,
                                const QString &pLabelFim, const QString &pDataAtiva, bool pIgual, int pAnoBase,
                                bool pValidaDataIni)
{
    if (!pDataIni->isEnabled() || !pDataFim->isEnabled())
        return true;
    pDataIni->setText(MontaAno(TextoEdit(pDataIni), pAnoBase));
    pDataFim->setText(MontaAno(TextoEdit(pDataFim), pAnoBase));

    // Reads one end of the period; an unreadable one only matters when it is the active field.
    auto le = [&](QLineEdit *edit, const QString &label, const QString &qual, Rtl::TDateTime &data, bool &resultado) {
        if (Rtl::TryStrToDate(TextoEdit(edit), data))
            return true;
        if (pDataAtiva != qual) {
            resultado = true;
            return false;
        }
        if (MascaraVazia(edit))
            AlertaEFoca(edit, Capitaliza(label) + QStringLiteral(" não pode ficar em branco."), false);
        else
            AlertaEFoca(edit, Capitaliza(label) + QStringLiteral(" inválida."), true);
        resultado = false;
        return false;
    };

    Rtl::TDateTime ini, fim;
    bool resultado = true;
    if (!le(pDataIni, pLabelIni, QStringLiteral("Ini"), ini, resultado))
        return resultado;
    if (!le(pDataFim, pLabelFim, QStringLiteral("Fim"), fim, resultado))
        return resultado;

    if (pDataAtiva == QLatin1String("Ini") && pValidaDataIni && fim < ini) {
        AlertaEFoca(pDataIni,
                    Capitaliza(pLabelIni) + QStringLiteral(" não pode ser maior que ") + Rtl::LowerCase(pLabelFim) +
                        u'.',
                    true);
        return false;
    }
    if (pDataAtiva == QLatin1String("Fim") && fim < ini) {
        AlertaEFoca(pDataFim,
                    Capitaliza(pLabelFim) + QStringLiteral(" não pode ser menor que ") + Rtl::LowerCase(pLabelIni) +
                        u'.',
                    true);
        return false;
    }
    return true;
}

bool TFuncoes::validaHora(const QString &pHora, QString &pMensagemRetorno)
{
    const QString hora = Trim(Copy(pHora, 1, 2));
    const QString minuto = Trim(Copy(pHora, 4, 2));
    if (hora.isEmpty() || minuto.isEmpty())
        return false;
    Rtl::TDateTime valor;
    if (!Rtl::TryStrToTime(hora + u':' + minuto, valor)) {
        pMensagemRetorno = QStringLiteral("Hora inválida");
        return false;
    }
    return true;
}

QString TFuncoes::MontaHora(const QString &pHora)
{
    return DoisDigitos(NumeroOuZero(Copy(pHora, 1, 2))) + u':' + DoisDigitos(NumeroOuZero(Copy(pHora, 4, 2)));
}

Rtl::TDateTime TFuncoes::RetornaDataUtil(Rtl::TDateTime pData, Db::TConnection &pConexao)
{
    Db::TQuery query(&pConexao);
    query.SQL().setText(QStringLiteral("SELECT FERIADOS.DATA FROM FERIADOS WHERE FERIADOS.DATA = :DATA"));
    Rtl::TDateTime data = pData;
    for (;;) {
        query.Close();
        query.ParamByName(QStringLiteral("DATA")).setAsString(Copy(Rtl::DateToStr(data), 1, 5));
        query.Open();
        const int dia = Rtl::DayOfWeek(data);
        if (dia != 1 && dia != 7 && query.IsEmpty())
            return data;
        data += 1.0;
    }
}

QString TFuncoes::DataCorrenteSrvDados(Db::TConnection &pConexao)
{
    try {
        Db::TQuery query(&pConexao);
        query.SQL().setText(QStringLiteral("SELECT CAST('NOW' AS DATE) DATASERVIDOR FROM RDB$DATABASE"));
        query.Open();
        if (query.IsEmpty())
            return QString();
        return Rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"),
                                   query.FieldByName(QStringLiteral("DATASERVIDOR")).AsDateTime());
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Não foi possível buscar a data do servidor de Dados.") + u'\r' +
                             Rtl::ExceptionMessage(e) + u'\r' + Rtl::ExceptionClassName(e));
    }
}

} // namespace UClassFuncoes
