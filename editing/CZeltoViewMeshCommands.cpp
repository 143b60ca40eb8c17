// The page view's mesh fill: Mesh Fill turns the current shape or curve into a mesh and enters
// mesh edit mode (tool mode 30); the mesh commands, drags and double-clicks each change the
// current mesh in one undo step. A command whose conditions are not met does nothing.
#include "view/CZeltoView.h"

#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "editing/CMeshObject.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <vector>

using Gdiplus::PointF;

namespace {

constexpr int32_t kMeshToolMode = 30;
// The first grid splits up to four outline segments into three points more each; a source
// whose outline leaves no room for them is refused.
constexpr int32_t kFirstGridInserts = 12;

CMeshObject* AsMesh(CDiagramObject* o) { return o && o->m_nKind == OBJ_MESH ? dynamic_cast<CMeshObject*>(o) : nullptr; }

// The current mesh when it has a grid, else null.
CMeshObject* CurrentGridMesh(const CZeltoView& view)
{
    CMeshObject* mesh = AsMesh(view.m_pCurrent);
    return mesh && mesh->HasGrid() ? mesh : nullptr;
}

void MarkModified()
{
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}

// The mesh outline of a shape or curve source; empty when the source gives none or its
// outline would not fit the mesh's 1,000 points.
std::vector<PointF> MeshOutlineOf(CDiagramObject& source)
{
    Gdiplus::GraphicsPath path;
    source.RebuildPath(&path);
    if (path.GetPointCount() > CMeshObject::kMaxOutlinePoints)
        return {};
    std::vector<PointF> outline = MeshOutlineOfPath(path);
    if (int32_t(outline.size()) > CMeshObject::kMaxOutlinePoints - kFirstGridInserts)
        return {};
    return outline;
}

// One modification step around `edit` on the current mesh, when `applies` holds for it.
template <class Applies, class Edit>
void EditCurrentMesh(CZeltoView& view, Applies applies, Edit edit)
{
    CMeshObject* mesh = CurrentGridMesh(view);
    if (!mesh || !applies(*mesh))
        return;
    view.BeginUndoStep(3);
    view.RecordUndoBefore(mesh, 3, FALSE);
    edit(*mesh);
    view.RecordUndoAfter(mesh);
    view.EndUndoStep();
    MarkModified();
    view.InvalidateClient();
}

bool Always(const CMeshObject&) { return true; }
bool PatchSelected(const CMeshObject& m) { return m.m_nSelMode == 2; }
bool NodeSelected(const CMeshObject& m) { return m.m_nSelMode == 1; }

} // namespace

// ---------------------------------------------------------------- Mesh Fill

void CZeltoView::OnMeshFill()
{
    CDiagramObject* current = m_pCurrent;
    if (!current || (current->m_nKind != OBJ_SHAPE && current->m_nKind != OBJ_CURVE && current->m_nKind != OBJ_MESH))
        return;
    // A source whose outline the mesh cannot hold stays as it is.
    if (current->m_nKind != OBJ_MESH && MeshOutlineOf(*current).empty())
        return;
    ResetToolState();
    if (current->m_nKind != OBJ_MESH)
        ConvertToMesh();
    CMeshObject* mesh = AsMesh(m_pCurrent);
    if (!mesh)
        return;
    mesh->m_bSelected = TRUE;
    if (!mesh->HasGrid())
        mesh->InitGrid();
    m_nToolMode = kMeshToolMode;
    mesh->m_bMeshEdit = TRUE;
    InvalidateClient();
}

void CZeltoView::ConvertToMesh()
{
    CDiagramObject* source = m_pCurrent;
    if (!source || (source->m_nKind != OBJ_SHAPE && source->m_nKind != OBJ_CURVE))
        return;
    const std::vector<PointF> outline = MeshOutlineOf(*source);
    if (outline.empty())
        return;
    ResetToolState();
    const CRect box = source->GetBoundingRect();

    // The source's removal, then the mesh's creation joined to it: one undo brings the
    // source back and takes the mesh away. Redo removes what the step records after, so the
    // source is recorded there too.
    BeginUndoStep(2);
    RecordUndoBefore(source, 2, FALSE);
    RecordUndoAfter(source);
    EndUndoStep();

    auto* mesh = new CMeshObject(outline.data(), int32_t(outline.size()), source->m_nKind, box.left, box.top,
                                 box.right, box.bottom);
    mesh->m_nPage = m_nPageIndex;
    mesh->m_nLayer = m_nCurrentLayer;
    mesh->m_fLineWidth = source->m_fLineWidth;
    mesh->m_nDashStyle = source->m_nDashStyle;
    mesh->m_clrLine = source->m_clrLine;
    mesh->m_clrFill = source->m_clrFill;
    mesh->m_bFilled = source->m_bFilled;
    mesh->m_bNoOutline = FALSE;
    mesh->m_bMeshEdit = TRUE;
    mesh->InitGrid();

    BeginUndoStep(4);
    RecordUndoBefore(mesh, 4, TRUE);
    RecordUndoAfter(mesh);
    EndUndoStep();

    m_objects.AddTail(mesh);
    DeleteObject(source);
    m_pCurrent = mesh;
    MarkModified();
    InvalidateClient();
}

// ---------------------------------------------------------------- grid commands

void CZeltoView::OnMeshAddIntersection()
{
    EditCurrentMesh(
        *this, [](const CMeshObject& m) { return PatchSelected(m) && m.m_nSelPatchRow != -1 && m.m_nSelPatchColumn != -1; },
        [](CMeshObject& m) {
            const int32_t column = m.m_nSelPatchColumn;
            m.AddRow(m.m_nSelPatchRow);
            m.AddColumn(column);
        });
}

