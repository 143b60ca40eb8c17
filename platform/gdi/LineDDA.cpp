#include "platform/gdi/LineDDA.h"

BOOL LineDDA(int xStart, int yStart, int xEnd, int yEnd, LINEDDAPROC proc, LPARAM data)
{
    if (!proc)
        return FALSE;
    WalkLine(xStart, yStart, xEnd, yEnd, [&](int x, int y) { proc(x, y, data); });
    return TRUE;
}
