// The mesh object's data, constructors, first grid, outline operations and hit tests.
#include "editing/CMeshObject.h"

#include "core/ObjectId.h"
#include "core/ObjectStyleTypes.h"
#include "curves/PathArrays.h"
#include "editing/MeshKind.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Region.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

PointF Half(const PointF& a, const PointF& b) { return PointF((a.X + b.X) / 2.0f, (a.Y + b.Y) / 2.0f); }
// The weights are used as given and are not scaled to add up to one, so the caller must pass a
// pair such as 0.65 and 0.35 to get a point on the line between a and b.
PointF Mix(float wa, const PointF& a, float wb, const PointF& b)
{
    return PointF(wa * a.X + wb * b.X, wa * a.Y + wb * b.Y);
}

// A straight piece from p to q as two Bezier segments through its middle (p not appended);
// p and q are copies, since they may be points of the chain that grows.
void AppendSplitLine(std::vector<PointF>& chain, const PointF p, const PointF q)
{
    // Six points go in, two controls and an end for each half. From (0,0) to (20,0) they lie at x
    // = 3.5, 6.5, 10, 13.5, 16.5 and 20. The middle thus becomes an anchor of its own, which later
    // gives the grid's edge nodes a side middle to sit on.
    const PointF m = Half(p, q);
    chain.push_back(Mix(0.65f, p, 0.35f, m));
    chain.push_back(Mix(0.35f, p, 0.65f, m));
    chain.push_back(m);
    chain.push_back(Mix(0.65f, m, 0.35f, q));
    chain.push_back(Mix(0.35f, m, 0.65f, q));
    chain.push_back(q);
}

// Joins a piece starting at `start` to the chain: a chain ending elsewhere (the jump to the
// next figure) is carried there by a straight piece, so the chain stays one Bezier run.
void JoinPieceAt(std::vector<PointF>& chain, const PointF& start)
{
    // The comparison is exact. A chain that already ends at the start needs nothing, and adding
    // the point again would break the rule that anchors sit at every third index.
    if (chain.empty())
        chain.push_back(start);
    else if (!(chain.back() == start))
        AppendSplitLine(chain, chain.back(), start);
}

// A square four units wide centred on p, its edges included: a click at (12, 8) still hits a point
// at (10, 10).
bool InSquare(const PointF& p, float x, float y) { return std::fabs(x - p.X) <= 2.0f && std::fabs(y - p.Y) <= 2.0f; }

} // namespace

// Turns lines and curves alike into one closed Bezier chain of 1 + 3k points. A closed rectangle
// of four points gives 25: the start, six points for each of its three drawn sides, and six for
// the side that the close flag implies. The result is empty when the path holds no piece that can
// be drawn.
std::vector<PointF> MeshOutlineOfPath(const GraphicsPath& path)
{
    const std::vector<PointF> p = PathPointsOf(path);
    const std::vector<BYTE> t = PathTypesOf(path);
    const int32_t n = int32_t(p.size());
    std::vector<PointF> chain;
    int32_t figureStart = 0;
    // Each piece runs from the point before it, so the walk starts at the second point; the first
    // is the start of the first figure, as figureStart already says.
    for (int32_t i = 1; i < n; ++i) {
        const int type = t[size_t(i)] & Gdiplus::PathPointTypePathTypeMask;
        const bool closes = (t[size_t(i)] & Gdiplus::PathPointTypeCloseSubpath) != 0;
        if (type == Gdiplus::PathPointTypeLine) {
            JoinPieceAt(chain, p[size_t(i - 1)]);
            AppendSplitLine(chain, p[size_t(i - 1)], p[size_t(i)]);
            if (closes && !(p[size_t(i)] == p[size_t(figureStart)]))
                AppendSplitLine(chain, p[size_t(i)], p[size_t(figureStart)]);
        } else if (type == Gdiplus::PathPointTypeBezier && i + 2 < n) {
            // A curve takes three path points, and the test above makes sure they are all there.
            // Its start is the previous path point, already in the chain unless a new figure has
            // begun.
            JoinPieceAt(chain, p[size_t(i - 1)]);
            chain.insert(chain.end(), {p[size_t(i)], p[size_t(i + 1)], p[size_t(i + 2)]});
            // A closed figure whose last piece ends away from its start is drawn closed.
            const bool figureCloses = (t[size_t(i + 2)] & Gdiplus::PathPointTypeCloseSubpath) != 0;
            if (figureCloses && !(p[size_t(i + 2)] == p[size_t(figureStart)]))
                AppendSplitLine(chain, p[size_t(i + 2)], p[size_t(figureStart)]);
            // Together with the loop's own step this passes the curve's three points, so its
            // second control and its end are not read as pieces of their own.
            i += 2;
        } else if (type == Gdiplus::PathPointTypeStart) {
            figureStart = i;
        }
    }
    // Fewer than four points cannot hold one Bezier segment. The early return also keeps the calls
    // to back and front below away from an empty chain.
    if (chain.size() < 4)
        return {};
    // The mesh outline is closed: an open source is closed by a straight piece.
    if (!(chain.back() == chain.front()))
        AppendSplitLine(chain, chain.back(), chain.front());
    return chain;
}

