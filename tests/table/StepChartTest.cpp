// The step charts as the library pane places them, recorded: step widths and points, shadow
// offsets by kind, the white outline, the banner of 819, headers and bodies, linked boxes and
// circles with their arrows and written row heights, stacks, texts and the cleared index base.
#include "tests/table/ChartFixture.h"

#include "table/TableRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::GraphicsCall;

namespace {

// Step gives each chart this shadow colour, and the helpers below tell shadows from shapes by
// brush colour alone. A cell or heading filled with the same colour would be counted as a shadow.
constexpr COLORREF kShadow = RGB(10, 20, 30);
// The same colour as an opaque ARGB value: 10, 20, 30 are 0A, 14, 1E. COLORREF keeps red in its
// low byte, so the two constants can't be compared directly and must be changed together.
constexpr ARGB kShadowArgb = 0xFF0A141E;

// A width or column count of 0 keeps what the fixture placed. The shadow colour has to be set
// here, before any paint, or Fills and Shadows can't sort what was recorded.
std::unique_ptr<CTableObject> Step(int32_t kind, int32_t width = 0, int32_t columns = 0)
{
    auto t = charts::Placed(kind);
    // Moving the right edge alone leaves the origin where it was, so expected x values still count
    // from the left edge.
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
    // Paint order is kept, and the tests rely on it: they index by step, read header and body in
    // turn, and take the last fill of 819 as its banner.
    std::vector<GraphicsCall> fills;
    for (const GraphicsCall& c : r.recorder.Named(QStringLiteral("FillPath")))
        if (c.brushColor != kShadowArgb)
            fills.push_back(c);
    return fills;
}

// Takes the FillPath calls that Fills leaves out, in the same order, so that shadow i can be
// compared with fill i. Shapes painted with FillRectangle appear in neither list.
std::vector<GraphicsCall> Shadows(const charts::Recorded& r)
{
    std::vector<GraphicsCall> shadows;
    for (const GraphicsCall& c : r.recorder.Named(QStringLiteral("FillPath")))
        if (c.brushColor == kShadowArgb)
            shadows.push_back(c);
    return shadows;
}

// Compares floats exactly, which suits the whole-number corners and tips asked for here. For
// fractional or curved geometry use BoundsOf with a tolerance instead.
bool HasPoint(const GraphicsCall& c, float x, float y)
{
    return std::any_of(c.points.begin(), c.points.end(), [&](const Gdiplus::PointF& p) { return p.X == x && p.Y == y; });
}

// The index is flat and runs row by row: with three columns, 3 + 1 is row 1, column 1. After a
// resize the same index may mean another cell.
void SetCellText(CTableObject& t, int32_t index, const QString& text) { CopyToFixed(t.m_pCells[index].szText, text); }

} // namespace

// The step width is the object's width divided by the column count with the fraction dropped: 450
// / 4 gives 112, so the four steps end at 112, 224, 336 and 448 rather than at 450.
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
        // The banner is painted after the steps, so it is the last fill. Left in, it would make
        // six fills against five expected points.
        if (c.kind == 819)
            fills.pop_back(); // the banner
        ASSERT_EQ(fills.size(), c.points.size()) << c.kind << " columns " << c.columns;
        for (size_t i = 0; i < fills.size(); ++i) {
            // The first step starts at 0, so its right end is also the step width.
            const float w = c.points[0];
            // The bounds alone would accept a flat right side. Asking for a point at y = 100, half
            // of the 200 height, shows that the step ends in a tip there.
            EXPECT_TRUE(HasPoint(fills[i], c.points[i], 100.0f)) << c.kind << " step " << i;
            EXPECT_EQ(charts::BoundsOf(fills[i]).right, c.points[i]) << c.kind << " step " << i;
            if (c.kind != 819) {
                EXPECT_EQ(charts::BoundsOf(fills[i]).left, float(i) * w) << c.kind << " step " << i;
            }
        }
    }
}

