// Outline builders of Block Arrowhead (category 2): the 28 kinds, shaft and head from the adjustment ratios.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// One float step below the float nearest to pi; Circle::At uses it to turn degrees into radians.
constexpr float kPi = 3.1415925f;
// As a bound it makes the clamp's comparison false for any finite ratio, so a one-sided row needs
// no extra flag.
constexpr float kNoBound = std::numeric_limits<float>::infinity();

// The ratios a kind keeps in range before any point is computed; the clamped value is stored.
struct RatioClamp {
    // Compared with `m_nShapeKind`. Kinds without a row (6, 9 to 12, 14, 19, 20 and 22 to 28) keep
    // their stored ratios as they are.
    int32_t nKind;
    // The first ratio has an upper bound and no lower one.
    float a1Max;
    float a2Min;
    float a2Max;
};
// The limits follow from the builders' geometry. For kind 1 a first ratio of 0.5 puts both shaft
// edges at mid-height, and a second of 0.5 moves the head's base onto the tip. For kind 7 a first
// ratio of 0.4 makes 2.5 t equal h, so the upper head has no length left.
constexpr RatioClamp kRatioClamps[] = {
    {1, 0.5f, -kNoBound, 0.5f},  {2, 0.5f, -kNoBound, 0.5f},  {3, 0.5f, 0.5f, kNoBound},
    {4, 0.5f, 0.5f, kNoBound},   {5, 0.4f, 0.5f, kNoBound},   {7, 0.4f, 0.5f, kNoBound},
    {8, 0.4f, -kNoBound, 0.5f},  {13, 0.3f, -kNoBound, kNoBound}, {15, 0.3f, 0.6f, 0.9f},
    {16, 0.3f, 0.6f, 0.9f},      {17, 0.3f, 0.5f, kNoBound},  {18, 0.3f, 0.5f, kNoBound},
    {21, 0.5f, -kNoBound, 0.5f},
};

// The frame and the ratios one kind is built from; points are offsets from the frame's corner.
struct Arrow {
    // Borrowed from the caller; the builders append to it and never clear or free it.
    GraphicsPath* pPath;
    float x, y, w, h;
    // The ratios after clamping and `CatalogRatio`. What they measure differs by kind: a1 is a
    // margin above the shaft in kind 1, a band thickness in kind 5 and a notch depth in kind 11.
    float a1, a2;
    PointF At(float dx, float dy) const { return PointF(x + dx, y + dy); }
};

// Straight segments through the points, continuing the path's open figure.
void AddChain(GraphicsPath* pPath, std::initializer_list<PointF> points)
{
    // AddLines joins the first point to the end of an open figure with a straight edge, which is
    // how chains and arcs become one outline. The list's array lives until the call returns, long
    // enough for the path to copy the points.
    pPath->AddLines(points.begin(), Gdiplus::INT(points.size()));
}

// a1 is the gap above and below the shaft, not its thickness. With w = 200, h = 100, a1 = 0.25 and
// a2 = 0.3, the shaft runs from y 25 to 75 and the head from x 120 to 200. The left edge is
// missing here because the caller's CloseFigure draws it.
void AddRightArrow(const Arrow& f)
{
    const float t = f.a1 * f.h, b = 2 * (f.a2 * f.w), w = f.w, h = f.h;
    AddChain(f.pPath, {f.At(0, t), f.At(b, t), f.At(b, 0), f.At(w, 0.5f * h), f.At(b, h), f.At(b, h - t),
                       f.At(0, h - t)});
}

// Laid out like kind 1, but each upper point is pushed right of its lower partner. With t = 25 and
// b = 120 the shaft's top edge runs from x 12.5 to 120 and its bottom edge from 0 to 107.5, so
// both ends lean by 0.5 t.
void AddSlantedRightArrow(const Arrow& f)
{
    // The slant's horizontal offsets are lengths taken from the height.
    const float t = f.a1 * f.h, b = 2 * (f.a2 * f.w), w = f.w, h = f.h;
    AddChain(f.pPath, {f.At(0.5f * t, t), f.At(b, t), f.At(b + 0.5f * t, 0.15f * t), f.At(w, 0.5f * h),
                       f.At(b - t, h), f.At(b - 0.5f * t, h - t), f.At(0, h - t)});
}

// s is half the shaft's length about the centre, and the heads share the rest. With w = 200 and a2
// = 0.6, s is 60, the shaft spans x 40 to 160 and each head is 40 long.
void AddLeftRightArrow(const Arrow& f)
{
    const float t = f.a1 * f.h, s = 0.5f * (f.a2 * f.w), w = f.w, h = f.h;
    const float l = 0.5f * w - s, r = 0.5f * w + s;
    AddChain(f.pPath, {f.At(l, t), f.At(r, t), f.At(r, 0), f.At(w, 0.5f * h), f.At(r, h), f.At(r, h - t),
                       f.At(l, h - t), f.At(l, h), f.At(0, 0.5f * h), f.At(l, 0)});
}

