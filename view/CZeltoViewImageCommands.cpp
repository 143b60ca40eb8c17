// The image commands of the page view: tone and colour steps, grayscale, bevel, circle fade
// and clip shapes, the photo effects with and without the level dialog, and their map.
#include "view/CZeltoView.h"

#include "core/CDiagramObject.h"
#include "images/CImageObject.h"
#include "images/dialogs/CImageLevelDlg.h"
#include "images/effects/ConvolutionKernels.h"
#include "platform/gdi/CRgn.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CColorDialog.h"
#include "resources/CommandIds.h"
#include "view/CommandTests.h"
#include "view/ImageCommandSteps.h"

#include <algorithm>

using namespace image_steps;

namespace {

using ImageChange = void (*)(CImageObject&);

// Adjustment and decoration commands that change the current image at once.
struct AdjustmentRow {
    UINT id;
    // Bits that GuardedImage tests; when it returns null the command changes nothing.
    uint8_t guard;
    bool (*accepts)(const CImageObject&);   // a further condition, or null
    ImageChange change;
};

// Guard sets shared by the tables. kPFN adds kNotPngGif to kPF, and kIFN is kPFN without kPicture,
// so changing one of them changes the condition of every row that names it.
constexpr uint8_t kPF = kPicture | kNotMetafile;
constexpr uint8_t kPFN = kPicture | kNotMetafile | kNotPngGif;
constexpr uint8_t kIFN = kNotMetafile | kNotPngGif;

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr AdjustmentRow kAdjustments[] = {
    {IDC_IMAGE_DARKEN, kPF, nullptr,
     [](CImageObject& i) {
         // The field holds the running total while the call gets only this step: two darkenings
         // from 0 leave m_nBrightness at -20 but pass -10 each time.
         i.m_nBrightness -= 10;
         i.AdjustBrightnessContrast(-10, 0);
     }},
    {IDC_IMAGE_LIGHTEN, kPFN, nullptr,
     [](CImageObject& i) {
         i.m_nBrightness += 10;
         i.AdjustBrightnessContrast(10, 0);
     }},
    {IDC_IMAGE_MORECONTRAST, kPFN, nullptr,
     [](CImageObject& i) {
         i.m_nContrast += 10;
         i.AdjustBrightnessContrast(0, 10);
     }},
    {IDC_IMAGE_LESSCONTRAST, kPFN, nullptr,
     [](CImageObject& i) {
         i.m_nContrast -= 10;
         i.AdjustBrightnessContrast(0, -10);
     }},
    {IDC_MORESATURATION, kImage, nullptr,
     [](CImageObject& i) {
         i.m_nSaturation += 25;
         i.AdjustSaturation(25);
     }},
    {IDC_LESSSATURATION, kImage, nullptr,
     [](CImageObject& i) {
         i.m_nSaturation -= 25;
         i.AdjustSaturation(-25);
     }},
    {IDC_GRAYSCALE, kPF, [](const CImageObject& i) { return i.m_nClipShape == 0; },
     [](CImageObject& i) {
         // Reached only while m_nClipShape is 0: a picture clipped to a round rectangle (1) or an
         // ellipse (2) is refused by the row's condition.
         i.ConvertToGrayscale();
         i.m_bGrayscale = TRUE;
     }},
    {266, kIFN, [](const CImageObject& i) { return !i.m_bBeveled; }, [](CImageObject& i) { i.ApplyBevel(); }},
    {270, kPFN, nullptr,
     [](CImageObject& i) {
         i.CircleFade();
         i.m_bCircleFade = TRUE;
     }},
    {IDC_INROUNDRECTANGLE, kPFN, nullptr,
     [](CImageObject& i) {
         // Choosing a clip shape ends the torn-edge mode that SetTornEdge turns on; m_bTornEdge
         // itself is left as it was.
         i.m_nClipShape = 1;
         i.m_bTornEdgeMode = FALSE;
     }},
    {IDC_INELLIPSESHAPE, kPFN, nullptr,
     [](CImageObject& i) {
         i.m_nClipShape = 2;
         i.m_bTornEdgeMode = FALSE;
     }},
};

// Photo effects without a dialog; `marks` records the pixels as changed for saving.
struct EffectRow {
    UINT id;
    uint8_t guard;
    ImageChange effect;
    bool marks;
};

void Convolve(CImageObject& i, const ConvolutionKernel& k) { i.Convolve3x3(k.weights, k.divisor, k.bias); }

// The order of rows is free, since FindRow looks them up by id, but an id must occur only once, as
// the first match wins.
constexpr EffectRow kEffects[] = {
    {34023, kIFN, [](CImageObject& i) { i.BoxBlur(); }, false},
    {34024, kIFN, [](CImageObject& i) { Convolve(i, kSoftenKernel); }, true},
    {271, kIFN, [](CImageObject& i) { Convolve(i, kSoftenKernel); }, true},
    {34025, kIFN, [](CImageObject& i) { i.WeightedBlur(); }, true},
    {34026, kIFN, [](CImageObject& i) { Convolve(i, kSharpenKernel); }, false},
    {34027, kIFN, [](CImageObject& i) { Convolve(i, kEdgeKernel); }, false},
    {34028, kIFN, [](CImageObject& i) { Convolve(i, kEmbossKernel); }, false},
    {34029, kIFN, [](CImageObject&) {}, true},
    {34031, kIFN, [](CImageObject&) {}, true},
    {34034, kIFN, [](CImageObject& i) { i.SketchEdges(); }, true},
    {34038, kPFN, [](CImageObject& i) { i.Distort(0, 100.0f); }, true},
    {34042, kPFN, [](CImageObject& i) { i.Distort(1, 100.0f); }, true},
    {34041, kIFN, [](CImageObject& i) { i.Distort(2, 100.0f); }, true},
    {34039, kIFN, [](CImageObject& i) { i.Distort(3, 100.0f); }, true},
    {34040, kIFN, [](CImageObject& i) { i.Distort(4, 1.0f); }, true},
    {34052, kIFN, [](CImageObject& i) { i.Invert(); }, true},
    {34055, kIFN, [](CImageObject& i) { i.OilPaint(10.0f); }, true},
    {34061, kIFN,
     [](CImageObject& i) {
         // The guard kIFN lacks the kPicture bit, so the row itself makes sure there is an
         // m_pImage before dithering.
         if (i.m_pImage)
             i.Dither();
     },
     true},
    {34084, kIFN, [](CImageObject& i) { i.GrayRelief(); }, true},
    {34089, kNotMetafile, [](CImageObject& i) { i.RemoveBackground(); }, false},
    // The noise effect marks the picture itself.
    {569, kIFN, [](CImageObject& i) { i.AddNoise(); }, false},
};

// The effects that take the level dialog's value v.
struct LevelRow {
    UINT id;
    uint8_t guard;
    int kind;
    const char* title;
    // The view comes along because the mosaic and the selective fade read its selection; the other
    // rows ignore it.
    void (*effect)(CZeltoView&, CImageObject&, float);
    bool marks;
};

// The image-selection tool's freehand outline as a region; empty when there is none.
void FreehandRegion(const CZeltoView& view, CRgn& region)
{
    // Fewer than three points enclose no area, so the region is then left uncreated, and the
    // callers still pass its address on.
    if (view.m_aFreeSel.size() >= 3)
        region.CreatePolygonRgn(view.m_aFreeSel.data(), int(view.m_aFreeSel.size()), ALTERNATE);
}

// The selection's rectangle: the freehand outline's box for shape 2, else the rectangle.
CRect SelectionRect(const CZeltoView& view)
{
    return view.m_nImageSelectShape == 2 ? view.m_rcFreeSel : view.m_rcImageSel;
}

// The region is a local passed by pointer, so it exists only until this call returns. The level
// loses its fraction: 7.9 becomes 7.
void PixelateSelection(CZeltoView& view, CImageObject& image, float v)
{
    CRgn region;
    FreehandRegion(view, region);
    image.PixelateSelection(int32_t(v), view.m_nImageSelectShape, &region, SelectionRect(view));
}

void SelectiveFade(CZeltoView& view, CImageObject& image, float v)
{
    const CRect r = SelectionRect(view);
    // Shapes 1 and 3 pass through and any other value becomes 2.
    const int32_t shape = view.m_nImageSelectShape == 1 || view.m_nImageSelectShape == 3 ? view.m_nImageSelectShape : 2;
    CRgn region;
    FreehandRegion(view, region);
    // The fade takes a centre and half extents: a rectangle from 10 to 25 across gives centre 17,
    // cut from 17.5, and half width 7.5.
    image.SelectiveFade(shape, int32_t((r.left + r.right) * 0.5), int32_t((r.top + r.bottom) * 0.5),
                        float(r.right - r.left) * 0.5f, float(r.bottom - r.top) * 0.5f, SelectiveFadeType(v), &region);
}

constexpr uint8_t kPBitmap = kPicture | kBitmap;

// The number after the guard is the dialog's kind, not a limit on the level. Threshold wraps at
// 256, so 255 stays and 256 becomes 0; Smoke halves the level before cutting the fraction, so 9
// gives 4.
constexpr LevelRow kLevelEffects[] = {
    {34062, kPFN, 4, "Threshold", [](CZeltoView&, CImageObject& i, float v) { i.ApplyThreshold(int32_t(v) % 256); },
     false},
    {34070, kPBitmap, 4, "Solarize", [](CZeltoView&, CImageObject& i, float v) { i.Solarize(int32_t(v)); }, false},
    {34072, kIFN, 3, "Sepia", [](CZeltoView&, CImageObject& i, float v) { i.Sepia(int32_t(v)); }, true},
    {34077, kIFN | kSelecting, 3, "Mosaic", PixelateSelection, true},
    {34071, kPBitmap, 2, "Posterize", [](CZeltoView&, CImageObject& i, float v) { i.Posterize(int32_t(v)); }, false},
    {34032, kIFN, 2, "Dilate", [](CZeltoView&, CImageObject& i, float v) { i.Dilate(int32_t(v)); }, false},
    {34033, kIFN, 2, "Erode", [](CZeltoView&, CImageObject& i, float v) { i.Erode(int32_t(v)); }, false},
    {34036, kIFN, 2, "Jitter", [](CZeltoView&, CImageObject& i, float v) { i.Jitter(int32_t(v)); }, true},
    {34082, kIFN | kSelecting, 1, "Selective Fade", SelectiveFade, true},
    {34085, kIFN, 1, "Smoke", [](CZeltoView&, CImageObject& i, float v) { i.Smoke(int32_t(v * 0.5f)); }, true},
};

// Taking the array by reference lets N be deduced, so a table can grow without a count to
// maintain. Any row type with an id works; an unknown id gives null, which the handlers treat as
// nothing to do.
template <class Row, size_t N>
const Row* FindRow(const Row (&rows)[N], UINT id)
{
    const auto* row = std::find_if(std::begin(rows), std::end(rows), [id](const Row& r) { return r.id == id; });
    return row == std::end(rows) ? nullptr : row;
}

} // namespace

