// Curve painting probed on pictures: arrowheads along the end tangents, the reflection's gap
// and fade, the conical fan and sectors, the bevel bitmap kept while the size stays, and a
// gallery of the effects on one page.
#include "CurveTestSupport.h"
#include "support/PixelAt.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using curvetest::CurveOf;
using Gdiplus::PointF;

namespace {

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFFu;

struct Canvas {
    Gdiplus::Bitmap bitmap;
    Gdiplus::Graphics graphics;
    explicit Canvas(int w = 200, int h = 200, Gdiplus::ARGB ground = kWhite) : bitmap(w, h), graphics(&bitmap)
    {
        graphics.Clear(Gdiplus::Color(ground));
    }
    Gdiplus::ARGB At(int x, int y) const { return PixelAt(bitmap, x, y); }
};

std::unique_ptr<CCurveObject> Rectangle(const CRect& r)
{
    const float w = float(r.Width()), h = float(r.Height());
    auto curve = CurveOf(CURVE_POLYLINE, {{0, 0}, {w, 0}, {w, h}, {0, h}}, true);
    curve->m_rcBounds = r;
    return curve;
}

// The look every effect test paints with: fill (80, 140, 220), second fill (250, 250, 120),
// line (20, 40, 90) 2 wide, shadow (60, 60, 60) at alpha 120 offset (5, 5) down and right,
// effect style 1, light 60 percent from 225 degrees.
void StyleForEffects(CCurveObject& curve)
{
    curve.m_bFilled = TRUE;
    curve.m_nFillType = 1;
    curve.m_clrFill = RGB(80, 140, 220);
    curve.m_clrFill2 = RGB(250, 250, 120);
    curve.m_clrLine = RGB(20, 40, 90);
    curve.m_clrShadow = RGB(60, 60, 60);
    curve.m_fLineWidth = 2.0f;
    curve.m_nShadowDir = 1;
    curve.m_nShadowOffsetX = 5;
    curve.m_nShadowOffsetY = 5;
    curve.m_byShadowAlpha = 120;
    curve.m_nEffectStyle = 1;
    curve.m_nLightIntensity = 60;
    curve.m_nLightAngle = 225;
}

} // namespace

TEST(CurveEffects, ArrowheadsFollowTheEndTangents)
{
    // A Bezier leaving (20, 150) upward and arriving at (150, 100) heading right.
    auto curve = CurveOf(CURVE_BEZIER, {{20, 150}, {20, 50}, {100, 100}, {150, 100}});
    curve->m_rcBounds = CRect(0, 0, 200, 200);
    curve->m_fLineWidth = 2.0f;
    curve->m_clrLine = RGB(0, 0, 0);
    // Heads 16 long and 8 wide; the probes lie 12 back from each tip, beside the line.
    const CPoint beside[2] = {CPoint(138, 102), CPoint(22, 138)};
    for (bool arrows : {false, true}) {
        curve->m_bStartArrow = curve->m_bEndArrow = arrows;
        curve->m_nStartArrow = curve->m_nEndArrow = 2;
        Canvas canvas;
        curve->DrawToGraphics(&canvas.graphics);
        for (const CPoint& p : beside)
            EXPECT_EQ(canvas.At(p.x, p.y) != kWhite, arrows) << p.x << "," << p.y << " arrows " << arrows;
    }
}

