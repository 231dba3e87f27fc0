// Processes, windows, files, network and the generic behaviour of grids with a marker column.
#include "foundation/helpers/UClassFuncoes.h"

#include "foundation/helpers/Util.Funcoes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/os/Network.h"
#include "platform/os/Os.h"
#include "platform/os/Process.h"
#include "platform/os/Window.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTableView>
#include <QUrl>
#include <QWheelEvent>

#include <archive.h>
#include <archive_entry.h>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace UClassFuncoes {

namespace {

Util::Funcoes::TFuncoes &Funcoes()
{
    return Util::Funcoes::TFuncoes::get();
}

QString Separado(const QString &pasta, const QString &nome)
{
    return pasta.endsWith(u'/') ? pasta + nome : pasta + u'/' + nome;
}

} // namespace

// ====================================================================================================
// Processes, windows and the machine

quint32 TFuncoes::CriaProcesso(const QString &pCommand)
{
    return static_cast<quint32>(Funcoes().CriaProcesso(pCommand));
}

bool TFuncoes::ProcessoExiste(const QString &pExeName, int pIDProcesso)
{
    return pIDProcesso >= 0 && Funcoes().ProcessoExiste(pExeName, pIDProcesso);
}

quintptr TFuncoes::GetHWNDFromPID(quint32 pId)
{
    return Funcoes().GetHWNDFromPID(pId);
}

void TFuncoes::SetaFocoProcessoExterno(quintptr pHandle)
{
    Funcoes().SetaFocoProcessoExterno(pHandle);
}

void TFuncoes::FinalizaProcesso(const QString &pNomeExe)
{
    const QString nome = Rtl::UpperCase(pNomeExe);
    if (nome.isEmpty())
        return;
    for (qint64 pid : Os::ProcessIds()) {
        if (!Os::ProcessRunning(pid))
            continue;
        if (Rtl::UpperCase(Os::ProcessImageName(pid)) == nome || Rtl::UpperCase(Os::ProcessExePath(pid)) == nome)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
}

int TFuncoes::RetornaIdProcesso()
{
    // Other programs' windows are out of reach without a window system of our own; this process's are not.
    return QApplication::activeWindow() ? static_cast<int>(::getpid()) : 0;
}

QString TFuncoes::NomeComputador()
{
    return Funcoes().NomeComputador().left(15);
}

QString TFuncoes::SerialNumHd()
{
    return Funcoes().SerialNumHd();
}

bool TFuncoes::VerificaBuildWindows(int pNumeroBuild)
{
    Registry::TRegistry registro(Registry::HKEY_LOCAL_MACHINE);
    QString build;
    if (registro.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\")))
        build = registro.ReadString(QStringLiteral("CurrentBuild"));
    return pNumeroBuild >= Rtl::StrToInt(build);
}

bool TFuncoes::conectadoInternet(bool pMostraMsg)
{
    if (Os::HasNetworkConnection())
        return true;
    if (pMostraMsg)
        throw Rtl::Exception(QStringLiteral("Não foi encontrada conexão com a internet!             \r"
                                            "Verifique as configurações de seus adaptadores de rede \r"
                                            "ou seu provedor de acesso à internet."));
    return false;
}

bool TFuncoes::ValidaLink(const QString &pUrl)
{
    QString url = pUrl;
    const QString minusculo = url.toLower();
    // An https address keeps its scheme instead of becoming "http://https://...".
    if (!minusculo.contains(QLatin1String("http://")) && !minusculo.contains(QLatin1String("https://")))
        url = QStringLiteral("http://") + url;
    const int status = Os::HttpGetStatus(url, 10000, 15000, QByteArrayLiteral("InetURL:/1.0"));
    return status == 200 || status == 302;
}

void TFuncoes::AbrirLink(const QString &pURL)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(pURL));
}

