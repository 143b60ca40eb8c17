/*
 * Shows a fixed table of effects as thumbnails and applies the chosen one to a live image. The
 * caller sets m_pBackup and runs BuildPreviews before OnInitDialog, which fills the list from the
 * previews and names left there. A selection then replaces the picture of m_pTarget with a clone
 * of the backup's, runs the effect on it and reports through onChanged.
 */
#include "images/dialogs/CPhotoEffectDlg.h"

#include "images/CImageObject.h"
#include "images/dialogs/DialogControls.h"
#include "images/effects/ConvolutionKernels.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdiplus/Bitmap.h"

#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

using namespace dialog_controls;

namespace {
constexpr unsigned kPreviewBackground = 0xFFC0C0C0;

void Convolve(CImageObject& i, const ConvolutionKernel& k) { i.Convolve3x3(k.weights, k.divisor, k.bias); }
}

// The label is also the key: OnSelectionChanged finds the effect by comparing the item's text with
// it, so labels must stay unique. The lambdas capture nothing, which is what lets them convert to
// plain function pointers. The first entry does nothing, so choosing it simply brings the
// unchanged picture back.
const CPhotoEffectDlg::Effect CPhotoEffectDlg::kEffects[kEffectCount] = {
    {"Orignal", [](CImageObject&, bool) {}},
    {"Sharpen", [](CImageObject& i, bool) { Convolve(i, kSharpenKernel); }},
    {"More Contrast",
     [](CImageObject& i, bool onPage) {
         i.AdjustBrightnessContrast(0, 20);
         if (onPage)
             i.m_nContrast += 20;
     }},
    {"More Saturate",
     [](CImageObject& i, bool onPage) {
         i.AdjustSaturation(25);
         if (onPage)
             i.m_nSaturation += 25;
     }},
    {"Jitter", [](CImageObject& i, bool) { i.Jitter(5); }},
    {"Oil Paint", [](CImageObject& i, bool) { i.OilPaint(10.0f); }},
    {"More Red",
     [](CImageObject& i, bool) {
         if (i.m_pImage)
             i.SetColorBalance(2.295f, 0.9945f, 0.9945f);
     }},
    {"Erode", [](CImageObject& i, bool) { i.Erode(3); }},
    {"Dilate", [](CImageObject& i, bool) { i.Dilate(3); }},
    {"Invert", [](CImageObject& i, bool) { i.Invert(); }},
    {"Decrease color", [](CImageObject& i, bool) { i.DecreaseColor(); }},
    {"Gray Scale", [](CImageObject& i, bool) { i.ConvertToGrayscale(); }},
    {"Dither",
     [](CImageObject& i, bool) {
         if (i.m_pImage)
             i.Dither();
     }},
    {"Edge", [](CImageObject& i, bool) { Convolve(i, kEdgeKernel); }},
    {"Emboss", [](CImageObject& i, bool) { Convolve(i, kEmbossKernel); }},
};

CPhotoEffectDlg::CPhotoEffectDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Photo Effects"));
    auto* column = new QVBoxLayout(this);
    m_pList = ThumbnailList(kList, QSize(kThumbWidth, kThumbHeight));
    m_pList->setMinimumSize(540, 300);
    column->addWidget(m_pList);
    column->addWidget(OkCancel(*this));
    connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
}

CPhotoEffectDlg::~CPhotoEffectDlg() = default;

void CPhotoEffectDlg::BuildPreviews()
{
    if (!m_pBackup || !m_pBackup->m_pImage)
        return;
    // One thumbnail serves every effect: each preview starts from its own clone of it.
    const std::unique_ptr<Gdiplus::Image> thumbnail(m_pBackup->m_pImage->GetThumbnailImage(kThumbWidth, kThumbHeight));
    // Emptying the names first keeps a second call from listing them twice; the previews are
    // replaced by index.
    m_astrNames.RemoveAll();
    for (int i = 0; i < kEffectCount; ++i) {
        auto preview = std::make_unique<CImageObject>(*m_pBackup, FALSE);
        // Each preview gets a picture of its own, so an effect that changes pixels in place cannot
        // leak into the next tile.
        preview->m_pImage = thumbnail ? thumbnail->Clone() : nullptr;
        kEffects[i].apply(*preview, false);
        m_apPreviews[i] = std::move(preview);
        m_astrNames.Add(CString(QString::fromLatin1(kEffects[i].label)));
    }
}

BOOL CPhotoEffectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Clearing and filling the list must not reach OnSelectionChanged, which would change the
    // picture on the page.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    m_pList->setUpdatesEnabled(false);
    for (int i = 0; i < kEffectCount && i < m_astrNames.GetSize(); ++i) {
        QPixmap icon;
        // Only a Bitmap offers GetHBITMAP. When the cast or the conversion fails, the item is
        // still added with an empty icon, so the names stay complete.
        auto* bitmap = m_apPreviews[i] ? dynamic_cast<Gdiplus::Bitmap*>(m_apPreviews[i]->m_pImage) : nullptr;
        HBITMAP handle = nullptr;
        if (bitmap && bitmap->GetHBITMAP(Gdiplus::Color(kPreviewBackground), &handle) == Gdiplus::Ok && handle) {
            icon = QPixmap::fromImage(handle->Image());
            // GetHBITMAP hands its bitmap to the caller, so it is released for each tile once the
            // icon is made.
            DeleteObject(handle);
        }
        m_pList->addItem(new QListWidgetItem(QIcon(icon), m_astrNames[i].ToQString()));
    }
    m_pList->setUpdatesEnabled(true);
    return TRUE;
}

void CPhotoEffectDlg::OnSelectionChanged()
{
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    // An emptied selection changes nothing, so the last chosen effect stays on the page.
    if (selected.isEmpty() || !m_pTarget || !m_pBackup || !m_pBackup->m_pImage)
        return;
    const QString label = selected.first()->text();
    // The target's old picture is deleted before the backup's is cloned, so the two must never be
    // the same object. Starting from the clone means that Sharpen followed by Invert leaves an
    // inverted picture, not a sharpened and inverted one.
    delete m_pTarget->m_pImage;
    m_pTarget->m_pImage = m_pBackup->m_pImage->Clone();
    for (const Effect& e : kEffects)
        if (label == QLatin1String(e.label)) {
            e.apply(*m_pTarget, true);
            break;
        }
    if (onChanged)
        onChanged();
}
