#pragma once
// The object behind an HPEN.
#include "platform/gdi/GdiObject.h"

class GdiPen : public GdiObject {
public:
    GdiPen(int style, int width, COLORREF color) : m_nStyle(style), m_nWidth(width), m_color(color & 0x00FFFFFF) {}

    int GetStyle() const { return m_nStyle; }
    // Width in logical units; 0 and 1 both draw one device pixel.
    int GetWidth() const { return m_nWidth; }
    COLORREF GetColor() const { return m_color; }

private:
    int m_nStyle;
    int m_nWidth;
    COLORREF m_color;
};
