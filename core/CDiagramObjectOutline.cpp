// The outline pipeline every object with an outline shares: rebuild, envelope with its edge
// warps and handle moves, perspective, rotation, flips and the three kinds of copies.
#include "core/CDiagramObject.h"

#include "core/CornerBox.h"
#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"

#include "platform/gdiplus/Matrix.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Builds an object's outline path and reshapes it in place: envelope, perspective, rotation, flips
// and copies. The envelope rests on eight handles in m_ptEnvelope, numbered clockwise from the top
// left corner. A path's points are bent through each edge in turn, or the edges themselves become
// the outline. UpdateCornerPoints writes m_ptCorners; the copy methods use that member as scratch
// space, collect the corners in a CornerBox and store the result at the end. Curves and symbols
// have paths relative to their bounds, shapes and text art have paths in page coordinates.
PointF Mid(const PointF& a, const PointF& b) { return PointF((a.X + b.X) / 2.0f, (a.Y + b.Y) / 2.0f); }

// One side of the envelope: its first end handle, middle handle and second end handle in the
// clockwise order, and whether it runs down the page (left and right edges).
struct EnvelopeEdge {
    int32_t a, m, z;
    bool bVertical;
};

// Each edge ends at the handle where the next begins, and the left edge returns to handle 0, so
// the four form a closed ring. Code below tells the edges apart by address, so pass these
// constants themselves, not copies.
constexpr EnvelopeEdge kTopEdge{0, 1, 2, false};
constexpr EnvelopeEdge kRightEdge{2, 3, 4, true};
constexpr EnvelopeEdge kBottomEdge{4, 5, 6, false};
constexpr EnvelopeEdge kLeftEdge{6, 7, 0, true};

// The coordinate along the edge and the one across it.
float Along(const PointF& p, bool bVertical) { return bVertical ? p.Y : p.X; }
float Across(const PointF& p, bool bVertical) { return bVertical ? p.X : p.Y; }
PointF Make(float along, float across, bool bVertical)
{
    return bVertical ? PointF(across, along) : PointF(along, across);
}

// The edge's three handles are not aligned across it.
bool EdgeBent(const PointF* h, const EnvelopeEdge& e)
{
    return Across(h[e.m], e.bVertical) != Across(h[e.a], e.bVertical) ||
           Across(h[e.z], e.bVertical) != Across(h[e.m], e.bVertical);
}

// Half an ellipse through the end handles bulging to the middle handle. Each edge starts at
// its first end handle: the top edge at 180 degrees, right -90, bottom 0, left 90; an outward
// bulge sweeps clockwise.
void AddEdgeArc(GraphicsPath& path, const PointF* h, const EnvelopeEdge& e)
{
    const PointF& a = h[e.a];
    const PointF& m = h[e.m];
    const PointF& z = h[e.z];
    if (&e == &kTopEdge) {
        const float d = std::fabs(m.Y - a.Y);
        // a = (0, 100), m = (100, 80) and z = (200, 100) give d = 20 and a box of 200 by 40 from
        // (0, 80). The sweep of 180 degrees runs from the left end over the top through m; with m
        // below the ends, -180 runs through the bottom of the box.
        path.AddArc(a.X, a.Y - d, z.X - a.X, 2.0f * d, 180.0f, m.Y > a.Y ? -180.0f : 180.0f);
    } else if (&e == &kRightEdge) {
        const float d = std::fabs(m.X - a.X);
        path.AddArc(a.X - d, a.Y, 2.0f * d, z.Y - a.Y, -90.0f, m.X > a.X ? 180.0f : -180.0f);
    } else if (&e == &kBottomEdge) {
        const float d = std::fabs(m.Y - a.Y);
        path.AddArc(z.X, a.Y - d, a.X - z.X, 2.0f * d, 0.0f, m.Y > a.Y ? 180.0f : -180.0f);
    } else {
        const float d = std::fabs(m.X - a.X);
        path.AddArc(a.X - d, z.Y, 2.0f * d, a.Y - z.Y, 90.0f, m.X < a.X ? 180.0f : -180.0f);
    }
}

