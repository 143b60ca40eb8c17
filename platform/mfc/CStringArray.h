#pragma once
// An array of strings with the framework's calls (see CArray for out-of-range rules).
#include "platform/mfc/CArray.h"
#include "platform/mfc/CString.h"

using CStringArray = CArray<CString>;
