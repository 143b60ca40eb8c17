// Each page keeps its own room colour: its rooms are painted in it wherever the page is
// rendered, and recolouring a room of the page sets it.
#include "document/CZeltoDoc.h"
#include "document/PageImage.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// A room (floor plan, Wall and Window, kind 1) of its own red fill on the page.
CDrawObject* AddRoom(CZeltoView& page, int32_t kind = 1)
{
    auto* room = new CDrawObject(6, 11, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(255, 0, 0), 100, 100, 200, 180);
    room->m_nPage = page.GetPageIndex();
    page.m_objects.AddTail(room);
    return room;
}

// The colour the page's image shows at the page point (x, y): the image starts 2 units
// before the page's corner.
QRgb PagePixel(const QImage& image, int x, int y) { return image.pixel(x + 2, y + 2) & 0xFFFFFF; }

TEST(FloorPlanRoomColour, TwoPagesExportEachWithItsOwnRoomColour)
{
    CZeltoDoc doc;
    CZeltoView* first = doc.GetPage(0);
    CZeltoView* second = doc.AddPage();
    ASSERT_TRUE(first && second);
    AddRoom(*first);
    AddRoom(*second);
    first->m_clrFloorPlanFill = RGB(0, 255, 0);
    second->m_clrFloorPlanFill = RGB(0, 0, 255);
    // Whichever page is current, or none, each page paints its rooms in its own colour.
    for (CPageViewServices* current : {static_cast<CPageViewServices*>(first),
                                        static_cast<CPageViewServices*>(second), static_cast<CPageViewServices*>(nullptr)}) {
        CPageViewServices* previous = g_pActiveView;
        g_pActiveView = current;
        const QImage a = RenderPageImage(*first);
        const QImage b = RenderPageImage(*second);
        g_pActiveView = previous;
        ASSERT_FALSE(a.isNull());
        ASSERT_FALSE(b.isNull());
        EXPECT_EQ(PagePixel(a, 150, 140), 0x00FF00u);
        EXPECT_EQ(PagePixel(b, 150, 140), 0x0000FFu);
    }
}

TEST(FloorPlanRoomColour, RecolouringARoomSetsThePagesRoomColour)
{
    CZeltoDoc doc;
    CZeltoView* page = doc.GetPage(0);
    EXPECT_EQ(page->m_clrFloorPlanFill, 0xFFFFFFu);
    CDrawObject* wall = AddRoom(*page, 7);
    wall->m_bSelected = TRUE;
    page->SetSelectionFillColor(RGB(10, 20, 30), 0);
    EXPECT_EQ(page->m_clrFloorPlanFill, 0xFFFFFFu) << "a wall is no room";
    for (int32_t kind : {1, 2, 3}) {
        CDrawObject* room = AddRoom(*page, kind);
        room->m_bSelected = TRUE;
        const COLORREF colour = RGB(40, 50, 60 + kind);
        page->SetSelectionFillColor(colour, 0);
        EXPECT_EQ(page->m_clrFloorPlanFill, colour) << kind;
        room->m_bSelected = FALSE;
    }
    // A room whose fill is edited through its handles keeps the page's colour as it was.
    CDrawObject* interactive = AddRoom(*page);
    interactive->m_bInteractiveFill = TRUE;
    interactive->m_bSelected = TRUE;
    const COLORREF before = page->m_clrFloorPlanFill;
    page->SetSelectionFillColor(RGB(1, 2, 3), 0);
    EXPECT_EQ(page->m_clrFloorPlanFill, before);
}

} // namespace
