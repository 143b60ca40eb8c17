// The metafile reader record by record (records written by the EMF writer), the builders
// element by element on a test page, and whole files: kinds by content, WMF placeable
// extents, and drawings written by Inkscape.
#include "ImportBuilding.h"
#include "curves/CCurveObject.h"
#include "document/ImportMetafileFile.h"
#include "formats/ImportReport.h"
#include "formats/metafile/CMetafileImport.h"
#include "formats/metafile/MetafileBuilders.h"
#include "platform/gdi/EmfWriter.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Metafile.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/mfc/AfxMessageBox.h"
#include "shapes/CDrawObject.h"
#include "support/PixelAt.h"
#include "support/FakePageView.h"
#include "text/CTextObject.h"
#include "view/CZeltoView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace Emf;

namespace {

using Records = std::function<void(EmfWriter&)>;

// Each element as "tag name=value name=value ...".
std::vector<std::string> Dump(const CElementList& elements)
{
    std::vector<std::string> out;
    for (const auto& e : elements) {
        std::string line = e->m_strTag.toStdString();
        for (const CAttribute& a : e->m_attributes) {
            line += ' ';
            line += a.m_strName.toStdString();
            line += '=';
            line += a.m_value.toStdString();
        }
        out.push_back(line);
    }
    return out;
}

class MetafileReading : public ::testing::Test {
protected:
    QString Write(const QString& name, const std::vector<uint8_t>& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return path;
    }
    std::vector<std::string> Read(const Records& records, size_t maxPoints = CMetafileImport::kMaxPoints)
    {
        EmfWriter w;
        records(w);
        CMetafileImport reader;
        reader.m_nMaxPoints = maxPoints;
        reader.Import(Write(QStringLiteral("records.emf"), w.Finish({}, {0, 0, 1000, 1000})));
        EXPECT_EQ(reader.m_nKind, 1);
        reader.Clear();
        EXPECT_EQ(reader.m_nKind, CMetafileImport::kNothingLoaded);
        return Dump(reader.m_elements);
    }
    QTemporaryDir m_dir;
};

// Halves x and keeps y: window 200 x 100 onto viewport 100 x 100.
void HalfX(EmfWriter& w)
{
    w.SetWindowExt(200, 100);
    w.SetViewportExt(100, 100);
}

} // namespace

