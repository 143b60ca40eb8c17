// The anchor point of the shape: the tip of a callout, the knob of a slider, track bar or
// percent bar and the handle points of science shapes. Where a new shape puts it and which of
// its coordinates a drag may change are tables by group, category and kind.
#include "shapes/CDrawObject.h"

#include <cstdint>

namespace {

// One coordinate of a default anchor: the base side of the bounds plus (mul x extent + pre) /
// div, truncated, plus add. kMidSum is (top + bottom) / 2, truncated.
enum AnchorBase : int8_t { kLeft, kRight, kTop, kBottom, kMidSum };
struct AnchorCoord {
    AnchorBase base;
    int32_t mul;
    int32_t pre;
    int32_t div;
    int32_t add;
};
struct AnchorRule {
    int32_t group;
    int32_t category;
    int32_t firstKind;
    int32_t lastKind;
    AnchorCoord x;
    AnchorCoord y;
};

constexpr AnchorCoord At(AnchorBase base, int32_t add = 0) { return {base, 0, 0, 1, add}; }
// base + mul * extent / div + add
constexpr AnchorCoord Part(AnchorBase base, int32_t mul, int32_t div, int32_t add = 0) { return {base, mul, 0, div, add}; }
constexpr AnchorCoord kCentreX = Part(kLeft, 1, 2);
constexpr AnchorCoord kMiddle = Part(kTop, 1, 2);

constexpr AnchorRule kDefaultAnchors[] = {
    // Callout.
    {4, 72, 1, 17, At(kLeft, -5), At(kBottom, 10)},
    {4, 72, 20, 20, At(kLeft, -300), At(kMidSum)},
    {4, 72, 21, 21, At(kRight, 20), At(kBottom, 80)},
    {4, 72, 23, 23, At(kRight, 20), At(kBottom, 80)},
    {4, 72, 26, 27, At(kRight, 20), At(kBottom, 80)},
    {4, 72, 22, 22, At(kRight, 20), At(kTop, -80)},
    {4, 72, 29, 30, At(kRight, 20), At(kTop, -80)},
    {4, 72, 24, 24, At(kRight, 30), kMiddle},
    {4, 72, 25, 25, At(kLeft, -30), kMiddle},
    {4, 72, 28, 28, At(kRight), At(kBottom, 40)},
    {4, 72, 31, 31, At(kRight), At(kTop, -40)},
    {4, 72, 32, 32, At(kLeft), At(kBottom, 80)},
    {4, 72, 33, 33, At(kLeft), At(kTop, -80)},
    {4, 72, 51, 51, At(kLeft), At(kTop, -80)},
    {4, 72, 34, 41, At(kRight), At(kBottom, 100)},
    {4, 72, 42, 45, At(kRight), At(kBottom, 80)},
    {4, 72, 47, 50, At(kRight, 80), At(kMidSum)},
    // Common Shape: scroll bars, track bars, percent bar, sliders.
    {4, 1, 38, 42, kCentreX, kMiddle},
    {4, 1, 50, 53, kCentreX, kMiddle},
    // 2D Geometry.
    {8, 48, 2, 3, kCentreX, Part(kTop, 1, 5)},
    {8, 48, 8, 8, kCentreX, Part(kTop, 1, 5)},
    {8, 48, 4, 4, Part(kLeft, 1, 4), At(kTop)},
    {8, 48, 5, 5, Part(kLeft, 3, 4), At(kTop)},
    {8, 48, 9, 9, Part(kLeft, 3, 4), At(kTop)},
    {8, 48, 10, 10, At(kRight), Part(kTop, 1, 4)},
    // Math Curve.
    {8, 50, 1, 1, kCentreX, kMiddle},
    {8, 50, 3, 4, kCentreX, kMiddle},
    {8, 50, 6, 7, kCentreX, kMiddle},
    {8, 50, 10, 14, kCentreX, kMiddle},
    {8, 50, 17, 18, kCentreX, kMiddle},
    {8, 50, 2, 2, kCentreX, Part(kTop, 1, 4)},
    {8, 50, 5, 5, Part(kLeft, 1, 4), kMiddle},
    {8, 50, 8, 9, {kLeft, 1, -20, 2, 0}, kMiddle},
    {8, 50, 15, 15, Part(kLeft, 1, 4), Part(kTop, 1, 2, -3)},
    {8, 50, 16, 16, Part(kLeft, 1, 2, 3), Part(kTop, 3, 4)},
    {8, 50, 25, 26, kCentreX, At(kTop)},
    // ElectroMagnetism.
    {8, 52, 7, 7, At(kRight, 40), kMiddle},
    {8, 52, 18, 18, kCentreX, kMiddle},
    {8, 52, 20, 20, kCentreX, kMiddle},
    // Electric Circuit.
    {8, 53, 14, 14, Part(kLeft, 3, 4), At(kTop, -20)},
    {8, 53, 26, 26, Part(kLeft, 2, 3), Part(kTop, 1, 4)},
    // Optics.
    {8, 54, 13, 14, Part(kLeft, 1, 2, 30), kMiddle},
    {8, 54, 15, 15, Part(kLeft, 1, 4), Part(kTop, 1, 4)},
    // Laboratory Equipment, second pane.
    {8, 57, 2, 2, At(kLeft, -30), At(kTop, -20)},
    {8, 57, 3, 3, At(kLeft), At(kTop, 100)},
    {8, 57, 4, 4, At(kRight), At(kTop, 100)},
    {8, 57, 5, 5, At(kRight), At(kBottom, 20)},
    {8, 57, 6, 6, Part(kLeft, -1, 2), At(kTop, 30)},
    {8, 57, 7, 7, Part(kLeft, 3, 2), At(kTop, 30)},
    {8, 57, 16, 18, kCentreX, kMiddle},
    {8, 57, 22, 26, kCentreX, kMiddle},
    // Laboratory Equipment, first pane.
    {8, 58, 1, 30, kCentreX, kMiddle},
    {8, 58, 34, 34, kCentreX, kMiddle},
    {8, 58, 40, 40, kCentreX, kMiddle},
    // Mechanics.
    {8, 121, 7, 7, At(kLeft, -30), kMiddle},
    {8, 121, 10, 10, Part(kLeft, 3, 4), At(kBottom)},
    {8, 121, 12, 12, At(kRight), Part(kTop, 1, 4)},
    {8, 121, 14, 14, At(kRight), Part(kTop, 1, 4)},
    {8, 121, 13, 13, At(kRight, -10), At(kTop)},
    {8, 121, 24, 24, At(kLeft), Part(kTop, 1, 2, 5)},
    {8, 121, 25, 27, Part(kLeft, 4, 5), Part(kTop, 2, 5)},
    {8, 121, 32, 32, kCentreX, kMiddle},
};

// Which coordinates a drag of the anchor may change; the first matching row wins, kind 0 to 0
// stands for every kind.
enum AnchorDrag : int8_t { kBoth, kXOnly, kYOnly };
struct AnchorDragRule {
    int32_t group;
    int32_t category;
    int32_t firstKind;
    int32_t lastKind;
    AnchorDrag drag;
};
constexpr int32_t kAnyKind = 0;

constexpr AnchorDragRule kAnchorDrags[] = {
    {4, 72, 19, 19, kXOnly},
    {4, 72, kAnyKind, kAnyKind, kBoth},
    {4, 31, 19, 19, kXOnly},
    {4, 31, kAnyKind, kAnyKind, kBoth},
    {4, 1, 38, 38, kXOnly},
    {4, 1, 40, 40, kXOnly},
    {4, 1, 42, 42, kXOnly},
    {4, 1, 50, 53, kXOnly},
    {4, 1, 39, 39, kYOnly},
    {4, 1, 41, 41, kYOnly},
    {8, 48, 2, 2, kBoth},
    {8, 48, 8, 10, kBoth},
    {8, 48, 3, 5, kXOnly},
    {8, 50, kAnyKind, kAnyKind, kBoth},
    {8, 52, 7, 7, kBoth},
    {8, 52, 18, 18, kXOnly},
    {8, 52, 20, 20, kXOnly},
    {8, 53, 14, 14, kBoth},
    {8, 53, 26, 26, kBoth},
    {8, 54, 15, 15, kBoth},
    {8, 54, 13, 14, kXOnly},
    {8, 57, 2, 2, kBoth},
    {8, 57, 6, 7, kBoth},
    {8, 57, 3, 5, kYOnly},
    {8, 57, 16, 18, kYOnly},
    {8, 57, 22, 26, kYOnly},
    {8, 58, 1, 30, kYOnly},
    {8, 58, 34, 34, kYOnly},
    {8, 58, 40, 40, kYOnly},
    {8, 121, 7, 7, kBoth},
    {8, 121, 10, 10, kBoth},
    {8, 121, 12, 12, kBoth},
    {8, 121, 13, 13, kXOnly},
    {8, 121, 32, 32, kXOnly},
    {8, 121, 14, 14, kYOnly},
    {8, 121, 24, 27, kYOnly},
};

// Categories whose every kind answers the anchor hit test; elsewhere the kinds 1 to 17, 38 to
// 42 and 50 to 53 do.
constexpr int32_t kAnchorCategories[] = {1, 31, 50, 52, 53, 54, 57, 58, 72, 121};

int32_t Coordinate(const AnchorCoord& c, int32_t low, int32_t high)
{
    // Sums and products in 64 bits: bounds read from a file may be anywhere in the int range.
    const int64_t extent = int64_t(high) - int64_t(low);
    int64_t base = 0;
    switch (c.base) {
    case kLeft:
    case kTop: base = low; break;
    case kRight:
    case kBottom: base = high; break;
    case kMidSum: base = (int64_t(low) + int64_t(high)) / 2; break;
    }
    return int32_t(base + (int64_t(c.mul) * extent + c.pre) / c.div + c.add);
}

const AnchorDragRule* FindAnchorDrag(int32_t group, int32_t category, int32_t kind)
{
    for (const AnchorDragRule& rule : kAnchorDrags) {
        if (rule.group != group || rule.category != category)
            continue;
        if (rule.firstKind != kAnyKind && (kind < rule.firstKind || kind > rule.lastKind))
            continue;
        return &rule;
    }
    return nullptr;
}

} // namespace

