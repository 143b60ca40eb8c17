// The matrix charts as placed from the pane at 300 x 160: where their boxes, cards, axes and
// faces stand, which cell each box shows, and the clip and rows they leave behind.
#include "tests/table/ChartFixture.h"

#include "document/CZeltoDoc.h"
#include "view/CZeltoView.h"
#include "support/FakePageView.h"

#include "table/TableRecords.h"

#include <gtest/gtest.h>

#include <vector>

using Gdiplus::GraphicsCall;

namespace {

struct Rect {
    float x, y, w, h;
    bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rect& r)
{
    return os << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
}

Rect RectOf(const GraphicsCall& call)
{
    const charts::Bounds b = charts::BoundsOf(call);
    return {b.left, b.top, b.right - b.left, b.bottom - b.top};
}

// The rectangles of the calls named `name`, a run of equal ones counted once.
std::vector<Rect> Rects(const charts::Recorded& painted, const char* name)
{
    std::vector<Rect> rects;
    for (const GraphicsCall& call : painted.recorder.Named(QString::fromLatin1(name)))
        if (rects.empty() || !(rects.back() == RectOf(call)))
            rects.push_back(RectOf(call));
    return rects;
}

// The texts drawn, in order.
std::vector<QString> Texts(const charts::Recorded& painted)
{
    std::vector<QString> texts;
    for (const GraphicsCall& call : painted.recorder.Named(QStringLiteral("DrawString")))
        texts.push_back(call.text);
    return texts;
}

// Every cell named by its index, every row and column by its number.
void NameEverything(CTableObject& t)
{
    for (int32_t i = 0; i < t.m_nRows * t.m_nColumns; ++i)
        CopyToFixed(t.m_pCells[i].szText, QStringLiteral("c%1").arg(i));
    for (int32_t k = 0; k < t.m_nRows; ++k)
        CopyToFixed(t.m_pRows[k].szName, QStringLiteral("r%1").arg(k));
    for (int32_t j = 0; j < t.m_nColumns; ++j)
        CopyToFixed(t.m_pColumns[j].szName, QStringLiteral("k%1").arg(j));
}

std::vector<QString> Cells(std::initializer_list<int> indices)
{
    std::vector<QString> texts;
    for (int i : indices)
        texts.push_back(QStringLiteral("c%1").arg(i));
    return texts;
}

// The texts that name cells, or with `cells` false the other texts (names and headings), in
// drawing order.
std::vector<QString> CellTexts(const charts::Recorded& painted, bool cells = true)
{
    std::vector<QString> texts;
    for (const QString& text : Texts(painted))
        if (text.startsWith(QLatin1Char('c')) == cells)
            texts.push_back(text);
    return texts;
}

std::vector<QString> NameTexts(const charts::Recorded& painted) { return CellTexts(painted, false); }

// A view whose page is cropped to `crop`.
class CroppedPageView : public FakePageView {
public:
    explicit CroppedPageView(const CRect& crop) : m_rcCrop(crop) {}
    CRect GetPageClipRect() const override { return m_rcCrop; }
    CRect m_rcCrop;
};

} // namespace

TEST(MatrixCharts, PresetsKeepTheirTableAtTheDefaultSize)
{
    // Every worked layout below rests on the pane's default size and a 3 x 3 preset.
    for (int32_t kind = 783; kind <= 800; ++kind) {
        auto t = charts::Placed(kind);
        EXPECT_EQ(t->m_rcBounds.Width(), 300) << kind;
        EXPECT_EQ(t->m_rcBounds.Height(), 160) << kind;
        const bool quadrants = kind == 793 || kind == 794;
        EXPECT_EQ(t->m_nRows, quadrants ? 5 : 3) << kind;
        EXPECT_EQ(t->m_nColumns, quadrants ? 2 : 3) << kind;
    }
}

