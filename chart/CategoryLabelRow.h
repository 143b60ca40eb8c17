#pragma once
// The row of category labels under a category axis with its ticks. The renderers that have a
// category axis draw it through CGraphObject::DrawCategoryLabelRow in one of three forms and
// adjust the settings their layouts differ in:
// - BarForm (clustered bars): slot width one category, a rotated text widens the rectangle
//   only when wider than the slot, numeric label 0 skipped, a closing number with a step of
//   2 or more;
// - StackForm (stacked bars, and the middle-zero, bar-and-line and 3D bar charts): slot width
//   step categories, a rotated text always takes its measured width, none of the extras;
// - LineForm (line, curve and area charts): as StackForm, but the cursor moves by the slot
//   width alone (no gap), and the extras are each renderer's choice.
// A label step below 1 counts as 1.
#include <cstdint>

namespace Gdiplus {
class Pen;
}

struct CategoryLabelRow {
    float fStart = 0.0f;          // x of the first slot
    float fTextTop = 0.0f;        // top of the label rectangles
    int32_t nAxisY = 0;           // the category axis: ticks run from nAxisY - 1 up to nAxisY - nTickEnd
    float fSlotWidth = 0.0f;      // width of each label rectangle
    float fCursorStep = 0.0f;     // the cursor moves by this after each slot
    bool bTruncCursor = false;    // the cursor is truncated to an integer after each move
    float fTickOffset = 0.0f;     // tick x = trunc(cursor + offset)
    int32_t nTickEnd = 3;
    const Gdiplus::Pen* pTickPen = nullptr;   // null: no ticks
    bool bTextsOnly = false;      // always the category texts, whatever the chart's choice
    bool bSkipZero = false;       // numbers starting at 0: the first slot draws neither text nor tick
    bool bClosingLabel = false;   // numbers with a step above 1: the first number past the end
    float fClosingWidth = 0.0f;   // width of the closing label's rectangle, centred on the cursor
    bool bLevelShift = false;     // numbers with a step above 1 drawn level: centred on the cursor
    bool bWidenOnlyWider = false; // rotated texts: the rectangle grows to the text, never shrinks
    bool bNearAlign = false;      // texts start at the slot's left edge instead of its centre

    // catW: one category's width; gap: the space between categories; step: the label step.
    static CategoryLabelRow BarForm(float start, float textTop, int32_t axisY, int32_t catW, int32_t gap,
                                    int32_t step, const Gdiplus::Pen* tickPen);
    static CategoryLabelRow StackForm(float start, float textTop, int32_t axisY, int32_t catW, int32_t gap,
                                      int32_t step, const Gdiplus::Pen* tickPen);
    static CategoryLabelRow LineForm(float start, float textTop, int32_t axisY, int32_t catW, int32_t step,
                                     const Gdiplus::Pen* tickPen);
    // The step as the row uses it: at least 1.
    static int32_t UsableStep(int32_t step) { return step < 1 ? 1 : step; }
};
