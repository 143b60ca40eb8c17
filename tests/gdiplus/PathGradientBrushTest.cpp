#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/PathGradientRasterizer.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace Gdiplus;

namespace {

// Expected colour of a probe, straight (not premultiplied) channels, with a tolerance.
struct Rgba {
    int r, g, b, a;
};

// Fills `area` (device space) with the brush as Graphics does: the device brush under an identity
// painter, anti-aliased.
QImage Paint(const Brush& brush, const QPainterPath& area, const QSize& size = QSize(320, 240),
             const QTransform& worldToDevice = QTransform())
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(brush.ToDeviceBrush(worldToDevice, area.boundingRect()));
    p.drawPath(area);
    return image;
}

QPainterPath PolygonPath(const std::vector<PointF>& points)
{
    QPainterPath path;
    path.moveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i].X, points[i].Y);
    path.closeSubpath();
    return path;
}

QPainterPath RectPath(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// An ellipse as a fine polygon (one vertex per degree), so the expected values below, worked out
// for the true ellipse, hold to well under a colour step.
std::vector<PointF> Ellipse(REAL cx, REAL cy, REAL rx, REAL ry)
{
    std::vector<PointF> points;
    for (int i = 0; i < 360; ++i) {
        const double a = i * 3.14159265358979 / 180.0;
        points.emplace_back(REAL(cx + rx * std::cos(a)), REAL(cy + ry * std::sin(a)));
    }
    return points;
}

::testing::AssertionResult PixelIs(const QImage& image, int x, int y, const Rgba& want, int tolerance = 2)
{
    const QColor c = QColor::fromRgba(qUnpremultiply(image.pixel(x, y)));
    const int got[4] = {c.red(), c.green(), c.blue(), c.alpha()};
    const int expected[4] = {want.r, want.g, want.b, want.a};
    for (int i = 0; i < 4; ++i) {
        // Colour channels of a nearly clear pixel carry no information.
        if (i < 3 && want.a == 0)
            continue;
        if (std::abs(got[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << got[0] << ", " << got[1]
                                                 << ", " << got[2] << ", " << got[3] << "), expected (" << want.r << ", "
                                                 << want.g << ", " << want.b << ", " << want.a << ")";
    }
    return ::testing::AssertionSuccess();
}

struct Probe {
    int x, y;
    Rgba want;
};

void ExpectProbes(const QImage& image, const std::vector<Probe>& probes, int tolerance = 2)
{
    for (const Probe& p : probes)
        EXPECT_TRUE(PixelIs(image, p.x, p.y, p.want, tolerance));
}

constexpr Rgba Clear{0, 0, 0, 0};

} // namespace

// Defaults: white centre and surround, the centre at the mean of the stored points. On this L
// shape that is (160 / 6, 160 / 6), not the area centroid (22, 22); one surround colour per point.
TEST(PathGradientBrush, DefaultsAndCentroid)
{
    const PointF l[] = {{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}};
    PathGradientBrush brush(l, 6);
    EXPECT_EQ(brush.GetLastStatus(), Ok);
    EXPECT_EQ(brush.GetType(), BrushTypePathGradient);
    PointF center;
    ASSERT_EQ(brush.GetCenterPoint(&center), Ok);
    EXPECT_NEAR(center.X, 160.0f / 6, 1e-4f);
    EXPECT_NEAR(center.Y, 160.0f / 6, 1e-4f);
    Color color;
    ASSERT_EQ(brush.GetCenterColor(&color), Ok);
    EXPECT_EQ(color.GetValue(), Color::White);
    EXPECT_EQ(brush.GetPointCount(), 6);
    ASSERT_EQ(brush.GetSurroundColorCount(), 6);
    Color surround[6];
    INT count = 6;
    ASSERT_EQ(brush.GetSurroundColors(surround, &count), Ok);
    EXPECT_EQ(count, 6);
    for (const Color& c : surround)
        EXPECT_EQ(c.GetValue(), Color::White);
    RectF rect;
    ASSERT_EQ(brush.GetRectangle(&rect), Ok);
    EXPECT_EQ(rect, RectF(0, 0, 60, 60));
    REAL fx = -1, fy = -1;
    ASSERT_EQ(brush.GetFocusScales(&fx, &fy), Ok);
    EXPECT_EQ(fx, 0.0f);
    EXPECT_EQ(fy, 0.0f);
    EXPECT_EQ(brush.GetWrapMode(), WrapModeClamp);
    EXPECT_EQ(brush.GetBlendCount(), 1);
    EXPECT_EQ(brush.GetInterpolationColorCount(), 0);
    EXPECT_FALSE(brush.GetGammaCorrection());

    // Two white colours: the whole L is opaque white, nothing outside it.
    const QImage image = Paint(brush, RectPath(0, 0, 80, 80));
    ExpectProbes(image, {{5, 5, {255, 255, 255, 255}}, {55, 15, {255, 255, 255, 255}}, {15, 55, {255, 255, 255, 255}},
                         {40, 40, Clear}, {70, 10, Clear}});
}

// Ellipse centred at (150, 100), radii 100 x 50, red centre, blue rim, built from a path (four
// Beziers, flattened by the brush where the pixels are) and from a fine polygon. A pixel's centre
// is at (x + 0.5, y + 0.5); t = sqrt((dx / 100)^2 + (dy / 50)^2), colour = blue + (1 - t) (red - blue).
TEST(PathGradientBrush, EllipseCentreAndRim)
{
    GraphicsPath path;
    path.AddEllipse(50.0f, 50.0f, 200.0f, 100.0f);
    PathGradientBrush fromPath(&path);
    ASSERT_EQ(fromPath.GetLastStatus(), Ok);
    EXPECT_EQ(fromPath.GetPointCount(), 13);
    PointF center;
    ASSERT_EQ(fromPath.GetCenterPoint(&center), Ok);
    // The mean of the 13 stored points lies 1/26 of the width right of the middle.
    EXPECT_NEAR(center.X, 150.0f + 200.0f / 26, 1e-3f);
    EXPECT_NEAR(center.Y, 100.0f, 1e-3f);
    RectF rect;
    ASSERT_EQ(fromPath.GetRectangle(&rect), Ok);
    EXPECT_NEAR(rect.X, 50.0f, 1e-3f);
    EXPECT_NEAR(rect.Width, 200.0f, 1e-3f);
    EXPECT_NEAR(rect.Height, 100.0f, 1e-3f);

    const auto ellipse = Ellipse(150, 100, 100, 50);
    PathGradientBrush fromPoints(ellipse.data(), INT(ellipse.size()));
    for (PathGradientBrush* brush : {&fromPath, &fromPoints}) {
        ASSERT_EQ(brush->SetCenterPoint(PointF(150, 100)), Ok);
        ASSERT_EQ(brush->SetCenterColor(Color(255, 255, 0, 0)), Ok);
        Color blue(255, 0, 0, 255);
        INT one = 1;
        ASSERT_EQ(brush->SetSurroundColors(&blue, &one), Ok);
        EXPECT_EQ(one, 1);
        const QImage image = Paint(*brush, path.ToQPainterPath());
        ExpectProbes(image, {
                                {149, 99, {252, 0, 3, 255}},    // (-0.5, -0.5): t = 0.0112
                                {199, 99, {129, 0, 126, 255}},  // (49.5, -0.5): t = 0.4951
                                {246, 99, {9, 0, 246, 255}},    // (96.5, -0.5): t = 0.9651
                                {149, 147, {13, 0, 242, 255}},  // (-0.5, 47.5): t = 0.9500
                                {149, 125, {125, 0, 130, 255}}, // (-0.5, 25.5): t = 0.5100
                                {253, 100, Clear},              // 3.5 beyond the rim
                            });
    }
}

// Per-point surround colours on a curved boundary: along each Bezier the colour runs from the
// colour of its start point to that of its end point. A circle of radius 100 around (110, 110):
// points 0..2 red, 3..5 green and the shorter list's last colour for the rest; half-way along the
// first quarter (at 45 degrees) the rim is half red, half green; the white centre adds u = 0.0313
// at distance 96.9. The closing point lies on point 0, whose colour holds there.
TEST(PathGradientBrush, SurroundColoursAlongCurves)
{
    GraphicsPath path;
    path.AddEllipse(10.0f, 10.0f, 200.0f, 200.0f);
    PathGradientBrush brush(&path);
    const Color red(255, 255, 0, 0), green(255, 0, 255, 0);
    const Color colors[] = {red, red, red, green, green, green};
    INT count = 6;
    ASSERT_EQ(brush.SetSurroundColors(colors, &count), Ok);
    const QImage image = Paint(brush, path.ToQPainterPath());
    ExpectProbes(image, {
                            {178, 178, {131, 131, 8, 255}},
                            {206, 111, {252, 11, 9, 255}}, // just past point 0: 1 % of the way to green
                            {109, 206, {9, 255, 9, 255}},  // just past point 3: green to green
                        },
                 3);
}

// Two figures (a ring): each paints its own fan around the common centre, and the alternate fill
// rule leaves the hole clear.
TEST(PathGradientBrush, RingLeavesItsHoleClear)
{
    GraphicsPath path;
    path.AddEllipse(10.0f, 10.0f, 200.0f, 200.0f);
    path.AddEllipse(60.0f, 60.0f, 100.0f, 100.0f);
    PathGradientBrush brush(&path);
    brush.SetCenterColor(Color(255, 0, 0, 0));
    const QImage image = Paint(brush, RectPath(0, 0, 220, 220), QSize(220, 220));
    ExpectProbes(image, {{110, 110, Clear}, {140, 110, Clear}, {110, 30, {206, 206, 206, 255}}, {0, 0, Clear}}, 3);
}

// Rectangle (0, 0, 200, 100) with the centre moved to (50, 50): black centre, white rim. The ray
// through (150.5, 50.5) meets the right side at t = 100.5 / 150; the one through (25.5, 50.5)
// meets the left side at t = 24.5 / 50; grey = 255 t.
TEST(PathGradientBrush, RectangleWithOffCentreCentre)
{
    const PointF rect[] = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
    PathGradientBrush brush(rect, 4);
    PointF center;
    brush.GetCenterPoint(&center);
    EXPECT_EQ(center, PointF(100, 50));
    ASSERT_EQ(brush.SetCenterPoint(PointF(50, 50)), Ok);
    ASSERT_EQ(brush.SetCenterColor(Color(255, 0, 0, 0)), Ok);
    const QImage image = Paint(brush, RectPath(0, 0, 200, 100));
    ExpectProbes(image, {
                            {150, 50, {171, 171, 171, 255}},
                            {25, 50, {125, 125, 125, 255}},
                            {50, 50, {3, 3, 3, 255}},      // t = 0.01 towards the bottom side
                            {50, 75, {130, 130, 130, 255}}, // (50.5, 75.5): bottom side, t = 25.5 / 50
                            {198, 2, {252, 252, 252, 255}}, // (198.5, 2.5): right side, t = 0.99
                        });
}

// A corner billions of units away (a damaged file, an extreme zoom) paints what falls on the
// image and nothing undefined: the rows and columns it reaches are pinned to what an int holds.
TEST(PathGradientBrush, FarOffCornersPaintTheVisiblePart)
{
    for (const float far : {4.0e9f, -4.0e9f, 1.0e30f}) {
        const PointF corners[] = {{10, 10}, {300, 20}, {40, far}};
        PathGradientBrush brush(corners, 3);
        ASSERT_EQ(brush.SetCenterColor(Color(255, 255, 0, 0)), Ok);
        QPainterPath area;
        area.addRect(0, 0, 320, 240);
        const QImage image = Paint(brush, area);
        EXPECT_EQ(image.size(), QSize(320, 240)) << far;
    }
}

// Focus scales: the boundary scaled about the centre holds the pure centre colour and the ramp runs
// across the band from it to the rim. On the red-centre, blue-rim ellipse of radii 100 x 50:
// (0.5, 0.5) gives u = (1 - t) / (1 - 0.5); (0.5, 0.25) a core of radii 50 x 12.5, so along the
// axes u runs from the core's rim (x 200, y 112.5) to the outer rim (x 250, y 150).
TEST(PathGradientBrush, FocusScalesGiveAFlatCore)
{
    struct Case {
        REAL x, y;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {0.5f, 0.5f,
         {
             {149, 99, {255, 0, 0, 255}},
             {189, 99, {255, 0, 0, 255}},   // t = 0.395
             {149, 119, {255, 0, 0, 255}},  // t = 0.39
             {110, 80, {227, 0, 28, 255}},  // (-39.5, -19.5): t = 0.5551, u = 0.8898
             {224, 99, {130, 0, 125, 255}}, // t = 0.7451, u = 0.5099
             {246, 99, {18, 0, 237, 255}},  // t = 0.9651, u = 0.0699
         }},
        {0.5f, 0.25f,
         {
             {189, 99, {255, 0, 0, 255}},   // (39.5, -0.5): inside the core
             {109, 100, {255, 0, 0, 255}},  // (-40.5, 0.5): inside the core
             {149, 110, {255, 0, 0, 255}},  // (-0.5, 10.5): inside the core
             {149, 124, {173, 0, 82, 255}}, // y 124.5 in the band 112.5..150: u = 0.68
             {224, 99, {130, 0, 125, 255}}, // x 224.5 in the band 200..250: u = 0.51
         }},
    };
    const auto ellipse = Ellipse(150, 100, 100, 50);
    for (const Case& c : cases) {
        PathGradientBrush brush(ellipse.data(), INT(ellipse.size()));
        brush.SetCenterColor(Color(255, 255, 0, 0));
        Color blue(255, 0, 0, 255);
        INT one = 1;
        brush.SetSurroundColors(&blue, &one);
        ASSERT_EQ(brush.SetFocusScales(c.x, c.y), Ok);
        REAL fx = 0, fy = 0;
        brush.GetFocusScales(&fx, &fy);
        EXPECT_EQ(fx, c.x);
        EXPECT_EQ(fy, c.y);
        SCOPED_TRACE(testing::Message() << "focus " << c.x << ", " << c.y);
        ExpectProbes(Paint(brush, PolygonPath(ellipse)), c.probes, 4);
    }
}

// Preset colours (position 0 at the boundary, 1 at the centre) on a circle of radius 100:
// red at the rim, green half-way, blue at the centre.
TEST(PathGradientBrush, ThreeStopPresetBlend)
{
    const auto circle = Ellipse(110, 110, 100, 100);
    PathGradientBrush brush(circle.data(), INT(circle.size()));
    const Color stops[] = {Color(255, 255, 0, 0), Color(255, 0, 255, 0), Color(255, 0, 0, 255)};
    const REAL positions[] = {0.0f, 0.5f, 1.0f};
    ASSERT_EQ(brush.SetInterpolationColors(stops, positions, 3), Ok);
    ASSERT_EQ(brush.GetInterpolationColorCount(), 3);
    Color got[3];
    REAL gotPositions[3];
    ASSERT_EQ(brush.GetInterpolationColors(got, gotPositions, 3), Ok);
    EXPECT_EQ(got[1].GetValue(), 0xFF00FF00u);
    EXPECT_EQ(gotPositions[1], 0.5f);

    const QImage image = Paint(brush, PolygonPath(circle));
    // Distances from (110, 110) to the pixel centres: 0.71, 50.5, 75.5, 97.5.
    ExpectProbes(image, {
                            {109, 109, {0, 4, 251, 255}},   // u = 0.9929: between green and blue
                            {160, 109, {3, 252, 0, 255}},   // u = 0.495: nearly green
                            {185, 109, {130, 125, 0, 255}}, // u = 0.245: between red and green
                            {207, 109, {242, 13, 0, 255}},  // u = 0.025
                        });

    // Rejected arrays leave the stops as they were.
    const REAL notFromZero[] = {0.1f, 0.5f, 1.0f};
    const REAL notToOne[] = {0.0f, 0.5f, 0.9f};
    EXPECT_EQ(brush.SetInterpolationColors(stops, notFromZero, 3), InvalidParameter);
    EXPECT_EQ(brush.SetInterpolationColors(stops, notToOne, 3), InvalidParameter);
    EXPECT_EQ(brush.SetInterpolationColors(stops, positions, 1), InvalidParameter);
    EXPECT_EQ(brush.SetInterpolationColors(nullptr, positions, 3), InvalidParameter);
    EXPECT_EQ(brush.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(brush.GetLastStatus(), Ok);
    EXPECT_EQ(brush.GetInterpolationColorCount(), 3);
    const QImage again = Paint(brush, PolygonPath(circle));
    EXPECT_EQ(again, image);
}

// Unsorted positions are read interval by interval, the first containing the position winning:
// 0, 0.25, 0.5, 0.312, 1 makes 0.4 fall in [0.25, 0.5].
TEST(PathGradientBrush, UnsortedPresetPositions)
{
    const auto circle = Ellipse(110, 110, 100, 100);
    PathGradientBrush brush(circle.data(), INT(circle.size()));
    const Color green(255, 0, 128, 0), yellow(255, 255, 255, 0);
    const Color stops[] = {green, yellow, green, yellow, yellow};
    const REAL positions[] = {0.0f, 0.25f, 0.5f, 0.312f, 1.0f};
    ASSERT_EQ(brush.SetInterpolationColors(stops, positions, 5), Ok);
    const QImage image = Paint(brush, PolygonPath(circle));
    // (170.5, 110.5): distance 60.5, u = 0.395: 58 % of the way from yellow (0.25) to green (0.5).
    // (135.5, 110.5): distance 25.5, u = 0.745: yellow.
    ExpectProbes(image, {{170, 110, {107, 181, 0, 255}}, {135, 110, {255, 255, 0, 255}}});
}

// Blend factors: factor 0 at the boundary, 1 from half-way in: the inner half is the centre colour.
TEST(PathGradientBrush, BlendFactors)
{
    const auto circle = Ellipse(110, 110, 100, 100);
    PathGradientBrush brush(circle.data(), INT(circle.size()));
    brush.SetCenterColor(Color(255, 0, 0, 0));
    const REAL factors[] = {0.0f, 1.0f, 1.0f};
    const REAL positions[] = {0.0f, 0.5f, 1.0f};
    ASSERT_EQ(brush.SetBlend(factors, positions, 3), Ok);
    ASSERT_EQ(brush.GetBlendCount(), 3);
    REAL gotFactors[3], gotPositions[3];
    ASSERT_EQ(brush.GetBlend(gotFactors, gotPositions, 3), Ok);
    EXPECT_EQ(gotFactors[1], 1.0f);
    EXPECT_EQ(gotPositions[2], 1.0f);
    EXPECT_EQ(brush.GetBlend(gotFactors, gotPositions, 2), InsufficientBuffer);
    const QImage image = Paint(brush, PolygonPath(circle));
    // Distance 25.5 (u = 0.745): black; 75.5 (u = 0.245, factor 0.49): grey 130.
    ExpectProbes(image, {{135, 110, {0, 0, 0, 255}}, {185, 110, {130, 130, 130, 255}}});

    // A preset replaces the blend and a blend replaces the preset.
    const Color stops[] = {Color(255, 255, 0, 0), Color(255, 0, 0, 255)};
    const REAL ends[] = {0.0f, 1.0f};
    ASSERT_EQ(brush.SetInterpolationColors(stops, ends, 2), Ok);
    EXPECT_EQ(brush.GetBlendCount(), 1);
    ASSERT_EQ(brush.SetBlend(factors, positions, 3), Ok);
    EXPECT_EQ(brush.GetInterpolationColorCount(), 0);
    const REAL bad[] = {0.0f, 0.5f, 0.7f};
    EXPECT_EQ(brush.SetBlend(factors, bad, 3), InvalidParameter);
    EXPECT_EQ(brush.GetBlendCount(), 3);
}

// One surround colour per vertex of the triangle (0, 0), (300, 0), (0, 300): red, green, blue;
// black centre at the centroid (100, 100). Along an edge the surround colour runs between its
// vertices' colours; towards the centre it fades to black.
TEST(PathGradientBrush, PerPointSurroundColoursOnTriangle)
{
    const PointF triangle[] = {{0, 0}, {300, 0}, {0, 300}};
    PathGradientBrush brush(triangle, 3);
    brush.SetCenterColor(Color(255, 0, 0, 0));
    const Color colors[] = {Color(255, 255, 0, 0), Color(255, 0, 255, 0), Color(255, 0, 0, 255)};
    INT count = 3;
    ASSERT_EQ(brush.SetSurroundColors(colors, &count), Ok);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(brush.GetSurroundColorCount(), 3);

    const QImage image = Paint(brush, PolygonPath({{0, 0}, {300, 0}, {0, 300}}), QSize(320, 320));
    ExpectProbes(image, {
                            // (149.5, 1.5): meets the top edge at x = 150.25 (s = 0.5008), t = 0.985.
                            {149, 1, {125, 126, 0, 255}},
                            // (149.5, 149.5): the hypotenuse's middle, t = 0.99.
                            {149, 149, {0, 126, 126, 255}},
                            // (1.5, 149.5): the left edge's middle (s = 0.5 from blue to red), t = 0.985.
                            {1, 149, {125, 0, 126, 255}},
                            // (100.5, 100.5): next to the centre.
                            {100, 100, {1, 1, 1, 255}},
                        },
                 3);

    // More colours than points fail and keep the old ones; a shorter list repeats its last colour.
    const Color four[] = {colors[0], colors[1], colors[2], colors[0]};
    INT tooMany = 4;
    EXPECT_EQ(brush.SetSurroundColors(four, &tooMany), InvalidParameter);
    EXPECT_EQ(tooMany, 4);
    EXPECT_EQ(brush.GetSurroundColorCount(), 3);
    INT two = 2;
    ASSERT_EQ(brush.SetSurroundColors(colors, &two), Ok);
    const QImage shorter = Paint(brush, PolygonPath({{0, 0}, {300, 0}, {0, 300}}), QSize(320, 320));
    // The hypotenuse now runs from green to green.
    EXPECT_TRUE(PixelIs(shorter, 149, 149, {0, 252, 0, 255}, 3));
    Color small[1];
    INT smallCount = 1;
    EXPECT_EQ(brush.GetSurroundColors(small, &smallCount), InvalidParameter);
}

// Centre (-100, 50) left of the square (0, 0, 100, 100): a pixel takes its colour along the ray from
// the centre, measured to where the ray leaves the square (the far side): t = (x + 0.5 + 100) / 200.
// Nothing is painted outside the square although the fan covers it.
TEST(PathGradientBrush, CentreOutsideThePath)
{
    const PointF square[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    PathGradientBrush brush(square, 4);
    ASSERT_EQ(brush.SetCenterPoint(PointF(-100, 50)), Ok);
    brush.SetCenterColor(Color(255, 0, 0, 0));
    const QTransform shift = QTransform::fromTranslate(150, 20);
    const QImage image = Paint(brush, RectPath(0, 0, 300, 140), QSize(300, 140), shift);
    ExpectProbes(image, {
                            {150, 69, {128, 128, 128, 255}}, // x = 0.5: t = 0.5025
                            {200, 69, {192, 192, 192, 255}}, // x = 50.5: t = 0.7525
                            {248, 69, {253, 253, 253, 255}}, // x = 98.5
                            {100, 69, Clear},                // between the centre and the square
                            {50, 69, Clear},                 // at the centre
                            {150, 10, Clear},                // above the square
                        });
}

// The brush transform maps the boundary and the centre into world space, prepending by default:
// translate (20, 10) then scale 2 prepended maps p to 2 p + (20, 10).
TEST(PathGradientBrush, BrushTransform)
{
    const PointF rect[] = {{0, 0}, {60, 0}, {60, 30}, {0, 30}};
    PathGradientBrush moved(rect, 4);
    moved.SetCenterColor(Color(255, 0, 0, 0));
    moved.SetCenterPoint(PointF(15, 15));
    ASSERT_EQ(moved.TranslateTransform(20, 10), Ok);
    ASSERT_EQ(moved.ScaleTransform(2, 2), Ok);
    Matrix m;
    ASSERT_EQ(moved.GetTransform(&m), Ok);
    REAL e[6];
    m.GetElements(e);
    EXPECT_EQ(std::vector<REAL>(e, e + 6), (std::vector<REAL>{2, 0, 0, 2, 20, 10}));

    const PointF placed[] = {{20, 10}, {140, 10}, {140, 70}, {20, 70}};
    PathGradientBrush direct(placed, 4);
    direct.SetCenterColor(Color(255, 0, 0, 0));
    direct.SetCenterPoint(PointF(50, 40));
    const QImage a = Paint(moved, RectPath(0, 0, 160, 80), QSize(160, 80));
    const QImage b = Paint(direct, RectPath(0, 0, 160, 80), QSize(160, 80));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{25, 15}, {50, 40}, {100, 40}, {138, 68}, {10, 5}, {150, 75}})
        EXPECT_TRUE(PixelIs(a, x, y, [&] {
            const QColor c = QColor::fromRgba(qUnpremultiply(b.pixel(x, y)));
            return Rgba{c.red(), c.green(), c.blue(), c.alpha()};
        }(), 1));

    // Rotating a quarter turn clockwise about the origin takes (x, y) to (-y, x).
    ASSERT_EQ(moved.ResetTransform(), Ok);
    ASSERT_EQ(moved.RotateTransform(90), Ok);
    ASSERT_EQ(moved.TranslateTransform(100, 0, MatrixOrderAppend), Ok);
    const QImage turned = Paint(moved, RectPath(0, 0, 160, 80), QSize(160, 80));
    // The centre (15, 15) lands at (85, 15); device (84.5, 14.5) is brush (14.5, 15.5), a thirtieth
    // of the way to the corner (0, 30). Brush (59, 1), near a corner, lands at (99, 59).
    EXPECT_TRUE(PixelIs(turned, 84, 14, {8, 8, 8, 255}, 2));
    EXPECT_TRUE(PixelIs(turned, 110, 40, Clear));
    EXPECT_GT(qAlpha(turned.pixel(98, 58)), 200);
    EXPECT_EQ(moved.SetTransform(nullptr), InvalidParameter);
    EXPECT_EQ(moved.MultiplyTransform(nullptr), InvalidParameter);
}

// The brush transform maps the boundary; the world transform maps the whole fill.
TEST(PathGradientBrush, WorldTransformScalesTheGradient)
{
    const PointF rect[] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    PathGradientBrush brush(rect, 4);
    brush.SetCenterColor(Color(255, 0, 0, 0));
    const QTransform world = QTransform::fromScale(2, 2);
    const QImage image = Paint(brush, RectPath(0, 0, 200, 100), QSize(220, 120), world);
    // Device (150.5, 50.5) is world (75.25, 25.25): the ray from (50, 25) meets x = 100 at t = 0.505.
    ExpectProbes(image, {{150, 50, {129, 129, 129, 255}}, {205, 50, Clear}});
}

TEST(PathGradientBrush, WrapModeTilesTheRectangle)
{
    const PointF square[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    PathGradientBrush brush(square, 4, WrapModeTile);
    brush.SetCenterColor(Color(255, 0, 0, 0));
    EXPECT_EQ(brush.GetWrapMode(), WrapModeTile);
    QImage tiled = Paint(brush, RectPath(0, 0, 160, 80), QSize(160, 80));
    // Every tile repeats the first.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 7}, {20, 20}, {33, 12}}) {
        EXPECT_EQ(tiled.pixel(x, y), tiled.pixel(x + 40, y));
        EXPECT_EQ(tiled.pixel(x, y), tiled.pixel(x + 120, y + 40));
    }
    EXPECT_TRUE(PixelIs(tiled, 60, 20, {0, 0, 0, 255}, 8));

    // Flip X mirrors every second tile: pixel 5 of tile 0 matches pixel 34 of tile 1.
    ASSERT_EQ(brush.SetWrapMode(WrapModeTileFlipX), Ok);
    ASSERT_EQ(brush.SetCenterPoint(PointF(10, 20)), Ok);
    const QImage flipped = Paint(brush, RectPath(0, 0, 160, 80), QSize(160, 80));
    EXPECT_EQ(flipped.pixel(5, 20), flipped.pixel(74, 20));
    EXPECT_NE(flipped.pixel(5, 20), flipped.pixel(45, 20));
    EXPECT_EQ(brush.SetWrapMode(WrapMode(7)), InvalidParameter);
    EXPECT_EQ(brush.GetWrapMode(), WrapModeTileFlipX);

    // Clamp paints the square once.
    ASSERT_EQ(brush.SetWrapMode(WrapModeClamp), Ok);
    const QImage once = Paint(brush, RectPath(0, 0, 160, 80), QSize(160, 80));
    EXPECT_TRUE(PixelIs(once, 60, 20, Clear));
}

// Gamma correction interpolates in linear light: half-way from black to white is 0.5 in linear
// light, 255 * 0.5^(1/2.2) = 186 on screen, instead of 128.
TEST(PathGradientBrush, GammaCorrection)
{
    const PointF rect[] = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
    PathGradientBrush brush(rect, 4);
    brush.SetCenterColor(Color(255, 0, 0, 0));
    const QImage plain = Paint(brush, RectPath(0, 0, 200, 200), QSize(200, 200));
    ASSERT_EQ(brush.SetGammaCorrection(TRUE), Ok);
    EXPECT_TRUE(brush.GetGammaCorrection());
    const QImage gamma = Paint(brush, RectPath(0, 0, 200, 200), QSize(200, 200));
    // (149.5, 99.5): t = 49.5 / 100 ... from (100, 100) the right side at t = 0.495.
    EXPECT_TRUE(PixelIs(plain, 149, 99, {126, 126, 126, 255}));
    EXPECT_TRUE(PixelIs(gamma, 149, 99, {185, 185, 185, 255}, 3));
}

TEST(PathGradientBrush, TranslucentColoursStayTranslucent)
{
    const auto circle = Ellipse(110, 110, 100, 100);
    PathGradientBrush brush(circle.data(), INT(circle.size()));
    Color clear(0, 255, 255, 255);
    INT one = 1;
    brush.SetSurroundColors(&clear, &one);
    const QImage image = Paint(brush, PolygonPath(circle));
    // White centre fading to clear white: distance 50.5 gives alpha 255 * 0.495.
    EXPECT_TRUE(PixelIs(image, 160, 109, {255, 255, 255, 126}, 3));
}

TEST(PathGradientBrush, InvalidBrushes)
{
    const PointF one[] = {{1, 1}};
    const PointF bad[] = {{0, 0}, {std::nanf(""), 0}, {10, 10}};
    PathGradientBrush nullPoints(static_cast<const PointF*>(nullptr), 3);
    PathGradientBrush tooFew(one, 1);
    PathGradientBrush notFinite(bad, 3);
    for (PathGradientBrush* brush : {&nullPoints, &tooFew, &notFinite}) {
        EXPECT_EQ(brush->GetLastStatus(), InvalidParameter);
        EXPECT_EQ(brush->SetCenterColor(Color(255, 0, 0, 0)), InvalidParameter);
        PointF p;
        EXPECT_EQ(brush->GetCenterPoint(&p), InvalidParameter);
        EXPECT_EQ(brush->ToDeviceBrush(QTransform(), QRectF(0, 0, 10, 10)).style(), Qt::NoBrush);
    }
    // Valid brush, invalid arguments.
    const PointF tri[] = {{0, 0}, {10, 0}, {0, 10}};
    PathGradientBrush brush(tri, 3);
    EXPECT_EQ(brush.SetCenterPoint(PointF(INFINITY, 0)), InvalidParameter);
    EXPECT_EQ(brush.SetFocusScales(std::nanf(""), 0), InvalidParameter);
    EXPECT_EQ(brush.GetCenterPoint(static_cast<PointF*>(nullptr)), InvalidParameter);
    INT zero = 0;
    Color c;
    EXPECT_EQ(brush.SetSurroundColors(&c, &zero), InvalidParameter);
    EXPECT_EQ(brush.SetSurroundColors(&c, nullptr), InvalidParameter);
}

TEST(PathGradientBrush, IntegerPointsAndCloneAreIndependent)
{
    const Point pts[] = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
    PathGradientBrush brush(pts, 4);
    Point center;
    ASSERT_EQ(brush.GetCenterPoint(&center), Ok);
    EXPECT_EQ(center, Point(50, 30));
    Rect bounds;
    ASSERT_EQ(brush.GetRectangle(&bounds), Ok);
    EXPECT_EQ(bounds, Rect(0, 0, 100, 60));
    brush.SetCenterColor(Color(255, 10, 20, 30));

    // Integer forms round X, Y, width and height each to the nearest unit: bounds (0.4, 0.6, 10.2,
    // 19.6), centroid (3.8, 7.13).
    const PointF fractional[] = {{0.4f, 0.6f}, {10.6f, 0.6f}, {0.4f, 20.2f}};
    PathGradientBrush uneven(fractional, 3);
    ASSERT_EQ(uneven.GetRectangle(&bounds), Ok);
    EXPECT_EQ(bounds, Rect(0, 1, 10, 20));
    ASSERT_EQ(uneven.GetCenterPoint(&center), Ok);
    EXPECT_EQ(center, Point(4, 7));

    Brush* copy = brush.Clone();
    auto* clone = dynamic_cast<PathGradientBrush*>(copy);
    ASSERT_NE(clone, nullptr);
    brush.SetCenterColor(Color(255, 200, 0, 0));
    Color cc;
    clone->GetCenterColor(&cc);
    EXPECT_EQ(cc.GetValue(), Color(255, 10, 20, 30).GetValue());
    delete copy;
}

// The rasteriser on its own: a fan of many thin triangles leaves no gap between neighbours, and
// reaches EdgeReach beyond the boundary but no further.
TEST(PathGradientRasterizer, FanCoversThePolygonWithoutGaps)
{
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    PathGradientColors colors;
    colors.centerColor = 0xFF000000;
    PathGradientRasterizer rasterizer(QPointF(50, 50), colors);
    std::vector<PathGradientVertex> figure;
    for (int i = 0; i < 97; ++i) {
        const double a = i * 2 * 3.14159265358979 / 97;
        const QPointF p(50 + 40 * std::cos(a), 50 + 40 * std::sin(a));
        figure.push_back({p, QPointF(50, 50), 0xFFFFFFFF});
    }
    rasterizer.AddFigure(figure);
    rasterizer.Render(image);
    int holes = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const double d = std::hypot(x + 0.5 - 50, y + 0.5 - 50);
            // Inside the inscribed circle of the 97-gon every pixel is painted.
            if (d < 39.9 && qAlpha(image.pixel(x, y)) != 255)
                ++holes;
            // Well outside nothing is.
            if (d > 41.5) {
                EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(holes, 0);

    // A square's right edge at x = 60: pixel centres 0.5 beyond are reached, 1.5 beyond are not.
    QImage square(100, 100, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    PathGradientRasterizer r2(QPointF(50, 50), colors);
    r2.AddFigure({{QPointF(40, 40), QPointF(50, 50), 0xFFFFFFFF},
                  {QPointF(60, 40), QPointF(50, 50), 0xFFFFFFFF},
                  {QPointF(60, 60), QPointF(50, 50), 0xFFFFFFFF},
                  {QPointF(40, 60), QPointF(50, 50), 0xFFFFFFFF}});
    r2.Render(square);
    EXPECT_EQ(square.pixel(60, 50), 0xFFFFFFFFu);
    EXPECT_EQ(qAlpha(square.pixel(61, 50)), 0);
    // (59.5, 50.5): t = 0.95 from the black centre.
    EXPECT_EQ(square.pixel(59, 50), qRgb(242, 242, 242));
}

// The device brush is an image laid over the fill area: it covers the whole area (a texture
// repeats beyond its image) and, for an area too large to render pixel for pixel, is coarser
// with a transform that stretches it back.
TEST(PathGradientBrush, DeviceImageCoversTheArea)
{
    const PointF rect[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    PathGradientBrush brush(rect, 4);
    const QBrush small = brush.ToDeviceBrush(QTransform(), QRectF(-20.5, 10.25, 300, 200));
    EXPECT_EQ(small.style(), Qt::TexturePattern);
    EXPECT_EQ(small.textureImage().size(), QSize(301, 201));
    EXPECT_EQ(small.transform(), QTransform::fromTranslate(-21, 10));

    const QBrush huge = brush.ToDeviceBrush(QTransform::fromScale(10, 10), QRectF(0, 0, 10000, 10000));
    const QSize size = huge.textureImage().size();
    EXPECT_LE(double(size.width()) * size.height(), 8.0 * 1024 * 1024 + 2 * 10000);
    // Whole image pixels, each a little over three device pixels: at least the area, at most one more.
    const double covered = huge.transform().m11() * size.width();
    EXPECT_GE(covered, 10000.0);
    EXPECT_LE(covered, 10000.0 + huge.transform().m11());
    // White inside the square (device 0..1000), clear beyond it.
    EXPECT_EQ(huge.textureImage().pixel(size.width() / 20, size.height() / 20), 0xFFFFFFFFu);
    EXPECT_EQ(huge.textureImage().pixel(size.width() / 2, size.height() / 2), 0u);

    EXPECT_EQ(brush.ToDeviceBrush(QTransform(), QRectF()).color().alpha(), 0);
}

// Through Graphics on a bitmap, anti-aliased, under a world transform and a clip. GDI+ puts pixel
// centres on whole coordinates, so with the translation (10, 20) pixel (x, y) shows world
// (x - 10, y - 20). The red-centre, blue-rim ellipse of radii 100 x 50 around (150, 100):
// t = 0 at pixel (160, 120), 0.25 at (185, 120), 0.8 at (160, 160); the clip ends at device x 190.
TEST(PathGradientBrush, FillsThroughGraphics)
{
    GraphicsPath path;
    path.AddEllipse(50.0f, 50.0f, 200.0f, 100.0f);
    PathGradientBrush brush(&path);
    brush.SetCenterPoint(PointF(150, 100));
    brush.SetCenterColor(Color(255, 255, 0, 0));
    Color blue(255, 0, 0, 255);
    INT one = 1;
    brush.SetSurroundColors(&blue, &one);

    Bitmap bitmap(320, 240, PixelFormat32bppARGB);
    {
        Graphics g(&bitmap);
        g.SetSmoothingMode(SmoothingModeAntiAlias);
        g.TranslateTransform(10, 20);
        g.SetClip(RectF(0, 0, 180, 300));
        ASSERT_EQ(g.FillPath(&brush, &path), Ok);
    }
    struct Case {
        int x, y;
        Rgba want;
    };
    const Case cases[] = {
        {160, 120, {255, 0, 0, 255}},
        {185, 120, {191, 0, 64, 255}},
        {160, 160, {51, 0, 204, 255}},
        {200, 120, Clear},  // beyond the clip
        {40, 120, Clear},   // beyond the rim (world x 30)
    };
    for (const Case& c : cases) {
        Color got;
        ASSERT_EQ(bitmap.GetPixel(c.x, c.y, &got), Ok);
        EXPECT_EQ(got.GetA(), c.want.a) << c.x << "," << c.y;
        if (c.want.a != 0) {
            EXPECT_NEAR(got.GetR(), c.want.r, 2) << c.x << "," << c.y;
            EXPECT_NEAR(got.GetG(), c.want.g, 2) << c.x << "," << c.y;
            EXPECT_NEAR(got.GetB(), c.want.b, 2) << c.x << "," << c.y;
        }
    }

    // A rectangle filled with a triangle's brush is painted inside the triangle only.
    const PointF triangle[] = {{20, 20}, {100, 20}, {100, 100}};
    PathGradientBrush tri(triangle, 3);
    Bitmap other(120, 120, PixelFormat32bppARGB);
    {
        Graphics g(&other);
        ASSERT_EQ(g.FillRectangle(&tri, 0, 0, 120, 120), Ok);
    }
    Color inside, outside;
    other.GetPixel(80, 40, &inside);
    other.GetPixel(30, 80, &outside);
    EXPECT_EQ(inside.GetValue(), Color::White);
    EXPECT_EQ(outside.GetA(), 0);
}

// The answers the native library gives for a brush as made and for its getters.
TEST(PathGradientBrush, DefaultsAndGettersAsTheNativeLibrary)
{
    GraphicsPath ellipse;
    ellipse.AddEllipse(0.0f, 0.0f, 100.0f, 50.0f);
    const PointF triangle[] = {{0, 0}, {90, 0}, {0, 60}};
    struct Case { const char* name; std::function<PathGradientBrush*()> make; PointF center; INT points; };
    const Case cases[] = {
        {"ellipse (0, 0, 100, 50)", [&] { return new PathGradientBrush(&ellipse); }, PointF(53.846f, 25), 13},
        {"triangle", [&] { return new PathGradientBrush(triangle, 3); }, PointF(30, 20), 3},
    };
    for (const Case& c : cases) {
        std::unique_ptr<PathGradientBrush> brush(c.make());
        PointF center;
        ASSERT_EQ(brush->GetCenterPoint(&center), Ok) << c.name;
        EXPECT_NEAR(center.X, c.center.X, 1e-3f) << c.name;
        EXPECT_NEAR(center.Y, c.center.Y, 1e-3f) << c.name;
        EXPECT_EQ(brush->GetSurroundColorCount(), c.points) << c.name;
        // The default blend is the one factor 1.
        EXPECT_EQ(brush->GetBlendCount(), 1) << c.name;
        REAL f = 0, p = 0;
        ASSERT_EQ(brush->GetBlend(&f, &p, 1), Ok) << c.name;
        EXPECT_EQ(f, 1.0f) << c.name;
    }

    // Two colours on three points: read back one per point, the last repeated.
    PathGradientBrush brush(triangle, 3);
    const Color set[] = {Color(255, 255, 0, 0), Color(255, 0, 0, 255)};
    INT two = 2;
    ASSERT_EQ(brush.SetSurroundColors(set, &two), Ok);
    Color got[3];
    INT count = 3;
    ASSERT_EQ(brush.GetSurroundColors(got, &count), Ok);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(got[0].GetValue(), set[0].GetValue());
    EXPECT_EQ(got[1].GetValue(), set[1].GetValue());
    EXPECT_EQ(got[2].GetValue(), set[1].GetValue());

    const Color stops[] = {Color(255, 0, 0, 0), Color(255, 255, 255, 255), Color(255, 255, 0, 0)};
    const REAL positions[] = {0, 0.5f, 1};
    REAL factors[3] = {}, gotPositions[3] = {};
    Color gotStops[3];
    struct Getter { const char* name; std::function<Status(PathGradientBrush&)> call; Status expected; };
    const Getter getters[] = {
        {"default blend into none", [&](PathGradientBrush& b) { return b.GetBlend(factors, gotPositions, 0); }, InsufficientBuffer},
        {"one factor is accepted", [&](PathGradientBrush& b) { return b.SetBlend(positions + 1, positions + 1, 1); }, Ok},
        {"presets when none are set", [&](PathGradientBrush& b) { return b.GetInterpolationColors(gotStops, gotPositions, 3); }, GenericError},
        {"three presets into two", [&](PathGradientBrush& b) {
             b.SetInterpolationColors(stops, positions, 3);
             return b.GetInterpolationColors(gotStops, gotPositions, 2);
         }, InsufficientBuffer},
        {"three presets into three", [&](PathGradientBrush& b) {
             b.SetInterpolationColors(stops, positions, 3);
             return b.GetInterpolationColors(gotStops, gotPositions, 3);
         }, Ok},
        {"surround colours into too few", [&](PathGradientBrush& b) {
             INT one = 1;
             return b.GetSurroundColors(gotStops, &one);
         }, InvalidParameter},
    };
    for (const Getter& g : getters) {
        PathGradientBrush b(triangle, 3);
        EXPECT_EQ(g.call(b), g.expected) << g.name;
    }
}

TEST(PathGradientBrush, AClipShowsTheSamePixelsOfTheGradientWhateverTheSurface)
{
    // The gradient is laid out only over what the surface and the clip let through: on a
    // small surface and on a large one the clipped fill gives the same pixels, and none
    // outside the clip.
    auto ellipse = [](GraphicsPath& p) { p.AddEllipse(20.0f, 10.0f, 260.0f, 180.0f); };
    auto star = [](GraphicsPath& p) {
        PointF pts[10];
        for (int i = 0; i < 10; ++i) {
            const double a = i * 3.14159265358979 / 5.0, r = i % 2 ? 40.0 : 110.0;
            pts[i] = PointF(REAL(150 + r * std::cos(a)), REAL(100 + r * std::sin(a)));
        }
        p.AddPolygon(pts, 10);
    };
    auto wide = [](GraphicsPath& p) { p.AddRectangle(RectF(-1e6f, -1e6f, 2e6f, 2e6f)); };
    struct Case {
        const char* what;
        std::function<void(GraphicsPath&)> figure;
        REAL scale;
        RectF clip;
    };
    const Case cases[] = {
        {"ellipse, clip inside", ellipse, 1.0f, RectF(100, 60, 50, 40)},
        {"ellipse, clip over the rim", ellipse, 1.0f, RectF(0, 0, 90, 70)},
        {"star (fans cut back), clip over a point", star, 1.0f, RectF(200, 70, 70, 60)},
        {"scaled star", star, 0.75f, RectF(40, 30, 100, 90)},
        {"a figure far larger than the surface", wide, 1.0f, RectF(30, 40, 64, 64)},
    };
    for (const Case& c : cases) {
        auto paint = [&](int width, int height) {
            auto bitmap = std::make_unique<Bitmap>(width, height, PixelFormat32bppARGB);
            GraphicsPath path;
            c.figure(path);
            PathGradientBrush brush(&path);
            brush.SetCenterColor(Color(255, 255, 200, 0));
            Color blue(255, 0, 0, 255);
            INT one = 1;
            brush.SetSurroundColors(&blue, &one);
            Graphics g(bitmap.get());
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            g.TranslateTransform(7, 5);
            g.ScaleTransform(c.scale, c.scale);
            g.SetClip(c.clip);
            EXPECT_EQ(g.FillPath(&brush, &path), Ok) << c.what;
            return bitmap;
        };
        const auto small = paint(320, 240), large = paint(960, 720);
        const QImage& a = *small->GetNativeImage();
        const QImage& b = *large->GetNativeImage();
        const QRect device = QRectF(7 + c.clip.X * c.scale, 5 + c.clip.Y * c.scale, c.clip.Width * c.scale,
                                    c.clip.Height * c.scale)
                                 .toAlignedRect()
                                 .adjusted(-1, -1, 1, 1);  // the clip's edge pixels
        int painted = 0, differing = 0, spilled = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) {
                if (x < a.width() && y < a.height()) {
                    differing += a.pixel(x, y) != b.pixel(x, y);
                    painted += qAlpha(a.pixel(x, y)) != 0;
                }
                if (!device.contains(x, y))
                    spilled += qAlpha(b.pixel(x, y)) != 0;
            }
        EXPECT_GT(painted, 100) << c.what;
        EXPECT_EQ(differing, 0) << c.what;
        EXPECT_EQ(spilled, 0) << c.what;
    }
}

// Shapes make their brushes anew on every paint and the painted image is kept for the next
// brush alike: a brush that differs in any one setting paints what it paints on a thread that
// has painted nothing before.
TEST(PathGradientBrush, AChangedBrushPaintsItsOwnImageAfterAKeptOne)
{
    const std::vector<PointF> corners = {{20, 20}, {200, 30}, {180, 160}, {30, 140}};
    const QPainterPath area = PolygonPath(corners);
    const auto base = [&] {
        auto brush = std::make_unique<PathGradientBrush>(corners.data(), INT(corners.size()));
        brush->SetCenterColor(Color(255, 250, 20, 20));
        Color rim(255, 20, 20, 250);
        INT one = 1;
        brush->SetSurroundColors(&rim, &one);
        return brush;
    };
    const Color stops[] = {Color(255, 255, 0, 0), Color(255, 0, 255, 0), Color(255, 0, 0, 255)};
    const REAL positions[] = {0, 0.4f, 1}, factors[] = {0, 0.8f, 1};
    const struct {
        const char* name;
        std::function<void(PathGradientBrush&)> change;
    } changes[] = {
        {"centre colour", [](PathGradientBrush& b) { b.SetCenterColor(Color(255, 0, 200, 0)); }},
        {"centre point", [](PathGradientBrush& b) { b.SetCenterPoint(PointF(60, 50)); }},
        {"focus", [](PathGradientBrush& b) { b.SetFocusScales(0.5f, 0.3f); }},
        {"surround colours",
         [](PathGradientBrush& b) {
             Color four[] = {Color(255, 0, 0, 0), Color(255, 255, 255, 0), Color(255, 0, 255, 255), Color(255, 255, 0, 255)};
             INT n = 4;
             b.SetSurroundColors(four, &n);
         }},
        {"blend", [&](PathGradientBrush& b) { b.SetBlend(factors, positions, 3); }},
        {"preset colours", [&](PathGradientBrush& b) { b.SetInterpolationColors(stops, positions, 3); }},
        {"gamma", [](PathGradientBrush& b) { b.SetGammaCorrection(TRUE); }},
        {"transform", [](PathGradientBrush& b) { b.TranslateTransform(7, 3); }},
    };
    const QImage before = Paint(*base(), area);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        auto changed = base();
        c.change(*changed);
        const QImage kept = (Paint(*base(), area), Paint(*changed, area));
        QImage fresh;
        std::thread([&] { fresh = Paint(*changed, area); }).join();
        EXPECT_FALSE(fresh == before);
        EXPECT_TRUE(kept == fresh);
    }
}

// Equal figures at whole-pixel steps apart share one painted image where their image-space
// boundaries agree bit for bit; each must show what a fresh brush paints at its own place.
TEST(PathGradientBrush, FiguresMovedByWholePixelsPaintAsFreshBrushes)
{
    const auto ball = [](REAL x, REAL y) {
        GraphicsPath circle;
        circle.AddEllipse(x, y, 6.0f, 6.0f);
        auto brush = std::make_unique<PathGradientBrush>(&circle);
        const Color stops[] = {Color(255, 40, 40, 90), Color(255, 90, 90, 160), Color(255, 200, 200, 250)};
        const REAL positions[] = {0, 0.5f, 1};
        brush->SetInterpolationColors(stops, positions, 3);
        return brush;
    };
    const struct {
        REAL x, y;
    } places[] = {{10, 10}, {11, 10}, {40, 12}, {70, 100}, {130, 30}, {260, 200}, {10.5f, 10}};
    std::vector<QImage> kept;
    for (const auto& at : places)
        kept.push_back(Paint(*ball(at.x, at.y), RectPath(at.x - 3, at.y - 5, 12, 12), QSize(320, 240),
                             QTransform::fromTranslate(0.5, 0.5)));
    for (size_t i = 0; i < std::size(places); ++i) {
        SCOPED_TRACE(i);
        QImage fresh;
        std::thread([&] {
            fresh = Paint(*ball(places[i].x, places[i].y), RectPath(places[i].x - 3, places[i].y - 5, 12, 12),
                          QSize(320, 240), QTransform::fromTranslate(0.5, 0.5));
        }).join();
        EXPECT_TRUE(kept[i] == fresh);
    }
}
