// Paragraph text: words filled into lines with indents, spacing, bullets or numbers,
// justification, a drop-cap letter and the gap of a picture the text wraps round.
#include "text/CTextObject.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <algorithm>

using Gdiplus::RectF;

namespace {

Gdiplus::RectF MeasureWithGraphics(Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                                   const Gdiplus::RectF& rect, const Gdiplus::StringFormat& format)
{
    RectF box;
    graphics.MeasureString(text, &font, rect, &format, &box);
    return box;
}

// Holds a usable function from start-up on, since SetTextMeasurer turns a null into the default.
// The widths that break a line and the widths that place its words both come through this pointer,
// so they agree with each other.
TextMeasurer g_measurer = &MeasureWithGraphics;

// The bullet symbols by style, in the bullet font; the styles not listed draw 0x6C.
struct BulletSymbol {
    int32_t nStyle;
    char16_t code;
    bool bSymbolFace; // the "Symbol" face in bold, else "Wingdings"
};
static constexpr BulletSymbol kBulletSymbols[] = {
    {1, 0x6E, false},  {2, 0x6C, false},  {3, 0x75, false},  {4, 0x71, false},
    {5, 0x76, false},  {6, 0xB2, false},  {7, 0xD8, false},  {8, 0xFC, false},
    {9, 0x46, false},  {10, 0xAB, false}, {11, 0x4A, false}, {12, 0x9F, false},
    {13, 0x72, false}, {14, 0x74, false}, {15, 0x2D, true},  {16, 0x3E, true},
};

// An unlisted style falls back to the second row, the one for style 2 with code 0x6C, so that row
// must stay at index 1.
BulletSymbol FindBulletSymbol(int32_t style)
{
    for (const BulletSymbol& row : kBulletSymbols)
        if (row.nStyle == style)
            return row;
    return kBulletSymbols[1];
}

// Where the drop-cap letter's box starts and how far the lines beside it are indented, by
// the rows it sinks into (h the letter's measured height, s the letter's size):
// dx = -h / dxDiv, dy = dyAdd - h / dyDiv, indent = s - (divides ? h / k : k * h).
struct DropCapPlacement {
    int32_t nRows;
    float fDxDiv;
    float fDyDiv;
    float fDyAdd;
    float fIndentK;
    bool bIndentDivides;
};
static constexpr DropCapPlacement kDropCapPlacements[] = {
    {1, 3.0f, 4.0f, 0.0f, 0.5f, false},
    {2, 2.0f, 2.0f, 0.0f, 1.5f, true},
    {3, 1.5f, 1.5f, 0.0f, 1.2f, true},
    {4, 1.0f, 1.0f, 2.0f, 1.1f, false},
    {5, 1.0f, 1.0f, 0.0f, 1.2f, false},
};

// Letters whose own shape asks for another indent: indent = s + k * h for rows 1, 2, 3 and
// more; "W" also widens its box to the indent.
struct DropCapLetter {
    char16_t letter;
    float k[4];
    bool bWidensBox;
};
static constexpr DropCapLetter kDropCapLetters[] = {
    {u'W', {0.5f, 0.8f, 1.2f, 1.2f}, true},
    {u'M', {0.0f, 0.0f, 0.0f, 0.0f}, false},
    {u'J', {-1.0f, -1.2f, -1.8f, -2.4f}, false},
    {u'I', {-1.0f, -1.8f, -2.8f, -4.0f}, false},
};

// Faces whose letters sit high in their box: the box moves down by -h/4 - e, e by rows
// 1, 2, 3, 4 and more.
static constexpr const char* kHighSettingFaces[] = {"Verdana", "Tahoma", "MS Reference Sans Serif", "Century Gothic"};
static constexpr float kHighSettingShift[] = {-3.0f, 0.0f, 3.0f, 5.0f, 8.0f};

// isSpace also counts tabs, carriage returns and line feeds. TakeNextWord relies on this to
// swallow the "\r\n" that it leaves behind after a paragraph's last word.
qsizetype LeadingSpaces(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

}

void SetTextMeasurer(TextMeasurer measurer) { g_measurer = measurer ? measurer : &MeasureWithGraphics; }

Gdiplus::RectF MeasureThroughTextMeasurer(Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                                          const Gdiplus::RectF& rect, const Gdiplus::StringFormat& format)
{
    return g_measurer(graphics, text, font, rect, format);
}

// Cuts the next word off the front of text and returns it, with "\r\n" added when it closes a
// paragraph. White space is stripped on both sides of the word, so "ab \r\ncd" gives "ab\r\n" and
// leaves "cd", and blank lines between paragraphs vanish. An empty result means that only white
// space was left, which RunLayout takes as the end.
QString TakeNextWord(QString& text)
{
    if (text.isEmpty())
        return QString();
    text.remove(0, LeadingSpaces(text));
    QString word;
    qsizetype taken = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            word = text.left(i) + QStringLiteral("\r\n");
            // The break itself is not counted as taken; the strip at the end removes it, along
            // with any blank lines after it.
            taken = i;
            break;
        }
        if (c == QLatin1Char(' ')) {
            // A space right before the break must not hide it, or the paragraph would run on into
            // the next one.
            const bool lineBreak = i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\r');
            word = lineBreak ? text.left(i) + QStringLiteral("\r\n") : text.left(i);
            taken = i;
            break;
        }
        if (c.unicode() >= 256) {
            // A paragraph separator or a wide character ends the word after itself, so East
            // Asian text breaks between any two characters.
            word = text.left(i + 1);
            taken = i + 1;
            break;
        }
    }
    // No separator was met, or a wide character was the last one: the word is the whole of the
    // text.
    if (taken == text.size())
        word = text;
    text.remove(0, taken);
    text.remove(0, LeadingSpaces(text));
    return word;
}

