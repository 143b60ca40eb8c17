#include "platform/gdi/CPen.h"

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    if (style < PS_SOLID || style > PS_INSIDEFRAME || width < 0)
        return FALSE;
    return Adopt(new GdiPen(style, width, color));
}
