#include "AppTestSupport.h"

#include "app/CMainFrame.h"
#include "app/FramePageCommands.h"
#include "core/CDiagramObject.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "libraries/CDrawToolPageDlg.h"
#include "platform/ui/CRibbonBar.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {
class ShapeLibraryFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pDoc = &m_doc;
        m_frame = OpenShownMainFrame(m_doc, 1200, 800);
        ASSERT_NE(m_frame, nullptr);
        m_page = m_frame->GetTabView()->GetPageView(0);
        m_widget = m_frame->findChild<CZeltoViewWidget*>();
        m_pane = m_frame->GetShapeLibrary();
        ASSERT_NE(m_page, nullptr);
        ASSERT_NE(m_widget, nullptr);
        ASSERT_NE(m_pane, nullptr);
    }
    void TearDown() override
    {
        m_frame.reset();
        g_pDoc = nullptr;
    }
    void ClickPage(CPoint page)
    {
        const CRect client = m_page->PageToClient(CRect(page.x, page.y, page.x + 1, page.y + 1));
        QWidget* vp = m_widget->viewport();
        const QPoint at(client.left, client.top);
        QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &release);
    }
    CDrawObject* OnlyShape() const
    {
        if (m_page->m_objects.GetCount() != 1)
            return nullptr;
        return dynamic_cast<CDrawObject*>(static_cast<CDiagramObject*>(m_page->m_objects.GetHead()));
    }

    TestProfile m_profile;
    CZeltoDoc m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    CZeltoView* m_page = nullptr;
    CZeltoViewWidget* m_widget = nullptr;
    CDrawToolPageDlg* m_pane = nullptr;
};

// Home > Shape > Basic Shapes, the rectangle chosen in the pane, a click on the page.
TEST_F(ShapeLibraryFrameTest, BasicShapesRectanglePlacedThroughTheRibbonAndThePane)
{
    m_frame->RunUpdatePass();
    const QList<QAction*> actions = m_frame->GetRibbon()->Actions(IDC_RECTANGLE);
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_TRUE(actions.front()->isEnabled());
    EXPECT_EQ(actions.front()->toolTip().contains("Shape"), true);
    actions.front()->trigger();
    EXPECT_TRUE(m_frame->m_wndShapeLibrary->isVisible());
    EXPECT_EQ(m_frame->m_wndShapeLibrary->windowTitle(), "Common Shape");
    ASSERT_EQ(m_pane->ItemCount(), 30);
    EXPECT_EQ(m_pane->ItemText(0), "Rectangle");
    m_pane->List()->setCurrentRow(0);
    ClickPage(CPoint(120, 140));
    CDrawObject* shape = OnlyShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->m_nGroup, 4);
    EXPECT_EQ(shape->m_nCategory, 1);
    EXPECT_EQ(shape->m_nShapeKind, 1);
    EXPECT_EQ(shape->m_rcBounds.left, 120);
    EXPECT_EQ(shape->m_rcBounds.top, 140);
    EXPECT_EQ(m_page->m_nToolMode, 0);
}

// Every page command: the first item that arms a shape places that shape with a click.
TEST_F(ShapeLibraryFrameTest, EveryPageWithShapesPlacesOneThroughThePane)
{
    int pagesWithShapes = 0;
    for (const LibraryPageCommand& command : LibraryPageCommands()) {
        if (command.opening == LibraryOpening::ResetToFirstPage)
            continue;
        m_frame->OnCommand(command.id);
        ASSERT_EQ(m_pane->m_nGroup, command.nGroup) << command.id;
        ASSERT_EQ(m_pane->m_nPage, command.nPage) << command.id;
        int item = -1;
        for (int i = 0; i < m_pane->ItemCount() && item < 0; ++i) {
            m_page->ResetToolState();
            m_pane->List()->setCurrentRow(i);
            if (m_page->m_nToolMode == 3)
                item = i;
        }
        if (item < 0)
            continue;
        ++pagesWithShapes;
        const int32_t group = m_page->m_nToolGroup, category = m_page->m_nToolCategory, kind = m_page->m_nToolKind;
        ClickPage(CPoint(200, 200));
        CDrawObject* shape = OnlyShape();
        ASSERT_NE(shape, nullptr) << command.id;
        EXPECT_EQ(shape->m_nGroup, group) << command.id;
        EXPECT_EQ(shape->m_nCategory, category) << command.id;
        EXPECT_EQ(shape->m_nShapeKind, kind) << command.id;
        m_page->ClearPage();
    }
    // The shape, floor-plan, science, map and diagram pages with shape items (two commands
    // open "Wall and Window").
    EXPECT_EQ(pagesWithShapes, 46);
}