// Measures against the object's own frame, not the shadow-shifted rectangle that the text is drawn
// in.
RectF CTextObject::MeasureText(const QString& text, const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                               Gdiplus::Graphics& graphics) const
{
    const RectF frame(float(m_rcBounds.left), float(m_rcBounds.top), float(m_rcBounds.Width()),
                      float(m_rcBounds.Height()));
    return MeasureThroughTextMeasurer(graphics, text, font, frame, format);
}

// Returns the rectangle to lay the text out in and leaves the rotation set on graphics for the
// drawing that follows. The shadow has to come first: it lies under the text, and DrawFlatShadow
// resets the transform when it ends.
RectF CTextObject::PrepareShadowAndRotation(Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                                            const Gdiplus::StringFormat& format)
{
    RectF rect(float(m_rcBounds.left), float(m_rcBounds.top), float(m_rcBounds.Width()), float(m_rcBounds.Height()));
    if (m_nEffect == 2) {
        // The shadow keeps the frame; the text moves up and to the left of it.
        DrawFlatShadow(graphics, font, format, rect);
        rect.Offset(-float(m_nShadowOffsetX), -float(m_nShadowOffsetY));
    }
    if (m_nRotation != 0) {
        // The pivot is the lower left corner of the text rectangle. Centred text turns about its
        // middle instead, or about the middle of the group when the object is in one.
        float px = rect.X, py = rect.Y + rect.Height;
        if (m_nAlign == 1) {
            if (m_bGrouped) {
                px = float(m_rcGroup.left) + float(m_rcGroup.Width()) / 2;
                py = float(m_rcGroup.top) + float(m_rcGroup.Height()) / 2;
            } else {
                px = rect.X + rect.Width / 2;
                py = rect.Y + rect.Height / 2;
            }
        }
        RotateAbout(graphics, px, py);
    }
    return rect;
}

// Replaces whatever transform was set. GDI+ puts each new step in front of the earlier ones, so a
// point is first moved by (-px, -py), then rotated by the angle in degrees, then moved back, which
// leaves (px, py) where it was.
void CTextObject::RotateAbout(Gdiplus::Graphics& graphics, float px, float py) const
{
    graphics.ResetTransform();
    graphics.TranslateTransform(px, py);
    graphics.RotateTransform(float(m_nRotation));
    graphics.TranslateTransform(-px, -py);
}

// Draws the text in one call over the whole frame, without going through RunLayout, and leaves
// graphics with no transform.
void CTextObject::DrawFlatShadow(Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                                 const Gdiplus::StringFormat& format, const RectF& rect) const
{
    const Gdiplus::SolidBrush shadow(Gdiplus::Color(OpaqueColor(m_clrShadow)));
    if (m_nRotation != 0)
        RotateAbout(graphics, rect.X + rect.Width / 2, rect.Y + rect.Height / 2);
    graphics.DrawString(m_strText.ToQString(), &font, rect, &format, &shadow);
    graphics.ResetTransform();
}

