#include "shapes/CDrawObject.h"
#include "support/PictureDifferences.h"
#include "view/FreshPaint.h"
#include "view/WidgetPageFixture.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {
class ViewWidgetTest : public WidgetPageTest {
protected:
    void SetUp() override
    {
        WidgetPageTest::SetUp();
        client = m_view->GetClientSize();
    }
    void Wheel(int delta, Qt::KeyboardModifiers mods)
    {
        QWheelEvent e(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_widget->viewport(), &e);
    }
    CSize client;
};
}

TEST_F(ViewWidgetTest, BarsFollowTheModel)
{
    // The first layout: three pages of 800 x 1100 wide and high, scrolled to (640, 1040).
    ASSERT_GT(client.cx, 600);
    ASSERT_GT(client.cy, 500);
    EXPECT_EQ(m_widget->ClientSize(), CSize(m_widget->viewport()->width(), m_widget->viewport()->height()));
    QScrollBar* h = m_widget->horizontalScrollBar();
    QScrollBar* v = m_widget->verticalScrollBar();
    EXPECT_EQ(h->maximum(), 2400 - client.cx);
    EXPECT_EQ(v->maximum(), 3300 - client.cy);
    EXPECT_EQ(h->value(), 640);
    EXPECT_EQ(v->value(), 1040);
    EXPECT_EQ(h->pageStep(), 240);
    EXPECT_EQ(v->pageStep(), 330);
    EXPECT_EQ(h->singleStep(), 24);
    EXPECT_EQ(v->singleStep(), 33);

    // Zoom In doubles the page: the range becomes 2 x 2 x the page, the bars follow.
    m_view->OnZoomIn();
    EXPECT_EQ(h->maximum(), 3200 - client.cx);
    EXPECT_EQ(v->maximum(), 4400 - client.cy);
    EXPECT_EQ(h->value(), m_view->GetScrollPosition().x);
    EXPECT_EQ(v->value(), m_view->GetScrollPosition().y);

    // Dragging a bar scrolls the page.
    v->setValue(200);
    EXPECT_EQ(m_view->GetScrollPosition().y, 200);
    EXPECT_EQ(m_view->m_ptScroll.y, 200);
}

TEST_F(ViewWidgetTest, WheelScrollsByLines)
{
    struct Case {
        int delta;
        Qt::KeyboardModifiers mods;
        CPoint expected;
    } cases[] = {
        {-120, Qt::NoModifier, CPoint(640, 1040 + 33)},      // one line down
        {120, Qt::NoModifier, CPoint(640, 1040 - 33)},       // one line up
        {-240, Qt::NoModifier, CPoint(640, 1040 + 66)},      // two notches
        {-120, Qt::ShiftModifier, CPoint(640 + 72, 1040)},   // three lines right
        {120, Qt::ShiftModifier, CPoint(640 - 72, 1040)},
        {-120, Qt::ControlModifier, CPoint(640, 1040)},      // Ctrl scrolls nothing
        {-60, Qt::NoModifier, CPoint(640, 1040)},            // half a notch waits for the rest
    };
    for (const Case& c : cases) {
        m_view->ScrollToPosition(CPoint(640, 1040));
        Wheel(c.delta, c.mods);
        EXPECT_EQ(m_view->GetScrollPosition(), c.expected) << c.delta << " " << int(c.mods);
        Wheel(-c.delta, Qt::NoModifier);  // give back a pending half notch
    }
}

