#pragma once
// MFC-style pen: style (PS_*), width in logical units, colour.
#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/GdiPen.h"

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    // FALSE for an unknown style or a negative width, or when the pen already holds one.
    BOOL CreatePen(int style, int width, COLORREF color);
    HPEN GetPen() const { return dynamic_cast<HPEN>(m_hObject); }
    operator HPEN() const { return GetPen(); }
};