// Two cubic Beziers through the three handles whose control points sit at `c1` and `c2`
// along the edge, at the heights of the neighbouring handles.
void AddEdgeBeziers(GraphicsPath& path, const PointF* h, const EnvelopeEdge& e, float c1, float c2)
{
    const bool v = e.bVertical;
    const PointF& a = h[e.a];
    const PointF& m = h[e.m];
    const PointF& z = h[e.z];
    // Seven points are two curves sharing the middle handle. Each control point lies level with
    // the handle next to it, so the curve leaves and meets the handles in the direction of the
    // edge.
    const PointF pts[7] = {a, Make(c1, Across(a, v), v), Make(c1, Across(m, v), v), m,
                           Make(c2, Across(m, v), v), Make(c2, Across(z, v), v), z};
    path.AddBeziers(pts, 7);
}

// The polyline end, midpoint, middle handle, midpoint, end.
void AddEdgeLines(GraphicsPath& path, const PointF* h, const EnvelopeEdge& e)
{
    const PointF pts[5] = {h[e.a], Mid(h[e.a], h[e.m]), h[e.m], Mid(h[e.m], h[e.z]), h[e.z]};
    path.AddLines(pts, 5);
}

// Rotates a path about a point.
void RotatePath(GraphicsPath& path, float degrees, const PointF& centre)
{
    Matrix m;
    m.RotateAt(degrees, centre);
    path.Transform(&m);
}

// The angles first, first + step, ... below `total` that a copies loop visits, as a count:
// a step that moves away from the total would never reach it and gives none; any other run
// is limited to `maxCopies`.
int32_t StepCount(int64_t first, int64_t total, int64_t step, int32_t maxCopies)
{
    if (first >= total)
        return 0;
    if (step <= 0)
        return 0;
    // Rounds up so that a last partial step counts: from 0 to 360 by 45 gives 404 / 45 = 8 angles,
    // 0 to 315. The total itself is not visited.
    const int64_t n = (total - first + step - 1) / step;
    return n > maxCopies ? maxCopies : int32_t(n);
}

} // namespace

// 0 keeps an object on the point-by-point warp of ApplyEnvelope; a shape there needs category 1 to
// get the drawn outline instead.
int32_t CDiagramObject::GetLibraryCategory() const { return 0; }

void CDiagramObject::RebuildPath(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    RectF rc = ToRectF(m_rcBounds);
    // A curve builds from its own points.
    BuildPath(pPath, m_nKind == OBJ_CURVE ? RectF(0.0f, 0.0f, 0.0f, 0.0f) : rc, 0.0f);
    // The effects get the true bounds, also for a curve, whose path was built with an empty
    // rectangle.
    ApplyPathEffects(pPath, &rc);
}

