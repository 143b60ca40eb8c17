/*
 * Checks matrix arithmetic by sending points through it and comparing them with hand-worked
 * results. Points are row vectors, so a prepended operation reaches the point before those already
 * in the matrix and an appended one after them. Failing calls are checked for both their status
 * and the state the matrix is left in.
 */
#include "platform/gdiplus/Matrix.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Gdiplus;

namespace {

// TransformPoints works in place, so p is taken by value and the caller's point stays as it was.
PointF Apply(const Matrix& m, PointF p)
{
    m.TransformPoints(&p, 1);
    return p;
}

void ExpectPoint(PointF actual, float x, float y)
{
    EXPECT_NEAR(actual.X, x, 1e-4f);
    EXPECT_NEAR(actual.Y, y, 1e-4f);
}

} // namespace

TEST(MatrixTest, OperationsMapPointsInPrependAndAppendOrder)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture; rows that multiply build their
        // second matrix inside.
        void (*build)(Matrix&);
        PointF in;
        PointF out;
    };
    // Worked for the first two rows: prepended, (1, 1) scales to (2, 3) and moves to (12, 23);
    // appended, it moves to (11, 21) and scales to (22, 63).
    static const Case cases[] = {
        // Prepend: the scale applies to the point first, then the translation.
        {"translate then scale, prepend", [](Matrix& m) { m.Translate(10, 20); m.Scale(2, 3); }, {1, 1}, {12, 23}},
        // Append: the translation applies first.
        {"translate then scale, append",
         [](Matrix& m) { m.Translate(10, 20); m.Scale(2, 3, MatrixOrderAppend); }, {1, 1}, {22, 63}},
        {"rotate 90 turns +x to +y (clockwise on the page)", [](Matrix& m) { m.Rotate(90); }, {1, 0}, {0, 1}},
        {"rotate 30", [](Matrix& m) { m.Rotate(30); }, {2, 0}, {1.7320508f, 1}},
        {"rotate -90", [](Matrix& m) { m.Rotate(-90); }, {1, 0}, {0, -1}},
        {"rotate at (10, 10)", [](Matrix& m) { m.RotateAt(90, PointF(10, 10)); }, {20, 10}, {10, 20}},
        {"rotate at after a translation, append",
         [](Matrix& m) { m.Translate(5, 0); m.RotateAt(180, PointF(10, 10), MatrixOrderAppend); }, {0, 10}, {15, 10}},
        {"shear x", [](Matrix& m) { m.Shear(2, 0); }, {1, 1}, {3, 1}},
        {"shear y", [](Matrix& m) { m.Shear(0, 3); }, {1, 1}, {1, 4}},
        {"multiply prepend applies the argument first",
         [](Matrix& m) { m.Translate(100, 0); Matrix s(2, 0, 0, 2, 0, 0); m.Multiply(&s); }, {1, 1}, {102, 2}},
        {"multiply append applies the argument last",
         [](Matrix& m) { m.Translate(100, 0); Matrix s(2, 0, 0, 2, 0, 0); m.Multiply(&s, MatrixOrderAppend); }, {1, 1},
         {202, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix m;
        c.build(m);
        ExpectPoint(Apply(m, c.in), c.out.X, c.out.Y);
        // QTransform uses the same row-vector convention.
        const QPointF q = m.ToQTransform().map(QPointF(c.in.X, c.in.Y));
        EXPECT_NEAR(q.x(), c.out.X, 1e-4);
        EXPECT_NEAR(q.y(), c.out.Y, 1e-4);
    }
}

TEST(MatrixTest, ElementsAndIdentity)
{
    Matrix m;
    EXPECT_TRUE(m.IsIdentity());
    m.Translate(3, 4);
    // The prepended scale leaves the offset at (3, 4); appended, it would make it (6, 20).
    m.Scale(2, 5);
    REAL e[6];
    ASSERT_EQ(m.GetElements(e), Ok);
    // S x T: scale then translate.
    const REAL expected[6] = {2, 0, 0, 5, 3, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(e[i], expected[i]);
    EXPECT_FLOAT_EQ(m.OffsetX(), 3);
    EXPECT_FALSE(m.IsIdentity());
    m.Reset();
    EXPECT_TRUE(m.IsIdentity());
    EXPECT_EQ(m.GetElements(nullptr), InvalidParameter);
    // Reading the status also resets it, so the second read gives Ok; the order of these two lines
    // matters.
    EXPECT_EQ(m.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(m.GetLastStatus(), Ok);
}

TEST(MatrixTest, InvertUndoesAndSingularFailsUnchanged)
{
    // Sends (1, 1) to (2 + 6, 4 + 8) = (8, 12), which the inverse must bring back.
    Matrix m(2, 0, 0, 4, 6, 8);
    ASSERT_EQ(m.Invert(), Ok);
    ExpectPoint(Apply(m, PointF(8, 12)), 1, 1);

    // The determinant is 1 x 4 - 2 x 2 = 0, so no inverse exists.
    Matrix singular(1, 2, 2, 4, 5, 6);
    EXPECT_FALSE(singular.IsInvertible());
    EXPECT_EQ(singular.Invert(), InvalidParameter);
    // The temporary matrix lives until the end of the full expression, long enough for Equals.
    EXPECT_TRUE(singular.Equals(std::make_unique<Matrix>(1, 2, 2, 4, 5, 6).get()));
}

TEST(MatrixTest, VectorsIgnoreTranslationAndIntegerPointsRound)
{
    Matrix m(0.5f, 0, 0, 0.5f, 10, 10);
    PointF v(4, 6);
    // With the translation the result would be (12, 13) instead of (2, 3).
    m.TransformVectors(&v);
    ExpectPoint(v, 2, 3);
    Point p[2] = {Point(3, 5), Point(-3, -1)};
    // Halves go up, not to the even neighbour, which would turn 12.5 into 12 and 8.5 into 8.
    m.TransformPoints(p, 2);
    // 11.5 rounds up to 12, 12.5 to 13; 8.5 to 9 and 9.5 to 10.
    EXPECT_EQ(p[0], Point(12, 13));
    EXPECT_EQ(p[1], Point(9, 10));
}

TEST(MatrixTest, RectangleOntoParallelogram)
{
    // Images of the top-left, top-right and bottom-left corners. The fourth follows: (110 + 0 -
    // 10, 20 + 60 - 10) = (100, 70).
    const PointF plg[3] = {PointF(10, 10), PointF(110, 20), PointF(0, 60)};
    Matrix m(RectF(0, 0, 50, 25), plg);
    ExpectPoint(Apply(m, PointF(0, 0)), 10, 10);
    ExpectPoint(Apply(m, PointF(50, 0)), 110, 20);
    ExpectPoint(Apply(m, PointF(0, 25)), 0, 60);
    ExpectPoint(Apply(m, PointF(50, 25)), 100, 70);

    // A rectangle of no width cannot be mapped: the matrix falls back to the identity and keeps
    // the error for GetLastStatus.
    Matrix bad(RectF(0, 0, 0, 10), plg);
    EXPECT_TRUE(bad.IsIdentity());
    EXPECT_EQ(bad.GetLastStatus(), InvalidParameter);
}
