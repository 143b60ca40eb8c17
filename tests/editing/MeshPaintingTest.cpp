// Painting a mesh: the plain fill, spots on lone coloured nodes, stroke bundles between joined
// ones, their intensity, the crop rectangle, the edit overlay and the selection handles.
#include "core/ObjectStyleTypes.h"
#include "core/ReducedDetailLayer.h"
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

#include <array>
#include <limits>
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

// A row of 300 nodes with its neighbour rows 2,000 apart: 3,997 strokes along 299 curve pieces
// each, past the bundles' budget, so each two neighbouring strokes are drawn as one of their
// middle width, as opaque as the two over each other. Nodes a billion units apart make the
// strokes so long that the whole bundle is one stroke.
TEST_F(MeshPaintingTest, BundlesPastTheirBudgetDrawNeighbouringStrokesTogether)
{
    auto mesh = Mesh();
    mesh->AllocateNodes(2, 299);
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 299; ++c) {
            MeshNode& n = mesh->Node(r, c);
            n.ptNode = n.ptLeft = n.ptRight = n.ptUp = n.ptDown = PointF(0.5f * float(c), 2000.0f * float(r));
        }
    for (int c = 0; c <= 299; ++c)
        Colour(*mesh, 0, c, RGB(255, 0, 0));
    mesh->m_nHorzFillAlpha = 100;
    mesh->m_nHorzFillStep = 1;
    const Recorded r = Record(*mesh);
    ASSERT_EQ(r.strokes.size(), 1999u);
    EXPECT_EQ(r.strokes[0].penWidth, 3999.0f);
    // 1 - (1 - 100/255)(1 - 101/255) of 255.
    EXPECT_EQ(r.strokes[0].penColor >> 24, 161u);
    EXPECT_EQ(r.strokes[1].penWidth, 3997.0f);
    // The last stroke stands alone: width 4.
    EXPECT_EQ(r.strokes.back().penWidth, 4.0f);

    auto far = Mesh();
    far->AllocateNodes(2, 2);
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 2; ++c) {
            MeshNode& n = far->Node(r, c);
            n.ptNode = n.ptLeft = n.ptRight = n.ptUp = n.ptDown = PointF(1e9f * float(c - 1), 1e9f * float(r));
        }
    for (int c = 0; c <= 2; ++c)
        Colour(*far, 0, c, RGB(255, 0, 0));
    EXPECT_EQ(Record(*far).strokes.size(), 1u);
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

