// The eighteen circular charts placed from the library pane, painted on white paper at their
// default size and again at 400 x 200, probed where the worked layouts put an item, a band, a
// ball, the centre or nothing. Set ZELTO_GALLERY_PNG to a file name to get the sheet.
#include "tests/table/ChartFixture.h"

#include "support/GallerySheet.h"
#include "support/PixelAt.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Gdiplus::ARGB;

namespace {

constexpr int kMargin = 10;
constexpr ARGB kPaper = charts::kPaper;
// The placed cells' light blue RGB(142, 214, 232) and the band colours RGB(158, 234, 255) and
// RGB(39, 135, 160); kInk is anything but paper (a shaded ball), kFill the table's fill and
// kShadow its shadow colour.
constexpr ARGB kItem = 0xFF8ED6E8;
constexpr ARGB kBand1 = 0xFF9EEAFF;
constexpr ARGB kBand2 = 0xFF2787A0;
constexpr ARGB kInk = 0;
constexpr ARGB kFill = 1;
constexpr ARGB kShadow = 2;

struct Probe {
    int x, y;
    ARGB color;
};
struct GalleryKind {
    int32_t kind;
    std::vector<Probe> placed; // at the default size
    std::vector<Probe> wide;   // at 400 x 200
};

const std::vector<GalleryKind>& Gallery()
{
    static const std::vector<GalleryKind> kinds = {
        // 300 x 300, six rows: the ring from 102 to 150; the first arrow's middle at -60
        // degrees, radius 126; the hole and the corner paper. At 400 x 200 the ring stands in
        // the left square (radius 84 at -60 from (100, 100)) and the right half stays empty.
        {753, {{213, 41, kItem}, {150, 150, kPaper}, {3, 3, kPaper}}, {{142, 27, kItem}, {300, 100, kPaper}}},
        // 754: r = 48.75, the ring from 52.5; the centre disc in cell 0's colour.
        {754, {{150, 150, kItem}, {185, 84, kItem}, {3, 3, kPaper}}, {{200, 100, kItem}, {3, 3, kPaper}}},
        // 755: the slices meet at the centre; one slice's middle at -60 degrees. At 400 x 200 the
        // slice at 3 o'clock reaches the body ellipse's far end.
        {755, {{190, 81, kItem}, {3, 3, kPaper}}, {{390, 102, kItem}, {3, 3, kPaper}}},
        // 756: the 4-degree gap before each sector's end at -32 degrees, radius 126.
        {756, {{213, 41, kItem}, {256, 83, kPaper}, {150, 150, kPaper}}, {{200, 100, kPaper}}},
        // 757: the disc inset by 5 inside the inner ellipse (97.5 to 202.5).
        {757, {{150, 150, kItem}, {239, 61, kItem}, {3, 3, kPaper}}, {{200, 100, kItem}}},
        // 758: four ellipses of radius 150, 112.5, 75 and 37.5.
        {758, {{150, 20, kBand1}, {150, 55, kBand2}, {150, 95, kBand1}, {150, 150, kFill}, {3, 3, kPaper}},
         {{200, 5, kBand1}, {200, 100, kFill}, {3, 3, kPaper}}},
        // 759: the hub on the centre, satellite 1 at (260.25, 150), paper between satellites.
        {759, {{150, 150, kInk}, {260, 150, kInk}, {228, 228, kPaper}}, {{200, 100, kInk}, {3, 3, kPaper}}},
        // 760: four balls of radius 37.1 on the circle of 112.9, none in the middle.
        {760, {{262, 150, kInk}, {150, 150, kPaper}}, {{200, 100, kPaper}}},
        {761, {{150, 150, kInk}, {150, 40, kInk}, {3, 3, kPaper}}, {{200, 100, kInk}}},
        // 762: the last ball at 12 o'clock, radius 51.7, its middle at (150, 51.7).
        {762, {{150, 52, kInk}, {150, 150, kPaper}}, {{200, 100, kPaper}}},
        // 763: eight rows, the band of ball 0 between -25 and -20 degrees on radius 126.4.
        {763, {{266, 102, kBand1}, {150, 150, kPaper}}, {{200, 100, kPaper}}},
        {764, {{150, 150, kInk}, {3, 3, kPaper}}, {{200, 100, kInk}}},
        // 765: seven rows, u = 50: the hexagon of radius 60 in cell 0's colour; the segment
        // from -60 to 0 between 60 and 150.
        {765, {{150, 150, kItem}, {241, 97, kItem}, {3, 3, kPaper}}, {{200, 100, kItem}}},
        // 766 on 400 x 200: the segment at 3 o'clock reaches the body ellipse beyond the circle.
        {766, {{150, 150, kItem}, {241, 97, kItem}, {3, 3, kPaper}}, {{380, 105, kItem}, {200, 100, kItem}}},
        // 767 on 400 x 400: the band to satellite 1 at 0 degrees between the hub's edge (53)
        // and the satellite's (94).
        {767, {{200, 200, kInk}, {272, 200, kBand1}, {3, 3, kPaper}}, {{200, 100, kInk}}},
        // 768 on 400 x 400: the outer ring from 133.3 and the inner from 66.7 of segment 1
        // (-60 to 0); segment 4's outer part in the white of cell 12.
        {768, {{200, 200, kItem}, {344, 117, kItem}, {287, 150, kItem}, {56, 283, kPaper}}, {{200, 100, kItem}}},
        {769, {{200, 200, kItem}, {344, 117, kItem}, {287, 150, kItem}, {3, 3, kPaper}}, {{200, 100, kItem}}},
        // 770 on 100 x 100: the node 95 x 95, the shadow's crescent right of its white rim.
        {770, {{47, 47, kItem}, {99, 50, kShadow}, {3, 97, kPaper}}, {{197, 97, kItem}, {399, 100, kShadow}}},
    };
    return kinds;
}

void ExpectProbes(const Gdiplus::Bitmap& cell, const CTableObject& t, const std::vector<Probe>& probes,
                  const char* size)
{
    for (const Probe& p : probes) {
        const ARGB got = PixelAt(cell, kMargin + p.x, kMargin + p.y);
        const ARGB want = p.color == kFill     ? Gdiplus::Color::FromCOLORREF(t.m_clrFill).GetValue()
                          : p.color == kShadow ? Gdiplus::Color::FromCOLORREF(t.m_clrShadow).GetValue()
                                               : p.color;
        if (want == kInk)
            EXPECT_NE(got, kPaper) << "kind " << t.m_nTableKind << " " << size << " at " << p.x << "," << p.y;
        else
            EXPECT_EQ(got, want) << "kind " << t.m_nTableKind << " " << size << " at " << p.x << "," << p.y
                                 << std::hex << " got " << got;
    }
}


} // namespace

TEST(CircularChartGallery, EveryKindPlacedAndWide)
{
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (const GalleryKind& k : Gallery()) {
        auto t = charts::Placed(k.kind, kMargin, kMargin);
        cells.push_back(charts::Paint(*t, t->m_rcBounds.right + kMargin, t->m_rcBounds.bottom + kMargin));
        ExpectProbes(*cells.back(), *t, k.placed, "placed");
        t->m_rcBounds = CRect(kMargin, kMargin, kMargin + 400, kMargin + 200);
        cells.push_back(charts::Paint(*t, 400 + 2 * kMargin, 200 + 2 * kMargin));
        ExpectProbes(*cells.back(), *t, k.wide, "400 x 200");
    }
    WriteGallerySheet(cells, 6, "circular");
}
