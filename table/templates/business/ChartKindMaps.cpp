// The dispatchers of the business charts: one lookup in a kind map, one call.
//
// A chart family plugs in by declaring its drawers in CTableObject.h (one block per family)
// and putting `&CTableObject::DrawXxx` in place of nullptr in its rows below; nothing else
// changes. Kind 924 follows whatever drawer kind 801 gets.
#include "table/templates/business/ChartKindMaps.h"

#include <array>

namespace {

// Both ends of a row are inclusive, and a row must start one past the end of the row before it, or
// the build stops at the assertions below. A drawer for a kind inside a gap therefore splits that
// gap: giving 775 one turns 771 to 782 into 771 to 774, 775 and 776 to 782. The name is a plain
// string that nothing here compares with the member pointer beside it, so renaming a drawer means
// changing both.
static constexpr ChartKindRow kMarketingChartRows[] = {
    // Circular charts: the circular pane shows eighteen items.
    {753, 753, "DrawCircularChart753", &CTableObject::DrawCircularChart753},
    {754, 754, "DrawCircularChart754", &CTableObject::DrawCircularChart754},
    {755, 755, "DrawCircularChart755", &CTableObject::DrawCircularChart755},
    {756, 756, "DrawCircularChart756", &CTableObject::DrawCircularChart756},
    {757, 757, "DrawCircularChart757", &CTableObject::DrawCircularChart757},
    {758, 758, "DrawCircularChart758", &CTableObject::DrawCircularChart758},
    {759, 759, "DrawCircularChart759", &CTableObject::DrawCircularChart759},
    {760, 760, "DrawCircularChart760", &CTableObject::DrawCircularChart760},
    {761, 761, "DrawCircularChart761", &CTableObject::DrawCircularChart761},
    {762, 762, "DrawCircularChart762", &CTableObject::DrawCircularChart762},
    {763, 763, "DrawCircularChart763", &CTableObject::DrawCircularChart763},
    {764, 764, "DrawCircularChart764", &CTableObject::DrawCircularChart764},
    {765, 765, "DrawCircularChart765", &CTableObject::DrawCircularChart765},
    {766, 766, "DrawCircularChart766", &CTableObject::DrawCircularChart766},
    {767, 767, "DrawCircularChart767", &CTableObject::DrawCircularChart767},
    {768, 768, "DrawCircularChart768", &CTableObject::DrawCircularChart768},
    {769, 769, "DrawCircularChart769", &CTableObject::DrawCircularChart769},
    {770, 770, "DrawCircularChart770", &CTableObject::DrawCircularChart770},
    // Kinds the circular pane never creates.
    {771, 782, nullptr, nullptr},
    // Matrix charts, SWOT, 3D matrices and single nodes.
    {783, 783, "DrawMatrixChart783", &CTableObject::DrawMatrixChart783},
    {784, 784, "DrawMatrixChart784", &CTableObject::DrawMatrixChart784},
    {785, 785, "DrawMatrixChart785", &CTableObject::DrawMatrixChart785},
    {786, 786, "DrawMatrixChart786", &CTableObject::DrawMatrixChart786},
    {787, 787, "DrawMatrixChart787", &CTableObject::DrawMatrixChart787},
    {788, 788, "DrawMatrixChart788", &CTableObject::DrawMatrixChart788},
    {789, 789, "DrawMatrixChart789", &CTableObject::DrawMatrixChart789},
    {790, 790, "DrawMatrixChart790", &CTableObject::DrawMatrixChart790},
    {791, 791, "DrawMatrixChart791", &CTableObject::DrawMatrixChart791},
    {792, 792, "DrawMatrixChart792", &CTableObject::DrawMatrixChart792},
    {793, 793, "DrawMatrixChart793", &CTableObject::DrawMatrixChart793},
    {794, 794, "DrawMatrixChart794", &CTableObject::DrawMatrixChart794},
    {795, 795, "DrawMatrixChart795", &CTableObject::DrawMatrixChart795},
    {796, 796, "DrawMatrixChart796", &CTableObject::DrawMatrixChart796},
    {797, 797, "DrawMatrixChart797", &CTableObject::DrawMatrixChart797},
    {798, 798, "DrawMatrixChart798", &CTableObject::DrawMatrixChart798},
    {799, 799, "DrawMatrixChart799", &CTableObject::DrawMatrixChart799},
    {800, 800, "DrawMatrixChart800", &CTableObject::DrawMatrixChart800},
    {801, 801, "DrawMatrixChart801", &CTableObject::DrawMatrixChart801},
    {802, 802, "DrawMatrixChart802", &CTableObject::DrawMatrixChart802},
    {803, 812, nullptr, nullptr},
    // Step charts.
    {813, 813, "DrawStepChart813", &CTableObject::DrawStepChart813},
    {814, 814, "DrawStepChart814", &CTableObject::DrawStepChart814},
    {815, 815, "DrawStepChart815", &CTableObject::DrawStepChart815},
    {816, 816, "DrawStepChart816", &CTableObject::DrawStepChart816},
    {817, 817, "DrawStepChart817", &CTableObject::DrawStepChart817},
    {818, 818, "DrawStepChart818", &CTableObject::DrawStepChart818},
    {819, 819, "DrawStepChart819", &CTableObject::DrawStepChart819},
    {820, 820, "DrawStepChart820", &CTableObject::DrawStepChart820},
    {821, 821, "DrawStepChart821", &CTableObject::DrawStepChart821},
    {822, 822, "DrawStepChart822", &CTableObject::DrawStepChart822},
    {823, 823, "DrawStepChart823", &CTableObject::DrawStepChart823},
    {824, 824, "DrawStepChart824", &CTableObject::DrawStepChart824},
    {825, 825, "DrawStepChart825", &CTableObject::DrawStepChart825},
    {826, 826, "DrawStepChart826", &CTableObject::DrawStepChart826},
    {827, 827, "DrawStepChart827", &CTableObject::DrawStepChart827},
    {828, 828, "DrawStepChart828", &CTableObject::DrawStepChart828},
    {829, 829, "DrawStepChart829", &CTableObject::DrawStepChart829},
    {830, 830, "DrawStepChart830", &CTableObject::DrawStepChart830},
    {831, 831, "DrawStepChart831", &CTableObject::DrawStepChart831},
    {832, 832, "DrawStepChart832", &CTableObject::DrawStepChart832},
    // Segment charts (the "5-Piece" pane).
    {833, 833, "DrawSegmentChart833", &CTableObject::DrawSegmentChart833},
    {834, 834, "DrawSegmentChart834", &CTableObject::DrawSegmentChart834},
    {835, 835, "DrawSegmentChart835", &CTableObject::DrawSegmentChart835},
    {836, 836, "DrawSegmentChart836", &CTableObject::DrawSegmentChart836},
    {837, 837, "DrawSegmentChart837", &CTableObject::DrawSegmentChart837},
    {838, 838, "DrawSegmentChart838", &CTableObject::DrawSegmentChart838},
    {839, 839, "DrawSegmentChart839", &CTableObject::DrawSegmentChart839},
    {840, 840, "DrawSegmentChart840", &CTableObject::DrawSegmentChart840},
    {841, 841, "DrawSegmentChart841", &CTableObject::DrawSegmentChart841},
    {842, 842, nullptr, nullptr},
    // Venn charts.
    {843, 843, "DrawVennChart843", &CTableObject::DrawVennChart843},
    {844, 844, "DrawVennChart844", &CTableObject::DrawVennChart844},
    {845, 845, "DrawVennChart845", &CTableObject::DrawVennChart845},
    {846, 846, "DrawVennChart846", &CTableObject::DrawVennChart846},
    {847, 847, "DrawVennChart847", &CTableObject::DrawVennChart847},
    {848, 848, "DrawVennChart848", &CTableObject::DrawVennChart848},
    {849, 849, "DrawVennChart849", &CTableObject::DrawVennChart849},
    {850, 850, "DrawVennChart850", &CTableObject::DrawVennChart850},
    {851, 851, "DrawVennChart851", &CTableObject::DrawVennChart851},
    {852, 852, nullptr, nullptr},
    // Pyramid charts.
    {853, 853, "DrawPyramidChart853", &CTableObject::DrawPyramidChart853},
    {854, 854, "DrawPyramidChart854", &CTableObject::DrawPyramidChart854},
    {855, 855, "DrawPyramidChart855", &CTableObject::DrawPyramidChart855},
    {856, 856, "DrawPyramidChart856", &CTableObject::DrawPyramidChart856},
    {857, 857, "DrawPyramidChart857", &CTableObject::DrawPyramidChart857},
    {858, 858, "DrawPyramidChart858", &CTableObject::DrawPyramidChart858},
    // List charts: one drawer tells the symbol kinds apart by the kind.
    {859, 859, "DrawNumberListChart", &CTableObject::DrawNumberListChart},
    {860, 860, "DrawAlphabetListChart", &CTableObject::DrawAlphabetListChart},
    {861, 875, "DrawSymbolListChart", &CTableObject::DrawSymbolListChart},
    // Marketing curves.
    {876, 876, "DrawMarketingCurve876", &CTableObject::DrawMarketingCurve876},
    {877, 877, "DrawMarketingCurve877", &CTableObject::DrawMarketingCurve877},
    {878, 878, "DrawMarketingCurve878", &CTableObject::DrawMarketingCurve878},
    {879, 902, nullptr, nullptr},
    // Organisation charts: photo cards, text boxes and branch levels.
    {903, 903, "DrawOrganizationChart903", &CTableObject::DrawOrganizationChart903},
    {904, 904, "DrawOrganizationChart904", &CTableObject::DrawOrganizationChart904},
    {905, 905, "DrawOrganizationChart905", &CTableObject::DrawOrganizationChart905},
    {906, 906, "DrawOrganizationChart906", &CTableObject::DrawOrganizationChart906},
    {907, 907, "DrawOrganizationChart907", &CTableObject::DrawOrganizationChart907},
    {908, 908, "DrawOrganizationChart908", &CTableObject::DrawOrganizationChart908},
    {909, 909, "DrawOrganizationChart909", &CTableObject::DrawOrganizationChart909},
    {910, 910, "DrawOrganizationChart910", &CTableObject::DrawOrganizationChart910},
    {911, 911, "DrawOrganizationChart911", &CTableObject::DrawOrganizationChart911},
    {912, 912, "DrawOrganizationChart912", &CTableObject::DrawOrganizationChart912},
    {913, 913, "DrawOrganizationChart913", &CTableObject::DrawOrganizationChart913},
    {914, 914, "DrawOrganizationChart914", &CTableObject::DrawOrganizationChart914},
    {915, 915, "DrawOrganizationChart915", &CTableObject::DrawOrganizationChart915},
    {916, 916, "DrawOrganizationChart916", &CTableObject::DrawOrganizationChart916},
    {917, 917, "DrawOrganizationChart917", &CTableObject::DrawOrganizationChart917},
    {918, 918, "DrawOrganizationChart918", &CTableObject::DrawOrganizationChart918},
    {919, 919, "DrawOrganizationChart919", &CTableObject::DrawOrganizationChart919},
    {920, 920, "DrawOrganizationChart920", &CTableObject::DrawOrganizationChart920},
};

// The row of 924 leaves its drawer null and gives 801 as its last value, which DrawersOf resolves
// when it builds the lookup array. Code that reads this row directly sees the null, so the drawer
// to call has to come from ChartShapeDrawerOf. Kinds 942 to 956 are a gap and end up with a null
// drawer.
static constexpr ChartKindRow kChartShapeRows[] = {
    // The rectangular prism drawn by the single-node matrix drawer, below the title band.
    {924, 924, "DrawMatrixChart801", nullptr, 801},
    // 3D solids.
    {925, 925, "Draw3DShape925", &CTableObject::Draw3DShape925},
    {926, 926, "Draw3DShape926", &CTableObject::Draw3DShape926},
    {927, 927, "Draw3DShape927", &CTableObject::Draw3DShape927},
    {928, 928, "Draw3DShape928", &CTableObject::Draw3DShape928},
    {929, 929, "Draw3DShape929", &CTableObject::Draw3DShape929},
    {930, 930, "Draw3DShape930", &CTableObject::Draw3DShape930},
    {931, 931, "Draw3DShape931", &CTableObject::Draw3DShape931},
    {932, 932, "Draw3DShape932", &CTableObject::Draw3DShape932},
    {933, 933, "Draw3DShape933", &CTableObject::Draw3DShape933},
    {934, 934, "Draw3DShape934", &CTableObject::Draw3DShape934},
    {935, 935, "Draw3DShape935", &CTableObject::Draw3DShape935},
    {936, 936, "Draw3DShape936", &CTableObject::Draw3DShape936},
    {937, 937, "Draw3DShape937", &CTableObject::Draw3DShape937},
    {938, 938, "Draw3DShape938", &CTableObject::Draw3DShape938},
    {939, 939, "Draw3DShape939", &CTableObject::Draw3DShape939},
    {940, 940, "Draw3DShape940", &CTableObject::Draw3DShape940},
    {941, 941, "Draw3DShape941", &CTableObject::Draw3DShape941},
    {942, 956, nullptr, nullptr},
    // 2D shapes: one drawer tells the 24 kinds apart by the kind.
    {957, 980, "Draw2DShape", &CTableObject::Draw2DShape},
};

// Each map's rows run through its kinds in order, without a hole or an overlap.
template <size_t N>
constexpr bool CoversInOrder(const ChartKindRow (&rows)[N], int32_t first, int32_t last)
{
    // The kind the coming row has to start with. After the row 770 to 770 it is 771, and the gap
    // row 771 to 782 then moves it to 783.
    int32_t next = first;
    for (const ChartKindRow& r : rows) {
        // A start above `next` leaves a hole and a start below it overlaps the row before. The
        // second test catches a reversed row: one from 771 to 770 would leave `next` at 771 and
        // pass unnoticed while covering no kind.
        if (r.first != next || r.last < r.first)
            return false;
        // The row fields are 16 bits wide, but the sum is done in int, so stepping past the last
        // kind cannot wrap.
        next = r.last + 1;
    }
    // Rows that stop early or run past the map fail here: the marketing rows end at 920, so `next`
    // must be 921.
    return next == last + 1;
}
// Checked while compiling, so a bad edit to the rows never reaches a paint. DrawersOf relies on
// it: it subtracts the first kind from the kinds in the rows and uses the result as an array
// index.
static_assert(CoversInOrder(kMarketingChartRows, kFirstMarketingChartKind, kLastMarketingChartKind));
// The shape map starts at 924, not right after the marketing map. Kinds 921 to 923 belong to
// neither, so both lookups give null for them.
static_assert(CoversInOrder(kChartShapeRows, kFirstChartShapeKind, kLastChartShapeKind));

// A linear scan with inclusive bounds. Because the rows never overlap, the first match is the only
// one. A kind inside a gap still yields a row, one with null name and drawer, so a non-null result
// doesn't mean that the kind can be drawn. The pointer leads into the static table, stays valid
// for the whole run and must not be freed.
template <size_t N>
const ChartKindRow* RowOf(const ChartKindRow (&rows)[N], int32_t kind)
{
    for (const ChartKindRow& r : rows)
        if (kind >= r.first && kind <= r.last)
            return &r;
    // Reached only for kinds outside the map, since its rows leave no hole.
    return nullptr;
}

// The drawer of every kind, indexed by kind minus the map's first kind.
template <size_t Count, size_t N>
constexpr std::array<ChartDrawer, Count> DrawersOf(const ChartKindRow (&rows)[N], int32_t first)
{
    // Value initialisation sets every entry to null, the value that makes the dispatchers paint
    // nothing.
    std::array<ChartDrawer, Count> drawers{};
    for (const ChartKindRow& r : rows)
        for (int32_t k = r.first; k <= r.last; ++k) {
            // Starts from the row's own drawer, which a non-zero `sameAs` then replaces with that
            // of the marketing row holding that kind. For 924 it starts null, the scan finds the
            // row of 801 and the entry becomes DrawMatrixChart801. The search covers the marketing
            // rows whichever map is being built, and it goes one step only: a `sameAs` in the row
            // it finds is not followed.
            ChartDrawer d = r.drawer;
            if (r.sameAs != 0)
                for (const ChartKindRow& m : kMarketingChartRows)
                    if (r.sameAs >= m.first && r.sameAs <= m.last)
                        d = m.drawer;
            // A row that spans several kinds repeats its drawer once per kind. In the shape map
            // 957 to 980 fill entries 33 to 56, all with Draw2DShape.
            drawers[size_t(k - first)] = d;
        }
    return drawers;
}

// Built at compile time, so a paint costs one array read and no row scan. The entry count is given
// explicitly because it follows from the kind constants, while the number of rows is deduced from
// the table.
constexpr auto kMarketingChartDrawers =
    DrawersOf<kLastMarketingChartKind - kFirstMarketingChartKind + 1>(kMarketingChartRows, kFirstMarketingChartKind);
// Needs the marketing rows as well as its own, because the entry of 924 is taken from them.
constexpr auto kChartShapeDrawers =
    DrawersOf<kLastChartShapeKind - kFirstChartShapeKind + 1>(kChartShapeRows, kFirstChartShapeKind);
// These sizes come from the kind constants, 920 - 753 + 1 and 980 - 924 + 1, and not from the
// rows. Moving an end of a map therefore means changing its constant, its rows and the count here
// together.
static_assert(kMarketingChartDrawers.size() == 168 && kChartShapeDrawers.size() == 57);

} // namespace

