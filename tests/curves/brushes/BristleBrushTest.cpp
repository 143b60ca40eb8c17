// The bristle brush: the ring and flat layouts of the strands, the radius of each style along
// the curve, the extra passes, the settings that would divide by zero, the kinds painted as a
// plain outline and the record style.
#include "BrushTestSupport.h"

#include "core/ColorHelpers.h"
#include "tests/curves/CurveTestSupport.h"

#include <QTemporaryDir>

#include <cmath>
#include <limits>

using brushtest::ExpectNear;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr float kPi = 3.14159f;

std::unique_ptr<CCurveObject> Bristles(int32_t style, int points, float step = 10.0f)
{
    std::vector<PointF> p;
    for (int i = 0; i < points; ++i)
        p.emplace_back(20.0f + step * float(i), 100.0f);
    auto curve = curvetest::CurveOf(CURVE_POLYLINE, p);
    curve->m_rcBounds = CRect(0, 0, 700, 200);
    curve->m_nBrushMode = 3;
    curve->m_nStrokeStyle = style;
    curve->m_fBrushWidth = 20.0f;
    curve->m_clrFill = RGB(0, 0, 200);
    curve->m_byFillAlpha = 255;
    curve->m_byLineAlpha = 180;
    return curve;
}

std::vector<GraphicsCall> Paint(CCurveObject& curve, GraphicsPath* keep = nullptr)
{
    GraphicsPath path;
    path.AddLines(curve.m_pPoints, curve.m_nPoints);
    auto calls = brushtest::Paint(curve, &CCurveObject::DrawBristleBrush, path);
    if (keep)
        keep->AddPath(&path, FALSE);
    return calls;
}

// The figure starts of a path: bristle j's first point.
std::vector<PointF> FigureStarts(const GraphicsCall& call)
{
    std::vector<PointF> starts;
    for (size_t i = 0; i < call.types.size(); ++i)
        if ((call.types[i] & 7) == 0)
            starts.push_back(call.points[i]);
    return starts;
}

// Bristle j's point i: anchor i of figure j (every bristle has 3 (n - 1) + 1 points).
PointF BristlePoint(const GraphicsCall& call, size_t j, size_t i, size_t n)
{
    return call.points[j * (3 * (n - 1) + 1) + 3 * i];
}

PointF Polar(const PointF& at, float r, float degrees)
{
    const float theta = degrees / 180.0f * kPi;
    return PointF(at.X + r * std::cos(theta), at.Y + r * std::sin(theta));
}

} // namespace

// 30 bristles in 2 rings: 15 to a ring, 24 degrees apart (the 15th at 360, which restarts at
// 0); the inner ring 0.6 times as wide and turned by another 5 degrees.
TEST(BristleBrush, RingLayoutOfThirtyBristlesInTwoRings)
{
    auto curve = Bristles(1, 5);
    const auto calls = Paint(*curve);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(FigureStarts(calls[0]).size(), 30u);
    const struct {
        size_t bristle;
        float degrees;
        float radius;
    } rows[] = {
        {0, 24, 10}, {1, 48, 10}, {13, 336, 10}, {14, 0, 10}, {15, 29, 6}, {16, 53, 6}, {28, 341, 6}, {29, 5, 6},
    };
    for (const auto& row : rows)
        for (size_t i = 0; i < 5; ++i)
            ExpectNear(BristlePoint(calls[0], row.bristle, i, 5), Polar(curve->m_pPoints[i], row.radius, row.degrees),
                       1e-3f, "ring bristle");
    // The bristle pen: the fill colour at the line alpha, the bristle width.
    EXPECT_EQ(calls[0].penColor, 0xB40000C8u);
    EXPECT_EQ(calls[0].penWidth, 1.0f);
}

// Flat styles alternate the bristles below (270) and above (90, turned by 5) each point at
// distances that shrink by W / B.
TEST(BristleBrush, FlatLayoutAlternatesBelowAndAbove)
{
    for (int32_t style : {6, 10}) {
        auto curve = Bristles(style, 4);
        curve->m_fBristleCount = 4.0f;
        const auto calls = Paint(*curve);
        ASSERT_FALSE(calls.empty());
        const struct {
            size_t bristle;
            float degrees;
            float radius;
        } rows[] = {{0, 270, 10}, {1, 95, 5}, {2, 270, 0}, {3, 95, -5}};
        for (const auto& row : rows)
            ExpectNear(BristlePoint(calls[0], row.bristle, 2, 4), Polar(curve->m_pPoints[2], row.radius, row.degrees),
                       1e-3f, "flat bristle");
    }
}

