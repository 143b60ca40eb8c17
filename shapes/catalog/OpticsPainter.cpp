// The Optics library (category 54): mirrors with hatched backs, lens symbols and bodies,
// prisms, a glass block, the light source, the eye, the object marker, and the lens axis and
// refraction constructions that follow the anchor.
#include "shapes/CDrawObject.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "shapes/catalog/CatalogLabels.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The kinds whose outline is only the stored frame, not stroked.
bool IsFrameOnly(int32_t kind)
{
    // For these kinds BuildOpticsPath adds a bare rectangle, or nothing for 12, and DrawOptics
    // draws the visible lines itself. Kind 19 has the same rectangle but is not listed, so there
    // the rectangle is the drawing.
    static constexpr int32_t kFrameOnly[] = {1, 2, 3, 4, 7, 8, 12, 13, 14, 15, 20};
    return std::find(std::begin(kFrameOnly), std::end(kFrameOnly), kind) != std::end(kFrameOnly);
}

// Kinds 18, 19 and 21 are stroked like these but take no brush.
bool IsFilled(int32_t kind)
{
    return kind == 5 || kind == 6 || kind == 9 || kind == 16 || kind == 17;
}

// The steps first to last of a run of ticks `pitch` apart from `origin` that can meet the
// visible span [lo, hi] (a tick reaching one pitch either way), within [0, count).
struct Span {
    int64_t first, last;
};
// The range is widened by a step at both ends and then clamped: origin 0, pitch 8, count 100 and a
// span of 80 to 160 give steps 9 to 21. The pitch must be above zero. A span well outside the run
// gives first > last, so the callers' loops do not start.
Span VisibleSteps(double origin, double pitch, int64_t count, double lo, double hi)
{
    // The negated comparison also catches a NaN bound; {0, -1} is the empty range.
    if (count <= 0 || !(hi >= lo))
        return {0, -1};
    const double a = std::floor((lo - origin) / pitch) - 1.0, b = std::ceil((hi - origin) / pitch) + 1.0;
    // Clamping happens in double, before the cast, because converting a value outside the range of
    // int64_t is undefined.
    const int64_t first = int64_t(std::max(0.0, std::min(a, double(count))));
    const int64_t last = int64_t(std::max(-1.0, std::min(b, double(count - 1))));
    return {first, last};
}

RectF VisibleArea(Graphics* pGraphics)
{
    RectF visible;
    // When the bounds cannot be had, a huge area takes their place so that ticks are not skipped
    // by mistake; the tick count still limits the loops.
    if (pGraphics->GetVisibleClipBounds(&visible) != Gdiplus::Ok)
        return RectF(-1e9f, -1e9f, 2e9f, 2e9f);
    return visible;
}

// The arms are 10 pixels whatever the size. The convex symbol has a full-height shaft with arms
// folding back from its ends; the other has a shaft 10 pixels shorter at both ends, with arms
// spreading out to the top and bottom edges.
void LensLines(Graphics* g, Pen* pen, float x, float y, float h, float cx, bool bConvex)
{
    if (bConvex) {
        g->DrawLine(pen, cx, y, cx, y + h);
        g->DrawLine(pen, cx, y, cx - 10, y + 10);
        g->DrawLine(pen, cx, y, cx + 10, y + 10);
        g->DrawLine(pen, cx, y + h, cx - 10, y + h - 10);
        g->DrawLine(pen, cx, y + h, cx + 10, y + h - 10);
        return;
    }
    g->DrawLine(pen, cx, y + 10, cx, y + h - 10);
    g->DrawLine(pen, cx - 10, y, cx, y + 10);
    g->DrawLine(pen, cx + 10, y, cx, y + 10);
    g->DrawLine(pen, cx - 10, y + h, cx, y + h - 10);
    g->DrawLine(pen, cx + 10, y + h, cx, y + h - 10);
    (void)x;
}

} // namespace

