#pragma once
// What every business-chart drawer shares: opaque colours, the line pen and its dash table,
// HLS shades, the arrow caps of the arrowhead mode, the cell index rule with bounds-checked
// cell and row reads, the three font groups, label squares and texts styled by their cell.
// Drawers create every GDI+ object per paint; these helpers only build or fill them.
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/StringFormat.h"
#include "table/CTableObject.h"

#include <QString>

#include <cstdint>

// A stored item count as a drawer may loop over it: negative counts draw no item, and beyond
// this many items overlap below a unit in any frame a page holds.
inline constexpr int32_t kMaxChartItems = 1000;
int32_t ChartItemCount(int32_t stored);

// The largest pixel size a cell's own size addend may raise a face to: the largest a
// document stores for the table's faces.
inline constexpr int32_t kMaxChartFontSize = 2000;

// A COLORREF drawn opaque (alpha 255).
Gdiplus::Color ChartColor(COLORREF color);
// The dash style of a stored line style: 1 dash, 2 dash-dot, 3 dash-dot-dot, 4 dot; every
// other value, the presets' 5 included, solid.
Gdiplus::DashStyle ChartDashStyle(int32_t style);
// The line pen: `m_clrLine` opaque, width `m_nLineWidth`, solid unless `bDashed`, when the
// dash style of `m_nVertLineStyle` applies.
void SetChartLinePen(Gdiplus::Pen& pen, const CTableObject& table, bool bDashed = false);
// A shade of `color`: `amount` added to its HLS lightness byte with 8-bit wrap-around, so a
// near-white colour raised by a large amount turns dark. Opaque.
Gdiplus::Color ChartShade(COLORREF color, int amount);

// The filled arrow cap of connector lines, and the ends it goes on by the arrowhead mode
// (`m_nTemplateStyle`): 1 the end, 2 both ends, 3 the start; 0 and every other value none.
inline constexpr float kChartArrowHeight = 6.0f;
inline constexpr float kChartArrowWidth = 4.0f;
void SetChartArrowheads(Gdiplus::Pen& pen, const Gdiplus::CustomLineCap& cap, int32_t mode);

// The cell index a chart drawer computes for (row, column): the row counted without the
// column-heading row while it is shown, less the row-heading base (`m_bRowHeadings`).
int64_t ChartCellIndex(const CTableObject& table, int64_t row, int64_t column);
// The cell at a row-major index, null outside the table's cells.
const TableCellRecord* ChartCell(const CTableObject& table, int64_t index);
// The cell's text, empty for a cell that does not exist.
QString ChartCellText(const CTableObject& table, int64_t index);
// Row record i, null outside the table's rows.
const TableRowRecord* ChartRow(const CTableObject& table, int64_t index);

// A font group of the table: face, pixel size, style and text colour.
struct ChartFont {
    QString face;
    float size = 0.0f;
    int32_t style = 0;
    COLORREF color = 0;
};
// The content font (cell font fields), the column-heading and the row-heading font, each with
// its own bold and italic flags and text colour.
ChartFont ChartContentFont(const CTableObject& table);
ChartFont ChartColHeadingFont(const CTableObject& table);
ChartFont ChartRowHeadingFont(const CTableObject& table);

// `text` in `font` into `layout` with a format of no flags aligned as given; an empty text
// draws nothing.
void DrawChartText(Gdiplus::Graphics& g, const QString& text, const ChartFont& font, const Gdiplus::RectF& layout,
                   Gdiplus::StringAlignment align = Gdiplus::StringAlignmentCenter,
                   Gdiplus::StringAlignment lineAlign = Gdiplus::StringAlignmentCenter);
// A label in the square of side 2h centred on `centre`: centred both ways, wrapped at the
// square's width and cut off at its edges.
void DrawChartLabelSquare(Gdiplus::Graphics& g, const QString& text, const ChartFont& font,
                          const Gdiplus::PointF& centre, float h);
// A cell's alignment code as a string alignment: 1 centre, 0 near, any other far.
Gdiplus::StringAlignment ChartCellAlignment(int32_t code);
// `text` styled by its cell: the face at `size` plus the cell's symbol size when that is above
// 0, its style code (1 bold, 2 italic, 3 both) and underline, its text colour when not 0 in
// place of `defaultColor`, and its own alignments. A missing cell draws regular and centred.
void DrawCellStyledText(Gdiplus::Graphics& g, const QString& text, const TableCellRecord* cell, const QString& face,
                        int32_t size, COLORREF defaultColor, const Gdiplus::RectF& layout);

// A closed rounded rectangle: quarter arcs of an r x r square in the corners, clockwise from
// the top-left (start angles 180, 270, 0 and 90), joined by the path's straight lines.
void AddChartRoundRect(Gdiplus::GraphicsPath& path, const Gdiplus::RectF& rect, float r);
