// The extrusion of 3D mode 1: outlining, mesh building and its limits, turning, projection,
// the painter's order and the side painting modes.
#include "core/Extrusion3D.h"
#include "core/CDiagramObject.h"
#include "core/ObjectId.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// A page object whose outline a test gives as a function of the bounds.
class OutlineObject : public CDiagramObject {
public:
    // Takes the outline as a function, so a test can choose any figure without a new class. `caps`
    // decides what Has3DCaps answers and with it whether the mesh gets its front and back faces.
    explicit OutlineObject(std::function<void(GraphicsPath*, Gdiplus::RectF)> build, BOOL caps = TRUE)
        : m_build(std::move(build)), m_bCaps(caps)
    {
        m_strId = NewGuidString();
        m_nKind = OBJ_SHAPE;
    }
    // The mesh is built here and not in the base constructor, because building calls BuildPath.
    // While the base is being constructed that call would not reach this class, and `m_build`
    // would not exist yet. The copy also gets an id of its own.
    OutlineObject(const OutlineObject& src) : CDiagramObject(src), m_build(src.m_build), m_bCaps(src.m_bCaps)
    {
        m_strId = NewGuidString();
        Build3DModelOfCopy();
    }

    void Draw(CDC*) override {}
    void BuildPath(GraphicsPath* pPath, Gdiplus::RectF rect, float) override { m_build(pPath, rect); }
    BOOL Has3DCaps() const override { return m_bCaps; }

    // Public, so a test can swap the outline of an object that already has a mesh and build again.
    std::function<void(GraphicsPath*, Gdiplus::RectF)> m_build;
    BOOL m_bCaps;
};

void AddBoundsRectangle(GraphicsPath* p, Gdiplus::RectF r) { p->AddRectangle(r); }

// A closed polygon of `n` points on a circle of radius 900 about (1000, 1000).
std::function<void(GraphicsPath*, Gdiplus::RectF)> CirclePolygon(int n)
{
    // Ignores the bounds it is given. Even with 2,000 points the neighbours are about 2.8 units
    // apart (2 x pi x 900 / 2000), so the corners stay distinct.
    return [n](GraphicsPath* p, Gdiplus::RectF) {
        std::vector<PointF> pts;
        for (int i = 0; i < n; ++i) {
            const double a = 2.0 * 3.141592653589793 * i / n;
            pts.emplace_back(float(1000.0 + 900.0 * std::cos(a)), float(1000.0 + 900.0 * std::sin(a)));
        }
        p->AddPolygon(pts.data(), n);
    };
}

// A square from (0, 0) to (100, 100) as an outline gives it: start, two lines, closing line.
const PointF kSquare[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
// Path point types: 0 starts a figure, 1 ends a line, and 0x80 added to the last point closes the
// figure, which makes 0x81.
const BYTE kSquareTypes[4] = {0, 1, 1, 0x81};

void ExpectPoint(PointF actual, float x, float y, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.X, x, tolerance);
    EXPECT_NEAR(actual.Y, y, tolerance);
}

// Keeps the fills and strokes in the order they were recorded and drops clip, transform and other
// calls, so tests can index the painting steps directly.
std::vector<GraphicsCall> Painting(const std::vector<GraphicsCall>& calls)
{
    std::vector<GraphicsCall> out;
    for (const GraphicsCall& c : calls)
        if (c.name == "FillPath" || c.name == "DrawPath")
            out.push_back(c);
    return out;
}

} // namespace

// Shows the face layout the other tests index by: face 0 is the front cap (kind 1), face 1 the
// back cap (kind 3), and the sides (kind 2) follow from face 2, one per outline point.
TEST(Extrusion3DTest, RectangleGivesFourSidesAndTwoCaps)
{
    OutlineObject obj(AddBoundsRectangle);
    obj.m_rcBounds = CRect(0, 0, 100, 60);
    obj.m_f3DDepth = 50.0f;
    Mesh3D* mesh = obj.Build3DModel();
    ASSERT_NE(mesh, nullptr);
    // The returned pointer is the mesh the object holds, not a second one, so the caller must not
    // delete it.
    EXPECT_EQ(mesh, obj.m_p3DModel);
    EXPECT_EQ(mesh->nPoints, 4);
    ASSERT_EQ(mesh->nFaces, 6);
    const int32_t kinds[6] = {1, 3, 2, 2, 2, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mesh->pFaces[i].nKind, kinds[i]) << "face " << i;
    EXPECT_FLOAT_EQ(mesh->ptCentre.x, 50.0f);
    EXPECT_FLOAT_EQ(mesh->ptCentre.y, 30.0f);
    EXPECT_FLOAT_EQ(mesh->ptCentre.z, 25.0f);
    // Unturned side faces all lie half way down the depth.
    for (int i = 2; i < 6; ++i)
        EXPECT_FLOAT_EQ(mesh->pFaces[i].ptCentre.z, 25.0f);
    EXPECT_FLOAT_EQ(mesh->pFaces[0].ptCentre.z, 0.0f);
    EXPECT_FLOAT_EQ(mesh->pFaces[1].ptCentre.z, 50.0f);
}

