// Common Shape outlines of the figure kinds (13, 18, 19, 23, 28 to 33, 37, 43, 44) and of the
// Bezier shields 1 to 5, which kinds 38 and 39 and the Shield category share.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"

#include <algorithm>
#include <cmath>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Degrees to radians for std::cos and std::sin. The GDI+ arc calls in these builders take degrees
// directly and must not be scaled with it.
constexpr float kDegToRad = 3.1415926f / 180.0f;

// The point at `degrees` on the circle of `radius` round the centre.
PointF OnRay(float cx, float cy, float degrees, float radius)
{
    // Angle 0 points right and, because y grows downwards, positive angles turn clockwise: 90
    // degrees with radius 10 gives (cx, cy + 10). This matches the direction of GDI+ arc angles.
    const float a = degrees * kDegToRad;
    return PointF(cx + radius * std::cos(a), cy + radius * std::sin(a));
}

// Lobes or segments of a step: a zero step becomes (and stays) `zeroStep`; a step that leaves
// fewer than two of them (negative, or above 180) draws with `zeroStep` but stays as stored.
int32_t UsableStep(int32_t& stored, int32_t zeroStep)
{
    // The parameter is a reference to the object's own member, so merely building a path can
    // change the stored step.
    if (stored == 0)
        stored = zeroStep;
    // With a zeroStep between 1 and 180 the result lies in that range too, so callers can divide
    // 360 by it and get at least 2. A stored 200 with zeroStep 45 returns 45 while 200 stays in
    // the member.
    return (stored < 0 || stored > 180) ? zeroStep : stored;
}

// The first and last point of a path, zero for an empty one.
PointF FirstPoint(const GraphicsPath& path)
{
    return path.Points().empty() ? PointF() : path.Points().front();
}

PointF LastPoint(const GraphicsPath& path)
{
    PointF p;
    path.GetLastPoint(&p);
    return p;
}

} // namespace

int32_t CDrawObject::WirelessArcCount(float a2)
{
    // Zero is answered before the division below and means the largest number of arcs, not none.
    if (a2 == 0.0f)
        return kMaxWirelessArcs;
    // 1/A2 truncated in double precision, so that 0.2 gives 4 arcs, not 5; a stored ratio
    // near zero must not ask for millions of arcs.
    const double q = 1.0 / double(a2);
    // Written as a negated test so that NaN is caught together with zero and negative quotients. A
    // ratio of -0.5 gives q = -2 and no arcs.
    if (!(q > 0.0))
        return 0;
    // The limit is tested before the cast, because converting a double too large for int32_t is
    // undefined. A ratio of 0.5 gives 2 arcs; a ratio of 2 gives q = 0.5, which truncates to 0.
    return q >= double(kMaxWirelessArcs) ? kMaxWirelessArcs : int32_t(q);
}

