// Every calligraphy style painted on one wavy freehand curve through the curve painters, each
// in a cell of its own on one sheet: every style shows ink about the curve and nothing spills
// out of its cell (the nested outlines of style 17 reach about w²/4 from it). Set
// ZELTO_GALLERY_PNG to a file name to get the sheet as a picture.
#include "curves/CCurveObject.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/ImageCodec.h"
#include "support/PixelAt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kColumns = 6;
constexpr int kCellWidth = 240;
constexpr int kCellHeight = 200;
constexpr int kStyles = 30;
constexpr Gdiplus::ARGB kPaper = 0xFFFFFFFF;

// The wave of the gallery in the cell whose corner is (x0, y0).
CCurveObject WaveIn(int x0, int y0, int32_t style)
{
    Gdiplus::PointF p[12];
    for (int i = 0; i < 12; ++i)
        p[i] = Gdiplus::PointF(float(x0) + 50.0f + 140.0f * float(i) / 11.0f,
                               float(y0) + 100.0f + 20.0f * std::sin(float(i) * 0.6f));
    CCurveObject curve(p, 12, CURVE_FREEHAND, 0, 1.0f, 0, RGB(30, 30, 120), RGB(220, 120, 40));
    curve.m_nBrushMode = 1;
    curve.m_nStrokeStyle = style;
    curve.m_fBrushWidth = 16.0f;
    curve.m_byFillAlpha = 255;
    curve.m_nBrushStep = 1;
    return curve;
}

} // namespace

TEST(CalligraphyGallery, EveryStyleOnOneCurve)
{
    const int rows = (kStyles + kColumns - 1) / kColumns;
    Gdiplus::Bitmap sheet(kColumns * kCellWidth, rows * kCellHeight);
    {
        Gdiplus::Graphics graphics(&sheet);
        graphics.Clear(Gdiplus::Color(kPaper));
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        for (int32_t style = 1; style <= kStyles; ++style) {
            const int index = style - 1;
            CCurveObject curve = WaveIn(index % kColumns * kCellWidth, index / kColumns * kCellHeight, style);
            curve.DrawToGraphics(&graphics);
        }
    }
    for (int32_t style = 1; style <= kStyles; ++style) {
        const int index = style - 1;
        const int x0 = index % kColumns * kCellWidth, y0 = index / kColumns * kCellHeight;
        int ink = 0, spilled = 0;
        for (int y = 0; y < kCellHeight; ++y)
            for (int x = 0; x < kCellWidth; ++x) {
                if (PixelAt(sheet, x0 + x, y0 + y) == kPaper)
                    continue;
                ++ink;
                if (x < 4 || y < 4 || x >= kCellWidth - 4 || y >= kCellHeight - 4)
                    ++spilled;
            }
        EXPECT_GT(ink, 400) << "style " << style << " shows its stroke";
        EXPECT_EQ(spilled, 0) << "style " << style << " stays about its curve";
    }
    if (const char* file = std::getenv("ZELTO_GALLERY_PNG")) {
        CLSID png;
        Gdiplus::GetEncoderClsid(QStringLiteral("image/png"), &png);
        sheet.Save(QString::fromLocal8Bit(file), &png);
    }
}
