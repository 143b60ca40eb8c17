// Every callout and cause-and-effect kind painted filled and stroked with its anchor below
// and left of the box, probed where the worked rules put fill, paper or marks; and the
// painters' rules one by one. Set ZELTO_GALLERY_PNG to a file name to get the sheet.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/ImageCodec.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using gallery::ColorProbe;
using gallery::KindProbes;
using gallery::kFillArgb;
using gallery::kPaper;

namespace {

constexpr int kCell = 200;
// The box (50, 50, 100, 60) and, unless a case says otherwise, the anchor (70, 170): below
// the box and left of its centre line.
const CRect kBox(50, 50, 150, 110);
const CPoint kAnchor(70, 170);
constexpr Gdiplus::ARGB kRed = 0xFFFF0000;

CDrawObject Callout(int32_t category, int32_t kind, CPoint anchor = kAnchor)
{
    CDrawObject shape(4, category, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, gallery::kFill, kBox.left, kBox.top,
                      kBox.right, kBox.bottom);
    shape.m_rcBounds = kBox;
    shape.m_rcShape = kBox;
    shape.m_nFillType = 1;
    shape.m_byFillAlpha = 255;
    shape.m_ptAnchor = anchor;
    return shape;
}

std::unique_ptr<Gdiplus::Bitmap> Paint(CDrawObject& shape) { return gallery::PaintCell(shape, kCell, kCell); }

// Probes worked out from each kind's outline and marks with the box and anchor above.
const std::vector<KindProbes>& CalloutProbes()
{
    constexpr Gdiplus::ARGB F = kFillArgb, P = kPaper;
    static const std::vector<KindProbes> kinds = {
        // Tail R1 (90, 110) -> A -> R2 (75, 110); the corners round in boxes of 18.
        {1, {{100, 80, F}, {79, 125, F}, {95, 125, P}, {51, 51, P}, {60, 60, F}}},
        // The ellipse opens from 105 to 135 degrees for the straight tail to the anchor.
        {2, {{100, 80, F}, {79, 125, F}, {95, 125, P}, {52, 52, P}}},
        // Bubbles about B1 (77.5, 134) and B3 (71.25, 164), a gap above B2's top at 146.
        {3, {{100, 80, F}, {77, 134, F}, {71, 164, F}, {76, 144, P}}},
        {4, {{100, 80, F}, {52, 52, P}}},
        {5, {{100, 80, F}, {52, 52, P}}},
        // The bubble 30 x 20 about (85, 125) and the last one on the anchor.
        {6, {{100, 80, F}, {85, 125, F}, {70, 170, F}, {52, 52, P}}},
        // The box filled by the stroke painter, the dot on the anchor.
        {7, {{100, 95, F}, {70, 170, F}}},
        {8, {{100, 95, P}, {70, 170, F}}},
        {9, {{100, 95, P}, {70, 170, F}}},
        {10, {{100, 95, P}}}, {11, {{100, 95, P}}}, {12, {{100, 95, P}}}, {13, {{100, 95, P}}},
        {14, {{100, 95, P}}}, {15, {{100, 95, P}}}, {16, {{100, 95, P}}}, {17, {{100, 95, P}}},
        {18, {{100, 80, F}, {51, 51, P}, {100, 52, F}}},
        {19, {{100, 80, F}}}, {20, {{100, 80, F}}}, {30, {{100, 80, F}}}, {33, {{100, 80, F}}},
        // The timeline markers: their sample text in the middle, fill in the corners.
        {34, {{55, 55, F}}},
        {37, {{55, 55, F}, {68, 172, F}}},
        {38, {{55, 55, F}, {68, 172, F}}},
        // The kite hangs below (cx, AY).
        {43, {{55, 55, F}, {100, 174, F}}},
        {46, {{100, 80, P}}},
        // Kind 47 is white whatever the fill; kind 48 with its anchor below keeps its fill.
        {47, {{100, 80, P}, {60, 80, P}}},
        {48, {{100, 80, F}}},
        {49, {{100, 70, F}}},
        {50, {{100, 70, F}}},
        {51, {{100, 80, F}, {52, 52, P}}},
    };
    return kinds;
}

TEST(CalloutGallery, EveryKindPaintsWhereItsRulesPutIt)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (int32_t category : {72, 31})
        for (int32_t kind = 1; kind <= 51; ++kind) {
            if (category == 31 && (kind < 19 || kind > 33))
                continue;
            CDrawObject shape = Callout(category, kind);
            cells.push_back(Paint(shape));
            gallery::ExpectProbes(*cells.back(), 0, kind, CalloutProbes());
            const auto [fill, ink] = gallery::CountInk(*cells.back());
            EXPECT_GT(ink, 40) << category << " " << kind;
        }
    gallery::WriteSheet(cells, 9, "callout");
}

