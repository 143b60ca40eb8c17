#pragma once
// The page view's text commands as one table: what each acts on, what it changes and
// whether it records an undo step. CZeltoView::OnTextCommand runs a row.
#include "platform/mfc/WinTypes.h"

#include <cstdint>
#include <span>

class CZeltoView;
class CDiagramObject;

enum class TextTarget {
    Text,          // the current text object
    TextMode1,     // the current text object in paragraph mode (1)
    TextMode12,    // the current text object in mode 1 or 2
    TextMode2,     // the current text object on a curved baseline (2)
    TextDropCap,   // the current text object with at least one drop-cap row
    TextUnfilled,  // the current text object with no fill
    TextOrArt,     // the current text or text art
    Selection,     // every selected, unlocked object, in list order
    WrapPicture,   // the current paragraph text and the one other selected object
    Run,           // the command runs its own steps (dialogs)
};

struct TextCommand {
    UINT nId;
    TextTarget target;
    // Changes one target object; false when it changed nothing (a kind the row does not
    // name). For Run rows the object is null and the function does the whole command.
    bool (*change)(CZeltoView& view, CDiagramObject* object, UINT id);
    bool bUndo;
};

// The rows, in the order of the page's command list.
std::span<const TextCommand> TextCommandTable();
const TextCommand* FindTextCommand(UINT id);
