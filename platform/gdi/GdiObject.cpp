#include "platform/gdi/GdiObject.h"

#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPen.h"

BOOL DeleteObject(HGDIOBJ object)
{
    if (!object)
        return FALSE;
    if (!object->IsStock())
        delete object;
    return TRUE;
}

namespace {

enum class StockKind { Pen, Brush, Font };

struct StockEntry {
    int index;
    StockKind kind;
    int style;         // pen or brush style; font height
    COLORREF color;    // font weight for fonts
    const char16_t* face;
};

static constexpr StockEntry kStockObjects[] = {
    {WHITE_BRUSH, StockKind::Brush, BS_SOLID, RGB(255, 255, 255), nullptr},
    {LTGRAY_BRUSH, StockKind::Brush, BS_SOLID, RGB(192, 192, 192), nullptr},
    {GRAY_BRUSH, StockKind::Brush, BS_SOLID, RGB(128, 128, 128), nullptr},
    {DKGRAY_BRUSH, StockKind::Brush, BS_SOLID, RGB(64, 64, 64), nullptr},
    {BLACK_BRUSH, StockKind::Brush, BS_SOLID, RGB(0, 0, 0), nullptr},
    {NULL_BRUSH, StockKind::Brush, BS_NULL, RGB(0, 0, 0), nullptr},
    {WHITE_PEN, StockKind::Pen, PS_SOLID, RGB(255, 255, 255), nullptr},
    {BLACK_PEN, StockKind::Pen, PS_SOLID, RGB(0, 0, 0), nullptr},
    {NULL_PEN, StockKind::Pen, PS_NULL, RGB(0, 0, 0), nullptr},
    {ANSI_VAR_FONT, StockKind::Font, 13, FW_NORMAL, u"Arial"},
    {SYSTEM_FONT, StockKind::Font, 16, FW_BOLD, u"Arial"},
    {DEFAULT_GUI_FONT, StockKind::Font, -11, FW_NORMAL, u"Arial"},
};

GdiObject* MakeStock(const StockEntry& e)
{
    GdiObject* object = nullptr;
    switch (e.kind) {
    case StockKind::Pen:
        object = new GdiPen(e.style, 1, e.color);
        break;
    case StockKind::Brush:
        object = new GdiBrush(e.style, e.color);
        break;
    case StockKind::Font: {
        LOGFONT lf;
        lf.lfHeight = e.style;
        lf.lfWeight = LONG(e.color);
        for (int i = 0; e.face[i] && i < 31; ++i)
            lf.lfFaceName[i] = e.face[i];
        object = new GdiFont(lf);
        break;
    }
    }
    object->MarkStock();
    return object;
}

} // namespace

HGDIOBJ GetStockObject(int index)
{
    constexpr int count = int(std::size(kStockObjects));
    // Made once and never freed, like the system's own stock objects.
    static GdiObject* const* objects = [] {
        static GdiObject* table[count];
        for (int i = 0; i < count; ++i)
            table[i] = MakeStock(kStockObjects[i]);
        return table;
    }();
    for (int i = 0; i < count; ++i) {
        if (kStockObjects[i].index == index)
            return objects[i];
    }
    return nullptr;
}
