// The image commands whose dialogs change the page while they are open (colour balance,
// transparency, photo effects), the inner fade and texture dialogs, and the commands that
// make a new image from two (Mix Images, Combine). A dialog that changes the page works
// against a copy taken before it opens: OK records that copy as the step's before state,
// Cancel puts the copy's picture and fields back into the same object, so connectors, the
// image selection and the undo history keep pointing at a live object.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/dialogs/CObjectTransparencyDlg.h"
#include "images/CImageObject.h"
#include "images/dialogs/CCombineDlg.h"
#include "images/dialogs/CImageColorBalanceDlg.h"
#include "images/dialogs/CImageTextureDlg.h"
#include "images/dialogs/CInnerFadeDlg.h"
#include "images/dialogs/CPhotoEffectDlg.h"
#include "images/dialogs/DlgMix.h"
#include "images/effects/ImageCombining.h"
#include "platform/gdiplus/Image.h"
#include "platform/mfc/AfxMessageBox.h"
#include "view/ImageCommandSteps.h"

#include <cmath>
#include <memory>

using namespace image_steps;

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

constexpr uint8_t kIFN = kNotMetafile | kNotPngGif;
constexpr uint8_t kPFN = kPicture | kNotMetafile | kNotPngGif;

bool TakesColorBalance(const CDiagramObject& o)
{
    switch (o.m_nKind) {
    case OBJ_IMAGE:
    case OBJ_SHAPE:
    case OBJ_CURVE:
    case OBJ_SYMBOL:
    case OBJ_TEXTART: return true;
    default: return false;
    }
}

// A copy of `o` with its identifier, pixels and all, as the before state of a live dialog.
std::unique_ptr<CDiagramObject> BackupOf(const CDiagramObject& o)
{
    std::unique_ptr<CDiagramObject> copy(CZeltoView::CopyObject(o));
    if (copy)
        copy->m_strId = o.m_strId;
    return copy;
}

std::unique_ptr<CImageObject> ImageBackupOf(const CImageObject& image)
{
    auto copy = std::make_unique<CImageObject>(image, TRUE);
    copy->m_strId = image.m_strId;
    return copy;
}

// One step whose before state is `before` (a copy with the live object's identifier) and
// whose after state is `live`.
void RecordFromBackup(CZeltoView& view, CDiagramObject* before, CDiagramObject& live)
{
    view.BeginUndoStep();
    view.m_pUndoObject = &live;
    view.m_nUndoAction = 3;
    view.RecordUndoBefore(before, 3, FALSE);
    view.RecordUndoAfter(&live);
    view.EndUndoStep();
}

// The first and second selected images of the page, in list order, when exactly two objects
// are selected and both are bitmaps with pictures that are not PNG or GIF.
bool TwoSelectedBitmaps(const CZeltoView& view, CImageObject*& a, CImageObject*& b)
{
    a = b = nullptr;
    if (view.CountSelected() != 2 || !GuardedImage(view, kPicture | kBitmap))
        return false;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(view.m_objects.GetNext(pos));
        if (!o || !o->m_bSelected || o->m_nKind != OBJ_IMAGE)
            continue;
        auto* image = dynamic_cast<CImageObject*>(o);
        (a ? b : a) = image;
        if (b)
            break;
    }
    const auto usable = [](const CImageObject* i) {
        return i && i->m_pImage && i->m_nImageType == 1 && !i->m_bPngGif;
    };
    return usable(a) && usable(b);
}

} // namespace

void CZeltoView::SetImageColorBalance(CDiagramObject* image, float r, float g, float b)
{
    auto* copy = dynamic_cast<CImageObject*>(image);
    if (copy && copy->m_pImage && copy->m_nImageType != 2 && !copy->m_bPngGif)
        copy->SetColorBalance(r, g, b);
    ShowAdjustedImage(image);
}

