#include <gtest/gtest.h>
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Win1252.h"
TEST(Smoke, Builds)
{
    EXPECT_EQ(Rtl::EncodeDate(1899, 12, 30).Value(), 0.0);
}
