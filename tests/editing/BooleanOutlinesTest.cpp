// Boolean operations on two outlines: the anchors of each result, worked out by hand from the
// rectangles' corners and crossings, and the cases that give no result.
#include "editing/BooleanOutlines.h"

#include "core/GeometryHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

using Points = std::vector<PointF>;

BooleanOperand Rectangle(float x, float y, float w, float h)
{
    GraphicsPath path;
    path.AddRectangle(Gdiplus::RectF(x, y, w, h));
    return BooleanOperandOfPath(path);
}

// The one figure of a result; empty when there is none or there are several.
Points OneFigure(const std::vector<Points>& figures) { return figures.size() == 1 ? figures.front() : Points{}; }

Points Anchors(const Points& chain)
{
    Points anchors;
    for (size_t i = 0; i < chain.size(); i += 3)
        anchors.push_back(chain[i]);
    return anchors;
}

// Every piece between two anchors that lie on one axis-parallel line keeps its controls on it.
void ExpectStraightPieces(const Points& chain, const char* name)
{
    for (size_t k = 0; k + 3 < chain.size(); k += 3) {
        const PointF &a = chain[k], &b = chain[k + 3];
        for (size_t c = k + 1; c < k + 3; ++c) {
            if (a.X == b.X) {
                EXPECT_FLOAT_EQ(chain[c].X, a.X) << name << " control " << c;
            }
            if (a.Y == b.Y) {
                EXPECT_FLOAT_EQ(chain[c].Y, a.Y) << name << " control " << c;
            }
        }
    }
}

} // namespace

// A is (100,100)-(200,200), B (150,150)-(250,250): they cross at (200,150) and (150,200).
TEST(BooleanOutlines, TwoOverlappingRectanglesInEveryOperation)
{
    const BooleanOperand a = Rectangle(100, 100, 100, 100);
    const BooleanOperand b = Rectangle(150, 150, 100, 100);
    const struct {
        const char* name;
        BooleanOp op;
        Points anchors;
    } cases[] = {
        {"intersect", BooleanOp::Intersect, {{200, 150}, {200, 200}, {150, 200}, {150, 150}, {200, 150}}},
        {"unite",
         BooleanOp::Unite,
         {{100, 100}, {200, 100}, {200, 150}, {250, 150}, {250, 250}, {150, 250}, {150, 200}, {100, 200}, {100, 100}}},
        {"subtract B from A",
         BooleanOp::Subtract,
         {{100, 100}, {200, 100}, {200, 150}, {150, 150}, {150, 200}, {100, 200}, {100, 100}}},
        {"exclude: A from B",
         BooleanOp::Exclude,
         {{200, 150}, {250, 150}, {250, 250}, {150, 250}, {150, 200}, {200, 200}, {200, 150}}},
    };
    for (const auto& c : cases) {
        const Points result = OneFigure(CombineBooleanOutlines(c.op, a, b));
        ASSERT_EQ((result.size() - 1) % 3, 0u) << c.name;
        EXPECT_EQ(Anchors(result), c.anchors) << c.name;
        ExpectStraightPieces(result, c.name);
    }
}

TEST(BooleanOutlines, OutlinesThatDoNotOverlapGiveNoResult)
{
    const BooleanOperand a = Rectangle(100, 100, 100, 100);
    const struct {
        const char* name;
        BooleanOperand other;
    } cases[] = {
        {"apart", Rectangle(300, 300, 50, 50)},
        {"nested", Rectangle(120, 120, 40, 40)},
        {"around", Rectangle(50, 50, 300, 300)},
        {"touching along an edge", Rectangle(200, 120, 50, 50)},
        {"touching at a corner", Rectangle(200, 200, 50, 50)},
        {"inside, sharing an edge", Rectangle(100, 120, 40, 40)},
    };
    for (const auto& c : cases)
        for (BooleanOp op : {BooleanOp::Intersect, BooleanOp::Unite, BooleanOp::Subtract, BooleanOp::Exclude})
            EXPECT_TRUE(CombineBooleanOutlines(op, a, c.other).empty()) << c.name << " op " << int(op);
}

// The second outline running the other way round gives the same outline: its arc is taken in
// the direction that stays on the kept side.
TEST(BooleanOutlines, AnOutlineRunningTheOtherWayRoundGivesTheSameResult)
{
    const BooleanOperand a = Rectangle(100, 100, 100, 100);
    GraphicsPath reversed;
    reversed.AddRectangle(Gdiplus::RectF(150, 150, 100, 100));
    reversed.Reverse();
    const BooleanOperand b = BooleanOperandOfPath(reversed);
    const BooleanOperand forward = Rectangle(150, 150, 100, 100);
    for (BooleanOp op : {BooleanOp::Intersect, BooleanOp::Unite, BooleanOp::Subtract, BooleanOp::Exclude}) {
        const Points got = Anchors(OneFigure(CombineBooleanOutlines(op, a, b)));
        const Points want = Anchors(OneFigure(CombineBooleanOutlines(op, a, forward)));
        ASSERT_FALSE(want.empty());
        // The same corners, each once, whatever the start and direction.
        ASSERT_EQ(got.size(), want.size()) << int(op);
        for (const PointF& p : want)
            EXPECT_NE(std::find(got.begin(), got.end(), p), got.end()) << int(op) << " " << p.X << "," << p.Y;
    }
}

// Curved outlines: a circle's chain cut by a rectangle, between its anchors and through two
// of them.
TEST(BooleanOutlines, ACircleCutByARectangleKeepsItsArcs)
{
    GraphicsPath circle;
    circle.AddEllipse(Gdiplus::RectF(100, 100, 100, 100));
    const BooleanOperand disc = BooleanOperandOfPath(circle);
    for (float cut : {140.0f, 150.0f}) {
        const BooleanOperand bar = Rectangle(cut, 50, 200, 200);
        const Points left = OneFigure(CombineBooleanOutlines(BooleanOp::Subtract, disc, bar));
        ASSERT_FALSE(left.empty()) << cut;
        float minX = 1e9f;
        for (const PointF& p : left) {
            EXPECT_LE(p.X, cut + 0.01f) << cut;
            minX = std::min(minX, p.X);
        }
        // The left half reaches the circle's leftmost point, with its Bezier arc kept.
        EXPECT_NEAR(minX, 100.0f - 0.01f, 0.5f) << cut;
        EXPECT_TRUE(SameWholePoint(left.front(), left.back())) << cut;
    }
}

// Outlines flattened into thousands of short edges far from the origin still cross where they
// do: the union of two 4,000-point ellipses spans both.
TEST(BooleanOutlines, FinelyFlattenedOutlinesStillMeet)
{
    const auto ring = [](float cx, float cy, float rx, float ry) {
        Points points;
        for (int i = 0; i < 4000; ++i) {
            const float a = 6.28318f * float(i) / 4000.0f;
            points.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
        }
        GraphicsPath path;
        path.AddPolygon(points.data(), Gdiplus::INT(points.size()));
        return BooleanOperandOfPath(path);
    };
    const Points united =
        OneFigure(CombineBooleanOutlines(BooleanOp::Unite, ring(1000, 1000, 600, 400), ring(1500, 1100, 500, 450)));
    ASSERT_FALSE(united.empty());
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const PointF& p : Anchors(united)) {
        minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    }
    EXPECT_NEAR(minX, 400.0f, 0.5f);
    EXPECT_NEAR(maxX, 2000.0f, 0.5f);
    EXPECT_NEAR(minY, 600.0f, 0.5f);
    EXPECT_NEAR(maxY, 1550.0f, 0.5f);
}
