// The Shield category (59): the outline dispatch by kind (kinds 1 to 5 share the common
// shapes' builders), the Bezier outlines of kinds 6 to 16 (kinds 6 to 8 are also the outlines of common kinds 40 to 42) and the shield painters.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// A point given as fractions of the rectangle: (x + fx w, y + fy h).
struct Frame {
    float x, y, w, h;
    PointF operator()(float fx, float fy) const { return PointF(x + fx * w, y + fy * h); }
};

// The two sides every shield of kinds 9, 10, 13 and 14 shares: down the right from (1, 1 - a2)
// to the bottom point and back up the left.
void AddShieldSides(GraphicsPath* p, const Frame& f, float a2)
{
    p->AddBezier(f(1.0f, 1.0f - a2), f(1.0f, 1.0f - 0.75f * a2), f(1.0f, 1.0f - 0.25f * a2), f(0.5f, 1.0f));
    p->AddBezier(f(0.5f, 1.0f), f(0.0f, 1.0f - 0.25f * a2), f(0.0f, 1.0f - 0.75f * a2), f(0.0f, 1.0f - a2));
}

// The four side Beziers of kinds 7 and 8: notched shoulders and the sides down to the point.
void AddNotchedSides(GraphicsPath* p, const Frame& f, float a1, float a2)
{
    p->AddBezier(f(1.0f, 0.2f), f(1.0f - a1, 0.3f), f(1.0f - a1, 0.4f), f(1.0f, 0.5f));
    p->AddBezier(f(1.0f, 0.5f), f(1.0f, 0.75f * a2), f(1.0f, 0.85f * a2), f(0.5f, 1.0f));
    p->AddBezier(f(0.5f, 1.0f), f(0.0f, 0.85f * a2), f(0.0f, 0.75f * a2), f(0.0f, 0.5f));
    p->AddBezier(f(0.0f, 0.5f), f(a1, 0.4f), f(a1, 0.3f), f(0.0f, 0.2f));
}

// The lower half of kinds 15 and 16: from the bottom point up the left side, with the
// bottom's control points 5 units beside the centre whatever the size.
void AddPointedBottomLeft(GraphicsPath* p, const Frame& f, float a2, float fTop)
{
    p->AddBezier(f(0.5f, 1.0f), PointF(f.x + f.w / 2.0f - 5.0f, f.y + 0.9f * f.h), f(0.0f, 0.9f), f(0.0f, 0.65f));
    p->AddBezier(f(0.0f, 0.65f), f(0.15f * a2, 0.5f), f(0.3f * a2, 0.4f), f(0.0f, fTop));
}

void AddPointedBottomRight(GraphicsPath* p, const Frame& f, float a2, float fTop)
{
    p->AddBezier(f(1.0f, fTop), f(1.0f - 0.3f * a2, 0.4f), f(1.0f - 0.15f * a2, 0.5f), f(1.0f, 0.65f));
    p->AddBezier(f(1.0f, 0.65f), f(1.0f, 0.9f), PointF(f.x + f.w / 2.0f + 5.0f, f.y + 0.9f * f.h), f(0.5f, 1.0f));
}

} // namespace

void CDrawObject::BuildShieldPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    switch (m_nShapeKind) {
    case 1: BuildShield1Path(pPath, x, y, w, h); break;
    case 2: BuildShield2Path(pPath, x, y, w, h); break;
    case 3: BuildShield3Path(pPath, x, y, w, h); break;
    case 4: BuildShield4Path(pPath, x, y, w, h); break;
    case 5: BuildShield5Path(pPath, x, y, w, h); break;
    case 6: BuildShield6Path(pPath, x, y, w, h); break;
    case 7: BuildShield7Path(pPath, x, y, w, h); break;
    case 8: BuildShield8Path(pPath, x, y, w, h); break;
    case 9: BuildShield9Path(pPath, x, y, w, h); break;
    case 10: BuildShield10Path(pPath, x, y, w, h); break;
    case 11: BuildShield11Path(pPath, x, y, w, h); break;
    case 12: BuildShield12Path(pPath, x, y, w, h); break;
    case 13: BuildShield13Path(pPath, x, y, w, h); break;
    case 14: BuildShield14Path(pPath, x, y, w, h); break;
    case 15: BuildShield15Path(pPath, x, y, w, h); break;
    case 16: BuildShield16Path(pPath, x, y, w, h); break;
    default:
        // Kinds 17 and 18 of the pane have no outline.
        break;
    }
}

