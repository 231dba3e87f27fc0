#include "foundation/helpers/classPlacaVeiculo.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"

namespace classPlacaVeiculo {

namespace {
bool Letra(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
bool Digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool Recusa(const QString &pMensagem)
{
    Ui::MessageDlg(pMensagem, Ui::TMsgDlgType::mtInformation, Ui::TMsgDlgButtons(Ui::TMsgDlgBtn::mbOK),
                   Ui::TMsgDlgBtn::mbOK);
    return false;
}
} // namespace

bool TValidaPlacaVeiculo::FValidaPlaca(const QString &vPlaca)
{
    try {
        const QString placa = Rtl::Trim(vPlaca);
        if (placa.isEmpty())
            return true;
        if (placa.size() != 7)
            return Recusa(QStringLiteral("O padrão são 7 dígitos para Placa de Veículo."));
        const QString incompativel = QStringLiteral("Placa de veículo incompatível com o padrão da legislação.");
        for (int i = 0; i < 3; ++i)
            if (!Letra(placa.at(i)))
                return Recusa(incompativel);
        int digitos = 0;
        for (QChar c : placa)
            if (Digito(c))
                ++digitos;
        if (digitos == 4 || (digitos < 4 && Digito(placa.at(6))))
            return true;
        return Recusa(incompativel);
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao realizar a validação da Placa do Veículo.\r") +
                             Rtl::ExceptionMessage(e));
    }
}

QString TValidaPlacaVeiculo::RetornaPlacaModeloAntigo(const QString &pPlaca) const
{
    return Rtl::Trim(pPlaca.left(3) + u'-' + pPlaca.mid(3));
}

} // namespace classPlacaVeiculo
