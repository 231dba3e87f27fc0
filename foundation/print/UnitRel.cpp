#include "foundation/print/UnitRel.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Win1252.h"
#include <QDir>
#include <QFile>

namespace UnitRel {

namespace {
const QString kInicio = QStringLiteral("[Pag%d INICIO]");
const QString kLinha = QStringLiteral("[Pag%d,Lin%d]=");
const QString kFim = QStringLiteral("[Pag%d FIM]");

// The template with its first %d replaced by the page and the second (when there is one) by the line.
QString formata(const QString &modelo, int pagina, int linha = 0)
{
    QString s = modelo;
    const qsizetype p = s.indexOf(QLatin1String("%d"));
    if (p >= 0)
        s.replace(p, 2, QString::number(pagina));
    const qsizetype l = s.indexOf(QLatin1String("%d"));
    if (l >= 0)
        s.replace(l, 2, QString::number(linha));
    return s;
}

bool digitos(const QString &s, int &valor)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!c.isDigit() || c.unicode() > 0x7F)
            return false;
    bool ok = false;
    valor = s.toInt(&ok);
    return ok;
}

// Page and line number of a line of the file; each one is left untouched when the line does not carry it.
void numerosDaLinha(QString s, int &pagina, int &linha)
{
    if (s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('\r')))
        s.chop(1);
    if (s.trimmed().isEmpty() || !s.startsWith(QLatin1String("[Pag")))
        return;
    const qsizetype inicio = 4;
    const qsizetype virgula = s.indexOf(QLatin1String(",Lin"), inicio);
    int valor = 0;
    if (virgula >= 0) {
        if (digitos(s.mid(inicio, virgula - inicio), valor))
            pagina = valor;
        const qsizetype fecha = s.indexOf(QLatin1Char(']'), virgula);
        if (fecha >= 0 && digitos(s.mid(virgula + 4, fecha - virgula - 4), valor))
            linha = valor;
        return;
    }
    qsizetype fim = inicio;
    while (fim < s.size() && s.at(fim).isDigit())
        ++fim;
    const QString resto = s.mid(fim);
    if ((resto == QLatin1String(" INICIO]") || resto == QLatin1String(" FIM]")) &&
        digitos(s.mid(inicio, fim - inicio), valor))
        pagina = valor;
}

QByteArray paraArquivo(const QString &texto)
{
    QByteArray out;
    out.reserve(texto.size());
    for (QChar c : texto) {
        QByteArray b;
        out.append(Rtl::ToWin1252(QString(c), b) ? b : QByteArray("?"));
    }
    return out;
}
} // namespace

TFilePage::TFilePage()
    : mFileName(QDir::currentPath() + QStringLiteral("/filepage1.txt"))
{
}

TFilePage::~TFilePage()
{
    if (!mFileError && mFileTxt)
        mFileTxt->close();
}

bool TFilePage::CriaFile()
{
    mFileError = false;
    mLastPage = 0;
    mLastLine = 0;
    mFileTxt = std::make_unique<QFile>(mFileName);
    if (QFile::exists(mFileName))
        QFile::remove(mFileName);
    if (!mFileTxt->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        mFileError = true;
        return false;
    }
    return true;
}

bool TFilePage::OpenFile()
{
    mFileError = false;
    mLastPage = 0;
    mLastLine = 0;
    mFileTxt = std::make_unique<QFile>(mFileName);
    if (!mFileTxt->open(QIODevice::ReadOnly)) {
        mFileError = true;
        return false;
    }
    // Where the last character other than a blank or a line end sits: reading stops there.
    qint64 fim = mFileTxt->size();
    while (fim > 0) {
        const qint64 bloco = qMin<qint64>(fim, 4096);
        mFileTxt->seek(fim - bloco);
        const QByteArray b = mFileTxt->read(bloco);
        qsizetype i = b.size();
        while (i > 0 && (b.at(i - 1) == ' ' || b.at(i - 1) == '\t' || b.at(i - 1) == '\r' || b.at(i - 1) == '\n'))
            --i;
        if (i > 0) {
            fim = fim - bloco + i;
            break;
        }
        fim -= bloco;
    }
    mFimUtil = fim;
    mFileTxt->seek(0);
    return true;
}

void TFilePage::Escreve(const QString &linha)
{
    const QByteArray bytes = paraArquivo(linha) + "\r\n";
    if (mFileTxt->write(bytes) != bytes.size())
        throw Rtl::EInOutError(QStringLiteral("Erro ao gravar o arquivo de páginas \"%1\": %2")
                                   .arg(mFileName, mFileTxt->errorString()));
}

