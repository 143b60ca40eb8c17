// Drawing connectors with the pointer: the press, drag and release of the connector tool by
// type, the clicks that add the points of multi-segment connectors, the third point of a
// measuring connector that follows the pointer between its clicks, and the double-click that
// finishes one. Each connector the tool makes is one creation step.
#include "view/CZeltoView.h"

#include "connectors/CConnector.h"
#include "connectors/ConnectorCatalogue.h"
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "platform/gdi/CDC.h"
#include "platform/mfc/FormatText.h"

#include <QDate>

#include <algorithm>
#include <cstdlib>

namespace {

CConnector* AsConnector(CDiagramObject* o)
{
    return o && o->m_nKind == OBJ_CONNECTOR ? dynamic_cast<CConnector*>(o) : nullptr;
}

bool IsMultiPointType(int32_t type) { return type >= 115 && type <= 118; }

// Most points the clicks of a multi-segment connector collect.
constexpr int32_t kMaxClickedPoints = 9;

// What the release does by connector type.
enum class ConnectorRelease : uint8_t { AsFound, NeedsStart, NeedsStartOneBend, MultiPoint, Relation, Leader, Other };

ConnectorRelease ReleaseOf(int32_t t)
{
    if (t == 102 || t == 107 || t == 110 || t == 119)
        return ConnectorRelease::NeedsStart;
    if ((t >= 103 && t <= 106) || t == 108 || t == 109 || t == 111 || t == 112 || t == 114 || t == 126 ||
        t == 128 || t == 131 || t == 172 || t == 173)
        return ConnectorRelease::AsFound;
    if (t == 113 || (t >= 151 && t <= 171) || t == 174)
        return ConnectorRelease::NeedsStartOneBend;
    if (IsMultiPointType(t))
        return ConnectorRelease::MultiPoint;
    if (t >= 180 && t <= 280)
        return ConnectorRelease::Relation;
    if (t >= 281 && t <= 292)
        return ConnectorRelease::Leader;
    return ConnectorRelease::Other;
}

} // namespace

CConnector* CZeltoView::CreateConnectorFromDrag(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (m_nToolGroup != 1 && m_nToolGroup != 2)
        return nullptr;
    CDiagramObject* start = m_nToolConnectorType == 103 ? nullptr : ObjectAtPoint(x1, y1);
    CPoint points[] = {{x1, y1}, {x2, y2}};
    auto* connector = new CConnector(points, 2, m_nToolKind, m_nToolConnectorType, start, nullptr);
    AddCreatedObject(connector);
    return connector;
}

UndoStep* CZeltoView::LastCreationStepOf(const CDiagramObject& object)
{
    if (m_nUndoIndex < 1 || m_nUndoIndex > kUndoCapacity)
        return nullptr;
    UndoStep& step = m_undo[m_nUndoIndex - 1];
    const bool holds = std::any_of(step.pBefore.begin(), step.pBefore.end(), [&](const CDiagramObject* copy) {
        return copy && copy->m_strId == object.m_strId;
    });
    return step.nAction == 4 && holds ? &step : nullptr;
}

void CZeltoView::RefreshCreationStep(CDiagramObject* object)
{
    // The step that created the object takes its finished state, so that a redo brings the
    // connector back as it was drawn.
    UndoStep* step = object ? LastCreationStepOf(*object) : nullptr;
    if (!step)
        return;
    for (std::vector<CDiagramObject*>* list : {&step->pBefore, &step->pAfter})
        for (CDiagramObject*& copy : *list)
            if (copy && copy->m_strId == object->m_strId)
                if (CDiagramObject* fresh = CopyForStep(*object, false)) {
                    delete copy;
                    copy = fresh;
                }
}

// ---------------------------------------------------------------- press, drag

void CZeltoView::PressConnectorTool(CPoint page)
{
    if (m_nPoints != 0)
        return;
    m_aPoints[0] = page;
    m_nPoints = 1;
}