void CDiagramObject::ApplyEnvelope(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    if (m_nKind == OBJ_SHAPE && GetLibraryCategory() == 1) {
        BuildEnvelopeOutline(pPath);
        UpdateCornerPoints(pPath);
        return;
    }
    const std::vector<PointF> pts = pPath->Points();
    const std::vector<BYTE> types = pPath->Types();
    const int32_t n = int32_t(pts.size());
    // Every segment's points are collected first and mapped through the edges in one go:
    // the mapping is point by point, and each edge is drawn and flattened only once.
    enum SegmentKind { kBezier, kSplitBeziers, kSplitCurve, kSplitLines };
    struct Segment {
        SegmentKind kind;
        // An index, not a pointer, since mapped is still growing while segments are recorded.
        size_t first;
    };
    std::vector<Segment> segments;
    std::vector<PointF> mapped;
    mapped.reserve(size_t(n) * 7);
    for (int32_t i = 1; i <= n;) {
        if (i < n && types[size_t(i)] == Gdiplus::PathPointTypeBezier && i + 2 < n) {
            segments.push_back({kBezier, mapped.size()});
            // Four points: the start, two control points and the end. The end is the start of the
            // next segment, hence the step of 3.
            mapped.insert(mapped.end(), pts.begin() + (i - 1), pts.begin() + (i + 3));
            i += 3;
            continue;
        }
        // Straight segments (the closing one back to point 0 included) are subdivided so that
        // they bend with the edges.
        const PointF p0 = pts[size_t(i - 1)];
        const PointF p1 = i == n ? pts[0] : pts[size_t(i)];
        const PointF m = Mid(p0, p1);
        const PointF q1 = Mid(p0, m);
        const PointF q3 = Mid(m, p1);
        if (m_nEnvelopeMode == 1 || m_nEnvelopeMode == 2) {
            // Two straight Beziers, p0 to m and m to p1, each with both control points on its
            // quarter point; warping moves these and bends the curve.
            segments.push_back({kSplitBeziers, mapped.size()});
            mapped.insert(mapped.end(), {p0, q1, q1, m, q3, q3, p1});
        } else {
            segments.push_back({m_nEnvelopeMode == 3 ? kSplitCurve : kSplitLines, mapped.size()});
            mapped.insert(mapped.end(), {p0, q1, m, q3, p1});
        }
        ++i;
    }
    const int32_t count = int32_t(mapped.size());
    // The passes build on each other: top and bottom change y, then left and right look points up
    // by that new y. Another order would give other shapes.
    WarpByTopEdge(mapped.data(), count);
    WarpByBottomEdge(mapped.data(), count);
    WarpByLeftEdge(mapped.data(), count);
    WarpByRightEdge(mapped.data(), count);

    GraphicsPath out;
    // Neighbouring segments hold their common end point twice. Both copies were mapped alike, so
    // the pieces still meet.
    for (const Segment& seg : segments) {
        const PointF* p = mapped.data() + seg.first;
        switch (seg.kind) {
        case kBezier: out.AddBeziers(p, 4); break;
        case kSplitBeziers: out.AddBeziers(p, 7); break;
        case kSplitCurve: out.AddCurve(p, 5); break;
        case kSplitLines: out.AddLines(p, 5); break;
        }
    }
    pPath->Reset();
    pPath->AddPath(&out, FALSE);
    UpdateCornerPoints(pPath);
}

void CDiagramObject::BuildEnvelopeOutline(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    pPath->Reset();
    const PointF* h = m_ptEnvelope;
    for (const EnvelopeEdge* e : {&kTopEdge, &kRightEdge, &kBottomEdge, &kLeftEdge}) {
        const bool v = e->bVertical;
        const float a = Along(h[e->a], v);
        const float z = Along(h[e->z], v);
        switch (m_nEnvelopeMode) {
        case 1:
            if (EdgeBent(h, *e)) {
                AddEdgeArc(*pPath, h, *e);
            } else {
                // A straight edge has no height for an arc, so it is drawn as a line through its
                // handles.
                const PointF line[3] = {h[e->a], h[e->m], h[e->z]};
                pPath->AddLines(line, 3);
            }
            break;
        case 2:
            // Control points sit at a quarter and three quarters of the edge wherever the middle
            // handle is: 50 and 150 for an edge from 0 to 200.
            AddEdgeBeziers(*pPath, h, *e, 0.75f * a + 0.25f * z, 0.25f * a + 0.75f * z);
            break;
        case 3: {
            const float m = Along(h[e->m], v);
            AddEdgeBeziers(*pPath, h, *e, (a + m) / 2.0f, (m + z) / 2.0f);
            break;
        }
        default:
            AddEdgeLines(*pPath, h, *e);
            break;
        }
    }
    pPath->CloseFigure();
    UpdateCornerPoints(pPath);
}

