// The effect painters of page objects: shadows, glow, double line, stepped 3D, radial fill and
// texture reload, checked through recorded calls and pixel probes on offscreen bitmaps.
#include "core/CDiagramObject.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/TextureBrush.h"
#include "support/PixelAt.h"
#include "tests/core/TestObjects.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::GraphicsRecorder;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A page object whose outline is the rectangle it is built over.
class RectObject : public TestObject {
public:
    // Starts from values the tests count on: line and fill are opaque, the fill is pure blue
    // (0x0000FF in the bitmap probes), and the shadow alpha of 100 is the first step's alpha in
    // the soft shadow tests. A change here shifts those expected numbers.
    explicit RectObject(int32_t kind = OBJ_SHAPE) : TestObject(kind)
    {
        m_clrLine = RGB(0, 0, 0);
        m_byLineAlpha = 255;
        m_fLineWidth = 1.0f;
        m_clrFill = RGB(0, 0, 255);
        m_byFillAlpha = 255;
        m_clrShadow = RGB(40, 40, 40);
        m_byShadowAlpha = 100;
    }
    // Curves, symbols and meshes build at their own origin.
    void BuildPath(GraphicsPath* pPath, RectF rect, float) override
    {
        ++m_builds;
        // Only the position is dropped, the size stays. Bounds of (30, 40)-(130, 100) give an
        // outline from (0, 0) to (100, 60), so a painter has to place these kinds through the
        // world transform.
        if (m_nKind == OBJ_CURVE || m_nKind == OBJ_SYMBOL || m_nKind == OBJ_MESH)
            rect = RectF(0, 0, rect.Width, rect.Height);
        pPath->AddRectangle(rect);
    }
    int m_builds = 0;
};

// The recorder has to stay declared before the graphics: members are initialised in declaration
// order and the graphics is built on the recorder's address. Destruction runs the other way, so
// the recorder outlives it.
struct Recording {
    GraphicsRecorder recorder;
    Gdiplus::Graphics graphics{&recorder, 400, 400};
    std::vector<GraphicsCall> Named(const char* name) const { return recorder.Named(QString::fromLatin1(name)); }
};

BYTE Alpha(ARGB c) { return BYTE(c >> 24); }

// Joins the recorded points with straight lines and takes the box of the result, so pen width does
// not count. For an ellipse the Bezier control points lie on or inside its box, which keeps the
// result right for curves too.
RectF BoundsOfPoints(const std::vector<PointF>& pts)
{
    GraphicsPath p;
    if (!pts.empty())
        p.AddLines(pts.data(), int(pts.size()));
    RectF b;
    p.GetBounds(&b);
    return b;
}

// Looks for the point at any index, within 0.01 on both axes. Callers need not know where an
// outline starts or how many points the warp added.
bool HasPoint(const std::vector<PointF>& pts, float x, float y)
{
    for (const PointF& p : pts)
        if (p.X > x - 0.01f && p.X < x + 0.01f && p.Y > y - 0.01f && p.Y < y + 0.01f)
            return true;
    return false;
}

GraphicsPath RectPath(float x, float y, float w, float h)
{
    GraphicsPath p;
    p.AddRectangle(RectF(x, y, w, h));
    return p;
}

// A 4 x 4 red texture file in `dir`; empty when it cannot be written.
QString WriteTile(const QTemporaryDir& dir)
{
    // The file lives only as long as `dir`, because QTemporaryDir removes its folder when
    // destroyed. Callers therefore keep `dir` in scope while the texture is in use.
    const QString file = dir.filePath(QStringLiteral("tile.png"));
    QImage tile(4, 4, QImage::Format_ARGB32);
    tile.fill(QColor(255, 0, 0));
    return tile.save(file) ? file : QString();
}

} // namespace

