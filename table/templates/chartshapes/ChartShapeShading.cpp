#include "table/templates/chartshapes/ChartShapeShading.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "table/templates/business/ChartConventions.h"

ShapeArea ShapeAreaOf(const CTableObject& t)
{
    return {t.m_fGridX, t.m_fGridY, float(t.m_nGridWidth), float(t.m_nGridHeight)};
}

Gdiplus::Color FillShade(const CTableObject& t, int amount) { return ChartShade(t.m_clrFill, amount); }

ShapeStops StoreShadeStops(CTableObject& t, const ShadeStop (&stops)[5])
{
    GradientStops& block = t.m_gradient;
    ShapeStops read;
    for (int32_t i = 0; i < 5; ++i) {
        block.aColors[i] = FillShade(t, stops[i].amount).GetValue();
        block.aPositions[i] = stops[i].position;
    }
    block.nCount = 5;
    for (int32_t i = 0; i < 5; ++i) {
        read.colors[i] = Gdiplus::Color(block.aColors[i]);
        read.positions[i] = block.aPositions[i];
    }
    return read;
}

void FillWithRadialStops(Gdiplus::Graphics& g, const Gdiplus::GraphicsPath& boundary, const ShapeStops& stops)
{
    Gdiplus::PathGradientBrush brush(&boundary);
    brush.SetInterpolationColors(stops.colors, stops.positions, 5);
    g.FillPath(&brush, &boundary);
}

void AddWholePixelCircle(Gdiplus::GraphicsPath& path, int32_t cx, int32_t cy, int32_t r)
{
    path.AddEllipse(cx - r, cy - r, 2 * r, 2 * r);
}

void AddButtonRoundRect(Gdiplus::GraphicsPath& path, const ShapeArea& a)
{
    const float q = a.Min() / 4;
    const int32_t d = TruncToInt(q), x0 = TruncToInt(a.x), y0 = TruncToInt(a.y);
    const int32_t x1 = x0 + TruncToInt(a.w - q), y1 = y0 + TruncToInt(a.h - q);
    path.AddArc(x0, y0, d, d, 180.0f, 90.0f);
    path.AddArc(x1, y0, d, d, 270.0f, 90.0f);
    path.AddArc(x1, y1, d, d, 0.0f, 90.0f);
    path.AddArc(x0, y1, d, d, 90.0f, 90.0f);
    path.CloseFigure();
}

void DrawShapeCaption(Gdiplus::Graphics& g, const CTableObject& t, const Gdiplus::RectF& layout)
{
    DrawChartText(g, t.CellTextAt(0), ChartContentFont(t), layout);
}