// The level is halved, cut to a whole number and held to 1 to 4: level 5 gives 2, levels 0 and 1
// give 1, and 100 gives 4.
int32_t image_steps::SelectiveFadeType(float level)
{
    const int32_t type = int32_t(level * 0.5f);
    return type > 4 ? 4 : type <= 0 ? 1 : type;
}

// Both the guard and the row's own condition are checked before RecordedEdit, so a refused command
// starts no edit.
void CZeltoView::OnImageAdjustment(UINT id)
{
    const AdjustmentRow* row = FindRow(kAdjustments, id);
    CImageObject* image = row ? GuardedImage(*this, row->guard) : nullptr;
    if (!image || (row->accepts && !row->accepts(*image)))
        return;
    RecordedEdit(*this, *image, 3, [&] { row->change(*image); });
}

void CZeltoView::OnPhotoEffect(UINT id)
{
    const EffectRow* row = FindRow(kEffects, id);
    CImageObject* image = row ? GuardedImage(*this, row->guard) : nullptr;
    if (!image)
        return;
    // The mark is set inside the edit, after the effect, so it belongs to the same recorded
    // change. Rows with marks false leave m_bImageModified as the effect left it.
    RecordedEdit(*this, *image, 3, [&] {
        row->effect(*image);
        if (row->marks)
            image->m_bImageModified = TRUE;
    });
}

