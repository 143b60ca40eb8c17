// Connectors the view makes without a drag: one placed by a click with the library item's
// second point, the look and route a connector tool kind gives a new connector, and the
// connector that joins a newly placed diagram table to the one placed before it.
#include "view/CZeltoView.h"

#include "connectors/CConnector.h"
#include "core/FloatToInt.h"
#include "core/ObjectStyleTypes.h"
#include "platform/gdi/CDC.h"
#include "table/CTableObject.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Both bounds belong to the range, so a table row with equal bounds matches exactly one kind.
bool In(int32_t v, int32_t from, int32_t to) { return v >= from && v <= to; }

CPoint Offset(CPoint p, int32_t dx, int32_t dy)
{
    // The sum is made in 64 bits, so it cannot overflow before ClampToInt brings it back into
    // range.
    return CPoint(ClampToInt(int64_t(p.x) + dx), ClampToInt(int64_t(p.y) + dy));
}

// The markers a tool kind gives a new connector.
struct ToolMarkers {
    int32_t kindFrom, kindTo;
    int32_t start, end;
};

// The rows do not overlap, so their order has no effect; a new row should keep that, since the
// search stops at the first match.
constexpr ToolMarkers kToolMarkers[] = {
    {600, 600, 0, 3},   {505, 507, 15, 0}, {521, 521, 0, 2},   {579, 579, 0, 2},  {603, 603, 0, 2},
    {522, 522, 0, 7},   {524, 524, 0, 7},  {541, 542, 10, 10}, {543, 544, 10, 11}, {555, 555, 10, 11},
    {545, 546, 11, 11}, {547, 548, 12, 11}, {549, 550, 10, 13}, {551, 552, 10, 14}, {553, 554, 12, 13},
    {573, 578, 0, 9},   {597, 598, 3, 3},  {601, 601, 0, 16},  {604, 604, 2, 0},  {605, 605, 2, 2},
};

// Replaces the route. Points beyond kMaxRoutePoints are dropped, and the count covers just the
// points stored.
void SetRoute(CConnector& c, std::initializer_list<CPoint> points)
{
    int32_t n = 0;
    for (const CPoint& p : points)
        if (n < CConnector::kMaxRoutePoints)
            c.m_aRoute[n++] = p;
    c.m_nRoutePoints = n;
}

bool IsLooseTemplate(int32_t kind) { return In(kind, 149, 152) || kind == 154; }

} // namespace

void CZeltoView::CreateConnectorByClick(int32_t x, int32_t y)
{
    const CPoint p(x, y);
    const int32_t kind = m_nToolKind;
    CPoint from = p, to = Offset(p, 100, 100);
    // A click at (200, 300) ends at (200, 200) for kind 600 and at (300, 200) for kind 542, while
    // the odd kind 541 keeps the default (300, 400).
    if (kind == 521 || kind == 522 || kind == 597 || kind == 600)
        to = Offset(p, 0, -100);
    else if (kind == 523 || kind == 524)
        std::swap(from, to); // runs from the far corner to the click
    else if ((In(kind, 542, 554) && kind % 2 == 0) || In(kind, 573, 578))
        to = Offset(p, 100, -100);
    else if (kind == 1256 || kind == 1257)
        to = Offset(p, 0, 40);
    // The defaults go only to a connector just made, never to one that was current before.
    if (CConnector* made = CreateConnectorFromDrag(from.x, from.y, to.x, to.y)) {
        // This takes the click, not the from point, which differs for kinds 523 and 524. It reads
        // m_nToolKind, so it must run before ResetToolState.
        ApplyConnectorToolDefaults(x, y);
        if (kind == 1256 || kind == 1257) {
            CDC dc;
            OnPrepareDC(&dc);
            made->MeasureLabelRect(&dc);
            made->m_strLabel = kind == 1256 ? CString(u"OH") : CString(u"O");
        }
        made->PlaceEndsOnObjects();
        // The creation step was recorded inside CreateConnectorFromDrag, so it is refreshed after
        // the last change; otherwise a redo would bring back the connector without its markers,
        // label and placed ends.
        RefreshCreationStep(made);
    }
    ResetToolState();
    InvalidateClient();
}

