// The Math Curve library (category 50): school graphs drawn live from the frame, the anchor
// (the vertex, centre or peak the user drags) and the spread ratio.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "shapes/catalog/CatalogLabels.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::Pen;
using Gdiplus::Point;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Coordinates past this lie far off any page; holding them keeps every sum an int and every
// stroke short, whatever anchor or ratio a file holds.
constexpr double kReach = 1 << 26;

// t(v): toward zero, held within reach (not a number reads 0).
int32_t At(double v)
{
    // The test must come first: std::clamp hands a NaN back unchanged, and converting that to an
    // int is undefined. Otherwise the value is held to plus or minus 67108864 and cut toward zero,
    // so -3.7 gives -3.
    if (std::isnan(v))
        return 0;
    return int32_t(std::clamp(v, -kReach, kReach));
}

// The frame and the anchor wide, so that no sum overflows.
struct CurveFrame {
    int64_t L, T, R, B, w, h, ax, ay;
    // A1 scales the spread of most graphs. A2 places the vertical axis as a share of the width,
    // and for kind 19 sets the size of the dot instead.
    double A1, A2;
};

// The 7-point chains and 4-point Beziers of kinds 1 to 10, 13 to 16, 25 and 26; empty for
// the kinds drawn otherwise.
std::vector<Point> BezierPoints(int32_t kind, const CurveFrame& f)
{
    const int64_t ax = f.ax, ay = f.ay, w = f.w, h = f.h;
    const double A1 = f.A1;
    // Taking doubles lets whole and fractional offsets share one helper, and each coordinate
    // passes through At before it becomes an int. DrawBeziers needs 3n + 1 points, so a list must
    // hold 4 or 7.
    const auto P = [](double x, double y) { return Point(At(x), At(y)); };
    switch (kind) {
    case 1: {
        // The curve's lowest point is a quarter of the end height plus three quarters of the
        // control height. With h = 90 and A1 = 0.5 the ends are 45 above the anchor and the
        // controls 15 below, so it passes exactly through the anchor; other spreads shift it up or
        // down a little.
        const double Ye = At(double(ay) - A1 * double(h));
        return {P(ax - 70, Ye), P(ax - 45, ay + 15), P(ax + 45, ay + 15), P(ax + 70, Ye)};
    }
    case 2: {
        // The left end 80 from the anchor, the right one 70.
        const double Yd = At(double(ay) + A1 * double(h));
        return {P(ax - 80, Yd), P(ax - 45, ay - 15), P(ax + 45, ay - 15), P(ax + 70, Yd)};
    }
    case 3:
        // The fourth point ends the first Bezier and starts the second, so the curve goes through
        // the anchor whatever A1 is. Kind 4 is the same chain with every vertical offset reversed.
        return {P(ax - 80, double(ay) + A1 * double(h)), P(ax - 65, ay - 25), P(ax - 30, ay - 25), P(ax, ay),
                P(ax + 30, ay + 45), P(ax + 65, ay + 45), P(ax + 80, double(ay) - A1 * double(h))};
    case 4:
        return {P(ax - 80, double(ay) - A1 * double(h)), P(ax - 65, ay + 25), P(ax - 30, ay + 25), P(ax, ay),
                P(ax + 30, ay - 45), P(ax + 65, ay - 45), P(ax + 80, double(ay) + A1 * double(h))};
    case 5: {
        const double Xr = At(double(ax) + A1 * double(w));
        return {P(Xr, ay - 70), P(ax + 15, ay - 45), P(ax + 15, ay + 45), P(Xr, ay + 70)};
    }
    case 8:
    case 9: {
        // One full wave centred on the anchor, 10 short of the frame's width on each side. For w =
        // 180 the points of kind 8 lie at -80, -60, -20, 0, 20, 60 and 80. Its crests reach three
        // quarters of the control height: h = 160 and A1 = 0.5 put the controls 40 away and the
        // crest 30.
        const int64_t V = w - 20;
        const double Yu = At(double(ay) - A1 * double(h) * 0.5), Yl = At(double(ay) + A1 * double(h) * 0.5);
        if (kind == 8)
            return {P(ax - V / 2, ay), P(ax - 3 * V / 8, Yu), P(ax - V / 8, Yu), P(ax, ay),
                    P(ax + V / 8, Yl), P(ax + 3 * V / 8, Yl), P(ax + V / 2, ay)};
        return {P(ax - V / 2, Yu), P(ax - 3 * V / 8 + 10, Yu), P(ax - V / 8 - 10, Yl), P(ax, Yl),
                P(ax + V / 8 + 10, Yl), P(ax + 3 * V / 8 - 10, Yu), P(ax + V / 2, Yu)};
    }
    case 10: {
        const double Xr = At(double(ax) + A1 * double(w) * 0.25), Xl = At(double(ax) - A1 * double(w) * 0.25);
        // Both inner controls are level with the anchor and equally far from it, so the curve
        // passes through it at its midpoint.
        return {P(Xr, double(ay) - A1 * double(h) * 0.5), P(Xr, ay), P(Xl, ay), P(Xl, double(ay) + A1 * double(h) * 0.5)};
    }
    case 13: {
        const double Yu = At(double(ay) - A1 * double(h) * 0.5);
        // Leaves the anchor straight up and arrives level, because the last two points share Yu.
        // A1 changes the height here, while for kind 16 it changes the sideways reach.
        return {P(ax, ay), P(ax, double(ay) - 0.15 * double(h)), P(double(ax) + 0.25 * double(w), Yu),
                P(double(ax) + 0.35 * double(w), Yu)};
    }
    case 15:
        return {P(ax, ay), P(double(ax) + 0.2 * double(w), ay),
                P(double(ax) + 0.35 * double(w), double(ay) - A1 * double(h) * 0.25),
                P(double(ax) + 0.4 * double(w), double(ay) - A1 * double(h) * 0.5)};
    case 16:
        return {P(ax, ay), P(ax, double(ay) - 0.25 * double(h)),
                P(double(ax) + A1 * double(w) * 0.25, double(ay) - 0.4 * double(h)),
                P(double(ax) + A1 * double(w) * 0.45, double(ay) - 0.45 * double(h))};
    case 25:
    case 26: {
        // The peak 20 below the anchor, the base line h − 4 below it.
        const int64_t H2 = w / 2, Yb = ay + h - 4;
        // A1 moves the two controls on the base line and so widens or narrows the flanks; the peak
        // and the ends stay put. For w = 240 the ends are 100 from the centre, and A1 = 0.5 puts
        // those controls at 60. The controls beside the peak are level with it, which makes the
        // top smooth.
        return {P(ax - H2 + 20, Yb), P(double(ax) - A1 * double(H2), Yb), P(ax - w / 6, ay + 20), P(ax, ay + 20),
                P(ax + w / 6, ay + 20), P(double(ax) + A1 * double(H2), Yb), P(ax + H2 - 20, Yb)};
    }
    default: return {};
    }
}

