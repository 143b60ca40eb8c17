// Editing a mesh: new and removed grid lines and what they do to the outline, node colours,
// Mesh Fill, the mesh commands and the pointer in mesh edit mode, each one undo step.
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "editing/CMeshObject.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/mfc/VirtualKey.h"
#include "shapes/CDrawObject.h"
#include "view/DocumentPageFixture.h"
#include "view/PageContextMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using Gdiplus::PointF;

namespace {

std::vector<PointF> Outline(const CMeshObject& m) { return {m.m_aOutline, m.m_aOutline + m.m_nOutlinePoints}; }

// The mesh always gets a 200 by 200 box whatever the path's size. With OBJ_CURVE the points are
// not shifted by the corner, so `left` and `top` only place the mesh on the page and every outline
// and node coordinate stays relative to (0, 0).
std::unique_ptr<CMeshObject> MeshOn(const Gdiplus::GraphicsPath& path, int32_t left = 0, int32_t top = 0)
{
    // The grid is built from the outline, so the chain must be in the mesh before InitGrid; an
    // ellipse's 13 points grow to 25 there, while a rectangle already has 25.
    const std::vector<PointF> chain = MeshOutlineOfPath(path);
    auto mesh = std::make_unique<CMeshObject>(chain.data(), int32_t(chain.size()), OBJ_CURVE, left, top, left + 200,
                                              top + 200);
    mesh->InitGrid();
    return mesh;
}

std::unique_ptr<CMeshObject> RectangleMesh(int32_t left = 0, int32_t top = 0)
{
    Gdiplus::GraphicsPath path;
    path.AddRectangle(Gdiplus::RectF(0.0f, 0.0f, 120.0f, 80.0f));
    return MeshOn(path, left, top);
}

std::unique_ptr<CMeshObject> EllipseMesh()
{
    Gdiplus::GraphicsPath path;
    path.AddEllipse(0.0f, 0.0f, 100.0f, 60.0f);
    return MeshOn(path);
}

// Compares floats exactly, which works because nodes and outline points hold the very same values.
// The first match wins, so the point that closes the outline is reported as index 0, not as the
// last index; -1 means no match.
int IndexOf(const std::vector<PointF>& outline, const PointF& p)
{
    for (size_t i = 0; i < outline.size(); ++i)
        if (outline[i] == p)
            return int(i);
    return -1;
}

void Colour(MeshNode& n, COLORREF c, int32_t alpha, bool coloured = true)
{
    n.clrColor = c;
    n.nAlpha = alpha;
    n.bColored = coloured;
}

} // namespace

// AddRow(0) puts a line between rows 0 and 1, so the old row 1 becomes row 2. On each side border
// the two nodes are neighbouring anchors with no anchor between them, so a new anchor with two
// controls goes in: 25 + 2 x 3 = 31.
TEST(MeshEditing, AddRowBetweenConsecutiveBorderAnchorsInsertsThreePointsOnEachSide)
{
    auto mesh = EllipseMesh();
    ASSERT_EQ(mesh->m_nOutlinePoints, 25);
    // Copied by value before the call, since afterwards Node(1, 0) is the new node and the old
    // left node answers to Node(2, 0).
    const PointF topLeft = mesh->Node(0, 0).ptNode, left = mesh->Node(1, 0).ptNode;
    mesh->AddRow(0);
    EXPECT_EQ(mesh->m_nRows, 3);
    EXPECT_EQ(mesh->m_nOutlinePoints, 31);
    const std::vector<PointF> outline = Outline(*mesh);
    // Upwards on the left border: B, B's up handle, N's down handle, N, N's up handle, A's
    // down handle, A.
    const MeshNode& a = mesh->Node(0, 0);
    const MeshNode& n = mesh->Node(1, 0);
    const MeshNode& b = mesh->Node(2, 0);
    EXPECT_EQ(a.ptNode, topLeft);
    EXPECT_EQ(b.ptNode, left);
    // The index must be at least 3 because the loop below reads from three points before the new
    // anchor to three after it. Anchors sit at multiples of 3 in a Bezier chain, so any other
    // remainder would mean the insertion had shifted the chain.
    const int at = IndexOf(outline, n.ptNode);
    ASSERT_GT(at, 2);
    EXPECT_EQ(at % 3, 0);
    const PointF expected[] = {b.ptNode, b.ptUp, n.ptDown, n.ptNode, n.ptUp, a.ptDown, a.ptNode};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(outline[size_t(at - 3 + k)], expected[k]) << k;
    // Downwards on the right border: A, A's down handle, N's up handle, N, ...
    const MeshNode& ra = mesh->Node(0, 2);
    // The outline runs clockwise, so on this side the upper handle comes before the anchor and the
    // lower one after it, the reverse of the left border.
    const MeshNode& rn = mesh->Node(1, 2);
    const int rat = IndexOf(outline, rn.ptNode);
    ASSERT_GE(rat, 3);
    EXPECT_EQ(outline[size_t(rat - 3)], ra.ptNode);
    EXPECT_EQ(outline[size_t(rat - 1)], rn.ptUp);
    EXPECT_EQ(outline[size_t(rat + 1)], rn.ptDown);
    EXPECT_EQ(outline.front(), outline.back());
}