TEST_F(MetafileReading, RecordRowsGiveTheirElements)
{
    struct Case {
        const char* name;
        Records records;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"an ellipse without extents maps centre and radii by 1000/8800",
         [](EmfWriter& w) { w.AddBox(EMR_ELLIPSE, {0, 0, 88, 176}); },
         {"ellipse cx=5.000000 cy=10.000000 rx=5.000000 ry=10.000000"}},
        {"extents scale centre and radii alike; a zero side is ignored",
         [](EmfWriter& w) {
             HalfX(w);
             w.SetWindowExt(0, 50);
             w.SetWindowOrg(10, 0);
             w.AddBox(EMR_ELLIPSE, {10, 0, 50, 20});
         },
         {"ellipse cx=10.000000 cy=10.000000 rx=10.000000 ry=10.000000"}},
        {"a rectangle is a rect, mapped",
         [](EmfWriter& w) {
             HalfX(w);
             w.AddBox(EMR_RECTANGLE, {40, 10, 20, 30});
         },
         {"rect x=10.000000 y=10.000000 width=10.000000 height=20.000000"}},
        {"polygons, polylines and Bezier chains",
         [](EmfWriter& w) {
             HalfX(w);
             w.AddPoly(EMR_POLYGON16, {{0, 0}, {20, 0}, {20, 10}});
             w.AddPoly(EMR_POLYLINE, {{2, 4}, {6, 8}});
             w.AddPoly(EMR_POLYBEZIER16, {{0, 0}, {2, 2}, {4, 2}, {6, 0}});
         },
         {"polygon points=0.000000,0.000000,10.000000,0.000000,10.000000,10.000000,",
          "polyline points=1.000000,4.000000,3.000000,8.000000,",
          "besier points=0.000000,0.000000,1.000000,2.000000,2.000000,2.000000,3.000000,0.000000,"}},
        {"poly-polygons close each figure; poly-polylines are mapped too",
         [](EmfWriter& w) {
             HalfX(w);
             w.AddPolyPoly(EMR_POLYPOLYGON16, {3, 1}, {{0, 0}, {4, 0}, {4, 4}, {8, 8}});
             w.AddPolyPoly(EMR_POLYPOLYLINE, {2, 2}, {{0, 0}, {4, 2}, {6, 6}, {8, 8}});
         },
         {"path points=0.000000,0.000000,2.000000,0.000000,2.000000,4.000000,4.000000,8.000000, pathtype=0,1,129,0,",
          "path points=0.000000,0.000000,2.000000,2.000000,3.000000,6.000000,4.000000,8.000000, pathtype=0,1,0,1,"}},
        {"chords are circles and pies ellipses, without style",
         [](EmfWriter& w) {
             HalfX(w);
             w.CreateBrush(kBrushSolid, 0xFF);
             w.SelectObject(1);
             w.AddWords(EMR_CHORD, {0, 0, 40, 20, 0, 0, 40, 0});
             w.AddWords(EMR_PIE, {0, 0, 40, 20, 0, 0, 40, 0});
         },
         {"circle cx=10.000000 cy=10.000000 r=10.000000",
          "ellipse cx=10.000000 cy=10.000000 rx=10.000000 ry=10.000000"}},
        {"a path bracket: move, two lines, close",
         [](EmfWriter& w) {
             HalfX(w);
             w.AddWords(EMR_BEGINPATH, {});
             w.AddWords(EMR_MOVETOEX, {0, 0});
             w.AddWords(EMR_LINETO, {20, 0});
             w.AddWords(EMR_LINETO, {20, 10});
             w.AddWords(EMR_CLOSEFIGURE, {});
             w.AddWords(EMR_ENDPATH, {});
         },
         {"path points=0.000000,0.000000,10.000000,0.000000,10.000000,10.000000, pathtype=0,1,129,"}},
        {"closing right after a move leaves its start type; Bezier runs close as 131",
         [](EmfWriter& w) {
             HalfX(w);
             w.AddWords(EMR_BEGINPATH, {});
             w.AddWords(EMR_MOVETOEX, {0, 0});
             w.AddWords(EMR_CLOSEFIGURE, {});
             w.AddPoly(EMR_POLYBEZIERTO16, {{2, 2}, {4, 2}, {6, 0}});
             w.AddWords(EMR_CLOSEFIGURE, {});
             w.AddWords(EMR_ENDPATH, {});
         },
         {"path points=0.000000,0.000000,1.000000,2.000000,2.000000,2.000000,3.000000,0.000000, pathtype=0,3,3,131,"}},
        {"two ends of a path without a new beginning repeat its points",
         [](EmfWriter& w) {
             HalfX(w);
             w.AddWords(EMR_MOVETOEX, {0, 0});
             w.AddWords(EMR_ENDPATH, {});
             w.AddPoly(EMR_POLYLINETO16, {{2, 2}});
             w.AddWords(EMR_ENDPATH, {});
         },
         {"path points=0.000000,0.000000, pathtype=0,", "path points=0.000000,0.000000,1.000000,2.000000, pathtype=0,1,"}},
        {"a pen created but not selected strokes nothing; a selection turns both on; deleting an object "
         "never selected ends nothing",
         [](EmfWriter& w) {
             w.SetWindowExt(1, 1);
             w.SetViewportExt(1, 1);
             w.CreatePen(0, 3, 0x0000FF);
             w.AddPoly(EMR_POLYGON16, {{0, 0}, {1, 1}});
             w.CreateBrush(kBrushSolid, 0x00FF00);
             w.SelectObject(2);
             w.AddPoly(EMR_POLYGON16, {{0, 0}, {1, 1}});
             w.DeleteObject(1);
             w.AddPoly(EMR_POLYGON16, {{0, 0}, {1, 1}});
         },
         {"polygon points=0.000000,0.000000,1.000000,1.000000,",
          "polygon points=0.000000,0.000000,1.000000,1.000000, fill=RGB(0,255,0) stroke=RGB(255,0,0) stroke-width=1",
          "polygon points=0.000000,0.000000,1.000000,1.000000, fill=RGB(0,255,0) stroke=RGB(255,0,0) stroke-width=1"}},
        {"deleting the pen or brush replaced already keeps both; deleting the selected one ends its part only",
         [](EmfWriter& w) {
             w.SetWindowExt(1, 1);
             w.SetViewportExt(1, 1);
             w.SelectObject(w.CreatePen(0, 1, 0x0000FF));              // 1
             w.SelectObject(w.CreateBrush(kBrushSolid, 0x00FF00));     // 2
             w.SelectObject(w.CreatePen(0, 1, 0xFF0000));              // 3
             w.DeleteObject(1);
             w.AddPoly(EMR_POLYGON16, {{0, 0}, {1, 1}});
             w.DeleteObject(2);
             w.AddPoly(EMR_POLYGON16, {{0, 0}, {1, 1}});
             w.SelectObject(w.CreateBrush(kBrushSolid, 0x00FFFF));
             w.DeleteObject(3);
             w.AddPoly(EMR_POLYGON16, {{0, 0}, {1, 1}});
         },
         {"polygon points=0.000000,0.000000,1.000000,1.000000, fill=RGB(0,255,0) stroke=RGB(0,0,255) stroke-width=1",
          "polygon points=0.000000,0.000000,1.000000,1.000000, stroke=RGB(0,0,255) stroke-width=1",
          "polygon points=0.000000,0.000000,1.000000,1.000000, fill=RGB(255,255,0)"}},
        {"a null pen and a hollow brush leave the element unstroked and unfilled",
         [](EmfWriter& w) {
             w.SetWindowExt(1, 1);
             w.SetViewportExt(1, 1);
             w.CreatePen(kPenNull, 1, 0x0000FF);
             w.CreateBrush(kBrushNull, 0x00FF00);
             w.SelectObject(1);
             w.SelectObject(2);
             w.AddPoly(EMR_POLYGON16, {{0, 0}, {1, 1}});
             w.SelectObject(kStockObject | Emf::BLACK_PEN);
             w.SelectObject(kStockObject | Emf::WHITE_BRUSH);
             w.AddPoly(EMR_POLYGON16, {{0, 0}, {1, 1}});
             w.SelectObject(kStockObject | Emf::NULL_BRUSH);
             w.AddPoly(EMR_POLYGON16, {{0, 0}, {1, 1}});
         },
         {"polygon points=0.000000,0.000000,1.000000,1.000000, fill=none stroke=none",
          "polygon points=0.000000,0.000000,1.000000,1.000000, fill=RGB(0,255,0) stroke=RGB(255,0,0) stroke-width=1",
          "polygon points=0.000000,0.000000,1.000000,1.000000, fill=none stroke=RGB(255,0,0) stroke-width=1"}},
        {"a flood fill fills the last shape, not after an arc",
         [](EmfWriter& w) {
             w.SetWindowExt(1, 1);
             w.SetViewportExt(1, 1);
             w.AddPoly(EMR_POLYGON16, {{0, 0}, {1, 1}});
             w.AddWords(EMR_EXTFLOODFILL, {0, 0, 0x0000FF, 0});
             w.AddWords(EMR_ARC, {0, 0, 4, 4, 0, 0, 4, 0});
             w.AddWords(EMR_EXTFLOODFILL, {0, 0, 0x00FF00, 0});
             w.AddBox(EMR_RECTANGLE, {0, 0, 2, 2});
             w.AddWords(EMR_EXTFLOODFILL, {0, 0, 0xFF0000, 0});
         },
         {"polygon points=0.000000,0.000000,1.000000,1.000000, fill=RGB(255,0,0)",
          "rect x=0.000000 y=0.000000 width=2.000000 height=2.000000 fill=RGB(0,0,255)"}},
        {"counts beyond their record give nothing",
         [](EmfWriter& w) {
             w.AddWords(EMR_POLYGON16, {0, 0, 1, 1, 50, 0x00010001});
             w.AddWords(EMR_POLYPOLYGON16, {0, 0, 1, 1, 2, 2, 1, 2, 0x00010001, 0x00020002});
             w.AddWords(EMR_ELLIPSE, {0, 0});
         },
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.records), c.expected) << c.name;
}

