#include <gtest/gtest.h>
#include "platform/rtl/Exception.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"
#include <QApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <vector>

namespace {

// A form with one text box, and the keys its handler saw.
class KeyFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::EnsureApplication(true);
        FForm = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(FForm.get());
        FEdit = new QLineEdit(FForm.get());
        layout->addWidget(FEdit);
    }

    // Sends a key press to `alvo` through the application, as the platform would. The event names its own
    // keyboard so that no platform keyboard is created.
    void Tecla(QWidget *alvo, int codigo, const QString &texto)
    {
        QKeyEvent ev(QEvent::KeyPress, codigo, Qt::NoModifier, 0, 0, 0, texto, false, 1, &FTeclado);
        QCoreApplication::sendEvent(alvo, &ev);
    }

    std::unique_ptr<Ui::TKeyFilter> Filtro(std::function<bool(QKeyEvent *)> handler)
    {
        return std::make_unique<Ui::TKeyFilter>(FForm.get(), std::move(handler));
    }

    QInputDevice FTeclado{QStringLiteral("teclado de teste"), 1, QInputDevice::DeviceType::Keyboard};
    std::unique_ptr<QWidget> FForm;
    QLineEdit *FEdit = nullptr;
    std::vector<int> FVistas;
};

TEST_F(KeyFilterTest, FormSeesKeysOfItsControlsFirstWhileVisible)
{
    auto filtro = Filtro([this](QKeyEvent *k) {
        FVistas.push_back(k->key());
        return k->key() == Qt::Key_Q;
    });
    FForm->show();

    Tecla(FEdit, Qt::Key_Q, QStringLiteral("q")); // consumed before the text box sees it
    Tecla(FEdit, Qt::Key_A, QStringLiteral("a")); // passed on to the text box
    EXPECT_EQ(FEdit->text(), QStringLiteral("a"));
    EXPECT_EQ(FVistas, (std::vector<int>{Qt::Key_Q, Qt::Key_A}));

    // Keys of another window, or of the form while hidden, are none of its business.
    QLineEdit outra;
    outra.show();
    Tecla(&outra, Qt::Key_B, QStringLiteral("b"));
    FForm->hide();
    Tecla(FEdit, Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(FVistas.size(), 2u);
    EXPECT_EQ(outra.text(), QStringLiteral("b"));

    // Gone with the filter.
    FForm->show();
    filtro.reset();
    Tecla(FEdit, Qt::Key_D, QStringLiteral("d"));
    EXPECT_EQ(FVistas.size(), 2u);
    EXPECT_EQ(FEdit->text(), QStringLiteral("acd"));
}

TEST_F(KeyFilterTest, ErrorOfTheHandlerIsShownNotThrown)
{
    Ui::TScriptedAnswerer respostas;
    auto filtro = Filtro([](QKeyEvent *) -> bool { throw Rtl::Exception(QStringLiteral("Falha da tecla")); });
    FForm->show();

    EXPECT_NO_THROW(Tecla(FEdit, Qt::Key_X, QStringLiteral("x")));
    ASSERT_EQ(respostas.Count(), 1);
    EXPECT_EQ(respostas.Dialogs()[0].Type, Ui::TMsgDlgType::mtError);
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Falha da tecla"));
    EXPECT_EQ(FEdit->text(), QStringLiteral("x")); // the key still reaches the text box

    bool rodou = false;
    Ui::ExecutaAcao(FForm.get(), [&] { rodou = true; });
    EXPECT_TRUE(rodou);
    EXPECT_EQ(respostas.Count(), 1);
}

} // namespace
