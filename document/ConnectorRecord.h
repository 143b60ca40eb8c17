#pragma once
// The connector's record in the native document file: kind tag 11, 1,408 bytes, no arrays
// after it. The route is stored with its count, and each attached end as the bounds of its
// object (zeros for a free end), from which the reader attaches it again once the connector
// stands on its page.
#include "platform/io/RecordReader.h"
#include "platform/io/RecordWriter.h"

#include <QString>
#include <cstdint>
#include <span>

class CConnector;
class CDiagramObject;
class CObList;
class CZeltoView;
struct ObjectReadContext;
struct ObjectWriteContext;
struct StoredFieldLimit;

namespace ConnectorRecord {

constexpr int32_t kTag = 11;
constexpr int32_t kSize = 1408;
// Characters of the font face and of the label the record holds, a terminator included.
constexpr int32_t kFaceChars = 50;
constexpr int32_t kLabelChars = 255;

// Fills a zero-filled record of kSize bytes from the connector; the attached objects are
// looked up in `objects` (the active page when null).
void Write(const CConnector& connector, RecordWriter& record, const CObList* objects);
// The stored numbers and their ranges, clamped by the file frame before Read sees a record.
std::span<const StoredFieldLimit> FieldLimits();
// A connector built from the record, its attached ends' bounds kept for AttachStoredEnds;
// null (with `error`) for a short record or a route count outside 1..10.
CConnector* Read(const RecordView& record, QString& error);
// Attaches each end whose stored bounds are not all zero to the first object before the
// connector in `objects` on the connector's page with exactly those bounds.
void AttachStoredEnds(CConnector& connector, const CObList& objects);

// The forms the kind table of the document file calls.
bool WriteObject(const CDiagramObject& object, RecordWriter& record, RecordWriter& arrays,
                 const ObjectWriteContext& context);
CDiagramObject* ReadObject(const RecordView& record, RecordReader& following, const ObjectReadContext& context,
                           QString& error);
void AfterPlaced(CDiagramObject& object, CZeltoView& page);

}
