/*
 * Turns a flat path into a solid picture: the path is flattened into closed polygons, built into a
 * mesh, turned, projected and painted. The Mesh3D carries everything between the steps. Building
 * sets its vertices and centres, and the rotations overwrite both in place. ProjectMesh3D then
 * derives pProjected from them, and the cap and side paths are made from those projected points
 * alone. DrawMesh3D projects by itself, so a mesh only has to be built and turned before it. The
 * turn functions do not record their angles in the mesh, yet ProjectMesh3D reads fRotX, fRotY and
 * fRotZ, so whoever turns a mesh must keep those fields in step.
 */
#include "core/Extrusion3D.h"

#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cmath>
#include <utility>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr double kDegreesToRadians = 0.017453292222222222;  // 3.1415926 / 180
// The farthest, in path units, that a flattened line may stray from the curve it replaces.
constexpr float kOutlineFlatness = 0.25f;

// The mask removes the flag bits, so a start point is recognised even when it carries a marker.
bool IsFigureStart(BYTE type) { return (type & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart; }
bool ClosesFigure(BYTE type) { return (type & Gdiplus::PathPointTypeCloseSubpath) != 0; }

// The types that end a figure for the figure-by-figure outline: a closing line or Bezier
// point, with or without the marker.
bool EndsOutlinedFigure(BYTE type) { return type == 0x81 || type == 0x83 || type == 0xA1 || type == 0xA3; }

// Both caps are there: face 0 the front cap and face 1 the back cap over the same points.
bool HasCaps(const Mesh3D& mesh)
{
    // The vertex counts must equal nPoints because CapPath pairs each cap's points with the mesh's
    // one type array; a shorter array would be read past its end.
    return mesh.nFaces >= 2 && mesh.pFaces[0].nKind == 1 && mesh.pFaces[1].nKind == 3 &&
           mesh.pFaces[0].nVertices == mesh.nPoints && mesh.pFaces[1].nVertices == mesh.nPoints;
}

void AllocateFace(Mesh3DFace& face, int32_t nVertices, int32_t nKind)
{
    // Both arrays have one entry per vertex and share its index. The projected one holds nothing
    // useful until ProjectMesh3D has run.
    face.pVertices = std::make_unique<Point3F[]>(size_t(nVertices));
    face.pProjected = std::make_unique<PointF[]>(size_t(nVertices));
    face.nVertices = nVertices;
    face.nKind = nKind;
}

// One rotation step applied to a point about the origin, in double precision, stored as float.
template <typename Turn>
void TurnPoints(int32_t count, Point3F* points, float degrees, Turn turn)
{
    if (!points)
        return;
    // Sine and cosine are worked out once per call and shared by all points.
    const double a = double(degrees) * kDegreesToRadians;
    const double c = std::cos(a);
    const double s = std::sin(a);
    for (int32_t i = 0; i < count; ++i)
        turn(points[i], c, s);
}

void TurnX(Point3F& p, double c, double s)
{
    // Both old values are copied first, since the second formula still needs the y that the first
    // one overwrites. A turn of 90 degrees takes (y 1, z 0) to (y 0, z -1), toward the eye.
    const double y = p.y, z = p.z;
    p.y = float(y * c + z * s);
    p.z = float(z * c - y * s);
}

void TurnY(Point3F& p, double c, double s)
{
    // By 90 degrees (x 1, z 0) goes to (x 0, z -1), so the right-hand side comes forward.
    const double x = p.x, z = p.z;
    p.x = float(x * c + z * s);
    p.z = float(z * c - x * s);
}

void TurnZ(Point3F& p, double c, double s)
{
    // By 90 degrees (x 1, y 0) goes to (x 0, y -1); z is untouched.
    const double x = p.x, y = p.y;
    p.x = float(x * c + y * s);
    p.y = float(y * c - x * s);
}

// Turns every face of the mesh about its centre with one of the point rotations.
void RotateMesh(Mesh3D* pMesh, float degrees, void (*rotate)(int32_t, Point3F*, float))
{
    if (!pMesh || !pMesh->pFaces)
        return;
    const Point3F origin{0.0f, 0.0f, 0.0f};
    // The mesh centre is the pivot and does not move, so turns can follow one another. Each starts
    // from the vertices the last one left, which makes the order of the axes matter.
    const Point3F centre = pMesh->ptCentre;
    for (int32_t f = 0; f < pMesh->nFaces; ++f) {
        Mesh3DFace& face = pMesh->pFaces[f];
        TranslatePoints3D(face.nVertices, face.pVertices.get(), centre, origin);
        rotate(face.nVertices, face.pVertices.get(), degrees);
        TranslatePoints3D(face.nVertices, face.pVertices.get(), origin, centre);
        // The face centre has to turn with its vertices: DrawMesh3D sorts by its z and the shading
        // in FillMesh3DFace depends on it.
        TranslatePoints3D(1, &face.ptCentre, centre, origin);
        rotate(1, &face.ptCentre, degrees);
        TranslatePoints3D(1, &face.ptCentre, origin, centre);
    }
}

// A cap's path: its projected points with the outline's point types.
GraphicsPath CapPath(const Mesh3D& mesh, const Mesh3DFace& face)
{
    return GraphicsPath(face.pProjected.get(), mesh.pTypes.get(), face.nVertices);
}

ARGB Opaque(DWORD rgb) { return 0xFF000000u | (rgb & 0x00FFFFFFu); }

} // namespace

