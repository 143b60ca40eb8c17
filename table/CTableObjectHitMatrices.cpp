// Which box of a matrix chart or which step of a step chart a click lands on. Matrices lay
// their items out as rows and columns of boxes, some with heading boxes or title strips that
// edit the row and column names; step charts lay them out as columns or rows of the grid area.
#include "table/CTableObject.h"
#include "table/TableHitProbe.h"

#include <algorithm>

using namespace tablehit;

namespace {

// ---- Matrices with heading boxes sized by column 0's width and row 0's height. Item (i, j)
// shows the cell at row j, column i, as the matrix drawing does.

void HeadingMatrix(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const int32_t kind = t.m_nTableKind;
    auto cw = [&](int64_t j) { return int64_t(Int(t.ColumnWidthAt(j))); };
    auto rh = [&](int64_t i) { return int64_t(Int(t.RowHeightAt(i))); };
    auto cw5 = [&](int64_t j) { return int64_t(Int(t.ColumnWidthAt(j) - 5.0f)); };
    auto rh5 = [&](int64_t i) { return int64_t(Int(t.RowHeightAt(i) - 5.0f)); };
    const int64_t n = t.m_nRows, c = t.m_nColumns;
    if (kind == 783 || kind == 784 || kind == 799) {
        // Boxes 5 units apart: each box is moved 5 right or down from where its run stands.
        int64_t x = f.L + cw5(0) + 10;
        for (int64_t j = 1; j < c; x += cw5(j), ++j)
            if (p.ColumnHeading(x + 5, f.T, x + 5 + cw5(j), f.T + rh5(0), j))
                return;
        int64_t y = f.T + rh(0) + 5;
        for (int64_t i = 1; i < n; y += rh5(i), ++i)
            if (p.RowHeading(f.L, y + 5, f.L + cw5(0), y + 5 + rh5(i), i))
                return;
        y = f.T + rh(0) + 5;
        for (int64_t i = 1; i < n; y += rh5(i), ++i) {
            x = f.L + cw(0) + 5;
            for (int64_t j = 1; j < c; x += cw5(j), ++j)
                if (p.Q(x + 5, y + 5, x + 5 + cw5(j), y + 5 + rh5(i), i, j))
                    return;
        }
        return;
    }
    // 791 boxes touch; 797 puts its column headings below the second row and its rows from T.
    const bool low = kind == 797;
    const int64_t headTop = low ? f.T + 2 * rh(0) : f.T;
    int64_t x = f.L + cw(0);
    for (int64_t j = 1; j < c; x += cw(j), ++j)
        if (p.ColumnHeading(x, headTop, x + cw(j), headTop + rh(0), j))
            return;
    const int64_t top = low ? f.T : f.T + rh(0);
    int64_t y = top;
    for (int64_t i = 1; i < n; y += rh(i), ++i)
        if (p.RowHeading(f.L, y, f.L + cw(0), y + rh(i), i))
            return;
    y = top;
    for (int64_t i = 1; i < n; y += rh(i), ++i) {
        x = f.L + cw(0);
        for (int64_t j = 1; j < c; x += cw(j), ++j)
            if (p.Q(x, y, x + cw(j), y + rh(i), i, j))
                return;
    }
}

// ---- Matrices of equal boxes.

// Boxes cw x rh less `inset`, `gap` further apart than their size; item (i, j) shows the cell
// at row j, column i.
void EqualBoxes(Probe& p, const Frame& f, int64_t n, int64_t c, int64_t cw, int64_t rh, int64_t inset, int64_t gap)
{
    for (int64_t i = 1, y = f.T; i < n; ++i, y += rh + gap)
        for (int64_t j = 1, x = f.L; j < c; ++j, x += cw + gap)
            if (p.Q(x, y, x + cw - inset, y + rh - inset, i, j))
                return;
}

void EqualBoxMatrix(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const int64_t n = t.m_nRows, c = t.m_nColumns;
    if (n - 1 <= 0 || c - 1 <= 0)
        return;
    switch (t.m_nTableKind) {
    case 785: EqualBoxes(p, f, n, c, Int(float(f.W) / float(c - 1)), Int(float(f.H) / float(n - 1)), 5, 15); return;
    case 792: {
        const float cw = float((t.m_nGridWidth - 20) / (c - 1)), rh = float((t.m_nGridHeight - 20) / (n - 1));
        float y = float(f.T);
        for (int64_t i = 1; i < n; ++i, y = float(Int(y + rh + 15.0f))) {
            float x = float(f.L);
            for (int64_t j = 1; j < c; ++j, x = float(Int(x + cw + 15.0f)))
                if (p.Q(Int(x), Int(y), Int(x + cw - 5.0f), Int(y + rh - 5.0f), i, j))
                    return;
        }
        return;
    }
    case 798:
        EqualBoxes(p, f, n, c, Int(float(f.W - 70) / float(c - 1)), Int(float(f.H - 70) / float(n - 1)), 0, 70);
        return;
    default: return;
    }
}

// ---- Matrices whose boxes carry a title strip: the strips of the first item row edit the
// column names, those of later rows the row name whose index is the box's column.

bool StripHit(Probe& p, int64_t i, int64_t j, int64_t l, int64_t t, int64_t r, int64_t b)
{
    return i == 1 ? p.ColumnHeading(l, t, r, b, j) : p.RowHeading(l, t, r, b, j);
}

void StripMatrix(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const int64_t n = t.m_nRows, c = t.m_nColumns;
    if (n - 2 <= 0 || c - 1 <= 0)
        return;
    const float GW = float(t.m_nGridWidth), GH = float(t.m_nGridHeight);
    const int64_t cw = Int((GW - 0.1f * GH) / float(c - 1));
    switch (t.m_nTableKind) {
    case 796: {
        // The strip runs down the left quarter of each box.
        const int64_t g = Int(0.1f * GH / float(n - 2)), rh = Int(0.9f * GH / float(n - 1));
        const int64_t strip = Int(0.25f * float(cw));
        for (int64_t i = 1, y = f.T; i < n; ++i, y += rh + g)
            for (int64_t j = 1, x = f.L; j < c; ++j, x += cw + g)
                if (StripHit(p, i, j, x, y, x + strip, y + rh) || p.S(x + strip, y, x + cw, y + rh, i, j))
                    return;
        return;
    }
    case 789:
    case 795:
    case 800: {
        // The strip runs across the top: a third of the box, or a quarter in 800.
        const bool quarter = t.m_nTableKind == 800;
        const float g = quarter ? float(Int(0.15f * GH / float(n - 2))) : float(Int(0.1f * GH) / (n - 2));
        const float rh = quarter ? float(Int(0.9f * GH / float(n - 1))) : float(Int(0.9f * GH / float(n - 1)) - 5);
        const int64_t wide = Int(float(cw) - 5.0f);
        float y = float(f.T);
        for (int64_t i = 1; i < n; ++i, y = float(Int(y + rh + g))) {
            float x = float(f.L);
            const int64_t split = Int(quarter ? y + 0.25f * rh : y + rh / 3.0f);
            for (int64_t j = 1; j < c; ++j, x = float(Int(x + g + float(cw) - 5.0f))) {
                const int64_t l = Int(x);
                if (StripHit(p, i, j, l, Int(y), l + wide, split) ||
                    p.S(l, split, l + wide, Int(y) + Int(rh), i, j))
                    return;
            }
        }
        return;
    }
    default: return;
    }
}

// ---- Matrices with a column band and a row band, tried after the items.

void BandedMatrix(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const int64_t n = t.m_nRows, c = t.m_nColumns;
    if (n - 1 <= 0 || c - 1 <= 0)
        return;
    const float L = float(f.L), T = float(f.T);
    const float GW = float(t.m_nGridWidth), GH = float(t.m_nGridHeight);
    const float dc = float(c - 1), dn = float(n - 1);
    const int32_t kind = t.m_nTableKind;
    int64_t cw = Int(0.8f * GW / dc), rh = Int(0.75f * GH / dn), gx = Int(0.1f * GW / dc), gy = 0;
    int64_t x0 = Int(L + 0.1f * GW), y0 = f.T;
    if (kind == 786) {
        // The vertical gap and the row band's top are fractions of the width.
        gy = Int((0.25f * GH - 0.1f * GW) / dn);
    } else if (kind == 787) {
        gy = Int(0.15f * GH / dn);
        y0 = Int(T + 0.1f * GH);
    } else {
        // 788: the start, the column band's height and the row band's width follow the height.
        cw = Int(0.9f * GW / dc);
        gx = gy = Int((0.1f * GW - 0.15f * GH) / dn);
        x0 = Int(L + 0.15f * GH + 2.0f * float(gx));
    }
    float y = float(y0);
    for (int64_t i = 1; i < n; ++i, y = float(Int(y + float(gy) + float(rh)))) {
        float x = float(x0);
        for (int64_t j = 1; j < c; ++j, x = float(Int(x + float(gx) + float(cw))))
            if (p.S(Int(x), Int(y), Int(x) + cw, Int(y) + rh, i, j))
                return;
    }
    if (kind == 786) {
        const int64_t yb = f.T + Int(0.8f * GH);
        p.ColumnHeading(x0, yb, x0 + int64_t(t.m_nGridWidth), Int(float(yb) + 0.2f * GH), 1);
    } else if (kind == 787) {
        const float yt = float(Int(T - 0.05f * GH));
        p.ColumnHeading(x0, Int(yt) + Int(0.025f * GW), x0 + int64_t(t.m_nGridWidth), Int(yt + 0.1f * GW), 1);
    } else {
        const float yb = float(Int(T + 0.8f * GH + float(gx)));
        p.ColumnHeading(x0, Int(yb), Int(float(x0) + 0.9f * GW + 5.0f), Int(yb + 0.15f * GH), 1);
    }
    if (kind == 788)
        p.RowHeading(f.L, f.T, Int(L + 0.15f * GH), Int(T + 0.75f * GH), 1);
    else
        p.RowHeading(Int(L + 0.025f * GW), Int(T + 0.1f * GW), Int(L + 0.075f * GW), f.T + int64_t(t.m_nGridHeight), 1);
}

// ---- Kind 790: two by two quadrants with label strips along the centre lines.

void Quadrants(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const int64_t X0 = f.L + f.W / 2, Y0 = f.T + f.H / 2;
    p.S(f.L + 22, f.T + 22, X0 - 22, Y0 - 22, 1, 1);
    p.S(X0 + 24, f.T + 22, f.R - 22, Y0 - 22, 1, 2);
    p.S(f.L + 22, Y0 + 24, X0 - 22, f.B - 22, 2, 1);
    p.S(X0 + 24, Y0 + 24, f.R - 22, f.B - 22, 2, 2);
    p.ColumnHeading(f.L + 22, Y0 - 12, X0 - 22, Y0 + 12, 1);
    p.ColumnHeading(X0 + 24, Y0 - 12, f.R - 22, Y0 + 12, 2);
    p.RowHeading(X0 - 12, f.T + 22, X0 + 12, Y0 - 12, 1);
    p.RowHeading(X0 - 12, Y0 + 12, X0 + 12, f.B - 22, 2);
}

} // namespace

