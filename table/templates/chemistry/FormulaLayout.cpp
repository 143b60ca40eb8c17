// Formulas and ions as a row of pieces from left to right: groups in the formula font, indices
// lowered by a third of the height and charges raised, in the index font, each placed from a
// running offset that is rounded down after every step; and the captions of the reaction
// symbols in the cell text size.
#include "table/templates/chemistry/ChemistryLayout.h"

#include "table/templates/business/ChartConventions.h"

#include <algorithm>
#include <cmath>

using Gdiplus::RectF;

namespace {

// What a piece's box is measured from along x: the left edge, the running offset p, 20 short
// of the right edge, or the right edge.
enum class Origin : uint8_t { Left, P, Right20, Right };

// x = origin + xH·H + xC + xN·n·H, y = yH·H + yC, width = wW·W + wH·H + wC + wN·n·H,
// height = hH·H + hC, with n the number of characters of the piece's text.
struct Box {
    Origin origin;
    float xH, xC, xN, yH, yC, wW, wH, wC, wN, hH, hC;
};

constexpr float k3 = 1.0f / 3.0f, k23 = 2.0f / 3.0f;

constexpr Box Whole() { return {Origin::Left, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0}; }
constexpr Box ShortOf20() { return {Origin::Left, 0, 0, 0, 0, 0, 1, 0, -20, 0, 1, 0}; }
// A group at p: n characters of the height wide.
constexpr Box G(float xH = 0, float xC = 0) { return {Origin::P, xH, xC, 0, 0, 0, 0, 0, 0, 1, 1, 0}; }
// One character square at p.
constexpr Box Square(float xH) { return {Origin::P, xH, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0}; }
// An index lowered by a third of the height, 2H/3 or 3H/4 wide.
constexpr Box I(float xH, float xC = 0) { return {Origin::P, xH, xC, 0, k3, 0, 0, k23, 0, 0, k23, 0}; }
constexpr Box I4(float xH) { return {Origin::P, xH, 0, 0, k3, 0, 0, 0.75f, 0, 0, k23, 0}; }
// A charge box starting above the formula, `hC` taller than two thirds of the height.
constexpr Box Charge(float xH, float xC, float yC, float wH, float hC = 0)
{
    return {Origin::P, xH, xC, 0, 0, yC, 0, wH, 0, 0, k23, hC};
}
// A caption rectangle: x = xC, y = yH·H + yC, width W + wC, height hH·H + hC.
constexpr Box Caption(float xC, float yH, float yC, float wC, float hH, float hC)
{
    return {Origin::Left, 0, xC, 0, yH, yC, 1, 0, wC, 0, hH, hC};
}

using FF = FormulaFont;
using FM = FormulaFormat;

// One piece and the step of p after it (p becomes ⌊p + advN·n·H + advH·H⌋ when either is set).
// A cell of -1 is a fixed text; `bracket` puts "(" before a cell's own text.
struct PieceRow {
    int16_t kind;
    int8_t cell;
    const char* text;
    bool bracket;
    FF font;
    FM format;
    Box box;
    float advN = 0, advH = 0;
};

#define ION(kind, group, index, charge, extra)                                                                         \
    {kind, -1, group, false, FF::Big, FM::C, G(), 1}, {kind, -1, index, false, FF::Small, FM::N, I4(-k3), 0.75f},     \
        {kind, -1, charge, false, FF::Small, FM::NF, Charge(-k23, 0, -2, 1, extra)}

static constexpr PieceRow kPieces[] = {
    {1311, 0, "NaCl", false, FF::Big, FM::C, Whole()},
    {1312, 0, "MgCl", false, FF::Big, FM::C, ShortOf20()},
    {1312, 1, "2", false, FF::Small, FM::N, {Origin::Right20, -0.2f, 0, 0, k3, 0, 0, 0.75f, 0, 0, k23, 0}},
    {1313, 0, "H", false, FF::Big, FM::FC, G(), 1},
    {1313, 1, "2", false, FF::Small, FM::N, I(-k3, 2)},
    {1313, 2, "O", false, FF::Big, FM::NC, G()},
    {1314, 0, "H", false, FF::Big, FM::C, G(), 1},
    {1314, 1, "2", false, FF::Small, FM::N, I(-k3, 2)},
    {1314, 2, "SO", false, FF::Big, FM::C, G(), 1},
    {1314, 3, "4", false, FF::Small, FM::N, I(-k3)},
    {1315, 0, "Fe", false, FF::Big, FM::C, G(), 1},
    {1315, 1, "2", false, FF::Small, FM::N, I(-k3)},
    {1315, 2, "(SO", true, FF::Big, FM::Ch, G(-k3), 1},
    {1315, 3, "4", false, FF::Small, FM::N, I(-1)},
    {1315, -1, ")", false, FF::Big, FM::C, Square(-1), 0, 0.5f},
    {1315, 4, "2", false, FF::Small, FM::N, I(-1, 3)},
    {1316, 0, "(NH", true, FF::Big, FM::C, G(), 1},
    {1316, 1, "4", false, FF::Small, FM::N, I(-k23)},
    {1316, -1, ")", false, FF::Big, FM::C, Square(-0.5f), 0, 1},
    {1316, 2, "2", false, FF::Small, FM::N, I(-k23)},
    {1316, 3, "SO", false, FF::Big, FM::C, G(-k3), 1},
    {1316, 4, "4", false, FF::Small, FM::N, I(-0.5f)},
    {1317, 0, "NaC", false, FF::Big, FM::C, G(), 1},
    {1317, 1, "2", false, FF::Small, FM::N, I(-0.5f)},
    {1317, 2, "H", false, FF::Big, FM::C, G(0, -3), 1},
    {1317, 3, "3", false, FF::Small, FM::N, I(-k3)},
    {1317, 4, "O", false, FF::Big, FM::C, G(), 1},
    {1317, 5, "2", false, FF::Small, FM::N, I(-k3)},
    {1318, 0, "Mg", false, FF::Big, FM::C, ShortOf20()},
    {1318, 1, "2+", false, FF::Small, FM::NF, {Origin::Right20, -0.2f, 0, 0, 0, 0, 0, 0, 0, k23, k23, 0}},
    {1319, 0, "CO", false, FF::Big, FM::C, ShortOf20()},
    {1319, 1, "3", false, FF::Small, FM::NF, {Origin::Right20, -k3, 0, 0, k3, 0, 0, k23, 0, 0, k23, 0}},
    {1319, 2, "2-", false, FF::Small, FM::NF, {Origin::Right20, 0, 0, 0, 0, 0, 0, 0, 0, k23, k23, 0}},
    {1320, 0, "H", false, FF::Big, FM::C, G(), 1},
    {1320, 1, "2", false, FF::Small, FM::N, I(-k3, 2)},
    {1320, 2, "PO", false, FF::Big, FM::C, G(), 1},
    {1320, 3, "4", false, FF::Small, FM::N, I(-k3)},
    {1320, 4, "-", false, FF::Small, FM::NF, {Origin::Right, 0, 0, -k23, 0, -3, 0, 0, 0, k23, k23, 0}},
    {1321, -1, "NH", false, FF::Big, FM::C, G(), 1},
    {1321, -1, "4", false, FF::Small, FM::N, I4(-k3), 0.75f},
    {1321, -1, "+", false, FF::Small, FM::NF, Charge(-1, 0, 0, 0.75f)},
    ION(1322, "CO", "3", "2-", 0),
    ION(1323, "NO", "3", "-", 0),
    ION(1324, "NO", "2", "-", 0),
    ION(1325, "SO", "3", "2-", 4),
    ION(1326, "SO", "4", "2-", 4),
    {1327, -1, "OH", false, FF::Big, FM::C, G(), 1},
    {1327, -1, "-", false, FF::Small, FM::NF, Charge(-k3, 2, -2, 0.75f)},
    ION(1328, "PO", "4", "3-", 4),
    // Captions of the reaction symbols and the free text.
    {1331, 0, "", false, FF::Caption, FM::C, Caption(10, 0, 0, 0, 0.5f, 0)},
    {1332, 0, "", false, FF::Caption, FM::C, Caption(0, 0, 0, -5, 0.5f, -3)},
    {1332, 1, "", false, FF::Caption, FM::C, Caption(0, 0.5f, 3, -5, 0.5f, -3)},
    {1334, 0, "", false, FF::Caption, FM::C, Caption(0, 0, 0, -5, 0.5f, 0)},
    {1337, 0, "Text", false, FF::Caption, FM::C, Whole()},
    {1338, 0, "", false, FF::Caption, FM::C, Caption(0, 0, 0, 0, 0.5f, -3)},
    {1338, 1, "", false, FF::Caption, FM::C, Caption(0, 0.5f, 3, 0, 0.5f, -3)},
};

#undef ION

QString PieceText(const CTableObject& t, const PieceRow& row)
{
    const QString fallback = QString::fromLatin1(row.text);
    if (row.cell < 0)
        return fallback;
    const QString text = t.CellTextAt(row.cell);
    if (text.isEmpty())
        return fallback;
    return row.bracket ? QLatin1Char('(') + text : text;
}

float OriginX(Origin o, float p, float W)
{
    switch (o) {
    case Origin::P: return p;
    case Origin::Right20: return std::floor(W - 20);
    case Origin::Right: return W;
    case Origin::Left: break;
    }
    return 0;
}

} // namespace

