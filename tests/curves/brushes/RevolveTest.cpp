// The revolve effect: the revolved outline's band pieces, the painters' angle schedules and
// shades on the recording back end, and the pixels of a painted vase.
#include "curves/CCurveObject.h"

#include "core/ColorHelpers.h"
#include "core/ColorShift.h"
#include "curves/brushes/RevolveGeometry.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "support/PixelAt.h"
#include "tests/curves/CurveTestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

using curvetest::CurveOf;

std::unique_ptr<CCurveObject> Revolved(int32_t kind, std::vector<PointF> points, bool closed = false)
{
    auto c = CurveOf(kind, std::move(points), closed);
    c->m_n3DMode = 2;
    c->m_bFilled = TRUE;
    c->m_clrFill = RGB(60, 120, 200);
    return c;
}

int32_t Figures(const GraphicsPath& path)
{
    int32_t n = 0;
    for (const BYTE t : path.Types())
        n += (t & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart;
    return n;
}

using PainterFn = void (CCurveObject::*)(Gdiplus::Graphics&);

std::vector<GraphicsCall> Painted(CCurveObject& c, PainterFn painter)
{
    Gdiplus::GraphicsRecorder recorder;
    {
        Gdiplus::Graphics graphics(&recorder, 1000, 1000);
        (c.*painter)(graphics);
    }
    std::vector<GraphicsCall> drawn;
    for (const GraphicsCall& call : recorder.Calls())
        if (call.name == "FillPath" || call.name == "DrawPath")
            drawn.push_back(call);
    return drawn;
}

// The brush colours of the fills, in order.
std::vector<ARGB> FillColors(const std::vector<GraphicsCall>& drawn)
{
    std::vector<ARGB> colors;
    for (const GraphicsCall& call : drawn)
        if (call.name == "FillPath")
            colors.push_back(call.brushColor);
    return colors;
}

int32_t Rgb(COLORREF c) { return (int32_t(GetRValue(c)) << 16) | (int32_t(GetGValue(c)) << 8) | GetBValue(c); }

TEST(RevolveOutline, DefaultsGiveTwoDegreeStepsOfBandPiecesBetweenKeptPoints)
{
    struct Case {
        const char* what;
        std::vector<PointF> profile;
        bool closed;
        int32_t step;
        int32_t figures;
    };
    const Case cases[] = {
        // 180 steps of 2 degrees (a step of 1 is raised to 2), two pieces each.
        {"three points, each lower", {{10, 0}, {20, 10}, {15, 20}}, false, 1, 360},
        // Upward: the first third (points 1 to 3) and point 5, which lies 5 below point 4.
        {"an upward profile", {{5, 80}, {6, 70}, {7, 60}, {8, 50}, {9, 40}, {10, 45}, {11, 30}, {12, 20}, {13, 10}}, false, 90, 16},
        // A closed profile joins its last point to its first, unless they are one point.
        {"closed", {{0, 0}, {20, 0}, {20, 20}, {0, 20}}, true, 90, 16},
        {"closed, the last point the first", {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}}, true, 90, 16},
    };
    for (const Case& c : cases) {
        auto curve = Revolved(CURVE_POLYLINE, c.profile, c.closed);
        curve->m_nRevolveAngleStep = c.step;
        GraphicsPath path;
        curve->BuildPath(&path);
        EXPECT_EQ(Figures(path), c.figures) << c.what;
        EXPECT_EQ(Figures(curve->m_path), c.figures) << c.what << ": the stored outline";
    }
    // A start angle not below the end leaves the outline empty.
    auto none = Revolved(CURVE_POLYLINE, {{10, 0}, {20, 10}});
    none->m_nRevolveStartAngle = 360;
    GraphicsPath empty;
    none->BuildPath(&empty);
    EXPECT_EQ(empty.GetPointCount(), 0);
}

