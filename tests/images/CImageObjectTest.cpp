// The image object: construction from files, quarter turns, the copies the undo history and
// the clipboard make, and what the command tests learn of it.
#include "images/CImageObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "support/FakePageView.h"
#include "view/CZeltoView.h"
#include "view/CommandTests.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A folder with a 4 x 2 picture whose left column is red and the rest blue.
struct PictureFolder {
    QTemporaryDir dir;
    // The extension comes from name and the encoding from format, so the two can disagree, as
    // anim.gif with PNG data does below. The file lasts only as long as this folder object, so
    // images must be loaded while it is alive.
    QString Write(const QString& name, const char* format = "PNG")
    {
        QImage pixels(4, 2, QImage::Format_ARGB32);
        pixels.fill(0xFF0000FF);
        pixels.setPixel(0, 0, 0xFFFF0000);
        pixels.setPixel(0, 1, 0xFFFF0000);
        const QString path = dir.filePath(name);
        pixels.save(path, format);
        return path;
    }
};

// Returns 0, fully transparent black, when there is no bitmap or the pixel cannot be read. The
// test pictures hold only opaque colours, so a failed read cannot pass for a match.
uint32_t PixelOf(const CImageObject& image, int x, int y)
{
    Gdiplus::Color c;
    if (!image.GetBitmap() || image.GetBitmap()->GetPixel(x, y, &c) != Gdiplus::Ok)
        return 0;
    return c.GetValue();
}

}

TEST(ImageObject, ConstructionFromAFile)
{
    FakePageView page;
    // New images take their page and layer from the current page view, so both are set before any
    // image is constructed.
    page.m_nPageIndex = 3;
    page.m_nCurrentLayer = 2;
    PictureFolder folder;
    struct Case {
        const char* name;
        const char* format;
        bool pngGif;
    } cases[] = {
        {"shot.Png", "PNG", true},
        {"anim.gif", "PNG", true},   // loaded by content
        {"photo.jpg", "JPG", false},
        {"scan.BMP", "BMP", false},
    };
    for (const Case& c : cases) {
        const QString path = folder.Write(c.name, c.format);
        const CImageObject image{CString(path)};
        EXPECT_EQ(image.m_nKind, 1) << c.name;
        EXPECT_EQ(image.m_nImageType, 1) << c.name;
        EXPECT_EQ(bool(image.m_bPngGif), c.pngGif) << c.name;
        EXPECT_TRUE(image.m_rcBounds.IsRectNull()) << c.name << ": the caller sizes a bitmap";
        // The extension keeps its case: shot.Png gives "Png", and m_bPngGif is still set, so the
        // format check ignores case.
        EXPECT_EQ(image.m_strExtension.ToQString(), QString(c.name).right(3));
        EXPECT_EQ(image.m_strFilePath.ToQString(), path);
        EXPECT_EQ(image.m_strTextureFile.ToQString(), path);
        EXPECT_EQ(image.m_strName.ToQString(), c.name);
        EXPECT_EQ(image.m_nPage, 3);
        EXPECT_EQ(image.m_nLayer, 2);
        EXPECT_EQ(image.m_byFillAlpha, 255);
        EXPECT_EQ(image.m_nEdgeFadeType, 2);
        EXPECT_EQ(image.m_fGammaG, 1.0f);
        ASSERT_TRUE(image.HasBitmapPixels()) << c.name;
        EXPECT_EQ(image.m_pImage->GetWidth(), 4u);
    }
    // A path without a separator after its first character names nothing.
    EXPECT_TRUE(CImageObject(CString("picture.png")).m_strName.IsEmpty());
    // Each object has its own identifier.
    EXPECT_NE(CImageObject().m_strId.ToQString(), CImageObject().m_strId.ToQString());
}

TEST(ImageObject, DefaultsForTheReader)
{
    const CImageObject image;
    EXPECT_EQ(image.m_nKind, 1);
    EXPECT_EQ(image.m_clrShadow, 0x808080u);
    EXPECT_EQ(image.m_byShadowAlpha, 255);
    EXPECT_EQ(image.m_byFillAlpha, 255);
    EXPECT_EQ(image.m_nImageType, 0);
    EXPECT_EQ(image.m_pImage, nullptr);
    EXPECT_EQ(image.m_ptPerspective[3], Gdiplus::PointF(0.0f, 0.0f));
}

