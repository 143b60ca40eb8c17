// The diagram kind maps. A family plugs in by declaring its members in CTableObject.h and
// putting `&CTableObject::BuildXxx` (or DrawXxx) in place of nullptr in its rows; a new row
// goes where its place in the testing order says.
#include "table/templates/diagrams/DiagramKindMaps.h"

#include <algorithm>

namespace {

// The first row holding a kind wins, but these ranges don't overlap, so the order changes no
// result as long as new rows keep clear of the others. Kinds in the gaps, such as 259, 260, 291 to
// 294 and 714, find no builder and leave the outline empty.
static constexpr DiagramBuilderRow kBuilders[] = {
    {{111, 258}, "BuildBPMNPath", &CTableObject::BuildBPMNPath},
    {{37, 110}, "BuildFlowchartPath", &CTableObject::BuildFlowchartPath},
    {{261, 290}, "BuildFlowchartPath", &CTableObject::BuildFlowchartPath},
    {{431, 475}, "BuildVSMPath", &CTableObject::BuildVSMPath},
    {{295, 385}, "BuildEPCPath", &CTableObject::BuildEPCPath},
    {{390, 427}, "BuildMindMapPath", &CTableObject::BuildMindMapPath},
    {{981, 989}, "BuildDecisionTreePath", &CTableObject::BuildDecisionTreePath},
    {{476, 607}, "BuildERDPath", &CTableObject::BuildERDPath},
    {{611, 713}, "BuildUMLPath", &CTableObject::BuildUMLPath},
    {{715, 751}, "BuildSysMLPath", &CTableObject::BuildSysMLPath},
};

// Some ranges are narrower than the builder ranges of the same family: 385, 390 and 596 to 607
// have a builder row but no text row, so no text pass runs for them. Widening a builder range
// therefore does not bring text along; both tables need the change.
static constexpr DiagramTextRow kTextPasses[] = {
    {{111, 258}, "DrawBPMNText", &CTableObject::DrawBPMNText},
    {{37, 110}, "DrawFlowchartText", &CTableObject::DrawFlowchartText},
    {{261, 290}, "DrawFlowchartText", &CTableObject::DrawFlowchartText},
    {{295, 384}, "DrawEPCText", &CTableObject::DrawEPCText},
    {{431, 475}, "DrawVSMText", &CTableObject::DrawVSMText},
    {{391, 427}, "DrawMindMapText", &CTableObject::DrawMindMapText},
    {{476, 595}, "DrawERDText", &CTableObject::DrawERDText},
    {{611, 713}, "DrawUMLText", &CTableObject::DrawUMLText},
    {{981, 989}, "DrawDecisionTreeText", &CTableObject::DrawDecisionTreeText},
    {{715, 751}, "DrawSysMLText", &CTableObject::DrawSysMLText},
};

using S = DiagramStep;
// Unlike the lookups above, the shape pass walks this whole table and calls every row that matches
// both the kind and the step. Rows may overlap on purpose: kind 699 gets DrawStateLifeline first
// and DrawUMLStrokes after it, because 611 to 713 holds it too. Moving a row changes what is
// painted on top, and repeating a kind for the same painter paints it twice.
static constexpr DiagramPainterRow kPainters[] = {
    // Lifelines of the timing kinds.
    {{699, 699}, S::BeforeStroke, "DrawStateLifeline", &CTableObject::DrawStateLifeline},
    {{701, 701}, S::BeforeStroke, "DrawStateLifeline", &CTableObject::DrawStateLifeline},
    {{700, 700}, S::BeforeStroke, "DrawValueLifeline", &CTableObject::DrawValueLifeline},
    {{702, 702}, S::BeforeStroke, "DrawValueLifeline", &CTableObject::DrawValueLifeline},
    // The BPMN markers drawn solid in the line colour.
    {{148, 148}, S::BeforeStroke, "DrawBPMNMarkers", &CTableObject::DrawBPMNMarkers},
    {{163, 163}, S::BeforeStroke, "DrawBPMNMarkers", &CTableObject::DrawBPMNMarkers},
    {{184, 184}, S::BeforeStroke, "DrawBPMNMarkers", &CTableObject::DrawBPMNMarkers},
    {{186, 186}, S::BeforeStroke, "DrawBPMNMarkers", &CTableObject::DrawBPMNMarkers},
    {{189, 190}, S::BeforeStroke, "DrawBPMNMarkers", &CTableObject::DrawBPMNMarkers},
    {{193, 194}, S::BeforeStroke, "DrawBPMNMarkers", &CTableObject::DrawBPMNMarkers},
    {{198, 198}, S::BeforeStroke, "DrawBPMNMarkers", &CTableObject::DrawBPMNMarkers},
    {{201, 202}, S::BeforeStroke, "DrawBPMNMarkers", &CTableObject::DrawBPMNMarkers},
    {{205, 206}, S::BeforeStroke, "DrawBPMNMarkers", &CTableObject::DrawBPMNMarkers},
    {{209, 209}, S::BeforeStroke, "DrawBPMNMarkers", &CTableObject::DrawBPMNMarkers},
    {{252, 254}, S::BeforeStroke, "DrawBPMNMarkers", &CTableObject::DrawBPMNMarkers},
    // Family extra strokes: each kind in at most one of these.
    {{611, 713}, S::BeforeStroke, "DrawUMLStrokes", &CTableObject::DrawUMLStrokes},
    {{715, 751}, S::BeforeStroke, "DrawSysMLStrokes", &CTableObject::DrawSysMLStrokes},
    {{476, 607}, S::BeforeStroke, "DrawERDStrokes", &CTableObject::DrawERDStrokes},
    {{431, 475}, S::BeforeStroke, "DrawVSMStrokes", &CTableObject::DrawVSMStrokes},
    // Branch arrows of the mind maps, over the stroked outline.
    {{391, 405}, S::AfterStroke, "DrawMindMapArrows", &CTableObject::DrawMindMapArrows},
};

// "Insert Row" and "Add Row": the first row holding the kind decides; kinds in no row accept.
static constexpr DiagramRowRule kInsertRowRules[] = {
    {{476, 477}, TRUE}, {{516, 517}, TRUE}, {{526, 529}, TRUE}, {{611, 619}, TRUE}, {{624, 624}, TRUE},
    {{627, 627}, TRUE}, {{662, 662}, TRUE}, {{699, 699}, TRUE}, {{701, 701}, TRUE}, {{715, 729}, TRUE},
    {{36, 36}, FALSE},  {{37, 751}, FALSE}, {{918, 920}, FALSE},
};

// The shape pass tests these after the builder has run, so the builder is still called, but
// shadow, fill, extra painters and closing strokes are all skipped.
static constexpr DiagramKinds kNoShapeKinds[] = {{494, 497}, {508, 515}, {693, 693}, {703, 704}, {986, 989}};

// The dash is set on the one template pen before the extra painters receive it, so they get the
// dashed pen as well as the outline stroke.
static constexpr DiagramKinds kDashedKinds[] = {{154, 154}, {486, 486}, {531, 531}, {534, 534}, {537, 537},
                                               {563, 566}, {570, 570}, {590, 590}, {625, 626}, {654, 654},
                                               {666, 666}, {716, 717}};

// Only the fill is left out. With the shadow switched on, the outline's area is still painted in
// the shadow colour. Kinds 654 and 666 are also in the dashed list.
static constexpr DiagramKinds kUnfilledKinds[] = {{651, 651}, {654, 656}, {666, 666}};

// Works for any row type with a `kinds` member; the array reference lets the compiler deduce the
// length. The returned pointer refers into the static table, so it stays valid and must not be
// freed.
template <class Row, size_t N>
const Row* FirstHolding(const Row (&rows)[N], int32_t kind)
{
    const auto it = std::find_if(std::begin(rows), std::end(rows), [kind](const Row& r) { return r.kinds.Holds(kind); });
    // Null rather than a default row, because callers differ in what a missing row means: no
    // builder, no text, or rows accepted.
    return it == std::end(rows) ? nullptr : &*it;
}

// Here the order of the ranges is irrelevant, since just a yes or no comes back.
template <size_t N>
bool AnyHolds(const DiagramKinds (&ranges)[N], int32_t kind)
{
    return std::any_of(std::begin(ranges), std::end(ranges), [kind](const DiagramKinds& r) { return r.Holds(kind); });
}

} // namespace