// Each kind is painted with the shadow flag off and on, and both runs must meet the same
// expectations. Shadows and fills are matched by index, so one missing or reordered shadow upsets
// the offsets of those after it.
TEST(StepChevronRows, OutlinesShadowsAndPensByKind)
{
    // Shadow offsets and pens come from the kind alone, whatever the shadow flag holds.
    const struct {
        int32_t kind;
        bool bShadow;
        // The shadow's shift from its step in drawing units, positive to the right and down. The
        // shift of 821 is negative, towards the side its steps point to.
        float dx, dy;
        // True where the outline is white and 5 wide; false where it follows the object's own line
        // colour and width.
        bool bWhite;
    } cases[] = {
        {813, false, 0, 0, false}, {814, true, 4, 5, true}, {815, true, 4, 0, true},
        {820, true, 4, 0, true},   {821, true, -4, 0, true}, {819, false, 0, 0, false},
    };
    for (const auto& c : cases)
        for (BOOL shadowFlag : {FALSE, TRUE}) {
            // Painting can write into the table, as the row heights of 822 show, so each flag
            // value gets a fresh chart.
            auto t = Step(c.kind);
            t->m_bShadow = shadowFlag;
            // Width 2 and this colour differ from the white pen of width 5, so the recorded pen
            // shows which of the two was used.
            t->m_nLineWidth = 2;
            t->m_clrLine = RGB(1, 2, 3);
            t->m_nVertLineStyle = 1; // dashed in a grid; the steps stay solid
            auto r = charts::Record(*t);
            const auto fills = Fills(*r);
            const auto shadows = Shadows(*r);
            // One shadow for each step or none at all. The assert also keeps the loop below from
            // indexing past the fills.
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
    // The notch of the first step lies at 150 / 5 = 30, at half height.
    EXPECT_TRUE(HasPoint(notched[0], 30, 100));
    auto flat = Fills(*charts::Record(*Step(820)));
    EXPECT_FALSE(HasPoint(flat[0], 30, 100));
    // The second step of 820 is notched again: it starts at 150, so its notch is at 150 + 30 =
    // 180.
    EXPECT_TRUE(HasPoint(flat[1], 180, 100));
    auto left = Fills(*charts::Record(*Step(821)));
    // The second step covers 150 to 300. Pointing left, it has its tip at 150 and its notch 30 in
    // from the right edge, at 270.
    EXPECT_TRUE(HasPoint(left[1], 150, 100));
    EXPECT_TRUE(HasPoint(left[1], 270, 100));
}

// The banner is a four-cornered shape 40 high, with corners taken from the step width. For w = 90
// the top runs from 60 to 450 - 30 = 420 and the bottom from 72 to 450 - 18 = 432. For w = 450 the
// left and right corners meet, at 300 on top and 360 below.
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
        // Copied, not bound by reference: the vector that Fills returns is gone at the end of this
        // statement.
        const GraphicsCall banner = Fills(*r).back();
        EXPECT_EQ(banner.brushColor, 0xFFB9B9B9u);
        EXPECT_TRUE(HasPoint(banner, c.topLeft, 0)) << c.columns;
        EXPECT_TRUE(HasPoint(banner, c.bottomLeft, 40)) << c.columns;
        EXPECT_TRUE(HasPoint(banner, c.bottomRight, 40)) << c.columns;
        EXPECT_TRUE(HasPoint(banner, c.topRight, 0)) << c.columns;
        const auto texts = r->recorder.Named(QStringLiteral("DrawString"));
        // The step texts come before the banner's. The other cells are empty and draw nothing,
        // which leaves exactly these two.
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, "First");
        EXPECT_EQ(texts[0].layout.Height, 200.0f) << "step texts sit in the full-height column";
        EXPECT_EQ(texts[1].text, "Plan") << "the banner shows column 0's name";
        EXPECT_EQ(texts[1].fontSize, 21.0f);
        // The banner's text starts one step in: at 90 for five columns, and at 450, the object's
        // right edge, for one.
        EXPECT_EQ(texts[1].layout.X, float(450 / c.columns));
        EXPECT_EQ(texts[1].layout.Height, 40.0f);
    }
}

