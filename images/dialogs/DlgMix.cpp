/*
 * Lets the user choose a source, a destination, an operation and offsets, and previews the mix on
 * thumbnails. The combo boxes carry image pointers as item data, and OnComboChanged copies the
 * choice into the members and rebuilds the preview. Both images should be set before OnInitDialog,
 * which lists the same two in either box. The dialog only collects the choices: the full-size
 * pictures are not mixed here.
 */
#include "images/dialogs/DlgMix.h"

#include "images/CImageObject.h"
#include "images/dialogs/DialogControls.h"
#include "images/effects/ImageCombining.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdiplus/Bitmap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <algorithm>
#include <memory>

using namespace dialog_controls;

namespace {
// The pointer travels through the item data as a void pointer, and Carried casts it back to the
// same type. The combo box does not own the image, so it must outlive the list.
QVariant Carry(CImageObject* image) { return QVariant::fromValue(static_cast<void*>(image)); }
CImageObject* Carried(const QComboBox* combo, int index)
{
    return static_cast<CImageObject*>(combo->itemData(index).value<void*>());
}
QString NameOf(const CImageObject* image) { return image ? image->m_strName.ToQString() : QString(); }

// An image object holding an exact `size` thumbnail of `image`'s picture, or null.
std::unique_ptr<CImageObject> ThumbnailOf(const CImageObject& image, int size)
{
    if (!image.m_pImage)
        return nullptr;
    auto copy = std::make_unique<CImageObject>(image, FALSE);
    copy->m_pImage = image.m_pImage->GetThumbnailImage(UINT(size), UINT(size));
    // The move is needed because the conditional would otherwise have to copy a unique_ptr, which
    // cannot be copied.
    return copy->m_pImage ? std::move(copy) : nullptr;
}
}

DlgMix::DlgMix(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Mix Images"));
    // The names are more than captions: the chosen text is what MixImages receives as the
    // operation.
    for (const char* name : kOperations)
        m_astrOperations.Add(CString(QString::fromLatin1(name)));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Preview:")), 0, 0);
    m_pPreviewControl = Named(new QLabel, kPreview);
    m_pPreviewControl->setFixedSize(kPreviewSize + 2, kPreviewSize + 2);
    m_pPreviewControl->setFrameShape(QFrame::Box);
    m_pPreviewControl->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_pPreviewControl, 1, 0, 5, 1);
    const struct {
        int id;
        const char* label;
    } combos[] = {{kSource, "Source:"}, {kOperation, "Operation:"}, {kDestination, "Destination:"}};
    int row = 0;
    for (const auto& c : combos) {
        grid->addWidget(new QLabel(QString::fromLatin1(c.label)), row, 1);
        auto* combo = Named(new QComboBox, c.id);
        combo->setMinimumWidth(150);
        grid->addWidget(combo, row++, 2);
        // One handler serves all three boxes, so each connection carries the id that tells
        // OnComboChanged which one moved.
        const int id = c.id;
        connect(combo, &QComboBox::currentIndexChanged, this, [this, id] { OnComboChanged(id); });
    }
    auto* options = new QGroupBox(QStringLiteral("Source options"));
    auto* optionGrid = new QGridLayout(options);
    optionGrid->addWidget(new QLabel(QStringLiteral("XOffset:")), 0, 0);
    optionGrid->addWidget(Named(new QLineEdit, kOffsetX), 0, 1);
    optionGrid->addWidget(new QLabel(QStringLiteral("YOffset:")), 1, 0);
    optionGrid->addWidget(Named(new QLineEdit, kOffsetY), 1, 1);
    m_pMixAlpha = Named(new QCheckBox(QStringLiteral("Mix alpha channel")), kMixAlpha);
    optionGrid->addWidget(m_pMixAlpha, 2, 0, 1, 2);
    grid->addWidget(options, row, 1, 2, 2);
    grid->addWidget(OkCancel(*this), 6, 0, 1, 3);
}

DlgMix::~DlgMix()
{
    if (m_hPreview)
        DeleteObject(m_hPreview);
}

QComboBox* DlgMix::Combo(int id) const { return findChild<QComboBox*>(QString::number(id)); }
QLineEdit* DlgMix::OffsetEdit(int id) const { return findChild<QLineEdit*>(QString::number(id)); }