// Deleting a column removes nodes but no outline points. The anchors at (60, 0) and (60, 80)
// remain as points 3 and 15, so the next AddColumn(0) finds them midway between the corners,
// points 0 and 6 and points 12 and 18, and inserts nothing.
TEST(MeshEditing, AfterDeleteColumnTheOldAnchorsStayAndANewColumnSnapsOntoThem)
{
    auto mesh = RectangleMesh();
    mesh->DeleteColumn(1);
    ASSERT_EQ(mesh->m_nColumns, 1);
    EXPECT_EQ(mesh->m_nOutlinePoints, 25);
    // The handles between the new neighbours lie a third of the way across.
    EXPECT_FLOAT_EQ(mesh->Node(0, 0).ptRight.X, 0.33f * 120.0f);
    // The same third measured from the other end: 0.67 x 120 = 80.4. With one column left, Node(0,
    // 1) is the right corner, which used to be Node(0, 2).
    EXPECT_FLOAT_EQ(mesh->Node(0, 1).ptLeft.X, 0.67f * 120.0f);
    EXPECT_EQ(mesh->Node(0, 1).ptNode, PointF(120.0f, 0.0f));
    mesh->AddColumn(0);
    ASSERT_EQ(mesh->m_nColumns, 2);
    EXPECT_EQ(mesh->m_nOutlinePoints, 25);
    const std::vector<PointF> o = Outline(*mesh);
    // The new column's end nodes must equal outline points exactly, handles included, because
    // later edits find a node's outline points by equality.
    const MeshNode& top = mesh->Node(0, 1);
    const MeshNode& bottom = mesh->Node(2, 1);
    EXPECT_EQ(top.ptNode, o[3]);
    EXPECT_EQ(top.ptLeft, o[2]);
    EXPECT_EQ(top.ptRight, o[4]);
    // Along the bottom the outline runs leftwards.
    EXPECT_EQ(bottom.ptNode, o[15]);
    EXPECT_EQ(bottom.ptLeft, o[16]);
    EXPECT_EQ(bottom.ptRight, o[14]);
}

// Nodes are numbered row by row, so an inserted line renumbers them. Node (2, 2) is 2 x 3 + 2 = 8
// at first; AddRow(0) makes it (3, 2), number 3 x 3 + 2 = 11, and AddColumn(1) makes it (3, 3),
// number 3 x 4 + 3 = 15.
TEST(MeshEditing, TheSelectedNodeStaysSelectedWhereANewLineMovesIt)
{
    auto mesh = RectangleMesh();
    ASSERT_TRUE(mesh->HitTestEditPart(120.0f, 80.0f, true));
    ASSERT_EQ(mesh->m_nSelNode, 8);
    mesh->AddRow(0);
    mesh->AddColumn(1);
    // Node (2, 2) of the first grid is node (3, 3) of the 4 x 4 one.
    EXPECT_EQ(mesh->m_nSelNode, 15);
    EXPECT_TRUE(mesh->m_pNodes[15].bSelected);
    EXPECT_EQ(mesh->m_pNodes[15].ptNode, PointF(120.0f, 80.0f));
}

// Delete takes the number of a line, 0 to 2 here with 0 and 2 as borders, while add takes the
// number of the gap after a line, 0 or 1 here. Gap 0 is valid, so the loop passes 2 to the add
// calls in its place.
TEST(MeshEditing, BorderLinesAreNeverDeletedAndOutOfRangeLinesChangeNothing)
{
    auto mesh = RectangleMesh();
    for (const int32_t i : {0, 2, -1, 3}) {
        mesh->DeleteRow(i);
        mesh->DeleteColumn(i);
        mesh->AddRow(i == 0 ? 2 : i);
        mesh->AddColumn(i == 0 ? 2 : i);
    }
    EXPECT_EQ(mesh->m_nRows, 2);
    EXPECT_EQ(mesh->m_nColumns, 2);
    mesh->DeleteRow(1);
    ASSERT_EQ(mesh->m_nRows, 1);
    mesh->DeleteRow(1);
    EXPECT_EQ(mesh->m_nRows, 1);
}

