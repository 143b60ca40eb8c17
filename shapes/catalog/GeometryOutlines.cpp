// The 2D Geometry (category 48) and 3D Geometry (category 49) outlines: plane figures with a
// draggable vertex, and solids in a fixed oblique view with their visible edges.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Matrix.h"
#include "shapes/catalog/CatalogFigures.h"

#include <algorithm>
#include <cmath>
#include <vector>

using catalog::AddClosed;
using catalog::AddRetraced;
using catalog::Frame;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Turns a shape kind and a rectangle into GDI+ figures for plane and solid geometry.
// Build2DGeometryPath works in whole units, widened to 64 bits and clamped back, and takes its
// movable vertex from m_ptAnchor. Build3DGeometryPath works in floats through a Frame, which maps
// fractions of the rectangle to points, and sends kinds 4 to 22 to helpers that lay down a closed
// outline before any inner edges. Some branches write corrected angles or ratios back into the
// shape, so building a path can change the object.
constexpr double kPi = 3.1415926;

// A whole-unit coordinate worked out wide.
int32_t I(int64_t v)
{
    return ClampToInt(v);
}

// The sector of 2D kind 7: a start outside 0 to 360 becomes 0, a sweep not strictly between
// 0 and 360 becomes 270, both kept.
void AddSector(CDrawObject& shape, GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    // Both 0 and 360 pass as a start but are replaced as a sweep, since neither leaves a sector. A
    // stored sweep of 400 becomes 270.
    if (shape.m_nStartAngle < 0 || shape.m_nStartAngle > 360)
        shape.m_nStartAngle = 0;
    if (shape.m_nShapeAngle <= 0 || shape.m_nShapeAngle >= 360)
        shape.m_nShapeAngle = 270;
    const int32_t S = shape.m_nStartAngle, N = shape.m_nShapeAngle;
    // The shorter side is the diameter and the circle sits in the middle: for w = 200 and h = 100
    // at the origin, m is 100 and the centre (100, 50).
    const int64_t m = std::min(w, h);
    const int64_t cx = int64_t(x) + w / 2, cy = int64_t(y) + h / 2;
    const double r = double(m) * 0.5;
    const double s = S * kPi / 180.0, e = (S + N) * kPi / 180.0;
    // The ends of both radii are computed from the same angles and radius as the arc, so they meet
    // it to within the truncation. With S = 0 on the circle above, the first radius runs from
    // (100, 50) to (150, 50).
    pPath->AddLine(I(cx), I(cy), TruncToInt(float(double(cx) + r * std::cos(s))),
                   TruncToInt(float(double(cy) + r * std::sin(s))));
    pPath->AddArc(TruncToInt(float(double(cx) - r)), TruncToInt(float(double(cy) - r)), I(m), I(m), float(S), float(N));
    pPath->AddLine(TruncToInt(float(double(cx) + r * std::cos(e))), TruncToInt(float(double(cy) + r * std::sin(e))), I(cx),
                   I(cy));
    pPath->CloseFigure();
}

// A point on the ellipse about `centre` at `degrees` (GDI+ angles, clockwise on screen).
PointF OnEllipse(PointF centre, float rx, float ry, double degrees)
{
    const double t = degrees * kPi / 180.0;
    return {float(centre.X + rx * std::cos(t)), float(centre.Y + ry * std::sin(t))};
}

// n vertices from θ0 in steps of 360/n.
std::vector<PointF> Polygon(PointF centre, float rx, float ry, int32_t n, double theta0)
{
    // For n = 5 and a start of -90 the angles are -90, -18, 54, 126 and 198: vertex 0 on top, the
    // rest clockwise on screen. The solids pick their edges by index and depend on this order.
    std::vector<PointF> v;
    for (int32_t k = 0; k < n; ++k)
        v.push_back(OnEllipse(centre, rx, ry, theta0 + k * 360.0 / n));
    return v;
}

void AddPlainEdge(GraphicsPath* pPath, PointF p, PointF q)
{
    // Without StartFigure, GDI+ would join a second edge to the end of the first, as these edges
    // are left open.
    pPath->StartFigure();
    pPath->AddLine(p, q);
}

// The upright prisms and frustums 11 (5 sides), 12 (6) and 13 (8).
struct UprightPrism {
    int32_t nKind, n;
    double theta0;
    int32_t nLastFront;  // the last top vertex of the front on the outline
};
// Build3DGeometryPath takes a row by position, the kind less 11, and doesn't look at nKind, so the
// rows must stay in kind order: kind 13 is row 2.
constexpr UprightPrism kUprightPrisms[] = {{11, 5, -90.0, 4}, {12, 6, -60.0, 4}, {13, 8, -67.5, 6}};

