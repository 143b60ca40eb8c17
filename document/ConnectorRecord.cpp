#include "document/ConnectorRecord.h"

#include "connectors/CConnector.h"
#include "document/ObjectRecordCodec.h"
#include "document/RecordFields.h"
#include "document/StoredFieldLimits.h"
#include "platform/mfc/CObList.h"
#include "view/CZeltoView.h"

#include <algorithm>
#include <memory>

namespace {

// The offset of every stored field. Bytes 8 to 527 and 1406 to 1407 are unused. The own
// words the record names by number are, in the connector's declared order:
//   620, 624 own words 7, 8     m_nStartMarkerWidth, m_nStartMarkerLength
//   628, 632 own words 9, 10    m_nEndMarkerWidth, m_nEndMarkerLength
//   876 own word 36             m_bLabelBold
//   880 own word 35             m_bLabelItalic
//   884 own word 37             m_bLabelUnderline
//   888 own word 40             m_nLabelReserved
//   892 own word 38             m_nLabelUnderlineKind
//   556 2nd after m_bFlipV      m_bOverlayLine
template <class Io, class Connector>
void MapConnectorRecord(Io& io, Connector& s)
{
    io.Int(0, s.m_nPage);
    io.Int(4, s.m_nLayer);
    io.Rect(528, s.m_rcBounds);
    io.Float(544, s.m_fLineWidth);
    io.Color(548, s.m_clrLine);
    io.Int(552, s.m_nDashStyle);
    io.Int(556, s.m_bOverlayLine);
    io.Color(560, s.m_clrLine2);
    io.Float(564, s.m_fLine2Width);
    io.Int(568, s.m_nCompoundLine);
    io.Int(572, s.m_nLineCap);
    io.Int(576, s.m_nLineJoin);
    io.Byte(580, s.m_byLineAlpha);
    io.Int(584, s.m_bGrouped);
    io.Rect(588, s.m_rcGroup);
    io.Int(604, s.m_nConnectorType);
    io.Int(608, s.m_nSourceShape);
    io.Int(612, s.m_nStartMarker);
    io.Int(616, s.m_nEndMarker);
    io.Int(620, s.m_nStartMarkerWidth);
    io.Int(624, s.m_nStartMarkerLength);
    io.Int(628, s.m_nEndMarkerWidth);
    io.Int(632, s.m_nEndMarkerLength);
    for (int i = 0; i < CConnector::kMaxRoutePoints; ++i)
        io.Point(636 + 8 * i, s.m_aRoute[i]);
    io.Int(716, s.m_nRoutePoints);
    io.Rect(752, s.m_rcLabel);
    io.Color(868, s.m_clrText);
    io.Int(872, s.m_nFontSize);
    io.Int(876, s.m_bLabelBold);
    io.Int(880, s.m_bLabelItalic);
    io.Int(884, s.m_bLabelUnderline);
    io.Int(888, s.m_nLabelReserved);
    io.Int(892, s.m_nLabelUnderlineKind);
}

constexpr qsizetype kRouteOffset = 636;
constexpr qsizetype kRouteCountOffset = 716;
constexpr qsizetype kStartBoundsOffset = 720;
constexpr qsizetype kEndBoundsOffset = 736;
constexpr qsizetype kFaceOffset = 768;
constexpr qsizetype kLabelOffset = 896;

using namespace StoredRange;

// Marker sizes count in pen widths for the line caps: a thousand is far beyond any marker.
constexpr StoredFieldLimit MarkerSizes(int32_t offset) { return {offset, 4, StoredNumber::Int32, -1000.0, 1000.0}; }
// The label's font size: a glyph a hundred inches high at most.
constexpr StoredFieldLimit FontSize(int32_t offset) { return {offset, 1, StoredNumber::Int32, -1.0e4, 1.0e4}; }

// The route count is not clamped: the reader refuses a count outside 1..10 as damage.
static constexpr StoredFieldLimit kConnectorLimits[] = {
    Coordinates(528, 4),                            // m_rcBounds
    StoredRange::LineWidth(544, StoredNumber::Float), // m_fLineWidth
    StoredRange::LineWidth(564, StoredNumber::Float), // m_fLine2Width
    Coordinates(588, 4),                            // m_rcGroup
    MarkerSizes(620),                               // the four marker sizes
    Coordinates(636, 20),                           // m_aRoute
    Coordinates(720, 8),                            // the attached objects' bounds
    Coordinates(752, 4),                            // m_rcLabel
    FontSize(872),                                  // m_nFontSize
};

bool IsZero(const CRect& r) { return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0; }

// The point lies on the object's border, within the 3 units either side of it where placed
// ends sit; a free end touches anything.
bool OnBorder(const CDiagramObject* object, const CPoint& point)
{
    if (!object)
        return true;
    CRect bounds = object->m_rcBounds;
    bounds.NormalizeRect();
    const auto within = [&point](const CRect& r, int32_t d) {
        return point.x >= r.left - d && point.x <= r.right + d && point.y >= r.top - d && point.y <= r.bottom + d;
    };
    return within(bounds, 3) && !within(bounds, -4);
}

// The first object before `connector` on its page whose bounds are `bounds`.
CDiagramObject* FindByBounds(const CObList& objects, const CConnector& connector, const CRect& bounds)
{
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        auto* o = static_cast<CDiagramObject*>(objects.GetNext(pos));
        if (o == &connector)
            break;
        if (o && o->m_nPage == connector.m_nPage && o->m_rcBounds == bounds)
            return o;
    }
    return nullptr;
}

} // namespace

