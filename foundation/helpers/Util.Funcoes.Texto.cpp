// Padding, digits and characters, encodings and codes.
#include "foundation/helpers/Util.Funcoes.h"
#include "foundation/helpers/Util.Criptografia.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"
#include <QRandomGenerator>

namespace Util::Funcoes {

using Rtl::Copy;
using Rtl::Trim;

namespace {

// ---- character classes ----

const QString &Especiais()
{
    static const QString s = QStringLiteral("&;ØøÐÞþðÆßæ¼½¡¾£©¥®§ª¤²¦³«¹¬¯µº¶´·¨°±¸»¿×¢÷^;ºª`~");
    return s;
}
const QString &Simbolos()
{
    static const QString s = QStringLiteral("\\/*-+[]{}()_=*''\"!?|<>#$%@&;:,.");
    return s;
}
const QString &SimbolosPerigosos()
{
    static const QString s = QStringLiteral("\\*+[]{}_''\"|<>#$%@&");
    return s;
}
const QString &Alfa()
{
    static const QString s = QStringLiteral("àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ€");
    return s;
}
const QString &Normais()
{
    static const QString s = QStringLiteral("aaaaaaeeeeiiiiooooouuuucyynAAAAAAEEEEIIIIOOOOOUUUUCYYNC");
    return s;
}

QString Remove(const QString &texto, const QString &classe)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (!classe.contains(c))
            r += c;
    return r;
}

// Accented letters to their plain form, or removed.
QString TrocaAlfa(const QString &texto, bool remover)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const qsizetype i = Alfa().indexOf(c);
        if (i < 0)
            r += c;
        else if (!remover)
            r += Normais().at(i);
    }
    return r;
}

// A bounded number from the process-wide generator (thread-safe, seeded by Qt).
int Sorteia(int limite)
{
    return static_cast<int>(QRandomGenerator::global()->bounded(limite));
}

} // namespace

// ====================================================================================================
// Padding and fixed widths

QString TFuncoes::StrZero(const QString &pValor, int pTamanho) const
{
    QString s = Trim(pValor);
    if (pTamanho <= 0)
        return QString();
    if (s.size() > pTamanho)
        s = s.right(pTamanho);
    return s.rightJustified(pTamanho, QLatin1Char('0'));
}

QString TFuncoes::StrZero(qint64 pValor, int pTamanho) const
{
    return StrZero(QString::number(pValor), pTamanho);
}

QString TFuncoes::PadL(const QString &pString, int pTamanho) const
{
    if (pTamanho <= 0)
        return pString;
    return pString.right(pTamanho).rightJustified(pTamanho, QLatin1Char(' '));
}

QString TFuncoes::PadR(const QString &pString, int pTamanho) const
{
    if (pTamanho <= 0)
        return QString();
    return Trim(pString.left(pTamanho)).leftJustified(pTamanho, QLatin1Char(' '));
}

QString TFuncoes::PadC(const QString &pString, int pTamanho) const
{
    QString s = pString;
    while (s.size() < pTamanho)
        s = QLatin1Char(' ') + s + QLatin1Char(' ');
    return s.left(qMax(0, pTamanho));
}

QString TFuncoes::RetornaEspaco(int pTamanho) const
{
    return pTamanho <= 0 ? QString() : QString(pTamanho, QLatin1Char(' '));
}

QString TFuncoes::CopyRight(const QString &pString, int pQuantidade) const
{
    return pQuantidade <= 0 ? QString() : pString.right(pQuantidade);
}

QString TFuncoes::ReduzTamanhoPatchFile(const QString &pCaminho, int pTamanho) const
{
    if (pCaminho.size() <= pTamanho + 3)
        return pCaminho;
    // The abbreviation uses the separator the path itself uses.
    const bool barraInvertida = pCaminho.contains(QLatin1Char('\\')) && !pCaminho.contains(QLatin1Char('/'));
    const QString reticencias = barraInvertida ? QStringLiteral("..\\") : QStringLiteral("../");
    const QString nome = Rtl::ExtractFileName(pCaminho);
    const QString pasta = Rtl::ExtractFilePath(pCaminho);
    return Copy(pasta, 1, pTamanho - static_cast<int>((reticencias + nome).size())) + reticencias + nome;
}

