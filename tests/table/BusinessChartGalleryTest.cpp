// The business charts built so far and one kind of every dispatch gap, each placed from the
// library pane at its default size and painted on white paper, probed where the worked layouts
// put fill, photo, outline or nothing. Set ZELTO_GALLERY_PNG to a file name to get the sheet.
#include "tests/table/ChartFixture.h"

#include "core/AppFolder.h"
#include "support/GallerySheet.h"
#include "support/PixelAt.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Gdiplus::ARGB;

namespace {

constexpr int kMargin = 10;
constexpr int kCellWidth = 300 + 2 * kMargin;
constexpr int kCellHeight = 160 + 2 * kMargin;

// Colours of the placed charts: the empty cells' fill 0xE8D68E of the curves, the cards' box
// fill 0xF7EEE8, the first band colour 0xFFEA9E of the branch items, and the default head
// picture's face (120, 134, 150). kInk: anything but paper (a gradient).
constexpr ARGB kSlice = 0xFF8ED6E8;
constexpr ARGB kCard = 0xFFE8EEF7;
constexpr ARGB kBand = 0xFF9EEAFF;
constexpr ARGB kInk = 0;
constexpr ARGB kHead = 0xFF788696;
constexpr ARGB kPaper = charts::kPaper;
// The matrix presets' heading fills RGB(185, 185, 185) and RGB(192, 220, 192), and the
// single-node blocks' fill RGB(255, 233, 100).
constexpr ARGB kMatrixHeading = 0xFFB9B9B9;
constexpr ARGB kCardHeading = 0xFFC0DCC0;
constexpr ARGB kBlock = 0xFFFFE964;
// The step presets' arrows and banner take the same grey.
constexpr ARGB kBanner = kMatrixHeading;
// The segment and pyramid presets' shadow RGB(168, 168, 168), the white cells of 833 and 836,
// and the bullets' own teal.
constexpr ARGB kShadow = 0xFFA8A8A8;
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kTeal = 0xFF008080;

struct Probe {
    int x, y;
    ARGB color;
};
struct GalleryKind {
    int32_t kind;
    std::vector<Probe> probes;
};

// Probes in the object's own coordinates, worked out from each layout at its pane size.
const std::vector<GalleryKind>& Gallery()
{
    static const std::vector<GalleryKind> kinds = {
        // Header grids on the table's columns of 100 and rows of 53: the heading corner stays
        // paper. 783: headings 95 x 48 from x 110 and y 63, the content boxes beside them.
        {783, {{150, 85, kSlice}, {50, 85, kMatrixHeading}, {150, 24, kMatrixHeading}, {50, 24, kPaper}}},
        // 784: boxes 90 x 43 standing 10 apart; the gap right of the first shadow is paper.
        {784, {{150, 85, kSlice}, {207, 80, kPaper}, {50, 24, kPaper}}},
        // 791: the boxes touch, the content from (100, 53).
        {791, {{150, 80, kSlice}, {50, 80, kMatrixHeading}, {50, 25, kPaper}}},
        // 797: row names left from the top, column names at y 106, below the two content rows.
        {797, {{150, 25, kSlice}, {50, 25, kMatrixHeading}, {150, 130, kMatrixHeading}, {50, 130, kPaper}}},
        {799, {{150, 85, kSlice}, {50, 24, kPaper}}},
        // Uniform grids: 785's boxes 145 x 75 with the gap between the first shadow and the next box.
        {785, {{70, 37, kSlice}, {155, 37, kPaper}}},
        // 792: the inner shade darkens the edge, the middle keeps the fill.
        {792, {{67, 32, kSlice}, {1, 32, kInk}, {147, 32, kPaper}}},
        // 798: the first box's right face (110 to 140) and the paper beyond it.
        {798, {{55, 20, kSlice}, {125, 35, kInk}, {145, 5, kPaper}}},
        // 786: boxes from x 30, the arrow shafts 7 to 22 across and 136 to 151 down; the corner
        // between the arrows is paper.
        {786, {{40, 10, kSlice}, {100, 143, kInk}, {15, 80, kInk}, {15, 140, kPaper}}},
        // 787: the grid starts at y 16 under the arrow's shaft, which runs from y -1 to 14.
        {787, {{40, 30, kSlice}, {40, 12, kMatrixHeading}, {40, 15, kPaper}}},
        // 788: boxes from x 28, the left band 24 wide, the bottom band from y 124.
        {788, {{35, 10, kSlice}, {3, 3, kCardHeading}, {32, 127, kCardHeading}, {26, 60, kPaper}}},
        // Cards: tabs 17 high over bodies 53 high, 136 wide; the gap after the first shadow.
        {789, {{5, 8, kCardHeading}, {10, 40, kSlice}, {146, 40, kPaper}}},
        {795, {{5, 8, kCardHeading}, {10, 40, kSlice}, {146, 40, kPaper}}},
        // 796: the tab 35 wide at the card's left.
        {796, {{3, 3, kCardHeading}, {100, 60, kSlice}}},
        // 800: the right face of depth 12 beside the first card.
        {800, {{5, 8, kCardHeading}, {10, 40, kSlice}, {142, 30, kInk}}},
        // 790: the cross in the middle, boxes from (22, 22), the corner outside both.
        {790, {{150, 80, kCardHeading}, {30, 30, kSlice}, {5, 5, kPaper}}},
        // 793: the ellipse leaves the corners; the diamond's middle. 794 fills its corners.
        {793, {{2, 2, kPaper}, {150, 80, kInk}, {220, 40, kInk}}},
        {794, {{2, 2, kInk}, {150, 80, kInk}}},
        // The blocks: the front face, and paper above the top face's left end.
        {801, {{20, 30, kBlock}, {1, 1, kPaper}}},
        {802, {{20, 38, kBlock}, {1, 1, kPaper}}},
        // 300 x 160, u = 60: the plateau from 120 to 240 at the top; above the rising curve near
        // the left edge is paper; slice 3 under the peak and slice 4 near the baseline are filled.
        {876, {{170, 100, kSlice}, {290, 150, kSlice}, {10, 10, kPaper}, {50, 100, kPaper}}},
        // W' 280, H' 130, u = 56: slices under the curve, the label band under the baseline empty.
        {877, {{150, 100, kSlice}, {150, 145, kPaper}, {10, 10, kPaper}}},
        // u = 280 / 6: the plateau from 163 to 210, the end at (280, 32.5) above the baseline.
        {878, {{100, 100, kSlice}, {270, 100, kSlice}, {270, 15, kPaper}, {150, 145, kPaper}}},
        // 185 x 70: the photo square (8, 8, 54, 54), the head's face at (35, 28) of it; the
        // picture's transparent corner shows the box.
        {903, {{35, 28, kHead}, {11, 11, kCard}, {175, 63, kCard}}},
        {904, {{35, 28, kHead}, {11, 11, kCard}, {175, 63, kCard}}},
        // 120 x 150: the photo (30, 10, 60, 80), its face at (60, 40).
        {905, {{60, 40, kHead}, {5, 5, kCard}}},
        // The photo (24, 52.5, 72, 82.5) under the name band, its face at (60, 83).
        {906, {{60, 83, kHead}, {5, 140, kCard}}},
        // The rounded boxes leave their very corners to the paper.
        {907, {{35, 28, kHead}, {1, 1, kPaper}, {175, 63, kCard}}},
        {908, {{35, 28, kHead}, {1, 1, kPaper}, {184, 69, kPaper}}},
        // The photo (30, 3, 60, 84), its face at (60, 34).
        {909, {{60, 34, kHead}, {1, 1, kPaper}, {5, 20, kCard}}},
        {910, {{60, 83, kHead}, {0, 149, kPaper}}},
        // The photo (5, 42.5, 102.5, 102.5) under the header band, its face at (56, 81).
        {911, {{56, 81, kHead}, {1, 1, kPaper}, {100, 20, kCard}}},
        // 100 x 55 text boxes in a band gradient; the rounded box and the ellipse leave corners.
        {912, {{50, 27, kInk}, {3, 3, kInk}}},
        {913, {{50, 27, kInk}, {0, 0, kPaper}}},
        {914, {{50, 27, kInk}, {5, 5, kPaper}}},
        // Three rows, h0 = 18. 915: cy = 9.2, 27.5, 45.8; the middle box (50, 23, 50, 9) and the
        // gap to the next one, whose top is at 41.
        {915, {{75, 27, kBand}, {75, 36, kPaper}, {25, 5, kPaper}}},
        // 916: b = 25, circles of 18 centred at 12.5, 50 and 87.5 on the bottom edge.
        {916, {{50, 46, kBand}, {13, 46, kBand}, {5, 5, kPaper}, {31, 46, kPaper}}},
        // 917: circles (50, cy - 4.5, 9, 9); nothing right of them.
        {917, {{54, 27, kBand}, {80, 27, kPaper}}},
        // One row, h0 = 40. 918: the one box is the whole body (b = W, T = 0).
        {918, {{50, 20, kBand}, {3, 3, kBand}}},
        // 919: e = 30, the box (33, 34, 66, 30) reaches below the body; 920 (0, 34, 26, 30).
        {919, {{60, 37, kBand}, {15, 20, kPaper}, {60, 20, kPaper}}},
        {920, {{13, 37, kBand}, {13, 20, kPaper}}},
        // Step chevrons, 450 x 200 and w = 150: notches w/5 deep at mid-height, points at the
        // column edges, a gap of paper between a point and the next notch.
        {813, {{75, 100, kSlice}, {10, 100, kPaper}, {10, 10, kSlice}, {165, 100, kPaper}, {445, 10, kPaper}}},
        // 814 casts its shadow 5 below the bottom edge.
        {814, {{75, 100, kSlice}, {10, 100, kPaper}, {60, 203, kInk}, {165, 100, kPaper}}},
        {815, {{75, 100, kSlice}, {10, 100, kPaper}, {60, 203, kPaper}}},
        // 819, w = 90: the banner over the later steps from H/5 up, step 0 to the top edge.
        {819, {{200, 20, kBanner}, {20, 20, kSlice}, {100, 100, kSlice}, {449, 10, kPaper}}},
        // 820's first step has a straight left side.
        {820, {{5, 100, kSlice}, {75, 100, kSlice}, {165, 100, kPaper}}},
        // 821 points left: the point at x = 0, the notch at 4w/5 = 120.
        {821, {{75, 100, kSlice}, {10, 10, kPaper}, {140, 100, kPaper}}},
        // Header-and-body steps, 3 x 3 at 450 x 200: headers 0 to 50, bodies from 60.
        {816, {{75, 25, kSlice}, {75, 100, kSlice}, {5, 100, kPaper}, {145, 100, kPaper}, {75, 55, kPaper}}},
        // 817's body shadow falls 4 below the bottom edge.
        {817, {{75, 25, kSlice}, {75, 100, kSlice}, {75, 203, kInk}, {5, 100, kPaper}}},
        {818, {{75, 25, kSlice}, {75, 130, kSlice}, {5, 130, kPaper}}},
        // 824's headers point left: the notch at 4w/5 = 120 leaves paper before the next point.
        {824, {{75, 25, kSlice}, {145, 25, kPaper}, {5, 5, kPaper}, {75, 130, kSlice}}},
        // 826's ellipse (20, 70, 110, 120).
        {826, {{75, 25, kSlice}, {75, 130, kSlice}, {25, 75, kPaper}}},
        // 822, 823: boxes 2w/3 = 100 wide, 0 to 38 and 48 to 200, the arrows beside them.
        {822, {{50, 19, kSlice}, {50, 120, kSlice}, {110, 19, kBanner}, {110, 30, kPaper}, {50, 43, kPaper}}},
        {823, {{50, 19, kSlice}, {50, 120, kSlice}, {110, 19, kBanner}, {1, 1, kPaper}}},
        // 825, 827 at 450 x 120: ellipses 112.5 wide, the arrows at mid-height.
        {825, {{56, 60, kSlice}, {2, 2, kPaper}, {120, 60, kBanner}, {120, 75, kPaper}}},
        {827, {{56, 60, kSlice}, {140, 60, kBanner}, {140, 75, kPaper}}},
        // Stacks at 200 x 300: bh = 86, steps at y 0, 106 and 212.
        {828, {{100, 40, kSlice}, {100, 96, kBanner}, {20, 96, kPaper}, {100, 150, kSlice}}},
        {829, {{100, 40, kSlice}, {100, 100, kBanner}, {20, 100, kPaper}}},
        {830, {{100, 40, kSlice}, {2, 2, kPaper}, {100, 96, kBanner}}},
        {831, {{100, 40, kSlice}, {2, 2, kPaper}, {100, 100, kBanner}}},
        // 832's pills step 20 right: (0, 0, 160), (20, 106, 160), (40, 212, 160).
        {832, {{80, 40, kSlice}, {190, 40, kPaper}, {190, 250, kSlice}, {5, 250, kPaper}}},
        // Segment, Venn, pyramid and list charts.
        // 600 x 400: boxes 160 x 93 (833, 836) or 160 x 93.3, the centre box from x 220 to 380,
        // its heading strip 23 high from y 154; the right arrow from 383 to 437 on y 200; the
        // right box on x 520; paper in the corner between two boxes.
        {833, {{300, 165, kCardHeading}, {300, 210, kWhite}, {410, 200, kCardHeading}, {520, 165, kCardHeading}, {450, 120, kPaper}}},
        {834, {{300, 200, kInk}, {410, 200, kBand}, {450, 120, kPaper}}},
        {835, {{300, 200, kSlice}, {410, 200, kShadow}, {450, 120, kPaper}}},
        // 836's strip corner is rounded with radius 23; 833's is square.
        {836, {{221, 155, kPaper}, {300, 165, kCardHeading}, {410, 200, kCardHeading}}},
        {837, {{222, 155, kPaper}, {300, 200, kInk}, {410, 200, kBand}}},
        {838, {{222, 155, kPaper}, {300, 200, kSlice}, {410, 200, kShadow}}},
        {839, {{222, 156, kPaper}, {300, 200, kSlice}, {410, 200, kBand}}},
        {840, {{222, 156, kPaper}, {300, 200, kInk}, {410, 200, kBand}}},
        {841, {{222, 156, kPaper}, {300, 200, kSlice}, {410, 200, kShadow}}},
        // 200 x 100: circles of radius 50 on x 66.7 and 133.3.
        {843, {{20, 50, kInk}, {100, 50, kInk}, {3, 3, kPaper}}},
        // 200 x 200: circles of radius 50 at distance 50; 845's four leave the left edge clear.
        {844, {{100, 50, kInk}, {3, 3, kPaper}}},
        {845, {{100, 100, kInk}, {3, 100, kPaper}, {3, 3, kPaper}}},
        {846, {{100, 45, kPaper}}},
        {847, {{50, 100, kInk}, {100, 20, kPaper}}},
        {848, {{50, 100, kPaper}}},
        // The outer ellipses of 849 and 850 are opaque.
        {849, {{10, 100, kSlice}, {190, 100, kInk}, {3, 3, kPaper}}},
        {850, {{190, 100, kSlice}, {10, 100, kInk}, {3, 3, kPaper}}},
        {851, {{100, 100, kInk}, {3, 3, kPaper}}},
        // 250 x 200: five bands of 40.
        {853, {{125, 180, kSlice}, {125, 30, kSlice}, {5, 5, kPaper}}},
        // The side face between the triangle's right edge and its copy 15 across, 10 up.
        {854, {{187, 100, kShadow}, {60, 180, kSlice}}},
        {855, {{115, 30, kSlice}, {5, 5, kPaper}, {5, 195, kPaper}}},
        {856, {{125, 20, kSlice}, {20, 190, kPaper}}},
        // The gap between the corner piece at L (to x 112.5) and the centre piece.
        {857, {{125, 150, kSlice}, {118, 198, kPaper}}},
        {858, {{125, 50, kSlice}, {118, 2, kPaper}}},
        // Items of t = 42: the disc (0, 0, 42, 42), the bar from 47 to 208, a gap from 42 to 52.
        {859, {{10, 21, kBand}, {130, 21, kSlice}, {130, 47, kPaper}}},
        {860, {{10, 21, kBand}, {130, 21, kSlice}, {130, 47, kPaper}}},
        {861, {{21, 21, kTeal}, {130, 21, kSlice}, {130, 47, kPaper}}},
        {866, {{130, 21, kSlice}}},
        {871, {{130, 21, kSlice}}},
        // 100 x 55: t = 6.
        {872, {{50, 3, kSlice}, {50, 12, kPaper}}},
        {875, {{50, 3, kSlice}}},
    };
    return kinds;
}

std::vector<int32_t> GalleryKinds()
{
    std::vector<int32_t> kinds;
    for (int32_t k = 783; k <= 802; ++k)
        kinds.push_back(k);
    for (int32_t k = 876; k <= 878; ++k)
        kinds.push_back(k);
    for (int32_t k = 903; k <= 920; ++k)
        kinds.push_back(k);
    for (int32_t k = 813; k <= 875; ++k)
        if (k != 842 && k != 852)
            kinds.push_back(k);
    for (int32_t gap : {771, 803, 842, 852, 879, 942})
        kinds.push_back(gap);
    return kinds;
}


} // namespace

