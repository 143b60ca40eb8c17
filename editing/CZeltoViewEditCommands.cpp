// The page view's remaining editing commands: picture clipping, lens, shadows and 3D, skew
// and the drag of its corners, the curve tool, the brush smoothing presets and the label font
// of connectors. Each command that changes objects records one modification step.
#include "view/CZeltoView.h"

#include "connectors/CConnector.h"
#include "core/CDiagramObject.h"
#include "core/Extrusion3D.h"
#include "core/ObjectStyleTypes.h"
#include "curves/CCurveObject.h"
#include "document/CZeltoDoc.h"
#include "editing/EditCommands.h"
#include "editing/FillCommands.h"
#include "images/CImageObject.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFontDialog.h"
#include "platform/mfc/FormatText.h"
#include "shapes/CDrawObject.h"
#include "text/CTextSizeDlg.h"
#include "view/SelectionSteps.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using selection_steps::ModifyObjects;
using selection_steps::ModifySelection;

// Applies clipping, lens, skew, 3D and label font changes to the current object or to the
// selection. The usual path is a check of the kind, then a lambda handed to ModifyObjects or
// ModifySelection. A skew drag is spread over three calls that share m_nSkewCorner:
// SkewCornerPress picks the corner and opens an undo step, DragSkewCorner moves it, and
// FinishSkewDrag sets the field to -1 and closes the step. A press counts only in tool mode 29,
// which OnSkew sets.
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

// The first image in list order, the one drawn lowest, whose bounds overlap `bounds`.
CDiagramObject* LowestImageUnder(const CObList& objects, const CRect& bounds)
{
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(objects.GetNext(pos));
        CRect common;
        // Rectangles that merely share an edge do not overlap: an image ending at x = 100 is
        // passed over for bounds that start at x = 100.
        if (o->m_nKind == OBJ_IMAGE && common.IntersectRect(o->m_rcBounds, bounds))
            return o;
    }
    return nullptr;
}

// Skew refuses a metafile or PNG/GIF picture, a shape with a lens and the kinds without
// perspective corners.
bool CanSkew(const CDiagramObject& o)
{
    switch (o.m_nKind) {
    case OBJ_IMAGE: {
        const auto* image = dynamic_cast<const CImageObject*>(&o);
        return image && image->m_nImageType != 2 && !image->m_bPngGif;
    }
    case OBJ_SHAPE: {
        const auto* shape = dynamic_cast<const CDrawObject*>(&o);
        return shape && shape->m_fLensZoom == 0.0f;
    }
    case OBJ_CURVE:
    case OBJ_SYMBOL:
    case OBJ_TEXTART:
        return true;
    default:
        return false;
    }
}

// An unwarped image first takes its bitmap's own size, its corners on its bounds.
void SnapImageToNaturalSize(CDiagramObject& o)
{
    // Any other kind gives a null bitmap and is left alone. So is an image whose m_nPerspective is
    // already set, which keeps the corners the user has dragged when Skew is chosen again.
    auto* image = dynamic_cast<CImageObject*>(&o);
    const Gdiplus::Bitmap* bitmap = image ? image->GetBitmap() : nullptr;
    if (!bitmap || o.m_nPerspective != 0)
        return;
    CRect& r = o.m_rcBounds;
    // The top-left corner stays put: at left 50 and top 20, a bitmap of 300 by 200 pixels makes
    // the right edge 350 and the bottom 220.
    r.right = r.left + int32_t(bitmap->GetWidth());
    r.bottom = r.top + int32_t(bitmap->GetHeight());
    // Corners are stored row by row: top-left, top-right, bottom-left, bottom-right.
    // DrawSkewCorners relies on this order when it joins them into a frame.
    o.m_ptPerspective[0] = Gdiplus::PointF(float(r.left), float(r.top));
    o.m_ptPerspective[1] = Gdiplus::PointF(float(r.right), float(r.top));
    o.m_ptPerspective[2] = Gdiplus::PointF(float(r.left), float(r.bottom));
    o.m_ptPerspective[3] = Gdiplus::PointF(float(r.right), float(r.bottom));
}

