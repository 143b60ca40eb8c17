// Sequence participants with real message connectors on a page of a document: the activation
// bars follow the messages attached to the participant on its own page, whichever page is
// current; and the timing lifelines' axes, grid and signal.
#include "tests/table/ChartFixture.h"

#include "connectors/CConnector.h"
#include "core/CPageViewServices.h"
#include "document/CZeltoDoc.h"
#include "view/CZeltoView.h"
#include "core/LifelineMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF kBarFill = RGB(200, 220, 240);

// A message of `type` from `start` to `end` (either may be null), its first route point at y1
// and its second at y2.
void AddMessage(CZeltoView& page, CDiagramObject* start, CDiagramObject* end, int32_t type, int32_t y1, int32_t y2)
{
    CPoint p[] = {{100, y1}, {300, y2}};
    auto* c = new CConnector(p, 2, 0, type, start, end);
    c->m_aRoute[0] = CPoint(100, y1);
    c->m_aRoute[1] = CPoint(300, y2);
    page.m_objects.AddTail(c);
}

struct Bar {
    float top, height;
    bool operator==(const Bar&) const = default;
};

// The bars painted: the rectangles filled in the participant's fill colour, in object units.
std::vector<Bar> BarsOf(CTableObject& t)
{
    std::vector<Bar> bars;
    const auto painted = charts::Record(t);
    for (const Gdiplus::GraphicsCall& call : painted->recorder.Named(QStringLiteral("FillRectangle"))) {
        if (call.brushColor != Gdiplus::Color::FromCOLORREF(kBarFill).GetValue())
            continue;
        const charts::Bounds b = charts::BoundsOf(call);
        EXPECT_FLOAT_EQ(b.right - b.left, 10.0f);
        bars.push_back({b.top, b.bottom - b.top});
    }
    return bars;
}

class Lifelines : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_other = m_doc.GetPage(0);
        m_page = m_doc.AddPage();
        auto participant = charts::Placed(685, 200, 40);
        participant->m_clrFill = kBarFill;
        m_participant = participant.release();
        m_page->m_objects.AddTail(m_participant);
        m_neighbour = charts::Placed(685, 500, 40).release();
        m_page->m_objects.AddTail(m_neighbour);
        // Another page is current while the participant's page is painted.
        m_doc.SetActivePage(0);
    }
    void TearDown() override { g_pActiveView = nullptr; }

    CZeltoDoc m_doc;
    CZeltoView* m_other = nullptr;
    CZeltoView* m_page = nullptr;
    CTableObject* m_participant = nullptr;
    CTableObject* m_neighbour = nullptr;
};

} // namespace

TEST_F(Lifelines, BarsFromTheMessagesAttachedOnTheParticipantsPage)
{
    m_neighbour->m_clrFill = kBarFill;
    enum class Who { None, Me, Other };
    const struct Message {
        Who start, end;
        int32_t type, y1, y2;
    } call{Who::Other, Who::Me, 221, 95, 100}, reply{Who::Me, Who::Other, 222, 160, 165},
        lone{Who::Other, Who::Me, 223, 0, 250}, self{Who::Me, Who::Me, 225, 300, 320},
        later{Who::Other, Who::Me, 221, 395, 400}, unattached{Who::None, Who::None, 221, 120, 120},
        othersReply{Who::Other, Who::None, 222, 140, 140}, asyncReply{Who::Me, Who::Other, 224, 180, 180},
        sentCall{Who::Me, Who::Other, 221, 130, 130};
    const struct {
        const char* what;
        std::vector<Message> messages;
        std::vector<Bar> bars; // page y minus the participant's top (40)
    } cases[] = {
        {"no message, no bar", {}, {}},
        {"a call and its reply give one bar to 10 past the reply", {call, reply}, {{60, 70}}},
        {"a lone message gives a bar 10 high", {lone}, {{210, 10}}},
        {"a self-message counts once, by its start", {self}, {{260, 10}}},
        {"a call after the reply starts a new bar", {call, reply, later}, {{60, 70}, {360, 10}}},
        {"listed out of order, sorted by y", {later, reply, call}, {{60, 70}, {360, 10}}},
        {"an overlapping connector that is not attached adds nothing", {unattached}, {}},
        {"another participant's reply does not close the bar", {call, othersReply, later}, {{60, 310}}},
        {"a call it sends keeps the bar open; an asynchronous reply closes it", {call, sentCall, asyncReply},
         {{60, 90}}},
    };
    for (const auto& c : cases) {
        for (POSITION pos = m_page->m_objects.GetHeadPosition(); pos;) {
            const POSITION at = pos;
            CObject* o = m_page->m_objects.GetNext(pos);
            if (dynamic_cast<CConnector*>(o)) {
                m_page->m_objects.RemoveAt(at);
                delete o;
            }
        }
        const auto who = [&](Who w) -> CDiagramObject* {
            return w == Who::Me ? m_participant : w == Who::Other ? m_neighbour : nullptr;
        };
        for (const Message& m : c.messages)
            AddMessage(*m_page, who(m.start), who(m.end), m.type, m.y1, m.y2);
        EXPECT_EQ(BarsOf(*m_participant), c.bars) << c.what;
        // A page paint's one walk of the messages gives both participants the same bars.
        const std::vector<Bar> neighbours = BarsOf(*m_neighbour);
        const LifelineMessageScope scope(m_page->m_objects);
        EXPECT_EQ(BarsOf(*m_participant), c.bars) << c.what << " (one walk)";
        EXPECT_EQ(BarsOf(*m_neighbour), neighbours) << c.what << " (one walk)";
    }
}

