// Editing a page as a user does, through the main window: keys on the page, the accelerators
// and the ribbon's edit and arrange commands.
#include "AppTestSupport.h"

#include "calendar/CCalendarObject.h"
#include "chart/CGraphObject.h"
#include "connectors/CArrowStyleDlg.h"
#include "app/CMainFrame.h"
#include "connectors/CConnector.h"
#include "images/barcode/CBarCodeDialog.h"
#include "platform/gdiplus/GifEncoder.h"
#include "images/CImageObject.h"
#include "core/CDiagramObject.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/VirtualKey.h"
#include "platform/ui/CRibbonBar.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "support/PlacedTemplate.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// Every test gets a fresh profile, document and shown main window. The helpers act at three
// levels: some write the page's fields directly, Key() sends events to the view widget, and
// Enabled() and PageCommand() go through command routing, so a test can choose which path it
// exercises.
class PageEditingShell : public ::testing::Test {
public:
    void SetUp() override
    {
        // The order matters: the profile comes first so that the document and frame are built
        // under it, and g_pDoc is set before the frame is constructed on the same document.
        m_profile = std::make_unique<TestProfile>();
        m_doc = std::make_unique<CZeltoDoc>();
        g_pDoc = m_doc.get();
        m_frame = std::make_unique<CMainFrame>(m_doc.get());
        // A failed ASSERT leaves only SetUp. GoogleTest then skips the test body but still calls
        // TearDown, which therefore has to cope with members that were never filled.
        ASSERT_TRUE(m_frame->OnCreate());
        m_frame->resize(1000, 700);
        m_frame->show();
        QApplication::processEvents();
        m_page = m_frame->GetTabView()->GetPageView(0);
        m_widget = m_frame->findChild<CZeltoViewWidget*>();
        ASSERT_NE(m_page, nullptr);
        ASSERT_NE(m_widget, nullptr);
    }
    // Undoes SetUp in reverse. The frame holds a raw pointer to the document and so goes first,
    // g_pDoc is cleared so that it does not dangle into the next test, and the profile outlives
    // both.
    void TearDown() override
    {
        m_frame.reset();
        m_doc.reset();
        g_pDoc = nullptr;
        m_profile.reset();
    }
    // A rectangle on the page, selected and current as a click leaves it.
    CDiagramObject* AddRectangle(CRect bounds) { return AddShape(1, bounds); }
    // A basic shape of `kind` (1 rectangle, 3 ellipse) drawn with the shape tool.
    CDiagramObject* AddShape(int32_t kind, CRect bounds)
    {
        // CreateShape gets only the corners as arguments. What it draws comes from these tool
        // fields, so they have to be set before the call, and they stay set afterwards.
        m_page->m_nToolGroup = 4;
        m_page->m_nToolCategory = 1;
        m_page->m_nToolKind = kind;
        m_page->CreateShape(bounds.left, bounds.top, bounds.right, bounds.bottom);
        // The new shape is found by its place: CreateShape is expected to append it, which makes
        // it the tail of the list and the topmost object.
        auto* o = static_cast<CDiagramObject*>(m_page->m_objects.GetTail());
        // Only the new shape is marked here. A test that needs several shapes selected sets the
        // other flags itself or sends Ctrl+A.
        o->m_bSelected = TRUE;
        m_page->m_pCurrent = o;
        m_page->m_bObjectHit = TRUE;
        return o;
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The event goes straight to the view widget, whatever has the focus, and is handled
        // before sendEvent returns. It does not pass through Qt's shortcut handling, so
        // accelerators are triggered through their QAction instead.
        QKeyEvent event(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(m_widget, &event);
    }
    QAction* Accelerator(UINT id) const
    {
        // Actions are matched by the command id kept in their data. An id without an accelerator
        // gives null, so callers assert the result before they trigger it.
        for (QAction* a : m_frame->Accelerators())
            if (a->data().toUInt() == id)
                return a;
        return nullptr;
    }
    // The ribbon's state of a command after an update pass.
    bool Enabled(UINT id)
    {
        // Asks the command handlers directly and reads their answer from the local CCmdUI. It does
        // not refresh the ribbon or the accelerator actions; that takes RunUpdatePass().
        CCmdUI ui(id);
        m_frame->OnCmdMsg(id, CmdMsgKind::Update, &ui);
        return ui.m_bEnabled;
    }
    int Count() const { return m_page->m_objects.GetCount(); }
    // A command of the page's context menu: the page first, then the frame's routing.
    void PageCommand(UINT id)
    {
        if (!m_page->OnCmdMsg(id, CmdMsgKind::Execute, nullptr))
            m_frame->OnCommand(id);
    }
    // `object` on the page, current and selected.
    void MakeCurrent(CDiagramObject* object)
    {
        // The object is appended directly, without a drawing tool, and the callers hand over a raw
        // pointer which they do not delete. Unlike AddShape this leaves m_bObjectHit alone.
        object->m_bSelected = TRUE;
        m_page->m_objects.AddTail(object);
        m_page->m_pCurrent = object;
    }
    void PlaceTemplate(int32_t kind) { MakeCurrent(NewPlacedTemplate(kind)); }

    std::unique_ptr<TestProfile> m_profile;
    std::unique_ptr<CZeltoDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    // Neither pointer is owned. Both are reached through the frame and must not be used once
    // TearDown has destroyed it.
    CZeltoView* m_page = nullptr;
    CZeltoViewWidget* m_widget = nullptr;
};

TEST_F(PageEditingShell, ArrowKeysNudgeAndDeleteRemovesTheSelectedShape)
{
    CDiagramObject* shape = AddRectangle(CRect(100, 100, 200, 150));
    const CPoint scroll = m_page->GetScrollPosition();
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    // Each arrow key moves the shape by one unit: Right takes left from 100 to 101, Down takes top
    // from 100 to 101, and the size stays 100 by 50.
    EXPECT_EQ(shape->m_rcBounds, CRect(101, 101, 201, 151));
    // With a shape selected the arrows belong to the shape, so the view must not scroll as well.
    EXPECT_EQ(m_page->GetScrollPosition(), scroll);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Count(), 0);
    // Undone from the keyboard.
    QAction* undo = Accelerator(ID_EDIT_UNDO);
    ASSERT_NE(undo, nullptr);
    // The nudges came before the delete, so a single undo has to bring the shape back without
    // touching them.
    undo->trigger();
    EXPECT_EQ(Count(), 1);
}

