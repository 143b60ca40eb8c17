// Painting, zoom and scrolling of a page: the device mapping, the double-buffered paint of
// the clip box (desk, page shadow, page, grid, objects of visible layers) and printing.
#include "view/CZeltoView.h"
#include "core/LifelineMessages.h"
#include "view/PaintedExtent.h"

#include "core/CDiagramObject.h"
#include "core/CMyRectTracker.h"
#include "core/MyClipRectObject.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/GdiTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kShadowOffset = 6;
constexpr COLORREF kShadowColor = 0xA8A8A8;
constexpr int kGridStep = 15;
constexpr int kMajorGridStep = 60;
constexpr COLORREF kGridColor = 0xF0F0F0;
constexpr COLORREF kMajorGridColor = 0xE1E1E1;
constexpr COLORREF kGreyPageColor = 0xE3D4CA;
constexpr double kMinZoom = 0.2;
constexpr double kMaxZoom = 10.0;

CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

// Half away from zero, in single precision as the scroll sizes are computed.
int RoundHalfAway(float v) { return int(v < 0 ? v - 0.5f : v + 0.5f); }
}

CSize CZeltoView::GetClientSize() const
{
    return m_pWindow ? m_pWindow->ClientSize() : CSize(m_sizePage.cx, m_sizePage.cy);
}

CPoint CZeltoView::SnapToRulerUnit(CPoint p, CDC* pDC) const
{
    int ux = 0, uy = 0;
    switch (g_nRulerType) {
    case 0: ux = uy = 100; break;
    case 1:
    case 2: ux = uy = 70; break;
    case 3:
        ux = pDC ? pDC->GetDeviceCaps(LOGPIXELSX) : 96;
        uy = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
        if (ux > 0 && uy > 0)
            return CPoint(p.x - int(unsigned(p.x) % unsigned(ux)), p.y - int(unsigned(p.y) % unsigned(uy)));
        return p;
    case 4: ux = uy = 380; break;
    default: return p;
    }
    return CPoint(p.x - p.x % ux, p.y - p.y % uy);
}

void CZeltoView::OnPrepareDC(CDC* pDC)
{
    if (!pDC)
        return;
    const int W = m_sizePage.cx, H = m_sizePage.cy;
    if (pDC->IsPrinting()) {
        // The page goes onto the printable area at the printer's resolution: logical units
        // are hundredths of an inch there.
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowOrg(0, 0);
        pDC->SetViewportOrg(0, 0);
        pDC->SetWindowExt(100, 100);
        pDC->SetViewportExt(std::max(1, pDC->GetDeviceCaps(LOGPIXELSX)), std::max(1, pDC->GetDeviceCaps(LOGPIXELSY)));
        return;
    }
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetViewportOrg(-m_ptScrollPos.x, -m_ptScrollPos.y);
    const CSize client = GetClientSize();
    const int ox = client.cx > 3 * W ? (client.cx - W) / 2 : W;
    const int oy = client.cy > 3 * H ? (client.cy - H) / 2 : H;
    const CPoint o = SnapToRulerUnit(CPoint(ox, oy), pDC);
    pDC->SetWindowOrg(-o.x, -o.y);
    pDC->SetWindowExt(1000, 1000);
    const int z = int(m_dZoom * 1000);
    pDC->SetViewportExt(z, z);
}