// Runs the painter once per direction code and reads the move from the first stroke's points.
// Offset 3 gives three strokes, each twice as wide as the steps still to go: 6, 4, 2. The wide
// faint ones come first, so the narrow stronger ones land on top.
TEST(SoftShadow, DirectionMovesTheCopyAndStepsWidenAndFade)
{
    struct Case {
        int32_t dir;
        float dx, dy;
    };
    // Offsets (3, 2) on an unfilled object are used whole.
    const Case cases[] = {{1, 3, 2}, {2, -3, -2}, {3, -3, 2}, {4, 3, -2}, {5, 0, 0}, {0, 3, 2}, {9, 3, 2}};
    // Codes 0 and 9 expect the same move as code 1, so values outside 1 to 5 fall back to right
    // and down. Code 5 leaves the copy in place but still expects the three strokes.
    for (const Case& c : cases) {
        RectObject o;
        o.m_nShadowDir = c.dir;
        o.m_nShadowOffsetX = 3;
        o.m_nShadowOffsetY = 2;
        Recording r;
        GraphicsPath outline = RectPath(10, 10, 40, 20);
        o.DrawSoftShadow(&r.graphics, &outline);
        const auto strokes = r.Named("DrawPath");
        ASSERT_EQ(strokes.size(), 3u) << "dir " << c.dir;
        // An unfilled object gets a shadow of its line only. A fill here would show through the
        // empty inside.
        EXPECT_TRUE(r.Named("FillPath").empty());
        const float widths[] = {6, 4, 2};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(strokes[i].penWidth, widths[i]);
            EXPECT_EQ(Alpha(strokes[i].penColor), 100 + i) << "unfilled steps rise by 1";
            EXPECT_EQ(strokes[i].pen->GetLineJoin(), Gdiplus::LineJoinRound);
        }
        const RectF b = BoundsOfPoints(strokes[0].points);
        EXPECT_FLOAT_EQ(b.X, 10 + c.dx) << "dir " << c.dir;
        EXPECT_FLOAT_EQ(b.Y, 10 + c.dy) << "dir " << c.dir;
    }
}

// Offsets 5 and 3 are halved as integers, so the copy starts at 10 + 2 = 12 and 10 + 1 = 11. The
// step count comes from doubling 5, and the first of the ten strokes is 2 x 10 = 20 wide.
TEST(SoftShadow, FilledHalvesTheOffsetDoublesTheStepsAndFillsAtTheLastAlpha)
{
    RectObject o;
    o.m_bFilled = TRUE;
    o.m_nShadowDir = 1;
    o.m_nShadowOffsetX = 5;  // moves by 5 / 2 = 2, paints 10 steps
    o.m_nShadowOffsetY = 3;  // moves by 1
    o.m_byShadowAlpha = 250; // rises by 2 per step as a byte: wraps after 250, 252, 254
    Recording r;
    GraphicsPath outline = RectPath(10, 10, 40, 20);
    o.DrawSoftShadow(&r.graphics, &outline);
    const auto strokes = r.Named("DrawPath");
    ASSERT_EQ(strokes.size(), 10u);
    EXPECT_FLOAT_EQ(strokes.front().penWidth, 20.0f);
    EXPECT_FLOAT_EQ(strokes.back().penWidth, 2.0f);
    EXPECT_EQ(Alpha(strokes[2].penColor), 254);
    // The alpha is kept in a byte: 250 + 3 x 2 = 256 becomes 0, and the tenth step gives 250 + 9 x
    // 2 = 268, which becomes 12. Clamping at 255 would change the picture and break these values.
    EXPECT_EQ(Alpha(strokes[3].penColor), 0);
    EXPECT_EQ(Alpha(strokes[9].penColor), 12);
    const auto fills = r.Named("FillPath");
    ASSERT_EQ(fills.size(), 1u);
    // The fill comes after the strokes and takes over the alpha they ended on, 12, not the 250 the
    // object holds.
    EXPECT_EQ(Alpha(fills[0].brushColor), 12);
    const RectF b = BoundsOfPoints(fills[0].points);
    EXPECT_FLOAT_EQ(b.X, 12.0f);
    EXPECT_FLOAT_EQ(b.Y, 11.0f);
}

TEST(SoftShadow, AnOutlineOfManyPointsStrokesEveryFewRingsWithTheirAlpha)
{
    // 200 rings of a 450-point outline, 400 wide at the widest, would stroke 18 million points
    // times widths: every tenth ring is drawn, widths and alphas as the full run gives them at
    // those rings.
    RectObject o;
    o.m_nShadowDir = 1;
    o.m_nShadowOffsetX = 200;
    o.m_byShadowAlpha = 0;
    std::vector<PointF> pts;
    // Lays the points out in rows of 100: `i % 100` runs across and the integer division `i / 100`
    // steps down, so the fifth row holds the last 50 points.
    for (int i = 0; i < 450; ++i)
        pts.emplace_back(float(i % 100), float(i / 100));
    GraphicsPath outline;
    outline.AddLines(pts.data(), int(pts.size()));
    Recording r;
    o.DrawSoftShadow(&r.graphics, &outline);
    const auto strokes = r.Named("DrawPath");
    ASSERT_EQ(strokes.size(), 20u);
    EXPECT_FLOAT_EQ(strokes[0].penWidth, 400.0f);
    // The second stroke drawn is ring 10 of the full run: width 2 x (200 - 10) = 380 and alpha 0 +
    // 10. The twentieth is ring 190, hence alpha 190. Thinning skips rings without renumbering
    // those that remain.
    EXPECT_FLOAT_EQ(strokes[1].penWidth, 380.0f);
    EXPECT_EQ(Alpha(strokes[1].penColor), 10);
    EXPECT_EQ(Alpha(strokes[19].penColor), 190);
}

