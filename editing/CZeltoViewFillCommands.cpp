// The page view's fill commands: the interactive gradient, the custom, pattern and texture
// fills through their dialogs, the galleries' hatch and texture fills, and the flood fill,
// which makes a picture of the page from which a click traces a filled curve.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "document/PageImage.h"
#include "editing/FillCommands.h"
#include "editing/FillDialogs.h"
#include "images/CImageObject.h"
#include "images/effects/ImageTracer.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/TextureBrush.h"
#include "view/SelectionSteps.h"

#include <cmath>
#include <memory>

namespace {

using selection_steps::ModifyObjects;
using selection_steps::ModifySelection;

// Fills objects from dialogs and galleries, and prepares the picture that the flood fill traces. A
// dialog command copies the current object's fill into a request, lets the registered runner edit
// it, and writes it back through ModifyObjects or ModifySelection; if there is no runner or it
// returns false, nothing changes. The gallery functions reach the page through g_pActiveView
// instead. Flood fill takes two calls: OnFloodFill stores a thresholded picture in m_pFloodImage,
// and TraceImageRegionAt later traces from it at the clicked point.
CDiagramObject* AsObject(CObject* o) { return static_cast<CDiagramObject*>(o); }

// The kinds the fill commands give a pattern, gradient or texture.
bool TakesFill(const CDiagramObject* o)
{
    // Null gives false, so callers can pass m_pCurrent without testing it first.
    return o && (o->m_nKind == OBJ_SHAPE || o->m_nKind == OBJ_CURVE || o->m_nKind == OBJ_SYMBOL ||
                 o->m_nKind == OBJ_TEXTART);
}

void SetTexture(CDiagramObject& o, const CString& path)
{
    o.m_nFillType = FILL_TEXTURE;
    o.m_bFilled = TRUE;
    // The path must be stored before ReloadTexture, which is given no path of its own.
    o.m_strTextureFile = path;
    o.ReloadTexture();
}

// Vertical gradient presets take a right angle whatever the dialog shows.
bool IsVerticalPreset(int32_t style) { return style >= 73 && style <= 75; }

void TakeCustomFill(CDiagramObject& o, const CustomFillRequest& r)
{
    o.m_nFillType = r.nFillType;
    o.m_nGradientStyle = r.nGradientStyle;
    // Only the conical type takes both colours here. The path and radial types take clrFill
    // further down, and other types keep the object's two colours and rely on the stops.
    if (r.nFillType == FILL_CONICAL_GRADIENT) {
        o.m_clrFill = r.clrFill;
        o.m_clrFill2 = r.clrFill2;
    }
    o.m_bFilled = TRUE;
    // The test reads the request's style, because the object's own becomes 15 on the next line.
    // Style 74 with an angle of 30 gives 90; style 76 keeps the 30.
    o.m_nGradientAngle = IsVerticalPreset(r.nGradientStyle) ? 90 : r.nGradientAngle;
    o.m_nGradientStyle = 15;
    o.m_gradient = r.stops;
    if (r.nFillType == FILL_PATH_GRADIENT || r.nFillType == FILL_RADIAL_GRADIENT) {
        o.m_clrFill = r.clrFill;
        o.m_fGradientOffsetX = r.fOffsetX;
        o.m_fGradientOffsetY = r.fOffsetY;
        const float w = float(o.m_rcBounds.Width()), h = float(o.m_rcBounds.Height());
        // Curves and symbols keep their points relative to their bounds, so their centre is.
        const bool relative = o.m_nKind == OBJ_CURVE || o.m_nKind == OBJ_SYMBOL;
        const float cx = relative ? w * 0.5f : float(o.m_rcBounds.left) + w * 0.5f;
        const float cy = relative ? h * 0.5f : float(o.m_rcBounds.top) + h * 0.5f;
        // An offset of 1 moves the centre by half the size, onto the edge. With a width of 200 and
        // points relative to the bounds, an offset of 0.5 puts it at 100 + 200 * 0.5 * 0.5 = 150.
        o.m_ptGradientCenter = Gdiplus::PointF(cx + w * r.fOffsetX * 0.5f, cy + h * r.fOffsetY * 0.5f);
        // Half the diagonal, the distance from the middle of the bounds to a corner: 300 by 400
        // gives 250.
        o.m_fGradientRadius = std::sqrt(w * w + h * h) * 0.5f;
    }
    o.m_bGradientPointsPlaced = TRUE;
}

PatternFillRequest PatternRequestOf(const CDiagramObject& o)
{
    PatternFillRequest r;
    r.nPattern = o.m_nPattern;
    // The front colour is m_clrFill2 and the back colour m_clrFill. TakePatternFill maps them back
    // the same way, and a field added to one function has to be added to the other, or the
    // dialog's value is lost.
    r.clrFront = o.m_clrFill2;
    r.clrBack = o.m_clrFill;
    r.clrLine2 = o.m_clrLine2;
    r.nTileW = o.m_nPatternTileW;
    r.nTileH = o.m_nPatternTileH;
    r.bTransform = o.m_bPatternTransform;
    r.nRotate = o.m_nPatternRotation;
    r.bMirror = o.m_bPatternMirror;
    r.nOffset = o.m_nPatternOffset;
    r.nOffsetDir = o.m_nPatternOffsetMode;
    r.nSkew = o.m_nPatternSkew;
    r.bSymbolSize = o.m_bPatternSymbolOriginalSize;
    r.strSymbolFile = o.m_strPatternSymbolFile;
    r.nSymbol = o.m_nPatternSymbol;
    return r;
}

void TakePatternFill(CDiagramObject& o, const PatternFillRequest& r)
{
    o.m_nFillType = FILL_PATTERN;
    o.m_nPattern = r.nPattern;
    o.m_clrFill2 = r.clrFront;
    o.m_clrFill = r.clrBack;
    o.m_clrLine2 = r.clrLine2;
    o.m_nPatternTileW = r.nTileW;
    o.m_nPatternTileH = r.nTileH;
    o.m_bPatternTransform = r.bTransform;
    o.m_nPatternRotation = r.nRotate;
    o.m_bPatternMirror = r.bMirror;
    o.m_nPatternOffset = r.nOffset;
    o.m_nPatternOffsetMode = r.nOffsetDir;
    o.m_nPatternSkew = r.nSkew;
    o.m_bPatternSymbolOriginalSize = r.bSymbolSize;
    o.m_bFilled = TRUE;
    // Only the symbol pattern fills with a symbol.
    if (r.nPattern == 53) {
        o.m_strPatternSymbolFile = r.strSymbolFile;
        o.m_nPatternSymbol = r.nSymbol;
    }
    DropTextureBrush(o);
}

CZeltoView* ActivePage() { return dynamic_cast<CZeltoView*>(g_pActiveView); }

// A flood-fill picture larger than this is not made: it would take gigabytes to trace.
constexpr int64_t kMaxFloodPixels = 64'000'000;

} // namespace

