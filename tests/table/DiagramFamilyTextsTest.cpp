// The texts of the EPC, fault-tree, TQM, mind-map, value-stream, decision-tree and database
// templates as the call recorder sees them: which strings are drawn for a cell text, in which
// rectangles, and which marks replace them.
#include "tests/table/ChartFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Written {
    QString text;
    Gdiplus::RectF layout;
};

std::unique_ptr<CTableObject> WithText(int32_t kind, const QString& text)
{
    auto t = charts::Placed(kind);
    CopyToFixed(t->CellAt(0, 0)->szText, text);
    return t;
}

std::vector<Written> Texts(const Gdiplus::GraphicsRecorder& recorder)
{
    std::vector<Written> texts;
    for (const Gdiplus::GraphicsCall& call : recorder.Named(QStringLiteral("DrawString")))
        texts.push_back({call.text, call.layout});
    return texts;
}

bool PaintsAFrame(const Gdiplus::GraphicsRecorder& recorder)
{
    for (const Gdiplus::GraphicsCall& call : recorder.Calls())
        if ((call.name == "FillPath" || call.name == "DrawPath") && !call.points.empty())
            return true;
    return false;
}

} // namespace

TEST(DiagramFamilyTexts, CellTextPlaceholderOrFixedLabel)
{
    const struct {
        int32_t kind;
        const char* cell;
        const char* shown; // null: no text at all
        bool frame;
    } cases[] = {
        {299, "Other", "XOR", true},       // the XOR connector says so whatever the cell holds
        {300, "Other", nullptr, true},     // marks instead of text
        {302, "Other", nullptr, true},
        {296, "Check order", "Check order", true},
        {310, "Label", "Label", false},    // text only, no frame
        {340, "Label", "Label", false},
        {385, "Label", nullptr, false},    // nothing at all
        {384, "Issue", "Issue", true},
        {986, "", "$0.0", false},          // labels without frame show their placeholders
        {987, "", "P", false},
        {988, "", "EV", false},
        {989, "", "Payoff", false},
        {988, "12.50", "12.50", false},    // shown as typed, no arithmetic
        {986, " ", " ", false},            // a space is not empty
        {981, "", nullptr, true},
        {982, "Go", "Go", true},
        {391, "Branch", "Branch", false}, // arrows without outline
        {405, "Topic", "Topic", false},
        {390, "Topic", nullptr, false},    // nothing at all
        {413, "Idea", "Idea", true},
        {431, "Cut", "Cut", true},
        {494, "", "1", false},             // the cardinalities: notation, no frame
        {497, "", "M:N", false},
        {509, "", "0..*", false},
        {513, "", "(0,n)", false},
        {513, "0..9", "0..9", false},
        {515, "", "(0,1)", false},
        {516, "", "Table", true},
        {516, " ", " ", true},             // a space replaces the placeholder
        {571, "", "#,#,#,(#,#)", true},
        {596, "Label", nullptr, false},
    };
    for (const auto& c : cases) {
        auto t = WithText(c.kind, QString::fromUtf8(c.cell));
        const auto painted = charts::Record(*t);
        const std::vector<Written> texts = Texts(painted->recorder);
        if (c.shown) {
            ASSERT_EQ(texts.size(), 1u) << c.kind << " " << c.cell;
            EXPECT_EQ(texts[0].text, QString::fromUtf8(c.shown)) << c.kind;
        } else {
            EXPECT_TRUE(texts.empty()) << c.kind << " " << c.cell;
        }
        EXPECT_EQ(PaintsAFrame(painted->recorder), c.frame) << c.kind;
    }
}

