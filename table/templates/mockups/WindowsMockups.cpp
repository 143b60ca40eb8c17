// Windows dialog and window mock-ups, kinds 1111..1158: frames, bars, buttons, edit and list
// boxes, tabs, trees and status glyphs, and the captions, labels and items on them.
#include "table/templates/mockups/MockupPass.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/mfc/SystemTime.h"

#include <algorithm>

using Gdiplus::Color;
using Gdiplus::PointF;
using mockups::I;
using mockups::Rgb;
using mockups::ShapePass;
using mockups::TextPass;

namespace {

Color FaceGrey() { return Rgb(235, 235, 235); }
Color PanelGrey() { return Rgb(225, 225, 225); }
// Used for greyPen, and also by the kinds that recolour the inherited pen to get the same grey
// border.
Color BorderGrey() { return Rgb(128, 128, 128); }
Color BarGrey() { return Rgb(196, 196, 196); }
Color GlyphBlack() { return Rgb(26, 26, 26); }
Color SelectionBlue() { return Rgb(0, 162, 232); }

// The brushes and the 1-pixel border-grey pen the Windows kinds share.
struct WindowsPass : ShapePass {
    // Separate from the inherited pen, which several kinds recolour while drawing; this one keeps
    // its colour and width. These members get their values from the initialisers here, since the
    // constructors are inherited from ShapePass.
    Gdiplus::Pen greyPen{BorderGrey(), 1.0f};
    Gdiplus::SolidBrush face{FaceGrey()}, panel{PanelGrey()}, bar{BarGrey()}, glyph{GlyphBlack()},
        selection{SelectionBlue()};
    using ShapePass::ShapePass;
    // The outline filled with `b` and stroked with `p`.
    void Outline(const Gdiplus::Brush& b, const Gdiplus::Pen& p) { FillStrokePath(&b, &p, path); }
};

// Paints a 16-pixel strip at the right end, over whatever the caller has filled, so the outline
// must be drawn first. The arrow is placed from the bottom edge: at a height of 24 it spans y + 9
// to y + 15, the middle of the button.
void DrawDropDownButton(WindowsPass& p)
{
    const float R = p.R(), y = p.y, B = p.B();
    p.FillRect(p.panel, R - 16, y, 16, p.h);
    p.Line(p.greyPen, R - 16, y, R - 16, B);
    p.Polygon(&p.glyph, nullptr, {{R - 12, B - 15}, {R - 8, B - 9}, {R - 4, B - 15}});
}

// The client area leaves 30 pixels for the caption and 5 at the other three sides, hence h - 35.
// With p.h = 200 it runs from y + 30 to y + 195. The caption itself is the outline painted earlier
// by DrawWindowsMockupShapes.
void DrawFrame(WindowsPass& p, const Gdiplus::Brush& client)
{
    p.FillStrokeRect(client, p.greyPen, p.x + 5, p.y + 30, p.w - 10, p.h - 35);
    mockups::DrawCaptionClose(p, p.pen);
}

// Differs from DrawWindow in its grey client area and in having just the close button.
void DrawDialog(WindowsPass& p) { DrawFrame(p, p.face); }

void DrawWindow(WindowsPass& p)
{
    DrawFrame(p, p.white);
    mockups::DrawCaptionSizeButtons(p, p.pen);
}

void DrawDockablePane(WindowsPass& p)
{
    const float R = p.R(), y = p.y;
    p.FillStrokeRect(p.white, p.greyPen, p.x + 5, y + 30, p.w - 10, p.h - 35);
    // The caption is drawn by hand here: a 7-pixel close cross, then a pin, then a small down
    // arrow, going from right to left.
    p.Line(p.pen, R - 15, y + 5, R - 8, y + 12);
    p.Line(p.pen, R - 15, y + 12, R - 8, y + 5);
    // The pin is a hollow 4 x 6 body on a base line, with the needle at R - 29, the middle of that
    // base. The two lines at R - 26 and R - 27 lie next to the body's right edge and thicken it to
    // look shaded.
    p.StrokeRect(p.pen, R - 32, y + 5, 4, 6);
    p.Line(p.pen, R - 33, y + 12, R - 25, y + 12);
    p.Line(p.pen, R - 29, y + 11, R - 29, y + 16);
    p.Line(p.pen, R - 26, y + 5, R - 26, y + 11);
    p.Line(p.pen, R - 27, y + 5, R - 27, y + 11);
    const Gdiplus::SolidBrush black(Color(0xFF000000));
    p.Polygon(&black, nullptr, {{R - 48, y + 6}, {R - 42, y + 6}, {R - 45, y + 11}});
}

void DrawToolbar(WindowsPass& p)
{
    p.g->DrawPath(&p.greyPen, &p.path);
    const int32_t columns = mockups::ItemCount(p.t.m_nColumns);
    for (int32_t j = 0; j < columns; ++j) {
        // One crossed 20 x 20 box per column, standing for an icon. The 80-pixel step and the
        // 20-pixel width are repeated in the text pass, which puts the label directly to the right
        // of the box.
        const float l = p.x + 80.0f * float(j), t = p.y + 5;
        p.StrokeRect(p.greyPen, l, t, 20, 20);
        p.Line(p.greyPen, l, t, l + 20, t + 20);
        p.Line(p.greyPen, l, t + 20, l + 20, t);
    }
}

void DrawMenuItems(WindowsPass& p)
{
    p.Outline(p.face, p.greyPen);
    // The icon column is 25 pixels wide, and the item texts start at x + 27 to stay clear of it.
    // The height is held at 1 or more so that the gradient rectangle is not empty.
    Gdiplus::LinearGradientBrush column(Gdiplus::RectF(p.x, p.y, 25, std::max(p.h, 1.0f)), Color(0xFFFFFFFF), BarGrey(),
                                        Gdiplus::LinearGradientModeHorizontal);
    column.SetGammaCorrection(TRUE);
    p.FillRect(column, p.x, p.y, 25, p.h);
    const Gdiplus::SolidBrush black(Color(0xFF000000));
    // Submenu arrow at the right end of the third item: rows are 20 pixels high, so that row spans
    // y + 40 to y + 60 and the arrow's tip lies at its middle, y + 50.
    p.Polygon(&black, nullptr, {{p.R() - 15, p.y + 45}, {p.R() - 5, p.y + 50}, {p.R() - 15, p.y + 55}});
}

void DrawSpinControl(WindowsPass& p)
{
    const float R = p.R(), y = p.y, B = p.B();
    p.Outline(p.white, p.greyPen);
    p.FillRect(p.panel, R - 16, y, 16, p.h);
    p.Line(p.greyPen, R - 16, y, R - 16, B);
    Gdiplus::GraphicsPath arrows;
    // The up arrow is measured from the top edge and the down arrow from the bottom, each with a
    // margin of 4, so a taller control moves them apart without changing their size.
    const PointF up[] = {{R - 12, y + 10}, {R - 8, y + 4}, {R - 4, y + 10}};
    const PointF down[] = {{R - 12, B - 10}, {R - 8, B - 4}, {R - 4, B - 10}};
    arrows.AddPolygon(up, 3);
    arrows.AddPolygon(down, 3);
    p.g->FillPath(&p.glyph, &arrows);
}

// Draws a 20-pixel closed box and, below it, the open list, set in by 10 pixels. Item texts are 20
// pixels apart, so item 0 falls in the closed box, item 1 in the first list row and item 2 in the
// highlighted row at y + 40.
void DrawDropList(WindowsPass& p, bool editable)
{
    const float x = p.x, y = p.y, w = p.w, R = p.R();
    p.FillRect(p.panel, x, y, w, 20);
    // The editable form paints white over the grey box but leaves a 1-pixel rim and stops at R -
    // 21, just before the line of the arrow button at R - 20.
    if (editable)
        p.FillRect(p.white, x + 1, y + 1, w - 22, 18);
    p.Line(p.greyPen, R - 20, y, R - 20, y + 20);
    p.Polygon(&p.glyph, nullptr, {{R - 13, y + 5}, {R - 9, y + 10}, {R - 5, y + 5}});
    p.StrokeRect(p.greyPen, x, y, w, 20);
    p.FillStrokeRect(p.white, p.greyPen, x + 10, y + 20, w - 10, p.h - 20);
    // Painted after the list background, which would otherwise cover it.
    p.FillRect(p.selection, x + 10, y + 40, w - 10, 20);
}

void DrawListbox(WindowsPass& p, bool scrollBar)
{
    const float x = p.x, y = p.y, R = p.R(), B = p.B();
    p.FillRect(p.white, x, y, p.w, p.h);
    p.g->DrawPath(&p.greyPen, &p.path);
    // Highlights the third row, index 2 at 20 pixels per row. It takes the full width, and the
    // scroll bar painted afterwards covers its right end.
    p.FillRect(p.selection, x, y + 40, p.w, 20);
    if (!scrollBar)
        return;
    // Middle of the box. The 50-pixel thumb is centred on it and so stays half way down at any
    // height.
    const float M = y + p.h / 2;
    p.FillRect(p.bar, R - 20, y, 20, p.h);
    Gdiplus::LinearGradientBrush thumb(Gdiplus::RectF(R - 20, y, 20, std::max(p.h, 1.0f)), Color(0xFFFFFFFF), BarGrey(),
                                       Gdiplus::LinearGradientModeHorizontal);
    p.FillStrokeRect(thumb, p.greyPen, R - 19, M - 25, 18, 50);
    const Gdiplus::SolidBrush dark(Rgb(96, 96, 96));
    p.Polygon(&dark, &p.greyPen, {{R - 10, y + 3}, {R - 6, y + 9}, {R - 14, y + 9}});
    p.Polygon(&dark, &p.greyPen, {{R - 10, B - 3}, {R - 14, B - 9}, {R - 6, B - 9}});
    const Gdiplus::Pen grip(Rgb(96, 96, 96), 2.0f);
    // The grip lines are set from a whole-pixel middle, which keeps the three of them evenly
    // placed 4 pixels apart.
    const float m = float(I(M));
    for (float d : {-4.0f, 0.0f, 4.0f})
        p.Line(grip, R - 15, m + d, R - 5, m + d);
}

void DrawGroup(WindowsPass& p)
{
    // The frame is an open path that runs clockwise from the right of the caption round to its
    // left. Consecutive pieces are joined by straight lines, which gives the sides. Closing the
    // figure would draw a line through the caption.
    const float x = p.x, y = p.y, w = p.w, R = p.R(), B = p.B();
    Gdiplus::GraphicsPath frame;
    // Starts at three eighths of the width, while the caption box runs from x + 8 over three
    // tenths of it. With w = 200 the caption ends at 68 and the line begins at 75. The line lies
    // at y + 10, the middle of the 20-pixel caption.
    frame.AddLine(x + w / 2 - w / 8, y + 10, R - 8, y + 10);
    frame.AddArc(I(R - 8), I(y + 10), 8, 8, -90.0f, 90.0f);
    frame.AddArc(I(R - 8), I(B - 8), 8, 8, 0.0f, 90.0f);
    frame.AddArc(I(x), I(B - 8), 8, 8, 90.0f, 90.0f);
    frame.AddArc(I(x), I(y + 10), 8, 8, 180.0f, 90.0f);
    frame.AddLine(x + 4, y + 10, x + 8, y + 10);
    p.g->DrawPath(&p.greyPen, &frame);
}

// Layers go from back to front: light track, darker lower half, green glow, border. The border
// comes last because the fills would cover its inner side.
void DrawProgressBar(WindowsPass& p)
{
    const float x = p.x, w = p.w, M = p.y + p.h / 2;
    const Gdiplus::SolidBrush track(Rgb(241, 241, 241));
    p.g->FillPath(&track, &p.path);
    p.FillRect(p.panel, x, M, w, p.h / 2);
    Gdiplus::GraphicsPath glowShape;
    // The glow is a fixed 80 x 24 ellipse around the middle of the bar. The brush fades from the
    // centre colour to the edge of this shape, and the rectangle filled below is its bounding box.
    glowShape.AddEllipse(x + w / 2 - 40, M - 12, 80.0f, 24.0f);
    Gdiplus::PathGradientBrush glow(&glowShape);
    glow.SetCenterPoint(PointF(float(I(x + w / 2)), float(I(M))));
    glow.SetCenterColor(Rgb(84, 222, 125));
    // The first argument is alpha: 0 makes the rim fully transparent, so the glow melts into the
    // track without an edge.
    Color surround(0, 226, 250, 234);
    // Passed by pointer because SetSurroundColors also writes back how many colours it used, so it
    // cannot be a constant.
    Gdiplus::INT count = 1;
    glow.SetSurroundColors(&surround, &count);
    p.g->FillRectangle(&glow, Gdiplus::RectF(x + w / 2 - 40, M - 12, 80, 24));
    const Gdiplus::Pen edge(Rgb(168, 168, 168), 1.0f);
    p.g->DrawPath(&edge, &p.path);
}

// The box is a square with the height of the area as its side, placed at the left. The label is
// written from x + h, directly beside it.
void DrawCheckBox(WindowsPass& p, bool checked)
{
    p.FillStrokeRect(p.white, p.pen, p.x, p.y, p.h, p.h);
    if (checked) {
        mockups::DrawSymbol(p.g, QStringLiteral("Wingdings"), 0xFC, 16.0f, Color(0xFF000000),
                            Gdiplus::RectF(p.x, p.y + 4, p.h, p.h));
        return;
    }
    // Recoloured after the outer box is stroked, so just the inner square gets the lighter border.
    // That square is set in by 4 on each side: 12 pixels for a height of 20.
    p.pen.SetColor(BarGrey());
    p.FillStrokeRect(p.face, p.pen, p.x + 4, p.y + 4, p.h - 8, p.h - 8);
}

// The ring is set in by 3 pixels and the dot by 7, so a height of 20 gives a ring of 14 and a dot
// of 6.
void DrawRadioButton(WindowsPass& p, bool selected)
{
    p.FillEllipse(p.white, p.x + 3, p.y + 3, p.h - 6, p.h - 6);
    p.StrokeEllipse(p.pen, p.x + 3, p.y + 3, p.h - 6, p.h - 6);
    if (!selected)
        return;
    // The ring has been stroked by now and keeps the pen's former colour; the blue applies to the
    // dot's border.
    p.pen.SetColor(Rgb(34, 92, 157));
    p.FillEllipse(p.selection, p.x + 7, p.y + 7, p.h - 14, p.h - 14);
    p.StrokeEllipse(p.pen, p.x + 7, p.y + 7, p.h - 14, p.h - 14);
}

void DrawReport(WindowsPass& p)
{
    const float x = p.x, y = p.y, R = p.R(), B = p.B();
    p.pen.SetColor(BorderGrey());
    p.FillStrokeRect(p.white, p.pen, x, y, p.w, p.h);
    p.FillRect(p.panel, x, y, p.w, 20);
    // Separates the header from the body even with no rows. With two or more rows the loop below
    // draws the same line once more at i = 1.
    p.Line(p.pen, x, y + 20, R, y + 20);
    const int32_t rows = mockups::ItemCount(p.t.m_nRows), columns = mockups::ItemCount(p.t.m_nColumns);
    for (int32_t i = 0; i < rows; ++i)
        p.Line(p.pen, x, y + 20.0f * float(i), R, y + 20.0f * float(i));
    // Columns are 80 pixels wide and rows 20 high, the same steps WriteReport uses, so row 0 of
    // the texts lands in the header.
    for (int32_t j = 0; j < columns; ++j)
        p.Line(p.pen, x + 80.0f * float(j), y, x + 80.0f * float(j), B);
}

// The icon grid of the Icon List: whole-pixel cells of the area divided by the counts.
struct IconGrid {
    // cw and ch are the cell's width and height in pixels.
    int32_t rows, columns, cw, ch;
};
// Shared by DrawIconList and WriteIconList, so that icons and labels stand on the same cells.
// Integer division drops the remainder: 330 pixels over 4 columns gives cells of 82 and leaves 2
// pixels free at the right.
IconGrid IconGridOf(const CTableObject& t, float w, float h)
{
    const int32_t rows = mockups::ItemCount(t.m_nRows), columns = mockups::ItemCount(t.m_nColumns);
    // Guards the divisions below. The grid of zeros makes the loops of both callers run no times.
    if (rows < 1 || columns < 1)
        return {0, 0, 0, 0};
    return {rows, columns, I(w) / columns, I(h) / rows};
}

void DrawIconList(WindowsPass& p)
{
    p.pen.SetColor(BorderGrey());
    p.FillStrokeRect(p.white, p.pen, p.x, p.y, p.w, p.h);
    const IconGrid grid = IconGridOf(p.t, p.w, p.h);
    for (int32_t r = 0; r < grid.rows; ++r)
        for (int32_t c = 0; c < grid.columns; ++c)
            p.FillStrokeRect(p.panel, p.pen, p.x + float(c * grid.cw + grid.cw / 4), p.y + float(r * grid.ch + grid.ch / 4),
                             float(grid.cw / 2), float(grid.ch / 2));
}

// The page is 20 pixels shorter than the area, and the tabs fill the strip left free, at the
// bottom when below is set and at the top otherwise. DrawWindowsMockupTexts works out the same
// strip for the labels.
void DrawTabWindow(WindowsPass& p, bool below)
{
    p.pen.SetColor(BorderGrey());
    p.FillStrokeRect(p.white, p.pen, p.x, below ? p.y : p.y + 20, p.w, p.h - 20);
    const float top = below ? p.B() - 20 : p.y;
    const int32_t columns = mockups::ItemCount(p.t.m_nColumns);
    for (int32_t j = 0; j < columns; ++j)
        p.FillStrokeRect(p.panel, p.pen, p.x + 80.0f * float(j), top, 80, 20);
}

void DrawDateTimePicker(WindowsPass& p)
{
    p.Outline(p.white, p.greyPen);
    DrawDropDownButton(p);
    p.pen.SetColor(BorderGrey());
    // The calendar icon ends at R - 25, which leaves 9 pixels before the drop-down strip.
    // WriteDateTimePicker keeps its text 50 pixels short of the right edge for the same reason.
    const float bx = p.R() - 45, by = p.y + 2;
    const Gdiplus::SolidBrush body(Rgb(222, 222, 222));
    p.FillStrokeRect(body, p.pen, bx, by, 20, 16);
    p.FillStrokeRect(p.white, p.pen, bx, by, 20, 4);
    // Lines every 4 pixels divide the 20 x 16 icon into five columns and four rows. The bottom
    // edge is missing from this list because the border of the body already supplies it.
    for (float d : {0.0f, 4.0f, 8.0f, 12.0f})
        p.Line(p.pen, bx, by + d, bx + 20, by + d);
    for (float d : {0.0f, 4.0f, 8.0f, 12.0f, 16.0f})
        p.Line(p.pen, bx + d, by, bx + d, by + 16);
}

// Draws connectors for a fixed sample tree: four entries on the first level and four more below
// the last of them. Rows are 20 pixels high, so the branches lie at their middles, from y + 10 to
// y + 150, and do not depend on the row count.
void DrawTreeControl(WindowsPass& p)
{
    const float x = p.x, y = p.y;
    p.Outline(p.white, p.greyPen);
    Gdiplus::Pen dotted(BorderGrey(), 1.0f);
    // Lengths count in pen widths; at a width of 1 this gives 3 pixels on and 3 off.
    static constexpr float kDashes[] = {3, 3, 3, 3};
    dotted.SetDashPattern(kDashes, 4);
    p.Line(dotted, x + 28, y + 10, x + 5, y + 10);
    p.Line(dotted, x + 7, y + 10, x + 7, y + 70);
    for (float at : {30.0f, 50.0f, 70.0f})
        p.Line(dotted, x + 7, y + at, x + 28, y + at);
    // The expander box is filled white and must follow the dotted lines, because it hides their
    // crossing at the fourth entry. The line inside it is the minus sign of an open branch.
    p.FillStrokeRect(p.white, p.pen, x + 2, y + 66, 9, 7);
    p.Line(p.pen, x + 4, y + 70, x + 9, y + 70);
    p.Line(dotted, x + 38, y + 70, x + 38, y + 150);
    for (float at : {90.0f, 110.0f, 130.0f, 150.0f})
        p.Line(dotted, x + 38, y + at, x + 58, y + at);
}

void DrawFormatBar(WindowsPass& p)
{
    const float x = p.x, y = p.y;
    p.Outline(p.white, p.greyPen);
    const QString face = p.t.m_strCellFont.ToQString();
    const Gdiplus::SolidBrush ink(Color::FromCOLORREF(p.t.m_clrCellText));
    static constexpr struct {
        const char* letter;
        float left;
        int style;
    } kLetters[] = {{"B", 5, Gdiplus::FontStyleBold}, {"I", 25, Gdiplus::FontStyleBoldItalic},
                    {"U", 45, Gdiplus::FontStyleBold}, {"A", 68, Gdiplus::FontStyleBold}};
    // A font is built per letter since the styles differ; the face and the colour are those of the
    // table's cells.
    for (const auto& l : kLetters) {
        const Gdiplus::Font font(face, 14.0f, l.style, Gdiplus::UnitPixel);
        p.g->DrawString(QString::fromLatin1(l.letter), &font, Gdiplus::RectF(x + l.left, y, 20, p.h), &p.format, &ink);
    }
    // Underline of the U, drawn as a line because its font is just bold. It is centred on x + 55,
    // the middle of the letter's 20-pixel box.
    p.Line(p.pen, x + 49, y + 16, x + 61, y + 16);
    for (const PointF& sq : {PointF(65, 3), PointF(70, 3), PointF(65, 7), PointF(70, 7)})
        p.FillRect(p.bar, x + sq.X, y + sq.Y, 3, 3);
    p.Line(p.greyPen, x + 90, y + 4, x + 90, y + 16);
    // Text lines of two list icons, the bulleted one at x + 98 and the numbered one at x + 116.
    // Both use the same three heights.
    for (float at : {6.0f, 10.0f, 14.0f}) {
        p.Line(p.greyPen, x + 98, y + at, x + 107, y + at);
        p.Line(p.greyPen, x + 116, y + at, x + 125, y + at);
    }
    // Three neighbouring 1-pixel lines make one bullet, so the nine values give three bullets
    // centred on the text lines at 6, 10 and 14.
    for (float at : {5.0f, 6.0f, 7.0f, 9.0f, 10.0f, 11.0f, 13.0f, 14.0f, 15.0f})
        p.Line(p.pen, x + 93, y + at, x + 96, y + at);
    const Gdiplus::Font digits(face, 5.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    for (int i = 0; i < 3; ++i)
        p.g->DrawString(QString::number(i + 1), &digits, Gdiplus::RectF(x + 112, y + 5 + 4.0f * float(i), 3, 3), &p.format,
                        &ink);
}

void DrawStatusBar(WindowsPass& p)
{
    const float x = p.x, y = p.y, R = p.R(), M = p.y + p.h / 2;
    Gdiplus::LinearGradientBrush shade(Gdiplus::RectF(x, y, std::max(p.w, 1.0f), std::max(p.h, 1.0f)), Color(0xFFFFFFFF),
                                       BarGrey(), Gdiplus::LinearGradientModeVertical);
    shade.SetGammaCorrection(TRUE);
    p.FillRect(shade, x, y, p.w, p.h);
    p.g->DrawPath(&p.greyPen, &p.path);
    // Sample progress field of 100 x 8 pixels. The eight blocks drawn later are 6 wide with gaps
    // of 4, so the last one ends at x + 138 and the field looks partly filled.
    p.FillStrokeRect(p.white, p.greyPen, x + 60, y + 8, 100, 8);
    const Gdiplus::SolidBrush ink(Color::FromCOLORREF(p.t.m_clrCellText));
    // A local format, so the alignment of the shared p.format is not changed.
    Gdiplus::StringFormat left;
    left.SetAlignment(Gdiplus::StringAlignmentNear);
    left.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    p.g->DrawString(QStringLiteral("progress:"), &p.font, Gdiplus::RectF(x + 3, y + 5, 80, 15), &left, &ink);
    for (int i = 0; i < 8; ++i)
        p.FillRect(p.panel, x + 62 + 10.0f * float(i), y + 10, 6, 4);
    // The zoom slider is placed from the right edge. Its line runs from R - 120 to R - 30 and
    // touches the two 14-pixel circles there, which carry the minus and plus signs. The handle is
    // filled and drawn after the line so that it covers it.
    p.Line(p.greyPen, R - 120, M, R - 30, M);
    p.StrokeEllipse(p.greyPen, R - 134, M - 7, 14, 14);
    p.StrokeEllipse(p.greyPen, R - 30, M - 7, 14, 14);
    p.Line(p.greyPen, R - 132, M, R - 122, M);
    p.Line(p.greyPen, R - 28, M, R - 18, M);
    p.Line(p.greyPen, R - 23, M - 4, R - 23, M + 4);
    p.FillStrokeRect(p.panel, p.greyPen, R - 70, M - 7, 8, 14);
    const Gdiplus::SolidBrush grip(Rgb(198, 198, 198));
    // Sizing grip of six small squares in a triangle: one in the top row, two in the middle and
    // three in the bottom one. Rows are measured from the top of the bar, columns from its right
    // edge.
    for (const PointF& d : {PointF(5, 5), PointF(10, 10), PointF(5, 10), PointF(15, 15), PointF(10, 15), PointF(5, 15)})
        p.FillRect(grip, R - d.X, y + d.Y, 3, 3);
}

void DrawIPAddress(WindowsPass& p)
{
    p.Outline(p.white, p.greyPen);
    const Gdiplus::SolidBrush black(Color(0xFF000000));
    const float M = p.y + p.h / 2;
    // The dots mark the borders between the four number fields, each a quarter of the width, and
    // are moved 5 pixels left. With p.w = 200 the first one starts at p.x + 45.
    for (float f : {0.25f, 0.5f, 0.75f})
        p.FillEllipse(black, p.x + p.w * f - 5, M, 3, 3);
}

void DrawDirectionButton(WindowsPass& p)
{
    p.Outline(p.panel, p.greyPen);
    const Gdiplus::SolidBrush dark(Rgb(28, 28, 28));
    const Gdiplus::Pen black(Color(0xFF000000), 1.0f);
    const float M = p.y + p.h / 2;
    p.Polygon(&dark, &black, {{p.x + 6, p.y + 5}, {p.R() - 6, M}, {p.x + 6, p.B() - 5}});
}

void DrawDownTriangle(WindowsPass& p, bool bar)
{
    const Gdiplus::SolidBrush black(Color(0xFF000000));
    const Gdiplus::Pen thin(Color(0xFF000000), 1.0f);
    // The path holds the triangle from BuildWindowsMockupOutline, whose flat top is at y + 7. The
    // optional bar at y + 4 therefore lies 3 pixels above it, with the same left and right ends.
    p.Outline(black, thin);
    if (bar)
        p.Line(thin, p.x + 5, p.y + 4, p.R() - 5, p.y + 4);
}

void DrawWarning(WindowsPass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    const Gdiplus::SolidBrush yellow(Rgb(225, 204, 0));
    p.Outline(yellow, p.greyPen);
    Gdiplus::GraphicsPath mark;
    // The stroke of the exclamation mark is the upper half of a 5-pixel circle joined to the lower
    // half of a 3-pixel one, so it tapers downwards. For h = 40 these boxes start at y + 13 and y
    // + 27, and the dot below spans y + 33 to y + 38.
    mark.AddArc(I(x + w / 2 - 2), I(y + 2 * h / 5 - 3), 5, 5, 180.0f, 180.0f);
    mark.AddArc(I(x + w / 2 - 1), I(y + 3 * h / 4 - 3), 3, 3, 0.0f, 180.0f);
    mark.CloseFigure();
    mark.AddEllipse(I(x + w / 2 - 2), I(y + 3 * h / 4 + 3), 5, 5);
    const Gdiplus::SolidBrush ink(Rgb(4, 4, 4));
    const Gdiplus::Pen black(Color(0xFF000000), 1.0f);
    p.FillStrokePath(&ink, &black, mark);
}

// The disc of the information, help and delete badges inside their ring.
void DrawBadgeDisc(WindowsPass& p, Color ring, Color disc)
{
    const Gdiplus::SolidBrush ringBrush(ring), discBrush(disc);
    p.Outline(ringBrush, p.greyPen);
    // Set in by 2 pixels, the same as the inner ellipse that BuildWindowsMockupOutline adds for
    // these kinds, so the disc fills the ring's opening. Changing one of the two needs the other
    // changed as well.
    p.FillEllipse(discBrush, p.x + 2, p.y + 2, p.w - 4, p.h - 4);
}

void DrawInformation(WindowsPass& p)
{
    DrawBadgeDisc(p, PanelGrey(), Rgb(102, 102, 255));
    const float M = p.y + p.h / 2;
    // The dot and the stem of the letter i are each 3 pixels wide. They start 1 pixel left of the
    // middle so that they are centred on it, with 2 pixels between them.
    p.FillEllipse(p.white, p.x + p.w / 2 - 1, M - 8, 3, 3);
    p.FillRect(p.white, p.x + p.w / 2 - 1, M - 3, 3, 11);
}

void DrawHelp(WindowsPass& p)
{
    DrawBadgeDisc(p, PanelGrey(), Rgb(102, 102, 255));
    mockups::DrawSymbol(p.g, QStringLiteral("Webdings"), 115, 20.0f, Color(0xFFFFFFFF),
                        Gdiplus::RectF(p.x + 2, p.y + 2, p.w - 4, p.h - 4));
}

void DrawDelete(WindowsPass& p)
{
    DrawBadgeDisc(p, Rgb(225, 225, 255), Rgb(205, 0, 0));
    mockups::DrawCloseCross(p, p.x + p.w / 2 - 10, p.y + p.h / 2 - 10, p.white, p.pen);
}

void DrawWindowsKind(WindowsPass& p)
{
    // The outline is already painted when this runs, and several cases fill it again with their
    // own brush. Kinds 1124 and 1125 have no case because they consist of text alone.
    switch (p.t.m_nTableKind) {
    case 1111: DrawDialog(p); break;
    case 1112: DrawWindow(p); break;
    case 1113: DrawDockablePane(p); break;
    case 1114: p.g->FillPath(&p.white, &p.path); break;
    case 1117: DrawToolbar(p); break;
    case 1118: p.g->DrawPath(&p.greyPen, &p.path); break;
    case 1119:
    case 1121: p.Outline(p.face, p.greyPen); break;
    case 1120: DrawMenuItems(p); break;
    case 1122:
    case 1123: p.Outline(p.white, Gdiplus::Pen(Rgb(96, 96, 96), 1.0f)); break;
    case 1126: DrawSpinControl(p); break;
    case 1127:
        // The white fill covers the whole box, so it has to come before the button.
        p.Outline(p.white, p.greyPen);
        DrawDropDownButton(p);
        break;
    case 1128: DrawDropList(p, false); break;
    case 1129: DrawDropList(p, true); break;
    case 1130: DrawListbox(p, true); break;
    case 1131: DrawListbox(p, false); break;
    case 1132: DrawGroup(p); break;
    case 1136: DrawProgressBar(p); break;
    case 1137: DrawCheckBox(p, false); break;
    case 1138: DrawCheckBox(p, true); break;
    case 1139: DrawRadioButton(p, false); break;
    case 1140: DrawRadioButton(p, true); break;
    case 1141: DrawReport(p); break;
    case 1142: DrawIconList(p); break;
    case 1143: DrawTabWindow(p, false); break;
    case 1144: DrawTabWindow(p, true); break;
    case 1145: DrawDateTimePicker(p); break;
    case 1146: DrawTreeControl(p); break;
    case 1147: DrawFormatBar(p); break;
    case 1148: DrawStatusBar(p); break;
    case 1149: DrawIPAddress(p); break;
    case 1150: p.Outline(p.white, p.greyPen); break;
    case 1151: DrawDirectionButton(p); break;
    case 1152: DrawDownTriangle(p, false); break;
    case 1153: DrawDownTriangle(p, true); break;
    case 1154: p.Outline(p.panel, p.greyPen); break;
    case 1155: DrawWarning(p); break;
    case 1156: DrawInformation(p); break;
    case 1157: DrawHelp(p); break;
    case 1158: DrawDelete(p); break;
    default: break;
    }
}

// Kinds whose outline is the area itself.
bool HasRectangleOutline(int32_t kind)
{
    // A kind whose drawing uses p.path needs an entry here or a branch of its own in
    // BuildWindowsMockupOutline, otherwise the path is empty. Kinds such as 1128, 1132 or 1141 are
    // absent because they draw their frames from coordinates.
    static constexpr int32_t kKinds[] = {1113, 1114, 1117, 1118, 1119, 1120, 1121, 1122, 1123, 1126, 1127,
                                         1130, 1131, 1136, 1145, 1146, 1147, 1148, 1149, 1150, 1151};
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

// Numbered default texts count from 1.
QString Numbered(const char* pattern, int64_t index) { return QString::asprintf(pattern, int(index + 1)); }

void WriteDateTimePicker(TextPass& p)
{
    // In the order of SYSTEMTIME's wDayOfWeek, where 0 is Sunday. The remainder taken below keeps
    // the index inside the table.
    static const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const SYSTEMTIME now = GetLocalTime();
    // The string behind qPrintable is a temporary that lives until the end of this full
    // expression, which is long enough for asprintf to copy it.
    const QString text = QString::asprintf(" %s  %d %s %d", kWeekdays[now.wDayOfWeek % 7], int(now.wDay),
                                           qPrintable(mockups::MonthAbbreviation(now.wMonth)), int(now.wYear));
    // Its own 11-pixel font and black ink are used here in place of those of the pass.
    const Gdiplus::Font font(p.t.m_strCellFont.ToQString(), 11.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush black(Color(0xFF000000));
    p.Align(Gdiplus::StringAlignmentNear);
    p.Write(text, p.x, p.y, p.w - 50, p.h, &font, &black);
}

void WriteMenuBar(TextPass& p)
{
    static const char* const kMenus[] = {"File", "Edit", "Tools", "Window", "Help"};
    p.Align(Gdiplus::StringAlignmentNear);
    const int32_t columns = mockups::ItemCount(p.t.m_nColumns);
    for (int32_t j = 0; j < columns; ++j)
        p.Write(p.CellOr(j, j < 5 ? QString::fromLatin1(kMenus[j]) : QString()), p.x + 80.0f * float(j), p.y, 80, 25);
}

void WriteReport(TextPass& p)
{
    const int32_t rows = mockups::ItemCount(p.t.m_nRows), columns = mockups::ItemCount(p.t.m_nColumns);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            // Cells are numbered row by row: with 4 columns, row 2 and column 1 is cell 9. The
            // product is taken in 64 bits so that large counts do not overflow. Empty cells are
            // skipped, as a report has no default texts.
            const QString text = p.t.CellTextAt(int64_t(r) * columns + c);
            if (!text.isEmpty())
                p.Write(text, p.x + 80.0f * float(c), p.y + 20.0f * float(r), 80, 20);
        }
}

void WriteIconList(TextPass& p)
{
    const IconGrid grid = IconGridOf(p.t, p.w, p.h);
    for (int32_t r = 0; r < grid.rows; ++r)
        for (int32_t c = 0; c < grid.columns; ++c)
            p.Write(p.CellOr(int64_t(r) * grid.columns + c, QStringLiteral("Item")),
                    p.x + float(c * grid.cw + grid.cw / 4), p.y + float(r * grid.ch + 3 * grid.ch / 4), float(grid.cw / 2), 20);
}

// One text per row (`perRow`) or column, each in its box from `place`.
template <typename Place>
void WriteItems(TextPass& p, int32_t count, const char* pattern, Place place)
{
    // place turns an index into the box for that text, so the caller alone decides whether the
    // items run down or across. The alignment must be set by the caller beforehand. An empty cell
    // at index 0 takes the default numbered 1, for example Item1.
    for (int32_t i = 0; i < mockups::ItemCount(count); ++i) {
        const Gdiplus::RectF r = place(i);
        p.Write(p.CellOr(i, Numbered(pattern, i)), r.X, r.Y, r.Width, r.Height);
    }
}

void WriteSingle(TextPass& p, const QString& fallback, Gdiplus::RectF box, Gdiplus::StringAlignment align)
{
    // Changes the alignment of the pass itself, so it also holds for later writes.
    p.Align(align);
    p.Write(p.CellOr(0, fallback), box.X, box.Y, box.Width, box.Height);
}

} // namespace

// Builds the path that PaintOutline and the drawing functions share, so it has to run before both.
// Kinds that match no branch leave the path unchanged.
void CTableObject::BuildWindowsMockupOutline(Gdiplus::GraphicsPath* pPath)
{
    const float x = m_fGridX, y = m_fGridY, w = float(m_nGridWidth), h = float(m_nGridHeight), R = x + w, B = y + h;
    const int32_t kind = m_nTableKind;
    if (kind == 1111 || kind == 1112) {
        mockups::AddRoundedRect(*pPath, x, y, w, h, 6.0f);
    } else if (HasRectangleOutline(kind)) {
        pPath->AddRectangle(Gdiplus::RectF(x, y, w, h));
    } else if (kind == 1152 || kind == 1153) {
        const PointF pts[] = {{x + 5, y + 7}, {x + w / 2, B - 7}, {R - 5, y + 7}};
        pPath->AddPolygon(pts, 3);
    } else if (kind == 1155) {
        const PointF pts[] = {{x, B}, {x + w / 2, y}, {R, B}};
        pPath->AddPolygon(pts, 3);
    } else if (kind >= 1154 && kind <= 1158) {
        // Two nested ellipses form a ring, since the default alternate fill mode leaves the inner
        // one open. With w = 32 and n = 2 the inner ellipse is 28 wide.
        const float n = kind == 1154 ? 3.0f : 2.0f;
        pPath->AddEllipse(Gdiplus::RectF(x, y, w, h));
        pPath->AddEllipse(I(x + n), I(y + n), I(w - 2 * n), I(h - 2 * n));
    }
}

void CTableObject::DrawWindowsMockupShapes(Gdiplus::Graphics* pGraphics)
{
    WindowsPass p(pGraphics, *this);
    BuildWindowsMockupOutline(&p.path);
    // The toolbar and 1118 get a vertical white to grey gradient in place of the default outline
    // fill. Their cases in DrawWindowsKind just add the border and icons, so the gradient stays
    // visible.
    if (m_nTableKind == 1117 || m_nTableKind == 1118) {
        Gdiplus::LinearGradientBrush shade(Gdiplus::RectF(p.x, p.y, std::max(p.w, 1.0f), std::max(p.h, 1.0f)),
                                           Color(0xFFFFFFFF), Color(0xFFC4C4C4), Gdiplus::LinearGradientModeVertical);
        shade.SetGammaCorrection(TRUE);
        p.PaintOutline(&shade);
    } else {
        p.PaintOutline();
    }
    // Last, because the details lie on top of the painted outline.
    DrawWindowsKind(p);
}

void CTableObject::DrawWindowsMockupTexts(Gdiplus::Graphics* pGraphics)
{
    // The texts are a pass of their own, and their boxes repeat the steps of the drawing
    // functions: 80 pixels per column and 20 per row. A change to a layout has to be made in both
    // places.
    TextPass p(pGraphics, *this);
    const float x = p.x, y = p.y, w = p.w, h = p.h, B = p.B();
    using Gdiplus::RectF;
    constexpr auto kNear = Gdiplus::StringAlignmentNear;
    constexpr auto kCentre = Gdiplus::StringAlignmentCenter;
    switch (m_nTableKind) {
    // The box stops 30 pixels before the right edge to leave room for the close button. The window
    // kind leaves 60, as it has the size buttons too.
    case 1111: WriteSingle(p, QStringLiteral("Dialog"), RectF(x, y, w - 30, 25), kNear); break;
    case 1112: WriteSingle(p, QStringLiteral("Window"), RectF(x, y, w - 60, 25), kNear); break;
    case 1113: WriteSingle(p, QStringLiteral("Dockable Window"), RectF(x, y, w - 60, 25), kNear); break;
    case 1117:
        p.Align(kNear);
        for (int32_t j = 0; j < mockups::ItemCount(m_nColumns); ++j)
            p.Write(p.CellOr(j, QStringLiteral("Buttion")), x + 80.0f * float(j) + 20, y, 60, 25);
        break;
    case 1119: WriteMenuBar(p); break;
    case 1120:
    case 1128:
    case 1129:
        p.Align(kNear);
        // The offset of 27 clears the 25-pixel icon column of the menu and also lies inside the
        // drop lists, whose open part starts at x + 10.
        WriteItems(p, m_nRows, "Item%d", [&](int32_t i) { return RectF(x + 27, y + 20.0f * float(i), 80, 20); });
        break;
    case 1121: WriteSingle(p, QStringLiteral("Button"), RectF(x, y, 80, 20), kCentre); break;
    case 1122: WriteSingle(p, QStringLiteral("Text"), RectF(x, y, w, h), kNear); break;
    case 1123:
        // Moves the text to the top of the box, which is how this edit box differs from 1122
        // above.
        p.format.SetLineAlignment(Gdiplus::StringAlignmentNear);
        WriteSingle(p, QStringLiteral("Text"), RectF(x, y, w, h), kNear);
        break;
    case 1124: WriteSingle(p, QStringLiteral("Text"), RectF(x, y, w, h), kCentre); break;
    case 1125: {
        // Underlined at the pass's own size and written in blue, so the text looks like a link
        // whatever the cell's colour is.
        const Gdiplus::Font link(m_strCellFont.ToQString(), float(p.size), Gdiplus::FontStyleUnderline, Gdiplus::UnitPixel);
        const Gdiplus::SolidBrush blue(Rgb(0, 0, 255));
        p.Align(kNear);
        p.Write(p.CellOr(0, QStringLiteral("http://www.example.com")), x, y, w, h, &link, &blue);
        break;
    }
    case 1126: WriteSingle(p, QStringLiteral("100"), RectF(x, y, w, h), kNear); break;
    case 1127: WriteSingle(p, QStringLiteral("Text"), RectF(x, y, w, h), kNear); break;
    case 1130:
    case 1131:
        p.Align(kNear);
        WriteItems(p, m_nRows, "Item%d", [&](int32_t i) { return RectF(x + 10, y + 20.0f * float(i), w - 10, 20); });
        break;
    // The box fits the gap that DrawGroup leaves in the top line of the frame.
    case 1132: WriteSingle(p, QStringLiteral("Group"), RectF(x + 8, y, 3 * w / 10, 20), kNear); break;
    case 1137:
    // Starts at x + h because the box to its left is as wide as the area is high.
    case 1138: WriteSingle(p, QStringLiteral("Check Box"), RectF(x + h, y, w - h - 12, h), kNear); break;
    case 1139:
    case 1140: WriteSingle(p, QStringLiteral("Radio Button"), RectF(x + h, y, w - h - 12, h), kNear); break;
    case 1141: WriteReport(p); break;
    case 1142: WriteIconList(p); break;
    case 1143:
    case 1144: {
        // The same strip as in DrawTabWindow: at the top for 1143, in the last 20 pixels for 1144.
        const float top = m_nTableKind == 1143 ? y : B - 20;
        WriteItems(p, m_nColumns, "Tab%d", [&](int32_t j) { return RectF(x + 80.0f * float(j), top, 80, 20); });
        break;
    }
    case 1145: WriteDateTimePicker(p); break;
    case 1146:
        p.Align(kNear);
        WriteItems(p, m_nRows, "Item%d", [&](int32_t i) {
            // Entries 0 to 3 are the first level and later ones its children, matching the
            // connectors of DrawTreeControl: those end at x + 28 and x + 58, 2 pixels before the
            // text.
            const float indent = i <= 3 ? 30.0f : 60.0f;
            return RectF(x + indent, y + 20.0f * float(i), w - indent, 20);
        });
        break;
    case 1149:
        // Each number is written in a quarter of the width, so the dots from DrawIPAddress fall
        // near the field borders. The width is divided by 4 whatever the column count is.
        for (int32_t j = 0; j < mockups::ItemCount(m_nColumns); ++j)
            p.Write(p.CellOr(j, QStringLiteral("255")), x + float(j) * w / 4, y, w / 4, h);
        break;
    default: break;
    }
}
