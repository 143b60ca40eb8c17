#include "platform/ui/CRibbonCustomizePage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QListWidgetItem* MakeItem(const CRibbonCustomizePage::Command& command)
{
    QString text = command.label;
    text.remove(QLatin1Char('&'));
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, command.id);
    return item;
}
}

CRibbonCustomizePage::CRibbonCustomizePage(std::vector<Category> categories, std::vector<Command> quickAccess, QWidget* parent)
    : QWidget(parent),
      m_categories(std::move(categories)),
      m_pCategories(new QComboBox(this)),
      m_pCommands(new QListWidget(this)),
      m_pQuickAccess(new QListWidget(this)),
      m_pAdd(new QPushButton(tr("&Add >>"), this)),
      m_pRemove(new QPushButton(tr("<< &Remove"), this))
{
    for (const Category& category : m_categories) {
        m_pCategories->addItem(category.name);
        m_known.insert(m_known.end(), category.commands.begin(), category.commands.end());
    }
    m_known.insert(m_known.end(), quickAccess.begin(), quickAccess.end());
    for (const Command& command : quickAccess)
        m_pQuickAccess->addItem(MakeItem(command));

    auto* grid = new QGridLayout(this);
    auto* chooseLabel = new QLabel(tr("&Choose commands from:"), this);
    chooseLabel->setBuddy(m_pCategories);
    auto* quickLabel = new QLabel(tr("Customize &Quick Access Toolbar:"), this);
    quickLabel->setBuddy(m_pQuickAccess);
    grid->addWidget(chooseLabel, 0, 0);
    grid->addWidget(m_pCategories, 1, 0);
    grid->addWidget(m_pCommands, 2, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(m_pAdd);
    middle->addWidget(m_pRemove);
    middle->addStretch(1);
    grid->addLayout(middle, 2, 1);
    grid->addWidget(quickLabel, 0, 2);
    grid->addWidget(m_pQuickAccess, 2, 2);

    connect(m_pCategories, &QComboBox::currentIndexChanged, this, &CRibbonCustomizePage::ShowCategory);
    connect(m_pAdd, &QPushButton::clicked, this, &CRibbonCustomizePage::AddChosen);
    connect(m_pRemove, &QPushButton::clicked, this, &CRibbonCustomizePage::RemoveChosen);
    connect(m_pCommands, &QListWidget::itemDoubleClicked, this, &CRibbonCustomizePage::AddChosen);
    connect(m_pCommands, &QListWidget::currentRowChanged, this, &CRibbonCustomizePage::UpdateButtons);
    connect(m_pQuickAccess, &QListWidget::currentRowChanged, this, &CRibbonCustomizePage::UpdateButtons);
    ShowCategory(0);
}

void CRibbonCustomizePage::ShowCategory(int index)
{
    m_pCommands->clear();
    if (index >= 0 && index < int(m_categories.size()))
        for (const Command& command : m_categories[size_t(index)].commands)
            m_pCommands->addItem(MakeItem(command));
    UpdateButtons();
}

std::vector<UINT> CRibbonCustomizePage::QuickAccessCommands() const
{
    std::vector<UINT> ids;
    for (int i = 0; i < m_pQuickAccess->count(); ++i)
        ids.push_back(m_pQuickAccess->item(i)->data(Qt::UserRole).toUInt());
    return ids;
}

QString CRibbonCustomizePage::LabelOf(UINT id) const
{
    for (const Command& command : m_known)
        if (command.id == id)
            return command.label;
    return QString();
}

void CRibbonCustomizePage::AddChosen()
{
    const QListWidgetItem* chosen = m_pCommands->currentItem();
    if (!chosen)
        return;
    const UINT id = chosen->data(Qt::UserRole).toUInt();
    const std::vector<UINT> ids = QuickAccessCommands();
    if (std::find(ids.begin(), ids.end(), id) != ids.end())
        return;
    m_pQuickAccess->addItem(MakeItem({id, LabelOf(id)}));
    m_pQuickAccess->setCurrentRow(m_pQuickAccess->count() - 1);
    UpdateButtons();
}

void CRibbonCustomizePage::RemoveChosen()
{
    delete m_pQuickAccess->takeItem(m_pQuickAccess->currentRow());
    UpdateButtons();
}

void CRibbonCustomizePage::UpdateButtons()
{
    m_pAdd->setEnabled(m_pCommands->currentItem() != nullptr);
    m_pRemove->setEnabled(m_pQuickAccess->currentItem() != nullptr);
}
