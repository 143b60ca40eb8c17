#pragma once
// What the matrix charts share beyond every chart's conventions: the table's counts and
// measures clamped for layout, truncation of single-precision layouts, the two cell rules of a
// box, boxes painted from their cell, rotated labels and lightness ladders.
#include "table/templates/business/ChartConventions.h"

#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/Graphics.h"

#include <cstdint>

// The layout counts of a matrix: rows and columns as stored, clamped to what a chart draws.
struct MatrixCounts {
    int32_t rows = 0;
    int32_t columns = 0;
};
MatrixCounts MatrixCountsOf(const CTableObject& table);

// A layout value truncated toward zero to whole units. The layouts multiply by single-precision
// constants and divide before truncating, so they are worked in double from the float constant
// (0.9f x 160 / 2 gives 71). Values beyond any page, and values that are not finite, are held
// to a bound so that sums of them stay finite integers.
int32_t MatrixTrunc(double value);
// The integer quotient of a layout value by a count; 0 where the count is not positive.
int32_t MatrixDiv(int32_t value, int32_t count);

// Row k's height and column j's width as stored, 0 for a record the table lacks.
double MatrixRowHeight(const CTableObject& table, int64_t k);
double MatrixColumnWidth(const CTableObject& table, int64_t j);
// Row k's and column j's names, empty for a record the table lacks.
QString MatrixRowName(const CTableObject& table, int64_t k);
QString MatrixColumnName(const CTableObject& table, int64_t j);

// The cell of the box in box row r and box column c: column first (the header grids and the
// uniform grids 785, 792 and 798, which show the table transposed) or row first (the cards and
// the axis grids).
int64_t MatrixColumnFirstCell(const CTableObject& table, int64_t r, int64_t c);
int64_t MatrixRowFirstCell(const CTableObject& table, int64_t r, int64_t c);

// A cell's fill; a cell the table lacks shows the table's fill.
COLORREF MatrixCellFill(const CTableObject& table, const TableCellRecord* cell);
// A cell's text in `font` into `box` with the cell's own alignments; nothing for a missing cell.
void DrawMatrixCellText(Gdiplus::Graphics& g, const TableCellRecord* cell, const ChartFont& font,
                        const Gdiplus::RectF& box);
// The usual box: the cell's fill, the outline in `pen`, the cell's text in `font`.
void PaintMatrixCellBox(Gdiplus::Graphics& g, const CTableObject& table, const TableCellRecord* cell,
                        const Gdiplus::Pen& pen, const ChartFont& font, const Gdiplus::RectF& box);
// A rectangle filled with `brush` and outlined with `pen`.
void FillStrokeRect(Gdiplus::Graphics& g, const Gdiplus::Brush& brush, const Gdiplus::Pen& pen,
                    const Gdiplus::RectF& box);
// A closed polygon filled with `brush` and outlined with `pen`.
void FillStrokePolygon(Gdiplus::Graphics& g, const Gdiplus::Brush& brush, const Gdiplus::Pen& pen,
                       const Gdiplus::PointF* points, int count);

// `text` as glyph outlines in `font`, centred in `layout`, turned by `angle` degrees about
// `centre` and filled with the font's colour; the world transform is left as it was.
void FillRotatedLabel(Gdiplus::Graphics& g, const QString& text, const ChartFont& font,
                      const Gdiplus::RectF& layout, const Gdiplus::PointF& centre, float angle = -90.0f);

// A colour lowered by 2 lightness steps, once per call: the inner shading rings of the shaded
// boxes and quarters, each ring one step darker than the one before.
COLORREF MatrixShadeStep(COLORREF color);
inline constexpr int kMatrixShadeRings = 19;
inline constexpr float kMatrixShadeWidth = 20.0f;
