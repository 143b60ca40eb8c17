// The page view keeps the picture it painted and paints again only what a change touched:
// after every kind of change the kept picture must be the picture a paint from scratch gives,
// pixel for pixel, and the changes that touch a small area must paint only around it.
#include "connectors/CConnector.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/CDialog.h"
#include "support/PlacedTemplate.h"
#include "table/dialogs/CGanttChartProjectSettingDlg.h"
#include "core/ObjectId.h"
#include "platform/mfc/Profile.h"
#include "platform/mfc/VirtualKey.h"
#include "shapes/CDrawObject.h"
#include "text/CTextObject.h"
#include "tools/SeedDocuments.h"
#include "support/PictureDifferences.h"
#include "view/CZeltoView.h"
#include "view/FreshPaint.h"
#include "view/KeptPagePicture.h"

#include <QComboBox>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {
// Drives a page view through changes and compares its kept picture with one painted from scratch.
// Two kinds of page are used: Page is built by hand with shapes, a connector, a second layer and a
// text, while Reopened reads a document from bytes and makes its first page the active one. Both
// attach a Window that ignores invalidation and scroll notices, so a test decides when painting
// happens by calling PaintKept. A typical test paints once to set a baseline, makes the change,
// paints again, then compares and often reads LastPaintedPixels to learn how much was redone.
class Window : public CPageViewWindow {
public:
    void Invalidate(const CRect*) override {}
    void UpdateNow() override {}
    // The edge strips further down are worked out from this size: a strip 10 high starting at y
    // 690 ends at 700, and one 10 wide starting at x 890 ends at 900.
    CSize ClientSize() const override { return CSize(900, 700); }
    void ScrollStateChanged() override {}
};

// The window is declared before the view, so the view is destroyed first and its window pointer
// stays valid for its whole life. The coordinates of the named objects are repeated as click and
// drag points in the tests, so moving one here means changing those too.
struct Page {
    Window window;
    CZeltoView view;
    CDrawObject* a = nullptr;     // attached to the connector's start
    CDrawObject* b = nullptr;     // attached to its end
    CDrawObject* upper = nullptr; // on layer 1
    CConnector* connector = nullptr;
    CTextObject* text = nullptr;

