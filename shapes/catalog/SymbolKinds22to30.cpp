// Symbol pictograms 22 to 30: balance, spanner, steps, truck, candle, key, crown and
// the standing and running figures.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/catalog/SymbolFrame.h"

#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;
using symbol::Chain;
using symbol::Frame;
using D = CDrawObject;

namespace {

// Traces nine pictograms as figures appended to the caller's path, which the builders neither
// reset nor test for null. Coordinates are mostly fractions of the rectangle; parts that must stay
// round, or follow such a part, are measured in one dimension on both axes. Each Chain gathers one
// figure, and a figure lying inside another comes out as a hole, because FillSymbolTemplate fills
// these kinds without its winding flag. The ratios m_fAdjust1 and m_fAdjust2 go through
// CatalogRatio or SymbolStepCount before use, and the steps builder alone also writes to them.
constexpr float kDegree = 3.14159f / 180.0f;

// The points of a polygon given as fractions of the frame.
void AddFractionPolygon(GraphicsPath* p, const Frame& f, const float (&pts)[4][2])
{
    // The parameter's array type fixes the count at compile time, so this size, the loop bound and
    // the 4 below must change together with it.
    PointF corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = f.P(pts[i][0], pts[i][1]);
    // AddPolygon closes its figure, so polygons added one after another stay unconnected.
    p->AddPolygon(corners, 4);
}

} // namespace

void CDrawObject::BuildSymbolBalancePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    Chain stand(pPath);
    stand.Bezier(f.P(0.26f, 1.0f), f.P(0.26f, 0.95f), f.P(0.35f, 0.85f), f.P(0.465f, 0.85f));
    stand.Bezier(f.P(0.47f, 0.2f), f.P(0.435f, 0.19f), f.P(0.435f, 0.16f), f.P(0.475f, 0.15f));
    stand.To({f.P(0.5f, 0.0f)});
    stand.Bezier(f.P(0.53f, 0.15f), f.P(0.565f, 0.16f), f.P(0.565f, 0.19f), f.P(0.525f, 0.2f));
    stand.Bezier(f.P(0.535f, 0.85f), f.P(0.65f, 0.85f), f.P(0.74f, 0.95f), f.P(0.74f, 1.0f));
    stand.Close();

    Chain beam(pPath);
    // The beam is a thin sliver: the upper edge runs left to right, the lower one returns right to
    // left. The edges lie 0.005 of the height apart at the tips and 0.015 in the middle.
    beam.Curve({f.P(0.1f, 0.175f), f.P(0.2f, 0.2f), f.P(0.4f, 0.135f), f.P(0.6f, 0.135f), f.P(0.8f, 0.2f),
                f.P(0.9f, 0.175f)});
    beam.Curve({f.P(0.9f, 0.18f), f.P(0.8f, 0.21f), f.P(0.6f, 0.15f), f.P(0.4f, 0.15f), f.P(0.2f, 0.21f),
                f.P(0.1f, 0.18f)});
    beam.Close();

    // Exactly 0 and 1 are listed, so the equality test in the lambda is reliable. For side 1 a
    // fraction a becomes 1 - a: the left pan spans 0 to 0.3 and the right one 1 to 0.7.
    for (float side : {0.0f, 1.0f}) {
        // Mirrored about the middle: the pan, then the cords out and back.
        const auto at = [&](float a, float b) { return f.P(side == 0.0f ? a : 1.0f - a, b); };
        Chain pan(pPath);
        pan.Bezier(at(0.3f, 0.7f), at(0.2f, 0.8f), at(0.1f, 0.8f), at(0.0f, 0.7f));
        pan.Close();
    }
    // A second loop keeps the figure order: both pans come before both pairs of cords.
    for (float side : {0.0f, 1.0f}) {
        const auto at = [&](float a, float b) { return f.P(side == 0.0f ? a : 1.0f - a, b); };
        Chain cords(pPath);
        // Every cord is retraced and the figure ends on its starting point, so it encloses no
        // area: a fill adds nothing, and only a stroke shows it.
        cords.To({at(0.0f, 0.7f), at(0.18f, 0.2f), at(0.3f, 0.7f), at(0.18f, 0.2f), at(0.0f, 0.7f)});
    }
}

