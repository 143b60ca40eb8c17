// Building facades (category 9): the outline painter and the fill painters by kind.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::Brush;
using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::RectF;

// Paints building facades, building a fresh path from the shape's rectangle on each call, so the
// painters hand nothing to one another. FillBuilding picks a painter by kind, and each of them
// starts with FillBuildingBody, which lays down the shadow and the even-odd fill; kinds 3, 7 to 12
// and 16 then paint further parts over that body. DrawBuilding strokes any kind without a switch
// of its own, because fill and stroke both get their geometry from BuildBuildingOutline. For a
// filled shape the fill has to run before the stroke, or its shadow and body would cover the
// lines.
void CDrawObject::BuildBuildingOutline(GraphicsPath* pPath)
{
    FinishEffectedOutline(pPath, &CDrawObject::BuildBuildingPath, ShapeRectF());
}

void CDrawObject::FillBuilding(Graphics* pGraphics, Brush* pBrush)
{
    switch (m_nShapeKind) {
    case 1: FillBuilding1(pGraphics, pBrush); break;
    case 2: FillBuilding2(pGraphics, pBrush); break;
    case 3: FillBuilding3(pGraphics, pBrush); break;
    case 4: FillBuilding4(pGraphics, pBrush); break;
    case 5: FillBuilding5(pGraphics, pBrush); break;
    case 6: FillBuilding6(pGraphics, pBrush); break;
    case 7: FillBuilding7(pGraphics, pBrush); break;
    case 8: FillBuilding8(pGraphics, pBrush); break;
    case 9: FillBuilding9(pGraphics, pBrush); break;
    case 10: FillBuilding10(pGraphics, pBrush); break;
    case 11: FillBuilding11(pGraphics, pBrush); break;
    case 12: FillBuilding12(pGraphics, pBrush); break;
    case 13: FillBuilding13(pGraphics, pBrush); break;
    case 14: FillBuilding14(pGraphics, pBrush); break;
    case 15: FillBuilding15(pGraphics, pBrush); break;
    case 16: FillBuilding16(pGraphics, pBrush); break;
    default: break;  // other kinds paint nothing
    }
}

void CDrawObject::DrawBuilding(Graphics* pGraphics, Pen* pPen)
{
    GraphicsPath path(Gdiplus::FillModeAlternate);
    BuildBuildingOutline(&path);
    // Added before the shadow and the stroke, so that both work on the same extended path.
    AddRepeatCopies(&path);
    // A filled building had its shadow from the fill painter.
    if (!m_bFilled)
        DrawShadow(pGraphics, &path);
    pGraphics->DrawPath(pPen, &path);
}

void CDrawObject::FillBuildingBody(Graphics* pGraphics, Brush* pBrush)
{
    // Alternate mode is what opens the windows: a point in a window lies inside two figures, the
    // body and the window, and an even count stays unpainted.
    GraphicsPath path(Gdiplus::FillModeAlternate);
    BuildBuildingOutline(&path);
    // The shadow goes first, so that the body lands on top of it.
    DrawShadow(pGraphics, &path);
    pGraphics->FillPath(pBrush, &path);
}

void CDrawObject::FillBuilding1(Graphics* pGraphics, Brush* pBrush) { FillBuildingBody(pGraphics, pBrush); }
void CDrawObject::FillBuilding2(Graphics* pGraphics, Brush* pBrush) { FillBuildingBody(pGraphics, pBrush); }
void CDrawObject::FillBuilding4(Graphics* pGraphics, Brush* pBrush) { FillBuildingBody(pGraphics, pBrush); }
void CDrawObject::FillBuilding5(Graphics* pGraphics, Brush* pBrush) { FillBuildingBody(pGraphics, pBrush); }
void CDrawObject::FillBuilding6(Graphics* pGraphics, Brush* pBrush) { FillBuildingBody(pGraphics, pBrush); }
void CDrawObject::FillBuilding13(Graphics* pGraphics, Brush* pBrush) { FillBuildingBody(pGraphics, pBrush); }
void CDrawObject::FillBuilding14(Graphics* pGraphics, Brush* pBrush) { FillBuildingBody(pGraphics, pBrush); }
void CDrawObject::FillBuilding15(Graphics* pGraphics, Brush* pBrush) { FillBuildingBody(pGraphics, pBrush); }

