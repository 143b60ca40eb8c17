#pragma once
// "Image Trace": the black-and-white threshold, one curve shape or several, filled or outlined,
// and a preview of the picture reduced to black and white at the threshold.
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/CDialog.h"

class CImageObject;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

class CImageTraceDlg : public CDialog {
public:
    static constexpr int IDD = 1543;
    enum ControlId { kThreshold = 1117, kThresholdText = 1983, kPreview = 1977, kOneCurve = 1023, kMultiCurve = 1024,
                     kFilled = 1111, kOutline = 1112 };
    static constexpr int kPreviewWidth = 250;
    static constexpr int kPreviewHeight = 180;
    // Transparent parts of the preview show this light grey.
    static constexpr unsigned kPreviewBackground = 0xFFC0C0C0;

    explicit CImageTraceDlg(QWidget* parent = nullptr);
    ~CImageTraceDlg() override;

    // The slider's range and position, "Filled" and "One curve shape", the preview.
    BOOL OnInitDialog() override;
    // The slider let go: its position becomes the threshold, shown and previewed.
    void OnReleasedThreshold();
    void OnOneCurve() { m_bOneCurve = TRUE; }
    void OnMultiCurve() { m_bOneCurve = FALSE; }
    void OnFilled() { m_nStyle = 0; }
    void OnOutline() { m_nStyle = 1; }
    // Replaces the preview by a thresholded 250 x 180 thumbnail of a copy of the picture; no
    // preview when there is no picture.
    void BuildPreview();

    QSlider* ThresholdSlider() const { return m_pSlider; }
    QLineEdit* ThresholdEdit() const { return m_pThreshold; }
    QLabel* PreviewControl() const { return m_pPreviewControl; }
    QRadioButton* OneCurveRadio() const { return m_pOneCurve; }
    QRadioButton* MultiCurveRadio() const { return m_pMultiCurve; }
    QRadioButton* FilledRadio() const { return m_pFilled; }
    QRadioButton* OutlineRadio() const { return m_pOutline; }

    int m_nThreshold = 100;
    HBITMAP m_hPreview = nullptr;   // owned
    BOOL m_bOneCurve = TRUE;
    int m_nStyle = 0;               // 0 filled, 1 outline
    CImageObject* m_pImage = nullptr;   // not owned: a pixel copy of the image to trace

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QSlider* m_pSlider;
    QLineEdit* m_pThreshold;
    QLabel* m_pPreviewControl;
    QRadioButton* m_pOneCurve;
    QRadioButton* m_pMultiCurve;
    QRadioButton* m_pFilled;
    QRadioButton* m_pOutline;
};
