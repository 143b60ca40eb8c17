#include "app/CAboutDlg.h"

#include "app/CSplashWnd.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Zelto"));
    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap::fromImage(CSplashWnd::ProgramIcon(48)));
    m_pVersion = new QLabel(QStringLiteral("Zelto 5.0"), this);
    QFont bold = m_pVersion->font();
    bold.setBold(true);
    m_pVersion->setFont(bold);
    auto* about = new QLabel(QStringLiteral("A vector drawing and page-layout editor."), this);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(m_pVersion);
    text->addWidget(about);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
