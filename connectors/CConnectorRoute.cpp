// Routing: the route a type builds from the given points, its default end markers, and the
// two small route edits (straightening near an axis, moving every point).
#include "connectors/CConnector.h"

#include "connectors/ConnectorCatalogue.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Each value selects one case in BuildRoute's switch. A new rule therefore needs a case there and
// a row in kRouteRows, or no connector type will reach it.
enum class RouteRule : uint8_t {
    Straight,        // r0 = p0, r1 = p1
    StraightSnapA,   // both axes snap within 3
    StraightSnapB,   // one axis snaps within 3; a third point is kept
    ElbowH,          // horizontal, vertical, horizontal
    ElbowV,          // vertical, horizontal, vertical
    Bezier,
    AllPoints,
    Level,           // 119
    Linear122,
    Linear123,
    Leader3,         // r2 = p1
    Leader4,         // r2 = p1, r3 halfway
    Offset136,
    Offset137,
    Offset138,
    Offset139,
    Offset140,
    FlowElbow,
    FlowArch,
    NoteLeader,      // 281..288
    VerticalLeader,  // 289..292
};

// types is a view, not a copy, so the array behind it must outlive the row. The constexpr arrays
// below do, being at namespace scope.
struct RouteRow {
    std::span<const TypeSpan> types;
    RouteRule rule;
};

// A bare number is one type and an inner pair is a range with both ends included, so {158, 164}
// covers seven types.
constexpr TypeSpan kStraight[] = {108, 109, 112, 113, 126, 128, 131, 172, 173, 174, {158, 164}, 180, {182, 184},
                                  {186, 188}, {190, 192}, {194, 196}, {198, 200}, {202, 203}, {207, 209},
                                  {211, 213}, {215, 217}, {219, 225}, 227, 229, 230, 232, 233, 235, 236, 253, 256,
                                  259, 262, 265, 268, 271, 274, 277, 280};
constexpr TypeSpan kSnapA[] = {{103, 105}, 226};
constexpr TypeSpan kSnapB[] = {120, 121};
constexpr TypeSpan kElbowH[] = {102, 106, 110, 206, 251, 254, 257, 260, 263, 266, 269, 272, 275, 278};
constexpr TypeSpan kElbowV[] = {107, 111, 181, 185, 189, 193, 197, 201, 210, 214, 218, 228, 231, 234,
                                252, 255, 258, 261, 264, 267, 270, 273, 276, 279};
constexpr TypeSpan kBezier[] = {114};
constexpr TypeSpan kAllPoints[] = {{115, 118}};
constexpr TypeSpan kLevel[] = {119};
// Two single types, not a range: 123 lies between them but belongs to the next array.
// MeasuredLength splits the four types the same way, so the two places must change together.
constexpr TypeSpan kLinear122[] = {122, 124};
constexpr TypeSpan kLinear123[] = {123, 125};
constexpr TypeSpan kLeader3[] = {127, 130, {133, 135}};
constexpr TypeSpan kLeader4[] = {129, 132};
constexpr TypeSpan k136[] = {136};
constexpr TypeSpan k137[] = {137};
constexpr TypeSpan k138[] = {138};
constexpr TypeSpan k139[] = {139};
constexpr TypeSpan k140[] = {140};
constexpr TypeSpan kFlowElbow[] = {{151, 157}};
constexpr TypeSpan kFlowArch[] = {{165, 171}};
constexpr TypeSpan kNoteLeader[] = {{281, 288}};
constexpr TypeSpan kVerticalLeader[] = {{289, 292}};

static constexpr RouteRow kRouteRows[] = {
    {kStraight, RouteRule::Straight},     {kSnapA, RouteRule::StraightSnapA},   {kSnapB, RouteRule::StraightSnapB},
    {kElbowH, RouteRule::ElbowH},         {kElbowV, RouteRule::ElbowV},         {kBezier, RouteRule::Bezier},
    {kAllPoints, RouteRule::AllPoints},   {kLevel, RouteRule::Level},           {kLinear122, RouteRule::Linear122},
    {kLinear123, RouteRule::Linear123},   {kLeader3, RouteRule::Leader3},       {kLeader4, RouteRule::Leader4},
    {k136, RouteRule::Offset136},         {k137, RouteRule::Offset137},         {k138, RouteRule::Offset138},
    {k139, RouteRule::Offset139},         {k140, RouteRule::Offset140},         {kFlowElbow, RouteRule::FlowElbow},
    {kFlowArch, RouteRule::FlowArch},     {kNoteLeader, RouteRule::NoteLeader}, {kVerticalLeader, RouteRule::VerticalLeader},
};

