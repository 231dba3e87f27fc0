#include <gtest/gtest.h>

#include "foundation/helpers/UClassFuncoes.h"
#include "platform/db/Db.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

using Rtl::EncodeDate;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UClassFuncoes::TFuncoes;

namespace {

QString Hoje(const char *formato)
{
    return Rtl::FormatDateTime(QString::fromLatin1(formato), Rtl::Date());
}

TEST(UClassFuncoesDatas, MontaAno)
{
    EXPECT_EQ(TFuncoes::MontaAno(QStringLiteral("10/05/24"), 50), QStringLiteral("10/05/2024"));
    EXPECT_EQ(TFuncoes::MontaAno(QStringLiteral("10/05/24"), 20), QStringLiteral("10/05/1924"));
    EXPECT_EQ(TFuncoes::MontaAno(QStringLiteral("10/05/00"), 50), QStringLiteral("10/05/2000"));
    EXPECT_EQ(TFuncoes::MontaAno(QStringLiteral("10/05/2024"), 50), QStringLiteral("10/05/2024"));
    EXPECT_EQ(TFuncoes::MontaAno(QStringLiteral("10/05/____"), 50), QStringLiteral("10/05/") + Hoje("yyyy"));
    EXPECT_EQ(TFuncoes::MontaAno(QStringLiteral("10/  /    "), 50), QStringLiteral("10/") + Hoje("mm/yyyy"));
    EXPECT_EQ(TFuncoes::MontaAno(QStringLiteral("1/        "), 50), QStringLiteral("01/") + Hoje("mm/yyyy"));
    EXPECT_EQ(TFuncoes::MontaAno(QStringLiteral("5/  /    "), 50), QStringLiteral("05/") + Hoje("mm/yyyy"));
    EXPECT_EQ(TFuncoes::MontaAno(QStringLiteral("5_/3_/____"), 50), QStringLiteral("05/03/") + Hoje("yyyy"));
    // A three-digit year takes the current millennium.
    EXPECT_EQ(TFuncoes::MontaAno(QStringLiteral("10/05/024"), 50),
              QStringLiteral("10/05/") + Hoje("yyyy").left(1) + QStringLiteral("024"));
    // The untouched mask stays as it is.
    EXPECT_EQ(TFuncoes::MontaAno(QStringLiteral("__/__/____"), 50), QStringLiteral("  /  /    "));
    // A year with a blank inside is three digits once completed: refused.
    EXPECT_EQ(MensagemDe([] { TFuncoes::MontaAno(QStringLiteral("10/05/0 24"), 50); }),
              QStringLiteral("Período inválido.\r10/05/024"));
}

TEST(UClassFuncoesDatas, HorasMesesEDataExtensa)
{
    EXPECT_EQ(TFuncoes::MontaHora(QStringLiteral(" 9: 5")), QStringLiteral("09:05"));
    EXPECT_EQ(TFuncoes::MontaHora(QStringLiteral("10:30")), QStringLiteral("10:30"));
    EXPECT_EQ(TFuncoes::MontaHora(QStringLiteral("ab:30")), QStringLiteral("00:30"));

    QString mensagem = QStringLiteral("antes");
    EXPECT_TRUE(TFuncoes::validaHora(QStringLiteral("10:30"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("antes"));
    EXPECT_FALSE(TFuncoes::validaHora(QStringLiteral("  :30"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("antes")); // a missing part leaves the message alone
    EXPECT_FALSE(TFuncoes::validaHora(QStringLiteral("25:00"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("Hora inválida"));

    EXPECT_EQ(TFuncoes::NomeMes(1), QStringLiteral("Janeiro"));
    EXPECT_EQ(TFuncoes::NomeMes(3), QStringLiteral("Março"));
    EXPECT_EQ(TFuncoes::NomeMes(12), QStringLiteral("Dezembro"));
    EXPECT_EQ(TFuncoes::NomeMes(0), QString());
    EXPECT_EQ(TFuncoes::NomeMes(13), QString());
    EXPECT_EQ(TFuncoes::DataExtensa(EncodeDate(2024, 3, 5)), QStringLiteral("05 de Março de 2024"));
}

// Date edits as the screens have them: a "99/99/9999" mask, on the second page of a tab widget.
class UClassFuncoesDatasEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::EnsureApplication(true);
        Abas = std::make_unique<QTabWidget>();
        Abas->addTab(new QWidget, QStringLiteral("Geral"));
        auto *pagina = new QWidget;
        auto *layout = new QVBoxLayout(pagina);
        Ini = new QLineEdit;
        Fim = new QLineEdit;
        for (QLineEdit *e : {Ini, Fim}) {
            e->setInputMask(QStringLiteral("99/99/9999;_"));
            layout->addWidget(e);
        }
        Abas->addTab(pagina, QStringLiteral("Período"));
        Abas->setCurrentIndex(0);
    }

    std::unique_ptr<QTabWidget> Abas; // owns the pages and edits
    QLineEdit *Ini = nullptr;
    QLineEdit *Fim = nullptr;
};

TEST_F(UClassFuncoesDatasEdit, ValidaData)
{
    Ui::TScriptedAnswerer respostas;

    EXPECT_TRUE(TFuncoes::ValidaData(Ini, QStringLiteral("Data"), true, 50)); // empty allowed
    EXPECT_EQ(respostas.Count(), 0);

    EXPECT_FALSE(TFuncoes::ValidaData(Ini, QStringLiteral("Data"), false, 50));
    ASSERT_EQ(respostas.Count(), 1);
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Data não pode ficar em branco. "));
    EXPECT_EQ(respostas.Dialogs().back().Type, Ui::TMsgDlgType::mtWarning);
    EXPECT_EQ(Abas->currentIndex(), 1); // the page holding the edit is shown

    Ini->setText(QStringLiteral("1005"));
    EXPECT_TRUE(TFuncoes::ValidaData(Ini, QStringLiteral("Data"), false, 50));
    EXPECT_EQ(Ini->text(), QStringLiteral("10/05/") + Hoje("yyyy"));

    Ini->setText(QStringLiteral("100524"));
    EXPECT_TRUE(TFuncoes::ValidaData(Ini, QStringLiteral("Data"), false, 50));
    EXPECT_EQ(Ini->text(), QStringLiteral("10/05/2024"));

    Abas->setCurrentIndex(0);
    Ini->setText(QStringLiteral("31022024"));
    EXPECT_FALSE(TFuncoes::ValidaData(Ini, QStringLiteral("Data"), true, 50));
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Data inválida. "));
    EXPECT_EQ(Ini->displayText(), QStringLiteral("__/__/____")); // cleared
    EXPECT_EQ(Abas->currentIndex(), 1);

    Ini->setText(QStringLiteral("31022024"));
    Ini->setEnabled(false);
    EXPECT_TRUE(TFuncoes::ValidaData(Ini, QStringLiteral("Data"), false, 50));
    EXPECT_EQ(respostas.Count(), 2);

    // Without a mask an empty text counts as the empty mask.
    QLineEdit semMascara;
    EXPECT_TRUE(TFuncoes::ValidaData(&semMascara, QStringLiteral("Data"), true, 50));
    EXPECT_EQ(respostas.Count(), 2);
}

TEST_F(UClassFuncoesDatasEdit, ValidaDataIniFim)
{
    Ui::TScriptedAnswerer respostas;
    const QString ini = QStringLiteral("DATA INICIAL"), fim = QStringLiteral("Data Final");
    auto valida = [&](const char *a, const char *b, const char *ativa, bool igual = true) {
        Ini->setText(QString::fromLatin1(a));
        Fim->setText(QString::fromLatin1(b));
        return TFuncoes::ValidaDataIniFim(Ini, Fim, ini, fim, QString::fromLatin1(ativa), igual, 50, true);
    };

    // Equal dates pass whether or not equality was asked for.
    EXPECT_TRUE(valida("10052024", "10052024", "Ini", true));
    EXPECT_TRUE(valida("10052024", "10052024", "Fim", false));
    EXPECT_TRUE(valida("01052024", "100524", "Fim"));
    EXPECT_EQ(Fim->text(), QStringLiteral("10/05/2024"));
    EXPECT_EQ(respostas.Count(), 0);

    EXPECT_FALSE(valida("11052024", "10052024", "Ini"));
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Data inicial não pode ser maior que data final."));
    EXPECT_EQ(Ini->displayText(), QStringLiteral("__/__/____"));
    EXPECT_EQ(Fim->text(), QStringLiteral("10/05/2024"));

    EXPECT_FALSE(valida("11052024", "10052024", "Fim"));
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Data final não pode ser menor que data inicial."));
    EXPECT_EQ(Fim->displayText(), QStringLiteral("__/__/____"));

    // Without the start check the active start field passes.
    Ini->setText(QStringLiteral("11052024"));
    Fim->setText(QStringLiteral("10052024"));
    EXPECT_TRUE(TFuncoes::ValidaDataIniFim(Ini, Fim, ini, fim, QStringLiteral("Ini"), true, 50, false));

    const int antes = respostas.Count();
    EXPECT_TRUE(valida("", "10052024", "Fim")); // only the active field is judged
    EXPECT_EQ(respostas.Count(), antes);
    EXPECT_FALSE(valida("", "10052024", "Ini"));
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Data inicial não pode ficar em branco."));
    EXPECT_FALSE(valida("10052024", "31022024", "Fim"));
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Data final inválida."));
}

class UClassFuncoesDatasBanco : public TestSupport::TDatabaseTest {};

TEST_F(UClassFuncoesDatasBanco, RetornaDataUtil)
{
    // FERIADOS comes with the schema.
    const Rtl::TDateTime sabado = EncodeDate(2024, 3, 9);
    EXPECT_EQ(double(TFuncoes::RetornaDataUtil(sabado, Conn())), double(EncodeDate(2024, 3, 11)));
    EXPECT_EQ(double(TFuncoes::RetornaDataUtil(EncodeDate(2024, 3, 13), Conn())), double(EncodeDate(2024, 3, 13)));

    // A holiday row holds for every year.
    Conn().ExecSQL(QStringLiteral("INSERT INTO FERIADOS (DATA) VALUES ('11/03')"));
    EXPECT_EQ(double(TFuncoes::RetornaDataUtil(sabado, Conn())), double(EncodeDate(2024, 3, 12)));
    EXPECT_EQ(double(TFuncoes::RetornaDataUtil(EncodeDate(2031, 3, 11), Conn())), double(EncodeDate(2031, 3, 12)));
}

TEST_F(UClassFuncoesDatasBanco, DataCorrenteSrvDados)
{
    EXPECT_EQ(TFuncoes::DataCorrenteSrvDados(Conn()), Hoje("dd/mm/yyyy"));

    Db::TConnection fechada;
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { TFuncoes::DataCorrenteSrvDados(fechada); }),
                        QStringLiteral("Não foi possível buscar a data do servidor de Dados.\r"));
}

} // namespace
