// The chart shapes' rules: text-edit box bands and shading, the lightness arithmetic that wraps,
// the stops every shaded kind keeps in its gradient block, the solids' geometry and pens, the
// texts each kind shows, and the page crop every shape hands back.
#include "tests/table/ChartFixture.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Region.h"
#include "support/PixelAt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using Gdiplus::ARGB;

namespace {

int Lightness(ARGB c) { return RGBToHLS(int32_t(c & 0xFFFFFF)) & 0xFF; }

// The fill colour with its lightness byte changed by `amount`, wrapping, worked out directly.
ARGB ShadeOf(COLORREF fill, int amount)
{
    const int32_t rgb = int32_t((GetRValue(fill) << 16) | (GetGValue(fill) << 8) | GetBValue(fill));
    const int32_t hls = RGBToHLS(rgb);
    const int32_t shaded = HLSToRGB((hls & 0xFFFF00) | ((hls + amount) & 0xFF));
    return 0xFF000000u | ARGB(shaded & 0xFFFFFF);
}

std::vector<int32_t> ChartShapeKinds()
{
    std::vector<int32_t> kinds;
    for (int32_t kind = 925; kind <= 980; ++kind)
        if (kind <= 941 || kind >= 957)
            kinds.push_back(kind);
    return kinds;
}

size_t TextsDrawn(CTableObject& t)
{
    size_t n = 0;
    for (const auto& call : charts::Record(t)->recorder.Named(QStringLiteral("DrawString")))
        n += call.text.isEmpty() ? 0 : 1;
    return n;
}

void FillAllTexts(CTableObject& t)
{
    for (int32_t i = 0; i < t.m_nRows * t.m_nColumns; ++i)
        CopyToFixed(t.m_pCells[i].szText, QStringLiteral("Text %1").arg(i));
}

} // namespace

TEST(TextEditBoxes, AFlatBoxShowsTheTitleBandInCellZerosFill)
{
    for (int32_t kind : {959, 960, 961, 962, 963, 964, 965}) {
        auto t = charts::Placed(kind);
        // A fill type other than the gradient's clears the gradient flag when painted.
        t->m_nFillType = 1;
        const auto flat = charts::Paint(*t, 200, 140);
        EXPECT_EQ(PixelAt(*flat, 90, 80), 0xFFA6CAF0u) << kind;
        EXPECT_EQ(PixelAt(*flat, 90, 15), 0xFF8ED6E8u) << kind;
        // The separator under the band stays.
        EXPECT_NE(PixelAt(*flat, 90, 30), 0xFF8ED6E8u) << kind;
        EXPECT_NE(PixelAt(*flat, 90, 30), 0xFFA6CAF0u) << kind;

        t->m_nFillType = 2;
        const auto shaded = charts::Paint(*t, 200, 140);
        EXPECT_NE(PixelAt(*shaded, 90, 15), 0xFF8ED6E8u) << kind;
        EXPECT_GT(Lightness(PixelAt(*shaded, 90, 15)), Lightness(PixelAt(*shaded, 90, 110))) << kind;
    }
}

TEST(TextEditBoxes, ALightFillWrapsToADarkTop)
{
    auto t = charts::Placed(964);
    t->m_clrFill = RGB(250, 245, 240); // lightness 245: +40 wraps to 29
    const auto bitmap = charts::Paint(*t, 200, 140);
    EXPECT_LT(Lightness(PixelAt(*bitmap, 90, 2)), 60);
    EXPECT_GT(Lightness(PixelAt(*bitmap, 90, 118)), 215);
}

TEST(TextEditBoxes, ResizedToFewerRowsTheBandsReadBlankCells)
{
    // A header, body and footer box cut down to one cell: the missing footer cell paints the
    // footer white and the missing texts draw nothing.
    auto t = charts::Placed(961);
    t->ResizeArrays(1, 1);
    t->m_nFillType = 1;
    CopyToFixed(t->m_pCells[0].szText, QStringLiteral("Title"));
    t->m_pCells[0].clrFill = RGB(255, 0, 0);
    auto painted = charts::Record(*t);
    std::vector<ARGB> fills;
    for (const auto& call : painted->recorder.Named(QStringLiteral("FillPath")))
        fills.push_back(call.brushColor);
    ASSERT_EQ(fills.size(), 4u); // shadow, body, title band, footer band
    EXPECT_EQ(fills[fills.size() - 2], 0xFFFF0000u); // the title band
    EXPECT_EQ(fills.back(), 0xFFFFFFFFu);            // the footer band
    EXPECT_EQ(TextsDrawn(*t), 1u);
}