// Linear search in which the first matching row wins, so a type listed in two arrays would follow
// the earlier row. Types in none of them, such as 204 and 237, give nullptr.
const RouteRow* FindRouteRow(int32_t type)
{
    for (const RouteRow& row : kRouteRows)
        if (InSpans(row.types, type))
            return &row;
    return nullptr;
}

// The entity-relationship codes (start, end) of types 251..279.
struct EntityCodes {
    int16_t type;
    int8_t start;
    int8_t end;
};
// BuildRoute reads these before it looks at the points. SetDefaultMarkers has no case for 251 to
// 279, so the codes set from here survive it.
static constexpr EntityCodes kEntityCodes[] = {
    {251, 10, 10}, {252, 10, 12}, {253, 10, 10}, {254, 10, 11}, {255, 10, 14}, {256, 10, 11}, {257, 11, 11},
    {258, 11, 13}, {259, 11, 11}, {260, 12, 12}, {261, 12, 11}, {262, 12, 12}, {263, 13, 13}, {264, 11, 13},
    {265, 10, 13}, {266, 14, 14}, {267, 14, 13}, {268, 10, 14}, {269, 12, 13}, {270, 12, 14}, {271, 12, 13},
    {272, 1, 9},   {273, 1, 9},   {274, 1, 9},   {275, 1, 9},   {276, 1, 9},   {277, 1, 9},   {278, 10, 13},
    {279, 11, 14},
};

} // namespace

