// The SysML symbols as placed from their panes: property names, block compartments opened by
// their keywords in any case, the parametric block's attribute and operation rows, the
// requirement field lines with their blank rule, and the arrow of the small port square.
#include "tests/table/ChartFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One drawn text with the top of its layout box and its font style. Equality is exact in all
// three, so a moved, restyled or reordered line fails a list comparison.
struct Line {
    QString text;
    float y;
    int32_t style;
    bool operator==(const Line&) const = default;
};

// Paints the chart anew at each call and returns the texts in drawing order, so changes made to
// the table between two calls show up in the second.
std::vector<Line> LinesOf(CTableObject& t)
{
    std::vector<Line> lines;
    for (const Gdiplus::GraphicsCall& call : charts::Record(t)->recorder.Named(QStringLiteral("DrawString")))
        lines.push_back({call.text, call.layout.Y, call.fontStyle});
    return lines;
}

std::vector<QString> TextsOf(CTableObject& t)
{
    std::vector<QString> texts;
    for (const Line& l : LinesOf(t))
        texts.push_back(l.text);
    return texts;
}

// The separators the text pass draws: lines in the template's line colour.
std::vector<float> SeparatorsOf(CTableObject& t)
{
    // Looks at DrawLine calls, so the fixed compartment line, which is part of a DrawPath outline,
    // is not reported. A separator is given by the y of its first point.
    std::vector<float> ys;
    const Gdiplus::ARGB line = Gdiplus::Color::FromCOLORREF(t.m_clrLine).GetValue();
    for (const Gdiplus::GraphicsCall& call : charts::Record(t)->recorder.Named(QStringLiteral("DrawLine")))
        if (call.penColor == line)
            ys.push_back(call.points.front().Y);
    return ys;
}

void SetCell(CTableObject& t, int32_t row, const QString& text) { CopyToFixed(t.CellAt(row, 0)->szText, text); }

// The guillemets are written as escapes, so the text doesn't depend on the encoding the source is
// read in.
const QString kBlockHead = QStringLiteral("\u00ABblock\u00BB");
constexpr int32_t kBold = Gdiplus::FontStyleBold, kItalic = Gdiplus::FontStyleItalic;

} // namespace

TEST(SysMLTexts, PropertyNamesAndTheirDefaults)
{
    const struct {
        int32_t kind;
        const char* shown;
    } cases[] = {{715, "Shared Property"}, {716, "Distributed Property"}, {717, "Reference Property"},
                 {718, "Valued Property"}, {719, "Part Property"},        {720, "Constraint Property"}};
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        EXPECT_EQ(LinesOf(*t), (std::vector<Line>{{QString::fromUtf8(c.shown), 0, 0}})) << c.kind;
        // Rows added to a property box change nothing visible.
        t->ResizeArrays(3, 1);
        // Text in an added row must not be drawn: the list has to remain the single name.
        SetCell(*t, 1, QStringLiteral("extra"));
        EXPECT_EQ(TextsOf(*t), (std::vector<QString>{QString::fromUtf8(c.shown)})) << c.kind;
    }
}

// A row opens a compartment when its whole text is a keyword of that kind, whatever the case; a
// colon or a trailing blank spoils the match. Keywords belong to kinds: 725 knows values but not
// parts, 726 parameters but not parts.
TEST(SysMLTexts, KeywordRowsOpenCompartmentsInAnyCase)
{
    const struct {
        int32_t kind;
        const char* row2;
        bool opens;
    } cases[] = {
        {721, "Values", true},  {721, "VALUES", true},      {721, "values:", false},     {721, "values ", false},
        {748, "flow ports", true}, {725, "values", true},   {725, "parts", false},       {726, "parameters", true},
        {726, "parts", false},  {723, "values", false},     {729, "values", false},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        // Row 1 must hold something, because an empty second row ends the block before row 2 is
        // reached.
        SetCell(*t, 1, QStringLiteral("mass"));
        SetCell(*t, 2, QString::fromUtf8(c.row2));
        const std::vector<Line> lines = LinesOf(*t);
        // The first two lines are the stereotype and the name. Rows follow from 45 in steps of 15,
        // so row 1 is lines[2] at 45 and row 2 is lines[3] at 60.
        ASSERT_GE(lines.size(), 4u) << c.kind << " " << c.row2;
        EXPECT_EQ(lines[2], (Line{QStringLiteral("mass"), 45, 0})) << c.kind;
        EXPECT_EQ(lines[3], (Line{QString::fromUtf8(c.row2), 60, c.opens ? kItalic : 0})) << c.kind << " " << c.row2;
        // 729 is left out because it draws a separator of its own, between attributes and
        // operations.
        if (c.kind != 729) {
            // The separator runs along the top of the keyword's line, at 60.
            EXPECT_EQ(SeparatorsOf(*t), c.opens ? std::vector<float>{60} : std::vector<float>{}) << c.kind << " " << c.row2;
        }
    }
}