    Page()
    {
        view.SetWindow(&window);
        view.OnInitialUpdate();
        // The page's top-left corner 100 pixels in from the client's.
        view.ScrollToPosition(CPoint(700, 1000));
        // Sixty shapes are spread by remainders, giving a crowded page that is the same on each
        // run. For i = 7, x is 20 + 679 % 640 = 59 and y is 20 + 427 % 480 = 447, with size 37 by
        // 31. The colour parts stay at or below 249, so they fit a byte.
        for (int i = 0; i < 60; ++i) {
            const int x = 20 + (i * 97) % 640, y = 20 + (i * 61) % 480;
            auto* s = new CDrawObject(4, 1, 1 + i % 11, 1.0f + float(i % 3), 0, RGB(20, 30, 40), TRUE,
                                      RGB(60 + i * 37 % 190, 90 + i * 53 % 160, 120 + i * 29 % 130), x, y,
                                      x + 30 + i % 40, y + 24 + i % 30);
            view.m_objects.AddTail(s);
        }
        a = Shape(CRect(120, 300, 200, 360), RGB(250, 200, 40));
        b = Shape(CRect(420, 320, 500, 400), RGB(40, 200, 250));
        // The route starts on the right edge of a (x 200, y between 300 and 360) and ends on the
        // left edge of b (x 420, y between 320 and 400), which fits the two attachments passed to
        // the connector.
        CPoint route[2] = {CPoint(200, 330), CPoint(420, 360)};
        connector = new CConnector(route, 2, 0, 102, a, b);
        view.m_objects.AddTail(connector);
        // Layer 1 has to start visible, or the step that hides it would change nothing in the
        // picture.
        view.m_layers[1].bInUse = TRUE;
        view.m_layers[1].bVisible = TRUE;
        upper = Shape(CRect(300, 100, 380, 180), RGB(120, 40, 160));
        upper->m_nLayer = 1;
        text = new CTextObject();
        text->m_rcBounds = CRect(520, 60, 720, 140);
        text->m_strText = CString(QStringLiteral("Kept pixels"));
        view.m_objects.AddTail(text);
    }
    CDrawObject* Shape(const CRect& r, COLORREF fill)
    {
        auto* s = new CDrawObject(4, 1, 1, 2.0f, 0, RGB(0, 0, 0), TRUE, fill, r.left, r.top, r.right, r.bottom);
        view.m_objects.AddTail(s);
        return s;
    }
    // PageToClient works on rectangles, so the point goes in as a rectangle with both corners
    // equal. The answer depends on the scroll position and zoom at the time of the call, so a
    // client point must not be kept across either change.
    CPoint Client(CPoint page) { return view.PageToClient(CRect(page, page)).TopLeft(); }
    // The left-button flag goes with the press only, since the button is already up when the
    // release arrives. A modifier such as MK_SHIFT accompanies both.
    void Click(CPoint page, UINT flags = 0)
    {
        const CPoint c = Client(page);
        view.OnLButtonDown(MK_LBUTTON | flags, c);
        view.OnLButtonUp(flags, c);
    }
    // Both ends are converted before the press, so nothing the drag does to the view can shift its
    // target. The mouse passes through the halfway point first, which gives the view an
    // intermediate position to track, and the release repeats the last position and so adds no
    // movement.
    void Drag(CPoint from, CPoint to)
    {
        const CPoint c0 = Client(from), c1 = Client(to);
        view.OnLButtonDown(MK_LBUTTON, c0);
        view.OnMouseMove(MK_LBUTTON, CPoint((c0.x + c1.x) / 2, (c0.y + c1.y) / 2));
        view.OnMouseMove(MK_LBUTTON, c1);
        view.OnLButtonUp(0, c1);
    }
    // The page painted from scratch, as a paint without a kept picture does.
    QImage Fresh() { return FreshPaint(view); }
};

// A document read back from its file with its first page shown in a window, the active page
// of the active document until it goes.
struct Reopened {
    CZeltoDoc doc;
    Window window;
    CZeltoView* view = nullptr;
    CPageViewServices* previousView = g_pActiveView;
    CZeltoDoc* previousDoc = g_pDoc;

    // A failed read, or a document without a first page, returns before view or the globals are
    // touched, and the destructor then merely writes back the globals it captured.
    bool Read(const QByteArray& data)
    {
        if (doc.ReadDocumentData(data).status != DocumentReadResult::Status::Ok || !doc.GetPage(0))
            return false;
        view = doc.GetPage(0);
        view->SetWindow(&window);
        view->UpdatePageLayout();
        g_pActiveView = view;
        g_pDoc = &doc;
        return true;
    }
    ~Reopened()
    {
        if (view)
            view->SetWindow(nullptr);
        g_pActiveView = previousView;
        g_pDoc = previousDoc;
    }
};

// Calendars as the calendar tool places them: a month, and a whole year beside it.
QByteArray CalendarToolDocument()
{
    return seeds::Build(1, [](CZeltoView& page, int) {
        page.CreateCalendars(2027, 4, FALSE, 0, 20, 20);
        page.CreateCalendars(2027, 0, TRUE, 0, 20, 620);
    });
}