TEST_F(Lifelines, SixHundredMessageEndsAreAllDrawn)
{
    // 300 calls, each answered 5 below: 300 bars, past any fixed number of entries.
    for (int32_t k = 0; k < 300; ++k) {
        AddMessage(*m_page, m_neighbour, m_participant, 221, 100 + 20 * k, 100 + 20 * k);
        AddMessage(*m_page, m_participant, m_neighbour, 222, 105 + 20 * k, 105 + 20 * k);
    }
    const std::vector<Bar> bars = BarsOf(*m_participant);
    ASSERT_EQ(bars.size(), 300u);
    EXPECT_EQ(bars.front(), (Bar{60, 15}));
    EXPECT_EQ(bars.back(), (Bar{60 + 20 * 299, 15}));
}

TEST_F(Lifelines, ThePageIsPaintedAlikeWhicheverPageIsCurrent)
{
    AddMessage(*m_page, m_neighbour, m_participant, 221, 100, 100);
    AddMessage(*m_page, m_participant, m_neighbour, 222, 160, 160);
    const std::vector<Bar> elsewhere = BarsOf(*m_participant);
    m_doc.SetActivePage(1);
    EXPECT_EQ(BarsOf(*m_participant), elsewhere);
    EXPECT_EQ(elsewhere, (std::vector<Bar>{{60, 70}}));
    // A participant on no page has no messages.
    auto loose = charts::Placed(685, 200, 40);
    loose->m_clrFill = kBarFill;
    EXPECT_TRUE(BarsOf(*loose).empty());
}

TEST_F(Lifelines, TheDashedLifelineRunsFromUnderTheNameToTheBottom)
{
    const struct {
        int32_t kind;
        float top;
    } cases[] = {{684, 100}, {685, 80}, {686, 80}, {687, 80}, {688, 80}};
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        const auto painted = charts::Record(*t);
        bool found = false;
        for (const Gdiplus::GraphicsCall& line : painted->recorder.Named(QStringLiteral("DrawLine")))
            if (line.dashStyle != Gdiplus::DashStyleSolid) {
                const charts::Bounds b = charts::BoundsOf(line);
                EXPECT_FLOAT_EQ(b.left, float(t->m_nGridWidth / 2)) << c.kind;
                EXPECT_FLOAT_EQ(b.top, c.top) << c.kind;
                EXPECT_FLOAT_EQ(b.bottom, 600.0f) << c.kind;
                found = true;
            }
        EXPECT_TRUE(found) << c.kind;
    }
}

namespace {

std::vector<QString> TextsOf(const Gdiplus::GraphicsRecorder& r)
{
    std::vector<QString> texts;
    for (const Gdiplus::GraphicsCall& call : r.Named(QStringLiteral("DrawString")))
        texts.push_back(call.text);
    return texts;
}

size_t GreyLines(const Gdiplus::GraphicsRecorder& r)
{
    size_t n = 0;
    for (const Gdiplus::GraphicsCall& call : r.Named(QStringLiteral("DrawLine")))
        n += call.penColor == 0xFF808080 ? 1 : 0;
    return n;
}

} // namespace

