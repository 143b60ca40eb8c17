/*
 * Paints one preview of the shared stop block g_editGradient. A paint event wraps the widget in a
 * CDC, and DrawPreview picks a drawing method by m_nFillType. The linear, path and radial methods
 * take their colours from the stops, while the conical one blends only the owner's m_clrFill and
 * m_clrFill2. The fill type and style are the button's own and are set by the dialog, whereas
 * angle, offsets and colours are read from the owner at each paint.
 */
#include "app/CDirectSampleButton.h"

#include "app/CDirectSampleDlg.h"
#include "core/CMemDC1.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>

using Gdiplus::Color;

namespace {
// The working block's stops as interpolation colours; false when it has too few to give.
template <class Brush>
void SetStops(Brush& brush)
{
    const int32_t count = g_editGradient.UsedCount();
    // With fewer than two stops the brush keeps the colours it was built with.
    if (count < 2)
        return;
    Color colors[GradientStops::kMaxStops];
    for (int32_t i = 0; i < count; ++i)
        colors[i] = Color(g_editGradient.aColors[i]);
    brush.SetInterpolationColors(colors, g_editGradient.aPositions, count);
}

Gdiplus::Rect RectOf(const CRect& rc) { return Gdiplus::Rect(rc.left, rc.top, rc.Width(), rc.Height()); }

// The colour i / 255 of the way from `from` to `to`, each channel truncated, opaque.
Color Between(COLORREF from, COLORREF to, int32_t i)
{
    // Integer arithmetic lets a channel fall as well as rise: from 200 to 100 at i = 128 gives 200
    // - 50 = 150. At i = 255 the result is exactly `to`.
    auto mix = [i](int a, int b) { return BYTE(a + (b - a) * i / 255); };
    return Color(255, mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
                 mix(GetBValue(from), GetBValue(to)));
}
}

CDirectSampleButton::CDirectSampleButton(CDirectSampleDlg& owner, QWidget* parent)
    : QAbstractButton(parent), m_owner(owner)
{
}

void CDirectSampleButton::paintEvent(QPaintEvent*)
{
    CDC dc;
    dc.AttachPaintDevice(this);
    dc.SetBkColor(RGB(255, 255, 255));
    DrawItem(&dc, CRect(0, 0, width(), height()));
    dc.DeleteDC();
}

void CDirectSampleButton::DrawItem(CDC* pDC, const CRect& rcItem) { DrawPreview(pDC, rcItem); }

void CDirectSampleButton::DrawPreview(CDC* pDC, const CRect& rc)
{
    if (!pDC)
        return;
    // Declared before the graphics object that draws on it, so it is destroyed after it.
    CMemDC1 memory(pDC);
    Gdiplus::Graphics g(&memory);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    // Overwritten at each paint, so an angle set on the button itself does not last. The gradient
    // bar turns with it too.
    m_nAngle = m_owner.m_nAngle;
    switch (m_nFillType) {
    case 2: DrawLinearPreview(g, rc); break;
    case 3: DrawPathPreview(g, rc); break;
    case 4: DrawRadialPreview(g, rc); break;
    case 7: DrawConicalPreview(g, rc); break;
    // Other types, such as the dialog's initial 1, draw no gradient.
    default: break;
    }
}

void CDirectSampleButton::DrawLinearPreview(Gdiplus::Graphics& g, const CRect& rc)
{
    // White to the fill colour shows only while the block has fewer than two stops.
    Gdiplus::LinearGradientBrush brush(RectOf(rc), Color(0xFFFFFFFF), Color(ColorrefToArgb(m_owner.m_clrFill)),
                                       float(m_nAngle), FALSE);
    SetStops(brush);
    g.FillRectangle(&brush, RectOf(rc));
}

