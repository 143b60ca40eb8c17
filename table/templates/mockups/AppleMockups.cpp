// Apple phone and tablet mock-ups, kinds 1031..1080: device frames with their status bars,
// app icons, soft keyboards and the controls (buttons, fields, switches, lists, dialogs and
// the date and time picker), and the captions on them.
#include "table/templates/mockups/MockupPass.h"

#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "core/SavedClip.h"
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

Color Grey196() { return Rgb(196, 196, 196); }
Color Grey128() { return Rgb(128, 128, 128); }
Color Green() { return Rgb(0, 255, 0); }

// The address the address bar shows while its cell is empty.
const QString kDefaultAddress = QStringLiteral("www.example.com...");

// Whether a switch is on: any text in cell 0, whatever it says.
bool SwitchOn(const CTableObject& t) { return !t.CellTextAt(0).isEmpty(); }

// One divider of a segmented outline: an open figure down the segment edge and back.
void AddDivider(Gdiplus::GraphicsPath& path, float at, float top, float bottom)
{
    // StartFigure keeps the divider apart from whatever figure came before it. Without it, the
    // second divider of kinds 1045 and 1047 would be joined to the first by a line along the top
    // edge.
    path.StartFigure();
    path.AddLine(at, top, at, bottom);
    // Going back up the same line gives the figure no area, so filling the whole outline adds
    // nothing here, while stroking it still draws the divider.
    path.AddLine(at, bottom, at, top);
}

// The popover outline: a pointer on the bottom edge at `tip`, then the four corners.
void AddPointerOutline(Gdiplus::GraphicsPath& path, float x, float y, float w, float h, float tip)
{
    // The points run clockwise from the right foot of the pointer, and GDI+ joins consecutive arcs
    // with straight edges, so reordering the calls would make the sides cross. The tip lies 8
    // units below the cell's bottom edge, outside the table's own rectangle.
    const float R = x + w, B = y + h;
    path.AddLine(tip + 4, B, tip, B + 8);
    path.AddLine(tip, B + 8, tip - 4, B);
    path.AddArc(I(x), I(B - 6), 6, 6, 90.0f, 90.0f);
    path.AddArc(I(x), I(y), 6, 6, 180.0f, 90.0f);
    path.AddArc(I(R - 6), I(y), 6, 6, -90.0f, 90.0f);
    path.AddArc(I(R - 6), I(B - 6), 6, 6, 0.0f, 90.0f);
    path.CloseFigure();
}

// Rounded speech bubble whose tail sticks out 8 units beyond the left or right edge, at mid
// height. The outline is traced clockwise, so the tail has to be added at the point where its side
// is reached: first for the left tail, between the two right-hand corners for the right one.
// CloseFigure supplies the last straight edge.
void AddBubble(Gdiplus::GraphicsPath& path, float x, float y, float w, float h, bool tailLeft)
{
    const float R = x + w, B = y + h, m = y + h / 2;
    if (tailLeft) {
        path.AddLine(x, m + 4, x - 8, m);
        path.AddLine(x - 8, m, x, m - 4);
        path.AddArc(I(x), I(y), 6, 6, 180.0f, 90.0f);
        path.AddArc(I(R - 6), I(y), 6, 6, -90.0f, 90.0f);
        path.AddArc(I(R - 6), I(B - 6), 6, 6, 0.0f, 90.0f);
        path.AddArc(I(x), I(B - 6), 6, 6, 90.0f, 90.0f);
    } else {
        path.AddArc(I(x), I(y), 6, 6, 180.0f, 90.0f);
        path.AddArc(I(R - 6), I(y), 6, 6, -90.0f, 90.0f);
        path.AddLine(R, m - 4, R + 8, m);
        path.AddLine(R + 8, m, R, m + 4);
        path.AddArc(I(R - 6), I(B - 6), 6, 6, 0.0f, 90.0f);
        path.AddArc(I(x), I(B - 6), 6, 6, 90.0f, 90.0f);
    }
    path.CloseFigure();
}

// The corner box of the kinds whose outline is a plain rounded rectangle; 0 for the others.
float CornerBoxOf(int32_t kind)
{
    static constexpr struct {
        int32_t first, last;
        float box;
    } kBoxes[] = {{1031, 1036, 50}, {1037, 1038, 24}, {1039, 1039, 16}, {1072, 1072, 12}, {1077, 1078, 10},
                  {1040, 1041, 6},  {1044, 1045, 6},  {1048, 1049, 6},  {1051, 1052, 6},  {1074, 1075, 6}};
    // The first matching range wins. Kind 1075 gives 6 from the last entry, while 1043 falls
    // between the ranges 1040..1041 and 1044..1045 and gives 0. BuildAppleMockupOutline takes 0 as
    // "not a plain rounded rectangle" and goes on to its switch, so a kind added here no longer
    // reaches a case there.
    for (const auto& b : kBoxes)
        if (kind >= b.first && kind <= b.last)
            return b.box;
    return 0.0f;
}

// ---- Device frames ---------------------------------------------------------------------

struct Screen {
    // The display area inside a device frame, in the same coordinates as the table itself.
    // DrawPhone and DrawTablet work it out from the frame's margins, and the status bar takes its
    // top 18 units.
    float left, top, width, height;
};

