#include "images/dialogs/CImageLevelDlg.h"

#include "images/dialogs/DialogControls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QSlider>

CImageLevelDlg::CImageLevelDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Level"));
    auto* grid = new QGridLayout(this);
    m_pSlider = new QSlider(Qt::Horizontal);
    m_pSlider->setObjectName(QString::number(kSlider));
    m_pSlider->setMinimumWidth(200);
    m_pSlider->setRange(0, 0);
    grid->addWidget(m_pSlider, 0, 0);
    m_pMax = new QLineEdit;
    m_pMax->setObjectName(QString::number(kMaxEdit));
    m_pMax->setReadOnly(true);
    m_pMax->setFixedWidth(48);
    grid->addWidget(m_pMax, 0, 1);
    connect(m_pSlider, &QSlider::sliderReleased, this, [this] { OnReleasedLevel(); });
    grid->addWidget(dialog_controls::OkCancel(*this), 1, 0, 1, 2);
}

BOOL CImageLevelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    setWindowTitle(m_strTitle.ToQString());
    for (const KindRange& k : kKindRanges)
        if (k.nKind == m_nKind) {
            m_strMax = CString(QString::fromLatin1(k.text));
            m_pSlider->setRange(0, k.nMax);
        }
    m_pSlider->setValue(0);
    UpdateData(FALSE);
    return TRUE;
}

void CImageLevelDlg::OnReleasedLevel() { m_fLevel = float(m_pSlider->value()); }

void CImageLevelDlg::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, m_pMax, m_strMax); }
