// The Common Shape outlines (category 1) and their dispatch by kind.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

// Dispatches on `m_nShapeKind` to the builder that appends that kind's outline over the given
// rectangle to the caller's path. Nothing here resets `pPath`, so an outline joins whatever the
// caller already put there. Builders that finish through `KeepOutlineCopy` also replace `m_path`,
// so after such a call it reflects the last rectangle built, not necessarily the shape's own. Some
// builders write corrected parameters back to the members, so building an outline can change the
// object. The polygon kinds share one builder that reads the kind again to pick its step and
// orientation.
void CDrawObject::BuildCommonShapePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    switch (m_nShapeKind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        BuildCommonShape1To5Path(pPath, x, y, w, h);
        break;
    case 6: BuildCommonShapeRaceTrackPath(pPath, x, y, w, h); break;
    case 7: BuildCommonShapeRhombusPath(pPath, x, y, w, h); break;
    case 8: BuildCommonShapeTrianglePath(pPath, x, y, w, h); break;
    case 9: BuildCommonShapeHexagonPath(pPath, x, y, w, h); break;
    case 10: BuildCommonShapeParallelogramPath(pPath, x, y, w, h); break;
    case 11: BuildCommonShapeOctagonPath(pPath, x, y, w, h); break;
    case 15: BuildCommonShapeBalloonPath(pPath, x, y, w, h); break;
    case 12: BuildCommonShapeCornerTagPath(pPath, x, y, w, h); break;
    case 13: BuildCommonShapeQuatrefoilPath(pPath, x, y, w, h); break;
    case 14: BuildCommonShape14Path(pPath, x, y, w, h); break;
    case 16: BuildCommonShapeExplosionPath(pPath, x, y, w, h); break;
    case 17: BuildCommonShapeHeartPath(pPath, x, y, w, h); break;
    case 18: BuildCommonShape18Path(pPath, x, y, w, h); break;
    case 19: BuildCommonShapeWirelessPath(pPath, x, y, w, h); break;
    case 20: BuildCommonShapeDangerPath(pPath, x, y, w, h); break;
    case 21: BuildCommonShapeMusicNotePath(pPath, x, y, w, h); break;
    case 22: BuildCommonShapeWaterDropPath(pPath, x, y, w, h); break;
    case 23: BuildCommonShapeCrossPath(pPath, x, y, w, h); break;
    case 24: BuildCommonShapeCrescentPath(pPath, x, y, w, h); break;
    case 25: BuildCommonShapeNoSignPath(pPath, x, y, w, h); break;
    case 26: BuildCommonShapeSpiralPath(pPath, x, y, w, h); break;
    case 27: BuildCommonShapeMathCurvePath(pPath, x, y, w, h); break;
    case 28: BuildCommonShapeDocumentPath(pPath, x, y, w, h); break;
    case 29: BuildCommonShape29Path(pPath, x, y, w, h); break;
    case 30: BuildCommonShapeCircularTagPath(pPath, x, y, w, h); break;
    case 31: BuildCommonShape31Path(pPath, x, y, w, h); break;
    case 32: BuildCommonShape32Path(pPath, x, y, w, h); break;
    case 33: BuildCommonShape33Path(pPath, x, y, w, h); break;
    case 34: BuildCommonShape34Path(pPath, x, y, w, h); break;
    case 35: BuildCommonShape35Path(pPath, x, y, w, h); break;
    case 36: BuildCommonShape36Path(pPath, x, y, w, h); break;
    case 37: BuildCommonShape37Path(pPath, x, y, w, h); break;
    case 38: BuildShield1Path(pPath, x, y, w, h); break;
    case 39: BuildShield2Path(pPath, x, y, w, h); break;
    case 40: BuildShield6Path(pPath, x, y, w, h); break;
    case 41: BuildShield7Path(pPath, x, y, w, h); break;
    case 42: BuildShield8Path(pPath, x, y, w, h); break;
    case 43: BuildCommonShape43Path(pPath, x, y, w, h); break;
    case 44: BuildCommonShape44Path(pPath, x, y, w, h); break;
    case 45: BuildCommonShapeCloudPath(pPath, x, y, w, h); break;
    case 46: BuildCommonShape46Path(pPath, x, y, w, h); break;
    // Kind 47 is outlined as the lamp shade; its painters draw the polygon.
    case 47: BuildCommonShape37Path(pPath, x, y, w, h); break;
    case 50:
    case 51:
    case 52:
    case 53:
        BuildCommonShapeSliderPath(pPath);
        break;
    default:
        // Kinds 48, 49 and kinds outside 1 to 53 have none.
        break;
    }
}

