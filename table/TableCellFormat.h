#pragma once
// How a stored cell lays out its text: its alignment codes as string alignments, and the
// symbol face its font code names.
#include "platform/gdiplus/StringFormat.h"

#include <QString>

#include <cstdint>

// 0 near, 1 centre, any other value far.
Gdiplus::StringAlignment TableTextAlignment(int32_t code);
// 0 near, 2 far, any other value centre.
Gdiplus::StringAlignment TableLineAlignment(int32_t code);
// 1 "Webdings", 2 "Wingdings", 3 "Wingdings 2", any other value "Wingdings 3".
QString TableSymbolFace(int32_t code);
// A table line style code: 1 dash, 2 dash-dot, 3 dash-dot-dot, 4 dot, any other value solid.
Gdiplus::DashStyle TableDashStyle(int32_t code);
