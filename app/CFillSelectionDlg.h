#pragma once
// "Texture Selection Dialog": the texture library's folders beside thumbnails of their
// pictures, one picture chosen; "New", renaming and "Import" change the user's layer of it.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

#include <QStringList>

#include <memory>
#include <vector>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Numbers the folders made with "New" for the whole session.
extern int g_nNewFolderCount;

class CFillSelectionDlg : public CDialog {
public:
    static constexpr int IDD = 295;
    enum ControlId { kTree = 1796, kList = 1095, kNew = 1008, kImport = 1797 };
    static constexpr int kThumbWidth = 80;
    static constexpr int kThumbHeight = 60;

    // What a tree item stands for: code 0 the root, 11 a folder.
    struct TreeItemInfo {
        int nCode = 11;
        BOOL bFolder = TRUE;
        QString strName;
        QString strPath;   // the library name, "\Textures\..."
        QTreeWidgetItem* pItem = nullptr;
    };

    explicit CFillSelectionDlg(QWidget* parent = nullptr);
    ~CFillSelectionDlg() override;

    BOOL OnInitDialog() override;
    void BuildFolderTree();
    void FillThumbnails(const QString& folder, bool recursive);
    void OnSelchangedTree();
    void OnItemchangedList();
    void OnNewFolder();
    void OnImport();
    // Copies `files` into the current folder of the user's layer; an existing name is kept.
    void ImportFiles(const QStringList& files);
    // Renames the folder of `item` to `text`; false, with the label restored, when the name
    // is no plain folder name, the item is the root or the move fails.
    bool RenameFolder(QTreeWidgetItem* item, const QString& text);

    QTreeWidget* FolderTree() const { return m_pTree; }
    QListWidget* Thumbnails() const { return m_pList; }
    const TreeItemInfo* InfoOf(const QTreeWidgetItem* item) const;

    CString m_strFolder;
    CString m_strFolderName;
    CString m_strResult;
    QTreeWidgetItem* m_hRootItem = nullptr;

private:
    void AddSubfolders(QTreeWidgetItem* parent, const QString& folder, int depth);
    QTreeWidgetItem* InsertFolderItem(QTreeWidgetItem* parent, const QString& path, int code);
    // The paths of `item`'s descendants follow its new path.
    void ReplaceChildPaths(QTreeWidgetItem* item, const QString& oldPath, const QString& newPath);

    QTreeWidget* m_pTree;
    QListWidget* m_pList;
    std::vector<std::unique_ptr<TreeItemInfo>> m_records;
    bool m_bRenaming = false;
};