// These kinds centre their text both ways and ignore the cell's alignment. Values 0 and 2 are set
// because the body texts of 816 and its relatives turn them into near and far, so a paint that
// read them would fail here.
TEST(StepChevronRows, TextsStayCentredInTheirColumn)
{
    for (int32_t kind : {813, 814, 815, 819, 820, 821}) {
        auto t = Step(kind);
        t->m_pCells[1].nAlign = 0;
        t->m_pCells[1].nVAlign = 2;
        SetCellText(*t, 1, QStringLiteral("Two"));
        const auto texts = charts::Record(*t)->recorder.Named(QStringLiteral("DrawString"));
        ASSERT_EQ(texts.size(), 1u) << kind << ": empty texts draw nothing";
        // A fresh 819 has five columns on 450 units, the others three, so cell 1 starts at 90 or
        // at 150. The step width is both its offset and its width.
        const float w = kind == 819 ? 90.0f : 150.0f;
        EXPECT_EQ(texts[0].layout.X, w) << kind;
        EXPECT_EQ(texts[0].layout.Width, w) << kind;
        EXPECT_EQ(texts[0].alignment, int(Gdiplus::StringAlignmentCenter)) << kind;
        EXPECT_EQ(texts[0].lineAlignment, int(Gdiplus::StringAlignmentCenter)) << kind;
    }
}

// Goes through all kinds from 813 to 832. The first half is about a side effect of painting, so
// the recording is thrown away and the table is looked at instead.
TEST(StepCharts, PaintClearsTheIndexBaseAndZeroCountsDrawNothing)
{
    for (int32_t kind = 813; kind <= 832; ++kind) {
        auto t = Step(kind);
        // Set first, so that FALSE afterwards can only come from the paint.
        t->m_bRowHeadings = TRUE;
        charts::Record(*t);
        EXPECT_EQ(t->m_bRowHeadings, FALSE) << kind;
        // From 828 on the steps are stacked one to a row, so the row count empties them; the kinds
        // before lay their steps out by column.
        const bool rows = kind >= 828;
        // A negative count must act like zero. It is written straight into the field, without
        // ResizeArrays, so the paint meets it as it stands.
        for (int32_t count : {0, -3}) {
            auto empty = Step(kind);
            (rows ? empty->m_nRows : empty->m_nColumns) = count;
            auto r = charts::Record(*empty);
            EXPECT_TRUE(r->recorder.Named(QStringLiteral("FillPath")).empty()) << kind << " count " << count;
            EXPECT_TRUE(r->recorder.Named(QStringLiteral("DrawString")).empty()) << kind << " count " << count;
        }
    }
}

