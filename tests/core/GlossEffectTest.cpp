// The gloss effect: the shading stops it stores, its highlight styles, its flip and clip.
#include "core/CDiagramObject.h"
#include "core/ColorHelpers.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "support/PixelAt.h"
#include "tests/core/TestObjects.h"

#include <gtest/gtest.h>

#include <memory>

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::GraphicsRecorder;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A right triangle with its right angle at the top-left of the rectangle, so that a flip
// shows.
class GlossObject : public TestObject {
public:
    GlossObject()
    {
        m_rcBounds = CRect(0, 0, 100, 80);
        m_clrFill = RGB(200, 40, 40);
        m_clrFill2 = RGB(255, 255, 255);
        m_clrLine = RGB(0, 0, 0);
        m_fLineWidth = 1.0f;
        m_nFillType = FILL_SOLID;
    }
    // The outline follows the rectangle passed in, not m_rcBounds. The unnamed last argument has
    // no effect on it.
    void BuildPath(GraphicsPath* pPath, RectF r, float) override
    {
        if (m_triangle) {
            const PointF pts[] = {{r.X, r.Y}, {r.X + r.Width, r.Y}, {r.X, r.Y + r.Height}};
            pPath->AddPolygon(pts, 3);
        } else {
            pPath->AddRectangle(r);
        }
    }
    // Off by default; a mirrored rectangle looks the same, so only the flip test needs the
    // triangle.
    bool m_triangle = false;
};

// Expects red in the high byte, 0xRRGGBB. A COLORREF keeps red in the low byte, so passing
// m_clrFill directly would swap red and blue; the plain fill is therefore compared with the
// literal 0xFFC82828.
ARGB Opaque(DWORD rgb) { return 0xFF000000u | rgb; }

} // namespace

TEST(Gloss, LinearFillStoresFiveStopsFromTheFillColourDown)
{
    GlossObject o;
    o.m_nFillType = FILL_LINEAR_GRADIENT;
    // Starts at a count other than 5, so the check below shows that drawing replaces the stored
    // stops.
    o.m_gradient.nCount = 2;
    GraphicsRecorder rec;
    Gdiplus::Graphics g(&rec, 200, 200);
    o.DrawGlossEffect(&g);
    ASSERT_EQ(o.m_gradient.nCount, 5);
    const float positions[] = {0.0f, 0.257f, 0.4124f, 0.616f, 1.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(o.m_gradient.aPositions[i], positions[i]);
    // Stop i is darkened by 15 * i, that is 15, 30, 45 and 60. Stop 0 is the undarkened fill and
    // is checked on its own.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(o.m_gradient.aColors[i], Opaque(DarkenColor(o.m_clrFill, 15 * i))) << "stop " << i;
    EXPECT_EQ(o.m_gradient.aColors[0], 0xFFC82828u) << "the fill colour itself";
    const auto fills = rec.Named(QStringLiteral("FillPath"));
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].brushType, Gdiplus::BrushTypeLinearGradient);
}

TEST(Gloss, DarkFillWrapsToALightShade)
{
    GlossObject o;
    o.m_nFillType = FILL_LINEAR_GRADIENT;
    o.m_clrFill = RGB(10, 10, 10);  // lightness 10: lowered by 15 wraps to 251
    GraphicsRecorder rec;
    Gdiplus::Graphics g(&rec, 200, 200);
    o.DrawGlossEffect(&g);
    // Shifting by 16 picks the red byte. 10 - 15 = -5 becomes 251 in a byte, so stop 1 is nearly
    // white while stop 0 keeps about 10. Clamping the lightness at 0 would fail here.
    EXPECT_GT((o.m_gradient.aColors[1] >> 16) & 0xFF, 240u);
    EXPECT_LT((o.m_gradient.aColors[0] >> 16) & 0xFF, 20u);
}