bool OutlinePathFigures(GraphicsPath* pPath)
{
    if (!pPath)
        return false;
    const int32_t count = pPath->GetPointCount();
    if (count > kMesh3DMaxPoints)
        return false;
    const std::vector<PointF> points = pPath->Points();
    const std::vector<BYTE> types = pPath->Types();
    // Counting starts at point 1 because the first point opens the first figure. The 99th further
    // start refuses the path, so 99 figures pass and 100 do not.
    int32_t extraFigures = 0;
    for (int32_t i = 1; i < count; ++i)
        if (types[size_t(i)] == Gdiplus::PathPointTypeStart && ++extraFigures >= kMesh3DMaxExtraFigures)
            return false;
    if (extraFigures == 0)
        return pPath->Outline(nullptr, kOutlineFlatness) == Gdiplus::Ok;

    // Outlining each figure alone keeps a hole a hole and an overlap two solids.
    const Gdiplus::FillMode fillMode = pPath->GetFillMode();
    // The figures are gathered in a separate path, and pPath is replaced only after the last one
    // has succeeded. That is what leaves it unchanged when an Outline call fails midway.
    GraphicsPath outlined(fillMode);
    std::vector<PointF> figurePoints;
    std::vector<BYTE> figureTypes;
    for (int32_t i = 0; i < count; ++i) {
        figurePoints.push_back(points[size_t(i)]);
        figureTypes.push_back(types[size_t(i)]);
        if (!EndsOutlinedFigure(types[size_t(i)]))
            continue;
        GraphicsPath figure(figurePoints.data(), figureTypes.data(), int32_t(figurePoints.size()));
        if (figure.Outline(nullptr, kOutlineFlatness) != Gdiplus::Ok)
            return false;
        outlined.AddPath(&figure, FALSE);
        figurePoints.clear();
        figureTypes.clear();
    }
    *pPath = outlined;
    return true;
}

