#include "document/LayerOperations.h"

#include "core/CDiagramObject.h"
#include "view/CZeltoView.h"

#include <vector>

namespace {
CDiagramObject* ObjectAt(CObList& list, POSITION& pos) { return static_cast<CDiagramObject*>(list.GetNext(pos)); }

bool IsSlot(int slot) { return slot >= 0 && slot < kUsableLayers; }
}

int FirstFreeLayerSlot(const CZeltoView& page)
{
    for (int i = 0; i < kUsableLayers; ++i)
        if (!page.m_layers[i].bInUse)
            return i;
    return -1;
}

int AddLayer(CZeltoView& page)
{
    const int slot = FirstFreeLayerSlot(page);
    if (slot < 0)
        return -1;
    LayerRecord& layer = page.m_layers[slot];
    layer.bInUse = TRUE;
    layer.bVisible = TRUE;
    layer.bLocked = FALSE;
    layer.szName = CString(QStringLiteral("Layer %1").arg(slot + 1));
    ++page.m_nLayers;
    return slot;
}

void SetCurrentLayer(CZeltoView& page, int slot)
{
    if (!IsSlot(slot) || !page.m_layers[slot].bInUse)
        return;
    page.m_nCurrentLayer = slot;
    page.m_szCurrentLayer = page.m_layers[slot].szName;
}

void DeleteLayer(CZeltoView& page, int selectedSlot)
{
    if (page.m_nLayers <= 1) {
        DeleteLayerObjects(page, page.m_nCurrentLayer);
        return;
    }
    if (!IsSlot(selectedSlot))
        return;
    if (selectedSlot == 0) {
        DeleteLayerObjects(page, 0);
        return;
    }
    // Slot 0 is never freed, whatever the current layer is.
    const int current = page.m_nCurrentLayer;
    if (!IsSlot(current) || current == 0) {
        DeleteLayerObjects(page, 0);
        return;
    }
    page.m_layers[current].bInUse = FALSE;
    page.m_layers[current].szName = CString();
    --page.m_nLayers;
    DeleteLayerObjects(page, current);
    SetCurrentLayer(page, 0);
}

int DuplicateLayer(CZeltoView& page)
{
    const int source = page.m_nCurrentLayer;
    const int slot = FirstFreeLayerSlot(page);
    if (page.m_nLayers >= kUsableLayers || slot < 0 || !IsSlot(source))
        return -1;
    LayerRecord& layer = page.m_layers[slot];
    layer.bInUse = TRUE;
    layer.szName = CString(QStringLiteral("Copy of ") + page.m_szCurrentLayer.ToQString());
    layer.bVisible = page.m_layers[source].bVisible;
    layer.bLocked = page.m_layers[source].bLocked;
    ++page.m_nLayers;
    CopyLayerObjects(page, source, slot, 1);
    return slot;
}

void RenameCurrentLayer(CZeltoView& page, const CString& name)
{
    // The table keeps at most 255 characters of a name.
    const CString kept(name.ToQString().left(kLayerNameLength - 1));
    if (IsSlot(page.m_nCurrentLayer))
        page.m_layers[page.m_nCurrentLayer].szName = kept;
    SetCurrentLayerName(page, kept);
}

void DeleteLayerObjects(CZeltoView& page, int layer)
{
    std::vector<CDiagramObject*> doomed;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* object = ObjectAt(page.m_objects, pos);
        if (object->m_nLayer == layer)
            doomed.push_back(object);
    }
    if (!doomed.empty()) {
        page.BeginUndoStep(2);
        for (CDiagramObject* object : doomed) {
            page.RecordUndoBefore(object);
            page.RecordUndoAfter(object);
            page.DeleteObject(object);
        }
        page.EndUndoStep();
    }
    page.InvalidateClient();
}

void CopyLayerObjects(CZeltoView& page, int source, int target, int flag)
{
    if (flag == 0)
        return;
    // Only the objects there were before the walk: the copies are on the target layer.
    std::vector<CDiagramObject*> originals;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* object = ObjectAt(page.m_objects, pos);
        if (object->m_nLayer == source)
            originals.push_back(object);
    }
    for (CDiagramObject* object : originals)
        if (CDiagramObject* copy = CZeltoView::CopyObject(*object)) {
            copy->m_nLayer = target;
            page.m_objects.AddTail(copy);
        }
    page.InvalidateClient();
}

void SetCurrentLayerName(CZeltoView& page, const CString& name)
{
    page.m_szCurrentLayer = name;
    page.InvalidateClient();
}