// Row 1 stays empty, so neither the keyword in row 2 nor the text in row 3 may be drawn, and no
// separator either.
TEST(SysMLTexts, AnEmptySecondRowStopsTheBlock)
{
    auto t = charts::Placed(721);
    SetCell(*t, 2, QStringLiteral("values"));
    SetCell(*t, 3, QStringLiteral("x"));
    EXPECT_EQ(LinesOf(*t), (std::vector<Line>{{kBlockHead, 0, 0}, {QStringLiteral("Block"), 20, kBold}}));
    EXPECT_TRUE(SeparatorsOf(*t).empty());
    // A one-row block shows its head only; rows past the box's bottom are still drawn.
    t->m_nRows = 1;
    EXPECT_EQ(TextsOf(*t).size(), 2u);
    auto tall = charts::Placed(721);
    tall->ResizeArrays(12, 1);
    for (int r = 1; r < 12; ++r)
        SetCell(*tall, r, QStringLiteral("row"));
    // Row 11 is the eleventh line under the name, ten steps of 15 below the first: 45 + 150 = 195.
    EXPECT_EQ(LinesOf(*tall).back().y, 45.0f + 15.0f * 10);
}

// With a attributes the separator is at 40 + 15 * a: 40 for none, 55 for one, 85 for three. Four
// attributes use up rows 1 to 4, so none is drawn, and 40 gives the same result. A negative count
// acts like 0.
TEST(SysMLTexts, TheParametricBlockSeparatesOperationsFiveAboveTheirFirstLine)
{
    // Counts past the rows stop at the last row: every row an attribute, no operation.
    const struct {
        int32_t attributes;
        std::vector<float> separators;
    } cases[] = {{0, {40}}, {1, {55}}, {2, {70}}, {3, {85}}, {4, {}}, {40, {}}, {-2, {40}}};
    for (const auto& c : cases) {
        auto t = charts::Placed(729);
        for (int r = 1; r < 5; ++r)
            SetCell(*t, r, QStringLiteral("r%1").arg(r));
        // For this kind the field holds the number of attribute rows, counted from row 1.
        t->m_nClipFirst = c.attributes;
        EXPECT_EQ(SeparatorsOf(*t), c.separators) << c.attributes;
        EXPECT_EQ(LinesOf(*t).front().text, QStringLiteral("\u00ABconstrint\u00BB"));
    }
    // No operation after the attributes: no separator.
    auto t = charts::Placed(729);
    SetCell(*t, 1, QStringLiteral("a"));
    EXPECT_TRUE(SeparatorsOf(*t).empty());
}

// The seven fields, ID to Text, take rows 2 to 8 and are drawn from 45 in steps of 15. An empty
// cell still shows its label with empty quotes.
TEST(SysMLTexts, RequirementFieldsAndTheirLabels)
{
    auto full = charts::Placed(735);
    // Row 8 is written below, so the row count must be certain before that.
    ASSERT_EQ(full->m_nRows, 9);
    SetCell(*full, 2, QStringLiteral("R1"));
    SetCell(*full, 3, QStringLiteral("spec"));
    SetCell(*full, 8, QStringLiteral("shall"));
    // Blanks are part of the comparison: the Source line has none after its equals sign, the ID
    // line has one.
    EXPECT_EQ(LinesOf(*full), (std::vector<Line>{
                                  {QStringLiteral("\u00ABrequirement\u00BB"), 0, 0},
                                  {QStringLiteral("Requirement"), 20, kBold},
                                  {QStringLiteral("ID= \"R1\""), 45, 0},
                                  {QStringLiteral("Source=\"spec\""), 60, 0},
                                  {QStringLiteral("Kind= \"\""), 75, 0},
                                  {QStringLiteral("VerifyMethod= \"\""), 90, 0},
                                  {QStringLiteral("Risk= \"\""), 105, 0},
                                  {QStringLiteral("Status= \"\""), 120, 0},
                                  {QStringLiteral("Text= \"shall\""), 135, 0},
                              }));
    // The Text line fills the box to its bottom.
    for (const Gdiplus::GraphicsCall& call : charts::Record(*full)->recorder.Named(QStringLiteral("DrawString")))
        if (call.text.startsWith(QStringLiteral("Text="))) {
            EXPECT_EQ(call.layout.Height, 150.0f - 135.0f);
        }

    // A category: its fixed stereotype, row 0 the name, fields from row 1.
    auto category = charts::Placed(741);
    const std::vector<QString> texts = TextsOf(*category);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[0], QStringLiteral("\u00ABnon-functional\u00BB"));
    EXPECT_EQ(texts[1], QStringLiteral("Non-functional"));
    EXPECT_EQ(texts[2], QStringLiteral("ID= \"\""));
    EXPECT_EQ(texts[8], QStringLiteral("Text= \"\""));
    category->m_nRows = 1;
    // The stereotype takes no row of its own, so a single row still gives two texts, while all
    // seven fields fall away.
    EXPECT_EQ(TextsOf(*category).size(), 2u);
}

