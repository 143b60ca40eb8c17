/*
 * Shows an HTML manual in a window that does not block the rest of the program, with a list of its
 * headings and a search box. Open loads the manual on first use and then sets the focus; OpenTopic
 * goes through Open and picks a heading. Choosing a row scrolls to the anchor stored with it, so
 * the list depends on Load having filled it from the same HTML the browser shows.
 */
#include "app/CHelpWindow.h"

#include "core/AppFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

CHelpWindow::CHelpWindow(QWidget* parent)
    : QDialog(parent), m_pBrowser(new QTextBrowser(this)), m_pHeadings(new QListWidget(this)),
      m_pSearch(new QLineEdit(this)), m_pMessage(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Zelto Help"));
    setModal(false);
    resize(900, 640);
    m_pSearch->setPlaceholderText(QStringLiteral("Search"));
    m_pHeadings->setMaximumWidth(240);
    m_pBrowser->setOpenExternalLinks(false);
    auto* left = new QVBoxLayout;
    left->addWidget(m_pSearch);
    left->addWidget(m_pHeadings);
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addWidget(m_pBrowser, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_pMessage);
    connect(m_pHeadings, &QListWidget::currentRowChanged, this, [this](int r) { ShowHeading(r); });
    connect(m_pSearch, &QLineEdit::returnPressed, this, [this] { FindNext(); });
}

QString CHelpWindow::ManualPath() { return AppPathForRead(QStringLiteral("\\Help\\Zelto.html")); }

bool CHelpWindow::Load()
{
    if (m_bLoaded)
        return true;
    const QFileInfo info(ManualPath());
    QFile file(info.filePath());
    // The size is tested before anything is read: the limit is 4 * 1024 * 1024 = 4,194,304 bytes,
    // and a file of exactly that size still loads. On failure m_bLoaded stays false, so the next
    // Open tries again.
    if (!info.isFile() || info.size() > kMaxManualBytes || !file.open(QIODevice::ReadOnly)) {
        m_pMessage->setText(QString::fromLatin1(kMissingText));
        return false;
    }
    const QString html = QString::fromUtf8(file.read(kMaxManualBytes));
    m_pBrowser->setHtml(html);
    // The contents: every section heading with its anchor.
    static const QRegularExpression heading(QStringLiteral("<h2[^>]*id=\"([^\"]+)\"[^>]*>(.*?)</h2>"),
                                            QRegularExpression::CaseInsensitiveOption);
    m_pHeadings->clear();
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A heading may hold tags and entities, so it is reduced to plain text, which is also what
        // OpenTopic compares with.
        auto* item = new QListWidgetItem(QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText(), m_pHeadings);
        item->setData(Qt::UserRole, m.captured(1));
    }
    m_pMessage->clear();
    m_bLoaded = true;
    return true;
}

void CHelpWindow::ShowHeading(int row)
{
    // A row of -1, meaning no selection, has no item and is ignored.
    if (QListWidgetItem* item = m_pHeadings->item(row))
        m_pBrowser->scrollToAnchor(item->data(Qt::UserRole).toString());
}

void CHelpWindow::Open(Start start)
{
    Load();
    m_pBrowser->moveCursor(QTextCursor::Start);
    show();
    raise();
    activateWindow();
    switch (start) {
    case Start::Contents: m_pBrowser->setFocus(); break;
    case Start::Index: m_pHeadings->setFocus(); break;
    case Start::Search:
        m_pSearch->setFocus();
        m_pSearch->selectAll();
        break;
    }
}

void CHelpWindow::OpenTopic(const QString& topic)
{
    Open(Start::Contents);
    for (int r = 0; r < m_pHeadings->count(); ++r)
        if (m_pHeadings->item(r)->text().compare(topic, Qt::CaseInsensitive) == 0) {
            m_pHeadings->setCurrentRow(r);
            return;
        }
}

bool CHelpWindow::FindNext()
{
    const QString text = m_pSearch->text();
    if (text.isEmpty())
        return false;
    if (m_pBrowser->find(text))
        return true;
    // find searches from the cursor and leaves it on the match, so repeated calls walk through the
    // text; this second search starts again from the top.
    m_pBrowser->moveCursor(QTextCursor::Start);
    return m_pBrowser->find(text);
}
