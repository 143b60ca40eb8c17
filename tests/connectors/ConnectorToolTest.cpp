// Drawing connectors with the pointer on a headless page: a drag makes a connector, a click
// makes nothing, the release attaches and finishes by type (asking the family picker for a
// missing end element), multi-segment connectors collect their clicks, measuring connectors
// follow the pointer between clicks, and each connector is one undo step.
#include "connectors/CConnector.h"
#include "document/LayerOperations.h"
#include "document/PageImage.h"
#include "libraries/CBPMNSelectionDlg.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDialog.h"
#include "shapes/CDrawObject.h"
#include "support/PointerPageFixture.h"
#include "table/CTableObject.h"

#include <vector>

namespace {

class ConnectorTool : public PointerPageTest {
public:
    void Arm(int32_t type, int32_t group = 2)
    {
        m_view.m_nToolMode = 2;
        m_view.m_nToolGroup = group;
        m_view.m_nToolKind = 1;
        m_view.m_nToolConnectorType = type;
    }
    void Drag(CPoint from, CPoint to)
    {
        Press(from);
        Move(to);
        Release(to);
    }
    void Click(CPoint p)
    {
        Press(p);
        Release(p);
    }
    CDrawObject* Box(const CRect& r)
    {
        auto* shape = new CDrawObject(4, 1, 1, 1.0f, 0, 0, FALSE, 0, r.left, r.top, r.right, r.bottom);
        shape->m_rcBounds = r;
        m_view.m_objects.AddTail(shape);
        return shape;
    }
    std::vector<CConnector*> Connectors() { return ObjectsOf<CConnector>(); }
    int Objects() const { return int(m_view.m_objects.GetCount()); }
    int Steps() const { return m_view.GetUndoIndex(); }
};

TEST_F(ConnectorTool, AClickWithoutADragMakesNothing)
{
    for (int32_t type : {102, 104, 115, 120, 151, 180, 285}) {
        Arm(type);
        Click(CPoint(100, 100));
        Press(CPoint(100, 100));
        Move(CPoint(102, 101));   // within 2 units
        Release(CPoint(102, 101));
        EXPECT_TRUE(Connectors().empty()) << type;
        EXPECT_EQ(Steps(), 0) << type;
    }
}

struct ReleaseCase {
    int32_t type;
    bool startOnBox;   // the drag starts on the box
    bool made;         // a connector stays on the page
    bool attachedStart;
    bool attachedEnd;
    int32_t modeAfter; // the tool mode after the release
};

TEST_F(ConnectorTool, TheReleaseAttachesByType)
{
    const ReleaseCase cases[] = {
        {104, true, true, true, true, 0},   {104, false, true, false, true, 0}, {103, true, true, true, true, 0},
        {106, false, true, false, true, 0}, {102, true, true, true, true, 0},   {119, true, true, true, true, 0},
        {151, true, true, true, true, 0},   {181, true, true, true, true, 0},   {180, false, true, false, false, 0},
        {120, false, true, false, false, 2},
    };
    for (const ReleaseCase& c : cases) {
        m_view.FreeContents();
        CDrawObject* a = Box(CRect(0, 0, 100, 60));
        CDrawObject* b = Box(CRect(300, 200, 400, 260));
        Arm(c.type);
        const int stepsBefore = Steps();
        const CPoint from = c.startOnBox ? CPoint(50, 30) : CPoint(150, 120);
        Drag(from, CPoint(350, 230));
        const std::vector<CConnector*> made = Connectors();
        ASSERT_EQ(made.size(), size_t(c.made)) << c.type;
        CConnector* line = made.front();
        EXPECT_EQ(line->GetStartObject() == a, c.attachedStart) << c.type;
        EXPECT_EQ(line->GetEndObject() == b, c.attachedEnd) << c.type;
        EXPECT_EQ(m_view.m_nToolMode, c.modeAfter) << c.type;
        EXPECT_EQ(Steps(), stepsBefore + 1) << c.type << ": one creation step";
        m_view.OnUndo();
        EXPECT_TRUE(Connectors().empty()) << c.type;
        EXPECT_EQ(Objects(), 2) << c.type << ": undo removes only the connector";
        m_view.OnRedo();
        ASSERT_EQ(Connectors().size(), 1u) << c.type;
        EXPECT_EQ(Connectors().front()->GetEndObject() == b, c.attachedEnd) << c.type << ": redo brings it back whole";
        m_view.ResetToolState();
        m_view.m_bDrawing = FALSE;
    }
}

TEST_F(ConnectorTool, MultiSegmentConnectorsCollectTheirClicks)
{
    Arm(115);
    Drag(CPoint(0, 0), CPoint(20, 0));
    Click(CPoint(50, 10));
    ASSERT_EQ(Connectors().size(), 1u);
    CConnector* line = Connectors().front();
    EXPECT_EQ(line->m_aRoute[line->m_nRoutePoints - 1], CPoint(50, 0)) << "the new segment is made level";
    // Nine points at most, however often the user clicks.
    for (int i = 0; i < 12; ++i)
        Click(CPoint(100 + 30 * i, i % 2 ? 300 : 0));
    EXPECT_LE(line->m_nRoutePoints, 9);
    EXPECT_EQ(m_view.m_nPoints, 9);
    m_view.OnLButtonDblClk(MK_LBUTTON, Client(CPoint(500, 0)));
    EXPECT_EQ(m_view.m_nPoints, 0);
    EXPECT_EQ(m_view.m_nToolMode, 0);
    EXPECT_EQ(Steps(), 1);
    m_view.OnUndo();
    EXPECT_TRUE(Connectors().empty());
}

TEST_F(ConnectorTool, AMultiSegmentConnectorEndsOnTheObjectClicked)
{
    CDrawObject* box = Box(CRect(300, 0, 400, 100));
    Arm(116);
    Drag(CPoint(0, 50), CPoint(100, 50));
    Click(CPoint(200, 60));
    EXPECT_EQ(m_view.m_nToolMode, 2);
    Click(CPoint(350, 62));
    ASSERT_EQ(Connectors().size(), 1u);
    EXPECT_EQ(Connectors().front()->GetEndObject(), box);
    EXPECT_EQ(m_view.m_nToolMode, 0);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(ConnectorTool, AMeasuringConnectorPlacesItsThirdPointBetweenClicks)
{
    Arm(120);
    Drag(CPoint(100, 100), CPoint(300, 100));
    ASSERT_EQ(Connectors().size(), 1u);
    CConnector* line = Connectors().front();
    Hover(CPoint(250, 160));
    EXPECT_EQ(line->m_nRoutePoints, 3);
    EXPECT_EQ(line->m_aRoute[2], CPoint(250, 160));
    Click(CPoint(260, 170));
    EXPECT_FALSE(m_view.m_bObjectStarted) << "the next click ends it";
    Hover(CPoint(10, 10));
    EXPECT_EQ(line->m_aRoute[2], CPoint(250, 160));
    EXPECT_EQ(Steps(), 1);
    // Dimension types 122 and 127 move their own points.
    Arm(122);
    m_view.m_bDrawing = FALSE;
    Drag(CPoint(100, 300), CPoint(300, 300));
    CConnector* length = Connectors().back();
    Hover(CPoint(0, 250));
    EXPECT_EQ(length->m_aRoute[2].y, 250);
    EXPECT_EQ(length->m_aRoute[3].y, 250);
    EXPECT_EQ(length->m_aRoute[2].x, 100);
}

TEST_F(ConnectorTool, AMarkerLeaderTakesTodaysDate)
{
    Box(CRect(0, 0, 100, 100));
    Arm(283);
    Drag(CPoint(50, 50), CPoint(150, 200));
    ASSERT_EQ(Connectors().size(), 1u);
    CConnector* leader = Connectors().front();
    EXPECT_EQ(leader->GetStartObject(), nullptr);
    EXPECT_TRUE(leader->m_strLabel.ToQString().endsWith("\nDescription"));
    EXPECT_EQ(leader->m_rcLabel, CRect(leader->m_aRoute[2].x - 60, leader->m_aRoute[2].y - 60,
                                       leader->m_aRoute[2].x + 60, leader->m_aRoute[2].y));
}

TEST_F(ConnectorTool, TypesThatNeedAStartMakeNoMoreOfIt)
{
    Arm(151);
    Drag(CPoint(500, 500), CPoint(700, 600));
    ASSERT_EQ(Connectors().size(), 1u);
    EXPECT_EQ(Connectors().front()->GetStartObject(), nullptr);
    EXPECT_EQ(m_view.m_nToolMode, 0);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(ConnectorTool, DeletingAnAttachedShapeAndUndoingLeavesNoDanglingEnd)
{
    CDrawObject* a = Box(CRect(0, 0, 100, 60));
    Box(CRect(300, 200, 400, 260));
    Arm(104);
    Drag(CPoint(50, 30), CPoint(350, 230));
    CConnector* line = Connectors().front();
    ASSERT_EQ(line->GetStartObject(), a);
    const CString aId = a->m_strId;
    m_view.DeselectAll();
    a->m_bSelected = TRUE;
    m_view.m_pCurrent = a;
    m_view.DeleteSelection();
    EXPECT_EQ(line->GetStartObject(), nullptr);
    m_view.OnUndo();
    // The one Undo gives back the shape and the line's attachment to it (a copy of each).
    line = Connectors().front();
    ASSERT_NE(line->GetStartObject(), nullptr);
    EXPECT_EQ(line->GetStartObject()->m_strId, aId);
    // Painting and moving touch the ends again: nothing freed is read (the sanitizers watch).
    line->ClampEndsToObjects();
    line->PlaceEndsOnBorders();
    m_view.MoveSelection(5, 5);
    m_view.OnRedo();
    line = Connectors().front();
    line->PlaceEndsOnBorders();
    // Whatever a connector ends on is an object of the page, never the shape that was freed
    // (whose address a new object may have taken, so the page is searched, not the address):
    // the shape's restored copy, which keeps its identifier.
    for (CConnector* c : Connectors()) {
        const CDiagramObject* start = c->GetStartObject();
        bool onPage = !start;
        for (POSITION pos = m_view.m_objects.GetHeadPosition(); pos && !onPage;)
            onPage = m_view.m_objects.GetNext(pos) == start;
        ASSERT_TRUE(onPage);
        if (start) {
            EXPECT_EQ(start->m_strId, aId);
        }
    }
}

// Undo steps and layer copies hold copies of connectors that name their end objects. A move of
// the connectors and of a copy of the layer is recorded while they end on b; b is deleted, which
// lets go of it on every connector, and the steps are undone and redone: a connector ends on b
// only while b is on the page, and painting between the steps reads nothing freed (the
// sanitizers watch).
TEST_F(ConnectorTool, UndoAndRedoAfterTheEndObjectWasDeletedAndTheLayerCopied)
{
    Box(CRect(0, 0, 100, 60));
    CDrawObject* b = Box(CRect(300, 200, 400, 260));
    Arm(104);
    Drag(CPoint(50, 30), CPoint(350, 230));
    ASSERT_EQ(Connectors().size(), 1u);
    ASSERT_EQ(Connectors().front()->GetEndObject(), b);
    m_view.m_layers[1].bInUse = TRUE;
    m_view.m_nLayers = 2;
    CopyLayerObjects(m_view, 0, 1, 1);
    ASSERT_EQ(Connectors().size(), 2u);
    const CString endId = b->m_strId;
    const auto paint = [&] {
        for (CConnector* c : Connectors())
            c->PlaceEndsForPaint();
        RenderPageImage(m_view);
    };
    // The connectors whose end is found, each on the b that is on the page now.
    const auto endsOnB = [&] {
        int found = 0;
        for (CConnector* c : Connectors())
            if (const CDiagramObject* e = c->GetEndObject()) {
                EXPECT_TRUE(m_view.m_objects.Find(const_cast<CDiagramObject*>(e)));
                EXPECT_EQ(e->m_strId, endId);
                ++found;
            }
        return found;
    };
    EXPECT_EQ(endsOnB(), 2) << "the copied connector ends on b too";
    m_view.DeselectAll();
    for (CConnector* c : Connectors())
        c->m_bSelected = TRUE;
    m_view.MoveSelection(5, 5);
    paint();
    m_view.DeselectAll();
    b->m_bSelected = TRUE;
    m_view.m_pCurrent = b;
    m_view.DeleteSelection();
    paint();
    EXPECT_EQ(endsOnB(), 0);
    m_view.OnUndo();
    paint();
    EXPECT_EQ(endsOnB(), 2) << "undoing the deletion gives back b and the ends on it";
    m_view.OnUndo();
    paint();
    EXPECT_EQ(endsOnB(), 2) << "undoing the move gives back the route and the end";
    m_view.OnRedo();
    paint();
    m_view.OnRedo();
    paint();
    EXPECT_EQ(endsOnB(), 0) << "b deleted again";
    // Every step back and forth once more.
    while (Steps() > 0) {
        m_view.OnUndo();
        paint();
    }
    for (int step = 0; step < 4; ++step) {
        m_view.OnRedo();
        paint();
    }
    EXPECT_EQ(endsOnB(), 0);
}

} // namespace

namespace {

TEST_F(ConnectorTool, AFinishedDimensionShowsWhatItMeasures)
{
    const int ruler = g_nRulerType;
    struct Case {
        int32_t type;
        int32_t rulerType;
        bool doubleClick;  // measuring lines end with a double-click after their third point
        const char* text;
    };
    const Case cases[] = {
        {131, 3, false, "2.083"}, {131, 1, false, "52.917"}, {131, 0, false, "200"},
        {120, 0, true, "200"},    {133, 0, true, "-45.00"},
    };
    for (const Case& c : cases) {
        g_nRulerType = c.rulerType;
        Arm(c.type);
        m_view.m_bDrawing = FALSE;
        Drag(CPoint(100, 100), CPoint(300, 100));
        if (c.doubleClick) {
            Hover(CPoint(200, 0));
            m_view.OnLButtonDblClk(0, Client(CPoint(200, 0)));
        }
        EXPECT_EQ(Connectors().back()->m_strLabel.ToQString(), QString::fromLatin1(c.text)) << c.type;
    }
    g_nRulerType = ruler;
}

} // namespace

// A connector drawn from a diagram element to empty page asks the family picker for the
// element to make there and ends on it; one Undo takes both away.
TEST_F(ConnectorTool, TheFamilyPickerMakesTheEndElement)
{
    struct Case {
        int32_t type;
        int32_t category;
        bool fromTable;
        bool asks;                // the picker runs
        int32_t family;           // what it is given
        int32_t presetKind;
        int32_t connectorTypeAfter;
        int32_t sourceShapeAfter; // -1: unchanged
    };
    const Case cases[] = {
        {102, 19, true, true, 19, 37, 102, -1},   {102, 85, true, true, 85, 498, 106, 151},
        {102, 50, true, false, 0, 0, 102, -1},    {102, 19, false, false, 0, 0, 102, -1},
        {119, 30, true, true, 30, 413, 119, -1},  {151, 0, false, true, 22, 111, 151, -1},
        {190, 91, true, true, 91, 611, 185, 185}, {190, 91, false, true, 22, 0, 190, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " category " << c.category);
        m_view.FreeContents();
        CDiagramObject* start = nullptr;
        if (c.fromTable) {
            auto* table = new CTableObject;
            table->m_nTableKind = 37;
            table->m_rcBounds = CRect(0, 0, 100, 60);
            table->CreateEmptyCells();
            m_view.m_objects.AddTail(table);
            start = table;
        } else {
            start = Box(CRect(0, 0, 100, 60));
        }
        Arm(c.type);
        m_view.m_nToolCategory = c.category;
        const int stepsBefore = Steps();
        int asked = 0, family = 0, preset = 0;
        SetDialogRunner([&](CDialog& dialog) {
            auto* picker = dynamic_cast<CBPMNSelectionDlg*>(&dialog);
            ASSERT_NE(picker, nullptr);
            ++asked;
            family = picker->m_nFamily;
            preset = picker->m_nElementKind;
            dialog.EndDialog(IDCANCEL);
        });
        Drag(CPoint(50, 30), CPoint(500, 400));
        SetDialogRunner(nullptr);
        EXPECT_EQ(asked, c.asks ? 1 : 0);
        ASSERT_EQ(Connectors().size(), 1u);
        CConnector* line = Connectors().front();
        EXPECT_EQ(line->GetStartObject(), start);
        EXPECT_EQ(line->m_nConnectorType, c.connectorTypeAfter);
        if (c.sourceShapeAfter >= 0) {
            EXPECT_EQ(line->m_nSourceShape, c.sourceShapeAfter);
        }
        const bool makes = c.asks && c.presetKind > 0;
        EXPECT_EQ(Objects(), makes ? 3 : 2);
        if (c.asks) {
            EXPECT_EQ(family, c.family);
            EXPECT_EQ(preset, c.presetKind);
        }
        auto* end = dynamic_cast<CTableObject*>(line->GetEndObject());
        ASSERT_EQ(end != nullptr, makes);
        if (makes) {
            EXPECT_EQ(end->m_nTableKind, c.presetKind);
            EXPECT_EQ(end->m_rcBounds.TopLeft(), CPoint(500, 400));
            EXPECT_EQ(Steps(), stepsBefore + 1);
            m_view.OnUndo();
            EXPECT_EQ(Objects(), 1) << "undo takes the connector and its new element away";
            m_view.OnRedo();
            ASSERT_EQ(Connectors().size(), 1u);
            EXPECT_NE(Connectors().front()->GetEndObject(), nullptr) << "redo brings both back, attached";
        }
        m_view.ResetToolState();
        m_view.m_bDrawing = FALSE;
    }
}

// A click in mode 17 places the library item's connector with its second point and the look
// its tool kind gives; nothing reaches a connector that was current before.
TEST_F(ConnectorTool, AClickPlacesALibraryConnector)
{
    struct Case {
        int32_t kind;
        CPoint first, last; // the route's ends for a click at (200, 300)
        int32_t startMarker, endMarker; // -1: the type's own
        const char* label;
    };
    const Case cases[] = {
        {521, {200, 300}, {200, 200}, 0, 2, ""},   {523, {300, 400}, {200, 300}, -1, -1, ""},
        {542, {200, 300}, {300, 200}, 10, 10, ""}, {1256, {200, 300}, {200, 340}, -1, -1, "OH"},
        {400, {200, 300}, {300, 400}, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        m_view.FreeContents();
        Arm(104);
        m_view.m_nToolMode = 17;
        m_view.m_nToolKind = c.kind;
        const int stepsBefore = Steps();
        Click(CPoint(200, 300));
        ASSERT_EQ(Connectors().size(), 1u);
        CConnector* line = Connectors().front();
        EXPECT_EQ(line->m_aRoute[0], c.first);
        EXPECT_EQ(line->m_aRoute[line->m_nRoutePoints - 1], c.last);
        if (c.startMarker >= 0) {
            EXPECT_EQ(line->m_nStartMarker, c.startMarker);
            EXPECT_EQ(line->m_nEndMarker, c.endMarker);
        }
        EXPECT_EQ(QString(line->m_strLabel), QString::fromUtf8(c.label));
        EXPECT_EQ(m_view.m_nToolMode, 0);
        EXPECT_EQ(Steps(), stepsBefore + 1);
    }
    // A tool group that makes no connector leaves the current connector as it was.
    Arm(104, 4);
    m_view.m_nToolMode = 17;
    m_view.m_nToolKind = 437;
    CConnector* before = Connectors().front();
    before->m_fLineWidth = 2.0f;
    m_view.m_pCurrent = before;
    Click(CPoint(600, 600));
    EXPECT_EQ(Connectors().size(), 1u);
    EXPECT_EQ(before->m_fLineWidth, 2.0f);
}

// Placing a diagram table after another joins them with a connector by their kinds.
TEST_F(ConnectorTool, PlacedTemplatesAreJoinedByKind)
{
    struct Case {
        int32_t previousKind, placedKind;
        bool joined;
        int32_t type;
    };
    const Case cases[] = {
        {37, 40, true, 102},  {120, 130, true, 151}, {645, 650, true, 206},
        {37, 300, false, 0}, {152, 120, false, 0},  {265, 40, true, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previousKind << " then " << c.placedKind);
        m_view.FreeContents();
        m_view.m_nToolMode = 14;
        m_view.m_nToolCommand = c.previousKind;
        m_view.PlaceTable(0, 0);
        CDiagramObject* previous = m_view.m_pCurrent;
        m_view.m_nToolCommand = c.placedKind;
        m_view.PlaceTable(0, 300);
        const std::vector<CConnector*> made = Connectors();
        ASSERT_EQ(made.size(), size_t(c.joined));
        if (c.joined) {
            EXPECT_EQ(made.front()->m_nConnectorType, c.type);
            EXPECT_EQ(made.front()->GetStartObject(), previous);
            EXPECT_EQ(made.front()->GetEndObject(), m_view.m_pCurrent);
        }
    }
}
