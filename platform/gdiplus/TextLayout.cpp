#include "platform/gdiplus/TextLayout.h"

#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/StringFormat.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Gdiplus {

namespace {

// One character of the text as the layout sees it.
struct TextUnit {
    char32_t code = 0;
    INT utf16Pos = 0;
    INT utf16Len = 1;
    quint32 glyph = 0;
    REAL advance = 0;
    bool space = false;   // a break opportunity, invisible at a line end
    bool newline = false; // "\n" (a "\r" before it is folded in)
    bool invisible = false;
};

// A character's glyph in a face and its advance at the face's design size.
struct GlyphMetric {
    quint32 glyph = 0;
    REAL advance = 0;
};

QString FaceKey(const QRawFont& face)
{
    // Layouts share the few sized faces FontFamily keeps (equal raw fonts share one engine):
    // each face's key is spelled out once, not for every string laid out in it.
    static QMutex mutex;
    static std::vector<std::pair<QRawFont, QString>> known;
    constexpr size_t kMaxFaces = 64;
    QMutexLocker lock(&mutex);
    for (const auto& [raw, key] : known)
        if (raw == face)
            return key;
    const QString key = face.familyName() + QLatin1Char('/') + face.styleName() + QLatin1Char('/') +
                        QString::number(face.weight()) + QLatin1Char('/') + QString::number(int(face.style()));
    if (!face.isValid())
        return key;
    if (known.size() >= kMaxFaces)
        known.clear();
    known.emplace_back(face, key);
    return key;
}

// Looking glyphs and advances up runs the face's programs again each time, and text is laid
// out word by word from the same few characters: each face keeps what it has looked up.
std::vector<GlyphMetric> DesignMetrics(const QRawFont& design, const std::vector<char32_t>& codes)
{
    static QMutex mutex;
    static QHash<QString, QHash<char32_t, GlyphMetric>> faces;
    constexpr qsizetype kMaxCodes = 65536;
    std::vector<GlyphMetric> out(codes.size());
    QMutexLocker lock(&mutex);
    QHash<char32_t, GlyphMetric>& known = faces[FaceKey(design)];
    if (known.size() > kMaxCodes)
        known.clear();
    QList<quint32> missing;
    std::vector<char32_t> missingCodes;
    for (size_t i = 0; i < codes.size(); ++i) {
        const auto it = known.constFind(codes[i]);
        if (it != known.constEnd()) {
            out[i] = *it;
            continue;
        }
        if (std::find(missingCodes.begin(), missingCodes.end(), codes[i]) != missingCodes.end())
            continue;
        const QList<quint32> one = design.glyphIndexesForString(QString::fromUcs4(&codes[i], 1));
        missing.append(one.isEmpty() ? 0 : one.front());
        missingCodes.push_back(codes[i]);
    }
    if (missingCodes.empty())
        return out;
    const QList<QPointF> advances = design.advancesForGlyphIndexes(missing, QRawFont::UseDesignMetrics);
    for (size_t k = 0; k < missingCodes.size(); ++k) {
        const qsizetype q = qsizetype(k);
        known.insert(missingCodes[k], {missing[q], q < advances.size() ? REAL(advances[q].x()) : 0});
    }
    for (size_t i = 0; i < codes.size(); ++i)
        out[i] = known.value(codes[i]);
    return out;
}

std::vector<TextUnit> MakeUnits(const QString& text, const FontFamily& family, const QRawFont& raw, REAL scale,
                                REAL emSize, REAL tabPitch)
{
    std::vector<TextUnit> units;
    const QList<uint> ucs4 = text.toUcs4();
    units.reserve(size_t(ucs4.size()));
    INT pos = 0;
    for (uint code : ucs4) {
        TextUnit u;
        u.code = family.IsSymbolFace() ? family.MapSymbolCode(code) : code;
        u.utf16Pos = pos;
        u.utf16Len = code > 0xFFFF ? 2 : 1;
        pos += u.utf16Len;
        if (code == '\n') {
            u.newline = true;
            // "\r\n" is one break: the "\r" becomes part of it.
            if (!units.empty() && units.back().code == '\r') {
                u.utf16Pos = units.back().utf16Pos;
                u.utf16Len += 1;
                units.pop_back();
            }
        }
        u.space = code == ' ' || code == '\t' || code == 0x3000;
        u.invisible = u.space || u.newline || code < 0x20 || u.code == 0;
        units.push_back(u);
    }
    // Glyphs and linear advances for the visible characters.
    const std::vector<GlyphMetric> metrics = [&] {
        std::vector<char32_t> codes;
        for (const TextUnit& u : units)
            if (!u.invisible || u.code == ' ')
                codes.push_back(u.code);
        return DesignMetrics(raw, codes);
    }();
    size_t k = 0;
    for (TextUnit& u : units) {
        if (u.invisible && u.code != ' ')
            continue;
        const GlyphMetric& m = metrics[k++];
        u.glyph = m.glyph;
        // A character the face lacks keeps its advance but draws no box.
        if (u.glyph == 0 && u.code != ' ')
            u.invisible = true;
        u.advance = m.advance * scale;
    }
    const REAL tab = tabPitch > 0 ? tabPitch : 4 * emSize;
    for (TextUnit& u : units)
        if (u.code == '\t')
            u.advance = tab;
    return units;
}

struct LineSpan {
    size_t first = 0, end = 0; // units [first, end) drawn; the break after them is not
    size_t next = 0;           // first unit of the next line
};

REAL SpanAdvance(const std::vector<TextUnit>& units, size_t first, size_t end, bool trailingSpaces)
{
    size_t last = end;
    if (!trailingSpaces)
        while (last > first && units[last - 1].space)
            --last;
    REAL w = 0;
    for (size_t i = first; i < last; ++i)
        w += units[i].advance;
    return w;
}

// Greedy breaking: at newlines always; at spaces when the next word would pass `width`; a
// word longer than a line is cut between characters.
std::vector<LineSpan> BreakLines(const std::vector<TextUnit>& units, bool wrap, REAL width)
{
    std::vector<LineSpan> lines;
    size_t i = 0;
    const size_t n = units.size();
    while (true) {
        LineSpan line;
        line.first = i;
        REAL w = 0;
        size_t lastBreak = SIZE_MAX; // index just after the last space run
        size_t j = i;
        bool ended = false;
        while (j < n) {
            const TextUnit& u = units[j];
            if (u.newline) {
                line.end = j;
                line.next = j + 1;
                ended = true;
                break;
            }
            if (wrap && !u.space && w + u.advance > width && j > i) {
                if (lastBreak != SIZE_MAX) {
                    line.end = lastBreak;
                    line.next = lastBreak;
                } else {
                    line.end = j;
                    line.next = j;
                }
                ended = true;
                break;
            }
            w += u.advance;
            if (u.space)
                lastBreak = j + 1;
            ++j;
        }
        if (!ended) {
            line.end = n;
            line.next = n;
        }
        lines.push_back(line);
        if (line.next >= n) {
            // A text ending in a newline has an empty last line.
            if (ended && line.next == n && units[n - 1].newline)
                lines.push_back({n, n, n});
            break;
        }
        i = line.next;
    }
    return lines;
}

} // namespace

