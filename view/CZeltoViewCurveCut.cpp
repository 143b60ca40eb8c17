// The page view's curve cutting tools: the knife (tool mode 18) and Delete Segment (mode 24).
// Each cut is one undo step; a cut-off piece becomes a curve in a step chained to it.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"

#include <algorithm>

namespace {

// Gives null for a null object as well as for one of another kind, so callers need a single test.
CCurveObject* AsCurve(CDiagramObject* o) { return o && o->m_nKind == OBJ_CURVE ? dynamic_cast<CCurveObject*>(o) : nullptr; }

// The cut-off piece takes the fill and the second line of the curve it came from.
void CopyPieceStyle(const CCurveObject& from, CCurveObject& to)
{
    // Line width, dash style and line colour are absent here because the piece gets them through
    // its constructor.
    to.m_nFillType = from.m_nFillType;
    to.m_bFilled = from.m_bFilled;
    to.m_clrFill = from.m_clrFill;
    to.m_clrFill2 = from.m_clrFill2;
    to.m_clrLine2 = from.m_clrLine2;
    to.m_bNoOutline = from.m_bNoOutline;
    to.m_nGradientStyle = from.m_nGradientStyle;
    to.m_strTextureFile = from.m_strTextureFile;
    to.m_nPattern = from.m_nPattern;
    to.m_nPatternTileW = from.m_nPatternTileW;
    to.m_nPatternTileH = from.m_nPatternTileH;
    to.m_nPatternLineWidth = from.m_nPatternLineWidth;
    to.m_strPatternSymbolFile = from.m_strPatternSymbolFile;
    to.m_nPatternSymbol = from.m_nPatternSymbol;
}

} // namespace

void CZeltoView::RecordPieceCreation(CDiagramObject* piece)
{
    // The piece goes with the cut: one undo takes back both.
    BeginUndoStep(4);
    // TRUE chains this step to the one before it, so the step of the cut must already be closed
    // when this method is called.
    RecordUndoBefore(piece, 4, TRUE);
    RecordUndoAfter(piece);
    EndUndoStep();
}

// ---------------------------------------------------------------- knife

int32_t CZeltoView::HitCurveNodeOrSegment(CCurveObject& curve, CPoint page)
{
    // Nodes are tried first because a node also lies on the ends of its segments and would
    // otherwise be reported as a segment. Returns 1 for a node, 2 for a segment and 0 for a miss;
    // the index itself is left in the curve's m_nHitPoint or m_nSelectedSegment.
    if (curve.HitTestNode(page.x, page.y) && curve.m_nHitPoint >= 0)
        return 1;
    if (curve.HitTestSegment(page.x, page.y) && curve.m_nSelectedSegment >= 0)
        return 2;
    return 0;
}

// Both kinds must return to 0, which means no pick. A second kind left over from an earlier cut
// would make the next first press split the curve at once.
void CZeltoView::ResetKnife()
{
    m_nKnifeClicks = 0;
    m_nKnifeFirst = m_nKnifeSecond = -1;
    m_nKnifeFirstKind = m_nKnifeSecondKind = 0;
    m_nPoints = 0;
}

// The pick's stroke point: a node's own place in whole page units, else where the pointer is.
CPoint CZeltoView::KnifePickPoint(const CCurveObject& curve, int32_t kind, CPoint page) const
{
    if (kind != 1)
        return page;
    // Relies on m_nHitPoint from the hit test made just before. Nodes are stored relative to the
    // bounds: X = 12.7 with left = 100 gives 112.7, cut to 112.
    const Gdiplus::PointF& node = curve.m_pPoints[curve.m_nHitPoint];
    return CPoint(int32_t(node.X + float(curve.m_rcBounds.left)), int32_t(node.Y + float(curve.m_rcBounds.top)));
}

