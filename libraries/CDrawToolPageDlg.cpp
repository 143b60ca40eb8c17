/*
 * Shows one page of a shape library as a list of captioned pictures and passes the user's choice
 * to the active page view. Pictures come from strip images that are cut up once and cached for the
 * whole program, then turned into pixmaps that each pane caches for itself. Opening a page, and
 * equally resizing the pane, reloads the names, empties the list and refills it, in that order,
 * because the labels are read from the shared g_astrToolItemNames. A row number serves at once as
 * picture index, name index and chosen item. Choosing a row arms the active view, and a drag arms
 * it again at the drop before the shape is placed.
 */
#include "libraries/CDrawToolPageDlg.h"

#include "app/CFlatSplitterWnd.h"
#include "app/CMainFrame.h"
#include "core/CPageViewServices.h"
#include "libraries/LibraryItemChoice.h"
#include "libraries/ShapeLibraryNames.h"
#include "libraries/ShapeLibraryPage.h"
#include "view/CZeltoView.h"

#include <QApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QMouseEvent>
#include <QResizeEvent>

#include <map>

namespace {
CZeltoView* ActivePage() { return dynamic_cast<CZeltoView*>(g_pActiveView); }

// Cuts a strip into square pictures from left to right, with the key colour made transparent. Only
// whole pictures count: a strip two and a half pictures wide gives two, and rows below the picture
// height are ignored.
std::vector<QImage> CutStrip(const QImage& strip)
{
    std::vector<QImage> pictures;
    QImage keyed = strip.convertToFormat(QImage::Format_ARGB32);
    // The key is read as 0xRRGGBB. The comparison below masks out alpha, so a pixel matches by
    // colour alone and becomes 0, which is fully transparent in ARGB32.
    const QRgb key = qRgb((kLibraryStripKey >> 16) & 0xFF, (kLibraryStripKey >> 8) & 0xFF, kLibraryStripKey & 0xFF);
    for (int y = 0; y < keyed.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                line[x] = 0;
    }
    // A strip lower than a picture or narrower than one holds none.
    if (keyed.height() < kLibraryPictureSize)
        return pictures;
    for (int x = 0; x + kLibraryPictureSize <= keyed.width(); x += kLibraryPictureSize)
        pictures.push_back(keyed.copy(x, 0, kLibraryPictureSize, kLibraryPictureSize));
    return pictures;
}
}

namespace {
QString& StripFolder()
{
    static QString folder = QStringLiteral(":/strips");
    return folder;
}
// Cut strips by id, shared by all panes. Adding an entry to a std::map leaves references to the
// others valid, so LibraryStripPictures can hand out references; clearing the map ends them.
std::map<int32_t, std::vector<QImage>>& DecodedStrips()
{
    static std::map<int32_t, std::vector<QImage>> decoded;
    return decoded;
}
}

// Empties the cache as well, since its keys are bare ids and would otherwise still yield pictures
// from the previous folder. References obtained from LibraryStripPictures before this call must
// not be used after it.
void SetLibraryStripFolder(const QString& folder)
{
    StripFolder() = folder;
    DecodedStrips().clear();
}

// Strip 7 in the default folder is read from ":/strips/7.png". A strip that fails to load is
// stored as an empty list, so callers test for empty, and the file is not read again until
// SetLibraryStripFolder clears the cache.
const std::vector<QImage>& LibraryStripPictures(int32_t id)
{
    std::map<int32_t, std::vector<QImage>>& decoded = DecodedStrips();
    auto it = decoded.find(id);
    if (it == decoded.end()) {
        const QImage strip(QStringLiteral("%1/%2.png").arg(StripFolder()).arg(id));
        it = decoded.emplace(id, strip.isNull() ? std::vector<QImage>() : CutStrip(strip)).first;
    }
    return it->second;
}

CDrawToolPageDlg::CDrawToolPageDlg(QWidget* parent) : QWidget(parent)
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Control%1").arg(kListId));
    m_list->setViewMode(QListView::IconMode);
    m_list->setMovement(QListView::Static);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setWrapping(true);
    m_list->setWordWrap(true);
    m_list->setIconSize(QSize(kLibraryPictureSize, kLibraryPictureSize));
    m_list->setGridSize(QSize(kIconSpacing, kIconSpacing));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDragEnabled(false);
    m_list->setUniformItemSizes(true);
    // Mouse events of an item view arrive at its viewport, not at the list itself, so the drag
    // filter has to sit there.
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { OnItemChanged(); });
    // A click on the item already chosen arms it again, so it can be placed once more.
    connect(m_list, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        if (item && m_list->row(item) == m_nSelectedItem && !m_bReloading)
            ChooseItem();
    });
    OnInitDialog();
}

CDrawToolPageDlg::~CDrawToolPageDlg() = default;

void CDrawToolPageDlg::OnInitDialog()
{
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, Qt::white);
    m_list->setPalette(palette);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_nPage = 3;
    LoadPageNames();
    DeleteAllItems();
    LoadPageImages();
}

void CDrawToolPageDlg::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    // When the pane sits directly in a dock widget, the visible title is the dock's.
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget()))
        dock->setWindowTitle(caption);
}

void CDrawToolPageDlg::LoadPageNames()
{
    LoadShapeLibraryNames(m_nGroup, m_nPage, g_astrToolItemNames, m_strTitle);
    // A page without a list leaves the title as it was.
    if (!m_strTitle.IsEmpty())
        SetCaption(m_strTitle.ToQString());
}

void CDrawToolPageDlg::DeleteAllItems()
{
    // Clearing the list can signal a selection change; the flag keeps OnItemChanged from acting on
    // it.
    m_bReloading = true;
    m_list->clear();
    m_nSelectedItem = -1;
    m_bReloading = false;
}

