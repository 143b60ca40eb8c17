/*
 * Checks by probing pixels how selection handles and the crop rectangle are painted. A diagram
 * object's DrawTracker paints handles around its own bounds or its group's, depending on selection
 * and on the current view's export flag, while CMyRectTracker::DrawHandles is also called
 * directly, without an object or view. Those tests start from a white bitmap, so white means
 * untouched. MyClipRectObject paints through a CDC on a QImage instead, and its painting is ended
 * before pixels are read.
 */
#include "TestObjects.h"

#include "core/CMyRectTracker.h"
#include "core/MyClipRectObject.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace Gdiplus;

namespace {

constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kHandleFill = 0xFF369847;
constexpr ARGB kHandleLine = 0xFF0B3718;

ARGB PixelAt(Bitmap& bmp, int x, int y)
{
    Color c;
    bmp.GetPixel(x, y, &c);
    return c.GetValue();
}

// Paints the handles of `o` on a white 200 x 200 bitmap.
void PaintHandles(const CDiagramObject& o, Bitmap& bmp)
{
    Graphics g(&bmp);
    g.Clear(Color(kWhite));
    o.DrawTracker(&g);
}

} // namespace

TEST(DrawTracker, DrawsEightHandlesAtZoomOne)
{
    FakePageView view;
    TestObject o;
    o.m_rcBounds = CRect(40, 40, 140, 100);
    o.m_bSelected = TRUE;
    Bitmap bmp(200, 200);
    PaintHandles(o, bmp);
    // Centres of the eight 6 x 6 handles: corners and integer side middles.
    const int points[8][2] = {{40, 40}, {90, 40}, {140, 40}, {140, 70}, {140, 100}, {90, 100}, {40, 100}, {40, 70}};
    for (const auto& p : points)
        EXPECT_EQ(PixelAt(bmp, p[0], p[1]), kHandleFill) << p[0] << "," << p[1];
    // A 6 pixel handle centred on 40 starts at 37, and its outline may fall on that column or the
    // one before, so either is accepted.
    EXPECT_TRUE(PixelAt(bmp, 37, 40) == kHandleLine || PixelAt(bmp, 36, 40) == kHandleLine);  // the outline
    // Lies midway between the handles at 40 and 90, so a frame line joining them would be caught.
    EXPECT_EQ(PixelAt(bmp, 65, 40), kWhite);       // between handles
    EXPECT_EQ(PixelAt(bmp, 90, 70), kWhite);       // inside the object
}

TEST(DrawTracker, DrawsAtEveryZoomButNothingWhileExportingOrUnselected)
{
    struct Case {
        double zoom;
        BOOL exporting;
        BOOL selected;
        bool drawn;
    };
    // The Graphics itself is not scaled, so the handle is expected at (40, 40) for all zooms. 1.99
    // and 2.0 would reveal a cut-off at 2, and exporting suppresses the handles even of a selected
    // object.
    const Case cases[] = {
        {1.0, FALSE, TRUE, true},  {1.5, FALSE, TRUE, true},   {1.99, FALSE, TRUE, true},
        {2.0, FALSE, TRUE, true},  {0.5, FALSE, TRUE, true},   {4.0, FALSE, TRUE, true},
        {1.0, TRUE, TRUE, false},  {2.0, TRUE, TRUE, false},
        {1.0, FALSE, FALSE, false},
    };
    for (const Case& c : cases) {
        FakePageView view;
        view.m_dZoom = c.zoom;
        view.m_bOutputRender = c.exporting;
        TestObject o;
        o.m_rcBounds = CRect(40, 40, 140, 100);
        o.m_bSelected = c.selected;
        Bitmap bmp(200, 200);
        PaintHandles(o, bmp);
        EXPECT_EQ(PixelAt(bmp, 40, 40) == kHandleFill, c.drawn) << c.zoom << " " << c.exporting << " " << c.selected;
    }
}

TEST(DrawTracker, GroupedObjectShowsTheGroupsHandles)
{
    FakePageView view;
    TestObject o;
    o.m_rcBounds = CRect(40, 40, 60, 60);
    o.m_bGrouped = TRUE;
    o.m_rcGroup = CRect(20, 30, 180, 150);
    o.m_bSelected = TRUE;
    Bitmap bmp(200, 200);
    PaintHandles(o, bmp);
    EXPECT_EQ(PixelAt(bmp, 20, 30), kHandleFill);
    EXPECT_EQ(PixelAt(bmp, 180, 150), kHandleFill);
    // The object's own corner is away from the group's handles, so white here shows that its own
    // set was not painted as well.
    EXPECT_EQ(PixelAt(bmp, 40, 40), kWhite);
}

