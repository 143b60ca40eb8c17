// Effects painted in place of an object's body (inner glow, double line, stepped 3D) and the
// radial and texture fills that many painters share.
#include "core/AppFolder.h"
#include "core/CDiagramObject.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"
#include "platform/io/PathUtil.h"

#include "core/GeometryHelpers.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Curves and symbols keep their outline relative to the top-left of their bounds.
bool TranslatesForOutline(int32_t nKind) { return nKind == OBJ_CURVE || nKind == OBJ_SYMBOL; }

// A stored texture path from another machine: the file itself, else the same name in the
// document's folder, else the same name in the texture library.
QString TexturePathForRead(const QString& stored)
{
    const QString path = RelinkStoredPath(stored, QString());
    if (QFileInfo(path).isFile())
        return path;
    const QString name = FileNameOf(path);
    if (!name.isEmpty()) {
        const QString library = AppPathForRead(QStringLiteral("\\Textures\\") + name);
        if (QFileInfo(library).isFile())
            return library;
    }
    return path;
}

} // namespace

void CDiagramObject::ReloadTexture()
{
    delete m_pTextureBrush;
    m_pTextureBrush = nullptr;
    if (m_nFillType != FILL_TEXTURE || m_strTextureFile.IsEmpty())
        return;
    if (TextureFileHoldsText()) {
        m_pTextureBrush = new Gdiplus::TextureBrush(nullptr, Gdiplus::WrapModeTile);
        return;
    }
    std::unique_ptr<Gdiplus::Bitmap> image(Gdiplus::Bitmap::FromFile(TexturePathForRead(m_strTextureFile)));
    m_pTextureBrush = new Gdiplus::TextureBrush(image.get(), Gdiplus::WrapModeTile);
}

Gdiplus::TextureBrush* CDiagramObject::TextureBrushForFill()
{
    if (!m_pTextureBrush)
        ReloadTexture();
    return m_pTextureBrush;
}

void CDiagramObject::FillRadialGradient(Gdiplus::Graphics* pGraphics, GraphicsPath* pPath)
{
    if (!pGraphics || !pPath)
        return;
    const float r = m_fGradientRadius;
    GraphicsPath disc;
    disc.AddEllipse(m_ptGradientCenter.X - r, m_ptGradientCenter.Y - r, 2.0f * r, 2.0f * r);

    SavedClip clip(*pGraphics);
    clip.ClipTo(pPath);
    // The pad beyond the rim takes the rim stop's alpha; a see-through one is kept off the
    // disc, which would show it through the ramp.
    const int32_t n = m_gradient.UsedCount();
    const BYTE padAlpha = n > 0 ? BYTE(m_gradient.aColors[0] >> 24) : BYTE(255);
    Gdiplus::SolidBrush base(Color::FromCOLORREF(m_clrFill, padAlpha));
    if (padAlpha != 255)
        pGraphics->SetClip(&disc, Gdiplus::CombineModeExclude);
    pGraphics->FillPath(&base, pPath);
    if (padAlpha != 255)
        clip.ClipTo(pPath);

    Gdiplus::PathGradientBrush brush(&disc);
    if (n > 0) {
        Color colors[GradientStops::kMaxStops];
        for (int32_t i = 0; i < n; ++i)
            colors[i] = Color(m_gradient.aColors[i]);
        brush.SetInterpolationColors(colors, m_gradient.aPositions, n);
    }
    pGraphics->FillPath(&brush, &disc);
    clip.Restore();
}

void CDiagramObject::DrawInnerGlow(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::SolidBrush solid(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    const Gdiplus::Brush* brush = &solid;
    if (m_nFillType == FILL_TEXTURE)
        brush = TextureBrushForFill();

    Gdiplus::Matrix world;
    pGraphics->GetTransform(&world);
    if (m_nKind == OBJ_CURVE || m_nKind == OBJ_SYMBOL)
        pGraphics->TranslateTransform(float(m_rcBounds.left), float(m_rcBounds.top));

    GraphicsPath outline;
    BuildPath(&outline, ToRectF(m_rcBounds), 0.0f);
    ApplyPathEffects(&outline, nullptr);

    SavedClip clip(*pGraphics);
    clip.ClipTo(&outline);
    if (brush)
        pGraphics->FillPath(brush, &outline);
    DrawInwardShadowStrokes(pGraphics, &outline, m_nShadowOffsetX);
    clip.Restore();

    Gdiplus::Pen line(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), 1.0f);
    pGraphics->DrawPath(&line, &outline);
    pGraphics->SetTransform(&world);
}

