// What a new user meets at the main window, driven as a user drives it: the ribbon, the
// menus' commands, the keys and the mouse on the page, offscreen. With ZELTO_SCREENSHOT_DIR
// set, the print preview, a patterned shape after Align and the two galleries are saved there.
#include "AppTestSupport.h"

#include "app/CMainFrame.h"
#include "chart/CGraphObject.h"
#include "core/CDiagramObject.h"
#include "connectors/CConnector.h"
#include "curves/CCurveObject.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "document/PageImage.h"
#include "libraries/CDrawToolPageDlg.h"
#include "libraries/CXCharGrid.h"
#include "libraries/CXCharMap.h"
#include "platform/gdi/PrintDialogs.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CRectTracker.h"
#include "platform/ui/CRibbonBar.h"
#include "platform/ui/CRibbonGalleryGrid.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "table/CTableObject.h"
#include "text/CInplaceEditor.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

QString ScreenshotDir() { return qEnvironmentVariable("ZELTO_SCREENSHOT_DIR"); }

void SaveScreenshot(const QImage& image, const char* name)
{
    if (!ScreenshotDir().isEmpty())
        image.save(ScreenshotDir() + QLatin1Char('/') + QLatin1String(name));
}

// Pixels of `image` inside `area` darker than `light` in some channel.
int InkIn(const QImage& image, const QRect& area, int light = 200)
{
    int ink = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < light || c.green() < light || c.blue() < light)
                ++ink;
        }
    return ink;
}

class NewUserWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pDoc = &m_doc;
        m_frame = OpenShownMainFrame(m_doc, 1200, 800);
        ASSERT_NE(m_frame, nullptr);
        m_frame->activateWindow();
        QApplication::setActiveWindow(m_frame.get());
        QApplication::processEvents();
        SetDialogRunner([](CDialog& d) { d.EndDialog(IDOK); });
    }
    void TearDown() override
    {
        SetDialogRunner(nullptr);
        if (g_pInplaceEditor)
            Viewport()->setFocus();
        m_frame.reset();
        g_pDoc = nullptr;
    }
    CZeltoView& Page() const { return *m_frame->GetTabView()->GetPageView(0); }
    QWidget* Viewport() const { return m_frame->findChild<CZeltoViewWidget*>()->viewport(); }
    QPoint ClientOf(CPoint page) const
    {
        const CRect client = Page().PageToClient(CRect(page.x, page.y, page.x + 1, page.y + 1));
        return QPoint(client.left, client.top);
    }
    void Mouse(QEvent::Type type, CPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QMouseEvent e(type, ClientOf(at), Viewport()->mapToGlobal(ClientOf(at)), Qt::LeftButton, held, keys);
        QApplication::sendEvent(Viewport(), &e);
    }
    void ClickPage(CPoint at)
    {
        Mouse(QEvent::MouseMove, at, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    void DoubleClickPage(CPoint at)
    {
        ClickPage(at);
        Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    void DragPage(CPoint from, CPoint to)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 4; ++step)
            Mouse(QEvent::MouseMove,
                  CPoint(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4), Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // A key as the user presses it on the page (or in the open editor): the window's
    // shortcuts see it first.
    void Key(int key, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget* target = g_pInplaceEditor ? static_cast<QWidget*>(g_pInplaceEditor) : m_frame->findChild<CZeltoViewWidget*>();
        QTest::keyClick(target, Qt::Key(key), keys);
        QApplication::processEvents();
    }
    // A command as its ribbon button or menu item runs it, after an update pass.
    void Run(UINT id)
    {
        m_frame->RunUpdatePass();
        m_frame->OnCommand(id);
    }
    // Chooses item `item` of the Object Window page a ribbon command opens.
    void ChooseLibraryItem(UINT command, int item)
    {
        Run(command);
        m_frame->GetShapeLibrary()->List()->setCurrentRow(-1);
        m_frame->GetShapeLibrary()->List()->setCurrentRow(item);
    }
    // A rectangle placed from Home > Shape with a click.
    CDrawObject* PlaceRectangle(CPoint at)
    {
        ChooseLibraryItem(IDC_RECTANGLE, 0);
        ClickPage(at);
        Page().ResetToolState();
        return dynamic_cast<CDrawObject*>(static_cast<CDiagramObject*>(Page().m_objects.GetTail()));
    }
    int Count() const { return int(Page().m_objects.GetCount()); }
    CDiagramObject* Last() const
    {
        return Page().m_objects.IsEmpty() ? nullptr : static_cast<CDiagramObject*>(Page().m_objects.GetTail());
    }
    // The page as the PNG and PDF output draw it, the page's corner at pixel (2, 2).
    QImage Output() { return RenderPageImage(Page()); }
    static QRect Area(const CRect& page) { return QRect(page.left + 2, page.top + 2, page.Width(), page.Height()); }

    TestProfile m_profile;
    CZeltoDoc m_doc;
    std::unique_ptr<CMainFrame> m_frame;
};

// ---------------------------------------------------------------- undo and redo

TEST_F(NewUserWindow, RedoBringsBackANewTextBoxWithWhatWasTypedIntoIt)
{
    Run(IDC_TEXT);
    ClickPage(CPoint(100, 100));
    ASSERT_NE(g_pInplaceEditor, nullptr) << "a new text box is typed into at once";
    QTest::keyClicks(g_pInplaceEditor, QStringLiteral("Hello there"));
    // A click on the empty page closes the editor and writes the text back.
    ClickPage(CPoint(600, 500));
    QApplication::processEvents();
    ASSERT_EQ(Count(), 1);
    auto* text = dynamic_cast<CTextObject*>(Last());
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->m_strText.ToQString().contains(QStringLiteral("Hello there")));

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count(), 0) << "Ctrl+Z takes the new box away";
    Key(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Count(), 1) << "Ctrl+Y brings it back";
    text = dynamic_cast<CTextObject*>(Last());
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->m_strText.ToQString().contains(QStringLiteral("Hello there"))) << text->m_strText.ToQString().toStdString();
    // And again: the restored box is found by the next Undo and Redo.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count(), 0);
    Run(ID_EDIT_REDO);
    ASSERT_EQ(Count(), 1);
    EXPECT_TRUE(static_cast<CTextObject*>(Last())->m_strText.ToQString().contains(QStringLiteral("Hello there")));
}

