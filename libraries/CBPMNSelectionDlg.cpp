#include "libraries/CBPMNSelectionDlg.h"

#include "libraries/CDrawToolPageDlg.h"
#include "libraries/DiagramPickerTables.h"
#include "libraries/ShapeLibraryNames.h"
#include "platform/mfc/AfxMessageBox.h"

#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>
#include <QVBoxLayout>

using namespace DiagramPicker;

CStringArray g_astrConnectorNames;

namespace {

constexpr int kPictureSize = 40;

// The outline a tab's elements are drawn as when the family has no picture strip.
enum class Figure { Activity, Event, Gateway, Artifact, Flow };

Figure FigureOf(int32_t family, int32_t tab)
{
    if (family != kBpmnFamily)
        return tab == 0 ? Figure::Activity : Figure::Flow;
    switch (tab) {
    case 3: return Figure::Event;
    case 4: return Figure::Gateway;
    case 5: return Figure::Artifact;
    case 6: return Figure::Flow;
    default: return Figure::Activity;
    }
}

// A 40 x 40 picture of the figure in the picker's blue, for elements without artwork.
QPixmap FigurePicture(Figure figure)
{
    QPixmap picture(kPictureSize, kPictureSize);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 80, 160), 2));
    p.setBrush(QColor(220, 232, 250));
    switch (figure) {
    case Figure::Activity: p.drawRoundedRect(QRectF(4, 9, 32, 22), 5, 5); break;
    case Figure::Event: p.drawEllipse(QRectF(7, 7, 26, 26)); break;
    case Figure::Gateway: {
        const QPointF diamond[] = {{20, 5}, {35, 20}, {20, 35}, {5, 20}};
        p.drawPolygon(diamond, 4);
        break;
    }
    case Figure::Artifact: {
        const QPointF page[] = {{9, 5}, {25, 5}, {31, 11}, {31, 35}, {9, 35}};
        p.drawPolygon(page, 5);
        break;
    }
    case Figure::Flow: {
        p.drawLine(QPointF(5, 20), QPointF(33, 20));
        const QPointF head[] = {{35, 20}, {27, 15}, {27, 25}};
        p.setBrush(QColor(40, 80, 160));
        p.drawPolygon(head, 3);
        break;
    }
    }
    return picture;
}

void FillNames(CStringArray& list, std::span<const char* const> names)
{
    list.RemoveAll();
    for (const char* name : names)
        list.Add(CString(name));
}

} // namespace

CBPMNSelectionDlg::CBPMNSelectionDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Shape Selection"));
    m_wndFamilyTabs = new QTabBar(this);
    m_wndFamilyTabs->setObjectName(QStringLiteral("1998"));
    m_wndFamilyTabs->setExpanding(false);
    m_wndElements = new QListWidget(this);
    m_wndElements->setObjectName(QStringLiteral("1095"));
    m_wndElements->setViewMode(QListView::IconMode);
    m_wndElements->setMovement(QListView::Static);
    m_wndElements->setResizeMode(QListView::Adjust);
    m_wndElements->setWrapping(true);
    m_wndElements->setIconSize(QSize(kPictureSize, kPictureSize));
    m_wndElements->setGridSize(QSize(50, 70));
    m_wndElements->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_wndFamilyTabs);
    layout->addWidget(m_wndElements, 1);
    resize(420, 330);
    QObject::connect(m_wndFamilyTabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_bFilling)
            OnTabChanged(tab);
    });
    QObject::connect(m_wndElements, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_bFilling)
            OnElementChanged();
    });
}

BOOL CBPMNSelectionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillFamily();
    return TRUE;
}

void CBPMNSelectionDlg::FillFamily()
{
    m_bFilling = true;
    while (m_wndFamilyTabs->count() > 0)
        m_wndFamilyTabs->removeTab(0);
    m_bFilling = false;
    const FamilyRow* row = FindFamily(m_nFamily);
    if (!row) {
        ShowElements(0, 0, {});
        return;
    }
    m_bFilling = true;
    if (m_nFamily == kBpmnFamily) {
        for (const BpmnTab& tab : BpmnTabs())
            m_wndFamilyTabs->addTab(QString::fromLatin1(tab.caption));
        FillNames(g_astrToolItemNames, BpmnTaskNames());
    } else {
        m_wndFamilyTabs->addTab(QString::fromLatin1(row->caption));
        if (row->connectorCaption)
            m_wndFamilyTabs->addTab(QString::fromLatin1(row->connectorCaption));
    }
    m_wndFamilyTabs->setCurrentIndex(0);
    m_bFilling = false;
    m_nTab = 0;
    ShowElements(row->strip, GetElementCount(m_nFamily, 0), g_astrToolItemNames);
}