void DropTextureBrush(CDiagramObject& o)
{
    // The object owns its brush. Deleting null does nothing, so repeated calls do no harm, and the
    // pointer is cleared because the object lives on.
    delete o.m_pTextureBrush;
    o.m_pTextureBrush = nullptr;
}

void CZeltoView::OnActiveFill()
{
    CDiagramObject* o = m_pCurrent;
    if (!TakesFill(o))
        return;
    ResetToolState();
    BeginUndoStep(3);
    m_pUndoObject = o;
    RecordUndoBefore(o, 3, FALSE);
    // An object that already has one of these three gradients keeps its type and style. Any other
    // fill, the conical gradient included, becomes a linear gradient of style 1.
    if (o->m_nFillType != FILL_LINEAR_GRADIENT && o->m_nFillType != FILL_PATH_GRADIENT &&
        o->m_nFillType != FILL_RADIAL_GRADIENT) {
        o->m_nFillType = FILL_LINEAR_GRADIENT;
        o->m_nGradientStyle = 1;
    }
    // The handles are set up once the fill type is settled, and inside the undo step, so that undo
    // covers them as well.
    o->InitGradientHandles();
    o->m_bGradientPointsPlaced = TRUE;
    o->m_bInteractiveFill = TRUE;
    o->m_bSelected = TRUE;
    m_nToolMode = 31;
    RecordUndoAfter(o);
    EndUndoStep();
    InvalidateClient();
}

void CZeltoView::OnPresetFill()
{
    const auto& run = GetFillDialogRunners().customFill;
    CDiagramObject* o = m_pCurrent;
    if (!o || !run)
        return;
    CustomFillRequest r;
    r.clrFill = o->m_clrFill;
    r.clrFill2 = o->m_clrFill2;
    r.nFillType = o->m_nFillType;
    r.nGradientStyle = o->m_nGradientStyle;
    r.nGradientAngle = o->m_nGradientAngle;
    r.fOffsetX = o->m_fGradientOffsetX;
    r.fOffsetY = o->m_fGradientOffsetY;
    // The dialog also gets the offsets times ten: 0.25 goes in as 2.5. TakeCustomFill reads back
    // the unscaled pair, so a runner that changes an offset has to update that pair.
    r.fOffsetX10 = o->m_fGradientOffsetX * 10.0f;
    r.fOffsetY10 = o->m_fGradientOffsetY * 10.0f;
    r.stops = o->m_gradient;
    if (!run(r))
        return;
    // The request starts from the current object, but the result goes to the selected objects that
    // take a fill.
    ModifySelection(*this, [](const CDiagramObject& s) { return TakesFill(&s); },
                    [&](CDiagramObject& s) { TakeCustomFill(s, r); });
}

void CZeltoView::OnPatternFill()
{
    const auto& run = GetFillDialogRunners().patternFill;
    CDiagramObject* o = m_pCurrent;
    if (!TakesFill(o) || !run)
        return;
    PatternFillRequest r = PatternRequestOf(*o);
    if (!run(r))
        return;
    // Unlike the custom and texture fills, the pattern goes to the current object alone, whatever
    // else is selected.
    m_pUndoObject = o;
    ModifyObjects(*this, {o}, [&](CDiagramObject& s) { TakePatternFill(s, r); });
}

