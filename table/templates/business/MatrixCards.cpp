// The card matrices: each box a card of a tab that holds a label and a body that holds its
// cell's text, in rows and columns taken from the drawing area. 795 is the SWOT chart with its
// four fixed headings, 789 and 796 (tab at the left) label the cards from the table's names,
// 800 gives the cards side faces instead of shadows.
#include "table/templates/business/MatrixLayouts.h"

#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

enum class CardLook { Shadowed, TabAtLeft, Faced };

struct CardGridKind {
    int32_t kind;
    float gap; // the gap factor f of the row gap trunc(f H / (rows - 2))
    CardLook look;
    bool swot;
};

static constexpr CardGridKind kCardGrids[] = {
    {789, 0.1f, CardLook::Shadowed, false},
    {795, 0.1f, CardLook::Shadowed, true},
    {796, 0.1f, CardLook::TabAtLeft, false},
    {800, 0.15f, CardLook::Faced, false},
};

// The SWOT chart's headings of its first two card rows and columns.
static constexpr const char16_t* kSwotHeadings[2][2] = {{u"Strengths", u"Weakness"}, {u"Opportunities", u"Threats"}};

const CardGridKind& CardGridOf(int32_t kind)
{
    for (const CardGridKind& k : kCardGrids)
        if (k.kind == kind)
            return k;
    return kCardGrids[0];
}

// The label of the card in card row i and column j: column j's name in the first card row and
// row j's name below it (empty where the table has no row j). The SWOT chart keeps its four
// headings and names every other card by row j.
QString CardLabel(const CTableObject& t, const CardGridKind& k, int32_t i, int32_t j)
{
    if (k.swot)
        return i <= 2 && j <= 2 ? QString::fromUtf16(kSwotHeadings[i - 1][j - 1]) : MatrixRowName(t, j);
    return i == 1 ? MatrixColumnName(t, j) : MatrixRowName(t, j);
}

// The card layout of a table: the row gap g, the card height t and the column pitch p.
struct CardGrid {
    int32_t gap = 0, height = 0, pitch = 0;
    int32_t rows = 0, columns = 0;
    bool valid = false;
};

CardGrid CardGridLayout(const CTableObject& t, float gapFactor)
{
    CardGrid c;
    const MatrixCounts n = MatrixCountsOf(t);
    if (n.rows < 2 || n.columns < 2)
        return c;
    const double W = t.m_nGridWidth, H = t.m_nGridHeight;
    // A single card row has no neighbour below: its gap is the one a pair of rows would have.
    c.gap = MatrixTrunc(double(gapFactor) * H / double(std::max(1, n.rows - 2)));
    c.height = MatrixTrunc(double(0.9f) * H / double(n.rows - 1));
    c.pitch = MatrixTrunc((W - double(0.1f) * H) / double(n.columns - 1));
    c.rows = n.rows;
    c.columns = n.columns;
    c.valid = true;
    return c;
}

void PaintCardGrid(const CTableObject& t, Gdiplus::Graphics& g)
{
    const CardGridKind& k = CardGridOf(t.m_nTableKind);
    const CardGrid c = CardGridLayout(t, k.gap);
    if (!c.valid)
        return;
    const Gdiplus::SolidBrush tabBrush(ChartColor(t.m_clrColHeading));
    const Gdiplus::SolidBrush shadow(ChartColor(t.m_clrShadow));
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetChartLinePen(pen, t);
    const ChartFont header = ChartColHeadingFont(t);
    const int32_t q = c.gap / 4, depth = c.gap / 2;
    const int32_t tabH = c.height / 4, bodyH = 3 * c.height / 4;
    const int32_t tabW = c.pitch / 4, bodyW = 3 * c.pitch / 4;
    const int32_t cardW = c.pitch - 5;
    int64_t y = 0;
    for (int32_t i = 1; i < c.rows; ++i) {
        int64_t x = 0;
        for (int32_t j = 1; j < c.columns; ++j) {
            const float fx = float(x), fy = float(y);
            RectF tab(fx, fy, float(cardW), float(tabH)), body(fx, fy + float(tabH), float(cardW), float(bodyH));
            if (k.look == CardLook::TabAtLeft) {
                tab = RectF(fx, fy, float(tabW), float(c.height));
                body = RectF(fx + float(tabW), fy, float(bodyW), float(c.height));
            }
            if (k.look == CardLook::Faced) {
                // Two faces up and to the right along the whole card, tab and body.
                const float r = fx + float(cardW), d = float(depth), h = float(c.height);
                const PointF right[] = {{r, fy}, {r + d, fy - d}, {r + d, fy - d + h}, {r, fy + h}};
                const PointF top[] = {{r + d, fy - d}, {r, fy}, {fx, fy}, {fx + d, fy - d}};
                FillStrokePolygon(g, shadow, pen, right, 4);
                FillStrokePolygon(g, shadow, pen, top, 4);
            } else {
                g.FillRectangle(&shadow, RectF(tab.X + float(q), tab.Y + float(q), tab.Width, tab.Height));
            }
            FillStrokeRect(g, tabBrush, pen, tab);
            const QString label = CardLabel(t, k, i, j);
            if (k.look == CardLook::TabAtLeft) {
                // Sideways, reading upwards: laid out in the tab turned a quarter about its centre.
                const PointF centre(tab.X + tab.Width / 2, tab.Y + tab.Height / 2);
                const RectF turned(centre.X - tab.Height / 2, centre.Y - tab.Width / 2, tab.Height, tab.Width);
                FillRotatedLabel(g, label, header, turned, centre);
            } else {
                DrawChartText(g, label, header, tab);
            }
            if (k.look != CardLook::Faced)
                g.FillRectangle(&shadow, RectF(body.X + float(q), body.Y + float(q), body.Width, body.Height));
            // The body's font, format and brush are made for this card alone.
            PaintMatrixCellBox(g, t, ChartCell(t, MatrixRowFirstCell(t, i, j)), pen, ChartContentFont(t), body);
            x += int64_t(c.pitch) + c.gap - 5;
        }
        y += int64_t(c.height) + c.gap;
    }
}

} // namespace

void CTableObject::DrawMatrixChart789(Gdiplus::Graphics* pGraphics) { PaintCardGrid(*this, *pGraphics); }
void CTableObject::DrawMatrixChart795(Gdiplus::Graphics* pGraphics) { PaintCardGrid(*this, *pGraphics); }
void CTableObject::DrawMatrixChart796(Gdiplus::Graphics* pGraphics) { PaintCardGrid(*this, *pGraphics); }
void CTableObject::DrawMatrixChart800(Gdiplus::Graphics* pGraphics) { PaintCardGrid(*this, *pGraphics); }
