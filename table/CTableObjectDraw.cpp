// Painting of the table: the grid area, then one drawer chosen by the kind, with the origin
// moved to the table's top-left corner. Draw and DrawToGraphics share the dispatch.
#include "core/CPageViewServices.h"
#include "core/ColorHelpers.h"
#include "core/FloatToInt.h"
#include "core/GeometryHelpers.h"
#include "table/CTableObject.h"
#include "table/TableCellFormat.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::RectF;

namespace {

// Paints a table by looking its kind up in two range tables, first for the family of drawer, then,
// for grid designs, for the member function to call. Both painting paths end in DrawByKind with a
// pen and a solid or gradient brush. The drawers share the grid origin and size fields, which
// ComputeGridArea sets and ShiftGridForShadow then moves, so the background has to be painted
// before the grid. In the striped grids one pen is restyled as the work goes on, and the order of
// strokes decides which style each gets.
bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

Color Opaque(COLORREF c) { return Color::FromCOLORREF(c); }

int32_t I(float v) { return TruncToInt(v); }

void SetPen(Gdiplus::Pen& pen, float width, COLORREF color, int32_t dash)
{
    pen.SetWidth(width);
    pen.SetColor(Opaque(color));
    pen.SetDashStyle(TableDashStyle(dash));
}

// The offset of the table from its shadow, by shadow direction 1..4; 5 and others none.
struct ShadowOffset {
    float dx;
    float dy;
};
constexpr ShadowOffset kShadowOffsets[] = {{0, 0}, {-3, -3}, {3, 3}, {3, -3}, {-3, 3}};

ShadowOffset ShadowOffsetOf(int32_t dir) { return dir >= 1 && dir <= 4 ? kShadowOffsets[dir] : kShadowOffsets[0]; }

// The drawer of the grid designs, the form table, the business charts and the QFD symbols;
// the mock-up, project, calendar and chemistry kinds draw through painters of their own, and
// every other kind through the diagram templates' shape and text passes.
enum class KindDrawer {
    GridDesign,
    FormTable,
    MarketingChart,
    ChartShape,
    QFDSymbol,
    Molecule,
    ChemicalFormula,
    GanttDays,
    GanttMonths,
    PertChart,
    Timeline,
    Mockup,
    OtherTemplate,
    Diagram
};

struct KindRange {
    int32_t first;
    int32_t last;
    KindDrawer drawer;
};

// The first matching range wins, so the order matters: 1031 to 1346 has to stay last because it
// overlaps the families above it. Kind 1201 stops at GanttDays, while 1195 falls through to
// OtherTemplate.
static constexpr KindRange kKindDrawers[] = {
    {1, 36, KindDrawer::GridDesign},
    {753, 920, KindDrawer::MarketingChart},
    {752, 752, KindDrawer::FormTable},
    {924, 980, KindDrawer::ChartShape},
    {996, 1020, KindDrawer::QFDSymbol},
    {1231, 1260, KindDrawer::Molecule},
    {1311, 1346, KindDrawer::ChemicalFormula},
    {1201, 1202, KindDrawer::GanttDays},
    {1203, 1203, KindDrawer::GanttMonths},
    {1210, 1220, KindDrawer::PertChart},
    {1281, 1291, KindDrawer::Timeline},
    {1031, 1190, KindDrawer::Mockup},
    {1031, 1346, KindDrawer::OtherTemplate},
};

KindDrawer DrawerOfKind(int32_t kind)
{
    for (const KindRange& r : kKindDrawers)
        if (InRange(kind, r.first, r.last))
            return r.drawer;
    return KindDrawer::Diagram;
}

void StripeFill(Graphics* g, const RectF& r, COLORREF color, BOOL gradient)
{
    if (gradient) {
        // The brush spans exactly this stripe, so each one fades from its colour at the left edge
        // to white at the right.
        Gdiplus::LinearGradientBrush brush(r, Opaque(color), Color(255, 255, 255, 255), Gdiplus::LinearGradientModeHorizontal);
        g->FillRectangle(&brush, I(r.X), I(r.Y), I(r.Width), I(r.Height));
        return;
    }
    Gdiplus::SolidBrush brush(Opaque(color));
    g->FillRectangle(&brush, I(r.X), I(r.Y), I(r.Width), I(r.Height));
}

} // namespace

