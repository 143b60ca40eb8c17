#include "formats/dxf/DxfEntityProps.h"

#include "formats/dxf/DxfPairReader.h"

namespace {

struct LinetypeDash {
    const char* name;
    int32_t dash;
};
constexpr LinetypeDash kLinetypeDashes[] = {
    {"Continuous", 0}, {"CENTER", 13},   {"CENTERX2", 14},  {"CENTER2", 15},  {"DASHED", 5},
    {"DASHEDX2", 10},  {"DASHED2", 9},   {"DASHDOT", 4},    {"DASHDOTX2", 0}, {"DASHDOT2", 0},
    {"DOT", 4},        {"DOTX2", 19},    {"DOT2", 20},      {"DIVIDE", 17},   {"DIVIDEX2", 18},
    {"DIVIDE2", 16},   {"PHANTOM", 10},  {"PHANTOMX2", 10}, {"PHANTOM2", 10},
};

} // namespace

void DxfEntityProps::ReadGroup(const DxfPairReader& pair)
{
    switch (pair.Code()) {
    case 8: szLayer = pair.RepeatedText(); break;
    case 60: nVisibility = pair.Int(); break;
    case 62: nColor = pair.Int(); break;
    case 6:
        if (pair.Text().compare(QLatin1String("BYLAYER"), Qt::CaseInsensitive) != 0)
            szLinetype = pair.Text();
        break;
    case 48: fLinetypeScale = pair.Float(); break;
    case 92: nGroup92 = pair.Int(); break;
    default: break;
    }
}

int32_t DxfLinetypeToDashStyle(const QString& name)
{
    for (const LinetypeDash& row : kLinetypeDashes)
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.dash;
    return 0;
}
