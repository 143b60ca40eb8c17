#include "document/CLayerManagerDlg.h"

#include "document/CZeltoDoc.h"
#include "document/LayerOperations.h"
#include "platform/mfc/AfxMessageBox.h"
#include "view/CPageTitleDialog.h"
#include "view/CZeltoView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CLayerManagerDlg* g_pLayerManager = nullptr;

namespace {
constexpr int kIconSize = 20;
constexpr int kSlotRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

// The four state images: an open and a struck-out eye, an open and a closed padlock.
QIcon StateImage(CLayerManagerDlg::Image image)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    switch (image) {
    case CLayerManagerDlg::ImageVisible:
    case CLayerManagerDlg::ImageHidden: {
        QPainterPath eye;
        eye.moveTo(2, 10);
        eye.quadTo(10, 2, 18, 10);
        eye.quadTo(10, 18, 2, 10);
        p.drawPath(eye);
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(10, 10), 2.5, 2.5);
        if (image == CLayerManagerDlg::ImageHidden) {
            p.setPen(QPen(QColor(200, 30, 30), 2));
            p.drawLine(3, 17, 17, 3);
        }
        break;
    }
    case CLayerManagerDlg::ImageUnlocked:
    case CLayerManagerDlg::ImageLocked: {
        p.setBrush(image == CLayerManagerDlg::ImageLocked ? QColor(200, 160, 40) : QColor(220, 220, 220));
        p.drawRect(QRectF(4, 9, 12, 9));
        p.setBrush(Qt::NoBrush);
        if (image == CLayerManagerDlg::ImageLocked)
            p.drawArc(QRectF(6, 3, 8, 11), 0, 180 * 16);
        else
            p.drawArc(QRectF(9, 1, 8, 11), 0, 180 * 16);
        break;
    }
    }
    return QIcon(pixmap);
}
}

void RefreshLayerPane()
{
    if (g_pLayerManager)
        g_pLayerManager->RefreshList();
}

CLayerManagerDlg::CLayerManagerDlg(QWidget* parent)
    : QWidget(parent),
      m_pAdd(new QPushButton(QStringLiteral("Add"), this)),
      m_pDelete(new QPushButton(QStringLiteral("Delete"), this)),
      m_pRename(new QPushButton(QStringLiteral("Rename"), this)),
      m_pDuplicate(new QPushButton(QStringLiteral("Duplicate"), this)),
      m_pPageName(new QLabel(this)),
      m_pList(new QTreeWidget(this))
{
    for (int i = 0; i < 4; ++i)
        m_images[i] = StateImage(Image(i));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_pAdd, m_pDelete, m_pRename, m_pDuplicate})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_pPageName);
    layout->addWidget(m_pList, 1);

    m_pList->setColumnCount(3);
    m_pList->setHeaderHidden(true);
    m_pList->setRootIsDecorated(false);
    m_pList->setIconSize(QSize(kIconSize, kIconSize));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->header()->setStretchLastSection(false);
    m_pList->header()->setSectionResizeMode(QHeaderView::Fixed);
    m_pList->setColumnWidth(0, 24);
    m_pList->setColumnWidth(1, 24);
    m_pList->setColumnWidth(2, 160);

    connect(m_pAdd, &QPushButton::clicked, this, &CLayerManagerDlg::OnAddLayer);
    connect(m_pDelete, &QPushButton::clicked, this, &CLayerManagerDlg::OnDeleteLayer);
    connect(m_pRename, &QPushButton::clicked, this, &CLayerManagerDlg::OnRenameLayer);
    connect(m_pDuplicate, &QPushButton::clicked, this, &CLayerManagerDlg::OnDuplicateLayer);
    connect(m_pList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        OnListClick(m_pList->indexOfTopLevelItem(item), column);
    });
    if (!g_pLayerManager)
        g_pLayerManager = this;
    RefreshList();
}

CLayerManagerDlg::~CLayerManagerDlg()
{
    if (g_pLayerManager == this)
        g_pLayerManager = nullptr;
}

CZeltoView* CLayerManagerDlg::Page() const { return dynamic_cast<CZeltoView*>(g_pActiveView); }

int CLayerManagerDlg::SlotOfRow(int row) const
{
    const QTreeWidgetItem* item = row >= 0 ? m_pList->topLevelItem(row) : nullptr;
    return item ? item->data(0, kSlotRole).toInt() : -1;
}

