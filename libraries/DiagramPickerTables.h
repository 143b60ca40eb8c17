#pragma once
// The families of the diagram shape picker: per family its tab captions, picture strips and
// what each element of each tab yields (template kinds on the first tab, connector types on the
// connector tab), and the connector-tab names. The BPMN family (22) has seven tabs of its own.
#include <cstdint>
#include <span>

namespace DiagramPicker {

// Marks a value an element does not set.
inline constexpr int32_t kKeep = -1;

// A run of consecutive elements: template kinds first..last (one each, in order), each
// also setting the connector type and second value when given.
struct ElementRun {
    int32_t first;
    int32_t last;
    int32_t connector = kKeep;
    int32_t subType = kKeep;
};

// One connector-tab element: its connector type and, where given, its second value.
struct ConnectorPick {
    int32_t type;
    int32_t subType = kKeep;
};

struct FamilyRow {
    int32_t family;
    const char* caption;           // the first tab
    const char* connectorCaption;  // the second tab; null when the family has none
    int32_t strip;
    std::span<const ElementRun> elements;
    int32_t connectorStrip;
    std::span<const ConnectorPick> connectors;
    // The template kind a connector pick also sets (UML Class); kKeep for none.
    int32_t connectorKind;
    // The family's connector-tab names, in list order.
    std::span<const char* const> connectorNames;
};

// The BPMN family's tabs: what their elements yield and their names.
struct BpmnTab {
    const char* caption;
    int32_t strip;
    std::span<const ElementRun> elements;  // template kinds; empty on the connector tab
    int32_t connectorFirst;                // the connector tab's first connector type, else 0
    int32_t count;
    std::span<const char* const> names;
};

inline constexpr int32_t kBpmnFamily = 22;
inline constexpr int32_t kBpmnConnectorTab = 6;

// The row of `family`, or null for a family the picker does not know.
const FamilyRow* FindFamily(int32_t family);
std::span<const FamilyRow> Families();
std::span<const BpmnTab> BpmnTabs();
// The names the BPMN family puts in the page's item list before it opens.
std::span<const char* const> BpmnTaskNames();

// The number of elements of a run list, and the run and offset of element `index`.
int32_t CountOf(std::span<const ElementRun> runs);
const ElementRun* RunOf(std::span<const ElementRun> runs, int32_t index, int32_t& kind);

}
