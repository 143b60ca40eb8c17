// The cell texts of the flowchart-family symbols and of the form table: every cell in its grid
// rectangle, with its fill, its symbol character or its own formatting when it has them.
#include "table/CTableObject.h"
#include "table/TableCellFormat.h"
#include "table/templates/diagrams/DiagramFigures.h"

#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <algorithm>
#include <cmath>

using Gdiplus::RectF;

namespace {

// The table's size plus a cell's addend, kept within what a face can be made at.
int64_t OwnSize(const CTableObject& t, const TableCellRecord& c)
{
    return std::min<int64_t>(int64_t(c.nSymbolSize) + int64_t(t.m_nCellFontSize), kMaxDiagramFontSize);
}

void DrawText(Gdiplus::Graphics& g, const QString& text, const Gdiplus::Font& font, const RectF& r,
              const Gdiplus::StringFormat& format, const Gdiplus::Brush& brush)
{
    if (!text.isEmpty())
        g.DrawString(text, &font, r, &format, &brush);
}

} // namespace

void CTableObject::DrawFlowchartText(Gdiplus::Graphics* g)
{
    if (!g || !HasArrays())
        return;
    const Gdiplus::Pen pen(DiagramColor(m_clrHorzLine), float(m_nHorzLineWidth));
    const QString face = m_strCellFont.ToQString();
    const Gdiplus::Font font(face, float(m_nCellFontSize),
                             (m_bCellBold ? Gdiplus::FontStyleBold : 0) | (m_bCellItalic ? Gdiplus::FontStyleItalic : 0),
                             Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush brush(DiagramColor(m_clrCellText));
    Gdiplus::StringFormat format;
    const int32_t rows = std::max(0, m_nRows), columns = std::max(0, m_nColumns);
    const float bodyHeight = float(m_nGridHeight);
    // Long forms are painted a screenful at a time: cells wholly outside what the graphics
    // shows are passed over. Filled cells are outlined, so their pen reaches past the cell.
    const RectF visible = VisibleWorldArea(*g, std::abs(float(m_nHorzLineWidth)));
    float y = 0.0f;
    for (int32_t r = 0; r < rows && m_fGridY + y <= visible.GetBottom(); ++r) {
        const float h = RowHeightAt(r);
        const bool lastRow = r == rows - 1;
        // A filled cell of the last row reaches the bottom of the body.
        const float fillHeight = lastRow ? bodyHeight - y : h;
        if (m_fGridY + y + std::max(h, fillHeight) >= visible.Y) {
            float x = 0.0f;
            for (int32_t c = 0; c < columns && m_fGridX + x <= visible.GetRight(); ++c) {
                const float w = ColumnWidthAt(c);
                if (m_fGridX + x + w >= visible.X) {
                    const TableCellRecord& cell = CellOrBlank(r, c);
                    format.SetAlignment(TableTextAlignment(cell.bOwnAlign ? cell.nAlign : ColumnAlignAt(c)));
                    format.SetLineAlignment(TableLineAlignment(cell.nVAlign));
                    const RectF box(m_fGridX + x, m_fGridY + y, w, h);
                    if (cell.bFill) {
                        const Gdiplus::SolidBrush fill(DiagramColor(cell.clrFill));
                        const Gdiplus::Rect area(TruncToInt(m_fGridX + x), TruncToInt(m_fGridY + y), TruncToInt(w),
                                                 TruncToInt(fillHeight));
                        g->FillRectangle(&fill, area);
                        g->DrawRectangle(&pen, area);
                    }
                    const Gdiplus::SolidBrush own(DiagramColor(cell.clrText));
                    if (cell.bSymbol && cell.nSymbolFont != 0) {
                        // A symbol's size is not clamped; at 0 or less the face cannot be made.
                        const int64_t size = OwnSize(*this, cell);
                        if (size > 0)
                            DrawText(*g, QString(QChar(char16_t(cell.nCharCode & 0xFFFF))),
                                     Gdiplus::Font(TableSymbolFace(cell.nSymbolFont), float(size), Gdiplus::FontStyleRegular,
                                                   Gdiplus::UnitPixel),
                                     box, format, own);
                    } else if (cell.nStyle != 0 || cell.clrText != 0 || cell.bUnderline || cell.nSymbolSize != 0) {
                        const int32_t style = (cell.nStyle >= 1 && cell.nStyle <= 3 ? cell.nStyle : Gdiplus::FontStyleRegular) |
                                              (cell.bUnderline ? Gdiplus::FontStyleUnderline : 0);
                        const float size = float(std::max<int64_t>(6, OwnSize(*this, cell)));
                        DrawText(*g, FixedText(cell.szText), Gdiplus::Font(face, size, style, Gdiplus::UnitPixel), box,
                                 format, own);
                    } else {
                        DrawText(*g, FixedText(cell.szText), font, box, format, brush);
                    }
                }
                x += w;
            }
        }
        y += h;
    }
}
