// The outline effects of plain text art that replace its painter: the stroked outline (strokes
// narrowing over the filled text) and the gradient frame (the text in one gradient inside a
// widened frame of the reverse one).
#include "text/CTextArtObject.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;

namespace {

// The stroked outline's caps by `m_nLineCap`: start and end caps and the dash cap.
struct OutlineCaps {
    int32_t nCap;
    Gdiplus::LineCap line;
    Gdiplus::DashCap dash;
};
constexpr OutlineCaps kOutlineCaps[] = {
    {1, Gdiplus::LineCapRound, Gdiplus::DashCapRound},
    {2, Gdiplus::LineCapSquare, Gdiplus::DashCapFlat},
    {3, Gdiplus::LineCapTriangle, Gdiplus::DashCapTriangle},
};

void SetOutlineCaps(Gdiplus::Pen& pen, int32_t nCap, int32_t nJoin)
{
    Gdiplus::LineCap line = Gdiplus::LineCapFlat;
    Gdiplus::DashCap dash = Gdiplus::DashCapFlat;
    for (const OutlineCaps& c : kOutlineCaps)
        if (c.nCap == nCap) {
            line = c.line;
            dash = c.dash;
        }
    pen.SetLineCap(line, line, dash);
    pen.SetLineJoin(nJoin >= 1 && nJoin <= 3 ? Gdiplus::LineJoin(nJoin) : Gdiplus::LineJoinMiter);
}

// The gradient frame by effect style: the gradient style it sets (0 leaves it) and the
// direction of both gradients.
struct FrameRow {
    int32_t nEffectStyle;
    int32_t nGradientStyle;
    Gdiplus::LinearGradientMode mode;
};
constexpr FrameRow kFrameRows[] = {
    {1, 12, Gdiplus::LinearGradientModeHorizontal},      {2, 12, Gdiplus::LinearGradientModeVertical},
    {3, 13, Gdiplus::LinearGradientModeForwardDiagonal}, {4, 4, Gdiplus::LinearGradientModeBackwardDiagonal},
    {5, 13, Gdiplus::LinearGradientModeHorizontal},      {6, 4, Gdiplus::LinearGradientModeVertical},
    {7, 4, Gdiplus::LinearGradientModeVertical},         {8, 12, Gdiplus::LinearGradientModeBackwardDiagonal},
    {9, 4, Gdiplus::LinearGradientModeForwardDiagonal},
};
constexpr FrameRow kOtherFrame = {0, 0, Gdiplus::LinearGradientModeVertical};

} // namespace

void CTextArtObject::DrawStrokedOutline(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    const TextArtFace face(*this, m_nAlign);
    const Gdiplus::RectF box = MeasureLayoutBox(g, face.family, face.format);
    StoreMeasuredBox(box);
    // Unfilled text shows neither its fill nor the strokes.
    if (!m_bFilled)
        return;
    GraphicsPath path;
    AddTextToPath(path, face.family, FontStyleWord(true), box, face.format);
    if (m_bFlipH || m_bFlipV)
        FlipPath(&path);
    if (m_nRotation != 0) {
        Gdiplus::Matrix turn;
        turn.RotateAt(float(m_nRotation), Gdiplus::PointF(box.X + box.Width / 2.0f, box.Y + box.Height / 2.0f));
        path.Transform(&turn);
    }
    const Gdiplus::SolidBrush fill(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    g.FillPath(&fill, &path);

    const int32_t n = std::min(m_nShadowOffsetX, kMaxOutlineStrokes);
    Gdiplus::Pen pen(Color::FromCOLORREF(m_clrShadow, 255), float(n));
    SetOutlineCaps(pen, m_nLineCap, m_nLineJoin);
    if (m_nEffectStyle == 5) {
        // Each narrower stroke three lightness steps lighter than the one under it.
        for (int32_t width = n; width > 0; --width) {
            Color current;
            pen.GetColor(&current);
            const int32_t hls = RGBToHLS(int32_t(current.GetValue() & 0xFFFFFFu));
            const int32_t lighter = HLSToRGB((hls & 0xFFFF00) | ((hls + 3) & 0xFF));
            pen.SetColor(Color(0xFF000000u | Gdiplus::ARGB(lighter)));
            pen.SetWidth(float(width));
            g.DrawPath(&pen, &path);
        }
    } else if (m_nEffectStyle == 3) {
        // The widest stroke transparent, each narrower one more opaque.
        BYTE alpha = 0;
        for (int32_t width = n; width > 0; --width) {
            Color current;
            pen.GetColor(&current);
            pen.SetColor(Color((Gdiplus::ARGB(alpha) << 24) | (current.GetValue() & 0xFFFFFFu)));
            pen.SetWidth(float(width));
            g.DrawPath(&pen, &path);
            alpha = BYTE(alpha + 2);
        }
    }
}

void CTextArtObject::DrawGradientFrame(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    const FrameRow* row = &kOtherFrame;
    for (const FrameRow& r : kFrameRows)
        if (r.nEffectStyle == m_nEffectStyle)
            row = &r;
    if (row->nGradientStyle != 0)
        m_nGradientStyle = row->nGradientStyle;

    const TextArtFace face(*this, m_nAlign);
    const Gdiplus::RectF box = MeasureLayoutBox(g, face.family, face.format);
    StoreMeasuredBox(box);
    const float o = float(m_nShadowOffsetX), w = box.Width, h = box.Height;
    const Color fill = Color::FromCOLORREF(m_clrFill, 255);
    const Color fill2 = Color::FromCOLORREF(m_clrFill2, 255);
    // Both gradients lie at the page origin, tiled across the page.
    auto gradient = [&](const Gdiplus::RectF& rect, Color from, Color to) {
        if (m_nGradientStyle == 2)
            std::swap(from, to);
        Gdiplus::LinearGradientBrush brush(rect, from, to, row->mode);
        brush.SetWrapMode(Gdiplus::WrapModeTile);
        brush.SetGammaCorrection(TRUE);
        SetMiddleBlend(brush);
        return brush;
    };

    GraphicsPath frame(Gdiplus::FillModeWinding);
    BuildMeasuredTextPath(&g, &frame);
    frame.Widen(o, nullptr, 0.25f);
    frame.SetFillMode(Gdiplus::FillModeWinding);
    const Gdiplus::LinearGradientBrush frameBrush = gradient(Gdiplus::RectF(-o, -o, w + 2.0f * o, h + 2.0f * o), fill, fill2);
    g.FillPath(&frameBrush, &frame);

    GraphicsPath text;
    BuildMeasuredTextPath(&g, &text);
    text.CloseFigure();
    const Gdiplus::LinearGradientBrush textBrush = gradient(Gdiplus::RectF(0.0f, 0.0f, w, h), fill2, fill);
    g.FillPath(&textBrush, &text);
}
