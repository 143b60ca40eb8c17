// Outline builders of Block Arrowhead (category 2): the 28 kinds, shaft and head from the adjustment ratios.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr float kPi = 3.1415925f;
constexpr float kNoBound = std::numeric_limits<float>::infinity();

// The ratios a kind keeps in range before any point is computed; the clamped value is stored.
struct RatioClamp {
    int32_t nKind;
    float a1Max;
    float a2Min;
    float a2Max;
};
constexpr RatioClamp kRatioClamps[] = {
    {1, 0.5f, -kNoBound, 0.5f},  {2, 0.5f, -kNoBound, 0.5f},  {3, 0.5f, 0.5f, kNoBound},
    {4, 0.5f, 0.5f, kNoBound},   {5, 0.4f, 0.5f, kNoBound},   {7, 0.4f, 0.5f, kNoBound},
    {8, 0.4f, -kNoBound, 0.5f},  {13, 0.3f, -kNoBound, kNoBound}, {15, 0.3f, 0.6f, 0.9f},
    {16, 0.3f, 0.6f, 0.9f},      {17, 0.3f, 0.5f, kNoBound},  {18, 0.3f, 0.5f, kNoBound},
    {21, 0.5f, -kNoBound, 0.5f},
};

// The frame and the ratios one kind is built from; points are offsets from the frame's corner.
struct Arrow {
    GraphicsPath* pPath;
    float x, y, w, h;
    float a1, a2;
    PointF At(float dx, float dy) const { return PointF(x + dx, y + dy); }
};

// Straight segments through the points, continuing the path's open figure.
void AddChain(GraphicsPath* pPath, std::initializer_list<PointF> points)
{
    pPath->AddLines(points.begin(), Gdiplus::INT(points.size()));
}

void AddRightArrow(const Arrow& f)
{
    const float t = f.a1 * f.h, b = 2 * (f.a2 * f.w), w = f.w, h = f.h;
    AddChain(f.pPath, {f.At(0, t), f.At(b, t), f.At(b, 0), f.At(w, 0.5f * h), f.At(b, h), f.At(b, h - t),
                       f.At(0, h - t)});
}

void AddSlantedRightArrow(const Arrow& f)
{
    // The slant's horizontal offsets are lengths taken from the height.
    const float t = f.a1 * f.h, b = 2 * (f.a2 * f.w), w = f.w, h = f.h;
    AddChain(f.pPath, {f.At(0.5f * t, t), f.At(b, t), f.At(b + 0.5f * t, 0.15f * t), f.At(w, 0.5f * h),
                       f.At(b - t, h), f.At(b - 0.5f * t, h - t), f.At(0, h - t)});
}

void AddLeftRightArrow(const Arrow& f)
{
    const float t = f.a1 * f.h, s = 0.5f * (f.a2 * f.w), w = f.w, h = f.h;
    const float l = 0.5f * w - s, r = 0.5f * w + s;
    AddChain(f.pPath, {f.At(l, t), f.At(r, t), f.At(r, 0), f.At(w, 0.5f * h), f.At(r, h), f.At(r, h - t),
                       f.At(l, h - t), f.At(l, h), f.At(0, 0.5f * h), f.At(l, 0)});
}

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
    f.pPath->AddRectangle(Gdiplus::RectF(f.x + w / 40, f.y + top, w / 20, t));
    f.pPath->AddRectangle(Gdiplus::RectF(f.x + (w / 14 + 5), f.y + top, 0.1f * w, t));
    const float s = 0.2f * w + 5, e = 0.2f * w + f.a2 * w + 5;
    AddChain(f.pPath, {f.At(s, top), f.At(e, top), f.At(e, 0), f.At(w, 0.5f * h), f.At(e, h),
                       f.At(e, 0.5f * h + 0.5f * t), f.At(s, 0.5f * h + 0.5f * t)});
}

void AddNotchedRightArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, t = f.a1 * h, p = f.a2 * w;
    AddChain(f.pPath, {f.At(0, 0.25f * h - 0.25f * t), f.At(p, 0.5f * h - 0.5f * t), f.At(p, 0), f.At(w, 0.5f * h),
                       f.At(p, h), f.At(p, 0.5f * h + 0.5f * t), f.At(0, 0.75f * h + 0.25f * t),
                       f.At(0.1f * w, 0.5f * h)});
}

void AddNotchedPentagon(const Arrow& f)
{
    const float w = f.w, h = f.h, p = f.a2 * w;
    AddChain(f.pPath, {f.At(0, 0), f.At(p, 0), f.At(w, 0.5f * h), f.At(p, h), f.At(0, h),
                       f.At(0.5f * (f.a1 * w), 0.5f * h)});
}

void AddSweptHeadArrow(const Arrow& f)
{
    const float w = f.w, h = f.h, t = f.a1 * h, p = f.a2 * w, back = w - p, inner = w - 0.6f * p;
    AddChain(f.pPath, {f.At(back, 0), f.At(inner, 0), f.At(w, 0.5f * h), f.At(inner, h), f.At(back, h),
                       f.At(inner, 0.5f * h + 0.5f * t), f.At(0, 0.5f * h + 0.5f * t), f.At(0, 0.5f * h - 0.5f * t),
                       f.At(inner, 0.5f * h - 0.5f * t)});
}

} // namespace

void CDrawObject::BuildBlockArrowheadKindPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    for (const RatioClamp& c : kRatioClamps)
        if (c.nKind == m_nShapeKind) {
            if (m_fAdjust2 < c.a2Min)
                m_fAdjust2 = c.a2Min;
            if (m_fAdjust2 > c.a2Max)
                m_fAdjust2 = c.a2Max;
            if (m_fAdjust1 > c.a1Max)
                m_fAdjust1 = c.a1Max;
        }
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
    default: break;  // no outline of its own
    }
    pPath->CloseFigure();
}