void AddUprightPrism(GraphicsPath* pPath, const Frame& f, const UprightPrism& p, float A1, float A2)
{
    // B is the base and T the top, which A2 scales in both directions: 1 gives a prism, while at 0
    // the top vertices fall on one point and the solid is a pyramid. A1 sets how open both
    // ellipses look.
    const std::vector<PointF> B = Polygon(f(0.5f, 0.8f), f.w / 2, A1 * f.h / 4, p.n, p.theta0);
    const std::vector<PointF> T = Polygon(f(0.5f, 0.2f), A2 * f.w / 2, A2 * A1 * f.h / 4, p.n, p.theta0);
    // For five sides the outline is T0, T1, B1, B2, B3, B4, T4: down the right, along the front of
    // the base and up the left. B0 is hidden behind the solid and left out.
    std::vector<PointF> outline = {T[0], T[1]};
    for (int32_t k = 1; k <= p.nLastFront; ++k)
        outline.push_back(B[size_t(k)]);
    for (int32_t k = p.nLastFront; k < p.n; ++k)
        outline.push_back(T[size_t(k)]);
    pPath->AddPolygon(outline.data(), int(outline.size()));
    // Front edges of the top, then the uprights between the two outer ones, which the outline
    // already holds: for five sides T1-T2, T2-T3, T3-T4, then T2-B2 and T3-B3.
    for (int32_t k = 1; k < p.nLastFront; ++k)
        AddRetraced(*pPath, T[size_t(k)], T[size_t(k + 1)]);
    for (int32_t k = 2; k < p.nLastFront; ++k)
        AddRetraced(*pPath, T[size_t(k)], B[size_t(k)]);
}

// The receding prisms 18 (5 sides) and 19 (6): the front face low left, the back face up right.
void AddRecedingPrism(GraphicsPath* pPath, const Frame& f, int32_t n, double theta0, float A1, float A2)
{
    // F is the near face and K the far one, scaled by A1. At A2 = 1 both centres fall in the
    // middle of the frame; smaller values move them towards opposite corners and shrink both
    // faces.
    const float rx = A2 * f.w / 4, ry = A2 * f.h / 4;
    const std::vector<PointF> F = Polygon(f(A2 / 2, 1 - A2 / 2), rx, ry, n, theta0);
    const std::vector<PointF> K = Polygon(f(1 - A2 / 2, A2 / 2), rx * A1, ry * A1, n, theta0);
    // For five sides this gives K0, K1, K2, F2, F3, F4, K4; K3 lies behind the solid and is left
    // out.
    std::vector<PointF> outline = {K[0], K[1], K[2]};
    for (int32_t k = 2; k < n; ++k)
        outline.push_back(F[size_t(k)]);
    outline.push_back(K[size_t(n - 1)]);
    pPath->AddPolygon(outline.data(), int(outline.size()));
    AddRetraced(*pPath, F[0], K[0]);
    AddRetraced(*pPath, F[0], F[size_t(n - 1)]);
    AddRetraced(*pPath, F[0], F[1]);
    AddRetraced(*pPath, F[1], K[1]);
    AddRetraced(*pPath, F[1], F[2]);
}

void AddCone(CDrawObject& shape, GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The limit is written back, so the shape itself changes: a ratio of 0.1 is stored as 0.2.
    shape.m_fAdjust2 = std::clamp(CDrawObject::CatalogRatio(shape.m_fAdjust2), 0.2f, 0.5f);
    const float A1 = CDrawObject::CatalogRatio(shape.m_fAdjust1), A2 = shape.m_fAdjust2;
    const float cx = x + w / 2;
    const float d = 0.8f * h * (1 - A2) * A1;
    pPath->StartFigure();
    pPath->AddArc(x, y + h - A2 * h, w, A2 * h, 0.0f, 180.0f);
    PointF end;
    pPath->GetLastPoint(&end);
    pPath->AddLine(end, PointF(cx - A1 * w / 2, y + d / 2 - 2));
    // The negative sweep passes under the top ellipse from left to right, so the body stops at the
    // front rim. The full ellipse added next meets the body without overlapping it, and even-odd
    // filling leaves no hole.
    pPath->AddArc(cx - A1 * w / 2, y, A1 * w, d, 180.0f, -180.0f);
    pPath->CloseFigure();
    pPath->AddEllipse(cx - A1 * w / 2, y, A1 * w, d);
}