// The refusal has to come before the first change. If the left border were changed before the room
// was checked, grid and outline would no longer match.
TEST(MeshEditing, AGridLineThatWouldPassTheOutlinesThousandPointsIsRefused)
{
    auto mesh = EllipseMesh();
    // Room for two points: the row's three on the left border do not fit, and nothing changes.
    const int32_t nearlyFull = CMeshObject::kMaxOutlinePoints - 2;
    // The filler repeats the closing point, so the outline still ends where it begins while its
    // count rises to 998.
    const PointF last = mesh->m_aOutline[mesh->m_nOutlinePoints - 1];
    for (int32_t i = mesh->m_nOutlinePoints; i < nearlyFull; ++i)
        mesh->m_aOutline[i] = last;
    mesh->m_nOutlinePoints = nearlyFull;
    // A split would shorten this handle, so its unchanged value shows that the neighbouring nodes
    // were left alone as well as the counts.
    const PointF node = mesh->Node(0, 0).ptDown;
    mesh->AddRow(0);
    EXPECT_EQ(mesh->m_nRows, 2);
    EXPECT_EQ(mesh->m_nOutlinePoints, nearlyFull);
    EXPECT_EQ(mesh->Node(0, 0).ptDown, node);
    // A full outline takes no further point.
    EXPECT_TRUE(mesh->InsertOutlinePoint(mesh->m_aOutline[0], mesh->m_aOutline[1], PointF(1, 1)));
    EXPECT_TRUE(mesh->InsertOutlinePoint(mesh->m_aOutline[0], mesh->m_aOutline[1], PointF(1, 1)));
    // The two inserts before this one took the count from 998 to 1,000, so this is the first that
    // finds no room.
    EXPECT_FALSE(mesh->InsertOutlinePoint(mesh->m_aOutline[0], mesh->m_aOutline[1], PointF(1, 1)));
    EXPECT_EQ(mesh->m_nOutlinePoints, CMeshObject::kMaxOutlinePoints);
}

TEST(MeshEditing, AGridOverAnOutlineOfTooFewPointsStillTakesNewLines)
{
    // A file may pair a grid with an outline of a single point that two border nodes share:
    // there is no anchor half way between them to snap to.
    auto mesh = RectangleMesh();
    // Both border nodes now equal the only outline point, so the lookup by equality succeeds for
    // each of them and the search for an anchor between them is what comes up empty. The grid must
    // still grow, with the outline left at one point.
    mesh->Node(1, 0).ptNode = mesh->Node(0, 0).ptNode;
    mesh->m_aOutline[0] = mesh->Node(0, 0).ptNode;
    mesh->m_nOutlinePoints = 1;
    mesh->AddRow(0);
    mesh->AddColumn(0);
    EXPECT_EQ(mesh->m_nRows, 3);
    EXPECT_EQ(mesh->m_nColumns, 3);
    EXPECT_EQ(mesh->m_nOutlinePoints, 1);
}

// Colour parts, alpha and focus are each halved between the two neighbours, with whole numbers cut
// down: (255 + 0) / 2 gives 127, (255 + 100) / 2 gives 177, and 0.25 with 0 gives 0.125. If either
// neighbour is uncoloured, the new node gets the plain defaults: colour 0, alpha 255, focus 0.
TEST(MeshEditing, ANewNodeBlendsTheColoursOfItsNeighboursOnlyWhenBothAreColoured)
{
    const struct {
        bool firstColoured, secondColoured;
        bool coloured;
        COLORREF colour;
        int32_t alpha;
    } cases[] = {
        {true, true, true, RGB(127, 0, 127), 177},
        {true, false, false, 0, 255},
        {false, true, false, 0, 255},
    };
    for (const auto& c : cases) {
        auto mesh = RectangleMesh();
        Colour(mesh->Node(0, 1), RGB(255, 0, 0), 255, c.firstColoured);
        Colour(mesh->Node(1, 1), RGB(0, 0, 255), 100, c.secondColoured);
        // Set in all three cases, so the uncoloured ones also show that a focus value does not
        // leak into the new node.
        mesh->Node(0, 1).fFocus = 0.25f;
        mesh->AddRow(0);
        // After AddRow(0) this is the new node; the two nodes coloured above are now Node(0, 1)
        // and Node(2, 1).
        const MeshNode& n = mesh->Node(1, 1);
        EXPECT_EQ(bool(n.bColored), c.coloured);
        EXPECT_EQ(n.clrColor, c.colour);
        EXPECT_EQ(n.nAlpha, c.alpha);
        EXPECT_EQ(n.fFocus, c.coloured ? 0.125f : 0.0f);
    }
}

