#pragma once
// Identifiers of page objects, groups and links: GUID texts, unique within the running
// system, with a decimal counter as the fallback when no GUID can be had.
#include "platform/mfc/CString.h"

// A new identifier "{XXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (the first group 4 to 8 digits);
// when the GUID request reports anything but success, the next NewGlobalObjectId instead.
// Never fails.
CString NewGuidString();

// The next value of the process-wide counter as decimal text ("1" first), also written to
// the profile ("General", "GlobalObjectID").
CString NewGlobalObjectId();
