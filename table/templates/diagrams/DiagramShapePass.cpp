// The two passes every diagram template is painted with: the shape pass (outline, shadow,
// fill, extra strokes, outline stroke, closing strokes) and the text pass (cell 0 centred,
// then the family's texts). What serves each kind is looked up in DiagramKindMaps.
#include "table/CTableObject.h"
#include "table/templates/diagrams/BPMNFigures.h"
#include "table/templates/diagrams/DiagramFigures.h"
#include "table/templates/diagrams/DiagramKindMaps.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::RectF;

namespace {

// Keeps the table's solid-ink slot pointing at `ink` for as long as the pass builds.
class SolidInkScope {
public:
    SolidInkScope(CTableObject& table, Gdiplus::GraphicsPath& ink) : m_table(table) { m_table.m_pSolidInk = &ink; }
    ~SolidInkScope() { m_table.m_pSolidInk = nullptr; }
    SolidInkScope(const SolidInkScope&) = delete;
    SolidInkScope& operator=(const SolidInkScope&) = delete;

private:
    CTableObject& m_table;
};

void CallPainters(CTableObject& table, DiagramStep step, Gdiplus::Graphics* g, Gdiplus::GraphicsPath& outline,
                  Gdiplus::Pen& pen)
{
    for (const DiagramPainterRow& row : DiagramPainterRows())
        if (row.step == step && row.painter && row.kinds.Holds(table.m_nTableKind))
            (table.*row.painter)(g, &outline, &pen);
}

// The closing strokes: the thick frame of the call activities and the dashed rings of the
// non-interrupting events.
void DrawClosingStrokes(const CTableObject& t, Gdiplus::Graphics* g, Gdiplus::Pen& pen)
{
    const int32_t kind = t.m_nTableKind;
    const float x = t.m_fGridX, y = t.m_fGridY, W = float(t.m_nGridWidth), H = float(t.m_nGridHeight);
    if (kind >= 134 && kind <= 140) {
        pen.SetWidth(2.5f);
        Gdiplus::GraphicsPath frame;
        AddDiagramRoundRect(frame, x, y, W, H, kBPMNActivityCorner);
        g->DrawPath(&pen, &frame);
        return;
    }
    if (!DiagramIsEventEllipse(kind))
        return;
    static constexpr float kRingDashes[] = {8.0f, 4.0f};
    pen.SetDashPattern(kRingDashes, 2);
    g->DrawEllipse(&pen, x, y, W, H);
    if (kind % 2 == 1)
        g->DrawEllipse(&pen, x + 2, y + 2, W - 4, H - 4);
}

} // namespace

void CTableObject::DrawDiagramShape(Gdiplus::Graphics* pGraphics, const Gdiplus::Brush* pBrush)
{
    if (!pGraphics || !pBrush)
        return;
    Gdiplus::GraphicsPath outline, shadow, ink;
    {
        SolidInkScope scope(*this, ink);
        if (const DiagramBuilder build = DiagramBuilderOf(m_nTableKind))
            (this->*build)(&outline);
    }
    if (DiagramPaintsNoShape(m_nTableKind))
        return;
    outline.SetFillMode(Gdiplus::FillModeWinding);
    const bool ellipse = DiagramIsEventEllipse(m_nTableKind);
    const RectF objectBox(0.0f, 0.0f, float(m_rcBounds.right - m_rcBounds.left), float(m_rcBounds.bottom - m_rcBounds.top));
    if (m_bShadow) {
        Gdiplus::Matrix offset;
        offset.Translate(3.0f, 3.0f);
        if (ellipse)
            shadow.AddEllipse(objectBox);
        else
            shadow.AddPath(&outline, FALSE);
        shadow.Transform(&offset);
        shadow.SetFillMode(Gdiplus::FillModeWinding);
        const Gdiplus::SolidBrush brush(DiagramColor(m_clrShadow));
        pGraphics->FillPath(&brush, &shadow);
    }
    Gdiplus::Pen pen(DiagramColor(m_clrLine), float(m_nLineWidth));
    if (DiagramHasDashedPen(m_nTableKind)) {
        static constexpr float kDashes[] = {5.0f, 2.0f};
        pen.SetDashStyle(Gdiplus::DashStyleDash);
        pen.SetDashPattern(kDashes, 2);
    }
    if (ellipse)
        pGraphics->FillEllipse(pBrush, objectBox);
    else if (!DiagramIsUnfilled(m_nTableKind))
        pGraphics->FillPath(pBrush, &outline);
    CallPainters(*this, DiagramStep::BeforeStroke, pGraphics, outline, pen);
    pGraphics->DrawPath(&pen, &outline);
    if (ink.GetPointCount() > 0) {
        ink.SetFillMode(Gdiplus::FillModeWinding);
        const Gdiplus::SolidBrush solid(DiagramColor(m_clrLine));
        pGraphics->FillPath(&solid, &ink);
    }
    if (m_nTableKind == 297) {
        outline.Reset();
        outline.AddRectangle(RectF(m_fGridX, m_fGridY, float(m_nGridWidth), float(m_nGridHeight)));
        pGraphics->FillPath(pBrush, &outline);
        pGraphics->DrawPath(&pen, &outline);
    } else {
        CallPainters(*this, DiagramStep::AfterStroke, pGraphics, outline, pen);
    }
    DrawClosingStrokes(*this, pGraphics, pen);
}

void CTableObject::DrawDiagramText(Gdiplus::Graphics* pGraphics)
{
    // The first cell of every diagram template is centred both ways, whatever was chosen; the
    // write is stored with the table.
    if (TableCellRecord* first = CellAt(0, 0)) {
        first->nAlign = 1;
        first->nVAlign = 1;
        first->bOwnAlign = TRUE;
    }
    if (!pGraphics)
        return;
    if (const DiagramTextPass pass = DiagramTextPassOf(m_nTableKind))
        (this->*pass)(pGraphics);
}
