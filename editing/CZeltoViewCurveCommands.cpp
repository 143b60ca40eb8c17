// The page view's commands on curve nodes and segments, and the commands that turn shapes
// into editable curves, weld open curves and break curves and symbols apart. Each runs in
// the undo steps the page records; a command whose conditions are not met does nothing.
#include "view/CZeltoView.h"

#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "curves/PathArrays.h"
#include "document/CZeltoDoc.h"
#include "editing/ConvertPathToBeziers.h"
#include "editing/DrawnOutline.h"
#include "shapes/CDrawObject.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Commands start from m_pCurrent and come in three shapes. Edits to an existing curve go through
// EditCurve, which wraps a small lambda in one undo step. Conversions build a new curve from the
// drawn outline and hand it to ReplaceByCurve, which makes it current, so callers must read
// m_pCurrent again afterwards. The segment tools first pass through PrepareCurveForSegmentTool and
// then only set a tool mode. Undo steps are opened with 3 for a change, 4 for a creation and 2 for
// a removal, and each object is recorded before and after.
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }
// Gives null for a null object as well as for another kind, so callers can pass m_pCurrent
// unchecked.
CCurveObject* AsCurve(CDiagramObject* o) { return o && o->m_nKind == OBJ_CURVE ? dynamic_cast<CCurveObject*>(o) : nullptr; }

bool IsKindOf(const CDiagramObject* o, std::initializer_list<int32_t> kinds)
{
    // A null object matches no kind, so a passing test also proves the pointer is set.
    return o && std::find(kinds.begin(), kinds.end(), o->m_nKind) != kinds.end();
}

// A step without a count, or a count without a step, does not count as repeated.
bool HasRepeatCopies(const CDiagramObject& o) { return o.m_fRepeatStep > 0.0f && o.m_nRepeatCount > 0; }

// The segment tools take shapes and curves without 3D, repeat copies or a distortion.
bool CanPrepareSegmentTool(const CDiagramObject* o)
{
    // The kind test comes first because it also guards the member reads after it against null.
    return IsKindOf(o, {OBJ_SHAPE, OBJ_CURVE}) && o->m_n3DMode == 0 && !HasRepeatCopies(*o) && o->m_nDistortion == 0;
}

void MarkModified()
{
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}

// A new open curve of `kind` on the page points, as the constructor from points makes it but
// never closed by ends that happen to lie close together.
CCurveObject* NewOpenCurve(const std::vector<PointF>& page, const std::vector<BYTE>& types, int32_t kind,
                           const CDiagramObject& style)
{
    // The constructor works on this copy, so `page` is still unchanged when the local points are
    // made from it.
    std::vector<PointF> copy = page;
    auto* curve = new CCurveObject(copy.data(), int32_t(copy.size()), kind, 0, style.m_fLineWidth, style.m_nDashStyle,
                                   style.m_clrLine, style.m_clrFill);
    std::vector<PointF> local = page;
    // Curve points are stored relative to the top left of the bounds: page X 130 with the left
    // edge at 100 becomes 30. The constructor must have set the bounds by now.
    for (PointF& p : local) {
        p.X -= float(curve->m_rcBounds.left);
        p.Y -= float(curve->m_rcBounds.top);
    }
    // Cleared after construction, so it overrides whatever the constructor decided about closing.
    curve->m_bClosed = FALSE;
    curve->SetPointsAndTypes(int32_t(local.size()), local.data(), types.empty() ? nullptr : types.data());
    curve->RecalcBounds();
    return curve;
}


// What the commands that only edit the current curve do around their edit: leave the tool in
// progress, switch node editing on, enter node editing (mode 26), mark the document changed.
struct EditFrame {
    // The commands fill this by position: {false, false, true, true} enters node editing mode and
    // marks the document, but neither resets the tool nor sets the curve's node flag.
    bool resetTool, editNodes, nodeMode, modified;
};

