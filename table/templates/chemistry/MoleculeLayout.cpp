// Molecule fragments: rings with labels at the corners, single atoms with bonds to the edges of
// the object, and small groups, all placed from the grid area and the label text size.
#include "table/templates/chemistry/ChemistryLayout.h"

#include <cmath>
#include <numbers>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The measures every molecule kind places its parts by.
struct Frame {
    float L, T, W, H, cx, cy, r, B;
    float F; // label text size
    float h; // half the text size, rounded down
    float y0; // the label row of the groups
};

Frame FrameOf(const CTableObject& t)
{
    Frame f{};
    f.L = t.m_fGridX;
    f.T = t.m_fGridY;
    f.W = float(t.m_nGridWidth);
    f.H = float(t.m_nGridHeight);
    f.cx = f.L + f.W / 2;
    f.cy = f.T + f.H / 2;
    f.r = f.W > f.H ? f.H / 2 : f.W / 2;
    f.B = f.T + f.H;
    f.F = float(t.m_nCellFontSize);
    f.h = float(t.m_nCellFontSize / 2);
    f.y0 = f.B - f.h;
    return f;
}

QString LabelText(const CTableObject& t, int32_t cell, const char* fallback)
{
    const QString text = t.CellTextAt(cell);
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

PointF OnCircle(const Frame& f, float degrees)
{
    const double a = double(degrees) * std::numbers::pi / 180.0;
    return PointF(f.cx + f.r * float(std::cos(a)), f.cy + f.r * float(std::sin(a)));
}

void Bond(MoleculeLayout& m, float x1, float y1, float x2, float y2)
{
    m.bonds.emplace_back(x1, y1);
    m.bonds.emplace_back(x2, y2);
}

// Two lines 4 apart about the vertical x from the label row up to below the top label.
void VerticalDoubleBond(MoleculeLayout& m, const Frame& f, float x)
{
    Bond(m, x - 2, f.B - f.F, x - 2, f.T + f.F);
    Bond(m, x + 2, f.B - f.F, x + 2, f.T + f.F);
}

// A ring: chord i from `first + step * i` to `first + step * i + span`, labels at the corners.
struct RingKind {
    int32_t kind;
    int32_t corners;
    float firstChord, chordSpan, firstLabel, step;
    bool labelled;
};
static constexpr RingKind kRings[] = {
    {1231, 6, -75, 30, -90, 60, true}, {1232, 6, 15, 30, -60, 60, true}, {1233, 5, 105, 42, 90, 72, true},
    {1247, 5, 105, 42, 90, 72, false}, {1248, 5, 105, 42, 90, 72, false}, {1249, 5, 105, 42, 90, 72, false},
};

void LayRing(MoleculeLayout& m, const CTableObject& t, const Frame& f, const RingKind& ring)
{
    for (int32_t i = 0; i < ring.corners; ++i) {
        const float a = ring.firstChord + ring.step * float(i);
        const PointF p = OnCircle(f, a), q = OnCircle(f, a + ring.chordSpan);
        Bond(m, p.X, p.Y, q.X, q.Y);
    }
    if (ring.kind == 1249)
        m.circleRadius = f.r / 2;
    if (!ring.labelled)
        return;
    for (int32_t i = 0; i < ring.corners; ++i) {
        const PointF p = OnCircle(f, ring.firstLabel + ring.step * float(i));
        m.labels.push_back({LabelText(t, i, "C"), RectF(p.X - 20, p.Y - 15, 40, 30)});
    }
}

// A single atom: the label centred on the centre, n characters of the text size wide.
void LayAtom(MoleculeLayout& m, const CTableObject& t, const Frame& f, const char* fallback)
{
    const int32_t kind = t.m_nTableKind;
    const QString text = LabelText(t, 0, fallback);
    const float n = float(text.size());
    const float half = n * f.F / 2;
    switch (kind) {
    case 1250:
        Bond(m, f.cx - f.h, f.cy, f.L, f.cy);
        Bond(m, f.cx + f.h, f.cy, f.L + f.W, f.cy);
        Bond(m, f.cx, f.cy - f.h, f.cx, f.T);
        Bond(m, f.cx, f.cy + f.h, f.cx, f.B);
        // The carbon's box stays one character wide whatever its text says.
        m.labels.push_back({text, RectF(f.cx - f.h, f.cy - f.h, f.F, f.F + 2)});
        return;
    case 1251:
    case 1252:
        Bond(m, f.cx - half, f.cy, f.L, f.cy);
        Bond(m, f.cx + half, f.cy, f.L + f.W, f.cy);
        if (kind == 1251)
            Bond(m, f.cx, f.cy + f.h, f.cx, f.B);
        else
            Bond(m, f.cx, f.cy - f.h, f.cx, f.T);
        break;
    case 1253:
        Bond(m, f.cx, f.cy + f.h + 2, f.cx, f.B);
        Bond(m, f.cx, f.cy - f.h - 2, f.cx, f.T);
        break;
    default:
        Bond(m, f.cx - half, f.cy, f.L, f.cy);
        Bond(m, f.cx + half, f.cy, f.L + f.W, f.cy);
        break;
    }
    m.labels.push_back({text, RectF(f.cx - half, f.cy - f.h, n * f.F, f.F + 2)});
}

void Label(MoleculeLayout& m, const CTableObject& t, const Frame& f, int32_t cell, const char* fallback, float x,
           float y, float width)
{
    m.labels.push_back({LabelText(t, cell, fallback), RectF(x, y, width, f.F)});
}

void LayCC(MoleculeLayout& m, const CTableObject& t, const Frame& f)
{
    const float quarter = f.L + f.W / 4, threeQuarters = f.L + 3 * f.W / 4;
    Bond(m, f.L, f.y0, quarter, f.y0);
    Bond(m, f.L + f.W, f.y0, threeQuarters, f.y0);
    Bond(m, quarter + f.h, f.B - f.F, quarter + f.h, f.T);
    Bond(m, threeQuarters - f.h, f.B - f.F, threeQuarters - f.h, f.T);
    Bond(m, f.cx - f.h, f.y0 - 2, f.cx + f.h, f.y0 - 2);
    Bond(m, f.cx - f.h, f.y0 + 2, f.cx + f.h, f.y0 + 2);
    Label(m, t, f, 0, "C ", quarter, f.B - f.F, f.F);
    Label(m, t, f, 1, "C ", f.cx + f.h, f.B - f.F, f.F);
}

// Acetaldehyde and -COOH: a carbonyl a third in, a bond on to the last label at the right.
void LayCarbonylChain(MoleculeLayout& m, const CTableObject& t, const Frame& f, float lastWidth, const char* last)
{
    const float third = f.L + f.W / 3;
    Bond(m, f.L, f.y0, third, f.y0);
    VerticalDoubleBond(m, f, third + f.h);
    Bond(m, third + f.F + 1, f.y0, f.L + f.W - lastWidth, f.y0);
    Label(m, t, f, 0, "O", third, f.T, f.F);
    Label(m, t, f, 1, "C", third, f.B - f.F, f.F);
    Label(m, t, f, 2, last, f.L + f.W - lastWidth, f.B - f.F, lastWidth);
}

void LayHydroxide(MoleculeLayout& m, const CTableObject& t, const Frame& f)
{
    Bond(m, f.L, f.y0, f.cx - f.h - 1, f.y0);
    VerticalDoubleBond(m, f, f.cx);
    Bond(m, f.L + f.W, f.y0, f.cx + f.h + 1, f.y0);
    Label(m, t, f, 0, "O", f.cx - f.h, f.T, f.F);
    Label(m, t, f, 1, "C", f.cx - f.h, f.B - f.F, f.F);
}

void LayEster(MoleculeLayout& m, const CTableObject& t, const Frame& f)
{
    const float quarter = f.L + f.W / 4;
    Bond(m, f.L, f.y0, quarter, f.y0);
    Bond(m, f.L + f.W, f.y0, f.L + 3 * f.W / 4, f.y0);
    VerticalDoubleBond(m, f, quarter + f.h);
    Bond(m, f.cx - f.h, f.y0, f.cx + f.h, f.y0);
    Label(m, t, f, 0, "O", quarter, f.T, f.F);
    Label(m, t, f, 1, "C", quarter, f.B - f.F, f.F);
    Label(m, t, f, 2, "O", f.cx + f.h, f.B - f.F, f.F);
}

} // namespace

MoleculeLayout MoleculeLayoutOf(const CTableObject& t)
{
    MoleculeLayout m;
    const Frame f = FrameOf(t);
    m.centre = PointF(f.cx, f.cy);
    for (const RingKind& ring : kRings)
        if (ring.kind == t.m_nTableKind) {
            LayRing(m, t, f, ring);
            return m;
        }
    switch (t.m_nTableKind) {
    case 1250: LayAtom(m, t, f, "C"); break;
    case 1251:
    case 1252: LayAtom(m, t, f, "N"); break;
    case 1253:
    case 1254: LayAtom(m, t, f, "O"); break;
    case 1255: LayCC(m, t, f); break;
    case 1256: LayCarbonylChain(m, t, f, f.F, "H"); break;
    case 1257: LayHydroxide(m, t, f); break;
    case 1258: LayEster(m, t, f); break;
    case 1259: LayCarbonylChain(m, t, f, 2 * f.F, "OH"); break;
    default: break;
    }
    return m;
}