void CConnector::BuildRoute(const CPoint* points, int32_t count)
{
    const int32_t t = m_nConnectorType;
    // Runs ahead of the early return below, so an entity-relationship type gets its markers even
    // when no points are given.
    for (const EntityCodes& e : kEntityCodes)
        if (e.type == t) {
            m_nStartMarker = e.start;
            m_nEndMarker = e.end;
        }
    const RouteRow* row = IsConnectorType(t) ? FindRouteRow(t) : nullptr;
    // Leaves the previous route and its point count untouched, and skips SetDefaultMarkers too.
    if (!row || !points || count < 1)
        return;
    // Copies, because the cases below overwrite m_aRoute. The fixed rules still read the original
    // values if the caller passed the route itself.
    const CPoint p0 = points[0];
    // A single point doubles as the second one, which gives a route of zero length instead of a
    // read past the input.
    const CPoint p1 = count > 1 ? points[1] : points[0];
    // True for exactly three points. With four or more, the rules that test it behave as if two
    // had been given.
    const bool third = count == 3;
    const CPoint p2 = count > 2 ? points[2] : p1;
    // Integer halves drop the fraction: x values 3 and 6 give mx 4.
    const int32_t mx = (p0.x + p1.x) / 2, my = (p0.y + p1.y) / 2;
    CPoint* r = m_aRoute;
    // Writes the points and the count together so they cannot disagree. Slots past the new count
    // keep their old contents, so readers must stay within the count.
    const auto route = [&](std::initializer_list<CPoint> pts) {
        std::copy(pts.begin(), pts.end(), r);
        m_nRoutePoints = int32_t(pts.size());
    };
    switch (row->rule) {
    case RouteRule::Straight: route({p0, p1}); break;
    case RouteRule::StraightSnapA:
        route({p0, p1});
        // The axes are tested separately, so both can snap, and ends less than 3 apart on both
        // collapse into one point. A difference of 2 snaps, one of 3 does not.
        if (std::abs(r[0].x - r[1].x) < 3)
            r[1].x = r[0].x;
        if (std::abs(r[0].y - r[1].y) < 3)
            r[1].y = r[0].y;
        break;
    case RouteRule::StraightSnapB:
        route({p0, p1});
        // Here a difference of exactly 3 does snap, and x takes precedence: once x has snapped, y
        // is left alone. From (10,10) to (13,50) the end becomes (10,50).
        if (std::abs(p0.x - p1.x) <= 3)
            r[1].x = r[0].x;
        else if (std::abs(p0.y - p1.y) <= 3)
            r[1].y = r[0].y;
        if (third) {
            // The third point is stored as given; the snap above does not move it.
            r[2] = p2;
            m_nRoutePoints = 3;
        }
        break;
    // From (0,0) to (100,40) the route is (0,0), (50,0), (50,40), (100,40).
    case RouteRule::ElbowH: route({p0, {mx, p0.y}, {mx, p1.y}, p1}); break;
    case RouteRule::ElbowV: route({p0, {p0.x, my}, {p1.x, my}, p1}); break;
    case RouteRule::Bezier: route({p0, {mx, p0.y}, {p1.x, my}, p1}); break;
    case RouteRule::AllPoints: {
        // The route holds 10 points; a longer input keeps its first 10.
        const int32_t n = std::min(std::max(count, 2), kMaxRoutePoints);
        // With one input point n is still 2, and p0 fills the second slot.
        for (int32_t i = 0; i < n; ++i)
            r[i] = i < count ? points[i] : p0;
        m_nRoutePoints = n;
        // A last point within 3 units of the one before it is dropped, but a route keeps
        // two points.
        if (n > 2 && std::abs(r[n - 1].x - r[n - 2].x) <= 3 && std::abs(r[n - 1].y - r[n - 2].y) <= 3)
            m_nRoutePoints = n - 1;
        break;
    }
    case RouteRule::Level:
        route({p0, p1});
        if (std::abs(r[1].y - r[0].y) < 3)
            r[1].y = r[0].y;
        break;
    // Points 2 and 3 differ in x alone, and MeasuredLength reads that pair. From (10,20) to
    // (110,60) they are (10,60) and (110,60), so the label shows 100 units.
    case RouteRule::Linear122: route({p0, p1, {p0.x, p1.y}, p1}); break;
    // The same pair now differs in y alone: for those two ends, (110,20) and (110,60) measure 40.
    case RouteRule::Linear123: route({p0, p1, {p1.x, p0.y}, p1}); break;
    case RouteRule::Leader3: route({p0, p1, p1}); break;
    case RouteRule::Leader4: route({p0, p1, p1, {mx, my}}); break;
    // With a third point the four form a parallelogram whose second side passes through p2. For
    // (0,0), (50,100), (80,120), point 1 is (0,100) and point 3 is (80,20), so both sides run 100
    // along y.
    case RouteRule::Offset136:
        if (third)
            route({p0, {p0.x, p1.y}, p2, {p2.x, p0.y - p1.y + p2.y}});
        else
            route({p0, {p0.x, p1.y}, {p1.x - 6, p1.y + 6}, {p0.x - 6, p0.y + 6}});
        break;
    case RouteRule::Offset137:
        if (third)
            route({p0, {p1.x, p0.y}, p2, {p0.x - p1.x + p2.x, p2.y}});
        else
            route({p0, {p1.x, p0.y}, {p1.x - 6, p1.y + 6}, {p0.x - 6, p0.y + 6}});
        break;
    case RouteRule::Offset138:
    case RouteRule::Offset139:
    case RouteRule::Offset140:
        // These three types share one shape when a third point is given, and differ just in their
        // default offset. Only p2.x counts: (0,0), (10,100), (40,70) gives (40,100) and (30,0).
        if (third)
            route({p0, p1, {p2.x, p1.y}, {p0.x - p1.x + p2.x, p0.y}});
        else if (row->rule == RouteRule::Offset138)
            route({p0, p1, {p1.x + 8, p1.y}, {p0.x + 8, p0.y}});
        else if (row->rule == RouteRule::Offset139)
            route({p0, p1, {p1.x + 8, p1.y + 8}, {p0.x + 8, p0.y + 8}});
        else
            route({p0, p1, {p1.x - 8, p1.y + 8}, {p0.x - 8, p0.y + 8}});
        break;
    case RouteRule::FlowElbow: RouteFlowElbow(p0, p1); break;
    case RouteRule::FlowArch: {
        // The crossbar lies 30 units past the end with the smaller y: ends at y 100 and 60 put it
        // at 30.
        const int32_t y = std::min(p0.y, p1.y) - 30;
        route({p0, {p0.x, y}, {p1.x, y}, p1});
        break;
    }
    // p1 supplies just its y. From (200,50) with p1 at (300,120) the route is (200,50), (200,120),
    // (170,90).
    case RouteRule::NoteLeader: route({p0, {p0.x, p1.y}, {p0.x - 30, p1.y - 30}}); break;
    case RouteRule::VerticalLeader: route({p0, {p0.x, p1.y}}); break;
    }
    // Runs on each successful build, so rebuilding a route puts back the type's default markers
    // over ones set since.
    SetDefaultMarkers();
}