TEST(MatrixCharts, UniformGridBoxesAtTheDefaultSize)
{
    const struct {
        int32_t kind;
        const char* call; // the call that outlines or fills each box once
        float w, h, x2, y2;
    } cases[] = {
        {785, "DrawRectangle", 145, 75, 165, 95},
        // The shaded boxes have no plain outline: their fill shows the box.
        {792, "DrawRectangle", 135, 65, 155, 85},
        {798, "FillRectangle", 110, 40, 180, 110},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        auto painted = charts::Record(*t);
        std::vector<Rect> boxes;
        for (const Rect& r : Rects(*painted, c.call))
            if (r.w == c.w && r.h == c.h)
                boxes.push_back(r);
        const std::vector<Rect> expected = {
            {0, 0, c.w, c.h}, {c.x2, 0, c.w, c.h}, {0, c.y2, c.w, c.h}, {c.x2, c.y2, c.w, c.h}};
        EXPECT_EQ(boxes, expected) << c.kind;
    }
}

TEST(MatrixCharts, GridsShowTheirCellsTransposed)
{
    const struct {
        int32_t kind;
        std::vector<QString> cells; // box row 1 left to right, then box row 2
    } cases[] = {
        {783, Cells({0, 3, 1, 4})}, {784, Cells({0, 3, 1, 4})}, {791, Cells({0, 3, 1, 4})},
        {799, Cells({0, 3, 1, 4})}, {785, Cells({4, 7, 5, 8})}, {792, Cells({4, 7, 5, 8})},
        {798, Cells({4, 7, 5, 8})},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        NameEverything(*t);
        auto painted = charts::Record(*t);
        EXPECT_EQ(CellTexts(*painted), c.cells) << c.kind;
    }
}

TEST(MatrixCharts, HeaderGridsNameTheirColumnsAndRowsAndSpareTheHeadingCorner)
{
    for (int32_t kind : {783, 784, 791, 797, 799}) {
        auto t = charts::Placed(kind);
        NameEverything(*t);
        auto painted = charts::Record(*t);
        std::vector<QString> names = NameTexts(*painted);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<QString>{"k1", "k2", "r1", "r2"})) << kind;
    }
    // One row: only the column names; one column: only the row names; no content either way.
    for (const auto& [rows, columns, shown] : {std::tuple{1, 3, "k1"}, std::tuple{3, 1, "r1"}}) {
        auto t = charts::Placed(783);
        t->ResizeArrays(rows, columns);
        NameEverything(*t);
        auto painted = charts::Record(*t);
        const std::vector<QString> texts = Texts(*painted);
        ASSERT_FALSE(texts.empty()) << rows << " x " << columns;
        EXPECT_EQ(texts.front(), QString::fromLatin1(shown));
        EXPECT_TRUE(CellTexts(*painted).empty());
    }
}

TEST(MatrixCharts, HeaderRowOf797StandsAtTwiceTheFirstRow)
{
    // Four rows of equal height: the column names cover the third content row.
    auto t = charts::Placed(797);
    t->ResizeArrays(4, 3);
    for (int32_t k = 0; k < 4; ++k)
        t->m_pRows[k].fHeight = 30.0f;
    NameEverything(*t);
    auto painted = charts::Record(*t);
    float header = -1, third = -2;
    for (const GraphicsCall& call : painted->recorder.Named(QStringLiteral("DrawString"))) {
        if (call.text == QStringLiteral("k1"))
            header = call.layout.Y;
        if (call.text == QStringLiteral("c2")) // box row 3, box column 1: cell (1 - 1) x 3 + 3 - 1
            third = call.layout.Y;
    }
    EXPECT_FLOAT_EQ(header, 60.0f);
    EXPECT_FLOAT_EQ(third, 60.0f);
}

TEST(MatrixCharts, FacesOf798OnlyOnTheFirstTwoByTwoBoxes)
{
    auto t = charts::Placed(798);
    t->ResizeArrays(5, 5);
    auto painted = charts::Record(*t);
    // Two faces on each of four boxes; sixteen boxes.
    EXPECT_EQ(painted->recorder.Named(QStringLiteral("FillPolygon")).size(), 8u);
    EXPECT_EQ(painted->recorder.Named(QStringLiteral("FillRectangle")).size(), 16u);
}