// With no offset there are no steps, so nothing is stroked. The fill must still happen, and since
// no step has raised the alpha it uses the stored 100 as it is.
TEST(SoftShadow, OffsetZeroFilledOnlyFillsInTheShadowColour)
{
    RectObject o;
    o.m_bFilled = TRUE;
    o.m_nShadowOffsetX = 0;
    o.m_nShadowOffsetY = 0;
    Recording r;
    GraphicsPath outline = RectPath(10, 10, 40, 20);
    o.DrawSoftShadow(&r.graphics, &outline);
    EXPECT_TRUE(r.Named("DrawPath").empty());
    const auto fills = r.Named("FillPath");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brushColor, Color::FromCOLORREF(RGB(40, 40, 40), 100).GetValue());
}

// Follows one paint through its three results: the offset written back to the object, the picture
// kept in the cache, and the pixels that reach the canvas. The sizes differ because the picture is
// made with margin 2 and drawn with margin 4.
TEST(BitmapShadow, RaisesTheStoredOffsetAndPrefillsWithTheFillColourAtAlphaZero)
{
    RectObject o;
    o.m_bFilled = TRUE;
    o.m_bNoOutline = TRUE;
    o.m_nEffect = EFFECT_BITMAP_SHADOW;
    o.m_rcBounds = CRect(20, 20, 60, 40);
    o.m_nShadowOffsetX = 2;
    o.m_nShadowOffsetY = 0;
    Bitmap canvas(100, 100);
    {
        // The inner scope destroys the Graphics before the canvas is probed, so drawing has ended
        // by the time pixels are read.
        Gdiplus::Graphics g(&canvas);
        o.DrawBitmapShadow(&g);
    }
    // Painting changes the object here: the offset goes in as 2 and comes out as 4, so a later
    // paint starts from 4.
    EXPECT_EQ(o.m_nShadowOffsetX, 4) << "the blur radius is stored";
    auto* picture = static_cast<Bitmap*>(o.m_pCacheImage);
    ASSERT_NE(picture, nullptr);
    // Made with the margin before the raise: 40 + 2 x 2 by 20 + 2 x 2.
    EXPECT_EQ(picture->GetWidth(), 44u);
    EXPECT_EQ(picture->GetHeight(), 24u);
    // Straight alpha: the untouched corner keeps the fill colour's RGB at alpha 0.
    EXPECT_EQ(PixelAt(*picture, 0, 0), 0x000000FFu);
    // Inside, the blur (whose windows reach pixels already blurred) leaves nearly opaque fill.
    EXPECT_EQ(PixelAt(*picture, 22, 12) & 0xFFFFFF, 0x0000FFu);
    EXPECT_GT(Alpha(PixelAt(*picture, 22, 12)), 240);
    // Drawn over the bounds grown by the stored margin 4 on every side: (16, 16)-(64, 44).
    EXPECT_EQ(PixelAt(canvas, 40, 30) & 0xFFFFFF, 0x0000FFu);
    EXPECT_GT(Alpha(PixelAt(canvas, 40, 30)), 200);
    // The 44 x 24 picture is stretched over 48 x 28 canvas units. Column 15 and row 45 lie just
    // past that area, so these two probes catch a margin that is too large.
    EXPECT_EQ(Alpha(PixelAt(canvas, 15, 30)), 0);
    EXPECT_EQ(Alpha(PixelAt(canvas, 40, 45)), 0);
}

// Paints one object four times and changes one input at a time. The offset starts at 4, the value
// the blur radius is stored as, so painting does not itself alter what the picture was made from.
TEST(BitmapShadow, PictureIsReusedUntilWhatItWasMadeFromChanges)
{
    RectObject o;
    o.m_bFilled = TRUE;
    o.m_bNoOutline = TRUE;
    o.m_nEffect = EFFECT_BITMAP_SHADOW;
    o.m_rcBounds = CRect(20, 20, 60, 40);
    o.m_nShadowOffsetX = 4;
    Bitmap canvas(120, 120);
    Gdiplus::Graphics g(&canvas);
    o.DrawBitmapShadow(&g);
    const Gdiplus::Image* first = o.m_pCacheImage;
    ASSERT_NE(first, nullptr);
    // The second paint must leave the same pointer in place. This is the one spot where comparing
    // addresses is meaningful, as the first picture is still held.
    o.DrawBitmapShadow(&g);
    EXPECT_EQ(o.m_pCacheImage, first) << "an unchanged object keeps its picture";

    // A new fill colour is seen in the picture.
    o.m_clrFill = RGB(255, 0, 0);
    // From here on the checks read pixels and sizes. A replacement picture could be allocated at
    // the old address, so `first` says nothing about whether it was rebuilt.
    o.DrawBitmapShadow(&g);
    ASSERT_NE(o.m_pCacheImage, nullptr);
    EXPECT_EQ(PixelAt(*static_cast<Bitmap*>(o.m_pCacheImage), 24, 14) & 0xFFFFFF, 0xFF0000u);

    // A resize makes a picture of the new size.
    o.m_rcBounds = CRect(20, 20, 100, 40);
    o.DrawBitmapShadow(&g);
    ASSERT_NE(o.m_pCacheImage, nullptr);
    // The new width is 80 + 2 x 4 = 88, which also shows that the stored margin is still 4 at the
    // fourth paint.
    EXPECT_EQ(o.m_pCacheImage->GetWidth(), 88u);

    // A copy starts without the picture.
    RectObject copy(o);
    // A copied pointer would leave two objects holding one picture, so the copy has to start at
    // null and make its own when painted.
    EXPECT_EQ(copy.m_pCacheImage, nullptr);
}