QString TFuncoes::EliminaEspacoDuplo(const QString &pTexto) const
{
    QString r;
    r.reserve(pTexto.size());
    for (QChar c : pTexto) {
        if (c == QLatin1Char(' ') && (r.isEmpty() || r.back() == QLatin1Char(' ')))
            continue;
        r += c;
    }
    return r;
}

QString TFuncoes::AdicionaQuebraLinha(const QString &pTexto, int pTamanhoLinha) const
{
    if (pTamanhoLinha <= 0)
        return pTexto;
    QString r;
    for (qsizetype i = 0; i < pTexto.size(); i += pTamanhoLinha) {
        const QString linha = pTexto.mid(i, pTamanhoLinha);
        r += linha;
        if (linha.size() == pTamanhoLinha)
            r += QStringLiteral("\r\n");
    }
    return r;
}

// ====================================================================================================
// Digits and characters

QString TFuncoes::SoNumero(const QString &pValor) const
{
    QString r;
    for (QChar c : pValor)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

bool TFuncoes::isNumero(const QString &pValor) const
{
    for (QChar c : pValor)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

int TFuncoes::CharToInt(QChar ch) const
{
    return ch.unicode() - 48;
}

QChar TFuncoes::IntToChar(int pInt) const
{
    return QChar(pInt + 48);
}

QString TFuncoes::RetiraZeroAEsquerda(const QString &pNumero) const
{
    qint64 v = 0;
    return Rtl::TryStrToInt64(pNumero, v) ? QString::number(v) : QString();
}

QString TFuncoes::Troca(const QString &pString, const QString &pAnterior, const QString &pNovo) const
{
    if (pAnterior.isEmpty())
        return pString;
    QString r = pString;
    return r.replace(pAnterior, pNovo, Qt::CaseSensitive);
}

int TFuncoes::PosLast(const QString &SubStr, const QString &S) const
{
    if (SubStr.isEmpty())
        return 0;
    return static_cast<int>(S.lastIndexOf(SubStr)) + 1;
}

QString TFuncoes::RetornarConteudoEntre(const QString &Frase, const QString &Inicio, const QString &Fim,
                                        bool IncluiInicioFim) const
{
    const qsizetype ini = Frase.indexOf(Inicio);
    if (Inicio.isEmpty() || Fim.isEmpty() || ini < 0)
        return QString();
    const qsizetype fim = Frase.indexOf(Fim, ini + Inicio.size());
    if (fim < 0)
        return QString();
    if (IncluiInicioFim)
        return Frase.mid(ini, fim + Fim.size() - ini);
    return Frase.mid(ini + Inicio.size(), fim - ini - Inicio.size());
}

QString TFuncoes::TrocaAcento(const QString &pTexto) const
{
    return Remove(TrocaAlfa(Trim(pTexto), false), Especiais());
}

QString TFuncoes::RetiraCaracteres(const QString &pTexto, TCaracteres pCaracteres) const
{
    // Each step works on what the previous ones left; a text emptied by one class stays empty.
    QString r = pTexto;
    if (pCaracteres.Contains(ccEspeciais))
        r = Remove(r, Especiais());
    if (pCaracteres.Contains(ccSimbolos))
        r = Remove(r, Simbolos());
    if (pCaracteres.Contains(ccSimbolosPerigosos))
        r = Remove(r, SimbolosPerigosos());
    if (pCaracteres.Contains(ccAlfa))
        r = TrocaAlfa(r, pCaracteres.Contains(ccNormais));
    if (pCaracteres.Contains(ccNormais))
        r = Remove(r, Normais());
    return r;
}

bool TFuncoes::IsCaractere(QChar &pChar, TCaracteres pCaracteres)
{
    if (pCaracteres.Contains(ccEspeciais) && Especiais().contains(pChar))
        return true;
    if (pCaracteres.Contains(ccSimbolos) && Simbolos().contains(pChar))
        return true;
    if (pCaracteres.Contains(ccAlfa)) {
        const qsizetype i = Alfa().indexOf(pChar);
        if (i >= 0) {
            if (pCaracteres.Contains(ccNormais))
                return true;
            pChar = Normais().at(i);
            return false;
        }
    }
    return pCaracteres.Contains(ccNormais) && Normais().contains(pChar);
}

QString TFuncoes::RemoveCaracteresEspeciais(const QString &pTexto) const
{
    if (pTexto.isEmpty())
        return pTexto;
    return Trim(RetiraCaracteres(EliminaEspacoDuplo(pTexto), {ccEspeciais, ccAlfa, ccSimbolosPerigosos}));
}

// ====================================================================================================
// Encodings and codes

QString TFuncoes::ConverteEspecialXMLToStr(const QString &pTexto) const
{
    QString s = pTexto;
    for (qsizetype ini = s.indexOf(QLatin1String("&#")); ini >= 0; ini = s.indexOf(QLatin1String("&#"))) {
        // The reference ends at the first ';' after its "&#".
        const qsizetype fim = s.indexOf(QLatin1Char(';'), ini + 2);
        if (fim < 0)
            return s;
        const QString digitos = s.mid(ini + 2, fim - ini - 2);
        bool ok = false;
        const uint codigo = digitos.toUInt(&ok, 10);
        if (!ok || !isNumero(digitos) || codigo > 0x10FFFF)
            return s;
        const char32_t c = codigo;
        s.replace(s.mid(ini, fim - ini + 1), QString::fromUcs4(&c, 1));
    }
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&amp;"), QLatin1String("&&"));
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return s;
}

QString TFuncoes::AsciiToHex(const QByteArray &pBinaryString) const
{
    return QString::fromLatin1(pBinaryString.toHex().toUpper());
}

QByteArray TFuncoes::StrToAnsiChar(const QString &pTexto) const
{
    QByteArray r;
    r.reserve(pTexto.size());
    for (QChar c : pTexto) {
        QByteArray b;
        r += Rtl::ToWin1252(QString(c), b) ? b : QByteArray("?");
    }
    return r;
}

QByteArray TFuncoes::StrCrypt(const QByteArray &AString, const QByteArray &StrChave) const
{
    if (AString.isEmpty() || StrChave.isEmpty())
        return AString;
    QByteArray r = AString;
    const qsizetype n = StrChave.size();
    for (qsizetype i = 1; i <= r.size(); ++i) {
        qsizetype k = i % n;
        if (k == 0)
            k = n;
        const char chave = StrChave.at(k - 1);
        if (r.at(i - 1) != chave)
            r[i - 1] = static_cast<char>(r.at(i - 1) ^ chave);
    }
    return r;
}

QString TFuncoes::Descripta(const QString &pString, int pTamanho) const
{
    return Util::Criptografia::Embaralhador::DecriptaASCII(pString, pTamanho);
}

QString TFuncoes::Base26(qint64 pId) const
{
    QString r;
    while (pId > 0) {
        --pId;
        r.prepend(QChar(u'A' + static_cast<int>(pId % 26)));
        pId /= 26;
    }
    return r;
}

QString TFuncoes::Base36(qint64 pNumero, int pQuantidadeCasas) const
{
    static const QString digitos = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (pNumero < 0 || pQuantidadeCasas < 0)
        throw Rtl::Exception(QStringLiteral("Limite excedido."));
    QString r;
    qint64 n = pNumero;
    for (int i = 0; i < pQuantidadeCasas; ++i) {
        r.prepend(digitos.at(static_cast<int>(n % 36)));
        n /= 36;
    }
    if (n != 0)
        throw Rtl::Exception(QStringLiteral("Limite excedido."));
    return r;
}

QString TFuncoes::geraCodigoAleatorio() const
{
    QRandomGenerator gerador(QRandomGenerator::system()->generate());
    int numeros[10];
    for (int i = 0; i < 10; ++i)
        numeros[i] = i + 1;
    for (int i = 9; i > 0; --i)
        std::swap(numeros[i], numeros[gerador.bounded(i + 1)]);
    QString r;
    for (int n : numeros)
        r += QString::number(n);
    return r;
}

QString TFuncoes::GeraStringHash(int pTamanho, int pTipo) const
{
    static const char *const alfabetos[7] = {
        "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
        "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "1234567890abcdefghijklmnopqrstuvwxyz",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
        "1234567890",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "abcdefghijklmnopqrstuvwxyz",
    };
    if (pTipo < 0 || pTipo > 6 || pTamanho <= 0)
        return QString();
    const QString alfabeto = QString::fromLatin1(alfabetos[pTipo]);
    QString r;
    r.reserve(pTamanho);
    for (int i = 0; i < pTamanho; ++i)
        r += alfabeto.at(Sorteia(static_cast<int>(alfabeto.size())));
    return r;
}

} // namespace Util::Funcoes
