// Painting, zoom and scrolling of a page: the device mapping, the double-buffered paint of
// the clip box (desk, page shadow, page, grid, objects of visible layers) and printing.
#include "view/CZeltoView.h"
#include "core/LifelineMessages.h"
#include "view/DrawWithinMemory.h"
#include "view/PaintedExtent.h"

#include "core/CDiagramObject.h"
#include "core/CMyRectTracker.h"
#include "core/MyClipRectObject.h"
#include "connectors/CConnector.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/GdiTypes.h"

#include <QSet>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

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
    if (!pDC->IsPrinting()) {
        // At a fractional zoom the box in page units loses part of a unit at its edges: the
        // memory bitmap takes the clip's own pixels and the box grows by a unit to cover them.
        const QRect pixels = pDC->GetDeviceClip().boundingRect();
        if (!pixels.isEmpty())
            deviceBox = CRect(pixels.left(), pixels.top(), pixels.right() + 1, pixels.bottom() + 1);
        box.InflateRect(1, 1);
    }

    CDC memDC;
    CBitmap bitmap;
    CDC* target = pDC;
    CBitmap* oldBitmap = nullptr;
    const bool direct = pDC->IsPrinting() || m_bOutputRender;
    // The kept picture is a memory bitmap already, kept from paint to paint.
    if (!direct && !m_bPaintingKept && !deviceBox.IsRectEmpty() && memDC.CreateCompatibleDC(pDC) &&
        bitmap.CreateCompatibleBitmap(pDC, deviceBox.Width(), deviceBox.Height())) {
        oldBitmap = memDC.SelectObject(&bitmap);
        OnPrepareDC(&memDC);
        memDC.OffsetViewportOrg(-deviceBox.left, -deviceBox.top);
        memDC.SetBrushOrg(deviceBox.left % 8, deviceBox.top % 8);
        memDC.IntersectClipRect(box);
        target = &memDC;
    }
    // The objects paint on a fresh bitmap's modes, as on a memory bitmap of the clip box.
    if (!m_bPaintingKept)
        pDC->SetBkMode(TRANSPARENT);
    if (pDC->IsPrinting()) {
        OnPrepareDC(target);
    } else if (!m_bOutputRender) {
        target->FillSolidRect(box, m_clrWallpaper);
        DrawPage(target);
    }
    const LifelineMessageScope lifelines(m_objects);
    const auto visible = [this](const CDiagramObject& o) {
        return o.m_nLayer >= 0 && o.m_nLayer < kLayerSlots && m_layers[o.m_nLayer].bVisible;
    };
    if (m_pKeptDrawList) {
        for (const auto& [o, extent] : *m_pKeptDrawList) {
            CRect overlap;
            if (visible(*o) && overlap.IntersectRect(extent, box))
                DrawWithinMemory(*o, target);
        }
    }
    for (POSITION pos = m_pKeptDrawList ? nullptr : m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!visible(*o))
            continue;
        // An object whose painted extent misses the box cannot change a pixel of it.
        CRect overlap;
        if (!pDC->IsPrinting() && !overlap.IntersectRect(PaintedExtent(*o), box))
            continue;
        DrawWithinMemory(*o, target);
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

// ---------------------------------------------------------------- the kept picture

KeptPictureKey CZeltoView::KeptKey() const
{
    KeptPictureKey key;
    key.client = GetClientSize();
    key.dZoom = m_dZoom;
    key.page = m_sizePage;
    key.clrWallpaper = m_clrWallpaper;
    key.clrBackground = m_clrBackground;
    // Every room of the page shows this one colour.
    key.clrFloorPlanFill = m_clrFloorPlanFill;
    key.bGrid = m_bGrid;
    key.nRulerType = g_nRulerType;
    key.nToolMode = m_nToolMode;
    // A curve being node-edited draws its guide only while the button is down.
    key.bButtonGuide = m_nToolMode == 26 && m_bLButtonDown;
    key.bPageClip = m_bPageClip;
    key.rcPageClip = m_rcPageClip;
    return key;
}

bool CZeltoView::IsKeptPictureCurrent() const
{
    return m_kept.IsCurrentFor(KeptKey()) && m_pCurrent == m_pKeptCurrent;
}

QRect CZeltoView::ClientArea(const CRect& page)
{
    if (page.IsRectEmpty())
        return QRect();
    CRect r = PageToClient(page);
    r.NormalizeRect();
    // Antialiased edges and rounding to whole pixels reach past the extent.
    constexpr int kSpill = 2;
    return QRect(r.left - kSpill, r.top - kSpill, r.Width() + 2 * kSpill, r.Height() + 2 * kSpill);
}