void CDrawObject::BuildSymbolToolPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // a1 sizes the round end at the lower left, a2 the jaw at the upper right.
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // The jaw's box counts in the width and the round end's in the height, on both axes.
    const RectF J(x + (1.0f - a2) * w, y, a2 * w, a2 * w), K(x, y + (1.0f - a1) * h, a1 * h, a1 * h);
    Chain k(pPath);
    // Angles grow clockwise from the right, as y points down. The jaw's two arcs run from -75 back
    // to -195 and from 90 back to -25. That leaves 50 degrees open at the upper right for the
    // mouth and 75 at the lower left, where the handle joins.
    k.Arc(J, -75.0f, -120.0f);
    // Starting at 225 and turning by -180 goes through 135, the lower left, so the half circle
    // bulges away from the jaw and its ends start the handle's two edges.
    k.Arc(K, 225.0f, -180.0f);
    k.Arc(J, 90.0f, -115.0f);
    // The floor of the mouth: within the jaw's box these points lie at (0.68, 0.68) and (0.32,
    // 0.32), both on its falling diagonal.
    k.To({PointF(x + (1.0f - 0.32f * a2) * w, y + 0.68f * a2 * w), PointF(x + (1.0f - 0.68f * a2) * w, y + 0.32f * a2 * w)});
    k.Close();
    // The hole shares its centre with the round end, x + 0.5 * a1 * h, and has half its diameter.
    pPath->AddEllipse(x + 0.25f * a1 * h, y + (1.0f - 0.75f * a1) * h, 0.5f * a1 * h, 0.5f * a1 * h);
}

int32_t CDrawObject::SymbolStepCount(float fStep)
{
    // Worked in double from the stored float, as 0.1 gives 9; a count no frame could show is
    // cut, and a step that gives less than one makes no step.
    const double q = 1.0 / double(fStep);
    // Written as a negated test so that NaN fails it too. Negative steps and steps above 1 also
    // end here.
    if (!(q >= 1.0))
        return 0;
    // The cap is applied before the cast, because converting a double beyond the int32_t range is
    // undefined. A step of 0.25 gives 4, one of 0.0005 gives the cap of 1000 instead of about
    // 2000.
    return q >= double(kMostSymbolSteps) ? kMostSymbolSteps : int32_t(q);
}

void CDrawObject::BuildSymbolStepsPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The default goes into the object itself, so it outlives this build. It must be set before
    // SymbolStepCount, which would turn a zero step into the full 1000 steps.
    if (m_fAdjust2 == 0.0f || !std::isfinite(m_fAdjust2))
        m_fAdjust2 = 0.1f;
    if (m_fAdjust1 == 0.0f || std::isnan(m_fAdjust1))
        m_fAdjust1 = 0.25f;
    const Frame f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1);
    const int32_t n = SymbolStepCount(m_fAdjust2);
    const float face = a1 * w;
    // The side runs through the whole loop as one figure while the fronts and treads go to pPath.
    // A path of its own keeps those figures from breaking it up.
    GraphicsPath profile;
    if (n > 0) {
        // Each step rises by t and moves right by u. With w = 100, h = 90, a1 = 0.25 and n = 9,
        // face is 25, t is 10 and u about 8.33. After n steps the tread's right end is at n * u +
        // face = w, the frame's right edge.
        const float t = h / float(n), u = (1.0f - a1) * w / float(n);
        Chain side(&profile);
        for (int32_t i = 0; i < n; ++i) {
            const float left = x + float(i) * u, bottom = y + h - float(i) * t;
            // The upright front takes three quarters of the rise and the slanted tread the rest:
            // in the same example the first front spans y 90 to 82.5 and its tread climbs on to
            // 80.
            const float riser = bottom - 0.75f * t;
            Chain front(pPath);
            front.To({PointF(left, bottom), PointF(left + face, bottom), PointF(left + face, riser), PointF(left, riser)});
            front.Close();
            Chain tread(pPath);
            tread.To({PointF(left, riser), PointF(left + face, riser), PointF(left + u + face, bottom - t),
                      PointF(left + u, bottom - t)});
            tread.Close();
            side.To({PointF(left + face, bottom), PointF(left + face, riser), PointF(left + u + face, bottom - t)});
        }
        side.To({f.P(1.0f, 0.0f), f.P(1.0f, 0.75f)});
        side.Close();
    } else {
        // With no steps only the right edge's line remains, closed on itself and without area.
        Chain side(&profile);
        side.To({f.P(1.0f, 0.0f), f.P(1.0f, 0.75f)});
        side.Close();
    }
    // FALSE keeps the side a separate figure instead of joining it to the last tread.
    pPath->AddPath(&profile, FALSE);
}