TEST(TimingLifelines, AxisNamesGridAndSignal)
{
    // 699 as placed: 500 wide, columns of 500 / 7 = 71, rows 0..2 20 high and row 3 the rest.
    auto t = charts::Placed(699);
    ASSERT_EQ(t->m_nColumns, 7);
    const auto placed = charts::Record(*t);
    const std::vector<QString> texts = TextsOf(placed->recorder);
    // Axis labels every 20 units over 500 - 142 = 358: 17 of them, 0 to 80; then the names.
    ASSERT_GE(texts.size(), 17u + 1 + 4);
    EXPECT_EQ(texts[0], QStringLiteral("0"));
    EXPECT_EQ(texts[16], QStringLiteral("80"));
    EXPECT_EQ(texts[17], QStringLiteral("Lifeline"));
    EXPECT_EQ(texts[18], QStringLiteral("state1"));
    EXPECT_EQ(texts[21], QStringLiteral("state4"));
    EXPECT_EQ(GreyLines(placed->recorder), 0u) << "no grid while not selected";
    t->m_bSelected = TRUE;
    // Five slot columns and four row bottoms.
    EXPECT_EQ(GreyLines(charts::Record(*t)->recorder), 5u + 4u);
    {
        // Pictures, prints and exports leave the editing grid out.
        CZeltoDoc doc;
        CPageViewServices* previous = g_pActiveView;
        g_pActiveView = doc.GetPage(0);
        doc.GetPage(0)->m_bOutputRender = TRUE;
        EXPECT_EQ(GreyLines(charts::Record(*t)->recorder), 0u);
        g_pActiveView = previous;
    }
    t->m_bSelected = FALSE;

    // Marks in slots 2 (row 0) and 4 (row 2): one signal of two segments joined by a slant
    // over the empty slot 3.
    CopyToFixed(t->CellAt(0, 2)->szText, QStringLiteral("x"));
    CopyToFixed(t->CellAt(2, 4)->szText, QStringLiteral("x"));
    std::vector<Gdiplus::PointF> signal;
    for (const Gdiplus::GraphicsCall& call : charts::Record(*t)->recorder.Named(QStringLiteral("DrawPath")))
        if (call.penWidth == 2.0f)
            signal = call.points;
    const float x2 = 142, x3 = 213, x4 = 284, x5 = 355;
    EXPECT_EQ(signal, (std::vector<Gdiplus::PointF>{{x2, 10}, {x3, 10}, {x4, 50}, {x5, 50}}));

    // 701 has no axis; a lifeline too narrow for its slots numbers nothing.
    auto plain = charts::Placed(701);
    EXPECT_EQ(TextsOf(charts::Record(*plain)->recorder).front(), QStringLiteral("Lifeline"));
    t->m_rcBounds.right = t->m_rcBounds.left + 150;
    EXPECT_EQ(TextsOf(charts::Record(*t)->recorder).front(), QStringLiteral("Lifeline"));
}

TEST(TimingLifelines, ValueBandsAndTheirDefaults)
{
    auto t = charts::Placed(702);
    ASSERT_EQ(t->m_nColumns, 4);
    CopyToFixed(t->CellAt(0, 2)->szText, QStringLiteral("busy"));
    const auto painted = charts::Record(*t);
    const std::vector<QString> texts = TextsOf(painted->recorder);
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("Lifeline"), QStringLiteral("state1"), QStringLiteral("busy"),
                                           QStringLiteral("state3")}));
    // Two closed hexagons of six sides and the open band of four.
    size_t thick = 0;
    for (const Gdiplus::GraphicsCall& line : painted->recorder.Named(QStringLiteral("DrawLine")))
        thick += line.penWidth == 2.0f ? 1 : 0;
    EXPECT_EQ(thick, 6u + 6u + 4u);
    // A value lifeline of one column has no slot: only its name.
    t->m_nColumns = 1;
    EXPECT_EQ(TextsOf(charts::Record(*t)->recorder), (std::vector<QString>{QStringLiteral("Lifeline")}));
}
