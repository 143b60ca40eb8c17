#include "core/ColorHelpers.h"
#include "core/ColorShift.h"

#include <algorithm>
#include <string>
#include <iterator>

namespace {

struct NamedColor {
    const char16_t* name;
    BYTE r, g, b;
};

// The 147 colour keywords of SVG 1.1 in alphabetical order, gray and grey alike.
static constexpr NamedColor kNamedColors[] = {
    {u"aliceblue", 240, 248, 255},
    {u"antiquewhite", 250, 235, 215},
    {u"aqua", 0, 255, 255},
    {u"aquamarine", 127, 255, 212},
    {u"azure", 240, 255, 255},
    {u"beige", 245, 245, 220},
    {u"bisque", 255, 228, 196},
    {u"black", 0, 0, 0},
    {u"blanchedalmond", 255, 235, 205},
    {u"blue", 0, 0, 255},
    {u"blueviolet", 138, 43, 226},
    {u"brown", 165, 42, 42},
    {u"burlywood", 222, 184, 135},
    {u"cadetblue", 95, 158, 160},
    {u"chartreuse", 127, 255, 0},
    {u"chocolate", 210, 105, 30},
    {u"coral", 255, 127, 80},
    {u"cornflowerblue", 100, 149, 237},
    {u"cornsilk", 255, 248, 220},
    {u"crimson", 220, 20, 60},
    {u"cyan", 0, 255, 255},
    {u"darkblue", 0, 0, 139},
    {u"darkcyan", 0, 139, 139},
    {u"darkgoldenrod", 184, 134, 11},
    {u"darkgray", 169, 169, 169},
    {u"darkgreen", 0, 100, 0},
    {u"darkgrey", 169, 169, 169},
    {u"darkkhaki", 189, 183, 107},
    {u"darkmagenta", 139, 0, 139},
    {u"darkolivegreen", 85, 107, 47},
    {u"darkorange", 255, 140, 0},
    {u"darkorchid", 153, 50, 204},
    {u"darkred", 139, 0, 0},
    {u"darksalmon", 233, 150, 122},
    {u"darkseagreen", 143, 188, 143},
    {u"darkslateblue", 72, 61, 139},
    {u"darkslategray", 47, 79, 79},
    {u"darkslategrey", 47, 79, 79},
    {u"darkturquoise", 0, 206, 209},
    {u"darkviolet", 148, 0, 211},
    {u"deeppink", 255, 20, 147},
    {u"deepskyblue", 0, 191, 255},
    {u"dimgray", 105, 105, 105},
    {u"dimgrey", 105, 105, 105},
    {u"dodgerblue", 30, 144, 255},
    {u"firebrick", 178, 34, 34},
    {u"floralwhite", 255, 250, 240},
    {u"forestgreen", 34, 139, 34},
    {u"fuchsia", 255, 0, 255},
    {u"gainsboro", 220, 220, 220},
    {u"ghostwhite", 248, 248, 255},
    {u"gold", 255, 215, 0},
    {u"goldenrod", 218, 165, 32},
    {u"gray", 128, 128, 128},
    {u"green", 0, 128, 0},
    {u"greenyellow", 173, 255, 47},
    {u"grey", 128, 128, 128},
    {u"honeydew", 240, 255, 240},
    {u"hotpink", 255, 105, 180},
    {u"indianred", 205, 92, 92},
    {u"indigo", 75, 0, 130},
    {u"ivory", 255, 255, 240},
    {u"khaki", 240, 230, 140},
    {u"lavender", 230, 230, 250},
    {u"lavenderblush", 255, 240, 245},
    {u"lawngreen", 124, 252, 0},
    {u"lemonchiffon", 255, 250, 205},
    {u"lightblue", 173, 216, 230},
    {u"lightcoral", 240, 128, 128},
    {u"lightcyan", 224, 255, 255},
    {u"lightgoldenrodyellow", 250, 250, 210},
    {u"lightgray", 211, 211, 211},
    {u"lightgreen", 144, 238, 144},
    {u"lightgrey", 211, 211, 211},
    {u"lightpink", 255, 182, 193},
    {u"lightsalmon", 255, 160, 122},
    {u"lightseagreen", 32, 178, 170},
    {u"lightskyblue", 135, 206, 250},
    {u"lightslategray", 119, 136, 153},
    {u"lightslategrey", 119, 136, 153},
    {u"lightsteelblue", 176, 196, 222},
    {u"lightyellow", 255, 255, 224},
    {u"lime", 0, 255, 0},
    {u"limegreen", 50, 205, 50},
    {u"linen", 250, 240, 230},
    {u"magenta", 255, 0, 255},
    {u"maroon", 128, 0, 0},
    {u"mediumaquamarine", 102, 205, 170},
    {u"mediumblue", 0, 0, 205},
    {u"mediumorchid", 186, 85, 211},
    {u"mediumpurple", 147, 112, 219},
    {u"mediumseagreen", 60, 179, 113},
    {u"mediumslateblue", 123, 104, 238},
    {u"mediumspringgreen", 0, 250, 154},
    {u"mediumturquoise", 72, 209, 204},
    {u"mediumvioletred", 199, 21, 133},
    {u"midnightblue", 25, 25, 112},
    {u"mintcream", 245, 255, 250},
    {u"mistyrose", 255, 228, 225},
    {u"moccasin", 255, 228, 181},
    {u"navajowhite", 255, 222, 173},
    {u"navy", 0, 0, 128},
    {u"oldlace", 253, 245, 230},
    {u"olive", 128, 128, 0},
    {u"olivedrab", 107, 142, 35},
    {u"orange", 255, 165, 0},
    {u"orangered", 255, 69, 0},
    {u"orchid", 218, 112, 214},
    {u"palegoldenrod", 238, 232, 170},
    {u"palegreen", 152, 251, 152},
    {u"paleturquoise", 175, 238, 238},
    {u"palevioletred", 219, 112, 147},
    {u"papayawhip", 255, 239, 213},
    {u"peachpuff", 255, 218, 185},
    {u"peru", 205, 133, 63},
    {u"pink", 255, 192, 203},
    {u"plum", 221, 160, 221},
    {u"powderblue", 176, 224, 230},
    {u"purple", 128, 0, 128},
    {u"red", 255, 0, 0},
    {u"rosybrown", 188, 143, 143},
    {u"royalblue", 65, 105, 225},
    {u"saddlebrown", 139, 69, 19},
    {u"salmon", 250, 128, 114},
    {u"sandybrown", 244, 164, 96},
    {u"seagreen", 46, 139, 87},
    {u"seashell", 255, 245, 238},
    {u"sienna", 160, 82, 45},
    {u"silver", 192, 192, 192},
    {u"skyblue", 135, 206, 235},
    {u"slateblue", 106, 90, 205},
    {u"slategray", 112, 128, 144},
    {u"slategrey", 112, 128, 144},
    {u"snow", 255, 250, 250},
    {u"springgreen", 0, 255, 127},
    {u"steelblue", 70, 130, 180},
    {u"tan", 210, 180, 140},
    {u"teal", 0, 128, 128},
    {u"thistle", 216, 191, 216},
    {u"tomato", 255, 99, 71},
    {u"turquoise", 64, 224, 208},
    {u"violet", 238, 130, 238},
    {u"wheat", 245, 222, 179},
    {u"white", 255, 255, 255},
    {u"whitesmoke", 245, 245, 245},
    {u"yellow", 255, 255, 0},
    {u"yellowgreen", 154, 205, 50},
};
static_assert(std::size(kNamedColors) == 147);

DWORD ShiftLightness(COLORREF color, int amount)
{
    const int32_t rgb = int32_t((DWORD(GetRValue(color)) << 16) | (DWORD(GetGValue(color)) << 8) | GetBValue(color));
    const uint32_t hls = uint32_t(RGBToHLS(rgb));
    const uint32_t lightness = (hls + uint32_t(amount)) & 0xFF;
    return DWORD(HLSToRGB(int32_t((hls & 0xFFFF00u) | lightness)));
}

}

