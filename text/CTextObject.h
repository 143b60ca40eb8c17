#pragma once
// A text frame on a page (kind 2): one text painted as paragraphs (with indents, spacing,
// bullets, drop cap, a gap for a picture and hyphenation), set along an arc, semicircle or
// circle, or handed to the HTML renderer.
//
// The own fields are declared in the order the text record counts them: never reorder,
// insert or remove one without mapping the record again.
#include "core/CDiagramObject.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CString.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Gdiplus {
class Brush;
class Font;
class Graphics;
class StringFormat;
}

// Where one letter of a curved text stands and how far it is turned (degrees).
struct CurvedLetter {
    Gdiplus::PointF pt;
    float fAngle = 0.0f;
};

class CTextObject : public CDiagramObject {
public:
    // Every field at its default; font face and size from the page view's defaults.
    CTextObject();
    // Every attribute of `src` with a new identifier; no cached brush or bitmap.
    CTextObject(const CTextObject& src);
    ~CTextObject() override;

    CTextObject& operator=(const CTextObject&) = delete;

    // Painting (CTextObject.cpp).
    // The text on the view's DC, then the handles.
    void Draw(CDC* pDC) override;
    // The text on a fresh graphics on the DC; an empty text shows its dashed frame.
    void DrawContent(CDC* pDC) override;
    // The text into a given graphics (exports); an empty text paints nothing.
    void DrawToGraphics(Gdiplus::Graphics* pGraphics) override;
    // The handles of a selected text at zooms from 1 up to 2, outside exports.
    void DrawHandles(CDC* pDC);

    // Paragraph text (CTextObjectParagraph.cpp).
    void DrawParagraphText(Gdiplus::Graphics* pGraphics);
    // The measured box of `text` in the frame's rectangle with `format`, through the
    // measuring seam.
    Gdiplus::RectF MeasureText(const QString& text, const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                               Gdiplus::Graphics& graphics) const;
    void LayoutParagraphs(Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                          const Gdiplus::Brush& brush, float fDropCapIndent, float fPictureWidth,
                          int32_t nPictureFirstLine, int32_t nPictureLines, const Gdiplus::StringFormat& format,
                          const Gdiplus::RectF& rect);
    void DrawLine(Gdiplus::Graphics& graphics, const QString& line, const Gdiplus::Font& font,
                  const Gdiplus::Brush& brush, int32_t nLine, int32_t nParagraph, int32_t bFirstLine,
                  float fBulletWidth, float fDropCapIndent, float fPictureWidth, int32_t nPictureFirstLine,
                  int32_t nPictureLines, const Gdiplus::StringFormat& format, float x, float y, float w);
    void DrawJustifiedLine(int32_t nExtra, Gdiplus::Graphics& graphics, const QStringList& words,
                           const Gdiplus::Font& font, const Gdiplus::Brush& brush, int32_t nLine, int32_t nParagraph,
                           int32_t bFirstLine, float fDropCapIndent, float fPictureWidth, int32_t nPictureFirstLine,
                           int32_t nPictureLines, const Gdiplus::StringFormat& format, float x, float y, float w);
    // The picture's width and line count; returns its first line.
    int32_t MeasureWrapPicture(Gdiplus::Graphics& graphics, float& fWidth, int32_t& nLines);
    // Draws the enlarged first letter; returns the indent of the lines beside it.
    float DrawDropCap(Gdiplus::Graphics& graphics);

    // Hyphenation (CTextObjectHyphenate.cpp): the paragraph layout that splits a word that
    // does not fit by measured widths.
    void LayoutHyphenated(Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                          const Gdiplus::Brush& brush, float fDropCapIndent, float fPictureWidth,
                          int32_t nPictureFirstLine, int32_t nPictureLines, const Gdiplus::StringFormat& format,
                          const Gdiplus::RectF& rect);
    void LayoutHyphenatedJustified(Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                                   const Gdiplus::Brush& brush, float fDropCapIndent, float fPictureWidth,
                                   int32_t nPictureFirstLine, int32_t nPictureLines,
                                   const Gdiplus::StringFormat& format, const Gdiplus::RectF& rect);
    // The characters of `word` to keep on a line of `fAvailable` width and the measured
    // width they take; 0 when no rule splits it.
    int32_t ChooseHyphenation(Gdiplus::Graphics& graphics, const QString& word, const Gdiplus::Font& font,
                              const Gdiplus::StringFormat& format, float fAvailable, float& fKeptWidth) const;

    // HTML text (CTextObjectHtml.cpp): the document's BODY drawn by the HTML renderer in a
    // frame at least 150 wide; a text of kMaxHtmlText characters or more draws nothing.
    void DrawHtmlText(Gdiplus::Graphics* pGraphics);
    static constexpr int32_t kMaxHtmlText = 4096;
    // Whether this is HTML text too long to be drawn.
    bool IsHtmlTextTooLong() const;
    // Tells the user, once, that an HTML text is too long to be drawn.
    static void ReportHtmlTextTooLong();
    // Makes this HTML text holding `html`, telling the user when it is too long to be drawn.
    void SetHtmlText(const CString& html);

