// The DXF reader: each case is a piece of DXF text and the element it must give, with the
// attributes that matter. The page is 800 x 1100 with the drawing's left edge at 0, so
// without extents X = x and Y = 1100 - y.
#include "DxfTestText.h"

#include "formats/dxf/DxfPairReader.h"
#include "platform/mfc/CString.h"

#include <QTemporaryDir>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

struct ElementCase {
    const char* what;
    QByteArray dxf;
    size_t index;      // which element of the drawing list
    const char* tag;
    DxfExpected attributes;
};

void CheckCases(const std::vector<ElementCase>& cases)
{
    for (const ElementCase& c : cases) {
        CDxfReader reader(800, 1100, 0);
        EXPECT_TRUE(reader.ReadBytes(c.dxf)) << c.what;
        ASSERT_GT(reader.m_elements.size(), c.index) << c.what;
        const CElement& e = *reader.m_elements[c.index];
        EXPECT_EQ(e.m_strTag.toStdString(), c.tag) << c.what;
        ExpectDxfAttributes(e, c.attributes, c.what);
    }
}

// A LAYER table of the given records, then ENTITIES.
QByteArray WithLayers(const char* layers, const char* entities)
{
    const QByteArray text = QByteArray("0|SECTION|2|TABLES|0|TABLE|2|LAYER|") + layers +
                            "|0|ENDTAB|0|ENDSEC|0|SECTION|2|ENTITIES|" + entities + "|0|ENDSEC|0|EOF";
    return DxfText(text.constData());
}

QByteArray WithHeader(const char* header, const char* entities)
{
    const QByteArray text = QByteArray("0|SECTION|2|HEADER|") + header + "|0|ENDSEC|0|SECTION|2|ENTITIES|" +
                            entities + "|0|ENDSEC|0|EOF";
    return DxfText(text.constData());
}

QByteArray WithBlocks(const char* blocks, const char* entities)
{
    const QByteArray text = QByteArray("0|SECTION|2|BLOCKS|") + blocks + "|0|ENDSEC|0|SECTION|2|ENTITIES|" +
                            entities + "|0|ENDSEC|0|EOF";
    return DxfText(text.constData());
}

TEST(DxfReader, GeometricEntities)
{
    CheckCases({
        {"line without group 31", DxfEntities("0|LINE|8|0|10|1|20|2|30|3|11|4|21|5"), 0, "line",
         {{"x1", "1.000000"}, {"y1", "1098.000000"}, {"z1", "3.000000"}, {"x2", "4.000000"}, {"y2", "1095.000000"},
          {"z2", "0.000000"}, {"layer", "0"}, {"stroke", "0"}, {"stroke-width", "0.944882"}, {"linestyle", "0"}}},
        {"colour on the entity", DxfEntities("0|LINE|62|1"), 0, "line", {{"stroke", "1"}}},
        {"code with leading blanks", DxfEntities("0|LINE|  10|7| 20|  7.5"), 0, "line",
         {{"x1", "7.000000"}, {"y1", "1092.500000"}}},
        {"code with trailing blanks", DxfEntities("0|LINE|10 \t|7|20|1 "), 0, "line",
         {{"x1", "7.000000"}, {"y1", "1099.000000"}}},
        {"codes that are no plain number", DxfEntities("0|LINE|010|7|1 0|7|x|7"), 0, "line", {{"x1", "0.000000"}}},
        {"keywords keep their trailing blanks", DxfEntities("0|LINE |10|7|0|CIRCLE|40|2"), 0, "circle",
         {{"r", "2.000000"}}},
        {"lwpolyline", DxfEntities("0|LWPOLYLINE|90|3|70|1|10|1|20|1|10|2|20|1|10|2|20|2|0|LINE|10|5"), 0, "polyline",
         {{"points", "1.000000,1099.000000,2.000000,1099.000000,2.000000,1098.000000,"}, {"isclosed", "1"}}},
        {"lwpolyline ends at the next entity", DxfEntities("0|LWPOLYLINE|90|3|10|1|20|1|0|LINE|10|5"), 1, "line",
         {{"x1", "5.000000"}}},
        {"lwpolyline vertex at x = 0.0", DxfEntities("0|LWPOLYLINE|90|3|10|1|20|1|10|0.0|20|1|10|2|20|2|0|LINE"), 0,
         "polyline", {{"points", "1.000000,1099.000000,0.000000,1099.000000,2.000000,1098.000000,"}}},
        {"polyline with vertices",
         DxfEntities("0|POLYLINE|66|1|10|0.0|20|0.0|30|0.0|70|1|0|VERTEX|10|0.0|20|5|70|32|0|VERTEX|10|3|20|5|"
                     "0|VERTEX|10|3|20|0|0|SEQEND|0|CIRCLE"),
         0, "polyline",
         {{"points", "0.000000,1095.000000,3.000000,1095.000000,3.000000,1100.000000,"}, {"isclosed", "1"}}},
        {"polyline without SEQEND", DxfEntities("0|POLYLINE|70|0|0|VERTEX|10|1|20|1|0|CIRCLE|10|4"), 1, "circle",
         {{"cx", "4.000000"}}},
        {"arc", DxfEntities("0|ARC|10|20|20|0|30|2|40|10|50|0|51|180"), 0, "arc",
         {{"x1", "20.000000"}, {"y1", "1100.000000"}, {"cz", "2.000000"}, {"x2", "30.000000"}, {"y2", "1100.000000"},
          {"x3", "~10"}, {"y3", "~1100"}, {"r", nullptr}}},
        {"arc to 90 degrees", DxfEntities("0|ARC|10|0|20|0|40|10|50|0|51|90"), 0, "arc",
         {{"x3", "~0"}, {"y3", "~1090"}}},
        {"circle", DxfEntities("0|CIRCLE|10|50|20|60|30|1|40|5"), 0, "circle",
         {{"cx", "50.000000"}, {"cy", "1040.000000"}, {"cz", "1.000000"}, {"r", "5.000000"}}},
        {"ellipse along x", DxfEntities("0|ELLIPSE|10|100|20|100|11|10|21|0|40|0.5|41|0|42|6.2831853"), 0, "ellipse",
         {{"cx", "100.000000"}, {"cy", "1000.000000"}, {"rx", "10.000000"}, {"ry", "5.000000"}, {"rotation", nullptr},
          {"startangle", "0.000000"}, {"endangle", "6.283185"}}},
        {"turned ellipse", DxfEntities("0|ELLIPSE|10|100|20|100|11|10|21|10|40|0.5"), 0, "ellipse",
         {{"rotation", "~45"}, {"rx", "14.142136"}, {"ry", "7.071068"}}},
        {"ellipse along y", DxfEntities("0|ELLIPSE|10|100|20|100|11|0.5|21|10|40|0.5"), 0, "ellipse",
         {{"ry", "10.000000"}, {"rx", "5.000000"}, {"rotation", nullptr}}},
        {"spline without fit points", DxfEntities("0|SPLINE|70|8|71|3|72|0|73|0|74|0|0|LINE"), 0, "spline",
         {{"points", ""}, {"Number_of_fit_points", "0"}, {"spline_flag", "8"}, {"Degree_spline_curve", "3.000000"}}},
        {"spline ends at the next entity", DxfEntities("0|SPLINE|71|3|74|2|11|1|21|1|11|2|21|2|0|CIRCLE|40|3"), 1,
         "circle", {{"r", "3.000000"}}},
        {"spline fit points", DxfEntities("0|SPLINE|74|2|10|9|20|9|11|1|21|1|11|2|21|2"), 0, "spline",
         {{"points", "1.000000,1099.000000,2.000000,1098.000000,"}}},
        {"spline of control points", DxfEntities("0|SPLINE|73|2|74|0|10|1|20|1|10|5|20|5"), 0, "spline",
         {{"points", "1.000000,1099.000000,5.000000,1095.000000,"}}},
        {"solid keeps the file's corner order", DxfEntities("0|SOLID|10|0|20|0|11|1|21|0|12|0|22|1|13|1|23|1"), 0,
         "solid", {{"points", "0.000000,1100.000000,1.000000,1100.000000,0.000000,1099.000000,1.000000,1099.000000"}}},
        {"trace", DxfEntities("0|TRACE|10|1|20|2|13|4|23|5|33|6"), 0, "trace",
         {{"x1", "1.000000"}, {"y1", "1098.000000"}, {"x4", "4.000000"}, {"y4", "1095.000000"}, {"z4", "6.000000"},
          {"points", nullptr}}},
        {"point", DxfEntities("0|POINT|10|3|20|4"), 0, "point", {{"x1", "3.000000"}, {"y1", "1096.000000"}}},
        {"xline", DxfEntities("0|XLINE|10|3|20|4|11|0.7|21|-1.5"), 0, "xline",
         {{"x1", "3.000000"}, {"x2", "0"}, {"y2", "-1"}}},
        {"leader", DxfEntities("0|LEADER|76|2|10|1|20|1|10|5|20|5|71|1|40|3.9|41|2.5"), 0, "leader",
         {{"numberofvertices", "2"}, {"points", "1.000000,1099.000000,5.000000,1095.000000,"},
          {"textrectwidth", "3.000000"}, {"textrectheight", "2.000000"}, {"arrowheadtype", "1"}, {"layer", nullptr}}},
        // Read as 0, 0, 0 and 1e30: a line far off the page, which is then fitted to it.
        {"numbers that are not finite or too large", DxfEntities("0|LINE|10|inf|20|nan|11|1e39|21|1e30"), 0, "line",
         {{"x1", "0.000000"}, {"y1", "1100.000000"}, {"x2", "0.000000"}, {"y2", "~0"}}},
    });
}

