/*
 * Edits a curve's revolve settings on a copy held in the dialog. ReadFrom fills the members from
 * the curve before the dialog runs, DoDataExchange moves them to and from the controls, and
 * WriteTo stores them once the caller accepts the result. One table of rows supplies the label,
 * range and curve field of each number to all these steps.
 */
#include "curves/dialogs/CRevolveDlg.h"

#include "curves/CCurveObject.h"
#include "images/dialogs/DialogControls.h"
#include "platform/mfc/CSpinButtonCtrl.h"

#include <algorithm>

#include <QCheckBox>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace dialog_controls;

namespace {

// The value of m_n3DMode that selects the revolve effect.
constexpr int kRevolveMode = 2;

// The member pointer lets a loop read and write the right curve field, so a new number needs a row
// and a control id at the same position, not more code.
struct NumberRow {
    const char* label;
    int lower, upper;
    int32_t CCurveObject::*field;
};
// In the order of the dialog's numbers. A step below 2 degrees sweeps in steps of 2.
constexpr NumberRow kNumberRows[CRevolveDlg::kNumberCount] = {
    {"Start angle:", 0, 360, &CCurveObject::m_nRevolveStartAngle},
    {"End angle:", 0, 360, &CCurveObject::m_nRevolveEndAngle},
    {"Angle step:", 1, 90, &CCurveObject::m_nRevolveAngleStep},
    {"Tilt (%):", 0, 100, &CCurveObject::m_nRevolveTilt},
    {"Rotation:", -360, 360, &CCurveObject::m_nRevolveRotation},
    {"Axis offset:", 0, 1000, &CCurveObject::m_nRevolveAxisOffset},
    {"Light direction:", 0, 2, &CCurveObject::m_nRevolveLight},
    {"Ring spread:", 0, 100, &CCurveObject::m_nRevolveSpread},
    {"Spread growth:", 0, 100, &CCurveObject::m_nRevolveSpreadGrowth},
};

} // namespace

CRevolveDlg::CRevolveDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("3D Revolve"));
    auto* grid = new QGridLayout(this);
    m_pRevolve = Named(new QCheckBox(QStringLiteral("Revolve the curve")), kRevolve);
    grid->addWidget(m_pRevolve, 0, 0, 1, 2);
    for (int i = 0; i < kNumberCount; ++i) {
        const NumberRow& row = kNumberRows[i];
        // Control ids run on from kStartAngle and kFirstSpin in row order; NumberEdit relies on
        // this to get from an id back to a row.
        const SpinEdit number = MakeSpinEdit(kStartAngle + i, kFirstSpin + i, row.lower, row.upper);
        m_apEdits[size_t(i)] = number.edit;
        m_apSpins[size_t(i)] = number.spin;
        grid->addWidget(new QLabel(QString::fromLatin1(row.label)), i + 1, 0);
        grid->addWidget(number.row, i + 1, 1);
    }
    m_pShaded = Named(new QCheckBox(QStringLiteral("Shaded bands")), kShaded);
    m_pArcEdge = Named(new QCheckBox(QStringLiteral("Keep the rings' arc edges")), kArcEdge);
    grid->addWidget(m_pShaded, kNumberCount + 1, 0, 1, 2);
    grid->addWidget(m_pArcEdge, kNumberCount + 2, 0, 1, 2);
    grid->addWidget(OkCancel(*this), kNumberCount + 3, 0, 1, 2);
}

BOOL CRevolveDlg::OnInitDialog()
{
    for (int i = 0; i < kNumberCount; ++i)
        m_apSpins[size_t(i)]->SetPos(m_aNumbers[size_t(i)]);
    return CDialog::OnInitDialog();
}

void CRevolveDlg::ReadFrom(const CCurveObject& curve)
{
    // Opening the dialog means to revolve; the box takes the effect off again.
    m_bRevolve = TRUE;
    // A curve may hold values outside the dialog's ranges. An end angle of 400 shows as 360 and a
    // step of 0 as 1, and WriteTo then stores the limited value even if the user changed nothing.
    for (int i = 0; i < kNumberCount; ++i)
        m_aNumbers[size_t(i)] = std::clamp(int(curve.*kNumberRows[i].field), kNumberRows[i].lower, kNumberRows[i].upper);
    m_bShaded = curve.m_nRevolveFillMode == 1 ? TRUE : FALSE;
    m_bArcEdge = curve.m_bRevolveArcEdge ? TRUE : FALSE;
}

void CRevolveDlg::WriteTo(CCurveObject& curve) const
{
    for (int i = 0; i < kNumberCount; ++i)
        curve.*kNumberRows[i].field = m_aNumbers[size_t(i)];
    curve.m_nRevolveFillMode = m_bShaded ? 1 : 0;
    curve.m_bRevolveArcEdge = m_bArcEdge ? TRUE : FALSE;
    // Unticking the box clears the mode only if it was revolve, so another 3D effect on the curve
    // survives.
    if (m_bRevolve)
        curve.m_n3DMode = kRevolveMode;
    else if (curve.m_n3DMode == kRevolveMode)
        curve.m_n3DMode = 0;
}

QLineEdit* CRevolveDlg::NumberEdit(int id) const
{
    const int i = id - kStartAngle;
    return i >= 0 && i < kNumberCount ? m_apEdits[size_t(i)] : nullptr;
}

void CRevolveDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, m_pRevolve, m_bRevolve);
    for (int i = 0; i < kNumberCount; ++i) {
        DDX_Text(pDX, m_apEdits[size_t(i)], m_aNumbers[size_t(i)]);
        // The range check belongs directly after its own text exchange, because MFC reports a
        // failure on the control exchanged last.
        DDV_MinMaxInt(pDX, m_aNumbers[size_t(i)], kNumberRows[i].lower, kNumberRows[i].upper);
    }
    DDX_Check(pDX, m_pShaded, m_bShaded);
    DDX_Check(pDX, m_pArcEdge, m_bArcEdge);
}