int CLayerManagerDlg::CellImage(int row, int column) const
{
    const QTreeWidgetItem* item = row >= 0 ? m_pList->topLevelItem(row) : nullptr;
    return item && item->data(column, kImageRole).isValid() ? item->data(column, kImageRole).toInt() : -1;
}

int CLayerManagerDlg::SelectedSlot() const
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->data(0, kSlotRole).toInt();
}

void CLayerManagerDlg::SetCellImage(QTreeWidgetItem* item, int column, int image)
{
    item->setIcon(column, m_images[image]);
    item->setData(column, kImageRole, image);
}

void CLayerManagerDlg::RefreshList()
{
    m_pList->clear();
    CZeltoView* page = Page();
    if (!page) {
        m_pPageName->clear();
        return;
    }
    m_strPageName = page->m_strPageName;
    m_nLayers = page->m_nLayers;
    m_nCurrentLayer = page->m_nCurrentLayer;
    m_strCurrentLayer = page->m_szCurrentLayer;
    m_pPageName->setText(m_strPageName.ToQString());
    QTreeWidgetItem* current = nullptr;
    for (int slot = 0; slot < kUsableLayers; ++slot) {
        const LayerRecord& layer = page->m_layers[slot];
        if (!layer.bInUse)
            continue;
        auto* item = new QTreeWidgetItem(m_pList);
        item->setData(0, kSlotRole, slot);
        SetCellImage(item, 0, layer.bVisible ? ImageVisible : ImageHidden);
        SetCellImage(item, 1, layer.bLocked ? ImageLocked : ImageUnlocked);
        item->setText(2, layer.szName.ToQString());
        if (slot == page->m_nCurrentLayer)
            current = item;
    }
    if (current)
        m_pList->setCurrentItem(current);
    m_pList->viewport()->update();
}

void CLayerManagerDlg::OnListClick(int row, int column)
{
    CZeltoView* page = Page();
    QTreeWidgetItem* item = row >= 0 ? m_pList->topLevelItem(row) : nullptr;
    const int slot = SlotOfRow(row);
    if (!page || !item || slot < 0 || slot >= kUsableLayers)
        return;
    if (slot != page->m_nCurrentLayer)
        SetCurrentLayer(*page, slot);
    m_nCurrentLayer = page->m_nCurrentLayer;
    m_strCurrentLayer = page->m_szCurrentLayer;
    LayerRecord& layer = page->m_layers[slot];
    switch (column) {
    case 0:
        page->SetLayerVisible(slot, !layer.bVisible);
        SetCellImage(item, 0, layer.bVisible ? ImageVisible : ImageHidden);
        break;
    case 1:
        layer.bLocked = !layer.bLocked;
        SetCellImage(item, 1, layer.bLocked ? ImageLocked : ImageUnlocked);
        break;
    default:
        m_pList->setCurrentItem(item);
        m_pList->setFocus();
        break;
    }
    m_pList->setCurrentItem(item);
    // Showing or hiding a layer repaints only where its objects lie.
    if (column != 0)
        page->InvalidateClient();
}

void CLayerManagerDlg::TableChanged()
{
    RefreshList();
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}

void CLayerManagerDlg::OnAddLayer()
{
    CZeltoView* page = Page();
    if (!page || AddLayer(*page) < 0)
        return;
    TableChanged();
}

void CLayerManagerDlg::OnDeleteLayer()
{
    CZeltoView* page = Page();
    if (!page)
        return;
    DeleteLayer(*page, SelectedSlot());
    TableChanged();
}

void CLayerManagerDlg::OnRenameLayer()
{
    CZeltoView* page = Page();
    if (!page)
        return;
    CTextInputDlg dlg(this);
    dlg.m_strText = page->m_szCurrentLayer;
    if (dlg.DoModal() != IDOK)
        return;
    RenameCurrentLayer(*page, dlg.m_strText);
    m_strCurrentLayer = page->m_szCurrentLayer;
    TableChanged();
}

void CLayerManagerDlg::OnDuplicateLayer()
{
    CZeltoView* page = Page();
    if (!page || DuplicateLayer(*page) < 0)
        return;
    TableChanged();
}
