#include "view/ObjectEditOps.h"

namespace {
constexpr int kMaxKind = 64;
const ObjectEditOps* s_ops[kMaxKind] = {};
const ObjectEditOps kNoOps;
}

void SetObjectEditOps(int32_t nKind, const ObjectEditOps* ops)
{
    if (nKind >= 0 && nKind < kMaxKind)
        s_ops[nKind] = ops;
}

const ObjectEditOps& GetObjectEditOps(int32_t nKind)
{
    const ObjectEditOps* ops = nKind >= 0 && nKind < kMaxKind ? s_ops[nKind] : nullptr;
    return ops ? *ops : kNoOps;
}