TEST(BristleBrush, RadiusOfEachStyleAlongTheCurve)
{
    const int n = 10;
    const struct {
        int32_t style;
        size_t point;
        float radius;
    } rows[] = {
        {1, 0, 10}, {1, 9, 10},                    // W / 2 everywhere
        {2, 0, 9}, {2, 4, 5}, {2, 9, 0},           // (n - 1 - i) * 10 / n
        {4, 0, 0}, {4, 1, 80.0f / 9.0f}, {4, 9, 0}, // 0, then (n - 1 - i) * 10 / (n - 1)
        {5, 0, 0}, {5, 5, 10}, {5, 9, 0},           // zero at both ends
        {8, 4, 5}, {7, 9, 0}, {9, 3, 10},
    };
    for (const auto& row : rows) {
        auto curve = Bristles(row.style, n);
        const auto calls = Paint(*curve);
        ASSERT_FALSE(calls.empty()) << row.style;
        // Style 4 strokes its path reversed first: take the second, turned-back stroke's layout
        // less its move.
        const GraphicsCall& call = row.style == 4 ? calls[1] : calls[0];
        PointF p = BristlePoint(call, 0, row.point, n);
        if (row.style == 4)
            p.Y += 1.0f;
        ExpectNear(p, Polar(curve->m_pPoints[row.point], row.radius, 24), 1e-3f, "radius");
    }
}

// Only the first 60 points carry bristles.
TEST(BristleBrush, OnlyTheFirstSixtyPointsCarryBristles)
{
    auto curve = Bristles(1, 100);
    const auto calls = Paint(*curve);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].points.size(), 30u * (3u * 59u + 1u));
    float right = 0.0f;
    for (const PointF& p : calls[0].points)
        right = std::max(right, p.X);
    EXPECT_LT(right, curve->m_pPoints[59].X + 11.0f);
}

TEST(BristleBrush, ExtraPassesOfEachStyle)
{
    const struct {
        int32_t style;
        float bristleWidth;
        std::vector<float> widths; // of the strokes in order
        std::vector<float> moves;  // of each stroke's first point from the first stroke's
    } rows[] = {
        {1, 2.0f, {2.0f}, {0}},
        {3, 2.0f, {2.0f, 2.0f}, {0, 2}},
        {9, 2.0f, {2.0f, 2.0f, 1.75f, 1.5f, 1.25f}, {0, 1, 2, 3, 4}},
        {8, 1.5f, {1.5f, 1.5f, 1.25f}, {0, 2, 4}},
        {7, 1.0f, {1.0f}, {0}},
    };
    for (const auto& row : rows) {
        auto curve = Bristles(row.style, 6);
        curve->m_fBristleWidth = row.bristleWidth;
        const auto calls = Paint(*curve);
        ASSERT_EQ(calls.size(), row.widths.size()) << row.style;
        Gdiplus::ARGB color = 0xB40000C8u;
        for (size_t k = 0; k < calls.size(); ++k) {
            EXPECT_EQ(calls[k].penWidth, row.widths[k]) << row.style << " pass " << k;
            EXPECT_NEAR(calls[k].points[1].Y - calls[0].points[1].Y, row.moves[k], 1e-4f) << row.style;
            if (row.style >= 7 && k > 0) {
                // Each thinning pass 15 lighter than the one before, at the line alpha.
                color = 0xB4000000u | (LightenColor(ArgbToColorref(color), 15) & 0xFFFFFFu);
                EXPECT_EQ(calls[k].penColor, color) << row.style << " pass " << k;
            }
        }
    }
    // Style 4: the bristles stroked reversed, then moved up by one and turned back.
    auto curve = Bristles(4, 6);
    const auto calls = Paint(*curve);
    ASSERT_EQ(calls.size(), 2u);
    ExpectNear(calls[0].points.front(), BristlePoint(calls[1], 29, 5, 6) + PointF(0, 1), 1e-3f, "reversed");
    ExpectNear(calls[1].points.front(), calls[0].points.back() + PointF(0, -1), 1e-3f, "turned back");
}

