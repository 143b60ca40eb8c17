#include "platform/ui/CRibbonPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

CRibbonPanel::CRibbonPanel(const QString& label, QWidget* parent)
    : QFrame(parent), m_body(new QWidget(this)), m_collapsedButton(new QToolButton(this)), m_popup(new QMenu(m_collapsedButton))
{
    setObjectName(QStringLiteral("ribbonPanel"));
    setFrameShape(QFrame::NoFrame);
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(0, 0, 0, 0);
    m_outer->setSpacing(0);
    auto* outer = new QVBoxLayout(m_body);
    outer->setContentsMargins(4, 3, 4, 1);
    outer->setSpacing(1);
    m_columns = new QHBoxLayout;
    m_columns->setSpacing(2);
    m_columns->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(m_columns, 1);
    m_labelRow = new QHBoxLayout;
    m_labelRow->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(label, m_body);
    m_label->setObjectName(QStringLiteral("ribbonPanelLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextFormat(Qt::PlainText);
    m_labelRow->addWidget(m_label, 1);
    outer->addLayout(m_labelRow);
    m_outer->addWidget(m_body);

    m_collapsedButton->setText(label);
    m_collapsedButton->setToolTip(label);
    m_collapsedButton->setAutoRaise(true);
    m_collapsedButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_collapsedButton->setIconSize(QSize(32, 32));
    m_collapsedButton->setMinimumHeight(66);
    m_collapsedButton->setPopupMode(QToolButton::InstantPopup);
    m_collapsedButton->setMenu(m_popup);
    m_popupHolder = new QWidget(m_popup);
    auto* holderLayout = new QVBoxLayout(m_popupHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    auto* action = new QWidgetAction(m_popup);
    action->setDefaultWidget(m_popupHolder);
    m_popup->addAction(action);
    m_collapsedButton->hide();
}

void CRibbonPanel::SetCollapsed(bool collapsed)
{
    if (collapsed == m_bCollapsed)
        return;
    m_bCollapsed = collapsed;
    if (collapsed) {
        // The button shows the picture of the panel's first control that has one.
        for (QToolButton* b : m_body->findChildren<QToolButton*>())
            if (!b->icon().isNull()) {
                m_collapsedButton->setIcon(b->icon());
                break;
            }
        m_outer->removeWidget(m_body);
        m_popupHolder->layout()->addWidget(m_body);
        m_body->show();
        m_outer->addWidget(m_collapsedButton, 0, Qt::AlignTop);
        m_collapsedButton->show();
    } else {
        ClosePopup();
        m_outer->removeWidget(m_collapsedButton);
        m_collapsedButton->hide();
        m_popupHolder->layout()->removeWidget(m_body);
        m_body->setParent(this);
        m_outer->addWidget(m_body);
        m_body->show();
    }
    updateGeometry();
}

bool CRibbonPanel::CollapsingSavesRoom() const
{
    const int expanded = m_bCollapsed ? m_body->sizeHint().width() : sizeHint().width();
    return m_collapsedButton->sizeHint().width() < expanded;
}

void CRibbonPanel::ClosePopup()
{
    if (m_popup->isVisible())
        m_popup->close();
}

void CRibbonPanel::EndColumn()
{
    m_column = nullptr;
    m_rowsUsed = 0;
}

void CRibbonPanel::AddLarge(QWidget* control)
{
    EndColumn();
    m_columns->addWidget(control, 0, Qt::AlignTop);
}

void CRibbonPanel::AddSmall(QWidget* control)
{
    if (!m_column || m_rowsUsed == kRowsPerColumn) {
        EndColumn();
        m_column = new QVBoxLayout;
        m_column->setSpacing(1);
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->addStretch(1);  // rows stay at the top of a column that is not full
        m_columns->addLayout(m_column);
    }
    m_column->insertWidget(m_rowsUsed, control, 0, Qt::AlignLeft);
    ++m_rowsUsed;
}

void CRibbonPanel::AddSeparator()
{
    EndColumn();
    auto* line = new QFrame(m_body);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    m_columns->addWidget(line);
}

void CRibbonPanel::SetLauncher(QAction* action)
{
    if (!m_launcher) {
        m_launcher = new QToolButton(m_body);
        m_launcher->setAutoRaise(true);
        m_launcher->setToolButtonStyle(Qt::ToolButtonIconOnly);
        m_launcher->setIconSize(QSize(10, 10));
        m_labelRow->addWidget(m_launcher);
    }
    m_launcher->setDefaultAction(action);
}

QString CRibbonPanel::Label() const
{
    return m_label->text();
}
