// The mesh object: conversion of outlines into Bezier chains, the first grid on a rectangle
// and on an ellipse, the outline lookups across the closing point, the constructors and the
// hit tests. Coordinates are exact floats: the operations find outline points by equality.
#include "core/ObjectStyleTypes.h"
#include "editing/CMeshObject.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <gtest/gtest.h>

#include <vector>

using Gdiplus::PointF;

namespace {

std::vector<PointF> Outline(const CMeshObject& m) { return {m.m_aOutline, m.m_aOutline + m.m_nOutlinePoints}; }

// A mesh on the outline the path converts into, with its first grid.
std::unique_ptr<CMeshObject> GridMesh(const Gdiplus::GraphicsPath& path)
{
    const std::vector<PointF> chain = MeshOutlineOfPath(path);
    auto mesh = std::make_unique<CMeshObject>(chain.data(), int32_t(chain.size()), OBJ_CURVE, 0, 0, 200, 200);
    mesh->InitGrid();
    return mesh;
}

Gdiplus::GraphicsPath Rectangle120x80()
{
    Gdiplus::GraphicsPath path;
    path.AddRectangle(Gdiplus::RectF(0.0f, 0.0f, 120.0f, 80.0f));
    return path;
}

void ExpectPoint(const PointF& p, float x, float y, const char* what)
{
    EXPECT_FLOAT_EQ(p.X, x) << what;
    EXPECT_FLOAT_EQ(p.Y, y) << what;
}

} // namespace

TEST(MeshObject, RectangleConvertsIntoEightStraightSegmentsClockwiseFromTheTopLeft)
{
    const std::vector<PointF> chain = MeshOutlineOfPath(Rectangle120x80());
    ASSERT_EQ(chain.size(), 25u);
    const PointF anchors[] = {{0, 0}, {60, 0}, {120, 0}, {120, 40}, {120, 80}, {60, 80}, {0, 80}, {0, 40}, {0, 0}};
    for (int i = 0; i < 9; ++i)
        ExpectPoint(chain[size_t(3 * i)], anchors[i].X, anchors[i].Y, "anchor");
    // Each half of a side has its controls at 35 and 65 per cent of the way.
    ExpectPoint(chain[1], 21.0f, 0.0f, "first control");
    ExpectPoint(chain[2], 39.0f, 0.0f, "second control");
    ExpectPoint(chain[22], 0.0f, 26.0f, "control on the left side");
}

TEST(MeshObject, FirstGridOnARectangleSnapsItsCornersToTheRectanglesCorners)
{
    const auto mesh = GridMesh(Rectangle120x80());
    ASSERT_TRUE(mesh->HasGrid());
    EXPECT_EQ(mesh->m_nRows, 2);
    EXPECT_EQ(mesh->m_nColumns, 2);
    EXPECT_EQ(mesh->m_nOutlinePoints, 25);
    const struct {
        int r, c;
        float x, y;
    } nodes[] = {
        {0, 0, 0, 0},   {0, 1, 60, 0},  {0, 2, 120, 0}, {1, 0, 0, 40},  {1, 1, 60, 40},
        {1, 2, 120, 40}, {2, 0, 0, 80}, {2, 1, 60, 80}, {2, 2, 120, 80},
    };
    for (const auto& n : nodes)
        ExpectPoint(mesh->Node(n.r, n.c).ptNode, n.x, n.y, "node");
    const std::vector<PointF> outline = Outline(*mesh);
    // The top-left corner took the outline's points after and before the closing anchor.
    EXPECT_EQ(mesh->Node(0, 0).ptRight, outline[1]);
    EXPECT_EQ(mesh->Node(0, 0).ptDown, outline[23]);
    EXPECT_EQ(mesh->Node(0, 1).ptLeft, outline[2]);
    EXPECT_EQ(mesh->Node(0, 1).ptRight, outline[4]);
    // Outer handles: a sixth of the height above the top middle, the corner's at its x.
    ExpectPoint(mesh->Node(0, 1).ptUp, 60.0f, -80.0f / 6.0f, "top node's outer handle");
    ExpectPoint(mesh->Node(0, 0).ptUp, 0.0f, -80.0f / 6.0f, "corner's outer handle");
    // The centre lies between the left and right nodes, its handles 35 per cent toward them.
    ExpectPoint(mesh->Node(1, 1).ptLeft, 0.65f * 60.0f, 40.0f, "centre's left handle");
    // Every node starts uncoloured: colour word 0, opaque, no focus.
    for (int32_t i = 0; i < mesh->NodeCount(); ++i) {
        const MeshNode& n = mesh->m_pNodes[size_t(i)];
        EXPECT_FALSE(n.bColored);
        EXPECT_EQ(n.clrColor, 0u);
        EXPECT_EQ(n.nAlpha, 255);
        EXPECT_EQ(n.fFocus, 0.0f);
    }
}