// Here a1 is the shaft's full width as a share of w, unlike the margin of kind 3. With w = 100, h
// = 200, a1 = 0.4 and a2 = 0.5, the shaft covers x 30 to 70 and y 50 to 150.
void AddUpDownArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, u = 0.5f * (f.a1 * w), s = 0.5f * (f.a2 * h);
    const float l = 0.5f * w - u, r = 0.5f * w + u, top = 0.5f * h - s, bottom = 0.5f * h + s;
    AddChain(f.pPath, {f.At(l, bottom), f.At(l, top), f.At(0, top), f.At(0.5f * w, 0), f.At(w, top), f.At(r, top),
                       f.At(r, bottom), f.At(w, bottom), f.At(0.5f * w, h), f.At(0, bottom)});
}

void AddPostRightArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, t = f.a1 * h, p = f.a2 * w, head = 0.5f * w + 0.5f * p, c = 0.5f * h;
    AddChain(f.pPath, {f.At(0, h), f.At(0, 0), f.At(p, 0), f.At(p, c - 0.5f * t), f.At(head, c - 0.5f * t),
                       f.At(head, c - t), f.At(w, c), f.At(head, c + t), f.At(head, c + 0.5f * t),
                       f.At(p, c + 0.5f * t), f.At(p, h)});
}

// The post is centred, and each head's base lies midway between the post and the frame's edge.
// With w = 200 and p = 40 the post covers x 80 to 120 and the bases are at 40 and 160.
void AddPostLeftRightArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, t = f.a1 * h, p = f.a2 * w, c = 0.5f * h;
    const float l = 0.5f * w - 0.5f * p, r = 0.5f * w + 0.5f * p;
    const float hl = 0.25f * w - 0.25f * p, hr = 0.75f * w + 0.25f * p;
    AddChain(f.pPath, {f.At(l, h), f.At(l, c + 0.5f * t), f.At(hl, c + 0.5f * t), f.At(hl, c + t), f.At(0, c),
                       f.At(hl, c - t), f.At(hl, c - 0.5f * t), f.At(l, c - 0.5f * t), f.At(l, 0), f.At(r, 0),
                       f.At(r, c - 0.5f * t), f.At(hr, c - 0.5f * t), f.At(hr, c - t), f.At(w, c), f.At(hr, c + t),
                       f.At(hr, c + 0.5f * t), f.At(r, c + 0.5f * t), f.At(r, h)});
}

void AddThreeWayArrow(const Arrow& f)
{
    // The stem's width is a horizontal length taken from the height.
    const float w = f.w, h = f.h, t = f.a1 * h, s = 0.5f * (f.a2 * w), c = 0.5f * w;
    // The side heads' bases. Vertically all is stacked up from the bottom in units of t: with h =
    // 100 and t = 20 the side heads span y 60 to 100, their band 70 to 90, and the upper head's
    // base is at 50.
    const float l = c - s, r = c + s;
    AddChain(f.pPath, {f.At(l, h - 0.5f * t), f.At(l, h), f.At(0, h - t), f.At(l, h - 2 * t),
                       f.At(l, h - 1.5f * t), f.At(c - 0.5f * t, h - 1.5f * t), f.At(c - 0.5f * t, h - 2.5f * t),
                       f.At(c - t, h - 2.5f * t), f.At(c, 0), f.At(c + t, h - 2.5f * t),
                       f.At(c + 0.5f * t, h - 2.5f * t), f.At(c + 0.5f * t, h - 1.5f * t), f.At(r, h - 1.5f * t),
                       f.At(r, h - 2 * t), f.At(w, h - t), f.At(r, h), f.At(r, h - 0.5f * t)});
}

void AddFourWayArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, k = f.a1 * (1 - f.a2), kh = k * h, kw = k * w;
    const float sx = 0.5f * (f.a2 * w), sy = 0.5f * (f.a2 * h), cx = 0.5f * w, cy = 0.5f * h;
    const float l = cx - sx, r = cx + sx, top = cy - sy, bottom = cy + sy;
    const float hl = 0.25f * w - 0.25f * (f.a2 * w), hr = 0.75f * w + 0.25f * (f.a2 * w);
    const float ht = 0.25f * h - 0.25f * (f.a2 * h), hb = 0.75f * h + 0.25f * (f.a2 * h);
    AddChain(f.pPath,
             {f.At(l, bottom), f.At(l, cy + 0.5f * kh), f.At(hl, cy + 0.5f * kh), f.At(hl, cy + 1.5f * kh),
              f.At(0, cy), f.At(hl, cy - 1.5f * kh), f.At(hl, cy - 0.5f * kh), f.At(l, cy - 0.5f * kh), f.At(l, top),
              f.At(cx - 0.5f * kw, top), f.At(cx - 0.5f * kw, ht), f.At(cx - 1.5f * kw, ht), f.At(cx, 0),
              f.At(cx + 1.5f * kw, ht), f.At(cx + 0.5f * kw, ht), f.At(cx + 0.5f * kw, top), f.At(r, top),
              f.At(r, cy - 0.5f * kh), f.At(hr, cy - 0.5f * kh), f.At(hr, cy - 1.5f * kh), f.At(w, cy),
              f.At(hr, cy + 1.5f * kh), f.At(hr, cy + 0.5f * kh), f.At(r, cy + 0.5f * kh), f.At(r, bottom),
              f.At(cx + 0.5f * kw, bottom), f.At(cx + 0.5f * kw, hb), f.At(cx + 1.5f * kw, hb), f.At(cx, h),
              f.At(cx - 1.5f * kw, hb), f.At(cx - 0.5f * kw, hb), f.At(cx - 0.5f * kw, bottom)});
}

