#include "document/ObjectRecordCodec.h"

const ObjectRecordCodec* FindObjectRecordCodec(int32_t tag)
{
    switch (tag) {
    default:
        return nullptr;
    }
}
