// The calendar commands of the page view: frame shape, style, holidays, fonts, names and the
// year change apply to every calendar of the page in one modification step; the month to the
// current calendar only.
#include "view/CZeltoView.h"

#include "calendar/CCalendarAdSettingDlg.h"
#include "calendar/CCalendarFontDlg.h"
#include "calendar/CCalendarLanguageDlg.h"
#include "calendar/CCalendarObject.h"
#include "calendar/CCalendarPublicHolidayDlg.h"
#include "platform/mfc/AfxMessageBox.h"
#include "view/SelectionSteps.h"

#include <vector>

namespace {

// The result is null both when nothing is current and when the current object is of another kind,
// so one null test in each command covers both.
CCalendarObject* CurrentCalendar(const CZeltoView& view) { return dynamic_cast<CCalendarObject*>(view.m_pCurrent); }

// The page's calendars from the head of its list.
std::vector<CDiagramObject*> PageCalendars(CZeltoView& view)
{
    std::vector<CDiagramObject*> calendars;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;) {
        // The cast down to CDiagramObject is unchecked; the dynamic_cast after it is what filters,
        // and it also drops a null entry.
        auto* o = static_cast<CDiagramObject*>(view.m_objects.GetNext(pos));
        if (dynamic_cast<CCalendarObject*>(o))
            calendars.push_back(o);
    }
    return calendars;
}

// One modification step around `change` of every calendar of the page.
template <class Change>
void ChangeEveryCalendar(CZeltoView& view, Change change)
{
    // The unchecked cast to CCalendarObject holds because PageCalendars returns just objects that
    // passed its dynamic_cast.
    selection_steps::ModifyObjects(view, PageCalendars(view), [&](CDiagramObject& o) {
        change(static_cast<CCalendarObject&>(o));
    });
}

struct ShapeCommand {
    UINT id;
    int32_t shape;
};
// Rectangle, Round Rectangle, Transparent, Grid.
static constexpr ShapeCommand kShapeCommands[] = {{33110, 1}, {33111, 2}, {33114, 0}, {34005, 4}};

} // namespace

void CZeltoView::OnCalendarShape(int32_t shape)
{
    const CCalendarObject* current = CurrentCalendar(*this);
    // The current calendar alone decides. If it already has shape 2 while another has shape 1,
    // choosing 2 changes neither and records no step.
    if (!current || current->m_nFrameShape == shape)
        return;
    ChangeEveryCalendar(*this, [shape](CCalendarObject& c) { c.m_nFrameShape = shape; });
}

void CZeltoView::OnCalendarShapeCommand(UINT id)
{
    // The ids in the table differ, so at most one row matches: 33114 gives shape 0. An id without
    // a row changes nothing.
    for (const ShapeCommand& c : kShapeCommands)
        if (c.id == id)
            OnCalendarShape(c.shape);
}

void CZeltoView::OnCalendarStyle()
{
    const CCalendarObject* current = CurrentCalendar(*this);
    if (!current)
        return;
    CCalendarAdSettingDlg dlg;
    dlg.LoadFrom(*current);
    dlg.SetSampleFrom(*current);
    if (dlg.DoModal() != IDOK)
        return;
    ChangeEveryCalendar(*this, [&dlg](CCalendarObject& c) { dlg.ApplyTo(c); });
}

void CZeltoView::OnCalendarHolidays()
{
    const CCalendarObject* current = CurrentCalendar(*this);
    if (!current)
        return;
    CCalendarPublicHolidayDlg dlg;
    dlg.SetMonthsFrom(*current);
    // The dialog edits its own copy, so a cancel leaves the view and the calendars as they were.
    dlg.m_astrHolidays.Copy(m_astrHolidays);
    if (dlg.DoModal() != IDOK)
        return;
    // The view keeps the list beside the calendars' copies, because the next opening of the dialog
    // is filled from the view.
    m_astrHolidays.Copy(dlg.m_astrHolidays);
    ChangeEveryCalendar(*this, [&dlg](CCalendarObject& c) { c.m_astrHolidays.Copy(dlg.m_astrHolidays); });
    SavePublicHolidays();
}

void CZeltoView::OnCalendarFont()
{
    const CCalendarObject* current = CurrentCalendar(*this);
    if (!current)
        return;
    CCalendarFontDlg dlg;
    dlg.LoadFrom(*current);
    if (dlg.DoModal() != IDOK)
        return;
    ChangeEveryCalendar(*this, [&dlg](CCalendarObject& c) { dlg.ApplyTo(c); });
}

void CZeltoView::OnCalendarLanguage()
{
    if (!CurrentCalendar(*this))
        return;
    CCalendarLanguageDlg dlg;
    // The names come from the view, not from the current calendar as in the style and font
    // commands.
    dlg.m_astrMonths.Copy(m_astrMonths);
    dlg.m_astrWeekdays.Copy(m_astrWeekdays);
    if (dlg.DoModal() != IDOK)
        return;
    m_astrMonths.Copy(dlg.m_astrMonths);
    m_astrWeekdays.Copy(dlg.m_astrWeekdays);
    SaveCalendarNames();
    ChangeEveryCalendar(*this, [&dlg](CCalendarObject& c) {
        c.m_astrMonthNames.Copy(dlg.m_astrMonths);
        c.m_astrWeekdayNames.Copy(dlg.m_astrWeekdays);
        c.m_bCustomNames = TRUE;
    });
}

void CZeltoView::OnCalendarNextYear()
{
    if (!CurrentCalendar(*this))
        return;
    // Each calendar counts on from its own year: 2024 and 2025 on one page become 2025 and 2026.
    ChangeEveryCalendar(*this, [](CCalendarObject& c) { c.m_nYear += 1; });
}

void CZeltoView::OnCalendarMonth(int32_t month)
{
    CCalendarObject* current = CurrentCalendar(*this);
    // A month outside 1 to 12 must leave before the undo step is opened.
    if (!current || month < 1 || month > 12)
        return;
    BeginUndoStep(3);
    // The old month has to be recorded before the assignment and the new one after it, both inside
    // the open step, or undo and redo would hold the same month.
    RecordUndoBefore(current);
    current->m_nMonth = month;
    RecordUndoAfter(current);
    EndUndoStep();
    // Only the calendar's own area, grown by 10 device units on every side.
    CRect area = PageToClient(current->m_rcBounds);
    area.InflateRect(10, 10);
    InvalidateClient(&area);
}

// Id 33129 gives month 1 and 33140 gives 12; the range test in OnCalendarMonth drops ids outside
// these.
void CZeltoView::OnCalendarMonthCommand(UINT id) { OnCalendarMonth(int32_t(id) - 33128); }
