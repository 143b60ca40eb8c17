#pragma once
// The mesh fill: a closed Bezier outline whose inside is coloured by a grid of nodes laid over
// it. Outline, nodes and handles are floats relative to the top-left of the bounds, and the
// operations find outline points by exact float equality, so every computation stays in single
// precision.
#include "core/CDiagramObject.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Gdiplus {
class Graphics;
class GraphicsPath;
}

// One grid node, 64 bytes, laid out in memory as the document file stores it.
struct MeshNode {
    Gdiplus::PointF ptNode;
    Gdiplus::PointF ptLeft;    // handle toward the node of the previous column
    Gdiplus::PointF ptUp;      // toward the previous row
    Gdiplus::PointF ptRight;
    Gdiplus::PointF ptDown;
    int32_t nReserved;
    BOOL bSelected;
    COLORREF clrColor;
    int32_t nAlpha;            // 0..255; painting uses the low byte
    BOOL bColored;
    float fFocus;              // focus scale of the node's colour spot
};
static_assert(sizeof(MeshNode) == 64, "a mesh node is stored as 64 bytes");

class CMeshObject : public CDiagramObject {
public:
    static constexpr int32_t kMaxOutlinePoints = 1000;
    // The most nodes a grid may hold: what the document reader accepts.
    static constexpr int32_t kMaxNodes = 10000;

    // An empty mesh without a grid (the document reader fills it).
    CMeshObject();
    // A deep copy with a new identifier; no node record of the copy is selected.
    CMeshObject(const CMeshObject& source);
    // A mesh without a grid from a converted outline: a shape's points (source kind 4) are in
    // page coordinates and are moved by (-left, -top), a curve's are taken as they are; then
    // negative coordinates become 0. At most 1,000 points are taken.
    CMeshObject(const Gdiplus::PointF* points, int32_t count, int32_t sourceKind, int32_t left, int32_t top,
                int32_t right, int32_t bottom);
    ~CMeshObject() override;

    // Painting.
    void Draw(CDC* pDC) override;
    // Paints into the Graphics without the overlay and the handles; leaves it translated to
    // the mesh's corner.
    void DrawToGraphics(Gdiplus::Graphics* pGraphics) override;
    // Fill, node colours, outline and, with `overlay`, the edit overlay in mesh edit mode.
    void DrawBody(Gdiplus::Graphics& graphics, bool overlay = true);
    void PaintNodeColors(const Gdiplus::GraphicsPath& outline, Gdiplus::Graphics& graphics);
    void PaintRowRun(Gdiplus::Graphics& graphics, int32_t row, int32_t first, int32_t last);
    void PaintColumnRun(Gdiplus::Graphics& graphics, int32_t column, int32_t first, int32_t last);
    void PaintNodeSpot(Gdiplus::Graphics& graphics, int32_t row, int32_t column);
    void DrawEditOverlay(Gdiplus::Graphics& graphics);
    void DrawPatchFrame(Gdiplus::Graphics& graphics, int32_t row, int32_t column);
    void DrawNodeHandles(Gdiplus::Graphics& graphics, int32_t row, int32_t column);
    // The selection handles, at zooms whose integer part is 1 and never in output renders.
    void DrawTracker(Gdiplus::Graphics& graphics) const;

    // The outline is kept as its own points: the stored path follows them in page units.
    void SetPath(Gdiplus::GraphicsPath* pPath) override;

    // The first grid: 3 x 3 nodes placed on the outline (Mesh Fill).
    void InitGrid();
    void InitNodes(const Gdiplus::GraphicsPath& path);
    void InitLeftNode(const Gdiplus::RectF& box);
    void InitTopNode(const Gdiplus::RectF& box);
    void InitRightNode(const Gdiplus::RectF& box);
    void InitBottomNode(const Gdiplus::RectF& box);
    void InitTopLeftNode();
    void InitTopRightNode();
    void InitBottomRightNode();
    void InitBottomLeftNode();
    void InitCenterNode();

    // Outline operations; points are compared as exact float pairs.
    // Adds the outline as one closed Bezier chain; stores the corner points while unset.
    void AddOutlinePath(Gdiplus::GraphicsPath* pPath);
    BOOL AreAdjacentAnchors(const Gdiplus::PointF& p, const Gdiplus::PointF& q) const;
    // The anchor half way between the anchors at p and q along the shorter way; -1 when either
    // is not on the outline.
    int32_t FindMidwayAnchor(const Gdiplus::PointF& p, const Gdiplus::PointF& q) const;
    // Inserts `point` before the later of the first points equal to p and q; false (nothing
    // changed) when either is missing or the outline is full.
    bool InsertOutlinePoint(const Gdiplus::PointF& p, const Gdiplus::PointF& q, const Gdiplus::PointF& point);
    // Moves the first point equal to `at` (and, unless `pointOnly`, its neighbours) by (dx, dy),
    // then refreshes the outline path and the corner points.
    void MoveOutlinePointAt(BOOL pointOnly, float dx, float dy, const Gdiplus::PointF& at);
    // Rebuilds the stored outline path and the corner points from the outline.
    void RefreshOutlinePath();

    // Hit tests, relative to the bounds' top-left. The patch under the point becomes the
    // selected patch (mode 2); the grid line test answers 1 on a row curve, 2 on a column curve.
    BOOL HitTestPatch(const Gdiplus::Graphics* pGraphics, float x, float y);
    int32_t HitTestGridLine(float x, float y) const;
    // Whether a node, a handle of the selected node or a marked outline point lies under the
    // point; with `select` the hit part becomes the selection (and a miss selects the patch
    // under the point, if any).
    bool HitTestEditPart(float x, float y, bool select);

