// The chart shapes 925..941 and 957..980 as the "Common Shape" panes place them, and the round
// kinds stretched to 200 x 100, painted on white paper and probed where the worked examples
// put shading, shadow, outline and bevel. Set ZELTO_GALLERY_PNG to a file name for the sheet.
#include "tests/table/ChartFixture.h"

#include "core/ColorHelpers.h"
#include "support/GallerySheet.h"
#include "support/PixelAt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using Gdiplus::ARGB;

namespace {

constexpr int kMargin = 10;

int Channel(ARGB c, int shift) { return int((c >> shift) & 0xFF); }

// Whether two colours differ by at most `tolerance` in every channel.
bool Near(ARGB a, ARGB b, int tolerance)
{
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance)
            return false;
    return true;
}

int Lightness(ARGB c) { return RGBToHLS(int32_t(c & 0xFFFFFF)) & 0xFF; }

std::unique_ptr<Gdiplus::Bitmap> PaintAt(CTableObject& t)
{
    return charts::Paint(t, t.m_rcBounds.right + kMargin + 6, t.m_rcBounds.bottom + kMargin + 6);
}

} // namespace

TEST(ChartShapeGallery, EveryShapeAsPlacedAndTheRoundOnesStretched)
{
    // Three sheets, so that the long tubes do not set the size of every picture.
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> solids, tubes, flat;
    for (int32_t kind = 925; kind <= 980; ++kind) {
        if (kind > 941 && kind < 957)
            continue;
        auto t = charts::Placed(kind, kMargin, kMargin);
        auto& sheet = kind >= 957 ? flat : kind >= 936 && kind <= 938 ? tubes : solids;
        sheet.push_back(PaintAt(*t));
        EXPECT_TRUE(charts::HasInk(*sheet.back())) << kind;
    }
    for (int32_t kind : {966, 967, 968, 974, 975, 976, 977}) {
        auto t = charts::Placed(kind, kMargin, kMargin);
        t->m_rcBounds = CRect(kMargin, kMargin, kMargin + 200, kMargin + 100);
        flat.push_back(PaintAt(*t));
        // The circular glossy buttons keep a circle of the smaller side at the left.
        const bool circle = kind >= 975;
        EXPECT_EQ(PixelAt(*flat.back(), kMargin + 180, kMargin + 50) == charts::kPaper, circle) << kind;
    }
    WriteGallerySheet(solids, 7, "chartshapes-solids");
    WriteGallerySheet(tubes, 3, "chartshapes-tubes");
    WriteGallerySheet(flat, 6, "chartshapes-2d");
}

TEST(ChartShapeGallery, TheNewTextEditBoxIsShadedOverItsGreyCopy)
{
    auto t = charts::Placed(957, kMargin, kMargin);
    ASSERT_EQ(t->m_rcBounds.Width(), 180);
    ASSERT_EQ(t->m_rcBounds.Height(), 120);
    const auto bitmap = PaintAt(*t);
    // Down the middle: lighter at the top, the fill colour itself just above the bottom edge.
    const ARGB top = PixelAt(*bitmap, kMargin + 90, kMargin + 3);
    const ARGB bottom = PixelAt(*bitmap, kMargin + 90, kMargin + 117);
    EXPECT_TRUE(Near(bottom, 0xFFA6CAF0, 4)) << std::hex << bottom;
    EXPECT_GT(Lightness(top), Lightness(bottom) + 25) << std::hex << top;
    // The copy 3 right and down shows right of the straight top-right edge and below the
    // straight bottom-left edge.
    EXPECT_EQ(PixelAt(*bitmap, kMargin + 182, kMargin + 30), 0xFFA8A8A8u);
    EXPECT_EQ(PixelAt(*bitmap, kMargin + 30, kMargin + 122), 0xFFA8A8A8u);
    EXPECT_EQ(PixelAt(*bitmap, kMargin + 182, kMargin + 1), charts::kPaper);

    // Without smoothing the whole-pixel outline is one row of the pure line colour.
    Gdiplus::Bitmap sharp(220, 160);
    Gdiplus::Graphics g(&sharp);
    g.Clear(Gdiplus::Color(charts::kPaper));
    t->DrawOnView(&g);
    for (int x : {kMargin + 100, kMargin + 150})
        EXPECT_EQ(PixelAt(sharp, x, kMargin), 0xFF008080u) << x;
}

TEST(ChartShapeGallery, TheBevelSweepsMeetLightestAtTheUpperLeft)
{
    auto t = charts::Placed(968, kMargin, kMargin);
    const auto bitmap = PaintAt(*t);
    // The ring between radius 42 and 50 around (50, 50): 225 degrees is up and left.
    const ARGB light = PixelAt(*bitmap, kMargin + 18, kMargin + 18);
    const ARGB dark = PixelAt(*bitmap, kMargin + 82, kMargin + 82);
    EXPECT_NEAR(Lightness(light), 126 + 90, 3) << std::hex << light;
    EXPECT_NEAR(Lightness(dark), 126, 3) << std::hex << dark;
    EXPECT_EQ(Channel(light, 0), Channel(light, 16)); // a grey
    // Half way round either sweep the ring is equally light.
    EXPECT_NEAR(Lightness(PixelAt(*bitmap, kMargin + 96, kMargin + 50)),
                Lightness(PixelAt(*bitmap, kMargin + 50, kMargin + 96)), 3);
}
