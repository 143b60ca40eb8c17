// Whole DXF files onto a page: hand-written files, one per rule, and files written by
// Inkscape's DXF outputs (R14 and R12) and by ezdxf (R12 and R2000). Each gives the objects
// its entities and block references stand for, on the layers the file names.
#include "connectors/CConnector.h"
#include "curves/CCurveObject.h"
#include "document/ImportDxfFile.h"
#include "shapes/CDrawObject.h"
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
