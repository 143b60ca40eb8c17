// The calligraphy brush (mode 1). Until its styles are built the stroke is the plain outline.
#include "curves/CCurveObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"

void CCurveObject::DrawCalligraphyBrush(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen, Gdiplus::GraphicsPath& path)
{
    graphics.DrawPath(&pen, &path);
}
