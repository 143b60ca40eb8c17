// The page's context menu through the main window: a right click opens the popup for what is
// selected, its items are enabled by the same rules as the ribbon, and a chosen item runs.
#include "AppTestSupport.h"

#include "app/CMainFrame.h"
#include "app/FrameCommandTables.h"
#include "document/LayerOperations.h"
#include "curves/CCurveObject.h"
#include "editing/CMeshObject.h"
#include "libraries/CSymbolObject.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CFontDialog.h"
#include "text/CTextArtObject.h"
#include "text/CTextObject.h"
#include "text/CTextSizeDlg.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/ui/CRibbonBar.h"
#include "table/CTableObject.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/ReplaceableHook.h"
#include "resources/CommandIds.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"
#include "view/PageContextMenu.h"

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDockWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {
// Sends a press and its release straight to `w`. sendEvent returns after the handlers have run, so
// a popup opened by the click has been answered by the time Press returns. The release reports no
// button as still held, as a real one would.
void Press(QWidget* w, QPoint at, Qt::MouseButton button)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The item at `path` ("Sub > Item"), or null.
QAction* FindPath(QMenu& menu, const QString& path)
{
    // Takes one level off the path per call: "Text > Alignment > Align top" gives the head "Text"
    // and the rest "Alignment > Align top". The first item whose text equals the head decides the
    // result; a later item of the same text is not tried.
    const QString head = path.section(QStringLiteral(" > "), 0, 0);
    const QString rest = path.section(QStringLiteral(" > "), 1);
    for (QAction* a : menu.actions())
        if (a->text() == head)
            return rest.isEmpty() ? a : a->menu() ? FindPath(*a->menu(), rest) : nullptr;
    return nullptr;
}

// Searches depth first and returns the first item whose whole text matches, so "Bullet" does not
// find "Number bullet". An item is compared before its own sub-menu is entered. Where one text
// occurs in two sub-menus, use FindPath to say which is meant.
QAction* FindAction(QMenu& menu, const QString& text)
{
    for (QAction* a : menu.actions()) {
        if (a->text() == text)
            return a;
        if (a->menu())
            if (QAction* inner = FindAction(*a->menu(), text))
                return inner;
    }
    return nullptr;
}

// Opens the real main window on an empty document and replaces the function that shows popups.
// Each popup is recorded in the members below and answered with the item named in m_choose, so no
// menu waits for a user.
class ContextMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global document is set before the window is opened on it, and cleared in TearDown
        // after the window is gone.
        g_pDoc = &m_doc;
        m_frame = OpenShownMainFrame(m_doc, 1280, 860);
        ASSERT_NE(m_frame, nullptr);
        m_widget = m_frame->GetTabView()->GetPageWidget(0);
        m_page = m_widget->GetView();
        // Stands in for showing the menu: the action returned here counts as the user's choice and
        // null as a menu closed without one. The replaced runner is kept for TearDown.
        m_previous = ReplaceHook<CZeltoViewWidget::PopupMenuRunner>([this](QMenu& menu, const QPoint& at) -> QAction* {
            m_shown = menu.objectName();
            m_at = at;
            // Top level only, with " (disabled)" added to the text of a disabled item. A test that
            // looks for the plain text in m_items therefore checks both that the item is there and
            // that it is enabled.
            for (QAction* a : menu.actions())
                if (!a->isSeparator())
                    m_items << a->text() + (a->isEnabled() ? "" : " (disabled)");
            m_all = AllItems(menu);
            m_tips.clear();
            RecordTips(menu);
            // Keyed by full path, so equal texts in different sub-menus stay apart. The map is not
            // emptied between popups: a path is overwritten when it appears again, and operator[]
            // gives false for one that was never recorded.
            for (const QString& item : m_all)
                if (QAction* a = FindPath(menu, item))
                    m_enabled[item] = a->isEnabled();
            // A choice containing " > " is looked up by its path, a plain one by its text at any
            // depth. An empty choice opens the popup just to record it.
            if (m_choose.contains(QStringLiteral(" > ")))
                return FindPath(menu, m_choose);
            return m_choose.isEmpty() ? nullptr : FindAction(menu, m_choose);
        });
    }
    void TearDown() override
    {
        // The runner captures this fixture, so it is taken out before anything it uses is
        // destroyed. The window goes next, while the document it shows still exists.
        ReplaceHook<CZeltoViewWidget::PopupMenuRunner>(m_previous);
        m_frame.reset();
        g_pDoc = nullptr;
    }
    // Converts a page point to a viewport pixel through a rectangle of no size, whose left and top
    // are the answer. Work it out anew after a zoom instead of keeping an earlier result.
    QPoint ClientOf(CPoint page)
    {
        const CRect r = m_page->PageToClient(CRect(page, page));
        return QPoint(r.left, r.top);
    }
    // Goes through the viewport's mouse events, so the view's own handling of the click is tested
    // too. Open below skips that part. Clearing m_shown first means that a popup which fails to
    // open leaves an empty name.
    void RightClick(CPoint page, const QString& choose = QString())
    {
        m_shown.clear();
        m_items.clear();
        m_choose = choose;
        Press(m_widget->viewport(), ClientOf(page), Qt::RightButton);
    }

    TestProfile m_profile;
    CZeltoDoc m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    CZeltoViewWidget* m_widget = nullptr;
    CZeltoView* m_page = nullptr;
    CZeltoViewWidget::PopupMenuRunner m_previous;
    QString m_shown;
    QPoint m_at;
    QStringList m_items;
    QString m_choose;
    QStringList m_all;                // every item, a sub-menu's as "Sub > Item"
    std::map<QString, QString> m_tips; // status-bar text by item text
    std::map<QString, bool> m_enabled; // enable state by item path

    // Lists the items that can be chosen; a sub-menu shows up only as the prefix of its items.
    // "Layer" holding "Place in Layer1" gives "Layer > Place in Layer1", a form FindPath accepts.
    static QStringList AllItems(const QMenu& menu, const QString& path = QString())
    {
        QStringList all;
        for (QAction* a : menu.actions()) {
            if (a->isSeparator())
                continue;
            if (a->menu())
                all << AllItems(*a->menu(), path + a->text() + QStringLiteral(" > "));
            else
                all << path + a->text();
        }
        return all;
    }
    // Keyed by the item's text alone, without its path: when two sub-menus hold the same text, the
    // one visited last keeps the entry.
    void RecordTips(const QMenu& menu)
    {
        for (QAction* a : menu.actions()) {
            if (a->menu())
                RecordTips(*a->menu());
            else if (!a->isSeparator())
                m_tips[a->text()] = a->statusTip();
        }
    }
    // The popup for what the page holds now, as a right click would open it.
    void Open(const QString& choose = QString())
    {
        m_shown.clear();
        m_items.clear();
        m_choose = choose;
        // Called without a mouse event, so the selection, the current object and the hit flag stay
        // as the test has set them.
        m_page->OnContextMenu(CPoint(10, 10));
    }
};
}

