// Pattern fills painted into offscreen bitmaps and probed pixel by pixel; the expectations
// come from the motif geometry worked out by hand for 40 x 40 tiles.
#include "core/CDiagramObject.h"
#include "core/CPatternSample.h"
#include "core/LibraryRecordFiles.h"
#include "core/PatternPathHelpers.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"
#include "tests/core/TestObjects.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr COLORREF kLine = RGB(255, 0, 0);   // motif pen
constexpr COLORREF kFront1 = RGB(0, 0, 255); // m_clrFill
constexpr COLORREF kFront2 = RGB(0, 160, 0); // m_clrFill2
constexpr COLORREF kBack = RGB(255, 255, 255);
constexpr ARGB kUntouched = 0x00000000;

ARGB Argb(COLORREF c)
{
    return Color::FromCOLORREF(c).GetValue();
}

// A rectangle object whose clip-by-group hook can narrow the clip and records that it ran.
class PatternObject : public TestObject {
public:
    explicit PatternObject(int32_t kind = OBJ_SHAPE) : TestObject(kind)
    {
        m_nFillType = 6;
        m_clrLine = kLine;
        m_fLineWidth = 1.0f;
        m_clrFill = kFront1;
        m_clrFill2 = kFront2;
        m_clrLine2 = kBack;
        m_nPatternTileW = 40;
        m_nPatternTileH = 40;
    }

    // Bounds and corner points of an unrotated object.
    void Place(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        m_rcBounds = CRect(l, t, r, b);
        m_ptPerspective[0] = PointF(float(l), float(t));
        m_ptPerspective[1] = PointF(float(r), float(t));
        m_ptPerspective[2] = PointF(float(l), float(b));
        m_ptPerspective[3] = PointF(float(r), float(b));
    }

    void BuildPath(GraphicsPath* pPath, RectF rect, float) override { pPath->AddRectangle(rect); }
    void ApplyClipByGroup(Gdiplus::Graphics* pGraphics) override
    {
        ++m_groupClips;
        if (m_groupClip.Width > 0)
            pGraphics->SetClip(m_groupClip);
    }

    int m_groupClips = 0;
    RectF m_groupClip;
};

struct Canvas {
    explicit Canvas(int w = 120, int h = 120) : bitmap(w, h) {}
    void Paint(CDiagramObject& object)
    {
        Gdiplus::Graphics g(&bitmap);
        object.FillPattern(g);
    }
    ARGB At(int x, int y) const
    {
        Color c;
        bitmap.GetPixel(x, y, &c);
        return c.GetValue();
    }
    Bitmap bitmap;
};

struct Probe {
    int x;
    int y;
    COLORREF expected;
};

void ExpectProbes(const Canvas& canvas, const std::vector<Probe>& probes, int pattern)
{
    for (const Probe& p : probes)
        EXPECT_EQ(canvas.At(p.x, p.y), Argb(p.expected)) << "pattern " << pattern << " at " << p.x << "," << p.y;
}

} // namespace

