// The outlines of the BPMN symbols: one frame per kind (activity, data object, pool, event
// circle, gateway diamond and the like) and up to two markers in their boxes, as a table in
// kind order.
#include "table/CTableObject.h"
#include "table/templates/diagrams/BPMNFigures.h"
#include "table/templates/diagrams/DiagramFigures.h"

#include "core/FloatToInt.h"

#include <algorithm>
#include <iterator>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Selects the case in AddFrame that builds the main outline of a kind. Several kinds share a frame
// and differ in their markers.
enum class Frame : uint8_t {
    // For kinds whose shape comes from markers alone: the events and kind 158.
    None,
    Activity,
    Transaction, // the activity frame with a second rounded rectangle inside
    DataObject,
    PoolLeftBand,     // 149
    PoolLeftFigure,   // 150
    PoolTopBand,      // 151
    PoolTopFigure,    // 152
    Annotation,
    Rectangle,
    DataStore,
    Choreography,
    CallChoreography,
    Envelope,
    Hexagon,
    CallHexagon,
    Gateway,
};

// A marker and the box it is drawn in. The defaults make an omitted entry in kKinds mean no
// marker, and the box is then not looked at.
struct Marked {
    BPMNMarker marker = BPMNMarker::None;
    BPMNBox box = BPMNBox::Body;
};

// One row of kKinds. `first` and `last` are both included, so {147, 148, ...} serves two kinds
// with the same drawing. The lookup takes the first row that matches, so the ranges must not
// overlap.
struct BPMNKind {
    int16_t first;
    int16_t last;
    Frame frame;
    // Two slots are the limit for a kind. Rows that list one marker or none leave the rest at
    // BPMNMarker::None, which BuildBPMNPath skips.
    Marked markers[2] = {};
};

using F = Frame;
using M = BPMNMarker;
using B = BPMNBox;

