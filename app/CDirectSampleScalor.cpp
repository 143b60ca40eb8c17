/*
 * Draws the stops of g_editGradient as triangles and turns mouse input into choosing and moving
 * them. Painting and hit testing share Triangle, so what is drawn is what can be hit. A press
 * hands the point to the dialog's PickStop, which sets the selected stop; later moves write that
 * stop's position directly into the block and have the dialog redraw all its samples.
 */
#include "app/CDirectSampleScalor.h"

#include "app/CDirectSampleDlg.h"
#include "core/CMemDC1.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <QMouseEvent>

namespace {
// The triangle of a stop at `position` over `rc`: its tip on the bottom, its base on the top.
void Triangle(const CRect& rc, float position, Gdiplus::PointF (&pts)[3])
{
    // Position 0.5 on a slider 232 wide and 12 high puts the tip at (116, 10) and the base from
    // 108 to 124.
    const float x = float(rc.left) + float(rc.right - rc.left) * position;
    const float bottom = float(rc.bottom - 2);
    pts[0] = Gdiplus::PointF(x, bottom);
    pts[1] = Gdiplus::PointF(x - 8.0f, float(rc.top));
    pts[2] = Gdiplus::PointF(x + 8.0f, float(rc.top));
}

float Side(const Gdiplus::PointF& a, const Gdiplus::PointF& b, float x, float y)
{
    // Cross product whose sign tells on which side of the line a-b the point lies; 0 means on it.
    return (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X);
}
}

CDirectSampleScalor::CDirectSampleScalor(CDirectSampleDlg& owner, QWidget* parent)
    : QAbstractButton(parent), m_owner(owner)
{
}

void CDirectSampleScalor::paintEvent(QPaintEvent*)
{
    CDC dc;
    dc.AttachPaintDevice(this);
    dc.SetBkColor(RGB(240, 240, 240));
    DrawItem(&dc, CRect(0, 0, width(), height()));
    dc.DeleteDC();
}

void CDirectSampleScalor::DrawItem(CDC* pDC, const CRect& rcItem)
{
    // OnMouseMove converts x to a position with this rectangle.
    m_rcSlider = rcItem;
    CMemDC1 memory(pDC);
    Gdiplus::Graphics g(&memory);
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
    const int32_t count = g_editGradient.UsedCount();
    for (int32_t i = 0; i < count; ++i) {
        Gdiplus::PointF pts[3];
        Triangle(rcItem, g_editGradient.aPositions[i], pts);
        Gdiplus::SolidBrush brush{Gdiplus::Color(g_editGradient.aColors[i])};
        g.FillPolygon(&brush, pts, 3);
        g.DrawPolygon(&pen, pts, 3);
    }
}

int32_t CDirectSampleScalor::HitStop(const GradientStops& stops, const CRect& rc, int x, int y)
{
    const float fx = float(x), fy = float(y);
    for (int32_t i = 0; i < stops.UsedCount(); ++i) {
        Gdiplus::PointF t[3];
        Triangle(rc, stops.aPositions[i], t);
        const float d1 = Side(t[0], t[1], fx, fy), d2 = Side(t[1], t[2], fx, fy), d3 = Side(t[2], t[0], fx, fy);
        // A point is outside only when the signs differ, so edges count as hits and the winding
        // does not matter. For the triangle at 116, (116, 5) gives 40, 80, 40 and hits; (100, 5)
        // gives -120 and 80 and misses.
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive))
            return i;
    }
    return -1;
}

void CDirectSampleScalor::OnLButtonDown(int x, int y)
{
    // After a miss the selected stop is -1, and the moves that follow do nothing.
    m_owner.PickStop(x, y);
    m_bDragging = true;
}

void CDirectSampleScalor::OnMouseMove(int x)
{
    const int32_t stop = m_owner.m_nSelectedStop;
    const int32_t span = m_rcSlider.right - m_rcSlider.left;
    // The first stop stays at the start; a slider without width places nothing.
    if (!m_bDragging || stop <= 0 || stop >= g_editGradient.UsedCount() || span <= 0)
        return;
    // x = 58 on a span of 232 gives 0.25.
    g_editGradient.aPositions[stop] = float(x - m_rcSlider.left) / float(span);
    m_owner.RedrawSamples();
}

void CDirectSampleScalor::OnLButtonUp()
{
    m_bDragging = false;
    m_owner.RedrawSamples();
}

void CDirectSampleScalor::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called, so a press does not start QAbstractButton's own click
    // handling.
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void CDirectSampleScalor::mouseMoveEvent(QMouseEvent* event)
{
    // In a move event button() is always NoButton; the held buttons are in buttons().
    if (event->buttons() & Qt::LeftButton)
        OnMouseMove(event->position().toPoint().x());
}

void CDirectSampleScalor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp();
}
