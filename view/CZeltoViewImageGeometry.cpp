// Quarter turns of any object, Same Width and Height, Add Perspective, Crop and the image
// selection tools of the page view.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "document/CZeltoDoc.h"
#include "images/CImageObject.h"
#include "platform/gdi/CRgn.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Image.h"
#include "platform/gdiplus/ImageCodec.h"
#include "view/ImageCommandSteps.h"

#include <QFileInfo>

using namespace image_steps;

namespace {
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

void MarkModified()
{
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}

// A quarter turn of an object that is not an image: the stored angle, no longer 360 round.
void TurnStoredAngle(CDiagramObject& o, int32_t angle)
{
    o.m_nRotation += angle;
    if (o.m_nRotation == -360 || o.m_nRotation == 360)
        o.m_nRotation = 0;
    if (o.m_nEffect != 3)
        o.FreeCachedBitmap();
    Gdiplus::GraphicsPath path;
    o.RebuildPath(&path);
    o.UpdateCornerPoints(&path);
}

CPoint GroupCentre(const CRect& g) { return CPoint(g.left + (g.right - g.left) / 2, g.top + (g.bottom - g.top) / 2); }

bool SameGroup(const CDiagramObject& a, const CDiagramObject& b)
{
    return a.m_bGrouped && b.m_bGrouped && a.m_strGroupId.ToQString() == b.m_strGroupId.ToQString();
}

} // namespace

void CZeltoView::RotateCurrentQuarter(int32_t angle)
{
    if (!m_pCurrent)
        return;
    if (m_pCurrent->m_nKind == OBJ_IMAGE) {
        CImageObject* image = GuardedImage(*this, kPicture);
        if (!image)
            return;
        RecordedEdit(*this, *image, 3, [&] {
            if (image->m_nImageType == 2) {
                // Metafiles are drawn at any angle: only the angle turns.
                const int32_t last = angle < 0 ? -270 : 270;
                image->m_nRotation = image->m_nRotation == last ? 0 : image->m_nRotation + angle;
            } else {
                image->RotateQuarter(angle);
                // The file keeps the unturned pixels: the turned ones are saved with the document.
                image->m_bImageModified = TRUE;
                MarkModified();
            }
        });
        return;
    }
    CDiagramObject& o = *m_pCurrent;
    BeginUndoStep();
    m_pUndoObject = &o;
    m_nUndoAction = 3;
    RecordUndoBefore(&o, 3, FALSE);
    TurnStoredAngle(o, angle);
    RecordUndoAfter(&o);
    if (o.m_bGrouped) {
        // The whole group turns about its rectangle's centre.
        o.m_ptRotateCenter = GroupCentre(o.m_rcGroup);
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            CDiagramObject* member = AsObject(m_objects.GetNext(pos));
            if (!member || member == &o || !SameGroup(*member, o))
                continue;
            RecordUndoBefore(member, 3, FALSE);
            TurnStoredAngle(*member, angle);
            member->m_ptRotateCenter = o.m_ptRotateCenter;
            RecordUndoAfter(member);
        }
    }
    EndUndoStep();
    MarkModified();
    InvalidateClient();
}

void CZeltoView::SetSameExtent(bool width)
{
    if (!m_pCurrent)
        return;
    const CRect& c = m_pCurrent->m_rcBounds;
    BeginUndoStep();
    m_nUndoAction = 1;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        if (!o || !o->m_bSelected || o == m_pCurrent)
            continue;
        RecordUndoBefore(o, 1, FALSE);
        if (width)
            o->m_rcBounds.right = o->m_rcBounds.left + c.Width();
        else
            o->m_rcBounds.bottom = o->m_rcBounds.top + c.Height();
        RecordUndoAfter(o);
    }
    EndUndoStep();
    InvalidateClient();
}

