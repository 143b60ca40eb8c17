#pragma once
// MFC-style region: whole pixels, right and bottom edges outside, as GDI counts them.
#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/GdiRegion.h"
#include "platform/mfc/CRect.h"

class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const CRect& rect);
    BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
    // A polygon filled by ALTERNATE (even-odd) or WINDING; FALSE for fewer than 2 points.
    BOOL CreatePolygonRgn(const CPoint* points, int count, int fillMode);

    // *this = a op b (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF; RGN_COPY takes a). Both operands
    // and this region must exist. Returns the kind of the result, ERROR on failure.
    int CombineRgn(const CRgn* a, const CRgn* b, int mode);
    int CopyRgn(const CRgn* source);
    int OffsetRgn(int dx, int dy);
    void SetRectRgn(int left, int top, int right, int bottom);
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(CPoint p) const { return PtInRegion(p.x, p.y); }
    BOOL RectInRegion(const CRect& rect) const;
    // The bounding box and the region's kind (NULLREGION, SIMPLEREGION, COMPLEXREGION; ERROR without one).
    int GetRgnBox(CRect* rect) const;
    BOOL EqualRgn(const CRgn* other) const;

    HRGN GetRegion() const { return dynamic_cast<HRGN>(m_hObject); }
    operator HRGN() const { return GetRegion(); }
    // The pixels, or nullptr without a region.
    const QRegion* GetQRegion() const;

private:
    BOOL Create(QRegion region);
};
