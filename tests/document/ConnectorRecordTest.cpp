// The connector record: a golden record built from the layout opens with every field, the
// writer puts every field back at its offset, damaged counts, and attached ends found again by
// their objects' bounds in whole documents.
#include "DocumentFixture.h"
#include "RecordFieldTable.h"
#include "connectors/CConnector.h"
#include "document/ConnectorRecord.h"
#include "document/CZeltoDoc.h"
#include "document/ObjectRecordCodec.h"
#include "document/PageImage.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <gtest/gtest.h>

#include <memory>

using namespace fixture;
using Status = DocumentReadResult::Status;

namespace {

using Field = RecordField<CConnector>;

#define F(off, type, value, member) {off, Stored::type, value, [](const CConnector& s) { return double(s.member); }}

// A distinct value for every numeric field of the layout, by offset.
const std::vector<Field>& ConnectorFields()
{
    static const std::vector<Field> fields = {
        F(4, Int, 3, m_nLayer),
        F(528, Int, 10, m_rcBounds.left),
        F(532, Int, 20, m_rcBounds.top),
        F(536, Int, 310, m_rcBounds.right),
        F(540, Int, 140, m_rcBounds.bottom),
        F(544, Float, 1.5, m_fLineWidth),
        F(548, Int, 0x00102030, m_clrLine),
        F(552, Int, 2, m_nDashStyle),
        F(556, Int, 1, m_bOverlayLine),
        F(560, Int, 0x00405060, m_clrLine2),
        F(564, Float, 2.5, m_fLine2Width),
        F(568, Int, 3, m_nCompoundLine),
        F(572, Int, 1, m_nLineCap),
        F(576, Int, 2, m_nLineJoin),
        F(580, Int, 200, m_byLineAlpha),
        F(584, Int, 1, m_bGrouped),
        F(588, Int, 5, m_rcGroup.left),
        F(592, Int, 6, m_rcGroup.top),
        F(596, Int, 400, m_rcGroup.right),
        F(600, Int, 500, m_rcGroup.bottom),
        F(604, Int, 106, m_nConnectorType),
        F(608, Int, 507, m_nSourceShape),
        F(612, Int, 7, m_nStartMarker),
        F(616, Int, 9, m_nEndMarker),
        F(620, Int, 11, m_nStartMarkerWidth),
        F(624, Int, 12, m_nStartMarkerLength),
        F(628, Int, 13, m_nEndMarkerWidth),
        F(632, Int, 14, m_nEndMarkerLength),
        F(636, Int, 10, m_aRoute[0].x),
        F(640, Int, 20, m_aRoute[0].y),
        F(644, Int, 160, m_aRoute[1].x),
        F(648, Int, 21, m_aRoute[1].y),
        F(652, Int, 161, m_aRoute[2].x),
        F(656, Int, 140, m_aRoute[2].y),
        F(660, Int, 310, m_aRoute[3].x),
        F(664, Int, 141, m_aRoute[3].y),
        F(668, Int, 77, m_aRoute[4].x),
        F(708, Int, 88, m_aRoute[9].x),
        F(712, Int, 99, m_aRoute[9].y),
        F(716, Int, 4, m_nRoutePoints),
        F(752, Int, 1, m_rcLabel.left),
        F(756, Int, 2, m_rcLabel.top),
        F(760, Int, 3, m_rcLabel.right),
        F(764, Int, 4, m_rcLabel.bottom),
        F(868, Int, 0x0000FF00, m_clrText),
        F(872, Int, 14, m_nFontSize),
        F(876, Int, 1, m_bLabelBold),
        F(880, Int, 1, m_bLabelItalic),
        F(884, Int, 1, m_bLabelUnderline),
        F(888, Int, 5, m_nLabelReserved),
        F(892, Int, 72, m_nLabelUnderlineKind),
    };
    return fields;
}
#undef F

QByteArray ConnectorFixture()
{
    QByteArray r(ConnectorRecord::kSize, '\0');
    PutFields(r, ConnectorFields());
    PutText(r, 768, "Liberation Sans");
    PutText(r, 896, "Flow");
    return r;
}

std::unique_ptr<CConnector> ReadConnector(const QByteArray& record, QString* error = nullptr)
{
    const RecordView view(record.constData(), record.size());
    QString e;
    std::unique_ptr<CConnector> c(ConnectorRecord::Read(view, e));
    if (error)
        *error = e;
    return c;
}

QByteArray WriteConnector(const CConnector& c)
{
    RecordWriter record(ConnectorRecord::kSize);
    CObList none;
    ConnectorRecord::Write(c, record, &none);
    return record.Data();
}

// A document of one page holding the objects `fill` adds, written and read back; the read
// page's objects in order.
struct RoundTrip {
    CZeltoDoc written;
    CZeltoDoc read;
    std::vector<CDiagramObject*> objects;
    DocumentReadResult result;

