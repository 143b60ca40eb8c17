/*
 * Draws small scenes with the Graphics class and checks the result either as pixels or as logged
 * calls. Most tests give a lambda to Paint, which hands back the finished bitmap, and then probe
 * pixels through At or Grey. Tests of the call log build a Graphics over a GraphicsRecorder and
 * read the recorded entries instead. The later comparison tests render the same scene twice by
 * different routes into two images and require them to match, exactly or within set limits. Tables
 * of cases drive many of the tests, with the case name streamed into the failure text.
 */
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/HatchBrush.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/Region.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/gdiplus/TextureBrush.h"
#include "gdiplus/PathTestUtil.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <limits>
#include <functional>
#include <memory>
#include <vector>

using namespace Gdiplus;

namespace {
// Packed as alpha, red, green, blue from the top byte down, so kBlue has its 0xFF in the lowest
// byte. At returns the same packing, which lets a probe be compared with these constants directly.
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;

// A white bitmap painted by `paint`; the Graphics is gone before pixels are read.
Bitmap Paint(int w, int h, const std::function<void(Graphics&)>& paint)
{
    Bitmap bmp(w, h);
    {
        Graphics g(&bmp);
        // Gives the scene an opaque background, so a pixel that still equals kWhite afterwards was
        // left untouched or was painted white.
        g.Clear(Color(kWhite));
        paint(g);
    }
    return bmp;
}

// Reads one pixel as packed ARGB. The check is an EXPECT because gtest's ASSERT macros return
// without a value and do not compile in a function that returns one. A failed read is therefore
// reported with its coordinates, and the test goes on with whatever colour c holds.
ARGB At(const Bitmap& b, int x, int y)
{
    Color c;
    EXPECT_EQ(b.GetPixel(x, y, &c), Ok) << x << "," << y;
    return c.GetValue();
}

// Takes the lowest byte, which is the blue channel. For a true grey the three channels agree, so
// this is the grey level; for coloured ink on white it tells how far blue has dropped from 255.
int Grey(const Bitmap& b, int x, int y) { return int(At(b, x, y) & 0xFF); }

// Red, green / blue, black.
Bitmap TwoByTwoTile()
{
    // Four different colours let a single probe tell which tile pixel landed there, so a shift, a
    // repeat and a mirror image can be told apart.
    Bitmap tile(2, 2);
    tile.SetPixel(0, 0, Color(kRed));
    tile.SetPixel(1, 0, Color(0xFF00FF00));
    tile.SetPixel(0, 1, Color(kBlue));
    tile.SetPixel(1, 1, Color(0xFF000000));
    return tile;
}
}

TEST(Graphics, PixelCentresLieOnIntegerCoordinates)
{
    // The rectangle spans x from 2 to 12 and y from 3 to 8. With centres on whole coordinates,
    // column 2 lies on the left edge and counts as inside, while column 12 lies on the right edge
    // and does not. The painted block is columns 2 to 11 and rows 3 to 7, and the probes sit on
    // both sides of those limits.
    const Bitmap b = Paint(20, 20, [](Graphics& g) {
        SolidBrush red{Color(kRed)};
        g.FillRectangle(&red, 2, 3, 10, 5);
    });
    EXPECT_EQ(At(b, 2, 3), kRed);
    EXPECT_EQ(At(b, 11, 7), kRed);
    EXPECT_EQ(At(b, 12, 7), kWhite);
    EXPECT_EQ(At(b, 11, 8), kWhite);
    EXPECT_EQ(At(b, 1, 3), kWhite);
}

TEST(Graphics, EmptyOrNegativeRectanglesFillNothing)
{
    const Bitmap b = Paint(10, 10, [](Graphics& g) {
        SolidBrush red{Color(kRed)};
        // A height of -5 from y = 9 would reach up to y = 4 if the rectangle were turned the right
        // way round, and that block lies inside the bitmap, where the scan below would find it.
        // Degenerate sizes return Ok without painting, whereas a null brush is an argument error.
        EXPECT_EQ(g.FillRectangle(&red, 0, 9, 10, -5), Ok);
        EXPECT_EQ(g.FillRectangle(&red, 0, 0, 0, 10), Ok);
        EXPECT_EQ(g.FillRectangle(nullptr, 0, 0, 5, 5), InvalidParameter);
    });
    // The whole bitmap is scanned because stray paint could land anywhere. ASSERT stops at the
    // first wrong pixel instead of reporting up to a hundred.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(At(b, x, y), kWhite);
}

TEST(Graphics, HatchStaysOnDevicePixelsUnderTransforms)
{
    // 50 %: a one-pixel checker board, foreground where (x + y) is even.
    for (REAL shift : {0.0f, 3.0f}) {
        // The second shift moves the origin by (3, 6), an odd sum, so a checker board that
        // travelled with the transform would swap its two colours. The scale of 1.5 would also
        // break up the one-pixel squares. The filled rectangle is large enough to cover the 16 x
        // 16 bitmap after both: for shift 3 it runs from x = -27 to 63.
        const Bitmap b = Paint(16, 16, [shift](Graphics& g) {
            HatchBrush hatch(HatchStyle50Percent, Color(kRed), Color(kBlue));
            g.TranslateTransform(shift, shift * 2);
            g.ScaleTransform(1.5f, 1.5f);
            g.FillRectangle(&hatch, -20, -20, 60, 60);
        });
        for (int y = 4; y < 8; ++y)
            for (int x = 4; x < 8; ++x)
                EXPECT_EQ(At(b, x, y), (x + y) % 2 == 0 ? kRed : kBlue) << "shift " << shift << " at " << x << "," << y;
    }
    // An unknown style fills nothing.
    const Bitmap none = Paint(8, 8, [](Graphics& g) {
        // GDI+ numbers its hatch styles from 0 to 52, so 53 is the first value past the end. The
        // cast lets the test pass it where the enum would offer no such name.
        HatchBrush bad(HatchStyle(53), Color(kRed), Color(kBlue));
        g.FillRectangle(&bad, 0, 0, 8, 8);
    });
    EXPECT_EQ(At(none, 3, 3), kWhite);
}

TEST(Graphics, RenderingOriginShiftsTheHatchPhase)
{
    // The origin of 3 moves the pattern's line to column 3. Probing column 0 as well shows that
    // the line has moved there and was not merely added. The background is white, so that probe
    // reads the hatch's second colour and not bare bitmap.
    const Bitmap b = Paint(8, 8, [](Graphics& g) {
        HatchBrush hatch(HatchStyleVertical, Color(kRed), Color(kWhite));
        g.SetRenderingOrigin(3, 0);
        g.FillRectangle(&hatch, 0, 0, 8, 8);
    });
    EXPECT_EQ(At(b, 3, 2), kRed);
    EXPECT_EQ(At(b, 0, 2), kWhite);
}

TEST(Graphics, DashStylesUseGdiplusArrays)
{
    // A 4-wide pen from x = 0: each dash unit is 4 pixels. Probes at the middle of each unit.
    struct Case { DashStyle style; const char* pattern; }; // one char per 4-pixel unit: # ink, . gap
    // The strings spell out the arrays as they repeat over eight units. Dash is 3 on, 1 off, a
    // period of four, so it fits twice. Dash-dot is 3, 1, 1, 1, a period of six, so units 6 and 7
    // are already the start of the next dash. Dash-dot-dot has a period of eight and fits once.
    const Case cases[] = {
        {DashStyleSolid, "########"},
        {DashStyleDash, "###.###."},
        {DashStyleDot, "#.#.#.#."},
        {DashStyleDashDot, "###.#.##"},
        {DashStyleDashDotDot, "###.#.#."},
    };
    for (const Case& c : cases) {
        const Bitmap b = Paint(40, 10, [&c](Graphics& g) {
            Pen pen(Color(0xFF000000), 4);
            pen.SetDashStyle(c.style);
            // The line is 32 long, exactly the eight units of 4 pixels that the pattern strings
            // describe.
            g.DrawLine(&pen, 0.0f, 5.0f, 32.0f, 5.0f);
        });
        for (int unit = 0; unit < 8; ++unit) {
            const bool ink = c.pattern[unit] == '#';
            // Unit 3 is probed at x = 3 * 4 + 2 = 14, in the middle of pixels 12 to 15, which
            // keeps the check clear of the dash edges. For the dash style that unit is the gap.
            EXPECT_EQ(At(b, unit * 4 + 2, 5) != kWhite, ink) << "style " << c.style << " unit " << unit;
        }
    }
}

