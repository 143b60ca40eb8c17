// The load pass: a document keeps no pixels, so the adjustments it recorded are made again on
// the picture loaded from its file, in a fixed order.
#include "images/CImageObject.h"

#include "platform/gdiplus/Bitmap.h"

void CImageObject::ReapplyAdjustments()
{
    if (m_nKind != 1 || m_nImageType == 2 || m_bPngGif || !HasBitmapPixels())
        return;
    if (m_nBrightness != 0 || m_nContrast != 0)
        AdjustBrightnessContrast(m_nBrightness, m_nContrast);
    if (m_nSaturation != 0)
        AdjustSaturation(m_nSaturation);
    if (m_fGammaR != 1.0f || m_fGammaG != 1.0f || m_fGammaB != 1.0f)
        ApplyColorBalance(m_fGammaR, m_fGammaG, m_fGammaB);
    const ImageEdgeFade& f = m_edgeFade;
    if (f.nDepth != 0 && (f.nLeft || f.nTop || f.nRight || f.nBottom))
        FadeEdges(f.nLeft, f.nTop, f.nRight, f.nBottom, f.nDepth, m_nEdgeFadeType);
    if (m_bTornEdge)
        m_bTornEdgeMode = TRUE;
    if (m_bBeveled)
        ApplyBevel();
    if (m_bGrayscale)
        ConvertToGrayscale();
    if (m_bCircleFade)
        CircleFade();
    if (m_byFillAlpha != 255)
        ApplyTransparency();
    if (m_nPerspective != 0)
        WarpToPerspective();
    if (m_bFlipX)
        GetBitmap()->RotateFlip(Gdiplus::RotateNoneFlipX);
    if (m_bFlipY)
        GetBitmap()->RotateFlip(Gdiplus::RotateNoneFlipY);
}