void TextLayout::Clear()
{
    *this = TextLayout();
}

Status TextLayout::Lay(const QString& text, const FontFamily* family, INT style, REAL emSize, const RectF& layoutRect,
                       const StringFormat* format)
{
    const bool atPoint = layoutRect.Width == 0 && layoutRect.Height == 0;
    return LayOut(text, family, style, emSize, layoutRect, atPoint, format);
}

Status TextLayout::LayAtPoint(const QString& text, const FontFamily* family, INT style, REAL emSize,
                              const PointF& origin, const StringFormat* format)
{
    return LayOut(text, family, style, emSize, RectF(origin.X, origin.Y, 0, 0), true, format);
}

Status TextLayout::LayOut(const QString& text, const FontFamily* family, INT style, REAL emSize, const RectF& box,
                          bool atPoint, const StringFormat* format)
{
    Clear();
    if (!family || !std::isfinite(emSize) || !(emSize > 0) || !std::isfinite(box.X) || !std::isfinite(box.Y) ||
        !std::isfinite(box.Width) || !std::isfinite(box.Height))
        return InvalidParameter;
    if (!family->IsAvailable())
        return FontFamilyNotFound;
    const StringFormat& fmt = format ? *format : *StringFormat::GenericDefault();
    if (fmt.GetFormatFlags() & StringFormatFlagsDirectionVertical)
        return LayOutVertical(text, family, style, emSize, box, atPoint, fmt);
    // Metrics and advances come from the face at its design size, where they are whole
    // units, scaled linearly: at the em size Qt would round them to 1/64 pixel.
    m_design = family->DesignRawFont(style);
    if (!m_design.isValid() || m_design.unitsPerEm() <= 0)
        return FontFamilyNotFound;
    m_scale = emSize / REAL(m_design.unitsPerEm());
    m_emSize = emSize;
    m_style = style;
    m_padding = fmt.IsTypographic() ? 0.0f : emSize / 6.0f;
    m_lineHeight = REAL(m_design.ascent() + m_design.descent() + m_design.leading()) * m_scale;
    const REAL ascent = REAL(m_design.ascent()) * m_scale;
    const INT flags = fmt.GetFormatFlags();

    // Horizontal and vertical placement work per axis: a zero extent anchors at the point.
    const bool anchorX = atPoint || box.Width == 0;
    const bool anchorY = atPoint || box.Height == 0;
    const bool wrap = !anchorX && !(flags & StringFormatFlagsNoWrap);
    const REAL inner = box.Width - 2 * m_padding;
    const bool trailing = (flags & StringFormatFlagsMeasureTrailingSpaces) != 0;

    const std::vector<TextUnit> units = MakeUnits(text, *family, m_design, m_scale, emSize, fmt.TabPitch());
    std::vector<LineSpan> spans;
    if (!units.empty())
        spans = BreakLines(units, wrap, std::max(inner, 0.0f));

    // With a line limit only whole lines that fit the height are kept.
    if (!anchorY && (flags & StringFormatFlagsLineLimit)) {
        // Compared as a float first: a huge box must not overflow the conversion.
        const double fit = std::max(0.0, std::floor(double(box.Height) / double(m_lineHeight) + 1e-4));
        if (double(spans.size()) > fit)
            spans.resize(size_t(fit));
    }

    StringAlignment align = fmt.GetAlignment();
    if ((flags & StringFormatFlagsDirectionRightToLeft) && align != StringAlignmentCenter)
        align = align == StringAlignmentNear ? StringAlignmentFar : StringAlignmentNear;
    const StringAlignment lineAlign = fmt.GetLineAlignment();

    const REAL blockHeight = REAL(spans.size()) * m_lineHeight;
    REAL top = box.Y;
    if (anchorY) {
        if (lineAlign == StringAlignmentCenter)
            top = box.Y - blockHeight / 2;
        else if (lineAlign == StringAlignmentFar)
            top = box.Y - blockHeight;
    } else {
        if (lineAlign == StringAlignmentCenter)
            top = box.Y + (box.Height - blockHeight) / 2;
        else if (lineAlign == StringAlignmentFar)
            top = box.Y + box.Height - blockHeight;
    }

    REAL widest = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
        const LineSpan& s = spans[k];
        Line line;
        line.firstChar = s.first < units.size() ? units[s.first].utf16Pos : INT(text.size());
        const INT endPos = s.next < units.size() ? units[s.next].utf16Pos : INT(text.size());
        line.charCount = endPos - line.firstChar;
        line.advance = SpanAdvance(units, s.first, s.end, trailing);
        widest = std::max(widest, line.advance);
        line.top = top + REAL(k) * m_lineHeight;
        line.baseline = line.top + ascent;
        if (anchorX) {
            line.left = align == StringAlignmentNear     ? box.X + m_padding
                        : align == StringAlignmentCenter ? box.X - line.advance / 2
                                                         : box.X - m_padding - line.advance;
        } else {
            line.left = align == StringAlignmentNear     ? box.X + m_padding
                        : align == StringAlignmentCenter ? box.X + m_padding + (inner - line.advance) / 2
                                                         : box.X + box.Width - m_padding - line.advance;
        }
        REAL x = line.left;
        for (size_t i = s.first; i < s.end; ++i) {
            const TextUnit& u = units[i];
            if (!u.invisible)
                m_glyphs.push_back({u.glyph, PointF(x, line.baseline)});
            x += u.advance;
        }
        m_fitted = endPos;
        m_lines.push_back(line);
    }

    REAL boxWidth = m_lines.empty() ? 0 : widest + 2 * m_padding;
    if (wrap && box.Width > 0)
        boxWidth = std::min(boxWidth, box.Width);
    REAL boxHeight = blockHeight;
    if (!anchorY && box.Height > 0)
        boxHeight = std::min(boxHeight, box.Height);
    REAL boxX = box.X;
    if (anchorX) {
        if (align == StringAlignmentCenter)
            boxX = box.X - boxWidth / 2;
        else if (align == StringAlignmentFar)
            boxX = box.X - boxWidth;
    } else {
        if (align == StringAlignmentCenter)
            boxX = box.X + (box.Width - boxWidth) / 2;
        else if (align == StringAlignmentFar)
            boxX = box.X + box.Width - boxWidth;
    }
    const REAL boxY = anchorY ? top : std::max(top, box.Y);
    m_box = RectF(boxX, boxY, boxWidth, boxHeight);

    m_clip = !anchorX && !anchorY && !(flags & StringFormatFlagsNoClip);
    m_clipRect = m_clip ? box : RectF();
    return Ok;
}