// Leaves the shared pen and fill brush white, so both device drawers call it last; frame parts
// stroked after it would come out white. It also has to follow DrawScreenAndHome, whose grey
// screen would otherwise cover the bar.
void DrawStatusBar(ShapePass& p, const Screen& s)
{
    const int32_t kind = p.t.m_nTableKind;
    const float S = s.left, E = s.left + s.width, T = s.top;
    p.fill.SetColor(Color(0xFF000000));
    p.FillRect(p.fill, S, T, s.width, 18);
    p.pen.SetColor(Color(0xFFFFFFFF));
    p.fill.SetColor(Color(0xFFFFFFFF));
    if (kind == 1031) {
        // Tops of the five signal bars, measured from the bar's top. With the common bottom at 14,
        // the heights grow from 6 to 10. Two adjacent lines make up one bar, and the pitch of 3
        // leaves a gap before the next.
        static constexpr float kTops[] = {8, 7, 6, 5, 4};
        for (int i = 0; i < 5; ++i)
            for (float dx : {2.0f, 3.0f}) {
                const float at = S + dx + 3.0f * float(i);
                p.Line(p.pen, at, T + kTops[i], at, T + 14);
            }
        p.Label(QStringLiteral("3G"), p.white, S + 16, T, 20, 18);
    } else {
        for (int i = 0; i < 5; ++i)
            p.FillEllipse(p.fill, S + 2 + 5.0f * float(i), T + 7, 4, 4);
        // Moves the dot and both arcs together, so they keep a common vertical axis: S + 32.5
        // normally, S + 31.5 for kinds 1034 and 1035.
        const float shift = kind == 1034 || kind == 1035 ? 1.0f : 0.0f;
        p.FillEllipse(p.fill, S + 31 - shift, T + 12, 3, 3);
        p.Arc(p.pen, S + 30 - shift, T + 9, 5, 5, 180.0f, 180.0f);
        p.Arc(p.pen, S + 29 - shift, T + 6, 7, 7, 180.0f, 180.0f);
    }
    if (kind == 1032 || kind == 1033)
        p.pen.SetWidth(1.0f);
    // Centred on the frame rather than on the screen. The two centres agree because the left and
    // right margins are equal for each device: 5, 30 or 50 units.
    p.Label(mockups::StatusClockText(), p.white, p.x + p.w / 2 - 30, T, 60, 18);
    // Battery outline measured back from the screen's right edge. With E = 300 the body spans 283
    // to 296 and the small contact reaches 298. The five lines after it form the sign to its left,
    // from E - 30 to E - 21.
    p.Polygon(&p.fill, nullptr,
              {{E - 17, T + 5}, {E - 4, T + 5}, {E - 4, T + 7}, {E - 2, T + 8}, {E - 2, T + 11}, {E - 4, T + 11},
               {E - 4, T + 13}, {E - 17, T + 13}});
    p.Line(p.pen, E - 30, T + 6, E - 21, T + 12);
    p.Line(p.pen, E - 30, T + 12, E - 21, T + 7);
    p.Line(p.pen, E - 26, T + 4, E - 26, T + 14);
    p.Line(p.pen, E - 26, T + 4, E - 21, T + 7);
    p.Line(p.pen, E - 26, T + 14, E - 21, T + 12);
}

// homeX and homeY are the top left corner of the button's 30 unit box, not its centre. Callers
// therefore subtract 15 from the middle of the side the button sits on.
void DrawScreenAndHome(ShapePass& p, const Screen& s, float homeX, float homeY)
{
    p.FillStrokeRect(p.grey, p.pen, s.left, s.top, s.width, s.height);
    p.FillEllipse(p.light, homeX, homeY, 30, 30);
    p.StrokeEllipse(p.pen, homeX, homeY, 30, 30);
}

void DrawPhone(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    // The margins of 50 above and below hold the earpiece and the home button. The screen ends at
    // y + h - 50, the button's box runs from y + h - 40 to y + h - 10.
    const Screen s{x + 5, y + 50, w - 10, h - 100};
    DrawScreenAndHome(p, s, x + w / 2 - 15, y + h - 40);
    Gdiplus::GraphicsPath square;
    // The four arcs have boxes of 10 set 6 apart, which makes a rounded square of 16. Its centre
    // is x + w / 2, y + h - 25, the same as that of the home button drawn just before.
    const float l = x + w / 2 - 8, t = y + h - 33;
    square.AddArc(I(l), I(t), 10, 10, 180.0f, 90.0f);
    square.AddArc(I(l + 6), I(t), 10, 10, -90.0f, 90.0f);
    square.AddArc(I(l + 6), I(t + 6), 10, 10, 0.0f, 90.0f);
    square.AddArc(I(l), I(t + 6), 10, 10, 90.0f, 90.0f);
    square.CloseFigure();
    p.g->DrawPath(&p.pen, &square);
    Gdiplus::GraphicsPath ear;
    ear.AddArc(I(x + w / 2 - 20), I(y + 22), 6, 6, 90.0f, 180.0f);
    ear.AddArc(I(x + w / 2 + 20), I(y + 22), 6, 6, -90.0f, 180.0f);
    // Closing the slot draws its lower edge and ends the figure, so the round hole added next
    // stays separate although both are filled and stroked in one call.
    ear.CloseFigure();
    ear.AddEllipse(I(x + w / 2 - 30), I(y + 22), 6, 6);
    p.FillStrokePath(&p.grey, &p.pen, ear);
    // The side and top buttons lie 3 units outside the table's rectangle. Code that clips or
    // invalidates by that rectangle alone would cut them off.
    p.StrokeRect(p.pen, x + w - 60, y - 3, 30, 3);
    p.StrokeRect(p.pen, x - 3, y + 30, 3, 15);
    p.StrokeRect(p.pen, x - 3, y + 55, 3, 12);
    p.StrokeRect(p.pen, x - 3, y + 80, 3, 12);
    DrawStatusBar(p, s);
}