// The span views the static table without copying it, so it stays valid after the call. It
// includes the gap rows, whose name is null.
std::span<const ChartKindRow> MarketingChartRows() { return kMarketingChartRows; }
std::span<const ChartKindRow> ChartShapeRows() { return kChartShapeRows; }
// Asked for 775 this gives the gap row 771 to 782 rather than null, so callers have to test the
// name or drawer as well as the pointer.
const ChartKindRow* MarketingChartRowOf(int32_t kind) { return RowOf(kMarketingChartRows, kind); }
// For 924 the row found has a null drawer although the kind is drawn; its `sameAs` tells where the
// drawer comes from.
const ChartKindRow* ChartShapeRowOf(int32_t kind) { return RowOf(kChartShapeRows, kind); }

// Null has two causes that the caller cannot tell apart: a kind outside the map and a kind in a
// gap. MarketingChartRowOf does tell them apart.
ChartDrawer MarketingChartDrawerOf(int32_t kind)
{
    // Has to come before the subtraction: 752 - 753 is -1, which as a size_t would index far
    // beyond the array.
    if (kind < kFirstMarketingChartKind || kind > kLastMarketingChartKind)
        return nullptr;
    // Kind 801 reads entry 48, and the last kind, 920, reads entry 167.
    return kMarketingChartDrawers[size_t(kind - kFirstMarketingChartKind)];
}

