#include "libraries/DiagramPickerTables.h"

#include <algorithm>

namespace DiagramPicker {

namespace {

using R = ElementRun;
using C = ConnectorPick;

// Elements on the first tab: template kinds in list order, "(connector 210)" as a run's
// connector.
constexpr R kFlowChart[] = {{37, 64}};
constexpr R kSdl[] = {{65, 86}};
constexpr R kDataFlow[] = {{91, 105}};
constexpr R kAudit[] = {{261, 290}};
constexpr R kOrgChart[] = {{903, 914}};
constexpr R kMindMap[] = {{413, 421}};
constexpr R kEpc[] = {{295, 309}};
constexpr R kFta[] = {{313, 324}};
constexpr R kTqm[] = {{361, 384}};
constexpr R kVsm[] = {{431, 475}};
constexpr R kDecisionTree[] = {{981, 983}};
constexpr R kChenErd[] = {{476, 486}};
constexpr R kMartinErd[] = {{498, 501, 102, 507}};
constexpr R kExpressG[] = {{561, 571}};
constexpr R kEntityRelationship[] = {{526, 536}};
constexpr R kObjectRelationship[] = {{516, 520}};
constexpr R kOrm[] = {{581, 591}};
constexpr R kUmlRequirement[] = {{612, 612}, {735, 745}, {621, 621, 210}, {622, 622, 210}};
constexpr R kUmlClass[] = {{611, 620}, {621, 621, 210}, {622, 622, 210}};
constexpr R kUmlObject[] = {{623, 630}};
constexpr R kUmlComponent[] = {{635, 635}, {631, 631}, {612, 612}, {614, 614}, {624, 624}, {632, 634},
                               {619, 619}, {621, 621, 210}, {622, 622, 210}, {616, 616}};
constexpr R kUmlDeployment[] = {{636, 638}, {611, 611}, {636, 636}, {614, 614}, {639, 639}, {622, 622, 210}};
constexpr R kUmlUsecase[] = {{623, 623}, {611, 611}, {663, 664}, {625, 626}, {665, 666}};
constexpr R kUmlActivity[] = {{641, 663}};
constexpr R kUmlStateMachine[] = {{667, 681}};
constexpr R kUmlCollaboration[] = {{706, 708}, {623, 624}, {628, 630}, {611, 611}, {621, 621, 210}, {622, 622, 210}};
constexpr R kUmlComposite[] = {{612, 612}, {614, 614}, {613, 613}, {625, 626}, {695, 695},
                               {632, 634}, {621, 621, 210}, {622, 622, 210}};
constexpr R kUmlInteraction[] = {{692, 692}, {647, 647}, {651, 652}, {655, 656}, {696, 696}, {621, 621, 210}};
constexpr R kUmlPackage[] = {{611, 611}, {697, 697}};
constexpr R kUmlProfile[] = {{697, 697}, {613, 613}, {662, 662}, {615, 615}, {622, 622, 210}};
constexpr R kSysmlRequirement[] = {{731, 732}, {721, 721}, {611, 611}, {622, 622, 210}};
constexpr R kSysmlBlock[] = {{721, 721}, {723, 726}, {614, 615}, {727, 727}, {616, 616}, {718, 719},
                             {717, 717}, {715, 715}, {632, 632}, {722, 722}, {728, 728}, {697, 697},
                             {613, 613}, {633, 633}, {622, 622, 210}};
constexpr R kSysmlInternalBlock[] = {{715, 721}, {616, 617}, {632, 632}, {722, 722}, {633, 633},
                                     {621, 621, 210}, {622, 622, 210}};
constexpr R kSysmlParametric[] = {{715, 721}, {729, 729}, {615, 617}, {730, 730}, {632, 632}, {722, 722},
                                  {633, 633}, {621, 621, 210}, {622, 622, 210}};
constexpr R kPertChart[] = {{1210, 1220}};

// Connector tabs: connector type / second value in list order.
constexpr C kDatabaseConnectors[] = {{251}, {254}, {257}, {260}, {263}, {266}, {269}, {278},
                                     {252}, {255}, {258}, {261}, {264}, {267}, {270}, {279}};
constexpr C kUmlRequirementConnectors[] = {{181}, {185}, {189}, {197}, {228}, {214, 3}, {214, 19}, {214, 24}};
constexpr C kUmlClassConnectors[] = {{181}, {185}, {189}, {193}, {197}, {201}};
constexpr C kUmlObjectConnectors[] = {{214, 3}, {181}, {214, 19}, {201}};
constexpr C kUmlComponentConnectors[] = {{218}, {201}, {197}, {185}, {181}};
constexpr C kUmlDeploymentConnectors[] = {{218}, {201}, {197}, {185}, {181}, {214, 26}, {228}};
constexpr C kUmlCompositeConnectors[] = {{218}, {201}, {197}, {185}, {181}, {214, 19}, {228}};
constexpr C kPackageConnectors[] = {{214, 9}, {214, 10}, {214, 12}, {214, 13}, {214, 11}, {228, 0}};
constexpr C kUmlProfileConnectors[] = {{185, 21}, {214, 4}, {214, 10}, {214, 11}, {228, 21}};
constexpr C kSysmlRequirementConnectors[] = {{214, 21}, {214, 23}, {214, 22}, {214, 20}, {214, 0},
                                             {214, 25}, {214, 19}, {214, 18}, {228, 0}};
constexpr C kSysmlBlockConnectors[] = {{201, 214}, {232, 232}, {235, 235}, {185, 214}, {197, 214}, {228, 214},
                                       {214, 13},  {214, 19},  {214, 18},  {214, 11}, {214, 10}, {214, 9}};
constexpr C kSysmlInternalConnectors[] = {{181, 214}, {197, 0}, {214, 19}, {214, 18}, {214, 11}, {228, 214}};
constexpr C kSysmlParametricConnectors[] = {{181, 0}, {197, 0}, {214, 19}, {214, 18}, {214, 11}, {228, 0}};

// Connector-tab names by family.
constexpr const char* kDatabaseNames[] = {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                          "", "", "", "Associate", "Generalize", "Aggregate", "Composite",
                                          "Realize", "Direct Associate"};
constexpr const char* kUmlRequirementNames[] = {"Associate",   "Generalize",       "Aggregate",  "Realize",
                                                "Containment", "Information flow", "Dependency", "Trace"};
constexpr const char* kUmlClassNames[] = {"Associate", "Generalize", "Aggregate",
                                          "Composite", "Realize",    "Direct Associate"};
constexpr const char* kUmlObjectNames[] = {"Information flow", "Associate", "Dependency", "Direct associate"};
constexpr const char* kUmlComponentNames[] = {"Assembly", "Delegate", "Realize", "Generalize", "Associate"};
constexpr const char* kDeploymentNames[] = {"Assembly",  "Communication Path", "Realize",    "Generalize",
                                            "Associate", "Deploy",             "Containment"};
constexpr const char* kPackageNames[] = {"Merge", "Import", "Substitution", "Abstraction", "Usage", "Containment"};
constexpr const char* kUmlProfileNames[] = {"Generalize", "Apply", "Import", "Usage", "Containment"};
constexpr const char* kSysmlRequirementNames[] = {"Derive", "Satisfy",    "Verify",   "Refine",  "Trace",
                                                  "Copy",   "Dependency", "Allocate", "Contain"};
constexpr const char* kSysmlBlockNames[] = {"Reference association", "Shared association", "Part association",
                                            "Generalize",            "Realize",            "Containment",
                                            "Abstraction",           "Dependency",         "Allocate",
                                            "Usage",                 "Import",             "Merge"};
constexpr const char* kSysmlInternalNames[] = {"Associate", "Realize", "Dependency", "Allocate", "Useage",
                                               "Containment"};
constexpr const char* kBpmnConnectorNames[] = {"", "", "", "", "", "", "", "", ""};

constexpr int32_t kNoKind = kKeep;

// The families in the order of their page ids.
constexpr FamilyRow kFamilies[] = {
    {19, "Flow Chart", nullptr, 391, kFlowChart, 0, {}, kNoKind, {}},
    {20, "SDL Diagram", nullptr, 1411, kSdl, 0, {}, kNoKind, {}},
    {21, "Data Flow Diagram", nullptr, 1412, kDataFlow, 0, {}, kNoKind, {}},
    {22, "Task", nullptr, 1667, {}, 0, {}, kNoKind, kBpmnConnectorNames},
    {28, "Audit Diagram", nullptr, 1420, kAudit, 0, {}, kNoKind, {}},
    {29, "Organization Chart", nullptr, 1372, kOrgChart, 0, {}, kNoKind, {}},
    {30, "Mind Map", nullptr, 1040, kMindMap, 0, {}, kNoKind, {}},
    {32, "EPC Diagram", nullptr, 1426, kEpc, 0, {}, kNoKind, {}},
    {33, "FTA", nullptr, 1425, kFta, 0, {}, kNoKind, {}},
    {34, "TQM", nullptr, 1424, kTqm, 0, {}, kNoKind, {}},
    {35, "VSM Diagram", nullptr, 1427, kVsm, 0, {}, kNoKind, {}},
    {83, "Decision Tree", nullptr, 1608, kDecisionTree, 0, {}, kNoKind, {}},
    {84, "Chen ERD", nullptr, 1612, kChenErd, 0, {}, kNoKind, {}},
    {85, "Martin ERD", nullptr, 1614, kMartinErd, 0, {}, kNoKind, {}},
    {86, "ExpressG", nullptr, 1616, kExpressG, 0, {}, kNoKind, {}},
    {87, "Entity Relationship", "Database Connector", 1613, kEntityRelationship, 1673, kDatabaseConnectors,
     kNoKind, kDatabaseNames},
    {88, "Object Relationship", nullptr, 1615, kObjectRelationship, 0, {}, kNoKind, {}},
    {89, "ORM", nullptr, 1617, kOrm, 0, {}, kNoKind, {}},
    {90, "UML Reqirement", "UML Connector", 1637, kUmlRequirement, 1681, kUmlRequirementConnectors, kNoKind,
     kUmlRequirementNames},
    {91, "UML Class", "UML Connector", 1618, kUmlClass, 1670, kUmlClassConnectors, 612, kUmlClassNames},
    {92, "UML Object", "UML Connector", 1619, kUmlObject, 1671, kUmlObjectConnectors, kNoKind, kUmlObjectNames},
    {93, "UML Component", "UML Connector", 1620, kUmlComponent, 1672, kUmlComponentConnectors, kNoKind,
     kUmlComponentNames},
    {94, "UML Deployment", "UML Connector", 1621, kUmlDeployment, 1672, kUmlDeploymentConnectors, kNoKind,
     kDeploymentNames},
    {95, "UML Usecase", nullptr, 1622, kUmlUsecase, 0, {}, kNoKind, {}},
    {96, "UML Activity", nullptr, 1623, kUmlActivity, 0, {}, kNoKind, {}},
    {97, "UML State Machine", nullptr, 1624, kUmlStateMachine, 0, {}, kNoKind, {}},
    {98, "UML Collaboration", nullptr, 1626, kUmlCollaboration, 0, {}, kNoKind, {}},
    {99, "UML Sequence", nullptr, 1625, {}, 0, {}, kNoKind, {}},
    {100, "UML Composite", "UML Connector", 1627, kUmlComposite, 1672, kUmlCompositeConnectors, kNoKind,
     kDeploymentNames},
    {101, "UML Interaction", nullptr, 1628, kUmlInteraction, 0, {}, kNoKind, {}},
    {102, "UML Time Diagram", nullptr, 1629, {}, 0, {}, kNoKind, {}},
    {103, "UML Package", "UML Connector", 1630, kUmlPackage, 1680, kPackageConnectors, kNoKind, kPackageNames},
    {104, "UML Profile", "UML Connector", 1634, kUmlProfile, 1679, kUmlProfileConnectors, kNoKind,
     kUmlProfileNames},
    {105, "SysML Requirement", "SysML Connector", 1636, kSysmlRequirement, 1676, kSysmlRequirementConnectors,
     kNoKind, kSysmlRequirementNames},
    {106, "SysML Usecase", nullptr, 1622, kUmlUsecase, 0, {}, kNoKind, {}},
    {107, "SysML Activity", nullptr, 1623, kUmlActivity, 0, {}, kNoKind, {}},
    {108, "SysML State Machine", nullptr, 1624, kUmlStateMachine, 0, {}, kNoKind, {}},
    {110, "SysML Block Diagram", "SysML Connector", 1633, kSysmlBlock, 1678, kSysmlBlockConnectors, kNoKind,
     kSysmlBlockNames},
    {111, "SysML Internal Block", "SysML Connector", 1631, kSysmlInternalBlock, 1675, kSysmlInternalConnectors,
     kNoKind, kSysmlInternalNames},
    {112, "SysML Parametic Diagram", "SysML Connector", 1635, kSysmlParametric, 1676,
     kSysmlParametricConnectors, kNoKind, kSysmlInternalNames},
    {113, "SysML Package", "SysML Connector", 1630, kUmlPackage, 1680, kPackageConnectors, kNoKind, kPackageNames},
    {120, "Pert Chart", nullptr, 1649, kPertChart, 0, {}, kNoKind, {}},
};

// The BPMN tabs.
constexpr R kBpmnTask[] = {{111, 111}, {127, 133}};
constexpr R kBpmnSubProcess[] = {{112, 126}};
constexpr R kBpmnCallActivity[] = {{134, 140}};
constexpr R kBpmnEvent[] = {{171, 224}};
constexpr R kBpmnGateway[] = {{251, 258}};
constexpr R kBpmnOther[] = {{146, 161}};

constexpr const char* kTaskNames[] = {"Task",         "Human Task",   "Scrip Task",  "Manual Task",
                                      "Service Task", "Rule Task",    "Message Task", "Message Task"};
constexpr const char* kSubProcessNames[] = {"Normal",
                                            "Extended",
                                            "Loop",
                                            "Multiple",
                                            "Compensation",
                                            "Loop",
                                            "Multiple",
                                            "Compensation",
                                            "Ad-Hoc",
                                            "Transaction collapsed",
                                            "Extended loop sub-process",
                                            "Extended sub-process",
                                            "Extended compensation",
                                            "Extended Ad-Hoc",
                                            "Extended transaction"};
constexpr const char* kCallActivityNames[] = {"Gloal task",      "Process",          "Human activity",
                                              "Script activity", "Manual activity",  "Service activity",
                                              "Rule activity"};
constexpr const char* kEventNames[] = {
    "Event Start", "Event Intermediate", "Event End", "Message Start", "Message Throwing", "Message Intermediate",
    "Intermediate Throwing", "Message", "End Message", "Timer Start", "Timer Intermediate", "Error Start",
    "Error Intermediate", "Error End", "Cancel Intermediate", "Cancel End", "Escalation Start",
    "Escalation Intermediate", "Escalation Throwing", "Escalation End", "Compensation Start",
    "Compensation Intermediate", "Compensation Throwing", "Compensation End", "Condition  Start",
    "Condition Intermediate", "Link Start", "Link Intermediate", "Signal Start", "Signal Intermediate",
    "Signal Throwing", "Signal End", "Multiple Start", "Multiple Intermediate", "Multiple Throwing", "Multiple End",
    "Parallel Multiple Start", "Parallel Multiple Intermediate", "Terminate",
    // Elements 39 to 53 repeat the names from "Condition  Start" on.
    "Condition  Start", "Condition Intermediate", "Link Start", "Link Intermediate", "Signal Start",
    "Signal Intermediate", "Signal Throwing", "Signal End", "Multiple Start", "Multiple Intermediate",
    "Multiple Throwing", "Multiple End", "Parallel Multiple Start", "Parallel Multiple Intermediate", "Terminate"};
constexpr const char* kGatewayNames[] = {"Exclusive", "Parallel",    "Exclusive",   "Complex",
                                         "Inclusive", "Event-based", "Event-based", "Parallel"};
constexpr const char* kOtherNames[] = {"Data Object",         "Input Data Object",  "Output Data Object",
                                       "Horizontal Pool/Lane", "Horizontal Pool/Lane", "Vertical Pool/Lane",
                                       "Vertical Pool/Lane",  "Text Annotation",    "Group",
                                       "Data store",          "Choreography Task",  "Initiating Message",
                                       "Non-Initiating Message", "Conversation",     "Call-Conversation",
                                       "Collection Data Object"};
constexpr const char* kFlowNames[] = {"Sequence Flow", "Message Flow", "Association", "Conditional Flow",
                                      "Sequence Flow", "Association",  "Association"};

constexpr BpmnTab kBpmnTabs[] = {
    {"Task", 1667, kBpmnTask, 0, 8, kTaskNames},
    {"Sub Process", 1668, kBpmnSubProcess, 0, 15, kSubProcessNames},
    {"Call Activity", 1669, kBpmnCallActivity, 0, 7, kCallActivityNames},
    {"Event", 1416, kBpmnEvent, 0, 54, kEventNames},
    {"Gateway", 1418, kBpmnGateway, 0, 8, kGatewayNames},
    {"Other", 1415, kBpmnOther, 0, 16, kOtherNames},
    {"Connector", 1677, {}, 151, 7, kFlowNames},
};

constexpr const char* kBpmnTaskNames[] = {"Task",      "Human Task",   "Scrip Task",   "Manual Task", "Service Task",
                                          "Rule Task", "Message Task", "Message Task", "Task"};

static_assert(std::size(kEventNames) == 54);

} // namespace

std::span<const FamilyRow> Families() { return kFamilies; }
std::span<const BpmnTab> BpmnTabs() { return kBpmnTabs; }
std::span<const char* const> BpmnTaskNames() { return kBpmnTaskNames; }

const FamilyRow* FindFamily(int32_t family)
{
    const auto it = std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                 [family](const FamilyRow& r) { return r.family == family; });
    return it == std::end(kFamilies) ? nullptr : &*it;
}

int32_t CountOf(std::span<const ElementRun> runs)
{
    int32_t n = 0;
    for (const ElementRun& r : runs)
        n += r.last - r.first + 1;
    return n;
}

const ElementRun* RunOf(std::span<const ElementRun> runs, int32_t index, int32_t& kind)
{
    if (index < 0)
        return nullptr;
    for (const ElementRun& r : runs) {
        const int32_t n = r.last - r.first + 1;
        if (index < n) {
            kind = r.first + index;
            return &r;
        }
        index -= n;
    }
    return nullptr;
}

}
