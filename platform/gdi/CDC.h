#pragma once
// A device context over a Qt paint target: an image (window back buffer, bitmap), another
// paint device, a widget's feedback overlay, a printer or PDF writer, or a memory DC with a
// selected bitmap. The DC owns the one QPainter on its target;
// GDI calls here map logical to device coordinates themselves (ViewTransform) and draw with an
// identity painter transform, so painters that use GetPainter set the transform they need
// (GetMappingTransform maps logical to device) and restore what they change.
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/CRgn.h"
#include "platform/gdi/FeedbackOverlay.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/ViewTransform.h"
#include "platform/mfc/CRect.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QString>
#include <QTransform>

#include <array>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;

namespace Gdiplus {
class Graphics;
class ObjectGraphics;
}

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Targets. The DC does not own the device; it must outlive the DC or DeleteDC.
    // Paints onto an image (a window's back buffer or any bitmap).
    BOOL AttachImage(QImage* image);
    // Paints onto another device (a widget inside its paint event, a pixmap); pixels cannot
    // be read back.
    BOOL AttachPaintDevice(QPaintDevice* device);
    // A widget's client DC outside its paint event: a client area of `size` whose drawings go
    // to the widget's overlay (inverting raster operations toggle pixels, others draw on its
    // layer). The overlay must outlive the DC.
    BOOL AttachOverlay(FeedbackOverlay* overlay, const QSize& size);
    // Paints onto a printer or PDF writer; IsPrinting is TRUE. The job begins at StartDoc
    // (or at the first GetPainter) and each StartPage after the first starts a new sheet.
    BOOL AttachPrinter(QPagedPaintDevice* printer);
    // A memory DC like pDC (which may be null for the screen). It paints onto the bitmap
    // selected into it; until one is, it has a 1 x 1 stock bitmap.
    BOOL CreateCompatibleDC(CDC* pDC);
    // Ends painting and forgets the target; the selected bitmap stays with its owner.
    BOOL DeleteDC();

    HDC GetSafeHdc() { return this; }
    operator HDC() { return this; }
    static CDC* FromHandle(HDC hdc) { return hdc; }

    BOOL IsPrinting() const { return m_bPrinting; }
    BOOL IsMemoryDC() const { return m_bMemory; }
    // Whether the graphics made on this DC may smooth their edges (on unless turned off). Off,
    // every edge falls on whole pixels and no line is thinner than one pixel, so an outline
    // closed on the page stays closed in the pixels however thin it is.
    void SetSmoothingAllowed(bool allowed) { m_bSmoothingAllowed = allowed; }
    bool SmoothingAllowed() const { return m_bSmoothingAllowed; }
    // The painter on the current target, begun on first use; nullptr without a target.
    QPainter* GetPainter();
    // Ends the painter so the target's pixels may be read or handed on; the next
    // GetPainter begins again (clip and state of this DC are kept).
    void EndPainting();
    // The image being painted (attached image or selected bitmap); nullptr for printers.
    QImage* GetTargetImage();
    const QImage* GetTargetImage() const;
    // The paint device of the target, nullptr without one.
    QPaintDevice* GetDevice() const;
    // Device pixel bounds of the target: (0, 0, width, height).
    QRect GetDeviceBounds() const;

    // Logical to device, unrounded.
    QTransform GetMappingTransform() const { return m_state.view.ToQTransform(); }
    const ViewTransform& GetViewTransform() const { return m_state.view; }
    // The clip in device pixels: the whole target when no clip is set.
    QRegion GetDeviceClip() const;
    // Whether a clip is set (the painter then clips too, even to the whole target).
    bool HasClip() const { return m_state.clipped; }

    // Mapping modes, origins and extents (ViewTransform).
    int SetMapMode(int mode) { return m_state.view.SetMapMode(mode); }
    int GetMapMode() const { return m_state.view.GetMapMode(); }
    CPoint SetWindowOrg(int x, int y) { return m_state.view.SetWindowOrg(CPoint(x, y)); }
    CPoint SetWindowOrg(CPoint p) { return m_state.view.SetWindowOrg(p); }
    CPoint SetViewportOrg(int x, int y) { return m_state.view.SetViewportOrg(CPoint(x, y)); }
    CPoint SetViewportOrg(CPoint p) { return m_state.view.SetViewportOrg(p); }
    CPoint OffsetWindowOrg(int dx, int dy) { return m_state.view.OffsetWindowOrg(dx, dy); }
    CPoint OffsetViewportOrg(int dx, int dy) { return m_state.view.OffsetViewportOrg(dx, dy); }
    CSize SetWindowExt(int cx, int cy) { return m_state.view.SetWindowExt(CSize(cx, cy)); }
    CSize SetWindowExt(CSize s) { return m_state.view.SetWindowExt(s); }
    CSize SetViewportExt(int cx, int cy) { return m_state.view.SetViewportExt(CSize(cx, cy)); }
    CSize SetViewportExt(CSize s) { return m_state.view.SetViewportExt(s); }
    CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom)
    {
        return m_state.view.ScaleViewportExt(xNum, xDenom, yNum, yDenom);
    }
    CPoint GetWindowOrg() const { return m_state.view.GetWindowOrg(); }
    CPoint GetViewportOrg() const { return m_state.view.GetViewportOrg(); }
    CSize GetWindowExt() const { return m_state.view.GetWindowExt(); }
    CSize GetViewportExt() const { return m_state.view.GetViewportExt(); }

    void LPtoDP(CPoint* points, int count = 1) const;
    void LPtoDP(CRect* rect) const;
    void LPtoDP(CSize* size) const;
    void DPtoLP(CPoint* points, int count = 1) const;
    void DPtoLP(CRect* rect) const;
    void DPtoLP(CSize* size) const;

    // Clipping. GetClipBox gives the clip's bounds in logical units (the whole target
    // when unclipped) and the region kind: NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int GetClipBox(CRect* rect) const;
    // Logical rectangles, right and bottom edges outside, combined with the current clip.
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const CRect& rect);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(const CRect& rect);
    // Replaces the clip by a device region; nullptr removes the clip.
    int SelectClipRegion(const QRegion* deviceRegion);

    // Saved states (mapping, clip, colours, modes, brush origin); RestoreDC(-1) restores the
    // latest, RestoreDC(n) the state SaveDC returned n for (and drops later ones).
    int SaveDC();
    BOOL RestoreDC(int savedDC);

    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(CPoint p) { return SetBrushOrg(p.x, p.y); }
    CPoint GetBrushOrg() const { return m_state.brushOrg; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }
    COLORREF SetBkColor(COLORREF c);
    COLORREF GetBkColor() const { return m_state.bkColor; }
    COLORREF SetTextColor(COLORREF c);
    COLORREF GetTextColor() const { return m_state.textColor; }
    int SetROP2(int rop);
    int GetROP2() const { return m_state.rop2; }

    // LOGPIXELSX/Y, HORZRES/VERTRES (pixels), HORZSIZE/VERTSIZE (mm), BITSPIXEL, PLANES,
    // PHYSICALWIDTH/HEIGHT and PHYSICALOFFSETX/Y; 0 for other indices or without a target,
    // except the pixels per inch, which a DC without a target takes from the screen.
    int GetDeviceCaps(int index) const;

    // Selects a bitmap into a memory DC and returns the one it replaces (nullptr when this
    // is not a memory DC or the bitmap is empty; nothing changes then).
    CBitmap* SelectObject(CBitmap* bitmap);
    CBitmap* GetSelectedBitmap() const { return m_pSelectedBitmap; }
    // Pens and brushes stay the caller's and must outlive their selection; each call returns
    // the object it replaces (nullptr and no change for an empty object).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    // A region selects a copy of itself as the clip (device units); returns the clip's kind.
    int SelectObject(CRgn* region) { return SelectClipRgn(region); }
    int SelectClipRgn(CRgn* region);
    // A stock pen or brush (BLACK_PEN, NULL_BRUSH...); returns the object of that kind it
    // replaces, nullptr for an unknown index.
    CGdiObject* SelectStockObject(int index);
    CFont* SelectObject(CFont* font);
    CFont* GetCurrentFont() const { return m_state.font; }
    CPen* GetCurrentPen() const { return m_state.pen; }
    CBrush* GetCurrentBrush() const { return m_state.brush; }
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const { return m_state.polyFillMode; }

    // Copies pixels from pSrc's target: logical rectangles of both DCs mapped to device,
    // the source's pixels replace the destination's (SRCCOPY); BLACKNESS, WHITENESS and
    // DSTINVERT need no source. FALSE when a target is missing or the code is unsupported.
    BOOL BitBlt(int x, int y, int width, int height, CDC* pSrc, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* pSrc, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, DWORD rop);

    // Lines with the selected pen and ROP2. One-pixel pens (width 0, or 1 unit at most one
    // pixel) draw GDI's pixels and omit the end point; styled one-pixel pens fill their gaps
    // with the background colour in OPAQUE mode; wider pens draw solid with round ends.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_state.currentPos; }
    BOOL Polyline(const CPoint* points, int count);
    // Filled with the brush by the poly-fill mode and outlined with the pen.
    BOOL Polygon(const CPoint* points, int count);
    // [left, right) x [top, bottom): filled with the brush, outlined with the pen on the
    // outermost pixels; with the null pen the fill stops one pixel short on the right and bottom.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const CRect& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    // The ellipse inscribed in [left, right) x [top, bottom), brush and pen.
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(const CRect& rect) { return Ellipse(rect.left, rect.top, rect.right, rect.bottom); }
    // Text in the selected font and the text colour, the point placed by the text alignment
    // (default: the cell's top-left); OPAQUE mode fills the cell with the background colour.
    // The font's sizes are logical units, so text scales with the mapping.
    BOOL TextOut(int x, int y, const QString& text);
    // Width of the text and height of the font's cell, in logical units.
    CSize GetTextExtent(const QString& text) const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const { return m_state.textAlign; }

    // Brush fills without the pen: [left, right) x [top, bottom).
    void FillRect(const CRect& rect, CBrush* brush);
    // A one-pixel border inside the rectangle in the brush.
    void FrameRect(const CRect& rect, CBrush* brush);
    void InvertRect(const CRect& rect);
    // Regions here are in logical units.
    BOOL FillRgn(CRgn* region, CBrush* brush);
    BOOL PaintRgn(CRgn* region) { return FillRgn(region, m_state.brush); }

    // Fills a logical rectangle ([left, right) x [top, bottom)) with a solid colour.
    void FillSolidRect(const CRect& rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    // One device pixel at the logical point; FALSE outside the target or the clip.
    BOOL SetPixelV(int x, int y, COLORREF color);
    // The same, returning the colour set, or CLR_INVALID (-1) when nothing was set.
    COLORREF SetPixel(int x, int y, COLORREF color);
    // The colour at a logical point; CLR_INVALID outside the target or on a printer.
    COLORREF GetPixel(int x, int y) const;

    // Printing (AttachPrinter): positive job id, or SP_ERROR.
    int StartDoc(const QString& docName);
    int StartDoc(const DOCINFO* info);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    // Applies a paper code and orientation to a printer or PDF writer, from the next page
    // on. An unknown paper code keeps the current size. FALSE without a printer.
    BOOL ResetDC(const DEVMODE* devMode);

    static constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

private:
    friend class Gdiplus::ObjectGraphics;
    struct State {
        ViewTransform view;
        QRegion clip;
        bool clipped = false;
        CPoint brushOrg;
        int bkMode = OPAQUE;
        COLORREF bkColor = RGB(255, 255, 255);
        COLORREF textColor = RGB(0, 0, 0);
        int rop2 = R2_COPYPEN;
        int polyFillMode = ALTERNATE;
        CPoint currentPos;
        CPen* pen = nullptr;
        CBrush* brush = nullptr;
        CFont* font = nullptr;
        UINT textAlign = TA_LEFT | TA_TOP;
    };

    // The painter in device space with the raster operation set; nullptr when nothing is to
    // be drawn (no target or R2_NOP). EndDraw restores the painter.
    QPainter* BeginDraw();
    QPainter::CompositionMode CopyMode() const;
    bool HasRasterOps() const;
    bool IsInvertingRop() const;
    void EndDraw(QPainter* painter);
    QColor RopColor(COLORREF color) const;
    int DevicePenWidth(const GdiPen* pen) const;
    // Strokes device points with the selected pen; `closed` joins the last to the first.
    void StrokeDevice(QPainter* painter, const std::vector<QPoint>& points, bool closed);
    void StrokeOnePixel(QPainter* painter, const std::vector<QPoint>& points, bool closed, int style);
    void FillDevice(QPainter* painter, const QPainterPath& area, const GdiBrush* brush);
    CGdiObject* StockWrapper(int index);

    // The painter's clip follows this DC's clip so that every drawing stays inside it.
    void ApplyClip();
    QRect LogicalToDeviceRect(int left, int top, int right, int bottom) const;
    BOOL BlitFrom(const QRect& dest, CDC* pSrc, const QRect& source, DWORD rop);
    bool BeginPainter();

    State m_state;
    std::vector<State> m_saved;

    QImage* m_pImage = nullptr;                 // attached image
    QPagedPaintDevice* m_pPrinter = nullptr;    // attached printer or PDF writer
    QPaintDevice* m_pOtherDevice = nullptr;     // attached widget or pixmap
    FeedbackOverlay* m_pOverlay = nullptr;      // a client DC's overlay
    QSize m_overlaySize;
    bool m_bOverlayDrawn = false;               // the overlay's layer was painted on
    // Inverting drawings on an overlay are drawn here first to learn their pixels.
    QImage m_scratch;
    std::unique_ptr<QPainter> m_pScratchPainter;
    bool m_bPrinting = false;
    bool m_bMemory = false;
    bool m_bSmoothingAllowed = true;
    bool m_bDocStarted = false;
    int m_nPage = 0;
    CBitmap* m_pSelectedBitmap = nullptr;
    std::unique_ptr<CBitmap> m_pStockBitmap;    // a memory DC's initial 1 x 1 bitmap
    std::unique_ptr<QPainter> m_pPainter;
    // The graphics that objects' Draw take in turn on this DC (see ObjectGraphics); it goes
    // before the painter it paints with.
    std::unique_ptr<Gdiplus::Graphics> m_pObjectGraphics;
    bool m_bObjectGraphicsBusy = false;
    // Wrappers of the stock pens and brushes, for selecting and for what SelectObject returns.
    std::array<std::unique_ptr<CGdiObject>, DEFAULT_GUI_FONT + 1> m_stock;
};