void CZeltoView::OnMeshAddRow()
{
    EditCurrentMesh(*this, &PatchSelected, [](CMeshObject& m) {
        if (m.m_nSelPatchRow != -1)
            m.AddRow(m.m_nSelPatchRow);
    });
}

void CZeltoView::OnMeshAddColumn()
{
    EditCurrentMesh(*this, &PatchSelected, [](CMeshObject& m) {
        if (m.m_nSelPatchColumn != -1)
            m.AddColumn(m.m_nSelPatchColumn);
    });
}

void CZeltoView::OnMeshDeleteIntersection()
{
    EditCurrentMesh(*this, &NodeSelected, [](CMeshObject& m) {
        if (!m.HasSelectedNode())
            return;
        // Both lines are taken from the node before the row goes.
        const int32_t row = m.m_nSelNode / (m.m_nColumns + 1), column = m.m_nSelNode % (m.m_nColumns + 1);
        m.DeleteRow(row);
        m.DeleteColumn(column);
    });
}

void CZeltoView::OnMeshDeleteRow()
{
    EditCurrentMesh(*this, &NodeSelected, [](CMeshObject& m) {
        if (m.HasSelectedNode())
            m.DeleteRow(m.m_nSelNode / (m.m_nColumns + 1));
    });
}

void CZeltoView::OnMeshDeleteColumn()
{
    EditCurrentMesh(*this, &NodeSelected, [](CMeshObject& m) {
        if (m.HasSelectedNode())
            m.DeleteColumn(m.m_nSelNode % (m.m_nColumns + 1));
    });
}

// ---------------------------------------------------------------- intensity and colours

void CZeltoView::OnIncreaseHorzFillIntensity()
{
    EditCurrentMesh(*this, &Always, [](CMeshObject& m) {
        m.m_nHorzFillAlpha += 2;
        m.m_nHorzFillStep -= 1;
    });
}

void CZeltoView::OnDecreaseHorzFillIntensity()
{
    EditCurrentMesh(*this, &Always, [](CMeshObject& m) {
        m.m_nHorzFillAlpha -= 2;
        m.m_nHorzFillStep += 1;
    });
}

void CZeltoView::OnIncreaseVertFillIntensity()
{
    EditCurrentMesh(*this, &Always, [](CMeshObject& m) {
        m.m_nVertFillAlpha += 2;
        m.m_nVertFillStep -= 1;
    });
}

void CZeltoView::OnDecreaseVertFillIntensity()
{
    EditCurrentMesh(*this, &Always, [](CMeshObject& m) {
        m.m_nVertFillAlpha -= 2;
        m.m_nVertFillStep += 1;
    });
}

void CZeltoView::OnApplyToCurrentRow()
{
    EditCurrentMesh(*this, &Always, [](CMeshObject& m) { m.ApplyToRow(); });
}

void CZeltoView::OnApplyToCurrentColumn()
{
    EditCurrentMesh(*this, &Always, [](CMeshObject& m) { m.ApplyToColumn(); });
}

void CZeltoView::OnRemoveMeshNodeColor()
{
    EditCurrentMesh(*this, &Always, [](CMeshObject& m) { m.RemoveNodeColor(); });
}

void CZeltoView::OnClearAllMeshNodes()
{
    EditCurrentMesh(*this, &Always, [](CMeshObject& m) { m.ClearNodeColors(); });
}

// ---------------------------------------------------------------- the pointer in mesh edit mode

bool CZeltoView::DragMeshNode(CPoint page)
{
    CMeshObject* mesh = m_nToolMode == kMeshToolMode ? AsMesh(m_pCurrent) : nullptr;
    if (!mesh)
        return false;
    // The first move of the drag opens its step.
    if (!mesh->m_bDragUndoOpen) {
        BeginUndoStep(3);
        RecordUndoBefore(mesh, 3, FALSE);
        mesh->m_bDragUndoOpen = 1;
    }
    const float x = float(page.x - mesh->m_rcBounds.left), y = float(page.y - mesh->m_rcBounds.top);
    if (mesh->m_nSelMode == 1)
        mesh->DragSelectedNode(x, y);
    else if (mesh->m_nSelOutlinePoint >= 0 && mesh->m_nSelOutlinePoint < mesh->m_nOutlinePoints)
        mesh->MoveOutlineNode(x, y);
    InvalidateClient();
    return true;
}

void CZeltoView::FinishMeshDrag()
{
    CMeshObject* mesh = m_nToolMode == kMeshToolMode ? AsMesh(m_pCurrent) : nullptr;
    if (!mesh || !mesh->m_bDragUndoOpen)
        return;
    RecordUndoAfter(mesh);
    EndUndoStep();
    mesh->m_bDragUndoOpen = 0;
    MarkModified();
}

bool CZeltoView::MeshDoubleClick(CPoint page)
{
    CMeshObject* mesh = m_nToolMode == kMeshToolMode ? CurrentGridMesh(*this) : nullptr;
    if (!mesh)
        return false;
    const float x = float(page.x - mesh->m_rcBounds.left), y = float(page.y - mesh->m_rcBounds.top);
    if (!mesh->HitTestPatch(nullptr, x, y))
        return true;
    const int32_t row = mesh->m_nSelPatchRow, column = mesh->m_nSelPatchColumn;
    BeginUndoStep(3);
    RecordUndoBefore(mesh, 3, FALSE);
    // On a row curve only a column is added, on a column curve only a row.
    switch (mesh->HitTestGridLine(x, y)) {
    case 1:
        mesh->AddColumn(column);
        break;
    case 2:
        mesh->AddRow(row);
        break;
    default:
        mesh->AddRow(row);
        mesh->AddColumn(column);
        break;
    }
    RecordUndoAfter(mesh);
    EndUndoStep();
    MarkModified();
    InvalidateClient();
    return true;
}