TEST_F(PageEditingShell, CtrlASelectsEveryObjectOfThePage)
{
    AddRectangle(CRect(100, 100, 200, 150));
    AddRectangle(CRect(300, 100, 400, 150));
    // Clears what AddRectangle left selected, so that the count of 2 can only come from Ctrl+A.
    m_page->DeselectAll();
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_page->CountSelected(), 2);
}

TEST_F(PageEditingShell, QAndF2BothAskWhereToExportThePage)
{
    int asked = 0;
    // Counts only requests to save, not to open, and answers false so that no file is chosen and
    // the export goes no further.
    FileDialogRunner previous = SetFileDialogRunner([&asked](FileDialogRequest& r) {
        if (!r.open)
            ++asked;
        return false;
    });
    Key(Qt::Key_Q);
    Key(Qt::Key_F2);
    // The runner holds a reference to the local counter, so the previous one is put back before
    // the test returns.
    SetFileDialogRunner(previous);
    EXPECT_EQ(asked, 2);
}

TEST_F(PageEditingShell, CopyCutAndPasteWorkFromTheKeysAndAreEnabledWithASelection)
{
    // The same two commands are asked before and after a shape is selected, which shows that the
    // selection turns them on rather than their being always enabled.
    EXPECT_FALSE(Enabled(32996));
    EXPECT_FALSE(Enabled(952));
    CDiagramObject* shape = AddRectangle(CRect(100, 100, 200, 150));
    EXPECT_TRUE(Enabled(32996));
    EXPECT_TRUE(Enabled(952));
    EXPECT_TRUE(Enabled(33016));
    QAction* copy = Accelerator(ID_EDIT_COPY);
    QAction* paste = Accelerator(ID_EDIT_PASTE);
    QAction* cut = Accelerator(ID_EDIT_CUT);
    ASSERT_TRUE(copy && paste && cut);
    // The accelerator actions take their enabled state from an update pass, so one is run after
    // the selection or the clipboard changes and before the next action is used.
    m_frame->RunUpdatePass();
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    ASSERT_EQ(m_doc->GetClipboard().size(), 1u);
    m_frame->RunUpdatePass();
    EXPECT_TRUE(Enabled(32997));
    paste->trigger();
    ASSERT_EQ(Count(), 2);
    // The copy lands 10 units right of and below its source, so (100, 100, 200, 150) becomes (110,
    // 110, 210, 160), and it goes on top, at the tail.
    EXPECT_EQ(static_cast<CDiagramObject*>(m_page->m_objects.GetTail())->m_rcBounds, CRect(110, 110, 210, 160));
    // Cut takes the selection (both are selected now) onto the clipboard.
    m_page->DeselectAll();
    // Only the original is selected again, so Cut has one object to take and the pasted copy must
    // remain.
    shape->m_bSelected = TRUE;
    m_page->m_pCurrent = shape;
    m_frame->RunUpdatePass();
    cut->trigger();
    EXPECT_EQ(Count(), 1);
    // The clipboard already held one object from Copy. A size of 1 rather than 2 shows that Cut
    // replaces the contents instead of adding to them.
    EXPECT_EQ(m_doc->GetClipboard().size(), 1u);
}

