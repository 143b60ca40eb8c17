#pragma once
// One panel of a ribbon category: its controls in columns (a large control fills a column,
// small ones stack three to a column), its label along the bottom edge and, optionally, a
// launcher button at the right of the label.
#include <QFrame>

class QAction;
class QHBoxLayout;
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

private:
    void EndColumn();

    QHBoxLayout* m_columns;
    QVBoxLayout* m_column = nullptr;  // the open column of small controls, if any
    int m_rowsUsed = 0;
    QLabel* m_label;
    QToolButton* m_launcher = nullptr;
    QHBoxLayout* m_labelRow;
};