// FillOptics and DrawOptics both pass this builder to FinishEffectedOutline, so brush and pen work
// from the same outline. It is not a pure query: kind 18 writes to the object's fields.
void CDrawObject::BuildOpticsPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    if (!pPath)
        return;
    const float cx = x + w / 2, cy = y + h / 2;
    switch (m_nShapeKind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 13:
    case 14:
    case 15:
    case 19:
    case 20: pPath->AddRectangle(RectF(x, y, w, h)); break;
    case 5:
        pPath->StartFigure();
        // The control points lie on the rectangle's edge, but the curve goes only three quarters
        // of the way to them: with w = 80 the left bulge reaches x + 10, not x.
        pPath->AddBezier(PointF(cx, y), PointF(x, y + h / 4), PointF(x, y + 3 * h / 4), PointF(cx, y + h));
        pPath->AddBezier(PointF(cx, y + h), PointF(x + w, y + 3 * h / 4), PointF(x + w, y + h / 4), PointF(cx, y));
        pPath->CloseFigure();
        break;
    case 6:
        pPath->StartFigure();
        pPath->AddBezier(PointF(x, y), PointF(cx, y + h / 4), PointF(cx, y + 3 * h / 4), PointF(x, y + h));
        // This side runs from bottom to top, so the automatic link from the first curve forms the
        // bottom edge and CloseFigure the top one. Drawn downward, the two links would cross. With
        // w = 80 the waist lies between x + 30 and x + 50.
        pPath->AddBezier(PointF(x + w, y + h), PointF(cx, y + 3 * h / 4), PointF(cx, y + h / 4), PointF(x + w, y));
        pPath->CloseFigure();
        break;
    case 9:
        pPath->StartFigure();
        pPath->AddLine(PointF(cx, y), PointF(x + w, y + h));
        pPath->AddLine(PointF(x + w, y + h), PointF(x, y + h));
        pPath->CloseFigure();
        break;
    case 16:
        pPath->StartFigure();
        pPath->AddLine(PointF(x, y), PointF(x, y + h));
        pPath->AddLine(PointF(x, y + h), PointF(x + w, y + h));
        pPath->CloseFigure();
        break;
    case 17:
        pPath->StartFigure();
        // The ellipse is twice as high as the rectangle, so its upper half fills h exactly;
        // closing the figure draws the flat base.
        pPath->AddArc(x, y, w, 2 * h, 180.0f, 180.0f);
        pPath->CloseFigure();
        break;
    case 18: {
        // The light source keeps its fixed parameters: 18 rays 20 degrees apart.
        m_nShapeAngle = 20;
        m_fAdjust1 = 0.5f;
        m_fAdjust2 = 0.45f;
        m_nPointCount = 18;
        const float m = h < w ? h : w;
        // With m = 100 a ray starts at 22.5 on the rim of the disc, is widest at 25, five degrees
        // to either side, and ends in a tip at 50. That leaves gaps of ten degrees between the
        // rays.
        const float r0 = m / 2, r1 = 0.45f * m / 2, r2 = m / 4;
        const auto at = [&](float r, double a) {
            return PointF(float(cx + r * std::cos(a * kDegree)), float(cy + r * std::sin(a * kDegree)));
        };
        for (int32_t i = 0; i < m_nPointCount; ++i) {
            const double a = 20.0 * i;
            const PointF kite[] = {at(r1, a), at(r2, a - 5), at(r0, a), at(r2, a + 5)};
            pPath->AddPolygon(kite, 4);
        }
        pPath->AddEllipse(cx - r1, cy - r1, 2 * r1, 2 * r1);
        break;
    }
    case 21: {
        // The lid is the left part, 115 to 265 degrees, of an ellipse centred on the left edge.
        // FALSE starts it as a new figure that stays open, so the large arc from 225 round to 140
        // degrees links on to its end, and CloseFigure leads back to its start.
        GraphicsPath lid;
        lid.AddArc(TruncToInt(x - w / 4), TruncToInt(y + h / 5), TruncToInt(w / 2), TruncToInt(3 * h / 5), 115.0f, 150.0f);
        pPath->AddPath(&lid, FALSE);
        pPath->AddArc(x, y, w, h, 225.0f, 275.0f);
        pPath->CloseFigure();
        break;
    }
    default: break;  // 10, 11 and 12 and unknown kinds have no outline
    }
}

void CDrawObject::FillOptics(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    const RectF r = ShapeRectF();
    GraphicsPath path;
    FinishEffectedOutline(&path, &CDrawObject::BuildOpticsPath, r);
    if (IsFilled(m_nShapeKind))
        pGraphics->FillPath(pBrush, &path);
}

