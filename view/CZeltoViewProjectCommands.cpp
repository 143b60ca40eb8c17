// The Gantt chart and timeline commands of the page view: the task and project dialogs on the
// current chart's rows, and the timeline's dates; also the map of every command of the objects
// beside tables.
#include "view/CZeltoView.h"

#include "document/CZeltoDoc.h"
#include "platform/mfc/AfxMessageBox.h"
#include "resources/CommandIds.h"
#include "table/CTableObject.h"
#include "table/dialogs/CGanttChartProjectSettingDlg.h"
#include "table/dialogs/CGanttChartTaskDlg.h"
#include "table/dialogs/CTimelineSettingDlg.h"
#include "table/templates/project/GanttExchange.h"
#include "table/templates/project/ProjectDates.h"
#include "table/templates/project/TimelineLayout.h"

namespace {

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The Gantt kinds a command serves: the subtask commands and Edit Task take 1204 too.
CTableObject* GanttTable(CZeltoView& view, bool withSubtaskKind)
{
    CTableObject* t = view.CurrentTable();
    if (!t || !t->HasArrays() || !InRange(t->m_nTableKind, 1201, withSubtaskKind ? 1204 : 1203))
        return nullptr;
    return t;
}

// The clicked task row when it still names a row of the table, else -1.
int32_t CurrentTaskRow(const CTableObject& t) { return t.m_nClipFirst >= 0 && t.m_nClipFirst < t.m_nRows ? t.m_nClipFirst : -1; }

// For the settings that record no undo step: a step's raised undo index marks the page.
void MarkModified()
{
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}

// The task dialog, preset with `task` (dates too when `dated`) and the subtask mark; the task
// it hands back on OK.
bool RunTaskDialog(GanttTask& task, bool dated, bool subTask)
{
    CGanttChartTaskDlg dlg;
    if (dated)
        dlg.LoadFrom(task);
    if (subTask)
        dlg.m_bSubTask = TRUE;
    if (dlg.DoModal() != IDOK)
        return false;
    task = dlg.Task();
    return true;
}

} // namespace

void CZeltoView::OnGanttAppendTask(BOOL bSubTask)
{
    CTableObject* t = GanttTable(*this, bSubTask);
    GanttTask task;
    if (!t || !RunTaskDialog(task, false, bSubTask))
        return;
    const SubtaskMark mark = bSubTask ? SubtaskMark::Always : SubtaskMark::FromTask;
    ModifyTable(*t, [&](CTableObject& x) { AddGanttTask(x, -1, task, mark); });
}

void CZeltoView::OnGanttInsertTask(BOOL bSubTask)
{
    CTableObject* t = GanttTable(*this, bSubTask);
    GanttTask task;
    if (!t || CurrentTaskRow(*t) < 0 || !RunTaskDialog(task, false, bSubTask))
        return;
    const int32_t after = CurrentTaskRow(*t);
    const SubtaskMark mark = bSubTask ? SubtaskMark::Always : SubtaskMark::FromTask;
    ModifyTable(*t, [&](CTableObject& x) {
        KeepShownTaskNames(x);
        AddGanttTask(x, after, task, mark);
    });
}

void CZeltoView::OnGanttEditTask()
{
    CTableObject* t = GanttTable(*this, true);
    if (!t || CurrentTaskRow(*t) < 0)
        return;
    const int32_t row = CurrentTaskRow(*t);
    GanttTask task = ReadGanttTask(*t, row);
    if (!RunTaskDialog(task, true, false))
        return;
    const int32_t style = GanttRowStyle(*t, row);
    ModifyTable(*t, [&](CTableObject& x) { WriteGanttTask(x, row, task, style, SubtaskMark::FromTask); });
}

void CZeltoView::OnGanttProjectSettings()
{
    CTableObject* t = GanttTable(*this, false);
    if (!t)
        return;
    CGanttChartProjectSettingDlg dlg;
    dlg.LoadFrom(ReadGanttProject(*t));
    if (dlg.DoModal() != IDOK)
        return;
    // Not undoable; shown at once, as a task's change is.
    WriteGanttProject(*t, dlg.Project());
    t->NoteEdit();
    InvalidateObject(t);
    MarkModified();
}