void CZeltoView::DrawPage(CDC* pDC)
{
    const CRect page = GetPageRect();
    const COLORREF oldBk = pDC->GetBkColor();
    CRect shadow = page;
    shadow.OffsetRect(kShadowOffset, kShadowOffset);
    pDC->FillSolidRect(shadow, kShadowColor);
    pDC->FillSolidRect(page, m_clrBackground);
    if (m_bGrid) {
        // Only the lines that cross the clip box can change a pixel.
        CRect clip;
        pDC->GetClipBox(&clip);
        clip.InflateRect(2, 2);
        auto firstAtOrAfter = [](int from, int start, int step) {
            return from <= start ? start : start + ((from - start + step - 1) / step) * step;
        };
        const int xEnd = std::min(page.right, clip.right), yEnd = std::min(page.bottom, clip.bottom);
        const int yTop = std::max(page.top + 1, clip.top), yBottom = std::min(page.bottom - 1, clip.bottom);
        const int xLeft = std::max(page.left + 1, clip.left), xRight = std::min(page.right - 1, clip.right);
        CPen light(PS_SOLID, 1, kGridColor), dark(PS_SOLID, 1, kMajorGridColor);
        CPen* old = pDC->SelectObject(&light);
        for (int x = firstAtOrAfter(clip.left, page.left + kGridStep, kGridStep); x < xEnd; x += kGridStep) {
            pDC->MoveTo(x, yTop);
            pDC->LineTo(x, yBottom);
        }
        for (int y = firstAtOrAfter(clip.top, page.top + kGridStep, kGridStep); y < yEnd; y += kGridStep) {
            pDC->MoveTo(xLeft, y);
            pDC->LineTo(xRight, y);
        }
        pDC->SelectObject(&dark);
        for (int x = firstAtOrAfter(clip.left, page.left, kMajorGridStep); x < xEnd; x += kMajorGridStep) {
            pDC->MoveTo(x, yTop);
            pDC->LineTo(x, yBottom);
        }
        for (int y = firstAtOrAfter(clip.top, page.top, kMajorGridStep); y < yEnd; y += kMajorGridStep) {
            pDC->MoveTo(xLeft, y);
            pDC->LineTo(xRight, y);
        }
        pDC->SelectObject(old);
    }
    CPen border(PS_SOLID, 1, m_clrBackground == kGreyPageColor ? 0x808080 : 0);
    CPen* old = pDC->SelectObject(&border);
    pDC->MoveTo(page.left, page.top);
    pDC->LineTo(page.left, page.bottom);
    pDC->LineTo(page.right, page.bottom);
    pDC->LineTo(page.right, page.top);
    pDC->LineTo(page.left, page.top);
    pDC->SelectObject(old);
    pDC->SetBkColor(oldBk);
}

void CZeltoView::OnDraw(CDC* pDC)
{
    if (!pDC)
        return;
    // Objects read the page they are drawn on through the active view.
    CPageViewServices* previous = g_pActiveView;
    g_pActiveView = this;
    CRect box;
    pDC->GetClipBox(&box);
    CRect deviceBox = box;
    pDC->LPtoDP(&deviceBox);
    deviceBox.NormalizeRect();

    CDC memDC;
    CBitmap bitmap;
    CDC* target = pDC;
    CBitmap* oldBitmap = nullptr;
    const bool direct = pDC->IsPrinting() || m_bOutputRender;
    if (!direct && !deviceBox.IsRectEmpty() && memDC.CreateCompatibleDC(pDC) &&
        bitmap.CreateCompatibleBitmap(pDC, deviceBox.Width(), deviceBox.Height())) {
        oldBitmap = memDC.SelectObject(&bitmap);
        OnPrepareDC(&memDC);
        memDC.OffsetViewportOrg(-deviceBox.left, -deviceBox.top);
        memDC.SetBrushOrg(deviceBox.left % 8, deviceBox.top % 8);
        memDC.IntersectClipRect(box);
        target = &memDC;
    }
    pDC->SetBkMode(TRANSPARENT);
    if (pDC->IsPrinting()) {
        OnPrepareDC(target);
    } else if (!m_bOutputRender) {
        target->FillSolidRect(box, m_clrWallpaper);
        DrawPage(target);
    }
    const LifelineMessageScope lifelines(m_objects);
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        const int layer = o->m_nLayer;
        if (layer < 0 || layer >= kLayerSlots || !m_layers[layer].bVisible)
            continue;
        // An object whose painted extent misses the box cannot change a pixel of it.
        CRect overlap;
        if (!pDC->IsPrinting() && !overlap.IntersectRect(PaintedExtent(*o), box))
            continue;
        o->Draw(target);
    }
    // The crop rectangle, the drag feedback and trackers paint over the page, never into
    // prints or exports.
    if (!direct && m_bPageClip) {
        MyClipRectObject crop;
        crop.m_rcClip = m_rcPageClip;
        crop.Draw(target);
    }
    if (!direct) {
        DrawSkewCorners(target);
        DrawFeedback(target);
    }
    if (target == &memDC) {
        memDC.SetMapMode(MM_TEXT);
        memDC.SetWindowOrg(0, 0);
        memDC.SetViewportOrg(0, 0);
        pDC->SaveDC();
        pDC->SetMapMode(MM_TEXT);
        pDC->SetWindowOrg(0, 0);
        pDC->SetViewportOrg(0, 0);
        pDC->BitBlt(deviceBox.left, deviceBox.top, deviceBox.Width(), deviceBox.Height(), &memDC, 0, 0, SRCCOPY);
        pDC->RestoreDC(-1);
        memDC.SelectObject(oldBitmap);
    }
    g_pActiveView = previous;
}

