#pragma once
// The logical-to-device mapping of a device context: per axis
// D = (L - WindowOrg) * ViewportExt / WindowExt + ViewportOrg, rounded to the nearest
// integer with halves away from zero, in 64-bit arithmetic. DPtoLP is the inverse, rounded too.
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CSize.h"

#include <QTransform>

class ViewTransform {
public:
    int GetMapMode() const { return m_mapMode; }
    // Sets the mode and returns the previous one; 0 for an unknown mode (nothing changes).
    // MM_TEXT resets both extents to 1:1.
    int SetMapMode(int mode);

    CPoint GetWindowOrg() const { return m_windowOrg; }
    CPoint GetViewportOrg() const { return m_viewportOrg; }
    CSize GetWindowExt() const { return m_windowExt; }
    CSize GetViewportExt() const { return m_viewportExt; }

    // Origins apply in every mode; each setter returns the previous value.
    CPoint SetWindowOrg(CPoint org);
    CPoint SetViewportOrg(CPoint org);
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint OffsetViewportOrg(int dx, int dy);
    // Extents change only in MM_ISOTROPIC and MM_ANISOTROPIC and refuse a zero component
    // (the previous value is returned and nothing changes, as GDI does).
    CSize SetWindowExt(CSize ext);
    CSize SetViewportExt(CSize ext);
    // Viewport extent x xNum / xDenom, y yNum / yDenom (truncated); zero denominators refuse.
    CSize ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom);
    CSize ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom);

    CPoint LPtoDP(CPoint p) const;
    CPoint DPtoLP(CPoint p) const;
    // Extents only (no origins), for sizes.
    CSize LPtoDP(CSize s) const;
    CSize DPtoLP(CSize s) const;

    // The exact (unrounded) logical-to-device transform, for painters that draw in float.
    QTransform ToQTransform() const;

private:
    // Effective extents: 1:1 in MM_TEXT, isotropic extents shrunk to equal scales.
    CSize EffectiveWindowExt() const;
    CSize EffectiveViewportExt() const;

    int m_mapMode = MM_TEXT;
    CPoint m_windowOrg;
    CPoint m_viewportOrg;
    CSize m_windowExt{1, 1};
    CSize m_viewportExt{1, 1};
};