// Shapes of every outline kind, thin and wide, solid and dashed, in rows and columns across
// page units (200, 250).
QByteArray ShapesDocument()
{
    return seeds::Build(1, [](CZeltoView& page, int) {
        // Six columns and four rows, 150 and 120 units apart, of shapes 130 by 100. The first
        // covers (120, 170) to (250, 270) and so contains (200, 250). Each of the twelve kinds
        // comes twice with the same dash style, first with width 1 and then with width 2: i = 4
        // and i = 16 both give kind 5 and dash 1.
        for (int i = 0; i < 24; ++i) {
            const int left = 120 + 150 * (i % 6), top = 170 + 120 * (i / 6);
            auto* s = new CDrawObject(4, 1, 1 + i % 12, i < 12 ? 1.0f : 2.0f, i % 3, RGB(20, 30, 40), TRUE,
                                      RGB(60 + i * 37 % 190, 90 + i * 53 % 160, 120 + i * 29 % 130), left, top,
                                      left + 130, top + 100);
            s->m_nPage = page.m_nPageIndex;
            page.m_objects.AddTail(s);
        }
    });
}

// The test framework builds a new fixture for each test, so each has its own temporary directory
// and settings file, and none reads settings left by another test or by the user.
class KeptPagePictureTest : public ::testing::Test {
protected:
    void SetUp() override { SetProfileFile(m_dir.filePath(QStringLiteral("p.ini"))); }
    void TearDown() override { SetProfileFile(QString()); }
    QTemporaryDir m_dir;
};

