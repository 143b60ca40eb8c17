// Symbol pictograms 11 to 13: the scale and the watch, dials drawn from a start angle over a
// sweep with ticks and hands, and the balloon in gores.
#include "shapes/CDrawObject.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "shapes/catalog/SymbolFrame.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;
using symbol::Chain;
using symbol::Frame;
using D = CDrawObject;

namespace {

constexpr float kDegree = 3.14159f / 180.0f;
constexpr Gdiplus::ARGB kBlack = 0xFF000000;
// A sweep beyond one turn shows no tick that the turn has not: the scale's 3-degree ticks stop
// after 121 whatever the stored sweep.
constexpr int64_t kMostScaleTicks = 360 / 3 + 1;

// The dial: a circle of the smaller side centred in the frame.
struct Dial {
    PointF C;
    float d;
    RectF box;
    Dial(float x, float y, float w, float h)
        : C(x + w / 2.0f, y + h / 2.0f), d(h < w ? h : w), box(x + (w - d) / 2.0f, y + (h - d) / 2.0f, d, d)
    {
    }
    RectF Inset(float k) const { return RectF(box.X + k, box.Y + k, box.Width - 2.0f * k, box.Height - 2.0f * k); }
    PointF At(float r, float degrees) const
    {
        return PointF(C.X + r * std::cos(degrees * kDegree), C.Y + r * std::sin(degrees * kDegree));
    }
    // The point `r` from `centre` in the direction.
    static PointF From(PointF centre, float r, float degrees)
    {
        return PointF(centre.X + r * std::cos(degrees * kDegree), centre.Y + r * std::sin(degrees * kDegree));
    }
};

RectF Circle(PointF centre, float diameter)
{
    return RectF(centre.X - diameter / 2.0f, centre.Y - diameter / 2.0f, diameter, diameter);
}

// A hand: half the hub circle about the angle, then out to the tip, closed.
void AddHand(GraphicsPath* p, const RectF& hub, PointF tip, float theta, float sweep)
{
    Chain k(p);
    k.Arc(hub, theta - 90.0f, sweep);
    k.To({tip});
    k.Close();
}

// A tick between `u` and `v` units inside the rim, out and back.
void AddTick(GraphicsPath* p, const Dial& dial, float phi, float u, float v)
{
    const PointF a = dial.At(dial.d / 2.0f - u, phi), b = dial.At(dial.d / 2.0f - v, phi);
    Chain k(p);
    k.To({a, b, a});
}

// The hub: 8 units and a little of the width across, about the centre.
RectF Hub(const Dial& dial, float a2, float w)
{
    return Circle(dial.C, 8.0f + 0.02f * a2 * w);
}

// The scale's needle: the hand at the first ratio of the sweep, then the hub's other half
// there and back.
void AddScaleNeedle(GraphicsPath* p, const Dial& dial, const RectF& hub, float theta, float a2)
{
    AddHand(p, hub, dial.At((0.5f - 0.05f * a2) * dial.d, theta), theta, -180.0f);
    GraphicsPath half;
    half.AddArc(hub, theta - 90.0f, 180.0f);
    p->StartFigure();
    p->AddPath(&half, FALSE);
    half.Reverse();
    p->AddPath(&half, TRUE);
}

// The watch's ticks every 6 degrees over the sweep; every fifth reaches 13 units in, the others
// 8. Either kind alone when asked.
enum class Ticks { All, Long, Short };
void AddWatchTicks(GraphicsPath* p, const Dial& dial, int32_t S, int32_t N, Ticks which)
{
    const int64_t last = std::min<int64_t>(N, 360) / 6;
    for (int64_t k = 0; k <= last; ++k) {
        const bool bLong = k % 5 == 0;
        if ((which == Ticks::Long && !bLong) || (which == Ticks::Short && bLong))
            continue;
        AddTick(p, dial, float(int64_t(S) + 6 * k), 3.0f, bLong ? 13.0f : 8.0f);
    }
}

} // namespace