void CDrawObject::BuildCommonShape1To5Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    switch (m_nShapeKind) {
    case 1: BuildCommonShapeRectanglePath(pPath, x, y, w, h); break;
    case 2: BuildCommonShapeRoundRectanglePath(pPath, x, y, w, h); break;
    case 3: BuildCommonShapeCirclePath(pPath, x, y, w, h); break;
    case 4: BuildCommonShapeEllipsePath(pPath, x, y, w, h); break;
    case 5: BuildCommonShapePentagonPath(pPath, x, y, w, h); break;
    default: break;
    }
}

namespace {

// Most bands the rectangle's grid lines make: a stored ratio near zero would otherwise ask for
// billions of lines and keep the paint from ending.
constexpr int32_t kMaxGridBands = 1000;

// The polygon kinds: the step a zero step stands for.
struct PolygonKind {
    int32_t nKind;
    int32_t nDefaultStep;
};
// 360 divided by these steps gives 5, 6 and 8 corners.
constexpr PolygonKind kPolygonKinds[] = {
    {5, 72},
    {9, 60},
    {11, 45},
};

// The fallback for an unlisted kind is nonzero, so the caller can divide 360 by the result.
int32_t DefaultPolygonStep(int32_t nKind)
{
    for (const PolygonKind& k : kPolygonKinds)
        if (k.nKind == nKind)
            return k.nDefaultStep;
    return 72;
}

// Corner angle in degrees of corner i of `count` for a polygon kind with step `step`.
float PolygonCornerAngle(int32_t nKind, int32_t i, int32_t count, int32_t step)
{
    // Spaced by the corner count rather than the step, so a step that does not divide 360 still
    // gives equal edges: step 100 gives 3 corners, 120 degrees apart.
    const float spread = float(i) * 360.0f / float(count);
    switch (nKind) {
    case 5:
        // Turns a corner to the top, y growing downwards: step 72 starts at -18 degrees and corner
        // 4 lands on 288 - 18 = 270, straight up.
        if (count >= 3 && count <= 5)
            return spread + float(step - 90);
        return spread + float(step) / 2.0f;
    case 9:
        // No offset: with step 60 corners 0 and 3 fall at 0 and 180 degrees, level with the
        // centre.
        return float(i) * float(step);
    default:
        if (count == 3 || count == 5 || count == 7 || count == 9)
            return spread + float(step - 90);
        // Half a step of turn gives the default octagon flat sides: corners at 67.5 and 112.5
        // degrees share a horizontal bottom edge.
        return spread + float(step) / 2.0f;
    }
}

} // namespace

// The copy takes the whole path, including figures added before the current outline. `pPath` must
// not be `m_path` itself, since the reset would empty it before the copy.
void CDrawObject::KeepOutlineCopy(const GraphicsPath* pPath)
{
    m_path.Reset();
    m_path.AddPath(pPath, FALSE);
}

void CDrawObject::BuildCommonShapeRectanglePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    pPath->AddRectangle(RectF(x, y, w, h));
    // Grid lines run on truncated integer coordinates, while the rectangle keeps its float ones.
    const int32_t left = TruncToInt(x), top = TruncToInt(y);
    const int32_t right = TruncToInt(x + w), bottom = TruncToInt(y + h);
    if (m_fAdjust2 > 0.0f) {
        // The ratio is a band's share of the width, truncated to whole bands that then fill the
        // width evenly: 0.3 gives 3 bands of w / 3. A ratio above 0.5 gives one band and so no
        // inner line.
        const int32_t n = std::min(TruncToInt(1.0f / m_fAdjust2), kMaxGridBands);
        if (n > 1) {
            const float e = w / float(n);
            auto X = [&](int32_t j) { return TruncToInt(x + float(j) * e); };
            // Lines are added in pairs, one down and one up, because GDI+ joins successive lines
            // of an open figure. The joins then run along the bottom and top edges, where the
            // rectangle hides them; lines all drawn one way would be joined by diagonals. With 4
            // bands the last line, X(4), falls on the right edge.
            for (int32_t i = 1; i < n; i += 2) {
                pPath->AddLine(X(i), top, X(i), bottom);
                pPath->AddLine(X(i + 1), bottom, X(i + 1), top);
            }
        }
        // Brings the figure back to the top left corner, so the rows below can start with a join
        // down the left edge.
        pPath->AddLine(right, top, left, top);
    }
    if (m_fAdjust1 > 0.0f) {
        const int32_t n = std::min(TruncToInt(1.0f / m_fAdjust1), kMaxGridBands);
        if (n > 1) {
            const float f = h / float(n);
            auto Y = [&](int32_t j) { return TruncToInt(y + float(j) * f); };
            // The same back-and-forth for the rows, with joins along the right and left edges.
            for (int32_t i = 1; i < n; i += 2) {
                pPath->AddLine(left, Y(i), right, Y(i));
                pPath->AddLine(right, Y(i + 1), left, Y(i + 1));
            }
        }
        pPath->AddLine(left, bottom, left, top);
    }
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeRoundRectanglePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float s = std::min(w, h);
    const int32_t X = TruncToInt(x), Y = TruncToInt(y);
    // `dd` is the diameter of the corner circles, not their radius: a 200 by 100 rectangle with
    // ratio 0.2 gets 20-unit arc boxes, the right ones starting at X + 180.
    const float dd = m_fAdjust2 * s;
    const int32_t d = TruncToInt(dd);
    // The sum is made in 64 bits and then clamped, so coordinates near the integer limits cannot
    // overflow.
    const int32_t X2 = ClampToInt(int64_t(X) + TruncToInt(w - dd)), Y2 = ClampToInt(int64_t(Y) + TruncToInt(h - dd));
    if (d > 0) {
        // Clockwise from the left side; GDI+ joins each arc to the next with a line, which makes
        // the straight sides, and closing adds the left one.
        pPath->AddArc(X, Y, d, d, 180.0f, 90.0f);
        pPath->AddArc(X2, Y, d, d, 270.0f, 90.0f);
        pPath->AddArc(X2, Y2, d, d, 0.0f, 90.0f);
        pPath->AddArc(X, Y2, d, d, 90.0f, 90.0f);
    } else {
        // Corners of no size: the plain rectangle, not an outline that paints nothing.
        const Gdiplus::Point corners[4] = {{X, Y}, {X2, Y}, {X2, Y2}, {X, Y2}};
        pPath->AddLines(corners, 4);
    }
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeCirclePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The circle sits at the rectangle's top left and is not centred along the longer side.
    const float s = std::min(w, h);
    const float start = float(m_nStartAngle), sweep = float(m_nShapeAngle);
    pPath->AddArc(x, y, s, s, start, sweep);
    if (m_fAdjust2 > 0.0f) {
        const float t = s * m_fAdjust2;
        GraphicsPath inner;
        // The inner arc runs backwards from where the outer one ended, so the connected paths form
        // a band: start 0 and sweep 90 go out from 0 to 90 and back from 90 to 0. Swept the same
        // way, the joining edges would cut across the band.
        inner.AddArc(x + t, y + t, s - 2.0f * t, s - 2.0f * t, start + sweep, -sweep);
        pPath->AddPath(&inner, TRUE);
    }
    // Without an inner arc, closing a partial sweep adds its chord.
    pPath->CloseFigure();
}

void CDrawObject::BuildCommonShapeEllipsePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float start = float(m_nStartAngle), sweep = float(m_nShapeAngle);
    pPath->AddArc(x, y, w, h, start, sweep);
    if (m_fAdjust2 > 0.0f) {
        // The width's fraction insets both ways.
        const float t = w * m_fAdjust2;
        GraphicsPath inner;
        // Reversed for the same reason as the circle's inner arc. The figure is left open, so a
        // stroke shows no closing edge, while a fill closes it implicitly.
        inner.AddArc(x + t, y + t, w - 2.0f * t, h - 2.0f * t, start + sweep, -sweep);
        pPath->AddPath(&inner, TRUE);
    }
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildRegularPolygonPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Only a zero step is written back to the member.
    if (m_nShapeAngle == 0)
        m_nShapeAngle = DefaultPolygonStep(m_nShapeKind);
    // A step above 180 leaves fewer than two corners and a negative one a negative count: such
    // a stored step draws with the kind's default and is kept as it is.
    int32_t step = m_nShapeAngle;
    if (step < 0 || step > 180)
        step = DefaultPolygonStep(m_nShapeKind);
    // The step is 1 to 180 here, so the count is 2 to 360; a step of 50 truncates to 7 corners.
    const int32_t count = 360 / step;

    const float cx = x + w / 2.0f, cy = y + h / 2.0f;
    const float R = std::min(w, h) / 2.0f;
    std::vector<PointF> corners(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const float theta = PolygonCornerAngle(m_nShapeKind, i, count, step) * (3.1415926f / 180.0f);
        corners[size_t(i)] = PointF(cx + R * std::cos(theta), cy + R * std::sin(theta));
    }

    if (m_fAdjust2 == 0.0f) {
        pPath->AddLines(corners.data(), count);
    } else {
        // Kept in the member. The ratio divides below, so this floor rules out division by zero
        // and limits the bulge to twice the distance from the centre.
        if (m_fAdjust1 < 0.5f)
            m_fAdjust1 = 0.5f;
        const float a1 = m_fAdjust1, a2 = m_fAdjust2;
        for (int32_t i = 0; i < count; ++i) {
            const PointF P = corners[size_t(i)];
            const PointF Q = corners[size_t((i + 1) % count)];
            const PointF M((P.X + Q.X) / 2.0f, (P.Y + Q.Y) / 2.0f);
            // The control points start on the edge, `a2` of the way from each corner to the
            // midpoint, and are then scaled from the centre by 1 / `a1`. An `a1` of 0.5 doubles
            // their distance, 1 leaves the edge straight, and more than 1 bends it inwards.
            const PointF E1((1.0f - a2) * P.X + a2 * M.X, (1.0f - a2) * P.Y + a2 * M.Y);
            const PointF E2((1.0f - a2) * Q.X + a2 * M.X, (1.0f - a2) * Q.Y + a2 * M.Y);
            const PointF C1(cx + (E1.X - cx) / a1, cy + (E1.Y - cy) / a1);
            const PointF C2(cx + (E2.X - cx) / a1, cy + (E2.Y - cy) / a1);
            pPath->AddBezier(P, C1, C2, Q);
        }
    }
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

// The kind is not passed on: the shared builder reads `m_nShapeKind`, so the wrapper's name does
// not decide which polygon results.
void CDrawObject::BuildCommonShapePentagonPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildRegularPolygonPath(pPath, x, y, w, h);
}

void CDrawObject::BuildCommonShapeHexagonPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildRegularPolygonPath(pPath, x, y, w, h);
}

void CDrawObject::BuildCommonShapeOctagonPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildRegularPolygonPath(pPath, x, y, w, h);
}

