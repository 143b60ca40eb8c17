#pragma once
// Business charts as the library pane places them, painted on white paper or on the call
// recorder, for the chart tests of this folder.
#include "table/CTableObject.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"

#include <memory>

namespace charts {

constexpr Gdiplus::ARGB kPaper = 0xFFFFFFFF;

// A table of `kind` placed from the library pane at (x, y): its default size, no title, the
// kind's preset and empty cells, as the page view's placing step makes it.
std::unique_ptr<CTableObject> Placed(int32_t kind, int32_t x = 0, int32_t y = 0);

// The table painted through the view's draw path on white paper, w x h pixels, anti-aliased.
std::unique_ptr<Gdiplus::Bitmap> Paint(CTableObject& table, int width, int height);

// The table painted through the view's draw path on the call recorder.
struct Recorded {
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics{&recorder, 2000, 2000};
};
std::unique_ptr<Recorded> Record(CTableObject& table);

// The bounds of a recorded call's points in world units.
struct Bounds {
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
};
Bounds BoundsOf(const Gdiplus::GraphicsCall& call);

// Whether any pixel of the bitmap differs from paper.
bool HasInk(const Gdiplus::Bitmap& bitmap);

} // namespace charts
