#include "table/templates/project/TimelineLayout.h"

#include "platform/mfc/CString.h"
#include "table/templates/project/ProjectDates.h"

#include <algorithm>
#include <cmath>

TimelineDates TimelineDatesOf(const CTableObject& t, const SYSTEMTIME& today)
{
    TimelineDates d;
    d.style = DateStyleCell(t.CellTextAt(2), 8);
    d.start = today;
    d.end = today;
    d.end.wYear = WORD(std::min(65535, int(today.wYear) + 1));
    ReadDateCell(t.CellTextAt(0), d.style, d.start);
    ReadDateCell(t.CellTextAt(1), d.style, d.end);
    return d;
}

std::vector<TimelineMark> TimelineMonthMarks(const SYSTEMTIME& start, const SYSTEMTIME& end, int32_t x0, int32_t W,
                                             double left, double right)
{
    std::vector<TimelineMark> marks;
    const int64_t n = (int64_t(end.wYear) - start.wYear) * 12 + int64_t(end.wMonth) - start.wMonth;
    if (n < 1)
        return marks;
    const int64_t step = int64_t(W) / n;
    // Mark k exists while it comes before the end month and, after the first, lies left of
    // x0 + W; the marks in view follow from the step.
    int64_t last = n - 1;
    if (step < 1)
        last = 0;
    else
        last = std::min(last, (int64_t(W) - 1) / step);
    int64_t first = 0;
    if (step >= 1) {
        const double from = std::floor((left - double(x0)) / double(step));
        const double to = std::ceil((right - double(x0)) / double(step));
        first = int64_t(std::clamp(from, 0.0, double(last) + 1.0));
        last = std::min(last, int64_t(std::clamp(to, -1.0, double(last))));
    }
    for (int64_t k = std::max<int64_t>(first, 0); k <= last; ++k) {
        TimelineMark m;
        m.k = k;
        m.x = int64_t(x0) + k * step;
        if (double(m.x) < left || double(m.x) > right)
            continue;
        const int64_t index = int64_t(start.wMonth) - 1 + k;
        m.date = start;
        m.date.wYear = WORD(int64_t(start.wYear) + index / 12);
        m.date.wMonth = WORD(index % 12 + 1);
        marks.push_back(m);
    }
    return marks;
}
