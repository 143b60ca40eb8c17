// SVG drawings placed on the page from the library panes and Insert.
#include "view/CZeltoView.h"

#include "document/CZeltoDoc.h"
#include "document/ImportSvgFile.h"

BOOL CZeltoView::InsertSvgFile(const CString& path)
{
    if (path.ToQString().right(3).compare(QLatin1String("svg"), Qt::CaseInsensitive) != 0)
        return FALSE;
    ImportSvgFileInto(*this, path);
    InvalidateClient();
    ResetToolState();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    return TRUE;
}
