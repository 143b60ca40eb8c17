#include "table/TableKind.h"

#include "core/ObjectStyleTypes.h"
#include "table/CTableObject.h"
#include "table/templates/diagrams/UMLFigures.h"
#include "core/ObjectFacts.h"
#include "core/ObjectEditOps.h"

namespace {

void SetTableRect(CDiagramObject& object, const CRect& rect)
{
    if (auto* table = dynamic_cast<CTableObject*>(&object))
        table->SetRect(rect.left, rect.top, rect.right, rect.bottom);
}

int32_t TableSelection(const CDiagramObject& object)
{
    const auto* table = dynamic_cast<const CTableObject*>(&object);
    return table ? table->m_nSelType : 0;
}

// The view's copy and cut of whole rows or columns: the clip state (1 copy, 2 cut) and the
// copied range are kept with the cells.
void CopyTableSelection(CDiagramObject& object, BOOL clear)
{
    auto* table = dynamic_cast<CTableObject*>(&object);
    if (!table)
        return;
    table->m_nClipState = clear ? 2 : 1;
    table->m_nClipFirst = table->m_nSelFirst;
    table->m_nClipLast = table->m_nSelLast;
    table->CopySelection(clear);
}

void PasteTableSelection(CDiagramObject& object)
{
    auto* table = dynamic_cast<CTableObject*>(&object);
    if (!table)
        return;
    table->PasteSelection();
    table->m_nSelType = 0;
}

// Sequence participants are hit inside their heads only; other tables by their bounds.
BOOL HitTable(CPageViewServices&, CDiagramObject& object, CPoint page)
{
    auto* table = dynamic_cast<CTableObject*>(&object);
    if (!table)
        return object.m_rcBounds.PtInRect(page);
    return UMLParticipantHit(*table, page);
}

CRect TablePaintedBounds(const CDiagramObject& object)
{
    const auto* table = dynamic_cast<const CTableObject*>(&object);
    return table ? table->GetPaintedBounds() : object.m_rcBounds;
}

ObjectFacts TableFacts(const CDiagramObject& object)
{
    ObjectFacts facts;
    if (const auto* table = dynamic_cast<const CTableObject*>(&object))
        facts.nTableKind = table->m_nTableKind;
    return facts;
}

constexpr ObjectEditOps kTableOps = [] {
    ObjectEditOps ops;
    ops.hitTest = &HitTable;
    ops.setRect = &SetTableRect;
    ops.paintedBounds = &TablePaintedBounds;
    ops.tableSelection = &TableSelection;
    ops.tableCopySelection = &CopyTableSelection;
    ops.tablePasteSelection = &PasteTableSelection;
    return ops;
}();

} // namespace

void RegisterTableKind()
{
    // An entry someone else registered for the kind (a stand-in) is left in place.
    if (GetObjectEditOps(OBJ_TABLE).setRect)
        return;
    SetObjectEditOps(OBJ_TABLE, &kTableOps);
    SetObjectFactsReader(OBJ_TABLE, &TableFacts);
}