// Each column paints its header and then its body, so header i is fill 2i and body i is fill 2i +
// 1; column 1 owns fills 2 and 3. Shadows follow the same order.
TEST(StepHeaderBodies, HeadersBodiesAndTheirShadows)
{
    // 450 x 200, w = 150: headers 50 high pointing at the column edges; bodies by kind.
    const struct {
        int32_t kind;
        float headerDx, headerDy; // 0, 0: no shadows at all
        float bodyLeft, bodyTop, bodyRight, bodyBottom; // of column 1
    } cases[] = {
        {816, 0, 0, 160, 60, 290, 200},  // a rectangle down to H
        {817, 4, 4, 160, 60, 290, 200},
        {818, 5, 0, 160, 60, 300, 210},  // a rounded box 10 past the bottom edge, to the column edge
        {824, 5, 0, 160, 60, 300, 210},
        {826, 5, 0, 170, 70, 280, 190},  // an ellipse ending at H - 10
    };
    for (const auto& c : cases) {
        auto t = Step(c.kind);
        // Green goes into the row-0 cell of column 1 and red into the row-1 cell below it. Both
        // header and body must come out green, 0xFF00C800.
        t->m_pCells[1].clrFill = RGB(0, 200, 0);
        t->m_pCells[3 + 1].clrFill = RGB(200, 0, 0); // the row-1 cell's fill is not used
        auto r = charts::Record(*t);
        const auto fills = Fills(*r);
        ASSERT_EQ(fills.size(), 6u) << c.kind;
        for (int i = 0; i < 3; ++i) {
            const charts::Bounds header = charts::BoundsOf(fills[2 * i]);
            EXPECT_EQ(header.top, 0.0f) << c.kind;
            EXPECT_EQ(header.bottom, 50.0f) << c.kind;
            EXPECT_EQ(header.right, 150.0f * float(i + 1)) << c.kind;
            // The headers of 824 point left, so the tip of header i is at 150 * i; those of the
            // other kinds point right, to 150 * (i + 1). Both lie at 25, half the header height.
            EXPECT_TRUE(HasPoint(fills[2 * i], c.kind == 824 ? 150.0f * float(i) : 150.0f * float(i + 1), 25.0f))
                << c.kind << " the header's point";
        }
        const charts::Bounds body = charts::BoundsOf(fills[3]);
        EXPECT_NEAR(body.left, c.bodyLeft, 0.01f) << c.kind;
        EXPECT_NEAR(body.top, c.bodyTop, 0.01f) << c.kind;
        EXPECT_NEAR(body.right, c.bodyRight, 0.01f) << c.kind;
        EXPECT_NEAR(body.bottom, c.bodyBottom, 0.01f) << c.kind;
        EXPECT_EQ(fills[2].brushColor, 0xFF00C800u) << c.kind;
        EXPECT_EQ(fills[3].brushColor, 0xFF00C800u) << c.kind << " the body takes the header's colour";
        const auto shadows = Shadows(*r);
        // Either offset being set means the kind has shadows: 818 shifts its headers by 5, 0
        // alone.
        const bool shadowed = c.headerDx != 0 || c.headerDy != 0;
        ASSERT_EQ(shadows.size(), shadowed ? 6u : 0u) << c.kind;
        if (shadowed) {
            const charts::Bounds hs = charts::BoundsOf(shadows[2]), bs = charts::BoundsOf(shadows[3]);
            EXPECT_EQ(hs.left - charts::BoundsOf(fills[2]).left, c.headerDx) << c.kind;
            EXPECT_EQ(hs.top - charts::BoundsOf(fills[2]).top, c.headerDy) << c.kind;
            // The body's shadow is shifted by 4, 4 in each shadowed kind, even where the header's
            // shift differs, as with 5, 0 for 818.
            EXPECT_NEAR(bs.left - body.left, 4.0f, 0.01f) << c.kind;
            EXPECT_NEAR(bs.top - body.top, 4.0f, 0.01f) << c.kind;
        }
        for (const GraphicsCall& d : r->recorder.Named(QStringLiteral("DrawPath")))
            EXPECT_EQ(d.penWidth, c.kind == 816 ? float(t->m_nLineWidth) : 5.0f) << c.kind;
    }
}

