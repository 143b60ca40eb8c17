// Ends on object borders: each attached end sits on the middle of the side of its object that
// faces the other end, the bends follow, and some types switch between their elbow and
// one-bend forms as the objects move.
#include "connectors/CConnector.h"

#include "connectors/ConnectorCatalogue.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Integer division drops the half: 10 and 15 give 12. Ends and bends computed from the same
// rectangle therefore agree to the unit.
int32_t MidX(const CRect& r) { return (r.left + r.right) / 2; }
int32_t MidY(const CRect& r) { return (r.top + r.bottom) / 2; }
CPoint RightMiddle(const CRect& r) { return CPoint(r.right, MidY(r)); }
CPoint LeftMiddle(const CRect& r) { return CPoint(r.left, MidY(r)); }
CPoint TopMiddle(const CRect& r) { return CPoint(MidX(r), r.top); }
CPoint BottomMiddle(const CRect& r) { return CPoint(MidX(r), r.bottom); }

// Where E lies against S.
bool Below(const CRect& s, const CRect& e) { return s.bottom < e.top; }
// The first argument is the reference: this is true when E is above S, with y growing downward.
// The comparisons are strict, so rectangles that just touch count as neither above nor below, and
// neither left nor right.
bool Above(const CRect& s, const CRect& e) { return e.bottom < s.top; }
bool RightOf(const CRect& s, const CRect& e) { return s.right < e.left; }
bool LeftOf(const CRect& s, const CRect& e) { return e.right < s.left; }
// E.top or E.bottom strictly inside S's vertical span.
bool EdgeWithinSpan(const CRect& s, const CRect& e)
{
    // An E that covers the whole height of S, or has exactly the same top and bottom, gives false:
    // with S 100..200, E 150..300 passes but E 50..250 does not.
    return (e.top > s.top && e.top < s.bottom) || (e.bottom > s.top && e.bottom < s.bottom);
}

enum class Placement : uint8_t {
    AutoElbow,
    FlipAcross,
    EntityElbow,
    RoundedElbow,
    SideToSide,
    FlowElbow,
    FlowToElbow,
    TableElbow,
    HorizontalFirst,
    VerticalFirst,
    RelationStart,
    VerticalElbow,
};

// The span only refers to its type list, so the lists must outlive the table; here both are
// constants with static lifetime.
struct PlacementRow {
    std::span<const TypeSpan> types;
    Placement placement;
};

constexpr TypeSpan kAutoElbow[] = {102};
constexpr TypeSpan kFlipAcross[] = {{103, 105}, {165, 171}};
constexpr TypeSpan kRoundedElbow[] = {110};
constexpr TypeSpan kSideToSide[] = {119};
constexpr TypeSpan kFlowElbow[] = {{151, 157}};
// One-bend flows. SwitchFlowToElbow maps them back to the elbow flows 151..157, so the two lists
// must stay in step with the arithmetic there.
constexpr TypeSpan kFlowToElbow[] = {{158, 164}, 174};
constexpr TypeSpan kTableElbow[] = {206};
constexpr TypeSpan kHorizontalFirst[] = {108, 112, 182, 186, 190, 194, 198, 202, 207, 211, 215, 219, 229, 232,
                                         235, 253, 256, 259, 262, 265, 268, 271, 274, 277};
constexpr TypeSpan kVerticalFirst[] = {109, 183, 187, 191, 195, 199, 203, 208, 212, 216, 220, 230, 233, 236};
constexpr TypeSpan kRelationStart[] = {180, 184, 188, 192, 196, 200, 209, 213, 217, 227};
constexpr TypeSpan kVerticalElbow[] = {181, 185, 189, 193, 197, 201, 210, 214, 218, 228, 231, 234, {251, 279}};

