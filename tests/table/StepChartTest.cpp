// The step charts as the library pane places them, recorded: step widths and points, shadow
// offsets by kind, the white outline, the banner of 819, texts and the cleared index base.
#include "tests/table/ChartFixture.h"

#include "table/TableRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::GraphicsCall;

namespace {

constexpr COLORREF kShadow = RGB(10, 20, 30);
constexpr ARGB kShadowArgb = 0xFF0A141E;

std::unique_ptr<CTableObject> Step(int32_t kind, int32_t width = 0, int32_t columns = 0)
{
    auto t = charts::Placed(kind);
    if (width > 0)
        t->m_rcBounds.right = t->m_rcBounds.left + width;
    if (columns > 0)
        t->ResizeArrays(t->m_nRows, columns);
    t->m_clrShadow = kShadow;
    return t;
}

// The fills of the steps and banners, without the shadow copies.
std::vector<GraphicsCall> Fills(const charts::Recorded& r)
{
    std::vector<GraphicsCall> fills;
    for (const GraphicsCall& c : r.recorder.Named(QStringLiteral("FillPath")))
        if (c.brushColor != kShadowArgb)
            fills.push_back(c);
    return fills;
}

std::vector<GraphicsCall> Shadows(const charts::Recorded& r)
{
    std::vector<GraphicsCall> shadows;
    for (const GraphicsCall& c : r.recorder.Named(QStringLiteral("FillPath")))
        if (c.brushColor == kShadowArgb)
            shadows.push_back(c);
    return shadows;
}

bool HasPoint(const GraphicsCall& c, float x, float y)
{
    return std::any_of(c.points.begin(), c.points.end(), [&](const Gdiplus::PointF& p) { return p.X == x && p.Y == y; });
}

void SetCellText(CTableObject& t, int32_t index, const QString& text) { CopyToFixed(t.m_pCells[index].szText, text); }

} // namespace

TEST(StepChevronRows, StepWidthsTruncateAndPointsEndEachStep)
{
    const struct {
        int32_t kind, width, columns;
        std::vector<float> points; // right ends of the steps
    } cases[] = {
        {813, 0, 0, {150, 300, 450}},      // fresh: 450 wide, three columns, w = 150
        {813, 0, 4, {112, 224, 336, 448}}, // w = 112 leaves 2 units at the right
        {813, 0, 1, {450}},                // one step as wide as the object
        {815, 0, 0, {150, 300, 450}},
        {820, 0, 0, {150, 300, 450}},
        {819, 0, 0, {90, 180, 270, 360, 450}}, // fresh 819 has five columns
    };
    for (const auto& c : cases) {
        auto t = Step(c.kind, c.width, c.columns);
        auto r = charts::Record(*t);
        auto fills = Fills(*r);
        if (c.kind == 819)
            fills.pop_back(); // the banner
        ASSERT_EQ(fills.size(), c.points.size()) << c.kind << " columns " << c.columns;
        for (size_t i = 0; i < fills.size(); ++i) {
            const float w = c.points[0];
            EXPECT_TRUE(HasPoint(fills[i], c.points[i], 100.0f)) << c.kind << " step " << i;
            EXPECT_EQ(charts::BoundsOf(fills[i]).right, c.points[i]) << c.kind << " step " << i;
            if (c.kind != 819) {
                EXPECT_EQ(charts::BoundsOf(fills[i]).left, float(i) * w) << c.kind << " step " << i;
            }
        }
    }
}

TEST(StepChevronRows, OutlinesShadowsAndPensByKind)
{
    // Shadow offsets and pens come from the kind alone, whatever the shadow flag holds.
    const struct {
        int32_t kind;
        bool bShadow;
        float dx, dy;
        bool bWhite;
    } cases[] = {
        {813, false, 0, 0, false}, {814, true, 4, 5, true}, {815, true, 4, 0, true},
        {820, true, 4, 0, true},   {821, true, -4, 0, true}, {819, false, 0, 0, false},
    };
    for (const auto& c : cases)
        for (BOOL shadowFlag : {FALSE, TRUE}) {
            auto t = Step(c.kind);
            t->m_bShadow = shadowFlag;
            t->m_nLineWidth = 2;
            t->m_clrLine = RGB(1, 2, 3);
            t->m_nVertLineStyle = 1; // dashed in a grid; the steps stay solid
            auto r = charts::Record(*t);
            const auto fills = Fills(*r);
            const auto shadows = Shadows(*r);
            ASSERT_EQ(shadows.size(), c.bShadow ? fills.size() : 0u) << c.kind;
            for (size_t i = 0; i < shadows.size(); ++i) {
                const charts::Bounds s = charts::BoundsOf(shadows[i]), f = charts::BoundsOf(fills[i]);
                EXPECT_EQ(s.left - f.left, c.dx) << c.kind;
                EXPECT_EQ(s.top - f.top, c.dy) << c.kind;
            }
            for (const GraphicsCall& d : r->recorder.Named(QStringLiteral("DrawPath"))) {
                EXPECT_EQ(d.penColor, c.bWhite ? 0xFFFFFFFFu : 0xFF010203u) << c.kind;
                EXPECT_EQ(d.penWidth, c.bWhite ? 5.0f : 2.0f) << c.kind;
                EXPECT_EQ(d.dashStyle, int(Gdiplus::DashStyleSolid)) << c.kind;
            }
        }

    // 813 notches every step by w/5; 820's first step has a straight left side; 821 points left.
    auto notched = Fills(*charts::Record(*Step(813)));
    EXPECT_TRUE(HasPoint(notched[0], 30, 100));
    auto flat = Fills(*charts::Record(*Step(820)));
    EXPECT_FALSE(HasPoint(flat[0], 30, 100));
    EXPECT_TRUE(HasPoint(flat[1], 180, 100));
    auto left = Fills(*charts::Record(*Step(821)));
    EXPECT_TRUE(HasPoint(left[1], 150, 100));
    EXPECT_TRUE(HasPoint(left[1], 270, 100));
}

