#include "platform/gdi/GdiObject.h"

#include "platform/gdi/GdiBrush.h"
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

struct StockEntry {
    int index;
    bool pen;
    int style;
    COLORREF color;
};

static constexpr StockEntry kStockObjects[] = {
    {WHITE_BRUSH, false, BS_SOLID, RGB(255, 255, 255)},
    {LTGRAY_BRUSH, false, BS_SOLID, RGB(192, 192, 192)},
    {GRAY_BRUSH, false, BS_SOLID, RGB(128, 128, 128)},
    {DKGRAY_BRUSH, false, BS_SOLID, RGB(64, 64, 64)},
    {BLACK_BRUSH, false, BS_SOLID, RGB(0, 0, 0)},
    {NULL_BRUSH, false, BS_NULL, RGB(0, 0, 0)},
    {WHITE_PEN, true, PS_SOLID, RGB(255, 255, 255)},
    {BLACK_PEN, true, PS_SOLID, RGB(0, 0, 0)},
    {NULL_PEN, true, PS_NULL, RGB(0, 0, 0)},
};

GdiObject* MakeStock(const StockEntry& e)
{
    GdiObject* object = e.pen ? static_cast<GdiObject*>(new GdiPen(e.style, 1, e.color))
                              : static_cast<GdiObject*>(new GdiBrush(e.style, e.color));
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
