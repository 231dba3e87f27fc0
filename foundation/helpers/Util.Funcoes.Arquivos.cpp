// Files.
#include "foundation/helpers/Util.Funcoes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include <QDir>
#include <QFile>

namespace Util::Funcoes {

using Rtl::Trim;

// ====================================================================================================
// Files

qint64 TFuncoes::TamanhoArquivo(const QString &pNomeArquivo) const
{
    if (!Rtl::FileExists(pNomeArquivo))
        return 0;
    QFile arquivo(pNomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Rtl::EInOutError(QStringLiteral("Falha ao capturar tamanho do arquivo: ") + arquivo.errorString());
    return arquivo.size();
}

namespace {

QString TextoTamanho(double valor, const char *unidade)
{
    return Rtl::FormatFloat(QStringLiteral("0.00"), valor) + QLatin1String(unidade);
}

} // namespace

QString TFuncoes::TamanhoArquivoFromBytesToString(qint64 pTamanhoEmBytes, bool pValorArredondado) const
{
    if (pTamanhoEmBytes == 0)
        return QStringLiteral("Nenhum");
    const double b = static_cast<double>(pTamanhoEmBytes);
    if (pValorArredondado) {
        if (pTamanhoEmBytes <= 999999)
            return TextoTamanho(b / 1000, " KB");
        if (pTamanhoEmBytes <= 999999999)
            return TextoTamanho(b / 1e6, " MB");
        return TextoTamanho(b / 1e9, " GB");
    }
    if (pTamanhoEmBytes <= 1048575)
        return TextoTamanho(b / 1024, " KB");
    if (pTamanhoEmBytes <= 1073741823)
        return TextoTamanho(b / 1048576, " MB");
    return TextoTamanho(b / 1073741824.0, " GB");
}

QString TFuncoes::TamanhoArquivoFromKilobytesToString(qint64 pTamanhoEmKilobytes, bool pValorArredondado) const
{
    if (pTamanhoEmKilobytes == 0)
        return QStringLiteral("Nenhum");
    const double kb = static_cast<double>(pTamanhoEmKilobytes);
    if (pValorArredondado) {
        const double b = kb * 1000;
        if (b < 1e6)
            return TextoTamanho(kb, " KB");
        if (b < 1e9)
            return TextoTamanho(b / 1e6, " MB");
        return TextoTamanho(b / 1e9, " GB");
    }
    const double b = kb * 1024;
    if (b < 1048576)
        return TextoTamanho(kb, " KB");
    if (b < 1073741824.0)
        return TextoTamanho(b / 1048576, " MB");
    return TextoTamanho(b / 1073741824.0, " GB");
}

QString TFuncoes::TamanhoArquivoFromMegabytesToString(qint64 pTamanhoEmMegabytes, bool pValorArredondado) const
{
    if (pTamanhoEmMegabytes == 0)
        return QStringLiteral("Nenhum");
    const double mb = static_cast<double>(pTamanhoEmMegabytes);
    if (pValorArredondado) {
        const double b = mb * 1e6;
        return b < 1e9 ? TextoTamanho(mb, " MB") : TextoTamanho(b / 1e9, " GB");
    }
    const double b = mb * 1048576;
    return b < 1073741824.0 ? TextoTamanho(mb, " MB") : TextoTamanho(b / 1073741824.0, " GB");
}

QString TFuncoes::RetornaUltimasLinhasArquivo(const QString &pCaminhoArquivo, int pNumLinhas) const
{
    if (!Rtl::FileExists(pCaminhoArquivo))
        return QString();
    QFile arquivo(pCaminhoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    QString texto = QString::fromUtf8(arquivo.readAll());
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast(); // the line break that ends the file opens no line
    const qsizetype total = linhas.size();
    const qsizetype inicio = (pNumLinhas == -1 || pNumLinhas >= total) ? 0 : total - pNumLinhas;
    QString r;
    for (qsizetype i = inicio; i < total; ++i)
        r += Trim(linhas.at(i)) + QStringLiteral(" | ");
    return r;
}

QString TFuncoes::ExtractFileNameFromURL(const QString &FileName) const
{
    const qsizetype i = qMax(FileName.lastIndexOf(QLatin1Char('/')), FileName.lastIndexOf(QLatin1Char(':')));
    return FileName.mid(i + 1);
}

bool TFuncoes::ValidaDiretorioVazio(const QString &pCaminhoDir) const
{
    if (!Rtl::DirectoryExists(pCaminhoDir))
        return true;
    const QDir pasta(pCaminhoDir);
    if (!pasta.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        return false;
    return pasta.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace Util::Funcoes