TEST_F(NewUserWindow, RedoBringsBackANewTableWithTheTextTypedIntoItsCell)
{
    ChooseLibraryItem(IDC_CREATETABLE, 0);
    ClickPage(CPoint(100, 100));
    Page().ResetToolState();
    ASSERT_EQ(Count(), 1);
    auto* table = dynamic_cast<CTableObject*>(Last());
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->m_nRows, 2);
    ASSERT_GE(table->m_nColumns, 2);
    // A click into a body cell of the selected table types into it.
    const CRect cell = table->GetCellRect(1, 1);
    const CPoint inCell = cell.CenterPoint();
    if (!table->m_bSelected)
        ClickPage(inCell);
    ClickPage(inCell);
    ASSERT_NE(g_pInplaceEditor, nullptr);
    QTest::keyClicks(g_pInplaceEditor, QStringLiteral("42 apples"));
    ClickPage(CPoint(700, 600));
    QApplication::processEvents();
    ASSERT_EQ(Count(), 1);
    table = dynamic_cast<CTableObject*>(Last());
    ASSERT_EQ(table->CellTextAt(1 * table->m_nColumns + 1), QStringLiteral("42 apples"));

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Count(), 0);
    Key(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(Count(), 1);
    table = dynamic_cast<CTableObject*>(Last());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->CellTextAt(1 * table->m_nColumns + 1), QStringLiteral("42 apples"));
}

TEST_F(NewUserWindow, CtrlYRedoesWhatCtrlZUndid)
{
    CDrawObject* shape = PlaceRectangle(CPoint(100, 100));
    ASSERT_NE(shape, nullptr);
    ClickPage(CPoint(120, 120));
    const CRect placed = shape->m_rcBounds;
    DragPage(CPoint(120, 120), CPoint(220, 170));
    const CRect moved = static_cast<CDiagramObject*>(Last())->m_rcBounds;
    ASSERT_NE(moved, placed);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Last()->m_rcBounds, placed);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Last()->m_rcBounds, moved);
    // Ctrl+Y is the one key the Redo accelerator carries.
    std::vector<QKeySequence> redoKeys;
    for (QAction* a : m_frame->Accelerators())
        if (a->data().toUInt() == ID_EDIT_REDO)
            for (const QKeySequence& k : a->shortcuts())
                redoKeys.push_back(k);
    EXPECT_EQ(redoKeys, std::vector<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y"))});
}

// ---------------------------------------------------------------- print preview