void DrawTablet(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    const bool landscape = p.t.m_nTableKind == 1036;
    // Kind 1036 is the landscape tablet: its wide margins are left and right, so the home button
    // goes into the right one and the small circle into the left. The portrait kinds use the
    // bottom and the top margin in the same way.
    const Screen s = landscape ? Screen{x + 50, y + 30, w - 100, h - 60} : Screen{x + 30, y + 50, w - 60, h - 100};
    if (landscape) {
        DrawScreenAndHome(p, s, x + w - 40, y + h / 2 - 15);
        p.StrokeEllipse(p.pen, x + 22, y + h / 2 - 3, 6, 6);
    } else {
        DrawScreenAndHome(p, s, x + w / 2 - 15, y + h - 40);
        p.StrokeEllipse(p.pen, x + w / 2 - 3, y + 22, 6, 6);
    }
    DrawStatusBar(p, s);
}

// ---- App icons -------------------------------------------------------------------------

void DrawAppIcon(ShapePass& p)
{
    // The gradient brush fills the whole icon for kinds 1038 and 1039. For 1037 the same brush
    // paints just the cap, over a body in the gradient's fifth colour.
    const auto shade = mockups::AppIconGradient(p);
    const Color dark = Color(p.t.m_gradient.aColors[4]);
    if (p.t.m_nTableKind != 1037) {
        p.g->FillPath(shade.get(), &p.path);
        return;
    }
    // The glossy cap is clipped to the icon; the clip the drawer received (a page crop) comes back.
    SavedClip clip(*p.g);
    // The cap's corners come from a quarter of the shorter side, while the icon's outline uses a
    // fixed corner box of 24. The clip keeps the cap from showing outside the outline where the
    // two curves differ.
    clip.ClipTo(&p.path);
    const Gdiplus::SolidBrush darkBrush(dark);
    p.g->FillPath(&darkBrush, &p.path);
    // For a 60 by 60 icon q is 15: the cap's sides run straight down to y + 7.5, then curve to
    // their lowest point at y + 34.5 in the middle.
    const float x = p.x, y = p.y, w = p.w, q = std::min(p.w, p.h) / 4;
    // Snaps the curve's points to whole units, as the arcs take whole numbers too. Otherwise the
    // curves and arcs could meet with tiny steps.
    auto P = [](float px, float py) { return PointF(float(I(px)), float(I(py))); };
    Gdiplus::GraphicsPath cap;
    cap.AddArc(I(x), I(y), I(q), I(q), 180.0f, 90.0f);
    cap.AddArc(I(x + w - q), I(y), I(q), I(q), 270.0f, 90.0f);
    cap.AddBezier(P(x + w, y + q / 2), P(x + w, y + 2 * q), P(x + 0.75f * w, y + 2.3f * q), P(x + 0.5f * w, y + 2.3f * q));
    cap.AddBezier(P(x + 0.5f * w, y + 2.3f * q), P(x + 0.25f * w, y + 2.3f * q), P(x, y + 2 * q), P(x, y + q / 2));
    cap.CloseFigure();
    p.g->FillPath(shade.get(), &cap);
    // The outline is stroked after the clip is lifted, because the stroke is centred on the path
    // and its outer half would be cut away.
    clip.Restore();
    p.pen.SetColor(dark);
    p.g->DrawPath(&p.pen, &p.path);
}

// ---- Soft keyboards --------------------------------------------------------------------

void DrawKeyRow(ShapePass& p, const char* keys, float left, float top, float size, float pitch)
{
    for (int i = 0; keys[i]; ++i) {
        const float l = left + pitch * float(i);
        // size acts as a switch, not as a measure: exactly 20 gives keys 20 wide, any other value
        // gives 15. The height is 20 either way. pitch is the distance between left edges, so 15
        // wide keys at a pitch of 18 have gaps of 3.
        p.FillStrokeRect(p.grey, p.pen, l, top, size == 20 ? 20 : 15, 20);
        p.Label(QString(QChar(keys[i])), p.white, l, top, size == 20 ? 20 : 15, 20);
    }
}

