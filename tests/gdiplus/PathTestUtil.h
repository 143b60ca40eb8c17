/*
 * Flattens a path into one list of points paired with their types, so that a test can write the
 * expected path as a table and learn which entry differs.
 */
#pragma once
// Helpers for comparing GDI+ point and type arrays and rectangles in the path and region tests.
#include "platform/gdiplus/GraphicsPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace PathTestUtil {

struct TypedPoint {
    float x, y;
    int type;
};

// A rectangle within `tolerance` of the expected one, side by side.
inline void ExpectRectNear(const Gdiplus::RectF& got, const Gdiplus::RectF& want, const char* what, float tolerance = 1e-3f)
{
    EXPECT_NEAR(got.X, want.X, tolerance) << what;
    EXPECT_NEAR(got.Y, want.Y, tolerance) << what;
    EXPECT_NEAR(got.Width, want.Width, tolerance) << what;
    EXPECT_NEAR(got.Height, want.Height, tolerance) << what;
}

// A path without points gives an empty list, and the getters are not called for it.
inline std::vector<TypedPoint> Read(const Gdiplus::GraphicsPath& path)
{
    const int n = path.GetPointCount();
    std::vector<Gdiplus::PointF> points(size_t(n > 0 ? n : 0));
    std::vector<BYTE> types(points.size());
    if (n > 0) {
        path.GetPathPoints(points.data(), n);
        path.GetPathTypes(types.data(), n);
    }
    std::vector<TypedPoint> out;
    for (size_t i = 0; i < points.size(); ++i)
        out.push_back({points[i].X, points[i].Y, types[i]});
    return out;
}

inline void ExpectPath(const Gdiplus::GraphicsPath& path, const std::vector<TypedPoint>& expected, float tolerance = 1e-3f)
{
    const std::vector<TypedPoint> actual = Read(path);
    // A size mismatch ends this helper here, so the loop below cannot index past the shorter list.
    // The calling test still runs on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, tolerance) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, tolerance) << "point " << i;
        // Types are compared exactly, without the tolerance, so a close flag on the wrong point
        // fails too.
        EXPECT_EQ(actual[i].type, expected[i].type) << "point " << i;
    }
}

} // namespace PathTestUtil