float HueToRgbComponent(float m1, float m2, float hue)
{
    if (hue > 360)
        hue = hue - 360;
    else if (hue < 0)
        hue = hue + 360;
    if (hue < 60)
        return float(m1 + (double(m2) - m1) * hue / 60);
    if (hue < 180)
        return m2;
    if (hue < 240)
        return float(m1 + (double(m2) - m1) * (240 - double(hue)) / 60);
    return m1;
}

int32_t RGBToHLS(int32_t rgb)
{
    const int r = (rgb >> 16) & 0xFF;
    const int g = (rgb >> 8) & 0xFF;
    const int b = rgb & 0xFF;
    const int max = std::max(r, std::max(g, b));
    const int min = std::min(r, std::min(g, b));
    const int lightness = ((max + min) * 255 + 255) / 510;
    if (max == min)
        return (170 << 16) | lightness;

    const int d = max - min;
    int saturation;
    if (lightness <= 127)
        saturation = (d * 255 + (max + min) / 2) / (max + min);
    else
        saturation = (d * 255 + (510 - max - min) / 2) / (510 - max - min);

    const int deltaR = ((max - r) * 42 + d / 2) / d;
    const int deltaG = ((max - g) * 42 + d / 2) / d;
    const int deltaB = ((max - b) * 42 + d / 2) / d;
    int hue;
    if (r == max)
        hue = deltaB - deltaG;
    else if (g == max)
        hue = 85 + deltaR - deltaB;
    else
        hue = 170 + deltaG - deltaR;
    // Held in a byte: a negative hue wraps (-42 becomes 214).
    hue &= 0xFF;
    return (hue << 16) | (saturation << 8) | lightness;
}

