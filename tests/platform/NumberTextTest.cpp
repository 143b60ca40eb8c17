#include "platform/mfc/MsvcRand.h"
#include "platform/mfc/NumberText.h"

#include <gtest/gtest.h>

TEST(NumberText, CRuntimeParsingRules)
{
    struct Case { const char* text; int32_t i; double f; };
    const Case cases[] = {
        {"  42abc", 42, 42.0}, {"-17", -17, -17.0}, {"+3.5e2x", 3, 350.0}, {"abc", 0, 0.0},
        {"0x1F", 0, 0.0}, {"inf", 0, 0.0}, {"1,5", 1, 1.0}, {"99999999999", 2147483647, 99999999999.0},
        {"-99999999999", -2147483647 - 1, -99999999999.0}, {".25", 0, 0.25}, {"7e", 7, 7.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(_wtoi(QString::fromLatin1(c.text)), c.i) << c.text;
        EXPECT_DOUBLE_EQ(_wtof(QString::fromLatin1(c.text)), c.f) << c.text;
        EXPECT_EQ(atoi_c(c.text), c.i) << c.text;
    }
}

TEST(MsvcRand, ClassicSequenceFromSeedOne)
{
    MsvcSrand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int e : expected)
        EXPECT_EQ(MsvcRand(), e);
    MsvcSrand(1);
    EXPECT_EQ(MsvcRand(), 41);
    for (int i = 0; i < 1000; ++i) {
        const int r = MsvcRand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, MSVC_RAND_MAX);
    }
}
