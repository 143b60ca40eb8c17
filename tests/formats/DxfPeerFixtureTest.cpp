// DXF files in the forms other programs write them (tools/make-dxf-peer-fixtures.py): splines
// without fit points, a header in inches over millimetres, blocks placed in blocks, partial
// ellipses. Each is imported onto a page and drawn; the objects' fields say where they lie and
// the picture has ink where the curve the file means runs, and none where it does not.
#include "curves/CCurveObject.h"
#include "document/ImportDxfFile.h"
#include "document/PageImage.h"
#include "formats/ImportReport.h"
#include "formats/dxf/CDxfReader.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

QString Fixture(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/data/formats")).filePath(QLatin1String(name));
}

std::vector<CDiagramObject*> Objects(CZeltoView& page)
{
    std::vector<CDiagramObject*> out;
    for (POSITION pos = page.m_objects.GetHeadPosition(); pos;)
        out.push_back(static_cast<CDiagramObject*>(page.m_objects.GetNext(pos)));
    return out;
}

// The page drawn as output draws it, and whether it has ink within two pixels of a point.
struct DrawnPage {
    QImage image;
    explicit DrawnPage(CZeltoView& page) : image(RenderPageArea(page, CRect(0, 0, 800, 1100))) {}
    bool InkNear(double x, double y) const
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int px = int(std::lround(x)) + dx, py = int(std::lround(y)) + dy;
                if (px >= 0 && py >= 0 && px < image.width() && py < image.height() && qGreen(image.pixel(px, py)) < 245)
                    return true;
            }
        return false;
    }
};

// A drawing position on the page under a fit of scale `s` from the drawing's (0, 0).
struct Fit {
    double s;
    double X(double x) const { return s * x; }
    double Y(double y) const { return 1100.0 - s * y; }
};

} // namespace

TEST(DxfPeerFixtures, SplinesRunAlongTheCurveTheirControlPointsPullAt)
{
    CZeltoView page;
    ASSERT_TRUE(ImportDxfFileInto(page, CString(Fixture("peer-splines.dxf"))));
    const std::vector<CDiagramObject*> objects = Objects(page);
    ASSERT_EQ(objects.size(), 4u);
    for (CDiagramObject* o : objects)
        ASSERT_NE(dynamic_cast<CCurveObject*>(o), nullptr);
    const Fit fit{4.0};   // extents 200 x 200 on 800 x 1100
    // The wave's pieces rise and fall three quarters of the way to their control points.
    EXPECT_NEAR(objects[0]->m_rcBounds.top, fit.Y(130), 1);
    EXPECT_NEAR(objects[1]->m_rcBounds.bottom, fit.Y(70), 1);
    // The ellipse keeps to its own box, 80 by 40 about (150, 150).
    const CRect box = objects[3]->m_rcBounds;
    EXPECT_NEAR(box.left, fit.X(110), 1);
    EXPECT_NEAR(box.right, fit.X(190), 1);
    EXPECT_NEAR(box.top, fit.Y(170), 1);
    EXPECT_NEAR(box.bottom, fit.Y(130), 1);

    const DrawnPage drawn(page);
    for (int k = 0; k < 16; ++k) {
        const double t = k * 3.14159265358979 / 8;
        EXPECT_TRUE(drawn.InkNear(fit.X(150 + 40 * std::cos(t)), fit.Y(150 + 20 * std::sin(t)))) << "ellipse " << k;
    }
    // Bezier piece points at t = 1/4, 1/2, 3/4, and none at the control points' height.
    for (const double t : {0.25, 0.5, 0.75}) {
        const double x = 20 + 40 * (3 * t * t - 2 * t * t * t), y = 100 + 40 * 3 * t * (1 - t);
        EXPECT_TRUE(drawn.InkNear(fit.X(x), fit.Y(y))) << t;
    }
    EXPECT_FALSE(drawn.InkNear(fit.X(40), fit.Y(140)));
    EXPECT_FALSE(drawn.InkNear(fit.X(190), fit.Y(170))) << "the ellipse's corner control point";
    // The open cubic passes near (155, 40) between its pulls, not through the control points.
    EXPECT_FALSE(drawn.InkNear(fit.X(130), fit.Y(60)));
}