int32_t HLSToRGB(int32_t hls)
{
    const int h = (hls >> 16) & 0xFF;
    const int s8 = (hls >> 8) & 0xFF;
    const int l8 = hls & 0xFF;
    // Hue, saturation and lightness are held as floats; what is computed between them is double.
    const float hue = float(h * 360.0 / 255);
    const float s = float(s8 / 255.0);
    const float l = float(l8 / 255.0);
    const float m2 = l <= 0.5f ? float(l * (1.0 + s)) : float(double(l) + s - double(l) * s);
    const float m1 = float(2.0 * l - m2);
    int r, g, b;
    if (s == 0) {
        r = g = b = int(l * 255.0);
    } else {
        const float hueUp = float(hue + 120.0);
        const float hueDown = float(hue - 120.0);
        r = int(255.0 * HueToRgbComponent(m1, m2, hueUp));
        g = int(255.0 * HueToRgbComponent(m1, m2, hue));
        b = int(255.0 * HueToRgbComponent(m1, m2, hueDown));
    }
    return (r << 16) | (g << 8) | b;
}

DWORD DarkenColor(COLORREF color, int amount)
{
    return ShiftLightness(color, -(amount & 0xFF));
}

DWORD LightenColor(COLORREF color, int amount)
{
    return ShiftLightness(color, amount & 0xFF);
}

int32_t WrapLightness(int32_t rgb, int32_t amount)
{
    const int32_t hls = RGBToHLS(rgb & 0xFFFFFF);
    return HLSToRGB((hls & 0xFFFF00) | ((hls + amount) & 0xFF));
}

COLORREF ColorFromName(CString name)
{
    // Only names of the same length can match: the others are passed without a copy.
    const qsizetype length = name.GetLength();
    for (const NamedColor& c : kNamedColors) {
        if (qsizetype(std::char_traits<char16_t>::length(c.name)) != length)
            continue;
        if (name.CompareNoCase(CString(c.name)) == 0)
            return RGB(c.r, c.g, c.b);
    }
    return 0;
}