// A partial ellipse runs from its start to its end parameter, both measured from its major
// axis; the element gives them as angles from the x axis of the shape it becomes.
TEST(DxfReader, EllipseArcsAreMeasuredFromTheMajorAxis)
{
    CheckCases({
        {"a quarter from the top of an upright ellipse to its left",
         DxfEntities("0|ELLIPSE|10|400|20|400|11|0|21|10|40|0.5|41|0|42|1.5707963"), 0, "ellipse",
         {{"ry", "10.000000"}, {"rx", "5.000000"}, {"startangle", "~1.570796"}, {"endangle", "~3.141593"}}},
        {"a major axis pointing left starts on the left",
         DxfEntities("0|ELLIPSE|10|400|20|400|11|-10|21|0|40|0.5|41|0|42|1.5707963"), 0, "ellipse",
         {{"startangle", "~3.141593"}, {"endangle", "~4.712389"}}},
        {"a turned major axis pointing down to the left",
         DxfEntities("0|ELLIPSE|10|400|20|400|11|-10|21|-10|40|0.5|41|0|42|1.5707963"), 0, "ellipse",
         {{"rotation", "~45"}, {"startangle", "~3.141593"}, {"endangle", "~4.712389"}}},
        // A parameter is no angle on a flat ellipse: at 45 degrees of parameter the point
        // (7.07, 3.54) lies at atan(1/2).
        {"parameters become angles", DxfEntities("0|ELLIPSE|10|400|20|400|11|10|21|0|40|0.5|41|0|42|0.7853982"), 0, "ellipse",
         {{"startangle", "0.000000"}, {"endangle", "~0.463648"}}},
        {"an end before its start runs on through the full turn",
         DxfEntities("0|ELLIPSE|10|400|20|400|11|10|21|0|40|0.5|41|4.712389|42|1.5707963"), 0, "ellipse",
         {{"startangle", "~4.712389"}, {"endangle", "~7.853982"}}},
        {"a whole ellipse from any start", DxfEntities("0|ELLIPSE|10|400|20|400|11|0|21|10|40|0.5|41|1|42|7.2831853"), 0,
         "ellipse", {{"startangle", "0.000000"}, {"endangle", "6.283185"}}},
    });
}

namespace {

std::vector<Gdiplus::PointF> SplinePoints(const char* entity)
{
    CDxfReader reader(800, 1100, 0);
    reader.ReadBytes(DxfEntities(entity));
    EXPECT_EQ(reader.m_elements.size(), 1u) << entity;
    std::vector<Gdiplus::PointF> points;
    if (!reader.m_elements.empty())
        reader.m_elements[0]->GetPointsAttribute(points);
    return points;
}

} // namespace

