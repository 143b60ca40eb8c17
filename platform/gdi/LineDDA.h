#pragma once
// The points of a GDI line, from the start up to but without the end point (integer
// Bresenham): the pixels LineTo sets, and the points LineDDA hands to its callback.
#include "platform/mfc/WinTypes.h"

#include <cstdint>
#include <cstdlib>

using LPARAM = intptr_t;
using LINEDDAPROC = void (*)(int x, int y, LPARAM data);

// Calls proc for every point of the line; FALSE without a callback.
BOOL LineDDA(int xStart, int yStart, int xEnd, int yEnd, LINEDDAPROC proc, LPARAM data);

// The same walk for any callable visit(x, y).
template <typename Visit>
void WalkLine(int x0, int y0, int x1, int y1, Visit&& visit)
{
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    int x = x0, y = y0;
    if (dx >= dy) {
        int err = dx / 2;
        for (int i = 0; i < dx; ++i) {
            visit(x, y);
            x += sx;
            err -= dy;
            if (err < 0) {
                y += sy;
                err += dx;
            }
        }
    } else {
        int err = dy / 2;
        for (int i = 0; i < dy; ++i) {
            visit(x, y);
            y += sy;
            err -= dx;
            if (err < 0) {
                x += sx;
                err += dy;
            }
        }
    }
}
