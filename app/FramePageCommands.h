#pragma once
// The frame's commands that open a page of the shape-library pane, as data: identifier,
// page, ribbon label and tool tip, and how the opening differs from the plain one.
#include "platform/mfc/WinTypes.h"

#include <cstdint>
#include <span>

enum class LibraryOpening : uint8_t {
    Plain,                   // open the page and show the pane
    UnlessGroupShown,        // open only when the pane shows another group
    UnlessGroupShownAndShow, // the same; the pane is shown either way
    ResetUnlessGroupShown,   // reset the page's tool, then open unless the group is shown
    ResetToFirstPage,        // reset the page's tool; page id 1 of the group shown
};

struct LibraryPageCommand {
    UINT id;
    int32_t nGroup;
    int32_t nPage;
    const char16_t* pszLabel; // the ribbon's label; null: not on the ribbon
    const char16_t* pszTip;   // the tool tip; null: the label
    LibraryOpening opening = LibraryOpening::Plain;
};

std::span<const LibraryPageCommand> LibraryPageCommands();
// The row of command `id`; null when it opens no page.
const LibraryPageCommand* FindLibraryPageCommand(UINT id);