void AddHalfSphere(CDrawObject& shape, GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float A2 = CDrawObject::CatalogRatio(shape.m_fAdjust2);
    const float r = std::min(w, h) / 2, cx = x + w / 2, cy = y + h / 2;
    const RectF circle(cx - r, cy - r, 2 * r, 2 * r);
    const RectF equator(cx - r, cy - A2 * r / 2, 2 * r, A2 * r);
    pPath->StartFigure();
    if (shape.m_nShapeKind == 15) {
        // A start angle other than 0 or 180 is stored as 180; the arcs below don't read it.
        if (shape.m_nStartAngle != 0 && shape.m_nStartAngle != 180)
            shape.m_nStartAngle = 180;
        pPath->AddArc(circle, 0.0f, 180.0f);
        pPath->AddArc(equator, 180.0f, -180.0f);
        pPath->CloseFigure();
        pPath->AddEllipse(equator);
        return;
    }
    // The dome goes from the right end over the circle to the left, then back along the near half
    // of the equator.
    pPath->AddArc(circle, 0.0f, -180.0f);
    pPath->AddArc(equator, 180.0f, -180.0f);
    pPath->CloseFigure();
}

// An arc on the box turned by `degrees` about the box's centre.
GraphicsPath TurnedArcs(const RectF& box, std::initializer_list<std::pair<float, float>> arcs, float degrees)
{
    GraphicsPath part;
    for (const auto& [start, sweep] : arcs)
        part.AddArc(box, start, sweep);
    Gdiplus::Matrix turn;
    turn.RotateAt(degrees, PointF(box.X + box.Width / 2, box.Y + box.Height / 2));
    part.Transform(&turn);
    return part;
}

void AddLyingCylinder(GraphicsPath* pPath, float x, float y, float w, float h, float A1, float A2)
{
    const RectF front(x, y + h / 2, w / 2, h / 2);
    const RectF back(x + w - A2 * w / 2, y, A2 * w / 2, A2 * h / 2);
    const float turn = 90 * A1;
    // Joined with TRUE, the near half of the front ellipse and the far half of the back one get a
    // straight side between them, and CloseFigure adds the other. Each turns about its own centre
    // by the same angle, 45 degrees for A1 = 0.5.
    const GraphicsPath near = TurnedArcs(front, {{0.0f, 180.0f}}, turn);
    const GraphicsPath far = TurnedArcs(back, {{180.0f, 180.0f}}, turn);
    pPath->StartFigure();
    pPath->AddPath(&near, FALSE);
    pPath->AddPath(&far, TRUE);
    pPath->CloseFigure();
    // The second arc goes back over the first, so the rest of the front rim shows as a line that
    // encloses no area.
    const GraphicsPath face = TurnedArcs(front, {{180.0f, 180.0f}, {0.0f, -180.0f}}, turn);
    pPath->AddPath(&face, FALSE);
}

void AddGem(GraphicsPath* pPath, const Frame& f, int32_t kind, float A1, float A2)
{
    const std::vector<PointF> G = Polygon(f(0.5f, A2 / 2), f.w / 2, A2 * f.h / 2, 8, -67.5);
    const std::vector<PointF> T = Polygon(f(0.5f, 0.4f * A2), f.w / 4, A1 * A2 * f.h / 2, 8, -67.5);
    const PointF tip = f(0.5f, 1);
    // G3 and G4 lie on the near side, so the outline skips them and they appear as inner edges
    // below.
    const PointF outline[] = {G[0], G[1], G[2], tip, G[5], G[6], G[7]};
    pPath->AddPolygon(outline, 7);
    // The ellipse of the other kind has the same centre and radii as T, so the facets drawn to T's
    // points still end on it.
    if (kind == 21)
        pPath->AddPolygon(T.data(), 8);
    else
        pPath->AddEllipse(f.x + f.w / 4, f.y + 0.4f * A2 * f.h - A1 * A2 * f.h / 2, f.w / 2, A1 * A2 * f.h);
    AddRetraced(*pPath, G[2], G[3]);
    AddRetraced(*pPath, G[3], tip);
    AddRetraced(*pPath, G[3], G[4]);
    AddRetraced(*pPath, G[4], tip);
    AddRetraced(*pPath, G[4], G[5]);
    for (size_t k = 0; k < 8; ++k)
        AddRetraced(*pPath, G[k], T[k]);
    if (kind == 22)
        for (size_t k = 0; k < 8; ++k) {
            const PointF& a = G[k];
            const PointF& b = G[(k + 1) % 8];
            const PointF mid((a.X + b.X) / 2, (a.Y + b.Y) / 2);
            AddRetraced(*pPath, mid, T[k]);
            AddRetraced(*pPath, mid, T[(k + 1) % 8]);
        }
}

