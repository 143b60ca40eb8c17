#include "core/AppFolder.h"
#include "core/CDiagramObject.h"
#include "libraries/CDrawToolPageDlg.h"
#include "libraries/ShapeLibraryNames.h"
#include "platform/mfc/Profile.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoViewWidget.h"
#include "tests/libraries/ShapeLibraryPaneFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class ShapeLibraryPaneTest : public ShapeLibraryPaneFixture {
protected:
    void Select(int item) { m_pane->List()->setCurrentRow(item); }
};

TEST_F(ShapeLibraryPaneTest, StartsOnTheCurvePage)
{
    EXPECT_EQ(m_pane->m_nGroup, 3);
    EXPECT_EQ(m_pane->m_nPage, 3);
    EXPECT_EQ(m_pane->ItemCount(), 12);
    EXPECT_EQ(m_dock->windowTitle(), "Curve");
    EXPECT_EQ(m_pane->ItemText(6), "Arc");
    EXPECT_EQ(m_pane->List()->geometry(), m_pane->rect());
}

TEST_F(ShapeLibraryPaneTest, AllInOneBpmnPageListsItsItems)
{
    m_pane->OpenPage(12, 27);
    ASSERT_EQ(m_pane->ItemCount(), 138);
    EXPECT_EQ(m_pane->ItemText(106), "Exclusive");
    EXPECT_EQ(m_pane->ItemText(114), "Sequence Flow");
    EXPECT_EQ(m_dock->windowTitle(), "BPMN");
    // The page id became the page's category before any choice.
    EXPECT_EQ(m_view->m_nToolCategory, 27);
}

// Text-art pages have pictures without names and keep the caption; Math Curve's last three
// pictures have empty labels.
TEST_F(ShapeLibraryPaneTest, PicturesWithoutNames)
{
    m_pane->OpenPage(4, 1);
    const QString caption = m_dock->windowTitle();
    EXPECT_EQ(caption, "Common Shape");
    const int counts[] = {20, 21, 12};
    for (int page = 0; page < 3; ++page) {
        m_pane->OpenPage(14, page);
        ASSERT_EQ(m_pane->ItemCount(), counts[page]);
        for (int i = 0; i < counts[page]; ++i)
            EXPECT_TRUE(m_pane->ItemText(i).isEmpty());
        EXPECT_EQ(m_dock->windowTitle(), caption);
    }
    m_pane->OpenPage(8, 50);
    ASSERT_EQ(m_pane->ItemCount(), 30);
    EXPECT_EQ(m_pane->ItemText(26), "Text");
    for (int i = 27; i < 30; ++i)
        EXPECT_TRUE(m_pane->ItemText(i).isEmpty());
}

TEST_F(ShapeLibraryPaneTest, SelectingAnItemArmsThePageAndAClickPlacesIt)
{
    m_pane->OpenPage(4, 1);
    Select(0);
    EXPECT_EQ(m_pane->m_nSelectedItem, 0);
    EXPECT_EQ(m_view->m_nToolMode, 3);
    EXPECT_EQ(m_view->m_nToolGroup, 4);
    EXPECT_EQ(m_view->m_nToolCategory, 1);
    EXPECT_EQ(m_view->m_nToolKind, 1);
    // Pressing the chosen item again arms it once more after the tool went back to 0.
    m_view->ResetToolState();
    QListWidget* list = m_pane->List();
    const QPoint at = list->visualItemRect(list->item(0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
    EXPECT_EQ(m_view->m_nToolMode, 3);
}

// Dropping: over the page view the item is created at the drop point; over the pane or
// outside the view nothing is created and the drag ends; curves and connectors never drop.
TEST_F(ShapeLibraryPaneTest, DropsCreateOnlyOverThePageView)
{
    m_pane->OpenPage(4, 1);
    Select(3);
    m_pane->OnBeginDrag();
    m_pane->OnLButtonUp(m_pane->mapToGlobal(QPoint(20, 20)));
    EXPECT_FALSE(m_pane->m_bDragging);
    EXPECT_EQ(ObjectCount(), 0);

    m_pane->OnBeginDrag();
    m_pane->OnLButtonUp(m_window->mapToGlobal(QPoint(5000, 5000)));
    EXPECT_FALSE(m_pane->m_bDragging);
    EXPECT_EQ(ObjectCount(), 0);

    m_pane->OnBeginDrag();
    m_pane->OnLButtonUp(PageToGlobal(CPoint(200, 300)));
    ASSERT_EQ(ObjectCount(), 1);
    auto* shape = dynamic_cast<CDrawObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetHead()));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->m_nCategory, 1);
    EXPECT_EQ(shape->m_nShapeKind, 4);
    EXPECT_EQ(shape->m_rcBounds.left, 200);
    EXPECT_EQ(shape->m_rcBounds.top, 300);

    for (const auto& [group, page] : {std::pair{3, 3}, {2, 1}}) {
        m_pane->OpenPage(group, page);
        Select(0);
        m_pane->OnBeginDrag();
        m_pane->OnLButtonUp(PageToGlobal(CPoint(400, 400)));
        EXPECT_FALSE(m_pane->m_bDragging);
        EXPECT_EQ(ObjectCount(), 1) << group;
    }
}