// The second Bezier of the two-branch kinds 6, 7 and 14 (the first is BranchPoints(kind, 0)).
std::vector<Point> BranchPoints(int32_t kind, int32_t branch, const CurveFrame& f)
{
    const int64_t ax = f.ax, ay = f.ay, w = f.w, h = f.h;
    const double A1 = f.A1;
    const auto P = [](double x, double y) { return Point(At(x), At(y)); };
    // For kinds 6 and 7 this sign mirrors the second branch across the anchor; `c` has to be
    // switched along with it so that the branch bulges toward the anchor.
    const double s = branch == 0 ? 1.0 : -1.0;
    switch (kind) {
    case 6: {
        // The branches reach 150·A1 up and down from the anchor whatever the frame.
        const double X = At(double(ax) + s * A1 * double(w) * 0.5);
        const int64_t c = ax + (branch == 0 ? 15 : -15);
        return {P(X, double(ay) - 150.0 * A1), P(c, ay - 45), P(c, ay + 45), P(X, double(ay) + 150.0 * A1)};
    }
    case 7: {
        const double Y = At(double(ay) - s * A1 * double(h) * 0.5);
        const int64_t c = ay + (branch == 0 ? -15 : 15);
        return {P(double(ax) - 150.0 * A1, Y), P(ax - 45, c), P(ax + 45, c), P(double(ax) + 150.0 * A1, Y)};
    }
    case 14:
        // Kind 14 ignores the spread. Its branches lie in the upper right and lower left, a half
        // turn apart, and stay 4 units off the lines through the anchor.
        if (branch == 0)
            return {P(ax + 4, double(ay) - 0.4 * double(h)), P(ax + 4, double(ay) - 0.15 * double(h)),
                    P(double(ax) + 0.15 * double(w), ay - 4), P(double(ax) + 0.4 * double(w), ay - 4)};
        return {P(double(ax) - 0.4 * double(w), ay + 4), P(double(ax) - 0.15 * double(w), ay + 4),
                P(ax - 4, double(ay) + 0.15 * double(h)), P(ax - 4, double(ay) + 0.4 * double(h))};
    default: return {};
    }
}

