#include "connectors/CArrowSample.h"

#include "connectors/CArrowStyleDlg.h"
#include "core/CMemDC1.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

using Gdiplus::Graphics;
using Gdiplus::Pen;
using Gdiplus::Point;

namespace {

constexpr Gdiplus::ARGB kInk = 0xFF000000;

void Circle(Graphics& g, Pen& pen, int32_t cx, int32_t cy, int32_t r) { g.DrawEllipse(&pen, cx - r, cy - r, 2 * r, 2 * r); }

void Bar(Graphics& g, Pen& pen, int32_t x, int32_t y, int32_t half) { g.DrawLine(&pen, x, y - half, x, y + half); }

void CrowsFoot(Graphics& g, Pen& pen, int32_t from, int32_t right, int32_t y)
{
    g.DrawLine(&pen, from, y, right, y - 6);
    g.DrawLine(&pen, from, y, right, y + 6);
}

} // namespace

CArrowSample::CArrowSample(CArrowStyleDlg& owner, int32_t side, QWidget* parent)
    : QAbstractButton(parent), m_nSide(side), m_owner(owner)
{
}

void CArrowSample::paintEvent(QPaintEvent*)
{
    CDC dc;
    dc.AttachPaintDevice(this);
    dc.SetBkColor(RGB(255, 255, 255));
    DrawItem(&dc, CRect(0, 0, width(), height()));
    dc.DeleteDC();
}

void CArrowSample::DrawItem(CDC* pDC, const CRect& rcItem) { DrawPreview(pDC, rcItem); }

void CArrowSample::DrawPreview(CDC* pDC, const CRect& rc)
{
    if (!pDC)
        return;
    CMemDC1 memory(pDC);
    Graphics g(&memory);
    const bool begin = m_nSide == 1;
    PaintMarker(g, rc, m_nCode, begin ? m_owner.m_nStartWidth : m_owner.m_nEndWidth,
                begin ? m_owner.m_nStartLength : m_owner.m_nEndLength);
}

void CArrowSample::PaintMarker(Graphics& g, const CRect& rc, int32_t code, int32_t width, int32_t length)
{
    g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    const int32_t left = rc.left, top = rc.top, right = rc.right;
    const int32_t w = rc.right - rc.left, h = rc.bottom - rc.top, y = top + h / 2;
    Pen pen{Gdiplus::Color(kInk), 1.0f};
    if (code >= 1 && code <= 6) {
        // A size the dialog cannot set shows the line without its marker.
        const bool sized = width >= 0 && width <= CArrowStyleDlg::kMaxSize && length >= 0 &&
                           length <= CArrowStyleDlg::kMaxSize;
        Gdiplus::AdjustableArrowCap cap(6.0f, 6.0f, TRUE);
        cap.SetWidth(float(width));
        cap.SetHeight(float(length));
        if (sized) {
            switch (code) {
            case 2: pen.SetCustomEndCap(&cap); break;
            case 3:
                cap.SetFillState(FALSE);
                pen.SetCustomEndCap(&cap);
                break;
            case 4:
                cap.SetMiddleInset(2.0f);
                pen.SetCustomEndCap(&cap);
                break;
            case 5:
                cap.SetMiddleInset(-4.0f);
                pen.SetCustomEndCap(&cap);
                break;
            case 6: pen.SetEndCap(Gdiplus::LineCapRoundAnchor); break;
            default: break;
            }
        }
        g.DrawLine(&pen, left, y, right, y);
        return;
    }
    const int32_t c = left + 2 * w / 3, e = left + 3 * w / 4, m = left + w / 2;
    switch (code) {
    case 7: {
        g.DrawLine(&pen, left, y, c, y);
        const Point triangle[] = {Point(c, top + h / 4), Point(c, top + 3 * h / 4), Point(right - 1, y)};
        g.DrawPolygon(&pen, triangle, 3);
        break;
    }
    case 8: {
        g.DrawLine(&pen, left, y, m, y);
        const int32_t mid = left + w / 4 + w / 2;
        const Point diamond[] = {Point(m, y), Point(mid, top + h / 4), Point(right - 1, y), Point(mid, top + 3 * h / 4)};
        g.DrawPolygon(&pen, diamond, 4);
        break;
    }
    case 9:
        Circle(g, pen, c, y, 8);
        g.DrawLine(&pen, c - 8, y, left, y);
        break;
    case 10:
        g.DrawLine(&pen, m - 8, y, m + 8, y);
        Bar(g, pen, m, y, 8);
        break;
    case 11:
        g.DrawLine(&pen, left, y, right, y);
        Bar(g, pen, c, y, 6);
        CrowsFoot(g, pen, e, right, y);
        break;
    case 12:
        g.DrawLine(&pen, left, y, right, y);
        Bar(g, pen, c, y, 6);
        Bar(g, pen, e, y, 6);
        break;
    case 13:
    case 14:
        g.DrawLine(&pen, left, y, c - 4, y);
        Circle(g, pen, c, y, 4);
        g.DrawLine(&pen, c + 4, y, right, y);
        if (code == 13)
            CrowsFoot(g, pen, c + 6, right, y);
        else
            Bar(g, pen, left + 5 * w / 6, y, 6);
        break;
    case 17:
        Circle(g, pen, c, y, 8);
        g.DrawLine(&pen, c - 6, y, c + 6, y);
        Bar(g, pen, c, y, 6);
        g.DrawLine(&pen, left, y, c - 8, y);
        break;
    case 19:
        Circle(g, pen, m, y, 5);
        g.DrawLine(&pen, left, y, m - 5, y);
        g.DrawArc(&pen, m - 8, y - 8, 16, 16, -90.0f, 180.0f);
        g.DrawLine(&pen, m + 8, y, right, y);
        break;
    default: break;
    }
}
