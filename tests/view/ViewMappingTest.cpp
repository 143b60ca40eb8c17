// One mapping for painting and for the mouse: for every ruler unit and zoom, a press on the
// painted centre of a shape selects it, a rubber band drawn tight around what is painted
// selects it, and the tracker lies on the painted shape.
#include "platform/mfc/VirtualKey.h"
#include "shapes/CDrawObject.h"
#include "view/WidgetPageFixture.h"
#include "core/ViewSettings.h"

#include <cmath>

namespace {
constexpr QRgb kFill = 0x00C800; // RGB(0, 200, 0) painted

class ViewMappingTest : public WidgetPageTest {
protected:
    void SetUp() override
    {
        m_savedRuler = g_nRulerType;
        WidgetPageTest::SetUp();
    }
    void TearDown() override
    {
        g_nRulerType = m_savedRuler;
        WidgetPageTest::TearDown();
    }
    // The client rectangle of the shape's fill as painted; empty when it is not in view.
    QRect PaintedFill()
    {
        const QImage img = m_widget->viewport()->grab().toImage();
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == kFill)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    void Click(QPoint at)
    {
        m_view->OnLButtonDown(MK_LBUTTON, CPoint(at.x(), at.y()));
        m_view->OnLButtonUp(0, CPoint(at.x(), at.y()));
    }
    void Band(QPoint from, QPoint to)
    {
        m_view->OnLButtonDown(MK_LBUTTON, CPoint(from.x(), from.y()));
        m_view->OnMouseMove(MK_LBUTTON, CPoint((from.x() + to.x()) / 2, (from.y() + to.y()) / 2));
        m_view->OnMouseMove(MK_LBUTTON, CPoint(to.x(), to.y()));
        m_view->OnLButtonUp(0, CPoint(to.x(), to.y()));
    }
    int m_savedRuler = 0;
};
}

TEST_F(ViewMappingTest, PressBandAndTrackerFindThePaintedShapeForEveryRulerUnitAndZoom)
{
    const char* const units[] = {"pixel", "millimeter", "centimeter", "inch", "meter"};
    const double zooms[] = {0.25, 0.5, 0.75, 1.0, 2.0, 3.0};
    const CSize client = m_view->GetClientSize();
    for (int unit = 0; unit < 5; ++unit)
        for (double zoom : zooms) {
            SCOPED_TRACE(testing::Message() << units[unit] << " at " << zoom);
            g_nRulerType = unit;
            m_view->FreeContents();
            auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(10, 20, 30), TRUE, RGB(0, 200, 0), 350, 450, 450, 550);
            m_view->AppendObject(shape);
            m_view->DeselectAll();
            m_view->m_pCurrent = nullptr;
            m_view->SetZoom(zoom);
            // The shape's centre into the middle of the window; where it is painted is found below.
            const CPoint centre = m_view->PageToClient(CRect(400, 500, 400, 500)).TopLeft();
            m_view->ScrollToPosition(m_view->GetScrollPosition() + CPoint(centre.x - client.cx / 2, centre.y - client.cy / 2));
            const QRect fill = PaintedFill();
            ASSERT_FALSE(fill.isEmpty());

            Click(fill.center());
            EXPECT_EQ(m_view->m_pCurrent, shape);
            EXPECT_TRUE(shape->m_bSelected);

            // The tracker stands on the painted shape, within a pixel and the outline.
            const CRect tracker = m_view->PageToClient(shape->m_rcBounds);
            const int slack = 2 + int(std::ceil(zoom));
            EXPECT_NEAR(tracker.left, fill.left(), slack);
            EXPECT_NEAR(tracker.top, fill.top(), slack);
            EXPECT_NEAR(tracker.right, fill.right() + 1, slack);
            EXPECT_NEAR(tracker.bottom, fill.bottom() + 1, slack);

            // A band a few units round the painted fill, started on the empty page.
            m_view->DeselectAll();
            m_view->m_pCurrent = nullptr;
            const int margin = int(6 * zoom) + 3;
            Band(fill.topLeft() - QPoint(margin, margin), fill.bottomRight() + QPoint(margin, margin));
            EXPECT_TRUE(shape->m_bSelected);
        }
}
