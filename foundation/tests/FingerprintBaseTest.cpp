// The fingerprint reader base: switching on and off through a reader that counts its calls, errors in the
// system's words, capture mode and the candidate list's ownership.
#include <gtest/gtest.h>
#include "foundation/approval/ClassSenhaBiometrica.h"
#include "platform/rtl/Exception.h"
#include "tests/support/TestHelpers.h"

using namespace ClassSenhaBiometrica;
using TestSupport::MensagemDe;

namespace {

int gVivos = 0; // candidates alive

struct TUsuarioContado : TUsuarioBiometrico {
    TUsuarioContado() { ++gVivos; }
    ~TUsuarioContado() { --gVivos; }
};

// A reader that answers as told and counts what it is asked.
class TLeitorTeste : public TSenhaBiometrica {
public:
    bool Ligado = false;
    bool RespostaAtivar = true;
    bool RespostaDesativar = true;
    QString ErroAtivar, ErroDesativar;
    int Ativacoes = 0, Desativacoes = 0;

    // Identifies by the first template, as a real reader would by matching.
    std::unique_ptr<TUsuarioBiometrico> FVerificaUsuario(const TColecaoUsuarioBiometrico &c) override
    {
        for (int i = 0; i < c.Count(); ++i)
            if (c.getUsuario(i)->Digitais().Digital1 == Digitais().Digital1) {
                auto u = std::make_unique<TUsuarioContado>();
                u->setUsuario(c.getUsuario(i)->Usuario());
                u->setSenha(c.getUsuario(i)->Senha());
                u->setDigitais(c.getUsuario(i)->Digitais());
                return u;
            }
        return nullptr;
    }

protected:
    bool GetAtivo() const override { return Ligado; }
    bool FAtivar() override
    {
        ++Ativacoes;
        if (!ErroAtivar.isEmpty())
            throw Rtl::Exception(ErroAtivar);
        Ligado = RespostaAtivar;
        return RespostaAtivar;
    }
    bool FDesativar() override
    {
        ++Desativacoes;
        if (!ErroDesativar.isEmpty())
            throw Rtl::Exception(ErroDesativar);
        if (RespostaDesativar)
            Ligado = false;
        return RespostaDesativar;
    }
};

} // namespace