void CDrawObject::BuildShield6Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = m_fAdjust1;
    const float a2 = m_fAdjust2;
    // Both halves run from the bottom point upwards; the left one is turned round so that the
    // figure goes up the right, across the top and down the left.
    GraphicsPath right;
    GraphicsPath left;
    right.AddBezier(f(0.5f, 1.0f), f(0.5f, 1.0f - a2 / 8.0f), f(1.0f - a2 / 2.0f, 1.0f),
              f(1.0f - a2 / 4.0f, 1.0f - a2 / 8.0f));
    left.AddBezier(f(0.5f, 1.0f), f(0.5f, 1.0f - a2 / 8.0f), f(a2 / 2.0f, 1.0f), f(a2 / 4.0f, 1.0f - a2 / 8.0f));
    right.AddBezier(f(1.0f - a2 / 4.0f, 1.0f - a2 / 8.0f), f(1.0f, 1.0f - 3.0f * a2 / 8.0f),
              f(1.0f - a2 / 2.0f, 3.0f * a2 / 4.0f), f(1.0f - 0.15f * a2, a2 / 4.0f));
    left.AddBezier(f(a2 / 4.0f, 1.0f - a2 / 8.0f), f(0.0f, 1.0f - 3.0f * a2 / 8.0f), f(a2 / 2.0f, 3.0f * a2 / 4.0f),
              f(0.15f * a2, a2 / 4.0f));
    right.AddLine(f(1.0f - 0.15f * a2, a2 / 4.0f), f(1.0f - a1 * a2 / 2.0f, a2 / 16.0f));
    left.AddLine(f(0.15f * a2, a2 / 4.0f), f(a1 * a2 / 2.0f, a2 / 16.0f));
    left.Reverse();
    pPath->AddPath(&right, FALSE);
    pPath->AddPath(&left, TRUE);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield7Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = m_fAdjust1;
    AddNotchedSides(pPath, f, a1, m_fAdjust2);
    pPath->AddLine(f(a1 / 2.0f, 0.0f), f(1.0f - a1 / 2.0f, 0.0f));
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield8Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = m_fAdjust1;
    AddNotchedSides(pPath, f, a1, m_fAdjust2);
    pPath->AddBezier(f(a1 / 2.0f, 0.1f), f(0.25f, 0.1f), f(0.5f, 0.05f), f(0.5f, 0.0f));
    pPath->AddBezier(f(0.5f, 0.0f), f(0.5f, 0.05f), f(0.75f, 0.1f), f(1.0f - a1 / 2.0f, 0.1f));
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield9Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    AddShieldSides(pPath, f, m_fAdjust2);
    pPath->AddLine(f(0.0f, 0.0f), f(1.0f, 0.0f));
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield10Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = m_fAdjust1;
    AddShieldSides(pPath, f, m_fAdjust2);
    pPath->AddLine(f(a1, 0.0f), f(1.0f - a1, 0.0f));
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield11Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a2 = m_fAdjust2;
    pPath->StartFigure();
    pPath->AddBezier(f(0.5f, 1.0f), f(0.5f, 0.9f), f(0.0f, 0.85f), f(0.0f, 0.5f));
    pPath->AddBezier(f(0.0f, 0.5f), f(0.15f * a2, 0.2f), f(0.3f * a2, 0.1f), f(0.0f, 0.0f));
    pPath->AddBezier(f(1.0f, 0.0f), f(1.0f - 0.3f * a2, 0.1f), f(1.0f - 0.15f * a2, 0.2f), f(1.0f, 0.5f));
    pPath->AddBezier(f(1.0f, 0.5f), f(1.0f, 0.85f), f(0.5f, 0.9f), f(0.5f, 1.0f));
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield12Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = m_fAdjust1;
    const float a2 = m_fAdjust2;
    pPath->AddBezier(f(1.0f - a1 / 2.0f, 1.0f - a2), f(1.0f, 1.0f - 0.75f * a2), f(1.0f, 1.0f - 0.25f * a2),
              f(0.5f, 1.0f));
    pPath->AddBezier(f(0.5f, 1.0f), f(0.0f, 1.0f - 0.25f * a2), f(0.0f, 1.0f - 0.75f * a2), f(a1 / 2.0f, 1.0f - a2));
    pPath->AddBezier(f(a1 / 2.0f, 1.0f - a2), f(0.25f, 1.0f - a2), f(0.5f, 0.75f - 0.75f * a2), f(0.5f, 0.0f));
    pPath->AddBezier(f(0.5f, 0.0f), f(0.5f, 0.75f - 0.75f * a2), f(0.75f, 1.0f - a2), f(1.0f - a1 / 2.0f, 1.0f - a2));
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield13Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a1 = m_fAdjust1;
    const float a2 = m_fAdjust2;
    AddShieldSides(pPath, f, a2);
    pPath->AddBezier(f(0.0f, a2 / 4.0f), f(0.25f, a2 / 4.0f), f(0.5f - a1 / 2.0f, 0.0f), f(0.5f, 0.0f));
    pPath->AddBezier(f(0.5f, 0.0f), f(0.5f + a1 / 2.0f, 0.0f), f(0.75f, a2 / 4.0f), f(1.0f, a2 / 4.0f));
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield14Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a2 = m_fAdjust2;
    AddShieldSides(pPath, f, a2);
    pPath->AddBezier(f(0.0f, a2 / 4.0f), f(0.1f, a2 / 4.0f), f(0.2f, a2 / 4.0f), f(0.25f, 0.0f));
    pPath->AddBezier(f(0.75f, 0.0f), f(0.8f, a2 / 4.0f), f(0.9f, a2 / 4.0f), f(1.0f, a2 / 4.0f));
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield15Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a2 = m_fAdjust2;
    pPath->StartFigure();
    AddPointedBottomLeft(pPath, f, a2, 0.15f);
    pPath->AddLine(f(0.0f, 0.15f), f(0.2f, 0.0f));
    pPath->AddLine(f(0.8f, 0.0f), f(1.0f, 0.15f));
    AddPointedBottomRight(pPath, f, a2, 0.15f);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::BuildShield16Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const Frame f{x, y, w, h};
    const float a2 = m_fAdjust2;
    pPath->StartFigure();
    AddPointedBottomLeft(pPath, f, a2, 0.1f);
    pPath->AddLine(f(0.0f, 0.1f), f(0.1f, 0.0f));
    pPath->AddBezier(f(0.1f, 0.0f), f(0.2f, 0.05f), f(0.35f, 0.05f), f(0.5f, 0.0f));
    pPath->AddBezier(f(0.5f, 0.0f), f(0.65f, 0.05f), f(0.8f, 0.05f), f(0.9f, 0.0f));
    pPath->AddLine(f(0.9f, 0.0f), f(1.0f, 0.1f));
    AddPointedBottomRight(pPath, f, a2, 0.1f);
    pPath->CloseFigure();
    KeepOutlineCopy(pPath);
}

void CDrawObject::FillShield(Gdiplus::Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    FillSteps steps;
    steps.bBlendSteps = false;
    FillCommonShapeSteps(pGraphics, pBrush, &CDrawObject::BuildShieldPath, steps);
}

void CDrawObject::DrawShield(Gdiplus::Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildShieldPath, false);
}