// In the order they are tested: the entity-relationship one-bend types are named before the
// rest of 251..279.
static constexpr PlacementRow kPlacements[] = {
    {kAutoElbow, Placement::AutoElbow},
    {kFlipAcross, Placement::FlipAcross},
    {kRoundedElbow, Placement::RoundedElbow},
    {kSideToSide, Placement::SideToSide},
    {kFlowElbow, Placement::FlowElbow},
    {kFlowToElbow, Placement::FlowToElbow},
    {kTableElbow, Placement::TableElbow},
    {kHorizontalFirst, Placement::HorizontalFirst},
    {kVerticalFirst, Placement::VerticalFirst},
    {kRelationStart, Placement::RelationStart},
    {kVerticalElbow, Placement::VerticalElbow},
};

} // namespace

// Pulls each attached end to the nearest point inside or on its object's bounds and leaves free
// ends alone. With bounds 100..200, an x of 230 becomes 200 and an x of 150 stays.
void CConnector::ClampEndsToObjects()
{
    if (IsOneOf(m_nConnectorType, {120, 122, 123, 126, 127, 133}))
        return;
    if (RouteCount() >= 1) {
        if (const CDiagramObject* s = GetStartObject()) {
            const CRect& r = s->m_rcBounds;
            // std::clamp requires its lower limit not to exceed the upper one. The max keeps that
            // true for an inverted rectangle: left 100 and right 80 give the range 100..100.
            m_aRoute[0].x = std::clamp(m_aRoute[0].x, r.left, std::max(r.left, r.right));
            m_aRoute[0].y = std::clamp(m_aRoute[0].y, r.top, std::max(r.top, r.bottom));
        }
        if (const CDiagramObject* e = GetEndObject()) {
            const CRect& r = e->m_rcBounds;
            Last().x = std::clamp(Last().x, r.left, std::max(r.left, r.right));
            Last().y = std::clamp(Last().y, r.top, std::max(r.top, r.bottom));
        }
    }
    RecomputeBounds();
}

// Sends the connector to the one routine its type calls for. The type is read once at the start,
// so when a routine switches the connector to another form, that form's own routine first runs on
// the next call. The bounds are recomputed even when no row matches.
void CConnector::PlaceEndsOnBorders()
{
    const int32_t t = m_nConnectorType;
    // Every routine reads the first two points; the elbows their fourth slot.
    if (RouteCount() >= 2) {
        const PlacementRow* row = nullptr;
        for (const PlacementRow& r : kPlacements)
            if (InSpans(r.types, t)) {
                row = &r;
                break;
            }
        // Type 107 has no row in the table; it gets a placement only when it comes from source
        // shape 487.
        if (t == 107 && m_nSourceShape == 487)
            PlaceEntityElbowEnds();
        else if (row)
            switch (row->placement) {
            case Placement::AutoElbow: PlaceAutoElbowEnds(); break;
            case Placement::FlipAcross: FlipEndsAcrossObjects(); break;
            case Placement::EntityElbow: PlaceEntityElbowEnds(); break;
            case Placement::RoundedElbow: PlaceRoundedElbowEnds(); break;
            case Placement::SideToSide: PlaceSideToSideEnds(); break;
            case Placement::FlowElbow: PlaceFlowElbowEnds(); break;
            case Placement::FlowToElbow: SwitchFlowToElbow(); break;
            case Placement::TableElbow: PlaceTableElbowEnds(); break;
            case Placement::HorizontalFirst: PlaceHorizontalFirstEnds(); break;
            case Placement::VerticalFirst: PlaceVerticalFirstEnds(); break;
            case Placement::RelationStart: PlaceRelationStart(); break;
            case Placement::VerticalElbow: PlaceVerticalElbowEnds(); break;
            }
    }
    RecomputeBounds();
}

