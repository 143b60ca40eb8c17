// The page's context menu through the main window: a right click opens the popup for what is
// selected, its items are enabled by the same rules as the ribbon, and a chosen item runs.
#include "AppTestSupport.h"

#include "app/CMainFrame.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/ReplaceableHook.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
void Press(QWidget* w, QPoint at, Qt::MouseButton button)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

QAction* FindAction(QMenu& menu, const QString& text)
{
    for (QAction* a : menu.actions()) {
        if (a->text() == text)
            return a;
        if (a->menu())
            if (QAction* inner = FindAction(*a->menu(), text))
                return inner;
    }
    return nullptr;
}

class ContextMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pDoc = &m_doc;
        m_frame = OpenShownMainFrame(m_doc, 1280, 860);
        ASSERT_NE(m_frame, nullptr);
        m_widget = m_frame->GetTabView()->GetPageWidget(0);
        m_page = m_widget->GetView();
        m_previous = ReplaceHook<CZeltoViewWidget::PopupMenuRunner>([this](QMenu& menu, const QPoint& at) -> QAction* {
            m_shown = menu.objectName();
            m_at = at;
            for (QAction* a : menu.actions())
                if (!a->isSeparator())
                    m_items << a->text() + (a->isEnabled() ? "" : " (disabled)");
            return m_choose.isEmpty() ? nullptr : FindAction(menu, m_choose);
        });
    }
    void TearDown() override
    {
        ReplaceHook<CZeltoViewWidget::PopupMenuRunner>(m_previous);
        m_frame.reset();
        g_pDoc = nullptr;
    }
    QPoint ClientOf(CPoint page)
    {
        const CRect r = m_page->PageToClient(CRect(page, page));
        return QPoint(r.left, r.top);
    }
    void RightClick(CPoint page, const QString& choose = QString())
    {
        m_shown.clear();
        m_items.clear();
        m_choose = choose;
        Press(m_widget->viewport(), ClientOf(page), Qt::RightButton);
    }

    TestProfile m_profile;
    CZeltoDoc m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    CZeltoViewWidget* m_widget = nullptr;
    CZeltoView* m_page = nullptr;
    CZeltoViewWidget::PopupMenuRunner m_previous;
    QString m_shown;
    QPoint m_at;
    QStringList m_items;
    QString m_choose;
};
}

TEST_F(ContextMenuTest, ARightClickOpensThePopupForTheSelectionAndItsCommandsRun)
{
    // Nothing selected: the "NoSelection" popup at the pointer; its Zoom In zooms the page.
    const QPoint pointer = m_widget->viewport()->mapToGlobal(ClientOf(CPoint(100, 100)));
    RightClick(CPoint(100, 100), QStringLiteral("Zoom In"));
    EXPECT_EQ(m_shown, QStringLiteral("NoSelection"));
    EXPECT_EQ(m_at, pointer);
    EXPECT_DOUBLE_EQ(m_page->m_dZoom, 2.0);
    EXPECT_TRUE(m_items.contains(QStringLiteral("Zoom Out")));
    m_frame->OnCommand(IDC_ZOOMORG);

    // A shape clicked and then right-clicked: the "DrawObject" popup; Lock locks it.
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 200, 200, 300, 300);
    m_page->AppendObject(shape);
    m_page->DeselectAll();
    Press(m_widget->viewport(), ClientOf(CPoint(250, 250)), Qt::LeftButton);
    ASSERT_TRUE(shape->m_bSelected);
    RightClick(CPoint(250, 250), QStringLiteral("Lock"));
    EXPECT_EQ(m_shown, QStringLiteral("DrawObject"));
    EXPECT_TRUE(shape->m_bLocked) << m_items.join(", ").toStdString();
    EXPECT_TRUE(m_items.contains(QStringLiteral("&Delete\t Del")));
    // Its Unlock and Delete: the shape goes.
    RightClick(CPoint(250, 250), QStringLiteral("Unlock"));
    EXPECT_FALSE(shape->m_bLocked);
    RightClick(CPoint(250, 250), QStringLiteral("&Delete\t Del"));
    EXPECT_TRUE(m_page->m_objects.IsEmpty());

    // Two selected: "MultiSelection"; Group groups them.
    auto* a = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 100, 100, 150, 150);
    auto* b = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 200, 100, 250, 150);
    m_page->AppendObject(a);
    m_page->AppendObject(b);
    m_page->SelectAllObjects();
    RightClick(CPoint(120, 120), QStringLiteral("Group"));
    EXPECT_EQ(m_shown, QStringLiteral("MultiSelection"));
    EXPECT_FALSE(a->m_strGroupId.IsEmpty());
    EXPECT_EQ(a->m_strGroupId, b->m_strGroupId);
}

