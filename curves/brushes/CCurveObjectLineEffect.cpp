// Line effects (brush mode 5): the curve's outline stroked as a shaded tube, as a line with two
// thin edges and lighter inner passes, as a line cased in the line colour, or as three bands.
#include "curves/CCurveObject.h"

#include "core/ColorShift.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"

#include <cmath>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;

namespace {

// A width read from a file may be huge: the passes of a wide line are spread evenly over
// its width past this many, which no screen can tell apart.
constexpr int32_t kMaxLinePasses = 1000;

// The widths from `first` falling by `step` while above `floor`; a line that would need more
// than kMaxLinePasses of them gets that many, evenly spread over the same span.
std::vector<float> PassWidths(float first, float step, float floor)
{
    std::vector<float> widths;
    if (!std::isfinite(first) || !(first > floor))
        return widths;
    if (double(first - floor) / double(step) > double(kMaxLinePasses))
        step = (first - floor) / float(kMaxLinePasses);
    for (float w = first; w > floor && int32_t(widths.size()) < kMaxLinePasses; w -= step)
        widths.push_back(w);
    return widths;
}

ARGB Opaque(int32_t rgb) { return 0xFF000000u | (ARGB(rgb) & 0xFFFFFFu); }

int32_t RgbOf(COLORREF c) { return (int32_t(GetRValue(c)) << 16) | (int32_t(GetGValue(c)) << 8) | GetBValue(c); }

// A pen of the effect: the outline pen's caps (custom ones included) and a round join.
Pen EffectPen(const Pen& outline, ARGB color, float width)
{
    Pen pen(Color(color), width);
    pen.SetStartCap(outline.GetStartCap());
    pen.SetEndCap(outline.GetEndCap());
    if (const Gdiplus::CustomLineCap* cap = outline.GetCustomStartCap())
        pen.SetCustomStartCap(cap);
    if (const Gdiplus::CustomLineCap* cap = outline.GetCustomEndCap())
        pen.SetCustomEndCap(cap);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    return pen;
}

} // namespace

void CCurveObject::DrawLineEffect(Gdiplus::Graphics& graphics, Pen& pen, GraphicsPath& path)
{
    const float bw = m_fBrushWidth;
    const int32_t fill = RgbOf(m_clrFill);
    switch (m_nStrokeStyle) {
    case 1: {
        // Each pass one unit narrower and lighter than the one before, so the middle shines.
        const ARGB start = Color::FromCOLORREF(m_clrFill, m_byFillAlpha).GetValue();
        pen.SetColor(Color(start));
        pen.SetLineJoin(Gdiplus::LineJoinRound);
        Pen tube = EffectPen(pen, start, bw);
        int32_t step = BYTE(m_nBristleRings);
        int32_t color = int32_t(start & 0xFFFFFFu);
        for (const float w : PassWidths(bw, 1.0f, 0.0f)) {
            if (w < 0.6f * bw)
                step = (BYTE(m_nBristleRings) + 2) & 0xFF;
            color = WrapLightness(color, step);
            // A channel that fell below the fill's (the lightness wrapped) shows white.
            for (int32_t shift = 0; shift <= 16; shift += 8)
                if (((color >> shift) & 0xFF) < ((fill >> shift) & 0xFF))
                    color |= 0xFF << shift;
            tube.SetColor(Color(Opaque(color)));
            tube.SetWidth(w);
            graphics.DrawPath(&tube, &path);
        }
        break;
    }
    case 2: {
        if (!std::isfinite(bw) || bw <= 0.0f)
            break;
        // Two bands of 2 units at the edges; the inner passes keep the same fractions.
        const float bands[4] = {0.0f, 2.0f / bw, 1.0f - 2.0f / bw, 1.0f};
        Pen edged = EffectPen(pen, Opaque(fill), bw);
        edged.SetCompoundArray(bands, 4);
        graphics.DrawPath(&edged, &path);
        edged.SetColor(Color(Opaque(WrapLightness(fill, 10))));
        for (const float w : PassWidths(std::trunc(bw - 4.0f), 4.0f, 4.0f)) {
            edged.SetWidth(w);
            graphics.DrawPath(&edged, &path);
        }
        break;
    }
    case 3: {
        if (!std::isfinite(bw))
            break;
        Pen casing = EffectPen(pen, Opaque(RgbOf(m_clrLine)), bw);
        graphics.DrawPath(&casing, &path);
        // A casing of half the width or more leaves no interior (a pen of no width would
        // still draw a hairline).
        const float inner = bw - 2.0f * m_fLine2Width;
        if (inner > 0.0f) {
            Pen core = EffectPen(pen, Opaque(fill), inner);
            graphics.DrawPath(&core, &path);
        }
        break;
    }
    case 4: {
        if (!std::isfinite(bw) || bw <= 0.0f)
            break;
        const float r = m_fLine2Width / bw;
        const float bands[4] = {0.0f, r, 1.0f - r, 1.0f};
        Pen strands = EffectPen(pen, Opaque(fill), bw);
        strands.SetCompoundArray(bands, 4);
        graphics.DrawPath(&strands, &path);
        break;
    }
    default: break;
    }
}