// ---------------------------------------------------------------- constructors

// What every constructor sets alike: kind, identifier, no grid, the page's defaults for the
// outline and the fill colours.
void CMeshObject::SetCommonDefaults()
{
    RegisterMeshKind();
    m_nKind = OBJ_MESH;
    m_strId = NewGuidString();
    m_nPage = 0;
    m_bSelected = FALSE;
    m_bLocked = FALSE;
    m_bNoOutline = FALSE;
    m_fLineWidth = 1.0f;
    m_fLine2Width = 2.0f;
    m_clrFill = RGB(127, 127, 127);
    m_clrFill2 = RGB(216, 229, 248);
    m_clrShadow = RGB(127, 127, 127);
    m_byFillAlpha = 255;
    m_byLineAlpha = 255;
    m_nDashStyle = 0;
    m_nRotation = 0;
    m_bFlipH = FALSE;
    m_bFlipV = FALSE;
    m_bGrouped = FALSE;
    m_rcGroup = CRect(0, 0, 0, 0);
}

CMeshObject::CMeshObject()
{
    SetCommonDefaults();
    m_rcBounds = CRect(0, 0, 0, 0);
    m_clrLine = RGB(255, 255, 0);
    m_clrLine2 = RGB(255, 0, 0);
    m_byShadowAlpha = 255;
    m_byFill2Alpha = 255;
    m_byFill1Alpha = 255;
    m_nFillType = 0;
    m_nFillMode = 0;
    m_n3DMode = 0;
}

// The base is default-constructed, not copied, so its fields come over only where they are
// assigned below; a new field that copies should carry must be added here. The copy gets an
// identifier of its own and a grid of its own, sharing no nodes with the source.
CMeshObject::CMeshObject(const CMeshObject& s) : CDiagramObject()
{
    // This constructor does not go through SetCommonDefaults, so registration, kind and identifier
    // are repeated here.
    RegisterMeshKind();
    m_nKind = OBJ_MESH;
    m_strId = NewGuidString();
    m_nPage = s.m_nPage;
    m_nLayer = s.m_nLayer;
    m_bSelected = s.m_bSelected;
    m_bLocked = s.m_bLocked;
    m_rcBounds = s.m_rcBounds;
    std::copy(std::begin(s.m_ptCorners), std::end(s.m_ptCorners), std::begin(m_ptCorners));
    m_nRotation = s.m_nRotation;
    m_nPerspective = s.m_nPerspective;
    m_fLineWidth = s.m_fLineWidth;
    m_clrLine = s.m_clrLine;
    m_byLineAlpha = s.m_byLineAlpha;
    m_nDashStyle = s.m_nDashStyle;
    m_clrLine2 = s.m_clrLine2;
    m_fLine2Width = s.m_fLine2Width;
    m_bFilled = s.m_bFilled;
    m_clrFill = s.m_clrFill;
    m_clrFill2 = s.m_clrFill2;
    m_byFillAlpha = s.m_byFillAlpha;
    m_nFillMode = s.m_nFillMode;
    m_bNoOutline = s.m_bNoOutline;
    m_byShadowAlpha = s.m_byShadowAlpha;
    m_bFlipH = s.m_bFlipH;
    m_bFlipV = s.m_bFlipV;
    m_bGrouped = s.m_bGrouped;
    m_rcGroup = s.m_rcGroup;
    m_n3DMode = 0;
    m_nHorzFillAlpha = s.m_nHorzFillAlpha;
    m_nHorzFillStep = s.m_nHorzFillStep;
    m_nVertFillAlpha = s.m_nVertFillAlpha;
    m_nVertFillStep = s.m_nVertFillStep;
    m_nSelMode = s.m_nSelMode;
    m_nSelPatchRow = s.m_nSelPatchRow;
    m_nSelPatchColumn = s.m_nSelPatchColumn;
    m_nSelOutlinePoint = s.m_nSelOutlinePoint;
    m_nSelNode = s.m_nSelNode;
    m_nSelPart = s.m_nSelPart;
    m_bMeshEdit = s.m_bMeshEdit;
    // The count is clamped before it bounds the copy, so the copy cannot run past the fixed array.
    m_nOutlinePoints = std::clamp(s.m_nOutlinePoints, 0, kMaxOutlinePoints);
    std::copy(s.m_aOutline, s.m_aOutline + m_nOutlinePoints, m_aOutline);
    if (s.HasGrid()) {
        // Allocation sets the row and column counts of this object, so it has to come before the
        // loop. The nodes are copied whole, then their selection flags are cleared.
        AllocateNodes(s.m_nRows, s.m_nColumns);
        for (int32_t i = 0; i < NodeCount(); ++i) {
            m_pNodes[size_t(i)] = s.m_pNodes[size_t(i)];
            m_pNodes[size_t(i)].nReserved = 0;
            m_pNodes[size_t(i)].bSelected = FALSE;
        }
    }
}

