// The header grids (783, 784, 791, 797, 799), whose boxes follow the table's own column widths
// and row heights under a row of column names and beside a column of row names, and the
// uniform grids (785, 792, 798), whose boxes share one size taken from the drawing area.
#include "table/templates/business/MatrixLayouts.h"

#include "core/SavedClip.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A header grid's boxes are `shrink` narrower and lower than their column and row, stand `gap`
// apart, drop their shadow `shadow` to the right and down, and the content starts `start` past
// the heading row and column. With `faces` the shadow becomes side faces of that depth.
struct HeaderGridLook {
    int32_t kind;
    double shrink;
    int32_t gap;
    int32_t shadow;
    int32_t start;
    bool faces;
};

static constexpr HeaderGridLook kHeaderGrids[] = {
    {783, 5, 0, 5, 10, false},
    {784, 10, 10, 5, 10, false},
    {791, 0, 0, 0, 0, false},
    {799, 10, 10, 5, 10, true},
};

const HeaderGridLook& HeaderGridOf(int32_t kind)
{
    for (const HeaderGridLook& look : kHeaderGrids)
        if (look.kind == kind)
            return look;
    return kHeaderGrids[0];
}

RectF BoxRect(int64_t x, int64_t y, int32_t w, int32_t h) { return RectF(float(x), float(y), float(w), float(h)); }

// The resources a grid makes at the start of its paint.
struct GridKit {
    Gdiplus::SolidBrush colHeading;
    Gdiplus::SolidBrush rowHeading;
    Gdiplus::SolidBrush shadow;
    Gdiplus::Pen pen;
    explicit GridKit(const CTableObject& t)
        : colHeading(ChartColor(t.m_clrColHeading)), rowHeading(ChartColor(t.m_clrRowHeading)),
          shadow(ChartColor(t.m_clrShadow)), pen(ChartColor(t.m_clrLine))
    {
        SetChartLinePen(pen, t);
    }
};

// The two side faces of a 3D header box of fill `fill`, depth `depth` to the right and down,
// then the box over them, all outlined with `pen` recoloured to the fill's deep shade.
void PaintFacedBox(Gdiplus::Graphics& g, COLORREF fill, Gdiplus::Pen& pen, const RectF& b, float depth)
{
    const Gdiplus::SolidBrush face(ChartShade(fill, -45));
    pen.SetColor(ChartShade(fill, -60));
    const float r = b.X + b.Width, btm = b.Y + b.Height;
    const PointF right[] = {{r, b.Y}, {r + depth, b.Y + depth}, {r + depth, btm + depth}, {r, btm}};
    const PointF bottom[] = {{r + depth, btm + depth}, {r, btm}, {b.X, btm}, {b.X + depth, btm + depth}};
    FillStrokePolygon(g, face, pen, right, 4);
    FillStrokePolygon(g, face, pen, bottom, 4);
    const Gdiplus::SolidBrush front(ChartColor(fill));
    FillStrokeRect(g, front, pen, b);
}

// One name box of a header grid: shadow or faces, the heading fill, the outline, the name.
void PaintNameBox(Gdiplus::Graphics& g, const CTableObject& t, GridKit& kit, const HeaderGridLook& look,
                  bool column, const QString& name, const RectF& b)
{
    if (look.faces) {
        Gdiplus::Pen pen(ChartColor(t.m_clrLine));
        SetChartLinePen(pen, t);
        PaintFacedBox(g, column ? t.m_clrColHeading : t.m_clrRowHeading, pen, b, float(look.shadow));
    } else {
        g.FillRectangle(&kit.shadow, RectF(b.X + float(look.shadow), b.Y + float(look.shadow), b.Width, b.Height));
        FillStrokeRect(g, column ? kit.colHeading : kit.rowHeading, kit.pen, b);
    }
    DrawChartText(g, name, ChartRowHeadingFont(t), b);
}