TEST(CurveEffects, ReflectionLiesItsGapBelowAndFadesFrom186)
{
    struct Row {
        int32_t style;
        int gap;
    };
    for (const Row& row : {Row{3, 2}, Row{6, 4}, Row{9, 6}}) {
        auto curve = Rectangle(CRect(20, 20, 120, 60));
        curve->m_clrFill = RGB(0, 0, 255);
        curve->m_nEffect = 5;
        curve->m_nEffectStyle = row.style;
        Canvas canvas(200, 200, 0);
        curve->DrawReflection(canvas.graphics);
        EXPECT_EQ(canvas.At(70, 60 + row.gap - 1) >> 24, 0u) << row.style;
        const Gdiplus::ARGB top = canvas.At(70, 60 + row.gap + 1);
        EXPECT_EQ(top & 0xFFFFFFu, 0x0000FFu) << row.style;
        // A straight fade over the box from 2 above the copy to 2 below it.
        EXPECT_NEAR(double(top >> 24), 186.0 * (1.0 - 3.5 / 44.0), 8.0) << row.style;
        EXPECT_NEAR(double(canvas.At(70, 60 + row.gap + 20) >> 24), 186.0 * (1.0 - 22.5 / 44.0), 8.0) << row.style;
        EXPECT_EQ(canvas.At(70, 60 + row.gap + 41) >> 24, 0u) << row.style;
    }
    auto slanted = Rectangle(CRect(20, 20, 120, 60));
    slanted->m_nEffect = 5;
    slanted->m_nPerspective = 5;
    Canvas canvas(200, 200, 0);
    slanted->DrawReflection(canvas.graphics);
    EXPECT_EQ(canvas.At(70, 80) >> 24, 0u) << "perspective 5 paints no reflection";
}

TEST(CurveEffects, ConicalFanAndSectors)
{
    auto curve = Rectangle(CRect(20, 20, 120, 120));
    curve->m_nFillType = 7;
    curve->m_clrFill = RGB(255, 0, 0);
    curve->m_clrFill2 = RGB(0, 0, 255);
    curve->m_bNoOutline = TRUE;
    curve->m_nGradientSteps = 1;
    {
        Canvas canvas;
        curve->DrawToGraphics(&canvas.graphics);
        for (const CPoint& p : {CPoint(25, 25), CPoint(115, 30), CPoint(70, 115), CPoint(70, 70)})
            EXPECT_EQ(canvas.At(p.x, p.y), 0xFFFF0000u) << "one step is a full circle " << p.x << "," << p.y;
        EXPECT_EQ(canvas.At(150, 150), kWhite) << "clipped to the outline";
    }
    for (int32_t stored : {0, 1, 2}) {
        curve->m_nGradientStyle = 19;
        curve->m_nGradientSteps = stored;
        Canvas canvas;
        curve->DrawToGraphics(&canvas.graphics);
        EXPECT_EQ(curve->m_nGradientSteps, 256) << stored;
        // Four sectors: the first colour at each sector's middle direction (45 degrees...),
        // the last colour at their edges (0, 90 ...).
        const Gdiplus::ARGB middle = canvas.At(100, 100);
        EXPECT_GT((middle >> 16) & 0xFF, 240u) << stored;
        EXPECT_LT(middle & 0xFF, 15u) << stored;
        const Gdiplus::ARGB edge = canvas.At(110, 71);
        EXPECT_GT(edge & 0xFF, 200u) << stored;
    }
}

TEST(CurveEffects, BevelBitmapIsKeptWhileTheSizeStays)
{
    for (int32_t effect : {8, 11, 13}) {
        auto curve = Rectangle(CRect(20, 20, 120, 100));
        curve->m_nEffect = effect;
        curve->m_nShadowOffsetX = 4;
        curve->m_nShadowOffsetY = 3;
        curve->m_bFilled = TRUE;
        Canvas canvas;
        curve->DrawPage(canvas.graphics);
        EXPECT_EQ(curve->m_nBevelBitmapBuilds, 1) << effect;
        curve->DrawPage(canvas.graphics);
        EXPECT_EQ(curve->m_nBevelBitmapBuilds, 1) << effect;
        curve->OffsetPoints(20, 10);  // moved
        curve->DrawPage(canvas.graphics);
        EXPECT_EQ(curve->m_nBevelBitmapBuilds, 1) << effect << " a move keeps it";
        curve->ScaleToRect(40, 30, 180, 150);  // resized
        curve->DrawPage(canvas.graphics);
        EXPECT_EQ(curve->m_nBevelBitmapBuilds, 2) << effect << " a resize makes it again";
    }
}

