#pragma once
// What the page view's pointer handling needs of the object kinds whose classes live in other
// subsystems (curves, connectors, tables, symbols, meshes). Each such class registers its
// entry; a kind without one is hit, resized and moved by its bounds.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <cstdint>
#include <vector>

class CDiagramObject;
class CPageViewServices;

// The attachment and first two route points of a connector.
struct ConnectorEnds {
    CDiagramObject* pStart = nullptr;
    CDiagramObject* pEnd = nullptr;
    int32_t nType = 0;
    CPoint ptFirst;
    CPoint ptSecond;
};

// The same by the identifiers of the attached objects (empty for a free end), which stay the
// connector's own.
struct ConnectorEndIds {
    const CString* pStartId = nullptr;
    const CString* pEndId = nullptr;
    int32_t nType = 0;
    CPoint ptFirst;
    CPoint ptSecond;
};

struct ObjectEditOps {
    // Does the page point hit the object (the kind's own rules, with their side effects on the
    // view's tool mode); null: the bounds contain it.
    BOOL (*hitTest)(CPageViewServices& view, CDiagramObject& object, CPoint page) = nullptr;
    // Takes a tracker rectangle in page units (a curve scales its points, a table or symbol
    // lays itself out); null: the bounds become the rectangle.
    void (*setRect)(CDiagramObject& object, const CRect& rect) = nullptr;
    // Moves the object as a selection move does (a connector its route and label); null:
    // `CDiagramObject::OffsetPoints`.
    void (*offset)(CDiagramObject& object, int32_t dx, int32_t dy) = nullptr;
    // Clears the kind's editing state (node editing, selected end or bend) on deselection.
    void (*clearEditState)(CDiagramObject& object) = nullptr;
    // Connectors: what they are attached to.
    ConnectorEnds (*connectorEnds)(const CDiagramObject& connector) = nullptr;
    // Connectors: the type, route points and attached identifiers alone, without looking the
    // objects up on the current page.
    ConnectorEndIds (*connectorEndIds)(const CDiagramObject& connector) = nullptr;
    // Connectors: the end attached to `object` follows its move by (dx, dy).
    void (*moveEndWithObject)(CDiagramObject& connector, CDiagramObject& object, int32_t dx, int32_t dy) = nullptr;
    // Connectors: each end whose object is selected follows the objects' move by (dx, dy).
    void (*followAttached)(CDiagramObject& connector, int32_t dx, int32_t dy) = nullptr;
    // Connectors: let go of `object` at every end attached to it; the route stays.
    void (*detachFrom)(CDiagramObject& connector, const CDiagramObject& object) = nullptr;
    // Connectors: a drag by the offset of the selected point, else the selected segment, else
    // the held label.
    void (*dragBy)(CDiagramObject& connector, int32_t dx, int32_t dy) = nullptr;
    // Curves: switches node editing on (a double-click on the current curve).
    void (*startNodeEditing)(CDiagramObject& curve) = nullptr;
    // Curves in node editing (tool mode 26): after a press hit a point or segment, the hit
    // point becomes the selected node when it is an anchor.
    void (*selectHitNode)(CDiagramObject& curve) = nullptr;
    // Curves in node editing: a drag step of the held point to the page point, else of the
    // held segment by (dx, dy); false when nothing is held.
    bool (*dragNode)(CDiagramObject& curve, CPoint page, int32_t dx, int32_t dy) = nullptr;
    // Curves in node editing: the held point goes to the release point, its controls staying
    // where they are when `keepControls` is set.
    void (*releaseNode)(CDiagramObject& curve, CPoint page, BOOL keepControls) = nullptr;
    // Meshes in mesh edit mode (tool mode 30): a press at the page point selects the node,
    // handle or outline point under it, else the patch under it.
    void (*selectPartAt)(CDiagramObject& mesh, CPoint page) = nullptr;
    // Meshes: the view's tool state is reset while the mesh is current; it leaves edit mode.
    void (*endEditMode)(CDiagramObject& mesh) = nullptr;
    // Meshes in mesh edit mode: the fill colour commands colour the selected node or patch.
    void (*setNodeColor)(CDiagramObject& mesh, COLORREF color, int32_t alpha) = nullptr;
    // Curves: scales the points about their own origin when the curve's group is resized.
    void (*scalePoints)(CDiagramObject& curve, float sx, float sy) = nullptr;
    // Curves: roughens the curve where the brush stroke (page points) of the given width
    // crosses it; the curve becomes a Bezier chain.
    void (*roughenByStroke)(CDiagramObject& curve, std::vector<Gdiplus::PointF>& stroke, float width) = nullptr;
    // The page area the object's painting reaches when it draws outside its bounds (a table's
    // roof over its top edge); null: the bounds.
    CRect (*paintedBounds)(const CDiagramObject& object) = nullptr;
    // Tables: the row or column selection state (1 whole rows, 2 whole columns, else none).
    int32_t (*tableSelection)(const CDiagramObject& table) = nullptr;
    // Tables: copies the selected rows or columns into the table's cell clipboard; with
    // `clear` (a cut) the cut state becomes 2 and the cells are emptied.
    void (*tableCopySelection)(CDiagramObject& table, BOOL clear) = nullptr;
    // Tables: writes the cell clipboard into the selected rows or columns and ends the
    // selection (state 0).
    void (*tablePasteSelection)(CDiagramObject& table) = nullptr;
    // Images (bitmaps): the pixel edits of the image tools, in page units.
    void (*eraseRectOrEllipse)(CDiagramObject& image, BOOL ellipse, const CRect& rect) = nullptr;
    void (*eraseRegion)(CDiagramObject& image, const std::vector<CPoint>& outline, const CRect& box) = nullptr;
    void (*trimOffStrip)(CDiagramObject& image, const CRect& strip) = nullptr;
    // Images: the colour at a point relative to the picture's top-left corner.
    COLORREF (*pickColorAt)(CDiagramObject& image, int32_t x, int32_t y) = nullptr;
    // Images: the alpha given to every pixel of a bitmap (a PNG or GIF picture keeps its own).
    void (*applyTransparency)(CDiagramObject& image, BYTE alpha) = nullptr;
    // The kind's own style group (curve stroke settings, text-art style and font, calendar
    // display settings), copied from a source of the same kind.
    void (*copyOwnStyle)(const CDiagramObject& source, CDiagramObject& target) = nullptr;
    // Curves: the three settings of their own style in place of the base's extra group.
    void (*readStyleExtra)(const CDiagramObject& curve, int32_t out[3]) = nullptr;
    void (*writeStyleExtra)(CDiagramObject& curve, const int32_t in[3]) = nullptr;
};

