#include "table/TableKind.h"

#include "core/ObjectStyleTypes.h"
#include "table/CTableObject.h"
#include "view/CommandTests.h"
#include "view/ObjectEditOps.h"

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

ObjectFacts TableFacts(const CDiagramObject& object)
{
    ObjectFacts facts;
    if (const auto* table = dynamic_cast<const CTableObject*>(&object))
        facts.nTableKind = table->m_nTableKind;
    return facts;
}

constexpr ObjectEditOps kTableOps = [] {
    ObjectEditOps ops;
    ops.setRect = &SetTableRect;
    ops.tableSelection = &TableSelection;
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
