// Text art drawn several times with small offsets or two outlines: outlined (styles 2 and 3),
// engraved (19) and embossed (20). They take no rotation but the outlined one's, no flip,
// perspective, 3D or group clip.
#include "text/CTextArtObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::Color;
using Gdiplus::RectF;

namespace {

RectF Moved(const RectF& box, float dx, float dy) { return RectF(box.X + dx, box.Y + dy, box.Width, box.Height); }

} // namespace

void CTextArtObject::DrawOutlined(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    Gdiplus::Pen pen = TextArtRoundPen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
    const Gdiplus::SolidBrush solid(Color::FromCOLORREF(m_clrFill, 255));
    const TextArtFace face(*this, m_nAlign);
    const int32_t style = FontStyleWord(true);
    const RectF measured = MeasureLayoutBox(g, face.family, face.format);
    RectF box = measured;
    Gdiplus::GraphicsPath path;
    AddTextToPath(path, face.family, style, box, face.format);

    Gdiplus::Matrix turn;
    const auto turnAbout = [&](const RectF& b) {
        turn.Reset();
        turn.RotateAt(float(m_nRotation), Gdiplus::PointF(b.X + b.Width / 2.0f, b.Y + b.Height / 2.0f));
    };
    if (m_nEffect == 2) {
        // The shadow stays at the object's place; the text moves up and left.
        if (m_nRotation != 0) {
            turnAbout(box);
            path.Transform(&turn);
        }
        const Gdiplus::SolidBrush shadow(Color::FromCOLORREF(m_clrShadow, 255));
        g.FillPath(&shadow, &path);
        box = Moved(box, -float(m_nShadowOffsetX), -float(m_nShadowOffsetY));
        path.Reset();
        AddTextToPath(path, face.family, style, box, face.format);
    }
    path.CloseAllFigures();
    if (m_nRotation != 0) {
        turnAbout(box);
        path.Transform(&turn);
    }

    pen.SetWidth(m_fLine2Width * m_fLineWidth);
    pen.SetColor(Color::FromCOLORREF(m_clrLine2, 255));
    g.DrawPath(&pen, &path);
    pen.SetWidth(m_fLineWidth);
    pen.SetColor(Color::FromCOLORREF(m_clrLine, m_byLineAlpha));
    g.DrawPath(&pen, &path);

    // The fill covers the inner half of both strokes.
    switch (m_nFillType) {
    case FILL_LINEAR_GRADIENT: {
        Gdiplus::LinearGradientBrush gradient(box, Color::FromCOLORREF(m_clrFill2, m_byFill2Alpha),
                                              Color::FromCOLORREF(m_clrFill, m_byFill1Alpha),
                                              float(uint32_t(m_nGradientAngle)), FALSE);
        if (m_nRotation != 0) {
            turnAbout(box);
            gradient.SetTransform(&turn);
        }
        g.FillPath(&gradient, &path);
        break;
    }
    case FILL_TEXTURE:
        FillTexture(g, path);
        break;
    default: g.FillPath(&solid, &path); break;
    }
    StoreMeasuredBox(measured);
}

void CTextArtObject::FillEngravedPath(Gdiplus::Graphics& graphics, Gdiplus::GraphicsPath& path, const RectF& box)
{
    switch (m_nFillType) {
    case FILL_LINEAR_GRADIENT: {
        const Gdiplus::LinearGradientBrush gradient = WarpGradient(box, false);
        graphics.FillPath(&gradient, &path);
        break;
    }
    case FILL_TEXTURE:
        FillTexture(graphics, path);
        break;
    default: {
        const Gdiplus::SolidBrush solid(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
        graphics.FillPath(&solid, &path);
        break;
    }
    }
}

void CTextArtObject::DrawEngraved(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    const Gdiplus::Pen light = TextArtRoundPen(Color(0xA8FFFFFF), 0.25f);
    const Gdiplus::Pen dark = TextArtRoundPen(Color(0xA8000000), 0.25f);
    const TextArtFace face(*this, m_nAlign);
    const int32_t style = FontStyleWord(true);
    const RectF box = MeasureLayoutBox(g, face.family, face.format);
    Gdiplus::GraphicsPath path;
    // Copies 0.5 to 2 to the left in light and to the right in dark hairlines, each stroke
    // over every copy so far: the nearest copy is the brightest.
    for (int32_t k = 1; k <= 4; ++k) {
        AddTextToPath(path, face.family, style, Moved(box, -0.5f * float(k), 0.0f), face.format);
        g.DrawPath(&light, &path);
    }
    path.Reset();
    for (int32_t k = 1; k <= 4; ++k) {
        AddTextToPath(path, face.family, style, Moved(box, 0.5f * float(k), 0.0f), face.format);
        g.DrawPath(&dark, &path);
    }
    path.Reset();
    AddTextToPath(path, face.family, style, box, face.format);
    FillEngravedPath(g, path, box);
    StoreMeasuredBox(box);
}

void CTextArtObject::DrawEmbossed(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    const Gdiplus::Pen dark(Color(0xFF000000), 1.0f);
    const Gdiplus::Pen light = TextArtRoundPen(Color(0xFFFFFFFF), 1.0f);
    const TextArtFace face(*this, m_nAlign);
    const int32_t style = FontStyleWord(true);
    const RectF box = MeasureLayoutBox(g, face.family, face.format);
    Gdiplus::GraphicsPath path;
    AddTextToPath(path, face.family, style, Moved(box, -1.0f, -1.0f), face.format);
    g.DrawPath(&dark, &path);
    path.Reset();
    AddTextToPath(path, face.family, style, Moved(box, 2.0f, 2.0f), face.format);
    g.DrawPath(&light, &path);
    path.Reset();
    // The text itself sits one pixel right of and below the box's origin.
    const RectF text = Moved(box, 1.0f, 1.0f);
    AddTextToPath(path, face.family, style, text, face.format);
    FillEngravedPath(g, path, box);
    StoreMeasuredBox(box);
}