// SetNodeColor works on whatever the last hit test selected. For a patch it averages with a corner
// that is already coloured, so red then blue gives 127, 0, 127, but alpha is replaced, not
// averaged: 200 then 90 leaves 90.
TEST(MeshEditing, ColouringAPatchTwiceAveragesItsCornersAndANodeTakesTheColourAlone)
{
    auto mesh = RectangleMesh();
    ASSERT_TRUE(mesh->HitTestPatch(nullptr, 90.0f, 60.0f));
    mesh->SetNodeColor(RGB(255, 0, 0), 200);
    mesh->SetNodeColor(RGB(0, 0, 255), 90);
    for (const auto& [r, c] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}}) {
        EXPECT_EQ(mesh->Node(r, c).clrColor, RGB(127, 0, 127)) << r << c;
        EXPECT_EQ(mesh->Node(r, c).nAlpha, 90);
        EXPECT_EQ(mesh->Node(r, c).fFocus, 0.25f);
    }
    EXPECT_FALSE(mesh->Node(0, 0).bColored);
    // This hit moves the selection from the patch to the centre node, so the next colour replaces
    // the old one without averaging and sets the focus to 0.
    ASSERT_TRUE(mesh->HitTestEditPart(60.0f, 40.0f, true));
    mesh->SetNodeColor(RGB(0, 200, 0), 50);
    EXPECT_EQ(mesh->Node(1, 1).clrColor, RGB(0, 200, 0));
    EXPECT_EQ(mesh->Node(1, 1).fFocus, 0.0f);
    // The row takes the node's colour but keeps its own focus scales.
    mesh->ApplyToRow();
    EXPECT_EQ(mesh->Node(1, 2).clrColor, RGB(0, 200, 0));
    EXPECT_EQ(mesh->Node(1, 2).nAlpha, 50);
    EXPECT_EQ(mesh->Node(1, 2).fFocus, 0.25f);
    mesh->ApplyToColumn();
    EXPECT_EQ(mesh->Node(0, 1).clrColor, RGB(0, 200, 0));
    // Removing a colour leaves alpha at 0, which differs from the 255 of a node that was never
    // coloured.
    mesh->RemoveNodeColor();
    EXPECT_FALSE(mesh->Node(1, 1).bColored);
    EXPECT_EQ(mesh->Node(1, 1).nAlpha, 0);
    // Clearing writes the mesh's own fill colour into each node, so an unusual value is set first
    // to tell it from the colours used above.
    mesh->m_clrFill = RGB(9, 8, 7);
    mesh->ClearNodeColors();
    for (int32_t i = 0; i < mesh->NodeCount(); ++i) {
        EXPECT_FALSE(mesh->m_pNodes[size_t(i)].bColored);
        EXPECT_EQ(mesh->m_pNodes[size_t(i)].clrColor, RGB(9, 8, 7));
    }
}