TEST_F(MetafileReading, AnImportTakesNoMorePointsThanItsCap)
{
    const std::vector<std::string> got = Read(
        [](EmfWriter& w) {
            for (int i = 0; i < 4; ++i)
                w.AddPoly(EMR_POLYLINE16, {{0, 0}, {1, 1}, {2, 2}});
            w.AddWords(EMR_MOVETOEX, {0, 0});
            w.AddWords(EMR_ENDPATH, {});
        },
        7);
    // Two polylines fit in 7 points, the next two do not; the one-point path still does.
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(MetafileReading, KindsAndLoadingGoByContent)
{
    EmfWriter emf;
    emf.AddBox(EMR_ELLIPSE, {0, 0, 8800, 8800});
    const QString emfPath = Write(QStringLiteral("named.wmf"), emf.Finish({}, {0, 0, 100, 100}));
    // A placeable WMF: box 0, 0, 1440, 720 at 1440 units per inch, one ellipse.
    std::vector<uint8_t> placeable = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0xA0, 0x05, 0xD0, 0x02, 0xA0, 0x05,
                                      0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> wmf;
    for (uint16_t w : {1, 9, 0x0300, 0, 0, 0, 0, 0, 0, 5, 0, 0x020C, 720, 1440, 7, 0, 0x0418, 720, 1440, 0, 0, 3, 0, 0})
        PutU16(wmf, w);
    placeable.insert(placeable.end(), wmf.begin(), wmf.end());
    const QString placeablePath = Write(QStringLiteral("placeable.emf"), placeable);
    const QString plainPath = Write(QStringLiteral("plain.wmf"), wmf);
    const std::string text = "<svg>not a metafile</svg>\n";
    const QString textPath = Write(QStringLiteral("text.emf"), std::vector<uint8_t>(text.begin(), text.end()));
    const QString shortPath = Write(QStringLiteral("short.emf"), std::vector<uint8_t>(10, 1));
    struct Case {
        QString path;
        int32_t kind;
        std::vector<std::string> elements;
    };
    const Case cases[] = {
        {emfPath, 1, {"ellipse cx=500.000000 cy=500.000000 rx=500.000000 ry=500.000000"}},
        // The picture's 96 x 48 pixels over the file's window of 1440 x 720.
        {placeablePath, 2, {"ellipse cx=48.000000 cy=24.000000 rx=48.000000 ry=24.000000"}},
        // Without a picture size the window is the picture, a unit to a pixel.
        {plainPath, 2, {"ellipse cx=720.000000 cy=360.000000 rx=720.000000 ry=360.000000"}},
        {textPath, 0, {}},
        {shortPath, 0, {}},
        {m_dir.filePath(QStringLiteral("missing.emf")), CMetafileImport::kCannotOpen, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMetafileImport::DetectKind(CString(c.path)), c.kind) << c.path.toStdString();
        CMetafileImport reader;
        reader.Import(CString(c.path));
        EXPECT_EQ(reader.m_nKind, c.kind);
        EXPECT_EQ(Dump(reader.m_elements), c.elements) << c.path.toStdString();
    }
}

namespace {

using Attrs = ImportAttrs;

class MetafileBuilding : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            m_messages.push_back(r.text.ToQString().toStdString());
            return IDOK;
        });
    }
    void TearDown() override
    {
        SetMessageBoxSink(m_previous);
        ClearImportedObjects(m_view);
    }
    CDiagramObject* Build(const char* tag, const Attrs& attributes)
    {
        return BuildOneElement(m_view, m_page, kMetafileImportRows, tag, attributes);
    }
    FakePageView m_view;
    MetafileImportPage m_page;
    std::vector<std::string> m_messages;
    MessageBoxSink m_previous;
};

} // namespace

