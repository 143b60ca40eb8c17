// Editing a mesh after it exists: grid rows and columns, node and outline drags, node colours.
#include "editing/CMeshObject.h"

#include <algorithm>
#include <vector>

using Gdiplus::PointF;

namespace {

// Works on two linked data sets: the node grid, reached by row and column through Node, and the
// outline points, an anchor at every third index with handles between. InsertGridLine does the
// work of AddRow and AddColumn, steered by a GridLineSplit that names the members to use; deleting
// copies the grid without one line. Grid edits swap in a newly allocated node array, so node
// references and m_nSelNode do not survive them unchanged. Where a border node or handle moves,
// the outline must be told its old position before the node is overwritten.
PointF Half(const PointF& a, const PointF& b) { return PointF((a.X + b.X) / 2.0f, (a.Y + b.Y) / 2.0f); }

// The coefficients of the handles beside a new or removed line are the single-precision 0.67
// and 0.33, multiplied in double precision.
float Blend(float wa, float a, float wb, float b) { return float(double(wa) * double(a) + double(wb) * double(b)); }

// Per channel the truncated average of two colours; the high byte is 0.
COLORREF AverageColor(COLORREF a, COLORREF b)
{
    // The sums are taken as int, so 255 + 100 does not wrap in a byte and gives 177.
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

} // namespace

MeshSegmentSplit SplitMeshSegment(const PointF& p1, const PointF& p1n, const PointF& p2, const PointF& p2n)
{
    // p1n and p2n must be p1 and p2 already moved halfway to their nodes. The average of the four
    // is then the curve's point at t = 0.5. With nodes at X 0 and 120 and handles at 40 and 80,
    // p1n is 20, p2n is 100 and the node lands at 60.
    MeshSegmentSplit s;
    s.node = PointF((p1.X + p2.X + p1n.X + p2n.X) / 4.0f, (p1.Y + p2.Y + p1n.Y + p2n.Y) / 4.0f);
    const PointF half(s.node.X / 2.0f, s.node.Y / 2.0f);
    // Halfway between the new node and the midpoint of p1 and p1n: in the example above 30 + (40 +
    // 20) / 4 = 45, and 75 on the other side.
    s.towardStart = PointF(half.X + (p1.X + p1n.X) / 4.0f, half.Y + (p1.Y + p1n.Y) / 4.0f);
    s.towardEnd = PointF(half.X + (p2.X + p2n.X) / 4.0f, half.Y + (p2.Y + p2n.Y) / 4.0f);
    return s;
}

// A new row splits every column curve between node rows r and r + 2; a new column every row
// curve. A is the node before the new one, B the node after it, N the new node.
struct CMeshObject::GridLineSplit {
    // True for a new row: index then counts rows, and the curves being split are the columns.
    bool rows;
    PointF MeshNode::*aSplit;        // A's handle toward B, and N's toward B
    PointF MeshNode::*bSplit;        // B's handle toward A, and N's toward A
    PointF MeshNode::*crossBefore;   // N's handle toward the previous new node
    // N's handle toward the next new node.
    PointF MeshNode::*crossAfter;
    // New nodes of a row lie side by side, so X is blended and Y averaged; for a column it is the
    // other way round.
    float PointF::*mixed;            // the cross handles' coordinate blended with the neighbour
    float PointF::*averaged;
    // Tells which outline neighbour of an anchor is the handle toward A. On the last border line
    // the direction is reversed.
    bool towardAFollowsOnFirstBorder;   // on the first border line the outline runs from B to A
};

namespace {
constexpr CMeshObject::GridLineSplit kRowSplit{true,  &MeshNode::ptDown, &MeshNode::ptUp, &MeshNode::ptLeft,
                                               &MeshNode::ptRight, &PointF::X, &PointF::Y, true};
constexpr CMeshObject::GridLineSplit kColumnSplit{false, &MeshNode::ptRight, &MeshNode::ptLeft, &MeshNode::ptUp,
                                                  &MeshNode::ptDown, &PointF::Y, &PointF::X, false};
}

int32_t CMeshObject::GridLineInserts(const GridLineSplit& split, int32_t index) const
{
    // The number of the last curve crossed by the new line; curves run from 0 to this value
    // inclusive.
    const int32_t lines = split.rows ? m_nColumns : m_nRows;
    int32_t inserts = 0;
    // Only the first and last curve lie on the border, so a new line adds at most 6 outline
    // points.
    for (const int32_t i : {0, lines}) {
        const MeshNode& a = split.rows ? Node(index, i) : Node(i, index);
        const MeshNode& b = split.rows ? Node(index + 1, i) : Node(i, index + 1);
        if (AreAdjacentAnchors(a.ptNode, b.ptNode))
            inserts += 3;
    }
    return inserts;
}

void CMeshObject::InsertGridLine(const GridLineSplit& split, int32_t index)
{
    // Kept because AllocateNodes replaces the counts, while the old array is still read with the
    // old row width. The index names the patch row or column to split, so the last node line is
    // refused: nothing lies beyond it.
    const int32_t oldRows = m_nRows, oldColumns = m_nColumns;
    if (!HasGrid() || index < 0 || index >= (split.rows ? oldRows : oldColumns))
        return;
    const bool nodeSelected = HasSelectedNode();
    // Decoded before the grid changes, since the same number means another node once the row width
    // differs.
    const int32_t selRow = m_nSelNode / (oldColumns + 1), selColumn = m_nSelNode % (oldColumns + 1);
    // The outline keeps its 1,000 points: a line whose border points would not fit is refused.
    if (m_nOutlinePoints + GridLineInserts(split, index) > kMaxOutlinePoints)
        return;
    // Taken only after every refusal, so a refused insert leaves the mesh untouched. The old array
    // stays readable until the function ends.
    std::unique_ptr<MeshNode[]> old = std::move(m_pNodes);
    const auto oldNode = [&](int32_t r, int32_t c) -> const MeshNode& { return old[size_t(c + r * (oldColumns + 1))]; };
    AllocateNodes(oldRows + (split.rows ? 1 : 0), oldColumns + (split.rows ? 0 : 1));
    for (int32_t r = 0; r <= m_nRows; ++r) {
        for (int32_t c = 0; c <= m_nColumns; ++c) {
            const int32_t along = split.rows ? r : c;
            const auto source = [&](int32_t k) -> const MeshNode& {
                return split.rows ? oldNode(k, c) : oldNode(r, k);
            };
            if (along <= index)
                Node(r, c) = source(along);
            else if (along > index + 1)
                Node(r, c) = source(along - 1);
            else
                Node(r, c).ptNode = Half(source(index).ptNode, source(index + 1).ptNode);
        }
    }
    const int32_t lines = split.rows ? m_nColumns : m_nRows;
    // i picks the crossed curve; k is 0 for A, 1 for N and 2 for B.
    const auto at = [&](int32_t i, int32_t k) -> MeshNode& { return split.rows ? Node(index + k, i) : Node(i, index + k); };
    for (int32_t i = 0; i <= lines; ++i) {
        MeshNode& a = at(i, 0);
        MeshNode& n = at(i, 1);
        MeshNode& b = at(i, 2);
        const bool border = i == 0 || i == lines;
        const bool adjacent = border && AreAdjacentAnchors(a.ptNode, b.ptNode);
        // The old handle is kept in p1: the outline point is looked up by that position, and the
        // split below needs it as well.
        const PointF p1 = a.*split.aSplit, p1n = Half(p1, a.ptNode);
        a.*split.aSplit = p1n;
        if (adjacent)
            MoveOutlinePointAt(TRUE, p1n.X - p1.X, p1n.Y - p1.Y, p1);
        const PointF p2 = b.*split.bSplit, p2n = Half(p2, b.ptNode);
        b.*split.bSplit = p2n;
        if (adjacent)
            MoveOutlinePointAt(TRUE, p2n.X - p2.X, p2n.Y - p2.Y, p2);
        const MeshSegmentSplit s = SplitMeshSegment(p1, p1n, p2, p2n);
        n.ptNode = s.node;
        n.*split.bSplit = s.towardStart;
        n.*split.aSplit = s.towardEnd;
        // The cross handles: one coordinate averaged, the other a third of the way toward the
        // neighbouring new node (the next one still at its first position).
        PointF& before = n.*split.crossBefore;
        PointF& after = n.*split.crossAfter;
        before.*split.averaged = ((a.*split.crossBefore).*split.averaged + (b.*split.crossBefore).*split.averaged) / 2.0f;
        // The first curve has no previous new node, so both coordinates are averaged there.
        // Otherwise, with this node at 90 and the previous one at 30, the handle goes to 0.67 * 90
        // + 0.33 * 30 = 70.2.
        before.*split.mixed = i == 0 ? ((a.*split.crossBefore).*split.mixed + (b.*split.crossBefore).*split.mixed) / 2.0f
                                     : Blend(0.67f, n.ptNode.*split.mixed, 0.33f, at(i - 1, 1).ptNode.*split.mixed);
        after.*split.averaged = ((a.*split.crossAfter).*split.averaged + (b.*split.crossAfter).*split.averaged) / 2.0f;
        after.*split.mixed = i == lines ? ((a.*split.crossAfter).*split.mixed + (b.*split.crossAfter).*split.mixed) / 2.0f
                                        : Blend(0.67f, n.ptNode.*split.mixed, 0.33f, at(i + 1, 1).ptNode.*split.mixed);
        if (adjacent) {
            // The order matters, as each call names the two points it inserts between. The anchor
            // goes in first between the shortened handles, then a handle on either side of it,
            // giving p1n, handle, N, handle, p2n.
            InsertOutlinePoint(p1n, p2n, n.ptNode);
            InsertOutlinePoint(p1n, n.ptNode, n.*split.bSplit);
            InsertOutlinePoint(n.ptNode, p2n, n.*split.aSplit);
        } else if (border && m_nOutlinePoints >= 4) {
            // The outline may already have an anchor between A and B. The new node then takes over
            // that anchor and its two handles, and the outline gains no points.
            const int32_t k = FindMidwayAnchor(a.ptNode, b.ptNode);
            if (k >= 0) {
                // For a row on the first column this is true, so the handle toward A is the
                // outline point after the anchor; on the last column it is the one before.
                const bool towardAFollows = (i == 0) == split.towardAFollowsOnFirstBorder;
                n.ptNode = m_aOutline[k];
                n.*split.bSplit = m_aOutline[towardAFollows ? OutlineAfter(k) : OutlineBefore(k)];
                n.*split.aSplit = m_aOutline[towardAFollows ? OutlineBefore(k) : OutlineAfter(k)];
            }
        }
        n.nReserved = 0;
        n.bSelected = FALSE;
        n.bColored = FALSE;
        // One coloured neighbour is not enough: the new node is coloured only when both A and B
        // are.
        if (a.bColored && b.bColored) {
            n.clrColor = AverageColor(a.clrColor, b.clrColor);
            n.nAlpha = int32_t((uint32_t(a.nAlpha) + uint32_t(b.nAlpha)) / 2u);
            n.fFocus = (a.fFocus + b.fFocus) / 2.0f;
            n.bColored = TRUE;
        } else {
            // An uncoloured node: colour word 0, opaque, no focus.
            n.clrColor = 0;
            n.nAlpha = 255;
            n.fFocus = 0.0f;
        }
    }
    // The selected node keeps its selection at its new place in the grid.
    if (nodeSelected) {
        // Only lines past the index move on. In a grid 4 nodes wide, node 5 is row 1, column 1;
        // after a column is added at index 0 it is column 2 in a width of 5, so node 7.
        const int32_t r = split.rows && selRow > index ? selRow + 1 : selRow;
        const int32_t c = !split.rows && selColumn > index ? selColumn + 1 : selColumn;
        m_nSelNode = c + r * (m_nColumns + 1);
    }
}

void CMeshObject::AddRow(int32_t row) { InsertGridLine(kRowSplit, row); }

void CMeshObject::AddColumn(int32_t column) { InsertGridLine(kColumnSplit, column); }

void CMeshObject::DeleteRow(int32_t row)
{
    // Border rows cannot be deleted, so a mesh with a single patch row has nothing to delete.
    if (!HasGrid() || row < 1 || row > m_nRows - 1)
        return;
    std::unique_ptr<MeshNode[]> old = std::move(m_pNodes);
    const int32_t columns = m_nColumns;
    AllocateNodes(m_nRows - 1, columns);
    // The row width stays the same here. Deleting row 2 of a mesh with node rows 0 to 4 fills new
    // rows 2 and 3 from old rows 3 and 4.
    for (int32_t r = 0; r <= m_nRows; ++r)
        for (int32_t c = 0; c <= columns; ++c)
            Node(r, c) = old[size_t(c + (r < row ? r : r + 1) * (columns + 1))];
    for (int32_t c = 0; c <= columns; ++c) {
        MeshNode& up = Node(row - 1, c);
        MeshNode& down = Node(row, c);
        // The handles that pointed at the removed row now span a longer gap, so they are set a
        // third of the way in. Nodes at Y 0 and 90 give 29.7 and 60.3; X is left as it was.
        up.ptDown.Y = Blend(0.67f, up.ptNode.Y, 0.33f, down.ptNode.Y);
        down.ptUp.Y = Blend(0.33f, up.ptNode.Y, 0.67f, down.ptNode.Y);
    }
    // The selected node may be gone: nothing stays selected.
    ClearNodeSelection();
}

void CMeshObject::DeleteColumn(int32_t column)
{
    if (!HasGrid() || column < 1 || column > m_nColumns - 1)
        return;
    std::unique_ptr<MeshNode[]> old = std::move(m_pNodes);
    // Needed after AllocateNodes, because the old array is indexed with the old row width.
    const int32_t oldColumns = m_nColumns;
    AllocateNodes(m_nRows, oldColumns - 1);
    for (int32_t r = 0; r <= m_nRows; ++r)
        for (int32_t c = 0; c <= m_nColumns; ++c)
            Node(r, c) = old[size_t((c < column ? c : c + 1) + r * (oldColumns + 1))];
    for (int32_t r = 0; r <= m_nRows; ++r) {
        MeshNode& left = Node(r, column - 1);
        MeshNode& right = Node(r, column);
        // As in DeleteRow, but along X; the handles' Y is left alone.
        left.ptRight.X = Blend(0.67f, left.ptNode.X, 0.33f, right.ptNode.X);
        right.ptLeft.X = Blend(0.33f, left.ptNode.X, 0.67f, right.ptNode.X);
    }
    ClearNodeSelection();
}

void CMeshObject::DragSelectedNode(float x, float y)
{
    if (!HasSelectedNode())
        return;
    const int32_t r = m_nSelNode / (m_nColumns + 1), c = m_nSelNode % (m_nColumns + 1);
    // Only nodes on the edge of the grid can have counterparts on the outline.
    const bool border = r == 0 || r == m_nRows || c == 0 || c == m_nColumns;
    MeshNode& node = m_pNodes[size_t(m_nSelNode)];
    const PointF p(x, y);
    // The order fixes the meaning of m_nSelPart: 1 left, 2 up, 3 right, 4 down, while 5 is the
    // node itself. Other values move nothing.
    PointF* const handles[] = {&node.ptLeft, &node.ptUp, &node.ptRight, &node.ptDown};
    if (m_nSelPart >= 1 && m_nSelPart <= 4) {
        PointF& handle = *handles[m_nSelPart - 1];
        // An outer handle lies on no outline point: only the handle moves.
        if (border)
            MoveOutlinePointAt(TRUE, p.X - handle.X, p.Y - handle.Y, handle);
        handle = p;
    } else if (m_nSelPart == 5) {
        // Taken before the node moves. All four handles shift by the same amount, so their offsets
        // from the node stay the same.
        const float dx = p.X - node.ptNode.X, dy = p.Y - node.ptNode.Y;
        if (border)
            MoveOutlinePointAt(FALSE, dx, dy, node.ptNode);
        node.ptNode = p;
        for (PointF* h : handles) {
            h->X += dx;
            h->Y += dy;
        }
    }
}

void CMeshObject::MoveOutlineNode(float x, float y)
{
    const int32_t i = m_nSelOutlinePoint, n = m_nOutlinePoints;
    // Fewer than 4 points do not make one Bezier segment.
    if (i < 0 || i >= n || n < 4)
        return;
    const float dx = x - m_aOutline[i].X, dy = y - m_aOutline[i].Y;
    m_aOutline[i] = PointF(x, y);
    // The starting anchor is stored twice.
    if (i == 0)
        m_aOutline[n - 1] = m_aOutline[0];
    if (i == n - 1)
        m_aOutline[0] = m_aOutline[n - 1];
    // An anchor carries its two neighbouring handles along; a handle, whose index is no multiple
    // of 3, moves alone.
    if (i % 3 == 0) {
        for (const int32_t k : {OutlineBefore(i), OutlineAfter(i)}) {
            m_aOutline[k].X += dx;
            m_aOutline[k].Y += dy;
        }
    }
}

void CMeshObject::SetNodeColor(COLORREF color, int32_t alpha)
{
    // Mode 2 colours the four corners of the selected patch. The patch must lie below the last row
    // and column, because r + 1 and c + 1 are read too.
    if (m_nSelMode == 2 && HasGrid() && m_nSelPatchRow >= 0 && m_nSelPatchRow < m_nRows && m_nSelPatchColumn >= 0 &&
        m_nSelPatchColumn < m_nColumns) {
        const int32_t r = m_nSelPatchRow, c = m_nSelPatchColumn;
        for (MeshNode* node : {&Node(r, c), &Node(r, c + 1), &Node(r + 1, c), &Node(r + 1, c + 1)}) {
            // bColored must be tested before it is set below: a coloured corner mixes with the new
            // colour, an uncoloured one takes it as it is. Alpha and focus are replaced, not
            // mixed.
            node->clrColor = node->bColored ? AverageColor(node->clrColor, color) : color;
            node->bColored = TRUE;
            node->nAlpha = alpha;
            node->fFocus = 0.25f;
        }
    } else if (m_nSelMode == 1 && HasSelectedNode()) {
        MeshNode& node = m_pNodes[size_t(m_nSelNode)];
        node.bColored = TRUE;
        node.clrColor = color;
        node.nAlpha = alpha;
        node.fFocus = 0.0f;
    }
}

void CMeshObject::RemoveNodeColor()
{
    if (!HasSelectedNode())
        return;
    MeshNode& node = m_pNodes[size_t(m_nSelNode)];
    node.bColored = FALSE;
    node.clrColor = 0;
    node.nAlpha = 0;
    node.fFocus = 0.0f;
}

void CMeshObject::ApplyToRow()
{
    if (!HasSelectedNode())
        return;
    // A copy, since the loop also writes to the selected node. An uncoloured source passes that
    // state on and uncolours the row.
    const MeshNode source = m_pNodes[size_t(m_nSelNode)];
    const int32_t r = m_nSelNode / (m_nColumns + 1);
    for (int32_t c = 0; c <= m_nColumns; ++c) {
        Node(r, c).bColored = source.bColored;
        Node(r, c).clrColor = source.clrColor;
        Node(r, c).nAlpha = source.nAlpha;
    }
}

void CMeshObject::ApplyToColumn()
{
    if (!HasSelectedNode())
        return;
    const MeshNode source = m_pNodes[size_t(m_nSelNode)];
    // In a grid 5 nodes wide, node 7 is in column 2 (7 % 5) and row 1 (7 / 5).
    const int32_t c = m_nSelNode % (m_nColumns + 1);
    for (int32_t r = 0; r <= m_nRows; ++r) {
        Node(r, c).bColored = source.bColored;
        Node(r, c).clrColor = source.clrColor;
        Node(r, c).nAlpha = source.nAlpha;
    }
}

void CMeshObject::ClearNodeColors()
{
    for (int32_t i = 0; i < NodeCount(); ++i) {
        m_pNodes[size_t(i)].bColored = FALSE;
        // The fill colour is stored here, whereas RemoveNodeColor stores 0.
        m_pNodes[size_t(i)].clrColor = m_clrFill;
        m_pNodes[size_t(i)].nAlpha = 0;
    }
}
