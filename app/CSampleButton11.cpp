#include "app/CSampleButton11.h"

#include "app/CFillSettingDlg.h"
#include "core/CMemDC1.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Color;

namespace {
Gdiplus::Rect RectOf(const CRect& rc) { return Gdiplus::Rect(rc.left, rc.top, rc.Width(), rc.Height()); }
}

CSampleButton11::CSampleButton11(CFillSettingDlg& owner, QWidget* parent) : QAbstractButton(parent), m_owner(owner) {}

void CSampleButton11::paintEvent(QPaintEvent*)
{
    CDC dc;
    dc.AttachPaintDevice(this);
    dc.SetBkColor(RGB(255, 255, 255));
    DrawItem(&dc, CRect(0, 0, width(), height()));
    dc.DeleteDC();
}

void CSampleButton11::DrawItem(CDC* pDC, const CRect& rcItem)
{
    m_nMidPoint = m_owner.m_nMidPoint;
    m_nIntensity = m_owner.m_nIntensity;
    m_fOffsetX = float(m_owner.m_nOffsetX);
    m_fOffsetY = float(m_owner.m_nOffsetY);
    m_fScaleX = float(m_owner.m_nScaleX) / 10.0f;
    m_fScaleY = float(m_owner.m_nScaleY) / 10.0f;
    m_nAngle = m_owner.m_nAngle;
    m_nSteps = m_owner.m_nSteps;
    DrawSample(pDC, rcItem);
}

void CSampleButton11::DrawSample(CDC* pDC, const CRect& rc)
{
    if (!pDC)
        return;
    CMemDC1 memory(pDC);
    Gdiplus::Graphics g(&memory);
    switch (m_nGradientStyle) {
    case 1: DrawLinearSample(g, rc, false); break;
    case 9: DrawLinearSample(g, rc, true); break;
    case 12: DrawRadialSample(g, rc); break;
    case 17: DrawPathSample(g, rc); break;
    case 18: DrawConicalSample(g, rc); break;
    default: break;
    }
    if (m_nSelectedStyle != 0 && m_nSelectedStyle == m_nGradientStyle) {
        Gdiplus::Pen frame(Color(0xFF0000FF), 6.0f);
        g.DrawRectangle(&frame, RectOf(rc));
    }
}

void CSampleButton11::DrawLinearSample(Gdiplus::Graphics& g, const CRect& rc, bool reflected)
{
    const Color one(ColorrefToArgb(m_owner.m_clrColour1, BYTE(m_owner.m_nAlpha1)));
    const Color two(ColorrefToArgb(m_owner.m_clrColour2, BYTE(m_owner.m_nAlpha2)));
    Gdiplus::LinearGradientBrush brush(RectOf(rc), one, two, float(m_nAngle), FALSE);
    const float intensity = m_nIntensity == 50 ? 0.5f : float(m_nIntensity) / 100.0f;
    const float mid = m_nMidPoint == 0 ? 0.5f : float(m_nMidPoint) / 100.0f;
    const float factors[3] = {reflected ? 1.0f : 0.0f, intensity, 1.0f};
    const float positions[3] = {0.0f, mid, 1.0f};
    brush.SetBlend(factors, positions, 3);
    g.FillRectangle(&brush, RectOf(rc));
}

void CSampleButton11::DrawRadialSample(Gdiplus::Graphics& g, const CRect& rc)
{
    const Color one(ColorrefToArgb(m_owner.m_clrColour1, BYTE(m_owner.m_nAlpha1)));
    Color two(ColorrefToArgb(m_owner.m_clrColour2, BYTE(m_owner.m_nAlpha2)));
    g.SetClip(RectOf(rc));
    const float w = float(rc.Width()), h = float(rc.Height());
    const float d = std::sqrt(w * w + h * h);
    const float cx = float(rc.left) + w / 2.0f + m_fOffsetX, cy = float(rc.top) + h / 2.0f + m_fOffsetY;
    Gdiplus::GraphicsPath circle;
    circle.AddEllipse(int32_t(cx - d / 2.0f), int32_t(cy - d / 2.0f), int32_t(d), int32_t(d));
    Gdiplus::PathGradientBrush brush(&circle);
    brush.SetCenterPoint(Gdiplus::PointF(cx, cy));
    brush.SetCenterColor(one);
    int count = 1;
    brush.SetSurroundColors(&two, &count);
    brush.SetFocusScales(m_fScaleX, m_fScaleY);
    g.FillPath(&brush, &circle);
    g.ResetClip();
}

void CSampleButton11::DrawPathSample(Gdiplus::Graphics& g, const CRect& rc)
{
    const Color one(ColorrefToArgb(m_owner.m_clrColour1, BYTE(m_owner.m_nAlpha1)));
    Color two(ColorrefToArgb(m_owner.m_clrColour2, BYTE(m_owner.m_nAlpha2)));
    Gdiplus::GraphicsPath path;
    path.AddRectangle(RectOf(rc));
    Gdiplus::PathGradientBrush brush(&path);
    brush.SetCenterPoint(Gdiplus::PointF(float(rc.left) + float(rc.Width()) / 2.0f + m_fOffsetX,
                                         float(rc.top) + float(rc.Height()) / 2.0f + m_fOffsetY));
    brush.SetCenterColor(one);
    int count = 1;
    brush.SetSurroundColors(&two, &count);
    brush.SetFocusScales(m_fScaleX, m_fScaleY);
    g.FillRectangle(&brush, RectOf(rc));
}

void CSampleButton11::DrawConicalSample(Gdiplus::Graphics& g, const CRect& rc)
{
    const int32_t n = m_nSteps;
    if (n < 1)
        return;
    const COLORREF one = m_owner.m_clrColour1, two = m_owner.m_clrColour2;
    const float w = float(rc.Width()), h = float(rc.Height());
    const float cx = float(rc.left) + w / 2.0f + w / 2.0f * m_fOffsetX;
    const float cy = float(rc.top) + h / 2.0f + h / 2.0f * m_fOffsetY;
    const float r = std::max(w, h);
    const Gdiplus::RectF circle(cx - r, cy - r, 2.0f * r, 2.0f * r);
    const float a = 360.0f / float(2 * n - 1);
    const float angle = float(m_nAngle);
    g.SetClip(RectOf(rc));
    Gdiplus::SolidBrush first{Color(ColorrefToArgb(two, BYTE(m_owner.m_nAlpha2)))};
    g.FillPie(&first, circle, angle - a / 2.0f, a);
    for (int32_t k = 1; k < n; ++k) {
        auto mix = [k, n](int c2, int c1) { return BYTE(c2 + (c1 - c2) * k / (n - 1)); };
        Gdiplus::SolidBrush band{Color(255, mix(GetRValue(two), GetRValue(one)), mix(GetGValue(two), GetGValue(one)),
                                       mix(GetBValue(two), GetBValue(one)))};
        // Each slice reaches one slice further out, under the next, so no seams show.
        const float sweep = k == n - 1 ? a : 2.0f * a;
        g.FillPie(&band, circle, angle + a / 2.0f + float(k - 1) * a, sweep);
        g.FillPie(&band, circle, angle - a / 2.0f - float(k - 1) * a - sweep, sweep);
    }
    g.ResetClip();
}
