// Painting of the chart: frame, plot by type, title, legend and axis titles, and the handles.
#include "chart/CGraphObject.h"

#include "chart/ChartPaint.h"
#include "chart/ChartTypes.h"
#include "core/CPageViewServices.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::RectF;

namespace {

// Paints the chart for the screen and into a supplied graphics surface through the same routine,
// PaintChart. The frame is painted in page coordinates; the origin then moves to the chart's top
// left corner, and the plot, title, legend and axis titles follow in local coordinates. The plot
// itself comes from the renderer registered for the chart type. The selection handles are a
// separate step, taken by Draw but not by DrawContent or DrawToGraphics.
constexpr int32_t kSpinType = 46;

// Maps the stored direction to a gradient mode; 2 and unknown values give the vertical one.
Gdiplus::LinearGradientMode GradientModeOf(int32_t direction)
{
    switch (direction) {
    case 1: return Gdiplus::LinearGradientModeHorizontal;
    case 3: return Gdiplus::LinearGradientModeForwardDiagonal;
    case 4: return Gdiplus::LinearGradientModeBackwardDiagonal;
    default: return Gdiplus::LinearGradientModeVertical;
    }
}

} // namespace

// The handles come second so that they lie on top of the chart. They use their own Graphics
// object, so the shifted origin left by PaintChart doesn't carry over to them.
void CGraphObject::Draw(CDC* pDC)
{
    DrawContent(pDC);
    DrawSelection(pDC);
}

void CGraphObject::DrawContent(CDC* pDC)
{
    if (!pDC)
        return;
    Gdiplus::Graphics graphics(pDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    graphics.SetTextContrast(100);
    ClipToPageClip(graphics, m_rcBounds);
    PaintChart(&graphics, TRUE);
}

// Passing FALSE makes PaintChart discard the caller's transform and leave out the spin plot. A
// transform set on the surface beforehand is not restored.
void CGraphObject::DrawToGraphics(Gdiplus::Graphics* pGraphics)
{
    if (pGraphics)
        PaintChart(pGraphics, FALSE);
}

void CGraphObject::PaintChart(Gdiplus::Graphics* pGraphics, BOOL bScreen)
{
    if (!pGraphics)
        return;
    // Into a given surface the chart lands at its page position whatever transform was set.
    if (!bScreen)
        pGraphics->ResetTransform();
    const CRect& b = m_rcBounds;
    const RectF area(float(b.left), float(b.top), float(b.Width()), float(b.Height()));
    const Gdiplus::Pen border(ChartColor(m_clrBorder), float(m_nBorderWidth));
    const Gdiplus::SolidBrush solid(ChartColor(m_clrBackground));
    Gdiplus::LinearGradientBrush gradient(area, ChartColor(m_clrBorder), ChartColor(m_clrBackground),
                                          GradientModeOf(m_nGradientDirection));
    gradient.SetGammaCorrection(TRUE);
    // Any value other than 1 or 2 skips DrawFrame altogether, so the chart has neither background
    // nor border nor shadow.
    if (m_nBackgroundFill == 2)
        DrawFrame(pGraphics, &gradient, &border);
    else if (m_nBackgroundFill == 1)
        DrawFrame(pGraphics, &solid, &border);

    // From here on (0, 0) is the chart's corner, which is why the title and the plot layouts use
    // the width and height of the bounds but not their position. The frame must be painted before
    // this shift, since its rectangle already includes that position.
    pGraphics->TranslateTransform(float(b.left), float(b.top));
    // The spin plot turns on the screen only; an image of it keeps the rest of the chart.
    if (bScreen || m_nChartType != kSpinType)
        DrawPlot(pGraphics);
    DrawTitle(pGraphics);
    if (bScreen && m_nChartType == kSpinType)
        return;
    // A single series needs no legend, and position 4 turns it off. Position 1 gives a column; the
    // remaining positions share the row form.
    if (m_nSeries > 1 && m_nLegendPosition != 4) {
        if (m_nLegendPosition == 1)
            DrawLegendColumn(pGraphics);
        else
            DrawLegendRow(pGraphics);
    }
    DrawAxisTitles(pGraphics);
}

void CGraphObject::DrawPlot(Gdiplus::Graphics* pGraphics)
{
    // A type that isn't found or has no renderer leaves the plot empty, while the title and the
    // rest are still drawn.
    const ChartTypeInfo* type = FindChartType(m_nChartType);
    if (type && type->renderer)
        (this->*type->renderer)(pGraphics);
}

void CGraphObject::DrawFrame(Gdiplus::Graphics* pGraphics, const Gdiplus::Brush* pBackground,
                             const Gdiplus::Pen* pBorder)
{
    const CRect& b = m_rcBounds;
    RectF rect(float(b.left), float(b.top), float(b.Width()), float(b.Height()));
    // The shadow fills the original bounds, and it is the frame that moves. Direction 2 shifts the
    // frame by (5, 5), so the shadow shows as a strip of 5 units on the left and top, and the
    // frame extends 5 units past the bounds on the other two sides.
    if (m_nEffect == 2) {
        const Gdiplus::SolidBrush shadow(ChartColor(m_clrBarBorder));
        pGraphics->FillRectangle(&shadow, rect);
        OffsetFrameRect(rect);
    }
    Gdiplus::GraphicsPath path;
    path.AddRectangle(rect);
    pGraphics->FillPath(pBackground, &path);
    // A gradient background has no border line.
    if (m_nBackgroundFill != 2)
        pGraphics->DrawPath(pBorder, &path);
}

void CGraphObject::OffsetFrameRect(RectF& rect) const
{
    switch (m_nShadowDirection) {
    case 1: rect.Offset(-5.0f, -5.0f); break;
    case 2: rect.Offset(5.0f, 5.0f); break;
    case 3: rect.Offset(5.0f, -5.0f); break;
    case 4: rect.Offset(-5.0f, 5.0f); break;
    case 5:
        // The shadow shows as a 3-unit rim on every side.
        rect.X += 3.0f;
        rect.Y += 3.0f;
        // Twice the 3-unit inset, because the left and top edges have already moved in by 3.
        rect.Width -= 6.0f;
        rect.Height -= 6.0f;
        break;
    default: break;
    }
}

void CGraphObject::DrawTitle(Gdiplus::Graphics* pGraphics)
{
    if (m_bHideTitle == 1)
        return;
    const Gdiplus::INT style = (m_bTitleBold ? Gdiplus::FontStyleBold : 0) | (m_bTitleItalic ? Gdiplus::FontStyleItalic : 0);
    const Gdiplus::Font font = ChartFont(m_strTitleFont, m_nTitleFontSize, style);
    const Gdiplus::StringFormat format = ChartFormat(Gdiplus::StringAlignmentCenter);
    const float w = float(m_rcBounds.Width());
    const QString title = m_strTitle.ToQString();
    // The height is measured over the full chart width, so a title that wraps gets a box tall
    // enough for its lines.
    const RectF box = MeasureChartText(pGraphics, title, font, RectF(0.0f, 0.0f, w, float(m_rcBounds.Height())), &format);
    const Gdiplus::SolidBrush brush(ChartColor(m_clrTitle));
    pGraphics->DrawString(title, &font, RectF(0.0f, 5.0f, w, box.Height), &format, &brush);
}

void CGraphObject::DrawSelection(CDC* pDC)
{
    // Handles belong to the interactive view: without an active view, or while it renders output,
    // none are drawn.
    if (!pDC || !m_bSelected || !g_pActiveView || g_pActiveView->IsOutputRender())
        return;
    Gdiplus::Graphics graphics(pDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.ResetTransform();
    DrawTracker(&graphics);
}