BOOL DlgMix::OnInitDialog()
{
    CDialog::OnInitDialog();
    {
        // Adding the first item to an empty box selects it and signals a change. Unblocked, the
        // destination box would at that moment hold only the source, and OnComboChanged would
        // store it as m_pDestination before the second item was added.
        const QSignalBlocker a(Combo(kSource)), b(Combo(kDestination)), c(Combo(kOperation));
        for (int id : {kSource, kDestination}) {
            QComboBox* combo = Combo(id);
            combo->clear();
            combo->addItem(NameOf(m_pSource), Carry(m_pSource));
            combo->addItem(NameOf(m_pDestination), Carry(m_pDestination));
        }
        Combo(kSource)->setCurrentIndex(0);
        if (Combo(kDestination)->count() > 1)
            Combo(kDestination)->setCurrentIndex(1);
        QComboBox* operation = Combo(kOperation);
        operation->clear();
        for (int i = 0; i < m_astrOperations.GetSize(); ++i)
            operation->addItem(m_astrOperations[i].ToQString());
        operation->setCurrentIndex(0);
        // With the signals blocked, nothing else stores the selected operation, so it is set by
        // hand to match index 0. The list of operations must not be empty.
        m_strOperation = m_astrOperations[0];
    }
    BuildPreview();
    return TRUE;
}

void DlgMix::OnComboChanged(int comboId)
{
    // The offsets and the check box are read first, so the preview below uses what is typed at
    // that moment; a refused value leaves the choice unapplied.
    if (!UpdateData(TRUE))
        return;
    QComboBox* combo = Combo(comboId);
    const int index = combo->currentIndex();
    // A box without a selection reports -1, which has no item data to take.
    if (index < 0)
        return;
    switch (comboId) {
    // Both boxes may name the same image. BuildPreview still makes two separate thumbnails, so the
    // mix does not write into its own source.
    case kSource: m_pSource = Carried(combo, index); break;
    case kDestination: m_pDestination = Carried(combo, index); break;
    default:
        if (index < m_astrOperations.GetSize())
            m_strOperation = m_astrOperations[index];
        break;
    }
    BuildPreview();
}

void DlgMix::BuildPreview()
{
    if (!m_pSource || !m_pDestination || !m_pDestination->m_pImage)
        return;
    const float larger = float(std::max(m_pDestination->m_pImage->GetWidth(), m_pDestination->m_pImage->GetHeight()));
    // Offsets are given in the destination's pixels and shrink with it: if its larger side is
    // twice kPreviewSize, the scale is 0.5 and an offset of 40 becomes 20. The limit of 1 keeps
    // offsets from growing on small pictures.
    m_fPreviewScale = larger > 0.0f ? std::min(float(kPreviewSize) / larger, 1.0f) : 1.0f;
    const std::unique_ptr<CImageObject> destination = ThumbnailOf(*m_pDestination, kPreviewSize);
    const std::unique_ptr<CImageObject> source = ThumbnailOf(*m_pSource, kPreviewSize);
    // Leaving here, before the old bitmap is released, keeps the previous preview on show when
    // either picture gives no thumbnail.
    if (!destination || !source)
        return;
    // The mix is written into the destination thumbnail, which is what gets shown below. The casts
    // cut the scaled offsets towards zero, so -3 at 0.5 becomes -1.
    MixImages(*destination, source.get(), m_strOperation.ToQString(), int32_t(float(m_nOffsetX) * m_fPreviewScale),
              int32_t(float(m_nOffsetY) * m_fPreviewScale), m_bMixAlpha);
    if (m_hPreview) {
        DeleteObject(m_hPreview);
        m_hPreview = nullptr;
    }
    m_pPreviewControl->clear();
    HBITMAP preview = PreviewBitmap(destination->m_pImage, kPreviewSize, kPreviewSize);
    if (!preview)
        return;
    m_hPreview = preview;
    m_pPreviewControl->setPixmap(QPixmap::fromImage(m_hPreview->Image()));
}

void DlgMix::OnOK()
{
    // Typing an offset triggers no handler, so the edits are read here; a value that is refused
    // keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    BuildPreview();
    CDialog::OnOK();
}

void DlgMix::DoDataExchange(CDataExchange* pDX)
{
    // The combo boxes are not exchanged here because OnComboChanged stores their choices itself.
    DDX_Text(pDX, OffsetEdit(kOffsetX), m_nOffsetX);
    DDX_Text(pDX, OffsetEdit(kOffsetY), m_nOffsetY);
    DDX_Check(pDX, m_pMixAlpha, m_bMixAlpha);
}
