// Building facades (category 9), kinds 7 to 12: towers and blocks seen at a corner, whose
// windows are stroked with the outline when the shape is not filled and painted solid in the
// line colour by the fill painter when it is.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "shapes/catalog/CatalogFigures.h"

using catalog::AddClosed;
using catalog::AddRetraced;
using catalog::AppendGroup;
using catalog::Frame;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// One face's window grid: column 0 at x0, row 0 at y0, windows ww = wwPerBay·w / B wide and
// fh = fhPerFloor·h / F high, columns c·ww apart, the face's top falling sigma·h/w per unit.
struct WindowFace {
    int32_t nKind;
    float fhPerFloor;
    float x0, y0, y0Fill;
    float wwPerBay;
    float c;
    float sigma;
    bool bHalfBaysPlusOne;  // ⌊B/2⌋ + 1 columns, else B − 1
};
constexpr WindowFace kWindowFaces[] = {
    {7, 0.84f, 0.03f, 0.11f, 0.11f, 0.44f, 1.2f, 0.0f, false},
    {7, 0.84f, 0.53f, 0.11f, 0.11f, 0.44f, 1.2f, -0.2f, false},
    {8, 0.84f, 0.53f, 0.12f, 0.12f, 0.44f, 1.2f, -0.2f, false},
    {9, 0.78f, 0.05f, 0.16f, 0.16f, 0.24f, 1.5f, 0.2f, true},
    {9, 0.78f, 0.53f, 0.2f, 0.2f, 0.44f, 1.2f, -0.24f, false},
    {10, 0.78f, 0.05f, 0.16f, 0.16f, 0.24f, 1.5f, 0.2f, true},
    {10, 0.78f, 0.63f, 0.2f, 0.2f, 0.34f, 1.2f, -0.3f, false},
    // The fill painter sets the outer left windows 0.01h lower.
    {11, 0.78f, 0.03f, 0.14f, 0.15f, 0.24f, 1.2f, 0.2f, false},
    {11, 0.78f, 0.73f, 0.2f, 0.2f, 0.24f, 1.2f, -0.2f, false},
};

// The towers with a curved face from 0.3 to a2: the top and bottom Beziers' controls.
struct CurvedFaceTower {
    int32_t nKind;
    float a2;
    PointF top1, top2, bottom1, bottom2;
};
constexpr CurvedFaceTower kCurvedFaceTowers[] = {
    {9, 0.5f, {0.35f, 0.19f}, {0.45f, 0.19f}, {0.45f, 1.01f}, {0.35f, 1.01f}},
    {10, 0.6f, {0.4f, 0.16f}, {0.5f, 0.16f}, {0.5f, 0.98f}, {0.4f, 0.98f}},
};

void AddBezierAt(GraphicsPath& group, const Frame& f, PointF p1, PointF p2, PointF p3, PointF p4)
{
    group.AddBezier(f(p1.X, p1.Y), f(p2.X, p2.Y), f(p3.X, p3.Y), f(p4.X, p4.Y));
}

// Body, roof and edges of kinds 9 and 10.
void AddCurvedFaceTower(GraphicsPath& group, const Frame& f, const CurvedFaceTower& t)
{
    const float a1 = 0.3f;
    group.StartFigure();
    group.AddLine(f(0, 0.12f), f(a1, 0.18f));
    AddBezierAt(group, f, {a1, 0.18f}, t.top1, t.top2, {t.a2, 0.18f});
    const PointF right[] = {f(t.a2, 0.18f), f(1, 0.06f), f(1, 0.88f), f(t.a2, 1)};
    group.AddLines(right, 4);
    AddBezierAt(group, f, {t.a2, 1}, t.bottom1, t.bottom2, {a1, 1});
    group.AddLine(f(a1, 1), f(0, 0.94f));
    group.CloseFigure();

    group.StartFigure();
    group.AddLine(f(0, 0.12f), f(a1, 0.18f));
    AddBezierAt(group, f, {a1, 0.18f}, t.top1, t.top2, {t.a2, 0.18f});
    const PointF roof[] = {f(t.a2, 0.18f), f(1, 0.06f), f(t.a2, 0)};
    group.AddLines(roof, 3);
    group.CloseFigure();

    AddRetraced(group, f(a1, 0.18f), f(a1, 1));
    AddRetraced(group, f(t.a2, 0.18f), f(t.a2, 1));
}

