#pragma once
// A GDI+-shaped custom line cap: a fill path and/or a stroke path in cap space, scaled by the
// pen width. Cap space puts the line's end point at the origin with +y pointing out of the
// line along its end tangent, so a cap drawn at y <= 0 lies over the line's last stretch.
#include "platform/gdiplus/GraphicsPath.h"

#include <QPainterPath>

namespace Gdiplus {

class CustomLineCap : public StatusHolder {
public:
    // Either path may be null; with both null the cap is invalid. `baseCap` is the cap the
    // line gets under the custom one, `baseInset` how far (in pen widths) the line is shortened.
    // Stroke and base caps are flat, square, round or triangle: anchors and custom caps are
    // refused with InvalidParameter (an anchor base cap makes the cap invalid).
    CustomLineCap(const GraphicsPath* fillPath, const GraphicsPath* strokePath, LineCap baseCap = LineCapFlat,
                  REAL baseInset = 0);
    virtual ~CustomLineCap() = default;

    // A deep copy; the caller owns it.
    virtual CustomLineCap* Clone() const;

    Status SetStrokeCaps(LineCap startCap, LineCap endCap);
    Status GetStrokeCaps(LineCap* startCap, LineCap* endCap) const;
    Status SetStrokeJoin(LineJoin lineJoin);
    LineJoin GetStrokeJoin() const { return m_strokeJoin; }
    Status SetBaseCap(LineCap baseCap);
    LineCap GetBaseCap() const { return m_baseCap; }
    Status SetBaseInset(REAL inset);
    REAL GetBaseInset() const { return m_baseInset; }
    // Multiplies the pen width for the cap's size.
    Status SetWidthScale(REAL widthScale);
    REAL GetWidthScale() const { return m_widthScale; }

    bool IsValid() const { return m_valid; }
    // For the stroker: the filled and the stroked shape in cap space, in pen widths.
    const QPainterPath& FillShape() const { return m_fill; }
    const QPainterPath& StrokeShape() const { return m_stroke; }
    // How far the line is shortened under the cap, in pen widths.
    virtual REAL LineInset() const { return m_baseInset; }

protected:
    static bool IsPlainCap(LineCap cap);
    CustomLineCap() = default;
    CustomLineCap(const CustomLineCap&) = default;
    CustomLineCap& operator=(const CustomLineCap&) = default;

    QPainterPath m_fill;
    QPainterPath m_stroke;
    LineCap m_baseCap = LineCapFlat;
    LineCap m_strokeStartCap = LineCapFlat;
    LineCap m_strokeEndCap = LineCapFlat;
    LineJoin m_strokeJoin = LineJoinMiter;
    REAL m_baseInset = 0;
    REAL m_widthScale = 1;
    bool m_valid = false;
};

} // namespace Gdiplus
