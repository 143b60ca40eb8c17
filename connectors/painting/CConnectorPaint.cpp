// Painting: the ends are placed on their objects' borders, the renderer of the type draws the
// line and its markers, then a selected connector gets its handles and the label is painted.
// The screen and a caller's Graphics draw the line with the same renderer.
#include "connectors/CConnector.h"

#include "connectors/ConnectorCatalogue.h"
#include "connectors/painting/RoutePaint.h"
#include "core/CMyRectTracker.h"
#include "core/CPageViewServices.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <array>
#include <span>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using route_paint::F;

namespace {

using Renderer = void (CConnector::*)(Graphics&, Pen&);

struct RendererRow {
    TypeSpan types;
    Renderer draw;
};

// The renderer of each type, on a device context (the screen, the output commands) and into a
// caller's Graphics (metafile output, a lens's record of the page) alike.
constexpr RendererRow kRenderers[] = {
    {102, &CConnector::DrawThreeSegmentElbow},
    {103, &CConnector::DrawStyledLine},
    {280, &CConnector::DrawStyledLine},
    {104, &CConnector::DrawKinkedLine},
    {119, &CConnector::DrawKinkedLine},
    {105, &CConnector::DrawStraightLine},
    {106, &CConnector::DrawHorizontalStartPolyline},
    {107, &CConnector::DrawVerticalStartPolyline},
    {{108, 109}, &CConnector::DrawTwoSegmentElbow},
    {{110, 111}, &CConnector::DrawRoundedElbow},
    {112, &CConnector::DrawRoundCornerHorizontalFirst},
    {207, &CConnector::DrawRoundCornerHorizontalFirst},
    {113, &CConnector::DrawFlow},
    {{151, 174}, &CConnector::DrawFlow},
    {114, &CConnector::DrawBezier},
    {115, &CConnector::DrawSimplifiedPolyline},
    {116, &CConnector::DrawRoundedPolyline},
    {{117, 118}, &CConnector::DrawPolylineOrSpline},
    {120, &CConnector::DrawAlignedDimension},
    {121, &CConnector::DrawAlignedDimensionShortStart},
    {{122, 123}, &CConnector::DrawLinearDimension},
    {{124, 125}, &CConnector::DrawLinearDimensionOutside},
    {126, &CConnector::DrawTickedDimension},
    {127, &CConnector::DrawRadiusLeaderElbow},
    {130, &CConnector::DrawRadiusLeaderElbow},
    {128, &CConnector::DrawRadiusLeader},
    {131, &CConnector::DrawRadiusLeader},
    {129, &CConnector::DrawRadiusLeaderShelf},
    {132, &CConnector::DrawRadiusLeaderShelf},
    {133, &CConnector::DrawAngleArc},
    {134, &CConnector::DrawAngleWithExtensions},
    {135, &CConnector::DrawAngleWithOutsideArrows},
    {136, &CConnector::DrawOffsetDimensionVertical},
    {137, &CConnector::DrawOffsetDimensionFromEnd},
    {138, &CConnector::DrawOffsetDimensionLevel},
    {{139, 140}, &CConnector::DrawOffsetDimension},
    {{180, 203}, &CConnector::DrawUmlRelation},
    {{209, 236}, &CConnector::DrawUmlRelation},
    {206, &CConnector::DrawSmallRoundedElbow},
    {208, &CConnector::DrawRoundCornerVerticalFirst},
    {{251, 279}, &CConnector::DrawErdRelation},
    {{281, 292}, &CConnector::DrawMarkerLeader},
};

Renderer FindRenderer(int32_t type)
{
    for (const RendererRow& row : kRenderers)
        if (type >= row.types.from && type <= row.types.to)
            return row.draw;
    return nullptr;
}

// The main pen: line colour at the line alpha, the line width and the object's line style.
// The renderer is the one of the type the placement leaves.
void PaintWithMainPen(CConnector& c, Graphics& graphics)
{
    Pen pen(Color::FromCOLORREF(c.m_clrLine, c.m_byLineAlpha), c.m_fLineWidth);
    c.ApplyLineStyle(&pen);
    c.PlaceEndsForPaint();
    if (const Renderer draw = FindRenderer(c.m_nConnectorType)) {
        std::array<CPoint, CConnector::kMaxRoutePoints> before;
        std::copy(c.m_aRoute, c.m_aRoute + before.size(), before.begin());
        const int32_t count = c.m_nRoutePoints;
        (c.*draw)(graphics, pen);
        // The bounds enclose the route the painter stored, as the next placement would make them.
        if (count != c.m_nRoutePoints || !std::equal(before.begin(), before.end(), c.m_aRoute))
            c.RecomputeBounds();
    }
    c.RememberPlacedEnds(c.GetStartObject(), c.GetEndObject());
}

constexpr Gdiplus::ARGB kLabelTie = 0xFF808080;

} // namespace

