// Every star kind painted at 120 x 80 with its default parameters, filled and stroked, and
// probed where its outline puts fill or nothing; kinds 13 and 14 sit side by side. Set
// ZELTO_GALLERY_PNG to a file name to get the gallery as a picture.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"

#include <gtest/gtest.h>

#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Bitmap;

namespace {

constexpr int kMargin = 10;
constexpr int kWidth = 120, kHeight = 80;
constexpr COLORREF kFill = RGB(40, 120, 200);
constexpr ARGB kFillArgb = 0xFF2878C8;
constexpr COLORREF kFill2 = RGB(250, 200, 0);
constexpr ARGB kFill2Argb = 0xFFFAC800;

// A point in the shape's own rectangle (0, 0, 120, 80) and the colour it shows.

class StarShapeGalleryTest : public ::testing::Test {
protected:
    static CDrawObject Shape(int32_t kind)
    {
        CDrawObject shape(4, 3, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, kFill, kMargin, kMargin, kMargin + kWidth,
                          kMargin + kHeight);
        shape.m_rcBounds = CRect(kMargin, kMargin, kMargin + kWidth, kMargin + kHeight);
        shape.m_rcShape = shape.m_rcBounds;
        shape.m_clrFill2 = kFill2;
        shape.m_nFillType = 1;
        shape.m_byFillAlpha = 255;
        return shape;
    }
    static std::unique_ptr<Bitmap> Paint(CDrawObject& shape)
    {
        return gallery::PaintCell(shape, kWidth + 2 * kMargin, kHeight + 2 * kMargin);
    }
    FakePageView m_view;
};

constexpr ARGB kPaper = gallery::kPaper;

// Probes worked out from the outlines on (0, 0, 120, 80): c = (60, 40), R = 40.
const std::vector<gallery::KindProbes>& StarProbes()
{
    static const std::vector<gallery::KindProbes> kinds = {
        // Eight points, the first straight up, inner radius 26.
        {1, {{60, 40, kFillArgb}, {60, 4, kFillArgb}, {20, 5, kPaper}, {100, 75, kPaper}}},
        // The first ray points right: from 0.6 R out to R.
        {2, {{92, 40, kFillArgb}, {3, 3, kPaper}}},
        {3, {{60, 40, kFillArgb}, {92, 40, kFillArgb}, {3, 3, kPaper}}},
        // Beads of radius 10 centred 16 from c: the centre stays free.
        {4, {{76, 40, kFillArgb}, {60, 40, kPaper}}},
        // Kind 7's centre at (0.37 w, 0.37 h).
        {7, {{44, 30, kFillArgb}}},
        {8, {{60, 40, kFillArgb}, {3, 3, kPaper}}},
        // The hole of radius 12, the star around it.
        {9, {{60, 40, kPaper}, {60, 25, kFillArgb}}},
        // The inner star (tips at 32) is a hole in the outer one.
        {10, {{60, 40, kPaper}, {60, 4, kFillArgb}}},
        {12, {{90, 40, kFillArgb}, {3, 3, kPaper}}},
        // The ring from the teeth down to the hub of radius 16.
        {13, {{60, 40, kPaper}, {60, 16, kFillArgb}}},
        {14, {{60, 40, kPaper}, {60, 16, kFillArgb}}},
        {16, {{90, 40, kFillArgb}, {3, 3, kPaper}}},
        // Tips at R = 40, facets from 0.8 R inwards.
        {17, {{58, 14, kFillArgb}, {3, 3, kPaper}}},
        // Root circle 32, hub 25.6.
        {19, {{60, 40, kPaper}, {89, 40, kFillArgb}}},
        {20, {{60, 40, kPaper}, {60, 20, kFillArgb}}},
        // The fan from (48, 48): its ray at -30 degrees would pass (118, 8) but the ellipse
        // ends before; nothing straight up.
        {21, {{118, 8, kPaper}, {48, 2, kPaper}}},
        // Pies of 6 degrees: the one centred on 0 in the second colour, the next in the fill.
        {24, {{90, 40, kFill2Argb}, {89, 43, kFillArgb}}},
    };
    return kinds;
}

TEST_F(StarShapeGalleryTest, EveryStarKindPaintsWhereItsOutlineLies)
{
    std::vector<std::unique_ptr<Bitmap>> cells;
    for (int32_t kind = 1; kind <= 28; ++kind) {
        CDrawObject shape = Shape(kind);
        cells.push_back(Paint(shape));
        gallery::ExpectProbes(*cells.back(), kMargin, kind, StarProbes());
    }
    gallery::WriteSheet(cells, 7, "star");
}

// Every kind leaves ink, those with areas fill some of it, and kinds past the table none.
TEST_F(StarShapeGalleryTest, EveryKindPaintsAndNoOtherDoes)
{
    for (int32_t kind = 1; kind <= 30; ++kind) {
        CDrawObject shape = Shape(kind);
        const auto cell = Paint(shape);
        int fill = 0, ink = 0;
        for (int y = 0; y < kHeight + 2 * kMargin; ++y)
            for (int x = 0; x < kWidth + 2 * kMargin; ++x) {
                const ARGB c = PixelAt(*cell, x, y);
                fill += c == kFillArgb;
                ink += c != kPaper;
            }
        // Strokes only: the slanted strokes, the ray fans and the snowflakes; kind 5 shades
        // its facets in colours of its own.
        const bool bLinesOnly = kind == 18 || kind == 21 || kind == 22 || kind >= 25;
        if (kind > 28) {
            EXPECT_EQ(ink, 0) << kind;
        } else {
            EXPECT_GT(ink, 50) << kind;
            if (!bLinesOnly && kind != 5) {
                EXPECT_GT(fill, 20) << kind;
            }
        }
    }
}

} // namespace
