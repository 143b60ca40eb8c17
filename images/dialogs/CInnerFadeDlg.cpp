/*
 * Collects the centre, radius and intensity of a circular fade and previews them on a copy of the
 * picture. The kSpins table ties each number edit and its spin control to a member, and the
 * constructor, OnInitDialog and DoDataExchange all walk it. Typed numbers reach the members only
 * through UpdateData(TRUE), while the spins and the slider write theirs at once. m_pImage has to
 * be set before OnInitDialog runs, or the dialog opens with an empty preview.
 */
#include "images/dialogs/CInnerFadeDlg.h"

#include "images/CImageObject.h"
#include "images/dialogs/DialogControls.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>

#include <cmath>
#include <memory>

using namespace dialog_controls;

namespace {
// The pointer to member lets one loop read and write a different field for each row, so a new row
// here brings its label, controls, range and data exchange with it.
struct SpinRow {
    int edit;
    int spin;
    const char* label;
    int upper;
    int CInnerFadeDlg::*field;
};
constexpr SpinRow kSpins[] = {
    {CInnerFadeDlg::kCentreX, CInnerFadeDlg::kCentreXSpin, "CenterX:", 5000, &CInnerFadeDlg::m_nCentreX},
    {CInnerFadeDlg::kCentreY, CInnerFadeDlg::kCentreYSpin, "CenterY:", 5000, &CInnerFadeDlg::m_nCentreY},
    {CInnerFadeDlg::kRadius, CInnerFadeDlg::kRadiusSpin, "Radius", 500, &CInnerFadeDlg::m_nRadius},
};
}

CInnerFadeDlg::CInnerFadeDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Circular Inner Fade"));
    auto* grid = new QGridLayout(this);
    m_pPreviewControl = Named(new QLabel, kPreview);
    // The 2 extra pixels hold the one-pixel box frame on both sides, so a 260 x 200 preview fits
    // uncropped in 262 x 202.
    m_pPreviewControl->setFixedSize(kPreviewWidth + 2, kPreviewHeight + 2);
    m_pPreviewControl->setFrameShape(QFrame::Box);
    m_pPreviewControl->setAlignment(Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Preview")), 0, 0);
    grid->addWidget(m_pPreviewControl, 1, 0, 4, 1);
    m_pImageCentre = Named(new QCheckBox(QStringLiteral("Image center and Radius")), kImageCentre);
    grid->addWidget(m_pImageCentre, 0, 1);
    auto* circle = new QGroupBox(QStringLiteral("Circle parameters"));
    auto* circleGrid = new QGridLayout(circle);
    int row = 0;
    for (const SpinRow& s : kSpins) {
        circleGrid->addWidget(new QLabel(QString::fromLatin1(s.label)), row, 0);
        const SpinEdit edit = MakeSpinEdit(s.edit, s.spin, 0, s.upper);
        circleGrid->addWidget(edit.row, row++, 1);
        // The member pointer is copied into the handler, so each spin goes on writing its own
        // field after the loop has ended.
        const auto field = s.field;
        edit.spin->onPosChanged = [this, field](int pos) {
            this->*field = pos;
            UpdateData(FALSE);
        };
    }
    grid->addWidget(circle, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Intensity")), 2, 1);
    m_pIntensity = Named(new QSlider(Qt::Horizontal), kIntensity);
    grid->addWidget(m_pIntensity, 3, 1);
    m_pPreviewButton = Named(new QPushButton(QStringLiteral("Preview")), kPreviewButton);
    grid->addWidget(m_pPreviewButton, 4, 1);
    grid->addWidget(OkCancel(*this), 5, 0, 1, 2);
    connect(m_pImageCentre, &QCheckBox::clicked, this, [this] { OnImageCentre(); });
    connect(m_pPreviewButton, &QPushButton::clicked, this, [this] { OnPreview(); });
    // The intensity follows the slider at once.
    connect(m_pIntensity, &QSlider::valueChanged, this, [this](int v) { m_nIntensity = v; });
}

CInnerFadeDlg::~CInnerFadeDlg()
{
    if (m_hPreview)
        DeleteObject(m_hPreview);
}

// Named gives a widget its control id as object name, in decimal, and the lookups rely on that.
// The type must match too: an id that belongs to another kind of widget gives null.
QLineEdit* CInnerFadeDlg::Edit(int id) const { return findChild<QLineEdit*>(QString::number(id)); }
CSpinButtonCtrl* CInnerFadeDlg::Spin(int id) const { return findChild<CSpinButtonCtrl*>(QString::number(id)); }

BOOL CInnerFadeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Setting the range moves the slider, which the field follows: keep the field's value.
    const int intensity = m_nIntensity;
    m_pIntensity->setRange(1, 4);
    // With the default of 2, the new range first pushes the slider from 0 to 1 and its handler
    // stores 1; this call brings both back to 2. A value outside 1 to 4 ends at the nearer limit,
    // in the field as well.
    m_pIntensity->setValue(intensity);
    for (const SpinRow& s : kSpins) {
        CSpinButtonCtrl* spin = Spin(s.spin);
        spin->SetRange(0, s.upper);
        spin->SetPos(this->*s.field);
    }
    BuildPreview(m_pImage);
    UpdateData(FALSE);
    return TRUE;
}

