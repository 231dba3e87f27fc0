#pragma once
// Number of decimals of a numeric display mask.
#include <QString>

namespace UCasasDecimaisUtil {

class TCasasDecimaisUtil {
public:
    TCasasDecimaisUtil() = delete;

    // Characters after the last "." of the mask ("#,##0.00" gives 2); 0 without a ".".
    static int Count(const QString &pMascara);
};

} // namespace UCasasDecimaisUtil