TEST(TextEditBoxes, OnlyTheBodyTextFollowsItsCellsAlignment)
{
    auto t = charts::Placed(965);
    FillAllTexts(*t);
    for (int32_t i = 0; i < 3; ++i) {
        t->m_pCells[i].nAlign = 7; // any value but 0 and 1 is the far side
        t->m_pCells[i].nVAlign = 2;
    }
    const auto texts = charts::Record(*t)->recorder.Named(QStringLiteral("DrawString"));
    ASSERT_EQ(texts.size(), 3u);
    const int32_t centre = Gdiplus::StringAlignmentCenter, far = Gdiplus::StringAlignmentFar;
    // Header, footer, then the body last, in the middle half of 120.
    EXPECT_EQ(texts[0].alignment, centre);
    EXPECT_EQ(texts[0].lineAlignment, centre);
    EXPECT_EQ(texts[1].alignment, centre);
    EXPECT_FLOAT_EQ(texts[1].layout.Y, 90.0f);
    EXPECT_EQ(texts[2].alignment, far);
    EXPECT_EQ(texts[2].lineAlignment, far);
    EXPECT_FLOAT_EQ(texts[2].layout.Y, 30.0f);
    EXPECT_FLOAT_EQ(texts[2].layout.Height, 60.0f);

    auto single = charts::Placed(957);
    FillAllTexts(*single);
    single->m_pCells[0].nAlign = 0;
    const auto one = charts::Record(*single)->recorder.Named(QStringLiteral("DrawString"));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].alignment, int32_t(Gdiplus::StringAlignmentNear));
    EXPECT_FLOAT_EQ(one[0].layout.Height, 120.0f);
}

TEST(ChartShapes, TextsEachKindShows)
{
    // As placed the cells are empty: every kind draws its shape and no text. With texts in
    // every cell each kind shows the cells it reads; gears and solids none.
    for (int32_t kind : ChartShapeKinds()) {
        auto t = charts::Placed(kind);
        EXPECT_EQ(TextsDrawn(*t), 0u) << kind;
        EXPECT_FALSE(charts::Record(*t)->recorder.Calls().empty()) << kind;
        t->ResizeArrays(3, 2);
        FillAllTexts(*t);
        size_t expected = 1;
        if (kind <= 941 || (kind >= 969 && kind <= 971))
            expected = 0;
        else if (kind == 961 || kind == 965)
            expected = 3;
        else if (kind >= 959 && kind <= 965)
            expected = 2;
        EXPECT_EQ(TextsDrawn(*t), expected) << kind;
    }
}

TEST(ChartShapes, GlossyButtonsKeepTheirRowsStops)
{
    static const struct {
        int32_t first, last;
        int amounts[5];
        float positions[5];
    } kRows[] = {
        {975, 975, {116, -110, -60, -30, 0}, {0, 0.157f, 0.4124f, 0.716f, 1}},
        {976, 977, {116, -120, -60, -30, 0}, {0, 0.157f, 0.4124f, 0.616f, 1}},
        {978, 980, {0, -20, -40, -60, -80}, {0, 0.257f, 0.4124f, 0.616f, 1}},
        {925, 926, {-80, -60, -40, -20, 0}, {0, 0.157f, 0.4124f, 0.716f, 1}},
        {927, 929, {-60, -30, 0, -30, -60}, {0, 0.117f, 0.3124f, 0.516f, 1}},
        {936, 938, {-60, -30, 0, -30, -60}, {0, 0.117f, 0.3124f, 0.516f, 1}},
        {939, 939, {-140, -120, -90, -50, 0}, {0, 0.387f, 0.5124f, 0.816f, 1}},
        {940, 941, {-140, -120, -90, -50, 0}, {0, 0.157f, 0.4124f, 0.716f, 1}},
    };
    for (const auto& row : kRows)
        for (int32_t kind = row.first; kind <= row.last; ++kind)
            for (COLORREF fill : {RGB(166, 202, 240), RGB(0, 0, 0), RGB(250, 250, 250)}) {
                auto t = charts::Placed(kind);
                t->m_clrFill = fill;
                t->m_gradient.aColors[5] = 0x12345678;
                t->m_gradient.nCount = 9;
                charts::Record(*t);
                EXPECT_EQ(t->m_gradient.nCount, 5) << kind;
                EXPECT_EQ(t->m_gradient.aColors[5], 0x12345678u) << kind;
                for (int32_t i = 0; i < 5; ++i) {
                    EXPECT_EQ(t->m_gradient.aColors[i], ShadeOf(fill, row.amounts[i])) << kind << " stop " << i;
                    EXPECT_FLOAT_EQ(t->m_gradient.aPositions[i], row.positions[i]) << kind << " stop " << i;
                }
            }
    // Boxes and boards leave the block as it was.
    for (int32_t kind = 930; kind <= 935; ++kind) {
        auto t = charts::Placed(kind);
        t->m_gradient.nCount = 2;
        charts::Record(*t);
        EXPECT_EQ(t->m_gradient.nCount, 2) << kind;
    }
}

