// The round 3D shapes: cylinders and discs 927..929, tubes 936..938 and spheres 939..941,
// shaded with five stops kept in the object's gradient block and outlined 1 pixel wide.
#include "core/FloatToInt.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "table/templates/chartshapes/ChartShapeShading.h"

#include <cmath>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace {

static constexpr ShadeStop kBarrelStops[] = {{-60, 0.0f}, {-30, 0.117f}, {0, 0.3124f}, {-30, 0.516f}, {-60, 1.0f}};

// How a cylinder or tube lies: its body outline, the end face filled flat and what is stroked.
enum class Barrel {
    Upright,       // 927..929: the body with the whole top rim
    UprightTube,   // 936: the body without the top rim's upper half
    EndLeft,       // 937: lying, the end face on the left
    EndRight       // 938: lying, the end face on the right
};

// The body of an upright barrel with end ellipses `e` high, and the end face.
RectF AddUprightBody(GraphicsPath& path, const ShapeArea& a, float e, bool rim)
{
    const float x = a.x, y = a.y, w = a.w, h = a.h;
    path.AddArc(x, y, w, e, 180.0f, -180.0f);
    path.AddLine(x + w, y + e / 2, x + w, y + e / 2 + (h - e));
    path.AddArc(x, y + h - e, w, e, 0.0f, 180.0f);
    path.AddLine(x, y + h - e / 2, x, y + e / 2);
    path.CloseFigure();
    if (rim)
        path.AddArc(x, y, w, e, 180.0f, 360.0f);
    return RectF(x, y, w, e);
}

// The body of a lying tube with end ellipses 0.6 h wide, and the end face on its side.
RectF AddLyingBody(GraphicsPath& path, const ShapeArea& a, bool endLeft)
{
    const float x = a.x, y = a.y, w = a.w, h = a.h, e = 0.6f * h;
    const RectF left(x, y, e, h), right(x + w - e, y, e, h);
    if (endLeft) {
        path.AddArc(right, -90.0f, 180.0f);
        path.AddLine(x + w - 0.3f * h, y + h, x + 0.3f * h, y + h);
        path.AddArc(left, 90.0f, -180.0f);
        path.AddLine(x + 0.3f * h, y, x + w - 0.3f * h, y);
    } else {
        path.AddArc(left, 90.0f, 180.0f);
        path.AddLine(x + 0.3f * h, y, x + w - 0.3f * h, y);
        path.AddArc(right, -90.0f, -180.0f);
        path.AddLine(x + w - 0.3f * h, y + h, x + 0.3f * h, y + h);
    }
    path.CloseFigure();
    return endLeft ? left : right;
}

void DrawBarrel(CTableObject& t, Graphics& g, Barrel kind, float endHeight)
{
    const ShapeArea a = ShapeAreaOf(t);
    GraphicsPath body;
    RectF end;
    float angle = 0.0f;
    switch (kind) {
    case Barrel::Upright: end = AddUprightBody(body, a, endHeight * a.h, true); break;
    case Barrel::UprightTube: end = AddUprightBody(body, a, 0.6f * a.w, false); break;
    case Barrel::EndLeft:
    case Barrel::EndRight:
        end = AddLyingBody(body, a, kind == Barrel::EndLeft);
        angle = 90.0f;
        break;
    }
    const ShapeStops stops = StoreShadeStops(t, kBarrelStops);
    Gdiplus::LinearGradientBrush shading(a.Rect(), stops.colors[0], stops.colors[4], angle, FALSE);
    shading.SetGammaCorrection(TRUE);
    shading.SetInterpolationColors(stops.colors, stops.positions, 5);
    const Gdiplus::SolidBrush fill(Color::FromCOLORREF(t.m_clrFill));
    const Gdiplus::Pen pen(FillShade(t, -60), 1.0f);
    g.FillPath(&shading, &body);
    g.FillEllipse(&fill, end);
    g.DrawPath(&pen, &body);
    if (kind == Barrel::EndLeft || kind == Barrel::EndRight)
        g.DrawEllipse(&pen, end);
}

// A sphere of diameter min(w, h) at the top-left, lit from the highlight point.
struct Sphere {
    float hx, hy;     // the highlight point in diameters from the corner
    bool diagonal;    // gradient radius sqrt(2 d^2) instead of d
    ShadeStop stops[5];
    int16_t outline;  // the outline's lightness change
};
static constexpr Sphere kSpheres[] = {
    {1.0f / 6, 1.0f / 6, true, {{-140, 0.0f}, {-120, 0.387f}, {-90, 0.5124f}, {-50, 0.816f}, {0, 1.0f}}, 0},
    {0.25f, 0.25f, false, {{-140, 0.0f}, {-120, 0.157f}, {-90, 0.4124f}, {-50, 0.716f}, {0, 1.0f}}, -120},
    {0.6f, 0.25f, false, {{-140, 0.0f}, {-120, 0.157f}, {-90, 0.4124f}, {-50, 0.716f}, {0, 1.0f}}, -120},
};

void DrawSphere(CTableObject& t, Graphics& g, const Sphere& s)
{
    const ShapeArea a = ShapeAreaOf(t);
    const float d = a.Min();
    GraphicsPath sphere;
    sphere.AddEllipse(a.x, a.y, d, d);
    const ShapeStops stops = StoreShadeStops(t, s.stops);
    SavedClip clip(g);
    clip.ClipTo(&sphere);
    const Gdiplus::SolidBrush fill(Color::FromCOLORREF(t.m_clrFill));
    g.FillPath(&fill, &sphere);
    const int32_t cx = TruncToInt(a.x + s.hx * d), cy = TruncToInt(a.y + s.hy * d);
    const int32_t r = TruncToInt(s.diagonal ? std::sqrt(2 * d * d) : d);
    GraphicsPath light;
    AddWholePixelCircle(light, cx, cy, r);
    FillWithRadialStops(g, light, stops);
    clip.Restore();
    const Gdiplus::Pen pen(FillShade(t, s.outline), 1.0f);
    g.DrawPath(&pen, &sphere);
}

} // namespace

void CTableObject::Draw3DShape927(Graphics* pGraphics) { DrawBarrel(*this, *pGraphics, Barrel::Upright, 0.4f); }
void CTableObject::Draw3DShape928(Graphics* pGraphics) { DrawBarrel(*this, *pGraphics, Barrel::Upright, 0.85f); }
void CTableObject::Draw3DShape929(Graphics* pGraphics) { DrawBarrel(*this, *pGraphics, Barrel::Upright, 0.93f); }
void CTableObject::Draw3DShape936(Graphics* pGraphics) { DrawBarrel(*this, *pGraphics, Barrel::UprightTube, 0.0f); }
void CTableObject::Draw3DShape937(Graphics* pGraphics) { DrawBarrel(*this, *pGraphics, Barrel::EndLeft, 0.0f); }
void CTableObject::Draw3DShape938(Graphics* pGraphics) { DrawBarrel(*this, *pGraphics, Barrel::EndRight, 0.0f); }
void CTableObject::Draw3DShape939(Graphics* pGraphics) { DrawSphere(*this, *pGraphics, kSpheres[0]); }
void CTableObject::Draw3DShape940(Graphics* pGraphics) { DrawSphere(*this, *pGraphics, kSpheres[1]); }
void CTableObject::Draw3DShape941(Graphics* pGraphics) { DrawSphere(*this, *pGraphics, kSpheres[2]); }