TEST_F(MetafileBuilding, ShapesTakeTheirOutlineAndFillFromTheElement)
{
    struct Case {
        const char* tag;
        Attrs attrs;
        BOOL noOutline, filled;
        int32_t fillType;
    };
    const Case cases[] = {
        {"rect", {{"x", "0"}, {"y", "0"}, {"width", "9"}, {"height", "9"}}, TRUE, FALSE, -1},
        {"circle", {{"cx", "9"}, {"cy", "9"}, {"r", "4"}}, TRUE, FALSE, -1},
        {"polygon", {{"points", "0,0,9,0,9,9,"}, {"fill", "RGB(255,0,0)"}}, TRUE, TRUE, 1},
        {"path", {{"points", "0,0,9,0,9,9,"}, {"pathtype", "0,1,129,"}}, TRUE, FALSE, -1},
        {"polygon", {{"points", "0,0,9,0,9,9,"}, {"fill", "none"}, {"stroke", "none"}}, TRUE, FALSE, -1},
        {"rect", {{"x", "0"}, {"y", "0"}, {"width", "9"}, {"height", "9"}, {"fill", "RGB(0,0,255)"}, {"stroke", "RGB(0,0,0)"}},
         FALSE, TRUE, 1},
    };
    for (const Case& c : cases) {
        CDiagramObject* o = Build(c.tag, c.attrs);
        ASSERT_NE(o, nullptr) << c.tag;
        EXPECT_EQ(o->m_bNoOutline, c.noOutline) << c.tag;
        EXPECT_EQ(o->m_bFilled, c.filled) << c.tag;
        if (c.fillType > 0) {
            EXPECT_EQ(o->m_nFillType, c.fillType) << c.tag;
        }
    }
    auto* red = Build("polygon", {{"points", "0,0,9,0,9,9,"}, {"fill", "RGB(255,0,0)"}});
    EXPECT_EQ(red->m_clrFill, 0x0000FFu);
    // Polylines, lines, ellipses and Bezier chains keep the outline their constructors give.
    for (const char* tag : {"polyline", "line", "ellipse", "besier"}) {
        CDiagramObject* plain = Build(tag, {{"points", "0,0,3,3,6,3,9,0,"}, {"x2", "5"}, {"rx", "3"}, {"ry", "3"}});
        CDiagramObject* fresh = nullptr;
        if (std::string(tag) == "ellipse")
            fresh = new CDrawObject(4, 1, 4, 1.0f, 0, 0, FALSE, 0xDEDEDE, 0, 0, 1, 1);
        else {
            std::vector<Gdiplus::PointF> p = {{0, 0}, {1, 1}};
            fresh = new CCurveObject(p.data(), 2, 4, 0, 1.0f, 0, 0, 0xDEDEDE);
        }
        ASSERT_NE(plain, nullptr) << tag;
        if (std::string(tag) != "besier") {
            EXPECT_EQ(plain->m_bNoOutline, fresh->m_bNoOutline) << tag;
        } else {
            EXPECT_FALSE(plain->m_bNoOutline);
        }
        delete fresh;
    }
}

TEST_F(MetafileBuilding, GeometryIsTruncatedAsTheElementsGiveIt)
{
    auto* rect = Build("rect", {{"x", "10.7"}, {"y", "1"}, {"width", "5.6"}, {"height", "2"}});
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->m_rcBounds.left, 10);
    EXPECT_EQ(rect->m_rcBounds.right, 15);
    auto* ellipse = Build("ellipse", {{"cx", "20"}, {"cy", "10"}, {"rx", "5.5"}, {"ry", "2"}});
    EXPECT_EQ(ellipse->m_rcBounds, CRect(14, 8, 25, 12));
    auto* closed = dynamic_cast<CCurveObject*>(Build("polyline", {{"points", "10.2,20.9,30,40,10.8,20.1,"}}));
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(closed->m_bClosed);
    auto* open = dynamic_cast<CCurveObject*>(Build("polyline", {{"points", "10.2,20.9,30,40,11.8,20.1,"}}));
    EXPECT_FALSE(open->m_bClosed);
    EXPECT_EQ(Build("polygon", {{"points", "1,1,"}}), nullptr);
    auto* text = dynamic_cast<CTextObject*>(Build("text", {{"x", "5"}, {"y", "6"}, {"text", "Hi"}}));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_nFontSize, 13);
    EXPECT_EQ(text->m_strFontFace.ToQString(), QStringLiteral("arial"));
    EXPECT_EQ(text->m_rcBounds, CRect(5, 6, 205, 26));
}

