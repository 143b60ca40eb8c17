#include "platform/gdi/SysColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct SysColorEntry {
    int index;
    COLORREF classic;
    int role; // QPalette::ColorRole, or -1 where the palette has none
};

// Index order; the classic values stand where no palette role matches or no application runs.
static constexpr SysColorEntry kSysColors[] = {
    {COLOR_SCROLLBAR, RGB(200, 200, 200), -1},
    {COLOR_BACKGROUND, RGB(0, 0, 0), -1},
    {COLOR_ACTIVECAPTION, RGB(153, 180, 209), -1},
    {COLOR_INACTIVECAPTION, RGB(191, 205, 219), -1},
    {COLOR_MENU, RGB(240, 240, 240), QPalette::Window},
    {COLOR_WINDOW, RGB(255, 255, 255), QPalette::Base},
    {COLOR_WINDOWFRAME, RGB(100, 100, 100), -1},
    {COLOR_MENUTEXT, RGB(0, 0, 0), QPalette::WindowText},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0), QPalette::Text},
    {COLOR_CAPTIONTEXT, RGB(0, 0, 0), -1},
    {COLOR_ACTIVEBORDER, RGB(180, 180, 180), -1},
    {COLOR_INACTIVEBORDER, RGB(244, 247, 252), -1},
    {COLOR_APPWORKSPACE, RGB(171, 171, 171), -1},
    {COLOR_HIGHLIGHT, RGB(0, 120, 215), QPalette::Highlight},
    {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255), QPalette::HighlightedText},
    {COLOR_BTNFACE, RGB(240, 240, 240), QPalette::Button},
    {COLOR_BTNSHADOW, RGB(160, 160, 160), QPalette::Mid},
    {COLOR_GRAYTEXT, RGB(109, 109, 109), QPalette::PlaceholderText},
    {COLOR_BTNTEXT, RGB(0, 0, 0), QPalette::ButtonText},
    {COLOR_INACTIVECAPTIONTEXT, RGB(0, 0, 0), -1},
    {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255), QPalette::Light},
    {COLOR_3DDKSHADOW, RGB(105, 105, 105), QPalette::Shadow},
    {COLOR_3DLIGHT, RGB(227, 227, 227), QPalette::Midlight},
    {COLOR_INFOTEXT, RGB(0, 0, 0), QPalette::ToolTipText},
    {COLOR_INFOBK, RGB(255, 255, 225), QPalette::ToolTipBase},
    {COLOR_HOTLIGHT, RGB(0, 102, 204), QPalette::Link},
    {COLOR_GRADIENTACTIVECAPTION, RGB(185, 209, 234), -1},
    {COLOR_GRADIENTINACTIVECAPTION, RGB(215, 228, 242), -1},
    {COLOR_MENUHILIGHT, RGB(0, 120, 215), QPalette::Highlight},
    {COLOR_MENUBAR, RGB(240, 240, 240), QPalette::Window},
};

} // namespace

COLORREF GetSysColor(int index)
{
    for (const SysColorEntry& e : kSysColors) {
        if (e.index != index)
            continue;
        if (e.role < 0 || !qGuiApp)
            return e.classic;
        return QColorToColorref(QGuiApplication::palette().color(QPalette::Active, QPalette::ColorRole(e.role)));
    }
    return 0;
}