TEST(CalloutPainters, LineCalloutsAreNeverFilledAndKind7FillsItsBox)
{
    FakePageView view;
    for (int32_t kind = 7; kind <= 18; ++kind) {
        CDrawObject shape = Callout(72, kind);
        Gdiplus::Bitmap cell(kCell, kCell);
        Gdiplus::Graphics g(&cell);
        g.Clear(Gdiplus::Color(kPaper));
        Gdiplus::SolidBrush brush{Gdiplus::Color(kFillArgb)};
        for (int32_t type : {1, 2, 3, 4, 7}) {
            shape.m_nFillType = type;
            shape.FillCallout(&g, &brush);
        }
        const auto [fill, ink] = gallery::CountInk(cell);
        EXPECT_EQ(ink == 0, kind >= 8 && kind <= 17) << kind;
    }
    // Unfilled, kind 7 and kind 30 still paint their box from the stroke painter.
    for (int32_t kind : {7, 30}) {
        CDrawObject shape = Callout(72, kind);
        shape.m_bFilled = FALSE;
        shape.m_nFillType = 0;
        EXPECT_EQ(PixelAt(*Paint(shape), 100, 95), kFillArgb) << kind;
    }
}

TEST(CalloutPainters, EllipseMarkerIsWhiteWhateverItsFill)
{
    FakePageView view;
    for (CPoint anchor : {kAnchor, CPoint(20, 20), CPoint(180, 180)}) {
        CDrawObject shape = Callout(72, 47, anchor);
        shape.m_clrFill = RGB(255, 0, 0);
        EXPECT_EQ(PixelAt(*Paint(shape), 100, 80), kPaper) << anchor.x;
    }
    // Kind 48 off its corners hides the inner half of its leader under white.
    CDrawObject corner = Callout(72, 48, CPoint(20, 180));
    EXPECT_EQ(PixelAt(*Paint(corner), 100, 80), kPaper);
}

TEST(CalloutPainters, StemKeepsToTheCentreLineAndFlipsAboveTheTop)
{
    FakePageView view;
    CDrawObject left = Callout(72, 43, CPoint(70, 170));
    CDrawObject right = Callout(72, 43, CPoint(140, 170));
    const auto a = Paint(left), b = Paint(right);
    int differing = 0;
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            differing += PixelAt(*a, x, y) != PixelAt(*b, x, y);
    EXPECT_EQ(differing, 0);
    // Below the box the stem runs from the bottom edge; above the top, from the top edge.
    auto inkNear = [](const Gdiplus::Bitmap& cell, int y) {
        int n = 0;
        for (int x = 98; x <= 102; ++x)
            n += PixelAt(cell, x, y) != kPaper;
        return n;
    };
    EXPECT_GT(inkNear(*a, 140), 0);
    EXPECT_EQ(inkNear(*a, 30), 0);
    CDrawObject above = Callout(72, 43, CPoint(70, 10));
    const auto c = Paint(above);
    EXPECT_GT(inkNear(*c, 30), 0);
    EXPECT_EQ(inkNear(*c, 140), 0);
}

// Ink in the band the sample text's first line fills left of the centre, and along the top
// edge where the dashed frame runs.
struct TextInk {
    int sample = 0;
    int frame = 0;
};
TextInk InkOf(const Gdiplus::Bitmap& cell)
{
    TextInk ink;
    for (int y = 60; y < 80; ++y)
        for (int x = 60; x < 85; ++x)
            ink.sample += PixelAt(cell, x, y) != kPaper && PixelAt(cell, x, y) != kFillArgb;
    for (int x = 52; x < 148; ++x)
        ink.frame += PixelAt(cell, x, 50) != kPaper;
    return ink;
}

