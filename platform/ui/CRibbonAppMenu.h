#pragma once
// The application button's drop-down: a column of entries on the left, the recent-document
// list on the right and a row of buttons along the bottom. The entries are actions owned by
// the ribbon; triggering one closes the menu.
#include <QFrame>
#include <QStringList>

class QAction;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

class CRibbonAppMenu : public QFrame {
    Q_OBJECT
public:
    // `recentLabel` empty: no recent-document list.
    CRibbonAppMenu(const QString& recentLabel, int recentWidth, QWidget* parent = nullptr);

    // Adds an entry of the left column; `shortcut` is shown at its right.
    QToolButton* AddEntry(QAction* action, const QString& shortcut);
    void AddSeparator();
    QToolButton* AddBottomButton(QAction* action);

    // Replaces the recent documents; each shows as "n file name" with the full path as tooltip.
    void SetRecentDocuments(const QStringList& paths);
    QStringList RecentDocuments() const { return m_recent; }
    // The button of recent document `index`, null outside the list.
    QToolButton* RecentButton(int index) const;

    // Opens below `anchor`.
    void Popup(QWidget* anchor);

signals:
    void RecentDocumentChosen(int index, const QString& path);

private:
    QVBoxLayout* m_entries;
    QVBoxLayout* m_recentList = nullptr;
    QHBoxLayout* m_bottom;
    QStringList m_recent;
    QList<QToolButton*> m_recentButtons;
};
