// Convert to HTML Format: the current text object's text edited as HTML and drawn as HTML
// text from then on. It records no undo step.
#include "view/CZeltoView.h"

#include "document/CZeltoDoc.h"
#include "platform/mfc/AfxMessageBox.h"
#include "text/CHTMLTextDlg.h"
#include "text/CTextObject.h"

void CZeltoView::OnConvertToHtml()
{
    auto* text = dynamic_cast<CTextObject*>(m_pCurrent);
    if (!text || text->m_nKind != OBJ_TEXT)
        return;
    CHTMLTextDlg dialog;
    dialog.m_strHtml = text->m_strText;
    if (dialog.DoModal() != IDOK)
        return;
    text->SetHtmlText(dialog.m_strHtml);
    // Without an undo step the change must still be saved.
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}