// Splines without fit points are the curves their control points pull at, not lines through
// those points.
TEST(DxfReader, SplinesAreEvaluatedFromDegreeKnotsControlPointsAndWeights)
{
    // One cubic Bezier piece as Inkscape writes its paths: it rises to 7.5 of the 10 its
    // control points reach, and is (5, 7.5) halfway.
    const std::vector<Gdiplus::PointF> bezier = SplinePoints(
        "0|SPLINE|70|8|71|3|72|8|73|4|74|0|40|0|40|0|40|0|40|0|40|1|40|1|40|1|40|1|"
        "10|0|20|0|10|0|20|10|10|10|20|10|10|10|20|0");
    ASSERT_GE(bezier.size(), 9u);
    EXPECT_FLOAT_EQ(bezier.front().X, 0);
    EXPECT_FLOAT_EQ(bezier.front().Y, 1100);
    EXPECT_FLOAT_EQ(bezier.back().X, 10);
    EXPECT_FLOAT_EQ(bezier.back().Y, 1100);
    float top = 1100;
    for (const Gdiplus::PointF& p : bezier)
        top = std::min(top, p.Y);
    EXPECT_NEAR(top, 1092.5f, 1e-3f);
    EXPECT_NEAR(bezier[bezier.size() / 2].X, 5.0f, 1e-3f);

    // A circle of radius 10 about (50, 50) as a rational quadratic spline of nine control
    // points, as programs write circles and ellipses: every point lies on the circle.
    const std::vector<Gdiplus::PointF> circle = SplinePoints(
        "0|SPLINE|70|11|71|2|72|12|73|9|74|0|40|0|40|0|40|0|40|0.25|40|0.25|40|0.5|40|0.5|40|0.75|40|0.75|"
        "40|1|40|1|40|1|10|60|20|50|41|1|10|60|20|60|41|0.7071068|10|50|20|60|41|1|10|40|20|60|41|0.7071068|"
        "10|40|20|50|41|1|10|40|20|40|41|0.7071068|10|50|20|40|41|1|10|60|20|40|41|0.7071068|10|60|20|50|41|1");
    ASSERT_GE(circle.size(), 32u);
    for (const Gdiplus::PointF& p : circle)
        EXPECT_NEAR(std::hypot(p.X - 50.0f, p.Y - 1050.0f), 10.0f, 1e-3f) << p.X << "," << p.Y;

    struct Fallback {
        const char* what;
        const char* entity;
        Gdiplus::PointF middle;
    } const fallbacks[] = {
        // Without knots (or with too few) the knots are spaced evenly and clamped at the ends.
        {"no knots", "0|SPLINE|71|2|10|0|20|0|10|10|20|20|10|20|20|0", {10, 1090}},
        {"knots that do not fit", "0|SPLINE|71|2|40|0|40|1|10|0|20|0|10|10|20|20|10|20|20|0", {10, 1090}},
        {"weights of 0 are taken as 1", "0|SPLINE|71|2|10|0|20|0|41|0|10|10|20|20|41|0|10|20|20|0|41|0", {10, 1090}},
        {"a degree above the control points allow", "0|SPLINE|71|5|10|0|20|0|10|10|20|20|10|20|20|0", {10, 1090}},
    };
    for (const Fallback& f : fallbacks) {
        const std::vector<Gdiplus::PointF> points = SplinePoints(f.entity);
        ASSERT_FALSE(points.empty()) << f.what;
        EXPECT_NEAR(points[points.size() / 2].X, f.middle.X, 1e-3f) << f.what;
        EXPECT_NEAR(points[points.size() / 2].Y, f.middle.Y, 1e-3f) << f.what;
    }
}

TEST(DxfReader, StyleAttributesFollowTheLayerRecord)
{
    const char* layers = "0|LAYER|2|Walls|62|3|6|DASHED|370|25|0|LAYER|2|ByLayer|370|-1|0|LAYER|2|ByBlock|370|-2|"
                         "0|LAYER|2|Default|370|-3|0|LAYER|2|Thin";
    CheckCases({
        {"by layer", WithLayers(layers, "0|LINE|8|Walls"), 0, "line",
         {{"layer", "Walls"}, {"stroke", "3"}, {"stroke-width", "0.944882"}, {"linestyle", "5"}}},
        // A layer without a record draws at the default weight as well, not a hairline.
        {"no such layer", WithLayers(layers, "0|LINE|8|walls"), 0, "line",
         {{"stroke", "0"}, {"stroke-width", "0.944882"}, {"linestyle", "0"}}},
        {"own colour", WithLayers(layers, "0|LINE|8|Walls|62|1"), 0, "line", {{"stroke", "1"}}},
        {"own linetype", WithLayers(layers, "0|LINE|8|Walls|6|dashed"), 0, "line", {{"linestyle", nullptr}}},
        {"continuous", WithLayers(layers, "0|LINE|8|Walls|6|CONTINUOUS"), 0, "line", {{"linestyle", "0"}}},
        {"weight by layer", WithLayers(layers, "0|LINE|8|ByLayer"), 0, "line", {{"stroke-width", "0.944882"}}},
        {"weight by block", WithLayers(layers, "0|LINE|8|ByBlock"), 0, "line", {{"stroke-width", "0.944882"}}},
        {"default weight", WithLayers(layers, "0|LINE|8|Default"), 0, "line", {{"stroke-width", "0.944882"}}},
        // R12 layers carry no weight: the default 0.25 mm, not a hairline.
        {"layer without a weight", WithLayers(layers, "0|LINE|8|Thin"), 0, "line",
         {{"stroke-width", "0.944882"}, {"stroke", "1"}, {"linestyle", "0"}}},
    });
}