void CZeltoView::OnGanttTaskCommand(UINT id)
{
    switch (id) {
    case 34666: OnGanttAppendTask(FALSE); break;
    case 34667: OnGanttAppendTask(TRUE); break;
    case 34668: OnGanttInsertTask(FALSE); break;
    case 34669: OnGanttInsertTask(TRUE); break;
    default: break;
    }
}

void CZeltoView::OnTimelineSetting()
{
    CTableObject* t = CurrentTable();
    if (!t || !t->HasArrays() || !InRange(t->m_nTableKind, 1281, 1290))
        return;
    // The dialog opens on the dates and style the timeline shows.
    const TimelineDates dates = TimelineDatesOf(*t, ProjectToday());
    CTimelineSettingDlg dlg;
    dlg.m_nStartYear = dates.start.wYear;
    dlg.m_nStartMonth = dates.start.wMonth;
    dlg.m_nStartDay = dates.start.wDay;
    dlg.m_nEndYear = dates.end.wYear;
    dlg.m_nEndMonth = dates.end.wMonth;
    dlg.m_nEndDay = dates.end.wDay;
    dlg.m_nDateStyle = dates.style;
    if (dlg.DoModal() != IDOK)
        return;
    const int32_t style = dlg.m_nDateStyle;
    t->SetCellText(0, 0, DateText(style, MakeDate(dlg.m_nStartYear, dlg.m_nStartMonth, dlg.m_nStartDay)));
    t->SetCellText(0, 1, DateText(style, MakeDate(dlg.m_nEndYear, dlg.m_nEndMonth, dlg.m_nEndDay)));
    t->SetCellText(0, 2, QString::number(style));
    MarkModified();
    InvalidateClient();
}

namespace {

const MessageEntry kObjectCommandEntries[] = {
    CommandRangeEntry<&CZeltoView::OnGanttTaskCommand>(34666, 34669),
    CommandEntry<&CZeltoView::OnGanttEditTask>(34675),
    CommandEntry<&CZeltoView::OnGanttProjectSettings>(34672),
    CommandEntry<&CZeltoView::OnTimelineSetting>(34681),
    CommandRangeEntry<&CZeltoView::OnCalendarShapeCommand>(33110, 33111),
    CommandRangeEntry<&CZeltoView::OnCalendarShapeCommand>(33114, 33114),
    CommandRangeEntry<&CZeltoView::OnCalendarShapeCommand>(34005, 34005),
    CommandEntry<&CZeltoView::OnCalendarStyle>(33555),
    CommandEntry<&CZeltoView::OnCalendarHolidays>(33281),
    CommandEntry<&CZeltoView::OnCalendarFont>(33109),
    CommandEntry<&CZeltoView::OnCalendarLanguage>(33547),
    CommandEntry<&CZeltoView::OnCalendarNextYear>(33141),
    CommandRangeEntry<&CZeltoView::OnCalendarMonthCommand>(33129, 33140),
    CommandEntry<&CZeltoView::OnChartStyle>(IDC_CHART_CHARTTYPE),
    CommandEntry<&CZeltoView::OnChartColor>(IDC_CHART_CHARTCOLOR),
    CommandEntry<&CZeltoView::OnChartEditData>(IDC_CHART_DATAEDIT),
    CommandEntry<&CZeltoView::OnChartEditLabel>(IDC_CHART_EDITLABEL),
    CommandEntry<&CZeltoView::OnChartLineStyle>(IDC_CHART_CHARTLINESTYLE),
    CommandEntry<&CZeltoView::OnChartOptions>(IDC_CHART_OPTIONS),
    CommandEntry<&CZeltoView::OnChartPosition>(IDC_CHART_POSITION),
    CommandEntry<&CZeltoView::OnChartFont>(IDC_CHARTFONT),
    CommandEntry<&CZeltoView::OnApplyArrowhead>(IDC_APPLYARROWHEAD),
    CommandEntry<&CZeltoView::OnTemplateClearArrowhead>(33422),
    CommandEntry<&CZeltoView::OnApplyPicture>(IDC_FORMTABLEAPPLYPICTURE),
    CommandRangeEntry<&CZeltoView::OnTemplateAlignCommand>(33347, 33349),
};

} // namespace

const MessageMap CZeltoView::s_objectCommandMap = MakeMessageMap(kObjectCommandEntries, &CZeltoView::s_imageCommandMap);
