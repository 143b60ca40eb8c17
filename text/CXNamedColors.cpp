/*
 * Turns a colour written as text into a COLORREF. ParseColor tries three forms in a fixed order, a
 * list with commas, then a hash with hexadecimal digits, then a name from the table, and leaves
 * black when none applies. System colours are kept as a flag with an index, and GetRGB looks them
 * up each time it is called, so they follow the current system setting and not the one at parsing
 * time.
 */
#include "text/CXNamedColors.h"

#include "platform/gdi/SysColor.h"

namespace {

// GetRGB takes the index back from the low byte, so an index has to stay below 256.
constexpr COLORREF Sys(int index) { return CXNamedColors::kSystemColorFlag | COLORREF(index); }

// The keyword colours with their values, three of them as this program has always drawn
// them (BlanchedAlmond, Gray and YellowGreen), then the system colours by name.
static constexpr CXNamedColors::NamedColor kNamedColors[] = {
    {"AliceBlue", RGB(240, 248, 255)},
    {"AntiqueWhite", RGB(250, 235, 215)},
    {"Aqua", RGB(0, 255, 255)},
    {"Aquamarine", RGB(127, 255, 212)},
    {"Azure", RGB(240, 255, 255)},
    {"Beige", RGB(245, 245, 220)},
    {"Bisque", RGB(255, 228, 196)},
    {"Black", RGB(0, 0, 0)},
    {"BlanchedAlmond", RGB(255, 255, 205)},
    {"Blue", RGB(0, 0, 255)},
    {"BlueViolet", RGB(138, 43, 226)},
    {"Brown", RGB(165, 42, 42)},
    {"BurlyWood", RGB(222, 184, 135)},
    {"CadetBlue", RGB(95, 158, 160)},
    {"Chartreuse", RGB(127, 255, 0)},
    {"Chocolate", RGB(210, 105, 30)},
    {"Coral", RGB(255, 127, 80)},
    {"CornflowerBlue", RGB(100, 149, 237)},
    {"Cornsilk", RGB(255, 248, 220)},
    {"Crimson", RGB(220, 20, 60)},
    {"Cyan", RGB(0, 255, 255)},
    {"DarkBlue", RGB(0, 0, 139)},
    {"DarkCyan", RGB(0, 139, 139)},
    {"DarkGoldenRod", RGB(184, 134, 11)},
    {"DarkGray", RGB(169, 169, 169)},
    {"DarkGreen", RGB(0, 100, 0)},
    {"DarkKhaki", RGB(189, 183, 107)},
    {"DarkMagenta", RGB(139, 0, 139)},
    {"DarkOliveGreen", RGB(85, 107, 47)},
    {"DarkOrange", RGB(255, 140, 0)},
    {"DarkOrchid", RGB(153, 50, 204)},
    {"DarkRed", RGB(139, 0, 0)},
    {"DarkSalmon", RGB(233, 150, 122)},
    {"DarkSeaGreen", RGB(143, 188, 143)},
    {"DarkSlateBlue", RGB(72, 61, 139)},
    {"DarkSlateGray", RGB(47, 79, 79)},
    {"DarkTurquoise", RGB(0, 206, 209)},
    {"DarkViolet", RGB(148, 0, 211)},
    {"DeepPink", RGB(255, 20, 147)},
    {"DeepSkyBlue", RGB(0, 191, 255)},
    {"DimGray", RGB(105, 105, 105)},
    {"DodgerBlue", RGB(30, 144, 255)},
    {"FireBrick", RGB(178, 34, 34)},
    {"FloralWhite", RGB(255, 250, 240)},
    {"ForestGreen", RGB(34, 139, 34)},
    {"Fuchsia", RGB(255, 0, 255)},
    {"Gainsboro", RGB(220, 220, 220)},
    {"GhostWhite", RGB(248, 248, 255)},
    {"Gold", RGB(255, 215, 0)},
    {"GoldenRod", RGB(218, 165, 32)},
    {"Gray", RGB(127, 127, 127)},
    {"Green", RGB(0, 128, 0)},
    {"GreenYellow", RGB(173, 255, 47)},
    {"HoneyDew", RGB(240, 255, 240)},
    {"HotPink", RGB(255, 105, 180)},
    {"IndianRed", RGB(205, 92, 92)},
    {"Indigo", RGB(75, 0, 130)},
    {"Ivory", RGB(255, 255, 240)},
    {"Khaki", RGB(240, 230, 140)},
    {"Lavender", RGB(230, 230, 250)},
    {"LavenderBlush", RGB(255, 240, 245)},
    {"LawnGreen", RGB(124, 252, 0)},
    {"LemonChiffon", RGB(255, 250, 205)},
    {"LightBlue", RGB(173, 216, 230)},
    {"LightCoral", RGB(240, 128, 128)},
    {"LightCyan", RGB(224, 255, 255)},
    {"LightGoldenRodYellow", RGB(250, 250, 210)},
    {"LightGray", RGB(211, 211, 211)},
    {"LightGreen", RGB(144, 238, 144)},
    {"LightPink", RGB(255, 182, 193)},
    {"LightSalmon", RGB(255, 160, 122)},
    {"LightSeaGreen", RGB(32, 178, 170)},
    {"LightSkyBlue", RGB(135, 206, 250)},
    {"LightSlateGray", RGB(119, 136, 153)},
    {"LightSteelBlue", RGB(176, 196, 222)},
    {"LightYellow", RGB(255, 255, 224)},
    {"Lime", RGB(0, 255, 0)},
    {"LimeGreen", RGB(50, 205, 50)},
    {"Linen", RGB(250, 240, 230)},
    {"Magenta", RGB(255, 0, 255)},
    {"Maroon", RGB(128, 0, 0)},
    {"MediumAquaMarine", RGB(102, 205, 170)},
    {"MediumBlue", RGB(0, 0, 205)},
    {"MediumOrchid", RGB(186, 85, 211)},
    {"MediumPurple", RGB(147, 112, 219)},
    {"MediumSeaGreen", RGB(60, 179, 113)},
    {"MediumSlateBlue", RGB(123, 104, 238)},
    {"MediumSpringGreen", RGB(0, 250, 154)},
    {"MediumTurquoise", RGB(72, 209, 204)},
    {"MediumVioletRed", RGB(199, 21, 133)},
    {"MidnightBlue", RGB(25, 25, 112)},
    {"MintCream", RGB(245, 255, 250)},
    {"MistyRose", RGB(255, 228, 225)},
    {"Moccasin", RGB(255, 228, 181)},
    {"NavajoWhite", RGB(255, 222, 173)},
    {"Navy", RGB(0, 0, 128)},
    {"OldLace", RGB(253, 245, 230)},
    {"Olive", RGB(128, 128, 0)},
    {"OliveDrab", RGB(107, 142, 35)},
    {"Orange", RGB(255, 165, 0)},
    {"OrangeRed", RGB(255, 69, 0)},
    {"Orchid", RGB(218, 112, 214)},
    {"PaleGoldenRod", RGB(238, 232, 170)},
    {"PaleGreen", RGB(152, 251, 152)},
    {"PaleTurquoise", RGB(175, 238, 238)},
    {"PaleVioletRed", RGB(219, 112, 147)},
    {"PapayaWhip", RGB(255, 239, 213)},
    {"PeachPuff", RGB(255, 218, 185)},
    {"Peru", RGB(205, 133, 63)},
    {"Pink", RGB(255, 192, 203)},
    {"Plum", RGB(221, 160, 221)},
    {"PowderBlue", RGB(176, 224, 230)},
    {"Purple", RGB(128, 0, 128)},
    {"Red", RGB(255, 0, 0)},
    {"RosyBrown", RGB(188, 143, 143)},
    {"RoyalBlue", RGB(65, 105, 225)},
    {"SaddleBrown", RGB(139, 69, 19)},
    {"Salmon", RGB(250, 128, 114)},
    {"SandyBrown", RGB(244, 164, 96)},
    {"SeaGreen", RGB(46, 139, 87)},
    {"SeaShell", RGB(255, 245, 238)},
    {"Sienna", RGB(160, 82, 45)},
    {"Silver", RGB(192, 192, 192)},
    {"SkyBlue", RGB(135, 206, 235)},
    {"SlateBlue", RGB(106, 90, 205)},
    {"SlateGray", RGB(112, 128, 144)},
    {"Snow", RGB(255, 250, 250)},
    {"SpringGreen", RGB(0, 255, 127)},
    {"SteelBlue", RGB(70, 130, 180)},
    {"Tan", RGB(210, 180, 140)},
    {"Teal", RGB(0, 128, 128)},
    {"Thistle", RGB(216, 191, 216)},
    {"Tomato", RGB(255, 99, 71)},
    {"Turquoise", RGB(64, 224, 208)},
    {"Violet", RGB(238, 130, 238)},
    {"Wheat", RGB(245, 222, 179)},
    {"White", RGB(255, 255, 255)},
    {"WhiteSmoke", RGB(245, 245, 245)},
    {"Yellow", RGB(255, 255, 0)},
    {"YellowGreen", RGB(139, 205, 50)},
    {"ActiveBorder", Sys(COLOR_ACTIVEBORDER)},
    {"ActiveCaption", Sys(COLOR_ACTIVECAPTION)},
    {"ActiveCaptionText", Sys(COLOR_CAPTIONTEXT)},
    {"AppWorkspace", Sys(COLOR_APPWORKSPACE)},
    {"Background", Sys(COLOR_BACKGROUND)},
    {"BtnFace", Sys(COLOR_BTNFACE)},
    {"BtnHighlight", Sys(COLOR_BTNHIGHLIGHT)},
    {"BtnHilight", Sys(COLOR_BTNHIGHLIGHT)},
    {"BtnShadow", Sys(COLOR_BTNSHADOW)},
    {"BtnText", Sys(COLOR_BTNTEXT)},
    {"CaptionText", Sys(COLOR_CAPTIONTEXT)},
    {"Control", Sys(COLOR_BTNFACE)},
    {"ControlDark", Sys(COLOR_BTNSHADOW)},
    {"ControlDarkDark", Sys(COLOR_3DDKSHADOW)},
    {"ControlLight", Sys(COLOR_BTNHIGHLIGHT)},
    {"ControlLightLight", Sys(COLOR_BTNHIGHLIGHT)},
    {"ControlText", Sys(COLOR_BTNTEXT)},
    {"Desktop", Sys(COLOR_BACKGROUND)},
    {"GradientActiveCaption", Sys(COLOR_GRADIENTACTIVECAPTION)},
    {"GradientInactiveCaption", Sys(COLOR_GRADIENTINACTIVECAPTION)},
    {"GrayText", Sys(COLOR_GRAYTEXT)},
    {"Highlight", Sys(COLOR_HIGHLIGHT)},
    {"HighlightText", Sys(COLOR_HIGHLIGHTTEXT)},
    {"HotLight", Sys(COLOR_HOTLIGHT)},
    {"HotTrack", Sys(COLOR_HOTLIGHT)},
    {"InactiveBorder", Sys(COLOR_INACTIVEBORDER)},
    {"InactiveCaption", Sys(COLOR_INACTIVECAPTION)},
    {"InactiveCaptionText", Sys(COLOR_INACTIVECAPTIONTEXT)},
    {"Info", Sys(COLOR_INFOBK)},
    {"InfoBk", Sys(COLOR_INFOBK)},
    {"InfoText", Sys(COLOR_INFOTEXT)},
    {"Menu", Sys(COLOR_MENU)},
    {"MenuBar", Sys(COLOR_MENUBAR)},
    {"MenuHilight", Sys(COLOR_MENUHILIGHT)},
    {"MenuText", Sys(COLOR_MENUTEXT)},
    {"ScrollBar", Sys(COLOR_SCROLLBAR)},
    {"Window", Sys(COLOR_WINDOW)},
    {"WindowFrame", Sys(COLOR_WINDOWFRAME)},
    {"WindowText", Sys(COLOR_WINDOWTEXT)},
};
// Has to change together with the table; a row lost or added by accident stops the build.
static_assert(std::size(kNamedColors) == 179);

// The leading decimal number of `text` as a channel: spaces and a sign allowed, digits up to
// the first other character, 0 without any; the channel keeps its low byte.
int Channel(QStringView text)
{
    // Reads " 12px" as 12. ParseColor relies on the stop at the first other character, since it
    // passes the middle channel with the rest of the list behind it.
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    // One sign is consumed, plus or minus; a second one ends the number at 0.
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    // Unsigned, so a very long number wraps in a defined way instead of overflowing a signed int.
    uint32_t value = 0;
    // isDigit() also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // value; the limit of 128 keeps it to ASCII.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i)
        value = value * 10u + uint32_t(text[i].unicode() - u'0');
    // The cut to a byte happens in RGB: 300 becomes 44 and -1 becomes 255.
    return int(negative ? 0u - value : value);
}

// The hexadecimal number at the front of the (at most two) characters; 0 without a digit.
int HexPair(QStringView text)
{
    int value = 0;
    // left(2) lets the caller pass the whole remainder of the digits; what lies behind the pair is
    // ignored.
    for (QChar c : text.left(2)) {
        // The same ASCII limit as in Channel; letters count in either case.
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - u'0'
                          : (c.unicode() >= u'a' && c.unicode() <= u'f') ? c.unicode() - u'a' + 10
                          : (c.unicode() >= u'A' && c.unicode() <= u'F') ? c.unicode() - u'A' + 10
                                                                         : -1;
        // Stops without padding, so "7G" gives 7 and not 0x70.
        if (digit < 0)
            break;
        // "80" goes from 8 to 8 * 16 + 0 = 128.
        value = value * 16 + digit;
    }
    return value;
}

}

