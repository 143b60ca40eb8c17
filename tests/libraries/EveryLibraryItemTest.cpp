// Every item of every Object Window page dragged from the pane onto an empty page: what lands
// must paint something; an item whose file is missing places nothing; no item places an empty
// table or a shape that shows nothing. With the data folder that ships, every item places
// something that paints.
#include "core/AppFolder.h"
#include "core/CDiagramObject.h"
#include "document/PageImage.h"
#include "libraries/ShapeLibraryPage.h"
#include "platform/mfc/VirtualKey.h"
#include "table/CTableObject.h"
#include "tests/libraries/ShapeLibraryPaneFixture.h"
#include "text/CInplaceEditor.h"
#include "view/PaintedExtent.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct ItemRef {
    int32_t group, page, item;
};

std::string Name(const ItemRef& r)
{
    return "group " + std::to_string(r.group) + " page " + std::to_string(r.page) + " item " + std::to_string(r.item);
}

// The pane and the page over data folders the test picks; the calendar items read 2026.
class EveryLibraryItem : public ShapeLibraryPaneFixture {
protected:
    void SetUp() override
    {
        ShapeLibraryPaneFixture::SetUp();
        m_pane->SetClock([] { return 2026; });
    }
    void TearDown() override
    {
        ShapeLibraryPaneFixture::TearDown();
        InitAppFolders();
    }
    // The item chosen in the pane over an empty page with no tool; the mode it arms.
    int32_t Choose(int item)
    {
        m_view->ClearPage();
        m_view->ResetToolState();
        m_pane->List()->setCurrentRow(item);
        return m_view->m_nToolMode;
    }
    void Drop(CPoint at)
    {
        m_pane->OnBeginDrag();
        m_pane->OnLButtonUp(PageToGlobal(at));
    }
    CPoint Client(CPoint page) const { return m_view->PageToClient(CRect(page, page)).TopLeft(); }
    // Connectors and curves are drawn on the page: a drag from corner to corner; a tool that
    // is still drawing after it takes two more clicks and a double-click.
    void DrawOnPage()
    {
        const CPoint from(200, 400), middle(300, 400), bend(300, 260), to(400, 200);
        m_view->OnLButtonDown(MK_LBUTTON, Client(from));
        m_view->OnMouseMove(MK_LBUTTON, Client(middle));
        m_view->OnMouseMove(MK_LBUTTON, Client(to));
        m_view->OnLButtonUp(0, Client(to));
        if (m_view->m_bDrawing || m_view->m_bObjectStarted) {
            for (const CPoint p : {bend, to}) {
                m_view->OnLButtonDown(MK_LBUTTON, Client(p));
                m_view->OnLButtonUp(0, Client(p));
            }
            m_view->OnLButtonDblClk(MK_LBUTTON, Client(to));
        }
    }
    // What was placed, after the page has painted it once, as it does after every placing.
    std::vector<CDiagramObject*> Objects() const
    {
        m_widget->viewport()->repaint();
        std::vector<CDiagramObject*> objects;
        for (POSITION pos = m_view->m_objects.GetHeadPosition(); pos;)
            objects.push_back(static_cast<CDiagramObject*>(m_view->m_objects.GetNext(pos)));
        return objects;
    }
    // Where the objects may paint, within reach of the page.
    static CRect Extent(const std::vector<CDiagramObject*>& objects)
    {
        CRect area;
        for (CDiagramObject* o : objects) {
            const CRect extent = PaintedExtent(*o);
            if (area.IsRectEmpty())
                area = extent;
            else
                area.UnionRect(CRect(area), extent);
        }
        area.IntersectRect(CRect(area), CRect(-4000, -4000, 4000, 4000));
        return area;
    }
    // Whether the objects drawn alone for output change a pixel of a transparent picture.
    bool Paints(const std::vector<CDiagramObject*>& objects)
    {
        const CRect area = Extent(objects);
        if (area.IsRectEmpty())
            return false;
        const QImage image = RenderObjectsArea(*m_view, objects, area, Qt::transparent);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) != 0)
                    return true;
        }
        return false;
    }
    // Every page of the pane and its item count; the groups that show one page whatever the
    // id are opened on page 0.
    static std::vector<std::pair<ItemRef, int>> Pages()
    {
        std::vector<std::pair<ItemRef, int>> pages;
        for (const ShapeLibraryPage& p : ShapeLibraryPages())
            pages.push_back({{p.nGroup, p.nPage == ShapeLibraryPage::kAnyPage ? 0 : p.nPage, 0}, p.nItems});
        return pages;
    }
    // Every item of every page that `skip` leaves, chosen in the pane in turn and handed to
    // `place` with the mode it arms.
    void ForEveryItem(const std::function<bool(const ItemRef&)>& skip,
                      const std::function<void(const ItemRef&, int32_t)>& place)
    {
        for (const auto& [page, count] : Pages()) {
            if (skip(page))
                continue;
            m_pane->OpenPage(page.group, page.page);
            ASSERT_EQ(m_pane->ItemCount(), count) << Name(page);
            for (int item = 0; item < count; ++item) {
                const ItemRef r{page.group, page.page, item};
                place(r, Choose(item));
            }
        }
    }
};

