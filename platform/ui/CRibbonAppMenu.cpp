/*
 * Lays out and fills a popup frame with entries, an optional list of recent files and a bottom row
 * of buttons. Entries and bottom buttons show actions handed in by the caller, while the recent
 * buttons are made here and report through RecentDocumentChosen. The layouts built in the
 * constructor fix the positions at which later calls insert their widgets.
 */
#include "platform/ui/CRibbonAppMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

CRibbonAppMenu::CRibbonAppMenu(const QString& recentLabel, int recentWidth, QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("ribbonAppMenu"));
    setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    m_entries = new QVBoxLayout;
    m_entries->setSpacing(0);
    body->addLayout(m_entries);
    if (!recentLabel.isEmpty()) {
        auto* recent = new QFrame(this);
        recent->setObjectName(QStringLiteral("ribbonRecentList"));
        // A width of zero or less means 300 pixels.
        recent->setFixedWidth(recentWidth > 0 ? recentWidth : 300);
        m_recentList = new QVBoxLayout(recent);
        m_recentList->setContentsMargins(6, 2, 2, 2);
        m_recentList->setSpacing(0);
        auto* caption = new QLabel(recentLabel, recent);
        caption->setObjectName(QStringLiteral("ribbonRecentCaption"));
        caption->setTextFormat(Qt::PlainText);
        m_recentList->addWidget(caption);
        // The caption is item 0 and this stretch stays last; SetRecentDocuments inserts its
        // buttons between the two, so a short list stays at the top.
        m_recentList->addStretch(1);
        body->addWidget(recent, 1);
    }
    m_bottom = new QHBoxLayout;
    m_bottom->addStretch(1);
    outer->addLayout(m_bottom);
}

QToolButton* CRibbonAppMenu::AddEntry(QAction* action, const QString& shortcut)
{
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumWidth(180);
    if (!shortcut.isEmpty()) {
        // The entry keeps its label; the shortcut text stands at its right edge.
        auto* row = new QHBoxLayout(button);
        row->setContentsMargins(0, 0, 6, 0);
        row->addStretch(1);
        auto* keys = new QLabel(shortcut, button);
        // Lets a click on the shortcut text reach the button beneath it.
        keys->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(keys);
    }
    // Tied to the action and not to the button, so the menu also hides when the action is
    // triggered from elsewhere.
    connect(action, &QAction::triggered, this, &QWidget::hide);
    m_entries->addWidget(button);
    return button;
}

void CRibbonAppMenu::AddSeparator()
{
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_entries->addWidget(line);
}

QToolButton* CRibbonAppMenu::AddBottomButton(QAction* action)
{
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(action, &QAction::triggered, this, &QWidget::hide);
    m_bottom->addWidget(button);
    return button;
}

void CRibbonAppMenu::SetRecentDocuments(const QStringList& paths)
{
    qDeleteAll(m_recentButtons);
    m_recentButtons.clear();
    // Kept even without a list on screen, so that RecentDocuments still answers with the paths.
    m_recent = paths;
    if (!m_recentList)
        return;
    for (int i = 0; i < paths.size(); ++i) {
        auto* button = new QToolButton(this);
        // Only the first nine get a digit mnemonic, as in any recent-file list.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QString::number(i + 1);
        // Ampersands in the name are doubled so that they show as text and do not mark a mnemonic:
        // "R&D.txt" in first place becomes "&1 R&&D.txt", and the tenth file starts with a plain
        // "10".
        button->setText(number + QLatin1Char(' ') + QFileInfo(paths[i]).fileName().replace(QLatin1Char('&'), QStringLiteral("&&")));
        button->setToolTip(paths[i]);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(button, &QToolButton::clicked, this, [this, i] {
            hide();
            if (i < m_recent.size())
                emit RecentDocumentChosen(i, m_recent[i]);
        });
        m_recentList->insertWidget(1 + i, button, 0, Qt::AlignLeft);
        m_recentButtons.append(button);
    }
}

QToolButton* CRibbonAppMenu::RecentButton(int index) const
{
    // The null past the end also serves callers that count upwards until the buttons run out.
    return index >= 0 && index < m_recentButtons.size() ? m_recentButtons[index] : nullptr;
}

void CRibbonAppMenu::Popup(QWidget* anchor)
{
    // The size has to be settled first, since the clamping below uses width() and height().
    adjustSize();
    QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    if (const QScreen* screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        // On a screen spanning 0 to 1919, a 500 pixel wide menu asked for at 1600 moves to 1419.
        // The left edge is applied last, so a menu wider than the screen still shows its left
        // side; the same goes for the top below.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() - width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - height())));
    }
    move(at);
    show();
}
