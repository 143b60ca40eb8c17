// Outline builders of Plant (category 6): kinds 1-29.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"

#include <cmath>
#include <algorithm>
#include <initializer_list>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr float kPi = 3.1415925f;
constexpr float kTension = 0.5f;

// The frame a builder draws in: design points are fractions of it, with offsets in page units.
struct Frame {
    float x, y, w, h;
    PointF D(float fx, float fy, float dx = 0, float dy = 0) const { return PointF(x + fx * w + dx, y + fy * h + dy); }
    float Cx() const { return x + w / 2; }
};

PointF Polar(PointF c, float r, float degrees)
{
    const float t = degrees * kPi / 180;
    return PointF(c.X + r * std::cos(t), c.Y + r * std::sin(t));
}

// An open cardinal curve continuing the path's open figure.
void Curve(GraphicsPath* pPath, std::initializer_list<PointF> points)
{
    pPath->AddCurve(points.begin(), Gdiplus::INT(points.size()), kTension);
}

// The same points forward and back in one open figure, so that the line encloses no area.
void CurveThereAndBack(GraphicsPath* pPath, std::initializer_list<PointF> points)
{
    pPath->StartFigure();
    Curve(pPath, points);
    std::vector<PointF> back(points.begin(), points.end());
    std::reverse(back.begin(), back.end());
    pPath->AddCurve(back.data(), Gdiplus::INT(back.size()), kTension);
}

void ClosedCurve(GraphicsPath* pPath, std::initializer_list<PointF> points)
{
    pPath->AddClosedCurve(points.begin(), Gdiplus::INT(points.size()), kTension);
}

void Bezier(GraphicsPath* pPath, PointF p1, PointF p2, PointF p3, PointF p4)
{
    pPath->AddBezier(p1, p2, p3, p4);
}

// A Bezier that begins a figure of its own.
void OwnBezier(GraphicsPath* pPath, PointF p1, PointF p2, PointF p3, PointF p4)
{
    pPath->StartFigure();
    pPath->AddBezier(p1, p2, p3, p4);
}

bool Finite(PointF p)
{
    return std::isfinite(p.X) && std::isfinite(p.Y);
}

// The 6-unit stem from the stem top `ys` down to the bottom edge.
void AddStemPolygon(GraphicsPath* pPath, const Frame& f, float ys)
{
    const PointF stem[] = {f.D(0.5f, ys, -3), f.D(0.5f, ys, 3), f.D(0.5f, 1, 3), f.D(0.5f, 1, -3)};
    pPath->AddPolygon(stem, 4);
}

// The stem and the two leaves of the rose and the sun flower.
void AddStandardStemAndLeaves(GraphicsPath* pPath, const Frame& f)
{
    AddStemPolygon(pPath, f, 0.4f);
    OwnBezier(pPath, f.D(0.5f, 0.625f, -3), f.D(0.25f, 0.625f), f.D(2.0f / 15, 0.45f), f.D(1.0f / 12, 0.45f));
    OwnBezier(pPath, f.D(1.0f / 12, 0.45f), f.D(0.2f, 0.45f), f.D(0.3f, 0.45f), f.D(0.5f, 0.625f, -3));
    OwnBezier(pPath, f.D(0.5f, 0.75f, 3), f.D(0.75f, 0.75f), f.D(0.85f, 0.625f), f.D(0.9f, 0.625f));
    OwnBezier(pPath, f.D(0.9f, 0.625f), f.D(0.75f, 0.625f), f.D(0.55f, 0.625f), f.D(0.5f, 0.75f, 3));
}

// Kinds 1, 2 and 6: n petals from the centre, evenly spread.
void AddRadialPetals(GraphicsPath* pPath, int32_t nKind, PointF c, float r, int32_t n, float a1, float a2)
{
    const float s = 360.0f / float(n);
    const float beta = (nKind == 6 ? 0.5f : 1.2f) * a1 * s;
    const float rin = a2 * r;
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(i) * s;
        if (nKind == 1) {
            ClosedCurve(pPath, {c, Polar(c, rin, t - beta), Polar(c, r, t), Polar(c, rin, t + beta)});
            continue;
        }
        ClosedCurve(pPath, {c, Polar(c, 0.3f * rin, t - 5), Polar(c, rin, t - beta), Polar(c, 0.85f * r, t - 5),
                            Polar(c, r, t), Polar(c, r, t), Polar(c, 0.85f * r, t + 5), Polar(c, rin, t + beta),
                            Polar(c, 0.3f * rin, t + 5)});
    }
}

