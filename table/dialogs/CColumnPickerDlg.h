#pragma once
// What the three column dialogs share: a source list of candidate names, a target list of the
// chosen ones in the order chosen, and "Add" and "Remove" between them. Neither list sorts.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStringArray.h"

#include <QStringList>

class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;

class CColumnPickerDlg : public CDialog {
public:
    static constexpr int IDC_SOURCE = 1095;
    static constexpr int IDC_TARGET = 1096;
    static constexpr int IDC_ADD = 1987;
    static constexpr int IDC_REMOVE = 1988;

    // "Add": the selected source item names the entry at its index of m_astrNames; it is
    // appended to the target list unless an item equal to it (case counts) is there already.
    void OnAdd();
    // "Remove": deletes the selected target item.
    void OnRemove();
    // The target list's items in list order.
    QStringList TargetNames() const;

    QListWidget* SourceList() const { return m_pSource; }
    QListWidget* TargetList() const { return m_pTarget; }
    QPushButton* AddButton() const { return m_pAdd; }
    QPushButton* RemoveButton() const { return m_pRemove; }

    // The candidate names, in the order of the source's fields.
    CStringArray m_astrNames;

protected:
    CColumnPickerDlg(const QString& caption, const QString& sourceLabel, const QString& targetLabel, QWidget* parent);
    // Empties the source list and shows m_astrNames in it.
    void FillSourceList();
    // The row below the lists where a dialog puts its own controls.
    QGridLayout* Layout() const { return m_pLayout; }

private:
    QListWidget* m_pSource;
    QListWidget* m_pTarget;
    QPushButton* m_pAdd;
    QPushButton* m_pRemove;
    QGridLayout* m_pLayout;
};