TEST_F(MetafileBuilding, PathsAreTypedCurvesAndABadOneWarnsOncePerImport)
{
    auto* path = dynamic_cast<CCurveObject*>(Build("path", {{"points", "10,20,30,20,30,50,"}, {"pathtype", "0,1,129,"},
                                                            {"stroke", "RGB(0,0,0)"}}));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->m_rcBounds, CRect(10, 20, 30, 50));
    ASSERT_EQ(path->m_nPoints, 3);
    EXPECT_FLOAT_EQ(path->m_pPoints[0].X, 0);
    EXPECT_FLOAT_EQ(path->m_pPoints[2].Y, 30);
    EXPECT_EQ(path->m_pTypes[2], 129);
    EXPECT_TRUE(path->m_bClosed);
    EXPECT_FALSE(path->m_bNoOutline);
    EXPECT_TRUE(m_messages.empty());
    // Three broken paths in one import: one message, nothing built.
    CElementList list;
    for (const char* types : {"0,1,", "0,", "0,1,1,1,"}) {
        list.push_back(std::make_unique<CElement>(QStringLiteral("path")));
        list.back()->AddAttribute(QStringLiteral("points"), QStringLiteral("1,1,2,2,3,3,"));
        list.back()->AddAttribute(QStringLiteral("pathtype"), QLatin1String(types));
    }
    const qsizetype before = m_view.m_objects.GetCount();
    RunImportFrame(m_view, m_page, list, kMetafileImportRows);
    EXPECT_EQ(m_view.m_objects.GetCount(), before);
    EXPECT_EQ(m_messages, std::vector<std::string>{"oooops, something wrong!"});
    // Types a path cannot hold are made sound: a start point first, whole Bezier segments.
    auto* mended = dynamic_cast<CCurveObject*>(
        Build("path", {{"points", "0,0,1,1,2,2,3,3,"}, {"pathtype", "1,3,3,7,"}}));
    ASSERT_NE(mended, nullptr);
    EXPECT_EQ(std::vector<BYTE>(mended->m_pTypes, mended->m_pTypes + 4), (std::vector<BYTE>{0, 1, 1, 1}));
}

TEST_F(MetafileBuilding, AnImportThatBuildsNothingStillCountsOneStep)
{
    CElementList none;
    RunImportFrame(m_view, m_page, none, kMetafileImportRows);
    EXPECT_EQ(m_view.m_undoActions, std::vector<int32_t>{4});
    EXPECT_EQ(m_view.m_undoStepsEnded, 1);
}

namespace {

QString Fixture(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/data/formats")).filePath(QLatin1String(name));
}

} // namespace

// tools/metafile-fixture.svg saved by Inkscape 1.2 as EMF and as placeable WMF: a red
// outlined rectangle, a blue ellipse, a green triangle and a yellow outlined curved shape.
TEST_F(MetafileBuilding, DrawingsWrittenByInkscapeImportWithTheirKindsAndBounds)
{
    struct Expected {
        int32_t curveKind;
        CRect bounds;
        COLORREF fill;
        BOOL outline;
    };
    // The EMF sets no extents, so it is mapped by 1000/8800 from its 12.5 units a pixel.
    const std::vector<Expected> emf = {{13, CRect(14, 14, 99, 71), 0x0000FF, TRUE},
                                       {13, CRect(127, 14, 241, 71), 0xFF0000, FALSE},
                                       {13, CRect(28, 113, 113, 184), 0x00FF00, FALSE},
                                       {13, CRect(156, 85, 269, 184), 0x00FFFF, TRUE}};
    // The placeable WMF maps its window onto its picture: the drawing's own pixels.
    const std::vector<Expected> wmf = {{4, CRect(10, 10, 70, 50), 0x0000FF, TRUE},
                                       {4, CRect(90, 10, 170, 50), 0xFF0000, FALSE},
                                       {4, CRect(20, 80, 80, 130), 0x00FF00, FALSE},
                                       {4, CRect(110, 65, 190, 130), 0x00FFFF, TRUE}};
    for (const auto& [file, expected] : {std::pair{"inkscape-shapes.emf", emf}, std::pair{"inkscape-shapes.wmf", wmf}}) {
        CMetafileImport reader;
        reader.Import(CString(Fixture(file)));
        reader.Clear();
        const qsizetype before = m_view.m_objects.GetCount();
        RunImportFrame(m_view, m_page, reader.m_elements, kMetafileImportRows);
        ASSERT_EQ(m_view.m_objects.GetCount() - before, qsizetype(expected.size())) << file;
        POSITION pos = m_view.m_objects.FindIndex(before);
        for (const Expected& e : expected) {
            auto* curve = dynamic_cast<CCurveObject*>(static_cast<CDiagramObject*>(m_view.m_objects.GetNext(pos)));
            ASSERT_NE(curve, nullptr) << file;
            EXPECT_EQ(curve->m_nCurveKind, e.curveKind) << file;
            EXPECT_EQ(curve->m_rcBounds, e.bounds) << file;
            EXPECT_TRUE(curve->m_bFilled) << file;
            EXPECT_EQ(curve->m_clrFill, e.fill) << file;
            EXPECT_EQ(!curve->m_bNoOutline, e.outline) << file;
        }
    }
    EXPECT_TRUE(m_messages.empty());
}

