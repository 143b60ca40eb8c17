// Building facades (category 9), kinds 13 to 16: towers with a rounded corner whose floor
// lines bend round it in perspective, and two clock towers of fixed proportions.
#include "shapes/CDrawObject.h"

#include "shapes/catalog/CatalogFigures.h"

using catalog::AddClosed;
using catalog::AddRetraced;
using catalog::AppendGroup;
using catalog::Frame;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The rounded-corner towers: the corner from a1 to a2, the bay pitch zPerBay·w / B, the
// left-face lines 1 … leftBays·B − 1 (or while k < rightWhile·B), slopes in h per w and the
// lines' steps in units.
struct RoundedCornerTower {
    int32_t nKind;
    float a1, a2;
    float zPerBay;
    int32_t nLeftTimesB;   // left-face lines k = 1 … nLeftTimesB·B − 1
    float sigmaL, dL;
    float fRightWhile;     // right-face lines while k < fRightWhile·B (0: k = 1 … B − 1)
    float sigmaT, sigmaB, dR;
};
constexpr RoundedCornerTower kRoundedCornerTowers[] = {
    {13, 0.3f, 0.5f, 0.3f, 1, 0.2f, 0.5f, 1.7f, 0.12f, 0.24f, 0.5f},
    {14, 0.6f, 0.8f, 0.2f, 3, 0.1f, 0.35f, 0.0f, 0.3f, 0.6f, 1.0f},
};

// The heights of floor line i at the left end, along the corner and at the right end.
struct FloorHeights {
    float yL, yC, yR;
};
FloorHeights FloorLineHeights(const Frame& f, int32_t i, int32_t F)
{
    return {f.y + 0.12f * f.h + float(i) * 0.82f * f.h / float(F), f.y + 0.06f * f.h + float(i) * 0.94f * f.h / float(F),
            f.y + 0.12f * f.h + float(i) * 0.76f * f.h / float(F)};
}

void BuildRoundedCornerTower(CDrawObject& shape, const RoundedCornerTower& t, GraphicsPath* pPath, const Frame& f)
{
    shape.GuardBuildingRatios();
    const int32_t F = shape.BuildingFloorCount();
    const int32_t B = shape.BuildingBayCount();
    const float x = f.x, y = f.y, w = f.w, h = f.h;
    GraphicsPath group;

    group.StartFigure();
    group.AddLine(f(0, 0.12f), f(t.a1, 0.06f));
    group.AddBezier(f(t.a1, 0.06f), f(t.a1 + 0.05f, 0.05f), f(t.a2 - 0.05f, 0.05f), f(t.a2, 0.06f));
    const PointF right[] = {f(t.a2, 0.06f), f(1, 0.12f), f(1, 0.88f), f(t.a2, 1)};
    group.AddLines(right, 4);
    group.AddBezier(f(t.a2, 1), f(t.a2 - 0.05f, 1.01f), f(t.a1 + 0.05f, 1.01f), f(t.a1, 1));
    group.AddLine(f(t.a1, 1), f(0, 0.94f));
    group.CloseFigure();
    AddRetraced(group, f(t.a1, 0.06f), f(t.a1, 1));
    AddRetraced(group, f(t.a2, 0.06f), f(t.a2, 1));
    AppendGroup(pPath, group);

    // Floor lines, out and back; the corner bulges up above eye level and down below it.
    for (int32_t i = 0; i <= F - 2; ++i) {
        const FloorHeights fl = FloorLineHeights(f, i, F);
        const float k = fl.yC < fl.yL ? 1.0f : (fl.yC > fl.yL ? -1.0f : 0.0f);
        const float yCtl = fl.yC - k * 0.005f * h;
        const PointF out[] = {{x, fl.yL},
                              {x + t.a1 * w, fl.yC},
                              {x + (t.a1 + 0.05f) * w, yCtl},
                              {x + (t.a2 - 0.05f) * w, yCtl},
                              {x + t.a2 * w, fl.yC},
                              {x + w, fl.yR}};
        group.StartFigure();
        group.AddLine(out[0], out[1]);
        group.AddBezier(out[1], out[2], out[3], out[4]);
        group.AddLine(out[4], out[5]);
        group.AddLine(out[5], out[4]);
        group.AddBezier(out[4], out[3], out[2], out[1]);
        group.AddLine(out[1], out[0]);
        AppendGroup(pPath, group);
    }

    if (B <= 0)
        return;
    // The bay lines end at the last floor line; a tower with no floor line ends them at the
    // top outline.
    const FloorHeights last = FloorLineHeights(f, F >= 2 ? F - 2 : 0, F >= 2 ? F : 1);
    const float Z = t.zPerBay * w / float(B);
    for (int32_t k = 1; k <= t.nLeftTimesB * B - 1; ++k) {
        const float kz = float(k) * Z;
        AddRetraced(group, PointF(x + kz, y + 0.12f * h - t.sigmaL * kz * h / w),
                    PointF(x + kz, last.yL + t.sigmaL * kz * h / w - t.dL * float(k)));
    }
    AppendGroup(pPath, group);
    for (int32_t k = 1; t.fRightWhile > 0.0f ? float(k) < t.fRightWhile * float(B) : k <= B - 1; ++k) {
        const float kz = float(k) * Z;
        const float X = x + t.a2 * w + kz;
        AddRetraced(group, PointF(X, y + 0.06f * h + t.sigmaT * kz * h / w),
                    PointF(X, last.yC - t.sigmaB * kz * h / w + t.dR * float(k)));
    }
    AppendGroup(pPath, group);
}

