// Quarter turns, Same Width and Height, Add Perspective and Crop on a page.
#include "ImageCommandsFixture.h"

#include "platform/mfc/VirtualKey.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

namespace {

using ImageGeometry = ImagePage;

CDrawObject* AddShape(CZeltoView& view, const CRect& r, bool selected)
{
    auto* s = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(1, 2, 3), FALSE, RGB(4, 5, 6), r.left, r.top, r.right, r.bottom);
    s->m_bSelected = selected;
    view.m_objects.AddTail(s);
    return s;
}

TEST_F(ImageGeometry, RotateLeftFourTimesOnAMetafileComesRound)
{
    CImageObject* image = AddImage();
    image->m_nImageType = 2;
    const QImage before = Pixels(*image);
    for (int32_t expected : {-90, -180, -270, 0}) {
        Run(IDC_ROTATELEFT);
        EXPECT_EQ(image->m_nRotation, expected);
    }
    EXPECT_EQ(Steps(), 4);
    EXPECT_EQ(Pixels(*image), before);
    for (int32_t expected : {90, 180, 270, 0}) {
        Run(IDC_ROTATERIGHT);
        EXPECT_EQ(image->m_nRotation, expected);
    }
}

TEST_F(ImageGeometry, RotateOnABitmapTurnsThePixelsAndTheBounds)
{
    CImageObject* image = AddImage(Quadrants(40, 30));
    const QImage before = Pixels(*image);
    Run(IDC_ROTATELEFT);
    EXPECT_EQ(image->m_nRotation, 0);
    EXPECT_EQ(image->m_rcBounds, CRect(105, 75, 135, 115)) << "width and height swap about the centre";
    const QImage turned = Pixels(*image);
    ASSERT_EQ(turned.size(), QSize(30, 40));
    // A quarter turn anticlockwise takes the top-right corner to the top-left.
    EXPECT_EQ(turned.pixel(0, 0), before.pixel(39, 0));
    EXPECT_TRUE(m_doc->IsModified());
    m_view->OnUndo();
    auto* undone = dynamic_cast<CImageObject*>(m_view->m_pCurrent);
    ASSERT_TRUE(undone);
    EXPECT_EQ(Pixels(*undone), before);
}

TEST_F(ImageGeometry, AGroupTurnsAboutItsRectangleCentre)
{
    CDrawObject* a = AddShape(*m_view, CRect(0, 0, 40, 20), true);
    CDrawObject* b = AddShape(*m_view, CRect(60, 40, 100, 80), false);
    CDrawObject* other = AddShape(*m_view, CRect(200, 200, 220, 220), false);
    for (CDrawObject* s : {a, b}) {
        s->m_bGrouped = TRUE;
        s->m_strGroupId = CString("G1");
        s->m_rcGroup = CRect(0, 0, 100, 81);
    }
    m_view->m_pCurrent = a;
    Run(IDC_ROTATERIGHT);
    for (CDrawObject* s : {a, b}) {
        EXPECT_EQ(s->m_nRotation, 90);
        EXPECT_EQ(s->m_ptRotateCenter, CPoint(50, 40));
    }
    EXPECT_EQ(other->m_nRotation, 0);
    EXPECT_EQ(LastStep().pBefore.size(), 2u) << "both members in one step";
    // Only a full turn is folded back: 90 less four quarters is -270.
    for (int i = 0; i < 4; ++i)
        Run(IDC_ROTATELEFT);
    EXPECT_EQ(b->m_nRotation, -270);
    Run(IDC_ROTATELEFT);
    EXPECT_EQ(b->m_nRotation, 0);
}

TEST_F(ImageGeometry, SameWidthAndHeightFollowTheCurrentObject)
{
    CDrawObject* current = AddShape(*m_view, CRect(0, 0, 50, 30), true);
    CDrawObject* selected = AddShape(*m_view, CRect(100, 100, 110, 110), true);
    CDrawObject* unselected = AddShape(*m_view, CRect(200, 200, 210, 210), false);
    m_view->m_pCurrent = current;
    Run(IDC_SAMEWIDTH);
    EXPECT_EQ(selected->m_rcBounds, CRect(100, 100, 150, 110));
    Run(IDC_SAMEHEIGHT);
    EXPECT_EQ(selected->m_rcBounds, CRect(100, 100, 150, 130));
    EXPECT_EQ(unselected->m_rcBounds, CRect(200, 200, 210, 210));
    EXPECT_EQ(LastStep().nAction, 1);

    // With only the current object selected the step is recorded empty.
    selected->m_bSelected = FALSE;
    const int steps = Steps();
    Run(IDC_SAMEWIDTH);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(LastStep().pBefore.empty());
    EXPECT_EQ(current->m_rcBounds, CRect(0, 0, 50, 30));
}

