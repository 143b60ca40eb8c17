#pragma once
// "Resample Image": the new pixel size of a picture, by percentage or in pixels; in pixels
// the two values keep the picture's ratio.
#include "platform/mfc/CDialog.h"

class QLineEdit;
class QRadioButton;

class CResizePhotoDlg : public CDialog {
public:
    static constexpr int IDD = 150;
    enum ControlId { kHorizontal = 1024, kVertical = 1021, kPercentage = 1015, kPixels = 1023 };

    explicit CResizePhotoDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnPercentage();
    void OnPixels();
    // A typed change of one value sets the other: the same percentage, or the pixels that
    // keep the ratio.
    void OnHorizontalChanged();
    void OnVerticalChanged();
    // The size OK gives: the two values in pixels, or the percentages of the picture's size.
    int NewWidth() const;
    int NewHeight() const;

    QLineEdit* HorizontalEdit() const { return m_pHorizontal; }
    QLineEdit* VerticalEdit() const { return m_pVertical; }
    QRadioButton* PercentageRadio() const { return m_pPercentage; }
    QRadioButton* PixelsRadio() const { return m_pPixels; }

    int m_nHorizontal = 0;
    int m_nVertical = 0;
    int m_nMode = 2;        // 1 percentage, 2 pixels
    int m_nWidth = 0;       // the picture's size in pixels
    int m_nHeight = 0;
    float m_fRatio = 0.0f;  // width / height

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QLineEdit* m_pHorizontal;
    QLineEdit* m_pVertical;
    QRadioButton* m_pPercentage;
    QRadioButton* m_pPixels;
};
