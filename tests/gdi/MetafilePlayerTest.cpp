// Metafiles played onto a Graphics (pixel probes), and drawings recorded into the EMF
// recording device and played back.
#include "platform/gdi/CDC.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/EmfPlayer.h"
#include "platform/gdi/EmfRecordingDevice.h"
#include "platform/gdi/EmfWriter.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Metafile.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Emf;

namespace {

// A COLORREF keeps red in its lowest byte, while an ARGB value keeps blue there. The same two
// colours therefore need separate constants for the records and for the pixels read back.
constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000;
constexpr Gdiplus::ARGB kRedArgb = 0xFFFF0000, kBlueArgb = 0xFF0000FF, kNone = 0;

// A 100 x 100 pixel picture whose logical units are tenths of a pixel, red and blue brushes
// at handles 1 and 2, the null pen selected.
EmfWriter Picture()
{
    EmfWriter w;
    w.SetMapMode(Emf::MM_ANISOTROPIC);
    w.SetWindowExt(1000, 1000);
    w.SetViewportExt(100, 100);
    // Handles are given out in order of creation, so the tests select these brushes as 1 and 2,
    // and an object created after them becomes 3.
    w.CreateBrush(kBrushSolid, kRed);
    w.CreateBrush(kBrushSolid, kBlue);
    // Without a pen the shapes have no outline, and a probe sees either the brush or nothing.
    w.SelectObject(kStockObject | Emf::NULL_PEN);
    return w;
}

// The frame is in hundredths of a millimetre: 100 / 96 x 25.4 mm = 26.46 mm, hence 2646.
constexpr RectL kFrame100{0, 0, 2646, 2646};   // 100 pixels at 96 dpi

// Plays the finished records onto a bitmap of its own while being constructed, so a test can probe
// pixels straight away. The checks for a readable metafile and a successful playback are made here
// for each test that uses it.
struct Played {
    Gdiplus::Bitmap bitmap;
    Played(const EmfWriter& w, Gdiplus::RectF dest = {0, 0, 100, 100}, RectL frame = kFrame100, int width = 100,
           int height = 100)
        : bitmap(width, height)
    {
        const auto emf = EnhMetaFile::FromBytes(w.Finish({}, frame));
        EXPECT_TRUE(emf);
        // The Graphics ends with the constructor, before At() reads the bitmap.
        Gdiplus::Graphics g(&bitmap);
        EXPECT_EQ(PlayEnhMetaFile(&g, *emf, dest), Gdiplus::Ok);
    }
    Gdiplus::ARGB At(int x, int y) const
    {
        Gdiplus::Color c;
        bitmap.GetPixel(x, y, &c);
        return c.GetValue();
    }
};

} // namespace

TEST(EmfPlayer, ShapesLandWhereTheMappingPutsThemOnTheDestination)
{
    EmfWriter w = Picture();
    w.SelectObject(1);
    // Units are tenths of a pixel, so 500 is pixel 50 and the box fills the top left quarter.
    w.AddBox(EMR_RECTANGLE, {0, 0, 500, 500});
    w.SelectObject(2);
    w.AddBox(EMR_ELLIPSE, {500, 500, 1000, 1000});
    const Played p(w);
    EXPECT_EQ(p.At(25, 25), kRedArgb);
    EXPECT_EQ(p.At(75, 75), kBlueArgb);
    // The ellipse has its centre at 75 and a radius of 25. This point is 23 away on both axes,
    // about 32.5 in a straight line, so it is inside the box but off the curve.
    EXPECT_EQ(p.At(52, 52), kNone);   // outside the ellipse's curve
    EXPECT_EQ(p.At(90, 10), kNone);
    // A destination twice as wide stretches the picture.
    const Played wide(w, {0, 0, 200, 100}, kFrame100, 200, 100);
    EXPECT_EQ(wide.At(90, 25), kRedArgb);
    EXPECT_EQ(wide.At(110, 25), kNone);
    EXPECT_EQ(wide.At(150, 75), kBlueArgb);
}