// Four turns of the Archimedean spiral in steps of π/30, the angle held in single precision.
std::vector<PointF> SpiralPoints(const CurveFrame& f)
{
    const float cx = float(f.L + f.w / 2), cy = float(f.T + f.h / 2);
    std::vector<PointF> points;
    points.reserve(241);
    // Four turns take 240 steps, and with the starting point that fills the 241 reserved places.
    // The radius grows with the angle: w = 100 and A1 = 0.04 move the line out by about 6.3 per
    // turn, to about 25 at the end. The centre is the frame's, not the anchor.
    for (float theta = 0.0f; theta <= 25.1327408; theta = float(theta + 0.10471975333333333)) {
        const double r = double(theta) * f.A1 * double(f.w) * 0.25;
        points.emplace_back(float(cx + r * std::cos(theta)), float(cy + r * std::sin(theta)));
    }
    return points;
}

// The rose r = cos(kθ) in steps of π/360; a negative r draws its petal opposite.
std::vector<PointF> RosePoints(const CurveFrame& f, int32_t k)
{
    const float cx = float(f.L + f.w / 2), cy = float(f.T + f.h / 2);
    std::vector<PointF> points;
    points.reserve(721);
    for (float theta = 0.0f; theta <= 6.2831852; theta = float(theta + 0.008726646111111111)) {
        // The caller passes k = 2, 4 or 6, and an even k gives 2k petals, so kinds 22 to 24 have
        // 4, 8 and 12. A petal is A1 times half the frame's width long.
        const double r = std::cos(double(k) * theta) * f.A1 * double(f.w) * 0.5;
        points.emplace_back(float(cx + r * std::cos(theta)), float(cy + r * std::sin(theta)));
    }
    return points;
}

// Far-off or damaged values could still make a point no device can place.
bool AllFinite(const std::vector<PointF>& points)
{
    // One bad point rejects the whole curve, since the spline is drawn through all of them in a
    // single call. The size limits matter as well as the finite test, because these float points
    // do not go through At.
    return std::all_of(points.begin(), points.end(),
                       [](const PointF& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::fabs(p.X) < kReach && std::fabs(p.Y) < kReach; });
}

} // namespace

void CDrawObject::DrawMathCurve(Graphics* pGraphics, Pen* pPen)
{
    // The library's "Line" item of kind 20 starts another tool: nothing of it is drawn.
    if (m_nShapeKind < 1 || m_nShapeKind > 26 || m_nShapeKind == 20)
        return;
    // The axes go first so that the graph lies over them, and the marker last so that it stays
    // visible. Kinds 19 and 21 to 24 are centred on the frame and do not use the anchor, so they
    // get no marker.
    DrawMathCurveAxes(pGraphics);
    DrawMathCurveGraph(pGraphics, pPen);
    if (m_nShapeKind <= 18 || m_nShapeKind >= 25)
        DrawAnchorMarker(pGraphics, pPen);
}

void CDrawObject::DrawMathCurveAxes(Graphics* pGraphics)
{
    if (m_nShapeKind > 18 && m_nShapeKind != 25)
        return;
    const int64_t L = m_rcBounds.left, T = m_rcBounds.top, R = m_rcBounds.right, B = m_rcBounds.bottom;
    const int64_t w = R - L, h = B - T;
    const double A2 = CatalogRatio(m_fAdjust2);
    Pen axis(Color(0xFF000000), 1.0f);
    const Gdiplus::AdjustableArrowCap arrow(12.0f, 12.0f, FALSE);
    axis.SetCustomEndCap(&arrow);
    const catalog::CentredLabels labels;

    // The axes follow the frame and A2 only, never the anchor.
    const double axisX = double(L) + A2 * double(w);
    const int32_t X = At(axisX);
    const float labelX = float(std::clamp(axisX + 2.0, -kReach, kReach));
    const float top = float(At(double(T))), right = float(At(double(R)));
    // The arrow is an end cap, so the direction of drawing decides where it lands: bottom to top
    // here and left to right for the horizontal axis.
    pGraphics->DrawLine(&axis, X, At(double(B)), X, At(double(T)));
    // Kind 25 has its horizontal axis along the bottom of the frame instead of half-way up, and
    // its own label for the vertical one.
    if (m_nShapeKind == 25) {
        pGraphics->DrawLine(&axis, At(double(L)), At(double(B)), At(double(R)), At(double(B)));
        pGraphics->DrawString(u"p(X)", 4, &labels.font, RectF(labelX, top, 50, 20), &labels.format, &labels.black);
        pGraphics->DrawString(u"X", 1, &labels.font, RectF(right - 15, float(At(double(B))), 20, 20), &labels.format,
                              &labels.black);
        return;
    }
    const int32_t midY = At(double(T + h / 2));
    pGraphics->DrawLine(&axis, At(double(L)), midY, At(double(R)), midY);
    pGraphics->DrawString(u"Y", 1, &labels.font, RectF(labelX, top, 20, 20), &labels.format, &labels.black);
    pGraphics->DrawString(u"X", 1, &labels.font, RectF(right - 15, float(At(double(T + h / 2 + 2))), 20, 20),
                          &labels.format, &labels.black);
}