CMeshObject::CMeshObject(const PointF* points, int32_t count, int32_t sourceKind, int32_t left, int32_t top,
                         int32_t right, int32_t bottom)
{
    SetCommonDefaults();
    m_rcBounds = CRect(left, top, right, bottom);
    m_clrLine = RGB(0, 0, 0);
    m_clrLine2 = RGB(255, 255, 0);
    m_bFilled = FALSE;
    m_nCompoundLine = 0;
    // A null array gives an empty outline whatever the count says, and points beyond the array's
    // capacity are dropped.
    m_nOutlinePoints = points ? std::clamp(count, 0, kMaxOutlinePoints) : 0;
    for (int32_t i = 0; i < m_nOutlinePoints; ++i) {
        PointF p = points[i];
        // Points from a shape are made relative to the top-left of the bounds, while those of
        // other kinds are taken as they come. Negative results are then raised to zero: with left
        // 100 and top 50, a shape point (105, 48) becomes (5, -2) and is stored as (5, 0).
        if (sourceKind == OBJ_SHAPE) {
            p.X -= float(left);
            p.Y -= float(top);
        }
        m_aOutline[i] = PointF(std::max(p.X, 0.0f), std::max(p.Y, 0.0f));
    }
}

CMeshObject::~CMeshObject() = default;

// Nodes sit at the corners of the patches, so there is one more of them each way than there are
// patches: 2 by 2 patches need 9 nodes. Any earlier grid is released with its contents, and the
// new nodes start as all zero bytes.
void CMeshObject::AllocateNodes(int32_t rows, int32_t columns)
{
    const size_t n = size_t(rows + 1) * size_t(columns + 1);
    m_pNodes = std::make_unique<MeshNode[]>(n);
    std::memset(static_cast<void*>(m_pNodes.get()), 0, n * sizeof(MeshNode));
    m_nRows = rows;
    m_nColumns = columns;
}

// Covers the node, the selected part and the mode, but not the selected outline point or patch;
// callers that change those set them themselves.
void CMeshObject::ClearNodeSelection()
{
    m_nSelNode = -1;
    m_nSelMode = 0;
    m_nSelPart = 0;
    for (int32_t i = 0; i < NodeCount(); ++i)
        m_pNodes[size_t(i)].bSelected = FALSE;
}

void CMeshObject::SetPath(GraphicsPath* pPath) { StoreRelativeOutline(*this, pPath); }

// ---------------------------------------------------------------- outline operations

void CMeshObject::AddOutlinePath(GraphicsPath* pPath)
{
    // Only whole segments make a chain.
    const int32_t n = m_nOutlinePoints >= 4 ? 1 + 3 * ((m_nOutlinePoints - 1) / 3) : 0;
    // The rounding drops a tail that does not fill a segment: 25 points are all used, 27 give 25,
    // and fewer than 4 give nothing. The path is left untouched in that last case.
    if (!pPath || n == 0)
        return;
    pPath->AddBeziers(m_aOutline, n);
    pPath->CloseFigure();
    // Adding the path can also change the object: corners 0 and 3 with the same X are worked out
    // again from the path. Otherwise they are kept, unlike in RefreshOutlinePath, which updates
    // them regardless.
    if (m_ptCorners[3].X == m_ptCorners[0].X)
        UpdateCornerPoints(pPath);
}

// Has to follow a change to the outline points, so that the corner points and the stored path
// agree with them. The path is built first because both later steps read it.
void CMeshObject::RefreshOutlinePath()
{
    GraphicsPath path;
    AddOutlinePath(&path);
    UpdateCornerPoints(&path);
    SetPath(&path);
}

// Coordinates must match exactly, so pass a point taken from the outline, not one worked out
// again. In a closed outline the start is stored twice; this search gives 0 for it, while
// LastOutlineIndex gives the repeated last point.
int32_t CMeshObject::FirstOutlineIndex(const PointF& p) const
{
    for (int32_t i = 0; i < m_nOutlinePoints; ++i)
        if (m_aOutline[i] == p)
            return i;
    return -1;
}