// The picture would be 0 + 2 x 0 units on each side. The painter must then leave the cache null
// and skip the drawing call instead of passing on a null image.
TEST(BitmapShadow, NothingIsDrawnWhenThePictureCannotBeMade)
{
    RectObject o;
    o.m_rcBounds = CRect(20, 20, 20, 20);  // no area and no margin
    o.m_nShadowOffsetX = 0;
    Recording r;
    o.DrawBitmapShadow(&r.graphics);
    EXPECT_EQ(o.m_pCacheImage, nullptr);
    EXPECT_TRUE(r.Named("DrawImage").empty());
}

// Each row names where the top left, top right, bottom left and bottom right of the outline go.
// Style 5 agrees with the vertical scale: its far edge lies at 60 + 60 x 0.5 = 90. Style 4 also
// slides that edge left by 100 x 1.5 = 150.
TEST(CastShadow, StylesWarpTheOutlineOntoTheirFourPoints)
{
    struct Case {
        int32_t style;
        PointF tl, tr, bl, br;
    };
    // A 100 x 60 object at (0, 0), offsets (0, 0), cast scales (1.5, 0.5).
    const Case cases[] = {
        {0, {-150, 30}, {150, 30}, {0, 60}, {100, 60}},
        {1, {50, 39}, {150, 39}, {0, 60}, {100, 60}},
        {2, {-70, 39}, {-5, 39}, {0, 60}, {100, 60}},
        {3, {100, 30}, {150, 30}, {0, 60}, {100, 60}},
        {4, {0, 60}, {100, 60}, {-150, 90}, {-50, 90}},
        {5, {0, 60}, {100, 60}, {0, 90}, {100, 90}},
        {6, {0, 60}, {100, 60}, {100, 90}, {165, 90}},
        {7, {0, 60}, {100, 60}, {-150, 90}, {-100, 90}},
        {8, {0, 60}, {100, 60}, {0, 105}, {100, 105}},
        {9, {0, 60}, {100, 60}, {100, 90}, {200, 90}},
        {10, {-170, 39}, {-115, 39}, {0, 60}, {100, 60}},
        {11, {150, 39}, {220, 39}, {0, 60}, {100, 60}},
        {12, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    };
    // Style 12 has no points of its own, so its four targets stay at zero and the whole outline
    // collapses onto (0, 0). It still expects one stroke.
    for (const Case& c : cases) {
        RectObject o;
        o.m_rcBounds = CRect(0, 0, 100, 60);
        o.m_nEffectStyle = c.style;
        o.m_fCastScaleX = 1.5f;
        Recording r;
        o.DrawCastShadow(&r.graphics);
        const auto strokes = r.Named("DrawPath");
        ASSERT_EQ(strokes.size(), 1u) << "style " << c.style;
        const auto& pts = strokes[0].points;
        // The four targets are looked up anywhere in the stroke, so the warp is free to add points
        // along the edges. On failure the message gives the actual box origin and point count.
        for (const PointF& p : {c.tl, c.tr, c.bl, c.br})
            EXPECT_TRUE(HasPoint(pts, p.X, p.Y)) << "style " << c.style << " point " << p.X << "," << p.Y << " got "
                                                 << ::testing::PrintToString(BoundsOfPoints(pts).X) << ","
                                                 << BoundsOfPoints(pts).Y << " n " << pts.size();
    }
}

// Style 5 hangs the shadow from the bottom line of the bounds. The near corner is (10 + 7, 80 + 3)
// = (17, 83) and the far one (110 + 7, 80 + 30 + 3) = (117, 113). The flip flags belong to the
// object and must read the same after painting.
TEST(CastShadow, OffsetsMoveThePointsAndTheFlipFlagsStay)
{
    RectObject o;
    o.m_rcBounds = CRect(10, 20, 110, 80);
    o.m_nEffectStyle = 5;
    o.m_nShadowOffsetX = 7;
    o.m_nShadowOffsetY = 3;
    Recording r;
    o.DrawCastShadow(&r.graphics);
    const std::vector<PointF> pts = r.Named("DrawPath").at(0).points;
    EXPECT_TRUE(HasPoint(pts, 17, 83));
    EXPECT_TRUE(HasPoint(pts, 117, 113));
    EXPECT_FALSE(o.m_bFlipV);
    EXPECT_FALSE(o.m_bFlipH);
}

// Filled style 8 takes another route than the warped styles: an ellipse as wide as the object, 25
// high, placed at the bottom line plus the offsets, (0 + 5, 60 + 2). The brush is a path gradient,
// not the linear fade of a warped shape.
TEST(CastShadow, FilledGroundStyleIsAnEllipseUnderTheOutline)
{
    RectObject o;
    o.m_bFilled = TRUE;
    o.m_rcBounds = CRect(0, 0, 100, 60);
    o.m_nEffectStyle = 8;
    o.m_nShadowOffsetX = 5;
    o.m_nShadowOffsetY = 2;
    Recording r;
    o.DrawCastShadow(&r.graphics);
    const auto fills = r.Named("FillPath");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brushType, Gdiplus::BrushTypePathGradient);
    const RectF b = BoundsOfPoints(fills[0].points);
    EXPECT_NEAR(b.X, 5.0f, 0.01f);
    EXPECT_NEAR(b.Y, 62.0f, 0.01f);
    EXPECT_NEAR(b.Width, 100.0f, 0.01f);
    EXPECT_NEAR(b.Height, 25.0f, 0.01f);
}

