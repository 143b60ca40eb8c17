// Every floor-plan kind painted through the group painter at 120 x 80 and 80 x 120, with
// probes at points worked out from the outlines' rules. Set ZELTO_GALLERY_PNG to a file name
// to get the sheets.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/FloorPlanTestSupport.h"
#include "tests/shapes/ShapeGallery.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using gallery::ColorProbe;
using gallery::KindProbes;

constexpr Gdiplus::ARGB kPaper = gallery::kPaper;
constexpr Gdiplus::ARGB kFill = gallery::kFillArgb;  // the shapes' own fill
constexpr Gdiplus::ARGB kRoom = 0xFF90EE90;          // the page's room colour
constexpr Gdiplus::ARGB kLine = 0xFFFF0000;          // the line colour: thin and core pens
constexpr Gdiplus::ARGB kBlack = 0xFF000000;
constexpr Gdiplus::ARGB kLightGreen = 0xFF00DC00;
constexpr Gdiplus::ARGB kDarkGreen = 0xFF005000;
constexpr int kMargin = gallery::kMargin;


// A floor-plan shape of the kind with its defaults, w x h at the margin, red lines, filled
// with the gallery's blue.
CDrawObject FloorPlanShape(int32_t category, int32_t kind, int w, int h)
{
    CDrawObject shape(6, category, kind, 1.0f, 0, RGB(255, 0, 0), TRUE, gallery::kFill, kMargin, kMargin, kMargin + w,
                      kMargin + h);
    shape.ApplyKindDefaults();
    shape.m_rcBounds = shape.m_rcShape = CRect(kMargin, kMargin, kMargin + w, kMargin + h);
    shape.m_clrLine = RGB(255, 0, 0);
    shape.m_clrFill = gallery::kFill;
    shape.m_nFillType = 1;
    shape.m_byFillAlpha = 255;
    shape.m_bFilled = TRUE;
    return shape;
}

// Paints every kind of the categories at both sizes, checks the probes and that each cell
// shows ink, and writes one sheet per category.
void PaintCategories(std::initializer_list<int32_t> categories, const std::vector<KindProbes>& wide,
                     const std::vector<KindProbes>& tall)
{
    FakePageView view;
    view.m_clrFloorPlanFill = RGB(0x90, 0xEE, 0x90);
    const WallThickness thickness(6);
    int count = 0;
    const CDrawObject::FloorPlanCategory* table = CDrawObject::FloorPlanCategories(&count);
    for (int c = 0; c < count; ++c) {
        const CDrawObject::FloorPlanCategory& cat = table[c];
        if (std::find(categories.begin(), categories.end(), cat.nCategory) == categories.end())
            continue;
        std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
        for (int32_t kind = cat.nFirstKind; kind <= cat.nLastKind; ++kind)
            for (const bool bWide : {true, false}) {
                CDrawObject shape = FloorPlanShape(cat.nCategory, kind, bWide ? 120 : 80, bWide ? 80 : 120);
                cells.push_back(gallery::PaintCell(shape, gallery::kCell, gallery::kCell));
                SCOPED_TRACE(std::string(bWide ? "120 x 80" : "80 x 120"));
                gallery::ExpectProbes(*cells.back(), kMargin, kind, bWide ? wide : tall);
                EXPECT_GT(gallery::CountInk(*cells.back()).any, 30) << "kind " << kind << (bWide ? " wide" : " tall");
            }
        gallery::WriteSheet(cells, 10, ("floor-plan-" + std::to_string(cat.nCategory)).c_str());
    }
}