// The title fills its header box. The body text has its own box: x = 150 + 20, width 150 - 40 =
// 110, y = 50 + 20, height 120, so it ends at 190, 10 above the bottom edge.
TEST(StepHeaderBodies, TextsByTheirCellsAndOneRowTables)
{
    for (int32_t kind : {816, 817, 818, 824, 826}) {
        auto t = Step(kind);
        SetCellText(*t, 1, QStringLiteral("Title"));
        SetCellText(*t, 3 + 1, QStringLiteral("Body"));
        // Unlike the chevron rows, the bodies follow the cell's alignment: 0 becomes near and 2
        // far.
        t->m_pCells[3 + 1].nAlign = 0;
        t->m_pCells[3 + 1].nVAlign = 2;
        const auto texts = charts::Record(*t)->recorder.Named(QStringLiteral("DrawString"));
        ASSERT_EQ(texts.size(), 2u) << kind;
        EXPECT_EQ(texts[0].text, "Title");
        EXPECT_EQ(texts[0].layout.X, 150.0f) << kind;
        EXPECT_EQ(texts[0].layout.Height, 50.0f) << kind;
        EXPECT_EQ(texts[1].text, "Body");
        // Inset 20 from both column edges whatever the body's own extent.
        EXPECT_EQ(texts[1].layout.X, 170.0f) << kind;
        EXPECT_EQ(texts[1].layout.Y, 70.0f) << kind;
        EXPECT_EQ(texts[1].layout.Width, 110.0f) << kind;
        EXPECT_EQ(texts[1].layout.Height, 120.0f) << kind;
        EXPECT_EQ(texts[1].alignment, int(Gdiplus::StringAlignmentNear)) << kind;
        EXPECT_EQ(texts[1].lineAlignment, int(Gdiplus::StringAlignmentFar)) << kind;

        // One row: the row-1 cells do not exist, so the bodies are drawn without text.
        auto one = Step(kind);
        // Three cells are left, so index 3 + 1 no longer exists. The paint has to skip the body
        // text instead of reading it.
        one->ResizeArrays(1, 3);
        SetCellText(*one, 1, QStringLiteral("Title"));
        auto r = charts::Record(*one);
        EXPECT_EQ(Fills(*r).size(), 6u) << kind;
        EXPECT_EQ(r->recorder.Named(QStringLiteral("DrawString")).size(), 1u) << kind;
    }
}

namespace {

// Arrows are known by the heading colour, so this works for charts whose m_clrColHeading is
// RGB(185, 185, 185). A cell filled with that grey would be counted too.
std::vector<GraphicsCall> Arrows(const charts::Recorded& r)
{
    std::vector<GraphicsCall> arrows;
    for (const GraphicsCall& c : r.recorder.Named(QStringLiteral("FillPath")))
        if (c.brushColor == 0xFFB9B9B9u)
            arrows.push_back(c);
    return arrows;
}

// The call name is a parameter because 822 paints its boxes with FillRectangle and the other kinds
// here with FillPath. Shadows and grey arrows are dropped, and paint order is kept.
std::vector<GraphicsCall> Shapes(const charts::Recorded& r, const QString& name)
{
    std::vector<GraphicsCall> shapes;
    for (const GraphicsCall& c : r.recorder.Named(name))
        if (c.brushColor != kShadowArgb && c.brushColor != 0xFFB9B9B9u)
            shapes.push_back(c);
    return shapes;
}

} // namespace