TEST(CastShadow, FilledStylesFadeFromClearToTheShadowColour)
{
    RectObject o;
    o.m_bFilled = TRUE;
    o.m_byShadowAlpha = 255;
    o.m_rcBounds = CRect(0, 0, 100, 60);
    o.m_nEffectStyle = 5;  // onto (0, 60)-(100, 90)
    Bitmap canvas(120, 120);
    {
        Gdiplus::Graphics g(&canvas);
        o.DrawCastShadow(&g);
    }
    // (50, 30) is the middle of the object itself. The shadow painter must leave it empty, as it
    // draws only the shadow. The next two probes sit near opposite corners of the shadow to show
    // the direction of the fade.
    EXPECT_EQ(Alpha(PixelAt(canvas, 50, 30)), 0) << "nothing above the ground";
    EXPECT_LT(Alpha(PixelAt(canvas, 3, 62)), Alpha(PixelAt(canvas, 97, 88))) << "clear at the gradient's start";
    EXPECT_GT(Alpha(PixelAt(canvas, 97, 88)), 200);
}

// A curve's outline starts at (0, 0), so style 5 warps it to y 60..90 and not to 100..130. The
// place on the page comes only from the world transform, whose translation equals the bounds'
// corner (30, 40).
TEST(CastShadow, RelativeKindsTranslateTheWorldAndUseTheirOwnOrigin)
{
    RectObject o(OBJ_CURVE);
    o.m_rcBounds = CRect(30, 40, 130, 100);
    o.m_nEffectStyle = 5;
    Recording r;
    o.DrawCastShadow(&r.graphics);
    // `.at(0)` throws when nothing was recorded, which fails the test cleanly. Plain `auto` copies
    // the call, because the returned list is gone after this statement.
    const auto call = r.Named("DrawPath").at(0);
    EXPECT_TRUE(HasPoint(call.points, 0, 90)) << "warped from (0, 0, 100, 60)";
    EXPECT_TRUE(HasPoint(call.points, 100, 60));
    EXPECT_DOUBLE_EQ(call.worldToDevice.dx(), 30.0);
    EXPECT_DOUBLE_EQ(call.worldToDevice.dy(), 40.0);
}