// Office suites select each new pen or brush and only then delete the one it replaces.
TEST_F(MetafileBuilding, PensAndBrushesReplacedBeforeTheirDeletionKeepTheirInk)
{
    CMetafileImport reader;
    reader.Import(CString(Fixture("hand-pen-swaps.wmf")));
    reader.Clear();
    const qsizetype before = m_view.m_objects.GetCount();
    RunImportFrame(m_view, m_page, reader.m_elements, kMetafileImportRows);
    struct Expected {
        BOOL filled;
        COLORREF fill;
        BOOL outline;
        COLORREF line;
    };
    const Expected expected[] = {
        {TRUE, RGB(0, 255, 0), TRUE, RGB(255, 0, 0)},       // the first pen and brush
        {TRUE, RGB(255, 0, 255), TRUE, RGB(0, 0, 255)},     // after both were replaced
        {TRUE, RGB(255, 0, 255), TRUE, RGB(0, 0, 255)},
        {TRUE, RGB(255, 0, 255), FALSE, 0},                 // the selected pen deleted
    };
    ASSERT_EQ(m_view.m_objects.GetCount() - before, qsizetype(std::size(expected)));
    POSITION pos = m_view.m_objects.FindIndex(before);
    for (const Expected& e : expected) {
        const auto* o = static_cast<CDiagramObject*>(m_view.m_objects.GetNext(pos));
        const size_t i = size_t(&e - expected);
        EXPECT_EQ(o->m_bFilled, e.filled) << i;
        EXPECT_EQ(o->m_clrFill, e.fill) << i;
        EXPECT_EQ(!o->m_bNoOutline, e.outline) << i;
        if (e.outline) {
            EXPECT_EQ(o->m_clrLine, e.line) << i;
        }
        // Painted, the shape's middle has its fill's ink.
        const CRect& b = o->m_rcBounds;
        Gdiplus::Bitmap bitmap(b.right + 10, b.bottom + 10);
        Gdiplus::Graphics graphics(&bitmap);
        graphics.Clear(Gdiplus::Color(0xFFFFFFFFu));
        const_cast<CDiagramObject*>(o)->DrawToGraphics(&graphics);
        const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2 + (i == 2 ? (b.bottom - b.top) / 4 : 0);
        EXPECT_EQ(PixelAt(bitmap, cx, cy) & 0xFFFFFFu, Gdiplus::Color::FromCOLORREF(e.fill, 255).GetValue() & 0xFFFFFFu)
            << i;
    }
}

TEST(MetafilePictures, InkscapeDrawingsPlayAtTheirNaturalSize)
{
    struct Probe {
        int x, y;
        Gdiplus::ARGB colour;
    };
    const Probe probes[] = {{40, 30, 0xFFFF0000}, {130, 30, 0xFF0000FF}, {50, 100, 0xFF00FF00},
                            {150, 110, 0xFFFFFF00}, {95, 140, 0}, {10, 10, 0xFF000000}};
    for (const char* file : {"inkscape-shapes.emf", "inkscape-shapes.wmf"}) {
        Gdiplus::Metafile picture(Fixture(file));
        ASSERT_TRUE(picture.IsValid()) << file;
        EXPECT_NEAR(int(picture.GetWidth()), 200, 1) << file;
        EXPECT_NEAR(int(picture.GetHeight()), 150, 1) << file;
        Gdiplus::Bitmap bitmap(200, 150);
        {
            Gdiplus::Graphics g(&bitmap);
            EXPECT_EQ(g.DrawImage(&picture, 0, 0, int(picture.GetWidth()), int(picture.GetHeight())), Gdiplus::Ok);
        }
        for (const Probe& p : probes) {
            Gdiplus::Color c;
            bitmap.GetPixel(p.x, p.y, &c);
            EXPECT_EQ(c.GetValue(), p.colour) << file << " at " << p.x << "," << p.y;
        }
    }
}

// What the recording device writes, the reader reads back in page coordinates: a drawing
// recorded as a page is saved reads its shapes back where they were drawn.
TEST_F(MetafileBuilding, ARecordedDrawingReadsBackWhereItWasDrawn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recorded.emf"));
    {
        Gdiplus::Metafile recording(path, static_cast<HDC>(nullptr));
        Gdiplus::Graphics g(&recording);
        g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
        g.FillRectangle(&red, 40, 30, 100, 50);
        Gdiplus::Pen blue(Gdiplus::Color(255, 0, 0, 255), 2);
        g.DrawEllipse(&blue, 200, 100, 80, 60);
    }
    CMetafileImport reader;
    reader.Import(CString(path));
    reader.Clear();
    RunImportFrame(m_view, m_page, reader.m_elements, kMetafileImportRows);
    ASSERT_EQ(m_view.m_objects.GetCount(), 2);
    auto* fill = static_cast<CDiagramObject*>(m_view.m_objects.GetHead());
    auto* outline = static_cast<CDiagramObject*>(m_view.m_objects.GetTail());
    EXPECT_EQ(fill->m_rcBounds, CRect(40, 30, 140, 80));
    EXPECT_TRUE(fill->m_bFilled);
    EXPECT_EQ(fill->m_clrFill, 0x0000FFu);
    EXPECT_TRUE(fill->m_bNoOutline);
    EXPECT_EQ(outline->m_rcBounds, CRect(200, 100, 280, 160));
    EXPECT_FALSE(outline->m_bFilled);
    EXPECT_FALSE(outline->m_bNoOutline);
    EXPECT_EQ(outline->m_clrLine, 0xFF0000u);
}