TEST(DrawTracker, CurveHandlesIgnoreTheCurvesTranslation)
{
    FakePageView view;
    TestObject o(OBJ_CURVE);
    o.m_rcBounds = CRect(40, 40, 140, 100);
    o.m_ptCorners[1] = PointF(100, 0);
    o.m_ptCorners[2] = PointF(0, 60);
    o.m_ptCorners[3] = PointF(100, 60);
    o.m_bSelected = TRUE;
    Bitmap bmp(200, 200);
    Graphics g(&bmp);
    g.Clear(Color(kWhite));
    // DrawTracker has to cancel this shift: if it still applied, the first handle would be centred
    // on (78, 78) instead of (38, 38).
    g.TranslateTransform(40, 40);  // as the curve's painter leaves it
    o.DrawTracker(&g);
    // The corner box (0, 0)..(100, 60) moved to the bounds and grown by 2.
    EXPECT_EQ(PixelAt(bmp, 38, 38), kHandleFill);
    EXPECT_EQ(PixelAt(bmp, 142, 102), kHandleFill);
}

TEST(CMyRectTracker, HandleStyleFiveDrawsAllOrNothing)
{
    struct Case {
        int32_t nMask;
        bool drawn;
    };
    // DrawHandles does not pick handles by bit in style 5. 8 paints the full set, while 0x0F
    // paints none at the probed places even though its bits are set.
    for (const Case c : {Case{8, true}, Case{0x0F, false}, Case{0, false}}) {
        CMyRectTracker t(CRect(20, 20, 80, 80), CRectTracker::resizeOutside);
        t.m_nHandleStyle = 5;
        t.m_nHandleMask = c.nMask;
        Bitmap bmp(100, 100);
        Graphics g(&bmp);
        g.Clear(Color(kWhite));
        t.DrawHandles(&g);
        EXPECT_EQ(PixelAt(bmp, 20, 20) == kHandleFill, c.drawn) << c.nMask;
        EXPECT_EQ(PixelAt(bmp, 50, 80) == kHandleFill, c.drawn) << c.nMask;
    }
}

TEST(MyClipRectObject, PaintsTheCropRectangleWithGrips)
{
    const MyClipRectObject fresh;
    EXPECT_EQ(fresh.m_rcClip, CRect());
    EXPECT_EQ(fresh.m_nHandleStyle, 8);
    EXPECT_EQ(fresh.m_nStyle, UINT(CRectTracker::dottedLine));

    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&image));
    MyClipRectObject crop;
    crop.m_rcClip = CRect(10, 10, 110, 90);
    crop.Draw(&dc);
    dc.EndPainting();
    // Draw takes the rectangle over from m_rcClip, so callers set that field and not m_rect.
    EXPECT_EQ(crop.m_rect, CRect(10, 10, 110, 90));
    EXPECT_EQ(image.pixelColor(12, 12), QColor(0, 0, 0));     // top-left grip
    // The grips lie inside the rectangle: this probe is 4 pixels in from the corner (110, 90).
    EXPECT_EQ(image.pixelColor(106, 86), QColor(0, 0, 0));    // bottom-right grip
    EXPECT_EQ(image.pixelColor(58, 12), QColor(0, 0, 0));     // top middle grip
    // Teal at alpha 80 over white inside, away from the grips.
    const QColor inside = image.pixelColor(40, 40);
    // Red is 0 in the teal, so alpha 80 takes 80 off 255 and leaves 175. Green is 0x9C = 156,
    // which gives 255 - 99 * 80 / 255 = 224. The tolerance of 2 allows for rounding in the blend.
    EXPECT_NEAR(inside.red(), 255 - (255 * 80) / 255, 2);
    EXPECT_NEAR(inside.green(), 255 - ((255 - 0x9C) * 80) / 255, 2);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 255, 255)); // outside
}

TEST(MyClipRectObject, ZeroWidthIsNotDrawn)
{
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&image));
    MyClipRectObject crop;
    // Left equals right, so the width is 0 while the height is still 30; one empty side is enough
    // to skip drawing.
    crop.m_rcClip = CRect(10, 10, 10, 40);
    crop.Draw(&dc);
    dc.EndPainting();
    EXPECT_EQ(image.pixelColor(10, 20), QColor(255, 255, 255));
    // Still empty, so Draw gives up before it copies m_rcClip into m_rect.
    EXPECT_EQ(crop.m_rect, CRect());
}