TEST(BristleBrush, SettingsThatWouldDivideByZeroCountAsOne)
{
    const struct {
        float bristles;
        int32_t rings;
        size_t strands;
    } rows[] = {
        {30, 0, 30},  // no rings: one ring of all 30
        {30, 40, 30}, // more rings than bristles: a ring for each bristle
        {0.5f, 2, 0}, // fewer than one bristle: nothing
        {-3, 2, 0},
    };
    for (const auto& row : rows) {
        auto curve = Bristles(1, 5);
        curve->m_fBristleCount = row.bristles;
        curve->m_nBristleRings = row.rings;
        const auto calls = Paint(*curve);
        EXPECT_EQ(calls.empty() ? 0u : FigureStarts(calls[0]).size(), row.strands) << row.rings;
    }
    auto one = Bristles(1, 5);
    one->m_nBristleRings = 0;
    ExpectNear(BristlePoint(Paint(*one)[0], 1, 0, 5), Polar(one->m_pPoints[0], 10, 24), 1e-3f, "one ring of 30");
    auto each = Bristles(1, 5);
    each->m_nBristleRings = 40;
    ExpectNear(BristlePoint(Paint(*each)[0], 1, 0, 5), Polar(each->m_pPoints[0], 6, 5), 1e-3f, "a ring per bristle");
}

TEST(BristleBrush, ArcsAndTypedPathsShowTheirOutlineInTheFillColour)
{
    for (int32_t kind : {CURVE_ARC_CW, CURVE_PATH}) {
        auto curve = Bristles(2, 5);
        curve->m_nCurveKind = kind;
        GraphicsPath path;
        const auto calls = Paint(*curve, &path);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].penColor, 0xFF0000C8u);
        EXPECT_EQ(calls[0].points.size(), 5u) << "the outline itself";
    }
}

TEST(BristleBrush, RecordStyleStretchesTheRecordAlongTheCurvesPoints)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("bristle.bsh");
    // One straight line from (0, 0) to (50, 20) in a 50 x 20 box.
    brushtest::WriteBrushFile(file, {{7, 50, 20, {{0, 0}, {50, 20}}, {0, 1}}});
    auto curve = Bristles(0, 3, 50.0f); // (20, 100) .. (120, 100): length 100, g = 2
    curve->m_strPatternSymbolFile = CString(file);
    curve->m_nPatternSymbol = 7;
    curve->m_fBristleWidth = 1.5f;
    curve->m_bClosed = TRUE;
    GraphicsPath path;
    const auto calls = Paint(*curve, &path);
    EXPECT_FALSE(curve->m_bClosed);
    ASSERT_EQ(calls.size(), 3u) << "the paint stroke and two thinning passes";
    EXPECT_EQ(calls[0].penWidth, 1.5f);
    EXPECT_EQ(calls[0].penColor, 0xFF0000C8u);
    EXPECT_EQ(calls[0].pen->GetDashCap(), Gdiplus::DashCapRound);
    // Record (x, y) lands at the place 2x along the curve, moved across by 20 (y - 10) / 20.
    ExpectNear(calls[0].points.front(), {20, 90}, 1e-3f, "start");
    ExpectNear(calls[0].points.back(), {120, 110}, 1e-3f, "end");
    ExpectNear(calls[0].points[2], {60, 98}, 1e-3f, "second split point (0.4)");
    EXPECT_EQ(calls[2].points.front().Y - calls[0].points.front().Y, 2.0f);

    curve->m_nPatternSymbol = 8;
    EXPECT_TRUE(Paint(*curve).empty()) << "a missing record paints nothing";
}

// A huge bristle width would thin for ever (0.25 is below its precision): the passes stop at a
// thousand.
TEST(BristleBrush, ThinningPassesOfAHugeWidthAreBounded)
{
    auto curve = Bristles(9, 3);
    curve->m_fBristleCount = 2.0f;
    curve->m_fBristleWidth = 1.0e8f;
    EXPECT_EQ(Paint(*curve).size(), 1001u);
    // Widths that are no number end too (a pen of such a width draws nothing).
    for (float width : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        curve->m_fBristleWidth = width;
        EXPECT_LE(Paint(*curve).size(), 1001u) << width;
    }
}