// Draws the preview through the window's File > Print Preview onto a PDF file and reads its
// first page back at 96 pixels an inch; null when poppler's pdftoppm is missing.
QImage PreviewPicture(CMainFrame& frame, const QString& folder)
{
    const QString pdf = folder + QStringLiteral("/preview.pdf");
    const PrintPreviewRunner previous = SetPrintPreviewRunner(
        [&](QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setFullPage(true);
            paint(&printer);
            return true;
        });
    frame.RunUpdatePass();
    frame.OnCommand(ID_FILE_PRINT_PREVIEW);
    SetPrintPreviewRunner(previous);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return {};
    QProcess run;
    run.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                         pdf, folder + QStringLiteral("/preview")});
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    return QImage(folder + QStringLiteral("/preview.png")).convertToFormat(QImage::Format_RGB32);
}

TEST_F(NewUserWindow, PrintPreviewDrawsThePageAsThePdfOutputDoesWithoutHandles)
{
    // Paper large enough for the page at its own size: the preview is then the PDF's page.
    m_doc.m_nPaperSize = 8;   // A3
    // A two-line text, a table with a typed cell, a calendar and a selected rectangle.
    Run(IDC_TEXT);
    ClickPage(CPoint(60, 60));
    ASSERT_NE(g_pInplaceEditor, nullptr);
    QTest::keyClicks(g_pInplaceEditor, QStringLiteral("First line"));
    QTest::keyClick(g_pInplaceEditor, Qt::Key_Return);
    QTest::keyClicks(g_pInplaceEditor, QStringLiteral("Second line"));
    ClickPage(CPoint(700, 1000));
    ChooseLibraryItem(IDC_CREATETABLE, 0);
    ClickPage(CPoint(60, 260));
    Page().ResetToolState();
    auto* table = dynamic_cast<CTableObject*>(Last());
    ASSERT_NE(table, nullptr);
    table->SetCellText(1, 1, QStringLiteral("cell"));
    ChooseLibraryItem(IDC_CALENDAR, 0);
    ClickPage(CPoint(60, 560));
    Page().ResetToolState();
    CDrawObject* shape = PlaceRectangle(CPoint(500, 100));
    ASSERT_NE(shape, nullptr);
    ClickPage(shape->m_rcBounds.CenterPoint());
    ASSERT_TRUE(shape->m_bSelected);

    const QImage preview = PreviewPicture(*m_frame, m_profile.m_dir.path());
    ASSERT_FALSE(preview.isNull()) << "pdftoppm (poppler-utils, tools/install-deps.sh) reads the preview";
    SaveScreenshot(preview, "print-preview.png");
    const QImage output = Output();
    ASSERT_FALSE(output.isNull());
    SaveScreenshot(output, "print-output.png");
    ASSERT_GE(preview.width(), output.width());
    ASSERT_GE(preview.height(), output.height());
    // The PDF's drawing, block by block of 8 x 8 pixels: thin lines blur a little when the
    // picture is resampled, a missing line of text or a handle does not.
    const auto meanOf = [](const QImage& image, int bx, int by) {
        int sum = 0;
        for (int y = by; y < by + 8; ++y)
            for (int x = bx; x < bx + 8; ++x)
                sum += qGray(image.pixel(x, y));
        return sum / 64;
    };
    int blocks = 0, differing = 0;
    for (int by = 0; by + 8 <= output.height(); by += 8)
        for (int bx = 0; bx + 8 <= output.width(); bx += 8) {
            ++blocks;
            if (std::abs(meanOf(output, bx, by) - meanOf(preview, bx, by)) > 24)
                ++differing;
        }
    EXPECT_LT(differing, blocks / 1000) << differing << " of " << blocks << " blocks differ";
    // No handle at the selected rectangle's corner, and the text's second line is there.
    const CRect b = shape->m_rcBounds;
    EXPECT_EQ(InkIn(preview, QRect(b.right + 3, b.bottom + 3, 4, 4)), 0);
    CRect textBounds = static_cast<CDiagramObject*>(Page().m_objects.GetHead())->m_rcBounds;
    EXPECT_GT(InkIn(preview, Area(CRect(textBounds.left, textBounds.top + 22, textBounds.right, textBounds.top + 60))), 0);
}

// ---------------------------------------------------------------- pattern fills

