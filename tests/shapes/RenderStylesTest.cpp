// The shape's render styles: reflection, bevel bands, soft bevel and its cached picture,
// round bevel, gradient button, blurred edge, inset soft bevel and inner-shadow panel.
#include "shapes/CDrawObject.h"

#include "core/ColorHelpers.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class RenderStyles : public ::testing::Test {
protected:
    // A filled shape of the common category with shadow offsets s and t.
    static CDrawObject Shape(int32_t kind, int left, int top, int right, int bottom, int32_t s, int32_t t)
    {
        CDrawObject shape(4, 1, kind, 1.0f, 0, RGB(10, 20, 30), TRUE, kGreen, left, top, right, bottom);
        shape.m_clrShadow = kBlack;
        shape.m_nShadowOffsetX = s;
        shape.m_nShadowOffsetY = t;
        shape.m_nLightIntensity = 100;
        shape.m_nLightAngle = 180;
        return shape;
    }
    using Painter = void (CDrawObject::*)(Gdiplus::Graphics*);
    static std::vector<GraphicsCall> Record(CDrawObject& shape, Painter paint, const char* name)
    {
        Gdiplus::GraphicsRecorder recorder;
        Gdiplus::Graphics graphics(&recorder, 400, 400);
        (shape.*paint)(&graphics);
        return recorder.Named(QString::fromLatin1(name));
    }
    static void Paint(CDrawObject& shape, Painter paint, Bitmap& bitmap)
    {
        Gdiplus::Graphics graphics(&bitmap);
        (shape.*paint)(&graphics);
    }
    static int Red(ARGB c) { return int((c >> 16) & 0xFF); }
    static RectF Bounds(const GraphicsCall& call)
    {
        GraphicsPath path(call.points.data(), call.types.data(), int(call.points.size()));
        RectF b;
        path.GetBounds(&b);
        return b;
    }
    static int Figures(const GraphicsCall& call)
    {
        int n = 0;
        for (const BYTE t : call.types)
            n += (t & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart ? 1 : 0;
        return n;
    }
    FakePageView m_view;
};

} // namespace

// The reflection starts the style's gap below the lowest point and fades from the fill colour
// at alpha 186 to transparent white, with the style's blend positions.
TEST_F(RenderStyles, ReflectionGapAndFadeByStyle)
{
    struct Case {
        int32_t style;
        int32_t rotation;
        RectF mirrored;
        std::vector<float> positions;
    };
    const std::vector<Case> cases = {
        {3, 0, RectF(10, 62, 100, 50), {}},
        {7, 0, RectF(10, 66, 100, 50), {0.0f, 0.125f, 0.35f, 1.0f}},
        {5, 0, RectF(10, 64, 100, 50), {0.0f, 0.25f, 0.55f, 1.0f}},
        {0, 0, RectF(10, 62, 100, 50), {}},
        // Turned upright about its centre (60, 35) and mirrored within the unturned rectangle.
        {1, 90, RectF(35, 87, 50, 100), {0.0f, 0.125f, 0.35f, 1.0f}},
    };
    for (const Case& c : cases) {
        CDrawObject shape = Shape(1, 10, 10, 110, 60, 0, 0);
        shape.m_nEffectStyle = c.style;
        shape.m_nRotation = c.rotation;
        const std::vector<GraphicsCall> fills = Record(shape, &CDrawObject::DrawReflection, "FillPath");
        ASSERT_EQ(fills.size(), 1u) << "style " << c.style;
        const RectF b = Bounds(fills[0]);
        EXPECT_NEAR(b.X, c.mirrored.X, 0.01f) << "style " << c.style;
        EXPECT_NEAR(b.Y, c.mirrored.Y, 0.01f) << "style " << c.style;
        EXPECT_NEAR(b.Width, c.mirrored.Width, 0.01f) << "style " << c.style;
        EXPECT_NEAR(b.Height, c.mirrored.Height, 0.01f) << "style " << c.style;

        const auto* fade = dynamic_cast<const Gdiplus::LinearGradientBrush*>(fills[0].brush.get());
        ASSERT_NE(fade, nullptr);
        Color colours[2];
        fade->GetLinearColors(colours);
        EXPECT_EQ(colours[0].GetValue(), 0xBA00FF00u);
        EXPECT_EQ(colours[1].GetValue(), 0x00FFFFFFu);
        RectF area;
        fade->GetRectangle(&area);
        EXPECT_NEAR(area.Y, c.mirrored.Y - 2.0f, 0.01f);
        EXPECT_NEAR(area.Height, c.mirrored.Height + 4.0f, 0.01f);
        if (c.positions.empty()) {
            EXPECT_LE(fade->GetBlendCount(), 1) << "style " << c.style;
        } else {
            ASSERT_EQ(fade->GetBlendCount(), 4) << "style " << c.style;
            float factors[4], positions[4];
            fade->GetBlend(factors, positions, 4);
            for (int i = 0; i < 4; ++i)
                EXPECT_FLOAT_EQ(positions[i], c.positions[size_t(i)]) << "style " << c.style;
            EXPECT_FLOAT_EQ(factors[1], 0.5f);
        }
    }
}

