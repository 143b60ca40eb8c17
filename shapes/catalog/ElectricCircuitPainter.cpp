// The Electric Circuit library (category 53): the schematic symbols of school circuit diagrams
// drawn with the outline pen, and the apparatus pictures in their fixed colours. The variable
// resistor's arrow and the knife switch's lever follow the anchor.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "shapes/catalog/CatalogLabels.h"
#include "shapes/catalog/CatalogPaintFrame.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::Point;
using Gdiplus::PointF;
using Gdiplus::Rect;
using Gdiplus::RectF;

namespace {

// The top byte of each colour is alpha, FF throughout, so a part filled later hides what it
// overlaps. The painters build their pictures on that order.
constexpr Gdiplus::ARGB kBlack = 0xFF000000;
constexpr Gdiplus::ARGB kSilver = 0xFFC0C0C0;
constexpr Gdiplus::ARGB kGold = 0xFFD9A800;
constexpr Gdiplus::ARGB kNearBlack = 0xFF121212;
constexpr Gdiplus::ARGB kSocketGrey = 0xFF6C6C6C;
constexpr Gdiplus::ARGB kDialGrey = 0xFFD4D4D4;
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kSkyBlue = 0xFF0FB1FF;
constexpr Gdiplus::ARGB kDarkBlue = 0xFF005E8A;
constexpr Gdiplus::ARGB kBrown = 0xFFA85400;
constexpr Gdiplus::ARGB kPostGrey = 0xFF505050;

// The kinds whose outline is only the frame of the symbol, not stroked.
bool IsOutlineHidden(int32_t kind)
{
    // A kind listed here still gets its outline path built; it is just not stroked by
    // `DrawElectricCircuit`. A new kind whose box should stay invisible has to be added here as
    // well as to the path builder.
    static constexpr int32_t kHidden[] = {1, 2, 3, 4, 5, 6, 12, 15, 16, 17, 18, 19, 20, 21, 25, 26};
    return std::find(std::begin(kHidden), std::end(kHidden), kind) != std::end(kHidden);
}

// Whole-unit coordinates as the integer figures take them.
int32_t I(float v)
{
    return TruncToInt(v);
}

// Position and size are truncated separately, so the right edge is not the truncated x + w: x =
// 10.6 and w = 5.6 give 10 and 5, an edge at 15, although x + w is 16.2.
Rect IntRect(float x, float y, float w, float h)
{
    return Rect(I(x), I(y), I(w), I(h));
}

// What every figure of one paint shares: the target, the outline pen (changed for the rest of
// the call), the recoloured fill brush and the letters.
struct Canvas {
    // `g` is used unchecked because the caller has already returned on null. The pen may be null,
    // so the setters test it. `path` and `text` refer to locals of `DrawElectricCircuit`, so a
    // Canvas must not outlive that call.
    Graphics* g;
    Pen* pen;
    // Starts as the object's own fill colour, and `FillAndStroke` or a direct SetColor replaces it
    // for good. The bar of kind 21 is the one part painted with the starting colour.
    Gdiplus::SolidBrush fill;
    GraphicsPath& path;
    const catalog::CentredLabels& text;