TEST(RevolveOutline, RingsCentreOnTheAxisAndTiltWithThePlatformsArcAngles)
{
    // Every point at x = 0: the axis lies at x = 1 and every ring has radius 1.
    auto curve = Revolved(CURVE_POLYLINE, {{0, 0}, {0, 10}, {0, 20}});
    GraphicsPath path;
    curve->BuildPath(&path);
    RectF box;
    path.GetBounds(&box);
    EXPECT_NEAR(box.X, 0.0f, 1e-3f);
    EXPECT_NEAR(box.X + box.Width, 2.0f, 1e-3f);
    EXPECT_NEAR(box.Y, -0.35f, 1e-3f) << "tilt 35: the top ring is 0.35 high over its point";

    // A ring point at 45 degrees lies on the 45-degree ray from the middle, where an arc from
    // that angle starts.
    const RectF ring(0, 0, 200, 70);
    const PointF p = RevolveGeometry::RingPoint(ring, 45.0f);
    EXPECT_NEAR(p.X - 100.0f, p.Y - 35.0f, 1e-3f);
    GraphicsPath arc;
    arc.AddArc(ring, 45.0f, 10.0f);
    EXPECT_NEAR(arc.Points().front().X, p.X, 1e-3f);
    EXPECT_NEAR(arc.Points().front().Y, p.Y, 1e-3f);

    // The turn goes the other way for a negative rotation, about (axis + offset, maxY / 2).
    auto turned = [](int32_t rotation) {
        auto c = Revolved(CURVE_POLYLINE, {{10, 0}, {20, 10}, {15, 20}});
        c->m_nRevolveRotation = rotation;
        GraphicsPath out;
        c->BuildPath(&out);
        return out.Points();
    };
    const std::vector<PointF> plain = turned(0), left = turned(-30), right = turned(30);
    Gdiplus::Matrix back;
    back.RotateAt(30.0f, PointF(22.0f, 10.0f));
    std::vector<PointF> undone = left;
    back.TransformPoints(undone.data(), Gdiplus::INT(undone.size()));
    ASSERT_EQ(undone.size(), plain.size());
    for (size_t i = 0; i < plain.size(); i += 97) {
        EXPECT_NEAR(undone[i].X, plain[i].X, 1e-3f) << i;
        EXPECT_NEAR(undone[i].Y, plain[i].Y, 1e-3f) << i;
    }
    EXPECT_NE(left[5].X, right[5].X);
}