// Body, roof and edges of kinds 11 and 12, the left corner edge at s.
void AddReentrantBlock(GraphicsPath& group, const Frame& f, float s)
{
    AddClosed(group, {f(0, 0.12f), f(s, 0.18f), f(0.5f, 0.12f), f(0.7f, 0.18f), f(1, 0.12f), f(1, 0.94f),
                      f(0.7f, 1), f(0.5f, 0.94f), f(s, 1), f(0, 0.94f)});
    AddClosed(group, {f(s, 0.18f), f(0.5f, 0.12f), f(0.7f, 0.18f), f(1, 0.12f), f(0.5f, 0), f(0, 0.12f)});
    AddRetraced(group, f(0.5f, 0.12f), f(0.5f, 0.94f));
    AddRetraced(group, f(s, 0.18f), f(s, 1));
    AddRetraced(group, f(0.7f, 0.18f), f(0.7f, 1));
}

void AddCornerTowerBody(GraphicsPath& group, const Frame& f, int32_t nKind)
{
    switch (nKind) {
    case 7:
    case 8: {
        AddClosed(group, {f(0, 0.1f), f(0.5f, 0.1f), f(1, 0), f(1, 0.9f), f(0.5f, 1), f(0, 1)});
        // The roof runs on into the corner edge and back.
        const PointF roof[] = {f(0, 0.1f), f(0.5f, 0), f(1, 0), f(0.5f, 0.1f), f(0.5f, 1), f(0.5f, 0.1f)};
        group.StartFigure();
        group.AddLines(roof, 6);
        break;
    }
    case 9:
    case 10:
        for (const CurvedFaceTower& t : kCurvedFaceTowers)
            if (t.nKind == nKind)
                AddCurvedFaceTower(group, f, t);
        break;
    case 11: AddReentrantBlock(group, f, 0.3f); break;
    case 12: AddReentrantBlock(group, f, 0.2f); break;
    default: break;
    }
}

// Kind 12's ribbon band i on the corner bent at `edge` (0.2 or 0.7), from edge − 0.1 to edge + 0.2.
void AddCornerBand(GraphicsPath& group, const Frame& f, float edge, float t, float b)
{
    const float l = f.x + (edge - 0.1f) * f.w, m = f.x + edge * f.w, r = f.x + (edge + 0.2f) * f.w;
    AddClosed(group, {{l, f.y + 0.18f * f.h + t},
                      {m, f.y + 0.21f * f.h + t},
                      {r, f.y + 0.17f * f.h + t},
                      {r, f.y + 0.17f * f.h + t + b},
                      {m, f.y + 0.21f * f.h + t + b},
                      {l, f.y + 0.18f * f.h + t + b}});
}

} // namespace

void CDrawObject::EmitBuildingGroup(GraphicsPath* pGroup, const BuildingGroupSink& sink)
{
    if (pGroup->GetPointCount() == 0)
        return;
    if (sink.pGraphics) {
        ApplyPathEffectsToPart(pGroup);
        sink.pGraphics->FillPath(sink.pBrush, pGroup);
        pGroup->Reset();
    } else if (sink.pOutline) {
        AppendGroup(sink.pOutline, *pGroup);
    }
}

