#include "platform/rtl/Properties.h"
#include "tax/UImposto.h"
#include <gtest/gtest.h>

using UImposto::TICMS;
using UImposto::TImposto;

namespace {

TEST(ImpostoTest, ANewTaxSetHoldsEveryRecordZeroedButTheReliefMotive)
{
    TImposto imposto;
    for (const Rtl::TPropInfo *p : TImposto::StaticClass().Properties())
        if (p->Kind == Rtl::TPropKind::pkClass) {
            std::shared_ptr<Rtl::TPersistent> registro;
            p->Read(imposto, &registro);
            EXPECT_TRUE(registro) << p->Name;
        }

    const TICMS &icms = *imposto.ICMS();
    EXPECT_EQ(icms.MotivoDesoneracao(), 9);
    EXPECT_EQ(icms.RetornaMotivoDesoneracao(), 9);
    ASSERT_TRUE(icms.FCP() && icms.FCPST() && icms.FCPSTFora());
    EXPECT_NE(icms.FCP(), icms.FCPST());
    for (const Rtl::TPropInfo *p : TICMS::StaticClass().Properties())
        if (p->Kind == Rtl::TPropKind::pkDouble)
            EXPECT_EQ(Rtl::GetPropValue(icms, *p).toDouble(), 0.0) << p->Name;
    EXPECT_EQ(TICMS::StaticClass().Properties().size(), 74u);
    EXPECT_EQ(QString::fromLatin1(TICMS::StaticClass().Properties()[44]->Name), QStringLiteral("MotivoDesoneracao"));
}

TEST(ImpostoTest, ImportTaxIsCreatedWhenMissingAndReplacedWhenWritten)
{
    TImposto imposto;
    imposto.II()->setValor(10);
    imposto.setII(nullptr);
    ASSERT_TRUE(imposto.II());
    EXPECT_EQ(imposto.II()->Valor(), 0.0);

    auto outro = std::make_shared<UImposto::TII>();
    outro->setAFRMM(25);
    imposto.DefineII(outro);
    EXPECT_EQ(imposto.RetornaII(), outro);

    // A copy of the set has records of its own.
    imposto.ICMS()->DefineAliquota(18);
    TImposto copia(imposto);
    copia.ICMS()->setAliquota(12);
    EXPECT_EQ(imposto.ICMS()->Aliquota(), 18.0);
    EXPECT_EQ(copia.II()->AFRMM(), 25.0);
}

} // namespace