// Events draw their circle as the first marker, in E; kinds 210 to 223 have none, the shape
// pass strokes their dashed rings.
static constexpr BPMNKind kKinds[] = {
    // Activities.
    {111, 111, F::Activity},
    {112, 112, F::Activity, {{M::SubProcess, B::BottomCentre}}},
    {113, 113, F::Activity},
    {114, 114, F::Activity, {{M::Loop, B::BottomCentre}}},
    {115, 115, F::Activity, {{M::ParallelInstances, B::BottomCentre}}},
    {116, 116, F::Activity, {{M::Compensation, B::BottomCentre}}},
    {117, 117, F::Activity, {{M::Loop, B::BottomLeft}, {M::SubProcess, B::BottomRight}}},
    {118, 118, F::Activity, {{M::ParallelInstances, B::BottomLeft}, {M::SubProcess, B::BottomRight}}},
    {119, 119, F::Activity, {{M::Compensation, B::BottomLeft}, {M::SubProcess, B::BottomRight}}},
    {120, 120, F::Activity, {{M::SubProcess, B::BottomLeft}, {M::AdHoc, B::BottomRight}}},
    {121, 121, F::Transaction, {{M::SubProcess, B::Transaction}}},
    {122, 122, F::Activity, {{M::Loop, B::BottomCentre}}},
    {123, 123, F::Activity, {{M::ParallelInstances, B::BottomCentre}}},
    {124, 124, F::Activity, {{M::Compensation, B::BottomCentre}}},
    {125, 125, F::Activity, {{M::AdHoc, B::BottomCentre}}},
    {126, 126, F::Transaction},
    {127, 127, F::Activity, {{M::Human, B::TopLeft}}},
    {128, 128, F::Activity, {{M::Script, B::TopLeft}}},
    {129, 129, F::Activity, {{M::Manual, B::TopLeft}}},
    {130, 130, F::Activity, {{M::Service, B::ServiceCorner}}},
    {131, 131, F::Activity, {{M::Rule, B::TopLeft}}},
    {132, 132, F::Activity, {{M::TaskEnvelope, B::TopLeft}}},
    {133, 133, F::Activity, {{M::SolidTaskEnvelope, B::TopLeft}}},
    {134, 134, F::Activity},
    {135, 135, F::Activity, {{M::SubProcess, B::BottomCentre}}},
    {136, 136, F::Activity, {{M::Human, B::TopLeft}}},
    {137, 137, F::Activity, {{M::Script, B::TopLeft}}},
    {138, 138, F::Activity, {{M::Manual, B::TopLeft}}},
    {139, 139, F::Activity, {{M::Service, B::ServiceCorner}}},
    {140, 140, F::Activity, {{M::Rule, B::TopLeft}}},
    // Data, pools, annotations, choreographies, messages and conversations.
    {146, 146, F::DataObject},
    {147, 148, F::DataObject, {{M::Link, B::TopLeft}}},
    {149, 149, F::PoolLeftBand},
    {150, 150, F::PoolLeftFigure},
    {151, 151, F::PoolTopBand},
    {152, 152, F::PoolTopFigure},
    {153, 153, F::Annotation},
    {154, 154, F::Rectangle},
    {155, 155, F::DataStore},
    {156, 156, F::Choreography},
    {157, 157, F::Envelope},
    {158, 158, F::None, {{M::SolidTaskEnvelope, B::Body}}},
    {159, 159, F::Hexagon},
    {160, 160, F::CallHexagon},
    {161, 161, F::DataObject, {{M::ParallelInstances, B::BottomCentre}}},
    {162, 163, F::DataObject, {{M::Link, B::TopLeft}, {M::ParallelInstances, B::BottomCentre}}},
    {164, 164, F::CallChoreography},
    {165, 165, F::Choreography, {{M::SubProcess, B::Choreography}}},
    {166, 166, F::CallChoreography, {{M::SubProcess, B::Choreography}}},
    {167, 167, F::Hexagon, {{M::SubProcess, B::BottomCentre}}},
    {168, 168, F::CallHexagon, {{M::SubProcess, B::BottomCentre}}},
    // Events.
    {171, 171, F::None, {{M::Circle, B::Event}}},
    {172, 172, F::None, {{M::Circles03, B::Event}}},
    {173, 173, F::None, {{M::Circles0123, B::Event}}},
    {174, 174, F::None, {{M::Circle, B::Event}, {M::EventEnvelope, B::Event3}}},
    {175, 175, F::None, {{M::Circle, B::Event}, {M::SolidEventEnvelope, B::Event3}}},
    {176, 176, F::None, {{M::Circles03, B::Event}, {M::EventEnvelope, B::Event3}}},
    {177, 177, F::None, {{M::Circles03, B::Event}, {M::SolidEventEnvelope, B::Event3}}},
    {178, 178, F::None, {{M::Circles0123, B::Event}, {M::EventEnvelope, B::Event3}}},
    {179, 179, F::None, {{M::Circles0123, B::Event}, {M::SolidEventEnvelope, B::Event}}},
    {180, 180, F::None, {{M::Circle, B::Event}, {M::Timer, B::Event}}},
    {181, 181, F::None, {{M::Circles03, B::Event}, {M::Timer, B::Event3}}},
    {182, 182, F::None, {{M::Circle, B::Event}, {M::Error, B::Event3}}},
    {183, 183, F::None, {{M::Circles03, B::Event}, {M::Error, B::Event3}}},
    {184, 184, F::None, {{M::Circles0123, B::Event}, {M::Error, B::Event3}}},
    {185, 185, F::None, {{M::Circles03, B::Event}, {M::Cancel, B::Event3}}},
    {186, 186, F::None, {{M::Circles0123, B::Event}, {M::Cancel, B::Event3}}},
    {187, 187, F::None, {{M::Circle, B::Event}, {M::Escalation, B::Escalation}}},
    {188, 189, F::None, {{M::Circles03, B::Event}, {M::Escalation, B::Escalation}}},
    {190, 190, F::None, {{M::Circles0123, B::Event}, {M::Escalation, B::Escalation}}},
    {191, 191, F::None, {{M::Circle, B::Event}, {M::Compensation, B::CompensationEvent}}},
    {192, 193, F::None, {{M::Circles03, B::Event}, {M::Compensation, B::CompensationEvent}}},
    {194, 194, F::None, {{M::Circles0123, B::Event}, {M::Compensation, B::CompensationEvent}}},
    {195, 195, F::None, {{M::Circle, B::Event}, {M::Condition, B::Event3}}},
    {196, 196, F::None, {{M::Circles03, B::Event}, {M::Condition, B::Event3}}},
    {197, 198, F::None, {{M::Circles03, B::Event}, {M::Link, B::Quarter}}},
    {199, 199, F::None, {{M::Circle, B::Event}, {M::Signal, B::Quarter3}}},
    {200, 201, F::None, {{M::Circles03, B::Event}, {M::Signal, B::Quarter3}}},
    {202, 202, F::None, {{M::Circles0123, B::Event}, {M::Signal, B::Quarter3}}},
    {203, 203, F::None, {{M::Circle, B::Event}, {M::Multiple, B::Quarter}}},
    {204, 205, F::None, {{M::Circles03, B::Event}, {M::Multiple, B::Quarter}}},
    {206, 206, F::None, {{M::Circles0123, B::Event}, {M::Multiple, B::Quarter}}},
    {207, 207, F::None, {{M::Circle, B::Event}, {M::Parallel, B::QuarterGrown1}}},
    {208, 208, F::None, {{M::Circles03, B::Event}, {M::Parallel, B::QuarterGrown1}}},
    {209, 209, F::None, {{M::Circles0123, B::Event}, {M::Circles0123, B::Centre}}},
    {210, 211, F::None, {{M::EventEnvelope, B::Event}}},
    {212, 213, F::None, {{M::Timer, B::Event3}}},
    {214, 215, F::None, {{M::Condition, B::Event3}}},
    {216, 217, F::None, {{M::Signal, B::Quarter3}}},
    {218, 219, F::None, {{M::Escalation, B::Quarter}}},
    {220, 221, F::None, {{M::Multiple, B::Quarter}}},
    {222, 223, F::None, {{M::Parallel, B::QuarterGrown1}}},
    // Gateways.
    {251, 251, F::Gateway},
    {252, 252, F::Gateway, {{M::Parallel, B::QuarterGrown1}}},
    {253, 253, F::Gateway, {{M::Cancel, B::Event3}}},
    {254, 254, F::Gateway},
    {255, 255, F::Gateway, {{M::Circles012, B::Centre}}},
    {256, 256, F::Gateway, {{M::Circles02, B::Centre}, {M::Multiple, B::Pentagon}}},
    {257, 257, F::Gateway, {{M::Circle, B::Centre}, {M::Multiple, B::Pentagon}}},
    {258, 258, F::Gateway, {{M::Parallel, B::QuarterGrown1}}},
};

