#include "document/CTemplateDlg.h"

#include "core/AppFolder.h"
#include "platform/mfc/CWaitCursor.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kTypeRole = Qt::UserRole;   // 0 the root, 1 a folder
constexpr int kPathRole = Qt::UserRole + 1;

const QStringList kPreviewPatterns = {
    "*.jpg", "*.JPG", "*.bmp", "*.BMP", "*.gif", "*.GIF", "*.tif", "*.TIF",
    "*.png", "*.PNG", "*.emf", "*.EMF", "*.wmf", "*.WMF", "*.svg", "*.SVG",
};

QString LastComponent(const QString& path)
{
    const qsizetype at = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return at < 0 ? QString() : path.mid(at + 1);
}
}

CTemplateDlg::CTemplateDlg(QWidget* parent)
    : CDialog(parent), m_treeType(new QTreeWidget(this)), m_listTemplates(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Templates"));
    m_treeType->setHeaderLabel(QStringLiteral("Type"));
    m_listTemplates->setViewMode(QListView::IconMode);
    m_listTemplates->setIconSize(QSize(kPreviewSize, kPreviewSize));
    m_listTemplates->setGridSize(QSize(150, 140));
    m_listTemplates->setResizeMode(QListView::Adjust);
    m_listTemplates->setMovement(QListView::Static);
    m_listTemplates->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CTemplateDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CTemplateDlg::reject);
    auto* panes = new QHBoxLayout;
    panes->addWidget(m_treeType, 1);
    panes->addWidget(m_listTemplates, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes);
    layout->addWidget(buttons);
    resize(760, 480);
    connect(m_treeType, &QTreeWidget::currentItemChanged, this, [this] { OnTypeSelChanged(); });
    connect(m_listTemplates, &QListWidget::itemSelectionChanged, this, [this] { OnTemplateItemChanged(); });
    connect(m_listTemplates, &QListWidget::itemDoubleClicked, this, [this] {
        OnTemplateItemChanged();
        accept();
    });
}

BOOL CTemplateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitFolders();
    return TRUE;
}

void CTemplateDlg::InitFolders()
{
    const QSignalBlocker blocker(m_treeType);
    m_treeType->clear();
    m_strFolder = CString("\\Templates\\BPMN");
    m_strTemplatesRoot = CString("\\Templates");
    {
        CWaitCursor wait;
        auto* root = new QTreeWidgetItem(m_treeType, QStringList{LastComponent(m_strTemplatesRoot.ToQString())});
        root->setData(0, kTypeRole, 0);
        root->setData(0, kPathRole, m_strTemplatesRoot.ToQString());
        AddSubfolders(m_strTemplatesRoot.ToQString(), root);
        root->setExpanded(true);
    }
    FillTemplateList();
}

void CTemplateDlg::AddSubfolders(const QString& folder, QTreeWidgetItem* parent)
{
    for (const QString& name : AppFolders().ListFolders(folder)) {
        if (name.startsWith(QLatin1Char('.')))
            continue;
        const QString path = folder + QLatin1Char('\\') + name;
        auto* item = new QTreeWidgetItem(parent, QStringList{name});
        item->setData(0, kTypeRole, 1);
        item->setData(0, kPathRole, path);
        AddSubfolders(path, item);
        item->setExpanded(true);
    }
}

void CTemplateDlg::FillTemplateList()
{
    if (m_strFolder.IsEmpty())
        return;
    m_listTemplates->clear();
    m_strTemplatePath = CString();
    const QString folder = m_strFolder.ToQString();
    const QSignalBlocker blocker(m_listTemplates);
    m_listTemplates->setUpdatesEnabled(false);
    for (const QString& file : AppFolders().ListFiles(folder, kPreviewPatterns)) {
        QImage picture(AppPathForRead(folder + QLatin1Char('\\') + file));
        if (picture.isNull())
            continue;
        if (picture.size() != QSize(kPreviewSize, kPreviewSize))
            picture = picture.scaled(kPreviewSize, kPreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Only a lower-case ".png" is left off the name.
        QString text = file;
        if (text.endsWith(QStringLiteral(".png")))
            text.chop(4);
        new QListWidgetItem(QIcon(QPixmap::fromImage(picture)), text, m_listTemplates);
    }
    m_listTemplates->setUpdatesEnabled(true);
    update();
}

void CTemplateDlg::OnTemplateItemChanged()
{
    m_strTemplatePath = CString();
    const QList<QListWidgetItem*> selected = m_listTemplates->selectedItems();
    if (selected.isEmpty())
        return;
    m_strTemplatePath =
        CString(AppPathForRead(m_strFolder.ToQString() + QLatin1Char('\\') + selected.front()->text() + QStringLiteral(".qzp")));
}

void CTemplateDlg::OnTypeSelChanged()
{
    QTreeWidgetItem* item = m_treeType->currentItem();
    if (!item || item->data(0, kTypeRole).toInt() != 1)
        return;
    item->setExpanded(true);
    m_strFolder = CString(item->data(0, kPathRole).toString());
    m_strFolderName = CString(item->text(0));
    FillTemplateList();
}