void CConnector::RouteFlowElbow(CPoint p0, CPoint p1)
{
    const int32_t mx = (p0.x + p1.x) / 2, my = (p0.y + p1.y) / 2;
    m_aRoute[0] = p0;
    // The longer axis is split at its middle. With 40 across and 100 down the bends sit at half
    // the height; equal distances take the other branch.
    if (std::abs(p0.x - p1.x) < std::abs(p0.y - p1.y)) {
        m_aRoute[1] = CPoint(p0.x, my);
        m_aRoute[2] = CPoint(p1.x, my);
    } else {
        m_aRoute[1] = CPoint(mx, p0.y);
        m_aRoute[2] = CPoint(mx, p1.y);
    }
    m_aRoute[3] = p1;
    m_nRoutePoints = 4;
}

// Works from the type and, for some types, the source shape. Sizes change only where a case sets
// them, so a case with codes alone keeps the earlier sizes.
void CConnector::SetDefaultMarkers()
{
    const int32_t t = m_nConnectorType, s = m_nSourceShape;
    const auto codes = [this](int32_t start, int32_t end) {
        m_nStartMarker = start;
        m_nEndMarker = end;
    };
    const auto endSize = [this](int32_t w, int32_t l) {
        m_nEndMarkerWidth = w;
        m_nEndMarkerLength = l;
    };
    const auto startSize = [this](int32_t w, int32_t l) {
        m_nStartMarkerWidth = w;
        m_nStartMarkerLength = l;
    };
    const auto arrow = [&] {
        codes(1, 2);
        endSize(4, 4);
    };
    // The seven flows of each BPMN routing, by their place in it.
    const auto flow = [&](int32_t i) {
        // The index is the type minus the first of its group, so type 163 is 163 - 158 = 5 and
        // gets codes 1 and 3 with a 10 by 10 end. The three groups must keep the same order.
        switch (i) {
        case 0:
        case 3:
        case 4: codes(1, 2); endSize(6, 6); break;
        case 1:
        case 2: codes(1, 1); break;
        case 5: codes(1, 3); endSize(10, 10); break;
        default: codes(3, 3); startSize(10, 10); endSize(10, 10); break;
        }
    };
    switch (t) {
    case 102:
    case 106:
    case 110:
        arrow();
        // s is a shape number, so 111 here is unrelated to connector type 111. These branches
        // refine what arrow() set and must follow it; the 4 by 4 end size stays.
        if (s == 507)
            m_nEndMarker = 18;
        else if (s == 487)
            m_nEndMarker = 1;
        else if (s == 111)
            codes(18, 1);
        break;
    case 103:
        codes(1, 1);
        if (s == 22) {
            m_nEndMarker = 2;
            endSize(4, 4);
        }
        break;
    case 104:
    case 226: arrow(); break;
    case 105: codes(2, 2); break;
    case 107:
    case 111:
        arrow();
        if (s == 505)
            m_nEndMarker = 18;
        else if (s == 487)
            m_nEndMarker = 1;
        else if (s == 641) {
            // This code replaces the one from arrow() and needs its own size, otherwise 4 by 4
            // would remain.
            m_nEndMarker = 3;
            endSize(12, 12);
        } else if (s == 111)
            codes(18, 1);
        break;
    case 108:
    case 109:
    case 113:
        arrow();
        if (IsOneOf(s, {487, 488, 489}))
            m_nEndMarker = 1;
        else if (s == 507)
            m_nEndMarker = 18;
        else if (s == 111)
            codes(18, 1);
        break;
    case 112:
    case 174:
        codes(1, 2);
        startSize(10, 10);
        endSize(6, 6);
        break;
    case 114: arrow(); break;
    case 115:
    case 116:
    case 117:
    case 118:
        arrow();
        if (s == 503)
            endSize(10, 10);
        else if (s == 526)
            codes(10, 13);
        else if (s == 611)
            m_nEndMarker = 8;
        else if (s == 621)
            m_nEndMarker = 1;
        else if (s == 641) {
            m_nEndMarker = 3;
            endSize(12, 12);
        }
        break;
    case 119: codes(1, 1); break;
    case 120:
    case 121:
    case 122:
    case 123:
    case 131:
    case 132:
    case 133:
    case 134: codes(3, 3); break;
    case 124:
    case 125:
    case 128:
    case 135: codes(1, 3); break;
    case 126: codes(0, 3); break;
    case 127:
    case 129:
    case 130: codes(3, 1); break;
    case 200:
    case 202:
    case 203:
    case 206:
    case 207:
    case 208:
        codes(1, 3);
        endSize(12, 12);
        break;
    case 280: SetOrmMarkers(); break;
    default:
        if (t >= 136 && t <= 140)
            codes(3, 3);
        else if (t >= 151 && t <= 157)
            flow(t - 151);
        else if (t >= 158 && t <= 164)
            flow(t - 158);
        else if (t >= 165 && t <= 171)
            flow(t - 165);
        // Every other type keeps its markers.
        break;
    }
}