TEST_F(KeptPagePictureTest, EveryKindOfChangeLeavesThePictureOfAFreshPaint)
{
    using Step = std::function<void(Page&)>;
    // What prepare does belongs to the baseline, because it runs before the first kept paint. Only
    // change is measured. That is why the undo row makes its move in prepare, and the redo row
    // both its move and its undo.
    struct Row {
        const char* what;
        Step prepare; // before the first kept paint
        Step change;
        bool small;   // paints again only around the change
    };
    const Step none = [](Page&) {};
    // (160, 330) is the centre of a, whose bounds run from (120, 300) to (200, 360). The (460,
    // 360) used in other rows is the centre of b.
    const Step selectA = [](Page& p) { p.Click(CPoint(160, 330)); };
    const Row rows[] = {
        {"selection click", none, selectA, true},
        {"click on nothing deselects", selectA, [](Page& p) { p.Click(CPoint(700, 700)); }, true},
        {"shift click adds", selectA, [](Page& p) { p.Click(CPoint(460, 360), MK_SHIFT); }, true},
        {"move by dragging, connector end follows", selectA,
         [](Page& p) { p.Drag(CPoint(160, 330), CPoint(190, 350)); }, true},
        {"resize by a corner handle", selectA, [](Page& p) { p.Drag(CPoint(200, 360), CPoint(230, 385)); }, true},
        {"rotate by dragging", selectA,
         [](Page& p) {
             // The two points that a mouse drag would leave behind are set by hand, so the
             // rotation gets a known movement without having to hit a handle.
             p.view.m_ptDragPrev = CPoint(220, 300);
             p.view.m_ptMouse = CPoint(200, 380);
             p.view.RotateByDrag();
         },
         true},
        {"recolour", selectA, [](Page& p) { p.view.SetSelectionFillColor(RGB(200, 30, 30), 30); }, true},
        {"delete an attached shape", [](Page& p) { p.Click(CPoint(460, 360)); },
         [](Page& p) { p.view.DeleteSelection(); }, true},
        {"undo a move",
         [](Page& p) {
             p.Click(CPoint(160, 330));
             p.view.MoveSelection(60, -40);
         },
         [](Page& p) { p.view.OnUndo(); }, true},
        {"redo after undo",
         [](Page& p) {
             p.Click(CPoint(160, 330));
             p.view.MoveSelection(60, -40);
             p.view.OnUndo();
         },
         [](Page& p) { p.view.OnRedo(); }, true},
        {"hide a layer", none, [](Page& p) { p.view.SetLayerVisible(1, FALSE); }, true},
        {"show a layer again", [](Page& p) { p.view.SetLayerVisible(1, FALSE); },
         [](Page& p) { p.view.SetLayerVisible(1, TRUE); }, true},
        {"scroll down 100", none, [](Page& p) { p.view.ScrollToPosition(CPoint(700, 1100)); }, true},
        {"scroll up and left", none, [](Page& p) { p.view.ScrollToPosition(CPoint(663, 941)); }, true},
        {"scroll with a selection", selectA, [](Page& p) { p.view.ScrollToPosition(CPoint(745, 1020)); }, true},
        {"zoom", none, [](Page& p) { p.view.SetZoom(1.5); }, false},
        {"zoom out with handles hidden", selectA, [](Page& p) { p.view.OnZoomOut(); }, false},
        {"text edit", none,
         [](Page& p) {
             // The new string is written straight into the object, which tells the view nothing,
             // so the step has to invalidate the object itself.
             p.view.SelectObject(p.text);
             p.text->m_strText = CString(QStringLiteral("Changed text, longer than before"));
             p.view.InvalidateObject(p.text);
         },
         true},
        {"connector follows a moved selection",
         [](Page& p) {
             // Both shapes that the connector is attached to are selected, so the move carries
             // both of its ends at once.
             p.Click(CPoint(160, 330));
             p.Click(CPoint(460, 360), MK_SHIFT);
         },
         [](Page& p) { p.view.MoveSelection(35, 45); }, true},
        {"nudge by key", selectA, [](Page& p) { p.view.OnKeyDown(VK_RIGHT, 1, 0); }, true},
        {"select all", none, [](Page& p) { p.view.SelectAllObjects(); }, false},
    };
    // Each row gets a new page, so no selection, undo history or kept picture passes from one
    // change to the next.
    for (const Row& row : rows) {
        Page page;
        row.prepare(page);
        const QImage& before = page.view.PaintKept();
        // This shows that the starting picture is right, so a difference found later belongs to
        // the change. A failure here ends the whole test, and the remaining rows do not run.
        ASSERT_EQ(PictureDifferences(before, page.Fresh()), "") << row.what << " (before the change)";
        row.change(page);
        const QImage kept = page.view.PaintKept();
        EXPECT_EQ(PictureDifferences(kept, page.Fresh()), "") << row.what;
        const int64_t all = int64_t(kept.width()) * kept.height();
        // The bound is a quarter of the picture. At the client's 900 by 700 that is 157500 of
        // 630000 pixels; scrolling down 100 uncovers a strip of 900 by 100, or 90000, and stays
        // below it. Zooming and selecting all may repaint more, so those rows check only the
        // picture.
        if (row.small) {
            EXPECT_LT(page.view.GetKeptPicture().LastPaintedPixels(), all / 4) << row.what;
        }
        // A second paint with nothing changed paints nothing.
        page.view.PaintKept();
        // The count describes the latest kept paint. Zero means that the paint before it used up
        // the recorded changes, and anything left over would be painted again here.
        EXPECT_EQ(page.view.GetKeptPicture().LastPaintedPixels(), 0) << row.what;
    }
}

