// The family picker of the connector tool: a connector drawn from a diagram element to empty
// page asks which element of the diagram family to create there, and ends on the new element.
#include "view/CZeltoView.h"

#include "connectors/CConnector.h"
#include "core/FloatToInt.h"
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "libraries/CBPMNSelectionDlg.h"
#include "table/CTableObject.h"

#include <algorithm>
#include <optional>

namespace {

// The connector types that can ask, by what they need before the picker runs.
enum class FamilyAsk : uint8_t {
    Link,        // 102: a table start object and a listed category
    Flow,        // 107, 110, 119: a table start object and a listed category
    Message,     // 113, 151 to 171, 174: always, with the message family's values
    Relation,    // 180 to 280: always, with the listed category's values from a table only
};

std::optional<FamilyAsk> AskOf(int32_t type)
{
    if (type == 102)
        return FamilyAsk::Link;
    if (type == 107 || type == 110 || type == 119)
        return FamilyAsk::Flow;
    if (type == 113 || (type >= 151 && type <= 171) || type == 174)
        return FamilyAsk::Message;
    if (type >= 180 && type <= 280)
        return FamilyAsk::Relation;
    return std::nullopt;
}

// The dialog keeps its own value where a row gives none.
constexpr int32_t kOwn = -1;

struct FamilyPreset {
    FamilyAsk ask;
    int32_t category;      // the library category of the tool
    int32_t firstTemplate; // the element the picker starts on
    int32_t family;
    int32_t connectorType;
    int32_t sourceShape;
};

constexpr FamilyPreset kFamilyPresets[] = {
    {FamilyAsk::Link, 19, 37, 19, kOwn, kOwn},
    {FamilyAsk::Link, 20, 65, 20, kOwn, kOwn},
    {FamilyAsk::Link, 21, 91, 21, kOwn, kOwn},
    {FamilyAsk::Link, 28, 261, 28, kOwn, kOwn},
    {FamilyAsk::Link, 32, 295, 32, kOwn, kOwn},
    {FamilyAsk::Link, 33, 313, 33, kOwn, kOwn},
    {FamilyAsk::Link, 34, 361, 34, kOwn, kOwn},
    {FamilyAsk::Link, 35, 431, 35, kOwn, kOwn},
    {FamilyAsk::Link, 84, 476, 84, 102, 487},
    {FamilyAsk::Link, 85, 498, 85, 106, kOwn},
    {FamilyAsk::Link, 120, 1210, 120, kOwn, kOwn},
    {FamilyAsk::Flow, 29, 903, 29, kOwn, kOwn},
    {FamilyAsk::Flow, 30, 413, 30, kOwn, kOwn},
    {FamilyAsk::Flow, 83, 982, 83, kOwn, kOwn},
    {FamilyAsk::Relation, 86, 561, 86, 275, kOwn},
    {FamilyAsk::Relation, 87, 526, 87, 251, kOwn},
    {FamilyAsk::Relation, 88, 516, 88, 185, 0},
    {FamilyAsk::Relation, 90, 732, 90, 214, 19},
    {FamilyAsk::Relation, 91, 611, 91, 185, 185},
    {FamilyAsk::Relation, 92, 623, 92, 181, 181},
    {FamilyAsk::Relation, 93, 631, 93, 185, 185},
    {FamilyAsk::Relation, 94, 636, 94, 201, 201},
    {FamilyAsk::Relation, 95, 663, 95, 180, 0},
    {FamilyAsk::Relation, 106, 663, 106, 180, 0},
    {FamilyAsk::Relation, 96, 641, 96, 206, 206},
    {FamilyAsk::Relation, 107, 641, 96, 206, 206},
    {FamilyAsk::Relation, 97, 667, 97, 206, 206},
    {FamilyAsk::Relation, 108, 667, 97, 206, 206},
    {FamilyAsk::Relation, 98, 624, 98, 181, 0},
    {FamilyAsk::Relation, 100, 695, 100, 181, 0},
    {FamilyAsk::Relation, 101, 692, 101, 201, 201},
    {FamilyAsk::Relation, 103, 697, 103, 214, 9},
    {FamilyAsk::Relation, 113, 697, 113, 214, 9},
    {FamilyAsk::Relation, 104, 662, 104, 185, 0},
    {FamilyAsk::Relation, 105, 715, 105, 214, 19},
    {FamilyAsk::Relation, 110, 715, 110, 214, 19},
    {FamilyAsk::Relation, 111, 715, 111, 214, 19},
    {FamilyAsk::Relation, 112, 715, 112, 214, 19},
};

// Message connectors ask whatever they start on, in the message family.
constexpr FamilyPreset kMessagePreset{FamilyAsk::Message, 0, 111, 22, 151, kOwn};

const FamilyPreset* FindFamilyPreset(FamilyAsk ask, int32_t category)
{
    const auto* it = std::find_if(std::begin(kFamilyPresets), std::end(kFamilyPresets),
                                  [&](const FamilyPreset& p) { return p.ask == ask && p.category == category; });
    return it == std::end(kFamilyPresets) ? nullptr : it;
}

} // namespace