TEST(MeshObject, FirstGridOnAnEllipseSplitsEveryQuarterAndGrowsTheOutlineTo25Points)
{
    Gdiplus::GraphicsPath ellipse;
    ellipse.AddEllipse(0.0f, 0.0f, 100.0f, 60.0f);
    const std::vector<PointF> chain = MeshOutlineOfPath(ellipse);
    ASSERT_EQ(chain.size(), 13u);
    // Rightmost, lowest, leftmost, highest: clockwise.
    ExpectPoint(chain[0], 100.0f, 30.0f, "start");
    ExpectPoint(chain[3], 50.0f, 60.0f, "lowest");
    const auto mesh = GridMesh(ellipse);
    EXPECT_EQ(mesh->m_nOutlinePoints, 25);
    ExpectPoint(mesh->Node(1, 0).ptNode, 0.0f, 30.0f, "left node");
    ExpectPoint(mesh->Node(0, 1).ptNode, 50.0f, 0.0f, "top node");
    ExpectPoint(mesh->Node(1, 2).ptNode, 100.0f, 30.0f, "right node");
    ExpectPoint(mesh->Node(2, 1).ptNode, 50.0f, 60.0f, "bottom node");
    // The top-left corner is the quarter's point at parameter 0.5: (1 - cos 45) of the way in.
    const PointF tl = mesh->Node(0, 0).ptNode;
    EXPECT_NEAR(tl.X, 50.0f - 50.0f * 0.70710678f, 0.05f);
    EXPECT_NEAR(tl.Y, 30.0f - 30.0f * 0.70710678f, 0.05f);
    // Along the outline each quarter now reads A, A's handle, corner's handle, corner, ...
    const std::vector<PointF> outline = Outline(*mesh);
    int cornerAt = -1;
    for (int i = 0; i < 25; ++i)
        if (outline[size_t(i)] == tl)
            cornerAt = i;
    ASSERT_GE(cornerAt, 0);
    EXPECT_EQ(cornerAt % 3, 0);
    EXPECT_EQ(outline[size_t(cornerAt - 1)], mesh->Node(0, 0).ptDown);
    EXPECT_EQ(outline[size_t(cornerAt + 1)], mesh->Node(0, 0).ptRight);
    EXPECT_EQ(outline[size_t(cornerAt - 2)], mesh->Node(1, 0).ptUp);
    EXPECT_EQ(outline[size_t(cornerAt + 2)], mesh->Node(0, 1).ptLeft);
    EXPECT_EQ(outline.front(), outline.back());
}

TEST(MeshObject, MidwayAnchorAcrossTheClosingPointIsAlwaysAnAnchor)
{
    const std::vector<PointF> chain = MeshOutlineOfPath(Rectangle120x80());
    CMeshObject mesh(chain.data(), int32_t(chain.size()), OBJ_CURVE, 0, 0, 120, 80);
    const struct {
        int p, q, expected;
    } cases[] = {
        {21, 3, 24},   // left middle to top middle: over the closing point to the corner
        {3, 21, 24},
        {3, 9, 6},     // the short way without the closing point
        {9, 15, 12},
        {21, 9, 3},    // passes the end and continues from the start
        {18, 6, 24},
        {0, 12, 6},    // as far both ways: the start counts as point 24, the way goes on past it
    };
    for (const auto& c : cases) {
        const int32_t k = mesh.FindMidwayAnchor(chain[size_t(c.p)], chain[size_t(c.q)]);
        EXPECT_EQ(k, c.expected) << c.p << " and " << c.q;
        EXPECT_EQ(k % 3, 0) << c.p << " and " << c.q;
    }
    EXPECT_EQ(mesh.FindMidwayAnchor(PointF(1.5f, 1.5f), chain[3]), -1);
    // Consecutive anchors, also across the closing point.
    EXPECT_TRUE(mesh.AreAdjacentAnchors(chain[3], chain[6]));
    EXPECT_TRUE(mesh.AreAdjacentAnchors(chain[21], chain[0]));
    EXPECT_FALSE(mesh.AreAdjacentAnchors(chain[3], chain[9]));
}