void AddStripedRightArrow(const Arrow& f)
{
    // The 5 is five page units, whatever the frame's size.
    const float w = f.w, h = f.h, t = f.a1 * h, top = 0.5f * h - 0.5f * t;
    // A rectangle is a closed figure of its own, so the two bars stay apart from the arrow that
    // the chain starts afterwards. With w = 280 the bars cover x 7 to 21 and 25 to 53, and the
    // arrow begins at 61.
    f.pPath->AddRectangle(Gdiplus::RectF(f.x + w / 40, f.y + top, w / 20, t));
    f.pPath->AddRectangle(Gdiplus::RectF(f.x + (w / 14 + 5), f.y + top, 0.1f * w, t));
    const float s = 0.2f * w + 5, e = 0.2f * w + f.a2 * w + 5;
    AddChain(f.pPath, {f.At(s, top), f.At(e, top), f.At(e, 0), f.At(w, 0.5f * h), f.At(e, h),
                       f.At(e, 0.5f * h + 0.5f * t), f.At(s, 0.5f * h + 0.5f * t)});
}

// The tail flares to halfway between the band's edge and the frame's: with h = 100 and t = 20 the
// upper edge goes from y 20 at the left to 40 at the head. The last point is the notch, a tenth of
// the width in.
void AddNotchedRightArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, t = f.a1 * h, p = f.a2 * w;
    AddChain(f.pPath, {f.At(0, 0.25f * h - 0.25f * t), f.At(p, 0.5f * h - 0.5f * t), f.At(p, 0), f.At(w, 0.5f * h),
                       f.At(p, h), f.At(p, 0.5f * h + 0.5f * t), f.At(0, 0.75f * h + 0.25f * t),
                       f.At(0.1f * w, 0.5f * h)});
}

// Both ratios are shares of the width: with w = 200, a1 = 0.4 and a2 = 0.7 the notch reaches x 40
// and the point starts at 140.
void AddNotchedPentagon(const Arrow& f)
{
    const float w = f.w, h = f.h, p = f.a2 * w;
    AddChain(f.pPath, {f.At(0, 0), f.At(p, 0), f.At(w, 0.5f * h), f.At(p, h), f.At(0, h),
                       f.At(0.5f * (f.a1 * w), 0.5f * h)});
}

// The barbs trail behind the place where the shaft meets the head. With w = 200 and p = 100 they
// start at x 100 and the shaft ends at 140. The chain starts at the upper barb, so CloseFigure
// supplies that barb's slanted back edge.
void AddSweptHeadArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, t = f.a1 * h, p = f.a2 * w, back = w - p, inner = w - 0.6f * p;
    AddChain(f.pPath, {f.At(back, 0), f.At(inner, 0), f.At(w, 0.5f * h), f.At(inner, h), f.At(back, h),
                       f.At(inner, 0.5f * h + 0.5f * t), f.At(0, 0.5f * h + 0.5f * t), f.At(0, 0.5f * h - 0.5f * t),
                       f.At(inner, 0.5f * h - 0.5f * t)});
}

void AddSwooshArrow(const Arrow& f)
{
    // The tail's 3 and 6 are page units: the band ends three units wide at any size.
    const float w = f.w, h = f.h, t = f.a1 * h, p = f.a2 * w;
    // The upper edge leaves the bottom-left corner vertically and arrives horizontally at the
    // head; the lower edge retraces this course from the other end.
    f.pPath->AddBezier(f.At(0, h), f.At(0, 0.75f * h), f.At(0.5f * p, t), f.At(1.1f * p, t));
    // The band joins at 1.1 p while the head's corners sit at p, which sweeps the barbs back. The
    // head is 3t high, so the limit of 0.3 on a1 holds it to 0.9 h.
    AddChain(f.pPath, {f.At(p, 0), f.At(w, 1.5f * t), f.At(p, 3 * t), f.At(1.1f * p, 2 * t)});
    f.pPath->AddBezier(f.At(1.1f * p, 2 * t), f.At(0.5f * p, 2 * t), f.At(6, 0.75f * h), f.At(3, h));
}

// Built from fixed fractions of the frame; neither ratio is read, so adjusting them leaves this
// outline unchanged.
void AddUTurnArrow(const Arrow& f)
{
    const float w = f.w, h = f.h;
    AddChain(f.pPath, {f.At(0, h), f.At(0, 0.625f * h)});
    // The upper half of an ellipse, clockwise from its left end to its right. The path itself adds
    // the straight pieces that link the arc's ends, at 0.1875 h, to the neighbouring points.
    f.pPath->AddArc(f.x, f.y, 0.875f * w, 0.375f * h, 180.0f, 180.0f);
    AddChain(f.pPath, {f.At(0.875f * w, 0.375f * h), f.At(w, 0.375f * h), f.At(0.75f * w, 0.625f * h),
                       f.At(0.5f * w, 0.375f * h), f.At(0.625f * w, 0.375f * h)});
    // The negative sweep runs the inner bend from right to left, against the outer one, so that
    // the outline goes back down the left leg instead of crossing itself.
    f.pPath->AddArc(f.x + 0.25f * w, f.y + h / 6, 0.375f * w, 0.125f * h, 0.0f, -180.0f);
    AddChain(f.pPath, {f.At(0.25f * w, 0.375f * h), f.At(0.25f * w, h)});
}

