// Table painting on the recording graphics: the soft shadow's steps, the shadow offsets, the
// title bar moved with a shadow, handles at every zoom, the crop clip and the grids.
#include "support/FakePageView.h"
#include "table/CTableObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"

#include <gtest/gtest.h>

using Gdiplus::GraphicsCall;

namespace {

// Holds the calls of a single paint. The tests make a new one for each paint, because counts and
// positions in the call list would otherwise include the earlier calls.
struct Painted {
    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics{&recorder, 600, 600};
};

// Builds a table of 5 rows and 4 columns with default cells. The kind is written straight into the
// field and ApplyDesign is not called, so no preset changes the colours or counts. The counts are
// set before CreateDefaultCells, which makes the cells for them.
std::unique_ptr<CTableObject> Grid(int design, CRect bounds = CRect(100, 50, 300, 175))
{
    auto t = std::make_unique<CTableObject>();
    t->m_nTableKind = design;
    t->m_rcBounds = bounds;
    t->m_nRows = 5;
    t->m_nColumns = 4;
    t->CreateDefaultCells();
    return t;
}

// The device position of a call's first point.
QPointF FirstPoint(const GraphicsCall& call)
{
    // The recorded points are in the table's own coordinates, so they go through the transform
    // that was in force at the call. A call without points makes at() throw.
    return call.worldToDevice.map(QPointF(call.points.at(0).X, call.points.at(0).Y));
}

} // namespace

TEST(TablePainting, SoftShadowStepsAndTheGridMovedByTheDirection)
{
    // The view is not passed to the table, but its zoom, output flag and crop rectangle affect
    // DrawOnView in these tests. It has to exist before the painting and stay alive during it.
    FakePageView view;
    auto t = Grid(1);
    t->m_nEffect = 1;
    t->m_nShadowDir = 1;
    Painted p;
    t->DrawOnView(&p.graphics);
    std::vector<GraphicsCall> fills;
    for (const GraphicsCall& c : p.recorder.Named("FillRectangle"))
        fills.push_back(c);
    // The three shadow steps have to come before the grid's own fill, or they would cover it. The
    // order in this list is therefore part of what is checked, and index 3 has to exist.
    ASSERT_GE(fills.size(), 4u);
    const Gdiplus::ARGB greys[] = {0xFFD4D4D4, 0xFFA8A8A8, 0xFF7F7F7F};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fills[size_t(i)].brushColor, greys[i]) << i;
        // The steps start at the grid's corner, 30 below the top of the bounds, and each moves 2
        // right and 2 down: (100, 80), (102, 82), (104, 84).
        EXPECT_EQ(FirstPoint(fills[size_t(i)]), QPointF(100 + 2 * i, 50 + 30 + 2 * i)) << i;
    }
    // Without the shadow the grid would start at (100, 80). Direction 1 takes 3 from both, which
    // is also why m_fGridY drops from 30 to 27.
    EXPECT_EQ(FirstPoint(fills[3]), QPointF(97, 77)) << "the grid moves 3 up and left";
    EXPECT_FLOAT_EQ(t->m_fGridY, 27.0f);
}

TEST(TablePainting, DirectionFiveLeavesTheGridInPlace)
{
    FakePageView view;
    auto t = Grid(1);
    t->m_nEffect = 1;
    t->m_nShadowDir = 5;
    Painted p;
    t->DrawOnView(&p.graphics);
    EXPECT_FLOAT_EQ(t->m_fGridX, 0.0f);
    EXPECT_FLOAT_EQ(t->m_fGridY, 30.0f);
    // With direction 5 the rectangle gives way and the grid origin stays. Left moves from 0 to 3,
    // and width and height each lose twice 3: 200 to 194 and 105 to 99. The rectangle is changed
    // in place.
    Gdiplus::RectF r(0, -5, 200, 105);
    t->OffsetRectForShadow(r);
    EXPECT_FLOAT_EQ(r.X, 3.0f);
    EXPECT_FLOAT_EQ(r.Width, 194.0f);
    EXPECT_FLOAT_EQ(r.Height, 99.0f);
}

TEST(TablePainting, RectangularTitleMovesWithAShadowAndShapeTwoHasNone)
{
    FakePageView view;
    auto t = Grid(1);
    t->m_nEffect = 1;
    t->m_nTitleShape = 1;
    t->m_clrTitleFill = RGB(0, 0, 255);
    Painted p;
    t->DrawOnView(&p.graphics);
    bool found = false;
    for (const GraphicsCall& c : p.recorder.Named("FillRectangle"))
        if (c.brushColor == 0xFF0000FF) {
            // The bar moves 5 left and 5 up from the bounds' corner (100, 50). The title text
            // moves with it, which shows as -5 in the table's own coordinates.
            EXPECT_EQ(FirstPoint(c), QPointF(95, 45));
            found = true;
        }
    // The position is checked only for fills that match, so without this flag a paint with no
    // title bar at all would pass.
    EXPECT_TRUE(found);
    const auto strings = p.recorder.Named("DrawString");
    ASSERT_FALSE(strings.empty());
    EXPECT_EQ(strings.back().text, "Double click to add table title") << "the title comes last";
    EXPECT_FLOAT_EQ(strings.back().layout.X, -5.0f);

    // The effect is still switched on here; only the title shape changes. The absence of the
    // lightest shadow grey stands for the absence of the shadow.
    t->m_nTitleShape = 2;
    Painted q;
    t->DrawOnView(&q.graphics);
    for (const GraphicsCall& c : q.recorder.Named("FillRectangle"))
        EXPECT_NE(c.brushColor, 0xFFD4D4D4u) << "a rounded title bar suppresses the shadow";
}

