// The QFD symbols, kinds 996 to 1020: one "Wingdings" character each, turned into an outline
// as wide as the body, filled and stroked.
#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"

#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <cstdint>

namespace {

constexpr int32_t kFirstQFDKind = 996;

// The character of each kind, from 996 on.
static constexpr char16_t kQFDCodes[] = {
    108, 165, 164, 161, 110, 168, 117, 178, 251, 252, 139, 140, 141,
    142, 143, 144, 145, 146, 147, 148, 149, 225, 226, 171, 182,
};

} // namespace

void CTableObject::BuildQFDSymbolPath(Gdiplus::GraphicsPath* pPath)
{
    // The face is stored with the table: its font dialog shows the symbol's face.
    m_strCellFont = CString(QStringLiteral("Wingdings"));
    const int32_t index = m_nTableKind - kFirstQFDKind;
    if (!pPath || index < 0 || index >= int32_t(std::size(kQFDCodes)))
        return;
    const float em = float(m_nGridWidth) - 4.0f;
    if (!(em > 0.0f))
        return;
    const Gdiplus::FontFamily family(QStringLiteral("Wingdings"));
    Gdiplus::StringFormat format;
    // Centred across; the glyph hangs from the top of the body.
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    const Gdiplus::RectF body(m_fGridX, m_fGridY, float(m_nGridWidth), float(m_nGridHeight));
    pPath->AddString(QString(QChar(kQFDCodes[index])), &family, Gdiplus::FontStyleRegular, em, body, &format);
}

void CTableObject::DrawQFDSymbol(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::GraphicsPath glyph;
    BuildQFDSymbolPath(&glyph);
    // Always the solid fill colour, whatever the fill type.
    const Gdiplus::SolidBrush fill(DiagramColor(m_clrFill));
    pGraphics->FillPath(&fill, &glyph);
    const Gdiplus::Pen pen(DiagramColor(m_clrLine), float(m_nLineWidth));
    pGraphics->DrawPath(&pen, &glyph);
}