void AddBentUpArrow(const Arrow& f)
{
    // The upright's width comes from the height and the head's height from the width.
    const float w = f.w, h = f.h, t = f.a1 * h, v = f.a2 * w;
    // In a 100 by 100 frame with a1 = 0.2 and a2 = 0.6, the floor band covers y 80 to 100, the
    // upright x 60 to 80, and the head x 40 to 100 with its base at y 40 and its tip at (70, 0).
    AddChain(f.pPath, {f.At(w - t, h), f.At(0, h), f.At(0, h - t), f.At(w - 2 * t, h - t), f.At(w - 2 * t, h - v),
                       f.At(w - 3 * t, h - v), f.At(w - 1.5f * t, 0), f.At(w, h - v), f.At(w - t, h - v)});
}

// t sets both bands and both heads, while a2 sets how far the arms reach. In a 100 by 100 frame
// with a1 = 0.2 and a2 = 0.6, xb and yb are both 20, the bands cover 60 to 80 on their axes and
// the tips are at (0, 70) and (70, 0).
void AddLeftUpArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, t = f.a1 * h, xb = w - f.a2 * w - t, yb = h - t - f.a2 * h;
    AddChain(f.pPath, {f.At(w - t, h - t), f.At(xb, h - t), f.At(xb, h), f.At(0, h - 1.5f * t), f.At(xb, h - 3 * t),
                       f.At(xb, h - 2 * t), f.At(w - 2 * t, h - 2 * t), f.At(w - 2 * t, yb), f.At(w - 3 * t, yb),
                       f.At(w - 1.5f * t, 0), f.At(w, yb), f.At(w - t, yb)});
}

void AddHookedTailArrow(const Arrow& f)
{
    const float w = f.w, t = f.a1 * f.h, p = f.a2 * w;
    AddChain(f.pPath, {f.At(2 * t, t), f.At(p, t), f.At(p, 0.2f * t), f.At(w, 1.5f * t), f.At(p, 2.8f * t),
                       f.At(p, 2 * t), f.At(2 * t, 2 * t)});
    // The two arcs share the centre (2t, 3t) and the left end (0, 3t), where the hook narrows to a
    // point. The first goes there along the flatter ellipse, the second returns along the rounder
    // one to (2t, t), where the chain began.
    f.pPath->AddArc(f.x, f.y + 2 * t, 4 * t, 2 * t, -90.0f, -90.0f);
    f.pPath->AddArc(f.x, f.y + t, 4 * t, 4 * t, 180.0f, 90.0f);
}

void AddCurvedUpArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, s = f.a1 * w, q = f.a2 * h;
    AddChain(f.pPath, {f.At(w - 2 * s, h - 0.5f * q), f.At(w - 2 * s, h - q), f.At(w - 3 * s, h - q),
                       f.At(w - 1.5f * s, 0), f.At(w, h - q), f.At(w - s, h - q), f.At(w - s, h - 0.5f * q)});
    // The ellipses are centred on the frame's left edge, so their boxes reach left of it, but just
    // the lower right quarter is drawn. With w = h = 100, s = 20 and q = 60 the outer arc runs
    // from (80, 70) to (0, 100) and the inner one back to (60, 70); the tail thus ends in a point.
    f.pPath->AddArc(f.x - w + s, f.y + h - q, 2 * w - 2 * s, q, 0.0f, 90.0f);
    f.pPath->AddArc(f.x - w + 2 * s, f.y + h - q, 2 * w - 4 * s, q, 90.0f, -90.0f);
}

// Each head is 2s wide and each upright s. With w = 200 and s = 20 the heads cover x 0 to 40 and
// 160 to 200, and the uprights 10 to 30 and 170 to 190.
void AddTwoHeadedUArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, s = f.a1 * w, q = f.a2 * h;
    AddChain(f.pPath, {f.At(0.5f * s, h - q), f.At(0, h - q), f.At(s, 0), f.At(2 * s, h - q), f.At(1.5f * s, h - q),
                       f.At(1.5f * s, h - 0.65f * q)});
    // A curve with level ends and level controls dips three quarters of the way to the controls.
    // The inner one therefore bottoms out at h - 0.425 q and the outer one below at h - 0.275 q,
    // leaving a band 0.15 q thick there.
    f.pPath->AddBezier(f.At(1.5f * s, h - 0.65f * q), f.At(1.5f * s, h - 0.35f * q), f.At(w - 1.5f * s, h - 0.35f * q),
                       f.At(w - 1.5f * s, h - 0.65f * q));
    AddChain(f.pPath, {f.At(w - 1.5f * s, h - q), f.At(w - 2 * s, h - q), f.At(w - s, 0), f.At(w, h - q),
                       f.At(w - 0.5f * s, h - q), f.At(w - 0.5f * s, h - 0.65f * q)});
    f.pPath->AddBezier(f.At(w - 0.5f * s, h - 0.65f * q), f.At(w - 0.5f * s, h - 0.15f * q),
                       f.At(0.5f * s, h - 0.15f * q), f.At(0.5f * s, h - 0.65f * q));
}