TEST(EmfPlayer, StatesObjectsAndTransformsFollowTheRecords)
{
    // Each case adds its records to the start made by Picture() and probes the one pixel that
    // tells the expected outcome from the likely wrong one.
    struct Case {
        const char* name;
        std::function<void(EmfWriter&)> records;
        int x, y;
        Gdiplus::ARGB expected;
    };
    const Case cases[] = {
        {"world transform moves the shape",
         [](EmfWriter& w) {
             w.SelectObject(1);
             // The words carry the bits of floats: a scale of 1 on both axes and a shift of 500
             // units, which moves the square to pixels 50 to 100 across.
             w.AddWords(EMR_SETWORLDTRANSFORM, {0x3F800000, 0, 0, 0x3F800000, 0x43FA0000, 0});   // dx 500
             w.AddBox(EMR_RECTANGLE, {0, 0, 500, 500});
         },
         75, 25, kRedArgb},
        {"restore brings back the brush saved",
         [](EmfWriter& w) {
             w.SelectObject(1);
             w.SaveDC();
             w.SelectObject(2);
             // Restores the newest saved state, in which the red brush was selected; otherwise the
             // square would be blue.
             w.RestoreDC(-1);
             w.AddBox(EMR_RECTANGLE, {0, 0, 500, 500});
         },
         25, 25, kRedArgb},
        {"a stock black brush",
         [](EmfWriter& w) {
             w.SelectObject(kStockObject | Emf::BLACK_BRUSH);
             w.AddBox(EMR_RECTANGLE, {0, 0, 500, 500});
         },
         25, 25, 0xFF000000},
        {"a null brush leaves the inside",
         [](EmfWriter& w) {
             w.SelectObject(kStockObject | Emf::NULL_BRUSH);
             // The pen draws the outline only, well away from the probe in the middle of the
             // square.
             w.SelectObject(kStockObject | Emf::BLACK_PEN);
             w.AddBox(EMR_RECTANGLE, {0, 0, 500, 500});
         },
         25, 25, kNone},
        {"a deleted brush selects nothing",
         [](EmfWriter& w) {
             w.SelectObject(kStockObject | Emf::NULL_BRUSH);
             w.DeleteObject(2);
             // Handle 2 is empty by now, so this selection changes nothing and the null brush
             // chosen before remains in force.
             w.SelectObject(2);
             w.AddBox(EMR_RECTANGLE, {0, 0, 500, 500});
         },
         25, 25, kNone},
        {"a window origin shifts the drawing",
         [](EmfWriter& w) {
             w.SelectObject(1);
             // An origin of -500 adds 500 to each coordinate, so the square covers pixels 50 to
             // 100 on both axes.
             w.SetWindowOrg(-500, -500);
             w.AddBox(EMR_RECTANGLE, {0, 0, 500, 500});
         },
         75, 75, kRedArgb},
        {"an extent with a zero side is ignored",
         [](EmfWriter& w) {
             w.SelectObject(1);
             // The extent of 1000 x 1000 from Picture() stays in force, so the square still ends
             // at pixel 50.
             w.SetWindowExt(0, 1000);
             w.AddBox(EMR_RECTANGLE, {0, 0, 500, 500});
         },
         25, 25, kRedArgb},
        {"a path filled",
         [](EmfWriter& w) {
             w.SelectObject(2);
             // Between the begin and end records the figures are collected instead of drawn;
             // nothing shows until the path is filled.
             w.AddWords(EMR_BEGINPATH, {});
             w.AddWords(EMR_MOVETOEX, {100, 100});
             // The lines continue from the point moved to, making a triangle of the area right of
             // the diagonal. The probe at (800, 500) in units lies inside it.
             w.AddPoly(EMR_POLYLINETO16, {{900, 100}, {900, 900}});
             w.AddWords(EMR_CLOSEFIGURE, {});
             w.AddWords(EMR_ENDPATH, {});
             w.AddWords(EMR_FILLPATH, {0, 0, 0, 0});
         },
         80, 50, kBlueArgb},
        {"a clip path keeps what falls outside it off",
         [](EmfWriter& w) {
             w.SelectObject(1);
             w.AddWords(EMR_BEGINPATH, {});
             // Inside the path bracket the rectangle becomes the clip outline and paints nothing.
             // The large rectangle drawn later is cut to its 30 x 30 pixels, so the middle stays
             // empty.
             w.AddBox(EMR_RECTANGLE, {0, 0, 300, 300});
             w.AddWords(EMR_ENDPATH, {});
             w.AddWords(EMR_SELECTCLIPPATH, {Emf::RGN_COPY});
             w.AddBox(EMR_RECTANGLE, {0, 0, 1000, 1000});
         },
         50, 50, kNone},
        {"winding fill mode fills the inner square of a doubled outline",
         [](EmfWriter& w) {
             w.SelectObject(1);
             // Mode 2 is winding. Both squares run in the same direction, so the middle is
             // enclosed twice, and a count of 2 is not zero and fills.
             w.SetPolyFillMode(2);
             w.AddPolyPoly(EMR_POLYPOLYGON16, {4, 4},
                           {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {250, 250}, {750, 250}, {750, 750}, {250, 750}});
         },
         50, 50, kRedArgb},
        {"alternate fill mode leaves it",
         [](EmfWriter& w) {
             // No fill mode is set, so the default, alternate, applies: the middle is enclosed an
             // even number of times and stays open.
             w.SelectObject(1);
             w.AddPolyPoly(EMR_POLYPOLYGON16, {4, 4},
                           {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {250, 250}, {750, 250}, {750, 750}, {250, 750}});
         },
         50, 50, kNone},
    };
    for (const Case& c : cases) {
        EmfWriter w = Picture();
        c.records(w);
        EXPECT_EQ(Played(w).At(c.x, c.y), c.expected) << c.name;
    }
}

