// Pictures from files on the page: Insert Image, files placed at a point, pictures dropped on
// an object that takes them, and pasted pictures becoming image objects.
#include "document/CZeltoDoc.h"
#include "images/CImageObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Image.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/Profile.h"
#include "shapes/CDrawObject.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"
#include "view/DocumentPageFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds picture files on disk to the page fixture. They land in the fixture's temporary directory,
// so two pictures of one test need different names, or the later save overwrites the earlier file.
class ImagePage : public DocumentPage {
public:
    // The format is passed apart from the name, so a test can vary the spelling of the extension
    // without changing the content: chosen.PNG is written with the format "PNG" like the others.
    // Returns the full path, ready to hand to the view.
    QString Picture(const QString& name, int w, int h, const char* format = "PNG")
    {
        QImage pixels(w, h, QImage::Format_ARGB32);
        // One opaque colour is enough, because the tests that use this helper look at size, name
        // and the presence of pixels, not at colours.
        pixels.fill(0xFF336699);
        const QString path = m_dir.filePath(name);
        pixels.save(path, format);
        return path;
    }
    CImageObject* ImageAt(int index)
    {
        // Null when the index is past the end of the list, and also when the object there is of
        // another class, so a non-null result proves both place and type.
        POSITION pos = m_view->m_objects.FindIndex(index);
        return pos ? dynamic_cast<CImageObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetAt(pos))) : nullptr;
    }
};

}