void TFuncoes::CentralizaForm(QWidget *pForm)
{
    if (!pForm)
        return;
    QRect area;
    if (pForm->isWindow()) {
        QMainWindow *principal = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMainWindow *>(w); m && m != pForm && !principal)
                principal = m;
        if (!principal)
            return;
        // The client area in screen coordinates, so the form lands over the main window wherever it is.
        area = QRect(principal->mapToGlobal(QPoint(0, 0)), principal->size());
    } else {
        QWidget *dono = pForm->parentWidget();
        if (!dono || !dono->isWindow())
            return;
        area = QRect(QPoint(0, 0), dono->size());
    }
    pForm->move(area.left() + area.width() / 2 - pForm->width() / 2,
                area.top() + area.height() / 2 - pForm->height() / 2);
}

QString TFuncoes::GeraStringHash(int pTamanho, int pTipo)
{
    return Funcoes().GeraStringHash(pTamanho, pTipo);
}

// ====================================================================================================
// Files

bool TFuncoes::ExtraiRecurso(const QString &pIDRecurso, const QString &pNomeArquivo, TTipoRecurso pTipoRecurso,
                             const QString &pCaminho)
{
    static const char *const tipos[] = {"TEXT", "EXEFILE", "DLLFILE", "RCDATA"};
    const QString pasta = pCaminho.isEmpty() ? Os::ProgramDir() : pCaminho;
    const QString destino = Separado(pasta, pNomeArquivo);
    QFile recurso(QStringLiteral(":/") + QLatin1String(tipos[pTipoRecurso]) + u'/' + pIDRecurso);
    if (!recurso.open(QIODevice::ReadOnly))
        return false;
    const QByteArray conteudo = recurso.readAll();
    // A file left by an older version is replaced; one equal to the embedded content stays untouched.
    QFile existente(destino);
    if (existente.open(QIODevice::ReadOnly)) {
        const bool igual = existente.size() == conteudo.size() && existente.readAll() == conteudo;
        existente.close();
        if (igual)
            return true;
    }
    // Written whole or not at all: a half-written program or library would be taken as present next time.
    QSaveFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) < 0 || !arquivo.commit())
        return false;
    if (pTipoRecurso == tpEXE)
        QFile::setPermissions(destino,
                              QFile::permissions(destino) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return true;
}

std::unique_ptr<Rtl::TStringList> TFuncoes::ListarArquivos(const QString &pDiretorio, bool pSubDir)
{
    auto lista = std::make_unique<Rtl::TStringList>();
    QDir::Filters filtro = QDir::Files | QDir::Hidden | QDir::System;
    if (pSubDir)
        filtro |= QDir::Dirs | QDir::NoDotAndDotDot;
    const QStringList nomes = QDir(pDiretorio).entryList(filtro, QDir::Name);
    for (const QString &nome : nomes)
        lista->Add(Separado(pDiretorio, nome));
    return lista;
}

void TFuncoes::CriaPastaNoFilePath(const QString &pNomePasta)
{
    const QString pasta = Os::ProgramDir() + pNomePasta;
    if (!QDir(pasta).exists())
        QDir().mkpath(pasta);
}

void TFuncoes::DeletaTodosArquivosNoDiretorio(const QString &pPasta)
{
    QDir pasta(pPasta);
    for (const QString &nome : pasta.entryList(QDir::Files | QDir::Hidden | QDir::System))
        pasta.remove(nome);
}

namespace {

struct TArchiveRead {
    archive *a = archive_read_new();
    ~TArchiveRead() { archive_read_free(a); }
};

// The entry's path split in parts (none for "." itself); false when it is absolute or climbs out with "..".
bool PartesSeguras(const QString &caminho, QStringList &partes)
{
    QString c = caminho;
    c.replace(u'\\', u'/');
    partes.clear();
    if (c.startsWith(u'/') || (c.size() > 1 && c.at(1) == u':'))
        return false;
    for (const QString &p : c.split(u'/', Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".."))
            return false;
        if (p != QLatin1String("."))
            partes << p;
    }
    return true;
}