// A field without a row is dropped together with its label, unlike one whose cell is empty. 747
// reads ID from row 2 and Text from row 3, so three rows lose Text and two rows lose both. 746
// shows no fields, even with five rows.
TEST(SysMLTexts, ShortAndPlainRequirements)
{
    const struct {
        int32_t kind, rows;
        std::vector<QString> texts;
    } cases[] = {
        {747, 4, {QStringLiteral("\u00ABrequirement\u00BB"), QStringLiteral("Requirement"), QStringLiteral("ID= \"\""),
                  QStringLiteral("Text= \"\"")}},
        {747, 3, {QStringLiteral("\u00ABrequirement\u00BB"), QStringLiteral("Requirement"), QStringLiteral("ID= \"\"")}},
        {747, 2, {QStringLiteral("\u00ABrequirement\u00BB"), QStringLiteral("Requirement")}},
        {746, 2, {QStringLiteral("\u00ABrequirement\u00BB"), QStringLiteral("Requirement")}},
        {746, 5, {QStringLiteral("\u00ABrequirement\u00BB"), QStringLiteral("Requirement")}},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        t->ResizeArrays(c.rows, 1);
        EXPECT_EQ(TextsOf(*t), c.texts) << c.kind << " with " << c.rows << " rows";
    }
    // 746's name box overlaps its stereotype's by 10: centred at 15 and 35 in the 60-high box.
    auto plain = charts::Placed(746);
    const auto calls = charts::Record(*plain)->recorder.Named(QStringLiteral("DrawString"));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].layout.Y + calls[0].layout.Height / 2, 15.0f);
    EXPECT_EQ(calls[1].layout.Y + calls[1].layout.Height / 2, 35.0f);
}

// The arrow runs from 3 to the width minus 3, without a lower limit: width 20 ends at 17, 6 gives
// length zero, and 0 ends at -3.
TEST(SysMLStrokes, ThePortArrowAndTheCompartmentLines)
{
    const struct {
        int32_t width;
        float from, to;
    } cases[] = {{20, 3, 17}, {6, 3, 3}, {4, 3, 1}, {0, 3, -3}};
    for (const auto& c : cases) {
        auto t = charts::Placed(722);
        t->m_rcBounds.right = t->m_rcBounds.left + c.width;
        // Red and width 4 are set to show that the arrow ignores them: its pen must stay black and
        // 1 wide.
        t->m_clrLine = RGB(255, 0, 0);
        t->m_nLineWidth = 4;
        const auto lines = charts::Record(*t)->recorder.Named(QStringLiteral("DrawLine"));
        ASSERT_EQ(lines.size(), 1u) << c.width;
        EXPECT_EQ(lines[0].penColor, 0xFF000000u);
        EXPECT_EQ(lines[0].penWidth, 1.0f);
        // The arrowhead is a cap on the pen, so the recorded points describe the shaft alone.
        EXPECT_NE(lines[0].pen->GetCustomEndCap(), nullptr);
        EXPECT_EQ(lines[0].points.front().X, c.from) << c.width;
        EXPECT_EQ(lines[0].points.back().X, c.to) << c.width << ": narrower than 6, the arrow points left";
    }
    // Blocks and requirements: a compartment line at 45 and 40, also below a low box.
    const struct {
        // The line's height is fixed by kind and doesn't follow the box: in a 721 only 30 high it
        // is still at 45, 15 below the bottom edge.
        int32_t kind, height;
        float line;
    } boxes[] = {{721, 120, 45}, {721, 30, 45}, {747, 70, 40}, {735, 20, 40}};
    for (const auto& b : boxes) {
        auto t = charts::Placed(b.kind);
        t->m_rcBounds.bottom = t->m_rcBounds.top + b.height;
        const auto paths = charts::Record(*t)->recorder.Named(QStringLiteral("DrawPath"));
        ASSERT_FALSE(paths.empty());
        const std::vector<Gdiplus::PointF>& p = paths.back().points;
        // Points 4 and 5 are read as the compartment line, so the outline must have exactly this
        // many points. A change in how the path is built has to be matched here.
        ASSERT_EQ(p.size(), 7u) << b.kind;
        EXPECT_EQ(p[4].Y, b.line) << b.kind;
        EXPECT_EQ(p[5].X, float(t->m_nGridWidth)) << b.kind;
    }
}