// A gap of 10 leaves 190 of the 200 height: one fifth, 38, for the upper box and four fifths, 152,
// for the lower, which starts at 48. Painting stores both heights in rows 0 and 1. Columns advance
// by the step width plus 2, thus 152.
TEST(StepLinkedShapes, BoxesShareTheHeightAndWriteTheRows)
{
    for (int32_t kind : {822, 823}) {
        auto t = Step(kind);
        t->m_clrColHeading = RGB(185, 185, 185);
        // Neither 70 nor 77 is a height the paint works out: 70 must be overwritten in row 0, and
        // 77 must survive in row 2.
        t->m_pRows[0].fHeight = 70.0f;
        t->m_pRows[2].fHeight = 77.0f;
        auto r = charts::Record(*t);
        EXPECT_EQ(t->m_pRows[0].fHeight, 38.0f) << kind;
        EXPECT_EQ(t->m_pRows[1].fHeight, 152.0f) << kind;
        EXPECT_EQ(t->m_pRows[2].fHeight, 77.0f) << kind << " row 2 keeps its own";
        const auto boxes = Shapes(*r, kind == 822 ? QStringLiteral("FillRectangle") : QStringLiteral("FillPath"));
        ASSERT_EQ(boxes.size(), 6u) << kind;
        for (int i = 0; i < 3; ++i) {
            const charts::Bounds top = charts::BoundsOf(boxes[2 * i]), bottom = charts::BoundsOf(boxes[2 * i + 1]);
            EXPECT_EQ(top.left, 152.0f * float(i)) << kind << " columns drift 2 a column";
            EXPECT_NEAR(top.top, 0.0f, 0.01f) << kind;
            EXPECT_NEAR(top.bottom, 38.0f, 0.01f) << kind;
            EXPECT_NEAR(bottom.top, 48.0f, 0.01f) << kind;
            EXPECT_NEAR(bottom.bottom, 200.0f, 0.01f) << kind;
        }
        EXPECT_EQ(Shadows(*r).size(), kind == 823 ? 6u : 0u) << kind;
        // Two arrows between columns, none after the last; both heads a = r0 / 4 = 9.5.
        const auto arrows = Arrows(*r);
        ASSERT_EQ(arrows.size(), 4u) << kind;
        // The middles of the two boxes: 38 / 2 = 19 and 48 + 152 / 2 = 124.
        const float centres[] = {19.0f, 124.0f};
        for (size_t k = 0; k < arrows.size(); ++k) {
            const charts::Bounds a = charts::BoundsOf(arrows[k]);
            EXPECT_NEAR(a.top, centres[k % 2] - 9.5f, 0.01f) << kind << " arrow " << k;
            // The lower edge loses its fraction while the upper keeps it: 19 + 9.5 = 28.5 becomes
            // 28, but the top stays at 9.5.
            EXPECT_NEAR(a.bottom, std::trunc(centres[k % 2] + 9.5f), 0.01f) << kind << " arrow " << k;
            // Arrows come in pairs, upper then lower, so k / 2 is the gap and k % 2 the box row.
            // The tips are at 150 and 302, each 2 short of the next column at 152 and 304.
            EXPECT_EQ(a.right, 152.0f * float(k / 2) + 150.0f) << kind << " tip at X + w";
            EXPECT_LT(a.right, charts::BoundsOf(boxes[2 * (k / 2) + 2]).left) << kind;
        }
        auto one = Step(kind, 0, 1);
        EXPECT_TRUE(Arrows(*charts::Record(*one)).empty()) << kind;
    }

    // Titles ignore the heading font's bold and italic flags; one-row tables keep their rows.
    auto t = Step(823);
    t->m_bColHeadingBold = t->m_bColHeadingItalic = TRUE;
    SetCellText(*t, 0, QStringLiteral("Plan"));
    const auto texts = charts::Record(*t)->recorder.Named(QStringLiteral("DrawString"));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].fontStyle, int(Gdiplus::FontStyleRegular));
    auto one = Step(822);
    one->ResizeArrays(1, 3);
    auto r = charts::Record(*one);
    // With one row, the upper height is still stored and all six boxes are still drawn, although
    // no row 1 exists to take the lower height.
    EXPECT_EQ(one->m_pRows[0].fHeight, 38.0f);
    EXPECT_EQ(Shapes(*r, QStringLiteral("FillRectangle")).size(), 6u);
}