void CZeltoView::OnLevelEffect(UINT id)
{
    const LevelRow* row = FindRow(kLevelEffects, id);
    // Guarded before the dialog opens, so the user is not asked for a level that could not be
    // applied.
    CImageObject* image = row ? GuardedImage(*this, row->guard) : nullptr;
    if (!image)
        return;
    CImageLevelDlg dialog;
    dialog.m_nKind = row->kind;
    dialog.m_strTitle = CString(QString::fromLatin1(row->title));
    if (dialog.DoModal() != IDOK)
        return;
    const float v = dialog.m_fLevel;
    RecordedEdit(*this, *image, 3, [&] {
        row->effect(*this, *image, v);
        if (row->marks)
            image->m_bImageModified = TRUE;
    });
}

// Follows the order of OnLevelEffect (guard, dialog, recorded edit) but takes a colour, which the
// float parameter of a LevelRow cannot carry.
void CZeltoView::OnColorize()
{
    CImageObject* image = GuardedImage(*this, kIFN);
    if (!image)
        return;
    CColorDialog dialog;
    if (dialog.DoModal() != IDOK)
        return;
    const COLORREF colour = dialog.GetColor();
    RecordedEdit(*this, *image, 3, [&] {
        image->Colorize(colour);
        image->m_bImageModified = TRUE;
    });
}

