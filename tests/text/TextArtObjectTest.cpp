// The text-art object: defaults and copies, the measuring rule, alignments, the style and
// effect dispatch, the selection frame at every zoom, the 3D tilt and exports painting what the page shows.
#include "TextArtFixture.h"
#include "core/CMyRectTracker.h"
#include "platform/gdiplus/Font.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace textart;
using Gdiplus::PointF;

namespace {

// Matches the whole name, so "DrawPath" does not count a call whose name merely begins that way.
int Count(const std::vector<GraphicsCall>& calls, const char* name)
{
    int n = 0;
    for (const GraphicsCall& c : calls)
        n += c.name == name ? 1 : 0;
    return n;
}

} // namespace

TEST(TextArtObject, DefaultsAndCopies)
{
    FakePageView page;
    CTextArtObject art;
    // Read before anything is assigned, so these are the constructor's own values.
    EXPECT_EQ(art.m_nKind, OBJ_TEXTART);
    EXPECT_TRUE(art.m_bBold);
    EXPECT_EQ(art.m_nArtStyle, 1);
    EXPECT_TRUE(art.m_bNoOutline);
    EXPECT_EQ(art.m_nFillType, 1);
    EXPECT_EQ(art.m_clrLine2, 0x00FFFFu);
    EXPECT_EQ(art.m_clrFill2, 0xF8E4D8u);
    EXPECT_EQ(art.m_n3DAxisX, 15);
    EXPECT_EQ(art.m_n3DAxisY, -10);
    EXPECT_EQ(art.m_n3DScale, 9);
    EXPECT_EQ(art.m_nClipMode, -1);
    EXPECT_FALSE(art.m_strId.IsEmpty());

    // A copy made by undo or the clipboard keeps the sub-style and every setting, and loses
    // the blend link.
    art.m_nArtStyle = 22;
    art.m_nArtSubStyle = 19;
    art.m_strText = CString("warped");
    art.m_nLightAngle = 180;
    art.m_nLightIntensity = 100;
    art.m_fLine2Width = 3.0f;
    art.m_nFaceSetting = 7;
    art.m_bLinkSource = TRUE;
    art.m_strLinkId = CString("link");
    // The copy is a new object on the page: it gets an id of its own, and the link flag and link
    // id are both cleared, so it is not taken for a partner in the source's link.
    const CTextArtObject copy(art);
    EXPECT_EQ(copy.m_nArtSubStyle, 19);
    EXPECT_EQ(copy.m_strText.ToQString(), "warped");
    EXPECT_EQ(copy.m_nLightAngle, 180);
    EXPECT_EQ(copy.m_nLightIntensity, 100);
    EXPECT_EQ(copy.m_fLine2Width, 3.0f);
    EXPECT_EQ(copy.m_nFaceSetting, 7);
    EXPECT_FALSE(copy.m_bLinkSource);
    EXPECT_TRUE(copy.m_strLinkId.IsEmpty());
    EXPECT_FALSE(copy.m_strId == art.m_strId);
}