// Tiles from (0, 0), 40 x 40, on a 120 x 120 object: each row names points the motif covers
// and points it leaves to the Back colour.
TEST(PatternFill, TiledMotifsCoverTheirTableGeometry)
{
    struct Case {
        int pattern;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {0, {{10, 20, kLine}, {10, 60, kLine}, {10, 10, kBack}, {10, 40, kBack}}},
        {1, {{20, 10, kLine}, {60, 90, kLine}, {10, 10, kBack}}},
        {2, {{10, 10, kLine}, {50, 50, kLine}, {30, 10, kBack}}},
        {3, {{30, 10, kLine}, {10, 30, kLine}, {10, 10, kBack}}},
        {4, {{40, 10, kLine}, {20, 40, kLine}, {20, 20, kBack}}},
        {9, {{0, 20, kLine}, {20, 40, kLine}, {0, 2, kBack}, {38, 40, kBack}}},
        {12, {{20, 10, kLine}, {10, 20, kLine}, {30, 10, kBack}}},
        {39, {{20, 0, kLine}, {20, 20, kLine}, {20, 30, kLine}, {10, 30, kBack}, {10, 10, kBack}}},
        {47, {{10, 10, kFront2}, {30, 30, kFront2}, {30, 10, kBack}}},
        {50, {{10, 10, kFront2}, {30, 30, kFront2}, {30, 10, kBack}, {10, 30, kBack}}},
        {52, {{20, 20, kFront2}, {20, 5, kFront2}, {3, 3, kBack}}},
        {41, {{4, 4, kFront2}, {20, 20, kFront2}, {12, 4, kBack}}},
        {42, {{4, 4, kFront2}, {20, 4, kFront2}, {20, 20, kBack}}},
        {36, {{5, 5, kFront2}, {20, 20, kFront2}, {20, 5, kBack}}},
        {31, {{28, 15, kFront2}, {12, 15, kBack}}},
        {65, {{0, 20, kLine}, {20, 4, kLine}, {10, 20, kBack}}},
        {70, {{2, 2, kLine}, {10, 10, kBack}}},
        {16, {{2, 1, kLine}, {2, 39, kLine}, {2, 20, kBack}}},
        {17, {{19, 10, kLine}, {21, 10, kLine}, {20, 10, kBack}}},
        {27, {{10, 3, kLine}, {10, 10, kLine}, {30, 3, kLine}, {27, 3, kBack}}},
        {28, {{8, 9, kLine}, {4, 4, kBack}}},
        {33, {{20, 10, kFront2}, {20, 30, kFront2}, {2, 20, kBack}}},
        {44, {{20, 20, kFront2}, {20, 2, kBack}}},
        {45, {{20, 5, kFront2}, {20, 20, kBack}}},
        {49, {{10, 10, kFront2}, {30, 10, kFront2}, {30, 30, kFront2}, {20, 5, kBack}}},
        {54, {{10, 6, kLine}, {10, 3, kBack}}},
        {66, {{10, 15, kLine}, {5, 15, kBack}}},
        {67, {{18, 20, kLine}, {10, 10, kLine}, {30, 10, kLine}, {20, 5, kBack}}},
        {68, {{32, 24, kLine}, {36, 24, kBack}}},
        {72, {{18, 2, kLine}, {18, 6, kBack}}},
        {73, {{20, 7, kLine}, {20, 20, kBack}}},
        {5, {{10, 10, kLine}, {30, 10, kLine}, {20, 10, kBack}}},
        {6, {{13, 33, kLine}, {33, 13, kLine}, {20, 35, kBack}}},
        {7, {{25, 15, kLine}, {20, 5, kBack}}},
        {8, {{15, 25, kLine}, {35, 15, kLine}, {30, 35, kBack}}},
        {10, {{5, 10, kLine}, {30, 25, kLine}, {10, 10, kBack}}},
        {11, {{20, 20, kLine}, {20, 10, kBack}}},
        {13, {{8, 20, kLine}, {20, 20, kBack}}},
        {14, {{20, 5, kLine}, {15, 15, kLine}, {20, 20, kBack}}},
        {15, {{20, 15, kLine}, {15, 5, kLine}, {30, 30, kBack}}},
        {29, {{10, 10, kLine}, {20, 20, kBack}}},
        {30, {{20, 20, kLine}, {30, 20, kBack}}},
        {32, {{5, 10, kFront2}, {5, 30, kFront2}, {5, 20, kBack}}},
        {34, {{20, 20, kFront2}, {10, 10, kBack}}},
        {35, {{8, 8, kFront2}, {13, 20, kLine}, {20, 20, kBack}}},
        {37, {{20, 5, kFront2}, {20, 20, kBack}}},
        {38, {{30, 30, kLine}, {10, 30, kLine}, {10, 10, kBack}}},
        {40, {{20, 18, kFront2}, {14, 20, kFront2}, {20, 25, kBack}}},
        {46, {{20, 18, kFront2}, {14, 20, kBack}, {20, 25, kBack}}},
        {48, {{5, 25, kFront2}, {25, 15, kFront2}, {10, 25, kLine}}},
        {51, {{5, 15, kFront2}, {15, 5, kBack}}},
        {69, {{14, 5, kLine}, {12, 8, kBack}}},
        {71, {{25, 14, kLine}, {20, 18, kBack}}},
    };
    for (const Case& c : cases) {
        PatternObject object;
        object.Place(0, 0, 120, 120);
        object.m_nPattern = c.pattern;
        Canvas canvas;
        canvas.Paint(object);
        ExpectProbes(canvas, c.probes, c.pattern);
    }
}

// The dotted grid dashes its pen in dots and gaps of one width each.
TEST(PatternFill, DottedGridDashesTheMotifPen)
{
    PatternObject object;
    object.Place(0, 0, 120, 120);
    object.m_nPattern = 43;
    Canvas canvas;
    canvas.Paint(object);
    int dots = 0;
    for (int x = 1; x < 40; ++x)
        dots += canvas.At(x, 40) == Argb(kLine) ? 1 : 0;
    EXPECT_GT(dots, 10);
    EXPECT_LT(dots, 30);
    EXPECT_EQ(canvas.At(20, 20), Argb(kBack));
}

// Every pattern at the thumbnail size of the selection dialog: the tiled and hatch patterns
// show something besides the Back colour, pattern 64 shows nothing else, and nothing leaves
// the outline.
TEST(PatternFill, ThumbnailOfEveryPatternStaysInsideItsOutline)
{
    for (int pattern = 0; pattern < 74; ++pattern) {
        PatternObject object;
        object.Place(1, 1, 43, 43);
        object.m_nPattern = pattern;
        object.m_nPatternTileW = object.m_nPatternTileH = pattern > 18 ? 40 : 20;
        Canvas canvas(44, 44);
        canvas.Paint(object);
        int other = 0;
        for (int y = 1; y < 43; ++y) {
            for (int x = 1; x < 43; ++x)
                other += canvas.At(x, y) != Argb(kBack) ? 1 : 0;
        }
        if (pattern == 64) {
            EXPECT_EQ(other, 0) << "pattern " << pattern;
        } else if (pattern != 53) {
            EXPECT_GT(other, 0) << "pattern " << pattern;
        }
        for (int k = 0; k < 44; ++k) {
            EXPECT_EQ(canvas.At(k, 0), kUntouched) << "pattern " << pattern;
            EXPECT_EQ(canvas.At(0, k), kUntouched) << "pattern " << pattern;
            EXPECT_EQ(canvas.At(k, 43), kUntouched) << "pattern " << pattern;
            EXPECT_EQ(canvas.At(43, k), kUntouched) << "pattern " << pattern;
        }
    }
}