// One modification step around `edit` on the current curve.
template <class Edit>
void EditCurve(CZeltoView& view, CCurveObject& curve, EditFrame frame, Edit edit)
{
    if (frame.resetTool)
        view.ResetToolState();
    // Set before the undo record is taken, so the switch to node editing is not part of the
    // recorded change.
    if (frame.editNodes)
        curve.m_bEditNodes = TRUE;
    view.BeginUndoStep(3);
    view.m_pUndoObject = &curve;
    // The edit must run between the two records, as they hold the states undo and redo go between.
    // The curve has to outlive the edit, because it is recorded again afterwards.
    view.RecordUndoBefore(&curve, 3, FALSE);
    edit(curve);
    if (frame.nodeMode)
        view.m_nToolMode = 26;
    if (frame.modified)
        MarkModified();
    view.RecordUndoAfter(&curve);
    view.EndUndoStep();
    view.InvalidateClient();
}

// Points moved by an edit: the bounds fit them again.
void FitBounds(CCurveObject& curve)
{
    // A curve without points keeps its old bounds.
    if (curve.m_nPoints > 0)
        curve.RecalcBounds();
}

// What a curve made of an object's outline takes over from it besides its line.
void TakeFillSettings(CCurveObject& curve, const CDiagramObject& old)
{
    // Set whatever the old object was, so a converted open curve comes out closed. The first fill
    // colour is not copied here: callers pass it to the constructor or set it themselves.
    curve.m_bClosed = TRUE;
    curve.m_nFillType = old.m_nFillType;
    curve.m_bFilled = old.m_bFilled;
    curve.m_clrFill2 = old.m_clrFill2;
    curve.m_nGradientStyle = old.m_nGradientStyle;
    curve.m_nPattern = old.m_nPattern;
    curve.m_nPatternTileW = old.m_nPatternTileW;
    curve.m_nPatternTileH = old.m_nPatternTileH;
    curve.m_nPatternLineWidth = old.m_nPatternLineWidth;
    curve.m_nPatternRotation = old.m_nPatternRotation;
    curve.m_nPatternOffset = old.m_nPatternOffset;
    curve.m_nPatternOffsetMode = old.m_nPatternOffsetMode;
    curve.m_nPatternSkew = old.m_nPatternSkew;
    curve.m_strTextureFile = old.m_strTextureFile;
    curve.m_strPatternSymbolFile = old.m_strPatternSymbolFile;
    curve.m_nPatternSymbol = old.m_nPatternSymbol;
    curve.m_clrLine2 = old.m_clrLine2;
    curve.m_bNoOutline = old.m_bNoOutline;
}

// The new curve's creation, then the old object's removal chained to it: one undo brings the
// old object back. The curve becomes current.
void ReplaceByCurve(CZeltoView& view, CDiagramObject* old, CCurveObject* curve)
{
    // Callers must have copied everything they need from the old object by now, since it is
    // deleted below.
    view.BeginUndoStep(4);
    view.m_objects.AddTail(curve);
    view.RecordUndoBefore(curve, 4, FALSE);
    view.RecordUndoAfter(curve);
    view.EndUndoStep();
    view.BeginUndoStep(2);
    // Recorded while the object is still on the page; DeleteObject comes last in this step.
    view.RecordUndoBefore(old, 2, TRUE);
    view.RecordUndoAfter(old);
    view.DeleteObject(old);
    // Set after the deletion, so the current object is the new curve and not the one just removed.
    view.m_pCurrent = curve;
    MarkModified();
    view.EndUndoStep();
    view.InvalidateClient();
}

constexpr EditFrame kFullFrame{true, true, true, true};
// Even with every flag off, EditCurve still records the undo step and repaints.
constexpr EditFrame kPlainFrame{false, false, false, false};

} // namespace

// ---------------------------------------------------------------- shapes to curves