TEST(DxfReader, HeaderExtentsFitThePage)
{
    const char* line = "0|LINE|10|0|20|0|11|200|21|100";
    CheckCases({
        {"fit", WithHeader("9|$EXTMIN|10|0|20|0|30|0|9|$EXTMAX|10|200|20|100|30|0", line), 0, "line",
         {{"x1", "0.000000"}, {"y1", "1100.000000"}, {"x2", "800.000000"}, {"y2", "700.000000"}}},
        {"a point variable first",
         WithHeader("9|$INSBASE|10|0|20|0|9|$EXTMIN|10|0|20|0|9|$EXTMAX|10|200|20|100", line), 0, "line",
         {{"x2", "800.000000"}, {"y2", "700.000000"}}},
        {"extents away from the origin",
         WithHeader("9|$EXTMIN|10|10|20|20|9|$EXTMAX|10|210|20|120", "0|LINE|10|10|20|20|11|210|21|120"), 0,
         "line", {{"x1", "0.000000"}, {"y1", "1100.000000"}, {"x2", "800.000000"}, {"y2", "700.000000"}}},
        {"no extents", WithHeader("9|$ACADVER|1|AC1009", line), 0, "line",
         {{"x2", "200.000000"}, {"y2", "1000.000000"}}},
        {"zero width", WithHeader("9|$EXTMIN|10|10|20|20|9|$EXTMAX|10|10|20|120", line), 0, "line",
         {{"x1", "0.000000"}, {"y1", "1100.000000"}, {"x2", "200.000000"}, {"y2", "1000.000000"}}},
        {"inverted extents of an empty drawing",
         WithHeader("9|$EXTMIN|10|1e20|20|1e20|9|$EXTMAX|10|-1e20|20|-1e20", line), 0, "line",
         {{"x2", "200.000000"}, {"y2", "1000.000000"}}},
        // Extents that do not hold the drawing (a header in inches over millimetres): the
        // drawing's own extents, (10, 10) to (200, 287), fit the page.
        {"header extents that do not hold the drawing",
         WithHeader("9|$EXTMIN|10|0|20|0|9|$EXTMAX|10|8.5|20|11", "0|LINE|10|10|20|10|11|200|21|287"), 0, "line",
         {{"x1", "0.000000"}, {"y1", "1100.000000"}, {"x2", "~754.512635"}, {"y2", "~0"}}},
        {"no extents and a drawing off the page",
         WithHeader("9|$ACADVER|1|AC1009", "0|LINE|10|1000|20|2000|11|3000|21|2500"), 0, "line",
         {{"x1", "0.000000"}, {"y1", "1100.000000"}, {"x2", "800.000000"}, {"y2", "900.000000"}}},
        {"empty extents and a drawing off the page",
         WithHeader("9|$EXTMIN|10|10|20|20|9|$EXTMAX|10|10|20|120", "0|LINE|10|0|20|0|11|2000|21|1000"), 0, "line",
         {{"x2", "800.000000"}, {"y2", "700.000000"}}},
        // A block copy counts where it is placed, its circle by its whole reach.
        {"block copies count where they are placed",
         DxfText("0|SECTION|2|BLOCKS|0|BLOCK|2|B|0|CIRCLE|10|0|20|0|40|100|0|ENDBLK|0|ENDSEC|0|SECTION|2|ENTITIES|"
                 "0|LINE|10|0|20|0|11|10|21|10|0|INSERT|2|B|10|1000|20|0|0|ENDSEC|0|EOF"),
         1, "circle", {{"cx", "~727.272705"}, {"cy", "~1027.272705"}, {"r", "~72.727272"}}},
        {"text height scales", WithHeader("9|$EXTMIN|10|0|20|0|9|$EXTMAX|10|400|20|550", "0|MTEXT|40|3|41|10"), 0,
         "mtext", {{"height", "6.000000"}, {"rectheight", "6.000000"}, {"rectwidth", "20.000000"}}},
    });
}