namespace tablehit {

void MatrixRegions(CTableObject& t, Probe& p)
{
    switch (t.m_nTableKind) {
    case 783:
    case 784:
    case 791:
    case 797:
    case 799: HeadingMatrix(t, p); return;
    case 785:
    case 792:
    case 798: EqualBoxMatrix(t, p); return;
    case 789:
    case 795:
    case 796:
    case 800: StripMatrix(t, p); return;
    case 786:
    case 787:
    case 788: BandedMatrix(t, p); return;
    case 790: Quadrants(t, p); return;
    default: return;
    }
}

void StepRegions(CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const int32_t kind = t.m_nTableKind;
    const int64_t c = t.m_nColumns, n = t.m_nRows;
    const float GW = float(t.m_nGridWidth), GH = float(t.m_nGridHeight), T = float(f.T);
    if (kind >= 828) {
        // Rows 20 apart; in 832 each starts 20 further right.
        const float rh = float((int64_t(t.m_nGridHeight) - 20 * n + 20) / n);
        float y = T, x = float(f.L);
        for (int64_t i = 0; i < n; ++i) {
            if (p.Element(Int(x), Int(y), Int(x + GW), Int(y + rh), i))
                return;
            y = float(Int(y + rh + 20.0f));
            if (kind == 832)
                x += 20.0f;
        }
        return;
    }
    float rh0 = 0.2f * (GH - 10.0f);
    if (kind == 822 || kind == 823) {
        // The head and body rows are sized on every call, hit or not; a table of one row keeps
        // its one height and the head is sized as if it had two.
        const float rh1 = 0.8f * (GH - 10.0f);
        if (n >= 2 && t.m_pRows && (t.m_pRows[0].fHeight != rh0 || t.m_pRows[1].fHeight != rh1)) {
            t.m_pRows[0].fHeight = rh0;
            t.m_pRows[1].fHeight = rh1;
            t.NoteEdit();
        }
    }
    const float cw = float(int64_t(t.m_nGridWidth) / c);
    if (kind == 819 && p.ColumnHeading(Int(float(f.L) + cw), f.T, f.R, f.T + int64_t(t.m_nGridHeight) / 5, 0))
        return;
    float x = float(f.L);
    for (int64_t j = 0; j < c; ++j) {
        const int64_t l = Int(x);
        switch (kind) {
        case 816:
        case 817:
        case 818:
            p.Element(l, f.T, Int(x + 0.8f * cw), Int(T + 0.25f * GH), j);
            p.Element(l + 10, Int(T + 0.25f * GH + 10.0f), Int(kind == 818 ? x + cw : x + cw - 10.0f),
                      kind == 818 ? f.B + 10 : f.B, c + j);
            break;
        case 819: p.Element(l, f.T + int64_t(t.m_nGridHeight) / 5, Int(x + cw), f.B, j); break;
        case 822:
        case 823: {
            const float d = kind == 823 ? 10.0f : 0.0f, right = x + 2.0f * cw / 3.0f + d;
            p.Element(l, f.T, Int(right), f.T + Int(rh0), j);
            p.Element(l, Int(T + rh0 + 10.0f), Int(right), f.B, c + j);
            break;
        }
        case 824:
        case 826:
            p.Element(l, f.T, Int(x + cw), f.T + Int(0.25f * GH), j);
            p.Element(l + 10, Int(T + 0.25f * GH + 10.0f), Int(x + cw), f.B + 10, c + j);
            break;
        default: p.Element(l, f.T, Int(x + cw), Int(T + GH), j); break;
        }
        if (p.Found())
            return;
        x = float(Int(kind == 822 || kind == 823 ? x + cw + 2.0f : x + cw));
    }
}

} // namespace tablehit