namespace {

// Maps points through one bent edge: the edge is drawn, flattened, and every point's
// coordinate across the edge is scaled between the fixed opposite side and the edge's height
// at the point's place along it.
void WarpByEdge(const CDiagramObject& obj, const EnvelopeEdge& e, PointF* pPoints, int32_t count)
{
    const PointF* h = obj.m_ptEnvelope;
    if (!pPoints || count <= 0 || !EdgeBent(h, e))
        return;
    const float L = float(obj.m_rcBounds.left);
    const float T = float(obj.m_rcBounds.top);
    const float R = float(obj.m_rcBounds.right);
    const float B = float(obj.m_rcBounds.bottom);
    // Bounds without height (or width) give nothing to scale across.
    if (e.bVertical ? R == L : B == T)
        return;

    GraphicsPath edge;
    switch (obj.m_nEnvelopeMode) {
    case 1:
        AddEdgeArc(edge, h, e);
        break;
    case 2:
    case 3: {
        const bool v = e.bVertical;
        AddEdgeBeziers(edge, h, e, (Along(h[e.a], v) + Along(h[e.m], v)) / 2.0f,
                       (Along(h[e.m], v) + Along(h[e.z], v)) / 2.0f);
        break;
    }
    default:
        AddEdgeLines(edge, h, e);
        break;
    }
    // Turns the curve into short straight pieces, about 0.25 off at most, so that the search below
    // has vertices to compare with.
    edge.Outline(nullptr, 0.25f);
    const std::vector<PointF>& vtx = edge.Points();
    if (vtx.empty())
        return;

    const bool v = e.bVertical;
    // The top and right edges are drawn towards growing coordinates, the bottom and left
    // ones towards falling coordinates.
    const bool bFalling = &e == &kBottomEdge || &e == &kLeftEdge;
    const float aAlong = Along(h[e.a], v);
    const float zAlong = Along(h[e.z], v);
    for (int32_t i = 0; i < count; ++i) {
        PointF& p = pPoints[i];
        const float s = Along(p, v);
        float E;
        // Points level with an end handle take its height directly, so corners land on the handles
        // and not on a nearby vertex.
        if (s == aAlong) {
            E = Across(h[e.a], v);
        } else if (s == zAlong) {
            E = Across(h[e.z], v);
        } else {
            size_t j = 0;
            // Finds the first vertex at or past the point's place along the edge; on falling edges
            // the comparison turns round.
            while (j < vtx.size() && (bFalling ? Along(vtx[j], v) > s : Along(vtx[j], v) < s))
                ++j;
            if (j == vtx.size())
                continue;  // beyond the edge's last vertex
            if (j == 0) {
                E = Across(vtx[0], v);
            } else {
                const float dj = std::fabs(Along(vtx[j], v) - s);
                const float dp = std::fabs(Along(vtx[j - 1], v) - s);
                E = Across(dp < dj ? vtx[j - 1] : vtx[j], v);
            }
        }
        // The opposite side stays fixed and the shift fades towards it. With T = 0, B = 100 and E
        // = 20, a point at y = 0 goes to 20, one at 50 to 60, and one at 100 stays.
        if (&e == &kTopEdge)
            p.Y = B + (E - B) * (B - p.Y) / (B - T);
        else if (&e == &kBottomEdge)
            p.Y = T + (E - T) * (p.Y - T) / (B - T);
        else if (&e == &kLeftEdge)
            p.X = R + (E - R) * (R - p.X) / (R - L);
        else
            p.X = L + (E - L) * (p.X - L) / (R - L);
    }
}

} // namespace

void CDiagramObject::WarpByTopEdge(PointF* pPoints, int32_t count) const { WarpByEdge(*this, kTopEdge, pPoints, count); }
void CDiagramObject::WarpByBottomEdge(PointF* pPoints, int32_t count) const
{
    WarpByEdge(*this, kBottomEdge, pPoints, count);
}
void CDiagramObject::WarpByLeftEdge(PointF* pPoints, int32_t count) const { WarpByEdge(*this, kLeftEdge, pPoints, count); }
void CDiagramObject::WarpByRightEdge(PointF* pPoints, int32_t count) const
{
    WarpByEdge(*this, kRightEdge, pPoints, count);
}