TEST(DxfReader, BlocksAndReferences)
{
    const char* blockB = "0|BLOCK|2|B|10|10|20|10|0|LINE|10|10|20|10|11|20|21|10|0|CIRCLE|10|10|20|10|40|5|"
                         "0|ARC|10|15|20|15|40|2|50|0|51|90|0|ENDBLK";
    // A 10-unit square hatch whose corner is the base point.
    const char* hatchBlock = "0|BLOCK|2|H|10|0|20|0|0|HATCH|2|SOLID|70|1|91|1|92|2|72|0|73|1|93|4|10|0|20|0|"
                             "10|10|20|0|10|10|20|10|10|0|20|10|0|ENDBLK";
    // An upper half ellipse at (10, 0), a text with its baseline there, an mtext and a solid.
    const char* shapesBlock = "0|BLOCK|2|S|10|0|20|0|0|ELLIPSE|10|10|20|0|11|10|21|0|40|0.5|41|0|42|3.1415927|"
                              "0|TEXT|10|10|20|0|40|2.5|1|T|0|MTEXT|10|10|20|0|40|3|41|30|1|M|"
                              "0|SOLID|10|0|20|0|11|0|21|10|12|10|22|0|13|0|23|0|0|ENDBLK";
    CheckCases({
        {"insert scales from the base point", WithBlocks(blockB, "0|INSERT|2|B|10|100|20|100|41|2"), 0, "line",
         {{"x1", "100.000000"}, {"y1", "1000.000000"}, {"x2", "120.000000"}, {"y2", "1000.000000"},
          {"blockid", "B"}, {"basex", "10.000000"}, {"basey", "1090.000000"}, {"blocktype", "0"}}},
        // Scaled first, then turned a quarter counterclockwise: the line points up the page.
        {"rotation turns the copy", WithBlocks(blockB, "0|INSERT|2|B|10|100|20|100|41|2|50|90"), 0, "line",
         {{"x1", "100.000000"}, {"y1", "1000.000000"}, {"x2", "100.000000"}, {"y2", "980.000000"}}},
        {"circle radius by the smaller scale", WithBlocks(blockB, "0|INSERT|2|B|10|100|20|100|41|2|42|3"), 1,
         "circle", {{"r", "10.000000"}}},
        // The arc about (15, 15) from 0 to 90 degrees moves with its block like the line.
        {"arc moves with its insert", WithBlocks(blockB, "0|INSERT|2|B|10|100|20|100"), 2, "arc",
         {{"x1", "105.000000"}, {"y1", "995.000000"}, {"x2", "107.000000"}, {"y2", "995.000000"},
          {"x3", "105.000000"}, {"y3", "993.000000"}}},
        {"arc turned a quarter", WithBlocks(blockB, "0|INSERT|2|B|10|100|20|100|50|90"), 2, "arc",
         {{"x1", "95.000000"}, {"y1", "995.000000"}, {"x2", "95.000000"}, {"y2", "993.000000"},
          {"x3", "93.000000"}, {"y3", "995.000000"}}},
        // Mirrored, it runs from the top round to the left: its ends change places.
        {"mirrored arc", WithBlocks(blockB, "0|INSERT|2|B|10|100|20|100|41|-1"), 2, "arc",
         {{"x1", "95.000000"}, {"y1", "995.000000"}, {"x2", "95.000000"}, {"y2", "993.000000"},
          {"x3", "93.000000"}, {"y3", "995.000000"}}},
        {"mirrored circle keeps a positive radius", WithBlocks(blockB, "0|INSERT|2|B|10|100|20|100|41|-2|42|3"), 1,
         "circle", {{"cx", "100.000000"}, {"cy", "1000.000000"}, {"r", "10.000000"}}},
        {"hatch moves and turns", WithBlocks(hatchBlock, "0|INSERT|2|H|10|100|20|100|50|180"), 0, "hatch",
         {{"points", "100.000000,1000.000000,90.000000,1000.000000,90.000000,1010.000000,100.000000,1010.000000,"},
          {"pathtype", "0,1,1,1,"}}},
        {"ellipse turned a quarter", WithBlocks(shapesBlock, "0|INSERT|2|S|10|100|20|100|50|90"), 0, "ellipse",
         {{"cx", "100.000000"}, {"cy", "990.000000"}, {"rx", "10.000000"}, {"ry", "5.000000"},
          {"rotation", "90.000000"}, {"startangle", "0.000000"}, {"endangle", "3.141593"}}},
        // A mirrored half ellipse points the other way and runs its angles back.
        {"mirrored ellipse", WithBlocks(shapesBlock, "0|INSERT|2|S|10|100|20|100|41|-1"), 0, "ellipse",
         {{"cx", "90.000000"}, {"cy", "1000.000000"}, {"rx", "10.000000"}, {"rotation", "180.000000"},
          {"startangle", "~3.141593"}, {"endangle", "~6.283185"}}},
        {"ellipse moved only", WithBlocks(shapesBlock, "0|INSERT|2|S|10|100|20|100|42|2"), 0, "ellipse",
         {{"cx", "110.000000"}, {"ry", "10.000000"}, {"rotation", nullptr}}},
        // The baseline point (10, 0) turns to (0, 10) above the insert; the text turns with it.
        {"text turned with its block", WithBlocks(shapesBlock, "0|INSERT|2|S|10|100|20|100|50|90"), 1, "text",
         {{"x", "100.000000"}, {"y", "985.000000"}, {"rotation", "-90.000000"}, {"font-size", "5.000000"}}},
        {"mtext turned with its block", WithBlocks(shapesBlock, "0|INSERT|2|S|10|100|20|100|41|2|50|-90"), 2,
         "mtext", {{"x", "100.000000"}, {"y", "1020.000000"}, {"rotation", "90.000000"}, {"rectwidth", "60.000000"}}},
        {"solid turned", WithBlocks(shapesBlock, "0|INSERT|2|S|10|100|20|100|50|90"), 3, "solid",
         {{"points", "100.000000,1000.000000,90.000000,1000.000000,100.000000,990.000000,100.000000,1000.000000,"}}},
        // A block placed inside another comes with each copy of the outer one, placed there.
        {"insert inside a block",
         WithBlocks("0|BLOCK|2|A|0|LINE|11|1|0|ENDBLK|0|BLOCK|2|C|0|INSERT|2|A|10|50|20|0|0|ENDBLK",
                    "0|INSERT|2|C|10|100|20|0"),
         0, "line", {{"x1", "150.000000"}, {"x2", "151.000000"}, {"blockid", "A"}}},
        // Each level's scale, turn and base point compose with the levels around it: the
        // line from the base (5, 5) of A one unit right, in C at (10, 0) twice the size, C
        // turned a quarter at (100, 100).
        {"nested placements compose",
         WithBlocks("0|BLOCK|2|A|10|5|20|5|0|LINE|10|5|20|5|11|6|21|5|0|ENDBLK|"
                    "0|BLOCK|2|C|10|0|20|0|0|INSERT|2|A|10|10|20|0|41|2|42|2|0|ENDBLK",
                    "0|INSERT|2|C|10|100|20|100|50|90"),
         0, "line", {{"x1", "100.000000"}, {"y1", "990.000000"}, {"x2", "100.000000"}, {"y2", "988.000000"}}},
        // An outline of points composes the same way, and keeps the base point of the block
        // that the outermost level places.
        {"nested outlines compose",
         WithBlocks("0|BLOCK|2|A|10|5|20|5|0|LWPOLYLINE|90|3|10|5|20|5|10|6|20|5|10|6|20|7|0|ENDBLK|"
                    "0|BLOCK|2|C|10|0|20|0|0|INSERT|2|A|10|10|20|0|41|2|42|2|0|ENDBLK",
                    "0|INSERT|2|C|10|100|20|100|50|90"),
         0, "polyline",
         {{"points", "100.000000,990.000000,100.000000,988.000000,96.000000,988.000000,"},
          {"basex", "0.000000"}, {"basey", "1100.000000"}}},
        // Blocks may name blocks defined after them.
        {"a block placing one defined later",
         WithBlocks("0|BLOCK|2|C|0|INSERT|2|A|10|50|20|0|0|ENDBLK|0|BLOCK|2|A|0|CIRCLE|40|2|0|ENDBLK",
                    "0|INSERT|2|C|10|100|20|0"),
         0, "circle", {{"cx", "150.000000"}, {"r", "2.000000"}}},
        {"block name groups after the first entity do not rename it",
         WithBlocks("0|BLOCK|2|A|0|LINE|11|1|0|ATTDEF|2|TAG|10|5|0|CIRCLE|40|1|0|ENDBLK", "0|INSERT|2|A"), 1,
         "circle", {{"blockid", "A"}}},
    });
    struct Count {
        const char* what;
        QByteArray dxf;
        size_t elements;
    } const counts[] = {
        {"insert before the definition",
         DxfText("0|SECTION|2|ENTITIES|0|INSERT|2|B|0|ENDSEC|0|SECTION|2|BLOCKS|0|BLOCK|2|B|0|LINE|0|ENDBLK|0|ENDSEC|"
                 "0|EOF"),
         0},
        {"insert of a name in another case", WithBlocks(blockB, "0|INSERT|2|b"), 0},
        {"two inserts", WithBlocks(blockB, "0|INSERT|2|B|0|INSERT|2|B"), 6},
        {"insert followed by attributes", WithBlocks(blockB, "0|INSERT|2|B|66|1|0|ATTRIB|1|v|0|SEQEND"), 4},
        {"a block placed inside a block never placed", WithBlocks("0|BLOCK|2|A|0|LINE|0|ENDBLK|0|BLOCK|2|C|0|INSERT|2|A|0|ENDBLK", "0|POINT"), 1},
        {"each copy of the outer block brings the inner ones",
         WithBlocks("0|BLOCK|2|A|0|LINE|0|CIRCLE|0|ENDBLK|0|BLOCK|2|C|0|INSERT|2|A|0|INSERT|2|A|0|LINE|0|ENDBLK",
                    "0|INSERT|2|C|0|INSERT|2|C"),
         10},
    };
    for (const Count& c : counts) {
        CDxfReader reader(800, 1100, 0);
        reader.ReadBytes(c.dxf);
        EXPECT_EQ(reader.m_elements.size(), c.elements) << c.what;
        EXPECT_TRUE(reader.m_report.IsEmpty()) << c.what;
    }
    // A block that places itself, at once or through others, is followed no further and said
    // so; a chain of blocks deeper than the limit stops at the limit.
    QByteArray deep;
    for (size_t k = 0; k <= CDxfReader::kMaxBlockDepth + 2; ++k)
        deep += "0|BLOCK|2|D" + QByteArray::number(k) + "|0|LINE|0|INSERT|2|D" + QByteArray::number(k + 1) + "|0|ENDBLK|";
    deep.chop(1);
    struct Refused {
        const char* what;
        QByteArray dxf;
        size_t elements;
        const char* said;
    } const refused[] = {
        {"a block placing itself", WithBlocks("0|BLOCK|2|S|0|LINE|0|INSERT|2|S|0|ENDBLK", "0|INSERT|2|S"), 1,
         "The block \"S\" places itself inside itself; those copies were left out."},
        {"two blocks placing each other",
         WithBlocks("0|BLOCK|2|T|0|LINE|0|INSERT|2|U|0|ENDBLK|0|BLOCK|2|U|0|CIRCLE|0|INSERT|2|T|0|ENDBLK", "0|INSERT|2|T"),
         2, "The block \"T\" places itself inside itself; those copies were left out."},
        {"blocks nested too deep", WithBlocks(deep.constData(), "0|INSERT|2|D0"), CDxfReader::kMaxBlockDepth + 1,
         "Blocks placed inside blocks more than 16 deep were left out."},
    };
    for (const Refused& r : refused) {
        CDxfReader reader(800, 1100, 0);
        EXPECT_TRUE(reader.ReadBytes(r.dxf)) << r.what;
        EXPECT_EQ(reader.m_elements.size(), r.elements) << r.what;
        EXPECT_EQ(reader.m_report.Cuts(), QStringList{QString::fromLatin1(r.said)}) << r.what;
    }
}

