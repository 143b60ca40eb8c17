// Warped text art (style 22): the column envelopes that move every outline point vertically by
// a rule of its column (sub-styles 15 to 30) and the perspective envelopes made with a
// four-point warp (12, 13, 14).
#include "text/CTextArtObject.h"

#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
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

// What the rule of one column sees: the box, its bottom B and middle m, the elliptic factor
// e (1 at the centre, 0 at the left edge), the edge distance l, the tent factor s and the
// column index i.
struct Column {
    float X, Y, W, H, B, m, e, l, s;
    int32_t i;
};

using ColumnRule = float (*)(const Column& c, float py);

float TentTopFixed(const Column& c, float py) { return c.Y + (py - c.Y) * c.s; }
float TentBottomFixed(const Column& c, float py) { return c.B - (c.B - py) * c.s; }
// Points on the middle line stay; above and below they move by the factor towards it.
float Lens(const Column& c, float py, float factor)
{
    if (py < c.m)
        return c.m - (c.m - py) * factor;
    if (py > c.m)
        return c.m + (py - c.m) * factor;
    return py;
}
float LensIn(const Column& c, float py) { return Lens(c, py, c.e); }
float LensOut(const Column& c, float py) { return Lens(c, py, 2.0f - c.e); }
float EllipseTopFixed(const Column& c, float py) { return c.Y + (py - c.Y) * c.e; }
float HalfTopFixed(const Column& c, float py) { return c.Y + (py - c.Y) * (1.0f - c.e / 2.0f); }
float EllipseBottomFixed(const Column& c, float py) { return c.B - (c.B - py) * c.e; }
float HalfBottomFixed(const Column& c, float py) { return c.B - (c.B - py) * (1.0f - c.e / 2.0f); }
float Swell(const Column& c, float py, float d)
{
    const float f = std::sqrt(std::max(0.0f, 1.0f - (d / c.W) * (d / c.W)));
    const float y1 = c.B - (c.B - py) * (1.0f - f / 2.0f);
    return c.Y + (y1 - c.Y) * (1.0f - (1.0f - c.e) / (2.0f * (2.0f - f)));
}
float SwellLeft(const Column& c, float py) { return Swell(c, py, c.X + c.W - float(c.i)); }
float SwellRight(const Column& c, float py) { return Swell(c, py, float(c.i) - c.X); }
float BowTieUp(const Column& c, float py)
{
    const float y1 = c.B - (c.B - py) * (1.0f - c.e / 2.0f);
    return c.Y + (y1 - c.Y) / (2.0f - c.e);
}
float BowTieDown(const Column& c, float py)
{
    const float y1 = c.Y + (py - c.Y) * (1.0f - c.e / 2.0f);
    return c.B - (c.B - y1) / (2.0f - c.e);
}
// One sine period over the width moves the baseline; every column keeps 3H/4.
float Wave(const Column& c, float py, float sign)
{
    const float a = 2.0f * 3.1415925f * (float(c.i) - c.X) / c.W;
    const float k = 7.0f + sign * std::sin(a);
    const float y1 = c.B - (c.B - py) * k / 8.0f;
    return c.Y + (y1 - c.Y) * 6.0f / k;
}
float WaveUp(const Column& c, float py) { return Wave(c, py, 1.0f); }
float WaveDown(const Column& c, float py) { return Wave(c, py, -1.0f); }
float TentSwell(const Column& c, float py)
{
    const float kappa = 1.0f - 2.0f * c.l / c.W;
    const float y1 = c.B - (c.B - py) * (1.0f - kappa / 4.0f);
    return c.Y + (y1 - c.Y) * (4.0f - 2.0f * kappa) / (4.0f - kappa);
}

struct ColumnRuleRow {
    int32_t nSubStyle;
    ColumnRule rule;
};
constexpr ColumnRuleRow kColumnRules[] = {
    {15, &TentTopFixed},       {16, &TentBottomFixed},    {17, &LensIn},   {18, &LensOut},
    {19, &EllipseTopFixed},    {20, &HalfTopFixed},       {21, &EllipseBottomFixed},
    {22, &HalfBottomFixed},    {23, &SwellLeft},          {24, &SwellRight},
    {25, &BowTieUp},           {26, &BowTieDown},         {27, &WaveUp},   {28, &WaveDown},
    {29, &TentSwell},          {30, &EllipseBottomFixed},
};

ColumnRule ColumnRuleOf(int32_t nSubStyle)
{
    for (const ColumnRuleRow& row : kColumnRules)
        if (row.nSubStyle == nSubStyle)
            return row.rule;
    return nullptr;
}

