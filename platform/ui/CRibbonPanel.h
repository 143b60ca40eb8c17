#pragma once
// One panel of a ribbon category: its controls in columns (a large control fills a column,
// small ones stack three to a column), its label along the bottom edge and, optionally, a
// launcher button at the right of the label. A panel without room collapses to one large
// button with its label, whose drop-down shows the whole panel.
#include <QFrame>

class QAction;
class QHBoxLayout;
class QMenu;
class QVBoxLayout;
class QLabel;
class QToolButton;

class CRibbonPanel : public QFrame {
    Q_OBJECT
public:
    explicit CRibbonPanel(const QString& label, QWidget* parent = nullptr);

    static constexpr int kRowsPerColumn = 3;

    // A control that fills a column of its own.
    void AddLarge(QWidget* control);
    // A control that takes one row of the current column; a full column starts a new one.
    void AddSmall(QWidget* control);
    // A vertical line; the next small control starts a new column.
    void AddSeparator();
    // Puts a launcher button that runs `action` at the right end of the label row.
    void SetLauncher(QAction* action);

    QString Label() const;
    QToolButton* Launcher() const { return m_launcher; }

    // Collapsed: the panel shows only its button; the controls move into the button's
    // drop-down, and back when the panel expands again.
    void SetCollapsed(bool collapsed);
    bool IsCollapsed() const { return m_bCollapsed; }
    QToolButton* CollapsedButton() const { return m_collapsedButton; }
    // Whether collapsing makes the panel narrower: a panel of one large button gains nothing
    // and would only hide its control's tip and prompt behind a drop-down.
    bool CollapsingSavesRoom() const;
    // Closes the collapsed panel's drop-down (a command ran from it).
    void ClosePopup();

private:
    void EndColumn();

    QVBoxLayout* m_outer;
    QWidget* m_body;      // the columns and the label row
    QToolButton* m_collapsedButton;
    QMenu* m_popup;
    QWidget* m_popupHolder;
    bool m_bCollapsed = false;
    QHBoxLayout* m_columns;
    QVBoxLayout* m_column = nullptr;  // the open column of small controls, if any
    int m_rowsUsed = 0;
    QLabel* m_label;
    QToolButton* m_launcher = nullptr;
    QHBoxLayout* m_labelRow;
};
