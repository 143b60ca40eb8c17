#pragma once
// What the step charts share: the frame of one paint (the index base cleared, counts and
// sizes bounded), the cells of a step with white fill where the table has none, the outline
// recipes and the shadow copy filled under a part.
#include "table/templates/business/ChartConventions.h"

#include "platform/gdiplus/Brush.h"

#include <cstdint>

// The bounds a stored frame size is taken within, so that no product of the layout leaves an int.
inline constexpr int32_t kMaxStepSpan = 1 << 24;

// One paint's sizes: W, H, the step count (columns or rows) and the column width w = W / n.
struct StepFrame {
    int32_t W = 0, H = 0, n = 0, w = 0;
    int32_t nR = 0, nC = 0;
};
// Clears the index base (the drawers address cells as they stand) and takes the sizes;
// n is 0 when the table has no step to draw, and w is then 0 as well.
StepFrame StepColumns(CTableObject& table);
StepFrame StepRows(CTableObject& table);

// A step cell's fill (white where the cell does not exist), text and alignments.
Gdiplus::Color StepFill(const CTableObject& table, int64_t index);
// The cell's text in the content font in `layout`: centred, or placed by the cell's own
// alignment when `bOwnAlign`.
void DrawStepText(Gdiplus::Graphics& g, const CTableObject& table, int64_t index, const Gdiplus::RectF& layout,
                  bool bOwnAlign);

// The line pen, solid; and the same pen as the white outline of width 5. The outline pen of a
// kind is the one or the other.
void SetStepLinePen(Gdiplus::Pen& pen, const CTableObject& table);
void SetStepWhitePen(Gdiplus::Pen& pen);
void SetStepOutlinePen(Gdiplus::Pen& pen, const CTableObject& table, bool bWhite);

// Right chevron at column x = c over the band 0..b, with point depth w - 4w/5 and notch q.
void AddStepRightChevron(Gdiplus::GraphicsPath& path, int32_t c, int32_t w, int32_t b, int32_t q);
// Left chevron at column x = c over the band 0..b.
void AddStepLeftChevron(Gdiplus::GraphicsPath& path, int32_t c, int32_t w, int32_t b);
// Rounded box from the corners of its 20 x 20 arc boxes: (x0, y0) top-left, (x1, y1) bottom-right.
void AddStepRoundBox(Gdiplus::GraphicsPath& path, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// Pill of length L and end diameter d at (x, y).
void AddStepPill(Gdiplus::GraphicsPath& path, float x, float y, float L, float d);

// A part's shadow copy moved by (dx, dy) and filled with `shadow` (null: no shadow), then the
// part filled with `fill` and stroked with `pen`.
void PaintStepPart(Gdiplus::Graphics& g, const Gdiplus::GraphicsPath& path, const Gdiplus::Brush* shadow, float dx,
                   float dy, const Gdiplus::Brush& fill, const Gdiplus::Pen& pen);
