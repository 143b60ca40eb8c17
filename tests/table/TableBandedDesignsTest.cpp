// Banded designs 13 to 18 on the recording graphics: which inner lines a grid of one row or
// one column draws, the open corner, the rules of design 16 without a border, and the inner
// lines that stop short of a span's major subheading.
#include "TableDesignFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace design_test;

namespace {

std::vector<float> VerticalXs(const Painting& p)
{
    std::vector<float> xs;
    for (const Segment& s : p.Lines(kInner))
        if (Vertical(s))
            xs.push_back(float(s.a.x()));
    return xs;
}

size_t HorizontalCount(const Painting& p)
{
    const auto lines = p.Lines(kInner);
    return size_t(std::count_if(lines.begin(), lines.end(), Horizontal));
}

bool HasLine(const std::vector<Segment>& lines, QPointF a, QPointF b)
{
    return std::any_of(lines.begin(), lines.end(), [&](const Segment& s) { return (s.a == a && s.b == b) || (s.a == b && s.b == a); });
}

} // namespace

TEST(TableBandedDesigns, InnerLinesOfOneRowOneColumnAndMany)
{
    struct Case {
        int32_t design;
        int32_t rows;
        int32_t columns;
        BOOL rowHeadings;
        std::vector<float> verticals;
        size_t horizontals;
    };
    // 400 x 200: one column is 400 wide, four are 100 wide; five rows are 40 high.
    const Case cases[] = {
        {14, 1, 4, TRUE, {100, 200, 300, 400}, 0},
        {14, 5, 1, TRUE, {400}, 4},
        {14, 5, 1, FALSE, {0}, 4},
        {13, 5, 1, TRUE, {}, 4},
        {16, 5, 1, FALSE, {}, 4},
        {14, 5, 4, FALSE, {0, 100, 200, 300}, 4},
        {13, 5, 4, TRUE, {100, 200, 300}, 4},
        {16, 5, 4, TRUE, {200, 300, 400}, 4},
    };
    for (const Case& c : cases) {
        auto t = DesignTable(c.design, c.rows, c.columns, 400, 200);
        t->m_bRowHeadings = c.rowHeadings;
        t->m_bVertLines = t->m_bHorzLines = TRUE;
        t->m_nBackgroundMode = 0;
        Painting p(*t);
        EXPECT_EQ(VerticalXs(p), c.verticals) << c.design << " " << c.rows << "x" << c.columns;
        EXPECT_EQ(HorizontalCount(p), c.horizontals) << c.design << " " << c.rows << "x" << c.columns;
    }
}

TEST(TableBandedDesigns, TheOpenCornerIsNeitherFilledNorFramed)
{
    for (const BOOL noFill : {FALSE, TRUE}) {
        auto t = DesignTable(15, 5, 4, 400, 200);
        t->m_nBackgroundMode = 2;
        t->m_bBorder = t->m_bHeadingLine = t->m_bHeadingColumnLine = TRUE;
        t->m_bFillColHeading = t->m_bFillRowHeading = t->m_bRowHeadings = TRUE;
        t->m_bNoFill = noFill;
        t->m_bDoubleBorder = t->m_bTotalRow = FALSE;
        Painting p(*t);
        // Six outer lines round the grid leave the corner cell (0, 0, 100, 40) outside; no
        // border, heading rules or diagonal.
        const auto outer = p.Lines(kOuter);
        EXPECT_EQ(outer.size(), 6u);
        const QPointF corners[] = {{100, 0}, {400, 0}, {400, 200}, {0, 200}, {0, 40}, {100, 40}, {100, 0}};
        for (int k = 0; k < 6; ++k)
            EXPECT_TRUE(HasLine(outer, corners[k], corners[k + 1])) << k;
        EXPECT_TRUE(p.Boxes(QStringLiteral("DrawRectangle"), kOuter).empty());
        for (const Segment& s : p.Lines(kInner))
            EXPECT_FALSE(s.a == QPointF(0, 0) && s.b == QPointF(100, 40)) << "no corner diagonal";
        const auto fills = p.Named("FillRectangle");
        if (noFill) {
            EXPECT_TRUE(fills.empty());
            continue;
        }
        EXPECT_EQ(p.Boxes(QStringLiteral("FillRectangle"), kBody), std::vector<QRectF>{QRectF(100, 40, 300, 160)});
        EXPECT_EQ(p.Boxes(QStringLiteral("FillRectangle"), kColumnBand), std::vector<QRectF>{QRectF(100, 0, 300, 40)});
        for (const auto& f : fills)
            EXPECT_FALSE(Painting::Box(f).contains(QPointF(50, 20))) << "the corner stays unfilled";
    }
}

TEST(TableBandedDesigns, WithoutABorderDesignsSixteenAndSeventeenDrawThreeRules)
{
    for (const int32_t design : {14, 16, 17}) {
        auto t = DesignTable(design, 5, 4, 400, 200);
        t->m_bBorder = t->m_bHeadingLine = t->m_bHeadingColumnLine = t->m_bDoubleBorder = t->m_bTotalRow = FALSE;
        t->m_nBackgroundMode = 0;
        Painting p(*t);
        EXPECT_TRUE(p.Boxes(QStringLiteral("DrawRectangle"), kOuter).empty()) << design;
        const auto outer = p.Lines(kOuter);
        if (design == 14) {
            EXPECT_TRUE(outer.empty());
            continue;
        }
        ASSERT_EQ(outer.size(), 3u) << design;
        for (const float y : {0.0f, 40.0f, 200.0f})
            EXPECT_TRUE(HasLine(outer, QPointF(0, y), QPointF(400, y))) << design << " at " << y;
    }
}

TEST(TableBandedDesigns, AnEmptyNameInsideASpanStartsItsLineBelowTheHeadingRow)
{
    // Five columns 80 wide without a heading column: lines on their left edges.
    auto t = DesignTable(14, 5, 5, 400, 200);
    t->m_bRowHeadings = FALSE;
    t->m_bVertLines = TRUE;
    t->m_bHorzLines = FALSE;
    t->m_nBackgroundMode = 0;
    const struct {
        int32_t type;
        const char* name;
    } span[] = {{1, "Q1"}, {2, ""}, {3, "Q3"}};
    for (int k = 0; k < 3; ++k) {
        TableColumnRecord& c = t->m_pColumns[k + 1];
        c.nSubType = span[k].type;
        CopyToFixed(c.szName, QString::fromLatin1(span[k].name));
        CopyToFixed(c.szMajor, QStringLiteral("Year"));
    }
    Painting p(*t);
    const auto inner = p.Lines(kInner);
    // Opening and plain columns run the whole height; the empty name starts at h0 = 40, a
    // name under a different major text at h0 / 2.
    for (const auto& [x, top] : {std::pair{0.0, 0.0}, {80.0, 0.0}, {160.0, 40.0}, {240.0, 20.0}, {320.0, 0.0}})
        EXPECT_TRUE(HasLine(inner, QPointF(x, top), QPointF(x, 200))) << x;
    // The span's segments: between major and names, and on the heading rule where the name
    // is empty.
    EXPECT_TRUE(HasLine(inner, QPointF(80, 20), QPointF(160, 20)));
    EXPECT_TRUE(HasLine(inner, QPointF(160, 40), QPointF(240, 40)));
    EXPECT_TRUE(HasLine(inner, QPointF(240, 20), QPointF(320, 20)));
    EXPECT_EQ(p.Lines(kInner).size(), 8u) << "the span closes at its last column";
}