// The dialog's 42 x 42 pictures: gallery tiles of 20 up to pattern 18 and 40 above.
TEST(PatternFill, ThumbnailsUseTheGalleryTileSizes)
{
    struct Case {
        int pattern;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {0, {{5, 10, kLine}, {5, 30, kLine}, {5, 20, kBack}}},
        {1, {{10, 5, kLine}, {30, 5, kLine}, {20, 5, kBack}}},
        {21, {{20, 40, RGB(255, 215, 0)}, {30, 20, kBack}}},
        {50, {{10, 10, kFront2}, {30, 10, kBack}}},
        {64, {{10, 10, kBack}, {41, 41, kBack}}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Bitmap> picture = CPatternSample::Thumbnail(c.pattern, kLine, kFront1, kFront2, kBack);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetWidth(), 42u);
        EXPECT_EQ(picture->GetHeight(), 42u);
        for (const Probe& p : c.probes) {
            Color colour;
            picture->GetPixel(p.x, p.y, &colour);
            EXPECT_EQ(colour.GetValue(), Argb(p.expected)) << "pattern " << c.pattern << " at " << p.x << "," << p.y;
        }
    }
}

// A tiled pattern leaves the Graphics unclipped; a hatch leaves the group clip in force.
TEST(PatternFill, ClipAfterwards)
{
    for (int pattern : {4, 59}) {
        PatternObject object;
        object.Place(0, 0, 40, 40);
        object.m_nPattern = pattern;
        object.m_groupClip = RectF(0, 0, 20, 40);
        Canvas canvas;
        Gdiplus::Graphics g(&canvas.bitmap);
        object.FillPattern(g);
        const Gdiplus::SolidBrush paint(Color(0xFF123456u));
        g.FillRectangle(&paint, 0, 0, 120, 120);
        EXPECT_EQ(canvas.At(100, 100), pattern == 4 ? 0xFF123456u : kUntouched) << pattern;
    }
}

TEST(PatternFill, NumbersWithoutAMotifShowTheBackColourOnly)
{
    for (int pattern : {64, 74, 80, -1, -200}) {
        PatternObject object;
        object.Place(10, 10, 110, 110);
        object.m_nPattern = pattern;
        Canvas canvas;
        canvas.Paint(object);
        for (int y = 10; y < 110; y += 7)
            for (int x = 10; x < 110; x += 7)
                ASSERT_EQ(canvas.At(x, y), Argb(kBack)) << "pattern " << pattern;
        EXPECT_EQ(canvas.At(5, 5), kUntouched);
    }
}

// The percent hatches paint Front2 on Front1, never Back, after the group clip; their share
// of Front2 grows with the number, 59 being a one-pixel checker board.
TEST(PatternFill, PercentHatchesUseFront2OnFront1InsideTheGroupClip)
{
    int previous = -1;
    for (int pattern = 55; pattern <= 63; ++pattern) {
        PatternObject object;
        object.Place(0, 0, 64, 64);
        object.m_nPattern = pattern;
        object.m_groupClip = RectF(0, 0, 32, 64);
        Canvas canvas(64, 64);
        canvas.Paint(object);
        EXPECT_EQ(object.m_groupClips, 1);
        int fore = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const ARGB c = canvas.At(x, y);
                ASSERT_TRUE(c == Argb(kFront1) || c == Argb(kFront2)) << "pattern " << pattern;
                fore += c == Argb(kFront2) ? 1 : 0;
            }
        }
        EXPECT_GT(fore, previous) << "pattern " << pattern;
        previous = fore;
        EXPECT_EQ(canvas.At(40, 10), kUntouched) << "the group clip holds";
        if (pattern == 59) {
            EXPECT_EQ(fore, 512);
            EXPECT_NE(canvas.At(10, 10), canvas.At(11, 10));
            EXPECT_NE(canvas.At(10, 10), canvas.At(10, 11));
        }
    }
    // 55 is the 20 percent screen, whose tile sets 8 of its 64 pixels.
    PatternObject light;
    light.Place(0, 0, 64, 64);
    light.m_nPattern = 55;
    Canvas canvas(64, 64);
    canvas.Paint(light);
    int fore = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            fore += canvas.At(x, y) == Argb(kFront2) ? 1 : 0;
    EXPECT_EQ(fore, 4096 * 8 / 64);
}