// The commands with conditions: Curve and Calendar open only from another group, Chart
// resets the page's tool, Extended Shapes keeps the group and goes to page 1.
TEST_F(ShapeLibraryFrameTest, PageCommandsWithConditions)
{
    m_pane->OpenPage(3, 7);
    m_frame->OnCommand(IDC_DRAWCURVE);
    EXPECT_EQ(m_pane->m_nPage, 7) << "group 3 already shown: the pane stays";
    m_frame->OnCommand(IDC_RECTANGLE);
    m_frame->OnCommand(IDC_DRAWCURVE);
    EXPECT_EQ(m_pane->m_nGroup, 3);
    EXPECT_EQ(m_pane->m_nPage, 3);
    EXPECT_EQ(m_frame->m_wndShapeLibrary->windowTitle(), "Curve");

    m_frame->OnCommand(IDC_FPFURNITURE);
    m_page->m_nToolMode = 3;
    m_frame->OnCommand(772);
    EXPECT_EQ(m_page->m_nToolMode, 0);
    EXPECT_EQ(m_pane->m_nGroup, 11);
    EXPECT_EQ(m_pane->m_nPage, 0);

    m_frame->OnCommand(IDC_FPFURNITURE);
    m_frame->OnCommand(731);
    EXPECT_EQ(m_pane->m_nGroup, 6);
    EXPECT_EQ(m_pane->m_nPage, 1);

    m_frame->OnCommand(IDC_CALENDAR);
    EXPECT_EQ(m_pane->m_nGroup, 17);
    EXPECT_EQ(m_pane->ItemCount(), 15);

    // "3D Fancy" opens its dialog (on a current object), never a library page.
    m_frame->OnCommand(IDC_3DFANCY);
    EXPECT_EQ(m_pane->m_nGroup, 17);

    // The Drawing menu item hides and shows the pane.
    ASSERT_TRUE(m_frame->m_wndShapeLibrary->isVisible());
    m_frame->OnCommand(ID_VIEW_DRAWINGPANE);
    EXPECT_FALSE(m_frame->m_wndShapeLibrary->isVisible());
    m_frame->OnCommand(IDC_BANNER);
    EXPECT_TRUE(m_frame->m_wndShapeLibrary->isVisible());
}

// The ribbon labels of the page commands are those of the table, and their tips.
TEST_F(ShapeLibraryFrameTest, RibbonLabelsAndTipsOfPageCommands)
{
    int onRibbon = 0;
    for (const LibraryPageCommand& command : LibraryPageCommands()) {
        const QList<QAction*> actions = m_frame->GetRibbon()->Actions(command.id);
        if (!command.pszLabel || actions.isEmpty())
            continue;
        ++onRibbon;
        bool labelled = false;
        for (QAction* a : actions)
            labelled = labelled || a->text().remove(QLatin1Char('&')) == QString::fromUtf16(command.pszLabel);
        EXPECT_TRUE(labelled) << command.id;
        if (command.pszTip) {
            bool tipped = false;
            for (QAction* a : actions)
                tipped = tipped || a->toolTip().contains(QString::fromUtf16(command.pszTip));
            EXPECT_TRUE(tipped) << command.id;
        }
    }
    EXPECT_GE(onRibbon, 100);
}
}