// Sets the origin afresh, which undoes the shift that ShiftGridForShadow adds during a paint;
// without it the grid could creep by 3 units per repaint. Bounds 300 high with a title of 40 give
// a grid 260 high at y 40, while kinds 37 to 920 or no title give the full 300 at y 0.
void CTableObject::ComputeGridArea()
{
    m_nGridWidth = m_rcBounds.right - m_rcBounds.left;
    m_fGridX = 0.0f;
    if (m_bNoTitle || InRange(m_nTableKind, 37, 920)) {
        m_nGridHeight = m_rcBounds.bottom - m_rcBounds.top;
        m_fGridY = 0.0f;
    } else {
        m_nGridHeight = m_rcBounds.bottom - m_rcBounds.top - m_nTitleHeight;
        m_fGridY = float(m_nTitleHeight);
    }
}

void CTableObject::Draw(CDC* pDC)
{
    if (!pDC)
        return;
    Graphics graphics(pDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintClearTypeGridFit);
    graphics.SetTextContrast(100);
    DrawOnView(&graphics);
}

void CTableObject::DrawOnView(Graphics* pGraphics)
{
    Graphics& graphics = *pGraphics;
    ComputeGridArea();
    // m_rcBounds is in the coordinates that hold before the translation below, so the clip is set
    // first.
    ClipToPageClip(graphics, m_rcBounds);
    // A chosen fill type overrides m_bNoFill, and the change stays in the object after painting.
    if (m_nFillType != 0)
        m_bNoFill = FALSE;
    m_bGradientFill = m_nFillType == 2;

    const Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    const Gdiplus::SolidBrush solid(Opaque(m_clrFill));
    graphics.TranslateTransform(float(m_rcBounds.left), float(m_rcBounds.top));
    // Starts 5 above the table's top and is 10 taller than the grid, so a grid at y 0 and 200 high
    // lies inside the range -5 to 205, clear of the ends where a linear gradient starts to repeat.
    RectF gradientRect(0.0f, -5.0f, float(m_nGridWidth), float(m_nGridHeight + 10));
    m_bShadow = m_nEffect != 0;
    if (m_bShadow)
        OffsetRectForShadow(gradientRect);
    Gdiplus::LinearGradientBrush gradient(gradientRect, Opaque(m_clrFill2), Opaque(m_clrFill),
                                          float(uint32_t(m_nGradientAngle)), FALSE);
    gradient.SetGammaCorrection(TRUE);
    static constexpr float kFactors[] = {0.0f, 0.5f, 1.0f};
    gradient.SetBlend(kFactors, kFactors, 3);
    const Gdiplus::Brush* background = m_bGradientFill ? static_cast<const Gdiplus::Brush*>(&gradient) : &solid;
    DrawByKind(&graphics, &pen, background, &gradient);
    DrawSelectionOverlay(&graphics);
}

void CTableObject::DrawSelectionOverlay(Graphics* pGraphics)
{
    if (!g_pActiveView || g_pActiveView->IsOutputRender() || !m_bSelected)
        return;
    // The arrow below uses m_rcBounds directly; with the translation still in force, the table's
    // offset would count twice.
    pGraphics->ResetTransform();
    DrawTracker(pGraphics);
    if (!m_bShowArrow)
        return;
    Gdiplus::Pen arrow(Color(255, 0, 0, 0), 1.0f);
    Gdiplus::AdjustableArrowCap cap(4.0f, 4.0f);
    arrow.SetCustomEndCap(&cap);
    pGraphics->DrawLine(&arrow, m_rcBounds.right + 10, m_rcBounds.top + 15, m_rcBounds.right + 10, m_rcBounds.top);
}