// The path's last point: (0, 0) when it holds none.
PointF LastPointOf(const GraphicsPath* pPath)
{
    PointF e(0, 0);
    pPath->GetLastPoint(&e);
    return e;
}

void AddRingArrow(const Arrow& f)
{
    // The head's length is a horizontal length taken from the height.
    const float w = f.w, h = f.h, p = f.a2 * w, q = f.a2 * h;
    // Runs clockwise from just right of the top to just left of it, leaving a gap of 20 degrees
    // into which the head points.
    f.pPath->AddArc(f.x, f.y, w, h, -80.0f, 340.0f);
    const PointF e = LastPointOf(f.pPath);
    // The head hangs on the arc's real end point. It is 2q high, centred on the middle of the
    // band, which is q thick at the top: q = 15 gives a head 30 high and 15 long.
    AddChain(f.pPath, {PointF(e.X, e.Y - 0.5f * q), PointF(e.X + q, e.Y + 0.5f * q), PointF(e.X, e.Y + 1.5f * q)});
    // The inner edge goes back counterclockwise, from -104 degrees to -79, close to the angle
    // where the outer edge began; CloseFigure then draws the short blunt tail.
    f.pPath->AddArc(f.x + p, f.y + q, w - 2 * p, h - 2 * q, -104.0f, -335.0f);
}

void AddRoundedRightArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, t = f.a1 * h, r = 0.4f * t, back = w - 2 * (f.a2 * w);
    // The rounded tail: a half circle of diameter t from its bottom over the left to its top,
    // which makes the top the path's last point.
    f.pPath->AddArc(f.x, f.y + 0.5f * h - 0.5f * t, t, t, 90.0f, 180.0f);
    const PointF e = LastPointOf(f.pPath);
    // The edge starts from the end read back from the path, so it meets the cap exactly. That
    // point is already in page coordinates, which is why these lines do not go through At.
    f.pPath->AddLine(e, PointF(f.x + back + 0.6f * t, e.Y));
    // The head's three corners are arcs of diameter r, and the path links them with straight
    // sides. With w = 200, t = 40 and a2 = 0.3, back is 80, r is 16 and the band runs in to x 104,
    // past the head's back edge.
    f.pPath->AddArc(f.x + back, f.y, r, r, 180.0f, 90.0f);
    f.pPath->AddArc(f.x + w - r, f.y + 0.5f * h - 0.2f * t, r, r, -45.0f, 90.0f);
    f.pPath->AddArc(f.x + back, f.y + h - r, r, r, 90.0f, 90.0f);
    AddChain(f.pPath, {PointF(f.x + back + 0.6f * t, e.Y + t), PointF(e.X, e.Y + t)});
}

// All heights are shares of t about the middle line. With h = 100 and t = 80 the feathers span y
// 10 to 90, the shaft 40 to 60 and the head 18 to 82.
void AddFeatheredArrow(const Arrow& f)
{
    const float w = f.w, c = 0.5f * f.h, t = f.a1 * f.h, p = f.a2 * w;
    AddChain(f.pPath, {f.At(0, c - 0.5f * t), f.At(0.2f * p, c - 0.5f * t), f.At(0.4f * p, c - 0.125f * t),
                       f.At(1.1f * p, c - 0.125f * t), f.At(p, c - 0.4f * t), f.At(w, c), f.At(p, c + 0.4f * t),
                       f.At(1.1f * p, c + 0.125f * t), f.At(0.4f * p, c + 0.125f * t), f.At(0.2f * p, c + 0.5f * t),
                       f.At(0, c + 0.5f * t), f.At(0.2f * p, c)});
}

void AddThreeFeatherArrow(const Arrow& f)
{
    const float w = f.w, c = 0.5f * f.h, t = f.a1 * f.h, p = f.a2 * w;
    const float top = c - 0.5f * t, in = c - 0.125f * t, bottom = c + 0.5f * t, inBelow = c + 0.125f * t;
    // Two slits on each side part the feathers: with p = 100 these cover x 0 to 10, 15 to 25 and
    // 30 to 40 at the outer edge. The lower half repeats the upper in reverse order, so a change
    // to one needs its mirror in the other.
    AddChain(f.pPath,
             {f.At(0, top), f.At(0.1f * p, top), f.At(0.2f * p, in), f.At(0.25f * p, in), f.At(0.15f * p, top),
              f.At(0.25f * p, top), f.At(0.35f * p, in), f.At(0.4f * p, in), f.At(0.3f * p, top), f.At(0.4f * p, top),
              f.At(0.5f * p, in), f.At(1.1f * p, in), f.At(p, c - 0.4f * t), f.At(w, c), f.At(p, c + 0.4f * t),
              f.At(1.1f * p, inBelow), f.At(0.5f * p, inBelow), f.At(0.4f * p, bottom), f.At(0.3f * p, bottom),
              f.At(0.4f * p, inBelow), f.At(0.35f * p, inBelow), f.At(0.25f * p, bottom), f.At(0.15f * p, bottom),
              f.At(0.25f * p, inBelow), f.At(0.2f * p, inBelow), f.At(0.1f * p, bottom), f.At(0, bottom),
              f.At(0.1f * p, c)});
}

void AddSwallowtailArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, p = f.a2 * w;
    // One start point, then eight rows of two control points and an end point. The curve passes
    // through the start and each row's third point; the last equals the first. AddBeziers needs a
    // count of 3n + 1, here 25, so add or remove whole rows. a1 is not read.
    const PointF chain[] = {
        f.At(0.4f * p, 0.5f * h),
        f.At(0.35f * p, 0.5f * h),      f.At(0.1f * p, 0),              f.At(0, 0),
        f.At(0.45f * p, 0.125f * h),    f.At(0.65f * p, 0.375f * h),    f.At(1.1f * p, 0.375f * h),
        f.At(1.075f * p, 0.3125f * h),  f.At(1.025f * p, 0.1875f * h),  f.At(p, 0),
        f.At(0.8f * w, 0.25f * h),      f.At(0.9f * w, 0.4375f * h),    f.At(w, 0.5f * h),
        f.At(0.9f * w, 0.5625f * h),    f.At(0.8f * w, 0.75f * h),      f.At(p, h),
        f.At(1.025f * p, 0.8125f * h),  f.At(1.075f * p, 0.6875f * h),  f.At(1.1f * p, 0.625f * h),
        f.At(0.65f * p, 0.625f * h),    f.At(0.45f * p, 0.875f * h),    f.At(0, h),
        f.At(0.1f * p, 0.875f * h),     f.At(0.35f * p, 0.5f * h),      f.At(0.4f * p, 0.5f * h),
    };
    f.pPath->AddBeziers(chain, Gdiplus::INT(std::size(chain)));
}

// The circle the arrows of kinds 25 to 28 follow: sized by the frame's smaller side, centred on
// the frame, with b half an arrow band's thickness.
struct Circle {
    // Centre in page coordinates, unlike the frame offsets that Arrow::At takes.
    float cx, cy, R, b;
    // The point at distance r from the centre in direction theta (degrees, clockwise on screen).
    PointF At(float theta, float r) const
    {
        // Because y grows downward, -90 degrees lies straight above the centre and 90 below it.
        const float t = theta * kPi / 180.0f;
        return PointF(cx + r * std::cos(t), cy + r * std::sin(t));
    }
    // The box of the circle of radius r about the centre, as an arc takes it.
    Gdiplus::RectF Box(float r) const { return Gdiplus::RectF(cx - r, cy - r, 2 * r, 2 * r); }
};

Circle CircleOf(const Arrow& f)
{
    // With w = 300, h = 200 and a2 = 0.5, m is 200, R 60 and b 10. The barbs reach R + 2b = 80
    // from the centre, and up to a2 = 1 that reach stays within half the smaller side.
    const float m = std::min(f.w, f.h);
    return {f.x + 0.5f * f.w, f.y + 0.5f * f.h, 0.3f * m, 0.1f * f.a2 * m};
}

// Appends one separately closed figure, built by `add` into a path of its own.
template <typename AddFigure>
void AddSeparateFigure(GraphicsPath* pPath, GraphicsPath& scratch, AddFigure add)
{
    add(scratch);
    scratch.CloseFigure();
    // FALSE keeps the new figure from being joined to what the path already holds.
    pPath->AddPath(&scratch, FALSE);
    // Empties the shared scratch path; otherwise the next AddPath would append this figure again.
    scratch.Reset();
}

void AddCircularArrows(const Arrow& f)
{
    const Circle c = CircleOf(f);
    GraphicsPath scratch(Gdiplus::FillModeAlternate);
    for (int i = 0; i < 3; ++i) {
        // theta is the tip's angle, phi the head's base and span the band's length. With a1 = 0.4
        // the head takes 18 degrees and the band 102, so the tail lies at theta - 120, the angle
        // of the previous arrow's tip.
        const float theta = -30.0f + 120.0f * float(i), phi = theta - 45.0f * f.a1, span = 120.0f - 45.0f * f.a1;
        AddSeparateFigure(f.pPath, scratch, [&](GraphicsPath& p) {
            AddChain(&p, {c.At(theta, c.R), c.At(phi, c.R - 2 * c.b)});
            // Inner edge from head to tail, then the outer edge back; the opposite sweeps of equal
            // size make both end on the same angles.
            p.AddArc(c.Box(c.R - c.b), phi, -span);
            p.AddArc(c.Box(c.R + c.b), theta - 120.0f, span);
            AddChain(&p, {c.At(phi, c.R + 2 * c.b), c.At(theta, c.R)});
        });
    }
}

void AddCircularSwooshArrows(const Arrow& f)
{
    const Circle c = CircleOf(f);
    const float a1 = f.a1, R = c.R, b = c.b;
    GraphicsPath scratch(Gdiplus::FillModeAlternate);
    for (int i = 0; i < 3; ++i) {
        const float theta = -30.0f + 120.0f * float(i);
        AddSeparateFigure(f.pPath, scratch, [&](GraphicsPath& p) {
            // The head's front: from the outer barb, across the band, to a tip on the inner
            // radius.
            p.AddBezier(c.At(theta - 45.0f * a1, R + 2 * b), c.At(theta + 15.0f * a1, R + b),
                        c.At(theta + 30.0f * a1, R - b), c.At(theta + 45.0f * a1, R - b));
            // The return curve ends on the outer radius, exactly where the following arc starts,
            // so the tail tapers to a point.
            p.AddBezier(c.At(theta + 45.0f * a1, R - b), c.At(theta - 30.0f, R + b), c.At(theta - 90.0f, R + b),
                        c.At(theta - 120.0f, R + b));
            // The arc's sweep takes 40 degrees per unit of a1 where the barb takes 45.
            p.AddArc(c.Box(R + b), theta - 120.0f, 120.0f - 40.0f * a1);
        });
    }
}