void CDiagramObject::MoveEnvelopeHandle(float x, float y)
{
    const int32_t k = m_nEnvelopeHandle;
    if (k < 0 || k > 7)
        return;
    if (m_nKind == OBJ_CURVE) {
        x -= float(m_rcBounds.left);
        y -= float(m_rcBounds.top);
    }
    PointF* h = m_ptEnvelope;
    const int32_t mode = m_nEnvelopeMode;
    if (mode == 3) {
        h[k] = PointF(x, y);  // free move
        return;
    }
    if (mode < 1 || mode > 4)
        return;
    switch (k) {
    // Outside mode 3 a middle handle moves only across its edge: 1 and 5 up and down, 3 and 7
    // sideways.
    case 1:
    case 5:
        h[k].Y = y;
        break;
    case 3:
    case 7:
        h[k].X = x;
        break;
    case 2:
        if (mode == 4) {
            // The right edge stays straight and as high as the left edge.
            h[2] = PointF(x, y);
            h[4].X = x;
            // The left height h[6].Y - h[0].Y is carried over: with handle 0 at y = 0 and handle 6
            // at y = 100, dragging handle 2 to (200, 30) puts 4 at (200, 130) and 3 at (200, 80).
            h[4].Y = y + h[6].Y - h[0].Y;
            h[3].X = x;
            h[3].Y = (h[2].Y + h[4].Y) / 2.0f;
        }
        break;
    case 4:
        if (mode == 4) {
            h[4] = PointF(x, y);
            h[2].X = x;
            h[2].Y = y - h[6].Y + h[0].Y;
            h[3].X = x;
            h[3].Y = (h[2].Y + h[4].Y) / 2.0f;
        }
        break;
    default:
        break;  // the left corners move only freely
    }
}

void CDiagramObject::ApplyPerspective(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    RectF src = ToRectF(m_rcBounds);
    // Paths of these kinds count from the corner of the bounds, so the source rectangle moves to
    // 0, 0 while its size stays. A page position here would map the points from the wrong place.
    if (m_nKind == OBJ_CURVE || m_nKind == OBJ_SYMBOL) {
        src.X = 0.0f;
        src.Y = 0.0f;
    }
    pPath->Warp(m_ptPerspective, 4, src, nullptr, Gdiplus::WarpModePerspective, 0.25f);
    UpdateCornerPoints(pPath);
}

void CDiagramObject::ApplyRotation(GraphicsPath* pPath)
{
    if (!pPath || m_nRotation == 0)
        return;
    PointF centre(float(m_ptRotateCenter.x), float(m_ptRotateCenter.y));
    if (m_nKind == OBJ_CURVE || m_nKind == OBJ_SYMBOL) {
        // Inside a group the coordinates count from the group's rectangle, not the object's own: a
        // centre at 150 with a group left of 100 becomes 50.
        const CRect& origin = m_bGrouped ? m_rcGroup : m_rcBounds;
        centre.X -= float(origin.left);
        centre.Y -= float(origin.top);
    }
    RotatePath(*pPath, float(m_nRotation), centre);
    UpdateCornerPoints(pPath);
}

void CDiagramObject::FlipPath(GraphicsPath* pPath)
{
    if (!pPath)
        return;
    std::vector<PointF> pts = pPath->Points();
    const std::vector<BYTE> types = pPath->Types();
    if (m_nKind == OBJ_SHAPE || m_nKind == OBJ_TEXTART) {
        // Mirrors within the bounds: with left 100 and right 300 the sum is 400, and x = 120
        // becomes 280.
        const float sumX = float(m_rcBounds.left) + float(m_rcBounds.right);
        const float sumY = float(m_rcBounds.top) + float(m_rcBounds.bottom);
        for (PointF& p : pts) {
            if (m_bFlipH)
                p.X = sumX - p.X;
            if (m_bFlipV)
                p.Y = sumY - p.Y;
        }
    } else if (m_nKind == OBJ_CURVE || m_nKind == OBJ_SYMBOL || m_nKind == OBJ_CONNECTOR) {
        RectF b;
        pPath->GetBounds(&b);
        for (PointF& p : pts) {
            if (m_bFlipH)
                p.X = b.Width - p.X;
            if (m_bFlipV)
                p.Y = b.Height - p.Y;
        }
    }
    if (pts.empty()) {
        pPath->Reset();
        return;
    }
    *pPath = GraphicsPath(pts.data(), types.data(), int32_t(pts.size()), Gdiplus::FillModeAlternate);
}