TEST_F(ContextMenuTest, ARightClickOpensThePopupForTheSelectionAndItsCommandsRun)
{
    // Nothing selected: the "NoSelection" popup at the pointer; its Zoom In zooms the page.
    const QPoint pointer = m_widget->viewport()->mapToGlobal(ClientOf(CPoint(100, 100)));
    // The runner returns the Zoom In action and the page runs it before RightClick returns, so the
    // zoom can be checked at once.
    RightClick(CPoint(100, 100), QStringLiteral("Zoom In"));
    EXPECT_EQ(m_shown, QStringLiteral("NoSelection"));
    EXPECT_EQ(m_at, pointer);
    EXPECT_DOUBLE_EQ(m_page->m_dZoom, 2.0);
    EXPECT_TRUE(m_items.contains(QStringLiteral("Zoom Out")));
    // The zoom is put back before the next steps, which click at page points.
    m_frame->OnCommand(IDC_ZOOMORG);

    // A shape clicked and then right-clicked: the "DrawObject" popup; Lock locks it.
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 200, 200, 300, 300);
    m_page->AppendObject(shape);
    m_page->DeselectAll();
    // Selects by a real click, at the middle of a shape that spans 200 to 300 both ways, rather
    // than by setting the flag.
    Press(m_widget->viewport(), ClientOf(CPoint(250, 250)), Qt::LeftButton);
    ASSERT_TRUE(shape->m_bSelected);
    RightClick(CPoint(250, 250), QStringLiteral("Lock"));
    EXPECT_EQ(m_shown, QStringLiteral("DrawObject"));
    // On failure the recorded items are printed, which shows whether Lock was disabled or not
    // offered.
    EXPECT_TRUE(shape->m_bLocked) << m_items.join(", ").toStdString();
    // Item texts are compared exactly, with the mnemonic "&", the tab and the space before the key
    // name.
    EXPECT_TRUE(m_items.contains(QStringLiteral("&Delete\t Del")));
    // Its Unlock and Delete: the shape goes.
    RightClick(CPoint(250, 250), QStringLiteral("Unlock"));
    EXPECT_FALSE(shape->m_bLocked);
    RightClick(CPoint(250, 250), QStringLiteral("&Delete\t Del"));
    // The shape has left the page, so its pointer is not used from here on.
    EXPECT_TRUE(m_page->m_objects.IsEmpty());

    // Two selected: "MultiSelection"; Group groups them.
    auto* a = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 100, 100, 150, 150);
    auto* b = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 200, 100, 250, 150);
    m_page->AppendObject(a);
    m_page->AppendObject(b);
    m_page->SelectAllObjects();
    RightClick(CPoint(120, 120), QStringLiteral("Group"));
    EXPECT_EQ(m_shown, QStringLiteral("MultiSelection"));
    // Both checks are needed: two shapes that were never grouped would also have equal ids, both
    // empty.
    EXPECT_FALSE(a->m_strGroupId.IsEmpty());
    EXPECT_EQ(a->m_strGroupId, b->m_strGroupId);
}

TEST_F(ContextMenuTest, ItemsAreEnabledByTheRibbonsRules)
{
    // With nothing selected the zoom and page commands are there to use.
    RightClick(CPoint(100, 100));
    // A disabled item is recorded as "Zoom In (disabled)", so finding the plain text proves that
    // the command can be used.
    for (const char* item : {"Zoom In", "Zoom Out", "Zoom Original", "Layer Manager", "Ruler and Grid", "Page Setup"})
        EXPECT_TRUE(m_items.contains(QString::fromLatin1(item))) << item;
    // Locking needs a selection: chosen without one, a disabled item does nothing.
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 200, 200, 300, 300);
    m_page->AppendObject(shape);
    // The selected flag and the current object are set together, the state a click on the shape
    // would otherwise bring about.
    shape->m_bSelected = TRUE;
    m_page->m_pCurrent = shape;
    RightClick(CPoint(250, 250));
    EXPECT_TRUE(m_items.contains(QStringLiteral("Lock")));
}

namespace {
// Adds nothing to the fixture; the derived name gives the status bar test a suite of its own.
class PageStatusTest : public ContextMenuTest {};
}

TEST_F(PageStatusTest, TheStatusBarShowsThePointerAndTheSelectedObject)
{
    // Pane 0 shows the pointer's position and pane 1 the selected object.
    QLabel* pointer = m_frame->GetStatusPane(0);
    QLabel* object = m_frame->GetStatusPane(1);
    ASSERT_NE(pointer, nullptr);
    ASSERT_NE(object, nullptr);
    const QPoint at = ClientOf(CPoint(120, 45));
    // A move with no button held, so it is a hover and not a drag. It is sent to the viewport, the
    // widget that also gets the clicks.
    QMouseEvent move(QEvent::MouseMove, at, m_widget->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(m_widget->viewport(), &move);
    // The text is compared whole, with the spaces that pad it at the end.
    EXPECT_EQ(pointer->text(), QStringLiteral("X:120  Y:45          "));

    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 200, 210, 300, 330);
    m_page->AppendObject(shape);
    m_page->DeselectAll();
    Press(m_widget->viewport(), ClientOf(CPoint(250, 250)), Qt::LeftButton);
    ASSERT_TRUE(shape->m_bSelected);
    // The pane shows position and size, not the right and bottom edges: 300 - 200 gives the width
    // 100 and 330 - 210 the height 120.
    EXPECT_EQ(object->text(), QStringLiteral("Left:200 x Top:210   Width:100 x Height:120, Unit:pixel"));
    // A click on the empty page clears it.
    Press(m_widget->viewport(), ClientOf(CPoint(600, 900)), Qt::LeftButton);
    EXPECT_EQ(object->text(), QString());
}

