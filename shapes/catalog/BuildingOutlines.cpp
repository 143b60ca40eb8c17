// Building facades (category 9): the kind dispatch, the floor and bay counts, the side-face
// towers 1, 2, 4 and the perspective blocks 3, 5, 6.
#include "shapes/CDrawObject.h"

#include "shapes/catalog/CatalogFigures.h"

#include <algorithm>
#include <cmath>

using catalog::AddClosed;
using catalog::AddRetraced;
using catalog::AppendGroup;
using catalog::Frame;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Floors or bays past this are finer than a facade can show at any useful size; the bound
// keeps a grid of windows (rows times columns) and so a paint short whatever ratio a file holds.
constexpr double kMostFigures = 200.0;

// int(1 / ratio) from the stored single-precision ratio, divided in double.
int32_t CountFromRatio(float fRatio, float fDefault)
{
    if (!std::isfinite(fRatio))
        fRatio = fDefault;
    if (fRatio == 0.0f)
        return 0;
    return int32_t(std::clamp(1.0 / double(fRatio), -kMostFigures, kMostFigures));
}

// The outline of the side-face towers: the sloping side face left of s, the level front.
void AddSideFaceTower(GraphicsPath& group, const Frame& f, float s)
{
    AddClosed(group, {f(0, 0.12f), f(s, 0.08f), f(1, 0.08f), f(1, 1), f(s, 1), f(0, 1)});
    AddRetraced(group, f(s, 0.08f), f(s, 1));
}

// The sloping band of the side face, 3u apart per band, from x + 0.02w to `right`.
void AddSideBand(GraphicsPath& group, const Frame& f, float right, int32_t k, float u)
{
    const float top = 3.0f * float(k) * u;
    AddClosed(group, {{f.x + 0.02f * f.w, f.y + 0.16f * f.h + top},
                      {f.x + right * f.w, f.y + 0.14f * f.h + top},
                      {f.x + right * f.w, f.y + 0.14f * f.h + top + u},
                      {f.x + 0.02f * f.w, f.y + 0.16f * f.h + top + u}});
}

// Per kind of the perspective blocks.
struct PerspectiveBlock {
    int32_t nKind;
    float s;           // face split
    float r;           // roof apex
    int32_t nFloorsLess;  // floor lines F - this
    float q;           // bay run of the right face, as a share of w
    float m;           // bay lines' fall along the right face
};
constexpr PerspectiveBlock kPerspectiveBlocks[] = {
    {3, 0.6f, 0.2f, 3, 0.32f, 0.1f},
    {5, 0.5f, 0.5f, 2, 0.42f, 0.08f},
    {6, 0.5f, 0.5f, 2, 0.42f, 0.08f},
};

} // namespace

void CDrawObject::GuardBuildingRatios()
{
    if (m_fAdjust2 == 0.0f)
        m_fAdjust2 = 0.01f;
    if (m_fAdjust1 == 0.0f)
        m_fAdjust1 = 0.01f;
}

int32_t CDrawObject::BuildingFloorCount() const
{
    return CountFromRatio(m_fAdjust2, KindDefaultRatios(9, m_nShapeKind).fAdjust2);
}

int32_t CDrawObject::BuildingBayCount() const
{
    return CountFromRatio(m_fAdjust1, KindDefaultRatios(9, m_nShapeKind).fAdjust1);
}