void CDrawObject::BuildSymbolScalePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (m_nShapeAngle == 0)
        m_nShapeAngle = 180;
    const int32_t S = m_nStartAngle, N = m_nShapeAngle;
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const Dial dial(x, y, w, h);

    Chain band(pPath);
    band.Arc(dial.box, float(S), float(N));
    GraphicsPath inner;
    inner.AddArc(dial.Inset(0.4f * a2 * dial.d), float(S), float(N));
    inner.Reverse();
    pPath->AddPath(&inner, TRUE);
    band.Close();

    // Every 3 degrees from the start to the end of the sweep, every tenth twice as long.
    const int64_t count = N < 0 ? 0 : std::min<int64_t>(int64_t(N) / 3 + 1, kMostScaleTicks);
    for (int64_t k = 0; k < count; ++k)
        AddTick(pPath, dial, float(int64_t(S) + 3 * k), 0.0f, k % 10 == 0 ? 14.0f : 7.0f);

    if (!m_bFilled)
        AddScaleNeedle(pPath, dial, Hub(dial, a2, w), float(S) + a1 * float(N), a2);
}

void CDrawObject::FillSymbolScale(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillSymbolTemplate(pGraphics, pBrush, &D::BuildSymbolScalePath);
    const RectF r = ShapeRectF();
    const Dial dial(r.X, r.Y, r.Width, r.Height);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    GraphicsPath needle;
    AddScaleNeedle(&needle, dial, Hub(dial, a2, r.Width), float(m_nStartAngle) + a1 * float(m_nShapeAngle), a2);
    ApplyPathEffects(&needle, nullptr);
    DrawShadow(pGraphics, &needle);
    if (pBrush)
        pGraphics->FillPath(pBrush, &needle);
    if (!m_bNoOutline) {
        const Gdiplus::Pen pen = SymbolPartPen(m_fLineWidth);
        pGraphics->DrawPath(&pen, &needle);
    }
}

void CDrawObject::BuildSymbolWatchPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (m_nShapeAngle != 360)
        m_nShapeAngle = 360;
    const int32_t S = m_nStartAngle, N = m_nShapeAngle;
    const Dial dial(x, y, w, h);
    const RectF rim = dial.Inset(3.0f);

    Chain face(pPath);
    face.Arc(rim, float(S), float(N));
    if (m_bFilled)
        return;
    face.Arc(dial.box, float(S), float(N));
    face.Close();
    AddWatchTicks(pPath, dial, S, N, Ticks::All);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const RectF hub = Hub(dial, a2, w);
    const float t1 = float(S) + a1 * float(N), t2 = float(S) + a2 * float(N);
    AddHand(pPath, hub, dial.At(0.4f * (dial.d - 6.0f), t1), t1, -180.0f);
    AddHand(pPath, hub, dial.At(0.3f * (dial.d - 6.0f), t2), t2, 180.0f);
    pPath->AddEllipse(hub);
}

void CDrawObject::FillSymbolWatch(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    const RectF r = ShapeRectF();
    GraphicsPath disc;
    FinishEffectedOutline(&disc, &D::BuildSymbolWatchPath, r);
    DrawShadow(pGraphics, &disc);
    if (m_nFillType == 3) {
        Gdiplus::PathGradientBrush gradient(&disc);
        SetupPathGradient(&gradient, nullptr, nullptr, 0);
        pGraphics->FillPath(&gradient, &disc);
    } else if (pBrush) {
        pGraphics->FillPath(pBrush, &disc);
    }

    const int32_t S = m_nStartAngle, N = m_nShapeAngle;
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const Dial dial(r.X, r.Y, r.Width, r.Height);
    const RectF hub = Hub(dial, a2, r.Width);
    const float t1 = float(S) + a1 * float(N), t2 = float(S) + a2 * float(N);
    GraphicsPath part;
    AddHand(&part, hub, dial.At(0.375f * dial.d, t1), t1, -180.0f);
    FillSymbolPart(pGraphics, &part, SymbolLineArgb());
    part.Reset();
    AddHand(&part, hub, dial.At(0.275f * dial.d, t2), t2, 180.0f);
    FillSymbolPart(pGraphics, &part, SymbolLineArgb());
    part.Reset();
    // The second hand stands still at -30 degrees, its hub half off the centre.
    const PointF base = Dial::From(dial.C, 0.15f * dial.d, 150.0f);
    {
        Chain k(&part);
        k.Arc(Circle(base, 6.0f + 0.02f * a2 * r.Width), 60.0f, 180.0f);
        k.To({dial.At(0.42f * dial.d, -30.0f)});
        k.Close();
    }
    FillSymbolPart(pGraphics, &part, SymbolLineArgb());
    part.Reset();
    part.AddEllipse(hub);
    ApplyPathEffects(&part, nullptr);
    if (pBrush)
        pGraphics->FillPath(pBrush, &part);
    if (m_bNoOutline)
        return;

    const Gdiplus::Pen pen = SymbolPartPen(m_fLineWidth);
    pGraphics->DrawPath(&pen, &disc);
    GraphicsPath ticks;
    AddWatchTicks(&ticks, dial, S, N, Ticks::Long);
    StrokeSymbolPart(pGraphics, &ticks, 3.0f * m_fLineWidth);
    ticks.Reset();
    AddWatchTicks(&ticks, dial, S, N, Ticks::Short);
    StrokeSymbolPart(pGraphics, &ticks, m_fLineWidth);
}