// A dialog's OK that changes an object shows the change at the next paint, without anything
// else invalidating the page.
TEST_F(KeptPagePictureTest, GanttProjectSettingsShowAtTheNextPaint)
{
    Page page;
    CTableObject* gantt = NewPlacedTemplate(1201);
    page.view.m_objects.AddTail(gantt);
    page.view.SelectObject(gantt);
    page.view.m_pCurrent = gantt;
    // The date column of each row is filled with the same text, so a change of date format alters
    // the drawing all the way down the table.
    for (int row = 0; row < gantt->m_nRows; ++row)
        gantt->SetCellText(row, 2, QStringLiteral("12/29/2026"));
    ASSERT_EQ(PictureDifferences(page.view.PaintKept(), page.Fresh()), "") << "before the dialog";
    // The runner stands in for the user when the command opens its dialog. The cast is unchecked,
    // so the command sent below must open exactly this type of dialog.
    SetDialogRunner([](CDialog& d) {
        auto& p = static_cast<CGanttChartProjectSettingDlg&>(d);
        p.DateFormatCombo()->setCurrentIndex(3);
        // Setting the index from code does not make Qt emit activated, which is kept for a user's
        // choice, so the signal is raised by hand after the index is set.
        p.DateFormatCombo()->activated(3);
        d.accept();
    });
    page.view.SendCommand(34672);
    // The runner is global and would answer dialogs in later tests. It is removed before the next
    // assertion, which can leave the test early.
    SetDialogRunner(nullptr);
    // This proves that the dialog really rewrote the cell, from 12/29/2026 to 2026-12-29. Without
    // it the picture comparison would also pass if nothing had changed.
    ASSERT_EQ(FixedText(gantt->CellOrBlank(0, 2).szText), QStringLiteral("2026-12-29"));
    EXPECT_EQ(PictureDifferences(page.view.PaintKept(), page.Fresh()), "");
}

// A document read from its file, every kind of object in it, and copies of its objects pasted
// onto its page: each paint leaves the picture a paint from scratch gives.
TEST_F(KeptPagePictureTest, PastesOnAReopenedDocumentLeaveThePictureOfAFreshPaint)
{
    std::vector<seeds::SeedDocument> documents = seeds::All();
    documents.push_back({"calendar tool", CalendarToolDocument()});
    for (const seeds::SeedDocument& seed : documents) {
        SCOPED_TRACE(seed.name);
        Reopened page;
        ASSERT_TRUE(page.Read(seed.data));
        CZeltoView& view = *page.view;
        // The baseline has to exist before the first paste, so that the paste is tested as an
        // update of a kept picture.
        view.PaintKept();
        std::vector<CDiagramObject*> objects;
        // The objects are gathered before anything is pasted, because pasting adds to this same
        // list and the walk could otherwise reach the copies. At most four are taken, and an empty
        // list gives none.
        for (POSITION pos = view.m_objects.GetHeadPosition(); pos && objects.size() < 4;)
            objects.push_back(static_cast<CDiagramObject*>(view.m_objects.GetNext(pos)));
        // Copies stay on the page, so each later comparison also covers the ones pasted before it.
        for (CDiagramObject* o : objects) {
            view.SelectObject(o);
            view.m_pCurrent = o;
            view.OnCopy();
            view.OnPaste();
            EXPECT_EQ(PictureDifferences(view.PaintKept(), FreshPaint(view)), "") << "a pasted copy of kind " << o->m_nKind;
        }
    }
}

