#include "tests/support/TestHelpers.h"
#include "foundation/session/USessao.h"
#include "foundation/connection/Util.Conexao.h"
#include "parameters/ParametrosBO.h"
#include "platform/db/Db.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

namespace TestSupport {

bool Espera(const std::function<bool()> &condicao, int ms)
{
    QDeadlineTimer prazo(ms);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

QByteArray LeArquivo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GravaArquivo(const QString &caminho, const QByteArray &dados)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "não foi possível criar " << caminho.toStdString();
        return;
    }
    if (f.write(dados) != dados.size())
        ADD_FAILURE() << "não foi possível gravar " << caminho.toStdString();
}

TDorminhoco::TDorminhoco()
{
    FNome = QStringLiteral("plovant_dorme_%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    FCaminho = FPasta.filePath(FNome);
    QFile::copy(QStringLiteral("/bin/sleep"), FCaminho);
    QFile::setPermissions(FCaminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QString SemErro()
{
    return QStringLiteral("<sem erro>");
}

namespace {
::testing::AssertionResult Compara(bool ok, const char *exprTexto, const char *exprOutro, const QString &texto,
                                   const QString &outro, const char *relacao)
{
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << exprTexto << " não " << relacao << " " << exprOutro << "\n  texto: \""
                                         << texto.toStdString() << "\"\n  " << relacao << ": \"" << outro.toStdString()
                                         << "\"";
}
} // namespace

::testing::AssertionResult IniciaCom(const char *exprTexto, const char *exprInicio, const QString &texto,
                                     const QString &inicio)
{
    return Compara(texto.startsWith(inicio), exprTexto, exprInicio, texto, inicio, "começa com");
}

::testing::AssertionResult Contem(const char *exprTexto, const char *exprTrecho, const QString &texto,
                                  const QString &trecho)
{
    return Compara(texto.contains(trecho), exprTexto, exprTrecho, texto, trecho, "contém");
}

void TSessaoTest::SetUp()
{
    TDatabaseTest::SetUp();
    USessao::TSessao::Finaliza();
    Util::Conexao::TConexao::get().DefineParametrosConexaoTemp(DatabasePath(), QStringLiteral("SYSDBA"),
                                                               QStringLiteral("masterkey"));
}

void TSessaoTest::TearDown()
{
    ParametrosBO::TParametrosBO::DestroyInstancia();
    USessao::TSessao::Finaliza();
    Util::Conexao::TConexao::Finaliza();
    TDatabaseTest::TearDown();
}

void TSessaoTest::LogaUsuario(const QString &usuario)
{
    Db::TQuery q(Util::Conexao::TConexao::get().getConn());
    q.SQL().setText(QStringLiteral("insert into CADUSUA (USUARIO, ATIVO) values (:U, 'S')"));
    q.ParamByName(QStringLiteral("U")).setAsString(usuario);
    q.ExecSQL();
    USessao::TSessao::get().DefineUsuarioLogado(usuario);
}

} // namespace TestSupport
