// Painting a mesh: the plain fill, spots on lone coloured nodes, stroke bundles between joined
// ones, their intensity, the crop rectangle, the edit overlay and the selection handles.
#include "core/ObjectStyleTypes.h"
#include "editing/CMeshObject.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "support/FakePageView.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

using Gdiplus::PointF;

namespace {

constexpr QRgb kOpaqueBlue = 0xFF0000FFu;

class ClipPageView : public FakePageView {
public:
    CRect GetPageClipRect() const override { return m_rcClip; }
    CRect m_rcClip;
};

// A filled blue mesh over a 160 x 100 rectangle at (20, 20) with its first grid: node (r, c)
// at (20 + 80c, 20 + 50r) on the page.
std::unique_ptr<CMeshObject> Mesh(float height = 100.0f)
{
    Gdiplus::GraphicsPath path;
    path.AddRectangle(Gdiplus::RectF(0.0f, 0.0f, 160.0f, height));
    const std::vector<PointF> chain = MeshOutlineOfPath(path);
    auto mesh = std::make_unique<CMeshObject>(chain.data(), int32_t(chain.size()), OBJ_CURVE, 20, 20, 180, 120);
    mesh->InitGrid();
    mesh->m_bFilled = TRUE;
    mesh->m_clrFill = RGB(0, 0, 255);
    return mesh;
}

void Colour(CMeshObject& m, int32_t r, int32_t c, COLORREF colour, int32_t alpha = 255)
{
    MeshNode& n = m.Node(r, c);
    n.bColored = TRUE;
    n.clrColor = colour;
    n.nAlpha = alpha;
}

QImage Paint(CMeshObject& mesh)
{
    QImage image(220, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    CDC dc;
    dc.AttachImage(&image);
    mesh.Draw(&dc);
    dc.EndPainting();
    return image;
}

struct Recorded {
    int spots = 0;                  // path-gradient fills
    std::vector<Gdiplus::GraphicsCall> strokes;   // paths drawn wider than 3
    int fills = 0;                  // solid fills
};

Recorded Record(CMeshObject& mesh)
{
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics(&recorder, 220, 160);
    mesh.DrawBody(graphics);
    Recorded r;
    for (const Gdiplus::GraphicsCall& call : recorder.Named("FillPath")) {
        if (call.brushType == Gdiplus::BrushTypePathGradient)
            ++r.spots;
        else
            ++r.fills;
    }
    for (const Gdiplus::GraphicsCall& call : recorder.Named("DrawPath"))
        if (call.penWidth > 3.0f)
            r.strokes.push_back(call);
    return r;
}

} // namespace

class MeshPaintingTest : public ::testing::Test {
protected:
    ClipPageView m_view;
};

TEST_F(MeshPaintingTest, WithoutColouredNodesOnlyThePlainFillAndTheOutlineArePainted)
{
    auto mesh = Mesh();
    const Recorded r = Record(*mesh);
    EXPECT_EQ(r.fills, 1);
    EXPECT_EQ(r.spots, 0);
    EXPECT_TRUE(r.strokes.empty());
    const QImage image = Paint(*mesh);
    EXPECT_EQ(image.pixel(100, 70), kOpaqueBlue);
    EXPECT_EQ(image.pixel(60, 45), kOpaqueBlue);
    EXPECT_EQ(qAlpha(image.pixel(200, 70)), 0);
}

TEST_F(MeshPaintingTest, ALoneNodeGetsASpotAndJoinedNodesAStrokeBundle)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> red;
        int spots;
        bool strokes;
    } cases[] = {
        {"lone centre", {{1, 1}}, 1, false},
        {"two joined in the middle row", {{1, 1}, {1, 2}}, 0, true},
        {"two apart", {{0, 0}, {2, 2}}, 2, false},
    };
    for (const auto& c : cases) {
        auto mesh = Mesh();
        for (const auto& [r, col] : c.red)
            Colour(*mesh, r, col, RGB(255, 0, 0));
        const Recorded rec = Record(*mesh);
        EXPECT_EQ(rec.spots, c.spots) << c.name;
        EXPECT_EQ(!rec.strokes.empty(), c.strokes) << c.name;
    }
    // The spot is densest on its node; the bundle lies along the row curve between the nodes.
    auto lone = Mesh();
    Colour(*lone, 1, 1, RGB(255, 0, 0));
    const QRgb spot = Paint(*lone).pixel(100, 70);
    EXPECT_GT(qRed(spot), 200);
    EXPECT_LT(qBlue(spot), 60);
    auto joined = Mesh();
    Colour(*joined, 1, 1, RGB(255, 0, 0));
    Colour(*joined, 1, 2, RGB(255, 0, 0));
    const QImage image = Paint(*joined);
    EXPECT_GT(qRed(image.pixel(140, 70)), qBlue(image.pixel(140, 70)));
    EXPECT_EQ(image.pixel(60, 25), kOpaqueBlue);
}

