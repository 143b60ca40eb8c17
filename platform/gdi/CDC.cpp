#include "platform/gdi/CDC.h"

#include "platform/gdi/LineDDA.h"
#include "platform/gdi/PainterClipEpoch.h"
#include "platform/gdi/PaperSize.h"
#include "platform/gdiplus/Graphics.h"

#include <QBitmap>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrinter>

#include <cmath>

namespace {

// Qt's composition for each binary raster operation, R2_BLACK (1) to R2_WHITE (16); the
// colour operations (black, white, inverted pen) draw the colour RopColor gives. Pen and
// brush colours are opaque, so source-over copies them and leaves a hatch's gaps alone.
static constexpr QPainter::CompositionMode kRop2Modes[] = {
    QPainter::CompositionMode_SourceOver,              // 1 R2_BLACK
    QPainter::RasterOp_NotSourceAndNotDestination,     // 2 R2_NOTMERGEPEN
    QPainter::RasterOp_NotSourceAndDestination,        // 3 R2_MASKNOTPEN
    QPainter::CompositionMode_SourceOver,              // 4 R2_NOTCOPYPEN
    QPainter::RasterOp_SourceAndNotDestination,        // 5 R2_MASKPENNOT
    QPainter::RasterOp_NotDestination,                 // 6 R2_NOT
    QPainter::RasterOp_SourceXorDestination,           // 7 R2_XORPEN
    QPainter::RasterOp_NotSourceOrNotDestination,      // 8 R2_NOTMASKPEN
    QPainter::RasterOp_SourceAndDestination,           // 9 R2_MASKPEN
    QPainter::RasterOp_NotSourceXorDestination,        // 10 R2_NOTXORPEN
    QPainter::CompositionMode_Destination,             // 11 R2_NOP
    QPainter::RasterOp_NotSourceOrDestination,         // 12 R2_MERGENOTPEN
    QPainter::CompositionMode_SourceOver,              // 13 R2_COPYPEN
    QPainter::RasterOp_SourceOrNotDestination,         // 14 R2_MERGEPENNOT
    QPainter::RasterOp_SourceOrDestination,            // 15 R2_MERGEPEN
    QPainter::CompositionMode_SourceOver,              // 16 R2_WHITE
};

// Dash and gap lengths in pixels of the one-pixel styled pens, PS_DASH to PS_DASHDOTDOT.
struct DashPattern {
    int style;
    int count;
    int lengths[6];
};
static constexpr DashPattern kDashPatterns[] = {
    {PS_DASH, 2, {18, 6}},
    {PS_DOT, 2, {3, 3}},
    {PS_DASHDOT, 4, {9, 6, 3, 6}},
    {PS_DASHDOTDOT, 6, {9, 3, 3, 3, 3, 3}},
};

const DashPattern* FindDashPattern(int style)
{
    for (const DashPattern& p : kDashPatterns) {
        if (p.style == style)
            return &p;
    }
    return nullptr;
}

QBrush ToQBrush(const GdiBrush* brush, const QColor& color)
{
    if (!brush || brush->GetStyle() == BS_NULL)
        return Qt::NoBrush;
    if (brush->GetStyle() != BS_HATCHED)
        return QBrush(color);
    static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    const int h = brush->GetHatch();
    return QBrush(color, h >= 0 && h < int(std::size(kHatches)) ? kHatches[h] : Qt::SolidPattern);
}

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

CDC::CDC()
{
    m_state.pen = static_cast<CPen*>(StockWrapper(BLACK_PEN));
    m_state.brush = static_cast<CBrush*>(StockWrapper(WHITE_BRUSH));
    m_state.font = static_cast<CFont*>(StockWrapper(SYSTEM_FONT));
}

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

BOOL CDC::AttachPaintDevice(QPaintDevice* device)
{
    if (!device || GetDevice())
        return FALSE;
    m_pOtherDevice = device;
    return TRUE;
}

BOOL CDC::AttachOverlay(FeedbackOverlay* overlay, const QSize& size)
{
    if (!overlay || size.isEmpty() || GetDevice())
        return FALSE;
    QImage* layer = overlay->DirectLayer(size);
    if (!layer)
        return FALSE;
    m_pOverlay = overlay;
    m_overlaySize = size;
    m_pImage = layer;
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
    m_pObjectGraphics.reset();
    if (m_pPainter && m_pPainter->isActive())
        m_pPainter->end();
    m_pPainter.reset();
    m_pScratchPainter.reset();
    m_scratch = QImage();
    if (m_pOverlay && m_bOverlayDrawn)
        m_pOverlay->DirectChanged(QRegion(0, 0, m_overlaySize.width(), m_overlaySize.height()));
    m_pOverlay = nullptr;
    m_bOverlayDrawn = false;
    m_bDocStarted = false;
    m_pImage = nullptr;
    m_pPrinter = nullptr;
    m_pOtherDevice = nullptr;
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
    if (m_pOtherDevice)
        return m_pOtherDevice;
    return const_cast<QImage*>(GetTargetImage());
}

QRect CDC::GetDeviceBounds() const
{
    if (m_pOverlay)
        return QRect(QPoint(0, 0), m_overlaySize);
    if (const QImage* image = GetTargetImage())
        return QRect(0, 0, image->width(), image->height());
    if (const QPaintDevice* device = GetDevice())
        return QRect(0, 0, device->width(), device->height());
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
    m_bOverlayDrawn = m_pOverlay != nullptr;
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
    PainterClipEpoch::Step();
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
    // Screens and bitmaps count 96 units per inch: one unit is one pixel at zoom 1. A DC
    // without a device stands for the screen (a window's client DC), so mouse points mapped
    // through it land where the painted bitmap put them.
    constexpr int kDpi = 96;
    if (index == LOGPIXELSX || index == LOGPIXELSY)
        return kDpi;
    const QPaintDevice* device = GetDevice();
    if (!device)
        return 0;
    switch (index) {
    case HORZRES: return device->width();
    case VERTRES: return device->height();
    case HORZSIZE: return int(std::lround(device->width() * 25.4 / kDpi));
    case VERTSIZE: return int(std::lround(device->height() * 25.4 / kDpi));
    case BITSPIXEL: return device->depth();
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
    painter->setCompositionMode(CopyMode());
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
    painter->setCompositionMode(CopyMode());
    painter->fillRect(QRect(d.x, d.y, 1, 1), ColorrefToQColor(color));
    painter->restore();
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    return SetPixelV(x, y, color) ? (color & 0x00FFFFFF) : CLR_INVALID;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QImage* image = GetTargetImage();
    const CPoint d = m_state.view.LPtoDP(CPoint(x, y));
    if (!image || m_pPrinter || !GetDeviceClip().contains(QPoint(d.x, d.y)))
        return CLR_INVALID;
    return QColorToColorref(image->pixelColor(d.x, d.y));
}

CGdiObject* CDC::StockWrapper(int index)
{
    if (index < 0 || index >= int(m_stock.size()) || !GetStockObject(index))
        return nullptr;
    std::unique_ptr<CGdiObject>& slot = m_stock[size_t(index)];
    if (!slot) {
        HGDIOBJ stock = GetStockObject(index);
        if (dynamic_cast<GdiPen*>(stock))
            slot = std::make_unique<CPen>();
        else if (dynamic_cast<GdiFont*>(stock))
            slot = std::make_unique<CFont>();
        else
            slot = std::make_unique<CBrush>();
        slot->CreateStockObject(index);
    }
    return slot.get();
}

CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen || !pen->GetPen())
        return nullptr;
    CPen* previous = m_state.pen;
    m_state.pen = pen;
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !brush->GetBrush())
        return nullptr;
    CBrush* previous = m_state.brush;
    m_state.brush = brush;
    return previous;
}

