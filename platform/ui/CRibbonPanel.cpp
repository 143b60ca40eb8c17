#include "platform/ui/CRibbonPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

CRibbonPanel::CRibbonPanel(const QString& label, QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ribbonPanel"));
    setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 3, 4, 1);
    outer->setSpacing(1);
    m_columns = new QHBoxLayout;
    m_columns->setSpacing(2);
    m_columns->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(m_columns, 1);
    m_labelRow = new QHBoxLayout;
    m_labelRow->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(label, this);
    m_label->setObjectName(QStringLiteral("ribbonPanelLabel"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextFormat(Qt::PlainText);
    m_labelRow->addWidget(m_label, 1);
    outer->addLayout(m_labelRow);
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
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    m_columns->addWidget(line);
}

void CRibbonPanel::SetLauncher(QAction* action)
{
    if (!m_launcher) {
        m_launcher = new QToolButton(this);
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
