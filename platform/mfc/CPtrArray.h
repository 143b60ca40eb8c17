#pragma once
// An array of untyped non-owning pointers; out-of-range reads give null.
#include "platform/mfc/CArray.h"

using CPtrArray = CArray<void*, void*>;