// Skew corners are picked within this many page units.
constexpr float kCornerPick = 5.0f;

// The page point in the coordinates the object keeps its corners in.
Gdiplus::PointF CornerSpace(const CDiagramObject& o, CPoint page)
{
    // With bounds at left 100 and top 40, the page point (130, 55) becomes (30, 15).
    // DrawSkewCorners does the reverse by adding the top-left corner back, so both must ask the
    // same question of the kind.
    if (KindHasRelativePoints(o.m_nKind))
        return Gdiplus::PointF(float(page.x - o.m_rcBounds.left), float(page.y - o.m_rcBounds.top));
    return Gdiplus::PointF(float(page.x), float(page.y));
}

void MarkModified()
{
    if (g_pDoc)
        g_pDoc->SetModifiedFlag();
}

// The selected connectors, in list order.
std::vector<CDiagramObject*> SelectedConnectors(const CZeltoView& view)
{
    std::vector<CDiagramObject*> connectors;
    for (POSITION pos = view.m_objects.GetHeadPosition(); pos;) {
        CDiagramObject* o = AsObject(view.m_objects.GetNext(pos));
        // The cast is tested here because the label commands later use static_cast on these
        // objects without a check.
        if (o->m_bSelected && o->m_nKind == OBJ_CONNECTOR && dynamic_cast<CConnector*>(o))
            connectors.push_back(o);
    }
    return connectors;
}

CConnector* CurrentConnector(const CZeltoView& view)
{
    CDiagramObject* o = view.m_pCurrent;
    return o && o->m_nKind == OBJ_CONNECTOR ? dynamic_cast<CConnector*>(o) : nullptr;
}

} // namespace

void CZeltoView::OnClipImage()
{
    if (!m_pCurrent)
        return;
    if (m_pCurrent->m_nKind == OBJ_SHAPE)
        ConvertObjectToCurve(m_pCurrent);
    // Read again after the conversion, since m_pCurrent may then name another object or none; the
    // tests below must see the curve, not the shape.
    CDiagramObject* o = m_pCurrent;
    const auto* curve = o && o->m_nKind == OBJ_CURVE ? dynamic_cast<const CCurveObject*>(o) : nullptr;
    const bool closedCurve = curve && curve->m_bClosed;
    if (!o || (!closedCurve && o->m_nKind != OBJ_SYMBOL && o->m_nKind != OBJ_TEXTART))
        return;
    const CDiagramObject* image = LowestImageUnder(m_objects, o->m_rcBounds);
    if (!image)
        return;
    m_pUndoObject = o;
    ModifyObjects(*this, {o}, [&](CDiagramObject& c) {
        // The picture keeps its place on the page: the texture starts where the image does.
        c.m_nTextureX = c.m_rcBounds.left - image->m_rcBounds.left;
        // An object at left 120 and top 80 over an image at left 100 and top 50 gets the offsets
        // 20 and 30. They are negative where the object reaches out to the left of the image or
        // above it.
        c.m_nTextureY = c.m_rcBounds.top - image->m_rcBounds.top;
        // The brush made for an earlier texture goes before the new file name is stored, so that
        // it cannot outlive the name it belonged to.
        DropTextureBrush(c);
        c.m_strTextureFile = image->m_strTextureFile;
        c.m_bFilled = TRUE;
        c.m_nFillType = FILL_TEXTURE;
        c.m_bNoOutline = TRUE;
    });
}

void CZeltoView::OnLens()
{
    auto* shape = m_pCurrent && m_pCurrent->m_nKind == OBJ_SHAPE ? dynamic_cast<CDrawObject*>(m_pCurrent) : nullptr;
    if (!shape)
        return;
    // A zoom other than 0 is what marks a shape as having a lens: from here on CanSkew refuses it.
    shape->m_fLensZoom = 2.0f;
    BuildLensMetafile(shape);
    MarkModified();
    InvalidateClient();
}

