#pragma once
// Small helpers the connector painters share: route points as reals, axis signs, fixed
// colours.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/CPoint.h"

namespace Gdiplus {
class Graphics;
class Pen;
}

#include <cstdint>

namespace route_paint {

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kBlack = 0xFF000000;
// The dash and gap of dashed connector lines, in pen widths.
constexpr Gdiplus::REAL kDash84[] = {8.0f, 4.0f};
constexpr float kHalfPi = 1.570795f;
constexpr float kPi = 3.1415925f;

inline Gdiplus::PointF F(const CPoint& p) { return Gdiplus::PointF(float(p.x), float(p.y)); }
inline Gdiplus::PointF F(int32_t x, int32_t y) { return Gdiplus::PointF(float(x), float(y)); }

// +1 or -1 by the sign of v; 0 counts as +1 (a run of no length points forward).
inline int32_t Dir(int32_t v) { return v < 0 ? -1 : 1; }
// -1, 0 or +1.
inline int32_t Sign(int32_t v) { return (v > 0) - (v < 0); }

// A ball and socket in the middle of the level (or upright) segment p0-p1: the line from p0 to
// the ball, the ball of diameter 10 and the half-round socket of radius 8 facing p1. Returns
// the point just outside the socket where the line goes on.
Gdiplus::PointF PaintBallAndSocket(Gdiplus::Graphics& g, Gdiplus::Pen& pen, const CPoint& p0, const CPoint& p1,
                                   bool level);

} // namespace route_paint
