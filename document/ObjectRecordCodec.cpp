#include "document/ObjectRecordCodec.h"

#include "document/CalendarRecord.h"
#include "document/ChartRecord.h"
#include "document/ConnectorRecord.h"
#include "document/CurveRecord.h"
#include "document/ImageRecord.h"
#include "document/MeshRecord.h"
#include "document/ShapeRecord.h"
#include "document/SymbolRecord.h"
#include "core/CDiagramObject.h"
#include "core/LibraryRecordFiles.h"
#include "platform/io/PathUtil.h"
#include "document/TableRecord.h"
#include "document/TextArtRecord.h"
#include "document/TextRecord.h"

#include <QFileInfo>

const ObjectRecordCodec* FindObjectRecordCodec(int32_t tag)
{
    static const ObjectRecordCodec kShape{ShapeRecord::kTag,       ShapeRecord::kSize, &ShapeRecord::WriteObject,
                                          &ShapeRecord::ReadObject, nullptr,            ShapeRecord::FieldLimits()};
    static const ObjectRecordCodec kImage{ImageRecord::kTag,       ImageRecord::kSize, &ImageRecord::WriteObject,
                                          &ImageRecord::ReadObject, nullptr,            ImageRecord::FieldLimits()};
    static const ObjectRecordCodec kCurve{CurveRecord::kTag,       CurveRecord::kSize, &CurveRecord::WriteObject,
                                          &CurveRecord::ReadObject, nullptr,            CurveRecord::FieldLimits()};
    static const ObjectRecordCodec kText{TextRecord::kTag,       TextRecord::kSize, &TextRecord::WriteObject,
                                         &TextRecord::ReadObject, nullptr,           TextRecord::FieldLimits()};
    static const ObjectRecordCodec kTable{TableRecord::kTag,       TableRecord::kSize, &TableRecord::WriteObject,
                                          &TableRecord::ReadObject, nullptr,            TableRecord::FieldLimits()};
    static const ObjectRecordCodec kCalendar{CalendarRecord::kTag,       CalendarRecord::kSize,
                                             &CalendarRecord::WriteObject, &CalendarRecord::ReadObject,
                                             &CalendarRecord::AfterPlaced, CalendarRecord::FieldLimits()};
    static const ObjectRecordCodec kChart{ChartRecord::kTag,       ChartRecord::kSize, &ChartRecord::WriteObject,
                                          &ChartRecord::ReadObject, nullptr,            ChartRecord::FieldLimits()};
    static const ObjectRecordCodec kTextArt{TextArtRecord::kTag,       TextArtRecord::kSize,
                                            &TextArtRecord::WriteObject, &TextArtRecord::ReadObject,
                                            nullptr,                     TextArtRecord::FieldLimits()};
    static const ObjectRecordCodec kSymbol{SymbolRecord::kTag,       SymbolRecord::kSize, &SymbolRecord::WriteObject,
                                           &SymbolRecord::ReadObject, nullptr,             SymbolRecord::FieldLimits()};
    static const ObjectRecordCodec kConnector{ConnectorRecord::kTag,        ConnectorRecord::kSize,
                                              &ConnectorRecord::WriteObject, &ConnectorRecord::ReadObject,
                                              &ConnectorRecord::AfterPlaced, ConnectorRecord::FieldLimits()};
    static const ObjectRecordCodec kMesh{MeshRecord::kTag,       MeshRecord::kSize, &MeshRecord::WriteObject,
                                         &MeshRecord::ReadObject, nullptr,           MeshRecord::FieldLimits()};
    switch (tag) {
    case ImageRecord::kTag:
        return &kImage;
    case TextRecord::kTag:
        return &kText;
    case CalendarRecord::kTag:
        return &kCalendar;
    case ShapeRecord::kTag:
        return &kShape;
    case CurveRecord::kTag:
        return &kCurve;
    case ChartRecord::kTag:
        return &kChart;
    case TableRecord::kTag:
        return &kTable;
    case SymbolRecord::kTag:
        return &kSymbol;
    case TextArtRecord::kTag:
        return &kTextArt;
    case ConnectorRecord::kTag:
        return &kConnector;
    case MeshRecord::kTag:
        return &kMesh;
    default:
        return nullptr;
    }
}

QByteArray ValidateObjectRecord(const ObjectRecordCodec& codec, const RecordView& record, int* clamped)
{
    QByteArray copy;
    record.BytesAt(0, record.Size(), copy);
    const int changed = ClampStoredFields(copy, codec.limits);
    if (clamped)
        *clamped = changed;
    return copy;
}

RecordView CheckedObjectRecord(const ObjectRecordCodec& codec, const RecordView& record, QByteArray& storage)
{
    if (StoredFieldsInRange(record, codec.limits))
        return record;
    storage = ValidateObjectRecord(codec, record);
    return RecordView(storage.constData(), storage.size());
}

void FinishReadObject(CDiagramObject& object, const ObjectReadContext& context)
{
    // A callout's text sits in the texture field and is kept as typed. A library record file
    // named the Windows way is kept as stored, so the document is saved as it came; its reads
    // find it in the data folders.
    for (CString* path : {&object.m_strTextureFile, &object.m_strPatternSymbolFile}) {
        if (path->IsEmpty() || (path == &object.m_strTextureFile && object.TextureFileHoldsText()))
            continue;
        if (path == &object.m_strPatternSymbolFile && !LibraryPartOf(*path, LibraryRecordFolders()).isNull() &&
            !QFileInfo(ToSlashes(*path)).isFile())
            continue;
        *path = CString(RelinkStoredPath(*path, context.documentFolder));
    }
    if (object.m_n3DMode == 1)
        object.Build3DModel();
}
