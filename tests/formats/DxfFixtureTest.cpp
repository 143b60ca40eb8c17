// Whole DXF files onto a page: hand-written files, one per rule, two small floor plans as
// other programs write them (R12 with CRLF, R2000 with LF), and files written by Inkscape's
// DXF outputs (R14 and R12) and by ezdxf (R12 and R2000). Each gives the objects
// its entities and block references stand for, on the layers the file names.
#include "connectors/CConnector.h"
#include "curves/CCurveObject.h"
#include "document/ImportDxfFile.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "shapes/CDrawObject.h"
#include "support/PixelAt.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

QString Fixture(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/data/formats")).filePath(QLatin1String(name));
}

struct Kinds {
    int curves = 0, shapes = 0, texts = 0, connectors = 0;
    bool operator==(const Kinds&) const = default;
};

Kinds CountKinds(CZeltoView& page)
{
    Kinds k;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;) {
        auto* o = static_cast<CDiagramObject*>(page.m_objects.GetNext(pos));
        k.curves += dynamic_cast<CCurveObject*>(o) != nullptr;
        k.shapes += dynamic_cast<CDrawObject*>(o) != nullptr;
        k.texts += dynamic_cast<CTextObject*>(o) != nullptr;
        k.connectors += dynamic_cast<CConnector*>(o) != nullptr;
    }
    return k;
}

std::vector<CDiagramObject*> Objects(CZeltoView& page)
{
    std::vector<CDiagramObject*> out;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;)
        out.push_back(static_cast<CDiagramObject*>(page.m_objects.GetNext(pos)));
    return out;
}

TEST(DxfFixtures, EachFileGivesItsObjectsAndLayers)
{
    struct Case {
        const char* file;
        BOOL readable;
        Kinds kinds;
        std::vector<const char*> layers;   // the page's layer names afterwards; empty: left alone
    } const cases[] = {
        // Lines, a circle, a text and a line on a layer without a record.
        {"hand-three-layers.dxf", TRUE, {2, 1, 1, 0}, {"0", "Walls", "Doors"}},
        {"hand-lf-only.dxf", TRUE, {2, 0, 0, 0}, {}},
        {"hand-no-eof.dxf", TRUE, {1, 1, 0, 0}, {}},
        {"hand-120-layers.dxf", TRUE, {3, 0, 0, 0},
         {"Layer0", "Layer1", "Layer2", "Layer3", "Layer4", "Layer5", "Layer6", "Layer7", "Layer8", "Layer9"}},
        {"hand-empty-extents.dxf", TRUE, {1, 0, 0, 0}, {}},
        // Both polylines with their vertices at x = 0, and the circle and line after them.
        {"hand-vertex-at-zero.dxf", TRUE, {3, 1, 0, 0}, {}},
        // Two inserts of a line and an arc, a hatch, the two lines of the block of a dimension
        // of type 32 and a connector for the dimension of type 0.
        {"hand-blocks-and-dimensions.dxf", TRUE, {7, 0, 0, 1}, {}},
        {"hand-binary.dxf", FALSE, {}, {}},
        // Walls, a room, an arc and a door of a leaf and a swing inserted three times; a text.
        {"hand-r12-plan.dxf", TRUE, {10, 1, 1, 0}, {"0", "Walls", "Doors"}},
        // As R12 with an ellipse, a hinge hatch and a knob in the door, an mtext and a hatch.
        {"hand-r2000-plan.dxf", TRUE, {14, 5, 2, 0}, {"0", "Walls", "Doors"}},
        // Splines of four control points per path piece and closed polylines; the one-point
        // polylines that close the rectangle's and the ellipse's paths draw nothing.
        {"inkscape-r14.dxf", TRUE, {15, 0, 0, 0}, {"0", "Outlines", "Curves"}},
        {"inkscape-r12.dxf", TRUE, {25, 0, 0, 0}, {}},
        // Two lines, an arc and a closed polyline; two inserts of two lines and a circle; two
        // dimensions drawn by their blocks: three lines and a text each, with two ticks.
        {"ezdxf-r12.dxf", TRUE, {18, 3, 3, 0}, {"0", "Defpoints", "Walls", "Doors"}},
        // As R12 with an ellipse, a turned half ellipse, an mtext, a solid and a pattern hatch,
        // a spline and the polyline as LWPOLYLINE.
        {"ezdxf-r2000.dxf", TRUE, {21, 5, 4, 0}, {"0", "Defpoints", "Walls", "Doors"}},
    };
    for (const Case& c : cases) {
        CZeltoView page;
        page.m_nLayers = 1;
        page.m_layers[0].szName = CString(QStringLiteral("Mine"));
        EXPECT_EQ(ImportDxfFileInto(page, CString(Fixture(c.file))), c.readable) << c.file;
        EXPECT_TRUE(CountKinds(page) == c.kinds) << c.file << ": " << CountKinds(page).curves << " curves "
                                                 << CountKinds(page).shapes << " shapes " << CountKinds(page).texts
                                                 << " texts " << CountKinds(page).connectors << " connectors";
        if (c.layers.empty()) {
            EXPECT_EQ(page.m_nLayers, 1) << c.file;
            EXPECT_EQ(page.m_layers[0].szName, CString(QStringLiteral("Mine"))) << c.file;
        } else {
            ASSERT_EQ(page.m_nLayers, int32_t(c.layers.size())) << c.file;
            for (size_t i = 0; i < c.layers.size(); ++i)
                EXPECT_EQ(page.m_layers[i].szName, CString(QLatin1String(c.layers[i]))) << c.file << " " << i;
        }
        EXPECT_EQ(page.GetUndoIndex(), 1) << c.file;
        page.OnUndo();
        EXPECT_EQ(page.m_objects.GetCount(), 0) << c.file;
    }
}