void DrawKeyboard(ShapePass& p)
{
    const bool letters = p.t.m_nTableKind == 1042;
    const float X = p.x, Y = p.y;
    // The two brushes change roles here: from now on p.white is black and writes the labels, and
    // p.grey is white and fills the key faces. DrawKeyRow relies on this, so both must be set
    // before the first row.
    p.white.SetColor(Color(0xFF000000));
    p.grey.SetColor(Color(0xFFFFFFFF));
    DrawKeyRow(p, letters ? "QWERTYUIOP" : "1234567890", X + 3, Y + 3, 15, 18);
    DrawKeyRow(p, letters ? "ASDFGHJKL" : "-/:;()$&@\"", letters ? X + 10 : X + 3, Y + 26, 15, 18);
    if (letters)
        DrawKeyRow(p, "ZXCVBNM", X + 28, Y + 49, 15, 18);
    else
        DrawKeyRow(p, ".,?!'", X + 32, Y + 49, 20, 25);
    // Left and top of the key beside the third row. It holds an upward arrow on the letter
    // keyboard and is an empty box on the number keyboard.
    const float s = float(I(X + 3)), r = float(I(Y + 49));
    if (letters) {
        p.Polygon(nullptr, &p.pen,
                  {{s + 3, r + 10}, {s + 12, r + 2}, {s + 20, r + 10}, {s + 15, r + 10}, {s + 15, r + 18}, {s + 8, r + 18},
                   {s + 8, r + 10}});
    } else {
        p.StrokeRect(p.pen, s, r, 22, 20);
    }
    // The delete key starts where the next key of the third row would: seven letters at a pitch of
    // 18 take 126, five signs at 25 take 125. k shifts the shape 2 units right on the letter
    // keyboard. Changing a row's length or pitch means changing these sums.
    const float g = float(I(letters ? X + 28 + 126 : X + 32 + 125)), k = letters ? 2.0f : 0.0f;
    p.Polygon(nullptr, &p.pen, {{g + 3 + k, r + 10}, {g + 8 + k, r + 2}, {g + 23 + k, r + 2}, {g + 23 + k, r + 16}, {g + 8 + k, r + 16}});
    if (!letters)
        p.Polygon(&p.grey, nullptr, {{g + 3, r + 10}, {g + 8, r + 2}, {g + 23, r + 2}, {g + 23, r + 16}, {g + 8, r + 16}});
    p.Line(p.pen, g + 12 + k, r + 5, g + 18 + k, r + 13);
    p.Line(p.pen, g + 18 + k, r + 5, g + 12 + k, r + 13);
    // Offsets from the keyboard's left edge. The keys end at 43, 133 and 179, leaving gaps of 3
    // between them. The label box of "return" is 3 units narrower than its key.
    static constexpr struct {
        const char* label;
        float left, labelWidth, keyWidth;
    } kBottom[] = {{".?123", 3, 40, 40}, {"space", 46, 87, 87}, {"return", 136, 40, 43}};
    const float b = Y + 72;
    for (const auto& key : kBottom) {
        if (letters) {
            p.Label(QString::fromLatin1(key.label), p.white, X + key.left, b, key.labelWidth, 20);
            p.StrokeRect(p.pen, X + key.left, b, key.keyWidth, 20);
        } else {
            // These keys have a filled face, so the face must come before the label or it would
            // hide it. The letter keyboard just strokes its keys, so there the order does not
            // matter.
            p.FillStrokeRect(p.grey, p.pen, X + key.left, b, key.keyWidth, 20);
            p.Label(QString::fromLatin1(key.label), p.white, X + key.left, b, key.labelWidth, 20);
        }
    }
}

// ---- Controls --------------------------------------------------------------------------

void DrawArrowArc(ShapePass& p, float l, float t, float d, float lineX, float lineY)
{
    // The arc starts at three o'clock and runs clockwise to the top of the circle, where the short
    // arrow takes over. Callers pass that top point as lineX and lineY. The arc is drawn before
    // the cap is set, otherwise it would get an arrowhead as well. The cap stays on the pen, so
    // this belongs at the end of a drawing.
    p.Arc(p.pen, l, t, d, d, 0.0f, 270.0f);
    Gdiplus::AdjustableArrowCap cap(3.0f, 3.0f, TRUE);
    p.pen.SetCustomEndCap(&cap);
    p.Line(p.pen, lineX, lineY, lineX + 4, lineY);
}

void DrawAddressBar(ShapePass& p)
{
    p.fill.SetColor(Color(0xFFFFFFFF));
    p.g->FillPath(&p.fill, &p.path);
    p.pen.SetWidth(2.0f);
    p.pen.SetColor(Grey128());
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    // With w = 200 and h = 30 the circle's box starts at x + 170 and is 22 wide, and the arrow
    // starts at x + 181, its top centre.
    DrawArrowArc(p, x + w - h, y + 4, h - 8, x + w - h + (h - 8) / 2, y + 4);
}

void DrawTextField(ShapePass& p)
{
    p.g->FillPath(&p.white, &p.path);
    const int32_t L = I(p.x + p.w - p.h), T = I(p.y + 2), D = I(p.h - 4);
    // Reset empties the path and sets the alternate fill mode. The cross added inside the disc is
    // therefore left out of the fill, and the white field shows through as the clear sign.
    p.path.Reset();
    p.path.AddEllipse(L, T, D, D);
    // Whole-number geometry: a height of 24 gives D = 20, a = 4 and b = 16. The cross spans 4 to
    // 16 inside the disc, and the offsets of 3 set the thickness of its arms.
    const int32_t c = L + D / 2, m = T + D / 2, a = D / 5, b = 4 * D / 5;
    const PointF cross[] = {{float(L + a + 3), float(T + a)}, {float(c), float(m - 3)},      {float(L + b - 3), float(T + a)},
                            {float(L + b), float(T + a + 3)}, {float(c + 3), float(m)},      {float(L + b), float(T + b - 3)},
                            {float(L + b - 3), float(T + b)}, {float(c), float(m + 3)},      {float(L + a + 3), float(T + b)},
                            {float(L + a), float(T + b - 3)}, {float(c - 3), float(m)},      {float(L + a), float(T + a + 3)}};
    p.path.AddPolygon(cross, 12);
    const Gdiplus::SolidBrush grey(Rgb(192, 192, 192));
    p.g->FillPath(&grey, &p.path);
}

void DrawSearchBar(ShapePass& p)
{
    p.g->FillPath(&p.white, &p.path);
    p.path.Reset();
    p.path.AddEllipse(I(p.x + 4), I(p.y + 3), 12, 12);
    p.g->DrawPath(&p.pen, &p.path);
    p.pen.SetWidth(2.0f);
    // Cosine and sine of 45 degrees. The handle runs from the lens edge at radius 6 out to radius
    // 12, ending near x + 18.5, just before the caption that WriteAppleKind starts at x + 20.
    const float c = 0.70710678f;
    p.Line(p.pen, p.x + 10 + 6 * c, p.y + 9 + 6 * c, p.x + 10 + 12 * c, p.y + 9 + 12 * c);
}

