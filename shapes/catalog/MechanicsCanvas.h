#pragma once
// What the Mechanics library's outline builder and painter share: the parts both draw (the
// cylinder bodies, the U container's walls, the movable support's circles) and the paint
// resources of one paint with the figures of each kind family.
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "shapes/catalog/CatalogLabels.h"
#include "shapes/catalog/CatalogPaintFrame.h"

#include <array>
#include <cstdint>

namespace Gdiplus {
class Graphics;
}

namespace mechanics {

// A cylinder's body, lying (end face on the right) or standing (top face up), closed.
void AddCylinderBody(Gdiplus::GraphicsPath& body, bool bLying, float x, float y, float w, float h);
// The U tube's interior, one closed figure, its right arm open down to `rightTop`.
void AddUTubeInterior(Gdiplus::GraphicsPath& tube, float x, float y, float w, float h, float rightTop);
// The walls of the U container, one closed figure.
void AddUContainerWalls(Gdiplus::GraphicsPath& walls, float x, float y, float w, float h);
// The movable support's top circle and its two wheels.
std::array<Gdiplus::RectF, 3> SupportCircles(float x, float y, float w, float h);

// The frame, the anchor, the flags and the resources of one paint. The outline pen is the
// caller's and keeps what a figure changes on it for the rest of the paint.
struct Canvas : catalog::PaintFrame {
    Canvas(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::GraphicsPath& outlinePath, COLORREF clrFill);

    Gdiplus::Graphics* g;
    Gdiplus::Pen* pen;
    Gdiplus::GraphicsPath& outline;  // the effect-applied outline, reused as the first temporary path
    Gdiplus::GraphicsPath second;
    Gdiplus::Pen detail{Gdiplus::Color(0xFF000000), 1.0f};
    Gdiplus::AdjustableArrowCap arrow{4.0f, 4.0f, TRUE};
    Gdiplus::SolidBrush fill;
    Gdiplus::SolidBrush secondBrush{Gdiplus::Color(0xFFFFFFFF)};
    catalog::CentredLabels labels;

    void Line(float x1, float y1, float x2, float y2) const;
    void IntLine(float x1, float y1, float x2, float y2) const;
    void SetCaps(Gdiplus::LineCap start, Gdiplus::LineCap end) const;
};

// The figures of step 5 of the painter, one function per family of kinds.
void DrawSupport(Canvas& c, int32_t kind);        // 1 to 4, 28, 29
void DrawAngle(Canvas& c, int32_t kind);          // 5, 6, 13
void DrawCeilingFigure(Canvas& c, int32_t kind);  // 10, 11, 12
void DrawRamp(Canvas& c, int32_t kind);           // 14, 24
void DrawSpring(Canvas& c, int32_t kind);         // 16, 17, 18
void DrawLiquid(Canvas& c, int32_t kind);         // 25, 26, 27
void DrawFilledOutline(Canvas& c);                // 20, 21
void DrawWhiteOverlay(Canvas& c, int32_t kind);   // 32, 37
void DrawLoad(Canvas& c, int32_t kind);           // 38, 39, 40
void DrawCylinder(Canvas& c, int32_t kind);       // 41 to 44
void DrawSpin(Canvas& c, int32_t kind);           // 45, 46

// The angle of a rise over a run in whole degrees, truncated: a zero run reads ±90 for a
// rise and 0 when there is none; the arc tangent uses 3.14159 for pi.
int32_t AngleDegrees(float rise, float run);

} // namespace mechanics