void CZeltoView::ConvertCurrentToBezierCurve()
{
    CDiagramObject* old = m_pCurrent;
    // Also covers a page without a current object.
    if (!IsKindOf(old, {OBJ_SHAPE, OBJ_CURVE, OBJ_SYMBOL, OBJ_TEXTART}))
        return;
    ResetToolState();
    GraphicsPath path = DrawnOutlineOf(*old);
    auto* shape = old->m_nKind == OBJ_SHAPE ? dynamic_cast<CDrawObject*>(old) : nullptr;
    if (shape && shape->m_fRepeatStep != 0.0f)
        shape->AddRepeatCopies(&path);
    // The circle and the ellipse are Bezier chains already.
    const bool chainAlready =
        shape && shape->m_nGroup == 4 && shape->m_nCategory == 1 && (shape->m_nShapeKind == 3 || shape->m_nShapeKind == 4);
    // A path that is already a chain of Bezier segments is taken point for point; other paths are
    // converted first, because the curve below stores no point types.
    std::vector<PointF> points = chainAlready ? PathPointsOf(path) : BezierChainOfPath(path, ChainClosing::Exact);
    // Too few points for a segment: the old object stays as it is, and no undo step has been
    // opened.
    if (points.size() < 2)
        return;
    auto* curve = new CCurveObject(points.data(), int32_t(points.size()), CURVE_BEZIER, 0, old->m_fLineWidth,
                                   old->m_nDashStyle, old->m_clrLine, old->m_clrFill);
    curve->m_nPage = m_nPageIndex;
    // The curve stays on the old object's layer, while ConvertObjectToCurve puts it on the current
    // layer.
    curve->m_nLayer = old->m_nLayer;
    TakeFillSettings(*curve, *old);
    // Only the file name was copied, so the image itself has to be loaded for the new curve.
    if (curve->m_nFillType == FILL_TEXTURE && !curve->m_strTextureFile.IsEmpty())
        curve->ReloadTexture();
    ReplaceByCurve(*this, old, curve);
}

void CZeltoView::ConvertObjectToCurve(CDiagramObject* object)
{
    if (!IsKindOf(object, {OBJ_SHAPE, OBJ_CURVE, OBJ_SYMBOL, OBJ_TEXTART}))
        return;
    ResetToolState();
    GraphicsPath path = DrawnOutlineOf(*object);
    if (auto* shape = object->m_nKind == OBJ_SHAPE ? dynamic_cast<CDrawObject*>(object) : nullptr;
        shape && shape->m_fRepeatStep != 0.0f)
        shape->AddRepeatCopies(&path);
    // Here curves bring their repeat copies into the outline too, not only shapes.
    if (CCurveObject* c = AsCurve(object); c && c->m_fRepeatStep != 0.0f)
        c->AddRepeatCopies(&path);
    const std::vector<PointF> points = PathPointsOf(path);
    // The types are kept alongside the points, so lines stay lines and separate figures stay
    // separate instead of becoming one Bezier chain.
    const std::vector<BYTE> types = PathTypesOf(path);
    if (points.empty())
        return;
    const CRect bounds = object->GetBoundingRect();
    auto* curve = new CCurveObject(points.data(), types.data(), int32_t(points.size()), object->m_fLineWidth,
                                   object->m_nDashStyle, object->m_clrLine, bounds.left, bounds.top, bounds.right,
                                   bounds.bottom);
    curve->m_nPage = m_nPageIndex;
    curve->m_nLayer = m_nCurrentLayer;
    // This constructor takes a line colour but no fill colour.
    curve->m_clrFill = object->m_clrFill;
    TakeFillSettings(*curve, *object);
    curve->m_bEditNodes = TRUE;
    ReplaceByCurve(*this, object, curve);
}

// ---------------------------------------------------------------- node commands

void CZeltoView::OnAddCurvePoint()
{
    if (CCurveObject* curve = AsCurve(m_pCurrent)) {
        // Read before EditCurve runs, because it resets the tool state ahead of the edit.
        const CPoint at = m_ptDown;
        EditCurve(*this, *curve, kFullFrame, [&](CCurveObject& c) {
            c.FreeCachedBitmap();
            c.InsertNode(float(at.x), float(at.y));
            FitBounds(c);
        });
    }
}

