#pragma once
// The points of a GDI line, from the start up to but without the end point (integer
// Bresenham): the pixels LineTo sets, and the points LineDDA hands to its callback.
#include "platform/mfc/WinTypes.h"

#include <algorithm>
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
    // Worked out wide: ends far apart overflow an int.
    const int64_t dx = std::abs(int64_t(x1) - x0), dy = std::abs(int64_t(y1) - y0);
    const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
    int64_t x = x0, y = y0;
    if (dx >= dy) {
        int64_t err = dx / 2;
        for (int64_t i = 0; i < dx; ++i) {
            visit(int(x), int(y));
            x += sx;
            err -= dy;
            if (err < 0) {
                y += sy;
                err += dx;
            }
        }
    } else {
        int64_t err = dy / 2;
        for (int64_t i = 0; i < dy; ++i) {
            visit(int(x), int(y));
            y += sy;
            err -= dx;
            if (err < 0) {
                x += sx;
                err += dy;
            }
        }
    }
}

// The walk of WalkLine restricted to its points inside left..right x top..bottom: the points
// before and after are not walked, `skip(count)` hears how many there were (so a dash pattern
// keeps its phase), and the work is bounded by the rectangle, not by the line's length.
template <typename Visit, typename Skip>
void WalkLineWithin(int x0, int y0, int x1, int y1, int left, int top, int right, int bottom, Visit&& visit,
                    Skip&& skip)
{
    const int64_t dx = std::abs(int64_t(x1) - x0), dy = std::abs(int64_t(y1) - y0);
    const bool xMajor = dx >= dy;
    const int64_t n = xMajor ? dx : dy;   // steps, one point each
    const int64_t d = xMajor ? dy : dx;   // steps along the minor axis over the line
    if (n == 0)
        return;
    const int64_t sMajor = (xMajor ? x1 >= x0 : y1 >= y0) ? 1 : -1;
    const int64_t sMinor = (xMajor ? y1 >= y0 : x1 >= x0) ? 1 : -1;
    const int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    const int64_t majorLo = xMajor ? left : top, majorHi = xMajor ? right : bottom;
    const int64_t minorLo = xMajor ? top : left, minorHi = xMajor ? bottom : right;
    const int64_t e0 = n / 2;
    // The minor steps taken before point i: the error term stays within 0..n - 1.
    auto minorSteps = [&](int64_t i) {
        const __int128 t = __int128(i) * d - e0;
        return t <= 0 ? int64_t(0) : int64_t((t + n - 1) / n);
    };
    // The points i whose coordinate along an axis (start c0, direction s, k(i) steps) lies in
    // lo..hi, as a range of i.
    int64_t first = 0, last = n - 1;
    auto keepMajor = [&](int64_t lo, int64_t hi) {
        const int64_t a = sMajor > 0 ? lo - major0 : major0 - hi, b = sMajor > 0 ? hi - major0 : major0 - lo;
        first = std::max(first, a);
        last = std::min(last, b);
    };
    keepMajor(majorLo, majorHi);
    if (d > 0 && first <= last) {
        // k(i) is non-decreasing: the points with kLo <= k(i) <= kHi form one range.
        const int64_t kLo = sMinor > 0 ? minorLo - minor0 : minor0 - minorHi;
        const int64_t kHi = sMinor > 0 ? minorHi - minor0 : minor0 - minorLo;
        if (kHi < 0) {
            last = -1;
        } else {
            // k(i) <= K exactly when i d - e0 <= K n.
            const __int128 upper = (__int128(kHi) * n + e0) / d;
            last = int64_t(std::min<__int128>(last, upper));
            if (kLo > 0) {
                const __int128 lower = (__int128(kLo - 1) * n + e0) / d + 1;
                first = int64_t(std::max<__int128>(first, lower));
            }
        }
    } else if (d == 0 && (minor0 < minorLo || minor0 > minorHi)) {
        last = -1;
    }
    if (first > last) {
        skip(n);
        return;
    }
    skip(first);
    for (int64_t i = first; i <= last; ++i) {
        const int64_t major = major0 + sMajor * i, minor = minor0 + sMinor * minorSteps(i);
        visit(int(xMajor ? major : minor), int(xMajor ? minor : major));
    }
    skip(n - 1 - last);
}