void CDrawObject::InitAnchorPoint()
{
    for (const AnchorRule& rule : kDefaultAnchors) {
        if (rule.group != m_nGroup || rule.category != m_nCategory || m_nShapeKind < rule.firstKind ||
            m_nShapeKind > rule.lastKind)
            continue;
        m_ptAnchor.x = Coordinate(rule.x, m_rcBounds.left, m_rcBounds.right);
        m_ptAnchor.y = Coordinate(rule.y, m_rcBounds.top, m_rcBounds.bottom);
        return;
    }
}

BOOL CDrawObject::HitTestAnchorPoint(int32_t x, int32_t y)
{
    // The box first: most presses miss it, and it needs no look-up of the kind's rules.
    const int64_t left = int64_t(m_ptAnchor.x) - 4;
    const int64_t top = int64_t(m_ptAnchor.y) - 4;
    if (x < left || x >= left + 8 || y < top || y >= top + 8)
        return FALSE;
    bool bHasAnchor = (m_nShapeKind >= 1 && m_nShapeKind <= 17) || (m_nShapeKind >= 38 && m_nShapeKind <= 42) ||
                      (m_nShapeKind >= 50 && m_nShapeKind <= 53);
    for (int32_t category : kAnchorCategories)
        bHasAnchor = bHasAnchor || category == m_nCategory;
    if (!bHasAnchor)
        return FALSE;
    m_bAnchorDragging = TRUE;
    return TRUE;
}

void CDrawObject::SetAnchorPoint(int32_t x, int32_t y)
{
    const AnchorDragRule* rule = FindAnchorDrag(m_nGroup, m_nCategory, m_nShapeKind);
    if (!rule)
        return;
    if (rule->drag != kYOnly)
        m_ptAnchor.x = x;
    if (rule->drag != kXOnly)
        m_ptAnchor.y = y;
}

void CDrawObject::MoveAnchor(int32_t dx, int32_t dy)
{
    m_ptAnchor.x += dx;
    m_ptAnchor.y += dy;
}
