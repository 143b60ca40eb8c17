#pragma once
// "Photo Frame Materials": thirty frame materials as picture buttons; a press chooses one.
#include "platform/mfc/CDialog.h"

class QPushButton;

class CImageFrameDlg : public CDialog {
public:
    static constexpr int IDD = 226;
    static constexpr int kButtonCount = 30;
    // The buttons in reading order, six rows of five; button i shows material 1921 + i.
    static constexpr int kButtonIds[kButtonCount] = {1008, 1004, 1096, 1097, 1098, 1099, 1100, 1101, 1102, 1103,
                                                     1104, 1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1113,
                                                     1114, 1115, 1116, 1117, 1118, 1119, 1120, 1121, 1122, 1123};

    explicit CImageFrameDlg(QWidget* parent = nullptr);

    void OnMaterial(int index);
    QPushButton* MaterialButton(int index) const;

    int m_nFrameBitmap = 1921;
};
