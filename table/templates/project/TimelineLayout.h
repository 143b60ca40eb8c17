#pragma once
// The dates and month marks of the timeline templates (kinds 1281..1291), apart from their
// drawing so the walk can be checked on its own.
#include "platform/mfc/SystemTime.h"
#include "table/CTableObject.h"

#include <cstdint>
#include <vector>

struct TimelineDates {
    SYSTEMTIME start, end;
    int32_t style = 8;
};

// Cell 2's style (8 when empty) and the dates of cells 0 and 1 read in it: today and the same
// month and day a year later where a cell is empty or holds no real date.
TimelineDates TimelineDatesOf(const CTableObject& table, const SYSTEMTIME& today);

struct TimelineMark {
    int64_t k = 0;     // marks from the start month on
    int64_t x = 0;     // x0 + k x step
    SYSTEMTIME date;   // the mark's month and year, the start's day
};

// The month marks from `start` towards `end` over the width W from x0: one every W / n whole
// units for the n months between them, until the end month is reached or the next mark would
// not lie left of x0 + W. With no month between the two dates (the same month, or an end
// before the start) there is no mark; with more months than units only the first. Only marks
// whose x lies in [left, right] are returned.
std::vector<TimelineMark> TimelineMonthMarks(const SYSTEMTIME& start, const SYSTEMTIME& end, int32_t x0, int32_t W,
                                             double left, double right);