// A 2 x 2 picture, 24 bits, stored bottom-up (red, blue above white, black), taken from the
// source rectangle given and stretched over 100 x 100.
static EmfWriter StretchedPicture(int32_t xSrc, int32_t ySrc, int32_t cxSrc, int32_t cySrc)
{
    EmfWriter w = Picture();
    std::vector<uint8_t> p;
    // bounds, dest, src, src size, offBmi, cbBmi, offBits, cbBits, usage, rop, dest size
    for (int32_t v : {0, 0, 0, 0, 0, 0, xSrc, ySrc, cxSrc, cySrc, 80, 40, 120, 16, 0, 0x00CC0020, 1000, 1000})
        PutI32(p, v);
    // The bitmap header starts at offset 80, counted from the start of the record: 8 bytes of type
    // and size plus 18 words of 4 bytes. Its 40 bytes put the pixels at 120. The positive height
    // of 2 means the rows are stored from the bottom up.
    PutU32(p, 40);
    PutI32(p, 2);
    PutI32(p, 2);
    PutU16(p, 1);
    PutU16(p, 24);
    for (int i = 0; i < 6; ++i)
        PutU32(p, 0);
    // Bottom row (white, black), then top row (red, blue); rows padded to 8 bytes.
    for (uint8_t b : {255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0})
        p.push_back(b);
    w.Add(EMR_STRETCHDIBITS, p);
    return w;
}

TEST(EmfPlayer, PicturesDrawTheirPixelsBottomUpOrTopDown)
{
    // Each source pixel covers a 50 x 50 block, and the probes sit in the middle of the blocks.
    // Red at the top left shows that the stored rows were turned over.
    const Played played(StretchedPicture(0, 0, 2, 2));
    EXPECT_EQ(played.At(25, 25), kRedArgb);
    EXPECT_EQ(played.At(75, 25), kBlueArgb);
    EXPECT_EQ(played.At(25, 75), 0xFFFFFFFF);
    EXPECT_EQ(played.At(75, 75), 0xFF000000);
}