// Two closed figures of 3 and 4 points give 7 sides and 2 caps. The side of point i is face i + 2.
// Faces 4 and 8 belong to the last point of a figure and must lead back to that figure's start,
// not on to the next figure.
TEST(Extrusion3DTest, SideFacesJoinEachPointToTheNextAndTheLastToTheFigureStart)
{
    const PointF pts[7] = {{0, 0}, {10, 0}, {10, 10}, {20, 20}, {30, 20}, {30, 30}, {20, 30}};
    const BYTE types[7] = {0, 1, 0x81, 0, 1, 1, 0x81};
    auto mesh = BuildMesh3D(pts, types, 7, 4.0f, TRUE);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->nFaces, 9);
    struct Case {
        int face;
        PointF from, to;
    };
    const Case cases[] = {
        {2, {0, 0}, {10, 0}},   {3, {10, 0}, {10, 10}}, {4, {10, 10}, {0, 0}},  {5, {20, 20}, {30, 20}},
        {6, {30, 20}, {30, 30}}, {7, {30, 30}, {20, 30}}, {8, {20, 30}, {20, 20}},
    };
    for (const Case& c : cases) {
        const Mesh3DFace& f = mesh->pFaces[c.face];
        ASSERT_EQ(f.nVertices, 4);
        // A side's vertices run front, back, back, front: down the depth at the first point, along
        // the edge, and up again at the second. Projection and painting tests rely on this order.
        const Point3F expected[4] = {{c.from.X, c.from.Y, 0}, {c.from.X, c.from.Y, 4}, {c.to.X, c.to.Y, 4},
                                     {c.to.X, c.to.Y, 0}};
        for (int v = 0; v < 4; ++v) {
            EXPECT_FLOAT_EQ(f.pVertices[v].x, expected[v].x) << "face " << c.face << " vertex " << v;
            EXPECT_FLOAT_EQ(f.pVertices[v].y, expected[v].y) << "face " << c.face << " vertex " << v;
            EXPECT_FLOAT_EQ(f.pVertices[v].z, expected[v].z) << "face " << c.face << " vertex " << v;
        }
        EXPECT_FLOAT_EQ(f.ptCentre.x, (c.from.X + c.to.X) / 2);
        EXPECT_FLOAT_EQ(f.ptCentre.z, 2.0f);
    }
}

// Without caps the faces start at index 0, and point i is joined only to point i + 1. Four points
// therefore give three sides, even though the type list closes the square.
TEST(Extrusion3DTest, WithoutCapsOnlySideFacesAndNoneForTheLastPoint)
{
    auto mesh = BuildMesh3D(kSquare, kSquareTypes, 4, 10.0f, FALSE);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->nFaces, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mesh->pFaces[i].nKind, 2);
    // The closing edge back to the start is the one left open.
    EXPECT_FLOAT_EQ(mesh->pFaces[2].pVertices[0].x, 100.0f);
    EXPECT_FLOAT_EQ(mesh->pFaces[2].pVertices[3].x, 0.0f);
    EXPECT_FLOAT_EQ(mesh->pFaces[2].pVertices[3].y, 100.0f);
}

TEST(Extrusion3DTest, OpenCurveGetsNoCapsAndOneSideFaceFewerThanItsPoints)
{
    OutlineObject curve(AddBoundsRectangle, FALSE);
    curve.m_nKind = OBJ_CURVE;
    curve.m_rcBounds = CRect(0, 0, 100, 100);
    Mesh3D* mesh = curve.Build3DModel();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->nPoints, 4);
    EXPECT_EQ(mesh->nFaces, 3);

    // Painted: three side faces, no back cap and no front cap.
    curve.m_bFilled = TRUE;
    // Painting an open mesh must not assume that faces 0 and 1 are caps. Three sides give three
    // fills and three strokes, without the extra cap fills a closed mesh gets.
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    curve.Draw3DModel(&g);
    EXPECT_EQ(recorder.Named("FillPath").size(), 3u);
    EXPECT_EQ(recorder.Named("DrawPath").size(), 3u);
}

TEST(Extrusion3DTest, BezierFigureIsFlattenedBeforeTheMeshIsBuilt)
{
    OutlineObject obj([](GraphicsPath* p, Gdiplus::RectF r) { p->AddEllipse(r); });
    obj.m_rcBounds = CRect(0, 0, 200, 100);
    Mesh3D* mesh = obj.Build3DModel();
    ASSERT_NE(mesh, nullptr);
    // An ellipse has 13 Bezier points, one start and three for each quarter. More than 13 points,
    // all of line types, shows that the curves became short lines.
    EXPECT_GT(mesh->nPoints, 13);
    EXPECT_EQ(mesh->pTypes[0], 0);
    for (int i = 1; i < mesh->nPoints - 1; ++i)
        EXPECT_EQ(mesh->pTypes[i], 1) << "point " << i;
    EXPECT_EQ(mesh->pTypes[mesh->nPoints - 1], 0x81);
}

