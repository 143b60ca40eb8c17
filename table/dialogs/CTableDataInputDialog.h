#pragma once
// "Edit Table Subheadings": the names, major-subheading texts and span markers of the
// columns or the rows. "Add" marks the selected items as one run under the typed major
// subheading (markers 1, 2 .. 2, 3); "Remove" takes the run marks away.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/WinTypes.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class CTableDataInputDialog : public CDialog {
public:
    static constexpr int IDD = 300;

    explicit CTableDataInputDialog(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // Refills the list from the set of the current mode: name, span text, marker.
    void FillList();
    void OnAdd();
    void OnRemove();
    // "Column" (0) and "Row" (1).
    void OnMode(int mode);

    QTreeWidget* List() const { return m_pList; }
    QRadioButton* ModeRadio(int mode) const { return m_pModes[mode]; }
    QLineEdit* SpanEdit() const { return m_pSpan; }
    QCheckBox* MajorOnlyCheck() const { return m_pMajorOnly; }
    QPushButton* AddButton() const { return m_pAdd; }
    QPushButton* RemoveButton() const { return m_pRemove; }

    CStringArray m_astrColumnNames, m_astrColumnSpans, m_astrColumnMarkers;
    CStringArray m_astrRowNames, m_astrRowSpans, m_astrRowMarkers;
    int m_nMode = 0;
    CString m_strSpan;
    BOOL m_bMajorOnly = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CStringArray& Names() { return m_nMode == 1 ? m_astrRowNames : m_astrColumnNames; }
    CStringArray& Spans() { return m_nMode == 1 ? m_astrRowSpans : m_astrColumnSpans; }
    CStringArray& Markers() { return m_nMode == 1 ? m_astrRowMarkers : m_astrColumnMarkers; }
    // Writes a marker into item `index` and the set's list.
    void SetMarker(int index, const QString& marker);
    // Items in list order that are selected.
    QList<int> SelectedIndexes() const;

    QTreeWidget* m_pList;
    QRadioButton* m_pModes[2];
    QLineEdit* m_pSpan;
    QCheckBox* m_pMajorOnly;
    QPushButton* m_pAdd;
    QPushButton* m_pRemove;
};