// Bytes one extraction may write at most (setting LIMITE_DESCOMPACTAR): a small archive that unpacks to
// more than this is taken for a zip bomb.
qint64 LimiteDescompactar()
{
    bool ok = false;
    const qint64 limite = Os::Setting(QStringLiteral("LIMITE_DESCOMPACTAR"), QString()).toLongLong(&ok);
    return ok && limite > 0 ? limite : Q_INT64_C(16) * 1024 * 1024 * 1024;
}

bool DentroDe(const QString &raiz, const QString &caminhoReal)
{
    return caminhoReal == raiz || caminhoReal.startsWith(raiz + u'/');
}

// The folders of `partes` below the destination's real path `raiz`, created one by one; each one, once there,
// must really be inside (a link already in the destination is not followed out). False when one is not.
bool CriaPastasDentro(const QString &raiz, const QStringList &partes)
{
    QString atual = raiz;
    for (const QString &parte : partes) {
        atual += u'/' + parte;
        const QFileInfo info(atual);
        if (!info.exists() && !info.isSymLink() && !QDir().mkdir(atual))
            return false;
        const QString real = QFileInfo(atual).canonicalFilePath();
        if (real.isEmpty() || !DentroDe(raiz, real) || !QFileInfo(real).isDir())
            return false;
    }
    return true;
}

} // namespace

bool TFuncoes::ShellUnzip(const QString &pArquivoZip, const QString &pPastaDestino, const QString &pFiltro)
{
    TArchiveRead leitor;
    archive_read_support_format_zip(leitor.a);
    if (archive_read_open_filename(leitor.a, QFile::encodeName(pArquivoZip).constData(), 64 * 1024) != ARCHIVE_OK)
        return false;
    // The pattern applies to the archive's top-level items, as a folder view of the archive shows them.
    const QRegularExpression filtro(QRegularExpression::wildcardToRegularExpression(pFiltro),
                                    QRegularExpression::CaseInsensitiveOption);
    if (!QDir(pPastaDestino).exists() && !QDir().mkpath(pPastaDestino))
        return false;
    const QString raiz = QFileInfo(pPastaDestino).canonicalFilePath();
    if (raiz.isEmpty())
        return false;
    const qint64 limite = LimiteDescompactar();
    qint64 total = 0;

    bool ok = true;
    archive_entry *entrada = nullptr;
    int r = ARCHIVE_OK;
    while ((r = archive_read_next_header(leitor.a, &entrada)) == ARCHIVE_OK) {
        const char *nomeUtf8 = archive_entry_pathname_utf8(entrada);
        const QString nome =
            nomeUtf8 ? QString::fromUtf8(nomeUtf8) : QString::fromLocal8Bit(archive_entry_pathname(entrada));
        QStringList partes;
        if (!PartesSeguras(nome, partes)) {
            ok = false;
            continue;
        }
        if (partes.isEmpty()) // "." or an empty name: the destination itself
            continue;
        if (!pFiltro.isEmpty() && !filtro.match(partes.first()).hasMatch())
            continue;
        const mode_t tipo = archive_entry_filetype(entrada);
        if (tipo == AE_IFDIR) {
            ok = CriaPastasDentro(raiz, partes) && ok;
            continue;
        }
        if (tipo != AE_IFREG) { // links and devices are not copied, and the caller hears of it
            ok = false;
            continue;
        }
        const QString alvo = raiz + u'/' + partes.join(u'/');
        // A link in the file's place would be written through: refused like a folder outside.
        if (!CriaPastasDentro(raiz, partes.mid(0, partes.size() - 1)) || QFileInfo(alvo).isSymLink() ||
            QFileInfo(alvo).isDir()) {
            ok = false;
            continue;
        }
        QSaveFile arquivo(alvo);
        if (!arquivo.open(QIODevice::WriteOnly)) {
            ok = false;
            continue;
        }
        char buffer[64 * 1024];
        la_ssize_t lidos = 0;
        bool escrito = true;
        while ((lidos = archive_read_data(leitor.a, buffer, sizeof buffer)) > 0) {
            total += lidos;
            if (total > limite)
                break;
            escrito = arquivo.write(buffer, lidos) == lidos && escrito;
        }
        if (total > limite) {
            arquivo.cancelWriting();
            arquivo.commit();
            return false;
        }
        if (lidos < 0) {
            arquivo.cancelWriting();
            escrito = false;
        }
        ok = arquivo.commit() && escrito && ok;
    }
    return ok && r == ARCHIVE_EOF;
}