void CDiagramObject::AddArrayCopies(GraphicsPath* pPath)
{
    if (!pPath || m_nCopyPreset <= 0 || m_nCopyPreset > 5)
        return;
    // A negative count becomes 0, so no copy is added; a large one is capped, which also bounds
    // the n by n grid.
    const int32_t n = m_nCopyCount < 0 ? 0 : (m_nCopyCount > kMaxCopyCount ? kMaxCopyCount : m_nCopyCount);
    RectF b;
    pPath->GetBounds(&b);
    const float pitchX = b.Width + float(m_nCopyGap);
    const float pitchY = b.Height + float(m_nCopyGap);
    const GraphicsPath source(*pPath);

    // The mirrored form of the source, left to right (mirror 1) or top to bottom (2), within
    // its own bounds.
    GraphicsPath mirrored(source);
    const bool bMirror = m_nCopyMirror == 1 || m_nCopyMirror == 2;
    if (bMirror) {
        // x becomes 2 * b.X + b.Width - x: for bounds from 100 to 180, 100 and 180 change places.
        Matrix m = m_nCopyMirror == 1 ? Matrix(-1.0f, 0.0f, 0.0f, 1.0f, 2.0f * b.X + b.Width, 0.0f)
                                      : Matrix(1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 2.0f * b.Y + b.Height);
        mirrored.Transform(&m);
    }
    const BOOL connect = (m_nKind == OBJ_CURVE && m_bCopyConnect) ? TRUE : FALSE;
    PointF mirroredCorners[4];
    if (bMirror) {
        // UpdateCornerPoints writes m_ptCorners, so each result is copied out before the next call
        // overwrites it.
        UpdateCornerPoints(&mirrored);
        std::copy(m_ptCorners, m_ptCorners + 4, mirroredCorners);
    }
    UpdateCornerPoints(&source);
    PointF sourceCorners[4];
    std::copy(m_ptCorners, m_ptCorners + 4, sourceCorners);
    CornerBox corners;
    corners.Add(sourceCorners);
    // `column` is the copy's place in its row, the source's cell counting as 0. A moved copy's
    // corners are its form's corners moved.
    auto place = [&](float dx, float dy, int32_t column) {
        const bool bMirrored = bMirror && column % 2 == 0;
        GraphicsPath copy(bMirrored ? mirrored : source);
        Matrix m;
        m.Translate(dx, dy);
        copy.Transform(&m);
        pPath->AddPath(&copy, connect);
        const PointF* form = bMirrored ? mirroredCorners : sourceCorners;
        PointF c[4];
        for (int i = 0; i < 4; ++i)
            c[i] = PointF(form[i].X + dx, form[i].Y + dy);
        corners.Add(c);
    };
    // A centred row of k copies, `row` half pitches below the source; positions are whole units.
    auto placeRow = [&](int32_t k, int32_t row, bool bComplete) {
        const float dy = float(TruncToInt(float(row) * 0.5f * pitchY));
        for (int32_t j = 0; j < k; ++j) {
            const bool bInner = j > 0 && j < k - 1;
            if (bInner && !bComplete && !m_bCopyInterior)
                continue;
            // Centres the row on the source's column: with a pitch of 90, two copies stand at -45
            // and 45, three at -90, 0 and 90.
            place(float(TruncToInt((float(j) - float(k - 1) / 2.0f) * pitchX)), dy, j);
        }
    };

    switch (m_nCopyPreset) {
    case 1:
        for (int32_t k = 1; k <= n; ++k)
            place(float(k) * pitchX, 0.0f, k);
        break;
    case 2:
        for (int32_t k = 1; k <= n; ++k)
            place(0.0f, float(k) * pitchY, 0);
        break;
    case 3:
        // The grid counts the source, so n = 3 adds 8 copies; without the interior, n = 4 adds the
        // 11 other border cells.
        for (int32_t r = 0; r < n; ++r)
            for (int32_t c = 0; c < n; ++c) {
                if (r == 0 && c == 0)
                    continue;  // the source's own cell
                const bool bBorder = r == 0 || r == n - 1 || c == 0 || c == n - 1;
                if (!bBorder && !m_bCopyInterior)
                    continue;
                place(float(c) * pitchX, float(r) * pitchY, c);
            }
        break;
    case 4: {
        int32_t row = 1;
        // A diamond with the source as its top: n = 3 gives rows of 2, 3, 2 and 1 below it.
        for (int32_t k = 2; k <= n; ++k)
            placeRow(k, row++, false);
        for (int32_t k = n - 1; k >= 1; --k)
            placeRow(k, row++, false);
        break;
    }
    case 5: {
        int32_t row = 1;
        // A triangle with the source as its top; the last row is complete and closes the base.
        for (int32_t k = 2; k <= n; ++k)
            placeRow(k, row++, k == 2 || k == n);
        break;
    }
    default:
        break;
    }
    corners.Store(m_ptCorners);
}

