/*
 * Hands an object to the reader registered for its kind; a kind outside 0 to 63, or one without a
 * reader, yields default facts.
 */
#include "core/ObjectFacts.h"

#include "core/CDiagramObject.h"

namespace {
constexpr int kMaxKind = 64;

ObjectFactsReader s_readers[kMaxKind] = {};

}

void SetObjectFactsReader(int32_t nKind, ObjectFactsReader reader)
{
    if (nKind >= 0 && nKind < kMaxKind)
        s_readers[nKind] = reader;
}

ObjectFacts GetObjectFacts(const CDiagramObject& object)
{
    const int32_t kind = object.m_nKind;
    const ObjectFactsReader reader = kind >= 0 && kind < kMaxKind ? s_readers[kind] : nullptr;
    return reader ? reader(object) : ObjectFacts();
}