void DrawLoadingIcon(ShapePass& p)
{
    p.pen.SetWidth(2.0f);
    const float cx = p.x + p.w / 2, cy = p.y + p.h / 2;
    COLORREF color = p.t.m_clrLine;
    for (int k = 0; k < 12; ++k) {
        // The shade builds up from spoke to spoke: the first has been shaded once, the twelfth
        // twelve times. As y grows downwards, the spokes run clockwise from three o'clock. Their
        // radii of 5 and 15 do not depend on the cell's size.
        color = mockups::ShadeRef(color, 15);
        p.pen.SetColor(Color::FromCOLORREF(color));
        const double a = 30.0 * k * 3.14159265358979 / 180.0;
        const float c = float(std::cos(a)), s = float(std::sin(a));
        p.g->DrawLine(&p.pen, cx + 5 * c, cy + 5 * s, cx + 15 * c, cy + 15 * s);
    }
}

void DrawStepper(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, m = p.y + p.h / 2;
    p.pen.SetWidth(2.0f);
    p.Line(p.pen, x + w / 4 - 4, m, x + w / 4 + 4, m);
    p.Line(p.pen, x + 3 * w / 4 - 5, m, x + 3 * w / 4 + 5, m);
    p.Line(p.pen, x + 3 * w / 4, m - 5, x + 3 * w / 4, m + 5);
    (void)y;
}

void DrawSwitch(ShapePass& p)
{
    const Gdiplus::SolidBrush white(Color(0xFFFFFFFF)), green(Green());
    const bool on = SwitchOn(p.t);
    p.FillRect(white, p.x, p.y, p.w, p.h);
    if (on)
        p.FillRect(green, p.x, p.y, p.w / 2, p.h);
    // The filled rectangles have just covered the outline and its middle divider, so both are
    // stroked again on top.
    p.g->DrawPath(&p.pen, &p.path);
}

void DrawCapsuleSwitch(ShapePass& p)
{
    const bool on = SwitchOn(p.t);
    const Gdiplus::SolidBrush body(on ? Green() : Color(0xFFFFFFFF));
    p.g->FillPath(&body, &p.path);
    // The knob is a circle as wide as the switch is high, at the right end when on and at the left
    // when off. WriteSwitchState puts its word in the opposite half.
    const float knob = on ? p.x + p.w - p.h : p.x;
    p.StrokeEllipse(p.pen, knob, p.y, p.h, p.h);
    p.FillEllipse(p.white, knob, p.y, p.h, p.h);
}

void DrawPageControl(ShapePass& p)
{
    p.path.Reset();
    // Repaints the current page's dot. The outline places dots at x + 2 + 10 * i, so 42 is the
    // fifth of the seven; the two places must change together.
    p.path.AddEllipse(I(p.x + 42), I(p.y), 8, 8);
    p.FillStrokePath(&p.white, &p.pen, p.path);
}

void DrawVoiceMessage(ShapePass& p, bool incoming)
{
    p.pen.SetColor(Grey128());
    p.pen.SetWidth(2.0f);
    // Incoming arcs bulge to the right from a centre near the left edge, outgoing ones to the left
    // from a centre near the right edge. The arcs reach x + 18 in the first case and x + w - 13 in
    // the second.
    const float cx = incoming ? p.x + 8 : p.x + p.w - 3, cy = p.y + p.h / 2;
    static constexpr float kIncoming[] = {4, 7, 10}, kOutgoing[] = {10, 7, 4};
    for (float r : incoming ? kIncoming : kOutgoing)
        p.Arc(p.pen, cx - r, cy - r, 2 * r, 2 * r, incoming ? -60.0f : 120.0f, 120.0f);
}

void DrawListItem(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    p.pen.SetColor(Grey128());
    switch (p.t.m_nTableKind) {
    case 1063: p.StrokeEllipse(p.pen, x + 3, y + 3, h - 6, h - 6); break;
    case 1064: p.StrokeRect(p.pen, x + 3, y + 3, h - 6, h - 6); break;
    // Kind 1065, the menu row: a rounded icon box, a line under the row and an arrow in the last
    // 10 units. The caption stops 12 units before the right edge to keep clear of that arrow.
    default: {
        Gdiplus::GraphicsPath box;
        mockups::AddRoundedRect(box, x + 3, y + 3, h - 6, h - 6, 6.0f);
        p.g->DrawPath(&p.pen, &box);
        p.Line(p.pen, x, y + h, x + w, y + h);
        p.pen.SetWidth(2.0f);
        p.Line(p.pen, x + w - 10, y + h / 2 - 6, x + w, y + h / 2);
        p.Line(p.pen, x + w - 10, y + h / 2 + 6, x + w, y + h / 2);
        break;
    }
    }
}

void DrawSelectedRadio(ShapePass& p)
{
    const float x = p.x, y = p.y, h = p.h;
    p.FillEllipse(p.white, x + 3, y + 3, h - 6, h - 6);
    p.StrokeEllipse(p.pen, x + 3, y + 3, h - 6, h - 6);
    // The dot is inset by 8 on each side, so a height of 24 gives a ring of 18 and a dot of 8, and
    // at 16 the dot shrinks to nothing.
    p.FillEllipse(p.fill, x + 8, y + 8, h - 16, h - 16);
    p.StrokeEllipse(p.pen, x + 8, y + 8, h - 16, h - 16);
}

