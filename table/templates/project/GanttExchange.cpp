#include "table/templates/project/GanttExchange.h"

#include "platform/mfc/NumberText.h"
#include "table/templates/project/GanttLayout.h"
#include "table/templates/project/ProjectDates.h"

#include <algorithm>

namespace {

struct PriorityRow {
    int32_t code;
    COLORREF colour;
};
// Low yellow, medium blue, high red.
static constexpr PriorityRow kPriorities[] = {{kPriorityLow, 0x00FFFF}, {kPriorityMedium, 0xE8A200}, {kPriorityHigh, 0x0000FF}};

QString Cell(const CTableObject& t, int32_t row, int32_t column) { return FixedText(t.CellOrBlank(row, column).szText); }

bool IsRow(const CTableObject& t, int32_t row) { return row >= 0 && row < t.m_nRows && t.HasArrays(); }

SYSTEMTIME DateOrToday(const QString& text, int32_t style)
{
    SYSTEMTIME date = ProjectToday();
    ReadDateCell(text, style, date);
    return date;
}

} // namespace

COLORREF PriorityColour(int32_t priority)
{
    for (const PriorityRow& p : kPriorities)
        if (p.code == priority)
            return p.colour;
    return PriorityColour(kPriorityMedium);
}

int32_t PriorityOfColour(COLORREF colour)
{
    for (const PriorityRow& p : kPriorities)
        if (p.colour == colour)
            return p.code;
    return kPriorityMedium;
}

GanttTask ReadGanttTask(const CTableObject& t, int32_t row)
{
    GanttTask task;
    const int32_t style = GanttRowStyle(t, row);
    task.name = GanttTaskName(t, row); // what the row shows, so OK on an untouched dialog keeps it
    task.bSubTask = t.CellOrBlank(row, kGanttName).bSymbol ? TRUE : FALSE;
    task.start = DateOrToday(Cell(t, row, kGanttStart), style);
    task.end = DateOrToday(Cell(t, row, kGanttEnd), style);
    task.complete = float(_wtof(Cell(t, row, kGanttComplete)));
    task.resource = Cell(t, row, kGanttResource);
    task.comment = Cell(t, row, kGanttComment);
    task.cost = _wtoi(Cell(t, row, kGanttCost));
    task.description = Cell(t, row, kGanttDescription);
    task.priority = PriorityOfColour(t.CellOrBlank(row, kGanttComment).clrFill);
    return task;
}

void WriteGanttTask(CTableObject& t, int32_t row, const GanttTask& task, int32_t style, SubtaskMark mark)
{
    if (!IsRow(t, row))
        return;
    t.SetCellText(row, kGanttName, task.name);
    if (TableCellRecord* name = t.CellAt(row, kGanttName))
        name->bSymbol = mark == SubtaskMark::Always || task.bSubTask ? TRUE : FALSE;
    t.SetCellText(row, kGanttStart, DateText(style, task.start));
    t.SetCellText(row, kGanttEnd, DateText(style, task.end));
    t.SetCellText(row, kGanttComplete, QString::asprintf("%5.1f", double(task.complete)));
    t.SetCellText(row, kGanttResource, task.resource);
    t.SetCellText(row, kGanttComment, task.comment);
    if (TableCellRecord* comment = t.CellAt(row, kGanttComment))
        comment->clrFill = PriorityColour(task.priority);
    t.SetCellText(row, kGanttCost, QString::number(task.cost));
    t.SetCellText(row, kGanttDescription, task.description);
}

int32_t GanttRowStyle(const CTableObject& t, int32_t row) { return DateStyleCell(Cell(t, row, kGanttDateStyle), 1); }

int32_t GanttChartStyle(const CTableObject& t) { return GanttRowStyle(t, 0); }

int32_t AddGanttTask(CTableObject& t, int32_t after, const GanttTask& task, SubtaskMark mark)
{
    const bool append = after < 0 || after == t.m_nRows;
    if (!t.HasArrays() || (!append && !IsRow(t, after)))
        return -1;
    const int32_t style = GanttChartStyle(t);
    const int32_t rows = t.m_nRows;
    if (append)
        t.InsertRow(t.m_nRows, TRUE);
    else
        t.InsertRow(after, FALSE);
    if (t.m_nRows != rows + 1)
        return -1;
    const int32_t row = append ? t.m_nRows - 1 : after + 1;
    WriteGanttTask(t, row, task, style, mark);
    t.SetCellText(row, kGanttDateStyle, QString::number(style));
    t.m_rcBounds.bottom += 25;
    return row;
}

void KeepShownTaskNames(CTableObject& t)
{
    if (!t.HasArrays())
        return;
    for (int32_t row = 0; row < t.m_nRows; ++row)
        if (Cell(t, row, kGanttName).isEmpty())
            t.SetCellText(row, kGanttName, GanttTaskName(t, row));
}

GanttProject ReadGanttProject(const CTableObject& t)
{
    GanttProject p;
    const int32_t style = GanttChartStyle(t);
    p.start = DateOrToday(Cell(t, 0, kGanttProjectStart), style);
    p.end = DateOrToday(Cell(t, 0, kGanttProjectEnd), style);
    p.dateFormat = style;
    p.name = Cell(t, 0, kGanttProjectName);
    p.description = Cell(t, 0, kGanttProjectDescription);
    // Budget, start hour, end hour and currency, joined by semicolons.
    const QString joined = Cell(t, 0, kGanttBudget);
    const QStringList parts = joined.split(u';');
    p.budget = joined.indexOf(u';') > 0 ? _wtoi(parts[0]) : 2000;
    p.startTime = parts.size() > 1 && !parts[1].isEmpty() ? _wtoi(parts[1]) : 8;
    p.endTime = parts.size() > 2 && !parts[2].isEmpty() ? _wtoi(parts[2]) : 17;
    const QString currency = parts.size() > 3 ? parts.mid(3).join(u';') : joined;
    p.currency = currency.isEmpty() ? QStringLiteral("US Dollar") : currency;
    return p;
}

void WriteGanttProject(CTableObject& t, const GanttProject& p)
{
    if (!t.HasArrays())
        return;
    const int32_t old = GanttChartStyle(t);
    const QString start = DateText(p.dateFormat, p.start), end = DateText(p.dateFormat, p.end);
    const QString joined = QString::asprintf("%d;%d;%d;", p.budget, p.startTime, p.endTime) + p.currency;
    for (int32_t i = 0; i < t.m_nRows; ++i) {
        t.SetCellText(i, kGanttProjectStart, start);
        t.SetCellText(i, kGanttProjectEnd, end);
        if (p.dateFormat != old) {
            for (int32_t column : {kGanttStart, kGanttEnd})
                t.SetCellText(i, column, DateText(p.dateFormat, DateOrToday(Cell(t, i, column), old)));
            t.SetCellText(i, kGanttDateStyle, QString::number(p.dateFormat));
        }
        t.SetCellText(i, kGanttBudget, joined);
        t.SetCellText(i, kGanttProjectName, p.name);
        t.SetCellText(i, kGanttProjectDescription, p.description);
    }
}
