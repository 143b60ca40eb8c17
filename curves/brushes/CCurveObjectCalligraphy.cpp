// The calligraphy brush (mode 1): the style table, the dispatch and its closing pass, which
// fills the stroke's outline with the fill colour and edges it with the curve's pen.
#include "curves/CCurveObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <iterator>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;

struct CCurveObject::CalligraphyStyle {
    void (CCurveObject::*outline)(GraphicsPath&);
    int32_t skippedKinds[2];   // curve kinds the renderer is not run for; 0 ends the list
    bool recolourPen;          // the pen takes the fill colour before the renderer runs
    bool closingPass;
};

namespace {

using Style = CCurveObject::CalligraphyStyle;

// Styles 1 to 14, in style order. A style past the table paints the plain outline.
constexpr Style kCalligraphyStyles[] = {
    {&CCurveObject::DrawCalligraphyBrush1, {CURVE_ARC_CW, 0}, false, true},
    {&CCurveObject::DrawCalligraphyBrush2, {CURVE_ARC_CW, 0}, false, true},
    {&CCurveObject::DrawCalligraphyBrush3, {CURVE_ARC_CW, 0}, false, true},
    {&CCurveObject::DrawCalligraphyBrush4, {CURVE_ARC_CW, CURVE_PATH}, false, true},
    {&CCurveObject::DrawCalligraphyBrush5, {CURVE_ARC_CW, 0}, false, true},
    {&CCurveObject::DrawCalligraphyBrush6, {CURVE_ARC_CW, 0}, false, true},
    {&CCurveObject::DrawCalligraphyBrush7, {CURVE_ARC_CW, CURVE_PATH}, false, true},
    {&CCurveObject::DrawCalligraphyBrush8, {CURVE_ARC_CW, 0}, false, true},
    {&CCurveObject::DrawCalligraphyBrush9, {CURVE_ARC_CW, 0}, false, true},
    {&CCurveObject::DrawCalligraphyBrush10, {CURVE_ARC_CW, CURVE_PATH}, false, true},
    {&CCurveObject::DrawCalligraphyBrush11, {CURVE_ARC_CW, CURVE_PATH}, false, true},
    {&CCurveObject::DrawCalligraphyBrush12, {CURVE_ARC_CW, 0}, false, true},
    {&CCurveObject::DrawCalligraphyBrush13, {CURVE_SPLINE, 0}, false, true},
    {&CCurveObject::DrawCalligraphyBrush14, {CURVE_SPLINE, 0}, false, true},
};

bool Skipped(const Style& style, int32_t kind)
{
    for (int32_t skipped : style.skippedKinds)
        if (skipped != 0 && skipped == kind)
            return true;
    return false;
}

} // namespace

void CCurveObject::DrawCalligraphyBrush(Graphics& graphics, Pen& pen, GraphicsPath& path)
{
    m_bClosed = FALSE;
    const Gdiplus::Color fill = Gdiplus::Color::FromCOLORREF(m_clrFill, m_byFillAlpha);
    const int32_t count = int32_t(std::size(kCalligraphyStyles));
    const Style* style = m_nStrokeStyle >= 1 && m_nStrokeStyle <= count ? &kCalligraphyStyles[m_nStrokeStyle - 1] : nullptr;
    if (style) {
        if (style->recolourPen)
            pen.SetColor(fill);
        if (!Skipped(*style, m_nCurveKind))
            (this->*style->outline)(path);
    }
    if (style && !style->closingPass)
        return;
    path.SetFillMode(Gdiplus::FillModeWinding);
    Gdiplus::SolidBrush brush(fill);
    graphics.FillPath(&brush, &path);
    graphics.DrawPath(&pen, &path);
}
