// Which cell a click on a diagram, mock-up, project or chemistry template lands on: the place
// where the family writes that cell's text. Each test tries its regions in order and the first
// that holds the point decides; a region naming a cell the table lacks gives no cell.
#include "table/CTableObject.h"
#include "table/TableHitProbe.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace tablehit;
using enum tablehit::Anchor;

namespace {

// Both ends belong to the range, so the tables below write a single kind as a range with equal
// ends, as in {613, 613}.
bool InRange(int32_t kind, int32_t lo, int32_t hi) { return kind >= lo && kind <= hi; }

// ---- Lifelines and states: a caption band down the left, then the columns at their widths.

void LifelineRegions(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    // Column 0 gives the width of the caption band, which is why the column loops below start at
    // column 1 and at L + w0.
    const float w0 = t.ColumnWidthAt(0);
    // The band is tried before any column and runs the full height of the frame in every kind, the
    // two with a grid of rows included. With L = 100 and a first column 30 wide it covers x from
    // 100 to 130 and names cell 0.
    if (p.Element(f.L, f.T, Int(float(f.L) + w0), f.B, 0))
        return;
    // Only these two kinds use the table's rows. The others read a single row of columns, so a
    // point in them always resolves to row 0.
    const bool grid = t.m_nTableKind == 699 || t.m_nTableKind == 701;
    if (!grid) {
        float x = float(f.L) + w0;
        for (int32_t c = 1; c < t.m_nColumns; ++c) {
            const float w = t.ColumnWidthAt(c);
            // Only the middle half of the height counts. In a frame 80 high the region runs from T
            // + 20 to B - 20, and a click above or below it gives no cell. The running x stays
            // unrounded, so rounding one column's edges does not shift the columns after it.
            if (p.Cell(Int(x), f.T + f.H / 4, Int(x + w), f.B - f.H / 4, 0, c))
                return;
            x += w;
        }
        return;
    }
    float y = 0.0f;
    for (int32_t r = 0; r < t.m_nRows; ++r) {
        const float h = t.RowHeightAt(r);
        // Both edges are rounded from the unrounded running sum, so fractional row heights do not
        // pile up a rounding error further down the frame.
        const int64_t top = Int(float(f.T) + y), bottom = Int(float(f.T) + y + h);
        // The sum must move on before the band test. Its continue skips the rest of the loop body,
        // and a later step would leave all following rows at this row's top.
        y += h;
        // No column region of a row can hold a point outside the row's band.
        if (p.Y() < top || p.Y() >= bottom)
            continue;
        // x starts afresh for each row, at the right edge of the caption band.
        float x = float(f.L) + w0;
        for (int32_t c = 1; c < t.m_nColumns; ++c) {
            const float w = t.ColumnWidthAt(c);
            if (p.Cell(Int(x), top, Int(x + w), bottom, r, c))
                return;
            x += w;
        }
    }
}

// ---- Database diagrams: a caption 25 high, then attribute rows 15 high.

constexpr Region kERDRegions[] = {
    {At(L), At(T), Div(L, Term::DivW, 1, 2), At(B), 0},                                        // 0 520
    {Div(L, Term::DivW, 1, 2), At(T), At(R), At(B), 1},                                        // 1
    {At(L), At(T), At(R, -15), At(B), 0},                                                      // 2 562, 563
    {At(L, 15), At(T), At(R), At(B), 0},                                                       // 3 564
    {At(L), At(T), At(R), Div(T, Term::DivH, 1, 2), 0},                                        // 4 568
    {At(L), Div(T, Term::DivH, 1, 2), At(R), At(B), 1},                                        // 5
    {At(L), Div(T, Term::DivH, 1, 2), At(R), At(B), 0},                                        // 6 583
    {At(L), At(T), At(R), Div(T, Term::DivH, 1, 2), 1},                                        // 7
    {At(L), Div(T, Term::DivH, 1, 2), At(R), At(B), 0},                                        // 8 584
    {At(L), At(T), Div(L, Term::DivW, 1, 2), Div(T, Term::DivH, 1, 2), 1},                     // 9
    {Div(L, Term::DivW, 1, 2), At(T), At(R), Div(T, Term::DivH, 1, 2), 2},                     // 10
    {Div(L, Term::DivW, 1, 2), At(T), At(R), At(B), 0},                                        // 11 585
    {At(L), At(T), Div(L, Term::DivW, 1, 2), Div(T, Term::DivH, 1, 2), 1},                     // 12
    {At(L), Div(T, Term::DivH, 1, 2), Div(L, Term::DivW, 1, 2), At(B), 2},                     // 13
    {At(L), Div(T, Term::DivH, 1, 2), At(R), At(B), 0},                                        // 14 586
    {At(L), At(T), Div(L, Term::DivW, 1, 3), Div(T, Term::DivH, 1, 2), 1},                     // 15
    {Div(L, Term::DivW, 1, 3), At(T), Div(R, Term::DivW, -1, 3), Div(T, Term::DivH, 1, 2), 2}, // 16
    {Div(L, Term::DivW, 2, 3), At(T), At(R), Div(T, Term::DivH, 1, 2), 3},                     // 17
    {At(L), Div(T, Term::DivH, 1, 2), At(R), At(B), 0},                                        // 18 587
    {At(L), At(T), Div(L, Term::DivW, 1, 4), Div(T, Term::DivH, 1, 2), 1},                     // 19
    {Div(L, Term::DivW, 1, 4), At(T), Div(R, Term::DivW, -1, 2), Div(T, Term::DivH, 1, 2), 2}, // 20
    {Div(L, Term::DivW, 1, 2), At(T), Div(R, Term::DivW, -1, 4), Div(T, Term::DivH, 1, 2), 3}, // 21
    {Div(L, Term::DivW, 3, 4), At(T), At(R), Div(T, Term::DivH, 1, 2), 4},                     // 22
    {At(L), At(T), At(R), At(B), 0},                                                           // 23 the rest
};

// Each entry gives the first and last kind, the index of its first region in kERDRegions and how
// many regions follow from there. Kind 585 takes three from index 11: the right half is cell 0,
// the upper left quarter cell 1 and the lower left quarter cell 2. A region added in the middle of
// that table shifts the indices used here. The range 476 to 607 overlaps all the entries above it,
// so it has to stay last for a first-match search.
constexpr KindRegions kERDKinds[] = {
    {520, 520, 0, 2},   {562, 563, 2, 1},   {564, 564, 3, 1},  {568, 568, 4, 2},
    {583, 583, 6, 2},   {584, 584, 8, 3},   {585, 585, 11, 3}, {586, 586, 14, 4},
    {587, 587, 18, 5},  {476, 607, 23, 1},
};

// Sends a kind one of two ways: fixed fractions of the frame from the region table, or a caption
// with attribute rows whose number follows the table's row count.
void ERDRegions(const CTableObject& t, Probe& p)
{
    const int32_t kind = t.m_nTableKind;
    // These kinds also fall within the 476 to 607 range of kERDKinds, so they are picked out
    // first. Through the table, the whole frame would name cell 0 and no attribute row could be
    // reached.
    const bool rows = kind == 476 || kind == 516 || kind == 517 || kind == 526 || kind == 529 || kind == 477 ||
                      kind == 527 || kind == 528;
    if (!rows) {
        TryKindRegions(t, p, kERDKinds, kERDRegions);
        return;
    }
    const Frame f(t.m_rcBounds);
    if (p.Element(f.L, f.T, f.R, f.T + 25, 0))
        return;
    // Attribute rows abut, so only the row whose band holds the point can be hit.
    const int64_t from = f.T + 25;
    // Integer division rounds toward zero, so a point above the rows could still yield a plausible
    // row number. With this test the quotient is never negative and i is at least 1, leaving row 0
    // to the caption.
    if (p.Y() < from)
        return;
    const int64_t i = (p.Y() - from) / 15 + 1;
    // The caption stands for row 0, so a table of n rows has n - 1 attribute rows. Space below the
    // last one gives no cell.
    if (i >= t.m_nRows)
        return;
    // This is T + 25 + 15 * (i - 1) written out. With T = 0 and a click at y = 47, i is 22 / 15 +
    // 1 = 2 and the band runs from 40 to 55.
    const int64_t top = f.T + 15 * i + 10, bottom = f.T + 15 * i + 25;
    if (kind == 477 || kind == 527) {
        // The column order is the reverse of the layout here: the wide part on the right is column
        // 0, and the strip 40 wide on the left is column 1.
        if (!p.Cell(f.L + 40, top, f.R, bottom, i, 0))
            p.Cell(f.L, top, f.L + 40, bottom, i, 1);
    } else if (kind == 528) {
        // Column 1 gets two thirds of the width left of the 40-unit strip, and column 2 the
        // remaining third. For W = 160 that is (320 - 80) / 3 = 80, so the columns run from 0 to
        // 40, 40 to 120 and 120 to 160.
        const int64_t split = f.L + 40 + (2 * f.W - 80) / 3;
        if (!p.Cell(f.L, top, f.L + 40, bottom, i, 0) && !p.Cell(f.L + 40, top, split, bottom, i, 1))
            p.Cell(split, top, f.R, bottom, i, 2);
    } else {
        p.Element(f.L, top, f.R, bottom, i);
    }
}

// ---- UML: a caption, then compartment rows of a fixed pitch.

struct CaptionHeight {
    int32_t lo, hi, height; // height -1: the whole height of the frame
};

// The ranges do not overlap, so their order has no effect. A kind that is not listed keeps the
// caption height of 30 set in UMLRegions.
constexpr CaptionHeight kUMLCaptions[] = {
    {613, 613, 20}, {621, 621, 20}, {635, 635, 20}, {639, 639, 20}, {667, 669, 20}, {697, 697, 20},
    {614, 618, 40}, {625, 626, 40}, {631, 631, 40}, {657, 658, 40}, {662, 662, 40}, {690, 690, 40},
    {685, 688, 60}, {684, 684, 80}, {622, 623, -1}, {663, 666, -1}, {695, 695, -1}, {706, 706, -1},
    {708, 708, -1},
};

// Tries one caption region, chosen by kind, and then works out from y which single compartment can
// hold the point. Row 0 is the caption and the compartments are rows 1 and up.
void UMLRegions(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const int32_t kind = t.m_nTableKind;
    // c is used twice: as the caption's height in the last branch of the chain below, and as the
    // distance from the top to the first compartment, unless the switch sets another one.
    int64_t c = 30;
    for (const CaptionHeight& k : kUMLCaptions)
        if (InRange(kind, k.lo, k.hi)) {
            c = k.height < 0 ? f.H : k.height;
            break;
        }
    bool hit = false;
    // The caption of these kinds starts 15 below the top and stops 15 short of the right edge. The
    // corner and the strip above it belong to no caption region.
    if (kind == 636 || kind == 637 || kind == 640)
        hit = p.Element(f.L, f.T + 15, f.R - 15, f.T + 45, 0);
    else if (kind == 638)
        hit = p.Element(f.L, f.T + 15, f.R - 15, f.T + 30, 0);
    else if (kind == 698)
        hit = p.Element(f.L, f.T + 15, f.R, f.B, 0);
    else if (InRange(kind, 628, 630)) // the part below a square of side W
        hit = p.Element(f.L, f.T + f.W, f.R, f.B, 0);
    else if (InRange(kind, 641, 644) || kind == 670)
        hit = p.Element(f.L, f.T, f.R, f.B, 0);
    else
        hit = p.Element(f.L, f.T, f.R, f.T + c, 0);
    if (hit)
        return;
    // e is an extra offset for kinds whose caption starts below the frame's top. For 636 and 637,
    // c = 30 and e = 15 put the first compartment at T + 45, exactly where the caption ends.
    int64_t pitch = 15, e = 0;
    switch (kind) {
    // The pitch takes up all the height under the caption, so row 1 fills the rest of the frame.
    // In a frame 100 high it runs from 20 to 100. Kind 627 does the same below a caption of 30.
    case 621: c = 20, pitch = f.H - 20; break;
    case 624: c = 30; break;
    case 627: pitch = f.H - 30; break;
    case 635:
    case 639: c = 20, pitch = 20; break;
    case 636:
    case 637: c = 30, e = 15; break;
    case 638: c = 15, e = 15; break;
    case 707: c = 0, e = 20, pitch = 30; break;
    default: break;
    }
    const int64_t top = f.T + e + c;
    // The test also protects the division below, since the pitch of 621 and 627 comes from the
    // frame height and can be zero or negative.
    if (pitch > 0) {
        // Compartments abut: only the one whose band holds the point can be hit.
        if (p.Y() < top)
            return;
        // The 1 added skips the caption's row. With T = 0, c = 30, e = 0 and a pitch of 15, a
        // click at y = 50 gives 20 / 15 + 1 = 2, the row from 45 to 60.
        const int64_t i = (p.Y() - top) / pitch + 1;
        if (i < t.m_nRows)
            p.Element(f.L, top + pitch * (i - 1), f.R, top + pitch * i, i);
        return;
    }
    // A pitch of zero or less (a frame too low for its caption) leaves every row empty.
}

// ---- SysML blocks: a caption, then property rows 15 high from an offset.

struct SysMLBlock {
    int32_t lo, hi;
    int32_t left, top, right, bottom; // caption offsets from L, T, R and T; bottom -1: to B
    int32_t offset;                   // where the property rows start below T
};

// The offset of the rows is independent of the caption's bottom. In 721 both are 45, so rows
// follow at once; in 735 the caption ends at 20 and the rows start at 25, leaving 5 units that
// name no cell.
constexpr SysMLBlock kSysMLBlocks[] = {
    {721, 721, 0, 20, 0, 45, 45},   {723, 729, 0, 20, 0, 45, 45}, {731, 732, 0, 20, 0, 45, 45},
    {748, 748, 0, 20, 0, 45, 45},   {735, 735, 0, 0, 0, 20, 25},  {747, 747, 0, 0, 0, 20, 25},
    {736, 745, 0, 20, 0, 40, 40},   {746, 746, 0, 0, 0, 30, 30},
    {730, 730, -50, 0, 50, 20, 15}, // the caption reaches 50 past the frame on each side
};

// Finds the layout entry for the kind, tries the caption and then walks the property rows downward
// until one holds the point or starts below it.
void SysMLRegions(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const int32_t kind = t.m_nTableKind;
    const SysMLBlock* block = nullptr;
    // The loop runs on after a match, so a later entry would replace an earlier one. The ranges
    // are disjoint, so at most one applies; a new entry has to keep them so.
    for (const SysMLBlock& b : kSysMLBlocks)
        if (InRange(kind, b.lo, b.hi))
            block = &b;
    // Without an entry the whole frame is the caption and names cell 0.
    const int64_t s = block ? block->offset : 15;
    const bool hit = block ? p.Element(f.L + block->left, f.T + block->top, f.R + block->right,
                                       block->bottom < 0 ? f.B : f.T + block->bottom, 0)
                           : p.Element(f.L, f.T, f.R, f.B, 0);
    if (hit)
        return;
    for (int64_t i = 1; i < t.m_nRows; ++i) {
        // Row 1 starts right at the offset s. In 721, with s = 45, row 2 runs from T + 60 to T +
        // 75.
        const int64_t top = f.T + s + 15 * i - 15;
        // The third row of 747 starts at T + 55 and stretches to the frame's bottom, instead of
        // ending after 15 units.
        const int64_t bottom = kind == 747 && i == 3 ? f.B : f.T + s + 15 * i;
        if (p.Element(f.L, top, f.R, bottom, i))
            return;
        // Rows lie one under the other from here on (747's third row is the last it draws).
        if (p.Y() < top)
            return;
    }
}

// ---- List and bar items: one item per row, labelled with the row's name.

void RowItemRegions(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const int32_t kind = t.m_nTableKind;
    const int64_t n = t.m_nRows;
    // n divides the frame's width or height below, and row 0 supplies the item height, so a table
    // without rows has to leave here.
    if (n <= 0)
        return;
    const float h0 = t.RowHeightAt(0);
    if (kind == 912 || kind == 916) {
        // Bars along the bottom edge, each half a bar apart.
        const float w = float(Int(float(f.W) / (float(n - 1) * 0.5f + float(n))));
        // x is the centre of a bar, not its left edge. Four rows in a width of 220 give w = 220 /
        // (1.5 + 4) = 40, so the centres lie at 20, 80, 140 and 200, and the bars cover 0 to 40,
        // 60 to 100 and so on up to 220. A single row gets the full width.
        float x = float(Int(float(f.L) + 0.5f * w));
        // Only a strip as high as row 0 along the bottom edge can be hit; the space above it names
        // no row.
        const int64_t top = f.B - Int(h0);
        for (int64_t i = 0; i < n; ++i) {
            if (p.RowHeading(Int(x - 0.5f * w), top, Int(x + 0.5f * w), f.B, i))
                return;
            x = float(Int(x + 1.5f * w));
        }
        return;
    }
    const float d = float(Int(0.75f * h0));
    const float g = 0.5f * d;
    const int64_t o = f.L + f.W / 3;
    if (kind == 913 || kind == 914) {
        float v = float(f.B);
        for (int64_t i = 0; i < n; ++i) {
            // Row 0 is the lowest item and the rows climb by h0. With h0 = 40, d is 30: row 0
            // spans B - 6 to B + 24, partly below the frame, and row 1 spans B - 46 to B - 16.
            const int64_t top = Int(v - 0.2f * d), bottom = Int(v + 0.8f * d);
            // The two kinds mirror each other: 913 uses the right two thirds of the frame and 914
            // the left two thirds.
            if (kind == 913 ? p.RowHeading(o, top, f.R, bottom, i) : p.RowHeading(f.L, top, f.R - f.W / 3, bottom, i))
                return;
            v -= h0;
        }
        return;
    }
    // 915, 917: items down the frame, one n-th of the height apart.
    const int64_t step = f.H / n;
    // v is the centre line of an item, half a step below the top for row 0. The hit region is the
    // middle half of d around it. With H = 200, four rows and h0 = 32, v is 25, d is 24 and the
    // inset is 6, so row 0 runs from T + 19 to T + 31 and row 1 lies 50 lower.
    int64_t v = Int(float(f.T) + 0.5f * float(f.H) / float(n));
    const int64_t inset = Int(0.25f * d);
    for (int64_t i = 0; i < n; ++i, v += step)
        if (p.RowHeading(o, Int(float(v) - g + float(inset)), f.R, Int(float(v) - g + d - float(inset)), i))
            return;
}

// ---- Mock-ups: a first region giving cell 0, then the kind's items.

struct KindRange {
    int32_t lo, hi;
};

// Kinds whose texts are not taken from cells: nothing of them is edited in place.
constexpr KindRange kMockupsWithoutCells[] = {
    {1031, 1039}, {1042, 1043}, {1050, 1051}, {1054, 1054}, {1061, 1062}, {1066, 1068}, {1072, 1072},
    {1078, 1078}, {1081, 1086}, {1093, 1097}, {1103, 1104}, {1107, 1109}, {1114, 1116}, {1118, 1118},
    {1133, 1136}, {1145, 1145}, {1147, 1148}, {1150, 1158},
};

constexpr Region kMockupRegions[] = {
    {At(L), At(T), Div(L, Term::DivW, 1, 2), At(B), 0},                 // 0 1044, 1046
    {Div(L, Term::DivW, 1, 2), At(T), At(R), At(B), 1},                 // 1
    {At(L), At(T), Div(L, Term::DivW, 1, 3), At(B), 0},                 // 2 1045, 1047
    {Div(L, Term::DivW, 1, 3), At(T), Div(L, Term::DivW, 2, 3), At(B), 1}, // 3
    {Div(L, Term::DivW, 2, 3), At(T), At(R), At(B), 2},                 // 4
    {At(L), At(T), Div(L, Term::DivW, 1, 4), At(B), 0},                 // 5 1149
    {At(L), At(T), At(L, 100), At(T, 25), 0},                           // 6 1074, 1075, 1111..1113
    {At(L), At(T), At(R), At(T, 20), 0},                                // 7 lists with a header row
    {At(L), At(T), At(L, 60), At(T, 20), 0},                            // 8 1092
    {At(L, 20), At(T), At(R), At(T, 25), 0},                            // 9 1098..1101, 1137..1140
    {At(L), At(T), At(L, 80), At(T, 20), 0},                            // 10 menus and reports
    {At(L, 20), At(T), At(R), At(T, 20), 0},                            // 11 1128, 1129
    {At(L, 10), At(T), At(L, 80), At(T, 25), 0},                        // 12 1132
    {At(L, 40), At(T, 40), At(L, 80), At(T, 60), 0},                    // 13 1142
    {At(L), At(B, -20), At(L, 80), At(B), 0},                           // 14 1144
    {At(L, 30), At(T), At(R), At(T, 20), 0},                            // 15 1146
    {At(L), At(T), At(R), At(B), 0},                                    // 16 the rest
};

// Entries read as in kERDKinds: kind range, first region, count. Every kind that MockupItems
// handles needs its own entry above the last one. The range 1040 to 1190 gives the whole frame to
// cell 0, so a kind that fell through to it would have no point of the frame left for its items.
constexpr KindRegions kMockupKinds[] = {
    {1044, 1044, 0, 2},  {1046, 1046, 0, 2},  {1045, 1045, 2, 3},  {1047, 1047, 2, 3},  {1149, 1149, 5, 1},
    {1074, 1075, 6, 1},  {1111, 1113, 6, 1},  {1087, 1091, 7, 1},  {1102, 1102, 7, 1},  {1092, 1092, 8, 1},
    {1098, 1101, 9, 1},  {1137, 1140, 9, 1},  {1117, 1117, 10, 1}, {1119, 1119, 10, 1}, {1141, 1141, 10, 1},
    {1143, 1143, 10, 1}, {1120, 1120, 7, 1},  {1130, 1131, 7, 1},  {1128, 1129, 11, 1}, {1132, 1132, 12, 1},
    {1142, 1142, 13, 1}, {1144, 1144, 14, 1}, {1146, 1146, 15, 1}, {1040, 1190, 16, 1},
};

// Rows 20 high from row `first`, from `left` past L (`wide` from row 5 on).
void MockupRows(const CTableObject& t, Probe& p, int64_t first, int64_t left, int64_t wide)
{
    const Frame f(t.m_rcBounds);
    // Row i always starts at T + 20 * i, whatever row the loop begins with. For 1146, rows 1 to 4
    // start at L + 30 and rows from 5 on at L + 50.
    for (int64_t i = first; i < t.m_nRows; ++i)
        if (p.Element(f.L + (i >= 5 ? wide : left), f.T + 20 * i, f.R, f.T + 20 * i + 20, i))
            return;
}

// Columns 80 wide from column `first`, `shift` further right, from `top` to `bottom`.
void MockupColumns(const CTableObject& t, Probe& p, int64_t first, int64_t shift, int64_t top, int64_t bottom)
{
    const Frame f(t.m_rcBounds);
    // The position follows from the column number and not from the first column tried. In 1117,
    // column 1 starts at L + 80 + 20 = L + 100, while the kind's first region ends at L + 80, so
    // the 20 units between them name no cell.
    for (int64_t j = first; j < t.m_nColumns; ++j)
        if (p.Element(f.L + 80 * j + shift, top, f.L + 80 * j + shift + 80, bottom, j))
            return;
}

// Runs only when the kind's first region did not hold the point. It therefore looks for the
// further rows, columns or grid cells, and a kind without a case here has none.
void MockupItems(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const int64_t rows = t.m_nRows, columns = t.m_nColumns;
    // Tabs and icon grids share the frame out by the counts: without cells there is nothing.
    if (rows <= 0 || columns <= 0)
        return;
    switch (t.m_nTableKind) {
    case 1149: {
        // The width is cut into quarters however many columns there are. The first quarter was
        // already tried as cell 0, so the loop starts at 1; in a frame 200 wide, column 1 runs
        // from 50 to 100.
        const int64_t q = f.W / 4;
        for (int64_t j = 1; j < columns; ++j)
            if (p.Element(f.L + j * q, f.T, f.L + (j + 1) * q, f.B, j))
                return;
        return;
    }
    case 1074:
    case 1075:
    case 1102:
    case 1130:
    case 1131: MockupRows(t, p, 1, 0, 0); return;
    case 1087:
    case 1088:
    case 1089:
    case 1090:
    case 1091: MockupRows(t, p, 0, 0, 0); return;
    case 1120:
    case 1128:
    case 1129: MockupRows(t, p, 1, 20, 20); return;
    case 1146: MockupRows(t, p, 1, 30, 50); return;
    case 1092: {
        // Tabs share the width left of the 25-unit scroll buttons.
        const int64_t tab = (f.W - 25) / columns;
        // The loop starts at tab 0 although cell 0 has been tried, because that first region is
        // only 60 wide. In a frame 325 wide with four columns each tab is 75 wide, and this pass
        // picks up the remaining 15 units of the first.
        for (int64_t j = 0; j < columns; ++j)
            if (p.Element(f.L + j * tab, f.T, f.L + (j + 1) * tab, f.T + 20, j))
                return;
        return;
    }
    case 1117: MockupColumns(t, p, 1, 20, f.T, f.T + 25); return;
    case 1119: MockupColumns(t, p, 1, 0, f.T, f.T + 25); return;
    case 1143: MockupColumns(t, p, 0, 0, f.T, f.T + 20); return;
    case 1144: MockupColumns(t, p, 0, 0, f.B - 20, f.B); return;
    case 1141:
        // Cells have a fixed size of 80 by 20, so the grid's extent follows the row and column
        // counts and not the frame.
        for (int64_t j = 0; j < columns; ++j)
            for (int64_t i = 0; i < rows; ++i)
                if (p.Cell(f.L + 80 * j, f.T + 20 * i, f.L + 80 * j + 80, f.T + 20 * i + 20, i, j))
                    return;
        return;
    case 1142: {
        // The label strip under each icon of a grid that shares the frame out.
        const int64_t cw = f.W / columns, rh = f.H / rows;
        // The strip is the lowest quarter of a grid cell, without the cell's left quarter. Three
        // columns and two rows in a frame of 240 by 160 make cells of 80 by 80, and the first
        // strip covers x from 20 to 80 and y from 60 to 80.
        for (int64_t j = 0; j < columns; ++j)
            for (int64_t i = 0; i < rows; ++i)
                if (p.Cell(f.L + j * cw + cw / 4, f.T + i * rh + 3 * rh / 4, f.L + (j + 1) * cw, f.T + (i + 1) * rh,
                           i, j))
                    return;
        return;
    }
    default: return;
    }
}

// Tries the kind's first regions and, if none holds the point, its items. The kinds without cells
// have to be dropped before that: many lie within 1040 to 1190, and the last entry of kMockupKinds
// would give their whole frame to cell 0.
void MockupRegions(const CTableObject& t, Probe& p)
{
    for (const KindRange& k : kMockupsWithoutCells)
        if (InRange(t.m_nTableKind, k.lo, k.hi))
            return;
    if (!TryKindRegions(t, p, kMockupKinds, kMockupRegions))
        MockupItems(t, p);
}

// ---- Gantt charts: the task table, one row 25 high per task from 40 below the top, its
// columns at fixed offsets from the left; the gaps between some of them edit nothing.

void GanttRegions(const CTableObject& t, Probe& p)
{
    // The position in this list is the column number handed to the probe. The first 30 units and
    // the stretches from 220 to 250 and from 560 to 580 belong to no column.
    static constexpr struct {
        int32_t left, right; // right -1: to the frame's right edge
    } kColumns[] = {{30, 220}, {250, 330}, {330, 410}, {410, 490}, {490, 560}, {580, 700}, {700, -1}};
    const Frame f(t.m_rcBounds);
    // Leaves the header area out and keeps the division below from seeing a negative number, which
    // it would round toward zero and so toward row 0.
    if (p.Y() < f.T + 40)
        return;
    // The rows abut: only the one whose band holds the point can be hit.
    const int64_t r = (int64_t(p.Y()) - f.T - 40) / 25;
    if (r >= t.m_nRows)
        return;
    // A click 100 below the top gives (100 - 40) / 25 = 2, the row from T + 90 to T + 115. At 300
    // right of L it lands in column 1.
    const int64_t top = f.T + 40 + 25 * r;
    for (size_t c = 0; c < std::size(kColumns); ++c)
        if (p.Cell(f.L + kColumns[c].left, top, kColumns[c].right < 0 ? f.R : f.L + kColumns[c].right, top + 25, r,
                   int64_t(c)))
            return;
}

// ---- PERT nodes and timelines: boxes cut into thirds, quarters, halves and sixths.

constexpr Region kPertRegions[] = {
    // 1210: three fields, one, three
    {At(L), At(T), Div(L, Term::DivW, 1, 3), Div(T, Term::DivH, 1, 3), 0},
    {Div(L, Term::DivW, 1, 3), At(T), Div(L, Term::DivW, 2, 3), Div(T, Term::DivH, 1, 3), 1},
    {Div(L, Term::DivW, 2, 3), At(T), At(R), Div(T, Term::DivH, 1, 3), 2},
    {At(L), Div(T, Term::DivH, 1, 3), At(R), Div(T, Term::DivH, 2, 3), 3},
    {At(L), Div(T, Term::DivH, 2, 3), Div(L, Term::DivW, 1, 3), At(B), 4},
    {Div(L, Term::DivW, 1, 3), Div(T, Term::DivH, 2, 3), Div(L, Term::DivW, 2, 3), At(B), 5},
    {Div(L, Term::DivW, 2, 3), Div(T, Term::DivH, 2, 3), At(R), At(B), 6},
    // 1211 (7): one, two, two
    {At(L), At(T), At(R), Div(T, Term::DivH, 1, 3), 0},
    {At(L), Div(T, Term::DivH, 1, 3), Div(L, Term::DivW, 1, 2), Div(T, Term::DivH, 2, 3), 1},
    {Div(L, Term::DivW, 1, 2), Div(T, Term::DivH, 1, 3), At(R), Div(T, Term::DivH, 2, 3), 2},
    {At(L), Div(T, Term::DivH, 2, 3), Div(L, Term::DivW, 1, 2), At(B), 3},
    {Div(L, Term::DivW, 1, 2), Div(T, Term::DivH, 2, 3), At(R), At(B), 4},
    // 1212 (12): one, one, three, three
    {At(L), At(T), At(R), Div(T, Term::DivH, 1, 4), 0},
    {At(L), Div(T, Term::DivH, 1, 4), At(R), Div(T, Term::DivH, 1, 2), 1},
    {At(L), Div(T, Term::DivH, 1, 2), Div(L, Term::DivW, 1, 3), Div(T, Term::DivH, 3, 4), 2},
    {Div(L, Term::DivW, 1, 3), Div(T, Term::DivH, 1, 2), Div(L, Term::DivW, 2, 3), Div(T, Term::DivH, 3, 4), 3},
    {Div(L, Term::DivW, 2, 3), Div(T, Term::DivH, 1, 2), At(R), Div(T, Term::DivH, 3, 4), 4},
    {At(L), Div(T, Term::DivH, 3, 4), Div(L, Term::DivW, 1, 3), At(B), 5},
    {Div(L, Term::DivW, 1, 3), Div(T, Term::DivH, 3, 4), Div(L, Term::DivW, 2, 3), At(B), 6},
    {Div(L, Term::DivW, 2, 3), Div(T, Term::DivH, 3, 4), At(R), At(B), 7},
    // 1213 (20): one, three
    {At(L), At(T), At(R), Div(T, Term::DivH, 1, 2), 0},
    {At(L), Div(T, Term::DivH, 1, 2), Div(L, Term::DivW, 1, 3), At(B), 1},
    {Div(L, Term::DivW, 1, 3), Div(T, Term::DivH, 1, 2), Div(L, Term::DivW, 2, 3), At(B), 2},
    {Div(L, Term::DivW, 2, 3), Div(T, Term::DivH, 1, 2), At(R), At(B), 3},
    // 1215 (24): six full-height columns
    {At(L), At(T), Div(L, Term::DivW, 1, 6), At(B), 0},
    {Div(L, Term::DivW, 1, 6), At(T), Div(L, Term::DivW, 1, 3), At(B), 1},
    {Div(L, Term::DivW, 1, 3), At(T), Div(L, Term::DivW, 1, 2), At(B), 2},
    {Div(L, Term::DivW, 1, 2), At(T), Div(L, Term::DivW, 2, 3), At(B), 3},
    {Div(L, Term::DivW, 2, 3), At(T), Div(L, Term::DivW, 5, 6), At(B), 4},
    {Div(L, Term::DivW, 5, 6), At(T), At(R), At(B), 5},
    // 30: the whole frame; 31: below the 20-unit title
    {At(L), At(T), At(R), At(B), 0},
    {At(L), At(T, 20), At(R), At(B), 3},
};

// The start indices count through kPertRegions without a break, so a box added to one kind moves
// the start of all kinds after it. Kinds 1288 to 1290 use region 31, which names cell 3 and leaves
// the top 20 units without a cell.
constexpr KindRegions kPertKinds[] = {
    {1210, 1210, 0, 7},   {1211, 1211, 7, 5},   {1212, 1212, 12, 8},  {1213, 1213, 20, 4}, {1215, 1215, 24, 6},
    {1216, 1220, 30, 1},  {1291, 1291, 30, 1},  {1288, 1290, 31, 1},
};

// ---- Molecules: atom labels 40 x 30 at the corners of a ring.

void MoleculeRegions(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const float cx = 0.5f * float(f.L + f.R), cy = 0.5f * float(f.T + f.B);
    // The ring's radius is half the shorter side. Labels are centred on the ring, so they reach
    // past the frame: in a frame of 200 by 100 at the origin, the label at -90 degrees is centred
    // on (100, 0) and spans about 80 to 120 across and -15 to 15 down.
    const float r = 0.5f * float(std::min(f.W, f.H));
    auto label = [&](float degrees, int64_t cell) {
        const float a = Radians(degrees);
        const float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        return p.Element(Int(x - 20.0f), Int(y - 15.0f), Int(x + 20.0f), Int(y + 15.0f), cell);
    };
    // An angle's position in its array is the number of the cell it names, so reordering one would
    // send clicks to other cells. With y growing downward, angles run clockwise: 1231 starts at
    // the top, 1232 at the upper right, and 1233 at the bottom in steps of 72 degrees. Its last
    // angle, 378, is the same direction as 18.
    static constexpr float kSix1231[] = {-90.0f, -30.0f, 30.0f, 90.0f, 150.0f, 210.0f};
    static constexpr float kSix1232[] = {-60.0f, 0.0f, 60.0f, 120.0f, 180.0f, 240.0f};
    static constexpr float kFive1233[] = {90.0f, 162.0f, 234.0f, 306.0f, 378.0f};
    // The span only refers to its array. That holds here because the arrays are static; a kind not
    // listed leaves before the loop.
    std::span<const float> angles;
    switch (t.m_nTableKind) {
    case 1231: angles = kSix1231; break;
    case 1232: angles = kSix1232; break;
    case 1233: angles = kFive1233; break;
    case 1251:
    case 1252:
    case 1253:
    case 1254: p.Element(Int(cx - 20.0f), Int(cy - 15.0f), Int(cx + 20.0f), Int(cy + 15.0f), 0); return;
    default: return;
    }
    for (size_t i = 0; i < angles.size(); ++i)
        if (label(angles[i], int64_t(i)))
            return;
}

// ---- Chemical formulas: runs as wide as the height per character, subscripts a third of it.

void FormulaRegions(const CTableObject& t, Probe& p)
{
    const Frame f(t.m_rcBounds);
    const int64_t L = f.L, T = f.T, R = f.R, B = f.B, H = f.H;
    // The text of cell k, an empty one standing for the kind's default.
    auto len = [&](int64_t k, const char16_t* fallback) {
        const QString text = t.CellTextAt(k);
        // Sizes count UTF-16 units, and each one is given a full frame height of width. An empty
        // cell takes as much room as its default text, so the later runs do not move when that
        // default stands in.
        return int64_t(text.isEmpty() ? QString::fromUtf16(fallback).size() : text.size());
    };
    // The calls in a case follow each other without testing the result, relying on the probe to
    // keep the first region that held the point. Runs measured from L can grow into those anchored
    // at R, and then the order of the calls decides.
    switch (t.m_nTableKind) {
    case 1311:
    case 1337: p.Element(L, T, R, B, 0); return;
    case 1312:
        p.Element(L, T, R - H / 3 - 20, B, 0);
        // The subscript begins a third of the height down. For H = 30 it covers the last 30 units
        // from T + 10, and the space above it names no cell.
        p.Element(R - H / 3 - 20, T + H / 3, R, B, 1);
        return;
    case 1313:
    case 1314:
    case 1315: {
        const char16_t* s2 = t.m_nTableKind == 1313 ? u"O" : t.m_nTableKind == 1314 ? u"SO" : u"(SO";
        const char16_t* s0 = t.m_nTableKind == 1315 ? u"Fe" : u"H";
        // a is where the first text would end at a full height per character, and b adds the text
        // of cell 2. In 1313 with empty cells and H = 30, a = 30 and b = 60: cell 0 runs from 0 to
        // 20, the subscript from 20 to 40 and cell 2 from 40 to 70.
        const int64_t a = H * len(0, s0), b = H * (len(2, s2) + len(0, s0));
        p.Element(L, T, L + a - H / 3, B, 0);
        p.Element(L + a - H / 3, T + H / 3, L + a + H / 3, B, 1);
        p.Element(L + a + H / 3, T, L + b + H / 3, B, 2);
        if (t.m_nTableKind == 1314)
            p.Element(R - H, T + H / 3, R, B, 3);
        // The region of cell 3 starts at L + b, a third of the height inside the one of cell 2.
        // Cell 2 is tried first and keeps the shared strip.
        if (t.m_nTableKind == 1315) {
            p.Element(L + b, T + H / 3, L + b + 2 * H / 3, B, 3);
            p.Element(R - 20, T + H / 3, R, B, 4);
        }
        return;
    }
    case 1316: {
        // Two lowered runs follow the first text. With the default of three characters and H = 30,
        // a is 90: cell 0 ends at 75, cell 1 runs to 95, cell 2 to 120, and cell 3 starts there at
        // H * (n0 + 1).
        const int64_t n0 = len(0, u"(NH"), a = H * n0;
        p.Element(L, T, L + a - H / 2, B, 0);
        p.Element(L + a - H / 2, T + H / 3, L + a + H / 6, B, 1);
        p.Element(L + a + H / 6, T + H / 3, L + a + H, B, 2);
        p.Element(L + H * (n0 + 1), T, L + H * (len(3, u"SO") + n0 + 1), B, 3);
        p.Element(R - 20, T + H / 3, R, B, 4);
        return;
    }
    case 1317: {
        // With empty cells and H = 30, a = 90 and b = 120. The runs then end at 75, 95, 120, 130
        // and 160 for cells 0 to 4, and cell 5 takes the last 20 units before R.
        const int64_t n0 = len(0, u"NaC"), n2 = len(2, u"H"), a = H * n0, b = H * (n2 + n0);
        p.Element(L, T, L + a - H / 2, B, 0);
        p.Element(L + a - H / 2, T + H / 3, L + a + H / 6, B, 1);
        p.Element(L + a + H / 6, T, L + b, B, 2);
        p.Element(L + b, T + H / 3, L + b + H / 3, B, 3);
        p.Element(L + b + H / 3, T, L + H * (len(4, u"C") + n2 + n0) + H / 3, B, 4);
        p.Element(R - 20, T + H / 3, R, B, 5);
        return;
    }
    case 1318:
        p.Element(L, T, R - H / 3 - 20, B, 0);
        // A superscript: two thirds of the height, raised 3 above the frame. For H = 30 it runs
        // from T - 3 to T + 17, so a click just over the frame can still reach it.
        p.Element(R - H / 3 - 20, T - 3, R, T + 2 * H / 3 - 3, 1);
        return;
    case 1319:
        p.Element(L, T, R - H / 3 - 20, B, 0);
        // The subscript sits between the text and the superscript; with H = 30 it takes R - 30 to
        // R - 20 and the superscript the last 20.
        p.Element(R - H / 3 - 20, T + H / 3, R - 20, B, 1);
        p.Element(R - 20, T - 3, R, T + 2 * H / 3 - 3, 2);
        return;
    case 1320: {
        // With empty cells and H = 30, a = 30 and b = 90: cell 0 ends at 20, the first subscript
        // at 40, cell 2 at 90 and the second subscript at 100. The superscript is anchored at R
        // and does not depend on the text lengths.
        const int64_t n0 = len(0, u"H"), a = H * n0, b = H * (len(2, u"PO") + n0);
        p.Element(L, T, L + a - H / 3, B, 0);
        p.Element(L + a - H / 3, T + H / 3, L + a + H / 3, B, 1);
        p.Element(L + a + H / 3, T, L + b, B, 2);
        p.Element(L + b, T + H / 3, L + b + H / 3, B, 3);
        p.Element(R - H, T - 3, R, T + H / 3, 4);
        return;
    }
    case 1331:
    case 1334: p.Element(L, T, R - 10, T + H / 2, 0); return;
    case 1332:
    case 1338:
        // Two lines of half the height each, both stopping 10 short of the right edge.
        p.Element(L, T, R - 10, T + H / 2, 0);
        p.Element(L, T + H / 2, R - 10, B, 1);
        return;
    default: return;
    }
}

// Tries a family's regions and hands the first that held the point to the table.
TableCellRecord* HitBy(CTableObject& t, CRect& rcCell, int32_t x, int32_t y, void (*regions)(const CTableObject&, Probe&),
                       CTableObject::HitEdit edit)
{
    // The probe carries the point and the outcome through the region function, which returns
    // nothing itself. The table is passed to it as const, so changes to the edit state are left to
    // TakeHit.
    Probe p(t, x, y);
    regions(t, p);
    return t.TakeHit(p.Result(), rcCell, edit);
}

} // namespace