// The straight-edged solids 4 to 10 and 17: one closed outline, then their inner edges.
void AddStraightSolid(CDrawObject& shape, GraphicsPath* pPath, const Frame& f)
{
    // The fixed corners of kind 17, at 0.25 and 0.75, equal A1 / 2 and 1 - A1 / 2 for this value,
    // which the shape keeps.
    if (shape.m_nShapeKind == 17)
        shape.m_fAdjust1 = 0.5f;
    const float A1 = CDrawObject::CatalogRatio(shape.m_fAdjust1), A2 = CDrawObject::CatalogRatio(shape.m_fAdjust2);
    switch (shape.m_nShapeKind) {
    case 4: {
        AddClosed(*pPath, {f(0, A2 / 2), f(0.5f, 0), f(1, A2 / 2), f(1, 1 - A2 / 2), f(0.5f, 1), f(0, 1 - A2 / 2)});
        for (PointF q : {f(1, A2 / 2), f(0.5f, 1), f(0, A2 / 2)})
            AddPlainEdge(pPath, f(0.5f, A2), q);
        break;
    }
    case 5:
        AddClosed(*pPath, {f(0.5f, 0), f(1, 1 - A1 / 2), f(1 - A2, 1), f(0, 1 - A1 / 2)});
        AddPlainEdge(pPath, f(0.5f, 0), f(1 - A2, 1));
        break;
    case 6: {
        // A1 is the size of the top: at 1 TL and TR reach the upper corners of the frame, at 0 TL,
        // TR and TF meet in the apex f(1 - A2, 0).
        const PointF TL = f((1 - A2) * (1 - A1), A1 * (1 - A1) / 4);
        const PointF TR(TL.X + A1 * f.w, TL.Y);
        const PointF TF = f(1 - A2, A1 / 4);
        AddClosed(*pPath, {f(1, 1 - A1 / 4), TR, TL, f(0, 1 - A1 / 4), f(1 - A2, 1)});
        for (PointF q : {f(1 - A2, 1), TR, TL})
            AddRetraced(*pPath, TF, q);
        break;
    }
    case 7:
        AddClosed(*pPath, {f(A2 / 2, 1), f(0, 1), f(A2 / 4, A1 / 2), f(1 - A2 / 4, 0), f(1, 1 - A1 / 2)});
        AddPlainEdge(pPath, f(A2 / 2, 1), f(A2 / 4, A1 / 2));
        break;
    case 8:
        AddClosed(*pPath, {f(A2 / 2, 1), f(0, 1), f(0, 1 - A1 / 2), f(1 - A2 / 2, 0), f(1, A1 / 2)});
        AddRetraced(*pPath, f(A2 / 2, 1), f(0, 1 - A1 / 2));
        break;
    case 9:
        AddClosed(*pPath, {f(0.5f, 0), f(1, 1 - A1 / 2), f(1 - A2 / 2, 1), f(0, 1)});
        AddPlainEdge(pPath, f(0.5f, 0), f(1 - A2 / 2, 1));
        break;
    case 10: {
        // Equal to (1 - A1)(1 - A1 / 2), the level of the top's far edge: for A1 = 0.5 it is
        // 0.375, above the near edge at 0.5. At A1 = 1 both are 0 and the top shrinks to f(0.5,
        // 0).
        const float b1 = 1 - 1.5f * A1 + 0.5f * A1 * A1;
        const PointF P1 = f(1 - A1 / 2, b1), P3 = f(1 - A2 / 2, 1), P5 = f(A1 / 2, 1 - A1);
        AddClosed(*pPath, {P1, f(1, 1 - A1 / 2), P3, f(0, 1), P5, f(A1 / 2 + (1 - A1) * A2 / 2, b1)});
        const PointF Q = f(1 - A1 / 2 - (1 - A1) * A2 / 2, 1 - A1);
        for (PointF q : {P3, P1, P5})
            AddRetraced(*pPath, Q, q);
        break;
    }
    case 17:
        AddClosed(*pPath, {f(A2 / 2, 1), f(0, 0.75f), f(1 - A2 / 2, 0), f(1, 0.25f), f(1, 0.75f)});
        AddPlainEdge(pPath, f(A2 / 2, 1), f(1, 0.25f));
        break;
    default: break;
    }
}

} // namespace

