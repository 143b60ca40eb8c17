// Painting of the shape: the common kinds 1 to 11 probed on offscreen pictures filled and
// outlined, the fills by type, the drop and soft shadows by direction, and the calling rules of
// the paint dispatch, the effect switch, the lens, the page clip and the bevel.
#include "shapes/CDrawObject.h"

#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"
#include "support/FakePageView.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using Gdiplus::Color;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::GraphicsRecorder;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr QRgb kOpaqueBlue = 0xFF0000FFu;
constexpr QRgb kOpaqueRed = 0xFFFF0000u;
constexpr QRgb kOpaqueBlack = 0xFF000000u;

// A page view whose page clip rectangle the test sets.
class ClipPageView : public FakePageView {
public:
    CRect GetPageClipRect() const override { return m_rcClip; }
    void BuildLensMetafile(CDiagramObject*) override { ++m_nLensRecordings; }
    CRect m_rcClip;
    int m_nLensRecordings = 0;
};

class ShapePaintingTest : public ::testing::Test {
protected:
    // A shape of group 4 over (20, 20)-(180, 140): black 3-unit outline, blue fill when filled.
    static CDrawObject Shape(int32_t kind, BOOL bFilled = TRUE, int32_t category = 1, int32_t group = 4)
    {
        return CDrawObject(group, category, kind, 3.0f, 0, RGB(0, 0, 0), bFilled, kBlue, 20, 20, 180, 140);
    }