    // Curved text (CTextObjectCurved.cpp).
    void DrawCurvedText(Gdiplus::Graphics* pGraphics);
    void DrawTextOnArc(const Gdiplus::RectF& rect, Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                       const Gdiplus::Brush& brush);
    void DrawTextOnSemicircle(const Gdiplus::RectF& rect, Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                              const Gdiplus::Brush& brush);
    void DrawTextOnCircle(const Gdiplus::RectF& rect, Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                          const Gdiplus::Brush& brush);
    // Where the `count` letters of curved shape `shape` (1 to 6) stand in `rect`.
    static std::vector<CurvedLetter> PlaceCurvedLetters(int32_t shape, const Gdiplus::RectF& rect, int32_t count);

    // Shared paint settings.
    // Font style bits: bold, italic, and underline unless justified lines draw it themselves.
    int32_t TextFontStyle(bool paragraphMode) const;
    // The opaque GDI+ colour of a COLORREF.
    static Gdiplus::ARGB OpaqueColor(COLORREF color);

    BOOL m_bVertical = FALSE;
    CString m_strText;
    int32_t m_nTextMode = 1;
    int32_t m_nWrapTextShape = 0;
    BOOL m_bBullets = FALSE;
    int32_t m_nReserved1 = 1;
    int32_t m_nBulletKind = 0;
    int32_t m_nBulletStyle = 0;
    BOOL m_bBold = FALSE;
    BOOL m_bItalic = FALSE;
    BOOL m_bUnderline = FALSE;
    int32_t m_nAlign = 0;
    int32_t m_nReserved2 = 0;
    BYTE m_byReserved = 255;
    float m_fLineSpacing = 1.0f;
    float m_fParagraphSpacing = 0.0f;
    BOOL m_bParagraphIndent = FALSE;
    int32_t m_nParagraphIndent = 0;
    int32_t m_nFirstLineIndent = 0;
    BOOL m_bFirstLineIndent = FALSE;
    BOOL m_bParagraphSpacing = TRUE;
    int32_t m_nReserved3 = 0;
    int32_t m_nReserved4 = 0;
    int32_t m_nFontSize = 16;
    CString m_strFontFace;
    int32_t m_nDropCapRows = 0;
    COLORREF m_clrDropCap = 0;
    BOOL m_bDropCapBold = FALSE;
    int32_t m_nDropCapSizeDelta = 0;
    int32_t m_nDropCapOffsetX = 0;
    int32_t m_nDropCapOffsetY = 0;
    int32_t m_nDropCapGap = 0;
    int32_t m_nWrapPicture = 0;
    CRect m_rcWrapPicture;
    BOOL m_bHyphenate = FALSE;
    BOOL m_bBorder = FALSE;

private:
    enum class LayoutKind { Plain, HyphenatedLeft, HyphenatedJustified };
    // The one line-filling loop the three layouts share.
    void RunLayout(LayoutKind kind, Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                   const Gdiplus::Brush& brush, float fDropCapIndent, float fPictureWidth, int32_t nPictureFirstLine,
                   int32_t nPictureLines, const Gdiplus::StringFormat& format, const Gdiplus::RectF& rect);
    // The shadow text and the rotation of the paragraph painter; returns the text rectangle.
    Gdiplus::RectF PrepareShadowAndRotation(Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                                            const Gdiplus::StringFormat& format);
    // The whole text flat in `rect` in the shadow colour, turned about its centre.
    void DrawFlatShadow(Gdiplus::Graphics& graphics, const Gdiplus::Font& font, const Gdiplus::StringFormat& format,
                        const Gdiplus::RectF& rect) const;
    // Sets the world transform to the object's rotation about (px, py).
    void RotateAbout(Gdiplus::Graphics& graphics, float px, float py) const;
    // Dispatches on the text mode.
    void DrawByMode(Gdiplus::Graphics* pGraphics);
    // Draws the letters of the text at their places.
    void DrawCurvedLetters(int32_t shape, const Gdiplus::RectF& rect, Gdiplus::Graphics& graphics,
                           const Gdiplus::Font& font, const Gdiplus::Brush& brush);
    void InitTextDefaults();
};

// Removes the next word from the front of `text` and returns it; a word that ends its
// paragraph carries "\r\n". An empty text gives an empty word.
QString TakeNextWord(QString& text);

// The measuring seam of the paragraph layout: the measured box of `text` laid out in `rect`.
// Tests install a fixed-advance measurer; null restores the graphics' own measurement.
using TextMeasurer = Gdiplus::RectF (*)(Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                                        const Gdiplus::RectF& rect, const Gdiplus::StringFormat& format);
void SetTextMeasurer(TextMeasurer measurer);
// The measured box of `text` laid out in `rect` through the installed measurer.
Gdiplus::RectF MeasureThroughTextMeasurer(Gdiplus::Graphics& graphics, const QString& text, const Gdiplus::Font& font,
                                          const Gdiplus::RectF& rect, const Gdiplus::StringFormat& format);
