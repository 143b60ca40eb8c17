// Matrix and QFD designs 19 to 32 on the recording graphics: roof apexes and lattice end
// points, design 26's partial roof, the roof pieces at other heights, matrices that overflow
// a small object, the line-only designs and design 31's upright texts.
#include "TableDesignFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace design_test;

namespace {

// The tolerance takes up the rounding in expected values such as -83.333, which is -100 * 5 / 6.
bool Near(QPointF p, QPointF q) { return std::abs(p.x() - q.x()) < 0.01 && std::abs(p.y() - q.y()) < 0.01; }

bool HasLine(const std::vector<Segment>& lines, QPointF a, QPointF b)
{
    // A line counts in either direction, since it does not matter which end is drawn first.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Segment& s) { return (Near(s.a, a) && Near(s.b, b)) || (Near(s.a, b) && Near(s.b, a)); });
}

std::unique_ptr<CTableObject> Matrix(int32_t design, int32_t rows, int32_t columns, int32_t width, int32_t height)
{
    auto t = DesignTable(design, rows, columns, width, height);
    t->m_nFillType = 0;
    // Zero is the colour that the tests below pass to Boxes to find the column names drawn with
    // FillPath.
    t->m_clrColHeadingText = 0;
    return t;
}

// lines holds a sample of the outer lines that must be present and outerLines their exact total,
// so missing and additional lines both fail.
struct LatticeCase {
    const char* name;
    int32_t design;
    int32_t rows;
    int32_t columns;
    int32_t width;
    int32_t height;
    std::vector<std::pair<QPointF, QPointF>> lines;
    size_t outerLines;
};

} // namespace

TEST(TableMatrixDesigns, RoofApexesAndLatticeEndPoints)
{
    // Coordinates start at the object's top left corner. The roof of design 23 rises 150 over 120,
    // or 1.25 per unit: from the base point (140, 0) one line climbs 125 over 100 to the right
    // edge at (240, -125), the other 25 over 20 to the left edge at (120, -25). The count is 2
    // edges plus 2 lines from each of the 5 inner column borders. Design 25 has two such roofs,
    // hence 4 edges and 10 + 10 lattice lines.
    const LatticeCase cases[] = {
        // 340 x 390, six columns: matrix at (100, 150), apex (220, -150) above the top edge.
        {"23, six columns", 23, 6, 6, 340, 390,
         {{{100, 0}, {220, -150}}, {{220, -150}, {340, 0}}, {{140, 0}, {240, -125}}, {{140, 0}, {120, -25}},
          {{300, 0}, {320, -25}}, {{300, 0}, {200, -125}}},
         2 + 10},
        // Seven columns, the roof over the last six from x = 140: apex (260, -150).
        {"26, partial roof", 26, 6, 7, 380, 390,
         {{{140, 0}, {260, -150}}, {{260, -150}, {380, 0}}, {{180, 0}, {280, -125}}, {{180, 0}, {160, -25}},
          {{140, 40}, {380, 40}}},
         1 + 2 + 10},
        // The left roof of 25 leans out to (-100, 270) over the rows from y = 150.
        {"25, left roof", 25, 6, 6, 340, 390,
         {{{0, 150}, {-100, 270}}, {{-100, 270}, {0, 390}}, {{0, 190}, {-83.333f, 290}}, {{0, 190}, {-16.667f, 170}}},
         4 + 10 + 10},
        // Three rows 240 high: bases every 40 down the right edge, ends at thirds.
        {"29 at a height other than 40 R", 29, 3, 3, 140, 240,
         {{{140, 0}, {0, 120}}, {{0, 120}, {140, 240}}, {{140, 40}, {46.667f, 160}}, {{140, 40}, {93.333f, 40}},
          {{140, 80}, {93.333f, 200}}, {{140, 80}, {46.667f, 80}}},
         2 + 4},
        {"30 at a height other than 40", 30, 6, 6, 240, 200,
         {{{0, 200}, {120, 0}}, {{120, 0}, {240, 200}}, {{40, 200}, {140, 33.333f}}, {{40, 200}, {20, 166.667f}}},
         2 + 10},
    };
    for (const LatticeCase& c : cases) {
        auto t = Matrix(c.design, c.rows, c.columns, c.width, c.height);
        // Constructing the Painting records the drawing, so texts, styles and flags have to be set
        // on the table before it.
        Painting p(*t);
        const auto outer = p.Lines(kOuter);
        for (const auto& [a, b] : c.lines)
            EXPECT_TRUE(HasLine(outer, a, b)) << c.name << ": (" << a.x() << ", " << a.y() << ") to (" << b.x() << ", " << b.y() << ")";
        EXPECT_EQ(outer.size(), c.outerLines) << c.name;
    }
}