// The one family here that passes HitEdit::Cell; the others pass HitEdit::Leave.
TableCellRecord* CTableObject::LifelineCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    return HitBy(*this, rcCell, x, y, LifelineRegions, HitEdit::Cell);
}

TableCellRecord* CTableObject::ERDCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    return HitBy(*this, rcCell, x, y, ERDRegions, HitEdit::Leave);
}

TableCellRecord* CTableObject::UMLCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    return HitBy(*this, rcCell, x, y, UMLRegions, HitEdit::Leave);
}

TableCellRecord* CTableObject::SysMLCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    return HitBy(*this, rcCell, x, y, SysMLRegions, HitEdit::Leave);
}

// Kinds below 918 go through RowItemRegions and name rows. From 918 on the probe is not used, and
// this method sets the edit state and the rectangle itself.
TableCellRecord* CTableObject::RowItemCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    if (m_nTableKind >= 918) {
        // A single item: the whole frame edits cell 0 as a cell.
        const CRect frame = m_rcBounds;
        TableCellRecord* cell = CellAtIndex(0);
        // Both checks come before the first assignment, so a miss or a table without cell 0
        // returns null with rcCell and the edit position as they were.
        if (!cell || !frame.PtInRect(CPoint(x, y)))
            return nullptr;
        m_nHeaderEdit = 0;
        m_editCell.nRow = 0;
        m_editCell.nColumn = 0;
        rcCell = frame;
        return cell;
    }
    return HitBy(*this, rcCell, x, y, RowItemRegions, HitEdit::Leave);
}

TableCellRecord* CTableObject::MockupCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    return HitBy(*this, rcCell, x, y, MockupRegions, HitEdit::Leave);
}

TableCellRecord* CTableObject::GanttChartCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    return HitBy(*this, rcCell, x, y, GanttRegions, HitEdit::Leave);
}

TableCellRecord* CTableObject::PertChartCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    // HitBy takes a plain function pointer, to which only a lambda without captures converts. The
    // two tables can still be used inside because they live at namespace scope.
    return HitBy(
        *this, rcCell, x, y, [](const CTableObject& t, Probe& p) { TryKindRegions(t, p, kPertKinds, kPertRegions); },
        HitEdit::Leave);
}

TableCellRecord* CTableObject::MoleculeCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    return HitBy(*this, rcCell, x, y, MoleculeRegions, HitEdit::Leave);
}

TableCellRecord* CTableObject::ChemicalFormulaCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    return HitBy(*this, rcCell, x, y, FormulaRegions, HitEdit::Leave);
}