TEST(ImageObject, AFileThatCannotBeLoadedLeavesTheErrorState)
{
    PictureFolder folder;
    const QString notAPicture = folder.dir.filePath("notes.png");
    {
        // The scope closes the file, which flushes the buffered text to disk before the
        // constructor opens the same path.
        QFile f(notAPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("plain text");
    }
    for (const QString& path : {notAPicture, folder.dir.filePath("missing.jpg"), folder.dir.path() + "/x.png/"}) {
        const CImageObject image{CString(path)};
        // A failed load still leaves an object in m_pImage, so a null check does not prove that
        // there are pixels; IsValid or HasBitmapPixels has to be asked.
        ASSERT_TRUE(image.m_pImage) << path.toStdString();
        EXPECT_FALSE(image.m_pImage->IsValid());
        EXPECT_EQ(image.m_pImage->GetWidth(), 0u);
        EXPECT_FALSE(image.HasBitmapPixels());
    }
    // A metafile that cannot be read is a metafile of size 0 (bounds empty).
    const CImageObject emf{CString(folder.dir.filePath("DRAWING.EMF"))};
    // The type follows the extension, here in upper case, and not the content: no such file exists
    // and the type is still 2.
    EXPECT_EQ(emf.m_nImageType, 2);
    EXPECT_FALSE(emf.m_bPngGif);
    EXPECT_TRUE(emf.m_rcBounds.IsRectEmpty());
}

TEST(ImageObject, LoadImageFileReplacesThePictureUnlessThePathIsEmpty)
{
    PictureFolder folder;
    CImageObject image{CString(folder.Write("a.png"))};
    // The address is enough to show that an empty path keeps the same picture object. It is
    // compared before the next load and never dereferenced, because that load replaces the
    // picture.
    const Gdiplus::Image* first = image.m_pImage;
    image.LoadImageFile(CString());
    EXPECT_EQ(image.m_pImage, first);
    image.LoadImageFile(CString(folder.dir.filePath("gone.png")));
    ASSERT_TRUE(image.m_pImage);
    EXPECT_FALSE(image.m_pImage->IsValid());
}

TEST(ImageObject, QuarterTurns)
{
    PictureFolder folder;
    // Bounds turn about their centre in integer arithmetic. (0, 0, 7, 3) has the centre (3, 1) and
    // half sizes 3 and 1; swapping the halves gives left 3 - 1 = 2, top 1 - 3 = -2, right 4 and
    // bottom 4, so a 7 x 3 box becomes 2 x 6.
    struct Case {
        int angle;
        CRect before;
        CRect after;
        // The red column tells the direction: a turn by 90 brings the bottom left pixel, red, to
        // the top left, and a turn by -90 brings the top right one, blue.
        uint32_t topLeft;   // the picture's pixel (0, 0) after the turn
        UINT width;
    } cases[] = {
        {90, CRect(10, 20, 110, 60), CRect(40, -10, 80, 90), 0xFFFF0000, 2},
        {-90, CRect(10, 20, 110, 60), CRect(40, -10, 80, 90), 0xFF0000FF, 2},
        {45, CRect(0, 0, 10, 3), CRect(4, -4, 6, 6), 0xFFFF0000, 4},   // bounds swap, pixels stay
        {90, CRect(0, 0, 7, 3), CRect(2, -2, 4, 4), 0xFFFF0000, 2},    // halves truncate
    };
    for (const Case& c : cases) {
        CImageObject image{CString(folder.Write("q.png"))};
        image.m_rcBounds = c.before;
        image.RotateQuarter(c.angle);
        EXPECT_EQ(image.m_rcBounds, c.after) << c.angle;
        // A real quarter turn makes the 4 x 2 picture 2 wide, while 45 leaves it 4 wide although
        // the bounds have swapped.
        EXPECT_EQ(image.m_pImage->GetWidth(), c.width) << c.angle;
        EXPECT_EQ(PixelOf(image, 0, 0), c.topLeft) << c.angle;
    }
    // Without a picture the bounds still turn.
    CImageObject empty;
    empty.m_rcBounds = CRect(10, 20, 110, 60);
    empty.RotateQuarter(90);
    EXPECT_EQ(empty.m_rcBounds, CRect(40, -10, 80, 90));
}

TEST(ImageObject, Copies)
{
    FakePageView page;
    PictureFolder folder;
    CImageObject source{CString(folder.Write("c.png"))};
    source.m_rcBounds = CRect(5, 6, 45, 26);
    // The flags and effects set here differ from the values expected in the copies that drop them,
    // so a field carried over by mistake shows up.
    source.m_nBrightness = -20;
    source.m_nRotation = 30;
    source.m_nClipShape = 2;
    source.m_bImageShadow = TRUE;
    source.m_nBorderStyle = 2;
    source.m_fLineWidth = 4.0f;
    source.m_bSelected = TRUE;
    source.m_bLocked = TRUE;
    source.m_bImageModified = TRUE;
    source.m_bEditPerspective = TRUE;

    // Full copy with its own pixels.
    CImageObject clone(source, TRUE);
    EXPECT_NE(clone.m_strId.ToQString(), source.m_strId.ToQString());
    EXPECT_EQ(clone.m_nBrightness, -20);
    EXPECT_EQ(clone.m_nClipShape, 2);
    EXPECT_TRUE(clone.m_bSelected);
    EXPECT_TRUE(clone.m_bImageModified);
    EXPECT_FALSE(clone.m_bEditPerspective) << "the perspective drag is not copied";
    ASSERT_TRUE(clone.HasBitmapPixels());
    EXPECT_NE(clone.m_pImage, source.m_pImage);
    // Pixel (0, 0) is red in the file; turning it green in the clone would show in the source if
    // the two shared a bitmap.
    clone.GetBitmap()->SetPixel(0, 0, Gdiplus::Color(0xFF00FF00));
    EXPECT_EQ(PixelOf(source, 0, 0), 0xFFFF0000u) << "the clone owns its pixels";
    // With FALSE the copy holds a null picture, not the invalid object that a failed load leaves.
    EXPECT_EQ(CImageObject(source, FALSE).m_pImage, nullptr);
    CImageObject noPicture;
    EXPECT_EQ(CImageObject(noPicture, TRUE).m_pImage, nullptr);

    // Light copy of an image with a picture: placement and border only.
    const CImageObject light(source, CImageObject::LightCopyTag{});
    EXPECT_EQ(light.m_rcBounds, source.m_rcBounds);
    EXPECT_EQ(light.m_nBorderStyle, 2);
    EXPECT_EQ(light.m_fLineWidth, 4.0f);
    EXPECT_EQ(light.m_strName.ToQString(), "c.png");
    EXPECT_TRUE(light.m_bPngGif);
    EXPECT_EQ(light.m_pImage, nullptr);
    // The name survives but the path does not, because the source has its picture; the path is
    // carried only in the case without one, tested below.
    EXPECT_TRUE(light.m_strFilePath.IsEmpty());
    EXPECT_TRUE(light.m_strExtension.IsEmpty());
    EXPECT_EQ(light.m_nBrightness, 0);
    EXPECT_EQ(light.m_nRotation, 0);
    EXPECT_EQ(light.m_nClipShape, 0);
    EXPECT_FALSE(light.m_bImageShadow);
    EXPECT_FALSE(light.m_bSelected);
    EXPECT_FALSE(light.m_bLocked);
    EXPECT_FALSE(light.m_bImageModified);
    // The perspective corners follow the copied bounds: index 3 is the bottom right, (45, 26) for
    // bounds (5, 6, 45, 26).
    EXPECT_EQ(light.m_ptPerspective[3], Gdiplus::PointF(45.0f, 26.0f));

    // Light copy of an image without a picture carries its path and is marked modified.
    CImageObject pathOnly;
    pathOnly.m_strFilePath = CString("/pictures/sea.jpeg");
    const CImageObject lightPath(pathOnly, CImageObject::LightCopyTag{});
    EXPECT_EQ(lightPath.m_strFilePath.ToQString(), "/pictures/sea.jpeg");
    // The extension is the last three characters of the path whatever its real length, so .jpeg
    // gives "peg".
    EXPECT_EQ(lightPath.m_strExtension.ToQString(), "peg");
    EXPECT_TRUE(lightPath.m_bImageModified);
}

TEST(ImageObject, ThePageViewCopiesImagesAndReadsTheirFacts)
{
    FakePageView page;
    PictureFolder folder;
    CImageObject image{CString(folder.Write("v.png"))};
    // The copy comes back as an owning pointer to the base type, so it goes straight into a
    // unique_ptr; the dynamic_cast below only looks at it and must not be deleted.
    std::unique_ptr<CDiagramObject> full(CZeltoView::CopyObject(image));
    auto* fullImage = dynamic_cast<CImageObject*>(full.get());
    ASSERT_TRUE(fullImage);
    EXPECT_TRUE(fullImage->HasBitmapPixels());
    std::unique_ptr<CDiagramObject> light(CZeltoView::CopyObjectLight(image));
    auto* lightImage = dynamic_cast<CImageObject*>(light.get());
    ASSERT_TRUE(lightImage);
    EXPECT_EQ(lightImage->m_pImage, nullptr);

    const ObjectFacts facts = GetObjectFacts(image);
    EXPECT_TRUE(facts.bHasPicture);
    EXPECT_EQ(facts.nImageType, 1);
    EXPECT_FALSE(GetObjectFacts(CImageObject()).bHasPicture);
}
