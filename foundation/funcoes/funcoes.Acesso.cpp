#include "foundation/funcoes/funcoes.Acesso.h"
#include "foundation/funcoes/funcoes.Recebimentos.h"
#include "foundation/helpers/Util.Criptografia.h"
#include "platform/db/ClientDataSet.h"
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <memory>

namespace funcoes {

namespace {

// Process-wide, freed when the process ends.
std::unique_ptr<Db::TClientDataSet> GTabelaAcessos;
std::unique_ptr<Db::TClientDataSet> GQueryAcessos;
std::unique_ptr<Db::TClientDataSet> GQueryCadUsua;

std::unique_ptr<Db::TClientDataSet> LeTabela(Db::TConnection &Conexao, const QString &Sql)
{
    Db::TQuery q(&Conexao);
    q.SQL().setText(Sql);
    q.Open();
    auto tabela = std::make_unique<Db::TClientDataSet>();
    tabela->LoadFromQuery(q);
    return tabela;
}

// The active child of the main window's MDI area, if any.
QWidget *FilhaMdiAtiva()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *principal = qobject_cast<QMainWindow *>(w);
        if (!principal)
            continue;
        auto *area = principal->findChild<QMdiArea *>();
        if (area && area->activeSubWindow() && area->activeSubWindow()->widget())
            return area->activeSubWindow()->widget();
    }
    return nullptr;
}

// Whether the user read into the CadUsua table is active; false for an unknown user or a table not loaded.
bool UsuarioAtivo(const QString &Usuario)
{
    Db::TClientDataSet *cadUsua = GQueryCadUsua.get();
    if (!cadUsua || !cadUsua->Active())
        return false;
    const QVariant ativo = cadUsua->Lookup(QStringLiteral("USUARIO"), Usuario, QStringLiteral("ATIVO"));
    return ativo.isValid() && ativo.toString() == QLatin1String("S");
}

bool EhFilhaMdi(QWidget *Janela)
{
    if (qobject_cast<QMdiSubWindow *>(Janela))
        return true;
    return Janela->parentWidget() && qobject_cast<QMdiSubWindow *>(Janela->parentWidget());
}

} // namespace

void CarregaAcessos(Db::TConnection &Conexao)
{
    // Read both before replacing anything, so a failing read leaves the tables as they were.
    auto acessos = LeTabela(Conexao, QStringLiteral("Select * From Acessos"));
    auto cadUsua = LeTabela(Conexao, QStringLiteral("Select * From CadUsua"));

    auto tabela = std::make_unique<Db::TClientDataSet>();
    tabela->FieldDefs().Add(QStringLiteral("FORM"), Db::TFieldType::ftString, 50);
    tabela->FieldDefs().Add(QStringLiteral("NIVEL"), Db::TFieldType::ftString, 1);
    tabela->CreateDataSet();

    GTabelaAcessos = std::move(tabela);
    GQueryAcessos = std::move(acessos);
    GQueryCadUsua = std::move(cadUsua);
}

Db::TClientDataSet *TabelaAcessos()
{
    return GTabelaAcessos.get();
}

Db::TClientDataSet *QueryAcessos()
{
    return GQueryAcessos.get();
}

Db::TClientDataSet *QueryCadUsua()
{
    return GQueryCadUsua.get();
}

void RetornaNivelAcesso(const QString &NomeJanela, QString &Nivel)
{
    Nivel = QStringLiteral("0");
    if (!GTabelaAcessos || !GTabelaAcessos->Active())
        return;
    if (GTabelaAcessos->Locate(QStringLiteral("FORM"), NomeJanela.toUpper()))
        Nivel = GTabelaAcessos->FieldByName(u"NIVEL").AsString();
}

void RetornaNivelAcessoForm(QWidget *Janela, QString &Nivel)
{
    Nivel = QStringLiteral("0");
    if (!Janela && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        Janela = FilhaMdiAtiva();
        if (!Janela)
            Janela = QApplication::activeWindow();
    }
    if (!Janela)
        return;

    const bool apenasConsulta = UsuarioApenasConsulta && UsuarioApenasConsulta();
    if ((UsuarioAtual == QLatin1String("ADMIN") || UsuarioAtual == QLatin1String("MESTRE")) &&
        UsuarioAtivo(UsuarioAtual)) {
        Nivel = apenasConsulta ? QStringLiteral("1") : QStringLiteral("3");
        return;
    }

    RetornaNivelAcesso(Janela->objectName(), Nivel);
    // The point of sale keeps its level even for a consult-only user.
    if (apenasConsulta && (Nivel == QLatin1String("2") || Nivel == QLatin1String("3")) &&
        Janela->objectName() != QLatin1String("FPDVNFISC"))
        Nivel = QStringLiteral("1");

    if (Nivel == QLatin1String("0") && EhFilhaMdi(Janela)) {
        for (QPushButton *botao : Janela->findChildren<QPushButton *>())
            botao->setEnabled(false);
    }
}