// Calendars, shapes with thin, wide and dashed outlines, and extruded and shadowed symbols,
// read back from their file and scrolled across the client's edges at whole and fractional zooms: areas painted again there,
// and the strips a scroll uncovers, leave the picture a paint from scratch gives, the pixels on
// the client's first row and column included.
TEST_F(KeptPagePictureTest, AreasAtTheClientEdgesOverCalendarsAndShapesLeaveThePictureOfAFreshPaint)
{
    // Each document with the page point put at the client's top-left corner: both calendars,
    // shapes, and the extruded symbol and the shadowed glyph cross it.
    const struct {
        const char* name;
        QByteArray data;
        CPoint corner;
    } documents[] = {{"calendars", CalendarToolDocument(), CPoint(200, 250)},
                     {"shapes", ShapesDocument(), CPoint(200, 250)},
                     {"symbols", seeds::Symbols(), CPoint(50, 40)},
                     {"symbols, extrusion across the top", seeds::Symbols(), CPoint(0, 60)},
                     {"symbols, glyph across the corner", seeds::Symbols(), CPoint(250, 70)}};
    struct Row {
        const char* what;
        std::function<void(CZeltoView&)> change;
    };
    // The returned function captures the numbers by value, because the parameters are gone by the
    // time a row runs it.
    const auto area = [](int x, int y, int w, int h) {
        return [=](CZeltoView& v) {
            const CRect r(x, y, x + w, y + h);
            v.InvalidateClient(&r);
        };
    };
    // The scroll is relative to the position at the time of the call, since the starting position
    // differs with the document point and the zoom.
    const auto scroll = [](int dx, int dy) {
        return [=](CZeltoView& v) {
            const CPoint s = v.GetScrollPosition();
            v.ScrollToPosition(CPoint(s.x + dx, s.y + dy));
        };
    };
    const Row rows[] = {
        {"strip along the top", area(100, 0, 600, 10)},
        {"strip down the left", area(0, 100, 10, 400)},
        {"top-left corner", area(0, 0, 30, 30)},
        {"inside", area(300, 300, 50, 50)},
        {"strip along the bottom", area(100, 690, 600, 10)},
        {"strip down the right", area(890, 100, 10, 400)},
        {"scroll down", scroll(0, 37)},
        {"scroll right", scroll(23, 0)},
        {"scroll up and left", scroll(-19, -29)},
    };
    // Five documents, eight zooms and nine changes make 360 combinations, each reading its
    // document again so that it starts with no kept picture. This is the factor to watch when
    // adding a row.
    for (const auto& [name, data, at] : documents)
        for (const double zoom : {1.0, 1.5, 0.75, 0.9, 0.4, 0.2, 1.25, 2.25})
            for (const Row& row : rows) {
                SCOPED_TRACE(testing::Message() << name << ", " << row.what << " at zoom " << zoom);
                Reopened page;
                ASSERT_TRUE(page.Read(data));
                CZeltoView& view = *page.view;
                view.SetZoom(zoom);
                // The zoom has to be set first, because it alters where the page point falls in
                // the client. Adding that client position to the scroll brings the point to (0,
                // 0): a point at (140, -30) needs the scroll moved by 140 and -30.
                const CPoint corner = view.PageToClient(CRect(at, at)).TopLeft();
                const CPoint s = view.GetScrollPosition();
                view.ScrollToPosition(CPoint(s.x + corner.x, s.y + corner.y));
                view.PaintKept();
                row.change(view);
                EXPECT_EQ(PictureDifferences(view.PaintKept(), FreshPaint(view)), "");
            }
}

// The spirals grow by fixed steps of page units and reach far past their frame: moved, each
// leaves the picture a fresh paint gives.
TEST_F(KeptPagePictureTest, AMovedSpiralLeavesThePictureOfAFreshPaint)
{
    // Because the curve leaves its frame, repainting only the old frame, (300, 250) to (400, 350),
    // and the moved one, (370, 320) to (470, 420), would leave pieces of the old spiral behind or
    // miss parts of the new one.
    for (const int32_t kind : {1, 2, 3, 4, 7}) {
        Page page;
        auto* swirl = new CDrawObject(4, 5, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(120, 160, 220), 300, 250, 400, 350);
        page.view.m_objects.AddTail(swirl);
        page.view.SelectObject(swirl);
        ASSERT_EQ(PictureDifferences(page.view.PaintKept(), page.Fresh()), "") << "spiral " << kind << " (before the move)";
        page.view.MoveSelection(70, 40);
        EXPECT_EQ(PictureDifferences(page.view.PaintKept(), page.Fresh()), "") << "spiral " << kind;
    }
}

TEST_F(KeptPagePictureTest, ChangesSummedOverSeveralPaintsStayIdentical)
{
    Page page;
    page.view.PaintKept();
    page.Click(CPoint(160, 330));
    page.view.PaintKept();
    // The drag, the scroll and the hidden layer all wait for a single paint. What the drag touched
    // must therefore be repainted where the scroll has put it, 20 and 50 pixels from where it was.
    page.Drag(CPoint(160, 330), CPoint(260, 230));
    page.view.ScrollToPosition(CPoint(720, 1050));
    page.view.SetLayerVisible(1, FALSE);
    page.view.PaintKept();
    page.view.OnUndo();
    page.Click(CPoint(700, 700));
    page.view.ScrollToPosition(CPoint(690, 990));
    EXPECT_EQ(PictureDifferences(page.view.PaintKept(), page.Fresh()), "");
}

