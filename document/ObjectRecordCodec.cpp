#include "document/ObjectRecordCodec.h"

#include "document/ShapeRecord.h"

const ObjectRecordCodec* FindObjectRecordCodec(int32_t tag)
{
    static constexpr ObjectRecordCodec kShape{ShapeRecord::kTag, ShapeRecord::kSize, &ShapeRecord::WriteObject,
                                              &ShapeRecord::ReadObject, nullptr};
    switch (tag) {
    case ShapeRecord::kTag:
        return &kShape;
    default:
        return nullptr;
    }
}