TEST(FloorPlanGallery, WallsWindowsAndDoors)
{
    // 120 x 80: the wall line at y 40, the wall 6 thick from 37 to 43.
    const std::vector<KindProbes> wide = {
        // An L-Room turns at 0.45 x 80 = 35 (truncated), right of the bar at 60.
        {2, {{90, 20, kPaper}, {90, 60, kRoom}, {30, 20, kRoom}, {60, 17, kLine}, {62, 17, kBlack}}},
        // A T-Room's arm runs from 15 to 64 right of its bar at 48.
        {3, {{100, 8, kPaper}, {100, 40, kRoom}, {100, 72, kPaper}, {20, 72, kRoom}}},
        // Walls show only their centre line: black edges about a red core.
        {7, {{60, 40, kLine}, {60, 37, kBlack}, {60, 20, kPaper}}},
        {9, {{60, 30, kFill}, {60, 0, kLine}}},
        // Window1: jambs, sash squares, the glass line over a band in the room colour.
        {10, {{60, 40, kLine}, {60, 37, kRoom}, {2, 40, kRoom}, {60, 30, kPaper}}},
        // Window3's inset band 4 in from the ends over the pane.
        {12, {{60, 38, kRoom}, {60, 40, kLine}, {2, 40, kFill}, {60, 30, kPaper}}},
        // Window6: jambs and pane flush with the wall's upper face, 4 thick: a band 8 high.
        {15, {{60, 42, kRoom}, {60, 47, kPaper}}},
        // The single door's leaf stands above the wall line at 114, its swing reaches up.
        {16, {{60, 38, kRoom}, {115, 20, kFill}, {20, 5, kFill}, {100, 20, kPaper}, {20, 60, kPaper}}},
        // The revolving door's drum about (60, 40), 112 across.
        {22, {{30, 20, kFill}, {60, 38, kRoom}, {2, 20, kPaper}}},
        // Garden wall: a post every 8 units, 4 wide.
        {30, {{2, 39, kFill}, {6, 35, kPaper}, {6, 39, kLine}, {10, 39, kFill}}},
        // Glass wall: the wall filled in the line colour.
        {31, {{60, 38, kLine}, {60, 30, kPaper}}},
        {33, {{60, 40, kFill}, {0, 40, kLine}}},
    };
    // 80 x 120: windows and sliding doors stand along y, doors stay along x.
    const std::vector<KindProbes> tall = {
        {2, {{60, 20, kPaper}, {60, 90, kRoom}}},
        {7, {{40, 60, kLine}, {37, 60, kBlack}, {20, 60, kPaper}}},
        {12, {{38, 60, kRoom}, {40, 60, kLine}, {30, 60, kPaper}}},
        {10, {{40, 60, kLine}, {38, 60, kRoom}, {40, 2, kRoom}}},
        // Sliding door 23 along y: its panel from the top to 2h/3 = 80.
        {23, {{40, 40, kLine}, {30, 40, kPaper}}},
        // A door in a tall frame keeps its wall line across the middle.
        {16, {{40, 58, kRoom}, {20, 80, kPaper}}},
    };
    PaintCategories({11}, wide, tall);
}

TEST(FloorPlanGallery, Furniture)
{
    const std::vector<KindProbes> wide = {
        // Table [15, 13, 90, 53]; the left chair [0, 26, 15, 26] with its back line at x 3.
        {50, {{60, 40, kFill}, {8, 40, kFill}, {3, 40, kLine}, {8, 10, kPaper}}},
        {54, {{60, 40, kFill}, {60, 2, kFill}, {42, 40, kLine}}},
        // The corner sofa keeps to the left square of side 80.
        {56, {{100, 40, kPaper}, {40, 40, kPaper}, {30, 10, kFill}}},
        {66, {{60, 40, kFill}}},
        {73, {{60, 40, kFill}, {2, 2, kPaper}}},
        {77, {{60, 40, kFill}, {3, 40, kFill}}},
    };
    const std::vector<KindProbes> tall = {
        {50, {{40, 60, kFill}}},
        {56, {{40, 100, kPaper}, {10, 30, kFill}}},
        {62, {{40, 60, kFill}, {40, 20, kFill}}},
    };
    PaintCategories({12}, wide, tall);
}

