// The page view's context menu: the popup of menu 158 chosen by what is selected.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "view/CommandTests.h"
#include "view/PageContextMenu.h"

namespace {
constexpr int32_t kMeshToolMode = 30;

struct KindMenu {
    int32_t kind;
    int popup;
};
// One selected object of a kind other than a table or a mesh.
constexpr KindMenu kKindMenus[] = {
    {OBJ_IMAGE, kMenuImageEdit},     {OBJ_TEXT, kMenuText},          {OBJ_CALENDAR, kMenuCalendar},
    {OBJ_CURVE, kMenuCurveObject},   {OBJ_CHART, kMenuChart},        {OBJ_CONNECTOR, kMenuConnector},
    {OBJ_SHAPE, kMenuDrawObject},    {OBJ_SYMBOL, kMenuDrawObject},  {OBJ_TEXTART, kMenuDrawObject},
};

struct TableKindMenu {
    int32_t first, last;
    int popup;
};
// A selected table by its table kind; any other kind has the "Table" popup.
constexpr TableKindMenu kTableKindMenus[] = {
    {753, 917, kMenuOrganization}, {37, 751, kMenuFormTable},   {918, 920, kMenuFormTable},
    {1201, 1204, kMenuGanttChart}, {1281, 1290, kMenuTimeline},
};

int TableMenu(int32_t tableKind)
{
    for (const TableKindMenu& r : kTableKindMenus)
        if (tableKind >= r.first && tableKind <= r.last)
            return r.popup;
    return kMenuTable;
}
}

int CZeltoView::ChooseContextMenu() const
{
    if (!m_pCurrent || CountSelected() == 0)
        return kMenuNoSelection;
    if (CountSelected() >= 2)
        return kMenuMultiSelection;
    switch (m_pCurrent->m_nKind) {
    case OBJ_MESH: return m_nToolMode == kMeshToolMode ? kMenuMeshTool : kMenuMeshTool1;
    case OBJ_TABLE: return TableMenu(GetObjectFacts(*m_pCurrent).nTableKind);
    default: break;
    }
    for (const KindMenu& r : kKindMenus)
        if (r.kind == m_pCurrent->m_nKind)
            return r.popup;
    return kMenuNoSelection;
}

void CZeltoView::OnContextMenu(CPoint screen)
{
    const ContextMenuPopup* popup = FindContextMenuPopup(ChooseContextMenu());
    if (popup && m_pWindow)
        m_pWindow->TrackPopupMenu(*popup, screen);
}