TEST(CurveEffects, BevelsOfCurvesWithoutAreaPaintPlainly)
{
    for (int32_t effect : {8, 11, 13}) {
        auto curve = CurveOf(CURVE_POLYLINE, {{0, 0}, {100, 0}});
        curve->m_rcBounds = CRect(20, 50, 120, 50);
        curve->m_nRotation = 360;  // an outline effect: the box is the outline's own, flat
        curve->m_nEffect = effect;
        curve->m_nShadowOffsetX = 4;
        curve->m_fLineWidth = 3.0f;
        Canvas canvas;
        curve->DrawPage(canvas.graphics);
        EXPECT_EQ(curve->m_nBevelBitmapBuilds, 0) << effect;
        EXPECT_NE(canvas.At(70, 50), kWhite) << effect << " the line itself";
    }
}

TEST(CurveEffects, InsetOutlineLeavesACentrePointInPlaceAndTakesAnyCount)
{
    Gdiplus::GraphicsPath path;
    const PointF triangle[3] = {{50, 50}, {100, 50}, {50, 100}};
    path.AddPolygon(triangle, 3);
    const Gdiplus::GraphicsPath inset = CCurveObject::InsetOutline(path, 5.0f, PointF(50, 50));
    bool centreKept = false;
    for (const PointF& p : inset.Points()) {
        EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
        centreKept = centreKept || p == PointF(50, 50);
    }
    EXPECT_TRUE(centreKept);

    Gdiplus::GraphicsPath many;
    std::vector<PointF> ring;
    for (int i = 0; i < 3000; ++i)
        ring.emplace_back(500.0f + 400.0f * std::cos(float(i) * 0.0021f), 500.0f + 400.0f * std::sin(float(i) * 0.0021f));
    many.AddPolygon(ring.data(), int(ring.size()));
    EXPECT_GT(CCurveObject::InsetOutline(many, 10.0f, PointF(500, 500)).GetPointCount(), 1000);
}

// A warped curve shows no bevel: under every bevel effect it paints as with no effect. Pucker
// warp 1 keeps the square's shape, so the only difference would be the bevel's.
TEST(CurveEffects, WarpedCurvesPaintWithoutTheirBevel)
{
    auto paint = [](int32_t effect) {
        auto curve = Rectangle(CRect(40, 40, 160, 160));
        StyleForEffects(*curve);
        curve->m_nWarpMode = 1;
        curve->m_fWarpAmount = 1.0f;
        curve->m_nEffect = effect;
        auto canvas = std::make_unique<Canvas>();
        curve->DrawPage(canvas->graphics);
        return canvas;
    };
    const auto plain = paint(0);
    EXPECT_EQ(plain->At(100, 100), 0xFF508CDCu);
    for (int32_t effect : {7, 8, 9, 10, 11, 12, 13, 14}) {
        const auto bevelled = paint(effect);
        int differing = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                differing += bevelled->At(x, y) != plain->At(x, y);
        EXPECT_EQ(differing, 0) << effect;
    }
}

