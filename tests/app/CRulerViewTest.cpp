#include "AppTestSupport.h"

#include "app/CFlatSplitterWnd.h"
#include "app/CMainFrame.h"
#include "app/CRulerView.h"
#include "app/CZeltoApp.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/CFileDialog.h"
#include "resources/CommandIds.h"
#include "view/CZeltoView.h"
#include "view/CZeltoViewWidget.h"
#include "core/ViewSettings.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <vector>
#include <gtest/gtest.h>

namespace {
using Tick = CRulerView::Tick;

std::vector<Tick> SetOf(const std::vector<Tick>& ticks, int set)
{
    std::vector<Tick> out;
    for (const Tick& t : ticks)
        if (t.set == set)
            out.push_back(t);
    return out;
}

// A labelled tick at `at` reading `label`.
struct Probe {
    int at;
    int label;
};
struct Case {
    const char* name;
    int unit;
    float zoom;
    int origin;                    // ruler pixel of the page's logical 0
    size_t labelled, second, third; // tick counts on a 1,000-pixel ruler
    int secondFirst, secondOffset;  // where the second set's first tick lies, where it starts
    Probe probes[3];
};

// A ruler 1,000 pixels long at 96 pixels per inch; the origins are where the page view puts
// an 800-unit page one snapped page length into the scroll area (800 pixel, 770 mm and cm,
// 768 inch, 760 metre, times the zoom), minus a scroll position where one is given.
// Expectations worked out by hand from the unit tables: ticks are counted from the page's
// edge, which reads 0, and every tick across the ruler is drawn.
const Case kCases[] = {
    // pixel, 100 %: ticks 0 .. 1,000 every 100, labels of 100.
    {"pixel 100", 0, 1.0f, 800, 11, 101, 201, 0, 11, {{0, -800}, {800, 0}, {1000, 200}}},
    // pixel, 75 %: the page edge at 600; ticks 75 apart keep labels of 100.
    {"pixel 75", 0, 0.75f, 600, 14, 134, 267, 0, 11, {{0, -800}, {600, 0}, {975, 500}}},
    // pixel, 200 %: the page edge at 1,600 less a scroll of 1,000; labels of step / 2.
    {"pixel 200", 0, 2.0f, 600, 11, 101, 201, 0, 11, {{0, -300}, {600, 0}, {1000, 200}}},
    // pixel, 300 % (no row of its own): labels of the step's true length, 33 1/3.
    {"pixel 300", 0, 3.0f, 400, 11, 101, 201, 0, 11, {{500, 33}, {700, 100}, {400, 0}}},
    // millimetre, 100 %: step 70, the page edge on a tick at 770, labels of 20.
    {"mm 100", 1, 1.0f, 770, 15, 143, 29, 0, 13, {{0, -220}, {770, 0}, {980, 60}}},
    // millimetre, 50 %: the edge at 385, between the Part's whole steps; labels of 40.
    {"mm 50", 1, 0.5f, 385, 14, 143, 29, 0, 13, {{35, -200}, {385, 0}, {455, 40}}},
    {"mm 75", 1, 0.75f, 577, 19, 190, 38, 4, 13, {{52, -200}, {577, 0}, {997, 160}}},
    // centimetre: labels of 2, 1 at 200 %.
    {"cm 100", 2, 1.0f, 770, 15, 143, 29, 0, 13, {{0, -22}, {770, 0}, {840, 2}}},
    {"cm 200", 2, 2.0f, 540, 14, 143, 29, 1, 13, {{50, -7}, {540, 0}, {960, 6}}},
    // inch: step 96, an eighth and a half of it; one 0 on the page's edge, 1 an inch in.
    {"inch 100", 3, 1.0f, 768, 11, 84, 21, 0, 13, {{672, -1}, {768, 0}, {864, 1}}},
    {"inch 75", 3, 0.75f, 576, 14, 112, 28, 0, 13, {{504, -1}, {576, 0}, {648, 1}}},
    // inch at 200 %: the table's labels read 0.
    {"inch 200", 3, 2.0f, 536, 10, 83, 21, 8, 13, {{56, 0}, {536, 0}, {920, 0}}},
    // metre: step 380, labels of 1.
    {"metre 100", 4, 1.0f, 760, 3, 27, 6, 0, 12, {{0, -2}, {380, -1}, {760, 0}}},
};

TEST(CRulerView, TicksAndLabelsPerUnitAndZoom)
{
    for (const Case& c : kCases) {
        const std::vector<Tick> ticks = CRulerView::Ticks(c.unit, 1000, c.origin, c.zoom, 96);
        const std::vector<Tick> labelled = SetOf(ticks, 0);
        const std::vector<Tick> second = SetOf(ticks, 1);
        EXPECT_EQ(labelled.size(), c.labelled) << c.name;
        EXPECT_EQ(second.size(), c.second) << c.name;
        EXPECT_EQ(SetOf(ticks, 2).size(), c.third) << c.name;
        ASSERT_FALSE(second.empty()) << c.name;
        EXPECT_EQ(second[0].at, c.secondFirst) << c.name;
        EXPECT_EQ(second[0].offset, c.secondOffset) << c.name;
        for (const Tick& t : labelled)
            EXPECT_EQ(t.offset, 0) << c.name;
        for (const Probe& p : c.probes) {
            const auto hit = std::find_if(labelled.begin(), labelled.end(), [&](const Tick& t) { return t.at == p.at; });
            ASSERT_NE(hit, labelled.end()) << c.name << " no labelled tick at " << p.at;
            EXPECT_EQ(hit->label, p.label) << c.name << " at " << p.at;
        }
    }
}

TEST(CRulerView, TheInchLabelsZeroOnlyThePagesEdge)
{
    // Counting from a page edge that is not a whole number of inches from the ruler's start
    // read "0" twice and labelled the first inch "0".
    const auto ticks = SetOf(CRulerView::Ticks(3, 1000, 768, 1.0f, 96), 0);
    EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [](const Tick& t) { return t.label == 0; }), 1);
}

