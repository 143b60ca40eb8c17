// The status codes of the calls painters make at the edges of their arguments: a null
// matrix, a buffer of no elements, a default the caller reads back, a negative count. Each
// failing call leaves the object as it was.
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/CustomLineCap.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/gdiplus/TextureBrush.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Gdiplus;

namespace {

const PointF kTriangle[] = {{0, 0}, {90, 0}, {0, 60}};

struct EdgeCall {
    const char* name;
    std::function<Status()> call;
    Status expected;
};

// A brush's or pen's transform after a call that must not change it.
template <typename T>
bool StillTranslated(const T& target)
{
    Matrix m;
    target.GetTransform(&m);
    REAL e[6] = {};
    m.GetElements(e);
    return e[0] == 1 && e[1] == 0 && e[2] == 0 && e[3] == 1 && e[4] == 5 && e[5] == 7;
}

} // namespace

TEST(EdgeCallStatus, NullMatrixIsRefusedAndTheTransformStays)
{
    LinearGradientBrush linear(PointF(0, 0), PointF(10, 0), Color(255, 0, 0, 0), Color(255, 255, 255, 255));
    Bitmap tile(4, 4);
    TextureBrush texture(&tile);
    PathGradientBrush path(kTriangle, 3);
    Pen pen(Color(255, 0, 0, 0), 2.0f);
    linear.TranslateTransform(5, 7);
    texture.TranslateTransform(5, 7);
    path.TranslateTransform(5, 7);
    pen.TranslateTransform(5, 7);

    const EdgeCall calls[] = {
        {"linear gradient", [&] { return linear.MultiplyTransform(nullptr); }, InvalidParameter},
        {"texture", [&] { return texture.MultiplyTransform(nullptr, MatrixOrderAppend); }, InvalidParameter},
        {"path gradient", [&] { return path.MultiplyTransform(nullptr); }, InvalidParameter},
        {"pen", [&] { return pen.MultiplyTransform(nullptr); }, InvalidParameter},
    };
    for (const EdgeCall& c : calls)
        EXPECT_EQ(c.call(), c.expected) << c.name;
    EXPECT_TRUE(StillTranslated(linear));
    EXPECT_TRUE(StillTranslated(texture));
    EXPECT_TRUE(StillTranslated(path));
    EXPECT_TRUE(StillTranslated(pen));
    // The failure is the brush's last status, read once.
    EXPECT_EQ(linear.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(linear.GetLastStatus(), Ok);
}

TEST(EdgeCallStatus, ReadingBlendsAndPresetsIntoTooFewElements)
{
    LinearGradientBrush linear(PointF(0, 0), PointF(10, 0), Color(255, 0, 0, 0), Color(255, 255, 255, 255));
    PathGradientBrush path(kTriangle, 3);
    LinearGradientBrush linearPresets(PointF(0, 0), PointF(10, 0), Color(255, 0, 0, 0), Color(255, 255, 255, 255));
    PathGradientBrush pathPresets(kTriangle, 3);
    const Color presets[] = {Color(255, 255, 0, 0), Color(255, 0, 255, 0), Color(255, 0, 0, 255)};
    const REAL positions[] = {0.0f, 0.5f, 1.0f};
    ASSERT_EQ(linearPresets.SetInterpolationColors(presets, positions, 3), Ok);
    ASSERT_EQ(pathPresets.SetInterpolationColors(presets, positions, 3), Ok);

    REAL factors[3] = {}, got[3] = {};
    Color colors[3];
    const EdgeCall calls[] = {
        // Without a blend both report the one default factor, which no buffer of 0 holds.
        {"linear blend into 0", [&] { return linear.GetBlend(factors, got, 0); }, InsufficientBuffer},
        {"path blend into 0", [&] { return path.GetBlend(factors, got, 0); }, InsufficientBuffer},
        // With no preset colours there is nothing to read, whatever the buffer.
        {"linear presets unset, 0", [&] { return linear.GetInterpolationColors(colors, got, 0); }, GenericError},
        {"path presets unset, 0", [&] { return path.GetInterpolationColors(colors, got, 0); }, GenericError},
        {"linear presets into 0", [&] { return linearPresets.GetInterpolationColors(colors, got, 0); }, InsufficientBuffer},
        {"path presets into 0", [&] { return pathPresets.GetInterpolationColors(colors, got, 0); }, InsufficientBuffer},
        {"linear presets into 2", [&] { return linearPresets.GetInterpolationColors(colors, got, 2); }, InsufficientBuffer},
        {"linear presets into 3", [&] { return linearPresets.GetInterpolationColors(colors, got, 3); }, Ok},
    };
    for (const EdgeCall& c : calls)
        EXPECT_EQ(c.call(), c.expected) << c.name;
    EXPECT_EQ(linearPresets.GetInterpolationColorCount(), 3);
    EXPECT_EQ(pathPresets.GetInterpolationColorCount(), 3);
}

TEST(EdgeCallStatus, PathGradientDefaultsReadBack)
{
    PathGradientBrush brush(kTriangle, 3);
    // The default blend is one factor 1 at position 1 (the centre), the plain ramp.
    ASSERT_EQ(brush.GetBlendCount(), 1);
    REAL factor = 0, position = 0;
    ASSERT_EQ(brush.GetBlend(&factor, &position, 1), Ok);
    EXPECT_EQ(factor, 1.0f);
    EXPECT_EQ(position, 1.0f);

    // One colour set for the whole boundary: the call reports the one colour it set, and the
    // boundary still reads back one colour per point, each that colour.
    const Color red(255, 255, 0, 0);
    INT one = 1;
    ASSERT_EQ(brush.SetSurroundColors(&red, &one), Ok);
    EXPECT_EQ(one, 1);
    ASSERT_EQ(brush.GetSurroundColorCount(), 3);
    Color read[3];
    INT count = 3;
    ASSERT_EQ(brush.GetSurroundColors(read, &count), Ok);
    EXPECT_EQ(count, 3);
    for (const Color& c : read)
        EXPECT_EQ(c.GetValue(), red.GetValue());
    // No colour at all is refused and the red stays.
    INT none = 0;
    EXPECT_EQ(brush.SetSurroundColors(&red, &none), InvalidParameter);
    count = 3;
    ASSERT_EQ(brush.GetSurroundColors(read, &count), Ok);
    EXPECT_EQ(read[2].GetValue(), red.GetValue());
}

TEST(EdgeCallStatus, CustomCapFromAFillPathAlone)
{
    GraphicsPath fill;
    fill.AddLine(-1.0f, 0.0f, 1.0f, 0.0f);
    fill.AddLine(1.0f, 0.0f, 0.0f, 2.0f);
    fill.CloseFigure();
    CustomLineCap fillOnly(&fill, nullptr);
    EXPECT_TRUE(fillOnly.IsValid());
    EXPECT_EQ(fillOnly.GetLastStatus(), Ok);
    EXPECT_FALSE(fillOnly.FillShape().isEmpty());
    EXPECT_TRUE(fillOnly.StrokeShape().isEmpty());
    // A pen takes it as its end cap.
    Pen pen(Color(255, 0, 0, 0), 3.0f);
    EXPECT_EQ(pen.SetCustomEndCap(&fillOnly), Ok);

    CustomLineCap neither(nullptr, nullptr);
    EXPECT_FALSE(neither.IsValid());
    EXPECT_EQ(neither.GetLastStatus(), InvalidParameter);
}

TEST(EdgeCallStatus, TabStopsWithANegativeCount)
{
    StringFormat format;
    const REAL stops[] = {20.0f, 40.0f};
    ASSERT_EQ(format.SetTabStops(4.0f, 2, stops), Ok);
    REAL first = 0, got[2] = {};
    const EdgeCall calls[] = {
        {"set -1", [&] { return format.SetTabStops(0.0f, -1, stops); }, InvalidParameter},
        {"get -1", [&] { return format.GetTabStops(-1, &first, got); }, InvalidParameter},
        {"get 0", [&] { return format.GetTabStops(0, &first, nullptr); }, Ok},
    };
    for (const EdgeCall& c : calls)
        EXPECT_EQ(c.call(), c.expected) << c.name;
    // The refused count kept the stops that were set.
    EXPECT_EQ(format.GetTabStopCount(), 2);
    ASSERT_EQ(format.GetTabStops(2, &first, got), Ok);
    EXPECT_EQ(first, 4.0f);
    EXPECT_EQ(got[1], 40.0f);
    // A count of 0 clears them.
    EXPECT_EQ(format.SetTabStops(0.0f, 0, stops), Ok);
    EXPECT_EQ(format.GetTabStopCount(), 0);
}
