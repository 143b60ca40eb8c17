// Crop, erase, trim and mosaic over page selections, on pictures placed away from the origin.
#include "images/CImageObject.h"
#include "platform/gdi/CRgn.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Image.h"
#include "core/ObjectEditOps.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A picture whose pixel (x, y) is (x, y, 7) opaque, placed with its top-left at `at`.
std::unique_ptr<CImageObject> Placed(int w, int h, CPoint at, const char* path = "/pictures/a.jpg")
{
    QImage pixels(w, h, QImage::Format_ARGB32);
    // Each colour records where the pixel came from, so a test can tell which source pixel ended
    // up at a given place. The mask repeats values from 256 on, which the sizes used here never
    // reach.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.setPixel(x, y, qRgba(x & 0xFF, y & 0xFF, 7, 255));
    auto image = std::make_unique<CImageObject>();
    image->m_pImage = new Gdiplus::Bitmap(pixels);
    image->m_nImageType = 1;
    // Right and bottom are exclusive and one page unit is one pixel, so page point (150, 120) on a
    // picture at (100, 100) is pixel (50, 20).
    image->m_rcBounds = CRect(at.x, at.y, at.x + w, at.y + h);
    image->m_strFilePath = CString(path);
    return image;
}

// The reference points into the image's own bitmap. Call this again after each edit, as crop and
// trim change the picture's size.
const QImage& PixelsOf(const CImageObject& image) { return *image.m_pImage->GetNativeImage(); }
QRgb At(const CImageObject& image, int x, int y) { return PixelsOf(image).pixel(x, y); }

// Fully transparent, but with white colour bytes, and compared exactly. A premultiplied format
// could not keep this value, since at alpha 0 it reads back as 0.
constexpr QRgb kCleared = 0x00FFFFFF;

} // namespace

TEST(ImageSelections, CropKeepsThePartUnderTheSelection)
{
    auto image = Placed(200, 100, CPoint(100, 100));
    // The selection runs past the picture and is cut to the bounds first: x 150 to 300 and y 120
    // to 200 leave 150 by 80 pixels, the first being source pixel (50, 20).
    image->CropToRect(FALSE, CRect(150, 120, 400, 400));
    EXPECT_EQ(PixelsOf(*image).size(), QSize(150, 80));
    EXPECT_EQ(image->m_rcBounds, CRect(150, 120, 300, 200));
    EXPECT_EQ(At(*image, 0, 0), qRgba(50, 20, 7, 255));
    EXPECT_EQ(image->m_strFilePath, CString("/pictures/a_Crop.jpg"));
    EXPECT_TRUE(image->m_bImageModified);

    auto ellipse = Placed(200, 100, CPoint(100, 100));
    // The result is the ellipse's box, with the pixels outside the curve cleared. The box starts
    // at source pixel (20, 10), so (50, 30) in the result was (70, 40).
    ellipse->CropToRect(TRUE, CRect(120, 110, 220, 170));
    ASSERT_EQ(PixelsOf(*ellipse).size(), QSize(100, 60));
    for (QPoint corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 59), QPoint(99, 59)})
        EXPECT_EQ(PixelsOf(*ellipse).pixel(corner), kCleared) << corner.x() << "," << corner.y();
    EXPECT_EQ(At(*ellipse, 50, 30), qRgba(70, 40, 7, 255));

    // The whole bounds, or nothing of them, crops nothing.
    auto whole = Placed(20, 10, CPoint(0, 0));
    whole->CropToRect(FALSE, CRect(0, 0, 20, 10));
    whole->CropToRect(FALSE, CRect(50, 50, 60, 60));
    EXPECT_EQ(PixelsOf(*whole).size(), QSize(20, 10));
    // The size alone could not reveal a needless crop to the whole bounds, but the unchanged name
    // does.
    EXPECT_EQ(whole->m_strFilePath, CString("/pictures/a.jpg"));
}

TEST(ImageSelections, TrimAndEraseUseExclusiveRightAndBottomEdges)
{
    auto trimmed = Placed(200, 100, CPoint(100, 100));
    // A full-height strip 30 wide on the left moves the left edge from 100 to 130, so the new
    // first column is old column 30.
    trimmed->TrimOffStrip(CRect(100, 100, 130, 200));
    EXPECT_EQ(trimmed->m_rcBounds, CRect(130, 100, 300, 200));
    EXPECT_EQ(PixelsOf(*trimmed).size(), QSize(170, 100));
    EXPECT_EQ(At(*trimmed, 0, 5), qRgba(30, 5, 7, 255));
    EXPECT_EQ(trimmed->m_strFilePath, CString("/pictures/a_Trim.jpg"));
    struct Strip {
        CRect strip, kept;
    };
    // Strips along the top, right and bottom edges each remove their side. The last one touches no
    // edge, and the picture stays whole.
    for (const Strip& s : {Strip{CRect(0, 0, 40, 10), CRect(0, 10, 40, 30)}, Strip{CRect(30, 0, 40, 30), CRect(0, 0, 30, 30)},
                           Strip{CRect(0, 25, 40, 30), CRect(0, 0, 40, 25)}, Strip{CRect(5, 5, 10, 10), CRect(0, 0, 40, 30)}}) {
        auto image = Placed(40, 30, CPoint(0, 0));
        image->TrimOffStrip(s.strip);
        EXPECT_EQ(image->m_rcBounds, s.kept);
        EXPECT_EQ(PixelsOf(*image).size(), QSize(s.kept.Width(), s.kept.Height()));
    }

    auto erased = Placed(30, 30, CPoint(100, 100));
    erased->EraseRectOrEllipse(FALSE, CRect(100, 100, 110, 110));
    // The page range 100 to 110 is pixels 0 to 9. The four probes sit on both sides of that limit,
    // so being off by one in either direction fails.
    EXPECT_EQ(At(*erased, 0, 0), kCleared);
    EXPECT_EQ(At(*erased, 9, 9), kCleared);
    EXPECT_EQ(At(*erased, 10, 9), qRgba(10, 9, 7, 255));
    EXPECT_EQ(At(*erased, 9, 10), qRgba(9, 10, 7, 255));
    EXPECT_TRUE(erased->m_bImageModified);
    auto round = Placed(30, 30, CPoint(100, 100));
    // The reverse of the elliptical crop: here the inside is cleared and the corners keep their
    // colours.
    round->EraseRectOrEllipse(TRUE, CRect(100, 100, 130, 128));
    EXPECT_EQ(At(*round, 15, 15), kCleared);
    EXPECT_EQ(At(*round, 0, 0), qRgba(0, 0, 7, 255)) << "outside the ellipse";
}

