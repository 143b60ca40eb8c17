#pragma once
// Lays out a string as DrawString, MeasureString and AddString see it: lines broken at "\n"
// and "\r\n" and (unless no-wrap) at spaces to the layout width, each line padded by 1/6 em
// on both sides with the default format, lines one line spacing apart, aligned in the layout
// box. Graphics draws and measures with it; GraphicsPath turns it into glyph outlines.
#include "platform/gdiplus/GdiplusTypes.h"

#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <vector>

namespace Gdiplus {

class FontFamily;
class StringFormat;

class TextLayout {
public:
    // One glyph: its index in RawFont() and its baseline origin in world units.
    // In vertical text the glyph is turned 90 degrees clockwise about its origin.
    struct Glyph {
        quint32 index = 0;
        PointF position;
        bool turned = false;
    };
    // One laid line: its characters in the text, its ink advance and where it sits (for
    // vertical text, in the turned frame: x down the column, y across the columns).
    struct Line {
        INT firstChar = 0;
        INT charCount = 0;
        REAL left = 0;      // x where the line's first glyph starts
        REAL top = 0;       // top of the line's cell
        REAL baseline = 0;  // y of the baseline
        REAL advance = 0;   // width of the line without padding
    };

    // Lays `text` out in `layoutRect`. With the vertical flag lines run top to bottom, Latin
    // glyphs turned clockwise, columns from the right with the right-to-left flag, else from
    // the left. with the font `family`/`style` `emSize` world units high.
    // A rectangle of zero width and height behaves as the point overload. Fails with
    // InvalidParameter for a size that is not positive and finite or a null family,
    // FontFamilyNotFound for an invalid family; the layout is then empty.
    Status Lay(const QString& text, const FontFamily* family, INT style, REAL emSize, const RectF& layoutRect,
               const StringFormat* format);
    // Anchored at `origin`: no wrapping, no clipping, alignment about the point.
    Status LayAtPoint(const QString& text, const FontFamily* family, INT style, REAL emSize, const PointF& origin,
                      const StringFormat* format);

    const std::vector<Glyph>& Glyphs() const { return m_glyphs; }
    const std::vector<Line>& Lines() const { return m_lines; }
    // The face at the em size in world units.
    QRawFont RawFont() const
    {
        QRawFont raw = m_design;
        if (raw.isValid())
            raw.setPixelSize(qreal(m_emSize));
        return raw;
    }
    REAL EmSize() const { return m_emSize; }
    REAL LineHeight() const { return m_lineHeight; }
    REAL Padding() const { return m_padding; }

    // MeasureString's box: widest line plus padding (at most the width when wrapping) by the
    // number of lines times the line spacing, placed as the layout places the text.
    RectF MeasuredBox() const { return m_box; }
    INT CodepointsFitted() const { return m_fitted; }
    INT LinesFilled() const { return INT(m_lines.size()); }

    // Whether DrawString clips to ClipRect() (a layout box without the no-clip flag).
    bool Clips() const { return m_clip; }
    RectF ClipRect() const { return m_clipRect; }

    // Every glyph's outline, each contour a closed subpath, in world units.
    QPainterPath GlyphOutlines() const;
    // One glyph's outline in design units (the face at its units-per-em size), world units
    // being DesignScale() design units; FaceKey() names the face among the faces kept.
    QPainterPath DesignGlyphOutline(quint32 index) const;
    REAL DesignScale() const { return m_scale; }
    QString FaceKey() const;
    // Underline and strike-out bars of the laid lines (empty without those styles).
    std::vector<RectF> Decorations() const;

private:
    Status LayOut(const QString& text, const FontFamily* family, INT style, REAL emSize, const RectF& box,
                  bool atPoint, const StringFormat* format);
    Status LayOutVertical(const QString& text, const FontFamily* family, INT style, REAL emSize, const RectF& box,
                          bool atPoint, const StringFormat& format);
    void Clear();

    QRawFont m_design; // the face at its units-per-em size
    REAL m_scale = 0;  // world units per design unit
    std::vector<Glyph> m_glyphs;
    std::vector<Line> m_lines;
    REAL m_emSize = 0;
    REAL m_lineHeight = 0;
    REAL m_padding = 0;
    INT m_style = 0;
    RectF m_box;
    INT m_fitted = 0;
    bool m_clip = false;
    RectF m_clipRect;
};

} // namespace Gdiplus