void PaintHeaderGrid(const CTableObject& t, Gdiplus::Graphics& g)
{
    const HeaderGridLook& look = HeaderGridOf(t.m_nTableKind);
    const MatrixCounts n = MatrixCountsOf(t);
    GridKit kit(t);
    const double a = look.shrink;
    const int32_t w0 = MatrixTrunc(MatrixColumnWidth(t, 0)), h0 = MatrixTrunc(MatrixRowHeight(t, 0));
    const int32_t headW = MatrixTrunc(MatrixColumnWidth(t, 0) - a), headH = MatrixTrunc(MatrixRowHeight(t, 0) - a);
    if (n.columns > 1) {
        int64_t x = int64_t(w0) + look.start;
        for (int32_t j = 1; j < n.columns; ++j) {
            const int32_t bw = MatrixTrunc(MatrixColumnWidth(t, j) - a);
            PaintNameBox(g, t, kit, look, true, MatrixColumnName(t, j), BoxRect(x, 0, bw, headH));
            x += bw + look.gap;
        }
    }
    if (n.rows > 1) {
        int64_t y = int64_t(h0) + look.start;
        for (int32_t k = 1; k < n.rows; ++k) {
            const int32_t bh = MatrixTrunc(MatrixRowHeight(t, k) - a);
            PaintNameBox(g, t, kit, look, false, MatrixRowName(t, k), BoxRect(0, y, headW, bh));
            y += bh + look.gap;
        }
    }
    if (n.rows < 2 || n.columns < 2)
        return;
    // All the header grids' texts take the row-heading text colour.
    ChartFont content = ChartContentFont(t);
    content.color = t.m_clrRowHeadingText;
    int64_t y = int64_t(h0) + look.start;
    for (int32_t r = 1; r < n.rows; ++r) {
        const int32_t bh = MatrixTrunc(MatrixRowHeight(t, r) - a);
        int64_t x = int64_t(w0) + look.start;
        for (int32_t c = 1; c < n.columns; ++c) {
            const int32_t bw = MatrixTrunc(MatrixColumnWidth(t, c) - a);
            const RectF b = BoxRect(x, y, bw, bh);
            const TableCellRecord* cell = ChartCell(t, MatrixColumnFirstCell(t, r, c));
            if (look.faces) {
                Gdiplus::Pen pen(ChartColor(t.m_clrLine), 1.0f);
                PaintFacedBox(g, MatrixCellFill(t, cell), pen, b, float(look.shadow));
                DrawMatrixCellText(g, cell, content, b);
            } else {
                g.FillRectangle(&kit.shadow, RectF(b.X + float(look.shadow), b.Y + float(look.shadow), b.Width, b.Height));
                PaintMatrixCellBox(g, t, cell, kit.pen, content, b);
            }
            x += bw + look.gap;
        }
        y += bh + look.gap;
    }
}

// The uniform grids: pitches from the drawing area less `margin`, boxes 5 smaller than the
// pitch, the next box `step` further on than the pitch.
struct UniformGrid {
    int32_t rowPitch = 0, columnPitch = 0, step = 0;
    int32_t rows = 0, columns = 0;
    bool valid = false;
};

UniformGrid UniformGridOf(const CTableObject& t, int32_t margin, int32_t step)
{
    const MatrixCounts n = MatrixCountsOf(t);
    UniformGrid u;
    // Fewer than two rows or columns leave no pitch to divide by: nothing is drawn.
    if (n.rows < 2 || n.columns < 2)
        return u;
    u.rowPitch = (t.m_nGridHeight - margin) / (n.rows - 1);
    u.columnPitch = (t.m_nGridWidth - margin) / (n.columns - 1);
    u.step = step;
    u.rows = n.rows;
    u.columns = n.columns;
    u.valid = true;
    return u;
}

template <typename PaintBox>
void ForEachUniformBox(const CTableObject& t, const UniformGrid& u, PaintBox paint)
{
    int64_t y = 0;
    for (int32_t r = 1; r < u.rows; ++r) {
        int64_t x = 0;
        for (int32_t c = 1; c < u.columns; ++c) {
            paint(r, c, BoxRect(x, y, u.columnPitch - 5, u.rowPitch - 5), ChartCell(t, MatrixColumnFirstCell(t, r, c)));
            x += u.columnPitch + u.step;
        }
        y += u.rowPitch + u.step;
    }
}

} // namespace

void CTableObject::DrawMatrixChart783(Gdiplus::Graphics* pGraphics) { PaintHeaderGrid(*this, *pGraphics); }
void CTableObject::DrawMatrixChart784(Gdiplus::Graphics* pGraphics) { PaintHeaderGrid(*this, *pGraphics); }
void CTableObject::DrawMatrixChart791(Gdiplus::Graphics* pGraphics) { PaintHeaderGrid(*this, *pGraphics); }
void CTableObject::DrawMatrixChart799(Gdiplus::Graphics* pGraphics) { PaintHeaderGrid(*this, *pGraphics); }