    // The shape painted as the page view paints it, on a transparent 220 x 180 picture.
    static QImage Paint(CDrawObject& shape)
    {
        QImage image(220, 180, QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        CDC dc;
        dc.AttachImage(&image);
        shape.Draw(&dc);
        dc.EndPainting();
        return image;
    }

    // The drawing calls (fills and strokes) of one paint, in order.
    static std::vector<GraphicsCall> Record(const std::function<void(Gdiplus::Graphics*)>& paint)
    {
        GraphicsRecorder recorder;
        {
            Gdiplus::Graphics graphics(&recorder, 400, 400);
            paint(&graphics);
        }
        std::vector<GraphicsCall> drawing;
        for (const GraphicsCall& call : recorder.Calls())
            if (call.name.startsWith("Fill") || call.name.startsWith("Draw"))
                drawing.push_back(call);
        return drawing;
    }
    // The body as printing and exports paint it.
    static std::vector<GraphicsCall> Record(CDrawObject& shape)
    {
        return Record([&](Gdiplus::Graphics* g) { shape.DrawToGraphics(g); });
    }

    static std::vector<QString> Names(const std::vector<GraphicsCall>& calls)
    {
        std::vector<QString> names;
        for (const GraphicsCall& c : calls)
            names.push_back(c.name);
        return names;
    }

    ClipPageView m_view;
};

// Where each kind over (20, 20)-(180, 140) with its default parameters is surely inside, on
// its outline (a 3-unit pen) and outside.
struct KindProbes {
    int32_t kind;
    QPoint inside;
    QPoint outline;
    QPoint outside;
};
constexpr int kNone = -1;
const KindProbes kKindProbes[] = {
    {1, {100, 80}, {100, 20}, {10, 10}},     // rectangle: the top side
    {2, {100, 80}, {100, 20}, {21, 21}},     // round rectangle: the corner is cut by a 24-unit arc
    {3, {80, 80}, {80, 20}, {150, 80}},      // circle of 120 squared into the left
    {4, {100, 80}, {100, 20}, {25, 25}},     // ellipse: top of the 160 x 120 ellipse
    {5, {100, 80}, {100, 128}, {25, 25}},    // pentagon, corner up: the bottom edge at 128.5
    {6, {100, 80}, {100, 20}, {22, 22}},     // race track: the straight top between the caps
    {7, {100, 80}, {60, 50}, {25, 25}},      // rhombus: the upper left edge
    {8, {100, 110}, {100, 139}, {25, 25}},   // rounded triangle: the bottom side
    {9, {100, 80}, {100, 28}, {25, 25}},     // hexagon, flat top at 28.04
    {10, {100, 80}, {100, 20}, {25, 25}},    // parallelogram slanted by 0.2 of the width
    {11, {100, 80}, {100, 24}, {45, 25}},    // octagon, flat top at 24.57
};

// A probe pixel shows no stroke of the black pen: empty, or with some of the blue fill.
bool NoStroke(QRgb p) { return qAlpha(p) == 0 || qBlue(p) > 0; }

TEST_F(ShapePaintingTest, CommonKindsOneToElevenFilledAndOutlined)
{
    for (const KindProbes& k : kKindProbes) {
        CDrawObject shape = Shape(k.kind);
        const QImage image = Paint(shape);
        EXPECT_EQ(image.pixel(k.inside), kOpaqueBlue) << "kind " << k.kind;
        EXPECT_EQ(image.pixel(k.outline), kOpaqueBlack) << "kind " << k.kind;
        EXPECT_EQ(image.pixel(k.outside), 0u) << "kind " << k.kind;
    }
}

TEST_F(ShapePaintingTest, CommonKindsOutlineOnlyAndFillOnly)
{
    for (const KindProbes& k : kKindProbes) {
        CDrawObject outlined = Shape(k.kind, FALSE);
        const QImage lines = Paint(outlined);
        EXPECT_EQ(lines.pixel(k.inside), 0u) << "kind " << k.kind;
        EXPECT_EQ(lines.pixel(k.outline), kOpaqueBlack) << "kind " << k.kind;

        CDrawObject filled = Shape(k.kind);
        filled.m_bNoOutline = TRUE;
        const QImage fill = Paint(filled);
        EXPECT_EQ(fill.pixel(k.inside), kOpaqueBlue) << "kind " << k.kind;
        EXPECT_TRUE(NoStroke(fill.pixel(k.outline))) << "kind " << k.kind;
        EXPECT_EQ(fill.pixel(k.outside), 0u) << "kind " << k.kind;

        // Neither fill nor outline: nothing at all.
        CDrawObject none = Shape(k.kind, FALSE);
        none.m_bNoOutline = TRUE;
        EXPECT_TRUE(Record(none).empty()) << "kind " << k.kind;
    }
}

TEST_F(ShapePaintingTest, LinearAndPathGradientFillsRunFromTheSecondColourToTheFirst)
{
    for (int32_t kind : {1, 4, 9}) {
        // Fill type 2 at angle 0: the second colour at the left, the fill colour at the right,
        // filled whatever the fill flag.
        CDrawObject linear = Shape(kind, FALSE);
        linear.m_nFillType = 2;
        linear.m_clrFill2 = kRed;
        const QImage l = Paint(linear);
        EXPECT_GT(qRed(l.pixel(45, 80)), qBlue(l.pixel(45, 80))) << kind;
        EXPECT_GT(qBlue(l.pixel(155, 80)), qRed(l.pixel(155, 80))) << kind;
        EXPECT_EQ(qAlpha(l.pixel(100, 80)), 255) << kind;

        // Fill type 3, two colours: the second colour in the centre, the fill colour at the rim.
        CDrawObject path = Shape(kind);
        path.m_nFillType = 3;
        path.m_nGradientStyle = 17;
        path.m_clrFill2 = kRed;
        const QImage p = Paint(path);
        EXPECT_GT(qRed(p.pixel(100, 80)), 200) << kind;
        EXPECT_LT(qBlue(p.pixel(100, 80)), 60) << kind;
        EXPECT_GT(qBlue(p.pixel(45, 80)), qRed(p.pixel(45, 80))) << kind;
    }

    // A group-4 shape with fill type 3 is filled only when its fill flag is set.
    CDrawObject unfilled = Shape(1, FALSE);
    unfilled.m_nFillType = 3;
    unfilled.m_nGradientStyle = 17;
    EXPECT_EQ(Paint(unfilled).pixel(100, 80), 0u);
}

TEST_F(ShapePaintingTest, DropShadowMovesByDirection)
{
    // The corners just outside the body on each side; the filled shadow is red.
    const QPoint bottomRight(185, 145), topLeft(15, 15), bottomLeft(15, 145), topRight(185, 15);
    const struct {
        int32_t dir;
        QPoint shadowAt;  // (-1, -1): under the shape
    } cases[] = {
        {1, bottomRight}, {2, topLeft}, {3, bottomLeft}, {4, topRight}, {5, {kNone, kNone}},
        {0, bottomRight}, {9, bottomRight},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Shape(1);
        shape.m_bNoOutline = TRUE;
        shape.m_nEffect = 2;
        shape.m_nShadowDir = c.dir;
        shape.m_nShadowOffsetX = 10;
        shape.m_nShadowOffsetY = 10;
        shape.m_clrShadow = kRed;
        const QImage image = Paint(shape);
        for (const QPoint& corner : {bottomRight, topLeft, bottomLeft, topRight})
            EXPECT_EQ(image.pixel(corner), corner == c.shadowAt ? kOpaqueRed : 0u)
                << "direction " << c.dir << " at " << corner.x() << "," << corner.y();
        EXPECT_EQ(image.pixel(100, 80), kOpaqueBlue) << "the body lies over its shadow";
    }
}

TEST_F(ShapePaintingTest, UnfilledDropShadowIsStrokedInBlackWithTheShadowAlpha)
{
    CDrawObject shape = Shape(1, FALSE);
    shape.m_nEffect = 2;
    shape.m_nShadowDir = 1;
    shape.m_nShadowOffsetX = 10;
    shape.m_nShadowOffsetY = 10;
    shape.m_clrShadow = kRed;
    shape.m_byShadowAlpha = 128;
    const QImage image = Paint(shape);
    // The shadow's bottom side at y = 150, black at alpha 128 (premultiplied).
    EXPECT_EQ(image.pixel(100, 150), 0x80000000u);
    EXPECT_EQ(image.pixel(100, 100), 0u) << "an unfilled shadow is not filled";
    EXPECT_EQ(image.pixel(100, 20), kOpaqueBlack);
}

TEST_F(ShapePaintingTest, SoftShadowSpreadsOnTheSideOfItsDirection)
{
    // Filled: the outline moved by half the offsets and widened by pens up to twice the offset.
    const QPoint bottomRight(197, 157), topLeft(3, 3), bottomLeft(3, 157), topRight(197, 3);
    const struct {
        int32_t dir;
        QPoint shaded;
        QPoint clear;
    } cases[] = {
        {1, bottomRight, topLeft}, {2, topLeft, bottomRight}, {3, bottomLeft, topRight}, {4, topRight, bottomLeft},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Shape(1);
        shape.m_nEffect = 1;
        shape.m_nShadowDir = c.dir;
        shape.m_nShadowOffsetX = 10;
        shape.m_nShadowOffsetY = 10;
        shape.m_clrShadow = kRed;
        shape.m_byShadowAlpha = 60;
        const QImage image = Paint(shape);
        EXPECT_GT(qAlpha(image.pixel(c.shaded)), 0) << "direction " << c.dir;
        EXPECT_EQ(image.pixel(c.clear), 0u) << "direction " << c.dir;
        EXPECT_EQ(image.pixel(100, 80), kOpaqueBlue) << "direction " << c.dir;
    }
}

TEST_F(ShapePaintingTest, EffectsWithoutAShadowStepPaintNoShadow)
{
    for (int32_t effect : {0, 3, 17, -1}) {
        CDrawObject shape = Shape(1);
        shape.m_nEffect = effect;
        shape.m_nShadowDir = 1;
        shape.m_nShadowOffsetX = 10;
        shape.m_nShadowOffsetY = 10;
        shape.m_clrShadow = kRed;
        const std::vector<GraphicsCall> calls = Record(shape);
        ASSERT_EQ(Names(calls), (std::vector<QString>{"FillPath", "DrawPath"})) << effect;
        EXPECT_EQ(calls[0].brushColor, 0xFF0000FFu) << effect;
    }
}

TEST_F(ShapePaintingTest, TheShadowIsPaintedOnceUnderTheBody)
{
    const struct {
        BOOL bFilled;
        std::vector<QString> names;
        Gdiplus::ARGB shadowColour;  // brush of a filled shadow, pen of a stroked one
    } cases[] = {
        {TRUE, {"FillPath", "FillPath", "DrawPath"}, 0xFFFF0000u},  // by the fill painter
        {FALSE, {"DrawPath", "DrawPath"}, 0xFF000000u},             // by the outline painter
    };
    for (int32_t kind = 1; kind <= 11; ++kind)
        for (const auto& c : cases) {
            CDrawObject shape = Shape(kind, c.bFilled);
            shape.m_nEffect = 2;
            shape.m_nShadowOffsetX = 6;
            shape.m_nShadowOffsetY = 4;
            shape.m_clrShadow = kRed;
            const std::vector<GraphicsCall> calls = Record(shape);
            ASSERT_EQ(Names(calls), c.names) << "kind " << kind;
            EXPECT_EQ(c.bFilled ? calls[0].brushColor : calls[0].penColor, c.shadowColour) << "kind " << kind;
        }
}

TEST_F(ShapePaintingTest, RotatedShapesTurnFillShadowAndStrokeAlike)
{
    for (int32_t kind : {1, 4, 7}) {
        CDrawObject plain = Shape(kind);
        GraphicsPath unrotated;
        plain.BuildCommonShapePath(&unrotated, 20, 20, 160, 120);
        Gdiplus::Matrix turn;
        turn.RotateAt(30.0f, PointF(100, 80));
        unrotated.Transform(&turn);

        CDrawObject shape = Shape(kind);
        shape.m_nRotation = 30;
        shape.m_nEffect = 2;
        shape.m_nShadowOffsetX = 6;
        shape.m_nShadowOffsetY = 4;
        const std::vector<GraphicsCall> calls = Record(shape);
        ASSERT_EQ(calls.size(), 3u) << kind;
        const std::vector<PointF>& body = calls[1].points;
        ASSERT_EQ(body.size(), unrotated.Points().size()) << kind;
        for (size_t i = 0; i < body.size(); ++i) {
            EXPECT_NEAR(body[i].X, unrotated.Points()[i].X, 0.01f) << kind;
            EXPECT_NEAR(body[i].Y, unrotated.Points()[i].Y, 0.01f) << kind;
            EXPECT_NEAR(calls[0].points[i].X, body[i].X + 6.0f, 0.01f) << "the shadow, kind " << kind;
            EXPECT_NEAR(calls[0].points[i].Y, body[i].Y + 4.0f, 0.01f) << "the shadow, kind " << kind;
        }
        EXPECT_EQ(calls[2].points, body) << "the stroke, kind " << kind;
    }
}

TEST_F(ShapePaintingTest, GroupsWithoutPaintersDrawNothing)
{
    for (int32_t group : {7, 9, 11, 12, 13, 14, 3, 16, 0}) {
        CDrawObject shape = Shape(1, TRUE, 1, group);
        shape.m_nFillType = 6;
        EXPECT_TRUE(Record(shape).empty()) << group;
    }
    // A category group 4 does not list paints nothing either.
    CDrawObject unlisted = Shape(1, TRUE, 7);
    EXPECT_TRUE(Record(unlisted).empty());
}

// Two paints drew the same: the same calls on the same points with the same colours.
void ExpectSameCalls(const std::vector<GraphicsCall>& a, const std::vector<GraphicsCall>& b, const char* what)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name) << what << " call " << i;
        EXPECT_EQ(a[i].points, b[i].points) << what << " call " << i;
        EXPECT_EQ(a[i].brushColor, b[i].brushColor) << what << " call " << i;
        EXPECT_EQ(a[i].penColor, b[i].penColor) << what << " call " << i;
    }
}

