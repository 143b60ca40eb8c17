// Commands of the page view that the main frame carries out: the page's context menu sends
// them to the page, which hands them on.
#include "view/CZeltoView.h"

#include "app/CMainFrame.h"
#include "resources/CommandIds.h"

void CZeltoView::OnShowLayerManager()
{
    if (g_pMainFrame)
        g_pMainFrame->SendCommand(IDC_LAYERMANAGER);
}