TEST(MatrixCharts, ShadedBoxesHandBackTheClipTheyWereGiven)
{
    // Under a page crop that meets every box, each box, the shadows of the later boxes
    // included, stays cropped: the shading hands the crop back instead of dropping it.
    CroppedPageView view(CRect(0, 0, 200, 120));
    auto t = charts::Placed(792);
    charts::Recorded cropped;
    t->DrawOnView(&cropped.graphics);
    int rings = 0;
    for (const GraphicsCall& call : cropped.recorder.Calls()) {
        if (call.name == QStringLiteral("DrawRectangle") && call.penWidth >= 2.0f)
            ++rings;
        if (call.name == QStringLiteral("FillRectangle") || call.name == QStringLiteral("DrawRectangle")) {
            EXPECT_FALSE(call.clipBounds.isNull()) << "a box drawn without the page crop";
            EXPECT_LE(call.clipBounds.right(), 200.0);
            EXPECT_LE(call.clipBounds.bottom(), 120.0);
        }
    }
    EXPECT_EQ(rings, 4 * 19);
}

TEST(MatrixCharts, CardLayoutsAtTheDefaultSize)
{
    // SWOT: g = 16, t = 71 (0.9f x 160 / 2 lies just below 72), p = 141: cards 136 wide, tabs 17
    // and bodies 53 high, shadows 4 off. 800: g = 24, cards 160 apart across and 95 down. 796:
    // tabs 35 and bodies 105 wide at the card's left.
    const struct {
        int32_t kind;
        Rect tab, body;
        float x2, y2, shadow;
    } cases[] = {
        {795, {0, 0, 136, 17}, {0, 17, 136, 53}, 152, 87, 4},
        {789, {0, 0, 136, 17}, {0, 17, 136, 53}, 152, 87, 4},
        {800, {0, 0, 136, 17}, {0, 17, 136, 53}, 160, 95, 0},
        {796, {0, 0, 35, 71}, {35, 0, 105, 71}, 152, 87, 4},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        auto painted = charts::Record(*t);
        const std::vector<Rect> outlines = Rects(*painted, "DrawRectangle");
        std::vector<Rect> expected;
        for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {c.x2, 0.0f}, {0.0f, c.y2}, {c.x2, c.y2}}) {
            expected.push_back({c.tab.x + dx, c.tab.y + dy, c.tab.w, c.tab.h});
            expected.push_back({c.body.x + dx, c.body.y + dy, c.body.w, c.body.h});
        }
        EXPECT_EQ(outlines, expected) << c.kind;
        if (c.shadow > 0) {
            const std::vector<Rect> fills = Rects(*painted, "FillRectangle");
            ASSERT_FALSE(fills.empty());
            EXPECT_EQ(fills.front(), (Rect{c.shadow, c.shadow, c.tab.w, c.tab.h})) << c.kind << " tab shadow";
        }
    }
    // 800's faces reach g / 2 = 12 above the first card row and right of the card.
    auto t = charts::Placed(800);
    auto painted = charts::Record(*t);
    const auto faces = painted->recorder.Named(QStringLiteral("FillPolygon"));
    ASSERT_EQ(faces.size(), 8u);
    EXPECT_EQ(RectOf(faces[0]), (Rect{136, -12, 12, 83}));
    EXPECT_EQ(RectOf(faces[1]), (Rect{0, -12, 148, 12}));
}

TEST(MatrixCharts, CardLabelsAndCells)
{
    const struct {
        int32_t kind, rows, columns;
        std::vector<QString> labels; // card by card, row by row
    } cases[] = {
        // The four fixed headings, whatever the names say.
        {795, 3, 3, {"Strengths", "Weakness", "Opportunities", "Threats"}},
        // A fourth row adds a card row named by rows 1 and 2; a third column cards named by row 3.
        {795, 4, 3, {"Strengths", "Weakness", "Opportunities", "Threats", "r1", "r2"}},
        {795, 4, 4, {"Strengths", "Weakness", "r3", "Opportunities", "Threats", "r3", "r1", "r2", "r3"}},
        // 789: column names on the first card row, row names below.
        {789, 4, 4, {"k1", "k2", "k3", "r1", "r2", "r3", "r1", "r2", "r3"}},
        // A column past the last row names a row that does not exist: an empty tab.
        {789, 3, 4, {"k1", "k2", "k3", "r1", "r2"}},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        t->ResizeArrays(c.rows, c.columns);
        NameEverything(*t);
        auto painted = charts::Record(*t);
        EXPECT_EQ(NameTexts(*painted), c.labels) << c.kind << " " << c.rows << " x " << c.columns;
    }
    // The cards show the first two cells of the first two rows.
    for (int32_t kind : {789, 795, 796, 800}) {
        auto t = charts::Placed(kind);
        NameEverything(*t);
        auto painted = charts::Record(*t);
        EXPECT_EQ(CellTexts(*painted), Cells({0, 1, 3, 4})) << kind;
    }
}