TEST(FloorPlanGallery, OfficeLayout)
{
    const std::vector<KindProbes> wide = {
        // Table [12, 16, 96, 48], top chairs 18 wide from 15 every 24.
        {121, {{60, 40, kFill}, {24, 6, kFill}, {36, 6, kPaper}, {4, 40, kFill}}},
        // The round table's circle of radius 60 about (60, 40), beyond the frame above and below.
        {131, {{60, 40, kFill}, {5, 40, kFill}, {2, 2, kPaper}}},
        // The storage unit's body 108 wide and its handles [108, 32, 12, 4].
        {132, {{50, 40, kFill}, {114, 34, kFill}, {114, 50, kPaper}}},
        {153, {{50, 39, kFill}, {100, 40, kPaper}}},
    };
    const std::vector<KindProbes> tall = {
        {121, {{40, 60, kFill}, {6, 24, kFill}, {6, 36, kPaper}}},
        {131, {{2, 60, kFill}, {40, 60, kFill}}},
    };
    PaintCategories({15}, wide, tall);
}

TEST(FloorPlanGallery, ElectricalKitchenAndBuildingCore)
{
    const std::vector<KindProbes> wide = {
        {161, {{60, 40, kFill}, {2, 2, kPaper}}},
        // The outlet's circle of radius 40 about (60, 40) and its rays out to radius 60.
        {162, {{60, 40, kFill}, {60, 78, kFill}, {106, 40, kPaper}}},
        // The emergency light's two black triangles meet at the centre.
        {172, {{60, 10, kBlack}, {60, 70, kBlack}, {10, 40, kPaper}}},
        {183, {{30, 20, kBlack}, {90, 20, kFill}, {90, 60, kBlack}}},
        // The single sink: drain rings about (80, 40), the bowl [40, 8]-[108, 72].
        {81, {{80, 40, kFill}, {60, 20, kFill}}},
        {113, {{60, 40, kFill}}},
        // The escalator's step lines every 4 units from x 6, the body inside 2 units in.
        {205, {{6, 20, kLine}, {8, 20, kFill}}},
        {212, {{60, 40, kFill}, {2, 2, kPaper}}},
        {220, {{60, 40, kFill}, {60, 10, kPaper}}},
    };
    const std::vector<KindProbes> tall = {
        {161, {{40, 60, kFill}}},
        {200, {{40, 60, kFill}, {40, 5, kPaper}}},
        {220, {{40, 60, kFill}, {40, 20, kPaper}}},
    };
    PaintCategories({13, 16, 17}, wide, tall);
}

TEST(FloorPlanGallery, Planting)
{
    const std::vector<KindProbes> wide = {
        // Eighteen petals from the centre out to w/2, the first along +x.
        {231, {{105, 40, kLightGreen}}},
        // Needle rings and leaf rings over the ellipse, inside its edge.
        {245, {{4, 40, kFill}}},
        {248, {{6, 40, kFill}}},
        // The star about (60, 40), 20 to its tips: filled at the heart, paper above the top tip.
        {249, {{60, 40, kFill}, {60, 15, kPaper}, {60, 20, kDarkGreen}}},
    };
    const std::vector<KindProbes> tall = {
        {231, {{70, 60, kLightGreen}}},
        {249, {{40, 60, kFill}, {40, 35, kPaper}}},
    };
    PaintCategories({18}, wide, tall);
}

// A garden wall ten million units long from a file paints at once: only the posts the bitmap
// can show are built, and they are where the rule puts them.
TEST(FloorPlanGallery, AWallMillionsOfUnitsLongPaintsWhatShows)
{
    FakePageView view;
    const WallThickness thickness(6);
    CDrawObject wall = FloorPlanShape(11, 30, 10000000, 20);
    const auto cell = gallery::PaintCell(wall, 200, 60);
    // Posts [8i, 7, 4, 6] from the margin: filled inside, paper between them above the line.
    for (int x : {2, 10, 178})
        EXPECT_EQ(PixelAt(*cell, kMargin + x, kMargin + 9), kFill) << x;
    EXPECT_EQ(PixelAt(*cell, kMargin + 6, kMargin + 5), kPaper);
    // The outline the paint left holds a few dozen posts and lines, not ten thousand.
    EXPECT_LT(wall.m_path.GetPointCount(), 400);
    // Turned, the whole capped wall is built, since the window cannot be told.
    wall.m_nRotation = 30;
    gallery::PaintCell(wall, 200, 60);
    EXPECT_GT(wall.m_path.GetPointCount(), 40000);
}

} // namespace
