#pragma once
// New GUIDs the way RPC's UuidCreate hands them out. The generator can be replaced so that
// callers' handling of a failed or local-only request can be exercised.
#include "platform/gdiplus/Guid.h"

#include <cstdint>
#include <functional>

using UUID = GUID;
using RPC_STATUS = int32_t;

constexpr RPC_STATUS RPC_S_OK = 0;
// The GUID is unique only on this computer.
constexpr RPC_STATUS RPC_S_UUID_LOCAL_ONLY = 1824;
// No network address was available to build the GUID from.
constexpr RPC_STATUS RPC_S_UUID_NO_ADDRESS = 1739;

// Fills *uuid and returns a status; the default generator always succeeds with a random GUID.
using UuidGenerator = std::function<RPC_STATUS(UUID* uuid)>;

// A new GUID in *uuid (null: nothing is written). Returns the generator's status.
RPC_STATUS UuidCreate(UUID* uuid);
// Installs a generator; an empty one restores the random default.
void SetUuidGenerator(UuidGenerator generator);