// Replaces the negation an int cannot hold.
int32_t Negated(int32_t v) { return v == INT32_MIN ? INT32_MAX : -v; }

} // namespace

void CTextArtObject::WarpColumns(PointF* pPoints, int32_t count, float X, float Y, float W, float H) const
{
    const ColumnRule rule = ColumnRuleOf(m_nArtSubStyle);
    // A box without width or height would divide by its size: it is not warped.
    if (!pPoints || count <= 0 || !rule || !HasArea(W, H) || !std::isfinite(X) || !std::isfinite(Y))
        return;
    Column c{X, Y, W, H, Y + H, 0.0f, 0.0f, 0.0f, 0.0f, 0};
    const float hw = W / 2.0f;
    const float hh = H / 2.0f;
    const float centre = X + hw;
    c.m = Y + hh;
    const int32_t first = TruncToInt(X);
    const int32_t last = int32_t(std::max<int64_t>(int64_t(TruncToInt(X + W)) - 1, INT32_MIN));
    const int32_t centreColumn = TruncToInt(centre);
    // Each point is moved by the rule of the column its x falls in.
    for (int32_t k = 0; k < count; ++k) {
        PointF& p = pPoints[k];
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            continue;
        const float column = std::trunc(p.X);
        if (column < float(first) || column > float(last))
            continue;
        c.i = int32_t(column);
        const float q = (float(c.i) - centre) / hw;
        // Rounding can leave the radicand a little below 0 at the edge, where e is 0.
        const float radicand = 1.0f - q * q;
        c.e = radicand > 0.0f ? std::sqrt(radicand) : 0.0f;
        c.l = c.i <= centreColumn ? float(c.i) - X : float(TruncToInt(X + W - float(c.i)));
        c.s = 0.5f + c.l / W;
        p.Y = rule(c, p.Y);
    }
}

Gdiplus::LinearGradientBrush CTextArtObject::WarpGradient(const Gdiplus::RectF& box, bool shear) const
{
    Color start = Color::FromCOLORREF(m_clrFill2, m_byFill2Alpha);
    Color end = Color::FromCOLORREF(m_clrFill, m_byFill1Alpha);
    if (m_nGradientStyle == 2)
        std::swap(start, end);
    Gdiplus::LinearGradientBrush brush(box, start, end, float(uint32_t(m_nGradientAngle)), FALSE);
    brush.SetGammaCorrection(TRUE);
    SetMiddleBlend(brush);
    if (shear && m_n3DMode != 0) {
        if (const int32_t lean = PresetLean()) {
            Gdiplus::Matrix m;
            m.Shear(0.0f, 0.1f * float(lean));
            brush.SetTransform(&m);
        }
    }
    return brush;
}

void CTextArtObject::SetMiddleBlend(Gdiplus::LinearGradientBrush& brush) const
{
    if (m_nGradientStyle == 3 || m_nGradientStyle == 4) {
        const Gdiplus::REAL positions[3] = {0.0f, 0.5f, 1.0f};
        const Gdiplus::REAL dip[3] = {1.0f, 0.0f, 1.0f};
        const Gdiplus::REAL peak[3] = {0.0f, 1.0f, 0.0f};
        brush.SetBlend(m_nGradientStyle == 4 ? peak : dip, positions, 3);
    }
}

void CTextArtObject::FillWarpedPath(Gdiplus::Graphics& graphics, Gdiplus::GraphicsPath& path,
                                    const Gdiplus::RectF& box, const Gdiplus::Brush& solid)
{
    switch (m_nFillType) {
    case FILL_LINEAR_GRADIENT: {
        const Gdiplus::LinearGradientBrush brush = WarpGradient(box, true);
        graphics.FillPath(&brush, &path);
        break;
    }
    case FILL_TEXTURE:
        FillTexture(graphics, path);
        break;
    case FILL_PATTERN: FillHatch(&path, &graphics); break;
    case FILL_SOLID: graphics.FillPath(&solid, &path); break;
    default: break;
    }
}

void CTextArtObject::FinishWarpedPath(Gdiplus::Graphics& g, Gdiplus::GraphicsPath& path, const Gdiplus::RectF& box,
                                      const Gdiplus::Brush& solid, const Gdiplus::Pen& mainPen)
{
    DrawShadow(&g, &path);
    RotateAndFlip(path, box.X + box.Width / 2.0f, box.Y + box.Height / 2.0f, true);
    if (m_n3DMode == 1) {
        DrawExtrusion(&path, &g);
        return;
    }
    if (m_n3DMode == 3) {
        Draw3DStyle(&g);
        return;
    }
    ApplyTextPathEffects(&path);
    FillWarpedPath(g, path, box, solid);
    DrawBlend(&g, &path);
    if (!m_bNoOutline)
        g.DrawPath(&mainPen, &path);
}

