// A session through the main window from start to finish: objects of every kind inserted from
// the ribbon and the shape libraries, undone as far as the history goes and redone, saved, the window closed, the file
// opened in a new window and printed to a PDF file that poppler reads.
#include "AppTestSupport.h"

#include "app/CMainFrame.h"
#include "app/FramePageCommands.h"
#include "core/CDiagramObject.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "libraries/CDrawToolPageDlg.h"
#include "platform/gdi/PrintDialogs.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CFileDialog.h"
#include "resources/CommandIds.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"
#include "core/ViewSettings.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <numeric>
#include <set>

namespace {

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// How many objects of each kind the page holds.
std::map<int32_t, int> KindCounts(const CZeltoView& page)
{
    std::map<int32_t, int> counts;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;)
        ++counts[static_cast<CDiagramObject*>(page.m_objects.GetNext(pos))->m_nKind];
    return counts;
}

class StartToFinish : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pDoc = &m_doc;
        OpenWindow();
        // Modal dialogs are confirmed as they stand; file dialogs choose the next queued file.
        SetDialogRunner([this](CDialog& d) {
            ++m_dialogs;
            d.EndDialog(IDOK);
        });
        m_previousFiles = SetFileDialogRunner([this](FileDialogRequest& r) {
            if (m_files.empty())
                return false;
            r.chosen = QStringList{m_files.front()};
            m_files.pop_front();
            return true;
        });
        m_previousPrint = SetPrintDialogRunner([this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_profile.Path("printed.pdf"));
            return true;
        });
    }
    void TearDown() override
    {
        SetPrintDialogRunner(m_previousPrint);
        SetFileDialogRunner(m_previousFiles);
        SetDialogRunner(nullptr);
        m_frame.reset();
        g_pDoc = nullptr;
    }
    void OpenWindow()
    {
        m_frame = OpenShownMainFrame(m_doc, 1200, 800);
        ASSERT_NE(m_frame, nullptr);
    }
    CZeltoView& Page() const { return *m_frame->GetTabView()->GetPageView(0); }
    QWidget* Viewport() const { return m_frame->findChild<CZeltoViewWidget*>()->viewport(); }
    QPoint ClientOf(CPoint page) const
    {
        const CRect client = Page().PageToClient(CRect(page.x, page.y, page.x + 1, page.y + 1));
        return QPoint(client.left, client.top);
    }
    void ClickPage(CPoint at)
    {
        Mouse(Viewport(), QEvent::MouseButtonPress, ClientOf(at), Qt::LeftButton);
        Mouse(Viewport(), QEvent::MouseButtonRelease, ClientOf(at), Qt::NoButton);
    }
    void DragPage(CPoint from, CPoint to)
    {
        Mouse(Viewport(), QEvent::MouseButtonPress, ClientOf(from), Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            Mouse(Viewport(), QEvent::MouseMove,
                  ClientOf(CPoint(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4)),
                  Qt::LeftButton);
        Mouse(Viewport(), QEvent::MouseButtonRelease, ClientOf(to), Qt::NoButton);
    }
    // Runs a command as its ribbon button or menu item does, after an update pass.
    void Run(UINT id)
    {
        m_frame->RunUpdatePass();
        m_frame->OnCommand(id);
    }
    // The next free place on the page for an object.
    CPoint NextPlace()
    {
        const int i = m_placed++;
        return CPoint(20 + 150 * (i % 5), 20 + 150 * (i / 5));
    }
    // Opens each library page and places the first item of each tool it offers, once per
    // group and tool: shapes, templates, tables, charts, text art and calendars with a
    // click, connectors and curves with a drag.
    void PlaceFromLibraries()
    {
        std::set<std::pair<int32_t, int32_t>> placed;
        CDrawToolPageDlg* pane = m_frame->GetShapeLibrary();
        for (const LibraryPageCommand& command : LibraryPageCommands()) {
            if (command.opening == LibraryOpening::ResetToFirstPage)
                continue;
            m_frame->OnCommand(command.id);
            for (int i = 0; i < pane->ItemCount(); ++i) {
                Page().ResetToolState();
                pane->List()->setCurrentRow(i);
                const int32_t mode = Page().m_nToolMode;
                const std::pair<int32_t, int32_t> tool{Page().m_nToolGroup, mode};
                if (placed.count(tool) || !std::set<int32_t>{2, 3, 8, 12, 13, 14, 15, 16}.count(mode))
                    continue;
                placed.insert(tool);
                const CPoint at = NextPlace();
                if (mode == 2)
                    DragPage(at, CPoint(at.x + 110, at.y + 80));
                else
                    ClickPage(at);
                break;
            }
            pane->List()->setCurrentRow(-1);
            Page().ResetToolState();
        }
    }

    TestProfile m_profile;
    CZeltoDoc m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::deque<QString> m_files;
    int m_dialogs = 0;
    int m_placed = 0;
    FileDialogRunner m_previousFiles;
    PrinterDialogRunner m_previousPrint;
};

