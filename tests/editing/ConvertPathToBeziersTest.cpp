// Any outline as one closed Bezier chain.
#include "editing/ConvertPathToBeziers.h"
#include "curves/PathArrays.h"

#include <gtest/gtest.h>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

using Points = std::vector<PointF>;

// With sides of 40 and 20 units the controls fall at 10 and 30, and at 5 and 15. Four sides of
// three points each after the start give 1 + 4 * 3 = 13 points, the last one repeating the first.
TEST(ConvertPathToBeziers, StraightSidesGetControlsAtAQuarterAndThreeQuarters)
{
    GraphicsPath rect;
    rect.AddRectangle(Gdiplus::RectF(0, 0, 40, 20));
    ConvertPathToBeziers(&rect);
    EXPECT_EQ(PathPointsOf(rect), (Points{{0, 0}, {10, 0}, {30, 0}, {40, 0}, {40, 5}, {40, 15}, {40, 20}, {30, 20},
                                         {10, 20}, {0, 20}, {0, 15}, {0, 5}, {0, 0}}));
    const std::vector<BYTE> types = PathTypesOf(rect);
    EXPECT_EQ(types.front(), 0);
    // 0x83 is the Bezier point type 3 with the GDI+ close flag 0x80 added, so the last point ends
    // a curve piece and closes the figure as well.
    EXPECT_EQ(types.back(), 0x83);
}

TEST(ConvertPathToBeziers, BezierRunsStayAndFiguresJoinIntoOneChain)
{
    struct {
        const char* name;
        Points points;
        std::vector<BYTE> types;
        // WholeUnits takes an end at (0.5, 0.5) as being back at (0, 0) and adds nothing. Exact
        // adds a closing piece for that same end, with its controls at 0.375 and 0.125.
        ChainClosing closing;
        Points expect;
    } cases[] = {
        {"a Bezier run kept, the line after it converted, closed back",
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {30, 0}},
         {0, 3, 3, 3, 1},
         ChainClosing::WholeUnits,
         {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {15, 0}, {25, 0}, {30, 0}, {22.5f, 0}, {7.5f, 0}, {0, 0}}},
        {"a last point exactly on the first is the closing piece",
         {{0, 0}, {40, 0}, {40, 40}, {0, 0}},
         {0, 1, 1, 1},
         ChainClosing::WholeUnits,
         {{0, 0}, {10, 0}, {30, 0}, {40, 0}, {40, 10}, {40, 30}, {40, 40}, {30, 30}, {10, 10}, {0, 0}}},
        {"an end in the first point's whole unit needs no closing piece",
         {{0, 0}, {40, 0}, {0.5f, 0.5f}},
         {0, 1, 1},
         ChainClosing::WholeUnits,
         {{0, 0}, {10, 0}, {30, 0}, {40, 0}, {30.125f, 0.125f}, {10.375f, 0.375f}, {0.5f, 0.5f}}},
        {"unless every difference counts",
         {{0, 0}, {40, 0}, {0.5f, 0.5f}},
         {0, 1, 1},
         ChainClosing::Exact,
         {{0, 0}, {10, 0}, {30, 0}, {40, 0}, {30.125f, 0.125f}, {10.375f, 0.375f}, {0.5f, 0.5f}, {0.375f, 0.375f},
          {0.125f, 0.125f}, {0, 0}}},
        {"a second figure's start is a line end",
         {{0, 0}, {40, 0}, {40, 40}, {80, 40}},
         {0, 1, 0, 1},
         ChainClosing::WholeUnits,
         {{0, 0}, {10, 0}, {30, 0}, {40, 0}, {40, 10}, {40, 30}, {40, 40}, {50, 40}, {70, 40}, {80, 40}, {60, 30},
          {20, 10}, {0, 0}}},
    };
    for (const auto& k : cases) {
        const GraphicsPath path(k.points.data(), k.types.data(), Gdiplus::INT(k.points.size()));
        EXPECT_EQ(BezierChainOfPath(path, k.closing), k.expect) << k.name;
    }
    // A line whose two ends coincide has no extent to convert, so the path must come out empty
    // instead of holding a chain of zero length.
    GraphicsPath single;
    single.AddLine(0.0f, 0.0f, 0.0f, 0.0f);
    ConvertPathToBeziers(&single);
    EXPECT_EQ(single.GetPointCount(), 0);
}

} // namespace