// The ellipses are three quarters of the 150 step width, 112.5. In 825 each starts 2 further right
// than the column grid, in 827 on the grid itself. Four rows cut the height from 120 to 120 / 4 =
// 30, without more ellipses.
TEST(StepLinkedShapes, CirclesDriftOrStayOnTheGrid)
{
    const struct {
        int32_t kind, rows;
        std::vector<float> lefts;
        float height;
    } cases[] = {
        {825, 1, {0, 152, 304}, 120},
        {827, 1, {0, 150, 300}, 120},
        {825, 4, {0, 152, 304}, 30}, // e = H / nR although only row 0 is drawn
    };
    for (const auto& c : cases) {
        auto t = Step(c.kind);
        t->m_clrColHeading = RGB(185, 185, 185);
        t->m_clrLine = RGB(1, 2, 3);
        if (c.rows != 1)
            t->ResizeArrays(c.rows, 3);
        auto r = charts::Record(*t);
        const auto ovals = Shapes(*r, QStringLiteral("FillPath"));
        ASSERT_EQ(ovals.size(), c.lefts.size()) << c.kind;
        for (size_t i = 0; i < ovals.size(); ++i) {
            const charts::Bounds b = charts::BoundsOf(ovals[i]);
            EXPECT_NEAR(b.left, c.lefts[i], 0.01f) << c.kind << " step " << i;
            EXPECT_NEAR(b.top, 0.0f, 0.01f) << c.kind;
            EXPECT_NEAR(b.bottom, c.height, 0.01f) << c.kind;
            EXPECT_NEAR(b.right - b.left, 112.5f, 0.01f) << c.kind;
        }
        const auto arrows = Arrows(*r);
        ASSERT_EQ(arrows.size(), 2u) << c.kind;
        const charts::Bounds a = charts::BoundsOf(arrows[0]);
        // The arrow of 827 starts at the ellipse's right edge, 112.5, and that of 825 starts 2
        // beyond it. Both end at the column edge, 150.
        EXPECT_NEAR(a.left, c.kind == 825 ? 114.5f : 112.5f, 0.01f) << c.kind;
        EXPECT_EQ(a.right, 150.0f) << c.kind;
        EXPECT_EQ(a.bottom - a.top, 32.0f) << c.kind;
        // White outlines round the ellipses, the line pen at width 1 round the arrows.
        for (const GraphicsCall& d : r->recorder.Named(QStringLiteral("DrawPath"))) {
            // Outlines carry no fill colour, so an arrow is known by its right edge. The ellipses
            // of 825 end at 112.5, 264.5 and 416.5, which can't be taken for the first arrow's
            // 150.
            const bool arrow = charts::BoundsOf(d).right == charts::BoundsOf(arrows[0]).right ||
                               charts::BoundsOf(d).right == charts::BoundsOf(arrows[1]).right;
            EXPECT_EQ(d.penWidth, arrow ? 1.0f : 5.0f) << c.kind;
            EXPECT_EQ(d.penColor, arrow ? 0xFF010203u : 0xFFFFFFFFu) << c.kind;
        }
    }
}

