#pragma once
// What every mock-up pass shares: the drawing area, the outline pen and the common brushes of
// the shape pass, the two fonts and the brush of the text pass, and whole-pixel drawing
// helpers. Every pen, brush, font and path lives for one pass only.
#include "table/CTableObject.h"

#include "core/FloatToInt.h"

#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>

namespace Gdiplus {
class LinearGradientBrush;
}

namespace mockups {

// Mock-up geometry is worked out in floats and drawn on whole pixels, toward zero.
inline int32_t I(float v) { return TruncToInt(v); }

// The most list items, tabs, stars or rules a mock-up draws: a stored count beyond it draws
// only this many, so no count from a file can hang a paint.
constexpr int32_t kMaxItems = 1000;
// The widest outline pen and largest text a mock-up takes from the table.
constexpr float kMaxPenWidth = 1000.0f;
constexpr int32_t kMaxTextSize = 2000;

// A stored count as the number of items drawn: negatives draw none.
int32_t ItemCount(int32_t stored);

Gdiplus::Color Rgb(int r, int g, int b);
// A COLORREF with its lightness byte moved by `amount` (wrapping, as the shade helpers do),
// as an opaque colour and as a COLORREF again.
Gdiplus::Color Shade(COLORREF color, int amount);
COLORREF ShadeRef(COLORREF color, int amount);

// The hour as a 12-hour clock shows it with its suffix: above 12 less 12, " PM" from 12 on.
struct ClockHour {
    int hour;
    bool pm;
};
ClockHour StatusClockHour(int hour);
// The status-bar clock text of the local time, "%d:%02d" and " AM" or " PM".
QString StatusClockText();

// Month abbreviations "Jan".."Dec" for 1..12; "000" for 0; a month after December wraps to
// "Jan" and one before January is "000".
QString MonthAbbreviation(int month);

// The area every mock-up places its drawing in, and whole-pixel drawing calls on it.
struct MockupArea {
    Gdiplus::Graphics* g;
    CTableObject& t;
    float x, y, w, h;

    MockupArea(Gdiplus::Graphics* graphics, CTableObject& table);
    float R() const { return x + w; }
    float B() const { return y + h; }

    void FillRect(const Gdiplus::Brush& b, float l, float tp, float wd, float ht) const;
    void StrokeRect(const Gdiplus::Pen& p, float l, float tp, float wd, float ht) const;
    void FillStrokeRect(const Gdiplus::Brush& b, const Gdiplus::Pen& p, float l, float tp, float wd, float ht) const;
    void FillEllipse(const Gdiplus::Brush& b, float l, float tp, float wd, float ht) const;
    void StrokeEllipse(const Gdiplus::Pen& p, float l, float tp, float wd, float ht) const;
    void Line(const Gdiplus::Pen& p, float x1, float y1, float x2, float y2) const;
    void Arc(const Gdiplus::Pen& p, float l, float tp, float wd, float ht, float start, float sweep) const;
    // A closed polygon through the points, filled (when `b`) and stroked (when `p`).
    void Polygon(const Gdiplus::Brush* b, const Gdiplus::Pen* p, std::initializer_list<Gdiplus::PointF> points) const;
    void FillStrokePath(const Gdiplus::Brush* b, const Gdiplus::Pen* p, const Gdiplus::GraphicsPath& path) const;
};

// Appends a rounded rectangle of four whole-pixel arcs with corner box `d` over (l, t, w, h).
void AddRoundedRect(Gdiplus::GraphicsPath& path, float l, float t, float w, float h, float d);
// The closed twelve-point X inside the box (l, t, d, d): arms 3 wide, in fifths of the box.
void AddCrossMark(Gdiplus::GraphicsPath& path, float l, float t, float dw, float dh);

// The common start of a shape pass: the black outline pen of the table's line width, the
// fill, grey (0xFFDEDEDE) and light (+35) brushes, the white brush and the 11-pixel regular
// font centred both ways; the outline path the family's builder fills.
struct ShapePass : MockupArea {
    Gdiplus::Pen pen;
    Gdiplus::SolidBrush fill;
    Gdiplus::SolidBrush grey;
    Gdiplus::SolidBrush light;
    Gdiplus::SolidBrush white;
    Gdiplus::Font font;
    Gdiplus::StringFormat format;
    Gdiplus::GraphicsPath path;

    ShapePass(Gdiplus::Graphics* graphics, CTableObject& table);
    // Fills the outline path with `body` (the fill brush when null) and strokes it.
    void PaintOutline(const Gdiplus::Brush* body = nullptr);
    // Writes `text` in the 11-pixel font with `brush`, centred in the box.
    void Label(const QString& text, const Gdiplus::Brush& brush, float l, float tp, float wd, float ht);
};

// The common start of a text pass: bold and regular fonts of the table's face at the text
// size (plus `extra`), the text brush and a format centred both ways.
struct TextPass : MockupArea {
    int32_t size;
    Gdiplus::Font bold;
    Gdiplus::Font regular;
    Gdiplus::SolidBrush brush;
    Gdiplus::StringFormat format;

    TextPass(Gdiplus::Graphics* graphics, CTableObject& table, int32_t extra = 0);
    // Cell k's text, or `fallback` when it is empty or the table has no such cell.
    QString CellOr(int64_t k, const QString& fallback) const;
    void Align(Gdiplus::StringAlignment horizontal);
    // Writes with the regular font (or `font`), this pass's brush (or `b`) and format.
    void Write(const QString& text, float l, float tp, float wd, float ht, const Gdiplus::Font* font = nullptr,
               const Gdiplus::Brush* b = nullptr);
};

// A single symbol-face character (Wingdings 0xFC, Webdings 115) in black or `color`, centred
// in the box.
void DrawSymbol(Gdiplus::Graphics* g, const QString& face, char16_t code, float size, Gdiplus::Color color,
                const Gdiplus::RectF& box);

// The app icons' vertical gradient over the area: the fill colour and four darker shades,
// whose five stops are stored into the object's gradient block on every paint.
std::unique_ptr<Gdiplus::LinearGradientBrush> AppIconGradient(const MockupArea& a);

// The red caption close button of the desktop frames and the browsers, with its cross.
void DrawCaptionClose(const MockupArea& a, const Gdiplus::Pen& objectPen);
// Maximise and minimise buttons left of the close button, filled panel grey.
void DrawCaptionSizeButtons(const MockupArea& a, const Gdiplus::Pen& objectPen);
// The close cross in the 20 x 20 box at (bx, by), filled and stroked.
void DrawCloseCross(const MockupArea& a, float bx, float by, const Gdiplus::Brush& b, const Gdiplus::Pen& p);

} // namespace mockups