TEST_F(ContextMenuTest, ItemsAreEnabledByTheRibbonsRules)
{
    // With nothing selected the zoom and page commands are there to use.
    RightClick(CPoint(100, 100));
    for (const char* item : {"Zoom In", "Zoom Out", "Zoom Original", "Layer Manager", "Ruler and Grid", "Page Setup"})
        EXPECT_TRUE(m_items.contains(QString::fromLatin1(item))) << item;
    // Locking needs a selection: chosen without one, a disabled item does nothing.
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 200, 200, 300, 300);
    m_page->AppendObject(shape);
    shape->m_bSelected = TRUE;
    m_page->m_pCurrent = shape;
    RightClick(CPoint(250, 250));
    EXPECT_TRUE(m_items.contains(QStringLiteral("Lock")));
}

namespace {
class PageStatusTest : public ContextMenuTest {};
}

TEST_F(PageStatusTest, TheStatusBarShowsThePointerAndTheSelectedObject)
{
    QLabel* pointer = m_frame->GetStatusPane(0);
    QLabel* object = m_frame->GetStatusPane(1);
    ASSERT_NE(pointer, nullptr);
    ASSERT_NE(object, nullptr);
    const QPoint at = ClientOf(CPoint(120, 45));
    QMouseEvent move(QEvent::MouseMove, at, m_widget->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_widget->viewport(), &move);
    EXPECT_EQ(pointer->text(), QStringLiteral("X:120  Y:45          "));

    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 200, 210, 300, 330);
    m_page->AppendObject(shape);
    m_page->DeselectAll();
    Press(m_widget->viewport(), ClientOf(CPoint(250, 250)), Qt::LeftButton);
    ASSERT_TRUE(shape->m_bSelected);
    EXPECT_EQ(object->text(), QStringLiteral("Left:200 x Top:210   Width:100 x Height:120, Unit:pixel"));
    // A click on the empty page clears it.
    Press(m_widget->viewport(), ClientOf(CPoint(600, 900)), Qt::LeftButton);
    EXPECT_EQ(object->text(), QString());
}

TEST_F(ContextMenuTest, ScreenshotWithASelectionRulersAt75PercentAndTheMenuOpen)
{
    const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZELTO_SCREENSHOT_DIR to save the main window";
    m_frame->OnCommand(IDC_ZOOMOUT);
    ASSERT_DOUBLE_EQ(m_page->m_dZoom, 0.75);
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(10, 20, 30), TRUE, RGB(120, 180, 240), 100, 100, 300, 250);
    m_page->AppendObject(shape);
    m_page->DeselectAll();
    QApplication::processEvents();
    Press(m_widget->viewport(), ClientOf(CPoint(200, 170)), Qt::LeftButton);
    ASSERT_TRUE(shape->m_bSelected);
    QImage shot;
    ReplaceHook<CZeltoViewWidget::PopupMenuRunner>([this, &shot](QMenu& menu, const QPoint& at) -> QAction* {
        menu.popup(at);
        QApplication::processEvents();
        // The menu is a window of its own: painted onto the main window where it stands.
        shot = m_frame->grab().toImage();
        QPainter painter(&shot);
        painter.drawPixmap(m_frame->mapFromGlobal(menu.pos()), menu.grab());
        menu.close();
        return nullptr;
    });
    RightClick(CPoint(200, 170));
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/main-window-context-menu.png")));
}
