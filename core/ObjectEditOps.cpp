/*
 * Holds process-wide hooks through which page code edits objects without knowing their classes.
 * Each kind's table sits in a slot indexed by m_nKind, and lookups fall back to an empty table, so
 * callers test the single function pointer they need.
 */
#include "core/ObjectEditOps.h"

#include "core/CDiagramObject.h"

namespace {
constexpr int kMaxKind = 64;
const ObjectEditOps* s_ops[kMaxKind] = {};
const ObjectEditOps kNoOps;
ObjectLinkMover s_linkMover = nullptr;
}

void SetObjectLinkMover(ObjectLinkMover mover) { s_linkMover = mover; }

void MoveObjectLinks(CDiagramObject& from, CDiagramObject& to)
{
    // An object replaced by itself keeps its links, so the mover is not called.
    if (s_linkMover && &from != &to)
        s_linkMover(from, to);
}

void SetObjectEditOps(int32_t nKind, const ObjectEditOps* ops)
{
    if (nKind >= 0 && nKind < kMaxKind)
        s_ops[nKind] = ops;
}

const ObjectEditOps& GetObjectEditOps(int32_t nKind)
{
    // Kinds outside 0 to 63 and empty slots both end at kNoOps.
    const ObjectEditOps* ops = nKind >= 0 && nKind < kMaxKind ? s_ops[nKind] : nullptr;
    return ops ? *ops : kNoOps;
}

void OffsetObjectByKind(CDiagramObject& object, int32_t dx, int32_t dy)
{
    if (const auto offset = GetObjectEditOps(object.m_nKind).offset) {
        offset(object, dx, dy);
    } else {
        object.OffsetPoints(dx, dy);
        if (object.m_nKind == OBJ_SHAPE)
            object.MoveAnchor(dx, dy);
    }
    // Runs after either branch, so a kind's own offset must leave m_rcGroup alone.
    if (object.m_bGrouped)
        object.m_rcGroup.OffsetRect(dx, dy);
}

namespace {
CurvePointShifter s_curvePointShifter = nullptr;
SearchableTextAccess s_searchableText = nullptr;
}

void SetCurvePointShifter(CurvePointShifter shifter) { s_curvePointShifter = shifter; }

CurvePointShifter GetCurvePointShifter() { return s_curvePointShifter; }

void SetSearchableTextAccess(SearchableTextAccess access) { s_searchableText = access; }

SearchableTextAccess GetSearchableTextAccess() { return s_searchableText; }