    explicit RoundTrip(const std::function<void(CZeltoView&)>& fill)
    {
        CZeltoView& page = *written.GetPage(0);
        {
            CurrentPageOf current(page);
            fill(page);
        }
        result = read.ReadDocumentData(written.BuildDocumentData());
        CZeltoView& back = *read.GetPage(0);
        for (POSITION pos = back.m_objects.GetHeadPosition(); pos;)
            objects.push_back(static_cast<CDiagramObject*>(back.m_objects.GetNext(pos)));
    }
    CConnector* ConnectorAt(size_t i) const { return dynamic_cast<CConnector*>(objects.at(i)); }
    const CObList& Page() const { return read.GetPage(0)->m_objects; }
};

CDrawObject* AddBox(CZeltoView& page, const CRect& r)
{
    auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, FALSE, 0, r.left, r.top, r.right, r.bottom);
    shape->m_rcBounds = r;
    page.m_objects.AddTail(shape);
    return shape;
}

CConnector* AddLine(CZeltoView& page, CDiagramObject* start, CDiagramObject* end)
{
    CPoint p[] = {{50, 25}, {250, 25}};
    auto* c = new CConnector(p, 2, 0, 104, start, end);
    page.m_objects.AddTail(c);
    return c;
}

} // namespace

TEST(ConnectorRecord, TheKindTableFindsIt)
{
    const ObjectRecordCodec* codec = FindObjectRecordCodec(11);
    ASSERT_TRUE(codec);
    EXPECT_EQ(codec->recordSize, 1408);
    EXPECT_TRUE(codec->afterPlaced);
}

TEST(ConnectorRecord, AGoldenRecordOpensWithEveryField)
{
    CurrentPage current;
    QString error;
    const std::unique_ptr<CConnector> c = ReadConnector(ConnectorFixture(), &error);
    ASSERT_TRUE(c) << error.toStdString();
    for (const Field& f : ConnectorFields())
        EXPECT_EQ(f.get(*c), f.value) << "field at offset " << f.offset;
    EXPECT_EQ(c->m_strFontFace.ToQString(), "Liberation Sans");
    EXPECT_EQ(c->m_strLabel.ToQString(), "Flow");
    EXPECT_EQ(c->m_nKind, OBJ_CONNECTOR);
    EXPECT_EQ(c->m_nSelectedPoint, -1);
    EXPECT_TRUE(c->m_strStartObjectId.IsEmpty());
}

TEST(ConnectorRecord, WriterPutsEveryFieldAtItsOffset)
{
    CurrentPage current;
    const QByteArray fixture = ConnectorFixture();
    std::unique_ptr<CConnector> c = ReadConnector(fixture);
    ASSERT_TRUE(c);
    // Not stored: the selection of the last hit test.
    c->m_nSelectedSegment = 2;
    c->m_bLabelGrabbed = TRUE;
    const QByteArray written = WriteConnector(*c);
    ASSERT_EQ(written.size(), 1408);
    for (qsizetype i = 0; i < written.size(); i += 4)
        ASSERT_EQ(Get32(written, i), Get32(fixture, i)) << "word at offset " << i;
}