TEST(CalloutPainters, TypedTextReplacesTheSampleAndTheDashedFrameThenNeedsAFill)
{
    FakePageView view;
    for (int32_t kind : {34, 40, 45}) {
        CDrawObject marker = Callout(72, kind);
        marker.m_bFilled = FALSE;
        marker.m_nFillType = 0;
        const TextInk empty = InkOf(*Paint(marker));
        EXPECT_GT(empty.sample, 10) << kind;
        EXPECT_GT(empty.frame, 20) << kind;
        EXPECT_LT(empty.frame, 96) << kind << ": dashed";
        marker.m_strTextureFile = CString("Hi");
        const TextInk typed = InkOf(*Paint(marker));
        EXPECT_EQ(typed.sample, 0) << kind;
        EXPECT_EQ(typed.frame, 0) << kind;
        marker.m_bFilled = TRUE;
        marker.m_nFillType = 1;
        EXPECT_GT(InkOf(*Paint(marker)).frame, 20) << kind;
    }
}

TEST(CalloutPainters, SelectedCalloutShowsARedDiamondOnItsAnchor)
{
    FakePageView view;
    CDrawObject shape = Callout(72, 6);
    EXPECT_NE(PixelAt(*Paint(shape), 70, 170), kRed);
    shape.m_bSelected = TRUE;
    const auto cell = Paint(shape);
    EXPECT_EQ(PixelAt(*cell, 70, 170), kRed);
    EXPECT_EQ(PixelAt(*cell, 70, 167), kRed);
    EXPECT_NE(PixelAt(*cell, 70, 164), kRed);
}

TEST(CalloutPainters, TextureFillNeverOpensTheCalloutsText)
{
    FakePageView view;
    // A text that names a real picture: a common shape would tile it, a callout must not.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tile.png"));
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(Qt::red);
    ASSERT_TRUE(tile.save(file));
    for (const QString& text : {QStringLiteral("/dev/zero"), file}) {
        CDrawObject callout = Callout(72, 2);
        callout.m_nFillType = 5;
        callout.m_strTextureFile = CString(text);
        const auto cell = Paint(callout);
        ASSERT_NE(callout.m_pTextureBrush, nullptr);
        EXPECT_FALSE(callout.m_pTextureBrush->IsValid()) << text.toStdString();
        EXPECT_NE(PixelAt(*cell, 100, 80), 0xFFFF0000u);
        callout.ReloadTexture();
        EXPECT_FALSE(callout.m_pTextureBrush->IsValid());
        // The text is still the callout's and is painted.
        EXPECT_EQ(callout.m_strTextureFile.ToQString(), text);
        EXPECT_GT(gallery::CountInk(*cell).any, 100);
    }
    CDrawObject square = Callout(1, 1);
    square.m_nFillType = 5;
    square.m_strTextureFile = CString(file);
    square.ReloadTexture();
    ASSERT_NE(square.m_pTextureBrush, nullptr);
    EXPECT_TRUE(square.m_pTextureBrush->IsValid());
}

} // namespace

namespace {

// Every kind over frames without area, turned inside out or larger than any page, with
// anchors anywhere, paints and ends; painting moves neither the frame nor the anchor, and a
// second paint gives the same pixels.
TEST(CalloutPainters, AnyKindFrameOrAnchorPaintsTheSameAndKeepsItsGeometry)
{
    FakePageView view;
    const CRect frames[] = {CRect(10, 10, 10, 10), CRect(60, 60, 10, 10), CRect(-3000, -3000, 3000, 3000),
                            CRect(0, 0, 3, 1)};
    const CPoint anchors[] = {CPoint(0, 0), CPoint(INT32_MAX, INT32_MIN), CPoint(INT32_MIN, INT32_MAX)};
    for (int32_t kind = -1; kind <= 53; ++kind)
        for (const CRect& r : frames)
            for (const CPoint& a : anchors) {
                CDrawObject shape = Callout(72, kind, a);
                shape.m_rcBounds = shape.m_rcShape = r;
                shape.m_bSelected = TRUE;
                shape.m_strTextureFile = CString(kind % 2 ? "" : "Text");
                const auto first = gallery::PaintCell(shape, 64, 64);
                const auto second = gallery::PaintCell(shape, 64, 64);
                SCOPED_TRACE(testing::Message() << "kind " << kind << " frame " << r.left << "," << r.top << ","
                                                << r.right << "," << r.bottom << " anchor " << a.x << "," << a.y);
                EXPECT_EQ(shape.m_rcBounds, r);
                EXPECT_EQ(shape.m_rcShape, r);
                EXPECT_EQ(shape.m_ptAnchor, a);
                EXPECT_TRUE(gallery::SamePixels(*first, *second));
            }
}

} // namespace