void CDrawObject::BuildSymbolTruckPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    // The wheel's diameter. Taking it from the width for both axes keeps the wheels round in any
    // frame.
    const float wheel = 0.3f * a1 * w;
    Chain box(pPath);
    box.Bezier(f.P(0.125f, 0.8f), f.P(0.2f, 0.6f), f.P(0.3f, 0.6f), f.P(0.375f, 0.8f));
    box.To({f.P(0.67f, 0.8f), f.P(0.67f, 0.0f), f.P(0.0f, 0.0f), f.P(0.0f, 0.8f)});
    box.Close();
    // The left offset gives back half the diameter, so the centre stays at 0.25 of the width, the
    // middle of the arch from 0.125 to 0.375, whatever a1 is. a2 places the wheel's top, not its
    // centre.
    pPath->AddEllipse(x + (0.25f - 0.15f * a1) * w, y + a2 * h, wheel, wheel);

    Chain cab(pPath);
    cab.To({f.P(0.67f, 0.1f), f.P(0.67f, 0.8f)});
    cab.Bezier(f.P(0.705f, 0.8f), f.P(0.78f, 0.6f), f.P(0.88f, 0.6f), f.P(0.955f, 0.8f));
    cab.To({f.P(1.0f, 0.8f), f.P(1.0f, 0.3f), f.P(0.85f, 0.1f)});
    cab.Close();
    pPath->AddEllipse(x + (0.83f - 0.15f * a1) * w, y + a2 * h, wheel, wheel);

    Chain window(pPath);
    // The window widens with a1 about 0.82: at 0.5 it spans 0.745 to 0.895. At 1 its left edge
    // reaches 0.67, the back of the cab.
    window.To({f.P(0.82f - 0.15f * a1, 0.5f), f.P(0.82f + 0.15f * a1, 0.5f), f.P(0.82f + 0.15f * a1, 0.3f),
               f.P(0.82f, 0.2f), f.P(0.82f - 0.15f * a1, 0.2f)});
    window.Close();
}

void CDrawObject::BuildSymbolCandlePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a2 = CatalogRatio(m_fAdjust2);
    Chain candle(pPath);
    candle.Arc(f.Box(0.0f, 0.4f, 1.0f, 0.1f), 0.0f, -180.0f);
    candle.To({f.P(0.0f, 0.45f), f.P(0.0f, 1.0f), f.P(1.0f, 1.0f), f.P(1.0f, 0.45f)});
    candle.Close();

    // The wick is two drawing units wide whatever the frame.
    const float mid = x + w / 2.0f;
    Chain wick(pPath);
    // Left open, so a stroke draws no line across the foot, where the wick meets the candle's top
    // at 0.4. Its tip at 0.25 lies above the flame's foot at 0.35.
    wick.To({PointF(mid - 1.0f, y + 0.4f * h), PointF(mid - 1.0f, y + 0.25f * h), PointF(mid + 1.0f, y + 0.25f * h),
             PointF(mid + 1.0f, y + 0.4f * h)});

    Chain flame(pPath);
    // a2 shifts the tip left of the middle, 0.1 putting it at 0.4. Both curves must use the same
    // tip to stay joined.
    flame.Bezier(f.P(0.5f, 0.35f), f.P(0.0f, 0.25f), f.P(0.1f, 0.15f), f.P(0.5f - a2, 0.0f));
    flame.Bezier(f.P(0.5f - a2, 0.0f), f.P(0.8f, 0.15f), f.P(1.0f, 0.25f), f.P(0.5f, 0.35f));
    flame.Close();
}