// Gathers what the border routines read, so that comparing two snapshots tells whether placing
// again could change anything. A free end leaves its identifier empty. Only the start's kind word
// is kept, because no placement asks for the end's.
CConnector::PlacedEnds CConnector::CurrentEnds(const CDiagramObject* start, const CDiagramObject* end) const
{
    PlacedEnds now;
    now.bValid = true;
    now.nType = m_nConnectorType;
    now.nSourceShape = m_nSourceShape;
    now.nRoutePoints = m_nRoutePoints;
    // All ten slots are copied, not just the counted ones, because elbow routines use the fourth
    // slot whatever the count says.
    std::copy(m_aRoute, m_aRoute + kMaxRoutePoints, now.aRoute);
    if (start) {
        now.strStartId = start->m_strId;
        now.rcStart = start->m_rcBounds;
        now.nStartKindWord = start->GetKindWord();
    }
    if (end) {
        now.strEndId = end->m_strId;
        now.rcEnd = end->m_rcBounds;
    }
    return now;
}

void CConnector::RememberPlacedEnds(const CDiagramObject* start, const CDiagramObject* end)
{
    m_placed = CurrentEnds(start, end);
}

bool CConnector::EndMovedSincePlaced(const CDiagramObject& end) const
{
    // The identifier must match as well: an object attached since the last snapshot has not moved
    // in this sense, and neither has one when there is no snapshot yet.
    return m_placed.bValid && m_placed.strEndId == end.m_strId && m_placed.rcEnd != end.m_rcBounds;
}

// The snapshot is compared here but not renewed; RememberPlacedEnds does that once the paint is
// over, because painting may still change the route. Before the first snapshot bValid differs, so
// the ends do get placed.
bool CConnector::PlaceEndsForPaint()
{
    if (m_placed == CurrentEnds(GetStartObject(), GetEndObject()))
        return false;
    // Clamping comes first because the border routines judge direction from where the ends lie
    // now.
    ClampEndsToObjects();
    PlaceEndsOnBorders();
    return true;
}

// Puts the start on the side of S that faces the last point, and the end on the opposite side of
// E. The longer of dx and dy picks the side: from (100,50) to (300,80) dx is 200 and dy 30, so S
// gives its right side and E its left. Callers must read E's bounds afterwards, as they may have
// moved.
void CConnector::FacingSides(bool oneUnitDiagonalIsNone)
{
    CDiagramObject* start = GetStartObject();
    if (!start)
        return;
    CDiagramObject* end = GetEndObject();
    const CRect s = start->m_rcBounds;
    CPoint& r0 = m_aRoute[0];
    CPoint& r3 = m_aRoute[3];
    // Measured before either end moves, so the choice of side rests on the old route. r3 is the
    // fourth slot, which is the same point as Last() in a four-point route.
    const int32_t dx = Last().x - r0.x, dy = Last().y - r0.y;
    // A step of one unit each way gives no usable direction. With the flag set, all four such
    // diagonals are left alone; without it, just the one towards the upper left.
    if (oneUnitDiagonalIsNone ? (std::abs(dx) == 1 && std::abs(dy) == 1) : (dx == -1 && dy == -1))
        return;
    // A straight connector keeps E centred on its line; but an E that something else moved
    // since this connector placed it (another connector centring it on its own line, say) is
    // followed, or two connectors would pull it to and fro on every paint.
    const bool keepEnd = end && EndMovedSincePlaced(*end);
    // E is centred for an end the route brings straight to it, not yet placed on its side; an
    // end already on that side but off its middle was drawn straight by the painter's snap, and
    // a one-unit move of S must not pull E after it.
    const auto mayCentre = [&](int32_t endCoordinate, int32_t side) { return !keepEnd && endCoordinate != side; };
    // E moves so that its centre lies on the new end's line, only its bounds.
    const auto centreOnY = [&](int32_t y) {
        CRect& e = end->m_rcBounds;
        // The bottom is derived from the new top, so an odd height survives the halving: height 41
        // centred on 100 gives 80..121.
        const int32_t h = e.bottom - e.top;
        e.top = y - h / 2;
        e.bottom = e.top + h;
    };
    const auto centreOnX = [&](int32_t x) {
        CRect& e = end->m_rcBounds;
        const int32_t w = e.right - e.left;
        e.left = x - w / 2;
        e.right = e.left + w;
    };
    // The sideways tests are strict and the upright ones are not, so an exact diagonal leaves
    // through the top or bottom. When dx and dy are both zero no branch applies.
    if (dx > 0 && std::abs(dy) < dx) {
        r0 = RightMiddle(s);
        if (end) {
            // r0 is already on the middle of S here, so equal y means a level line. E has to be
            // centred before r3 is taken from it: with r0.y 150 and E 120..160, E becomes 130..170
            // and r3.y stays 150.
            if (r3.y == r0.y && mayCentre(r3.x, end->m_rcBounds.left))
                centreOnY(r0.y);
            r3 = LeftMiddle(end->m_rcBounds);
        }
    } else if (dx < 0 && std::abs(dy) < std::abs(dx)) {
        r0 = LeftMiddle(s);
        if (end) {
            if (r3.y == r0.y && mayCentre(r3.x, end->m_rcBounds.right))
                centreOnY(r0.y);
            r3 = RightMiddle(end->m_rcBounds);
        }
    } else if (dy > 0 && std::abs(dx) <= dy) {
        // The same placement for upright routes, with E centred sideways on the line when r3.x
        // equals the new r0.x.
        r0 = BottomMiddle(s);
        if (end) {
            if (r3.x == r0.x && mayCentre(Last().y, end->m_rcBounds.top))
                centreOnX(r0.x);
            Last() = TopMiddle(end->m_rcBounds);
        }
    } else if (dy < 0 && std::abs(dx) <= std::abs(dy)) {
        r0 = TopMiddle(s);
        if (end) {
            if (r3.x == r0.x && mayCentre(Last().y, end->m_rcBounds.bottom))
                centreOnX(r0.x);
            Last() = BottomMiddle(end->m_rcBounds);
        }
    }
}