void CZeltoView::OnNoShadow()
{
    if (!m_pCurrent || CountSelected() < 1)
        return;
    ModifySelection(*this, [](const CDiagramObject& o) { return o.m_nKind != OBJ_CONNECTOR && o.m_nKind != OBJ_TEXT; },
                    [](CDiagramObject& o) { o.m_nEffect = 0; });
}

void CZeltoView::OnSkew()
{
    CDiagramObject* o = m_pCurrent;
    if (!o || !CanSkew(*o))
        return;
    ResetToolState();
    m_pUndoObject = o;
    ModifyObjects(*this, {o}, [](CDiagramObject& c) {
        c.m_bEditPerspective = TRUE;
        // This has to run before m_nPerspective is set to 2, because SnapImageToNaturalSize does
        // nothing once that field is not 0.
        if (c.m_nKind == OBJ_IMAGE)
            SnapImageToNaturalSize(c);
        c.m_nPerspective = 2;
        c.FreeCachedBitmap();
    });
    m_nToolMode = 29;
}

bool CZeltoView::SkewCornerPress(CPoint page)
{
    CDiagramObject* o = m_pCurrent;
    if (m_nToolMode != 29 || !o || !o->m_bEditPerspective)
        return false;
    const Gdiplus::PointF at = CornerSpace(*o, page);
    for (int32_t i = 0; i < 4; ++i) {
        const Gdiplus::PointF& c = o->m_ptPerspective[i];
        // Each axis is tested by itself, so the target is a square. For a corner at (100, 100), a
        // press at (105, 95) hits and one at (106, 100) misses. Where two targets overlap, the
        // lower index wins.
        if (std::fabs(c.X - at.X) > kCornerPick || std::fabs(c.Y - at.Y) > kCornerPick)
            continue;
        m_nSkewCorner = i;
        BeginUndoStep(3);
        m_pUndoObject = o;
        // The state is recorded before the first move. Returning true leaves the undo step open
        // until FinishSkewDrag, so the whole drag is undone at once.
        RecordUndoBefore(o, 3, FALSE);
        return true;
    }
    return false;
}

bool CZeltoView::DragSkewCorner(CPoint page)
{
    CDiagramObject* o = m_pCurrent;
    if (m_nSkewCorner < 0 || !o)
        return false;
    // The corner goes to the pointer itself. No grab offset is kept, so the first move may shift
    // it by up to the pick distance.
    o->m_ptPerspective[m_nSkewCorner] = CornerSpace(*o, page);
    o->FreeCachedBitmap();
    InvalidateClient();
    return true;
}

void CZeltoView::FinishSkewDrag()
{
    if (m_nSkewCorner < 0)
        return;
    // Clearing the corner makes a second call return early, so the step opened by the press is
    // ended only once.
    m_nSkewCorner = -1;
    if (m_pCurrent)
        RecordUndoAfter(m_pCurrent);
    EndUndoStep();
    MarkModified();
    InvalidateClient();
}