TEST(CRulerView, ScrollingMovesTheTicksAndShortRulers)
{
    // A page edge left of the ruler: the ticks still count from it.
    const auto scrolled = SetOf(CRulerView::Ticks(0, 1000, -250, 1.0f, 96), 0);
    ASSERT_FALSE(scrolled.empty());
    EXPECT_EQ(scrolled[0].at, 50);
    EXPECT_EQ(scrolled[0].label, 300);
    // At 25 % a pixel tick counts 400 units; at 400 % the centimetre labels read 0.
    const auto quarter = SetOf(CRulerView::Ticks(0, 1000, 200, 0.25f, 96), 0);
    ASSERT_GE(quarter.size(), 4u);
    EXPECT_EQ(quarter[3].label, 400);
    for (const Tick& t : SetOf(CRulerView::Ticks(2, 1000, 800, 4.0f, 96), 0))
        EXPECT_EQ(t.label, 0);
    // A ruler shorter than one labelled step shows at most its origin's tick of that set.
    const auto shortRuler = CRulerView::Ticks(0, 50, 20, 1.0f, 96);
    EXPECT_EQ(SetOf(shortRuler, 0).size(), 1u);
    EXPECT_EQ(SetOf(shortRuler, 1).size(), 6u);
}

TEST(CRulerView, PaintsTicksAndAnInvertedMarkThatARepaintRemoves)
{
    const int unit = g_nRulerType;
    g_nRulerType = 0;
    CRulerView ruler;
    ruler.m_nOrientation = 1;
    ruler.resize(400, CRulerView::kThickness);
    ruler.SetPageState(0, 0, 800, 1100, 1.0f, 0);
    const QColor fill(0xE1, 0xE1, 0xE1);
    QImage image = ruler.grab().toImage();
    // A labelled tick spans the ruler, a second-set tick starts at 11.
    EXPECT_EQ(image.pixelColor(100, 1), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(10, 10), fill);
    EXPECT_EQ(image.pixelColor(10, 12), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(7, 14), fill);

    ruler.ShowMark(7);
    EXPECT_EQ(ruler.m_nMarkX, 7);
    image = ruler.grab().toImage();
    EXPECT_EQ(image.pixelColor(7, 14), QColor(0x1E, 0x1E, 0x1E));
    ruler.SetPageState(0, 0, 800, 1100, 1.0f, 0);
    EXPECT_LT(ruler.m_nMarkX, 0);
    EXPECT_EQ(ruler.grab().toImage().pixelColor(7, 14), fill);
    g_nRulerType = unit;
}