// Kind 3: n outer petals from the inner radius, n inner ones between them.
void AddRingPetals(GraphicsPath* pPath, PointF c, float r, int32_t n, float a1, float a2)
{
    const float s = 360.0f / float(n);
    const float beta = 0.5f * a1 * s;
    const float rin = a2 * r;
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(i) * s;
        ClosedCurve(pPath, {Polar(c, rin, t), Polar(c, a1 * r, t - beta), Polar(c, r, t), Polar(c, a1 * r, t + beta)});
    }
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(i) * s + s / 2;
        ClosedCurve(pPath, {Polar(c, rin, t), Polar(c, 0.5f * r, t - beta), Polar(c, 0.6f * r, t),
                            Polar(c, 0.5f * r, t + beta)});
    }
}

// Kinds 4 and 5: petals stepped by the angle itself, then twice as many small ones by its half.
void AddSteppedPetals(GraphicsPath* pPath, PointF c, float r, int32_t a, int32_t n, float a1, float a2)
{
    const float beta = 1.2f * a1 * float(a);
    const float rin = a2 * r;
    for (int32_t i = 0; i < n; ++i) {
        const float t = float(i) * float(a);
        ClosedCurve(pPath, {c, Polar(c, rin, t - beta), Polar(c, r, t), Polar(c, rin, t + beta)});
    }
    // The small petals reach 0.15 w and 0.25 w of a flower w wide.
    const float w = 2 * r;
    for (int32_t j = 0; j < 2 * n; ++j) {
        const float t = float(j) * float(a / 2);
        ClosedCurve(pPath, {c, Polar(c, 0.15f * w, t - beta / 4), Polar(c, 0.25f * w, t),
                            Polar(c, 0.15f * w, t + beta / 4)});
    }
}

// One Lotus petal: base, the controls out, the tip, the controls back.
struct LotusPetal {
    float bx, by, o1x, o1y, o2x, o2y, tx, ty, b1x, b1y, b2x, b2y;
};
constexpr LotusPetal kLotusPetals[] = {
    {0.5f, 0.75f - 1.0f / 15, 0.5f - 2.0f / 15, 0.65f, 1.0f / 3, 0.475f, 0.5f, 0.25f, 2.0f / 3, 0.45f,
     0.5f + 2.0f / 15, 0.65f},
    {0.5f, 0.7f, 0.375f, 0.875f, 0.25f, 0.65f, 1.0f / 6, 0.75f, 0.25f, 0.6f, 0.375f, 0.8f},
    {0.5f, 0.7f, 0.625f, 0.875f, 0.75f, 0.65f, 5.0f / 6, 0.75f, 0.75f, 0.6f, 0.625f, 0.8f},
    {0.5f, 0.7f, 0.375f, 0.7f, 0.25f, 0.55f, 0.125f, 0.5f, 0.25f, 0.5f, 0.375f, 0.65f},
    {0.5f, 0.7f, 0.625f, 0.7f, 0.75f, 0.55f, 0.875f, 0.5f, 0.75f, 0.5f, 0.625f, 0.65f},
    {0.5f, 0.7f, 0.375f, 0.65f, 11.0f / 32, 0.525f, 0.3125f, 0.45f, 0.375f, 0.45f, 0.375f, 0.65f},
    {0.5f, 0.7f, 0.625f, 0.65f, 21.0f / 32, 0.525f, 0.6875f, 0.45f, 0.625f, 0.45f, 0.625f, 0.65f},
};

} // namespace

