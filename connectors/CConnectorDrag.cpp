// Dragging a selected connector: the held route point or segment moves by type, most rules in
// pairs so that elbow legs stay upright and dimension extension lines stay parallel.
#include "connectors/CConnector.h"

#include "connectors/ConnectorCatalogue.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Each value is one way of moving route points when a segment is held. DragSegment looks the value
// up by connector type and runs the matching case. Nothing is the fallback for a type that no row
// names, such as 119 or 126.
enum class SegmentDrag : uint8_t {
    Nothing,
    FirstTwo,
    AllFour,
    Aligned,
    FirstThree,
    ThirdOnly,
    Offset138,
    Linear122,
    Linear123,
    Leader127,
    Leader129,
    ElbowH,
    ElbowV,
    OneBendH,
    OneBendV,
    MultiSegment,
    OwnPair,
    Flow,
    Arch,
    RelationElbow,
    Message221,
    Message223,
};

// The span only views a type list, so the lists must outlive the table. They do, being constants
// at namespace level.
struct SegmentDragRow {
    std::span<const TypeSpan> types;
    SegmentDrag drag;
};

constexpr TypeSpan kSegFirstTwo[] = {{103, 105}, 128, 131, 172, 280, {289, 292}};
constexpr TypeSpan kSegAllFour[] = {114};
constexpr TypeSpan kSegAligned[] = {120, 121};
constexpr TypeSpan kSegFirstThree[] = {{133, 135}, {281, 288}};
constexpr TypeSpan kSegThirdOnly[] = {136, 137, 139, 140};
constexpr TypeSpan kSeg138[] = {138};
constexpr TypeSpan kSeg122[] = {122, 124};
constexpr TypeSpan kSeg123[] = {123, 125};
constexpr TypeSpan kSeg127[] = {127, 130};
constexpr TypeSpan kSeg129[] = {129, 132};
constexpr TypeSpan kSegElbowH[] = {106, 110};
constexpr TypeSpan kSegElbowV[] = {107, 111};
constexpr TypeSpan kSegOneBendH[] = {108, 112, {158, 164}, 173, 182, 186, 190, 194, 198, 202, 207, 211, 215, 219,
                                     229, 232, 235, 253, 256, 259, 262, 265, 268, 271, 274, 277};
constexpr TypeSpan kSegOneBendV[] = {109, 113, 174, 183, 187, 191, 195, 199, 203, 208, 212, 216, 220, 230, 233, 236};
constexpr TypeSpan kSegMulti[] = {115, 116};
constexpr TypeSpan kSegOwnPair[] = {117, 118};
constexpr TypeSpan kSegFlow[] = {{151, 157}};
constexpr TypeSpan kSegArch[] = {{165, 171}};
// After the one-bend entity-relationship types, which are named first.
constexpr TypeSpan kSegRelationElbow[] = {181, 185, 189, 193, 197, 201, 206, 210, 214, 218, 228, 231, 234, {251, 279}};
constexpr TypeSpan kSeg221[] = {221, 222};
constexpr TypeSpan kSeg223[] = {223, 224};

// Row order matters here, because FindRule takes the first match. Type 253 is in kSegOneBendH and
// also inside 251 to 279, so it gets OneBendH, while 254 is only in the range and gets
// RelationElbow. Moving the RelationElbow row up would change the one-bend types.
static constexpr SegmentDragRow kSegmentDrags[] = {
    {kSegFirstTwo, SegmentDrag::FirstTwo},   {kSegAllFour, SegmentDrag::AllFour},
    {kSegAligned, SegmentDrag::Aligned},     {kSegFirstThree, SegmentDrag::FirstThree},
    {kSegThirdOnly, SegmentDrag::ThirdOnly}, {kSeg138, SegmentDrag::Offset138},
    {kSeg122, SegmentDrag::Linear122},       {kSeg123, SegmentDrag::Linear123},
    {kSeg127, SegmentDrag::Leader127},       {kSeg129, SegmentDrag::Leader129},
    {kSegElbowH, SegmentDrag::ElbowH},       {kSegElbowV, SegmentDrag::ElbowV},
    {kSegOneBendH, SegmentDrag::OneBendH},   {kSegOneBendV, SegmentDrag::OneBendV},
    {kSegMulti, SegmentDrag::MultiSegment},  {kSegOwnPair, SegmentDrag::OwnPair},
    {kSegFlow, SegmentDrag::Flow},           {kSegArch, SegmentDrag::Arch},
    {kSegRelationElbow, SegmentDrag::RelationElbow}, {kSeg221, SegmentDrag::Message221},
    {kSeg223, SegmentDrag::Message223},
};

