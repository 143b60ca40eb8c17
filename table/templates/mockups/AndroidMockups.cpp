// Android mock-ups, kinds 1081..1110: black phone and tablet bodies with status and
// navigation bars, the keyboard, lists, tabs, switches, rating stars, progress indicators,
// pickers, players, and the texts on them.
#include "table/templates/mockups/MockupPass.h"

#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/mfc/SystemTime.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Color;
using Gdiplus::PointF;
using mockups::I;
using mockups::Rgb;
using mockups::ShapePass;
using mockups::TextPass;

namespace {

Color KeyGrey() { return Rgb(168, 168, 168); }
Color Silver() { return Rgb(192, 192, 192); }
Color MidGrey() { return Rgb(128, 128, 128); }
Color DarkGrey() { return Rgb(96, 96, 96); }
Color LightGrey() { return Rgb(196, 196, 196); }
Color Charcoal() { return Rgb(68, 68, 68); }
Color NearBlack() { return Rgb(28, 28, 28); }
Color Blue() { return Rgb(0, 162, 232); }
Color DarkBlue() { return Rgb(0, 122, 174); }

// ---- Device frames ---------------------------------------------------------------------

// Where one device frame puts its parts.
struct DeviceLayout {
    // The bars are strips inside the screen rectangle, so they have to be painted after it.
    Gdiplus::RectF screen, status, navigation;
    // glyphTop is the top y shared by the status glyphs; signal and bluetooth are the left x of
    // their glyphs.
    float glyphTop, signal, bluetooth;
    Gdiplus::RectF threeG, clock;
    // Both points lie near the middle line of the navigation bar, and the glyphs are drawn around
    // them.
    PointF back, home;
    // The window glyph starts at x = recentLeft and is centred on y = recentLine.
    float recentLeft, recentLine;
    bool landscape, phone;
};

// Computes positions without drawing. Portrait devices have their navigation bar across the bottom
// of the screen, landscape ones down its right side, so DrawDevice can place most parts without
// asking for the orientation.
DeviceLayout LayoutOf(const ShapePass& p)
{
    using Gdiplus::RectF;
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    const int32_t kind = p.t.m_nTableKind;
    // The test for phone holds just for kinds 1081..1084, the ones DrawAndroidKind sends here:
    // 1081 and 1082 are phones, 1083 and 1084 tablets.
    const bool landscape = kind == 1082 || kind == 1084, phone = kind <= 1082;
    DeviceLayout d{};
    d.landscape = landscape;
    d.phone = phone;
    if (!landscape) {
        // For y = 0 and h = 500 the screen covers 50..430 and the navigation bar 410..430, so
        // their lower edges coincide and the glyph line at h - 80 = 420 is the bar's middle.
        d.screen = RectF(x + 5, y + 50, w - 10, h - 120);
        d.status = RectF(x + 5, y + 50, w - 10, 18);
        d.navigation = RectF(x + 5, y + h - 90, w - 10, 20);
        d.glyphTop = y + 50;
        // A phone places the signal and 3G marks in proportion to its width, a tablet at fixed
        // distances from the right edge.
        d.signal = phone ? x + 3 * w / 5 : x + w - 98;
        d.threeG = phone ? RectF(x + 2 * w / 3 + 3, y + 50, 20, 18) : RectF(x + w - 78, y + 50, 20, 18);
        d.clock = RectF(x + w - 57, y + 50, 60, 18);
        d.bluetooth = x + w - 60;
        d.back = PointF(x + w / 5, y + h - 80);
        d.home = PointF(x + w / 2, y + h - 80);
        d.recentLeft = x + 3 * w / 4;
        d.recentLine = y + h - 80;
    } else {
        // The screen ends at x + w - 70 and the bar starts 20 before that, which puts its middle
        // at x + w - 80.
        d.screen = RectF(x + 60, y + 5, w - 130, h - 10);
        d.status = RectF(x + 60, y + 5, w - 130, 20);
        d.navigation = RectF(x + w - 90, y + 5, 20, h - 10);
        d.glyphTop = y + 5;
        d.signal = x + w - 190;
        d.threeG = RectF(x + w - 170, y + 5, 20, 18);
        d.clock = RectF(x + w - 140, y + 5, 60, 18);
        d.bluetooth = x + w - 150;
        // In landscape the three buttons stand above each other: back at three quarters of the
        // height, home in the middle, recent at one quarter.
        d.back = PointF(x + w - 82, y + 3 * h / 4);
        d.home = PointF(x + w - 80, y + h / 2);
        d.recentLeft = x + w - 86;
        d.recentLine = y + h / 4;
    }
    return d;
}

void DrawBackGlyph(ShapePass& p, PointF anchor, bool landscape)
{
    const float A = anchor.X, c = anchor.Y;
    Gdiplus::GraphicsPath back;
    back.AddLine(A, c + 5, A + 6, c + 5);
    // Starts at the bottom and sweeps counterclockwise round the right side to the top, so the
    // last line can run left from there.
    back.AddArc(I(landscape ? A - 1 : A + 1), I(c - 5), 10, 10, 90.0f, -180.0f);
    back.AddLine(A + 6, c - 5, landscape ? A - 6 : A - 4, c - 5);
    Gdiplus::Pen pen(Color(0xFFFFFFFF), 1.0f);
    Gdiplus::AdjustableArrowCap cap(3.0f, 3.0f, FALSE);
    // The cap sits on the end of the path, the left end of the upper line, and turns the hook into
    // a back arrow. The local pen keeps the cap off the strokes made with p.pen.
    pen.SetCustomEndCap(&cap);
    p.g->DrawPath(&pen, &back);
}

// Paints from back to front on an outline that is already there: screen, side keys, bars, then the
// glyphs. The order also matters for p.pen, which strokes the frame in its first colour and is
// white from the bars on.
void DrawDevice(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    const DeviceLayout d = LayoutOf(p);
    p.g->FillRectangle(&p.grey, I(d.screen.X), I(d.screen.Y), I(d.screen.Width), I(d.screen.Height));
    p.StrokeRect(p.pen, d.screen.X, d.screen.Y, d.screen.Width, d.screen.Height);
    if (d.phone) {
        const Gdiplus::SolidBrush keys(KeyGrey());
        // The keys stick out 3 units beyond the body: right and left in portrait, above and below
        // in landscape. The first is 30 long, the second 20.
        const Gdiplus::RectF a = d.landscape ? Gdiplus::RectF(x + 65, y - 3, 30, 3) : Gdiplus::RectF(x + w, y + 65, 3, 30);
        const Gdiplus::RectF b = d.landscape ? Gdiplus::RectF(x + 65, y + h, 20, 3) : Gdiplus::RectF(x - 3, y + 65, 3, 20);
        p.FillRect(keys, a.X, a.Y, a.Width, a.Height);
        p.FillRect(keys, b.X, b.Y, b.Width, b.Height);
        p.StrokeRect(p.pen, a.X, a.Y, a.Width, a.Height);
        p.StrokeRect(p.pen, b.X, b.Y, b.Width, b.Height);
    }
    const Gdiplus::SolidBrush black(Color(0xFF000000));
    p.FillRect(black, d.status.X, d.status.Y, d.status.Width, d.status.Height);
    p.FillRect(black, d.navigation.X, d.navigation.Y, d.navigation.Width, d.navigation.Height);
    p.pen.SetColor(Color(0xFFFFFFFF));
    const float S = d.signal, T = d.glyphTop;
    // Pairs of x offset and top offset. Lines run from the top offset down to 14, two per bar, so
    // the five bars grow from 6 to 10 units.
    static constexpr float kSignal[][2] = {{7, 8}, {8, 8}, {10, 7}, {11, 7}, {13, 6}, {14, 6}, {16, 5}, {17, 5}, {19, 4}, {20, 4}};
    for (const auto& s : kSignal)
        p.Line(p.pen, S + s[0], T + s[1], S + s[0], T + 14);
    p.Label(QStringLiteral("3G"), p.white, d.threeG.X, d.threeG.Y, d.threeG.Width, d.threeG.Height);
    p.pen.SetColor(Color(0xFFFFFFFF));
    // This white fill is used further down for the mark on the front of the body.
    p.fill.SetColor(Color(0xFFFFFFFF));
    p.pen.SetWidth(1.0f);
    p.Label(mockups::StatusClockText(), p.white, d.clock.X, d.clock.Y, d.clock.Width, d.clock.Height);
    DrawBackGlyph(p, d.back, d.landscape);
    const float hx = d.home.X, hy = d.home.Y;
    // Five lines make the house: left wall, two roof slopes, right wall and floor.
    p.Line(p.pen, hx - 6, hy + 6, hx - 6, hy);
    p.Line(p.pen, hx - 6, hy, hx, hy - 6);
    p.Line(p.pen, hx, hy - 6, hx + 6, hy);
    p.Line(p.pen, hx + 6, hy, hx + 6, hy + 6);
    p.Line(p.pen, hx + 6, hy + 6, hx - 6, hy + 6);
    const float L = d.recentLeft, c = d.recentLine;
    // A small window, with two lines above and to the right hinting at a second one behind it.
    p.StrokeRect(p.pen, L, c - 4, 10, 8);
    p.Line(p.pen, L + 5, c - 6, L + 12, c - 6);
    p.Line(p.pen, L + 12, c - 6, L + 12, c);
    // Drops the body outline; otherwise the white fill below would cover the whole device.
    p.path.Reset();
    const int32_t kind = p.t.m_nTableKind;
    if (kind == 1081) {
        // Two half circles, left and right, which the path joins into a pill. For w = 240 it runs
        // from 100 to 144.
        p.path.AddArc(I(x + w / 2 - 20), I(y + 22), 4, 4, 90.0f, 180.0f);
        p.path.AddArc(I(x + w / 2 + 20), I(y + 22), 4, 4, -90.0f, 180.0f);
        p.path.CloseFigure();
    } else if (kind == 1082) {
        // The same pill turned upright, with its half circles at the top and the bottom.
        p.path.AddArc(I(x + 27), I(y + h / 2 - 20), 4, 4, 180.0f, 180.0f);
        p.path.AddArc(I(x + 27), I(y + h / 2 + 20), 4, 4, 0.0f, 180.0f);
        p.path.CloseFigure();
    } else if (kind == 1083) {
        p.path.AddEllipse(I(x + w / 2 - 3), I(y + 22), 6, 6);
    } else {
        p.path.AddEllipse(I(x + 27), I(y + h / 2 - 3), 6, 6);
    }
    p.g->FillPath(&p.fill, &p.path);
    const float B = d.bluetooth;
    // Two crossing diagonals, the upright through them and two short edges on the right form the
    // rune.
    p.Line(p.pen, B, T + 6, B + 9, T + 12);
    p.Line(p.pen, B, T + 12, B + 9, T + 7);
    p.Line(p.pen, B + 4, T + 4, B + 4, T + 14);
    p.Line(p.pen, B + 4, T + 4, B + 9, T + 7);
    p.Line(p.pen, B + 4, T + 14, B + 9, T + 12);
}

// ---- Keyboard --------------------------------------------------------------------------

void DrawKey(ShapePass& p, const QString& label, float l, float t, float w, float h)
{
    // The face uses p.grey and the letter p.white, whose colours DrawKeyboard has changed before
    // the first key.
    p.FillStrokeRect(p.grey, p.pen, l, t, w, h);
    if (!label.isEmpty())
        p.Label(label, p.white, l, t, w, h);
}

void DrawKeyboard(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w;
    // From here on the brush called grey is white and the one called white is black. Key faces and
    // captions both depend on this, so it has to come before any key is drawn.
    p.grey.SetColor(Color(0xFFFFFFFF));
    p.white.SetColor(Color(0xFF000000));
    const char* const row1 = "QWERTYUIOP";
    // Keys are 21 wide at a pitch of 24, so the tenth ends at x + 240. The letter rows use fixed
    // offsets and do not scale with the width.
    for (int i = 0; row1[i]; ++i)
        DrawKey(p, QString::asprintf("%c", row1[i]), x + 3 + 24.0f * float(i), y + 3, 21, 26);
    const char* const row2 = "ASDFGHJKL";
    for (int i = 0; row2[i]; ++i)
        DrawKey(p, QString::asprintf("%c", row2[i]), x + 10 + 25.0f * float(i), y + 33, 21, 26);
    const Gdiplus::SolidBrush charcoal(Charcoal());
    const float r3 = y + 64;
    p.FillStrokeRect(charcoal, p.pen, x + 3, r3, 28, 26);
    // Truncating the key's origin puts the corners of the glyph on whole units. The delete key
    // reuses sy because it stands in the same row.
    const float sx = float(I(x + 3)), sy = float(I(r3));
    // Seven corners of an upward arrow: the head spans 6..23, the stem 11..18.
    p.Polygon(&p.grey, &p.pen,
              {{sx + 6, sy + 12}, {sx + 15, sy + 4}, {sx + 23, sy + 12}, {sx + 18, sy + 12}, {sx + 18, sy + 20},
               {sx + 11, sy + 20}, {sx + 11, sy + 12}});
    const char* const row3 = "ZXCVBNM";
    for (int i = 0; row3[i]; ++i)
        DrawKey(p, QString::asprintf("%c", row3[i]), x + 35 + 25.0f * float(i), r3, 21, 26);
    p.FillStrokeRect(charcoal, p.pen, x + 210, r3, 28, 26);
    const float dx = float(I(x + 210));
    // A box with its point to the left, crossed by the two lines that follow.
    p.Polygon(&p.grey, &p.pen, {{dx + 5, sy + 13}, {dx + 10, sy + 5}, {dx + 25, sy + 5}, {dx + 25, sy + 19}, {dx + 10, sy + 19}});
    p.Line(p.pen, dx + 14, sy + 8, dx + 20, sy + 16);
    p.Line(p.pen, dx + 20, sy + 8, dx + 14, sy + 16);
    const float r4 = y + 95;
    p.FillStrokeRect(p.grey, p.pen, x + 6, r4, 40, 20);
    p.FillStrokeRect(p.grey, p.pen, x + 50, r4, 24, 20);
    p.Label(QStringLiteral(".?123"), p.white, x + 6, r4, 40, 20);
    const float mx = float(I(x + 50)), my = float(I(r4));
    Gdiplus::GraphicsPath mic;
    // Two half circles 6 units apart, joined by the path into the capsule of the microphone.
    mic.AddArc(mx + 8, my, 8.0f, 8.0f, 180.0f, 180.0f);
    mic.AddArc(mx + 8, my + 6, 8.0f, 8.0f, 0.0f, 180.0f);
    mic.CloseFigure();
    p.FillStrokePath(&charcoal, &p.pen, mic);
    p.Line(p.pen, mx + 19, my + 7, mx + 19, my + 10);
    p.Line(p.pen, mx + 5, my + 7, mx + 5, my + 10);
    // The lower half of a circle centred at my + 10, where the two side lines end, so the three
    // strokes read as one holder. Its lowest point, my + 17, is where the stem begins.
    p.Arc(p.pen, mx + 5, my + 3, 14, 14, 0.0f, 180.0f);
    p.Line(p.pen, mx + 12, my + 17, mx + 12, my + 20);
    p.Line(p.pen, mx + 7, my + 20, mx + 17, my + 20);
    // The last three keys are placed from the middle. With w = 240 the return key ends at c + 120,
    // flush with the right end of the first row.
    const float c = x + w / 2;
    p.FillRect(p.grey, c - 40, r4, 80, 20);
    p.FillRect(p.grey, c + 44, r4, 22, 20);
    p.FillRect(p.grey, c + 70, r4, 50, 20);
    p.StrokeRect(p.pen, c - 40, r4, 80, 20);
    p.StrokeRect(p.pen, c + 44, r4, 22, 20);
    p.StrokeRect(p.pen, c + 70, r4, 50, 20);
    p.Label(QStringLiteral("space"), p.white, c - 40, r4, 80, 20);
    p.FillEllipse(p.grey, c + 55, y + 104, 3, 3);
    p.StrokeEllipse(p.pen, c + 55, y + 104, 3, 3);
    p.Label(QStringLiteral("return"), p.white, c + 70, r4, 50, 20);
}

// ---- Icon, lists, tabs -----------------------------------------------------------------

void DrawAppIcon(ShapePass& p)
{
    const auto shade = mockups::AppIconGradient(p);
    // p.path still holds the rounded outline, so the gradient covers exactly that shape.
    p.g->FillPath(shade.get(), &p.path);
}

// Draws the rows' background and marks; WriteList adds the texts. Both count rows of 20 units from
// y, so the two must change together.
void DrawList(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w;
    const int32_t kind = p.t.m_nTableKind, rows = mockups::ItemCount(p.t.m_nRows);
    p.pen.SetColor(KeyGrey());
    p.g->FillPath(&p.white, &p.path);
    // Kind 1087 is drawn without an outer border.
    if (kind != 1087)
        p.g->DrawPath(&p.pen, &p.path);
    if (kind == 1087) {
        const Gdiplus::SolidBrush silver(Silver());
        // Offsets 0, 80 and 100 are rows 0, 4 and 5, the ones ListDefault names Item1 and Item2;
        // the rows between and after them are sub-items.
        for (float at : {0.0f, 80.0f, 100.0f})
            p.FillRect(silver, x, y + at, w, 20);
        for (int32_t i = 0; i < rows; ++i)
            p.Line(p.pen, x, y + 20.0f * float(i), x + w, y + 20.0f * float(i));
        p.pen.SetColor(NearBlack());
        // Three y offsets per mark, at x + 3, x + 6 and x + 9. A smaller middle value points up,
        // as on rows 0 and 5, and a larger one points down, as on row 4.
        static constexpr float kChevrons[][3] = {{10, 4, 10}, {90, 94, 90}, {110, 104, 110}};
        for (const auto& c : kChevrons) {
            p.Line(p.pen, x + 3, y + c[0], x + 6, y + c[1]);
            p.Line(p.pen, x + 6, y + c[1], x + 9, y + c[2]);
        }
    } else if (kind == 1090) {
        for (int32_t i = 0; i < rows; ++i)
            p.StrokeEllipse(p.pen, x + w - 20, y + 20.0f * float(i) + 3, 14, 14);
        const Gdiplus::SolidBrush chosen(MidGrey());
        // Marks the third row as chosen: its ring spans y + 43..57 and the dot y + 45..55, so both
        // are centred at y + 50.
        p.FillEllipse(chosen, x + w - 18, y + 45, 10, 10);
        p.StrokeEllipse(p.pen, x + w - 18, y + 45, 10, 10);
    } else if (kind == 1091) {
        // Empty boxes; WriteList puts the symbol into each of them.
        for (int32_t i = 0; i < rows; ++i)
            p.StrokeRect(p.pen, x + w - 20, y + 20.0f * float(i) + 3, 14, 14);
    }
}

// The tab width of the Tab Host: the strip less its scroll area, shared by the columns; 0
// for no columns.
int32_t TabWidthOf(const CTableObject& t)
{
    const int32_t columns = mockups::ItemCount(t.m_nColumns);
    // The test avoids a division by zero. For a width of 240 and 3 columns, 220 / 3 truncates to
    // 73. Drawing and captions both use this value, so they stay aligned.
    return columns < 1 ? 0 : I((float(t.m_nGridWidth) - 20) / float(columns));
}

void DrawTabHost(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w;
    p.pen.SetColor(MidGrey());
    // The outline of this kind starts 20 below y, which leaves the strip above the panel free for
    // the tabs.
    p.FillStrokePath(&p.white, &p.pen, p.path);
    const int32_t columns = mockups::ItemCount(p.t.m_nColumns);
    const float t = float(TabWidthOf(p.t));
    const Gdiplus::SolidBrush keyGrey(KeyGrey());
    // The first tab is grey to show it as the selected one; the others are white.
    for (int32_t i = 0; i < columns; ++i)
        p.FillStrokeRect(i == 0 ? static_cast<const Gdiplus::Brush&>(keyGrey) : p.white, p.pen, x + float(i) * t, y, t, 20);
    p.Line(p.pen, x + w - 25, y, x + w, y);
    p.Line(p.pen, x + w, y, x + w, y + 20);
    // Removes the panel outline, which would otherwise be painted again over the tabs with the
    // arrow.
    p.path.Reset();
    const PointF left[] = {{x + w - 20, y + 10}, {x + w - 12, y + 6}, {x + w - 12, y + 14}};
    p.path.AddPolygon(left, 3);
    p.FillStrokePath(&keyGrey, &p.pen, p.path);
    const PointF right[] = {{x + w, y + 10}, {x + w - 8, y + 6}, {x + w - 8, y + 14}};
    p.path.AddPolygon(right, 3);
    p.FillStrokePath(&keyGrey, &p.pen, p.path);
}

// Paints the track from the outline, then a slanted knob over one side. WriteAndroidKind puts ON
// or OFF into the half where the knob lies.
void DrawSwitch(ShapePass& p, bool on)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    p.pen.SetColor(DarkGrey());
    const Gdiplus::SolidBrush track(LightGrey());
    p.FillStrokePath(&track, &p.pen, p.path);
    p.path.Reset();
    if (on) {
        // For w = 100 the knob runs from 40 to 100 along the top and from 50 to 100 along the
        // bottom.
        const PointF knob[] = {{x + 2 * w / 5, y}, {x + w, y}, {x + w, y + h}, {x + w / 2, y + h}};
        p.path.AddPolygon(knob, 4);
    } else {
        // The other state leans on the left side: 0..50 along the top and 0..60 along the bottom.
        const PointF knob[] = {{x, y}, {x + w / 2, y}, {x + 3 * w / 5, y + h}, {x, y + h}};
        p.path.AddPolygon(knob, 4);
    }
    const Gdiplus::SolidBrush knobBrush(on ? Blue() : DarkGrey());
    p.FillStrokePath(&knobBrush, &p.pen, p.path);
}

