/*
 * Switches the dynamic guideline and the on-screen angle and distance, and shows a small drawing
 * of how angles are counted. The switches travel from the globals into fields, through the check
 * boxes, and on OK back to the globals and into the guideline section of the profile.
 */
#include "app/COptionPropertyPage17.h"

#include "app/OptionPageControls.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/Profile.h"
#include "core/ViewProfileKeys.h"
#include "core/ViewSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The picture under "Angle direction": angles count anticlockwise from the rightward axis.
QPixmap AngleDirectionPicture()
{
    QPixmap picture(64, 48);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(8, 40, 58, 40);
    p.drawLine(8, 40, 44, 8);
    p.setPen(QPen(Qt::blue, 1.5));
    // The rectangle centres the arc on (8, 40), where the two lines meet, with radius 20. Qt
    // counts arcs in sixteenths of a degree, anticlockwise from the right, so 42 * 16 spans 42
    // degrees; the slanted line rises 32 over 36, about 41.6 degrees, and the arc ends close to
    // it.
    p.drawArc(QRect(-12, 20, 40, 40), 0, 42 * 16);
    p.drawLine(26, 30, 29, 26);
    p.drawLine(26, 30, 30, 31);
    return picture;
}
}

COptionPropertyPage17::COptionPropertyPage17(QWidget* parent)
    : CDialog(parent), m_pDynamic(MakeCheckBox(QStringLiteral("Dynamic guideline on"), 1136)),
      m_pAngle(MakeCheckBox(QStringLiteral("Screen angle on"), 1390)),
      m_pDistance(MakeCheckBox(QStringLiteral("Screen Distance on"), 1391))
{
    setWindowTitle(QStringLiteral("Guideline"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pDynamic);
    layout->addWidget(m_pAngle);
    layout->addWidget(m_pDistance);
    layout->addWidget(new QLabel(QStringLiteral("Angle direction"), this));
    // The button serves only to display the picture: no handler is connected to it, and auto-raise
    // keeps it flat until the pointer is over it.
    auto* picture = new QToolButton(this);
    picture->setObjectName(QStringLiteral("1981"));
    picture->setIcon(QIcon(AngleDirectionPicture()));
    picture->setIconSize(QSize(64, 48));
    picture->setAutoRaise(true);
    layout->addWidget(picture);
    AddOkCancel(this, layout);
}

BOOL COptionPropertyPage17::OnInitDialog()
{
    // Nonzero globals become 1, the checked state. This comes before the base call so that the
    // exchange finds the fields filled.
    m_bDynamicGuideline = g_bDynamicGuideline ? 1 : 0;
    m_nScreenAngle = g_nScreenAngle ? 1 : 0;
    m_nScreenDistance = g_nScreenDistance ? 1 : 0;
    CDialog::OnInitDialog();
    return TRUE;
}

void COptionPropertyPage17::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, m_pDynamic, m_bDynamicGuideline);
    DDX_Check(pDX, m_pAngle, m_nScreenAngle);
    DDX_Check(pDX, m_pDistance, m_nScreenDistance);
}

void COptionPropertyPage17::OnOK()
{
    if (!UpdateData(true))
        return;
    // Kept in the section the page view reads them from when it is built.
    WriteProfileInt(kSectionGuideline, ViewKey::DynamicGuideline, m_bDynamicGuideline);
    WriteProfileInt(kSectionGuideline, ViewKey::ScreenAngle, m_nScreenAngle);
    WriteProfileInt(kSectionGuideline, ViewKey::ScreenDistance, m_nScreenDistance);
    // The globals change only after a successful exchange, so cancelling keeps the guideline as it
    // was; the next opening of this page starts from them.
    g_bDynamicGuideline = m_bDynamicGuideline;
    g_nScreenAngle = m_nScreenAngle;
    g_nScreenDistance = m_nScreenDistance;
    EndDialog(IDOK);
}
