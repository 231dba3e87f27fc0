#include "foundation/audit/UMovlog.h"
#include "platform/rtl/Exception.h"
#include <iterator>

namespace UMovlog {

QString TextoAcaoLog(TTipoAcaoLog pAcao)
{
    static const char *const textos[] = {
        "Inclusão", "Exclusão",    "Alteração",     "Desativou", "Liquidação",
        "Protesto", "Prorrogação", "Transferência", "Estorno",   "Liberação",
        "Recusa",   "Reimpressao", "Acesso Remoto", "Erro",      "Conferência Cega",
    };
    static_assert(std::size(textos) == tpConferencia + 1);
    const int i = static_cast<int>(pAcao);
    if (i < 0 || i >= static_cast<int>(std::size(textos)))
        return QString();
    return QString::fromUtf8(textos[i]);
}

const PMovlog &TColMovlog::FRetorna(int pIndex) const
{
    if (pIndex < 0 || pIndex >= Count())
        throw Rtl::EInvalidOperation(QStringLiteral("Índice da lista fora dos limites (%1).").arg(pIndex));
    return FItens[static_cast<size_t>(pIndex)];
}

void TColMovlog::Adiciona(const QString &pTabela, const QString &pChave, const QString &pTipo,
                          const QString &pObservacao)
{
    auto movlog = std::make_shared<TMovlog>();
    movlog->setNometab(pTabela);
    movlog->setChave(pChave);
    movlog->setAcao(pTipo);
    movlog->setObservacao(pObservacao);
    FItens.push_back(std::move(movlog));
}

} // namespace UMovlog
