#pragma once
// A two-colour (or preset-colour) ramp along a gradient line, repeated beyond its two boundary
// isolines. The ramp runs left to right across the brush rectangle; the brush transform, which
// starts as the matrix turning it onto the gradient's direction, carries it into world space.
#include "platform/gdiplus/TransformedBrush.h"
#include "platform/gdiplus/Matrix.h"

#include <QGradient>

#include <vector>

namespace Gdiplus {

class LinearGradientBrush : public TransformedBrush {
public:
    LinearGradientBrush(const PointF& point1, const PointF& point2, const Color& color1, const Color& color2);
    LinearGradientBrush(const Point& point1, const Point& point2, const Color& color1, const Color& color2);
    LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, LinearGradientMode mode);
    LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2, LinearGradientMode mode);
    // `angle` degrees clockwise from +x; color1 on the isoline through the corner with the
    // smallest projection on that direction. Scalable angles are applied in the unit square
    // before it is stretched onto the rectangle.
    LinearGradientBrush(const RectF& rect, const Color& color1, const Color& color2, REAL angle,
                        BOOL isAngleScalable = FALSE);
    LinearGradientBrush(const Rect& rect, const Color& color1, const Color& color2, REAL angle,
                        BOOL isAngleScalable = FALSE);
    Brush* Clone() const override { return new LinearGradientBrush(*this); }

    // False for a degenerate line or rectangle: fills with the brush draw nothing.
    bool IsValid() const { return m_valid; }

    Status SetLinearColors(const Color& color1, const Color& color2);
    Status GetLinearColors(Color* colors) const;
    Status GetRectangle(RectF* rect) const;
    Status GetRectangle(Rect* rect) const;

    // Factors (0 = color1, 1 = color2) at positions; n >= 2, first position 0, last 1, or one
    // factor alone, which leaves the plain ramp. Refused arrays leave the brush as it was.
    // Replaces any preset colours. Reading into fewer than GetBlendCount gives InsufficientBuffer.
    Status SetBlend(const REAL* blendFactors, const REAL* blendPositions, INT count);
    INT GetBlendCount() const;
    Status GetBlend(REAL* blendFactors, REAL* blendPositions, INT count) const;
    // Preset colours replacing color1 and color2; n >= 2, first position 0, last 1. Replaces any
    // blend. Reading them when none are set gives GenericError, into too few InsufficientBuffer.
    Status SetInterpolationColors(const Color* presetColors, const REAL* blendPositions, INT count);
    INT GetInterpolationColorCount() const;
    Status GetInterpolationColors(Color* presetColors, REAL* blendPositions, INT count) const;
    // Bell-shaped and triangular blends, built as GDI+ builds them.
    Status SetBlendBellShape(REAL focus, REAL scale = 1.0f);
    Status SetBlendTriangularShape(REAL focus, REAL scale = 1.0f);

    Status SetGammaCorrection(BOOL useGammaCorrection) { m_gamma = useGammaCorrection != FALSE; return Ok; }
    BOOL GetGammaCorrection() const { return m_gamma ? TRUE : FALSE; }
    // Tile (the default) and the flips; clamp is refused.
    Status SetWrapMode(WrapMode wrapMode);
    WrapMode GetWrapMode() const { return m_wrap; }


    // The colour at ramp position t in 0..1 (before wrapping), straight ARGB.
    Color ColorAt(REAL t) const;
    // Ramp space (0..1 along x) -> the brush rectangle (before the brush transform).
    const QTransform& RampToWorld() const { return m_rampToWorld; }

    QBrush ToDeviceBrush(const QTransform& worldToDevice, const QRectF& deviceBounds) const override;

private:
    void InitLine(const PointF& p1, const PointF& p2);
    void InitAngle(const RectF& rect, REAL angle, bool scalable);
    void InitMode(const RectF& rect, LinearGradientMode mode);
    // The brush transform that carries the rectangle's left-to-right ramp onto `angle` with the
    // centre fixed; scalable angles turn in the rectangle's proportions.
    static QTransform RampTurn(const RectF& rect, REAL angle, bool scalable);
    // The blend's factor at ramp position t in 0..1 (t itself without a blend).
    REAL FactorAt(REAL t) const;
    // The ramp sampled at evenly spaced positions from 0 to 1, as the device gradient's stops.
    QGradientStops SampledStops() const;

    bool m_valid = true;
    Color m_colors[2];
    RectF m_rect;
    QTransform m_rampToWorld;
    std::vector<REAL> m_blendFactors;    // empty: plain ramp
    std::vector<REAL> m_blendPositions;
    std::vector<Color> m_presetColors;   // empty: no preset
    std::vector<REAL> m_presetPositions;
    bool m_gamma = false;
    WrapMode m_wrap = WrapModeTile;
};

} // namespace Gdiplus