TEST_F(ViewWidgetTest, PaintsThePageAndRepaintsOnlyTheUpdateRectangle)
{
    // Logical (0, 0) lands at the desk offset 800 minus the scroll position (640, 1040).
    QImage full = m_widget->viewport()->grab().toImage();
    auto at = [](const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(at(full, 160 + 7, 60 + 7), 0xFFFFFFu);  // page
    EXPECT_EQ(at(full, 160 + 0, 60 + 7), 0x000000u);  // page border
    EXPECT_EQ(at(full, 160 + 15, 60 + 7), 0xF0F0F0u); // grid line
    EXPECT_EQ(at(full, 100, 30), 0xFFFFFFu);          // desk (wallpaper white)

    // A model change followed by a partial repaint shows in that rectangle only, at the
    // right place of the page.
    m_view->m_clrBackground = RGB(255, 0, 0);
    const QImage part = m_widget->viewport()->grab(QRect(200, 100, 40, 40)).toImage();
    ASSERT_EQ(part.size(), QSize(40, 40));
    EXPECT_EQ(at(part, 22, 22), 0xFF0000u);   // logical (62, 62): page, red now
    EXPECT_EQ(at(part, 20, 20), 0xE1E1E1u);   // logical (60, 60): major grid crossing
}

// A drag shows one outline, where the shape would land now: the window shows the page as a
// fresh paint does with the tracker's one rectangle over it, whatever the pointer asked of
// the cursor on the way.
TEST_F(ViewWidgetTest, ADragShowsOneOutlineWithoutATrail)
{
    for (int i = 0; i < 40; ++i) {
        const int x = 20 + (i * 97) % 600, y = 20 + (i * 61) % 500;
        m_view->m_objects.AddTail(new CDrawObject(4, 1, 1 + i % 5, 1.0f, 0, RGB(20, 20, 20), TRUE,
                                                  RGB(90 + i * 3, 120, 200), x, y, x + 60, y + 40));
    }
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(200, 60, 60), 300, 250, 400, 310);
    m_view->m_objects.AddTail(shape);
    m_view->InvalidateClient();
    QWidget* port = m_widget->viewport();
    const auto client = [&](int x, int y) {
        const CRect r = m_view->PageToClient(CRect(x, y, x, y));
        return QPoint(r.left, r.top);
    };
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), port->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(port, &e);
    };
    const auto fresh = [&] { return FreshPaint(*m_view); };
    const QPoint from = client(350, 280);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(shape->m_bSelected);
    port->grab();
    const QImage selected = fresh();

    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 8; ++step) {
        send(QEvent::MouseMove, from + QPoint(step * 11, step * 7), Qt::NoButton, Qt::LeftButton);
        // The window paints between the moves, as it does while the pointer is held.
        port->grab();
    }
    const QImage shown = port->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage now = fresh();
    EXPECT_EQ(PictureDifferences(shown, now), "");
    // All that differs from the page before the press is the one outline at the pointer's
    // offset: the shape's box moved by (88, 56) pixels.
    const CRect box = m_view->PageToClient(CRect(300, 250, 400, 310));
    const QRect outline(box.left + 88, box.top + 56, box.Width() + 1, box.Height() + 1);
    const std::string outlineOnly = std::to_string(2 * (outline.width() + outline.height()) - 4) + " pixels in " +
                                    std::to_string(outline.x()) + "," + std::to_string(outline.y()) + " " +
                                    std::to_string(outline.width()) + "x" + std::to_string(outline.height());
    EXPECT_EQ(PictureDifferences(now, selected), outlineOnly);
    send(QEvent::MouseButtonRelease, from + QPoint(88, 56), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(shape->m_rcBounds, CRect(388, 306, 488, 366));
}

TEST_F(ViewWidgetTest, ResizeKeepsThePositionInRange)
{
    m_view->ScrollToPosition(CPoint(100000, 100000));
    const CPoint before = m_view->GetScrollPosition();
    EXPECT_EQ(before, CPoint(2400 - client.cx, 3300 - client.cy));
    m_widget->resize(1400, 1000);
    QApplication::processEvents();
    const CSize bigger = m_view->GetClientSize();
    EXPECT_EQ(m_view->GetScrollPosition(), CPoint(2400 - bigger.cx, 3300 - bigger.cy));
    EXPECT_EQ(m_widget->horizontalScrollBar()->value(), 2400 - bigger.cx);
}