int32_t CMeshObject::LastOutlineIndex(const PointF& p) const
{
    for (int32_t i = m_nOutlinePoints - 1; i >= 0; --i)
        if (m_aOutline[i] == p)
            return i;
    return -1;
}

// Neighbouring anchors are three indices apart. The last point repeats the first, so the anchor
// before the start is at n - 4: with 25 points, anchors 0 and 21 are neighbours with a difference
// of 21. Points not found count as not adjacent.
BOOL CMeshObject::AreAdjacentAnchors(const PointF& p, const PointF& q) const
{
    const int32_t i = FirstOutlineIndex(p), j = FirstOutlineIndex(q);
    if (i < 0 || j < 0)
        return FALSE;
    const int32_t d = j - i, n = m_nOutlinePoints;
    return d == 3 || d == -3 || d == n - 4 || d == 4 - n;
}

// Gives the anchor half way along the shorter way round between two anchors, counted in segments
// and not in length. An odd number of segments rounds down. The result is -1 when either point is
// not in the outline.
int32_t CMeshObject::FindMidwayAnchor(const PointF& p, const PointF& q) const
{
    const int32_t i = LastOutlineIndex(p), j = LastOutlineIndex(q);
    if (i < 0 || j < 0)
        return -1;
    const int32_t n = m_nOutlinePoints, d = std::abs(j - i);
    // The direct stretch is the shorter one. With 25 points, anchors 3 and 9 are 6 apart, two
    // segments, so the result is 3 + 3 = 6.
    if (d < n / 2)
        return std::min(i, j) + 3 * ((d / 3) / 2);
    // The way round passes the start, and an exact half also comes here. With 25 points and
    // anchors 21 and 9, s1 is 1 and s2 is 3, so k becomes 21 + 6 = 27.
    const int32_t last = std::max(i, j), first = std::min(i, j);
    const int32_t s1 = (n - 1 - last) / 3, s2 = first / 3;
    int32_t k = last + 3 * ((s1 + s2) / 2);
    // Index n - 1 is the same place as 0, so going past it takes off n - 1 rather than n: 27
    // becomes 3 in an outline of 25 points.
    if (k > n - 1)
        k -= n - 1;
    return k;
}

// Puts the point just before whichever of p and q comes later, so with neighbours it lands between
// them in either order of the arguments. One call shifts later anchors off their every-third
// places; a caller that keeps the chain whole inserts three points. False means that p or q was
// not found or the array is full, and nothing has changed.
bool CMeshObject::InsertOutlinePoint(const PointF& p, const PointF& q, const PointF& point)
{
    const int32_t i = FirstOutlineIndex(p), j = FirstOutlineIndex(q);
    if (i < 0 || j < 0 || m_nOutlinePoints >= kMaxOutlinePoints)
        return false;
    const int32_t k = std::max(i, j);
    // The ranges overlap and move up by one, so the copy has to run from the back to avoid
    // overwriting points not yet moved.
    std::copy_backward(m_aOutline + k, m_aOutline + m_nOutlinePoints, m_aOutline + m_nOutlinePoints + 1);
    m_aOutline[k] = point;
    ++m_nOutlinePoints;
    return true;
}

// Moves the outline point found at the given place and, unless pointOnly is set, the points on
// both sides of it, so an anchor takes its two controls along. When no point matches, nothing
// moves, but the path is still refreshed.
void CMeshObject::MoveOutlinePointAt(BOOL pointOnly, float dx, float dy, const PointF& at)
{
    const int32_t i = FirstOutlineIndex(at);
    const int32_t n = m_nOutlinePoints;
    const auto move = [&](int32_t k) {
        if (k >= 0 && k < n) {
            m_aOutline[k].X += dx;
            m_aOutline[k].Y += dy;
        }
    };
    if (i >= 0) {
        move(i);
        if (!pointOnly) {
            // The start of a closed outline has its twin at n - 1 and its preceding control at n -
            // 2. Both must move with it, or the outline would open at the start.
            if (i == 0) {
                move(n - 1);
                move(n - 2);
                move(1);
            } else {
                move(i - 1);
                move(i + 1);
            }
        }
    }
    RefreshOutlinePath();
}

// ---------------------------------------------------------------- first grid

void CMeshObject::InitGrid()
{
    // The placement tables for edges and corners name rows and columns 0 to 2, so they hold for a
    // grid of 2 by 2 patches. The counts are set before InitNodes, which uses them to size the
    // nodes and the free handles.
    m_nRows = 2;
    m_nColumns = 2;
    GraphicsPath path;
    AddOutlinePath(&path);
    UpdateCornerPoints(&path);
    InitNodes(path);
}

