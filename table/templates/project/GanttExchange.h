#pragma once
// What the Gantt task and project dialogs edit, read from and written into a chart's rows
// without a dialog: a task's fields from one row and back, the project fields from row 0 and
// into every row. Every text goes into its cell through the table's one setter, cut to 511
// characters. Rows outside the table are neither read nor written.
#include "platform/mfc/Colorref.h"
#include "platform/mfc/SystemTime.h"
#include "table/CTableObject.h"

#include <QString>

#include <cstdint>

// Priority codes of the task dialog and the comment cell's fill that stands for each.
inline constexpr int32_t kPriorityLow = 1, kPriorityMedium = 2, kPriorityHigh = 3;
COLORREF PriorityColour(int32_t priority);
int32_t PriorityOfColour(COLORREF colour);

struct GanttTask {
    QString name;
    BOOL bSubTask = FALSE;
    int32_t priority = kPriorityMedium;
    SYSTEMTIME start, end;
    float complete = 0.0f;
    int32_t cost = 0;
    QString resource, comment, description;
};

// The task of row `row` read in the row's own date style (cell 11, 1 when empty); dates
// that are empty or no real date read as today.
GanttTask ReadGanttTask(const CTableObject& table, int32_t row);

// How a write sets the row's subtask mark.
enum class SubtaskMark { FromTask, Always };

// Writes the task into row `row` with dates in `style`: name, mark, dates, "%5.1f" complete,
// resource, comment and its priority fill, "%d" cost, description.
void WriteGanttTask(CTableObject& table, int32_t row, const GanttTask& task, int32_t style, SubtaskMark mark);

// The date style of a row (its cell 11) and of a whole chart (row 0's), 1 when empty.
int32_t GanttRowStyle(const CTableObject& table, int32_t row);
int32_t GanttChartStyle(const CTableObject& table);

// Appends a task row after the last row (Append) or after `after` (Insert) and writes the task
// in the chart's style, which also goes into the new row's cell 11; the object grows by 25.
// Returns the new row, -1 when `after` names no row.
int32_t AddGanttTask(CTableObject& table, int32_t after, const GanttTask& task, SubtaskMark mark);

// Writes the name every unnamed task row shows ("Task%d" by its row) into its name cell, so
// that the names stay with their tasks when rows are deleted, inserted or moved.
void KeepShownTaskNames(CTableObject& table);

struct GanttProject {
    SYSTEMTIME start, end;
    int32_t dateFormat = 1;
    int32_t startTime = 8, endTime = 17, budget = 0;
    QString currency = QStringLiteral("US Dollar");
    QString name, description;
};

// The project fields of row 0: dates in its style (today when empty), name, description and
// cell 12 split at its semicolons (budget 2000, hours 8 and 17, "US Dollar" where missing).
GanttProject ReadGanttProject(const CTableObject& table);

// Writes the project into every row; a changed date style first rewrites every row's start
// and end in the new style and stores it in cell 11.
void WriteGanttProject(CTableObject& table, const GanttProject& project);