void CZeltoView::OnDeleteCurvePoint()
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    // Refused before EditCurve is entered, so a typed path gets neither an undo step nor a mode
    // change.
    if (!curve || curve->m_nCurveKind == CURVE_PATH)
        return;
    EditCurve(*this, *curve, kFullFrame, [](CCurveObject& c) {
        c.FreeCachedBitmap();
        c.DeleteNode();
        FitBounds(c);
    });
}

void CZeltoView::OnOpenCurvePath()
{
    if (CCurveObject* curve = AsCurve(m_pCurrent)) {
        EditCurve(*this, *curve, kFullFrame, [](CCurveObject& c) {
            // Opening also drops the fill. OnCloseCurvePath sets only the closed state, so closing
            // the curve again does not bring the fill back.
            c.m_bFilled = FALSE;
            c.m_bClosed = FALSE;
            c.FreeCachedBitmap();
        });
    }
}

void CZeltoView::OnCloseCurvePath()
{
    if (CCurveObject* curve = AsCurve(m_pCurrent)) {
        EditCurve(*this, *curve, {false, true, true, true}, [](CCurveObject& c) {
            // The flag is added with OR, so the point keeps its type: a Bezier point of type 3
            // becomes 0x83, and a second call changes nothing. An untyped curve needs only
            // m_bClosed.
            c.m_bClosed = TRUE;
            // A typed path's last line or Bezier point takes the close-figure flag.
            if (c.m_nCurveKind == CURVE_PATH && c.m_pTypes && c.m_nPoints > 0)
                c.m_pTypes[c.m_nPoints - 1] |= Gdiplus::PathPointTypeCloseSubpath;
        });
    }
}

void CZeltoView::OnMakeCornerMove()
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve || (curve->m_nCurveKind != CURVE_BEZIER && curve->m_nCurveKind != CURVE_PATH) ||
        !curve->SelectAnchorNode())
        return;
    // SelectAnchorNode has already run as the last test above, so the node is chosen before the
    // undo record is taken and MakeCornerNode can rely on it.
    EditCurve(*this, *curve, {false, false, true, true}, [](CCurveObject& c) {
        c.MakeCornerNode();
        FitBounds(c);
    });
}

void CZeltoView::OnMakeStraightLine()
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    // Only Bezier chains qualify; other kinds return without an undo step.
    if (!curve || curve->m_nCurveKind != CURVE_BEZIER)
        return;
    EditCurve(*this, *curve, kPlainFrame, [](CCurveObject& c) {
        c.FreeCachedBitmap();
        c.MakeStraightSegment();
        FitBounds(c);
    });
}

void CZeltoView::OnReverseCurvePath()
{
    // Only a flag is toggled and the points keep their order, so running the command twice
    // restores the curve.
    if (CCurveObject* curve = AsCurve(m_pCurrent))
        EditCurve(*this, *curve, kFullFrame, [](CCurveObject& c) { c.m_bReversed = !c.m_bReversed; });
}

void CZeltoView::OnMakeNodeSmooth()
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    // Node 0 is refused along with no selection, since the selected index must be at least 1.
    if (!curve || curve->m_n3DMode != 0 || HasRepeatCopies(*curve) || curve->m_nDistortion != 0 ||
        curve->m_nCurveKind != CURVE_BEZIER || curve->m_nSelectedNode < 1)
        return;
    EditCurve(*this, *curve, kPlainFrame, [](CCurveObject& c) {
        c.MakeSmoothNode();
        FitBounds(c);
    });
}

void CZeltoView::OnCurveSymmetryPoint()
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve || curve->m_nCurveKind != CURVE_BEZIER)
        return;
    // Set before the selection test, so the command switches node editing on even when no node is
    // selected yet.
    curve->m_bEditNodes = TRUE;
    if (curve->m_nSelectedNode < 1)
        return;
    EditCurve(*this, *curve, kFullFrame, [](CCurveObject& c) {
        c.MakeSymmetricalNode();
        FitBounds(c);
    });
}