// Two bands between the outline and its insets by s and 2s; the middle stays unpainted, and
// with offsets 0 the three outlines coincide and nothing shows.
TEST_F(RenderStyles, BevelBandsLeaveTheMiddleAndVanishWithoutOffset)
{
    CDrawObject banded = Shape(1, 0, 0, 100, 100, 10, 10);
    Bitmap bitmap(100, 100);
    Paint(banded, &CDrawObject::DrawBevelBands, bitmap);
    EXPECT_NE(PixelAt(bitmap, 5, 50), 0u);
    EXPECT_NE(PixelAt(bitmap, 15, 50), 0u);
    EXPECT_NE(PixelAt(bitmap, 50, 85), 0u);
    EXPECT_EQ(PixelAt(bitmap, 50, 50), 0u);
    EXPECT_EQ(PixelAt(bitmap, 25, 50), 0u);

    CDrawObject flat = Shape(1, 0, 0, 100, 100, 0, 0);
    Bitmap empty(100, 100);
    Paint(flat, &CDrawObject::DrawBevelBands, empty);
    int painted = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            painted += PixelAt(empty, x, y) != 0u ? 1 : 0;
    EXPECT_EQ(painted, 0);
}

// Lit from 180 degrees the lit copy moves right by s, so the white highlight shows along the
// left edge; lit from 0 it moves left and the highlight shows on the right. Outside the
// outline nothing is painted.
TEST_F(RenderStyles, SoftBevelShiftsTheLitCopyByTheLightAngle)
{
    struct Case {
        int32_t angle;
        bool leftLit;
    };
    for (const Case& c : {Case{180, true}, Case{0, false}}) {
        CDrawObject shape = Shape(1, 20, 20, 120, 120, 8, 8);
        shape.m_nLightAngle = c.angle;
        Bitmap bitmap(140, 140);
        Paint(shape, &CDrawObject::DrawSoftBevel, bitmap);
        const int left = Red(PixelAt(bitmap, 24, 70)), right = Red(PixelAt(bitmap, 115, 70));
        EXPECT_GT(c.leftLit ? left : right, 80) << "angle " << c.angle;
        EXPECT_LT(c.leftLit ? right : left, 20) << "angle " << c.angle;
        EXPECT_EQ(PixelAt(bitmap, 70, 70) & 0xFF00FF00u, 0xFF00FF00u);
        EXPECT_EQ(PixelAt(bitmap, 10, 70), 0u);
        EXPECT_EQ(PixelAt(bitmap, 130, 70), 0u);
        ASSERT_NE(shape.m_hCacheBitmap, nullptr);
    }
}