TEST(EmfPlayer, ASourceRectangleFarOutsideThePictureDrawsNothingAndDoesNotOverflow)
{
    // Corners and sizes near the ends of 32 bits, whose sums do not fit one.
    const struct { int32_t x, y, cx, cy; } cases[] = {
        {1811939335, 0, 1811939334, 2},
        {0, 1811939335, 2, 1811939334},
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
        {0, 0, -2, -2},
    };
    for (const auto& c : cases) {
        // In the first case the right edge would be 1811939335 + 1811939334 = 3623878669, beyond
        // 2147483647. Wrapped arithmetic could bring the rectangle back over the picture, and its
        // red corner would then show.
        const Played played(StretchedPicture(c.x, c.y, c.cx, c.cy));
        EXPECT_NE(played.At(25, 25), kRedArgb) << c.x << " " << c.y;
    }
}

TEST(EmfPlayer, AFrameFromEdgeToEdgeOfWhatAnIntHoldsPlaysWithoutOverflow)
{
    EmfWriter w = Picture();
    w.SelectObject(1);
    // The sides of this box span 2^32 - 1 units, so its width and height do not fit the type that
    // holds its corners.
    w.AddBox(EMR_RECTANGLE, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    w.SetWindowExt(1, INT32_MIN);
    // Scales both window extents by 2147483647, which takes the product for y past 32 bits.
    w.AddWords(EMR_SCALEWINDOWEXTEX, {0x7FFFFFFF, 1, 0x7FFFFFFF, 1});
    w.AddBox(EMR_ELLIPSE, {INT32_MIN, 0, INT32_MAX, 5});
    // No pixel is probed; the test rests on the checks in the constructor of Played, that the
    // bytes are readable and that playback returns Ok.
    Played(w, {0, 0, 100, 100}, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
}

TEST(EmfRecording, OnePixelLinesOfAHugeDrawingAreRecordedAsLines)
{
    // A rectangle as large as the recording, drawn with a one-pixel pen through the device
    // context, records a few line records instead of one per pixel; dashes stay dashes.
    Emf::EmfRecordingDevice device(200000, 200000);
    CDC dc;
    ASSERT_TRUE(dc.AttachPaintDevice(&device));
    CPen solid(PS_SOLID, 1, RGB(0, 0, 0)), dotted(PS_DOT, 1, RGB(255, 0, 0));
    CPen* old = dc.SelectObject(&solid);
    dc.SelectStockObject(::NULL_BRUSH);
    // The outline is about 800,000 pixels long. At one record per pixel the recording would be far
    // beyond the 64 KiB allowed below.
    dc.Rectangle(0, 0, 199999, 199999);
    dc.SelectObject(&dotted);
    dc.MoveTo(0, 100000);
    dc.LineTo(199999, 100000);
    // The pens are declared after the DC and destroyed before it, so neither may still be selected
    // at that point.
    dc.SelectObject(old);
    dc.EndPainting();
    const std::vector<uint8_t> bytes = device.Finish();
    EXPECT_LT(bytes.size(), 64u * 1024u);
}

TEST(EmfRecording, OpaqueFillsStayVectorsAndGradientsBecomePictures)
{
    Gdiplus::Metafile recording(static_cast<HDC>(nullptr), Gdiplus::RectF(0, 0, 100, 100), Gdiplus::MetafileFrameUnitPixel);
    // The same drawing is made on the recording and later on a plain bitmap, so that playback can
    // be compared with it.
    auto draw = [](Gdiplus::Graphics& g) {
        Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
        g.FillRectangle(&red, 10, 10, 30, 30);
        Gdiplus::LinearGradientBrush ramp(Gdiplus::PointF(50, 0), Gdiplus::PointF(90, 0), Gdiplus::Color(255, 0, 0, 255),
                                          Gdiplus::Color(255, 0, 255, 0));
        g.FillRectangle(&ramp, 50, 50, 40, 40);
        Gdiplus::Pen blue(Gdiplus::Color(255, 0, 0, 255), 4);
        g.DrawLine(&blue, 10.0f, 80.0f, 40.0f, 80.0f);
    };
    {
        // The block matters: the recording is complete when its Graphics is destroyed, and the
        // metafile is asked for after that.
        Gdiplus::Graphics g(&recording);
        ASSERT_EQ(g.GetLastStatus(), Gdiplus::Ok);
        draw(g);
        // One Graphics records at a time.
        Gdiplus::Graphics second(&recording);
        EXPECT_EQ(second.GetLastStatus(), Gdiplus::WrongState);
    }
    ASSERT_TRUE(recording.GetEnhMetaFile());
    EXPECT_EQ(recording.GetWidth(), 100u);
    EXPECT_EQ(recording.GetHeight(), 100u);
    std::vector<uint32_t> types;
    recording.GetEnhMetaFile()->ForEachRecord([&](const EmfRecord& r) {
        types.push_back(r.Type());
        // Returning true carries the walk on to the next record.
        return true;
    });
    auto has = [&](uint32_t t) { return std::find(types.begin(), types.end(), t) != types.end(); };
    // The solid fill and the line are recorded as path records; the gradient shows up as a blended
    // picture.
    EXPECT_TRUE(has(EMR_FILLPATH));
    EXPECT_TRUE(has(EMR_STROKEPATH));
    EXPECT_TRUE(has(EMR_ALPHABLEND));
    // Played back it looks like the drawing made directly.
    Gdiplus::Bitmap direct(100, 100), played(100, 100);
    {
        Gdiplus::Graphics g(&direct);
        draw(g);
        Gdiplus::Graphics h(&played);
        EXPECT_EQ(h.DrawImage(&recording, 0, 0, 100, 100), Gdiplus::Ok);
    }
    // The probes are the red square, two places on the gradient, the line and two empty spots.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 20}, {55, 70}, {85, 70}, {25, 80}, {5, 5}, {60, 20}}) {
        Gdiplus::Color a, b;
        direct.GetPixel(x, y, &a);
        played.GetPixel(x, y, &b);
        // Compares blue, green, red and alpha in turn, with a tolerance of 8 for rounding.
        for (int shift : {0, 8, 16, 24})
            EXPECT_NEAR(int(a.GetValue() >> shift & 0xFF), int(b.GetValue() >> shift & 0xFF), 8) << x << "," << y;
    }
}

TEST(EmfRecording, AnUprightBoxClipIsAClipRectangleAndOtherClipsAClipPath)
{
    struct Case {
        const char* what;
        bool ellipse;            // clip to an ellipse, else to a box
        bool clipRectangle;      // EMR_INTERSECTCLIPRECT expected
        bool clipPath;           // EMR_SELECTCLIPPATH expected
    };
    const Case cases[] = {
        {"a box: no path, which readers would draw", false, true, false},
        {"an ellipse", true, false, true},
    };
    for (const Case& c : cases) {
        Gdiplus::Metafile recording(static_cast<HDC>(nullptr), Gdiplus::RectF(0, 0, 100, 100), Gdiplus::MetafileFrameUnitPixel);
        auto draw = [&](Gdiplus::Graphics& g) {
            Gdiplus::GraphicsPath clip;
            if (c.ellipse)
                clip.AddEllipse(20.0f, 20.0f, 60.0f, 60.0f);
            else
                clip.AddRectangle(Gdiplus::RectF(20.0f, 20.0f, 60.0f, 60.0f));
            // The clip is passed as a path in both cases, so the recorder has to recognise the
            // upright box by its shape.
            g.SetClip(&clip);
            Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
            g.FillRectangle(&red, 0, 0, 100, 100);
        };
        {
            Gdiplus::Graphics g(&recording);
            draw(g);
        }
        ASSERT_TRUE(recording.GetEnhMetaFile()) << c.what;
        int paths = 0;
        bool clipRectangle = false, clipPath = false;
        recording.GetEnhMetaFile()->ForEachRecord([&](const EmfRecord& r) {
            paths += r.Type() == EMR_ENDPATH ? 1 : 0;
            clipRectangle |= r.Type() == EMR_INTERSECTCLIPRECT;
            clipPath |= r.Type() == EMR_SELECTCLIPPATH;
            return true;
        });
        EXPECT_EQ(clipRectangle, c.clipRectangle) << c.what;
        EXPECT_EQ(clipPath, c.clipPath) << c.what;
        // The fill's path, and the clip's when it is one.
        EXPECT_EQ(paths, c.clipPath ? 2 : 1) << c.what;
        // Played back, the fill keeps inside the clip.
        Gdiplus::Bitmap direct(100, 100), played(100, 100);
        {
            Gdiplus::Graphics g(&direct);
            draw(g);
            Gdiplus::Graphics h(&played);
            EXPECT_EQ(h.DrawImage(&recording, 0, 0, 100, 100), Gdiplus::Ok);
        }
        // Point (24, 24) tells the two clips apart: it is inside the box from 20 to 80, but about
        // 36.8 from the centre and so outside the ellipse of radius 30.
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{50, 50}, {10, 10}, {90, 50}, {24, 24}, {30, 50}}) {
            Gdiplus::Color a, b;
            direct.GetPixel(x, y, &a);
            played.GetPixel(x, y, &b);
            EXPECT_NEAR(int(a.GetAlpha()), int(b.GetAlpha()), 8) << c.what << " at " << x << "," << y;
        }
    }
}

