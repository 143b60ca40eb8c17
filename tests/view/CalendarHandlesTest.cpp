// A selected calendar's handles in the window at every zoom: painted on the pixels where the
// page takes a press on them, and a drag from each one moves that handle's edges and no other.
#include "calendar/CCalendarObject.h"
#include "view/WidgetPageFixture.h"

#include <cmath>

namespace {
const QColor kHandleFill(0x36, 0x98, 0x47);

// Which edges a handle drags, and where it sits on the rectangle (0 start, 1 middle, 2 end).
struct Handle {
    const char* name;
    int column, row;
    bool left, top, right, bottom;
};
constexpr Handle kHandles[8] = {
    {"top-left", 0, 0, true, true, false, false},      {"top", 1, 0, false, true, false, false},
    {"top-right", 2, 0, false, true, true, false},     {"right", 2, 1, false, false, true, false},
    {"bottom-right", 2, 2, false, false, true, true},  {"bottom", 1, 2, false, false, false, true},
    {"bottom-left", 0, 2, true, false, false, true},   {"left", 0, 1, true, false, false, false},
};

// The coordinate of a handle's centre on one axis of the rectangle in window pixels.
int Centre(int place, int lo, int hi) { return place == 0 ? lo : place == 1 ? (lo + hi) / 2 : hi; }
// A pixel of the painted handle that lies in its pressable square, which sits outside the
// rectangle at the corners and ends and across the middle.
int Grip(int place, int lo, int hi) { return place == 0 ? lo - 2 : place == 1 ? (lo + hi) / 2 : hi + 1; }

class CalendarHandles : public WidgetPageTest {
protected:
    void SetUp() override
    {
        WidgetPageTest::SetUp();
        m_calendar = new CCalendarObject;
        m_calendar->m_nYear = 2026;
        m_calendar->m_nMonth = 12;
        m_calendar->m_rcBounds = kBounds;
        m_view->m_objects.AddTail(m_calendar);
    }
    void Click(QPoint at)
    {
        SendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    // Zooms and scrolls so that the calendar's top-left corner shows 40 pixels into the window.
    void ShowAt(double zoom)
    {
        m_view->SetZoom(zoom);
        const QPoint corner = ClientOf(kBounds.TopLeft());
        m_view->ScrollToPosition(m_view->GetScrollPosition() + CPoint(corner.x() - 40, corner.y() - 40));
        QApplication::processEvents();
    }

    static constexpr CRect kBounds{100, 100, 300, 250};
    CCalendarObject* m_calendar = nullptr;
};
}

TEST_F(CalendarHandles, ShowAndResizeAtEveryZoom)
{
    const double zooms[] = {0.5, 0.75, 1.0, 1.5, 2.0, 4.0};
    const QPoint pull(24, 16);
    for (const double zoom : zooms) {
        ShowAt(zoom);
        ASSERT_DOUBLE_EQ(m_view->GetZoom(), zoom);
        Click(ClientOf(kBounds.CenterPoint()));
        ASSERT_EQ(m_view->m_pCurrent, m_calendar) << zoom;
        ASSERT_TRUE(m_calendar->m_bSelected) << zoom;
        for (const Handle& h : kHandles) {
            m_calendar->m_rcBounds = kBounds;
            m_view->InvalidateClient();
            const QImage shown = m_widget->viewport()->grab().toImage();
            const CRect box = m_view->PageToClient(kBounds);
            const QPoint centre(Centre(h.column, box.left, box.right), Centre(h.row, box.top, box.bottom));
            const QPoint grip(Grip(h.column, box.left, box.right), Grip(h.row, box.top, box.bottom));
            ASSERT_TRUE(shown.rect().contains(grip)) << zoom << " " << h.name;
            EXPECT_EQ(shown.pixelColor(centre), kHandleFill) << zoom << " " << h.name << " centre";
            EXPECT_EQ(shown.pixelColor(grip), kHandleFill) << zoom << " " << h.name << " grip";

            // A drag from the painted handle moves the edges of that handle by the pull.
            SendMouse(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
            SendMouse(QEvent::MouseMove, grip + pull / 2, Qt::NoButton, Qt::LeftButton);
            SendMouse(QEvent::MouseMove, grip + pull, Qt::NoButton, Qt::LeftButton);
            SendMouse(QEvent::MouseButtonRelease, grip + pull, Qt::LeftButton, Qt::NoButton);
            const CRect& now = m_calendar->m_rcBounds;
            // A dragged edge follows the pointer within a pixel; the others stay exactly.
            const auto moved = [&](int32_t after, int32_t before, bool dragged, int pixels) {
                if (!dragged)
                    return after == before;
                return std::abs(double(after - before) - pixels / zoom) <= 1.0 + 1.0 / zoom;
            };
            EXPECT_TRUE(moved(now.left, kBounds.left, h.left, pull.x())) << zoom << " " << h.name << " left " << now.left;
            EXPECT_TRUE(moved(now.top, kBounds.top, h.top, pull.y())) << zoom << " " << h.name << " top " << now.top;
            EXPECT_TRUE(moved(now.right, kBounds.right, h.right, pull.x()))
                << zoom << " " << h.name << " right " << now.right;
            EXPECT_TRUE(moved(now.bottom, kBounds.bottom, h.bottom, pull.y()))
                << zoom << " " << h.name << " bottom " << now.bottom;
        }
        m_calendar->m_rcBounds = kBounds;
    }
}

TEST_F(CalendarHandles, RoundTheGroupWhenGroupedAndNoneWhenNotSelected)
{
    // Grouped, the handles go round the group's rectangle, not the calendar's.
    ShowAt(2.0);
    m_calendar->m_bSelected = TRUE;
    m_calendar->m_bGrouped = TRUE;
    m_calendar->m_rcGroup = CRect(80, 90, 320, 260);
    m_view->InvalidateClient();
    QImage shown = m_widget->viewport()->grab().toImage();
    const CRect group = m_view->PageToClient(m_calendar->m_rcGroup);
    const CRect own = m_view->PageToClient(kBounds);
    EXPECT_EQ(shown.pixelColor(group.left, group.top), kHandleFill);
    EXPECT_EQ(shown.pixelColor(group.right, group.bottom), kHandleFill);
    EXPECT_NE(shown.pixelColor(own.left, own.top), kHandleFill);

    m_calendar->m_bSelected = FALSE;
    m_view->InvalidateClient();
    shown = m_widget->viewport()->grab().toImage();
    EXPECT_NE(shown.pixelColor(group.left, group.top), kHandleFill);
    EXPECT_NE(shown.pixelColor(group.right, group.bottom), kHandleFill);
}