void CDiagramObject::AddSpiralCopies(GraphicsPath* pPath)
{
    if (!pPath || m_nCopyTotalAngle == 0 || m_nCopyAngleStep == 0)
        return;
    const bool bAbsolute = m_nKind == OBJ_SHAPE || m_nKind == OBJ_TEXTART;
    const float ox = bAbsolute ? float(m_rcBounds.left) : 0.0f;
    const float oy = bAbsolute ? float(m_rcBounds.top) : 0.0f;
    RectF work(ox, oy, float(m_rcBounds.Width()), float(m_rcBounds.Height()));
    // Fixed before the loop, so every copy turns about the same point, whatever becomes of the
    // working rectangle.
    const PointF centre(work.X + work.Width / 2.0f, work.Y + work.Height / 2.0f);

    // The source goes; the first copy, at the start angle, takes its place.
    pPath->Reset();
    const float sign = m_nCopyGrowMode == 1 ? 1.0f : (m_nCopyGrowMode == 2 ? -1.0f : 0.0f);
    // Changes the member itself, so the object keeps the larger step afterwards. It also covers
    // negative steps, which StepCount would turn into no copies.
    if (m_nKind == OBJ_SYMBOL && m_nCopyAngleStep < 10)
        m_nCopyAngleStep = 10;
    const float d = m_fCopyScale * sign;
    const int32_t copies = StepCount(m_nCopyStartAngle, m_nCopyTotalAngle, m_nCopyAngleStep, kMaxRotatedCopies);
    int64_t angle = m_nCopyStartAngle;
    int64_t offset = m_nCopyStartAngle;
    CornerBox corners;
    for (int32_t i = 0; i < copies; ++i) {
        GraphicsPath copy;
        BuildPath(&copy, work, 0.0f);
        Matrix m;
        m.Translate(float(offset), float(offset));
        // Appended, the turn comes after the shift and swings the shifted copy round the centre,
        // which makes the spiral.
        m.RotateAt(float(angle), centre, Gdiplus::MatrixOrderAppend);
        copy.Transform(&m);
        offset += m_nCopyShift;
        if (m_nKind == OBJ_SHAPE) {
            // Each round grows or shrinks the rectangle by d on all sides for the next BuildPath:
            // with d = 5 a width of 100 becomes 110, then 120.
            work.Inflate(d, d);
        } else if (m_nKind == OBJ_CURVE || m_nKind == OBJ_SYMBOL) {
            work.Inflate(d, d);
            RectF cb;
            copy.GetBounds(&cb);
            if (cb.Width > 0.0f) {
                // These kinds are scaled to the working width as well, by one factor for both
                // directions, so proportions stay.
                const float s = work.Width / cb.Width;
                const float cx = cb.X + cb.Width / 2.0f;
                const float cy = cb.Y + cb.Height / 2.0f;
                Matrix sm;
                sm.Translate(-cx, -cy);
                sm.Scale(s, s, Gdiplus::MatrixOrderAppend);
                sm.Translate(cx, cy, Gdiplus::MatrixOrderAppend);
                copy.Transform(&sm);
            }
        }
        pPath->AddPath(&copy, FALSE);
        UpdateCornerPoints(&copy);
        corners.Add(m_ptCorners);
        angle += m_nCopyAngleStep;
    }
    corners.Store(m_ptCorners);
}