void CZeltoView::DragConnectorTool(CPoint page)
{
    if (m_nPoints < 1)
        return;
    const CPoint first = m_aPoints[0];
    if (std::abs(page.x - first.x) <= 2 && std::abs(page.y - first.y) <= 2)
        return;
    // The multi-segment types take their second point from the first drag only.
    if (!IsMultiPointType(m_nToolConnectorType) || m_nPoints == 1) {
        m_aPoints[1] = page;
        m_nPoints = std::max<int32_t>(m_nPoints, 2);
    }
    if (m_bObjectStarted) {
        if (CConnector* c = AsConnector(m_pCurrent))
            c->BuildRoute(m_aPoints.data(), std::min(m_nPoints, CConnector::kMaxRoutePoints));
    } else if (CreateConnectorFromDrag(first.x, first.y, m_aPoints[1].x, m_aPoints[1].y)) {
        m_bObjectStarted = TRUE;
    }
    InvalidateClient();
}

// ---------------------------------------------------------------- release

void CZeltoView::ReleaseConnectorTool(CPoint page)
{
    // A click without a drag makes nothing.
    if (m_nPoints <= 1) {
        m_nPoints = 0;
        m_bObjectStarted = FALSE;
        InvalidateClient();
        return;
    }
    CConnector* c = AsConnector(m_pCurrent);
    if (!c)
        return;
    const int32_t type = m_nToolConnectorType;
    CDiagramObject* start = ObjectAtPoint(m_aPoints[0].x, m_aPoints[0].y);
    CDiagramObject* end = ObjectAtPoint(page.x, page.y);
    // Types that need a start object and find none end here, without the common end.
    const auto withoutStart = [&] {
        m_nPoints = 0;
        m_bObjectStarted = FALSE;
        RefreshCreationStep(c);
        ResetToolState();
        InvalidateClient();
    };
    switch (ReleaseOf(type)) {
    case ConnectorRelease::AsFound:
        c->SetStartObject(start);
        c->SetEndObject(end);
        c->ClampEndsToObjects();
        FinishDrawnConnector(*c);
        break;
    case ConnectorRelease::NeedsStart:
    case ConnectorRelease::Relation:
        if (!start) {
            withoutStart();
            return;
        }
        if (!end)
            end = PickFamilyElementAt(*c, start, page);
        c->SetStartObject(start);
        c->SetEndObject(end);
        c->ClampEndsToObjects();
        FinishDrawnConnector(*c);
        if (ReleaseOf(type) == ConnectorRelease::Relation)
            c->UpdateElbowBetweenObjects();
        break;
    case ConnectorRelease::NeedsStartOneBend: {
        if (!start) {
            withoutStart();
            return;
        }
        if (!end)
            end = PickFamilyElementAt(*c, start, page);
        c->SetStartObject(start);
        c->SetEndObject(end);
        CDC dc;
        OnPrepareDC(&dc);
        c->MeasureLabelRect(&dc);
        c->StraightenNearAxis();
        m_nPoints = 0;
        m_bObjectStarted = FALSE;
        ResetToolState();
        InvalidateClient();
        break;
    }
    case ConnectorRelease::MultiPoint:
        AddConnectorClickPoint(*c, page, end);
        return;
    case ConnectorRelease::Leader: {
        if (!m_bObjectStarted)
            break;
        c->SetStartObject(nullptr);
        c->SetEndObject(nullptr);
        CDC dc;
        OnPrepareDC(&dc);
        c->MeasureLabelRect(&dc);
        c->StraightenNearAxis();
        const QDate today = QDate::currentDate();
        c->m_strLabel = CString(FormatString(u"%d-%d-%d", today.year(), today.month(), today.day()) +
                                QStringLiteral("\nDescription"));
        m_nPoints = 0;
        m_bObjectStarted = FALSE;
        InvalidateClient();
        break;
    }
    case ConnectorRelease::Other: break;
    }
    EndConnectorGesture(page);
}

void CZeltoView::AddConnectorClickPoint(CConnector& c, CPoint page, CDiagramObject* end)
{
    const int32_t type = m_nToolConnectorType;
    if (m_nPoints < kMaxClickedPoints) {
        CPoint added = page;
        // The new segment of the multi-segment types is made upright or level.
        if (type == 115 || type == 116) {
            const CPoint previous = m_aPoints[size_t(m_nPoints - 1)];
            if (std::abs(added.x - previous.x) <= std::abs(added.y - previous.y))
                added.x = previous.x;
            else
                added.y = previous.y;
        }
        m_aPoints[size_t(m_nPoints++)] = added;
    }
    c.BuildRoute(m_aPoints.data(), std::min(m_nPoints, CConnector::kMaxRoutePoints));
    if ((type == 115 || type == 116) && end) {
        c.SetEndObject(end);
        RefreshCreationStep(&c);
        ResetToolState();
        m_nPoints = 0;
    }
    InvalidateClient();
}

