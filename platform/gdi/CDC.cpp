#include "platform/gdi/CDC.h"

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>

#include <cmath>

namespace {

int RegionKind(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

QRect NormalizedRect(CPoint a, CPoint b)
{
    const int l = std::min(a.x, b.x), r = std::max(a.x, b.x);
    const int t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
    return QRect(l, t, r - l, btm - t);
}

} // namespace

CDC::CDC() = default;

CDC::~CDC()
{
    DeleteDC();
}

BOOL CDC::AttachImage(QImage* image)
{
    if (!image || GetDevice())
        return FALSE;
    m_pImage = image;
    return TRUE;
}

BOOL CDC::AttachPrinter(QPagedPaintDevice* printer)
{
    if (!printer || GetDevice())
        return FALSE;
    m_pPrinter = printer;
    m_bPrinting = true;
    return TRUE;
}

BOOL CDC::CreateCompatibleDC(CDC* /*pDC*/)
{
    if (GetDevice())
        return FALSE;
    m_pStockBitmap = std::make_unique<CBitmap>();
    if (!m_pStockBitmap->CreateCompatibleBitmap(nullptr, 1, 1)) {
        m_pStockBitmap.reset();
        return FALSE;
    }
    m_bMemory = true;
    m_pSelectedBitmap = m_pStockBitmap.get();
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!GetDevice() && !m_bMemory)
        return FALSE;
    if (m_pPainter && m_pPainter->isActive())
        m_pPainter->end();
    m_pPainter.reset();
    m_bDocStarted = false;
    m_pImage = nullptr;
    m_pPrinter = nullptr;
    m_bPrinting = false;
    m_bMemory = false;
    m_pSelectedBitmap = nullptr;
    m_pStockBitmap.reset();
    return TRUE;
}

QImage* CDC::GetTargetImage()
{
    if (m_pImage)
        return m_pImage;
    return m_pSelectedBitmap ? m_pSelectedBitmap->GetImage() : nullptr;
}

const QImage* CDC::GetTargetImage() const
{
    if (m_pImage)
        return m_pImage;
    return m_pSelectedBitmap ? m_pSelectedBitmap->GetImage() : nullptr;
}

QPaintDevice* CDC::GetDevice() const
{
    if (m_pPrinter)
        return m_pPrinter;
    return const_cast<QImage*>(GetTargetImage());
}

QRect CDC::GetDeviceBounds() const
{
    if (const QImage* image = GetTargetImage())
        return QRect(0, 0, image->width(), image->height());
    if (m_pPrinter)
        return QRect(0, 0, m_pPrinter->width(), m_pPrinter->height());
    return QRect();
}

bool CDC::BeginPainter()
{
    QPaintDevice* device = GetDevice();
    if (!device)
        return false;
    if (m_pPrinter && !m_bDocStarted)
        return StartDoc(QString()) > 0;
    if (!m_pPainter)
        m_pPainter = std::make_unique<QPainter>();
    if (!m_pPainter->begin(device))
        return false;
    ApplyClip();
    return true;
}

QPainter* CDC::GetPainter()
{
    if (m_pPainter && m_pPainter->isActive())
        return m_pPainter.get();
    return BeginPainter() ? m_pPainter.get() : nullptr;
}

void CDC::EndPainting()
{
    // A printer's painter is the print job: it ends with EndDoc only.
    if (m_pPainter && m_pPainter->isActive() && !m_pPrinter)
        m_pPainter->end();
}

QRegion CDC::GetDeviceClip() const
{
    const QRegion bounds(GetDeviceBounds());
    return m_state.clipped ? m_state.clip.intersected(bounds) : bounds;
}

void CDC::ApplyClip()
{
    if (!m_pPainter || !m_pPainter->isActive())
        return;
    const QTransform world = m_pPainter->worldTransform();
    m_pPainter->resetTransform();
    if (m_state.clipped)
        m_pPainter->setClipRegion(m_state.clip);
    else
        m_pPainter->setClipping(false);
    m_pPainter->setWorldTransform(world);
}

void CDC::LPtoDP(CPoint* points, int count) const
{
    for (int i = 0; points && i < count; ++i)
        points[i] = m_state.view.LPtoDP(points[i]);
}

void CDC::LPtoDP(CRect* rect) const
{
    if (!rect)
        return;
    const CPoint a = m_state.view.LPtoDP(rect->TopLeft()), b = m_state.view.LPtoDP(rect->BottomRight());
    *rect = CRect(a, b);
}

void CDC::LPtoDP(CSize* size) const
{
    if (size)
        *size = m_state.view.LPtoDP(*size);
}

void CDC::DPtoLP(CPoint* points, int count) const
{
    for (int i = 0; points && i < count; ++i)
        points[i] = m_state.view.DPtoLP(points[i]);
}

void CDC::DPtoLP(CRect* rect) const
{
    if (!rect)
        return;
    const CPoint a = m_state.view.DPtoLP(rect->TopLeft()), b = m_state.view.DPtoLP(rect->BottomRight());
    *rect = CRect(a, b);
}