TEST(Graphics, LinearGradientAnglesOnAWideRectangle)
{
    // Black to white on 300 x 100. Non-scalable 45 degrees runs along the true 45 degree line,
    // so the top-right corner sits at 3/4; the scalable form puts it on the middle isoline.
    struct Case { REAL angle; BOOL scalable; int x, y; int grey; };
    // At 45 degrees, not scalable, the level is (x + y) / 400, since the far corner has x + y =
    // 400: the top-right probe gives 299 / 400, or 191 of 255. Scalable weighs the sides equally,
    // (x / 300 + y / 100) / 2, so the same pixel gives about 0.5, or 128. At 135 degrees x is
    // counted from the right edge, which puts 191 at the top-left corner instead.
    const Case cases[] = {
        {0, FALSE, 1, 50, 0},     {0, FALSE, 298, 50, 255},  {0, FALSE, 150, 50, 128},
        {90, FALSE, 150, 1, 0},   {90, FALSE, 150, 98, 255}, {90, FALSE, 150, 50, 128},
        {45, FALSE, 1, 1, 0},     {45, FALSE, 298, 98, 255}, {45, FALSE, 150, 50, 128}, {45, FALSE, 299, 0, 191},
        {45, TRUE, 299, 0, 128},  {45, TRUE, 0, 99, 128},    {45, TRUE, 150, 50, 128},
        {135, FALSE, 298, 1, 0},  {135, FALSE, 1, 98, 255},  {135, FALSE, 150, 50, 128}, {135, FALSE, 0, 0, 191},
        {135, TRUE, 0, 0, 128},   {135, TRUE, 299, 99, 128}, {135, TRUE, 298, 1, 0},     {135, TRUE, 1, 98, 255},
    };
    for (const Case& c : cases) {
        const Bitmap b = Paint(300, 100, [&c](Graphics& g) {
            LinearGradientBrush brush(RectF(0, 0, 300, 100), Color(0xFF000000), Color(kWhite), c.angle, c.scalable);
            g.FillRectangle(&brush, 0, 0, 300, 100);
        });
        // The margin of 7 leaves room for rounding and for probes set a pixel or so inside the
        // ends. At 90 degrees, for example, row 1 is already 1 / 100 along the ramp, about 3 grey
        // levels above the 0 in the table.
        EXPECT_NEAR(Grey(b, c.x, c.y), c.grey, 7) << c.angle << (c.scalable ? " scalable" : "") << " at " << c.x << "," << c.y;
    }
}

TEST(Graphics, LinearGradientModesAreRectangleRelative)
{
    // Forward diagonal: the centre isoline joins the top-right and bottom-left corners.
    const Bitmap b = Paint(300, 100, [](Graphics& g) {
        // The mode constructor is expected to match the scalable 45 degree case rather than the
        // true angle. Along the true 45 degree line the top-right corner would read 191, far
        // outside the margin around 128.
        LinearGradientBrush brush(RectF(0, 0, 300, 100), Color(0xFF000000), Color(kWhite), LinearGradientModeForwardDiagonal);
        g.FillRectangle(&brush, 0, 0, 300, 100);
    });
    EXPECT_NEAR(Grey(b, 299, 0), 128, 7);
    EXPECT_NEAR(Grey(b, 0, 99), 128, 7);
    EXPECT_NEAR(Grey(b, 1, 1), 0, 7);
    EXPECT_NEAR(Grey(b, 298, 98), 255, 7);
}

TEST(Graphics, BlendGammaAndRejectedPresets)
{
    // Builds a black-to-white ramp from x = 0 to 200, lets setup change the brush, fills a strip
    // with it and returns the grey at column x. Setup has to run before the fill, because the fill
    // is what turns the brush settings into pixels. With a length of 200, x = 100 is position 0.5.
    auto middle = [](const std::function<void(LinearGradientBrush&)>& setup, int x) {
        const Bitmap b = Paint(200, 4, [&](Graphics& g) {
            LinearGradientBrush brush(PointF(0, 0), PointF(200, 0), Color(0xFF000000), Color(kWhite));
            setup(brush);
            g.FillRectangle(&brush, 0, 0, 200, 4);
        });
        return Grey(b, x, 2);
    };
    // {0, 1, 0}: white in the middle, black at both ends.
    auto peak = [](LinearGradientBrush& br) {
        // Factors say how much of the end colour is mixed in at the matching position, from 0 for
        // the start colour to 1 for the end colour. At x = 198 the position is 0.99 and the factor
        // has fallen back to 0.02, about 5 grey levels, which stays within the margin of 7.
        const REAL f[] = {0, 1, 0}, p[] = {0, 0.5f, 1};
        EXPECT_EQ(br.SetBlend(f, p, 3), Ok);
    };
    EXPECT_NEAR(middle(peak, 100), 255, 7);
    EXPECT_NEAR(middle(peak, 1), 0, 7);
    EXPECT_NEAR(middle(peak, 198), 0, 7);
    // Gamma: the middle of the ramp is mixed in linear light, 0.5^(1/2.2) of white.
    EXPECT_NEAR(middle([](LinearGradientBrush&) {}, 100), 128, 6);
    // 0.5 to the power 1 / 2.2 is about 0.73, and 0.73 * 255 gives 186. An uncorrected ramp reads
    // 128 at the same column, so the two results cannot be confused with a margin of 6.
    EXPECT_NEAR(middle([](LinearGradientBrush& br) { br.SetGammaCorrection(TRUE); }, 100), 186, 6);
    // A preset array that does not end at 1 is refused and the brush keeps its two colours.
    EXPECT_NEAR(middle([](LinearGradientBrush& br) {
                    // If this array were taken, position 0.5 would be kBlue, whose low byte makes
                    // Grey return 255. A reading near 128 therefore shows that the refused call
                    // left the original black-to-white ramp in place.
                    const Color c[] = {Color(kRed), Color(kBlue)};
                    const REAL p[] = {0, 0.5f};
                    EXPECT_EQ(br.SetInterpolationColors(c, p, 2), InvalidParameter);
                }, 100), 128, 6);
}

