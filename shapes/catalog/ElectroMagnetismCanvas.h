#pragma once
// What the ElectroMagnetism painter's figures share in one paint: the frame, the anchor, the
// flags and the resources, with the field-line and apparatus families drawn from them.
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "shapes/catalog/CatalogLabels.h"
#include "shapes/catalog/CatalogPaintFrame.h"

#include <cstdint>

namespace Gdiplus {
class Graphics;
}

namespace electromagnetism {

// A point of a figure table: (x + a·w + b, y + c·h + d).
struct Term {
    float a, b, c, d;
};

// The outline pen is the caller's and keeps what a figure changes on it (end cap, width,
// dashes) for the rest of the paint.
struct Canvas : catalog::PaintFrame {
    Canvas(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen, Gdiplus::GraphicsPath& outlinePath, COLORREF clrFill);

    Gdiplus::Graphics* g;
    Gdiplus::Pen* pen;
    Gdiplus::GraphicsPath& outline;  // the effect-applied outline, reused as the temporary path
    Gdiplus::AdjustableArrowCap arrow{3.0f, 3.0f, TRUE};
    Gdiplus::SolidBrush fill;
    catalog::CentredLabels labels{20.0f};

    Gdiplus::PointF At(const Term& t) const { return {x + t.a * w + t.b, y + t.c * h + t.d}; }
    void Line(float x1, float y1, float x2, float y2) const;
    void Line(const Gdiplus::PointF& p, const Gdiplus::PointF& q) const;
    void IntLine(float x1, float y1, float x2, float y2) const;
    // Heads on: lines, curves and arcs end in the 3 x 3 arrowhead; heads off: the cap shrunk to
    // nothing, so no head shows.
    void HeadsOn();
    void HeadsOff();
    void SetWidth(float width) const;
    void Label(const char16_t* text, const Gdiplus::RectF& layout) const;
};

void DrawFieldLines(Canvas& c, int32_t kind);  // 8, 9, 10, 11, 16
void DrawApparatus(Canvas& c, int32_t kind);   // 17 to 22

} // namespace electromagnetism
