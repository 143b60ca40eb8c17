/*
 * Derives the UML drawing geometry from a table's stored position, size and row counts, truncating
 * the origin and clamping the counts.
 */
#include "table/templates/diagrams/UMLFigures.h"

#include "core/FloatToInt.h"
#include "table/CTableObject.h"

#include <algorithm>

UMLArea UMLAreaOf(const CTableObject& t)
{
    UMLArea a;
    a.x0 = float(TruncToInt(t.m_fGridX));
    a.y0 = float(TruncToInt(t.m_fGridY));
    a.w = t.m_nGridWidth;
    a.h = t.m_nGridHeight;
    a.W = float(a.w);
    a.H = float(a.h);
    // The edges build on the truncated origin: a grid X of 10.7 and width 25 give x0 10, xR 35 and
    // w2 12.
    a.xR = a.x0 + a.W;
    a.yB = a.y0 + a.H;
    a.w2 = float(a.w / 2);
    a.h2 = float(a.h / 2);
    return a;
}

int64_t UMLRowCount(const CTableObject& t) { return std::clamp<int64_t>(t.m_nRows, 0, CTableObject::kImportMaxRows); }

int64_t UMLAttributeRows(const CTableObject& t)
{
    // The inner max keeps the upper bound at 0 for an empty table, since std::clamp needs low <=
    // high; with 5 rows a stored 9 becomes 4.
    return std::clamp<int64_t>(t.m_nClipFirst, 0, std::max<int64_t>(0, UMLRowCount(t) - 1));
}

std::array<UMLFace, 3> UMLNodeFaces(const UMLArea& a)
{
    const float x0 = a.x0, y0 = a.y0, xR = a.xR, yB = a.yB, d = 15.0f;
    // Neighbouring faces repeat the same corner values, so their shared edges coincide.
    return {{
        {{{x0, yB}, {x0, y0 + d}, {xR - d, y0 + d}, {xR - d, yB}}},
        {{{xR - d, yB}, {xR - d, y0 + d}, {xR, y0}, {xR, yB - d}}},
        {{{x0, y0 + d}, {xR - d, y0 + d}, {xR, y0}, {x0 + d, y0}}},
    }};
}
