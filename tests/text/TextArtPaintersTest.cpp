// The text-art painters on recorded Graphics calls and a few pixels: fills by type, the 3D
// modes, shadows, hatches and gradients of the standard painter; the outlined, engraved and
// embossed painters; text on a curve.
#include "TextArtFixture.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/HatchBrush.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace textart;
using Gdiplus::PointF;

namespace {

// COLORREF keeps blue in the high byte and red in the low one, so the fill's red 0x0000FF turns
// into 0xFFFF0000 here, while green sits in the middle byte and reads alike in both orders.
constexpr Gdiplus::ARGB kLine = 0xFF00FF00;   // the fixture's line colour
constexpr Gdiplus::ARGB kFill = 0xFFFF0000;   // and fill colour (COLORREF 0x0000FF)

// The text path the standard painter builds, unrotated, in the measured box.
Gdiplus::GraphicsPath StandardTextPath(const CTextArtObject& art)
{
    // Lays the text out afresh from the object's present fields, so set the font, size and
    // alignment before calling it. Expected points come from this path and not from recorded
    // numbers, so the comparisons do not hang on one font's outlines.
    return TextPath(art, LayoutBox(art), art.FontStyleWord(true), art.m_nAlign);
}

} // namespace

TEST(TextArtStandard, FillsByTypeAndFilledFlag)
{
    FakePageView page;
    const struct {
        const char* name;
        int32_t fillType;
        BOOL filled;
        int32_t pattern;
        int fills;
        Gdiplus::BrushType brush;
    } cases[] = {
        {"solid unfilled paints only the outline", 1, FALSE, 0, 0, Gdiplus::BrushTypeSolidColor},
        {"solid filled", 1, TRUE, 0, 1, Gdiplus::BrushTypeSolidColor},
        {"default unfilled", 0, FALSE, 0, 0, Gdiplus::BrushTypeSolidColor},
        {"linear gradient fills anyway", 2, FALSE, 0, 1, Gdiplus::BrushTypeLinearGradient},
        {"path gradient fills anyway", 3, FALSE, 0, 1, Gdiplus::BrushTypePathGradient},
        {"hatch 57 fills anyway", 6, FALSE, 57, 1, Gdiplus::BrushTypeHatchFill},
        {"hatch below 55 leaves it unfilled", 6, TRUE, 54, 0, Gdiplus::BrushTypeHatchFill},
        {"texture without a file leaves it unfilled", 5, TRUE, 0, 0, Gdiplus::BrushTypeTextureFill},
    };
    for (const auto& c : cases) {
        CTextArtObject art;
        Prepare(art);
        art.m_nFillType = c.fillType;
        art.m_bFilled = c.filled;
        art.m_nPattern = c.pattern;
        const auto paints = PaintsOf(art);
        const auto fills = Named(paints, "FillPath");
        // The count is asserted because a mismatch must end the test before fills[0] is read.
        // Where no fill is expected the brush column goes unchecked and merely names the type
        // concerned.
        ASSERT_EQ(int(fills.size()), c.fills) << c.name;
        if (c.fills) {
            EXPECT_EQ(fills[0].brushType, c.brush) << c.name;
        }
        const auto strokes = Named(paints, "DrawPath");
        // One stroke is expected in every row, so a fill that is left out must not take the
        // outline with it.
        ASSERT_EQ(strokes.size(), 1u) << c.name;
        EXPECT_EQ(strokes[0].penColor, kLine) << c.name;
        EXPECT_TRUE(SamePoints(strokes[0].points, StandardTextPath(art).Points())) << c.name;
    }
    // No outline: the fill alone. The second outline flag adds the wide second pen first.
    CTextArtObject art;
    Prepare(art);
    art.m_bNoOutline = TRUE;
    EXPECT_TRUE(Named(PaintsOf(art), "DrawPath").empty());
    art.m_bNoOutline = FALSE;
    // With a line width of 2 the second pen is 8 wide. It has to come first: laid after the main
    // line it would cover the 2 wide stroke along the same outline.
    art.m_bOverlayLine = TRUE;
    art.m_fLineWidth = 2.0f;
    const auto strokes = Named(PaintsOf(art), "DrawPath");
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].penColor, 0xFFFFFF00u);
    EXPECT_EQ(strokes[0].penWidth, 8.0f);
    EXPECT_EQ(strokes[1].penWidth, 2.0f);
}