TEST(Graphics, ClipUnionAndExclude)
{
    const Bitmap u = Paint(30, 10, [](Graphics& g) {
        SolidBrush red{Color(kRed)};
        g.SetClip(RectF(0, 0, 10, 10));
        // The fill that follows spans all 30 columns, so the white gap at columns 10 to 19 can
        // come from the clip alone. Had the second clip replaced the first, the probe at x = 5
        // would be white.
        g.SetClip(RectF(20, 0, 10, 10), CombineModeUnion);
        g.FillRectangle(&red, 0, 0, 30, 10);
    });
    EXPECT_EQ(At(u, 5, 5), kRed);
    EXPECT_EQ(At(u, 15, 5), kWhite);
    EXPECT_EQ(At(u, 25, 5), kRed);

    const Bitmap e = Paint(30, 10, [](Graphics& g) {
        SolidBrush red{Color(kRed)};
        g.SetClip(RectF(0, 0, 30, 10));
        g.ExcludeClip(RectF(10, 0, 10, 10));
        // The clip was fixed in device space: a later transform does not move it.
        g.TranslateTransform(5, 0);
        // Starting at -5 cancels the translation, so the rectangle covers device columns 0 to 29
        // and the excluded band 10 to 19 is the one part left white.
        g.FillRectangle(&red, -5, 0, 30, 10);
    });
    EXPECT_EQ(At(e, 5, 5), kRed);
    EXPECT_EQ(At(e, 15, 5), kWhite);
    EXPECT_EQ(At(e, 25, 5), kRed);

    const Bitmap r = Paint(30, 10, [](Graphics& g) {
        SolidBrush red{Color(kRed)};
        g.SetClip(RectF(0, 0, 5, 5));
        g.ResetClip();
        // The probe at (25, 8) lies well outside the earlier 5 x 5 clip, so red there means that
        // the clip was dropped and not just enlarged a little.
        g.FillRectangle(&red, 0, 0, 30, 10);
    });
    EXPECT_EQ(At(r, 25, 8), kRed);
}

TEST(Graphics, ClipPathKeepsItsFillMode)
{
    // Two nested rectangles turning the same way: a hole under alternate, none under winding.
    struct Case { FillMode fill; CombineMode mode; ARGB hole; };
    // A point in the inner square is enclosed by both outlines. Alternate counts two crossings, an
    // even number, and leaves it outside. Winding adds the turns, and two in the same direction
    // make 2, which is not zero, so the point is inside. The intersect case shows that the fill
    // mode also survives being combined with an existing clip.
    const Case cases[] = {
        {FillModeAlternate, CombineModeReplace, kWhite},
        {FillModeAlternate, CombineModeIntersect, kWhite},
        {FillModeWinding, CombineModeReplace, kRed},
    };
    for (const Case& c : cases) {
        const Bitmap b = Paint(40, 40, [&c](Graphics& g) {
            GraphicsPath ring(c.fill);
            ring.AddRectangle(RectF(0, 0, 40, 40));
            ring.AddRectangle(RectF(10, 10, 20, 20));
            // Sets a clip that covers the whole bitmap first, so that Intersect has a region to
            // work on. Intersecting with it takes nothing from the ring, and both alternate cases
            // therefore expect the same picture.
            g.SetClip(RectF(0, 0, 40, 40));
            g.SetClip(&ring, c.mode);
            SolidBrush red{Color(kRed)};
            g.FillRectangle(&red, 0, 0, 40, 40);
        });
        EXPECT_EQ(At(b, 5, 5), kRed) << c.fill << " " << c.mode;
        EXPECT_EQ(At(b, 20, 20), c.hole) << c.fill << " " << c.mode;
    }
}

TEST(Graphics, ClipBoundsFollowTheWorldTransform)
{
    Bitmap bmp(100, 100);
    Graphics g(&bmp);
    g.SetClip(RectF(10, 20, 30, 40));
    // The clip was set under the identity and stays put on the device, so moving the world by (10,
    // 10) lowers its reported corner from (10, 20) to (0, 10). The size is unchanged.
    g.TranslateTransform(10, 10);
    RectF r;
    ASSERT_EQ(g.GetClipBounds(&r), Ok);
    EXPECT_NEAR(r.X, 0, 0.01);
    EXPECT_NEAR(r.Y, 10, 0.01);
    EXPECT_NEAR(r.Width, 30, 0.01);
    EXPECT_NEAR(r.Height, 40, 0.01);
    // World (5, 15) is device (15, 25), inside the clip. World (35, 15) is device (45, 25), past
    // the right edge at 40. Without the transform x = 35 would count as inside, so the second
    // check also shows that points are mapped first.
    EXPECT_TRUE(g.IsVisible(PointF(5, 15)));
    EXPECT_FALSE(g.IsVisible(PointF(35, 15)));
}

TEST(Graphics, TextureTilesFromWorldOrigin)
{
    const Bitmap tile = TwoByTwoTile();
    struct Case { WrapMode wrap; int x, y; ARGB expected; };
    // The second copy of the tile starts at 2. Plain tiling puts x = 2 on tile column 0; flipping
    // in X mirrors that copy, so x = 2 reads column 1, green, and x = 3 reads column 0, red.
    // FlipXY mirrors both ways, which takes (3, 3) back to tile pixel (0, 0).
    const Case cases[] = {
        {WrapModeTile, 2, 0, kRed}, {WrapModeTile, 3, 0, 0xFF00FF00}, {WrapModeTile, 2, 3, kBlue},
        {WrapModeTileFlipX, 2, 0, 0xFF00FF00}, {WrapModeTileFlipX, 3, 0, kRed},
        {WrapModeTileFlipY, 0, 2, kBlue}, {WrapModeTileFlipXY, 3, 3, kRed},
    };
    for (const Case& c : cases) {
        const Bitmap b = Paint(8, 8, [&](Graphics& g) {
            TextureBrush brush(&tile, c.wrap);
            g.FillRectangle(&brush, 0, 0, 8, 8);
        });
        EXPECT_EQ(At(b, c.x, c.y), c.expected) << "wrap " << c.wrap << " at " << c.x << "," << c.y;
    }
    Bitmap empty(0, 0);
    // An image with no pixels cannot be tiled. The brush is still constructed, so IsValid is how a
    // caller learns of the failure.
    TextureBrush invalid(&empty);
    EXPECT_FALSE(invalid.IsValid());
}

TEST(Graphics, BrushWrapModesAndTransforms)
{
    const Bitmap tile = TwoByTwoTile();
    struct Probe { int x, y; ARGB expected; };
    // Make returns a brush allocated with new, which the loop below takes over. Tolerance is a
    // limit per colour channel: 7 for ramps, whose levels are rounded, and 0 for textures, which
    // must copy tile pixels exactly.
    struct Case {
        const char* name;
        std::function<Brush*()> make;
        std::vector<Probe> probes;
        int tolerance;
    };
    // A black-to-white ramp over x 0..100 on a 300-wide fill: grey 26 at a tenth of the ramp,
    // 230 at nine tenths.
    auto ramp = [](WrapMode wrap) {
        // Repeats outside 0 to 100 come from the wrap mode set below, since the brush rectangle
        // covers just the first third of the 300-wide fill. The caller owns the returned brush.
        auto* b = new LinearGradientBrush(RectF(0, 0, 100, 4), Color(0xFF000000), Color(kWhite), LinearGradientModeHorizontal);
        b->SetWrapMode(wrap);
        return b;
    };
    // Tiled, x = 110 and x = 210 both fall at 10 on the ramp. Flipped, the second repeat runs
    // backwards, so 110 reads as 90 and 190 as 10, while 210 is in the third repeat and runs
    // forwards again. A quarter turn makes the level follow y instead of x. The texture moved by 1
    // shows tile column 1 at x = 0, and the clamped one occupies pixels 2 and 3 in both directions
    // with nothing outside.
    const Case cases[] = {
        {"ramp tiles", [&] { return ramp(WrapModeTile); }, {{10, 2, 0xFF1A1A1A}, {110, 2, 0xFF1A1A1A}, {210, 2, 0xFF1A1A1A}}, 7},
        {"ramp flips every other repeat", [&] { return ramp(WrapModeTileFlipX); },
         {{10, 2, 0xFF1A1A1A}, {110, 2, 0xFFE6E6E6}, {190, 2, 0xFF1A1A1A}, {210, 2, 0xFF1A1A1A}}, 7},
        {"ramp turned a quarter runs downwards", [] {
             auto* b = new LinearGradientBrush(RectF(0, 0, 100, 100), Color(0xFF000000), Color(kWhite), LinearGradientModeHorizontal);
             b->RotateTransform(90);
             return b;
         }, {{50, 10, 0xFF1A1A1A}, {50, 90, 0xFFE6E6E6}, {10, 50, 0xFF808080}, {90, 50, 0xFF808080}}, 7},
        {"texture moved by its transform", [&] {
             auto* b = new TextureBrush(&tile, WrapModeTile);
             b->TranslateTransform(1, 0);
             return b;
         }, {{0, 0, 0xFF00FF00}, {1, 0, kRed}, {3, 1, kBlue}}, 0},
        {"clamped texture paints the image once", [&] {
             auto* b = new TextureBrush(&tile, WrapModeClamp);
             b->TranslateTransform(2, 2);
             return b;
         }, {{2, 2, kRed}, {3, 3, 0xFF000000}, {5, 5, kWhite}, {0, 0, kWhite}, {4, 2, kWhite}}, 0},
    };
    for (const Case& c : cases) {
        // Takes ownership of what make returned, and frees the brush at the end of the pass, after
        // the bitmap has been painted.
        std::unique_ptr<Brush> brush(c.make());
        const Bitmap b = Paint(300, 100, [&](Graphics& g) { g.FillRectangle(brush.get(), 0, 0, 300, 100); });
        for (const Probe& p : c.probes) {
            // Channels are compared one at a time because a tolerance on the packed value would be
            // meaningless: one step of red changes it by 65536, one step of blue by 1.
            const Color got(At(b, p.x, p.y)), want(p.expected);
            EXPECT_NEAR(got.GetR(), want.GetR(), c.tolerance) << c.name << " at " << p.x << "," << p.y;
            EXPECT_NEAR(got.GetG(), want.GetG(), c.tolerance) << c.name << " at " << p.x << "," << p.y;
            EXPECT_NEAR(got.GetB(), want.GetB(), c.tolerance) << c.name << " at " << p.x << "," << p.y;
        }
    }
}

