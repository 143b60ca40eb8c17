#pragma once
// The labels of the science painters: "Arial" 12 pixels unless a size is given, centred both
// ways in their boxes, in solid black.
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

namespace catalog {

struct CentredLabels {
    explicit CentredLabels(float fPixels = 12.0f) : font{&family, fPixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel}
    {
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    }
    const Gdiplus::FontFamily family{u"Arial"};
    const Gdiplus::Font font;
    Gdiplus::StringFormat format;
    const Gdiplus::SolidBrush black{Gdiplus::Color(0xFF000000)};
};

} // namespace catalog