TEST_F(ContextMenuTest, ScreenshotWithASelectionRulersAt75PercentAndTheMenuOpen)
{
    // Makes a picture for a person to look at, so it is skipped unless a folder is named.
    const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZELTO_SCREENSHOT_DIR to save the main window";
    m_frame->OnCommand(IDC_ZOOMOUT);
    // One step out from the starting zoom. The click below goes through ClientOf, which is called
    // after this step and so finds the shape at the smaller scale.
    ASSERT_DOUBLE_EQ(m_page->m_dZoom, 0.75);
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(10, 20, 30), TRUE, RGB(120, 180, 240), 100, 100, 300, 250);
    m_page->AppendObject(shape);
    m_page->DeselectAll();
    // Lets the window finish its layout and painting before it is clicked and grabbed.
    QApplication::processEvents();
    Press(m_widget->viewport(), ClientOf(CPoint(200, 170)), Qt::LeftButton);
    ASSERT_TRUE(shape->m_bSelected);
    QImage shot;
    // Takes the place of the fixture's runner, so nothing is recorded in m_shown or m_items here.
    // TearDown puts back the runner from before the fixture, which removes this one too. `shot` is
    // captured by reference and is filled before RightClick returns.
    ReplaceHook<CZeltoViewWidget::PopupMenuRunner>([this, &shot](QMenu& menu, const QPoint& at) -> QAction* {
        // popup() returns at once, unlike exec(), so the open menu can be grabbed from here; the
        // events are processed to get it on screen first.
        menu.popup(at);
        QApplication::processEvents();
        // The menu is a window of its own: painted onto the main window where it stands.
        shot = m_frame->grab().toImage();
        QPainter painter(&shot);
        // The menu's position is in screen coordinates and the picture's origin is the window's
        // corner, hence the conversion.
        painter.drawPixmap(m_frame->mapFromGlobal(menu.pos()), menu.grab());
        menu.close();
        return nullptr;
    });
    RightClick(CPoint(200, 170));
    // Still null if the right click opened no popup, as nothing else fills it.
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/main-window-context-menu.png")));
}

namespace {
// Adds helpers that put one object on the page and make it the sole selected and current one, so
// that the next Open() shows the popup for that object.
class PopupItemsTest : public ContextMenuTest {
protected:
    // Cells start out 80 wide and 25 high: 4 rows and 3 columns give a rectangle from (100, 100)
    // to (340, 200).
    CTableObject* AddTable(int32_t kind, int32_t rows, int32_t columns)
    {
        auto* t = new CTableObject;
        t->m_rcBounds = CRect(100, 100, 100 + 80 * columns, 100 + 25 * rows);
        t->m_nTableKind = kind;
        t->m_nRows = rows;
        t->m_nColumns = columns;
        if (kind < 34)
            t->CreateDefaultCells();
        else {
            // Kinds from 34 up get their size and design before their cells are created. The tests
            // read m_nRows back afterwards instead of relying on the number passed in.
            t->SetDefaultSize();
            t->ApplyDesign(kind);
            t->CreateEmptyCells();
        }
        m_page->AppendObject(t);
        // Deselecting comes before the new table is selected. With an earlier table still selected
        // there would be two, and the popup would be the one for several objects.
        m_page->DeselectAll();
        t->m_bSelected = TRUE;
        m_page->m_pCurrent = t;
        return t;
    }
    // Works for any object class and returns the pointer with its own type, so a test can set the
    // fields of that class. `bounds` replaces whatever rectangle the constructor was given.
    template <class T>
    T* AddCurrent(T* object, const CRect& bounds)
    {
        object->m_rcBounds = bounds;
        m_page->AppendObject(object);
        m_page->DeselectAll();
        object->m_bSelected = TRUE;
        m_page->m_pCurrent = object;
        return object;
    }
    CDiagramObject* AddMesh()
    {
        auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 200, 200, 300, 300);
        m_page->AppendObject(shape);
        m_page->DeselectAll();
        shape->m_bSelected = TRUE;
        m_page->m_pCurrent = shape;
        m_page->OnMeshFill();
        // OnMeshFill leaves the converted object as the current one, so that is returned and not
        // `shape`. The page is then still editing the mesh; a test that wants the ordinary popup
        // calls ResetToolState first.
        return m_page->m_pCurrent;
    }
};
}

TEST_F(PopupItemsTest, TheSmoothingPresetsAreOfferedWithNothingSelected)
{
    // Labels and values in menu order. The offered list is compared as a whole below, so an extra,
    // a dropped or a moved preset fails.
    const struct {
        const char* text;
        int32_t value;
    } presets[] = {{"0", 0},   {"1", 1},   {"3", 3},   {"5", 5},     {"10", 10},   {"20", 20},
                   {"30", 30}, {"50", 50}, {"80", 80}, {"100", 100}, {"120", 120}, {"150", 150}};
    Open();
    ASSERT_EQ(m_shown, QStringLiteral("NoSelection"));
    QStringList expected;
    for (const auto& p : presets)
        expected << QStringLiteral("Freehand Draw Smoothing > ") + QString::fromLatin1(p.text);
    QStringList offered;
    for (const QString& item : m_all)
        if (item.startsWith(QStringLiteral("Freehand Draw Smoothing > ")))
            offered << item;
    EXPECT_EQ(offered, expected);
    for (const auto& p : presets) {
        // -7 is none of the presets, so a command that does nothing is noticed for each of them, 0
        // included.
        m_page->m_nSmoothStep = -7;
        Open(QString::fromLatin1(p.text));
        EXPECT_EQ(m_page->m_nSmoothStep, p.value) << p.text;
    }
}

TEST_F(PopupItemsTest, TheLayerManagerItemShowsTheFramesPane)
{
    // Hidden first, so that being visible afterwards is the command's doing.
    m_frame->m_wndLayerManager->hide();
    Open(QStringLiteral("Layer Manager"));
    EXPECT_TRUE(m_frame->m_wndLayerManager->isVisible());
}