// The blurred picture is reused while nothing it was made from changes, and made again after
// an edit or a switch to another blurred style of the same size.
TEST_F(RenderStyles, BlurredPictureIsCachedUntilItsSourceChanges)
{
    CDrawObject shape = Shape(1, 20, 20, 120, 120, 8, 8);
    shape.m_nEffect = EFFECT_SOFT_BEVEL;
    Bitmap first(140, 140);
    Paint(shape, &CDrawObject::DrawSoftBevel, first);
    const HBITMAP cached = shape.m_hCacheBitmap;
    ASSERT_NE(cached, nullptr);
    Bitmap second(140, 140);
    Paint(shape, &CDrawObject::DrawSoftBevel, second);
    EXPECT_EQ(shape.m_hCacheBitmap, cached);
    EXPECT_EQ(PixelAt(second, 24, 70), PixelAt(first, 24, 70));
    EXPECT_EQ(PixelAt(second, 70, 70), PixelAt(first, 70, 70));

    // A new fill colour shows at once.
    shape.m_clrFill = RGB(255, 0, 0);
    Bitmap recoloured(140, 140);
    Paint(shape, &CDrawObject::DrawSoftBevel, recoloured);
    EXPECT_EQ(PixelAt(recoloured, 70, 70) & 0xFFFF0000u, 0xFFFF0000u);

    // The blurred edge of the same size does not take the soft bevel's picture: its edge is
    // in the (black) shadow colour, not lit.
    shape.m_clrFill = kGreen;
    shape.m_nEffect = EFFECT_BLURRED_EDGE;
    Bitmap edged(140, 140);
    Paint(shape, &CDrawObject::DrawBlurredEdge, edged);
    EXPECT_LT(Red(PixelAt(edged, 24, 70)), 20);
    EXPECT_GT(int((PixelAt(edged, 70, 70) >> 8) & 0xFF), 240);

    shape.FreeCachedBitmap();
    EXPECT_EQ(shape.m_hCacheBitmap, nullptr);
}

// The inset face of effect 13 is flat: the fill colour inside, the line colour on its edge.
TEST_F(RenderStyles, SoftBevelInsetPaintsAFlatFace)
{
    CDrawObject shape = Shape(1, 20, 20, 120, 120, 8, 8);
    const std::vector<GraphicsCall> fills = Record(shape, &CDrawObject::DrawSoftBevelInset, "FillPath");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].brushColor, 0xFF00FF00u);
    const RectF face = Bounds(fills[1]);
    EXPECT_EQ(face, RectF(24, 24, 92, 92));
    const std::vector<GraphicsCall> strokes = Record(shape, &CDrawObject::DrawSoftBevelInset, "DrawPath");
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].penColor, 0xFF0A141Eu);
    EXPECT_EQ(strokes[0].penWidth, 1.0f);
}

// A circle's button is a ring with its hole inset by the offsets; a rectangle's is filled
// whole. Either way the shape keeps the path-gradient settings it shows.
TEST_F(RenderStyles, GradientButtonRingOrFullAndItsWriteBacks)
{
    struct Case {
        int32_t kind;
        int32_t style;
        bool hole;
        int32_t gradientStyle;
        float focus;
    };
    const Case cases[] = {{3, 10, true, 17, 0.85f}, {4, 11, true, 17, 0.75f}, {1, 12, false, 23, 0.65f},
                          {1, 5, false, 23, 0.3f}};
    for (const Case& c : cases) {
        CDrawObject shape = Shape(c.kind, 0, 0, 100, 100, 20, 20);
        shape.m_nEffectStyle = c.style;
        shape.m_fFocusScaleX = shape.m_fFocusScaleY = 0.3f;
        shape.m_fGradientOffsetX = 0.5f;
        shape.m_fGradientOffsetY = -0.5f;
        shape.m_nFillType = FILL_SOLID;
        Bitmap bitmap(100, 100);
        Paint(shape, &CDrawObject::DrawGradientButton, bitmap);
        EXPECT_EQ(PixelAt(bitmap, 50, 50) == 0u, c.hole) << "kind " << c.kind;
        EXPECT_NE(PixelAt(bitmap, 10, 50), 0u) << "kind " << c.kind;
        EXPECT_EQ(shape.m_nFillType, FILL_PATH_GRADIENT);
        EXPECT_EQ(shape.m_nGradientStyle, c.gradientStyle);
        EXPECT_FLOAT_EQ(shape.m_fFocusScaleX, c.focus);
        EXPECT_FLOAT_EQ(shape.m_fFocusScaleY, c.focus);
        EXPECT_EQ(shape.m_fGradientOffsetX, 0.0f);
        EXPECT_EQ(shape.m_fGradientOffsetY, 0.0f);
    }
}

