/*
 * Turns a height, a width, a middle inset and a fill flag into the paths and line inset that
 * CustomLineCap holds. The constructor and the setters store their value and then call Rebuild,
 * which derives everything afresh, so a base cap or base inset set through the base class lasts
 * only until the next rebuild.
 */
#include "platform/gdiplus/AdjustableArrowCap.h"

#include <cmath>

namespace Gdiplus {

AdjustableArrowCap::AdjustableArrowCap(REAL height, REAL width, BOOL isFilled)
    : m_height(std::isfinite(height) ? height : 0)
    , m_width(std::isfinite(width) ? width : 0)
    , m_filled(isFilled)
{
    // The default base constructor leaves this false.
    m_valid = true;
    Rebuild();
}

CustomLineCap* AdjustableArrowCap::Clone() const
{
    return new AdjustableArrowCap(*this);
}

Status AdjustableArrowCap::SetHeight(REAL height)
{
    if (!std::isfinite(height))
        return SetStatus(InvalidParameter);
    m_height = height;
    Rebuild();
    return Ok;
}

Status AdjustableArrowCap::SetWidth(REAL width)
{
    if (!std::isfinite(width))
        return SetStatus(InvalidParameter);
    m_width = width;
    Rebuild();
    return Ok;
}

Status AdjustableArrowCap::SetMiddleInset(REAL middleInset)
{
    if (!std::isfinite(middleInset))
        return SetStatus(InvalidParameter);
    m_middleInset = middleInset;
    Rebuild();
    return Ok;
}

Status AdjustableArrowCap::SetFillState(BOOL isFilled)
{
    m_filled = isFilled;
    Rebuild();
    return Ok;
}

void AdjustableArrowCap::Rebuild()
{
    m_fill = QPainterPath();
    m_stroke = QPainterPath();
    // The line stops where the head is as wide as the pen, its triangle end pointing on into
    // the head, whatever the notch.
    m_baseCap = LineCapTriangle;
    // Height 4 and width 2 give 2: halfway along the head, where it is one pen width wide. The
    // test below resets the result for negative sizes.
    m_baseInset = m_width != 0 ? m_height / m_width : 0;
    if (m_height <= 0 || m_width <= 0) {
        m_baseInset = 0;
        return;
    }
    const qreal h = m_height, half = m_width / 2.0f;
    if (m_filled) {
        m_fill.moveTo(0, 0);
        m_fill.lineTo(half, -h);
        m_fill.lineTo(0, -h + m_middleInset);
        m_fill.lineTo(-half, -h);
        m_fill.closeSubpath();
        m_fill.setFillRule(Qt::WindingFill);
    } else {
        m_stroke.moveTo(-half, -h);
        m_stroke.lineTo(0, 0);
        m_stroke.lineTo(half, -h);
    }
}

} // namespace Gdiplus