TEST_F(PopupItemsTest, AMeshOutsideEditModeOffersItsItemsAndEachActsOnIt)
{
    CDiagramObject* mesh = AddMesh();
    ASSERT_NE(dynamic_cast<CMeshObject*>(mesh), nullptr);
    Open();
    EXPECT_EQ(m_shown, QStringLiteral("MeshTool"));
    // Ends the mesh editing that AddMesh leaves on; the popup changes from "MeshTool" to
    // "MeshTool1". The mesh is then made current and selected again for the second popup.
    m_page->ResetToolState();
    m_page->m_pCurrent = mesh;
    mesh->m_bSelected = TRUE;
    Open();
    ASSERT_EQ(m_shown, QStringLiteral("MeshTool1"));
    EXPECT_EQ(m_all, (QStringList{"&Copy\tCtrl+C", "&Paste\tCtrl+V", "&Cut\tCtrl+X", "Paste Image from Clipboard",
                                  "Clear Application Clipboard", "Save as Image",
                                  "Layer > Place in Layer1", "Layer > Place in Layer2", "Layer > Place in Layer3",
                                  "Bring to Front", "Send to Back", "Bring One Step Forward", "Send One Step Backward"}));

    // The order: two shapes beside it, the mesh in the middle; a click on the mesh hit it.
    auto* low = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, 0, 10, 10, 20, 20);
    auto* high = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, 0, 30, 10, 40, 20);
    // The list is rebuilt by hand to get a known order: low, mesh, high. The tail is the front, as
    // the result expected of Bring to Front shows.
    m_page->m_objects.RemoveAll();
    for (CDiagramObject* o : {static_cast<CDiagramObject*>(low), mesh, static_cast<CDiagramObject*>(high)})
        m_page->m_objects.AddTail(o);
    // Open() sends no click, so the hit that a click on the mesh would record is set here.
    m_page->m_bObjectHit = TRUE;
    // Reads the page's list from head to tail, which is from back to front.
    const auto order = [this] {
        std::vector<CDiagramObject*> list;
        for (POSITION pos = m_page->m_objects.GetHeadPosition(); pos;)
            list.push_back(static_cast<CDiagramObject*>(m_page->m_objects.GetNext(pos)));
        return list;
    };
    // The rows build on one another, each starting from the order the row before it left: low,
    // high, mesh; then mesh, low, high; then low, mesh, high; then mesh, low, high again. Moving
    // or adding a row changes what the later ones must expect.
    const struct {
        const char* item;
        std::vector<CDiagramObject*> after;
    } moves[] = {
        {"Bring to Front", {low, high, mesh}},
        {"Send to Back", {mesh, low, high}},
        {"Bring One Step Forward", {low, mesh, high}},
        {"Send One Step Backward", {mesh, low, high}},
    };
    for (const auto& m : moves) {
        Open(QString::fromLatin1(m.item));
        EXPECT_EQ(order(), m.after) << m.item;
    }

    // Layers in use are offered; the mesh moves to the chosen one as one step.
    Open();
    EXPECT_TRUE(m_all.contains(QStringLiteral("Layer > Place in Layer1")));
    // The item is offered although the page's second layer is added only on the next line.
    EXPECT_EQ(m_tips.count(QStringLiteral("Place in Layer2")), 1u);
    AddLayer(*m_page);
    const int steps = m_page->GetUndoIndex();
    Open(QStringLiteral("Place in Layer2"));
    // Layers are numbered from 0 in the object and from 1 in the menu, so "Place in Layer2" gives
    // 1.
    EXPECT_EQ(mesh->m_nLayer, 1);
    // Exactly one more, so that a single Undo takes the whole move back.
    EXPECT_EQ(m_page->GetUndoIndex(), steps + 1);
    Open(QStringLiteral("Place in Layer3"));
    EXPECT_EQ(mesh->m_nLayer, 1) << "a layer the page does not use takes nothing";
    Open(QStringLiteral("Place in Layer1"));
    EXPECT_EQ(mesh->m_nLayer, 0);

    // Save as Image writes the mesh's picture.
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("mesh.png"));
    // Answers the file dialog with a chosen path; returning true stands for OK. It refers to a
    // local variable, so the previous runner is put back as soon as the command has run.
    const FileDialogRunner previous = SetFileDialogRunner([&](FileDialogRequest& r) {
        r.chosen = {picture};
        r.filterIndex = 5;  // PNG
        return true;
    });
    Open(QStringLiteral("Save as Image"));
    SetFileDialogRunner(previous);
    EXPECT_TRUE(QFileInfo::exists(picture));

    // Copy, Cut and Paste.
    Open(QStringLiteral("&Copy\tCtrl+C"));
    ASSERT_EQ(m_doc.GetClipboard().size(), 1u);
    // The copy must still be a mesh, not the plain shape that the mesh was made from.
    EXPECT_NE(dynamic_cast<const CMeshObject*>(m_doc.GetClipboard().front()), nullptr);
    Open(QStringLiteral("&Cut\tCtrl+X"));
    EXPECT_EQ(m_page->m_objects.Find(mesh), nullptr);
    // Cutting took the mesh off the page, so another object is made current to get an object's
    // popup that offers Paste.
    m_page->m_pCurrent = low;
    low->m_bSelected = TRUE;
    Open(QStringLiteral("&Paste\tCtrl+V"));
    // The original was cut, so the one mesh counted here is the pasted one. Each comparison adds 0
    // or 1.
    int meshes = 0;
    for (POSITION pos = m_page->m_objects.GetHeadPosition(); pos;)
        meshes += dynamic_cast<CMeshObject*>(static_cast<CDiagramObject*>(m_page->m_objects.GetNext(pos))) != nullptr;
    EXPECT_EQ(meshes, 1);
}

TEST_F(PopupItemsTest, TablesOfferTheirCommandsByTableKind)
{
    // A grid table: its highlight, title style and export among its own items.
    CTableObject* grid = AddTable(3, 4, 3);
    Open();
    ASSERT_EQ(m_shown, QStringLiteral("Table"));
    // A doubled "&&" is how Qt writes a plain ampersand in a menu text, and the texts are compared
    // in that form.
    for (const char* item : {"Highlight > Text in Bold", "Highlight > Text in Italic", "Highlight > Text in Bold&&Italic",
                             "Highlight > Text in Color Red", "Highlight > Fill with Color", "Highlight > Remove Highlight",
                             "Title Style > Rectangle", "Export", "Import", "Create Chart", "Insert Column", "Add Row"})
        EXPECT_TRUE(m_all.contains(QString::fromLatin1(item))) << item;
    // Sets the table's state by hand as if its first row had been selected; index 0 is that row.
    grid->m_nSelType = 1;
    grid->m_nSelFirst = 0;
    grid->m_nHeaderEdit = 2;
    const int steps = m_page->GetUndoIndex();
    Open(QStringLiteral("Text in Bold"));
    EXPECT_EQ(m_page->GetUndoIndex(), steps + 1) << "the first selected row is highlighted";
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("grid.csv"));
    const FileDialogRunner previous = SetFileDialogRunner([&](FileDialogRequest& r) {
        r.chosen = {csv};
        return true;
    });
    Open(QStringLiteral("Export"));
    SetFileDialogRunner(previous);
    EXPECT_TRUE(QFileInfo::exists(csv));

    // A class template: attributes and operations.
    CTableObject* type = AddTable(612, 4, 1);
    Open();
    ASSERT_EQ(m_shown, QStringLiteral("FormTable"));
    for (const char* item : {"Add Attribute", "Add Operation", "Bold Font", "Italic Font", "Bold&&Italic Font", "Font in Red"})
        EXPECT_TRUE(m_all.contains(QString::fromLatin1(item))) << item;
    // Taken after the table is set up, since the design may decide the number of rows. The two
    // commands below must each add exactly one.
    const int32_t rows = type->m_nRows;
    Open(QStringLiteral("Add Attribute"));
    EXPECT_EQ(type->m_nRows, rows + 1);
    Open(QStringLiteral("Add Operation"));
    EXPECT_EQ(type->m_nRows, rows + 2);

    // An organisation chart: branches.
    CTableObject* chart = AddTable(800, 3, 1);
    Open();
    ASSERT_EQ(m_shown, QStringLiteral("Organization"));
    // Adding and then deleting a branch has to lead back to this number.
    const int32_t branches = chart->m_nRows;
    Open(QStringLiteral("Add Branch"));
    EXPECT_EQ(chart->m_nRows, branches + 1);
    Open(QStringLiteral("Delete Branch"));
    EXPECT_EQ(chart->m_nRows, branches);
}