int32_t FormulaFontSize(const CTableObject& t, FormulaFont font)
{
    switch (font) {
    case FormulaFont::Big: return t.m_nGridHeight;
    case FormulaFont::Small: return int32_t(int64_t(t.m_nGridHeight) * 2 / 3);
    case FormulaFont::Caption: break;
    }
    return std::min(t.m_nCellFontSize, kMaxChartFontSize);
}

std::vector<FormulaPiece> FormulaPiecesOf(const CTableObject& t)
{
    std::vector<FormulaPiece> pieces;
    const float L = t.m_fGridX, T = t.m_fGridY, W = float(t.m_nGridWidth), H = float(t.m_nGridHeight);
    float p = 0;
    for (const PieceRow& row : kPieces) {
        if (row.kind != t.m_nTableKind)
            continue;
        const QString text = PieceText(t, row);
        const float n = float(text.size());
        const Box& b = row.box;
        const RectF box(L + OriginX(b.origin, p, W) + b.xH * H + b.xC + b.xN * n * H, T + b.yH * H + b.yC,
                        b.wW * W + b.wH * H + b.wC + b.wN * n * H, b.hH * H + b.hC);
        pieces.push_back({text, row.font, row.format, box});
        if (row.advN != 0 || row.advH != 0)
            p = std::floor(p + row.advN * n * H + row.advH * H);
    }
    return pieces;
}
