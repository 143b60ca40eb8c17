#pragma once
// The text writer the diagram families share: the content font (pixel size, bold and italic
// from the table's flags), an opaque brush of the content text colour and a format centred
// both ways, drawn into rectangles relative to the body.
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <QString>

class CTableObject;
namespace Gdiplus {
class Graphics;
}

class DiagramTextWriter {
public:
    // `extraStyle` adds font style bits (underline) to the content font's.
    explicit DiagramTextWriter(const CTableObject& table, int32_t extraStyle = 0);
    // The content face and size in exactly this style: families that set their own weights
    // ignore the table's bold and italic flags.
    struct OwnStyle {
        int32_t style;
    };
    DiagramTextWriter(const CTableObject& table, OwnStyle own);
    DiagramTextWriter(const DiagramTextWriter&) = delete;
    DiagramTextWriter& operator=(const DiagramTextWriter&) = delete;

    // Writes `text` in the body-relative rectangle (x, y, w, h); an empty text draws nothing.
    void Draw(Gdiplus::Graphics* g, const QString& text, float x, float y, float w, float h) const;
    // Texts after this call start at the near edge of their rectangles.
    void AlignNear();
    void Align(Gdiplus::StringAlignment horizontal, Gdiplus::StringAlignment vertical);

    QString Face() const { return m_face; }
    int32_t Style() const { return m_style; }
    float Size() const { return m_size; }
    const Gdiplus::StringFormat& Format() const { return m_format; }

private:
    float m_x0;
    float m_y0;
    QString m_face;
    int32_t m_style;
    float m_size;
    Gdiplus::Font m_font;
    Gdiplus::SolidBrush m_brush;
    Gdiplus::StringFormat m_format;
};

// "«" + word + "»": the keyword and stereotype lines of the UML and SysML boxes.
QString DiagramGuillemets(const QString& word);
// The text, or the fallback when the text is empty.
QString DiagramTextOr(const QString& text, const char* fallback);