// The same scheme for a held route point, looked up by DragPoint. The groups differ from those of
// SegmentDrag: 117 moves two points when a segment is held but one when a point is held, and 253
// goes from OneBendH to Own.
enum class PointDrag : uint8_t {
    Nothing,
    Own,
    Aligned120,
    EndsX,
    EndsY,
    OneBendH,
    OneBendV,
    Bezier,
    MultiSegment,
    Linear122,
    Linear123,
    Leader127,
    Leader129,
    Offset136,
    Offset137,
    Offset138,
    Offset139,
    Flow,
    Arch,
    Message221,
    SelfMessage,
    NoteLeader,
    VerticalLeader,
};

struct PointDragRow {
    std::span<const TypeSpan> types;
    PointDrag drag;
};

// These types have no constraint between points, so the held one moves freely and the rest stay.
constexpr TypeSpan kPtOwn[] = {{103, 105}, 117, 118, 121, 126, 128, 131, {133, 135}, 172, 180, 184, 188, 192, 196,
                               200, 209, 213, 217, 223, 224, 226, 227, 253, 256, 259, 262, 265, 268, 271, 274, 277,
                               280};
constexpr TypeSpan kPt120[] = {120};
constexpr TypeSpan kPtEndsX[] = {106, 181, 185, 189, 193, 197, 201, 206, 210, 214, 218, 228, 231, 234,
                                 251, 254, 257, 260, 263, 266, 269, 272, 275};
constexpr TypeSpan kPtEndsY[] = {107, 111, 182, 186, 190, 194, 198, 211, 215, 219, 229, 232, 235,
                                 252, 255, 258, 261, 264, 267, 270, 273, 276, 279};
constexpr TypeSpan kPtOneBendH[] = {108, 112, {158, 164}, 173, 202, 203, 207, 208};
constexpr TypeSpan kPtOneBendV[] = {109, 113, 174};
constexpr TypeSpan kPtBezier[] = {114};
constexpr TypeSpan kPtMulti[] = {115, 116};
constexpr TypeSpan kPt122[] = {122, 124};
constexpr TypeSpan kPt123[] = {123, 125};
constexpr TypeSpan kPt127[] = {127, 130};
constexpr TypeSpan kPt129[] = {129, 132};
constexpr TypeSpan kPt136[] = {136};
constexpr TypeSpan kPt137[] = {137};
constexpr TypeSpan kPt138[] = {138};
constexpr TypeSpan kPt139[] = {139, 140};
constexpr TypeSpan kPtFlow[] = {{151, 157}};
constexpr TypeSpan kPtArch[] = {{165, 171}};
constexpr TypeSpan kPt221[] = {221, 222};
constexpr TypeSpan kPt225[] = {225};
constexpr TypeSpan kPtNoteLeader[] = {{281, 288}};
constexpr TypeSpan kPtVerticalLeader[] = {{289, 292}};

