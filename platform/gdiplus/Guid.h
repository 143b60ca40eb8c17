#pragma once
// A 128-bit identifier with the Windows layout; image encoders are named by CLSIDs.
#include "platform/mfc/WinTypes.h"

struct GUID {
    DWORD Data1 = 0;
    WORD Data2 = 0;
    WORD Data3 = 0;
    BYTE Data4[8] = {};

    constexpr bool operator==(const GUID&) const = default;
};
using CLSID = GUID;