// Draws one star per column, each in a square of side h, so the total length follows from the
// height and the column count, not from the width.
void DrawRating(ShapePass& p)
{
    const float h = p.h, r = h / 2, inner = 0.4f * r;
    const int32_t columns = mockups::ItemCount(p.t.m_nColumns);
    for (int32_t i = 0; i < columns; ++i) {
        const float cx = p.x + float(i) * h + h / 2, cy = p.y + h / 2;
        PointF pts[10];
        for (int k = 0; k < 5; ++k) {
            // 0.62831852 is a fifth of pi, or 36 degrees. Even points are tips and odd ones
            // notches. With h = 20 the tips lie 10 and the notches 4 from the centre, the first
            // tip straight up.
            const double outerAngle = 2 * k * 0.62831852 - 1.5707963, innerAngle = (2 * k + 1) * 0.62831852 - 1.5707963;
            pts[2 * k] = PointF(cx + r * float(std::cos(outerAngle)), cy + r * float(std::sin(outerAngle)));
            pts[2 * k + 1] = PointF(cx + inner * float(std::cos(innerAngle)), cy + inner * float(std::sin(innerAngle)));
        }
        p.path.Reset();
        p.path.AddLines(pts, 10);
        p.path.CloseFigure();
        p.g->DrawPath(&p.pen, &p.path);
    }
    p.path.Reset();
}

