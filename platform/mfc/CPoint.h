#pragma once
// Integer point with MFC semantics (int32 fields, x then y).
#include <cstdint>

struct CSize;

struct CPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int32_t ix, int32_t iy) : x(ix), y(iy) {}

    constexpr void Offset(int32_t dx, int32_t dy) { x += dx; y += dy; }
    constexpr void SetPoint(int32_t ix, int32_t iy) { x = ix; y = iy; }
    constexpr bool operator==(const CPoint&) const = default;
    constexpr CPoint operator+(const CPoint& o) const { return {x + o.x, y + o.y}; }
    constexpr CPoint operator-(const CPoint& o) const { return {x - o.x, y - o.y}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
    constexpr CPoint& operator+=(const CPoint& o) { x += o.x; y += o.y; return *this; }
    constexpr CPoint& operator-=(const CPoint& o) { x -= o.x; y -= o.y; return *this; }
};
