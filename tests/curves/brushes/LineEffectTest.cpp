// Line effects (brush mode 5) on the recording back end: the passes, widths, colours, bands
// and caps of each style's pens.
#include "curves/CCurveObject.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "tests/curves/CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;

namespace {

// Owns one three-point polyline painted as a line effect of the given style and width. A test may
// set more fields on curve and call Paint again, because each Paint builds its own path and
// recorder.
struct LineEffect {
    std::unique_ptr<CCurveObject> curve = curvetest::CurveOf(CURVE_POLYLINE, {{0, 0}, {50, 20}, {100, 0}});

    LineEffect(int32_t style, float width)
    {
        curve->m_nBrushMode = 5;
        curve->m_nStrokeStyle = style;
        curve->m_fBrushWidth = width;
        // The fill and line colours differ so that a recorded pen shows which one it took:
        // 0x2850A0 is the fill, 0x0A141E the line colour.
        curve->m_clrFill = RGB(40, 80, 160);
        curve->m_clrLine = RGB(10, 20, 30);
    }
    std::vector<GraphicsCall> Paint(Pen* outline = nullptr)
    {
        GraphicsPath path;
        curve->BuildPath(&path);
        Gdiplus::GraphicsRecorder recorder;
        {
            Gdiplus::Graphics graphics(&recorder, 1000, 1000);
            Pen plain(Gdiplus::Color(0xFF000000u), 1.0f);
            curve->DrawLineEffect(graphics, outline ? *outline : plain, path);
        }
        // The calls are returned by value, since the tests read their pens after the recorder is
        // gone.
        return recorder.Named("DrawPath");
    }
};

std::vector<float> Bands(const GraphicsCall& call)
{
    // A compound array lists the painted strands as start and end fractions across the pen's
    // width. A pen without one gives an empty list, and GetCompoundArray is then not asked for
    // zero values.
    std::vector<float> bands(size_t(call.pen->GetCompoundArrayCount()));
    if (!bands.empty())
        call.pen->GetCompoundArray(bands.data(), Gdiplus::INT(bands.size()));
    return bands;
}

// COLORREF keeps red in its low byte but the recorded ARGB keeps blue there, so red and blue
// change places: RGB(40, 80, 160) becomes 0x2850A0.
int32_t Rgb(COLORREF c) { return (int32_t(GetRValue(c)) << 16) | (int32_t(GetGValue(c)) << 8) | GetBValue(c); }

int32_t Lighter(int32_t rgb, int32_t d)
{
    const int32_t hls = RGBToHLS(rgb);
    // Lightness is the low byte and wraps instead of stopping at white: 250 plus 10 gives 4. The
    // mask stops the carry from reaching the other two components.
    return HLSToRGB((hls & 0xFFFF00) | ((hls + d) & 0xFF));
}

TEST(LineEffect, TubePassesNarrowByOneAndLightenFasterBelowSixTenthsOfTheWidth)
{
    LineEffect e(1, 5.0f);
    e.curve->m_nBristleRings = 10;
    const std::vector<GraphicsCall> drawn = e.Paint();
    ASSERT_EQ(drawn.size(), size_t(5));
    // Widths 5 .. 1; 0.6 of 5 is 3, so the passes of width 2 and 1 lighten by 12, not 10.
    int32_t color = Rgb(e.curve->m_clrFill);
    const int32_t steps[5] = {10, 10, 10, 12, 12};
    for (size_t i = 0; i < 5; ++i) {
        // The steps add up: each pass lightens the colour of the pass before it, and the first is
        // already one step lighter than the fill.
        color = Lighter(color, steps[i]);
        EXPECT_EQ(drawn[i].penWidth, 5.0f - float(i));
        EXPECT_EQ(drawn[i].penColor, 0xFF000000u | ARGB(color)) << i;
        EXPECT_EQ(drawn[i].pen->GetLineJoin(), Gdiplus::LineJoinRound);
    }
}

TEST(LineEffect, TubeChannelsThatFallBelowTheFillShowWhiteAndAStepOfNoneKeepsTheFill)
{
    // A near-white fill: one step wraps its lightness to dark, and every channel shows 255.
    LineEffect wrap(1, 4.0f);
    wrap.curve->m_clrFill = RGB(250, 250, 250);
    wrap.curve->m_nBristleRings = 10;
    EXPECT_EQ(wrap.Paint().front().penColor, 0xFFFFFFFFu);

    // No lightness step: the fill until the width falls below 0.6 of it, then 2 per pass.
    LineEffect none(1, 10.0f);
    none.curve->m_clrFill = RGB(128, 128, 128);
    none.curve->m_nBristleRings = 0;
    const std::vector<GraphicsCall> drawn = none.Paint();
    ASSERT_EQ(drawn.size(), size_t(10));
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(drawn[i].penColor, 0xFF808080u) << i;   // widths 10 .. 6
    // Index 5 is the pass of width 5, the first below 6, which is 0.6 of 10.
    EXPECT_EQ(drawn[5].penColor, 0xFF000000u | ARGB(Lighter(0x808080, 2)));
}

TEST(LineEffect, TubeWidthsThatPaintNothingOrAreBoundedFromAFile)
{
    // NaN fails every ordered comparison, so a test for width <= 0 would let it through; it has
    // its own case here.
    for (const float width : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_TRUE(LineEffect(1, width).Paint().empty()) << width;
    // A stored width of a million: a thousand passes spread evenly, widest first.
    const std::vector<GraphicsCall> wide = LineEffect(1, 1.0e6f).Paint();
    ASSERT_EQ(wide.size(), size_t(1000));
    EXPECT_EQ(wide.front().penWidth, 1.0e6f);
    // The passes are 1,000 apart, so the last of them is 1,000 wide; the tolerance allows for
    // float rounding at this size.
    EXPECT_NEAR(wide.back().penWidth, 1000.0f, 1.0f);
}

TEST(LineEffect, EdgedLineAddsInnerPassesFromWidthNine)
{
    const std::vector<GraphicsCall> eight = LineEffect(2, 8.0f).Paint();
    ASSERT_EQ(eight.size(), size_t(1));
    // Two edge strands, each a quarter of the width (2 of 8), with the middle half left open.
    EXPECT_EQ(Bands(eight[0]), (std::vector<float>{0.0f, 0.25f, 0.75f, 1.0f}));
    EXPECT_EQ(eight[0].penColor, 0xFF2850A0u);

    LineEffect nine(2, 9.0f);
    const std::vector<GraphicsCall> drawn = nine.Paint();
    ASSERT_EQ(drawn.size(), size_t(2));
    // Each inner pass is 4 narrower than the one before. A remainder of 4 is not drawn (8 - 4),
    // one of 5 is (9 - 4).
    EXPECT_EQ(drawn[1].penWidth, 5.0f);
    EXPECT_EQ(drawn[1].penColor, 0xFF000000u | ARGB(Lighter(0x2850A0, 10)));
    EXPECT_EQ(Bands(drawn[1]), Bands(drawn[0])) << "the inner pass keeps the edge fractions";

    // Inner widths 16, 12 and 8 inside a line of 20.
    const std::vector<GraphicsCall> twenty = LineEffect(2, 20.0f).Paint();
    ASSERT_EQ(twenty.size(), size_t(4));
    EXPECT_EQ(twenty[3].penWidth, 8.0f);
}

TEST(LineEffect, CasingAndCompoundStrands)
{
    LineEffect cased(3, 12.0f);
    cased.curve->m_fLine2Width = 2.0f;
    const std::vector<GraphicsCall> drawn = cased.Paint();
    ASSERT_EQ(drawn.size(), size_t(2));
    EXPECT_EQ(drawn[0].penColor, 0xFF0A141Eu);
    EXPECT_EQ(drawn[0].penWidth, 12.0f);
    EXPECT_EQ(drawn[1].penColor, 0xFF2850A0u);
    // The casing shows on both sides, so the interior is 12 - 2 * 2 = 8. With a casing of 6 it is
    // 12 - 2 * 6 = 0, and the second pass drops out.
    EXPECT_EQ(drawn[1].penWidth, 8.0f);
    // A casing of half the width leaves no interior at all.
    cased.curve->m_fLine2Width = 6.0f;
    EXPECT_EQ(cased.Paint().size(), size_t(1));

    LineEffect strands(4, 10.0f);
    strands.curve->m_fLine2Width = 3.0f;
    const std::vector<GraphicsCall> compound = strands.Paint();
    ASSERT_EQ(compound.size(), size_t(1));
    EXPECT_EQ(compound[0].penWidth, 10.0f);
    const std::vector<float> bands = Bands(compound[0]);
    ASSERT_EQ(bands.size(), size_t(4));
    // One pen paints both strands: 3 of 10 from one edge, and the same from the other, where the
    // strand starts at 1 - 0.3.
    EXPECT_FLOAT_EQ(bands[1], 0.3f);
    EXPECT_FLOAT_EQ(bands[2], 0.7f);

    EXPECT_TRUE(LineEffect(5, 10.0f).Paint().empty()) << "no such style";
}

TEST(LineEffect, EveryPenTakesTheOutlinePensCaps)
{
    Pen outline(Gdiplus::Color(0xFF000000u), 1.0f);
    outline.SetStartCap(Gdiplus::LineCapRound);
    outline.SetEndCap(Gdiplus::LineCapTriangle);
    for (const int32_t style : {1, 2, 3, 4}) {
        LineEffect e(style, 9.0f);
        // Width 9 gives style 2 an inner pass and a casing of 1 leaves style 3 an interior of 7,
        // so the caps of the second pens are checked too.
        e.curve->m_fLine2Width = 1.0f;
        for (const GraphicsCall& call : e.Paint(&outline)) {
            EXPECT_EQ(call.pen->GetStartCap(), Gdiplus::LineCapRound) << style;
            EXPECT_EQ(call.pen->GetEndCap(), Gdiplus::LineCapTriangle) << style;
            EXPECT_EQ(call.pen->GetLineJoin(), Gdiplus::LineJoinRound) << style;
        }
    }
}

} // namespace