// Every command the status bar explains shows its prompt while its button or menu item is
// highlighted: the text before the line break, the tooltip part after it.
TEST_F(PopupItemsTest, PromptsOfTheEditingCommands)
{
    // The expected texts are compared character by character, so an entry here changes together
    // with its prompt. The space before the line break in the Mesh Fill prompt belongs to the
    // status text.
    const struct {
        UINT id;
        const char* prompt;
    } prompts[] = {
        {ID_MESHFILL, "Convert the selected object to mesh object \nMesh Fill"},
        {ID_COMBINEAS_INTERSECTION, "Intersect the selected two shapes"},
        {ID_COMBINEAS_ADD, "Unite the selected two shapes"},
        {ID_COMBINEAS_SUBTRACT, "Subtract the second shape from the first"},
        {ID_COMBINEAS_EXCLUDE, "Subtract the first shape from the second"},
        {IDC_ACTIVEFILL, "Dynamically fill selected drawing object"},
        {IDC_PRESETFILL, "Fill selected object with specified fill style"},
        {781, "Fill selected drawing object with specfied pattern"},
        {782, "Fill selected drawing object with specfied texture"},
        {290, "Create a curve object from an overlapping area"},
        {142, "Set clip region on current page"},
        {IDC_CLIPIMAGE, "Apply selected drawing object to image"},
        {130, "Apply len to image"},
        {126, "Skew selected draw object"},
        {IDC_LAYERMANAGER, "Manage layers properties"},
        {IDC_EDITARROWSTYLE, "Edit arrowhead style of the selected connector(s)"},
        {33940, "Select font name for the selected connector"},
        {33941, "Select font size for the selected connector label"},
        {IDC_COMBINEOBJECT, "Combine the selected two shapes"},
        {ID_COMBINEAS_REPLACE, "Clip the secode shape with the first shape"},
        {ID_COMBINEAS_RELEASE, "Release combined shapes"},
    };
    for (const auto& p : prompts) {
        const QString whole = QString::fromUtf8(p.prompt);
        ASSERT_NE(FrameCommandPrompt(p.id), nullptr) << p.id;
        EXPECT_EQ(QString::fromUtf8(FrameCommandPrompt(p.id)), whole) << p.id;
        // The status text is the part before the line break: "Convert the selected object to mesh
        // object \nMesh Fill" gives "Convert the selected object to mesh object ". A prompt
        // without a break is shown whole.
        EXPECT_EQ(m_frame->GetMessageString(p.id), whole.section(QLatin1Char('\n'), 0, 0)) << p.id;
    }
    // A ribbon button shows it.
    const QList<QAction*> intersect = m_frame->GetRibbon()->Actions(ID_COMBINEAS_INTERSECTION);
    // Stops here if no action has the command, as front() on an empty list is undefined.
    ASSERT_FALSE(intersect.isEmpty());
    EXPECT_EQ(intersect.front()->statusTip(), QStringLiteral("Intersect the selected two shapes"));
    // So does a menu item: Mesh Fill on a shape's popup.
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 200, 200, 300, 300);
    m_page->AppendObject(shape);
    m_page->DeselectAll();
    shape->m_bSelected = TRUE;
    m_page->m_pCurrent = shape;
    Open();
    ASSERT_EQ(m_shown, QStringLiteral("DrawObject"));
    // The tips are recorded by item text, so the item is found whichever sub-menu it lies in.
    EXPECT_EQ(m_tips[QStringLiteral("Mesh Fill")], QStringLiteral("Convert the selected object to mesh object "));
    EXPECT_EQ(m_tips[QStringLiteral("Clip Image")], QStringLiteral("Apply selected drawing object to image"));
}

TEST_F(PopupItemsTest, TheWindowsViewMenuTogglesTheDrawingToolbox)
{
    // Qt hands the menu made by createPopupMenu() to the caller, so the test has to delete it.
    std::unique_ptr<QMenu> menu(m_frame->createPopupMenu());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->objectName(), QStringLiteral("&View"));
    EXPECT_TRUE(AllItems(*menu).contains(QStringLiteral("Toolbox > Drawing")));
    QAction* drawing = FindAction(*menu, QStringLiteral("Drawing"));
    ASSERT_NE(drawing, nullptr);
    // The toolbox's state at the start is not assumed: the first trigger must change it and the
    // second must bring it back.
    const bool shown = m_frame->m_wndShapeLibrary->isVisible();
    drawing->trigger();
    EXPECT_NE(m_frame->m_wndShapeLibrary->isVisible(), shown);
    drawing->trigger();
    EXPECT_EQ(m_frame->m_wndShapeLibrary->isVisible(), shown);
}