namespace {

using WmfRecords = std::vector<std::pair<uint16_t, std::vector<uint16_t>>>;

// A plain WMF of the given records (each its function and parameter words) after a window
// of `window` x `window`.
std::vector<uint8_t> WmfOf(const WmfRecords& records, uint16_t window = 1000)
{
    std::vector<uint16_t> words = {1, 9, 0x0300, 0, 0, 0, 0, 0, 0, 5, 0, 0x020C, window, window};
    for (const auto& [function, params] : records) {
        const uint32_t size = uint32_t(3 + params.size());
        words.insert(words.end(), {uint16_t(size & 0xFFFF), uint16_t(size >> 16), function});
        words.insert(words.end(), params.begin(), params.end());
    }
    words.insert(words.end(), {3, 0, 0});
    std::vector<uint8_t> bytes;
    for (uint16_t w : words)
        PutU16(bytes, w);
    return bytes;
}

// The same with a placeable header: a picture of `window` hundredths of a millimetre square.
std::vector<uint8_t> PlaceableWmfOf(const WmfRecords& records, uint16_t window)
{
    std::vector<uint8_t> bytes;
    for (uint16_t w : {0xCDD7, 0x9AC6, 0, 0, 0, int(window), int(window), 2540, 0, 0, 0})
        PutU16(bytes, uint16_t(w));
    const std::vector<uint8_t> wmf = WmfOf(records, window);
    bytes.insert(bytes.end(), wmf.begin(), wmf.end());
    return bytes;
}

// META_TEXTOUT of "Hi" at (100, 200): count, the bytes padded to words, y, x.
const std::pair<uint16_t, std::vector<uint16_t>> kWmfText = {0x0521, {2, uint16_t('H' | 'i' << 8), 200, 100}};

// Hundredths of a millimetre, 2540 to the inch on 96 pixels, as office suites map their pictures.
void OfficeMapping(EmfWriter& w)
{
    w.SetMapMode(8);
    w.SetViewportExt(96, 96);
    w.SetWindowExt(2540, 2540);
    w.SetViewportOrg(0, 0);
    w.SetWindowOrg(0, 0);
}

} // namespace

