#pragma once
// The small HTML renderer of HTML text: the inline tags of bold, italic, underline, strike,
// sub- and superscript, paragraph and span markers, font colour and face, and links; 24
// named entities and decimal references. Runs between tags flow into the settings' frame
// word by word with the frame's line spacing, paragraph spacing and indents.
#include "text/HtmlDrawSettings.h"

#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/StringFormat.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

namespace Gdiplus {
class Brush;
class Font;
class Graphics;
}

class CXHtmlDraw {
public:
    // The greatest text length drawn.
    static constexpr qsizetype kMaxTextLength = 4096;
    enum Script : int32_t { ScriptNone = 0, ScriptSuperscript = 1, ScriptSubscript = 2 };
    struct Entity {
        const char16_t* name;
        char16_t character;
    };
    // An entity stands in the text as this mark and its substitute code (its position + 2)
    // while tags are read.
    static constexpr char16_t kEntityMark = 0x0001;
    static std::span<const Entity> Entities();

    // Draws `text` into the settings' frame; 1, or 0 when there is nothing to draw (an empty
    // text, a frame without width or height).
    int32_t DrawHtml(HtmlDrawSettings& settings, Gdiplus::Graphics& graphics, const QString& text);
    // Lays out one run of text between tags from the pen position on.
    void DrawRun(const QString& run, const Gdiplus::Font& font, const Gdiplus::Brush& brush, Script script);
    // Draws one piece of a run on the current line.
    void DrawFragment(const QString& fragment, const Gdiplus::Font& font, const Gdiplus::Brush& brush, Script script);

private:
    // Reads the tag at `pos`; returns where the walk goes on, or -1 when the rest of the text
    // is one run that ends the walk.
    qsizetype ReadTag(const QString& text, qsizetype pos);
    void ApplyFontTag(QStringView tag);
    // Builds the run's font and brush from the tag state and draws it.
    void DrawTextRun(const QString& run);
    Gdiplus::RectF Measure(const QString& text, const Gdiplus::Font& font) const;

    HtmlDrawSettings* m_pSettings = nullptr;
    Gdiplus::Graphics* m_pGraphics = nullptr;
    Gdiplus::StringFormat m_format;
    CRect m_rect;
    COLORREF m_clrText = 0;
    COLORREF m_clrTextBackground = 0;
    QString m_strFace;
    int32_t m_nBold = 0, m_nItalic = 0, m_nUnderline = 0, m_nStrike = 0, m_nSubscript = 0, m_nSuperscript = 0;
    int32_t m_nPenX = 0;
    int32_t m_nLine = 0;
    int32_t m_nParagraph = 0;
    int32_t m_bFirstLine = 0;
    bool m_bLinkOpen = false;
};

// `text` with every decimal reference "&#" digits ";" replaced by its character; references
// to no character stay as written.
QString DecodeNumericEntities(const QString& text);
// Removes the next word from the front of `text` and returns it, as the paragraph layout takes
// words, except that only spaces are trimmed and "\r\n" alone is a word; a word that ends its
// paragraph carries "\r\n". An empty text gives an empty word.
QString TakeNextHtmlWord(QString& text);
// The measured box of `text` laid out in a 5,000 by 5,000 rectangle, through the text
// measuring seam.
Gdiplus::RectF MeasureHtmlText(Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                               const Gdiplus::StringFormat& format);
// Turns every entity mark pair back into its character; an unknown code becomes a space.
QString RestoreEntityCharacters(const QString& text);
// The first position of `what` in `text` from `from` on, compared without case; -1 if none.
qsizetype FindNoCase(QStringView text, QStringView what, qsizetype from = 0);
// Replaces every occurrence of `what` (compared without case); returns how many.
int32_t ReplaceAll(QString& text, QStringView what, QStringView replacement);
// Whether `text`, spaces trimmed at both ends, holds no space.
bool IsSingleWord(const QString& text);
