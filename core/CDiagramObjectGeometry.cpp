// Bounds, moving and resizing, group bounds, corner points, the line-style pen and the cached
// effect bitmap of every page object.
#include "core/CDiagramObject.h"

#include "core/CMyRectTracker.h"
#include "core/CPageViewServices.h"
#include "core/FloatToInt.h"
#include "core/WindingOutlineBox.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/mfc/CObList.h"

#include <cmath>
#include <vector>

using Gdiplus::PointF;

namespace {

// The smallest and largest x and y of some points, from a given start.
struct PointBox {
    float minX, minY, maxX, maxY;

    void Add(const PointF& p)
    {
        minX = p.X < minX ? p.X : minX;
        minY = p.Y < minY ? p.Y : minY;
        maxX = p.X > maxX ? p.X : maxX;
        maxY = p.Y > maxY ? p.Y : maxY;
    }
    // Each side truncated toward zero.
    CRect Truncated() const { return CRect(TruncToInt(minX), TruncToInt(minY), TruncToInt(maxX), TruncToInt(maxY)); }
};

PointBox BoxOf(const PointF* pts, int n)
{
    PointBox box{pts[0].X, pts[0].Y, pts[0].X, pts[0].Y};
    for (int i = 1; i < n; ++i)
        box.Add(pts[i]);
    return box;
}

// The integer bounds of `rc` rotated by `degrees` about (cx, cy).
CRect RotatedBounds(const CRect& rc, float cx, float cy, int32_t degrees)
{
    PointF pts[4] = {{float(rc.left), float(rc.top)}, {float(rc.right), float(rc.top)},
                     {float(rc.right), float(rc.bottom)}, {float(rc.left), float(rc.bottom)}};
    Gdiplus::Matrix m;
    m.RotateAt(float(degrees), PointF(cx, cy));
    m.TransformPoints(pts, 4);
    return BoxOf(pts, 4).Truncated();
}

// Whether some figure of the path has three points or more: figures of one or two points
// enclose nothing, so the outline of a path of those alone is empty.
bool SomeFigureEncloses(const Gdiplus::GraphicsPath& path)
{
    const std::vector<BYTE>& types = path.Types();
    size_t inFigure = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        inFigure = (types[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart ? 1 : inFigure + 1;
        if (inFigure >= 3)
            return true;
    }
    return false;
}

} // namespace

bool CDiagramObject::HasOutlineEffects() const
{
    return m_nPerspective != 0 || m_nRotation != 0 || m_nCopyPreset != -1 || m_nEnvelopeMode != 0 ||
           m_nDistortion != 0 || m_n3DMode != 0;
}

CRect CDiagramObject::GetBoundingRect() const
{
    if (m_bGrouped)
        return m_rcGroup;
    switch (m_nKind) {
    case OBJ_IMAGE:
        if (m_nRotation != 0)
            return RotatedBounds(m_rcBounds, (float(m_rcBounds.left) + float(m_rcBounds.right)) / 2.0f,
                                 (float(m_rcBounds.top) + float(m_rcBounds.bottom)) / 2.0f, m_nRotation);
        return m_rcBounds;
    case OBJ_CALENDAR:
    case OBJ_CHART:
    case OBJ_TABLE:
    case OBJ_TEXTART:
        return m_rcBounds;
    default:
        break;
    }
    const bool effects = HasOutlineEffects();
    if (!effects && !KindHasRelativePoints(m_nKind))
        return m_rcBounds;  // text, shapes and connectors

    const PointF& tl = m_ptCorners[0];
    const PointF& tr = m_ptCorners[1];
    const PointF& bl = m_ptCorners[2];
    const PointF& br = m_ptCorners[3];
    CRect box(TruncToInt(tl.X < bl.X ? tl.X : bl.X), TruncToInt(tl.Y < tr.Y ? tl.Y : tr.Y),
              TruncToInt(tr.X > br.X ? tr.X : br.X), TruncToInt(bl.Y > br.Y ? bl.Y : br.Y));
    if (!effects) {
        box.OffsetRect(m_rcBounds.left, m_rcBounds.top);
        box.InflateRect(2, 2);
        return box;
    }
    // With outline effects the corners of relative kinds are still relative, except those of
    // an extruded curve, which its 3D model keeps absolute.
    if (m_nKind == OBJ_SYMBOL || m_nKind == OBJ_MESH || (m_nKind == OBJ_CURVE && m_n3DMode != 1))
        box.OffsetRect(m_rcBounds.left, m_rcBounds.top);
    return box;
}

CRect CDiagramObject::GetEnvelopeBounds() const
{
    if (m_nEnvelopeMode == 0)
        return m_rcBounds;
    CRect rc = BoxOf(m_ptEnvelope, 8).Truncated();
    if (m_nKind == OBJ_CURVE)
        rc.OffsetRect(m_rcBounds.left, m_rcBounds.top);
    return rc;
}

void CDiagramObject::SetRect(int32_t a, int32_t b, int32_t c, int32_t d)
{
    const CRect ref = m_nEnvelopeMode != 0 ? GetEnvelopeBounds() : GetBoundingRect();
    const int32_t newW = c - a;
    const int32_t newH = d - b;
    const int32_t refW = ref.Width();
    const int32_t refH = ref.Height();

    if (refW == newW && refH == newH) {
        if (a == ref.left && b == ref.top)
            return;
        const float dx = float(a - ref.left);
        const float dy = float(b - ref.top);
        for (PointF& p : m_ptPerspective) {
            p.X += dx;
            p.Y += dy;
        }
        for (PointF& p : m_ptEnvelope) {
            p.X += dx;
            p.Y += dy;
        }
        m_rcBounds.OffsetRect(a - ref.left, b - ref.top);
        return;
    }

    if (m_nKind == OBJ_TEXTART)
        return;
    const float ex = (float(ref.left) + float(ref.right)) / 2.0f;
    const float ey = (float(ref.top) + float(ref.bottom)) / 2.0f;
    const float gx = (float(a) + float(c)) / 2.0f;
    const float gy = (float(b) + float(d)) / 2.0f;
    // A reference without width (or height) gives no scale on that axis: the points keep
    // that coordinate rather than becoming infinite.
    auto mapPoint = [&](PointF& p) {
        if (refW != 0)
            p.X = gx + (p.X - ex) * float(newW) / float(refW);
        if (refH != 0)
            p.Y = gy + (p.Y - ey) * float(newH) / float(refH);
    };
    for (PointF& p : m_ptPerspective)
        mapPoint(p);
    if (m_nEnvelopeMode != 0)
        for (PointF& p : m_ptEnvelope)
            mapPoint(p);
    if (newW != refW) {
        m_rcBounds.left = TruncToInt(gx - float(newW) / 2.0f);
        m_rcBounds.right = TruncToInt(gx + float(newW) / 2.0f);
    }
    if (newH != refH) {
        m_rcBounds.top = TruncToInt(gy - float(newH) / 2.0f);
        m_rcBounds.bottom = TruncToInt(gy + float(newH) / 2.0f);
    }
}

void CDiagramObject::OffsetOutlinePoints(int32_t dx, int32_t dy)
{
    const float fx = float(dx), fy = float(dy);
    auto move = [fx, fy](PointF& p) {
        p.X += fx;
        p.Y += fy;
    };
    if (m_nKind == OBJ_SHAPE)
        for (PointF& p : m_ptCorners)
            move(p);
    for (PointF& p : m_ptEnvelope)
        move(p);
    // The warp corners go with the object, as a tracker move takes them (SetRect): a pattern
    // or fill warped into them stays on the object.
    if (m_nKind == OBJ_SHAPE || m_nKind == OBJ_TEXTART)
        for (PointF& p : m_ptPerspective)
            move(p);
}

void CDiagramObject::OffsetPoints(int32_t dx, int32_t dy)
{
    if (dx == 0 && dy == 0)
        return;
    const float fx = float(dx);
    const float fy = float(dy);
    auto move = [fx, fy](PointF& p) {
        p.X += fx;
        p.Y += fy;
    };
    OffsetOutlinePoints(dx, dy);
    if (m_nKind == OBJ_SHAPE || m_nKind == OBJ_TEXTART)
        move(m_ptGradientCenter);
    if (m_bGradientPointsPlaced) {
        move(m_ptGradientStart);
        move(m_ptGradientEnd);
        move(m_ptGradientMid1);
        move(m_ptGradientMid2);
    }
    m_rcBounds.OffsetRect(dx, dy);
}

void CDiagramObject::UpdateGroupBounds()
{
    std::vector<CDiagramObject*> members;
    bool selfListed = false;
    CObList empty;
    CObList& objects = g_pActiveView ? g_pActiveView->GetObjects() : empty;
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        auto* obj = static_cast<CDiagramObject*>(objects.GetNext(pos));
        if (!obj || obj->m_strGroupId != m_strGroupId)
            continue;
        members.push_back(obj);
        selfListed = selfListed || obj == this;
    }
    // This object is part of its own group even before the page lists it.
    if (!selfListed)
        members.push_back(this);
    CRect group = members.front()->m_rcBounds;
    for (size_t i = 1; i < members.size(); ++i) {
        CRect u;
        u.UnionRect(group, members[i]->m_rcBounds);
        group = u;
    }
    const CPoint c = group.CenterPoint();
    const CRect rotated = m_nRotation != 0 ? RotatedBounds(group, float(c.x), float(c.y), m_nRotation) : group;
    for (CDiagramObject* obj : members)
        obj->m_rcGroup = rotated;
}