void DrawRing(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    p.pen.SetColor(DarkGrey());
    // This kind has no outline of its own, so the path is still empty here. Under the alternate
    // fill rule the inner ellipse cuts the hole of the ring.
    p.path.AddEllipse(I(x), I(y), I(w), I(h));
    p.path.AddEllipse(I(x + 5), I(y + 5), I(w - 10), I(h - 10));
    const Gdiplus::SolidBrush track(LightGrey()), band(Blue());
    p.FillStrokePath(&track, &p.pen, p.path);
    p.path.Reset();
    // Sweeps 220 degrees counterclockwise from the top to 50 degrees; the inner arc comes back the
    // same way. 220 / 360 is the 61.11% that WriteAndroidKind shows by default.
    p.path.AddArc(I(x), I(y), I(w), I(h), -90.0f, -220.0f);
    p.path.AddArc(I(x + 5), I(y + 5), I(w - 10), I(h - 10), 50.0f, 220.0f);
    p.path.CloseFigure();
    p.FillStrokePath(&band, &p.pen, p.path);
}

void DrawBar(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    p.pen.SetColor(DarkGrey());
    const Gdiplus::SolidBrush track(LightGrey()), band(Blue());
    p.FillStrokePath(&track, &p.pen, p.path);
    p.path.Reset();
    p.path.AddArc(I(x), I(y), 6, 6, 180.0f, 90.0f);
    // The band ends square at two thirds of the width, in line with the default caption of 67%;
    // its left corners follow the rounded track.
    p.path.AddLine(x + 2 * w / 3, y, x + 2 * w / 3, y + h);
    p.path.AddArc(I(x), I(y + h - 6), 6, 6, 90.0f, 90.0f);
    p.path.CloseFigure();
    p.FillStrokePath(&band, &p.pen, p.path);
}

