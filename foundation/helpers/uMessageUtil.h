#pragma once
// The four standard modal message boxes of the screens: alert, error, information and yes/no question.
// When nobody can answer (console program, no screen) nothing is shown and every call returns true.
#include "platform/ui/MessageDlg.h"
#include <QString>

class QWidget;

namespace uMessageUtil {

class TMessageUtil {
public:
    // Each shows its box with an OK button and returns true. `pComponenteFoco`, when given and able to
    // take the focus, receives it afterwards.
    static bool Alerta(const QString &pAlerta, QWidget *pComponenteFoco = nullptr);
    static bool Erro(const QString &pErro, QWidget *pComponenteFoco = nullptr);
    static bool Informacao(const QString &pInformacao, QWidget *pComponenteFoco = nullptr);

    // Yes/No question with `pBotaoFocado` (Yes or No) as the default button; true when Yes was chosen.
    static bool Pergunta(const QString &pPergunta, QWidget *pComponenteFoco = nullptr,
                         Ui::TMsgDlgBtn pBotaoFocado = Ui::TMsgDlgBtn::mbYes);
};

} // namespace uMessageUtil