// The expected calls come from running the model's own painter on the same object, so the test
// holds that the standard painter adds nothing but the shadow to them, whatever the model looks
// like.
TEST(TextArtStandard, ThreeDModesPaintOnlyTheShadowAndTheModel)
{
    FakePageView page;
    for (int32_t mode : {1, 3}) {
        CTextArtObject art;
        Prepare(art);
        art.m_nEffect = 2;
        art.m_nShadowOffsetX = art.m_nShadowOffsetY = 3;
        art.m_n3DMode = mode;
        art.m_f3DDepth = 6.0f;
        PaintsOf(art);   // settles the measured box the model is built on
        // Mode 1 draws a model that is built beforehand, mode 3 is drawn straight from the
        // object's fields. The build has to follow the paint above, which settles the box it
        // reads.
        if (mode == 1) {
            ASSERT_TRUE(art.Build3DModel());
        }
        const auto paints = PaintsOf(art);
        const auto model = PaintCalls(Record([&](Gdiplus::Graphics& g) {
            if (mode == 1)
                art.Draw3DModel(&g);
            else
                art.Draw3DStyle(&g);
        }));
        // The one extra call is the shadow. Asserting the size also keeps paints[i + 1] below
        // within range.
        ASSERT_EQ(paints.size(), model.size() + 1) << mode;
        EXPECT_EQ(paints[0].name, "FillPath");
        EXPECT_EQ(paints[0].brushColor, 0xFF7F7F7Fu) << "the shadow first";
        for (size_t i = 0; i < model.size(); ++i)
            EXPECT_EQ(paints[i + 1].points, model[i].points) << mode;
        // The fixture's line colour marks the ordinary text outline, so its absence from all the
        // calls shows that the flat text was not stroked over the model.
        for (const GraphicsCall& c : paints)
            EXPECT_NE(c.penColor, kLine) << "no outline of its own in mode " << mode;
    }
}

// The direction decides the signs of the two offsets. With offsets 5 and 7, direction 3 turns x
// round and gives (-5, 7), direction 4 turns y round and gives (5, -7), and direction 5 leaves the
// shadow right under the text. The unlisted number 9 acts like 0 and 1.
TEST(TextArtStandard, SimpleShadowByDirection)
{
    FakePageView page;
    const struct {
        int32_t dir;
        float dx, dy;
    } cases[] = {{0, 5, 7}, {1, 5, 7}, {2, -5, -7}, {3, -5, 7}, {4, 5, -7}, {5, 0, 0}, {9, 5, 7}};
    for (const auto& c : cases) {
        CTextArtObject art;
        Prepare(art);
        art.m_nEffect = 2;
        art.m_nShadowDir = c.dir;
        art.m_nShadowOffsetX = 5;
        art.m_nShadowOffsetY = 7;
        art.m_clrShadow = 0x404040;
        const auto paints = PaintsOf(art);
        // At least the shadow and one call for the text itself. The shadow must be the first of
        // them, or it would lie over the text.
        ASSERT_GE(paints.size(), 2u);
        EXPECT_EQ(paints[0].brushColor, 0xFF404040u);
        EXPECT_TRUE(SamePoints(paints[0].points, StandardTextPath(art).Points(), c.dx, c.dy)) << c.dir;
    }
}

