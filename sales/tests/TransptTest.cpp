// Carriers: clearing a filled record gives a new one.
#include "sales/UTranspt.h"
#include <gtest/gtest.h>

namespace {

TEST(TransptTest, LimpaDadosGivesBackANewRecord)
{
    UTranspt::TTranspt t;
    for (const auto *p : UTranspt::TTranspt::StaticClass().Properties())
        Rtl::SetPropValue(t, *p, p->Kind == Rtl::TPropKind::pkString ? QVariant(QStringLiteral("X")) : QVariant(7));
    EXPECT_EQ(t.Idtransptecom(), 7);
    t.LimpaDados();
    const UTranspt::TTranspt novo;
    for (const auto *p : UTranspt::TTranspt::StaticClass().Properties())
        EXPECT_EQ(Rtl::GetPropValue(t, *p), Rtl::GetPropValue(novo, *p)) << p->Name;
    EXPECT_TRUE(t.Nome().isEmpty());
}

} // namespace