void CDiagramObject::UpdateCornerPoints(const Gdiplus::GraphicsPath* pPath)
{
    // A copy's or a part's corners are thrown away; finding them can mean simplifying a large
    // self-crossing outline once per copy.
    if (m_nCornersKept > 0)
        return;
    PointBox box;
    if (m_nKind == OBJ_IMAGE) {
        CRect rc = m_rcBounds;
        if (m_nRotation != 0)
            rc = RotatedBounds(m_rcBounds, float(m_ptRotateCenter.x), float(m_ptRotateCenter.y), m_nRotation);
        box = {float(rc.left), float(rc.top), float(rc.right), float(rc.bottom)};
    } else {
        if (!pPath)
            return;
        // The box starts at (65535, 65535)-(0, 0) and only narrows, so its larger side never
        // goes below 0.
        box = {65535.0f, 65535.0f, 0.0f, 0.0f};
        OutlineBox outline;
        if (m_n3DMode != 2 && FindWindingOutlineBox(*pPath, 0.25f, outline)) {
            box.Add(PointF(outline.minX, outline.minY));
            box.Add(PointF(outline.maxX, outline.maxY));
        } else if (m_n3DMode == 2 || !SomeFigureEncloses(*pPath)) {
            // Nothing to outline (a line, say): the corners come from the points as they are.
            for (const PointF& p : pPath->Points())
                box.Add(p);
        } else {
            Gdiplus::GraphicsPath flat(*pPath);
            flat.Outline(nullptr, 0.25f);
            const Gdiplus::GraphicsPath& source = flat.GetPointCount() > 0 ? flat : *pPath;
            for (const PointF& p : source.Points())
                box.Add(p);
        }
    }
    m_ptCorners[0] = PointF(box.minX, box.minY);
    m_ptCorners[1] = PointF(box.maxX, box.minY);
    m_ptCorners[2] = PointF(box.minX, box.maxY);
    m_ptCorners[3] = PointF(box.maxX, box.maxY);
}

void CDiagramObject::FreeCachedBitmap()
{
    if (m_nEffect == EFFECT_BITMAP_SHADOW)
        return;
    if (m_hCacheBitmap) {
        DeleteObject(m_hCacheBitmap);
        m_hCacheBitmap = nullptr;
    }
}

void CDiagramObject::DrawTracker(Gdiplus::Graphics* pGraphics) const
{
    if (!pGraphics || !g_pActiveView || g_pActiveView->IsOutputRender() || !m_bSelected)
        return;
    const CRect rc = GetBoundingRect();
    // Curves and symbols paint in coordinates relative to their bounds; the handles do not.
    if (m_nKind == OBJ_CURVE || m_nKind == OBJ_SYMBOL)
        pGraphics->ResetTransform();
    CMyRectTracker tracker(rc, CRectTracker::resizeOutside);
    tracker.m_nHandleSize = 6;
    // Shown at every zoom, on the pixels where the page takes a press on them.
    tracker.DrawHandlesOnDevice(pGraphics);
}
