// The line-style command's record onto the selection, and the layer lookup of the importers.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "view/SelectionSteps.h"

namespace {

// The curve's end settings in the record's order.
int32_t* ArrowSetting(CCurveObject& curve, int i)
{
    // The position here is the index into anArrowSettings, so reordering either one alone sends
    // values to the wrong member; i must be 0 to 5.
    int32_t* const settings[] = {&curve.m_nStartArrow,      &curve.m_nEndArrow,      &curve.m_nStartArrowWidth,
                                 &curve.m_nStartArrowHeight, &curve.m_nEndArrowWidth, &curve.m_nEndArrowHeight};
    return settings[i];
}

void ApplyLineStyle(const LineStyleRecord& r, CDiagramObject& o)
{
    o.m_bNoOutline = r.bNoOutline;
    // Hiding the outline leaves colour, width and arrows as they were, so showing it again can
    // bring them back.
    if (r.bNoOutline)
        return;
    // In this field, the colour, the width and the arrow settings, -1 means keep the object's own
    // value.
    if (r.nDashStyle != -1)
        o.m_nDashStyle = r.nDashStyle;
    if (r.clrLine != -1)
        o.m_clrLine = COLORREF(r.clrLine);
    if (r.fLineWidth != -1.0f)
        o.m_fLineWidth = r.fLineWidth;
    // From here to the second width there is no keep value: the record overwrites each object's
    // setting.
    o.m_byLineAlpha = r.byLineAlpha;
    o.m_nCompoundLine = r.nCompoundLine;
    o.m_nLineCap = r.nLineCap;
    o.m_nLineJoin = r.nLineJoin;
    o.m_nMiterLimit = r.nMiterLimit;
    o.m_fLine2Width = float(r.nSecondWidth);
    auto* curve = o.m_nKind == OBJ_CURVE ? dynamic_cast<CCurveObject*>(&o) : nullptr;
    if (!curve)
        return;
    curve->m_bStartArrow = r.bStartArrow;
    curve->m_bEndArrow = r.bEndArrow;
    // With settings {-1, 2, -1, -1, -1, -1} only m_nEndArrow changes, to 2.
    for (int i = 0; i < 6; ++i)
        if (r.anArrowSettings[i] != -1)
            *ArrowSetting(*curve, i) = r.anArrowSettings[i];
}

} // namespace

void CZeltoView::ApplyLineStyleToSelection()
{
    // A current text object stops the command for the whole selection.
    if (!HasCurrentAndSelection() || m_pCurrent->m_nKind == OBJ_TEXT)
        return;
    const auto notConnector = [](const CDiagramObject& o) { return o.m_nKind != OBJ_CONNECTOR; };
    selection_steps::ModifySelection(*this, notConnector,
                                     [this](CDiagramObject& o) { ApplyLineStyle(m_lineStyleRecord, o); });
}

int32_t CZeltoView::GetLayerIndex(const CString& name) const
{
    const QString wanted = name.ToQString();
    // The clamp keeps the loop inside the layer slots whatever m_nLayers holds.
    const int32_t count = std::clamp(m_nLayers, 0, kLayerSlots);
    for (int32_t i = 0; i < count; ++i)
        if (m_layers[i].szName.ToQString().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    // An unmatched name gives the current layer, so callers cannot tell a miss from a match.
    return m_nCurrentLayer;
}