// Compares the object's layout box with a plain GDI+ measurement of the same text. Bold and a face
// name containing "Brush Script" each widen by 7/6, and the two multiply: a plain width of 180
// becomes 210 with one of them and 245 with both. The height is never scaled.
TEST(TextArtObject, MeasuringRuleWidensBoldAndScriptFaces)
{
    FakePageView page;
    struct Case {
        const char* face;
        BOOL bold;
        double factor;
    } cases[] = {
        {"Liberation Sans", FALSE, 1.0},
        {"Liberation Sans", TRUE, 7.0 / 6.0},
        {"Brush Script", TRUE, 49.0 / 36.0},
        {"Brush Script", FALSE, 7.0 / 6.0},
        {"brush script", TRUE, 7.0 / 6.0},   // the test is case-sensitive
    };
    for (const Case& c : cases) {
        CTextArtObject art;
        Prepare(art, "Measure me");
        art.m_strFontFace = CString(c.face);
        art.m_bBold = c.bold;
        // The text is measured in the regular face in a 2000 by 2000 box at the bounds' corner.
        Gdiplus::GraphicsRecorder recorder;
        Gdiplus::Graphics g(&recorder, 100, 100);
        const Gdiplus::FontFamily family(QString(c.face));
        const Gdiplus::Font font(&family, 40.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        Gdiplus::StringFormat format;
        Gdiplus::RectF plain;
        g.MeasureString(QString("Measure me"), &font, Gdiplus::RectF(20, 30, 2000, 2000), &format, &plain);
        const Gdiplus::RectF box = LayoutBox(art);
        EXPECT_EQ(box.X, 20.0f) << c.face;
        EXPECT_EQ(box.Y, 30.0f) << c.face;
        // The tolerance grows with the text: a plain width of 200 allows a difference of 0.2.
        EXPECT_NEAR(box.Width, plain.Width * c.factor, 1e-3 * plain.Width) << c.face << " bold " << c.bold;
        EXPECT_EQ(box.Height, plain.Height) << c.face;
        // Painting stores the measured box, truncated.
        art.DrawStandard(&g);
        // The conversion drops the fraction: a width of 93.7 puts the right edge at 20 + 93 = 113.
        EXPECT_EQ(art.m_rcBounds.right, 20 + int(box.Width)) << c.face;
        EXPECT_EQ(art.m_rcBounds.bottom, 30 + int(box.Height)) << c.face;
    }
}

// The values 3 and -1 show that centring is the fallback for a number without a meaning of its
// own, not just the result for 1.
TEST(TextArtObject, OnlyZeroAndTwoAreNotCentred)
{
    const struct {
        int32_t align;
        Gdiplus::StringAlignment expected;
    } cases[] = {
        {0, Gdiplus::StringAlignmentNear},   {2, Gdiplus::StringAlignmentFar},
        {1, Gdiplus::StringAlignmentCenter}, {3, Gdiplus::StringAlignmentCenter},
        {-1, Gdiplus::StringAlignmentCenter},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTextArtObject::AlignmentOf(c.align), c.expected) << c.align;
}

TEST(TextArtObject, StylesWithoutAPainterStillShowTheirSelection)
{
    FakePageView page;
    // 0 and 23 lie just outside the range of styles, 1 to 22, while 6, 17 and 18 lie within it and
    // have no painter.
    for (int32_t style : {6, 17, 18, 0, 23}) {
        CTextArtObject art;
        Prepare(art);
        art.m_nArtStyle = style;
        art.m_bSelected = TRUE;
        // The bounds are given by hand so that the frame has a size without relying on a painter
        // to measure the text.
        art.m_rcBounds = CRect(10, 10, 110, 60);
        const std::vector<GraphicsCall> paints =
            PaintCalls(Record([&](Gdiplus::Graphics& g) { art.DrawWithEffects(&g); }));
        EXPECT_EQ(Count(paints, "FillPath") + Count(paints, "DrawPath"), 0) << style;
        EXPECT_EQ(Count(paints, "DrawRectangle"), 1) << style;
    }
}

// Text art is moved, never resized: its selection is a frame without resize handles, shown
// at every zoom.
TEST(TextArtObject, TheSelectionFrameShowsAtEveryZoomWithoutHandles)
{
    FakePageView page;
    const struct {
        double zoom;
        int frames;
    } cases[] = {{1.0, 1}, {1.5, 1}, {0.75, 1}, {2.0, 1}, {4.0, 1}};
    for (const auto& c : cases) {
        page.m_dZoom = c.zoom;
        CTextArtObject art;
        Prepare(art);
        art.m_bSelected = TRUE;
        art.m_rcBounds = CRect(10, 10, 110, 60);
        const auto calls = Record([&](Gdiplus::Graphics& g) { art.DrawSelectionTracker(&g); });
        EXPECT_EQ(Count(calls, "DrawRectangle"), c.frames) << c.zoom;
        // Handles would show up as filled rectangles, so none may be recorded.
        EXPECT_EQ(Count(calls, "FillRectangle"), 0) << c.zoom;
    }
    // Exports show none.
    page.m_dZoom = 1.0;
    // The flag is set on the page, which is not passed to the object: the object finds the current
    // page view by itself, so the page has to be alive while it draws. The same bounds give one
    // frame when the flag is off.
    page.m_bOutputRender = TRUE;
    CTextArtObject art;
    art.m_bSelected = TRUE;
    art.m_rcBounds = CRect(10, 10, 110, 60);
    EXPECT_EQ(Count(Record([&](Gdiplus::Graphics& g) { art.DrawSelectionTracker(&g); }), "DrawRectangle"), 0);
}

TEST(TextArtObject, EffectsReplaceOrPrecedeTheStyleByTheirRows)
{
    FakePageView page;
    // The double line of effect 16 replaces every style's painter: the outline stroked twice.
    for (int32_t style = 0; style <= 23; ++style) {
        CTextArtObject art;
        Prepare(art);
        art.m_nArtStyle = style;
        art.m_nArtSubStyle = 19;
        art.m_nEffect = 16;
        art.m_fLineWidth = 6.0f;
        art.m_fLine2Width = 2.0f;
        art.m_clrFill2 = 0x102030;
        const auto paints = PaintCalls(Record([&](Gdiplus::Graphics& g) { art.DrawWithEffects(&g); }));
        // An assertion that stops the test, since both calls are indexed below.
        ASSERT_EQ(paints.size(), 2u) << style;
        EXPECT_EQ(paints[0].name, "DrawPath");
        EXPECT_EQ(paints[0].penColor, 0xFF00FF00u) << style;
        EXPECT_EQ(paints[0].penWidth, 6.0f);
        // The object's colours are 0x00BBGGRR and the recorded ones 0xAARRGGBB, so 0x102030 is
        // recorded as 0xFF302010.
        EXPECT_EQ(paints[1].penColor, 0xFF302010u) << style;
        // The second stroke is narrower than the first, 4 against 6, so about one pixel of the
        // line colour stays visible on each side of it.
        EXPECT_EQ(paints[1].penWidth, 4.0f);
        EXPECT_FALSE(paints[0].points.empty());
    }
    // Where an effect's condition fails, the style paints as it would without it.
    const struct {
        int32_t effect;
        int32_t style;
    } unmet[] = {{8, 2}, {7, 22}, {4, 21}, {12, 19}, {99, 1}};
    for (const auto& c : unmet) {
        CTextArtObject art;
        Prepare(art);
        art.m_nArtStyle = c.style;
        art.m_nArtSubStyle = 21;
        art.m_nEffect = c.effect;
        const auto withEffect = PaintCalls(Record([&](Gdiplus::Graphics& g) { art.DrawWithEffects(&g); }));
        // The same object is painted twice, and the first painting has already stored the measured
        // bounds, so this also needs a second painting to give the same result as the first.
        EXPECT_TRUE(SameCalls(withEffect, PaintsOf(art))) << c.effect << " " << c.style;
        // Two empty lists would compare as equal, so the comparison proves something only if there
        // are calls.
        EXPECT_FALSE(withEffect.empty());
    }
}

TEST(TextArtObject, ExportsPaintWhatThePageShows)
{
    FakePageView page;
    // Every style, the extruded ones and warped sub-style 11 among them, paints the same into
    // an export as on the page.
    for (int32_t style = 1; style <= 22; ++style) {
        for (int32_t sub : {0, 11}) {
            // Sub-style 11 is tried for the warps alone, so styles 1 to 21 run once and style 22
            // twice.
            if (sub == 11 && style != 22)
                continue;
            CTextArtObject art;
            Prepare(art);
            art.m_nArtStyle = style;
            // Styles 21 and 22 need a sub-style of their own: for the loop's 0, style 22 takes 19
            // and, on the next line, style 21 takes 7. A failure shown as "22/0" therefore
            // concerns sub-style 19.
            art.m_nArtSubStyle = sub == 0 && style == 22 ? 19 : sub;
            art.m_nArtSubStyle = style == 21 ? 7 : art.m_nArtSubStyle;
            const auto onPage = PaintsOf(art);
            const auto exported = PaintCalls(Record([&](Gdiplus::Graphics& g) { art.DrawToGraphics(&g); }));
            EXPECT_TRUE(SameCalls(exported, onPage)) << style << "/" << sub;
            const bool paints = style != 6 && style != 17 && style != 18;
            // Also catches a style that paints nothing in both places, which the comparison above
            // would accept.
            EXPECT_EQ(!exported.empty(), paints) << style << "/" << sub;
        }
    }
}

TEST(TextArtObject, ThreeDTiltOfThePresets)
{
    FakePageView page;
    // Preset 4 with depth 5: the right end 10 pixels lower than the left, at top and bottom.
    const struct {
        int32_t preset;
        // Y grows downwards, so a negative shift raises the left end, and the right end moves the
        // other way by the same amount. Preset 4 with depth 5 takes the top edge from 30 to 25 on
        // the left and 35 on the right. Preset 17 tilts like 4, 18 like 5, and preset 1 leaves the
        // box level.
        float leftShift;
    } cases[] = {{4, -5.0f}, {17, -5.0f}, {5, 5.0f}, {18, 5.0f}, {1, 0.0f}};
    for (const auto& c : cases) {
        CTextArtObject art;
        art.m_rcBounds = CRect(20, 30, 220, 80);
        art.m_n3DMode = 2;
        art.m_n3DPreset = c.preset;
        art.m_f3DDepth = 5.0f;
        Gdiplus::GraphicsPath box;
        box.AddRectangle(Gdiplus::RectF(20, 30, 200, 50));
        // Changes the path in place and also stores the result in m_path, so the points read below
        // are the tilted ones.
        art.ApplyTextPathEffects(&box);
        const auto& p = box.Points();
        ASSERT_EQ(p.size(), 4u);
        // Top-left, top-right, bottom-right, bottom-left.
        EXPECT_NEAR(p[0].Y, 30.0f + c.leftShift, 1e-3) << c.preset;
        EXPECT_NEAR(p[1].Y, 30.0f - c.leftShift, 1e-3) << c.preset;
        EXPECT_NEAR(p[2].Y, 80.0f - c.leftShift, 1e-3) << c.preset;
        EXPECT_NEAR(p[3].Y, 80.0f + c.leftShift, 1e-3) << c.preset;
        EXPECT_EQ(art.m_path.Points(), p) << "the outline keeps the tilted path";
    }
    // A box without area is not tilted.
    CTextArtObject flat;
    // Left and right are both 20: the width is zero although the height is 50. Preset 4 raises the
    // left end of a real box, but here Y has to stay at 30.
    flat.m_rcBounds = CRect(20, 30, 20, 80);
    flat.m_n3DMode = 2;
    flat.m_n3DPreset = 4;
    Gdiplus::GraphicsPath line;
    line.AddLine(20.0f, 30.0f, 20.0f, 80.0f);
    flat.ApplyTextPathEffects(&line);
    EXPECT_EQ(line.Points()[0].Y, 30.0f);
}

TEST(TextArtObject, ClippedByTheOtherMemberOfItsGroup)
{
    FakePageView page;
    CTextArtObject mask;
    Prepare(mask, "Mask");
    mask.m_strGroupId = CString("group");
    // Called only for its side effect on m_path; the recorded calls are dropped. A mask that was
    // never painted would have no outline to clip by.
    PaintsOf(mask);   // its painted outline is what the group clips by
    ASSERT_GT(mask.m_path.GetPointCount(), 2);
    // The list holds the address of a local object, so it is emptied at the end of the test,
    // before the mask is destroyed ahead of the page.
    page.m_objects.AddTail(&mask);
    const struct {
        int32_t mode;
        int clips;
        int32_t combine;
    } cases[] = {{1, 1, Gdiplus::CombineModeIntersect}, {2, 1, Gdiplus::CombineModeUnion},
                 {4, 1, Gdiplus::CombineModeExclude},   {5, 1, Gdiplus::CombineModeExclude},
                 {0, 1, Gdiplus::CombineModeReplace},   {3, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        CTextArtObject art;
        Prepare(art);
        art.m_strGroupId = CString("group");
        art.m_bClipByObject = TRUE;
        art.m_nClipMode = c.mode;
        const auto calls = Record([&](Gdiplus::Graphics& g) { art.ApplyClipByGroup(&g); });
        // The count is what tells no clip from a replacing one, as CombineModeReplace is itself 0.
        // It also guards the index below: without a clip there may be no call to read.
        ASSERT_EQ(Count(calls, "SetClip"), c.clips) << c.mode;
        if (c.clips) {
            EXPECT_EQ(calls[0].value, c.combine) << c.mode;
        }
    }
    page.m_objects.RemoveAll();
}

TEST(TextArtObject, OutlinesForExportAndForTheBaseEffects)
{
    FakePageView page;
    CTextArtObject art;
    Prepare(art);
    art.m_rcBounds = CRect(20, 30, 140, 80);
    // BuildPath: the text in the current bounds, kept in the outline path.
    Gdiplus::GraphicsPath built;
    // The empty rectangle passed in does not decide the layout; the object's bounds do: 140 - 20 =
    // 120 wide and 80 - 30 = 50 high.
    art.BuildPath(&built, Gdiplus::RectF(), 0.0f);
    EXPECT_EQ(built.Points(), TextPath(art, Gdiplus::RectF(20, 30, 120, 50), 0, 0).Points());
    EXPECT_EQ(art.m_path.Points(), built.Points());
    // BuildTextPath adds the 3D tilt for the SVG writer.
    art.m_n3DMode = 2;
    art.m_n3DPreset = 5;
    art.m_f3DDepth = 4.0f;
    Gdiplus::GraphicsPath exported;
    art.BuildTextPath(&exported);
    EXPECT_NE(exported.Points(), built.Points());
    // Each builder overwrites m_path, so it holds the outline built last, not the one last
    // painted.
    EXPECT_EQ(art.m_path.Points(), exported.Points());
    Gdiplus::RectF a, b;
    exported.GetBounds(&a);
    built.GetBounds(&b);
    // Preset 5 lowers the left end and raises the right one, which stretches the text's vertical
    // extent.
    EXPECT_GT(a.Height, b.Height);
    // BuildMeasuredTextPath measures the text but leaves the bounds alone.
    Gdiplus::GraphicsPath measured;
    Record([&](Gdiplus::Graphics& g) { art.BuildMeasuredTextPath(&g, &measured); });
    // Painting would have replaced these bounds with the measured box.
    EXPECT_EQ(art.m_rcBounds, CRect(20, 30, 140, 80));
    // The 3D mode is still on, yet the expected path is the plain one: this builder adds no tilt.
    EXPECT_EQ(measured.Points(), TextPath(art, LayoutBox(art), 0, 0).Points());
    EXPECT_EQ(art.m_path.Points(), measured.Points());
}

TEST(TextArtObject, EmptyTextsAndSizesPaintNothingAndKeepAFiniteBox)
{
    FakePageView page;
    const struct {
        const char* text;
        int32_t size;
    } cases[] = {{"", 40}, {"Art", 0}, {"Art", -12}};
    // Runs 3 texts by 24 styles by 6 sub-styles. With an empty text or a size that is not positive
    // the measured box may have no extent, and the warps, curves and extrusion have to cope with
    // that.
    for (const auto& c : cases) {
        for (int32_t style = 0; style <= 23; ++style) {
            for (int32_t sub : {0, 7, 12, 14, 19, 29}) {
                CTextArtObject art;
                Prepare(art, c.text);
                art.m_nFontSize = c.size;
                art.m_nArtStyle = style;
                art.m_nArtSubStyle = sub;
                art.m_nEffect = 2;
                // Extrusion is switched on for sub-style 14 alone, so the other sub-styles go
                // through their flat painting.
                art.m_n3DMode = sub == 14 ? 1 : 0;
                // Calls may still be recorded; what counts is that none of their points is
                // infinite or NaN, as a division by a zero extent would make them.
                for (const GraphicsCall& call : PaintsOf(art))
                    for (const PointF& p : call.points)
                        ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << style << "/" << sub;
                EXPECT_EQ(art.m_rcBounds.left, 20);
                // Allows one pixel of width: the left edge stays at 20 and the right may reach 21.
                EXPECT_LE(art.m_rcBounds.right - art.m_rcBounds.left, 1) << style << "/" << sub;
            }
        }
    }
}
