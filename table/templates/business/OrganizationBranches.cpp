// The organisation-chart text boxes (912 to 914) and the six branch levels (915 to 920): a row
// or column of boxes or circles, one per table row, hung from a common root by connectors.
#include "table/templates/business/ChartConventions.h"

#include "core/FloatToInt.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/SolidBrush.h"

#include <array>

using Gdiplus::Point;
using Gdiplus::RectF;

namespace {

int32_t I(float v) { return TruncToInt(v); }

RectF Grown(RectF r)
{
    r.Inflate(2.0f, 2.0f);
    return r;
}

enum class Outline { Rectangle, Rounded, Ellipse };

void AddOutline(Gdiplus::GraphicsPath& path, Outline outline, const RectF& r)
{
    switch (outline) {
    case Outline::Rectangle: path.AddRectangle(r); break;
    case Outline::Rounded: AddChartRoundRect(path, r, 12.0f); break;
    case Outline::Ellipse: path.AddEllipse(r); break;
    }
}

void PaintTextBox(const CTableObject& t, Gdiplus::Graphics& g, Outline outline)
{
    const RectF body(t.m_fGridX, t.m_fGridY, float(t.m_nGridWidth), float(t.m_nGridHeight));
    if (!t.m_bNoFill) {
        Gdiplus::GraphicsPath path;
        AddOutline(path, outline, body);
        if (t.m_bStripeGradient || t.m_bColumnStripeGradient) {
            const Gdiplus::LinearGradientBrush fill(body, ChartColor(t.m_clrStripe1), ChartColor(t.m_clrStripe2),
                                                    Gdiplus::LinearGradientModeVertical);
            g.FillPath(&fill, &path);
        } else {
            const Gdiplus::SolidBrush fill(ChartColor(t.m_clrFill));
            g.FillPath(&fill, &path);
        }
        Gdiplus::Pen pen(ChartColor(t.m_clrLine));
        SetChartLinePen(pen, t);
        g.DrawPath(&pen, &path);
    }
    const TableCellRecord* cell = ChartCell(t, 0);
    if (cell)
        DrawCellStyledText(g, FixedText(cell->szText), cell, t.m_strCellFont.ToQString(), t.m_nCellFontSize,
                           t.m_clrCellText, body);
}

// One item of a branch level: its shape, its connector from the root and its label.
struct BranchItem {
    RectF shape;
    bool bEllipse = false;
    std::array<Point, 4> connector{};
    int32_t points = 0;
    RectF label;
};

// What the items are laid out from: the body's size, the first row's height and the count.
struct BranchFrame {
    float W, H, h0;
    int32_t n;
    float Pitch() const { return W / (1.5f * float(n) - 0.5f); } // b: n items with gaps of b/2
    float RowCentre(int32_t i) const { return Pitch() / 2 + 1.5f * Pitch() * float(i); }
    float ColumnCentre(int32_t i) const { return H / (2.0f * float(n)) + float(i) * H / float(n); }
};

void SetConnector(BranchItem& item, std::initializer_list<Point> points)
{
    for (const Point& p : points)
        item.connector[size_t(item.points++)] = p;
}

RectF IntRect(float x, float y, float w, float h) { return RectF(float(I(x)), float(I(y)), float(I(w)), float(I(h))); }

// 915: rectangles in a column on the right half, through a bracket at 0.35 of the left half.
BranchItem Item915(const BranchFrame& f, int32_t i)
{
    BranchItem item;
    const float cy = f.ColumnCentre(i);
    item.shape = IntRect(f.W / 2, cy - 0.25f * f.h0, f.W / 2, 0.5f * f.h0);
    const int32_t s = I(0.35f * (f.W / 2)), mid = I(f.H / 2);
    SetConnector(item, {{0, mid}, {s, mid}, {s, I(cy)}, {I(f.W / 2), I(cy)}});
    item.label = Grown(item.shape);
    return item;
}

// 916: circles in a row along the bottom, fanned from the middle of the top edge.
BranchItem Item916(const BranchFrame& f, int32_t i)
{
    BranchItem item;
    const float cx = f.RowCentre(i), d = f.n == 1 ? 0.35f * f.H : f.h0;
    item.shape = RectF(cx - d / 2, f.H - d, d, d);
    item.bEllipse = true;
    SetConnector(item, {{I(f.W / 2), 0}, {I(cx), I(f.H - d)}});
    item.label = item.shape;
    return item;
}

// 917: circles in a column on the right half, fanned from the middle of the left edge.
BranchItem Item917(const BranchFrame& f, int32_t i)
{
    BranchItem item;
    const float cy = f.ColumnCentre(i);
    item.shape = RectF(f.W / 2, cy - 0.25f * f.h0, 0.5f * f.h0, 0.5f * f.h0);
    item.bEllipse = true;
    SetConnector(item, {{0, I(f.H / 2)}, {I(f.W / 2), I(cy)}});
    item.label = item.shape;
    return item;
}

// 918: rectangles h0 high on the bottom edge, an elbow tree with its bar halfway down.
BranchItem Item918(const BranchFrame& f, int32_t i)
{
    BranchItem item;
    const float b = f.Pitch(), cx = f.RowCentre(i);
    const int32_t T = I(f.H - f.h0), M = I((f.H - f.h0) / 2);
    item.shape = RectF(float(I(1.5f * b * float(i))), float(T), float(I(b)), float(I(f.h0)));
    SetConnector(item, {{I(f.W / 2), 0}, {I(f.W / 2), M}, {I(cx), M}, {I(cx), T}});
    item.label = Grown(item.shape);
    return item;
}

// 919 and 920: rectangles climbing by h0 from the bottom edge, hung from a stem along the left
// (919) or right (920) edge; the first item's connector includes the stem.
BranchItem Item919(const BranchFrame& f, int32_t i)
{
    BranchItem item;
    const float e = 0.75f * f.h0, y = f.H - float(i) * f.h0;
    item.shape = IntRect(f.W / 3, y - 0.2f * e, 2 * f.W / 3, e);
    const int32_t at = I(y + 0.1f * e);
    if (i == 0)
        SetConnector(item, {{0, 0}, {0, I(f.H)}});
    SetConnector(item, {{0, at}, {I(f.W / 3), at}});
    item.label = Grown(item.shape);
    return item;
}

BranchItem Item920(const BranchFrame& f, int32_t i)
{
    BranchItem item;
    const float e = 0.75f * f.h0, y = f.H - float(i) * f.h0;
    item.shape = IntRect(0, y - 0.2f * e, 2 * f.W / 3, e);
    const int32_t at = I(y + 0.1f * e);
    SetConnector(item, {{I(2 * f.W / 3), at}, {I(f.W), at}});
    if (i == 0)
        SetConnector(item, {{I(f.W), 0}});
    item.label = Grown(item.shape);
    return item;
}

using BranchLayout = BranchItem (*)(const BranchFrame&, int32_t);

void PaintBranches(const CTableObject& t, Gdiplus::Graphics& g, BranchLayout layout)
{
    const int32_t n = ChartItemCount(t.m_nRows);
    const TableRowRecord* first = ChartRow(t, 0);
    if (n == 0 || !first)
        return;
    const BranchFrame frame{float(t.m_nGridWidth), float(t.m_nGridHeight), first->fHeight, n};
    Gdiplus::Pen pen(ChartColor(t.m_clrLine));
    SetChartLinePen(pen, t, true);
    // Branches point at their items only in mode 1; the other modes draw plain lines.
    const Gdiplus::AdjustableArrowCap arrow(kChartArrowHeight, kChartArrowWidth, TRUE);
    if (t.m_nTemplateStyle == 1)
        SetChartArrowheads(pen, arrow, 1);
    const ChartFont font = ChartRowHeadingFont(t);
    // The body origin is (0, 0) for these kinds: the fixed lines start there.
    for (int32_t i = 0; i < n; ++i) {
        const BranchItem item = layout(frame, i);
        g.DrawLines(&pen, item.connector.data(), item.points);
        Gdiplus::GraphicsPath shape;
        if (item.bEllipse)
            shape.AddEllipse(item.shape);
        else
            shape.AddRectangle(item.shape);
        if (t.m_bStripeGradient) {
            const Gdiplus::LinearGradientBrush fill(Grown(item.shape), ChartColor(t.m_clrStripe1),
                                                    ChartColor(t.m_clrStripe2), Gdiplus::LinearGradientModeVertical);
            g.FillPath(&fill, &shape);
        } else {
            const Gdiplus::SolidBrush fill(ChartColor(t.m_clrStripe1));
            g.FillPath(&fill, &shape);
            g.DrawPath(&pen, &shape);
        }
        const TableRowRecord* row = ChartRow(t, i);
        DrawChartText(g, row ? FixedText(row->szName) : QString(), font, item.label);
    }
}

} // namespace

void CTableObject::DrawOrganizationChart912(Gdiplus::Graphics* g) { PaintTextBox(*this, *g, Outline::Rectangle); }
void CTableObject::DrawOrganizationChart913(Gdiplus::Graphics* g) { PaintTextBox(*this, *g, Outline::Rounded); }
void CTableObject::DrawOrganizationChart914(Gdiplus::Graphics* g) { PaintTextBox(*this, *g, Outline::Ellipse); }
void CTableObject::DrawOrganizationChart915(Gdiplus::Graphics* g) { PaintBranches(*this, *g, &Item915); }
void CTableObject::DrawOrganizationChart916(Gdiplus::Graphics* g) { PaintBranches(*this, *g, &Item916); }
void CTableObject::DrawOrganizationChart917(Gdiplus::Graphics* g) { PaintBranches(*this, *g, &Item917); }
void CTableObject::DrawOrganizationChart918(Gdiplus::Graphics* g) { PaintBranches(*this, *g, &Item918); }
void CTableObject::DrawOrganizationChart919(Gdiplus::Graphics* g) { PaintBranches(*this, *g, &Item919); }
void CTableObject::DrawOrganizationChart920(Gdiplus::Graphics* g) { PaintBranches(*this, *g, &Item920); }