void CTableObject::DrawMatrixChart797(Gdiplus::Graphics* pGraphics)
{
    // Row names down the left, the content beside them and the column names in one row at
    // twice row 0's height, below the content only while it is two rows of that height.
    Gdiplus::Graphics& g = *pGraphics;
    const MatrixCounts n = MatrixCountsOf(*this);
    GridKit kit(*this);
    const HeaderGridLook flat{797, 0, 0, 0, 0, false};
    const int32_t w0 = MatrixTrunc(MatrixColumnWidth(*this, 0)), h0 = MatrixTrunc(MatrixRowHeight(*this, 0));
    if (n.rows > 1) {
        int64_t y = 0;
        for (int32_t k = 1; k < n.rows; ++k) {
            const int32_t bh = MatrixTrunc(MatrixRowHeight(*this, k));
            PaintNameBox(g, *this, kit, flat, false, MatrixRowName(*this, k), BoxRect(0, y, w0, bh));
            y += bh;
        }
    }
    if (n.rows > 1 && n.columns > 1) {
        ChartFont content = ChartContentFont(*this);
        content.color = m_clrRowHeadingText;
        int64_t y = 0;
        for (int32_t r = 1; r < n.rows; ++r) {
            const int32_t bh = MatrixTrunc(MatrixRowHeight(*this, r));
            int64_t x = w0;
            for (int32_t c = 1; c < n.columns; ++c) {
                const int32_t bw = MatrixTrunc(MatrixColumnWidth(*this, c));
                const RectF b = BoxRect(x, y, bw, bh);
                g.FillRectangle(&kit.shadow, b);
                PaintMatrixCellBox(g, *this, ChartCell(*this, MatrixColumnFirstCell(*this, r, c)), kit.pen, content, b);
                x += bw;
            }
            y += bh;
        }
    }
    if (n.columns > 1) {
        const int32_t y = MatrixTrunc(2.0 * MatrixRowHeight(*this, 0));
        int64_t x = w0;
        for (int32_t j = 1; j < n.columns; ++j) {
            const int32_t bw = MatrixTrunc(MatrixColumnWidth(*this, j));
            PaintNameBox(g, *this, kit, flat, true, MatrixColumnName(*this, j), BoxRect(x, y, bw, h0));
            x += bw;
        }
    }
}

void CTableObject::DrawMatrixChart785(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const UniformGrid u = UniformGridOf(*this, 0, 15);
    if (!u.valid)
        return;
    GridKit kit(*this);
    const ChartFont content = ChartContentFont(*this);
    ForEachUniformBox(*this, u, [&](int32_t, int32_t, const RectF& b, const TableCellRecord* cell) {
        g.FillRectangle(&kit.shadow, RectF(b.X + 5, b.Y + 5, b.Width, b.Height));
        PaintMatrixCellBox(g, *this, cell, kit.pen, content, b);
    });
}

void CTableObject::DrawMatrixChart792(Gdiplus::Graphics* pGraphics)
{
    // Each box is shaded inwards from its edge by rings of the box pen clipped to the box.
    Gdiplus::Graphics& g = *pGraphics;
    const UniformGrid u = UniformGridOf(*this, 20, 15);
    if (!u.valid)
        return;
    GridKit kit(*this);
    const ChartFont content = ChartContentFont(*this);
    ForEachUniformBox(*this, u, [&](int32_t, int32_t, const RectF& b, const TableCellRecord* cell) {
        g.FillRectangle(&kit.shadow, RectF(b.X + 5, b.Y + 5, b.Width, b.Height));
        SavedClip clip(g);
        Gdiplus::GraphicsPath box;
        box.AddRectangle(b);
        clip.ClipTo(&box);
        COLORREF shade = MatrixCellFill(*this, cell);
        const Gdiplus::SolidBrush fill(ChartColor(shade));
        g.FillRectangle(&fill, b);
        for (int32_t ring = 0; ring < kMatrixShadeRings; ++ring) {
            shade = MatrixShadeStep(shade);
            kit.pen.SetColor(ChartColor(shade));
            kit.pen.SetWidth(kMatrixShadeWidth - float(ring));
            g.DrawRectangle(&kit.pen, b);
        }
        DrawMatrixCellText(g, cell, content, b);
        // The clip the chart was given comes back, the page crop with it.
        clip.Restore();
    });
}

void CTableObject::DrawMatrixChart798(Gdiplus::Graphics* pGraphics)
{
    // The first 2 x 2 boxes get side faces of depth 30 towards the centre of their block.
    Gdiplus::Graphics& g = *pGraphics;
    const UniformGrid u = UniformGridOf(*this, 70, 65);
    if (!u.valid)
        return;
    const ChartFont content = ChartContentFont(*this);
    constexpr float kDepth = 30.0f;
    ForEachUniformBox(*this, u, [&](int32_t r, int32_t c, const RectF& b, const TableCellRecord* cell) {
        const COLORREF fill = MatrixCellFill(*this, cell);
        const Gdiplus::SolidBrush front(ChartColor(fill));
        const Gdiplus::SolidBrush face(ChartShade(fill, -45));
        const Gdiplus::Pen pen(ChartShade(fill, -60), 1.0f);
        if (r <= 2 && c <= 2) {
            const float dx = c == 1 ? kDepth : -kDepth, dy = r == 1 ? kDepth : -kDepth;
            const float side = dx > 0 ? b.X + b.Width : b.X;
            const float edge = dy > 0 ? b.Y + b.Height : b.Y;
            const PointF across[] = {
                {side, b.Y}, {side + dx, b.Y + dy}, {side + dx, b.Y + b.Height + dy}, {side, b.Y + b.Height}};
            const PointF along[] = {
                {b.X, edge}, {b.X + dx, edge + dy}, {b.X + b.Width + dx, edge + dy}, {b.X + b.Width, edge}};
            FillStrokePolygon(g, face, pen, across, 4);
            FillStrokePolygon(g, face, pen, along, 4);
        }
        FillStrokeRect(g, front, pen, b);
        DrawMatrixCellText(g, cell, content, b);
    });
}