void CDrawObject::AddBuildingWindowGroups(float x, float y, float w, float h, bool bFillPainter,
                                          const BuildingGroupSink& sink)
{
    GuardBuildingRatios();
    const int32_t F = BuildingFloorCount();
    const int32_t B = BuildingBayCount();
    const Frame f{x, y, w, h};
    GraphicsPath group;

    if (m_nShapeKind == 12) {
        if (F < 4)
            return;
        const float b = 0.76f * h / float(F);
        for (float edge : {0.2f, 0.7f})
            for (int32_t i = 0; i < F - 3; ++i) {
                AddCornerBand(group, f, edge, 1.1f * float(i) * b, b);
                EmitBuildingGroup(&group, sink);
            }
        return;
    }

    if (m_nShapeKind == 8 && B >= 2) {
        // The left face's tall strips: the fill painter's are narrower and further apart.
        const float s = 0.3f * w / float(B);
        for (int32_t j = 0; j <= B - 2; ++j)
            group.AddRectangle(bFillPainter
                                   ? RectF(x + 0.1f * w + 1.6f * float(j) * s, y + 0.12f * h, 0.4f * s, 0.86f * h)
                                   : RectF(x + 0.1f * w + 1.2f * float(j) * s, y + 0.12f * h, s, 0.86f * h));
        EmitBuildingGroup(&group, sink);
    }

    // Every face has F − 2 rows; with no bay the window width is undefined and the face is left out.
    const int32_t R = F - 2;
    for (const WindowFace& face : kWindowFaces) {
        if (face.nKind != m_nShapeKind || R <= 0 || B <= 0)
            continue;
        const int32_t columns = face.bHalfBaysPlusOne ? B / 2 + 1 : B - 1;
        const float fh = face.fhPerFloor * h / float(F);
        const float ww = face.wwPerBay * w / float(B);
        const float x0 = x + face.x0 * w;
        const float y0 = y + (bFillPainter ? face.y0Fill : face.y0) * h;
        for (int32_t i = 0; i < R; ++i) {
            const float top = y0 + 1.1f * float(i) * fh;
            for (int32_t j = 0; j < columns; ++j) {
                const float X = x0 + face.c * float(j) * ww;
                if (face.sigma == 0.0f) {
                    group.AddRectangle(RectF(X, top, ww, fh));
                    continue;
                }
                // The right edge takes the next column's slope.
                const float t0 = top + face.sigma * face.c * float(j) * ww * h / w;
                const float t1 = top + face.sigma * face.c * float(j + 1) * ww * h / w;
                AddClosed(group, {{X, t0}, {X, t0 + fh}, {X + ww, t1 + fh}, {X + ww, t1}});
                EmitBuildingGroup(&group, sink);
            }
        }
        EmitBuildingGroup(&group, sink);
    }

    if (m_nShapeKind == 10) {
        for (int32_t k = 0; k < 3; ++k)
            group.AddRectangle(RectF(x + 0.34f * w + float(k) * 0.08f * w, y + 0.2f * h, 0.048f * w, 0.76f * h));
        EmitBuildingGroup(&group, sink);
    }
}

void CDrawObject::BuildBuilding7Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    GraphicsPath group;
    AddCornerTowerBody(group, Frame{x, y, w, h}, m_nShapeKind);
    AppendGroup(pPath, group);
    // A filled tower gets its windows from the fill painter, solid.
    if (!m_bFilled) {
        BuildingGroupSink sink;
        sink.pOutline = pPath;
        AddBuildingWindowGroups(x, y, w, h, false, sink);
    }
}

void CDrawObject::BuildBuilding8Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildBuilding7Path(pPath, x, y, w, h);
}

void CDrawObject::BuildBuilding9Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildBuilding7Path(pPath, x, y, w, h);
}

void CDrawObject::BuildBuilding10Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildBuilding7Path(pPath, x, y, w, h);
}

void CDrawObject::BuildBuilding11Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildBuilding7Path(pPath, x, y, w, h);
}

void CDrawObject::BuildBuilding12Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    BuildBuilding7Path(pPath, x, y, w, h);
}