void DrawChoice(ShapePass& p)
{
    // The mark keeps 3 units of margin in a square of side h. For h = 20 it spans 3..17, and the
    // filled dot of kind 1099 spans 6..14.
    const float x = p.x, y = p.y, h = p.h, s = h - 6;
    const int32_t kind = p.t.m_nTableKind;
    p.grey.SetColor(Color(0xFFFFFFFF));
    if (kind == 1098 || kind == 1099) {
        p.FillEllipse(p.grey, x + 3, y + 3, s, s);
        p.StrokeEllipse(p.pen, x + 3, y + 3, s, s);
        if (kind == 1099) {
            p.pen.SetColor(Blue());
            const Gdiplus::SolidBrush blue(Blue());
            p.FillEllipse(blue, x + 6, y + 6, h - 12, h - 12);
            p.StrokeEllipse(p.pen, x + 6, y + 6, h - 12, h - 12);
        }
        return;
    }
    p.FillStrokeRect(p.grey, p.pen, x + 3, y + 3, s, s);
    if (kind != 1101)
        return;
    const float L = float(I(x + 3)), T = float(I(y + 3));
    // The side is truncated first and then halved as an integer, so the corners of the tick stay
    // on whole units: 15 gives a half of 7.
    const int32_t si = I(s);
    const float S = float(si), half = float(si / 2);
    p.pen.SetColor(DarkBlue());
    const Gdiplus::SolidBrush blue(Blue());
    // Six corners of a tick whose long arm rises 3 units above the box.
    p.Polygon(&blue, &p.pen,
              {{L + 3, T + half}, {L + half, T + S - 5}, {L + S - 3, T - 3}, {L + S, T}, {L + half, T + S}, {L, T + half + 4}});
}

