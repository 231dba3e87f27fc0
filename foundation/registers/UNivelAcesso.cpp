#include "foundation/registers/UNivelAcesso.h"
#include "platform/rtl/Exception.h"
#include <algorithm>

namespace UNivelAcesso {

namespace {
// Only a to z change, as the form names are plain identifiers.
QString MaiusculasAscii(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}
} // namespace

PNivelAcesso TColNivelAcesso::Retorna(int pIndex) const
{
    if (pIndex < 0 || pIndex >= Count())
        throw Rtl::EInvalidOperation(QStringLiteral("Índice da lista fora dos limites (%1).").arg(pIndex));
    return FItens[static_cast<size_t>(pIndex)];
}

PNivelAcesso TColNivelAcesso::Retorna(const QString &pForm) const
{
    const QString procurado = MaiusculasAscii(pForm);
    for (const PNivelAcesso &n : FItens)
        if (MaiusculasAscii(n->Form()) == procurado)
            return n;
    return std::make_shared<TNivelAcesso>(pForm, tnNenhum);
}

void TColNivelAcesso::Adiciona(const PNivelAcesso &pNivel)
{
    FItens.push_back(pNivel);
}

void TColNivelAcesso::Exclui(const PNivelAcesso &pNivel)
{
    auto it = std::find(FItens.begin(), FItens.end(), pNivel);
    if (it != FItens.end())
        FItens.erase(it);
}

} // namespace UNivelAcesso