void CDrawObject::DrawMathCurveGraph(Graphics* pGraphics, Pen* pPen)
{
    const int64_t L = m_rcBounds.left, T = m_rcBounds.top, R = m_rcBounds.right, B = m_rcBounds.bottom;
    const CurveFrame f{L, T, R, B, R - L, B - T, m_ptAnchor.x, m_ptAnchor.y, CatalogRatio(m_fAdjust1),
                       CatalogRatio(m_fAdjust2)};
    const int32_t kind = m_nShapeKind;
    const auto P = [](double x, double y) { return Point(At(x), At(y)); };
    switch (kind) {
    case 6:
    case 7:
    case 14:
        for (int32_t branch : {0, 1}) {
            // Each branch is a separate DrawBeziers call, so no stroke links the two.
            const std::vector<Point> points = BranchPoints(kind, branch, f);
            pGraphics->DrawBeziers(pPen, points.data(), int(points.size()));
        }
        return;
    case 11: {
        // A1 scales both offsets alike, so it lengthens the line without tilting it; the slope
        // comes from the frame. With w = h = 200 and A1 = 0.5 the line runs from (-25, -50) to
        // (25, 50) around the anchor.
        const Point line[2] = {P(double(f.ax) - f.A1 * double(f.w) * 0.25, double(f.ay) - f.A1 * double(f.h) * 0.5),
                               P(double(f.ax) + f.A1 * double(f.w) * 0.25, double(f.ay) + f.A1 * double(f.h) * 0.5)};
        pGraphics->DrawLines(pPen, line, 2);
        return;
    }
    case 12: {
        // The width does not follow A1.
        const double Yu = At(double(f.ay) - f.A1 * double(f.h) * 0.5);
        const Point line[3] = {P(double(f.ax) - double(f.w) * 0.25, Yu), P(f.ax, f.ay),
                               P(double(f.ax) + double(f.w) * 0.25, Yu)};
        pGraphics->DrawLines(pPen, line, 3);
        return;
    }
    case 17:
    case 18: {
        // Kind 17 measures from the shorter side to stay a circle, while kind 18 follows both
        // sides. In a frame of 200 by 100 with A1 = 0.5 the circle's radius is 25 and the
        // ellipse's half-axes are 50 and 25.
        const double r = double(std::min(f.w, f.h)) * 0.5;
        const double a = kind == 17 ? f.A1 * r : f.A1 * double(f.w) * 0.5;
        const double b = kind == 17 ? f.A1 * r : f.A1 * double(f.h) * 0.5;
        pGraphics->DrawEllipse(pPen, At(double(f.ax) - a), At(double(f.ay) - b), At(2.0 * a), At(2.0 * b));
        return;
    }
    case 19: {
        const double cx = double(L + f.w / 2), cy = double(T + f.h / 2);
        const Gdiplus::Rect dot(At(cx - 5.0 * f.A2), At(cy - 5.0 * f.A2), At(10.0 * f.A2), At(10.0 * f.A2));
        const Gdiplus::SolidBrush black{Color(0xFF000000)};
        pGraphics->FillEllipse(&black, dot);
        pGraphics->DrawEllipse(pPen, dot);
        return;
    }
    case 21: {
        const std::vector<PointF> points = SpiralPoints(f);
        if (AllFinite(points))
            pGraphics->DrawCurve(pPen, points.data(), int(points.size()));
        return;
    }
    case 22:
    case 23:
    case 24: {
        const std::vector<PointF> points = RosePoints(f, 2 * (kind - 21));
        if (AllFinite(points))
            pGraphics->DrawClosedCurve(pPen, points.data(), int(points.size()));
        return;
    }
    default: {
        const std::vector<Point> points = BezierPoints(kind, f);
        // BezierPoints returns an empty list for a kind it has no chain for, and nothing is drawn
        // then.
        if (!points.empty())
            pGraphics->DrawBeziers(pPen, points.data(), int(points.size()));
        return;
    }
    }
}