TEST(RevolveOutline, SpreadWidensTheRingsFromStepToStepAndLongTypedOutlinesStayPlain)
{
    // Spread 2, growth 3: factors 1, 1.6, 2.2, so a ring of radius 1 + p grows 0.6 a step.
    auto curve = Revolved(CURVE_POLYLINE, {{0, 0}, {0, 10}});
    curve->m_nRevolveSpread = 2;
    curve->m_nRevolveSpreadGrowth = 3;
    curve->m_nRevolveAngleStep = 90;
    curve->m_bRevolveArcEdge = TRUE;
    GraphicsPath path;
    curve->BuildPath(&path);
    ASSERT_EQ(Figures(path), 4);
    // The first figure starts on its ring at angle 0: axis 1 plus radius 1 + p.
    std::vector<float> starts;
    const std::vector<PointF>& p = path.Points();
    const std::vector<BYTE>& t = path.Types();
    for (size_t i = 0; i < p.size(); ++i)
        if ((t[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart)
            starts.push_back(std::hypot(p[i].X - 1.0f, (p[i].Y - 0.0f) / 0.35f));
    EXPECT_NEAR(starts[0], 2.0f, 1e-3f);
    EXPECT_NEAR(starts[1], 2.6f, 1e-3f);
    EXPECT_NEAR(starts[2], 3.2f, 1e-3f);

    // A typed path whose outline has more than 100 points keeps that outline.
    std::vector<PointF> many;
    for (int i = 0; i < 120; ++i) {
        const float a = float(i) * 3.14159265f / 60.0f;
        many.emplace_back(50.0f + 40.0f * std::cos(a), 50.0f + 40.0f * std::sin(a));
    }
    auto typed = Revolved(CURVE_PATH, many);
    std::vector<BYTE> types(many.size(), Gdiplus::PathPointTypeLine);
    types[0] = Gdiplus::PathPointTypeStart;
    types.back() |= Gdiplus::PathPointTypeCloseSubpath;
    typed->SetPointsAndTypes(int32_t(many.size()), many.data(), types.data());
    GraphicsPath plain;
    typed->BuildPath(&plain);
    EXPECT_EQ(Figures(plain), 1);
    EXPECT_GT(plain.GetPointCount(), 100);
}

TEST(RevolvePainters, BandsFollowTheAngleSchedules)
{
    struct Case {
        const char* what;
        PainterFn painter;
        int32_t kind;
        int32_t step, start, end, light;
        int32_t bands;
    };
    const Case cases[] = {
        {"polyline, defaults: 270 down to 90, -90 up to 90", &CCurveObject::DrawRevolvedPolyline, 4, 1, 0, 360, 0, 362},
        {"polyline, a step of 0 is taken as 1", &CCurveObject::DrawRevolvedPolyline, 4, 0, 0, 360, 0, 362},
        {"polyline, a negative step is taken as 1", &CCurveObject::DrawRevolvedPolyline, 4, -7, 0, 360, 0, 362},
        // 240 and 150 (down to 120), then -120, -30 and 60.
        {"polyline, step 90 shifted by the start", &CCurveObject::DrawRevolvedPolyline, 4, 90, 30, 360, 0, 5},
        {"polyline, the start moves nothing at step 45", &CCurveObject::DrawRevolvedPolyline, 4, 45, 30, 360, 0, 10},
        {"typed path, defaults", &CCurveObject::DrawRevolvedTypedPath, 13, 1, 0, 360, 0, 361},
        {"curve, light 0", &CCurveObject::DrawRevolvedCurve, 3, 1, 0, 360, 0, 360},
        {"curve, light 1: 360 down to 181, 0 up to 179", &CCurveObject::DrawRevolvedCurve, 3, 1, 0, 360, 1, 360},
        {"spread polyline", &CCurveObject::DrawSpreadPolyline, 4, 1, 0, 360, 0, 270},
        {"spread polyline, end 90", &CCurveObject::DrawSpreadPolyline, 4, 45, 0, 90, 0, 0},
        {"spread typed path, end 90", &CCurveObject::DrawSpreadTypedPath, 13, 45, 0, 90, 0, 0},
        {"spread curve, end 90 step 45: 0 and -45", &CCurveObject::DrawSpreadCurve, 3, 45, 0, 90, 0, 2},
        {"spread curve, defaults", &CCurveObject::DrawSpreadCurve, 3, 1, 0, 360, 0, 360},
    };
    for (const Case& c : cases) {
        // Two points: one quad (or one band figure) per band; kind 13 a closed triangle.
        auto curve = Revolved(c.kind, {{10, 0}, {20, 30}});
        if (c.kind == CURVE_PATH) {
            const BYTE types[3] = {Gdiplus::PathPointTypeStart, Gdiplus::PathPointTypeLine,
                                   Gdiplus::PathPointTypeLine | Gdiplus::PathPointTypeCloseSubpath};
            const PointF points[3] = {{10, 0}, {20, 30}, {5, 30}};
            curve->SetPointsAndTypes(3, points, types);
        }
        curve->m_nRevolveSpread = c.painter == &CCurveObject::DrawSpreadPolyline ||
                                          c.painter == &CCurveObject::DrawSpreadTypedPath ||
                                          c.painter == &CCurveObject::DrawSpreadCurve
                                      ? 2
                                      : 0;
        curve->m_nRevolveAngleStep = c.step;
        curve->m_nRevolveStartAngle = c.start;
        curve->m_nRevolveEndAngle = c.end;
        curve->m_nRevolveLight = c.light;
        const std::vector<GraphicsCall> drawn = Painted(*curve, c.painter);
        // Fills per band: the quad of point 1; a triangle two quads, its cap and the closing
        // figure.
        const size_t perBand = c.kind == CURVE_PATH ? 4 : 1;
        EXPECT_EQ(FillColors(drawn).size(), size_t(c.bands) * perBand) << c.what;
    }
}

TEST(RevolvePainters, ShadesStepByTheScheduleAndPlainFillModesKeepTheFill)
{
    auto curve = Revolved(CURVE_FREEHAND, {{10, 0}, {20, 30}, {15, 60}});
    curve->m_nRevolveAngleStep = 90;
    const int32_t fill = Rgb(curve->m_clrFill);
    std::vector<ARGB> colors = FillColors(Painted(*curve, &CCurveObject::DrawRevolvedCurve));
    // Loop 1 at 360, 270, 180 by +45, -45, +45; loop 2 at 0 by +49, from the fill again.
    ASSERT_EQ(colors.size(), size_t(4));
    const int32_t first = WrapLightness(fill, 45);
    EXPECT_EQ(colors[0], 0xFF000000u | ARGB(first));
    EXPECT_EQ(colors[1], 0xFF000000u | ARGB(WrapLightness(first, -45)));
    EXPECT_EQ(colors[3], 0xFF000000u | ARGB(WrapLightness(fill, 49)));

    // Light 1, end 360: the first band (360) keeps the fill's lightness.
    curve->m_nRevolveAngleStep = 1;
    curve->m_nRevolveLight = 1;
    colors = FillColors(Painted(*curve, &CCurveObject::DrawRevolvedCurve));
    EXPECT_EQ(colors.front(), 0xFF000000u | ARGB(WrapLightness(fill, 0)));

    for (const int32_t mode : {0, 2}) {
        curve->m_nRevolveFillMode = mode;
        for (const ARGB c : FillColors(Painted(*curve, &CCurveObject::DrawRevolvedCurve)))
            ASSERT_EQ(c, 0xFF000000u | ARGB(fill)) << mode;
    }
}

TEST(RevolvePainters, PolylineCapsClosedProfilesAndTypedPathsColourEachPoint)
{
    const std::vector<PointF> square = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    auto closed = Revolved(CURVE_POLYLINE, square, true);
    closed->m_nRevolveAngleStep = 90;
    auto open = Revolved(CURVE_POLYLINE, square, false);
    open->m_nRevolveAngleStep = 90;
    // Step 90: bands at 270, 180 and 90, then -90, 0 and 90.
    const ARGB ringPen = 0xFF000000u | ARGB(WrapLightness(Rgb(closed->m_clrFill), -60));
    auto count = [&](const std::vector<GraphicsCall>& drawn, bool fills, bool ring) {
        int32_t k = 0;
        for (const GraphicsCall& call : drawn)
            k += fills ? call.name == "FillPath" : call.name == "DrawPath" && (call.penColor == ringPen) == ring;
        return k;
    };
    const std::vector<GraphicsCall> c = Painted(*closed, &CCurveObject::DrawRevolvedPolyline);
    const std::vector<GraphicsCall> o = Painted(*open, &CCurveObject::DrawRevolvedPolyline);
    EXPECT_EQ(count(c, true, false), 6 * (3 + 1)) << "three quads and a cap a band";
    EXPECT_EQ(count(o, true, false), 6 * 3) << "no cap";
    EXPECT_EQ(count(c, false, true), 6) << "only the first point's chord";
    EXPECT_EQ(count(o, false, true), 6 * 4);
    // The corner points are the painted box: the widest ring reaches twice the axis (2 x 21).
    EXPECT_NEAR(closed->m_ptCorners[3].X, 42.0f, 1e-3f);

    // Kind 13: i + 2 on every channel of the band colour, wrapping past 255.
    std::vector<PointF> line;
    std::vector<BYTE> types;
    for (int i = 0; i < 40; ++i) {
        const float a = float(i) * 3.14159265f / 20.0f;
        line.emplace_back(40.0f + 30.0f * std::cos(a), 40.0f + 30.0f * std::sin(a));
        types.push_back(i == 0 ? Gdiplus::PathPointTypeStart : Gdiplus::PathPointTypeLine);
    }
    types.back() |= Gdiplus::PathPointTypeCloseSubpath;
    auto typed = Revolved(CURVE_PATH, line);
    typed->SetPointsAndTypes(int32_t(line.size()), line.data(), types.data());
    typed->m_clrFill = RGB(250, 10, 240);
    typed->m_nRevolveFillMode = 0;
    typed->m_nRevolveAngleStep = 90;
    const std::vector<ARGB> colors = FillColors(Painted(*typed, &CCurveObject::DrawRevolvedTypedPath));
    ASSERT_GT(colors.size(), size_t(4));
    EXPECT_EQ(colors[0], 0xFFFD0DF3u) << "point 1 adds 3";
    EXPECT_EQ(colors[3], 0xFF0010F6u) << "point 4 adds 6: red wraps";
}

TEST(RevolvePainters, AVaseShowsItsShadingBands)
{
    // A vase profile drawn as a freehand curve, painted the way the page paints it.
    auto vase = Revolved(CURVE_FREEHAND, {{30, 0}, {20, 30}, {40, 80}, {25, 120}});
    vase->m_rcBounds = CRect(20, 20, 60, 140);
    vase->m_clrFill = RGB(40, 90, 200);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFFFFFFFF);
    {
        CDC dc;
        dc.AttachImage(&image);
        vase->Draw(&dc);
        dc.EndPainting();
    }
    // The axis lies at x = 20 + 40 + 1 = 61; at the widest height (y = 100) bands of different
    // shades meet across the front, and the page is untouched beyond the widest ring.
    const int y = 100;
    const QRgb left = image.pixel(30, y), middle = image.pixel(61, y), right = image.pixel(92, y);
    EXPECT_NE(left, 0xFFFFFFFFu);
    EXPECT_NE(middle, 0xFFFFFFFFu);
    EXPECT_NE(right, 0xFFFFFFFFu);
    EXPECT_NE(left, right) << "the light falls from one side";
    EXPECT_NE(left, middle);
    EXPECT_EQ(image.pixel(110, y), 0xFFFFFFFFu);
    EXPECT_EQ(image.pixel(10, y), 0xFFFFFFFFu);
}

TEST(RevolvePainters, SettingsFromADamagedFileStillEnd)
{
    // Angles across all an int holds, no step, the widest spread: the outline stays the plain
    // profile, and each painter's loop stops at ten turns of one degree.
    auto curve = Revolved(CURVE_POLYLINE, {{10, 0}, {20, 30}});
    curve->m_nRevolveStartAngle = INT32_MIN;
    curve->m_nRevolveEndAngle = INT32_MAX;
    curve->m_nRevolveAngleStep = 0;
    curve->m_nRevolveSpread = INT32_MAX;
    curve->m_nRevolveSpreadGrowth = INT32_MAX;
    GraphicsPath path;
    curve->BuildPath(&path);
    EXPECT_EQ(path.GetPointCount(), 2);
    for (const PainterFn painter : {&CCurveObject::DrawRevolvedPolyline, &CCurveObject::DrawSpreadPolyline,
                                     &CCurveObject::DrawRevolvedCurve, &CCurveObject::DrawSpreadCurve}) {
        const size_t fills = FillColors(Painted(*curve, painter)).size();
        EXPECT_GT(fills, size_t(0));
        EXPECT_LE(fills, size_t(2 * kMaxRevolveBands));
    }
}

} // namespace