TEST(ChartShapes, LightnessWrapsBothWays)
{
    // The default fill has lightness 203: L + 116 wraps to 63, a dark rim.
    for (int32_t kind : {975, 976, 977}) {
        auto t = charts::Placed(kind);
        charts::Record(*t);
        EXPECT_NEAR(Lightness(t->m_gradient.aColors[0]), 63, 1) << kind;
    }
    // Lightness 40: L - 110 and L - 120 wrap to light shades.
    for (const auto& [kind, light] : {std::pair{975, 186}, {976, 176}}) {
        auto t = charts::Placed(kind);
        t->m_clrFill = RGB(60, 30, 20);
        charts::Record(*t);
        EXPECT_NEAR(Lightness(t->m_gradient.aColors[1]), light, 1) << kind;
    }
    // A black sphere is black only at its highlight and grey to light grey around it.
    auto sphere = charts::Placed(940);
    sphere->m_clrFill = 0;
    const auto bitmap = charts::Paint(*sphere, 100, 100);
    // The gradient's centre is the mean of its circle's stored points, a little right of (25, 25).
    int darkest = 255;
    for (int y = 20; y <= 30; ++y)
        for (int x = 20; x <= 40; ++x)
            darkest = std::min(darkest, Lightness(PixelAt(*bitmap, x, y)));
    EXPECT_LT(darkest, 12);
    EXPECT_GT(Lightness(PixelAt(*bitmap, 70, 80)), 110);
}

TEST(ChartShapes, SolidsFollowTheSmallerSideOrTheirOwnEnds)
{
    // A wide sphere is a circle of diameter h at the left, a tall one of diameter w at the top.
    for (const auto& [w, h] : {std::pair{200, 100}, {100, 200}})
        for (int32_t kind : {939, 940, 941, 975, 976, 977}) {
            auto t = charts::Placed(kind);
            t->m_rcBounds = CRect(0, 0, w, h);
            const auto bitmap = charts::Paint(*t, 220, 220);
            EXPECT_NE(PixelAt(*bitmap, 50, 50), charts::kPaper) << kind;
            EXPECT_EQ(PixelAt(*bitmap, w == 200 ? 150 : 50, w == 200 ? 50 : 150), charts::kPaper) << kind;
        }
    // A tall upright tube keeps end ellipses 0.6 w high; lying ones 0.6 h wide.
    static const struct {
        int32_t kind;
        CRect frame;
        float endWidth, endHeight, endLeft, endTop;
    } kTubes[] = {{936, CRect(0, 0, 20, 900), 20, 12, 0, 0},
                  {937, CRect(0, 0, 900, 20), 12, 20, 0, 0},
                  {938, CRect(0, 0, 900, 20), 12, 20, 888, 0},
                  {927, CRect(0, 0, 100, 300), 100, 120, 0, 0}};
    for (const auto& tube : kTubes) {
        auto t = charts::Placed(tube.kind);
        t->m_rcBounds = tube.frame;
        const auto ends = charts::Record(*t)->recorder.Named(QStringLiteral("FillEllipse"));
        ASSERT_EQ(ends.size(), 1u) << tube.kind;
        const charts::Bounds b = charts::BoundsOf(ends[0]);
        EXPECT_NEAR(b.right - b.left, tube.endWidth, 0.01f) << tube.kind;
        EXPECT_NEAR(b.bottom - b.top, tube.endHeight, 0.01f) << tube.kind;
        EXPECT_NEAR(b.left, tube.endLeft, 0.01f) << tube.kind;
        EXPECT_NEAR(b.top, tube.endTop, 0.01f) << tube.kind;
    }
}

TEST(ChartShapes, SolidsIgnoreRowsColumnsAndTexts)
{
    for (int32_t kind = 925; kind <= 941; ++kind) {
        auto plain = charts::Placed(kind);
        auto busy = charts::Placed(kind);
        busy->ResizeArrays(4, 3);
        FillAllTexts(*busy);
        for (int32_t i = 0; i < 12; ++i)
            busy->m_pCells[i].clrFill = RGB(255, 0, 0);
        const auto a = charts::Paint(*plain, 120, 120);
        const auto b = charts::Paint(*busy, 120, 120);
        int differing = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                differing += PixelAt(*a, x, y) != PixelAt(*b, x, y);
        EXPECT_EQ(differing, 0) << kind;
    }
}

