#pragma once
// What the column width and row height dialogs share: a list of names beside sizes, an edit
// and "Set" that write the selected item's size as typed, a "distribute evenly" check, and OK
// turning every item's text into the size of the entry of the same index. With a heading
// item first, the entries' names move one item down: item k shows the name of entry k - 1
// beside the size of entry k, which is where that record is drawn.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CTableSizeListDlg : public CDialog {
public:
    static constexpr int kNameChars = 256;

    struct Entry {
        CString name; // at most 255 characters
        float size = 0.0f;
    };

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Selecting an item copies its size text into the edit.
    void OnSelectItem();
    // "Set": the edit's text, unchecked, becomes the selected item's size.
    void OnSet();

    QTreeWidget* List() const { return m_pList; }
    QLineEdit* SizeEdit() const { return m_pEdit; }
    QPushButton* SetButton() const { return m_pSet; }
    QCheckBox* DistributeCheck() const { return m_pDistribute; }

    // Filled by the caller, at most the capacity; the count of records.
    std::vector<Entry> m_entries;
    int m_nCount = 0;
    BOOL m_bDistribute = FALSE;
    CString m_strSize;

protected:
    CTableSizeListDlg(int capacity, const QString& caption, const QString& nameCaption, int nameWidth,
                      const QString& sizeCaption, const QString& editLabel, const QString& distributeLabel,
                      QWidget* parent);
    // Whether the first item is the heading row or column, and its caption.
    virtual bool HasHeadingItem() const = 0;
    virtual QString HeadingCaption() const = 0;

    void DoDataExchange(CDataExchange* pDX) override;

private:
    QTreeWidget* m_pList;
    QLineEdit* m_pEdit;
    QPushButton* m_pSet;
    QCheckBox* m_pDistribute;
};
