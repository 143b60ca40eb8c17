#include "core/ConicalFan.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using Gdiplus::Color;

namespace {

constexpr ConicalSectorLayout kConicalSectors[] = {
    {19, 90.0f, 4, {45.0f, 135.0f, 225.0f, 315.0f}},
    {20, 180.0f, 2, {90.0f, 270.0f}},
    {21, 120.0f, 3, {-90.0f, 30.0f, 150.0f}},
};

} // namespace

int32_t ConicalFanSteps(int32_t stored)
{
    // Never so many that a paint from a damaged file lays hundreds of thousands of slices.
    const uint32_t n = static_cast<uint32_t>(stored);
    return int32_t(std::clamp<uint32_t>(n, 1u, uint32_t(kMaxConicalSteps)));
}

ConicalSteps::ConicalSteps(COLORREF from, COLORREF to, int32_t n) : m_from(from)
{
    const float div = float(n - 1);
    m_dr = (float(GetRValue(to)) - float(GetRValue(from))) / div;
    m_dg = (float(GetGValue(to)) - float(GetGValue(from))) / div;
    m_db = (float(GetBValue(to)) - float(GetBValue(from))) / div;
}

Color ConicalSteps::At(int32_t k) const
{
    if (k == 0)
        return Color::FromCOLORREF(m_from);
    const float fk = float(k);
    return Color(BYTE(255), BYTE(TruncToInt(float(GetRValue(m_from)) + fk * m_dr)),
                 BYTE(TruncToInt(float(GetGValue(m_from)) + fk * m_dg)),
                 BYTE(TruncToInt(float(GetBValue(m_from)) + fk * m_db)));
}

const ConicalSectorLayout* FindConicalSectorLayout(int32_t style)
{
    for (const ConicalSectorLayout& l : kConicalSectors)
        if (l.nStyle == style)
            return &l;
    return nullptr;
}

namespace {

// Degrees by which a pixel's direction may pass the fan's last slice and still take its step:
// far above the float error of the slice angle, far below the angle of one pixel.
constexpr double kBorderSlack = 1e-3;

// The fan worked out per pixel: each pixel takes the step whose slice holds its direction. On a
// raster surface this draws in one pass what thousands of narrow pies would.
bool PaintConicalFanPerPixel(Gdiplus::Graphics& graphics, const Gdiplus::RectF& circle, float centre, float slice,
                             int32_t n, const ConicalSteps& steps)
{
    std::vector<Gdiplus::ARGB> colours(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k)
        colours[size_t(k)] = steps.At(k).GetValue();
    const double cx = double(circle.X) + double(circle.Width) / 2.0;
    const double cy = double(circle.Y) + double(circle.Height) / 2.0;
    const double half = double(slice) / 2.0;
    // The slices reach half the fan's width on either side of the centre. The float slice
    // angle times the slice count falls just short of it, which would leave the pixels lying
    // exactly where the fan's two halves meet, or where one sector meets the next, unpainted.
    const double reach = double(slice) * double(2 * n - 1) / 2.0 + kBorderSlack;
    const auto shade = [&](Gdiplus::PointF first, Gdiplus::PointF step, Gdiplus::INT count, Gdiplus::ARGB* out) {
        double x = double(first.X) - cx, y = double(first.Y) - cy;
        for (Gdiplus::INT i = 0; i < count; ++i, x += double(step.X), y += double(step.Y)) {
            // Angles run clockwise on the page, as the pies' do.
            const double a = std::fabs(std::remainder(std::atan2(y, x) * (180.0 / std::numbers::pi) - double(centre), 360.0));
            if (!(a <= reach)) {
                out[i] = 0;
                continue;
            }
            const int32_t k = a <= half ? 0 : 1 + int32_t((a - half) / double(slice));
            out[i] = colours[size_t(std::min(k, n - 1))];
        }
    };
    Gdiplus::GraphicsPath disc;
    disc.AddEllipse(circle);
    return graphics.FillPathPerPixel(&disc, shade) != Gdiplus::NotImplemented;
}

} // namespace

void PaintConicalFan(Gdiplus::Graphics& graphics, const Gdiplus::RectF& circle, float centre, float slice, int32_t n,
                     const ConicalSteps& steps)
{
    if (n >= 1 && slice > 0.0f && PaintConicalFanPerPixel(graphics, circle, centre, slice, n, steps))
        return;
    Gdiplus::GraphicsPath pie;
    Gdiplus::SolidBrush brush(steps.At(0));
    pie.AddPie(circle, centre + slice / 2.0f, -slice);
    graphics.FillPath(&brush, &pie);
    pie.Reset();
    for (int32_t k = 1; k < n; ++k) {
        Gdiplus::SolidBrush stepBrush(steps.At(k));
        const float offset = float(k - 1) * slice;
        pie.AddPie(circle, centre + slice / 2.0f + offset, slice);
        graphics.FillPath(&stepBrush, &pie);
        pie.Reset();
        pie.AddPie(circle, centre - slice / 2.0f - offset, -slice);
        graphics.FillPath(&stepBrush, &pie);
        pie.Reset();
    }
}