TEST(CFlatSplitterWnd, UpdateRulersByType)
{
    CFlatSplitterWnd splitter;
    QWidget tabs;
    splitter.SetTabView(&tabs);
    EXPECT_EQ(splitter.GetPane(1, 1), &tabs);
    EXPECT_EQ(splitter.GetPane(0, 1), splitter.GetRuler(true));
    EXPECT_EQ(splitter.GetPane(1, 0), splitter.GetRuler(false));
    CRulerView* top = splitter.GetRuler(true);
    CRulerView* left = splitter.GetRuler(false);
    EXPECT_EQ(top->m_nOrientation, 1);
    EXPECT_EQ(left->m_nOrientation, 0);

    splitter.UpdateRulers(2, 30, 40, 0, 0, 500, 600, 2.0f, 70, 80);
    EXPECT_EQ(top->m_nOrigin, 70);
    EXPECT_EQ(top->m_nScrollX, 30);
    EXPECT_EQ(top->m_nPageWidth, 500);
    EXPECT_EQ(top->m_fZoom, 2.0f);
    EXPECT_EQ(left->m_fZoom, 1.0f);
    splitter.UpdateRulers(1, 30, 40, 0, 0, 500, 600, 0.5f, 70, 80);
    EXPECT_EQ(left->m_nOrigin, 80);
    EXPECT_EQ(left->m_nScrollY, 40);
    EXPECT_EQ(left->m_nPageHeight, 600);
    EXPECT_EQ(left->m_fZoom, 0.5f);
    EXPECT_EQ(top->m_fZoom, 2.0f);
    splitter.UpdateRulers(3, 0, 0, 12, 34, 0, 0, 0.0f);
    EXPECT_EQ(top->m_nMarkX, 12);
    EXPECT_EQ(left->m_nMarkY, 34);
    EXPECT_EQ(top->m_fZoom, 2.0f);
    EXPECT_EQ(top->height(), CRulerView::kThickness);
    EXPECT_EQ(left->width(), CRulerView::kThickness);
}

TEST(CFlatSplitterWnd, PointerMovesOverAPageMoveBothMarks)
{
    TestProfile profile;
    CZeltoDoc doc;
    g_pDoc = &doc;
    {
        CMainFrame frame(&doc);
        ASSERT_TRUE(frame.OnCreate());
        auto* page = frame.findChild<CZeltoViewWidget*>();
        ASSERT_NE(page, nullptr);
        QMouseEvent move(QEvent::MouseMove, QPointF(25, 35), QPointF(25, 35), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(page->viewport(), &move);
        // The marks stand where the pointer is on the screen, in the rulers' own pixels.
        const QPoint pointer = page->viewport()->mapToGlobal(QPoint(25, 35));
        EXPECT_EQ(frame.GetRuler(true)->mapToGlobal(QPoint(frame.GetRuler(true)->m_nMarkX, 0)).x(), pointer.x());
        EXPECT_EQ(frame.GetRuler(false)->mapToGlobal(QPoint(0, frame.GetRuler(false)->m_nMarkY)).y(), pointer.y());
        EXPECT_EQ(frame.GetSplitter()->GetPane(1, 1), static_cast<QWidget*>(frame.GetTabView()));
    }
    g_pDoc = nullptr;
}
}

