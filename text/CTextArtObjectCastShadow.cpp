// The cast shadow and the reflection of text art: the text warped onto the ground behind it
// or hung mirrored below it in the shadow colour, and the text mirrored below itself and
// faded out downwards.
#include "text/CTextArtObject.h"

#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "core/ReflectionFade.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <climits>
#include <vector>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// One corner of the cast shadow's warp: (bx + fx * bw, by + fy * bh).
struct CastCorner {
    float fx;
    float fy;
};
// The four corners (top left, top right, bottom left, bottom right) of each effect style.
// Styles 0 to 3, 10 and 11 lay the shadow on the ground behind the text, leaning left or
// right; styles 4 to 9 hang the mirrored text below the reference box.
struct CastRow {
    int32_t nStyle;
    CastCorner corners[4];
};
constexpr CastRow kCastRows[] = {
    {0, {{-0.5f, 0.65f}, {0.5f, 0.65f}, {0.0f, 1.0f}, {1.0f, 1.0f}}},
    {1, {{0.5f, 0.65f}, {1.5f, 0.65f}, {0.0f, 1.0f}, {1.0f, 1.0f}}},
    {2, {{-0.7f, 0.65f}, {-0.05f, 0.65f}, {0.0f, 1.0f}, {1.0f, 1.0f}}},
    {3, {{1.07f, 0.65f}, {1.7f, 0.65f}, {0.0f, 1.0f}, {1.0f, 1.0f}}},
    {4, {{0.0f, 1.0f}, {1.0f, 1.0f}, {-0.5f, 1.5f}, {0.2f, 1.5f}}},
    {5, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.5f}, {1.0f, 1.5f}}},
    {6, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.5f}, {1.3f, 1.5f}}},
    {7, {{0.0f, 1.0f}, {1.0f, 1.0f}, {-0.75f, 1.5f}, {0.25f, 1.5f}}},
    {8, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.75f}, {1.0f, 1.75f}}},
    {9, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.75f, 1.5f}, {1.75f, 1.5f}}},
    {10, {{-0.55f, 0.6f}, {-0.05f, 0.6f}, {0.0f, 1.0f}, {1.0f, 1.0f}}},
    {11, {{1.0f, 0.6f}, {1.5f, 0.6f}, {0.0f, 1.0f}, {1.0f, 1.0f}}},
};

const CastRow* CastRowOf(int32_t nStyle)
{
    for (const CastRow& row : kCastRows)
        if (row.nStyle == nStyle)
            return &row;
    return nullptr;
}

// The slant the ground shadows of styles 10 and 11 and the reflection lean by, when none is set.
constexpr float kDefaultSlant = 0.3f;

// Turns the path upside down inside the box rows top..bottom: y' = top + (int)(bottom - y).
// Returns the smallest such distance, how far the text's lowest point lies above the bottom.
int32_t MirrorInBox(GraphicsPath& path, int32_t top, int32_t bottom)
{
    std::vector<PointF> points = path.Points();
    if (points.empty())
        return 0;
    int32_t dmin = INT_MAX;
    for (PointF& p : points) {
        const int32_t d = TruncToInt(float(bottom) - p.Y);
        dmin = std::min(dmin, d);
        p.Y = float(top) + float(d);
    }
    GraphicsPath mirrored(points.data(), path.Types().data(), Gdiplus::INT(points.size()), path.GetFillMode());
    path.Reset();
    path.AddPath(&mirrored, FALSE);
    path.SetFillMode(mirrored.GetFillMode());
    return dmin;
}

int32_t BoxTop(const Gdiplus::RectF& box)
{
    return TruncToInt(box.Y);
}

int32_t BoxBottom(const Gdiplus::RectF& box)
{
    return ClampToInt(int64_t(TruncToInt(box.Y)) + TruncToInt(box.Height));
}

} // namespace

void CTextArtObject::BuildRotatedTextPath(Gdiplus::Graphics& g, GraphicsPath& path, Gdiplus::RectF& box) const
{
    const TextArtFace face(*this, m_nAlign);
    box = MeasureLayoutBox(g, face.family, face.format);
    AddTextToPath(path, face.family, FontStyleWord(true), box, face.format);
    if (m_nRotation != 0) {
        Gdiplus::Matrix turn;
        turn.RotateAt(float(m_nRotation), PointF(box.X + box.Width / 2.0f, box.Y + box.Height / 2.0f));
        path.Transform(&turn);
    }
}

