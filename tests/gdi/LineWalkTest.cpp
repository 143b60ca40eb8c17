// The line walk restricted to a rectangle gives exactly the points of the whole walk that lie
// inside it, counts the others, and costs what the rectangle holds even for lines billions of
// units long (a one-pixel pen on bounds far off the page).
#include "platform/gdi/LineDDA.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<int, int>>;

struct Walked {
    Points points;
    int64_t skipped = 0;
};

Walked Within(int x0, int y0, int x1, int y1, int l, int t, int r, int b)
{
    Walked w;
    WalkLineWithin(
        x0, y0, x1, y1, l, t, r, b, [&](int x, int y) { w.points.emplace_back(x, y); },
        [&](int64_t n) { w.skipped += n; });
    return w;
}

} // namespace

TEST(LineWalk, TheWalkWithinARectangleIsTheWholeWalkCutToIt)
{
    const struct {
        int x0, y0, x1, y1;
    } kLines[] = {{-50, -20, 80, 33}, {80, 33, -50, -20}, {5, -60, -7, 90}, {-7, 90, 5, -60}, {-40, 7, 60, 7},
                  {3, 50, 3, -50},    {-30, -30, 30, 30}, {30, -30, -30, 30}, {0, 0, 1, 0},     {-100, 1, 100, 2},
                  {12, 3, 12, 3}};
    const int l = -10, t = -8, r = 20, b = 15;
    for (const auto& c : kLines) {
        Points expected;
        int64_t all = 0;
        WalkLine(c.x0, c.y0, c.x1, c.y1, [&](int x, int y) {
            ++all;
            if (x >= l && x <= r && y >= t && y <= b)
                expected.emplace_back(x, y);
        });
        const Walked w = Within(c.x0, c.y0, c.x1, c.y1, l, t, r, b);
        EXPECT_EQ(w.points, expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
        EXPECT_EQ(w.skipped + int64_t(w.points.size()), all);
    }
}

TEST(LineWalk, ALineBillionsLongWalksOnlyWhatTheRectangleShows)
{
    const Walked across = Within(-2000000000, 5, 2000000000, 5, 0, 0, 99, 99);
    ASSERT_EQ(across.points.size(), 100u);
    EXPECT_EQ(across.points.front(), std::make_pair(0, 5));
    EXPECT_EQ(across.skipped + 100, 4000000000LL);
    // A long diagonal through the rectangle's corner region.
    const Walked diagonal = Within(-2000000000, -2000000000, 2000000000, 2000000000, 0, 0, 49, 49);
    ASSERT_EQ(diagonal.points.size(), 50u);
    EXPECT_EQ(diagonal.points.back(), std::make_pair(49, 49));
    // Wholly outside: nothing walked, everything counted.
    const Walked outside = Within(-2000000000, 500, 2000000000, 600, 0, 0, 99, 99);
    EXPECT_TRUE(outside.points.empty());
    EXPECT_EQ(outside.skipped, 4000000000LL);
}
