#pragma once
// "Texture Selection Dialog": the texture library's folders as a tree and the pictures of the
// chosen folder as 80 x 60 thumbnails, with the strength of the blend.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

#include <QStringList>

#include <memory>
#include <vector>

class QListWidget;
class QListWidgetItem;
class QSlider;
class QTreeWidget;
class QTreeWidgetItem;

class CImageTextureDlg : public CDialog {
public:
    static constexpr int IDD = 1534;
    enum ControlId { kTransparency = 1117, kTree = 1796, kList = 1095 };
    static constexpr int kThumbWidth = 80;
    static constexpr int kThumbHeight = 60;

    // What a tree item stands for: kind 0 the root, 1 a folder below it.
    struct FolderRecord {
        int nKind = 1;
        int nImage = 0;
        QTreeWidgetItem* pParent = nullptr;
        QString strName;   // after the last backslash
        QString strPath;   // the data folder name, "\Textures\..."
        QTreeWidgetItem* pItem = nullptr;
    };

    explicit CImageTextureDlg(QWidget* parent = nullptr);
    ~CImageTextureDlg() override;

    // The slider at 5 of 10, the caption, the tree from the root and the list of the first
    // folder with its sub-folders.
    BOOL OnInitDialog() override;
    void FillTree();
    // The list of `folder`'s pictures (and its sub-folders' with `recurse`), in the order
    // collected; a file that cannot be read gets no item.
    void FillList(const QString& folder, bool recurse);
    void OnTreeSelection();
    void OnListSelection();

    QTreeWidget* FolderTree() const { return m_pTree; }
    QListWidget* PictureList() const { return m_pList; }
    QSlider* TransparencySlider() const { return m_pSlider; }
    const FolderRecord* RecordOf(const QTreeWidgetItem* item) const;

    CString m_strFile;               // the chosen picture, a path to read
    float m_fTransparency = 0.5f;    // the slider / 10
    CString m_strRoot;               // "\Textures" in the data folders
    CString m_strFolder;             // the folder the list shows
    QTreeWidgetItem* m_hRootItem = nullptr;

    // Fills `list` with 80 x 60 thumbnails on white of the pictures of library folder
    // `folder` (and its sub-folders' with `recurse`); a picture Qt cannot read gets no item.
    static void ListPictures(QListWidget* list, const QString& folder, bool recurse);
    // The file a listed thumbnail shows.
    static QString PathOf(const QListWidgetItem* item);

    // The picture types the list shows.
    static const QStringList& PictureExtensions();

private:
    void AddFolders(QTreeWidgetItem* parent, const QString& relative, int depth);
    QSlider* m_pSlider;
    QTreeWidget* m_pTree;
    QListWidget* m_pList;
    std::vector<std::unique_ptr<FolderRecord>> m_records;
};