void CDrawObject::BuildBuildingPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // A frame without area or off every scale has no facade to draw, and the slopes divide by w.
    if (!pPath || !(w > 0.0f && h > 0.0f) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) ||
        !std::isfinite(h))
        return;
    switch (m_nShapeKind) {
    case 1: BuildBuilding1Path(pPath, x, y, w, h); break;
    case 2: BuildBuilding2Path(pPath, x, y, w, h); break;
    case 3: BuildBuilding3Path(pPath, x, y, w, h); break;
    case 4: BuildBuilding4Path(pPath, x, y, w, h); break;
    case 5: BuildBuilding5Path(pPath, x, y, w, h); break;
    case 6: BuildBuilding6Path(pPath, x, y, w, h); break;
    case 7: BuildBuilding7Path(pPath, x, y, w, h); break;
    case 8: BuildBuilding8Path(pPath, x, y, w, h); break;
    case 9: BuildBuilding9Path(pPath, x, y, w, h); break;
    case 10: BuildBuilding10Path(pPath, x, y, w, h); break;
    case 11: BuildBuilding11Path(pPath, x, y, w, h); break;
    case 12: BuildBuilding12Path(pPath, x, y, w, h); break;
    case 13: BuildBuilding13Path(pPath, x, y, w, h); break;
    case 14: BuildBuilding14Path(pPath, x, y, w, h); break;
    case 15: BuildBuilding15Path(pPath, x, y, w, h); break;
    case 16: BuildBuilding16Path(pPath, x, y, w, h); break;
    default: break;  // other kinds draw nothing
    }
}

void CDrawObject::BuildBuilding1Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    GuardBuildingRatios();
    const int32_t F = BuildingFloorCount();
    const int32_t B = BuildingBayCount();
    const Frame f{x, y, w, h};
    GraphicsPath group;
    AddSideFaceTower(group, f, 0.4f);
    AppendGroup(pPath, group);
    if (F <= 0)
        return;
    const float u = 0.92f * h / float(3 * F);
    for (int32_t i = 0; i <= F - 6; ++i)
        if (i != 2 && i != 3)
            AddSideBand(group, f, 0.38f, i, u);
    AppendGroup(pPath, group);
    // The window row takes the place of bands 2 and 3 and climbs with the face.
    if (F >= 8 && B >= 2) {
        for (int32_t j = 0; j <= B - 2; ++j)
            group.AddRectangle(RectF(x + 0.03f * w + float(j) * 0.4f * w / float(B),
                                     y + 0.16f * h + 6.0f * u - 0.02f * h * float(j) / float(B),
                                     0.4f * w / float(3 * B), 4.0f * u));
        AppendGroup(pPath, group);
    }
    for (int32_t m = 1; m <= B - 2; ++m)
        group.AddRectangle(RectF(x + 0.425f * w + float(m) * 0.6f * w / float(B), y + 0.14f * h, 0.2f * w / float(B),
                                 0.86f * h - 1.2f * w / float(B)));
    AppendGroup(pPath, group);
}

void CDrawObject::BuildBuilding2Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    GuardBuildingRatios();
    const int32_t F = BuildingFloorCount();
    const int32_t B = BuildingBayCount();
    const Frame f{x, y, w, h};
    GraphicsPath group;
    AddSideFaceTower(group, f, 0.3f);
    AppendGroup(pPath, group);
    for (int32_t i = 0; i <= B - 1; ++i)
        group.AddRectangle(RectF(x + 0.03f * w + float(i) * 0.3f * w / float(B),
                                 y + 0.13f * h - 0.02f * h * float(i) / float(B), 0.1f * w / float(B), 0.8f * h));
    AppendGroup(pPath, group);
    for (int32_t k = 0; k <= F - 1; ++k) {
        const float fy = y + 0.08f * h + float(k) * 0.92f * h / float(F);
        AddRetraced(group, PointF(x + 0.3f * w, fy), PointF(x + w, fy));
    }
    AppendGroup(pPath, group);
    for (int32_t i = 0; i <= B - 1; ++i) {
        const float fx = x + 0.3f * w + float(i) * 0.7f * w / float(B);
        AddRetraced(group, PointF(fx, y + 0.08f * h), PointF(fx, y + h));
    }
    AppendGroup(pPath, group);
}

