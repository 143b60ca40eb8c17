#include "AppTestSupport.h"

#include "app/CFlatSplitterWnd.h"
#include "app/CMainFrame.h"
#include "app/CRulerView.h"
#include "document/CTabbedViewView.h"
#include "document/CZeltoDoc.h"
#include "view/CZeltoViewWidget.h"
#include "view/ViewSettings.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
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

// Labelled ticks: the n-th (from 0) lies at `at` and reads `label`.
struct Probe {
    size_t n;
    int at;
    int label;
};
struct Case {
    const char* name;
    int unit;
    float zoom;
    size_t labelled, second, third;  // tick counts on a 1,000-pixel ruler
    int secondFirst, secondOffset;  // where the second set's first tick lies, where it starts
    Probe probes[3];
};

// An 800-unit page on a ruler 1,000 pixels long, not scrolled, at 96 pixels per inch.
// Expectations worked out from the unit tables: the extent is raised to three page lengths,
// so the page origin lies one page length in (zoom x 800 / step steps).
const Case kCases[] = {
    // pixel, 100 %: origin 8 steps of 100, labels of 100.
    {"pixel 100", 0, 1.0f, 10, 100, 200, 10, 11, {{0, 100, -700}, {7, 800, 0}, {9, 1000, 200}}},
    // pixel, 75 %: ticks 75 apart; origin 6; labels of 100 stay on their ticks.
    {"pixel 75", 0, 0.75f, 13, 133, 266, 7, 11, {{0, 75, -500}, {5, 450, 0}, {12, 975, 700}}},
    // pixel, 200 %: origin 16, labels of step / 2.
    {"pixel 200", 0, 2.0f, 10, 100, 200, 10, 11, {{0, 100, -750}, {9, 1000, -300}, {5, 600, -500}}},
    // millimetre, 100 %: step 70, origin 800 / 70, labels of 20, truncated.
    {"mm 100", 1, 1.0f, 14, 142, 28, 7, 13, {{0, 70, -208}, {11, 840, 11}, {13, 980, 51}}},
    {"mm 75", 1, 0.75f, 19, 190, 38, 5, 13, {{0, 52, -151}, {8, 472, 8}, {18, 997, 208}}},
    {"mm 200", 1, 2.0f, 14, 142, 28, 7, 13, {{0, 70, -218}, {13, 980, -88}, {5, 420, -168}}},
    // centimetre: labels of 2, 1 at 200 %.
    {"cm 100", 2, 1.0f, 14, 142, 28, 7, 13, {{0, 70, -20}, {11, 840, 1}, {13, 980, 5}}},
    {"cm 200", 2, 2.0f, 14, 142, 28, 7, 13, {{0, 70, -21}, {13, 980, -8}, {5, 420, -16}}},
    // inch: step 96 at 96 dpi, an eighth and a half of it; labels of 1, all 0 at 200 %.
    {"inch 100", 3, 1.0f, 10, 83, 20, 12, 13, {{0, 96, -7}, {8, 864, 0}, {9, 960, 1}}},
    {"inch 75", 3, 0.75f, 13, 111, 27, 9, 13, {{0, 72, -5}, {6, 504, 0}, {12, 936, 6}}},
    {"inch 200", 3, 2.0f, 10, 83, 20, 12, 13, {{0, 96, 0}, {9, 960, 0}, {4, 480, 0}}},
    // metre: step 380, labels of 1, all 0 at 200 %.
    {"metre 100", 4, 1.0f, 2, 26, 5, 38, 12, {{0, 380, -1}, {1, 760, 0}, {1, 760, 0}}},
    {"metre 200", 4, 2.0f, 2, 26, 5, 38, 12, {{0, 380, 0}, {1, 760, 0}, {0, 380, 0}}},
};

TEST(CRulerView, TicksAndLabelsPerUnitAndZoom)
{
    for (const Case& c : kCases) {
        const std::vector<Tick> ticks = CRulerView::Ticks(c.unit, 1000, 800, 0, c.zoom, 96);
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
            ASSERT_LT(p.n, labelled.size()) << c.name;
            EXPECT_EQ(labelled[p.n].at, p.at) << c.name << " tick " << p.n;
            EXPECT_EQ(labelled[p.n].label, p.label) << c.name << " tick " << p.n;
        }
    }
}

TEST(CRulerView, CentredPageScrollingAndShortRulers)
{
    // At 25 % the window is longer than three page lengths: the page is centred, four
    // steps in, and the pixel labels count four steps.
    const auto centred = SetOf(CRulerView::Ticks(0, 1000, 800, 0, 0.25f, 96), 0);
    ASSERT_EQ(centred.size(), 10u);
    EXPECT_EQ(centred[3].label, 0);
    EXPECT_EQ(centred[4].label, 400);
    // Scrolling moves the ticks and keeps their labels.
    const auto scrolled = SetOf(CRulerView::Ticks(0, 1000, 800, 250, 1.0f, 96), 0);
    ASSERT_FALSE(scrolled.empty());
    EXPECT_EQ(scrolled[0].at, 50);
    EXPECT_EQ(scrolled[0].label, -500);
    // At 400 % the centimetre labels read 0 too.
    for (const Tick& t : SetOf(CRulerView::Ticks(2, 1000, 800, 0, 4.0f, 96), 0))
        EXPECT_EQ(t.label, 0);
    // A ruler shorter than one labelled step has none of that set.
    const auto shortRuler = CRulerView::Ticks(0, 50, 800, 0, 1.0f, 96);
    EXPECT_TRUE(SetOf(shortRuler, 0).empty());
    EXPECT_EQ(SetOf(shortRuler, 1).size(), 5u);
}

TEST(CRulerView, PaintsTicksAndAnInvertedMarkThatARepaintRemoves)
{
    const int unit = g_nRulerType;
    g_nRulerType = 0;
    CRulerView ruler;
    ruler.m_nOrientation = 1;
    ruler.resize(400, CRulerView::kThickness);
    ruler.SetPageState(0, 0, 800, 1100, 1.0f);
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
    ruler.SetPageState(0, 0, 800, 1100, 1.0f);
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

    splitter.UpdateRulers(2, 30, 40, 0, 0, 500, 600, 2.0f);
    EXPECT_EQ(top->m_nScrollX, 30);
    EXPECT_EQ(top->m_nPageWidth, 500);
    EXPECT_EQ(top->m_fZoom, 2.0f);
    EXPECT_EQ(left->m_fZoom, 1.0f);
    splitter.UpdateRulers(1, 30, 40, 0, 0, 500, 600, 0.5f);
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
        EXPECT_EQ(frame.GetRuler(true)->m_nMarkX, 25);
        EXPECT_EQ(frame.GetRuler(false)->m_nMarkY, 35);
        EXPECT_EQ(frame.GetSplitter()->GetPane(1, 1), static_cast<QWidget*>(frame.GetTabView()));
    }
    g_pDoc = nullptr;
}
}