void CTextArtObject::DrawCastShadow(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    const Color c = Color::FromCOLORREF(m_clrShadow, m_byShadowAlpha);
    const Gdiplus::SolidBrush brush(c);
    const Gdiplus::Pen pen(c, 1.0f);

    GraphicsPath path;
    Gdiplus::RectF box;
    BuildRotatedTextPath(g, path, box);
    const int32_t style = m_nEffectStyle;
    Gdiplus::RectF ref = box;
    if (style >= 4 && style <= 9) {
        // The bounds of the upright text place the hanging copy.
        path.GetBounds(&ref);
        MirrorInBox(path, BoxTop(box), BoxBottom(box));
    } else if (style == 10 || style == 11) {
        m_nPerspective = style == 10 ? 4 : 3;
        if (m_fReflectionSlant < 0.001f)
            m_fReflectionSlant = kDefaultSlant;
        ApplyTextPathEffects(&path);
        path.GetBounds(&ref);
    }
    if (const CastRow* row = CastRowOf(style)) {
        if (style <= 9)
            m_nPerspective = 0;
        const float ox = float(m_nShadowOffsetX), oy = float(m_nShadowOffsetY);
        PointF dest[4];
        for (int i = 0; i < 4; ++i)
            dest[i] = PointF(ref.X + row->corners[i].fx * ref.Width + ox, ref.Y + row->corners[i].fy * ref.Height + oy);
        // A box without width or height is not warped.
        if (HasArea(ref.Width, ref.Height))
            path.Warp(dest, 4, ref, nullptr, Gdiplus::WarpModePerspective, 0.25f);
    }
    if (m_bFilled)
        g.FillPath(&brush, &path);
    else
        g.DrawPath(&pen, &path);
}

void CTextArtObject::DrawReflection(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    GraphicsPath path;
    Gdiplus::RectF box;
    BuildRotatedTextPath(g, path, box);
    const int32_t dmin = MirrorInBox(path, BoxTop(box), BoxBottom(box));
    // The reflection begins the gap below the text's lowest point.
    Gdiplus::Matrix drop;
    drop.Translate(0.0f, box.Height - 2.0f * float(dmin) + float(ReflectionGap(m_nEffectStyle)));
    path.Transform(&drop);

    Gdiplus::RectF b;
    path.GetBounds(&b);
    Gdiplus::RectF fade(b.X - 2.0f, b.Y - 2.0f, b.Width + 4.0f, b.Height + 4.0f);
    const float K = m_fReflectionSlant;
    switch (m_nPerspective) {
    case 3:
    case 4: {
        // Leaning away on the left (3) or the right (4), the far edge shorter and higher.
        const PointF left3[4] = {{b.X + K * b.Width, b.Y - 0.65f * K * b.Height},
                                 {b.X + b.Width, b.Y},
                                 {b.X + K * b.Width, b.Y + b.Height * (1.0f - 1.95f * K)},
                                 {b.X + b.Width, b.Y + b.Height}};
        const PointF right4[4] = {{b.X, b.Y},
                                  {b.X + (1.0f - K) * b.Width, b.Y - 0.65f * K * b.Height},
                                  {b.X, b.Y + b.Height},
                                  {b.X + (1.0f - K) * b.Width, b.Y + b.Height * (1.0f - 1.95f * K)}};
        if (HasArea(b.Width, b.Height))
            path.Warp(m_nPerspective == 3 ? left3 : right4, 4, b, nullptr, Gdiplus::WarpModePerspective, 0.25f);
        fade = Gdiplus::RectF(b.X - 2.0f, b.Y - 2.0f - b.Height / 2.0f, b.Width + 4.0f, 2.0f * b.Height + 4.0f);
        break;
    }
    case 5: return;
    default: break;
    }
    Gdiplus::LinearGradientBrush brush(fade, Color::FromCOLORREF(m_clrFill, 186), Color(0x00FFFFFFu), 90.0f, FALSE);
    SetReflectionFade(brush, m_nEffectStyle);
    g.FillPath(&brush, &path);
}