// Expects four strokes: three glow rings for offset 3, drawn inside the outline, then the outline
// itself. The outline comes after the clip is given back, or its outer half would be cut off.
TEST(InnerGlow, FillsThenStrokesInsideTheClipAndHandsTheClipBack)
{
    RectObject o;
    o.m_rcBounds = CRect(10, 10, 90, 70);
    o.m_nShadowOffsetX = 3;
    o.m_clrLine = RGB(255, 0, 0);
    o.m_byLineAlpha = 200;
    o.m_fLineWidth = 9.0f;
    Recording r;
    r.graphics.SetClip(RectF(0, 0, 50, 400));
    o.DrawInnerGlow(&r.graphics);
    const auto strokes = r.Named("DrawPath");
    ASSERT_EQ(strokes.size(), 4u);
    const float widths[] = {6, 4, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(strokes[i].penWidth, widths[i]);
        EXPECT_EQ(Alpha(strokes[i].penColor), 2 * i);
        // The outline spans x 10..90 and the caller's clip ends at 50, so the rings see 40 x 60
        // units. Replacing the clip instead of intersecting would give 80 here.
        EXPECT_EQ(strokes[i].clipBounds, QRectF(10, 10, 40, 60)) << "the outline within the caller's clip";
    }
    EXPECT_FLOAT_EQ(strokes[3].penWidth, 1.0f) << "the outline pen ignores the line width";
    // 0xC8 is the line alpha of 200. Unlike the glow rings, the outline uses the line's own colour
    // and alpha.
    EXPECT_EQ(strokes[3].penColor, 0xC8FF0000u);
    EXPECT_EQ(strokes[3].clipBounds, QRectF(0, 0, 50, 400));
    RectF after;
    r.graphics.GetClipBounds(&after);
    EXPECT_FLOAT_EQ(after.Width, 50.0f);
    EXPECT_EQ(r.Named("FillPath").size(), 1u);
}

TEST(InnerGlow, EdgeIsDarkerThanTheMiddle)
{
    RectObject o;
    o.m_rcBounds = CRect(10, 10, 90, 70);
    o.m_nShadowOffsetX = 20;
    o.m_clrFill = RGB(255, 255, 255);
    o.m_clrShadow = RGB(0, 0, 0);
    // A clear outline pen keeps the final stroke from darkening the edge, so the glow alone
    // decides the probes.
    o.m_byLineAlpha = 0;
    Bitmap canvas(100, 100);
    {
        Gdiplus::Graphics g(&canvas);
        o.DrawInnerGlow(&g);
    }
    // The widest ring is 2 x 20 = 40 and reaches 20 units inwards, so (12, 40) is covered many
    // times while (50, 40), 30 or more units from the outline, keeps the white fill. It reaches as
    // far outwards, and only the clip keeps (5, 40) empty.
    const int edge = int(PixelAt(canvas, 12, 40) & 0xFF);
    const int middle = int(PixelAt(canvas, 50, 40) & 0xFF);
    EXPECT_EQ(middle, 255);
    EXPECT_LT(edge, 200);
    EXPECT_EQ(Alpha(PixelAt(canvas, 5, 40)), 0) << "nothing outside the outline";
}

// Three strokes go over the same outline in a fixed order: the line colour, the second colour with
// a narrower pen, then the overlay. Equal widths of 8 take the inner pen down to 0, the lowest
// value this difference should give here.
TEST(DoubleLine, InnerPenIsNarrowerAndTheOverlayDashes)
{
    RectObject o;
    o.m_rcBounds = CRect(10, 10, 90, 70);
    o.m_clrLine = RGB(10, 20, 30);
    o.m_byLineAlpha = 10;
    o.m_clrFill2 = RGB(200, 100, 0);
    o.m_fLineWidth = 8.0f;
    o.m_fLine2Width = 8.0f;
    o.m_bOverlayLine = TRUE;
    o.m_nOverlayLineStyle = 1;
    o.m_nOverlayLineWidth = 2;
    Recording r;
    o.DrawDoubleLine(&r.graphics);
    const auto strokes = r.Named("DrawPath");
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_FLOAT_EQ(strokes[0].penWidth, 8.0f);
    EXPECT_EQ(strokes[0].penColor, 0xFF0A141Eu) << "opaque whatever the line alpha";
    EXPECT_FLOAT_EQ(strokes[1].penWidth, 0.0f);
    EXPECT_EQ(strokes[1].penColor, 0xFFC86400u);
    EXPECT_EQ(strokes[2].penColor, 0xFFFFFFFFu);
    ASSERT_EQ(strokes[2].pen->GetDashPatternCount(), 2);
    float dashes[2] = {};
    strokes[2].pen->GetDashPattern(dashes, 2);
    EXPECT_FLOAT_EQ(dashes[0], 15.0f);
    EXPECT_FLOAT_EQ(dashes[1], 12.0f);

    o.m_nOverlayLineStyle = 0;
    // Clears the first run's calls, otherwise `.at(2)` would still find the dashed overlay stroke
    // recorded earlier.
    r.recorder.Clear();
    o.DrawDoubleLine(&r.graphics);
    EXPECT_EQ(r.Named("DrawPath").at(2).dashStyle, Gdiplus::DashStyleSolid);
}