TEST(InsertKind, FromTheLastThreeCharacters)
{
    // Case is ignored, as JPG, PNG and Svg show. Three characters suffice for photo.jpeg too: its
    // tail is "peg", and it gives 4 like jpg, bmp and tif.
    struct Case {
        const char* path;
        int kind;
    } cases[] = {
        {"/p/photo.jpeg", 4}, {"/p/a.JPG", 4}, {"/p/b.bmp", 4}, {"/p/c.PNG", 1}, {"/p/d.gif", 1},
        {"/p/e.Svg", 3},      {"/p/f.EMF", 2}, {"/p/g.wmf", 2}, {"/p/h.tif", 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CZeltoView::InsertKindOfPath(CString(c.path)), c.kind) << c.path;
}

TEST_F(ImagePage, APictureIsPlacedAtItsOwnSizeAsOneStep)
{
    const QString path = Picture("photo.jpg", 64, 48, "JPG");
    // InsertFileAt takes a point in client coordinates while objects store page coordinates, so
    // the expected corner has to go through the same conversion.
    const CPoint at = m_view->ClientToPage(CPoint(200, 100));
    m_view->InsertFileAt(4, CString(path), CPoint(200, 100));
    ASSERT_EQ(m_view->m_objects.GetCount(), 1);
    CImageObject* image = ImageAt(0);
    ASSERT_TRUE(image);
    // One pixel becomes one page unit: the 64 by 48 picture reaches from the converted point to 64
    // right and 48 down of it.
    EXPECT_EQ(image->m_rcBounds, CRect(at.x, at.y, at.x + 64, at.y + 48));
    // Corner 3 of the perspective points is the bottom right one. It must agree with the bounds
    // from the start, before any distortion.
    EXPECT_EQ(image->m_ptPerspective[3], Gdiplus::PointF(float(at.x + 64), float(at.y + 48)));
    EXPECT_TRUE(image->m_bSelected);
    EXPECT_EQ(m_view->m_pCurrent, image);
    EXPECT_EQ(image->m_nPage, m_view->m_nPageIndex);
    EXPECT_EQ(m_view->m_nUndoIndex, 1);
    EXPECT_TRUE(m_doc->IsModified());
    m_view->OnUndo();
    EXPECT_EQ(m_view->m_objects.GetCount(), 0);
    m_view->OnRedo();
    ASSERT_EQ(m_view->m_objects.GetCount(), 1);
    // The object is looked up again after Undo and Redo instead of through the earlier pointer,
    // which need not survive the round trip.
    ASSERT_TRUE(ImageAt(0));
    EXPECT_TRUE(ImageAt(0)->HasBitmapPixels()) << "redo puts back the picture";

    // An empty path, or a file that cannot be read, places nothing.
    m_view->InsertFileAt(4, CString(), CPoint(0, 0));
    EXPECT_EQ(m_view->m_objects.GetCount(), 1);
    // The point lies away from the picture already placed, so the unchanged count comes from the
    // unreadable file and not from another object taking it.
    m_view->InsertFileAt(1, CString(m_dir.filePath("missing.png")), CPoint(500, 400));
    EXPECT_EQ(m_view->m_objects.GetCount(), 1);
}

TEST_F(ImagePage, ADroppedPictureFillsTheObjectThatTakesIt)
{
    // An empty picture frame under the point takes the picture.
    auto* frame = new CImageObject();
    const CPoint at = m_view->ClientToPage(CPoint(200, 100));
    // The frame starts 10 units left of and above the drop point, so the point is inside. Its size
    // of 100 by 80 differs from the 20 by 10 picture, which lets the bounds check below tell a
    // kept frame from a resized one.
    frame->m_rcBounds = CRect(at.x - 10, at.y - 10, at.x + 90, at.y + 70);
    // Rotation, lock and clip shape start at values other than their defaults, so that the checks
    // after the drop can see each one reset.
    frame->m_nRotation = 30;
    frame->m_bLocked = TRUE;
    frame->m_nClipShape = 2;
    m_view->m_objects.AddTail(frame);
    const QString path = Picture("fill.png", 20, 10);
    // Cleared after the frame is set up, so that the modified flag checked below can come from the
    // drop alone.
    m_doc->SetModifiedFlag(FALSE);
    m_view->InsertFileAt(1, CString(path), CPoint(200, 100));
    // Still one object: the picture went into the frame instead of becoming a second image.
    ASSERT_EQ(m_view->m_objects.GetCount(), 1);
    CImageObject* filled = ImageAt(0);
    ASSERT_TRUE(filled->HasBitmapPixels());
    EXPECT_EQ(filled->m_nImageType, 1);
    EXPECT_EQ(filled->m_rcBounds, CRect(at.x - 10, at.y - 10, at.x + 90, at.y + 70)) << "the frame keeps its size";
    EXPECT_EQ(filled->m_nRotation, 0);
    EXPECT_FALSE(filled->m_bLocked);
    EXPECT_EQ(filled->m_nClipShape, 0);
    // The name is stored without its directory, and the extension without its dot.
    EXPECT_EQ(filled->m_strName.ToQString(), "fill.png");
    EXPECT_EQ(filled->m_strExtension.ToQString(), "png");
    EXPECT_EQ(m_view->m_nUndoIndex, 1);
    EXPECT_TRUE(m_doc->IsModified());
    m_view->OnUndo();
    ASSERT_TRUE(ImageAt(0));
    EXPECT_EQ(ImageAt(0)->m_pImage, nullptr) << "undo gives back the empty frame";

    // A frame that holds a picture does not take another: a new image is placed.
    m_view->OnRedo();
    m_view->InsertFileAt(1, CString(path), CPoint(200, 100));
    EXPECT_EQ(m_view->m_objects.GetCount(), 2);
}

TEST_F(ImagePage, InsertImageRemembersTheChosenFilter)
{
    const QString path = Picture("chosen.PNG", 30, 20);
    std::vector<int> asked;
    QStringList filters;
    // The runner stands in for the user at the file dialog. The index offered must be recorded
    // before it is overwritten, because the same field carries the user's choice back to the view.
    SetFileDialogRunner([&](FileDialogRequest& r) {
        asked.push_back(r.filterIndex);
        filters = r.filters;
        r.chosen = QStringList{path};
        r.filterIndex = 1;
        return true;
    });
    m_view->OnInsertImage();
    ASSERT_EQ(m_view->m_objects.GetCount(), 1);
    EXPECT_TRUE(ImageAt(0)->m_bPngGif) << "kind 1 from the capital extension";
    EXPECT_EQ(ImageAt(0)->m_rcBounds.Width(), 30);
    m_view->OnInsertImage();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], 1) << "the index chosen last";
    // Guards the read of filters[2] below. That filter has to list the extension in small and in
    // capital letters.
    ASSERT_GE(filters.size(), 7);
    EXPECT_TRUE(filters[2].contains("*.png") && filters[2].contains("*.PNG")) << filters[2].toStdString();

    // Replaces the runner that refers to this test's local variables, so none of them is reached
    // after the test ends.
    SetFileDialogRunner([](FileDialogRequest&) { return false; });
    m_view->OnInsertImage();
    EXPECT_EQ(m_view->m_objects.GetCount(), 2) << "Cancel does nothing";
}

