// The extra strokes of the mind-map, value-stream and database templates as the call recorder
// sees them: branch arrows and their heads, the hatch and the clip it hands back, the
// arrow-headed arc, the entity tables' row lines and texts, and the outlined texts of ORM.
#include "tests/table/ChartFixture.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Moves the placed chart's body to the origin, so the coordinates expected below can be read
// straight as offsets within the body. Just the bounds change here; a test that calls a path
// builder itself also sets the grid size.
std::unique_ptr<CTableObject> Sized(int32_t kind, int32_t w, int32_t h)
{
    auto t = charts::Placed(kind);
    t->m_rcBounds = CRect(0, 0, w, h);
    return t;
}

// Matches the pen's whole ARGB value, alpha included, and keeps the recorded order, so front() and
// back() are the first and last line drawn in that colour.
std::vector<Gdiplus::GraphicsCall> LinesIn(const Gdiplus::GraphicsRecorder& r, Gdiplus::ARGB color)
{
    std::vector<Gdiplus::GraphicsCall> lines;
    for (const Gdiplus::GraphicsCall& call : r.Named(QStringLiteral("DrawLine")))
        if (call.penColor == color)
            lines.push_back(call);
    return lines;
}

} // namespace

TEST(DiagramFamilyStrokes, BranchArrowsCarryOneHeadAtTheirEnd)
{
    const struct {
        int32_t kind;
        size_t segments;
    } cases[] = {{391, 1}, {396, 1}, {404, 1}, {399, 2}, {402, 2}};
    for (const auto& c : cases) {
        auto t = Sized(c.kind, 100, 100);
        const auto painted = charts::Record(*t);
        const auto lines = painted->recorder.Named(QStringLiteral("DrawLine"));
        ASSERT_EQ(lines.size(), c.segments) << c.kind;
        // A lone segment must carry the cap itself. With two, segment 0 must have none, or a
        // second head would stand at the gap in the middle of the arrow.
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].pen->GetCustomEndCap() != nullptr, i + 1 == lines.size()) << c.kind << " segment " << i;
        if (c.segments == 2) {
            // The gap: the first segment ends at 0.4 of the body, the second starts at 0.6.
            EXPECT_FLOAT_EQ(lines[0].points.back().X, 40.0f);
            EXPECT_FLOAT_EQ(lines[1].points.front().X, 60.0f);
        }
    }
}

TEST(DiagramFamilyStrokes, ConnectedIssueArmsAreFiveUnitsWhateverTheSize)
{
    // The offsets are absolute: on 100 x 100 the upper arms start 5 in from 20 and 80; on
    // 10 x 10 they have crossed over each other.
    const struct {
        // The upper arms start at 0.2 of the size plus 5 and at 0.8 less 5. For 100 that gives 20
        // + 5 = 25 and 80 - 5 = 75; for 10 it gives 2 + 5 = 7 and 8 - 5 = 3, so the first arm lies
        // right of the third.
        int32_t size;
        float firstX, thirdX;
    } cases[] = {{100, 25.0f, 75.0f}, {10, 7.0f, 3.0f}};
    for (const auto& c : cases) {
        auto t = Sized(384, c.size, c.size);
        // The path is built without a paint call, so the test sets the grid size itself and keeps
        // it equal to the bounds.
        t->m_nGridWidth = t->m_nGridHeight = c.size;
        Gdiplus::GraphicsPath path;
        t->BuildEPCPath(&path);
        // Stops the test on another point count, before the fixed array of twelve is filled and
        // indexed.
        ASSERT_EQ(path.GetPointCount(), 12);
        Gdiplus::PointF v[12];
        path.GetPathPoints(v, 12);
        EXPECT_FLOAT_EQ(v[0].X, c.firstX) << c.size;
        EXPECT_FLOAT_EQ(v[2].X, c.thirdX) << c.size;
        EXPECT_FLOAT_EQ(v[0].Y, 0.2f * float(c.size));
    }
}

TEST(DiagramFamilyStrokes, TheCloudBulgesPastTheBody)
{
    auto t = Sized(427, 400, 300);
    t->m_nGridWidth = 400;
    t->m_nGridHeight = 300;
    Gdiplus::GraphicsPath path;
    t->BuildMindMapPath(&path);
    std::vector<Gdiplus::PointF> points(size_t(path.GetPointCount()));
    path.GetPathPoints(points.data(), path.GetPointCount());
    // Starting from 0, the body's left edge, means a cloud that stayed inside would leave 0 here
    // and fail. The stored points include Bezier control points, so this is the extent of the path
    // data, which the curve itself need not reach.
    float left = 0.0f;
    for (const Gdiplus::PointF& p : points)
        left = std::min(left, p.X);
    EXPECT_NEAR(left, -90.0f, 0.01f);
}

