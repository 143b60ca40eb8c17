#pragma once
// "Circular Inner Fade": the centre, radius and intensity of a circle of the picture faded
// from its middle, with a preview of a copy.
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/CDialog.h"

class CImageObject;
class CSpinButtonCtrl;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class CInnerFadeDlg : public CDialog {
public:
    static constexpr int IDD = 1531;
    enum ControlId { kImageCentre = 1136, kCentreX = 1978, kCentreXSpin = 1337, kCentreY = 1979, kCentreYSpin = 1026,
                     kRadius = 1873, kRadiusSpin = 1189, kIntensity = 1117, kPreview = 1977, kPreviewButton = 1008 };
    static constexpr int kPreviewWidth = 260;
    static constexpr int kPreviewHeight = 200;
    static constexpr unsigned kPreviewBackground = 0xFFC0C0C0;

    explicit CInnerFadeDlg(QWidget* parent = nullptr);
    ~CInnerFadeDlg() override;

    BOOL OnInitDialog() override;
    // "Preview": a copy of the image faded with the dialog's values, shown; the image itself
    // is not changed.
    void OnPreview();
    // The check box: when set, the centre and half diagonal of the picture come back.
    void OnImageCentre();
    // The preview picture: a 260 x 200 thumbnail of `image`'s picture.
    void BuildPreview(const CImageObject* image);

    QCheckBox* ImageCentreBox() const { return m_pImageCentre; }
    QLineEdit* Edit(int id) const;
    CSpinButtonCtrl* Spin(int id) const;
    QSlider* IntensitySlider() const { return m_pIntensity; }
    QPushButton* PreviewButton() const { return m_pPreviewButton; }
    QLabel* PreviewControl() const { return m_pPreviewControl; }

    int m_bImageCentre = 0;
    int m_nCentreX = 0;
    int m_nCentreY = 0;
    int m_nRadius = 0;
    int m_nIntensity = 2;
    CImageObject* m_pImage = nullptr;   // not owned
    HBITMAP m_hPreview = nullptr;       // owned

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void TakePictureCircle();
    QCheckBox* m_pImageCentre;
    QSlider* m_pIntensity;
    QPushButton* m_pPreviewButton;
    QLabel* m_pPreviewControl;
};
