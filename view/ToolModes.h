#pragma once
// The tool modes of a page view: what the next left-button press does and when the mode goes
// back to plain selection (mode 0). Numbers are those the panes and commands set.
#include <cstdint>

// What a press does in the mode.
enum class ToolPress : int32_t {
    Selection,        // the selection path
    Own,              // the mode's own action, nothing more
    OwnThenSelection, // the mode's action, then the selection path
    Nothing,          // the press only records its point
    Unused,           // no command or pane enters the mode
};

// When the mode returns to 0.
enum class ToolEnd : int32_t {
    Never,          // mode 0 itself
    OnRelease,
    ByCreator,      // the creator resets the tool state
    ByInsert,       // the insert resets it
    AfterObject,    // the object being drawn is finished
    AfterCut,
    OnMiss,
    OnPressOutside,
    ToApplyStyle,   // becomes mode 33
    Stays,
    Unused,
};

struct ToolModeInfo {
    int32_t nMode;
    const char* pszTool;
    ToolPress press;
    ToolEnd end;
};

static constexpr ToolModeInfo kToolModes[] = {
    {0, "select", ToolPress::Selection, ToolEnd::Never},
    {1, "blend", ToolPress::Nothing, ToolEnd::OnRelease},
    {2, "draw connector or curve", ToolPress::Own, ToolEnd::AfterObject},
    {3, "shape", ToolPress::Own, ToolEnd::ByCreator},
    {4, "stored symbol", ToolPress::Own, ToolEnd::Stays},
    {5, "picture from the symbol pane", ToolPress::Own, ToolEnd::ByInsert},
    {6, "text", ToolPress::Own, ToolEnd::ByCreator},
    {7, "", ToolPress::Unused, ToolEnd::Unused},
    {8, "stored symbol file at a point", ToolPress::OwnThenSelection, ToolEnd::ByInsert},
    {9, "SVG file", ToolPress::OwnThenSelection, ToolEnd::ByInsert},
    {10, "font character", ToolPress::Own, ToolEnd::ByCreator},
    {11, "metafile", ToolPress::Own, ToolEnd::ByInsert},
    {12, "calendar", ToolPress::Own, ToolEnd::ByCreator},
    {13, "text art", ToolPress::Own, ToolEnd::ByCreator},
    {14, "template or chart-shape table", ToolPress::Own, ToolEnd::ByCreator},
    {15, "grid table", ToolPress::Own, ToolEnd::ByInsert},
    {16, "chart", ToolPress::Own, ToolEnd::ByCreator},
    {17, "connector by click", ToolPress::Own, ToolEnd::ByInsert},
    {18, "knife", ToolPress::Own, ToolEnd::AfterCut},
    {19, "", ToolPress::Unused, ToolEnd::Unused},
    {20, "", ToolPress::Unused, ToolEnd::Unused},
    {21, "", ToolPress::Unused, ToolEnd::Unused},
    {22, "", ToolPress::Unused, ToolEnd::Unused},
    {23, "roughen brush", ToolPress::Own, ToolEnd::Stays},
    {24, "delete segment", ToolPress::Own, ToolEnd::OnMiss},
    {25, "crop objects", ToolPress::OwnThenSelection, ToolEnd::OnRelease},
    {26, "edit curve nodes", ToolPress::Selection, ToolEnd::Stays},
    {27, "", ToolPress::Unused, ToolEnd::Unused},
    {28, "rotate", ToolPress::OwnThenSelection, ToolEnd::OnPressOutside},
    {29, "perspective or skew", ToolPress::Selection, ToolEnd::Stays},
    {30, "mesh", ToolPress::Selection, ToolEnd::Stays},
    {31, "interactive fill", ToolPress::OwnThenSelection, ToolEnd::Stays},
    {32, "colour pick", ToolPress::OwnThenSelection, ToolEnd::ToApplyStyle},
    {33, "apply style", ToolPress::Own, ToolEnd::Stays},
    {34, "flood fill", ToolPress::Own, ToolEnd::Stays},
};

static_assert(sizeof(kToolModes) / sizeof(kToolModes[0]) == 35);

// The row of `mode`, or null outside 0..34.
constexpr const ToolModeInfo* FindToolMode(int32_t mode)
{
    return mode >= 0 && mode <= 34 ? &kToolModes[mode] : nullptr;
}