// 91 pairs of ring pieces, each pair filled in the side colour and edged in the colour one
// lightness step lighter, which the next pair is filled with; then the lit top face.
TEST_F(RenderStyles, RoundBevelLightensPairByPair)
{
    CDrawObject shape = Shape(3, 0, 0, 100, 100, 10, 10);
    shape.m_clrShadow = RGB(60, 20, 20);
    shape.m_nLightAngle = 45;
    const std::vector<GraphicsCall> fills = Record(shape, &CDrawObject::DrawRoundBevel, "FillPath");
    const std::vector<GraphicsCall> strokes = Record(shape, &CDrawObject::DrawRoundBevel, "DrawPath");
    ASSERT_EQ(fills.size(), 92u);
    ASSERT_EQ(strokes.size(), 92u);
    EXPECT_EQ(fills[0].brushColor, 0xFF3C1414u);
    for (size_t i = 0; i < 91; ++i) {
        EXPECT_EQ(Figures(fills[i]), 2) << "pair " << i;
        if (i + 1 < 91) {
            EXPECT_EQ(strokes[i].penColor, fills[i + 1].brushColor) << "pair " << i;
        }
        const int lightness = RGBToHLS(int32_t(fills[i].brushColor & 0xFFFFFF)) & 0xFF;
        if (i > 0) {
            const int before = RGBToHLS(int32_t(fills[i - 1].brushColor & 0xFFFFFF)) & 0xFF;
            EXPECT_GE(lightness, before) << "pair " << i;
        }
    }
    const int first = RGBToHLS(int32_t(fills[0].brushColor & 0xFFFFFF)) & 0xFF;
    const int last = RGBToHLS(int32_t(fills[90].brushColor & 0xFFFFFF)) & 0xFF;
    EXPECT_GE(last - first, 80);
    EXPECT_LE(last - first, 91);
    // The top face is the inner ellipse, edged in the fill colour.
    EXPECT_EQ(Bounds(fills[91]), RectF(10, 10, 80, 80));
    EXPECT_EQ(strokes[91].penColor, 0xFF00FF00u);
}

// Strokes from width 2s down to 2 in the shadow colour at alpha 0, 2, 4, ... inside the panel's
// clip, then the edges unclipped; with offset 0 no shadow strokes and a face equal to the panel.
TEST_F(RenderStyles, InnerShadowPanelStrokesInwards)
{
    CDrawObject shaded = Shape(1, 0, 0, 100, 100, 4, 4);
    const std::vector<GraphicsCall> strokes = Record(shaded, &CDrawObject::DrawInnerShadowPanel, "DrawPath");
    ASSERT_EQ(strokes.size(), 6u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(strokes[size_t(i)].penWidth, float(8 - 2 * i));
        EXPECT_EQ(strokes[size_t(i)].penColor >> 24, ARGB(2 * i));
        EXPECT_FALSE(strokes[size_t(i)].clipBounds.isNull());
    }
    EXPECT_EQ(strokes[4].penWidth, 1.0f);
    EXPECT_TRUE(strokes[4].clipBounds.isNull());
    EXPECT_EQ(Bounds(strokes[5]), RectF(4, 4, 92, 92));

    CDrawObject flat = Shape(1, 0, 0, 100, 100, 0, 0);
    const std::vector<GraphicsCall> edges = Record(flat, &CDrawObject::DrawInnerShadowPanel, "DrawPath");
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(Bounds(edges[0]), Bounds(edges[1]));
}

