// Every banner and swirl kind painted at 120 x 80 and at 80 x 120 with its default
// parameters, filled and stroked, and probed where its outline puts fill or nothing. Set
// ZELTO_GALLERY_PNG to a file name to get both galleries as pictures.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeGallery.h"

#include <gtest/gtest.h>

#include <vector>


namespace {

using gallery::GalleryKind;

class BannerSwirlGalleryTest : public ::testing::Test {
protected:
    void PaintGallery(int32_t category, int32_t lastKind, const std::vector<GalleryKind>& probes, const char* part)
    {
        gallery::PaintProbedGallery(category, lastKind, probes, part);
    }

    FakePageView m_view;
};

// Probes worked out from each outline on (0, 0, 120, 80) and (0, 0, 80, 120) with the kind's
// defaults: c is the centre line, p = A1 w the panel, q = A2 h.
const std::vector<GalleryKind>& BannerProbes()
{
    static const std::vector<GalleryKind> kinds = {
        // Panel 18 to 102 (12 to 68 tall) down to 0.9 h; the tails' notch reaches 0.1 w at
        // 0.5 h + q, and above 0.1 h beside the panel there is nothing.
        {1, {{60, 40, true}, {10, 20, true}, {4, 44, false}, {3, 5, false}},
         {{40, 60, true}, {3, 66, false}, {2, 5, false}}},
        // The pointed folds: the same notch, at 0.55 h.
        {2, {{60, 40, true}, {10, 20, true}, {4, 44, false}}, {{40, 60, true}, {3, 66, false}}},
        // Scrolls: the rectangle inset by 0.05 of each side between the rolls.
        {3, {{60, 40, true}, {60, 1, false}, {60, 78, false}}, {{40, 60, true}, {40, 2, false}}},
        {4, {{60, 40, true}, {2, 40, false}}, {{40, 60, true}, {2, 60, false}}},
        // Kind 5's sheet ends w / 16 above the bottom, kind 6's h / 16 before the right edge.
        {5, {{60, 40, true}, {60, 77, false}}, {{40, 60, true}, {40, 118, false}}},
        {6, {{60, 40, true}, {118, 60, false}}, {{40, 60, true}, {77, 60, false}}},
        // Curved ribbons: the panel's lower edge at the centre line 0.36 q above the bottom
        // (0.72 q for kind 9), with nothing under it; the tails' notch reaches 0.4 L.
        {7, {{60, 30, true}, {12, 30, true}, {2, 49, false}, {60, 70, false}}, {{40, 40, true}, {40, 100, false}}},
        {8, {{60, 40, true}, {3, 48, false}}, {{40, 60, true}, {2, 72, false}}},
        {9, {{60, 10, true}, {60, 40, false}}, {{40, 15, true}, {40, 60, false}}},
        {10, {{60, 30, true}, {60, 66, false}}, {{40, 40, true}, {40, 100, false}}},
        {11, {{60, 30, true}, {60, 66, false}}, {{40, 40, true}, {40, 100, false}}},
        {12, {{60, 30, true}, {12, 30, true}, {2, 49, false}, {60, 70, false}}, {{40, 40, true}, {40, 100, false}}},
        // Bows: the knot on the centre line between its upper and lower edge points.
        {13, {{60, 24, true}, {60, 60, false}}, {{40, 36, true}, {40, 95, false}}},
        {14, {{60, 36, true}, {60, 70, false}}, {{40, 54, true}, {40, 108, false}}},
        {15, {{60, 24, true}, {60, 70, false}}, {{40, 36, true}, {40, 100, false}}},
        {16, {{60, 16, true}, {60, 60, false}}, {{40, 24, true}, {40, 90, false}}},
        {17, {{60, 34, true}, {60, 8, false}, {60, 70, false}}, {{40, 51, true}, {40, 100, false}}},
        {18, {{60, 62, true}, {60, 20, false}}, {{40, 93, true}, {40, 30, false}}},
        // Waved ribbon: the panel's top peaks at 0.05 h, the notch reaches 0.2 L at 0.5 h.
        {19, {{30, 48, true}, {3, 40, false}, {60, 2, false}}, {{20, 72, true}, {2, 60, false}, {40, 3, false}}},
        // Flag: both waves cross the middle at q and h - q.
        {20, {{60, 40, true}, {60, 10, false}, {60, 70, false}}, {{40, 60, true}, {40, 20, false}, {40, 100, false}}},
    };
    return kinds;
}

TEST_F(BannerSwirlGalleryTest, EveryBannerKindPaintsWhereItsOutlineLies)
{
    PaintGallery(4, 21, BannerProbes(), "banner");
}

// Probes worked out from the outlines with the defaults; (u, v) stands for (u w, v h).
const std::vector<GalleryKind>& SwirlProbes()
{
    static const std::vector<GalleryKind> kinds = {
        // Crescent: between the inner arc (its box's centre left empty) and the outer curve,
        // which reaches 0.87 w at mid-height.
        {5, {{95, 40, true}, {39, 40, false}}, {{64, 55, true}, {26, 60, false}}},
        // A thin band near the bottom: the two curves cross the middle at 0.82 h and 0.74 h.
        {8, {{60, 62, true}, {60, 20, false}}, {{40, 93, true}, {40, 30, false}}},
        // Drop: its sides pass (0.33, 0.38) and (0.67, 0.38).
        {9, {{60, 30, true}, {20, 30, false}}, {{40, 45, true}, {10, 45, false}}},
        // Circle with a tail: R = 0.45 of the shorter side; the band between the right-hand
        // arc and the tail, the lower left of the circle left out.
        {13, {{85, 45, true}, {40, 60, false}}, {{65, 64, true}, {25, 75, false}}},
        // Hook: the band between 0.19 h and 0.28 h where it crosses the middle.
        {14, {{60, 19, true}, {60, 50, false}}, {{40, 28, true}, {40, 80, false}}},
        // Scroll: the body right of the inner curve, the inside of its hook left out.
        {15, {{78, 40, true}, {66, 16, false}}, {{52, 60, true}, {44, 24, false}}},
        // Leaf of two lobes, from 0.31 w to 0.69 w across the middle.
        {17, {{60, 40, true}, {20, 40, false}, {100, 40, false}}, {{40, 60, true}, {13, 60, false}}},
        // The square spirals, from the corner lists of the table through their cardinal
        // curves (kind 1's band spills past the frame: its shift grows 0.9 a step).
        {1, {{48, 30, true}, {16, 18, false}}, {{28, 50, true}, {40, 4, false}}},
        {2, {{10, 6, true}, {60, 34, false}}, {{76, 0, true}, {40, 54, false}}},
        {3, {{36, 6, true}, {60, 40, false}}, {{36, 16, true}, {40, 60, false}}},
        {4, {{50, 58, true}, {60, 40, false}}, {{30, 78, true}, {40, 60, false}}},
        {7, {{74, 64, true}, {60, 34, false}}, {{54, 84, true}, {40, 54, false}}},
        // The Bezier chains, each probed at the point of its body farthest from its edges and
        // at an empty point near the middle, both found by walking the chain of the table.
        {6, {{39, 64, true}, {64, 40, false}}, {{26, 95, true}, {46, 60, false}}},
        {10, {{114, 37, true}, {62, 40, false}}, {{76, 58, true}, {44, 60, false}}},
        {11, {{81, 25, true}, {60, 42, false}}, {{51, 38, true}, {40, 60, false}}},
        {12, {{49, 48, true}, {60, 30, false}}, {{24, 79, true}, {32, 56, false}}},
        {16, {{78, 31, true}, {58, 52, false}}, {{46, 44, true}, {40, 76, false}}},
        {18, {{80, 38, true}, {56, 50, false}}, {{54, 60, true}, {40, 80, false}}},
        {19, {{76, 19, true}, {60, 48, false}}, {{47, 37, true}, {40, 68, false}}},
        {20, {{112, 39, true}, {60, 40, false}}, {{57, 27, true}, {40, 60, false}}},
        {21, {{104, 37, true}, {60, 40, false}}, {{63, 36, true}, {40, 60, false}}},
        {22, {{59, 68, true}, {60, 40, false}}, {{18, 55, true}, {40, 60, false}}},
        {23, {{6, 65, true}, {60, 40, false}}, {{4, 98, true}, {40, 60, false}}},
    };
    return kinds;
}

TEST_F(BannerSwirlGalleryTest, EverySwirlKindPaintsWhereItsOutlineLies)
{
    PaintGallery(5, 29, SwirlProbes(), "swirl");
}

// Every kind of both tables leaves ink, and the first kind past each table none.
TEST_F(BannerSwirlGalleryTest, EveryKindOfTheTablesPaintsAndNoOtherDoes)
{
    for (auto [category, last] : {std::pair{4, 20}, std::pair{5, 28}})
        for (int32_t kind = 1; kind <= last + 1; ++kind) {
            CDrawObject shape = gallery::CatalogShape(category, kind, 120, 80);
            const auto cell = gallery::PaintCell(shape, gallery::kCell, gallery::kCell);
            const auto [fill, ink] = gallery::CountInk(*cell);
            if (kind <= last) {
                EXPECT_GT(fill, 20) << category << "/" << kind;
                EXPECT_GT(ink, fill) << category << "/" << kind << ": stroked too";
            } else {
                EXPECT_EQ(ink, 0) << category << "/" << kind;
            }
        }
}

} // namespace