void CDrawObject::AddPlantFlower(GraphicsPath* pPath, int32_t nKind, PointF center, float fRadius, int32_t nAngle,
                                 float fRatio1, float fRatio2)
{
    // An angle beyond 360 either way, or below 1, leaves no petal; nothing is divided by it.
    const int32_t n = nAngle >= 1 ? 360 / nAngle : 0;
    if (!pPath || n < 1 || !std::isfinite(fRatio1) || !std::isfinite(fRatio2) || !Finite(center) ||
        !std::isfinite(fRadius))
        return;
    const float a1 = CatalogRatio(fRatio1), a2 = CatalogRatio(fRatio2);
    switch (nKind) {
    case 1:
    case 2:
    case 6: AddRadialPetals(pPath, nKind, center, fRadius, n, a1, a2); break;
    case 3: AddRingPetals(pPath, center, fRadius, n, a1, a2); break;
    case 4:
    case 5: AddSteppedPetals(pPath, center, fRadius, nAngle, n, a1, a2); break;
    default: break;
    }
}

void CDrawObject::BuildPlantKindPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    switch (m_nShapeKind) {
    case 1:
    case 2: BuildPlantFlower1Path(pPath, x, y, w, h); break;
    case 3: BuildPlantFlower3Path(pPath, x, y, w, h); break;
    case 4:
    case 5: BuildPlantFlower4Path(pPath, x, y, w, h); break;
    case 6: BuildPlantFlower6Path(pPath, x, y, w, h); break;
    case 7: BuildPlantRosePath(pPath, x, y, w, h); break;
    case 8: BuildPlantTulipPath(pPath, x, y, w, h); break;
    case 9: BuildPlantCallaLilyPath(pPath, x, y, w, h); break;
    case 10: BuildPlantSunFlowerPath(pPath, x, y, w, h); break;
    case 11: BuildPlantFlower11Path(pPath, x, y, w, h); break;
    case 12: BuildPlantLotusPath(pPath, x, y, w, h); break;
    case 13: BuildPlantIndoorPlant1Path(pPath, x, y, w, h); break;
    case 14: BuildPlantIndoorPlant2Path(pPath, x, y, w, h); break;
    case 15: BuildPlantIndoorPlant3Path(pPath, x, y, w, h); break;
    case 16: BuildPlantIndoorPlant4Path(pPath, x, y, w, h); break;
    case 17: BuildPlantIndoorPlant5Path(pPath, x, y, w, h); break;
    case 18: BuildPlantIndoorPlant6Path(pPath, x, y, w, h); break;
    case 19: BuildPlantIndoorPlant7Path(pPath, x, y, w, h); break;
    case 20: BuildPlantIndoorPlant8Path(pPath, x, y, w, h); break;
    case 21: BuildPlantLeaf1Path(pPath, x, y, w, h); break;
    case 22: BuildPlantLeaf2Path(pPath, x, y, w, h); break;
    case 23: BuildPlantLeaf3Path(pPath, x, y, w, h); break;
    case 24: BuildPlantLeaf4Path(pPath, x, y, w, h); break;
    case 25: BuildPlantLeaf5Path(pPath, x, y, w, h); break;
    case 26: BuildPlantLeaf6Path(pPath, x, y, w, h); break;
    case 27:
    case 29: BuildPlantChristmasTreePath(pPath, x, y, w, h); break;
    case 28: BuildPlantLeaf8Path(pPath, x, y, w, h); break;
    default: break;
    }
}

// The parametric flowers store the default petal angle in the shape before they use it.
int32_t CDrawObject::PlantPetalAngle()
{
    if (m_nShapeAngle == 0)
        m_nShapeAngle = 45;
    return m_nShapeAngle;
}

void CDrawObject::BuildPlantFlower(GraphicsPath* pPath, int32_t nKind, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    // Kinds 4 and 5 take their outer radius from the width alone.
    const float radius = nKind == 4 || nKind == 5 ? w / 2 : std::min(w, h) / 2;
    AddPlantFlower(pPath, nKind, PointF(x + w / 2, y + h / 2), radius, PlantPetalAngle(), m_fAdjust1, m_fAdjust2);
}

void CDrawObject::BuildPlantFlower1Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (m_nShapeKind == 1 || m_nShapeKind == 2)
        BuildPlantFlower(pPath, m_nShapeKind, x, y, w, h);
}

void CDrawObject::BuildPlantFlower3Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildPlantFlower(pPath, 3, x, y, w, h);
}

void CDrawObject::BuildPlantFlower4Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildPlantFlower(pPath, 4, x, y, w, h);
}