// A border node is stored twice, in the grid and in the outline. Each drag must move both copies
// to identical floats, or the next lookup by equality would lose the outline point.
TEST(MeshEditing, DraggingABorderNodeCarriesItsOutlineAnchorAndHandles)
{
    auto mesh = RectangleMesh();
    ASSERT_TRUE(mesh->HitTestEditPart(60.0f, 1.0f, true));
    ASSERT_EQ(mesh->m_nSelNode, 1);
    mesh->DragSelectedNode(60.0f, -10.0f);
    const std::vector<PointF> o = Outline(*mesh);
    EXPECT_EQ(o[3], PointF(60.0f, -10.0f));
    EXPECT_EQ(o[2], mesh->Node(0, 1).ptLeft);
    EXPECT_EQ(o[4], mesh->Node(0, 1).ptRight);
    EXPECT_FLOAT_EQ(o[2].Y, -10.0f);
    // A handle on the outline moves its outline point; the outer handle only itself.
    ASSERT_TRUE(mesh->HitTestEditPart(mesh->Node(0, 1).ptRight.X, -10.0f, true));
    // Part 3 is the right handle, which for node (0, 1) is outline point 4; part 5 stands for the
    // node itself.
    EXPECT_EQ(mesh->m_nSelPart, 3);
    mesh->DragSelectedNode(80.0f, -20.0f);
    EXPECT_EQ(mesh->m_aOutline[4], PointF(80.0f, -20.0f));
    // An outline anchor that carries no node drags with its two controls; nodes stay.
    mesh = RectangleMesh();
    // This leaves point 3 of the outline at (60, 0) without a node. The hit test then reports an
    // outline point and leaves the node selection mode at 0, and the drag goes through
    // MoveOutlineNode instead of DragSelectedNode.
    mesh->DeleteColumn(1);
    ASSERT_TRUE(mesh->HitTestEditPart(60.0f, 1.0f, true));
    EXPECT_EQ(mesh->m_nSelOutlinePoint, 3);
    EXPECT_EQ(mesh->m_nSelMode, 0);
    const PointF before = mesh->m_aOutline[2];
    mesh->MoveOutlineNode(60.0f, -10.0f);
    EXPECT_EQ(mesh->m_aOutline[3], PointF(60.0f, -10.0f));
    // The controls move by the anchor's offset, here (0, -10), so the curve keeps its shape around
    // the anchor.
    EXPECT_EQ(mesh->m_aOutline[2], PointF(before.X, before.Y - 10.0f));
    EXPECT_EQ(mesh->Node(0, 1).ptNode, PointF(120.0f, 0.0f));
}

// ---------------------------------------------------------------- through the page view

class MeshViewTest : public DocumentPage {
protected:
    // After release() the mesh is held by the view's list, and the returned pointer is only a way
    // to look at it.
    CMeshObject* AddMesh(std::unique_ptr<CMeshObject> owned)
    {
        CMeshObject* mesh = owned.release();
        m_view->m_objects.AddTail(mesh);
        m_view->m_pCurrent = mesh;
        mesh->m_bSelected = TRUE;
        return mesh;
    }
    // The cast gives null when the current object is not a mesh, so asserting on Current() checks
    // the type as well as the presence.
    CMeshObject* Current() const { return dynamic_cast<CMeshObject*>(m_view->m_pCurrent); }
    // Lets the tests name pointer positions in page units; an empty rectangle is converted and its
    // corner taken as the point.
    CPoint Client(int32_t x, int32_t y) { return m_view->PageToClient(CRect(x, y, x, y)).TopLeft(); }
    int Objects() const { return int(m_view->m_objects.GetCount()); }
};

// The shape measures 120 by 80 at (100, 100), so its mesh has the rectangle's 25 points, stored
// relative to the shape's corner: the top middle is (60, 0), not (160, 100).
TEST_F(MeshViewTest, MeshFillTurnsAShapeIntoAMeshInEditModeAndOneUndoBringsTheShapeBack)
{
    auto* shape = new CDrawObject(4, 1, 1, 2.0f, 0, RGB(10, 20, 30), TRUE, RGB(0, 200, 0), 100, 100, 220, 180);
    m_view->m_objects.AddTail(shape);
    m_view->m_pCurrent = shape;
    const int32_t steps = m_view->GetUndoIndex();
    EXPECT_TRUE(m_view->SendCommand(131));
    CMeshObject* mesh = Current();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(Objects(), 1);
    EXPECT_EQ(m_view->m_nToolMode, 30);
    EXPECT_TRUE(mesh->m_bMeshEdit);
    EXPECT_TRUE(mesh->m_bSelected);
    EXPECT_EQ(mesh->m_nRows, 2);
    EXPECT_EQ(mesh->m_rcBounds, CRect(100, 100, 220, 180));
    EXPECT_EQ(mesh->m_nOutlinePoints, 25);
    EXPECT_EQ(mesh->m_aOutline[3], PointF(60.0f, 0.0f));
    EXPECT_EQ(mesh->m_clrLine, RGB(10, 20, 30));
    EXPECT_EQ(mesh->m_fLineWidth, 2.0f);
    EXPECT_TRUE(mesh->m_bFilled);
    EXPECT_EQ(mesh->m_clrFill, RGB(0, 200, 0));
    // The index rises by two, yet the single OnUndo below must bring the shape back.
    EXPECT_EQ(m_view->GetUndoIndex(), steps + 2);
    m_view->OnUndo();
    ASSERT_EQ(Objects(), 1);
    EXPECT_EQ(static_cast<CDiagramObject*>(m_view->m_objects.GetHead())->m_nKind, OBJ_SHAPE);
    m_view->OnRedo();
    ASSERT_EQ(Objects(), 1);
    EXPECT_EQ(static_cast<CDiagramObject*>(m_view->m_objects.GetHead())->m_nKind, OBJ_MESH);
    // Leaving the mode leaves mesh edit mode.
    m_view->m_pCurrent = static_cast<CDiagramObject*>(m_view->m_objects.GetHead());
    EXPECT_TRUE(m_view->SendCommand(131));
    ASSERT_TRUE(Current());
    m_view->ResetToolState();
    EXPECT_FALSE(Current()->m_bMeshEdit);
    EXPECT_EQ(m_view->m_nToolMode, 0);
}

