// Symbol pictograms 1 to 10: cup, umbrella, cigarette, trolley, monitor, mobile phone,
// telephone, coffee cup and the two puzzle pieces.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/catalog/SymbolFrame.h"

#include <cmath>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;
using symbol::Chain;
using symbol::Frame;
using D = CDrawObject;

namespace {

// The largest side a puzzle's knobs and sockets may take, as a fraction of the width.
constexpr float kPuzzleCap = 0.25f;

// The umbrella's four parts, each a figure of its own; c, e and u are the canopy's top, the
// rim's points and the scallops' control height.
struct Canopy {
    // The dome's ellipse starts at c and is a2 high, so its widest level is c + a2/2 = 0.57 a2,
    // which is e. With a1 = 0.1 and a2 = 0.8 this gives c = 0.056, e = 0.456 and u = 0.376. A
    // scallop whose two control points lie at u rises three quarters of the way from e to u.
    float c, e, u;
    Canopy(float a1, float a2) : c(0.07f * a2), e(0.57f * a2), u(0.57f * a2 - a1 * a2) {}
};

void AddUmbrellaShaft(GraphicsPath* p, const Frame& f, float a1, float a2)
{
    Chain k(p);
    // This is the inner curve of the hook, run left to right through its bottom. Its height mixes
    // h and w so that the hook stays 0.2 a1 w thick: in a 100 by 100 frame with a1 = 0.1 and a2 =
    // 0.8 it spans x 41 to 49 and ends at y 98, while the outer arc spans 39 to 51 and ends at
    // 100.
    k.Arc(RectF(f.x + (0.5f - 0.9f * a1) * f.w, f.y + (1.0f - 0.25f * a2) * f.h, 0.8f * a1 * f.w,
                0.25f * a2 * f.h - 0.2f * a1 * f.w),
          180.0f, -180.0f);
    k.To({f.P(0.5f - 0.1f * a1, 0.0f), f.P(0.5f + 0.1f * a1, 0.0f)});
    k.Arc(f.Box(0.5f - 1.1f * a1, 1.0f - 0.25f * a2, 1.2f * a1, 0.25f * a2), 0.0f, 180.0f);
    k.Close();
}

void AddUmbrellaRightPanel(GraphicsPath* p, const Frame& f, const Canopy& q, float a2)
{
    Chain k(p);
    // The quarter arc runs from the top (0.5, c) to the right rim (1, e), the very point where the
    // scallop begins.
    k.Arc(f.Box(0.0f, q.c, 1.0f, a2), -90.0f, 90.0f);
    k.Bezier(f.P(1.0f, q.e), f.P(1.0f, q.u), f.P(0.75f, q.u), f.P(0.75f, q.e));
    k.Bezier(f.P(0.75f, q.e), f.P(0.75f, q.u), f.P(0.75f, q.c), f.P(0.5f, q.c));
    k.Close();
}

void AddUmbrellaMiddlePanel(GraphicsPath* p, const Frame& f, const Canopy& q)
{
    Chain k(p);
    // The ribs use the same control points as the side panels' ribs, in reverse order, so
    // neighbouring panels share one exact edge. Changing a rib in one panel alone would open a gap
    // or an overlap.
    k.Bezier(f.P(0.5f, q.c), f.P(0.75f, q.c), f.P(0.75f, q.u), f.P(0.75f, q.e));
    k.Bezier(f.P(0.75f, q.e), f.P(0.75f, q.u), f.P(0.25f, q.u), f.P(0.25f, q.e));
    k.Bezier(f.P(0.25f, q.e), f.P(0.25f, q.u), f.P(0.25f, q.c), f.P(0.5f, q.c));
}

void AddUmbrellaLeftPanel(GraphicsPath* p, const Frame& f, const Canopy& q, float a2)
{
    Chain k(p);
    k.Bezier(f.P(0.5f, q.c), f.P(0.25f, q.c), f.P(0.25f, q.u), f.P(0.25f, q.e));
    k.Bezier(f.P(0.25f, q.e), f.P(0.25f, q.u), f.P(0.0f, q.u), f.P(0.0f, q.e));
    k.Arc(f.Box(0.0f, q.c, 1.0f, a2), 180.0f, 90.0f);
    k.Close();
}

// The monitor's parts; `neck` is the neck's width as a multiple of A1 (the fill paints it
// wider than the outline).
void AddMonitorScreen(GraphicsPath* p, const Frame& f, float a1)
{
    p->AddRectangle(f.Box(0.0f, 0.0f, 1.0f, a1));
}
void AddMonitorInnerScreen(GraphicsPath* p, const Frame& f, float a1, float a2)
{
    // The margin is the fraction a2 of the screen's own width and height, hence a1 a2 vertically.
    // With a1 = 0.7 and a2 = 0.1 the inner screen covers 0.1 to 0.9 across and 0.07 to 0.63 down.
    p->AddRectangle(f.Box(a2, a1 * a2, 1.0f - 2.0f * a2, a1 - 2.0f * a1 * a2));
}
void AddMonitorFoot(GraphicsPath* p, const Frame& f, float a1)
{
    p->AddEllipse(f.Box(0.5f - 0.45f * a1, 0.9f, 0.9f * a1, 0.1f));
}
void AddMonitorNeck(GraphicsPath* p, const Frame& f, float a1, float neck)
{
    // The neck reaches 0.91 h although the foot starts at 0.9 h; the small overlap keeps the two
    // joined where the ellipse curves away.
    p->AddRectangle(f.Box(0.5f - 0.5f * neck * a1, a1, neck * a1, 0.91f - a1));
}
void AddMonitorButtons(GraphicsPath* p, const Frame& f, float a1, float a2)
{
    // The diameter comes from the width on both axes, so the buttons stay round. They start a
    // fifth of the way down the margin below the inner screen: at 0.644 h for a1 = 0.7 and a2 =
    // 0.1, where that margin runs from 0.63 h to 0.7 h.
    const float d = 0.04f * a1 * f.w;
    for (float left : {0.3f, 0.36f, 0.42f})
        p->AddEllipse(f.x + (0.5f + left * a1) * f.w, f.y + (a1 - 0.8f * a1 * a2) * f.h, d, d);
}

// The coffee cup's handle, a loop drawn there and back.
void AddCoffeeHandle(GraphicsPath* p, const Frame& f, float a1, float a2)
{
    // The handle's lower end sits a fixed 4 units above the cup's base at (1 - a2) h, and this
    // distance does not scale with the shape.
    const float k = f.y + (1.0f - a2) * f.h - 4.0f;
    const PointF p0 = f.P(0.5f + 0.38f * a1, 0.6f), p1 = f.P(1.0f, 0.6f);
    const PointF p2(f.x + (0.5f + 0.38f * a1) * f.w, k), p3(f.x + (0.5f + 0.27f * a1) * f.w, k);
    Chain c(p);
    c.Bezier(p0, p1, p2, p3);
    c.Bezier(p3, p2, p1, p0);
}

} // namespace