// Only flags change here, no pixels. The guard kPF leaves out kNotPngGif, unlike that of the clip
// shape rows, and those commands clear m_bTornEdgeMode again.
void CZeltoView::SetTornEdge()
{
    CImageObject* image = GuardedImage(*this, kPF);
    if (!image)
        return;
    RecordedEdit(*this, *image, 3, [&] {
        image->m_bTornEdge = TRUE;
        image->m_bTornEdgeMode = TRUE;
    });
}

// Mixing and combining work on a pair, so the item is greyed unless the current image is loaded
// and the selection counts exactly two.
void CZeltoView::OnUpdateTwoImages(CCmdUI* pCmdUI) { pCmdUI->Enable(IsCurrentImageLoaded(*this) && CountSelected() == 2); }

// A range of a single id, because the handler needs the id as its argument to find its row.
#define ADJUSTMENT(id) CommandRangeEntry<&CZeltoView::OnImageAdjustment>(id, id)
// Expands to two entries joined by a comma, so it fits only inside an initializer list like the
// one below. The second one adds the enabling test that ADJUSTMENT lacks.
#define EFFECT(id) CommandRangeEntry<&CZeltoView::OnPhotoEffect>(id, id), UpdateEntry<&CZeltoView::OnUpdateImageEffect>(id)
#define LEVEL(id) CommandRangeEntry<&CZeltoView::OnLevelEffect>(id, id), UpdateEntry<&CZeltoView::OnUpdateImageEffect>(id)