void DrawSpinner(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w;
    p.pen.SetColor(KeyGrey());
    const Gdiplus::SolidBrush panel(Rgb(222, 222, 222));
    // The outline begins at y + 20, so the panel covers the rows from the second on, while the
    // first stays above it as the closed field.
    p.FillStrokePath(&panel, &p.pen, p.path);
    const int32_t rows = mockups::ItemCount(p.t.m_nRows);
    for (int32_t i = 1; i < rows; ++i)
        p.Line(p.pen, x, y + 20.0f * float(i), x + w, y + 20.0f * float(i));
    p.path.Reset();
    // A small corner triangle at the lower right of the first row marks it as a drop-down.
    const PointF mark[] = {{x + w - 10, y + 20}, {x + w, y + 10}, {x + w, y + 20}};
    p.path.AddPolygon(mark, 3);
    const Gdiplus::SolidBrush black(Color(0xFF000000));
    p.g->FillPath(&black, &p.path);
}

void DrawPicker(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    const Gdiplus::SolidBrush black(Color(0xFF000000));
    p.pen.SetColor(Blue());
    p.FillStrokePath(&black, &p.pen, p.path);
    // The title strip of 40 and the button strip of 30 are the heights WritePicker uses for its
    // texts.
    p.Line(p.pen, x, y + 40, x + w, y + 40);
    p.Line(p.pen, x, y + h - 30, x + w, y + h - 30);
    // The width is split into sevenths, with wheels in the second, fourth and sixth. The two
    // rules, 12 above and below the middle, frame the current row.
    for (float c : {1.0f, 3.0f, 5.0f})
        for (float at : {y + h / 2 - 12, y + h / 2 + 12})
            p.Line(p.pen, x + c * w / 7, at, x + (c + 1) * w / 7, at);
    const Gdiplus::SolidBrush arrow(LightGrey());
    // The middles of those three sevenths: for w = 140 the wheels span 20..40, 60..80 and
    // 100..120, with centres at 30, 70 and 110.
    const float centres[] = {x + 3 * w / 14, x + w / 2, x + 11 * w / 14};
    for (float cx : centres)
        p.Polygon(&arrow, nullptr, {{cx, y + 44}, {cx + 4, y + 50}, {cx - 4, y + 50}});
    for (float cx : centres)
        p.Polygon(&arrow, nullptr, {{cx, y + h - 34}, {cx + 4, y + h - 40}, {cx - 4, y + h - 40}});
}