TEST(DiagramFamilyStrokes, HatchLinesFollowTheWidthAndTheDarkenedFill)
{
    // The lines stand 10 apart from x = 0 and run 40 past the width: 100 gives 0 to 140, which is
    // 15 lines, and 60 gives 0 to 100, which is 11.
    const struct {
        int32_t kind;
        int32_t width;
        COLORREF fill;
        size_t lines;
    } cases[] = {
        {456, 100, RGB(200, 220, 240), 15}, // x = 0 ... 140
        {455, 60, RGB(200, 220, 240), 11},
        {447, 100, RGB(200, 220, 240), 15},
        {456, 100, RGB(20, 20, 20), 15},    // a lightness below 40 wraps to a light hatch
    };
    for (const auto& c : cases) {
        auto t = Sized(c.kind, c.width, 60);
        t->m_clrFill = c.fill;
        const auto painted = charts::Record(*t);
        // The alpha byte is set because LinesIn compares it along with the colour.
        const Gdiplus::ARGB hatch = 0xFF000000 | DarkenColor(c.fill, 40);
        const auto lines = LinesIn(painted->recorder, hatch);
        ASSERT_EQ(lines.size(), c.lines) << c.kind;
        EXPECT_FLOAT_EQ(lines.front().points.front().X, 0.0f);
        EXPECT_FLOAT_EQ(lines.back().points.front().X, 10.0f * float(c.lines - 1));
        // The expected hatch comes from DarkenColor too, so matching it says nothing about the
        // wrap. The brightness is therefore checked on its own: grey 20 less 40 falls below zero
        // and must come out light, not black.
        if (c.fill == RGB(20, 20, 20)) {
            EXPECT_GT(qGray(QRgb(hatch)), 200) << "wrapped lightness";
        }
    }
}

TEST(DiagramFamilyStrokes, TheHatchHandsBackTheClipItWasGiven)
{
    auto t = Sized(456, 100, 60);
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    // The clip is narrower than the 100-unit body, so a hatch that left its own clip behind, or
    // none, would show in the strokes that follow.
    g.SetClip(Gdiplus::RectF(0.0f, 0.0f, 70.0f, 400.0f));
    t->DrawOnView(&g);
    // The outline stroke after the hatch is still cropped to the page clip.
    const auto paths = recorder.Named(QStringLiteral("DrawPath"));
    ASSERT_FALSE(paths.empty());
    // A null rectangle has its right edge at 0 and would pass the limit below, so a lost clip has
    // to be ruled out first.
    EXPECT_FALSE(paths.back().clipBounds.isNull());
    EXPECT_LE(paths.back().clipBounds.right(), 70.5);
}

TEST(DiagramFamilyStrokes, MaterialPullIsDrawnTwiceTheSecondTimeWithItsHead)
{
    auto t = Sized(470, 40, 40);
    const auto painted = charts::Record(*t);
    const auto arcs = painted->recorder.Named(QStringLiteral("DrawArc"));
    ASSERT_EQ(arcs.size(), 1u);
    // The pen width tells the two strokes apart: 2 for the arc with the caps, 1 for the template
    // pen's path.
    EXPECT_FLOAT_EQ(arcs[0].penWidth, 2.0f);
    EXPECT_NE(arcs[0].pen->GetCustomEndCap(), nullptr);
    EXPECT_NE(arcs[0].pen->GetCustomStartCap(), nullptr);
    bool stroked = false;
    for (const auto& call : painted->recorder.Named(QStringLiteral("DrawPath")))
        stroked = stroked || (call.penWidth == 1.0f && !call.points.empty());
    EXPECT_TRUE(stroked) << "the template pen strokes the arc first";
}

TEST(DiagramFamilyStrokes, LabelsBelowNarrowSymbolsGetSixtyUnits)
{
    for (int32_t width : {30, 80}) {
        auto t = Sized(435, width, 40);
        CopyToFixed(t->CellAt(0, 0)->szText, QStringLiteral("Stock"));
        const auto painted = charts::Record(*t);
        const auto texts = painted->recorder.Named(QStringLiteral("DrawString"));
        ASSERT_EQ(texts.size(), 1u);
        // At width 30 the label box runs from -10 to 50, past both sides of the symbol; at 80 it
        // is as wide as the symbol. In both cases it starts 5 below the 40-unit body.
        EXPECT_FLOAT_EQ(texts[0].layout.X, width < 60 ? -10.0f : 0.0f);
        EXPECT_FLOAT_EQ(texts[0].layout.Width, width < 60 ? 60.0f : float(width));
        EXPECT_FLOAT_EQ(texts[0].layout.Y, 45.0f);
    }
}