void CDrawObject::BuildSymbolKeyPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a2 = CatalogRatio(m_fAdjust2);
    // The ring is a circle of the width; the bit's heights are fractions of the height.
    const float cx = x + w / 2.0f, half = 45.0f * a2;
    // s is half the width of the ring's gap and also of the shaft, so the shaft's edges meet the
    // arc's ends at height Ey. M is the depth of the bit's notches, halfway from the centre line
    // to the edge. kDegree is needed here because std::sin takes radians, while Arc takes degrees.
    const float s = 0.5f * w * std::sin(half * kDegree), M = cx + s / 2.0f;
    const float Ey = y + w / 2.0f + (w / 2.0f) * std::cos(half * kDegree);
    const auto Y = [&](float b) { return y + b * h; };
    Chain key(pPath);
    // The arc leaves 90 * a2 degrees open at the bottom. For a2 = 1 it runs from 45 back by 270 to
    // -225, which is 135. For a2 = 0 it is a full circle and the shaft shrinks to a line.
    key.Arc(RectF(x, y, w, w), 90.0f - half, -(360.0f - 90.0f * a2));
    key.To({PointF(cx - s, Ey), PointF(cx - s, Y(0.96f)), PointF(x + 0.5f * w, Y(1.0f)), PointF(cx + s, Y(0.96f)),
            PointF(cx + s, Y(0.93f)), PointF(M, Y(0.91f)), PointF(cx + s, Y(0.89f)), PointF(M, Y(0.87f)),
            PointF(cx + s, Y(0.85f)), PointF(M, Y(0.83f)), PointF(cx + s, Y(0.81f)), PointF(cx + s, Y(0.74f)),
            PointF(M, Y(0.71f)), PointF(cx + s, Y(0.69f)), PointF(M, Y(0.67f)), PointF(cx + s, Y(0.65f)),
            PointF(cx + s, y + 1.1f * w), PointF(cx + 1.5f * s, y + 1.1f * w)});
    key.Close();

    Chain groove(pPath);
    groove.To({PointF(cx - 0.75f * s, Ey), PointF(cx - 0.75f * s, Y(0.96f)), PointF(cx - 0.7f * s, Y(0.96f)),
               PointF(cx - 0.7f * s, Ey)});
    groove.Close();
    pPath->AddEllipse(x + 0.35f * w, y + 0.15f * w, 0.3f * w, 0.3f * w);
}

void CDrawObject::BuildSymbolCrownPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const RectF lower = f.Box(0.5f - 0.5f * a1, 0.8f, a1, 0.2f), upper = f.Box(0.5f - 0.5f * a1, 0.6f, a1, 0.2f);
    Chain band(pPath);
    band.Arc(lower, 0.0f, 180.0f);
    // The band's upper edge is the lower half of the same ellipse that starts the crown, so the
    // two figures meet without a gap.
    band.Arc(upper, 180.0f, -180.0f);
    band.Close();

    Chain crown(pPath);
    crown.Arc(upper, 0.0f, 180.0f);
    // Each curve starts on the point where the one before ended. A larger a2 moves the control
    // points away from the point between them: at 0.5 those about 0.25 stand at 0.15 and 0.375.
    crown.Bezier(f.P(0.0f, 0.35f), f.P(0.1f, 0.55f), f.P(0.25f - 0.2f * a2, 0.65f), f.P(0.25f, 0.25f));
    crown.Bezier(f.P(0.25f, 0.25f), f.P(0.25f + 0.25f * a2, 0.65f), f.P(0.5f - 0.2f * a2, 0.65f), f.P(0.5f, 0.12f));
    crown.Bezier(f.P(0.5f, 0.12f), f.P(0.5f + 0.2f * a2, 0.65f), f.P(0.75f - 0.25f * a2, 0.65f), f.P(0.75f, 0.25f));
    crown.Bezier(f.P(0.75f, 0.25f), f.P(0.75f + 0.2f * a2, 0.65f), f.P(0.9f, 0.55f), f.P(1.0f, 0.35f));
    crown.Close();

    // Pearls resting on the points, sized by the width.
    static constexpr struct {
        float left, point, size;
    } kPearls[] = {{0.44f, 0.12f, 0.12f}, {0.21f, 0.25f, 0.08f}, {0.71f, 0.25f, 0.08f}, {-0.025f, 0.35f, 0.05f},
                   {0.975f, 0.35f, 0.05f}};
    // A pearl's left is its point's x less half its size, as 0.5 - 0.06 = 0.44, so the outer two
    // overhang the frame by 0.025 of the width. Subtracting the size from the height sets the
    // pearl's bottom on the point.
    for (const auto& pearl : kPearls)
        pPath->AddEllipse(x + pearl.left * w, y + pearl.point * h - pearl.size * w, pearl.size * w, pearl.size * w);
}

