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

    // "{%04X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", written out by hand: every object
    // read or made asks for one.
    char16_t text[40];
    int n = 0;
    const auto hex = [&](uint32_t value, int digits) {
        while (digits < 8 && (value >> (4 * digits)) != 0)
            ++digits;
        for (int d = digits - 1; d >= 0; --d)
            text[n++] = u"0123456789ABCDEF"[(value >> (4 * d)) & 0xF];
    };
    text[n++] = u'{';
    hex(guid.Data1, 4);
    text[n++] = u'-';
    hex(guid.Data2, 4);
    text[n++] = u'-';
    hex(guid.Data3, 4);
    text[n++] = u'-';
    hex(guid.Data4[0], 2);
    hex(guid.Data4[1], 2);
    text[n++] = u'-';
    for (int i = 2; i < 8; ++i)
        hex(guid.Data4[i], 2);
    text[n++] = u'}';
    return CString(text, n);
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