// Builds a ring of equal lobes, each a cardinal spline through five points. A lobe starts on the
// circle of radius R, rises to a2 * R, dips to 0.6 * a2 * R in its middle, and mirrors that back
// to the circle.
void CDrawObject::BuildCommonShapeQuatrefoilPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t step = UsableStep(m_nShapeAngle, 45);
    const int32_t n = 360 / step;
    // The angle is derived again from the whole number of lobes, so the ring closes even when the
    // step does not divide 360. A step of 50 gives n = 7 and T = 51.43 degrees, not 50.
    const float T = 360.0f / float(n);
    const float R = std::min(w, h) / 2.0f;
    const float cx = x + w / 2.0f, cy = y + h / 2.0f;
    const float a1 = m_fAdjust1, a2 = m_fAdjust2;
    for (int32_t i = 0; i < n; ++i) {
        const float a = float(i) * T, b = float(i + 1) * T;
        // The first adjustment moves the two crests sideways inside the lobe. With T = 45 and a1 =
        // 0.5 the five points lie at 0, 11.25, 22.5, 33.75 and 45 degrees from the start of the
        // lobe.
        const PointF pts[5] = {OnRay(cx, cy, a, R), OnRay(cx, cy, a + a1 * T / 2.0f, a2 * R),
                               OnRay(cx, cy, a + T / 2.0f, 0.6f * a2 * R), OnRay(cx, cy, b - a1 * T / 2.0f, a2 * R),
                               OnRay(cx, cy, b, R)};
        GraphicsPath lobe;
        lobe.AddCurve(pts, 5);
        // TRUE joins each lobe to the one before, making a single figure. As separate figures,
        // only the last lobe would be closed by the CloseFigure after the loop.
        pPath->AddPath(&lobe, TRUE);
    }
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShape18Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // F is the size of each corner notch, taken from the shorter side so that notches stay square.
    // For 200 by 100 and a2 = 0.2, F is 20 and the top left corner runs from (0, 20) through (10,
    // 10) to (20, 0). Above a2 = 0.5 the notches on the shorter side would overlap.
    const float F = std::min(w, h) * m_fAdjust2;
    const float r = x + w, b = y + h;
    pPath->AddBezier(x, y + F, x, y + F / 2, x + F / 4, y + F / 2, x + F / 2, y + F / 2);
    pPath->AddBezier(x + F / 2, y + F / 2, x + F / 2, y + F / 4, x + F / 2, y, x + F, y);
    // No call adds the straight edges: AddBezier links a new start point to the previous end with
    // a line, here the top edge from x + F to r - F. CloseFigure supplies the left edge, so the
    // clockwise order of the curves matters.
    pPath->AddBezier(r - F, y, r - F / 2, y, r - F / 2, y + F / 4, r - F / 2, y + F / 2);
    pPath->AddBezier(r - F / 2, y + F / 2, r - F / 4, y + F / 2, r, y + F / 2, r, y + F);
    pPath->AddBezier(r, b - F, r, b - F / 2, r - F / 4, b - F / 2, r - F / 2, b - F / 2);
    pPath->AddBezier(r - F / 2, b - F / 2, r - F / 2, b - F / 4, r - F / 2, b, r - F, b);
    pPath->AddBezier(x + F, b, x + F / 2, b, x + F / 2, b - F / 4, x + F / 2, b - F / 2);
    pPath->AddBezier(x + F / 2, b - F / 2, x + F / 4, b - F / 2, x, b - F / 2, x, b - F);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeWirelessPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t n = WirelessArcCount(m_fAdjust2);
    for (int32_t k = 0; k < n; ++k) {
        // Each further arc is inset by a tenth of the box on every side, which keeps the arcs
        // concentric. With w = 100, arc 1 starts at x + 10 and is 80 wide. At k = 5 nothing is
        // left, so the break limits the drawing to five arcs whatever count was asked for.
        const float aw = w - 0.2f * float(k) * w, ah = h - 0.2f * float(k) * h;
        if (aw <= 0.0f || ah <= 0.0f)
            break;
        GraphicsPath arc;
        arc.AddArc(x + 0.1f * float(k) * w, y + 0.1f * float(k) * h, aw, ah, float(m_nStartAngle),
                   float(m_nShapeAngle));
        // FALSE keeps every arc an open figure of its own; TRUE would draw connecting lines from
        // one arc to the next.
        pPath->AddPath(&arc, FALSE);
    }
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShapeCrossPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Both bars are a fifth of the shorter side thick. The adjustments measure from the right and
    // bottom edges: in a 100 by 100 box, a1 = a2 = 0.4 gives an upright from 40 to 60 and a
    // crossbar from 40 to 60, the centred cross.
    const float t = 0.2f * std::min(w, h);
    const float xr = x + w * (1.0f - m_fAdjust1), xl = xr - t;
    const float yb = y + h * (1.0f - m_fAdjust2), yt = yb - t;
    const PointF pts[12] = {{xr, y + h}, {xl, y + h}, {xl, yb}, {x, yb},     {x, yt},     {xl, yt},
                            {xl, y},     {xr, y},     {xr, yt}, {x + w, yt}, {x + w, yb}, {xr, yb}};
    pPath->AddLines(pts, 12);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

// Adds the turned corner as an open run from the right edge to the top edge. Its two ends must
// equal the ends of the cut in BuildCommonShapeDocumentPath, and FillCommonShapeDocument reuses it
// for shading, so a change here moves both. For w = 100, h = 200, a2 = 1 it goes from (100, 100)
// to (65, 10) and curves to (75, 0).
void CDrawObject::AddDocumentFold(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a2 = m_fAdjust2;
    const PointF fa(x + w * (1.0f - 0.35f * a2), y + 0.1f * w * a2);
    pPath->AddLine(PointF(x + w, y + 0.5f * a2 * h), fa);
    pPath->AddBezier(fa, PointF(x + w * (1.0f - 0.2f * a2), y + 0.1f * w * a2),
                     PointF(x + w * (1.0f - 0.25f * a2), y + 0.05f * w * a2), PointF(x + w * (1.0f - 0.25f * a2), y));
}

void CDrawObject::BuildCommonShapeDocumentPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a2 = m_fAdjust2;
    const PointF page[5] = {{x + w, y + h}, {x, y + h}, {x, y}, {x + w * (1.0f - 0.25f * a2), y}, {x + w, y + 0.5f * a2 * h}};
    pPath->AddLines(page, 5);
    // Closing first makes the fold start a new figure; otherwise AddLine would continue the page
    // outline into it.
    pPath->CloseFigure();
    AddDocumentFold(pPath, x, y, w, h);
    KeepOutlineCopy(pPath);
}

// Adds two half ellipses that meet at the inner corner of the cut, so they form one open run. With
// w = h = 100, a1 = 0.2 and a2 = 0.5, the first goes from (80, 100) through (85, 90) to (80, 80),
// and the second through (90, 85) to (100, 80). The ends match the cut corner of the page in
// BuildCommonShape29Path.
void CDrawObject::AddDocumentCurl(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a1 = m_fAdjust1, a2 = m_fAdjust2;
    pPath->AddArc(x + (1.0f - a1) * w - a1 * w * a2 / 2.0f, y + (1.0f - a1) * h, a1 * w * a2, a1 * h, 90.0f, -180.0f);
    pPath->AddArc(x + (1.0f - a1) * w, y + (1.0f - a1) * h - a1 * h * a2 / 2.0f, a1 * w, a1 * h * a2, 180.0f, -180.0f);
}

void CDrawObject::BuildCommonShape29Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a1 = m_fAdjust1;
    const PointF page[5] = {{x + w, y + h - a1 * h}, {x + w - a1 * w, y + h}, {x, y + h}, {x, y}, {x + w, y}};
    pPath->AddLines(page, 5);
    pPath->CloseFigure();
    AddDocumentCurl(pPath, x, y, w, h);
    KeepOutlineCopy(pPath);
}

// Builds the circle with a segment cut off and works out the Bezier that curls back across the
// cut. The outline builder and the fill painter both call it, so the curl and its shading share
// the same points.
CDrawObject::TagPeel CDrawObject::BuildCircularTagRim(GraphicsPath* pRim, float x, float y, float w, float h)
{
    // The clamped sweep is written back to the member, so calling this again with the same box
    // gives the same result.
    m_nShapeAngle = std::clamp(m_nShapeAngle, int32_t(270), int32_t(340));
    const float s = std::min(w, h), R = s / 2.0f;
    // The negative sweep runs counterclockwise from Q to P. With a2 = 1 and an angle of 270 it
    // starts at the top of the circle and ends at its right side. CloseFigure then adds the chord
    // between them.
    pRim->AddArc(x + w / 2.0f - R, y + h / 2.0f - R, s, s, -90.0f * m_fAdjust2, -float(m_nShapeAngle));
    TagPeel peel;
    peel.P = LastPoint(*pRim);
    peel.Q = FirstPoint(*pRim);
    pRim->CloseFigure();

    const PointF P = peel.P, Q = peel.Q;
    const float I = R / 4.0f;
    // A quarter of the radius decides whether the chord counts as slanting or as nearly upright.
    // In the example above P lies a full R to the right of Q, which is case 1.
    if (P.X - Q.X > I) {
        peel.Ca = PointF((P.X + Q.X) / 2.0f, P.Y);
        peel.Cb = PointF(Q.X, Q.Y + (P.Y - Q.Y) / 4.0f);
        peel.nCase = 1;
    } else if (Q.X - P.X > I) {
        peel.Ca = PointF(P.X, Q.Y + std::fabs(P.Y - Q.Y) / 2.0f);
        peel.Cb = PointF((P.X + Q.X) / 2.0f, Q.Y);
        peel.nCase = 2;
    } else {
        // For a nearly upright chord both control points are pushed left by R / 4, since placing
        // them between the ends would give almost no bulge. With a2 = 0 and an angle of 340, P is
        // only 0.06 R left of Q, so this case applies.
        peel.Ca = PointF(P.X - I, P.Y - (P.Y - Q.Y) / 4.0f);
        peel.Cb = PointF(Q.X - I, Q.Y + (P.Y - Q.Y) / 4.0f);
        peel.nCase = 3;
    }
    return peel;
}

void CDrawObject::BuildCommonShapeCircularTagPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    GraphicsPath rim;
    const TagPeel peel = BuildCircularTagRim(&rim, x, y, w, h);
    pPath->AddPath(&rim, FALSE);
    // A filled tag gets its peel from the fill painter, in its own shading.
    if (m_bFilled)
        return;
    GraphicsPath curl;
    // The curve runs from P to Q and is closed by the same chord that closes the rim.
    curl.AddBezier(peel.P, peel.Ca, peel.Cb, peel.Q);
    curl.CloseFigure();
    pPath->AddPath(&curl, FALSE);
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShape31Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The clamp is stored, so the base depth stays between a fifth and half of the height for
    // whoever reads the member next.
    m_fAdjust2 = std::clamp(m_fAdjust2, 0.2f, 0.5f);
    const float a1 = m_fAdjust1, a2 = m_fAdjust2;
    const float yb = y + h - h * a2;
    // For h = 100, a1 = 0.5 and a2 = 0.3, d is 28: the top face has its front edge at y + 28 and
    // its back edge at y + 21, while yb is y + 70.
    const float d = h * (1.0f - a2) * a1 * 0.8f;
    const float xm = x + w / 2.0f;
    // The front and right faces as one figure. It follows the front and right edges of the top
    // face without covering it, so the two figures adjoin and an alternate fill leaves no hole.
    const PointF outline[6] = {{x, y + h},
                               {x + 0.75f * w, y + h},
                               {x + w, yb},
                               {xm + w * a1 / 2.0f, y + 0.75f * d},
                               {xm + 0.375f * w * a1, y + d},
                               {xm - w * a1 / 2.0f, y + d}};
    pPath->AddLines(outline, 6);
    pPath->CloseFigure();
    const PointF top[4] = {{xm - w * a1 / 2.0f, y + d},
                           {xm + 0.375f * w * a1, y + d},
                           {xm + w * a1 / 2.0f, y + 0.75f * d},
                           {xm - 0.375f * w * a1, y + 0.75f * d}};
    pPath->AddLines(top, 4);
    pPath->CloseFigure();
    const PointF edgeTop(xm + 0.375f * w * a1, y + d), edgeBottom(x + 0.75f * w, y + h);
    // The edge between the front and right faces is traced there and back, so it shows when
    // stroked but encloses no area for a fill.
    pPath->AddLine(edgeTop, edgeBottom);
    pPath->AddLine(edgeBottom, edgeTop);
    KeepOutlineCopy(pPath);
}

RectF CDrawObject::BowlRim(float x, float y, float w, float h) const
{
    const float R = std::min(w, h) / 2.0f;
    // As wide as the circle and centred in the box: for 100 by 80 with a2 = 0.5, R is 40 and the
    // rim is 80 by 20, starting at (x + 10, y + 30).
    return RectF(x + w / 2.0f - R, y + h / 2.0f - R * m_fAdjust2 / 2.0f, 2.0f * R, R * m_fAdjust2);
}

void CDrawObject::BuildCommonShape32Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The start angle serves as a two-way switch here. Values other than 0 and 180 are stored as
    // 180, and the painters of this kind rely on that by building the path before they test the
    // angle.
    if (m_nStartAngle != 0 && m_nStartAngle != 180)
        m_nStartAngle = 180;
    const float R = std::min(w, h) / 2.0f;
    const RectF rim = BowlRim(x, y, w, h);
    pPath->AddArc(x + w / 2.0f - R, y + h / 2.0f - R, 2.0f * R, 2.0f * R, 0.0f, 180.0f);
    // The sweep returns along the lower half of the rim, so this figure is the bowl below the rim
    // only. The whole ellipse added next adjoins it instead of overlapping it.
    pPath->AddArc(rim, 180.0f, -180.0f);
    pPath->CloseFigure();
    pPath->AddEllipse(rim);
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildCommonShape33Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    m_fAdjust2 = std::clamp(m_fAdjust2, 0.2f, 0.5f);
    const float a1 = m_fAdjust1;
    const float hb = h * m_fAdjust2, ht = h * (1.0f - m_fAdjust2) * a1 * 0.8f;
    const float cx = x + w / 2.0f;
    const RectF top(cx - a1 * w / 2.0f, y, a1 * w, ht);
    pPath->AddArc(x, y + h - hb, w, hb, 0.0f, 180.0f);
    // The line ends 2 above the point where the top arc begins, and AddArc bridges that gap.
    // CloseFigure later supplies the right side, from the top ellipse down to the base.
    pPath->AddLine(LastPoint(*pPath), PointF(cx - a1 * w / 2.0f, y + ht / 2.0f - 2.0f));
    pPath->AddArc(top, 180.0f, -180.0f);
    pPath->CloseFigure();
    pPath->AddEllipse(top);
    KeepOutlineCopy(pPath);
}

