#include "platform/mfc/CRect.h"
#include "platform/mfc/Colorref.h"

#include <gtest/gtest.h>

TEST(CRect, EmptyNullAndNormalize)
{
    struct Case { CRect r; bool empty; bool null; CRect normalized; };
    const Case cases[] = {
        {{0, 0, 0, 0}, true, true, {0, 0, 0, 0}},
        {{0, 0, 10, 0}, true, false, {0, 0, 10, 0}},
        {{10, 10, 0, 20}, true, false, {0, 10, 10, 20}},
        {{5, 30, 15, 20}, true, false, {5, 20, 15, 30}},
        {{1, 2, 3, 4}, false, false, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bool(c.r.IsRectEmpty()), c.empty);
        EXPECT_EQ(bool(c.r.IsRectNull()), c.null);
        CRect n = c.r;
        n.NormalizeRect();
        EXPECT_EQ(n, c.normalized);
    }
}

TEST(CRect, PtInRectExcludesRightAndBottom)
{
    const CRect r(10, 20, 30, 40);
    struct Case { CPoint p; bool in; };
    const Case cases[] = {{{10, 20}, true}, {{29, 39}, true}, {{30, 25}, false}, {{15, 40}, false},
                          {{9, 25}, false}, {{15, 19}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(bool(r.PtInRect(c.p)), c.in) << c.p.x << "," << c.p.y;
    // An inverted rectangle contains nothing, not even its "inside".
    EXPECT_FALSE(CRect(30, 40, 10, 20).PtInRect({15, 25}));
}

TEST(CRect, IntersectAndUnion)
{
    CRect r;
    EXPECT_TRUE(r.IntersectRect({0, 0, 10, 10}, {5, 5, 20, 20}));
    EXPECT_EQ(r, CRect(5, 5, 10, 10));
    r = CRect(1, 1, 2, 2);
    EXPECT_FALSE(r.IntersectRect({0, 0, 10, 10}, {10, 0, 20, 10})); // touching edges share nothing
    EXPECT_EQ(r, CRect(0, 0, 0, 0));
    EXPECT_TRUE(r.UnionRect({0, 0, 10, 10}, {5, 5, 20, 20}));
    EXPECT_EQ(r, CRect(0, 0, 20, 20));
    EXPECT_TRUE(r.UnionRect({0, 0, 0, 50}, {5, 5, 20, 20})); // a zero-width operand is ignored
    EXPECT_EQ(r, CRect(5, 5, 20, 20));
    EXPECT_FALSE(r.UnionRect({}, {3, 3, 3, 9}));
    EXPECT_TRUE(r.IsRectNull());
}

TEST(CRect, InflateOffsetCenter)
{
    CRect r(0, 0, 11, 7);
    EXPECT_EQ(r.CenterPoint(), CPoint(5, 3));
    r.InflateRect(2, 3);
    EXPECT_EQ(r, CRect(-2, -3, 13, 10));
    r.OffsetRect(2, 3);
    EXPECT_EQ(r, CRect(0, 0, 15, 13));
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(r, CRect(1, 2, 12, 9));
    EXPECT_EQ(CRect(-7, -7, 0, 0).CenterPoint(), CPoint(-3, -3)); // integer halves truncate
}

TEST(Colorref, Conversions)
{
    const COLORREF c = RGB(0x12, 0x34, 0x56);
    EXPECT_EQ(c, 0x00563412u);
    EXPECT_EQ(GetRValue(c), 0x12);
    EXPECT_EQ(GetGValue(c), 0x34);
    EXPECT_EQ(GetBValue(c), 0x56);
    EXPECT_EQ(ColorrefToArgb(c, 0x80), 0x80123456u);
    EXPECT_EQ(ArgbToColorref(0x80123456u), c);
    EXPECT_EQ(QColorToColorref(ColorrefToQColor(c)), c);
    EXPECT_EQ(QColorToArgb(ArgbToQColor(0x7F102030u)), 0x7F102030u);
}