// The order matters: the shadow and rotation settle the rectangle and transform, the drop cap and
// the picture give the room they take from lines, and only then can words be filled in. The border
// comes last and uses the same rectangle and rotation as the text.
void CTextObject::DrawParagraphText(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& graphics = *pGraphics;
    const Gdiplus::Font font(m_strFontFace.ToQString(), float(m_nFontSize), TextFontStyle(true), Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush brush(Gdiplus::Color(OpaqueColor(m_clrLine)));
    Gdiplus::Pen pen(Gdiplus::Color(OpaqueColor(m_clrLine)), m_fLineWidth > 0 ? m_fLineWidth : 1.0f);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    Gdiplus::StringFormat format;
    // Middle (4) and bottom (8) leave the format near, so they lay out as left.
    if (m_nAlign == 1)
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
    else if (m_nAlign == 2)
        format.SetAlignment(Gdiplus::StringAlignmentFar);
    if (m_bVertical)
        format.SetFormatFlags(Gdiplus::StringFormatFlagsDirectionRightToLeft | Gdiplus::StringFormatFlagsDirectionVertical |
                              Gdiplus::StringFormatFlagsNoFitBlackBox);

    const RectF rect = PrepareShadowAndRotation(graphics, font, format);
    // Vertical text is left to GDI+ as one string and ends here, so it gets no drop cap, picture
    // gap, bullets or border.
    if (m_bVertical) {
        graphics.DrawString(m_strText.ToQString(), &font, rect, &format, &brush);
        return;
    }
    const float dropCap = m_nDropCapRows > 0 ? DrawDropCap(graphics) : 0.0f;
    float pictureWidth = 0.0f;
    int32_t pictureLines = 0, pictureFirst = 0;
    if (m_nWrapPicture > 0)
        pictureFirst = MeasureWrapPicture(graphics, pictureWidth, pictureLines);
    const QString text = m_strText.ToQString();
    // 73 is hyphenated justify. Plain justify, 72, goes through LayoutParagraphs and is recognised
    // inside RunLayout; m_bHyphenate counts only for left alignment.
    if (m_nAlign == 73)
        LayoutHyphenatedJustified(graphics, text, font, brush, dropCap, pictureWidth, pictureFirst, pictureLines,
                                  format, rect);
    else if (m_nAlign == 0 && m_bHyphenate)
        LayoutHyphenated(graphics, text, font, brush, dropCap, pictureWidth, pictureFirst, pictureLines, format, rect);
    else
        LayoutParagraphs(graphics, text, font, brush, dropCap, pictureWidth, pictureFirst, pictureLines, format, rect);
    if (m_bBorder)
        graphics.DrawRectangle(&pen, rect);
}

void CTextObject::LayoutParagraphs(Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                                   const Gdiplus::Brush& brush, float fDropCapIndent, float fPictureWidth,
                                   int32_t nPictureFirstLine, int32_t nPictureLines,
                                   const Gdiplus::StringFormat& format, const RectF& rect)
{
    RunLayout(LayoutKind::Plain, graphics, text, font, brush, fDropCapIndent, fPictureWidth, nPictureFirstLine,
              nPictureLines, format, rect);
}

// Fills lines greedily. Words are taken from remaining and their widths subtracted from available
// until one does not fit; then the line is drawn and that word is put back, or split when the kind
// hyphenates. The paragraph's last word flushes its line as well. All three layout kinds share
// this loop and differ in how they split words and draw lines.
void CTextObject::RunLayout(LayoutKind kind, Gdiplus::Graphics& graphics, const QString& text,
                            const Gdiplus::Font& font, const Gdiplus::Brush& brush, float fDropCapIndent,
                            float fPictureWidth, int32_t nPictureFirstLine, int32_t nPictureLines,
                            const Gdiplus::StringFormat& format, const RectF& rect)
{
    const float X = rect.X, Y = rect.Y, W = rect.Width;
    const int64_t G = nPictureLines, I = nPictureFirstLine;
    // The flag multiplies the indent, so an indent that is switched off counts as 0. The 64-bit
    // product cannot overflow.
    const float paragraphIndent = float(int64_t(m_nParagraphIndent) * m_bParagraphIndent);
    const float firstLineIndent = float(int64_t(m_nFirstLineIndent) * m_bFirstLineIndent);
    const bool dropCap = m_nDropCapRows > 0;
    auto inDropCap = [&](int32_t line) { return dropCap && line <= m_nDropCapRows; };
    auto besidePictureTop = [&](int32_t line) { return G > 0 && m_nWrapPicture == 1 && line <= G; };
    auto besidePicture = [&](int32_t line) { return G > 0 && I > 0 && I <= line && line < I + G + 2; };
    // The room a line loses to the drop cap, else to the picture.
    auto reserved = [&](int32_t line) -> float {
        if (inDropCap(line))
            return fDropCapIndent;
        if (besidePictureTop(line) || besidePicture(line))
            return fPictureWidth;
        return 0.0f;
    };
    // The first line after `line` whose room may differ: the lines between keep the same
    // room, so a word that fits none of them leaves them all empty.
    auto nextRoom = [&](int32_t line) -> int32_t {
        int64_t next = int64_t(line) + 1;
        if (inDropCap(line))
            next = std::max<int64_t>(next, int64_t(m_nDropCapRows) + 1);
        else if (besidePictureTop(line) && besidePicture(line))
            next = std::max<int64_t>(next, std::min<int64_t>(G + 1, I + G + 2));
        else if (besidePictureTop(line))
            next = std::max<int64_t>(next, G + 1);
        else if (besidePicture(line))
            next = std::max<int64_t>(next, I + G + 2);
        // At the largest int the clamp gives back the same line, which the loop below recognises
        // as no progress.
        return ClampToInt(next);
    };

    const bool justified = kind == LayoutKind::HyphenatedJustified || (kind == LayoutKind::Plain && m_nAlign == 72);
    float available = W - paragraphIndent;
    if (dropCap)
        available -= fDropCapIndent;
    else
        available -= firstLineIndent;
    if (m_nWrapPicture == 1 && G > 0)
        available -= fPictureWidth;
    float bulletWidth = 0.0f;
    if (m_bBullets && kind != LayoutKind::HyphenatedJustified) {
        bulletWidth = MeasureText(QStringLiteral("Hq"), font, format, graphics).Width;
        if (kind == LayoutKind::Plain)
            available -= bulletWidth;
    }

    // Every position counts in `source`, of which `remaining` is always the tail.
    QString source = dropCap ? text.mid(1) : text;
    // Both strings are cut only from the front, or replaced together after a split, so the
    // difference of their sizes is the position in source.
    QString remaining = source;
    qsizetype lineStart = 0;
    // line and paragraph count from 0 over the whole text. firstLine is 1 or 0 because the drawing
    // methods multiply the first-line indent by it.
    int32_t line = 0, paragraph = 0, firstLine = 1;
    QStringList words;
    int32_t lineWords = 0;

    // Reads line, paragraph and firstLine as they stand at the call, so a line must be drawn
    // before nextLine or ++paragraph changes them.
    auto drawLine = [&](const QString& lineText) {
        DrawLine(graphics, lineText, font, brush, line, paragraph, firstLine, bulletWidth, fDropCapIndent,
                 fPictureWidth, nPictureFirstLine, nPictureLines, format, X, Y, W);
    };
    // extra is the number of whole pixels to share out between the words; 0 leaves the line
    // unstretched.
    auto drawJustified = [&](int32_t extra) {
        DrawJustifiedLine(extra, graphics, words, font, brush, line, paragraph, firstLine, fDropCapIndent,
                          fPictureWidth, nPictureFirstLine, nPictureLines, format, X, Y, W);
    };
    auto nextLine = [&](int32_t to) {
        words.clear();
        lineWords = 0;
        firstLine = 0;
        line = to;
        available = W - paragraphIndent - reserved(line);
    };

    for (;;) {
        // Kept so that a word that does not fit can be put back whole.
        const QString before = remaining;
        const QString word = TakeNextWord(remaining);
        if (word.isEmpty())
            break;
        const bool endsParagraph = word.endsWith(QStringLiteral("\r\n"));
        const QString bare = endsParagraph ? word.chopped(2) : word;
        // With source "ab cd" and "ab" already taken, before is "cd", so the word starts at 5 - 2
        // + 0 = 3.
        const qsizetype wordAt = source.size() - before.size() + LeadingSpaces(before);
        if (lineWords == 0)
            lineStart = wordAt;
        const float width = MeasureText(bare, font, format, graphics).Width;
        // A word may overrun by about 4 pixels: a width of 103.9 fits in 99.2, since both sides
        // truncate to 99, while 104.0 does not. Only the widths of the words are subtracted from
        // the room, not the spaces between them.
        bool fits = TruncToInt(width - 4.0f) <= TruncToInt(available);
        // Tried on an empty line too, so a word wider than a full line can be split again and
        // again.
        if (!fits && kind != LayoutKind::Plain) {
            float keptWidth = 0.0f;
            const int32_t kept = ChooseHyphenation(graphics, bare, font, format, available, keptWidth);
            if (kept > 0) {
                if (kind == LayoutKind::HyphenatedLeft) {
                    // Cut from source rather than joined from words, so the original spacing
                    // inside the line survives.
                    drawLine(source.mid(lineStart, wordAt - lineStart + kept) + QLatin1Char('-'));
                } else {
                    words.append(bare.left(kept) + QLatin1Char('-'));
                    // The kept piece was not subtracted from available. With 50 left and a piece
                    // 38.5 wide, 11 pixels are shared out.
                    drawJustified(TruncToInt(available - keptWidth));
                }
                // The next line starts with the rest of the word, whatever white space
                // followed it; a paragraph's last word still ends its paragraph.
                source = bare.mid(kept) + (endsParagraph ? QStringLiteral("\r\n") : QStringLiteral(" ")) + remaining;
                // Positions now count in the new, shorter source; nextLine clears lineWords, so
                // lineStart is set afresh at the next word. ChooseHyphenation keeps less than the
                // whole word, so a rest remains to open the line.
                remaining = source;
                nextLine(ClampToInt(int64_t(line) + 1));
                continue;
            }
        }
        if (!fits && lineWords == 0) {
            if (!inDropCap(line) && !besidePictureTop(line) && !besidePicture(line)) {
                // Wider than a whole empty line: it stands alone on its line.
                fits = true;
            } else {
                // The reserved lines stay empty until there is room for it; past the last
                // line an int can count, nothing more is laid out.
                const int32_t to = nextRoom(line);
                if (to <= line)
                    break;
                // The word goes back and is tried again with the room of the new line.
                remaining = before;
                nextLine(to);
                continue;
            }
        }
        // The line is full: draw it without this word, which then opens the next line.
        if (!fits) {
            if (justified)
                drawJustified(TruncToInt(available));
            else
                drawLine(source.mid(lineStart, wordAt - lineStart));
            remaining = before;
            nextLine(ClampToInt(int64_t(line) + 1));
            continue;
        }
        words.append(bare);
        ++lineWords;
        if (!endsParagraph) {
            available -= width;
            continue;
        }
        // The last line of a paragraph is not stretched. For the other kinds the "\r\n" is left
        // out of the drawn text.
        if (justified)
            drawJustified(0);
        else
            drawLine(source.mid(lineStart, wordAt + bare.size() - lineStart));
        ++paragraph;
        nextLine(ClampToInt(int64_t(line) + 1));
        // Must follow nextLine, which clears firstLine and works out available without the
        // first-line indent.
        firstLine = 1;
        available -= firstLineIndent;
    }
    // Nothing is pending when the text was empty or its last word closed a paragraph.
    if (lineWords == 0)
        return;
    if (justified)
        drawJustified(0);
    else
        drawLine(source.mid(lineStart));
}

// Draws one line of left, centred or right-aligned text, with the bullet or number in front when
// it opens a paragraph. The later assignments to x replace the earlier ones: a drop cap overrides
// bullet and indents, and a picture overrides the drop cap.
void CTextObject::DrawLine(Gdiplus::Graphics& graphics, const QString& line, const Gdiplus::Font& font,
                           const Gdiplus::Brush& brush, int32_t nLine, int32_t nParagraph, int32_t bFirstLine,
                           float fBulletWidth, float fDropCapIndent, float fPictureWidth, int32_t nPictureFirstLine,
                           int32_t nPictureLines, const Gdiplus::StringFormat& format, float X, float Y, float W)
{
    if (line.isEmpty() || line == QStringLiteral("\r\n"))
        return;
    const RectF hq = MeasureText(QStringLiteral("hq"), font, format, graphics);
    const float h = hq.Height;
    const bool leftAligned = format.GetAlignment() == Gdiplus::StringAlignmentNear;
    // Derived from the font: a "hq" 26.8 wide gives 26 - 6 = 20. RunLayout copied the field before
    // the first line was drawn, so its room for the current layout rests on the earlier value.
    if (bFirstLine)
        m_nFirstLineIndent = TruncToInt(hq.Width) - 6;
    float x = X + fBulletWidth;
    // Centred and right-aligned lines are placed by the format within the box, so the indents do
    // not move them.
    if (leftAligned)
        x += float(int64_t(m_bFirstLineIndent) * m_nFirstLineIndent * bFirstLine +
                   int64_t(m_nParagraphIndent) * m_bParagraphIndent);
    const float y = Y + float(nLine) * m_fLineSpacing * h + float(m_bParagraphSpacing) * m_fParagraphSpacing * h * float(nParagraph);
    float width = W;
    if (m_nDropCapRows > 0 && nLine <= m_nDropCapRows)
        x = X + fDropCapIndent;
    const int64_t G = nPictureLines, I = nPictureFirstLine;
    const bool besidePicture = I > 0 && I <= nLine && nLine < I + G + 2;
    if (G > 0 && ((I == 0 && nLine <= G) || (m_nWrapPicture != 3 && besidePicture)))
        x = X + fPictureWidth;
    // Here the picture stands on the right: the text keeps its left edge and its box gets narrower
    // instead.
    if (m_nWrapPicture == 3 && G > 0 && besidePicture)
        width = W - fPictureWidth;
    if (m_bBullets && bFirstLine) {
        // The box ends exactly where the text starts.
        const RectF bullet(x - (fBulletWidth - 4), y, fBulletWidth - 4, h);
        if (m_nBulletKind == 1) {
            QString number;
            // For the third paragraph, nParagraph = 2, the styles give "3)", "C.", "c)" and by
            // default "3.".
            switch (m_nBulletStyle) {
            case 2: number = QString::asprintf("%d)", nParagraph + 1); break;
            case 3: number = QString(QChar(char16_t(u'A' + nParagraph))) + QLatin1Char('.'); break;
            case 4: number = QString(QChar(char16_t(u'a' + nParagraph))) + QLatin1Char(')'); break;
            default: number = QString::asprintf("%d.", nParagraph + 1); break;
            }
            graphics.DrawString(number, &font, bullet, &format, &brush);
        } else if (m_nBulletKind == 2) {
            const BulletSymbol symbol = FindBulletSymbol(m_nBulletStyle);
            const Gdiplus::Font bulletFont(symbol.bSymbolFace ? QStringLiteral("Symbol") : QStringLiteral("Wingdings"),
                                           float(m_nFontSize),
                                           symbol.bSymbolFace ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular,
                                           Gdiplus::UnitPixel);
            graphics.DrawString(QString(QChar(symbol.code)), &bulletFont, bullet, &format, &brush);
        }
    }
    graphics.DrawString(line, &font, RectF(x, y, width, h), &format, &brush);
}

// Draws words one by one. The first stands at the left edge, the middle ones follow with a gap
// between them, and the last is set against the right edge, where it absorbs the rounding. With
// nExtra 0 the words simply follow each other from the left.
void CTextObject::DrawJustifiedLine(int32_t nExtra, Gdiplus::Graphics& graphics, const QStringList& words,
                                    const Gdiplus::Font& font, const Gdiplus::Brush& brush, int32_t nLine,
                                    int32_t nParagraph, int32_t bFirstLine, float fDropCapIndent, float fPictureWidth,
                                    int32_t nPictureFirstLine, int32_t nPictureLines,
                                    const Gdiplus::StringFormat& format, float X, float Y, float W)
{
    const int32_t n = int32_t(std::min<qsizetype>(words.size(), INT32_MAX));
    if (n == 0)
        return;
    // Four words and 17 extra pixels give gaps of 17 / 3 = 5; the 2 left over fall before the last
    // word. A single word has no gap to divide by.
    int32_t gap = n > 1 ? nExtra / (n - 1) : nExtra;
    int32_t skip = 0;
    // Fewer pixels than gaps: the first ones stay closed and the rest get 1 pixel. Six words with
    // 3 extra give skip = 2, so only the gaps after words 2, 3 and 4, counted from 0, open. A
    // negative nExtra makes skip larger than any index, so no gap opens.
    if (int64_t(nExtra) < int64_t(n) - 1) {
        skip = ClampToInt(int64_t(n) - 1 - nExtra);
        gap = 1;
    }
    const bool unstretched = nExtra == 0;

    // Each word is drawn whole in a box of its measured width: it is never wrapped, nor cut
    // where the drawn glyphs round a little wider than the measurement.
    const int32_t wordFlags = format.GetFormatFlags() | Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsNoClip;
    // Copies, so the caller's format keeps its own alignment and flags.
    Gdiplus::StringFormat near(&format);
    near.SetAlignment(Gdiplus::StringAlignmentNear);
    near.SetFormatFlags(wordFlags);
    Gdiplus::StringFormat centre(&format);
    centre.SetAlignment(Gdiplus::StringAlignmentCenter);
    centre.SetFormatFlags(wordFlags);
    Gdiplus::StringFormat far(&format);
    far.SetAlignment(Gdiplus::StringAlignmentFar);
    far.SetFormatFlags(wordFlags);

    const RectF first = MeasureText(words.at(0), font, format, graphics);
    const RectF hq = MeasureText(QStringLiteral("hq"), font, format, graphics);
    const float h = hq.Height;
    if (bFirstLine)
        m_nFirstLineIndent = TruncToInt(hq.Width) - 6;
    float x = X + float(int64_t(m_nParagraphIndent) * m_bParagraphIndent + int64_t(m_bFirstLineIndent) * m_nFirstLineIndent * bFirstLine);
    const float y = Y + float(nParagraph) * h * m_fParagraphSpacing * float(m_bParagraphSpacing) + float(nLine) * m_fLineSpacing * first.Height;
    if (m_nDropCapRows > 0 && nLine <= m_nDropCapRows)
        x = X + fDropCapIndent;
    const int64_t G = nPictureLines, I = nPictureFirstLine;
    const bool besidePicture = I > 0 && I <= nLine && nLine < I + G + 2;
    if (G > 0 && ((I == 0 && nLine <= G) || (m_nWrapPicture != 3 && besidePicture)))
        x = X + fPictureWidth;

    // Drawn by hand from word to word, so that the underline runs on through the stretched gaps.
    Gdiplus::Pen underline(Gdiplus::Color(0xFF000000), 1.0f);
    const float underlineY = y + h - 3;
    auto drawUnderline = [&](float from, float to) {
        if (m_bUnderline)
            graphics.DrawLine(&underline, from, underlineY, to, underlineY);
    };

    graphics.DrawString(words.at(0), &font, RectF(x, y, first.Width, h), &near, &brush);
    float underlineFrom = x + 4;
    x += first.Width + float(skip == 0 ? gap : 0);
    drawUnderline(underlineFrom, x);
    // An unstretched line has its last word in the loop as well; otherwise that word is left for
    // the right edge.
    const int32_t middleEnd = unstretched ? n : n - 1;
    for (int32_t i = 1; i < middleEnd; ++i) {
        const float wi = MeasureText(words.at(i), font, format, graphics).Width;
        graphics.DrawString(words.at(i), &font, RectF(x, y, wi, h), &centre, &brush);
        underlineFrom = x;
        x += wi + float(i >= skip ? gap : 0);
        drawUnderline(underlineFrom, x);
    }
    if (unstretched || n == 1)
        return;
    const float wl = MeasureText(words.at(n - 1), font, format, graphics).Width;
    // Where the picture stands on the right, the line ends 4 pixels before it instead of at the
    // frame.
    float left = X + W - wl;
    if (m_nWrapPicture == 3 && G > 0 && besidePicture)
        left = X + W - fPictureWidth - wl - 4;
    graphics.DrawString(words.at(n - 1), &font, RectF(left, y, wl, h), &far, &brush);
    // Starts where the previous underline ended, so the leftover pixels before the last word are
    // covered too.
    drawUnderline(x, left + wl - 4);
}

// Turns the picture's rectangle into layout terms: returns the first line beside it and sets the
// width it takes and the number of lines it spans. Zero lines switch the wrapping off in
// RunLayout.
int32_t CTextObject::MeasureWrapPicture(Gdiplus::Graphics& graphics, float& fWidth, int32_t& nLines)
{
    fWidth = 0.0f;
    nLines = 0;
    int32_t style = Gdiplus::FontStyleRegular;
    if (m_bBold)
        style |= Gdiplus::FontStyleBold;
    if (m_bItalic)
        style |= Gdiplus::FontStyleItalic;
    const Gdiplus::Font font(m_strFontFace.ToQString(), float(m_nFontSize), style, Gdiplus::UnitPixel);
    const Gdiplus::StringFormat near;
    // The first character's height stands for the height of a line. Written as a negated test, the
    // check below also rejects a height that is not a number.
    const float h = MeasureText(m_strText.ToQString().left(1), font, near, graphics).Height;
    // Without a line height no line can stand beside the picture.
    if (!(h > 0.0f))
        return 0;
    const CRect& pic = m_rcWrapPicture;
    const CRect& frame = m_rcBounds;
    // Part lines are dropped: a picture 100 high with h = 18 spans 5. Subtracting in 64 bits keeps
    // extreme coordinates from overflowing.
    const int32_t lines = TruncToInt(float(int64_t(pic.bottom) - pic.top) / h);
    const int32_t firstLine = TruncToInt(float(int64_t(pic.top) - frame.top) / h);
    switch (m_nWrapPicture) {
    case 1:
        fWidth = float(int64_t(pic.right) - pic.left + 10);
        nLines = lines;
        return 0;
    // Reserves the full frame width: RunLayout finds no room beside the picture, and the text goes
    // on below it.
    case 2:
        fWidth = float(int64_t(frame.right) - frame.left);
        nLines = lines;
        return firstLine;
    // Text runs to the left of the picture; what lies from its left edge to the frame's right is
    // reserved.
    case 3:
        fWidth = float(int64_t(frame.right) - pic.left);
        nLines = lines;
        return firstLine;
    // Text runs to the right of the picture, 10 pixels clear of it.
    case 4:
        fWidth = float(int64_t(pic.right) - frame.left + 10);
        nLines = lines;
        return firstLine;
    default:
        return 0;
    }
}

// Draws the first letter enlarged and returns how far the lines beside it must move right from the
// frame's left edge. RunLayout skips that letter in the text.
float CTextObject::DrawDropCap(Gdiplus::Graphics& graphics)
{
    const QString letter = m_strText.ToQString().left(1);
    int32_t style = Gdiplus::FontStyleRegular;
    if (m_bItalic)
        style |= Gdiplus::FontStyleItalic;
    if (m_bDropCapBold)
        style |= Gdiplus::FontStyleBold;
    const Gdiplus::SolidBrush brush(Gdiplus::Color(OpaqueColor(m_clrDropCap)));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(Gdiplus::StringAlignmentNear);
    const Gdiplus::Font textFont(m_strFontFace.ToQString(), float(m_nFontSize), style, Gdiplus::UnitPixel);
    const float h = MeasureText(letter, textFont, format, graphics).Height;

    const int32_t r = m_nDropCapRows;
    const float rows1 = float(int64_t(r) + 1);
    // The letter's size grows with the rows: h = 20 and 2 rows give 3 * 20 + 3 * 4 = 72, and 1 row
    // gives 40 + 8 - 4 = 44.
    float s = rows1 * h + rows1 * 4;
    if (r == 1)
        s -= 4;
    s += float(m_nDropCapSizeDelta);

    // A row count that is not in the table uses the placement for 1 row.
    const DropCapPlacement* place = &kDropCapPlacements[0];
    for (const DropCapPlacement& row : kDropCapPlacements)
        if (row.nRows == r)
            place = &row;
    RectF box(float(m_rcBounds.left) - h / place->fDxDiv, float(m_rcBounds.top) + place->fDyAdd - h / place->fDyDiv, s, s);
    // For 2 rows with h = 20 and s = 72 the box moves 10 left and 10 up, and the indent is 72 - 20
    // / 1.5, about 58.7.
    float indent = s - (place->bIndentDivides ? h / place->fIndentK : place->fIndentK * h);

    const int32_t column = r == 1 ? 0 : r == 2 ? 1 : r == 3 ? 2 : 3;
    for (const DropCapLetter& row : kDropCapLetters) {
        if (letter != QString(QChar(row.letter)))
            continue;
        // Replaces the table's indent. With s = 72, h = 20 and 2 rows, "J" gives 72 - 24 = 48 and
        // "W" gives 72 + 16 = 88, which is also its box width.
        indent = s + row.k[column] * h;
        if (row.bWidensBox)
            box.Width = indent;
    }
    const QString face = m_strFontFace.ToQString();
    for (const char* high : kHighSettingFaces) {
        if (face.compare(QLatin1String(high), Qt::CaseInsensitive) != 0)
            continue;
        // With h = 20, 1 row moves the box by -5 + 3 = -2 and 3 rows by -5 - 3 = -8.
        const int32_t at = r >= 1 && r <= 4 ? r - 1 : 4;
        box.Y += -h / 4 - kHighSettingShift[at];
    }
    box.Offset(float(m_nDropCapOffsetX), float(m_nDropCapOffsetY));
    // The horizontal offset moves the text along with the letter; the vertical one does not affect
    // the indent.
    indent = float(m_nDropCapOffsetX) + indent + float(m_nDropCapGap);

    const Gdiplus::Font capFont(face, s, style, Gdiplus::UnitPixel);
    graphics.DrawString(letter, &capFont, box, &format, &brush);
    return indent;
}