TEST(Graphics, DrawImageAtAPointStretchedAndFromASourceRectangle)
{
    // 4 x 2 pixels: the left half red, the right half blue.
    Bitmap image(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.SetPixel(x, y, Color(x < 2 ? kRed : kBlue));
    struct Probe { int x, y; ARGB expected; };
    struct Case {
        const char* name;
        std::function<Status(Graphics&)> draw;
        std::vector<Probe> probes;
    };
    // The points stand for the top-left, top-right and bottom-left corners; the fourth follows
    // from them as (8, 4). The 4 x 2 image is thus doubled in both directions.
    const PointF parallelogram[3] = {PointF(0, 0), PointF(8, 0), PointF(0, 4)};
    // Probes sit on either side of the colour change and of the outer edge. Stretched to 16 x 8,
    // an image pixel becomes a 4 x 4 block and the colour changes at x = 8. The source rectangle
    // (2, 0, 2, 2) picks the blue half alone, so even the left edge must be blue. On the three
    // points the change falls at x = 4.
    const Case cases[] = {
        {"one image pixel per unit at the point", [&](Graphics& g) { return g.DrawImage(&image, 5.0f, 5.0f); },
         {{5, 5, kRed}, {6, 6, kRed}, {7, 5, kBlue}, {8, 6, kBlue}, {9, 5, kWhite}, {5, 7, kWhite}, {4, 5, kWhite}}},
        {"stretched into the rectangle", [&](Graphics& g) { return g.DrawImage(&image, RectF(0, 0, 16, 8)); },
         {{0, 0, kRed}, {7, 7, kRed}, {8, 0, kBlue}, {15, 7, kBlue}, {16, 0, kWhite}, {0, 8, kWhite}}},
        {"the source rectangle only", [&](Graphics& g) { return g.DrawImage(&image, RectF(0, 0, 16, 8), 2, 0, 2, 2, UnitPixel); },
         {{0, 0, kBlue}, {15, 7, kBlue}, {0, 8, kWhite}}},
        {"onto three points", [&](Graphics& g) { return g.DrawImage(&image, parallelogram, 3); },
         {{0, 0, kRed}, {3, 3, kRed}, {4, 0, kBlue}, {7, 3, kBlue}, {8, 0, kWhite}, {0, 4, kWhite}}},
    };
    for (const Case& c : cases) {
        const Bitmap b = Paint(20, 20, [&](Graphics& g) {
            // Nearest neighbour copies image pixels without mixing them. A smoothing mode could
            // blend red with blue near the border, and the exact colour comparisons would then
            // fail.
            g.SetInterpolationMode(InterpolationModeNearestNeighbor);
            EXPECT_EQ(c.draw(g), Ok) << c.name;
        });
        for (const Probe& p : c.probes)
            EXPECT_EQ(At(b, p.x, p.y), p.expected) << c.name << " at " << p.x << "," << p.y;
    }
    // A bitmap without pixels and a null image are both refused with a status, and the target here
    // needs no background because its pixels are not read.
    Bitmap failed(0, 0);
    Bitmap target(4, 4);
    Graphics g(&target);
    EXPECT_EQ(g.DrawImage(&failed, 0.0f, 0.0f), InvalidParameter);
    EXPECT_EQ(g.DrawImage(nullptr, RectF(0, 0, 4, 4)), InvalidParameter);
}

TEST(Graphics, DrawStringCentredInItsBox)
{
    const Bitmap b = Paint(120, 60, [](Graphics& g) {
        Font font(QStringLiteral("Arial"), 30, FontStyleRegular, UnitPixel);
        StringFormat format;
        format.SetAlignment(StringAlignmentCenter);
        format.SetLineAlignment(StringAlignmentCenter);
        SolidBrush black{Color(0xFF000000)};
        // Inside the lambda a failed ASSERT leaves the lambda alone, not the test. The ink check
        // further down then stops the test if nothing was drawn.
        ASSERT_EQ(g.DrawString(u"H", -1, &font, RectF(10, 5, 100, 50), &format, &black), Ok);
    });
    // The starting values lie outside the 120 x 60 bitmap, so the first dark pixel replaces all
    // four. If none is found maxX stays at -1, which the assertion below turns into a plain
    // message before any centre is worked out.
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            if (Grey(b, x, y) < 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "no ink";
    // The box runs from x = 10 to 110 and from y = 5 to 55, so its centre is (60, 30). The letter
    // H is symmetric, which makes the middle of its ink a fair measure of where the text was
    // placed.
    EXPECT_NEAR((minX + maxX) / 2.0, 60, 3);
    // The cell is centred, so the cap height sits a little below the middle.
    EXPECT_NEAR((minY + maxY) / 2.0, 30, 5);
}

// Solid text on pixels is stamped from glyph images; a gradient of one colour takes the
// outline fill. Both must give the same picture within the images' sixteenth-pixel placement.
TEST(Graphics, StampedTextMatchesTheOutlineFill)
{
    struct Case {
        const char* name;
        REAL scale, dx, dy;
        ARGB colour;
        INT style;
        REAL size;
    };
    static constexpr Case cases[] = {
        {"plain", 1, 0, 0, 0xFF000000, FontStyleRegular, 16},
        {"zoomed and shifted", 1.5f, 0.3f, 0.55f, 0xFF202080, FontStyleBold, 13},
        {"reduced", 0.5f, 0.1f, 0, 0xFF000000, FontStyleItalic, 22},
        {"translucent underlined", 1, 0, 0.25f, 0x80C00000, FontStyleUnderline, 18},
    };
    const wchar_t* const text = L"Justified paragraphs, hyphenated quickly: fi fl WAVE 0123";
    // Copies the text one character at a time from wchar_t, whose size differs between platforms,
    // to the 16-bit units DrawString takes. This works because the text is plain ASCII, where a
    // character is one unit in either form.
    const std::u16string utf16(text, text + std::wcslen(text));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto paint = [&](bool stamped) {
            return Paint(420, 90, [&](Graphics& g) {
                g.TranslateTransform(c.dx, c.dy);
                g.ScaleTransform(c.scale, c.scale);
                Font font(QStringLiteral("Arial"), c.size, c.style, UnitPixel);
                // Dividing by the scale keeps the box at 400 x 80 device pixels in all cases. At
                // 1.5 it is about 267 x 53 units; with its offset of 4 units and the shift it ends
                // near x = 406 and y = 87, still inside the 420 x 90 bitmap.
                const RectF box(4, 4, 400 / c.scale, 80 / c.scale);
                SolidBrush solid{Color(c.colour)};
                LinearGradientBrush same(PointF(0, 0), PointF(50, 0), Color(c.colour), Color(c.colour));
                // The cast gives the conditional a common type. The two brush classes are
                // siblings, and without it the compiler could not choose a pointer type for the
                // result.
                const Brush* brush = stamped ? static_cast<const Brush*>(&solid) : &same;
                ASSERT_EQ(g.DrawString(utf16.c_str(), -1, &font, box, nullptr, brush), Ok);
            });
        };
        const Bitmap stamped = paint(true);
        const Bitmap filled = paint(false);
        int64_t inkStamped = 0, inkFilled = 0, diff = 0;
        int worst = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 420; ++x) {
                // Ink is measured as the drop of the blue channel from white. This suits all the
                // cases because their colours have a blue value of 0 or 0x80, so covered pixels
                // move well away from 255.
                const int a = 255 - Grey(stamped, x, y), b = 255 - Grey(filled, x, y);
                inkStamped += a;
                inkFilled += b;
                diff += std::abs(a - b);
                worst = std::max(worst, std::abs(a - b));
            }
        // Two of the limits below are fractions of inkFilled and shrink to zero for a blank
        // picture, so that case is named here first.
        ASSERT_GT(inkFilled, 0) << "no ink";
        // The three limits catch different faults. Total ink within 2 % catches strokes that are
        // too heavy or too light wherever they lie. The summed difference under 8 % catches
        // shifted glyphs, whose totals would still agree. The worst pixel, at most 96 of 255,
        // catches a small local error that the sums would hide.
        EXPECT_NEAR(double(inkStamped), double(inkFilled), 0.02 * double(inkFilled));
        EXPECT_LT(double(diff), 0.08 * double(inkFilled));
        EXPECT_LE(worst, 96);
    }
}

