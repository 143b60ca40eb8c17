#pragma once
// Turns the choice of a shape-library item (group, page id, item index) into the tool state
// of a page view: what the next click or drop on the page creates. Nothing is created here.
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

#include <cstdint>
#include <functional>

class CZeltoView;

// What a choice keeps in the pane between choices.
struct LibraryChoiceState {
    int32_t& nYear;      // year of the last calendar choice
    CString& strMapFile; // full path of the last chosen map file
    // The current year; null reads the local clock.
    const std::function<int32_t()>& currentYear;
};

// Writes the tool state for item `item` (0 or more) of page (group, page) on `view`. The
// map pages read the item's name from `names`; a missing name reads as empty.
void ChooseLibraryItem(CZeltoView& view, int32_t group, int32_t page, int32_t item, const CStringArray& names,
                       LibraryChoiceState& state);

// A library file below the program folder: "/" separates the folders and each name is found
// without regard to case.
CString LibraryFilePath(const QString& relative);
