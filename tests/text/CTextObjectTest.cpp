// The text object: defaults, copies, the placeholder frame, handles at every zoom, the rotation
// pivot by alignment and the shadow, as recorded calls and pixel probes.
#include "TextLayoutFixture.h"
#include "platform/gdi/CDC.h"
#include "support/FakePageView.h"
#include "core/ViewSettings.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace textfixture;

namespace {

// The paper colour: Paint fills its image with it and AnyInk counts every other value as ink. It
// has to stay fully opaque, because only then does the premultiplied format give the same value
// back when the pixel is read.
constexpr QRgb kWhite = 0xFFFFFFFF;

// Paints through Draw, the screen route, onto a white image at unscaled page coordinates, while
// the tests that use Record go through DrawToGraphics. The image is declared before the CDC, so it
// outlives the device context that points to it, and EndPainting ends the painting before the
// image is handed back.
QImage Paint(CTextObject& text, int width = 400, int height = 300)
{
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    target.fill(kWhite);
    CDC dc;
    dc.AttachImage(&target);
    text.Draw(&dc);
    dc.EndPainting();
    return target;
}

// Both bounds are inclusive, since QRect::bottom() is top + height - 1. QRect(40, 40, 200, 1)
// therefore scans row 40 alone, columns 40 to 239. The area has to lie inside the image, as
// QImage::pixel gives undefined results outside it.
bool AnyInk(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != kWhite)
                return true;
    return false;
}

}

// The constructor reads the two font globals, so they are changed just around the construction and
// put back before the checks. Values that still hold after that show that the object keeps its own
// face and size and no longer depends on the globals.
TEST(TextObject, DefaultsFollowThePageViewsFont)
{
    const CString face = g_strFontFace;
    const int size = g_nFontSize;
    g_strFontFace = CString("Liberation Serif");
    g_nFontSize = 23;
    CTextObject t;
    g_strFontFace = face;
    g_nFontSize = size;
    EXPECT_EQ(t.m_nKind, OBJ_TEXT);
    EXPECT_EQ(t.m_strFontFace.ToQString(), "Liberation Serif");
    EXPECT_EQ(t.m_nFontSize, 23);
    EXPECT_EQ(t.m_nTextMode, 1);
    EXPECT_EQ(t.m_nReserved1, 1);
    EXPECT_EQ(t.m_byReserved, 255);
    EXPECT_EQ(t.m_nReserved3, 0);
    EXPECT_EQ(t.m_nReserved4, 0);
    EXPECT_EQ(t.m_fLineSpacing, 1.0f);
    EXPECT_TRUE(t.m_bParagraphSpacing);
    EXPECT_TRUE(t.m_bNoOutline);
    EXPECT_EQ(t.m_fLineWidth, 1.0f);
    EXPECT_EQ(t.m_clrFill, 0x7F7F7Fu);
    EXPECT_EQ(t.m_clrFill2, 0xFFFFFFu);
    EXPECT_EQ(t.m_clrShadow, 0x7F7F7Fu);
    EXPECT_EQ(t.m_nPattern, 3);
    EXPECT_EQ(t.m_n3DFill, 2);
    EXPECT_EQ(t.m_n3DScale, 1);
    EXPECT_EQ(t.m_byShadowAlpha, 255);
    EXPECT_FALSE(t.m_strId.IsEmpty());
}