void CDC::DPtoLP(CSize* size) const
{
    if (size)
        *size = m_state.view.DPtoLP(*size);
}

QRect CDC::LogicalToDeviceRect(int left, int top, int right, int bottom) const
{
    return NormalizedRect(m_state.view.LPtoDP(CPoint(left, top)), m_state.view.LPtoDP(CPoint(right, bottom)));
}

int CDC::GetClipBox(CRect* rect) const
{
    const QRegion clip = GetDeviceClip();
    const QRect box = clip.boundingRect();
    if (rect) {
        if (clip.isEmpty()) {
            rect->SetRectEmpty();
        } else {
            CRect r(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
            DPtoLP(&r);
            r.NormalizeRect();
            *rect = r;
        }
    }
    return GetDevice() ? RegionKind(clip) : ERROR;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    const QRect r = LogicalToDeviceRect(left, top, right, bottom);
    m_state.clip = m_state.clipped ? m_state.clip.intersected(r) : QRegion(r);
    m_state.clipped = true;
    ApplyClip();
    return RegionKind(GetDeviceClip());
}

int CDC::IntersectClipRect(const CRect& rect)
{
    return IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom);
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    const QRect r = LogicalToDeviceRect(left, top, right, bottom);
    m_state.clip = GetDeviceClip().subtracted(r);
    m_state.clipped = true;
    ApplyClip();
    return RegionKind(GetDeviceClip());
}

int CDC::ExcludeClipRect(const CRect& rect)
{
    return ExcludeClipRect(rect.left, rect.top, rect.right, rect.bottom);
}

int CDC::SelectClipRegion(const QRegion* deviceRegion)
{
    m_state.clipped = deviceRegion != nullptr;
    m_state.clip = deviceRegion ? *deviceRegion : QRegion();
    ApplyClip();
    return RegionKind(GetDeviceClip());
}

int CDC::SaveDC()
{
    m_saved.push_back(m_state);
    return int(m_saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    const int count = int(m_saved.size());
    const int index = savedDC < 0 ? count + savedDC : savedDC - 1;
    if (index < 0 || index >= count)
        return FALSE;
    m_state = m_saved[size_t(index)];
    m_saved.resize(size_t(index));
    ApplyClip();
    return TRUE;
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    const CPoint previous = m_state.brushOrg;
    m_state.brushOrg = CPoint(x, y);
    return previous;
}

int CDC::SetBkMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    const int previous = m_state.bkMode;
    m_state.bkMode = mode;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF c)
{
    const COLORREF previous = m_state.bkColor;
    m_state.bkColor = c & 0x00FFFFFF;
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF c)
{
    const COLORREF previous = m_state.textColor;
    m_state.textColor = c & 0x00FFFFFF;
    return previous;
}

int CDC::SetROP2(int rop)
{
    if (rop < 1 || rop > 16)
        return 0;
    const int previous = m_state.rop2;
    m_state.rop2 = rop;
    return previous;
}

int CDC::GetDeviceCaps(int index) const
{
    if (m_pPrinter) {
        const int dpiX = m_pPrinter->logicalDpiX(), dpiY = m_pPrinter->logicalDpiY();
        const QPageLayout layout = m_pPrinter->pageLayout();
        const QRect full = layout.fullRectPixels(dpiX);
        const QRect paint = layout.paintRectPixels(dpiX);
        switch (index) {
        case LOGPIXELSX: return dpiX;
        case LOGPIXELSY: return dpiY;
        case HORZRES: return m_pPrinter->width();
        case VERTRES: return m_pPrinter->height();
        case HORZSIZE: return m_pPrinter->widthMM();
        case VERTSIZE: return m_pPrinter->heightMM();
        case BITSPIXEL: return 24;
        case PLANES: return 1;
        case PHYSICALWIDTH: return full.width();
        case PHYSICALHEIGHT: return full.height();
        case PHYSICALOFFSETX: return paint.left() - full.left();
        case PHYSICALOFFSETY: return paint.top() - full.top();
        default: return 0;
        }
    }
    const QImage* image = GetTargetImage();
    if (!image)
        return 0;
    // Screens and bitmaps count 96 units per inch: one unit is one pixel at zoom 1.
    constexpr int kDpi = 96;
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return kDpi;
    case HORZRES: return image->width();
    case VERTRES: return image->height();
    case HORZSIZE: return int(std::lround(image->width() * 25.4 / kDpi));
    case VERTSIZE: return int(std::lround(image->height() * 25.4 / kDpi));
    case BITSPIXEL: return image->depth();
    case PLANES: return 1;
    default: return 0;
    }
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (!m_bMemory || !bitmap || !bitmap->GetImage())
        return nullptr;
    // The painter is bound to the old bitmap's pixels.
    if (m_pPainter && m_pPainter->isActive())
        m_pPainter->end();
    CBitmap* previous = m_pSelectedBitmap;
    m_pSelectedBitmap = bitmap;
    return previous;
}

