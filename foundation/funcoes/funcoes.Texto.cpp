// Text, number and date routines and taxpayer checks of the older procedural unit. Where a routine
// behaves exactly as its class twin it calls it; the differences are noted where they are made.
#include "foundation/funcoes/funcoes.Texto.h"

#include "foundation/funcoes/funcoes.Recebimentos.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "foundation/helpers/UValidacoes.h"
#include "foundation/helpers/Util.Criptografia.h"
#include "foundation/helpers/Util.Funcoes.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace funcoes {

using Classe = UClassFuncoes::TFuncoes;
using Rtl::Copy;
using Rtl::Trim;

namespace {

const QString &kMascaraVazia()
{
    static const QString s = QStringLiteral("  /  /    ");
    return s;
}

// What the edit shows, placeholders as blanks, so the parts stay at their fixed positions.
QString TextoEdit(const QLineEdit *edit)
{
    if (edit->inputMask().isEmpty())
        return edit->text();
    QString t = edit->displayText();
    t.replace(u'_', u' ');
    return t;
}

// The untouched mask (or nothing at all in an edit without a mask).
bool MascaraVazia(const QLineEdit *edit)
{
    const QString t = TextoEdit(edit);
    return t == kMascaraVazia() || (edit->inputMask().isEmpty() && Trim(t).isEmpty());
}

void Alerta(const QString &texto)
{
    Ui::MessageDlg(texto, Ui::TMsgDlgType::mtWarning, Ui::TMsgDlgButtons(Ui::TMsgDlgBtn::mbOK), Ui::TMsgDlgBtn::mbOK);
}

// Only the edit's own tab page is brought to front (not pages further out).
void MostraAba(QLineEdit *edit)
{
    QWidget *pagina = edit->parentWidget();
    if (!pagina)
        return;
    auto *pilha = qobject_cast<QStackedWidget *>(pagina->parentWidget());
    if (!pilha)
        return;
    if (auto *abas = qobject_cast<QTabWidget *>(pilha->parentWidget()))
        abas->setCurrentWidget(pagina);
}

void AlertaEFoca(QLineEdit *edit, const QString &texto, bool limpa)
{
    Alerta(texto);
    MostraAba(edit);
    if (limpa)
        edit->clear();
    if (edit->isEnabled() && edit->focusPolicy() != Qt::NoFocus)
        edit->setFocus();
}

// First letter upper case, the rest lower case.
QString Capitaliza(const QString &s)
{
    return Rtl::UpperCase(Copy(s, 1, 1)) + Rtl::LowerCase(Copy(s, 2));
}

const QString &AcentosOrigem()
{
    static const QString s = QStringLiteral("àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ");
    return s;
}

const QString &AcentosDestino()
{
    static const QString s = QStringLiteral("aaaaaaeeeeiiiiooooouuuucyynAAAAAAEEEEIIIIOOOOOUUUUCYYN");
    return s;
}

const QString &Simbolos()
{
    static const QString s = [] {
        static const char16_t codigos[] = {
            0x003C, 0x003E, 0x0026, 0x003B, 0x0022, 0x0027, 0x00D8, 0x00F8, 0x00D0, 0x00DE, 0x00FE, 0x00F0,
            0x00C6, 0x00DF, 0x00E6, 0x00BC, 0x00BD, 0x00A1, 0x00BE, 0x00A3, 0x00A9, 0x00A5, 0x00AE, 0x00A7,
            0x00AA, 0x00A4, 0x00B2, 0x00A6, 0x00B3, 0x00AB, 0x00B9, 0x00AC, 0x00AF, 0x00AD, 0x00B5, 0x00BA,
            0x00B6, 0x00B4, 0x00B7, 0x00A8, 0x00B0, 0x00B1, 0x00B8, 0x00BB, 0x00BF, 0x00D7, 0x00A2, 0x00F7,
            0x005E, 0x0021, 0x0040, 0x0023, 0x0024, 0x0025, 0x00A8, 0x002A, 0x0028, 0x0029, 0x005F, 0x003D,
            0x007B, 0x007D, 0x005B, 0x005D, 0x0060, 0x007E, 0x007C, 0x003F,
        };
        QString r;
        for (char16_t c : codigos)
            r += QChar(c);
        return r;
    }();
    return s;
}

template <typename Pred> QString Filtra(const QString &texto, Pred mantem)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (mantem(c))
            r += c;
    return r;
}

