#pragma once
// The corner box of an outline made of parts (copies, extrusion faces), grown part by part
// from each part's corner points. The box of the whole outline is the union of its parts'
// boxes; finding it part by part keeps an outline of many parts from costing the square of
// their number. It starts as the corner update starts, at (65535, 65535)-(0, 0).
#include "platform/gdiplus/GdiplusTypes.h"

struct CornerBox {
    float minX = 65535.0f, minY = 65535.0f, maxX = 0.0f, maxY = 0.0f;

    // Grows the box by corner points in the order top-left, top-right, bottom-left,
    // bottom-right.
    void Add(const Gdiplus::PointF* c)
    {
        minX = c[0].X < minX ? c[0].X : minX;
        minY = c[0].Y < minY ? c[0].Y : minY;
        maxX = c[3].X > maxX ? c[3].X : maxX;
        maxY = c[3].Y > maxY ? c[3].Y : maxY;
    }
    // Writes the box as corner points in the same order.
    void Store(Gdiplus::PointF* c) const
    {
        c[0] = Gdiplus::PointF(minX, minY);
        c[1] = Gdiplus::PointF(maxX, minY);
        c[2] = Gdiplus::PointF(minX, maxY);
        c[3] = Gdiplus::PointF(maxX, maxY);
    }
};