// No type is in two of these rows, so their order has no effect. A new range that overlaps another
// row would make it matter.
static constexpr PointDragRow kPointDrags[] = {
    {kPtOwn, PointDrag::Own},           {kPt120, PointDrag::Aligned120},     {kPtEndsX, PointDrag::EndsX},
    {kPtEndsY, PointDrag::EndsY},       {kPtOneBendH, PointDrag::OneBendH}, {kPtOneBendV, PointDrag::OneBendV},
    {kPtBezier, PointDrag::Bezier},     {kPtMulti, PointDrag::MultiSegment}, {kPt122, PointDrag::Linear122},
    {kPt123, PointDrag::Linear123},     {kPt127, PointDrag::Leader127},     {kPt129, PointDrag::Leader129},
    {kPt136, PointDrag::Offset136},     {kPt137, PointDrag::Offset137},     {kPt138, PointDrag::Offset138},
    {kPt139, PointDrag::Offset139},     {kPtFlow, PointDrag::Flow},         {kPtArch, PointDrag::Arch},
    {kPt221, PointDrag::Message221},    {kPt225, PointDrag::SelfMessage},   {kPtNoteLeader, PointDrag::NoteLeader},
    {kPtVerticalLeader, PointDrag::VerticalLeader},
};

// Scans the rows in order and returns the rule of the first one that holds the type, or none.
// Callers name Row explicitly because an array argument does not deduce a span; Rule comes from
// the fallback value.
template <typename Row, typename Rule>
Rule FindRule(std::span<const Row> rows, int32_t type, Rule none)
{
    for (const Row& row : rows)
        if (InSpans(row.types, type))
            return row.drag;
    return none;
}

void By(CPoint& p, int32_t dx, int32_t dy) { p.Offset(dx, dy); }

} // namespace

