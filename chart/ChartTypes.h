#pragma once
// The 47 chart types: their numbers, the names the chart type dialog lists (spelled as the
// dialog spells them) and the renderer that paints each type's plot.
#include <QString>

#include <cstdint>
#include <span>

class CGraphObject;
namespace Gdiplus {
class Graphics;
}

using ChartRenderer = void (CGraphObject::*)(Gdiplus::Graphics*);

struct ChartTypeInfo {
    int32_t nType;
    const char* pszName;
    // Paints the plot (axes, series, category and value labels); null while the type has no
    // renderer, and then the chart shows its frame, title, legend and axis titles only.
    ChartRenderer renderer;
};

// Every type in number order, 0 to 46.
std::span<const ChartTypeInfo> ChartTypes();
// The row of a type, null outside 0..46.
const ChartTypeInfo* FindChartType(int32_t type);
// The type a name stands for, -1 for a name no type has.
int32_t ChartTypeFromName(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive);