// A rectangle's straight side becomes two Bezier segments, or six points. The 199 lines of this
// zigzag, taken likewise, need 199 x 6 + 1 = 1,195 points, above the limit of 1,000. The refusal
// must leave the curve current, the undo index unchanged and the tool mode at 0.
TEST_F(MeshViewTest, MeshFillRefusesASourceWhoseOutlineWouldPassAThousandPoints)
{
    std::vector<PointF> zigzag;
    for (int i = 0; i < 200; ++i)
        zigzag.emplace_back(float(100 + 3 * i), float(100 + (i % 2) * 20));
    auto* curve = new CCurveObject(zigzag.data(), int32_t(zigzag.size()), CURVE_POLYLINE, 0, 1.0f, 0, 0, 0);
    m_view->m_objects.AddTail(curve);
    m_view->m_pCurrent = curve;
    const int32_t steps = m_view->GetUndoIndex();
    m_view->OnMeshFill();
    EXPECT_EQ(m_view->m_pCurrent, curve);
    EXPECT_EQ(Objects(), 1);
    EXPECT_EQ(m_view->GetUndoIndex(), steps);
    EXPECT_EQ(m_view->m_nToolMode, 0);
}

// Each row gives a command, the selection made first, whether a step is recorded, and the grid
// size afterwards. Adding lines needs a selected patch and deleting them a selected node; with the
// other kind of selection, or none, the grid stays 2 by 2 and the undo index stands still.
TEST_F(MeshViewTest, EveryMeshCommandIsOneUndoStepWhenItsConditionHolds)
{
    using Prepare = std::function<void(CMeshObject&)>;
    const Prepare patch = [](CMeshObject& m) { m.HitTestPatch(nullptr, 30.0f, 20.0f); };
    const Prepare node = [](CMeshObject& m) { m.HitTestEditPart(60.0f, 40.0f, true); };
    const Prepare nothing = [](CMeshObject&) {};
    const struct {
        UINT id;
        const Prepare* prepare;
        bool records;
        int32_t rows, columns;
    } cases[] = {
        {33800, &patch, true, 3, 3},    {33800, &node, false, 2, 2},  {33801, &patch, true, 3, 2},
        {33801, &nothing, false, 2, 2}, {33802, &patch, true, 2, 3},  {33803, &node, true, 1, 1},
        {33803, &patch, false, 2, 2},   {33804, &node, true, 1, 2},   {33808, &node, true, 2, 1},
        {33844, &nothing, true, 2, 2},  {33845, &nothing, true, 2, 2}, {33846, &nothing, true, 2, 2},
        {33847, &nothing, true, 2, 2},  {33857, &node, true, 2, 2},   {33855, &node, true, 2, 2},
        {33849, &nothing, true, 2, 2},  {33856, &nothing, true, 2, 2},
    };
    for (const auto& c : cases) {
        m_view->ClearPage();
        CMeshObject* mesh = AddMesh(RectangleMesh(50, 50));
        (*c.prepare)(*mesh);
        // Read after the selection has been made, so the difference counts the command alone.
        const int32_t steps = m_view->GetUndoIndex();
        // The command counts as handled even when its condition fails, so only the undo index and
        // the grid tell whether it did anything.
        EXPECT_TRUE(m_view->SendCommand(c.id));
        EXPECT_EQ(m_view->GetUndoIndex(), steps + (c.records ? 1 : 0)) << c.id;
        ASSERT_TRUE(Current()) << c.id;
        EXPECT_EQ(Current()->m_nRows, c.rows) << c.id;
        EXPECT_EQ(Current()->m_nColumns, c.columns) << c.id;
        if (c.records) {
            m_view->OnUndo();
            ASSERT_EQ(Objects(), 1);
            const auto* back = dynamic_cast<CMeshObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetHead()));
            ASSERT_TRUE(back);
            EXPECT_EQ(back->m_nRows, 2) << c.id;
            EXPECT_EQ(back->m_nColumns, 2) << c.id;
            // Undo has to restore the outline together with the grid: adding a row had raised it
            // from 25 to 31 points.
            EXPECT_EQ(back->m_nOutlinePoints, 25) << c.id;
        }
    }
}

