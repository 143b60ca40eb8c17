#include "core/dialogs/CObjectTransparencyDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>

CObjectTransparencyDlg::CObjectTransparencyDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Object Transparency"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("0")), 0, 0);
    m_pSlider = new QSlider(Qt::Horizontal);
    m_pSlider->setObjectName(QString::number(kSlider));
    m_pSlider->setMinimumWidth(220);
    grid->addWidget(m_pSlider, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("100")), 0, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, 1, 0, 1, 3);
    connect(m_pSlider, &QSlider::sliderReleased, this, [this] { OnReleasedSlider(); });
}

BOOL CObjectTransparencyDlg::OnInitDialog()
{
    m_pSlider->setRange(0, 100);
    CDialog::OnInitDialog();
    return TRUE;
}

void CObjectTransparencyDlg::OnReleasedSlider()
{
    if (!UpdateData(TRUE))
        return;
    m_bChanged = TRUE;
    if (onAlpha)
        onAlpha(AlphaOfPercent(m_nTransparency));
}

void CObjectTransparencyDlg::DoDataExchange(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) {
        m_nTransparency = m_pSlider->value();
        DDV_MinMaxInt(pDX, m_nTransparency, 0, 100);
    } else {
        m_pSlider->setValue(m_nTransparency);
    }
}
