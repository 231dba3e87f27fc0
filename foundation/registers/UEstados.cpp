#include "foundation/registers/UEstados.h"

namespace UEstados {

RTL_PUBLISHED(TEstados, Estado, Aliqicm, AliqICMSST, BaseICMSST, MVA, UsaCnvIcms5291, DescBaseICMSST, DescAbateICMS,
              Codigo)
RTL_PUBLISHED(TColEstados)

int TEstados::Codigo() const
{
    struct TUf {
        const char *Sigla;
        int Codigo;
    };
    static constexpr TUf kUfs[] = {
        {"RO", 11}, {"AC", 12}, {"AM", 13}, {"RR", 14}, {"PA", 15}, {"AP", 16}, {"TO", 17}, {"MA", 21}, {"PI", 22},
        {"CE", 23}, {"RN", 24}, {"PB", 25}, {"PE", 26}, {"AL", 27}, {"SE", 28}, {"BA", 29}, {"MG", 31}, {"ES", 32},
        {"RJ", 33}, {"SP", 35}, {"PR", 41}, {"SC", 42}, {"RS", 43}, {"MS", 50}, {"MT", 51}, {"GO", 52}, {"DF", 53},
    };
    const QString uf = FEstado.toUpper();
    for (const TUf &u : kUfs)
        if (uf == QLatin1String(u.Sigla))
            return u.Codigo;
    return 0;
}

} // namespace UEstados
