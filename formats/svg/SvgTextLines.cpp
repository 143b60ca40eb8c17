#include "formats/svg/SvgTextLines.h"

#include "formats/svg/SvgElementWriters.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/gdiplus/TextLayout.h"
#include "text/CTextObject.h"

#include <algorithm>
#include <cmath>

namespace {

// Room a record of painting gives: every coordinate a page holds.
constexpr int kRecordSide = 1 << 24;

bool SameFrame(const QTransform& a, const QTransform& b)
{
    const double e = 1e-6;
    return std::fabs(a.m11() - b.m11()) < e && std::fabs(a.m12() - b.m12()) < e && std::fabs(a.m21() - b.m21()) < e &&
           std::fabs(a.m22() - b.m22()) < e && std::fabs(a.dx() - b.dx()) < e && std::fabs(a.dy() - b.dy()) < e;
}

COLORREF ColorrefOfArgb(Gdiplus::ARGB argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

// The laid lines of one string in its layout box, each anchored where the format aligns it.
// Lines the box clips away wholly are not shown, so they are left out.
void AddLaidLines(const QString& text, const QString& face, Gdiplus::INT style, float emSize, const Gdiplus::RectF& box,
                  const Gdiplus::StringFormat& format, COLORREF colour, std::vector<SvgTextLine>& out)
{
    const Gdiplus::FontFamily family(face);
    Gdiplus::TextLayout layout;
    if (layout.Lay(text, &family, style, emSize, box, &format) != Gdiplus::Ok)
        return;
    const int anchor = format.GetAlignment() == Gdiplus::StringAlignmentCenter ? 1
                       : format.GetAlignment() == Gdiplus::StringAlignmentFar  ? 2
                                                                                : 0;
    for (const Gdiplus::TextLayout::Line& line : layout.Lines()) {
        const QString shown = text.mid(line.firstChar, line.charCount).trimmed();
        if (shown.isEmpty())
            continue;
        if (layout.Clips() && (line.top >= layout.ClipRect().GetBottom() ||
                               line.top + layout.LineHeight() <= layout.ClipRect().Y))
            continue;
        SvgTextLine l;
        l.text = shown;
        l.x = double(line.left) + (anchor == 1 ? double(line.advance) / 2 : anchor == 2 ? double(line.advance) : 0.0);
        l.y = double(line.baseline);
        l.anchor = anchor;
        l.colour = colour;
        l.face = face;
        l.size = emSize;
        out.push_back(l);
    }
}

} // namespace

SvgTextLayout PaintedTextLines(CTextObject& text)
{
    SvgTextLayout layout;
    if (text.m_strText.IsEmpty() || text.m_bVertical)
        return layout;
    Gdiplus::GraphicsRecorder record;
    {
        Gdiplus::Graphics graphics(&record, kRecordSide, kRecordSide);
        text.DrawToGraphics(&graphics);
    }
    std::vector<Gdiplus::GraphicsCall> calls = record.Named(QStringLiteral("DrawString"));
    layout.paintsNothing = calls.empty();
    // A shadow is painted first in its own colour: the lines are those in the text's colour.
    const Gdiplus::ARGB ink = CTextObject::OpaqueColor(text.m_clrLine);
    if (std::any_of(calls.begin(), calls.end(), [&](const Gdiplus::GraphicsCall& c) { return c.brushColor == ink; }))
        calls.erase(std::remove_if(calls.begin(), calls.end(),
                                   [&](const Gdiplus::GraphicsCall& c) { return c.brushColor != ink; }),
                    calls.end());
    const bool shared = std::all_of(calls.begin(), calls.end(), [&](const Gdiplus::GraphicsCall& c) {
        return SameFrame(c.worldToDevice, calls.front().worldToDevice);
    });
    for (const Gdiplus::GraphicsCall& call : calls) {
        if (call.formatFlags & Gdiplus::StringFormatFlagsDirectionVertical)
            continue;
        Gdiplus::StringFormat format(call.formatFlags);
        format.SetAlignment(Gdiplus::StringAlignment(call.alignment));
        format.SetLineAlignment(Gdiplus::StringAlignment(call.lineAlignment));
        const size_t first = layout.lines.size();
        AddLaidLines(call.text, call.fontFamily, call.fontStyle, call.fontEm, call.layout, format,
                     ColorrefOfArgb(call.brushColor), layout.lines);
        if (shared)
            continue;
        // A space between letters placed one by one keeps its place, so that the words stay
        // apart for a reader that puts the letters together again.
        if (first == layout.lines.size() && !call.text.isEmpty() && call.text.trimmed().isEmpty()) {
            SvgTextLine space;
            space.text = QStringLiteral(" ");
            space.anchor = format.GetAlignment() == Gdiplus::StringAlignmentCenter ? 1 : 0;
            space.x = call.layout.X;
            space.y = call.layout.Y;
            space.colour = ColorrefOfArgb(call.brushColor);
            space.face = call.fontFamily;
            space.size = call.fontEm;
            layout.lines.push_back(space);
        }
        // Lines that turn each their own way stand where their frame puts them, turned by it.
        const QTransform& t = call.worldToDevice;
        for (size_t i = first; i < layout.lines.size(); ++i) {
            SvgTextLine& l = layout.lines[i];
            const QPointF p = t.map(QPointF(l.x, l.y));
            l.x = p.x();
            l.y = p.y();
            l.turn = std::atan2(t.m12(), t.m11()) * 180.0 / 3.14159265358979323846;
        }
    }
    if (shared && !calls.empty()) {
        const QTransform& t = calls.front().worldToDevice;
        if (t.type() <= QTransform::TxTranslate) {
            for (SvgTextLine& l : layout.lines) {
                l.x += t.dx();
                l.y += t.dy();
            }
        } else {
            layout.frame = t;
        }
    }
    return layout;
}

std::vector<SvgTextLine> BoxTextLines(const QString& text, const QString& face, int size, int anchor, double x,
                                      double y, double width, double height)
{
    std::vector<SvgTextLine> lines;
    if (text.isEmpty() || size <= 0 || width <= 0 || height <= 0)
        return lines;
    Gdiplus::StringFormat format;
    format.SetAlignment(anchor == 0   ? Gdiplus::StringAlignmentNear
                        : anchor == 1 ? Gdiplus::StringAlignmentCenter
                                      : Gdiplus::StringAlignmentFar);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    AddLaidLines(text, face, Gdiplus::FontStyleRegular, float(size),
                 Gdiplus::RectF(float(x), float(y), float(width), float(height)), format, 0, lines);
    return lines;
}

QString SvgAnchorWord(int anchor)
{
    return anchor == 0 ? QStringLiteral("start") : anchor == 1 ? QStringLiteral("middle") : QStringLiteral("end");
}

void AddSvgTextLines(CElement& text, const std::vector<SvgTextLine>& lines, COLORREF colour, const QString& face,
                     float size)
{
    if (lines.empty())
        return;
    const SvgTextLine& first = lines.front();
    text.AddAttribute(QStringLiteral("x"), SvgFloat(first.x));
    text.AddAttribute(QStringLiteral("text-anchor"), SvgAnchorWord(first.anchor));
    text.AddAttribute(QStringLiteral("y"), SvgFloat(first.y));
    auto ownLook = [&](const SvgTextLine& l) {
        return l.colour != colour || l.face != face || l.size != size || l.turn != 0.0;
    };
    if (lines.size() == 1 && !ownLook(first)) {
        text.m_strText = first.text;
        return;
    }
    text.m_strText.clear();
    for (const SvgTextLine& l : lines) {
        CElement span(QStringLiteral("tspan"));
        span.AddAttribute(QStringLiteral("x"), SvgFloat(l.x));
        span.AddAttribute(QStringLiteral("y"), SvgFloat(l.y));
        if (l.anchor != first.anchor)
            span.AddAttribute(QStringLiteral("text-anchor"), SvgAnchorWord(l.anchor));
        if (l.colour != colour)
            span.AddAttribute(QStringLiteral("fill"), SvgColor(l.colour));
        if (l.face != face)
            span.AddAttribute(QStringLiteral("font-family"), l.face);
        if (l.size != size)
            span.AddAttribute(QStringLiteral("font-size"), SvgFloat(l.size));
        if (l.turn != 0.0)
            span.AddAttribute(QStringLiteral("rotate"), SvgFloat(l.turn));
        span.m_strText = l.text;
        text.m_children.push_back(std::move(span));
    }
}
