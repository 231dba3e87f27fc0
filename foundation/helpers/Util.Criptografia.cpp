#include "foundation/helpers/Util.Criptografia.h"
#include "foundation/helpers/Util.Funcoes.h"
#include "platform/os/Os.h"
#include "platform/rtl/Exception.h"
#include <QByteArray>
#include <QFile>
#include <QSaveFile>

namespace Util::Criptografia {

namespace {

// Fixed values of the installation: texts already stored decode only with these same values.
constexpr char16_t kTabela[] = u"Q7M2ZK9XA4TW1RC8FJ5HN0EUB3YG6LVSPDIO";
constexpr int kTamanhoTabela = 36;
static_assert(sizeof(kTabela) / sizeof(kTabela[0]) == kTamanhoTabela + 1);
constexpr quint16 kEstadoInicial = 27197;
constexpr quint32 kMultiplicador = 20071;
constexpr quint32 kModulo = 65521;
// The state stays below the modulus and a key character below 65536, so the step never overflows 32 bits.
static_assert((kModulo - 1 + 65535ull) * kMultiplicador <= 0xFFFFFFFFull);

constexpr int kLinhaBase64 = 76;

QString Chave()
{
    const QString padrao = QStringLiteral("PORVIQ");
    const QString chave = Os::Setting(QStringLiteral("CRYPT_KEY"), padrao);
    return chave.isEmpty() ? padrao : chave;
}

int PosicaoNaTabela(QChar c)
{
    for (int i = 0; i < kTamanhoTabela; ++i)
        if (kTabela[i] == c.unicode())
            return i;
    return 0;
}

// Moves the state on after the character at 1-based position `i`.
quint16 Passo(quint16 estado, int i, const QString &chave)
{
    const quint32 codigo = chave.at(i % chave.size()).unicode();
    return static_cast<quint16>(((estado + codigo) * kMultiplicador) % kModulo);
}

int Deslocamento(quint16 estado)
{
    return (estado >> 8) % 19;
}

// Same name, base name and folder, another extension (which includes its dot).
QString TrocaExtensao(const QString &arquivo, const QString &extensao)
{
    const qsizetype barra = qMax(arquivo.lastIndexOf(QLatin1Char('/')), arquivo.lastIndexOf(QLatin1Char('\\')));
    const qsizetype ponto = arquivo.lastIndexOf(QLatin1Char('.'));
    return (ponto > barra ? arquivo.left(ponto) : arquivo) + extensao;
}

// XOR with the password, one unchanged byte per round: applying it twice gives the input back.
void EmbaralhaArquivo(const QString &origem, const QString &destino, const QString &pSenha)
{
    QFile in(origem);
    if (!in.open(QIODevice::ReadOnly))
        throw Rtl::EInOutError(
            QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2.").arg(origem, in.errorString()));
    QByteArray dados = in.readAll();
    in.close();

    const int tamSenha = int(pSenha.size());
    int k = 0;
    for (char &b : dados) {
        if (k > tamSenha)
            k = 0;
        if (k != 0)
            b = static_cast<char>(static_cast<quint8>(b) ^ (pSenha.at(k - 1).unicode() & 0xFF));
        ++k;
    }

    QSaveFile out(destino);
    if (!out.open(QIODevice::WriteOnly) || out.write(dados) != dados.size() || !out.commit())
        throw Rtl::EInOutError(
            QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.").arg(destino, out.errorString()));
}

} // namespace

namespace Embaralhador {

QString Encripta(const QString &pValor, int pTamanho)
{
    QString valor = pValor;
    if (valor.size() < pTamanho)
        valor += QString(pTamanho - valor.size(), QChar(0));

    const QString chave = Chave();
    QString result;
    result.reserve(valor.size() * 2);
    quint16 estado = kEstadoInicial;
    for (int i = 1; i <= valor.size(); ++i) {
        const quint16 codigo = valor.at(i - 1).unicode();
        const int off = Deslocamento(estado);
        const int x = (estado ^ codigo) & 0xFF;
        result += QChar(kTabela[off + (x % 16)]);
        result += QChar(kTabela[off + (x / 16)]);
        estado = static_cast<quint16>(estado ^ codigo);
        estado = Passo(estado, i, chave);
    }
    return result;
}

QString Decripta(const QString &pValor)
{
    const QString chave = Chave();
    QString result;
    result.reserve(pValor.size() / 2 + 1);
    quint16 estado = kEstadoInicial;
    int i = 0;
    for (qsizetype p = 0; p < pValor.size(); p += 2) {
        ++i;
        quint16 codigo = 0;
        if (p + 1 < pValor.size()) {
            const int off = Deslocamento(estado);
            const int a = PosicaoNaTabela(pValor.at(p)) - off;
            const int b = PosicaoNaTabela(pValor.at(p + 1)) - off;
            codigo = static_cast<quint16>(((a + 16 * b) ^ estado) & 0xFF);
        }
        result += QChar(codigo);
        estado = static_cast<quint16>(estado ^ codigo);
        estado = Passo(estado, i, chave);
    }
    const qsizetype zero = result.indexOf(QChar(0));
    if (zero >= 0)
        result.truncate(zero);
    return result;
}

QString EncriptaASCII(const QString &pString, quint16 pTamanho)
{
    const Util::Funcoes::TFuncoes &funcoes = Util::Funcoes::TFuncoes::get();
    QString result;
    result.reserve(pTamanho * 3);
    for (int i = pTamanho; i >= 1; --i) {
        const QChar c = i <= pString.size() ? pString.at(i - 1) : QLatin1Char(' ');
        // Three digits a character; codes above 999 keep their last three.
        result += funcoes.StrZero(static_cast<qint64>(c.unicode()), 3);
    }
    return result;
}

QString DecriptaASCII(const QString &pString, int pTamanho)
{
    QString result;
    for (int k = 0; k < pTamanho; ++k) {
        const QString grupo = pString.mid(3 * (pTamanho - k) - 3, 3);
        bool ok = false;
        const int codigo = grupo.toInt(&ok, 10);
        if (!ok)
            throw Rtl::EConvertError(QStringLiteral("\"%1\" não é um valor inteiro válido.").arg(grupo));
        result += QChar(static_cast<char16_t>(codigo));
    }
    return result;
}

} // namespace Embaralhador

TCriptografia *TCriptografia::get()
{
    static TCriptografia instance;
    return &instance;
}

QString TCriptografia::encriptaString(const QString &pValor, int pTamanho) const
{
    return Embaralhador::Encripta(pValor, pTamanho);
}

QString TCriptografia::decriptaString(const QString &pValor) const
{
    return Embaralhador::Decripta(pValor);
}

QString TCriptografia::EncriptaASCII(const QString &pString, quint16 pTamanho) const
{
    return Embaralhador::EncriptaASCII(pString, pTamanho);
}

QString TCriptografia::DecriptaASCII(const QString &pString, int pTamanho) const
{
    return Embaralhador::DecriptaASCII(pString, pTamanho);
}

QString TCriptografia::EncriptaBase64(const QString &pString) const
{
    const QString plano = QString::fromLatin1(pString.toUtf8().toBase64());
    QString result;
    result.reserve(plano.size() + plano.size() / kLinhaBase64 * 2);
    for (qsizetype p = 0; p < plano.size(); p += kLinhaBase64) {
        if (p > 0)
            result += QStringLiteral("\r\n");
        result += plano.mid(p, kLinhaBase64);
    }
    return result;
}

QString TCriptografia::DecriptaBase64(const QString &pString) const
{
    // Line breaks and any other character outside the alphabet are skipped.
    return QString::fromUtf8(QByteArray::fromBase64(pString.toLatin1()));
}

bool TCriptografia::encriptaArquivo(const QString &pArquivo, const QString &pSenha, const TCallBack &) const
{
    EmbaralhaArquivo(pArquivo, TrocaExtensao(pArquivo, QStringLiteral(".kvl")), pSenha);
    return true;
}

bool TCriptografia::decriptaArquivo(const QString &pArquivo, const QString &pSenha, const QString &pExtensao,
                                    const TCallBack &) const
{
    EmbaralhaArquivo(pArquivo, TrocaExtensao(pArquivo, QLatin1Char('.') + pExtensao), pSenha);
    return true;
}

} // namespace Util::Criptografia