void CDrawObject::BuildBuilding4Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    GuardBuildingRatios();
    const int32_t F = BuildingFloorCount();
    const int32_t B = BuildingBayCount();
    const Frame f{x, y, w, h};
    GraphicsPath group;
    AddSideFaceTower(group, f, 0.2f);
    AppendGroup(pPath, group);
    const int32_t R = F - 4;
    if (R <= 0)
        return;
    const float u = 0.92f * h / float(3 * F);
    for (int32_t k = 0; k < R; ++k)
        AddSideBand(group, f, 0.18f, k, u);
    AppendGroup(pPath, group);
    // Two head bands, then rows of window pairs with a gap of two widths between pairs.
    for (int32_t k = 0; k < R; ++k) {
        const float top = y + 0.14f * h + 3.0f * float(k) * u;
        if (k < 2) {
            group.AddRectangle(RectF(x + 0.22f * w, top, 0.76f * w, u));
            continue;
        }
        if (B <= 0)
            continue;
        const float ww = 0.74f * w / float(B);
        for (int32_t j = 0; j < B / 2; ++j) {
            const float left = x + 0.23f * w + float(j % 2 == 0 ? 2 * j + 1 : 2 * j) * ww;
            group.AddRectangle(RectF(left, top, ww, 2.0f * u));
        }
    }
    AppendGroup(pPath, group);
}

void CDrawObject::BuildBuilding3Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildBuilding5Path(pPath, x, y, w, h);
}

void CDrawObject::BuildBuilding6Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildBuilding5Path(pPath, x, y, w, h);
}

// Kinds 3, 5 and 6 share their construction; kind 3 adds a door and a canopy, kind 6 the left
// face's bay lines.
void CDrawObject::BuildBuilding5Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const PerspectiveBlock* block = nullptr;
    for (const PerspectiveBlock& row : kPerspectiveBlocks)
        if (row.nKind == m_nShapeKind)
            block = &row;
    if (!block)
        return;
    GuardBuildingRatios();
    const int32_t F = BuildingFloorCount();
    const int32_t B = BuildingBayCount();
    const Frame f{x, y, w, h};
    const float s = block->s;
    const float inset = 0.04f * w;
    GraphicsPath group;
    AddClosed(group, {f(0, 0.2f), f(s, 0.22f), f(1, 0.18f), f(1, 0.96f), f(s, 1), f(0, 0.98f), f(0, 0.2f),
                      f(block->r, 0.16f), f(1, 0.18f), f(s, 0.22f)});
    AddRetraced(group, f(s, 0.22f), f(s, 1));
    AppendGroup(pPath, group);

    // Corner and end posts.
    AddRetraced(group, PointF(x + (s - 0.04f) * w, y + 0.22f * h + 0.04f * h / 60.0f),
                PointF(x + (s - 0.04f) * w, y + h));
    AddRetraced(group, PointF(x + (s + 0.04f) * w, y + 0.22f * h - 0.16f * h / 60.0f),
                PointF(x + (s + 0.04f) * w, y + h - 0.16f * h / 60.0f));
    AddRetraced(group, PointF(x + 0.96f * w, y + 0.18f * h + 0.16f * h / 60.0f),
                PointF(x + 0.96f * w, y + 0.96f * h + 0.16f * h / 60.0f));
    AppendGroup(pPath, group);

    // The inner frame, 0.04w inside the edges (3 and 4 units more on the left face).
    AddRetraced(group, PointF(x + s * w, y + 0.22f * h + inset), PointF(x + w, y + 0.18f * h + inset));
    AddRetraced(group, PointF(x + s * w, y + h - inset), PointF(x + w, y + 0.96f * h - inset));
    AddRetraced(group, PointF(x + s * w, y + 0.22f * h + inset), PointF(x, y + 0.2f * h + inset));
    AddRetraced(group, PointF(x + s * w, y + h - inset), PointF(x, y + 0.98f * h - inset));
    AddRetraced(group, PointF(x + inset, y + 0.2f * h), PointF(x + inset, y + 0.98f * h));
    AddRetraced(group, PointF(x + inset + 3.0f, y + 0.2f * h + inset + 4.0f),
                PointF(x + inset + 3.0f, y + 0.98f * h - inset));
    AddRetraced(group, PointF(x + inset + 3.0f, y + 0.2f * h + inset + 4.0f),
                PointF(x + (s - 0.04f) * w, y + 0.22f * h + inset + 3.0f));
    AppendGroup(pPath, group);

    if (m_nShapeKind == 3) {
        // The double door, one polyline that retraces its leaves.
        static constexpr float kDoor[][2] = {{0.3f, 0.99f},  {0.3f, 0.89f},  {0.25f, 0.89f}, {0.25f, 0.99f},
                                             {0.25f, 0.89f}, {0.3f, 0.89f},  {0.35f, 0.89f}, {0.35f, 0.99f},
                                             {0.35f, 0.89f}, {0.3f, 0.89f},  {0.3f, 0.99f}};
        PointF door[std::size(kDoor)];
        for (size_t i = 0; i < std::size(kDoor); ++i)
            door[i] = PointF(x + kDoor[i][0] * w, y + kDoor[i][1] * h - inset);
        group.AddLines(door, int(std::size(door)));
        AppendGroup(pPath, group);
    }

    if (F > 0) {
        const float p = 0.78f * h / float(F);
        const float leftEnd = x + (s - 0.04f) * w - (m_nShapeKind == 6 ? 3.0f : 0.0f);
        for (int32_t k = 1; k <= F - block->nFloorsLess; ++k) {
            const float d = float(k) * p;
            AddRetraced(group, PointF(x + inset + 3.0f, y + 0.2f * h + inset + d),
                        PointF(leftEnd, y + 0.22f * h + inset + d));
            AddRetraced(group, PointF(x + (s + 0.04f) * w, y + 0.22f * h + inset + d),
                        PointF(x + 0.96f * w - 3.0f, y + 0.18f * h + inset + d));
        }
        AppendGroup(pPath, group);
    }

    // Bay lines follow the faces' falling edges; with no bay there is no pitch to draw them at.
    if (B > 0) {
        for (int32_t i = 0; i <= B; ++i) {
            if (m_nShapeKind == 6) {
                const float d = float(i) * (0.42f * w - 3.0f) / float(B);
                const float fx = x + inset + d;
                AddRetraced(group, PointF(fx, y + 0.2f * h + inset + 2.0f + 0.04f * d * h / w),
                            PointF(fx, y + 0.98f * h - inset + 1.0f + 0.04f * d * h / w));
            }
            const float d = float(i) * (block->q * w - 3.0f) / float(B);
            const float fx = x + (s + 0.04f) * w + d;
            AddRetraced(group, PointF(fx, y + 0.22f * h + inset + 2.0f - block->m * d * h / w),
                        PointF(fx, y + h - inset - 1.0f - block->m * d * h / w));
        }
        AppendGroup(pPath, group);
    }

    if (m_nShapeKind == 3 && !m_bFilled)
        for (int32_t part = 0; part < 5; ++part)
            AddBuilding3CanopyPart(pPath, part, x, y, w, h);
}