int CDC::SelectClipRgn(CRgn* region)
{
    const QRegion* pixels = region ? region->GetQRegion() : nullptr;
    if (region && !pixels)
        return ERROR;
    return SelectClipRegion(pixels);
}

CGdiObject* CDC::SelectStockObject(int index)
{
    CGdiObject* wrapper = StockWrapper(index);
    if (auto* pen = dynamic_cast<CPen*>(wrapper))
        return SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(wrapper))
        return SelectObject(brush);
    if (auto* font = dynamic_cast<CFont*>(wrapper))
        return SelectObject(font);
    return nullptr;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!font || !font->GetFont())
        return nullptr;
    CFont* previous = m_state.font;
    m_state.font = font;
    return previous;
}

UINT CDC::SetTextAlign(UINT flags)
{
    const UINT previous = m_state.textAlign;
    m_state.textAlign = flags;
    return previous;
}

BOOL CDC::TextOut(int x, int y, const QString& text)
{
    const GdiFont* font = m_state.font ? m_state.font->GetFont() : nullptr;
    QPainter* painter = GetPainter();
    if (!painter || !font)
        return FALSE;
    const QFont qfont = font->ToQFont();
    const QFontMetricsF metrics(qfont);
    const qreal width = metrics.horizontalAdvance(text), ascent = metrics.ascent();
    const qreal cell = ascent + metrics.descent();
    const UINT align = m_state.textAlign;
    const qreal left = (align & TA_CENTER) == TA_CENTER ? -width / 2 : (align & TA_RIGHT) ? -width : 0;
    const qreal top = (align & TA_BASELINE) == TA_BASELINE ? -ascent : (align & TA_BOTTOM) ? -cell : 0;

    painter->save();
    // Text ignores the raster operation, as GDI's does.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setTransform(GetMappingTransform());
    painter->translate(x, y);
    if (const LONG escapement = font->GetLogFont().lfEscapement)
        painter->rotate(-escapement / 10.0);
    if (m_state.bkMode == OPAQUE)
        painter->fillRect(QRectF(left, top, width, cell), ColorrefToQColor(m_state.bkColor));
    painter->setFont(qfont);
    painter->setPen(ColorrefToQColor(m_state.textColor));
    painter->drawText(QPointF(left, top + ascent), text);
    painter->restore();
    return TRUE;
}