void DrawTickedBox(ShapePass& p)
{
    p.FillStrokeRect(p.white, p.pen, p.x + 3, p.y + 3, p.h - 6, p.h - 6);
    mockups::DrawSymbol(p.g, QStringLiteral("Wingdings"), 0xFC, 18.0f, Color(0xFF000000),
                        Gdiplus::RectF(p.x, p.y + 4, p.h, p.h));
}

void DrawMicrophone(ShapePass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    // With w = 30 and h = 60 the capsule is 10 wide and ends at y + 30. The cradle, 16 wide, is
    // centred on that height and reaches y + 38, where the stem starts and runs down to the foot
    // at y + 60.
    Gdiplus::GraphicsPath capsule;
    capsule.AddArc(I(x + w / 3), I(y), I(w / 3), I(w / 3), 180.0f, 180.0f);
    capsule.AddArc(I(x + w / 3), I(y + h / 3), I(w / 3), I(w / 3), 0.0f, 180.0f);
    capsule.CloseFigure();
    p.FillStrokePath(&p.fill, &p.pen, capsule);
    p.Arc(p.pen, x + w / 3 - 3, y + h / 2 - w / 6 - 3, w / 3 + 6, w / 3 + 6, 0.0f, 180.0f);
    p.Line(p.pen, x + w / 3 - 3, y + h / 2 - 3, x + w / 3 - 3, y + h / 2);
    p.Line(p.pen, x + 2 * w / 3 + 3, y + h / 2 - 3, x + 2 * w / 3 + 3, y + h / 2);
    p.Line(p.pen, x + w / 2, y + h / 2 + w / 6 + 3, x + w / 2, y + h);
    p.Line(p.pen, x + w / 3 - 1, y + h, x + 2 * w / 3 + 1, y + h);
}

void DrawRefresh(ShapePass& p)
{
    p.pen.SetWidth(2.0f);
    DrawArrowArc(p, p.x, p.y, p.h, p.x + p.w / 2, p.y);
}

void DrawImage(ShapePass& p)
{
    const float x = p.x, y = p.y, R = p.R(), B = p.B();
    p.Line(p.pen, x + 3, y + 3, R - 3, B - 3);
    p.Line(p.pen, x + 3, B - 3, R - 3, y + 3);
}

void DrawPointyButton(ShapePass& p)
{
    p.pen.SetWidth(2.0f);
    const float x = p.x, m = p.y + p.h / 2, h = p.h;
    // The arms end at x + h - 6 and the caption starts at x + h, which leaves a gap of 6.
    p.Line(p.pen, x, m, x + h - 6, m - 6);
    p.Line(p.pen, x, m, x + h - 6, m + 6);
}

void DrawWhiteBody(ShapePass& p, std::initializer_list<Gdiplus::RectF> bands, bool strokeBands)
{
    // The white body goes first, since it would hide the bands. The bands are placed by the caller
    // and have to match the rows and boxes that the text pass writes into.
    p.g->FillPath(&p.white, &p.path);
    const Gdiplus::SolidBrush band(Grey196());
    for (const Gdiplus::RectF& b : bands) {
        p.FillRect(band, b.X, b.Y, b.Width, b.Height);
        if (strokeBands)
            p.StrokeRect(p.pen, b.X, b.Y, b.Width, b.Height);
    }
}

// Adds the details of one kind over the outline that is already painted. Kinds without a case,
// such as the plain button 1040 or the message bubbles 1059 and 1060, need nothing more than that
// outline.
void DrawAppleKind(ShapePass& p)
{
    using Gdiplus::RectF;
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    switch (p.t.m_nTableKind) {
    case 1031:
    case 1032:
    case 1033: DrawPhone(p); break;
    case 1034:
    case 1035:
    case 1036: DrawTablet(p); break;
    case 1037:
    case 1038:
    case 1039: DrawAppIcon(p); break;
    case 1041: DrawAddressBar(p); break;
    case 1042:
    case 1043: DrawKeyboard(p); break;
    case 1045: {
        const Gdiplus::SolidBrush selected(Rgb(192, 220, 192));
        p.FillRect(selected, x + w / 3, y, w / 3, h);
        // The filled middle third covers parts of the outline and the dividers, so the path is
        // stroked once more.
        p.g->DrawPath(&p.pen, &p.path);
        break;
    }
    case 1048: DrawTextField(p); break;
    case 1049: DrawSearchBar(p); break;
    case 1050: DrawLoadingIcon(p); break;
    case 1051: DrawStepper(p); break;
    case 1052: DrawSwitch(p); break;
    case 1053: DrawCapsuleSwitch(p); break;
    case 1054: DrawPageControl(p); break;
    case 1061: DrawVoiceMessage(p, true); break;
    case 1062: DrawVoiceMessage(p, false); break;
    case 1063:
    case 1064:
    case 1065: DrawListItem(p); break;
    case 1067: DrawMicrophone(p); break;
    case 1068: DrawRefresh(p); break;
    case 1069: DrawSelectedRadio(p); break;
    case 1070: DrawTickedBox(p); break;
    case 1071: p.FillEllipse(p.fill, x, y, h, h); break;
    case 1072: DrawImage(p); break;
    case 1073: p.FillRect(p.fill, x, y, w, h); break;
    // Rows are 20 high, so the band at y + 40 marks the third item as selected. For kind 1075 the
    // bands at 0 and 100 lie behind rows 0 and 5, the group headings in WriteRows.
    case 1074: DrawWhiteBody(p, {RectF(x, y + 40, w, 20)}, false); break;
    case 1075: DrawWhiteBody(p, {RectF(x, y, w, 20), RectF(x, y + 100, w, 20)}, false); break;
    case 1076: DrawPointyButton(p); break;
    case 1077: DrawWhiteBody(p, {RectF(x + w / 2 - w / 4 - 20, y + h - 50, w / 4, 30), RectF(x + w / 2 + 20, y + h - 50, w / 4, 30)}, true); break;
    // The band is centred on the height, as is the "Today" row of WriteDateTime, which covers the
    // third fifth. With a height of 100 both run from y + 40 to y + 60.
    case 1078: DrawWhiteBody(p, {RectF(x, y + h / 2 - 10, w, 20)}, true); break;
    default: break;
    }
}