void CBPMNSelectionDlg::ShowElements(int32_t strip, int32_t count, const CStringArray& names)
{
    m_bFilling = true;
    m_wndElements->clear();
    const std::vector<QImage>& pictures = strip > 0 ? LibraryStripPictures(strip) : std::vector<QImage>{};
    for (int32_t i = 0; i < count; ++i) {
        // A list shorter than the elements leaves the rest without a name.
        auto* item = new QListWidgetItem(names.GetAt(i).ToQString());
        if (size_t(i) < pictures.size())
            item->setIcon(QIcon(QPixmap::fromImage(pictures[size_t(i)])));
        else
            item->setIcon(QIcon(FigurePicture(FigureOf(m_nFamily, m_nTab))));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        item->setToolTip(item->text());
        m_wndElements->addItem(item);
    }
    m_bFilling = false;
    m_wndElements->update();
}

void CBPMNSelectionDlg::BuildConnectorNames()
{
    const FamilyRow* row = FindFamily(m_nFamily);
    FillNames(g_astrConnectorNames, row ? row->connectorNames : std::span<const char* const>{});
}

void CBPMNSelectionDlg::OnTabChanged(int tab)
{
    BuildConnectorNames();
    if (tab == m_nTab || tab < 0)
        return;
    m_nTab = tab;
    const FamilyRow* row = FindFamily(m_nFamily);
    if (!row)
        return;
    int32_t strip = 0;
    if (m_nFamily == kBpmnFamily) {
        if (size_t(tab) >= BpmnTabs().size())
            return;
        const BpmnTab& t = BpmnTabs()[size_t(tab)];
        FillNames(g_astrConnectorNames, t.names);
        strip = t.strip;
    } else {
        strip = tab == 0 ? row->strip : row->connectorStrip;
    }
    ShowElements(strip, GetElementCount(m_nFamily, tab), tab == 0 ? g_astrToolItemNames : g_astrConnectorNames);
}

void CBPMNSelectionDlg::OnElementChanged()
{
    const QList<QListWidgetItem*> selected = m_wndElements->selectedItems();
    if (selected.isEmpty())
        return;
    if (MapElement(m_nFamily, m_nTab, m_wndElements->row(selected.first())))
        EndDialog(IDOK);
}

int32_t CBPMNSelectionDlg::GetElementCount(int32_t family, int32_t tab)
{
    const FamilyRow* row = FindFamily(family);
    if (!row || tab < 0)
        return 0;
    if (family == kBpmnFamily)
        return size_t(tab) < BpmnTabs().size() ? BpmnTabs()[size_t(tab)].count : 0;
    if (tab == 0)
        return CountOf(row->elements);
    return tab == 1 && row->connectorCaption ? int32_t(row->connectors.size()) : 0;
}

bool CBPMNSelectionDlg::MapElement(int32_t family, int32_t tab, int32_t index)
{
    const FamilyRow* row = FindFamily(family);
    if (!row || index < 0 || index >= GetElementCount(family, tab))
        return false;
    std::span<const ElementRun> runs = row->elements;
    if (family == kBpmnFamily) {
        const BpmnTab& t = BpmnTabs()[size_t(tab)];
        if (t.connectorFirst != 0) {
            m_nConnectorType = t.connectorFirst + index;
            return false;
        }
        runs = t.elements;
    } else if (tab == 1) {
        const ConnectorPick& pick = row->connectors[size_t(index)];
        m_nConnectorType = pick.type;
        if (pick.subType != kKeep)
            m_nConnectorSubType = pick.subType;
        if (row->connectorKind != kKeep)
            m_nElementKind = row->connectorKind;
        return false;
    }
    int32_t kind = 0;
    const ElementRun* run = RunOf(runs, index, kind);
    if (!run)
        return false;
    m_nElementKind = kind;
    m_bElementChosen = TRUE;
    if (run->connector != kKeep)
        m_nConnectorType = run->connector;
    if (run->subType != kKeep)
        m_nConnectorSubType = run->subType;
    return true;
}

int32_t CBPMNSelectionDlg::FirstTemplateKind(int32_t family)
{
    const FamilyRow* row = FindFamily(family);
    if (!row)
        return 0;
    const std::span<const ElementRun> runs = family == kBpmnFamily ? BpmnTabs()[0].elements : row->elements;
    return runs.empty() ? 0 : runs.front().first;
}
