#pragma once
// The object behind an HBRUSH.
#include "platform/gdi/GdiObject.h"

class GdiBrush : public GdiObject {
public:
    GdiBrush(int style, COLORREF color, int hatch = 0)
        : m_nStyle(style), m_color(color & 0x00FFFFFF), m_nHatch(hatch)
    {
    }

    int GetStyle() const { return m_nStyle; }
    COLORREF GetColor() const { return m_color; }
    int GetHatch() const { return m_nHatch; }

private:
    int m_nStyle;
    COLORREF m_color;
    int m_nHatch;
};