// ---- Texts -----------------------------------------------------------------------------

void WriteSegments(TextPass& p, int count)
{
    // Three names, so count must not exceed 3. The equal parts match the dividers of the outline:
    // a width of 150 in three segments gives parts starting at 0, 50 and 100.
    static const char* const kNames[] = {"One", "Two", "Three"};
    const float part = p.w / float(count);
    for (int i = 0; i < count; ++i)
        p.Write(p.CellOr(i, QString::fromLatin1(kNames[i])), p.x + part * float(i), p.y, part, p.h);
}

void WriteSwitchState(TextPass& p)
{
    // The font size is fixed at 14 pixels and the words are constants. The text of cell 0 decides
    // the state but is not itself written.
    const Gdiplus::Font font(p.t.m_strCellFont.ToQString(), 14.0f, Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush black(Color(0xFF000000));
    if (SwitchOn(p.t))
        p.Write(QStringLiteral("ON"), p.x, p.y, p.w / 2, p.h, &font, &black);
    else
        p.Write(QStringLiteral("OFF"), p.x + p.w / 2, p.y, p.w / 2, p.h, &font, &black);
}

void WriteRows(TextPass& p, bool groups)
{
    p.Align(Gdiplus::StringAlignmentNear);
    const int32_t rows = mockups::ItemCount(p.t.m_nRows);
    for (int32_t i = 0; i < rows; ++i) {
        QString fallback;
        if (!groups)
            fallback = QString::asprintf("Item%d", int(i + 1));
        else if (i == 0 || i == 5)
            fallback = QString::asprintf("Group%d", i == 0 ? 1 : 2);
        else
            fallback = QStringLiteral("Item");
        p.Write(p.CellOr(i, fallback), p.x, p.y + 20.0f * float(i), p.w, 20);
    }
}

void WriteAlert(TextPass& p)
{
    const float x = p.x, y = p.y, W = p.w, H = p.h;
    // These boxes repeat the button bands of kind 1077 in whole numbers. A width of 200 puts "No"
    // at x + 30 and "Yes" at x + 120, both 50 wide. The message takes the space between the title
    // and the buttons.
    const int32_t w = p.t.m_nGridWidth;
    p.Write(QStringLiteral("Alert"), x, y, W, 30);
    p.Write(QStringLiteral("No"), x + float(w / 2 - w / 4 - 20), y + H - 50, W / 4, 30);
    p.Write(QStringLiteral("Yes"), x + float(w / 2 + 20), y + H - 50, W / 4, 30);
    p.Write(p.CellOr(0, QStringLiteral("Alert text geos here")), x, y + 30, W, H - 80);
}

// The picker's hour: above 11 less 12 with "PM", any other value unchanged with "AM".
QString PickerHour(int hour, int* shown)
{
    *shown = hour > 11 ? hour - 12 : hour;
    return hour > 11 ? QStringLiteral("PM") : QStringLiteral("AM");
}

void WriteDateTime(TextPass& p)
{
    // The clock is read once, so the five rows are built from the same moment.
    const SYSTEMTIME now = GetLocalTime();
    const int h = now.wHour, n = now.wMinute, d = now.wDay;
    const QString month = mockups::MonthAbbreviation(now.wMonth);
    const float x = p.x, y = p.y, W = p.w, H = p.h;
    // The row is the offset plus 2, which puts today in the middle. One offset moves day, hour and
    // minute together: at 14:30 on the 15th the row below today shows 16, 2, 31 and PM.
    static constexpr struct {
        int offset;
        float row;
    } kRows[] = {{0, 2}, {1, 3}, {2, 4}, {-1, 1}, {-2, 0}};
    for (const auto& r : kRows) {
        int shown = 0;
        const QString suffix = PickerHour(h + r.offset, &shown);
        const QString text =
            r.offset == 0
                ? QString::asprintf("Today         %d        %d        %s", shown, n, qPrintable(suffix))
                : QString::asprintf("%s %d         %d        %d        %s", qPrintable(month), d + r.offset, shown,
                                    n + r.offset, qPrintable(suffix));
        p.Write(text, x, y + r.row * H / 5, W, H / 5);
    }
}

void WriteAppleKind(TextPass& p)
{
    const float x = p.x, y = p.y, w = p.w, h = p.h;
    constexpr auto kNear = Gdiplus::StringAlignmentNear;
    // Writes the one caption of a kind from cell 0 or its fallback. It sets the alignment itself;
    // the cases that call p.Write directly, like the badge 1071, use the one the pass already has.
    auto single = [&](const QString& fallback, float l, float t, float wd, float ht, Gdiplus::StringAlignment a) {
        p.Align(a);
        p.Write(p.CellOr(0, fallback), l, t, wd, ht);
    };
    switch (p.t.m_nTableKind) {
    case 1040: single(QStringLiteral("button"), x, y, w, h, Gdiplus::StringAlignmentCenter); break;
    case 1041: single(kDefaultAddress, x, y, w, h, kNear); break;
    case 1044:
    case 1046: WriteSegments(p, 2); break;
    case 1045:
    case 1047: WriteSegments(p, 3); break;
    case 1048: single(QStringLiteral("Text"), x, y, w, h, kNear); break;
    case 1049: single(QStringLiteral("Search"), x + 20, y, w - 20, h, kNear); break;
    case 1052:
    case 1053: WriteSwitchState(p); break;
    case 1059: single(QStringLiteral("Message"), x, y, w, h, kNear); break;
    case 1060: single(QStringLiteral("Message"), x, y, w, h, Gdiplus::StringAlignmentFar); break;
    // The marker is drawn in a square as wide as the row is high, so the caption starts at x + h.
    case 1063: single(QStringLiteral("Radio Button"), x + h, y, w - h - 12, h, kNear); break;
    case 1064: single(QStringLiteral("Check Box"), x + h, y, w - h - 12, h, kNear); break;
    case 1065: single(QStringLiteral("Menu Text"), x + h, y, w - h - 12, h, kNear); break;
    case 1069: single(QStringLiteral("Radio Button"), x + h + 5, y, w - h - 5, h, kNear); break;
    case 1070: single(QStringLiteral("Check Box"), x + h + 5, y, w - h - 5, h, kNear); break;
    case 1071: {
        const Gdiplus::SolidBrush white(Color(0xFFFFFFFF));
        p.Write(p.CellOr(0, QStringLiteral("1")), x, y, w, h, &p.bold, &white);
        break;
    }
    case 1073: single(QStringLiteral("Title"), x, y, w, h, Gdiplus::StringAlignmentCenter); break;
    case 1074: WriteRows(p, false); break;
    case 1075: WriteRows(p, true); break;
    case 1076: single(QStringLiteral("Button"), x + h, y, w - h, h, Gdiplus::StringAlignmentCenter); break;
    case 1077: WriteAlert(p); break;
    case 1078: WriteDateTime(p); break;
    default: break;
    }
}

} // namespace

