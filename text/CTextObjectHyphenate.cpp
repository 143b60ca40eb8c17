// Hyphenated left alignment and hyphenation justify: the paragraph layout that splits a word
// that does not fit at the end of a line by measured widths alone, with no dictionary.
#include "text/CTextObject.h"

#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/StringFormat.h"

void CTextObject::LayoutHyphenated(Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                                   const Gdiplus::Brush& brush, float fDropCapIndent, float fPictureWidth,
                                   int32_t nPictureFirstLine, int32_t nPictureLines,
                                   const Gdiplus::StringFormat& format, const Gdiplus::RectF& rect)
{
    RunLayout(LayoutKind::HyphenatedLeft, graphics, text, font, brush, fDropCapIndent, fPictureWidth,
              nPictureFirstLine, nPictureLines, format, rect);
}

void CTextObject::LayoutHyphenatedJustified(Gdiplus::Graphics& graphics, const QString& text,
                                            const Gdiplus::Font& font, const Gdiplus::Brush& brush,
                                            float fDropCapIndent, float fPictureWidth, int32_t nPictureFirstLine,
                                            int32_t nPictureLines, const Gdiplus::StringFormat& format,
                                            const Gdiplus::RectF& rect)
{
    RunLayout(LayoutKind::HyphenatedJustified, graphics, text, font, brush, fDropCapIndent, fPictureWidth,
              nPictureFirstLine, nPictureLines, format, rect);
}

int32_t CTextObject::ChooseHyphenation(Gdiplus::Graphics& graphics, const QString& word, const Gdiplus::Font& font,
                                       const Gdiplus::StringFormat& format, float fAvailable,
                                       float& fKeptWidth) const
{
    fKeptWidth = 0.0f;
    const qsizetype n = word.size();
    auto width = [&](const QString& piece) { return MeasureText(piece, font, format, graphics).Width; };
    // P[k]: the first k characters (the whole word when it is shorter).
    float P[13] = {};
    for (int32_t k = 2; k <= 12; ++k)
        P[k] = width(word.left(k));
    const float S4 = width(word.right(4)), S2 = width(word.right(2));
    const float S5 = width(word.right(5)), S3 = width(word.right(3));
    const float Wd = width(word);
    const float A = fAvailable;
    // A rule that would keep the whole word, or nothing of it, never applies.
    for (int32_t k = 2; k <= 10; ++k) {
        if (k < n && P[k] < A && A < P[k + 2]) {
            fKeptWidth = P[k];
            return k;
        }
    }
    for (int32_t k = 11; k <= 12; ++k) {
        if (k < n && P[k] < A && A < Wd) {
            fKeptWidth = P[k];
            return k;
        }
    }
    if (n > 4 && Wd - S4 < A && A < Wd - S2) {
        fKeptWidth = Wd - S4;
        return int32_t(n - 4);
    }
    if (n > 5 && Wd - S5 < A && A < Wd - S3) {
        fKeptWidth = Wd - S5;
        return int32_t(n - 5);
    }
    return 0;
}