TEST(DiagramFamilyTexts, ConnectorMarksKeepWidthOneInTheTextColour)
{
    const struct {
        int32_t kind;
        Gdiplus::PointF first[2]; // the first mark's ends as fractions of the body
    } cases[] = {
        {300, {{0.25f, 0.75f}, {0.5f, 0.25f}}},  // a caret pointing up
        {301, {{0.25f, 0.25f}, {0.5f, 0.75f}}},  // a V pointing down
        {302, {{0.25f, 0.25f}, {0.75f, 0.75f}}}, // an X
    };
    for (const auto& c : cases) {
        auto t = WithText(c.kind, QString());
        t->m_nLineWidth = 6;
        t->m_clrCellText = RGB(0, 128, 0);
        const auto painted = charts::Record(*t);
        const auto lines = painted->recorder.Named(QStringLiteral("DrawLine"));
        ASSERT_EQ(lines.size(), 2u) << c.kind;
        EXPECT_FLOAT_EQ(lines[0].penWidth, 1.0f);
        EXPECT_EQ(lines[0].penColor, 0xFF008000u);
        const float W = float(t->m_rcBounds.Width()), H = float(t->m_rcBounds.Height());
        ASSERT_GE(lines[0].points.size(), 2u);
        EXPECT_NEAR(lines[0].points.front().X, c.first[0].X * W, 0.01f) << c.kind;
        EXPECT_NEAR(lines[0].points.front().Y, c.first[0].Y * H, 0.01f) << c.kind;
        EXPECT_NEAR(lines[0].points.back().X, c.first[1].X * W, 0.01f) << c.kind;
        EXPECT_NEAR(lines[0].points.back().Y, c.first[1].Y * H, 0.01f) << c.kind;
    }
}

TEST(DiagramFamilyTexts, DecisionNodesSitBelowAShownTitle)
{
    for (BOOL hidden : {TRUE, FALSE}) {
        auto t = WithText(988, QString());
        t->m_rcBounds = CRect(0, 0, 80, 90);
        t->m_bNoTitle = hidden;
        t->m_nTitleHeight = 30;
        const auto painted = charts::Record(*t);
        const std::vector<Written> texts = Texts(painted->recorder);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_FLOAT_EQ(texts[0].layout.Y, hidden ? 0.0f : 30.0f);
        EXPECT_FLOAT_EQ(texts[0].layout.Height, hidden ? 90.0f : 60.0f);
    }
}

TEST(DiagramFamilyTexts, LabelRectanglesByKind)
{
    // Branch labels may lie partly outside the body; process boxes write in their band; the
    // dashed-side data types leave their 15-unit strip free; ORM readings sit under the roles.
    const struct {
        int32_t kind;
        int32_t w, h;
        Gdiplus::RectF layout;
    } cases[] = {
        {391, 500, 30, {400, 0, 100, 30}},  {397, 100, 100, {-25, 0, 75, 25}}, {403, 100, 100, {50, 0, 100, 25}},
        {404, 100, 100, {50, 75, 100, 25}}, {413, 150, 70, {0, 0, 150, 70}},   {431, 100, 80, {0, 0, 100, 20}},
        {434, 100, 80, {0, 20, 100, 60}},   {453, 100, 60, {-8, 20, 92, 40}},  {562, 100, 30, {0, 0, 85, 30}},
        {564, 100, 30, {15, 0, 85, 30}},    {583, 100, 61, {0, 30, 100, 30}},  {988, 60, 40, {0, 0, 60, 40}},
    };
    for (const auto& c : cases) {
        auto t = WithText(c.kind, QStringLiteral("Label"));
        t->m_rcBounds = CRect(0, 0, c.w, c.h);
        const auto painted = charts::Record(*t);
        const std::vector<Written> texts = Texts(painted->recorder);
        ASSERT_FALSE(texts.empty()) << c.kind;
        const Gdiplus::RectF& r = texts[0].layout;
        EXPECT_FLOAT_EQ(r.X, c.layout.X) << c.kind;
        EXPECT_FLOAT_EQ(r.Y, c.layout.Y) << c.kind;
        EXPECT_FLOAT_EQ(r.Width, c.layout.Width) << c.kind;
        EXPECT_FLOAT_EQ(r.Height, c.layout.Height) << c.kind;
    }
}