void CDirectSampleButton::DrawPathPreview(Gdiplus::Graphics& g, const CRect& rc)
{
    Gdiplus::GraphicsPath path;
    path.AddRectangle(RectOf(rc));
    Gdiplus::PathGradientBrush brush(&path);
    SetStops(brush);
    g.FillPath(&brush, &path);
}

void CDirectSampleButton::DrawRadialPreview(Gdiplus::Graphics& g, const CRect& rc)
{
    Gdiplus::GraphicsPath outline;
    outline.AddEllipse(RectOf(rc));
    g.SetClip(&outline);
    // Backdrop for the part of the outline that the shifted ellipse leaves bare.
    Gdiplus::SolidBrush back{Color(ColorrefToArgb(m_owner.m_clrFill))};
    g.FillPath(&back, &outline);
    const float w = float(rc.Width()), h = float(rc.Height());
    Gdiplus::GraphicsPath inner;
    // An offset of 0.5 on a width of 176 moves the ellipse 44 pixels to the right; the clip cuts
    // off what leaves the outline.
    inner.AddEllipse(float(rc.left) + m_owner.m_fOffsetX * w / 2.0f, float(rc.top) + m_owner.m_fOffsetY * h / 2.0f, w, h);
    Gdiplus::PathGradientBrush brush(&inner);
    SetStops(brush);
    g.FillPath(&brush, &inner);
    // The clip must go first, or it would cut away the outer half of the outline's stroke.
    g.ResetClip();
    Gdiplus::Pen pen(Color(0xFF000000), 1.0f);
    g.DrawPath(&pen, &outline);
}

void CDirectSampleButton::DrawConicalPreview(Gdiplus::Graphics& g, const CRect& rc)
{
    g.SetClip(RectOf(rc));
    // Sector centres and half widths in degrees, by style.
    static constexpr float kFour[] = {45.0f, 135.0f, 225.0f, 315.0f};
    static constexpr float kTwo[] = {90.0f, 270.0f};
    static constexpr float kThree[] = {60.0f, 180.0f, 300.0f};
    // Styles other than 1 and 2 get three sectors. In each case sectors * 2 * half makes 360
    // degrees.
    const float* centres = kThree;
    int32_t sectors = 3;
    float half = 60.0f;
    if (m_nGradientStyle == 1) {
        centres = kFour;
        sectors = 4;
        half = 45.0f;
    } else if (m_nGradientStyle == 2) {
        centres = kTwo;
        sectors = 2;
        half = 90.0f;
    }
    const float w = float(rc.Width()), h = float(rc.Height());
    const float cx = float(rc.left) + w / 2.0f, cy = float(rc.top) + h / 2.0f;
    // Large enough that the pies' arcs fall outside the clip and only their straight edges show.
    const float r = 2.0f * std::max(w, h);
    const Gdiplus::RectF circle(cx - r, cy - r, 2.0f * r, 2.0f * r);
    // Half a sector holds half the centre slice and 255 bands, hence 255.5.
    const float s = half / 255.5f;
    const COLORREF one = m_owner.m_clrFill, two = m_owner.m_clrFill2;
    for (int32_t k = 0; k < sectors; ++k) {
        const float c = centres[k];
        // Each slice reaches one slice further out, under the next one, so the smoothed
        // edges of the thin slices leave no seams of background between them.
        Gdiplus::SolidBrush centre{Color(ColorrefToArgb(one))};
        g.FillPie(&centre, circle, c - s / 2.0f - s, 3.0f * s);
        // Bands must run outward from the centre, as each covers the previous one's overlap. The
        // last overlap enters the neighbouring sector, whose border band has the same colour,
        // `two`.
        for (int32_t i = 1; i <= 255; ++i) {
            Gdiplus::SolidBrush band{Between(one, two, i)};
            g.FillPie(&band, circle, c + s / 2.0f + float(i - 1) * s, 2.0f * s);
            g.FillPie(&band, circle, c - s / 2.0f - float(i + 1) * s, 2.0f * s);
        }
    }
    g.ResetClip();
}