// Rosettes sit on the tile corners, odd rows half a tile to the right; the petals alternate
// Front1 and Front2 with the tile counter, which runs down each column and on to the next.
TEST(PatternFill, RosettesAlternateByTileAndShiftOddRows)
{
    PatternObject object;
    object.Place(0, 0, 120, 120);
    object.m_nPattern = 18;
    Canvas canvas;
    canvas.Paint(object);
    // Column x = 0: n 0, 1, 2 at (0, 0), (20, 40), (0, 80); column x = 40: n 3, 4, 5.
    const std::vector<Probe> probes = {
        {20, 40, RGB(255, 215, 0)}, // gold centre of tile 1
        {28, 40, kFront2},          // petal of tile 1 (odd)
        {68, 40, kFront1},          // petal of tile 4 (even), shifted to x = 60
        {48, 80, kFront2},          // petal of tile 5 (odd)
        {8, 80, kFront1},           // petal of tile 2 (even)
        {4, 40, kBack},             // odd rows have no rosette on the corner itself
        {40, 20, kBack},            // the daisy reaches 10 units: neighbours do not touch
    };
    ExpectProbes(canvas, probes, 18);
}

// With the object's perspective on, each rosette takes it too: corners squeezed to half the
// width squeeze every rosette to half its width, towards its left side.
TEST(PatternFill, RosettesFollowTheObjectsPerspective)
{
    PatternObject object;
    object.Place(0, 0, 120, 120);
    object.m_nPattern = 18;
    object.m_nPerspective = 2;
    const PointF corners[4] = {{0, 0}, {120, 0}, {0, 120}, {120, 120}};
    std::copy(corners, corners + 4, object.m_ptCorners);
    object.m_ptPerspective[1] = PointF(60, 0);
    object.m_ptPerspective[3] = PointF(60, 120);
    Canvas canvas;
    canvas.Paint(object);
    // Tile 1 at (20, 40): its right petal no longer reaches 8 units out; the disc now ends
    // about 7 units left of the centre.
    EXPECT_EQ(canvas.At(28, 40), Argb(kBack));
    EXPECT_EQ(canvas.At(20, 40), Argb(kFront2));
    EXPECT_EQ(canvas.At(16, 40), Argb(RGB(255, 215, 0)));
}

// Tile 1 of every rosette sits at (20, 40), its row shifted half a tile.
TEST(PatternFill, RosetteCentresAndPetalsByPattern)
{
    constexpr COLORREF kGold = RGB(255, 215, 0);
    struct Case {
        int pattern;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {19, {{20, 40, kGold}, {27, 40, kFront2}}},
        {20, {{20, 40, kGold}}},
        {21, {{20, 40, kGold}}},
        {22, {{20, 40, RGB(128, 0, 255)}}},
        {23, {{4, 40, kBack}}},
        {24, {{26, 40, kFront1}, {4, 40, kBack}}},                      // no alternation
        {25, {{27, 40, kFront1}, {4, 40, kBack}}},
        {26, {{20, 40, kGold}, {25, 40, kFront1}}},
    };
    for (const Case& c : cases) {
        PatternObject object;
        object.Place(0, 0, 120, 120);
        object.m_nPattern = c.pattern;
        Canvas canvas;
        canvas.Paint(object);
        ExpectProbes(canvas, c.probes, c.pattern);
    }
    // The sunflower: gold petals in a ring around a brown disc strewn with seeds, which at
    // this size are mostly their outlines in the line colour.
    PatternObject sunflower;
    sunflower.Place(0, 0, 120, 120);
    sunflower.m_nPattern = 23;
    Canvas canvas;
    canvas.Paint(sunflower);
    int gold = 0, brown = 0, seeds = 0;
    for (int y = 30; y <= 50; ++y) {
        for (int x = 10; x <= 30; ++x) {
            const ARGB c = canvas.At(x, y);
            gold += c == Argb(kGold) ? 1 : 0;
            brown += c == Argb(RGB(100, 50, 0)) ? 1 : 0;
            seeds += c == Argb(kLine) || c == Argb(RGB(0, 0, 0)) ? 1 : 0;
        }
    }
    EXPECT_GT(gold, 40);
    EXPECT_GT(brown, 0);
    EXPECT_GT(seeds, 0);
}

TEST(PatternFill, RosetteSizeDivisorShrinksTheRosette)
{
    PatternObject object;
    object.Place(0, 0, 120, 120);
    object.m_nPattern = 18;
    object.m_nPatternLineWidth = 8; // reaches 5 units, inside the centre disc
    Canvas canvas;
    canvas.Paint(object);
    EXPECT_EQ(canvas.At(28, 40), Argb(kBack));
    EXPECT_EQ(canvas.At(23, 40), Argb(RGB(255, 215, 0)));

    object.m_nPatternLineWidth = 2; // reaches 20 units
    Canvas large;
    large.Paint(object);
    EXPECT_EQ(large.At(35, 40), Argb(kFront2));

    PatternObject zero;
    zero.Place(0, 0, 120, 120);
    zero.m_nPattern = 21;
    zero.m_nPatternLineWidth = 0; // would divide by zero
    Canvas other;
    other.Paint(zero);
    EXPECT_NE(other.At(20, 40), Argb(kBack));
}

