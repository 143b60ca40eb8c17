#include "platform/gdi/CBrush.h"

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    return Adopt(new GdiBrush(BS_SOLID, color));
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return FALSE;
    return Adopt(new GdiBrush(BS_HATCHED, color, hatch));
}