TEST(Gloss, RadialFillStoresDarkestFirstAndStrokesInIt)
{
    GlossObject o;
    o.m_nFillType = FILL_RADIAL_GRADIENT;
    GraphicsRecorder rec;
    Gdiplus::Graphics g(&rec, 200, 200);
    o.DrawGlossEffect(&g);
    ASSERT_EQ(o.m_gradient.nCount, 5);
    const float positions[] = {0.0f, 0.157f, 0.4124f, 0.616f, 1.0f};
    // A GDI+ path gradient counts positions from the rim, 0, to the centre, 1, so the darkest
    // shade lies on the rim and the plain fill in the middle.
    const int darken[] = {120, 90, 60, 30};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(o.m_gradient.aPositions[i], positions[i]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(o.m_gradient.aColors[i], Opaque(DarkenColor(o.m_clrFill, darken[i])));
    EXPECT_EQ(o.m_gradient.aColors[4], 0xFFC82828u);
    const auto body = rec.Named(QStringLiteral("FillPath")).at(0);
    EXPECT_EQ(body.brushType, Gdiplus::BrushTypePathGradient);
    // The disc: centre (50, 60), radius max(100, 80) = 100.
    GraphicsPath disc(body.points.data(), body.types.data(), int(body.points.size()));
    RectF b;
    disc.GetBounds(&b);
    // The box starts at 50 - 100 = -50 and 60 - 100 = -40 and is 2 * 100 = 200 wide, so the disc
    // reaches well past the 100 x 80 object.
    EXPECT_NEAR(b.X, -50.0f, 0.01f);
    EXPECT_NEAR(b.Y, -40.0f, 0.01f);
    EXPECT_NEAR(b.Width, 200.0f, 0.01f);
    const auto strokes = rec.Named(QStringLiteral("DrawPath"));
    ASSERT_EQ(strokes.size(), 1u);
    // The outline takes the darkest stop, not the black m_clrLine.
    EXPECT_EQ(strokes[0].penColor, o.m_gradient.aColors[0]);
}

TEST(Gloss, OtherFillTypesLeaveTheGradientAlone)
{
    GlossObject o;
    o.m_nFillType = FILL_SOLID;
    o.m_gradient.nCount = 3;
    GraphicsRecorder rec;
    Gdiplus::Graphics g(&rec, 200, 200);
    o.DrawGlossEffect(&g);
    EXPECT_EQ(o.m_gradient.nCount, 3);
    // The first fill is the body, in the plain colour. at(0) throws if nothing was filled, which
    // fails the test.
    EXPECT_EQ(rec.Named(QStringLiteral("FillPath")).at(0).brushColor, 0xFFC82828u);
}

TEST(Gloss, HighlightStylesPaintWhiteWhereTheirShapeLies)
{
    struct Case {
        int32_t style;
        int x, y;         // inside the highlight: lighter than the fill
        int ox, oy;       // outside it: the plain fill
    };
    // 100 x 80 at (0, 0); the fill colour is (200, 40, 40).
    const Case cases[] = {
        {1, 50, 4, 50, 70},   // ellipse (20, 2, 60, 36), whitest at its top
        {2, 50, 6, 50, 70},   // arc band over the top half
        {3, 5, 20, 50, 70},   // capsule from (2, 2), height 30
        {4, 50, 3, 50, 70},   // cap over the top
        {5, 50, 2, 50, 78},   // the whole outline, white at the top
        {7, 50, 40, 50, 0},   // ellipse, white at the centre
        {0, 50, 1, 50, 40},   // ellipse with white rim, clear centre
        {9, 50, 1, 50, 40},   // as style 0
    };
    for (const Case& c : cases) {
        GlossObject o;
        o.m_nEffectStyle = c.style;
        // Several probes lie close to the edge, such as (50, 1), where a black outline would alter
        // the colour read.
        o.m_fLineWidth = 0.0f;
        Bitmap canvas(100, 80);
        {
            Gdiplus::Graphics g(&canvas);
            o.DrawGlossEffect(&g);
        }
        const ARGB lit = PixelAt(canvas, c.x, c.y);
        // Shifting by 8 picks the green byte, which is 40 in the fill and 255 in white: above 120
        // means a clear highlight, below 60 practically none.
        EXPECT_GT((lit >> 8) & 0xFF, 120u) << "style " << c.style;
        const ARGB plain = PixelAt(canvas, c.ox, c.oy);
        EXPECT_LT((plain >> 8) & 0xFF, 60u) << "style " << c.style;
    }
}

TEST(Gloss, StyleNinePaintsLikeStyleZero)
{
    auto record = [](int32_t style) {
        GlossObject o;
        o.m_nEffectStyle = style;
        // The recorder outlives the lambda's object and Graphics, because the test reads its calls
        // afterwards; the returned pointer takes over its ownership.
        auto rec = std::make_unique<GraphicsRecorder>();
        Gdiplus::Graphics g(rec.get(), 200, 200);
        o.DrawGlossEffect(&g);
        return rec;
    };
    const auto zero = record(0);
    const auto nine = record(9);
    // Equal lengths must be certain before the loop, which uses one index for both lists.
    ASSERT_EQ(zero->Calls().size(), nine->Calls().size());
    for (size_t i = 0; i < zero->Calls().size(); ++i) {
        EXPECT_EQ(zero->Calls()[i].name, nine->Calls()[i].name);
        EXPECT_EQ(zero->Calls()[i].points, nine->Calls()[i].points);
        EXPECT_EQ(zero->Calls()[i].brushType, nine->Calls()[i].brushType);
    }
}

TEST(Gloss, FlippedObjectIsClippedToItsUnflippedOutline)
{
    GlossObject o;
    o.m_triangle = true;
    o.m_bFlipH = TRUE;  // the triangle's right angle moves to the top-right
    o.m_nEffectStyle = 5;
    o.m_fLineWidth = 0.0f;
    Bitmap canvas(100, 80);
    Gdiplus::Graphics g(&canvas);
    // The clip ends at y = 70, below all three probes, so it cannot be what leaves the two at y =
    // 60 empty.
    g.SetClip(RectF(0, 0, 100, 70));
    o.DrawGlossEffect(&g);
    // The unflipped triangle covers y < 80 - 0.8x, the flipped one y < 0.8x. At x = 50 both limits
    // are 40, so y = 10 is in both. At x = 10 they are 72 and 8, at x = 90 they are 8 and 72, so y
    // = 60 is in just one of them. The canvas starts transparent, so any alpha means paint.
    EXPECT_NE(PixelAt(canvas, 50, 10) >> 24, 0u) << "inside both outlines";
    EXPECT_EQ(PixelAt(canvas, 10, 60) >> 24, 0u) << "only in the unflipped outline: not filled";
    EXPECT_EQ(PixelAt(canvas, 90, 60) >> 24, 0u) << "only in the flipped outline: clipped away";
    RectF after;
    g.GetClipBounds(&after);
    // The effect narrows the clip while it draws. It must put back the former clip, not merely
    // drop its own, or the height would no longer be 70.
    EXPECT_FLOAT_EQ(after.Height, 70.0f) << "the caller's clip is handed back";
}