TEST(TableMatrixDesigns, DesignTwentySixLeavesItsFirstColumnOutOfRoofAndFill)
{
    auto t = Matrix(26, 6, 7, 380, 390);
    Painting p(*t);
    // Seven columns of 40 start at 380 - 280 = 100; the fill begins one column later, at 140, and
    // is 6 * 40 = 240 wide.
    EXPECT_EQ(p.Boxes(QStringLiteral("FillRectangle"), kBody), std::vector<QRectF>{QRectF(140, 150, 240, 240)});
    const auto inner = p.Lines(kInner);
    EXPECT_TRUE(HasLine(inner, {100, 150}, {100, 390})) << "the first column's left edge only over the rows";
    // The second column's left edge also runs through the band, from its top at 0, because the
    // roof starts there.
    EXPECT_TRUE(HasLine(inner, {140, 0}, {140, 390}));
    const auto roof = p.Boxes(QStringLiteral("FillPolygon"), kColumnBand);
    ASSERT_EQ(roof.size(), 1u);
    EXPECT_EQ(roof[0], QRectF(QPointF(140, -150), QPointF(380, 0)));
}

TEST(TableMatrixDesigns, AMatrixWiderOrTallerThanTheObjectOverflowsItsTopLeft)
{
    // Six 40-unit cells each way in 200 x 200: the matrix starts at (-40, -40).
    auto t = Matrix(23, 6, 6, 200, 200);
    t->SetCellText(0, 0, QStringLiteral("x"));
    Painting p(*t);
    // The matrix is fixed to the bottom right corner: 200 - 6 * 40 = -40 each way, and the cells
    // keep their 40 units instead of shrinking.
    EXPECT_EQ(p.Boxes(QStringLiteral("FillRectangle"), kBody), std::vector<QRectF>{QRectF(-40, -40, 240, 240)});
    // Without this flag the test would pass when the text is not drawn at all.
    bool found = false;
    for (const auto& s : p.Named("DrawString"))
        if (s.text == QLatin1String("x")) {
            found = true;
            EXPECT_EQ(QRectF(s.layout.X, s.layout.Y, s.layout.Width, s.layout.Height), QRectF(-40, -40, 40, 40));
        }
    EXPECT_TRUE(found);
}

TEST(TableMatrixDesigns, WithoutFillOnlyLinesAndTextsExceptDesignTwentyEightsCorner)
{
    for (int32_t design = 19; design <= 30; ++design) {
        auto t = Matrix(design, 6, 6, 340, 390);
        t->m_bNoFill = TRUE;
        Painting p(*t);
        const auto rects = p.Named("FillRectangle");
        EXPECT_TRUE(p.Named("FillPolygon").empty()) << design;
        if (design == 28) {
            ASSERT_EQ(rects.size(), 1u);
            // The corner is what the matrix leaves free at the top left: 340 - 240 = 100 wide and
            // 390 - 240 = 150 high.
            EXPECT_EQ(Painting::Box(rects[0]), QRectF(0, 0, 100, 150));
        } else {
            EXPECT_TRUE(rects.empty()) << design;
        }
        // Rules out an empty picture: at least one outer line or outer rectangle must remain
        // without the fill.
        EXPECT_FALSE(p.Lines(kOuter).empty() && p.Boxes(QStringLiteral("DrawRectangle"), kOuter).empty()) << design;
        if (design >= 29) {
            EXPECT_TRUE(p.Named("DrawPolygon").empty()) << design << ": no base edge";
        }
    }
}

TEST(TableMatrixDesigns, DesignThirtyOneWritesPlainTextsUpwardsOnlyWhenTaller)
{
    // Ten columns in 400 make cells 40 wide. At height 40 they are square and "Hi" stays a level
    // string; at 160 they are taller than wide and it is drawn as a path, so it is gone from the
    // DrawString calls.
    for (const int32_t height : {40, 160}) {
        auto t = Matrix(31, 1, 10, 400, height);
        t->SetCellText(0, 0, QStringLiteral("Hi"));
        t->SetCellText(0, 1, QStringLiteral("Bold"));
        t->m_pCells[1].nStyle = 1;
        Painting p(*t);
        std::vector<QString> texts;
        for (const auto& s : p.Named("DrawString"))
            texts.push_back(s.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("Bold")), texts.end()) << "styled texts stay level";
        const bool level = std::find(texts.begin(), texts.end(), QStringLiteral("Hi")) != texts.end();
        EXPECT_EQ(level, height == 40) << height;
        if (height == 40)
            continue;
        // The upright text lies in cell 0 (0, 0, 40, 160), taller than wide.
        const auto paths = p.Boxes(QStringLiteral("FillPath"), 0);
        ASSERT_FALSE(paths.empty());
        const QRectF box = paths.back();
        EXPECT_GT(box.height(), box.width());
        EXPECT_TRUE(QRectF(0, 0, 40, 160).contains(box)) << box.x() << " " << box.y() << " " << box.width() << " " << box.height();
    }
}