TEST_F(PageEditingShell, ArrangeCommandsAreEnabledAndWorkFromTheRibbon)
{
    CDiagramObject* first = AddRectangle(CRect(100, 100, 200, 150));
    EXPECT_TRUE(Enabled(IDC_ROTATEANGLE));
    EXPECT_TRUE(Enabled(IDC_FLIPOBJECT));
    EXPECT_TRUE(Enabled(IDC_MIRROROBJECT));
    EXPECT_TRUE(Enabled(IDC_SETTOBACK));
    EXPECT_FALSE(Enabled(IDC_ALIGNTOP)) << "alignment needs a second object";
    CDiagramObject* second = AddRectangle(CRect(300, 40, 350, 90));
    // The second rectangle is already selected and current from AddRectangle. Setting this flag
    // makes two selected objects, which is what the alignment commands wait for.
    first->m_bSelected = TRUE;
    EXPECT_TRUE(Enabled(IDC_ALIGNTOP));
    EXPECT_TRUE(Enabled(IDC_CROSSSPACING));
    m_frame->OnCommand(IDC_ALIGNTOP);
    // The first rectangle rises by 60 to the second one's top at 40. Its height of 50 is kept, so
    // the bottom goes from 150 to 90, and the horizontal position does not change.
    EXPECT_EQ(first->m_rcBounds, CRect(100, 40, 200, 90));
    // One object selected: the drawing order.
    first->m_bSelected = FALSE;
    // The second rectangle is still selected and current, so this command and the flip below act
    // on it. The head of the list is the back of the drawing order.
    m_frame->OnCommand(IDC_SETTOBACK);
    EXPECT_EQ(m_page->m_objects.GetHead(), second);
    m_frame->OnCommand(IDC_FLIPOBJECT);
    EXPECT_TRUE(second->m_bFlipV);
    m_frame->OnCommand(IDC_ROTATEANGLE);
    // Rotation is checked by the tool mode the command leaves the page in, not by a change to the
    // shape.
    EXPECT_EQ(m_page->m_nToolMode, 28);
}