namespace {

// A gore of the balloon with its inset: the whole balloon at 0, narrower ones further in.
void AddGore(GraphicsPath* p, const Frame& f, float I)
{
    Chain k(p);
    k.Bezier(f.P(0.5f, 0.0f), f.P(I / 2.0f, 0.0f), f.P(I, 0.5f), f.P(0.5f, 1.0f));
    k.Bezier(f.P(0.5f, 1.0f), f.P(1.0f - I, 0.5f), f.P(1.0f - I / 2.0f, 0.0f), f.P(0.5f, 0.0f));
    k.Close();
}

// A step that could not end the gores (zero, negative, not a number) becomes 0.2 in the object.
float BalloonStep(float& stored)
{
    if (!(stored > 0.0f) || !std::isfinite(stored))
        stored = 0.2f;
    return stored;
}

} // namespace

int32_t CDrawObject::BalloonGoreCount(float fStep)
{
    // The insets are summed in float as the gores are drawn; a step too small to move the sum
    // stops at the cap.
    int32_t n = 0;
    for (float I = 0.0f; I < 0.5f && n < kMostBalloonGores; I += fStep)
        ++n;
    return n;
}

void CDrawObject::BuildSymbolBalloonPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const float step = BalloonStep(m_fAdjust2);
    const int32_t n = BalloonGoreCount(step);
    float I = 0.0f;
    for (int32_t i = 0; i < n; ++i, I += step)
        AddGore(pPath, Frame{x, y, w, h}, I);
}

void CDrawObject::FillSymbolBalloon(Graphics* pGraphics, Gdiplus::Brush*)
{
    const float step = BalloonStep(m_fAdjust2);
    const Gdiplus::Color light(0xFF000000u | LightenColor(m_clrFill, 30));
    const Gdiplus::Color dark(0xFF000000u | DarkenColor(m_clrFill2, 40));
    const RectF r = ShapeRectF();
    const Frame f{r.X, r.Y, r.Width, r.Height};
    const int32_t n = BalloonGoreCount(step);
    float I = 0.0f;
    GraphicsPath gore;
    for (int32_t i = 0; i < n; ++i, I += step) {
        AddGore(&gore, f, I);
        ApplyPathEffects(&gore, nullptr);
        const RectF span = f.Box(I / 2.0f, 0.0f, 1.0f - I, 1.0f);
        Gdiplus::LinearGradientBrush lightBrush(span, light, Gdiplus::Color(kBlack), Gdiplus::LinearGradientModeVertical);
        Gdiplus::LinearGradientBrush darkBrush(span, dark, Gdiplus::Color(kBlack), Gdiplus::LinearGradientModeVertical);
        lightBrush.SetWrapMode(Gdiplus::WrapModeTile);
        darkBrush.SetWrapMode(Gdiplus::WrapModeTile);
        Gdiplus::PathGradientBrush radial(&gore);
        SetupPathGradient(&radial, nullptr, nullptr, 0);
        switch (m_nFillType) {
        case 3: pGraphics->FillPath(&radial, &gore); break;
        case 7: FillConicalGradient(&gore, pGraphics); break;
        case 4: FillRadialGradient(pGraphics, &gore); break;
        default:
            // Dark and light in turn, counting every gore.
            pGraphics->FillPath(i % 2 == 0 ? &darkBrush : &lightBrush, &gore);
            break;
        }
        gore.Reset();
    }
}
