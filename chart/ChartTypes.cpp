/*
 * Maps each chart type number to its name and the CGraphObject method that paints it. One constant
 * table serves all three functions: listing the types, finding a row by number and finding a
 * number by name. The number doubles as the row's index, so a new type needs its row at that
 * position and a matching kTypeCount. Flat and 3D pies and donuts share painters, for example
 * types 2 and 22, so the method alone does not identify a type.
 */
#include "chart/ChartTypes.h"

#include "chart/CGraphObject.h"

namespace {

// In type order. The renderers are filled in as each family of charts is painted.
constexpr ChartTypeInfo kChartTypes[] = {
    {0, "2DBar", &CGraphObject::Draw2DBar},
    {1, "2DLine", &CGraphObject::Draw2DLine},
    {2, "2DPie", &CGraphObject::DrawPie},
    {3, "2DCutPie", &CGraphObject::DrawCutPie},
    {4, "2DPieCutOneSlice", &CGraphObject::DrawPieCutOneSlice},
    {5, "2DDonaut", &CGraphObject::DrawDonaut},
    {6, "2DCutDonaut", &CGraphObject::DrawCutDonaut},
    {7, "2DBarH", &CGraphObject::Draw2DBarH},
    {8, "2DStackBar", &CGraphObject::Draw2DStackBar},
    {9, "2DPercentageBar", &CGraphObject::Draw2DPercentageBar},
    {10, "2DPercentageBarH", &CGraphObject::Draw2DPercentageBarH},
    {11, "2DStackedBarH", &CGraphObject::Draw2DStackedBarH},
    {12, "2DMarkedLine", &CGraphObject::Draw2DMarkedLine},
    {13, "2DXYScatter", &CGraphObject::Draw2DXYScatter},
    {14, "2DCurve", &CGraphObject::Draw2DCurve},
    {15, "2DBarHD", &CGraphObject::Draw2DBarHD},
    {16, "2DBarD", &CGraphObject::Draw2DBarD},
    {17, "2DBarGrowthRate", &CGraphObject::Draw2DBarGrowthRate},
    {18, "2DLineD", &CGraphObject::Draw2DLineD},
    {19, "2DStakedArea", &CGraphObject::Draw2DStackedArea},
    {20, "2DPercentageArea", &CGraphObject::Draw2DPercentageArea},
    {21, "2DBarAndLine", &CGraphObject::Draw2DBarAndLine},
    {22, "3DPie", &CGraphObject::DrawPie},
    {23, "3DDonaut", &CGraphObject::DrawDonaut},
    {24, "3DCutPie", &CGraphObject::DrawCutPie},
    {25, "3DPieCutOneSlice", &CGraphObject::DrawPieCutOneSlice},
    {26, "3DCutDonaut", &CGraphObject::DrawCutDonaut},
    {27, "3DBar", &CGraphObject::Draw3DBar},
    {28, "3DBarPro", &CGraphObject::Draw3DBarPro},
    {29, "3DBarH", &CGraphObject::Draw3DBarH},
    {30, "3DStackedBar", &CGraphObject::Draw3DStackedBar},
    {31, "3DStackedBarH", &CGraphObject::Draw3DStackedBarH},
    {32, "3DPercentageBar", &CGraphObject::Draw3DPercentageBar},
    {33, "3DPercentageBarH", &CGraphObject::Draw3DPercentageBarH},
    {34, "3DBarColumn", &CGraphObject::Draw3DBarColumn},
    {35, "3DLine", &CGraphObject::Draw3DLine},
    {36, "3DArea", &CGraphObject::Draw3DArea},
    {37, "3DStackedArea", &CGraphObject::Draw3DStackedArea},
    {38, "3DPercentageArea", &CGraphObject::Draw3DPercentageArea},
    {39, "3DScatter", &CGraphObject::Draw3DScatter},
    {40, "3DBarWith3DAxis", &CGraphObject::Draw3DBarWith3DAxis},
    {41, "3DBarProWith3DAxis", &CGraphObject::Draw3DBarProWith3DAxis},
    {42, "3DStackedWith3DAxis", &CGraphObject::Draw3DStackedWith3DAxis},
    {43, "3DPercentWith3DAxis", &CGraphObject::Draw3DPercentWith3DAxis},
    {44, "3DColumnWith3DAxis", &CGraphObject::Draw3DColumnWith3DAxis},
    {45, "3DLineWith3DAxis", &CGraphObject::Draw3DLineWith3DAxis},
    {46, "3DPlotSpin", &CGraphObject::Draw3DPlotSpin},
};
// A missing or surplus row stops the build, but two swapped rows would pass and make FindChartType
// return the wrong entry.
static_assert(std::size(kChartTypes) == CGraphObject::kTypeCount);

} // namespace

// The span refers to the constant table, so it stays valid for the whole run and callers may keep
// it.
std::span<const ChartTypeInfo> ChartTypes() { return kChartTypes; }

const ChartTypeInfo* FindChartType(int32_t type)
{
    // Checked before indexing, so -1, the result of a failed name search, gives null here as does
    // 47.
    if (type < 0 || type >= CGraphObject::kTypeCount)
        return nullptr;
    return &kChartTypes[type];
}

// The whole name must match as spelled in the table: "2dpie" gives 2 when case is ignored and -1
// when it counts. Changing a name in the table therefore changes which texts are recognised.
int32_t ChartTypeFromName(const QString& name, Qt::CaseSensitivity cs)
{
    for (const ChartTypeInfo& t : kChartTypes)
        if (name.compare(QLatin1String(t.pszName), cs) == 0)
            return t.nType;
    return -1;
}
