#include "document/ObjectRecordCodec.h"

#include "document/ImageRecord.h"
#include "document/ShapeRecord.h"

const ObjectRecordCodec* FindObjectRecordCodec(int32_t tag)
{
    static const ObjectRecordCodec kShape{ShapeRecord::kTag,       ShapeRecord::kSize, &ShapeRecord::WriteObject,
                                          &ShapeRecord::ReadObject, nullptr,            ShapeRecord::FieldLimits()};
    static const ObjectRecordCodec kImage{ImageRecord::kTag,       ImageRecord::kSize, &ImageRecord::WriteObject,
                                          &ImageRecord::ReadObject, nullptr,            ImageRecord::FieldLimits()};
    switch (tag) {
    case ImageRecord::kTag:
        return &kImage;
    case ShapeRecord::kTag:
        return &kShape;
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