// Appends a closed hexagon with its points at the left and right. `inset` moves the flat sides and
// the two points inwards, while the other corners keep their x at a quarter and three quarters of
// the width. For W = 100, H = 40 and an inset of 1 the top runs from (25, 1) to (75, 1) and the
// right point is (99, 20).
void Hexagon(Gdiplus::GraphicsPath& p, float W, float H, float inset)
{
    AddDiagramFigure(p, {{0.25f * W, inset}, {0.75f * W, inset}, {W - inset, 0.5f * H}, {0.75f * W, H - inset},
                         {0.25f * W, H - inset}, {inset, 0.5f * H}},
                     true);
}

// Appends the rounded outline and two lines across it that mark off a band at the top and one at
// the bottom. `call` adds a second outline just inside the first and raises the lower line to make
// room for it.
void Choreography(Gdiplus::GraphicsPath& p, float W, float H, bool call)
{
    AddDiagramRoundRect(p, 0.0f, 0.0f, W, H, 30.0f);
    if (call) {
        // A new figure keeps the first arc from being joined to the outline before it. The arcs go
        // clockwise from the top left, GDI+ links them with straight sides, and CloseFigure
        // supplies the left side.
        p.StartFigure();
        p.AddArc(1.0f, 1.0f, 30.0f, 30.0f, 180.0f, 90.0f);
        // The arc's box ends at W - 30.5 + 30 = W - 0.5, so the inner outline lies 0.5 inside the
        // right and bottom edges but 1 inside the left and top ones.
        p.AddArc(W - 30.5f, 1.0f, 30.0f, 30.0f, 270.0f, 90.0f);
        p.AddArc(W - 30.5f, H - 30.5f, 30.0f, 30.0f, 0.0f, 90.0f);
        p.AddArc(1.0f, H - 30.5f, 30.0f, 30.0f, 90.0f, 90.0f);
        p.CloseFigure();
    }
    AddDiagramIntLine(p, 0.0f, 16.0f, W, 16.0f);
    // For H = 100 the line lies at 84, or at 82.5 for a call. The marker box BPMNBox::Choreography
    // runs from H - 30 to H - 18, here 70 to 82, and so ends just above either line. Moving the
    // line up would make it cut through the marker.
    const float lower = call ? H - 17.5f : H - 16.0f;
    AddDiagramIntLine(p, 0.0f, lower, W, lower);
}