void CZeltoView::OnTextureFill()
{
    const auto& run = GetFillDialogRunners().textureFill;
    if (!m_pCurrent || !run)
        return;
    TextureFillRequest r;
    r.nMode = 2;
    r.strFile = m_pCurrent->m_strTextureFile;
    if (!run(r))
        return;
    ModifySelection(*this, [](const CDiagramObject& s) { return TakesFill(&s); },
                    [&](CDiagramObject& s) { SetTexture(s, r.strFile); });
}

void ApplyHatchFill(int32_t pattern, int32_t tileWidth, int32_t tileHeight)
{
    CZeltoView* view = ActivePage();
    if (!view || !TakesFill(view->m_pCurrent))
        return;
    view->m_pUndoObject = view->m_pCurrent;
    // The colours are left alone, so the hatch is drawn in those the object already has.
    ModifyObjects(*view, {view->m_pCurrent}, [&](CDiagramObject& o) {
        o.m_nFillType = FILL_PATTERN;
        o.m_nPattern = pattern;
        o.m_nPatternTileW = tileWidth;
        o.m_nPatternTileH = tileHeight;
        o.m_bFilled = TRUE;
    });
}

void ApplyTextureFill(const CString& path)
{
    CZeltoView* view = ActivePage();
    if (!view || !view->m_pCurrent)
        return;
    view->m_pUndoObject = view->m_pCurrent;
    ModifyObjects(*view, {view->m_pCurrent}, [&](CDiagramObject& o) { SetTexture(o, path); });
}

// ---------------------------------------------------------------- flood fill

CRect CZeltoView::FloodFillBounds() const
{
    CRect area;
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        const CDiagramObject* o = AsObject(m_objects.GetNext(pos));
        // The layer number is checked against the array's range before it is used as an index;
        // objects on hidden layers do not count.
        if ((o->m_nKind != OBJ_SHAPE && o->m_nKind != OBJ_CURVE) || o->m_nLayer < 0 || o->m_nLayer >= kLayerSlots ||
            !m_layers[o->m_nLayer].bVisible)
            continue;
        // A copy is put in order, because a shape drawn from right to left may have swapped edges
        // and the object itself must not change here.
        CRect bounds = o->m_rcBounds;
        bounds.NormalizeRect();
        area.UnionRect(CRect(area), bounds);
    }
    // The margin leaves a strip of page around the outermost outlines: (10, 10)-(50, 40) becomes
    // (8, 8)-(52, 42). An empty area is not widened, because OnFloodFill takes emptiness to mean
    // that there is nothing to fill.
    if (!area.IsRectEmpty())
        area.InflateRect(2, 2);
    return area;
}

void CZeltoView::OnFloodFill()
{
    const CRect area = FloodFillBounds();
    // The width is widened to 64 bits before multiplying: 70,000 by 70,000 is 4.9 billion, too
    // much for 32 bits. An area of 8,000 by 8,000 is exactly at the limit and still passes.
    if (area.IsRectEmpty() || int64_t(area.Width()) * area.Height() > kMaxFloodPixels)
        return;
    // Smoothed, an outline one unit wide that runs across pixels fades below the threshold and
    // breaks; painted on whole pixels it stays as closed as it is on the page.
    QImage picture = RenderPageAreaAliased(*this, area);
    if (picture.isNull())
        return;
    // The picture stays in memory, beside the page: it is not one of its objects.
    auto image = std::make_unique<CImageObject>();
    image->m_pImage = new Gdiplus::Bitmap(picture);
    image->m_nImageType = 1;
    // The picture keeps the page area it was made from; TraceImageRegionAt hands it to the tracer
    // to relate pixels to the page.
    image->m_rcBounds = area;
    image->m_nPage = m_nPageIndex;
    image->ApplyThreshold(100);
    // Stored only when complete, replacing any earlier picture. The early returns above leave the
    // earlier picture and the tool mode untouched.
    m_pFloodImage = std::move(image);
    m_nToolMode = 34;
}

void CZeltoView::TraceImageRegionAt(int32_t x, int32_t y)
{
    const auto* image = dynamic_cast<const CImageObject*>(m_pFloodImage.get());
    if (!image || !image->GetBitmap())
        return;
    ImageTracer tracer;
    tracer.m_rcImage = image->m_rcBounds;
    // The tracer places its curve on the active page: this one while the click is traced.
    CPageViewServices* const previous = g_pActiveView;
    // The former page is put back after the outline is cleared. A return added in between would
    // leave the wrong page active.
    g_pActiveView = this;
    const int before = m_objects.GetCount();
    TraceImageRegion(image->GetBitmap(), tracer, x, y);
    ClearTracedOutline(tracer);
    g_pActiveView = previous;
    // Objects added by the trace follow the earlier ones: with 7 objects before the click,
    // recording starts at index 7.
    RecordCreationsFrom(before);
    InvalidateClient();
}
