// Outline builder of the planting category of the floor plan (kinds 230-249): the plant
// constructions of the basic Plant category with fixed parameters, leaf layouts of their own,
// the ellipse of the drawn plants and the five-pointed star.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

using Gdiplus::PointF;

namespace {

constexpr float kPi = 3.1415925f;
// The thin leaf of the planting rings: narrow angles at the base.
constexpr CDrawObject::PlantLeafProfile kThinLeaf{5, 4, 3, 0.12f, 0.4f};

PointF At(PointF c, float r, float degrees)
{
    const float t = degrees * kPi / 180.0f;
    return {c.X + r * std::cos(t), c.Y + r * std::sin(t)};
}

// Leaves at the given turns off `direction`, all from `base`.
void AddLeaves(Gdiplus::GraphicsPath* pPath, PointF base, float direction, float length,
               std::initializer_list<float> turns, const CDrawObject::PlantLeafProfile& profile)
{
    for (const float turn : turns)
        CDrawObject::AddPlantLeaf(pPath, base, direction + turn, length, profile);
}

void AddCluster(Gdiplus::GraphicsPath* pPath, PointF base, float direction, float length,
                const CDrawObject::PlantLeafProfile& profile)
{
    AddLeaves(pPath, base, direction, length, {-60, 0, 60}, profile);
}

// Seven leaves from the centre, from straight up in fifths of a turn: the last two lie on the
// first two.
void AddCentreLeaves(Gdiplus::GraphicsPath* pPath, PointF c, float length, const CDrawObject::PlantLeafProfile& profile)
{
    for (int j = 0; j < 7; ++j)
        CDrawObject::AddPlantLeaf(pPath, c, -90.0f + 72.0f * float(j), length, profile);
}

// Rings of clusters: ring k of `rings` at radius (1 - k / rings) R turned by 5k degrees,
// `places` clusters a ring.
void AddClusterRings(Gdiplus::GraphicsPath* pPath, PointF c, float r, int first, int rings, int places,
                     const CDrawObject::PlantLeafProfile& profile)
{
    const float step = 360.0f / float(places);
    for (int k = first; k <= rings; ++k)
        for (int v = 0; v < places; ++v)
            AddCluster(pPath, At(c, (1 - float(k) / float(rings)) * r, step * float(v) + 5.0f * float(k)), step * float(v),
                       0.35f * r, profile);
}

// The second part of the sixth indoor plant: three clusters on each of rings 3 to 5.
void AddInnerTriads(Gdiplus::GraphicsPath* pPath, PointF c, float r)
{
    for (int q = 3; q <= 5; ++q)
        for (int i = 0; i < 3; ++i)
            AddCluster(pPath, At(c, (1 - float(q) / 5) * r, 120.0f * float(i) - 60.0f), 120.0f * float(i), 0.35f * r,
                       CDrawObject::kPlantLeafNarrow);
}

} // namespace

void CDrawObject::BuildPlantingPath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (!pPath)
        return;
    const float X = float(x), Y = float(y), W = float(w), H = float(h);
    const PointF c(X + 0.5f * W, Y + 0.5f * H);
    const float r = 0.5f * std::min(W, H), l = 0.35f * r;
    switch (m_nShapeKind) {
    case 230: AddPlantFlower(pPath, 3, c, r, 45, 0.85f, 0.06f); break;
    case 231: AddPlantFlower(pPath, 4, c, 0.5f * W, 20, 0.45f, 0.6f); break;
    case 232: AddPlantFlower(pPath, 6, c, r, 45, 0.55f, 0.55f); break;
    case 233: AddPlantFlower(pPath, 1, c, r, 72, 0.26f, 0.9f); break;
    case 234:
        for (int i = 0; i < 5; ++i)
            AddCluster(pPath, At(c, l, 72.0f * float(i)), 72.0f * float(i), l, kPlantLeafNarrow);
        AddCentreLeaves(pPath, c, l, kPlantLeafNarrow);
        break;
    case 235: BuildPlantIndoorPlant2Path(pPath, X, Y, W, H); break;
    case 236: BuildPlantIndoorPlant3Path(pPath, X, Y, W, H); break;
    case 237: BuildPlantIndoorPlant4Path(pPath, X, Y, W, H); break;
    case 238: AddClusterRings(pPath, c, r, 1, 7, 5, kThinLeaf); break;
    case 239: BuildPlantIndoorPlant6Path(pPath, X, Y, W, H); break;
    case 240:
        AddClusterRings(pPath, c, r, 1, 5, 8, kPlantLeafNarrow);
        AddInnerTriads(pPath, c, r);
        break;
    case 241: BuildPlantIndoorPlant8Path(pPath, X, Y, W, H); break;
    case 242:
        for (int i = 0; i < 8; ++i)
            AddLeaves(pPath, At(c, l, 45.0f * float(i)), 45.0f * float(i), l, {-60, 0, 60, 120}, kPlantLeafWide);
        AddCentreLeaves(pPath, c, l, kPlantLeafWide);
        break;
    case 243: BuildPlantIndoorPlant5Path(pPath, X, Y, W, H); break;
    case 244: BuildPlantIndoorPlant7Path(pPath, X, Y, W, H); break;
    case 245:
    case 246:
    case 247:
    case 248: pPath->AddEllipse(x, y, w, h); break;
    case 249: BuildPlantingStar(pPath, x, y, w, h); break;
    default: break;
    }
}

void CDrawObject::BuildPlantingStar(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    m_nShapeAngle = 72;
    m_fAdjust2 = 0.35f;
    m_nPointCount = 5;
    const int32_t n = std::clamp(m_nPointCount, 0, 5);
    const PointF c(float(int64_t(x) + w / 2), float(int64_t(y) + h / 2));
    const float ro = float(std::min(w, h)) / 4.0f, ri = 0.35f * ro;
    std::vector<PointF> pts;
    for (int k = 0; k < n; ++k) {
        const float t = -90.0f + 72.0f * float(k);
        pts.push_back(At(c, ro, t - 2));
        pts.push_back(At(c, ro, t + 2));
        pts.push_back(At(c, ri, t + 36));
    }
    if (!pts.empty())
        pPath->AddClosedCurve(pts.data(), int(pts.size()), 0.5f);
}