// ---------------------------------------------------------------- segment tools

void CZeltoView::OnEditCurvePoints()
{
    CDiagramObject* o = m_pCurrent;
    // Repeat copies rule out only shapes here; a curve with copies can still be edited.
    if (!o || o->m_n3DMode != 0 || (o->m_nKind == OBJ_SHAPE && HasRepeatCopies(*o)))
        return;
    ResetToolState();
    if (o->m_nKind == OBJ_SHAPE)
        ConvertCurrentToBezierCurve();
    // Read again because the conversion replaced the shape; `o` must not be used from here on. If
    // the conversion produced nothing, the current object is still a shape and this gives null.
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve)
        return;
    // Entering node editing records no undo step of its own; only a conversion above can be
    // undone.
    curve->m_bEditNodes = TRUE;
    m_nToolMode = 26;
    MarkModified();
    InvalidateClient();
}

CCurveObject* CZeltoView::PrepareCurveForSegmentTool(std::initializer_list<int32_t> convertedKinds,
                                                      std::initializer_list<int32_t> refusedKinds, bool closedOnly)
{
    // A null result tells the caller to leave the tool mode alone.
    if (!CanPrepareSegmentTool(m_pCurrent))
        return nullptr;
    ResetToolState();
    if (m_pCurrent->m_nKind == OBJ_SHAPE)
        ConvertCurrentToBezierCurve();
    // The shape is gone after a successful conversion, so the curve is taken from m_pCurrent.
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve)
        return nullptr;
    const int32_t kind = curve->m_nCurveKind;
    // Conversion is tried before refusal, so a kind may stand in both lists. In OnSplitCurveObject
    // a closed curve of kind 9 is converted, while an open one falls through and is refused. A
    // kind in neither list is returned unchanged.
    const bool converts = std::find(convertedKinds.begin(), convertedKinds.end(), kind) != convertedKinds.end() &&
                          (!closedOnly || curve->m_bClosed);
    if (converts) {
        // The conversion changes the curve for good: it is a step of its own.
        EditCurve(*this, *curve, kPlainFrame, [](CCurveObject& c) {
            c.FreeCachedBitmap();
            c.ConvertToBezier();
        });
    } else if (std::find(refusedKinds.begin(), refusedKinds.end(), kind) != refusedKinds.end()) {
        return nullptr;
    }
    return curve;
}