// Through the shape's draw operation every render style paints in place of the body (the
// reflection before it); bevel bands and a circle's button keep the middle clear, and a
// distorted outline is drawn plainly in its fill colour instead.
TEST_F(RenderStyles, DrawPaintsEachStyleInPlaceOfTheBody)
{
    struct Case {
        int32_t effect;
        int32_t kind;
        int32_t distortion;
        bool middlePainted;
        bool plainFill;
    };
    const Case cases[] = {
        {EFFECT_REFLECTION, 1, 0, true, true},       {EFFECT_BEVEL_BANDS, 1, 0, false, false},
        {EFFECT_SOFT_BEVEL, 1, 0, true, false},      {EFFECT_BEVEL, 1, 0, true, false},
        {EFFECT_BEVEL, 3, 0, true, false},           {EFFECT_GRADIENT_BUTTON, 3, 0, false, false},
        {EFFECT_BLURRED_EDGE, 1, 0, true, false},    {EFFECT_SOFT_BEVEL_INSET, 1, 0, true, true},
        {EFFECT_INNER_SHADOW_PANEL, 1, 0, true, true}, {EFFECT_BEVEL_BANDS, 1, 1, true, true},
    };
    for (const Case& c : cases) {
        CDrawObject shape = Shape(c.kind, 20, 20, 120, 120, 10, 10);
        shape.m_nEffect = c.effect;
        shape.m_nDistortion = c.distortion;
        shape.m_fDistortionParam4 = 1.0f;  // pucker by 1 keeps the outline's look
        shape.m_clrShadow = RGB(200, 0, 0);
        QImage image(160, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        CDC dc;
        ASSERT_TRUE(dc.AttachImage(&image));
        shape.Draw(&dc);
        const QColor middle = image.pixelColor(70, 70);
        EXPECT_EQ(middle != QColor(Qt::white), c.middlePainted) << "effect " << c.effect << " kind " << c.kind;
        if (c.plainFill) {
            EXPECT_EQ(middle, QColor(0, 255, 0)) << "effect " << c.effect;
        }
        EXPECT_NE(image.pixelColor(25, 70), QColor(Qt::white)) << "effect " << c.effect;
        EXPECT_EQ(image.pixelColor(5, 70), QColor(Qt::white)) << "effect " << c.effect;
    }
}

// Offsets from a damaged file: the blur stays within the picture and the inner shadow within
// its stroke limit, so the paint ends.
TEST_F(RenderStyles, HugeOffsetsStillEndThePaint)
{
    CDrawObject bevel = Shape(1, 20, 20, 120, 120, 1000000000, 8);
    Bitmap bitmap(140, 140);
    Paint(bevel, &CDrawObject::DrawSoftBevel, bitmap);
    EXPECT_NE(bevel.m_hCacheBitmap, nullptr);

    CDrawObject panel = Shape(1, 0, 0, 100, 100, 2000000000, 8);
    const std::vector<GraphicsCall> strokes = Record(panel, &CDrawObject::DrawInnerShadowPanel, "DrawPath");
    EXPECT_EQ(strokes.size(), size_t(CDiagramObject::kMaxInwardStrokes) + 2);
}

// The styles that build inset outlines build the whole outline last, so hit tests, which read
// the shape's kept path, find the shape by all of it.
TEST_F(RenderStyles, KeptPathIsTheWholeOutline)
{
    struct Case {
        int32_t kind;
        Painter paint;
    };
    const Case cases[] = {{1, &CDrawObject::DrawBevelBands},     {3, &CDrawObject::DrawGradientButton},
                          {1, &CDrawObject::DrawSoftBevelInset}, {1, &CDrawObject::DrawInnerShadowPanel},
                          {1, &CDrawObject::DrawSoftBevel},      {1, &CDrawObject::DrawBlurredEdge}};
    for (const Case& c : cases) {
        CDrawObject shape = Shape(c.kind, 20, 20, 120, 120, 10, 10);
        Record(shape, c.paint, "FillPath");
        RectF kept;
        shape.m_path.GetBounds(&kept);
        EXPECT_EQ(kept, RectF(20, 20, 100, 100)) << "kind " << c.kind;
    }
}