// Depth 4 paints the base in the second colour and then three copies, each a quarter of the way
// further to the fill colour. The last copy is at three quarters, 67 of 90, so the fill colour
// itself is not reached by the steps.
TEST(Stepped3D, StepsRunFromTheSecondColourTowardsTheFill)
{
    RectObject o;
    o.m_rcBounds = CRect(10, 10, 50, 30);
    o.m_nShadowOffsetY = 5;
    o.m_clrFill = RGB(90, 60, 30);
    o.m_clrFill2 = RGB(0, 0, 0);
    o.m_f3DDepth = 4.0f;
    Recording r;
    o.Draw3DStyle(&r.graphics);
    const auto fills = r.Named("FillPath");
    ASSERT_EQ(fills.size(), 4u) << "the base copy and the steps 1 to 3";
    EXPECT_EQ(fills[0].brushColor, 0xFF000000u);
    // 90 / 4 = 22.5 per step, truncated: 22, 45, 67.
    EXPECT_EQ(fills[1].brushColor, Color(255, 22, 15, 7).GetValue());
    EXPECT_EQ(fills[3].brushColor, Color(255, 67, 45, 22).GetValue());
    EXPECT_FLOAT_EQ(BoundsOfPoints(fills[0].points).Y, 15.0f) << "moved down by the vertical offset";
    // The base starts at 10 + 5 = 15 and the third step is three units higher, at 12. The corners
    // checked below join both: top 12 from the last copy, bottom 30 + 5 = 35 from the base.
    EXPECT_NEAR(BoundsOfPoints(fills[3].points).Y, 12.0f, 1e-4f) << "one unit up per step";
    EXPECT_EQ(r.Named("DrawPath").size(), 4u);
    // The corner points cover the base and the last copy.
    EXPECT_NEAR(o.m_ptCorners[0].Y, 12.0f, 1e-4f);
    EXPECT_NEAR(o.m_ptCorners[3].Y, 35.0f, 1e-4f);
}

// The steps run from 1 to below the depth, so a depth of 1, 0.5 or 0 leaves the base alone. At
// depth 3 there are two steps, and turned by 90 degrees they move the copy from x 10 to 12 while y
// stays at 10.
TEST(Stepped3D, DepthOneOrLessPaintsOnlyTheBaseAndRotationTurnsTheSteps)
{
    for (float depth : {1.0f, 0.5f, 0.0f}) {
        RectObject o;
        o.m_rcBounds = CRect(10, 10, 50, 30);
        o.m_f3DDepth = depth;
        Recording r;
        o.Draw3DStyle(&r.graphics);
        EXPECT_EQ(r.Named("FillPath").size(), 1u) << depth;
    }
    RectObject o;
    o.m_rcBounds = CRect(10, 10, 50, 30);
    o.m_f3DDepth = 3.0f;
    o.m_nRotation = 90;
    Recording r;
    o.Draw3DStyle(&r.graphics);
    const RectF last = BoundsOfPoints(r.Named("FillPath").back().points);
    EXPECT_NEAR(last.X, 12.0f, 1e-3f) << "rotation 90 steps to the right";
    EXPECT_NEAR(last.Y, 10.0f, 1e-3f);
}

// The probes separate the three limits at work: the disc of radius 20, the path, and the caller's
// clip ending at x 70. Stop position 0 is the rim and 1 the centre, as GDI+ path gradients count
// inwards.
TEST(RadialFill, DiscOverTheOpaqueFillInsideTheCallersClip)
{
    RectObject o;
    o.m_clrFill = RGB(0, 200, 0);
    o.m_byFillAlpha = 10;
    o.m_ptGradientCenter = PointF(40, 40);
    o.m_fGradientRadius = 20;
    o.m_gradient.nCount = 2;
    o.m_gradient.aColors[0] = 0xFFFF0000;  // rim
    o.m_gradient.aColors[1] = 0xFF0000FF;  // centre
    o.m_gradient.aPositions[0] = 0.0f;
    o.m_gradient.aPositions[1] = 1.0f;
    Bitmap canvas(100, 100);
    Gdiplus::Graphics g(&canvas);
    g.SetClip(RectF(0, 0, 70, 100));
    GraphicsPath path = RectPath(10, 10, 80, 60);
    o.FillRadialGradient(&g, &path);

    const ARGB centre = PixelAt(canvas, 40, 40);
    EXPECT_GT(centre & 0xFF, 200u) << "blue at the centre";
    // (12, 65) is about 37 units from the centre, well outside the disc. It must show the fill
    // colour at full alpha although the object's fill alpha is 10.
    EXPECT_EQ(PixelAt(canvas, 12, 65), 0xFF00C800u) << "opaque fill outside the disc";
    EXPECT_EQ(Alpha(PixelAt(canvas, 5, 5)), 0) << "nothing outside the path";
    // (80, 40) lies inside the path but right of the clip. It would turn green if the painter set
    // its own clip in place of the caller's.
    EXPECT_EQ(Alpha(PixelAt(canvas, 80, 40)), 0) << "the caller's clip holds during the fill";
    RectF after;
    g.GetClipBounds(&after);
    EXPECT_FLOAT_EQ(after.Width, 70.0f) << "and is handed back";
}