TEST(Graphics, SaveRestoreAndTheTransformStack)
{
    const Bitmap b = Paint(40, 40, [](Graphics& g) {
        SolidBrush red{Color(kRed)};
        g.TranslateTransform(10, 10);
        const GraphicsState outer = g.Save();
        g.RotateTransform(90);
        // Places a tiny clip far off the bitmap. If Restore brought back the transform but not the
        // clip, the fill at the end would paint nothing and the probe at (12, 12) would stay
        // white.
        g.SetClip(RectF(-100, -100, 1, 1));
        const GraphicsState inner = g.Save();
        g.ScaleTransform(5, 5);
        // Restoring the outer state goes past the inner one, undoing the turn, the clip and the
        // scale together. What remains is the move by (10, 10), so the 5 x 5 square lands on
        // pixels 10 to 14.
        EXPECT_EQ(g.Restore(outer), Ok);
        EXPECT_EQ(g.Restore(inner), InvalidParameter); // gone with the outer restore
        g.FillRectangle(&red, 0, 0, 5, 5);
    });
    EXPECT_EQ(At(b, 12, 12), kRed);
    EXPECT_EQ(At(b, 2, 2), kWhite);
    EXPECT_EQ(At(b, 7, 12), kWhite); // a 90 degree turn would have put it at x < 10
}

TEST(Graphics, RecorderLogsResolvedCalls)
{
    GraphicsRecorder rec;
    Graphics g(&rec, 100, 100);
    Pen pen(Color(kRed), 2);
    g.TranslateTransform(5, 0);
    g.DrawLine(&pen, 1.0f, 2.0f, 3.0f, 4.0f);
    SolidBrush blue{Color(kBlue)};
    g.FillEllipse(&blue, 0.0f, 0.0f, 10.0f, 10.0f);
    // The transform change is logged as a call of its own, which makes three entries and puts the
    // line at index 1. ASSERT is needed because the indexing below would run past the end of a
    // shorter log.
    ASSERT_EQ(rec.Calls().size(), 3u);
    EXPECT_EQ(rec.Calls()[0].name, QStringLiteral("TranslateTransform"));
    EXPECT_DOUBLE_EQ(rec.Calls()[0].worldToDevice.dx(), 5.0);
    const GraphicsCall& line = rec.Calls()[1];
    EXPECT_EQ(line.name, QStringLiteral("DrawLine"));
    ASSERT_EQ(line.points.size(), 2u);
    // Points are logged as the caller gave them, in world units, with the transform kept beside
    // them. The end point is still (3, 4), not the device position (8, 4).
    EXPECT_EQ(line.points[1], PointF(3, 4));
    EXPECT_EQ(line.penColor, kRed);
    EXPECT_FLOAT_EQ(line.penWidth, 2);
    EXPECT_DOUBLE_EQ(line.worldToDevice.dx(), 5.0);
    const GraphicsCall& fill = rec.Calls()[2];
    // The ellipse is logged as a Bezier outline: one starting point and four curves of three
    // points each, 1 + 4 * 3 = 13.
    EXPECT_EQ(fill.points.size(), 13u);
    EXPECT_EQ(fill.brushColor, kBlue);
    EXPECT_EQ(fill.brushType, BrushTypeSolidColor);
}