std::unique_ptr<Mesh3D> BuildMesh3D(const PointF* points, const BYTE* types, int32_t count, float depth, BOOL caps)
{
    if (!points || !types || count < 1)
        return nullptr;
    auto mesh = std::make_unique<Mesh3D>();
    mesh->nPoints = count;
    mesh->pTypes = std::make_unique<BYTE[]>(size_t(count));
    // The centre is the mean of the points, not of the area, so a side with many points (a
    // flattened curve) pulls it over.
    float sumX = 0.0f, sumY = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        mesh->pTypes[size_t(i)] = types[i];
        sumX += points[i].X;
        sumY += points[i].Y;
    }
    const float meanX = sumX / float(count);
    const float meanY = sumY / float(count);
    mesh->ptCentre = Point3F{meanX, meanY, depth * 0.5f};

    // With caps, 4 points make 4 sides and 2 caps, 6 faces in all; without, 3 sides. A single
    // point without caps gives a mesh of no faces, which DrawMesh3D ignores.
    const int32_t sideFaces = caps ? count : count - 1;
    const int32_t capFaces = caps ? 2 : 0;
    mesh->nFaces = capFaces + (sideFaces > 0 ? sideFaces : 0);
    mesh->pFaces = std::make_unique<Mesh3DFace[]>(size_t(mesh->nFaces));

    // Both caps list the points in the same order, so one type array fits both and vertex i of the
    // back lies straight behind vertex i of the front. ProjectMesh3D relies on this pairing.
    if (caps) {
        Mesh3DFace& front = mesh->pFaces[0];
        Mesh3DFace& back = mesh->pFaces[1];
        AllocateFace(front, count, 1);
        AllocateFace(back, count, 3);
        for (int32_t i = 0; i < count; ++i) {
            front.pVertices[size_t(i)] = Point3F{points[i].X, points[i].Y, 0.0f};
            back.pVertices[size_t(i)] = Point3F{points[i].X, points[i].Y, depth};
        }
        front.ptCentre = Point3F{meanX, meanY, 0.0f};
        back.ptCentre = Point3F{meanX, meanY, depth};
    }

    // With two closed squares in 8 points, the figures start at 0 and 4: point 3 is joined to 0
    // and point 7 to 4, so no side bridges the two squares.
    int32_t figureStart = 0;
    for (int32_t j = 0; j < sideFaces; ++j) {
        if (IsFigureStart(types[j]))
            figureStart = j;
        // A closing point joins its figure's start; so does the last point of a path whose
        // last figure was left open, rather than a point past the end.
        const int32_t partner = ClosesFigure(types[j]) || j + 1 >= count ? figureStart : j + 1;
        const PointF a = points[j];
        const PointF b = points[partner];
        Mesh3DFace& face = mesh->pFaces[size_t(capFaces + j)];
        AllocateFace(face, 4, 2);
        // The corners run round the side: 0 and 3 on the front edge, 1 and 2 behind them at full
        // depth. ProjectMesh3D depends on the pairs 0-1 and 3-2 being the depth edges.
        face.pVertices[0] = Point3F{a.X, a.Y, 0.0f};
        face.pVertices[1] = Point3F{a.X, a.Y, depth};
        face.pVertices[2] = Point3F{b.X, b.Y, depth};
        face.pVertices[3] = Point3F{b.X, b.Y, 0.0f};
        Point3F sum{0.0f, 0.0f, 0.0f};
        for (int32_t v = 0; v < 4; ++v) {
            sum.x += face.pVertices[size_t(v)].x;
            sum.y += face.pVertices[size_t(v)].y;
            sum.z += face.pVertices[size_t(v)].z;
        }
        face.ptCentre = Point3F{sum.x / 4.0f, sum.y / 4.0f, sum.z / 4.0f};
    }
    return mesh;
}

void RotatePoints3DX(int32_t count, Point3F* points, float degrees) { TurnPoints(count, points, degrees, TurnX); }
void RotatePoints3DY(int32_t count, Point3F* points, float degrees) { TurnPoints(count, points, degrees, TurnY); }
void RotatePoints3DZ(int32_t count, Point3F* points, float degrees) { TurnPoints(count, points, degrees, TurnZ); }

void RotateMesh3DX(Mesh3D* pMesh, float degrees) { RotateMesh(pMesh, degrees, RotatePoints3DX); }
void RotateMesh3DY(Mesh3D* pMesh, float degrees) { RotateMesh(pMesh, degrees, RotatePoints3DY); }
void RotateMesh3DZ(Mesh3D* pMesh, float degrees) { RotateMesh(pMesh, degrees, RotatePoints3DZ); }

void TranslatePoints3D(int32_t count, Point3F* points, Point3F from, Point3F to)
{
    if (!points)
        return;
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float dz = to.z - from.z;
    for (int32_t i = 0; i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
        points[i].z += dz;
    }
}