TEST(DxfReader, TextEntities)
{
    QByteArray mtextCodes = DxfEntities("0|MTEXT|1|@");
    mtextCodes.replace("@", "\\fArial|b0|i0;Hello");
    CheckCases({
        {"text", DxfEntities("0|TEXT|10|0|20|0|40|2.5|1|Hi"), 0, "text",
         {{"text", "Hi"}, {"font-family", "Arial"}, {"Bold", nullptr}, {"x", "0.000000"}, {"y", "1095.000000"},
          {"font-size", "5.000000"}, {"scale", "1.000000"}, {"hAlign", "0"}, {"vAlign", "0"}, {"stroke", "0"},
          {"rotation", "0.000000"}}},
        {"bold style", DxfEntities("0|TEXT|7|ARIAL_BOLD"), 0, "text", {{"font-family", "Arial"}, {"Bold", "true"}}},
        {"unknown style", DxfEntities("0|TEXT|7|Standard"), 0, "text", {{"font-family", "Arial"}, {"Bold", nullptr}}},
        {"style in another case", DxfEntities("0|TEXT|7|times"), 0, "text", {{"font-family", "Arial"}}},
        {"bold italic", DxfEntities("0|TEXT|7|TIMES_BOLD_ITALIC"), 0, "text",
         {{"font-family", "Times"}, {"Bold", "true"}, {"Italic", "true"}}},
        {"generation flags", DxfEntities("0|TEXT|71|6|72|2|73|3"), 0, "text",
         {{"backward", "1"}, {"upsideDown", "1"}, {"hAlign", "2"}, {"vAlign", "3"}}},
        {"backward only", DxfEntities("0|TEXT|71|2"), 0, "text", {{"backward", "1"}, {"upsideDown", "0"}}},
        {"attribute", DxfEntities("0|ATTRIB|7|TIMES_ITALIC|1|Value|2|TAG1|70|0"), 0, "attributetext",
         {{"text", "Value"}, {"tag", "TAG1"}, {"font-family", "Times"}, {"Italic", "true"}}},
        {"attribute definition", DxfEntities("0|ATTDEF|1|Default|3|Prompt|2|T"), 0, "attdeftext",
         {{"text", "Default"}, {"tag", "T"}}},
        {"mtext codes", mtextCodes, 0, "mtext", {{"text", "Hello"}}},
        {"long mtext", DxfEntities("0|MTEXT|3|First part |3|second |1|last"), 0, "mtext",
         {{"text", "First part second last"}}},
        {"mtext upwards", DxfEntities("0|MTEXT|11|0|21|1"), 0, "mtext", {{"rotation", "-90.000000"}}},
        {"mtext diagonal", DxfEntities("0|MTEXT|11|1|21|1"), 0, "mtext", {{"rotation", "~-45"}}},
        {"mtext rotation in radians", DxfEntities("0|MTEXT|50|0.785398"), 0, "mtext", {{"rotation", "~-45"}}},
        {"text turned counterclockwise", DxfEntities("0|TEXT|50|30"), 0, "text", {{"rotation", "-30.000000"}}},
        {"attribute turned", DxfEntities("0|ATTRIB|50|-90"), 0, "attributetext", {{"rotation", "90.000000"}}},
        {"mtext", DxfEntities("0|MTEXT|10|5|20|5|40|3|41|100|71|5|72|1|7|ISOCPEUR"), 0, "mtext",
         {{"x", "5.000000"}, {"y", "1095.000000"}, {"height", "3.000000"}, {"rectwidth", "100.000000"},
          {"rectheight", "3.000000"}, {"Align", "5"}, {"direction", "1"}, {"font-family", "Isocpeur"}}},
    });
}