// Takes the grid origin and size from the fields as they stand, so they must be set beforehand.
// Compared with DrawOnView it sets no clip, draws no selection, and derives the second gradient
// colour by lightening the fill instead of reading m_clrFill2.
void CTableObject::DrawToGraphics(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    pGraphics->ResetTransform();
    const Gdiplus::Pen pen(Opaque(m_clrLine), float(m_nLineWidth));
    const Gdiplus::SolidBrush solid(Opaque(m_clrFill));
    const COLORREF second = LightenColor(m_clrFill, 80);
    Gdiplus::LinearGradientMode mode = Gdiplus::LinearGradientModeVertical;
    switch (m_nGradientMode) {
    case 0: mode = Gdiplus::LinearGradientModeHorizontal; break;
    case 1: mode = Gdiplus::LinearGradientModeVertical; break;
    case 2: mode = Gdiplus::LinearGradientModeForwardDiagonal; break;
    case 3: mode = Gdiplus::LinearGradientModeBackwardDiagonal; break;
    // An unknown mode falls back to the solid fill; `mode` keeps its vertical start value because
    // the gradient brush is built regardless.
    default: m_bGradientFill = FALSE; break;
    }
    pGraphics->TranslateTransform(float(m_rcBounds.left), float(m_rcBounds.top));
    // At least 1 by 1, since GDI+ cannot build a linear gradient on an empty rectangle.
    const RectF area(m_fGridX, m_fGridY, float(std::max(1, m_nGridWidth)), float(std::max(1, m_nGridHeight)));
    Gdiplus::LinearGradientBrush gradient(area, Opaque(m_clrFill), Color::FromCOLORREF(second), mode);
    if (m_nEffect != 0)
        m_bShadow = TRUE;
    const Gdiplus::Brush* background = m_bGradientFill ? static_cast<const Gdiplus::Brush*>(&gradient) : &solid;
    DrawByKind(pGraphics, &pen, background, &gradient);
}

void CTableObject::DrawByKind(Graphics* pGraphics, const Gdiplus::Pen* pPen, const Gdiplus::Brush* pBackground,
                              const Gdiplus::Brush*)
{
    switch (DrawerOfKind(m_nTableKind)) {
    case KindDrawer::GridDesign:
        // Skipping the background also skips its shadow, its border and the shift of the grid.
        if (!m_bNoFill)
            DrawBackground(pGraphics, pBackground, pPen);
        DrawGrid(pGraphics);
        DrawTitleBar(pGraphics);
        break;
    case KindDrawer::FormTable:
        if (!m_bNoFill)
            DrawBackground(pGraphics, pBackground, pPen);
        DrawFormTable(pGraphics);
        break;
    // Chart drawers build their own pens and brushes: the dispatcher's are not theirs.
    case KindDrawer::MarketingChart:
        DrawMarketingChart(pGraphics);
        break;
    case KindDrawer::ChartShape:
        DrawChartShape(pGraphics);
        break;
    case KindDrawer::QFDSymbol:
        DrawQFDSymbol(pGraphics);
        break;
    case KindDrawer::Molecule:
        DrawMolecule(pGraphics);
        break;
    case KindDrawer::ChemicalFormula:
        DrawChemicalFormula(pGraphics);
        break;
    case KindDrawer::GanttDays:
        DrawGanttChart1201(pGraphics);
        break;
    case KindDrawer::GanttMonths:
        DrawGanttChart1203(pGraphics);
        break;
    case KindDrawer::PertChart:
        DrawPertChart(pGraphics);
        break;
    case KindDrawer::Timeline:
        DrawTimeline(pGraphics);
        break;
    case KindDrawer::Mockup:
        DrawWireFrame(pGraphics);
        break;
    case KindDrawer::OtherTemplate:
        // The kinds between the template families draw nothing.
        break;
    case KindDrawer::Diagram:
        DrawDiagramShape(pGraphics, pBackground);
        DrawDiagramText(pGraphics);
        break;
    }
}