void CZeltoView::ShowAdjustedImage(CDiagramObject* image)
{
    std::unique_ptr<CDiagramObject> owned(image);
    auto* copy = dynamic_cast<CImageObject*>(image);
    // The object on the page takes the adjusted picture and fields; it stays the same object.
    for (POSITION pos = m_objects.GetHeadPosition(); copy && pos;) {
        auto* live = dynamic_cast<CImageObject*>(AsObject(m_objects.GetNext(pos)));
        if (live && live != copy && live->m_strId.ToQString() == copy->m_strId.ToQString()) {
            live->TakeStateFrom(*copy);
            m_pCurrent = live;
            break;
        }
    }
    InvalidateClient();
}

void CZeltoView::OnImageColorBalance()
{
    CDiagramObject* o = m_pCurrent;
    if (!o || !TakesColorBalance(*o))
        return;
    CImageColorBalanceDlg dialog;
    auto* image = o->m_nKind == OBJ_IMAGE ? dynamic_cast<CImageObject*>(o) : nullptr;
    std::unique_ptr<CImageObject> imageBackup;
    if (image) {
        dialog.m_nRed = CImageColorBalanceDlg::PositionOfGamma(image->m_fGammaR);
        dialog.m_nGreen = CImageColorBalanceDlg::PositionOfGamma(image->m_fGammaG);
        dialog.m_nBlue = CImageColorBalanceDlg::PositionOfGamma(image->m_fGammaB);
        if (image->m_nImageType == 1) {
            imageBackup = ImageBackupOf(*image);
            dialog.m_pBackup = imageBackup.get();
        }
    }
    // Every kind keeps its before state, so that Undo can bring back what the sliders changed.
    std::unique_ptr<CDiagramObject> otherBackup = imageBackup ? nullptr : BackupOf(*o);
    CDiagramObject* before = imageBackup ? imageBackup.get() : otherBackup.get();
    const COLORREF fill = o->m_clrFill;
    const BYTE alpha = o->m_byFillAlpha;
    dialog.onBalance = [this](CImageObject* copy, float r, float g, float b) { SetImageColorBalance(copy, r, g, b); };
    dialog.onAdjusted = [this](CImageObject* copy) { ShowAdjustedImage(copy); };
    dialog.onTransparency = [this](int a) { SetCurrentTransparency(a); };
    if (dialog.DoModal() != IDOK) {
        if (image && imageBackup) {
            image->TakeStateFrom(*imageBackup);
        } else if (image) {
            // A metafile keeps its picture; only the alpha may have moved.
            image->m_byFillAlpha = alpha;
        } else {
            o->m_clrFill = fill;
            o->m_byFillAlpha = alpha;
        }
        m_pCurrent = o;
        InvalidateClient();
        return;
    }
    RecordFromBackup(*this, before, *o);
    InvalidateClient();
}

void CZeltoView::OnObjectTransparency()
{
    CDiagramObject* o = m_pCurrent;
    if (!o)
        return;
    CObjectTransparencyDlg dialog;
    dialog.m_nTransparency = CObjectTransparencyDlg::PercentOfAlpha(o->m_byFillAlpha);
    const BYTE previous = o->m_byFillAlpha;
    // Any kind is copied first: OK records the copy as the state before.
    const std::unique_ptr<CDiagramObject> backup = BackupOf(*o);
    dialog.onAlpha = [this](int a) { SetCurrentTransparency(a); };
    if (dialog.DoModal() == IDOK) {
        RecordFromBackup(*this, backup.get(), *o);
        InvalidateClient();
        return;
    }
    if (!dialog.m_bChanged)
        return;
    auto* image = o->m_nKind == OBJ_IMAGE ? dynamic_cast<CImageObject*>(o) : nullptr;
    auto* saved = image ? dynamic_cast<CImageObject*>(backup.get()) : nullptr;
    if (image && saved) {
        image->TakeStateFrom(*saved);
        InvalidateClient();
    } else {
        m_pCurrent = o;
        SetCurrentTransparency(previous);
    }
}

