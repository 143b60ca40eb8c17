// A selected object's handles in the window at every zoom, for every kind that has them:
// painted on the pixels where the page takes a press on them, and a drag from each one moves
// that handle's edges (or that end of a connector) and nothing else.
#include "calendar/CCalendarObject.h"
#include "connectors/CConnector.h"
#include "images/CImageObject.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "text/CTextObject.h"
#include "view/WidgetPageFixture.h"

#include <cmath>
#include <functional>
#include <string>

namespace {
const QColor kHandleFill(0x36, 0x98, 0x47);
constexpr double kZooms[] = {0.5, 0.75, 1.0, 1.5, 2.0, 4.0};
constexpr CRect kBounds{100, 100, 300, 250};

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

// The kinds with eight resize handles round their bounds, each made on kBounds.
struct BoxKind {
    const char* name;
    std::function<CDiagramObject*()> make;
    // A table's side handles lie on its outer grid lines, whose drag sizes a row or column.
    bool dragTried = true;
    // A picture keeps its centre: the drag's change of size is shared by both sides.
    bool centred = false;
};
const BoxKind kBoxKinds[] = {
    {"calendar",
     [] {
         auto* c = new CCalendarObject;
         c->m_nYear = 2026;
         c->m_nMonth = 12;
         c->m_rcBounds = kBounds;
         return c;
     }},
    {"rectangle",
     [] {
         return new CDrawObject(4, 1, 1, 1.0f, 0, RGB(10, 20, 30), TRUE, RGB(200, 200, 255), kBounds.left,
                                kBounds.top, kBounds.right, kBounds.bottom);
     }},
    {"text",
     [] {
         auto* t = new CTextObject;
         t->m_rcBounds = kBounds;
         t->m_strText = CString("handles");
         return t;
     }},
    {"image",
     [] {
         auto* i = new CImageObject;
         i->m_rcBounds = kBounds;
         return i;
     },
     true, true},
    {"table",
     [] {
         auto* t = new CTableObject;
         t->m_nRows = t->m_nColumns = 3;
         t->m_rcBounds = kBounds;
         t->CreateDefaultCells();
         return t;
     },
     false},
};

class SelectionHandles : public WidgetPageTest {
protected:
    void Click(QPoint at)
    {
        SendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void Drag(QPoint from, QPoint by)
    {
        SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        SendMouse(QEvent::MouseMove, from + by / 2, Qt::NoButton, Qt::LeftButton);
        SendMouse(QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
        SendMouse(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
    }
    // Zooms and scrolls so that kBounds' top-left corner shows 40 pixels into the window.
    void ShowAt(double zoom)
    {
        m_view->SetZoom(zoom);
        const QPoint corner = ClientOf(kBounds.TopLeft());
        m_view->ScrollToPosition(m_view->GetScrollPosition() + CPoint(corner.x() - 40, corner.y() - 40));
        QApplication::processEvents();
    }
    QImage Shown()
    {
        m_view->InvalidateClient();
        return m_widget->viewport()->grab().toImage();
    }
};

// A dragged coordinate follows the pointer within a pixel; one left alone stays exactly.
bool Moved(int32_t after, int32_t before, bool dragged, int pixels, double zoom)
{
    if (!dragged)
        return after == before;
    return std::abs(double(after - before) - pixels / zoom) <= 1.0 + 1.0 / zoom;
}
}

TEST_F(SelectionHandles, BoxHandlesShowAndResizeAtEveryZoom)
{
    const QPoint pull(24, 16);
    for (const BoxKind& kind : kBoxKinds) {
        m_view->FreeContents();
        CDiagramObject* const object = kind.make();
        m_view->m_objects.AddTail(object);
        for (const double zoom : kZooms) {
            ShowAt(zoom);
            ASSERT_DOUBLE_EQ(m_view->GetZoom(), zoom);
            Click(ClientOf(kBounds.CenterPoint()));
            ASSERT_EQ(m_view->m_pCurrent, object) << kind.name << " " << zoom;
            ASSERT_TRUE(object->m_bSelected) << kind.name << " " << zoom;
            for (const Handle& h : kHandles) {
                object->m_rcBounds = kBounds;
                const QImage shown = Shown();
                const CRect box = m_view->PageToClient(kBounds);
                const QPoint centre(Centre(h.column, box.left, box.right), Centre(h.row, box.top, box.bottom));
                const QPoint grip(Grip(h.column, box.left, box.right), Grip(h.row, box.top, box.bottom));
                const std::string where = std::string(kind.name) + " " + std::to_string(zoom) + " " + h.name;
                ASSERT_TRUE(shown.rect().contains(grip)) << where;
                EXPECT_EQ(shown.pixelColor(centre), kHandleFill) << where << " centre";
                EXPECT_EQ(shown.pixelColor(grip), kHandleFill) << where << " grip";

                if (!kind.dragTried)
                    continue;
                // A drag from the painted handle moves the edges of that handle by the pull.
                Drag(grip, pull);
                CRect now = object->m_rcBounds;
                if (kind.centred) {
                    // Centred within a unit; the size as the edge model below gives it.
                    EXPECT_LE(std::abs((now.left + now.right) - (kBounds.left + kBounds.right)), 1) << where;
                    EXPECT_LE(std::abs((now.top + now.bottom) - (kBounds.top + kBounds.bottom)), 1) << where;
                    const int32_t width = now.Width(), height = now.Height();
                    now = kBounds;
                    (h.left ? now.left : now.right) += (h.left ? -1 : 1) * (width - kBounds.Width());
                    (h.top ? now.top : now.bottom) += (h.top ? -1 : 1) * (height - kBounds.Height());
                }
                EXPECT_TRUE(Moved(now.left, kBounds.left, h.left, pull.x(), zoom)) << where << " left " << now.left;
                EXPECT_TRUE(Moved(now.top, kBounds.top, h.top, pull.y(), zoom)) << where << " top " << now.top;
                EXPECT_TRUE(Moved(now.right, kBounds.right, h.right, pull.x(), zoom))
                    << where << " right " << now.right;
                EXPECT_TRUE(Moved(now.bottom, kBounds.bottom, h.bottom, pull.y(), zoom))
                    << where << " bottom " << now.bottom;
            }
            object->m_rcBounds = kBounds;
        }
    }
}

TEST_F(SelectionHandles, ConnectorEndsShowAndMoveAtEveryZoom)
{
    CPoint route[] = {kBounds.TopLeft(), kBounds.BottomRight()};
    auto* connector = new CConnector(route, 2, 0, 103, nullptr, nullptr);
    m_view->m_objects.AddTail(connector);
    const QPoint pull(20, -12);
    for (const double zoom : kZooms) {
        for (int end = 0; end < 2; ++end) {
            connector->m_aRoute[0] = kBounds.TopLeft();
            connector->m_aRoute[1] = kBounds.BottomRight();
            connector->RecomputeBounds();
            ShowAt(zoom);
            const std::string where = std::to_string(zoom) + " end " + std::to_string(end);
            Click(ClientOf(kBounds.CenterPoint()));
            ASSERT_TRUE(connector->m_bSelected) << where;
            const QImage shown = Shown();
            const CPoint at = end == 0 ? kBounds.TopLeft() : kBounds.BottomRight();
            const QPoint centre = ClientOf(at);
            // The outer pixels of the square, before and after its point.
            for (const QPoint& pixel : {centre, centre + QPoint(-2, -2), centre + QPoint(2, 2)})
                EXPECT_EQ(shown.pixelColor(pixel), kHandleFill) << where << " " << pixel.x() << "," << pixel.y();

            Drag(centre + QPoint(-2, 2), pull);
            const CPoint moved = connector->m_aRoute[end], other = connector->m_aRoute[1 - end];
            EXPECT_TRUE(Moved(moved.x, at.x, true, pull.x(), zoom)) << where << " x " << moved.x;
            EXPECT_TRUE(Moved(moved.y, at.y, true, pull.y(), zoom)) << where << " y " << moved.y;
            EXPECT_EQ(other, end == 0 ? kBounds.BottomRight() : kBounds.TopLeft()) << where;
        }
    }
}

TEST_F(SelectionHandles, RoundTheGroupWhenGroupedAndNoneWhenNotSelected)
{
    for (const BoxKind& kind : kBoxKinds) {
        m_view->FreeContents();
        CDiagramObject* const object = kind.make();
        m_view->m_objects.AddTail(object);
        // Grouped, the handles go round the group's rectangle, not the object's.
        ShowAt(2.0);
        object->m_bSelected = TRUE;
        object->m_bGrouped = TRUE;
        object->m_rcGroup = CRect(80, 90, 320, 260);
        QImage shown = Shown();
        const CRect group = m_view->PageToClient(object->m_rcGroup);
        const CRect own = m_view->PageToClient(kBounds);
        EXPECT_EQ(shown.pixelColor(group.left, group.top), kHandleFill) << kind.name;
        EXPECT_EQ(shown.pixelColor(group.right, group.bottom), kHandleFill) << kind.name;
        EXPECT_NE(shown.pixelColor(own.left - 2, own.top - 2), kHandleFill) << kind.name;

        object->m_bSelected = FALSE;
        shown = Shown();
        EXPECT_NE(shown.pixelColor(group.left, group.top), kHandleFill) << kind.name;
        EXPECT_NE(shown.pixelColor(group.right, group.bottom), kHandleFill) << kind.name;
    }
}
