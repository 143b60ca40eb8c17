#pragma once
// The extrusion of 3D mode 1: an outline made into closed polygons, extruded into a mesh of
// faces, turned about the mesh centre, projected in perspective and painted back to front.
// The model is built once per change of the outline or the settings; a paint only projects
// and orders it.
#include "core/Mesh3D.h"
#include "platform/gdiplus/GdiplusTypes.h"

#include <cstdint>
#include <memory>

namespace Gdiplus {
class Graphics;
class GraphicsPath;
}

// An outline is extruded only below this many points, and the painter orders at most this
// many faces (a fixed-size list).
inline constexpr int32_t kMesh3DMaxPoints = 2000;
inline constexpr int32_t kMesh3DMaxFaces = 2000;
// A path with this many figures after its first is refused.
inline constexpr int32_t kMesh3DMaxExtraFigures = 99;
// The eye sits this far in front of z = 0.
inline constexpr float kMesh3DEyeDistance = 900.0f;

// Replaces the path by its winding-mode outline (flatness 0.25), figure by figure when it has
// several, so that overlapping figures stay apart. The result holds closed line polygons only.
// Returns false, leaving the path as it was, when it has more than 2,000 points or 99 or more
// figures after the first, or when a figure cannot be outlined (GraphicsPath::Outline).
bool OutlinePathFigures(Gdiplus::GraphicsPath* pPath);

// A new mesh of the closed polygons (`points` and `types`, `count` of each) extruded to
// `depth`: with `caps`, face 0 the front cap (z = 0), face 1 the back cap (z = depth), then one
// side face per point; without, side faces only, the last point making none. Null for a null
// array or a count below 1.
std::unique_ptr<Mesh3D> BuildMesh3D(const Gdiplus::PointF* points, const BYTE* types, int32_t count, float depth,
                                    BOOL caps);

// Turn every face (vertices and centre) about the mesh centre by `degrees`; a null mesh is
// left alone.
void RotateMesh3DX(Mesh3D* pMesh, float degrees);
void RotateMesh3DY(Mesh3D* pMesh, float degrees);
void RotateMesh3DZ(Mesh3D* pMesh, float degrees);

// Turn `count` points about the origin by `degrees`.
void RotatePoints3DX(int32_t count, Point3F* points, float degrees);
void RotatePoints3DY(int32_t count, Point3F* points, float degrees);
void RotatePoints3DZ(int32_t count, Point3F* points, float degrees);

// Adds (to - from) to each of `count` points.
void TranslatePoints3D(int32_t count, Point3F* points, Point3F from, Point3F to);

// Fills the projected points of every face: the eye 900 units in front of z = 0 looks at the
// mesh centre, which lands on (ox, oy). A mesh turned about X only shows its depth edges
// vertical. Points at or behind the eye are held one unit in front of it.
void ProjectMesh3D(Mesh3D* pMesh, float ox, float oy);

// Writes to `order` the painting order of `count` faces whose centre depths are `z`, farthest
// (largest z) first: a selection sort that swaps the first largest entry into each place, so
// faces of equal depth keep the order these swaps leave. At most 2,000 faces are ordered;
// returns how many were written.
int32_t OrderFacesFarthestFirst(const float* z, int32_t count, int32_t* order);

// Paints the mesh back to front on `pGraphics` with pens `penWidth` wide, projected at
// (ox, oy), and collects the faces' outlines into `pOutput`. Filled: caps in `fill`, sides by
// `sideMode` (0 and 1 `side`, 2 shaded by depth, others unfilled), each face stroked in `line`
// with `outline` set, else in `side`; unfilled: every face stroked in `line`.
void DrawMesh3D(int32_t penWidth, Gdiplus::GraphicsPath* pOutput, Mesh3D* pMesh, Gdiplus::Graphics* pGraphics,
                Gdiplus::ARGB fill, Gdiplus::ARGB side, BOOL filled, int32_t sideMode, Gdiplus::ARGB line,
                BOOL outline, float ox, float oy);

// Fills face `face` of the mesh, whose path is `pFacePath`, by the side painting mode.
void FillMesh3DFace(Gdiplus::Graphics* pGraphics, const Gdiplus::GraphicsPath* pFacePath, const Mesh3D* pMesh,
                    int32_t face, Gdiplus::ARGB fill, Gdiplus::ARGB side, int32_t sideMode);

// Frees the faces, their arrays and the type array; the caller then frees the mesh itself.
void Free3DMesh(Mesh3D* pMesh);