std::vector<const CDiagramObject*> CZeltoView::ChangedWithReaders(const std::vector<CDiagramObject*>& page) const
{
    const auto& changed = m_kept.Changed();
    std::vector<const CDiagramObject*> out;
    if (changed.empty())
        return out;
    // Only objects the page still lists are looked at; the others were handed in as removed.
    std::unordered_set<const CDiagramObject*> listed;
    for (const CDiagramObject* o : page)
        if (changed.count(o))
            listed.insert(o);
    QSet<QString> ids, groups, connectorEnds;
    for (const CDiagramObject* o : listed) {
        out.push_back(o);
        if (!o->m_strId.IsEmpty())
            ids.insert(o->m_strId.ToQString());
        if (!o->m_strGroupId.IsEmpty())
            groups.insert(o->m_strGroupId.ToQString());
        if (o->m_nKind == OBJ_CONNECTOR) {
            if (const auto* c = dynamic_cast<const CConnector*>(o)) {
                if (!c->m_strStartObjectId.IsEmpty())
                    connectorEnds.insert(c->m_strStartObjectId.ToQString());
                if (!c->m_strEndObjectId.IsEmpty())
                    connectorEnds.insert(c->m_strEndObjectId.ToQString());
            }
        }
    }
    // Connectors on a changed object, the objects at the ends of a changed connector (a
    // lifeline draws its messages), the other members of a changed group (clip paths) and
    // blends linked to a changed object all paint from it.
    const auto in = [](const QSet<QString>& set, const CString& s) {
        return !set.isEmpty() && !s.IsEmpty() && set.contains(s.ToQString());
    };
    for (const CDiagramObject* o : page) {
        const bool connector = o->m_nKind == OBJ_CONNECTOR;
        // Most objects read nothing of another: no group, no link, no connector.
        if (!connector && o->m_strGroupId.IsEmpty() && o->m_strLinkId.IsEmpty() && connectorEnds.isEmpty())
            continue;
        if (listed.count(o))
            continue;
        bool reads = in(groups, o->m_strGroupId) || in(ids, o->m_strLinkId) || in(connectorEnds, o->m_strId);
        if (!reads && connector)
            if (const auto* c = dynamic_cast<const CConnector*>(o))
                reads = in(ids, c->m_strStartObjectId) || in(ids, c->m_strEndObjectId);
        if (reads) {
            listed.insert(o);
            out.push_back(o);
        }
    }
    return out;
}

void CZeltoView::PaintKeptArea(const QRect& area)
{
    // Antialiased drawing rounds the clip's edges to pixels half a pixel away, so the area
    // is painted two pixels wider on a bitmap of the client's size and only the area itself
    // is copied into the kept picture.
    QImage& scratch = m_kept.Scratch();
    CDC dc;
    dc.AttachImage(&scratch);
    constexpr int kMargin = 2;
    const QRegion region(area.adjusted(-kMargin, -kMargin, kMargin, kMargin));
    dc.SelectClipRegion(&region);
    OnPrepareDC(&dc);
    m_bPaintingKept = true;
    OnDraw(&dc);
    m_bPaintingKept = false;
    dc.EndPainting();
    KeptPagePicture::CopyPixels(scratch, m_kept.Target(), area);
}

const QImage& CZeltoView::PaintKept()
{
    try {
        return PaintKeptChanges();
    } catch (const std::bad_alloc&) {
        // What was painted stays shown; the next paint paints the whole window again.
        m_bPaintingKept = false;
        m_pKeptDrawList = nullptr;
        m_kept.InvalidateAll();
        return m_kept.Image();
    }
}