TEST_F(MetafileReading, DrawingsAsOfficeSuitesWriteThemComeInWholeOrSayWhatWasLeftOut)
{
    const QString textCut =
        QStringLiteral("The drawing's text was left out: metafile imports bring in shapes, lines and paths only.");
    // A square icon as office suites write it: hundredths of a millimetre, 2540 to the inch
    // on 96 pixels, the picture 224 by 234 pixels from the window's origin.
    auto icon = [](bool withText) {
        EmfWriter w;
        OfficeMapping(w);
        w.SelectObject(w.CreateBrush(0, RGB(0, 0, 255)));
        w.AddPoly(EMR_POLYGON16, {{133, 0}, {6060, 0}, {6060, 6192}, {133, 6192}});
        if (withText)
            w.AddTextOut({1000, 3000}, u"Icon");
        return w.Finish({0, 0, 234, 234}, {0, 0, 6222, 6222});
    };
    // The icon as an office suite writes a picture larger than its frame: drawn 224 by 255
    // pixels about the frame's middle, then clipped to the frame inside saved states, a
    // state restored after each shape. Beside it shapes wholly inside, crossing and outside
    // the frame.
    auto clippedIcon = [] {
        EmfWriter w;
        OfficeMapping(w);
        w.SaveDC();
        w.AddBox(EMR_INTERSECTCLIPRECT, {0, 0, 6192, 6192});
        w.SaveDC();
        w.SaveDC();
        w.SelectObject(w.CreateBrush(0, RGB(61, 174, 233)));
        w.SelectObject(w.CreatePen(5, 0, RGB(255, 255, 255)));
        w.AddWords(EMR_BEGINPATH, {});
        w.AddWords(EMR_MOVETOEX, {400, uint32_t(-265)});
        w.AddWords(EMR_LINETO, {5793, uint32_t(-265)});
        w.AddPoly(EMR_POLYBEZIERTO16, {{5940, -265}, {6060, -145}, {6060, 2}});
        w.AddWords(EMR_LINETO, {6060, 6216});
        w.AddPoly(EMR_POLYBEZIERTO16, {{6060, 6363}, {5940, 6483}, {5793, 6483}});
        w.AddWords(EMR_LINETO, {400, 6483});
        w.AddPoly(EMR_POLYBEZIERTO16, {{253, 6483}, {133, 6363}, {133, 6216}});
        w.AddWords(EMR_LINETO, {133, 2});
        w.AddPoly(EMR_POLYBEZIERTO16, {{133, -145}, {253, -265}, {400, -265}});
        w.AddWords(EMR_CLOSEFIGURE, {});
        w.AddWords(EMR_ENDPATH, {});
        w.AddWords(EMR_FILLPATH, {0, 0, 0, 0});
        w.RestoreDC(-1);
        w.SaveDC();
        w.AddBox(EMR_ELLIPSE, {1270, 1270, 3810, 3810});
        w.AddBox(EMR_ELLIPSE, {4000, 2553, 6540, 5093});
        // Below the frame: a player paints none of it.
        w.AddPoly(EMR_POLYGON16, {{1000, 6300}, {2000, 6300}, {1500, 6480}});
        // A ring with a hole, cut at the frame's left edge.
        w.AddPolyPoly(EMR_POLYPOLYGON16, {4, 4},
                      {{-265, 2540}, {1000, 2540}, {1000, 3810}, {-265, 3810}, {0, 2800}, {700, 2800}, {700, 3500}, {0, 3500}});
        w.RestoreDC(-1);
        w.RestoreDC(-1);
        w.RestoreDC(-1);
        return w.Finish({0, 0, 234, 234}, {0, 0, 6222, 6222});
    };
    // Clipping at a unit to a pixel: lines are cut into the pieces inside, rectangles stay
    // rectangles, and a region set to none lets the whole drawing through again.
    auto clippedLines = [] {
        EmfWriter w;
        w.SetWindowExt(100, 100);
        w.SetViewportExt(100, 100);
        w.AddBox(EMR_INTERSECTCLIPRECT, {0, 0, 200, 200});
        w.SelectObject(w.CreatePen(0, 1, RGB(0, 0, 0)));
        w.SelectObject(w.CreateBrush(0, RGB(255, 0, 0)));
        w.AddPoly(EMR_POLYLINE16, {{20, 50}, {50, -50}, {80, 50}});
        w.AddBox(EMR_RECTANGLE, {-10, 10, 50, 60});
        w.AddPoly(EMR_POLYGON16, {{100, -20}, {150, -20}, {150, 30}});
        w.AddWords(EMR_EXTSELECTCLIPRGN, {0, 5});
        w.AddPoly(EMR_POLYGON16, {{100, -20}, {150, -20}, {150, 30}});
        return w.Finish({0, 0, 200, 200}, {0, 0, 5292, 5292});
    };
    // The office suite's WMF of the clipped icon: one polygon inside the clip, and again
    // after the state is restored (the conversion maps the picture onto whole pixels).
    const std::vector<uint16_t> wmfIcon = {4, 133, uint16_t(-265), 6060, uint16_t(-265), 6060, 6483, 133, 6483};
    const WmfRecords clippedWmf = {{0x001E, {}},                           // META_SAVEDC
                                   {0x0416, {6192, 6192, 0, 0}},           // META_INTERSECTCLIPRECT
                                   {0x02FC, {0, 0xAE3D, 0x00E9, 0}},       // META_CREATEBRUSHINDIRECT
                                   {0x012D, {0}},                          // META_SELECTOBJECT
                                   {0x0324, wmfIcon},                      // META_POLYGON
                                   {0x0127, {uint16_t(-1)}},               // META_RESTOREDC
                                   {0x0324, wmfIcon}};
    auto textOnly = [](const std::u16string& text) {
        EmfWriter w;
        w.SelectObject(w.CreateFont(-16, 400, false, u"Arial"));
        w.AddTextOut({100, 200}, text);
        return w.Finish({0, 0, 100, 30}, {0, 0, 2646, 794});
    };
    struct Case {
        const char* what;
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<CRect> bounds;   // of the objects built, in order
        QString cut;                 // the report's line; empty: the whole file came in
        double aspect = 0;           // of the first object; 0: not pinned
    };
    const Case cases[] = {
        {"a square icon keeps its aspect and its top at the window's origin", "icon.emf", icon(false),
         {CRect(5, 0, 229, 234)}, "", 0.957},
        {"an icon with a caption builds its shapes and says the text was left out", "caption.emf", icon(true),
         {CRect(5, 0, 229, 234)}, textCut, 0.957},
        {"an icon drawn past its frame and clipped to it comes in as a player paints it", "clipped.emf",
         clippedIcon(),
         {CRect(5, 0, 229, 234), CRect(48, 48, 144, 144), CRect(151, 96, 234, 192), CRect(0, 96, 37, 144)},
         "", 0.957},
        {"the clipped icon as a placeable WMF, whole again once the state is restored", "clipped.wmf",
         PlaceableWmfOf(clippedWmf, 6192), {CRect(5, 0, 229, 234), CRect(5, -10, 229, 244)}, "", 0.957},
        {"lines are cut into their pieces inside the clip until the clip is taken away", "lines.emf",
         clippedLines(),
         {CRect(20, 0, 35, 50), CRect(65, 0, 80, 50), CRect(0, 10, 50, 60), CRect(120, 0, 150, 30),
          CRect(100, -20, 150, 30)},
         ""},
        {"a drawing of text alone builds nothing and says why", "text.emf", textOnly(u"Only words"), {}, textCut},
        {"a text record without characters leaves nothing out", "empty-text.emf", textOnly(u""), {}, ""},
        {"a WMF of text alone says so too", "text.wmf", WmfOf({kWmfText}), {}, textCut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CZeltoView page;
        ImportReport report;
        ImportMetafileInto(page, CString(Write(QLatin1String(c.name), c.bytes)), &report);
        ASSERT_EQ(size_t(page.m_objects.GetCount()), c.bounds.size());
        POSITION pos = page.m_objects.GetHeadPosition();
        for (const CRect& expected : c.bounds) {
            const CRect b = static_cast<CDiagramObject*>(page.m_objects.GetNext(pos))->m_rcBounds;
            EXPECT_EQ(b, expected);
            if (c.aspect > 0 && &expected == &c.bounds.front()) {
                EXPECT_NEAR(double(b.Width()) / b.Height(), c.aspect, 0.005);
            }
        }
        EXPECT_FALSE(report.IsRefused());
        EXPECT_EQ(report.Cuts(), c.cut.isEmpty() ? QStringList() : QStringList{c.cut});
    }
}
