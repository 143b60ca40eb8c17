#pragma once
// A text written as the lines the page paints: each line its own "tspan" with its own start
// and baseline and the anchor its x stands for, so that other programs show every line where
// the page shows it.
#include "formats/CElement.h"
#include "platform/mfc/Colorref.h"

#include <QString>
#include <QTransform>

#include <vector>

class CTextObject;

struct SvgTextLine {
    QString text;
    double x = 0, y = 0;   // the anchor on the baseline
    int anchor = 0;        // 0 start, 1 middle, 2 end
    double turn = 0;       // degrees the glyphs turn about (x, y), when lines turn each their own way
    COLORREF colour = 0;
    QString face;
    float size = 0;
};

// The lines of a text in the frame the text's element turns by (identity when the text is
// upright or its lines turn each their own way).
struct SvgTextLayout {
    std::vector<SvgTextLine> lines;
    QTransform frame;
    bool paintsNothing = false;   // the painter drew no letter (a curve shape it has no path for)
};

// The lines the text object's painter draws, read from a record of its painting; no lines for
// an empty text and for vertical text, which is written whole.
SvgTextLayout PaintedTextLines(CTextObject& text);

// The lines of `text` laid into the box as the table painters lay a cell: broken at line
// breaks and at spaces to the box's width, centred in its height, and started, centred or
// ended by the anchor (0, 1, other). Empty when the text or the font gives no line.
std::vector<SvgTextLine> BoxTextLines(const QString& text, const QString& face, int size, int anchor, double x,
                                      double y, double width, double height);

// "text-anchor"'s word for an anchor number (0 start, 1 middle, other end).
QString SvgAnchorWord(int anchor);

// Adds "x", "text-anchor" and "y" of the first line to a text element, and, when there is
// more than one line or a line differs from the element in colour, face, size or turn, one
// "tspan" per line (with its own x, y and, where they differ, anchor, colour, face, size and
// turn) instead of the element's own text.
void AddSvgTextLines(CElement& text, const std::vector<SvgTextLine>& lines, COLORREF colour, const QString& face,
                     float size);
