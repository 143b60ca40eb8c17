// Creating objects with the tools. Every creator builds its object and hands it to
// AddCreatedObject, the one place a creation is listed and recorded for undo.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "document/CZeltoDoc.h"
#include "shapes/CDrawObject.h"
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
    // One step for this object, whoever is current: a creation is undone by removing it.
    BeginUndoStep(4);
    RecordUndoBefore(object, 4, FALSE);
    RecordUndoAfter(object);
    EndUndoStep();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    InvalidateClient();
}