// The rows build on one another, since one mesh goes through all of them. An increase adds 2 to
// the horizontal alpha and takes 1 off its step, and a decrease reverses that: 2 and 0, then 4 and
// -1, then back to 2 and 0. The vertical pair changes separately, so reordering the rows would
// change the expected values.
TEST_F(MeshViewTest, TheIntensityCommandsStoreTheirSteps)
{
    CMeshObject* mesh = AddMesh(RectangleMesh());
    const struct {
        UINT id;
        int32_t horzAlpha, horzStep, vertAlpha, vertStep;
    } steps[] = {
        {33844, 2, 0, 0, 1}, {33844, 4, -1, 0, 1}, {33845, 2, 0, 0, 1}, {33847, 2, 0, -2, 2}, {33846, 2, 0, 0, 1},
    };
    for (const auto& s : steps) {
        EXPECT_TRUE(m_view->SendCommand(s.id));
        EXPECT_EQ(mesh->m_nHorzFillAlpha, s.horzAlpha) << s.id;
        EXPECT_EQ(mesh->m_nHorzFillStep, s.horzStep) << s.id;
        EXPECT_EQ(mesh->m_nVertFillAlpha, s.vertAlpha) << s.id;
        EXPECT_EQ(mesh->m_nVertFillStep, s.vertStep) << s.id;
    }
}

// The centre node lies on both inner lines, so any of the three deletions removes it. A selection
// number kept past that point would name a different node or none in the smaller grid.
TEST_F(MeshViewTest, DeletingTheSelectedNodesLinesClearsTheNodeSelection)
{
    const UINT commands[] = {33803, 33804, 33808};
    for (const UINT id : commands) {
        m_view->ClearPage();
        CMeshObject* mesh = AddMesh(RectangleMesh());
        ASSERT_TRUE(mesh->HitTestEditPart(60.0f, 40.0f, true));
        EXPECT_TRUE(m_view->SendCommand(id));
        mesh = Current();
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->m_nSelNode, -1) << id;
        EXPECT_EQ(mesh->m_nSelMode, 0) << id;
        EXPECT_EQ(mesh->m_nSelPart, 0) << id;
        for (int32_t i = 0; i < mesh->NodeCount(); ++i)
            EXPECT_FALSE(mesh->m_pNodes[size_t(i)].bSelected) << id;
        // With nothing selected the node commands do nothing and record nothing.
        const int32_t steps = m_view->GetUndoIndex();
        EXPECT_TRUE(m_view->SendCommand(33804));
        EXPECT_EQ(m_view->GetUndoIndex(), steps);
    }
}

// The mesh sits at (100, 100), so (130, 120) is (30, 20) inside it. The point (190, 141) is (90,
// 41), one unit from the row curve at y = 40, and (161, 120) is (61, 20), one unit from the column
// curve at x = 60.
TEST_F(MeshViewTest, DoubleClickInAPatchAddsARowAColumnOrBoth)
{
    const struct {
        int32_t x, y;
        int32_t rows, columns;
    } cases[] = {
        {130, 120, 3, 3},   // inside a patch, away from the grid curves
        {190, 141, 2, 3},   // on a horizontal grid curve: a column
        {161, 120, 3, 2},   // on a vertical grid curve: a row
        {300, 300, 2, 2},   // outside every patch
    };
    for (const auto& c : cases) {
        m_view->ClearPage();
        AddMesh(RectangleMesh(100, 100));
        m_view->m_nToolMode = 30;
        Current()->m_bMeshEdit = TRUE;
        const int32_t steps = m_view->GetUndoIndex();
        m_view->OnLButtonDblClk(MK_LBUTTON, Client(c.x, c.y));
        EXPECT_EQ(Current()->m_nRows, c.rows) << c.x << ", " << c.y;
        EXPECT_EQ(Current()->m_nColumns, c.columns) << c.x << ", " << c.y;
        // More than four patches means that something was added; a row and a column together still
        // count as one step.
        EXPECT_EQ(m_view->GetUndoIndex(), steps + (c.rows * c.columns > 4 ? 1 : 0));
    }
}