TEST_F(ImagePage, PastedPicturesBecomeImages)
{
    const QString path = Picture("pasted.bmp", 12, 8, "BMP");
    // The object is built without being put on the page, so the test owns it and must free it.
    std::unique_ptr<CDiagramObject> made(CZeltoView::MakeImageObject(CString(path), 1, CRect(5, 5, 17, 13)));
    auto* image = dynamic_cast<CImageObject*>(made.get());
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->HasBitmapPixels());
    // The rectangle given is taken as it is. Here it matches the 12 by 8 picture: 17 - 5 = 12 and
    // 13 - 5 = 8. Corner 1 of the perspective points is the top right, (17, 5).
    EXPECT_EQ(image->m_rcBounds, CRect(5, 5, 17, 13));
    EXPECT_EQ(image->m_ptPerspective[1], Gdiplus::PointF(17, 5));
}

TEST_F(ImagePage, PastedTextBecomesATextFrameSelectedAndCurrent)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Pasted words"));
    // Paste puts the frame's top left corner at the last right click, and the new frame is 300 by
    // 100: (40, 60) gives (40, 60, 340, 160).
    m_view->m_ptRightDown = CPoint(40, 60);
    // An empty object clipboard sends Paste to the system clipboard.
    m_view->OnPaste();
    // The system clipboard is shared by the whole process. It is cleared before the first
    // assertion that could leave the test early, so later tests do not paste this text.
    QGuiApplication::clipboard()->clear();
    ASSERT_EQ(m_view->m_objects.GetCount(), 1);
    auto* text = dynamic_cast<CTextObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetHead()));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->m_nKind, OBJ_TEXT);
    EXPECT_EQ(text->m_strText.ToQString(), QStringLiteral("Pasted words"));
    EXPECT_EQ(text->m_rcBounds, CRect(40, 60, 340, 160));
    EXPECT_TRUE(text->m_bSelected);
    EXPECT_EQ(m_view->m_pCurrent, text);
    EXPECT_EQ(text->m_nPage, m_view->GetPageIndex());
    EXPECT_EQ(text->m_nLayer, m_view->GetCurrentLayer());
    ASSERT_EQ(m_view->GetUndoIndex(), 1) << "one creation step";
    EXPECT_EQ(m_view->GetUndoStep(0).nAction, 4);
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(ImagePage, ADroppedPictureTexturesAnUnfilledShape)
{
    auto* shape = new CDrawObject(4, 1, 2, 1.0f, 0, 0, FALSE, 0, 0, 0, 10, 10);
    const CPoint at = m_view->ClientToPage(CPoint(200, 100));
    shape->m_rcBounds = CRect(at.x - 5, at.y - 5, at.x + 50, at.y + 50);
    // Fill type 0 makes the shape unfilled, which is the condition for taking a picture. The drop
    // turns it into 5 and stores the full path as the texture file.
    shape->m_nFillType = 0;
    m_view->m_objects.AddTail(shape);
    const QString path = Picture("wood.png", 8, 8);
    m_view->InsertFileAt(1, CString(path), CPoint(200, 100));
    ASSERT_EQ(m_view->m_objects.GetCount(), 1) << "no image is placed";
    EXPECT_EQ(shape->m_nFillType, 5);
    EXPECT_TRUE(shape->m_bFilled);
    EXPECT_EQ(shape->m_strTextureFile.ToQString(), path);
    // A filled shape takes no picture: a new image goes on top.
    m_view->InsertFileAt(1, CString(path), CPoint(200, 100));
    EXPECT_EQ(m_view->m_objects.GetCount(), 2);
}

