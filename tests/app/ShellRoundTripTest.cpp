#include "AppTestSupport.h"

#include "app/CMainFrame.h"
#include "core/CDiagramObject.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/CFileDialog.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {
void Click(QWidget* w, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The key's action of the main window, as the accelerator table binds it.
QAction* Accelerator(CMainFrame& frame, UINT id)
{
    for (QAction* a : frame.Accelerators())
        if (a->data().toUInt() == id)
            return a;
    return nullptr;
}

int ShapeCount(CZeltoView* page)
{
    int count = 0;
    for (POSITION pos = page->m_objects.GetHeadPosition(); pos;)
        if (static_cast<CDiagramObject*>(page->m_objects.GetNext(pos))->m_nKind == 4)
            ++count;
    return count;
}

// A rectangle goes onto the page with the pointer, comes and goes with the undo keys, is saved
// with the save key, and comes back from the file after a new document.
TEST(ShellRoundTrip, RectangleInsertedUndoneRedoneSavedAndReopened)
{
    TestProfile profile;
    CZeltoDoc doc;
    g_pDoc = &doc;
    {
        CMainFrame frame(&doc);
        ASSERT_TRUE(frame.OnCreate());
        frame.resize(1000, 700);
        frame.show();
        QApplication::processEvents();
        CZeltoView* page = frame.GetTabView()->GetPageView(0);
        auto* widget = frame.findChild<CZeltoViewWidget*>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(widget, nullptr);

        // Choosing the rectangle in the shape library sets the page's tool state.
        page->m_nToolMode = 3;
        page->m_nToolGroup = 4;
        page->m_nToolCategory = 1;
        page->m_nToolKind = 1;
        const CRect client = page->PageToClient(CRect(100, 100, 101, 101));
        Click(widget->viewport(), QPoint(client.left, client.top));
        ASSERT_EQ(ShapeCount(page), 1);
        EXPECT_TRUE(doc.IsModified());

        QAction* undo = Accelerator(frame, ID_EDIT_UNDO);
        ASSERT_NE(undo, nullptr);
        frame.RunUpdatePass();
        ASSERT_TRUE(undo->isEnabled());
        undo->trigger();
        EXPECT_EQ(ShapeCount(page), 0);
        frame.OnCommand(ID_EDIT_REDO);
        ASSERT_EQ(ShapeCount(page), 1);
        const CRect bounds = static_cast<CDiagramObject*>(page->m_objects.GetTail())->m_rcBounds;

        const QString file = profile.Path("round.qzp");
        FileDialogRunner previous = SetFileDialogRunner([&file](FileDialogRequest& r) {
            r.chosen = QStringList{file};
            return true;
        });
        QAction* save = Accelerator(frame, ID_FILE_SAVE);
        ASSERT_NE(save, nullptr);
        save->trigger();
        EXPECT_TRUE(QFileInfo::exists(file));
        EXPECT_FALSE(doc.IsModified());

        frame.OnCommand(ID_NEW_POST);
        page = frame.GetTabView()->GetPageView(0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(ShapeCount(page), 0);

        QAction* open = Accelerator(frame, ID_FILE_OPEN);
        ASSERT_NE(open, nullptr);
        open->trigger();
        SetFileDialogRunner(previous);
        page = frame.GetTabView()->GetPageView(0);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(ShapeCount(page), 1);
        auto* shape = dynamic_cast<CDrawObject*>(static_cast<CDiagramObject*>(page->m_objects.GetTail()));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->m_nCategory, 1);
        EXPECT_EQ(shape->m_nShapeKind, 1);
        EXPECT_EQ(shape->m_rcBounds, bounds);
    }
    g_pDoc = nullptr;
}

// A page scrolled with the window's scroll bars, saved and opened again, shows the same part
// of the page: the scroll bars stand where they stood.
TEST(ShellRoundTrip, AScrolledPageOpensWhereItWasSaved)
{
    TestProfile profile;
    CZeltoDoc doc;
    g_pDoc = &doc;
    {
        const std::unique_ptr<CMainFrame> shown = OpenShownMainFrame(doc, 1000, 700);
        ASSERT_NE(shown, nullptr);
        CMainFrame& frame = *shown;
        auto* widget = frame.GetTabView()->GetPageWidget(0);
        ASSERT_NE(widget, nullptr);
        widget->horizontalScrollBar()->setValue(333);
        widget->verticalScrollBar()->setValue(777);
        ASSERT_EQ(frame.GetTabView()->GetPageView(0)->GetScrollPosition(), CPoint(333, 777));

        const QString file = profile.Path("scrolled.qzp");
        FileDialogRunner previous = SetFileDialogRunner([&file](FileDialogRequest& r) {
            r.chosen = QStringList{file};
            return true;
        });
        frame.OnCommand(ID_FILE_SAVE);
        frame.OnCommand(ID_NEW_POST);
        EXPECT_NE(frame.GetTabView()->GetPageView(0)->GetScrollPosition(), CPoint(333, 777));
        frame.OnCommand(ID_FILE_OPEN);
        SetFileDialogRunner(previous);
        QApplication::processEvents();
        widget = frame.GetTabView()->GetPageWidget(0);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(frame.GetTabView()->GetPageView(0)->GetScrollPosition(), CPoint(333, 777));
        EXPECT_EQ(widget->horizontalScrollBar()->value(), 333);
        EXPECT_EQ(widget->verticalScrollBar()->value(), 777);
    }
    g_pDoc = nullptr;
}
}