// Moves the route points in place for the segment that HitTest recorded. The deltas are added to
// the current route, so each call must pass the movement since the previous call and not the total
// since the drag began.
void CConnector::DragSegment(int32_t dx, int32_t dy)
{
    // -1 means no segment is held. Returning here also skips AutoAttach, which still runs for a
    // type whose rule is Nothing.
    const int32_t c = m_nSelectedSegment;
    if (c == -1)
        return;
    CPoint* r = m_aRoute;
    const int32_t n = RouteCount();
    switch (FindRule<SegmentDragRow>(kSegmentDrags, m_nConnectorType, SegmentDrag::Nothing)) {
    case SegmentDrag::Nothing: break;
    // The segment number is not used: both ends take the same step, so length and slope stay as
    // they were.
    case SegmentDrag::FirstTwo:
        By(r[0], dx, dy);
        By(r[1], dx, dy);
        break;
    case SegmentDrag::AllFour:
        for (int i = 0; i < 4; ++i)
            By(r[i], dx, dy);
        break;
    // A third point, where there is one, sets the tick length by its distance from r[1]. It has to
    // move along, or dragging the dimension would also resize its ticks.
    case SegmentDrag::Aligned:
        By(r[0], dx, dy);
        By(r[1], dx, dy);
        if (n == 3)
            By(r[2], dx, dy);
        break;
    // All three points move as one body, so for the angle types 133 to 135 the radius and sweep do
    // not change.
    case SegmentDrag::FirstThree:
        for (int i = 0; i < 3; ++i)
            By(r[i], dx, dy);
        break;
    // The measured points r[0] and r[1] stay. r[3] needs no step because the outline code derives
    // it from r[2]: for type 139 with r[0] (0,0), r[1] (100,0) and r[2] (100,40), a dy of 10 gives
    // r[2] (100,50) and then r[3] (0,50).
    case SegmentDrag::ThirdOnly: By(r[2], dx, dy); break;
    // Limited to horizontal movement. Shifting r[3] by the same dx agrees with the value that
    // AddOffsetDimensionOutline computes from r[2] afterwards.
    case SegmentDrag::Offset138:
        r[2].x += dx;
        r[3].x += dx;
        break;
    // Segment numbers come from HitTestLinearDimension: 0 is the extension line r[0]-r[2], 1 is
    // r[1]-r[3] and 2 is the dimension line. Both points of an extension line take the same dx and
    // so stay upright; r[2] and r[3] share dy to keep the dimension line level.
    case SegmentDrag::Linear122:
        if (c == 0) {
            r[0].x += dx;
            r[2].x += dx;
        } else if (c == 1) {
            r[1].x += dx;
            r[3].x += dx;
        } else if (c == 2) {
            r[2].y += dy;
            r[3].y += dy;
        }
        break;
    // Linear122 with x and y exchanged: extension lines run level and move vertically, the
    // dimension line is upright and moves sideways.
    case SegmentDrag::Linear123:
        if (c == 0) {
            r[0].y += dy;
            r[2].y += dy;
        } else if (c == 1) {
            r[1].y += dy;
            r[3].y += dy;
        } else if (c == 2) {
            r[2].x += dx;
            r[3].x += dx;
        }
        break;
    case SegmentDrag::Leader127:
    case SegmentDrag::Leader129:
        if (c == 0) {
            // Holding the first leg moves the whole leader, which has three points for 127 and 130
            // and four for 129 and 132. Holding the second leg shifts r[1] and r[2] vertically and
            // leaves the tip r[0] in place.
            const int moved = m_nConnectorType == 127 || m_nConnectorType == 130 ? 3 : 4;
            for (int i = 0; i < moved; ++i)
                By(r[i], dx, dy);
        } else if (c == 1) {
            r[1].y += dy;
            r[2].y += dy;
        }
        break;
    // Outer legs are level and the middle one is upright, so each moves across its own direction
    // only. For the last leg r[2].y is copied from r[3].y instead of stepped, which also levels a
    // leg that was slightly off.
    case SegmentDrag::ElbowH:
        if (c == 0) {
            r[0].y += dy;
            r[1].y += dy;
        } else if (c == 1) {
            r[1].x += dx;
            r[2].x += dx;
        } else if (c == 2) {
            r[3].y += dy;
            r[2].y = r[3].y;
        }
        break;
    case SegmentDrag::ElbowV:
        if (c == 0) {
            r[0].x += dx;
            r[1].x += dx;
        } else if (c == 1) {
            r[1].y += dy;
            r[2].y += dy;
        } else if (c == 2) {
            r[3].x += dx;
            r[2].x = r[3].x;
        }
        break;
    // The route has no point for the bend; the outline places it at (r[1].x, r[0].y). Changing one
    // coordinate therefore moves a whole leg: with r[0] (0,0) and r[1] (50,30), a dy of 5 on leg 0
    // gives r[0] (0,5) and the bend moves from (50,0) to (50,5).
    case SegmentDrag::OneBendH:
        if (c == 0)
            r[0].y += dy;
        else if (c == 1)
            r[1].x += dx;
        break;
    case SegmentDrag::OneBendV:
        if (c == 0)
            r[0].x += dx;
        else if (c == 1)
            r[1].y += dy;
        break;
    case SegmentDrag::MultiSegment: DragMultiSegment(c, dx, dy); break;
    case SegmentDrag::OwnPair:
        // The recorded number is checked against the current count, since the segment needs the
        // point after it as well.
        if (c >= 0 && c + 1 < n) {
            By(r[c], dx, dy);
            By(r[c + 1], dx, dy);
        }
        break;
    case SegmentDrag::Flow:
        // A route at least as tall as it is wide has upright outer legs, which move sideways; a
        // wider one has level legs, which move vertically. From (0,0) to (40,100), 40 <= 100 picks
        // x. The middle leg has no case, and FindSegmentAt does not report it for these types.
        if (std::abs(r[0].x - r[3].x) <= std::abs(r[0].y - r[3].y)) {
            if (c == 0) {
                r[0].x += dx;
                r[1].x += dx;
            } else if (c == 2) {
                r[2].x += dx;
                r[3].x += dx;
            }
        } else if (c == 0) {
            r[0].y += dy;
            r[1].y += dy;
        } else if (c == 2) {
            r[2].y += dy;
            r[3].y += dy;
        }
        break;
    // Two uprights joined by a level bar. The first point is stepped and its neighbour copies the
    // coordinate, so the leg ends exactly straight whatever it was before.
    case SegmentDrag::Arch:
        if (c == 0) {
            r[0].x += dx;
            r[1].x = r[0].x;
        } else if (c == 1) {
            r[1].y += dy;
            r[2].y = r[1].y;
        } else if (c == 2) {
            r[3].x += dx;
            r[2].x = r[3].x;
        }
        break;
    // The direction is read from the held leg itself, before anything moves: equal x means
    // upright, and everything else is treated as level and is levelled by the copy. The middle
    // leg, number 1, does not move.
    case SegmentDrag::RelationElbow:
        if (c == 0) {
            if (r[0].x == r[1].x) {
                r[0].x += dx;
                r[1].x = r[0].x;
            } else {
                r[0].y += dy;
                r[1].y = r[0].y;
            }
        } else if (c == 2) {
            if (r[3].x == r[2].x) {
                r[3].x += dx;
                r[2].x = r[3].x;
            } else {
                r[3].y += dy;
                r[2].y = r[3].y;
            }
        }
        break;
    // Just the height changes, and r[1] copies it so that the line is level. Message223 below adds
    // dy to both ends instead, which preserves a slope.
    case SegmentDrag::Message221:
        r[0].y += dy;
        r[1].y = r[0].y;
        break;
    case SegmentDrag::Message223:
        r[0].y += dy;
        r[1].y += dy;
        break;
    }
    AutoAttach();
}