// Where the defaults test fixes a value, the source gets a different one here, such as text mode 2
// against 1 or line spacing 1.5 against 1.0. An attribute left out of the copy would come back as
// its default and fail. A new attribute needs a line in both halves.
TEST(TextObject, ACopyKeepsEveryAttributeWithItsOwnIdentifier)
{
    CTextObject s;
    s.m_rcBounds = CRect(1, 2, 303, 104);
    s.m_strText = CString("Copied text");
    s.m_nTextMode = 2;
    s.m_nWrapTextShape = 4;
    s.m_bBullets = TRUE;
    s.m_nBulletKind = 2;
    s.m_nBulletStyle = 9;
    s.m_bBold = s.m_bItalic = s.m_bUnderline = TRUE;
    s.m_nAlign = 73;
    s.m_fLineSpacing = 1.5f;
    s.m_fParagraphSpacing = 0.5f;
    s.m_bParagraphIndent = TRUE;
    s.m_nParagraphIndent = 12;
    s.m_nFirstLineIndent = 7;
    s.m_bFirstLineIndent = TRUE;
    s.m_bParagraphSpacing = FALSE;
    s.m_nFontSize = 31;
    s.m_strFontFace = CString("Liberation Mono");
    s.m_nDropCapRows = 3;
    s.m_clrDropCap = 0x123456;
    s.m_bDropCapBold = TRUE;
    s.m_nDropCapSizeDelta = 5;
    s.m_nDropCapOffsetX = -2;
    s.m_nDropCapOffsetY = 3;
    s.m_nDropCapGap = 4;
    s.m_nWrapPicture = 3;
    s.m_rcWrapPicture = CRect(10, 20, 30, 40);
    s.m_bHyphenate = TRUE;
    s.m_bBorder = TRUE;
    s.m_bVertical = TRUE;
    s.m_nEffect = 2;
    s.m_nShadowOffsetX = 6;
    s.m_nShadowOffsetY = -5;
    s.m_clrShadow = 0x010203;
    s.m_nRotation = 30;
    s.m_clrLine = 0x0000FF;
    const CTextObject c(s);
    // The identifier is the one member that must differ: two objects with the same one could not
    // be told apart by it.
    EXPECT_NE(c.m_strId, s.m_strId);
    EXPECT_EQ(c.m_nKind, OBJ_TEXT);
    EXPECT_EQ(c.m_rcBounds, s.m_rcBounds);
    EXPECT_EQ(c.m_strText, s.m_strText);
    EXPECT_EQ(c.m_nTextMode, 2);
    EXPECT_EQ(c.m_nWrapTextShape, 4);
    EXPECT_TRUE(c.m_bBullets);
    EXPECT_EQ(c.m_nBulletKind, 2);
    EXPECT_EQ(c.m_nBulletStyle, 9);
    EXPECT_TRUE(c.m_bBold && c.m_bItalic && c.m_bUnderline);
    EXPECT_EQ(c.m_nAlign, 73);
    EXPECT_EQ(c.m_fLineSpacing, 1.5f);
    EXPECT_EQ(c.m_fParagraphSpacing, 0.5f);
    EXPECT_TRUE(c.m_bParagraphIndent);
    EXPECT_EQ(c.m_nParagraphIndent, 12);
    EXPECT_EQ(c.m_nFirstLineIndent, 7);
    EXPECT_TRUE(c.m_bFirstLineIndent);
    EXPECT_FALSE(c.m_bParagraphSpacing);
    EXPECT_EQ(c.m_nFontSize, 31);
    EXPECT_EQ(c.m_strFontFace, s.m_strFontFace);
    EXPECT_EQ(c.m_nDropCapRows, 3);
    EXPECT_EQ(c.m_clrDropCap, 0x123456u);
    EXPECT_TRUE(c.m_bDropCapBold);
    EXPECT_EQ(c.m_nDropCapSizeDelta, 5);
    EXPECT_EQ(c.m_nDropCapOffsetX, -2);
    EXPECT_EQ(c.m_nDropCapOffsetY, 3);
    EXPECT_EQ(c.m_nDropCapGap, 4);
    EXPECT_EQ(c.m_nWrapPicture, 3);
    EXPECT_EQ(c.m_rcWrapPicture, s.m_rcWrapPicture);
    EXPECT_TRUE(c.m_bHyphenate);
    EXPECT_TRUE(c.m_bBorder);
    EXPECT_TRUE(c.m_bVertical);
    EXPECT_EQ(c.m_nEffect, 2);
    EXPECT_EQ(c.m_nShadowOffsetX, 6);
    EXPECT_EQ(c.m_nShadowOffsetY, -5);
    EXPECT_EQ(c.m_clrShadow, 0x010203u);
    EXPECT_EQ(c.m_nRotation, 30);
    EXPECT_EQ(c.m_clrLine, 0x0000FFu);
}