namespace {
// A picture red at its first pixel and blue at the others, on the page, selected and current.
CImageObject* AddTwoColourPicture(CZeltoView& view, const QTemporaryDir& dir, int w, int h)
{
    // PNG keeps pixels exactly, so the flip tests can compare colours for equality. The size is
    // part of the file name, which keeps pictures of different sizes apart in one directory.
    QImage pixels(w, h, QImage::Format_ARGB32);
    pixels.fill(0xFF0000FF);
    pixels.setPixel(0, 0, 0xFFFF0000);
    const QString path = dir.filePath(QStringLiteral("p%1x%2.png").arg(w).arg(h));
    pixels.save(path, "PNG");
    auto* image = new CImageObject(CString(path));
    // Ten page units per pixel, so a 2 by 1 picture covers 20 by 10 and a change of bounds would
    // show apart from a change of pixels.
    image->PlaceAt(CRect(0, 0, w * 10, h * 10));
    image->m_bSelected = TRUE;
    view.AddCreatedObject(image);
    return image;
}

uint32_t PixelAt(const CImageObject& image, int x, int y)
{
    // GetPixel delivers the colour through its last argument. GetValue packs it as alpha, red,
    // green, blue, so opaque red reads 0xFFFF0000.
    Gdiplus::Color c;
    image.GetBitmap()->GetPixel(x, y, &c);
    return c.GetValue();
}
}

// Flip Vertically and Flip Horizontally mirror a bitmap's pixels and toggle the image's own
// flag as one modification step; an image without pixels stays as it is.
TEST_F(ImagePage, FlipHorizontallyMirrorsTheBitmapLeftToRight)
{
    CImageObject* image = AddTwoColourPicture(*m_view, m_dir, 2, 1);
    ASSERT_TRUE(image->HasBitmapPixels());
    // Adding the picture may leave steps of its own, so the flip is counted from here. The index
    // is also the position of the next step, which is why GetUndoStep(steps) below is the flip.
    const int steps = m_view->GetUndoIndex();
    m_view->OnFlipHorizontal();
    EXPECT_EQ(PixelAt(*image, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(*image, 1, 0), 0xFFFF0000u);
    EXPECT_TRUE(image->m_bFlipX);
    EXPECT_FALSE(image->m_bFlipY);
    // Mirroring happens inside the frame: the pixels trade places and the bounds stay.
    EXPECT_EQ(image->m_rcBounds, CRect(0, 0, 20, 10));
    EXPECT_EQ(m_view->GetUndoIndex(), steps + 1);
    EXPECT_EQ(m_view->GetUndoStep(steps).nAction, 3);
    // Undone, the picture is as it was.
    m_view->OnUndo();
    // Taken from the list again, because Undo may put back another object than the one `image`
    // points to.
    CImageObject* back = dynamic_cast<CImageObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetTail()));
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->HasBitmapPixels());
    EXPECT_EQ(PixelAt(*back, 0, 0), 0xFFFF0000u);
    EXPECT_FALSE(back->m_bFlipX);
}

TEST_F(ImagePage, FlipVerticallyMirrorsTheBitmapTopToBottomAndTogglesItsFlag)
{
    CImageObject* image = AddTwoColourPicture(*m_view, m_dir, 1, 2);
    m_view->OnFlipVertical();
    EXPECT_EQ(PixelAt(*image, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(*image, 0, 1), 0xFFFF0000u);
    EXPECT_EQ(image->m_bFlipY, 1);
    EXPECT_FALSE(image->m_bFlipV) << "the image's own flag, not the outline flip";
    // Flip Vertically leaves the tool, so the image stays current; twice is the original.
    ASSERT_EQ(m_view->m_pCurrent, image);
    m_view->OnFlipVertical();
    EXPECT_EQ(PixelAt(*image, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(image->m_bFlipY, 0);
}

TEST_F(ImagePage, AnImageWithoutPixelsIsNotFlipped)
{
    // The file is never written, so the object exists on the page but has no pixels. Both commands
    // must then leave flags and undo steps alone, or Undo would gain a step that changes nothing.
    auto* image = new CImageObject(CString(m_dir.filePath(QStringLiteral("missing.png"))));
    image->PlaceAt(CRect(0, 0, 10, 10));
    m_view->AddCreatedObject(image);
    const int steps = m_view->GetUndoIndex();
    m_view->OnFlipVertical();
    m_view->OnFlipHorizontal();
    EXPECT_EQ(m_view->GetUndoIndex(), steps);
    EXPECT_EQ(image->m_bFlipY, 0);
    EXPECT_FALSE(image->m_bFlipX);
}