void CDrawObject::BuildSymbolCupPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const float l = 0.5f - a2 / 2.0f, r = 0.5f + a2 / 2.0f;
    // The square is sized from the width and centred at height a1 h, so its lower half is a true
    // semicircle that meets both straight walls.
    const RectF bowl(x + l * w, y + a1 * h - a2 * w / 2.0f, a2 * w, a2 * w);
    Chain b(pPath);
    b.To({f.P(l, 0.0f), f.P(r, 0.0f), f.P(r, a1)});
    b.Arc(bowl, 0.0f, 180.0f);
    b.Close();

    Chain s(pPath);
    // The short arc from the bottom of the bowl to 85 degrees serves to find where the stem's
    // right side leaves the bowl. With w = 100 and a2 = 0.6 the radius is 30, so that point is
    // about 2.6 right of the centre and the mirrored stem is about 5.2 wide. The end point has to
    // be read before more lines are added.
    s.Arc(bowl, 90.0f, -5.0f);
    PointF P;
    pPath->GetLastPoint(&P);
    const float mirror = 2.0f * (x + 0.5f * w) - P.X;
    s.To({PointF(P.X, y + (1.0f - 0.15f * a1) * h), f.P(r, 1.0f - 0.05f * a1), f.P(r, 1.0f), f.P(l, 1.0f),
          f.P(l, 1.0f - 0.05f * a1), PointF(mirror, y + (1.0f - 0.15f * a1) * h), PointF(mirror, P.Y)});
    s.Close();
}

void CDrawObject::BuildSymbolUmbrellaPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const Canopy q(a1, a2);
    AddUmbrellaShaft(pPath, f, a1, a2);
    AddUmbrellaRightPanel(pPath, f, q, a2);
    AddUmbrellaMiddlePanel(pPath, f, q);
    AddUmbrellaLeftPanel(pPath, f, q, a2);
}

// The brush is ignored because each part has its own colour: the line colour for the shaft, the
// second fill colour for the side panels and the first for the middle. The shaft goes first so
// that the canopy covers its upper end.
void CDrawObject::FillSymbolUmbrella(Graphics* pGraphics, Gdiplus::Brush*)
{
    const RectF r = ShapeRectF();
    const Frame f{r.X, r.Y, r.Width, r.Height};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const Canopy q(a1, a2);
    GraphicsPath part;
    AddUmbrellaShaft(&part, f, a1, a2);
    FillSymbolPart(pGraphics, &part, SymbolLineArgb());
    part.Reset();
    AddUmbrellaRightPanel(&part, f, q, a2);
    FillSymbolPart(pGraphics, &part, SymbolFill2Argb());
    part.Reset();
    AddUmbrellaMiddlePanel(&part, f, q);
    FillSymbolPart(pGraphics, &part, SymbolFillArgb());
    part.Reset();
    AddUmbrellaLeftPanel(&part, f, q, a2);
    FillSymbolPart(pGraphics, &part, SymbolFill2Argb());
}

void CDrawObject::BuildSymbolSmokingPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a2 = CatalogRatio(m_fAdjust2);
    // The smoke starts a fixed 6 units above the cigarette's upper edge. Only these end points
    // follow A2; the rest of each plume keeps its place in the frame.
    const float s = y + a2 * h - 6.0f;
    pPath->AddRectangle(f.Box(0.0f, a2, 0.7f, 1.0f - a2));
    pPath->AddRectangle(f.Box(0.75f, a2, 0.05f, 1.0f - a2));
    pPath->AddRectangle(f.Box(0.85f, a2, 0.05f, 1.0f - a2));
    const auto at = [&](float a) { return PointF(x + a * w, s); };

    Chain first(pPath);
    first.Curve({at(0.75f), f.P(0.75f, 0.65f), f.P(0.55f, 0.6f), f.P(0.5f, 0.5f), f.P(0.55f, 0.4f), f.P(0.45f, 0.25f),
                 f.P(0.5f, 0.05f)});
    // The second curve comes back down a little to the right, so the plume has a width. The chain
    // draws its short tip, and Close draws its foot over the stripe from 0.75 to 0.8.
    first.Curve({f.P(0.55f, 0.05f), f.P(0.5f, 0.25f), f.P(0.6f, 0.4f), f.P(0.55f, 0.5f), f.P(0.6f, 0.58f),
                 f.P(0.8f, 0.63f), at(0.8f)});
    first.Close();

    Chain second(pPath);
    second.Curve({at(0.85f), f.P(0.85f, 0.65f), f.P(0.9f, 0.5f), f.P(0.7f, 0.35f), f.P(0.8f, 0.2f), f.P(0.75f, 0.08f),
                  f.P(0.6f, 0.02f)});
    second.Curve({f.P(0.65f, 0.0f), f.P(0.8f, 0.06f), f.P(0.85f, 0.2f), f.P(0.75f, 0.35f), f.P(0.95f, 0.5f),
                   f.P(0.9f, 0.65f), at(0.9f)});
    second.Close();
}

void CDrawObject::BuildSymbolTrolleyPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const float g = y + h;
    pPath->AddEllipse(x + 0.15f * w, g - 0.2f * w, 0.2f * w, 0.2f * w);
    pPath->AddEllipse(x + 0.5f * w, g - 0.2f * w, 0.2f * w, 0.2f * w);
    // Heights here are measured up from the ground in widths, like the wheels. For w = 100 the
    // wheels reach 20 up and the chassis lies from 22 to 30, whatever the height, while the push
    // handle and the basket's top follow h.
    const auto at = [&](float a, float up) { return PointF(x + a * w, g - up * w); };

    Chain frame(pPath);
    frame.To({at(0.15f, 0.3f), at(0.62f, 0.3f), f.P(0.77f, 0.05f), f.P(1.0f, 0.0f), f.P(1.0f, 0.058f), f.P(0.84f, 0.11f),
              at(0.68f, 0.22f), at(0.15f, 0.22f)});
    frame.Close();

    Chain basket(pPath);
    // The basket's rim is placed by the height and its floor a2 w above the ground, so A2 sets how
    // deep it hangs; its right side leans inwards to 0.8 a1.
    basket.To({f.P(0.0f, 0.07f), f.P(a1, 0.07f), at(0.8f * a1, a2), at(0.15f, a2)});
    basket.Close();
}

void CDrawObject::BuildSymbolMonitorPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    AddMonitorScreen(pPath, f, a1);
    AddMonitorInnerScreen(pPath, f, a1, a2);
    AddMonitorFoot(pPath, f, a1);
    AddMonitorNeck(pPath, f, a1, 0.3f);
    AddMonitorButtons(pPath, f, a1, a2);
}

// Later parts cover earlier ones, so the inner screen must follow the frame and the buttons come
// last. Reset between parts stops a new colour from repainting the previous figures.
void CDrawObject::FillSymbolMonitor(Graphics* pGraphics, Gdiplus::Brush*)
{
    const RectF r = ShapeRectF();
    const Frame f{r.X, r.Y, r.Width, r.Height};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    GraphicsPath part;
    AddMonitorScreen(&part, f, a1);
    FillSymbolPart(pGraphics, &part, SymbolLineArgb());
    part.Reset();
    AddMonitorInnerScreen(&part, f, a1, a2);
    FillSymbolPart(pGraphics, &part, SymbolFillArgb());
    part.Reset();
    AddMonitorFoot(&part, f, a1);
    FillSymbolPart(pGraphics, &part, SymbolLineArgb());
    part.Reset();
    AddMonitorNeck(&part, f, a1, 0.4f);
    FillSymbolPart(pGraphics, &part, SymbolLineArgb());
    part.Reset();
    AddMonitorButtons(&part, f, a1, a2);
    FillSymbolPart(pGraphics, &part, SymbolFill2Argb());
}

namespace {

// The phone's screen, keypad and aerial, which its fill paints again in the fill colour.
void AddPhoneFace(CDrawObject& shape, GraphicsPath* p, const Frame& f, float a1)
{
    // The rounded rectangle builder is a member of the shape, which is why this free function
    // takes the object as well as the path.
    shape.BuildCommonShapeRoundRectanglePath(p, f.x + 0.5f * f.w - 0.5f * a1 * f.w, f.y + 0.15f * f.h + 0.25f * a1 * f.w,
                                             a1 * f.w, 0.2125f * f.h);
    // With a1 = 0.5 the columns start at 0.1, 0.4 and 0.7 of the width and each key is 0.16 wide,
    // so a larger A1 widens the screen but narrows the keys. The rows are 0.1275 h apart.
    const float lefts[3] = {0.2f * a1, 0.375f + 0.05f * a1, 0.75f - 0.1f * a1};
    const float tops[3] = {0.5325f, 0.66f, 0.7875f};
    for (float top : tops)
        for (float left : lefts)
            p->AddRectangle(RectF(f.x + left * f.w, f.y + top * f.h + 0.15f * a1 * f.w, (0.2f - 0.08f * a1) * f.w,
                                  0.068f * f.h));
    const float L = f.x + 0.5f * f.w - 0.5f * a1 * f.w, R = L + 0.04f * f.h;
    // The aerial stops one unit above the body's top edge at 0.15 h, and its left side lines up
    // with the screen's.
    const float foot = f.y + 0.15f * f.h - 1.0f, top = f.y + 0.01f * f.h;
    Chain aerial(p);
    aerial.To({PointF(L, foot), PointF(L, top)});
    aerial.Bezier(PointF(L, top), PointF(L, f.y), PointF(R, f.y), PointF(R, top));
    aerial.To({PointF(R, foot)});
    aerial.Close();
}

} // namespace

void CDrawObject::BuildSymbolMobilePhonePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    BuildCommonShapeRoundRectanglePath(pPath, x, y + 0.15f * h, w, 0.85f * h);
    AddPhoneFace(*this, pPath, f, CatalogRatio(m_fAdjust1));
}

void CDrawObject::FillSymbolMobilePhone(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    // Under the alternate rule the screen and keys are holes in the body; they are filled again.
    FillSymbolTemplate(pGraphics, pBrush, &D::BuildSymbolMobilePhonePath);
    const RectF r = ShapeRectF();
    GraphicsPath face;
    AddPhoneFace(*this, &face, Frame{r.X, r.Y, r.Width, r.Height}, CatalogRatio(m_fAdjust1));
    FillSymbolPart(pGraphics, &face, SymbolFillArgb());
}

void CDrawObject::BuildSymbolTelephonePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a2 = CatalogRatio(m_fAdjust2);
    Chain grip(pPath);
    grip.Bezier(f.P(a2, 1.0f), f.P(0.0f, 1.0f), f.P(0.0f, 0.0f), f.P(a2, 0.0f));
    // The inner curve runs back down from 0.2 h to 0.8 h, and the chain's joining line and Close
    // form the two ends of the grip. At a2 = 0.5 it starts at 0.2 + 0.3 = 0.5, directly below the
    // outer curve's end, so those ends are vertical.
    grip.Bezier(f.P(0.2f + 0.6f * a2, 0.2f), f.P(0.2f, 0.2f), f.P(0.2f, 0.8f), f.P(0.2f + 0.6f * a2, 0.8f));
    grip.Close();

    Chain ear(pPath);
    ear.To({f.P(1.1f * a2, 0.0f), f.P(1.3f * a2, 0.0f), f.P(0.2f + 0.9f * a2, 0.2f), f.P(0.2f + 0.7f * a2, 0.2f)});
    ear.Close();

    Chain mouth(pPath);
    mouth.To({f.P(1.1f * a2, 1.0f), f.P(1.3f * a2, 1.0f), f.P(1.3f * a2, 0.8f), f.P(1.1f * a2, 0.8f)});
    mouth.Close();
}