TEST(Graphics, RecorderLogsStateCallsAndTheirArguments)
{
    // Declared outside the block so that the log can be read after the Graphics has been
    // destroyed.
    GraphicsRecorder rec;
    {
        Graphics g(&rec, 100, 100);
        g.Clear(Color(kBlue));
        const GraphicsState state = g.Save();
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.SetClip(RectF(0, 0, 50, 40), CombineModeIntersect);
        g.RotateTransform(90, MatrixOrderAppend);
        Font font(QStringLiteral("Arial"), 12, FontStyleBold, UnitPixel);
        StringFormat format(StringFormatFlagsNoWrap);
        format.SetAlignment(StringAlignmentCenter);
        format.SetLineAlignment(StringAlignmentFar);
        SolidBrush red{Color(kRed)};
        g.DrawString(u"label", -1, &font, RectF(1, 2, 30, 10), &format, &red);
        g.DrawString(u"at", -1, &font, PointF(7, 8), nullptr, &red);
        g.ResetClip();
        g.Restore(state);
        g.SetSmoothingMode(SmoothingMode(99)); // refused: not logged
    }
    struct Expected { const char* name; INT value; };
    // The log must hold these calls in this order. Value carries the call's integer or enum
    // argument, with -1 for those that have none to record. Save and Restore both show 1, which
    // ties the restore to the state that was saved.
    static constexpr Expected expected[] = {
        {"Clear", -1}, {"Save", 1}, {"SetSmoothingMode", SmoothingModeAntiAlias}, {"SetClip", CombineModeIntersect},
        {"RotateTransform", MatrixOrderAppend}, {"DrawString", -1}, {"DrawString", -1}, {"ResetClip", -1},
        {"Restore", 1},
    };
    ASSERT_EQ(rec.Calls().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(rec.Calls()[i].name, QString::fromLatin1(expected[i].name)) << i;
        EXPECT_EQ(rec.Calls()[i].value, expected[i].value) << expected[i].name;
    }
    EXPECT_EQ(rec.Calls()[0].brushColor, kBlue);
    EXPECT_EQ(rec.Calls()[3].clipBounds, QRectF(0, 0, 50, 40));
    // A 90 degree turn from the identity has sin 90 = 1 in m12. The comparison is approximate
    // because the sine and cosine are computed in floating point.
    EXPECT_NEAR(rec.Calls()[4].worldToDevice.m12(), 1.0, 1e-6);
    const GraphicsCall& label = rec.Calls()[5];
    EXPECT_EQ(label.text, QStringLiteral("label"));
    EXPECT_EQ(label.fontFamily, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(label.fontSize, 12);
    EXPECT_EQ(label.fontStyle, FontStyleBold);
    EXPECT_EQ(label.fontUnit, UnitPixel);
    EXPECT_EQ(label.layout, RectF(1, 2, 30, 10));
    EXPECT_EQ(label.alignment, StringAlignmentCenter);
    EXPECT_EQ(label.lineAlignment, StringAlignmentFar);
    EXPECT_EQ(label.formatFlags, StringFormatFlagsNoWrap);
    EXPECT_EQ(label.brushColor, kRed);
    const GraphicsCall& at = rec.Calls()[6];
    // Text drawn at a point is logged with a layout rectangle of zero size at that point. The null
    // format shows up as the default near alignment, so a reader of the log needs no special case
    // for it.
    EXPECT_EQ(at.layout, RectF(7, 8, 0, 0));
    EXPECT_EQ(at.alignment, StringAlignmentNear);
}

TEST(Graphics, InvalidTargetsAndArgumentsFailQuietly)
{
    Bitmap empty(0, 0);
    Graphics g(&empty);
    SolidBrush red{Color(kRed)};
    // Drawing to a bitmap without pixels is not an error: the call returns Ok and has nothing to
    // paint. The refused calls below use a second Graphics on a real bitmap, so their status comes
    // from the arguments and not from the target.
    EXPECT_EQ(g.FillRectangle(&red, 0, 0, 5, 5), Ok);
    Bitmap bmp(10, 10);
    Graphics h(&bmp);
    Pen pen{Color(kRed)};
    const PointF one[] = {PointF(1, 1)};
    EXPECT_EQ(h.DrawLines(&pen, one, 1), InvalidParameter);
    // Reading the status also clears it: the first read returns the error from DrawLines and the
    // second returns Ok. Code that needs the value twice has to keep it.
    EXPECT_EQ(h.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(h.GetLastStatus(), Ok);
    EXPECT_EQ(h.DrawLine(&pen, 0.0f, 0.0f, std::numeric_limits<float>::infinity(), 1.0f), InvalidParameter);
    EXPECT_EQ(h.Restore(12345), InvalidParameter);
}

TEST(Graphics, VisibilityTestsTheNearestPixelOfTargetAndClip)
{
    Bitmap bmp(50, 50);
    Graphics g(&bmp);
    g.SetClip(RectF(10, 10, 30, 30));  // pixels 10..39
    struct Point { const char* name; PointF p; BOOL visible; };
    // A coordinate goes to the nearest whole pixel, with halves rounded up. So 9.5 becomes 10, the
    // first pixel of the clip, and 39.5 becomes 40, one past its last.
    const Point points[] = {
        {"9.5 rounds into the clip", PointF(9.5f, 20), TRUE},
        {"9.4 stays out", PointF(9.4f, 20), FALSE},
        {"39.4 is the last pixel", PointF(39.4f, 20), TRUE},
        {"39.5 rounds past the end", PointF(39.5f, 20), FALSE},
        {"on the clip's right edge", PointF(40, 20), FALSE},
    };
    for (const Point& c : points)
        EXPECT_EQ(g.IsVisible(c.p), c.visible) << c.name;
    struct Box { const char* name; RectF rect; BOOL visible; };
    // A rectangle counts as visible when it shares at least one pixel with the clip. One that
    // starts at 40, or ends at 10, merely meets the edge and shares none.
    const Box boxes[] = {
        {"over the clip's edge", RectF(39, 20, 5, 5), TRUE},
        {"touching the clip's edge", RectF(40, 20, 5, 5), FALSE},
        {"touching its corner", RectF(0, 0, 10, 10), FALSE},
    };
    for (const Box& c : boxes)
        EXPECT_EQ(g.IsVisible(c.rect), c.visible) << c.name;

    // Unclipped, the target's own pixels 0..49.
    Bitmap other(50, 50);
    Graphics whole(&other);
    // Halves round up below zero as well: -0.5 goes to pixel 0 and is visible, while -0.6 goes to
    // -1 and is not. Rounding halves away from zero would give the wrong answer for the first.
    EXPECT_TRUE(whole.IsVisible(PointF(-0.5f, 5)));
    EXPECT_FALSE(whole.IsVisible(PointF(-0.6f, 5)));
    EXPECT_TRUE(whole.IsVisible(PointF(49.4f, 5)));
    EXPECT_FALSE(whole.IsVisible(PointF(49.5f, 5)));
    EXPECT_FALSE(whole.IsVisible(RectF(49.5f, 0, 10, 10)));
    EXPECT_TRUE(whole.IsVisible(RectF(49, 0, 10, 10)));
}

TEST(Graphics, PageUnitsOnABitmapFollowItsResolution)
{
    // The pixels a 1 x 1 fill at the origin covers, in each unit, at the bitmap's resolution.
    struct Case { const char* name; REAL dpi; Unit unit; REAL scale; REAL size; int pixels; };
    // A dpi of 0 leaves the bitmap's resolution as constructed, which the cases take to be 96.
    // Pixels is size * scale * dpi / units per inch: 36 points at 144 dpi are 36 * 144 / 72 = 72,
    // 150 documents are 150 * 96 / 300 = 48, and 2.54 mm at 300 dpi are 30. Display units are
    // expected to map one to one and to ignore both the scale and the resolution.
    static constexpr Case cases[] = {
        {"an inch at 96 dpi", 0, UnitInch, 1, 0.5f, 48},
        {"an inch at 192 dpi", 192, UnitInch, 1, 0.25f, 48},
        {"points at 96 dpi", 0, UnitPoint, 1, 36, 48},
        {"points at 144 dpi", 144, UnitPoint, 1, 36, 72},
        {"documents at 96 dpi", 0, UnitDocument, 1, 150, 48},
        {"millimetres at 96 dpi", 0, UnitMillimeter, 1, 12.7f, 48},
        {"millimetres at 300 dpi", 300, UnitMillimeter, 1, 2.54f, 30},
        {"pixels scaled", 0, UnitPixel, 2, 10, 20},
        {"display ignores the page scale", 0, UnitDisplay, 2, 10, 10},
        {"display at 300 dpi is still a pixel", 300, UnitDisplay, 1, 10, 10},
    };
    for (const Case& c : cases) {
        Bitmap bmp(100, 100);
        // The resolution is set before the Graphics is built, so the result does not depend on
        // whether it is read at construction or at the time of drawing.
        if (c.dpi > 0) {
            ASSERT_EQ(bmp.SetResolution(c.dpi, c.dpi), Ok);
        }
        {
            Graphics g(&bmp);
            g.Clear(Color(kWhite));
            ASSERT_EQ(g.SetPageUnit(c.unit), Ok) << c.name;
            ASSERT_EQ(g.SetPageScale(c.scale), Ok) << c.name;
            SolidBrush red{Color(kRed)};
            g.FillRectangle(&red, 0.0f, 0.0f, c.size, c.size);
        }
        // The last covered pixel is probed on the diagonal, so both sides must be long enough. The
        // first pixel beyond is then probed along each axis, so neither side may be too long.
        EXPECT_EQ(At(bmp, c.pixels - 1, c.pixels - 1), kRed) << c.name;
        EXPECT_EQ(At(bmp, c.pixels, 0), kWhite) << c.name;
        EXPECT_EQ(At(bmp, 0, c.pixels), kWhite) << c.name;
    }

    // World units are no page unit: refused, the unit stays.
    Bitmap bmp(10, 10);
    Graphics g(&bmp);
    ASSERT_EQ(g.SetPageUnit(UnitPoint), Ok);
    EXPECT_EQ(g.SetPageUnit(UnitWorld), InvalidParameter);
    EXPECT_EQ(g.GetPageUnit(), UnitPoint);
}

TEST(Graphics, PointSizedTextFollowsTheBitmapResolution)
{
    // The same 12-point line measured in pixels is twice as tall at 192 dpi as at 96.
    auto height = [](REAL dpi) {
        Bitmap bmp(200, 100);
        bmp.SetResolution(dpi, dpi);
        Graphics g(&bmp);
        // Makes the measured box come back in pixels, so that its height grows with the
        // resolution. The font stays in points: 12 points are 16 pixels at 96 dpi and 32 at 192.
        g.SetPageUnit(UnitPixel);
        Font font(QStringLiteral("Arial"), 12, FontStyleRegular, UnitPoint);
        RectF box;
        EXPECT_EQ(g.MeasureString(u"Hq", -1, &font, PointF(0, 0), &box), Ok);
        return box.Height;
    };
    const REAL at96 = height(96);
    // 16 pixels of em, and the line is 2355 / 2048 of it.
    EXPECT_NEAR(at96, 16.0f * 2355 / 2048, 0.05f);
    EXPECT_NEAR(height(192), 2 * at96, 0.05f);
}

TEST(Graphics, ClipBoundsFollowTheWorldAndPageTransforms)
{
    Bitmap bmp(200, 200);
    Graphics g(&bmp);
    g.SetClip(RectF(96, 48, 96, 48));  // device pixels, under the identity
    struct Case { const char* name; std::function<void(Graphics&)> change; RectF bounds; };
    // The bounds are the fixed device clip carried back through page and world. At 96 dpi an inch
    // is 96 pixels, so (96, 48) becomes (1, 0.5), and a world move of 1 inch lowers x to 0. A
    // point at half scale is 2 / 3 of a pixel, so 96 becomes 144 and 48 becomes 72. The excluded
    // square is the right half of the clip, which leaves a width of 48.
    const Case cases[] = {
        {"in pixels", [](Graphics&) {}, RectF(96, 48, 96, 48)},
        {"in inches", [](Graphics& h) { h.SetPageUnit(UnitInch); }, RectF(1, 0.5f, 1, 0.5f)},
        {"in inches, moved by the world", [](Graphics& h) {
             h.SetPageUnit(UnitInch);
             h.TranslateTransform(1, 0);
         }, RectF(0, 0.5f, 1, 0.5f)},
        {"in points, at half scale", [](Graphics& h) {
             h.SetPageUnit(UnitPoint);
             h.SetPageScale(0.5f);
         }, RectF(144, 72, 144, 72)},
        {"excluded from, the part left", [](Graphics& h) { h.ExcludeClip(RectF(144, 48, 48, 48)); }, RectF(96, 48, 48, 48)},
    };
    for (const Case& c : cases) {
        // All cases share one Graphics, so each is wrapped in Save and Restore. Without that, the
        // page unit, scale, transform or clip of one case would carry over into the next.
        const GraphicsState s = g.Save();
        c.change(g);
        RectF r;
        ASSERT_EQ(g.GetClipBounds(&r), Ok) << c.name;
        PathTestUtil::ExpectRectNear(r, c.bounds, c.name);
        g.Restore(s);
    }
}

// Integer points are painted as the floats they convert to, whether a figure has a few points
// or more than fit in the small buffer the conversion starts with.
TEST(Graphics, IntegerPointsPaintExactlyAsTheirFloats)
{
    for (const int count : {3, 4, 7, 16, 17, 40}) {
        std::vector<Point> points;
        std::vector<PointF> floats;
        for (int i = 0; i < count; ++i) {
            // Places the points round (32, 32), alternating between radius 25 and 9, which gives a
            // star with sharp turns. For a count of 4, the first point is (57, 32) and the second
            // (32, 41).
            const double a = 6.283185307179586 * i / count;
            const int r = i % 2 ? 9 : 25;
            points.emplace_back(32 + int(std::lround(r * std::cos(a))), 32 + int(std::lround(r * std::sin(a))));
            // The floats are taken from the rounded integers, not from the cosine and sine again.
            // Otherwise the two lists would differ by fractions of a pixel and the pictures could
            // not match exactly.
            floats.emplace_back(REAL(points.back().X), REAL(points.back().Y));
        }
        const auto paint = [&](bool integer) {
            QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
            image.fill(0xFFFFFFFF);
            {
                Graphics g(&image, true);
                g.SetSmoothingMode(SmoothingModeAntiAlias);
                const SolidBrush fill{Color(0xFF3060C0)};
                const Pen pen(Color(0xFFC03000), 1.5f);
                // A generic lambda, so the same six calls are compiled once for Point and once for
                // PointF and pick the matching overloads. Keeping a single body ensures that both
                // pictures are drawn in the same order, which matters where the shapes overlap.
                const auto draw = [&](const auto* p) {
                    g.FillPolygon(&fill, p, count);
                    g.DrawPolygon(&pen, p, count);
                    g.DrawLines(&pen, p, count);
                    g.DrawCurve(&pen, p, count);
                    g.DrawClosedCurve(&pen, p, count);
                    g.FillClosedCurve(&fill, p, count);
                };
                // An if rather than a conditional expression, because the two pointers have
                // unrelated types and share no common one.
                if (integer)
                    draw(points.data());
                else
                    draw(floats.data());
            }
            return image;
        };
        EXPECT_EQ(paint(true), paint(false)) << count << " points";
    }
}

// Rectangles filled and framed paint exactly what Qt's path fill and stroke paint, whether
// they fall on whole device pixels (painted as rectangles) or not, under the transforms, pens,
// colours and clips that decide which way they go. The reference is the same outline begun at
// another corner, which is always painted as a path.
TEST(Graphics, RectanglesPaintExactlyAsTheirPaths)
{
    struct Case {
        const char* what;
        REAL scale, dx;
        RectF box;
        REAL penWidth;
        LineJoin join;
        ARGB fill, line;
        // The default lets the rows that do not care about caps leave the field out; just the last
        // two rows set it.
        LineCap cap = LineCapFlat;
    };
    // Device x is box x * scale + dx, and scale acts on x alone. Zoomed in, 10 to 20 becomes 20.25
    // to 40.25, off the pixel grid; mirrored, it becomes 50 to 40, so the left and right edges
    // change places. With the pen wider than the box, the inner edges at 11.5 and 10.5 cross and
    // the frame has no hole left.
    const Case cases[] = {
        {"whole units", 1, 0, {10, 12, 10, 15}, 1, LineJoinMiter, 0xFFD8E9D8, 0xFF000000},
        {"half units", 1, 0, {10.5f, 12.5f, 10, 15}, 1, LineJoinMiter, 0xFFD8E9D8, 0xFF000000},
        {"translucent", 1, 0, {10, 12, 10, 15}, 1, LineJoinMiter, 0x80D02040, 0x60000000},
        {"wide pen", 1, 0, {10, 12, 20, 25}, 3, LineJoinMiter, 0xFFD8E9D8, 0xFF2040C0},
        {"even pen", 1, 0.5f, {10, 12, 20, 25}, 2, LineJoinMiterClipped, 0xFFD8E9D8, 0xFF2040C0},
        {"round corners", 1, 0, {10, 12, 20, 25}, 3, LineJoinRound, 0xFFD8E9D8, 0xFF000000},
        {"bevelled corners", 1, 0, {10, 12, 20, 25}, 3, LineJoinBevel, 0xFFD8E9D8, 0xFF000000},
        {"pen wider than the box", 1, 0, {10, 12, 2, 2}, 3, LineJoinMiter, 0xFFD8E9D8, 0xFF000000},
        {"zoomed in", 2, 0.25f, {10, 12, 10, 15}, 1, LineJoinMiter, 0xFFD8E9D8, 0xFF000000},
        {"zoomed out", 0.5f, 0, {10, 12, 10, 15}, 2, LineJoinMiter, 0xFFD8E9D8, 0xFF000000},
        {"mirrored", -1, 60, {10, 12, 10, 15}, 1, LineJoinMiter, 0xFFD8E9D8, 0xFF000000},
        {"thin pen", 1, 0, {10, 12, 10, 15}, 0.5f, LineJoinMiter, 0xFFD8E9D8, 0xFF000000},
        {"zoomed thin pen", 2, 0, {10, 12, 10, 15}, 0.5f, LineJoinMiter, 0xFFD8E9D8, 0xFF000000},
        {"square caps", 1, 0, {10, 12, 10, 15}, 1, LineJoinMiter, 0xFFD8E9D8, 0xFF000000, LineCapSquare},
        {"round caps", 1, 0, {10, 12, 10, 15}, 2, LineJoinMiter, 0xFFD8E9D8, 0xFF000000, LineCapRound},
    };
    // The 15 cases run with and without smoothing and with and without a clip, which makes 60
    // pairs of pictures.
    for (const Case& c : cases)
        for (const bool smooth : {true, false})
            for (const bool clipped : {false, true}) {
                const auto paint = [&](bool asRectangle) {
                    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
                    image.fill(0xFFFFFFFF);
                    {
                        Graphics g(&image, true);
                        g.SetSmoothingMode(smooth ? SmoothingModeAntiAlias : SmoothingModeNone);
                        g.TranslateTransform(c.dx, 0);
                        g.ScaleTransform(c.scale, 1);
                        // The ellipse is set after the transforms and so moves and stretches with
                        // the box. It leaves the top-left corner (10, 12) outside, so the clip
                        // really cuts the fill and the frame.
                        if (clipped) {
                            GraphicsPath round;
                            round.AddEllipse(8.0f, 10.0f, 30.0f, 20.0f);
                            g.SetClip(&round);
                        }
                        const SolidBrush fill{Color(c.fill)};
                        Pen pen{Color(c.line), c.penWidth};
                        pen.SetLineJoin(c.join);
                        pen.SetLineCap(c.cap, c.cap, DashCapFlat);
                        const REAL l = c.box.X, t = c.box.Y, r = l + c.box.Width, b = t + c.box.Height;
                        GraphicsPath outline, fromTopRight;
                        outline.AddRectangle(c.box);
                        // Runs from the top right down, left and up again; CloseFigure then
                        // supplies the top edge. The shape is the same as the box, with a
                        // different first corner.
                        const PointF corners[] = {{r, t}, {r, b}, {l, b}, {l, t}};
                        fromTopRight.AddLines(corners, 4);
                        fromTopRight.CloseFigure();
                        // Twice over, so that translucent colours show any difference in coverage.
                        if (asRectangle) {
                            // Covers two routes to the same shape: the rectangle calls, and a path
                            // that happens to hold a rectangle. The order of fill, frame, fill,
                            // frame must match the loop in the other branch, since translucent
                            // layers give another colour when their number or order changes.
                            g.FillRectangle(&fill, c.box);
                            g.DrawRectangle(&pen, c.box);
                            g.FillPath(&fill, &outline);
                            g.DrawPath(&pen, &outline);
                        } else {
                            for (int i = 0; i < 2; ++i) {
                                g.FillPath(&fill, &fromTopRight);
                                g.DrawPath(&pen, &fromTopRight);
                            }
                        }
                    }
                    return image;
                };
                const QImage ours = paint(true), path = paint(false);
                int differing = 0;
                // Differences are counted and checked once, so a failure gives one number for the
                // combination instead of thousands of messages.
                for (int y = 0; y < ours.height(); ++y)
                    for (int x = 0; x < ours.width(); ++x)
                        differing += ours.pixel(x, y) != path.pixel(x, y);
                EXPECT_EQ(differing, 0) << c.what << (smooth ? ", smooth" : "") << (clipped ? ", clipped" : "");
            }
}

// Each call paints under the transform and grid of the state it is made in, however little
// that state changed since the call before: one Graphics carried through a run of changes
// paints what a new Graphics set to each state paints.
TEST(Graphics, EachCallPaintsUnderTheStateItIsMadeIn)
{
    // The steps build on one another, so entry k stands for the state after steps 0 to k. The
    // first does nothing and covers the initial state. Later ones change just one setting at a
    // time, and some undo an earlier one, such as the pixel offset or the page unit, so a value
    // kept from an earlier call would show.
    const std::vector<std::function<void(Graphics&)>> steps = {
        [](Graphics&) {},
        [](Graphics& g) { g.TranslateTransform(7, 3); },
        [](Graphics& g) { g.SetSmoothingMode(SmoothingModeAntiAlias); },
        [](Graphics& g) { g.ScaleTransform(1.5f, 1.25f); },
        [](Graphics& g) { g.SetPixelOffsetMode(PixelOffsetModeHalf); },
        [](Graphics& g) { g.SetPageUnit(UnitPoint); },
        [](Graphics& g) { g.SetPageScale(0.5f); },
        [](Graphics& g) { g.SetPixelOffsetMode(PixelOffsetModeNone); },
        [](Graphics& g) { g.RotateTransform(30); },
        [](Graphics& g) { g.ResetTransform(); },
        [](Graphics& g) { g.SetPageUnit(UnitPixel); },
        [](Graphics& g) { g.SetSmoothingMode(SmoothingModeNone); },
    };
    const SolidBrush fill{Color(0x803060C0)};
    const Pen pen(Color(0xFFC03000), 1.0f);
    const auto figure = [&](Graphics& g, size_t k) {
        // Moves the figure by 4 units per step so that the drawings spread out. Where they still
        // overlap, the translucent fill blends, which is why both images must receive the figures
        // in the same order.
        const REAL at = REAL(4 * k);
        g.FillEllipse(&fill, RectF(at, at, 6, 5));
        g.DrawLine(&pen, at, at + 8, at + 9, at + 12);
    };
    // The second image begins as a copy of the first, which gives it the same size and format.
    // Both are then filled, because a newly made QImage has undefined contents.
    QImage carried(96, 96, QImage::Format_ARGB32_Premultiplied), fresh = carried;
    carried.fill(0xFFFFFFFF);
    fresh.fill(0xFFFFFFFF);
    {
        // One Graphics lives through the whole loop, so anything it keeps between draws is carried
        // from step to step.
        Graphics g(&carried, true);
        for (size_t k = 0; k < steps.size(); ++k) {
            steps[k](g);
            figure(g, k);
        }
    }
    for (size_t k = 0; k < steps.size(); ++k) {
        // A new Graphics per figure starts from the default state and replays steps 0 to k before
        // its single drawing. For k = 2 that is the empty step, the move and the smoothing mode.
        // All of them paint onto the same image, so the figures build up as in the carried run.
        Graphics g(&fresh, true);
        for (size_t s = 0; s <= k; ++s)
            steps[s](g);
        figure(g, k);
    }
    EXPECT_EQ(carried, fresh);
}