// Places the elbow on the facing sides, then turns it into a one-bend type if E lies diagonally
// apart from S. No border routine turns 108 or 109 back into 102.
void CConnector::PlaceAutoElbowEnds()
{
    FacingSides(true);
    const CDiagramObject* start = GetStartObject();
    const CDiagramObject* end = GetEndObject();
    if (!start || !end)
        return;
    // Copied after FacingSides, which may have shifted E to straighten the line.
    const CRect s = start->m_rcBounds, e = end->m_rcBounds;
    // Just the two ends are stored and the count drops to 2; the bend is implied by the type, and
    // the third and fourth slots keep their old values.
    const auto oneBend = [&](int32_t type, CPoint r0, CPoint r1) {
        m_nConnectorType = type;
        m_aRoute[0] = r0;
        m_aRoute[1] = r1;
        m_nRoutePoints = 2;
    };
    // From these two kinds the line leaves sideways and enters E from above or below. With S
    // (0,0,100,50) and E (200,100,300,160), type 108 runs from (100,25) to (250,100), where the
    // general case below gives type 109 from (50,50) to (200,130).
    if (IsOneOf(start->GetKindWord(), {39, 263})) {
        if (Above(s, e) && RightOf(s, e))
            oneBend(108, RightMiddle(s), CPoint(MidX(e), e.bottom));
        else if (Below(s, e) && RightOf(s, e))
            oneBend(108, RightMiddle(s), CPoint(MidX(e), e.top));
        else if (Below(s, e) && LeftOf(s, e))
            oneBend(108, LeftMiddle(s), CPoint(MidX(e), e.top));
        else if (Above(s, e) && LeftOf(s, e))
            oneBend(108, LeftMiddle(s), CPoint(MidX(e), e.bottom));
        return;
    }
    // Connectors made from source shape 487 keep their four-point elbow.
    if (m_nSourceShape == 487)
        return;
    if (Below(s, e) && LeftOf(s, e))
        oneBend(109, BottomMiddle(s), RightMiddle(e));
    else if (Below(s, e) && RightOf(s, e))
        oneBend(109, BottomMiddle(s), LeftMiddle(e));
    else if (Above(s, e) && LeftOf(s, e))
        oneBend(109, TopMiddle(s), RightMiddle(e));
    else if (Above(s, e) && RightOf(s, e))
        oneBend(109, TopMiddle(s), LeftMiddle(e));
}