void ProjectMesh3D(Mesh3D* pMesh, float ox, float oy)
{
    if (!pMesh || !pMesh->pFaces)
        return;
    // Only x and y are taken relative to the centre; z stays as it is, measured from the plane z =
    // 0. A point 100 right of the centre lands 100 right of ox at z = 0, but only 50 at z = 900
    // (900 * 100 / 1800).
    const float cx = pMesh->ptCentre.x;
    const float cy = pMesh->ptCentre.y;
    for (int32_t f = 0; f < pMesh->nFaces; ++f) {
        Mesh3DFace& face = pMesh->pFaces[f];
        for (int32_t v = 0; v < face.nVertices; ++v) {
            const Point3F& p = face.pVertices[size_t(v)];
            float distance = p.z + kMesh3DEyeDistance;
            // At or behind the eye the division would blow up or mirror the point.
            if (!(distance >= 1.0f))
                distance = 1.0f;
            face.pProjected[size_t(v)] = PointF(ox + kMesh3DEyeDistance * (p.x - cx) / distance,
                                                oy + kMesh3DEyeDistance * (p.y - cy) / distance);
        }
    }

    // A tilt about X alone keeps the depth edges vertical.
    if (pMesh->fRotX == 0.0f || pMesh->fRotY != 0.0f || pMesh->fRotZ != 0.0f)
        return;
    // Perspective would pull the back points inward: 100 from the centre at z = 100 projects to
    // 90. Copying the front's X keeps the back cap in line with the sides, which are straightened
    // below.
    if (HasCaps(*pMesh)) {
        const Mesh3DFace& front = pMesh->pFaces[0];
        Mesh3DFace& back = pMesh->pFaces[1];
        for (int32_t v = 0; v < back.nVertices; ++v)
            back.pProjected[size_t(v)].X = front.pProjected[size_t(v)].X;
    }
    for (int32_t f = 0; f < pMesh->nFaces; ++f) {
        Mesh3DFace& face = pMesh->pFaces[f];
        if (face.nKind != 2 || face.nVertices != 4)
            continue;
        face.pProjected[1].X = face.pProjected[0].X;
        face.pProjected[2].X = face.pProjected[3].X;
    }
}

int32_t OrderFacesFarthestFirst(const float* z, int32_t count, int32_t* order)
{
    // Zero means that nothing was written to the order array.
    if (!z || !order || count <= 0)
        return 0;
    // The clamp keeps the loops inside the fixed array below.
    if (count > kMesh3DMaxFaces)
        count = kMesh3DMaxFaces;
    struct Entry {
        int32_t index;
        float z;
    };
    Entry entries[kMesh3DMaxFaces];
    for (int32_t i = 0; i < count; ++i)
        entries[i] = Entry{i, z[i]};
    // Depths 5, 5, 9 give the order 2, 1, 0: face 2 is swapped into first place and sends face 0
    // to the end, behind its equal, face 1. Another sort could paint equal faces in a different
    // order.
    for (int32_t k = 0; k + 1 < count; ++k) {
        int32_t best = k;
        for (int32_t j = k + 1; j < count; ++j)
            if (entries[j].z > entries[best].z)
                best = j;
        std::swap(entries[k], entries[best]);
    }
    for (int32_t i = 0; i < count; ++i)
        order[i] = entries[i].index;
    return count;
}

void FillMesh3DFace(Gdiplus::Graphics* pGraphics, const GraphicsPath* pFacePath, const Mesh3D* pMesh, int32_t face,
                    ARGB fill, ARGB side, int32_t sideMode)
{
    if (!pGraphics || !pFacePath || !pMesh || face < 0 || face >= pMesh->nFaces)
        return;
    const bool sideFace = pMesh->pFaces[face].nKind == 2;
    switch (sideMode) {
    case 0:
    case 1: {
        Gdiplus::SolidBrush brush{Color(sideFace ? side : fill)};
        pGraphics->FillPath(&brush, pFacePath);
        break;
    }
    case 2: {
        if (!sideFace) {
            Gdiplus::SolidBrush brush{Color(fill)};
            pGraphics->FillPath(&brush, pFacePath);
            break;
        }
        // Depth minus the face's z for an unturned mesh: faces turned toward the eye get lighter.
        const int amount = TruncToInt(2.0f * pMesh->ptCentre.z - pMesh->pFaces[face].ptCentre.z);
        // A COLORREF has no alpha, so the shade is made fully opaque whatever alpha the side
        // colour had.
        const Color shade(Opaque(LightenColor(Color(side).ToCOLORREF(), amount)));
        Gdiplus::SolidBrush brush(shade);
        pGraphics->FillPath(&brush, pFacePath);
        // The stroke in the same shade covers the seams between neighbouring sides. DrawMesh3D
        // draws no edges of its own in this mode.
        Gdiplus::Pen pen(shade, 1.0f);
        pGraphics->DrawPath(&pen, pFacePath);
        break;
    }
    // Other modes paint nothing here, not even caps; DrawMesh3D still fills the caps itself.
    default:
        break;
    }
}

