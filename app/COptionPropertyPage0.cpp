/*
 * Runs the background settings page: opening copies the stored values from the profile into fields
 * and controls, picking a colour refreshes the colour fields, and OK writes the fields back and
 * hands them to the open page views. The class has no field exchange of its own, so the controls
 * are filled and read by hand. Picking a colour changes neither the profile nor a view until OK.
 */
#include "app/COptionPropertyPage0.h"

#include "app/OptionPageControls.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/Profile.h"
#include "platform/ui/CColorPickerButton.h"
#include "view/CZeltoView.h"
#include "core/ViewProfileKeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

COptionPropertyPage0::COptionPropertyPage0(QWidget* parent)
    : CDialog(parent), m_pSolid(new QRadioButton(QStringLiteral("Solid Color:"), this)),
      m_pImage(new QRadioButton(QStringLiteral("Image:"), this)),
      m_pPrinting(MakeCheckBox(QStringLiteral("Print and Export Background"), 1136)),
      m_pBackground(new CColorPickerButton(1093, this)), m_pWallpaper(new CColorPickerButton(1927, this))
{
    setWindowTitle(QStringLiteral("Background"));
    m_pSolid->setObjectName(QStringLiteral("1112"));
    m_pImage->setObjectName(QStringLiteral("1023"));
    auto* browse = new QPushButton(QStringLiteral("Browse..."), this);
    browse->setObjectName(QStringLiteral("1926"));
    // Page images, the background type and background printing are not stored by this page:
    // the controls can be used, and OK writes back the stored choices unchanged.

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Both radio buttons have the dialog as parent, so Qt lets only one of them be checked at a
    // time.
    grid->addWidget(m_pSolid, 0, 0);
    grid->addWidget(m_pBackground, 0, 1);
    grid->addWidget(m_pImage, 1, 0);
    grid->addWidget(browse, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Wallpaper:"), this), 2, 0);
    grid->addWidget(m_pWallpaper, 2, 1);
    layout->addLayout(grid);
    layout->addWidget(m_pPrinting);
    AddOkCancel(this, layout);
    m_pBackground->onSelEndOk = [this](int) { OnColorChanged(); };
    m_pWallpaper->onSelEndOk = [this](int) { OnColorChanged(); };
}

BOOL COptionPropertyPage0::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Type 2 checks Image below and any other number checks Solid Color; a missing entry is read
    // as 1 and so gives Solid Color.
    m_nBgType = GetProfileInt(kSectionSetting, ViewKey::BgType, 1);
    m_nBgPrinting = GetProfileInt(kSectionSetting, ViewKey::BgPrinting, 0);
    m_nBgImageId = GetProfileInt(kSectionSetting, ViewKey::BgImageId, 0);
    m_clrBackground = ChannelsFromProfile(ViewKey::BgColorRed, ViewKey::BgColorGreen, ViewKey::BgColorBlue);
    m_clrWallpaper = ChannelsFromProfile(ViewKey::BgWallpaperRed, ViewKey::BgWallpaperGreen, ViewKey::BgWallpaperBlue);
    m_pBackground->SetColor(m_clrBackground);
    m_pWallpaper->SetColor(m_clrWallpaper);
    (m_nBgType == 2 ? m_pImage : m_pSolid)->setChecked(true);
    m_pPrinting->setChecked(m_nBgPrinting != 0);
    return TRUE;
}

// Reads both pickers whichever one changed. This relies on OnInitDialog having given each picker
// its stored colour; without that, a pick in one would replace the other field with a colour the
// user never saw stored.
void COptionPropertyPage0::OnColorChanged()
{
    m_clrBackground = m_pBackground->GetColor();
    m_clrWallpaper = m_pWallpaper->GetColor();
    m_bChanged = TRUE;
}

void COptionPropertyPage0::OnOK()
{
    // A failed exchange returns before the first write, so the profile and the views keep their
    // values and the page stays open.
    if (!UpdateData(true))
        return;
    WriteProfileInt(kSectionSetting, ViewKey::BgType, m_nBgType);
    WriteProfileInt(kSectionSetting, ViewKey::BgPrinting, m_nBgPrinting);
    WriteProfileInt(kSectionSetting, ViewKey::BgImageId, m_nBgImageId);
    WriteChannelsToProfile(ViewKey::BgColorRed, ViewKey::BgColorGreen, ViewKey::BgColorBlue, m_clrBackground);
    WriteChannelsToProfile(ViewKey::BgWallpaperRed, ViewKey::BgWallpaperGreen, ViewKey::BgWallpaperBlue, m_clrWallpaper);
    // Every open view gets the same values and a repaint, so pages already on screen match what
    // was just stored.
    for (CZeltoView* view : CZeltoView::OpenViews()) {
        view->m_nBackgroundType = m_nBgType;
        view->m_bPrintBackground = m_nBgPrinting;
        view->m_nBackgroundImage = m_nBgImageId;
        view->m_clrBackground = m_clrBackground;
        view->m_clrWallpaper = m_clrWallpaper;
        view->InvalidateClient();
    }
    EndDialog(IDOK);
}