// The smaller offset n gives n strokes, of widths 2n down to 2, all moved by n / 4 both ways.
// Offsets 6 and 10 give n = 6: widths 12 to 2, moved by 1.5. Offsets 10 and 2 give widths 4 and 2,
// moved by 0.5. A negative n gives no stroke.
TEST(TextArtStandard, SoftShadowStrokesNarrowingFromTheSmallerOffset)
{
    FakePageView page;
    const struct {
        int32_t ox, oy;
        std::vector<float> widths;
        float moved;
    } cases[] = {
        {6, 10, {12, 10, 8, 6, 4, 2}, 1.5f},
        {10, 2, {4, 2}, 0.5f},
        {-3, 8, {}, 0.0f},
    };
    for (const auto& c : cases) {
        CTextArtObject art;
        Prepare(art);
        // Outline and fill are switched off so that the DrawPath calls left over are the shadow's
        // strokes alone.
        art.m_bNoOutline = TRUE;
        art.m_bFilled = FALSE;
        art.m_nEffect = 1;
        art.m_nShadowOffsetX = c.ox;
        art.m_nShadowOffsetY = c.oy;
        const auto strokes = Named(PaintsOf(art), "DrawPath");
        ASSERT_EQ(strokes.size(), c.widths.size()) << c.ox;
        // The alpha wraps at the second stroke: 255 + 2 = 257, which is 1 modulo 256. The third
        // then has 3, so after the first stroke the shadow is nearly transparent.
        for (size_t i = 0; i < strokes.size(); ++i) {
            EXPECT_EQ(strokes[i].penWidth, c.widths[i]);
            // Alpha rises by 2 a stroke from the shadow alpha, modulo 256.
            EXPECT_EQ(strokes[i].penColor >> 24, (255u + 2u * uint32_t(i)) & 0xFFu);
            // All strokes share one displacement; the softness comes from the changing pen width,
            // not from spreading the copies.
            EXPECT_TRUE(SamePoints(strokes[i].points, StandardTextPath(art).Points(), c.moved, c.moved));
        }
    }
    // Offsets from a file cannot make a paint lay more than a hundred strokes.
    CTextArtObject art;
    Prepare(art);
    art.m_nEffect = 1;
    // Twice this offset no longer fits an int32_t, and a stroke for each unit would never finish
    // in useful time.
    art.m_nShadowOffsetX = art.m_nShadowOffsetY = 2000000000;
    art.m_bNoOutline = TRUE;
    art.m_bFilled = FALSE;
    const auto strokes = Named(PaintsOf(art), "DrawPath");
    ASSERT_EQ(strokes.size(), size_t(CTextArtObject::kMaxSoftShadowStrokes));
    // The first width is 2 * 100, so the limit applies to the number the widths start from and
    // does not just cut off a longer series.
    EXPECT_EQ(strokes[0].penWidth, 200.0f);
}