// The text's "Text" menu: every path of its typography commands, each enabled on a text of
// text mode 1 (2 for No Wrap) and doing what its command does.
TEST_F(PopupItemsTest, TheTextMenuOffersEveryTypographyCommandAtItsPath)
{
    // Answers the font dialog that "Font Name" opens, always with the same family.
    const FontDialogRunner fonts = SetFontDialogRunner([](QFont& font) {
        font.setFamily(QStringLiteral("Courier"));
        return true;
    });
    // Answers every CDialog opened during the test and casts it to the size dialog. Of the
    // commands listed, "Size" must therefore be the one that opens a CDialog.
    const DialogRunner sizes = SetDialogRunner([](CDialog& d) {
        static_cast<CTextSizeDlg&>(d).SizeList()->setCurrentText(QStringLiteral("26"));
        d.accept();
    });
    // Each row is a path, the text mode to start from and a check of the text after the command
    // has run.
    const struct {
        const char* path;
        int32_t textMode;
        std::function<bool(const CTextObject&)> done;
    } rows[] = {
        {"Paragraph > Paragraph Indent", 1, [](const CTextObject& t) { return t.m_bParagraphIndent == 1; }},
        {"Vertical", 1, [](const CTextObject& t) { return t.m_bVertical == 1; }},
        {"Alignment > Left and Hyphenation", 1, [](const CTextObject& t) { return t.m_nAlign == 0 && t.m_bHyphenate; }},
        {"Alignment > Align top", 1, [](const CTextObject& t) { return t.m_nAlign == 0 && !t.m_bHyphenate; }},
        {"Alignment > Align middle", 1, [](const CTextObject& t) { return t.m_nAlign == 4; }},
        {"Alignment > Align bottom", 1, [](const CTextObject& t) { return t.m_nAlign == 8; }},
        {"Increase line spacing", 1, [](const CTextObject& t) { return t.m_fLineSpacing == 2.0f; }},
        {"Decrease line spacing", 1, [](const CTextObject& t) { return t.m_fLineSpacing == 1.0f; }},
        {"Number bullet", 1, [](const CTextObject& t) { return t.m_bBullets && t.m_nBulletKind == 1; }},
        {"Bullet", 1, [](const CTextObject& t) { return t.m_bBullets && t.m_nBulletKind == 2; }},
        {"Font Name", 1, [](const CTextObject& t) { return t.m_strFontFace.ToQString() == QStringLiteral("Courier"); }},
        {"Size", 1, [](const CTextObject& t) { return t.m_nFontSize == 26; }},
        {"Increase first letter sinking rows", 1, [](const CTextObject& t) { return t.m_nDropCapRows == 3; }},
        {"Decrease first letter sinking rows", 1, [](const CTextObject& t) { return t.m_nDropCapRows == 1; }},
        {"Wrap Text > Arc Clockwise", 1, [](const CTextObject& t) { return t.m_nTextMode == 2 && t.m_nWrapTextShape == 1; }},
        {"Wrap Text > Arc AntiClockwise", 1, [](const CTextObject& t) { return t.m_nWrapTextShape == 2; }},
        {"Wrap Text > Semi-Circle Clockwise", 1, [](const CTextObject& t) { return t.m_nWrapTextShape == 3; }},
        {"Wrap Text > Semi-Circle AntiClockwise", 1, [](const CTextObject& t) { return t.m_nWrapTextShape == 4; }},
        {"Wrap Text > Circle", 1, [](const CTextObject& t) { return t.m_nWrapTextShape == 5; }},
        {"Wrap Text > No Wrap", 2, [](const CTextObject& t) { return t.m_nTextMode == 1 && t.m_nWrapTextShape == 0; }},
    };
    for (const auto& row : rows) {
        // Each row gets a new text on an empty page, so no command's effect carries over to the
        // next row.
        m_page->m_objects.RemoveAll();
        auto* text = AddCurrent(new CTextObject, CRect(40, 40, 300, 140));
        text->m_strText = CString("Words");
        text->m_nTextMode = row.textMode;
        // These starting values differ from every expected result, so a command that does nothing
        // fails. Alignment 2 must become 0, 4 or 8; spacing 1.5 goes to 2.0 or 1.0; and 2 sunk
        // rows go to 3 or 1.
        text->m_nAlign = 2;
        text->m_fLineSpacing = 1.5f;
        text->m_nDropCapRows = 2;
        Open(QString::fromLatin1(row.path));
        EXPECT_EQ(m_shown, QStringLiteral("Text"));
        // Recorded when the popup opened, before the chosen command ran, so it tells whether the
        // item was enabled for the text as it was set up.
        EXPECT_TRUE(m_enabled[QString::fromLatin1(row.path)]) << row.path;
        EXPECT_TRUE(row.done(*text)) << row.path;
        // The page holds plain pointers to the text in its list and as its current object. Both
        // are cleared before the delete, so that the next row does not reach a destroyed object.
        m_page->m_objects.RemoveAll();
        m_page->m_pCurrent = nullptr;
        delete text;
    }
    // The runners that were there before go back in, so later tests do not get these answers.
    SetFontDialogRunner(fonts);
    SetDialogRunner(sizes);
}

// A text art's, a symbol's and a shape's popup is "DrawObject": the text art's text items and
// the symbol's Break Up are enabled only where they act.
TEST_F(PopupItemsTest, TheDrawObjectPopupAlignsTextArtAndBreaksUpSymbols)
{
    auto* art = AddCurrent(new CTextArtObject, CRect(40, 40, 300, 120));
    art->m_strText = CString("Art");
    Open(QStringLiteral("Text > Alignment > Align bottom"));
    ASSERT_EQ(m_shown, QStringLiteral("DrawObject"));
    // The same value as for "Align bottom" on an ordinary text.
    EXPECT_EQ(art->m_nAlign, 8);
    for (const char* item : {"Text > Alignment > Align top", "Text > Alignment > Align middle", "Text > Font Name", "Text > Size"})
        EXPECT_TRUE(m_enabled[QString::fromLatin1(item)]) << item;
    // Breaking up applies to symbols, so the item is in this popup but disabled.
    EXPECT_FALSE(m_enabled[QStringLiteral("Breakup Symbol into Curve Objects")]);

    // The constructor's zero rectangle does not matter, as AddCurrent sets the bounds.
    auto* shape = AddCurrent(new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 0, 0, 0, 0), CRect(300, 300, 400, 400));
    Open();
    EXPECT_FALSE(m_enabled[QStringLiteral("Breakup Symbol into Curve Objects")]);
    EXPECT_FALSE(m_enabled[QStringLiteral("Text > Alignment > Align top")]);
    EXPECT_FALSE(m_enabled[QStringLiteral("Text > Size")]);
    (void)shape;

    auto* symbol = AddCurrent(new CSymbolObject(CString("DejaVu Sans"), 0x41), CRect(100, 200, 200, 300));
    Open(QStringLiteral("Breakup Symbol into Curve Objects"));
    // Only the pointer's value is looked up in the list; the symbol itself is not used after the
    // command.
    EXPECT_EQ(m_page->m_objects.Find(symbol), nullptr) << "the symbol became curves";
    int curves = 0;
    for (POSITION pos = m_page->m_objects.GetHeadPosition(); pos;)
        curves += static_cast<CDiagramObject*>(m_page->m_objects.GetNext(pos))->m_nKind == OBJ_CURVE;
    // How many curves result depends on the glyph's outline, so the test asks for at least one.
    EXPECT_GT(curves, 0);
}