// The press lands at (61, 39), one unit off the node. The node then takes the pointer's position
// and does not keep that offset: releasing at (170, 150) gives (70, 50), where keeping it would
// give (69, 51).
TEST_F(MeshViewTest, APressPicksANodeAndTheDragMovesItInOneUndoStep)
{
    CMeshObject* mesh = AddMesh(RectangleMesh(100, 100));
    m_view->m_nToolMode = 30;
    mesh->m_bMeshEdit = TRUE;
    // The centre node lies at (60, 40) in the mesh.
    m_view->OnLButtonDown(MK_LBUTTON, Client(161, 139));
    EXPECT_EQ(mesh->m_nSelMode, 1);
    EXPECT_EQ(mesh->m_nSelNode, 4);
    EXPECT_EQ(mesh->m_nSelPart, 5);
    EXPECT_TRUE(mesh->m_pNodes[4].bSelected);
    EXPECT_EQ(m_view->m_pCurrent, mesh);
    const int32_t steps = m_view->GetUndoIndex();
    m_view->OnMouseMove(MK_LBUTTON, Client(165, 145));
    m_view->OnMouseMove(MK_LBUTTON, Client(170, 150));
    m_view->OnLButtonUp(0, Client(170, 150));
    EXPECT_EQ(mesh->m_pNodes[4].ptNode, PointF(70.0f, 50.0f));
    // Moving a node leaves the mesh's box as it was, so the page position of the other nodes does
    // not shift.
    EXPECT_EQ(mesh->m_rcBounds, CRect(100, 100, 300, 300));
    EXPECT_EQ(m_view->GetUndoIndex(), steps + 1);
    // Both moves share the step opened for the drag; the release must close it, or a later drag
    // could join the same step.
    EXPECT_FALSE(mesh->m_bDragUndoOpen);
    m_view->OnUndo();
    const auto* back = dynamic_cast<CMeshObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetHead()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_pNodes[4].ptNode, PointF(60.0f, 40.0f));
}

// The tool mode decides where the colour goes: to the selected node in mode 30, to the mesh's own
// fill in mode 0. The second argument is a percentage of transparency, so 30 gives 255 x 70 / 100
// = 178.5, cut to 178.
TEST_F(MeshViewTest, TheFillColourCommandColoursTheSelectedNodeInMeshEditMode)
{
    CMeshObject* mesh = AddMesh(RectangleMesh());
    ASSERT_TRUE(mesh->HitTestEditPart(60.0f, 40.0f, true));
    m_view->m_nToolMode = 30;
    m_view->SetSelectionFillColor(RGB(0, 0, 255), 30);
    EXPECT_TRUE(mesh->m_pNodes[4].bColored);
    EXPECT_EQ(mesh->m_pNodes[4].clrColor, RGB(0, 0, 255));
    EXPECT_EQ(mesh->m_pNodes[4].nAlpha, 178);
    EXPECT_FALSE(mesh->m_bFilled);
    // Outside the mode the mesh's own fill changes.
    m_view->m_nToolMode = 0;
    m_view->SetSelectionFillColor(RGB(0, 255, 0), 0);
    EXPECT_TRUE(mesh->m_bFilled);
    EXPECT_EQ(mesh->m_clrFill, RGB(0, 255, 0));
    EXPECT_EQ(mesh->m_pNodes[4].clrColor, RGB(0, 0, 255));
}

TEST_F(MeshViewTest, TheMeshToolMenuListsTheMeshCommandsInMeshEditMode)
{
    AddMesh(RectangleMesh());
    m_view->m_nToolMode = 30;
    ASSERT_EQ(m_view->ChooseContextMenu(), kMenuMeshTool);
    const ContextMenuPopup* popup = FindContextMenuPopup(kMenuMeshTool);
    ASSERT_TRUE(popup);
    std::vector<std::string> texts;
    for (const ContextMenuItem& item : popup->items)
        texts.push_back(item.text ? item.text : "|");
    const std::vector<std::string> expected = {
        "Add Intersection", "Add Row", "Add Column", "|", "Delete Intersection", "Delete Row", "Delete Column", "|",
        "Increase Horizental Fill Intensity", "Decrease Horizental Fill Intensity", "Increase Vertical Fill Intensity",
        "Decrease Vertical Fill Intensity", "|", "Apply to Current Row", "Apply to Current Column", "|",
        "Remove MeshNode Color", "Clear All MeshNodes"};
    EXPECT_EQ(texts, expected);
    // The mesh is still the current object; the tool mode alone switches to the other menu.
    m_view->m_nToolMode = 0;
    EXPECT_EQ(m_view->ChooseContextMenu(), kMenuMeshTool1);
}
