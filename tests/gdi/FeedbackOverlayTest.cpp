// A client DC's drawings between repaints: inverting drawings toggle pixels in the overlay,
// other drawings land on its layer, and the widget paints both last.
#include "platform/gdi/CDC.h"
#include "platform/gdi/FeedbackOverlay.h"

#include <gtest/gtest.h>

TEST(FeedbackOverlayTest, InvertingDrawingsToggleTheirPixels)
{
    FeedbackOverlay overlay;
    QRegion reported;
    // The handler adds up the regions it is told about. It refers to a local variable, which is
    // declared before the drawing and lasts to the end of the test.
    overlay.SetChangedHandler([&reported](const QRegion& r) { reported += r; });
    {
        CDC dc;
        ASSERT_TRUE(dc.AttachOverlay(&overlay, QSize(40, 30)));
        dc.SetROP2(R2_NOT);
        dc.MoveTo(2, 3);
        // The line stops before its end point, so x 2 to 5 are toggled, four pixels.
        dc.LineTo(6, 3);
    }
    EXPECT_EQ(overlay.InvertedPixels(), QRegion(2, 3, 4, 1));
    EXPECT_TRUE(reported.contains(QPoint(5, 3)));
    {
        // The next message's DC draws the same line again: it is gone, as on a screen.
        CDC dc;
        dc.AttachOverlay(&overlay, QSize(40, 30));
        dc.SetROP2(R2_NOT);
        dc.MoveTo(2, 3);
        dc.LineTo(6, 3);
    }
    // Toggling is kept as a region in the overlay, not in the DC, which is why a second DC can
    // cancel what the first one drew.
    EXPECT_TRUE(overlay.InvertedPixels().isEmpty());
    EXPECT_TRUE(overlay.IsEmpty());
}

TEST(FeedbackOverlayTest, RubberBandRectangleAndMappingAndClip)
{
    FeedbackOverlay overlay;
    CDC dc;
    dc.AttachOverlay(&overlay, QSize(40, 30));
    dc.SetViewportOrg(10, 0);
    dc.IntersectClipRect(-10, 0, 15, 30); // device x < 25
    dc.SetROP2(R2_NOT);
    // Without a brush the rectangle toggles its outline alone, and the inside is left for
    // InvertRect to toggle.
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(0, 0, 20, 10); // device (10, 0)..(30, 10), cut at x = 25
    // The later checks depend on this being a reference to the overlay's live region: they look
    // through it after InvertRect has changed the region.
    const QRegion& px = overlay.InvertedPixels();
    EXPECT_TRUE(px.contains(QPoint(10, 0)));
    EXPECT_TRUE(px.contains(QPoint(10, 9)));
    EXPECT_TRUE(px.contains(QPoint(24, 0)));
    EXPECT_FALSE(px.contains(QPoint(25, 0)));
    EXPECT_FALSE(px.contains(QPoint(15, 5))); // hollow
    // The outline is toggled a second time and disappears, while the inside is toggled once and
    // appears.
    dc.InvertRect(CRect(0, 0, 20, 10));
    EXPECT_TRUE(px.contains(QPoint(15, 5)));
    EXPECT_FALSE(px.contains(QPoint(10, 0))); // inverted twice
    EXPECT_FALSE(px.contains(QPoint(27, 5))); // still clipped
}

TEST(FeedbackOverlayTest, PaintsInvertedPixelsAndDirectDrawingsUntilCleared)
{
    FeedbackOverlay overlay;
    {
        CDC dc;
        dc.AttachOverlay(&overlay, QSize(20, 20));
        // Drawn before the mode changes to R2_NOT, so this fill goes to the layer with its own
        // colour and not into the inverted pixels.
        dc.FillSolidRect(CRect(0, 0, 2, 2), RGB(255, 0, 0));
        dc.SetROP2(R2_NOT);
        dc.MoveTo(0, 10);
        dc.LineTo(20, 10);
    }
    QImage widget(20, 20, QImage::Format_RGB32);
    widget.fill(QColor(255, 255, 255));
    // A blue pixel under the line shows that inversion acts on what the widget holds when it is
    // painted: blue turns yellow, while the white around it turns black.
    widget.setPixel(5, 10, qRgb(0, 0, 255));
    {
        QPainter painter(&widget);
        overlay.Paint(&painter);
    }
    EXPECT_EQ(widget.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(widget.pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(widget.pixel(8, 10), qRgb(0, 0, 0));
    EXPECT_EQ(widget.pixel(5, 10), qRgb(255, 255, 0));

    // Clearing removes both kinds of drawing, so painting afterwards leaves a white widget
    // unchanged.
    overlay.Clear();
    EXPECT_TRUE(overlay.IsEmpty());
    QImage again(20, 20, QImage::Format_RGB32);
    again.fill(QColor(255, 255, 255));
    {
        QPainter painter(&again);
        overlay.Paint(&painter);
    }
    EXPECT_EQ(again.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(again.pixel(8, 10), qRgb(255, 255, 255));
}