void CZeltoView::OnSplitCurveObject()
{
    CCurveObject* curve = PrepareCurveForSegmentTool({1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, {9, 12, 13}, true);
    // A curve can come back open when its kind is in neither list, so the closed state is tested
    // again.
    if (!curve || !curve->m_bClosed)
        return;
    curve->m_bEditNodes = TRUE;
    m_nToolMode = 18;
    MarkModified();
    InvalidateClient();
}

void CZeltoView::OnRoughenBrush()
{
    CCurveObject* curve = PrepareCurveForSegmentTool({1, 2, 3, 4, 6, 7, 8, 9, 10, 11}, {12, 13}, true);
    if (!curve || !curve->m_bClosed)
        return;
    // This tool works on the selected curve with node editing off, unlike the other two segment
    // tools.
    curve->m_bSelected = TRUE;
    curve->m_bEditNodes = FALSE;
    m_nToolMode = 23;
    InvalidateClient();
}

void CZeltoView::OnCutOffSegment()
{
    // Open curves of these two kinds are converted as well, and no kind is refused.
    CCurveObject* curve = PrepareCurveForSegmentTool({CURVE_RECT3, CURVE_ELLIPSE3}, {}, false);
    if (!curve)
        return;
    curve->m_bEditNodes = TRUE;
    m_nToolMode = 24;
    InvalidateClient();
}

// ---------------------------------------------------------------- break, convert, weld

void CZeltoView::OnBreakPath()
{
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve || (curve->m_nCurveKind >= CURVE_ARC_CW && curve->m_nCurveKind <= CURVE_LINE) || !curve->m_pPoints)
        return;
    const int32_t n = curve->m_nPoints;
    // Bezier curves break at the selected node, other kinds at the last point hit. Both are
    // indices into m_pPoints, and -1 for none fails the test below.
    const int32_t at = curve->m_nCurveKind == CURVE_BEZIER ? curve->m_nSelectedNode : curve->m_nHitPoint;
    // Both pieces keep at least one segment.
    if (at < 1 || at >= n - 1)
        return;
    // The stored points are relative to the bounds; the head needs page positions because
    // NewOpenCurve expects them.
    const float left = float(curve->m_rcBounds.left), top = float(curve->m_rcBounds.top);
    const bool typed = curve->m_nCurveKind == CURVE_PATH && curve->m_pTypes;
    std::vector<PointF> head;
    std::vector<BYTE> headTypes;
    // The break point goes into both pieces. With 7 points broken at 3, the head gets points 0 to
    // 3 and the tail points 3 to 6.
    for (int32_t i = 0; i <= at; ++i) {
        head.emplace_back(curve->m_pPoints[i].X + left, curve->m_pPoints[i].Y + top);
        if (typed)
            headTypes.push_back(curve->m_pTypes[i]);
    }
    // The head becomes a new curve, while the existing object keeps the tail and its other
    // settings. The head is built first, because the points it needs are replaced below.
    CCurveObject* first = NewOpenCurve(head, headTypes, curve->m_nCurveKind, *curve);
    AddCreatedObject(first, false);

    BeginUndoStep(3);
    m_pUndoObject = curve;
    RecordUndoBefore(curve, 3, FALSE);
    // Copied out before SetPointsAndTypes replaces the arrays they come from. They stay relative
    // to the old bounds, so no offset is added.
    std::vector<PointF> tail(curve->m_pPoints + at, curve->m_pPoints + n);
    std::vector<BYTE> tailTypes;
    if (typed) {
        tailTypes.assign(curve->m_pTypes + at, curve->m_pTypes + n);
        // A path has to begin with a start point, but the break point was a line or Bezier point:
        // types 0 1 1 1 broken at 2 leave 1 1, which becomes 0 1.
        tailTypes[0] = Gdiplus::PathPointTypeStart;
    }
    curve->SetPointsAndTypes(int32_t(tail.size()), tail.data(), tailTypes.empty() ? nullptr : tailTypes.data());
    curve->RecalcBounds();
    curve->m_bClosed = FALSE;
    // The old indices counted from the head's first point and would name other points in the
    // shorter curve.
    curve->m_nHitPoint = -1;
    curve->m_bPointHit = FALSE;
    curve->m_nSelectedNode = -1;
    curve->FreeCachedBitmap();
    RecordUndoAfter(curve);
    EndUndoStep();
    MarkModified();
    InvalidateClient();
}

void CZeltoView::OnConvertOutlineToShape()
{
    if (IsKindOf(m_pCurrent, {OBJ_SHAPE}))
        ConvertCurrentToBezierCurve();
    // After a conversion this is the new curve; for other kinds it is the current object, if that
    // is a curve.
    CCurveObject* curve = AsCurve(m_pCurrent);
    if (!curve || curve->m_nBrushMode != 0)
        return;
    EditCurve(*this, *curve, {false, false, false, true}, [](CCurveObject& c) {
        c.FreeCachedBitmap();
        c.ConvertOutlineToShape();
        // Set inside the edit, so undo restores the old kind together with the old points.
        c.m_nCurveKind = CURVE_PATH;
    });
}