TEST(CurveEffects, GalleryOfEffects)
{
    // Effects 0 to 16 on one page, four to a row, in the effects' look. Each cell is probed at
    // one point whose colour its effect decides: local points of the curve's 110 x 90 box,
    // whose outline passes through (0, 50).
    using Probe = bool (*)(Gdiplus::ARGB);
    static auto near = [](Gdiplus::ARGB c, Gdiplus::ARGB want, int tolerance) {
        for (int shift : {16, 8, 0})
            if (std::abs(int((c >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance)
                return false;
        return true;
    };
    static const Gdiplus::ARGB kFill = 0xFF508CDCu;
    // The shadow colour over white: 60 x 120/255 + 255 x 135/255 = 163.
    static const Gdiplus::ARGB kShadowOverWhite = 0xFFA3A3A3u;
    struct {
        int32_t effect;
        CPoint at;
        Probe probe;
        const char* what;
    } const probes[] = {
        {0, {55, 45}, [](Gdiplus::ARGB c) { return c == kFill; }, "the solid fill"},
        {1, {108, 80}, [](Gdiplus::ARGB c) { return near(c, 0xFF3C3C3Cu, 8); }, "the rings' shadow, out to the lower right"},
        {2, {108, 80}, [](Gdiplus::ARGB c) { return near(c, kShadowOverWhite, 1); }, "the hard shadow's silhouette"},
        {3, {3, 50}, [](Gdiplus::ARGB c) { return c != kFill && c != kWhite && (c & 0xFF) > ((c >> 16) & 0xFF); },
         "the blurred rim of the bitmap shadow"},
        {4, {115, 85}, [](Gdiplus::ARGB c) { return near(c, kShadowOverWhite, 2); }, "the cast shadow beside it"},
        {5, {55, 110}, [](Gdiplus::ARGB c) { return c != kWhite && (c & 0xFF) > ((c >> 16) & 0xFF) + 20; },
         "the fading reflection below"},
        {6, {1, 50}, [](Gdiplus::ARGB c) { return c != kFill && near(c, kFill, 8); }, "the glow along the rim"},
        {7, {55, 45}, [](Gdiplus::ARGB c) { return c == kWhite; }, "the ridge is a band without a face"},
        {8, {5, 50}, [](Gdiplus::ARGB c) { return std::abs(int(c & 0xFF) - int((c >> 16) & 0xFF)) < 0x20 && (c & 0xFF) < 0x80; },
         "the soft bevel's grey rim"},
        {9, {20, 20}, [](Gdiplus::ARGB c) { return ((c >> 16) & 0xFF) > 0x60 && (c & 0xFF) > 0xDC; }, "a lit facet"},
        {10, {20, 20}, [](Gdiplus::ARGB c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 0x100; },
         "the path gradient's dark rim"},
        {11, {3, 50}, [](Gdiplus::ARGB c) { return (c & 0xFF) < 0xD0 && (c & 0xFF) > ((c >> 16) & 0xFF); },
         "the inner blur darkening the rim"},
        {12, {1, 50}, [](Gdiplus::ARGB c) { return c != kFill && near(c, kFill, 8); }, "the inner glow along the rim"},
        {13, {3, 50}, [](Gdiplus::ARGB c) { return near(c, 0xFF6B6C6Eu, 12) && c != kFill; }, "the bitmap face's grey rim"},
        {14, {4, 50}, [](Gdiplus::ARGB c) { return c == 0xFF14285Au; }, "the inner shadow's inset outline"},
        {15, {55, 20}, [](Gdiplus::ARGB c) { return ((c >> 16) & 0xFF) > 0x90 && (c & 0xFF) > 0xE0; }, "the gloss highlight"},
        {16, {0, 50}, [](Gdiplus::ARGB c) { return c == 0xFFFAFA78u; }, "the second line in the second fill colour"},
    };
    Canvas canvas(640, 700);
    for (const auto& p : probes) {
        const int x = 20 + (p.effect % 4) * 155, y = 20 + (p.effect / 4) * 135;
        auto curve = CurveOf(CURVE_SPLINE, {{0, 50}, {40, 0}, {110, 20}, {100, 80}, {30, 90}}, true);
        curve->m_rcBounds = CRect(x, y, x + 110, y + 90);
        curve->m_nEffect = p.effect;
        StyleForEffects(*curve);
        curve->DrawPage(canvas.graphics);
        const Gdiplus::ARGB seen = canvas.At(x + p.at.x, y + p.at.y);
        EXPECT_TRUE(p.probe(seen)) << "effect " << p.effect << ": " << p.what << ", got " << std::hex << seen;
    }
    const QString file = QDir::temp().filePath(QStringLiteral("zelto-curve-effects.png"));
    canvas.bitmap.GetNativeImage()->save(file);
}
