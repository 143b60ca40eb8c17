// The common start of the mock-up passes and their whole-pixel drawing helpers.
#include "table/templates/mockups/MockupPass.h"

#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/mfc/SystemTime.h"

#include <algorithm>
#include <vector>

using Gdiplus::Color;
using Gdiplus::PointF;

namespace mockups {

namespace {

// Negative line widths become 0 and those above kMaxPenWidth are cut to it.
float PenWidthOf(const CTableObject& t) { return std::clamp(float(t.m_nLineWidth), 0.0f, kMaxPenWidth); }

// A text size a font can be made of: at least one pixel, at most the largest kept.
float TextSizeOf(int64_t size) { return float(std::clamp<int64_t>(size, 1, kMaxTextSize)); }

} // namespace

// Limits a stored count before it drives a loop: -5 gives 0, 5000 gives 1000.
int32_t ItemCount(int32_t stored) { return std::clamp(stored, 0, kMaxItems); }

// BYTE keeps the low eight bits, so components must already be 0 to 255; 256 would turn into 0.
Color Rgb(int r, int g, int b) { return Color(255, BYTE(r), BYTE(g), BYTE(b)); }

Color Shade(COLORREF color, int amount) { return Color::FromCOLORREF(ShadeRef(color, amount)); }

// The sign picks the helper, and both get a non-negative amount: -15 darkens by 15, while 0 goes
// through LightenColor.
COLORREF ShadeRef(COLORREF color, int amount)
{
    // The shade helpers answer 0x00RRGGBB.
    const DWORD rgb = amount >= 0 ? LightenColor(color, amount) : DarkenColor(color, -amount);
    // A COLORREF holds red in its lowest byte, so the bytes are taken apart and repacked; passing
    // the value straight on would swap red and blue.
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Hour 13 gives 1 PM and 12 gives 12 PM. Midnight stays 0, so five past midnight reads "0:05 AM".
ClockHour StatusClockHour(int hour) { return {hour > 12 ? hour - 12 : hour, hour >= 12}; }

QString StatusClockText()
{
    // One reading serves both hour and minute, so the two can't come from different moments.
    const SYSTEMTIME now = GetLocalTime();
    const ClockHour c = StatusClockHour(now.wHour);
    return QString::asprintf("%d:%02d", c.hour, int(now.wMinute)) + (c.pm ? QStringLiteral(" PM") : QStringLiteral(" AM"));
}

QString MonthAbbreviation(int month)
{
    // Slot 0 holds the "000" fallback, which lets month numbers index the array without
    // subtracting one.
    static const char* const kMonths[] = {"000", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Only 13 wraps to January; 14 and above, like negatives, end up at "000" through the range
    // check below.
    if (month == 13)
        month = 1;
    return QString::fromLatin1(month >= 0 && month <= 12 ? kMonths[month] : kMonths[0]);
}

// Origin and size are copied from the grid fields here, so those must be up to date before a pass
// is built; later changes to them don't reach it. The graphics and the table are only borrowed and
// must outlive it.
MockupArea::MockupArea(Gdiplus::Graphics* graphics, CTableObject& table)
    : g(graphics), t(table), x(table.m_fGridX), y(table.m_fGridY), w(float(table.m_nGridWidth)),
      h(float(table.m_nGridHeight))
{
}

// Position and size are truncated separately, not the far edge: l = 10.6 with wd = 5.6 fills from
// 10 to 15, although l + wd is 16.2.
void MockupArea::FillRect(const Gdiplus::Brush& b, float l, float tp, float wd, float ht) const
{
    g->FillRectangle(&b, I(l), I(tp), I(wd), I(ht));
}

void MockupArea::StrokeRect(const Gdiplus::Pen& p, float l, float tp, float wd, float ht) const
{
    g->DrawRectangle(&p, I(l), I(tp), I(wd), I(ht));
}

void MockupArea::FillStrokeRect(const Gdiplus::Brush& b, const Gdiplus::Pen& p, float l, float tp, float wd,
                                float ht) const
{
    // The fill goes first so that it can't cover the inner half of the outline.
    FillRect(b, l, tp, wd, ht);
    StrokeRect(p, l, tp, wd, ht);
}

void MockupArea::FillEllipse(const Gdiplus::Brush& b, float l, float tp, float wd, float ht) const
{
    g->FillEllipse(&b, I(l), I(tp), I(wd), I(ht));
}

void MockupArea::StrokeEllipse(const Gdiplus::Pen& p, float l, float tp, float wd, float ht) const
{
    g->DrawEllipse(&p, I(l), I(tp), I(wd), I(ht));
}

void MockupArea::Line(const Gdiplus::Pen& p, float x1, float y1, float x2, float y2) const
{
    g->DrawLine(&p, I(x1), I(y1), I(x2), I(y2));
}

// The box is truncated but the angles pass unchanged, in degrees clockwise from the positive x
// axis.
void MockupArea::Arc(const Gdiplus::Pen& p, float l, float tp, float wd, float ht, float start, float sweep) const
{
    g->DrawArc(&p, I(l), I(tp), I(wd), I(ht), start, sweep);
}

// Unlike the rectangle and line helpers, this keeps fractional coordinates; callers wanting whole
// pixels must truncate the points themselves.
void MockupArea::Polygon(const Gdiplus::Brush* b, const Gdiplus::Pen* p, std::initializer_list<PointF> points) const
{
    const std::vector<PointF> pts(points);
    if (b)
        g->FillPolygon(b, pts.data(), int32_t(pts.size()));
    if (p)
        g->DrawPolygon(p, pts.data(), int32_t(pts.size()));
}

void MockupArea::FillStrokePath(const Gdiplus::Brush* b, const Gdiplus::Pen* p, const Gdiplus::GraphicsPath& path) const
{
    if (b)
        g->FillPath(b, &path);
    if (p)
        g->DrawPath(p, &path);
}

// `d` is the corner's diameter, not its radius. With l = 0, w = 100 and d = 10 the right-hand arcs
// start at 90.
void AddRoundedRect(Gdiplus::GraphicsPath& path, float l, float t, float w, float h, float d)
{
    const int32_t n = I(d);
    // The arcs run clockwise from the top left, and GDI+ joins each to the previous one with a
    // straight line, which forms the top, right and bottom sides. Another order would cross the
    // figure.
    path.AddArc(I(l), I(t), n, n, 180.0f, 90.0f);
    path.AddArc(I(l + w - d), I(t), n, n, -90.0f, 90.0f);
    path.AddArc(I(l + w - d), I(t + h - d), n, n, 0.0f, 90.0f);
    path.AddArc(I(l), I(t + h - d), n, n, 90.0f, 90.0f);
    // Closing the figure draws the left side.
    path.CloseFigure();
}

void AddCrossMark(Gdiplus::GraphicsPath& path, float l, float t, float dw, float dh)
{
    const float c = l + dw / 2, m = t + dh / 2;
    // In a 20 by 20 box at (0, 0) the tips lie between 4 and 16 with the centre at 10, so the
    // outline starts (7, 4), (10, 7), (13, 4), (16, 7), (13, 10).
    const float l1 = l + dw / 5, l4 = l + 4 * dw / 5, t1 = t + dh / 5, t4 = t + 4 * dh / 5;
    const PointF pts[] = {{l1 + 3, t1}, {c, m - 3},  {l4 - 3, t1}, {l4, t1 + 3}, {c + 3, m},  {l4, t4 - 3},
                          {l4 - 3, t4}, {c, m + 3},  {l1 + 3, t4}, {l1, t4 - 3}, {c - 3, m},  {l1, t1 + 3}};
    path.AddPolygon(pts, 12);
}

// The path starts empty and has to be filled before PaintOutline. Label text stays at 11 pixels
// whatever the table's own font size.
ShapePass::ShapePass(Gdiplus::Graphics* graphics, CTableObject& table)
    : MockupArea(graphics, table), pen(Color(0xFF000000), PenWidthOf(table)),
      fill(Color::FromCOLORREF(table.m_clrFill)), grey(Color(0xFFDEDEDE)), light(Shade(table.m_clrFill, 35)),
      white(Color(0xFFFFFFFF)), font(table.m_strCellFont.ToQString(), 11.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel)
{
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
}

// The path isn't reset afterwards, so figures added later are painted together with the earlier
// ones at the next call.
void ShapePass::PaintOutline(const Gdiplus::Brush* body)
{
    g->FillPath(body ? body : &fill, &path);
    g->DrawPath(&pen, &path);
}

void ShapePass::Label(const QString& text, const Gdiplus::Brush& brush, float l, float tp, float wd, float ht)
{
    g->DrawString(text, &font, Gdiplus::RectF(l, tp, wd, ht), &format, &brush);
}

// `size` is declared before the fonts and so initialised first; both fonts read it. The sum is
// taken in 64 bits so `extra` can't overflow it, then limited: size 12 with extra -20 gives 1.
TextPass::TextPass(Gdiplus::Graphics* graphics, CTableObject& table, int32_t extra)
    : MockupArea(graphics, table), size(int32_t(TextSizeOf(int64_t(table.m_nCellFontSize) + extra))),
      bold(table.m_strCellFont.ToQString(), float(size), Gdiplus::FontStyleBold, Gdiplus::UnitPixel),
      regular(table.m_strCellFont.ToQString(), float(size), Gdiplus::FontStyleRegular, Gdiplus::UnitPixel),
      brush(Color::FromCOLORREF(table.m_clrCellText))
{
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
}

// Only a text of zero length gives way to the fallback; a cell of blanks keeps its blanks.
QString TextPass::CellOr(int64_t k, const QString& fallback) const
{
    const QString text = t.CellTextAt(k);
    return text.isEmpty() ? fallback : text;
}

// Stays in force for every later Write of this pass until the next call; vertical centring is
// untouched.
void TextPass::Align(Gdiplus::StringAlignment horizontal) { format.SetAlignment(horizontal); }

void TextPass::Write(const QString& text, float l, float tp, float wd, float ht, const Gdiplus::Font* font,
                     const Gdiplus::Brush* b)
{
    g->DrawString(text, font ? font : &regular, Gdiplus::RectF(l, tp, wd, ht), &format, b ? b : &brush);
}

// Builds its own font, brush and format, so it works without a pass and leaves a pass's alignment
// alone.
void DrawSymbol(Gdiplus::Graphics* g, const QString& face, char16_t code, float size, Color color,
                const Gdiplus::RectF& box)
{
    const Gdiplus::Font font(face, size, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush brush(color);
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    g->DrawString(QString(QChar(code)), &font, box, &format, &brush);
}

// Writes to the table even though the area is const, since `t` is a reference to a non-const
// object.
std::unique_ptr<Gdiplus::LinearGradientBrush> AppIconGradient(const MockupArea& a)
{
    CTableObject& t = a.t;
    const COLORREF c = t.m_clrFill;
    static constexpr float kPositions[] = {0.0f, 0.257f, 0.4124f, 0.616f, 1.0f};
    static constexpr int kDarken[] = {0, 15, 30, 45, 60};
    for (int i = 0; i < 5; ++i) {
        // The first stop bypasses Shade and keeps the fill colour exactly.
        t.m_gradient.aColors[i] = (kDarken[i] ? Shade(c, -kDarken[i]) : Color::FromCOLORREF(c)).GetValue();
        t.m_gradient.aPositions[i] = kPositions[i];
    }
    t.m_gradient.nCount = 5;
    Color colors[5];
    for (int i = 0; i < 5; ++i)
        colors[i] = Color(t.m_gradient.aColors[i]);
    // The sides are at least 1 because GDI+ rejects a gradient over an empty rectangle. The two
    // end colours are placeholders that SetInterpolationColors replaces.
    auto shade = std::make_unique<Gdiplus::LinearGradientBrush>(
        Gdiplus::RectF(a.x, a.y, std::max(a.w, 1.0f), std::max(a.h, 1.0f)), Color::FromCOLORREF(c),
        Color::FromCOLORREF(c), Gdiplus::LinearGradientModeVertical);
    shade->SetGammaCorrection(TRUE);
    // GDI+ needs the first position to be 0 and the last 1, as kPositions has them.
    shade->SetInterpolationColors(colors, t.m_gradient.aPositions, 5);
    return shade;
}

void DrawCloseCross(const MockupArea& a, float bx, float by, const Gdiplus::Brush& b, const Gdiplus::Pen& p)
{
    Gdiplus::GraphicsPath cross;
    AddCrossMark(cross, bx, by, 20.0f, 20.0f);
    a.FillStrokePath(&b, &p, cross);
}

void DrawCaptionClose(const MockupArea& a, const Gdiplus::Pen& objectPen)
{
    // The button spans R - 35 to R - 5, leaving 5 pixels to the area's right edge.
    const Gdiplus::Rect box(I(a.R() - 35), I(a.y), 30, 20);
    Gdiplus::LinearGradientBrush red(box, Rgb(174, 0, 0), Rgb(255, 0, 0), Gdiplus::LinearGradientModeVertical);
    red.SetGammaCorrection(TRUE);
    const Gdiplus::Pen grey(Rgb(128, 128, 128), 1.0f);
    a.g->FillRectangle(&red, box);
    a.g->DrawRectangle(&grey, box);
    const Gdiplus::SolidBrush paper(Rgb(245, 245, 245));
    // The 20-pixel cross starts 5 pixels into the 30-pixel button, which centres it across. It
    // takes the object's pen, while the button's rim stays a 1-pixel grey.
    DrawCloseCross(a, a.R() - 30, a.y, paper, objectPen);
}

void DrawCaptionSizeButtons(const MockupArea& a, const Gdiplus::Pen& objectPen)
{
    const Gdiplus::SolidBrush panel(Rgb(225, 225, 225));
    const float R = a.R(), y = a.y;
    // This button ends at R - 35, where the close button begins, so moving one means moving the
    // other.
    a.FillStrokeRect(panel, objectPen, R - 55, y, 20, 20);
    a.FillStrokeRect(panel, objectPen, R - 49, y + 3, 10, 10);
    // Painted after the square at R - 49 so that it overlaps that one's lower left corner and
    // looks like the window in front.
    a.FillStrokeRect(panel, objectPen, R - 52, y + 6, 10, 10);
    a.FillStrokeRect(panel, objectPen, R - 75, y, 20, 20);
    a.FillStrokeRect(panel, objectPen, R - 72, y + 8, 14, 4);
}

} // namespace mockups
