#pragma once
// What a rectangle tracker draws with. The owner implements it over its device context;
// Feedback draws the tracking rectangle in a self-inverting way, so drawing the same
// rectangle twice erases it.
#include "platform/mfc/CRect.h"

class CTrackerCanvas {
public:
    virtual ~CTrackerCanvas() = default;
    // A one-unit frame along the rectangle's edges, solid or dotted.
    virtual void Outline(const CRect& rect, bool dotted) = 0;
    // The tracker's hatch pattern over the rectangle.
    virtual void Hatch(const CRect& rect) = 0;
    // One filled resize handle.
    virtual void Handle(const CRect& rect) = 0;
    // The tracking feedback rectangle (self-inverting).
    virtual void Feedback(const CRect& rect) = 0;
};