// Lays the text out horizontally in the box turned a quarter, then turns the result back:
// the line direction u runs down the page, the stacking direction v across it.
Status TextLayout::LayOutVertical(const QString& text, const FontFamily* family, INT style, REAL emSize,
                                  const RectF& box, bool atPoint, const StringFormat& format)
{
    StringFormat turned(&format);
    const INT flags = format.GetFormatFlags();
    turned.SetFormatFlags(flags & ~(StringFormatFlagsDirectionVertical | StringFormatFlagsDirectionRightToLeft));
    const bool fromRight = (flags & StringFormatFlagsDirectionRightToLeft) != 0;
    const Status s = LayOut(text, family, style, emSize, RectF(0, 0, box.Height, box.Width), atPoint, &turned);
    if (s != Ok)
        return s;
    // v -> x: from the right edge (or the point) leftwards, or from the left edge rightwards.
    const REAL right = atPoint || box.Width == 0 ? box.X : box.X + box.Width;
    const REAL ascent = REAL(m_design.ascent()) * m_scale;
    auto columnLeft = [&](REAL lineTop) {
        return fromRight ? right - lineTop - m_lineHeight : box.X + lineTop;
    };
    std::vector<Glyph> glyphs;
    size_t g = 0;
    for (const Line& line : m_lines) {
        // The glyph's ascent points right, so its baseline sits the ascent left of the column's right side.
        const REAL baselineX = columnLeft(line.top) + m_lineHeight - ascent;
        for (; g < m_glyphs.size() && std::fabs(m_glyphs[g].position.Y - line.baseline) < 1e-4f; ++g)
            glyphs.push_back({m_glyphs[g].index, PointF(baselineX, box.Y + m_glyphs[g].position.X), true});
    }
    m_glyphs = std::move(glyphs);
    const RectF b = m_box;
    const REAL boxLeft = fromRight ? right - b.Y - b.Height : box.X + b.Y;
    m_box = RectF(boxLeft, box.Y + b.X, b.Height, b.Width);
    m_clipRect = m_clip ? box : RectF();
    return Ok;
}