TEST_F(NewUserWindow, APatternFollowsItsShapeWhenAlignedOrMovedWithItsGroup)
{
    CDrawObject* anchor = PlaceRectangle(CPoint(100, 100));
    CDrawObject* patterned = PlaceRectangle(CPoint(400, 400));
    ASSERT_TRUE(anchor && patterned && anchor != patterned);
    // The square grid from the ribbon's pattern gallery.
    ClickPage(patterned->m_rcBounds.CenterPoint());
    CRibbonBar* ribbon = m_frame->GetRibbon();
    m_frame->RunUpdatePass();
    ASSERT_TRUE(ribbon->SetGallerySelection(IDC_HATCHFILL, 4));
    m_frame->OnCommand(IDC_HATCHFILL);
    ASSERT_EQ(patterned->m_nFillType, 6);
    const auto patternShows = [&] {
        CRect inside = patterned->m_rcBounds;
        inside.NormalizeRect();
        inside.DeflateRect(4, 4);
        return InkIn(Output(), Area(inside)) > inside.Width();
    };
    EXPECT_TRUE(patternShows()) << "a fresh shape shows its pattern";

    // Both selected, the anchor clicked last: Align Left moves the patterned one under it.
    QApplication::processEvents();
    Mouse(QEvent::MouseButtonPress, anchor->m_rcBounds.CenterPoint(), Qt::LeftButton, Qt::ShiftModifier);
    Mouse(QEvent::MouseButtonRelease, anchor->m_rcBounds.CenterPoint(), Qt::NoButton, Qt::ShiftModifier);
    ASSERT_EQ(Page().CountSelected(), 2);
    const int32_t before = patterned->m_rcBounds.left;
    Run(IDC_ALIGNLEFT);
    ASSERT_EQ(patterned->m_rcBounds.left, anchor->m_rcBounds.left);
    ASSERT_NE(patterned->m_rcBounds.left, before);
    EXPECT_TRUE(patternShows()) << "after Align";
    SaveScreenshot(Output(), "pattern-after-align.png");

    // Grouped with Ctrl+J and dragged by the mouse.
    Key(Qt::Key_J, Qt::ControlModifier);
    ASSERT_TRUE(patterned->m_bGrouped);
    const CRect grouped = patterned->m_rcBounds;
    const CPoint grip = anchor->m_rcBounds.CenterPoint();
    ClickPage(grip);
    DragPage(grip, CPoint(grip.x + 150, grip.y + 40));
    ASSERT_EQ(patterned->m_rcBounds.left, grouped.left + 150);
    EXPECT_TRUE(patternShows()) << "after moving its group";
}

TEST_F(NewUserWindow, APatternKeepsTheShadowTheShapeHad)
{
    CDrawObject* shape = PlaceRectangle(CPoint(200, 200));
    ASSERT_NE(shape, nullptr);
    ClickPage(shape->m_rcBounds.CenterPoint());
    CRibbonBar* ribbon = m_frame->GetRibbon();
    m_frame->RunUpdatePass();
    // A hard shadow down and to the right, then the square grid.
    ASSERT_TRUE(ribbon->SetGallerySelection(IDC_DRAWHARDSHADOW, 0));
    m_frame->OnCommand(IDC_DRAWHARDSHADOW);
    ASSERT_EQ(shape->m_nEffect, 2);
    ASSERT_GT(shape->m_nShadowOffsetX, 0);
    const CRect b = shape->m_rcBounds;
    const QRect shadowStrip =
        Area(CRect(b.right + 2, b.top + 6, b.right + shape->m_nShadowOffsetX + 2, b.bottom + shape->m_nShadowOffsetY));
    ASSERT_GT(InkIn(Output(), shadowStrip), 0) << "the shadow shows beside the shape";
    m_frame->RunUpdatePass();
    ASSERT_TRUE(ribbon->SetGallerySelection(IDC_HATCHFILL, 4));
    m_frame->OnCommand(IDC_HATCHFILL);
    ASSERT_EQ(shape->m_nFillType, 6);
    EXPECT_EQ(shape->m_nEffect, 2);
    EXPECT_GT(InkIn(Output(), shadowStrip), 0) << "and still shows under the pattern";
}

// ---------------------------------------------------------------- curves