TEST(StepChevronRows, BannerOfStepSevenSpansTheLaterColumns)
{
    const struct {
        int32_t width, columns;
        float topLeft, bottomLeft, bottomRight, topRight;
    } cases[] = {
        {450, 5, 60, 72, 432, 420}, // w = 90: 2w/3 .. W - w/3 on top, 4w/5 .. W - w/5 below
        {450, 1, 300, 360, 360, 300}, // one column: both edges of length 0
    };
    for (const auto& c : cases) {
        auto t = Step(819, c.width, c.columns);
        t->m_clrColHeading = RGB(185, 185, 185);
        CopyToFixed(t->m_pColumns[0].szName, QStringLiteral("Plan"));
        SetCellText(*t, 0, QStringLiteral("First"));
        t->m_nColHeadingFontSize = 21;
        auto r = charts::Record(*t);
        const GraphicsCall banner = Fills(*r).back();
        EXPECT_EQ(banner.brushColor, 0xFFB9B9B9u);
        EXPECT_TRUE(HasPoint(banner, c.topLeft, 0)) << c.columns;
        EXPECT_TRUE(HasPoint(banner, c.bottomLeft, 40)) << c.columns;
        EXPECT_TRUE(HasPoint(banner, c.bottomRight, 40)) << c.columns;
        EXPECT_TRUE(HasPoint(banner, c.topRight, 0)) << c.columns;
        const auto texts = r->recorder.Named(QStringLiteral("DrawString"));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "First");
        EXPECT_EQ(texts[0].layout.Height, 200.0f) << "step texts sit in the full-height column";
        EXPECT_EQ(texts[1].text, "Plan") << "the banner shows column 0's name";
        EXPECT_EQ(texts[1].fontSize, 21.0f);
        EXPECT_EQ(texts[1].layout.X, float(450 / c.columns));
        EXPECT_EQ(texts[1].layout.Height, 40.0f);
    }
}

TEST(StepChevronRows, TextsStayCentredInTheirColumn)
{
    for (int32_t kind : {813, 814, 815, 819, 820, 821}) {
        auto t = Step(kind);
        t->m_pCells[1].nAlign = 0;
        t->m_pCells[1].nVAlign = 2;
        SetCellText(*t, 1, QStringLiteral("Two"));
        const auto texts = charts::Record(*t)->recorder.Named(QStringLiteral("DrawString"));
        ASSERT_EQ(texts.size(), 1u) << kind << ": empty texts draw nothing";
        const float w = kind == 819 ? 90.0f : 150.0f;
        EXPECT_EQ(texts[0].layout.X, w) << kind;
        EXPECT_EQ(texts[0].layout.Width, w) << kind;
        EXPECT_EQ(texts[0].alignment, int(Gdiplus::StringAlignmentCenter)) << kind;
        EXPECT_EQ(texts[0].lineAlignment, int(Gdiplus::StringAlignmentCenter)) << kind;
    }
}

TEST(StepCharts, PaintClearsTheIndexBaseAndZeroCountsDrawNothing)
{
    for (int32_t kind : {813, 814, 815, 819, 820, 821}) {
        auto t = Step(kind);
        t->m_bRowHeadings = TRUE;
        charts::Record(*t);
        EXPECT_EQ(t->m_bRowHeadings, FALSE) << kind;
        const bool rows = kind >= 828;
        for (int32_t count : {0, -3}) {
            auto empty = Step(kind);
            (rows ? empty->m_nRows : empty->m_nColumns) = count;
            auto r = charts::Record(*empty);
            EXPECT_TRUE(r->recorder.Named(QStringLiteral("FillPath")).empty()) << kind << " count " << count;
            EXPECT_TRUE(r->recorder.Named(QStringLiteral("DrawString")).empty()) << kind << " count " << count;
        }
    }
}