TEST(DiagramFamilyStrokes, DataBoxOfOneCellShowsOnlyThatCell)
{
    // The data box writes cells 0 to 3 in its bands; a table of one cell has the rest empty.
    auto t = Sized(451, 100, 80);
    t->ResizeArrays(1, 1);
    CopyToFixed(t->CellAt(0, 0)->szText, QStringLiteral("C/T"));
    const auto painted = charts::Record(*t);
    const auto texts = painted->recorder.Named(QStringLiteral("DrawString"));
    // Exactly one call is expected, so an empty band must not draw even an empty string.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("C/T"));
    // The single cell keeps its 20-unit band instead of growing into the 80-unit body.
    EXPECT_FLOAT_EQ(texts[0].layout.Height, 20.0f);
}

TEST(DiagramFamilyStrokes, ThreeColumnEntityRowLines)
{
    const struct {
        int32_t rows;
        // A table of n rows has n - 2 lines, 15 apart. The first, at 55, lies below row 2: the
        // 25-unit band plus two rows of 15. Six rows therefore end at 25 + 5 x 15 = 100.
        std::vector<float> ys;
    } cases[] = {{2, {}}, {3, {55.0f}}, {6, {55.0f, 70.0f, 85.0f, 100.0f}}};
    for (const auto& c : cases) {
        auto t = charts::Placed(528);
        t->ResizeArrays(c.rows, 3);
        const auto painted = charts::Record(*t);
        const auto lines = LinesIn(painted->recorder, 0xFFEBEBEB);
        ASSERT_EQ(lines.size(), c.ys.size()) << c.rows << " rows";
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_FLOAT_EQ(lines[i].points.front().Y, c.ys[i]);
    }
}

TEST(DiagramFamilyStrokes, EntityRowsReadOnlyTheCellsTheTableHas)
{
    // One column of five rows: every kind lists rows 1 to 4 in 15-unit lines under the
    // 25-unit band, and no cell of a column the table lacks shows a neighbour's text.
    for (int32_t kind : {476, 477, 528}) {
        auto t = charts::Placed(kind);
        t->ResizeArrays(5, 1);
        // Cells are stored row by row, so with one column, reading column 1 of a row would land on
        // the next row's cell. Five different names and an exact count of texts make such a repeat
        // visible.
        const char* names[] = {"Order", "id", "date", "total", "state"};
        for (int32_t r = 0; r < 5; ++r)
            CopyToFixed(t->CellAt(r, 0)->szText, QString::fromUtf8(names[r]));
        const auto painted = charts::Record(*t);
        const auto texts = painted->recorder.Named(QStringLiteral("DrawString"));
        ASSERT_EQ(texts.size(), 5u) << kind;
        EXPECT_EQ(texts[0].text, QStringLiteral("Order"));
        EXPECT_FLOAT_EQ(texts[0].layout.Height, 25.0f);
        for (int32_t r = 1; r < 5; ++r) {
            EXPECT_EQ(texts[size_t(r)].text, QString::fromUtf8(names[r])) << kind;
            // Rows 1 to 4 start at 25, 40, 55 and 70.
            EXPECT_FLOAT_EQ(texts[size_t(r)].layout.Y, 25.0f + 15.0f * float(r - 1)) << kind;
            EXPECT_FLOAT_EQ(texts[size_t(r)].layout.Height, 15.0f);
            EXPECT_EQ(texts[size_t(r)].alignment, int(Gdiplus::StringAlignmentNear));
        }
    }
}

TEST(DiagramFamilyStrokes, KeyAttributesUnderlinedAndVerticalReadingsOutlinedInBlack)
{
    auto key = charts::Placed(485);
    const auto keyPainted = charts::Record(*key);
    const auto keyTexts = keyPainted->recorder.Named(QStringLiteral("DrawString"));
    ASSERT_EQ(keyTexts.size(), 1u);
    // No text is set in this test, so the string is the one the placed template shows by itself.
    EXPECT_EQ(keyTexts[0].text, QStringLiteral("Attribute"));
    // The font style is a set of flags, so the underline bit is tested alone and other styles may
    // be present.
    EXPECT_TRUE(keyTexts[0].fontStyle & Gdiplus::FontStyleUnderline);

    auto vertical = charts::Placed(585);
    // Red cell text makes sure that a black outline cannot have taken its colour from the text.
    vertical->m_clrCellText = RGB(255, 0, 0);
    const auto painted = charts::Record(*vertical);
    // The vertical reading is drawn as a path, so it must not appear as a string as well.
    EXPECT_TRUE(painted->recorder.Named(QStringLiteral("DrawString")).empty());
    size_t outlines = 0;
    for (const auto& call : painted->recorder.Named(QStringLiteral("DrawPath")))
        if (call.penColor == 0xFF000000 && call.penWidth == 1.0f && call.points.size() > 20)
            ++outlines;
    EXPECT_EQ(outlines, 1u) << "the placeholder reading, turned upward";
}
