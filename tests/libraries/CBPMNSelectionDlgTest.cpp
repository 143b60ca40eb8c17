// The diagram shape picker, through its tabs and element list: template kinds close it, connector
// picks keep it open, the tables' counts, the BPMN tabs and a screenshot.
#include "libraries/CBPMNSelectionDlg.h"
#include "libraries/DiagramPickerTables.h"
#include "libraries/ShapeLibraryNames.h"
#include "platform/mfc/AfxMessageBox.h"

#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Pick {
    int tab;
    int element;
};

// Runs the picker on `family` and makes the picks in order, then closes it if it is still open.
struct PickerRun {
    int result = 0;
    int32_t kind = 0, connector = 0, subType = 0;
    bool chosen = false;
    std::vector<bool> openAfter;   // whether the dialog stayed open after each pick
};

PickerRun RunPicker(int32_t family, std::vector<Pick> picks, std::function<void(CBPMNSelectionDlg&)> check = {})
{
    PickerRun run;
    bool ended = false;
    SetDialogRunner([&](CDialog& dialog) {
        auto& picker = static_cast<CBPMNSelectionDlg&>(dialog);
        if (check)
            check(picker);
        for (const Pick& p : picks) {
            picker.Tabs()->setCurrentIndex(p.tab);
            picker.Elements()->clearSelection();
            picker.Elements()->item(p.element)->setSelected(true);
            run.openAfter.push_back(picker.result() == 0 && !ended);
            if (!run.openAfter.back())
                return;
        }
        picker.reject();
    });
    CBPMNSelectionDlg picker;
    picker.m_nFamily = family;
    QObject::connect(&picker, &QDialog::finished, [&] { ended = true; });
    run.result = picker.DoModal();
    run.kind = picker.m_nElementKind;
    run.connector = picker.m_nConnectorType;
    run.subType = picker.m_nConnectorSubType;
    run.chosen = picker.m_bElementChosen;
    SetDialogRunner(nullptr);
    return run;
}

} // namespace

TEST(CBPMNSelectionDlg, TemplateKindsCloseAndConnectorsKeepItOpen)
{
    g_astrToolItemNames.RemoveAll();
    struct Case {
        const char* name;
        int32_t family;
        std::vector<Pick> picks;
        int result;
        int32_t kind, connector, subType;
    } cases[] = {
        {"Flow Chart element 0", 19, {{0, 0}}, IDOK, 37, 151, 151},
        {"Flow Chart element 27", 19, {{0, 27}}, IDOK, 64, 151, 151},
        {"BPMN Task", 22, {{0, 0}}, IDOK, 111, 151, 151},
        {"BPMN Human Task", 22, {{0, 1}}, IDOK, 127, 151, 151},
        {"BPMN Terminate again", 22, {{3, 53}}, IDOK, 224, 151, 151},
        {"BPMN Sequence Flow, then Message Flow", 22, {{6, 0}, {6, 1}}, IDCANCEL, 0, 152, 151},
        {"BPMN Message Flow, then Sequence Flow", 22, {{6, 1}, {6, 0}}, IDCANCEL, 0, 151, 151},
        {"UML Class connector", 91, {{1, 4}}, IDCANCEL, 612, 197, 151},
        {"UML Class element with a connector", 91, {{0, 10}}, IDOK, 621, 210, 151},
        {"UML Reqirement: 214/3, then 181 keeps 3", 90, {{1, 5}, {1, 0}}, IDCANCEL, 0, 181, 3},
        {"Martin ERD sets both connector values", 85, {{0, 2}}, IDOK, 500, 102, 507},
        {"SysML Block element 19", 110, {{0, 19}}, IDOK, 622, 210, 151},
    };
    for (const Case& c : cases) {
        const PickerRun run = RunPicker(c.family, c.picks);
        EXPECT_EQ(run.result, c.result) << c.name;
        EXPECT_EQ(run.kind, c.kind) << c.name;
        EXPECT_EQ(run.connector, c.connector) << c.name;
        EXPECT_EQ(run.subType, c.subType) << c.name;
        EXPECT_EQ(run.chosen, c.result == IDOK) << c.name;
        for (size_t i = 0; i + 1 < run.openAfter.size(); ++i)
            EXPECT_TRUE(run.openAfter[i]) << c.name << ", pick " << i;
    }
}

