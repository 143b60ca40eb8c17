#pragma once
// How the page view treats a table by its kind: the form table and the grid designs answer
// the pointer cell by cell, template tables carry a corner arrow that draws their family's
// connectors, sequence participants are hit inside their heads only.
#include <cstdint>

namespace table_kinds {

inline bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

inline bool IsGridTable(int32_t kind) { return kind == 752 || kind < 37; }

inline bool IsTemplateTable(int32_t kind)
{
    return kind > 36 && kind != 690 && kind != 752 && !InRange(kind, 1201, 1203);
}

inline bool IsSequenceParticipant(int32_t kind) { return InRange(kind, 684, 688); }

} // namespace table_kinds
