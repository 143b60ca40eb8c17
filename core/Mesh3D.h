#pragma once
// The extrusion model of 3D mode 1: the outline extruded along the depth axis into faces (a
// front cap, a back cap and one quadrilateral per outline edge). An object owns its model
// through `m_p3DModel`; each face owns its arrays.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/WinTypes.h"

#include <cstdint>
#include <memory>

struct Point3F {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct Mesh3DFace {
    std::unique_ptr<Gdiplus::PointF[]> pProjected;  // rewritten at every paint
    std::unique_ptr<Point3F[]> pVertices;
    Point3F ptCentre{1.0f, 1.0f, 1.0f};
    int32_t nVertices = 0;
    int32_t nKind = 0;  // 1 front cap, 2 side face, 3 back cap
};

struct Mesh3D {
    std::unique_ptr<Mesh3DFace[]> pFaces;
    float fRotX = 0.0f;
    float fRotY = 0.0f;
    float fRotZ = 0.0f;
    int32_t nPoints = 0;
    int32_t nFaces = 0;
    Point3F ptCentre;
    std::unique_ptr<BYTE[]> pTypes;
};