// Unlike the row lookup, this gives 924 its borrowed drawer, already resolved in the array.
ChartDrawer ChartShapeDrawerOf(int32_t kind)
{
    // The same guard as for the marketing map; 923 would otherwise turn into a huge index.
    if (kind < kFirstChartShapeKind || kind > kLastChartShapeKind)
        return nullptr;
    // Kind 924 reads entry 0 and 980 reads entry 56.
    return kChartShapeDrawers[size_t(kind - kFirstChartShapeKind)];
}

// The drawer receives only the graphics object. One that serves several kinds, such as
// DrawSymbolListChart for 861 to 875, has to read the kind from the table itself.
void CTableObject::DrawMarketingChart(Gdiplus::Graphics* pGraphics)
{
    // A null drawer means nothing to paint and is no error. The graphics pointer is tested here
    // because drawers such as DrawCircularChart760 dereference it without a test of their own.
    if (const ChartDrawer drawer = MarketingChartDrawerOf(m_nTableKind); drawer && pGraphics)
        (this->*drawer)(pGraphics);
}

// For kind 924 this runs DrawMatrixChart801 with `m_nTableKind` still 924, so a change to that
// drawer affects both kinds.
void CTableObject::DrawChartShape(Gdiplus::Graphics* pGraphics)
{
    // Both conditions must hold before the call, since calling through a null member pointer is
    // undefined.
    if (const ChartDrawer drawer = ChartShapeDrawerOf(m_nTableKind); drawer && pGraphics)
        (this->*drawer)(pGraphics);
}