void CDrawObject::BuildSymbolCoffeePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const RectF rim = f.Box(0.5f - 0.35f * a1, 0.5f, 0.7f * a1, 0.65f * a2);
    Chain cup(pPath);
    // Only the front half of the rim belongs to the cup's outline. The sweep ends on the right at
    // the rim's middle height, 0.5 + 0.325 a2, where the right wall starts.
    cup.Arc(rim, 180.0f, -180.0f);
    cup.Bezier(f.P(0.5f + 0.35f * a1, 0.5f + 0.325f * a2), f.P(0.5f + 0.4f * a1, 0.5f + 0.325f * a2),
               f.P(0.5f + 0.4f * a1, 1.0f - a2), f.P(0.5f + 0.15f * a1, 1.0f - a2));
    cup.Bezier(f.P(0.5f - 0.15f * a1, 1.0f - a2), f.P(0.5f - 0.35f * a1, 1.0f - a2),
               f.P(0.45f - 0.35f * a1, 0.5f + 0.325f * a2), f.P(0.5f - 0.35f * a1, 0.5f + 0.325f * a2));
    cup.Close();

    pPath->StartFigure();
    // A full turn over the same box adds the back of the rim, in a figure of its own so that it
    // does not join the cup's outline.
    pPath->AddArc(rim, 180.0f, 360.0f);

    // Three wisps, each there and back through five points whose x alternates.
    struct Wisp {
        float xEven, xOdd;
        float ys[5];
    };
    static constexpr Wisp kWisps[] = {
        {0.5f, 0.46f, {0.53f, 0.42f, 0.32f, 0.22f, 0.12f}},
        {0.5f, 0.54f, {0.42f, 0.32f, 0.22f, 0.12f, 0.02f}},
        {0.58f, 0.54f, {0.53f, 0.42f, 0.32f, 0.22f, 0.12f}},
    };
    for (const Wisp& wisp : kWisps) {
        PointF pts[5], back[5];
        for (int i = 0; i < 5; ++i) {
            pts[i] = f.P(i % 2 == 0 ? wisp.xEven : wisp.xOdd, wisp.ys[i]);
            // The reversed copy makes the second curve retrace the first, so a wisp encloses no
            // area and shows up in the outline only. The first wisp, for example, swings between x
            // 0.5 and 0.46 while rising from 0.53 h to 0.12 h.
            back[4 - i] = pts[i];
        }
        // Without a new figure a straight line would link this wisp to the end of the one before.
        pPath->StartFigure();
        pPath->AddCurve(pts, 5);
        pPath->AddCurve(back, 5);
    }

    AddCoffeeHandle(pPath, f, a1, a2);
}

void CDrawObject::FillSymbolCoffee(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillSymbolTemplate(pGraphics, pBrush, &D::BuildSymbolCoffeePath);
    const RectF r = ShapeRectF();
    const float a1 = CatalogRatio(m_fAdjust1);
    GraphicsPath handle;
    AddCoffeeHandle(&handle, Frame{r.X, r.Y, r.Width, r.Height}, a1, CatalogRatio(m_fAdjust2));
    // The handle is a line without area, so the template's fill cannot show it; its stroke scales
    // with A1 and the width rather than with the line width.
    StrokeSymbolPart(pGraphics, &handle, 0.02f * a1 * r.Width);
}

namespace {

// Both ratios of a puzzle piece capped at 0.25 in the object, and read back as a builder reads them.
void CapPuzzleRatios(float& a1, float& a2)
{
    // The references are the object's own fields, so building a puzzle path permanently lowers a
    // larger ratio: 0.4 becomes 0.25 while 0.1 stays. Repeating the call changes nothing further.
    if (a1 > kPuzzleCap)
        a1 = kPuzzleCap;
    if (a2 > kPuzzleCap)
        a2 = kPuzzleCap;
}

} // namespace

void CDrawObject::BuildSymbolPuzzle1Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // The cap has to come before the ratios are read, or this build would still use the larger
    // values.
    CapPuzzleRatios(m_fAdjust1, m_fAdjust2);
    const Frame f{x, y, w, h};
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const float d1 = a1 * w, d2 = a2 * w;
    // The body is inset by slightly more than a knob's diameter on the left and right to make room
    // for the knobs. With w = 100 and a1 = 0.25 it spans 25.125 to 74.875, and the right knob
    // fills 75 to 100.
    const float left = 1.005f * a1, right = 1.0f - 1.005f * a1;
    const auto X = [&](float a) { return x + a * w; };
    Chain k(pPath);
    // Top edge with a socket hanging into the piece.
    k.To({f.P(left, 0.0f), f.P(0.4f - 0.5f * a2, 0.0f), PointF(X(0.4f - 0.5f * a2), y + 0.01f * d2)});
    // A sweep of 300 degrees leaves a 60 degree mouth, whose chord equals the radius, d2/2. The
    // arc thus begins at 0.4 - 0.5 a2 and ends at 0.4, in line with the edge points on either
    // side. The negative sign makes the outline bulge into the piece.
    k.Arc(RectF(X(0.4f - 0.75f * a2), y + 0.01f * d2, d2, d2), -120.0f, -300.0f);
    k.To({f.P(0.4f, 0.0f), f.P(right, 0.0f)});
    // Right edge with a knob standing out.
    k.To({PointF(X(right), y + 0.4f * h - 0.5f * d1), PointF(X(1.0f - a1), y + 0.4f * h - 0.5f * d1)});
    // The positive sweep turns the outline outwards. Starting at 210 degrees puts the arc's first
    // point at 0.4 h - 0.5 d1 and its last at 0.4 h, the level where the edge continues.
    k.Arc(RectF(X(1.0f - a1), y + 0.4f * h - 0.75f * d1, d1, d1), 210.0f, 300.0f);
    k.To({f.P(right, 0.4f), f.P(right, 1.0f)});
    // Bottom edge with a socket rising into the piece.
    k.To({f.P(0.6f + 0.5f * a2, 1.0f), PointF(X(0.6f + 0.5f * a2), y + h - 0.01f * d2)});
    k.Arc(RectF(X(0.6f - 0.25f * a2), y + h - 1.01f * d2, d2, d2), 60.0f, -300.0f);
    k.To({f.P(0.6f, 1.0f), f.P(left, 1.0f)});
    // Left edge with a knob standing out.
    k.To({PointF(X(left), y + 0.6f * h + 0.5f * d1), PointF(X(0.995f * a1), y + 0.6f * h + 0.5f * d1)});
    k.Arc(RectF(X(-0.005f * a1), y + 0.6f * h - 0.25f * d1, d1, d1), 30.0f, 300.0f);
    k.To({f.P(left, 0.6f)});
    k.Close();
}