// The state checks take digits only: the class's check would first drop ". - / ," and accept "ISENTO",
// so such texts are refused here before it runs.
bool RegraDoEstado(const QString &ie, const char *uf)
{
    for (QChar c : ie)
        if (c == u'.' || c == u'-' || c == u'/' || c == u',')
            return false;
    if (ie == QLatin1String("ISENTO"))
        return false;
    return UValidacoes::TValidacoes::ValidaInscEst(ie, QLatin1String(uf));
}

} // namespace

// ---- twins ----

QString StrZero(const QString &Texto, int Tamanho)
{
    return Classe::StrZero(Texto, Tamanho);
}
QString PadL(const QString &Texto, int Tamanho)
{
    return Classe::PadL(Texto, Tamanho);
}
QString PadR(const QString &Texto, int Tamanho)
{
    return Classe::PadR(Texto, Tamanho);
}
QString Centraliza(const QString &Texto, int Tamanho)
{
    return Classe::PadC(Texto, Tamanho);
}
QString Espacos(int Tamanho)
{
    return Classe::RetornaEspaco(Tamanho);
}
QString Replica(const QString &Texto, int Quantidade)
{
    return Classe::Replicar(Texto, Quantidade);
}
QString SoNumero(const QString &Texto)
{
    return Classe::SoNumero(Texto);
}
bool EhNumerico(const QString &Texto)
{
    return Classe::IsNumero2(Texto);
}
bool EhInteiro(const QString &Texto)
{
    return Classe::IsNumero(Texto);
}

QVariant IIF(bool Condicao, const QVariant &Valor1, const QVariant &Valor2)
{
    return Classe::IIF(Condicao, Valor1, Valor2);
}

double FRound(int Casas, double Valor)
{
    return Classe::FRound(Casas, Valor);
}
double FRoundCientifico(int Casas, double Valor)
{
    return Classe::FRoundCientifico(Casas, Valor);
}

double fTrunc(int Casas, double Valor)
{
    // The procedural original raised a conversion error for values written in exponent form ("1,5E-7");
    // the class's twin handles them, so both behave alike.
    return Classe::fTrunc(Casas, Valor);
}

// ---- texts ----

QString Troca(const QString &Texto, const QString &Antigo, const QString &Novo, bool Ajustar)
{
    return Classe::Troca(Texto, Antigo, Novo, Ajustar);
}

bool LocalizaStringEmOutraString(const QString &Sub, const QString &Texto)
{
    return Classe::LocalizaStringEmOutraString(Sub, Texto);
}

// The class's TrocaAcento has other tables and always drops symbols.
QString TrocaAcento(const QString &Texto, bool ManterSimbolos)
{
    const QString s = Trim(Texto);
    const QString &origem = AcentosOrigem();
    const QString &destino = AcentosDestino();
    const QString &simbolos = Simbolos();
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        const qsizetype i = origem.indexOf(c);
        if (i >= 0)
            r += destino.at(i);
        else if (ManterSimbolos || !simbolos.contains(c))
            r += c;
    }
    return r;
}

QString SoNumeroVirgula(const QString &Texto)
{
    return Filtra(Trim(Texto), [](QChar c) { return (c >= u'0' && c <= u'9') || c == u','; });
}

