/*
 * Asks for a new picture size and keeps the horizontal and vertical values linked while the user
 * types. The caller fills in m_nWidth, m_nHeight and m_fRatio beforehand, and m_nMode decides
 * whether the two values are percentages or pixels. Each edit handler reads the text, works out
 * the other value and writes both back; NewWidth and NewHeight then turn them into pixels.
 */
#include "images/dialogs/CResizePhotoDlg.h"

#include "images/dialogs/DialogControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace dialog_controls;

CResizePhotoDlg::CResizePhotoDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Resample Image"));
    auto* grid = new QGridLayout(this);
    auto* mode = new QGroupBox(QStringLiteral("Resample by"));
    auto* modeColumn = new QVBoxLayout(mode);
    m_pPercentage = Named(new QRadioButton(QStringLiteral("Percentage")), kPercentage);
    m_pPixels = Named(new QRadioButton(QStringLiteral("Pixels")), kPixels);
    modeColumn->addWidget(m_pPercentage);
    modeColumn->addWidget(m_pPixels);
    grid->addWidget(mode, 0, 0, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Horizontal:")), 0, 1);
    m_pHorizontal = Named(new QLineEdit, kHorizontal);
    grid->addWidget(m_pHorizontal, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Vertical:")), 1, 1);
    m_pVertical = Named(new QLineEdit, kVertical);
    grid->addWidget(m_pVertical, 1, 2);
    grid->addWidget(OkCancel(*this), 2, 0, 1, 3);
    connect(m_pPercentage, &QRadioButton::clicked, this, [this] { OnPercentage(); });
    connect(m_pPixels, &QRadioButton::clicked, this, [this] { OnPixels(); });
    // Only what the user types: the refresh of the other edit must not answer back.
    connect(m_pHorizontal, &QLineEdit::textEdited, this, [this] { OnHorizontalChanged(); });
    connect(m_pVertical, &QLineEdit::textEdited, this, [this] { OnVerticalChanged(); });
}

BOOL CResizePhotoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The caller's values survive opening: setChecked emits no clicked signal, so neither
    // OnPercentage nor OnPixels runs and resets them.
    UpdateData(FALSE);
    (m_nMode == 1 ? m_pPercentage : m_pPixels)->setChecked(true);
    return TRUE;
}

void CResizePhotoDlg::OnPercentage()
{
    // The values start again at the full size rather than being converted, so 300 pixels of 600
    // become 100 percent, not 50.
    m_nMode = 1;
    m_nHorizontal = 100;
    m_nVertical = 100;
    UpdateData(FALSE);
}

void CResizePhotoDlg::OnPixels()
{
    m_nMode = 2;
    m_nHorizontal = m_nWidth;
    m_nVertical = m_nHeight;
    UpdateData(FALSE);
}

void CResizePhotoDlg::OnHorizontalChanged()
{
    if (!UpdateData(TRUE))
        return;
    // Adding 0.5 rounds to the nearest pixel: with a ratio of 1.5, typing 100 gives 66.67 and so
    // 67. A ratio of 0 gives 0 instead of a division by zero.
    m_nVertical = m_nMode == 1 ? m_nHorizontal : (m_fRatio != 0.0f ? int(float(m_nHorizontal) / m_fRatio + 0.5f) : 0);
    UpdateData(FALSE);
}

void CResizePhotoDlg::OnVerticalChanged()
{
    if (!UpdateData(TRUE))
        return;
    // Multiplying needs no test for a zero ratio. Rounding means the two directions need not
    // agree: at 1.5, typing 67 here gives 101, not 100.
    m_nHorizontal = m_nMode == 1 ? m_nVertical : int(float(m_nVertical) * m_fRatio + 0.5f);
    UpdateData(FALSE);
}

// Multiplying before dividing keeps percentages below 100 from becoming 0; the fraction is
// dropped, so 50 percent of 333 is 166.
int CResizePhotoDlg::NewWidth() const { return m_nMode == 1 ? m_nWidth * m_nHorizontal / 100 : m_nHorizontal; }

int CResizePhotoDlg::NewHeight() const { return m_nMode == 1 ? m_nHeight * m_nVertical / 100 : m_nVertical; }

void CResizePhotoDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_pHorizontal, m_nHorizontal);
    DDX_Text(pDX, m_pVertical, m_nVertical);
}