// Builds a ring of four-sided walls between a lower ellipse at 0.8 h and an upper one at 0.2 h,
// whose radii are scaled by a2. With the default step of 60 there are six walls.
void CDrawObject::BuildCommonShape37Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const int32_t step = UsableStep(m_nShapeAngle, 60);
    const int32_t n = 360 / step;
    const float cx = x + w / 2.0f;
    const float a1 = m_fAdjust1, a2 = m_fAdjust2;
    auto bottom = [&](float deg) {
        const float a = deg * kDegToRad;
        return PointF(cx + w / 2.0f * std::cos(a), y + 0.8f * h + a1 * h / 4.0f * std::sin(a));
    };
    auto top = [&](float deg) {
        const float a = deg * kDegToRad;
        return PointF(cx + a2 * w / 2.0f * std::cos(a), y + 0.2f * h + a1 * a2 * h / 4.0f * std::sin(a));
    };
    const bool bOdd = n == 3 || n == 5 || n == 7 || n == 9;
    for (int32_t i = 0; i < n; ++i) {
        // The offset turns the ring according to the number of walls. Six walls start at 30
        // degrees (step / 2); five walls of 72 degrees start at -18 (step - 90).
        const float theta = float(i) * 360.0f / float(n) + (bOdd ? float(step - 90) : float(step) / 2.0f);
        const float theta2 = theta + float(step);
        const PointF quad[4] = {bottom(theta), top(theta), top(theta2), bottom(theta2)};
        GraphicsPath segment;
        segment.AddLines(quad, 4);
        segment.CloseFigure();
        // Each wall is already closed, and GDI+ keeps closed figures separate even when asked to
        // connect them.
        pPath->AddPath(&segment, TRUE);
    }
    KeepOutlineCopy(pPath);
    // The fill mode changes only after KeepOutlineCopy has been handed the path, so that call
    // still sees the caller's mode.
    if (m_nFillMode != 0)
        pPath->SetFillMode(Gdiplus::FillModeWinding);
}

// The arc stays open: a pen draws just the curve, while GDI+ fills it as if a chord closed it.
void CDrawObject::BuildCommonShape43Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    GraphicsPath arc;
    arc.AddArc(x, y, w, h, float(m_nStartAngle), float(m_nShapeAngle));
    pPath->AddPath(&arc, FALSE);
}

// Gathers the face, two eyes and a mouth in one path. Under the alternate fill rule the eyes,
// nested inside the face, stay unfilled.
void CDrawObject::BuildCommonShape44Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float cx = x + w / 2.0f;
    const float e = 0.2f * h * m_fAdjust1;
    GraphicsPath face;
    face.AddEllipse(x, y, w, h);
    // The outer edges of the eyes are fixed at 0.275 w from the centre, so a larger a1 makes them
    // grow inwards. For w = h = 100 and a1 = 0.5 they span 22.5 to 32.5 and 67.5 to 77.5.
    face.AddEllipse(cx - 0.275f * w, y + h / 4.0f, e, e);
    face.AddEllipse(cx + 0.275f * w - e, y + h / 4.0f, e, e);
    const float a2 = m_fAdjust2;
    // sigma bends the mouth: 1 puts its middle below the ends, 0 keeps it flat and -1 lifts it.
    // With h = 100 the ends are at 70 and the middle is at 83 for a2 = 0.3, 70 for 0.5 and 57 for
    // 0.8.
    const float sigma = a2 > 0.55f ? -1.0f : (a2 > 0.45f && a2 < 0.55f ? 0.0f : 1.0f);
    const float ym = y + 0.7f * h;
    const PointF mouth[5] = {{x + w / 4.0f, ym},
                             {x + 3.0f * w / 8.0f, ym + 0.1f * h * sigma},
                             {x + w / 2.0f, ym + 0.13f * h * sigma},
                             {x + 5.0f * w / 8.0f, ym + 0.1f * h * sigma},
                             {x + 3.0f * w / 4.0f, ym}};
    face.StartFigure();
    face.AddCurve(mouth, 5);
    pPath->AddPath(&face, FALSE);
    KeepOutlineCopy(pPath);
}