// Appends to the list without clearing it, so DeleteAllItems must run first. The view's tool
// category is set even when the page turns out to have no pictures.
void CDrawToolPageDlg::LoadPageImages()
{
    if (CZeltoView* page = ActivePage())
        page->m_nToolCategory = m_nPage;
    m_imageList.clear();
    const std::span<const int32_t> strips = ShapeLibraryStrips(m_nGroup, m_nPage);
    // The first strip decides for the page: if it has no pictures, the list stays empty even if
    // later strips have some.
    if (strips.empty() || LibraryStripPictures(strips.front()).empty())
        return;
    for (int32_t id : strips) {
        const std::vector<QPixmap>& pictures = StripPixmaps(id);
        m_imageList.insert(m_imageList.end(), pictures.begin(), pictures.end());
    }
    m_bReloading = true;
    m_list->setUpdatesEnabled(false);
    for (int i = 0; i < int(m_imageList.size()); ++i) {
        // Pictures beyond the names get empty labels; names beyond the pictures are not shown.
        auto* item = new QListWidgetItem(QIcon(m_imageList[size_t(i)]),
                                         g_astrToolItemNames.GetAt(i).ToQString());
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Long names are cut under the picture; the tip shows them whole.
        item->setToolTip(item->text());
        m_list->addItem(item);
    }
    m_list->setUpdatesEnabled(true);
    m_bReloading = false;
    update();
}

// Converts a strip to pixmaps once per pane, so the reloads on every resize don't convert them
// again.
const std::vector<QPixmap>& CDrawToolPageDlg::StripPixmaps(int32_t id)
{
    auto it = m_stripPixmaps.find(id);
    if (it == m_stripPixmaps.end()) {
        std::vector<QPixmap> pixmaps;
        for (const QImage& picture : LibraryStripPictures(id))
            pixmaps.push_back(QPixmap::fromImage(picture));
        // A strip that could not be loaded is tried again at the next opening.
        if (pixmaps.empty()) {
            static const std::vector<QPixmap> none;
            return none;
        }
        it = m_stripPixmaps.emplace(id, std::move(pixmaps)).first;
    }
    return it->second;
}

int CDrawToolPageDlg::ItemCount() const { return m_list->count(); }

QString CDrawToolPageDlg::ItemText(int item) const
{
    const QListWidgetItem* it = m_list->item(item);
    return it ? it->text() : QString();
}

// Arms the active view with the selected row; without an active view or a selection it does
// nothing.
void CDrawToolPageDlg::ChooseItem()
{
    CZeltoView* page = ActivePage();
    if (!page || m_nSelectedItem < 0)
        return;
    LibraryChoiceState state{m_nYear, m_strMapFile, m_currentYear};
    ChooseLibraryItem(*page, m_nGroup, m_nPage, m_nSelectedItem, g_astrToolItemNames, state);
}

void CDrawToolPageDlg::AdjustLayout() { m_list->setGeometry(rect()); }

// Every resize refills the list and so drops the selection: m_nSelectedItem is -1 afterwards,
// until the user picks an item again.
void CDrawToolPageDlg::OnSize()
{
    AdjustLayout();
    DeleteAllItems();
    LoadPageNames();
    DeleteAllItems();
    LoadPageImages();
    // Both cursor marks of the rulers go back to the start.
    CZeltoView* page = ActivePage();
    if (g_pMainFrame && g_pMainFrame->GetSplitter() && page) {
        const CSize size = page->GetPageSize();
        g_pMainFrame->GetSplitter()->UpdateRulers(3, 0, 0, 0, 0, size.cx, size.cy, float(page->m_dZoom));
    }
}

void CDrawToolPageDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSize();
}

void CDrawToolPageDlg::OnItemChanged()
{
    if (m_bReloading)
        return;
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // Deselecting gives -1, which arms nothing and leaves the view as it is.
    m_nSelectedItem = selected.isEmpty() ? -1 : m_list->row(selected.front());
    if (m_nSelectedItem >= 0)
        ChooseItem();
}

void CDrawToolPageDlg::OpenPage(int32_t group, int32_t page)
{
    // Both numbers must be set before the loaders run, as these take the group and page from the
    // members.
    m_nPage = page;
    m_nGroup = group;
    LoadPageNames();
    DeleteAllItems();
    LoadPageImages();
}

void CDrawToolPageDlg::OnBeginDrag()
{
    m_bDragging = true;
    m_list->viewport()->setCursor(Qt::DragCopyCursor);
}

void CDrawToolPageDlg::OnLButtonUp(QPoint global)
{
    m_list->viewport()->unsetCursor();
    if (!m_bDragging)
        return;
    // Cleared before the checks below, so the drag is over even when nothing can be dropped.
    m_bDragging = false;
    // Curves and connectors are drawn on the page with the mouse, never dropped.
    if (m_nGroup == 3 || m_nGroup == 2)
        return;
    QPoint at;
    CZeltoView* page = ListDragGesture::PageUnder(*this, global, at);
    if (!page)
        return;
    // A click since the choice may have used the tool up: the item is armed afresh, so a drop
    // places what a click with it places.
    page->m_nToolMode = 0;
    // Must come before DropShapeAt, which is given only the page number and the position, not the
    // chosen item.
    ChooseItem();
    page->DropShapeAt(m_nPage, at.x(), at.y());
}

bool CDrawToolPageDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps an event the drag has consumed from reaching the list; everything else
    // takes its normal course.
    if (watched == m_list->viewport() && m_drag.Filter(m_list, event))
        return true;
    return QWidget::eventFilter(watched, event);
}