TEST_F(ShapePaintingTest, PatternFillTakesThePlaceOfTheFillPainterAndTheOutlineFollows)
{
    for (int32_t kind : {1, 5, 8}) {
        for (BOOL bFilled : {TRUE, FALSE}) {
            CDrawObject shape = Shape(kind, bFilled);
            shape.m_nFillType = 6;
            CDrawObject patternOnly(shape);
            CDrawObject outlineOnly(shape);
            outlineOnly.m_nFillType = 1;
            outlineOnly.m_bFilled = FALSE;
            std::vector<GraphicsCall> expected = Record([&](Gdiplus::Graphics* g) { patternOnly.FillPattern(*g); });
            ASSERT_FALSE(expected.empty());
            for (const GraphicsCall& c : Record(outlineOnly))
                expected.push_back(c);
            ExpectSameCalls(Record(shape), expected, "pattern, then the outline");
        }
    }
}

TEST_F(ShapePaintingTest, ConicalFillTypeFillsFlatOnlyWhereThePainterHasNoConicalBranch)
{
    // Fill type 7 reaches the fill painter with the solid brush; the race track fills its
    // outline flat with it, the others hand the outline to the conical fill instead.
    for (int32_t kind = 1; kind <= 11; ++kind) {
        CDrawObject shape = Shape(kind);
        shape.m_nFillType = 7;
        shape.m_bNoOutline = TRUE;
        const std::vector<GraphicsCall> calls = Record(shape);
        bool bFlat = false;
        for (const GraphicsCall& c : calls)
            bFlat = bFlat || (c.name == "FillPath" && c.brushType == Gdiplus::BrushTypeSolidColor &&
                              c.brushColor == 0xFF0000FFu && c.points == shape.m_path.Points());
        EXPECT_EQ(bFlat, kind == 6) << "kind " << kind;
    }
}