TEST(TextObject, AnEmptyTextShowsItsDashedFrameOnScreenOnly)
{
    FakePageView page;
    CTextObject t;
    t.m_rcBounds = CRect(40, 40, 240, 140);
    const QImage painted = Paint(t);
    EXPECT_TRUE(AnyInk(painted, QRect(40, 40, 200, 1))) << "top edge";
    // This area starts 20 pixels in from each edge of the 200 x 100 frame, so neither the dashes
    // nor their smoothing can reach it.
    EXPECT_FALSE(AnyInk(painted, QRect(60, 60, 160, 60))) << "inside";
    // Dashes of 6 on, 3 off along the top edge.
    int on = 0, off = 0;
    // Ninety pixels are ten periods of 9, so about 60 should be painted. The tolerance of 0.12
    // accepts 50 to 70, which leaves room for smoothing at the dash ends. The count starts at 41
    // to leave out the corner.
    for (int x = 41; x < 41 + 90; ++x)
        (qAlpha(painted.pixel(x, 40)) && painted.pixel(x, 40) != kWhite ? on : off)++;
    EXPECT_NEAR(double(on) / (on + off), 6.0 / 9.0, 0.12);
    EXPECT_TRUE(Record([&](Gdiplus::Graphics* g) { t.DrawToGraphics(g); }).size() <= 1u)
        << "exports draw nothing but the reset";
    // The count above allows one call of whatever name. These two checks name the calls that could
    // outline a frame, so that one call cannot be the frame itself.
    EXPECT_TRUE(Record([&](Gdiplus::Graphics* g) { t.DrawToGraphics(g); }, "DrawRectangle").empty());
    EXPECT_TRUE(Record([&](Gdiplus::Graphics* g) { t.DrawToGraphics(g); }, "DrawPath").empty());
}

// The page is never passed to the text object, yet changing its zoom and output flag between
// paints changes what Draw paints. It therefore has to be alive for as long as Paint is called.
TEST(TextObject, HandlesShowAtEveryZoomButNotInOutput)
{
    FakePageView page;
    CTextObject t;
    t.m_rcBounds = CRect(100, 100, 300, 200);
    t.m_strText = CString("x");
    t.m_bSelected = TRUE;
    struct Case {
        double zoom;
        BOOL output;
        bool handles;
    } cases[] = {{1.0, FALSE, true}, {1.5, FALSE, true}, {0.5, FALSE, true},
                 {2.0, FALSE, true}, {4.0, FALSE, true}, {1.0, TRUE, false}, {2.0, TRUE, false}};
    for (const Case& c : cases) {
        page.m_dZoom = c.zoom;
        page.m_bOutputRender = c.output;
        const QImage painted = Paint(t);
        // The square from (92, 92) to (97, 97) lies outside the top left corner of the bounds at
        // (100, 100), where the text is not expected to leave ink. The same pixels are read at
        // each zoom.
        EXPECT_EQ(AnyInk(painted, QRect(92, 92, 6, 6)), c.handles) << "zoom " << c.zoom << " output " << c.output;
    }
    t.m_bSelected = FALSE;
    // The last case leaves zoom 2.0 and output on, and output hides the handles by itself. Without
    // these two resets the check on an unselected object would pass for the wrong reason.
    page.m_dZoom = 1.0;
    page.m_bOutputRender = FALSE;
    EXPECT_FALSE(AnyInk(Paint(t), QRect(92, 92, 6, 6)));
}