TEST_F(NewUserWindow, APolylineTakesOnePointPerClickUntilADoubleClickEndsIt)
{
    ChooseLibraryItem(IDC_DRAWCURVE, 3);   // "Polyline"
    ASSERT_EQ(Page().m_nToolKind, CURVE_POLYLINE);
    ClickPage(CPoint(100, 100));
    EXPECT_EQ(Count(), 0) << "one click is one point";
    ClickPage(CPoint(300, 100));
    ASSERT_EQ(Count(), 1) << "the second click draws the first segment";
    auto* curve = dynamic_cast<CCurveObject*>(Last());
    ASSERT_NE(curve, nullptr);
    ClickPage(CPoint(300, 250));
    DoubleClickPage(CPoint(150, 300));
    ASSERT_EQ(Count(), 1);
    curve = dynamic_cast<CCurveObject*>(Last());
    ASSERT_NE(curve, nullptr);
    std::vector<CPoint> points;
    for (int32_t i = 0; i < curve->m_nPoints; ++i)
        points.emplace_back(int32_t(curve->m_pPoints[i].X) + curve->m_rcBounds.left,
                            int32_t(curve->m_pPoints[i].Y) + curve->m_rcBounds.top);
    EXPECT_EQ(points, (std::vector<CPoint>{{100, 100}, {300, 100}, {300, 250}, {150, 300}}));
    EXPECT_FALSE(Page().m_bDrawing) << "the double-click ended the polyline";
    // The next click starts a new one rather than adding to it.
    ClickPage(CPoint(500, 500));
    ClickPage(CPoint(600, 520));
    EXPECT_EQ(Count(), 2);
    DoubleClickPage(CPoint(700, 560));
    EXPECT_EQ(Count(), 2);

    // Closing on the first point ends it as well.
    ChooseLibraryItem(IDC_DRAWCURVE, 3);
    for (const CPoint p : {CPoint(100, 500), CPoint(250, 500), CPoint(250, 650), CPoint(101, 501)})
        ClickPage(p);
    EXPECT_EQ(Count(), 3);
    EXPECT_FALSE(Page().m_bDrawing);
}

// ---------------------------------------------------------------- Object Window and galleries

TEST_F(NewUserWindow, ConnectorItemPicturesShowWhatEachItemPlaces)
{
    Run(IDC_CONNECTOR);
    QListWidget* list = m_frame->GetShapeLibrary()->List();
    ASSERT_EQ(list->count(), 16);
    // Items that place different connectors show different pictures.
    struct Item {
        QImage picture;
        int32_t kind;
        int32_t type;
    };
    std::vector<Item> items;
    for (int i = 0; i < list->count(); ++i) {
        Page().ResetToolState();
        list->setCurrentRow(i);
        items.push_back({list->item(i)->icon().pixmap(40, 40).toImage(), Page().m_nToolKind, Page().m_nToolConnectorType});
        list->setCurrentRow(-1);
    }
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            if (items[i].kind != items[j].kind || items[i].type != items[j].type) {
                EXPECT_NE(items[i].picture, items[j].picture) << list->item(int(i))->text().toStdString() << " and "
                                                             << list->item(int(j))->text().toStdString();
            }
}

TEST_F(NewUserWindow, PatternGalleryAndSymbolSetShowWhatTheyOffer)
{
    // The pattern gallery's grid, as its drop-down shows it.
    CRibbonGalleryGrid* patterns = nullptr;
    for (CRibbonGalleryGrid* grid : m_frame->findChildren<CRibbonGalleryGrid*>())
        if (grid->Count() == 74)
            patterns = grid;
    ASSERT_NE(patterns, nullptr);
    patterns->resize(patterns->sizeHint());
    const QImage gallery = patterns->grab().toImage();
    SaveScreenshot(gallery, "pattern-gallery.png");
    std::set<int> blank;
    for (int i = 0; i < patterns->Count(); ++i) {
        const QRect cell = patterns->ItemRect(i).adjusted(4, 4, -4, -4);
        if (InkIn(gallery, cell, 240) < cell.width())
            blank.insert(i);
    }
    // Pattern 64 is the background alone, and 53 repeats a symbol that the gallery does not
    // choose.
    EXPECT_EQ(blank, (std::set<int>{53, 64}));

    // Insert > Symbol Character: the "Symbol" set shows its characters.
    QImage grid;
    SetDialogRunner([&](CDialog& d) {
        auto* map = dynamic_cast<CXCharMap*>(&d);
        if (map) {
            auto* sets = map->findChild<QListWidget*>(QStringLiteral("1095"));
            const QList<QListWidgetItem*> symbol = sets->findItems(QStringLiteral("Symbol"), Qt::MatchExactly);
            if (!symbol.isEmpty())
                sets->setCurrentItem(symbol.first());
            if (CXCharGrid* cells = map->Grid())
                grid = cells->grab().toImage();
            d.resize(d.sizeHint().expandedTo(d.size()));
            SaveScreenshot(d.grab().toImage(), "symbol-set.png");
        }
        d.EndDialog(IDCANCEL);
    });
    Run(IDC_DRAWCHARACTER);
    ASSERT_FALSE(grid.isNull()) << "the Symbols dialog opened";
    // Greek capitals A to Z at codes 65 to 90: rows 2 and 3 of the grid.
    int inked = 0, cells = 0;
    const int side = grid.width() / 16;
    for (int code = 65; code <= 90; ++code) {
        const int row = (code - 33) / 16, column = (code - 33) % 16;
        const QRect cell(column * side + 3, row * side + 3, side - 6, side - 6);
        ++cells;
        if (InkIn(grid, cell) > 4)
            ++inked;
    }
    EXPECT_EQ(inked, cells);
}