QString SoLetras(const QString &Texto)
{
    return Filtra(Texto, [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

QString SoCodigosDigito(const QString &Texto)
{
    // 96 to 105 are the numeric keypad's key codes, which older screens let through.
    return Filtra(Texto, [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 48 && u <= 57) || (u >= 96 && u <= 105);
    });
}

bool EstaVazio(const QString &Texto)
{
    return Trim(Texto).isEmpty();
}

QString Direita(const QString &Texto, int Quantidade)
{
    return Util::Funcoes::TFuncoes::get().CopyRight(Texto, Quantidade);
}

QString CompletaTexto(const QString &Texto, const QString &Preenchimento, int Tamanho, bool NoInicio)
{
    const qsizetype vezes = Tamanho - Texto.size();
    if (vezes <= 0)
        return Texto;
    const QString enchimento = Preenchimento.repeated(vezes);
    return NoInicio ? enchimento + Texto : Texto + enchimento;
}

QString FormataValor(const QString &Mascara, double Valor)
{
    return Rtl::FormatFloat(Mascara, Valor).rightJustified(Mascara.size(), u' ');
}

QString FormataNumeroZeros(int Tamanho, int Decimais, double Valor)
{
    const QString mascara = Decimais > 0 ? QStringLiteral("#.") + QString(Decimais, u'0') : QStringLiteral("#");
    // Zero-filled in front and cut to the last Tamanho characters: exactly StrZero.
    return StrZero(Rtl::FormatFloat(mascara, Valor), Tamanho);
}

double StrToFloatSemMilhar(const QString &Texto)
{
    if (Texto.isEmpty())
        return 0;
    QString s = Texto;
    s.remove(Rtl::FormatSettings().ThousandSeparator);
    return Rtl::StrToFloat(s);
}

int CodigoCaractere(const QString &Texto)
{
    // An empty text has no first character to read.
    return Texto.isEmpty() ? 0 : Texto.at(0).unicode();
}

int ValorDigito(QChar Caractere)
{
    return Util::Funcoes::TFuncoes::get().CharToInt(Caractere);
}

QChar CaractereDigito(int Valor)
{
    return Util::Funcoes::TFuncoes::get().IntToChar(Valor);
}

// ---- decimal-code form ----

QString CodificaCodigosASCII(const QString &Texto, int Quantidade)
{
    // Positions past the end of the text are coded as blanks (the padding to 11 of short counts included).
    if (Quantidade <= 0)
        return QString();
    return Util::Criptografia::Embaralhador::EncriptaASCII(Texto, static_cast<quint16>(std::min(Quantidade, 65535)));
}

QString DecodificaCodigosASCII(const QString &Texto, int Quantidade)
{
    return Util::Criptografia::Embaralhador::DecriptaASCII(Texto, Quantidade);
}

// ---- dates ----

QString MesExtenso(int Mes)
{
    return Classe::NomeMes(Mes);
}

QString MesExtensoTexto(const QString &Mes)
{
    return MesExtenso(Rtl::StrToIntDef(Trim(Mes), 0));
}

QString DataMesDiaAno(const QString &Data)
{
    if (Data.isEmpty())
        return QString();
    return Copy(Data, 4, 2) + u'/' + Copy(Data, 1, 2) + u'/' + Copy(Data, 7, 4) + Copy(Data, 11);
}

QString AnoMes(const QString &Data)
{
    Rtl::TDateTime d;
    if (!Rtl::TryStrToDate(Data, d))
        return QString();
    return Rtl::FormatDateTime(QStringLiteral("yyyymm"), d);
}

int CompletaAno(int DoisDigitos, int AnoAtual)
{
    // The window [AnoAtual - 65, AnoAtual + 34]: in 2026 it is the 1961..2060 of MontaData, and it moves on
    // with the calendar instead of turning 2061 into 1961 for good.
    const int seculo = (AnoAtual + 34) / 100 * 100;
    const int ano = seculo + DoisDigitos % 100;
    return ano > AnoAtual + 34 ? ano - 100 : ano;
}

QString MontaAno(const QString &Data)
{
    QString s = Data;
    s.replace(u'_', u' ');
    // Read by its "/" rather than by position, so a one-character day ("5/") does not shift the month.
    const QStringList partes = s.split(u'/');
    if (partes.size() != 3)
        return s;
    const QString dia = Trim(partes.at(0)), mes = Trim(partes.at(1));
    const auto doisDigitos = [](const QString &t) { return t.isEmpty() ? QStringLiteral("  ") : StrZero(t, 2); };
    const QDate hoje = Rtl::Date().ToQDate();
    QString anoTexto = Rtl::TrimRight(partes.at(2));
    if (Trim(anoTexto).isEmpty()) {
        if (dia.isEmpty())
            return s;
        return StrZero(dia, 2) + u'/' + (mes.isEmpty() ? StrZero(QString::number(hoje.month()), 2) : StrZero(mes, 2)) +
            u'/' + QString::number(hoje.year());
    }
    const QString inicio = doisDigitos(dia) + u'/' + doisDigitos(mes) + u'/';
    if (Trim(Data).size() == 9) // a three-character year: the current millennium in front
        anoTexto.prepend(QString::number(hoje.year()).left(1));
    anoTexto.remove(u' ');
    if (anoTexto.size() >= 3) {
        if (anoTexto.size() == 3)
            Alerta(QStringLiteral("Período inválido.\r") + inicio + anoTexto);
        return inicio + anoTexto;
    }
    const int yy = anoTexto.toInt();
    const int ano = AnoBase > 0 ? (yy < AnoBase ? 2000 : 1900) + yy : CompletaAno(yy, hoje.year());
    return inicio + QString::number(ano);
}

// The class's ValidaData has other message texts and raises on a three-digit year.
bool ValidaData(QLineEdit *Edit, const QString &Rotulo, bool PermiteVazio)
{
    if (!Edit->isEnabled())
        return true;
    const QString texto = MontaAno(TextoEdit(Edit));
    Edit->setText(texto);
    Rtl::TDateTime data;
    if (Rtl::TryStrToDate(texto, data)) {
        Edit->setText(Rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), data));
        return true;
    }
    if (MascaraVazia(Edit)) {
        if (PermiteVazio)
            return true;
        AlertaEFoca(Edit, Rotulo + QStringLiteral(" não pode ficar em branco."), false);
        return false;
    }
    AlertaEFoca(Edit, Rotulo + QStringLiteral(" inválida.  "), true);
    return false;
}

