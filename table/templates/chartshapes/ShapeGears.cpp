// Gears 969..971: one path of teeth around a centre hole (the alternate rule leaves the hole
// empty), filled with the fill colour and outlined in a darker shade; gears draw no text.
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "table/templates/chartshapes/ChartShapeShading.h"

#include <cmath>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr float kGearPi = 3.1415925f;

// The centre of the gear and its outer radius R = min(W, H) / 2.
struct Gear {
    float cx, cy, r;
};

Gear GearOf(const CTableObject& t)
{
    const ShapeArea a = ShapeAreaOf(t);
    return {a.x + a.w / 2, a.y + a.h / 2, a.Min() / 2};
}

// The point at `radius` and `degrees` measured clockwise from straight up.
PointF AtAngle(const Gear& g, float radius, float degrees)
{
    const float t = (degrees - 90.0f) * kGearPi / 180.0f;
    return PointF(g.cx + radius * std::cos(t), g.cy + radius * std::sin(t));
}

void AddHole(GraphicsPath& path, const Gear& g, float diameter)
{
    path.AddEllipse(g.cx - diameter / 2, g.cy - diameter / 2, diameter, diameter);
}

// 969: eight teeth, each a rising and a falling three-point spline; the straight joins are the
// flat tooth tops and the roots.
void AddSplineGear(GraphicsPath& path, const Gear& g)
{
    for (int32_t i = 0; i < 8; ++i) {
        const float u = 45.0f * float(i);
        const PointF rise[] = {AtAngle(g, 0.6f * g.r, u - 22.5f), AtAngle(g, 0.65f * g.r, u - 11.25f),
                               AtAngle(g, 0.85f * g.r, u - 4.5f)};
        const PointF fall[] = {AtAngle(g, 0.85f * g.r, u + 6.75f), AtAngle(g, 0.65f * g.r, u + 11.25f),
                               AtAngle(g, 0.6f * g.r, u + 22.5f)};
        path.AddCurve(rise, 3);
        path.AddCurve(fall, 3);
    }
    path.CloseFigure();
    AddHole(path, g, 0.8f * 0.6f * g.r);
}

// 970 and 971: arcs of the root circle and the tip circle in turn, joined by straight flanks.
struct ArcGear {
    int32_t teeth;
    float pitch, rootSweep, tipStart, tipSweep, hole;
};
static constexpr ArcGear kNineTeeth = {9, 40.0f, 14.0f, 21.0f, 12.0f, 0.6f};
static constexpr ArcGear kTenTeeth = {10, 36.0f, 12.0f, 19.0f, 10.0f, 0.9f};

void AddArcGear(GraphicsPath& path, const Gear& g, const ArcGear& k)
{
    const float root = 0.75f * g.r;
    for (int32_t i = 0; i < k.teeth; ++i) {
        const float o = k.pitch * float(i);
        path.AddArc(g.cx - root, g.cy - root, 2 * root, 2 * root, o, k.rootSweep);
        path.AddArc(g.cx - g.r, g.cy - g.r, 2 * g.r, 2 * g.r, o + k.tipStart, k.tipSweep);
    }
    path.CloseFigure();
    AddHole(path, g, k.hole * g.r);
}

void PaintGear(CTableObject& t, Graphics& g, const GraphicsPath& path)
{
    const Gdiplus::SolidBrush fill(Gdiplus::Color::FromCOLORREF(t.m_clrFill));
    const Gdiplus::Pen pen(FillShade(t, -25), 1.0f);
    g.FillPath(&fill, &path);
    g.DrawPath(&pen, &path);
}

} // namespace

void CTableObject::Draw2DShape969(Graphics* pGraphics)
{
    GraphicsPath path(Gdiplus::FillModeAlternate);
    AddSplineGear(path, GearOf(*this));
    PaintGear(*this, *pGraphics, path);
}

void CTableObject::Draw2DShape970(Graphics* pGraphics)
{
    GraphicsPath path(Gdiplus::FillModeAlternate);
    AddArcGear(path, GearOf(*this), kNineTeeth);
    PaintGear(*this, *pGraphics, path);
}

void CTableObject::Draw2DShape971(Graphics* pGraphics)
{
    GraphicsPath path(Gdiplus::FillModeAlternate);
    AddArcGear(path, GearOf(*this), kTenTeeth);
    PaintGear(*this, *pGraphics, path);
}