TEST(MatrixCharts, CardGridOfOneRowAndSidewaysTabs)
{
    // One card row: no gap to divide by zero, the cards still in a row across.
    auto one = charts::Placed(795);
    one->ResizeArrays(2, 3);
    auto painted = charts::Record(*one);
    const std::vector<Rect> outlines = Rects(*painted, "DrawRectangle");
    ASSERT_EQ(outlines.size(), 4u);
    EXPECT_EQ(outlines[0].h, 35.0f) << "a tab a quarter of trunc(0.9 H)";
    EXPECT_GT(outlines[2].x, outlines[0].x + outlines[0].w);
    // 796 writes its labels sideways: outlines taller than wide inside the tab.
    auto side = charts::Placed(796);
    NameEverything(*side);
    CopyToFixed(side->m_pColumns[1].szName, QStringLiteral("Label"));
    auto turned = charts::Record(*side);
    const auto labels = turned->recorder.Named(QStringLiteral("FillPath"));
    ASSERT_FALSE(labels.empty());
    const Rect label = RectOf(labels.front());
    EXPECT_GT(label.h, label.w);
    EXPECT_GE(label.x, 0.0f);
    EXPECT_LE(label.x + label.w, 35.0f);
}

TEST(MatrixCharts, AxisMatricesAtTheDefaultSize)
{
    {
        // 786: gx = 15, gy = 4, boxes 120 x 60 at x 30 and 165, y 0 and 64; the horizontal
        // arrow's tip at (285, 144), its shaft from 136 to 151; the vertical arrow's foot at 124.
        auto t = charts::Placed(786);
        NameEverything(*t);
        auto painted = charts::Record(*t);
        const std::vector<Rect> expected = {{30, 0, 120, 60}, {165, 0, 120, 60}, {30, 64, 120, 60}, {165, 64, 120, 60}};
        EXPECT_EQ(Rects(*painted, "DrawRectangle"), expected);
        const auto arrows = painted->recorder.Named(QStringLiteral("FillPolygon"));
        ASSERT_EQ(arrows.size(), 2u);
        const auto& across = arrows[0].points;
        ASSERT_EQ(across.size(), 7u);
        EXPECT_EQ(across[3].X, 285.0f);
        EXPECT_EQ(across[3].Y, 144.0f);
        EXPECT_EQ(across[0].Y, 136.0f);
        EXPECT_EQ(across[6].Y, 151.0f);
        EXPECT_EQ(arrows[1].points[0].Y, 124.0f) << "the vertical arrow's foot";
        EXPECT_EQ(arrows[1].points[3].Y, 0.0f) << "pointing up";
        EXPECT_EQ(CellTexts(*painted), Cells({4, 5, 7, 8}));
    }
    {
        // 788: g = 2, bw = 134, x0 = 28, boxes drawn 10 smaller; the bottom band at y 124, 262 wide.
        auto t = charts::Placed(788);
        NameEverything(*t);
        auto painted = charts::Record(*t);
        const std::vector<Rect> outlines = Rects(*painted, "DrawRectangle");
        ASSERT_EQ(outlines.size(), 6u);
        const std::vector<Rect> boxes(outlines.begin(), outlines.begin() + 4);
        EXPECT_EQ(boxes, (std::vector<Rect>{{28, 0, 124, 50}, {164, 0, 124, 50}, {28, 62, 124, 50}, {164, 62, 124, 50}}));
        EXPECT_EQ(outlines[4].y, 124.0f);
        EXPECT_NEAR(outlines[4].w, 262.0f, 1e-3);
        EXPECT_EQ(outlines[5], (Rect{0, 0, 24, 120})) << "the left band";
        EXPECT_EQ(CellTexts(*painted), Cells({0, 1, 3, 4}));
    }
    // 787's horizontal arrow starts above the top edge, its vertical one points down.
    auto t = charts::Placed(787);
    auto painted = charts::Record(*t);
    const auto arrows = painted->recorder.Named(QStringLiteral("FillPolygon"));
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0].points[2].Y, -8.0f);
    EXPECT_GT(arrows[1].points[3].Y, arrows[1].points[0].Y);
}