bool ValidaDataIniFim(QLineEdit *EditIni, QLineEdit *EditFim, const QString &RotuloIni, const QString &RotuloFim,
                      const QString &DataAtiva, bool /*Igual*/)
{
    if (!EditIni->isEnabled() || !EditFim->isEnabled())
        return true;
    EditIni->setText(MontaAno(TextoEdit(EditIni)));
    EditFim->setText(MontaAno(TextoEdit(EditFim)));

    // One end of the period; an unreadable one only stops the check when it is the edit being left.
    auto le = [&](QLineEdit *edit, const QString &rotulo, const char *qual, Rtl::TDateTime &data, bool &resultado) {
        if (Rtl::TryStrToDate(TextoEdit(edit), data))
            return true;
        resultado = DataAtiva != QLatin1String(qual);
        if (!resultado) {
            if (MascaraVazia(edit))
                AlertaEFoca(edit, Capitaliza(rotulo) + QStringLiteral(" não pode ficar em branco."), false);
            else
                AlertaEFoca(edit, Capitaliza(rotulo) + QStringLiteral(" inválida."), true);
        }
        return false;
    };

    Rtl::TDateTime ini, fim;
    bool resultado = true;
    if (!le(EditIni, RotuloIni, "Ini", ini, resultado) || !le(EditFim, RotuloFim, "Fim", fim, resultado))
        return resultado;

    if (fim < ini) {
        if (DataAtiva == QLatin1String("Ini")) {
            AlertaEFoca(EditIni,
                        Capitaliza(RotuloIni) + QStringLiteral(" não pode ser maior que ") + Rtl::LowerCase(RotuloFim) +
                            u'.',
                        true);
            return false;
        }
        if (DataAtiva == QLatin1String("Fim")) {
            AlertaEFoca(EditFim,
                        Capitaliza(RotuloFim) + QStringLiteral(" não pode ser menor que ") + Rtl::LowerCase(RotuloIni) +
                            u'.',
                        true);
            return false;
        }
    }
    return true;
}

QString NomeComputador()
{
    return Classe::NomeComputador();
}

double ConverteMoeda(const QString &MoedaOrigem, const QString &MoedaDestino, Rtl::TDateTime Data, double Valor)
{
    return ConverteMoeda(MoedaOrigem, MoedaDestino, Rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), Data), Valor);
}

double ConverteMoeda(const QString &MoedaOrigem, const QString &MoedaDestino, Rtl::TDateTime Data, Rtl::Currency Valor)
{
    return ConverteMoeda(MoedaOrigem, MoedaDestino, Data, Valor.ToDouble());
}

// ---- taxpayer numbers and state registrations ----

bool ValidaCPFCNPJ(const QString &Numero, const QString &TipoPessoa)
{
    return UValidacoes::TValidacoes::ValidaCPFCNPJ(Numero, TipoPessoa);
}