// Appends the outline for `frame` to the path without clearing what is there. Coordinates start at
// (0, 0) and run to W and H; the grid's position on the page plays no part here.
void AddFrame(Gdiplus::GraphicsPath& p, Frame frame, float W, float H)
{
    switch (frame) {
    case F::None:
        break;
    case F::Activity:
        AddDiagramRoundRect(p, 0.0f, 0.0f, W, H, kBPMNActivityCorner);
        break;
    case F::Transaction:
        AddDiagramRoundRect(p, 0.0f, 0.0f, W, H, kBPMNActivityCorner);
        // The inner rectangle lies 3 inside the outer one on each side, hence the 6 taken off
        // width and height. Its corner value is 10 against the outer 12, so that the two curves
        // run close to parallel.
        AddDiagramRoundRect(p, 3.0f, 3.0f, W - 6, H - 6, 10.0f);
        break;
    case F::DataObject:
        // A page with its top right corner cut off. For W = 80 and H = 100 the cut runs from (70,
        // 0) to (80, 10).
        AddDiagramIntFigure(p, {{W, H}, {0, H}, {0, 0}, {0.875f * W, 0}, {W, 0.1f * H}}, true);
        // The fold is a separate open figure, (80, 10) to (70, 10) to (70, 0) in the same example.
        // Closing it would stroke the cut edge a second time.
        AddDiagramIntFigure(p, {{W, 0.1f * H}, {0.875f * W, 0.1f * H}, {0.875f * W, 0}}, false);
        break;
    case F::PoolLeftBand:
        p.AddRectangle(RectF(0, 0, W, H));
        // The band is 25 wide whatever the size of the pool, so a wider pool gains room in the
        // body and not in the band.
        AddDiagramIntLine(p, 25, 0, 25, H);
        break;
    case F::PoolLeftFigure:
        // The frame and its band line are one closed figure. From (W, 0) it goes back along the
        // top to x = 25 and down to the bottom, and closing it leads along the bottom to (W, H).
        // The right side thus gets no line, unlike in PoolLeftBand.
        AddDiagramIntFigure(p, {{W, H}, {0, H}, {0, 0}, {W, 0}, {25, 0}, {25, H}}, true);
        break;
    case F::PoolTopBand:
        p.AddRectangle(RectF(0, 0, W, H));
        AddDiagramIntLine(p, 0, 25, W, 25);
        break;
    case F::PoolTopFigure:
        // The same idea turned on its side: the path returns up the left edge to y = 25, crosses
        // to the right, and closes down the right edge. Here the bottom gets no line.
        AddDiagramIntFigure(p, {{W, H}, {W, 0}, {0, 0}, {0, H}, {0, 25}, {W, 25}}, true);
        break;
    case F::Annotation:
        // An open bracket that is traced out and then back to its start. Because it retraces
        // itself, it encloses no area, and no line joins its two free ends at half the width.
        AddDiagramIntFigure(p, {{0.5f * W, H}, {0, H}, {0, 0}, {0.5f * W, 0}, {0, 0}, {0, H}, {0.5f * W, H}}, false);
        break;
    case F::Rectangle:
        p.AddRectangle(RectF(0, 0, W, H));
        break;
    case F::DataStore:
        AddDiagramCylinderRims(p, W, H, {4.0f, 2.0f}, true);
        break;
    case F::Choreography:
        Choreography(p, W, H, false);
        break;
    case F::CallChoreography:
        Choreography(p, W, H, true);
        break;
    case F::Envelope:
        // The rectangle and the flap are drawn in one run. After the outline returns to (0, 0) the
        // path goes down to the tip, up to the right corner and back the same way. For W = 100 and
        // H = 50 the tip is at (50, 30).
        AddDiagramFigure(p, {{0, 0}, {W, 0}, {W, H}, {0, H}, {0, 0}, {0.5f * W, 0.6f * H}, {W, 0}, {0.5f * W, 0.6f * H}, {0, 0}}, false);
        break;
    case F::Hexagon:
        Hexagon(p, W, H, 0.0f);
        break;
    case F::CallHexagon:
        // Two complete hexagons, the second 1 further in, give the call variant its heavier
        // border. Both are separate closed figures.
        Hexagon(p, W, H, 0.0f);
        Hexagon(p, W, H, 1.0f);
        break;
    case F::Gateway:
        // The corners are the midpoints of the four sides, so the diamond touches each edge of the
        // body once.
        AddDiagramFigure(p, {{0, 0.5f * H}, {0.5f * W, 0}, {W, 0.5f * H}, {0.5f * W, H}}, true);
        break;
    }
}

} // namespace

// Looks up the row for m_nTableKind and appends its frame, then its markers. The path is not
// reset, so figures already in it stay. A null path or a kind without a row adds nothing.
void CTableObject::BuildBPMNPath(Gdiplus::GraphicsPath* pPath)
{
    if (!pPath)
        return;
    // The rows are searched one by one, since the kinds have gaps: 141 to 145, 169 to 170 and 224
    // to 250 have no row and end at the return below.
    const auto it = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [this](const BPMNKind& k) { return m_nTableKind >= k.first && m_nTableKind <= k.last; });
    if (it == std::end(kKinds))
        return;
    const float W = float(m_nGridWidth), H = float(m_nGridHeight);
    AddFrame(*pPath, it->frame, W, H);
    // Markers follow the frame in the order of the row. For kind 117 with W = 100 and H = 60, the
    // loop marker gets the box from x = 36 to 48 and the subprocess marker the one from 52 to 64,
    // both starting at y = 46. The table itself is passed along because a large solid envelope may
    // be handed to its solid ink instead of the path.
    for (const Marked& m : it->markers)
        if (m.marker != BPMNMarker::None)
            AddBPMNMarker(*pPath, m.marker, BPMNBoxRect(m.box, W, H), *this);
}