void CDrawObject::AddBuilding3CanopyPart(GraphicsPath* pPath, int32_t nPart, float x, float y, float w, float h)
{
    const float c = y + 0.84f * h - 0.04f * w;
    GraphicsPath part;
    switch (nPart) {
    case 0: part.AddRectangle(RectF(x + 0.18f * w, c, 0.03f * w, 0.18f * h + 0.04f * w)); break;
    case 1: part.AddRectangle(RectF(x + 0.39f * w, c, 0.03f * w, 0.18f * h + 0.04f * w)); break;
    case 2: part.AddRectangle(RectF(x + 0.18f * w, c, 0.24f * w, 0.03f * w)); break;
    case 3:
        AddClosed(part, {{x + 0.18f * w, c},
                         {x + 0.25f * w, c - 0.02f * h},
                         {x + 0.46f * w, c - 0.02f * h + 1.0f},
                         {x + 0.42f * w, c}});
        break;
    case 4:
        AddClosed(part, {{x + 0.42f * w, c},
                         {x + 0.42f * w, c + 0.03f * w},
                         {x + 0.46f * w, c + 0.03f * w - 0.02f * h + 1.0f},
                         {x + 0.46f * w, c - 0.02f * h + 1.0f}});
        break;
    default: break;
    }
    AppendGroup(pPath, part);
}
