/*
 * Supplies the mesh's side of the view's per-kind hooks. The view reaches these functions through
 * a table and a facts reader, both registered under the mesh kind. Each hook receives a plain
 * object, casts it and turns page positions into mesh positions where it needs them. `m_bMeshEdit`
 * links them: the edit hooks set and clear it, and hit testing and the facts read it.
 */
#include "editing/MeshKind.h"

#include "core/ObjectStyleTypes.h"
#include "editing/CMeshObject.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Region.h"
#include "view/CZeltoView.h"
#include "view/CommandTests.h"
#include "core/ObjectEditOps.h"

namespace {

// Null for an object of another class; the hooks then change nothing, and hit testing falls back
// to the bounds.
CMeshObject* AsMesh(CDiagramObject& o) { return dynamic_cast<CMeshObject*>(&o); }

// Must equal the mode Mesh Fill sets, or parts lying outside the outline can no longer be hit.
constexpr int32_t kMeshToolMode = 30;

// Inside the outline; in mesh edit mode also on a node, a handle of the selected node or an
// outline point, which may lie outside it.
BOOL HitMesh(CPageViewServices& view, CDiagramObject& object, CPoint page)
{
    CMeshObject* mesh = AsMesh(object);
    if (!mesh)
        return object.m_rcBounds.PtInRect(page);
    const float x = float(page.x - mesh->m_rcBounds.left), y = float(page.y - mesh->m_rcBounds.top);
    if (view.GetToolMode() == kMeshToolMode && mesh->m_bMeshEdit && mesh->HitTestEditPart(x, y, false))
        return TRUE;
    // The outline is built relative to the bounds, so the region is moved onto the page before the
    // page point is tested.
    Gdiplus::GraphicsPath outline;
    mesh->AddOutlinePath(&outline);
    mesh->ApplyPathEffects(&outline, nullptr);
    Gdiplus::Region region(&outline);
    region.Translate(float(mesh->m_rcBounds.left), float(mesh->m_rcBounds.top));
    return region.IsVisible(float(page.x), float(page.y));
}

void SelectMeshPartAt(CDiagramObject& object, CPoint page)
{
    if (CMeshObject* mesh = AsMesh(object))
        mesh->HitTestEditPart(float(page.x - mesh->m_rcBounds.left), float(page.y - mesh->m_rcBounds.top), true);
}

void StartMeshEdit(CDiagramObject& object)
{
    if (CMeshObject* mesh = AsMesh(object))
        mesh->m_bMeshEdit = TRUE;
}

void EndMeshEdit(CDiagramObject& object)
{
    if (CMeshObject* mesh = AsMesh(object))
        mesh->m_bMeshEdit = FALSE;
}

void SetMeshNodeColor(CDiagramObject& object, COLORREF color, int32_t alpha)
{
    if (CMeshObject* mesh = AsMesh(object))
        mesh->SetNodeColor(color, alpha);
}

ObjectFacts MeshFacts(const CDiagramObject& object)
{
    ObjectFacts facts;
    if (const auto* mesh = dynamic_cast<const CMeshObject*>(&object)) {
        facts.bClosed = TRUE;
        facts.bNodeEdit = mesh->m_bMeshEdit;
    }
    return facts;
}

constexpr ObjectEditOps kMeshOps = [] {
    ObjectEditOps ops;
    ops.hitTest = &HitMesh;
    ops.startNodeEditing = &StartMeshEdit;
    ops.selectPartAt = &SelectMeshPartAt;
    ops.endEditMode = &EndMeshEdit;
    ops.setNodeColor = &SetMeshNodeColor;
    return ops;
}();

} // namespace

void RegisterMeshKind()
{
    // `hitTest` stands for the whole entry: once it is set, neither the table nor the facts reader
    // is replaced.
    if (GetObjectEditOps(OBJ_MESH).hitTest)
        return;
    SetObjectEditOps(OBJ_MESH, &kMeshOps);
    SetObjectFactsReader(OBJ_MESH, &MeshFacts);
}