TEST(EmfRecording, ARecordingToAFileIsWrittenWhenItsGraphicsEndsAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("drawing.emf"));
    {
        Gdiplus::Metafile recording(path, static_cast<HDC>(nullptr));
        {
            Gdiplus::Graphics g(&recording);
            Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
            g.FillEllipse(&red, 20, 30, 60, 40);
        }
        // The file is written when the inner Graphics ends, while the recording object itself
        // still exists.
        EXPECT_TRUE(recording.RecordingWritten());
    }
    Gdiplus::Metafile read(path);
    ASSERT_TRUE(read.IsValid());
    // Without a frame the picture is the bounds of what was drawn.
    EXPECT_NEAR(int(read.GetWidth()), 60, 1);
    EXPECT_NEAR(int(read.GetHeight()), 40, 1);
    // The caller owns the thumbnail, so it goes into a unique_ptr. The cast below relies on the
    // thumbnail being a Bitmap.
    std::unique_ptr<Gdiplus::Image> thumbnail(read.GetThumbnailImage(60, 40));
    Gdiplus::Color c;
    static_cast<Gdiplus::Bitmap*>(thumbnail.get())->GetPixel(30, 20, &c);
    EXPECT_EQ(c.GetValue(), kRedArgb);
    Gdiplus::Metafile missing(dir.filePath(QStringLiteral("none.emf")));
    // A missing file gives an object that is not valid and has no width, instead of an error
    // thrown by the constructor.
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.GetWidth(), 0u);
}

TEST(EmfPlayer, AHugeDashedFigureIsStrokedWhole)
{
    // A dashed line a hundred million pixels long: its dashes would not show apart, so it is
    // drawn solid instead of being cut into millions of pieces.
    EmfWriter w = Picture();
    w.CreatePen(1, 0, kRed);   // PS_DASH
    // Picture() took handles 1 and 2 for its brushes, so the pen is 3.
    w.SelectObject(3);
    // Record words are unsigned, so the negative coordinate is passed as its 32-bit two's
    // complement pattern.
    w.AddWords(EMR_MOVETOEX, {uint32_t(-1000000000), 500});
    w.AddWords(EMR_LINETO, {1000000000, 500});
    const Played p(w);
    // At y = 500 the line lies exactly on the boundary between pixel rows 49 and 50, so either row
    // may hold it. Each column must be opaque in one of them, which leaves no room for a gap
    // between dashes.
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ((p.At(x, 49) | p.At(x, 50)) >> 24, 0xFFu) << x;
}
