#include "chart/ChartTypes.h"

#include "chart/CGraphObject.h"

namespace {

// In type order. The renderers are filled in as each family of charts is painted.
constexpr ChartTypeInfo kChartTypes[] = {
    {0, "2DBar", nullptr},
    {1, "2DLine", nullptr},
    {2, "2DPie", nullptr},
    {3, "2DCutPie", nullptr},
    {4, "2DPieCutOneSlice", nullptr},
    {5, "2DDonaut", nullptr},
    {6, "2DCutDonaut", nullptr},
    {7, "2DBarH", nullptr},
    {8, "2DStackBar", nullptr},
    {9, "2DPercentageBar", nullptr},
    {10, "2DPercentageBarH", nullptr},
    {11, "2DStackedBarH", nullptr},
    {12, "2DMarkedLine", nullptr},
    {13, "2DXYScatter", nullptr},
    {14, "2DCurve", nullptr},
    {15, "2DBarHD", nullptr},
    {16, "2DBarD", nullptr},
    {17, "2DBarGrowthRate", nullptr},
    {18, "2DLineD", nullptr},
    {19, "2DStakedArea", nullptr},
    {20, "2DPercentageArea", nullptr},
    {21, "2DBarAndLine", nullptr},
    {22, "3DPie", nullptr},
    {23, "3DDonaut", nullptr},
    {24, "3DCutPie", nullptr},
    {25, "3DPieCutOneSlice", nullptr},
    {26, "3DCutDonaut", nullptr},
    {27, "3DBar", nullptr},
    {28, "3DBarPro", nullptr},
    {29, "3DBarH", nullptr},
    {30, "3DStackedBar", nullptr},
    {31, "3DStackedBarH", nullptr},
    {32, "3DPercentageBar", nullptr},
    {33, "3DPercentageBarH", nullptr},
    {34, "3DBarColumn", nullptr},
    {35, "3DLine", nullptr},
    {36, "3DArea", nullptr},
    {37, "3DStackedArea", nullptr},
    {38, "3DPercentageArea", nullptr},
    {39, "3DScatter", nullptr},
    {40, "3DBarWith3DAxis", nullptr},
    {41, "3DBarProWith3DAxis", nullptr},
    {42, "3DStackedWith3DAxis", nullptr},
    {43, "3DPercentWith3DAxis", nullptr},
    {44, "3DColumnWith3DAxis", nullptr},
    {45, "3DLineWith3DAxis", nullptr},
    {46, "3DPlotSpin", nullptr},
};
static_assert(std::size(kChartTypes) == CGraphObject::kTypeCount);

} // namespace

std::span<const ChartTypeInfo> ChartTypes() { return kChartTypes; }

const ChartTypeInfo* FindChartType(int32_t type)
{
    if (type < 0 || type >= CGraphObject::kTypeCount)
        return nullptr;
    return &kChartTypes[type];
}

int32_t ChartTypeFromName(const QString& name)
{
    for (const ChartTypeInfo& t : kChartTypes)
        if (name == QLatin1String(t.pszName))
            return t.nType;
    return -1;
}