namespace {

// Loading a glyph's outline runs the face's programs again each time: the outlines of the
// design-size faces are kept, as text is drawn word by word from the same few glyphs.
class DesignOutlines {
public:
    explicit DesignOutlines(const QRawFont& design) : m_design(design), m_lock(&Mutex())
    {
        QHash<quint32, QPainterPath>& outlines = Faces()[FaceKey(design)];
        if (outlines.size() >= kMaxOutlines)
            outlines.clear();
        m_outlines = &outlines;
    }
    const QPainterPath& Glyph(quint32 index)
    {
        auto it = m_outlines->find(index);
        if (it == m_outlines->end())
            it = m_outlines->insert(index, m_design.pathForGlyph(index));
        return *it;
    }

private:
    static constexpr qsizetype kMaxOutlines = 8192;
    static QMutex& Mutex()
    {
        static QMutex mutex;
        return mutex;
    }
    static QHash<QString, QHash<quint32, QPainterPath>>& Faces()
    {
        static QHash<QString, QHash<quint32, QPainterPath>> faces;
        return faces;
    }
    const QRawFont& m_design;
    QMutexLocker<QMutex> m_lock;
    QHash<quint32, QPainterPath>* m_outlines = nullptr;
};

}

QPainterPath TextLayout::DesignGlyphOutline(quint32 index) const
{
    DesignOutlines outlines(m_design);
    return outlines.Glyph(index);
}

