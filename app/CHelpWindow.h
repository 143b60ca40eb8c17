#pragma once
// The program's help: the HTML manual shipped in the data folder ("\Help\Zelto.html") in a
// window of its own, with its headings as contents and a search box. It stays open beside
// the drawing, and the help commands bring it forward at the part they ask for.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

class CHelpWindow : public QDialog {
public:
    // What a help command opens the window at.
    enum class Start { Contents, Index, Search };

    explicit CHelpWindow(QWidget* parent = nullptr);

    // Loads the manual if it is not loaded yet; false (with the message shown in the window)
    // when it cannot be read.
    bool Load();
    // Shows the window at the beginning, with its heading list or search box focused.
    void Open(Start start);
    // Shows the section whose heading is `topic` (case-insensitive), else the beginning.
    void OpenTopic(const QString& topic);
    // Finds the next place of the search box's text, from the top when none follows.
    bool FindNext();

    QTextBrowser* Browser() const { return m_pBrowser; }
    QListWidget* Headings() const { return m_pHeadings; }
    QLineEdit* SearchBox() const { return m_pSearch; }
    QLabel* Message() const { return m_pMessage; }

    static QString ManualPath();
    static constexpr const char* kMissingText = "The help text cannot be found.";
    // The manual is read only up to this size.
    static constexpr qint64 kMaxManualBytes = 4 * 1024 * 1024;

private:
    void ShowHeading(int row);

    QTextBrowser* m_pBrowser;
    QListWidget* m_pHeadings;
    QLineEdit* m_pSearch;
    QLabel* m_pMessage;
    bool m_bLoaded = false;
};
