#pragma once
// "Symbol Selection": one outline of the Symbols library chosen by its preview picture. The
// tree shows the library's folders, the list the previews of the chosen folder (at first of the
// whole library). The result is the library file named after the chosen picture's folder and
// the record number its label names. Without browse-only mode OK also reads that record into
// the shared symbol record and arms the page view's stored-symbol tool (mode 4).
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

#include <cstdint>

class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CSymbolSelectionDlg : public CDialog {
public:
    static constexpr int IDD = 1232;
    enum ControlId { kCategoryTree = 1795, kPreview = 1095 };
    static constexpr int kPreviewWidth = 80;
    static constexpr int kPreviewHeight = 60;

    explicit CSymbolSelectionDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The folder tree of `m_strFolder`, its root expanded.
    void BuildFolderTree();
    // The previews of `m_strFolder` (and of its sub-folders when asked).
    void FillPreview(bool includeSubfolders);
    void OnCategoryChanged();
    void OnPreviewChanged();

    QTreeWidget* CategoryTree() const { return m_wndCategoryTree; }
    QListWidget* Preview() const { return m_wndPreview; }
    QPushButton* OkButton() const { return m_pOk; }

    QTreeWidget* m_wndCategoryTree;
    QListWidget* m_wndPreview;
    // Folder names under the data layers: "\Symbols" and its sub-folders.
    CString m_strFolder = CString("\\Symbols");
    CString m_strFolderName = CString("Animal");
    int32_t m_nSymbolNumber = -1;
    BOOL m_bBrowseOnly = FALSE;
    CString m_strPicturePath;
    // The folder of the picture chosen last, whichever listing it was chosen from.
    CString m_strPictureFolder;
    QTreeWidgetItem* m_hRootItem = nullptr;
    CString m_strSymbolFile;

private:
    void AddSubfolders(QTreeWidgetItem* parent, const QString& folder, int depth);
    QPushButton* m_pOk;
    bool m_bFilling = false;
};
