#pragma once
// COLORREF is 0x00BBGGRR; GDI+ colours are 0xAARRGGBB. Both convert to and from QColor.
#include "platform/mfc/WinTypes.h"
#include <QColor>

using COLORREF = DWORD;

constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(BYTE(r)) | (COLORREF(BYTE(g)) << 8) | (COLORREF(BYTE(b)) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE((c >> 16) & 0xFF); }

// ARGB with the given alpha from a COLORREF (its top byte is ignored).
constexpr DWORD ColorrefToArgb(COLORREF c, BYTE alpha = 255)
{
    return (DWORD(alpha) << 24) | (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c);
}
// The colour part of an ARGB value as a COLORREF; the alpha is dropped.
constexpr COLORREF ArgbToColorref(DWORD argb)
{
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}
inline QColor ColorrefToQColor(COLORREF c, int alpha = 255)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c), alpha);
}
inline COLORREF QColorToColorref(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
inline QColor ArgbToQColor(DWORD argb)
{
    return QColor((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, (argb >> 24) & 0xFF);
}
inline DWORD QColorToArgb(const QColor& c)
{
    return (DWORD(c.alpha()) << 24) | (DWORD(c.red()) << 16) | (DWORD(c.green()) << 8) | DWORD(c.blue());
}