TEST_F(MeshPaintingTest, TheBundleStrokesFallByTheStepAndCountTheirAlphaFromTheStart)
{
    auto mesh = Mesh();
    Colour(*mesh, 1, 1, RGB(255, 0, 0));
    Colour(*mesh, 1, 2, RGB(255, 0, 0));
    const struct {
        int32_t alpha, step;
        int32_t firstAlpha, storedAlpha, storedStep;
        size_t strokes;
    } cases[] = {
        {0, 1, 0, 0, 1, 97},      // spread 100 (the rows above and below): widths 100 .. 4
        {300, 1, 44, 300, 1, 97}, // the alpha counts modulo 256
        {2, 0, 2, 2, 1, 97},      // a step of 0 is used and stored as 1
        {-2, 2, 0, 0, 2, 49},     // a negative alpha as 0
    };
    for (const auto& c : cases) {
        mesh->m_nHorzFillAlpha = c.alpha;
        mesh->m_nHorzFillStep = c.step;
        const Recorded r = Record(*mesh);
        ASSERT_EQ(r.strokes.size(), c.strokes) << c.alpha;
        EXPECT_EQ(r.strokes[0].penWidth, 100.0f);
        EXPECT_EQ(r.strokes[0].penColor >> 24, uint32_t(c.firstAlpha)) << c.alpha;
        EXPECT_EQ(r.strokes[1].penColor >> 24, uint32_t(c.firstAlpha + 1) % 256u) << c.alpha;
        EXPECT_EQ(r.strokes[1].penWidth, 100.0f - float(std::max(c.step, 1)));
        ASSERT_TRUE(r.strokes[0].pen);
        EXPECT_EQ(r.strokes[0].pen->GetStartCap(), Gdiplus::LineCapRound);
        EXPECT_EQ(r.strokes[0].pen->GetEndCap(), Gdiplus::LineCapRound);
        EXPECT_EQ(mesh->m_nHorzFillAlpha, c.storedAlpha);
        EXPECT_EQ(mesh->m_nHorzFillStep, c.storedStep);
    }
    // A spread of 3 or less paints nothing; a mesh without a run leaves its settings alone.
    auto flat = Mesh(3.0f);
    Colour(*flat, 1, 0, RGB(0, 255, 0));
    Colour(*flat, 1, 1, RGB(0, 255, 0));
    EXPECT_TRUE(Record(*flat).strokes.empty());
    auto lone = Mesh();
    Colour(*lone, 1, 1, RGB(255, 0, 0));
    lone->m_nHorzFillStep = -4;
    Record(*lone);
    EXPECT_EQ(lone->m_nHorzFillStep, -4);
}

TEST_F(MeshPaintingTest, ASpotOfANodeAtANegativePositionCentresAtZero)
{
    auto mesh = Mesh();
    Colour(*mesh, 1, 0, RGB(255, 0, 0), 128);
    mesh->Node(1, 0).ptNode = PointF(-10.0f, 50.0f);
    mesh->Node(1, 0).fFocus = 0.25f;
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics(&recorder, 220, 160);
    mesh->DrawBody(graphics);
    const std::vector<Gdiplus::GraphicsCall> fills = recorder.Named("FillPath");
    const Gdiplus::GraphicsCall* spot = nullptr;
    for (const auto& call : fills)
        if (call.brushType == Gdiplus::BrushTypePathGradient)
            spot = &call;
    ASSERT_TRUE(spot && spot->brush);
    const auto* brush = dynamic_cast<const Gdiplus::PathGradientBrush*>(spot->brush.get());
    ASSERT_TRUE(brush);
    PointF centre;
    brush->GetCenterPoint(&centre);
    EXPECT_EQ(centre, PointF(0.0f, 50.0f));
    Gdiplus::Color colour;
    brush->GetCenterColor(&colour);
    EXPECT_EQ(colour.GetAlpha(), 128);
    EXPECT_EQ(colour.GetRed(), 255);
    float fx = 0, fy = 0;
    brush->GetFocusScales(&fx, &fy);
    EXPECT_EQ(fx, 0.25f);
}

