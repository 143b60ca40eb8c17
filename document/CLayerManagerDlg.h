#pragma once
// The "Layer Manager" pane: the current page's layers as rows (visibility icon, lock icon,
// name) in slot order, and the Add, Delete, Rename and Duplicate buttons. Every change goes
// straight into the current page's layer table; the list is refilled on every page switch.
#include "platform/mfc/CString.h"

#include <QIcon>
#include <QWidget>

class CZeltoView;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CLayerManagerDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int IDD = 200;
    enum Control {
        IDC_ADD = 1081,
        IDC_DELETE = 1004,
        IDC_RENAME = 1084,
        IDC_DUPLICATE = 1905,
        IDC_PAGE_NAME = 1904,
        IDC_LIST = 1080,
    };
    enum Image { ImageVisible, ImageHidden, ImageUnlocked, ImageLocked };

    explicit CLayerManagerDlg(QWidget* parent = nullptr);
    ~CLayerManagerDlg() override;

    // Refills the list from the current page (g_pActiveView).
    void RefreshList();
    // A click on row `row` in column 0 (visibility), 1 (lock) or 2 (name).
    void OnListClick(int row, int column);
    void OnAddLayer();
    void OnDeleteLayer();
    void OnRenameLayer();
    void OnDuplicateLayer();

    QTreeWidget* List() const { return m_pList; }
    QLabel* PageNameLabel() const { return m_pPageName; }
    // The slot a row stands for, or -1.
    int SlotOfRow(int row) const;
    // The image a cell shows (0..3), -1 for none.
    int CellImage(int row, int column) const;

    CString m_strPageName;
    int m_nLayers = 1;
    int m_nCurrentLayer = 0;
    CString m_strCurrentLayer = CString("layer1");

private:
    CZeltoView* Page() const;
    int SelectedSlot() const;
    // The page's table changed: the list follows and the document is modified.
    void TableChanged();
    void SetCellImage(QTreeWidgetItem* item, int column, int image);

    QPushButton* m_pAdd;
    QPushButton* m_pDelete;
    QPushButton* m_pRename;
    QPushButton* m_pDuplicate;
    QLabel* m_pPageName;
    QTreeWidget* m_pList;
    QIcon m_images[4];
};

// The pane of the main frame, or null.
extern CLayerManagerDlg* g_pLayerManager;
// Refills the layer pane from the current page when the pane exists.
void RefreshLayerPane();