TEST(PatternFill, GoldLineColourTurnsTheCentresViolet)
{
    struct Case {
        int pattern;
        COLORREF centre;
    };
    for (const Case& c : {Case{21, RGB(70, 0, 140)}, Case{26, RGB(128, 0, 255)}}) {
        PatternObject object;
        object.Place(0, 0, 120, 120);
        object.m_nPattern = c.pattern;
        object.m_clrLine = RGB(255, 215, 0);
        Canvas canvas;
        canvas.Paint(object);
        EXPECT_EQ(canvas.At(20, 40), Argb(c.centre)) << "pattern " << c.pattern;
    }
}

// Row offset mode 1 starts the columns at page x = the offset (forced to 0 outside pattern
// 53); mode 2 starts the rows there.
TEST(PatternFill, OffsetModesMoveTheGridStart)
{
    PatternObject columns;
    columns.Place(10, 0, 110, 80);
    columns.m_nPattern = 1;
    columns.m_nPatternOffset = 5;
    columns.m_nPatternOffsetMode = 1;
    Canvas a;
    a.Paint(columns);
    EXPECT_EQ(columns.m_nPatternOffset, 0);
    EXPECT_EQ(a.At(20, 40), Argb(kLine));
    EXPECT_EQ(a.At(60, 40), Argb(kLine));
    EXPECT_EQ(a.At(30, 40), Argb(kBack));

    PatternObject plain;
    plain.Place(10, 0, 110, 80);
    plain.m_nPattern = 1;
    Canvas b;
    b.Paint(plain);
    EXPECT_EQ(b.At(30, 40), Argb(kLine));
    EXPECT_EQ(b.At(20, 40), Argb(kBack));

    PatternObject rows;
    rows.Place(0, 10, 80, 110);
    rows.m_nPattern = 0;
    rows.m_nPatternOffsetMode = 2;
    Canvas c;
    c.Paint(rows);
    EXPECT_EQ(c.At(40, 20), Argb(kLine));
    EXPECT_EQ(c.At(40, 30), Argb(kBack));
}

// A curve is tiled in its own coordinates: its grid ends at the corner box's size.
TEST(PatternFill, CurveGridEndsAtItsSize)
{
    for (int kind : {OBJ_SHAPE, OBJ_CURVE}) {
        PatternObject object(kind);
        object.Place(20, 0, 100, 80);
        object.m_rcBounds = CRect(0, 0, 100, 80);
        object.m_nPattern = 1;
        object.m_nPatternTileW = object.m_nPatternTileH = 20;
        Canvas canvas;
        canvas.Paint(object);
        EXPECT_EQ(canvas.At(70, 40), Argb(kLine)) << kind;
        EXPECT_EQ(canvas.At(90, 40), Argb(kind == OBJ_CURVE ? kBack : kLine)) << kind;
    }
}

TEST(PatternFill, ClipGroupCutOutsGetNoPattern)
{
    struct Case {
        BOOL mask;
        int32_t mode;
        bool painted;
    };
    const Case cases[] = {{1, 1, false}, {1, 4, false}, {0, 5, false}, {1, 5, true}, {0, 1, true}, {1, 2, true}};
    for (const Case& c : cases) {
        PatternObject object;
        object.Place(0, 0, 80, 80);
        object.m_nPattern = 50;
        object.m_bClipByObject = TRUE;
        object.m_bClipMask = c.mask;
        object.m_nClipMode = c.mode;
        Canvas canvas;
        canvas.Paint(object);
        EXPECT_EQ(canvas.At(30, 10), c.painted ? Argb(kBack) : kUntouched) << c.mask << "/" << c.mode;
    }
}

// A tile without width or height paints the background and returns; a huge grid is capped.
TEST(PatternFill, DegenerateTilesPaintTheBackgroundOnly)
{
    for (auto size : {std::pair{0, 40}, std::pair{40, 0}, std::pair{-3, 40}, std::pair{40, -1}}) {
        PatternObject object;
        object.Place(0, 0, 80, 80);
        object.m_nPattern = 4;
        object.m_nPatternTileW = size.first;
        object.m_nPatternTileH = size.second;
        Canvas canvas;
        canvas.Paint(object);
        EXPECT_EQ(canvas.At(0, 0), Argb(kBack));
        EXPECT_EQ(canvas.At(40, 20), Argb(kBack));
    }
}

TEST(PatternFill, AHugeGridStopsAtTheTileCap)
{
    // A million one-unit tiles, all in view: the first 250,000 (250 columns) are painted.
    PatternObject object;
    object.Place(0, 0, 1000, 1000);
    object.m_nPattern = 1;
    object.m_nPatternTileW = object.m_nPatternTileH = 1;
    Canvas canvas(1000, 1000);
    canvas.Paint(object);
    EXPECT_EQ(canvas.At(100, 500), Argb(kLine));
    EXPECT_EQ(canvas.At(249, 999), Argb(kLine));
    EXPECT_EQ(canvas.At(600, 500), Argb(kBack));
}