namespace {

// The sides every shield shares: the right side down to the bottom point, then the left side
// back up to the shoulder at y0.
void AddShieldSides(GraphicsPath* pPath, float x, float y, float w, float h, float a2)
{
    // The run ends at the left shoulder, so a builder that calls this first must add its top edge
    // from left to right. For h = 100 and a2 = 0.6 the shoulder is at 40 and the control points at
    // 55 and 85.
    const float t = h * a2, y0 = y + h - t, cx = x + w / 2.0f;
    pPath->AddBezier(x + w, y0, x + w, y + h - 0.75f * t, x + w, y + h - 0.25f * t, cx, y + h);
    pPath->AddBezier(cx, y + h, x, y + h - 0.25f * t, x, y + h - 0.75f * t, x, y0);
}

} // namespace

void CDrawObject::BuildShield1Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float y0 = y + h - h * m_fAdjust2, u = h * (1.0f - m_fAdjust2);
    AddShieldSides(pPath, x, y, w, h, m_fAdjust2);
    // Both control points share one height: a1 = 1 puts them level with the shoulders for a
    // straight top, and a1 = 0 raises them to y, which arches the middle up to y + 0.25 u.
    pPath->AddBezier(x, y0, x + w / 4.0f, y + u * m_fAdjust1, x + 3.0f * w / 4.0f, y + u * m_fAdjust1, x + w, y0);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield2Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a1 = m_fAdjust1;
    const float y0 = y + h - h * m_fAdjust2, u = h * (1.0f - m_fAdjust2), cx = x + w / 2.0f;
    pPath->AddLine(x + w, y0, x + w, y0);
    AddShieldSides(pPath, x, y, w, h, m_fAdjust2);
    pPath->AddLine(x, y0, x, y0);
    // The control heights, 0.25 u before 0.75 u, make each half an S that rises quickly, sags,
    // then climbs to the centre point. The first adjustment sets only how far sideways the
    // controls reach.
    pPath->AddBezier(x, y0, x + 0.25f * a1 * w, y + 0.25f * u, x + 0.5f * a1 * w, y + 0.75f * u, cx, y);
    pPath->AddBezier(cx, y, x + w - 0.5f * a1 * w, y + 0.75f * u, x + w - 0.25f * a1 * w, y + 0.25f * u, x + w, y0);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield3Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a1 = m_fAdjust1;
    const float y0 = y + h - h * m_fAdjust2, u = h * (1.0f - m_fAdjust2), cx = x + w / 2.0f;
    AddShieldSides(pPath, x, y, w, h, m_fAdjust2);
    // The first control point is level with the shoulder, so the top leaves it horizontally before
    // rising to the centre point.
    pPath->AddBezier(x, y0, x + 0.25f * a1 * w, y0, x + 0.5f * a1 * w, y + 0.75f * u, cx, y);
    pPath->AddBezier(cx, y, x + w - 0.5f * a1 * w, y + 0.75f * u, x + w - 0.25f * a1 * w, y0, x + w, y0);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield4Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float y0 = y + h - h * m_fAdjust2, u = h * (1.0f - m_fAdjust2);
    AddShieldSides(pPath, x, y, w, h, m_fAdjust2);
    pPath->AddBezier(x, y0, x + w / 8.0f, y0, x + w / 4.0f, y + 0.25f * u, x + w / 4.0f, y);
    // This curve does not start where the last one ended; AddBezier joins them with a line, which
    // is the flat middle half of the top.
    pPath->AddBezier(x + 3.0f * w / 4.0f, y, x + 3.0f * w / 4.0f, y + 0.25f * u, x + 7.0f * w / 8.0f, y0, x + w, y0);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield5Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float a1 = m_fAdjust1;
    const float u = h * (1.0f - m_fAdjust2), cx = x + w / 2.0f;
    AddShieldSides(pPath, x, y, w, h, m_fAdjust2);
    // The top starts at the box corner, not at the shoulder, so AddBezier first draws the straight
    // left edge up from y0. CloseFigure draws the matching right edge down.
    pPath->AddBezier(x, y, x + 0.25f * a1 * w, y + 0.75f * u, x + 0.5f * a1 * w, y + 0.25f * u, cx, y);
    pPath->AddBezier(cx, y, x + w - 0.5f * a1 * w, y + 0.25f * u, x + w - 0.25f * a1 * w, y + 0.75f * u, x + w, y);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}