QString TextLayout::FaceKey() const
{
    return Gdiplus::FaceKey(m_design);
}

QPainterPath TextLayout::GlyphOutlines() const
{
    QPainterPath out;
    if (m_glyphs.empty())
        return out;
    DesignOutlines outlines(m_design);
    // Last glyph first: the rasterizer keeps each scanline's cells in a list sorted by x and
    // walks it from the left for every new cell, so a line laid left to right costs the square
    // of its width. Coverage adds up the same in any order, so the pixels are identical.
    for (auto it = m_glyphs.rbegin(); it != m_glyphs.rend(); ++it) {
        const Glyph& g = *it;
        const QPainterPath& glyph = outlines.Glyph(g.index);
        if (!glyph.isEmpty())
            out.addPath(g.turned ? QTransform(0, m_scale, -m_scale, 0, g.position.X, g.position.Y).map(glyph)
                                 : QTransform(m_scale, 0, 0, m_scale, g.position.X, g.position.Y).map(glyph));
    }
    return out;
}

std::vector<RectF> TextLayout::Decorations() const
{
    std::vector<RectF> bars;
    const bool vertical = !m_glyphs.empty() && m_glyphs.front().turned;
    if (!m_design.isValid() || vertical || !(m_style & (FontStyleUnderline | FontStyleStrikeout)))
        return bars;
    const REAL thickness = std::max(REAL(m_design.lineThickness()) * m_scale, m_emSize / 20.0f);
    for (const Line& line : m_lines) {
        if (line.advance <= 0)
            continue;
        if (m_style & FontStyleUnderline)
            bars.emplace_back(line.left, line.baseline + REAL(m_design.underlinePosition()) * m_scale, line.advance, thickness);
        if (m_style & FontStyleStrikeout)
            bars.emplace_back(line.left, line.baseline - REAL(m_design.xHeight()) * m_scale / 2 - thickness / 2, line.advance, thickness);
    }
    return bars;
}

} // namespace Gdiplus
