#include "core/ConicalFan.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>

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

void PaintConicalFan(Gdiplus::Graphics& graphics, const Gdiplus::RectF& circle, float centre, float slice, int32_t n,
                     const ConicalSteps& steps)
{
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
