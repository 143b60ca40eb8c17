#pragma once
// "Column Aligment Setting": the alignment of the title, the row subheadings and each column.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

class QRadioButton;
class QTreeWidget;

class CTableColAlignmentDlg : public CDialog {
public:
    static constexpr int IDD = 303;
    static constexpr int kCapacity = 100;
    static constexpr int kNameChars = 100;

    struct Entry {
        CString name; // at most 99 characters
        int alignment = 0;
    };

    explicit CTableColAlignmentDlg(QWidget* parent = nullptr);

    // 0 "Left", 1 "Center", any other value "Right".
    static QString AlignmentName(int alignment);
    // 0 for "Left", 1 for "Center", 2 for anything else (exact comparison).
    static int AlignmentFromName(const QString& name);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Selecting an item checks the radio of its alignment.
    void OnSelectItem();
    // A radio writes its name into the selected item.
    void OnRadio(int alignment);

    QTreeWidget* List() const { return m_pList; }
    QRadioButton* Radio(int alignment) const { return m_pRadios[alignment]; }

    Entry m_entries[kCapacity];
    int m_nColumns = 0;
    BOOL m_bRowHeadings = TRUE;
    int m_nTitleAlign = 1;
    int m_nTextAlign = 1;

private:
    QTreeWidget* m_pList;
    QRadioButton* m_pRadios[3];
};