void CConnector::PlaceFlowElbowEnds()
{
    // An elbow flow is painted from its first to its fourth point: one that a file holds with
    // fewer points gets its elbow first.
    if (RouteCount() < 4)
        RouteFlowElbow(m_aRoute[0], Last());
    // Needs the fourth point, which is why a shorter route was extended just before.
    FacingSides(true);
    const CDiagramObject* start = GetStartObject();
    const CDiagramObject* end = GetEndObject();
    if (!start || !end)
        return;
    const CRect s = start->m_rcBounds, e = end->m_rcBounds;
    // Taken again after FacingSides, so these are distances between the placed ends.
    const int32_t dx = Last().x - m_aRoute[0].x, dy = Last().y - m_aRoute[0].y;
    const int32_t k = start->GetKindWord();
    if (k < 251 || k > 258) {
        const auto oneBend = [&](int32_t type, CPoint r0, CPoint r1) {
            m_nConnectorType = type;
            m_aRoute[0] = r0;
            m_aRoute[1] = r1;
            m_nRoutePoints = 2;
        };
        // A drop longer than the sideways distance leaves S by its right side and enters E from
        // above. With S (0,0,100,50), E (200,300,300,360) and ends at (50,50) and (250,300), dx
        // 200 is less than dy 250, so type 158 runs from (100,25) to (250,300). Equal distances
        // below S keep the elbow.
        if (Below(s, e) && RightOf(s, e) && dx < dy)
            oneBend(158, RightMiddle(s), CPoint(MidX(e), e.top));
        else if (Above(s, e) && RightOf(s, e) && dx < -dy)
            oneBend(158, RightMiddle(s), CPoint(MidX(e), e.bottom));
        else if (Above(s, e) && e.right > s.left && dx > dy)
            oneBend(174, TopMiddle(s), LeftMiddle(e));
        else if (Below(s, e) && e.right > s.left && dx > dy)
            oneBend(174, BottomMiddle(s), LeftMiddle(e));
        return;
    }
    // Start kinds 251..258 skip the distance tests: being diagonally apart is enough.
    SwitchToOneBendApart(174, s, e);
}

// The way back from PlaceFlowElbowEnds. That routine needs E wholly above or below S, this one an
// edge of E within S's height, so with upright rectangles the two cannot alternate while the
// objects stand still.
void CConnector::SwitchFlowToElbow()
{
    const CDiagramObject* start = GetStartObject();
    const CDiagramObject* end = GetEndObject();
    if (!start || !end || !EdgeWithinSpan(start->m_rcBounds, end->m_rcBounds))
        return;
    // 158..164 become 151..157, so 160 gives 153. Type 174 lies outside that run and gets 151
    // explicitly.
    m_nConnectorType = m_nConnectorType == 174 ? 151 : m_nConnectorType - 7;
    // The elbow form is painted from the first to the fourth point: the one-bend route's end
    // becomes that point, or the flow would run to whatever the fourth slot held (the page
    // corner for a flow that was never an elbow).
    if (RouteCount() < 4)
        RouteFlowElbow(m_aRoute[0], Last());
}

void CConnector::PlaceTableElbowEnds()
{
    FacingSides(false);
    const CDiagramObject* start = GetStartObject();
    const CDiagramObject* end = GetEndObject();
    // Only these start kinds may change to the one-bend form 208; the others stop at the facing
    // sides.
    if (!start || !end || !IsOneOf(start->GetKindWord(), {647, 671}))
        return;
    SwitchToOneBendApart(208, start->m_rcBounds, end->m_rcBounds);
}