TEST(ImageSelections, AFreehandEraseClearsExactlyUnderTheRegionWhereverTheImageLies)
{
    // The region is given in page units and has to be shifted by the picture's origin to reach its
    // pixels. Away from (0, 0) a missing or doubled shift clears the wrong place, and the negative
    // origin catches a wrong sign.
    for (CPoint at : {CPoint(0, 0), CPoint(500, 300), CPoint(-40, -20)}) {
        auto image = Placed(60, 40, at);
        CRgn region;
        ASSERT_TRUE(region.CreateRectRgn(at.x + 10, at.y + 5, at.x + 20, at.y + 15));
        image->EraseRegion(&region, CRect(at.x + 10, at.y + 5, at.x + 20, at.y + 15));
        int cleared = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                cleared += At(*image, x, y) == kCleared ? 1 : 0;
        // The region is 10 by 10, so exactly 100 pixels may change. Any spill or gap alters the
        // count even where the single probes pass.
        EXPECT_EQ(cleared, 100) << at.x << "," << at.y;
        EXPECT_EQ(At(*image, 10, 5), kCleared);
        // The region must be both alive and still at its page position after the call, so any
        // shift has to be made on a copy or undone.
        EXPECT_TRUE(region.PtInRegion(at.x + 12, at.y + 7)) << "the region stays the caller's";
    }
    // Through the kind's entry, as the view's trim tool calls it: an outline and its box.
    auto image = Placed(60, 40, CPoint(200, 100));
    const ObjectEditOps& ops = GetObjectEditOps(OBJ_IMAGE);
    // The entries are tested before use because calling an empty one would crash the run instead
    // of failing the test.
    ASSERT_TRUE(ops.eraseRegion && ops.trimOffStrip && ops.eraseRectOrEllipse);
    ops.eraseRegion(*image, {CPoint(200, 100), CPoint(230, 100), CPoint(230, 120), CPoint(200, 120)}, CRect(200, 100, 230, 120));
    EXPECT_EQ(At(*image, 5, 5), kCleared);
    EXPECT_EQ(At(*image, 40, 30), qRgba(40, 30, 7, 255));
    // Works on the picture just erased. Cutting 10 units off the top moves only the top edge, from
    // 100 to 110.
    ops.trimOffStrip(*image, CRect(200, 100, 260, 110));
    EXPECT_EQ(image->m_rcBounds, CRect(200, 110, 260, 140));
}

TEST(ImageSelections, MosaicBlocksStepFromTheSelectionAndChangeOnlyInside)
{
    auto image = Placed(40, 40, CPoint(100, 100));
    image->PixelateSelection(10, 1, nullptr, CRect(100, 100, 125, 125));
    // Block (0, 0) averages x and y 0..9: 4 each.
    EXPECT_EQ(At(*image, 0, 0), qRgba(4, 4, 7, 255));
    EXPECT_EQ(At(*image, 9, 9), qRgba(4, 4, 7, 255));
    // The last block starts at 20 and averages 20..29, but only 20..24 are inside.
    EXPECT_EQ(At(*image, 24, 24), qRgba(24, 24, 7, 255));
    EXPECT_EQ(At(*image, 25, 24), qRgba(25, 24, 7, 255)) << "beyond the selection";
    // Pixel (12, 3) is in the second block across, x 10 to 19 and y 0 to 9. The means 14.5 and 4.5
    // are cut down to 14 and 4, not rounded.
    EXPECT_EQ(At(*image, 12, 3), qRgba(14, 4, 7, 255));
    // A block under one pixel does nothing (the level dialog gives 0 when left alone).
    auto untouched = Placed(20, 20, CPoint(0, 0));
    untouched->PixelateSelection(0, 1, nullptr, CRect(0, 0, 20, 20));
    untouched->PixelateSelection(-3, 1, nullptr, CRect(0, 0, 20, 20));
    EXPECT_EQ(At(*untouched, 3, 3), qRgba(3, 3, 7, 255));
    // A call without effect must also leave the picture unmarked as changed.
    EXPECT_FALSE(untouched->m_bImageModified);
}

TEST(ImageSelections, FileSuffixGoesBeforeTheExtension)
{
    struct Case {
        const char* path;
        const char* out;
    };
    // The expected names put the suffix four characters before the end, whatever stands there:
    // "pic.jpeg" splits into "pic." and "jpeg". A name shorter than that, such as "ab", gets the
    // suffix in front.
    for (const Case& c : {Case{"/p/photo.jpg", "/p/photo_Crop.jpg"}, Case{"a.bmp", "a_Crop.bmp"}, Case{"ab", "_Cropab"},
                          Case{"/p/pic.jpeg", "/p/pic._Cropjpeg"}})
        EXPECT_EQ(InsertFileSuffix(CString(c.path), QStringLiteral("_Crop")), CString(c.out)) << c.path;
}
