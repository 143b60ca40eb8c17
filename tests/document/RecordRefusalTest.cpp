// Object records the readers must refuse whole: a record shorter than its kind's layout, and a
// gradient naming more stops than a gradient holds. Each is refused with a message naming what
// is wrong, and no object is built.
#include "RecordFieldTable.h"
#include "core/GradientStops.h"
#include "document/CalendarRecord.h"
#include "document/CurveRecord.h"
#include "document/ImageRecord.h"
#include "document/MeshRecord.h"
#include "document/ShapeRecord.h"
#include "document/SymbolRecord.h"
#include "document/TableRecord.h"
#include "document/TextArtRecord.h"
#include "document/TextRecord.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The message a record of kind `tag` is refused with; empty when an object is read.
QString ReadRefusal(int32_t tag, const QByteArray& record)
{
    QString error;
    const bool read = fixture::ReadThroughKindTable<CDiagramObject>(tag, record, {}, &error) != nullptr;
    EXPECT_EQ(read, error.isEmpty()) << tag << ": " << error.toStdString();
    return read ? QString() : error;
}

} // namespace

TEST(RecordRefusal, ARecordShorterThanItsLayoutIsRefusedByName)
{
    const struct {
        int32_t tag;
        qsizetype size;
        const char* kind;
    } kCases[] = {
        {ShapeRecord::kTag, ShapeRecord::kSize, "shape"},       {SymbolRecord::kTag, SymbolRecord::kSize, "symbol"},
        {TextArtRecord::kTag, TextArtRecord::kSize, "text-art"}, {CurveRecord::kTag, CurveRecord::kSize, "curve"},
        {CalendarRecord::kTag, CalendarRecord::kSize, "calendar"}, {MeshRecord::kTag, MeshRecord::kSize, "mesh"},
        {ImageRecord::kTag, ImageRecord::kSize, "image"},       {TextRecord::kTag, TextRecord::kSize, "text"},
        {TableRecord::kTag, TableRecord::kSize, "table"},
    };
    for (const auto& c : kCases) {
        for (const qsizetype size : {qsizetype(0), c.size - 1}) {
            const QByteArray record(size, '\0');
            EXPECT_EQ(ReadRefusal(c.tag, record), QString("the %1 record is %2 bytes long").arg(c.kind).arg(size))
                << c.kind;
        }
    }
}

TEST(RecordRefusal, AGradientOfMoreStopsThanItHoldsIsRefused)
{
    const struct {
        int32_t tag;
        qsizetype size;
        qsizetype gradientAt;
        const char* kind;
    } kCases[] = {
        {ShapeRecord::kTag, ShapeRecord::kSize, 3180, "shape"},
        {SymbolRecord::kTag, SymbolRecord::kSize, 696, "symbol"},
        {TextArtRecord::kTag, TextArtRecord::kSize, 1696, "text-art"},
        {CurveRecord::kTag, CurveRecord::kSize, 752, "curve"},
    };
    for (const auto& c : kCases) {
        for (const int32_t count : {GradientStops::kMaxStops + 1, -1}) {
            QByteArray record(c.size, '\0');
            std::memcpy(record.data() + c.gradientAt + 120, &count, 4);
            EXPECT_EQ(ReadRefusal(c.tag, record),
                      QString("the gradient has %1 stops (at most %2)").arg(count).arg(GradientStops::kMaxStops))
                << c.kind;
        }
    }
}