TEST_F(ImageGeometry, AddPerspectiveStartsThePerspectiveTool)
{
    CImageObject* png = AddPng();
    Run(567);
    EXPECT_EQ(Steps(), 0) << "a PNG picture takes no perspective";
    EXPECT_EQ(m_view->m_nToolMode, 0);

    m_view->ClearPage();
    CImageObject* image = AddImage(Quadrants(40, 30));
    image->m_rcBounds = CRect(100, 80, 180, 140);   // stretched to twice its size
    Run(567);
    EXPECT_EQ(m_view->m_nToolMode, 29);
    EXPECT_EQ(image->m_nPerspective, 1);
    EXPECT_TRUE(image->m_bEditPerspective);
    EXPECT_EQ(image->m_rcBounds, CRect(100, 80, 140, 110)) << "back to the picture's own size";
    EXPECT_EQ(image->m_ptPerspective[3].X, 140.0f);
    EXPECT_EQ(image->m_ptPerspective[3].Y, 110.0f);
    EXPECT_EQ(Steps(), 1);
    (void)png;
}

TEST_F(ImageGeometry, CropWritesAFreshFileBesideThePicture)
{
    CImageObject* image = AddImage(Quadrants(40, 30));
    const QString source = m_dir.filePath(QStringLiteral("dog.png"));
    image->m_strFilePath = CString(source);
    image->m_strExtension = CString("jpg");
    // An earlier crop's file is kept.
    QImage(4, 4, QImage::Format_ARGB32).save(m_dir.filePath(QStringLiteral("dog_Crop.png")));
    Run(956);
    EXPECT_EQ(Steps(), 0) << "no selection, no crop";
    m_view->m_nImageSelectShape = 1;
    m_view->m_rcImageSel = CRect(100, 80, 120, 95);
    Run(956);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(image->m_rcBounds, CRect(100, 80, 120, 95));
    EXPECT_EQ(image->m_strFilePath.ToQString(), m_dir.filePath(QStringLiteral("dog_Crop_1.png")));
    EXPECT_EQ(QImage(image->m_strFilePath.ToQString()).size(), QSize(20, 15));
    EXPECT_EQ(QImage(m_dir.filePath(QStringLiteral("dog_Crop.png"))).size(), QSize(4, 4));
}