void CDrawObject::BuildCommonShapeRaceTrackPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a1 = m_fAdjust1, a2 = m_fAdjust2;
    if (w >= h) {
        // The ratio sets the full width of the arc box, and the cap takes half of it: height 100
        // and ratio 1 give a half circle 50 deep. This arc ends at the top and the next starts
        // there, so the join is the top edge and closing adds the bottom one.
        if (a2 != 0.0f)
            pPath->AddArc(x, y, h * a2, h, 90.0f, 180.0f);
        else
            pPath->AddLine(x, y + h, x, y);
        if (a1 != 0.0f)
            pPath->AddArc(x + w - h * a1, y, h * a1, h, 270.0f, 180.0f);
        else
            pPath->AddLine(x + w, y, x + w, y + h);
    } else {
        // In the tall case `a2` rounds the top, from the left side over to the right, and `a1`
        // rounds the bottom on the way back.
        if (a2 != 0.0f)
            pPath->AddArc(x, y, w, w * a2, 180.0f, 180.0f);
        else
            pPath->AddLine(x, y + h, x, y);
        if (a1 != 0.0f)
            pPath->AddArc(x, y + h - w * a1, w, w * a1, 0.0f, 180.0f);
        else
            pPath->AddLine(x + w, y, x + w, y + h);
    }
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeRhombusPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Top and bottom share one x and left and right share one y, so the diagonals stay vertical
    // and horizontal; ratios of 0.5 give the symmetric rhombus.
    const PointF bottom(x + m_fAdjust1 * w, y + h), left(x, y + m_fAdjust2 * h);
    const PointF top(x + m_fAdjust1 * w, y), right(x + w, y + m_fAdjust2 * h);
    pPath->AddLine(bottom, left);
    pPath->AddLine(left, top);
    pPath->AddLine(top, right);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeTrianglePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a2 = m_fAdjust2;
    const float g = x + m_fAdjust1 * w;
    // The cuts scale with `a2`: at 1, in a 100 by 100 rectangle with the apex at x 50, the top cut
    // runs from 44 to 56 at y 10. At 0 every cut point collapses onto its corner and the lines
    // alone make a sharp triangle.
    const float r = 0.06f * w * a2;
    const float ya = y + 0.1f * h * a2;
    const PointF TL(g - r, ya), TR(g + r, ya);
    const PointF BL1(x + 0.1f * w * a2, y + h - 0.2f * h * a2), BL2(x + 0.2f * w * a2, y + h);
    const PointF BR2(x + w - 0.2f * w * a2, y + h), BR1(x + w - 0.1f * w * a2, y + h - 0.2f * h * a2);
    const PointF cornerBL(x, y + h), cornerBR(x + w, y + h), apex(g, y);
    if (a2 > 0.0f)
        pPath->AddBezier(BL1, cornerBL, cornerBL, BL2);
    pPath->AddLine(BL2, BR2);
    if (a2 > 0.0f)
        pPath->AddBezier(BR2, cornerBR, cornerBR, BR1);
    pPath->AddLine(BR1, TR);
    if (a2 > 0.0f)
        pPath->AddBezier(TR, apex, apex, TL);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeParallelogramPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The raised slant is kept in the member. At 0.2 and width 100 the top runs from 20 to 100 and
    // the bottom from 0 to 80.
    if (m_fAdjust2 < 0.2f)
        m_fAdjust2 = 0.2f;
    const float a2 = m_fAdjust2;
    const PointF corners[4] = {{x + w * a2, y}, {x + w, y}, {x + w * (1.0f - a2), y + h}, {x, y + h}};
    pPath->AddLines(corners, 4);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeBalloonPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // One start point and three points per curve. The controls lie on the rectangle's sides but
    // the curves stay inside: at width 100 the left one comes no nearer than 12.5 to the left
    // side. The top is smooth, its tangent being horizontal, while the bottom comes to a point.
    const PointF pts[7] = {{x + w / 2.0f, y},     {x, y},         {x, y + h / 2.0f},    {x + w / 2.0f, y + h},
                           {x + w, y + h / 2.0f}, {x + w, y},     {x + w / 2.0f, y}};
    pPath->AddBeziers(pts, 7);
    pPath->CloseFigure();
    m_path.Reset();
    m_path.AddPath(pPath, FALSE);
}

void CDrawObject::BuildCommonShapeSliderPath(GraphicsPath* pPath)
{
    // The track follows the bounds, so an inset or enlarged rectangle given to the dispatcher does
    // not move it.
    AppendSliderTrack(pPath, m_rcBounds.right);
}
