/*
 * Draws a small subset of HTML into a frame through GDI+. DrawHtml resets the state, paints the
 * background, swaps named entities for mark pairs and walks the text: ReadTag changes counters,
 * colours and face, while DrawTextRun gives the text between tags a font and a brush and hands it
 * to DrawRun. DrawRun breaks it into lines, and DrawFragment paints each piece at the pen. Pen,
 * line and paragraph numbers are members, so a run goes on where the last one stopped. The
 * caller's settings are also written: underline count, link address, visited flag and first line
 * indent.
 */
#include "text/CXHtmlDraw.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "text/CTextObject.h"
#include "text/CXNamedColors.h"

#include <cstdlib>

using Gdiplus::RectF;

namespace {

// The named entities in their order; each one's substitute code is its position + 2.
static constexpr CXHtmlDraw::Entity kEntities[] = {
    {u"&amp;", u'&'},     {u"&bull;", u'\u2022'}, {u"&cent;", u'\u00A2'},   {u"&copy;", u'\u00A9'},
    {u"&deg;", u'\u00B0'}, {u"&euro;", u'\u20AC'}, {u"&frac12;", u'\u00BD'}, {u"&frac14;", u'\u00BC'},
    {u"&gt;", u'>'},      {u"&iquest;", u'\u00BF'}, {u"&lt;", u'<'},         {u"&micro;", u'\u00B5'},
    {u"&middot;", u'\u00B7'}, {u"&nbsp;", u' '},   {u"&para;", u'\u00B6'},   {u"&plusmn;", u'\u00B1'},
    {u"&pound;", u'\u00A3'}, {u"&quot;", u'"'},    {u"&reg;", u'\u00AE'},    {u"&sect;", u'\u00A7'},
    {u"&sup1;", u'\u00B9'}, {u"&sup2;", u'\u00B2'}, {u"&times;", u'\u00D7'}, {u"&trade;", u'\u2122'},
};
// The codes run from 2 to 25. Among them are 10 for &gt; and 13 for &micro;, the values of line
// feed and carriage return, so the pairs have to be restored before a run is split into words.
static_assert(std::size(kEntities) == 24);
// Starting at 2 keeps each code apart from the mark itself, which is 1.
constexpr char16_t kFirstSubstituteCode = 2;

// What a tag without attributes does to the tag state.
enum class TagAction { BoldUp, BoldDown, ItalicUp, ItalicDown, UnderlineUp, UnderlineDown, StrikeUp, StrikeDown,
                       SubscriptUp, SubscriptDown, SuperscriptUp, SuperscriptDown, Skip, FontEnd, LinkEnd };
// The text includes the closing bracket, so the S tag cannot match the front of STRONG, SUB or
// SPAN, and the order of the rows does not decide a match.
struct PlainTag {
    const char16_t* text;
    TagAction action;
};
// Compared without case, in this order.
static constexpr PlainTag kPlainTags[] = {
    {u"<STRONG>", TagAction::BoldUp},       {u"</STRONG>", TagAction::BoldDown},
    {u"<EM>", TagAction::ItalicUp},         {u"</EM>", TagAction::ItalicDown},
    {u"<U>", TagAction::UnderlineUp},       {u"</U>", TagAction::UnderlineDown},
    {u"<S>", TagAction::StrikeUp},          {u"</S>", TagAction::StrikeDown},
    {u"<SUB>", TagAction::SubscriptUp},     {u"</SUB>", TagAction::SubscriptDown},
    {u"<SUP>", TagAction::SuperscriptUp},   {u"</SUP>", TagAction::SuperscriptDown},
    {u"<P>", TagAction::Skip},              {u"</P>", TagAction::Skip},
    {u"</SPAN>", TagAction::Skip},          {u"</FONT>", TagAction::FontEnd},
    {u"</A>", TagAction::LinkEnd},
};

// Stops at zero, so a stray closing tag cannot cancel the opening tag that comes after it.
void Down(int32_t& counter)
{
    if (counter > 0)
        --counter;
}

bool StartsWithNoCase(QStringView text, qsizetype pos, QStringView what)
{
    // mid() cuts at the end of the text, so a remainder shorter than `what` simply compares
    // unequal.
    return text.mid(pos, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// "<P" or "<SPAN" that carries attributes: the name ends in white space (or the tag closes).
bool IsTagWithAttributes(QStringView text, qsizetype pos, QStringView name)
{
    if (!StartsWithNoCase(text, pos, name))
        return false;
    const qsizetype after = pos + name.size();
    if (after >= text.size())
        return false;
    // The character after the name separates a P tag from longer names that begin with the same
    // letter.
    const QChar c = text[after];
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'>';
}

Gdiplus::ARGB Opaque(COLORREF color) { return ColorrefToArgb(color); }

// The next word of `text` from `from`: where it starts (after spaces), where it ends (a
// paragraph's end taken along) and where the word after it starts.
struct HtmlWord {
    // Always carries "\r\n" at a paragraph's end, even if the text had only "\r" or a space before
    // it, so its length can differ from end - start.
    QString word;
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

// Only the plain space counts; a tab or a lone line feed stays part of a word.
qsizetype SkipSpaces(QStringView text, qsizetype i)
{
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

// Lets "\r" and "\r\n" end a paragraph alike.
qsizetype AfterLineFeed(QStringView text, qsizetype i)
{
    return i < text.size() && text[i] == u'\n' ? i + 1 : i;
}

// In "ab  cd\r\nef" the first word is "ab" with end 2 and next 4; from 4 the word is "cd\r\n" with
// end and next 8. The word is empty only when nothing but spaces is left, which is what stops the
// loop in DrawRun.
HtmlWord ScanHtmlWord(QStringView text, qsizetype from)
{
    HtmlWord w;
    w.start = SkipSpaces(text, from);
    w.end = text.size();
    const QString paragraphEnd = QStringLiteral("\r\n");
    qsizetype j = w.start;
    for (; j < text.size(); ++j) {
        const QChar c = text[j];
        if (c == u'\r') {
            w.word = text.mid(w.start, j - w.start).toString() + paragraphEnd;
            w.end = AfterLineFeed(text, j + 1);
            break;
        }
        if (c == u' ') {
            // A single space before the paragraph's end is taken along with it. Otherwise the
            // "\r\n" would come back as a separate word of its own.
            if (j + 1 < text.size() && text[j + 1] == u'\r') {
                w.word = text.mid(w.start, j - w.start).toString() + paragraphEnd;
                w.end = AfterLineFeed(text, j + 2);
            } else {
                w.word = text.mid(w.start, j - w.start).toString();
                w.end = j;
            }
            break;
        }
        // Text written without spaces can so be wrapped after each wide character. The bullet,
        // euro and trade mark entities are above 255 too and end their word in the same way.
        if (c.unicode() >= 256) {
            // A paragraph separator or a wide character ends the word after itself.
            w.word = text.mid(w.start, j + 1 - w.start).toString();
            w.end = j + 1;
            break;
        }
    }
    // Each break leaves j below the size, so this holds only when the text ran out without a
    // terminator.
    if (j == text.size())
        w.word = text.mid(w.start).toString();
    w.next = SkipSpaces(text, w.end);
    return w;
}

} // namespace

std::span<const CXHtmlDraw::Entity> CXHtmlDraw::Entities() { return kEntities; }

// ---------------------------------------------------------------------------- helpers

QString DecodeNumericEntities(const QString& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'&' && i + 1 < text.size() && text[i + 1] == u'#') {
            qsizetype j = i + 2;
            uint32_t code = 0;
            bool tooLarge = false;
            while (j < text.size() && text[j].unicode() >= u'0' && text[j].unicode() <= u'9') {
                code = code * 10u + uint32_t(text[j].unicode() - u'0');
                // Latched, because the 32-bit code can wrap on a long number: 4294967361 would
                // come back as 65, the letter A.
                tooLarge = tooLarge || code > 0x10FFFFu;
                ++j;
            }
            const bool digits = j > i + 2;
            // Zero, surrogate halves and values beyond the Unicode range are no characters.
            const bool character = !tooLarge && code > 0 && !(code >= 0xD800 && code <= 0xDFFF);
            if (digits && j < text.size() && text[j] == u';' && character) {
                // Above 0xFFFF this appends two UTF-16 units.
                const char32_t c = code;
                out += QString::fromUcs4(&c, 1);
                i = j + 1;
                continue;
            }
        }
        // A rejected reference loses nothing: its "&" is copied here and the following characters
        // come through one at a time.
        out += text[i++];
    }
    return out;
}

QString TakeNextHtmlWord(QString& text)
{
    if (text.isEmpty())
        return QString();
    const HtmlWord w = ScanHtmlWord(text, 0);
    // The spaces after the word go too, so the next call starts right at a word.
    text.remove(0, w.next);
    return w.word;
}

RectF MeasureHtmlText(Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                      const Gdiplus::StringFormat& format)
{
    return MeasureThroughTextMeasurer(graphics, text, font, RectF(0.0f, 0.0f, 5000.0f, 5000.0f), format);
}

QString RestoreEntityCharacters(const QString& text)
{
    if (!text.contains(CXHtmlDraw::kEntityMark))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A mark in the last position has no code after it and is kept as it is.
        if (text[i] != CXHtmlDraw::kEntityMark || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const int index = int(text[i + 1].unicode()) - kFirstSubstituteCode;
        out += index >= 0 && index < int(std::size(kEntities)) ? QChar(kEntities[index].character) : QChar(u' ');
        ++i;
    }
    return out;
}

qsizetype FindNoCase(QStringView text, QStringView what, qsizetype from)
{
    // Starting exactly at the end is allowed, so ReplaceAll can go on after a match that closed
    // the text.
    if (from < 0 || from > text.size())
        return -1;
    return text.indexOf(what, from, Qt::CaseInsensitive);
}

int32_t ReplaceAll(QString& text, QStringView what, QStringView replacement)
{
    // An empty pattern would match at each position, and the loop would not end.
    if (what.isEmpty())
        return 0;
    int32_t count = 0;
    qsizetype at = 0;
    while ((at = FindNoCase(text, what, at)) >= 0) {
        text.replace(at, what.size(), replacement.toString());
        // Moving past the replacement keeps inserted text from being searched again, so the loop
        // ends even if the replacement contains `what`.
        at += replacement.size();
        ++count;
    }
    return count;
}

// Empty text and text of spaces alone count as a single word as well.
bool IsSingleWord(const QString& text)
{
    const qsizetype first = SkipSpaces(text, 0);
    qsizetype last = text.size();
    while (last > first && text[last - 1] == u' ')
        --last;
    return !QStringView(text).mid(first, last - first).contains(u' ');
}

// ---------------------------------------------------------------------------- drawing

RectF CXHtmlDraw::Measure(const QString& text, const Gdiplus::Font& font) const
{
    // Needs m_pGraphics, which is set only while DrawHtml runs. The same holds for DrawRun and
    // DrawFragment, although they are public.
    return MeasureHtmlText(*m_pGraphics, text, font, m_format);
}

int32_t CXHtmlDraw::DrawHtml(HtmlDrawSettings& settings, Gdiplus::Graphics& graphics, const QString& input)
{
    // Leaves before any state is touched, so the settings keep the address of an earlier link.
    if (input.isEmpty() || settings.m_rcDraw.Width() == 0 || settings.m_rcDraw.Height() == 0)
        return 0;
    m_pSettings = &settings;
    m_pGraphics = &graphics;
    // The cut comes before the entities are replaced, so an entity counts with its full written
    // length.
    QString text = input.left(kMaxTextLength);
    m_clrText = settings.m_clrText;
    m_clrTextBackground = settings.m_clrTextBackground;
    m_strFace = settings.m_pszFontFace;
    m_nBold = m_nItalic = m_nUnderline = m_nStrike = m_nSubscript = m_nSuperscript = 0;
    m_nPenX = m_nLine = m_nParagraph = 0;
    // The first paragraph gets no first line indent; DrawRun sets this to 1 after a paragraph's
    // end and back to 0 when a line wraps.
    m_bFirstLine = 0;
    m_bLinkOpen = false;
    settings.m_pszUrl.clear();

    m_format = Gdiplus::StringFormat();
    const int32_t align = settings.m_nAlign;
    // 0, 1 and 2 are the near, center and far values of GDI+. Any other number lays out as near.
    m_format.SetAlignment(align >= 0 && align <= 2 ? Gdiplus::StringAlignment(align) : Gdiplus::StringAlignmentNear);
    m_format.SetLineAlignment(Gdiplus::StringAlignmentNear);

    m_rect = settings.m_rcDraw;
    if (!settings.m_bTransparent) {
        const RectF box(float(m_rect.left), float(m_rect.top), float(m_rect.Width()), float(m_rect.Height()));
        Gdiplus::SolidBrush background(Gdiplus::Color(Opaque(settings.m_clrBackground)));
        graphics.FillRectangle(&background, box);
        if (!settings.m_bNoBorder) {
            Gdiplus::Pen border(Gdiplus::Color(Opaque(settings.m_clrBorder)), settings.m_fPenWidth);
            border.SetLineJoin(Gdiplus::LineJoinRound);
            graphics.DrawRectangle(&border, box);
        }
        // The inset belongs to the filled box, with or without a border: a 200 by 100 frame leaves
        // 180 by 80 for text. Transparent text uses the whole frame.
        m_rect.DeflateRect(10, 10);
    }

    // Entities take no part in reading the tags.
    for (qsizetype i = 0; i < qsizetype(std::size(kEntities)); ++i) {
        // An escaped bracket becomes a pair and can no longer open a tag. &amp; is first in the
        // table and its pair holds no "&", so "&amp;lt;" is drawn as "&lt;" and not turned into a
        // bracket by the later row.
        const QChar pair[2] = {QChar(kEntityMark), QChar(char16_t(kFirstSubstituteCode + i))};
        ReplaceAll(text, kEntities[i].name, QStringView(pair, 2));
    }

    qsizetype pos = 0;
    while (pos < text.size()) {
        if (text[pos] != u'<') {
            const qsizetype lt = text.indexOf(u'<', pos);
            const qsizetype end = lt < 0 ? text.size() : lt;
            DrawTextRun(text.mid(pos, end - pos));
            pos = end;
            continue;
        }
        // ReadTag gives a position beyond `pos` or -1, so the walk moves on or ends.
        const qsizetype next = ReadTag(text, pos);
        if (next < 0) {
            // The rest is drawn with its bracket, and no later tag in it is read.
            DrawTextRun(text.mid(pos));
            break;
        }
        pos = next;
    }
    // Both pointers are borrowed from the caller and are dropped when the walk is over.
    m_pGraphics = nullptr;
    m_pSettings = nullptr;
    return 1;
}

qsizetype CXHtmlDraw::ReadTag(const QString& text, qsizetype pos)
{
    HtmlDrawSettings& s = *m_pSettings;
    for (const PlainTag& tag : kPlainTags) {
        const QStringView name(tag.text);
        if (!StartsWithNoCase(text, pos, name))
            continue;
        // Counters, not flags, let tags nest: after two opening U tags and one closing one the
        // text is still underlined.
        switch (tag.action) {
        case TagAction::BoldUp: ++m_nBold; break;
        case TagAction::BoldDown: Down(m_nBold); break;
        case TagAction::ItalicUp: ++m_nItalic; break;
        case TagAction::ItalicDown: Down(m_nItalic); break;
        case TagAction::UnderlineUp:
            ++m_nUnderline;
            // The settings' count moves along with the member, but DrawHtml does not reset it at
            // the start.
            ++s.m_nUnderline;
            break;
        case TagAction::UnderlineDown:
            Down(m_nUnderline);
            Down(s.m_nUnderline);
            break;
        case TagAction::StrikeUp: ++m_nStrike; break;
        case TagAction::StrikeDown: Down(m_nStrike); break;
        case TagAction::SubscriptUp: ++m_nSubscript; break;
        case TagAction::SubscriptDown:
            // A subscript close with none open closes a superscript.
            if (m_nSubscript > 0)
                --m_nSubscript;
            else
                Down(m_nSuperscript);
            break;
        case TagAction::SuperscriptUp: ++m_nSuperscript; break;
        case TagAction::SuperscriptDown: Down(m_nSuperscript); break;
        case TagAction::Skip: break;
        case TagAction::FontEnd:
            // No stack is kept: the first closing FONT tag goes back to the settings' colour and
            // face, even inside another FONT tag.
            m_clrText = s.m_clrText;
            m_clrTextBackground = s.m_clrBackground;
            m_strFace = s.m_pszFontFace;
            break;
        case TagAction::LinkEnd:
            // Without an open link the closing tag is ignored, so it cannot wipe out a colour set
            // by a FONT tag.
            if (m_bLinkOpen) {
                m_clrText = s.m_clrText;
                m_clrTextBackground = s.m_clrBackground;
                s.m_bAnchorVisited = TRUE;
                m_bLinkOpen = false;
            }
            break;
        }
        // The matched text ends with the closing bracket, so its length leads straight behind the
        // tag.
        return pos + name.size();
    }
    // A tag whose ">" never comes makes the rest of the text plain text.
    if (IsTagWithAttributes(text, pos, u"<P") || IsTagWithAttributes(text, pos, u"<SPAN")) {
        const qsizetype gt = text.indexOf(u'>', pos);
        return gt < 0 ? -1 : gt + 1;
    }
    if (StartsWithNoCase(text, pos, u"<FONT")) {
        const qsizetype gt = text.indexOf(u'>', pos);
        if (gt < 0)
            return -1;
        // The view stops before the closing bracket, so the last attribute value does not include
        // it.
        ApplyFontTag(QStringView(text).mid(pos, gt - pos));
        return gt + 1;
    }
    if (StartsWithNoCase(text, pos, u"<A")) {
        // The address is sought from the tag on, through the rest of the text.
        const qsizetype href = FindNoCase(text, u"HREF=", pos);
        if (href < 0)
            return pos + 2;
        // Skips the five characters of "HREF=" and then an opening quote, if there is one; the
        // closing quote is chopped below.
        qsizetype from = href + 5;
        if (from < text.size() && text[from] == u'"')
            ++from;
        const qsizetype gt = text.indexOf(u'>', from);
        if (gt < 0)
            return -1;
        QString url = text.mid(from, gt - from);
        if (url.endsWith(u'"'))
            url.chop(1);
        // The address may hold pairs left by the entity pass, as for "&amp;". The settings keep
        // one address, so a later link replaces an earlier one.
        s.m_pszUrl = RestoreEntityCharacters(url);
        m_clrText = s.m_clrAnchor;
        m_clrTextBackground = s.m_clrBackground;
        m_bLinkOpen = true;
        return gt + 1;
    }
    // A bracket that opens no known tag, as in "1 < 2", turns the rest into plain text.
    return -1;
}

void CXHtmlDraw::ApplyFontTag(QStringView tag)
{
    // Attribute names are matched in lower case only, unlike the tag names.
    if (const qsizetype color = tag.indexOf(u"color="); color >= 0) {
        // Seven characters hold a value such as #FF8000, the exact length ParseColor asks of the
        // hexadecimal form. A shorter value ends with the tag.
        const CXNamedColors value(tag.mid(color + 6, 7).toString());
        m_clrText = value.GetRGB();
    }
    if (const qsizetype face = tag.indexOf(u"face="); face >= 0) {
        // The name runs to the end of the tag, so a face with spaces in it, such as Times New
        // Roman, stays whole.
        QStringView name = tag.mid(face + 5);
        while (name.startsWith(u'"'))
            name = name.mid(1);
        while (name.endsWith(u'"'))
            name.chop(1);
        m_strFace = RestoreEntityCharacters(name.toString());
    }
}

void CXHtmlDraw::DrawTextRun(const QString& source)
{
    // The tags are already split off here, so a restored bracket is plain text.
    QString run = RestoreEntityCharacters(source);
    // Two paragraph ends alone between tags would otherwise move the text down by two lines.
    if (run == QStringLiteral("\r\n\r\n"))
        run.clear();
    const HtmlDrawSettings& s = *m_pSettings;
    int32_t style = Gdiplus::FontStyleRegular;
    if (m_nBold > 0)
        style |= Gdiplus::FontStyleBold;
    if (m_nItalic > 0)
        style |= Gdiplus::FontStyleItalic;
    if (m_nUnderline > 0 && s.m_nAlign != 72)
        style |= Gdiplus::FontStyleUnderline;
    const Gdiplus::Font font(m_strFace, float(s.m_nFontSize), style, Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush brush(Gdiplus::Color(Opaque(m_clrText)));
    // Superscript wins when both counters are open.
    const Script script = m_nSuperscript > 0 ? ScriptSuperscript : m_nSubscript > 0 ? ScriptSubscript : ScriptNone;
    DrawRun(run, font, brush, script);
}

void CXHtmlDraw::DrawRun(const QString& source, const Gdiplus::Font& font, const Gdiplus::Brush& brush, Script script)
{
    // Decoding comes before the layout so that widths are measured on the real characters.
    const QString run = DecodeNumericEntities(source);
    if (run.isEmpty())
        return;
    HtmlDrawSettings& s = *m_pSettings;
    // Measured anew for each run, so the indent follows the font of the run drawn last.
    s.m_nFirstLineIndent = TruncToInt(Measure(QStringLiteral("hq"), font).Width - 8.0f);
    const float width = float(m_rect.Width());
    const float paragraphIndent = float(s.m_nParagraphIndent) * float(s.m_bParagraphIndent);
    const float firstLineIndent = float(s.m_nFirstLineIndent) * float(s.m_bFirstLineIndent);
    // The flags act as factors, so a zero drops its indent. With width 300, pen at 40 and a
    // paragraph indent of 20 alone, 240 is left.
    float available = width - float(m_nPenX) - paragraphIndent - firstLineIndent * float(m_bFirstLine);

    const QString paragraphEnd = QStringLiteral("\r\n");
    qsizetype lineStart = 0;
    qsizetype pos = 0;
    // Whether the current line holds anything yet; a line that was just started and has no
    // room for a word takes it anyway, so a word wider than the frame cannot stall the walk.
    bool lineHasContent = m_nPenX != 0;
    // Set after a paragraph's end, so that the next line starts at its first word and not at the
    // spaces before it.
    bool lineStarted = false;
    for (;;) {
        const HtmlWord w = ScanHtmlWord(run, pos);
        if (w.word.isEmpty())
            break;
        if (lineStarted) {
            lineStart = w.start;
            lineStarted = false;
        }
        const bool endsParagraph = w.word.endsWith(paragraphEnd);
        const QString bare = endsParagraph ? w.word.chopped(2) : w.word;
        const float wordWidth = Measure(bare, font).Width;
        // A word may run over by up to 4: with 100 left, a width of 104 still fits and 105 does
        // not.
        const bool fits = !(TruncToInt(available) < TruncToInt(wordWidth) - 4);
        const bool wrapHelps = TruncToInt(width) >= TruncToInt(wordWidth) - 4;
        // After a wrap the line is empty and has the full width, so the same word then either fits
        // or is taken anyway. It cannot wrap twice in a row.
        if (!fits && (lineHasContent || wrapHelps)) {
            // Empty when the run's first word does not fit behind the previous run; then only the
            // line changes.
            DrawFragment(run.mid(lineStart, w.start - lineStart), font, brush, script);
            m_nPenX = 0;
            m_bFirstLine = 0;
            m_nLine = ClampToInt(int64_t(m_nLine) + 1);
            available = width;
            lineStart = w.start;
            lineHasContent = false;
            // The word is not consumed here; it is scanned again for the new line.
            pos = w.start;
            continue;
        }
        pos = w.next;
        if (!endsParagraph) {
            available -= wordWidth;
            lineHasContent = true;
            continue;
        }
        DrawFragment(run.mid(lineStart, w.end - lineStart), font, brush, script);
        m_nPenX = 0;
        m_bFirstLine = 1;
        // Both numbers go up, since DrawFragment adds line spacing and paragraph spacing
        // separately. The 64-bit sum keeps the addition from overflowing before the clamp.
        m_nParagraph = ClampToInt(int64_t(m_nParagraph) + 1);
        m_nLine = ClampToInt(int64_t(m_nLine) + 1);
        available = width - paragraphIndent - firstLineIndent;
        lineHasContent = false;
        lineStarted = true;
        // If no word follows, the remainder below is empty and draws nothing.
        lineStart = run.size();
    }
    const QString rest = run.mid(lineStart);
    // Drawn before the pen moves, because DrawFragment places the text at m_nPenX.
    DrawFragment(rest, font, brush, script);
    if (rest == paragraphEnd)
        return;
    int64_t penX = int64_t(m_nPenX) + TruncToInt(Measure(rest, font).Width);
    // The settings' face decides here, not one set by a FONT tag.
    if (s.m_pszFontFace.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0 && !IsSingleWord(rest))
        penX += 26;
    m_nPenX = ClampToInt(penX);
}

void CXHtmlDraw::DrawFragment(const QString& source, const Gdiplus::Font& font, const Gdiplus::Brush& brush,
                              Script script)
{
    QString fragment = source;
    fragment.remove(u'\n');
    // A paragraph's carriage return draws nothing either.
    fragment.remove(u'\r');
    // Leaves the pen alone, so empty pieces have no effect on the layout.
    if (fragment.isEmpty())
        return;
    const HtmlDrawSettings& s = *m_pSettings;
    // The height comes from fixed letters, one tall and one with a descender, so it does not vary
    // with the text of the piece.
    const float h = Measure(QStringLiteral("Hq"), font).Height;
    float x = float(m_rect.left) + float(m_nPenX);
    if (m_format.GetAlignment() == Gdiplus::StringAlignmentNear)
        x += float(s.m_nParagraphIndent) * float(s.m_bParagraphIndent) +
             float(s.m_nFirstLineIndent) * float(s.m_bFirstLineIndent) * float(m_bFirstLine);
    float y = float(m_rect.top) + float(m_nParagraph) * h * s.m_fParagraphSpacing * float(s.m_bParagraphSpacing) +
              h * float(m_nLine) * s.m_fLineSpacing;
    if (script == ScriptNone) {
        m_pGraphics->DrawString(fragment, &font, RectF(x, y, float(m_rect.Width()), h), &m_format, &brush);
        return;
    }
    int32_t smallStyle = Gdiplus::FontStyleRegular;
    // Bold, italic and face of small text come from the settings, not from the tag state.
    if (s.m_bBold)
        smallStyle |= Gdiplus::FontStyleBold;
    if (s.m_bItalic)
        smallStyle |= Gdiplus::FontStyleItalic;
    const Gdiplus::Font small(s.m_pszFontFace, 0.6f * float(s.m_nFontSize), smallStyle, Gdiplus::UnitPixel);
    const float w1 = Measure(fragment, font).Width;
    const float w2 = Measure(fragment, small).Width;
    // DrawRun later adds the full-size width, so part of the difference is taken off first: widths
    // 60 and 38 give 15 off, and the pen ends up 45 further. x is already fixed, so this piece
    // does not shift.
    m_nPenX = ClampToInt(int64_t(m_nPenX) - TruncToInt((w1 - w2) * 0.7f));
    // At size 20 a subscript is drawn at size 12 and moved down by 12; a superscript stays at the
    // top of the line.
    if (script == ScriptSubscript)
        y += 0.6f * float(s.m_nFontSize);
    m_pGraphics->DrawString(fragment, &small, Gdiplus::PointF(x, y), &m_format, &brush);
}