TEST(MeshObject, AShapesPointsMoveByItsCornerAndNegativeCoordinatesBecomeZero)
{
    const PointF points[] = {{110.0f, 205.0f}, {90.0f, 210.0f}, {-3.0f, 4.0f}, {130.5f, 199.0f}};
    const struct {
        int32_t kind;
        PointF expected[4];
    } cases[] = {
        {OBJ_SHAPE, {{10.0f, 5.0f}, {0.0f, 10.0f}, {0.0f, 0.0f}, {30.5f, 0.0f}}},
        {OBJ_CURVE, {{110.0f, 205.0f}, {90.0f, 210.0f}, {0.0f, 4.0f}, {130.5f, 199.0f}}},
    };
    for (const auto& c : cases) {
        const CMeshObject mesh(points, 4, c.kind, 100, 200, 300, 400);
        ASSERT_EQ(mesh.m_nOutlinePoints, 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(mesh.m_aOutline[i], c.expected[i]) << "kind " << c.kind << " point " << i;
        EXPECT_EQ(mesh.m_rcBounds, CRect(100, 200, 300, 400));
        EXPECT_FALSE(mesh.HasGrid());
        EXPECT_EQ(mesh.m_clrLine, RGB(0, 0, 0));
        EXPECT_FALSE(mesh.m_bFilled);
    }
    // At most 1,000 points are taken.
    std::vector<PointF> many(1500, PointF(1.0f, 1.0f));
    EXPECT_EQ(CMeshObject(many.data(), 1500, OBJ_CURVE, 0, 0, 1, 1).m_nOutlinePoints, 1000);
}

TEST(MeshObject, ACopyHasItsOwnNodesNoneOfThemSelected)
{
    auto mesh = GridMesh(Rectangle120x80());
    ASSERT_TRUE(mesh->HitTestEditPart(60.0f, 40.0f, true));
    EXPECT_EQ(mesh->m_nSelMode, 1);
    EXPECT_EQ(mesh->m_nSelNode, 4);
    EXPECT_EQ(mesh->m_nSelPart, 5);
    mesh->m_pNodes[4].nReserved = 7;
    mesh->m_nHorzFillAlpha = 9;
    mesh->m_bMeshEdit = TRUE;
    const CMeshObject copy(*mesh);
    EXPECT_NE(copy.m_strId, mesh->m_strId);
    EXPECT_NE(copy.m_pNodes.get(), mesh->m_pNodes.get());
    EXPECT_EQ(copy.m_nSelMode, 1);
    EXPECT_EQ(copy.m_nSelNode, 4);
    EXPECT_EQ(copy.m_nSelPart, 5);
    EXPECT_TRUE(copy.m_bMeshEdit);
    EXPECT_EQ(copy.m_nHorzFillAlpha, 9);
    EXPECT_EQ(copy.m_nOutlinePoints, 25);
    for (int32_t i = 0; i < copy.NodeCount(); ++i) {
        EXPECT_FALSE(copy.m_pNodes[size_t(i)].bSelected) << i;
        EXPECT_EQ(copy.m_pNodes[size_t(i)].nReserved, 0) << i;
        EXPECT_EQ(copy.m_pNodes[size_t(i)].ptNode, mesh->m_pNodes[size_t(i)].ptNode) << i;
    }
    EXPECT_TRUE(mesh->m_pNodes[4].bSelected);
}

TEST(MeshObject, TheDefaultMeshIsEmptyWithTheStoredDefaults)
{
    const CMeshObject mesh;
    EXPECT_EQ(mesh.m_nKind, OBJ_MESH);
    EXPECT_FALSE(mesh.HasGrid());
    EXPECT_EQ(mesh.m_nOutlinePoints, 0);
    EXPECT_EQ(mesh.m_clrLine, RGB(255, 255, 0));
    EXPECT_EQ(mesh.m_fLineWidth, 1.0f);
    EXPECT_EQ(mesh.m_byLineAlpha, 255);
    EXPECT_EQ(mesh.m_clrFill, RGB(127, 127, 127));
    EXPECT_EQ(mesh.m_nHorzFillStep, 1);
    EXPECT_EQ(mesh.m_nSelNode, -1);
    EXPECT_FALSE(mesh.m_bMeshEdit);
}

TEST(MeshObject, PatchesAreClosedByTheChordOfTheirLeftCorners)
{
    auto mesh = GridMesh(Rectangle120x80());
    const struct {
        float x, y;
        BOOL hit;
        int32_t row, column;
    } cases[] = {
        {30, 20, TRUE, 0, 0}, {90, 20, TRUE, 0, 1}, {30, 60, TRUE, 1, 0}, {90, 70, TRUE, 1, 1}, {130, 20, FALSE, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mesh->HitTestPatch(nullptr, c.x, c.y), c.hit) << c.x << ", " << c.y;
        EXPECT_EQ(mesh->m_nSelPatchRow, c.row);
        EXPECT_EQ(mesh->m_nSelPatchColumn, c.column);
        EXPECT_EQ(mesh->m_nSelMode, c.hit ? 2 : 0);
    }
    // A bulging left edge: patch (0, 1) is closed by the straight chord of its left corners.
    // Bulged into patch (0, 0) a point between bulge and chord lies in neither patch; bulged
    // the other way a point right of the chord belongs to patch (0, 0), which is tried first.
    const struct {
        float controlX, x;
        BOOL hit;
        int32_t column;
    } bulges[] = {{30.0f, 45.0f, FALSE, -1}, {90.0f, 70.0f, TRUE, 0}};
    for (const auto& b : bulges) {
        mesh->Node(0, 1).ptDown = PointF(b.controlX, 50.0f / 3.0f);
        mesh->Node(1, 1).ptUp = PointF(b.controlX, 80.0f / 3.0f);
        EXPECT_EQ(mesh->HitTestPatch(nullptr, b.x, 20.0f), b.hit) << b.controlX;
        EXPECT_EQ(mesh->m_nSelPatchColumn, b.column) << b.controlX;
    }
    // Grid lines: on a row curve 1, on a column curve 2.
    EXPECT_EQ(mesh->HitTestGridLine(90.0f, 40.5f), 1);
    EXPECT_EQ(mesh->HitTestGridLine(60.5f, 70.0f), 2);
    EXPECT_EQ(mesh->HitTestGridLine(90.0f, 60.0f), 0);
}