void CTableObject::OffsetRectForShadow(RectF& rect) const
{
    // Direction 5 shrinks by 3 on every side instead of moving: 100 wide becomes 94.
    if (m_nShadowDir == 5) {
        rect = RectF(rect.X + 3, rect.Y + 3, rect.Width - 6, rect.Height - 6);
        return;
    }
    const ShadowOffset o = ShadowOffsetOf(m_nShadowDir);
    rect.X += o.dx;
    rect.Y += o.dy;
}

// Adds to the stored origin, so everything drawn later through m_fGridX and m_fGridY follows. It
// may run once per ComputeGridArea; a second call would move the grid again.
void CTableObject::ShiftGridForShadow()
{
    const ShadowOffset o = ShadowOffsetOf(m_nShadowDir);
    m_fGridX += o.dx;
    m_fGridY += o.dy;
}

void CTableObject::DrawSoftShadow(Graphics* pGraphics, const RectF& r) const
{
    if (m_bNoFill)
        return;
    static constexpr struct {
        float inset;
        Gdiplus::ARGB color;
    } kSteps[] = {{0, 0xFFD4D4D4}, {2, 0xFFA8A8A8}, {4, 0xFF7F7F7F}};
    // Each rectangle paints over the last, 2 units further in and darker, so the visible rims form
    // the soft edge: a width of 100 gives 100, 96 and 92.
    for (const auto& step : kSteps) {
        Gdiplus::SolidBrush brush{Color(step.color)};
        pGraphics->FillRectangle(&brush, r.X + step.inset, r.Y + step.inset, r.Width - 2 * step.inset,
                                 r.Height - 2 * step.inset);
    }
}

void CTableObject::DrawBackground(Graphics* pGraphics, const Gdiplus::Brush* pBrush, const Gdiplus::Pen* pPen)
{
    // DrawBandedGrid fills and outlines this mode itself, since a plain rectangle would cover the
    // open corner.
    if (m_nBackgroundMode == 2)
        return;
    // Title shape 1 is a filled bar joined to the grid, so the shadow covers the whole table
    // instead of the grid area alone.
    const RectF shadow = m_nTitleShape == 1
                             ? RectF(0, 0, float(m_rcBounds.right - m_rcBounds.left), float(m_rcBounds.bottom - m_rcBounds.top))
                             : RectF(m_fGridX, m_fGridY, float(m_nGridWidth), float(m_nGridHeight));
    if (m_bShadow && m_nTitleShape != 2) {
        if (m_bSolidShadow) {
            Gdiplus::SolidBrush brush(Opaque(m_clrShadow));
            pGraphics->FillRectangle(&brush, shadow);
        } else {
            DrawSoftShadow(pGraphics, shadow);
        }
        // The shadow stays at the original place and the grid moves off it, so `grid` must be
        // built after this call. With direction 1, an origin of (0, 40) becomes (-3, 37) and the
        // shadow shows at the right and bottom.
        ShiftGridForShadow();
    }
    const RectF grid(m_fGridX, m_fGridY, float(m_nGridWidth), float(m_nGridHeight));
    pGraphics->FillRectangle(pBrush, grid);
    if (m_bBorder)
        pGraphics->DrawRectangle(pPen, grid);
}