    // Editing.
    void AddRow(int32_t row);
    void AddColumn(int32_t column);
    void DeleteRow(int32_t row);
    void DeleteColumn(int32_t column);
    void DragSelectedNode(float x, float y);
    void MoveOutlineNode(float x, float y);
    void SetNodeColor(COLORREF color, int32_t alpha);
    void RemoveNodeColor();
    void ApplyToRow();
    void ApplyToColumn();
    void ClearNodeColors();

    // The grid exists: a node array and non-zero rows and columns.
    bool HasGrid() const { return m_pNodes && m_nRows > 0 && m_nColumns > 0; }
    int32_t NodeCount() const { return HasGrid() ? (m_nRows + 1) * (m_nColumns + 1) : 0; }
    MeshNode& Node(int32_t row, int32_t column) { return m_pNodes[size_t(column + row * (m_nColumns + 1))]; }
    const MeshNode& Node(int32_t row, int32_t column) const
    {
        return m_pNodes[size_t(column + row * (m_nColumns + 1))];
    }
    // A new node array of the given size, every field 0; replaces the grid.
    void AllocateNodes(int32_t rows, int32_t columns);
    // The point before and after outline point i across the closing point.
    int32_t OutlineBefore(int32_t i) const { return i == 0 ? m_nOutlinePoints - 2 : i - 1; }
    int32_t OutlineAfter(int32_t i) const { return i == m_nOutlinePoints - 1 ? 1 : i + 1; }
    // Whether the selected node index lies on the grid.
    bool HasSelectedNode() const { return m_nSelNode >= 0 && m_nSelNode < NodeCount(); }
    void ClearNodeSelection();

    std::unique_ptr<MeshNode[]> m_pNodes;
    int32_t m_nRows = 0;
    int32_t m_nColumns = 0;
    int32_t m_nSelNode = -1;
    int32_t m_nSelPart = 0;
    int32_t m_nSelMode = 0;
    int32_t m_nSelPatchRow = -1;
    int32_t m_nSelPatchColumn = -1;
    int32_t m_nSelOutlinePoint = -1;
    BOOL m_bMeshEdit = FALSE;
    int32_t m_nHorzFillAlpha = 0;
    int32_t m_nHorzFillStep = 1;
    int32_t m_nVertFillAlpha = 0;
    int32_t m_nVertFillStep = 1;
    Gdiplus::PointF m_aOutline[kMaxOutlinePoints];
    int32_t m_nOutlinePoints = 0;

    // How the first grid places its edge-middle and corner nodes, and how a new row or
    // column splits the grid lines it crosses.
    struct EdgePlacement;
    struct CornerPlacement;
    struct GridLineSplit;

private:
    void InitEdgeNode(const EdgePlacement& edge, const Gdiplus::RectF& box);
    void SetCommonDefaults();
    void PaintRun(Gdiplus::Graphics& graphics, bool rows, int32_t line, int32_t first, int32_t last, int32_t group = 1);
    // How many neighbouring strokes of each bundle are drawn as one: 1 unless the bundles
    // together would draw their curves past a budget, at `pixelsPerUnit` device pixels a unit.
    int32_t BundleGroup(double pixelsPerUnit) const;
    // The grid curve of a run and the largest distance across it; 0 spread for a lone node.
    float RunChain(bool rows, int32_t line, int32_t first, int32_t last, std::vector<Gdiplus::PointF>& chain) const;
    // The closed curve through the lone node's four neighbours that bounds its spot.
    void SpotBoundary(int32_t row, int32_t column, Gdiplus::GraphicsPath& path) const;
    // Visits the runs along node rows, then along columns, then the lone coloured nodes.
    template <class Run, class Spot>
    void VisitNodeColors(Run run, Spot spot) const;
    // The device pixels the spots fill inside `visible` (world units), counted with overlaps:
    // a spot that covers the mesh counts its whole area each time.
    double SpotPixels(const Gdiplus::RectF& visible, double pixelsPerUnit) const;
    int32_t FirstOutlineIndex(const Gdiplus::PointF& p) const;
    int32_t LastOutlineIndex(const Gdiplus::PointF& p) const;
    int32_t NearestAnchor(const Gdiplus::PointF& target) const;
    void InitCornerNode(const CornerPlacement& corner);
    void InsertGridLine(const GridLineSplit& split, int32_t index);
    int32_t GridLineInserts(const GridLineSplit& split, int32_t index) const;
};

// A Bezier segment P0, P1, P2, P3 split at 0.5, given P1, P1' = (P0 + P1)/2, P2 and
// P2' = (P2 + P3)/2: the point on the segment and the new node's handles toward P0 and P3.
struct MeshSegmentSplit {
    Gdiplus::PointF node, towardStart, towardEnd;
};
MeshSegmentSplit SplitMeshSegment(const Gdiplus::PointF& p1, const Gdiplus::PointF& p1n, const Gdiplus::PointF& p2,
                                  const Gdiplus::PointF& p2n);

// The outline a source path converts into: one closed chain of cubic Bezier segments, every
// straight piece split at its middle into two. Empty when the path holds no segment.
std::vector<Gdiplus::PointF> MeshOutlineOfPath(const Gdiplus::GraphicsPath& path);