// The order matters: corners are built from the edge-middle nodes on either side and may shorten
// their handles, and the centre is built from the edge nodes too. Corners may also insert outline
// points, so later steps look up anchors by position and not by a remembered index.
void CMeshObject::InitNodes(const GraphicsPath& path)
{
    RectF box;
    path.GetBounds(&box);
    AllocateNodes(m_nRows, m_nColumns);
    InitLeftNode(box);
    InitTopNode(box);
    InitRightNode(box);
    InitBottomNode(box);
    InitTopLeftNode();
    InitTopRightNode();
    InitBottomRightNode();
    InitBottomLeftNode();
    if (NodeCount() >= 5)
        InitCenterNode();
    for (int32_t i = 0; i < NodeCount(); ++i) {
        MeshNode& node = m_pNodes[size_t(i)];
        node.nReserved = 0;
        node.bSelected = FALSE;
        node.bColored = FALSE;
        node.nAlpha = 255;
        node.fFocus = 0.0f;
        // A node never coloured has colour word 0: its neighbours compare it.
        node.clrColor = 0;
    }
}

// Steps by three, so controls are not considered. On a tie the lower index wins, which gives 0
// rather than the repeated last point. When no anchor is closer than 10000 units the result is
// also 0.
int32_t CMeshObject::NearestAnchor(const PointF& target) const
{
    float best = 10000.0f;
    int32_t found = 0;
    for (int32_t i = 0; i < m_nOutlinePoints; i += 3) {
        const float dx = m_aOutline[i].X - target.X, dy = m_aOutline[i].Y - target.Y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

// The edge-middle nodes: where each looks for its anchor and which handles take the outline's
// points before and after it (the rest point out along the other axis).
struct CMeshObject::EdgePlacement {
    // The before and after handles rest on an outline that runs up the left side, along the top to
    // the right, down the right side and back along the bottom. On the left side, then, the point
    // before the anchor lies below it.
    int32_t row, column;
    float tx, ty;   // target as fractions of the box
    PointF MeshNode::*before;
    PointF MeshNode::*after;
    bool horizontalOuter;   // the free handles are ptLeft/ptRight (else ptUp/ptDown)
};

namespace {
using EdgePlacement = CMeshObject::EdgePlacement;
// The Init methods for the edges pick their entries by index, so the order left, top, right,
// bottom must stay.
static constexpr EdgePlacement kEdges[] = {
    {1, 0, 0.0f, 0.5f, &MeshNode::ptDown, &MeshNode::ptUp, true},      // left
    {0, 1, 0.5f, 0.0f, &MeshNode::ptLeft, &MeshNode::ptRight, false},  // top
    {1, 2, 1.0f, 0.5f, &MeshNode::ptUp, &MeshNode::ptDown, true},      // right
    {2, 1, 0.5f, 1.0f, &MeshNode::ptRight, &MeshNode::ptLeft, false},  // bottom
};
}

void CMeshObject::InitLeftNode(const RectF& box) { InitEdgeNode(kEdges[0], box); }
void CMeshObject::InitTopNode(const RectF& box) { InitEdgeNode(kEdges[1], box); }
void CMeshObject::InitRightNode(const RectF& box) { InitEdgeNode(kEdges[2], box); }
void CMeshObject::InitBottomNode(const RectF& box) { InitEdgeNode(kEdges[3], box); }

// The node sits on the anchor nearest to the side's middle, not on the middle itself. Two of its
// handles are the outline's own controls there, so the grid's border follows the outline. An
// outline without a whole segment leaves the node zeroed.
void CMeshObject::InitEdgeNode(const EdgePlacement& edge, const RectF& box)
{
    if (m_nOutlinePoints < 4)
        return;
    // The free handles reach a third of a patch: a box 120 wide with 2 columns gives 20.
    const float w = box.Width / float(3 * m_nColumns), h = box.Height / float(3 * m_nRows);
    // The target is the box's side middle: X + W/2, X + W and so on.
    const auto at = [](float origin, float size, float f) {
        // Just 0 and 1 are told apart; another fraction is taken as the middle, so a table entry
        // of 0.25 would still give one half.
        return f == 0.0f ? origin : f == 1.0f ? origin + size : origin + size / 2.0f;
    };
    const int32_t b = NearestAnchor(PointF(at(box.X, box.Width, edge.tx), at(box.Y, box.Height, edge.ty)));
    MeshNode& node = Node(edge.row, edge.column);
    node.ptNode = m_aOutline[b];
    node.*edge.before = m_aOutline[OutlineBefore(b)];
    node.*edge.after = m_aOutline[OutlineAfter(b)];
    if (edge.horizontalOuter) {
        node.ptLeft = PointF(node.ptNode.X - w, node.ptNode.Y);
        node.ptRight = PointF(node.ptNode.X + w, node.ptNode.Y);
    } else {
        node.ptUp = PointF(node.ptNode.X, node.ptNode.Y - h);
        node.ptDown = PointF(node.ptNode.X, node.ptNode.Y + h);
    }
}

// A corner node between edge-middle nodes A and B: their handles that face each other, the
// corner's handles toward each, and its handles that follow and precede the outline's run.
struct CMeshObject::CornerPlacement {
    // A and B are the edge nodes beside the corner, given by row and column. The id chooses how
    // the corner's outward handles are placed.
    int32_t id;   // 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left
    int32_t row, column;
    int32_t aRow, aColumn;
    PointF MeshNode::*aFacing;
    int32_t bRow, bColumn;
    PointF MeshNode::*bFacing;
    PointF MeshNode::*towardA;
    PointF MeshNode::*towardB;
    // These two are read when the corner snaps to an existing anchor; when the segment is split,
    // the handles toward A and B are used instead.
    PointF MeshNode::*afterAnchor;    // when snapped: the outline's point after the anchor
    PointF MeshNode::*beforeAnchor;
};

namespace {
using CP = PointF MeshNode::*;
constexpr CP kLeft = &MeshNode::ptLeft, kUp = &MeshNode::ptUp, kRight = &MeshNode::ptRight, kDown = &MeshNode::ptDown;
}

void CMeshObject::InitTopLeftNode() { InitCornerNode({0, 0, 0, 1, 0, kUp, 0, 1, kLeft, kDown, kRight, kRight, kDown}); }
void CMeshObject::InitTopRightNode() { InitCornerNode({1, 0, 2, 0, 1, kRight, 1, 2, kUp, kLeft, kDown, kDown, kLeft}); }
void CMeshObject::InitBottomRightNode()
{
    InitCornerNode({2, 2, 2, 1, 2, kDown, 2, 1, kRight, kUp, kLeft, kLeft, kUp});
}
void CMeshObject::InitBottomLeftNode()
{
    // Here A is the left node and B the bottom one, so the outline runs from B to A, against the
    // order of the other three corners. Hence the point after the anchor goes up toward A. The
    // splitting branch still works, since InsertOutlinePoint accepts its two neighbours in either
    // order.
    InitCornerNode({3, 2, 0, 1, 0, kDown, 2, 1, kLeft, kUp, kRight, kUp, kRight});
}

// Has two ways to find the corner: when one outline segment joins A and B it splits that segment
// and adds an anchor, otherwise it takes over an anchor that is already there. A and B must have
// been placed before.
void CMeshObject::InitCornerNode(const CornerPlacement& k)
{
    if (m_nOutlinePoints < 4)
        return;
    MeshNode& corner = Node(k.row, k.column);
    MeshNode& a = Node(k.aRow, k.aColumn);
    MeshNode& b = Node(k.bRow, k.bColumn);
    const MeshNode& left = Node(1, 0);
    const MeshNode& top = Node(0, 1);
    const MeshNode& right = Node(1, 2);
    const MeshNode& bottom = Node(2, 1);
    if (AreAdjacentAnchors(a.ptNode, b.ptNode)) {
        // The outline segment between A and B is split at its middle.
        const PointF oldA = a.*k.aFacing;
        // Halving a curve at its middle halves the outer handles: with the node at (0,0), a handle
        // at (6,0) goes to (3,0). The same shift of (-3,0) is applied to the matching outline
        // point, found by its old position, so oldA must be kept until then.
        const PointF newA = Half(oldA, a.ptNode);
        a.*k.aFacing = newA;
        MoveOutlinePointAt(TRUE, newA.X - oldA.X, newA.Y - oldA.Y, oldA);
        const PointF oldB = b.*k.bFacing;
        const PointF newB = Half(oldB, b.ptNode);
        b.*k.bFacing = newB;
        MoveOutlinePointAt(TRUE, newB.X - oldB.X, newB.Y - oldB.Y, oldB);
        // The split takes the handles from before and after the halving, which is why all four are
        // kept as copies instead of being read back from the nodes.
        const MeshSegmentSplit s = SplitMeshSegment(oldA, newA, oldB, newB);
        corner.ptNode = s.node;
        corner.*k.towardA = s.towardStart;
        corner.*k.towardB = s.towardEnd;
        const PointF& c = corner.ptNode;
        // These are the two handles that point away from the mesh. At the top corners they are
        // averages of the edge nodes' handles, including the ones just shortened above; at the
        // bottom corners they combine the corner's own coordinate with one from an edge node.
        switch (k.id) {
        case 0:
            corner.ptUp = Half(a.ptUp, b.ptUp);
            corner.ptLeft = Half(a.ptLeft, b.ptLeft);
            break;
        case 1:
            corner.ptUp = Half(b.ptUp, a.ptUp);
            corner.ptRight = Half(b.ptRight, a.ptRight);
            break;
        case 2:
            corner.ptDown = PointF(c.X, bottom.ptDown.Y);
            corner.ptRight = PointF(right.ptNode.X, c.Y);
            break;
        default:
            corner.ptDown = PointF(c.X, bottom.ptDown.Y);
            corner.ptLeft = PointF(left.ptLeft.X, c.Y);
            break;
        }
        // The corner goes in first because the next two calls look it up. With A at 6, its handle
        // at 7, B's handle at 8 and B at 9, the run becomes A 6, handle 7, toward A 8, corner 9,
        // toward B 10, handle 11, B 12. Three new points keep anchors at multiples of three.
        InsertOutlinePoint(newA, newB, corner.ptNode);
        InsertOutlinePoint(newA, corner.ptNode, corner.*k.towardA);
        InsertOutlinePoint(corner.ptNode, newB, corner.*k.towardB);
        return;
    }
    // Another anchor lies between them: the corner snaps to the one half way.
    const int32_t m = FindMidwayAnchor(a.ptNode, b.ptNode);
    if (m < 0)
        return;
    // The outline is not changed in this case: the corner copies the anchor and its two controls,
    // so the grid's border keeps the existing curve.
    corner.ptNode = m_aOutline[m];
    corner.*k.afterAnchor = m_aOutline[OutlineAfter(m)];
    corner.*k.beforeAnchor = m_aOutline[OutlineBefore(m)];
    const PointF& c = corner.ptNode;
    const bool topSide = k.id == 0 || k.id == 1, leftSide = k.id == 0 || k.id == 3;
    // The remaining two handles point outward, straight up or down and straight sideways from the
    // corner, as far out as the outward handle of the edge node on that side.
    const PointF vertical(c.X, topSide ? top.ptUp.Y : bottom.ptDown.Y);
    const PointF horizontal(leftSide ? left.ptLeft.X : right.ptRight.X, c.Y);
    (topSide ? corner.ptUp : corner.ptDown) = vertical;
    (leftSide ? corner.ptLeft : corner.ptRight) = horizontal;
}

void CMeshObject::InitCenterNode()
{
    MeshNode& centre = Node(1, 1);
    const MeshNode& left = Node(1, 0);
    const MeshNode& top = Node(0, 1);
    const MeshNode& right = Node(1, 2);
    const MeshNode& bottom = Node(2, 1);
    // The centre is the middle between left and right alone; top and bottom affect just the
    // handles toward them. With left at (0,50) and right at (100,50) it is (50,50), and its left
    // handle, 35 percent of the way, is (32.5,50).
    centre.ptNode = Half(left.ptNode, right.ptNode);
    centre.ptLeft = Mix(0.65f, centre.ptNode, 0.35f, left.ptNode);
    centre.ptUp = Mix(0.65f, centre.ptNode, 0.35f, top.ptNode);
    centre.ptRight = Mix(0.65f, centre.ptNode, 0.35f, right.ptNode);
    centre.ptDown = Mix(0.65f, centre.ptNode, 0.35f, bottom.ptNode);
}

// ---------------------------------------------------------------- hit tests

BOOL CMeshObject::HitTestPatch(const Gdiplus::Graphics* pGraphics, float x, float y)
{
    // The old patch and outline point selection is dropped before the test, so a miss, or an
    // object without a grid, leaves none selected.
    m_nSelMode = 0;
    m_nSelPatchRow = -1;
    m_nSelPatchColumn = -1;
    m_nSelOutlinePoint = -1;
    if (!HasGrid())
        return FALSE;
    for (int32_t r = 0; r < m_nRows; ++r) {
        for (int32_t c = 0; c < m_nColumns; ++c) {
            const MeshNode& tl = Node(r, c);
            const MeshNode& tr = Node(r, c + 1);
            const MeshNode& br = Node(r + 1, c + 1);
            const MeshNode& bl = Node(r + 1, c);
            GraphicsPath patch;
            patch.AddBezier(tl.ptNode, tl.ptRight, tr.ptLeft, tr.ptNode);
            patch.AddBezier(tr.ptNode, tr.ptDown, br.ptUp, br.ptNode);
            patch.AddBezier(br.ptNode, br.ptLeft, bl.ptRight, bl.ptNode);
            patch.AddLine(bl.ptNode, tl.ptNode);
            patch.CloseFigure();
            // Patches are tried row by row and the first hit ends the search, so where patches
            // overlap the one with the lower row, then the lower column, is chosen.
            const Gdiplus::Region region(&patch);
            if (region.IsVisible(x, y, pGraphics)) {
                m_nSelMode = 2;
                m_nSelPatchRow = r;
                m_nSelPatchColumn = c;
                return TRUE;
            }
        }
    }
    return FALSE;
}

// Returns 1 for a line along a row, 2 for one along a column and 0 for none. Rows are tried first,
// so a point where the two cross counts as a row.
int32_t CMeshObject::HitTestGridLine(float x, float y) const
{
    if (!HasGrid())
        return 0;
    const PointF at(x, y);
    const auto hits = [&](GraphicsPath& curve) {
        // Widening replaces the curve with its band three units wide, so a point up to about 1.5
        // units to either side hits. The path is altered by this, so each line is built in a path
        // of its own.
        curve.Widen(3.0f, nullptr, 0.25f);
        return curve.IsVisible(at) != FALSE;
    };
    // Runs up to and including m_nRows, so the top and bottom borders count as lines too.
    for (int32_t r = 0; r <= m_nRows; ++r) {
        GraphicsPath row;
        for (int32_t c = 0; c < m_nColumns; ++c)
            row.AddBezier(Node(r, c).ptNode, Node(r, c).ptRight, Node(r, c + 1).ptLeft, Node(r, c + 1).ptNode);
        if (hits(row))
            return 1;
    }
    for (int32_t c = 0; c <= m_nColumns; ++c) {
        GraphicsPath column;
        for (int32_t r = 0; r < m_nRows; ++r)
            column.AddBezier(Node(r, c).ptNode, Node(r, c).ptDown, Node(r + 1, c).ptUp, Node(r + 1, c).ptNode);
        if (hits(column))
            return 2;
    }
    return 0;
}

// Tests in a fixed order, nodes, handles, outline controls and then anchors, so a node wins over
// an anchor lying beneath it. With select false the object is left unchanged, and the result just
// says whether something is there.
bool CMeshObject::HitTestEditPart(float x, float y, bool select)
{
    // Nodes first.
    for (int32_t i = 0; i < NodeCount(); ++i) {
        if (!InSquare(m_pNodes[size_t(i)].ptNode, x, y))
            continue;
        if (select) {
            // The earlier selection is cleared first, because clearing also resets the mode, node
            // and part set next. Part 5 is the node itself; 1 to 4 are its left, up, right and
            // down handles.
            ClearNodeSelection();
            m_pNodes[size_t(i)].bSelected = TRUE;
            m_nSelMode = 1;
            m_nSelNode = i;
            m_nSelPart = 5;
            m_nSelOutlinePoint = -1;
        }
        return true;
    }
    // Then the handles the overlay shows on the selected node.
    if (m_nSelMode == 1 && HasSelectedNode()) {
        // Nodes are stored row by row with m_nColumns + 1 in each. In a 2 by 2 grid node 5 is row
        // 1, column 2, on the right border, so its right handle is not shown and cannot be hit.
        const int32_t r = m_nSelNode / (m_nColumns + 1), c = m_nSelNode % (m_nColumns + 1);
        const MeshNode& node = m_pNodes[size_t(m_nSelNode)];
        const struct {
            bool shown;
            const PointF& handle;
            int32_t part;
        } handles[] = {
            {c > 0, node.ptLeft, 1},
            {r > 0, node.ptUp, 2},
            {c < m_nColumns, node.ptRight, 3},
            {r < m_nRows, node.ptDown, 4},
        };
        for (const auto& h : handles) {
            if (h.shown && InSquare(h.handle, x, y)) {
                if (select)
                    m_nSelPart = h.part;
                return true;
            }
        }
    }
    // Then the control points marked around a selected outline point, and the anchors.
    const auto pickOutline = [&](int32_t i) {
        // Choosing an outline point gives up the node selection, so a node and an outline point
        // are not selected together.
        if (select) {
            ClearNodeSelection();
            m_nSelOutlinePoint = i;
        }
        return true;
    };
    const int32_t n = m_nOutlinePoints;
    // Controls can be hit just beside a selected anchor, that is, an index divisible by three. The
    // range check guards against an index left over from a longer outline.
    if (n >= 4 && m_nSelOutlinePoint >= 0 && m_nSelOutlinePoint < n && m_nSelOutlinePoint % 3 == 0) {
        for (const int32_t i : {OutlineBefore(m_nSelOutlinePoint), OutlineAfter(m_nSelOutlinePoint)})
            if (InSquare(m_aOutline[i], x, y))
                return pickOutline(i);
    }
    for (int32_t i = 0; i < n; i += 3)
        if (InSquare(m_aOutline[i], x, y))
            return pickOutline(i);
    if (select) {
        // The clearing must come before the patch test, since it sets the mode to 0 and would wipe
        // out the patch mode. The method still returns false when a patch is selected here, as a
        // patch is not an edit part.
        ClearNodeSelection();
        m_nSelOutlinePoint = -1;
        HitTestPatch(nullptr, x, y);
    }
    return false;
}
