// Every Symbol pictogram painted at 120 x 80 and at 80 x 120 with its defaults, filled and
// unfilled, probed where its parts put fill, line colour or nothing. Set ZELTO_GALLERY_PNG to a
// file name to get both galleries as pictures.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"

#include <gtest/gtest.h>

#include <vector>

using gallery::GalleryKind;

namespace {

constexpr int32_t kLastKind = 30;

// Probes worked out from each kind's figures with its defaults: true where the fill colour
// shows, false where the paper does.
const std::vector<GalleryKind>& SymbolProbes()
{
    static const std::vector<GalleryKind> kinds = {
        // The bowl (a circle of 0.4 w below the rim box), the stem between the 85-degree points.
        {1, {{60, 20, true}, {30, 20, false}, {60, 50, true}, {60, 67, true}, {50, 67, false}},
         {{40, 30, true}, {15, 30, false}, {40, 95, true}, {30, 95, false}}},
        // The middle panel in the fill colour whatever the brush; the shaft below the canopy.
        {2, {{60, 15, true}, {45, 15, true}, {75, 15, true}, {5, 60, false}}, {{40, 25, true}, {30, 25, true}, {5, 100, false}}},
        {3, {{40, 72, true}, {20, 30, false}}, {{28, 108, true}, {20, 50, false}}},
        // Wheels of 0.2 w on the floor, the basket from 0.07 h down to 0.4 w above the floor.
        {4, {{30, 68, true}, {72, 68, true}, {40, 15, true}, {100, 60, false}},
         {{20, 112, true}, {48, 112, true}, {25, 40, true}, {70, 100, false}}},
        // The inner screen in the fill colour.
        {5, {{60, 24, true}}, {{40, 30, true}}},
        // The body, the screen and the aerial 0.04 h wide, all in the fill colour.
        {6, {{5, 40, true}, {60, 43, true}, {16, 6, true}, {60, 5, false}}, {{40, 70, true}, {11, 10, true}, {60, 8, false}}},
        // The grip's C between the two Beziers.
        {7, {{27, 40, true}, {50, 40, false}}, {{16, 60, true}, {40, 60, false}}},
        {8, {{60, 55, true}, {60, 75, false}, {15, 20, false}}, {{40, 85, true}, {40, 108, false}}},
        // Sockets of 0.15 w cut into the piece, knobs standing out of it.
        {9, {{43, 9, false}, {30, 40, true}, {111, 27, true}, {5, 5, false}}, {{74, 45, true}, {40, 60, true}, {4, 4, false}}},
        {10, {{76, 9, true}, {60, 40, true}, {5, 5, false}}, {{51, 6, true}, {40, 60, true}, {5, 5, false}}},
        // Filled: the needle comes from the fill painter, filled with the brush.
        {11, {{63, 32, true}, {60, 60, false}}, {{43, 52, true}, {40, 80, false}}},
        {12, {{69, 43, true}, {5, 40, false}}, {{49, 63, true}, {40, 10, false}}},
        {13, {{5, 75, false}, {115, 75, false}}, {{5, 110, false}}},
        // The faces with the brush either side of the red ribbon.
        {14, {{10, 50, true}, {110, 50, true}, {5, 5, false}}, {{6, 60, true}, {74, 60, true}}},
        {15, {{8, 40, true}, {60, 6, true}, {25, 8, true}, {5, 5, false}}, {{6, 90, true}, {40, 9, true}, {5, 5, false}}},
        {16, {{60, 72, true}, {5, 5, false}}, {{40, 108, true}, {5, 5, false}}},
        {17, {{60, 60, true}, {5, 5, false}}, {{40, 80, true}, {5, 5, false}}},
        // The handle's band at its top fills solid.
        {18, {{60, 60, true}, {61, 21, true}, {5, 20, false}}, {{40, 95, true}, {5, 30, false}}},
        {19, {{60, 50, true}, {5, 70, false}}, {{40, 80, true}, {5, 100, false}}},
        {20, {{60, 50, true}, {5, 70, false}}, {{40, 80, true}, {5, 100, false}}},
        {21, {{50, 35, true}, {110, 10, false}}, {{30, 55, true}, {70, 10, false}}},
        // The stem, the foot and a pan; nothing beside the cords.
        {22, {{60, 40, true}, {60, 75, true}, {18, 59, true}, {10, 20, false}},
         {{40, 60, true}, {40, 112, true}, {12, 88, true}, {5, 30, false}}},
        // The handle between the jaw and the round end, its hole, and the jaw's open mouth.
        {23, {{40, 60, true}, {14, 66, false}, {100, 20, false}, {80, 45, true}, {100, 75, false}},
         {{30, 65, true}, {21, 99, false}, {65, 14, false}, {70, 100, false}}},
        // Six steps: the bottom front face and the side profile.
        {24, {{27, 75, true}, {110, 50, true}, {5, 10, false}}, {{18, 112, true}, {74, 80, true}, {5, 10, false}}},
        {25, {{30, 30, true}, {30, 70, true}, {110, 10, false}}, {{25, 40, true}, {20, 92, true}, {75, 8, false}}},
        {26, {{60, 60, true}, {70, 18, true}, {5, 10, false}}, {{40, 90, true}, {50, 27, true}, {5, 10, false}}},
        // The ring is a circle of the width with its hole.
        {27, {{20, 40, true}, {60, 36, false}}, {{10, 40, true}, {40, 24, false}, {45, 100, true}, {75, 110, false}}},
        // The band between the lower halves of its two ellipses, and the crown above it.
        {28, {{60, 70, true}, {60, 40, true}, {60, 52, true}, {5, 70, false}},
         {{40, 105, true}, {40, 55, true}, {5, 100, false}}},
        {29, {{46, 12, true}, {40, 60, true}, {10, 75, false}}, {{31, 8, true}, {26, 80, true}, {5, 110, false}}},
        {30, {{38, 16, true}, {100, 60, true}, {110, 10, false}}, {{19, 11, true}, {70, 90, true}, {75, 10, false}}},
    };
    return kinds;
}

TEST(SymbolGalleryTest, EveryKindPaintsWhereItsOutlineLies)
{
    FakePageView view;
    gallery::PaintProbedGallery(10, kLastKind, SymbolProbes(), "symbol");
}

TEST(SymbolGalleryTest, UnfilledKindsDrawTheirOutlinesOnly)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (int32_t kind = 1; kind <= kLastKind; ++kind)
        for (bool bWide : {true, false}) {
            CDrawObject shape = gallery::CatalogShape(10, kind, bWide ? 120 : 80, bWide ? 80 : 120);
            shape.m_bFilled = FALSE;
            cells.push_back(gallery::PaintCell(shape, gallery::kCell, gallery::kCell));
            const auto [fill, ink] = gallery::CountInk(*cells.back());
            EXPECT_EQ(fill, 0) << kind;
            EXPECT_GT(ink, 100) << kind;
        }
    gallery::WriteSheet(cells, 8, "symbol-outline");
}