TEST(Extrusion3DTest, FiguresAreOutlinedOneByOne)
{
    // Two overlapping squares stay two polygons; outlined together they would merge into one.
    GraphicsPath path;
    path.AddRectangle(Gdiplus::RectF(0, 0, 100, 100));
    path.AddRectangle(Gdiplus::RectF(50, 50, 100, 100));
    ASSERT_TRUE(OutlinePathFigures(&path));
    int starts = 0;
    // Counts figure starts because the point count alone cannot tell the cases apart: the merged
    // outline of these two squares would also have 8 corners.
    for (BYTE t : path.Types())
        starts += t == 0 ? 1 : 0;
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(path.GetPointCount(), 8);
    for (size_t i = 0; i < path.Types().size(); ++i) {
        const BYTE t = path.Types()[i];
        EXPECT_TRUE(t == 0 || t == 1 || t == 0x81) << "point " << i;
    }
    EXPECT_EQ(path.Types().back(), 0x81);
}

TEST(Extrusion3DTest, PointsAfterTheLastClosedFigureAreDropped)
{
    GraphicsPath path;
    path.AddRectangle(Gdiplus::RectF(0, 0, 100, 100));
    // Starts an open figure after the closed square. Its three points carry no close flag, so the
    // outliner has no finished polygon to take them into and only the square's 4 points remain.
    path.StartFigure();
    const PointF tail[3] = {{200, 0}, {300, 0}, {300, 100}};
    path.AddLines(tail, 3);
    ASSERT_TRUE(OutlinePathFigures(&path));
    ASSERT_EQ(path.GetPointCount(), 4);
    for (const PointF& p : path.Points())
        EXPECT_LE(p.X, 100.0f);
}

// The first figure is not counted as extra, so 99 rectangles pass and 100 are refused. Those 100
// hold only 400 points, which shows that the figure limit is separate from the point limit.
TEST(Extrusion3DTest, OutlineRefusesTooManyPointsOrFigures)
{
    struct Case {
        const char* what;
        int rectangles;
        bool ok;
    };
    const Case cases[] = {{"98 extra figures", 99, true}, {"99 extra figures", 100, false}};
    for (const Case& c : cases) {
        GraphicsPath path;
        for (int i = 0; i < c.rectangles; ++i)
            path.AddRectangle(Gdiplus::RectF(float(i * 20), 0, 10, 10));
        // Keeps the points from before the call, since a refused path must come back as it was and
        // not half outlined.
        const std::vector<PointF> before = path.Points();
        EXPECT_EQ(OutlinePathFigures(&path), c.ok) << c.what;
        if (!c.ok) {
            EXPECT_EQ(path.Points(), before) << c.what;
        }
    }
    GraphicsPath large;
    CirclePolygon(2001)(&large, {});
    EXPECT_FALSE(OutlinePathFigures(&large));
    EXPECT_EQ(large.GetPointCount(), 2001);
}

// Each case fails for its own reason, and all must return null while the object keeps its earlier
// mesh. A null result therefore does not mean that the object has no mesh. With caps, 2,000 points
// would need 2,002 faces, two over the limit.
TEST(Extrusion3DTest, FailedRebuildKeepsThePreviousMesh)
{
    OutlineObject obj(AddBoundsRectangle);
    obj.m_rcBounds = CRect(0, 0, 100, 100);
    Mesh3D* before = obj.Build3DModel();
    ASSERT_NE(before, nullptr);

    struct Case {
        const char* what;
        std::function<void(GraphicsPath*, Gdiplus::RectF)> build;
    };
    const Case cases[] = {
        {"2,500 points", CirclePolygon(2500)},
        {"2,000 points", CirclePolygon(2000)},
        {"nothing built", [](GraphicsPath*, Gdiplus::RectF) {}},
        {"a single line", [](GraphicsPath* p, Gdiplus::RectF) { p->AddLine(0.0f, 0.0f, 50.0f, 50.0f); }},
        {"100 figures",
         [](GraphicsPath* p, Gdiplus::RectF) {
             for (int i = 0; i < 100; ++i)
                 p->AddRectangle(Gdiplus::RectF(float(i * 20), 0, 10, 10));
         }},
    };
    for (const Case& c : cases) {
        obj.m_build = c.build;
        EXPECT_EQ(obj.Build3DModel(), nullptr) << c.what;
        EXPECT_EQ(obj.m_p3DModel, before) << c.what;
        // Reads through the pointer as well: an equal address would not show that the mesh behind
        // it is still whole.
        EXPECT_EQ(obj.m_p3DModel->nFaces, 6) << c.what;
    }
}

