#pragma once
// The chart's record in the native document file: kind tag 6, 15,004 bytes, no arrays after it.
// It holds the settings, the five texts, the twelve series entries (colour, line style, name)
// and the category labels joined by "|"; not the series values, the axis line width, the
// minor-grid flag, the pie thickness, the label angle (kept after the records,
// ObjectSupplements.h) or a linked table.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

class CGraphObject;
struct StoredFieldLimit;

namespace ChartRecord {

constexpr int32_t kTag = 6;
constexpr int32_t kSize = 15004;

// Fills a zero-filled record of kSize bytes from the chart.
void Write(const CGraphObject& chart, RecordWriter& record);
// The stored numbers and their ranges (the counts among them), clamped by the file frame
// before Read sees a record.
std::span<const StoredFieldLimit> FieldLimits();
// Sets the stored fields of `chart` from the record and gives it value arrays of the default
// values; false (with `error`) for a short record.
bool Read(const RecordView& record, CGraphObject& chart, QString& error);

}