void CTableObject::BuildAppleMockupOutline(Gdiplus::GraphicsPath* pPath)
{
    const float x = m_fGridX, y = m_fGridY, w = float(m_nGridWidth), h = float(m_nGridHeight);
    const int32_t kind = m_nTableKind;
    // Rounded rectangles are finished here, with dividers for the segmented kinds, the stepper and
    // the switch. The switch below handles the other shapes, and kinds in neither, such as the
    // keyboards 1042 and 1043, leave the path as it was.
    if (const float box = CornerBoxOf(kind); box > 0) {
        mockups::AddRoundedRect(*pPath, x, y, w, h, box);
        if (kind == 1044 || kind == 1051 || kind == 1052)
            AddDivider(*pPath, x + w / 2, y, y + h);
        if (kind == 1045) {
            AddDivider(*pPath, x + w / 3, y, y + h);
            AddDivider(*pPath, x + 2 * w / 3, y, y + h);
        }
        return;
    }
    switch (kind) {
    case 1046:
        // The pointer sits under the middle of a segment: a quarter of the width is the middle of
        // the first of two, and half the width in kind 1047 is the middle of the second of three.
        AddPointerOutline(*pPath, x, y, w, h, x + w / 4);
        AddDivider(*pPath, x + w / 2, y, y + h);
        break;
    case 1047:
        AddPointerOutline(*pPath, x, y, w, h, x + w / 2);
        AddDivider(*pPath, x + w / 3, y, y + h);
        AddDivider(*pPath, x + 2 * w / 3, y, y + h);
        break;
    case 1053:
        // Two half circles as wide as the height, joined by straight edges. The right one starts
        // at x + w - h, so the width should be at least the height for the ends not to overlap.
        pPath->AddArc(I(x), I(y), I(h), I(h), 90.0f, 180.0f);
        pPath->AddArc(I(x + w - h), I(y), I(h), I(h), -90.0f, 180.0f);
        pPath->CloseFigure();
        break;
    case 1054:
        for (int i = 0; i < 7; ++i)
            pPath->AddEllipse(I(x + 2 + 10.0f * float(i)), I(y), 8, 8);
        break;
    case 1059:
    case 1061: AddBubble(*pPath, x, y, w, h, true); break;
    case 1060:
    case 1062: AddBubble(*pPath, x, y, w, h, false); break;
    case 1066:
        pPath->AddEllipse(Gdiplus::RectF(x, y, w, h));
        mockups::AddCrossMark(*pPath, x, y, w, h);
        break;
    default: break;
    }
}

void CTableObject::DrawAppleMockupShapes(Gdiplus::Graphics* pGraphics)
{
    ShapePass p(pGraphics, *this);
    // The order matters: PaintOutline needs the finished path, and the details go on top of what
    // it paints. Several drawers use p.path again or reset it, which is fine because the pass
    // lives for this call only.
    BuildAppleMockupOutline(&p.path);
    p.PaintOutline();
    DrawAppleKind(p);
}

void CTableObject::DrawAppleMockupTexts(Gdiplus::Graphics* pGraphics)
{
    // Device frames and app icons, kinds 1031 to 1039, have no captions. The clock and "3G" in the
    // status bar are drawn with the shapes, as are the key labels of the keyboards.
    if (m_nTableKind < 1040)
        return;
    TextPass p(pGraphics, *this, m_nTableKind == 1071 ? 4 : 0);
    WriteAppleKind(p);
}