TEST(TextObject, RotationTurnsAboutTheBottomLeftOrTheCentre)
{
    FixedMeasurer measurer;
    struct Case {
        int align;
        QPointF pivot;
    } cases[] = {{2, QPointF(100, 150)}, {0, QPointF(100, 150)}, {1, QPointF(200, 125)}};
    // With bounds of (100, 100) to (300, 150) the bottom left is (100, 150) and the centre (200,
    // 125). Alignments 0 and 2 share the corner and 1 takes the centre.
    for (const Case& c : cases) {
        CTextObject t;
        t.m_rcBounds = CRect(100, 100, 300, 150);
        t.m_strText = CString("turn");
        t.m_strFontFace = CString("Arial");
        t.m_nAlign = c.align;
        t.m_nRotation = 90;
        const auto calls = Record([&](Gdiplus::Graphics* g) { t.DrawToGraphics(g); }, "DrawString");
        ASSERT_EQ(calls.size(), 1u) << c.align;
        // A rotation leaves just its pivot in place, so mapping the expected pivot onto itself
        // identifies it.
        const QPointF mapped = calls[0].worldToDevice.map(c.pivot);
        EXPECT_NEAR(mapped.x(), c.pivot.x(), 1e-3) << "the pivot stays, align " << c.align;
        EXPECT_NEAR(mapped.y(), c.pivot.y(), 1e-3) << "the pivot stays, align " << c.align;
        // No rotation at all would also keep the pivot, so a second point is needed. Since y grows
        // downwards, 90 degrees is a clockwise quarter: for alignment 1, (210, 125) has to land on
        // (200, 135).
        const QPointF other = calls[0].worldToDevice.map(c.pivot + QPointF(10, 0));
        EXPECT_NEAR(other.x(), c.pivot.x(), 1e-3) << "turned a quarter, align " << c.align;
        EXPECT_NEAR(other.y(), c.pivot.y() + 10, 1e-3) << "turned a quarter, align " << c.align;
    }
}

TEST(TextObject, TheShadowStaysInTheFrameAndTheTextMovesUpAndLeft)
{
    FixedMeasurer measurer;
    CTextObject t;
    t.m_rcBounds = CRect(50, 60, 250, 160);
    t.m_strText = CString("shadow");
    t.m_strFontFace = CString("Arial");
    t.m_nEffect = 2;
    t.m_clrShadow = 0x00FF00;
    t.m_clrLine = 0x0000FF;
    t.m_nShadowOffsetX = 5;
    t.m_nShadowOffsetY = 7;
    t.m_bBorder = TRUE;
    const auto calls = Record([&](Gdiplus::Graphics* g) { t.DrawToGraphics(g); });
    std::vector<Gdiplus::GraphicsCall> strings;
    // The record is not filtered by name here and the border is switched on, so calls other than
    // strings may be among them.
    for (const auto& c : calls)
        if (c.name == "DrawString")
            strings.push_back(c);
    ASSERT_EQ(strings.size(), 2u);
    // The shadow is recorded first, which puts it underneath the text. It keeps the frame's own
    // rectangle, 200 x 100 at (50, 60).
    EXPECT_EQ(strings[0].layout, Gdiplus::RectF(50, 60, 200, 100));
    EXPECT_EQ(strings[0].brushColor, 0xFF00FF00u);
    // The text gives way instead of the shadow: 50 - 5 = 45 across and 60 - 7 = 53 down.
    EXPECT_EQ(strings[1].layout.X, 45.0f);
    EXPECT_EQ(strings[1].layout.Y, 53.0f);
    // A COLORREF holds red in its lowest byte and ARGB holds blue there, so the line colour
    // 0x0000FF arrives as opaque red. The green of the shadow sits in the middle byte and reads
    // the same both ways.
    EXPECT_EQ(strings[1].brushColor, 0xFFFF0000u);
}

TEST(TextObject, VerticalTextIsOneStringInTheFrame)
{
    CTextObject t;
    t.m_rcBounds = CRect(0, 0, 100, 300);
    t.m_strText = CString("one two three");
    t.m_strFontFace = CString("Arial");
    t.m_bVertical = TRUE;
    t.m_bBullets = TRUE;
    const auto calls = Record([&](Gdiplus::Graphics* g) { t.DrawToGraphics(g); }, "DrawString");
    ASSERT_EQ(calls.size(), 1u);
    // In GDI+ the flags add up as right-to-left (1), vertical (2) and no-fit-black-box (4).
    EXPECT_EQ(calls[0].formatFlags, 7);
    // Bullets are switched on above, yet no mark is added to the string and it is not split into
    // words or lines.
    EXPECT_EQ(calls[0].text, "one two three");
    EXPECT_EQ(calls[0].layout, Gdiplus::RectF(0, 0, 100, 300));
}