void CDrawObject::Build2DGeometryPath(GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (!pPath)
        return;
    pPath->Reset();
    // Widened before any arithmetic: W = 1000000000 makes 3 * W pass the 32-bit range on the way
    // to a result that fits.
    const int64_t X = x, Y = y, W = w, H = h;
    const int64_t ax = m_ptAnchor.x, ay = m_ptAnchor.y;
    switch (m_nShapeKind) {
    case 1:
    case 14:
    case 15: pPath->AddRectangle(Gdiplus::Rect(x, y, w, h)); break;
    case 2: pPath->AddEllipse(x, y, w, h); break;
    case 3:
        // The apex at the anchor.
        pPath->AddLine(I(X), I(Y + H), I(ax), I(ay));
        pPath->AddLine(I(X + W), I(Y + H), I(X), I(Y + H));
        pPath->CloseFigure();
        break;
    case 4:
        // The anchor is the upper left corner, and the top edge keeps the length of the base, 3 *
        // W / 4, wherever it is dragged.
        pPath->AddLine(I(ax), I(ay), I(ax + 3 * W / 4), I(ay));
        pPath->AddLine(I(X + 3 * W / 4), I(Y + H), I(X), I(Y + H));
        pPath->CloseFigure();
        break;
    case 5:
        pPath->AddLine(I(X + W / 4), I(Y), I(ax), I(ay));
        pPath->AddLine(I(X + W), I(Y + H), I(X), I(Y + H));
        pPath->CloseFigure();
        break;
    case 6:
        pPath->AddArc(x, y, w, I(2 * H), 180.0f, 180.0f);
        pPath->CloseFigure();
        break;
    case 7: AddSector(*this, pPath, x, y, w, h); break;
    case 8:
        pPath->AddLine(I(X), I(Y + H / 2), I(ax), I(ay));
        pPath->AddLine(I(X + W), I(Y + H / 2), I(X + W / 2), I(Y + H));
        pPath->CloseFigure();
        break;
    case 9:
        // No CloseFigure here: two rays from the middle, the second ending at the anchor, form an
        // open angle.
        pPath->AddLine(I(X + W), I(Y + H / 2), I(X + W / 2), I(Y + H / 2));
        pPath->AddLine(I(X + W / 2), I(Y + H / 2), I(ax), I(ay));
        break;
    case 10:
        pPath->AddLine(I(X + W / 2), I(Y), I(X + W / 2), I(Y + H / 2));
        pPath->AddLine(I(X + W / 2), I(Y + H / 2), I(ax), I(ay));
        break;
    default: break;  // the "Dot", "Line" and "Text" items make other objects
    }
}

void CDrawObject::Build3DGeometryPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    // The common solids read the fields themselves: a damaged ratio is stored as it is read.
    if (m_nShapeKind >= 1 && m_nShapeKind <= 3) {
        m_fAdjust1 = CatalogRatio(m_fAdjust1);
        m_fAdjust2 = CatalogRatio(m_fAdjust2);
    }
    switch (m_nShapeKind) {
    case 1: BuildCommonShape34Path(pPath, x, y, w, h); break;
    case 2: BuildCommonShape35Path(pPath, x, y, w, h); break;
    case 3: BuildCommonShape36Path(pPath, x, y, w, h); break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 17: AddStraightSolid(*this, pPath, f); break;
    case 11:
    case 12:
    case 13:
        AddUprightPrism(pPath, f, kUprightPrisms[m_nShapeKind - 11], CatalogRatio(m_fAdjust1), CatalogRatio(m_fAdjust2));
        break;
    case 14: AddCone(*this, pPath, x, y, w, h); break;
    case 15:
    case 16: AddHalfSphere(*this, pPath, x, y, w, h); break;
    case 18:
    case 19:
        // A start of -90 puts a vertex on top of the pentagon, and -60 gives the hexagon a level
        // upper edge.
        AddRecedingPrism(pPath, f, m_nShapeKind == 18 ? 5 : 6, m_nShapeKind == 18 ? -90.0 : -60.0,
                         CatalogRatio(m_fAdjust1), CatalogRatio(m_fAdjust2));
        break;
    case 20: AddLyingCylinder(pPath, x, y, w, h, CatalogRatio(m_fAdjust1), CatalogRatio(m_fAdjust2)); break;
    case 21:
    case 22: AddGem(pPath, f, m_nShapeKind, CatalogRatio(m_fAdjust1), CatalogRatio(m_fAdjust2)); break;
    default: break;
    }
}
