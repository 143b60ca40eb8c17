#pragma once
// The opaque iteration handle of the framework's lists and maps; null means "none" or "past
// the end".
struct PositionTag;
using POSITION = PositionTag*;