// Patterns 55, 57 and 63 give the hatch style 47 below them: 8, 10 and 16. From 55 down to 0 lies
// no hatch, as 54 and 0 show with -1, and 64 and 70 past the upper end fall back to style 10.
TEST(TextArtStandard, HatchesOfThePatternNumbers)
{
    FakePageView page;
    const struct {
        int32_t pattern;
        int32_t style;
    } cases[] = {{0, -1}, {54, -1}, {55, 8}, {57, 10}, {63, 16}, {64, 10}, {70, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(CTextArtObject::HatchStyleOfPattern(c.pattern), c.style) << c.pattern;
        CTextArtObject art;
        Prepare(art);
        art.m_nFillType = 6;
        art.m_nPattern = c.pattern;
        // The second fill colour draws the hatch lines and the first one the ground between them.
        // COLORREF 0x00FFFF is yellow and arrives as ARGB 0xFFFFFF00.
        art.m_clrFill2 = 0x00FFFF;
        const auto fills = Named(PaintsOf(art), "FillPath");
        ASSERT_EQ(fills.size(), c.style < 0 ? 0u : 1u) << c.pattern;
        if (c.style < 0)
            continue;
        const auto* hatch = dynamic_cast<const Gdiplus::HatchBrush*>(fills[0].brush.get());
        // The cast gives null for a brush of another class, so the test must stop here before
        // reading through the pointer.
        ASSERT_TRUE(hatch);
        EXPECT_EQ(hatch->GetHatchStyle(), c.style);
        Gdiplus::Color fore, back;
        hatch->GetForegroundColor(&fore);
        hatch->GetBackgroundColor(&back);
        EXPECT_EQ(fore.GetValue(), 0xFFFFFF00u);
        EXPECT_EQ(back.GetValue(), kFill);
    }
}

TEST(TextArtStandard, GradientAngleNinetyRunsTopToBottom)
{
    FakePageView page;
    CTextArtObject art;
    // Two full-block characters make an almost solid patch of ink, so a pixel picked inside it
    // shows the gradient and not a gap between letter strokes.
    Prepare(art, "\u2588\u2588");
    art.m_strFontFace = CString("DejaVu Sans");
    art.m_nFontSize = 80;
    art.m_nFillType = 2;
    art.m_nGradientAngle = 90;
    art.m_clrFill2 = 0x0000FF;   // start: red
    art.m_clrFill = 0xFF0000;    // end: blue
    // A green outline would mix into the pixels sampled near the edges.
    art.m_bNoOutline = TRUE;
    Gdiplus::Bitmap bitmap(300, 200);
    {
        // The Graphics lives in its own scope so that it is gone, and its drawing finished, before
        // the bitmap is read.
        Gdiplus::Graphics g(&bitmap);
        art.DrawTextArt(&g);
    }
    const Gdiplus::RectF box = LayoutBox(art);
    Gdiplus::RectF ink;
    StandardTextPath(art).GetBounds(&ink);
    // A quarter of the ink's width is about the middle of the first block, clear of the left edge
    // and of the seam between the two.
    const int x = int(ink.X + ink.Width / 4);
    Gdiplus::Color top, bottom;
    // Three pixels inside the ink keep clear of the antialiased rim. At that depth the colours are
    // already slightly mixed, hence the comparison of red with blue instead of exact values.
    bitmap.GetPixel(x, int(ink.Y + 3), &top);
    bitmap.GetPixel(x, int(ink.Y + ink.Height - 3), &bottom);
    EXPECT_GT(top.GetR(), top.GetB()) << "start colour at the top of " << box.Height;
    EXPECT_GT(bottom.GetB(), bottom.GetR()) << "end colour at the bottom";
    EXPECT_GT(top.GetA(), 200);

}

TEST(TextArtOutlined, StylesTwoAndThreePaintAlike)
{
    FakePageView page;
    CTextArtObject art;
    Prepare(art);
    art.m_nArtStyle = 2;
    const auto two = PaintsOf(art);
    art.m_nArtStyle = 3;
    const auto three = PaintsOf(art);
    ASSERT_EQ(two.size(), 3u);
    ASSERT_EQ(two.size(), three.size());
    // Call names and points are compared, not colours or pen widths; the checks after the loop
    // look at those for style 2.
    for (size_t i = 0; i < two.size(); ++i) {
        EXPECT_EQ(two[i].name, three[i].name);
        EXPECT_EQ(two[i].points, three[i].points);
    }
    // The wide second outline, the main outline, then the fill over both.
    EXPECT_EQ(two[0].penWidth, 4.0f);
    EXPECT_EQ(two[1].penColor, kLine);
    EXPECT_EQ(two[2].name, "FillPath");
}

// Here the shadow takes the text's place and the text gives way by the offsets, the reverse of the
// standard painter, where the shadow moves. With offsets 4 and 6 the text is drawn at (-4, -6)
// from its laid-out place.
TEST(TextArtOutlined, SimpleShadowStaysAtThePlaceAndTheTextMovesUpLeft)
{
    FakePageView page;
    for (int32_t effect : {1, 2}) {
        CTextArtObject art;
        Prepare(art);
        art.m_nArtStyle = 2;
        art.m_nEffect = effect;
        art.m_nShadowOffsetX = 4;
        art.m_nShadowOffsetY = 6;
        const Gdiplus::RectF box = LayoutBox(art);
        const auto paints = PaintsOf(art);
        const auto text = StandardTextPath(art).Points();
        if (effect == 1) {
            // Outlined text has no soft shadow.
            ASSERT_EQ(paints.size(), 3u);
            EXPECT_TRUE(SamePoints(paints[0].points, text));
            continue;
        }
        // The simple shadow comes on top of the three calls of plain outlined text: second
        // outline, main outline and fill.
        ASSERT_EQ(paints.size(), 4u);
        EXPECT_EQ(paints[0].name, "FillPath");
        EXPECT_EQ(paints[0].brushColor, 0xFF7F7F7Fu);
        EXPECT_TRUE(SamePoints(paints[0].points, text));
        EXPECT_TRUE(SamePoints(paints[1].points, text, -4.0f, -6.0f));
        // The box is stored from the unmoved corner.
        EXPECT_EQ(art.m_rcBounds.left, 20);
        EXPECT_EQ(art.m_rcBounds.right, 20 + int(box.Width));
    }
}

TEST(TextArtOutlined, EngravedAndEmbossedCopies)
{
    FakePageView page;
    CTextArtObject art;
    Prepare(art);
    const auto text = StandardTextPath(art).Points();
    // Embossed: dark up-left, light down-right, the text one pixel right of and below the box.
    art.m_nArtStyle = 20;
    // Measured from the text's own place at (1, 1), the dark copy lies two pixels up-left and the
    // light one a single pixel down-right. The fill comes last and covers the middle of both
    // strokes.
    const auto embossed = PaintsOf(art);
    ASSERT_EQ(embossed.size(), 3u);
    EXPECT_TRUE(SamePoints(embossed[0].points, text, -1.0f, -1.0f));
    EXPECT_EQ(embossed[0].penColor, 0xFF000000u);
    EXPECT_TRUE(SamePoints(embossed[1].points, text, 2.0f, 2.0f));
    EXPECT_EQ(embossed[1].penColor, 0xFFFFFFFFu);
    EXPECT_EQ(embossed[2].name, "FillPath");
    EXPECT_TRUE(SamePoints(embossed[2].points, text, 1.0f, 1.0f));
    // Engraved: four light strokes over the copies so far to the left, four dark to the right.
    art.m_nArtStyle = 19;
    // Nine calls: four light strokes, four dark ones and the closing fill, which stays at the
    // unmoved place, unlike the embossed text.
    const auto engraved = PaintsOf(art);
    ASSERT_EQ(engraved.size(), 9u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(engraved[k].penColor, 0xA8FFFFFFu);
        // The path grows by one copy before each stroke, so stroke k holds k + 1 copies: the first
        // copy is stroked four times and the fourth once. With the translucent pen the copies
        // stroked more often come out stronger.
        EXPECT_EQ(engraved[k].points.size(), text.size() * (k + 1));
        EXPECT_EQ(engraved[4 + k].penColor, 0xA8000000u);
    }
    EXPECT_TRUE(SamePoints(engraved[8].points, text));
}

TEST(TextArtOutlined, PathGradientAndMissingTextureFills)
{
    FakePageView page;
    for (int32_t style : {2, 19, 20}) {
        CTextArtObject art;
        Prepare(art);
        art.m_nArtStyle = style;
        art.m_byFillAlpha = 200;
        // Fill type 3 is painted with the solid fill.
        art.m_nFillType = 3;
        auto fills = Named(PaintsOf(art), "FillPath");
        ASSERT_EQ(fills.size(), 1u) << style;
        EXPECT_EQ(fills[0].brushType, Gdiplus::BrushTypeSolidColor);
        // The alpha byte is masked out because the fill alpha is set to 200 above, while kFill is
        // opaque.
        EXPECT_EQ(fills[0].brushColor & 0xFFFFFFu, kFill & 0xFFFFFFu) << style;
        // A texture fill without a texture file leaves the text unfilled.
        art.m_nFillType = 5;
        EXPECT_TRUE(Named(PaintsOf(art), "FillPath").empty()) << style;
    }
    // The same rule for the standard, curved and warped painters; under style 22, sub-style 12 is
    // a perspective envelope and 19 a column rule.
    for (int32_t style : {1, 21, 22}) {
        for (int32_t sub : {12, 19}) {
            CTextArtObject art;
            Prepare(art);
            art.m_nArtStyle = style;
            art.m_nArtSubStyle = sub;
            art.m_nFillType = 5;
            EXPECT_TRUE(Named(PaintsOf(art), "FillPath").empty()) << style << "/" << sub;
            // Without this check a painter that drew nothing at all would pass the one above.
            EXPECT_FALSE(Named(PaintsOf(art), "DrawPath").empty()) << "but outlined: " << style << "/" << sub;
        }
    }
}

TEST(TextArtCurve, PointsFollowTheCurve)
{
    const float W = 200.0f, H = 80.0f;
    // Sag (any sub-style but 7 to 9): top-edge points lie on the curve; at its middle the
    // curve is level, so a point below the top moves straight down.
    const struct {
        int32_t sub;
        PointF in;
        PointF out;
    } cases[] = {
        {10, {0, 0}, {0, 0}},
        {10, {200, 0}, {200, 0}},
        {10, {100, 0}, {100, 30}},     // B(1/2) = (W/2, 3H/8)
        {10, {100, 12}, {100, 42}},    // straight down by 12
        {7, {0, 0}, {0, 40}},          // the arch starts at half height
        {7, {100, 5}, {100, 22.5f}},     // B(1/2) = (W/2, 17.5), level there
        {8, {0, 0}, {0, 40}},
        {9, {200, 0}, {200, 40}},
    };
    for (const auto& c : cases) {
        PointF p = c.in;
        // Points are bent in place, in coordinates that start at the box's corner: x picks the
        // place along the curve and y becomes the distance from it. For sub-style 7 the middle
        // lies at 17.5, so a point 5 below the top ends at 22.5.
        CTextArtObject::BendPoints(c.sub, W, H, &p, 1);
        EXPECT_NEAR(p.X, c.out.X, 1e-3) << c.sub << " " << c.in.X << "," << c.in.Y;
        EXPECT_NEAR(p.Y, c.out.Y, 1e-3) << c.sub << " " << c.in.X << "," << c.in.Y;
    }
    // No width or no tangent: straight down from the curve's start, never NaN.
    PointF p(50.0f, 7.0f);
    // The x of 50 is dropped, as a curve without width has no place for it, while the 7 below the
    // top edge survives.
    CTextArtObject::BendPoints(10, 0.0f, 0.0f, &p, 1);
    EXPECT_EQ(p.X, 0.0f);
    EXPECT_EQ(p.Y, 7.0f);
}

TEST(TextArtCurve, CurveBoxAndAlwaysOutlined)
{
    FakePageView page;
    CTextArtObject art;
    Prepare(art, "Curved text");
    art.m_nArtStyle = 21;
    art.m_nArtSubStyle = 7;
    const TextArtFace face(art, 0);
    const struct {
        float w, h;
        Gdiplus::RectF box;
    } cases[] = {
        {200, 60, {-10, 5, 240, 100}},   // flat text: 40 wider, half as high as wide
        {200, 100, {10, 5, 200, 100}},
        {100, 80, {10, 5, 100, 80}},
    };
    // A box less than half as high as wide is enlarged: 200 by 60 becomes 240 by 100, and its left
    // edge moves from 10 to -10 so that the 40 extra spread evenly. At 200 by 100, exactly half,
    // it is left alone.
    for (const auto& c : cases) {
        Gdiplus::GraphicsPath bent;
        Gdiplus::RectF box;
        art.BuildBentTextPath(face.format, face.family, 0, 10, 5, c.w, c.h, bent, box);
        EXPECT_EQ(box.X, c.box.X);
        EXPECT_EQ(box.Width, c.box.Width) << c.w << "x" << c.h;
        EXPECT_EQ(box.Height, c.box.Height) << c.w << "x" << c.h;
        EXPECT_GT(bent.GetPointCount(), 0);
    }
    // The curve painter strokes the outline despite this flag, after the fill.
    art.m_bNoOutline = TRUE;
    const auto paints = PaintsOf(art);
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(paints[0].name, "FillPath");
    EXPECT_EQ(paints[1].name, "DrawPath");
    EXPECT_EQ(paints[1].penColor, kLine);
    // Drawn relative to the curve box under a moved world transform, which is given back.
    const auto calls = Record([&](Gdiplus::Graphics& g) {
        art.DrawTextArt(&g);
        // The transform is read while the Graphics is still in reach. An offset left behind would
        // displace whatever is drawn next on the same Graphics.
        Gdiplus::Matrix m;
        g.GetTransform(&m);
        EXPECT_TRUE(m.IsIdentity());
    });
}
