// The image commands with a parameter dialog: Torn Edge, Edge Fade, Add Shadow, Add Border,
// Add Frame and Resample.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "images/CImageObject.h"
#include "images/dialogs/CImageBorderDlg.h"
#include "images/dialogs/CImageEdgeFadeDlg.h"
#include "images/dialogs/CImageFrameDlg.h"
#include "images/dialogs/CImageShadowDlg.h"
#include "images/dialogs/CResizePhotoDlg.h"
#include "images/dialogs/CTronEdgeDlg.h"
#include "images/effects/FrameTiles.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/mfc/AfxMessageBox.h"
#include "view/ImageCommandSteps.h"

#include <QImage>

using namespace image_steps;

namespace {
constexpr uint8_t kPF = kPicture | kNotMetafile;
constexpr uint8_t kPFN = kPicture | kNotMetafile | kNotPngGif;
// The largest side, and the most pixels, a resampled picture may have.
constexpr int32_t kMaxResampleSide = 16000;
// This is 67,108,864 pixels: 8192 x 8192 just passes, while 16000 x 16000 fails on area although
// each side is allowed. At four bytes a pixel the RGB32 canvas stays within 256 MB.
constexpr int64_t kMaxResamplePixels = int64_t(1) << 26;
}

void CZeltoView::OnTornEdge()
{
    CImageObject* image = GuardedImage(*this, kPF);
    if (!image)
        return;
    CTronEdgeDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    // Type and size are stored before the step records the image: undo keeps them.
    image->m_nTornEdgeType = dialog.m_nType;
    image->m_nTornEdgeSize = dialog.m_nSize;
    // It takes no arguments: the choice reaches it through the two fields just set, so they must
    // be stored first.
    SetTornEdge();
}

// The choice is stored in every case, but the pixels change only when no clip shape is picked. The
// dialog works on copies of the values, so Cancel leaves the image as it was.
void CZeltoView::OnEdgeFade()
{
    CImageObject* image = GuardedImage(*this, kPFN);
    if (!image)
        return;
    CImageEdgeFadeDlg dialog;
    const ImageEdgeFade& f = image->m_edgeFade;
    dialog.m_bLeft = f.nLeft != 0;
    dialog.m_bTop = f.nTop != 0;
    dialog.m_bRight = f.nRight != 0;
    dialog.m_bBottom = f.nBottom != 0;
    dialog.m_nDepth = f.nDepth;
    dialog.m_nIntensity = image->m_nEdgeFadeType;
    dialog.m_bOval = image->m_nClipShape == 2;
    dialog.m_bRoundRect = image->m_nClipShape == 1;
    if (dialog.DoModal() != IDOK)
        return;
    RecordedEdit(*this, *image, 3, [&] {
        image->m_edgeFade = ImageEdgeFade{dialog.m_bLeft, dialog.m_bTop, dialog.m_bRight, dialog.m_bBottom, dialog.m_nDepth};
        image->m_nEdgeFadeType = dialog.m_nIntensity;
        // Oval is tested first, so it wins if both flags are set. The codes 2 and 1 match those
        // that filled the two flags above.
        if (dialog.m_bOval) {
            image->m_nClipShape = 2;
        } else if (dialog.m_bRoundRect) {
            image->m_nClipShape = 1;
        } else {
            // With a clip shape the painter lays the fade as its feather; without one the
            // pixels fade.
            image->m_nClipShape = 0;
            image->FadeEdges(dialog.m_bLeft, dialog.m_bTop, dialog.m_bRight, dialog.m_bBottom, dialog.m_nDepth,
                             dialog.m_nIntensity);
        }
    });
}

void CZeltoView::OnAddShadow()
{
    CImageObject* image = GuardedImage(*this, kPF);
    if (!image)
        return;
    CImageShadowDlg dialog;
    dialog.m_nDirection = image->m_nImageShadowDir;
    dialog.m_nSize = image->m_nImageShadowSize;
    dialog.m_nDarkness = image->m_byShadowAlpha;
    dialog.m_clrShadow = image->m_clrShadow;
    if (dialog.DoModal() != IDOK)
        return;
    RecordedEdit(*this, *image, 3, [&] {
        image->m_nImageShadowDir = dialog.m_nDirection;
        image->m_nImageShadowSize = dialog.m_nSize;
        // The cast keeps the low eight bits, so the dialog must deliver 0 to 255: 256 would become
        // 0.
        image->m_byShadowAlpha = BYTE(dialog.m_nDarkness);
        image->m_clrShadow = dialog.m_clrShadow;
        image->m_bImageShadow = TRUE;
    });
}