TEST(BusinessChartGallery, EveryKindAtItsPaneSize)
{
    QTemporaryDir user;
    InitAppFolders(QStringLiteral(ZELTO_RESOURCE_DATA), user.path());
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (int32_t kind : GalleryKinds()) {
        auto t = charts::Placed(kind, kMargin, kMargin);
        cells.push_back(charts::Paint(*t, std::max(kCellWidth, t->m_rcBounds.right + kMargin),
                                      std::max(kCellHeight, t->m_rcBounds.bottom + kMargin)));
        const Gdiplus::Bitmap& cell = *cells.back();
        const bool gap = kind == 771 || kind == 803 || kind == 842 || kind == 852 || kind == 879 || kind == 942;
        EXPECT_NE(charts::HasInk(cell), gap) << kind;
        for (const GalleryKind& g : Gallery())
            if (g.kind == kind)
                for (const Probe& p : g.probes) {
                    const ARGB got = PixelAt(cell, kMargin + p.x, kMargin + p.y);
                    if (p.color == kInk)
                        EXPECT_NE(got, kPaper) << "kind " << kind << " at " << p.x << "," << p.y;
                    else
                        EXPECT_EQ(got, p.color) << "kind " << kind << " at " << p.x << "," << p.y << std::hex << " got "
                                            << got;
                }
    }
    WriteGallerySheet(cells, 6, "charts");
    InitAppFolders();
}
