#include "foundation/registers/URegioes.h"
#include <QLatin1StringView>
#include <initializer_list>

namespace URegioes {

namespace {

bool Contem(std::initializer_list<const char *> pEstados, const QString &pEstado)
{
    for (const char *uf : pEstados)
        if (pEstado.compare(QLatin1StringView(uf), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

bool TRegioesUtil::RegiaoSul(const QString &pEstado)
{
    return Contem({"PR", "SC", "RS"}, pEstado);
}

bool TRegioesUtil::RegiaoSudeste(const QString &pEstado)
{
    return Contem({"MG", "SP", "RJ", "ES"}, pEstado);
}

bool TRegioesUtil::RegiaoNorte(const QString &pEstado)
{
    return Contem({"RR", "RO", "AP", "AM", "PA", "AC", "TO"}, pEstado);
}

bool TRegioesUtil::RegiaoNordeste(const QString &pEstado)
{
    return Contem({"MA", "RN", "CE", "PI", "BA", "PB", "PE", "AL", "SE"}, pEstado);
}

bool TRegioesUtil::RegiaoCentroOeste(const QString &pEstado)
{
    return Contem({"MT", "MS", "GO", "DF"}, pEstado);
}

TRegioes TRegioesUtil::Regiao(const QString &pEstado)
{
    if (RegiaoSul(pEstado))
        return tpSul;
    if (RegiaoSudeste(pEstado))
        return tpSudeste;
    if (RegiaoNorte(pEstado))
        return tpNorte;
    if (RegiaoNordeste(pEstado))
        return tpNordeste;
    if (RegiaoCentroOeste(pEstado))
        return tpCentroOeste;
    return tpSul;
}

} // namespace URegioes