// MTEXT's format codes: line breaks stay as the page's line breaks, the rest leaves plain text.
TEST(DxfReader, MtextFormatCodes)
{
    struct Case {
        const char* what;
        const char* text;   // group 1
        const char* shown;
    } const cases[] = {
        {"paragraph break", R"(Kitchen\PNorth side)", "Kitchen\r\nNorth side"},
        {"break without a bar", R"(\PTwo;lines)", "\r\nTwo;lines"},
        {"font group in braces", R"({\fArial|b1|i0|c0|p34;Living} room)", "Living room"},
        {"height, colour, width and oblique", R"(\H2.5x;\C1;\W0.8;\Q15;Hall)", "Hall"},
        {"true colour, tracking, alignment and paragraph", R"(\c255;\T1.1;\A1;\pxi-3,l3;Bath)", "Bath"},
        {"underline, overline and strike switches", R"(\LOne\l \OTwo\o \KThree\k)", "One Two Three"},
        {"escaped characters", R"(C:\\plans \{draft\})", "C:\\plans {draft}"},
        {"no-break space", R"(2\~m)", "2\u00a0m"},
        {"stacked fraction", R"(1\S1/2;" door)", "11/2\" door"},
        {"unicode character", R"(\U+00B0C)", "\u00b0C"},
        {"group without its end", R"(Hall\fArial)", "Hall"},
        {"backslash at the end", R"(Hall\)", "Hall"},
    };
    for (const Case& c : cases) {
        QByteArray dxf = DxfEntities("0|MTEXT|1|@");
        dxf.replace("@", c.text);
        CDxfReader reader(800, 1100, 0);
        reader.ReadBytes(dxf);
        ASSERT_EQ(reader.m_elements.size(), 1u) << c.what;
        EXPECT_EQ(reader.m_elements[0]->GetAttributeString(QStringLiteral("text")), QString::fromUtf8(c.shown))
            << c.what;
    }
}

TEST(DxfReader, HatchesAndDimensions)
{
    const char* square = "0|HATCH|10|0|20|0|2|SOLID|70|1|91|1|92|1|93|4|72|1|10|0|20|0|11|10|21|0|72|1|10|10|20|0|"
                         "11|10|21|10|72|1|10|10|20|10|11|0|21|10|72|1|10|0|20|10|11|0|21|0|97|0|75|1|76|1|98|1|10|3|20|3";
    const char* twoPaths = "0|HATCH|70|0|91|2|92|2|72|0|73|1|93|4|10|0|20|0|10|1|20|0|10|1|20|1|10|0|20|1|"
                           "92|2|72|0|73|1|93|4|10|5|20|5|10|6|20|5|10|6|20|6|10|5|20|6|98|0";
    CheckCases({
        {"square of line edges", DxfEntities(square), 0, "hatch",
         {{"points", "0.000000,1100.000000,10.000000,1100.000000,10.000000,1100.000000,10.000000,1090.000000,"
                     "10.000000,1090.000000,0.000000,1090.000000,0.000000,1090.000000,0.000000,1100.000000,"},
          {"pathtype", "0,1,1,1,1,1,1,1,"}, {"hatchstyle", "4"}, {"solidorpatternfill", "1"}}},
        {"two polyline paths", DxfEntities(twoPaths), 0, "hatch", {{"pathtype", "0,1,1,1,0,1,1,1,"}}},
        {"circular arc edge", DxfEntities("0|HATCH|91|1|92|1|93|1|72|2|10|5|20|5|40|3|50|0|51|360|73|1|98|0"), 0,
         "hatch", {{"points", "5.000000,1095.000000,"}, {"pathtype", "0,"}}},
        {"lines at 45", DxfEntities("0|HATCH|70|0|78|1|53|45|43|0|44|0|45|0|46|3.175|79|0"), 0, "hatch",
         {{"hatchstyle", "3"}, {"solidorpatternfill", "0"}}},
        {"lines at 0 and 90", DxfEntities("0|HATCH|78|2|53|0|45|0|46|3.175|53|90|45|2|46|-3.175"), 0, "hatch",
         {{"hatchstyle", "9"}, {"patternwidth", "2.000000"}, {"patternheight", "3.175000"}}},
        {"lines at 45 and 45", DxfEntities("0|HATCH|78|2|53|45|53|45"), 0, "hatch", {{"hatchstyle", "10"}}},
        {"lines at 0 and 180", DxfEntities("0|HATCH|78|2|53|0|53|180"), 0, "hatch", {{"hatchstyle", "5"}}},
        {"three lines", DxfEntities("0|HATCH|78|3|53|0|53|120|53|60"), 0, "hatch", {{"hatchstyle", "30"}}},
        {"dimension of type 0", DxfEntities("0|DIMENSION|1|12|2|*D1|3|ISO|70|0|10|5|20|6|13|7|23|8"), 0, "dimension",
         {{"blockname", "*D1"}, {"dimensionname", "ISO"}, {"dimensiontext", "12"}, {"dimensiontype", "0"},
          {"definitionx0", "5.000000"}, {"definitiony0", "1094.000000"}, {"definitionx1", "0.000000"},
          {"definitiony1", "0.000000"}, {"definitionx3", "7.000000"}, {"definitiony3", "1092.000000"},
          {"definitionx2", nullptr}, {"definitionx4", nullptr}, {"textorientation", "0"}}},
        {"aligned dimension", DxfEntities("0|DIMENSION|70|33|51|12.7|50|30"), 0, "dimension",
         {{"dimensiontype", "33"}, {"textorientation", "12"}, {"rotationangle", "30.000000"}}},
    });
}