TEST(MatrixCharts, AxisLabelsNameColumnOneAndRowOne)
{
    for (int32_t kind : {786, 787, 788})
        for (const auto& [rows, columns] : {std::pair{3, 3}, std::pair{5, 6}}) {
            auto t = charts::Placed(kind);
            t->ResizeArrays(rows, columns);
            NameEverything(*t);
            CopyToFixed(t->m_pRows[1].szName, QStringLiteral("Upwards"));
            auto painted = charts::Record(*t);
            EXPECT_EQ(NameTexts(*painted), std::vector<QString>{"k1"}) << kind;
            // Row 1's name is a sideways outline, taller than wide.
            const auto paths = painted->recorder.Named(QStringLiteral("FillPath"));
            ASSERT_EQ(paths.size(), 1u) << kind;
            const Rect label = RectOf(paths[0]);
            EXPECT_GT(label.h, label.w) << kind;
        }
}

TEST(MatrixCharts, QuadrantCrossAndBoxesWhateverTheTableSize)
{
    for (const auto& [rows, columns] : {std::pair{3, 3}, std::pair{6, 7}}) {
        auto t = charts::Placed(790);
        t->ResizeArrays(rows, columns);
        NameEverything(*t);
        auto painted = charts::Record(*t);
        const std::vector<Rect> boxes = Rects(*painted, "DrawRectangle");
        const std::vector<Rect> expected = {{22, 22, 106, 36}, {174, 22, 106, 36}, {22, 104, 106, 36}, {174, 104, 106, 36}};
        EXPECT_EQ(boxes, expected) << rows << " x " << columns;
        const auto cross = painted->recorder.Named(QStringLiteral("FillPolygon"));
        ASSERT_EQ(cross.size(), 1u);
        EXPECT_EQ(cross[0].points.size(), 24u);
        EXPECT_EQ(RectOf(cross[0]), (Rect{-12, -12, 324, 184})) << "the tips 12 outside";
        const int64_t nC = columns;
        EXPECT_EQ(CellTexts(*painted), Cells({0, 1, int(nC), int(nC + 1)}));
        std::vector<QString> arms;
        for (const QString& text : Texts(*painted))
            if (text.startsWith(QLatin1Char('k')))
                arms.push_back(text);
        EXPECT_EQ(arms, (std::vector<QString>{"k1", "k2"}));
        EXPECT_EQ(painted->recorder.Named(QStringLiteral("FillPath")).size(), 2u) << "rows 1 and 2 sideways";
    }
}

TEST(MatrixCharts, QuadrantsKeepTheRowsTheTableHolds)
{
    for (int32_t kind : {793, 794}) {
        // Seven rows stay seven, and all their texts are saved.
        FakePageView view;
        CZeltoDoc doc;
        auto* t = charts::Placed(kind).release();
        t->ResizeArrays(7, 2);
        NameEverything(*t);
        charts::Record(*t);
        EXPECT_EQ(t->m_nRows, 7) << kind;
        doc.GetPage(0)->m_objects.AddTail(t);
        CZeltoDoc open;
        ASSERT_EQ(open.ReadDocumentData(doc.BuildDocumentData()).status, DocumentReadResult::Status::Ok);
        const auto* back =
            dynamic_cast<const CTableObject*>(static_cast<CDiagramObject*>(open.GetPage(0)->m_objects.GetHead()));
        ASSERT_TRUE(back);
        ASSERT_EQ(back->m_nRows, 7);
        for (int32_t i = 0; i < 14; ++i)
            EXPECT_EQ(FixedText(back->m_pCells[i].szText), QStringLiteral("c%1").arg(i)) << kind;

        // The quarters show the first column of rows 1 to 4 round cell 0.
        auto five = charts::Placed(kind);
        NameEverything(*five);
        auto painted = charts::Record(*five);
        EXPECT_EQ(CellTexts(*painted), Cells({2, 4, 6, 8, 0})) << kind;

        // Two rows: one quarter with its text, three empty ones, nothing read past the cells.
        auto two = charts::Placed(kind);
        two->ResizeArrays(2, 2);
        NameEverything(*two);
        auto few = charts::Record(*two);
        EXPECT_EQ(two->m_nRows, 2);
        EXPECT_EQ(CellTexts(*few), Cells({2, 0})) << kind;
    }
}