TEST(DxfPeerFixtures, AHeaderInInchesOverMillimetresLandsOnThePage)
{
    for (const char* file : {"peer-inch-header.dxf", "inkscape-r12.dxf"}) {
        CZeltoView page;
        ASSERT_TRUE(ImportDxfFileInto(page, CString(Fixture(file)))) << file;
        const std::vector<CDiagramObject*> objects = Objects(page);
        ASSERT_FALSE(objects.empty()) << file;
        for (CDiagramObject* o : objects) {
            const CRect& b = o->m_rcBounds;
            EXPECT_TRUE(b.left >= -1 && b.right <= 801 && b.top >= -1 && b.bottom <= 1101)
                << file << ": " << b.left << "," << b.top << " " << b.right << "," << b.bottom;
        }
    }
    // The drawing's own extents, 100 mm wide and high, fit the page: eight page units a unit.
    CZeltoView page;
    ImportDxfFileInto(page, CString(Fixture("peer-inch-header.dxf")));
    const std::vector<CDiagramObject*> objects = Objects(page);
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(objects[0]->m_rcBounds, CRect(0, 1100, 800, 1100));
    EXPECT_EQ(objects[4]->m_rcBounds, CRect(160, 460, 640, 940));
    const DrawnPage drawn(page);
    EXPECT_TRUE(drawn.InkNear(400, 460));
    EXPECT_TRUE(drawn.InkNear(640, 700));
    EXPECT_TRUE(drawn.InkNear(400, 300)) << "the square's top";
}

