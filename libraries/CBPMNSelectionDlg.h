#pragma once
// "Shape Selection": the diagram element to create at the free end of a connector, chosen by
// picture from the tabs of a diagram family (a shape-library page id). Choosing an element of
// a template kind ends the dialog with OK; choosing a connector sets the connector values and
// keeps it open. The caller reads the results however the dialog ended.
//
//     CBPMNSelectionDlg picker(parent);
//     picker.m_nFamily = family;                      // e.g. 19 Flow Chart, 22 BPMN, 91 UML Class
//     picker.m_nElementKind = CBPMNSelectionDlg::FirstTemplateKind(family);
//     picker.DoModal();
//     // m_nElementKind: the template kind to create; m_bElementChosen: one was picked;
//     // m_nConnectorType / m_nConnectorSubType: the connector values (Martin ERD copies them).
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

#include <cstdint>

class QListWidget;
class QTabBar;

// The names of the picker's connector tabs (and the BPMN family's other tabs).
extern CStringArray g_astrConnectorNames;

class CBPMNSelectionDlg : public CDialog {
public:
    static constexpr int IDD = 1666;
    enum ControlId { kFamilyTabs = 1998, kElements = 1095 };

    explicit CBPMNSelectionDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // Tab captions, strip and elements of the first tab of `m_nFamily`; a family the picker
    // does not know shows nothing.
    void FillFamily();
    void OnTabChanged(int tab);
    void OnElementChanged();
    // The elements tab `tab` of `family` shows: 0 for a family or tab it does not have.
    static int32_t GetElementCount(int32_t family, int32_t tab);
    // Writes what element `index` of the tab yields: a template kind (and the connector values
    // a few elements also set) returns true, the dialog's cue to close; a connector pick sets
    // the connector type and, where given, the second value and returns false. Values not
    // given keep what they held; an element that does not exist changes nothing.
    bool MapElement(int32_t family, int32_t tab, int32_t index);
    // Fills `g_astrConnectorNames` with the family's connector-tab names.
    void BuildConnectorNames();
    // The kind a caller presets: the first template kind of the family's first tab, 0 for a
    // family without elements.
    static int32_t FirstTemplateKind(int32_t family);

    QTabBar* Tabs() const { return m_wndFamilyTabs; }
    QListWidget* Elements() const { return m_wndElements; }

    int32_t m_nFamily = 22;
    int32_t m_nElementKind = 0;
    int32_t m_nConnectorType = 151;
    int32_t m_nConnectorSubType = 151;
    BOOL m_bElementChosen = FALSE;
    int32_t m_nTab = 0;

private:
    // Empties the list and shows `count` elements of `names` with the pictures of `strip`.
    void ShowElements(int32_t strip, int32_t count, const CStringArray& names);
    QTabBar* m_wndFamilyTabs;
    QListWidget* m_wndElements;
    bool m_bFilling = false;
};
