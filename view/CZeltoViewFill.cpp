#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "core/ObjectEditOps.h"
#include "view/SelectionSteps.h"

namespace {
using selection_steps::ModifySelection;

CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

void SetSolidFill(CDiagramObject& o, COLORREF color, BYTE alpha)
{
    o.m_clrFill = color;
    o.m_byFillAlpha = alpha;
    o.m_bFilled = TRUE;
    o.m_nFillType = 1;
    o.FreeCachedBitmap();
}

// A floor-plan room whose fill the colour commands set: its colour becomes the page's.
bool IsRecolouredRoom(const CDiagramObject& o)
{
    const auto* shape = o.m_nKind == OBJ_SHAPE ? dynamic_cast<const CDrawObject*>(&o) : nullptr;
    return shape && !o.m_bInteractiveFill && shape->m_nGroup == 6 && shape->m_nCategory == 11 &&
           shape->m_nShapeKind >= 1 && shape->m_nShapeKind <= 3;
}

// What the fill colour commands reach besides each object's own fill: the gradient handle the
// fill tool holds, the selected mesh node, the table cell being typed into.
struct FillContext {
    bool gradientHandle = false; // the fill tool over a current object with handles
    bool meshTool = false;       // mesh edit mode
    const CDiagramObject* current = nullptr;
    int32_t editRow = -1;
    int32_t editColumn = -1;
};

// The fill of one object of the selection, by its kind.
void ApplyFillToObject(CDiagramObject& o, COLORREF color, BYTE alpha, const FillContext& context)
{
    if (context.gradientHandle) {
        o.SetGradientHandleColor(color, alpha);
        return;
    }
    if (context.meshTool && o.m_nKind == OBJ_MESH) {
        if (const auto colour = GetObjectEditOps(OBJ_MESH).setNodeColor) {
            colour(o, color, alpha);
            return;
        }
    }
    switch (o.m_nKind) {
    case OBJ_TEXT:
        // A text's fill colour is its text colour.
        o.m_clrLine = color;
        o.m_byLineAlpha = alpha;
        break;
    case OBJ_TABLE:
        o.m_clrFill = color;
        if (&o == context.current && context.editRow != -1 && context.editColumn != -1)
            if (auto* table = dynamic_cast<CTableObject*>(&o))
                table->SetEditedCellFillColor(context.editRow, context.editColumn, color);
        break;
    case OBJ_MESH:
        o.m_clrFill = color;
        o.m_byFillAlpha = alpha;
        o.m_bFilled = TRUE;
        break;
    case OBJ_CALENDAR:
        SetSolidFill(o, color, alpha);
        break;
    default:
        // An object whose fill is edited on the page through its handles keeps it.
        if (!o.m_bInteractiveFill)
            SetSolidFill(o, color, alpha);
        break;
    }
}
}

bool CZeltoView::HasFillTarget() const
{
    if (m_pCurrent)
        return true;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        if (const CDiagramObject* o = AsObject(m_objects.GetNext(pos)); o && o->m_bSelected)
            return true;
    return false;
}

void CZeltoView::SetSelectionFillColor(COLORREF color, int transparency)
{
    if (!HasFillTarget()) {
        m_clrNewFill = color;
        return;
    }
    // The percentage is read unsigned and only the low byte of the alpha is kept.
    const double alpha = (1.0 - double(unsigned(transparency)) / 100.0) * 255.0;
    const BYTE byAlpha = BYTE(int64_t(alpha) & 0xFF);
    FillContext context;
    context.gradientHandle = m_nToolMode == 31 && m_pCurrent && m_pCurrent->m_bInteractiveFill;
    context.meshTool = m_nToolMode == 30;
    context.current = m_pCurrent;
    context.editRow = m_nEditRow;
    context.editColumn = m_nEditColumn;
    ModifySelection(*this, [&](CDiagramObject& o) {
        // Rooms all show the page's one room colour, so recolouring one recolours them all.
        if (!context.gradientHandle && IsRecolouredRoom(o))
            m_clrFloorPlanFill = color;
        ApplyFillToObject(o, color, byAlpha, context);
    });
}

void CZeltoView::ClearSelectionFill()
{
    if (HasFillTarget())
        ModifySelection(*this, [](CDiagramObject& o) { o.m_bFilled = FALSE; });
}