// Every object popup, the multiple selection's and the empty page's offer the application's
// clipboard beside Paste: Paste Image only while the system clipboard holds a picture.
TEST_F(PopupItemsTest, ClipboardItemsBesidePasteInEveryPopup)
{
    // The system clipboard is shared with whatever ran before, so it is emptied to get a known
    // start.
    QApplication::clipboard()->clear();
    Open();
    ASSERT_EQ(m_shown, QStringLiteral("NoSelection"));
    EXPECT_EQ(m_all.mid(0, 3), (QStringList{"&Paste\tCtrl+V", "Paste Image from Clipboard", "Clear Application Clipboard"}));
    EXPECT_FALSE(m_enabled[QStringLiteral("Paste Image from Clipboard")]);
    // Clearing is enabled even though nothing has been copied yet.
    EXPECT_TRUE(m_enabled[QStringLiteral("Clear Application Clipboard")]);

    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QApplication::clipboard()->setImage(picture);
    Open(QStringLiteral("Paste Image from Clipboard"));
    // The page was empty, so the single object on it is the pasted picture.
    ASSERT_EQ(m_page->m_objects.GetCount(), 1);
    EXPECT_EQ(static_cast<CDiagramObject*>(m_page->m_objects.GetHead())->m_nKind, OBJ_IMAGE);

    // A copied shape is on the application's clipboard; Clear empties it.
    auto* shape = AddCurrent(new CDrawObject(4, 1, 1, 1.0f, 0, 0, TRUE, RGB(0, 200, 0), 0, 0, 0, 0), CRect(300, 300, 400, 400));
    Open(QStringLiteral("&Copy\tCtrl+C"));
    ASSERT_FALSE(m_doc.GetClipboard().empty());
    EXPECT_TRUE(m_all.contains(QStringLiteral("Paste Image from Clipboard")));
    // Copying a shape to the application's clipboard leaves the picture item enabled.
    EXPECT_TRUE(m_enabled[QStringLiteral("Paste Image from Clipboard")]);
    Open(QStringLiteral("Clear Application Clipboard"));
    EXPECT_TRUE(m_doc.GetClipboard().empty());
    (void)shape;

    // Each popup of one object or a selection has both right after its Cut, Copy or Paste.
    for (int position = 0; position <= kMenuTimeline; ++position) {
        // Walks the popup tables themselves, with no menu opened, so it also covers popups for
        // which this test has no object. The mesh editing popup and the page tab's are left out,
        // as they are not popups of an object or a selection.
        const ContextMenuPopup* popup = FindContextMenuPopup(position);
        if (position == kMenuMeshTool || position == kMenuPageTab)
            continue;
        std::vector<UINT> ids;
        for (const ContextMenuItem& item : popup->items)
            ids.push_back(item.id);
        const auto picture = std::find(ids.begin(), ids.end(), 33005u);
        ASSERT_NE(picture, ids.end()) << popup->name;
        // Checked before the item in front is read: an item at the very start has none before it.
        // The check against the end further down does the same for the item after it.
        ASSERT_NE(picture, ids.begin()) << popup->name;
        // Any of three ids may stand in front, as not every popup has the same one of Cut, Copy
        // and Paste last.
        EXPECT_TRUE(*(picture - 1) == 952 || *(picture - 1) == 32996 || *(picture - 1) == 32997) << popup->name;
        ASSERT_NE(picture + 1, ids.end()) << popup->name;
        EXPECT_EQ(*(picture + 1), 33922u) << popup->name;
    }
    // Keeps the picture from reaching the tests that run after this one.
    QApplication::clipboard()->clear();
}

// The status bar shows a command's prompt while its ribbon button, its popup item or its
// quick access button is highlighted; the tooltip carries it under the label.
TEST_F(PopupItemsTest, TheStatusBarShowsThePromptOfWhatIsHighlighted)
{
    QStatusBar* status = m_frame->GetStatusBar();
    CRibbonBar* ribbon = m_frame->GetRibbon();
    // Sends the enter event directly, without moving the pointer. The point (2, 2) is given
    // relative to the widget, its window and the screen, the three forms the event carries.
    const auto hover = [](QWidget* w) {
        QEnterEvent enter(QPointF(2, 2), w->mapTo(w->window(), QPointF(2, 2)), w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &enter);
    };
    // The Design tab's Layer Manager button.
    for (int i = 0; i < ribbon->CategoryCount(); ++i)
        if (ribbon->CategoryLabel(i) == QStringLiteral("Design"))
            ribbon->SetActiveCategory(i);
    // Looked up after the Design tab has been made active, so that the button belongs to the tab
    // being shown.
    auto* layers = qobject_cast<QToolButton*>(ribbon->ControlWidget(IDC_LAYERMANAGER));
    ASSERT_NE(layers, nullptr);
    EXPECT_TRUE(layers->toolTip().contains(QStringLiteral("Layer Manager")));
    EXPECT_TRUE(layers->toolTip().contains(QStringLiteral("Manage layers properties")));
    hover(layers);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Manage layers properties"));

    // "Mesh Fill" in a curve's popup, highlighted as the pointer or the arrow keys do.
    Gdiplus::PointF points[] = {{40, 200}, {80, 150}, {140, 250}, {180, 200}};
    AddCurrent(new CCurveObject(points, 4, CURVE_BEZIER, 0, 2.0f, 0, RGB(0, 0, 0), RGB(200, 220, 255)),
               CRect(40, 150, 180, 250));
    QString shown;
    // Swaps in a runner that really shows the menu, because a highlight needs an open one. It
    // keeps the fixture's runner to put back afterwards.
    const CZeltoViewWidget::PopupMenuRunner previous =
        ReplaceHook<CZeltoViewWidget::PopupMenuRunner>([&](QMenu& menu, const QPoint& at) -> QAction* {
            menu.popup(at);
            QApplication::processEvents();
            // Highlighting an item makes Qt send its status tip. The message is read while the
            // menu is open, since it is gone once the menu has closed.
            menu.setActiveAction(FindAction(menu, QStringLiteral("Mesh Fill")));
            shown = status->currentMessage();
            menu.close();
            return nullptr;
        });
    // Called directly because Open() prepares members that this runner does not fill.
    m_page->OnContextMenu(CPoint(10, 10));
    ReplaceHook<CZeltoViewWidget::PopupMenuRunner>(previous);
    EXPECT_EQ(shown, QStringLiteral("Convert the selected object to mesh object "));
    EXPECT_EQ(status->currentMessage(), QString()) << "the prompt goes with the menu";

    // A hidden command put on the quick access toolbar.
    RibbonControlDesc skew;
    skew.id = 126;
    skew.tooltip = QStringLiteral("Skew");
    ASSERT_TRUE(ribbon->AddQuickAccessCommand(skew));
    // The button was created after the window had set its prompts, so they are applied again
    // before it is hovered.
    m_frame->ApplyCommandPrompts();
    // The command just added is the last button.
    QToolButton* button = ribbon->QuickAccessButtons().back();
    hover(button);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Skew selected draw object"));
    ribbon->RemoveQuickAccessCommand(126);
}