// ---------------------------------------------------------------- table handles

// A selected grid table's handles stick out of its frame: a press on a handle resizes the
// frame; a press within 4 units of the right or bottom border drags the last column or row
// line, as the table's own clicks come before the tracker.
TEST_F(NewUserWindow, ATablesHandlesResizeItsFrameAndItsOuterLinesDragTheLastColumnOrRow)
{
    const struct {
        int handle;
        int towardFrame;   // page units the press lies inside the handle's centre, toward the frame
        CRect grown;       // change of left, top, right, bottom after a drag by (32, 24)
        int32_t lineDrag;
    } rows[] = {
        {CRectTracker::hitTopLeft, 0, CRect(32, 24, 0, 0), 0},
        {CRectTracker::hitBottomRight, 0, CRect(0, 0, 32, 24), 0},
        {CRectTracker::hitBottom, 0, CRect(0, 0, 0, 24), 0},
        {CRectTracker::hitLeft, 0, CRect(32, 0, 0, 0), 0},
        {CRectTracker::hitRight, 2, CRect(0, 0, 32, 0), 1},
        {CRectTracker::hitBottom, 2, CRect(0, 0, 0, 24), 2},
    };
    for (const auto& row : rows) {
        Page().ResetToolState();
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_Delete);
        ChooseLibraryItem(IDC_CREATETABLE, 1);
        ClickPage(CPoint(200, 200));
        Page().ResetToolState();
        auto* table = dynamic_cast<CTableObject*>(Last());
        ASSERT_NE(table, nullptr);
        if (!table->m_bSelected || Page().m_pCurrent != table)
            ClickPage(table->GetCellRect(1, 1).CenterPoint());
        ASSERT_TRUE(table->m_bSelected && Page().m_pCurrent == table);
        const CRect before = table->m_rcBounds;
        const float lastColumn = table->ColumnWidthAt(table->m_nColumns - 1);
        // The handle as the page draws it around the frame, in page units at this zoom.
        CRectTracker tracker;
        tracker.m_rect = Page().PageToClient(table->GetBoundingRect());
        tracker.m_rect.NormalizeRect();
        tracker.m_nStyle = CRectTracker::resizeOutside;
        tracker.m_nHandleSize = 8;
        const CRect handle = tracker.GetHandleRect(row.handle);
        CPoint at = Page().ClientToPage(handle.CenterPoint());
        if (at.x > before.right)
            at.x -= row.towardFrame;
        if (at.y > before.bottom)
            at.y -= row.towardFrame;
        DragPage(at, CPoint(at.x + 32, at.y + 24));
        const CRect after = table->m_rcBounds;
        EXPECT_TRUE(table->m_bSelected) << row.handle;
        EXPECT_EQ(Page().m_nTableDrag, row.lineDrag) << row.handle;
        EXPECT_EQ(CRect(after.left - before.left, after.top - before.top, after.right - before.right,
                        after.bottom - before.bottom),
                  row.grown)
            << row.handle << " " << row.towardFrame;
        if (row.lineDrag == 1) {
            EXPECT_FLOAT_EQ(table->ColumnWidthAt(table->m_nColumns - 1), lastColumn + 32.0f);
        }
    }
}

} // namespace

// ---------------------------------------------------------------- the chart's data grid

