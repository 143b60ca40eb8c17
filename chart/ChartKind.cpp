#include "chart/ChartKind.h"

#include "chart/CGraphObject.h"
#include "table/CTableObject.h"
#include "core/ObjectEditOps.h"

namespace {

void UnlinkChartFromTable(CGraphObject* chart, const CTableObject* table)
{
    if (chart && chart->m_pLinkedTable == table)
        chart->m_pLinkedTable = nullptr;
}

// The copy of a linked chart or table takes its place in the link; the replaced object is
// left unlinked, so its destructor touches nothing.
void MoveChartLinks(CDiagramObject& from, CDiagramObject& to)
{
    if (auto* chart = dynamic_cast<CGraphObject*>(&from)) {
        auto* copy = dynamic_cast<CGraphObject*>(&to);
        CTableObject* table = chart->m_pLinkedTable;
        if (!copy || !table)
            return;
        chart->UnlinkTable();
        copy->LinkTable(table);
        return;
    }
    if (auto* table = dynamic_cast<CTableObject*>(&from)) {
        auto* copy = dynamic_cast<CTableObject*>(&to);
        CGraphObject* chart = table->m_pLinkedChart;
        if (!copy || !chart)
            return;
        chart->UnlinkTable();
        chart->LinkTable(copy);
    }
}

} // namespace

void RegisterChartKind()
{
    CTableObject::SetChartUnlinker(&UnlinkChartFromTable);
    SetObjectLinkMover(&MoveChartLinks);
}