// What the real pointer meets: moved onto each ribbon control that has a prompt, as the control
// lies on screen in the shown window, the widget under it shows the prompt in the status bar and
// its tip carries it under the control's label.
TEST_F(PopupItemsTest, TheRealPointerOnARibbonControlShowsItsPromptAndTip)
{
    CRibbonBar* ribbon = m_frame->GetRibbon();
    QStatusBar* status = m_frame->GetStatusBar();
    QWidget* away = m_frame->GetTabView()->GetPageWidget(0);
    // Brings the control to the screen's centre, moves the pointer onto it from outside and
    // returns the screen point where the pointer ended up.
    const auto pointAt = [&](QWidget* control) {
        // The test screen is smaller than the window: the window moves so that the control lies
        // at the screen's centre, where the pointer can reach it.
        const QRect screen = m_frame->screen()->geometry();
        QPoint centre = control->mapToGlobal(control->rect().center());
        if (centre != screen.center()) {
            // Shifts the window by the distance the control is off. With the screen's centre at
            // (400, 300), the control at (900, 100) and the window at (0, 0), the window goes to
            // (-500, 200).
            const QPoint to = m_frame->pos() + screen.center() - centre;
            m_frame->move(to);
            QApplication::processEvents();
            // Measured again, not taken as the screen's centre, so that the pointer meets the
            // control even if the window did not end up exactly where it was sent.
            centre = control->mapToGlobal(control->rect().center());
        }
        // From outside, so that the control is entered as the pointer arrives.
        QCursor::setPos(screen.topLeft());
        QTest::mouseMove(away, away->mapFromGlobal(screen.topLeft()));
        // Cleared before the control is entered, so a prompt left by the previous control cannot
        // pass for this one's.
        status->clearMessage();
        QCursor::setPos(centre);
        QTest::mouseMove(m_frame.get(), m_frame->mapFromGlobal(centre));
        return centre;
    };
    // Asks the widget for its tip as Qt does when the pointer rests. The old tip is hidden first,
    // so that a widget that shows none is not credited with the last one's text.
    const auto tipAt = [](QWidget* under, const QPoint& global) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, under->mapFromGlobal(global), global);
        QApplication::sendEvent(under, &help);
        return QToolTip::text();
    };
    // The default window: Design > Layer Manager is a button of its own, not a folded panel.
    for (int i = 0; i < ribbon->CategoryCount(); ++i)
        if (ribbon->CategoryLabel(i) == QStringLiteral("Design"))
            ribbon->SetActiveCategory(i);
    // The new tab has to be laid out before its controls have their places on screen.
    QApplication::processEvents();
    QWidget* layers = ribbon->ControlWidget(IDC_LAYERMANAGER);
    ASSERT_NE(layers, nullptr);
    ASSERT_TRUE(layers->isVisible());
    QPoint centre = pointAt(layers);
    // Asks which widget really lies at the point, so a control covered by another one fails here.
    QWidget* under = QApplication::widgetAt(centre);
    ASSERT_EQ(under, layers);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Manage layers properties"));
    const QString layerTip = tipAt(under, centre);
    EXPECT_TRUE(layerTip.contains(QStringLiteral("Layer Manager"))) << layerTip.toStdString();
    EXPECT_TRUE(layerTip.contains(QStringLiteral("Manage layers properties"))) << layerTip.toStdString();

    // Wide enough for every panel to show its controls: every control with a prompt, tab by tab.
    m_frame->resize(2400, 860);
    QApplication::processEvents();
    // `prompted` collects the commands that have both a prompt and a control, `met` those the
    // pointer reached. They are compared at the end, so a control that is hidden on every tab does
    // not go unnoticed.
    std::set<UINT> met;
    std::set<UINT> prompted;
    for (int category = 0; category < ribbon->CategoryCount(); ++category) {
        ribbon->SetActiveCategory(category);
        QApplication::processEvents();
        for (UINT id : ribbon->CommandIds()) {
            // Entries of drop-down lists show theirs as the menus do.
            const QString prompt = FrameCommandStatusText(id);
            // Skips commands without a prompt and those that have no control of their own on the
            // ribbon.
            if (prompt.isEmpty() || !ribbon->ControlWidget(id))
                continue;
            prompted.insert(id);
            // A command can have several controls; k counts through them until there is none left.
            for (int k = 0; QWidget* control = ribbon->ControlWidget(id, k); ++k) {
                // Controls on other tabs are not visible now and get their turn when their tab is
                // active.
                if (!control->isVisible())
                    continue;
                centre = pointAt(control);
                under = QApplication::widgetAt(centre);
                ASSERT_NE(under, nullptr) << id;
                // The pointer may meet a part inside the control, such as the edit field of a
                // combo box. The prompt must be shown in that case too.
                EXPECT_TRUE(under == control || control->isAncestorOf(under)) << id;
                EXPECT_EQ(status->currentMessage(), prompt) << id;
                const QString tip = tipAt(under, centre);
                // The tip is rich text, so the prompt is escaped before the search: an "&" in it
                // stands there as "&amp;".
                EXPECT_TRUE(tip.contains(prompt.toHtmlEscaped())) << id << " " << tip.toStdString();
                met.insert(id);
            }
        }
    }
    for (UINT id : prompted)
        EXPECT_TRUE(met.contains(id)) << "never met by the pointer: " << id;
}
