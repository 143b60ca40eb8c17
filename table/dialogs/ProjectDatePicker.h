#pragma once
// The date picker of the Gantt and timeline dialogs: a short-date field with a calendar drop-
// down that starts on today and takes the years 1601 to 9999, and the moves between it and
// the dialogs' year, month and day members.
#include "platform/mfc/SystemTime.h"

#include <functional>

class QDateEdit;
class QWidget;

// A picker showing today; every change of its date calls `changed` with it.
QDateEdit* MakeProjectDatePicker(QWidget* parent, std::function<void(const SYSTEMTIME&)> changed);

// Shows the date; false when the picker refuses it (no such date, or outside its years).
bool SetPickerDate(QDateEdit* picker, int year, int month, int day);

// The picker's date as a year, month and day.
SYSTEMTIME PickerDate(const QDateEdit* picker);
// The picker's date into three members.
void CopyPickerDate(const QDateEdit* picker, int& year, int& month, int& day);

// A dialog's start and end members as its pickers start with them: shown by the pickers when
// all six are set, else taken from the pickers (today).
struct ProjectDateMembers {
    int &startYear, &startMonth, &startDay, &endYear, &endMonth, &endDay;
};
void ShowOrTakeDates(QDateEdit* start, QDateEdit* end, const ProjectDateMembers& members);