TEST(TablePainting, HandlesAtEveryZoomButNotInOutput)
{
    FakePageView view;
    auto t = Grid(1);
    t->m_bSelected = TRUE;
    // Paints the table at the given zoom and returns the number of all recorded calls. The table
    // is captured by reference, so the result depends on the selection flag at the moment of the
    // call.
    auto count = [&](double zoom) {
        view.m_dZoom = zoom;
        Painted p;
        t->DrawOnView(&p.graphics);
        return p.recorder.Calls().size();
    };
    // Takes the number of calls without handles as the baseline, then selects the table again for
    // the comparisons below. Calls beyond this number are the handles.
    const size_t plain = [&] {
        t->m_bSelected = FALSE;
        const size_t n = count(1.0);
        t->m_bSelected = TRUE;
        return n;
    }();
    for (const double zoom : {0.5, 1.0, 1.5, 2.0, 4.0})
        EXPECT_GT(count(zoom), plain) << zoom;
    // The table is still selected, yet the count falls back to the baseline: rendering for output
    // leaves the handles out at both zooms.
    view.m_bOutputRender = TRUE;
    EXPECT_EQ(count(1.0), plain);
    EXPECT_EQ(count(2.0), plain);
}

TEST(TablePainting, DesignsWithoutAGridPaintOnlyBackgroundAndTitle)
{
    FakePageView view;
    for (int design : {33, 34}) {
        auto t = Grid(design);
        Painted p;
        t->DrawOnView(&p.graphics);
        // These kinds have cells, since Grid creates them, but no line is drawn for them. The
        // single string is the title.
        EXPECT_EQ(p.recorder.Named("DrawLine").size(), 0u) << design;
        EXPECT_EQ(p.recorder.Named("DrawString").size(), 1u) << design;
    }
    auto t = Grid(1);
    t->m_nBackgroundMode = 2;
    t->m_nEffect = 1;
    Painted p;
    t->DrawOnView(&p.graphics);
    for (const GraphicsCall& c : p.recorder.Named("FillRectangle"))
        EXPECT_NE(c.brushColor, 0xFFD4D4D4u) << "background mode 2 paints no shadow";
}

TEST(TablePainting, ExportsPaintTheSameKinds)
{
    FakePageView view;
    for (int kind : {1, 10, 752}) {
        auto t = Grid(kind);
        Painted onView, exported;
        t->DrawOnView(&onView.graphics);
        t->DrawToGraphics(&exported.graphics);
        EXPECT_EQ(onView.recorder.Named("DrawLine").size(), exported.recorder.Named("DrawLine").size()) << kind;
        // Two paints without any line would also agree in number, so the count has to be above
        // zero for the comparison to mean something.
        EXPECT_GT(exported.recorder.Named("DrawLine").size(), 0u) << kind;
    }
}

TEST(TablePainting, FormTableInnerLines)
{
    FakePageView view;
    auto t = Grid(752);
    // The three verticals are expected with this flag off, so for this kind it does not control
    // the inner verticals. With 4 columns and 5 rows that makes 3 + 4 = 7 lines.
    t->m_bVertLines = FALSE;
    Painted p;
    t->DrawOnView(&p.graphics);
    // Three inner verticals and four inner horizontals with the outer pen, no border lines.
    const auto lines = p.recorder.Named("DrawLine");
    EXPECT_EQ(lines.size(), 7u);
    for (const GraphicsCall& c : lines)
        EXPECT_EQ(c.penColor, 0xFF000000u);
}

namespace {

// Gives painting a crop rectangle of the test's choice. Left alone, the rectangle is empty, which
// counts as no crop.
class CroppedPageView : public FakePageView {
public:
    CRect GetPageClipRect() const override { return m_rcCrop; }
    CRect m_rcCrop;
};

} // namespace

TEST(TablePainting, ACropRectangleThatMeetsTheTableClipsIt)
{
    struct Case {
        const char* what;
        CRect crop;
        bool clipped;
    };
    // The table covers 100 to 300 across and 50 to 175 down. A crop is applied whole and not cut
    // to the table: the first one starts at y = 0, above the table, and is still expected as the
    // clip from 0 to 120.
    static constexpr Case kCases[] = {
        {"overlapping the table", CRect(150, 0, 250, 120), true},
        {"inside the table", CRect(120, 60, 140, 80), true},
        {"beside the table", CRect(400, 400, 500, 500), false},
        {"empty", CRect(), false},
    };
    for (const Case& k : kCases) {
        CroppedPageView view;
        view.m_rcCrop = k.crop;
        auto t = Grid(1);
        Painted p;
        t->DrawOnView(&p.graphics);
        const auto lines = p.recorder.Named("DrawLine");
        // The checks below run once per line, so a paint without lines would pass them unseen.
        // Lines are recorded even where they fall outside a crop of 20 by 20.
        ASSERT_FALSE(lines.empty()) << k.what;
        for (const GraphicsCall& c : lines) {
            if (k.clipped)
                EXPECT_EQ(c.clipBounds, QRectF(k.crop.left, k.crop.top, k.crop.Width(), k.crop.Height())) << k.what;
            else
                EXPECT_TRUE(c.clipBounds.isNull()) << k.what;
        }
    }
}