TEST(DxfFixtures, ThreeLayersPutEachObjectOnItsLayer)
{
    CZeltoView page;
    ImportDxfFileInto(page, CString(Fixture("hand-three-layers.dxf")));
    const std::vector<CDiagramObject*> objects = Objects(page);
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]->m_nLayer, 1);   // the wall
    EXPECT_EQ(objects[1]->m_nLayer, 2);   // the door
    EXPECT_EQ(objects[2]->m_nLayer, 0);   // the text
    EXPECT_EQ(objects[3]->m_nLayer, 0);   // a layer without a record: the current layer
    // Line weights of the layers: 0.5 mm, and the default 0.25 mm for the door's -3.
    EXPECT_NEAR(objects[0]->m_fLineWidth, 1.889764f, 1e-5f);
    EXPECT_NEAR(objects[1]->m_fLineWidth, 0.944882f, 1e-5f);
    EXPECT_EQ(objects[1]->m_nDashStyle, 5);   // the door layer is DASHED
    auto* text = dynamic_cast<CTextObject*>(objects[2]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_strText, CString(QStringLiteral("Plan")));
    EXPECT_EQ(text->m_rcBounds.TopLeft(), CPoint(5, 1005));   // baseline at 1100 - 90, 5 high
}

TEST(DxfFixtures, PlacesFollowThePageTransform)
{
    struct Case {
        const char* file;
        size_t index;
        CRect bounds;
    } const cases[] = {
        {"hand-empty-extents.dxf", 0, {5, 1000, 5, 1100}},        // no fit: one unit, one page unit
        {"hand-vertex-at-zero.dxf", 0, {0, 1090, 10, 1100}},      // (10,10) (0,10) (0,0)
        {"hand-vertex-at-zero.dxf", 2, {0, 1030, 20, 1050}},      // the vertices, not the header
        {"hand-blocks-and-dimensions.dxf", 0, {50, 1050, 60, 1050}},  // the door at (50, 50)
        {"hand-blocks-and-dimensions.dxf", 2, {80, 1050, 100, 1050}}, // at (80, 50), twice the size
        {"hand-blocks-and-dimensions.dxf", 6, {0, 1105, 40, 1105}},   // the dimension's own line
    };
    for (const Case& c : cases) {
        CZeltoView page;
        ImportDxfFileInto(page, CString(Fixture(c.file)));
        const std::vector<CDiagramObject*> objects = Objects(page);
        ASSERT_GT(objects.size(), c.index) << c.file;
        EXPECT_EQ(objects[c.index]->m_rcBounds, c.bounds) << c.file << " " << c.index;
    }
    CZeltoView page;
    ImportDxfFileInto(page, CString(Fixture("hand-blocks-and-dimensions.dxf")));
    auto* connector = dynamic_cast<CConnector*>(page.m_pCurrent);
    ASSERT_NE(connector, nullptr);
    EXPECT_EQ(connector->m_nConnectorType, 123);
    EXPECT_EQ(connector->m_strLabel, CString(QStringLiteral("25")));
}

} // namespace

