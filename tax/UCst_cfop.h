#pragma once
// A link of CST_CFOP: a tax situation (CST) and a fiscal operation code (CFOP) it may be used with.
#include "platform/rtl/Properties.h"
#include <QString>

namespace UCst_cfop {

class TCst_cfop : public Rtl::TPersistent {
    RTL_CLASS(TCst_cfop, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codtribut)
    RTL_PROPERTY(QString, Cfop)
};

} // namespace UCst_cfop