namespace {
// The rulers' label 0 stands on the page's edge on the screen, and the top ruler's ticks
// reach its right end.
void ExpectRulersOnThePage(CMainFrame& frame, const char* step)
{
    QApplication::processEvents();
    CTabbedViewView* tabs = frame.GetTabView();
    CZeltoView* page = tabs->m_pActivePage;
    CZeltoViewWidget* widget = tabs->GetPageWidget(tabs->GetActivePageIndex());
    ASSERT_NE(page, nullptr) << step;
    ASSERT_NE(widget, nullptr) << step;
    const CPoint origin = page->PageToClient(CRect(0, 0, 0, 0)).TopLeft();
    const QPoint edge = widget->viewport()->mapToGlobal(QPoint(origin.x, origin.y));
    CRulerView* top = frame.GetRuler(true);
    CRulerView* left = frame.GetRuler(false);
    EXPECT_EQ(top->mapToGlobal(QPoint(top->m_nOrigin, 0)).x(), edge.x()) << step;
    EXPECT_EQ(left->mapToGlobal(QPoint(0, left->m_nOrigin)).y(), edge.y()) << step;
    EXPECT_EQ(top->m_fZoom, float(page->m_dZoom)) << step;
    EXPECT_EQ(left->m_fZoom, float(page->m_dZoom)) << step;
    // The last tick stands less than one tick's pitch before the end, wherever the page begins.
    std::vector<int> at;
    for (const Tick& t : SetOf(CRulerView::Ticks(g_nRulerType, top->width(), top->m_nOrigin, top->m_fZoom, 96), 1))
        at.push_back(t.at);
    ASSERT_GE(at.size(), 2u) << step;
    std::sort(at.begin(), at.end());
    const int pitch = at[at.size() - 1] - at[at.size() - 2];
    EXPECT_GE(at.back(), top->width() - pitch - 1) << step;
}
}

TEST(Rulers, FollowThePageAfterOpenNewZoomScrollAndResize)
{
    TestProfile profile;
    CZeltoDoc doc;
    g_pDoc = &doc;
    {
        CMainFrame frame(&doc);
        ASSERT_TRUE(frame.OnCreate());
        frame.resize(1280, 800);
        frame.show();
        ExpectRulersOnThePage(frame, "start");
        frame.OnCommand(IDC_ZOOMIN);
        ExpectRulersOnThePage(frame, "zoom in");
        frame.OnCommand(IDC_ZOOMIN);
        ExpectRulersOnThePage(frame, "zoom in twice");
        frame.OnCommand(IDC_ZOOMORG);
        frame.OnCommand(IDC_ZOOMOUT);
        ASSERT_EQ(frame.GetTabView()->m_pActivePage->m_dZoom, 0.75);
        ExpectRulersOnThePage(frame, "zoom out to 75 %");
        frame.GetTabView()->m_pActivePage->ScrollToPosition(CPoint(123, 456));
        ExpectRulersOnThePage(frame, "scroll");
        frame.resize(1000, 700);
        ExpectRulersOnThePage(frame, "resize");

        const QString file = profile.Path("rulers.qzp");
        FileDialogRunner previous = SetFileDialogRunner([&file](FileDialogRequest& r) {
            r.chosen = QStringList{file};
            return true;
        });
        frame.OnCommand(ID_FILE_SAVE);
        ASSERT_TRUE(QFileInfo::exists(file));
        frame.OnCommand(ID_NEW_POST);
        ExpectRulersOnThePage(frame, "new");
        frame.OnCommand(ID_FILE_OPEN);
        SetFileDialogRunner(previous);
        ExpectRulersOnThePage(frame, "open");
        for (int unit : {1, 3, 4}) {
            g_nRulerType = unit;
            frame.GetTabView()->m_pActivePage->InvalidateClient();
            frame.UpdateRulers();
            ExpectRulersOnThePage(frame, "another unit");
        }
        g_nRulerType = 0;
    }
    g_pDoc = nullptr;
}

TEST(Rulers, FollowThePageOfAFileNamedOnTheCommandLine)
{
    TestProfile profile;
    const QString file = profile.Path("start.qzp");
    {
        CZeltoDoc doc;
        ASSERT_TRUE(doc.WriteDocumentFile(CString(file)));
    }
    CZeltoApp app;
    ASSERT_TRUE(app.InitInstance({QStringLiteral("zelto"), file}, CZeltoApp::StartOptions{false, true}));
    ExpectRulersOnThePage(*app.GetMainFrame(), "command line");
    app.ExitInstance();
}