void CZeltoView::OnAddBorder()
{
    CImageObject* image = GuardedImage(*this, kPF);
    if (!image)
        return;
    CImageBorderDlg dialog;
    dialog.m_nStyle = image->m_nBorderStyle;
    dialog.m_nWidth = int(image->m_fLineWidth);
    dialog.m_clrBorder = image->m_clrLine;
    if (dialog.DoModal() != IDOK)
        return;
    RecordedEdit(*this, *image, 3, [&] {
        image->m_nBorderStyle = dialog.m_nStyle;
        image->m_fLineWidth = float(dialog.m_nWidth);
        image->m_clrLine = dialog.m_clrBorder;
    });
}

void CZeltoView::OnAddFrame()
{
    CImageObject* image = GuardedImage(*this, kPFN);
    if (!image)
        return;
    CImageFrameDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    // The tile is fetched before the edit begins, so a frame number without a bitmap ends the
    // command with no undo step.
    const QImage tile = FrameTile(dialog.m_nFrameBitmap);
    if (tile.isNull())
        return;
    RecordedEdit(*this, *image, 3, [&] { image->AddFrame(tile); });
}

void CZeltoView::OnResampleImage()
{
    CImageObject* image = GuardedImage(*this, kPFN);
    if (!image)
        return;
    CResizePhotoDlg dialog;
    dialog.m_nWidth = int(image->m_pImage->GetWidth());
    dialog.m_nHeight = int(image->m_pImage->GetHeight());
    dialog.m_nHorizontal = dialog.m_nWidth;
    dialog.m_nVertical = dialog.m_nHeight;
    dialog.m_nMode = 2;
    dialog.m_fRatio = dialog.m_nHeight != 0 ? float(dialog.m_nWidth) / float(dialog.m_nHeight) : 0.0f;
    if (dialog.DoModal() != IDOK)
        return;
    const CSize size(dialog.NewWidth(), dialog.NewHeight());
    // The upper limits are checked only here. ResampleCurrentImage refuses just sizes below 1, so
    // any other caller has to apply them first.
    if (size.cx < 1 || size.cy < 1 || size.cx > kMaxResampleSide || size.cy > kMaxResampleSide ||
        int64_t(size.cx) * size.cy > kMaxResamplePixels) {
        AfxMessageBox(CString(QStringLiteral("The new size must be between 1 and %1 pixels each way.").arg(kMaxResampleSide)));
        return;
    }
    ResampleCurrentImage(size);
}

// Draws the current image at the new size onto a canvas, saves that to a new file and loads the
// file back as the picture. Returns TRUE only once the picture has been replaced; the early exits
// return FALSE without a message.
BOOL CZeltoView::ResampleCurrentImage(CSize size)
{
    CImageObject* image = CurrentImage(*this);
    if (!image || size.cx < 1 || size.cy < 1 || image->m_strTextureFile.IsEmpty())
        return FALSE;
    // "dog.png" is tried as "dog0.png", then "dog0_1.png" and on, so no existing file is
    // overwritten. An empty name means that no free one was found.
    const CString path = FreshPictureName(InsertFileSuffix(image->m_strTextureFile, QStringLiteral("0")));
    if (path.IsEmpty())
        return FALSE;
    const CRect oldBounds = image->m_rcBounds;
    // The bounds take the new size, with the top left corner fixed, before Draw runs, so that the
    // image fills the canvas. The old bounds are kept for the failure path.
    image->m_rcBounds = CRect(oldBounds.left, oldBounds.top, oldBounds.left + size.cx, oldBounds.top + size.cy);
    QImage canvas(size.cx, size.cy, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        CDC dc;
        dc.AttachImage(&canvas);
        dc.SetMapMode(MM_ANISOTROPIC);
        // Puts the image's top left corner at pixel (0, 0), one pixel to a unit: with bounds
        // starting at (300, 200), page point (310, 220) lands on pixel (10, 20).
        dc.SetWindowOrg(image->m_rcBounds.left, image->m_rcBounds.top);
        dc.SetWindowExt(1, 1);
        dc.SetViewportExt(1, 1);
        // The picture alone: no handles or perspective frame go into the file.
        const BOOL wasOutput = m_bOutputRender;
        // The active view is global, so it is put back right after Draw, as is the output flag;
        // later painting must not run with these values.
        CPageViewServices* const previous = g_pActiveView;
        m_bOutputRender = TRUE;
        g_pActiveView = this;
        image->Draw(&dc);
        g_pActiveView = previous;
        m_bOutputRender = wasOutput;
    }
    Gdiplus::Bitmap* loaded = canvas.save(path.ToQString()) ? Gdiplus::Bitmap::FromFile(path.ToQString()) : nullptr;
    // A failed save and an unreadable file both end here. The old picture has not been freed yet,
    // so restoring the bounds brings the image back as it was.
    if (!loaded || !loaded->IsValid()) {
        delete loaded;
        image->m_rcBounds = oldBounds;
        AfxMessageBox(CString(QStringLiteral("The resampled picture could not be written to %1.").arg(path.ToQString())));
        return FALSE;
    }
    // The old picture is freed only now that its replacement has proved valid.
    delete image->m_pImage;
    image->m_pImage = loaded;
    InvalidateClient();
    return TRUE;
}