// Tiles out of view are counted, not painted: a far grid start still gives every visible
// tile its motif, its row parity and its place in the tile counter.
TEST(PatternFill, TilesOutOfViewKeepTheCounterAndParity)
{
    // Columns start at page x = 0; 101 columns of three tiles lie before the object, so its
    // first tile is number 303 (odd) and its second, shifted half a tile, number 304.
    PatternObject rosettes;
    rosettes.Place(4040, 0, 4160, 120);
    rosettes.m_nPattern = 18;
    rosettes.m_nPatternOffsetMode = 1;
    Canvas a;
    {
        Gdiplus::Graphics g(&a.bitmap);
        g.TranslateTransform(-4040.0f, 0.0f);
        rosettes.FillPattern(g);
    }
    EXPECT_EQ(a.At(28, 40), Argb(kFront1)); // tile 304, centre (4060, 40)
    EXPECT_EQ(a.At(8, 80), Argb(kFront2)); // tile 305, centre (4040, 80)

    // Two-unit tiles from x = 0 to an object 100,000 units away: far more tiles than the cap
    // before it, none of them painted.
    PatternObject lines;
    lines.Place(100000, 0, 100120, 120);
    lines.m_nPattern = 1;
    lines.m_nPatternTileW = lines.m_nPatternTileH = 2;
    lines.m_nPatternOffsetMode = 1;
    Canvas b;
    {
        Gdiplus::Graphics g(&b.bitmap);
        g.TranslateTransform(-100000.0f, 0.0f);
        lines.FillPattern(g);
    }
    EXPECT_EQ(b.At(1, 50), Argb(kLine));
    EXPECT_EQ(b.At(101, 110), Argb(kLine));
    EXPECT_EQ(b.At(2, 50), Argb(kBack));

    // An object larger than the view paints the tiles in view.
    PatternObject large;
    large.Place(0, 0, 1000000, 1000000);
    large.m_nPattern = 0;
    large.m_nPatternTileW = large.m_nPatternTileH = 2;
    Canvas c;
    c.Paint(large);
    EXPECT_EQ(c.At(50, 101), Argb(kLine));
    EXPECT_EQ(c.At(50, 100), Argb(kBack));
}

// ---- The symbol pattern --------------------------------------------------------------------

namespace {

// Writes one symbol record to `path`.
void WriteSymbol(const QString& path, int32_t id, std::initializer_list<PointF> points)
{
    g_symbolRecord = SymbolFileRecord();
    g_symbolRecord.id = id;
    g_symbolRecord.count = int32_t(points.size());
    int i = 0;
    for (const PointF& p : points) {
        g_symbolRecord.points[i] = p;
        g_symbolRecord.types[i] = i == 0 ? 0 : 1;
        ++i;
    }
    g_symbolRecord.types[i - 1] |= 0x80;
    ASSERT_TRUE(AppendSymbolRecord(CString(path)));
}

class SymbolPattern : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_file = m_dir.filePath("fill.sbm");
        // A right triangle, its right angle at the top left.
        WriteSymbol(m_file, 7, {{0, 0}, {10, 0}, {0, 10}});
        m_object.Place(0, 0, 100, 100);
        m_object.m_nPattern = 53;
        m_object.m_nPatternTileW = m_object.m_nPatternTileH = 20;
        m_object.m_strPatternSymbolFile = CString(m_file);
        m_object.m_nPatternSymbol = 7;
    }

    QTemporaryDir m_dir;
    QString m_file;
    PatternObject m_object;
};

} // namespace

// Grid steps of 25 (1.25 tiles); symbols scaled to the 20-unit tile width and centred on the
// grid corners. Column 0 holds tiles 0..3, column 25 tiles 4..7; odd tiles are Front1.
TEST_F(SymbolPattern, SymbolsSitOnTheGridCornersColouredByParity)
{
    Canvas canvas;
    canvas.Paint(m_object);
    // Tile 5: centre (35, 25), triangle (25, 15) (45, 15) (25, 35).
    EXPECT_EQ(canvas.At(26, 30), Argb(kFront1));
    // Tile 6: centre (25, 50), triangle (15, 40) (35, 40) (15, 60).
    EXPECT_EQ(canvas.At(17, 57), Argb(kFront2));
    EXPECT_EQ(canvas.At(33, 57), Argb(kBack));
    // Between the symbols.
    EXPECT_EQ(canvas.At(50, 5), Argb(kBack));
}

TEST_F(SymbolPattern, MirrorFlipsEvenTilesOnly)
{
    m_object.m_bPatternMirror = TRUE;
    Canvas canvas;
    canvas.Paint(m_object);
    EXPECT_EQ(canvas.At(26, 30), Argb(kFront1)); // tile 5 unchanged
    EXPECT_EQ(canvas.At(17, 57), Argb(kBack));   // tile 6 now has its right angle on the right
    EXPECT_EQ(canvas.At(33, 57), Argb(kFront2));
}

TEST_F(SymbolPattern, SkewShiftsTheTopEdgeRight)
{
    m_object.m_nPatternSkew = 10;
    Canvas canvas;
    canvas.Paint(m_object);
    // Tile 6 becomes (25, 40) (45, 40) (15, 60).
    EXPECT_EQ(canvas.At(42, 41), Argb(kFront2));
    EXPECT_EQ(canvas.At(17, 43), Argb(kBack));
}

