// Creating objects with the tools. Every creator builds its object and hands it to
// AddCreatedObject, the one place a creation is listed and recorded for undo.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/FloatToInt.h"
#include "document/CZeltoDoc.h"
#include "shapes/CDrawObject.h"
#include "text/CTextObject.h"
#include "view/NewShapeExtents.h"

void CZeltoView::AdjustNewShapeExtent(CRect& box) const
{
    int32_t w = 100, h = 100;
    NewShapeExtent(m_nToolCategory, m_nToolKind, w, h);
    box.right = box.left + w;
    box.bottom = box.top + h;
}

void CZeltoView::CreateShape(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The shape takes this page's tool, whichever page is active.
    CDrawObject* shape = CDrawObject::NewFromShapeTool(GetShapeToolState(), left, top, right, bottom);
    shape->InitAnchorPoint();
    AddCreatedObject(shape);
    ResetToolState();
}

void CZeltoView::AddCreatedObject(CDiagramObject* object, bool makeCurrent)
{
    if (!object)
        return;
    object->m_nPage = m_nPageIndex;
    object->m_nLayer = m_nCurrentLayer;
    m_objects.AddTail(object);
    if (makeCurrent)
        m_pCurrent = object;
    RecordCreation(object);
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}

void CZeltoView::RecordCreation(CDiagramObject* object)
{
    // One step for this object, whoever is current: a creation is undone by removing it.
    BeginUndoStep(4);
    RecordUndoBefore(object, 4, FALSE);
    RecordUndoAfter(object);
    EndUndoStep();
}

BOOL CZeltoView::PlaceTextFrame(int32_t x, int32_t y)
{
    auto* text = new CTextObject();
    text->m_nTextMode = 1;
    text->m_rcBounds = CRect(x, y, ClampToInt(int64_t(x) + 300), ClampToInt(int64_t(y) + 100));
    text->m_bSelected = TRUE;
    AddCreatedObject(text);
    m_nToolMode = 0;
    return TRUE;
}

CDiagramObject* CZeltoView::MakeTextObject(const CString& text, const CRect& box)
{
    auto* object = new CTextObject();
    object->m_strText = text;
    object->m_rcBounds = box;
    object->m_bSelected = TRUE;
    return object;
}

void CZeltoView::OnInsertText() { m_nToolMode = 6; }