// Ctrl+Z after a boolean operation brings its two circles back shown selected, and the four
// operations are enabled on them and run on them again; so after undoing the deletion of a
// selection.
TEST_F(PageEditingShell, AfterUndoTheRestoredSelectionCanBeCombinedAgain)
{
    constexpr UINT kOperations[] = {ID_COMBINEAS_INTERSECTION, ID_COMBINEAS_ADD, ID_COMBINEAS_SUBTRACT,
                                    ID_COMBINEAS_EXCLUDE};
    CRibbonBar* ribbon = m_frame->GetRibbon();
    QAction* undo = Accelerator(ID_EDIT_UNDO);
    ASSERT_NE(undo, nullptr);
    // Unlike the fixture's Enabled(), this refreshes the ribbon and then reads the state of its
    // own buttons. It is true only if all four operations are on.
    const auto enabled = [&] {
        m_frame->RunUpdatePass();
        return std::all_of(std::begin(kOperations), std::end(kOperations),
                           [&](UINT id) { return ribbon->IsCommandEnabled(id); });
    };
    const struct {
        const char* name;
        UINT id;    // 0: the Delete key
    } cases[] = {
        {"intersect", ID_COMBINEAS_INTERSECTION}, {"unite", ID_COMBINEAS_ADD},
        {"subtract", ID_COMBINEAS_SUBTRACT},     {"exclude", ID_COMBINEAS_EXCLUDE},
        {"delete", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one page, so it is emptied first; otherwise the object left by the
        // previous case would upset the counts below.
        m_page->ClearPage();
        AddShape(3, CRect(100, 100, 200, 200));
        // The circles have radius 50 and centres (150, 150) and (200, 170), about 54 apart. They
        // overlap without either covering the other, so each of the four operations has an area to
        // leave.
        AddShape(3, CRect(150, 120, 250, 220));
        Key(Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(enabled());
        if (c.id)
            m_frame->OnCommand(c.id);
        else
            Key(Qt::Key_Delete);
        // A boolean operation replaces the two circles by one object, while Delete leaves none.
        // Both must come back as two objects from one undo.
        ASSERT_EQ(Count(), c.id ? 1 : 0);
        undo->trigger();
        ASSERT_EQ(Count(), 2);
        // What is drawn with handles is what the commands take.
        EXPECT_EQ(m_page->CountSelected(), 2);
        // Restoring the selection flags is not enough: the current object has to be set again too,
        // and it must be one of the restored circles, not a pointer from before the undo.
        EXPECT_EQ(m_page->m_pCurrent, m_page->m_objects.GetTail()) << "the topmost restored circle";
        EXPECT_TRUE(enabled());
        EXPECT_TRUE(Enabled(IDC_ALIGNTOP));
        // The delete case has no command of its own to repeat, so it uses the unite operation to
        // prove that the restored circles can be combined.
        m_frame->OnCommand(c.id ? c.id : ID_COMBINEAS_ADD);
        EXPECT_EQ(Count(), 1) << "the operation runs on the restored circles";
    }
}

// A PNG or GIF picture from Insert Image is cropped as any picture is: Crop is on once a
// rectangle is dragged over it, cuts it to the rectangle and writes the part beside it in its
// own format; it is off while nothing is marked and once the area is used up.
TEST_F(PageEditingShell, CropCutsAnInsertedPngOrGifPicture)
{
    QTemporaryDir dir;
    QImage picture(60, 40, QImage::Format_ARGB32);
    picture.fill(0xFF3060C0);
    // Paints a 20 by 20 red square at columns 20 to 39 and rows 10 to 29. The picture has only two
    // colours, which a GIF palette holds exactly, so pixels can be compared for equality later.
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixel(x, y, 0xFFC03020);
    // Crop is an item of the picture's context menu, which the frame enables.
    const auto cropOn = [&] { return Enabled(956); };
    for (const char* name : {"photo.png", "photo.gif"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Qt's own image writers do not cover GIF, so that file goes through the project's encoder
        // and only the PNG through QImage::save.
        ASSERT_TRUE(QString::fromLatin1(name).endsWith(QStringLiteral(".gif")) ? Gdiplus::GifEncoder::Write(picture, &file)
                                                                               : picture.save(&file, "PNG"));
        file.close();
        m_page->ClearPage();
        // Stands in for the user's choice in the file dialog. It refers to this pass's path and is
        // taken out again right after the insert.
        const FileDialogRunner previous = SetFileDialogRunner([&](FileDialogRequest& r) {
            r.chosen = {path};
            return true;
        });
        m_frame->OnCommand(IDC_INSERTIMAGE);
        SetFileDialogRunner(previous);
        ASSERT_EQ(Count(), 1);
        auto* image = dynamic_cast<CImageObject*>(m_page->m_pCurrent);
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->m_bPngGif);
        // The picture is inserted at one page unit per pixel. The crop below relies on this,
        // because it turns pixel offsets directly into page offsets.
        ASSERT_EQ(image->m_rcBounds.Size(), CSize(60, 40));
        // Where the user moved it, in sight on the page.
        const CRect placed(120, 100, 180, 140);
        image->PlaceAt(placed);

        m_frame->OnCommand(925);   // Rectangle selection
        EXPECT_FALSE(cropOn()) << "nothing marked yet";
        // The red square, dragged from its top-left to its bottom-right corner.
        QWidget* viewport = m_widget->viewport();
        // Takes page coordinates and converts them to client coordinates, so the drag does not
        // depend on the scroll position. The events go to the viewport, which is where a Qt scroll
        // area receives its mouse input.
        const auto mouse = [&](QEvent::Type type, int x, int y, Qt::MouseButtons held) {
            const CPoint c = m_page->PageToClient(CRect(x, y, x + 1, y + 1)).TopLeft();
            QMouseEvent e(type, QPointF(c.x, c.y), viewport->mapToGlobal(QPointF(c.x, c.y)), Qt::LeftButton, held,
                          Qt::NoModifier);
            QApplication::sendEvent(viewport, &e);
        };
        // The drag runs from page point (140, 110) to (160, 130), which is picture pixels (20, 10)
        // to (40, 30): exactly the red square.
        mouse(QEvent::MouseButtonPress, placed.left + 20, placed.top + 10, Qt::LeftButton);
        mouse(QEvent::MouseMove, placed.left + 30, placed.top + 20, Qt::LeftButton);
        mouse(QEvent::MouseMove, placed.left + 40, placed.top + 30, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, placed.left + 40, placed.top + 30, Qt::NoButton);
        ASSERT_TRUE(cropOn());
        m_frame->OnCommand(956);
        // Read from the page again instead of reusing the old pointer, since the test does not
        // assume that the same object survives the crop.
        image = dynamic_cast<CImageObject*>(m_page->m_pCurrent);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->m_rcBounds, CRect(placed.left + 20, placed.top + 10, placed.left + 40, placed.top + 30));
        const QString written = image->m_strFilePath.ToQString();
        // The cropped part goes to a new file beside the source, with the mark before the
        // extension: photo.png gives photo_Crop.png and photo.gif gives photo_Crop.gif.
        EXPECT_TRUE(written.endsWith(QString::fromLatin1(name).replace(QStringLiteral("."), QStringLiteral("_Crop."))))
            << written.toStdString();
        const QImage cut(written);
        ASSERT_EQ(cut.size(), QSize(20, 20));
        // Two opposite corners are enough to catch a shift: a cut that is off by one pixel in any
        // direction would bring blue into one of them.
        EXPECT_EQ(cut.pixel(0, 0), 0xFFC03020u);
        EXPECT_EQ(cut.pixel(19, 19), 0xFFC03020u);
        EXPECT_EQ(QImage(path).size(), QSize(60, 40)) << "the source file is kept";
        EXPECT_FALSE(cropOn()) << "the marked area is used up";
    }
}

TEST_F(PageEditingShell, TheRibbonsBarcodeButtonPlacesABarcodePicture)
{
    EXPECT_TRUE(Enabled(IDC_BARCODE)) << "always on, with nothing on the page";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    // OnCommand runs the dialog before it returns, so the runner has to be installed first. It
    // fills in the fields and only then presses OK, as the handler works from their contents.
    const DialogRunner previous = SetDialogRunner([&](CDialog& d) {
        auto& dialog = static_cast<CBarCodeDialog&>(d);
        dialog.TextEdit()->setText(QStringLiteral("4006381333931"));
        dialog.FileNameEdit()->setText(path);
        dialog.OnClickedOk();
    });
    m_frame->OnCommand(IDC_BARCODE);
    SetDialogRunner(previous);
    ASSERT_EQ(Count(), 1);
    const auto* placed = static_cast<CDiagramObject*>(m_page->m_objects.GetTail());
    EXPECT_EQ(placed->m_nKind, 1) << "an image object";
    EXPECT_EQ(placed->m_rcBounds.Width(), 234);
    EXPECT_TRUE(QFileInfo::exists(path));
}

// A connector item clicked onto the page, then its arrowheads set, removed and reversed from the
// ribbon's buttons, as a user reaches them.
TEST_F(PageEditingShell, TheRibbonsArrowheadButtonsActOnAConnectorPlacedByAClick)
{
    EXPECT_FALSE(Enabled(IDC_EDITARROWSTYLE)) << "nothing to act on";
    // Chooses the connector item by setting the tool fields, as picking it would. The press and
    // release that follow are at the same point, so this is a click without a drag.
    m_page->m_nToolMode = 17;
    m_page->m_nToolGroup = 2;
    m_page->m_nToolKind = 400;
    m_page->m_nToolConnectorType = 104;
    const CPoint at = m_page->PageToClient(CRect(200, 300, 200, 300)).TopLeft();
    m_page->OnLButtonDown(MK_LBUTTON, at);
    m_page->OnLButtonUp(0, at);
    ASSERT_EQ(Count(), 1);
    auto* line = dynamic_cast<CConnector*>(static_cast<CDiagramObject*>(m_page->m_objects.GetTail()));
    ASSERT_NE(line, nullptr);
    // Placing one connector ends the tool, so a further click would not place another.
    EXPECT_EQ(m_page->m_nToolMode, 0);
    m_page->DeselectAll();
    line->m_bSelected = TRUE;
    m_page->m_pCurrent = line;
    ASSERT_TRUE(Enabled(IDC_EDITARROWSTYLE));
    const DialogRunner previous = SetDialogRunner([](CDialog& d) {
        auto& dialog = static_cast<CArrowStyleDlg&>(d);
        // The two codes differ so that the reversal further down can be seen; with equal codes
        // swapping the ends would change nothing.
        dialog.m_nStartCode = 2;
        dialog.m_nEndCode = 3;
        dialog.EndDialog(IDOK);
    });
    m_frame->OnCommand(IDC_EDITARROWSTYLE);
    SetDialogRunner(previous);
    EXPECT_EQ(line->m_nStartMarker, 2);
    EXPECT_EQ(line->m_nEndMarker, 3);
    ASSERT_TRUE(Enabled(IDC_REVERSEARROWHEAD));
    m_frame->OnCommand(IDC_REVERSEARROWHEAD);
    EXPECT_EQ(line->m_nStartMarker, 3);
    EXPECT_EQ(line->m_nEndMarker, 2);
    ASSERT_TRUE(Enabled(IDC_DELETEARROWHEAD));
    m_frame->OnCommand(IDC_DELETEARROWHEAD);
    // Before the command the markers are 3 and 2, with product 6. Setting either to 0 makes the
    // product 0, so the check holds whichever end loses its arrowhead.
    EXPECT_NE(line->m_nStartMarker * line->m_nEndMarker, 6) << "an arrowhead is gone";
}

// An edit of any kind, recorded as an undo step or by the document's flag, is an unsaved
// change: closing the window after it asks, and Cancel keeps the window and the edit.
TEST_F(PageEditingShell, ClosingAfterAnyEditAsksToSave)
{
    const auto calendar = [this] {
        auto* c = new CCalendarObject;
        c->m_rcBounds = CRect(50, 50, 200, 170);
        MakeCurrent(c);
    };
    // Each case keeps setting up the object apart from the edit, so that the edit alone is
    // measured against the saved state.
    const struct {
        const char* what;
        std::function<void()> place;
        std::function<void()> edit;
    } cases[] = {
        {"Gantt Append Task", [this] { PlaceTemplate(1201); }, [this] { PageCommand(34666); }},
        {"calendar year", calendar, [this] { m_frame->OnCommand(33141); }},
        {"calendar month", calendar, [this] { m_frame->OnCommand(33131); }},
        {"Chart Style",
         [this] {
             auto* chart = new CGraphObject;
             chart->m_rcBounds = CRect(10, 10, 310, 310);
             chart->m_nSeries = 2;
             chart->m_nCategories = 3;
             chart->CreateDefaultData();
             MakeCurrent(chart);
         },
         [this] { m_frame->OnCommand(IDC_CHART_CHARTTYPE); }},
        {"Table Style", [this] { PlaceTemplate(3); }, [this] { m_frame->OnCommand(IDC_TABLE_SELECTTABLE); }},
        {"template alignment", [this] { PlaceTemplate(40); }, [this] { PageCommand(33348); }},
        {"shape nudged by a key", [this] { AddRectangle(CRect(100, 100, 200, 150)); }, [this] { Key(Qt::Key_Right); }},
        {"shape flipped", [this] { AddRectangle(CRect(100, 100, 200, 150)); }, [this] { m_frame->OnCommand(IDC_FLIPOBJECT); }},
    };
    // Some of these edits open a dialog. Accepting it as it stands lets the command finish without
    // waiting for a user.
    const DialogRunner previous = SetDialogRunner([](CDialog& d) { d.accept(); });
    for (const auto& c : cases) {
        m_page->FreeContents();
        c.place();
        // Placing the object may itself count as a change. Clearing the flag has to make the
        // document count as saved, which the close just below confirms. OnClose only answers
        // whether closing may go on, so the frame is still usable afterwards.
        m_doc->SetModifiedFlag(FALSE);
        ASSERT_TRUE(m_frame->OnClose()) << c.what << ": nothing to ask before the edit";
        // Taken after the object is placed, so the difference counts only the edit, which must be
        // one undo step: neither none nor several.
        const int steps = m_page->GetUndoIndex();
        c.edit();
        EXPECT_EQ(m_page->GetUndoIndex(), steps + 1) << c.what << ": one step";
        // Questions from earlier cases are dropped and a single Cancel is queued, so the
        // comparison below also proves that the user is asked just once.
        m_profile->m_asked.clear();
        m_profile->m_answers = {IDCANCEL};
        EXPECT_FALSE(m_frame->OnClose()) << c.what;
        EXPECT_EQ(m_profile->m_asked, std::vector<QString>{QStringLiteral("Save changes to Untitled ?")}) << c.what;
        EXPECT_TRUE(m_doc->IsModified()) << c.what;
    }
    SetDialogRunner(previous);
}
}

