#pragma once
// Path-gradient brush: colours run from a centre point to the boundary of a path. Qt has no
// such gradient, so the brush rasterises itself (PathGradientRasterizer) into an image laid
// out in device space.
#include "platform/gdiplus/TransformedBrush.h"
#include "platform/gdiplus/Matrix.h"

#include <QImage>
#include <QTransform>

#include <optional>
#include <vector>

namespace Gdiplus {

class GraphicsPath;

class PathGradientBrush : public TransformedBrush {
public:
    // The boundary is the path, flattened; every figure counts as closed. An empty path, or one
    // with non-finite points, gives an invalid brush.
    explicit PathGradientBrush(const GraphicsPath* path);
    // The boundary is the polygon through the points; fewer than two points give an invalid brush.
    PathGradientBrush(const PointF* points, INT count, WrapMode wrapMode = WrapModeClamp);
    PathGradientBrush(const Point* points, INT count, WrapMode wrapMode = WrapModeClamp);

    Brush* Clone() const override;
    QBrush ToDeviceBrush(const QTransform& worldToDevice, const QRectF& deviceBounds) const override;

    // Centre: by default the mean of the boundary's stored points. It may lie anywhere, even
    // outside the boundary: each pixel takes its colour along the ray from the centre through it.
    Status GetCenterPoint(PointF* point) const;
    Status GetCenterPoint(Point* point) const;
    Status SetCenterPoint(const PointF& point);
    Status SetCenterPoint(const Point& point);
    Status GetCenterColor(Color* color) const;
    Status SetCenterColor(const Color& color);

    // Surround colours: one for the whole boundary, or one per boundary point (a shorter list
    // repeats its last colour); more colours than points fail with InvalidParameter. They are
    // read back one per boundary point, into a buffer of at least GetPointCount.
    INT GetPointCount() const;
    INT GetSurroundColorCount() const;
    Status GetSurroundColors(Color* colors, INT* count) const;
    Status SetSurroundColors(const Color* colors, INT* count);

    // The boundary scaled about the centre by (x, y) holds the pure centre colour.
    Status GetFocusScales(REAL* x, REAL* y) const;
    Status SetFocusScales(REAL x, REAL y);

    // Blend factors (0 surround, 1 centre) at positions (0 boundary, 1 centre). Arrays need at
    // least two entries, the first position 0 and the last 1, or are one factor alone (the plain
    // ramp); otherwise InvalidParameter and the brush keeps what it had. A blend replaces the
    // interpolation colours and vice versa. Reading into too few entries is InsufficientBuffer,
    // interpolation colours when none are set GenericError.
    INT GetBlendCount() const;
    Status GetBlend(REAL* factors, REAL* positions, INT count) const;
    Status SetBlend(const REAL* factors, const REAL* positions, INT count);
    INT GetInterpolationColorCount() const;
    Status GetInterpolationColors(Color* colors, REAL* positions, INT count) const;
    Status SetInterpolationColors(const Color* colors, const REAL* positions, INT count);

    // Interpolate in linear light rather than on stored bytes.
    BOOL GetGammaCorrection() const;
    Status SetGammaCorrection(BOOL useGammaCorrection);

    // Clamp (the default) paints the boundary once; the tile modes repeat its bounding rectangle.
    WrapMode GetWrapMode() const;
    Status SetWrapMode(WrapMode wrapMode);

    // The brush transform maps the boundary into world space; operations prepend by default.

    // Bounds of the boundary, before the brush transform.
    Status GetRectangle(RectF* rect) const;
    Status GetRectangle(Rect* rect) const;

private:
    // One figure of the boundary as given: points, and for each point whether it starts a
    // Bezier run (the next three points) or a line to it.
    struct Figure {
        std::vector<PointF> points;
        std::vector<BYTE> types;
        INT firstIndex = 0;  // index of the first point in the whole boundary (for surround colours)
    };
    // A flattened figure: vertices with their surround colours.
    struct FlatVertex {
        PointF point;
        ARGB color;
    };

    void InitPolygon(const PointF* points, INT count, WrapMode wrapMode);
    void InitDefaults();
    Status Fail(Status s) const;
    Status CheckValid() const;
    Status UsableStatus() const override { return m_valid ? Ok : InvalidParameter; }
    ARGB SurroundAt(INT index) const;
    const RectF& Bounds() const;
    std::vector<std::vector<FlatVertex>> Flatten(const QTransform& toPixels) const;
    // The image PaintImage paints, kept for the next brush with the same boundary and colours.
    QImage RenderImage(const QTransform& brushToImage, const QSize& size) const;
    QImage PaintImage(const QTransform& brushToImage, const QSize& size) const;

    bool m_valid = false;
    std::vector<Figure> m_figures;
    INT m_pointCount = 0;
    FillMode m_fillMode = FillModeAlternate;
    mutable std::optional<RectF> m_rect;
    PointF m_center;
    Color m_centerColor{Color::White};
    std::vector<ARGB> m_surroundColors{Color::White};
    REAL m_focusX = 0, m_focusY = 0;
    std::vector<REAL> m_blendFactors, m_blendPositions;
    std::vector<ARGB> m_presetColors;
    std::vector<REAL> m_presetPositions;
    bool m_gamma = false;
    WrapMode m_wrapMode = WrapModeClamp;
};

} // namespace Gdiplus
