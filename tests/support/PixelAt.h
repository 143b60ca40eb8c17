#pragma once
// One pixel of a bitmap, for the tests that probe painted pictures.
#include "platform/gdiplus/Bitmap.h"

inline Gdiplus::ARGB PixelAt(const Gdiplus::Bitmap& bitmap, int x, int y)
{
    Gdiplus::Color c;
    bitmap.GetPixel(x, y, &c);
    return c.GetValue();
}
