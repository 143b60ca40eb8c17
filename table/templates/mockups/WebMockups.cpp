// Web page mock-ups, kinds 1161..1190: three browser frames, a tab row, a breadcrumb bar, plain
// and rounded boxes, three small sample charts, stripes and a heading.
#include "table/templates/mockups/MockupPass.h"

#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/LinearGradientBrush.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::Color;
using Gdiplus::PointF;
using mockups::I;
using mockups::Rgb;
using mockups::ShapePass;
using mockups::TextPass;

namespace {

// The address the browser frames show while their first cell is empty.
const QString kDefaultAddress = QStringLiteral("http://www.example.com");
// Written on the Chrome tab as it stands: unlike the address, no cell of the table replaces it.
const QString kDefaultTabTitle = QStringLiteral("Search");

Color IconGrey() { return Rgb(68, 68, 68); }

// A white panel of a browser: filled white and stroked grey.
void WhitePanel(ShapePass& p, float l, float t, float w, float h)
{
    const Gdiplus::Pen grey(Rgb(128, 128, 128), 1.0f);
    p.FillStrokeRect(p.white, grey, l, t, w, h);
}

// bx, by is the top left corner of an s by s box and c the distance of the chimney from its right
// side. The outline starts at the left foot of the door, runs round the walls and roof and comes
// back through the door, which is 4 wide and 5 high in the middle of the base. The walls stand 2
// pixels inside the eaves.
void AddHouse(Gdiplus::GraphicsPath& path, float bx, float by, float s, float c)
{
    const PointF house[] = {{bx + s / 2 - 2, by + s}, {bx + 2, by + s},         {bx + 2, by + s / 2},
                            {bx, by + s / 2},         {bx + s / 2, by},         {bx + s, by + s / 2},
                            {bx + s - 2, by + s / 2}, {bx + s - 2, by + s},     {bx + s / 2 + 2, by + s},
                            {bx + s / 2 + 2, by + s - 5}, {bx + s / 2 - 2, by + s - 5}};
    path.AddPolygon(house, 11);
    // The roof falls one pixel per pixel, so the chimney's lower edge drops by 2 over its width of
    // 2 to run parallel to it. With s = 14 and c = 4 it spans bx + 10 to bx + 12.
    const PointF chimney[] = {{bx + s - c, by + 2}, {bx + s - c, by}, {bx + s - c + 2, by}, {bx + s - c + 2, by + 4}};
    path.AddPolygon(chimney, 4);
}

// The icon path of a browser, filled and stroked in the icon grey; the house stays in it.
struct IconPath {
    // Figures pile up here and are not cleared, so each Paint draws again whatever was added
    // before it.
    Gdiplus::GraphicsPath path;
    Gdiplus::SolidBrush brush{IconGrey()};
    // Not const, because DrawMagnifier takes this pen by reference and leaves it 2 pixels wide. A
    // Paint after that call strokes with the wider pen.
    Gdiplus::Pen pen{IconGrey(), 1.0f};
    void Paint(ShapePass& p) { p.FillStrokePath(&brush, &pen, path); }
};

// Back and forward arrows in 14 x 14 boxes, 3 pixels with round caps.
void DrawArrows(ShapePass& p, float backX, float forwardX, float by)
{
    Gdiplus::Pen pen(IconGrey(), 3.0f);
    pen.SetStartCap(Gdiplus::LineCapRound);
    pen.SetEndCap(Gdiplus::LineCapRound);
    // The shaft lies on the middle of the 14-pixel box, and the heads reach 4 pixels to either
    // side of it: by + 3 is m - 4 and by + 11 is m + 4.
    const float m = by + 7;
    p.Line(pen, backX, m, backX + 14, m);
    p.Line(pen, backX, m, backX + 4, by + 3);
    p.Line(pen, backX, m, backX + 4, by + 11);
    p.Line(pen, forwardX, m, forwardX + 14, m);
    p.Line(pen, forwardX + 14, m, forwardX + 10, by + 3);
    p.Line(pen, forwardX + 14, m, forwardX + 10, by + 11);
}

// GDI+ measures angles clockwise from the right, so the 270 degree arc starts at the right side
// and ends at the top centre. The short line with the arrow head starts at that point; for d = 14
// it runs from bx + 7 to bx + 11.
void DrawRefresh(ShapePass& p, float bx, float by, float d, Color color)
{
    Gdiplus::Pen pen(color, 2.0f);
    p.Arc(pen, bx, by, d, d, 0.0f, 270.0f);
    Gdiplus::AdjustableArrowCap cap(3.0f, 3.0f, TRUE);
    // Set after the arc is drawn, so that the arc itself gets no arrow head.
    pen.SetCustomEndCap(&cap);
    p.Line(pen, bx + d / 2, by, bx + d / 2 + 4, by);
}

// cx, cy is the corner of the lens's 10 x 10 box, not its centre, and the caller gives both ends
// of the handle. The pen stays 2 pixels wide on return, which matters to a caller that goes on
// using it.
void DrawMagnifier(ShapePass& p, Gdiplus::Pen& pen, float cx, float cy, PointF from, PointF to)
{
    pen.SetWidth(2.0f);
    p.StrokeEllipse(pen, cx, cy, 10, 10);
    p.Line(pen, from.X, from.Y, to.X, to.Y);
}

void DrawCaptionButtons(ShapePass& p)
{
    mockups::DrawCaptionClose(p, p.pen);
    mockups::DrawCaptionSizeButtons(p, p.pen);
}

// Builds nine teeth, one per 40 degrees: 12 degrees at the inner radius 4.9, a flank of 9, 10
// degrees at the outer radius 7 and another flank of 9. The flanks are not drawn explicitly: GDI+
// joins consecutive arcs of one figure with straight lines.
void AddGear(Gdiplus::GraphicsPath& path, float cx, float cy)
{
    // Keeps the first arc from being joined to a figure already in the path, such as the house.
    path.StartFigure();
    for (int a = 0; a < 360; a += 40) {
        path.AddArc(cx - 4.9f, cy - 4.9f, 9.8f, 9.8f, float(a), 12.0f);
        path.AddArc(cx - 7.0f, cy - 7.0f, 14.0f, 14.0f, float(a + 21), 10.0f);
    }
    path.CloseFigure();
    // The hub is a figure of its own inside the gear, so the default alternate fill mode leaves it
    // open as a hole.
    path.AddEllipse(cx - 3.43f, cy - 3.43f, 6.86f, 6.86f);
}

// Outer and inner points alternate, each 36 degrees (0.62831852 radians) after the last.
// Subtracting 90 degrees puts the first point straight up: for k = 0 it is cx, cy - outer.
void AddStar(Gdiplus::GraphicsPath& path, float cx, float cy, float outer, float inner)
{
    PointF pts[10];
    for (int k = 0; k < 5; ++k) {
        const double theta = k * 2 * 0.62831852;
        pts[2 * k] = PointF(cx + outer * float(std::cos(theta - 1.5707963)), cy + outer * float(std::sin(theta - 1.5707963)));
        pts[2 * k + 1] = PointF(cx + inner * float(std::cos(theta + 0.62831852 - 1.5707963)),
                                cy + inner * float(std::sin(theta + 0.62831852 - 1.5707963)));
    }
    path.AddPolygon(pts, 10);
}

void DrawInternetExplorer(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h, R = p.R();
    // Ends at R - 185, which leaves 5 pixels before the tab panel at R - 180. The refresh arrow,
    // magnifier and stop cross drawn further down lie inside its right end, so they must come
    // after it.
    WhitePanel(p, x + 55, y + 25, w - 240, 25);
    WhitePanel(p, R - 180, y + 25, 80, 25);
    WhitePanel(p, x + 5, y + 55, w - 10, h - 60);
    const Gdiplus::SolidBrush square(Rgb(128, 128, 128));
    p.FillStrokeRect(square, Gdiplus::Pen(Rgb(128, 128, 128), 1.0f), R - 100, y + 25, 25, 25);
    DrawCaptionButtons(p);
    const Gdiplus::SolidBrush round(Rgb(225, 225, 225));
    p.FillEllipse(round, x + 8, y + 28, 20, 20);
    p.FillEllipse(round, x + 30, y + 28, 20, 20);
    Gdiplus::Pen arrow(Color(0xFF000000), 3.0f);
    arrow.SetStartCap(Gdiplus::LineCapRound);
    arrow.SetEndCap(Gdiplus::LineCapRound);
    // cy is the middle of the two 20-pixel discs, and back and forward are their left edges; the
    // arrows are placed from these.
    const float cy = y + 38, back = x + 8, forward = x + 30;
    p.Line(arrow, back + 3, cy, back + 16, cy);
    p.Line(arrow, back + 3, cy, back + 7, cy - 4);
    p.Line(arrow, back + 3, cy, back + 7, cy + 4);
    p.Line(arrow, forward + 5, cy, forward + 14, cy);
    p.Line(arrow, forward + 14, cy, forward + 10, cy - 4);
    p.Line(arrow, forward + 14, cy, forward + 10, cy + 4);
    const Gdiplus::Pen stop(Color(0xFF000000), 2.0f);
    p.Line(stop, R - 198, y + 32, R - 190, y + 40);
    p.Line(stop, R - 198, y + 40, R - 190, y + 32);
    DrawRefresh(p, R - 234, y + 32, 10, Color(0xFF000000));
    // One path collects house, gear and star with a Paint after each, so the house is painted
    // three times, the gear twice and the star once.
    IconPath icons;
    AddHouse(icons.path, R - 60, y + 30, 14, 4);
    icons.Paint(p);
    AddGear(icons.path, R - 19, y + 37);
    icons.Paint(p);
    AddStar(icons.path, R - 36, y + 37, 7.0f, 2.8f);
    icons.Paint(p);
    // Comes last because it widens icons.pen, and the three icons above need the 1-pixel stroke.
    DrawMagnifier(p, icons.pen, R - 215, y + 30, PointF(R - 207, y + 40), PointF(R - 204, y + 44));
}

void DrawChrome(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h, R = p.R();
    Gdiplus::GraphicsPath strip;
    // Toolbar and active tab form a single polygon, so no border line separates the tab from the
    // bar below it. The tab rises from x + 10 and x + 130 at y + 22 to its narrower top edge at y.
    const PointF band[] = {{R, y + 22},      {R, y + 55},  {x, y + 55},       {x, y + 22},
                           {x + 10, y + 22}, {x + 20, y},  {x + 120, y},      {x + 130, y + 22}};
    strip.AddPolygon(band, 8);
    const PointF newTab[] = {{x + 134, y + 5}, {x + 159, y + 5}, {x + 168, y + 18}, {x + 142, y + 18}};
    strip.AddPolygon(newTab, 4);
    const Gdiplus::SolidBrush panel(Rgb(225, 225, 225));
    const Gdiplus::Pen grey(Rgb(128, 128, 128), 1.0f);
    p.FillStrokePath(&panel, &grey, strip);
    const Gdiplus::Pen mark(Color(0xFF000000), 2.0f);
    p.Line(mark, x + 112, y + 3, x + 118, y + 9);
    p.Line(mark, x + 112, y + 9, x + 118, y + 3);
    // Runs from x + 95 to R - 80, so the magnifier at R - 95 sits inside its right end.
    WhitePanel(p, x + 95, y + 25, w - 175, 25);
    WhitePanel(p, x + 5, y + 55, w - 10, h - 60);
    DrawCaptionButtons(p);
    Gdiplus::Pen menu(IconGrey(), 3.0f);
    menu.SetStartCap(Gdiplus::LineCapRound);
    menu.SetEndCap(Gdiplus::LineCapRound);
    for (float at : {y + 30, y + 36, y + 42})
        p.Line(menu, R - 25, at, R - 13, at);
    DrawArrows(p, x + 11, x + 30, y + 30);
    DrawRefresh(p, x + 50, y + 30, 14, IconGrey());
    IconPath icons;
    AddHouse(icons.path, x + 70, y + 30, 16, 5);
    icons.Paint(p);
    DrawMagnifier(p, icons.pen, R - 95, y + 30, PointF(R - 87, y + 40), PointF(R - 82, y + 46));
}

void DrawFirefox(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h, R = p.R();
    // The toolbar starts at y + 45, 20 pixels lower than in the other two browsers, because
    // DrawWebMockupTexts writes a menu row from y + 22 to y + 42. This panel ends at R - 120 and
    // the search panel beside it runs from R - 110 to R - 5.
    WhitePanel(p, x + 125, y + 45, w - 245, 25);
    WhitePanel(p, R - 110, y + 45, 105, 25);
    WhitePanel(p, x + 5, y + 75, w - 10, h - 80);
    DrawCaptionButtons(p);
    DrawArrows(p, x + 11, x + 40, y + 50);
    const Gdiplus::Pen stop(IconGrey(), 3.0f);
    p.Line(stop, x + 91, y + 53, x + 99, y + 61);
    p.Line(stop, x + 91, y + 61, x + 99, y + 53);
    DrawRefresh(p, x + 65, y + 50, 12, IconGrey());
    IconPath icons;
    AddHouse(icons.path, x + 108, y + 48, 14, 5);
    icons.Paint(p);
    DrawMagnifier(p, icons.pen, R - 20, y + 50, PointF(R - 13, y + 60), PointF(R - 10, y + 66));
    const PointF drop[] = {{R - 135, y + 52}, {R - 130, y + 62}, {R - 125, y + 52}};
    icons.path.AddPolygon(drop, 3);
    // The house is still in the path and the pen is 2 pixels wide since DrawMagnifier, so this
    // call strokes the house again together with the small triangle, both with the wider line.
    icons.Paint(p);
}

void DrawTabRow(ShapePass& p)
{
    const int32_t n = mockups::ItemCount(p.t.m_nColumns);
    // Leaves before the division by n below.
    if (n < 1)
        return;
    const float tw = p.w / float(n);
    // One gradient spans the whole row and serves all tabs. The sizes are held at 1 or more
    // because GDI+ does not accept an empty rectangle for a linear gradient.
    Gdiplus::LinearGradientBrush shade(Gdiplus::RectF(p.x, p.y, std::max(p.w, 1.0f), std::max(p.h, 1.0f)),
                                       mockups::Shade(p.t.m_clrFill, -45),
                                       Color::FromCOLORREF(p.t.m_clrFill), Gdiplus::LinearGradientModeVertical);
    shade.SetGammaCorrection(TRUE);
    for (int32_t i = 0; i < n; ++i) {
        const float left = p.x + float(i) * tw;
        Gdiplus::GraphicsPath tab;
        // Only the two rounded top corners and the base are added; the path joins them with the
        // top and right edges, and CloseFigure supplies the left one. With p.w = 300 and three
        // columns, the second tab starts at p.x + 100 and its right corner box at p.x + 170.
        tab.AddArc(I(left), I(p.y), 30, 30, 180.0f, 90.0f);
        tab.AddArc(I(left + tw - 30), I(p.y), 30, 30, -90.0f, 90.0f);
        tab.AddLine(left + tw, p.B(), left, p.B());
        tab.CloseFigure();
        p.FillStrokePath(&shade, &p.pen, tab);
    }
}

// Draws a row of arrow-shaped steps. The first has a straight left edge, later ones a notch a
// fifth of the step deep; the last ends square and the others in a point. With t = 100, the point
// of step 0 reaches p.x + 100 and the notch of step 1 lies at p.x + 120, so the slanted edges keep
// a gap of 20.
void DrawNavigationBar(ShapePass& p)
{
    const int32_t n = mockups::ItemCount(p.t.m_nColumns);
    if (n < 1)
        return;
    const float t = p.w / float(n), y = p.y, h = p.h;
    for (int32_t i = 0; i < n; ++i) {
        const float L = p.x + float(i) * t;
        // Points run from the bottom left corner up the left side, along the top, down the right
        // side and back along the bottom. The optional points must be added in this order or the
        // polygon crosses itself.
        std::vector<PointF> pts{{L, y + h}};
        if (i > 0)
            pts.emplace_back(L + t / 5, y + h / 2);
        pts.insert(pts.end(), {{L, y}, {L + 4 * t / 5, y}});
        if (i + 1 < n)
            pts.emplace_back(L + t, y + h / 2);
        else
            pts.insert(pts.end(), {{L + t, y}, {L + t, y + h}});
        pts.emplace_back(L + 4 * t / 5, y + h);
        p.g->FillPolygon(&p.fill, pts.data(), int32_t(pts.size()));
        p.g->DrawPolygon(&p.pen, pts.data(), int32_t(pts.size()));
    }
}

void DrawPieChart(ShapePass& p)
{
    static constexpr struct {
        int r, g, b;
        float start, sweep;
    } kSlices[] = {{255, 0, 0, -45, 75}, {255, 255, 0, 30, 95}, {255, 0, 255, 125, 90}, {0, 255, 255, 215, 60}, {0, 0, 255, 275, 85}};
    const Gdiplus::Rect box(I(p.x), I(p.y), I(p.w), I(p.h));
    for (const auto& s : kSlices) {
        const Gdiplus::SolidBrush brush(Rgb(s.r, s.g, s.b));
        p.g->FillPie(&brush, box, s.start, s.sweep);
        p.g->DrawPie(&p.pen, box, s.start, s.sweep);
    }
}

void DrawAxes(ShapePass& p)
{
    p.Line(p.pen, p.x, p.B(), p.R(), p.B());
    p.Line(p.pen, p.x, p.B(), p.x, p.y);
}

void DrawColumnChart(ShapePass& p)
{
    DrawAxes(p);
    const int64_t n = p.t.m_nColumns;
    if (n < 1)
        return;
    // Bar width after taking 8 pixels per column and 8 more off the area, cut to whole pixels. For
    // p.w = 320 and three columns it is (320 - 24 - 8) / 3 = 96, with bars at 8, 112 and 216. The
    // column count sets this width, while the three sample bars are fixed.
    const int64_t b = int64_t(std::trunc((double(p.w) - 8.0 * double(n) - 8.0) / double(n)));
    // A narrow area ends here with just the axes drawn: 30 pixels and three columns give -2 / 3,
    // which truncates to 0.
    if (b <= 0)
        return;
    const float bw = float(b), x = p.x, y = p.y, h = p.h;
    const struct {
        Color color;
        float left, top, height;
    } bars[] = {{Rgb(255, 0, 0), x + 8, y + h / 2, h / 2},
                {Rgb(255, 255, 0), x + 16 + bw, y + h / 3, 2 * h / 3 + 1},
                {Rgb(0, 255, 255), x + 24 + 2 * bw, y + 2 * h / 5, 3 * h / 5 + 1}};
    for (const auto& bar : bars) {
        const Gdiplus::SolidBrush brush(bar.color);
        p.FillStrokeRect(brush, p.pen, bar.left, bar.top, bw, bar.height);
    }
}

void DrawLineChart(ShapePass& p)
{
    DrawAxes(p);
    // Pixels down from the top edge, so a smaller value lies higher. They do not scale with the
    // height of the area, whereas the x positions follow its width.
    static constexpr float kHeights[3][5] = {{18, 28, 22, 34, 16}, {48, 38, 52, 44, 36}, {68, 78, 62, 74, 56}};
    const float xs[] = {p.x + 8, p.x + p.w / 4, p.x + p.w / 2, p.x + 3 * p.w / 4, p.R() - 5};
    // The axes are already drawn at this point and keep the pen's own width and colour; from here
    // on the shared pen is changed for the three curves.
    p.pen.SetWidth(2.0f);
    const Color colors[] = {Color(0xFF000000), Rgb(255, 0, 0), Rgb(0, 255, 0)};
    for (int s = 0; s < 3; ++s) {
        p.pen.SetColor(colors[s]);
        PointF pts[5];
        for (int i = 0; i < 5; ++i)
            pts[i] = PointF(xs[i], p.y + kHeights[s][i]);
        p.g->DrawLines(&p.pen, pts, 5);
    }
}

void DrawStripes(ShapePass& p)
{
    // Rows are 20 pixels high whatever the height of the area, so five rows cover 100 pixels.
    // Colouring starts with the even brush, as the first index is 0.
    const int32_t rows = mockups::ItemCount(p.t.m_nRows);
    const Gdiplus::SolidBrush even(Rgb(153, 217, 234)), odd(Rgb(239, 228, 176));
    for (int32_t i = 0; i < rows; ++i)
        p.FillRect(i % 2 == 0 ? even : odd, p.x, p.y + 20.0f * float(i), p.w, 20);
}

void DrawWebKind(ShapePass& p)
{
    // Runs after the outline has been painted, so these cases add what lies on top of it. Kinds
    // without a case, such as the heading 1174, get no further shapes.
    switch (p.t.m_nTableKind) {
    case 1161: DrawInternetExplorer(p); break;
    case 1162: DrawChrome(p); break;
    case 1163: DrawFirefox(p); break;
    case 1164: DrawTabRow(p); break;
    case 1165: DrawNavigationBar(p); break;
    case 1168:
    case 1169: p.PaintOutline(); break;
    case 1170: DrawPieChart(p); break;
    case 1171: DrawColumnChart(p); break;
    case 1172: DrawLineChart(p); break;
    case 1173: DrawStripes(p); break;
    default: break;
    }
}

} // namespace

