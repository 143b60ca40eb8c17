#pragma once
// The BPMN markers and the boxes they are placed in, shared by the outline builder and by the
// painter that fills the solid markers in the line colour.
#include "platform/gdiplus/GraphicsPath.h"

#include <cstdint>

class CTableObject;

// The corner of the activity frame's rounded rectangle.
inline constexpr float kBPMNActivityCorner = 12.0f;

enum class BPMNMarker : uint8_t {
    None,
    SubProcess,
    Loop,
    ParallelInstances,
    Compensation,
    AdHoc,
    Human,
    Script,
    Manual,
    Service,
    Rule,
    TaskEnvelope,        // the envelope filling its box
    EventEnvelope,       // the envelope in the middle half of its box
    SolidTaskEnvelope,   // scan-filled, the whole box
    SolidEventEnvelope,  // scan-filled, the middle half of the box
    Timer,
    Error,
    Cancel,
    Escalation,
    Condition,
    Link,
    Signal,
    Multiple,
    Parallel,
    Circle,              // event circles in the box: one, or inset by the amounts named
    Circles03,
    Circles012,
    Circles02,
    Circles0123,
    Ellipse,             // the box's ellipse, for a solid fill
};

// Where a marker sits, in the body W x H with cx = W / 2.
enum class BPMNBox : uint8_t {
    BottomCentre,  // M(cx - 6): the 12 x 12 box 14 above the bottom
    BottomLeft,    // M(cx - 14)
    BottomRight,   // M(cx + 2)
    TopLeft,       // T: the 16 x 16 box at (3, 3)
    ServiceCorner, // the 16 x 16 box at (1, 1)
    Event,         // E: the event circle's box (cx - H/2, 0, H, H)
    Event3,        // E3: E inset by 3
    Quarter,       // Q: (cx - 0.375H, 0.125H, 0.75H, 0.75H)
    Quarter3,      // Q inset by 3
    QuarterGrown1, // Q grown by 1
    QuarterGrown3, // Q grown by 3
    Centre,        // C: (cx - H/4 - 1, H/4 - 1, H/2 + 2, H/2 + 2)
    Escalation,    // (cx - H/2 + 3, 3, H - 6, H - 10)
    CompensationEvent, // (W/4 - 3, H/4, W/2, H/2)
    Transaction,   // (cx - 6, H - 17, 12, 12)
    Choreography,  // (cx - 6, H - 30, 12, 12)
    Body,
    Pentagon,      // (cx - H/4, H/4, H/2, H/2)
};

Gdiplus::RectF BPMNBoxRect(BPMNBox box, float W, float H);
// Appends `marker`'s figures in `box`. Scan-filled envelopes too large to build stroke by
// stroke hand their area to `table`'s solid ink instead.
void AddBPMNMarker(Gdiplus::GraphicsPath& path, BPMNMarker marker, const Gdiplus::RectF& box, CTableObject& table);
