/*
 * Translates a table's stored numbers into GDI+ pens, colours, fonts and text for chart drawing. A
 * typical path goes from a grid position through ChartCellIndex to ChartCellText and on to
 * DrawChartText; a position without a cell becomes an empty string, which draws nothing. Codes
 * outside their known range fall back to a fixed choice, so drawing code can pass stored values
 * unchecked. The functions keep no state between calls.
 */
#include "table/templates/business/ChartConventions.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>

using Gdiplus::Color;
using Gdiplus::RectF;

// A stored -1 gives 0, and a count above kMaxChartItems gives kMaxChartItems.
int32_t ChartItemCount(int32_t stored) { return std::clamp(stored, 0, kMaxChartItems); }

Color ChartColor(COLORREF color) { return Color::FromCOLORREF(color); }

Gdiplus::DashStyle ChartDashStyle(int32_t style)
{
    // The stored order differs from the GDI+ enumeration, where 2 is dot; here 2 is dash-dot and 4
    // is dot. A code therefore has to go through this table and not through a cast.
    static constexpr Gdiplus::DashStyle kDashes[] = {Gdiplus::DashStyleSolid, Gdiplus::DashStyleDash,
                                                     Gdiplus::DashStyleDashDot, Gdiplus::DashStyleDashDotDot,
                                                     Gdiplus::DashStyleDot};
    return style >= 1 && style <= 4 ? kDashes[style] : Gdiplus::DashStyleSolid;
}

void SetChartLinePen(Gdiplus::Pen& pen, const CTableObject& table, bool bDashed)
{
    pen.SetColor(ChartColor(table.m_clrLine));
    pen.SetWidth(float(table.m_nLineWidth));
    // Solid is set explicitly, so a pen reused after a dashed line does not stay dashed.
    pen.SetDashStyle(bDashed ? ChartDashStyle(table.m_nVertLineStyle) : Gdiplus::DashStyleSolid);
}

Color ChartShade(COLORREF color, int amount)
{
    // The helpers take the amount's low byte, so lowering by n is raising by 256 - n.
    const DWORD rgb = LightenColor(color, amount & 0xFF);
    // The result is unpacked with red in bits 16 to 23. A COLORREF has red in its low byte, so
    // ChartColor is not interchangeable with this line.
    return Color(255, BYTE((rgb >> 16) & 0xFF), BYTE((rgb >> 8) & 0xFF), BYTE(rgb & 0xFF));
}

void SetChartArrowheads(Gdiplus::Pen& pen, const Gdiplus::CustomLineCap& cap, int32_t mode)
{
    // Mode 1 puts a head at the end, 2 at both ends and 3 at the start; other modes leave the
    // pen's caps as they were.
    if (mode == 2 || mode == 3)
        pen.SetCustomStartCap(&cap);
    if (mode == 1 || mode == 2)
        pen.SetCustomEndCap(&cap);
}

int64_t ChartCellIndex(const CTableObject& table, int64_t row, int64_t column)
{
    // Row and column count the headings when these are shown. With both headings and four columns,
    // row 2, column 3 gives 1 * 4 + 3 - 1 = 6. Row 0 is then the heading row and gives a negative
    // index in columns 0 to 3, which ChartCell answers with null.
    const int64_t shownRow = table.m_bNoColumnHeadings ? row : row - 1;
    return shownRow * int64_t(table.m_nColumns) + column - int64_t(table.m_bRowHeadings ? 1 : 0);
}

const TableCellRecord* ChartCell(const CTableObject& table, int64_t index)
{
    if (!table.m_pCells || table.m_nRows < 1 || table.m_nColumns < 1)
        return nullptr;
    // Multiplied in 64 bits, so large row and column counts do not overflow before the comparison.
    const int64_t count = int64_t(table.m_nRows) * int64_t(table.m_nColumns);
    return index >= 0 && index < count ? &table.m_pCells[index] : nullptr;
}

QString ChartCellText(const CTableObject& table, int64_t index)
{
    const TableCellRecord* cell = ChartCell(table, index);
    return cell ? FixedText(cell->szText) : QString();
}

const TableRowRecord* ChartRow(const CTableObject& table, int64_t index)
{
    // Null covers a missing row array as well as an index outside it, so callers have one case to
    // test.
    return table.m_pRows && index >= 0 && index < int64_t(table.m_nRows) ? &table.m_pRows[index] : nullptr;
}

namespace {

int32_t StyleOf(BOOL bold, BOOL italic)
{
    // The style values are bits: bold 1 and italic 2 together make 3, bold italic.
    return (bold ? Gdiplus::FontStyleBold : 0) | (italic ? Gdiplus::FontStyleItalic : 0);
}

} // namespace