CSize CDC::GetTextExtent(const QString& text) const
{
    const GdiFont* font = m_state.font ? m_state.font->GetFont() : nullptr;
    if (!font)
        return CSize();
    const QFontMetricsF metrics(font->ToQFont());
    return CSize(int(std::lround(metrics.horizontalAdvance(text))), int(std::lround(metrics.ascent() + metrics.descent())));
}

int CDC::SetPolyFillMode(int mode)
{
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    const int previous = m_state.polyFillMode;
    m_state.polyFillMode = mode;
    return previous;
}

QPainter::CompositionMode CDC::CopyMode() const
{
    // Pixels are replaced where the engine can; printers and recorders know only source-over.
    const QPaintEngine* engine = m_pPainter && m_pPainter->isActive() ? m_pPainter->paintEngine() : nullptr;
    return engine && engine->hasFeature(QPaintEngine::PorterDuff) ? QPainter::CompositionMode_Source
                                                                   : QPainter::CompositionMode_SourceOver;
}

bool CDC::HasRasterOps() const
{
    const QPaintEngine* engine = m_pPainter && m_pPainter->isActive() ? m_pPainter->paintEngine() : nullptr;
    return engine && engine->hasFeature(QPaintEngine::RasterOpModes);
}

bool CDC::IsInvertingRop() const
{
    return m_state.rop2 == R2_NOT || m_state.rop2 == R2_XORPEN || m_state.rop2 == R2_NOTXORPEN;
}

QPainter* CDC::BeginDraw()
{
    if (m_state.rop2 == R2_NOP)
        return nullptr;
    if (m_pOverlay && IsInvertingRop()) {
        // Drawn opaque on a scratch mask; EndDraw turns its pixels into a toggle.
        if (m_scratch.size() != m_overlaySize) {
            m_scratch = QImage(m_overlaySize, QImage::Format_ARGB32_Premultiplied);
            if (m_scratch.isNull())
                return nullptr;
        }
        m_scratch.fill(0u);
        if (!m_pScratchPainter)
            m_pScratchPainter = std::make_unique<QPainter>();
        if (!m_pScratchPainter->begin(&m_scratch))
            return nullptr;
        if (m_state.clipped)
            m_pScratchPainter->setClipRegion(m_state.clip);
        m_pScratchPainter->setBrushOrigin(m_state.brushOrg.x, m_state.brushOrg.y);
        return m_pScratchPainter.get();
    }
    QPainter* painter = GetPainter();
    if (!painter)
        return nullptr;
    painter->save();
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Raster operations exist only on pixels; printers draw the colour.
    if (HasRasterOps())
        painter->setCompositionMode(kRop2Modes[m_state.rop2 - 1]);
    painter->setBrushOrigin(m_state.brushOrg.x, m_state.brushOrg.y);
    return painter;
}