void CDrawObject::BuildSymbolPuzzle2Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    CapPuzzleRatios(m_fAdjust1, m_fAdjust2);
    const float a1 = CatalogRatio(m_fAdjust1), a2 = CatalogRatio(m_fAdjust2);
    const float d1 = a1 * w, d2 = a2 * w;
    // Here the inset is at the top and bottom, because this piece has its knobs there and its
    // sockets at the sides. It is still measured in widths, since d2 is.
    const float top = y + 1.005f * d2, bottom = y + h - 1.005f * d2;
    const auto X = [&](float a) { return x + a * w; };
    Chain k(pPath);
    // Top edge with a knob standing up.
    k.To({PointF(x, top), PointF(X(0.6f), top), PointF(X(0.6f), y + d2)});
    // The mouth spans 0.6 to 0.6 + 0.5 a2, the same stretch as the first piece's bottom socket.
    // With equal frames and ratios the other three sides match their counterparts too, so moving a
    // knob here means moving the socket there.
    k.Arc(RectF(X(0.6f - 0.25f * a2), y, d2, d2), 120.0f, 300.0f);
    k.To({PointF(X(0.6f + 0.5f * a2), top), PointF(x + w, top)});
    // Right edge with a socket.
    k.To({PointF(x + w, y + 0.6f * h), PointF(X(1.0f - 0.01f * a1), y + 0.6f * h)});
    k.Arc(RectF(X(1.0f - 1.01f * a1), y + 0.6f * h - 0.25f * d1, d1, d1), -30.0f, -300.0f);
    k.To({PointF(x + w, y + 0.6f * h + 0.5f * d1), PointF(x + w, bottom)});
    // Bottom edge with a knob hanging down.
    k.To({PointF(X(0.4f), bottom), PointF(X(0.4f), y + h - d2)});
    k.Arc(RectF(X(0.4f - 0.75f * a2), y + h - d2, d2, d2), -60.0f, 300.0f);
    k.To({PointF(X(0.4f - 0.5f * a2), bottom), PointF(x, bottom)});
    // Left edge with a socket.
    k.To({PointF(x, y + 0.4f * h), PointF(X(0.01f * a1), y + 0.4f * h)});
    // The mouth runs from 0.4 h up to 0.4 h - 0.5 d1, where the next line returns to the left edge
    // and Close finishes it up to the top corner.
    k.Arc(RectF(X(0.01f * a1), y + 0.4f * h - 0.75f * d1, d1, d1), 150.0f, -300.0f);
    k.To({PointF(x, y + 0.4f * h - 0.5f * d1)});
    k.Close();
}