// A PNG or GIF picture is cropped as any bitmap is, and its crop file keeps its format; a
// name no encoder writes gets a PNG file. Undo gives the whole picture back.
TEST_F(ImageGeometry, CropCutsEveryBitmapPictureAndWritesItsOwnFormat)
{
    const struct {
        const char* file;
        BOOL pngGif;
        const char* written;
        bool exact;   // the file keeps every pixel (not JPEG)
    } cases[] = {
        {"cat.jpg", FALSE, "cat_Crop.jpg", false},
        {"cat.png", TRUE, "cat_Crop.png", true},
        {"cat.gif", TRUE, "cat_Crop.gif", true},
        {"dog.tif", FALSE, "dog_Crop.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        m_view->ClearPage();
        CImageObject* image = AddImage(Quadrants(40, 30));
        image->m_strFilePath = CString(m_dir.filePath(QString::fromLatin1(c.file)));
        image->m_strExtension = CString(QString::fromLatin1(c.file).right(3));
        image->m_bPngGif = c.pngGif;
        m_view->m_nImageSelectShape = 1;
        // The top-right quadrant.
        m_view->m_rcImageSel = CRect(120, 80, 140, 95);
        ASSERT_TRUE(m_view->CanCropImage());
        const int steps = Steps();
        Run(956);
        EXPECT_EQ(Steps(), steps + 1);
        EXPECT_EQ(image->m_rcBounds, CRect(120, 80, 140, 95));
        const QImage kept = Pixels(*image);
        ASSERT_EQ(kept.size(), QSize(20, 15));
        EXPECT_EQ(kept.pixel(0, 0), 0xFFC02040u);
        EXPECT_EQ(kept.pixel(19, 14), 0xFFC02040u);
        EXPECT_TRUE(image->m_bImageModified) << "saving the document keeps the cut pixels";
        const QString written = m_dir.filePath(QString::fromLatin1(c.written));
        EXPECT_EQ(image->m_strFilePath.ToQString(), written);
        const QImage file(written);
        ASSERT_EQ(file.size(), QSize(20, 15));
        if (c.exact) {
            EXPECT_EQ(file.pixel(10, 7), 0xFFC02040u);
        }
        EXPECT_FALSE(m_view->CanCropImage()) << "the marked area is used up";

        m_view->OnUndo();
        auto* whole = dynamic_cast<CImageObject*>(m_view->m_pCurrent);
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(whole->m_rcBounds, CRect(100, 80, 140, 110));
        EXPECT_EQ(Pixels(*whole).size(), QSize(40, 30));
    }
}

// Crop is offered only where it cuts something away, and does nothing, writes nothing and
// records nothing where it is not.
TEST_F(ImageGeometry, CropIsRefusedWhereItWouldCutNothing)
{
    const struct {
        const char* name;
        CRect selection;
        std::function<void(CImageObject&)> make;
    } cases[] = {
        {"a metafile", CRect(120, 80, 140, 95), [](CImageObject& i) { i.m_nImageType = 2; }},
        {"the whole picture", CRect(100, 80, 140, 110), [](CImageObject&) {}},
        {"a band round the whole picture", CRect(90, 70, 150, 120), [](CImageObject&) {}},
        {"beside the picture", CRect(200, 80, 220, 95), [](CImageObject&) {}},
        {"no area marked", CRect(), [](CImageObject&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_view->ClearPage();
        CImageObject* image = AddImage(Quadrants(40, 30));
        image->m_strFilePath = CString(m_dir.filePath(QStringLiteral("bird.png")));
        image->m_bPngGif = TRUE;
        c.make(*image);
        m_view->m_nImageSelectShape = 1;
        m_view->m_rcImageSel = c.selection;
        EXPECT_FALSE(m_view->CanCropImage());
        const int steps = Steps();
        Run(956);
        EXPECT_EQ(Steps(), steps);
        EXPECT_EQ(image->m_rcBounds, CRect(100, 80, 140, 110));
        EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("bird*")}).isEmpty()) << "no file written";
    }
    // A shape current over the marked area of a picture: nothing to crop either.
    m_view->ClearPage();
    AddImage(Quadrants(40, 30));
    m_view->m_pCurrent = AddShape(*m_view, CRect(0, 0, 40, 20), true);
    m_view->m_rcImageSel = CRect(120, 80, 140, 95);
    EXPECT_FALSE(m_view->CanCropImage());
}

TEST_F(ImageGeometry, AfterACropOrHomeSelectionAClickSelectsAgain)
{
    struct Case {
        const char* what;
        bool crop;   // else Home > Selection ends the tool
    };
    for (const Case& c : {Case{"crop", true}, Case{"Home > Selection", false}}) {
        SCOPED_TRACE(c.what);
        m_view->ClearPage();
        CImageObject* image = AddImage(Quadrants(40, 30));
        image->m_strFilePath = CString(m_dir.filePath(QStringLiteral("cat.png")));
        CDrawObject* other = AddShape(*m_view, CRect(300, 300, 360, 340), false);
        const auto client = [this](int x, int y) { return m_view->PageToClient(CRect(x, y, x, y)).TopLeft(); };
        const auto click = [&](int x, int y) {
            m_view->OnLButtonDown(MK_LBUTTON, client(x, y));
            m_view->OnLButtonUp(0, client(x, y));
        };
        // Rectangle selection dragged over the picture.
        Run(925);
        m_view->OnLButtonDown(MK_LBUTTON, client(105, 85));
        m_view->OnMouseMove(MK_LBUTTON, client(115, 92));
        m_view->OnMouseMove(MK_LBUTTON, client(125, 100));
        m_view->OnLButtonUp(0, client(125, 100));
        ASSERT_FALSE(m_view->m_rcImageSel.IsRectEmpty());
        if (c.crop) {
            Run(956);
            EXPECT_EQ(image->m_rcBounds.Width(), 20);
        } else {
            Run(IDC_DESELECTION);
        }
        EXPECT_FALSE(m_view->m_bImageSelect);
        click(330, 320);
        EXPECT_EQ(m_view->m_pCurrent, other) << "another object";
        EXPECT_TRUE(other->m_bSelected);
        EXPECT_FALSE(image->m_bSelected);
        click(600, 600);
        EXPECT_FALSE(other->m_bSelected) << "the empty page";
    }
}

} // namespace