const QImage& CZeltoView::PaintKeptChanges()
{
    const KeptPictureKey key = KeptKey();
    const QRect client(0, 0, std::max(0, key.client.cx), std::max(0, key.client.cy));
    // The current object may paint apart from the others.
    if (m_pCurrent != m_pKeptCurrent) {
        m_kept.ObjectChanged(m_pKeptCurrent);
        m_kept.ObjectChanged(m_pCurrent);
    }
    const bool kept = m_kept.Prepare(key, m_ptScrollPos);
    if (client.isEmpty()) {
        m_kept.SetLastPaintedAreas({});
        m_kept.Painted();
        return m_kept.Image();
    }
    std::vector<QRect> areas;
    if (!kept) {
        PaintKeptArea(client);
        areas.push_back(client);
        m_kept.ForgetExtents();
        for (POSITION pos = m_objects.GetHeadPosition(); pos;)
            if (const CDiagramObject* o = AsObject(m_objects.GetNext(pos)))
                m_kept.KeepExtent(o, PaintedExtent(*o));
    } else {
        areas = m_kept.Areas();
        for (const CRect& gone : m_kept.RemovedExtents())
            areas.push_back(ClientArea(gone));
        // The page in order, walked once; with nothing to paint not at all.
        std::vector<CDiagramObject*> page;
        if (!areas.empty() || !m_kept.Changed().empty()) {
            page.reserve(size_t(std::max(0, m_objects.GetCount())));
            for (POSITION pos = m_objects.GetHeadPosition(); pos;)
                if (CDiagramObject* o = AsObject(m_objects.GetNext(pos)))
                    page.push_back(o);
        }
        const std::vector<const CDiagramObject*> changed = ChangedWithReaders(page);
        std::vector<CRect> now;
        now.reserve(changed.size());
        std::unordered_map<const CDiagramObject*, CRect> extentNow;
        for (const CDiagramObject* o : changed) {
            now.push_back(PaintedExtent(*o));
            extentNow[o] = now.back();
            areas.push_back(ClientArea(m_kept.KeptExtent(o)));
            areas.push_back(ClientArea(now.back()));
        }
        for (QRect& r : areas)
            r = r.intersected(client);
        constexpr size_t kMostAreas = 24;
        areas = KeptPagePicture::MergeAreas(std::move(areas), kMostAreas);
        // One walk of the page finds the objects that reach the areas; each area then draws
        // from those.
        QRect reach;
        for (const QRect& r : areas)
            reach = reach.united(r);
        std::vector<std::pair<CDiagramObject*, CRect>> drawList;
        if (!reach.isEmpty()) {
            CDC mapping;
            OnPrepareDC(&mapping);
            CRect pageReach(reach.left(), reach.top(), reach.right() + 1, reach.bottom() + 1);
            mapping.DPtoLP(&pageReach);
            pageReach.NormalizeRect();
            pageReach.InflateRect(2, 2);
            // What did not change paints where it painted last.
            for (CDiagramObject* o : page) {
                const auto it = extentNow.find(o);
                CRect extent = it != extentNow.end() ? it->second : m_kept.KeptExtent(o);
                if (it == extentNow.end() && extent.IsRectEmpty())
                    extent = PaintedExtent(*o);
                CRect overlap;
                if (overlap.IntersectRect(extent, pageReach))
                    drawList.emplace_back(o, extent);
            }
        }
        m_pKeptDrawList = &drawList;
        for (const QRect& r : areas)
            PaintKeptArea(r);
        m_pKeptDrawList = nullptr;
        // Painting may place what the object lays out as it draws (a connector's label):
        // where that reaches past what was painted, it is painted once more.
        std::vector<QRect> more;
        for (size_t i = 0; i < changed.size(); ++i) {
            const CRect after = PaintedExtent(*changed[i]);
            CRect extent;
            extent.UnionRect(now[i], after);
            if (!(extent == now[i]))
                more.push_back(ClientArea(after).intersected(client));
            m_kept.KeepExtent(changed[i], extent);
        }
        more = KeptPagePicture::MergeAreas(std::move(more), kMostAreas);
        for (const QRect& r : more)
            PaintKeptArea(r);
        areas.insert(areas.end(), more.begin(), more.end());
    }
    // What was painted beyond what the window was told to show is shown after this paint.
    const QRegion untold = m_kept.Untold(areas);
    m_kept.SetLastPaintedAreas(areas);
    m_pKeptCurrent = m_pCurrent;
    m_kept.Painted();
    if (m_pWindow && !untold.isEmpty()) {
        const QRect r = untold.boundingRect();
        const CRect rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        m_pWindow->Invalidate(&rect);
    }
    return m_kept.Image();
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
    if (m_pWindow) {
        // A window whose picture is out of date shows all of the client again after a
        // scroll; one that is up to date moves its pixels and shows the uncovered strip.
        if (!IsKeptPictureCurrent())
            m_kept.ToldAll();
        m_pWindow->ScrollStateChanged();
    }
}

void CZeltoView::ScrollByUser(CPoint pos)
{
    m_bScrollAsRead = FALSE;
    ScrollToPosition(pos);
}

void CZeltoView::KeepScrollAsRead(CPoint pos)
{
    m_ptScrollAsRead = pos;
    m_bScrollAsRead = TRUE;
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
    ScrollByUser(CPoint(round(cx * m_dZoom / z0) - client.cx / 2, round(cy * m_dZoom / z0) - client.cy / 2));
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