TEST_F(KeptPagePictureTest, UnknownAreasAndPageLookRepaintEverything)
{
    struct Row {
        const char* what;
        std::function<void(Page&)> change;
    };
    // The colour, grid and tool mode rows only assign a member and invalidate nothing, so the kept
    // paint has to notice the difference by itself. The last row scrolls by 1000 each way, more
    // than the 900 by 700 client, so no old pixel can be reused.
    const Row rows[] = {
        {"whole-client invalidation", [](Page& p) { p.view.InvalidateClient(); }},
        {"page colour", [](Page& p) { p.view.m_clrBackground = RGB(250, 240, 200); }},
        {"grid off", [](Page& p) { p.view.m_bGrid = FALSE; }},
        {"tool mode", [](Page& p) { p.view.m_nToolMode = 28; }},
        {"scroll further than the client", [](Page& p) { p.view.ScrollToPosition(CPoint(1700, 2000)); }},
    };
    for (const Row& row : rows) {
        Page page;
        const QImage& first = page.view.PaintKept();
        const int64_t all = int64_t(first.width()) * first.height();
        row.change(page);
        EXPECT_EQ(PictureDifferences(page.view.PaintKept(), page.Fresh()), "") << row.what;
        // Painting the whole picture is required here, not merely allowed. The count is read after
        // the fresh paint, so that paint must leave the kept picture's count alone.
        EXPECT_EQ(page.view.GetKeptPicture().LastPaintedPixels(), all) << row.what;
    }
}

TEST_F(KeptPagePictureTest, APaintFromScratchCoversEveryPixelAtFractionalZooms)
{
    for (const double zoom : {0.75, 1.5, 2.25, 0.2}) {
        Page page;
        page.view.SetZoom(zoom);
        const QImage fresh = page.Fresh();
        int unpainted = 0;
        // A pixel still showing 0xFF00FF counts as unpainted, and the mask drops the alpha byte
        // before the comparison. No object on this page uses that colour, and none added to it
        // should.
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                unpainted += (fresh.pixel(x, y) & 0xFFFFFF) == 0xFF00FF;
        EXPECT_EQ(unpainted, 0) << zoom;
    }
}

TEST(KeptPagePictureShift, PixelsMoveByTheScrollAndTheRestStays)
{
    QImage img(8, 6, QImage::Format_RGB32);
    // Each pixel's colour encodes its own position, (3, 2) being (30, 20, 0), so a pixel that
    // lands in the wrong place is always noticed.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            img.setPixel(x, y, qRgb(x * 10, y * 10, 0));
    struct Row {
        int dx, dy;
    };
    // Shifts in both directions on each axis are needed, because an in-place move that copies in
    // the wrong order overwrites pixels it has yet to read, and only for some directions.
    for (const Row& r : {Row{3, 0}, Row{-2, 0}, Row{0, 4}, Row{0, -1}, Row{-3, 2}, Row{2, -2}}) {
        QImage moved = img.copy();
        KeptPagePicture::ShiftPixels(moved, r.dx, r.dy);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                // With a shift of (3, 0), pixel (5, 1) must hold what was at (2, 1), while (1, 1)
                // would come from x = -2, outside the image, and so keeps its old value.
                const int sx = x - r.dx, sy = y - r.dy;
                const bool covered = sx >= 0 && sx < 8 && sy >= 0 && sy < 6;
                EXPECT_EQ(moved.pixel(x, y), covered ? img.pixel(sx, sy) : img.pixel(x, y))
                    << r.dx << "," << r.dy << " at " << x << "," << y;
            }
    }
}
}
