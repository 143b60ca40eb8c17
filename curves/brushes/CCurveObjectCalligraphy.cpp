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

// One row of the style table. Each row sets exactly one of the two member pointers; the dispatch
// tests outline first and otherwise calls painter without a null check, so a row with neither
// would crash.
struct CCurveObject::CalligraphyStyle {
    void (CCurveObject::*outline)(GraphicsPath&);              // builds the outline the closing pass paints
    void (CCurveObject::*painter)(Pen&, GraphicsPath&, Graphics&); // or paints the stroke itself
    // A skipped kind loses only the renderer call; the pen recolouring and the closing pass still
    // follow their own flags.
    int32_t skippedKinds[2];   // curve kinds the renderer is not run for; 0 ends the list
    bool recolourPen;          // the pen takes the fill colour before the renderer runs
    // When false, the renderer's own drawing is all that appears, so a skipped kind paints
    // nothing: style 16 on CURVE_PATH only recolours the pen.
    bool closingPass;
};

namespace {

using Style = CCurveObject::CalligraphyStyle;
using C = CCurveObject;

// Styles 1 to 30, in style order. A style past the table paints the plain outline.
constexpr Style kCalligraphyStyles[] = {
    {&C::DrawCalligraphyBrush1, nullptr, {CURVE_ARC_CW, 0}, false, true},
    {&C::DrawCalligraphyBrush2, nullptr, {CURVE_ARC_CW, 0}, false, true},
    {&C::DrawCalligraphyBrush3, nullptr, {CURVE_ARC_CW, 0}, false, true},
    {&C::DrawCalligraphyBrush4, nullptr, {CURVE_ARC_CW, CURVE_PATH}, false, true},
    {&C::DrawCalligraphyBrush5, nullptr, {CURVE_ARC_CW, 0}, false, true},
    {&C::DrawCalligraphyBrush6, nullptr, {CURVE_ARC_CW, 0}, false, true},
    {&C::DrawCalligraphyBrush7, nullptr, {CURVE_ARC_CW, CURVE_PATH}, false, true},
    {&C::DrawCalligraphyBrush8, nullptr, {CURVE_ARC_CW, 0}, false, true},
    {&C::DrawCalligraphyBrush9, nullptr, {CURVE_ARC_CW, 0}, false, true},
    {&C::DrawCalligraphyBrush10, nullptr, {CURVE_ARC_CW, CURVE_PATH}, false, true},
    {&C::DrawCalligraphyBrush11, nullptr, {CURVE_ARC_CW, CURVE_PATH}, false, true},
    {&C::DrawCalligraphyBrush12, nullptr, {CURVE_ARC_CW, 0}, false, true},
    {&C::DrawCalligraphyBrush13, nullptr, {CURVE_SPLINE, 0}, false, true},
    {&C::DrawCalligraphyBrush14, nullptr, {CURVE_SPLINE, 0}, false, true},
    {nullptr, &C::DrawCalligraphyBrush15, {0, 0}, true, false},
    {nullptr, &C::DrawCalligraphyBrush16, {CURVE_ARC_CW, CURVE_PATH}, true, false},
    {nullptr, &C::DrawCalligraphyBrush17, {CURVE_ARC_CW, 0}, true, true},
    {nullptr, &C::DrawCalligraphyBrush18, {CURVE_ARC_CW, 0}, true, true},
    {nullptr, &C::DrawCalligraphyBrush19, {CURVE_ARC_CW, 0}, true, true},
    {nullptr, &C::DrawCalligraphyBrush20, {CURVE_ARC_CW, 0}, true, true},
    {nullptr, &C::DrawCalligraphyBrush21, {CURVE_ARC_CW, 0}, true, true},
    {nullptr, &C::DrawCalligraphyBrush22, {CURVE_ARC_CW, 0}, true, true},
    {nullptr, &C::DrawCalligraphyBrush23, {CURVE_ARC_CW, 0}, true, true},
    {nullptr, &C::DrawCalligraphyBrush24, {CURVE_ARC_CW, 0}, true, true},
    {nullptr, &C::DrawCalligraphyBrush25, {CURVE_ARC_CW, 0}, false, false},
    {nullptr, &C::DrawCalligraphyBrush26, {CURVE_ARC_CW, 0}, false, false},
    {nullptr, &C::DrawCalligraphyBrush27, {0, 0}, false, true},
    {nullptr, &C::DrawCalligraphyBrush27, {0, 0}, false, true},
    {nullptr, &C::DrawCalligraphyBrush29, {0, 0}, true, false},
    {nullptr, &C::DrawCalligraphyBrush30, {0, 0}, true, false},
};

bool Skipped(const Style& style, int32_t kind)
{
    // Zero entries are passed over before the comparison, so a row of {0, 0} skips no kind at all.
    for (int32_t skipped : style.skippedKinds)
        if (skipped != 0 && skipped == kind)
            return true;
    return false;
}

} // namespace

// Style n uses row n - 1: style 1 reads row 0 and style 30 row 29, while 0 or 31 gives a null
// style and goes straight to the closing pass. Rows must therefore stay in style order.
void CCurveObject::DrawCalligraphyBrush(Graphics& graphics, Pen& pen, GraphicsPath& path)
{
    m_bClosed = FALSE;
    const Gdiplus::Color fill = Gdiplus::Color::FromCOLORREF(m_clrFill, m_byFillAlpha);
    const int32_t count = int32_t(std::size(kCalligraphyStyles));
    const Style* style = m_nStrokeStyle >= 1 && m_nStrokeStyle <= count ? &kCalligraphyStyles[m_nStrokeStyle - 1] : nullptr;
    if (style) {
        // This changes the caller's pen and is not undone here, so in styles 17 to 24 the closing
        // pass edges with the fill colour too.
        if (style->recolourPen)
            pen.SetColor(fill);
        if (!Skipped(*style, m_nCurveKind)) {
            if (style->outline)
                (this->*style->outline)(path);
            else
                (this->*style->painter)(pen, path, graphics);
        }
    }
    // Styles 27 and 28 go on to the closing pass, but their painter has emptied the path by then,
    // so it adds nothing; with fewer than two points the painter returns before the reset and the
    // path is painted as it came.
    if (style && !style->closingPass)
        return;
    // Winding keeps areas filled where an outline overlaps itself in the same direction; alternate
    // filling would leave holes there.
    path.SetFillMode(Gdiplus::FillModeWinding);
    Gdiplus::SolidBrush brush(fill);
    graphics.FillPath(&brush, &path);
    // The edge goes on after the fill, which would otherwise cover the inner half of the pen's
    // width.
    graphics.DrawPath(&pen, &path);
}