// ====================================================================================================
// Grids

namespace {

Db::TDataSetModel *ModeloDoGrid(QTableView *grid)
{
    return grid ? qobject_cast<Db::TDataSetModel *>(grid->model()) : nullptr;
}

// The field a grid column shows, empty when none.
QString CampoDaColuna(QTableView *grid, int coluna)
{
    Db::TDataSetModel *modelo = ModeloDoGrid(grid);
    if (!modelo || !modelo->DataSet())
        return QString();
    const int campo = modelo->ColumnField(coluna);
    return campo < 0 ? QString() : modelo->DataSet()->Fields(campo).FieldName();
}

bool Marcado(const QVariant &valor)
{
    const QString texto = valor.toString();
    return texto == QLatin1String("S") || texto == QLatin1String("1");
}

} // namespace

void TFuncoes::ordenaColuna(QTableView *pGrid, int pColuna, Db::TClientDataSet *pDataSet, const QString &pComplemento)
{
    if (!pDataSet || !pDataSet->Active())
        return;
    Db::TDataSetModel *modelo = ModeloDoGrid(pGrid);
    Db::TClientDataSet *dados = modelo && modelo->DataSet() ? modelo->DataSet() : pDataSet;
    const QString campo = CampoDaColuna(pGrid, pColuna);
    if (campo.isEmpty())
        return;
    const QString chave = pComplemento + campo;
    if (dados->IndexFieldNames() != chave) {
        dados->setIndexFieldNames(chave);
    } else {
        const QString indice = Rtl::UpperCase(campo + QStringLiteral("_INV"));
        if (!dados->FindIndex(indice))
            dados->AddIndex(indice, chave, Db::ixDescending);
        dados->setIndexName(indice);
    }
    dados->First();
}

void TFuncoes::DesenhaNoGrid(QPainter &pCanvas, QTableView *Sender, int pColuna, const QRect &pRect,
                             const QList<QPixmap> &pImagemList, const QString &pColunaNome, int pImagem)
{
    try {
        if (CampoDaColuna(Sender, pColuna).compare(pColunaNome, Qt::CaseInsensitive) != 0)
            return;
        if (pImagem < 0 || pImagem >= pImagemList.size())
            throw Rtl::Exception(QStringLiteral("Índice de imagem inválido: %1").arg(pImagem));
        pCanvas.fillRect(pRect, Sender->palette().base());
        pCanvas.drawPixmap(pRect.topLeft() + QPoint(1, 1), pImagemList.at(pImagem));
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao inserir imagem no grid.") + u'\r' + Rtl::ExceptionMessage(e));
    }
}

