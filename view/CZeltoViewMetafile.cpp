// Metafile pictures on the page: placing one by a click of the metafile tool, and breaking
// one into page objects.
#include "view/CZeltoView.h"

#include "document/CZeltoDoc.h"
#include "document/ImportMetafileFile.h"
#include "images/CImageObject.h"

namespace {

bool EndsWithMetafileExtension(const QString& path)
{
    const QString tail = path.right(4);
    return tail.compare(QLatin1String(".emf"), Qt::CaseInsensitive) == 0 ||
           tail.compare(QLatin1String(".wmf"), Qt::CaseInsensitive) == 0;
}

} // namespace

void CZeltoView::InsertMetafileAt(const CString& path, int32_t x, int32_t y)
{
    if (!EndsWithMetafileExtension(path.ToQString()))
        return;
    auto* image = new CImageObject(path);
    image->m_nPage = m_nPageIndex;
    image->m_nLayer = m_nCurrentLayer;
    image->m_nImageType = 2;
    image->m_strTextureFile = path;
    image->PlaceAt(CRect(x, y, x + 200, y + 150));
    m_objects.AddTail(image);
    RecordCreation(image);
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    CRect dirty = PageToClient(image->m_rcBounds);
    dirty.InflateRect(10, 10);
    InvalidateClient(&dirty);
}

BOOL CZeltoView::PlacePendingMetafile(int32_t x, int32_t y)
{
    if (m_strPendingFile.IsEmpty())
        return FALSE;
    InsertMetafileAt(m_strPendingFile, x, y);
    return TRUE;
}

void CZeltoView::OnBreakMetafile()
{
    auto* image = dynamic_cast<CImageObject*>(m_pCurrent);
    if (!image || image->m_nKind != OBJ_IMAGE || image->m_nImageType != 2)
        return;
    // The picture stays; its drawing joins the page as objects of their own.
    ImportMetafileObjects(image->m_strTextureFile);
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}