void CConnector::SwitchToOneBendApart(int32_t type, const CRect& s, const CRect& e)
{
    // Checked before anything is written, so a connector whose objects overlap in either direction
    // keeps its type and route.
    const bool apart = RightOf(s, e) || LeftOf(s, e);
    if (Above(s, e) && apart)
        m_aRoute[0] = TopMiddle(s);
    else if (Below(s, e) && apart)
        m_aRoute[0] = BottomMiddle(s);
    else
        return;
    m_nConnectorType = type;
    // The end goes to the middle of the side of E nearest S. With S (0,0,100,50) and E
    // (200,100,300,160) the route becomes (50,50) to (200,130).
    if (RightOf(s, e))
        m_aRoute[1].x = e.left;
    else if (LeftOf(s, e))
        m_aRoute[1].x = e.right;
    m_aRoute[1].y = MidY(e);
    m_nRoutePoints = 2;
}

void CConnector::PlaceSideToSideEnds()
{
    const CDiagramObject* start = GetStartObject();
    const CDiagramObject* end = GetEndObject();
    if (!start || !end)
        return;
    // The sides are fixed: right of S to left of E, even when E lies to the left. With one end
    // free nothing moves.
    m_aRoute[0] = RightMiddle(start->m_rcBounds);
    m_aRoute[1] = LeftMiddle(end->m_rcBounds);
}

void CConnector::PlaceRoundedElbowEnds()
{
    const CDiagramObject* start = GetStartObject();
    if (!start)
        return;
    const CDiagramObject* end = GetEndObject();
    const CRect s = start->m_rcBounds;
    CPoint& r0 = m_aRoute[0];
    CPoint& r3 = m_aRoute[3];
    // Without an end object the free end stays and the start takes the side nearer to it.
    if (!end) {
        r0 = r0.x < r3.x ? RightMiddle(s) : LeftMiddle(s);
    } else {
        const CRect e = end->m_rcBounds;
        // An E whose top touches the bottom line of S, or whose left touches S's right, falls
        // through to the return, and the whole route stays as it was.
        if (RightOf(s, e) && e.top != s.bottom) {
            r0 = RightMiddle(s);
            r3 = LeftMiddle(e);
        } else if (e.left < s.right && e.top != s.bottom) {
            r0 = LeftMiddle(s);
            r3 = RightMiddle(e);
        } else {
            return;
        }
    }
    // Both bends share the x halfway between the ends, which keeps the outer legs level and the
    // middle one upright. Ends (100,25) and (201,130) give 150.5, cut to 150, so the bends are
    // (150,25) and (150,130).
    const int32_t h = int32_t(float(r0.x + r3.x) * 0.5f);
    m_aRoute[1] = CPoint(h, r0.y);
    m_aRoute[2] = CPoint(h, r3.y);
}

// Moves the start alone, judged by the second point rather than the last. An exact diagonal or a
// perfectly upright line leaves the start where it is.
void CConnector::PlaceRelationStart()
{
    const CDiagramObject* start = GetStartObject();
    if (!start)
        return;
    const CRect s = start->m_rcBounds;
    CPoint& r0 = m_aRoute[0];
    const CPoint r1 = m_aRoute[1];
    const int32_t dx = r1.x - r0.x, dy = r1.y - r0.y;
    if (dx > 0 && std::abs(dy) < dx)
        r0 = RightMiddle(s);
    else if (dx < 0 && std::abs(dy) < std::abs(dx))
        r0 = LeftMiddle(s);
    else if (dx != 0 && std::abs(dx) < std::abs(dy))
        r0 = r1.y < r0.y ? TopMiddle(s) : BottomMiddle(s);
}

void CConnector::PlaceHorizontalFirstEnds()
{
    const CDiagramObject* start = GetStartObject();
    const CDiagramObject* end = GetEndObject();
    if (!start || !end)
        return;
    const CRect s = start->m_rcBounds, e = end->m_rcBounds;
    // Without a sideways gap there is no side for the first leg to leave by, so the route is kept.
    if (!RightOf(s, e) && !LeftOf(s, e))
        return;
    // Just one coordinate of each end is set: the start keeps its height along the side of S, the
    // end its x along the top or bottom of E.
    m_aRoute[0].x = RightOf(s, e) ? s.right : s.left;
    if (Below(s, e))
        m_aRoute[1].y = e.top;
    else if (Above(s, e))
        m_aRoute[1].y = e.bottom;
}

