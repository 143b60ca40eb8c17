#include "images/dialogs/CImageTraceDlg.h"

#include "images/CImageObject.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/mfc/CDataExchange.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <memory>

namespace {

struct Choice {
    const char* text;
    int id;
};

// A titled group of two radio buttons, one choice each.
QGroupBox* RadioPair(const char* title, Choice first, Choice second, QRadioButton*& pFirst, QRadioButton*& pSecond,
                     QObject* owner)
{
    auto* box = new QGroupBox(QString::fromLatin1(title));
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(owner);
    QRadioButton** out[] = {&pFirst, &pSecond};
    const Choice choices[] = {first, second};
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(choices[i].text));
        radio->setObjectName(QString::number(choices[i].id));
        group->addButton(radio);
        column->addWidget(radio);
        *out[i] = radio;
    }
    return box;
}

} // namespace

CImageTraceDlg::CImageTraceDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Image Trace"));
    auto* grid = new QGridLayout(this);

    m_pPreviewControl = new QLabel;
    m_pPreviewControl->setObjectName(QString::number(kPreview));
    m_pPreviewControl->setFixedSize(kPreviewWidth + 2, kPreviewHeight + 2);
    m_pPreviewControl->setFrameShape(QFrame::Box);
    m_pPreviewControl->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_pPreviewControl, 0, 0, 4, 1);

    auto* thresholdRow = new QHBoxLayout;
    thresholdRow->addWidget(new QLabel(QStringLiteral("Threshold")));
    m_pThreshold = new QLineEdit;
    m_pThreshold->setObjectName(QString::number(kThresholdText));
    m_pThreshold->setReadOnly(true);
    m_pThreshold->setFixedWidth(48);
    thresholdRow->addWidget(m_pThreshold);
    thresholdRow->addStretch();
    grid->addLayout(thresholdRow, 0, 1);
    m_pSlider = new QSlider(Qt::Horizontal);
    m_pSlider->setObjectName(QString::number(kThreshold));
    m_pSlider->setMinimumWidth(180);
    grid->addWidget(m_pSlider, 1, 1);
    connect(m_pSlider, &QSlider::sliderReleased, this, [this] { OnReleasedThreshold(); });

    grid->addWidget(RadioPair("Result Type", {"One curve shape", kOneCurve}, {"Multi-curve shapes", kMultiCurve},
                              m_pOneCurve, m_pMultiCurve, this),
                    2, 1);
    grid->addWidget(RadioPair("Style", {"Filled", kFilled}, {"Outline", kOutline}, m_pFilled, m_pOutline, this), 3, 1);
    connect(m_pOneCurve, &QRadioButton::clicked, this, [this] { OnOneCurve(); });
    connect(m_pMultiCurve, &QRadioButton::clicked, this, [this] { OnMultiCurve(); });
    connect(m_pFilled, &QRadioButton::clicked, this, [this] { OnFilled(); });
    connect(m_pOutline, &QRadioButton::clicked, this, [this] { OnOutline(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 4, 0, 1, 2);
}

CImageTraceDlg::~CImageTraceDlg()
{
    if (m_hPreview)
        DeleteObject(m_hPreview);
}

BOOL CImageTraceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pSlider->setRange(0, 255);
    m_pSlider->setValue(m_nThreshold);
    (m_bOneCurve ? m_pOneCurve : m_pMultiCurve)->setChecked(true);
    (m_nStyle == 1 ? m_pOutline : m_pFilled)->setChecked(true);
    BuildPreview();
    UpdateData(FALSE);
    return TRUE;
}

void CImageTraceDlg::OnReleasedThreshold()
{
    m_nThreshold = m_pSlider->value();
    UpdateData(FALSE);
    BuildPreview();
}

void CImageTraceDlg::BuildPreview()
{
    if (m_hPreview) {
        DeleteObject(m_hPreview);
        m_hPreview = nullptr;
    }
    m_pPreviewControl->clear();
    if (!m_pImage || !m_pImage->HasBitmapPixels())
        return;
    CImageObject copy(*m_pImage, TRUE);
    copy.ApplyThreshold(m_nThreshold);
    Gdiplus::Bitmap* picture = copy.GetBitmap();
    if (!picture)
        return;
    // The thumbnail stretches the whole picture to the preview's size, whatever its shape.
    std::unique_ptr<Gdiplus::Image> thumbnail(picture->GetThumbnailImage(kPreviewWidth, kPreviewHeight));
    auto* bitmap = dynamic_cast<Gdiplus::Bitmap*>(thumbnail.get());
    if (!bitmap || !bitmap->IsValid())
        return;
    HBITMAP preview = nullptr;
    if (bitmap->GetHBITMAP(Gdiplus::Color(kPreviewBackground), &preview) != Gdiplus::Ok || !preview)
        return;
    m_hPreview = preview;
    m_pPreviewControl->setPixmap(QPixmap::fromImage(m_hPreview->Image()));
}

void CImageTraceDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pThreshold, m_nThreshold);
}