void DrawImage(ShapePass& p)
{
    p.fill.SetColor(Color(0xFFFFFFFF));
    // The white fill has to come before the diagonals, which it would cover.
    p.g->FillPath(&p.fill, &p.path);
    const float x = p.x, y = p.y, R = p.R(), B = p.B();
    p.Line(p.pen, x + 3, y + 3, R - 3, B - 3);
    p.Line(p.pen, x + 3, B - 3, R - 3, y + 3);
}

void DrawAudioPlayer(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h, m = y + h / 2;
    p.fill.SetColor(Color(0xFFFFFFFF));
    p.g->FillPath(&p.fill, &p.path);
    const Gdiplus::SolidBrush charcoal(Charcoal()), keyGrey(KeyGrey());
    p.path.Reset();
    // Two triangles to the left, a larger one to the right, then two smaller ones to the right.
    // They share one path, so a single call paints them all.
    const PointF buttons[][3] = {{{x + 20, y + 6}, {x + 12, m}, {x + 20, y + h - 6}},
                                 {{x + 12, y + 6}, {x + 4, m}, {x + 12, y + h - 6}},
                                 {{x + 25, y + 3}, {x + 35, m}, {x + 25, y + h - 3}},
                                 {{x + 40, y + 6}, {x + 48, m}, {x + 40, y + h - 6}},
                                 {{x + 48, y + 6}, {x + 56, m}, {x + 48, y + h - 6}}};
    for (const auto& b : buttons)
        p.path.AddPolygon(b, 3);
    p.FillStrokePath(&charcoal, &p.pen, p.path);
    // Resets the path on every call, so an earlier part is not painted again in the new brush.
    auto box = [&](const Gdiplus::Brush& b, float l, float t, float wd, float ht) {
        p.path.Reset();
        p.path.AddRectangle(Gdiplus::RectF(l, t, wd, ht));
        p.FillStrokePath(&b, &p.pen, p.path);
    };
    // Track, elapsed half and thumb are painted in this order. The thumb spans 115..125 and so
    // hides the edge at x + 120 where the grey half ends.
    box(p.white, x + 60, y + 7, 120, h - 14);
    box(keyGrey, x + 60, y + 7, 60, h - 14);
    box(charcoal, x + 115, y + 7, 10, h - 14);
    p.path.Reset();
    const PointF speaker[] = {{x + w - 25, m - 3}, {x + w - 20, m - 3}, {x + w - 15, y + 3},
                              {x + w - 15, y + h - 3}, {x + w - 20, m + 3}, {x + w - 25, m + 3}};
    p.path.AddPolygon(speaker, 6);
    p.FillStrokePath(&charcoal, &p.pen, p.path);
    // Both arcs open towards the speaker and reach 60 degrees above and below the horizontal.
    p.Arc(p.pen, x + w - 20, y + 6, 8, 8, -60.0f, 120.0f);
    p.Arc(p.pen, x + w - 20, y + 3, 14, 14, -60.0f, 120.0f);
}

void DrawVideoPlayer(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    p.fill.SetColor(Color(0xFFFFFFFF));
    p.FillStrokePath(&p.fill, &p.pen, p.path);
    p.StrokeRect(p.pen, x + 10, y + 8, w - 20, h - 33);
    // L is the left edge of the picture frame and B the top of the control strip, 10 units under
    // the frame. Truncating them keeps the small shapes on whole units.
    const float L = float(I(x + 10)), B = float(I(y + h - 15));
    const Gdiplus::SolidBrush charcoal(Charcoal());
    p.path.Reset();
    const PointF controls[][3] = {{{L + 20, B + 4}, {L + 14, B + 7}, {L + 20, B + 10}},
                                  {{L + 14, B + 4}, {L + 8, B + 7}, {L + 14, B + 10}},
                                  {{L + 25, B + 2}, {L + 33, B + 7}, {L + 25, B + 12}},
                                  {{L + 38, B + 4}, {L + 44, B + 7}, {L + 38, B + 10}},
                                  {{L + 44, B + 4}, {L + 50, B + 7}, {L + 44, B + 10}}};
    for (const auto& c : controls)
        p.path.AddPolygon(c, 3);
    p.path.AddRectangle(Gdiplus::RectF(L + 55, B + 4, 6, 6));
    p.FillStrokePath(&charcoal, &p.pen, p.path);
    auto box = [&](const Gdiplus::Brush& b, float l, float t, float wd, float ht) {
        p.path.Reset();
        p.path.AddRectangle(Gdiplus::RectF(l, t, wd, ht));
        p.FillStrokePath(&b, &p.pen, p.path);
    };
    box(p.white, L + 65, B + 6, 120, 2);
    box(charcoal, L + 115, B + 3, 4, 8);
    // The right edge of the frame; the speaker and its waves are measured back from it, so they
    // follow the width while the controls on the left stay put.
    const float E = L + (w - 20);
    p.path.Reset();
    const PointF speaker[] = {{E - 25, B + 4}, {E - 20, B + 4}, {E - 15, B + 3}, {E - 15, B + 11}, {E - 20, B + 10}, {E - 25, B + 10}};
    p.path.AddPolygon(speaker, 6);
    p.FillStrokePath(&charcoal, &p.pen, p.path);
    p.Arc(p.pen, E - 17, B + 3, 8, 8, -60.0f, 120.0f);
    p.Arc(p.pen, E - 18, B + 1, 12, 12, -60.0f, 120.0f);
}