TEST(ConnectorRecord, RouteCountsOutsideTheRouteAreDamage)
{
    CurrentPage current;
    struct Case {
        int32_t stored;
        bool read;
        int32_t count;
    } cases[] = {{1, true, 2}, {2, true, 2}, {10, true, 10}, {0, false, 0}, {11, false, 0}, {-5, false, 0},
                 {2000000000, false, 0}};
    for (const Case& c : cases) {
        QByteArray r = ConnectorFixture();
        Put32(r, 716, uint32_t(c.stored));
        QString error;
        const std::unique_ptr<CConnector> back = ReadConnector(r, &error);
        ASSERT_EQ(bool(back), c.read) << c.stored;
        if (back)
            EXPECT_EQ(back->m_nRoutePoints, c.count) << c.stored;
        else
            EXPECT_FALSE(error.isEmpty());
    }
    // In a document, such a record is reported as damage.
    RoundTrip trip([](CZeltoView& page) { AddLine(page, nullptr, nullptr)->m_nRoutePoints = 10; });
    QByteArray data = trip.written.BuildDocumentData();
    const qsizetype at = data.size() - 1408 + 716;
    Put32(data, at, 11);
    CZeltoDoc damaged;
    EXPECT_EQ(damaged.ReadDocumentData(data).status, Status::Damaged);
}

TEST(ConnectorRecord, DamagedCoordinatesAreHeldInRange)
{
    CurrentPage current;
    QByteArray r = ConnectorFixture();
    Put32(r, 636, uint32_t(2000000000));
    Put32(r, 872, uint32_t(2000000000));
    const ObjectRecordCodec& codec = *FindObjectRecordCodec(11);
    const QByteArray checked = ValidateObjectRecord(codec, RecordView(r.constData(), r.size()));
    const std::unique_ptr<CConnector> c = ReadConnector(checked);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->m_aRoute[0].x, 1000000000);
    EXPECT_EQ(c->m_nFontSize, 10000);
}

TEST(ConnectorRecord, BothEndsAreAttachedAgain)
{
    RoundTrip trip([](CZeltoView& page) {
        CDrawObject* a = AddBox(page, CRect(0, 0, 100, 50));
        CDrawObject* b = AddBox(page, CRect(200, 0, 300, 50));
        CConnector* c = AddLine(page, a, b);
        c->m_strLabel = CString("joins");
        c->m_nConnectorType = 181;
    });
    ASSERT_EQ(trip.result.status, Status::Ok);
    ASSERT_EQ(trip.objects.size(), 3u);
    CConnector* c = trip.ConnectorAt(2);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->FindStartObject(trip.Page()), trip.objects[0]);
    EXPECT_EQ(c->FindEndObject(trip.Page()), trip.objects[1]);
    EXPECT_EQ(c->m_nConnectorType, 181);
    EXPECT_EQ(c->m_strLabel.ToQString(), "joins");
}

TEST(ConnectorRecord, EachEndIsAttachedOnItsOwn)
{
    struct Case {
        bool start;
        bool end;
    } cases[] = {{true, false}, {false, true}, {false, false}};
    for (const Case& k : cases) {
        RoundTrip trip([&](CZeltoView& page) {
            CDrawObject* a = AddBox(page, CRect(0, 0, 100, 50));
            CDrawObject* b = AddBox(page, CRect(200, 0, 300, 50));
            AddLine(page, k.start ? a : nullptr, k.end ? b : nullptr);
        });
        CConnector* c = trip.ConnectorAt(2);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->FindStartObject(trip.Page()), k.start ? trip.objects[0] : nullptr) << k.start << k.end;
        EXPECT_EQ(c->FindEndObject(trip.Page()), k.end ? trip.objects[1] : nullptr) << k.start << k.end;
    }
}

TEST(ConnectorRecord, EqualBoundsAttachToTheFirstAndZeroBoundsToNothing)
{
    RoundTrip same([](CZeltoView& page) {
        AddBox(page, CRect(0, 0, 100, 50));
        CDrawObject* twin = AddBox(page, CRect(0, 0, 100, 50));
        AddLine(page, twin, twin);
    });
    CConnector* c = same.ConnectorAt(2);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->FindStartObject(same.Page()), same.objects[0]);
    EXPECT_EQ(c->FindEndObject(same.Page()), same.objects[0]);

    // A free end is stored as zeros and never attaches to an object whose bounds are zeros.
    RoundTrip zero([](CZeltoView& page) {
        AddBox(page, CRect(0, 0, 0, 0));
        AddLine(page, nullptr, nullptr);
    });
    CConnector* free = zero.ConnectorAt(1);
    ASSERT_TRUE(free);
    EXPECT_EQ(free->FindStartObject(zero.Page()), nullptr);
    EXPECT_EQ(free->FindEndObject(zero.Page()), nullptr);

    // Only objects before the connector are found.
    RoundTrip after([](CZeltoView& page) {
        auto* box = new CDrawObject(4, 1, 1, 1.0f, 0, 0, FALSE, 0, 0, 0, 100, 50);
        box->m_rcBounds = CRect(0, 0, 100, 50);
        CConnector* line = AddLine(page, nullptr, nullptr);
        page.m_objects.AddTail(box);
        line->SetStartObject(box);
    });
    CConnector* first = after.ConnectorAt(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->FindStartObject(after.Page()), nullptr);
}