void CDrawObject::DrawOptics(Graphics* pGraphics, Pen* pPen)
{
    const RectF r = ShapeRectF();
    const float x = r.X, y = r.Y, w = r.Width, h = r.Height;
    const float cx = x + w / 2, cy = y + h / 2;
    GraphicsPath path;
    FinishEffectedOutline(&path, &CDrawObject::BuildOpticsPath, r);
    if (!IsFrameOnly(m_nShapeKind))
        pGraphics->DrawPath(pPen, &path);

    const catalog::CentredLabels text;
    const float ax = float(m_ptAnchor.x), ay = float(m_ptAnchor.y);

    switch (m_nShapeKind) {
    case 1: {
        // The mirror along the top edge, or the bottom when turned upside down.
        const float my = m_bFlipV ? y + h : y;
        pGraphics->DrawLine(pPen, x, my, x + w, my);
        // Only the hatch lines that can show are drawn, however wide the mirror.
        const int64_t n = int64_t(std::ceil(std::max(0.0, double(w) / 8.0)));
        const RectF v = VisibleArea(pGraphics);
        const Span s = VisibleSteps(x, 8.0, n, v.X, v.X + v.Width);
        // The upper end must stay strictly left of the right edge. With w = 50, n is 7 but i = 5
        // is the last line drawn, since 8 · 7 = 56 is too far; with w = 48 the last is i = 4.
        for (int64_t i = s.first; i <= s.last; ++i)
            if (double(i) < double(w) / 8.0 && x + 8.0 * double(i + 1) < double(x + w))
                pGraphics->DrawLine(pPen, float(x + 8.0 * double(i + 1)), y, float(x + 8.0 * double(i)), y + h);
        break;
    }
    case 2: {
        // The flip moves the mirror to the left edge and also reverses the lean, so a hatch line
        // still starts on the mirror at t0 and ends 8 pixels lower on the far side.
        const bool bFlip = m_bFlipH != FALSE;
        const float mx = bFlip ? x : x + w;
        pGraphics->DrawLine(pPen, mx, y, mx, y + h);
        const int64_t n = int64_t(std::ceil(std::max(0.0, double(h) / 8.0)));
        const RectF v = VisibleArea(pGraphics);
        const Span s = VisibleSteps(y, 8.0, n, v.Y, v.Y + v.Height);
        for (int64_t i = s.first; i <= s.last; ++i)
            if (double(i) < double(h) / 8.0 && y + 8.0 * double(i + 1) < double(y + h)) {
                const float t0 = float(y + 8.0 * double(i)), t1 = float(y + 8.0 * double(i + 1));
                if (bFlip)
                    pGraphics->DrawLine(pPen, x, t0, x + w, t1);
                else
                    pGraphics->DrawLine(pPen, x + w, t0, x, t1);
            }
        break;
    }
    case 3:
    case 4: LensLines(pGraphics, pPen, x, y, h, cx, m_nShapeKind == 3); break;
    case 7:
    case 8: {
        // A surface centred on the left edge bulging right (ticks outside), or on the right
        // edge bulging left (ticks inside).
        const bool bRight = m_nShapeKind == 7;
        pGraphics->DrawArc(pPen, TruncToInt(bRight ? x - w / 2 : x + w / 2), TruncToInt(y), TruncToInt(w), TruncToInt(h),
                           bRight ? -75.0f : 115.0f, 150.0f);
        const float ox = bRight ? x : x + w;
        const float grow = bRight ? 10.0f : -10.0f;
        // 76 ticks 2 degrees apart cover the 150 degrees including both ends. The far end is 5
        // pixels off the radius and 10 further right: with w = 100 the middle tick runs from ox +
        // 50 to ox + 65 for kind 7, and from ox - 50 to ox - 35 for kind 8.
        for (int32_t k = 0; k < 76; ++k) {
            const double a = ((bRight ? -75 : 115) + 2 * k) * kDegree;
            pGraphics->DrawLine(pPen, float(ox + (w / 2) * std::cos(a)), float(cy + (h / 2) * std::sin(a)),
                                float(ox + ((w + grow) / 2) * std::cos(a) + 10), float(cy + ((h + grow) / 2) * std::sin(a)));
        }
        break;
    }
    case 12:
        if (pPen)
            pPen->SetWidth(2.0f);
        pGraphics->DrawLine(pPen, cx, y, cx, y + h);
        break;
    case 13:
    case 14: {
        LensLines(pGraphics, pPen, x, y, h, cx, m_nShapeKind == 13);
        pGraphics->DrawLine(pPen, x, cy, x + w, cy);
        // The focal points at the anchor's distance from the lens and twice it.
        const float d = ax - x - w / 2;
        // An anchor left of the lens makes d negative, which merely swaps the pairs, as both signs
        // are drawn. With cx = 100 and the anchor at 130 the marks stand at 130, 70, 160 and 40.
        for (float X : {cx + d, cx - d, cx + 2 * d, cx - 2 * d})
            pGraphics->DrawLine(pPen, X, cy - 3, X, cy + 3);
        const struct {
            const char16_t* text;
            int length;
            float X;
        } labels[] = {{u"2F", 2, cx + 2 * d}, {u"2F", 2, cx - 2 * d}, {u"F", 1, cx + d}, {u"F", 1, cx - d}};
        for (const auto& label : labels)
            pGraphics->DrawString(label.text, label.length, &text.font, RectF(label.X - 10, cy + 3, 20, 15), &text.format,
                                  &text.black);
        break;
    }
    case 15: {
        // R is the anchor mirrored through the centre C and then moved 20 to the left: A (40, 20)
        // and C (100, 50) give R (140, 80), with the midpoints P1 (70, 35) and P2 (120, 65).
        const PointF A(ax, ay), C(cx, cy), R(2 * cx - ax - 20, 2 * cy - ay);
        const PointF P1((A.X + C.X) / 2, (A.Y + C.Y) / 2), P2((C.X + R.X) / 2, (C.Y + R.Y) / 2);
        pGraphics->DrawLine(pPen, x, cy, x + w, cy);
        pGraphics->DrawLine(pPen, cx, y, cx, y + h);
        pGraphics->DrawLine(pPen, P1, C);
        pGraphics->DrawLine(pPen, P2, R);
        // Each ray carries its open arrowhead at its middle.
        const Gdiplus::AdjustableArrowCap arrow(10.0f, 10.0f, FALSE);
        // Set only after the halves P1 to C and P2 to R are drawn, or these would end in
        // arrowheads too. The cap stays on the pen passed in.
        if (pPen)
            pPen->SetCustomEndCap(&arrow);
        pGraphics->DrawLine(pPen, A, P1);
        pGraphics->DrawLine(pPen, C, P2);
        break;
    }
    case 20: {
        const RectF v = VisibleArea(pGraphics);
        if (h > 0) {
            // Ticks are not cut at the corner: h = 20 gives four, at 0, 6, 12 and 18, and the last
            // ends at 24.
            const int64_t n = int64_t(std::ceil(double(h) / 6.0));
            const Span s = VisibleSteps(y, 6.0, n, v.Y, v.Y + v.Height);
            for (int64_t i = s.first; i <= s.last; ++i) {
                const double t = 6.0 * double(i);
                pGraphics->DrawLine(pPen, TruncToInt(x + w - 6), TruncToInt(float(y + t)), TruncToInt(x + w),
                                    TruncToInt(float(y + t + 6)));
            }
        }
        const int32_t W = TruncToInt(w);
        if (W > 0) {
            // s = W, W − 6, …: tick j stands at x + w − W + 6j.
            const int64_t n = (int64_t(W) + 5) / 6;
            // n is W / 6 rounded up. W = 20 gives sj = 20, 14, 8 and 2, so the last tick ends 4
            // pixels beyond the right edge.
            const Span s = VisibleSteps(double(x + w) - W, 6.0, n, v.X, v.X + v.Width);
            for (int64_t j = s.first; j <= s.last; ++j) {
                const double sj = double(W) - 6.0 * double(j);
                pGraphics->DrawLine(pPen, TruncToInt(float(x + w - sj)), TruncToInt(y + h), TruncToInt(float(x + w - sj + 6)),
                                    TruncToInt(y + h + 6));
            }
        }
        pGraphics->DrawLine(pPen, TruncToInt(x + w - 6), TruncToInt(y), TruncToInt(x + w - 6), TruncToInt(y + h));
        pGraphics->DrawLine(pPen, TruncToInt(x + w - 6), TruncToInt(y + h), TruncToInt(x), TruncToInt(y + h));
        break;
    }
    case 21: {
        // The box keeps 4 pixels clear of the lid's ellipse box at top and bottom. Two curves
        // mirrored about mx fill it: with w = 160 they meet at x + 20 and swing out to x + 5 and x
        // + 35.
        const RectF E(x, y + h / 5 + 4, w / 4, 3 * h / 5 - 8);
        const float mx = x + w / 8;
        pGraphics->DrawBezier(pPen, PointF(mx, E.Y), PointF(x, E.Y + E.Height / 4), PointF(x, E.Y + 3 * E.Height / 4),
                              PointF(mx, E.Y + E.Height));
        pGraphics->DrawBezier(pPen, PointF(mx, E.Y + E.Height), PointF(x + w / 4, E.Y + 3 * E.Height / 4),
                              PointF(x + w / 4, E.Y + E.Height / 4), PointF(mx, E.Y));
        break;
    }
    default: break;
    }

    // The marker has its own opaque pen of width 1, so the arrow cap set for kind 15 does not show
    // on it.
    if (m_bSelected && (m_nShapeKind == 13 || m_nShapeKind == 14 || m_nShapeKind == 15 || m_nShapeKind == 18)) {
        Pen outline(Color::FromCOLORREF(m_clrLine, 255), 1.0f);
        DrawAnchorMarker(pGraphics, &outline);
    }
}