TEST(MatrixCharts, ShadedQuartersTakeTheLineStyleAndOutlineInTheLastShade)
{
    auto t = charts::Placed(793);
    t->m_nVertLineStyle = 1;
    auto painted = charts::Record(*t);
    const auto rims = painted->recorder.Named(QStringLiteral("DrawArc"));
    ASSERT_EQ(rims.size(), 4u * 19u);
    for (const GraphicsCall& rim : rims)
        EXPECT_EQ(rim.dashStyle, Gdiplus::DashStyleDash);
    EXPECT_EQ(rims.front().penWidth, 20.0f);
    EXPECT_EQ(rims[18].penWidth, 2.0f);
    const auto outlines = painted->recorder.Named(QStringLiteral("DrawPath"));
    ASSERT_GE(outlines.size(), 4u);
    EXPECT_EQ(outlines[0].penWidth, 2.0f);
    EXPECT_EQ(outlines[0].penColor, rims[18].penColor) << "the pen as the shading left it";
    // 794 outlines in the line colour at the line width.
    auto flat = charts::Placed(794);
    auto squares = charts::Record(*flat);
    const auto paths = squares->recorder.Named(QStringLiteral("DrawPath"));
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths[0].penColor, Gdiplus::Color::FromCOLORREF(flat->m_clrLine).GetValue());
    EXPECT_EQ(paths[0].penWidth, float(flat->m_nLineWidth));
}

TEST(MatrixCharts, SingleNodeBlocksFillTheirBody)
{
    for (int32_t kind : {801, 802}) {
        auto t = charts::Placed(kind);
        auto painted = charts::Record(*t);
        charts::Bounds all;
        for (const GraphicsCall& face : painted->recorder.Named(QStringLiteral("FillPath"))) {
            const charts::Bounds b = charts::BoundsOf(face);
            all.left = std::min(all.left, b.left);
            all.top = std::min(all.top, b.top);
            all.right = std::max(all.right, b.right);
            all.bottom = std::max(all.bottom, b.bottom);
        }
        EXPECT_EQ(all.left, 0.0f) << kind;
        EXPECT_EQ(all.top, 0.0f) << kind;
        EXPECT_EQ(all.right, float(t->m_rcBounds.Width())) << kind;
        EXPECT_EQ(all.bottom, float(t->m_rcBounds.Height())) << kind;
    }
    // 802 with one row has no body cell: the title alone.
    auto t = charts::Placed(802);
    t->ResizeArrays(1, 1);
    CopyToFixed(t->m_pCells[0].szText, QStringLiteral("Title"));
    auto painted = charts::Record(*t);
    EXPECT_EQ(Texts(*painted), std::vector<QString>{"Title"});
}

TEST(MatrixCharts, RectangularPrismIsTheBlockBelowTheTitleBand)
{
    // 924 draws 801's block in the chart-shape body: below a shown title band of 30, over the
    // whole object with the title hidden.
    for (const auto& [hideTitle, top] : {std::pair{FALSE, 30.0f}, std::pair{TRUE, 0.0f}}) {
        auto t = charts::Placed(924);
        t->m_bNoTitle = hideTitle;
        t->m_nTitleHeight = 30;
        auto painted = charts::Record(*t);
        const auto faces = painted->recorder.Named(QStringLiteral("FillPath"));
        ASSERT_GE(faces.size(), 3u);
        float least = 1e30f, most = -1e30f;
        for (size_t i = faces.size() - 3; i < faces.size(); ++i) {
            least = std::min(least, charts::BoundsOf(faces[i]).top);
            most = std::max(most, charts::BoundsOf(faces[i]).bottom);
        }
        EXPECT_EQ(least, top) << hideTitle;
        EXPECT_EQ(most, float(t->m_rcBounds.Height())) << hideTitle;
    }
}