TEST_F(MeshPaintingTest, TheCropRectangleClipsThePlainFillOnly)
{
    m_view.m_rcClip = CRect(0, 0, 60, 160);
    auto mesh = Mesh();
    Colour(*mesh, 1, 1, RGB(255, 0, 0));
    const QImage image = Paint(*mesh);
    EXPECT_EQ(image.pixel(25, 25), kOpaqueBlue);
    // Right of the crop no plain fill, but the node's spot and the outline.
    EXPECT_EQ(qAlpha(image.pixel(170, 25)), 0);
    EXPECT_GT(qRed(image.pixel(100, 70)), 200);
    EXPECT_GT(qAlpha(image.pixel(180, 70)), 0);
    m_view.m_rcClip = CRect();
}

TEST_F(MeshPaintingTest, DrawnIntoAGraphicsTheMeshLandsAtItsOwnPlace)
{
    auto mesh = Mesh();
    Gdiplus::Bitmap bitmap(220, 160, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&bitmap);
    graphics.TranslateTransform(50.0f, 30.0f);
    mesh->m_bMeshEdit = TRUE;
    mesh->DrawToGraphics(&graphics);
    Gdiplus::Color c;
    bitmap.GetPixel(30, 30, &c);
    EXPECT_EQ(c.GetValue(), 0xFF0000FFu);
    bitmap.GetPixel(200, 140, &c);
    EXPECT_EQ(c.GetAlpha(), 0);
}

TEST_F(MeshPaintingTest, TheEditOverlayFramesInnerEdgesAndMarksAnchorsAndTheSelection)
{
    auto mesh = Mesh();
    mesh->m_bMeshEdit = TRUE;
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics(&recorder, 220, 160);
    mesh->DrawBody(graphics);
    // Two inner edges per patch, four corner squares per patch and one square per anchor.
    EXPECT_EQ(recorder.Named("DrawBezier").size(), 8u);
    EXPECT_EQ(recorder.Named("DrawRectangle").size(), 16u + 9u);
    EXPECT_TRUE(recorder.Named("FillRectangle").empty());
    // A selected node shows its four handles and the four that face it, once from each of
    // the four patches around it.
    ASSERT_TRUE(mesh->HitTestEditPart(80.0f, 50.0f, true));
    recorder.Clear();
    mesh->DrawBody(graphics);
    EXPECT_EQ(recorder.Named("DrawLine").size(), 4u * 8u);
    EXPECT_EQ(recorder.Named("FillRectangle").size(), 4u * 9u);
}

TEST_F(MeshPaintingTest, TheSelectionHandlesShowOnlyAtZoomsWhoseWholePartIsOne)
{
    auto mesh = Mesh();
    mesh->m_bSelected = TRUE;
    const struct {
        double zoom;
        BOOL output;
        bool handles;
    } cases[] = {{1.0, FALSE, true}, {1.5, FALSE, true}, {0.5, FALSE, false}, {2.0, FALSE, false}, {1.0, TRUE, false}};
    for (const auto& c : cases) {
        m_view.m_dZoom = c.zoom;
        m_view.m_bOutputRender = c.output;
        Gdiplus::GraphicsRecorder recorder;
        Gdiplus::Graphics graphics(&recorder, 220, 160);
        mesh->DrawTracker(graphics);
        EXPECT_EQ(!recorder.Calls().empty(), c.handles) << c.zoom << " " << c.output;
    }
    m_view.m_dZoom = 1.0;
    m_view.m_bOutputRender = FALSE;
}