void CTableObject::DrawTitleBar(Graphics* pGraphics)
{
    if (m_bNoTitle)
        return;
    int32_t style = Gdiplus::FontStyleRegular;
    if (m_bTitleBold)
        style |= Gdiplus::FontStyleBold;
    if (m_bTitleItalic)
        style |= Gdiplus::FontStyleItalic;
    const Gdiplus::Font font(m_strTitleFont.ToQString(), float(m_nTitleFontSize), style, Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush text(Opaque(m_clrTitleText));
    Gdiplus::StringFormat format;
    format.SetAlignment(m_nTitleAlign == 0   ? Gdiplus::StringAlignmentNear
                        : m_nTitleAlign == 1 ? Gdiplus::StringAlignmentCenter
                                             : Gdiplus::StringAlignmentFar);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    // Without fill, only the text is drawn; the shape is cleared in the object itself, so it stays
    // cleared after this paint.
    if (m_bNoFill)
        m_nTitleShape = 0;
    const Gdiplus::Pen pen(Opaque(m_clrLine), float(m_nLineWidth));
    const Gdiplus::SolidBrush fill(Opaque(m_clrTitleFill));
    RectF bar(0, 0, float(m_nGridWidth), float(m_nTitleHeight));
    if (m_bShadow && m_nTitleShape == 1)
        bar = RectF(-5, -5, bar.Width, bar.Height);
    if (m_nTitleShape == 1) {
        pGraphics->FillRectangle(&fill, bar);
        if (m_bBorder)
            pGraphics->DrawRectangle(&pen, bar);
    } else if (m_nTitleShape == 2) {
        const float h = float(m_nTitleHeight), w = float(m_nGridWidth);
        Gdiplus::GraphicsPath path;
        // Runs clockwise from the bottom left: up the side, round a corner, along the top, round
        // the other and down. GraphicsPath joins the arcs with the straight top by itself. For a
        // height of 40 the arcs are quarter circles of radius 20.
        path.AddLine(0.0f, h, 0.0f, h / 2);
        path.AddArc(0.0f, 0.0f, h, h, 180.0f, 90.0f);
        path.AddArc(w - h, 0.0f, h, h, -90.0f, 90.0f);
        path.AddLine(w, h / 2, w, h);
        path.CloseFigure();
        pGraphics->FillPath(&fill, &path);
        if (m_bBorder)
            pGraphics->DrawPath(&pen, &path);
    }
    // A named copy has to outlive the call, because utf16() points into the string's own storage.
    const QString title = m_strTitle.ToQString();
    pGraphics->DrawString(reinterpret_cast<const char16_t*>(title.utf16()), int32_t(title.size()), &font, bar, &format,
                          &text);
}

namespace {

// The drawer of each grid design; 33 and 34 have none.
struct GridDrawer {
    int32_t first;
    int32_t last;
    void (CTableObject::*draw)(Graphics*);
};

// Ranges are disjoint, so their order is free; a kind without an entry makes DrawGrid draw
// nothing, though DrawByKind still goes on to the title bar.
constexpr GridDrawer kGridDrawers[] = {
    {1, 9, &CTableObject::DrawRowStripedGrid},
    {10, 12, &CTableObject::DrawColumnStripedGrid},
    {13, 18, &CTableObject::DrawBandedGrid},
    {19, 22, &CTableObject::DrawMatrixGrid},
    {23, 23, &CTableObject::DrawQFDMatrix23},
    {24, 24, &CTableObject::DrawQFDMatrix24},
    {25, 25, &CTableObject::DrawQFDMatrix25},
    {26, 26, &CTableObject::DrawQFDMatrix26},
    {27, 28, &CTableObject::DrawQFDMatrix27},
    {29, 29, &CTableObject::DrawQFDRoof29},
    {30, 30, &CTableObject::DrawQFDRoof30},
    {31, 31, &CTableObject::DrawQFDOneRow},
    {32, 32, &CTableObject::DrawQFDOneColumn},
    {35, 35, &CTableObject::DrawWordPuzzleGrid},
    {36, 36, &CTableObject::DrawSudokuGrid},
};

} // namespace

void CTableObject::DrawGrid(Graphics* pGraphics)
{
    // The drawers below index m_pRows and m_pColumns directly and count on this test.
    if (!HasArrays())
        return;
    for (const GridDrawer& d : kGridDrawers)
        if (InRange(m_nTableKind, d.first, d.last)) {
            (this->*d.draw)(pGraphics);
            return;
        }
}

void CTableObject::DrawRowStripedGrid(Graphics* g)
{
    const float x = m_fGridX, y = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    const bool design8 = m_nTableKind == 8;
    const bool design8or9 = m_nTableKind == 8 || m_nTableKind == 9;
    Gdiplus::Pen pen(Opaque(m_clrLine), float(m_nLineWidth));
    auto outline = [&](bool skipTopBottom) {
        if (m_bBorder)
            g->DrawRectangle(&pen, I(x), I(y), I(W), I(H));
        else if (!skipTopBottom) {
            g->DrawLine(&pen, I(x), I(y), I(x + W), I(y));
            g->DrawLine(&pen, I(x), I(y + H), I(x + W), I(y + H));
        }
    };
    outline(design8or9);
    const float h0 = m_pRows[0].fHeight;
    if (!m_bNoColumnHeadings && m_bFillColHeading && !m_bNoFill) {
        Gdiplus::SolidBrush heading(Opaque(m_clrColHeading));
        g->FillRectangle(&heading, I(x), I(y), I(W), I(h0));
    }
    if (m_bHeadingLine && !m_bNoColumnHeadings) {
        // This dotted style stays on the pen, so design 8 closes with it below even when
        // horizontal lines are off.
        if (design8) {
            pen.SetColor(Opaque(m_clrHorzLine));
            pen.SetWidth(0.25f);
            pen.SetDashStyle(Gdiplus::DashStyleDot);
        }
        g->DrawLine(&pen, I(x), I(y + h0), I(x + W), I(y + h0));
    }
    if (m_bHorzLines)
        SetPen(pen, design8 ? 0.25f : float(m_nHorzLineWidth), m_clrHorzLine, m_nHorzLineStyle);
    float t = y;
    const int32_t first = m_bNoColumnHeadings ? 0 : 1;
    // Steps over the heading row: y 40 with a heading of 30 starts the body at 70.
    for (int32_t i = 0; i < first && i < m_nRows; ++i)
        t += m_pRows[i].fHeight;
    for (int32_t i = first; i < m_nRows; ++i) {
        const float hi = m_pRows[i].fHeight;
        // The parity comes from the row's index in the table, so with headings the first body row,
        // index 1, takes m_clrStripe2. The line follows the fill, which would otherwise cover it.
        if (m_bStripes == 1 && !m_bNoFill)
            StripeFill(g, RectF(x, t, W, hi), i % 2 == 0 ? m_clrStripe1 : m_clrStripe2, m_bStripeGradient);
        if (m_bHorzLines)
            g->DrawLine(&pen, I(x), I(t), I(x + W), I(t));
        t += hi;
    }
    // The loop draws only top edges, so design 8 needs this one under the last row, where t now
    // stands.
    if (design8)
        g->DrawLine(&pen, I(x), I(t), I(x + W), I(t));
    // Back to the outline style, because the stripes may have painted over the first outline.
    SetPen(pen, float(m_nLineWidth), m_clrLine, 0);
    outline(false);
    if (m_bTotalRow) {
        const float at = y + H - m_pRows[m_nRows - 1].fHeight;
        g->DrawLine(&pen, I(x), I(at), I(x + W), I(at));
    }
    DrawTexts(g);
}

void CTableObject::DrawTexts(Graphics* g)
{
    DrawColumnHeadings(g);
    DrawRowHeadings(g);
    DrawCellTexts(g);
}

void CTableObject::DrawColumnStripedGrid(Graphics* g)
{
    const float x = m_fGridX, y = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    Gdiplus::Pen pen(Opaque(m_clrLine), float(m_nLineWidth));
    auto topAndBottom = [&] {
        g->DrawLine(&pen, I(x), I(y), I(x + W), I(y));
        g->DrawLine(&pen, I(x), I(y + H), I(x + W), I(y + H));
    };
    if (m_bBorder)
        g->DrawRectangle(&pen, I(x), I(y), I(W), I(H));
    else
        topAndBottom();
    const float h0 = m_pRows[0].fHeight;
    const bool headingFilled = m_bFillColHeading && !m_bNoColumnHeadings;
    if (headingFilled && !m_bNoFill) {
        Gdiplus::SolidBrush heading(Opaque(m_clrColHeading));
        g->FillRectangle(&heading, I(x), I(y), I(W), I(h0));
    }
    if (m_bRowHeadings && m_bFillRowHeading && !m_bNoFill) {
        Gdiplus::SolidBrush heading(Opaque(m_clrRowHeading));
        g->FillRectangle(&heading, I(x), I(y + h0), I(m_pColumns[0].fWidth), I(H - h0));
    }
    if (m_bVertLines)
        SetPen(pen, float(m_nVertLineWidth), m_clrVertLine, m_nVertLineStyle);
    // Stripes start below the heading only when it is to be filled; otherwise they run up behind
    // it. With H 300 and h0 30 they are 270 high from y + 30, or 300 high from y.
    const float k = headingFilled ? 1.0f : 0.0f;
    float s = x;
    const int32_t first = m_bRowHeadings ? 1 : 0;
    for (int32_t j = 0; j < first && j < m_nColumns; ++j)
        s += m_pColumns[j].fWidth;
    for (int32_t j = first; j < m_nColumns; ++j) {
        const float wj = m_pColumns[j].fWidth;
        if (m_bStripes == 1 && !m_bNoFill)
            StripeFill(g, RectF(s, y + k * h0, wj, H - k * h0), j % 2 == 0 ? m_clrStripe1 : m_clrStripe2,
                       m_bColumnStripeGradient);
        if (m_bVertLines && !m_bNoColumnHeadings)
            g->DrawLine(&pen, I(s), I(y), I(s), I(y + H));
        s += wj;
    }
    SetPen(pen, float(m_nLineWidth), m_clrLine, 0);
    if (m_bHeadingLine && !m_bNoColumnHeadings)
        g->DrawLine(&pen, I(x), I(y + h0), I(x + W), I(y + h0));
    if (m_bTotalRow)
        g->DrawLine(&pen, I(x), I(y + H - h0), I(x + W), I(y + H - h0));
    // Repeats the first strokes, now on top of the stripes.
    if (m_bBorder) {
        g->DrawRectangle(&pen, I(x), I(y), I(W), I(H));
        g->DrawLine(&pen, I(x), I(y + h0), I(x + W), I(y + h0));
    } else {
        topAndBottom();
    }
    DrawTexts(g);
}

void CTableObject::DrawFormTable(Graphics* g)
{
    if (!HasArrays())
        return;
    const float x = m_fGridX, y = m_fGridY, W = float(m_nGridWidth), H = float(m_nGridHeight);
    Gdiplus::Pen pen(Opaque(m_clrLine), float(m_nLineWidth));
    if (m_bVertLines)
        SetPen(pen, float(m_nVertLineWidth), m_clrVertLine, m_nVertLineStyle);
    float s = x;
    for (int32_t j = 0; j + 1 < m_nColumns; ++j) {
        s += m_pColumns[j].fWidth;
        g->DrawLine(&pen, s, y, s, y + H);
    }
    // Rows of a long form beyond what the graphics shows draw no line.
    const RectF visible = VisibleWorldArea(*g, std::abs(pen.GetWidth()));
    int32_t t = I(y);
    for (int32_t i = 0; i + 1 < m_nRows; ++i) {
        // Truncated at each row rather than at the end, so fractions are dropped as they arise:
        // three rows of 20.6 from 0 give 20, 40 and 60, not 61. The position advances even for
        // rows outside the visible area, which keeps later lines in place.
        t = I(float(t) + m_pRows[i].fHeight);
        if (float(t) >= visible.Y && float(t) <= visible.GetBottom())
            g->DrawLine(&pen, x, float(t), x + W, float(t));
    }
    DrawFlowchartText(g);
    // Merged ranges cover the cells and lines under them; pieces divide their host cells.
    DrawMergedCells(g);
    DrawSplitCells(g);
    // A fresh pen, since the other may carry the vertical line style; it comes after the merged
    // cells so that they cannot cover the frame.
    Gdiplus::Pen outer(Opaque(m_clrLine), float(m_nLineWidth));
    if (m_bBorder) {
        g->DrawRectangle(&outer, x, y, W, H);
    } else {
        g->DrawLine(&outer, x, y, x + W, y);
        g->DrawLine(&outer, x, y + H, x + W, y + H);
    }
}
