#pragma once
// The page's context menu (menu 158): its popups in their order, each a list of items with
// the command each one sends, separators and sub-menus. The page view chooses the popup by
// what is under the pointer; the page tabs use the "PageTab" popup.
#include "platform/mfc/WinTypes.h"

#include <cstddef>
#include <span>

struct ContextMenuItem {
    const char* text = nullptr; // null: a separator
    UINT id = 0;                // the command; 0 with sub-items: a sub-menu
    std::span<const ContextMenuItem> items = {};
};

struct ContextMenuPopup {
    const char* name;
    std::span<const ContextMenuItem> items;
};

// Popup positions of menu 158.
enum ContextMenuPosition : int {
    kMenuImageEdit = 0,
    kMenuDrawObject = 1,
    kMenuTable = 2,
    kMenuChart = 3,
    kMenuText = 4,
    kMenuCurveObject = 5,
    kMenuCalendar = 6,
    kMenuOrganization = 7,
    kMenuFormTable = 8,
    kMenuMultiSelection = 9,
    kMenuConnector = 10,
    kMenuNoSelection = 11,
    kMenuMeshTool = 12,
    kMenuMeshTool1 = 13,
    kMenuPageTab = 14,
    kMenuGanttChart = 15,
    kMenuTimeline = 16,
};

// The popup at `position` of menu 158; null when there is none (no menu is shown then).
const ContextMenuPopup* FindContextMenuPopup(int position);