ChartFont ChartContentFont(const CTableObject& t)
{
    return {t.m_strCellFont.ToQString(), float(t.m_nCellFontSize), StyleOf(t.m_bCellBold, t.m_bCellItalic),
            t.m_clrCellText};
}

ChartFont ChartColHeadingFont(const CTableObject& t)
{
    return {t.m_strColHeadingFont.ToQString(), float(t.m_nColHeadingFontSize),
            StyleOf(t.m_bColHeadingBold, t.m_bColHeadingItalic), t.m_clrColHeadingText};
}

ChartFont ChartRowHeadingFont(const CTableObject& t)
{
    return {t.m_strRowHeadingFont.ToQString(), float(t.m_nRowHeadingFontSize),
            StyleOf(t.m_bRowHeadingBold, t.m_bRowHeadingItalic), t.m_clrRowHeadingText};
}

void DrawChartText(Gdiplus::Graphics& g, const QString& text, const ChartFont& font, const RectF& layout,
                   Gdiplus::StringAlignment align, Gdiplus::StringAlignment lineAlign)
{
    if (text.isEmpty())
        return;
    // UnitPixel makes the stored size a pixel height, independent of the screen's resolution.
    const Gdiplus::Font face(font.face, font.size, font.style, Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush brush(ChartColor(font.color));
    Gdiplus::StringFormat format;
    format.SetAlignment(align);
    format.SetLineAlignment(lineAlign);
    g.DrawString(text, &face, layout, &format, &brush);
}

void DrawChartLabelSquare(Gdiplus::Graphics& g, const QString& text, const ChartFont& font,
                          const Gdiplus::PointF& centre, float h)
{
    // A centre of (50, 30) with h 10 gives a square from (40, 20) with sides of 20.
    DrawChartText(g, text, font, RectF(centre.X - h, centre.Y - h, 2 * h, 2 * h));
}

Gdiplus::StringAlignment ChartCellAlignment(int32_t code)
{
    // 1 is centre, 0 is near, and any other code, negative ones included, is far.
    return code == 1 ? Gdiplus::StringAlignmentCenter : code == 0 ? Gdiplus::StringAlignmentNear
                                                                  : Gdiplus::StringAlignmentFar;
}

void DrawCellStyledText(Gdiplus::Graphics& g, const QString& text, const TableCellRecord* cell, const QString& face,
                        int32_t size, COLORREF defaultColor, const RectF& layout)
{
    ChartFont font{face, float(size), Gdiplus::FontStyleRegular, defaultColor};
    Gdiplus::StringAlignment align = Gdiplus::StringAlignmentCenter, lineAlign = Gdiplus::StringAlignmentCenter;
    if (cell) {
        // nSymbolSize adds to the base size: 12 with 4 draws at 16. The sum is taken in 64 bits
        // and then capped; at zero or below, the base size is used as it is.
        if (cell->nSymbolSize > 0)
            font.size = float(std::min<int64_t>(int64_t(size) + cell->nSymbolSize, kMaxChartFontSize));
        static constexpr int32_t kStyles[] = {Gdiplus::FontStyleRegular, Gdiplus::FontStyleBold,
                                              Gdiplus::FontStyleItalic, Gdiplus::FontStyleBoldItalic};
        font.style = cell->nStyle >= 1 && cell->nStyle <= 3 ? kStyles[cell->nStyle] : Gdiplus::FontStyleRegular;
        if (cell->bUnderline)
            font.style |= Gdiplus::FontStyleUnderline;
        // Zero stands for no colour of its own, so a cell stored as black is drawn in
        // defaultColor.
        if (cell->clrText != 0)
            font.color = cell->clrText;
        // The cell's codes replace the centred default even when they are 0, which means near;
        // centring by default applies only without a cell.
        align = ChartCellAlignment(cell->nAlign);
        lineAlign = ChartCellAlignment(cell->nVAlign);
    }
    DrawChartText(g, text, font, layout, align, lineAlign);
}

void AddChartRoundRect(Gdiplus::GraphicsPath& path, const RectF& rect, float r)
{
    const float x = rect.X, y = rect.Y, w = rect.Width, h = rect.Height;
    // AddArc takes the size of the ellipse's box, so r is the corner's diameter: 10 rounds with a
    // radius of 5. The arcs run clockwise from the top left; GDI+ joins them with straight lines,
    // and CloseFigure adds the left edge.
    path.AddArc(x, y, r, r, 180.0f, 90.0f);
    path.AddArc(x + w - r, y, r, r, 270.0f, 90.0f);
    path.AddArc(x + w - r, y + h - r, r, r, 0.0f, 90.0f);
    path.AddArc(x, y + h - r, r, r, 90.0f, 90.0f);
    path.CloseFigure();
}