namespace {

// One object of a floor plan: its kind, where it lies and how wide its line is; for arcs the
// page points they were built from, for texts the lines they show.
struct PlanObject {
    char kind;                 // 'c' curve, 's' shape, 't' text
    CRect bounds;              // {} for arcs and texts, whose points or lines are checked
    float lineWidth;           // 0: not checked
    std::vector<Gdiplus::PointF> points = {};   // curves: centre, start and end of an arc
    const char* text = nullptr;
    int32_t rotation = 0;
};

std::vector<Gdiplus::PointF> PagePoints(const CCurveObject& curve)
{
    std::vector<Gdiplus::PointF> out;
    for (int32_t i = 0; i < curve.m_nPoints; ++i)
        out.push_back({curve.m_pPoints[i].X + float(curve.m_rcBounds.left),
                       curve.m_pPoints[i].Y + float(curve.m_rcBounds.top)});
    return out;
}

void CheckPlan(const char* file, const std::vector<PlanObject>& expected)
{
    CZeltoView page;
    ASSERT_TRUE(ImportDxfFileInto(page, CString(Fixture(file)))) << file;
    const std::vector<CDiagramObject*> objects = Objects(page);
    ASSERT_EQ(objects.size(), expected.size()) << file;
    for (size_t i = 0; i < expected.size(); ++i) {
        const PlanObject& want = expected[i];
        CDiagramObject* o = objects[i];
        const std::string what = std::string(file) + " object " + std::to_string(i);
        switch (want.kind) {
        case 'c': ASSERT_NE(dynamic_cast<CCurveObject*>(o), nullptr) << what; break;
        case 's': ASSERT_NE(dynamic_cast<CDrawObject*>(o), nullptr) << what; break;
        default: ASSERT_NE(dynamic_cast<CTextObject*>(o), nullptr) << what; break;
        }
        if (!want.bounds.IsRectNull()) {
            EXPECT_EQ(o->m_rcBounds, want.bounds) << what;
        }
        if (want.lineWidth > 0) {
            EXPECT_NEAR(o->m_fLineWidth, want.lineWidth, 1e-5f) << what;
        }
        EXPECT_EQ(o->m_nRotation, want.rotation) << what;
        if (!want.points.empty()) {
            const std::vector<Gdiplus::PointF> points = PagePoints(*static_cast<CCurveObject*>(o));
            ASSERT_EQ(points.size(), want.points.size()) << what;
            for (size_t k = 0; k < points.size(); ++k) {
                EXPECT_NEAR(points[k].X, want.points[k].X, 0.01f) << what << " point " << k;
                EXPECT_NEAR(points[k].Y, want.points[k].Y, 0.01f) << what << " point " << k;
            }
        }
        if (want.text) {
            auto* text = static_cast<CTextObject*>(o);
            EXPECT_EQ(text->m_strText.ToQString(), QString::fromUtf8(want.text)) << what;
        }
    }
}

constexpr float kWeight25 = 0.944882f, kWeight50 = 1.889764f;

// The walls, the room, a circle and an arc, then the door (its leaf and its swing) inserted
// at the room's foot, turned a quarter onto the right wall and a half onto the top wall.
// Drawing units are page units: x stays, y is 1100 - y.
std::vector<PlanObject> CommonPlan(float wallWeight)
{
    return {
        {'c', {0, 1100, 400, 1100}, wallWeight},
        {'c', {400, 800, 400, 1100}, wallWeight},
        {'c', {20, 820, 380, 1080}, wallWeight},
        {'s', {270, 870, 330, 930}, kWeight25},
        {'c', {}, kWeight25, {{100, 900}, {140, 900}, {60, 900}}},
    };
}
std::vector<PlanObject> Door(float x, float y, const Gdiplus::PointF& leafEnd, const Gdiplus::PointF& swingStart)
{
    return {
        {'c', {}, kWeight25, {{x, y}, leafEnd}},
        {'c', {}, kWeight25, {{x, y}, swingStart, leafEnd}},
    };
}

TEST(DxfFixtures, FloorPlansFromOtherPrograms)
{
    // R12, CRLF: no layer gives a line weight, so every line takes 0.25 mm.
    std::vector<PlanObject> r12 = CommonPlan(kWeight25);
    for (const auto& door : {Door(100, 1080, {100, 1000}, {180, 1080}), Door(380, 1000, {300, 1000}, {380, 920}),
                             Door(300, 820, {300, 900}, {220, 820})})
        r12.insert(r12.end(), door.begin(), door.end());
    // A text 20 high is a 40-pixel font whose frame starts its font size above the baseline.
    r12.push_back({'t', {}, 0, {}, "Living room"});
    CheckPlan("hand-r12-plan.dxf", r12);

    // R2000, LF: the walls' 0.5 mm; the door also holds a hinge hatch and a knob ellipse.
    std::vector<PlanObject> r2000 = CommonPlan(kWeight50);
    r2000.push_back({'s', {170, 845, 230, 875}, kWeight25});
    struct DoorParts {
        std::vector<PlanObject> leafAndSwing;
        CRect hinge, knob;
        int32_t turn;
    } const doors[] = {
        {Door(100, 1080, {100, 1000}, {180, 1080}), {100, 1070, 110, 1080}, {95, 1005, 115, 1015}, 0},
        {Door(380, 1000, {300, 1000}, {380, 920}), {370, 990, 380, 1000}, {300, 990, 320, 1000}, -90},
        {Door(300, 820, {300, 900}, {220, 820}), {290, 820, 300, 830}, {285, 885, 305, 895}, -180},
    };
    for (const DoorParts& d : doors) {
        r2000.insert(r2000.end(), d.leafAndSwing.begin(), d.leafAndSwing.end());
        r2000.push_back({'c', d.hinge, kWeight25});
        r2000.push_back({'s', d.knob, kWeight25, {}, nullptr, d.turn});
    }
    r2000.push_back({'t', {}, 0, {}, "Living room"});
    r2000.push_back({'t', {40, 1000, 240, 1010}, 0, {}, "Kitchen\r\nNorth\u00a0side wall\\east"});
    r2000.push_back({'c', {250, 1010, 350, 1060}, kWeight25});
    CheckPlan("hand-r2000-plan.dxf", r2000);
}

// A single-line text keeps to one line: its frame is one line of its font high and wide
// enough for its words, so the painted letters stand in one row inside it, descenders too.
TEST(DxfFixtures, SingleLineTextsStayOnOneLine)
{
    for (const char* file : {"hand-r12-plan.dxf", "hand-r2000-plan.dxf"}) {
        CZeltoView page;
        ImportDxfFileInto(page, CString(Fixture(file)));
        CTextObject* text = nullptr;
        for (CDiagramObject* o : Objects(page))
            if (auto* t = dynamic_cast<CTextObject*>(o); t && t->m_strText == CString(QStringLiteral("Living room")))
                text = t;
        ASSERT_NE(text, nullptr) << file;
        EXPECT_EQ(text->m_nFontSize, 40) << file;
        EXPECT_EQ(text->m_rcBounds.left, 150) << file;
        EXPECT_EQ(text->m_rcBounds.top, 910) << file;
        EXPECT_GE(text->m_rcBounds.bottom, 950) << file;   // the baseline
        EXPECT_LT(text->m_rcBounds.bottom, 970) << file;

        Gdiplus::Bitmap bitmap(800, 1100);
        Gdiplus::Graphics graphics(&bitmap);
        graphics.Clear(Gdiplus::Color(0xFFFFFFFFu));
        text->DrawToGraphics(&graphics);
        // The ink: every dark pixel lies in one row of letters no higher than the font.
        int top = 1100, bottom = -1, left = 800, right = -1;
        for (int y = 0; y < 1100; ++y)
            for (int x = 0; x < 800; ++x)
                if ((PixelAt(bitmap, x, y) & 0xFFu) < 128) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
        ASSERT_GE(bottom, 0) << file;
        EXPECT_LT(bottom - top, 40) << file;
        EXPECT_GE(top, text->m_rcBounds.top) << file;
        EXPECT_GT(bottom, 950) << file;   // the descender of the g
        EXPECT_LT(bottom, text->m_rcBounds.bottom) << file;
        EXPECT_LE(right, text->m_rcBounds.right) << file;
        EXPECT_GT(right - left, 150) << file;   // both words side by side
    }
}

} // namespace