void CInnerFadeDlg::BuildPreview(const CImageObject* image)
{
    // Clearing the handle along with the bitmap matters because the returns below can leave
    // without a new one, and the destructor would then delete the old one twice.
    if (m_hPreview) {
        DeleteObject(m_hPreview);
        m_hPreview = nullptr;
    }
    m_pPreviewControl->clear();
    if (!image || !image->m_pImage)
        return;
    HBITMAP preview = PreviewBitmap(image->m_pImage, kPreviewWidth, kPreviewHeight);
    if (!preview)
        return;
    m_hPreview = preview;
    m_pPreviewControl->setPixmap(QPixmap::fromImage(m_hPreview->Image()));
}

void CInnerFadeDlg::OnPreview()
{
    if (!UpdateData(TRUE) || !m_pImage)
        return;
    // The fade runs on a copy at full size because the centre and radius count the picture's own
    // pixels; BuildPreview shrinks the result afterwards.
    CImageObject copy(*m_pImage, TRUE);
    copy.InnerFade(m_nCentreX, m_nCentreY, m_nRadius, m_nIntensity);
    BuildPreview(&copy);
}

void CInnerFadeDlg::TakePictureCircle()
{
    if (!m_pImage || !m_pImage->m_pImage)
        return;
    const int w = int(m_pImage->m_pImage->GetWidth()), h = int(m_pImage->m_pImage->GetHeight());
    m_nCentreX = w / 2;
    m_nCentreY = h / 2;
    // Half the diagonal makes the circle reach the corners: 800 x 600 gives the centre 400, 300
    // and the radius 1000 / 2 = 500. The squares are taken as floats, so large sides do not
    // overflow an int.
    m_nRadius = int(std::sqrt(float(w) * float(w) + float(h) * float(h)) / 2.0f);
}

void CInnerFadeDlg::OnImageCentre()
{
    m_bImageCentre = m_pImageCentre->isChecked() ? 1 : 0;
    // Clearing the box leaves the three numbers as they are; only setting it replaces them.
    if (m_bImageCentre)
        TakePictureCircle();
    UpdateData(FALSE);
}

void CInnerFadeDlg::DoDataExchange(CDataExchange* pDX)
{
    // The intensity is missing here because the slider's handler already keeps its field current.
    DDX_Check(pDX, m_pImageCentre, m_bImageCentre);
    for (const SpinRow& s : kSpins)
        DDX_Text(pDX, Edit(s.edit), this->*s.field);
}
