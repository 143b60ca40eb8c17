// Trace into Curves: the trace dialog, then a thresholded copy of the picture traced into
// curve objects over the image.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "document/CZeltoDoc.h"
#include "images/CImageObject.h"
#include "images/dialogs/CImageTraceDlg.h"
#include "images/effects/ImageTracer.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CCmdUI.h"
#include "view/CommandTests.h"

#include <memory>

void CZeltoView::OnImageTrace()
{
    auto* image = dynamic_cast<CImageObject*>(m_pCurrent);
    if (!image || image->m_nImageType != 1 || image->m_bPngGif || !image->HasBitmapPixels())
        return;
    // One copy for the preview, one to threshold and trace: the picture itself is never changed.
    const auto preview = std::make_unique<CImageObject>(*image, TRUE);
    const auto traced = std::make_unique<CImageObject>(*image, TRUE);
    CImageTraceDlg dialog;
    dialog.m_pImage = preview.get();
    if (dialog.DoModal() != IDOK)
        return;
    traced->ApplyThreshold(dialog.m_nThreshold);
    ImageTracer tracer;
    tracer.m_bOutlineOnly = dialog.m_nStyle;
    tracer.m_bSingleObject = dialog.m_bOneCurve;
    tracer.m_rcImage = image->m_rcBounds;
    // The tracer places its curves on the active page: this one while the command runs.
    CPageViewServices* const previous = g_pActiveView;
    g_pActiveView = this;
    const int before = m_objects.GetCount();
    TraceImage(traced->GetBitmap(), tracer);
    if (tracer.m_bSingleObject)
        EmitTracedCurve(tracer);
    ClearTracedOutline(tracer);
    g_pActiveView = previous;
    RecordCreationsFrom(before);
    InvalidateClient();
}

void CZeltoView::OnUpdateImageEffect(CCmdUI* pCmdUI) { pCmdUI->Enable(IsCurrentImageLoaded(*this)); }

void CZeltoView::RecordCreationsFrom(int count)
{
    // Every object made is undone together, as one creation step.
    if (m_objects.GetCount() <= count)
        return;
    BeginUndoStep(4);
    for (POSITION pos = m_objects.FindIndex(count); pos;) {
        auto* object = static_cast<CDiagramObject*>(m_objects.GetNext(pos));
        RecordUndoBefore(object, 4, FALSE);
        RecordUndoAfter(object);
    }
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}