BOOL CDC::BlitFrom(const QRect& dest, CDC* pSrc, const QRect& source, DWORD rop)
{
    if (dest.isEmpty())
        return TRUE;
    QPainter* painter = GetPainter();
    if (!painter)
        return FALSE;
    painter->save();
    painter->resetTransform();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    BOOL ok = TRUE;
    switch (rop) {
    case BLACKNESS:
        painter->fillRect(dest, QColor(0, 0, 0));
        break;
    case WHITENESS:
        painter->fillRect(dest, QColor(255, 255, 255));
        break;
    case SRCCOPY: {
        const QImage* src = pSrc ? pSrc->GetTargetImage() : nullptr;
        if (!src) {
            ok = FALSE;
            break;
        }
        // Blitting a DC onto itself reads the pixels before they change.
        const QImage pixels = pSrc == this ? src->copy(source) : *src;
        const QRect from = pSrc == this ? QRect(QPoint(0, 0), source.size()) : source;
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(dest, pixels, from);
        break;
    }
    default:
        ok = FALSE;
        break;
    }
    painter->restore();
    return ok;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* pSrc, int xSrc, int ySrc, DWORD rop)
{
    return StretchBlt(x, y, width, height, pSrc, xSrc, ySrc, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* pSrc, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop)
{
    const QRect dest = LogicalToDeviceRect(x, y, x + width, y + height);
    QRect source;
    if (pSrc) {
        source = NormalizedRect(pSrc->m_state.view.LPtoDP(CPoint(xSrc, ySrc)),
                                pSrc->m_state.view.LPtoDP(CPoint(xSrc + srcWidth, ySrc + srcHeight)));
    }
    return BlitFrom(dest, pSrc, source, rop);
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    // As MFC does, the fill leaves the colour as the background colour.
    SetBkColor(color);
    QPainter* painter = GetPainter();
    if (!painter)
        return;
    painter->save();
    painter->resetTransform();
    painter->fillRect(LogicalToDeviceRect(rect.left, rect.top, rect.right, rect.bottom), ColorrefToQColor(color));
    painter->restore();
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    FillSolidRect(CRect(x, y, x + cx, y + cy), color);
}

BOOL CDC::SetPixelV(int x, int y, COLORREF color)
{
    const CPoint d = m_state.view.LPtoDP(CPoint(x, y));
    if (!GetDeviceClip().contains(QPoint(d.x, d.y)))
        return FALSE;
    QPainter* painter = GetPainter();
    if (!painter)
        return FALSE;
    painter->save();
    painter->resetTransform();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->fillRect(QRect(d.x, d.y, 1, 1), ColorrefToQColor(color));
    painter->restore();
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QImage* image = GetTargetImage();
    const CPoint d = m_state.view.LPtoDP(CPoint(x, y));
    if (!image || m_pPrinter || !GetDeviceClip().contains(QPoint(d.x, d.y)))
        return CLR_INVALID;
    return QColorToColorref(image->pixelColor(d.x, d.y));
}

int CDC::StartDoc(const QString& docName)
{
    if (!m_pPrinter || m_bDocStarted)
        return SP_ERROR;
    if (auto* printer = dynamic_cast<QPrinter*>(m_pPrinter))
        printer->setDocName(docName);
    else if (auto* writer = dynamic_cast<QPdfWriter*>(m_pPrinter))
        writer->setTitle(docName);
    if (!m_pPainter)
        m_pPainter = std::make_unique<QPainter>();
    if (!m_pPainter->begin(m_pPrinter))
        return SP_ERROR;
    m_bDocStarted = true;
    m_nPage = 0;
    ApplyClip();
    return 1;
}

int CDC::StartDoc(const DOCINFO* info)
{
    const QString name = info && info->lpszDocName ? QString::fromUtf16(info->lpszDocName) : QString();
    return StartDoc(name);
}

int CDC::StartPage()
{
    if (!m_bDocStarted)
        return SP_ERROR;
    // The job opens on its first sheet; every later page asks for a new one.
    if (m_nPage > 0 && !m_pPrinter->newPage())
        return SP_ERROR;
    ++m_nPage;
    return 1;
}

int CDC::EndPage()
{
    return m_bDocStarted ? 1 : SP_ERROR;
}

int CDC::EndDoc()
{
    if (!m_bDocStarted)
        return SP_ERROR;
    m_bDocStarted = false;
    return m_pPainter->end() ? 1 : SP_ERROR;
}

int CDC::AbortDoc()
{
    if (!m_bDocStarted)
        return SP_ERROR;
    m_bDocStarted = false;
    if (auto* printer = dynamic_cast<QPrinter*>(m_pPrinter))
        printer->abort();
    if (m_pPainter->isActive())
        m_pPainter->end();
    return 1;
}