void CZeltoView::OnAddPerspective()
{
    CDiagramObject* o = m_pCurrent;
    if (!o)
        return;
    CImageObject* image = nullptr;
    switch (o->m_nKind) {
    case OBJ_IMAGE:
        image = GuardedImage(*this, kBitmap | kNotPngGif);
        if (!image)
            return;
        break;
    case OBJ_SHAPE:
    case OBJ_CURVE:
    case OBJ_SYMBOL:
    case OBJ_TEXTART:
        break;
    default:
        return;
    }
    ResetToolState();
    m_pCurrent = o;
    RecordedEdit(*this, *o, 3, [&] {
        o->m_bEditPerspective = TRUE;
        if (image && image->m_nPerspective == 0 && image->m_pImage) {
            const CRect& b = image->m_rcBounds;
            image->PlaceAt(CRect(b.left, b.top, b.left + int32_t(image->m_pImage->GetWidth()),
                                 b.top + int32_t(image->m_pImage->GetHeight())));
        }
        o->m_nPerspective = 1;
    });
    m_nToolMode = 29;
}

BOOL CZeltoView::CanCropImage() const
{
    const CImageObject* image = GuardedImage(*this, kPicture | kBitmap);
    if (!image)
        return FALSE;
    if (!m_rcImageSel.IsRectEmpty()) {
        // A rectangle that holds the whole picture, or misses it, leaves nothing to crop.
        CRect kept;
        return kept.IntersectRect(m_rcImageSel, image->m_rcBounds) && kept != image->m_rcBounds;
    }
    return !m_rcFreeSel.IsRectEmpty() && m_aFreeSel.size() >= 3;
}

void CZeltoView::OnCropImage()
{
    if (!CanCropImage())
        return;
    CImageObject* image = CurrentImage(*this);
    RecordedEdit(*this, *image, 3, [&] {
        CropCurrentImage();
        MarkModified();
    });
    // The marked area is used up: the page is back in selection.
    EndImageSelection();
    ResetToolState();
    InvalidateClient();
}

void CZeltoView::CropCurrentImage()
{
    CImageObject* image = CurrentImage(*this);
    if (!image)
        return;
    if (!m_rcImageSel.IsRectEmpty()) {
        image->CropToRect(m_nImageSelectShape == 3, m_rcImageSel);
    } else if (!m_rcFreeSel.IsRectEmpty() && m_aFreeSel.size() >= 3) {
        CRgn region;
        if (region.CreatePolygonRgn(m_aFreeSel.data(), int(m_aFreeSel.size()), ALTERNATE))
            image->CropToRegion(&region, m_rcFreeSel);
    } else {
        return;
    }
    // The cropped picture goes into its own file, never over one that exists, in the format
    // its name says (a GIF as a GIF); a name no encoder here writes is kept as PNG. A picture
    // without a file of its own (pasted) gets none: the document keeps its pixels.
    const QString source = image->m_strFilePath.ToQString();
    const QString suffix = QFileInfo(source).suffix();
    if (suffix.isEmpty() || !image->m_pImage)
        return;
    CLSID encoder{};
    QString wanted = source;
    if (Gdiplus::GetEncoderClsidForFileName(source, &encoder) < 0) {
        wanted = source.left(source.size() - suffix.size()) + QStringLiteral("png");
        Gdiplus::GetEncoderClsid(QStringLiteral("image/png"), &encoder);
    }
    const CString path = FreshPictureName(CString(wanted));
    if (!path.IsEmpty() && image->m_pImage->Save(path.ToQString(), &encoder) == Gdiplus::Ok)
        image->m_strFilePath = path;
}

void CZeltoView::StartImageSelection(int32_t shape)
{
    ResetToolState();
    m_bImageSelect = TRUE;
    m_nImageSelectShape = shape;
}

void CZeltoView::EndImageSelection()
{
    m_bImageSelect = FALSE;
    m_pSelImage = nullptr;
    m_rcImageSel.SetRectEmpty();
    m_rcImageTrim.SetRectEmpty();
    m_bImageTrim = FALSE;
    m_aFreeSel.clear();
    m_rcFreeSel.SetRectEmpty();
    m_rcFreeSelDevice.SetRectEmpty();
    m_bImageSelValid = FALSE;
}

CString FreshPictureName(const CString& path)
{
    if (path.IsEmpty())
        return CString();
    if (!QFileInfo::exists(path.ToQString()))
        return path;
    // "dog0.png" taken: "dog0_1.png", "dog0_2.png" and on.
    constexpr int kMaxTries = 10000;
    for (int n = 1; n <= kMaxTries; ++n) {
        const CString next = InsertFileSuffix(path, QStringLiteral("_%1").arg(n));
        if (!QFileInfo::exists(next.ToQString()))
            return next;
    }
    return CString();
}
