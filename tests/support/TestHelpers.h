#pragma once
// What the tests of every area repeat: waiting for a condition while serving events, reading and writing
// whole files, a sleeping process with a name of its own, the message of a raised error, and a fixture
// whose shared connection and session work on the test's own database.
#include "platform/rtl/Exception.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <exception>
#include <functional>
#include <type_traits>

namespace TestSupport {

// Waits up to `ms` milliseconds for the condition, serving the thread's events meanwhile; false when it
// never held.
bool Espera(const std::function<bool()> &condicao, int ms = 10000);

// The whole file; empty when it cannot be read.
QByteArray LeArquivo(const QString &caminho);
// Writes the bytes over the file, making its folder when missing; a failure fails the test (and goes on).
void GravaArquivo(const QString &caminho, const QByteArray &dados);

// A copy of /bin/sleep under a name no other process of the machine has, so that tests that look for or
// end processes by name touch only their own. The copy goes with the object.
class TDorminhoco {
public:
    TDorminhoco();
    const QString &Nome() const { return FNome; }
    const QString &Caminho() const { return FCaminho; }

private:
    QTemporaryDir FPasta;
    QString FNome;
    QString FCaminho;
};

// What MensagemDe answers when the call raises nothing.
QString SemErro();

// The message of the E the call raises (an Rtl::Exception by default; for std::exception, the text
// Rtl::ExceptionMessage gives); SemErro() when it raises nothing. Exceptions of other types pass through.
template <typename E = Rtl::Exception, typename F> QString MensagemDe(F &&acao)
{
    try {
        std::forward<F>(acao)();
    } catch (const E &e) {
        if constexpr (std::is_base_of_v<Rtl::Exception, E>)
            return e.Message();
        else
            return Rtl::ExceptionMessage(e);
    }
    return SemErro();
}

// For EXPECT_PRED_FORMAT2: the text starts with / contains the other; a failure shows both texts.
::testing::AssertionResult IniciaCom(const char *exprTexto, const char *exprInicio, const QString &texto,
                                     const QString &inicio);
::testing::AssertionResult Contem(const char *exprTexto, const char *exprTrecho, const QString &texto,
                                  const QString &trecho);

// A test on its own database whose shared connection (Util::Conexao::TConexao) points at that database,
// with no session left by an earlier test. The parameter facade, the session and the shared connection
// are dropped after the test.
class TSessaoTest : public TDatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Adds an active user of that login to CADUSUA and logs it into the session.
    static void LogaUsuario(const QString &usuario);
};

} // namespace TestSupport
