#pragma once
// MFC-style brush: solid colour or one of the six hatches.
#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/GdiBrush.h"

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }

    BOOL CreateSolidBrush(COLORREF color);
    // FALSE for a hatch outside HS_HORIZONTAL..HS_DIAGCROSS.
    BOOL CreateHatchBrush(int hatch, COLORREF color);
    HBRUSH GetBrush() const { return dynamic_cast<HBRUSH>(m_hObject); }
    operator HBRUSH() const { return GetBrush(); }
};
