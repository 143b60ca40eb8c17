#pragma once
// An item of the shape library chosen into a view as the pane chooses it, with its page's
// names and a clock that reads 2014, so the tools' output does not change with the date.
#include "libraries/LibraryItemChoice.h"
#include "libraries/ShapeLibraryNames.h"
#include "view/CZeltoView.h"

#include <functional>

inline void ArmLibraryItem(CZeltoView& v, int32_t group, int32_t page, int32_t item)
{
    int32_t year = 2014;
    CString mapFile;
    const std::function<int32_t()> clock = [] { return 2014; };
    LibraryChoiceState state{year, mapFile, clock};
    CStringArray names;
    CString title;
    LoadShapeLibraryNames(group, page, names, title);
    ChooseLibraryItem(v, group, page, item, names, state);
}
