// The perspective warp: reloaded from the file, resampled into the quadrilateral, holes filled,
// bounds from the points' pairs; refused where it cannot or must not warp.
#include "images/CImageObject.h"
#include "images/PixelFixtures.h"
#include "images/effects/WarpSourceScope.h"

#include <QTemporaryDir>
#include <limits>
#include <gtest/gtest.h>

namespace {

// A coded picture (x, y, 7) saved as a bitmap file, and an image object over it.
struct WarpFixture {
    QTemporaryDir dir;
    std::unique_ptr<CImageObject> image;
    WarpFixture(int w, int h, const char* name = "photo.bmp")
    {
        QImage pixels(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels.setPixel(x, y, qRgba(x, y, 7, 255));
        const QString path = dir.filePath(QString::fromLatin1(name));
        pixels.save(path, "BMP");
        image = ImageOf(pixels);
        image->m_strFilePath = CString(path);
        image->m_nPerspective = 1;
    }
    void Points(Gdiplus::PointF tl, Gdiplus::PointF tr, Gdiplus::PointF bl, Gdiplus::PointF br)
    {
        image->m_ptPerspective[0] = tl;
        image->m_ptPerspective[1] = tr;
        image->m_ptPerspective[2] = bl;
        image->m_ptPerspective[3] = br;
    }
    QSize Size() const { return image->m_pImage->GetNativeImage()->size(); }
};

} // namespace

TEST(PerspectiveWarp, TheCornerQuadrilateralReproducesThePicture)
{
    WarpFixture f(40, 30);
    f.Points({0, 0}, {40, 0}, {0, 30}, {40, 30});
    f.image->m_nBrightness = -50;
    f.image->ReapplyAdjustments();
    ASSERT_EQ(f.Size(), QSize(40, 30));
    EXPECT_EQ(f.image->m_rcBounds, CRect(0, 0, 40, 30));
    int transparent = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb p = At(*f.image, x, y);
            if (qAlpha(p) == 0) {
                ++transparent;
                continue;
            }
            // Up to the sampling of the scan; the darkening before the warp does not show.
            EXPECT_LE(std::abs(qRed(p) - x), 1) << x << "," << y;
            EXPECT_LE(std::abs(qGreen(p) - y), 2) << x << "," << y;
            EXPECT_EQ(qBlue(p), 7);
        }
    EXPECT_LT(transparent, 40) << "the holes are filled from their neighbours";
}

TEST(PerspectiveWarp, BoundsComeFromThePointPairs)
{
    WarpFixture f(50, 50);
    // A top edge 100 long over a bottom edge 300 long: the bottom drives.
    f.Points({110, 20}, {210, 25}, {10, 120}, {310, 118});
    f.image->WarpToPerspective();
    EXPECT_EQ(f.image->m_rcBounds, CRect(10, 20, 310, 120));
    EXPECT_EQ(f.Size(), QSize(300, 100));
    // The middle of the quadrilateral is painted, the corners beside the narrow top are not.
    EXPECT_EQ(qAlpha(At(*f.image, 150, 50)), 255);
    EXPECT_EQ(qAlpha(At(*f.image, 5, 2)), 0);
    EXPECT_EQ(qAlpha(At(*f.image, 295, 2)), 0);
}

TEST(PerspectiveWarp, RefusedWhereItCannotOrMustNotWarp)
{
    struct Case {
        const char* name;
        Gdiplus::PointF tl, tr, bl, br;
    };
    const Case cases[] = {
        {"no width", {5, 0}, {5, 0}, {5, 30}, {5, 30}},
        {"no height", {0, 5}, {40, 5}, {0, 5}, {40, 5}},
        {"beyond the area cap", {0, 0}, {60000, 0}, {0, 60000}, {60000, 60000}},
        {"not finite", {0, 0}, {std::numeric_limits<float>::infinity(), 0}, {0, 30}, {40, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WarpFixture f(40, 30);
        f.Points(c.tl, c.tr, c.bl, c.br);
        f.image->WarpToPerspective();
        EXPECT_EQ(f.Size(), QSize(40, 30));
        EXPECT_EQ(f.image->m_rcBounds, CRect(0, 0, 40, 30));
    }
    for (int kind : {0, 1, 2}) {
        WarpFixture f(40, 30);
        f.Points({0, 0}, {80, 0}, {0, 60}, {80, 60});
        if (kind == 0)
            f.image->m_bPngGif = TRUE;
        else if (kind == 1)
            f.image->m_nImageType = 2;
        else
            f.image->m_nPerspective = 0;
        f.image->ReapplyAdjustments();
        EXPECT_EQ(f.Size(), QSize(40, 30)) << kind;
    }
    // A file that no longer loads warps black.
    WarpFixture gone(20, 20);
    gone.image->m_strFilePath = CString(gone.dir.filePath(QStringLiteral("missing.bmp")));
    gone.Points({0, 0}, {20, 0}, {0, 20}, {20, 20});
    gone.image->WarpToPerspective();
    EXPECT_EQ(At(*gone.image, 10, 10), 0xFF000000u);
}

TEST(PerspectiveWarp, EachBottomLineJoinsTheTopSampleAThirdOfItsIndex)
{
    // A top edge 100 long over a bottom edge 300 long, the source 101 columns wide: top sample
    // j reads source column j, and lines 3j to 3j + 2 end on it (the next line's last steps
    // may reach the same pixel first, one column on).
    WarpFixture f(101, 100);
    f.Points({100, 0}, {200, 0}, {0, 99}, {300, 99});
    f.image->WarpToPerspective();
    ASSERT_EQ(f.Size(), QSize(300, 99));
    for (int j : {0, 1, 10, 33, 50, 98})
        EXPECT_NEAR(qRed(At(*f.image, 100 + j, 0)), j, 1) << j;
    // Line 150 joins bottom sample 150 to top sample 50, both over source column 50: it runs
    // straight up the middle.
    for (int y : {10, 50, 90})
        EXPECT_NEAR(qRed(At(*f.image, 150, y)), 50, 1) << y;
}

TEST(PerspectiveWarp, PicturesOfOneFileAreDecodedOnceWhileAScopeLives)
{
    WarpFixture f(30, 20);
    auto second = ImageOf(QImage(30, 20, QImage::Format_ARGB32));
    second->m_strFilePath = f.image->m_strFilePath;
    second->m_nPerspective = 1;
    for (CImageObject* image : {f.image.get(), second.get()}) {
        image->m_ptPerspective[0] = {0, 0};
        image->m_ptPerspective[1] = {30, 0};
        image->m_ptPerspective[2] = {0, 20};
        image->m_ptPerspective[3] = {30, 20};
    }
    {
        const WarpSourceScope scope;
        f.image->WarpToPerspective();
        second->WarpToPerspective();
        EXPECT_EQ(WarpSourceScope::Decoded(), 1);
    }
    EXPECT_EQ(At(*second, 12, 8), At(*f.image, 12, 8));
    EXPECT_EQ(WarpSourceScope::Decoded(), 0);
}
