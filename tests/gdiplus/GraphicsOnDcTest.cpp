#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace Gdiplus;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// Zoom one half with the page origin at device (10, 10): logical (x, y) lands on
// device (10 + x / 2, 10 + y / 2).
void HalfZoom(CDC& dc)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(500, 500);
    dc.SetViewportOrg(10, 10);
}

} // namespace

TEST(GraphicsOnDc, MappingSitsUnderTheWorldTransform)
{
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(kWhite);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&img));
    HalfZoom(dc);
    {
        Graphics g(&dc);
        SolidBrush red{Color(kRed)};
        g.FillRectangle(&red, 0.0f, 0.0f, 40.0f, 20.0f);   // device x 10..30, y 10..20
        g.TranslateTransform(100.0f, 100.0f);              // logical units, so 50 device pixels
        SolidBrush blue{Color(kBlue)};
        g.FillRectangle(&blue, 0.0f, 0.0f, 20.0f, 20.0f); // device 60..70
    }
    dc.EndPainting();
    EXPECT_EQ(img.pixel(10, 10), kRed);
    EXPECT_EQ(img.pixel(29, 19), kRed);
    EXPECT_EQ(img.pixel(30, 15), kWhite);
    EXPECT_EQ(img.pixel(20, 20), kWhite);
    EXPECT_EQ(img.pixel(60, 60), kBlue);
    EXPECT_EQ(img.pixel(69, 69), kBlue);
    EXPECT_EQ(img.pixel(70, 65), kWhite);
}

TEST(GraphicsOnDc, DcClipStaysAndNothingLeaksToTheNextGraphics)
{
    QImage img(100, 100, QImage::Format_ARGB32_Premultiplied);
    img.fill(kWhite);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&img));
    HalfZoom(dc);
    dc.IntersectClipRect(0, 0, 60, 1000); // device x 10..40
    {
        Graphics g(&dc);
        g.RotateTransform(30);
        g.SetClip(RectF(0, 0, 10, 10));
        g.ResetClip(); // drops only its own clip; the DC's stays
        g.ResetTransform();
        SolidBrush red{Color(kRed)};
        g.FillRectangle(&red, 0.0f, 0.0f, 200.0f, 20.0f);
        Rect box;
        g.GetClipBounds(&box);
        EXPECT_EQ(box.X, 0);
        EXPECT_EQ(box.Width, 60);
        // A rotation and a clip left behind...
        g.RotateTransform(45);
        g.SetClip(RectF(0, 0, 2, 2));
    }
    {
        // ...do not reach the next Graphics on the same DC.
        Graphics g(&dc);
        Matrix m;
        g.GetTransform(&m);
        EXPECT_TRUE(m.IsIdentity());
        SolidBrush blue{Color(kBlue)};
        g.FillRectangle(&blue, 0.0f, 40.0f, 200.0f, 20.0f);
    }
    dc.EndPainting();
    EXPECT_EQ(img.pixel(39, 15), kRed);
    EXPECT_EQ(img.pixel(41, 15), kWhite);
    EXPECT_EQ(img.pixel(10, 35), kBlue);
    EXPECT_EQ(img.pixel(39, 35), kBlue);
    EXPECT_EQ(img.pixel(45, 35), kWhite);
}