    void Line(float x1, float y1, float x2, float y2) { g->DrawLine(pen, x1, y1, x2, y2); }
    void IntLine(float x1, float y1, float x2, float y2) { g->DrawLine(pen, I(x1), I(y1), I(x2), I(y2)); }
    // A plate three lines thick: at offsets 0, -1 and -2 across its run.
    void ThickVertical(float X, float y1, float y2)
    {
        // The thickness grows left from X, and upward in the horizontal form, so a plate asked for
        // at 60 covers 58 to 60 and its far edge stays on the given coordinate.
        for (float d : {0.0f, -1.0f, -2.0f})
            Line(X + d, y1, X + d, y2);
    }
    void ThickHorizontal(float Y, float x1, float x2)
    {
        for (float d : {0.0f, -1.0f, -2.0f})
            Line(x1, Y + d, x2, Y + d);
    }
    // A part filled in the colour and stroked with the outline pen, in the reused path.
    void FillAndStroke(Gdiplus::ARGB color)
    {
        // Works on whatever the path holds at that moment. The stroke comes after the fill, which
        // would otherwise cover the inner half of the line. The colour stays in the brush
        // afterwards.
        fill.SetColor(Color(color));
        g->FillPath(&fill, &path);
        g->DrawPath(pen, &path);
    }
    void Box(float x, float y, float w, float h, Gdiplus::ARGB color)
    {
        // The reset discards the shape's outline that the path holds on entry, so a painter that
        // needs to fill the outline must do it before its first box.
        path.Reset();
        path.AddRectangle(RectF(x, y, w, h));
        FillAndStroke(color);
    }
    void IntBox(float x, float y, float w, float h, Gdiplus::ARGB color)
    {
        path.Reset();
        path.AddRectangle(IntRect(x, y, w, h));
        FillAndStroke(color);
    }
    // A disc 6 units across centred on the point, in the brush's current colour; the caller sets
    // that colour first.
    void Contact(float X, float Y) { g->FillEllipse(&fill, I(X - 3), I(Y - 3), 6, 6); }
    void Letter(const char16_t* letter, const RectF& layout)
    {
        g->DrawString(letter, 1, &text.font, layout, &text.format, &text.black);
    }
    void SetWidth(float width)
    {
        if (pen)
            pen->SetWidth(width);
    }
    void SetColor(Gdiplus::ARGB color)
    {
        if (pen)
            pen->SetColor(Color(color));
    }
    void SetEndArrow(const Gdiplus::AdjustableArrowCap& cap)
    {
        if (pen)
            pen->SetCustomEndCap(&cap);
    }
};

void DrawCells(Canvas& c, int32_t kind, float x, float y, float w, float h)
{
    // With w = 100, kind 1 has its thin full-height plate at 40 and the thick plate, three fifths
    // as high, at 60; the leads stop at those two plates. Kind 2 is the same figure turned
    // upright.
    const float cx = x + w / 2, cy = y + h / 2;
    switch (kind) {
    case 1:
        c.Line(x, cy, x + 2 * w / 5, cy);
        c.Line(x + 3 * w / 5, cy, x + w, cy);
        c.Line(x + 2 * w / 5, y, x + 2 * w / 5, y + h);
        c.ThickVertical(x + 3 * w / 5, y + h / 5, y + 4 * h / 5);
        break;
    case 2:
        c.Line(cx, y, cx, y + 2 * h / 5);
        c.Line(cx, y + 3 * h / 5, cx, y + h);
        c.Line(x, y + 2 * h / 5, x + w, y + 2 * h / 5);
        c.ThickHorizontal(y + 3 * h / 5, x + w / 5, x + 4 * w / 5);
        break;
    case 3:
        c.Line(x, cy, x + w / 4, cy);
        c.Line(x + 3 * w / 4, cy, x + w, cy);
        // The four plates stand w/6 apart with thin and thick alternating: for w = 120 the thin
        // ones are at 30 and 70, the thick ones at 50 and 90.
        for (float X : {x + w / 4, x + w / 4 + w / 3})
            c.Line(X, y, X, y + h);
        for (float X : {x + w / 4 + w / 6, x + 3 * w / 4})
            c.ThickVertical(X, y + h / 5, y + 4 * h / 5);
        break;
    default:
        // The caller sends kinds 1 to 4 here, so this branch is kind 4, the upright form of kind
        // 3.
        c.Line(cx, y, cx, y + h / 4);
        c.Line(cx, y + 3 * h / 4, cx, y + h);
        for (float Y : {y + h / 4, y + h / 4 + h / 3})
            c.Line(x, Y, x + w, Y);
        for (float Y : {y + h / 4 + h / 6, y + 3 * h / 4})
            c.ThickHorizontal(Y, x + w / 5, x + 4 * w / 5);
        break;
    }
}

void DrawSwitch(Canvas& c, int32_t kind, float x, float y, float w, float h)
{
    // `Contact` paints with the current brush, which still has the object's fill colour at this
    // point.
    c.fill.SetColor(Color(kBlack));
    if (kind == 5) {
        c.Line(x, y + h, x + w / 4, y + h);
        // The lever stops short of the second contact, which shows the switch open: for w = 100
        // and h = 50 it runs from (25, 50) to (60, 20), while the other contact is at (75, 50).
        // The discs come last so that they cover the line ends.
        c.Line(x + w / 4, y + h, x + 3 * w / 5, y + 2 * h / 5);
        c.Line(x + 3 * w / 4, y + h, x + w, y + h);
        c.Contact(x + w / 4, y + h);
        c.Contact(x + 3 * w / 4, y + h);
        c.Contact(x + 3 * w / 5, y + 2 * h / 5);
        return;
    }
    c.Line(x + w, y + h, x + w, y + 3 * h / 4);
    c.Line(x + w, y + 3 * h / 4, x + 2 * w / 5, y + 2 * h / 5);
    c.Line(x + w, y + h / 4, x + w, y);
    c.Contact(x + w, y + 3 * h / 4);
    c.Contact(x + w, y + h / 4);
    c.Contact(x + 2 * w / 5, y + 2 * h / 5);
}

void DrawLampOrEarth(Canvas& c, int32_t kind, float x, float y, float w, float h)
{
    const float cx = x + w / 2, cy = y + h / 2;
    switch (kind) {
    case 9:
        // The circle is already stroked as the outline. The cross ends at the quarter points,
        // about 71% of the way from the centre to the rim, so it stays inside for any proportions.
        c.Line(x + w / 4, y + h / 4, x + 3 * w / 4, y + 3 * h / 4);
        c.Line(x + w / 4, y + 3 * h / 4, x + 3 * w / 4, y + h / 4);
        break;
    case 10:
        c.Line(x - 4, cy + 3, x + 6, cy + 3);
        c.Line(x + w - 6, cy + 3, x + w + 4, cy + 3);
        // The upper half of an ellipse whose centre is at y + 9 + (h - 12) / 2, which equals cy +
        // 3, the height of the two leads. For h = 40 both come to 23, so the arc's ends meet the
        // leads; change these offsets together.
        c.g->DrawArc(c.pen, I(x + 6), I(y + 9), I(w - 12), I(h - 12), 180.0f, 180.0f);
        break;
    case 11:
        c.Line(cx, y - 6, cx, y + 6);
        c.Line(cx, y + h - 6, cx, y + h + 6);
        // Sweeping 180 degrees from 90 gives the left half, from the bottom over the left side to
        // the top. It ends at y + 6 and y + h - 6, where the leads stop.
        c.g->DrawArc(c.pen, I(x + 9), I(y + 6), I(w - 18), I(h - 12), 90.0f, 180.0f);
        break;
    default:
        c.Line(cx, y, cx, cy);
        // Each bar is 4 units shorter at both ends than the one above: 32, 24 and 16 for w = 40.
        // The last has no length left at w = 24.
        c.Line(x + 4, cy + 3, x + w - 4, cy + 3);
        c.Line(x + 8, cy + 6, x + w - 8, cy + 6);
        c.Line(x + 12, cy + 9, x + w - 12, cy + 9);
        break;
    }
}

void DrawVariableArrow(Canvas& c, const Gdiplus::AdjustableArrowCap& arrow, float x, float y, float w, float h,
                       float ax, float ay)
{
    const float cx = x + w / 2, cy = y + h / 2;
    c.SetEndArrow(arrow);
    c.path.Reset();
    // One anchor coordinate counts: the height for a tall or square box, the x for a wide one. For
    // a 100 by 40 box at the origin with the anchor at x = 90, the line runs (90, -20), (50, -20),
    // (50, 0). Both pieces share their middle point and form one figure, so the arrowhead appears
    // just once, at the box.
    if (h >= w) {
        c.path.AddLine(PointF(x + w + 20, ay), PointF(x + w + 20, cy));
        c.path.AddLine(PointF(x + w + 20, cy), PointF(x + w, cy));
    } else {
        c.path.AddLine(PointF(ax, y - 20), PointF(cx, y - 20));
        c.path.AddLine(PointF(cx, y - 20), PointF(cx, y));
    }
    c.g->DrawPath(c.pen, &c.path);
}

// The zigzags step in whole units, so their vertices sit on the pixel grid.
void DrawZigzag(Canvas& c, int32_t kind, float x, float y, float w, float h)
{
    const float cx = x + w / 2, cy = y + h / 2;
    Point v[10];
    if (kind == 15) {
        c.Line(x, cy, x + w / 5, cy);
        // Eight steps of 3w/40 span the middle three fifths: for w = 200 they start at 40 and go
        // by 15 to 160. The step is truncated once and then multiplied, so w = 100 gives 7 instead
        // of 7.5 and the eighth vertex lands on 76; the last point is computed separately to meet
        // the lead at 80. The 64-bit type keeps X0 + k * s from overflowing before it is clamped.
        const int64_t X0 = I(x + w / 5), s = I(3 * w / 40);
        v[0] = Point(int32_t(X0), I(cy));
        for (int k = 1; k <= 8; ++k)
            v[k] = Point(ClampToInt(X0 + k * s), k % 2 ? I(y) : I(y + h));
        v[9] = Point(I(x + 4 * w / 5), I(cy));
        c.g->DrawLines(c.pen, v, 10);
        c.Line(x + 4 * w / 5, cy, x + w, cy);
        return;
    }
    c.Line(cx, y, cx, y + h / 5);
    const int32_t left = I(x), right = I(x + w), step = I(3 * h / 40);
    // Each height is computed afresh from the float values, so truncation does not add up along
    // the zigzag. For y = 0 and h = 200, Y(1) is 55 and Y(8) is 160, where the closing strokes
    // begin.
    const auto Y = [&](int k) { return I(y + h / 5 + 3 * k * h / 40); };
    c.g->DrawLine(c.pen, I(cx), I(y + h / 5), left, ClampToInt(int64_t(I(y + h / 5)) + step));
    // Odd k runs left to right and even k back, starting from the left edge where the first half
    // stroke ended. The last pass, k = 7, finishes on the right, where the stroke to the centre
    // takes over.
    for (int k = 1; k < 8; ++k)
        c.g->DrawLine(c.pen, k % 2 ? left : right, Y(k), k % 2 ? right : left, Y(k + 1));
    const int32_t bottom = I(y + 4 * h / 5);
    c.g->DrawLine(c.pen, right, bottom, I(cx), ClampToInt(int64_t(bottom) + step));
    c.g->DrawLine(c.pen, I(cx), ClampToInt(int64_t(bottom) + step), I(cx), I(y + h));
}

void DrawCapacitor(Canvas& c, int32_t kind, float x, float y, float w, float h)
{
    c.SetWidth(2.0f);
    if (kind == 17) {
        c.IntLine(x + 2, y, x + 2, y + h);
        c.IntLine(x + w - 2, y, x + w - 2, y + h);
    } else {
        c.IntLine(x, y + 2, x + w, y + 2);
        c.IntLine(x, y + h - 2, x + w, y + h - 2);
    }
}

void DrawCoil(Canvas& c, int32_t kind, float x, float y, float w, float h)
{
    for (int i = 0; i < 5; ++i) {
        switch (kind) {
        // The arc's rectangle is twice the box height and its upper half is drawn, so each of the
        // five loops rises from y + h to y. Kind 20 does the same sideways, with a rectangle
        // centred on the left edge.
        case 19: c.g->DrawArc(c.pen, I(x + i * w / 5), I(y), I(w / 5), I(2 * h), 180.0f, 180.0f); break;
        case 20: c.g->DrawArc(c.pen, I(x - w), I(y + i * h / 5), I(2 * w), I(h / 5), -90.0f, 180.0f); break;
        default:
            // Two coils bulge towards each other: for w = 100 the left one reaches from 20 to 40
            // and the right one from 84 to 64, with the bar between them from 49 to 53.
            c.g->DrawArc(c.pen, I(x), I(y + i * h / 5), I(2 * w / 5), I(h / 5), -90.0f, 180.0f);
            c.g->DrawArc(c.pen, I(x + 16 * w / 25), I(y + i * h / 5), I(2 * w / 5), I(h / 5), 90.0f, 180.0f);
            break;
        }
    }
    if (kind == 21)
        c.g->FillRectangle(&c.fill, IntRect(x + w / 2 - 1, y, 4, h));
}

void DrawLampOnStand(Canvas& c, float x, float y, float w, float h)
{
    const float cx = x + w / 2, cy = y + h / 2, neck = y + 2 * h / 3;
    c.path.Reset();
    // The two curves mirror each other and meet at the top. Since the second starts 12 units right
    // of the first one's end, the path joins them with a straight line across the neck.
    c.path.AddBezier(PointF(cx, y), PointF(x + w / 4, y), PointF(x + w / 4, cy), PointF(cx - 6, neck));
    c.path.AddBezier(PointF(cx + 6, neck), PointF(x + 3 * w / 4, cy), PointF(x + 3 * w / 4, y), PointF(cx, y));
    c.path.CloseFigure();
    c.g->DrawPath(c.pen, &c.path);
    c.Box(cx - 6, neck, 12, 15, kSocketGrey);
    c.Box(x + w / 4 - 6, neck + 8, 6, 7, kNearBlack);
    c.Box(x + 3 * w / 4, neck + 8, 6, 7, kNearBlack);
    c.fill.SetColor(Color(kNearBlack));
    // The neck lies h/6 below the centre, so this height ends the stem 1 unit above it: for h = 90
    // it goes from 37 to 59, with the neck at 60.
    c.g->FillRectangle(&c.fill, IntRect(cx - 1, cy - 8, 3, h / 6 + 7));
    const PointF filament[] = {{cx - 1, cy - 8}, {cx - 8, cy - 14}, {cx, cy - 17}, {cx + 8, cy - 14}, {cx + 1, cy - 8}};
    c.g->DrawLines(c.pen, filament, 5);
    c.Line(cx, cy - 17, cx, neck);
    // The base fills what is left under the 15-unit socket: 75 to 90 for h = 90. It has height
    // only when h is above 45.
    c.Box(x, neck + 15, w, h / 3 - 15, kGold);
}

void DrawKnifeSwitch(Canvas& c, float x, float y, float w, float h, float ax, float ay)
{
    c.Box(x, y + h - 12, w, 12, kGold);
    // The posts reach 2 units down into the base, so no gap shows between them.
    c.Box(x + w / 4 - 6, y + h - 22, 6, 12, kNearBlack);
    c.Box(x + 3 * w / 4, y + h - 22, 6, 12, kNearBlack);
    // Widened after the boxes, whose borders would otherwise be 6 units thick too. The lever
    // starts in the middle of the left post, 3 units below its top, and ends exactly at the
    // anchor.
    c.SetWidth(6.0f);
    if (c.pen) {
        c.pen->SetStartCap(Gdiplus::LineCapRound);
        c.pen->SetEndCap(Gdiplus::LineCapRound);
    }
    c.Line(x + w / 4 - 3, y + h - 19, ax, ay);
}

void DrawCellPicture(Canvas& c, float x, float y, float w, float h)
{
    const float cy = y + h / 2;
    // Must come first: the path still holds the shape's outline, and `IntBox` replaces it. That
    // outline stops 8 units short of the right edge, which is the room the terminal takes.
    c.FillAndStroke(kSilver);
    c.IntBox(x + w - 8, cy - 4, 8, 9, kSilver);
    c.Line(x + w - 20, cy, x + w - 9, cy);
    c.Line(x + w - 14, cy - 4, x + w - 14, cy + 4);
    c.Line(x + 2, cy, x + 11, cy);
}

void DrawBatteryPicture(Canvas& c, float x, float y, float w)
{
    // Fills the outline before the boxes overwrite the path. The body begins at y + 8, so the two
    // terminals fill the strip above it; the plus mark goes under the left one and the minus under
    // the right.
    c.FillAndStroke(kSilver);
    c.IntBox(x + w / 4 - 3, y, 7, 8, kSilver);
    c.IntBox(x + 3 * w / 4 - 3, y, 7, 8, kSilver);
    c.Line(x + w / 4 - 4, y + 14, x + w / 4 + 4, y + 14);
    c.Line(x + w / 4, y + 10, x + w / 4, y + 18);
    c.Line(x + 3 * w / 4 - 4, y + 14, x + 3 * w / 4 + 4, y + 14);
}

// The meters' dial: its pivot stands w/2 below the top whatever the height, so the scale keeps
// its shape and arches above the pivot.
void DrawMeter(Canvas& c, const Gdiplus::AdjustableArrowCap& arrow, bool bAmmeter, float x, float y, float w, float h)
{
    const float cx = x + w / 2, cy = y + h / 2;
    // The body goes down first from the path as built; the terminals, the white dial and the scale
    // are then laid over it.
    c.FillAndStroke(kDialGrey);
    c.fill.SetColor(Color(kSilver));
    const Rect terminals[] = {IntRect(x + w / 4 - 3, y + h - 20, 7, 7), IntRect(cx - 3, y + h - 20, 7, 7),
                              IntRect(x + 3 * w / 4 - 3, y + h - 20, 7, 7)};
    for (const Rect& t : terminals)
        c.g->FillEllipse(&c.fill, t);
    for (const Rect& t : terminals)
        c.g->DrawEllipse(c.pen, t);
    c.Line(cx - 2, y + h - 8, cx + 2, y + h - 8);
    c.Line(cx, y + h - 10, cx, y + h - 6);
    c.Line(x + 3 * w / 4 - 2, y + h - 8, x + 3 * w / 4 + 2, y + h - 8);
    c.IntBox(x + 4, y + 2, w - 8, h / 2, kWhite);
    c.path.Reset();
    c.path.AddEllipse(IntRect(cx - 4, cy + 5, 8, 8));
    c.FillAndStroke(kSilver);
    c.Line(cx - 4, cy + 9, cx + 4, cy + 9);
    // Heights grow downward, so 270 degrees points straight up. The 21 marks go from 210 to 330 in
    // steps of 6, with k = 10 upright. They share an outer end at R - 8; even ones are 7 units
    // long and odd ones 2.
    const float px = cx, py = y + w / 2, R = w / 2;
    for (int k = 0; k < 21; ++k) {
        const double a = (210 + 6 * k) * 3.14159 / 180;
        const float L = k % 2 ? 10.0f : 15.0f;
        c.Line(float(px + (R - 8) * std::cos(a)), float(py + (R - 8) * std::sin(a)), float(px + (R - L) * std::cos(a)),
               float(py + (R - L) * std::sin(a)));
    }
    // Colour and arrowhead are changed once the scale is done, because the marks use the same pen.
    // The letter has its own brush and is not affected.
    c.SetColor(kRed);
    c.SetEndArrow(arrow);
    // In radians, 300 degrees, the direction of mark k = 15. For w = 100 the needle is 35 long and
    // ends about 17.5 right of the pivot and 30.3 above it.
    const double needle = 5.2359838;
    c.Line(px, py, float(px + (R - 15) * std::cos(needle)), float(py + (R - 15) * std::sin(needle)));
    c.Letter(bAmmeter ? u"A" : u"V", RectF(cx - 8, y + w / 2, 16, 16));
}

void DrawResistorPicture(Canvas& c, float x, float y, float w, float h)
{
    c.SetColor(kDarkBlue);
    // The outline of this kind includes the base rectangle, so the base turns blue here as well.
    // The gold box below covers the same rectangle and has to follow.
    c.FillAndStroke(kSkyBlue);
    c.SetColor(kBrown);
    c.Box(x - 30, y + 2 * h / 3, w + 60, h / 3, kGold);
    c.Box(x - 22, y + 2 * h / 3 - 6, 6, 6, kPostGrey);
    c.Box(x + w + 16, y + 2 * h / 3 - 6, 6, 6, kPostGrey);
    // The leads keep the brown set above. Each goes 8 units out from the end of the body and then
    // down to the top of the base, and the round join closes the corner of the thick line.
    c.SetWidth(3.0f);
    if (c.pen)
        c.pen->SetLineJoin(Gdiplus::LineJoinRound);
    const struct {
        float end, out;
    } leads[] = {{x + w, x + w + 8}, {x, x - 8}};
    for (const auto& lead : leads) {
        c.path.Reset();
        c.path.AddLine(PointF(lead.end, y + h / 3), PointF(lead.out, y + h / 3));
        c.path.AddLine(PointF(lead.out, y + h / 3), PointF(lead.out, y + 2 * h / 3));
        c.g->DrawPath(c.pen, &c.path);
    }
}

} // namespace