// Adds what the plain outline lacks. Kinds 1105, 1106 and 1110 have no case because the outline,
// the text or both are all they show.
void DrawAndroidKind(ShapePass& p)
{
    switch (p.t.m_nTableKind) {
    case 1081:
    case 1082:
    case 1083:
    case 1084: DrawDevice(p); break;
    case 1085: DrawKeyboard(p); break;
    case 1086: DrawAppIcon(p); break;
    case 1087:
    case 1088:
    case 1089:
    case 1090:
    case 1091: DrawList(p); break;
    case 1092: DrawTabHost(p); break;
    case 1093: DrawSwitch(p, false); break;
    case 1094: DrawSwitch(p, true); break;
    case 1095: DrawRating(p); break;
    case 1096: DrawRing(p); break;
    case 1097: DrawBar(p); break;
    case 1098:
    case 1099:
    case 1100:
    case 1101: DrawChoice(p); break;
    case 1102: DrawSpinner(p); break;
    case 1103:
    case 1104: DrawPicker(p); break;
    case 1107: DrawImage(p); break;
    case 1108: DrawAudioPlayer(p); break;
    case 1109: DrawVideoPlayer(p); break;
    default: break;
    }
}

// ---- Texts -----------------------------------------------------------------------------

QString ListDefault(int32_t kind, int32_t k)
{
    switch (kind) {
    case 1087:
        if (k == 0)
            return QStringLiteral("Item1");
        // Rows 4 and 5 share a name and match two of the grey header rows in DrawList.
        return k == 4 || k == 5 ? QStringLiteral("Item2") : QStringLiteral("SubItem");
    // Rows come in pairs of a title and a line under it, which WriteList sets in bold and regular.
    case 1089: return k % 2 == 0 ? QStringLiteral("Item1") : QStringLiteral("SubText");
    case 1102:
        if (k == 0)
            return QStringLiteral("Home");
        // Past its first row, kind 1102 is numbered like the others: k = 1 gives Item2.
        [[fallthrough]];
    default: return QString::asprintf("Item%d", int(k + 1));
    }
}

void WriteList(TextPass& p)
{
    const int32_t kind = p.t.m_nTableKind, rows = mockups::ItemCount(p.t.m_nRows);
    // Kind 1087 needs the inset to clear its chevrons, which reach x + 9. The width shrinks by the
    // same amount, so the right edge of the text stays in place.
    const float inset = kind == 1087 || kind == 1089 ? 10.0f : 0.0f;
    p.Align(kind == 1102 ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentNear);
    for (int32_t k = 0; k < rows; ++k) {
        const float top = p.y + 20.0f * float(k);
        const Gdiplus::Font* font = kind == 1089 && k % 2 == 0 ? &p.bold : &p.regular;
        p.Write(p.CellOr(k, ListDefault(kind, k)), p.x + inset, top, p.w - inset, 20, font);
        // The symbol starts at the same corner as the box from DrawList, 20 from the right edge
        // and 3 below the top of the row.
        if (kind == 1091)
            mockups::DrawSymbol(p.g, QStringLiteral("Wingdings"), 252, 16.0f, Color(0xFF000000),
                                Gdiplus::RectF(p.x + p.w - 20, top + 3, 16, 16));
    }
}

void WriteTabs(TextPass& p)
{
    // Taking the width from the same helper as DrawTabHost keeps each caption over its own tab.
    const float t = float(TabWidthOf(p.t));
    const int32_t columns = mockups::ItemCount(p.t.m_nColumns);
    for (int32_t k = 0; k < columns; ++k)
        p.Write(p.CellOr(k, QString::asprintf("Tab%d", int(k + 1))), p.x + float(k) * t, p.y, t, 20);
}

// The three wheel texts of one picker row.
struct WheelRow {
    QString left, middle, right;
};

WheelRow TimeRow(int hour, int minute)
{
    const bool pm = hour >= 12;
    // Afternoon hours lose 12, so 15 becomes 3 with PM, while 9 stays 9 with AM.
    return {QString::number(pm ? hour - 12 : hour), QString::number(minute), pm ? QStringLiteral("PM") : QStringLiteral("AM")};
}

WheelRow DateRow(int year, int month, int day)
{
    // The date wheels run month, day, year, although the arguments come with the year first.
    return {mockups::MonthAbbreviation(month), QString::number(day), QString::number(year)};
}

void WritePicker(TextPass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    const Gdiplus::SolidBrush white(Color(0xFFFFFFFF));
    // The clock is read once, so all three rows are built from the same moment.
    const SYSTEMTIME now = GetLocalTime();
    const bool time = p.t.m_nTableKind == 1103;
    const int H = now.wHour, M = now.wMinute, Y = now.wYear, N = now.wMonth, D = now.wDay;
    // The step is added to all three values of a date, or to both values of a time. Step 0 sits
    // between the two rules of DrawPicker, -1 above them and 1 below.
    const struct {
        int step;
        float top;
    } kRows[] = {{0, y + h / 2 - 10}, {-1, y + 55}, {1, y + h / 2 + 15}};
    for (const auto& r : kRows) {
        const WheelRow row = time ? TimeRow(H + r.step, M + r.step) : DateRow(Y + r.step, N + r.step, D + r.step);
        // The columns start at 1/7, 3/7 and 5/7 of the width, right where DrawPicker draws its
        // rules.
        p.Write(row.left, x + w / 7, r.top, w / 7, 20, nullptr, &white);
        p.Write(row.middle, x + 3 * w / 7, r.top, w / 7, 20, nullptr, &white);
        p.Write(row.right, x + 5 * w / 7, r.top, w / 7, 20, nullptr, &white);
    }
    p.Write(time ? QStringLiteral("Set time") : QStringLiteral("Set Date"), x, y, 60, 40, nullptr, &white);
    p.Write(QStringLiteral("Cancel"), x, y + h - 30, w / 2, 30, nullptr, &white);
    p.Write(QStringLiteral("Set"), x + w / 2, y + h - 30, w / 2, 30, nullptr, &white);
}