void TFuncoes::DBGridImgMarcadorGenerico(QPainter &pCanvas, QTableView *Sender, const QRect &Rect,
                                         const QModelIndex &Celula, TGridDrawState State,
                                         const QList<QPixmap> &ImageListMarcadores)
{
    Db::TDataSetModel *modelo = ModeloDoGrid(Sender);
    Db::TClientDataSet *dados = modelo ? modelo->DataSet() : nullptr;
    const bool temLinhas = dados && dados->Active() && !dados->IsEmpty();
    const QColor fundo = (State & gdSelected) && temLinhas ? QColor(166, 202, 240) : QColor(Qt::white);

    pCanvas.save();
    pCanvas.fillRect(Rect, fundo);
    pCanvas.setPen(Qt::black);
    pCanvas.drawText(Rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     Celula.data(Qt::DisplayRole).toString());

    if (temLinhas && Celula.column() == 0 && modelo->ColumnField(0) == 0) {
        const int campo = dados->FieldIndex(QStringLiteral("MARCADOR"));
        const bool marcado = campo >= 0 && Marcado(dados->Value(Celula.row(), campo));
        const int imagem = marcado ? 1 : 0;
        if (imagem < ImageListMarcadores.size()) {
            const QPixmap &figura = ImageListMarcadores.at(imagem);
            const QPoint ponto(Rect.left() + Sender->columnWidth(0) / 2 - figura.width() / 2, Rect.top() + 1);
            pCanvas.fillRect(Rect, fundo);
            pCanvas.drawPixmap(ponto, figura);
            // The focused cell is drawn once more over the grid's focus frame.
            if (State & gdFocused)
                pCanvas.drawPixmap(ponto, figura);
        }
    }
    pCanvas.restore();
}

void TFuncoes::DBGridMarcaTodosGenerico(Db::TClientDataSet *pDataSet, QCheckBox *pCheck)
{
    if (!pDataSet || !pDataSet->Active() || pDataSet->ControlsDisabled() || pDataSet->IsEmpty())
        return;
    const int valor = pCheck && pCheck->isChecked() ? 1 : 0;
    pDataSet->First();
    pDataSet->DisableControls();
    try {
        while (!pDataSet->Eof()) {
            pDataSet->Edit();
            pDataSet->FieldByName(QStringLiteral("Marcador")).setAsInteger(valor);
            pDataSet->Post();
            pDataSet->Next();
        }
    } catch (...) {
        pDataSet->Cancel();
        pDataSet->EnableControls();
        throw;
    }
    pDataSet->EnableControls();
    pDataSet->First();
}

void TFuncoes::DBGridMarcadorGenerico(QTableView *pDBGrid, Db::TClientDataSet *pDataSet, QCheckBox *pCheckBoxTodos)
{
    if (!pDataSet || !pDataSet->Active() || pDataSet->IsEmpty())
        return;
    pDataSet->DisableControls();
    try {
        auto marcador = [&] { return pDataSet->FieldByName(QStringLiteral("MARCADOR")); };
        pDataSet->Edit();
        if (Marcado(marcador().AsVariant())) {
            marcador().setAsInteger(0);
            pDataSet->Post();
            if (pCheckBoxTodos)
                pCheckBoxTodos->setChecked(false);
        } else {
            marcador().setAsInteger(1);
            pDataSet->Post();
            const int atual = pDataSet->RecNo();
            bool todos = true;
            for (int i = 1; i <= pDataSet->RecordCount() && todos; ++i) {
                pDataSet->setRecNo(i);
                todos = Marcado(marcador().AsVariant());
            }
            pDataSet->setRecNo(atual);
            if (pCheckBoxTodos)
                pCheckBoxTodos->setChecked(todos);
        }
    } catch (...) {
        if (pDataSet->State() != Db::TDataSetState::dsBrowse)
            pDataSet->Cancel();
        pDataSet->EnableControls();
        throw;
    }
    pDataSet->EnableControls();
}

std::unique_ptr<QKeyEvent> TFuncoes::PScrollDbGrid(const QEvent &Msg, bool &Handled)
{
    if (Msg.type() != QEvent::Wheel)
        return nullptr;
    const auto &roda = static_cast<const QWheelEvent &>(Msg);
    const int tecla = roda.angleDelta().y() > 0 ? Qt::Key_Up : Qt::Key_Down;
    Handled = false;
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, tecla, Qt::NoModifier);
}

} // namespace UClassFuncoes