void CZeltoView::FinishDrawnConnector(CConnector& c)
{
    CDC dc;
    OnPrepareDC(&dc);
    c.MeasureLabelRect(&dc);
    c.UpdateMeasureText();
    c.StraightenNearAxis();
    m_nPoints = 0;
    m_bObjectStarted = FALSE;
    ResetToolState();
    InvalidateClient();
}

void CZeltoView::EndConnectorGesture(CPoint page)
{
    InvalidateClient();
    for (CPoint& p : m_aPoints)
        p = CPoint(-1, -1);
    m_nPoints = 0;
    CDiagramObject* current = m_pCurrent;
    DeselectAll();
    if (current) {
        m_pCurrent = current;
        current->m_bSelected = TRUE;
    }
    if (!m_bObjectStarted) {
        // The topmost object under the release point becomes the selection.
        for (POSITION pos = m_objects.GetTailPosition(); pos;) {
            CDiagramObject* o = static_cast<CDiagramObject*>(m_objects.GetPrev(pos));
            if (o && IsOnActiveLayer(*o) && HitTestObject(o, nullptr, page.x, page.y)) {
                if (m_pCurrent && m_pCurrent != o)
                    m_pCurrent->m_bSelected = FALSE;
                m_pCurrent = o;
                o->m_bSelected = TRUE;
                break;
            }
        }
    }
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
    ShowObjectStatus();
    // The connector's creation step was recorded when it was made; it takes the finished
    // connector. Nothing else is recorded: the object under the release point was not made.
    if (CConnector* c = AsConnector(current))
        RefreshCreationStep(c);
    if (m_nToolGroup != 2)
        m_bObjectStarted = FALSE;
    InvalidateClient();
}

// ---------------------------------------------------------------- between clicks, double-click

void CZeltoView::MoveMeasuringConnector(CPoint page)
{
    CConnector* c = AsConnector(m_pCurrent);
    if (!c)
        return;
    CPoint* r = c->m_aRoute;
    switch (c->m_nConnectorType) {
    case 120:
    case 121:
        r[2] = page;
        c->m_nRoutePoints = 3;
        break;
    case 122:
    case 124:
        r[2].y = page.y;
        r[3].y = page.y;
        break;
    case 123:
    case 125:
        r[2].x = page.x;
        r[3].x = page.x;
        break;
    case 127:
    case 129:
    case 130:
    case 132: r[2] = CPoint(page.x, r[1].y); break;
    case 133:
    case 134:
    case 135:
    case 136:
    case 137:
    case 138:
    case 139:
    case 140: r[2] = page; break;
    default: break;
    }
    InvalidateClient();
}

void CZeltoView::FinishConnectorByDoubleClick()
{
    CConnector* c = AsConnector(m_pCurrent);
    if (IsMultiPointType(m_nToolConnectorType)) {
        m_nPoints = 0;
        ResetToolState();
    } else if (c) {
        m_nPoints = 0;
        DeselectAll();
        m_pCurrent = c;
        c->m_bSelected = TRUE;
        CDC dc;
        OnPrepareDC(&dc);
        c->MeasureLabelRect(&dc);
        // Dimension and angle lines show what they measure from the start.
        if (IsOneOf(c->m_nConnectorType, {120, 121, 122, 123, 124, 125, 127, 129, 130, 132}))
            c->UpdateMeasureText();
        else if (IsOneOf(c->m_nConnectorType, {133, 134, 135}))
            c->UpdateAngleText();
        c->AutoAttach();
    }
    // The creation step takes the finished connector; no second step is recorded.
    if (c)
        RefreshCreationStep(c);
    InvalidateClient();
    m_bDrawing = FALSE;
    m_bObjectStarted = FALSE;
}