// ---------------------------------------------------------------- zoom and scrolling

void CZeltoView::SetScrollSizes(CSize total)
{
    m_sizeTotal = total;
    ScrollToPosition(m_ptScrollPos);
}

void CZeltoView::ScrollToPosition(CPoint pos)
{
    const CSize client = GetClientSize();
    pos.x = std::clamp(pos.x, 0, std::max(0, m_sizeTotal.cx - client.cx));
    pos.y = std::clamp(pos.y, 0, std::max(0, m_sizeTotal.cy - client.cy));
    m_ptScrollPos = pos;
    m_ptScroll = pos;
    if (m_pWindow)
        m_pWindow->ScrollStateChanged();
}

void CZeltoView::SetScrollSizesForZoom()
{
    const float z = float(m_dZoom);
    SetScrollSizes(CSize(RoundHalfAway(2.0f * float(m_sizePage.cx) * z), RoundHalfAway(2.0f * float(m_sizePage.cy) * z)));
}

void CZeltoView::SetZoom(double zoom)
{
    const double z0 = m_dZoom;
    const CSize client = GetClientSize();
    const double cx = m_ptScrollPos.x + client.cx / 2.0, cy = m_ptScrollPos.y + client.cy / 2.0;
    m_dZoom = zoom <= kMinZoom ? kMinZoom : zoom >= kMaxZoom ? kMaxZoom : zoom;
    SetScrollSizesForZoom();
    auto round = [](double v) { return int(v < 0 ? v - 0.5 : v + 0.5); };
    ScrollToPosition(CPoint(round(cx * m_dZoom / z0) - client.cx / 2, round(cy * m_dZoom / z0) - client.cy / 2));
    InvalidateClient();
}

void CZeltoView::OnZoomIn() { SetZoom(m_dZoom < 1.0 ? 1.0 : m_dZoom + 1.0); }

void CZeltoView::OnZoomOriginal()
{
    SetZoom(1.0);
    UpdatePageLayout();
}

void CZeltoView::OnZoomOut()
{
    SetZoom(m_dZoom > 1.0 ? m_dZoom - 1.0 : m_dZoom - 0.25);
    UpdatePageLayout();
}

void CZeltoView::UpdatePageLayout()
{
    const int W = m_sizePage.cx, H = m_sizePage.cy;
    const CSize client = GetClientSize();
    // The two tests run opposite ways, as the layout has always done.
    if (client.cx < 3 * W)
        m_ptScroll.x = int(W * m_dZoom);
    if (client.cy > 3 * H)
        m_ptScroll.y = int(H * m_dZoom);
    m_sizeTotal = CSize(3 * W, 3 * H);
    ScrollToPosition(CPoint(m_ptScroll.x - 50, m_ptScroll.y - 50));
    InvalidateClient();
}