// The parts the fill painters add in colours of their own, at named points of the worked
// examples; unfilled, the outline alone leaves paper there.
TEST(SymbolGalleryTest, FillPartsShowInTheirOwnColours)
{
    constexpr Gdiplus::ARGB kBlack = 0xFF000000, kRed = 0xFFFF0000, kPaper = gallery::kPaper;
    constexpr Gdiplus::ARGB kFill = gallery::kFillArgb;
    const struct {
        const char* what;
        int32_t kind;
        int w, h;
        float lineWidth;
        int x, y;
        Gdiplus::ARGB filled, unfilled;
    } cases[] = {
        // The filled neck is 0.4 A1 wide (60 +- 14.4), the outline's 0.3 A1 (60 +- 10.8).
        {"monitor neck", 5, 120, 80, 1.0f, 73, 60, kBlack, kPaper},
        {"monitor neck", 5, 80, 120, 1.0f, 48, 90, kBlack, kPaper},
        {"monitor screen", 5, 120, 80, 1.0f, 60, 24, kFill, kPaper},
        // The second hand runs from 0.15 d behind the centre to 0.42 d at -30 degrees; 10 units
        // out along it, and 10 units out at 20 degrees where only the dial shows.
        {"watch second hand", 12, 120, 80, 1.0f, 68, 34, kBlack, kPaper},
        {"watch second hand", 12, 80, 120, 1.0f, 48, 54, kBlack, kPaper},
        {"watch dial", 12, 120, 80, 1.0f, 69, 43, kFill, kPaper},
        // 4.6 units beside the stalk's curve: inside a stroke 12 wide, outside the 4-wide outline.
        {"apple stalk", 20, 80, 120, 4.0f, 38, 14, kBlack, kPaper},
        {"gift ribbon", 14, 120, 80, 1.0f, 30, 50, kRed, kPaper},
        {"gift ribbon", 14, 80, 120, 1.0f, 20, 60, kRed, kPaper},
        {"bowling pin band", 17, 120, 80, 1.0f, 60, 17, kRed, kPaper},
        {"bowling pin band", 17, 80, 120, 1.0f, 40, 26, kRed, kPaper},
        {"umbrella shaft", 2, 120, 80, 1.0f, 60, 50, kBlack, kPaper},
    };
    FakePageView view;
    for (const auto& c : cases)
        for (BOOL bFilled : {TRUE, FALSE}) {
            CDrawObject shape = gallery::CatalogShape(10, c.kind, c.w, c.h);
            shape.m_fLineWidth = c.lineWidth;
            shape.m_bFilled = bFilled;
            const auto cell = gallery::PaintCell(shape, gallery::kCell, gallery::kCell);
            EXPECT_EQ(PixelAt(*cell, gallery::kMargin + c.x, gallery::kMargin + c.y), bFilled ? c.filled : c.unfilled)
                << c.what << " " << c.w << " x " << c.h << (bFilled ? " filled" : " unfilled");
        }
}

} // namespace