// The angles of the recycling triangle's third arrow: its tip, inner barb, inner band end,
// outer band end and outer barb on the circle.
struct ThirdArrowAngles {
    // Degrees for Circle::At. The tip lies at radius R, the barbs at R - 2b and R + 2b, and the
    // band ends at R - b and R + b.
    float tip, innerBarb, innerBand, outerBand, outerBarb;
};
// Each angle here is half a degree more than its solid counterpart, so the whole head is turned
// slightly clockwise.
constexpr ThirdArrowAngles kStripedThirdArrow = {203.0f, 153.5f, 173.75f, 185.0f, 189.5f};
constexpr ThirdArrowAngles kSolidThirdArrow = {202.5f, 153.0f, 173.25f, 184.5f, 189.0f};

void AddRecyclingTriangle(const Arrow& f, bool bStriped)
{
    const Circle c = CircleOf(f);
    const float w = f.w, h = f.h, R = c.R, b = c.b;
    GraphicsPath scratch(Gdiplus::FillModeAlternate);
    // Each polygon goes through the scratch path as a figure of its own. The striped form yields
    // twelve figures (three arrows with three stripes each), the solid one six.
    const auto polygon = [&](std::initializer_list<PointF> points) {
        AddSeparateFigure(f.pPath, scratch, [&](GraphicsPath& p) {
            p.AddPolygon(points.begin(), Gdiplus::INT(points.size()));
        });
    };

    // Piece 1: down the right side from the top centre; its folds lean toward (0.25 w, y1).
    const PointF bandEnd = c.At(-37.5f, R - b);
    polygon({c.At(-15.0f, R), c.At(-37.5f, R - 2 * b), bandEnd, f.At(0.5f * w - 1.1f * b, 0),
             f.At(0.5f * w + 1.1f * b, 0), c.At(-37.5f, R + b), c.At(-37.5f, R + 2 * b)});
    const PointF d = f.At(0.5f * w - 1.1f * b, 0);
    // Back to an offset from the frame's corner, because f.At adds f.y again.
    const float y1 = bandEnd.Y - f.y;
    // Linear steps from d (t = 0) to bandEnd (t = 1), which keep the stripes' ends on the arrow's
    // left edge. Each stripe takes 0.09 of it, with gaps of 0.06.
    const auto along = [&](float t) { return PointF(d.X + t * (bandEnd.X - d.X), d.Y + t * (bandEnd.Y - d.Y)); };
    const float q = 0.25f * w;
    if (bStriped) {
        polygon({d, f.At(q + 0.35f * b, y1 - 1.3f * b), f.At(q + 0.5f * b, y1 - 0.8f * b), along(0.09f)});
        polygon({along(0.15f), f.At(q + 0.65f * b, y1 - 0.6f * b), f.At(q + 0.85f * b, y1 - 0.2f * b), along(0.24f)});
        // The 2 is two page units at every size.
        polygon({along(0.3f), f.At(q + 1.1f * b, y1 + 2), f.At(q + 1.4f * b, y1 + 0.55f * b), along(0.39f)});
    } else {
        polygon({d, f.At(q + 0.35f * b, y1 - 1.4f * b), f.At(q + 1.45f * b, y1 + 0.6f * b),
                 f.At(0.5f * w + 0.15f * b, 1.8f * b)});
    }

    // Piece 2: along the bottom pointing left, its folds rising to the circle's rightmost height.
    const float low = 0.5f * h + R, yb = low - b, right = 0.5f * w + R;
    // With w = h = 200, R = 60 and b = 10, the tip is at (100, 160), the band covers y 150 to 170
    // and the barbs reach 140 and 180.
    polygon({f.At(0.5f * w, low), f.At(0.5f * w + b, low - 2 * b), f.At(0.5f * w + b, yb), f.At(w, yb),
             f.At(w - b, low + b), f.At(0.5f * w + b, low + b), f.At(0.5f * w + b, low + 2 * b)});
    if (bStriped) {
        // The stripes are 0.4 b wide with gaps of the same width, at both ends of the fold.
        polygon({f.At(w, yb), f.At(w - 0.4f * b, yb), f.At(right + 0.9f * b, 0.5f * h),
                 f.At(right + 1.3f * b, 0.5f * h)});
        polygon({f.At(w - 0.8f * b, yb), f.At(w - 1.2f * b, yb), f.At(right + 0.1f * b, 0.5f * h),
                 f.At(right + 0.5f * b, 0.5f * h)});
        polygon({f.At(w - 1.6f * b, yb), f.At(w - 2 * b, yb), f.At(right - 0.7f * b, 0.5f * h),
                 f.At(right - 0.3f * b, 0.5f * h)});
    } else {
        // Spans the same outer edges as the three stripes together, so both forms fill the same
        // region.
        polygon({f.At(w, yb), f.At(right + 1.3f * b, 0.5f * h), f.At(right - 0.7f * b, 0.5f * h),
                 f.At(w - 2 * b, yb)});
    }

    // Piece 3: up the left side from the bottom-left; its folds lie along the bottom.
    const ThirdArrowAngles& a = bStriped ? kStripedThirdArrow : kSolidThirdArrow;
    const float left = 0.5f * w - R, yc = low, mid = 0.5f * w;
    // The angles place the head on the circle, while the band's foot is set from the frame at the
    // height of piece 2's band. A change to R or b moves both together.
    polygon({c.At(a.tip, R), c.At(a.innerBarb, R - 2 * b), c.At(a.innerBand, R - b), f.At(left - 1.5f * b, yc + b),
             f.At(left - 2.5f * b, yc - b), c.At(a.outerBand, R + b), c.At(a.outerBarb, R + 2 * b)});
    if (bStriped) {
        // Three levels 0.4 b thick with equal gaps: for yc = 160 and b = 10 they cover y 150 to
        // 154, 158 to 162 and 166 to 170. The solid fold below fills 150 to 170.
        polygon({f.At(left - 0.34f * b, yc - b), f.At(mid - 0.5f * b, yc - b), f.At(mid - 0.8f * b, yc - 0.6f * b),
                 f.At(left - 0.5f * b, yc - 0.6f * b)});
        polygon({f.At(left - 0.8f * b, yc - 0.2f * b), f.At(mid - 0.9f * b, yc - 0.2f * b),
                 f.At(mid - 1.1f * b, yc + 0.2f * b), f.At(left - b, yc + 0.2f * b)});
        polygon({f.At(left - 1.3f * b, yc + 0.6f * b), f.At(mid - 1.3f * b, yc + 0.6f * b),
                 f.At(mid - 1.5f * b, yc + b), f.At(left - 1.5f * b, yc + b)});
    } else {
        polygon({f.At(left - 0.34f * b, yc - b), f.At(mid - 0.5f * b, yc - b), f.At(mid - 1.5f * b, yc + b),
                 f.At(left - 1.5f * b, yc + b)});
    }
}

} // namespace

