#include "foundation/helpers/uMessageUtil.h"

namespace uMessageUtil {

using Ui::TMsgDlgBtn;
using Ui::TMsgDlgType;

bool TMessageUtil::Alerta(const QString &pAlerta, QWidget *pComponenteFoco)
{
    Ui::MessageDlg(pAlerta, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbOK, pComponenteFoco);
    return true;
}

bool TMessageUtil::Erro(const QString &pErro, QWidget *pComponenteFoco)
{
    Ui::MessageDlg(pErro, TMsgDlgType::mtError, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbOK, pComponenteFoco);
    return true;
}

bool TMessageUtil::Informacao(const QString &pInformacao, QWidget *pComponenteFoco)
{
    Ui::MessageDlg(pInformacao, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbOK, pComponenteFoco);
    return true;
}

bool TMessageUtil::Pergunta(const QString &pPergunta, QWidget *pComponenteFoco, Ui::TMsgDlgBtn pBotaoFocado)
{
    return Ui::MessageDlg(pPergunta, TMsgDlgType::mtConfirmation, Ui::mbYesNo, pBotaoFocado, pComponenteFoco) ==
        Ui::mrYes;
}

} // namespace uMessageUtil
