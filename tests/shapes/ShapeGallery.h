#pragma once
// The gallery harness the shape tests share: a shape painted on white paper into a bitmap of
// its own, probes at named points, and all the cells laid out as one sheet on request.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Bitmap.h"

#include <memory>
#include <vector>

namespace gallery {

constexpr Gdiplus::ARGB kPaper = 0xFFFFFFFF;

// The shape's body (`DrawToGraphics`) on white paper in a width x height bitmap.
std::unique_ptr<Gdiplus::Bitmap> PaintCell(CDrawObject& shape, int width, int height);

// With ZELTO_GALLERY_PNG set to a file name, the cells `columns` to a row, each in a slot as
// large as the largest cell, written there as one PNG; a non-empty `part` goes into the name
// before the extension, so that several sheets of one run keep apart.
void WriteSheet(const std::vector<std::unique_ptr<Gdiplus::Bitmap>>& cells, int columns, const char* part = "");

} // namespace gallery