// Adds to the path and strokes nothing. `DrawElectricCircuit` passes it on as a member pointer, so
// its parameters must keep the form that `FinishEffectedOutline` takes.
void CDrawObject::BuildElectricCircuitPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const float cx = x + w / 2, cy = y + h / 2;
    switch (m_nShapeKind) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 13: case 14: case 15: case 16: case 17: case 18: case 19:
    case 20: case 21: case 25: case 29: case 30: pPath->AddRectangle(RectF(x, y, w, h)); break;
    case 7: case 8: case 9: case 10: case 11: case 22: pPath->AddEllipse(x, y, w, h); break;
    case 23: {
        pPath->AddArc(I(x), I(y), I(w), I(h), 180.0f, 180.0f);
        // Closing the half disc makes the legs a figure of their own; without it the first leg
        // would be joined to the end of the arc.
        pPath->CloseFigure();
        const float feet = y + 3 * h / 4;
        for (const auto& [X, toe] : {std::pair{x + w / 4, x}, std::pair{x + 3 * w / 4, x + w}}) {
            // Each leg is drawn down, out to the toe and back the same way, so it encloses no area
            // and ends at its top. The line that then joins the two legs lies along the disc's
            // flat side. For w = 100 and h = 80 the legs stand at 25 and 75, from 40 to 60.
            pPath->AddLine(PointF(X, cy), PointF(X, feet));
            pPath->AddLine(PointF(X, feet), PointF(toe, feet));
            pPath->AddLine(PointF(toe, feet), PointF(X, feet));
            pPath->AddLine(PointF(X, feet), PointF(X, cy));
        }
        break;
    }
    case 27: pPath->AddRectangle(IntRect(x, y, w - 8, h)); break;
    case 28: pPath->AddRectangle(IntRect(x, y + 8, w, h - 8)); break;
    case 31: {
        // A body with a raised cap at each end, on a base 30 units wider either side.
        const float t = y + h / 3, b = y + 2 * h / 3;
        // Four splines run clockwise from the left end. They meet at the top and bottom centre,
        // and the 2-unit gaps at the ends, between t - 1 and t + 1, are closed by straight lines.
        // For h = 90 the caps reach from 0 to 60 and the middle from 2 to 58.
        const PointF body[4][7] = {
            {{x, t - 1}, {x + w / 20, t - 1}, {x + w / 10, y}, {x + w / 6, y}, {x + w / 4, y + 2}, {x + w / 3, y + 2}, {cx, y + 2}},
            {{cx, y + 2}, {x + 2 * w / 3, y + 2}, {x + 3 * w / 4, y + 2}, {x + 5 * w / 6, y}, {x + 9 * w / 10, y},
             {x + 19 * w / 20, t - 1}, {x + w, t - 1}},
            {{x + w, t + 1}, {x + 19 * w / 20, t + 1}, {x + 9 * w / 10, b}, {x + 5 * w / 6, b}, {x + 3 * w / 4, b - 2},
             {x + 2 * w / 3, b - 2}, {cx, b - 2}},
            {{cx, b - 2}, {x + w / 3, b - 2}, {x + w / 4, b - 2}, {x + w / 6, b}, {x + w / 10, b}, {x + w / 20, t + 1}, {x, t + 1}},
        };
        pPath->StartFigure();
        for (const auto& curve : body)
            pPath->AddCurve(curve, 7);
        pPath->CloseFigure();
        pPath->AddRectangle(RectF(x - 30, y + 2 * h / 3, w + 60, h / 3));
        break;
    }
    default: break;  // 12, 24, 26 and the kinds past 31 have no outline
    }
}

