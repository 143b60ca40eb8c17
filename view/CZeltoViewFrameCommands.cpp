// Commands of the page view that the main frame carries out: the page's context menu sends
// them to the page, which hands them on.
#include "view/CZeltoView.h"

#include "view/CZeltoViewWidget.h"
#include "resources/CommandIds.h"

void CZeltoView::OnShowLayerManager()
{
    // The frame registers itself as the page's command target.
    if (CCmdTarget* frame = CZeltoViewWidget::GetCommandTarget())
        frame->SendCommand(IDC_LAYERMANAGER);
}
