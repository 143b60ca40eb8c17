/*
 * Declares a dialog whose public fields carry the stored background settings from OnInitDialog to
 * OnOK, with the pickers as the source of colour changes.
 */
#pragma once
// Options page "Background": the page and wallpaper colours of every page.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Colorref.h"

class CColorPickerButton;
class QCheckBox;
class QRadioButton;

class COptionPropertyPage0 : public CDialog {
public:
    static constexpr int IDD = 1337;
    explicit COptionPropertyPage0(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CColorPickerButton* BackgroundPicker() const { return m_pBackground; }
    CColorPickerButton* WallpaperPicker() const { return m_pWallpaper; }
    QRadioButton* ImageRadio() const { return m_pImage; }

    // 2 stands for an image; the page treats other numbers as a solid colour.
    int m_nBgType = 1;
    int m_nBgPrinting = 0;
    int m_nBgImageId = 0;
    // White only until OnInitDialog puts the stored channels together.
    COLORREF m_clrBackground = RGB(255, 255, 255);
    COLORREF m_clrWallpaper = RGB(255, 255, 255);
    BOOL m_bChanged = FALSE;

private:
    void OnColorChanged();

    QRadioButton* m_pSolid;
    QRadioButton* m_pImage;
    QCheckBox* m_pPrinting;
    CColorPickerButton* m_pBackground;
    CColorPickerButton* m_pWallpaper;
};
