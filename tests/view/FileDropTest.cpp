// Files placed at a point (drops from the library pane, Insert Image, the pending-file tools):
// what each becomes on the page, what fills the object under the point, and the drops that
// must leave the page, the undo history and the modified flag as they were.
#include "core/LibraryRecordFiles.h"
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"
#include "images/CImageObject.h"
#include "libraries/CSymbolObject.h"
#include "platform/gdi/EmfWriter.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/mfc/VirtualKey.h"
#include "shapes/CDrawObject.h"
#include "text/CTextObject.h"
#include "view/DocumentPageFixture.h"

#include <QFile>
#include <QImage>

#include <functional>

namespace {

// Adds files on disk and objects under a fixed drop point to the document page. The members have
// to be public: the lambdas in the case tables reach them through a FileDrop&, and protected
// access from a test's derived class would not allow that.
class FileDrop : public DocumentPage {
public:
    void SetUp() override
    {
        // Must come first, because it creates the view that the conversion below asks.
        DocumentPage::SetUp();
        // The same spot in page coordinates. InsertFileAt, DropShapeAt and OnLButtonDown are given
        // the client point kDrop, while object bounds and InsertSymbolAt use m_at. It is worked
        // out once, so a test that scrolled or zoomed would have to compute it again.
        m_at = m_view->ClientToPage(kDrop);
    }
    // Writes a PNG of one opaque colour, so that a painted texture can be recognised from any
    // single pixel whatever its tiling offset. A failed save is reported with EXPECT, since ASSERT
    // cannot be used in a function that returns a value.
    QString Picture(const QString& name, int w, int h)
    {
        QImage pixels(w, h, QImage::Format_ARGB32);
        pixels.fill(0xFF336699);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(pixels.save(path, "PNG"));
        return path;
    }
    // Writes the bytes unchanged whatever the extension says, which lets a .png hold plain text.
    // The file is closed when f goes out of scope, so its content is on disk before a caller hands
    // the path to the view.
    QString File(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // An object whose bounds hold the drop point.
    template <class T>
    T* Under(T* o)
    {
        // Replaces the bounds the constructor set with a box of 70 by 60 that holds the point 10
        // in from its left and top edges.
        o->m_rcBounds = CRect(m_at.x - 10, m_at.y - 10, m_at.x + 60, m_at.y + 50);
        // Goes straight into the list, so no undo step is recorded and the tests can count the
        // drop's steps alone.
        m_view->m_objects.AddTail(o);
        return o;
    }
    // Index 0 is the object added first, the bottom one. Past the end the result is null, which a
    // dynamic_cast passes on as null, so a caller should check the count or the pointer before
    // using it.
    CDiagramObject* At(int index)
    {
        POSITION pos = m_view->m_objects.FindIndex(index);
        return pos ? static_cast<CDiagramObject*>(m_view->m_objects.GetAt(pos)) : nullptr;
    }

    static constexpr CPoint kDrop{300, 200};
    CPoint m_at;
};

TEST_F(FileDrop, WhatADroppedPictureBecomes)
{
    const QString png = Picture("wood.png", 24, 16);
    struct Case {
        const char* name;
        // Left empty for a drop on a bare page. The loop ignores the returned object and finds it
        // again through At.
        std::function<CDiagramObject*(FileDrop&)> under; // what lies under the point, if anything
        int objects;                                       // on the page after the drop
        int steps;                                         // undo steps the drop recorded
        std::function<void(FileDrop&, const char*)> check;
    };
    const Case cases[] = {
        {"an unfilled shape takes the picture as its texture",
         [](FileDrop& t) { return t.Under(new CDrawObject(4, 1, 2, 1.0f, 0, 0, FALSE, 0, 0, 0, 10, 10)); }, 1, 1,
         [&](FileDrop& t, const char* name) {
             // The shape was built unfilled, so the drop has to switch the fill on as well as set
             // the type to 5 and keep the path.
             const CDiagramObject* s = t.At(0);
             EXPECT_EQ(s->m_nFillType, 5) << name;
             EXPECT_TRUE(s->m_bFilled) << name;
             EXPECT_EQ(s->m_strTextureFile.ToQString(), png) << name;
         }},
        {"a filled text box takes it as its texture",
         [](FileDrop& t) {
             // Mode 0 with fill type 1 makes the text a target. The next case differs only in the
             // mode, so the two together show that the mode decides.
             auto* text = new CTextObject();
             text->m_nTextMode = 0;
             text->m_nFillType = 1;
             return t.Under(text);
         },
         1, 1,
         [&](FileDrop& t, const char* name) {
             const auto* text = dynamic_cast<const CTextObject*>(t.At(0));
             ASSERT_NE(text, nullptr);
             EXPECT_EQ(text->m_nFillType, 5) << name;
             EXPECT_EQ(text->m_strTextureFile.ToQString(), png) << name;
             // For a text, the drop must leave m_bBullets set along with the fill type and the
             // path.
             EXPECT_TRUE(text->m_bBullets) << name;
         }},
        {"a paragraph text is no target: a new image goes on top",
         [](FileDrop& t) {
             // With mode 1 the text is passed over even though it is filled, and the drop goes on
             // to place an image: two objects, one step, and the text's fill type still 1.
             auto* text = new CTextObject();
             text->m_nTextMode = 1;
             text->m_nFillType = 1;
             return t.Under(text);
         },
         2, 1, [](FileDrop& t, const char* name) { EXPECT_EQ(t.At(0)->m_nFillType, 1) << name; }},
        {"an open unfilled curve is found as the target and takes nothing",
         [](FileDrop& t) {
             // The first leg passes close to the drop point: 10 units in from the left it is about
             // 8.6 down, and the point is 10 down. The curve is therefore found, which ends the
             // search, but being open and unfilled it takes no texture. No image is placed
             // instead, hence one object and no step.
             Gdiplus::PointF points[] = {{float(t.m_at.x - 10), float(t.m_at.y - 10)},
                                         {float(t.m_at.x + 60), float(t.m_at.y + 50)},
                                         {float(t.m_at.x + 60), float(t.m_at.y - 10)}};
             auto* curve = new CCurveObject(points, 3, 1, 0, 1.0f, 0, 0, 0);
             curve->m_nFillType = 0;
             t.m_view->m_objects.AddTail(curve);
             return curve;
         },
         1, 0,
         [](FileDrop& t, const char* name) {
             EXPECT_EQ(t.At(0)->m_nFillType, 0) << name;
             EXPECT_TRUE(t.At(0)->m_strTextureFile.IsEmpty()) << name;
         }},
        {"an unfilled shape on a hidden layer is passed over",
         [](FileDrop& t) {
             // The layer is both in use and hidden, so the shape assigned to it below cannot be
             // the target. The drop behaves as on a bare page and adds an image above the shape.
             t.m_view->m_layers[1].bInUse = TRUE;
             t.m_view->m_layers[1].bVisible = FALSE;
             auto* s = t.Under(new CDrawObject(4, 1, 2, 1.0f, 0, 0, FALSE, 0, 0, 0, 10, 10));
             s->m_nLayer = 1;
             return s;
         },
         2, 1, [](FileDrop& t, const char* name) { EXPECT_EQ(t.At(0)->m_nFillType, 0) << name; }},
        {"beside any object: a new image of the picture's size at the point", nullptr, 1, 1,
         [](FileDrop& t, const char* name) {
             auto* image = dynamic_cast<CImageObject*>(t.At(0));
             ASSERT_NE(image, nullptr) << name;
             // The point becomes the top left corner, not the centre, and the size is the
             // picture's 24 by 16 pixels.
             EXPECT_EQ(image->m_rcBounds, CRect(t.m_at.x, t.m_at.y, t.m_at.x + 24, t.m_at.y + 16)) << name;
             EXPECT_TRUE(image->m_bSelected) << name;
             EXPECT_EQ(t.m_view->m_pCurrent, image) << name;
         }},
    };
    for (const Case& c : cases) {
        // Starts each case on an empty page, so that At(0) is the object the case itself put
        // there.
        m_view->ClearPage();
        if (c.under)
            c.under(*this);
        // Read after the page is cleared and set up, so the expected steps are relative to this
        // case and not to the whole run.
        const int steps = m_view->GetUndoIndex();
        m_doc->SetModifiedFlag(FALSE);
        // The first argument goes with the type of file: in these tests 0 is used for .sbm, 1 for
        // .png, 2 for .emf, 3 for .svg and 4 for .jpg.
        m_view->InsertFileAt(1, CString(png), kDrop);
        EXPECT_EQ(m_view->m_objects.GetCount(), c.objects) << c.name;
        EXPECT_EQ(m_view->GetUndoIndex(), steps + c.steps) << c.name;
        // The document may be marked modified only when a step was recorded; a drop that takes no
        // effect must leave both alone.
        EXPECT_EQ(m_doc->IsModified(), c.steps > 0) << c.name;
        c.check(*this, c.name);
    }
}

// A closed curve without a fill takes the picture as a shape does: filled, its texture brush
// loaded, and the picture shows inside it when it is painted.
TEST_F(FileDrop, AClosedUnfilledCurveShowsTheDroppedPicture)
{
    const QString png = Picture("wood.png", 24, 16);
    // The fifth point repeats the first, which is what closes the curve.
    Gdiplus::PointF points[] = {{float(m_at.x - 10), float(m_at.y - 10)},
                                {float(m_at.x + 60), float(m_at.y - 10)},
                                {float(m_at.x + 60), float(m_at.y + 50)},
                                {float(m_at.x - 10), float(m_at.y + 50)},
                                {float(m_at.x - 10), float(m_at.y - 10)}};
    auto* curve = new CCurveObject(points, 5, CURVE_POLYLINE, 0, 1.0f, 0, RGB(0, 0, 0), RGB(255, 255, 255));
    // Stops here if the curve is open, as an open unfilled curve takes no texture and the later
    // checks would fail for the wrong reason.
    ASSERT_TRUE(curve->m_bClosed);
    curve->m_nFillType = 0;
    m_view->m_objects.AddTail(curve);
    m_view->InsertFileAt(1, CString(png), kDrop);
    ASSERT_EQ(m_view->m_objects.GetCount(), 1) << "no image is placed";
    EXPECT_EQ(curve->m_nFillType, 5);
    EXPECT_TRUE(curve->m_bFilled);
    EXPECT_EQ(curve->m_strTextureFile.ToQString(), png);
    // Setting the path and the type is not enough to paint: the brush has to be loaded during the
    // drop.
    EXPECT_NE(curve->m_pTextureBrush, nullptr);
    EXPECT_EQ(m_view->GetUndoIndex(), 1);

    // Large enough to hold the whole curve, whose far corner lies at 60 and 50 from the point.
    Gdiplus::Bitmap page(m_at.x + 100, m_at.y + 100);
    {
        // The inner scope ends the Graphics before the pixel is read, so the drawing is complete
        // by then.
        Gdiplus::Graphics graphics(&page);
        curve->DrawToGraphics(&graphics);
    }
    Gdiplus::Color inside;
    // The centre of the curve: halfway between -10 and 60 is 25, and halfway between -10 and 50 is
    // 20. The outline cannot reach it, so the colour comes from the texture.
    page.GetPixel(m_at.x + 25, m_at.y + 20, &inside);
    EXPECT_EQ(inside.GetValue(), 0xFF336699u);
}

// Files that hold nothing to place: no object, no texture, no step, no modified flag, on an
// empty page and over an unfilled shape alike.
TEST_F(FileDrop, AFileWithoutAPictureOrDrawingChangesNothing)
{
    // The files fail in different ways: empty, missing, bytes that are no picture, XML with an
    // unclosed element, and a valid SVG whose only element is an image, which the import leaves
    // out. The last row has no path at all.
    const struct {
        int kind;
        QString path;
    } drops[] = {
        {1, File("empty.png", "")},
        {1, m_dir.filePath("missing.png")},
        {4, File("text.jpg", "not a picture at all")},
        {2, File("empty.emf", "")},
        {3, File("empty.svg", "")},
        {3, File("broken.svg", "<svg><rect></svg>")},
        {3, File("nothing.svg", "<svg xmlns='http://www.w3.org/2000/svg'><image href='a.png'/></svg>")},
        {1, QString()},
    };
    for (bool overShape : {false, true}) {
        m_view->ClearPage();
        CDrawObject* shape = nullptr;
        if (overShape)
            shape = Under(new CDrawObject(4, 1, 2, 1.0f, 0, 0, FALSE, 0, 0, 0, 10, 10));
        // The drops share one page without clearing it, since each must leave it as found. A drop
        // that does change something can therefore make the following rows fail too.
        for (const auto& d : drops) {
            const int steps = m_view->GetUndoIndex();
            m_doc->SetModifiedFlag(FALSE);
            m_view->InsertFileAt(d.kind, CString(d.path), kDrop);
            EXPECT_EQ(m_view->m_objects.GetCount(), overShape ? 1 : 0) << d.path.toStdString();
            EXPECT_EQ(m_view->GetUndoIndex(), steps) << d.path.toStdString();
            EXPECT_FALSE(m_doc->IsModified()) << d.path.toStdString();
            if (shape) {
                EXPECT_EQ(shape->m_nFillType, 0) << d.path.toStdString();
                EXPECT_TRUE(shape->m_strTextureFile.IsEmpty()) << d.path.toStdString();
            }
        }
    }
    // The pending SVG of the library tool says so.
    m_view->m_strPendingFile = CString(m_dir.filePath("broken.svg"));
    m_view->m_nToolMode = 9;
    EXPECT_FALSE(m_view->InsertPendingSvg());
}

// A damaged record places nothing, even with the outline of an earlier read still in the
// shared buffer.
TEST_F(FileDrop, ADamagedSymbolRecordPlacesNothing)
{
    // All zeros at the full record size; the tests fill in just the integers at offsets 0 and 4,
    // the second being the number of points.
    QByteArray record(kSymbolRecordSize, '\0');
    // Writes the value as four bytes, lowest first: 3 becomes 03 00 00 00 and -5 becomes FB FF FF
    // FF. The cast to unsigned keeps the shift of a negative value well defined.
    const auto setInt = [](QByteArray& bytes, int at, int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
    };
    QByteArray tooMany = record, negative = record, good = record;
    setInt(tooMany, 0, 1);
    // One more point than a record can hold, the smallest count that has to be refused.
    setInt(tooMany, 4, kMaxRecordPoints + 1);
    setInt(negative, 0, 1);
    // A negative count would pass a check that tests only the upper limit.
    setInt(negative, 4, -5);
    setInt(good, 0, 1);
    setInt(good, 4, 3);
    const QString files[] = {File("many.sbm", tooMany), File("negative.sbm", negative),
                             File("short.sbm", good.left(kSymbolRecordSize / 2)), File("none.sbm", "")};
    for (const QString& path : files) {
        // A stale outline of three points in the buffer.
        g_symbolRecord = SymbolFileRecord();
        // Set again for each file, because the read in the previous round may have changed the
        // shared buffer. If a failed read were taken for a good one, these points would place a
        // symbol 40 wide and 30 high.
        g_symbolRecord.count = 3;
        g_symbolRecord.points[1] = Gdiplus::PointF(40, 0);
        g_symbolRecord.points[2] = Gdiplus::PointF(40, 30);
        m_doc->SetModifiedFlag(FALSE);
        // Both ways in are tried on each file: this call takes the path, the client point and the
        // symbol number directly, while InsertSymbolAt takes page coordinates and reads the path
        // and number from the pending fields.
        m_view->InsertFileAt(0, CString(path), kDrop, 1);
        m_view->m_strPendingSymbolFile = CString(path);
        m_view->m_nPendingSymbolId = 1;
        EXPECT_FALSE(m_view->InsertSymbolAt(m_at.x, m_at.y)) << path.toStdString();
        EXPECT_EQ(m_view->m_objects.GetCount(), 0) << path.toStdString();
        EXPECT_EQ(m_view->GetUndoIndex(), 0) << path.toStdString();
        EXPECT_FALSE(m_doc->IsModified()) << path.toStdString();
    }
    // The whole record places its symbol.
    m_view->InsertFileAt(0, CString(File("good.sbm", good)), kDrop, 1);
    EXPECT_EQ(m_view->m_objects.GetCount(), 1);
    EXPECT_NE(dynamic_cast<CSymbolObject*>(At(0)), nullptr);
}

TEST_F(FileDrop, AMetafileBecomesAPictureOfItsFrameSize)
{
    Emf::EmfWriter emf;
    emf.SelectObject(emf.CreateBrush(0, RGB(255, 0, 0)));
    // The second rectangle given to Finish is the frame, in hundredths of a millimetre. At 96 dots
    // per inch, 1323 is 13.23 mm or 50 pixels, and 794 is 7.94 mm or 30 pixels, the size expected
    // of the image below.
    emf.AddBox(Emf::EMR_RECTANGLE, {0, 0, 50, 30});
    const std::vector<uint8_t> bytes = emf.Finish({0, 0, 50, 30}, {0, 0, 1323, 794});
    const QString path = File("box.emf", QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    m_view->InsertFileAt(2, CString(path), kDrop);
    ASSERT_EQ(m_view->m_objects.GetCount(), 1);
    auto* image = dynamic_cast<CImageObject*>(At(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_rcBounds, CRect(m_at.x, m_at.y, m_at.x + 50, m_at.y + 30));
    EXPECT_EQ(m_view->GetUndoIndex(), 1);
}

TEST_F(FileDrop, AnSvgKeepsItsCoordinatesLeavesOutImagesAndGoesWithOneUndo)
{
    const QString svg = File("drawing.svg", "<svg xmlns='http://www.w3.org/2000/svg'>"
                                            "<rect x='300' y='320' width='50' height='40'/>"
                                            "<image x='0' y='0' width='10' height='10' href='a.png'/>"
                                            "<ellipse cx='100' cy='120' rx='30' ry='20'/></svg>");
    // An unfilled shape under the point takes no drawing as its texture.
    CDrawObject* shape = Under(new CDrawObject(4, 1, 2, 1.0f, 0, 0, FALSE, 0, 0, 0, 10, 10));
    m_view->InsertFileAt(3, CString(svg), kDrop);
    // The shape already there plus the rectangle and the ellipse; the image element adds nothing.
    ASSERT_EQ(m_view->m_objects.GetCount(), 3);
    EXPECT_EQ(shape->m_nFillType, 0);
    // The drawn objects follow in file order and ignore the drop point: the rectangle stays at its
    // own x and y.
    EXPECT_EQ(At(1)->m_rcBounds.TopLeft(), CPoint(300, 320));
    // The ellipse's corner is its centre less its radii: 100 - 30 is 70 and 120 - 20 is 100.
    EXPECT_EQ(At(2)->m_rcBounds.TopLeft(), CPoint(70, 100));
    EXPECT_EQ(m_view->GetUndoIndex(), 1);
    EXPECT_TRUE(m_doc->IsModified());
    // Both drawn objects belong to one step, so a single undo removes them and leaves the shape,
    // which was added without a step.
    m_view->OnUndo();
    EXPECT_EQ(m_view->m_objects.GetCount(), 1);
}

} // namespace

// The picture tool of the library panes: a click places the pending picture at its own size,
// a drop from the shape library at 120 x 100, each as one step of a selected, current image;
// a file that holds no picture places nothing and leaves the tool armed.
TEST_F(FileDrop, ThePendingPictureIsPlacedByAClickOrADrop)
{
    const QString png = Picture("router.png", 24, 16);
    struct Case {
        const char* name;
        QString file;
        std::function<void(FileDrop&)> place;
        CSize size; // zero when nothing is placed
    };
    const auto click = [](FileDrop& t) { t.m_view->OnLButtonDown(MK_LBUTTON, kDrop); };
    // Returns the action for a table row. Group and category are captured by value, because they
    // are parameters that are gone by the time the row runs.
    const auto drop = [](int group, int category) {
        return [group, category](FileDrop& t) {
            // DropShapeAt is passed only the category, so the group has to be set on the view
            // beforehand.
            t.m_view->m_nToolGroup = group;
            t.m_view->DropShapeAt(category, kDrop.x, kDrop.y);
        };
    };
    const Case cases[] = {
        {"a click", png, click, CSize(24, 16)},
        {"a network item dropped", png, drop(7, 61), CSize(120, 100)},
        {"a direction map dropped", png, drop(15, 67), CSize(120, 100)},
        {"a global map dropped", png, drop(15, 79), CSize(120, 100)},
        {"a click on a missing file", m_dir.filePath("missing.png"), click, CSize()},
        {"a click on a text file", File("notes.png", "not a picture"), click, CSize()},
        {"a drop of a missing file", m_dir.filePath("missing.png"), drop(7, 62), CSize()},
        {"a click without a file", QString(), click, CSize()},
    };
    for (const Case& c : cases) {
        m_view->ClearPage();
        // Armed again in every round, since a successful placement puts the tool back to mode 0.
        m_view->m_nToolMode = 5;
        m_view->m_strPendingImage = CString(c.file);
        m_doc->SetModifiedFlag(FALSE);
        const int steps = m_view->GetUndoIndex();
        c.place(*this);
        // Holds for both outcomes: the pending path survives a placement as well as a failure.
        EXPECT_EQ(m_view->m_strPendingImage.ToQString(), c.file) << c.name;
        // A zero width marks the rows that place nothing. They end here, before the checks that
        // need an image.
        if (c.size.cx == 0) {
            EXPECT_EQ(m_view->m_objects.GetCount(), 0) << c.name;
            EXPECT_EQ(m_view->GetUndoIndex(), steps) << c.name;
            EXPECT_FALSE(m_doc->IsModified()) << c.name;
            continue;
        }
        ASSERT_EQ(m_view->m_objects.GetCount(), 1) << c.name;
        auto* image = dynamic_cast<CImageObject*>(At(0));
        ASSERT_NE(image, nullptr) << c.name;
        // A click keeps the picture's 24 by 16, while a drop stretches the same file to 120 by
        // 100; in both cases m_at is the top left corner.
        EXPECT_EQ(image->m_rcBounds, CRect(m_at, c.size)) << c.name;
        EXPECT_EQ(image->m_strFilePath.ToQString(), c.file) << c.name;
        EXPECT_TRUE(image->m_bSelected) << c.name;
        EXPECT_EQ(m_view->m_pCurrent, image) << c.name;
        EXPECT_EQ(m_view->m_nToolMode, 0) << c.name;
        EXPECT_EQ(m_view->GetUndoIndex(), steps + 1) << c.name;
        EXPECT_TRUE(m_doc->IsModified()) << c.name;
        m_view->OnUndo();
        EXPECT_EQ(m_view->m_objects.GetCount(), 0) << c.name;
    }
}

// The other map pages drop their drawing, and a character item of the science pages drops
// its character.
TEST_F(FileDrop, MapDrawingsAndCharactersDropFromTheShapeLibrary)
{
    // Category 76 of group 15 takes its drawing from m_strPendingFile, whereas categories 67 and
    // 79 of the same group take a picture from m_strPendingImage.
    m_view->m_strPendingFile = CString(File(
        "Chile.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect x='10' y='20' width='30' height='40'/></svg>"));
    m_view->m_nToolGroup = 15;
    m_view->DropShapeAt(76, kDrop.x, kDrop.y);
    ASSERT_EQ(m_view->m_objects.GetCount(), 1);
    EXPECT_EQ(At(0)->m_rcBounds.left, 10) << "by the drawing's own coordinates";

    m_view->m_nToolGroup = 20;
    // Font and character code are read from the view at the drop, so both must be set before
    // DropShapeAt.
    m_view->m_strToolFontName = CString(u"Symbol");
    m_view->m_nToolCharCode = 97;
    m_view->DropShapeAt(123, kDrop.x, kDrop.y);
    // The page was not cleared, so the map's rectangle is still object 0 and the character is
    // object 1.
    ASSERT_EQ(m_view->m_objects.GetCount(), 2);
    auto* symbol = dynamic_cast<CSymbolObject*>(At(1));
    ASSERT_NE(symbol, nullptr);
    // A dropped character gets a box of 20 by 20 with its top left corner at the point, unlike the
    // map drawing, which ignored it.
    EXPECT_EQ(symbol->m_rcBounds, CRect(m_at, CSize(20, 20)));
}
