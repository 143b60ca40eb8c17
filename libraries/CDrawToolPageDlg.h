#pragma once
// The "Object Window" pane: one library page at a time as a grid of 40 x 40 pictures with
// their names. Selecting an item arms the current page view's tool; dragging an item and
// releasing it over the page view creates it there at once.
#include "libraries/ListDragGesture.h"
#include "platform/mfc/CString.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QListWidget;
class CZeltoView;

class CDrawToolPageDlg : public QWidget {
public:
    static constexpr int IDD = 1389;
    static constexpr int kListId = 1095;
    static constexpr int kIconSpacing = 70;

    explicit CDrawToolPageDlg(QWidget* parent = nullptr);
    ~CDrawToolPageDlg() override;

    void OnInitDialog();
    // Refills the item names and the title of (m_nGroup, m_nPage) and sets the pane caption;
    // a page without names keeps the caption it had.
    void LoadPageNames();
    // Makes the page id the current page view's shape category, then cuts the page's strips
    // into pictures and lists one item per picture; a strip that cannot be loaded leaves
    // the page without items.
    void LoadPageImages();
    // Arms the current page view with item m_nSelectedItem.
    void ChooseItem();
    // The list fills the pane.
    void AdjustLayout();
    void OnSize();
    void OnItemChanged();
    void OnBeginDrag();
    // The release of a drag at `global` (screen coordinates): over the current page view the
    // item is armed once more and created at that point; anywhere else nothing happens.
    void OnLButtonUp(QPoint global);
    // Shows (group, page): names, items, pictures.
    void OpenPage(int32_t group, int32_t page);
    // Removes every item of the list.
    void DeleteAllItems();

    // The year calendar choices read; null reads the local clock.
    void SetClock(std::function<int32_t()> currentYear) { m_currentYear = std::move(currentYear); }
    QListWidget* List() const { return m_list; }
    int ItemCount() const;
    QString ItemText(int item) const;

    QListWidget* m_list = nullptr;
    std::vector<QPixmap> m_imageList;
    int32_t m_nPage = 3;
    int32_t m_nGroup = 3;
    int32_t m_nYear = 2014;
    CString m_strTitle;
    CString m_strMapFile;
    int32_t m_nSelectedItem = -1;
    bool m_bDragging = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCaption(const QString& caption);
    // The strips' pictures as this pane draws them, made once per strip.
    const std::vector<QPixmap>& StripPixmaps(int32_t id);
    std::map<int32_t, std::vector<QPixmap>> m_stripPixmaps;
    std::function<int32_t()> m_currentYear;
    ListDragGesture m_drag{[this] { return m_bDragging; }, [this] { OnBeginDrag(); },
                           [this] { m_bDragging = false; }, [this](QPoint global) { OnLButtonUp(global); }};
    bool m_bReloading = false;
};

// The pictures of bitmap strip `id`, 40 x 40 each with magenta made transparent, decoded
// once per run; empty when the strip cannot be loaded.
const std::vector<QImage>& LibraryStripPictures(int32_t id);
// Where the strips are read from (the built-in ":/strips" unless set); setting it forgets
// the strips decoded so far.
void SetLibraryStripFolder(const QString& folder);