// A real drag with the mouse from an item to the page creates the item there.
TEST_F(ShapeLibraryPaneTest, DraggingAnItemWithTheMouse)
{
    m_pane->OpenPage(6, 12);
    QListWidget* list = m_pane->List();
    QWidget* vp = list->viewport();
    const QPoint at = list->visualItemRect(list->item(2)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &press);
    EXPECT_EQ(m_view->m_nToolKind, 52);
    const QPoint moved = at + QPoint(30, 0);
    QMouseEvent move(QEvent::MouseMove, moved, vp->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    EXPECT_TRUE(m_pane->m_bDragging);
    const QPoint target = PageToGlobal(CPoint(150, 160));
    QMouseEvent release(QEvent::MouseButtonRelease, vp->mapFromGlobal(target), target, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &release);
    EXPECT_FALSE(m_pane->m_bDragging);
    ASSERT_EQ(ObjectCount(), 1);
    auto* shape = static_cast<CDiagramObject*>(m_view->m_objects.GetHead());
    EXPECT_EQ(shape->m_rcBounds.left, 150);
    EXPECT_EQ(shape->m_rcBounds.top, 160);
}

// The network and map picture items: a click on the page places the item's picture at its
// own size, a drop places it at 120 x 100; an item whose file is missing places nothing.
TEST_F(ShapeLibraryPaneTest, PictureItemsPlaceTheirFilesByClickAndDrop)
{
    const QString user = m_dir.filePath(QStringLiteral("user"));
    InitAppFolders(m_dir.filePath(QStringLiteral("program")), user);
    struct Restore {
        ~Restore() { InitAppFolders(); }
    } restore;
    for (const char* file : {"Icons/Computer/2.png", "Icons/Global/3.png"}) {
        QDir().mkpath(QFileInfo(user + "/" + file).absolutePath());
        QImage pixels(32, 24, QImage::Format_ARGB32);
        pixels.fill(0xFF336699);
        ASSERT_TRUE(pixels.save(user + "/" + file, "PNG"));
    }
    const auto clickPage = [&](CPoint page) {
        QWidget* vp = m_widget->viewport();
        const QPoint at = vp->mapFromGlobal(PageToGlobal(page));
        QMouseEvent press(QEvent::MouseButtonPress, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, vp->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &release);
    };
    struct Case {
        int group, page, item;
        bool drop;
        CSize size; // zero when nothing is placed
    };
    const Case cases[] = {
        {7, 61, 1, false, CSize(32, 24)},  {7, 61, 1, true, CSize(120, 100)}, {15, 79, 2, false, CSize(32, 24)},
        {15, 79, 2, true, CSize(120, 100)}, {7, 61, 0, false, CSize()},       {15, 67, 4, true, CSize()},
    };
    for (const Case& c : cases) {
        m_view->ClearPage();
        m_pane->OpenPage(c.group, c.page);
        Select(c.item);
        ASSERT_EQ(m_view->m_nToolMode, 5) << c.page << " item " << c.item;
        if (c.drop) {
            m_pane->OnBeginDrag();
            m_pane->OnLButtonUp(PageToGlobal(CPoint(200, 150)));
        } else {
            clickPage(CPoint(200, 150));
        }
        if (c.size.cx == 0) {
            EXPECT_EQ(ObjectCount(), 0) << c.page << " item " << c.item;
            continue;
        }
        ASSERT_EQ(ObjectCount(), 1) << c.page << " item " << c.item;
        const auto* image = static_cast<CDiagramObject*>(m_view->m_objects.GetHead());
        EXPECT_EQ(image->m_nKind, OBJ_IMAGE);
        EXPECT_EQ(image->m_rcBounds, CRect(CPoint(200, 150), c.size)) << c.page << " item " << c.item;
        EXPECT_EQ(m_view->m_nToolMode, 0);
    }
}

// Every resize rebuilds the page from its names and strips.
TEST_F(ShapeLibraryPaneTest, ResizingRebuildsThePage)
{
    m_pane->OpenPage(9, 19);
    Select(4);
    m_dock->resize(m_dock->width() + 40, m_dock->height());
    QApplication::processEvents();
    EXPECT_EQ(m_pane->ItemCount(), 35);
    EXPECT_EQ(m_pane->m_nSelectedItem, -1);
    EXPECT_EQ(m_pane->List()->geometry(), m_pane->rect());
}

// A page with more pictures than names labels the rest empty: group 4 page 7 has no list
// of its own and shows the Curve strip's twelve pictures.
TEST_F(ShapeLibraryPaneTest, PicturesBeyondTheNamesHaveEmptyLabels)
{
    m_pane->OpenPage(4, 7);
    EXPECT_EQ(g_astrToolItemNames.GetSize(), 0);
    ASSERT_EQ(m_pane->ItemCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(m_pane->ItemText(i).isEmpty());
    Select(11);
    EXPECT_EQ(m_view->m_nToolMode, 3);
    EXPECT_EQ(m_view->m_nToolKind, 12);
}

// A strip that cannot be loaded gives a page without items; names stay loaded.
TEST_F(ShapeLibraryPaneTest, MissingStripGivesAnEmptyPage)
{
    SetLibraryStripFolder(m_dir.filePath(QStringLiteral("none")));
    m_pane->OpenPage(4, 2);
    EXPECT_EQ(m_pane->ItemCount(), 0);
    EXPECT_EQ(m_dock->windowTitle(), "Block Arrowhead");
    EXPECT_EQ(g_astrToolItemNames.GetSize(), 30);
    SetLibraryStripFolder(QStringLiteral(":/strips"));
    m_pane->OpenPage(4, 2);
    EXPECT_EQ(m_pane->ItemCount(), 30);
}

// Screenshot for checking the pane by eye: ZELTO_SCREENSHOT_DIR=/tmp.
TEST_F(ShapeLibraryPaneTest, Screenshot)
{
    m_pane->OpenPage(4, 1);
    const QString dir = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        m_dock->grab().save(dir + QStringLiteral("/object-window.png"));
    EXPECT_EQ(m_pane->ItemCount(), 30);
}
}