void TFilePage::WriteLine(int pNumPage, int pNumLine, const QString &pLine)
{
    if (mFileError || !mFileTxt || !mFileTxt->isWritable())
        return;
    // A new job starts at page 1 without closing the previous one; a page begun at line 0 goes on.
    if (pNumPage <= 1 && pNumLine <= 1 && !(pNumPage == mLastPage && pNumLine > mLastLine)) {
        mLastPage = 0;
        mLastLine = 0;
    }
    if (pNumPage != mLastPage && mLastPage > 0)
        Escreve(formata(kFim, mLastPage));
    // The start marker goes before the first line of the page, line 0 included (reports without page header
    // start their pages there), so that reading a page back finds that line too.
    if (pNumPage != mLastPage || (pNumLine == 1 && mLastLine != 0))
        Escreve(formata(kInicio, pNumPage));
    Escreve(formata(kLinha, pNumPage, pNumLine) + pLine);
    mLastPage = pNumPage;
    mLastLine = pNumLine;
}

void TFilePage::SaveFile()
{
    if (mFileError || !mFileTxt || !mFileTxt->isWritable())
        return;
    Escreve(formata(kFim, mLastPage));
    mFileTxt->flush();
    mFileTxt->close();
}

bool TFilePage::LeLinha(QString &linha)
{
    const QByteArray b = mFileTxt->readLine();
    if (b.isEmpty() && mFileTxt->error() != QFileDevice::NoError && !mFileTxt->atEnd())
        throw Rtl::EInOutError(QStringLiteral("Erro ao ler o arquivo de páginas \"%1\": %2")
                                   .arg(mFileName, mFileTxt->errorString()));
    linha = Rtl::FromWin1252(b);
    if (linha.endsWith(QLatin1Char('\n')))
        linha.chop(1);
    if (linha.endsWith(QLatin1Char('\r')))
        linha.chop(1);
    return !b.isEmpty();
}

bool TFilePage::FimDoArquivo() const { return mFileTxt->pos() >= mFimUtil; }

void TFilePage::Volta() { mFileTxt->seek(0); }

int TFilePage::BuscaChave(int pagina, int &linha, const QString &modelo, QString &texto)
{
    const QString chave = formata(modelo, pagina, linha);
    const QString chaveFim = formata(kFim, pagina);
    int paginaLida = 0;
    int linhaLida = 0;
    if (pagina < mLastPage || (pagina == mLastPage && linha < mLastLine))
        Volta();
    for (;;) {
        QString s;
        LeLinha(s);
        if (s.startsWith(chave)) {
            texto = s.mid(chave.size());
            mLastPage = pagina;
            mLastLine = linha;
            return rbAchou;
        }
        numerosDaLinha(s, paginaLida, linhaLida);
        if (paginaLida > pagina) {
            Volta();
            mLastPage = paginaLida;
            mLastLine = 0;
            linha = 0;
            return rbFimPagina;
        }
        if (FimDoArquivo()) {
            Volta();
            mLastPage = 0;
            mLastLine = 0;
            linha = 0;
            return paginaLida == pagina ? rbFimArquivo : rbNaoAchou;
        }
        if (s.startsWith(chaveFim)) {
            const int pedida = linha;
            mLastPage = pagina + 1;
            mLastLine = 0;
            linha = 0;
            return pedida > linhaLida ? rbFimPagina : rbNaoAchou;
        }
        if (paginaLida == pagina && linha < linhaLida) {
            // The line asked for is missing and a later one follows: that one is the answer.
            const QString chaveLida = formata(kLinha, pagina, linhaLida);
            texto = s.startsWith(chaveLida) ? s.mid(chaveLida.size()) : QString();
            mLastPage = pagina;
            mLastLine = linhaLida;
            linha = linhaLida;
            return rbAchou;
        }
        mLastPage = paginaLida;
        mLastLine = linhaLida;
    }
}

bool TFilePage::ReadPage(int pNumPage, QString &pPage)
{
    pPage.clear();
    if (mFileError || !mFileTxt || !mFileTxt->isReadable())
        return false;
    int linha = 0;
    QString texto;
    if (BuscaChave(pNumPage, linha, kInicio, texto) != rbAchou)
        return false;
    // From line 0: pages of reports without page header begin there.
    linha = 0;
    for (;;) {
        if (BuscaChave(pNumPage, linha, kLinha, texto) != rbAchou)
            break;
        pPage += texto + QStringLiteral("\r\n");
        ++linha;
    }
    return true;
}

int TFilePage::TotNumPages()
{
    if (mFileError || !mFileTxt || !mFileTxt->isReadable())
        return 0;
    Volta();
    int lidas = 0;
    QString ultima;
    while (!FimDoArquivo()) {
        if (!LeLinha(ultima))
            break;
        ++lidas;
    }
    int pagina = -1;
    int linha = 0;
    numerosDaLinha(ultima, pagina, linha);
    Volta();
    mLastPage = 0;
    mLastLine = 0;
    return pagina >= 0 ? pagina : lidas + 1;
}

void TFilePage::DeleteFile()
{
    if (mFileError)
        return;
    if (mFileTxt)
        mFileTxt->close();
    QFile::remove(mFileName);
}

} // namespace UnitRel
