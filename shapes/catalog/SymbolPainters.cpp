// The Symbol pictograms' dispatch by kind, their outline painter and the steps their fill
// painters share.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cmath>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;

namespace {

// Both painters of each kind, indexed by kind - 1.
struct SymbolKind {
    // The fill painters below hand this same builder to FillSymbolTemplate. If a row and its
    // painter named different builders, the fill and the outline would show different shapes.
    CDrawObject::OutlineBuilder build;
    CDrawObject::FillPainter fill;
};
using D = CDrawObject;
// The position is the kind number, so the balance, kind 22, stands at index 21. A row inserted or
// removed in the middle would renumber every kind after it.
constexpr SymbolKind kSymbolKinds[] = {
    {&D::BuildSymbolCupPath, &D::FillSymbolCup},
    {&D::BuildSymbolUmbrellaPath, &D::FillSymbolUmbrella},
    {&D::BuildSymbolSmokingPath, &D::FillSymbolSmoking},
    {&D::BuildSymbolTrolleyPath, &D::FillSymbolTrolley},
    {&D::BuildSymbolMonitorPath, &D::FillSymbolMonitor},
    {&D::BuildSymbolMobilePhonePath, &D::FillSymbolMobilePhone},
    {&D::BuildSymbolTelephonePath, &D::FillSymbolTelephone},
    {&D::BuildSymbolCoffeePath, &D::FillSymbolCoffee},
    {&D::BuildSymbolPuzzle1Path, &D::FillSymbolPuzzle1},
    {&D::BuildSymbolPuzzle2Path, &D::FillSymbolPuzzle2},
    {&D::BuildSymbolScalePath, &D::FillSymbolScale},
    {&D::BuildSymbolWatchPath, &D::FillSymbolWatch},
    {&D::BuildSymbolBalloonPath, &D::FillSymbolBalloon},
    {&D::BuildSymbolGiftBoxPath, &D::FillSymbolGiftBox},
    {&D::BuildSymbolCameraPath, &D::FillSymbolCamera},
    {&D::BuildSymbolFirePath, &D::FillSymbolFire},
    {&D::BuildSymbolBowlingBallPath, &D::FillSymbolBowlingBall},
    {&D::BuildSymbolHandbagPath, &D::FillSymbolHandbag},
    {&D::BuildSymbolTShirtPath, &D::FillSymbolTShirt},
    {&D::BuildSymbolApplePath, &D::FillSymbolApple},
    {&D::BuildSymbolRedChiliPath, &D::FillSymbolRedChili},
    {&D::BuildSymbolBalancePath, &D::FillSymbolBalance},
    {&D::BuildSymbolToolPath, &D::FillSymbolTool},
    {&D::BuildSymbolStepsPath, &D::FillSymbolSteps},
    {&D::BuildSymbolTruckPath, &D::FillSymbolTruck},
    {&D::BuildSymbolCandlePath, &D::FillSymbolCandle},
    {&D::BuildSymbolKeyPath, &D::FillSymbolKey},
    {&D::BuildSymbolCrownPath, &D::FillSymbolCrown},
    {&D::BuildSymbolManPath, &D::FillSymbolMan},
    {&D::BuildSymbolRunPath, &D::FillSymbolRun},
};
// Taken from the table, so a row added at the end extends the accepted range by itself.
constexpr uint32_t kSymbolKindCount = uint32_t(std::size(kSymbolKinds));

// The row of a kind, or null: the unsigned test sends kind 0 and negative kinds out as well.
const SymbolKind* FindSymbolKind(int32_t nKind)
{
    // Kind 1 gives index 0 and kind 30 gives 29. Kind 0 wraps round to 4294967295 and fails the
    // same comparison that stops kind 31.
    const uint32_t index = uint32_t(nKind) - 1u;
    return index < kSymbolKindCount ? &kSymbolKinds[index] : nullptr;
}

} // namespace

void CDrawObject::BuildSymbolPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    // Returning here leaves m_path as it was, whereas an unknown kind with a valid path still
    // replaces it below.
    if (!pPath)
        return;
    if (const SymbolKind* kind = FindSymbolKind(m_nShapeKind))
        (this->*kind->build)(pPath, x, y, w, h);
    // The copy is made after the builder has run, because a builder may itself use m_path on the
    // way. The copy takes in whatever pPath already held before the call. pPath must not be m_path
    // itself, or the reset would empty the source.
    m_path.Reset();
    m_path.AddPath(pPath, FALSE);
}

void CDrawObject::FillSymbol(Graphics* pGraphics, Gdiplus::Brush* pBrush)
{
    // A null brush is passed on, since some painters use the object's own colours and the template
    // tests for null itself.
    if (const SymbolKind* kind = FindSymbolKind(m_nShapeKind))
        (this->*kind->fill)(pGraphics, pBrush);
}