TEST(TableMatrixDesigns, ColumnNamesReadUpwardsInTheirBandCells)
{
    // Design 20: six columns from x = 100, band 150 high.
    auto t = Matrix(20, 6, 6, 340, 390);
    Painting p(*t);
    const auto names = p.Boxes(QStringLiteral("FillPath"), 0);
    ASSERT_EQ(names.size(), 6u);
    for (size_t i = 0; i < names.size(); ++i) {
        // Column i covers x from 100 + 40i to 140 + 40i, and its name may leave neither that strip
        // nor the band.
        EXPECT_TRUE(QRectF(100 + 40 * i, 0, 40, 150).contains(names[i])) << i;
        EXPECT_GT(names[i].bottom(), 120) << "left-aligned before the turn: the name starts at the band's foot";
        EXPECT_GT(names[i].height(), names[i].width());
    }
}

TEST(TableMatrixDesigns, PaintedBoundsReachOverRoofsAndNamesOutsideTheObject)
{
    struct Case {
        int32_t design;
        int32_t rows;
        int32_t columns;
        int32_t width;
        int32_t height;
        CRect within; // what the painted bounds must cover, at the object's (100, 50)
    };
    // Unlike the recorded shapes, these rectangles include the object's own position. The roof of
    // 23 reaches 150 above the top at 50, to y = -100; for 27 the overflow of 40 moves the corner
    // to (60, 10).
    const Case cases[] = {
        {23, 6, 6, 340, 390, CRect(100, 50 - 150, 440, 440)},
        {25, 6, 6, 340, 390, CRect(100 - 100, 50 - 150, 440, 440)},
        {21, 6, 6, 340, 390, CRect(100, 50, 440 + 80, 440)},
        {29, 3, 3, 140, 80, CRect(100, 50, 240, 50 + 80)},
        // The one-row and one-column pieces write their names outside themselves.
        {31, 1, 10, 400, 40, CRect(100, 50 - 20, 500, 90)},
        {32, 10, 1, 40, 400, CRect(100 - 20, 50, 140, 450)},
        // Six cells each way in 200 x 200 overflow to the top left.
        {27, 6, 6, 200, 200, CRect(60, 10, 300, 250)},
    };
    for (const Case& c : cases) {
        auto t = Matrix(c.design, c.rows, c.columns, c.width, c.height);
        CRect painted = t->GetPaintedBounds();
        CRect both;
        // The union equals painted just when within lies inside it, so the bounds may be larger
        // than needed but not smaller. An empty painted rectangle fails too, since UnionRect then
        // gives within.
        both.UnionRect(painted, c.within);
        EXPECT_EQ(both, painted) << c.design;
    }
    // Design 14 paints nothing outside the object, so here the bounds must match exactly.
    auto banded = Matrix(14, 5, 4, 400, 200);
    EXPECT_EQ(banded->GetPaintedBounds(), banded->m_rcBounds);
}

TEST(TableMatrixDesigns, EveryDesignWithFewRowsAndColumnsAndAnEmptyObjectPaintsFiniteShapes)
{
    // The 0 x 0 size is the one where a division by width or height would give infinity or NaN.
    // ASSERT ends the whole test at the first such point, with design, counts and size in the
    // message.
    for (int32_t design = 13; design <= 36; ++design)
        for (const int32_t rows : {1, 2})
            for (const int32_t columns : {1, 2})
                for (const CSize size : {CSize(0, 0), CSize(30, 20), CSize(300, 200)}) {
                    auto t = Matrix(design, rows, columns, size.cx, size.cy);
                    t->SetCellText(0, 0, QStringLiteral("1"));
                    Painting p(*t);
                    for (const auto& call : p.recorder.Calls())
                        for (const auto& pt : call.points)
                            ASSERT_TRUE(std::isfinite(pt.X) && std::isfinite(pt.Y))
                                << design << " " << rows << "x" << columns << " " << size.cx << "x" << size.cy << " "
                                << call.name.toStdString();
                    const CRect painted = t->GetPaintedBounds();
                    // Shapes may reach beyond the object, so its rectangle is the least that the
                    // bounds must cover.
                    EXPECT_LE(painted.left, t->m_rcBounds.left);
                    EXPECT_GE(painted.bottom, t->m_rcBounds.bottom);
                }
}