TEST(Extrusion3DTest, FaceLimitCountsTheCaps)
{
    // 1,998 points give 2,000 faces with caps; 1,999 give 2,001, over the painter's list.
    OutlineObject obj(CirclePolygon(1998));
    // The limit is on faces, not points: 1,998 sides and 2 caps are exactly 2,000. An open outline
    // saves both caps and the closing side, so 1,999 points need just 1,998 faces.
    Mesh3D* mesh = obj.Build3DModel();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->nPoints, 1998);
    EXPECT_EQ(mesh->nFaces, 2000);

    obj.m_build = CirclePolygon(1999);
    EXPECT_EQ(obj.Build3DModel(), nullptr);
    EXPECT_EQ(obj.m_p3DModel, mesh);

    // Without caps the same 1,999 points make 1,998 faces.
    OutlineObject open(CirclePolygon(1999), FALSE);
    Mesh3D* openMesh = open.Build3DModel();
    ASSERT_NE(openMesh, nullptr);
    EXPECT_EQ(openMesh->nFaces, 1998);
}

// Fixes the direction of the turns about the origin. About X, y becomes y cos + z sin and z
// becomes z cos - y sin; Y and Z follow the same pattern, with x taking + z sin or + y sin. A
// flipped sign would turn each box the wrong way.
TEST(Extrusion3DTest, PointRotationsFollowTheAxisFormulas)
{
    struct Case {
        const char* axis;
        void (*rotate)(int32_t, Point3F*, float);
        Point3F in;
        float degrees;
        Point3F out;
    };
    const Case cases[] = {
        {"X", RotatePoints3DX, {0, 1, 0}, 90, {0, 0, -1}},
        {"X", RotatePoints3DX, {0, 0, 1}, 90, {0, 1, 0}},
        {"Y", RotatePoints3DY, {1, 0, 0}, 90, {0, 0, -1}},
        {"Y", RotatePoints3DY, {0, 0, 1}, 90, {1, 0, 0}},
        {"Z", RotatePoints3DZ, {1, 0, 0}, 90, {0, -1, 0}},
        {"Z", RotatePoints3DZ, {0, 1, 0}, 90, {1, 0, 0}},
        {"Z", RotatePoints3DZ, {2, 0, 5}, 180, {-2, 0, 5}},
        {"X", RotatePoints3DX, {7, 3, 4}, 0, {7, 3, 4}},
    };
    for (const Case& c : cases) {
        Point3F p = c.in;
        c.rotate(1, &p, c.degrees);
        EXPECT_NEAR(p.x, c.out.x, 1e-5) << c.axis << " " << c.degrees;
        EXPECT_NEAR(p.y, c.out.y, 1e-5) << c.axis << " " << c.degrees;
        EXPECT_NEAR(p.z, c.out.z, 1e-5) << c.axis << " " << c.degrees;
    }
    Point3F moved[2] = {{1, 2, 3}, {-1, 0, 0}};
    // Moves by the difference between the two positions, here (3, -1, 1): (1, 2, 3) becomes (4, 1,
    // 4). The points are changed in place, as with the rotations.
    TranslatePoints3D(2, moved, Point3F{1, 1, 1}, Point3F{4, 0, 2});
    EXPECT_FLOAT_EQ(moved[0].x, 4);
    EXPECT_FLOAT_EQ(moved[0].y, 1);
    EXPECT_FLOAT_EQ(moved[0].z, 4);
    EXPECT_FLOAT_EQ(moved[1].x, 2);
}

