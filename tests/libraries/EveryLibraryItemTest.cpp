// Every item of every Object Window page dragged from the pane onto an empty page: what lands
// must paint something; an item whose file is missing places nothing; no item places an empty
// table or a shape that shows nothing.
#include "core/AppFolder.h"
#include "core/CDiagramObject.h"
#include "document/PageImage.h"
#include "libraries/ShapeLibraryPage.h"
#include "table/CTableObject.h"
#include "tests/libraries/ShapeLibraryPaneFixture.h"
#include "text/CInplaceEditor.h"
#include "view/PaintedExtent.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ItemRef {
    int32_t group, page, item;
};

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
    void Drop(CPoint at)
    {
        m_pane->OnBeginDrag();
        m_pane->OnLButtonUp(PageToGlobal(at));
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

std::string Name(const ItemRef& r)
{
    return "group " + std::to_string(r.group) + " page " + std::to_string(r.page) + " item " + std::to_string(r.item);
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
    for (const auto& [page, count] : Pages()) {
        // Curves and connectors are drawn with the mouse, never dropped.
        if (page.group == 2 || page.group == 3)
            continue;
        m_pane->OpenPage(page.group, page.page);
        ASSERT_EQ(m_pane->ItemCount(), count) << Name(page);
        for (int item = 0; item < count; ++item) {
            const ItemRef r{page.group, page.page, item};
            m_view->ClearPage();
            m_view->ResetToolState();
            m_pane->List()->setCurrentRow(item);
            const int32_t mode = m_view->m_nToolMode;
            Drop(CPoint(300, 300));
            const std::vector<CDiagramObject*> objects = Objects();
            placed += objects.empty() ? 0 : 1;
            if (mode == 6) {
                ExpectTextFrame(objects, Name(r));
                continue;
            }
            for (CDiagramObject* o : objects) {
                if (const auto* table = dynamic_cast<const CTableObject*>(o)) {
                    EXPECT_NE(table->m_nTableKind, 0) << Name(r);
                }
                EXPECT_TRUE(ShowsNothingAsPlaced(r) || Paints({o}))
                    << Name(r) << " placed kind " << o->m_nKind << " that paints nothing";
            }
        }
    }
    EXPECT_GT(placed, 1500);
}