TEST(CBPMNSelectionDlg, TabsAndElementsByFamily)
{
    struct Case {
        int32_t family;
        QStringList tabs;
        int elements;   // on the first tab
        int connectors; // on the second tab, -1 without one
    } cases[] = {
        {19, {"Flow Chart"}, 28, -1},
        {22, {"Task", "Sub Process", "Call Activity", "Event", "Gateway", "Other", "Connector"}, 8, 15},
        {87, {"Entity Relationship", "Database Connector"}, 11, 16},
        {90, {"UML Reqirement", "UML Connector"}, 14, 8},
        {93, {"UML Component", "UML Connector"}, 12, 5},
        {99, {"UML Sequence"}, 0, -1},
        {102, {"UML Time Diagram"}, 0, -1},
        {110, {"SysML Block Diagram", "SysML Connector"}, 20, 12},
        {112, {"SysML Parametic Diagram", "SysML Connector"}, 17, 6},
        {120, {"Pert Chart"}, 11, -1},
        {7, {}, 0, -1},   // not a diagram family: an empty dialog
    };
    for (const Case& c : cases) {
        QStringList tabs;
        int elements = -1, connectors = -1;
        RunPicker(c.family, {}, [&](CBPMNSelectionDlg& picker) {
            for (int i = 0; i < picker.Tabs()->count(); ++i)
                tabs << picker.Tabs()->tabText(i);
            elements = picker.Elements()->count();
            if (picker.Tabs()->count() > 1) {
                picker.Tabs()->setCurrentIndex(1);
                connectors = picker.Elements()->count();
            }
        });
        EXPECT_EQ(tabs, c.tabs) << c.family;
        EXPECT_EQ(elements, c.elements) << c.family;
        EXPECT_EQ(connectors, c.connectors) << c.family;
    }
}

TEST(CBPMNSelectionDlg, NamesComeFromTheItemListAndTheConnectorTables)
{
    // The first tab shows the page's item names; a shorter list leaves the rest unnamed.
    g_astrToolItemNames.RemoveAll();
    g_astrToolItemNames.Add(CString("Class"));
    QStringList first, connector, afterBack;
    bool pictures = false;
    RunPicker(93, {}, [&](CBPMNSelectionDlg& picker) {
        first << picker.Elements()->item(0)->text() << picker.Elements()->item(1)->text();
        picker.Tabs()->setCurrentIndex(1);
        for (int i = 0; i < picker.Elements()->count(); ++i)
            connector << picker.Elements()->item(i)->text();
        picker.Tabs()->setCurrentIndex(0);
        afterBack << picker.Elements()->item(0)->text();
        pictures = !picker.Elements()->item(0)->icon().isNull();
    });
    EXPECT_EQ(first, (QStringList{"Class", ""}));
    EXPECT_EQ(connector, (QStringList{"Assembly", "Delegate", "Realize", "Generalize", "Associate"}));
    EXPECT_EQ(afterBack, QStringList{"Class"});
    EXPECT_TRUE(pictures);   // the UML Component strip again
    // BPMN fills the item list with its task names and names its other tabs itself.
    QStringList events;
    RunPicker(22, {}, [&](CBPMNSelectionDlg& picker) {
        picker.Tabs()->setCurrentIndex(3);
        events << picker.Elements()->item(0)->text() << picker.Elements()->item(39)->text();
    });
    EXPECT_EQ(events, (QStringList{"Event Start", "Condition  Start"}));
    EXPECT_EQ(g_astrToolItemNames.GetSize(), 9);
    EXPECT_EQ(g_astrToolItemNames.GetAt(8).ToQString(), "Task");
}

TEST(CBPMNSelectionDlg, PresetKindIsTheFamilysFirst)
{
    const struct {
        int32_t family, kind;
    } cases[] = {{19, 37}, {22, 111}, {84, 476}, {85, 498}, {93, 635}, {99, 0}, {7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CBPMNSelectionDlg::FirstTemplateKind(c.family), c.kind) << c.family;
}

TEST(CBPMNSelectionDlg, Screenshot)
{
    const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZELTO_SCREENSHOT_DIR to save the picker";
    CBPMNSelectionDlg picker;
    picker.m_nFamily = 22;
    picker.OnInitDialog();
    picker.show();
    QApplication::processEvents();
    EXPECT_TRUE(picker.grab().save(folder + QStringLiteral("/shape-selection.png")));
}
