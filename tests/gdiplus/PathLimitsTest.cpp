// The path algorithms refuse what they cannot compute: points that are not finite or lie far
// beyond any page, pens as wide, and winding outlines of figures crossing each other so often
// that the union would take minutes. Such a path stays as it was, with a status saying why.
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathLimits.h"
#include "platform/gdiplus/PathWidener.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Gdiplus;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A closed triangle with one corner at (x, y), behind a Bezier so that Flatten has work.
GraphicsPath TriangleWithCorner(float x, float y)
{
    GraphicsPath path;
    path.AddBezier(PointF(0, 0), PointF(10, 0), PointF(20, 10), PointF(20, 20));
    path.AddLine(PointF(20, 20), PointF(x, y));
    path.CloseFigure();
    return path;
}

// One figure that runs up and down `bands` times, then left and right as often: every
// vertical run crosses every horizontal one, as the grid rectangle's bands do.
GraphicsPath Grid(int bands)
{
    std::vector<PointF> pts = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    for (int i = 1; i < bands; i += 2) {
        const float a = 1000.0f * float(i) / float(bands), b = 1000.0f * float(i + 1) / float(bands);
        pts.insert(pts.end(), {{a, 0}, {a, 1000}, {b, 1000}, {b, 0}});
    }
    for (int i = 1; i < bands; i += 2) {
        const float a = 1000.0f * float(i) / float(bands), b = 1000.0f * float(i + 1) / float(bands);
        pts.insert(pts.end(), {{0, a}, {1000, a}, {1000, b}, {0, b}});
    }
    GraphicsPath path;
    path.AddLines(pts.data(), int(pts.size()));
    path.CloseFigure();
    return path;
}

enum class Op { Flatten, Widen, Outline };

Status RunOp(GraphicsPath& path, Op op, const Matrix* matrix = nullptr, float width = 2.0f)
{
    switch (op) {
    case Op::Flatten:
        return path.Flatten(matrix);
    case Op::Widen:
        return path.Widen(width, matrix);
    case Op::Outline:
        return path.Outline(matrix);
    }
    return GenericError;
}

} // namespace

TEST(PathLimitsTest, CoordinatesNotFiniteOrOutOfRangeLeaveThePathAsItWas)
{
    const struct {
        float x, y;
    } kCorners[] = {{kNaN, 5}, {5, kNaN}, {kInf, 5}, {5, -kInf}, {3.39e38f, 5}, {5, -2.0e10f}};
    for (Op op : {Op::Flatten, Op::Widen, Op::Outline}) {
        for (const auto& c : kCorners) {
            GraphicsPath path = TriangleWithCorner(c.x, c.y);
            const GraphicsPath before = path;
            EXPECT_EQ(RunOp(path, op), ValueOverflow) << int(op) << " at " << c.x << ", " << c.y;
            EXPECT_EQ(path.GetLastStatus(), ValueOverflow);
            // Still the Bezier and the line, not flattened: nothing was touched.
            EXPECT_EQ(path.Types(), before.Types());
        }
    }
}

TEST(PathLimitsTest, AMatrixThatMapsBeyondTheRangeIsRefusedBeforeAnyPointMoves)
{
    Matrix huge;
    huge.Scale(1.0e30f, 1.0e30f);
    for (Op op : {Op::Flatten, Op::Widen, Op::Outline}) {
        GraphicsPath path = TriangleWithCorner(0, 20);
        const std::vector<PointF> before = path.Points();
        EXPECT_EQ(RunOp(path, op, &huge), ValueOverflow) << int(op);
        ASSERT_EQ(path.Points().size(), before.size());
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(path.Points()[i].Equals(before[i])) << i;
    }
}

TEST(PathLimitsTest, APenTooWideOrNotFiniteIsRefused)
{
    for (float width : {kNaN, kInf, 1.0e30f}) {
        GraphicsPath path = TriangleWithCorner(0, 20);
        EXPECT_NE(path.Widen(width), Ok) << width;
        EXPECT_EQ(path.GetPointCount(), TriangleWithCorner(0, 20).GetPointCount());
    }
}

TEST(PathLimitsTest, CoordinatesOfAnchorsAndFarPagesAreStillComputed)
{
    // Whole-number points up to the int limits lie well inside the range.
    for (Op op : {Op::Flatten, Op::Widen, Op::Outline}) {
        GraphicsPath path = TriangleWithCorner(-2.1e9f, 2.1e9f);
        EXPECT_EQ(RunOp(path, op), Ok) << int(op);
        EXPECT_GT(path.GetPointCount(), 2);
    }
}

TEST(PathLimitsTest, AWindingOutlineOfTooManyCrossingsIsRefusedAtOnce)
{
    // A few bands outline to the square they lie in.
    GraphicsPath few = Grid(10);
    ASSERT_EQ(few.Outline(), Ok);
    RectF bounds;
    few.GetBounds(&bounds);
    EXPECT_FLOAT_EQ(bounds.Width, 1000.0f);
    EXPECT_FLOAT_EQ(bounds.Height, 1000.0f);

    // A thousand bands cross each other half a million times: refused, untouched.
    GraphicsPath many = Grid(1000);
    const int count = many.GetPointCount();
    EXPECT_EQ(many.Outline(), OutOfMemory);
    EXPECT_EQ(many.GetPointCount(), count);

    std::vector<PointF> points = Grid(1000).Points();
    std::vector<BYTE> types = Grid(1000).Types();
    EXPECT_EQ(PathWidener::WindingOutline(points, types), OutOfMemory);
    EXPECT_EQ(int(points.size()), count);
}

TEST(PathLimitsTest, OutlineWorkGrowsWithCrossingsNotWithPoints)
{
    // A circle of thousands of line points has no crossings: within the budget.
    GraphicsPath circle;
    circle.AddEllipse(0.0f, 0.0f, 100000.0f, 100000.0f);
    circle.Flatten(nullptr, 0.01f);
    ASSERT_GT(circle.GetPointCount(), 2000);
    ASSERT_LE(circle.GetPointCount(), int(kMaxOutlinePoints));
    EXPECT_EQ(CheckWindingOutlineWork(circle.Points(), circle.Types()), Ok);
    EXPECT_EQ(circle.Outline(), Ok);

    // Three copies of it, one over the other, hold too many points to outline at once.
    GraphicsPath copies;
    for (int i = 0; i < 3; ++i)
        copies.AddPath(&circle, FALSE);
    ASSERT_GT(copies.GetPointCount(), int(kMaxOutlinePoints));
    const int count = copies.GetPointCount();
    EXPECT_EQ(copies.Outline(), OutOfMemory);
    EXPECT_EQ(copies.GetPointCount(), count);
}