// Takes one pick for each press that hits the curve; a miss leaves an earlier pick in place. Two
// presses make a straight cut, while a press and a drag end in KnifeRelease.
void CZeltoView::KnifePress(CPoint page)
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve)
        return;
    const int32_t kind = HitCurveNodeOrSegment(*curve, page);
    if (kind == 0)
        return;
    const int32_t index = kind == 1 ? curve->m_nHitPoint : curve->m_nSelectedSegment;
    ++m_nKnifeClicks;
    if (m_nKnifeClicks == 1) {
        m_nKnifeFirst = index;
        m_nKnifeFirstKind = kind;
        m_aPoints[0] = KnifePickPoint(*curve, kind, page);
        m_nPoints = 1;
    } else if (m_nKnifeClicks == 2) {
        m_nKnifeSecond = index;
        m_nKnifeSecondKind = kind;
        m_aPoints[1] = KnifePickPoint(*curve, kind, page);
        // Setting the count to 2 drops points that an unfinished drag may have collected.
        m_nPoints = 2;
    } else {
        m_nKnifeClicks = 0;
    }
    // With both picks known the cut is made on the press. ResetKnife clears the first kind, so the
    // release that follows does nothing.
    if (m_nKnifeFirstKind != 0 && m_nKnifeSecondKind != 0) {
        SplitCurveWithKnife();
        ResetKnife();
        m_nToolMode = 0;
    }
}

void CZeltoView::KnifeDrag(CPoint page)
{
    if (m_nKnifeFirstKind == 0 || m_nPoints < 1)
        return;
    // Past the last free slot each point takes the last one.
    const int32_t slot = std::min(m_nPoints, kToolPointCapacity - 2);
    // Stopping at capacity - 2 keeps the last slot free for the point that KnifeRelease adds, so
    // the stroke still ends where the button went up.
    m_aPoints[size_t(slot)] = page;
    m_nPoints = slot + 1;
    InvalidateClient();
}

// Ends a dragged cut. A release at the press point is a plain click, so the first pick is kept and
// waits for a second press.
void CZeltoView::KnifeRelease(CPoint page)
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve || m_nKnifeFirstKind == 0 || m_nKnifeClicks < 1 || page == m_ptDown)
        return;
    const int32_t kind = HitCurveNodeOrSegment(*curve, page);
    if (kind == 0)
        return;
    m_nKnifeSecond = kind == 1 ? curve->m_nHitPoint : curve->m_nSelectedSegment;
    m_nKnifeSecondKind = kind;
    const int32_t slot = std::min(m_nPoints, kToolPointCapacity - 1);
    // The end point is appended after the dragged points, or lands in the reserved last slot when
    // the stroke is full.
    m_aPoints[size_t(slot)] = KnifePickPoint(*curve, kind, page);
    m_nPoints = slot + 1;
    SplitCurveWithKnife();
    ResetKnife();
}

// Needs a current curve and at least two stroke points; otherwise it returns before an undo step
// is opened. The curve is changed in place and keeps one part, and the other part becomes a new
// object.
void CZeltoView::SplitCurveWithKnife()
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve || m_nPoints < 2)
        return;
    BeginUndoStep(3);
    RecordUndoBefore(curve, 3, FALSE);
    std::vector<Gdiplus::PointF> stroke;
    // The extra place is for the end point that may be doubled below.
    stroke.reserve(size_t(m_nPoints) + 1);
    for (int32_t i = 0; i < m_nPoints && size_t(i) < m_aPoints.size(); ++i)
        stroke.emplace_back(float(m_aPoints[size_t(i)].x), float(m_aPoints[size_t(i)].y));
    // A drawn cut is read as a Bezier run: 3m+1 points.
    if (stroke.size() > 2) {
        // Three points leave a rest of 2, so the end is repeated to make 4. Five leave a rest of
        // 1, so the end replaces the fourth point and the count drops to 4. Either way the stroke
        // still finishes on the second pick.
        const size_t rest = (stroke.size() - 1) % 3;
        if (rest == 1) {
            stroke[stroke.size() - 2] = stroke.back();
            stroke.pop_back();
        } else if (rest == 2) {
            stroke.push_back(stroke.back());
        }
    }
    int32_t pieceCount = 0;
    // The stroke goes in as the cutting line, and afterwards the same vector supplies the piece's
    // points, counted by pieceCount.
    const BOOL cut = curve->SplitWithKnife(m_nKnifeFirstKind, m_nKnifeSecondKind, stroke, pieceCount);
    if (cut)
        curve->RecalcBounds();
    // Recorded after RecalcBounds so that redo restores the new bounds too. The step is closed
    // even if nothing was cut.
    RecordUndoAfter(curve);
    EndUndoStep();
    if (cut && pieceCount >= 2) {
        auto* piece = new CCurveObject(stroke.data(), pieceCount, CURVE_BEZIER, 0, curve->m_fLineWidth,
                                       curve->m_nDashStyle, curve->m_clrLine, curve->m_clrFill);
        piece->RecalcBounds();
        piece->m_nPage = m_nPageIndex;
        piece->m_nLayer = m_nCurrentLayer;
        piece->m_bClosed = TRUE;
        CopyPieceStyle(*curve, *piece);
        // Listed directly instead of through AddCreatedObject, which would make the piece current
        // and record it as an independent step.
        m_objects.AddTail(piece);
        RecordPieceCreation(piece);
    }
    m_nPoints = 0;
    m_nToolMode = 0;
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}