TEST_F(ShapePaintingTest, CommonKindDispatchEdgeCases)
{
    // Kind 44 paints nothing, not even a pattern; kinds outside 1 to 53 neither.
    for (int32_t kind : {44, 0, 54, -2}) {
        CDrawObject shape = Shape(kind);
        shape.m_nFillType = 6;
        EXPECT_TRUE(Record(shape).empty()) << kind;
    }

    // The gauge (43) is pattern-filled under its outline with fill type 6 and otherwise not
    // filled at all.
    CDrawObject gauge = Shape(43);
    gauge.m_nFillType = 1;
    const std::vector<GraphicsCall> plain = Record(gauge);
    for (const GraphicsCall& c : plain)
        EXPECT_FALSE(c.name == "FillPath" && c.brushColor == 0xFF0000FFu && c.points == gauge.m_path.Points());
    CDrawObject patterned = Shape(43);
    patterned.m_nFillType = 6;
    CDrawObject patternOnly(patterned);
    std::vector<GraphicsCall> expected = Record([&](Gdiplus::Graphics* g) { patternOnly.FillPattern(*g); });
    for (const GraphicsCall& c : plain)
        expected.push_back(c);
    ExpectSameCalls(Record(patterned), expected, "gauge");

    // Widgets paint alike whatever their fill type, fill flag and outline flag.
    for (int32_t kind : {38, 39, 40, 41, 42, 50, 53}) {
        CDrawObject base = Shape(kind);
        const std::vector<GraphicsCall> reference = Record(base);
        for (int32_t fillType : {2, 5, 6}) {
            CDrawObject other = Shape(kind, FALSE);
            other.m_nFillType = fillType;
            other.m_bNoOutline = TRUE;
            ExpectSameCalls(Record(other), reference, "widget");
        }
    }
}