TEST(FingerprintBase, BaseReaderIsInert)
{
    TSenhaBiometrica base;
    EXPECT_EQ(base.LeitorAtual(), -1);
    EXPECT_EQ(base.NumLeitores(), 0);
    EXPECT_TRUE(base.NumSerie().isEmpty());
    EXPECT_FALSE(base.Ativo());
    EXPECT_EQ(base.Status(), sNone);
    EXPECT_EQ(base.Resultado(), rNone);
    EXPECT_FALSE(base.AtivarLeitor());
    EXPECT_TRUE(base.DesativarLeitor());
    EXPECT_FALSE(base.ReAtivarLeitor());
    TColecaoUsuarioBiometrico vazia;
    EXPECT_EQ(base.FVerificaUsuario(vazia), nullptr);
    EXPECT_TRUE(base.FGetDigital().isEmpty());

    base.setDigitais({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(base.Digitais().Digital2, QStringLiteral("b"));
    base.ClearDigitais();
    EXPECT_TRUE(base.Digitais().Digital1.isEmpty() && base.Digitais().Digital2.isEmpty() &&
                base.Digitais().Digital3.isEmpty());

    base.IniciaCaptura(sVerificando);
    EXPECT_EQ(base.Status(), sVerificando);
    base.FinalizaCaptura();
    EXPECT_EQ(base.Status(), sNone);
    EXPECT_EQ(objSenhaBiometrica(), nullptr);
}

TEST(FingerprintBase, SwitchingCallsTheReaderOnlyWhenNeeded)
{
    TLeitorTeste l;
    l.Ligado = true;
    EXPECT_TRUE(l.AtivarLeitor());
    EXPECT_EQ(l.Ativacoes, 0);

    l.Ligado = false;
    EXPECT_TRUE(l.DesativarLeitor());
    EXPECT_EQ(l.Desativacoes, 0);

    EXPECT_TRUE(l.AtivarLeitor());
    EXPECT_EQ(l.Ativacoes, 1);
    l.RespostaDesativar = false;
    EXPECT_FALSE(l.DesativarLeitor());
    EXPECT_EQ(l.Desativacoes, 1);

    // Switching off answers false: no attempt to switch on again.
    EXPECT_FALSE(l.ReAtivarLeitor());
    EXPECT_EQ(l.Ativacoes, 1);

    // Off already: it is still switched off first, then on.
    l.RespostaDesativar = true;
    l.Ligado = false;
    EXPECT_TRUE(l.ReAtivarLeitor());
    EXPECT_EQ(l.Desativacoes, 3);
    EXPECT_EQ(l.Ativacoes, 2);
    EXPECT_TRUE(l.Ativo());
}

TEST(FingerprintBase, ReaderErrorsAreReportedInTheSystemsWords)
{
    const QString driver =
        QStringLiteral("Verifique se o mesmo possui seu respectivo driver instalado e se está conectado.");
    TLeitorTeste l;
    l.ErroAtivar = QStringLiteral("USB ausente");
    EXPECT_EQ(MensagemDe<std::exception>([&] { l.AtivarLeitor(); }),
              QStringLiteral("Erro de comunicação com o leitor biométrico.\r") + driver +
                  QStringLiteral("\rNão será possível ativar o dispositivo.\rErro: USB ausente"));

    const QString desativar = QStringLiteral("Erro de comunicação com leitor biométrico.\r") + driver +
        QStringLiteral("\rNão será possível desativar o dispositivo.\rErro: travou");
    l.ErroDesativar = QStringLiteral("travou");
    l.Ligado = true;
    EXPECT_EQ(MensagemDe<std::exception>([&] { l.DesativarLeitor(); }), desativar);
    l.Ligado = false;
    EXPECT_EQ(MensagemDe<std::exception>([&] { l.ReAtivarLeitor(); }), desativar);
    EXPECT_EQ(l.Ativacoes, 1);
}

TEST(FingerprintBase, CandidatesAreOwnedByTheListAndTheMatchByTheCaller)
{
    TLeitorTeste l;
    {
        TColecaoUsuarioBiometrico c;
        for (const char *nome : {"ANA", "BRUNO"}) {
            auto u = std::make_unique<TUsuarioContado>();
            u->setUsuario(QString::fromLatin1(nome));
            u->setSenha(QStringLiteral("S-") + QString::fromLatin1(nome));
            u->setDigitais({QStringLiteral("D-") + QString::fromLatin1(nome), QString(), QString()});
            const int indice = c.AdicionaUsuario(std::move(u));
            EXPECT_EQ(indice, c.Count() - 1);
        }
        EXPECT_EQ(gVivos, 2);
        EXPECT_THROW(c.getUsuario(2), Rtl::Exception);

        QString mensagem;
        l.setOnAfterCapture([&](TSenhaBiometrica *s, const QString &m) {
            EXPECT_EQ(s, &l);
            mensagem = m;
        });
        l.IniciaCaptura(sVerificando);
        l.setDigitais({QStringLiteral("D-BRUNO"), QString(), QString()});
        l.OnAfterCapture()(&l, QStringLiteral("Digital capturada"));
        EXPECT_EQ(mensagem, QStringLiteral("Digital capturada"));

        std::unique_ptr<TUsuarioBiometrico> achado = l.FVerificaUsuario(c);
        ASSERT_NE(achado, nullptr);
        EXPECT_EQ(achado->Usuario(), QStringLiteral("BRUNO"));
        EXPECT_EQ(achado->Senha(), QStringLiteral("S-BRUNO"));
        EXPECT_NE(achado.get(), c.getUsuario(1));
        EXPECT_EQ(gVivos, 3);

        l.setDigitais({QStringLiteral("D-CARLA"), QString(), QString()});
        EXPECT_EQ(l.FVerificaUsuario(c), nullptr);
        achado.reset();
        EXPECT_EQ(gVivos, 2);
    }
    EXPECT_EQ(gVivos, 0);
}

TEST(FingerprintBase, ProcessReaderIsInstalledByTheModule)
{
    EXPECT_EQ(objSenhaBiometrica(), nullptr);
    auto leitor = std::make_unique<TLeitorTeste>();
    TSenhaBiometrica *p = leitor.get();
    setObjSenhaBiometrica(std::move(leitor));
    EXPECT_EQ(objSenhaBiometrica(), p);
    setObjSenhaBiometrica(nullptr);
    EXPECT_EQ(objSenhaBiometrica(), nullptr);
}