void CDC::EndDraw(QPainter* painter)
{
    if (painter == m_pScratchPainter.get()) {
        painter->end();
        m_pOverlay->Toggle(QRegion(QBitmap::fromImage(m_scratch.createAlphaMask())));
        return;
    }
    painter->restore();
    if (m_pOverlay)
        m_pOverlay->DirectChanged(GetDeviceClip());
}

QColor CDC::RopColor(COLORREF color) const
{
    switch (m_state.rop2) {
    case R2_BLACK: return QColor(0, 0, 0);
    case R2_WHITE: return QColor(255, 255, 255);
    case R2_NOTCOPYPEN: return ColorrefToQColor(~color & 0x00FFFFFF);
    default: return ColorrefToQColor(color);
    }
}

int CDC::DevicePenWidth(const GdiPen* pen) const
{
    // Width 0 is one pixel whatever the mapping; other widths grow with its zoom.
    if (!pen || pen->GetWidth() == 0)
        return 1;
    const CSize d = m_state.view.LPtoDP(CSize(pen->GetWidth(), 0));
    return std::max(1, std::abs(d.cx));
}

void CDC::StrokeOnePixel(QPainter* painter, const std::vector<QPoint>& points, bool closed, int style)
{
    const DashPattern* dash = FindDashPattern(style);
    const QColor on = RopColor(m_state.pen->GetPen()->GetColor());
    const QColor gap = RopColor(m_state.bkColor);
    const bool fillGaps = dash && m_state.bkMode == OPAQUE;
    int phase = 0, position = 0;
    // Pixels in a row or column of one colour go to the painter as one rectangle: each pixel
    // is drawn once, so the picture is the same, for a fraction of the calls.
    QRect run;
    QColor runColor;
    const auto flush = [&] {
        if (!run.isEmpty())
            painter->fillRect(run, runColor);
        run = QRect();
    };
    const auto visit = [&](int x, int y) {
        const bool drawn = !dash || phase % 2 == 0;
        if (drawn || fillGaps) {
            const QColor& color = drawn ? on : gap;
            const bool extends = !run.isEmpty() && color == runColor &&
                                 ((y == run.top() && run.height() == 1 && x == run.right() + 1) ||
                                  (x == run.left() && run.width() == 1 && y == run.bottom() + 1));
            if (extends) {
                run = run.united(QRect(x, y, 1, 1));
            } else {
                flush();
                run = QRect(x, y, 1, 1);
                runColor = color;
            }
        }
        if (dash && ++position >= dash->lengths[phase]) {
            position = 0;
            phase = (phase + 1) % dash->count;
        }
    };
    // A recording keeps a one-pixel line as a line: a walk would record every pixel, and a
    // recording's device is as large as the drawing it holds.
    if (const QPaintEngine* engine = painter->paintEngine();
        engine && (engine->type() == QPaintEngine::User || engine->type() == QPaintEngine::Picture)) {
        QPolygon line(int(points.size()));
        for (size_t i = 0; i < points.size(); ++i)
            line[int(i)] = points[i];
        if (closed && points.size() > 1)
            line << points.front();
        painter->save();
        painter->setBrush(Qt::NoBrush);
        if (fillGaps) {
            painter->setPen(QPen(gap, 0));
            painter->drawPolyline(line);
        }
        QPen pen(on, 0);
        if (dash) {
            QList<qreal> pattern;
            for (int k = 0; k < dash->count; ++k)
                pattern << dash->lengths[k];
            pen.setDashPattern(pattern);
        }
        painter->setPen(pen);
        painter->drawPolyline(line);
        painter->restore();
        return;
    }
    int dashTotal = 0;
    for (int k = 0; dash && k < dash->count; ++k)
        dashTotal += dash->lengths[k];
    // Points that fall outside the device are counted, not walked: a line from far off the
    // page costs only what it shows.
    const auto skip = [&](int64_t count) {
        if (!dash || dashTotal <= 0)
            return;
        for (int64_t left = count % dashTotal; left > 0; --left)
            if (++position >= dash->lengths[phase]) {
                position = 0;
                phase = (phase + 1) % dash->count;
            }
    };
    QRect area(0, 0, painter->device() ? painter->device()->width() : 0,
               painter->device() ? painter->device()->height() : 0);
    if (!painter->transform().isIdentity())
        area = painter->transform().inverted().mapRect(area);
    area.adjust(-1, -1, 1, 1);
    const auto walk = [&](const QPoint& a, const QPoint& b) {
        WalkLineWithin(a.x(), a.y(), b.x(), b.y(), area.left(), area.top(), area.right(), area.bottom(), visit, skip);
    };
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i)
        walk(points[i], points[i + 1]);
    if (closed && n > 1)
        walk(points[n - 1], points[0]);
    flush();
}