TEST_F(SymbolPattern, RotationTurnsEachSymbolAboutItsCentre)
{
    m_object.m_nPatternRotation = 180;
    Canvas canvas;
    canvas.Paint(m_object);
    // Tile 6 turned half round about (25, 50): (35, 60) (15, 60) (35, 40).
    EXPECT_EQ(canvas.At(33, 57), Argb(kFront2));
    EXPECT_EQ(canvas.At(17, 43), Argb(kBack));
}

// With "Transform fill with object" each symbol takes the object's perspective: here the top
// edge drawn in to half its width.
TEST_F(SymbolPattern, PerspectiveFollowsTheObjectWhenTransformIsOn)
{
    m_object.m_nPerspective = 2;
    m_object.m_ptPerspective[0] = PointF(25, 0);
    m_object.m_ptPerspective[1] = PointF(75, 0);
    // The finished outline's corners, which give the object's bounding rectangle.
    const PointF corners[4] = {{0, 0}, {100, 0}, {0, 100}, {100, 100}};
    std::copy(corners, corners + 4, m_object.m_ptCorners);
    Canvas flat;
    flat.Paint(m_object);
    EXPECT_EQ(flat.At(16, 42), Argb(kFront2)); // without the transform flag: unchanged

    m_object.m_bPatternTransform = TRUE;
    Canvas warped;
    warped.Paint(m_object);
    // Tile 6 becomes (20, 40) (30, 40) (15, 60).
    EXPECT_EQ(warped.At(16, 42), Argb(kBack));
    EXPECT_EQ(warped.At(24, 41), Argb(kFront2));
}

TEST_F(SymbolPattern, ObjectRotationTurnsTheSymbolsOnlyWithTransform)
{
    m_object.m_nRotation = 180;
    Canvas plain;
    plain.Paint(m_object);
    EXPECT_EQ(plain.At(17, 57), Argb(kFront2));

    m_object.m_bPatternTransform = TRUE;
    Canvas turned;
    turned.Paint(m_object);
    EXPECT_EQ(turned.At(33, 57), Argb(kFront2));
    EXPECT_EQ(turned.At(17, 43), Argb(kBack));
}

// The symbol pattern keeps its offset: mode 1 starts the columns at page x = 10.
TEST_F(SymbolPattern, RowOffsetMovesTheColumns)
{
    m_object.m_nPatternOffsetMode = 1;
    m_object.m_nPatternOffset = 10;
    Canvas canvas;
    canvas.Paint(m_object);
    EXPECT_EQ(m_object.m_nPatternOffset, 10);
    // Tile 6 now centred on (35, 50): (25, 40) (45, 40) (25, 60).
    EXPECT_EQ(canvas.At(27, 57), Argb(kFront2));
    EXPECT_EQ(canvas.At(17, 57), Argb(kBack));
}

TEST_F(SymbolPattern, AMissingSymbolLeavesTheBackground)
{
    m_object.m_nPatternSymbol = 99;
    Canvas canvas;
    canvas.Paint(m_object);
    EXPECT_EQ(canvas.At(26, 30), Argb(kBack));
    EXPECT_EQ(canvas.At(17, 57), Argb(kBack));
}

// The symbol is kept between paints and read again only when its file changes.
TEST_F(SymbolPattern, TheSymbolIsReadAgainWhenItsFileChanges)
{
    Canvas first;
    first.Paint(m_object);
    EXPECT_EQ(first.At(17, 57), Argb(kFront2));

    g_symbolRecord = SymbolFileRecord(); // the paint does not depend on the shared buffer
    Canvas again;
    again.Paint(m_object);
    EXPECT_EQ(again.At(17, 57), Argb(kFront2));

    // Replaced by the mirror-image triangle.
    QFile::remove(m_file);
    WriteSymbol(m_file, 7, {{0, 0}, {10, 0}, {10, 10}});
    QFile file(m_file);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    file.close();
    Canvas changed;
    changed.Paint(m_object);
    EXPECT_EQ(changed.At(17, 57), Argb(kBack));
    EXPECT_EQ(changed.At(33, 57), Argb(kFront2));
}

// ---- Path helpers --------------------------------------------------------------------------

namespace {

std::vector<PointF> PointsOf(const GraphicsPath& path)
{
    std::vector<PointF> points(size_t(path.GetPointCount()));
    if (!points.empty())
        path.GetPathPoints(points.data(), Gdiplus::INT(points.size()));
    return points;
}

} // namespace

TEST(PatternPathHelpers, ChamferedRectangleCutsEachCornerByOneAndAHalf)
{
    GraphicsPath path;
    AddChamferedRectangle(path, RectF(10, 20, 30, 40));
    const std::vector<PointF> expected = {{10, 21.5f}, {11.5f, 20}, {38.5f, 20}, {40, 21.5f},
                                          {40, 58.5f}, {38.5f, 60}, {11.5f, 60}, {10, 58.5f}};
    const std::vector<PointF> points = PointsOf(path);
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i].X, expected[i].X) << i;
        EXPECT_FLOAT_EQ(points[i].Y, expected[i].Y) << i;
    }
    std::vector<BYTE> types(8);
    path.GetPathTypes(types.data(), 8);
    EXPECT_EQ(types[7] & 0x80, 0x80);
}