void CConnector::PlaceEndsOnObjects()
{
    PlaceEndsForPaint();
    RememberPlacedEnds(GetStartObject(), GetEndObject());
}

namespace {

// The state every painting step on a device context starts from: the line anti-aliased, the
// text grid-fitted.
void PrepareContextGraphics(Graphics& graphics)
{
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    graphics.SetTextContrast(100);
}

} // namespace

// One Graphics on the context serves the line, the handles and the label in turn: a page of
// connectors paints without making three of them for each.
void CConnector::Draw(CDC* pDC)
{
    if (!pDC)
        return;
    Graphics graphics(pDC);
    PrepareContextGraphics(graphics);
    DrawPage(graphics);
}

void CConnector::DrawContent(CDC* pDC)
{
    if (!pDC)
        return;
    Graphics graphics(pDC);
    PrepareContextGraphics(graphics);
    PaintContent(graphics);
}

void CConnector::DrawPage(Graphics& graphics)
{
    PaintContent(graphics);
    PaintSelectionHandles(graphics);
    PaintLabel(graphics);
}

void CConnector::PaintContent(Graphics& graphics)
{
    PaintWithMainPen(*this, graphics);
}

void CConnector::DrawToGraphics(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    pGraphics->ResetTransform();
    PaintWithMainPen(*this, *pGraphics);
    DrawLabelToGraphics(pGraphics);
}

void CConnector::DrawSelectionHandles(CDC* pDC)
{
    if (!pDC || !m_bSelected)
        return;
    Graphics graphics(pDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    PaintSelectionHandles(graphics);
}

void CConnector::PaintSelectionHandles(Graphics& graphics)
{
    const BOOL exporting = g_pActiveView ? g_pActiveView->IsOutputRender() : FALSE;
    // Handles show at every zoom, 6 pixels wide on the pixel of their point; never in output.
    if (exporting || !m_bSelected)
        return;
    const bool labelled = !m_strLabel.IsEmpty();
    const CRect& r = m_rcLabel;
    CMyRectTracker::PaintInDevicePixels(&graphics, [&](Graphics& pixels, const CMyRectTracker::PixelMapper& toPixel) {
        CPoint route[kMaxRoutePoints];
        const int32_t count = RouteCount();
        for (int32_t i = 0; i < count; ++i)
            route[i] = toPixel(m_aRoute[i]);
        CMyRectTracker::PaintHandleSquares(pixels, std::span<const CPoint>(route, size_t(count)));
        if (!labelled)
            return;
        // The label box's corners show filled, without an outline.
        const CPoint corners[] = {toPixel(CPoint(r.left, r.top)), toPixel(CPoint(r.right, r.top)),
                                  toPixel(CPoint(r.left, r.bottom)), toPixel(CPoint(r.right, r.bottom))};
        CMyRectTracker::PaintHandleSquares(pixels, corners, false);
    });
    if (!labelled)
        return;
    Pen tie(Color(kLabelTie), 1.0f);
    tie.SetDashStyle(Gdiplus::DashStyleDash);
    const CRect& b = m_rcBounds;
    graphics.DrawLine(&tie, Gdiplus::PointF(float(b.left + b.right) / 2.0f, float(b.top + b.bottom) / 2.0f),
                      Gdiplus::PointF(float(r.left + r.right) / 2.0f, float(r.top + r.bottom) / 2.0f));
}