void WriteAndroidKind(TextPass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    const Gdiplus::SolidBrush white(Color(0xFFFFFFFF));
    // For kinds with one caption: passes the first cell together with a default text.
    auto single = [&](const QString& fallback, float l, float t, float wd, float ht) {
        p.Write(p.CellOr(0, fallback), l, t, wd, ht);
    };
    switch (p.t.m_nTableKind) {
    case 1087:
    case 1088:
    case 1089:
    case 1090:
    case 1091:
    case 1102: WriteList(p); break;
    case 1092: WriteTabs(p); break;
    // A fixed word, not taken from a cell, in white on the half covered by the knob.
    case 1093: p.Write(QStringLiteral("OFF"), x, y, w / 2, h, nullptr, &white); break;
    case 1094: p.Write(QStringLiteral("ON"), x + w / 2, y, w / 2, h, nullptr, &white); break;
    case 1096: single(QStringLiteral("61.11%"), x, y, w, h); break;
    // Centres a box of 60 under the end of the band: a width of 200 gives 133 - 30 = 103, so the
    // box runs to 163.
    case 1097: single(QStringLiteral("67%"), x + float((2 * p.t.m_nGridWidth) / 3) - 30, y + h + 3, 60, h); break;
    case 1098:
    case 1099:
        p.Align(Gdiplus::StringAlignmentNear);
        // The mark takes a square of side h; the caption starts 5 units after it and ends at the
        // right edge.
        single(QStringLiteral("Radio Button"), x + h + 5, y, w - h - 5, h);
        break;
    case 1100:
    case 1101:
        p.Align(Gdiplus::StringAlignmentNear);
        single(QStringLiteral("Check Box"), x + h + 5, y, w - h - 5, h);
        break;
    case 1103:
    case 1104: WritePicker(p); break;
    case 1105: single(QStringLiteral("Button"), x, y, w, h); break;
    case 1106: single(QStringLiteral("Text"), x, y, w, h); break;
    case 1108: single(QStringLiteral("3:30"), x + w - 60, y, 40, h); break;
    // Stays inside the picture frame and clear of the control strip.
    case 1109: single(QStringLiteral("320x200"), x + 10, y + 10, w - 20, h - 35); break;
    default: break;
    }
}

} // namespace

// Appends the shape in the table's own coordinates, starting at m_fGridX and m_fGridY. pPath must
// not be null. Kinds without a case add nothing: 1085, 1095, 1096, 1098..1101 and 1106.
void CTableObject::BuildAndroidMockupOutline(Gdiplus::GraphicsPath* pPath)
{
    const float x = m_fGridX, y = m_fGridY, w = float(m_nGridWidth), h = float(m_nGridHeight);
    switch (m_nTableKind) {
    case 1081:
        // The control points lie in the corners, so the curve stays inside the box and peaks 8.75
        // below y, a quarter of 35. GDI+ joins the two curves with the right side, and CloseFigure
        // adds the left.
        pPath->AddBezier(x, y + 35, x, y, x + w, y, x + w, y + 35);
        pPath->AddBezier(x + w, y + h - 35, x + w, y + h, x, y + h, x, y + h - 35);
        pPath->CloseFigure();
        break;
    case 1082:
        // The same body turned on its side, with the curved ends left and right.
        pPath->AddBezier(x + 35, y + h, x, y + h, x, y, x + 35, y);
        pPath->AddBezier(x + w - 35, y, x + w, y, x + w, y + h, x + w - 35, y + h);
        pPath->CloseFigure();
        break;
    case 1083:
    case 1084: mockups::AddRoundedRect(*pPath, x, y, w, h, 50.0f); break;
    case 1086: mockups::AddRoundedRect(*pPath, x, y, w, h, 24.0f); break;
    case 1097:
    case 1103:
    case 1104: mockups::AddRoundedRect(*pPath, x, y, w, h, 6.0f); break;
    case 1092:
    // Leaves out the top 20 units, where the tabs or the closed field of the spinner are drawn
    // separately.
    case 1102: pPath->AddRectangle(Gdiplus::RectF(x, y + 20, w, h - 20)); break;
    case 1087:
    case 1088:
    case 1089:
    case 1090:
    case 1091:
    case 1093:
    case 1094:
    case 1105:
    case 1107:
    case 1108:
    case 1109: pPath->AddRectangle(Gdiplus::RectF(x, y, w, h)); break;
    case 1110:
        pPath->AddArc(I(x), I(y), 6, 6, 180.0f, 90.0f);
        pPath->AddArc(I(x + w - 6), I(y), 6, 6, -90.0f, 90.0f);
        // A pointer 8 high at mid-height that reaches 8 units beyond the right edge, outside the
        // grid box.
        pPath->AddLine(x + w, y + h / 2 - 4, x + w + 8, y + h / 2);
        pPath->AddLine(x + w + 8, y + h / 2, x + w, y + h / 2 + 4);
        pPath->AddArc(I(x + w - 6), I(y + h - 6), 6, 6, 0.0f, 90.0f);
        pPath->AddArc(I(x), I(y + h - 6), 6, 6, 90.0f, 90.0f);
        pPath->CloseFigure();
        break;
    default: break;
    }
}

// The outline goes into the pass's own path, is painted, and stays there for DrawAndroidKind,
// whose helpers fill it again or reset it before building their parts.
void CTableObject::DrawAndroidMockupShapes(Gdiplus::Graphics* pGraphics)
{
    ShapePass p(pGraphics, *this);
    BuildAndroidMockupOutline(&p.path);
    // Device bodies are black; the colour must be set before PaintOutline uses the brush.
    if (m_nTableKind >= 1081 && m_nTableKind <= 1084)
        p.fill.SetColor(Color(0xFF000000));
    p.PaintOutline();
    DrawAndroidKind(p);
}

// Runs with a pass of its own, so colours changed while drawing the shapes do not carry over to
// the texts.
void CTableObject::DrawAndroidMockupTexts(Gdiplus::Graphics* pGraphics)
{
    TextPass p(pGraphics, *this);
    WriteAndroidKind(p);
}