TEST_F(NewUserWindow, TheChartsDataGridTakesTypedValuesAndHeadings)
{
    ChooseLibraryItem(IDC_2DCHART, 0);
    ClickPage(CPoint(100, 100));
    Page().ResetToolState();
    auto* chart = dynamic_cast<CGraphObject*>(Last());
    ASSERT_NE(chart, nullptr);
    ClickPage(chart->m_rcBounds.CenterPoint());
    ASSERT_EQ(Page().m_pCurrent, chart);
    Run(IDC_CHART_DATAEDIT);
    auto* table = dynamic_cast<CTableObject*>(Last());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->m_pLinkedChart, chart);
    // The grid shows the series names in its first row and the categories in its first column.
    const auto shown = [&](int row, int column) { return table->GetCellRect(row, column).CenterPoint(); };
    const auto typeOver = [](const QString& text) {
        ASSERT_NE(g_pInplaceEditor, nullptr);
        // The editor opens with its text selected: what is typed replaces it.
        EXPECT_EQ(g_pInplaceEditor->textCursor().selectedText(), g_pInplaceEditor->toPlainText());
        QTest::keyClicks(g_pInplaceEditor, text);
    };
    const auto away = [&] {
        ClickPage(CPoint(700, 600));
        QApplication::processEvents();
        ASSERT_EQ(g_pInplaceEditor, nullptr);
    };

    // A value: the first click selects the grid, the second opens the editor on the cell.
    ClickPage(shown(2, 1));
    ClickPage(shown(2, 1));
    typeOver(QStringLiteral("77"));
    away();
    EXPECT_EQ(table->CellTextAt(1 * table->m_nColumns + 0), QStringLiteral("77"));
    EXPECT_FLOAT_EQ(chart->GetValue(0, 1), 77.0f);

    struct Heading {
        const char* what;
        int row, column;
        bool doubleClick;
        int selType, selIndex;
        const char* typed;
    };
    const Heading headings[] = {
        {"series heading clicked", 0, 2, false, 2, 1, "Sales"},
        {"category heading clicked", 3, 0, false, 1, 2, "Q3"},
        {"series heading double-clicked", 0, 3, true, 2, 2, "Costs"},
        {"category heading double-clicked", 1, 0, true, 1, 0, "Q1"},
    };
    for (const Heading& h : headings) {
        // A first click selects the grid and opens nothing.
        ClickPage(shown(2, 1));
        ASSERT_TRUE(table->m_bSelected) << h.what;
        ASSERT_EQ(g_pInplaceEditor, nullptr) << h.what;
        h.doubleClick ? DoubleClickPage(shown(h.row, h.column)) : ClickPage(shown(h.row, h.column));
        // The heading is chosen and its name is typed over.
        EXPECT_EQ(table->m_nSelType, h.selType) << h.what;
        EXPECT_EQ(table->m_nSelFirst, h.selIndex) << h.what;
        typeOver(QString::fromLatin1(h.typed));
        away();
        const QString name = h.selType == 2 ? chart->GetSeriesName(h.selIndex).ToQString()
                                            : chart->m_astrCategories.GetAt(h.selIndex).ToQString();
        EXPECT_EQ(name, QString::fromLatin1(h.typed)) << h.what;
    }
}

// ---------------------------------------------------------------- nudges

namespace {

// Every object of the page as the document keeps it: identifier, kind, bounds and, for a
// connector, its type and route.
QString PageState(CZeltoView& page)
{
    QString state;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;) {
        const auto* o = static_cast<const CDiagramObject*>(page.m_objects.GetNext(pos));
        const CRect& b = o->m_rcBounds;
        state += QStringLiteral("%1 kind %2 (%3,%4)-(%5,%6)")
                     .arg(o->m_strId.ToQString())
                     .arg(o->m_nKind)
                     .arg(b.left)
                     .arg(b.top)
                     .arg(b.right)
                     .arg(b.bottom);
        if (const auto* c = dynamic_cast<const CConnector*>(o)) {
            state += QStringLiteral(" type %1 route").arg(c->m_nConnectorType);
            for (int i = 0; i < std::clamp(c->m_nRoutePoints, 0, int(CConnector::kMaxRoutePoints)); ++i)
                state += QStringLiteral(" %1,%2").arg(c->m_aRoute[i].x).arg(c->m_aRoute[i].y);
        }
        state += QLatin1Char('\n');
    }
    return state;
}

} // namespace