void CDrawObject::FillBuilding3(Graphics* pGraphics, Brush* pBrush)
{
    FillBuildingBody(pGraphics, pBrush);
    // The canopy covers the facade lines behind it.
    const RectF r = ShapeRectF();
    // Written as a negated "greater than" so that a NaN size is turned away too; "less or equal"
    // would let it through.
    if (!(r.Width > 0.0f && r.Height > 0.0f))
        return;
    // The caller passes a brush only, so the pen for the canopy's edges is made here from the
    // shape's line colour and width.
    Pen pen(Color::FromCOLORREF(m_clrLine, 255), m_fLineWidth);
    GraphicsPath part(Gdiplus::FillModeAlternate);
    // Each part is filled and stroked before the next one starts, so where parts overlap a later
    // one hides the edges of an earlier one.
    for (int32_t n = 0; n < 5; ++n) {
        AddBuilding3CanopyPart(&part, n, r.X, r.Y, r.Width, r.Height);
        // The body already carries the path effects; each part needs them as well to stay in line
        // with it.
        ApplyPathEffectsToPart(&part);
        pGraphics->FillPath(pBrush, &part);
        pGraphics->DrawPath(&pen, &part);
        // Without the reset, part 1 would be painted together with part 0 again, and their overlap
        // would become an even-odd hole.
        part.Reset();
    }
}

void CDrawObject::FillBuildingWindows(Graphics* pGraphics, Brush* pBrush)
{
    FillBuildingBody(pGraphics, pBrush);
    const RectF r = ShapeRectF();
    if (!(r.Width > 0.0f && r.Height > 0.0f))
        return;
    Gdiplus::SolidBrush windows(Color::FromCOLORREF(m_clrLine, 255));
    BuildingGroupSink sink;
    // With `pOutline` left null the groups are painted, not collected. The sink only borrows the
    // graphics and the local brush, so it must not outlive this call.
    sink.pGraphics = pGraphics;
    sink.pBrush = &windows;
    AddBuildingWindowGroups(r.X, r.Y, r.Width, r.Height, true, sink);
}

void CDrawObject::FillBuilding7(Graphics* pGraphics, Brush* pBrush) { FillBuildingWindows(pGraphics, pBrush); }
void CDrawObject::FillBuilding8(Graphics* pGraphics, Brush* pBrush) { FillBuildingWindows(pGraphics, pBrush); }
void CDrawObject::FillBuilding9(Graphics* pGraphics, Brush* pBrush) { FillBuildingWindows(pGraphics, pBrush); }
void CDrawObject::FillBuilding10(Graphics* pGraphics, Brush* pBrush) { FillBuildingWindows(pGraphics, pBrush); }
void CDrawObject::FillBuilding11(Graphics* pGraphics, Brush* pBrush) { FillBuildingWindows(pGraphics, pBrush); }
void CDrawObject::FillBuilding12(Graphics* pGraphics, Brush* pBrush) { FillBuildingWindows(pGraphics, pBrush); }

void CDrawObject::FillBuilding16(Graphics* pGraphics, Brush* pBrush)
{
    FillBuildingBody(pGraphics, pBrush);
    // The dial and the window are holes of the even-odd fill: fill them again.
    const RectF r = ShapeRectF();
    if (!(r.Width > 0.0f && r.Height > 0.0f))
        return;
    GraphicsPath part(Gdiplus::FillModeAlternate);
    // Both functions are static members with one signature, so the list holds plain function
    // pointers, called without an object.
    for (auto add : {&CDrawObject::AddBuilding16Dial, &CDrawObject::AddBuilding16Window}) {
        add(&part, r.X, r.Y, r.Width, r.Height);
        ApplyPathEffectsToPart(&part);
        pGraphics->FillPath(pBrush, &part);
        part.Reset();
    }
}