// With no stops given, the brush must not be handed an empty colour list. Its own white stays, and
// the disc shows over the black fill, which (2, 2), outside the radius of 30, still has.
TEST(RadialFill, NoStopsKeepsTheBrushDefaults)
{
    RectObject o;
    o.m_clrFill = RGB(0, 0, 0);
    o.m_ptGradientCenter = PointF(50, 50);
    o.m_fGradientRadius = 30;
    Bitmap canvas(100, 100);
    Gdiplus::Graphics g(&canvas);
    GraphicsPath path = RectPath(0, 0, 100, 100);
    o.FillRadialGradient(&g, &path);
    EXPECT_EQ(PixelAt(canvas, 50, 50), 0xFFFFFFFFu) << "white centre and surround";
    EXPECT_EQ(PixelAt(canvas, 2, 2), 0xFF000000u);
}

// The saved clip covers x 10..40 on the device. After a shift of 25 the same area starts at 10 -
// 25 = -15 in world units. The path is wide enough to cover it, so the saved clip alone decides
// the bounds.
TEST(SavedClip, RestoresUnderAnotherWorldTransform)
{
    Bitmap canvas(100, 100);
    Gdiplus::Graphics g(&canvas);
    g.SetClip(RectF(10, 10, 30, 30));
    SavedClip clip(g);
    g.TranslateTransform(25, 0);
    GraphicsPath p = RectPath(-50, 0, 200, 100);
    clip.ClipTo(&p);
    RectF b;
    g.GetClipBounds(&b);
    EXPECT_FLOAT_EQ(b.X, -15.0f) << "the kept clip seen in the new world units";
    // Restores while the shift is still active, then resets the transform. A clip put back in the
    // shifted units would start at 35 instead of 10.
    clip.Restore();
    g.ResetTransform();
    g.GetClipBounds(&b);
    EXPECT_FLOAT_EQ(b.X, 10.0f);
    EXPECT_FLOAT_EQ(b.Width, 30.0f);

    // Starting without a clip is a case of its own: the restore has to give back the unlimited
    // area and not an empty one, so a point far outside the 5 x 5 clip is visible again.
    Gdiplus::Graphics open(&canvas);
    SavedClip none(open);
    open.SetClip(RectF(0, 0, 5, 5));
    none.Restore();
    EXPECT_FALSE(open.IsClipEmpty());
    EXPECT_TRUE(open.IsVisible(90.0f, 90.0f)) << "no clip before, none after";
}

// The steps share one object, so each also shows that the previous brush is replaced. A null brush
// means that no texture applies; a brush that is not valid means that a file is named but could
// not be loaded.
TEST(ReloadTexture, MakesATiledBrushOnlyForTextureFills)
{
    QTemporaryDir dir;
    const QString file = WriteTile(dir);
    ASSERT_FALSE(file.isEmpty());

    RectObject o;
    o.m_strTextureFile = file;
    o.m_nFillType = FILL_SOLID;
    o.ReloadTexture();
    EXPECT_EQ(o.m_pTextureBrush, nullptr);

    o.m_nFillType = FILL_TEXTURE;
    o.ReloadTexture();
    ASSERT_NE(o.m_pTextureBrush, nullptr);
    EXPECT_TRUE(o.m_pTextureBrush->IsValid());
    EXPECT_EQ(o.m_pTextureBrush->GetWrapMode(), Gdiplus::WrapModeTile);

    o.m_strTextureFile = dir.filePath(QStringLiteral("missing.png"));
    o.ReloadTexture();
    ASSERT_NE(o.m_pTextureBrush, nullptr);
    EXPECT_FALSE(o.m_pTextureBrush->IsValid()) << "a brush that paints nothing";

    o.m_strTextureFile = CString();
    o.ReloadTexture();
    EXPECT_EQ(o.m_pTextureBrush, nullptr);
}

// The test does not call ReloadTexture, so the painter itself has to make the brush before
// filling. Offset 0 leaves out the glow rings.
TEST(InnerGlow, TextureFillUsesTheBrushMadeFromTheFile)
{
    QTemporaryDir dir;
    const QString file = WriteTile(dir);
    ASSERT_FALSE(file.isEmpty());
    RectObject o;
    o.m_rcBounds = CRect(10, 10, 90, 70);
    o.m_nFillType = FILL_TEXTURE;
    o.m_strTextureFile = file;
    o.m_nShadowOffsetX = 0;
    Recording r;
    o.DrawInnerGlow(&r.graphics);
    ASSERT_NE(o.m_pTextureBrush, nullptr);
    EXPECT_EQ(r.Named("FillPath").at(0).brushType, Gdiplus::BrushTypeTextureFill);
}