// Checks the scale 900 / (900 + z) about the projection point. For the back cap, x = 0 gives 50 +
// (0 - 50) x 0.9 = 5, and x = 100 gives 95.
TEST(Extrusion3DTest, ProjectionOfAnUnturnedCube)
{
    // Square 100 x 100, depth 100, centre (50, 50, 50) projected at (50, 50): the front cap
    // lies at z = 0 (unscaled), the back cap at z = 100 (scaled by 900 / 1000).
    auto mesh = BuildMesh3D(kSquare, kSquareTypes, 4, 100.0f, TRUE);
    ASSERT_NE(mesh, nullptr);
    ProjectMesh3D(mesh.get(), 50.0f, 50.0f);
    const PointF front[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const PointF back[4] = {{5, 5}, {95, 5}, {95, 95}, {5, 95}};
    for (int i = 0; i < 4; ++i) {
        ExpectPoint(mesh->pFaces[0].pProjected[i], front[i].X, front[i].Y);
        ExpectPoint(mesh->pFaces[1].pProjected[i], back[i].X, back[i].Y);
    }
    // The first side face runs along the top edge from the front to the back and back.
    const PointF top[4] = {{0, 0}, {5, 5}, {95, 5}, {100, 0}};
    for (int i = 0; i < 4; ++i)
        ExpectPoint(mesh->pFaces[2].pProjected[i], top[i].X, top[i].Y);
}

TEST(Extrusion3DTest, ProjectionOfACubeTurnedAboutY)
{
    // Turned 90 degrees about Y about its centre (50, 50, 50): relative (x, z) becomes (z, -x),
    // so the front cap's left edge moves to the back (z = 100) and its right edge to z = 0,
    // both at relative x = -50.
    auto mesh = BuildMesh3D(kSquare, kSquareTypes, 4, 100.0f, TRUE);
    RotateMesh3DY(mesh.get(), 90.0f);
    // Sets the stored angle to the turn just made, so that the angles and the vertices of the mesh
    // agree when it is projected.
    mesh->fRotY = 90.0f;
    ProjectMesh3D(mesh.get(), 50.0f, 50.0f);
    // Point 0 starts at relative (-50, -50, -50) and turns to x -50, z +50, which is z = 100 and
    // scale 0.9, so it lands on (5, 5). Point 1 ends at z = 0 and keeps its full distance, so it
    // lands on (0, 0).
    const PointF front[4] = {{5, 5}, {0, 0}, {0, 100}, {5, 95}};
    for (int i = 0; i < 4; ++i)
        ExpectPoint(mesh->pFaces[0].pProjected[i], front[i].X, front[i].Y, 1e-3f);
    // The face centres must turn along with the vertices, because the painter's order is taken
    // from their depths.
    EXPECT_NEAR(mesh->pFaces[0].ptCentre.z, 50.0f, 1e-3);
    EXPECT_NEAR(mesh->pFaces[0].ptCentre.x, 0.0f, 1e-3);
    EXPECT_NEAR(mesh->pFaces[1].ptCentre.x, 100.0f, 1e-3);
}

// With only an X angle, projection leaves out the horizontal perspective: back points get exactly
// the x of their front points, hence EXPECT_EQ without a tolerance. In a side face vertices 0 and
// 1 form one depth edge, 3 and 2 the other.
TEST(Extrusion3DTest, TiltAboutXAloneShowsDepthEdgesVertical)
{
    OutlineObject obj(AddBoundsRectangle);
    obj.m_rcBounds = CRect(0, 0, 100, 100);
    obj.m_f3DDepth = 40.0f;
    obj.m_n3DAxisX = 30;
    Mesh3D* mesh = obj.Build3DModel();
    ASSERT_NE(mesh, nullptr);
    EXPECT_FLOAT_EQ(mesh->fRotX, 30.0f);
    ProjectMesh3D(mesh, 50.0f, 50.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(mesh->pFaces[1].pProjected[i].X, mesh->pFaces[0].pProjected[i].X);
    for (int f = 2; f < mesh->nFaces; ++f) {
        EXPECT_EQ(mesh->pFaces[f].pProjected[1].X, mesh->pFaces[f].pProjected[0].X);
        EXPECT_EQ(mesh->pFaces[f].pProjected[2].X, mesh->pFaces[f].pProjected[3].X);
    }

    // With a Y angle too the perspective shows: the back cap is narrower than the front.
    obj.m_n3DAxisY = 10;
    // Takes the pointer again, because a successful build replaces the mesh and the old pointer
    // must not be used afterwards.
    mesh = obj.Build3DModel();
    ProjectMesh3D(mesh, 50.0f, 50.0f);
    EXPECT_NE(mesh->pFaces[1].pProjected[0].X, mesh->pFaces[0].pProjected[0].X);
}

// Covers both ways the divisor 900 + z can fail. At z = -1000 it is -100, which would mirror the
// cap, and at z = -900 it is 0. Both are held at 1.
TEST(Extrusion3DTest, PointsAtOrBehindTheEyeStayFinite)
{
    // A depth of -1000 puts the back cap 100 units behind the eye; it is held one unit in
    // front of it: 50 + 900 * (0 - 50) / 1.
    auto mesh = BuildMesh3D(kSquare, kSquareTypes, 4, -1000.0f, TRUE);
    ProjectMesh3D(mesh.get(), 50.0f, 50.0f);
    ExpectPoint(mesh->pFaces[1].pProjected[0], -44950.0f, -44950.0f, 0.5f);
    // Exactly on the eye plane.
    auto onEye = BuildMesh3D(kSquare, kSquareTypes, 4, -900.0f, TRUE);
    ProjectMesh3D(onEye.get(), 50.0f, 50.0f);
    for (int f = 0; f < onEye->nFaces; ++f)
        for (int v = 0; v < onEye->pFaces[f].nVertices; ++v) {
            EXPECT_TRUE(std::isfinite(onEye->pFaces[f].pProjected[v].X));
            EXPECT_TRUE(std::isfinite(onEye->pFaces[f].pProjected[v].Y));
        }
    // With the distance held at 1, the corner at 100 goes to 50 + 900 x 50 = 45050. The tolerance
    // is wide because the values are this large.
    ExpectPoint(onEye->pFaces[1].pProjected[2], 50.0f + 900.0f * 50.0f, 50.0f + 900.0f * 50.0f, 0.5f);
}

// The sort swaps the first largest remaining depth into the next place. For {5, 5, 9}, face 2
// changes places with face 0, which puts face 0 behind its equal, face 1. A stable sort would give
// {2, 0, 1} and change which of two equal faces is painted on top.
TEST(Extrusion3DTest, PainterOrderIsTheSelectionSortOfTheDepths)
{
    struct Case {
        const char* what;
        std::vector<float> z;
        std::vector<int32_t> order;
    };
    const Case cases[] = {
        {"unturned box: back cap, sides in outline order, front cap", {0, 50, 25, 25, 25, 25}, {1, 2, 3, 4, 5, 0}},
        {"a swap reverses two equal faces", {5, 5, 9}, {2, 1, 0}},
        {"ascending", {1, 2, 3}, {2, 1, 0}},
        {"all equal stay put", {3, 3, 3}, {0, 1, 2}},
        {"first of two largest first", {2, 7, 7, 1}, {1, 2, 0, 3}},
        {"negative depths", {-4, -1, -9}, {1, 0, 2}},
        {"one face", {8}, {0}},
    };
    for (const Case& c : cases) {
        // Filled with -1, which is no face number, so a place that was not written shows up in the
        // comparison.
        std::vector<int32_t> order(c.z.size(), -1);
        EXPECT_EQ(OrderFacesFarthestFirst(c.z.data(), int32_t(c.z.size()), order.data()), int32_t(c.z.size()))
            << c.what;
        EXPECT_EQ(order, c.order) << c.what;
    }
    int32_t none[1] = {-1};
    EXPECT_EQ(OrderFacesFarthestFirst(nullptr, 0, none), 0);
    // The list holds 2,000 faces.
    std::vector<float> many(2100, 1.0f);
    std::vector<int32_t> order(2100, -1);
    EXPECT_EQ(OrderFacesFarthestFirst(many.data(), 2100, order.data()), 2000);
    // The first 2,000 places are filled and the rest left alone: place 2000 still holds -1,
    // although the caller asked for 2,100.
    EXPECT_EQ(order[1999], 1999);
    EXPECT_EQ(order[2000], -1);
}

// Depths are 100 for the back cap, 50 for the sides and 0 for the front cap, which gives the order
// of painting. The outline flag is off, so the strokes take the side colour and not `line`.
TEST(Extrusion3DTest, UnturnedBoxPaintsBackCapFirstAndFrontCapLast)
{
    auto mesh = BuildMesh3D(kSquare, kSquareTypes, 4, 100.0f, TRUE);
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    GraphicsPath output;
    const ARGB fill = 0xFF112233, side = 0xFF445566, line = 0xFF778899;
    DrawMesh3D(3, &output, mesh.get(), &g, fill, side, TRUE, 1, line, FALSE, 50.0f, 50.0f);

    const std::vector<GraphicsCall> calls = Painting(recorder.Calls());
    // Back cap filled; four sides and the front cap each filled and stroked; front cap again.
    ASSERT_EQ(calls.size(), 1u + 5u * 2u + 1u);
    EXPECT_EQ(calls[0].name, "FillPath");
    EXPECT_EQ(calls[0].brushColor, fill);
    ExpectPoint(calls[0].points[0], 5, 5);
    for (int i = 0; i < 4; ++i) {
        // Call 0 is the back cap, so the fill of side i is call 1 + 2i and its stroke the one
        // after. The last side ends at call 8, and the front cap follows at 9 and 10.
        const GraphicsCall& f = calls[size_t(1 + 2 * i)];
        const GraphicsCall& s = calls[size_t(2 + 2 * i)];
        EXPECT_EQ(f.name, "FillPath");
        EXPECT_EQ(f.brushColor, side);
        EXPECT_EQ(s.name, "DrawPath");
        EXPECT_EQ(s.penColor, side);
        EXPECT_FLOAT_EQ(s.penWidth, 3.0f);
        // Sides in outline order: each starts at the front corner of its edge.
        ExpectPoint(f.points[0], kSquare[i].X, kSquare[i].Y);
    }
    EXPECT_EQ(calls[9].brushColor, fill);
    ExpectPoint(calls[9].points[0], 0, 0);
    EXPECT_EQ(calls[10].name, "DrawPath");
    EXPECT_EQ(calls[11].name, "FillPath");
    EXPECT_EQ(calls[11].brushColor, fill);
    // The outline of the faces is collected: back cap, 4 sides, front cap twice.
    EXPECT_EQ(output.GetPointCount(), 4 * 7);
}

// The line colour is used for the strokes either when the outline flag is set or when the mesh is
// not filled. The five strokes are the same in both cases; the fills drop from 1 + 5 + 1 to none.
TEST(Extrusion3DTest, OutlineFlagAndUnfilledMeshStrokeInTheLineColour)
{
    const ARGB fill = 0xFF112233, side = 0xFF445566, line = 0xFF778899;
    struct Case {
        const char* what;
        BOOL filled;
        BOOL outline;
        size_t fills;
    };
    const Case cases[] = {{"filled, outlined", TRUE, TRUE, 7}, {"unfilled", FALSE, FALSE, 0}};
    for (const Case& c : cases) {
        auto mesh = BuildMesh3D(kSquare, kSquareTypes, 4, 20.0f, TRUE);
        Gdiplus::GraphicsRecorder recorder;
        Gdiplus::Graphics g(&recorder, 400, 400);
        GraphicsPath output;
        DrawMesh3D(1, &output, mesh.get(), &g, fill, side, c.filled, 0, line, c.outline, 50, 50);
        const auto strokes = recorder.Named("DrawPath");
        EXPECT_EQ(strokes.size(), 5u) << c.what;
        for (const GraphicsCall& s : strokes)
            EXPECT_EQ(s.penColor, line) << c.what;
        EXPECT_EQ(recorder.Named("FillPath").size(), c.fills) << c.what;
    }
}

// Mode 2 derives the colour from the face's depth, so sides nearer than the full depth get
// lighter. Here 0x64 (100) plus 25 is 0x7D (125). All four sides lie equally deep and so share one
// colour.
TEST(Extrusion3DTest, SideModeTwoLightensEachSideByItsDepth)
{
    // Depth 50, unturned: every side face lies at z = 25 and is lightened by 50 - 25 = 25.
    // Grey 100 has lightness 100; lightened by 25 it is grey 125.
    auto mesh = BuildMesh3D(kSquare, kSquareTypes, 4, 50.0f, TRUE);
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    GraphicsPath output;
    const ARGB fill = 0xFF0000FF, side = 0xFF646464, line = 0xFF000000;
    DrawMesh3D(2, &output, mesh.get(), &g, fill, side, TRUE, 2, line, TRUE, 50, 50);
    const auto fills = recorder.Named("FillPath");
    const auto strokes = recorder.Named("DrawPath");
    ASSERT_EQ(fills.size(), 1u + 4u + 1u + 1u);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(fills[size_t(i)].brushColor, 0xFF7D7D7Du) << "side " << i;
    EXPECT_EQ(fills[5].brushColor, fill);
    // Each shaded side is stroked once in its own colour, one unit wide; caps are not stroked.
    ASSERT_EQ(strokes.size(), 4u);
    for (const GraphicsCall& s : strokes) {
        EXPECT_EQ(s.penColor, 0xFF7D7D7Du);
        EXPECT_FLOAT_EQ(s.penWidth, 1.0f);
    }
}

// An unhandled mode skips the sides and also the front cap's turn in the sorted pass. The two
// fills outside that pass do not depend on the mode and remain.
TEST(Extrusion3DTest, UnknownSideModeFillsAndStrokesNothing)
{
    auto mesh = BuildMesh3D(kSquare, kSquareTypes, 4, 50.0f, TRUE);
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    GraphicsPath output;
    DrawMesh3D(1, &output, mesh.get(), &g, 0xFF0000FF, 0xFF00FF00, TRUE, 5, 0xFF000000, TRUE, 50, 50);
    // Only the back cap and the final front-cap fill remain.
    EXPECT_EQ(recorder.Named("FillPath").size(), 2u);
    EXPECT_EQ(recorder.Named("DrawPath").size(), 0u);
}

// Paints through the object instead of calling DrawMesh3D, to check what it passes on: colours,
// pen width, projection point and world transform. Painting before a mesh exists must be harmless
// and record nothing.
TEST(Extrusion3DTest, Draw3DModelResetsTheTransformAndSetsTheCorners)
{
    OutlineObject obj(AddBoundsRectangle);
    obj.m_rcBounds = CRect(10, 20, 110, 120);
    obj.m_f3DDepth = 100.0f;
    obj.m_bFilled = TRUE;
    obj.m_clrFill = RGB(0x11, 0x22, 0x33);
    obj.m_clrFill2 = RGB(0x44, 0x55, 0x66);
    obj.m_clrLine = RGB(0x77, 0x88, 0x99);
    obj.m_fLineWidth = 2.9f;
    obj.m_n3DFill = 1;

    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics g(&recorder, 400, 400);
    // Without a mesh nothing is painted.
    obj.Draw3DModel(&g);
    EXPECT_TRUE(Painting(recorder.Calls()).empty());

    ASSERT_NE(obj.Build3DModel(), nullptr);
    // A shift left over from earlier drawing. The projected points are already in their final
    // place, so painting under it would move the box by 500 a second time.
    g.TranslateTransform(500, 500);
    obj.Draw3DModel(&g);
    const auto calls = Painting(recorder.Calls());
    ASSERT_FALSE(calls.empty());
    for (const GraphicsCall& c : calls)
        EXPECT_TRUE(c.worldToDevice.isIdentity());
    // Opaque colours whatever the alpha fields hold; pen width truncated.
    EXPECT_EQ(calls.front().brushColor, 0xFF112233u);
    EXPECT_EQ(calls[1].brushColor, 0xFF445566u);
    EXPECT_FLOAT_EQ(calls[2].penWidth, 2.0f);
    // The front cap lands on the bounds; the back cap lies inside them.
    ExpectPoint(obj.m_ptCorners[0], 10, 20, 0.01f);
    ExpectPoint(obj.m_ptCorners[1], 110, 20, 0.01f);
    ExpectPoint(obj.m_ptCorners[2], 10, 120, 0.01f);
    ExpectPoint(obj.m_ptCorners[3], 110, 120, 0.01f);
}

// Each object needs a mesh of its own, since sharing one pointer would leave both objects holding
// the same mesh. The copy therefore builds from its own outline.
TEST(Extrusion3DTest, CopyInModeOneBuildsItsOwnMesh)
{
    OutlineObject src(AddBoundsRectangle);
    src.m_rcBounds = CRect(0, 0, 50, 50);
    src.m_n3DMode = 1;
    ASSERT_NE(src.Build3DModel(), nullptr);
    OutlineObject copy(src);
    ASSERT_NE(copy.m_p3DModel, nullptr);
    EXPECT_NE(copy.m_p3DModel, src.m_p3DModel);
    EXPECT_EQ(copy.m_p3DModel->nFaces, 6);

    // The source still holds its mesh at this point, so a null in the copy shows that the mode
    // decides, not what the source has.
    src.m_n3DMode = 3;
    OutlineObject stepped(src);
    EXPECT_EQ(stepped.m_p3DModel, nullptr);
}

TEST(Extrusion3DTest, BuildTurnsInTheOrderXYZ)
{
    // About X, then Z, by 90: turned in the other order the point below would end at relative
    // z +50 instead of -50.
    OutlineObject obj(AddBoundsRectangle);
    obj.m_rcBounds = CRect(0, 0, 100, 100);
    // With depth 0 the centre lies at z = 0, so the expected z is the relative value itself, while
    // x and y are the relative values plus 50.
    obj.m_f3DDepth = 0.0f;
    obj.m_n3DAxisX = 90;
    obj.m_n3DAxisZ = 90;
    Mesh3D* mesh = obj.Build3DModel();
    ASSERT_NE(mesh, nullptr);
    EXPECT_FLOAT_EQ(mesh->fRotX, 90.0f);
    EXPECT_FLOAT_EQ(mesh->fRotY, 0.0f);
    EXPECT_FLOAT_EQ(mesh->fRotZ, 90.0f);
    // Front-cap point 2 is (100, 100, 0): relative (50, 50, 0). X: (50, 0, -50). Z: (0, -50, -50).
    const Point3F p = mesh->pFaces[0].pVertices[2];
    EXPECT_NEAR(p.x, 50.0f, 1e-3);
    EXPECT_NEAR(p.y, 0.0f, 1e-3);
    EXPECT_NEAR(p.z, -50.0f, 1e-3);
}

// Checks the whole way from bounds to pixels with one turned box. The edges follow from the turn
// and the scale: the front right corner, relative (50, -50), turns to x 18.3 at z -18.3 and lands
// at 150 + 18.3 x 900 / 881.7, about 169.
TEST(Extrusion3DTest, TurnedBoxShowsItsSideBesideTheFrontCap)
{
    // 100 x 100 at (100, 100), depth 100, turned 30 degrees about Y: at the centre row the
    // front cap spans x 84..169 and the right side face 169..213 (back cap 134..213 under it).
    OutlineObject obj(AddBoundsRectangle);
    obj.m_rcBounds = CRect(100, 100, 200, 200);
    obj.m_f3DDepth = 100.0f;
    obj.m_n3DAxisY = 30;
    obj.m_bFilled = TRUE;
    obj.m_n3DFill = 1;
    obj.m_fLineWidth = 1.0f;
    obj.m_clrFill = RGB(200, 0, 0);
    obj.m_clrFill2 = RGB(0, 150, 0);
    obj.m_clrLine = RGB(0, 0, 0);
    ASSERT_NE(obj.Build3DModel(), nullptr);
    Gdiplus::Bitmap bitmap(300, 300, Gdiplus::PixelFormat32bppARGB);
    {
        // The scope ends the drawing before any pixel is read back from the bitmap.
        Gdiplus::Graphics g(&bitmap);
        obj.Draw3DModel(&g);
    }
    struct Probe {
        int x;
        ARGB colour;
    };
    // At 190 and 205 the back cap lies under the side, so green there shows that the side was
    // painted later. Column 60 is left of the box. The value 0 marks a probe where only the alpha
    // is checked.
    const Probe probes[] = {{120, 0xFFC80000}, {160, 0xFFC80000}, {190, 0xFF009600}, {205, 0xFF009600}, {60, 0}};
    for (const Probe& p : probes) {
        Gdiplus::Color c;
        bitmap.GetPixel(p.x, 150, &c);
        if (p.colour == 0)
            EXPECT_EQ(c.GetA(), 0) << p.x;
        else
            EXPECT_EQ(c.GetValue(), p.colour) << p.x;
    }
}