namespace ConnectorRecord {

std::span<const StoredFieldLimit> FieldLimits() { return kConnectorLimits; }

void Write(const CConnector& connector, RecordWriter& record, const CObList* objects)
{
    RecordOut out{record};
    MapConnectorRecord(out, connector);
    const CDiagramObject* start = objects ? connector.FindStartObject(*objects) : connector.GetStartObject();
    const CDiagramObject* end = objects ? connector.FindEndObject(*objects) : connector.GetEndObject();
    // A free end is stored as zeros.
    out.Rect(kStartBoundsOffset, start ? start->m_rcBounds : CRect(0, 0, 0, 0));
    out.Rect(kEndBoundsOffset, end ? end->m_rcBounds : CRect(0, 0, 0, 0));
    out.Text(kFaceOffset, connector.m_strFontFace, kFaceChars);
    out.Text(kLabelOffset, connector.m_strLabel, kLabelChars);
}

CConnector* Read(const RecordView& record, QString& error)
{
    if (record.Size() < kSize) {
        error = QString("the connector record is %1 bytes long").arg(record.Size());
        return nullptr;
    }
    int32_t count = record.Int32(kRouteCountOffset);
    if (count < 1 || count > CConnector::kMaxRoutePoints) {
        error = QString("the connector has %1 route points (1 to %2)").arg(count).arg(CConnector::kMaxRoutePoints);
        return nullptr;
    }
    // A route of one point is a route whose second point is the stored one after it.
    if (count == 1)
        count = 2;
    CPoint route[CConnector::kMaxRoutePoints];
    for (int i = 0; i < CConnector::kMaxRoutePoints; ++i)
        route[i] = CPoint(record.Int32(kRouteOffset + 8 * i), record.Int32(kRouteOffset + 8 * i + 4));
    auto connector = std::make_unique<CConnector>(route, count, 0, record.Int32(604), nullptr, nullptr);
    RecordIn in{record, {}};
    MapConnectorRecord(in, *connector);
    connector->m_nRoutePoints = count;
    in.Rect(kStartBoundsOffset, connector->m_rcStoredStart);
    in.Rect(kEndBoundsOffset, connector->m_rcStoredEnd);
    in.Text(kFaceOffset, connector->m_strFontFace, kFaceChars);
    in.Text(kLabelOffset, connector->m_strLabel, kLabelChars);
    // The file keeps no mark of a typed label: on a measuring connector, a label that is not
    // its length in any unit was typed and must survive the next paint.
    connector->m_bUserLabel = !connector->m_strLabel.IsEmpty() && !connector->IsMeasuredLabel()
        && connector->m_nConnectorType >= 120 && connector->m_nConnectorType <= 132;
    return connector.release();
}

void AttachStoredEnds(CConnector& connector, const CObList& objects)
{
    // Ends whose stored bounds are all zero were free when the file was written.
    if (!IsZero(connector.m_rcStoredStart))
        connector.SetStartObject(FindByBounds(objects, connector, connector.m_rcStoredStart));
    if (!IsZero(connector.m_rcStoredEnd))
        connector.SetEndObject(FindByBounds(objects, connector, connector.m_rcStoredEnd));
    connector.m_rcStoredStart = CRect(0, 0, 0, 0);
    connector.m_rcStoredEnd = CRect(0, 0, 0, 0);
    // A route whose attached ends lie on their objects' borders is the one the last paint placed: drawing
    // the page it opens on moves nothing until an end or its object moves. A route saved before
    // it was ever placed (a connector made between objects, then saved unseen) is placed by its
    // first paint, as it would have been had it not been saved.
    const CDiagramObject* start = connector.FindStartObject(objects);
    const CDiagramObject* end = connector.FindEndObject(objects);
    const int32_t count = std::clamp(connector.m_nRoutePoints, int32_t(0), CConnector::kMaxRoutePoints);
    if (count > 0 && OnBorder(start, connector.m_aRoute[0]) && OnBorder(end, connector.m_aRoute[count - 1]))
        connector.RememberPlacedEnds(start, end);
}

bool WriteObject(const CDiagramObject& object, RecordWriter& record, RecordWriter&, const ObjectWriteContext& context)
{
    const auto* connector = dynamic_cast<const CConnector*>(&object);
    if (!connector)
        return false;
    Write(*connector, record, context.pPageObjects);
    return true;
}

CDiagramObject* ReadObject(const RecordView& record, RecordReader&, const ObjectReadContext&, QString& error)
{
    return Read(record, error);
}

void AfterPlaced(CDiagramObject& object, CZeltoView& page)
{
    if (auto* connector = dynamic_cast<CConnector*>(&object))
        AttachStoredEnds(*connector, page.m_objects);
}

}
