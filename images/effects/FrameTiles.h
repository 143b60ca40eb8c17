#pragma once
// The frame materials of the Add Frame command: square tiles built into the program as
// resources 1921 to 1950 (drawn by tools/FrameTiles.cpp into resources/frames).
#include <QImage>

inline constexpr int kFirstFrameTile = 1921;
inline constexpr int kLastFrameTile = 1950;

// The tile of a material; a null image for a number outside the range.
QImage FrameTile(int resourceId);