void CDC::StrokeDevice(QPainter* painter, const std::vector<QPoint>& points, bool closed)
{
    const GdiPen* pen = m_state.pen ? m_state.pen->GetPen() : nullptr;
    if (!pen || pen->GetStyle() == PS_NULL || points.empty())
        return;
    const int width = DevicePenWidth(pen);
    if (width <= 1) {
        StrokeOnePixel(painter, points, closed, pen->GetStyle());
        return;
    }
    // Wide pens draw solid with round ends and joins. The band's edges fall on pixel
    // boundaries: across a line at x it covers x - (w - 1) / 2 .. x + w / 2.
    const qreal bias = width % 2 ? 0.5 : 1.0;
    QPainterPath path;
    path.moveTo(points[0].x() + bias, points[0].y() + bias);
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i].x() + bias, points[i].y() + bias);
    if (closed)
        path.closeSubpath();
    painter->strokePath(path, QPen(RopColor(pen->GetColor()), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void CDC::FillDevice(QPainter* painter, const QPainterPath& area, const GdiBrush* brush)
{
    if (!brush || brush->GetStyle() == BS_NULL)
        return;
    // Hatches in OPAQUE mode show the background colour between their lines.
    if (brush->GetStyle() == BS_HATCHED && m_state.bkMode == OPAQUE)
        painter->fillPath(area, RopColor(m_state.bkColor));
    painter->fillPath(area, ToQBrush(brush, RopColor(brush->GetColor())));
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = m_state.currentPos;
    m_state.currentPos = CPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    const CPoint a = m_state.view.LPtoDP(m_state.currentPos), b = m_state.view.LPtoDP(CPoint(x, y));
    m_state.currentPos = CPoint(x, y);
    QPainter* painter = BeginDraw();
    if (!painter)
        return m_state.rop2 == R2_NOP && GetDevice();
    StrokeDevice(painter, {QPoint(a.x, a.y), QPoint(b.x, b.y)}, false);
    EndDraw(painter);
    return TRUE;
}

BOOL CDC::Polyline(const CPoint* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    std::vector<QPoint> device;
    device.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const CPoint d = m_state.view.LPtoDP(points[i]);
        device.emplace_back(d.x, d.y);
    }
    QPainter* painter = BeginDraw();
    if (!painter)
        return m_state.rop2 == R2_NOP && GetDevice();
    StrokeDevice(painter, device, false);
    EndDraw(painter);
    return TRUE;
}

BOOL CDC::Polygon(const CPoint* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    std::vector<QPoint> device;
    QPolygonF outline;
    for (int i = 0; i < count; ++i) {
        const CPoint d = m_state.view.LPtoDP(points[i]);
        device.emplace_back(d.x, d.y);
        outline.append(QPointF(d.x, d.y));
    }
    QPainter* painter = BeginDraw();
    if (!painter)
        return m_state.rop2 == R2_NOP && GetDevice();
    QPainterPath area;
    area.addPolygon(outline);
    area.closeSubpath();
    area.setFillRule(m_state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    FillDevice(painter, area, m_state.brush ? m_state.brush->GetBrush() : nullptr);
    StrokeDevice(painter, device, true);
    EndDraw(painter);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    const QRect d = LogicalToDeviceRect(left, top, right, bottom);
    QPainter* painter = BeginDraw();
    if (!painter)
        return m_state.rop2 == R2_NOP && GetDevice();
    const GdiPen* pen = m_state.pen ? m_state.pen->GetPen() : nullptr;
    const GdiBrush* brush = m_state.brush ? m_state.brush->GetBrush() : nullptr;
    const bool noPen = !pen || pen->GetStyle() == PS_NULL;
    if (noPen && d.width() > 1 && d.height() > 1) {
        QPainterPath area;
        area.addRect(QRectF(d.left(), d.top(), d.width() - 1, d.height() - 1));
        FillDevice(painter, area, brush);
    } else if (!noPen && d.width() > 0 && d.height() > 0) {
        const int width = DevicePenWidth(pen);
        // The outline lies on the outermost pixels; a wide pen is centred on them, or kept
        // inside the rectangle for PS_INSIDEFRAME.
        const int inset = pen->GetStyle() == PS_INSIDEFRAME && width > 1 ? (width - 1) / 2 : 0;
        const QRect frame = d.adjusted(inset, inset, -inset, -inset);
        QPainterPath interior;
        interior.addRect(QRectF(frame.adjusted(1, 1, -1, -1)));
        FillDevice(painter, interior, brush);
        if (frame.width() == 1 || frame.height() == 1) {
            // A one-pixel-thin frame: each pixel once, so that raster operations stay reversible.
            painter->fillRect(frame, RopColor(pen->GetColor()));
        } else if (frame.width() > 1 && frame.height() > 1) {
            const int r = frame.left() + frame.width() - 1, b = frame.top() + frame.height() - 1;
            StrokeDevice(painter, {frame.topLeft(), QPoint(r, frame.top()), QPoint(r, b), QPoint(frame.left(), b)}, true);
        }
    }
    EndDraw(painter);
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    const QRect d = LogicalToDeviceRect(left, top, right, bottom);
    QPainter* painter = BeginDraw();
    if (!painter)
        return m_state.rop2 == R2_NOP && GetDevice();
    const GdiPen* pen = m_state.pen ? m_state.pen->GetPen() : nullptr;
    QPainterPath area;
    area.addEllipse(QRectF(d));
    FillDevice(painter, area, m_state.brush ? m_state.brush->GetBrush() : nullptr);
    if (pen && pen->GetStyle() != PS_NULL && d.width() > 1 && d.height() > 1) {
        const int width = DevicePenWidth(pen);
        const qreal half = width / 2.0;
        QPainterPath outline;
        outline.addEllipse(QRectF(d).adjusted(half, half, -half, -half));
        painter->strokePath(outline, QPen(RopColor(pen->GetColor()), width));
    }
    EndDraw(painter);
    return TRUE;
}

void CDC::FillRect(const CRect& rect, CBrush* brush)
{
    QPainter* painter = BeginDraw();
    if (!painter)
        return;
    QPainterPath area;
    area.addRect(QRectF(LogicalToDeviceRect(rect.left, rect.top, rect.right, rect.bottom)));
    FillDevice(painter, area, brush ? brush->GetBrush() : nullptr);
    EndDraw(painter);
}

void CDC::FrameRect(const CRect& rect, CBrush* brush)
{
    const QRect d = LogicalToDeviceRect(rect.left, rect.top, rect.right, rect.bottom);
    QPainter* painter = BeginDraw();
    if (!painter)
        return;
    QPainterPath frame;
    frame.addRect(QRectF(d));
    frame.addRect(QRectF(d.adjusted(1, 1, -1, -1)));
    frame.setFillRule(Qt::OddEvenFill);
    FillDevice(painter, frame, brush ? brush->GetBrush() : nullptr);
    EndDraw(painter);
}

void CDC::InvertRect(const CRect& rect)
{
    if (m_pOverlay) {
        m_pOverlay->Toggle(GetDeviceClip().intersected(LogicalToDeviceRect(rect.left, rect.top, rect.right, rect.bottom)));
        return;
    }
    QPainter* painter = GetPainter();
    if (!painter || !HasRasterOps())
        return;
    painter->save();
    painter->resetTransform();
    painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    painter->fillRect(LogicalToDeviceRect(rect.left, rect.top, rect.right, rect.bottom), Qt::black);
    painter->restore();
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    const QRegion* pixels = region ? region->GetQRegion() : nullptr;
    if (!pixels || !brush || !brush->GetBrush())
        return FALSE;
    QPainter* painter = BeginDraw();
    if (!painter)
        return m_state.rop2 == R2_NOP && GetDevice();
    QPainterPath area;
    area.addRegion(m_state.view.ToQTransform().map(*pixels));
    FillDevice(painter, area, brush->GetBrush());
    EndDraw(painter);
    return TRUE;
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

BOOL CDC::ResetDC(const DEVMODE* devMode)
{
    if (!m_pPrinter || !devMode)
        return FALSE;
    QPageSize size;
    if ((devMode->dmFields & DM_PAPERSIZE) && PageSizeForPaperCode(devMode->dmPaperSize, &size))
        m_pPrinter->setPageSize(size);
    if (devMode->dmFields & DM_ORIENTATION) {
        m_pPrinter->setPageOrientation(devMode->dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                                    : QPageLayout::Portrait);
    }
    return TRUE;
}