TEST(ReducedDetail, FullResolutionUpToTheBudgetThenFewerPixels)
{
    constexpr double MB = 1024.0 * 1024.0;
    const struct {
        const char* name;
        double pixels, meshPixels, detail;
    } cases[] = {
        {"a few overlaps", 4 * MB, 1 * MB, 1.0},
        {"at the overlap budget", 64 * MB, 1 * MB, 1.0},
        {"four times the overlap budget", 256 * MB, 1 * MB, 0.5},
        {"a small mesh under the floor", 16 * MB, 0.01 * MB, 1.0},
        {"a small mesh four times over the floor", 64 * MB, 0.01 * MB, 0.5},
        {"never below 1/64", 1e30, 1.0, 1.0 / 64.0},
        {"a vast area's budget has a ceiling", 4096 * MB, 1e6 * MB, 0.5},
        {"an endless count", std::numeric_limits<double>::infinity(), 1 * MB, 1.0 / 64.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ReducedDetail::DetailFor(c.pixels, c.meshPixels), c.detail) << c.name;
}

// Every node of a 36 x 36 grid coloured apart and scattered over the whole mesh: each spot
// spans most of it. Drawn four times enlarged the spots fill far more than the budget, so the
// colours go into one picture at a lower resolution, laid over the mesh once and still clipped
// to the outline; it blends as painting each spot on the page does at full resolution.
TEST_F(MeshPaintingTest, SpotsThatEachSpanTheMeshArePaintedTogetherAtALowerResolution)
{
    auto mesh = Mesh();
    constexpr int kLast = 35;
    mesh->AllocateNodes(kLast, kLast);
    uint32_t seed = 7;
    const auto next = [&seed](float range) {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) * range;
    };
    for (int r = 0; r <= kLast; ++r) {
        for (int c = 0; c <= kLast; ++c) {
            MeshNode& n = mesh->Node(r, c);
            n.ptNode = PointF(next(160.0f), next(100.0f));
            n.ptLeft = n.ptRight = n.ptUp = n.ptDown = n.ptNode;
            Colour(*mesh, r, c, RGB(255, 0, (r + c) % 2), 160);
            n.fFocus = 0.5f;
        }
    }
    const auto paint = [&](float scale, Gdiplus::GraphicsRecorder* recorder) {
        QImage image(int(220 * scale), int(160 * scale), QImage::Format_ARGB32_Premultiplied);
        image.fill(0);
        Gdiplus::Graphics graphics(&image, true);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        graphics.ScaleTransform(scale, scale);
        graphics.SetRecorder(recorder);
        mesh->DrawBody(graphics);
        return image;
    };
    Gdiplus::GraphicsRecorder enlargedCalls, plainCalls;
    const QImage enlarged = paint(4.0f, &enlargedCalls);
    const QImage plain = paint(1.0f, &plainCalls);
    const auto spots = [](const Gdiplus::GraphicsRecorder& calls) {
        int n = 0;
        for (const Gdiplus::GraphicsCall& call : calls.Named("FillPath"))
            n += call.brushType == Gdiplus::BrushTypePathGradient;
        return n;
    };
    EXPECT_EQ(spots(enlargedCalls), 0);
    EXPECT_EQ(enlargedCalls.Named("DrawImage").size(), 1u);
    EXPECT_EQ(spots(plainCalls), 36 * 36);
    EXPECT_TRUE(plainCalls.Named("DrawImage").empty());

    // The mesh's inside, mean of each channel, at both sizes.
    const auto mean = [](const QImage& image, int scale) {
        double sum[4] = {};
        int n = 0;
        for (int y = 25 * scale; y < 115 * scale; y += scale)
            for (int x = 25 * scale; x < 175 * scale; x += scale, ++n) {
                const QRgb p = image.pixel(x, y);
                sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p), sum[3] += qAlpha(p);
            }
        return std::array<double, 4>{sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n};
    };
    const auto big = mean(enlarged, 4), small = mean(plain, 1);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(big[size_t(k)], small[size_t(k)], 6.0) << "channel " << k;
    EXPECT_GT(big[0], 200.0);
    EXPECT_EQ(qAlpha(enlarged.pixel(800, 280)), 0);
    EXPECT_EQ(qAlpha(enlarged.pixel(400, 560)), 0);
}

// A dense, well-formed grid keeps every spot at full resolution on the page itself.
TEST_F(MeshPaintingTest, AWellFormedDenseGridPaintsEverySpotItself)
{
    auto mesh = Mesh();
    mesh->AllocateNodes(39, 39);
    for (int r = 0; r <= 39; ++r) {
        for (int c = 0; c <= 39; ++c) {
            MeshNode& n = mesh->Node(r, c);
            n.ptNode = PointF(160.0f * float(c) / 39.0f, 100.0f * float(r) / 39.0f);
            n.ptLeft = n.ptRight = n.ptUp = n.ptDown = n.ptNode;
            Colour(*mesh, r, c, RGB(255, 0, (r + c) % 2), 160);
        }
    }
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics(&recorder, 220, 160);
    mesh->DrawBody(graphics);
    EXPECT_TRUE(recorder.Named("DrawImage").empty());
    EXPECT_EQ(Record(*mesh).spots, 40 * 40);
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

TEST_F(MeshPaintingTest, TheSelectionHandlesShowAtEveryZoomButNotInOutput)
{
    auto mesh = Mesh();
    mesh->m_bSelected = TRUE;
    const struct {
        double zoom;
        BOOL output;
        bool handles;
    } cases[] = {{1.0, FALSE, true}, {1.5, FALSE, true}, {0.5, FALSE, true}, {2.0, FALSE, true}, {1.0, TRUE, false}};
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
