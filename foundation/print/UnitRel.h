#pragma once
// The page file of a text print job: every printed line keyed by its page and line number, so that chosen
// pages of a finished job can be printed again without running the report.
//
//   [Pag1 INICIO]
//   [Pag1,Lin1]=first line
//   [Pag1 FIM]
//
// WIN1252 text, lines ended by CR LF.
//
// Opening for reading reads the whole file once and indexes its pages; a line number beyond the lines the
// file holds, or a page number that leaves no room for counting, is refused as a damaged file (EInOutError).
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class QFile;

namespace UnitRel {

class TFilePage {
public:
    TFilePage();
    ~TFilePage();
    TFilePage(const TFilePage &) = delete;
    TFilePage &operator=(const TFilePage &) = delete;

    QString FileName() const { return mFileName; }
    void SetFileName(const QString &pFileName) { mFileName = pFileName; }
    bool FileError() const { return mFileError; }
    void SetFileError(bool Value) { mFileError = Value; }

    // Replaces any file of that name with an empty one open for writing; false (and FileError) on failure.
    bool CriaFile();
    // Opens the file for reading and reads it; false (and FileError) when it cannot be opened, EInOutError when
    // it cannot be read or is damaged.
    bool OpenFile();

    void WriteLine(int pNumPage, int pNumLine, const QString &pLine);
    // Writes the end marker of the last page written and closes the file.
    void SaveFile();
    // The lines of a page, each followed by CR LF; false when the page is not in the file.
    bool ReadPage(int pNumPage, QString &pPage);
    // Number of the last page in the file.
    int TotNumPages();
    // The first page after `pagina` that the file holds; 0 when there is none.
    int ProximaPagina(int pagina) const;
    void DeleteFile();

    int LastPage() const { return mLastPage; }
    int LastLine() const { return mLastLine; }

private:
    enum TResultadoBusca { rbAchou = 0, rbNaoAchou = 1, rbFimPagina = 2, rbFimArquivo = 3 };

    void Escreve(const QString &linha);
    void Indexa(const QByteArray &conteudo);

    std::unique_ptr<QFile> mFileTxt;
    QString mFileName;
    bool mFileError = false;
    int mLastPage = 0;
    int mLastLine = 0;
    // Reading: the lines of each page that has a start marker, and the page count of algorithm "last line".
    std::map<int, QStringList> mPaginas;
    int mTotPaginas = 0;
};

} // namespace UnitRel