void DefineConexaoQuerys(std::initializer_list<Db::TQuery *> Dono, Db::TConnection *Conexao)
{
    Db::TConnection &conexao = Db::CheckedConnection(Conexao);
    if (!conexao.Connected())
        throw Db::EDatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    for (Db::TQuery *query : Dono)
        if (query && query->Active())
            throw Db::EDatabaseError(QStringLiteral("Não é possível trocar a conexão de uma consulta aberta."));
    for (Db::TQuery *query : Dono)
        if (query)
            query->setConnection(&conexao);
}

void IniciaTransacao(Db::TConnection &Conexao, int Id)
{
    // A nested start with the same id joins the running transaction.
    if (Id >= 0 && Id == DescritorTransacao.TransactionID && Conexao.InTransaction())
        return;
    DescritorTransacao.TransactionID = Id;
    DescritorTransacao.IsolationLevel = Db::TIsolation::xiReadCommitted;
    Conexao.TxOptions().Isolation = DescritorTransacao.IsolationLevel;
    Conexao.StartTransaction();
}

void ConfirmaTransacao(Db::TConnection &Conexao, int Id)
{
    if (!Conexao.InTransaction())
        return;
    DescritorTransacao.TransactionID = Id;
    DescritorTransacao.IsolationLevel = Db::TIsolation::xiReadCommitted;
    Conexao.Commit();
}

void CancelaTransacao(Db::TConnection &Conexao, int Id)
{
    if (!Conexao.InTransaction())
        return;
    DescritorTransacao.TransactionID = Id;
    DescritorTransacao.IsolationLevel = Db::TIsolation::xiReadCommitted;
    Conexao.Rollback();
}

bool InputBoxSenha(const QString &Titulo, const QString &Rotulo, QString &Valor)
{
    // A console program has nowhere to ask.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;

    QDialog form;
    form.setObjectName(QStringLiteral("InputBoxSenha"));
    form.setWindowTitle(Titulo);
    form.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);

    // Dialog units: a quarter of the average character width, an eighth of its height.
    const QFontMetrics fm(form.font());
    const int largura =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
    const int altura = fm.height();
    const auto x = [&](int u) { return u * largura / 4; };
    const auto y = [&](int u) { return u * altura / 8; };

    form.setFixedSize(x(180), y(63));

    auto *rotulo = new QLabel(Rotulo, &form);
    rotulo->setObjectName(QStringLiteral("Prompt"));
    rotulo->move(x(8), y(8));
    rotulo->adjustSize();

    auto *edit = new QLineEdit(&form);
    edit->setObjectName(QStringLiteral("Edit"));
    edit->setGeometry(x(8), y(19), x(164), edit->sizeHint().height());
    edit->setMaxLength(255);
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    edit->setText(Valor.toUpper());
    edit->selectAll();
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &texto) {
        const QString maiusculo = texto.toUpper();
        if (maiusculo != texto) {
            const int pos = edit->cursorPosition();
            edit->setText(maiusculo);
            edit->setCursorPosition(pos);
        }
    });

    auto *ok = new QPushButton(QStringLiteral("OK"), &form);
    ok->setObjectName(QStringLiteral("BtOk"));
    ok->setGeometry(x(38), y(41), x(50), y(14));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &form, &QDialog::accept);

    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), &form);
    cancelar->setObjectName(QStringLiteral("BtCancelar"));
    cancelar->setGeometry(x(92), y(41), x(50), y(14));
    QObject::connect(cancelar, &QPushButton::clicked, &form, &QDialog::reject);

    if (QScreen *tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    edit->setFocus();

    if (form.exec() != QDialog::Accepted)
        return false;
    Valor = edit->text();
    return true;
}

QString DecriptaString(const QString &Texto)
{
    return Util::Criptografia::Embaralhador::Decripta(Texto);
}

} // namespace funcoes
