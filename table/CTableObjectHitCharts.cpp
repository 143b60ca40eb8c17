// Which item of a business chart or chart shape a click lands on: circles on a ring, ring
// segments, pieces round a centre, circles, pyramid layers, list rows, curve sections and
// bands, each tried as an integer rectangle in a fixed order, the first holding the point
// deciding. A layout whose row or column count leaves a divisor at zero or below lays out
// nothing, so no click on it finds a cell.
#include "table/CTableObject.h"
#include "table/TableHitProbe.h"

#include <algorithm>
#include <cmath>

using namespace tablehit;
using enum tablehit::Anchor;

namespace {

// The sizes every layout starts from: the frame, its integer and float centres, the smaller
// side and the grid area the last paint left.
struct ChartFrame {
    Frame f;
    int64_t n, c;   // rows and columns
    int64_t X0, Y0; // integer centre
    float Xf, Yf;   // the same centre in floating point
    int64_t m;      // the smaller side
    float GW, GH;

    explicit ChartFrame(const CTableObject& t)
        : f(t.m_rcBounds), n(t.m_nRows), c(t.m_nColumns), X0(f.L + f.W / 2), Y0(f.T + f.H / 2),
          Xf(float(f.L) + 0.5f * float(f.W)), Yf(float(f.T) + 0.5f * float(f.H)), m(std::min(f.W, f.H)),
          GW(float(t.m_nGridWidth)), GH(float(t.m_nGridHeight))
    {
    }
    // The common ring radius, formed from n - 1.
    float R0() const
    {
        const float r = 0.53f * std::min(float(f.W) / float(n - 1), float(f.H) / float(n - 1));
        return n <= 4 ? r * 0.7f : n >= 6 ? r * 1.3f : r;
    }
};

struct PointF {
    float x, y;
};

PointF At(float x, float y, float degrees, float rho)
{
    const float a = Radians(degrees);
    return {x + rho * std::cos(a), y + rho * std::sin(a)};
}

// The bounding box of a polygon, as the bounds of its path give it.
bool PolygonBox(Probe& p, std::initializer_list<PointF> points, bool shown, int64_t a, int64_t b)
{
    float x0 = points.begin()->x, y0 = points.begin()->y, x1 = x0, y1 = y0;
    for (const PointF& q : points) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    const float w = x1 - x0, h = y1 - y0;
    return shown ? p.S(Int(x0), Int(y0), Int(x0 + w), Int(y0 + h), a, b)
                 : p.Element(Int(x0), Int(y0), Int(x0 + w), Int(y0 + h), a);
}

// ---- Circle rings: items round the centre, each tried as its box.

// One item: its centre on the ring, truncated, then its box.
bool RingItem(Probe& p, const ChartFrame& k, float degrees, float ring, float s, bool shown, int64_t i)
{
    const PointF q = At(float(k.X0), float(k.Y0), degrees, ring);
    const float x = float(Int(q.x)), y = float(Int(q.y));
    const int64_t l = Int(x - s), t = Int(y - s), r = Int(x + s), b = Int(y + s);
    return shown ? p.S(l, t, r, b, i, 1) : p.Element(l, t, r, b, i);
}

void CircleRings(CTableObject& t, Probe& p)
{
    const ChartFrame k(t);
    const int32_t kind = t.m_nTableKind;
    const int64_t n = k.n;
    const float half = 0.5f * float(k.m);
    switch (kind) {
    case 753:
    case 755:
    case 756: {
        if (n - 1 <= 0)
            return;
        const float r0 = k.R0(), step = 360.0f / float(n);
        float a = 0.5f * 360.0f / float(n) - 90.0f;
        for (int64_t i = 0; i < n; ++i, a += step)
            if (RingItem(p, k, a, half - r0, r0, true, i))
                return;
        return;
    }
    case 754:
    case 757:
    case 793:
    case 794: {
        if (n - 1 <= 0)
            return;
        // The hub is 80 x 80 whatever the size, and is tried before the ring.
        if (p.Element(k.X0 - 40, k.Y0 - 40, k.X0 + 40, k.Y0 + 40, 0))
            return;
        const float f = n >= 10 ? 0.9f : n == 5 || n == 6 ? 0.65f : n == 4 ? 0.5f : 0.8f;
        const float r1 = f * float(k.f.W / (n - 1)), step = 360.0f / float(n - 1);
        float a = 0.5f * step - 90.0f;
        for (int64_t i = 1; i < n; ++i, a += step)
            if (RingItem(p, k, a, half - r1, r1, true, i))
                return;
        return;
    }
    case 759:
    case 761:
    case 764:
    case 767: {
        if (n - 1 <= 0)
            return;
        const float r0 = k.R0();
        if (p.Element(Int(float(k.X0) - r0), Int(float(k.Y0) - r0), Int(float(k.X0) + r0), Int(float(k.Y0) + r0), 0))
            return;
        const float r2 = 0.53f * std::min(float(k.f.W) / float(n - 1), float(k.f.H) / float(n - 1));
        const float g = n <= 4 ? 0.7f : n == 5 ? 1.0f : n == 6 ? 1.2f : n == 7 ? 1.3f : n == 8 ? 1.5f : 1.8f;
        const float step = 360.0f / float(n - 1);
        float a = step - 90.0f;
        for (int64_t i = 1; i < n; ++i, a += step)
            if (RingItem(p, k, a, half - r2, r2 * g, false, i))
                return;
        return;
    }
    case 760:
    case 762:
    case 763: {
        float s = 0.0f, ring = 0.0f;
        if (kind == 760) {
            // The same angles as its neighbours, but the common radius, formed from n - 1.
            if (n - 1 <= 0)
                return;
            s = k.R0();
            ring = half - s;
        } else {
            const float q = float(std::min(k.f.W / n, k.f.H / n));
            if (kind == 762) {
                const float g2 = n <= 4   ? 1.0f
                                 : n == 5 ? 1.3f
                                 : n == 6 ? 1.55f
                                 : n == 7 ? 1.65f
                                 : n == 8 ? 1.8f
                                 : n == 9 ? 1.9f
                                          : 2.0f;
                s = 0.53f * q * g2;
            } else {
                s = (n == 3 ? 0.35f : 0.55f) * q;
            }
            ring = half - s;
        }
        const float step = 360.0f / float(n);
        float a = step - 90.0f;
        for (int64_t i = 0; i < n; ++i, a += step)
            if (RingItem(p, k, a, ring, s, false, i))
                return;
        return;
    }
    default: return;
    }
}

// ---- Segment rings: pieces between two angles and two radii, each tried as a square round
// its centre.

bool Segment(Probe& p, const ChartFrame& k, float a1, float a2, float rin, float rout, int64_t i, int64_t q)
{
    const PointF in1 = At(k.Xf, k.Yf, a1, rin), in2 = At(k.Xf, k.Yf, a2, rin);
    const PointF out1 = At(k.Xf, k.Yf, a1, rout), out2 = At(k.Xf, k.Yf, a2, rout);
    const float cx = 0.5f * (0.5f * (in1.x + in2.x) + 0.5f * (out1.x + out2.x));
    const float cy = 0.5f * (0.5f * (in1.y + in2.y) + 0.5f * (out1.y + out2.y));
    const float s = 0.5f * std::max(std::fabs(out1.x - in1.x), std::fabs(out1.y - in1.y));
    return p.S(Int(cx - s), Int(cy - s), Int(cx + s), Int(cy + s), i, q);
}

void SegmentRings(CTableObject& t, Probe& p)
{
    const ChartFrame k(t);
    const int64_t n = k.n;
    if (n - 1 <= 0)
        return;
    const float q = float(std::min(k.f.W / (n - 1), k.f.H / (n - 1)));
    const float rm = 0.5f * float(k.m) - q;
    const float step = 360.0f / float(n - 1);
    const float start = n == 5 || n == 6 ? -90.0f : 0.5f * step - 90.0f;
    if (p.Box(k.Xf, k.Yf, q, 0))
        return;
    auto ring = [&](float rin, float rout, int64_t column) {
        float a1 = start;
        for (int64_t i = 1; i < n; ++i, a1 += step)
            if (Segment(p, k, a1, a1 + step, rin, rout, i, column))
                return true;
        return false;
    };
    if (t.m_nTableKind == 765 || t.m_nTableKind == 766) {
        ring(rm - 0.8f * q, rm + q, 1);
        return;
    }
    // The outer ring is tried in full before the inner one.
    if (!ring(rm, rm + q, 1))
        ring(rm - q, rm, 2);
}

// ---- Bands and whole objects.

constexpr Region kBandRegions[] = {
    {At(L), At(T), At(R), At(B), 0},                                                  // 0 whole
    {At(L), At(T, 22), At(R), Div(T, Term::DivH, 1, 4, 22), 0},                       // 1 802
    {At(L), Div(T, Term::DivH, 1, 4, 22), At(R), At(B), 1},                           // 2
    {At(L), At(T), At(R), Div(T, Term::DivH, 1, 4), 0},                               // 3 959..
    {At(L), Div(T, Term::DivH, 1, 4), At(R), At(B), 1},                               // 4
    {At(L), At(T), At(R), Div(T, Term::DivH, 1, 4), 0},                               // 5 156..
    {At(L), Div(T, Term::DivH, 1, 4), At(R), Div(T, Term::DivH, 3, 4), 1},            // 6
    {At(L), Div(T, Term::DivH, 3, 4), At(R), At(B), 2},                               // 7
    {At(L), At(T), Frac(L, Term::FracW, 0.5f), At(B), 0},                             // 8 843
    {Frac(L, Term::FracW, 0.5f), At(T), At(R), At(B), 1},                             // 9
    {Div(L, Term::DivW, 3, 4), Frac(T, Term::FracH, 0.375f), At(R), Frac(T, Term::FracH, 0.75f), 3}, // 10 849
    {Div(L, Term::DivW, 1, 2), Frac(T, Term::FracH, 0.25f), At(R), Frac(T, Term::FracH, 0.75f), 2},
    {Div(L, Term::DivW, 1, 4), Frac(T, Term::FracH, 0.25f), At(R), Frac(T, Term::FracH, 0.75f), 1},
    {At(L), Frac(T, Term::FracH, 0.25f), At(R), Frac(T, Term::FracH, 0.75f), 0},
    {At(L), Frac(T, Term::FracH, 0.375f), Frac(L, Term::FracW, 0.25f), Frac(T, Term::FracH, 0.75f), 3}, // 14 850
    {At(L), Frac(T, Term::FracH, 0.25f), Frac(L, Term::FracW, 0.5f), Frac(T, Term::FracH, 0.75f), 2},
    {At(L), Frac(T, Term::FracH, 0.25f), Frac(L, Term::FracW, 0.75f), Frac(T, Term::FracH, 0.75f), 1},
    {At(L), Frac(T, Term::FracH, 0.25f), At(R), Frac(T, Term::FracH, 0.75f), 0},
};

constexpr KindRegions kBandKinds[] = {
    {770, 770, 0, 1},   {801, 801, 0, 1},   {851, 851, 0, 1},   {957, 958, 0, 1},   {966, 980, 0, 1},
    {802, 802, 1, 2},   {959, 960, 3, 2},   {962, 964, 3, 2},   {156, 156, 5, 3},   {164, 166, 5, 3},
    {961, 961, 5, 3},   {965, 965, 5, 3},   {843, 843, 8, 2},   {849, 849, 10, 4},  {850, 850, 14, 4},
};

void Bands(CTableObject& t, Probe& p) { TryKindRegions(t, p, kBandKinds, kBandRegions); }

// ---- Five-piece charts: a centre piece and pieces round it.

void FivePieces(CTableObject& t, Probe& p)
{
    const ChartFrame k(t);
    const float sw = float((k.f.W - 120) / 3), sh = float((k.f.H - 120) / 3);
    if (p.Element(Int(k.Xf - 0.5f * sw), Int(k.Yf - 0.5f * sh), Int(k.Xf + 0.5f * sw), Int(k.Yf + 0.5f * sh), 0))
        return;
    float a = 0.0f;
    for (int64_t piece = 1; piece <= 4; ++piece, a += 90.0f) {
        const float r = Radians(a);
        const float px = k.Xf + (sw + 60.0f) * std::cos(r), py = k.Yf + (sh + 60.0f) * std::sin(r);
        if (p.Element(Int(px - 0.5f * sw), Int(py - 0.5f * sh), Int(px + 0.5f * sw), Int(py + 0.5f * sh), piece))
            return;
    }
}

// Kinds 833 and 836: pieces with a title strip, sized from the grid area, one per cell.
void TitledPieces(CTableObject& t, Probe& p)
{
    const ChartFrame k(t);
    const float sw = float(Int((k.GW - 120.0f) / 3.0f)), sh = float(Int((k.GH - 120.0f) / 3.0f));
    const int64_t isw = Int(sw), quarter = Int(0.25f * sh), threeQuarters = Int(0.75f * sh);
    const float x0 = k.Xf - 0.5f * sw, y0 = k.Yf - 0.5f * sh;
    if (p.RowHeading(Int(x0), Int(y0), Int(x0 + float(isw)), Int(y0 + float(quarter)), 0) ||
        p.Element(Int(x0), Int(y0 + float(quarter)), Int(x0 + float(isw)), Int(y0 + float(Int(sh))), 0))
        return;
    // The angle is not reset between rows: two rows of two give 0, 180, 450 and 630.
    float a = 0.0f;
    for (int64_t i = 1; i < k.n; ++i, a += 90.0f)
        for (int64_t j = 1; j < k.c; ++j, a += 180.0f) {
            const float r = Radians(a);
            const float px = k.Xf + (60.0f + sw) * std::cos(r), py = k.Yf + (60.0f + sh) * std::sin(r);
            const int64_t l = Int(px - 0.5f * sw);
            const int64_t st = Int(py - 0.5f * sh), sr = Int(px + float(isw / 2)), sb = Int(py - float(quarter));
            if (i == 1 ? p.ColumnHeading(l, st, sr, sb, j) : p.RowHeading(l, st, sr, sb, j))
                return;
            const float bt = py - 0.25f * sh;
            if (p.Cell(l, Int(bt), Int(px - 0.5f * sw + float(isw)), Int(bt + float(threeQuarters)),
                       i - p.ShownHeadingRows(), j))
                return;
        }
}

// ---- Circle charts.

void Circles(CTableObject& t, Probe& p)
{
    const ChartFrame k(t);
    const float rho = 0.25f * float(k.m);
    switch (t.m_nTableKind) {
    case 843:
    case 849:
    case 850: Bands(t, p); return;
    case 844: {
        static constexpr float kAngles[] = {-90.0f, 30.0f, 150.0f};
        for (int64_t i = 0; i < 3; ++i) {
            const PointF c = At(k.Xf, k.Yf, kAngles[i], rho);
            if (p.Box(c.x, c.y, rho, i))
                return;
        }
        return;
    }
    case 845: {
        // Four circles round the centre; the centre's own text is not edited here.
        static constexpr float kAngles[] = {-45.0f, 45.0f, 135.0f, 225.0f};
        for (int64_t i = 1; i <= 4; ++i) {
            const PointF c = At(k.Xf, k.Yf, kAngles[i - 1], rho);
            if (p.Box(float(Int(c.x)), float(Int(c.y)), rho, i))
                return;
        }
        return;
    }
    default: return;
    }
}

// ---- Pyramids.

void Pyramids(CTableObject& t, Probe& p)
{
    const ChartFrame k(t);
    const int64_t n = k.n;
    const float L = float(k.f.L), T = float(k.f.T), GW = k.GW, GH = k.GH;
    switch (t.m_nTableKind) {
    case 853:
    case 854:
    case 856: {
        const float b = float(int64_t(GH) / n);
        const bool up = t.m_nTableKind != 856;
        float y = up ? T + GH : T;
        for (int64_t i = 0; i < n; ++i) {
            const float next = float(Int(up ? y - b : y + b));
            if (up ? p.Element(k.f.L, Int(next), Int(L + GW), Int(y), i)
                   : p.Element(k.f.L, Int(y), Int(L + GW), Int(next), i))
                return;
            y = next;
        }
        return;
    }
    case 855: {
        if (n - 1 <= 0)
            return;
        const float d = float(n - 1), xm = L + 0.5f * GW;
        // Every band's left face first, then every band's right face mirrored about the middle.
        for (int side = 1; side <= 2; ++side)
            for (int64_t i = 1; i < n; ++i) {
                const float fi = float(i);
                float bx = L + 0.5f * GW * (d - fi) / d, cx = L + 0.5f * GW * (d - fi + 1.0f) / d;
                if (side == 2)
                    bx = L + GW - 0.5f * GW * (d - fi) / d, cx = L + GW - 0.5f * GW * (d - fi + 1.0f) / d;
                const PointF A{xm, T + fi * GH / d}, B{bx, T + 0.75f * fi * GH / d};
                const PointF C{cx, T + 0.75f * (fi - 1.0f) * GH / d}, D{xm, T + (fi - 1.0f) * GH / d};
                if (PolygonBox(p, {A, B, C, D}, true, i, side))
                    return;
            }
        return;
    }
    case 857:
    case 858: {
        const bool down = t.m_nTableKind == 858;
        const PointF A{L + 0.5f * GW, down ? T + GH : T}, B{L, down ? T : T + GH}, C{L + GW, down ? T : T + GH};
        auto mix = [](const PointF& u, float fu, const PointF& v, float fv) {
            return PointF{fu * u.x + fv * v.x, fu * u.y + fv * v.y};
        };
        PolygonBox(p, {B, mix(A, 0.45f, B, 0.55f), {0.55f * B.x + 0.45f * C.x, B.y}}, false, 0, 0);
        PolygonBox(p, {mix(A, 0.5f, B, 0.5f), {0.5f * (B.x + C.x), B.y}, {0.5f * (A.x + C.x), 0.5f * (A.y + B.y)}},
                   false, 1, 0);
        PolygonBox(p, {C, mix(A, 0.45f, C, 0.55f), {0.45f * B.x + 0.55f * C.x, B.y}}, false, 2, 0);
        PolygonBox(p, {A, mix(A, 0.55f, C, 0.45f), mix(A, 0.55f, B, 0.45f)}, false, 3, 0);
        return;
    }
    default: return;
    }
}

// ---- Lists: a text row beside each square bullet, addressed by element number.

void Lists(CTableObject& t, Probe& p)
{
    const ChartFrame k(t);
    const int64_t n = k.n;
    const float rho = float((int64_t(k.GH) - 10 * n + 10) / n);
    const int64_t tw = Int(k.GW - rho);
    float y = float(k.f.T);
    for (int64_t i = 0; i < n; ++i) {
        if (p.Element(Int(float(k.f.L) + rho), Int(y), k.f.L + tw, Int(y + rho), i))
            return;
        y = float(Int(y + rho + 10.0f));
    }
}

// ---- Curves: vertical sections, the first in the lower half only.

void Curves(CTableObject& t, Probe& p)
{
    const ChartFrame k(t);
    const Frame& f = k.f;
    const float L = float(f.L), W = float(f.W);
    const int64_t lower = Int(float(f.T) + 0.5f * float(f.H));
    if (t.m_nTableKind == 879) {
        const float x0 = L + 10.0f, U = W - 20.0f;
        const int64_t e1 = Int(x0 + 2.5f * U / 10.0f), e2 = Int(x0 + 5.5f * U / 10.0f), e3 = Int(x0 + 8.0f * U / 10.0f);
        p.S(f.L + 10, lower, e1, f.B, 1, 1);
        p.S(e1, f.T, e2, f.B, 2, 1);
        p.S(e2, f.T, e3, f.B, 3, 1);
        p.S(e3, f.T, f.R - 10, f.B, 4, 1);
        return;
    }
    const int64_t e1 = Int(L + 1.5f * W / 10.0f), e2 = Int(L + 3.0f * W / 10.0f), e3 = f.L + f.W / 2;
    const int64_t e4 = Int(L + 7.0f * W / 10.0f);
    p.S(f.L, lower, e1, f.B, 1, 1);
    p.S(e1, f.T, e2, f.B, 2, 1);
    p.S(e2, f.T, e3, f.B, 3, 1);
    p.S(e3, f.T, e4, f.B, 4, 1);
    p.S(e4, f.T, f.R, f.B, 5, 1);
}

// ---- Kinds 883..886.

void Further(CTableObject& t, Probe& p)
{
    const ChartFrame k(t);
    const float rho = 0.25f * std::min(k.GW, k.GH);
    const int64_t h = p.ShownHeadingRows();
    switch (t.m_nTableKind) {
    case 883: {
        static constexpr float kAngles[] = {-90.0f, 30.0f, 150.0f};
        for (int64_t i = 0; i < 3; ++i) {
            const PointF c = At(k.Xf, k.Yf, kAngles[i], rho);
            const float x = float(Int(c.x)), y = float(Int(c.y));
            if (p.Cell(Int(x - rho), Int(y - rho), Int(x + rho), Int(y + rho), i - h, 1))
                return;
        }
        return;
    }
    case 884: {
        const float xc = float(Int(k.Xf)), yc = float(Int(k.Yf));
        if (p.Element(Int(xc - 0.35f * rho), Int(yc - 0.35f * rho), Int(xc + 0.35f * rho), Int(yc + 0.35f * rho), 1))
            return;
        static constexpr float kAngles[] = {-45.0f, 45.0f, 135.0f, 225.0f};
        for (int64_t i = 1; i <= 4; ++i) {
            const PointF c = At(k.Xf, k.Yf, kAngles[i - 1], rho);
            const float x = float(Int(c.x)), y = float(Int(c.y));
            if (p.Cell(Int(x - rho), Int(y - rho), Int(x + rho), Int(y + rho), i - h, p.ShownHeadingColumns()))
                return;
        }
        return;
    }
    case 885:
    case 886:
        p.Element(k.f.L, k.f.T, k.f.L + int64_t(k.GW) / k.c, k.f.T + int64_t(k.GH) / k.n, 0);
        return;
    default: return;
    }
}

// The chart kinds and their layouts, first matching row decides; a kind no row names has no
// item. 802 alone leaves the edit state as it was; lists and steps stop treating column 0 as
// row headings, except the banded step chart 819.
using Layout = void (*)(CTableObject&, Probe&);
using Edit = CTableObject::HitEdit;

struct ChartLayout {
    int32_t lo, hi;
    Layout layout;
    Edit edit;
};

constexpr ChartLayout kChartLayouts[] = {
    {753, 764, CircleRings, Edit::Cell},
    {765, 766, SegmentRings, Edit::Cell},
    {767, 767, CircleRings, Edit::Cell},
    {768, 769, SegmentRings, Edit::Cell},
    {793, 794, CircleRings, Edit::Cell},
    {770, 770, Bands, Edit::Cell},
    {801, 801, Bands, Edit::Cell},
    {851, 851, Bands, Edit::Cell},
    {957, 958, Bands, Edit::Cell},
    {966, 980, Bands, Edit::Cell},
    {783, 792, MatrixRegions, Edit::Cell},
    {795, 800, MatrixRegions, Edit::Cell},
    {802, 802, Bands, Edit::Leave},
    {959, 965, Bands, Edit::Cell},
    {156, 156, Bands, Edit::Cell},
    {164, 166, Bands, Edit::Cell},
    {819, 819, StepRegions, Edit::Cell},
    {813, 832, StepRegions, Edit::CellClearingRowHeadings},
    {833, 833, TitledPieces, Edit::Cell},
    {836, 836, TitledPieces, Edit::Cell},
    {834, 841, FivePieces, Edit::Cell},
    {843, 850, Circles, Edit::Cell},
    {853, 858, Pyramids, Edit::Cell},
    {859, 875, Lists, Edit::CellClearingRowHeadings},
    {876, 879, Curves, Edit::Cell},
    {883, 886, Further, Edit::Cell},
};

} // namespace

TableCellRecord* CTableObject::ChartCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    Probe p(*this, x, y);
    for (const ChartLayout& k : kChartLayouts) {
        if (m_nTableKind < k.lo || m_nTableKind > k.hi)
            continue;
        // Zero rows or columns leave every divisor of every layout at zero: nothing is laid out.
        if (m_nRows > 0 && m_nColumns > 0)
            k.layout(*this, p);
        return TakeHit(p.Result(), rcCell, k.edit);
    }
    return nullptr;
}