// Items whose object shows nothing as placed, by the kinds' own rules: shape kinds that have
// no outline (Block Arrowhead and Swirl 29 and 30, Furniture 79 and 80, Office Layout 157 to
// 160, 3D Structure 6, Math Curve 28 to 30, the twenty Biology kinds), and the text art of the
// stroked-outline effect, which a new unfilled text art leaves unpainted (items 13 to 19 keep
// the effect chosen before them, here item 12's).
bool ShowsNothingAsPlaced(const ItemRef& r)
{
    struct Span {
        int32_t group, page, first, last;
    };
    static constexpr Span kSpans[] = {
        {4, 2, 28, 29},   {4, 5, 28, 29},   {6, 12, 29, 30}, {6, 15, 36, 39},
        {8, 124, 5, 5},   {8, 50, 27, 29},  {8, 126, 0, 19}, {14, 0, 12, 19},
    };
    for (const Span& s : kSpans)
        if (r.group == s.group && r.page == s.page && r.item >= s.first && r.item <= s.last)
            return true;
    return false;
}

// Items that place nothing as their Parts give them, with why.
struct PlacesNothing {
    int32_t group, page, first, last;
    const char* pszWhy;
};
constexpr PlacesNothing kPlacesNothing[] = {
    {15, 78, 23, 23, "the map item with an empty name arms a file named just \".svg\""},
    {5, 10, 0, 11, "the older symbol page arms tool mode 2 with group 5, which no page gesture answers"},
};

bool PlacesNothingByDefinition(const ItemRef& r)
{
    for (const PlacesNothing& n : kPlacesNothing)
        if (r.group == n.group && r.page == n.page && r.item >= n.first && r.item <= n.last)
            return true;
    return false;
}

// The text items place an empty frame that is open for typing, and nothing else.
void ExpectTextFrame(const std::vector<CDiagramObject*>& objects, const std::string& name)
{
    ASSERT_EQ(objects.size(), 1u) << name;
    EXPECT_EQ(objects[0]->m_nKind, OBJ_TEXT) << name;
    EXPECT_NE(g_pInplaceEditor, nullptr) << name << ": the new frame is open for typing";
}

} // namespace

// With no data files installed: every drop places objects that each paint something, or
// nothing when the item's file is missing; never an empty table.
TEST_F(EveryLibraryItem, ADropPlacesWhatPaintsOrNothingWithoutData)
{
    InitAppFolders(m_dir.filePath(QStringLiteral("program")), m_dir.filePath(QStringLiteral("user")));
    int placed = 0;
    // Curves and connectors are drawn with the mouse, never dropped.
    const auto drawnOnly = [](const ItemRef& page) { return page.group == 2 || page.group == 3; };
    ForEveryItem(drawnOnly, [&](const ItemRef& r, int32_t mode) {
        Drop(CPoint(300, 300));
        const std::vector<CDiagramObject*> objects = Objects();
        placed += objects.empty() ? 0 : 1;
        if (mode == 6) {
            ExpectTextFrame(objects, Name(r));
            return;
        }
        for (CDiagramObject* o : objects) {
            if (const auto* table = dynamic_cast<const CTableObject*>(o)) {
                EXPECT_NE(table->m_nTableKind, 0) << Name(r);
            }
            EXPECT_TRUE(ShowsNothingAsPlaced(r) || Paints({o}))
                << Name(r) << " placed kind " << o->m_nKind << " that paints nothing";
        }
    });
    EXPECT_GT(placed, 1500);
}

// With the data folder that ships: every item, chosen in the pane and dropped on an empty page
// (the connectors and curves drawn with the mouse are drawn on it), places an object that
// paints something. A dialog an item opens is answered, and named as a fault.
TEST_F(EveryLibraryItem, WithTheShippedDataEveryItemPlacesWhatPaints)
{
    InitAppFolders(QStringLiteral(ZELTO_RESOURCE_DATA), m_dir.filePath(QStringLiteral("user")));
    std::string dialog;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&dialog] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog = modal->windowTitle().toStdString();
            modal->reject();
        }
    });
    answer.start(50);
    int checked = 0;
    const auto none = [](const ItemRef&) { return false; };
    ForEveryItem(none, [&](const ItemRef& r, int32_t mode) {
        dialog.clear();
        if (mode == 2)
            DrawOnPage();
        else
            Drop(CPoint(300, 300));
        EXPECT_EQ(dialog, "") << Name(r) << " opened a dialog";
        const std::vector<CDiagramObject*> objects = Objects();
        if (PlacesNothingByDefinition(r)) {
            EXPECT_TRUE(objects.empty()) << Name(r);
            return;
        }
        if (objects.empty()) {
            ADD_FAILURE() << Name(r) << " (tool mode " << mode << ") placed nothing";
            return;
        }
        ++checked;
        if (mode == 6)
            ExpectTextFrame(objects, Name(r));
        else
            EXPECT_TRUE(ShowsNothingAsPlaced(r) || Paints(objects)) << Name(r) << " placed nothing that paints";
    });
    EXPECT_GT(checked, 1700);
}
