#pragma once
// The fixture of the painter tests that watch calls: the body painted by the group painter into
// a call recorder with a black pen, a solid brush and a horizontal gradient, a drop shadow whose
// fills and strokes can be told from the rest, and call counting.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

class PainterRecordingTest : public ::testing::Test {
protected:
    static constexpr Gdiplus::ARGB kShadowColor = 0x8000FF00;  // the drop shadow's colour at alpha 0x80
    static constexpr Gdiplus::ARGB kShadowPen = 0x80000000;    // an unfilled shadow: black at the shadow alpha

    static void DropShadow(CDrawObject& shape)
    {
        shape.m_nEffect = 2;
        shape.m_nShadowDir = 1;
        shape.m_nShadowOffsetX = 5;
        shape.m_nShadowOffsetY = 5;
        shape.m_clrShadow = RGB(0, 255, 0);
        shape.m_byShadowAlpha = 0x80;
    }
    // The body as the group painter paints it, into the recorder.
    void PaintBody(CDrawObject& shape)
    {
        Gdiplus::LinearGradientBrush gradient(Gdiplus::RectF(0, 0, 120, 80), Gdiplus::Color(0xFF0000FF),
                                              Gdiplus::Color(0xFFFFFFFF), Gdiplus::LinearGradientModeHorizontal);
        shape.PaintByGroup(&m_pen, &gradient, &m_brush, &m_graphics);
    }
    // The body with a drop shadow, filled or not, in the fill type (5 with a texture brush),
    // recorded afresh.
    void PaintShadowed(CDrawObject& shape, BOOL bFilled, int32_t nFillType)
    {
        m_recorder.Clear();
        shape.m_bFilled = bFilled;
        shape.m_nFillType = nFillType;
        if (nFillType == 5)
            shape.m_pTextureBrush = new Gdiplus::TextureBrush(&m_texture, Gdiplus::WrapModeTile);
        DropShadow(shape);
        PaintBody(shape);
    }
    int Count(const char* name, bool (*match)(const Gdiplus::GraphicsCall&)) const
    {
        int n = 0;
        for (const Gdiplus::GraphicsCall& call : m_recorder.Named(QString::fromLatin1(name)))
            n += match(call);
        return n;
    }
    int ShadowFills() const
    {
        return Count("FillPath", [](const Gdiplus::GraphicsCall& c) { return c.brushColor == kShadowColor; });
    }
    int ShadowStrokes() const
    {
        return Count("DrawPath", [](const Gdiplus::GraphicsCall& c) { return c.hasPen && c.penColor == kShadowPen; });
    }

    FakePageView m_view;
    Gdiplus::GraphicsRecorder m_recorder;
    Gdiplus::Graphics m_graphics{&m_recorder, 400, 400};
    Gdiplus::Pen m_pen{Gdiplus::Color(0xFF000000), 1.0f};
    Gdiplus::SolidBrush m_brush{Gdiplus::Color(0xFF2878C8)};
    Gdiplus::Bitmap m_texture{4, 4};
};