namespace {
// Routing and behaviour are kept apart: an id here without a row in its table does nothing, and a
// row without an entry here is not reached through this map, so a new effect needs both. 271 and
// 569 are written out because they have no update entry.
const MessageEntry kImageCommandEntries[] = {
    ADJUSTMENT(IDC_IMAGE_DARKEN),
    ADJUSTMENT(IDC_IMAGE_LIGHTEN),
    ADJUSTMENT(IDC_IMAGE_MORECONTRAST),
    ADJUSTMENT(IDC_IMAGE_LESSCONTRAST),
    ADJUSTMENT(IDC_MORESATURATION),
    ADJUSTMENT(IDC_LESSSATURATION),
    ADJUSTMENT(IDC_GRAYSCALE),
    ADJUSTMENT(266),
    ADJUSTMENT(270),
    ADJUSTMENT(IDC_INROUNDRECTANGLE),
    ADJUSTMENT(IDC_INELLIPSESHAPE),
    EFFECT(34023),
    EFFECT(34024),
    CommandRangeEntry<&CZeltoView::OnPhotoEffect>(271, 271),
    EFFECT(34025),
    EFFECT(34026),
    EFFECT(34027),
    EFFECT(34028),
    EFFECT(34029),
    EFFECT(34031),
    EFFECT(34034),
    EFFECT(34038),
    EFFECT(34039),
    EFFECT(34040),
    EFFECT(34041),
    EFFECT(34042),
    EFFECT(34052),
    EFFECT(34055),
    EFFECT(34061),
    EFFECT(34084),
    EFFECT(34089),
    CommandRangeEntry<&CZeltoView::OnPhotoEffect>(569, 569),
    LEVEL(34032),
    LEVEL(34033),
    LEVEL(34036),
    LEVEL(34062),
    LEVEL(34070),
    LEVEL(34071),
    LEVEL(34072),
    LEVEL(34077),
    LEVEL(34082),
    LEVEL(34085),
    CommandEntry<&CZeltoView::OnTornEdge>(267),
    CommandEntry<&CZeltoView::OnEdgeFade>(IDC_SKEWIMAGE),
    CommandEntry<&CZeltoView::OnAddShadow>(IDC_ADDSHADOW),
    CommandEntry<&CZeltoView::OnAddBorder>(IDC_IMAGEBORDER),
    CommandEntry<&CZeltoView::OnAddFrame>(IDC_IMAGEFRAME),
    CommandEntry<&CZeltoView::OnResampleImage>(IDC_RESIZEIMAGE),
    CommandEntry<&CZeltoView::OnImageColorBalance>(IDC_IMAGECOLORBALANCE),
    CommandEntry<&CZeltoView::OnObjectTransparency>(263),
    CommandEntry<&CZeltoView::OnInnerFade>(34057),
    UpdateEntry<&CZeltoView::OnUpdateImageEffect>(34057),
    CommandEntry<&CZeltoView::OnPhotoEffects>(34066),
    UpdateEntry<&CZeltoView::OnUpdateImageEffect>(34066),
    CommandEntry<&CZeltoView::OnImageTexture>(34068),
    UpdateEntry<&CZeltoView::OnUpdateImageEffect>(34068),
    CommandEntry<&CZeltoView::OnMixImages>(34059),
    UpdateEntry<&CZeltoView::OnUpdateTwoImages>(34059),
    CommandEntry<&CZeltoView::OnCombineImages>(34060),
    UpdateEntry<&CZeltoView::OnUpdateTwoImages>(34060),
    CommandEntry<&CZeltoView::OnColorize>(34073),
    UpdateEntry<&CZeltoView::OnUpdateImageEffect>(34073),
    UpdateEntry<&CZeltoView::OnUpdateImageEffect>(34087),
    CommandEntry<&CZeltoView::OnRotateLeft>(IDC_ROTATELEFT),
    CommandEntry<&CZeltoView::OnRotateRight>(IDC_ROTATERIGHT),
    CommandEntry<&CZeltoView::OnSameWidth>(IDC_SAMEWIDTH),
    CommandEntry<&CZeltoView::OnSameHeight>(IDC_SAMEHEIGHT),
    CommandEntry<&CZeltoView::OnAddPerspective>(567),
    CommandEntry<&CZeltoView::OnTrimImage>(108),
    CommandEntry<&CZeltoView::OnCropImage>(956),
    CommandEntry<&CZeltoView::OnBreakMetafile>(34016),
    CommandEntry<&CZeltoView::OnRectangleSelection>(925),
    CommandEntry<&CZeltoView::OnFreehandSelection>(950),
    CommandEntry<&CZeltoView::OnEllipseSelection>(34080),
    CommandEntry<&CZeltoView::OnSelectAll>(33210),
};
}

#undef ADJUSTMENT
#undef EFFECT
#undef LEVEL

// The entries have internal linkage, so other files reach them only through this map. CCmdTarget's
// own map is passed along with them.
const MessageMap CZeltoView::s_imageCommandMap = MakeMessageMap(kImageCommandEntries, &CCmdTarget::s_messageMap);