TEST_F(NewUserWindow, ANudgeMovesOnlyTheSelectionAndUndoGivesThePageBack)
{
    // Five flowchart boxes in a column, each joined to the one before by the connector the
    // editor adds.
    std::vector<CDiagramObject*> boxes;
    for (int i = 0; i < 5; ++i) {
        ChooseLibraryItem(IDC_FLOWCHART, 0);
        ClickPage(CPoint(200, 40 + 110 * i));
        Page().ResetToolState();
        // The box, and after the first the connector from the box before.
        CDiagramObject* box = Last();
        if (i > 0) {
            ASSERT_EQ(box->m_nKind, OBJ_CONNECTOR);
            const int count = int(Page().m_objects.GetCount());
            box = static_cast<CDiagramObject*>(Page().m_objects.GetAt(Page().m_objects.FindIndex(count - 2)));
        }
        ASSERT_EQ(box->m_nKind, OBJ_TABLE);
        boxes.push_back(box);
        Viewport()->grab();
    }
    int connectors = 0;
    for (POSITION pos = Page().m_objects.GetHeadPosition(); pos;)
        connectors += static_cast<CDiagramObject*>(Page().m_objects.GetNext(pos))->m_nKind == OBJ_CONNECTOR;
    ASSERT_EQ(connectors, 4);

    struct Sequence {
        const char* what;
        std::vector<int> selected; // boxes, clicked in this order
        std::vector<std::pair<int, int>> keys; // key, presses
    };
    const Sequence sequences[] = {
        {"one box right", {1}, {{Qt::Key_Right, 10}}},
        {"one box left and down", {2}, {{Qt::Key_Left, 2}, {Qt::Key_Down, 3}}},
        {"the last box up", {4}, {{Qt::Key_Up, 1}, {Qt::Key_Right, 1}}},
        {"two boxes right", {1, 3}, {{Qt::Key_Right, 4}}},
    };
    for (const Sequence& seq : sequences) {
        ClickPage(CPoint(700, 900));
        for (size_t i = 0; i < seq.selected.size(); ++i) {
            const CPoint at = boxes[size_t(seq.selected[i])]->m_rcBounds.CenterPoint();
            Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ShiftModifier);
            Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
        }
        Viewport()->grab();
        for (size_t i = 0; i < boxes.size(); ++i)
            ASSERT_EQ(boxes[i]->m_bSelected != FALSE,
                      std::find(seq.selected.begin(), seq.selected.end(), int(i)) != seq.selected.end())
                << seq.what << " box " << i;
        const QString before = PageState(Page());
        std::vector<CPoint> starts;
        for (const CDiagramObject* box : boxes)
            starts.push_back(box->m_rcBounds.TopLeft());
        int presses = 0;
        for (const auto& [key, count] : seq.keys)
            for (int k = 0; k < count; ++k, ++presses) {
                Key(key);
                Viewport()->grab(); // painted between presses, as the window paints
            }
        // The selection moved by the presses, and nothing else.
        CPoint moved(0, 0);
        for (const auto& [key, count] : seq.keys)
            moved += CPoint(key == Qt::Key_Right ? count : key == Qt::Key_Left ? -count : 0,
                            key == Qt::Key_Down ? count : key == Qt::Key_Up ? -count : 0);
        for (int i : seq.selected)
            EXPECT_EQ(boxes[size_t(i)]->m_rcBounds.TopLeft(), starts[size_t(i)] + moved) << seq.what << " box " << i;
        const QStringList was = before.split(QLatin1Char('\n'));
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i]->m_bSelected)
                continue;
            const QString id = boxes[i]->m_strId.ToQString();
            const QString line = *std::find_if(was.begin(), was.end(), [&](const QString& l) { return l.startsWith(id); });
            EXPECT_TRUE(PageState(Page()).contains(line)) << seq.what << ": box " << i << " moved: " << line.toStdString();
        }
        // Every press undone gives back every object's bounds and every route.
        for (int k = 0; k < presses; ++k) {
            Key(Qt::Key_Z, Qt::ControlModifier);
            Viewport()->grab();
        }
        EXPECT_EQ(PageState(Page()).toStdString(), before.toStdString()) << seq.what;
    }
}

// ---------------------------------------------------------------- handles

// A selected Gantt chart wider than the page shows its handles round all of it, the chart part
// beyond its task table included, as the window paints them.
TEST_F(NewUserWindow, AWideGanttChartsHandlesGoRoundAllOfIt)
{
    m_frame->resize(2100, 900);
    QApplication::processEvents();
    ChooseLibraryItem(IDC_GANTTCHART, 0);
    ClickPage(CPoint(20, 100));
    Page().ResetToolState();
    CDiagramObject* gantt = Last();
    ASSERT_EQ(gantt->m_nKind, OBJ_TABLE);
    ASSERT_GE(gantt->m_rcBounds.Width(), 1400);
    ClickPage(CPoint(gantt->m_rcBounds.left + 30, gantt->m_rcBounds.top + 10));
    ASSERT_TRUE(gantt->m_bSelected);
    const QImage shown = Viewport()->grab().toImage();
    const CRect& b = gantt->m_rcBounds;
    const int midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
    const CPoint handles[] = {{b.left, b.top},     {midX, b.top},    {b.right, b.top}, {b.right, midY},
                              {b.right, b.bottom}, {midX, b.bottom}, {b.left, b.bottom}, {b.left, midY}};
    for (const CPoint& h : handles) {
        const QPoint at = ClientOf(h);
        ASSERT_TRUE(shown.rect().contains(at)) << h.x << "," << h.y;
        EXPECT_EQ(shown.pixelColor(at), QColor(0x36, 0x98, 0x47)) << "handle at " << h.x << "," << h.y;
    }
}
