#include "table/dialogs/CColumnPickerDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CColumnPickerDlg::CColumnPickerDlg(const QString& caption, const QString& sourceLabel, const QString& targetLabel,
                                   QWidget* parent)
    : CDialog(parent), m_pSource(new QListWidget), m_pTarget(new QListWidget),
      m_pAdd(new QPushButton(QStringLiteral("Add"))), m_pRemove(new QPushButton(QStringLiteral("Remove"))),
      m_pLayout(new QGridLayout)
{
    setWindowTitle(caption);
    auto* grid = new QGridLayout(this);
    grid->addLayout(m_pLayout, 0, 0, 1, 3);
    grid->addWidget(new QLabel(sourceLabel), 1, 0);
    grid->addWidget(new QLabel(targetLabel), 1, 2);
    grid->addWidget(m_pSource, 2, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(m_pAdd);
    middle->addWidget(m_pRemove);
    middle->addStretch();
    grid->addLayout(middle, 2, 1);
    grid->addWidget(m_pTarget, 2, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 3, 0, 1, 3);
    connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_pRemove, &QPushButton::clicked, this, [this] { OnRemove(); });
}

void CColumnPickerDlg::OnAdd()
{
    const int row = m_pSource->currentRow();
    if (row < 0 || !m_pSource->currentItem() || !m_pSource->currentItem()->isSelected() || row >= m_astrNames.GetSize())
        return;
    const QString name = m_astrNames.GetAt(row).ToQString();
    for (int i = 0; i < m_pTarget->count(); ++i)
        if (m_pTarget->item(i)->text() == name)
            return;
    m_pTarget->addItem(name);
}

void CColumnPickerDlg::OnRemove()
{
    QListWidgetItem* item = m_pTarget->currentItem();
    if (item && item->isSelected())
        delete m_pTarget->takeItem(m_pTarget->row(item));
}

QStringList CColumnPickerDlg::TargetNames() const
{
    QStringList names;
    for (int i = 0; i < m_pTarget->count(); ++i)
        names.append(m_pTarget->item(i)->text());
    return names;
}

void CColumnPickerDlg::FillSourceList()
{
    m_pSource->clear();
    for (int i = 0; i < m_astrNames.GetSize(); ++i)
        m_pSource->addItem(m_astrNames.GetAt(i).ToQString());
}
