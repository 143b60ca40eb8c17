// Text art on a curve (style 21): every outline point placed at the point of a cubic Bezier
// spanning the box at its relative x and moved off the curve by its y.
#include "text/CTextArtObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cmath>
#include <vector>

using Gdiplus::Color;
using Gdiplus::PointF;

namespace {

// The four control points by sub-style, as fractions of the curve box: arch, the two waves
// and (any other sub-style) the sag.
struct CurveShape {
    int32_t nSubStyle;
    float p[4][2];
};
constexpr CurveShape kCurveShapes[] = {
    {7, {{0.0f, 0.5f}, {0.25f, 0.125f}, {0.75f, 0.125f}, {1.0f, 0.5f}}},
    {8, {{0.0f, 0.5f}, {0.4f, 0.0f}, {0.6f, 1.0f}, {1.0f, 0.5f}}},
    {9, {{0.0f, 0.5f}, {0.4f, 1.0f}, {0.6f, 0.0f}, {1.0f, 0.5f}}},
};
constexpr CurveShape kSag = {0, {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {1.0f, 0.0f}}};

const CurveShape& CurveShapeOf(int32_t nSubStyle)
{
    for (const CurveShape& s : kCurveShapes)
        if (s.nSubStyle == nSubStyle)
            return s;
    return kSag;
}

// One axis of the cubic: B(t) = a3 t^3 + a2 t^2 + a1 t + p0 and its derivative.
struct CubicAxis {
    float a3, a2, a1, p0;
    CubicAxis(float p0_, float p1, float p2, float p3) :
        a3(p3 - 3.0f * p2 + 3.0f * p1 - p0_), a2(3.0f * p0_ - 6.0f * p1 + 3.0f * p2), a1(3.0f * p1 - 3.0f * p0_),
        p0(p0_)
    {
    }
    float At(float t) const { return ((a3 * t + a2) * t + a1) * t + p0; }
    float Slope(float t) const { return (3.0f * a3 * t + 2.0f * a2) * t + a1; }
};

} // namespace

void CTextArtObject::BendPoints(int32_t nSubStyle, float W, float H, PointF* pPoints, int32_t count)
{
    if (!pPoints)
        return;
    const CurveShape& shape = CurveShapeOf(nSubStyle);
    const CubicAxis bx(shape.p[0][0] * W, shape.p[1][0] * W, shape.p[2][0] * W, shape.p[3][0] * W);
    const CubicAxis by(shape.p[0][1] * H, shape.p[1][1] * H, shape.p[2][1] * H, shape.p[3][1] * H);
    for (int32_t k = 0; k < count; ++k) {
        PointF& p = pPoints[k];
        // A curve without width has no position along it: the text starts at its first end.
        const float t = W != 0.0f ? p.X / W : 0.0f;
        const float dx = bx.Slope(t), dy = by.Slope(t);
        const float L = std::sqrt(dx * dx + dy * dy);
        PointF moved(bx.At(t), by.At(t) + p.Y);
        // Without a tangent direction the offset goes straight down.
        if (L > 0.0f && std::isfinite(L))
            moved = PointF(bx.At(t) + p.Y * dy / L, by.At(t) + p.Y * dx / L);
        p = std::isfinite(moved.X) && std::isfinite(moved.Y) ? moved : PointF(0.0f, 0.0f);
    }
}

void CTextArtObject::BuildBentTextPath(const Gdiplus::StringFormat& format, const Gdiplus::FontFamily& family,
                                       int32_t nStyle, float X, float Y, float w, float h,
                                       Gdiplus::GraphicsPath& bent, Gdiplus::RectF& curveBox) const
{
    // Laid out about x = 0: the alignment places the text relative to the curve's start.
    const CString text(QStringLiteral("   ") + m_strText.ToQString());
    Gdiplus::GraphicsPath flat;
    AddTextToPath(flat, family, nStyle, Gdiplus::RectF(0.0f, 0.0f, 0.0f, 0.0f), format, &text);

    curveBox = h < w / 2.0f ? Gdiplus::RectF(X - 20.0f, Y, w + 40.0f, w / 2.0f) : Gdiplus::RectF(X, Y, w, h);
    std::vector<PointF> points = flat.Points();
    BendPoints(m_nArtSubStyle, curveBox.Width, curveBox.Height, points.data(), int32_t(points.size()));
    bent.Reset();
    Gdiplus::GraphicsPath result(points.data(), flat.Types().data(), int32_t(points.size()), flat.GetFillMode());
    bent.AddPath(&result, FALSE);
    bent.SetFillMode(result.GetFillMode());
}

void CTextArtObject::BendTextAlongCurve(const Gdiplus::StringFormat& format, const Gdiplus::FontFamily& family,
                                        int32_t nStyle, const Gdiplus::SolidBrush& brush, Gdiplus::Graphics& graphics,
                                        float X, float Y, float w, float h)
{
    Gdiplus::GraphicsPath path;
    Gdiplus::RectF curveBox;
    BuildBentTextPath(format, family, nStyle, X, Y, w, h, path, curveBox);
    Gdiplus::Matrix world;
    graphics.GetTransform(&world);
    graphics.TranslateTransform(curveBox.X, curveBox.Y);
    switch (m_nFillType) {
    case FILL_LINEAR_GRADIENT: {
        // The path is relative to the curve box, so is the gradient.
        const Gdiplus::LinearGradientBrush gradient(Gdiplus::RectF(0.0f, 0.0f, curveBox.Width, curveBox.Height),
                                                    Color::FromCOLORREF(m_clrLine, 255),
                                                    Color::FromCOLORREF(m_clrFill, 255),
                                                    float(uint32_t(m_nGradientAngle)), FALSE);
        graphics.FillPath(&gradient, &path);
        break;
    }
    case FILL_TEXTURE:
        FillTexture(graphics, path);
        break;
    default: graphics.FillPath(&brush, &path); break;
    }
    // Bent text is always outlined.
    const Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    graphics.DrawPath(&pen, &path);
    graphics.SetTransform(&world);
}

void CTextArtObject::DrawOnCurve(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const Gdiplus::SolidBrush brush(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    const TextArtFace face(*this, m_nAlign);
    const Gdiplus::RectF box = MeasureLayoutBox(*pGraphics, face.family, face.format);
    BendTextAlongCurve(face.format, face.family, FontStyleWord(false), brush, *pGraphics, box.X, box.Y, box.Width,
                       box.Height);
    StoreMeasuredBox(box);
}