void CDrawObject::BuildSymbolManPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    // The shoulders are counted from the head, whose size follows the width.
    const float q = y + 0.25f * w;
    const auto Q = [&](float a) { return PointF(x + a * w, q); };
    pPath->AddEllipse(x + 0.29f * w, y, 0.2f * w, 0.2f * w);

    Chain body(pPath);
    body.Bezier(Q(0.28f), Q(0.22f), f.P(0.17f, 0.22f), f.P(0.17f, 0.28f));
    body.To({f.P(0.17f, 0.55f)});
    body.Bezier(f.P(0.17f, 0.6f), f.P(0.2f, 0.62f), f.P(0.22f, 0.62f), f.P(0.25f, 0.6f));
    body.To({f.P(0.25f, 0.55f), f.P(0.25f, 0.32f), f.P(0.28f, 0.32f)});
    body.Bezier(f.P(0.28f, 0.98f), f.P(0.3f, 1.0f), f.P(0.36f, 1.0f), f.P(0.38f, 0.98f));
    body.To({f.P(0.38f, 0.58f), f.P(0.4f, 0.58f)});
    body.Bezier(f.P(0.4f, 0.98f), f.P(0.42f, 1.0f), f.P(0.48f, 1.0f), f.P(0.5f, 0.98f));
    body.To({f.P(0.5f, 0.32f), f.P(0.53f, 0.32f), f.P(0.73f, 0.54f)});
    body.Curve({f.P(0.73f, 0.54f), f.P(0.77f, 0.54f), f.P(0.77f, 0.5f)});
    body.To({f.P(0.58f, 0.26f)});
    body.Bezier(f.P(0.58f, 0.26f), f.P(0.58f, 0.22f), Q(0.52f), Q(0.5f));
    body.Close();

    Chain bag(pPath);
    // The outer edge runs down and up, the inner one returns 0.03 inside it, so the bag is a thin
    // wall open at the top. The marks lie in its open interior and are filled, not cut out.
    bag.Curve({f.P(0.6f, 0.55f), f.P(0.65f, 0.95f), f.P(0.7f, 1.0f), f.P(0.85f, 1.0f), f.P(0.9f, 0.95f), f.P(0.95f, 0.55f)});
    bag.Curve({f.P(0.92f, 0.55f), f.P(0.87f, 0.92f), f.P(0.82f, 0.97f), f.P(0.73f, 0.97f), f.P(0.68f, 0.92f),
               f.P(0.63f, 0.55f)});
    bag.Close();

    static constexpr float kMarks[3][4][2] = {
        {{0.78f, 0.6f}, {0.74f, 0.65f}, {0.8f, 0.7f}, {0.84f, 0.65f}},
        {{0.76f, 0.76f}, {0.82f, 0.76f}, {0.82f, 0.82f}, {0.76f, 0.82f}},
        {{0.77f, 0.9f}, {0.81f, 0.9f}, {0.81f, 0.94f}, {0.77f, 0.94f}},
    };
    for (const auto& mark : kMarks)
        AddFractionPolygon(pPath, f, mark);
}

void CDrawObject::BuildSymbolRunPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The figure leans forward by horizontal offsets counted in the height.
    const auto X = [&](float a, float k) { return x + a * w + k * h; };
    const auto Y = [&](float b) { return y + b * h; };
    // shoulder is also the centre height of the arc's box below. The last point of the body
    // therefore falls on the arc's start: with w = 100 and h = 200 both are at x + 37, y + 16.
    const float shoulder = y + 0.16f * w, hip = y + 0.16f * w + 0.1f * h;
    pPath->AddEllipse(X(0.25f, -0.1f), y, 0.28f * w, 0.28f * w);

    Chain body(pPath);
    body.Arc(RectF(X(0.21f, -0.1f), y - 0.02f * w, 0.36f * w, 0.36f * w), 0.0f, 90.0f);
    body.To({PointF(X(0.39f, -0.1f), Y(0.4f)), PointF(x, Y(0.4f)), PointF(x, Y(0.5f)), PointF(X(0.39f, 0.0f), Y(0.5f)),
             PointF(X(0.39f, 0.0f), Y(0.42f)), PointF(X(0.55f, -0.1f), Y(0.5f)), PointF(X(0.39f, -0.1f), Y(0.65f)),
             PointF(X(0.39f, -0.1f), Y(1.0f)), PointF(X(0.39f, 0.0f), Y(1.0f)), PointF(X(0.39f, 0.0f), Y(0.7f)),
             PointF(X(0.5f, 0.02f), Y(0.56f)), PointF(X(0.5f, 0.02f), Y(0.8f)), PointF(x + w, Y(0.8f)),
             PointF(x + w, Y(0.7f)), PointF(X(0.5f, 0.12f), Y(0.7f)), PointF(X(0.5f, 0.12f), Y(0.48f)),
             PointF(X(0.57f, -0.06f), hip), PointF(X(0.5f, 0.09f), hip), PointF(X(0.5f, 0.22f), Y(0.45f)),
             PointF(X(1.0f, -0.09f), Y(0.43f)), PointF(X(0.5f, 0.12f), shoulder), PointF(X(0.57f, -0.1f), shoulder)});
    body.Close();
}