void CTextArtObject::DrawWarped(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const TextArtFace face(*this, m_nAlign, Gdiplus::StringFormatFlagsNoWrap);
    const Gdiplus::RectF box = MeasureLayoutBox(*pGraphics, face.family, face.format);
    if (m_nPerspective == 0)
        ResetPerspectiveCorners(box.X, box.Y, box.Width, box.Height);
    if (m_nArtSubStyle >= 15 && m_nArtSubStyle <= 30)
        DrawColumnWarp(pGraphics, box.X, box.Y, box.Width, box.Height);
    else
        DrawPerspectiveWarp(pGraphics, m_nArtSubStyle, CString(), 0, box.X, box.Y, box.Width, box.Height);
    StoreMeasuredBox(box);
}

void CTextArtObject::DrawColumnWarp(Gdiplus::Graphics* pGraphics, float X, float Y, float W, float H)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    const Gdiplus::Pen mainPen = TextArtRoundPen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    const Gdiplus::SolidBrush solid(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    TextArtFace face(*this, 1);
    face.format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    const Gdiplus::RectF box(X, Y, W, H);
    Gdiplus::GraphicsPath text;
    AddTextToPath(text, face.family, FontStyleWord(false), box, face.format);
    std::vector<PointF> points = text.Points();
    WarpColumns(points.data(), int32_t(points.size()), X, Y, W, H);
    Gdiplus::GraphicsPath path(points.data(), text.Types().data(), int32_t(points.size()), text.GetFillMode());

    FinishWarpedPath(g, path, box, solid, mainPen);
}

void CTextArtObject::DrawPerspectiveWarp(Gdiplus::Graphics* pGraphics, int32_t nSubStyle, const CString& text,
                                         int32_t nAlign, float X, float Y, float W, float H)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    const Gdiplus::Pen mainPen = TextArtRoundPen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    const Gdiplus::SolidBrush solid(Color::FromCOLORREF(m_clrFill, 255));
    const TextArtFace face(*this, nAlign);
    const CString* pText = text.IsEmpty() ? nullptr : &text;
    const int32_t style = FontStyleWord(false);
    const Gdiplus::RectF box(X, Y, W, H);
    // A box without width or height is not warped.
    const bool warp = HasArea(W, H);
    Gdiplus::GraphicsPath path;
    switch (nSubStyle) {
    case 12: {
        // The left end shrinks to half height.
        AddTextToPath(path, face.family, style, box, face.format, pText);
        const PointF dest[4] = {{X, Y + H / 4.0f}, {X + W, Y}, {X, Y + 3.0f * H / 4.0f}, {X + W, Y + H}};
        if (warp)
            path.Warp(dest, 4, box, nullptr, Gdiplus::WarpModePerspective, 0.2f);
        // A later extrusion leans with the envelope.
        if (m_n3DAxisX < 0)
            m_n3DAxisX = Negated(m_n3DAxisX);
        break;
    }
    case 13: {
        AddTextToPath(path, face.family, style, box, face.format, pText);
        const PointF dest[4] = {{X, Y}, {X + W, Y + H / 4.0f}, {X, Y + H}, {X + W, Y + 3.0f * H / 4.0f}};
        if (warp)
            path.Warp(dest, 4, box, nullptr, Gdiplus::WarpModePerspective, 0.2f);
        if (m_n3DAxisX > 0)
            m_n3DAxisX = Negated(m_n3DAxisX);
        break;
    }
    case 14: {
        const PointF dest[4] = {{X + W / 5.0f, Y}, {X + 4.0f * W / 5.0f, Y}, {X, Y + H}, {X + W, Y + H}};
        // Twenty outlined copies stepping down and left give the trapezoid its depth.
        for (int32_t k = 1; k <= 20; ++k)
            AddTextToPath(path, face.family, style,
                          Gdiplus::RectF(X - 0.25f * float(k), Y + 0.5f * float(k), W, H), face.format, pText);
        if (warp)
            path.Warp(dest, 4, box, nullptr, Gdiplus::WarpModePerspective, 0.25f);
        path.CloseAllFigures();
        g.DrawPath(&mainPen, &path);
        path.Reset();
        AddTextToPath(path, face.family, style, box, face.format, pText);
        if (warp)
            path.Warp(dest, 4, box, nullptr, Gdiplus::WarpModePerspective, 0.25f);
        break;
    }
    default:
        break;
    }

    FinishWarpedPath(g, path, box, solid, mainPen);
}