CDiagramObject* CZeltoView::PickFamilyElementAt(CConnector& connector, CDiagramObject* start, CPoint page)
{
    const std::optional<FamilyAsk> ask = AskOf(m_nToolConnectorType);
    if (!ask)
        return nullptr;
    const bool fromTable = start && start->m_nKind == OBJ_TABLE;
    const FamilyPreset* preset = *ask == FamilyAsk::Message
                                     ? &kMessagePreset
                                     : (fromTable ? FindFamilyPreset(*ask, m_nToolCategory) : nullptr);
    if (!preset && *ask != FamilyAsk::Relation)
        return nullptr;
    CBPMNSelectionDlg picker;
    if (preset) {
        picker.m_nFamily = preset->family;
        picker.m_nElementKind = preset->firstTemplate;
        if (preset->connectorType != kOwn)
            picker.m_nConnectorType = preset->connectorType;
        if (preset->sourceShape != kOwn)
            picker.m_nConnectorSubType = preset->sourceShape;
    }
    // The element stands whether the picker closed with OK or not: it starts on the family's
    // first element. A picker that starts on none and is left without a choice makes nothing.
    picker.DoModal();
    if (picker.m_nElementKind <= 0)
        return nullptr;
    m_nToolCommand = picker.m_nElementKind;
    auto* table = new CTableObject;
    table->m_nTableKind = picker.m_nElementKind;
    table->m_rcBounds = CRect(page.x, page.y, ClampToInt(int64_t(page.x) + 100), ClampToInt(int64_t(page.y) + 50));
    table->SetDefaultSize();
    table->m_nPage = m_nPageIndex;
    table->m_nLayer = m_nCurrentLayer;
    table->ApplyDesign(picker.m_nElementKind);
    table->CreateEmptyCells();
    m_objects.AddTail(table);
    AddToCreationStep(connector, *table);
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    if (*ask == FamilyAsk::Relation || (*ask == FamilyAsk::Link && preset && preset->category == 85)) {
        connector.m_nConnectorType = picker.m_nConnectorType;
        connector.m_nSourceShape = picker.m_nConnectorSubType;
    } else if (*ask == FamilyAsk::Message) {
        connector.m_nConnectorType = picker.m_nConnectorType;
    }
    return table;
}

void CZeltoView::AddToCreationStep(const CDiagramObject& creation, CDiagramObject& element)
{
    // One Undo takes the connector and the element it made away together.
    UndoStep* step = LastCreationStepOf(creation);
    if (!step) {
        RecordCreation(&element);
        return;
    }
    if (CDiagramObject* light = CopyForStep(element, true))
        step->pBefore.push_back(light);
    if (CDiagramObject* full = CopyForStep(element, false))
        step->pAfter.push_back(full);
}