// The hands: two lines out and back from the pivot, right and up.
void AddClockHands(GraphicsPath& group, PointF pivot, float right, float up)
{
    const PointF hands[] = {pivot, {pivot.X + right, pivot.Y}, pivot, {pivot.X, pivot.Y - up}, pivot};
    group.StartFigure();
    group.AddLines(hands, 5);
}

} // namespace

void CDrawObject::BuildBuilding13Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildRoundedCornerTower(*this, kRoundedCornerTowers[0], pPath, Frame{x, y, w, h});
}

void CDrawObject::BuildBuilding14Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildRoundedCornerTower(*this, kRoundedCornerTowers[1], pPath, Frame{x, y, w, h});
}

void CDrawObject::BuildBuilding15Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    GraphicsPath group;
    // The flagpole stays one unit wide at any size.
    group.AddRectangle(RectF(x + 0.5f * w - 0.5f, y, 1.0f, 0.08f * h));
    AddClosed(group, {f(0.15f, 0.16f), f(0.5f, 0.08f), f(0.85f, 0.16f)});
    group.AddRectangle(RectF(x + 0.15f * w, y + 0.16f * h, 0.7f * w, 0.1f * h));
    group.AddRectangle(RectF(x + 0.1f * w, y + 0.26f * h, 0.8f * w, 0.06f * h));
    group.AddRectangle(RectF(x + 0.05f * w, y + 0.32f * h, 0.9f * w, 0.6f * h));
    group.AddRectangle(RectF(x, y + 0.92f * h, w, 0.08f * h));
    AppendGroup(pPath, group);
    group.AddEllipse(x + 0.5f * w - 0.045f * h, y + 0.21f * h - 0.045f * h, 0.09f * h, 0.09f * h);
    AppendGroup(pPath, group);
    AddClockHands(group, PointF(x + 0.5f * w, y + 0.205f * h), 0.035f * h, 0.03f * h);
    AppendGroup(pPath, group);
}

void CDrawObject::AddBuilding16Dial(GraphicsPath* pPath, float x, float y, float w, float h)
{
    pPath->AddEllipse(x + 0.5f * w - 0.045f * h, y + 0.29f * h - 0.045f * h, 0.09f * h, 0.09f * h);
}

void CDrawObject::AddBuilding16Window(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    pPath->StartFigure();
    pPath->AddBezier(f(0.4f, 0.4f), f(0.45f, 0.35f), f(0.55f, 0.35f), f(0.6f, 0.4f));
    pPath->AddLine(f(0.6f, 0.4f), f(0.6f, 0.85f));
    pPath->AddBezier(f(0.6f, 0.85f), f(0.55f, 0.9f), f(0.45f, 0.9f), f(0.4f, 0.85f));
    pPath->CloseFigure();
}

void CDrawObject::BuildBuilding16Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    GraphicsPath group;
    group.AddRectangle(RectF(x + 0.5f * w - 0.5f, y, 1.0f, 0.08f * h));
    group.StartFigure();
    group.AddBezier(f(0.48f, 0.08f), f(0.46f, 0.08f), f(0.46f, 0.2f), f(0.3f, 0.2f));
    const PointF eaves[] = {f(0.3f, 0.2f), f(0.3f, 0.24f), f(0.7f, 0.24f), f(0.7f, 0.2f)};
    group.AddLines(eaves, 4);
    group.AddBezier(f(0.7f, 0.2f), f(0.54f, 0.2f), f(0.54f, 0.08f), f(0.52f, 0.08f));
    group.CloseFigure();
    group.AddRectangle(RectF(x + 0.25f * w, y + 0.24f * h, 0.5f * w, 0.1f * h));
    group.AddRectangle(RectF(x + 0.2f * w, y + 0.34f * h, 0.6f * w, 0.58f * h));
    group.AddRectangle(RectF(x, y + 0.92f * h, w, 0.08f * h));
    AppendGroup(pPath, group);
    AddBuilding16Dial(&group, x, y, w, h);
    AppendGroup(pPath, group);
    AddClockHands(group, PointF(x + 0.5f * w, y + 0.29f * h), 0.04f * h, 0.03f * h);
    AppendGroup(pPath, group);
    AddBuilding16Window(&group, x, y, w, h);
    AppendGroup(pPath, group);
}
