// Every Plant kind painted at 120 x 80 and at 80 x 120 with its default parameters, filled and
// stroked through the plant painters, and probed where its outline puts fill or nothing. Set
// ZELTO_GALLERY_PNG to a file name to get the gallery as a picture.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeGallery.h"

#include <gtest/gtest.h>

#include <vector>

using gallery::GalleryKind;

namespace {

constexpr int32_t kLastKind = 29;

// Probes worked out from each outline with the kind's defaults, clear of every edge; kinds
// whose painters colour the petals themselves are probed for paper only.
const std::vector<GalleryKind>& PlantProbes()
{
    static const std::vector<GalleryKind> kinds = {
        // Petals every 45 degrees from the centre, radius min(w, h) / 2.
        {1, {{90, 40, true}, {60, 70, true}, {5, 5, false}, {110, 75, false}},
         {{70, 60, true}, {40, 90, true}, {5, 5, false}, {75, 115, false}}},
        // Outer petals on 0, 45 ... from a quarter of the radius, inner ones on 22.5, 67.5 ...
        // and the heart left open.
        {3, {{93, 40, true}, {83, 63, true}, {77, 47, true}, {60, 40, false}, {5, 5, false}},
         {{73, 60, true}, {63, 83, true}, {57, 67, true}, {40, 60, false}, {5, 5, false}}},
        // The outer radius is half the width: on the wide frame the petals pass the edges.
        {4, {{100, 40, true}, {20, 40, true}, {5, 5, false}}, {{70, 60, true}, {5, 5, false}}},
        // Narrow petals: paper between them.
        {6, {{90, 40, true}, {88, 51, false}, {5, 5, false}}, {{70, 60, true}, {68, 71, false}, {5, 5, false}}},
        // The sun flower's head sits a quarter down, its radius a quarter of the width.
        {10, {{84, 26, true}, {10, 70, false}, {110, 75, false}}, {{56, 34, true}, {5, 110, false}}},
        // The lotus's upright middle petal.
        {12, {{60, 36, true}, {5, 5, false}, {60, 10, false}}, {{40, 54, true}, {5, 5, false}, {40, 15, false}}},
        // The tree from the centre in widths: crown tip at h/2 - 0.5 w, trunk foot at h/2 + 0.62 w.
        {27, {{60, 30, true}, {10, 75, false}}, {{40, 24, true}, {40, 17, false}, {40, 113, false}}},
        {29, {{60, 30, true}, {10, 75, false}}, {{40, 24, true}, {40, 17, false}, {40, 113, false}}},
    };
    return kinds;
}

TEST(PlantGalleryTest, EveryKindPaintsWhereItsOutlineLies)
{
    FakePageView view;
    gallery::PaintProbedGallery(6, kLastKind, PlantProbes(), "plant");
}

} // namespace
