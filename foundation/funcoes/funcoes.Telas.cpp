#include "foundation/funcoes/funcoes.Telas.h"

#include "foundation/session/USessao.h"
#include "foundation/funcoes/funcoes.Acesso.h"
#include "foundation/funcoes/funcoes.Fiscal.h"
#include "foundation/funcoes/funcoes.Texto.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "foundation/helpers/Util.Funcoes.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/registers/UCadusuaDao.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Db.h"
#include "platform/os/Network.h"
#include "platform/os/Process.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTableView>

#include <csignal>
#include <sys/types.h>

namespace funcoes {

namespace {

const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");

bool Marcado(const QString &Valor)
{
    return Valor == QLatin1String("S") || Valor == QLatin1String("1");
}

bool Utilizavel(Db::TClientDataSet *Dataset)
{
    return Dataset && Dataset->Active() && !Dataset->IsEmpty();
}

void PostaSeEditando(Db::TClientDataSet *Dataset)
{
    if (Dataset->State() == Db::TDataSetState::dsEdit || Dataset->State() == Db::TDataSetState::dsInsert)
        Dataset->Post();
}

// Controls disabled for the scope; a failed edit is cancelled so the row keeps what it had.
class TControlesDesligados {
public:
    explicit TControlesDesligados(Db::TClientDataSet *Dataset) : FDataset(Dataset) { FDataset->DisableControls(); }
    ~TControlesDesligados()
    {
        if (std::uncaught_exceptions() > FExcecoes && FDataset->State() != Db::TDataSetState::dsBrowse)
            FDataset->Cancel();
        FDataset->EnableControls();
    }
    TControlesDesligados(const TControlesDesligados &) = delete;
    TControlesDesligados &operator=(const TControlesDesligados &) = delete;

private:
    Db::TClientDataSet *FDataset;
    int FExcecoes = std::uncaught_exceptions();
};

void GravaMarcadorTodos(Db::TClientDataSet *Dataset, const QString &Valor)
{
    if (!Utilizavel(Dataset) || Dataset->ControlsDisabled())
        return;
    {
        TControlesDesligados desligados(Dataset);
        Dataset->First();
        while (!Dataset->Eof()) {
            Dataset->Edit();
            Dataset->FieldByName(u"Marcador").setAsString(Valor);
            Dataset->Post();
            Dataset->Next();
        }
    }
    Dataset->First();
}

Db::TDataSetModel *ModeloDoGrid(QTableView *Grid)
{
    return Grid ? qobject_cast<Db::TDataSetModel *>(Grid->model()) : nullptr;
}

// The cell drawn the default way: background, font colour and the shown text.
void DesenhaPadrao(QPainter &Canvas, const QRect &Rect, const QModelIndex &Celula, const QColor &Fundo,
                   const QColor &Fonte)
{
    Canvas.fillRect(Rect, Fundo);
    Canvas.setPen(Fonte);
    Canvas.drawText(Rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    Celula.data(Qt::DisplayRole).toString());
}

QString LowerAZ(const QString &Texto)
{
    QString r = Texto;
    for (QChar &c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return r;
}

QChar UpperAZ(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c;
}

} // namespace

// ---- grids and forms ----

void MarcaDesmarcaRegistro(QTableView *Grid, Db::TClientDataSet *Dataset, QCheckBox *MarcarTodos)
{
    Q_UNUSED(Grid);
    if (!Utilizavel(Dataset))
        return;
    TControlesDesligados desligados(Dataset);
    if (Dataset->FieldByName(u"MARCADOR").AsString() != S) {
        Dataset->Edit();
        Dataset->FieldByName(u"MARCADOR").setAsString(S);
        PostaSeEditando(Dataset);
        const int atual = Dataset->RecNo();
        bool todos = true;
        for (int i = 1; i <= Dataset->RecordCount() && todos; ++i) {
            Dataset->setRecNo(i);
            todos = Dataset->FieldByName(u"MARCADOR").AsString() != N;
        }
        Dataset->setRecNo(atual);
        if (MarcarTodos)
            MarcarTodos->setChecked(todos);
    } else {
        Dataset->Edit();
        Dataset->FieldByName(u"MARCADOR").setAsString(N);
        PostaSeEditando(Dataset);
        if (MarcarTodos)
            MarcarTodos->setChecked(false);
    }
}

void AlternaMarcadorGrid(QTableView *Grid, Db::TClientDataSet *Dataset)
{
    Q_UNUSED(Grid);
    if (!Utilizavel(Dataset) || Dataset->FieldCount() == 0)
        return;
    PostaSeEditando(Dataset);
    const int atual = Dataset->RecNo();
    const QString valor = Dataset->Fields(0).AsString();
    QString novo;
    if (valor == N)
        novo = S;
    else if (Marcado(valor))
        novo = N;
    else
        novo = QStringLiteral("1");
    Dataset->Edit();
    Dataset->Fields(0).setAsString(novo);
    Dataset->Post();
    Dataset->setRecNo(atual);
}

void MarcaTodosRegistros(Db::TClientDataSet *Dataset, QCheckBox *MarcarTodos)
{
    GravaMarcadorTodos(Dataset, MarcarTodos && MarcarTodos->isChecked() ? S : N);
}

void DefineMarcadorTodos(Db::TClientDataSet *Dataset, const QString &Valor)
{
    const bool comCursor = qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
    if (comCursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TRestauraCursor {
        bool Ativo;
        ~TRestauraCursor()
        {
            if (Ativo)
                QApplication::restoreOverrideCursor();
        }
    } restaura{comCursor};
    GravaMarcadorTodos(Dataset, Valor);
}

void DesenhaMarcadorGrid(QPainter &Canvas, QTableView *Grid, const QRect &Rect, const QModelIndex &Celula,
                         unsigned State, const QList<QPixmap> &Imagens)
{
    Db::TDataSetModel *modelo = ModeloDoGrid(Grid);
    Db::TClientDataSet *dados = modelo ? modelo->DataSet() : nullptr;
    const bool temLinhas = Utilizavel(dados);
    const QColor fundo = (State & UClassFuncoes::gdSelected) && temLinhas ? QColor(166, 202, 240) : QColor(Qt::white);

    Canvas.save();
    DesenhaPadrao(Canvas, Rect, Celula, fundo, Qt::black);
    if (temLinhas) {
        const int campo = dados->FieldIndex(QStringLiteral("MARCADOR"));
        const QString marcador = campo >= 0 ? dados->Value(Celula.row(), campo).toString() : QString();
        auto desenha = [&](int imagem) {
            if (imagem >= 0 && imagem < Imagens.size())
                Canvas.drawPixmap(Rect.topLeft() + QPoint(1, 1), Imagens.at(imagem));
        };
        if (Celula.column() == 0 && modelo->ColumnField(0) == 0) {
            Canvas.fillRect(Rect, fundo);
            desenha(Marcado(marcador) ? 1 : 0);
        }
        if (State & UClassFuncoes::gdFocused) {
            if (Marcado(marcador))
                desenha(1);
            else if (marcador == N || marcador == QLatin1String("0"))
                desenha(0);
        }
    }
    Canvas.restore();
}

void OrdenaColunaGrid(QTableView *Grid, int Coluna, Db::TClientDataSet *Dataset)
{
    if (!Dataset || !Dataset->Active())
        return;
    Db::TDataSetModel *modelo = ModeloDoGrid(Grid);
    const int indiceCampo = modelo ? modelo->ColumnField(Coluna) : -1;
    if (indiceCampo < 0)
        return;
    const QString campo = Dataset->Fields(indiceCampo).FieldName();
    if (Dataset->IndexFieldNames() != campo) {
        Dataset->setIndexFieldNames(campo);
        return;
    }
    const QString indice = campo.toUpper() + QStringLiteral("_INV");
    if (!Dataset->FindIndex(indice))
        Dataset->AddIndex(indice, campo, Db::ixDescending);
    Dataset->setIndexName(indice);
    Dataset->First();
}

void DesenhaCelulaZebrada(QPainter &Canvas, Db::TClientDataSet *Dataset, QTableView *Grid, const QRect &Rect,
                          const QModelIndex &Celula, unsigned State, const QColor &CorImpar, const QColor &CorPar,
                          bool Destaque)
{
    Q_UNUSED(Dataset);
    Q_UNUSED(Grid);
    try {
        Canvas.save();
        QColor fundo;
        QColor fonte = Canvas.pen().color();
        if (Destaque) {
            fundo = CorImpar;
            fonte = Qt::white;
        } else {
            // The row drawn is the record the grid paints at that moment: record number = row + 1.
            fundo = (Celula.row() + 1) % 2 != 0 ? CorImpar : CorPar;
        }
        DesenhaPadrao(Canvas, Rect, Celula, fundo, fonte);
        if (State & UClassFuncoes::gdSelected)
            DesenhaPadrao(Canvas, Rect, Celula, QColor(0, 0, 128), Qt::white);
        Canvas.restore();
    } catch (const std::exception &e) {
        Canvas.restore();
        throw Rtl::Exception(QStringLiteral("Erro ao desenhar celula do grid.") + Rtl::ExceptionMessage(e));
    }
}

void FocaGrid(QWidget *Grid)
{
    if (Grid && Grid->isVisible() && Grid->isEnabled() && Grid->focusPolicy() != Qt::NoFocus)
        Grid->setFocus();
}

void CentralizaFormulario(QWidget *Form)
{
    QScreen *tela = QGuiApplication::primaryScreen();
    if (!Form || !tela)
        return;
    const int top = (tela->virtualGeometry().height() - Form->height()) / 2 - 90;
    const int left = (tela->geometry().width() - Form->width()) / 2;
    Form->move(left, top);
}

void AjustaEspacosEdits(QWidget *Form)
{
    if (!Form)
        return;
    for (QLineEdit *edit : Form->findChildren<QLineEdit *>()) {
        QString texto = Rtl::Trim(edit->text());
        while (texto.contains(QLatin1String("  ")))
            texto.replace(QLatin1String("  "), QLatin1String(" "));
        if (texto != edit->text())
            edit->setText(texto);
    }
}

void DefineMascaraCEP(QLineEdit *Edit)
{
    // CEP columns hold the 8 digits: the hyphen is shown, not stored (read the value with Ui::ValorEdit).
    if (Edit)
        Ui::DefineMascara(*Edit, QStringLiteral("99999-999;0;_"));
}

void BloqueiaSinalMenos(QChar &Key)
{
    if (Key == u'-')
        Key = QChar(0);
}

Rtl::TFontStyles TextoParaEstiloFonte(const QString &Texto)
{
    return UClassFuncoes::TFuncoes::StringToStyle(Texto);
}

// ---- texts and numbers ----

void CapitalizaPalavras(const QString &Texto, QString &Resultado)
{
    QString s = u' ' + LowerAZ(Rtl::Trim(Texto)) + u' ';
    QString r;
    // Each step starts on a blank and looks for the next one two places on, so a second blank in a row
    // is taken as the word's first character and the word after it stays in lower case.
    qsizetype p = 0;
    while (p + 1 < s.size()) {
        s[p + 1] = UpperAZ(s.at(p + 1));
        const qsizetype q = s.indexOf(u' ', p + 2);
        if (q < 0)
            break;
        r += s.mid(p + 1, q - p);
        p = q;
    }
    Resultado = Rtl::Trim(r);
}

void ExtraiDigitos(const QString &Texto, QString &Digitos)
{
    Digitos.clear();
    for (QChar c : Rtl::Trim(Texto))
        if (c >= u'0' && c <= u'9')
            Digitos += c;
}

void FormataTelefone(const QString &Telefone, QString &Formatado)
{
    Formatado = UClassFuncoes::TFuncoes::AplicaMascaraTelefone(Telefone);
}

bool ValidaInscricaoEstadual(const QString &IE, const QString &UF)
{
    static const QStringList estados = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SP"),
        QStringLiteral("SE"), QStringLiteral("TO")};
    QString limpa = IE;
    for (const char *c : {".", "-", "/", ","})
        limpa.remove(QLatin1String(c));
    if (limpa == QLatin1String("ISENTO"))
        return true;
    if (limpa.isEmpty())
        return false;
    const qsizetype estado = estados.indexOf(UF);
    if (estado < 0)
        return true;
    return ValidadoresIE[estado](limpa);
}

double DivisaoSegura(double Dividendo, double Divisor)
{
    return UClassFuncoes::TFuncoes::DivisaoSegura(Dividendo, Divisor);
}

int VersaoEmNumero(const QString &Versao)
{
    try {
        return Util::Funcoes::TFuncoes::get().VersaoEmNumero(Versao);
    } catch (const std::exception &) {
        return 0;
    }
}

// ---- messages, processes and network ----

bool ConectadoInternet(bool Avisa)
{
    if (Os::HasNetworkConnection())
        return true;
    if (Avisa)
        uMessageUtil::TMessageUtil::Alerta(QStringLiteral("Não foi encontrada conexão com a internet!           \r"
                                                          "Verifique as configurações de seus adaptadores de rede \r"
                                                          "ou seu provedor de acesso à internet."));
    return false;
}

int ContaProcessos(const QString &NomeExecutavel)
{
    int quantidade = 0;
    for (qint64 pid : Os::ProcessIds()) {
        if (!Os::ProcessRunning(pid))
            continue;
        if (Os::ProcessImageName(pid).compare(NomeExecutavel, Qt::CaseInsensitive) == 0 ||
            Os::ProcessExePath(pid).compare(NomeExecutavel, Qt::CaseInsensitive) == 0)
            ++quantidade;
    }
    return quantidade;
}

void FinalizaProcessoPorNome(const QString &NomeExecutavel)
{
    for (qint64 pid : Os::ProcessIds()) {
        if (!Os::ProcessRunning(pid) || Os::ProcessImageName(pid) != NomeExecutavel)
            continue;
        // Only that process, as a terminate call does; its children live on.
        if (::kill(static_cast<pid_t>(pid), SIGKILL) != 0)
            Ui::MessageDlg(QStringLiteral("Falha ao encerrar o processo !"), Ui::TMsgDlgType::mtInformation,
                           Ui::TMsgDlgButtons(Ui::TMsgDlgBtn::mbOK), Ui::TMsgDlgBtn::mbOK);
    }
}

// ---- access cache ----

void CarregaNivelAcessoForm(const QString &OpcaoMenu, const QString &Form, const QString &Usuario,
                            Db::TConnection &Connection)
{
    Db::TClientDataSet *tabela = TabelaAcessos();
    Db::TClientDataSet *cadUsua = QueryCadUsua();
    Db::TClientDataSet *acessos = QueryAcessos();
    if (!tabela || !cadUsua || !acessos)
        return;
    const QString nomeForm = Form.toUpper();
    if (tabela->Locate(QStringLiteral("FORM"), nomeForm))
        return;
    // Only existing, active users get a level; "ADMIN" and "MESTRE" too.
    if (!cadUsua->Locate(QStringLiteral("USUARIO"), Usuario) || cadUsua->FieldByName(u"ATIVO").AsString() != S)
        return;

    QString nivel;
    if (Usuario == QLatin1String("MESTRE") || Usuario == QLatin1String("ADMIN"))
        nivel = QStringLiteral("3");
    else if (UCadusuaDao::TCadusuaDao::AlfaDaAcessoTotal(cadUsua->FieldByName(u"ALFA").AsString()))
        nivel = QStringLiteral("3");
    else if (RetornaTipoAcessoModulo(Usuario, Connection) == 1)
        nivel = QStringLiteral("3");
    else if (acessos->Locate(QStringLiteral("USUARIO;OPCAOMENU"), QVariantList{Usuario, OpcaoMenu.toUpper()}))
        nivel = acessos->FieldByName(u"NIVELACESS").AsString();

    if (!nivel.isEmpty() && nivel != QLatin1String("0") && Form != QLatin1String("Sair"))
        tabela->AppendRecord({nomeForm, nivel});
}

int RetornaTipoAcessoModulo(const QString &Usuario, Db::TConnection &Connection)
{
    Db::TQuery q(&Connection);
    q.SQL().setText(
        QStringLiteral("Select TipoAcesso From AcessoModulo Where SistemaC = :PSistemaC and Usuario = :PUsuario"));
    q.ParamByName(QStringLiteral("PSistemaC")).setAsString(USessao::TSessao::get().Sistema());
    q.ParamByName(QStringLiteral("PUsuario")).setAsString(Usuario);
    q.Open();
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return 0;
    return q.Fields(0).AsInteger();
}

bool UsuarioGerente(Db::TConnection &Connection, const QString &Usuario)
{
    // Existing, active users only: "ADMIN" and "MESTRE" are managers as such, not by their login alone.
    Db::TQuery q(&Connection);
    q.SQL().setText(QStringLiteral("Select GERENTE, ATIVO From CADUSUA Where USUARIO = :USUARIO"));
    q.ParamByName(u"USUARIO").setAsString(Usuario);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(u"ATIVO").AsString() != S)
        return false;
    return q.FieldByName(u"GERENTE").AsString() == S || Usuario == QLatin1String("ADMIN") ||
        Usuario == QLatin1String("MESTRE");
}

} // namespace funcoes