void DrawMesh3D(int32_t penWidth, GraphicsPath* pOutput, Mesh3D* pMesh, Gdiplus::Graphics* pGraphics, ARGB fill,
                ARGB side, BOOL filled, int32_t sideMode, ARGB line, BOOL outline, float ox, float oy)
{
    if (!pOutput || !pMesh || !pMesh->pFaces || !pGraphics || pMesh->nFaces <= 0)
        return;
    // This must come before any path is made, because the paths below are built from the projected
    // points.
    ProjectMesh3D(pMesh, ox, oy);
    Gdiplus::Pen linePen{Color(line), float(penWidth)};
    Gdiplus::Pen sidePen{Color(side), float(penWidth)};

    std::vector<float> depths(size_t(pMesh->nFaces));
    for (int32_t f = 0; f < pMesh->nFaces; ++f)
        depths[size_t(f)] = pMesh->pFaces[f].ptCentre.z;
    std::vector<int32_t> order(size_t(pMesh->nFaces));
    const int32_t ordered = OrderFacesFarthestFirst(depths.data(), pMesh->nFaces, order.data());

    const bool caps = HasCaps(*pMesh);
    const ARGB capColour = pMesh->pFaces[0].nKind == 2 ? side : fill;
    // An open outline has no caps: there is no back cap to paint under the sides.
    if (caps) {
        // The back cap goes down first, whatever its depth, so every other face is painted over
        // it.
        GraphicsPath back = CapPath(*pMesh, pMesh->pFaces[1]);
        if (filled) {
            Gdiplus::SolidBrush brush{Color(capColour)};
            pGraphics->FillPath(&brush, &back);
        }
        // The outlines are appended and pOutput is never emptied here, so a caller that reuses the
        // path has to reset it first.
        pOutput->AddPath(&back, FALSE);
    }

    GraphicsPath frontCap;
    for (int32_t i = 0; i < ordered; ++i) {
        const int32_t index = order[size_t(i)];
        const Mesh3DFace& face = pMesh->pFaces[index];
        GraphicsPath facePath;
        if (face.nKind == 2 && face.nVertices == 4) {
            facePath.AddPolygon(face.pProjected.get(), 4);
        } else if (face.nKind == 1 && caps) {
            facePath = CapPath(*pMesh, face);
            frontCap.AddPath(&facePath, FALSE);
        } else {
            // The back cap ends up here, as it has already been painted and collected above the
            // loop.
            continue;
        }
        if (filled) {
            FillMesh3DFace(pGraphics, &facePath, pMesh, index, fill, side, sideMode);
            // Mode 2 is left out because its sides were already stroked in their own shade, which
            // a line here would cover.
            if (sideMode == 0 || sideMode == 1)
                pGraphics->DrawPath(outline ? &linePen : &sidePen, &facePath);
        } else {
            pGraphics->DrawPath(&linePen, &facePath);
        }
        pOutput->AddPath(&facePath, TRUE);
    }

    pOutput->AddPath(&frontCap, TRUE);
    // Filled once more so that the front cap covers the strokes drawn on its edges.
    if (filled && frontCap.GetPointCount() > 0) {
        Gdiplus::SolidBrush brush{Color(capColour)};
        pGraphics->FillPath(&brush, &frontCap);
    }
}

void Free3DMesh(Mesh3D* pMesh)
{
    if (!pMesh)
        return;
    // Dropping the faces also frees their vertex arrays. With pFaces null and the counts at 0, the
    // turning, projecting and drawing functions return at once, and a second call here changes
    // nothing.
    pMesh->pFaces.reset();
    pMesh->pTypes.reset();
    pMesh->nFaces = 0;
    pMesh->nPoints = 0;
}
