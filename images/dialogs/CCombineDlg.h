#pragma once
// "Combine": which of two pictures gives the red, green, blue and alpha channels of a new one.
#include "platform/mfc/CDialog.h"

class CImageObject;
class QComboBox;

class CCombineDlg : public CDialog {
public:
    static constexpr int IDD = 1530;
    enum ControlId { kRed = 1012, kGreen = 1014, kBlue = 1016, kAlpha = 1018, kColorSpace = 1813 };

    explicit CCombineDlg(QWidget* parent = nullptr);

    // Red and blue from the first picture, green from the second, no alpha, "RGB".
    BOOL OnInitDialog() override;
    // A confirmed choice: the combo's field takes the object its item carries.
    void OnChannelChosen(int comboId);
    void OnColorSpaceChosen();

    QComboBox* Combo(int id) const;

    CImageObject* m_pImageA = nullptr;   // not owned
    CImageObject* m_pImageB = nullptr;
    CImageObject* m_pRedSource = nullptr;
    CImageObject* m_pGreenSource = nullptr;
    CImageObject* m_pBlueSource = nullptr;
    CImageObject* m_pAlphaSource = nullptr;   // null for none
    int m_nColorSpace = 0;

private:
    CImageObject** FieldOf(int comboId);
};