void CZeltoView::ApplyConnectorToolDefaults(int32_t x, int32_t y)
{
    auto* c = dynamic_cast<CConnector*>(m_pCurrent);
    if (!c || c->m_nKind != OBJ_CONNECTOR)
        return;
    c->m_nConnectorType = m_nToolConnectorType;
    // Dash and width are set apart from the markers and routes below, so a kind can get both: 475
    // takes dash style 7 and then a five-point route, 600 takes dash style 6 and then end marker
    // 3.
    const int32_t kind = m_nToolKind;
    if (In(kind, 473, 475) || kind == 494)
        c->m_nDashStyle = 7;
    else if (kind == 493) {
        c->m_nCompoundLine = 5;
        c->m_fLineWidth = 4.0f;
    } else if (In(kind, 576, 578) || kind == 596 || kind == 600)
        c->m_nDashStyle = 6;
    const CPoint p(x, y);
    switch (kind) {
    case 437:
    case 439:
    case 440:
        c->m_nStartMarkerWidth = 4;
        c->m_fLineWidth = 8.0f;
        if (kind == 437)
            c->m_clrLine = RGB(0x80, 0x80, 0x00); // COLORREF 0x008080
        return;
    case 441: SetRoute(*c, {p, Offset(p, 100, 0), Offset(p, 0, 100), Offset(p, 100, 100)}); return;
    case 475:
    case 503:
        // The click is the second point, not the start: at (200, 300) the route is (200, 330),
        // (200, 300), (300, 300), (300, 400), (260, 400).
        SetRoute(*c, {Offset(p, 0, 30), p, Offset(p, 100, 0), Offset(p, 100, 100), Offset(p, 60, 100)});
        c->m_nStartMarker = 0;
        c->m_nEndMarker = 3;
        return;
    case 599:
        SetRoute(*c, {Offset(p, 0, 50), p, Offset(p, 100, 0), Offset(p, 100, 50)});
        c->m_nStartMarker = 0;
        c->m_nEndMarker = 0;
        return;
    default: break;
    }
    // Kind 542 falls in the row 541 to 542 and gets marker 10 at both ends. A kind without a row
    // keeps the markers it has.
    const auto* row = std::find_if(std::begin(kToolMarkers), std::end(kToolMarkers),
                                   [&](const ToolMarkers& m) { return In(kind, m.kindFrom, m.kindTo); });
    if (row != std::end(kToolMarkers)) {
        c->m_nStartMarker = row->start;
        c->m_nEndMarker = row->end;
    }
}

bool CZeltoView::IsCompatibleTableKind(int32_t previous, int32_t placed)
{
    // The first three tests need both tables in one range, the last three look at the previous
    // table alone, so the order of arguments matters: previous 270 with placed 40 passes, previous
    // 40 with placed 270 does not.
    const auto both = [&](int32_t from, int32_t to) { return In(previous, from, to) && In(placed, from, to); };
    return both(37, 110) || both(295, 385) || both(111, 258) || In(previous, 261, 290) || In(previous, 641, 661) ||
           In(previous, 667, 681);
}

void CZeltoView::ConnectTables(CDiagramObject* placed, CDiagramObject* previous)
{
    auto* n = dynamic_cast<CTableObject*>(placed);
    auto* p = dynamic_cast<CTableObject*>(previous);
    if (!n || !p || n->m_nKind != OBJ_TABLE || p->m_nKind != OBJ_TABLE || IsLooseTemplate(p->m_nTableKind) ||
        IsLooseTemplate(n->m_nTableKind))
        return;
    int32_t type = 102;
    CPoint ends[2] = {CPoint(0, 0), CPoint(0, 0)};
    // The placed table alone decides for type 206, while type 151 needs both tables in 111 to 258.
    if (In(n->m_nTableKind, 641, 661) || In(n->m_nTableKind, 667, 681)) {
        type = 206;
    } else if (In(n->m_nTableKind, 111, 258) && In(p->m_nTableKind, 111, 258)) {
        type = 151;
    } else {
        const CRect& a = p->m_rcBounds;
        const CRect& b = n->m_rcBounds;
        const int32_t ax = a.left + (a.right - a.left) / 2, ay = a.top + (a.bottom - a.top) / 2;
        const int32_t bx = b.left + (b.right - b.left) / 2, by = b.top + (b.bottom - b.top) / 2;
        // A vertical gap is tested first and wins over a sideways one. With the previous table at
        // (0, 0, 100, 50) and the placed one at (200, 80, 300, 120), 50 is less than 80, so the
        // line runs from (50, 50) to (250, 80).
        if (a.bottom < b.top) {
            ends[0] = CPoint(ax, a.bottom);
            ends[1] = CPoint(bx, b.top);
        } else if (b.bottom < a.top) {
            ends[0] = CPoint(ax, a.top);
            ends[1] = CPoint(bx, b.bottom);
        } else if (b.right < a.left) {
            ends[0] = CPoint(a.left, ay);
            ends[1] = CPoint(b.right, by);
        } else {
            // This also takes tables that touch or overlap, as the tests above are strict; the
            // line may then run backwards, from x 100 to x 50.
            ends[0] = CPoint(a.right, ay);
            ends[1] = CPoint(b.left, by);
        }
    }
    // The ends of types 151 and 206 start at the page corner until placed on the two tables.
    auto* connector = new CConnector(ends, 2, type, type, p, n);
    // The ends are placed before the connector is added, so the step recorded by the adding
    // already holds them and no RefreshCreationStep is needed here.
    connector->PlaceEndsOnObjects();
    AddCreatedObject(connector, false);
}