// Clamps the stored ratios, packs frame and converted ratios into an Arrow, lets the kind's
// builder append its points and closes the last figure. The path should arrive without an open
// figure, since a chain or arc would be joined to it by a straight line.
void CDrawObject::BuildBlockArrowheadKindPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Tested before the clamping, so a call without a path leaves the stored ratios untouched.
    if (!pPath)
        return;
    for (const RatioClamp& c : kRatioClamps)
        if (c.nKind == m_nShapeKind) {
            // Writes to the member, so the limited value outlasts this call: for kind 15 a second
            // ratio of 0.4 becomes 0.6 and one of 0.95 becomes 0.9.
            if (m_fAdjust2 < c.a2Min)
                m_fAdjust2 = c.a2Min;
            if (m_fAdjust2 > c.a2Max)
                m_fAdjust2 = c.a2Max;
            if (m_fAdjust1 > c.a1Max)
                m_fAdjust1 = c.a1Max;
        }
    // Converted after the clamping, so the table's limits apply to the stored values; the
    // conversion's result goes into the Arrow and not back into the members.
    const Arrow f{pPath, x, y, w, h, CatalogRatio(m_fAdjust1), CatalogRatio(m_fAdjust2)};
    switch (m_nShapeKind) {
    case 1: AddRightArrow(f); break;
    case 2: AddSlantedRightArrow(f); break;
    case 3: AddLeftRightArrow(f); break;
    case 4: AddUpDownArrow(f); break;
    case 5: AddPostRightArrow(f); break;
    case 6: AddPostLeftRightArrow(f); break;
    case 7: AddThreeWayArrow(f); break;
    case 8: AddFourWayArrow(f); break;
    case 9: AddStripedRightArrow(f); break;
    case 10: AddNotchedRightArrow(f); break;
    case 11: AddNotchedPentagon(f); break;
    case 12: AddSweptHeadArrow(f); break;
    case 13: AddSwooshArrow(f); break;
    case 14: AddUTurnArrow(f); break;
    case 15: AddBentUpArrow(f); break;
    case 16: AddLeftUpArrow(f); break;
    case 17: AddHookedTailArrow(f); break;
    case 18: AddCurvedUpArrow(f); break;
    case 19: AddTwoHeadedUArrow(f); break;
    case 20: AddRingArrow(f); break;
    case 21: AddRoundedRightArrow(f); break;
    case 22: AddFeatheredArrow(f); break;
    case 23: AddThreeFeatherArrow(f); break;
    case 24: AddSwallowtailArrow(f); break;
    case 25: AddCircularArrows(f); break;
    case 26: AddCircularSwooshArrows(f); break;
    case 27: AddRecyclingTriangle(f, true); break;
    case 28: AddRecyclingTriangle(f, false); break;
    default: break;  // no outline of its own
    }
    // Draws the final edge that most builders leave out. The figures of kinds 25 to 28 are closed
    // already. An unknown kind gets here too, with no points added.
    pPath->CloseFigure();
}