// Moves a leg of a free polyline across its own direction, taking the neighbouring legs with it
// through the shared points. The first and last legs are held within the bounds of the object they
// are attached to.
void CConnector::DragMultiSegment(int32_t c, int32_t dx, int32_t dy)
{
    const int32_t n = RouteCount();
    // Also covers a route of fewer than two points, since c + 1 is then never below n.
    if (c < 0 || c + 1 >= n)
        return;
    CPoint& a = m_aRoute[c];
    CPoint& b = m_aRoute[c + 1];
    // Objects are looked up for the outer legs alone. On a two-point route leg 0 is both first and
    // last, and the end object counts only if there is no start object.
    const CDiagramObject* start = c == 0 ? GetStartObject() : nullptr;
    const CDiagramObject* end = c == n - 2 ? GetEndObject() : nullptr;
    // An end segment slides along its object but stays within its extent; the start first.
    const auto clampPair = [](int32_t& v, int32_t& w, int32_t low, int32_t high) {
        // Both points receive the limit, so the leg stays straight. With bounds from 100 to 200, a
        // leg at 195 moved by 10 reaches 205 and both of its points go back to 200. The limits
        // must come in as low <= high.
        if (v < low)
            v = w = low;
        else if (v > high)
            v = w = high;
    };
    // A leg of no length passes this test and is treated as upright.
    if (a.x == b.x) {
        a.x += dx;
        b.x += dx;
        if (start)
            clampPair(m_aRoute[0].x, m_aRoute[1].x, start->m_rcBounds.left, start->m_rcBounds.right);
        else if (end)
            clampPair(Last().x, BeforeLast().x, end->m_rcBounds.left, end->m_rcBounds.right);
    } else if (a.y == b.y) {
        a.y += dy;
        b.y += dy;
        if (start)
            clampPair(m_aRoute[0].y, m_aRoute[1].y, start->m_rcBounds.top, start->m_rcBounds.bottom);
        else if (end)
            clampPair(Last().y, BeforeLast().y, end->m_rcBounds.top, end->m_rcBounds.bottom);
    } else {
        // A slanted leg has no direction to keep, so it follows the pointer both ways and is not
        // limited by the objects.
        a.Offset(dx, dy);
        b.Offset(dx, dy);
    }
}

