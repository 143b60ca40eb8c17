/*
 * Edits a picture border's style, width and colour and keeps a sample in step with them. The
 * fields m_nStyle, m_nWidth and m_clrBorder are the shared state: each handler stores its
 * control's value there and then calls update, and the sample reads them when Qt repaints it. Only
 * the width goes through DoDataExchange.
 */
#include "images/dialogs/CImageBorderDlg.h"

#include "images/dialogs/CImageBorederSample.h"
#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace dialog_controls;

CImageBorderDlg::CImageBorderDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto* grid = new QGridLayout(this);
    m_pStyle1 = Named(new QRadioButton(QStringLiteral("Style 1")), kStyle1);
    m_pStyle2 = Named(new QRadioButton(QStringLiteral("Style 2")), kStyle2);
    grid->addWidget(m_pStyle1, 0, 0);
    grid->addWidget(m_pStyle2, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Border Width:")), 2, 0);
    const SpinEdit width = MakeSpinEdit(kWidth, kWidthSpin, 0, 20);
    m_pWidth = width.edit;
    m_pSpin = width.spin;
    grid->addWidget(width.row, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Border Color:")), 3, 0);
    m_pColor = new CColorPickerButton(kColor);
    grid->addWidget(m_pColor, 3, 1);
    auto* frame = new QGroupBox;
    auto* frameLayout = new QVBoxLayout(frame);
    m_pSample = new CImageBorederSample(*this);
    frameLayout->addWidget(m_pSample);
    grid->addWidget(frame, 0, 2, 4, 1);
    grid->addWidget(OkCancel(*this), 4, 0, 1, 3);

    // The handlers are connected last, when the controls they use all exist.
    connect(m_pStyle1, &QRadioButton::clicked, this, [this] { OnStyle1(); });
    connect(m_pStyle2, &QRadioButton::clicked, this, [this] { OnStyle2(); });
    m_pColor->onSelEndOk = [this](int) { OnColorChosen(); };
    connect(m_pWidth, &QLineEdit::textChanged, this, [this] { OnWidthChanged(); });
    m_pSpin->onPosChanged = [this](int pos) { OnWidthSpin(pos); };
}

BOOL CImageBorderDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pSpin->SetRange(0, 20);
    m_pSpin->SetPos(10);
    (m_nStyle == 2 ? m_pStyle1 : m_pStyle2)->setChecked(true);
    // The picker has to receive the colour here, because a later click on a style reads it back
    // into m_clrBorder.
    m_pColor->SetColor(m_clrBorder);
    UpdateData(FALSE);
    m_pSample->update();
    return TRUE;
}

void CImageBorderDlg::TakePickerColor() { m_clrBorder = m_pColor->GetColor(); }

void CImageBorderDlg::OnStyle1()
{
    m_nStyle = 2;
    TakePickerColor();
    m_pSample->update();
}

void CImageBorderDlg::OnStyle2()
{
    m_nStyle = 1;
    TakePickerColor();
    m_pSample->update();
}

void CImageBorderDlg::OnColorChosen()
{
    TakePickerColor();
    m_pSample->update();
}

void CImageBorderDlg::OnWidthChanged()
{
    m_nWidth = LeadingInt(m_pWidth->text());
    m_pSample->update();
}

void CImageBorderDlg::OnWidthSpin(int pos)
{
    // The new width is stored before the exchange, which writes m_nWidth into the edit; the other
    // way round the old number would be shown and read back.
    m_nWidth = pos;
    UpdateData(FALSE);
    // Qt emits textChanged only when the text differs, so this call makes sure the sample is
    // repainted even if the edit already showed the number.
    OnWidthChanged();
}

void CImageBorderDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, m_pWidth, m_nWidth); }
