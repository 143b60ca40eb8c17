#pragma once
// The frame's own preset commands: galleries and colour buttons of the Home, Design and
// Effect categories, the font name and size boxes, bullets and numbering, the form-table cell
// commands and the symbol-library folders. Each reads its value from the ribbon control of
// the same identifier and calls the setters of the current page in a fixed order.
#include "app/CPresetTargets.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <optional>
#include <span>
#include <vector>

class CRibbonBar;

// What a preset command reads from its ribbon control; empty when the control is missing.
struct PresetInput {
    std::optional<int> nGallery;        // selected item, -1 when none is chosen
    std::optional<COLORREF> clrColor;
    std::optional<int> nCombo;          // selected index of a combo box
    std::optional<CString> strText;     // edit box or font box text
};

// Which control a command reads.
enum class PresetControl { None, Gallery, Color, Combo, FontBox, GalleryAndWidth };

// What must hold on the current page for a command to be enabled (beside its setters).
enum class PresetCondition {
    None,
    CurrentNotImage,          // a current object exists that is not an image
    CurrentOrSelection,       // a current object exists or an object is selected
    GradientFill,             // the page's gradient-fill test
    PatternFill,
    TextureFill,
    Shadow,                   // the page's shadow test
    ShapeCurveSymbolTextArt,  // the current object's kind
    TextOrShape,
    FormCellEdited,           // the current object is a table with a form cell under edit
};

struct FramePresetCommand {
    UINT id;
    PresetControl control;
    uint32_t setters;  // PresetSetter bits the command calls
    PresetCondition condition;
};

// The galleries, colour buttons and boxes among the preset commands.
std::span<const FramePresetCommand> FramePresetCommands();
const FramePresetCommand* FindFramePreset(UINT id);

// Every preset command: the ribbon controls, bullets, form-table cells and symbol folders.
std::vector<UINT> FramePresetIds();
struct PresetCommandInfo {
    uint32_t setters;
    PresetCondition condition;
};
// The setters and the condition of preset command `id`; nothing for any other command.
std::optional<PresetCommandInfo> FramePresetInfo(UINT id);

// Reads the value command `id` needs from the ribbon (visible controls only).
PresetInput ReadPresetInput(UINT id, const CRibbonBar& ribbon);
// Runs preset command `id`; false when it did nothing (unknown command, missing control, or
// a current object outside the command's condition).
bool RunFramePreset(UINT id, const PresetInput& input, CPresetTargets& targets);

// The pattern gallery's tile size for item `index`.
int HatchGalleryTile(int index);

// The symbol-library folders of the three library commands.
struct SymbolFolderCommand {
    UINT id;
    const char* folder;  // below "\Symbols"
    const char* name;
};
std::span<const SymbolFolderCommand> SymbolFolderCommands();