// The counterpart of DragSegment for one held point, with deltas that add up in the same way.
// Where a rule ties points together, the neighbours are adjusted in the same step.
void CConnector::DragPoint(int32_t dx, int32_t dy)
{
    const int32_t c = m_nSelectedPoint;
    if (c == -1)
        return;
    CPoint* r = m_aRoute;
    const int32_t n = RouteCount();
    switch (FindRule<PointDragRow>(kPointDrags, m_nConnectorType, PointDrag::Nothing)) {
    case PointDrag::Nothing: break;
    case PointDrag::Own:
        if (c >= 0 && c < n)
            By(r[c], dx, dy);
        break;
    // r[1] takes the optional third point along so the tick length stays. Dragging r[2] by itself
    // changes that length, and dragging r[0] changes the measured run.
    case PointDrag::Aligned120:
        if (c >= 0 && c < n)
            By(r[c], dx, dy);
        if (c == 1 && n == 3)
            By(r[2], dx, dy);
        break;
    // An end slides along x and keeps its height, so a level outer leg gets longer or shorter
    // without tilting. Points 1 and 2 have no case; the middle leg is moved through DragSegment.
    case PointDrag::EndsX:
        if (c == 0)
            r[0].x += dx;
        else if (c == 3)
            r[3].x += dx;
        break;
    case PointDrag::EndsY:
        if (c == 0)
            r[0].y += dy;
        else if (c == 3)
            r[3].y += dy;
        break;
    // For type 108, r[0] slides along its level leg and r[1] along its upright one, so the derived
    // bend at (r[1].x, r[0].y) does not move.
    case PointDrag::OneBendH:
        if (c == 0)
            r[0].x += dx;
        else if (c == 1)
            r[1].y += dy;
        break;
    case PointDrag::OneBendV:
        if (c == 0)
            r[0].y += dy;
        else if (c == 1)
            r[1].x += dx;
        break;
    // The two control points move together whichever of them is held; the ends move singly.
    case PointDrag::Bezier:
        if (c == 0)
            By(r[0], dx, dy);
        else if (c == 1 || c == 2) {
            By(r[1], dx, dy);
            By(r[2], dx, dy);
        } else if (c == 3)
            By(r[3], dx, dy);
        break;
    // An end slides along its own leg, so other legs keep their places. Inner points do not move
    // here, nor does the end of a slanted leg. The count check comes first because both branches
    // read the neighbour of an end.
    case PointDrag::MultiSegment:
        if (n < 2)
            break;
        if (c == 0) {
            if (r[0].x == r[1].x)
                r[0].y += dy;
            else if (r[0].y == r[1].y)
                r[0].x += dx;
        } else if (c == n - 1) {
            if (Last().x == BeforeLast().x)
                Last().y += dy;
            else if (Last().y == BeforeLast().y)
                Last().x += dx;
        }
        break;
    // r[0] and r[1] change the length of their own extension line. r[2] and r[3] carry the
    // dimension line, so either of them moves both.
    case PointDrag::Linear122:
        if (c == 0 || c == 1)
            r[c].y += dy;
        else if (c == 2 || c == 3) {
            r[2].y += dy;
            r[3].y += dy;
        }
        break;
    case PointDrag::Linear123:
        if (c == 0 || c == 1)
            r[c].x += dx;
        else if (c == 2 || c == 3) {
            r[2].x += dx;
            r[3].x += dx;
        }
        break;
    // r[1] and r[2] share dy so the second leg keeps its slope, while x changes for the held one
    // alone and sets the length of that leg.
    case PointDrag::Leader127:
    case PointDrag::Leader129:
        if (c == 0) {
            By(r[0], dx, dy);
        } else if (c == 1) {
            By(r[1], dx, dy);
            r[2].y += dy;
        } else if (c == 2) {
            By(r[2], dx, dy);
            r[1].y += dy;
        } else if (c == 3 && (m_nConnectorType == 129 || m_nConnectorType == 132)) {
            r[3].x += dx;
            // Point 3 slides along the line through r0 and r1; along an upright first leg it
            // moves up and down with the pointer.
            if (r[1].x == r[0].x) {
                r[3].y += dy;
            } else {
                // The height comes from the line through r[0] and r[1] at the new x, so x has to
                // be stepped first. With r[0] (0,0), r[1] (100,50) and r[3].x 40 the result is 50
                // * 40 / 100 = 20. The product is taken in 64 bits, and the branch above rules out
                // a zero divisor.
                const int64_t q = int64_t(r[1].y - r[0].y) * int64_t(r[3].x - r[0].x) / int64_t(r[1].x - r[0].x);
                // A nearly upright leg can give a height beyond 32 bits: a rise of 1000000 over 1
                // unit, taken 5000 units out, is 5000000000. It is limited before the cast.
                r[3].y = int32_t(std::clamp<int64_t>(int64_t(r[0].y) + q, INT32_MIN, INT32_MAX));
            }
        }
        break;
    // r[0] and r[1] keep a common x, so the measured run stays upright. Point 3 is derived from
    // r[2], hence dragging either one moves r[2]. Offset137 does the same with a common y.
    case PointDrag::Offset136:
        if (c == 0) {
            By(r[0], dx, dy);
            r[1].x = r[0].x;
        } else if (c == 1) {
            By(r[1], dx, dy);
            r[0].x = r[1].x;
        } else if (c == 2 || c == 3)
            By(r[2], dx, dy);
        break;
    case PointDrag::Offset137:
        if (c == 0) {
            By(r[0], dx, dy);
            r[1].y = r[0].y;
        } else if (c == 1) {
            By(r[1], dx, dy);
            r[0].y = r[1].y;
        } else if (c == 2 || c == 3)
            By(r[2], dx, dy);
        break;
    // Moving r[1] and r[2] together keeps that extension line unchanged. r[3] is derived as r[2] +
    // r[0] - r[1], so it stays where it is.
    case PointDrag::Offset138:
        if (c == 0)
            By(r[0], dx, dy);
        else if (c >= 1 && c <= 3) {
            By(r[1], dx, dy);
            By(r[2], dx, dy);
        }
        break;
    case PointDrag::Offset139:
        if (c == 0 || c == 1)
            By(r[c], dx, dy);
        else if (c == 2 || c == 3)
            By(r[2], dx, dy);
        break;
    // The exact complement of the test in DragSegment, so both agree on the direction, ties
    // included. Ends slide along the main direction and their legs change length.
    case PointDrag::Flow:
        if (c == 0 || c == 3) {
            const bool alongX = std::abs(r[0].x - r[3].x) > std::abs(r[0].y - r[3].y);
            if (alongX)
                r[c].x += dx;
            else
                r[c].y += dy;
        }
        break;
    // An end moves freely and the upper point of its upright follows in x. The height of the bar
    // is left to DragSegment.
    case PointDrag::Arch:
        if (c == 0) {
            By(r[0], dx, dy);
            r[1].x = r[0].x;
        } else if (c == 3) {
            By(r[3], dx, dy);
            r[2].x = r[3].x;
        }
        break;
    // The ends move sideways only, which keeps the line level; its height changes through
    // DragSegment.
    case PointDrag::Message221:
        if (c == 0 || c == 1)
            r[c].x += dx;
        break;
    case PointDrag::SelfMessage:
        if (c == 0 || c == 1)
            By(r[c], dx, dy);
        break;
    case PointDrag::NoteLeader:
        if (c == 0 || c == 1)
            r[c].y += dy;
        else if (c == 2)
            By(r[2], dx, dy);
        break;
    case PointDrag::VerticalLeader:
        if (c >= 0 && c < n)
            r[c].y += dy;
        break;
    }
    AutoAttach();
    // Runs for point drags only; DragSegment ends with AutoAttach.
    StraightenNearAxis();
}
