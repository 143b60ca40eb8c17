#pragma once
// The calendar's record in the native document file: kind tag 3, 1,848 bytes, no arrays after
// it. The offset map is written once (CalendarRecord.cpp) for the writer and the reader. The
// three name lists are not stored: the page hands its lists to a calendar it reads.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

class CCalendarObject;
class CDiagramObject;
class CZeltoView;
struct StoredFieldLimit;

namespace CalendarRecord {

constexpr int32_t kTag = 3;
constexpr int32_t kSize = 1848;

// Fills a zero-filled record of kSize bytes from the calendar.
void Write(const CCalendarObject& calendar, RecordWriter& record);
// The stored numbers and their ranges, clamped by the file frame before Read sees a record.
std::span<const StoredFieldLimit> FieldLimits();
// Sets the stored fields of `calendar` from the record; false (with `error`) for a short record.
bool Read(const RecordView& record, CCalendarObject& calendar, QString& error);

// Once the calendar stands on its page: it takes the page's public holidays (read from the
// profile when the page has none) and, when it uses own names, the page's name lists.
void AfterPlaced(CDiagramObject& object, CZeltoView& page);

}