void CDiagramObject::AddPivotRotatedCopies(GraphicsPath* pPath)
{
    if (!pPath || m_nCopyTotalAngle == 0)
        return;
    const bool bAbsolute = m_nKind == OBJ_SHAPE || m_nKind == OBJ_TEXTART;
    const float ox = bAbsolute ? float(m_rcBounds.left) : 0.0f;
    const float oy = bAbsolute ? float(m_rcBounds.top) : 0.0f;
    const float W = float(m_rcBounds.Width());
    const float H = float(m_rcBounds.Height());
    PointF pivot;
    switch (m_nCopyPivot) {
    case 1: pivot = PointF(ox, oy + H); break;
    case 2: pivot = PointF(ox + W / 2.0f, oy + H); break;
    case 3: pivot = PointF(ox + W, oy + H); break;
    case 4: pivot = PointF(ox + W, oy + H / 2.0f); break;
    case 5: pivot = PointF(ox + W, oy); break;
    case 6: pivot = PointF(ox, oy + H / 2.0f); break;
    case 7: pivot = PointF(ox + W / 2.0f, oy); break;
    case 8: pivot = PointF(ox, oy); break;
    default: pivot = PointF(ox + W / 2.0f, oy + H / 2.0f); break;
    }
    pivot.X += float(m_nCopyPivotX);
    pivot.Y += float(m_nCopyPivotY);
    if (m_nCopyAngleStep == 0)
        return;

    const BOOL connect = (m_nKind == OBJ_CURVE && m_bCopyConnect == 1) ? TRUE : FALSE;
    const RectF rc(ox, oy, W, H);
    const PointF middle(ox + W / 2.0f, oy + H / 2.0f);
    // Begins at one step, since the given path already stands for angle 0: a total of 360 by 90
    // adds copies at 90, 180 and 270.
    const int32_t copies = StepCount(m_nCopyAngleStep, m_nCopyTotalAngle, m_nCopyAngleStep, kMaxRotatedCopies);
    int64_t angle = m_nCopyAngleStep;
    CornerBox corners;
    UpdateCornerPoints(pPath);
    corners.Add(m_ptCorners);
    for (int32_t i = 0; i < copies; ++i) {
        GraphicsPath copy;
        // Each copy is built afresh from the bounds, so the object's flip and own rotation have to
        // be repeated before the turn about the pivot. Turning first would flip or rotate about
        // the wrong place.
        BuildPath(&copy, rc, 0.0f);
        if (m_bFlipH || m_bFlipV)
            FlipPath(&copy);
        if (m_nRotation != 0)
            RotatePath(copy, float(m_nRotation), middle);
        RotatePath(copy, float(angle), pivot);
        pPath->AddPath(&copy, connect);
        UpdateCornerPoints(&copy);
        corners.Add(m_ptCorners);
        angle += m_nCopyAngleStep;
    }
    corners.Store(m_ptCorners);
}
