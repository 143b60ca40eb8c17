#pragma once
// An array of non-owning CObject pointers; out-of-range reads give null.
#include "platform/mfc/CArray.h"
#include "platform/mfc/CObject.h"

using CObArray = CArray<CObject*, CObject*>;
