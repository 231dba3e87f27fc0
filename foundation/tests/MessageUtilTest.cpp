#include <gtest/gtest.h>
#include "foundation/helpers/uMessageUtil.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <thread>
#include <vector>

using Ui::TMsgDlgBtn;
using Ui::TMsgDlgType;
using uMessageUtil::TMessageUtil;

namespace {

TEST(MessageUtil, AnswererRecordsEveryDialogAndReplies)
{
    Ui::TScriptedAnswerer respostas{Ui::mrNo, Ui::mrYes};
    EXPECT_TRUE(TMessageUtil::Pergunta(QStringLiteral("Excluir?")) == false);
    EXPECT_TRUE(TMessageUtil::Pergunta(QStringLiteral("Gravar?"), nullptr, TMsgDlgBtn::mbNo));
    // Queue empty: the default button answers.
    EXPECT_FALSE(TMessageUtil::Pergunta(QStringLiteral("Sair?"), nullptr, TMsgDlgBtn::mbNo));
    EXPECT_TRUE(TMessageUtil::Pergunta(QStringLiteral("Continuar?"), nullptr, TMsgDlgBtn::mbYes));
    EXPECT_TRUE(TMessageUtil::Alerta(QStringLiteral("Cuidado")));
    EXPECT_TRUE(TMessageUtil::Erro(QStringLiteral("Falhou")));
    EXPECT_TRUE(TMessageUtil::Informacao(QStringLiteral("Pronto")));

    const struct {
        TMsgDlgType Tipo;
        const char *Texto;
        Ui::TMsgDlgButtons Botoes;
        TMsgDlgBtn Padrao;
        int Resposta;
    } esperado[] = {
        {TMsgDlgType::mtConfirmation, "Excluir?", Ui::mbYesNo, TMsgDlgBtn::mbYes, Ui::mrNo},
        {TMsgDlgType::mtConfirmation, "Gravar?", Ui::mbYesNo, TMsgDlgBtn::mbNo, Ui::mrYes},
        {TMsgDlgType::mtConfirmation, "Sair?", Ui::mbYesNo, TMsgDlgBtn::mbNo, Ui::mrNo},
        {TMsgDlgType::mtConfirmation, "Continuar?", Ui::mbYesNo, TMsgDlgBtn::mbYes, Ui::mrYes},
        {TMsgDlgType::mtWarning, "Cuidado", TMsgDlgBtn::mbOK, TMsgDlgBtn::mbOK, Ui::mrOk},
        {TMsgDlgType::mtError, "Falhou", TMsgDlgBtn::mbOK, TMsgDlgBtn::mbOK, Ui::mrOk},
        {TMsgDlgType::mtInformation, "Pronto", TMsgDlgBtn::mbOK, TMsgDlgBtn::mbOK, Ui::mrOk},
    };
    const auto dialogos = respostas.Dialogs();
    ASSERT_EQ(dialogos.size(), std::size(esperado));
    for (size_t i = 0; i < dialogos.size(); ++i) {
        EXPECT_EQ(dialogos[i].Type, esperado[i].Tipo) << i;
        EXPECT_EQ(dialogos[i].Text, QString::fromUtf8(esperado[i].Texto)) << i;
        EXPECT_EQ(dialogos[i].Buttons, esperado[i].Botoes) << i;
        EXPECT_EQ(dialogos[i].DefaultButton, esperado[i].Padrao) << i;
        EXPECT_EQ(dialogos[i].Reply, esperado[i].Resposta) << i;
    }
    EXPECT_EQ(respostas.LastText(), "Pronto");
}

TEST(MessageUtil, NoOneToAskAnswersYes)
{
    // No answerer and no screen: as a console program, everything goes ahead.
    EXPECT_TRUE(TMessageUtil::Pergunta(QStringLiteral("Apagar tudo?"), nullptr, TMsgDlgBtn::mbNo));
    EXPECT_TRUE(TMessageUtil::Erro(QStringLiteral("Falhou")));
    EXPECT_EQ(Ui::MessageDlg(QStringLiteral("?"), TMsgDlgType::mtConfirmation, Ui::mbYesNoCancel, TMsgDlgBtn::mbCancel),
              Ui::mrYes);
    EXPECT_EQ(Ui::MessageDlg(QStringLiteral("?"), TMsgDlgType::mtWarning, Ui::mbOKCancel, TMsgDlgBtn::mbCancel),
              Ui::mrOk);
}

TEST(MessageUtil, AnswerersNestAndServeAnyThread)
{
    Ui::TScriptedAnswerer externo;
    externo.setDefaultReply(Ui::mrNo);
    {
        Ui::TScriptedAnswerer interno;
        interno.setDefaultReply(Ui::mrYes);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([] {
                for (int i = 0; i < 50; ++i)
                    EXPECT_TRUE(TMessageUtil::Pergunta(QStringLiteral("?"), nullptr, TMsgDlgBtn::mbNo));
            });
        for (auto &t : threads)
            t.join();
        EXPECT_EQ(interno.Count(), 200);
    }
    EXPECT_FALSE(TMessageUtil::Pergunta(QStringLiteral("de volta ao externo"), nullptr, TMsgDlgBtn::mbYes));
    EXPECT_EQ(externo.Count(), 1);
}

TEST(MessageUtil, FocusGoesToTheControlOnlyWhenItCanTakeIt)
{
    std::unique_ptr<QApplication> proprio;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char nome[] = "foundation_tests";
        static char *argv[] = {nome, nullptr};
        proprio = std::make_unique<QApplication>(argc, argv);
    }
    QWidget janela;
    QVBoxLayout layout(&janela);
    QLineEdit primeiro, segundo, desabilitado, oculto;
    QLabel rotulo(QStringLiteral("Nome")); // takes no focus
    for (QWidget *w : std::initializer_list<QWidget *>{&primeiro, &segundo, &desabilitado, &oculto, &rotulo})
        layout.addWidget(w);
    desabilitado.setEnabled(false);
    janela.show();
    oculto.hide();
    primeiro.setFocus();
    ASSERT_EQ(janela.focusWidget(), &primeiro);

    {
        Ui::TScriptedAnswerer respostas;
        TMessageUtil::Alerta(QStringLiteral("a"), &desabilitado);
        EXPECT_EQ(janela.focusWidget(), &primeiro);
        TMessageUtil::Erro(QStringLiteral("b"), &oculto);
        EXPECT_EQ(janela.focusWidget(), &primeiro);
        TMessageUtil::Informacao(QStringLiteral("c"), nullptr);
        EXPECT_EQ(janela.focusWidget(), &primeiro);
        TMessageUtil::Informacao(QStringLiteral("c"), &rotulo);
        EXPECT_EQ(janela.focusWidget(), &primeiro);
        EXPECT_TRUE(TMessageUtil::Pergunta(QStringLiteral("d"), &segundo));
        EXPECT_EQ(janela.focusWidget(), &segundo);
        EXPECT_EQ(respostas.Count(), 5);
    }

    // On the offscreen platform no real box can be shown: the unattended reply is used.
    EXPECT_TRUE(TMessageUtil::Pergunta(QStringLiteral("e"), &primeiro, TMsgDlgBtn::mbNo));
    EXPECT_EQ(janela.focusWidget(), &primeiro);
}

} // namespace
