/*
 * Holds a line cap's fill and stroke outlines with the settings that go with them. The constructor
 * converts the given paths once into its own QPainterPaths and decides validity; the setters
 * change only settings, and a refused value leaves the former one in place.
 */
#include "platform/gdiplus/CustomLineCap.h"

#include <cmath>

namespace Gdiplus {

bool CustomLineCap::IsPlainCap(LineCap cap)
{
    return cap == LineCapFlat || cap == LineCapSquare || cap == LineCapRound || cap == LineCapTriangle;
}

CustomLineCap::CustomLineCap(const GraphicsPath* fillPath, const GraphicsPath* strokePath, LineCap baseCap,
                             REAL baseInset)
    : m_baseCap(baseCap)
    , m_baseInset(std::isfinite(baseInset) ? baseInset : 0)
{
    if (fillPath)
        m_fill = fillPath->ToQPainterPath();
    if (strokePath)
        m_stroke = strokePath->ToQPainterPath();
    // Must follow the assignment above, which replaces the fill rule along with the path.
    m_fill.setFillRule(Qt::WindingFill);
    // One path is enough. An unfit base cap is still stored, so validity has to be read from
    // m_valid, whereas a non-finite inset has merely become 0.
    m_valid = (fillPath || strokePath) && IsPlainCap(baseCap);
    if (!m_valid)
        SetStatus(InvalidParameter);
}

CustomLineCap* CustomLineCap::Clone() const
{
    return new CustomLineCap(*this);
}

Status CustomLineCap::SetStrokeCaps(LineCap startCap, LineCap endCap)
{
    // Both are checked before either is stored, so a bad end cap cannot leave a changed start cap.
    if (!IsPlainCap(startCap) || !IsPlainCap(endCap))
        return SetStatus(InvalidParameter);
    m_strokeStartCap = startCap;
    m_strokeEndCap = endCap;
    return Ok;
}

Status CustomLineCap::GetStrokeCaps(LineCap* startCap, LineCap* endCap) const
{
    if (!startCap || !endCap)
        return SetStatus(InvalidParameter);
    *startCap = m_strokeStartCap;
    *endCap = m_strokeEndCap;
    return Ok;
}

Status CustomLineCap::SetStrokeJoin(LineJoin lineJoin)
{
    m_strokeJoin = lineJoin;
    return Ok;
}

Status CustomLineCap::SetBaseCap(LineCap baseCap)
{
    if (!IsPlainCap(baseCap))
        return SetStatus(InvalidParameter);
    m_baseCap = baseCap;
    return Ok;
}

Status CustomLineCap::SetBaseInset(REAL inset)
{
    if (!std::isfinite(inset))
        return SetStatus(InvalidParameter);
    m_baseInset = inset;
    return Ok;
}

Status CustomLineCap::SetWidthScale(REAL widthScale)
{
    if (!std::isfinite(widthScale))
        return SetStatus(InvalidParameter);
    m_widthScale = widthScale;
    return Ok;
}

} // namespace Gdiplus