TEST(DxfPeerFixtures, BlocksPlacedInBlocksComeWithEveryCopyWhereTheyBelong)
{
    CZeltoView page;
    ImportReport report;
    ASSERT_TRUE(ImportDxfFileInto(page, CString(Fixture("peer-nested-blocks.dxf")), &report));
    // Two bays of two windows and a sill each; one circle of the block that places itself;
    // one line of each of the two blocks that place each other.
    const std::vector<CDiagramObject*> objects = Objects(page);
    ASSERT_EQ(objects.size(), 21u);
    EXPECT_EQ(report.Cuts(), (QStringList{QStringLiteral("The block \"SELF\" places itself inside itself; those copies "
                                                         "were left out."),
                                          QStringLiteral("The block \"LOOPA\" places itself inside itself; those "
                                                         "copies were left out.")}));
    // Each line's two page points, in either order.
    std::vector<std::pair<Gdiplus::PointF, Gdiplus::PointF>> lines;
    for (CDiagramObject* o : objects)
        if (auto* c = dynamic_cast<CCurveObject*>(o); c && c->m_nPoints == 2) {
            const Gdiplus::PointF origin(float(c->m_rcBounds.left), float(c->m_rcBounds.top));
            lines.push_back({{c->m_pPoints[0].X + origin.X, c->m_pPoints[0].Y + origin.Y},
                             {c->m_pPoints[1].X + origin.X, c->m_pPoints[1].Y + origin.Y}});
        }
    auto hasLine = [&](Gdiplus::PointF a, Gdiplus::PointF b) {
        auto same = [](Gdiplus::PointF p, Gdiplus::PointF q) { return std::fabs(p.X - q.X) < 0.01f && std::fabs(p.Y - q.Y) < 0.01f; };
        for (const auto& [p, q] : lines)
            if ((same(p, a) && same(q, b)) || (same(p, b) && same(q, a)))
                return true;
        return false;
    };
    // The second window of the turned, doubled bay: its corners at (250, 210), (250, 250),
    // (210, 250) and (210, 210) of the drawing, two page units a unit.
    const Fit fit{2.0};
    const Gdiplus::PointF corners[4] = {{float(fit.X(250)), float(fit.Y(210))}, {float(fit.X(250)), float(fit.Y(250))},
                                        {float(fit.X(210)), float(fit.Y(250))}, {float(fit.X(210)), float(fit.Y(210))}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(hasLine(corners[i], corners[(i + 1) % 4])) << "edge " << i;
    // The first bay stands as drawn: its first window from (150, 150) to (170, 160) and its
    // sill five below.
    EXPECT_TRUE(hasLine({float(fit.X(150)), float(fit.Y(150))}, {float(fit.X(170)), float(fit.Y(150))}));
    EXPECT_TRUE(hasLine({float(fit.X(150)), float(fit.Y(145))}, {float(fit.X(200)), float(fit.Y(145))}));
    const DrawnPage drawn(page);
    EXPECT_TRUE(drawn.InkNear(fit.X(230), fit.Y(250)));
    EXPECT_FALSE(drawn.InkNear(fit.X(230), fit.Y(230))) << "inside the window";
}

TEST(DxfPeerFixtures, PartialEllipsesStartAtTheEndOfTheirMajorAxis)
{
    CZeltoView page;
    ASSERT_TRUE(ImportDxfFileInto(page, CString(Fixture("peer-ellipse-arcs.dxf"))));
    const std::vector<CDiagramObject*> objects = Objects(page);
    ASSERT_EQ(objects.size(), 3u);
    struct Expected {
        int32_t start, sweep, rotation;
    } const expected[] = {{270, -90, 0}, {180, -90, 0}, {180, -90, -45}};
    for (size_t i = 0; i < 3; ++i) {
        auto* shape = dynamic_cast<CDrawObject*>(objects[i]);
        ASSERT_NE(shape, nullptr) << i;
        // Whole degrees, truncated from angles the file gives to six decimals.
        EXPECT_NEAR(shape->m_nStartAngle, expected[i].start, 1) << i;
        EXPECT_NEAR(shape->m_nShapeAngle, expected[i].sweep, 1) << i;
        EXPECT_EQ(shape->m_nRotation, expected[i].rotation) << i;
    }
    // Ink along each quarter from the end of the major axis, none on the far side.
    const Fit fit{800.0 / 300.0};
    const DrawnPage drawn(page);
    struct Arc {
        double cx, cy, mx, my;
    } const arcs[] = {{60, 200, 0, 40}, {200, 200, -40, 0}, {130, 80, -30, -30}};
    for (const Arc& a : arcs) {
        auto point = [&](double t) {
            // cos t along the major axis, sin t along the minor one, half as long.
            return std::pair{a.cx + std::cos(t) * a.mx - std::sin(t) * 0.5 * a.my,
                             a.cy + std::cos(t) * a.my + std::sin(t) * 0.5 * a.mx};
        };
        for (const double t : {0.15, 0.78, 1.4}) {
            const auto [x, y] = point(t);
            EXPECT_TRUE(drawn.InkNear(fit.X(x), fit.Y(y))) << a.cx << " t " << t;
        }
        for (const double t : {2.4, 3.14, 4.7}) {
            const auto [x, y] = point(t);
            EXPECT_FALSE(drawn.InkNear(fit.X(x), fit.Y(y))) << a.cx << " t " << t;
        }
    }
}

namespace {

// DXF text as ezdxf and Inkscape write it: each group code right-aligned in three columns,
// lines ending in line feeds; `pairs` separated by "|" as in DxfText.
QByteArray WrittenDxf(const char* pairs)
{
    const QList<QByteArray> items = QByteArray(pairs).split('|');
    QByteArray text;
    for (qsizetype i = 0; i < items.size(); ++i)
        text += (i % 2 == 0 ? items[i].rightJustified(3, ' ') : items[i]) + '\n';
    return text;
}

} // namespace

TEST(DxfPeerFixtures, CurvesAreMeasuredByWhatTheyDrawAndLinesWithoutLayersShow)
{
    struct Case {
        const char* what;
        QByteArray dxf;
        double scale;   // page units a drawing unit
    };
    const Case cases[] = {
        // A turned ellipse reaches less far than its major radius in x and y: the header's
        // extents hold it.
        {"ezdxf: an ellipse turned 45 degrees beside a line",
         WrittenDxf("0|SECTION|2|HEADER|9|$ACADVER|1|AC1015|9|$EXTMIN|10|68.67|20|18.67|30|0|9|$EXTMAX|10|131.33|"
                    "20|81.33|30|0|0|ENDSEC|0|SECTION|2|ENTITIES|0|ELLIPSE|5|2F|8|0|10|100|20|50|30|0|11|30|21|30|"
                    "31|0|40|0.3|41|0|42|6.283185307179586|0|LINE|5|30|8|0|10|90|20|50|30|0|11|110|21|50|31|0|"
                    "0|ENDSEC|0|EOF"),
         800.0 / 62.66},
        // Half an upright ellipse, its left side: 25 wide and 100 high.
        {"ezdxf: a partial ellipse", WrittenDxf("0|SECTION|2|HEADER|9|$ACADVER|1|AC1015|9|$EXTMIN|10|-25|20|-50|30|0|"
                                                "9|$EXTMAX|10|0|20|50|30|0|0|ENDSEC|0|SECTION|2|ENTITIES|0|ELLIPSE|8|0|"
                                                "10|0|20|0|30|0|11|0|21|50|31|0|40|0.5|41|0|42|3.141592653589793|"
                                                "0|ENDSEC|0|EOF"),
         11.0},
        // Twenty degrees of a circle about the origin: its centre lies far below what it draws.
        {"ezdxf: an arc over a line",
         WrittenDxf("0|SECTION|2|HEADER|9|$ACADVER|1|AC1015|9|$EXTMIN|10|-17.36|20|98.48|30|0|9|$EXTMAX|10|17.36|"
                    "20|100|30|0|0|ENDSEC|0|SECTION|2|ENTITIES|0|ARC|8|0|10|0|20|0|30|0|40|100|50|80|51|100|"
                    "0|LINE|8|0|10|-17|20|99|30|0|11|17|21|99|31|0|0|ENDSEC|0|EOF"),
         800.0 / 34.72},
        // R12, as Inkscape writes it: no layer table at all.
        {"Inkscape R12: a square outline without layer records",
         WrittenDxf("0|SECTION|2|HEADER|9|$ACADVER|1|AC1009|9|$EXTMIN|10|10|20|10|30|0|9|$EXTMAX|10|90|20|90|30|0|"
                    "0|ENDSEC|0|SECTION|2|ENTITIES|0|POLYLINE|8|Layer_1|66|1|10|0.0|20|0.0|30|0.0|70|1|"
                    "0|VERTEX|8|Layer_1|10|10|20|10|30|0|0|VERTEX|8|Layer_1|10|90|20|10|30|0|"
                    "0|VERTEX|8|Layer_1|10|90|20|90|30|0|0|VERTEX|8|Layer_1|10|10|20|90|30|0|0|SEQEND|8|Layer_1|"
                    "0|ENDSEC|0|EOF"),
         10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDxfReader reader(800, 1100, 0);
        ASSERT_TRUE(reader.ReadBytes(c.dxf));
        EXPECT_NEAR(reader.m_fScale, c.scale, 0.005 * c.scale);
        ASSERT_FALSE(reader.m_elements.empty());
        // No layer records: the default line weight, 0.25 mm.
        for (const auto& e : reader.m_elements)
            EXPECT_EQ(e->GetAttributeString(QStringLiteral("stroke-width")), QStringLiteral("0.944882"));
        CZeltoView page;
        BuildDxfDrawing(page, reader);
        const std::vector<CDiagramObject*> objects = Objects(page);
        ASSERT_EQ(objects.size(), reader.m_elements.size());
        // What the drawing paints lies on the page and fills it across or down, and its lines
        // show dark, not as a hairline's light grey.
        constexpr int kMargin = 200;
        const QImage image = RenderPageArea(page, CRect(-kMargin, -kMargin, 800 + kMargin, 1100 + kMargin));
        int darkest = 255;
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int green = qGreen(image.pixel(x, y));
                darkest = std::min(darkest, green);
                if (green < 200)
                    ink |= QRect(x - kMargin, y - kMargin, 1, 1);
            }
        EXPECT_GE(ink.left(), -2);
        EXPECT_GE(ink.top(), -2);
        EXPECT_LE(ink.right(), 802);
        EXPECT_LE(ink.bottom(), 1102);
        EXPECT_TRUE(ink.width() >= 790 || ink.height() >= 1090) << ink.width() << " x " << ink.height();
        EXPECT_LT(darkest, 100);
    }
}