// The spans view static arrays, so they can be kept for the life of the program and nothing is
// copied.
std::span<const DiagramBuilderRow> DiagramBuilderRows() { return kBuilders; }
std::span<const DiagramTextRow> DiagramTextRows() { return kTextPasses; }
std::span<const DiagramPainterRow> DiagramPainterRows() { return kPainters; }
std::span<const DiagramRowRule> DiagramInsertRowRules() { return kInsertRowRules; }

// Null covers both a kind in no row and a row whose member is still null, so the caller tests the
// pointer before calling through it.
DiagramBuilder DiagramBuilderOf(int32_t kind)
{
    const DiagramBuilderRow* row = FirstHolding(kBuilders, kind);
    return row ? row->builder : nullptr;
}

DiagramTextPass DiagramTextPassOf(int32_t kind)
{
    const DiagramTextRow* row = FirstHolding(kTextPasses, kind);
    return row ? row->pass : nullptr;
}

bool DiagramPaintsNoShape(int32_t kind) { return AnyHolds(kNoShapeKinds, kind); }
bool DiagramHasDashedPen(int32_t kind) { return AnyHolds(kDashedKinds, kind); }
bool DiagramIsUnfilled(int32_t kind) { return AnyHolds(kUnfilledKinds, kind); }
// These kinds lie inside the BPMN builder range, so their outline is still built and stroked; the
// ellipse replaces it only for shadow and fill.
bool DiagramIsEventEllipse(int32_t kind) { return kind >= 210 && kind <= 223; }

BOOL CTableObject::CanInsertRow() const
{
    // The narrow TRUE rows must stay ahead of the broad {37, 751} FALSE row. Kind 699 meets its
    // own row first and accepts, 700 falls through to the broad row and refuses, and 981 is in no
    // row and accepts.
    const DiagramRowRule* rule = FirstHolding(kInsertRowRules, m_nTableKind);
    return rule ? rule->result : TRUE;
}