// A straight flow whose end object's edge lies within the start's height becomes an elbow when
// drawn. Saved after drawing (as the user saw it) or never drawn (as a tool writes templates),
// it comes back on its two objects and draws the same, never to the page corner.
TEST(ConnectorRecord, AStraightFlowComesBackOnItsObjects)
{
    for (const bool drawnFirst : {true, false}) {
        std::vector<CPoint> drawn;
        RoundTrip trip([&](CZeltoView& page) {
            CDrawObject* a = AddBox(page, CRect(100, 100, 200, 200));
            CDrawObject* b = AddBox(page, CRect(300, 150, 400, 250));
            CPoint ends[] = {{200, 150}, {300, 200}};
            auto* flow = new CConnector(ends, 2, 0, 158, a, b);
            page.m_objects.AddTail(flow);
            if (!drawnFirst)
                return;
            RenderPageImage(page);
            drawn.assign(flow->m_aRoute, flow->m_aRoute + flow->m_nRoutePoints);
        });
        ASSERT_EQ(trip.result.status, Status::Ok);
        CConnector* flow = trip.ConnectorAt(2);
        ASSERT_TRUE(flow);
        RenderPageImage(*trip.read.GetPage(0));
        const std::vector<CPoint> back(flow->m_aRoute, flow->m_aRoute + flow->m_nRoutePoints);
        if (drawnFirst) {
            EXPECT_EQ(back, drawn);
        }
        ASSERT_GE(back.size(), 2u);
        // The first point on the start's right side, the last on the end's left side.
        EXPECT_EQ(back.front(), CPoint(200, 150)) << drawnFirst;
        EXPECT_EQ(back.back().x, 300) << drawnFirst;
        EXPECT_GE(back.back().y, 150) << drawnFirst;
        EXPECT_LE(back.back().y, 250) << drawnFirst;
        const CRect& bounds = flow->m_rcBounds;
        EXPECT_TRUE(bounds.left >= 200 && bounds.top >= 150) << drawnFirst;
    }
}

// A flow made between two objects with its ends still at the page corner (as the automatic
// connector of two tables starts) and saved before it was drawn, from a file written that way:
// its first drawing after reopening places it on its objects, as it would have been placed had
// it not been saved. A placed route, saved after drawing, is drawn as it was.
TEST(ConnectorRecord, ARouteSavedBeforeItWasPlacedIsPlacedByTheFirstDrawing)
{
    for (const int32_t type : {151, 206}) {
        std::vector<CPoint> placed;
        for (const bool drawnFirst : {true, false}) {
            RoundTrip trip([&](CZeltoView& page) {
                CDrawObject* a = AddBox(page, CRect(100, 100, 200, 160));
                CDrawObject* b = AddBox(page, CRect(400, 300, 500, 360));
                CPoint corner[] = {{0, 0}, {0, 0}};
                auto* flow = new CConnector(corner, 2, type, type, a, b);
                page.m_objects.AddTail(flow);
                if (drawnFirst) {
                    RenderPageImage(page);
                    placed.assign(flow->m_aRoute, flow->m_aRoute + flow->m_nRoutePoints);
                }
            });
            ASSERT_EQ(trip.result.status, Status::Ok);
            CConnector* flow = trip.ConnectorAt(2);
            ASSERT_TRUE(flow);
            RenderPageImage(*trip.read.GetPage(0));
            const std::vector<CPoint> back(flow->m_aRoute, flow->m_aRoute + flow->m_nRoutePoints);
            EXPECT_EQ(back, placed) << type << " " << drawnFirst;
            EXPECT_NE(back.front(), CPoint(0, 0)) << type << " " << drawnFirst;
        }
    }
}
