// Every block arrowhead kind painted at 120 x 80 and at 80 x 120 with its default
// parameters, filled and stroked, and probed where its outline puts fill or nothing. Set
// ZELTO_GALLERY_PNG to a file name to get the gallery as a picture.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeGallery.h"

#include <gtest/gtest.h>

#include <vector>

using gallery::GalleryKind;

namespace {

constexpr int32_t kLastKind = 28;

// Probes worked out from each outline with the kind's defaults, at least two units clear of
// every edge.
const std::vector<GalleryKind>& BlockArrowheadProbes()
{
    static const std::vector<GalleryKind> kinds = {
        // Shaft 0.2 h thick about the middle (32 to 48 wide), head from 0.8 w (96).
        {1, {{40, 34, true}, {40, 29, false}, {93, 10, false}, {99, 10, true}, {110, 40, true}},
         {{30, 60, true}, {30, 44, false}, {60, 20, false}, {70, 30, true}}},
        // The slanted head's upper barb between the two edges that meet at (112, 4.8).
        {2, {{50, 40, true}, {50, 20, false}, {109, 20, true}, {98, 20, false}}, {{30, 60, true}, {30, 30, false}}},
        // Head bases at 0.5 w -+ 0.3 w, shaft a quarter of the height in from each edge.
        {3, {{60, 40, true}, {60, 10, false}, {10, 40, true}, {110, 40, true}, {10, 15, false}},
         {{40, 60, true}, {40, 20, false}}},
        {4, {{60, 40, true}, {30, 40, false}, {60, 8, true}}, {{40, 60, true}, {20, 60, false}}},
        // The post up to 0.65 w, the head from 0.825 w.
        {5, {{40, 10, true}, {90, 10, false}, {90, 40, true}, {105, 40, true}},
         {{26, 10, true}, {60, 10, false}, {60, 60, true}}},
        {6, {{60, 10, true}, {5, 40, true}, {15, 10, false}}, {{40, 10, true}, {4, 20, false}}},
        // The bar between the side heads and the stem up to the upward head.
        {7, {{60, 50, true}, {60, 20, true}, {30, 20, false}, {100, 50, true}},
         {{40, 80, true}, {40, 30, true}, {5, 30, false}}},
        // a1 lowered to 0.4: arms 0.2 h thick about the square's middle.
        {8, {{60, 40, true}, {20, 40, true}, {20, 10, false}, {100, 10, false}},
         {{40, 60, true}, {10, 10, false}}},
        // Bars at w / 40 and w / 14 + 5, the arrow from 0.2 w + 5, gaps between them.
        {9, {{6, 40, true}, {11, 40, false}, {19, 40, true}, {27, 40, false}, {50, 40, true}, {50, 15, false},
             {90, 20, true}},
         {{4, 60, true}, {8, 60, false}, {14, 60, true}, {35, 60, true}}},
        // The tail's notch reaches 0.1 w on the middle.
        {10, {{30, 40, true}, {5, 40, false}, {80, 40, true}, {30, 5, false}}, {{20, 60, true}, {3, 60, false}}},
        {11, {{60, 40, true}, {5, 40, false}, {5, 5, true}, {110, 10, false}, {110, 40, true}},
         {{40, 60, true}, {4, 60, false}, {75, 10, false}}},
        // The swept-back barbs reach 0.35 w at the top edge.
        {12, {{20, 40, true}, {20, 20, false}, {75, 10, true}, {60, 10, true}, {45, 10, false}},
         {{20, 60, true}, {20, 30, false}}},
        // The swoosh's band thins to three units at the bottom-left; the head's back at 0.8 w.
        {13, {{100, 24, true}, {60, 60, false}, {5, 5, false}}, {{72, 36, true}, {40, 100, false}}},
        // The leg, the arch over its hole, and the downward head.
        {14, {{15, 65, true}, {60, 50, false}, {90, 35, true}, {52, 6, true}, {52, 20, false}},
         {{10, 100, true}, {35, 30, false}, {60, 52, true}, {35, 8, true}}},
        // On 120 x 80 the head's base is 0.65 w above the bottom, two units under the top.
        {15, {{50, 74, true}, {50, 60, false}, {102, 40, true}, {80, 40, false}},
         {{40, 111, true}, {53, 40, true}, {20, 40, false}}},
        {16, {{60, 62, true}, {60, 40, false}, {102, 40, true}, {102, 74, false}, {15, 62, true}},
         {{30, 93, true}, {53, 50, true}, {20, 50, false}}},
        // The crescent between the circle and the flat ellipse about (2 a1 h, 3 a1 h).
        {17, {{60, 24, true}, {60, 60, false}, {100, 24, true}, {8, 36, true}, {20, 44, false}},
         {{54, 36, true}, {40, 100, false}, {12, 54, true}}},
        // The band between the two quarter ellipses about (0, h - 0.5 a2 h).
        {18, {{84, 35, true}, {84, 10, true}, {40, 40, false}, {60, 70, true}, {30, 75, false}},
         {{56, 50, true}, {56, 15, true}, {20, 30, false}, {40, 105, true}, {20, 100, false}}},
        {19, {{60, 56, true}, {60, 40, false}, {18, 20, true}, {102, 20, true}, {60, 70, false}},
         {{40, 84, true}, {40, 65, false}, {12, 40, true}}},
        // The ring between the frame's ellipse and the one inset by 0.15 w and 0.15 h.
        {20, {{3, 40, true}, {60, 40, false}, {111, 40, true}, {60, 74, true}},
         {{3, 60, true}, {40, 60, false}, {40, 111, true}}},
        {21, {{50, 40, true}, {50, 20, false}, {95, 40, true}, {95, 30, true}, {80, 10, false}},
         {{30, 60, true}, {30, 30, false}, {70, 60, true}}},
        // The tail's notch reaches 0.2 a2 w on the middle.
        {22, {{60, 40, true}, {60, 25, false}, {100, 40, true}, {12, 18, true}, {5, 40, false}},
         {{40, 60, true}, {40, 35, false}, {8, 26, true}, {3, 60, false}}},
        {23, {{60, 40, true}, {60, 25, false}, {100, 40, true}, {3, 40, false}}, {{40, 60, true}, {40, 35, false}}},
        {24, {{100, 40, true}, {60, 40, true}, {20, 40, false}, {60, 10, false}},
         {{70, 60, true}, {40, 60, true}, {10, 60, false}}},
        // The circle of radius 0.3 m about the centre, m the smaller side.
        {25, {{56, 16, true}, {60, 40, false}, {84, 40, true}, {60, 3, false}}, {{64, 60, true}, {40, 60, false}}},
        {26, {{59, 13, true}, {60, 40, false}}, {{39, 33, true}, {40, 60, false}}},
        // The right, bottom and left arrows' bands.
        {27, {{90, 64, true}, {60, 40, false}, {69, 12, true}, {29, 52, true}},
         {{65, 84, true}, {40, 60, false}, {48, 20, true}}},
        {28, {{90, 64, true}, {60, 40, false}, {69, 12, true}, {29, 52, true}},
         {{65, 84, true}, {40, 60, false}, {48, 20, true}}},
    };
    return kinds;
}

TEST(BlockArrowheadGalleryTest, EveryKindPaintsWhereItsOutlineLies)
{
    FakePageView view;
    gallery::PaintProbedGallery(2, kLastKind, BlockArrowheadProbes(), "block-arrowhead");
}

// Every kind of the table leaves fill and stroke; the pane's last seven items leave nothing.
TEST(BlockArrowheadGalleryTest, EveryKindOfTheTablePaintsAndNoOtherDoes)
{
    FakePageView view;
    for (int32_t kind = 1; kind <= 35; ++kind) {
        CDrawObject shape = gallery::CatalogShape(2, kind, 120, 80);
        const auto cell = gallery::PaintCell(shape, gallery::kCell, gallery::kCell);
        const auto [fill, ink] = gallery::CountInk(*cell);
        if (kind <= kLastKind) {
            EXPECT_GT(fill, 20) << kind;
            EXPECT_GT(ink, fill) << kind << ": stroked too";
        } else {
            EXPECT_EQ(ink, 0) << kind;
        }
    }
}

} // namespace
