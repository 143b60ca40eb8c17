#pragma once
// "Symbol Library": the pane that browses the four picture libraries (Symbols, Icons,
// ClipArts, Svg) as a folder tree over 50 x 50 thumbnails. Choosing a thumbnail arms the
// current page view to place the item at the next click; dragging one onto the page view
// places it at the drop point. The toolbar switches the library and makes, deletes and renames
// folders and imports pictures; every change is written to the user's data folder, and the
// tree shows what the disk holds afterwards.
//
// Folders are named as the data layers name them ("\Symbols\Plant\Flower1"): the program's
// folders and the user's appear as one library.
#include "libraries/ListDragGesture.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/WinTypes.h"

#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QWidget>

#include <cstdint>

class QListWidget;
class QTreeWidget;

// What every folder tree item carries (owned by the item).
struct TreeItemInfo {
    int32_t nKind = 0;       // 0 the root, 11 a folder
    int32_t nType = 0;       // 0 root, 1 folder
    int32_t nImage = 0;
    CString strLabel;        // the last component of the folder
    CString strPath;         // the folder's name under the data layers
    BOOL bChildrenAdded = FALSE;
    QTreeWidgetItem* hItem = nullptr;
};

// Fills `info` for a root (type 0) or folder (type 1) item.
void InitTreeItemInfo(TreeItemInfo& info, int32_t nType, const CString& label, const CString& path,
                      QTreeWidgetItem* item);

// The pane's toolbar: its command states come from the frame's update handlers.
class CDragDropToolBar : public QToolBar {
public:
    explicit CDragDropToolBar(QWidget* parent = nullptr);
    // Asks the owning frame to refresh the buttons' states.
    void OnUpdateCmdUI();
};

// A toolbar button with a menu, drawn with the toolbar's shared images.
class CDragDropViewMenuButton : public QToolButton {
public:
    explicit CDragDropViewMenuButton(QWidget* parent = nullptr);
    void OnDraw(QPainter& painter);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CDragDropView : public QWidget {
public:
    static constexpr int kTreeId = 1796;
    static constexpr int kListId = 1095;
    static constexpr int kThumbnailSize = 50;
    enum Command {
        kSymbols = 33875, kClipArts = 33879, kIcons = 33876, kSvg = 33877,
        kImport = 2144, kNewFolder = 33878, kDeleteFolder = 33867
    };
    enum Library { kLibrarySymbols = 0, kLibraryIcons = 1, kLibraryClipArts = 2, kLibrarySvg = 3 };

    explicit CDragDropView(QWidget* parent = nullptr);
    ~CDragDropView() override;

    // Rebuilds the tree and the thumbnails for `m_nLibrary`; a current folder of another
    // library gives way to the library's default folder.
    void RefreshLibrary();
    // The toolbar's library buttons: the library at its own starting folder.
    void OnLibraryCommand(int command);
    // Points the pane at `folder` of `library` (folder names as the data layers give them, or
    // full paths under the program folder) and rebuilds it.
    void ShowFolder(int32_t library, const CString& folder, const CString& name);
    void BuildFolderTree();
    void FillThumbnails(bool includeSubfolders);
    void OnFolderSelChanged();
    void ChooseThumbnail();
    void OnNewFolder();
    void OnDeleteFolder();
    void OnImport();
    // Gives the selected folder the name `label`: moved in the user's data folder, then every
    // descendant's stored path follows. False, with everything as it was, for an empty name,
    // one with a separator, "." or "..", a name taken, or a move that fails.
    bool RenameFolder(QTreeWidgetItem* item, const QString& label);
    // The end of a thumbnail drag at `global` (screen coordinates): over the current page
    // view the chosen item is placed there.
    void OnLButtonUp(QPoint global);
    void AdjustLayout();

    QTreeWidget* FolderTree() const { return m_wndFolderTree; }
    QListWidget* Thumbnails() const { return m_wndThumbnails; }
    CDragDropToolBar* ToolBar() const { return m_wndToolBar; }
    // The info of a tree item; null for none.
    static TreeItemInfo* InfoOf(QTreeWidgetItem* item);
    // The folder a library starts at when the pane is first shown.
    static QString DefaultFolder(int32_t library);
    static QString RootOf(int32_t library);
    QString Caption() const { return m_strCaption.ToQString(); }

    int32_t m_nLibrary = 0;
    CString m_strRoot;
    CString m_strFolder;
    CString m_strFolderName;
    int32_t m_nSymbolNumber = 0;
    CString m_strSelectedFile;
    BOOL m_bDragging = FALSE;
    QTreeWidgetItem* m_hRootItem = nullptr;
    BOOL m_bEditingLabel = FALSE;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* InsertTreeItem(QTreeWidgetItem* parent, int32_t type, const QString& path);
    void AddSubfolders(QTreeWidgetItem* parent, const QString& folder, int depth);
    QString UserPathOf(const QString& folder) const;

    CString m_strCaption = CString("Symbol Library");
    CDragDropToolBar* m_wndToolBar;
    QTreeWidget* m_wndFolderTree;
    QListWidget* m_wndThumbnails;
    void OnBeginDrag();
    ListDragGesture m_drag{[this] { return m_bDragging != FALSE; }, [this] { OnBeginDrag(); },
                           [this] { m_bDragging = FALSE; }, [this](QPoint global) { OnLButtonUp(global); }};
    bool m_bFilling = false;
};