void CDiagramObject::DrawInwardShadowStrokes(Gdiplus::Graphics* pGraphics, const GraphicsPath* pPath,
                                             int32_t steps) const
{
    Gdiplus::Pen pen(Color::FromCOLORREF(m_clrShadow, 0), 1.0f);
    pen.SetLineJoin(Gdiplus::LineJoinRound);
    BYTE alpha = 0;
    for (int32_t k = std::min(steps, kMaxInwardStrokes); k >= 1; --k) {
        pen.SetColor(Color::FromCOLORREF(m_clrShadow, alpha));
        pen.SetWidth(float(2 * k));
        pGraphics->DrawPath(&pen, pPath);
        alpha = BYTE(alpha + 2);
    }
}

void CDiagramObject::DrawDoubleLine(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Matrix world;
    pGraphics->GetTransform(&world);
    if (TranslatesForOutline(m_nKind))
        pGraphics->TranslateTransform(float(m_rcBounds.left), float(m_rcBounds.top));

    Gdiplus::Pen outer(Color::FromCOLORREF(m_clrLine, 255), m_fLineWidth);
    Gdiplus::Pen inner(Color::FromCOLORREF(m_clrFill2, 255), m_fLineWidth - m_fLine2Width);

    GraphicsPath outline;
    if (m_nKind == OBJ_TEXTART)
        BuildMeasuredTextPath(pGraphics, &outline);
    else
        BuildPath(&outline, ToRectF(m_rcBounds), 0.0f);

    pGraphics->DrawPath(&outer, &outline);
    pGraphics->DrawPath(&inner, &outline);
    if (m_bOverlayLine) {
        Gdiplus::Pen overlay(Color(255, 255, 255, 255), float(m_nOverlayLineWidth));
        if (m_nOverlayLineStyle == 1) {
            const float dashes[] = {15.0f, 12.0f};
            overlay.SetDashPattern(dashes, 2);
        }
        pGraphics->DrawPath(&overlay, &outline);
    }
    pGraphics->SetTransform(&world);
}

void CDiagramObject::Draw3DStyle(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::SolidBrush brush(Color::FromCOLORREF(m_clrFill2, 255));
    Gdiplus::Pen pen(Color::FromCOLORREF(m_clrFill2, 255), 1.0f);

    CRect rc = m_rcBounds;
    rc.OffsetRect(0, m_nShadowOffsetY);
    RectF rect = ToRectF(rc);
    GraphicsPath outline;
    if (m_nKind == OBJ_TEXTART)
        BuildMeasuredTextPath(pGraphics, &outline);
    else
        BuildPath(&outline, rect, 0.0f);
    ApplyPathEffects(&outline, &rect);
    pGraphics->FillPath(&brush, &outline);
    pGraphics->DrawPath(&pen, &outline);
    GraphicsPath first = outline;

    const float depth = m_f3DDepth;
    const float dR = (float(GetRValue(m_clrFill)) - float(GetRValue(m_clrFill2))) / depth;
    const float dG = (float(GetGValue(m_clrFill)) - float(GetGValue(m_clrFill2))) / depth;
    const float dB = (float(GetBValue(m_clrFill)) - float(GetBValue(m_clrFill2))) / depth;
    const float a = float(m_nRotation) * 3.14159f / 180.0f;
    Gdiplus::Matrix step;
    step.Translate(std::sin(a), -std::cos(a));
    if (depth > 1.0f) {
        for (int32_t k = 1; k < kMax3DSteps && float(k) < depth; ++k) {
            const BYTE r = BYTE(int32_t(GetRValue(m_clrFill2)) + int32_t(float(k) * dR));
            const BYTE g = BYTE(int32_t(GetGValue(m_clrFill2)) + int32_t(float(k) * dG));
            const BYTE b = BYTE(int32_t(GetBValue(m_clrFill2)) + int32_t(float(k) * dB));
            const Color c(255, r, g, b);
            brush.SetColor(c);
            pen.SetColor(c);
            outline.Transform(&step);
            pGraphics->FillPath(&brush, &outline);
            pGraphics->DrawPath(&pen, &outline);
        }
    }
    first.AddPath(&outline, TRUE);
    UpdateCornerPoints(&first);
}