TEST(DxfReader, DimensionWithItsOwnBlockPlacesTheBlockAtScaleOne)
{
    CDxfReader reader(800, 1100, 0);
    reader.ReadBytes(WithBlocks("0|BLOCK|2|*D1|10|0|20|0|0|LINE|10|0|20|0|11|10|21|0|0|SOLID|10|10|20|0|0|ENDBLK",
                                "0|DIMENSION|2|*D1|70|32|10|0|20|5|13|0|23|0|14|10|24|0|8|Dims"));
    ASSERT_EQ(reader.m_elements.size(), 2u);
    ExpectDxfAttributes(*reader.m_elements[0], {{"x1", "0.000000"}, {"x2", "10.000000"}, {"y2", "1100.000000"}},
                        "dimension block line");
    EXPECT_EQ(reader.m_elements[1]->m_strTag, QStringLiteral("solid"));
}

TEST(DxfReader, FileEndsAndLineEnds)
{
    const char* drawing = "0|SECTION|2|ENTITIES|0|LINE|10|1|20|2|0|CIRCLE|40|3|0|ENDSEC|0|EOF";
    for (const char* end : {"\r\n", "\n", "\r"}) {
        CDxfReader reader(800, 1100, 0);
        EXPECT_TRUE(reader.ReadBytes(DxfText(drawing, end)));
        ASSERT_EQ(reader.m_elements.size(), 2u) << int(end[0]);
        EXPECT_EQ(reader.m_elements[1]->GetAttributeString(QStringLiteral("r")), QStringLiteral("3.000000"));
    }
    struct Cut {
        const char* what;
        QByteArray bytes;
        size_t elements;
    } const cuts[] = {
        {"no EOF", QByteArray("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n0\nCIRCLE\n40\n3"), 2},
        {"last line without its end", QByteArray("0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n40\n3"), 1},
        {"code without a value", QByteArray("0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n10\n1\n20"), 1},
        {"polyline vertices to the end", QByteArray("0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n0\nVERTEX\n10\n1"), 1},
        {"spline to the end", QByteArray("0\nSECTION\n2\nENTITIES\n0\nSPLINE\n74\n5\n11\n1"), 1},
        {"header to the end", QByteArray("0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n0"), 0},
        {"tables to the end", QByteArray("0\nSECTION\n2\nTABLES\n0\nTABLE\n0\nLAYER\n2\nA"), 0},
        {"block to the end", QByteArray("0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nA\n0\nLINE"), 0},
        {"empty", QByteArray(), 0},
    };
    for (const Cut& c : cuts) {
        CDxfReader reader(800, 1100, 0);
        EXPECT_TRUE(reader.ReadBytes(c.bytes)) << c.what;
        EXPECT_EQ(reader.m_elements.size(), c.elements) << c.what;
    }
}

TEST(DxfReader, BinaryFilesAndUnreadablePathsAreRefused)
{
    CDxfReader binary(800, 1100, 0);
    EXPECT_FALSE(binary.ReadBytes(QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22) + DxfEntities("0|LINE")));
    EXPECT_TRUE(binary.m_elements.empty());
    QTemporaryDir dir;
    CDxfReader missing(800, 1100, 0);
    EXPECT_FALSE(missing.Read(CString(dir.filePath(QStringLiteral("none.dxf")))));
    EXPECT_FALSE(missing.Read(CString(dir.path())));   // a folder is no file
    EXPECT_TRUE(missing.m_elements.empty());
}

TEST(DxfReader, EveryLayerRecordIsRead)
{
    QByteArray layers;
    for (int i = 0; i < 120; ++i)
        layers += "0|LAYER|2|L" + QByteArray::number(i) + "|62|" + QByteArray::number(i % 255 + 1) + "|";
    layers.chop(1);
    CDxfReader reader(800, 1100, 0);
    reader.ReadBytes(WithLayers(layers.constData(), "0|LINE|8|L115"));
    EXPECT_EQ(reader.m_nLayers, 120);
    ASSERT_EQ(reader.m_layers.size(), 120u);
    EXPECT_EQ(reader.m_layers[119].szName, QStringLiteral("L119"));
    EXPECT_EQ(reader.m_elements[0]->GetAttributeString(QStringLiteral("stroke")), QStringLiteral("116"));
}

TEST(DxfReader, TextDecoding)
{
    struct Case {
        const char* what;
        QByteArray version;
        QByteArray bytes;
        QString text;
    } const cases[] = {
        {"Windows-1252 letters", "AC1015", "caf\xe9 \x80 \x96", QString::fromUtf8("café € –")},
        {"UTF-8 from AC1021", "AC1021", "caf\xc3\xa9 \xe2\x82\xac", QString::fromUtf8("café €")},
        {"no version", "", "\x9c", QString::fromUtf8("œ")},
    };
    for (const Case& c : cases) {
        QByteArray dxf = "0\nSECTION\n2\nHEADER\n";
        if (!c.version.isEmpty())
            dxf += "9\n$ACADVER\n1\n" + c.version + "\n";
        dxf += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nTEXT\n1\n" + c.bytes + "\n0\nENDSEC\n0\nEOF\n";
        CDxfReader reader(800, 1100, 0);
        reader.ReadBytes(dxf);
        ASSERT_EQ(reader.m_elements.size(), 1u) << c.what;
        EXPECT_EQ(reader.m_elements[0]->GetAttributeString(QStringLiteral("text")), c.text) << c.what;
    }
}

} // namespace