QString DigitoCNPJ(const QString &Texto)
{
    // Weights 2 to 9 from the right, repeating; the letters of an alphanumeric CNPJ weigh their code - 48.
    const QString t = Trim(Texto);
    const int digito = UValidacoes::TValidacoes::DigitoCNPJ(t);
    if (digito < 0) {
        for (const QChar c : t)
            if (!(c >= u'0' && c <= u'9') && !(c >= u'A' && c <= u'Z'))
                throw Rtl::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(c));
        return QStringLiteral("0"); // empty: no sum
    }
    return QString::number(digito);
}

bool ValidaIEAC(const QString &IE)
{
    return RegraDoEstado(IE, "AC");
}
bool ValidaIEAL(const QString &IE)
{
    return RegraDoEstado(IE, "AL");
}
bool ValidaIEAP(const QString &IE)
{
    return RegraDoEstado(IE, "AP");
}
bool ValidaIEAM(const QString &IE)
{
    return RegraDoEstado(IE, "AM");
}
bool ValidaIEBA8(const QString &IE)
{
    return IE.size() == 8 && RegraDoEstado(IE, "BA");
}
bool ValidaIEBA9(const QString &IE)
{
    return IE.size() == 9 && RegraDoEstado(IE, "BA");
}

bool ValidaIEBA(const QString &IE)
{
    if (IE.size() == 8)
        return ValidaIEBA8(IE);
    if (IE.size() == 9)
        return ValidaIEBA9(IE);
    return false;
}

bool ValidaIECE(const QString &IE)
{
    return RegraDoEstado(IE, "CE");
}
bool ValidaIEDF(const QString &IE)
{
    return RegraDoEstado(IE, "DF");
}
bool ValidaIEES(const QString &IE)
{
    return RegraDoEstado(IE, "ES");
}
bool ValidaIEGO(const QString &IE)
{
    return RegraDoEstado(IE, "GO");
}
bool ValidaIEMA(const QString &IE)
{
    return RegraDoEstado(IE, "MA");
}
bool ValidaIEMG(const QString &IE)
{
    return RegraDoEstado(IE, "MG");
}
bool ValidaIEMT(const QString &IE)
{
    return RegraDoEstado(IE, "MT");
}
bool ValidaIEMS(const QString &IE)
{
    return RegraDoEstado(IE, "MS");
}

bool ValidaIEPA(const QString &IE)
{
    // This copy also takes the prefix 75; the digit is the plain nine-digit rule (the one of ES).
    return (IE.startsWith(QLatin1String("15")) || IE.startsWith(QLatin1String("75"))) && RegraDoEstado(IE, "ES");
}

bool ValidaIEPB(const QString &IE)
{
    return RegraDoEstado(IE, "PB");
}
bool ValidaIEPR(const QString &IE)
{
    return RegraDoEstado(IE, "PR");
}
bool ValidaIEPE(const QString &IE)
{
    return RegraDoEstado(IE, "PE");
}
bool ValidaIEPI(const QString &IE)
{
    return RegraDoEstado(IE, "PI");
}
bool ValidaIERJ(const QString &IE)
{
    return RegraDoEstado(IE, "RJ");
}
bool ValidaIERN(const QString &IE)
{
    return RegraDoEstado(IE, "RN");
}
bool ValidaIERS(const QString &IE)
{
    return RegraDoEstado(IE, "RS");
}
bool ValidaIERO(const QString &IE)
{
    return RegraDoEstado(IE, "RO");
}
bool ValidaIERR(const QString &IE)
{
    return RegraDoEstado(IE, "RR");
}
bool ValidaIESC(const QString &IE)
{
    return RegraDoEstado(IE, "SC");
}

bool ValidaIESP(const QString &IE)
{
    // The rural form examines "P" and nine digits only; what follows them is not looked at.
    const bool rural = IE.startsWith(u'P') || IE.startsWith(u'p');
    return RegraDoEstado(rural ? IE.left(10) : IE, "SP");
}

bool ValidaIESE(const QString &IE)
{
    return RegraDoEstado(IE, "SE");
}
bool ValidaIETO(const QString &IE)
{
    return RegraDoEstado(IE, "TO");
}

bool PrefixoIEGO(const QString &Prefixo)
{
    int n = 0;
    if (Prefixo.size() != 2 || !EhNumerico(Prefixo) || !Rtl::TryStrToInt(Prefixo, n))
        return false;
    return n == 10 || n == 11 || n == 15 || (n >= 20 && n <= 29);
}

} // namespace funcoes