// ---------------------------------------------------------------- delete segment

void CZeltoView::DeleteSegmentPress(CPoint page)
{
    // HitTestObject comes first, so a segment number left from an earlier press does not count
    // when the pointer is off the curve.
    CCurveObject* curve = AsCurve(m_pCurrent);
    // Arcs, angles and lines are one segment: their hit test names it without reporting a hit.
    if (curve && HitTestObject(curve, nullptr, page.x, page.y) &&
        (curve->HitTestSegment(page.x, page.y) || curve->m_nSelectedSegment >= 0)) {
        DeleteCurveSegment();
        return;
    }
    // A press that misses ends the tool and node editing; after a hit this method leaves the mode
    // as it is.
    m_nToolMode = 0;
    if (curve)
        curve->m_bEditNodes = FALSE;
    InvalidateClient();
}

void CZeltoView::DeleteCurveSegment()
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve)
        return;
    const int32_t kind = curve->m_nCurveKind;
    // Clouds and paths are left untouched, with no undo step.
    if (kind == CURVE_CLOUD || kind == CURVE_PATH)
        return;
    // The point count of a curve with one segment: 4 for Bezier and B-spline, 2 for the others.
    const int32_t single = kind == CURVE_BEZIER || kind == CURVE_BSPLINE ? 4 : 2;
    if (kind == CURVE_ARC_CW || kind == CURVE_ARC_CCW || kind == CURVE_ANGLE || kind == CURVE_LINE ||
        curve->m_nPoints == single || curve->m_nPoints == 2) {
        // Removing the sole segment would leave nothing, so the object itself is deleted. This
        // happens before BeginUndoStep, so no step is left open.
        DeleteSelection();
        InvalidateClient();
        return;
    }
    BeginUndoStep(3);
    RecordUndoBefore(curve, 3, FALSE);
    int32_t returnedCount = 0;
    std::vector<CPoint> returned;
    curve->DeleteSegment(returnedCount, returned);
    RecordUndoAfter(curve);
    EndUndoStep();
    // Fewer than two returned points cannot form a curve, so then the shortened original is all
    // that remains.
    if (returnedCount > 1) {
        // The part before the segment becomes a curve of the same kind and pen, as long as it is.
        std::vector<Gdiplus::PointF> points;
        points.reserve(returned.size());
        for (const CPoint& p : returned)
            points.emplace_back(float(p.x), float(p.y));
        auto* piece = new CCurveObject(points.data(), returnedCount, kind, 0, curve->m_fLineWidth, curve->m_nDashStyle,
                                       curve->m_clrLine, curve->m_clrFill);
        // This piece is open and unfilled, unlike the knife's piece, which is closed and copies
        // the fill.
        piece->m_bClosed = FALSE;
        piece->m_bFilled = FALSE;
        piece->m_nPage = m_nPageIndex;
        piece->m_nLayer = m_nCurrentLayer;
        m_objects.AddTail(piece);
        // Called after EndUndoStep, so the piece's step is chained to the finished deletion and
        // one undo reverses both.
        RecordPieceCreation(piece);
    }
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}
