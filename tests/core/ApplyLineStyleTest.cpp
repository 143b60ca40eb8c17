/*
 * Each test sets line-style fields on a TestObject, calls ApplyLineStyle on a fresh Pen and reads
 * the outcome back through the pen's getters. The fields hold plain integer codes, so the case
 * tables pin down which number gives which dash, compound array, cap or join, and what a number
 * outside the known codes gives. Two helpers copy the pen's arrays into vectors so that they
 * compare whole.
 */
#include "TestObjects.h"

#include "platform/gdiplus/Pen.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Gdiplus;

namespace {

std::vector<REAL> DashesOf(const Pen& pen)
{
    std::vector<REAL> d(size_t(pen.GetDashPatternCount()));
    // A count of 0 skips the fill call: there is nothing to read, and data() of an empty vector
    // may be null.
    if (!d.empty())
        pen.GetDashPattern(d.data(), INT(d.size()));
    return d;
}

std::vector<REAL> CompoundOf(const Pen& pen)
{
    std::vector<REAL> c(size_t(pen.GetCompoundArrayCount()));
    if (!c.empty())
        pen.GetCompoundArray(c.data(), INT(c.size()));
    return c;
}

} // namespace

TEST(ApplyLineStyle, DashStyles)
{
    struct Case {
        int32_t nDash;
        DashStyle style;
        std::vector<REAL> dashes;  // custom arrays only
    };
    const Case cases[] = {
        {0, DashStyleSolid, {}},
        {1, DashStyleDash, {}},
        {2, DashStyleDashDot, {}},
        {3, DashStyleDashDotDot, {}},
        {4, DashStyleDot, {}},
        {5, DashStyleCustom, {2, 2, 2, 2}},
        {6, DashStyleCustom, {3, 3, 3, 3}},
        {7, DashStyleCustom, {4, 4, 4, 4}},
        {8, DashStyleCustom, {5, 5, 5, 5}},
        {9, DashStyleCustom, {10, 10, 10, 10}},
        {10, DashStyleCustom, {8, 16, 8, 16}},
        {11, DashStyleCustom, {10, 3, 10, 3}},
        {12, DashStyleCustom, {10, 4, 10, 4}},
        {13, DashStyleCustom, {12, 3, 12, 3}},
        {14, DashStyleCustom, {10, 1, 1, 1}},
        {15, DashStyleCustom, {15, 1, 1, 1}},
        {16, DashStyleCustom, {20, 1, 1, 1}},
        {17, DashStyleCustom, {15, 1, 1, 1, 1, 1}},
        {18, DashStyleCustom, {20, 1, 1, 1, 1, 1}},
        {19, DashStyleCustom, {1, 3, 1, 3}},
        {20, DashStyleCustom, {1, 5, 1, 5}},
        {21, DashStyleCustom, {1, 8, 1, 8}},
    };
    for (const Case& c : cases) {
        FakePageView view;
        TestObject o;
        o.m_nDashStyle = c.nDash;
        // A null pen is passed over, and the next pen still takes the whole style.
        o.ApplyLineStyle(nullptr);
        Pen pen(Color(0xFF000000), 2.0f);
        o.ApplyLineStyle(&pen);
        EXPECT_EQ(pen.GetDashStyle(), c.style) << c.nDash;
        // Rows 0 to 4 list no dashes because only their style is compared; their empty lists say
        // nothing about the pattern count.
        if (c.style == DashStyleCustom) {
            EXPECT_EQ(DashesOf(pen), c.dashes) << c.nDash;
        }
    }
}

TEST(ApplyLineStyle, CustomValueOutsideTheTableHasNoArray)
{
    FakePageView view;
    TestObject o;
    // The table above ends at 21, so 25 finds no array, yet the style still turns to custom.
    o.m_nDashStyle = 25;
    Pen pen(Color(0xFF000000), 2.0f);
    o.ApplyLineStyle(&pen);
    EXPECT_EQ(pen.GetDashStyle(), DashStyleCustom);
    EXPECT_EQ(pen.GetDashPatternCount(), 0);
}

TEST(ApplyLineStyle, CompoundLines)
{
    struct Case {
        int32_t nCompound;
        std::vector<REAL> array;
    };
    // The numbers are start and end fractions across the pen's width, in pairs. Code 1 draws 0 to
    // 0.3 and 0.7 to 1, which at width 2 is two lines of 0.6 with a gap of 0.8.
    const Case cases[] = {
        {0, {}},
        {1, {0.0f, 0.3f, 0.7f, 1.0f}},
        {2, {0.0f, 0.4f, 0.8f, 1.0f}},
        {3, {0.0f, 0.2f, 0.6f, 1.0f}},
        {4, {0.0f, 0.2f, 0.3f, 0.7f, 0.8f, 1.0f}},
        {5, {0.0f, 0.25f, 0.75f, 1.0f}},
        {6, {}},
    };
    for (const Case& c : cases) {
        FakePageView view;
        TestObject o;
        o.m_nCompoundLine = c.nCompound;
        Pen pen(Color(0xFF000000), 2.0f);
        o.ApplyLineStyle(&pen);
        EXPECT_EQ(CompoundOf(pen), c.array) << c.nCompound;
    }
}

TEST(ApplyLineStyle, CapsJoinsAndMiterLimit)
{
    struct Case {
        int32_t nCap;
        int32_t nJoin;
        LineCap start, end;
        DashCap dash;
        LineJoin join;
    };
    // Codes 1 and 2 are round and square, while GDI+ numbers square 1 and round 2, so a plain cast
    // would swap them. GDI+ has no square dash cap, hence the flat one for code 2.
    const Case cases[] = {
        {0, 0, LineCapFlat, LineCapFlat, DashCapFlat, LineJoinMiter},
        {1, 1, LineCapRound, LineCapRound, DashCapRound, LineJoinBevel},
        {2, 2, LineCapSquare, LineCapSquare, DashCapFlat, LineJoinRound},
        {3, 3, LineCapTriangle, LineCapTriangle, DashCapTriangle, LineJoinMiterClipped},
        {4, 4, LineCapFlat, LineCapFlat, DashCapFlat, LineJoinMiter},
        {-1, -1, LineCapFlat, LineCapFlat, DashCapFlat, LineJoinMiter},
    };
    for (const Case& c : cases) {
        FakePageView view;
        TestObject o;
        o.m_nLineCap = c.nCap;
        o.m_nLineJoin = c.nJoin;
        // 7 differs from the GDI+ default of 10, so a limit that never reached the pen would show.
        o.m_nMiterLimit = 7;
        Pen pen(Color(0xFF000000), 2.0f);
        o.ApplyLineStyle(&pen);
        EXPECT_EQ(pen.GetStartCap(), c.start) << c.nCap;
        EXPECT_EQ(pen.GetEndCap(), c.end) << c.nCap;
        EXPECT_EQ(pen.GetDashCap(), c.dash) << c.nCap;
        EXPECT_EQ(pen.GetLineJoin(), c.join) << c.nJoin;
        EXPECT_EQ(pen.GetMiterLimit(), 7.0f);
    }
}