void CDrawObject::BuildPlantFlower6Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildPlantFlower(pPath, 6, x, y, w, h);
}

void CDrawObject::BuildPlantRosePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    const float top = 1.0f / 16;
    // The heart: four arcs chained across the top line.
    pPath->StartFigure();
    Curve(pPath, {f.D(0.425f, top), f.D(0.5f, 3.0f / 64), f.D(0.6f, top)});
    Curve(pPath, {f.D(0.6f, top), f.D(0.5f, 5.0f / 64), f.D(0.37f, top)});
    Curve(pPath, {f.D(0.37f, top), f.D(0.5f, 1.0f / 32), f.D(0.68f, top)});
    Curve(pPath, {f.D(0.68f, top), f.D(0.5f, 3.0f / 32), f.D(0.27f, top)});
    // The inner petal.
    pPath->StartFigure();
    Curve(pPath, {f.D(0.77f, top), f.D(0.5f, 1.0f / 64), f.D(0.27f, top)});
    Bezier(pPath, f.D(0.27f, top), f.D(0.5f, 0.15f), f.D(0.25f, 0.35f), f.D(0.5f, 0.4f));
    Bezier(pPath, f.D(0.5f, 0.4f), f.D(0.5f, 0.25f), f.D(0.725f, 3.0f / 32), f.D(0.725f, 3.0f / 32));
    pPath->CloseFigure();
    // The cup.
    OwnBezier(pPath, f.D(0.5f, 0.4f), f.D(0.5f, 0.25f), f.D(0.7f, 3.0f / 32), f.D(0.825f, top));
    Bezier(pPath, f.D(0.825f, top), f.D(0.65f, 3.0f / 32), f.D(1.1f, 0.4f), f.D(0.5f, 0.4f));
    Bezier(pPath, f.D(0.5f, 0.4f), f.D(-0.1f, 0.4f), f.D(0.35f, 3.0f / 32), f.D(0.175f, top));
    Bezier(pPath, f.D(0.175f, top), f.D(0.5f, 5.0f / 64), f.D(0.25f, 0.35f), f.D(0.5f, 0.4f));
    if (!m_bFilled)
        AddStandardStemAndLeaves(pPath, f);
}

void CDrawObject::BuildPlantTulipPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    // The cup, one open figure.
    pPath->StartFigure();
    Curve(pPath, {f.D(0.5f, 0), f.D(5.0f / 9, 0.05f), f.D(9.0f / 16, 1.0f / 15)});
    Curve(pPath, {f.D(9.0f / 16, 1.0f / 15), f.D(5.0f / 8, 1.0f / 35), f.D(2.0f / 3, 1.0f / 40)});
    Bezier(pPath, f.D(2.0f / 3, 1.0f / 40), f.D(7.0f / 12, 0.15f), f.D(1, 0.35f), f.D(0.5f, 0.35f));
    Bezier(pPath, f.D(0.5f, 0.35f), f.D(0, 0.35f), f.D(5.0f / 12, 0.15f), f.D(1.0f / 3, 1.0f / 40));
    Curve(pPath, {f.D(1.0f / 3, 1.0f / 40), f.D(3.0f / 8, 1.0f / 35), f.D(7.0f / 16, 1.0f / 15)});
    Curve(pPath, {f.D(7.0f / 16, 1.0f / 15), f.D(4.0f / 9, 0.05f), f.D(0.5f, 0)});
    // The petal lines, out and back so that they enclose nothing.
    OwnBezier(pPath, f.D(0.5f, 0.35f), f.D(0.5f, 0.15f), f.D(7.0f / 15, 1.0f / 8), f.D(7.0f / 16, 1.0f / 15));
    Bezier(pPath, f.D(7.0f / 16, 1.0f / 15), f.D(7.0f / 15, 1.0f / 8), f.D(0.5f, 0.15f), f.D(0.5f, 0.35f));
    Bezier(pPath, f.D(0.5f, 0.35f), f.D(0.5f, 0.15f), f.D(8.0f / 15, 1.0f / 8), f.D(9.0f / 16, 1.0f / 15));
    Bezier(pPath, f.D(9.0f / 16, 1.0f / 15), f.D(8.0f / 15, 1.0f / 8), f.D(0.5f, 0.15f), f.D(0.5f, 0.35f));
    if (m_bFilled)
        return;
    AddStemPolygon(pPath, f, 0.35f);
    OwnBezier(pPath, f.D(0.5f, 1), f.D(0.25f, 7.0f / 8), f.D(3.0f / 8, 5.0f / 8), f.D(0.25f, 0.5f));
    OwnBezier(pPath, f.D(0.25f, 0.5f), f.D(3.0f / 8, 5.0f / 8), f.D(0.45f, 0.75f), f.D(0.5f, 1));
    OwnBezier(pPath, f.D(0.5f, 1), f.D(0.75f, 7.0f / 8), f.D(5.0f / 8, 5.0f / 8), f.D(0.75f, 0.5f));
    OwnBezier(pPath, f.D(0.75f, 0.5f), f.D(5.0f / 8, 5.0f / 8), f.D(0.55f, 0.75f), f.D(0.5f, 1));
}

void CDrawObject::BuildPlantCallaLilyPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    // The spathe; its last Bezier starts a little right of where the one before ends.
    pPath->StartFigure();
    Curve(pPath, {f.D(0, 1.0f / 40), f.D(0.15f, 1.0f / 40), f.D(0.3f, 0.05f), f.D(0.46f, 0.12f), f.D(0.92f, 0.24f),
                  f.D(1, 0.44f), f.D(0.88f, 0.6f), f.D(0.76f, 0.7f), f.D(0.6f, 0.84f)});
    Bezier(pPath, f.D(0.6f, 0.84f), f.D(2.0f / 3, 0.7f), f.D(0.84f, 0.6f), f.D(0.84f, 0.44f));
    Bezier(pPath, f.D(0.84f, 0.44f), f.D(0.6f, 0.48f), f.D(0.4f, 0.48f), f.D(0.2f, 0.4f));
    Bezier(pPath, f.D(0.22f, 0.4f), f.D(0.01f, 0.4f), f.D(0.24f, 1.0f / 40), f.D(0, 1.0f / 40));
    pPath->CloseFigure();
    // The throat.
    pPath->StartFigure();
    Bezier(pPath, f.D(0.6f, 0.84f), f.D(2.0f / 3, 0.7f), f.D(0.84f, 0.6f), f.D(0.84f, 0.44f));
    Bezier(pPath, f.D(0.84f, 0.44f), f.D(0.6f, 0.48f), f.D(0.4f, 0.48f), f.D(0.2f, 0.4f));
    Bezier(pPath, f.D(0.2f, 0.4f, 0, 1), f.D(0.24f, 0.4f, 0, 1), f.D(0.54f, 0.72f), f.D(0.54f, 0.84f));
    Curve(pPath, {f.D(0.54f, 0.84f), f.D(0.52f, 0.86f), f.D(0.54f, 0.88f, 0, 1), f.D(0.66f, 0.88f, 0, 1),
                  f.D(0.68f, 0.86f, 0, 1), f.D(0.66f, 0.78f, 0, 1)});
    pPath->CloseFigure();
    // The spadix.
    CurveThereAndBack(pPath, {f.D(0.84f, 0.44f), f.D(0.55f, 0.42f), f.D(0.28f, 0.34f), f.D(0.21f, 0.2f)});
    CurveThereAndBack(pPath, {f.D(0.55f, 0.42f), f.D(0.48f, 0.4f), f.D(0.38f, 0.34f), f.D(0.31f, 0.26f)});
    CurveThereAndBack(pPath, {f.D(0.55f, 0.42f), f.D(0.48f, 0.4f), f.D(0.42f, 0.34f), f.D(0.38f, 0.28f)});
    if (m_bFilled)
        return;
    CurveThereAndBack(pPath, {f.D(0.55f, 0.42f), f.D(0.55f, 0.34f), f.D(0.6f, 0.34f), f.D(0.6f, 0.42f, 0, 1.5f)});
    const PointF stem[] = {f.D(17.0f / 30, 0.88f, 0, 1.5f), f.D(19.0f / 30, 0.88f, 0, 1.5f), f.D(19.0f / 30, 1),
                           f.D(17.0f / 30, 1)};
    pPath->AddPolygon(stem, 4);
}

void CDrawObject::BuildPlantSunFlowerPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    // The head is round whatever the frame: its radii come from the width.
    const PointF c(f.Cx(), y + h / 4);
    const float rp = w / 4, rm = 0.75f * rp, rb = 0.35f * rp;
    for (float first : {0.0f, 15.0f})
        for (int i = 0; i < 12; ++i) {
            const float a = first + 30.0f * float(i);
            Curve(pPath, {Polar(c, rb, a), Polar(c, rm, a + 7.5f), Polar(c, rp, a + 15), Polar(c, rm, a + 22.5f),
                          Polar(c, rb, a + 30)});
        }
    if (m_bFilled)
        return;
    pPath->AddEllipse(f.Cx() - w / 14, c.Y - w / 14, w / 7, h / 7);
    AddStandardStemAndLeaves(pPath, f);
}

void CDrawObject::BuildPlantFlower11Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    const PointF c(f.Cx(), y + 1.2f * h / 4);
    const float rp = w / 4;
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * float(i);
        Curve(pPath, {Polar(c, 0.8f * rp, a), Polar(c, 0.95f * rp, a + 15), Polar(c, rp, a + 30),
                      Polar(c, 0.95f * rp, a + 45), Polar(c, 0.8f * rp, a + 60)});
    }
    if (m_bFilled)
        return;
    pPath->AddEllipse(f.Cx() - w / 14, c.Y - w / 14, w / 7, h / 7);
    // The stem bends down from a point of the head.
    const PointF q = Polar(c, 0.8f * rp, 60);
    const float ys = q.Y + 0.5f * h;
    pPath->StartFigure();
    Curve(pPath, {q, PointF(q.X + 0.5f * rp, y + 0.65f * h), PointF(q.X + 0.4f * rp, y + 0.85f * h), PointF(q.X, ys)});
    Curve(pPath, {PointF(q.X, ys), PointF(q.X + 0.4f * rp - 3, y + 0.85f * h),
                  PointF(q.X + 0.5f * rp - 3, y + 0.65f * h), q});
    pPath->CloseFigure();
    OwnBezier(pPath, f.D(0.7f, 0.85f), f.D(0.575f, 0.85f), f.D(0.55f, 0.7f), f.D(41.0f / 80, 0.65f));
    Bezier(pPath, f.D(41.0f / 80, 0.65f), f.D(0.55f, 0.65f), f.D(49.0f / 80, 0.55f), f.D(0.7f, 0.85f));
    pPath->CloseFigure();
    const PointF t(x + 73.0f / 80 * w, q.Y);
    OwnBezier(pPath, f.D(0.725f, 0.65f), f.D(63.0f / 80, 0.5f), f.D(0.85f, 0.35f), t);
    Bezier(pPath, t, f.D(73.0f / 80, 0.35f), f.D(0.85f, 0.45f), f.D(0.725f, 0.65f));
    pPath->CloseFigure();
}

void CDrawObject::BuildPlantLotusPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const Frame f{x, y, w, h};
    for (const LotusPetal& p : kLotusPetals) {
        OwnBezier(pPath, f.D(p.bx, p.by), f.D(p.o1x, p.o1y), f.D(p.o2x, p.o2y), f.D(p.tx, p.ty));
        Bezier(pPath, f.D(p.tx, p.ty), f.D(p.b1x, p.b1y), f.D(p.b2x, p.b2y), f.D(p.bx, p.by));
        pPath->CloseFigure();
        // Filled, the lotus is its upright middle petal alone.
        if (m_bFilled)
            return;
    }
}

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::AddPlantLeaf(GraphicsPath*, PointF, float, float, const PlantLeafProfile&) {}
void CDrawObject::BuildPlantIndoorPlant1Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantIndoorPlant2Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantIndoorPlant3Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantIndoorPlant4Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantIndoorPlant5Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantIndoorPlant6Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantIndoorPlant7Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantIndoorPlant8Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf1Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf2Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf3Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf4Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf5Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf6Path(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantChristmasTreePath(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildPlantLeaf8Path(GraphicsPath*, float, float, float, float) {}
