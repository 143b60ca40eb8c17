// The flat-faced 3D shapes: the radially shaded prisms 925 and 926, the boxes 930..932 and 934
// with three flat faces, and the boards 933 and 935. Only these take the table's pen width.
#include "core/FloatToInt.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "table/templates/chartshapes/ChartShapeShading.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// Shades darker by a lightness amount, as the solids name them.
Color Darker(const CTableObject& t, int amount) { return FillShade(t, -amount); }

// A face's corners in fractions of the area: x + fx * w, y + fy * h.
struct Corner {
    float fx, fy;
};
using Face = Corner[4];

PointF At(const ShapeArea& a, const Corner& c) { return PointF(a.x + c.fx * a.w, a.y + c.fy * a.h); }

void AddFace(GraphicsPath& path, const ShapeArea& a, const Face& face)
{
    const PointF p[] = {At(a, face[0]), At(a, face[1]), At(a, face[2]), At(a, face[3])};
    path.AddPolygon(p, 4);
}

// The prisms: the left, top and right faces around the near vertical edge at `near` (925 0.3,
// 926 0.7), shaded from that edge's top outwards.
struct Prism {
    float near;
    Face faces[3];
};
static constexpr Prism kPrism925 = {0.3f,
                                    {{{0.3f, 1}, {0, 0.75f}, {0, 0.25f}, {0.3f, 0.5f}},
                                     {{0.7f, 0}, {0, 0.25f}, {0.3f, 0.5f}, {1, 0.25f}},
                                     {{1, 0.25f}, {1, 0.75f}, {0.3f, 1}, {0.3f, 0.5f}}}};
static constexpr Prism kPrism926 = {0.7f,
                                    {{{0.7f, 1}, {1, 0.75f}, {1, 0.25f}, {0.7f, 0.5f}},
                                     {{0.3f, 0}, {1, 0.25f}, {0.7f, 0.5f}, {0, 0.25f}},
                                     {{0, 0.25f}, {0, 0.75f}, {0.7f, 1}, {0.7f, 0.5f}}}};
static constexpr ShadeStop kPrismStops[] = {{-80, 0.0f}, {-60, 0.157f}, {-40, 0.4124f}, {-20, 0.716f}, {0, 1.0f}};

void DrawPrism(CTableObject& t, Graphics& g, const Prism& prism)
{
    const ShapeArea a = ShapeAreaOf(t);
    GraphicsPath outline;
    for (const Face& face : prism.faces)
        AddFace(outline, a, face);
    const ShapeStops stops = StoreShadeStops(t, kPrismStops);
    SavedClip clip(g);
    clip.ClipTo(&outline);
    const int32_t cx = TruncToInt(a.x + prism.near * a.w), cy = TruncToInt(a.y + 0.5f * a.h), r = TruncToInt(a.h);
    GraphicsPath circle;
    AddWholePixelCircle(circle, cx, cy, r);
    FillWithRadialStops(g, circle, stops);
    clip.Restore();
    const Gdiplus::Pen pen(Darker(t, 60), float(t.m_nLineWidth));
    g.DrawPath(&pen, &outline);
}

// The boxes: left face in the fill colour, top face darker, right face lighter, each outlined.
void DrawBox(CTableObject& t, Graphics& g, const Face (&faces)[3])
{
    const ShapeArea a = ShapeAreaOf(t);
    const Gdiplus::SolidBrush brushes[] = {Gdiplus::SolidBrush(Color::FromCOLORREF(t.m_clrFill)),
                                           Gdiplus::SolidBrush(Darker(t, 15)), Gdiplus::SolidBrush(Darker(t, -20))};
    GraphicsPath paths[3];
    for (int32_t i = 0; i < 3; ++i) {
        AddFace(paths[i], a, faces[i]);
        g.FillPath(&brushes[i], &paths[i]);
    }
    const Gdiplus::Pen pen(Darker(t, 15), float(t.m_nLineWidth));
    for (const GraphicsPath& path : paths)
        g.DrawPath(&pen, &path);
}

// A cube or slab whose top face is `top` of the height, the near edge in the middle.
void DrawSlab(CTableObject& t, Graphics& g, float top)
{
    const float half = top / 2;
    const Face faces[3] = {{{0, half}, {0.5f, top}, {0.5f, 1}, {0, 1 - half}},
                           {{0, half}, {0.5f, top}, {1, half}, {0.5f, 0}},
                           {{0.5f, top}, {0.5f, 1}, {1, 1 - half}, {1, half}}};
    DrawBox(t, g, faces);
}

// A board in one colour: its silhouette and the three edges from the front face's top right
// corner. The back edge starts 5 pixels right of a parallel one, whatever the size.
void DrawBoard(CTableObject& t, Graphics& g, float front, float depth)
{
    const ShapeArea a = ShapeAreaOf(t);
    const float x = a.x, y = a.y, w = a.w, h = a.h;
    const PointF silhouette[] = {{x, y + h},
                                 {x, y + (1 - depth) * h},
                                 {x + (1 - front) * w + 5, y},
                                 {x + w, y},
                                 {x + w, y + depth * h},
                                 {x + front * w, y + h}};
    const PointF corner(x + front * w, y + (1 - depth) * h);
    GraphicsPath path;
    path.AddPolygon(silhouette, 6);
    for (const PointF& end : {PointF(x, y + (1 - depth) * h), PointF(x + front * w, y + h), PointF(x + w, y)}) {
        path.StartFigure();
        path.AddLine(corner, end);
    }
    const Gdiplus::SolidBrush fill(Color::FromCOLORREF(t.m_clrFill));
    const Gdiplus::Pen pen(Darker(t, 15), float(t.m_nLineWidth));
    g.FillPath(&fill, &path);
    g.DrawPath(&pen, &path);
}

} // namespace

void CTableObject::Draw3DShape925(Graphics* pGraphics) { DrawPrism(*this, *pGraphics, kPrism925); }
void CTableObject::Draw3DShape926(Graphics* pGraphics) { DrawPrism(*this, *pGraphics, kPrism926); }
void CTableObject::Draw3DShape930(Graphics* pGraphics) { DrawSlab(*this, *pGraphics, 0.5f); }
void CTableObject::Draw3DShape931(Graphics* pGraphics) { DrawSlab(*this, *pGraphics, 0.8f); }
void CTableObject::Draw3DShape932(Graphics* pGraphics) { DrawSlab(*this, *pGraphics, 0.9f); }
void CTableObject::Draw3DShape933(Graphics* pGraphics) { DrawBoard(*this, *pGraphics, 0.5f, 0.25f); }

void CTableObject::Draw3DShape934(Graphics* pGraphics)
{
    static constexpr Face kFaces[3] = {{{0.4f, 1}, {0, 0.75f}, {0, 0.5f}, {0.4f, 0.75f}},
                                       {{0.4f, 0.75f}, {0, 0.5f}, {0.6f, 0}, {1, 0.25f}},
                                       {{1, 0.25f}, {1, 0.5f}, {0.4f, 1}, {0.4f, 0.75f}}};
    DrawBox(*this, *pGraphics, kFaces);
}

void CTableObject::Draw3DShape935(Graphics* pGraphics) { DrawBoard(*this, *pGraphics, 0.75f, 0.15f); }
