// The matrix charts as placed from the pane at 300 x 160: where their boxes, cards, axes and
// faces stand, which cell each box shows, and the clip and rows they leave behind.
#include "tests/table/ChartFixture.h"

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

// The texts that name cells, in drawing order.
std::vector<QString> CellTexts(const charts::Recorded& painted)
{
    std::vector<QString> cells;
    for (const QString& text : Texts(painted))
        if (text.startsWith(QLatin1Char('c')))
            cells.push_back(text);
    return cells;
}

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
        std::vector<QString> names;
        for (const QString& text : Texts(*painted))
            if (!text.startsWith(QLatin1Char('c')))
                names.push_back(text);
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