void CConnector::PlaceVerticalFirstEnds()
{
    const CDiagramObject* start = GetStartObject();
    if (!start)
        return;
    const CDiagramObject* end = GetEndObject();
    const CRect s = start->m_rcBounds;
    CPoint& r0 = m_aRoute[0];
    CPoint& r1 = m_aRoute[1];
    // The start goes to the bottom of S if the second point is lower, otherwise to the top. Its x
    // is centred only while the end is free; with an end object, r1 moves instead, to the side of
    // E nearer r0.
    r0.y = r0.y < r1.y ? s.bottom : s.top;
    if (!end)
        r0.x = MidX(s);
    else
        r1.x = r0.x < r1.x ? end->m_rcBounds.left : end->m_rcBounds.right;
}

void CConnector::PlaceVerticalElbowEnds()
{
    const CDiagramObject* start = GetStartObject();
    if (!start)
        return;
    const CDiagramObject* end = GetEndObject();
    const CRect s = start->m_rcBounds;
    CPoint& r0 = m_aRoute[0];
    CPoint& r3 = m_aRoute[3];
    // Sees r0 and r3 by reference, so it must run after the ends are placed. With the ends at
    // heights 50 and 150 both bends land at 100, each straight above or below its own end.
    const auto verticalBends = [&] {
        const int32_t m = (r0.y + Last().y) / 2;
        m_aRoute[1] = CPoint(r0.x, m);
        m_aRoute[2] = CPoint(r3.x, m);
    };
    const auto horizontalBends = [&](int32_t h) {
        m_aRoute[1] = CPoint(h, r0.y);
        m_aRoute[2] = CPoint(h, r3.y);
    };
    if (end) {
        const CRect e = end->m_rcBounds;
        // Above and below win over left and right when E is diagonally apart. Each end changes in
        // one coordinate and keeps its position along the side; overlapping objects change
        // nothing.
        if (Above(s, e) || Below(s, e)) {
            r0.y = Above(s, e) ? s.top : s.bottom;
            r3.y = Above(s, e) ? e.bottom : e.top;
            verticalBends();
        } else if (LeftOf(s, e) || RightOf(s, e)) {
            r0.x = LeftOf(s, e) ? s.left : s.right;
            r3.x = LeftOf(s, e) ? e.right : e.left;
            horizontalBends((r0.x + r3.x) / 2);
        }
        return;
    }
    // With a free end the longer distance picks the side of S, and an exact diagonal leaves the
    // route alone.
    const int32_t dx = Last().x - r0.x, dy = Last().y - r0.y;
    if (dy < 0 && std::abs(dx) < std::abs(dy)) {
        r0 = TopMiddle(s);
        verticalBends();
    } else if (dy > 0 && std::abs(dx) < dy) {
        r0 = BottomMiddle(s);
        verticalBends();
    } else if (dx > 0 && std::abs(dy) < dx) {
        r0 = RightMiddle(s);
        horizontalBends((Last().x + r0.x) / 2);
    } else if (dx < 0 && std::abs(dy) < std::abs(dx)) {
        r0 = LeftMiddle(s);
        horizontalBends((Last().x + r0.x) / 2);
    }
}

