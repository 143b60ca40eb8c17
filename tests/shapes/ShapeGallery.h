#pragma once
// The gallery harness the shape tests share: a shape painted on white paper into a bitmap of
// its own, probes at named points, and all the cells laid out as one sheet on request.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"

#include <functional>
#include <span>

#include <memory>
#include <string>
#include <vector>

namespace gallery {

constexpr Gdiplus::ARGB kPaper = 0xFFFFFFFF;
// A catalogue shape of the galleries: placed kMargin in from the cell's corner, filled opaque.
constexpr int kMargin = 10;
constexpr int kCell = 120 + 2 * kMargin;
constexpr COLORREF kFill = RGB(40, 120, 200);
constexpr Gdiplus::ARGB kFillArgb = 0xFF2878C8;

// A point in the shape's own rectangle (0, 0, w, h) and whether it shows the fill.
struct Probe {
    int x, y;
    bool bFill;
};
struct GalleryKind {
    int32_t nKind;
    std::vector<Probe> wide;  // at 120 x 80
    std::vector<Probe> tall;  // at 80 x 120
};

// How many pixels of a cell show the fill colour, and how many anything but paper.
struct Ink {
    int fill = 0;
    int any = 0;
};
Ink CountInk(const Gdiplus::Bitmap& cell);

// A basic shape (group 4) of the category and kind with its defaults, exactly w x h at the
// margin, solid-filled with kFill and stroked black.
CDrawObject CatalogShape(int32_t category, int32_t kind, int w, int h);

// A science shape (group 8) of the category and kind with its defaults and default anchor,
// exactly w x h at the margin, stroked black; filled solid with kFill when `bFilled`.
CDrawObject ScienceShape(int32_t category, int32_t kind, int w, int h, bool bFilled);
// The same shape `margin` units in from the corner instead, its anchor placed there.
CDrawObject ScienceShapeAt(int32_t category, int32_t kind, int w, int h, bool bFilled, int margin);

// Every kind 1 to lastKind painted at 120 x 80 and 80 x 120 into cells of kCell x kCell,
// each probe checked, and the sheet written under `part` (see WriteSheet).
void PaintProbedGallery(int32_t category, int32_t lastKind, const std::vector<GalleryKind>& probes, const char* part);

// The shape's body (`DrawToGraphics`) on white paper in a width x height bitmap.
std::unique_ptr<Gdiplus::Bitmap> PaintCell(CDrawObject& shape, int width, int height);
// Whether two cells of one size hold the same pixels.
bool SamePixels(const Gdiplus::Bitmap& a, const Gdiplus::Bitmap& b);

// With ZELTO_GALLERY_PNG set to a file name, the cells `columns` to a row, each in a slot as
// large as the largest cell, written there as one PNG; a non-empty `part` goes into the name
// before the extension, so that several sheets of one run keep apart.
// A point of the shape's own rectangle and the colour a kind shows there.
struct ColorProbe {
    int x, y;
    Gdiplus::ARGB color;
};
struct KindProbes {
    int32_t nKind;
    std::vector<ColorProbe> probes;
};
// A probe's colour that stands for any ink: the point must not show paper.
constexpr Gdiplus::ARGB kAnyInk = 0x01000000;
// Checks the probes the table lists for `kind` on a cell whose shape starts `margin` units
// from the cell's corner.
void ExpectProbes(const Gdiplus::Bitmap& cell, int margin, int32_t kind, const std::vector<KindProbes>& table);

void WriteSheet(const std::vector<std::unique_ptr<Gdiplus::Bitmap>>& cells, int columns, const char* part = "");

// Each kind first to last, selected, over each frame with each anchor of the far ones (±2·10⁹):
// `draw` paints it and returns the calls, which must number fewer than maxCalls and lie at
// finite points.
void ExpectFarValuesFinite(int32_t firstKind, int32_t lastKind, std::span<const CRect> frames,
                           const std::function<CDrawObject(int32_t)>& make,
                           const std::function<std::vector<Gdiplus::GraphicsCall>(CDrawObject&)>& draw, size_t maxCalls);

// Paints the shape into a width x height cell under the crop set first: the crop must still
// be the clip afterwards, and nothing may show outside it.
void ExpectClipHolds(CDrawObject& shape, const Gdiplus::Rect& crop, int width, int height, const std::string& what);

// The calls a painter that takes the Graphics and the outline pen makes, recorded over a
// 1200 x 1200 target; the base of the painter tests' fixtures.
class PainterCalls {
public:
    using Painter = void (CDrawObject::*)(Gdiplus::Graphics*, Gdiplus::Pen*);
    explicit PainterCalls(Painter painter) : m_painter(painter) {}

    // The shape painted afresh with a black pen of the width: every call.
    std::vector<Gdiplus::GraphicsCall> Draw(CDrawObject& shape, float width = 1.0f);
    // The same paint: the calls of one name.
    std::vector<Gdiplus::GraphicsCall> Named(CDrawObject& shape, const char* name);

    Gdiplus::GraphicsRecorder m_recorder;
    Gdiplus::Graphics m_graphics{&m_recorder, 1200, 1200};

private:
    Painter m_painter;
};

} // namespace gallery
