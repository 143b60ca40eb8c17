// Which cell of a mock-up a click lands on: the place where the kind writes that cell's
// text. Kinds whose texts do not come from cells (keyboards, icons, the loading icon, the
// stepper, the page control, voice messages, the clocks and pickers) have no cell to edit.
#include "table/CTableObject.h"

#include "core/FloatToInt.h"

#include <algorithm>
#include <iterator>

namespace {

// How a kind lays its cells out over the drawing area.
enum class CellLayout : uint8_t {
    Whole,     // cell 0 over the whole area
    Halves,    // cells 0 and 1 in the halves of the width
    Thirds,    // cells 0 to 2 in the thirds of the width
    Rows,      // cell i in the 20-pixel row i from the top
    Columns80, // cell j in the 80-pixel column j from the left
    Report,    // rows of 20 and columns of 80
    IconGrid,  // the area divided by the rows and columns
    Quarters,  // cell j in the quarter j of the width
    Tabs,      // cell j in tab j of the width less 20
};

struct KindLayout {
    int32_t first, last;
    CellLayout layout;
};

constexpr KindLayout kLayouts[] = {
    {1040, 1041, CellLayout::Whole},     {1044, 1044, CellLayout::Halves},    {1045, 1045, CellLayout::Thirds},   {1046, 1046, CellLayout::Halves},
    {1047, 1047, CellLayout::Thirds},   {1048, 1049, CellLayout::Whole},
    {1052, 1053, CellLayout::Whole},     {1059, 1060, CellLayout::Whole},    {1063, 1065, CellLayout::Whole},
    {1069, 1071, CellLayout::Whole},     {1073, 1073, CellLayout::Whole},    {1074, 1075, CellLayout::Rows},
    {1076, 1077, CellLayout::Whole},     {1087, 1091, CellLayout::Rows},     {1092, 1092, CellLayout::Tabs},
    {1096, 1101, CellLayout::Whole},     {1102, 1102, CellLayout::Rows},     {1105, 1106, CellLayout::Whole},
    {1108, 1109, CellLayout::Whole},     {1111, 1113, CellLayout::Whole},    {1117, 1117, CellLayout::Columns80},
    {1119, 1119, CellLayout::Columns80}, {1120, 1120, CellLayout::Rows},     {1121, 1127, CellLayout::Whole},
    {1128, 1131, CellLayout::Rows},      {1132, 1132, CellLayout::Whole},    {1137, 1140, CellLayout::Whole},
    {1141, 1141, CellLayout::Report},    {1142, 1142, CellLayout::IconGrid}, {1143, 1144, CellLayout::Columns80},
    {1146, 1146, CellLayout::Rows},      {1149, 1149, CellLayout::Quarters}, {1161, 1162, CellLayout::Whole},
    {1174, 1174, CellLayout::Whole},
};

const KindLayout* LayoutOf(int32_t kind)
{
    const auto it = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                 [kind](const KindLayout& l) { return kind >= l.first && kind <= l.last; });
    return it == std::end(kLayouts) ? nullptr : it;
}

// A cell's place in drawing-area units: its index and its box.
struct Place {
    int64_t index = -1;
    int64_t left = 0, top = 0, width = 0, height = 0;
};

// Which of `count` parts `part` long from an edge holds the point `at` from that edge.
bool PartAt(int64_t at, int64_t part, int64_t count, int64_t& index)
{
    if (part <= 0 || at < 0)
        return false;
    index = at / part;
    return index < count;
}

Place PlaceAt(CellLayout layout, const CTableObject& t, int64_t x, int64_t y, int64_t W, int64_t H)
{
    const int64_t rows = t.m_nRows, columns = t.m_nColumns;
    Place p;
    int64_t i = 0, j = 0;
    switch (layout) {
    case CellLayout::Whole: p = {0, 0, 0, W, H}; break;
    case CellLayout::Halves:
    case CellLayout::Thirds: {
        const int64_t n = layout == CellLayout::Halves ? 2 : 3;
        if (PartAt(x * n, W, n, j))
            p = {j, j * W / n, 0, W / n, H};
        break;
    }
    case CellLayout::Rows:
        if (PartAt(y, 20, rows, i))
            p = {i, 0, 20 * i, W, 20};
        break;
    case CellLayout::Columns80:
        if (PartAt(x, 80, columns, j))
            p = {j, 80 * j, 0, 80, H};
        break;
    case CellLayout::Report:
        if (PartAt(x, 80, columns, j) && PartAt(y, 20, rows, i))
            p = {i * columns + j, 80 * j, 20 * i, 80, 20};
        break;
    case CellLayout::IconGrid:
        if (rows > 0 && columns > 0 && PartAt(x, W / columns, columns, j) && PartAt(y, H / rows, rows, i))
            p = {i * columns + j, j * (W / columns), i * (H / rows), W / columns, H / rows};
        break;
    case CellLayout::Quarters:
        if (PartAt(4 * x, W, std::min<int64_t>(columns, 4), j))
            p = {j, j * W / 4, 0, W / 4, H};
        break;
    case CellLayout::Tabs:
        if (columns > 0 && y < 20 && PartAt(x, (W - 20) / columns, columns, j))
            p = {j, j * ((W - 20) / columns), 0, (W - 20) / columns, 20};
        break;
    }
    return p;
}

} // namespace

TableCellRecord* CTableObject::MockupCellFromPoint(CRect& rcCell, int32_t x, int32_t y)
{
    const KindLayout* layout = LayoutOf(m_nTableKind);
    if (!layout || !m_rcBounds.PtInRect(CPoint(x, y)))
        return nullptr;
    ComputeGridArea();
    const int64_t left = int64_t(m_rcBounds.left) + TruncToInt(m_fGridX);
    const int64_t top = int64_t(m_rcBounds.top) + TruncToInt(m_fGridY);
    const Place p = PlaceAt(layout->layout, *this, x - left, y - top, m_nGridWidth, m_nGridHeight);
    TableCellRecord* cell = CellAtIndex(p.index);
    if (cell)
        rcCell = CRect(int32_t(left + p.left), int32_t(top + p.top), int32_t(left + p.left + p.width),
                       int32_t(top + p.top + p.height));
    return cell;
}
