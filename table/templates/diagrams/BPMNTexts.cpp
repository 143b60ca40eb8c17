// The labels of the BPMN symbols: cell 0 centred in a rectangle chosen by kind (three bands for
// the choreographies), and the horizontal pools' label written upward in their left band.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"

#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

using Gdiplus::RectF;

namespace {

bool In(int32_t kind, int32_t first, int32_t last) { return kind >= first && kind <= last; }

} // namespace

void CTableObject::DrawBPMNText(Gdiplus::Graphics* g)
{
    if (!g)
        return;
    const int32_t kind = m_nTableKind;
    const float cw = ColumnWidthAt(0), rh = RowHeightAt(0);
    const float x0 = m_fGridX, y0 = m_fGridY, H = float(m_nGridHeight);
    const QString face = m_strCellFont.ToQString();
    const int32_t style = (m_bCellBold ? Gdiplus::FontStyleBold : 0) | (m_bCellItalic ? Gdiplus::FontStyleItalic : 0);
    const float size = float(m_nCellFontSize);
    const Gdiplus::Font font(face, size, style, Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush brush(DiagramColor(m_clrCellText));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    const auto draw = [&](int64_t cell, const RectF& r) {
        const QString text = CellTextAt(cell);
        if (!text.isEmpty())
            g->DrawString(text, &font, r, &format, &brush);
    };
    if (kind == 156 || In(kind, 164, 166)) {
        draw(0, RectF(x0, y0, cw, 16));
        draw(1, RectF(x0, y0 + 16, cw, H - 32));
        draw(2, RectF(x0, y0 + H - 16, cw, 16));
    } else if (In(kind, 171, 258)) {
        // Below the symbol, centred on it and twice as wide.
        draw(0, RectF(x0 - 0.5f * cw - 4, y0 + rh, 2 * cw + 8, rh));
    } else if (kind == 157 || kind == 158) {
        draw(0, RectF(x0 - 4, y0 + rh, cw + 8, rh));
    } else if (kind == 112 || In(kind, 114, 121)) {
        // Clear of the markers at the bottom.
        draw(0, RectF(x0, y0, cw, rh - 8));
    } else if (kind == 151 || kind == 152) {
        draw(0, RectF(x0, y0, cw, 25));
    } else if (kind == 155) {
        draw(0, RectF(x0, y0 + 20, cw, rh - 20));
    } else if (kind == 149 || kind == 150) {
        // Written upward in the band 0 to 25 on the left, as a filled outline.
        const QString text = CellTextAt(0);
        if (text.isEmpty())
            return;
        const RectF band(x0 - 0.5f * rh + 12.5f, y0 + 0.5f * rh - 12.5f, rh, 25.0f);
        const Gdiplus::FontFamily family(face);
        Gdiplus::GraphicsPath label;
        label.AddString(text, &family, style, size, band, &format);
        Gdiplus::Matrix turn;
        turn.RotateAt(-90.0f, Gdiplus::PointF(band.X + 0.5f * band.Width, band.Y + 0.5f * band.Height));
        label.Transform(&turn);
        g->FillPath(&brush, &label);
    } else {
        draw(0, RectF(x0, y0, cw, rh));
    }
}
