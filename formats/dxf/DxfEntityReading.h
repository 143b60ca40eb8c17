#pragma once
// The group loop that every DXF entity reader shares, and the number formats of the
// element vocabulary ("%f" reals, "%f,%f," points).
#include "formats/CElement.h"
#include "formats/dxf/DxfEntityProps.h"
#include "formats/dxf/DxfPairReader.h"

#include <initializer_list>

// Reads pairs up to the next "0" pair (or the end of the file); `take(code)` handles the
// entity's own groups and returns false for the others, which go to the common groups.
template <class Take>
void ReadEntityGroups(DxfPairReader& pairs, DxfEntityProps& props, Take take)
{
    while (pairs.Next() && pairs.Code() != 0)
        if (!take(pairs.Code()))
            props.ReadGroup(pairs);
}

inline void AppendPoint(QString& points, float x, float y)
{
    points += QString::asprintf("%f,%f,", double(x), double(y));
}

// Adds one "%f" attribute per name, from the values in the same order.
inline void AddFloats(CElement& e, std::initializer_list<const char*> names, const float* values)
{
    for (const char* name : names)
        e.AddAttribute(QLatin1String(name), QString::asprintf("%f", double(*values++)));
}
