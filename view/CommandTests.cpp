#include "view/CommandTests.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "view/CZeltoView.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool IsOneOf(int32_t value, std::initializer_list<int32_t> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

const CDiagramObject* Current(const CZeltoView& view) { return view.m_pCurrent; }

bool CurrentIs(const CZeltoView& view, std::initializer_list<int32_t> kinds)
{
    return Current(view) && IsOneOf(Current(view)->m_nKind, kinds);
}

bool IsClosedCurve(const CDiagramObject* o) { return o && o->m_nKind == OBJ_CURVE && GetObjectFacts(*o).bClosed; }

bool AnySelected(const CZeltoView& view)
{
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;) {
        const auto* o = static_cast<const CDiagramObject*>(view.m_objects.GetNext(pos));
        if (o && o->m_bSelected)
            return true;
    }
    return false;
}
}

BOOL CanConvertToCurve(const CZeltoView& view)
{
    if (CurrentIs(view, {OBJ_SHAPE, OBJ_SYMBOL, OBJ_TEXTART}))
        return TRUE;
    if (!CurrentIs(view, {OBJ_CURVE}))
        return FALSE;
    const CDiagramObject* c = Current(view);
    const bool repeated = c->m_fRepeatStep != 0.0f && c->m_nRepeatCount != 0;
    return repeated || c->m_nCopyPreset != -1 || GetObjectFacts(*c).nSecondCopies != 0;
}

BOOL CanDeleteConnectorBend(const CZeltoView& view)
{
    if (!CurrentIs(view, {OBJ_CONNECTOR}))
        return FALSE;
    const ObjectFacts f = GetObjectFacts(*Current(view));
    return IsOneOf(f.nConnectorType, {108, 109, 112}) && f.nSelectedBend != -1 && f.nSelectedBend != 0 &&
           f.nRoutePoints != f.nSelectedBend + 1;
}

BOOL IsWidePlainCurve(const CZeltoView& view)
{
    if (!CurrentIs(view, {OBJ_CURVE}))
        return FALSE;
    const CDiagramObject* c = Current(view);
    return c->m_fLineWidth >= 2.0f && c->m_nBrushMode == 0 && c->m_n3DMode == 0;
}

BOOL HasSelectedCurveNode(const CZeltoView& view)
{
    if (!CurrentIs(view, {OBJ_CURVE}))
        return FALSE;
    const ObjectFacts f = GetObjectFacts(*Current(view));
    return f.bNodeEdit && f.bNodeEditPoints && (f.nSelectedNode != -1 || f.nSelectedControlPoint != -1);
}

BOOL CanInsertCurveNode(const CZeltoView& view)
{
    if (!CurrentIs(view, {OBJ_CURVE}))
        return FALSE;
    const ObjectFacts f = GetObjectFacts(*Current(view));
    return HasSelectedCurveNode(view) || (f.bNodeEdit && f.nSelectedSegment != -1);
}

BOOL IsBezierCurve(const CZeltoView& view, BOOL withNode)
{
    if (!CurrentIs(view, {OBJ_CURVE}) || GetObjectFacts(*Current(view)).nCurveKind != 5)
        return FALSE;
    return !withNode || HasSelectedCurveNode(view);
}

BOOL CanTwirl(const CZeltoView& view)
{
    if (!CurrentIs(view, {OBJ_SHAPE, OBJ_CURVE}))
        return FALSE;
    const CDiagramObject* c = Current(view);
    return c->m_nCopyPreset == -1 && !c->m_bLinkSource && !c->m_bLinkTarget && c->m_fRepeatStep == 0.0f &&
           c->m_nPerspective == 0;
}

BOOL CanApplyShadow(const CZeltoView& view)
{
    return CurrentIs(view, {OBJ_SHAPE, OBJ_CURVE, OBJ_TABLE, OBJ_SYMBOL, OBJ_TEXTART, OBJ_MESH}) || AnySelected(view);
}

BOOL CanApplyGradientFill(const CZeltoView& view)
{
    return CurrentIs(view, {OBJ_SHAPE, OBJ_TEXTART, OBJ_CHART, OBJ_CALENDAR, OBJ_SYMBOL, OBJ_TABLE}) ||
           IsClosedCurve(Current(view)) || AnySelected(view);
}

BOOL CanApplyPatternFill(const CZeltoView& view)
{
    return CurrentIs(view, {OBJ_SHAPE, OBJ_TEXTART, OBJ_SYMBOL}) || IsClosedCurve(Current(view));
}

BOOL CanApplyTextureFill(const CZeltoView& view)
{
    return CurrentIs(view, {OBJ_CALENDAR, OBJ_SHAPE, OBJ_SYMBOL, OBJ_TEXTART}) || IsClosedCurve(Current(view));
}

BOOL CanWeldCurves(const CZeltoView& view)
{
    int selected = 0;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;) {
        const auto* o = static_cast<const CDiagramObject*>(view.m_objects.GetNext(pos));
        if (!o || !o->m_bSelected)
            continue;
        if (IsClosedCurve(o))
            return FALSE;
        ++selected;
    }
    return selected >= 2;
}

BOOL IsLineConnectorOrNodeSelected(const CZeltoView& view)
{
    if (CurrentIs(view, {OBJ_CONNECTOR}))
        return IsOneOf(GetObjectFacts(*Current(view)).nSourceShape, {103, 120, 121, 126, 133, 134, 135});
    if (CurrentIs(view, {OBJ_CURVE}))
        return GetObjectFacts(*Current(view)).nSelectedControlPoint >= 0;
    return FALSE;
}

BOOL HasShapeOrCurveObjects(const CZeltoView& view) { return view.HasShapeOrCurveObjects(); }

BOOL IsCurrentImageLoaded(const CZeltoView& view)
{
    if (!CurrentIs(view, {OBJ_IMAGE}))
        return FALSE;
    const ObjectFacts f = GetObjectFacts(*Current(view));
    return f.bHasPicture && f.nImageType == 1;
}

BOOL TableKindsQualify(int32_t nCurrentKind, int32_t nSecondKind)
{
    const auto both = [&](int32_t lo, int32_t hi) { return InRange(nCurrentKind, lo, hi) && InRange(nSecondKind, lo, hi); };
    if (both(37, 110) || both(295, 385) || both(111, 258))
        return TRUE;
    return InRange(nSecondKind, 261, 290) || InRange(nSecondKind, 641, 661) || InRange(nSecondKind, 667, 681);
}

BOOL CZeltoView::IsCompatibleTableKind() const
{
    if (!m_pCurrent || !m_pSecondObject || m_pCurrent->m_nKind != OBJ_TABLE || m_pSecondObject->m_nKind != OBJ_TABLE)
        return FALSE;
    return TableKindsQualify(GetObjectFacts(*m_pCurrent).nTableKind, GetObjectFacts(*m_pSecondObject).nTableKind);
}
