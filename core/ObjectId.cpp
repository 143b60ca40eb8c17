#include "core/ObjectId.h"

#include "platform/mfc/Guid.h"
#include "platform/mfc/Profile.h"

namespace {
// Counts from 0 in every process; nothing reads the profile copy back.
int32_t g_nGlobalObjectId = 0;
}

CString NewGuidString()
{
    UUID guid{};
    const RPC_STATUS status = UuidCreate(&guid);
    // Even "unique on this computer only" counts as failure: only the low word is tested.
    if ((uint32_t(status) & 0xFFFF) != 0)
        return NewGlobalObjectId();

    CString text;
    text.Format(u"{%04X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.Data1, guid.Data2, guid.Data3,
                guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5],
                guid.Data4[6], guid.Data4[7]);
    return text;
}

CString NewGlobalObjectId()
{
    // Wraps instead of overflowing after 2^31 - 1 identifiers.
    g_nGlobalObjectId = int32_t(uint32_t(g_nGlobalObjectId) + 1u);
    CString text;
    text.Format(u"%d", g_nGlobalObjectId);
    WriteProfileInt(QStringLiteral("General"), QStringLiteral("GlobalObjectID"), g_nGlobalObjectId);
    return text;
}