// Reached for type 280 alone, where the source shape decides the markers. An unlisted shape
// changes nothing, and m_nDashStyle is written just for 596 and 600.
void CConnector::SetOrmMarkers()
{
    const auto codes = [this](int32_t start, int32_t end) {
        m_nStartMarker = start;
        m_nEndMarker = end;
    };
    const auto allSizes = [this](int32_t v) {
        m_nStartMarkerWidth = m_nStartMarkerLength = m_nEndMarkerWidth = m_nEndMarkerLength = v;
    };
    switch (m_nSourceShape) {
    case 596: codes(1, 1); m_nDashStyle = 12; break;
    case 597:
    case 598: codes(3, 3); allSizes(10); break;
    case 599:
    case 602: codes(1, 1); break;
    case 600:
        codes(1, 3);
        m_nEndMarkerWidth = m_nEndMarkerLength = 10;
        m_nDashStyle = 12;
        break;
    case 601: codes(1, 16); break;
    case 603:
    case 604:
        codes(1, 2);
        m_nEndMarkerWidth = m_nEndMarkerLength = 5;
        break;
    case 605: codes(2, 2); allSizes(5); break;
    default: break;
    }
}

// Moves the second point onto the first point's x or y when within 8 units, a wider margin than
// the 3 used while building. From (0,0) to (6,90) the end becomes (0,90). A third point stays put.
void CConnector::StraightenNearAxis()
{
    if (!IsOneOf(m_nConnectorType, {103, 104, 120, 126}) || RouteCount() < 2)
        return;
    CPoint& r0 = m_aRoute[0];
    CPoint& r1 = m_aRoute[1];
    if (std::abs(r0.x - r1.x) <= 8)
        r1.x = r0.x;
    if (std::abs(r0.y - r1.y) <= 8)
        r1.y = r0.y;
}

void CConnector::OffsetPoints(int32_t dx, int32_t dy)
{
    for (int32_t i = 0; i < RouteCount(); ++i)
        m_aRoute[i].Offset(dx, dy);
    // Must follow the loop, since the bounds depend on the moved points.
    RecomputeBounds();
}
