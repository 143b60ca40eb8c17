/*
 * Draws diagram texts in the table's cell font and colour, at positions given relative to the
 * body. The constructor copies the grid origin, face, size and style out of the table and builds
 * the font, brush and format once, so later changes to the table don't reach an existing writer.
 * Alignment is state of the writer: a change holds for each later Draw until it is set again.
 */
#include "table/templates/diagrams/DiagramTextWriter.h"

#include "table/CTableObject.h"
#include "table/templates/diagrams/DiagramFigures.h"

#include "platform/gdiplus/Graphics.h"

#include <algorithm>

namespace {

// The styles are bit flags, so they combine by OR: bold (1) with an extra underline (4) gives 5.
int32_t ContentStyle(const CTableObject& t, int32_t extra)
{
    return (t.m_bCellBold ? Gdiplus::FontStyleBold : 0) | (t.m_bCellItalic ? Gdiplus::FontStyleItalic : 0) | extra;
}

// A stored size past the largest face a document keeps is drawn at that face.
float ContentSize(const CTableObject& t) { return float(std::min<int64_t>(t.m_nCellFontSize, kMaxDiagramFontSize)); }

} // namespace

// m_font is built from m_face, m_size and m_style, so those three must stay declared before it in
// the class; members are initialised in declaration order, not in the order of this list.
DiagramTextWriter::DiagramTextWriter(const CTableObject& table, int32_t extraStyle)
    : m_x0(table.m_fGridX), m_y0(table.m_fGridY), m_face(table.m_strCellFont.ToQString()),
      m_style(ContentStyle(table, extraStyle)), m_size(ContentSize(table)),
      m_font(m_face, m_size, m_style, Gdiplus::UnitPixel), m_brush(DiagramColor(table.m_clrCellText))
{
    m_format.SetAlignment(Gdiplus::StringAlignmentCenter);
    m_format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
}

DiagramTextWriter::DiagramTextWriter(const CTableObject& table, OwnStyle own)
    : m_x0(table.m_fGridX), m_y0(table.m_fGridY), m_face(table.m_strCellFont.ToQString()), m_style(own.style),
      m_size(ContentSize(table)), m_font(m_face, m_size, m_style, Gdiplus::UnitPixel),
      m_brush(DiagramColor(table.m_clrCellText))
{
    Align(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
}

void DiagramTextWriter::Draw(Gdiplus::Graphics* g, const QString& text, float x, float y, float w, float h) const
{
    if (g && !text.isEmpty())
        g->DrawString(text, &m_font, Gdiplus::RectF(m_x0 + x, m_y0 + y, w, h), &m_format, &m_brush);
}

// Only the horizontal alignment changes; the vertical one stays as it was.
void DiagramTextWriter::AlignNear() { m_format.SetAlignment(Gdiplus::StringAlignmentNear); }

void DiagramTextWriter::Align(Gdiplus::StringAlignment horizontal, Gdiplus::StringAlignment vertical)
{
    m_format.SetAlignment(horizontal);
    m_format.SetLineAlignment(vertical);
}

// The marks are given by character code, so they don't depend on the encoding of the source file.
QString DiagramGuillemets(const QString& word) { return QString(QChar(171)) + word + QString(QChar(187)); }

QString DiagramTextOr(const QString& text, const char* fallback)
{
    // Only an empty text is replaced; one made of spaces is kept. The fallback is read as UTF-8.
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}