TEST_F(ShapePaintingTest, FamilyRulesChooseTheBrush)
{
    // The rules of the families, on the rectangle's painters: which brush reaches the fill
    // painter (none: not called) and whether the pattern takes its place.
    using Rule = CDrawObject::PaintRule;
    const struct {
        Rule rule;
        int32_t fillType;
        BOOL bFilled;
        BOOL bNoOutline;
        int brushType;  // -1: the fill painter is not called; 99: the pattern fill
        bool bOutline;
    } cases[] = {
        {Rule::Standard, 1, TRUE, FALSE, Gdiplus::BrushTypeSolidColor, true},
        {Rule::Standard, 1, FALSE, FALSE, -1, true},
        {Rule::Standard, 2, FALSE, FALSE, Gdiplus::BrushTypeLinearGradient, true},
        {Rule::Standard, 6, FALSE, FALSE, 99, true},
        {Rule::Standard, 1, TRUE, TRUE, Gdiplus::BrushTypeSolidColor, false},
        {Rule::NoPattern, 6, TRUE, FALSE, Gdiplus::BrushTypeSolidColor, true},
        {Rule::NoPattern, 6, FALSE, FALSE, -1, true},
        {Rule::GradientOrSolid, 2, FALSE, FALSE, Gdiplus::BrushTypeLinearGradient, true},
        {Rule::GradientOrSolid, 6, TRUE, FALSE, Gdiplus::BrushTypeSolidColor, true},
        {Rule::GradientOrSolid, 5, TRUE, FALSE, Gdiplus::BrushTypeSolidColor, true},
        {Rule::Widget, 6, FALSE, TRUE, 0, true},
        {Rule::OutlineOnly, 1, TRUE, FALSE, -1, true},
        {Rule::OutlineOnly, 6, TRUE, TRUE, 99, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        CDrawObject shape = Shape(1, c.bFilled);
        shape.m_nFillType = c.fillType;
        shape.m_bNoOutline = c.bNoOutline;
        Gdiplus::Pen pen(Color(0xFF000000u), 3.0f);
        Gdiplus::SolidBrush solid(Color(0xFF0000FFu));
        Gdiplus::LinearGradientBrush gradient(RectF(0, 0, 100, 100), Color(0xFFFF0000u), Color(0xFF0000FFu), 0.0f);
        const std::vector<GraphicsCall> calls = Record([&](Gdiplus::Graphics* g) {
            shape.PaintPair({g, &pen, &gradient, &solid}, &CDrawObject::FillCommonShapeRectangle,
                            &CDrawObject::DrawCommonShape1To5, c.rule);
        });
        CDrawObject patternOnly = Shape(1);
        const size_t patternCalls = Record([&](Gdiplus::Graphics* g) { patternOnly.FillPattern(*g); }).size();
        const size_t strokes = c.bOutline ? 1 : 0;
        if (c.brushType == -1) {
            EXPECT_EQ(calls.size(), strokes) << "row " << row;
        } else if (c.brushType == 99) {
            EXPECT_EQ(calls.size(), patternCalls + strokes) << "row " << row;
        } else if (c.rule == Rule::Widget) {
            // The rectangle's fill painter without a brush fills nothing; the outline is drawn.
            EXPECT_EQ(calls.size(), strokes) << "row " << row;
        } else {
            ASSERT_EQ(calls.size(), 1 + strokes) << "row " << row;
            EXPECT_EQ(calls[0].name, "FillPath") << "row " << row;
            EXPECT_EQ(calls[0].brushType, c.brushType) << "row " << row;
        }
        if (c.bOutline) {
            EXPECT_EQ(calls.back().name, "DrawPath") << "row " << row;
        }
        ++row;
    }
}

TEST_F(ShapePaintingTest, FloorPlanWallsBecomeFilledAndTheOpenSpacesPatternFilledForGood)
{
    for (int32_t kind = 1; kind <= 8; ++kind) {
        CDrawObject wall = Shape(kind, FALSE, 11, 6);
        wall.m_nFillType = 1;
        wall.m_clrFill = RGB(10, 20, 30);
        wall.m_clrLine2 = RGB(1, 1, 1);
        Record(wall);
        EXPECT_EQ(wall.m_bFilled, kind <= 6 ? TRUE : FALSE) << kind;
        const bool bOpen = kind >= 4 && kind <= 6;
        EXPECT_EQ(wall.m_nFillType, bOpen ? 6 : 1) << kind;
        EXPECT_EQ(wall.m_clrLine2, bOpen ? RGB(10, 20, 30) : RGB(1, 1, 1)) << kind;
    }
}

TEST_F(ShapePaintingTest, RenderStylesOnADistortedOutlinePaintThePlainBody)
{
    for (int32_t effect = 7; effect <= 14; ++effect) {
        CDrawObject styled = Shape(1);
        styled.m_nEffect = effect;
        styled.m_nDistortion = 5;
        CDrawObject plain(styled);
        plain.m_nEffect = 0;
        ExpectSameCalls(Record([&](Gdiplus::Graphics* g) { styled.DrawRenderStyle(g); }),
                        Record([&](Gdiplus::Graphics* g) { plain.DrawBody(g); }), "distorted");
    }
}

TEST_F(ShapePaintingTest, LensShowsTheContentInsideAnUnfilledOutlineOnly)
{
    for (BOOL bFilled : {FALSE, TRUE}) {
        CDrawObject shape = Shape(4, bFilled);
        auto* recording = new Gdiplus::Bitmap(200, 160);
        {
            Gdiplus::Graphics g(recording);
            g.Clear(Color(0xFFFF0000u));
        }
        shape.m_pLensImage = recording;  // the shape owns it
        shape.m_bLens = TRUE;
        shape.m_fLensZoom = 1.0f;
        const QImage image = Paint(shape);
        EXPECT_EQ(image.pixel(100, 80), bFilled ? kOpaqueBlue : kOpaqueRed) << bFilled;
        EXPECT_EQ(image.pixel(25, 25), 0u) << "the content is clipped to the outline";
    }
    EXPECT_EQ(m_view.m_nLensRecordings, 0) << "a lens with its recording asks for none";

    // Without a recording the page view is asked to make one; the outline is drawn all the same.
    CDrawObject unrecorded = Shape(4, FALSE);
    unrecorded.m_bLens = TRUE;
    unrecorded.m_fLensZoom = 2.0f;
    const QImage image = Paint(unrecorded);
    EXPECT_EQ(m_view.m_nLensRecordings, 1);
    EXPECT_EQ(image.pixel(100, 20), kOpaqueBlack);
}

TEST_F(ShapePaintingTest, PageClipCutsOnlyShapesItOverlaps)
{
    const struct {
        CRect clip;
        QRgb right;  // at (150, 80)
    } cases[] = {
        {CRect(0, 0, 100, 180), 0u},                // overlaps: the right half is cut
        {CRect(300, 300, 400, 400), kOpaqueBlue},  // wholly apart: not clipped at all
        {CRect(), kOpaqueBlue},                     // no page clip
    };
    for (const auto& c : cases) {
        m_view.m_rcClip = c.clip;
        CDrawObject shape = Shape(1);
        const QImage image = Paint(shape);
        EXPECT_EQ(image.pixel(60, 80), kOpaqueBlue);
        EXPECT_EQ(image.pixel(150, 80), c.right) << c.clip.left;
    }
    m_view.m_rcClip = CRect();
}

TEST_F(ShapePaintingTest, BevelSidesLieBetweenTheOutlineAndItsInset)
{
    const struct {
        int32_t offset;
        QRgb side;  // at (25, 80), inside the left side face when there is one
    } cases[] = {{10, kOpaqueRed}, {0, 0u}};
    for (const auto& c : cases) {
        CDrawObject shape = Shape(1);
        shape.m_nEffect = 9;
        shape.m_clrShadow = kRed;
        shape.m_nShadowOffsetX = c.offset;
        shape.m_nShadowOffsetY = c.offset;
        const QImage image = Paint(shape);
        if (c.side) {
            EXPECT_EQ(image.pixel(25, 80), c.side) << c.offset;
        } else {
            EXPECT_NE(qRed(image.pixel(25, 80)), 255) << "only the top face shows";
        }
        EXPECT_GT(qBlue(image.pixel(100, 80)), 200) << "the top face in the fill colour";
    }
}

TEST_F(ShapePaintingTest, BevelWalksOutlinesOfAnyLengthToTheShorterOne)
{
    const struct {
        int32_t kind;
        float adjust2;
        size_t fills;  // 0: a face per straight segment of both outlines, the closing and top faces
    } cases[] = {
        {1, 0.0005f, 0},  // 1,000 grid bands: an outline of more than 2,000 points
        {9, 0.0f, 0},
        // One-unit corner arcs outside, none on the inset (13 points against 4): the first
        // corner's Bezier face, then the closing and top faces.
        {2, 0.009f, 3},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Shape(c.kind);
        shape.m_nEffect = 9;
        shape.m_nShadowOffsetX = 10;
        shape.m_nShadowOffsetY = 10;
        shape.m_fAdjust2 = c.adjust2;
        shape.m_rcShape = shape.m_rcBounds;
        GraphicsPath outer, inset;
        CDrawObject probe(shape);
        probe.BuildPath(&outer, RectF(20, 20, 160, 120), 0.0f);
        probe.BuildPath(&inset, RectF(30, 30, 140, 100), 0.0f);
        const size_t n = std::min(outer.Points().size(), inset.Points().size());
        size_t faces = 0;
        for (size_t i = 1; i < n; ++i)
            if ((outer.Types()[i] & Gdiplus::PathPointTypePathTypeMask) != Gdiplus::PathPointTypeStart)
                ++faces;
        const std::vector<GraphicsCall> calls = Record([&](Gdiplus::Graphics* g) { shape.DrawBevel(g); });
        size_t fills = 0;
        for (const GraphicsCall& call : calls)
            fills += call.name == "FillPath";
        // Every side face, the closing face and the top face are filled once.
        EXPECT_EQ(fills, c.fills ? c.fills : faces + 2) << "kind " << c.kind;
        EXPECT_GT(fills, c.kind == 1 ? 2000u : 2u) << "kind " << c.kind;
    }
}

TEST_F(ShapePaintingTest, GradientRectangleFollowsTheDropShadow)
{
    const struct {
        int32_t effect;
        int32_t dir;
        RectF rect;
    } cases[] = {
        {0, 1, {11, 9, 178, 142}},  // no drop shadow: grown by the offsets and 5
        {2, 0, {11, 9, 178, 142}},  // direction 0 does not move it
        {2, 1, {7, 3, 178, 142}},   // moved against the shadow
        {2, 2, {15, 15, 178, 142}},
        {2, 3, {15, 3, 178, 142}},
        {2, 4, {7, 15, 178, 142}},
        {2, 5, {15, 15, 170, 130}},  // shrunk by the offsets, then grown
    };
    for (const auto& c : cases) {
        CDrawObject shape = Shape(1);
        shape.m_nEffect = c.effect;
        shape.m_nShadowDir = c.dir;
        shape.m_nShadowOffsetX = 4;
        shape.m_nShadowOffsetY = 6;
        EXPECT_EQ(shape.GetGradientRect(), c.rect) << c.effect << "/" << c.dir;
    }
}

TEST_F(ShapePaintingTest, GradientRectangleOfBoundsAtTheIntLimits)
{
    // An envelope whose points lie beyond the int range gives bounds at the limits: the
    // gradient rectangle spans them without an overflow on the way.
    for (const float left : {-312.0f, -3e9f}) {
        CDrawObject shape = Shape(1);
        shape.m_nEnvelopeMode = 1;
        for (int i = 0; i < 8; ++i)
            shape.m_ptEnvelope[i] = PointF(i % 2 ? 3e9f : left, i < 4 ? 10.0f : 90.0f);
        const RectF r = shape.GetGradientRect();
        EXPECT_LE(r.X, std::max(left, -2147483648.0f)) << left;
        EXPECT_GE(r.GetRight(), 2147483647.0f) << left;
        EXPECT_LE(r.Y, 10.0f) << left;
        EXPECT_GE(r.GetBottom(), 90.0f) << left;
    }
}

TEST_F(ShapePaintingTest, TwoColourBlendByGradientStyle)
{
    const struct {
        int32_t style;
        int32_t mid1;
        int32_t mid2;
        float factors[3];
        float positions[3];
    } cases[] = {
        {1, 50, 50, {0, 0.5f, 1}, {0, 0.5f, 1}},
        {10, 50, 50, {0, 0.5f, 0}, {0, 0.5f, 1}},   // 10, 12, 14: back to the first colour
        {14, 50, 50, {0, 0.5f, 0}, {0, 0.5f, 1}},
        {9, 50, 50, {1, 0.5f, 1}, {0, 0.5f, 1}},    // 9, 11, 13: from the second colour
        {1, 30, 70, {0, 0.7f, 1}, {0, 0.3f, 1}},    // the middle moved and weighted
        {1, 0, 50, {0, 0.5f, 1}, {0, 0.5f, 1}},     // a middle of 0 keeps 0.5
    };
    for (const auto& c : cases) {
        CDrawObject shape = Shape(1);
        shape.m_nFillType = 2;
        shape.m_nGradientStyle = c.style;
        shape.m_nGradientMid1 = c.mid1;
        shape.m_nGradientMid2 = c.mid2;
        Gdiplus::LinearGradientBrush brush(RectF(0, 0, 10, 10), Color(0xFFFF0000u), Color(0xFF0000FFu), 0.0f);
        shape.SetupGradientBlend(&brush);
        ASSERT_EQ(brush.GetBlendCount(), 3) << c.style;
        float f[3], p[3];
        brush.GetBlend(f, p, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(f[i], c.factors[i]) << c.style << " factor " << i;
            EXPECT_FLOAT_EQ(p[i], c.positions[i]) << c.style << " position " << i;
        }
    }

    // The blend belongs to fill type 2 only.
    CDrawObject solid = Shape(1);
    solid.m_nFillType = 1;
    solid.m_nGradientStyle = 10;
    Gdiplus::LinearGradientBrush brush(RectF(0, 0, 10, 10), Color(0xFFFF0000u), Color(0xFF0000FFu), 0.0f);
    const int32_t before = brush.GetBlendCount();
    solid.SetupGradientBlend(&brush);
    EXPECT_EQ(brush.GetBlendCount(), before);
}

TEST_F(ShapePaintingTest, OutputPaintingStartsFromNoTransformAndHandsTheCallersStateBack)
{
    Gdiplus::Bitmap bitmap(220, 180);
    Gdiplus::Graphics graphics(&bitmap);
    graphics.TranslateTransform(50.0f, 0.0f);
    Gdiplus::Matrix before;
    graphics.GetTransform(&before);
    CDrawObject shape = Shape(1);
    shape.DrawToGraphics(&graphics);
    Gdiplus::Matrix after;
    graphics.GetTransform(&after);
    EXPECT_TRUE(after.Equals(&before)) << "the caller's transform is kept";
    Color c;
    bitmap.GetPixel(30, 80, &c);
    EXPECT_EQ(c.GetValue(), 0xFF0000FFu) << "the shape sits at its own place, not moved by the caller";
    bitmap.GetPixel(200, 80, &c);
    EXPECT_EQ(c.GetAlpha(), 0);
}

TEST_F(ShapePaintingTest, OutputPaintingTurnsTheGradientAboutTheShapeAndSlantsIt)
{
    float m[6];
    const struct {
        int32_t mode;
        int32_t preset;
        int32_t rotation;
        float elements[6];
    } cases[] = {
        {0, 5, 0, {1, 0, 0, 1, 0, 0}},          // no 3D mode: no slant
        {2, 4, 0, {1, 0.1f, 0, 1, 0, 0}},       // presets 4, 6, 9, 14, 17 slant down
        {2, 5, 0, {1, -0.1f, 0, 1, 0, 0}},      // presets 5, 10, 13, 18 slant up
        {2, 7, 0, {1, 0, 0, 1, 0, 0}},          // the other presets do not
        // 90 degrees about the geometry rectangle's centre (50, 50): x' = 100 - y, y' = x.
        {0, 1, 90, {0, 1, -1, 0, 100, 0}},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Shape(1, FALSE);
        shape.m_nFillType = 2;
        shape.m_n3DMode = c.mode;
        shape.m_n3DPreset = c.preset;
        shape.m_nRotation = c.rotation;
        shape.m_rcShape = CRect(0, 0, 100, 100);  // apart from the bounds' centre (100, 80)
        const std::vector<GraphicsCall> calls = Record(shape);
        ASSERT_FALSE(calls.empty());
        ASSERT_EQ(calls[0].brushType, Gdiplus::BrushTypeLinearGradient);
        const auto* brush = static_cast<const Gdiplus::LinearGradientBrush*>(calls[0].brush.get());
        Gdiplus::Matrix transform;
        brush->GetTransform(&transform);
        transform.GetElements(m);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(m[i], c.elements[i], 1e-4f) << c.preset << "/" << c.rotation << " element " << i;
    }
}

TEST_F(ShapePaintingTest, TextureFillLoadsItsPictureOnceAndAMissingFileFillsNothing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("red.png");
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(0xFFFF0000u);
    ASSERT_TRUE(red.save(file));

    CDrawObject textured = Shape(4, FALSE);
    textured.m_nFillType = 5;
    textured.m_strTextureFile = CString(file);
    EXPECT_EQ(Paint(textured).pixel(100, 80), kOpaqueRed);
    Gdiplus::TextureBrush* cached = textured.m_pTextureBrush;
    ASSERT_NE(cached, nullptr);
    Paint(textured);
    EXPECT_EQ(textured.m_pTextureBrush, cached) << "kept for the next paint";

    CDrawObject missing = Shape(4);
    missing.m_nFillType = 5;
    missing.m_strTextureFile = CString(dir.filePath("none.png"));
    const QImage image = Paint(missing);
    EXPECT_EQ(image.pixel(100, 80), 0u);
    EXPECT_EQ(image.pixel(100, 20), kOpaqueBlack) << "the outline is still drawn";
}

TEST_F(ShapePaintingTest, CustomStopsGiveTheLinearGradientItsColours)
{
    CDrawObject shape = Shape(1);
    shape.m_nFillType = 2;
    shape.m_nGradientStyle = 15;
    shape.m_gradient.nCount = 3;
    const Gdiplus::ARGB colours[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    const float positions[3] = {0.0f, 0.4f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        shape.m_gradient.aColors[i] = colours[i];
        shape.m_gradient.aPositions[i] = positions[i];
    }
    Gdiplus::LinearGradientBrush brush(RectF(0, 0, 10, 10), Color(0xFF000000u), Color(0xFFFFFFFFu), 0.0f);
    shape.SetupGradientBlend(&brush);
    ASSERT_EQ(brush.GetInterpolationColorCount(), 3);
    Color got[3];
    float at[3];
    brush.GetInterpolationColors(got, at, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i].GetValue(), colours[i]) << i;
        EXPECT_FLOAT_EQ(at[i], positions[i]) << i;
    }
}

} // namespace