// Acts on an end that sits exactly on a border while its neighbour has gone to the other side,
// which would draw the line across the object. The end then jumps to the middle of the opposite
// side.
void CConnector::FlipEndsAcrossObjects()
{
    const auto half = [](int32_t a, int32_t b) { return int32_t(float(a + b) * 0.5f); };
    if (const CDiagramObject* start = GetStartObject()) {
        const CRect s = start->m_rcBounds;
        CPoint& r0 = m_aRoute[0];
        const CPoint r1 = m_aRoute[1];
        const int32_t midY = half(s.top, s.bottom), midX = half(s.left, s.right);
        // With S spanning 100..200, r0.x 100 and r1.x 250, the start moves to x 200 at mid-height.
        // A neighbour still inside S leaves it alone.
        if (r0.x == s.left && r1.x > s.right && r1.x > r0.x)
            r0 = CPoint(s.right, midY);
        else if (r0.x == s.right && r1.x <= s.left && r1.x < r0.x)
            r0 = CPoint(s.left, midY);
        // Tests r0 as the sideways step left it. After a sideways flip it lies at mid-height, so
        // for an object at least two units high this does not flip it again.
        if (r0.y == s.top && r1.y >= s.bottom && r1.y > r0.y)
            r0 = CPoint(midX, s.bottom);
        else if (r0.y == s.bottom && r1.y < s.top && r1.y < r0.y)
            r0 = CPoint(midX, s.top);
    }
    if (const CDiagramObject* end = GetEndObject()) {
        const CRect e = end->m_rcBounds;
        CPoint& pl = Last();
        // In a two-point line this is the start, possibly flipped just above, so the end is judged
        // against its new place.
        const CPoint pp = BeforeLast();
        const int32_t midY = half(e.top, e.bottom), midX = half(e.left, e.right);
        if (pl.x == e.left && pp.x >= e.left && pp.x > pl.x)
            pl = CPoint(e.right, midY);
        else if (pl.x == e.right && pp.x <= e.right && pp.x < pl.x)
            pl = CPoint(e.left, midY);
        if (pl.y == e.top && pp.y > e.bottom && pp.y > pl.y)
            pl = CPoint(midX, e.bottom);
        else if (pl.y == e.bottom && pp.y < e.top && pp.y < pl.y)
            pl = CPoint(midX, e.top);
    }
}

void CConnector::PlaceEntityElbowEnds()
{
    const auto half = [](int32_t a, int32_t b) { return int32_t(float(a + b) * 0.5f); };
    CPoint& r0 = m_aRoute[0];
    CPoint& r1 = m_aRoute[1];
    CPoint& r3 = m_aRoute[3];
    if (const CDiagramObject* start = GetStartObject()) {
        const CRect s = start->m_rcBounds;
        // The direction of the first leg picks the side: with S 0..100 high, r0.y 50 and r1.y 150
        // it runs down, so the start takes the bottom middle. A level leg keeps its start.
        if (r0.y >= s.top && r1.y >= s.top && r1.y > r0.y)
            r0 = BottomMiddle(s);
        else if (r0.y <= s.bottom && r1.y <= s.bottom && r1.y < r0.y)
            r0 = TopMiddle(s);
        const int32_t m = half(r0.y, r3.y);
        r1 = CPoint(r0.x, m);
        m_aRoute[2] = CPoint(r3.x, m);
    }
    if (const CDiagramObject* end = GetEndObject()) {
        const CRect e = end->m_rcBounds;
        CPoint& pl = Last();
        // Read after the bends were rebuilt, so the end's side follows the new middle leg. With
        // the leg at 200 and E 300..360, an end at 300 is approached from above and takes the top
        // middle.
        const CPoint pp = BeforeLast();
        if (pl.y >= e.top && pp.y >= e.top && pp.y > pl.y)
            pl = BottomMiddle(e);
        else if (pl.y <= e.bottom && pp.y <= e.bottom && pp.y < pl.y)
            pl = TopMiddle(e);
        m_aRoute[2] = CPoint(r3.x, half(r0.y, r3.y));
    }
}

// Centres both ends along one axis and leaves inner points and stored bounds alone. A partial
// overlap in height sets the y values: S 0..100 and E 50..150 give 50 and 100. Stacked objects get
// the x values instead.
void CConnector::UpdateElbowBetweenObjects()
{
    const CDiagramObject* start = GetStartObject();
    const CDiagramObject* end = GetEndObject();
    if (!start || !end || RouteCount() < 1)
        return;
    const CRect s = start->m_rcBounds, e = end->m_rcBounds;
    if (EdgeWithinSpan(s, e)) {
        Last().y = MidY(e);
        m_aRoute[0].y = MidY(s);
    }
    if (Above(s, e) || Below(s, e)) {
        Last().x = MidX(e);
        m_aRoute[0].x = MidX(s);
    }
}