// The step height is what the gaps leave, divided by the rows and truncated: (300 - 2 * 20) / 3
// gives 86, and tops advance by 106. At height 30 it is (30 - 40) / 3, truncated to -3.
TEST(StepStacks, StepsFillTheHeightWithTwentyUnitGaps)
{
    const struct {
        int32_t kind, height, rows;
        std::vector<float> lefts, tops;
        // Here right is the width of a step, checked against right minus left; bh is its height.
        float right, bh;
        std::vector<float> arrowCentres;
    } cases[] = {
        {828, 300, 3, {0, 0, 0}, {0, 106, 212}, 200, 86, {100, 100}},
        {829, 300, 3, {0, 0, 0}, {0, 106, 212}, 200, 86, {100, 100}},
        {830, 300, 3, {0, 0, 0}, {0, 106, 212}, 200, 86, {100, 100}},
        {832, 300, 3, {0, 20, 40}, {0, 106, 212}, 160, 86, {80, 100}}, // L = 160
        {828, 300, 1, {0}, {0}, 200, 300, {}},                       // one row fills the height
        {831, 30, 3, {}, {}, 200, -3, {100, 100}},                     // bh < 0: arrows only
    };
    for (const auto& c : cases) {
        auto t = Step(c.kind);
        t->m_clrColHeading = RGB(185, 185, 185);
        t->m_rcBounds.bottom = t->m_rcBounds.top + c.height;
        if (c.rows != 3)
            t->ResizeArrays(c.rows, 1);
        auto r = charts::Record(*t);
        const auto shapes = Shapes(*r, QStringLiteral("FillPath"));
        // For the negative step height the list is empty: no step may be painted, while the two
        // arrows below are still expected.
        ASSERT_EQ(shapes.size(), c.tops.size()) << c.kind;
        for (size_t i = 0; i < shapes.size(); ++i) {
            const charts::Bounds b = charts::BoundsOf(shapes[i]);
            EXPECT_NEAR(b.left, c.lefts[i], 0.01f) << c.kind << " step " << i;
            EXPECT_NEAR(b.top, c.tops[i], 0.01f) << c.kind << " step " << i;
            EXPECT_NEAR(b.bottom - b.top, c.bh, 0.01f) << c.kind << " step " << i;
            EXPECT_NEAR(b.right - b.left, c.right, 0.01f) << c.kind << " step " << i;
        }
        EXPECT_EQ(Shadows(*r).size(), c.tops.size()) << c.kind;
        const auto arrows = Arrows(*r);
        ASSERT_EQ(arrows.size(), c.arrowCentres.size()) << c.kind;
        for (size_t k = 0; k < arrows.size(); ++k) {
            const charts::Bounds a = charts::BoundsOf(arrows[k]);
            // Arrows are 32 wide, centred on the step above them. In 832 the steps are 160 wide
            // and move right by 20, so the centres are 0 + 80 and 20 + 80.
            EXPECT_EQ(a.left, c.arrowCentres[k] - 16) << c.kind << " arrow " << k;
            EXPECT_EQ(a.right, c.arrowCentres[k] + 16) << c.kind << " arrow " << k;
            // An arrow fills the gap under step k: for bh = 86 the second starts at 106 + 86 = 192
            // and ends at 212, where the third step begins. For bh = -3 they start at -3 and 14.
            EXPECT_EQ(a.top, float(k) * (c.bh + 20) + c.bh) << c.kind << " arrow " << k;
            EXPECT_EQ(a.bottom - a.top, 20.0f) << c.kind << " arrow " << k;
            for (const Gdiplus::PointF& p : arrows[k].points)
                EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << c.kind;
        }
        // Down arrows point at the next step, up arrows at the one above.
        if (!arrows.empty()) {
            // The tip is on the centre line, at the gap's upper edge for the up arrows of 829 and
            // 831 and at its lower edge for the others.
            const float g = charts::BoundsOf(arrows[0]).top;
            EXPECT_TRUE(HasPoint(arrows[0], c.arrowCentres[0], c.kind == 829 || c.kind == 831 ? g : g + 20))
                << c.kind;
        }
    }
}

// Three rows give three steps, and step i reads cell i of the flat array, not the first cell of
// row i. With two columns, cells 0, 1 and 2 are (0, 0), (0, 1) and (1, 0). The first is empty, so
// two texts remain.
TEST(StepStacks, StepsTakeTheCellsInStorageOrder)
{
    auto t = Step(828);
    t->ResizeArrays(3, 2);
    CopyToFixed(t->CellAt(0, 1)->szText, QStringLiteral("row 0 column 1"));
    CopyToFixed(t->CellAt(1, 0)->szText, QStringLiteral("row 1 column 0"));
    t->CellAt(0, 1)->nAlign = 2;
    const auto texts = charts::Record(*t)->recorder.Named(QStringLiteral("DrawString"));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "row 0 column 1");
    EXPECT_EQ(texts[0].layout.Y, 106.0f) << "the second step";
    EXPECT_EQ(texts[0].alignment, int(Gdiplus::StringAlignmentFar));
    EXPECT_EQ(texts[1].text, "row 1 column 0");
    EXPECT_EQ(texts[1].layout.Y, 212.0f);
}