void CZeltoView::DrawSkewCorners(CDC* pDC)
{
    CDiagramObject* o = m_pCurrent;
    // A picture draws its own perspective frame and handles.
    if (!pDC || m_nToolMode != 29 || !o || !o->m_bEditPerspective || o->m_nKind == OBJ_IMAGE)
        return;
    const CPoint origin = KindHasRelativePoints(o->m_nKind) ? o->m_rcBounds.TopLeft() : CPoint(0, 0);
    CPoint corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = CPoint(origin.x + int32_t(std::lround(o->m_ptPerspective[i].X)),
                            origin.y + int32_t(std::lround(o->m_ptPerspective[i].Y)));
    // The frame runs round the corners: top-left, top-right, bottom-right, bottom-left.
    const CPoint frame[5] = {corners[0], corners[1], corners[3], corners[2], corners[0]};
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0)), solid(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush white(RGB(255, 255, 255));
    CPen* oldPen = pDC->SelectObject(&dotted);
    CBrush* oldBrush = pDC->SelectObject(&white);
    pDC->Polyline(frame, 5);
    pDC->SelectObject(&solid);
    // This gives 4. Rectangle leaves out its right and bottom edges, hence the extra 1: a corner
    // at x = 100 is drawn from 96 to 104, nine pixels with the corner in the middle.
    const int half = int(kCornerPick) - 1;
    for (const CPoint& c : corners)
        pDC->Rectangle(c.x - half, c.y - half, c.x + half + 1, c.y + half + 1);
    // The former brush and pen go back before the local ones are destroyed, as GDI objects must
    // not be deleted while a device context holds them.
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}

void ClearCurrent3DEffect()
{
    auto* view = dynamic_cast<CZeltoView*>(g_pActiveView);
    if (!view || !view->m_pCurrent)
        return;
    view->m_pUndoObject = view->m_pCurrent;
    ModifyObjects(*view, {view->m_pCurrent}, [](CDiagramObject& o) {
        // The mode is tested before it is cleared below. The mesh contents are freed first, then
        // the model that holds them, and the pointer is nulled so that nothing reaches the deleted
        // model.
        if (o.m_n3DMode == 1 && o.m_nKind != OBJ_TEXTART && o.m_p3DModel) {
            Free3DMesh(o.m_p3DModel);
            delete o.m_p3DModel;
            o.m_p3DModel = nullptr;
        }
        o.m_n3DMode = 0;
        o.FreeCachedBitmap();
    });
}

void CZeltoView::OnCurveDrawTool()
{
    m_nToolMode = 2;
    m_nToolGroup = 3;
    m_nToolCategory = 3;
    m_nToolKind = 3;
}

void CZeltoView::OnSmoothingPreset(UINT id)
{
    // An id that matches no preset leaves m_nSmoothStep as it was.
    for (const SmoothingPreset& preset : kSmoothingPresets)
        if (preset.nCommand == int32_t(id))
            m_nSmoothStep = preset.nValue;
}

void CZeltoView::OnLabelFontName()
{
    const CConnector* connector = CurrentConnector(*this);
    if (!connector)
        return;
    // This font exists only to fill the LOGFONT from which the dialog takes its first choice. Of
    // the user's answer only the face name is used.
    CFont font;
    font.CreatePointFont(12, connector->m_strFontFace.ToQString());
    LOGFONT initial;
    font.GetLogFont(&initial);
    CFontDialog dialog(&initial, CF_INITTOLOGFONTSTRUCT);
    if (dialog.DoModal() != IDOK)
        return;
    const CString face = dialog.GetFaceName();
    ModifyObjects(*this, SelectedConnectors(*this),
                  [&](CDiagramObject& o) { static_cast<CConnector&>(o).m_strFontFace = face; });
}

void CZeltoView::OnLabelFontSize()
{
    const CConnector* connector = CurrentConnector(*this);
    if (!connector)
        return;
    CTextSizeDlg dialog;
    dialog.m_strSize = CString(FormatString(u"%d", connector->m_nFontSize));
    if (dialog.DoModal() != IDOK)
        return;
    // A text that does not start with a number gives 0, as the C library reads it.
    const int32_t size = int32_t(std::atoi(dialog.m_strSize.ToQString().toLocal8Bit().constData()));
    // "14 pt" gives 14 and "9.5" gives 9. The current connector only supplies the dialog's first
    // value; the result goes to the selected connectors, which all end up with the same size.
    ModifyObjects(*this, SelectedConnectors(*this),
                  [&](CDiagramObject& o) { static_cast<CConnector&>(o).m_nFontSize = size; });
}