// Hands over BuildSymbolPath rather than the kind's own builder, so a build made for the outline
// also refreshes the copy in m_path. The fill template gets the kind's builder directly and makes
// no such copy.
void CDrawObject::DrawSymbol(Graphics* pGraphics, Gdiplus::Pen* pPen)
{
    // The repeat copies come with the outline; the shadow only when no fill painter drew it.
    DrawCommonShapeFamily(pGraphics, pPen, &CDrawObject::BuildSymbolPath, false, true);
}

void CDrawObject::FillSymbolTemplate(Graphics* pGraphics, Gdiplus::Brush* pBrush, OutlineBuilder build, bool bWinding)
{
    const Gdiplus::RectF r = ShapeRectF();
    GraphicsPath path;
    FinishEffectedOutline(&path, build, r);
    // Drawn before the fill, so that the fill covers it. A null brush skips only the fill; the
    // shadow is still drawn.
    DrawShadow(pGraphics, &path);
    // Set after the shadow, so it governs only the fill that follows. Without it the path keeps
    // the alternate rule, under which a figure inside another leaves a hole.
    if (bWinding)
        path.SetFillMode(Gdiplus::FillModeWinding);
    if (pBrush)
        pGraphics->FillPath(pBrush, &path);
}

void CDrawObject::FillSymbolPart(Graphics* pGraphics, GraphicsPath* pPath, Gdiplus::ARGB color)
{
    // The effects work on the caller's path in place. Hand over a freshly built part, as a second
    // call with the same path would run them over it again.
    ApplyPathEffects(pPath, nullptr);
    Gdiplus::SolidBrush brush{Gdiplus::Color(color)};
    pGraphics->FillPath(&brush, pPath);
}

void CDrawObject::StrokeSymbolPart(Graphics* pGraphics, GraphicsPath* pPath, float fWidth)
{
    // The effects come before the stroke and act on the geometry alone, so the line keeps the
    // width fWidth.
    ApplyPathEffects(pPath, nullptr);
    const Gdiplus::Pen pen = SymbolPartPen(fWidth);
    pGraphics->DrawPath(&pen, pPath);
}

Gdiplus::Pen CDrawObject::SymbolPartPen(float fWidth) const
{
    Gdiplus::Pen pen(Gdiplus::Color(SymbolLineArgb()), fWidth);
    // Ticks, the needle's hub and the cup's handle are retraced; each strokes as one line,
    // where a miter would reach out by the miter limit beyond its far end.
    pen.SetLineJoin(Gdiplus::LineJoinBevel);
    return pen;
}

Gdiplus::ARGB CDrawObject::SymbolLineArgb() const
{
    // A COLORREF keeps red in its lowest byte and carries no alpha, while ARGB has red above green
    // and blue. Pure red, 0x000000FF, therefore becomes 0xFFFF0000.
    return Gdiplus::Color::FromCOLORREF(m_clrLine).GetValue();
}

Gdiplus::ARGB CDrawObject::SymbolFillArgb() const
{
    return Gdiplus::Color::FromCOLORREF(m_clrFill).GetValue();
}

Gdiplus::ARGB CDrawObject::SymbolFill2Argb() const
{
    return Gdiplus::Color::FromCOLORREF(m_clrFill2).GetValue();
}

// The template followers without parts of their own.
void CDrawObject::FillSymbolCup(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolCupPath); }
void CDrawObject::FillSymbolSmoking(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolSmokingPath); }
void CDrawObject::FillSymbolTrolley(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolTrolleyPath); }
void CDrawObject::FillSymbolTelephone(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolTelephonePath); }
void CDrawObject::FillSymbolPuzzle1(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolPuzzle1Path); }
void CDrawObject::FillSymbolPuzzle2(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolPuzzle2Path); }
void CDrawObject::FillSymbolFire(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolFirePath); }
void CDrawObject::FillSymbolTShirt(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolTShirtPath); }
void CDrawObject::FillSymbolBalance(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolBalancePath); }
// Relies on the alternate rule to leave the circle in the round end open.
void CDrawObject::FillSymbolTool(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolToolPath); }
// Filling can change the object: for missing ratios the builder stores 0.1 and 0.25 in the adjust
// fields.
void CDrawObject::FillSymbolSteps(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolStepsPath); }
void CDrawObject::FillSymbolTruck(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolTruckPath); }
void CDrawObject::FillSymbolCandle(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolCandlePath); }
// The ring's hole and the thin groove along the shaft are figures inside the key, cut out by the
// alternate rule.
void CDrawObject::FillSymbolKey(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolKeyPath); }
void CDrawObject::FillSymbolCrown(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolCrownPath); }
void CDrawObject::FillSymbolMan(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolManPath); }
void CDrawObject::FillSymbolRun(Graphics* g, Gdiplus::Brush* b) { FillSymbolTemplate(g, b, &D::BuildSymbolRunPath); }
void CDrawObject::FillSymbolHandbag(Graphics* g, Gdiplus::Brush* b)
{
    // The rings and the handle fill solid instead of leaving holes.
    FillSymbolTemplate(g, b, &D::BuildSymbolHandbagPath, true);
}
