// The ElectroMagnetism field-line figures: the point charges' stars, a negative and a positive
// charge, two positive charges and the bar magnet, from tables of Bezier points.
#include "platform/gdiplus/Graphics.h"
#include "shapes/catalog/CatalogFigures.h"
#include "shapes/catalog/CatalogHatch.h"
#include "shapes/catalog/ElectroMagnetismCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::Color;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace electromagnetism {

namespace {

constexpr auto* I = &catalog::WholeUnit;
constexpr Gdiplus::ARGB kChargeGrey = 0xFFD4D4D4;
constexpr Gdiplus::ARGB kSouthBlue = 0xFF00A2E8;
constexpr Gdiplus::ARGB kNorthRed = 0xFFED1C26;
// However tall the frame, a family never looks at more rings in view than this.
constexpr int64_t kMaxRings = 20000;

struct Bezier {
    Term p0, p1, p2, p3;
};

// The positive charge's six outgoing lines, from just right of it.
constexpr Term kOutStart{0.75f, 3, 0.5f, 0};
constexpr Term kOutControl{0.75f, 10, 0.5f, 0};
constexpr struct {
    Term p2, p3;
} kOutgoing[] = {
    {{1, -10, 3 / 5.0f, 0}, {1, 0, 4 / 5.0f, 0}},
    {{1, -10, 2 / 5.0f, 0}, {1, 0, 1 / 5.0f, 0}},
    {{4.6f / 5, 0, 3 / 5.0f, 0}, {4.6f / 5, 0, 1, 0}},
    {{4.6f / 5, 0, 2 / 5.0f, 0}, {4.6f / 5, 0, 0, 0}},
    {{4.2f / 5, 0, 3 / 5.0f, 0}, {4.2f / 5, 0, 1, 0}},
    {{4.2f / 5, 0, 2 / 5.0f, 0}, {4.2f / 5, 0, 0, 0}},
};
// The negative charge's six incoming lines, run from their outer ends to just left of it.
constexpr Term kInControl{0.25f, -10, 0.5f, 0};
constexpr Term kInEnd{0.25f, -3, 0.5f, 0};
constexpr struct {
    Term p0, p1;
} kIncoming[] = {
    {{0, 0, 4 / 5.0f, 0}, {0, 10, 3 / 5.0f, 0}},
    {{0, 0, 1 / 5.0f, 0}, {0, 10, 2 / 5.0f, 0}},
    {{0.4f / 5, 0, 1, 0}, {0.4f / 5, 0, 3 / 5.0f, 0}},
    {{0.4f / 5, 0, 0, 0}, {0.4f / 5, 0, 2 / 5.0f, 0}},
    {{0.8f / 5, 0, 1, 0}, {0.8f / 5, 0, 3 / 5.0f, 0}},
    {{0.8f / 5, 0, 0, 0}, {0.8f / 5, 0, 2 / 5.0f, 0}},
};
// The short strokes near the outer ends of the incoming lines, each with its head inward.
constexpr struct {
    Term from, to;
} kIncomingHeads[] = {
    {{0, 0, 0.5f, 0}, {0, 9, 0.5f, 0}},
    {{0, 0, 4 / 5.0f, 0}, {0, 6, 4 / 5.0f, -7}},
    {{0, 0, 1 / 5.0f, 0}, {0, 6, 1 / 5.0f, 7}},
    {{0.4f / 5, 0, 1, 0}, {0.45f / 5, 0, 1, -9}},
    {{0.4f / 5, 0, 0, 0}, {0.45f / 5, 0, 0, 9}},
    {{0.8f / 5, 0, 1, 0}, {0.82f / 5, 0, 1, -9}},
    {{0.8f / 5, 0, 0, 0}, {0.82f / 5, 0, 0, 9}},
};
// The sixteen lines of the right-hand positive charge: first control, second control, end.
constexpr struct {
    Term p1, p2, p3;
} kRepelling[] = {
    {{0.5f, 3, 0.5f, 0}, {0.5f, 3, 0, 0}, {0.5f, 8, 0, 0}},
    {{0.5f, 3, 0.5f, 0}, {0.5f, 3, 1, 0}, {0.5f, 8, 1, 0}},
    {{0.5f, 10, 0.5f, 0}, {0.5f, 10, 1, 0}, {2 / 3.0f, 0, 1, 0}},
    {{0.5f, 10, 0.5f, 0}, {0.5f, 10, 0, 0}, {2 / 3.0f, 0, 0, 0}},
    {{2 / 3.0f, -12, 0.5f, 0}, {2 / 3.0f, -6, 1, 0}, {2 / 3.0f + 1 / 12.0f, 0, 1, 0}},
    {{2 / 3.0f, -12, 0.5f, 0}, {2 / 3.0f, -6, 0, 0}, {2 / 3.0f + 1 / 12.0f, 0, 0, 0}},
    {{2 / 3.0f, 0, 0.75f, 0}, {2 / 3.0f + 1 / 12.0f, 3, 1, 0}, {2 / 3.0f + 1 / 6.0f, 3, 1, 0}},
    {{2 / 3.0f, 0, 0.25f, 0}, {2 / 3.0f + 1 / 12.0f, 3, 0, 0}, {2 / 3.0f + 1 / 6.0f, 3, 0, 0}},
    {{2 / 3.0f, 0, 0.75f, 0}, {0.75f, 0, 5 / 6.0f, 0}, {7 / 8.0f, 0, 5 / 6.0f, 0}},
    {{2 / 3.0f, 0, 0.25f, 0}, {0.75f, 0, 1 / 6.0f, 0}, {7 / 8.0f, 0, 1 / 6.0f, 0}},
    {{2 / 3.0f, 0, 0.75f, 0}, {6 / 7.0f, 0, 3.8f / 5, 0}, {8 / 9.0f, 0, 3.8f / 5, 0}},
    {{2 / 3.0f, 0, 0.25f, 0}, {6 / 7.0f, 0, 1.2f / 5, 0}, {8 / 9.0f, 0, 1.2f / 5, 0}},
    {{2 / 3.0f, 0, 2.5f / 4, 0}, {7 / 8.0f, 0, 3.4f / 5, 0}, {9 / 10.0f, 5, 3.4f / 5, 0}},
    {{2 / 3.0f, 0, 1.5f / 4, 0}, {7 / 8.0f, 0, 1.6f / 5, 0}, {9 / 10.0f, 5, 1.6f / 5, 0}},
    {{2 / 3.0f, 0, 2.5f / 4, 0}, {8 / 9.0f, 0, 2.8f / 5, 0}, {1, -5, 3 / 5.0f, 0}},
    {{2 / 3.0f, 0, 1.8f / 4, 0}, {8 / 9.0f, 0, 2.2f / 5, 0}, {1, -5, 2 / 5.0f, 0}},
};

// The point mirrored about the frame's vertical middle.
constexpr Term Mirror(const Term& t)
{
    return {1 - t.a, -t.b, t.c, t.d};
}

void DrawBezier(const Canvas& c, const PointF& p0, const Term& p1, const Term& p2, const Term& p3)
{
    c.g->DrawBezier(c.pen, p0, c.At(p1), c.At(p2), c.At(p3));
}

// Charge discs at the points, all filled in light grey before any is outlined.
void DrawChargeDiscs(Canvas& c, std::initializer_list<PointF> charges)
{
    c.fill.SetColor(Color(kChargeGrey));
    for (const PointF& q : charges)
        c.g->FillEllipse(&c.fill, I(q.X - 4), I(q.Y - 4), 9, 9);
    for (const PointF& q : charges)
        c.g->DrawEllipse(c.pen, I(q.X - 4), I(q.Y - 4), 9, 9);
}

void DrawSign(const Canvas& c, const PointF& q, bool bPlus)
{
    c.Line(q.X - 3, q.Y, q.X + 3, q.Y);
    if (bPlus)
        c.Line(q.X, q.Y - 3, q.X, q.Y + 3);
}

// Nested ellipses k = 0..count-1 with boxes (left, top + 8k, width, height - 16k): those whose
// outline can reach the visible area (the view lying neither outside the box nor wholly
// inside), leaving out a ring that only crosses the view with its sides where the ring drawn
// before it already shows.
std::vector<int64_t> RingsInView(Gdiplus::Graphics* g, double left, double top, double width, double height,
                                 int64_t count)
{
    const RectF v = catalog::VisibleArea(g);
    constexpr double m = 4.0;
    const double vl = double(v.X) - m, vt = double(v.Y) - m, vr = double(v.X) + v.Width + m, vb = double(v.Y) + v.Height + m;
    if (count <= 0 || left > vr || left + width < vl)
        return {};
    const double last = std::min({double(count - 1), std::floor((vb - top) / 8), std::floor((top + height - vt) / 8)});
    if (!(last >= 0))
        return {};
    const double cx = left + width / 2, cy = top + height / 2, rx = width / 2;
    const auto Ry = [&](int64_t k) { return height / 2 - 8.0 * double(k); };
    const auto bViewInside = [&](int64_t k) {
        const double ry = Ry(k);
        if (!(rx > 0) || !(ry > 0))
            return false;
        for (double X : {vl, vr})
            for (double Y : {vt, vb})
                if ((X - cx) * (X - cx) / (rx * rx) + (Y - cy) * (Y - cy) / (ry * ry) >= 1)
                    return false;
        return true;
    };
    int64_t lo = 0, hi = int64_t(last) + 1;  // the first ring the view is not wholly inside
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (bViewInside(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    // Half the ring's width where it crosses the height Y.
    const auto Side = [&](int64_t k, double Y) {
        const double ry = Ry(k), t = ry > 0 ? (Y - cy) / ry : 1.0;
        return rx * std::sqrt(std::max(0.0, 1 - t * t));
    };
    std::vector<int64_t> rings;
    double top0 = 0, bottom0 = 0;
    const int64_t end = std::min(int64_t(last), lo + kMaxRings - 1);
    for (int64_t k = lo; k <= end; ++k) {
        const bool bSidesOnly = top + 8.0 * double(k) < vt && top + height - 8.0 * double(k) > vb;
        const double a = Side(k, vt), b = Side(k, vb);
        if (bSidesOnly && !rings.empty() && std::fabs(a - top0) < 0.25 && std::fabs(b - bottom0) < 0.25)
            continue;
        rings.push_back(k);
        top0 = a, bottom0 = b;
    }
    return rings;
}

void DrawPointCharge(Canvas& c, bool bPositive)
{
    PointF inner[8], outer[8];
    for (int k = 0; k < 8; ++k) {
        const float a = float(45 * k) * 3.14159f / 180.0f;
        const float co = std::cos(a), si = std::sin(a);
        inner[k] = PointF(c.cx + co * c.w / 4, c.cy + si * c.h / 4);
        outer[k] = PointF(c.cx + co * c.w / 2, c.cy + si * c.h / 2);
    }
    const PointF centre(c.cx, c.cy);
    c.HeadsOn();
    for (int k = 0; k < 8; ++k)
        bPositive ? c.Line(centre, inner[k]) : c.Line(outer[k], inner[k]);
    c.HeadsOff();
    for (int k = 0; k < 8; ++k)
        bPositive ? c.Line(inner[k], outer[k]) : c.Line(inner[k], centre);
    DrawChargeDiscs(c, {centre});
    DrawSign(c, centre, bPositive);
}

// The outgoing curves with heads, the incoming ones without, then the heads near the outer ends
// of the incoming ones: what the dipole and the magnet share.
// The dipole starts each set with the straight line along the axis.
void DrawOuterFieldLines(Canvas& c, bool bAxis)
{
    const PointF out = c.At(kOutStart);
    if (bAxis)
        c.Line(out, PointF(c.x + c.w, c.cy));
    for (const auto& l : kOutgoing)
        DrawBezier(c, out, kOutControl, l.p2, l.p3);
    c.HeadsOff();
    if (bAxis)
        c.Line(PointF(c.x, c.cy), c.At(kInEnd));
    for (const auto& l : kIncoming)
        DrawBezier(c, c.At(l.p0), l.p1, kInControl, kInEnd);
    c.HeadsOn();
    for (const auto& s : kIncomingHeads)
        c.Line(c.At(s.from), c.At(s.to));
}

void DrawDipole(Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h, cx = c.cx, cy = c.cy;
    const PointF N(x + w / 4, cy), P(x + 3 * w / 4, cy);
    // Rings while i + 10 <= h/2, then the straight line between the charges.
    const int64_t count = catalog::CountWhile(double(h) / 2, 8);
    const int64_t rings = std::min(count, double(h) / 2 - 10 >= 0 ? int64_t(std::floor((double(h) / 2 - 10) / 8)) + 1 : 0);
    const std::vector<int64_t> seen = RingsInView(c.g, I(x + w / 4), I(y), I(w / 2), I(h), rings);
    for (int64_t k : seen) {
        const float i = float(8 * k);
        c.g->DrawEllipse(c.pen, I(x + w / 4), I(y + i), I(w / 2), I(h - 2 * i));
    }
    for (int64_t k = rings; k < count; ++k)
        c.Line(P, N);
    DrawChargeDiscs(c, {N, P});
    DrawSign(c, N, false);
    DrawSign(c, P, true);
    c.HeadsOn();
    for (int64_t k : seen) {
        const float i = float(8 * k);
        c.Line(cx + 2, y + i, cx - 2, y + i);
        c.Line(cx + 2, y + h - i, cx - 2, y + h - i);
    }
    for (int64_t k = rings; k < count; ++k)
        c.Line(cx + 2, cy, cx - 2, cy);
    DrawOuterFieldLines(c, true);
}

void DrawTwoPositiveCharges(Canvas& c)
{
    const PointF Q(c.x + c.w / 3, c.cy), P(c.x + 2 * c.w / 3, c.cy);
    c.HeadsOn();
    for (const auto& l : kRepelling)
        DrawBezier(c, P, l.p1, l.p2, l.p3);
    c.Line(P, PointF(c.x + c.w, c.cy));
    for (const auto& l : kRepelling)
        DrawBezier(c, Q, Mirror(l.p1), Mirror(l.p2), Mirror(l.p3));
    c.Line(Q, PointF(c.x, c.cy));
    c.HeadsOff();
    DrawChargeDiscs(c, {Q, P});
    DrawSign(c, Q, true);
    DrawSign(c, P, true);
}

void DrawBarMagnet(Canvas& c)
{
    const float x = c.x, y = c.y, w = c.w, h = c.h, cx = c.cx, cy = c.cy;
    // Rings for d = -16, -8, 0, ... while d < h/2; the first reaches 16 beyond the frame.
    const int64_t count = catalog::CountWhile(double(h) / 2 + 16, 8);
    const std::vector<int64_t> seen = RingsInView(c.g, I(x + w / 4 - 4), I(y - 16), I(w / 2 + 8), I(h + 32), count);
    for (int64_t k : seen) {
        const float d = float(8 * k - 16);
        c.g->DrawEllipse(c.pen, I(x + w / 4 - 4), I(y + d), I(w / 2 + 8), I(h - 2 * d));
    }
    c.HeadsOn();
    for (int64_t k : seen) {
        const float d = float(8 * k - 16);
        c.Line(cx + 2, y + d, cx - 2, y + d);
        c.Line(cx + 2, y + h - d, cx - 2, y + h - d);
    }
    c.Line(x + 5, cy, x + w / 4, cy);
    c.Line(x + 3 * w / 4, cy, x + w, cy);
    c.fill.SetColor(Color(kSouthBlue));
    c.g->FillRectangle(&c.fill, I(x + w / 4 - 5), I(y + h / 4), I(w / 4 + 5), I(h / 2));
    c.fill.SetColor(Color(kNorthRed));
    c.g->FillRectangle(&c.fill, I(x + w / 2), I(y + h / 4), I(w / 4 + 5), I(h / 2));
    c.g->DrawRectangle(c.pen, I(x + w / 4 - 5), I(y + h / 4), I(w / 2 + 10), I(h / 2));
    c.Label(u"S", RectF(x + w / 4, y + h / 4, w / 4 + 1, h / 2));
    c.Label(u"N", RectF(x + w / 2, y + h / 4, w / 4, h / 2));
    DrawOuterFieldLines(c, false);
}

} // namespace

void DrawFieldLines(Canvas& c, int32_t kind)
{
    switch (kind) {
    case 8: case 9: DrawPointCharge(c, kind == 9); break;
    case 10: DrawDipole(c); break;
    case 11: DrawTwoPositiveCharges(c); break;
    default: DrawBarMagnet(c); break;
    }
}

} // namespace electromagnetism
