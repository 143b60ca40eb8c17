/*
 * Checks a memory DC that collects drawing for a target CDC and copies it over when it is
 * destroyed. The buffer covers the target's clip box, keeps the target's logical coordinates and
 * starts in its background colour. Clip, origin and colour are therefore set before the CMemDC1 is
 * constructed, and an inner block ends its life before the target's pixels or pages are examined.
 */
#include "core/CMemDC1.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

TEST(CMemDC1, DrawingReachesTheTargetOnlyWhenItEnds)
{
    QImage target(100, 80, QImage::Format_ARGB32_Premultiplied);
    target.fill(QColor(0, 0, 255));
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&target));
    dc.IntersectClipRect(10, 10, 60, 50);
    dc.SetBkColor(RGB(255, 255, 255));
    {
        CMemDC1 mem(&dc);
        EXPECT_TRUE(mem.m_bMemDC);
        EXPECT_EQ(mem.m_rect, CRect(10, 10, 60, 50));
        mem.FillSolidRect(CRect(20, 20, 30, 30), RGB(255, 0, 0));
        // Ends the target's own painting first, so the blue pixel below cannot be put down to
        // output still pending there.
        dc.EndPainting();
        EXPECT_EQ(target.pixelColor(25, 25), QColor(0, 0, 255));  // nothing copied yet
        EXPECT_EQ(mem.m_pDC, &dc);
    }
    dc.EndPainting();
    EXPECT_EQ(target.pixelColor(25, 25), QColor(255, 0, 0));     // drawn at the same place
    EXPECT_EQ(target.pixelColor(12, 12), QColor(255, 255, 255)); // the background colour
    EXPECT_EQ(target.pixelColor(5, 5), QColor(0, 0, 255));       // outside the clip box
    EXPECT_EQ(target.pixelColor(70, 60), QColor(0, 0, 255));
}

TEST(CMemDC1, FollowsTheTargetsWindowOrigin)
{
    QImage target(50, 50, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::black);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&target));
    dc.SetWindowOrg(100, 200);  // logical (100, 200) is device (0, 0)
    {
        CMemDC1 mem(&dc);
        // Without a clip the box is the whole 50 x 50 image, shifted by the origin. The square at
        // logical (110, 210) thus lands on device (10, 10), and the probe at (15, 15) lies inside
        // it.
        EXPECT_EQ(mem.m_rect, CRect(100, 200, 150, 250));
        mem.FillSolidRect(CRect(110, 210, 120, 220), RGB(0, 255, 0));
    }
    dc.EndPainting();
    EXPECT_EQ(target.pixelColor(15, 15), QColor(0, 255, 0));
    EXPECT_EQ(target.pixelColor(5, 5), QColor(255, 255, 255));
}

TEST(CMemDC1, OnAPrinterTheTargetKeepsItsJob)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPdfWriter writer(dir.filePath("button.pdf"));
    writer.setResolution(96);
    CDC dc;
    ASSERT_TRUE(dc.AttachPrinter(&writer));
    ASSERT_GT(dc.StartDoc(QString("Preview")), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.IntersectClipRect(0, 0, 40, 40);
    {
        CMemDC1 mem(&dc);
        // FALSE does not mean unbuffered: the PDF below still receives the drawing as an image.
        EXPECT_FALSE(mem.m_bMemDC);
        mem.FillSolidRect(CRect(0, 0, 20, 20), RGB(0, 0, 0));
    }
    // The printer's DC is still its own: the page and the job end normally.
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.EndDoc(), 0);
    // The drawing reached the page as one copy of the clip box's 40 x 40 pixels.
    QFile pdf(dir.filePath("button.pdf"));
    // Read only after EndDoc, because the PDF is not complete until the job has ended.
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_EQ(bytes.count("/Subtype /Image"), 1);
    EXPECT_TRUE(bytes.contains("/Width 40")) << "the copy keeps the printer's resolution";
    EXPECT_TRUE(bytes.contains("/Height 40"));
}