// Appends the background outline to the path for the kinds that have one. The others leave the
// path as it is and build their figures in DrawWebKind.
void CTableObject::BuildWebMockupOutline(Gdiplus::GraphicsPath* pPath)
{
    const float x = m_fGridX, y = m_fGridY, w = float(m_nGridWidth), h = float(m_nGridHeight);
    switch (m_nTableKind) {
    case 1161:
    case 1162:
    case 1163:
    case 1168: pPath->AddRectangle(Gdiplus::RectF(x, y, w, h)); break;
    case 1169: mockups::AddRoundedRect(*pPath, x, y, w, h, 30.0f); break;
    default: break;
    }
}

void CTableObject::DrawWebMockupShapes(Gdiplus::Graphics* pGraphics)
{
    ShapePass p(pGraphics, *this);
    BuildWebMockupOutline(&p.path);
    // Must come before DrawWebKind: the outline is the background of the browser frames and would
    // cover their panels and icons if painted later.
    p.PaintOutline();
    DrawWebKind(p);
}

void CTableObject::DrawWebMockupTexts(Gdiplus::Graphics* pGraphics)
{
    TextPass p(pGraphics, *this, m_nTableKind == 1174 ? 10 : 0);
    const float x = p.x, y = p.y, w = p.w;
    switch (m_nTableKind) {
    case 1161:
        p.Align(Gdiplus::StringAlignmentNear);
        // Starts 15 pixels inside the address panel, which DrawInternetExplorer puts at x + 55.
        // Text positions in this method repeat the numbers of the drawing functions, so the two
        // have to be changed together.
        p.Write(p.CellOr(0, kDefaultAddress), x + 70, y + 30, w - 80, 20);
        p.Align(Gdiplus::StringAlignmentCenter);
        // Uses the same rectangle as the tab panel in DrawInternetExplorer, so the word is centred
        // in it.
        p.Write(QStringLiteral("Windows"), p.R() - 180, y + 25, 80, 25);
        break;
    case 1162:
        p.Align(Gdiplus::StringAlignmentNear);
        p.Write(p.CellOr(0, kDefaultAddress), x + 100, y + 30, w - 80, 20);
        p.Write(kDefaultTabTitle, x + 40, y, 100, 20);
        break;
    case 1163: {
        // Fixed words with their offsets from the left edge; the table's cells are not read for
        // this kind.
        static constexpr struct {
            const char* word;
            float left, width;
        } kMenu[] = {{"File", 10, 60}, {"Edit", 70, 60}, {"View", 130, 60}, {"Go", 190, 60},
                     {"Bookmark", 250, 80}, {"Tool", 330, 60}, {"Help", 390, 80}};
        p.Align(Gdiplus::StringAlignmentNear);
        for (const auto& m : kMenu)
            p.Write(QString::fromLatin1(m.word), x + m.left, y + 22, m.width, 20);
        break;
    }
    case 1174: p.Write(p.CellOr(0, QStringLiteral("header")), x, y, w, p.h, &p.bold); break;
    default: break;
    }
}