// Moves an object as a selection move does: the kind's own offset, else its points (a shape
// with its callout anchor) and, when grouped, its group rectangle.
void OffsetObjectByKind(CDiagramObject& object, int32_t dx, int32_t dy);

// Registers the entry of one object kind (`m_nKind`); null removes it. The entry must outlive
// its registration.
void SetObjectEditOps(int32_t nKind, const ObjectEditOps* ops);
// The entry of a kind; an empty entry when none is registered.
const ObjectEditOps& GetObjectEditOps(int32_t nKind);

// Links between objects (a chart and its data table) follow an object that the view replaces
// by a copy (undo, redo): the copy takes over the links of the object it replaces. The kinds
// that link register the mover; without one nothing is linked.
// The searchable text of a page object (Find and Replace), or null when it has none; the
// text object kind installs it.
using SearchableTextAccess = CString* (*)(CDiagramObject& object);
void SetSearchableTextAccess(SearchableTextAccess access);
SearchableTextAccess GetSearchableTextAccess();

// The group commands move a curve's own points with the shifter the curve kind registers
// (curves keep their points apart from their bounds); null: a curve's points stay.
using CurvePointShifter = void (*)(CDiagramObject& curve, int32_t dx, int32_t dy);
void SetCurvePointShifter(CurvePointShifter shifter);
CurvePointShifter GetCurvePointShifter();

using ObjectLinkMover = void (*)(CDiagramObject& from, CDiagramObject& to);
void SetObjectLinkMover(ObjectLinkMover mover);
void MoveObjectLinks(CDiagramObject& from, CDiagramObject& to);