void CZeltoView::OnConvertToShape()
{
    // One object cannot be welded. With none selected, the loop below finds no base and the
    // command ends there.
    if (CountSelected() == 1)
        return;
    CCurveObject* base = nullptr;
    std::vector<CCurveObject*> pieces;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CCurveObject* c = AsCurve(AsObject(m_objects.GetNext(pos)));
        // Closed curves in the selection are passed over and stay unchanged.
        if (!c || !c->m_bSelected || c->m_bClosed)
            continue;
        // The first open curve in list order becomes the base: it takes in the others and keeps
        // its place and settings.
        if (!base)
            base = c;
        else
            pieces.push_back(c);
    }
    if (!base || pieces.empty())
        return;
    // The weld joins the outlines as they are now, not as they were last painted.
    for (CCurveObject* c : pieces) {
        // The path is only a receiver and is dropped; what counts is that the call brings the
        // curve up to date.
        GraphicsPath outline;
        c->RebuildPath(&outline);
    }
    GraphicsPath outline;
    base->RebuildPath(&outline);

    BeginUndoStep(3);
    m_pUndoObject = base;
    RecordUndoBefore(base, 3, FALSE);
    base->FreeCachedBitmap();
    // The pieces must still exist here, so their removal waits for the next step.
    base->WeldCurves(pieces.data(), int32_t(pieces.size()));
    RecordUndoAfter(base);
    EndUndoStep();
    m_pCurrent = base;

    // The removals form a step of their own after the change to the base. All pieces share it, so
    // they are removed and restored together.
    BeginUndoStep(2);
    for (CCurveObject* c : pieces) {
        RecordUndoBefore(c, 2, TRUE);
        RecordUndoAfter(c);
        DeleteObject(c);
    }
    EndUndoStep();
    // Set again once the pieces are deleted, so the current object is the welded curve whatever
    // the deletions did to it.
    m_pCurrent = base;
    MarkModified();
    InvalidateClient();
}

void CZeltoView::OnBreakUpSymbol()
{
    CDiagramObject* o = m_pCurrent;
    if (!IsKindOf(o, {OBJ_SHAPE, OBJ_SYMBOL, OBJ_TEXTART}))
        return;
    const GraphicsPath outline = DrawnOutlineOf(*o);
    const std::vector<PointF> points = PathPointsOf(outline);
    const std::vector<BYTE> types = PathTypesOf(outline);
    // Tested before anything is removed, so an object with an empty outline stays on the page.
    if (points.empty())
        return;
    // Copied now because the object is deleted before the pieces that need these values are built.
    const CRect bounds = o->m_rcBounds;
    const float lineWidth = o->m_fLineWidth;
    const int32_t dashStyle = o->m_nDashStyle;
    const COLORREF lineColor = o->m_clrLine;

    // The removal comes first here and the creations follow, the reverse of ReplaceByCurve.
    BeginUndoStep(2);
    RecordUndoBefore(o, 2, FALSE);
    RecordUndoAfter(o);
    DeleteObject(o);
    m_pCurrent = nullptr;
    EndUndoStep();

    // Every figure start after the first begins a new curve.
    BeginUndoStep(4);
    for (size_t start = 0; start < points.size();) {
        // Starting one past the figure's first point gives every piece at least one point and
        // makes the loop advance. Types 0 1 1 0 3 3 3 split into points 0 to 2 and points 3 to 6.
        size_t end = start + 1;
        while (end < points.size() && types[end] != Gdiplus::PathPointTypeStart)
            ++end;
        // Each piece gets the bounds of the whole old object, along with its own points and its
        // line style.
        auto* piece = new CCurveObject(points.data() + start, types.data() + start, int32_t(end - start), lineWidth,
                                       dashStyle, lineColor, bounds.left, bounds.top, bounds.right, bounds.bottom);
        piece->m_nPage = m_nPageIndex;
        piece->m_nLayer = m_nCurrentLayer;
        // Every piece is closed, whether or not its figure carried the close flag.
        piece->m_bClosed = TRUE;
        m_objects.AddTail(piece);
        RecordUndoBefore(piece, 4, TRUE);
        RecordUndoAfter(piece);
        start = end;
    }
    MarkModified();
    EndUndoStep();
    InvalidateClient();
}