// Builds the outline, strokes it unless the kind is hidden, and hands path, pen and brush to the
// kind's painter through one Canvas. The painters for kinds 27 to 31 start from the path built
// here, so it must not be reset in between. Pen changes are not undone on return.
void CDrawObject::DrawElectricCircuit(Graphics* pGraphics, Pen* pPen)
{
    if (!pGraphics)
        return;
    const RectF r = ShapeRectF();
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const int32_t kind = m_nShapeKind;
    GraphicsPath path;
    FinishEffectedOutline(&path, &CDrawObject::BuildElectricCircuitPath, r);
    // For kinds such as 13 and 23 this is the whole drawing. Kinds 27 to 31 fill the same path
    // afterwards and stroke it again.
    if (!IsOutlineHidden(kind))
        pGraphics->DrawPath(pPen, &path);

    const Gdiplus::AdjustableArrowCap arrow(6.0f, 4.0f, TRUE);
    const catalog::CentredLabels letters(20.0f);
    Canvas c{pGraphics, pPen, Gdiplus::SolidBrush(Color::FromCOLORREF(m_clrFill, 255)), path, letters};
    const float ax = float(m_ptAnchor.x), ay = float(m_ptAnchor.y);
    const RectF inside(x + 2, y + 2, w - 4, h - 4);

    switch (kind) {
    case 1: case 2: case 3: case 4: DrawCells(c, kind, x, y, w, h); break;
    case 5: case 6: DrawSwitch(c, kind, x, y, w, h); break;
    case 7: c.Letter(u"A", inside); break;
    case 8: c.Letter(u"V", inside); break;
    case 22: c.Letter(u"M", inside); break;
    case 9: case 10: case 11: case 12: DrawLampOrEarth(c, kind, x, y, w, h); break;
    case 14: DrawVariableArrow(c, arrow, x, y, w, h, ax, ay); break;
    case 15: case 16: DrawZigzag(c, kind, x, y, w, h); break;
    case 17: case 18: DrawCapacitor(c, kind, x, y, w, h); break;
    case 19: case 20: case 21: DrawCoil(c, kind, x, y, w, h); break;
    case 25: DrawLampOnStand(c, x, y, w, h); break;
    case 26: DrawKnifeSwitch(c, x, y, w, h, ax, ay); break;
    case 27: DrawCellPicture(c, x, y, w, h); break;
    case 28: DrawBatteryPicture(c, x, y, w); break;
    case 29: case 30: DrawMeter(c, arrow, kind == 29, x, y, w, h); break;
    case 31: DrawResistorPicture(c, x, y, w, h); break;
    default: break;  // 13 is its stroked box; 23, 24 and the rest add nothing
    }

    // The pen may have been widened above: the marker keeps its own hairline.
    static constexpr int32_t kMarked[] = {14, 26};
    // The two marked kinds are those whose painters use the anchor, so a new kind that follows it
    // belongs in this list too.
    catalog::DrawSelectedAnchor(*this, pGraphics, kMarked);
}