TEST_F(StartToFinish, InsertUndoRedoSaveCloseReopenAndPrint)
{
    // A rectangle from Home > Shape, chosen in the pane.
    Run(IDC_RECTANGLE);
    m_frame->GetShapeLibrary()->List()->setCurrentRow(0);
    const CPoint rectangleAt = NextPlace();
    ClickPage(rectangleAt);
    ASSERT_EQ(KindCounts(Page())[OBJ_SHAPE], 1);
    // A mesh fill made of a second rectangle.
    m_frame->GetShapeLibrary()->List()->setCurrentRow(0);
    ClickPage(NextPlace());
    Page().m_pCurrent = static_cast<CDiagramObject*>(Page().m_objects.GetTail());
    Page().m_pCurrent->m_bSelected = TRUE;
    Page().OnMeshFill();   // the page's context command
    Page().ResetToolState();
    Page().m_pCurrent = nullptr;
    PlaceFromLibraries();
    // A text frame, a character of a symbol font and a picture from the Insert tab.
    Run(IDC_TEXT);
    ClickPage(NextPlace());
    Page().ResetToolState();
    Run(734);   // the character map, confirmed with its first character
    ClickPage(NextPlace());
    Page().ResetToolState();
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(QColor(200, 60, 60));
    ASSERT_TRUE(photo.save(m_profile.Path("photo.png")));
    m_files.push_back(m_profile.Path("photo.png"));
    Run(IDC_INSERTIMAGE);
    Page().ResetToolState();

    const std::map<int32_t, int> inserted = KindCounts(Page());
    for (const int32_t kind : {OBJ_SHAPE, OBJ_MESH, OBJ_CONNECTOR, OBJ_CURVE, OBJ_TABLE, OBJ_CHART, OBJ_TEXTART,
                               OBJ_CALENDAR, OBJ_SYMBOL, OBJ_TEXT, OBJ_IMAGE})
        EXPECT_GT(inserted.count(kind) ? inserted.at(kind) : 0, 0) << "nothing of kind " << kind << " was inserted";

    // Undone as far as the history reaches (it keeps the last steps), then all redone.
    int undone = 0;
    for (int count = int(Page().m_objects.GetCount()); undone <= kUndoCapacity; ++undone) {
        Run(ID_EDIT_UNDO);
        if (int(Page().m_objects.GetCount()) == count)
            break;
        count = int(Page().m_objects.GetCount());
    }
    EXPECT_EQ(undone, g_nUndoSteps);
    EXPECT_LT(Page().m_objects.GetCount(), std::accumulate(inserted.begin(), inserted.end(), 0,
                                                           [](int n, const auto& k) { return n + k.second; }));
    for (int i = 0; i < undone; ++i)
        Run(ID_EDIT_REDO);
    EXPECT_EQ(KindCounts(Page()), inserted);

    // Saved, the window closed, the file opened in a new window.
    const QString file = m_profile.Path("session.qzp");
    m_files.push_back(file);
    Run(ID_FILE_SAVE);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(m_doc.IsModified());
    m_frame->OnCommand(ID_NEW_POST);
    m_frame.reset();
    OpenWindow();
    EXPECT_TRUE(Page().m_objects.IsEmpty());
    m_files.push_back(file);
    Run(ID_FILE_OPEN);
    EXPECT_EQ(KindCounts(Page()), inserted);

    // Printed to a PDF file, read by poppler.
    Run(ID_FILE_PRINT);
    const QString pdf = m_profile.Path("printed.pdf");
    ASSERT_TRUE(QFileInfo(pdf).size() > 0);
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    ASSERT_FALSE(pdfinfo.isEmpty()) << "pdfinfo is not installed (poppler-utils, tools/install-deps.sh)";
    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_EQ(info.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\b")));
}

} // namespace
