#pragma once
// The "Templates" dialog of New from Template: the folder tree of the template library
// ("\Templates" and its subfolders, in both data layers) and the preview pictures of the
// chosen folder. Choosing a picture names the template document of the same name beside it.
#include "libraries/CDragDropView.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CTemplateDlg : public CDialog {
public:
    static constexpr int IDD = 1532;
    static constexpr int IDC_TEMPLATE_LIST = 1096;
    static constexpr int IDC_TYPE_TREE = 1986;
    static constexpr int kPreviewSize = 100;

    explicit CTemplateDlg(QWidget* parent = nullptr);
    BOOL OnInitDialog() override;

    // Fills the tree from the templates folder and the list from the first folder (BPMN).
    void InitFolders();
    // The previews of m_strFolder, in the order the folder lists them; pictures that cannot be
    // read are left out.
    void FillTemplateList();
    // The selected preview names the template: folder + "\" + its text + ".qzp".
    void OnTemplateItemChanged();
    // A folder chosen in the tree shows its previews.
    void OnTypeSelChanged();

    QTreeWidget* TypeTree() const { return m_treeType; }
    QListWidget* TemplateList() const { return m_listTemplates; }
    // The record a tree item carries; null for an item of no folder.
    static const TreeItemInfo* InfoOf(const QTreeWidgetItem* item);

    CString m_strFolder;          // the folder shown, as a data-folder name ("\Templates\BPMN")
    CString m_strTemplatePath;    // the chosen template document, resolved for reading
    CString m_strTemplatesRoot;   // "\Templates"
    CString m_strFolderName;      // the name of the folder chosen in the tree
    QTreeWidgetItem* m_hRootItem = nullptr;

private:
    void BuildTemplateFolderTree();
    void AddSubfolders(const QString& folder, bool recurse, QTreeWidgetItem* parent, int depth);
    QTreeWidgetItem* InsertFolderTreeItem(int32_t nType, const QString& path, QTreeWidgetItem* parent);

    QTreeWidget* m_treeType;
    QListWidget* m_listTemplates;
};