TEST(ChartShapes, OnlyPrismsBoxesAndBoardsTakeThePenWidth)
{
    for (int32_t kind = 925; kind <= 941; ++kind) {
        auto t = charts::Placed(kind);
        t->m_nLineWidth = 5;
        bool wide = false, thin = false;
        const auto painted = charts::Record(*t);
        for (const auto& call : painted->recorder.Calls())
            if (call.hasPen) {
                wide = wide || call.penWidth == 5.0f;
                thin = thin || call.penWidth == 1.0f;
            }
        const bool takesWidth = kind == 925 || kind == 926 || (kind >= 930 && kind <= 935);
        EXPECT_EQ(wide, takesWidth) << kind;
        EXPECT_EQ(thin, !takesWidth) << kind;
    }
}

TEST(ChartShapes, PushButtonsShadeInwardsWithSixteenFadingStrokes)
{
    auto t = charts::Placed(973);
    std::vector<std::pair<int, float>> strokes;
    for (const auto& call : charts::Record(*t)->recorder.Named(QStringLiteral("DrawPath")))
        if ((call.penColor & 0xFFFFFF) == 0x606060)
            strokes.emplace_back(int(call.penColor >> 24), call.penWidth);
    // Alpha 2i at width 2 (16 - i); the last stroke is the opaque 1-pixel outline.
    ASSERT_GE(strokes.size(), 16u);
    EXPECT_EQ(strokes.back(), std::pair(255, 1.0f));
    strokes.pop_back();
    for (int i = 1; i < 16; ++i)
        EXPECT_EQ(strokes[strokes.size() - 16 + size_t(i)], std::pair(2 * i, float(2 * (16 - i)))) << i;
}

TEST(ChartShapes, EveryShapeHandsBackThePageCropItWasGiven)
{
    // A crop over the left half of each shape: nothing shows right of it, and the clip after
    // the paint is the clip before.
    for (int32_t kind : ChartShapeKinds()) {
        auto t = charts::Placed(kind);
        const int w = t->m_rcBounds.Width(), h = t->m_rcBounds.Height();
        FillAllTexts(*t);
        Gdiplus::Bitmap bitmap(w + 10, h + 10);
        Gdiplus::Graphics g(&bitmap);
        g.Clear(Gdiplus::Color(charts::kPaper));
        g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        const Gdiplus::Rect crop(0, 0, w / 2, h + 10);
        g.SetClip(crop);
        t->DrawOnView(&g);
        g.ResetTransform();
        Gdiplus::Rect after;
        g.GetClipBounds(&after);
        EXPECT_EQ(after.X, crop.X) << kind;
        EXPECT_EQ(after.Width, crop.Width) << kind;
        EXPECT_EQ(after.Height, crop.Height) << kind;
        // The column on the crop's edge takes the smoothed edge of what is clipped.
        int outside = 0;
        for (int y = 0; y < h + 10; ++y)
            for (int x = w / 2 + 1; x < w + 10; ++x)
                outside += PixelAt(bitmap, x, y) != charts::kPaper;
        EXPECT_EQ(outside, 0) << kind;
    }
}

TEST(ChartShapes, Draw2DShapeServesOnlyItsKinds)
{
    for (int32_t kind : {0, 941, 956, 981, 1200}) {
        auto t = charts::Placed(960);
        t->ComputeGridArea();
        t->m_nTableKind = kind;
        Gdiplus::GraphicsRecorder recorder;
        Gdiplus::Graphics g(&recorder, 200, 200);
        t->Draw2DShape(&g);
        EXPECT_TRUE(recorder.Calls().empty()) << kind;
    }
}

TEST(ChartShapes, StoredExtremesPaintOnAPage)
{
    // The widest stored pen, the largest text size and a frame far beyond the page, rasterised:
    // each shape paints in bounded time whatever the stored values say.
    for (int32_t kind : ChartShapeKinds())
        for (const CRect& frame : {CRect(-5000, -5000, 5000, 5000), CRect(0, 0, 1, 1), CRect(50, 50, 50, 50)}) {
            auto t = charts::Placed(kind);
            FillAllTexts(*t);
            t->m_rcBounds = frame;
            t->m_nLineWidth = INT32_MAX;
            t->m_nCellFontSize = 2000;
            const auto bitmap = charts::Paint(*t, 100, 100);
            EXPECT_EQ(t->m_gradient.nCount == 5, (kind <= 929) || (kind >= 936 && kind <= 941) || kind >= 975) << kind;
        }
}