TEST(PatternPathHelpers, MirrorReflectsAboutTheCentreAndTwiceRestores)
{
    GraphicsPath path;
    const PointF triangle[3] = {{10, 0}, {30, 0}, {10, 20}};
    path.AddPolygon(triangle, 3);
    MirrorPathHorizontally(path);
    std::vector<PointF> points = PointsOf(path);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[0].X, 30);
    EXPECT_FLOAT_EQ(points[1].X, 10);
    EXPECT_FLOAT_EQ(points[2].X, 30);
    EXPECT_FLOAT_EQ(points[2].Y, 20);
    MirrorPathHorizontally(path);
    points = PointsOf(path);
    EXPECT_FLOAT_EQ(points[0].X, 10);
    EXPECT_FLOAT_EQ(points[1].X, 30);

    MirrorPathVertically(path);
    points = PointsOf(path);
    EXPECT_FLOAT_EQ(points[0].Y, 20);
    EXPECT_FLOAT_EQ(points[2].Y, 0);

    GraphicsPath empty;
    MirrorPathHorizontally(empty);
    EXPECT_EQ(empty.GetPointCount(), 0);
}

TEST(PatternPathHelpers, ScaleToWidthCentresUnlessTheWidthAlreadyFits)
{
    GraphicsPath path;
    path.AddRectangle(RectF(0, 0, 10, 4));
    ScalePathToWidth(path, 50, 50, 20);
    RectF bounds;
    path.GetBounds(&bounds);
    EXPECT_FLOAT_EQ(bounds.X, 40);
    EXPECT_FLOAT_EQ(bounds.Y, 46);
    EXPECT_FLOAT_EQ(bounds.Width, 20);
    EXPECT_FLOAT_EQ(bounds.Height, 8);

    ScalePathToWidth(path, 0, 0, 20); // already 20 wide: stays put
    path.GetBounds(&bounds);
    EXPECT_FLOAT_EQ(bounds.X, 40);

    GraphicsPath line;
    line.AddLine(5.0f, 0.0f, 5.0f, 10.0f); // no width: left alone
    ScalePathToWidth(line, 0, 0, 20);
    line.GetBounds(&bounds);
    EXPECT_FLOAT_EQ(bounds.X, 5);
}

TEST(PatternPathHelpers, ScaleToSizeUsesTheWidthFactorForBothAxes)
{
    GraphicsPath path;
    path.AddRectangle(RectF(0, 0, 10, 4));
    ScalePathToSize(path, 30, 4);
    RectF bounds;
    path.GetBounds(&bounds);
    EXPECT_FLOAT_EQ(bounds.X, -10);
    EXPECT_FLOAT_EQ(bounds.Width, 30);
    EXPECT_FLOAT_EQ(bounds.Y, -4);
    EXPECT_FLOAT_EQ(bounds.Height, 12);
}

TEST(PatternPathHelpers, PerspectiveBoxFollowsTheObjectsCorners)
{
    PatternObject object;
    object.Place(0, 0, 100, 100);
    // The top edge drawn in to half its width.
    object.m_ptPerspective[0] = PointF(25, 0);
    object.m_ptPerspective[1] = PointF(75, 0);
    PointF out[4];
    MapPerspectiveToBox(out, object, 200, 300, 10, 20);
    EXPECT_FLOAT_EQ(out[0].X, 197.5f);
    EXPECT_FLOAT_EQ(out[0].Y, 290);
    EXPECT_FLOAT_EQ(out[1].X, 202.5f);
    EXPECT_FLOAT_EQ(out[2].X, 195);
    EXPECT_FLOAT_EQ(out[2].Y, 310);
    EXPECT_FLOAT_EQ(out[3].X, 205);
}

// A tiled pattern paints inside the clip it found (a cropped page) and hands it back.
TEST(PatternFill, TiledPatternKeepsTheCallersClip)
{
    PatternObject object;
    object.Place(0, 0, 120, 120);
    object.m_nPattern = 0;
    Canvas canvas;
    Gdiplus::Graphics g(&canvas.bitmap);
    g.SetClip(RectF(0, 0, 60, 120));
    object.FillPattern(g);
    EXPECT_EQ(canvas.At(10, 10), Argb(kBack));
    EXPECT_EQ(canvas.At(90, 10), kUntouched) << "nothing outside the caller's clip";
    RectF after;
    g.GetClipBounds(&after);
    EXPECT_FLOAT_EQ(after.Width, 60.0f);
    EXPECT_FLOAT_EQ(after.Height, 120.0f);

    // The early return for a tile without width hands the clip back too.
    object.m_nPatternTileW = 0;
    object.FillPattern(g);
    g.GetClipBounds(&after);
    EXPECT_FLOAT_EQ(after.Width, 60.0f);
}