// The span views a static table and stays valid for the whole program. Rows for system colours
// hold the flag and an index, so their values are not colours to draw with directly.
std::span<const CXNamedColors::NamedColor> CXNamedColors::Table() { return kNamedColors; }

void CXNamedColors::ParseColor(const QString& value)
{
    const QStringView v(value);
    // Black is the result for text that matches no form, so a caller cannot tell an unknown name
    // from "Black".
    m_color = 0;
    // The comma is tested first, so a text with a comma is read as channels whatever else it
    // contains.
    if (const qsizetype comma = v.indexOf(u','); comma >= 0) {
        const QStringView rest = v.mid(comma + 1);
        const qsizetype second = rest.indexOf(u',');
        // "255,128,0" gives the channels 255, 128 and 0. With one comma, as in "10,20", blue is 0,
        // and anything after a third comma is ignored.
        m_color = RGB(Channel(v.left(comma)), Channel(rest), second >= 0 ? Channel(rest.mid(second + 1)) : 0);
        return;
    }
    // The length is that of the whole text, so the short form with three digits does not come in
    // here and goes on to the names.
    if (const qsizetype hash = v.indexOf(u'#'); hash >= 0 && v.size() == 7) {
        const QStringView hex = v.mid(hash + 1);
        // "#FF8000" splits into FF, 80 and 00, giving 255, 128 and 0. A pair beyond the end is an
        // empty view and counts as 0.
        m_color = RGB(HexPair(hex), HexPair(hex.mid(2)), HexPair(hex.mid(4)));
        return;
    }
    // The whole text has to equal a name apart from case; spaces around it are not trimmed, so "
    // Red" stays black.
    for (const NamedColor& named : kNamedColors)
        if (v.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
            // For a system colour this stores the flagged index, which GetRGB resolves later.
            m_color = named.value;
            return;
        }
}

COLORREF CXNamedColors::GetRGB() const
{
    // Callers that draw need this value and not m_color, because a flagged index is no colour.
    // Ordinary values pass through unchanged.
    return IsSystemColor() ? GetSysColor(int(m_color & 0xFF)) : m_color;
}