void CZeltoView::OnPhotoEffects()
{
    CImageObject* image = GuardedImage(*this, kPicture | kIFN);
    if (!image)
        return;
    const std::unique_ptr<CImageObject> backup = ImageBackupOf(*image);
    CPhotoEffectDlg dialog;
    dialog.m_pBackup = backup.get();
    dialog.m_pTarget = image;
    dialog.onChanged = [this] { InvalidateClient(); };
    dialog.BuildPreviews();
    if (dialog.DoModal() != IDOK) {
        image->TakeStateFrom(*backup);
        InvalidateClient();
        return;
    }
    BeginUndoStep();
    m_pUndoObject = backup.get();
    m_nUndoAction = 3;
    RecordUndoBefore(backup.get(), 3, FALSE);
    image->m_bImageModified = TRUE;
    RecordUndoAfter(image);
    EndUndoStep();
    InvalidateClient();
}

void CZeltoView::OnInnerFade()
{
    CImageObject* image = GuardedImage(*this, kPFN);
    if (!image)
        return;
    const int32_t w = int32_t(image->m_pImage->GetWidth()), h = int32_t(image->m_pImage->GetHeight());
    CInnerFadeDlg dialog;
    dialog.m_nCentreX = w / 2;
    dialog.m_nCentreY = h / 2;
    dialog.m_nRadius = int32_t(std::sqrt(float(w) * float(w) / 4.0f + float(h) * float(h) / 4.0f));
    dialog.m_bImageCentre = 1;
    dialog.m_pImage = image;
    if (dialog.DoModal() != IDOK)
        return;
    RecordedEdit(*this, *image, 3, [&] {
        image->InnerFade(dialog.m_nCentreX, dialog.m_nCentreY, dialog.m_nRadius, dialog.m_nIntensity);
    });
}

void CZeltoView::OnImageTexture()
{
    CImageObject* image = GuardedImage(*this, kIFN);
    if (!image)
        return;
    CImageTextureDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    RecordedEdit(*this, *image, 3, [&] {
        image->BlendTexture(dialog.m_strFile, dialog.m_fTransparency);
        image->m_bImageModified = TRUE;
    });
}

void CZeltoView::OnMixImages()
{
    CImageObject* a = nullptr;
    CImageObject* b = nullptr;
    if (!TwoSelectedBitmaps(*this, a, b))
        return;
    DlgMix dialog;
    dialog.m_pSource = b;
    dialog.m_pDestination = a;
    if (dialog.DoModal() != IDOK)
        return;
    BeginUndoStep();
    m_nUndoAction = 4;
    auto* mixed = new CImageObject(*a, TRUE);
    MixImages(*mixed, b, dialog.m_strOperation.ToQString(), dialog.m_nOffsetX, dialog.m_nOffsetY, dialog.m_bMixAlpha);
    m_pUndoObject = mixed;
    RecordUndoBefore(mixed, 4, FALSE);
    RecordUndoAfter(mixed);
    EndUndoStep();
    AppendObject(mixed);
    InvalidateClient();
}

void CZeltoView::OnCombineImages()
{
    CImageObject* a = nullptr;
    CImageObject* b = nullptr;
    if (!TwoSelectedBitmaps(*this, a, b))
        return;
    CCombineDlg dialog;
    dialog.m_pImageA = a;
    dialog.m_pImageB = b;
    if (dialog.DoModal() == IDOK && dialog.m_pRedSource && dialog.m_pGreenSource && dialog.m_pBlueSource) {
        const auto copyOf = [](const CImageObject* i) { return i ? std::make_unique<CImageObject>(*i, TRUE) : nullptr; };
        const auto red = copyOf(dialog.m_pRedSource);
        const auto green = copyOf(dialog.m_pGreenSource);
        const auto blue = copyOf(dialog.m_pBlueSource);
        const auto alpha = copyOf(dialog.m_pAlphaSource);
        auto* combined = new CImageObject(*red, CImageObject::LightCopyTag{});
        CombineChannels(*combined, red.get(), green.get(), blue.get(), alpha.get());
        AppendObject(combined);
        BeginUndoStep();
        m_pUndoObject = combined;
        m_nUndoAction = 4;
        RecordUndoBefore(combined, 4, FALSE);
        RecordUndoAfter(combined);
        EndUndoStep();
    }
    InvalidateClient();
}