TEST_F(PageEditingShell, AfterADialogClosesTheKeysGoToThePageAgain)
{
    // With no runners installed DoModal shows the actual dialogs, which is needed here because
    // only a shown dialog takes the focus away from the page.
    const FileDialogRunner previousFiles = SetFileDialogRunner({});
    const DialogRunner previousDialogs = SetDialogRunner(nullptr);
    const struct {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"a file dialog", [] { CFileDialog(TRUE, CString(), CString(), 0, CString("CSV File (*.csv)|*.csv||")).DoModal(); }},
        {"a dialog", [] { CDialog().DoModal(); }},
    };
    for (const auto& c : cases) {
        // Only the new rectangle may be selected when Delete is sent. In the second pass the page
        // still holds the first rectangle, so the count goes from 2 to 1 and the undo brings it
        // back to 2.
        m_page->DeselectAll();
        AddRectangle(CRect(100, 100, 200, 150));
        const int placed = Count();
        m_frame->activateWindow();
        m_widget->setFocus();
        // Activation and focus changes may arrive as events, so these are handled before the focus
        // is checked. Without the focus on the page at the start, the checks after the dialog
        // would prove nothing.
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), m_widget) << c.what;
        Key(Qt::Key_Delete);
        ASSERT_EQ(Count(), placed - 1) << c.what;
        // The dialog is shown for real and cancelled from inside its own loop.
        QTimer::singleShot(0, [] {
            // The zero timer fires once an event loop runs, which is the dialog's own inside
            // DoModal. Without it that call would wait for a user.
            if (QWidget* modal = QApplication::activeModalWidget())
                static_cast<QDialog*>(modal)->reject();
        });
        c.run();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), m_frame.get()) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), m_widget) << c.what;
        // Ctrl+Z as the window system delivers it: the accelerator undoes the delete.
        QTest::keyClick(m_frame->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        // The key was sent to the window, not to the view widget as Key() does, so this also
        // depends on the window's shortcuts working again after the dialog.
        EXPECT_EQ(Count(), placed) << c.what;
    }
    SetDialogRunner(previousDialogs);
    SetFileDialogRunner(previousFiles);
}
