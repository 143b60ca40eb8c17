#pragma once
// The item names of the shape-library pages: one list per page, in item order, shown as the
// labels under the pictures and read by the map pages as file names.
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

#include <cstdint>
#include <iterator>

struct ShapeLibraryNameList {
    int32_t nGroup;
    int32_t nPage;
    const char16_t* pszTitle;
    const char16_t* const* ppszNames;
    int32_t nCount;
};

// The generated lists (libraries/ShapeLibraryNameLists.cpp).
extern const ShapeLibraryNameList kShapeLibraryNameLists[];
extern const int kShapeLibraryNameListCount;

// The list of its own that (group, page) has; null when it has none (shared and combined
// pages are resolved by LoadShapeLibraryNames, not here).
const ShapeLibraryNameList* FindShapeLibraryNameList(int32_t group, int32_t page);

// The item names of the page shown: emptied and refilled by every page load.
extern CStringArray g_astrToolItemNames;

// Refills `names` for (group, page) and sets `title` when the page has a list; returns
// whether it did. Groups without lists get 100 empty names; the science group appends 100
// empty names after its own, so pictures without a name get a blank label.
bool LoadShapeLibraryNames(int32_t group, int32_t page, CStringArray& names, CString& title);
