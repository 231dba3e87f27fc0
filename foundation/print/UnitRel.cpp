#include "foundation/print/UnitRel.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Win1252.h"
#include <QDir>
#include <QFile>
#include <limits>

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

TFilePage::TFilePage() : mFileName(QDir::currentPath() + QStringLiteral("/filepage1.txt"))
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
    mPaginas.clear();
    mTotPaginas = 0;
    mFileTxt = std::make_unique<QFile>(mFileName);
    if (!mFileTxt->open(QIODevice::ReadOnly)) {
        mFileError = true;
        return false;
    }
    const QByteArray conteudo = mFileTxt->readAll();
    if (mFileTxt->error() != QFileDevice::NoError)
        throw Rtl::EInOutError(
            QStringLiteral("Erro ao ler o arquivo de páginas \"%1\": %2").arg(mFileName, mFileTxt->errorString()));
    Indexa(conteudo);
    return true;
}

// One pass over the file. A page's lines are those after its first start marker, up to its end marker, another
// page's marker or a line of a later page; a line numbered below one already taken is a leftover and skipped.
void TFilePage::Indexa(const QByteArray &conteudo)
{
    QList<QByteArrayView> brutas;
    for (qsizetype i = 0; i < conteudo.size();) {
        qsizetype f = conteudo.indexOf('\n', i);
        if (f < 0)
            f = conteudo.size();
        QByteArrayView linha = QByteArrayView(conteudo).sliced(i, f - i);
        if (linha.endsWith('\r'))
            linha.chop(1);
        brutas.append(linha);
        i = f + 1;
    }
    // Lines of nothing but blanks at the end of the file are no lines.
    while (!brutas.isEmpty() && brutas.last().trimmed().isEmpty())
        brutas.removeLast();
    const auto danificado = [this](const QString &motivo) {
        return Rtl::EInOutError(QStringLiteral("Arquivo de páginas \"%1\" danificado: %2").arg(mFileName, motivo));
    };
    int paginaAberta = -1; // the page whose lines are being taken
    int proximaLinha = 0;
    int paginaLida = -1; // of the last line
    for (const QByteArrayView bruta : brutas) {
        const QString s = Rtl::FromWin1252(bruta.data(), bruta.size());
        int pagina = -1;
        int linha = -1;
        numerosDaLinha(s, pagina, linha);
        paginaLida = pagina;
        if (pagina < 0)
            continue;
        if (pagina == std::numeric_limits<int>::max())
            throw danificado(QStringLiteral("número de página %1 fora do limite").arg(pagina));
        if (linha > brutas.size())
            throw danificado(QStringLiteral("a linha %1 da página %2 passa das %3 linhas do arquivo")
                                 .arg(linha)
                                 .arg(pagina)
                                 .arg(brutas.size()));
        if (s.startsWith(formata(kInicio, pagina)) || s.startsWith(formata(kFim, pagina))) {
            // A start or an end marker closes the page being read; a start marker opens its page the first time.
            paginaAberta = -1;
            if (s.startsWith(formata(kInicio, pagina)) && mPaginas.find(pagina) == mPaginas.end()) {
                mPaginas[pagina];
                paginaAberta = pagina;
                proximaLinha = 0;
            }
            continue;
        }
        const QString chaveLinha = formata(kLinha, pagina, linha);
        if (pagina == paginaAberta && linha >= proximaLinha && s.startsWith(chaveLinha)) {
            mPaginas[pagina].append(s.mid(chaveLinha.size()));
            proximaLinha = linha + 1;
        } else if (pagina > paginaAberta) {
            paginaAberta = -1;
        }
    }
    mTotPaginas = paginaLida >= 0 ? paginaLida : static_cast<int>(qMin<qsizetype>(brutas.size() + 1, 0x7FFFFFFE));
}

void TFilePage::Escreve(const QString &linha)
{
    const QByteArray bytes = paraArquivo(linha) + "\r\n";
    if (mFileTxt->write(bytes) != bytes.size())
        throw Rtl::EInOutError(
            QStringLiteral("Erro ao gravar o arquivo de páginas \"%1\": %2").arg(mFileName, mFileTxt->errorString()));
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

bool TFilePage::ReadPage(int pNumPage, QString &pPage)
{
    pPage.clear();
    if (mFileError || !mFileTxt || !mFileTxt->isReadable())
        return false;
    const auto p = mPaginas.find(pNumPage);
    if (p == mPaginas.end())
        return false;
    for (const QString &linha : p->second)
        pPage += linha + QStringLiteral("\r\n");
    return true;
}

int TFilePage::TotNumPages()
{
    if (mFileError || !mFileTxt || !mFileTxt->isReadable())
        return 0;
    return mTotPaginas;
}

int TFilePage::ProximaPagina(int pagina) const
{
    if (mFileError)
        return 0;
    const auto p = mPaginas.upper_bound(pagina);
    return p == mPaginas.end() ? 0 : p->first;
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
