#pragma once
// "Custom Fill Selection": ready-made multi-stop gradients, their stops recoloured and moved on
// a stop slider, with the angle and centre offset, previewed as the object will show them.
#include "core/GradientStops.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Colorref.h"

#include <cstdint>

class CColorPickerButton;
class CDirectSampleButton;
class CDirectSampleScalor;
class CSpinButtonCtrl;
class QLineEdit;
class QListWidget;

// The working stop block the dialog, its previews and its slider edit; it outlives the dialog.
extern GradientStops g_editGradient;

class CDirectSampleDlg : public CDialog {
public:
    static constexpr int IDD = 659;
    enum ControlId {
        kSamples = 1095, kSlider = 1004, kBar = 1008, kPosition = 1899, kColor = 1007,
        kOffsetX = 1896, kOffsetXSpin = 1026, kOffsetY = 1895, kOffsetYSpin = 1337,
        kAngle = 1894, kAngleSpin = 1189, kPreview = 1028,
    };

    explicit CDirectSampleDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnSelchangeSamples();
    void OnColourChanged();
    void OnChangeAngle();
    void OnChangeOffsetX();
    void OnChangeOffsetY();
    void OnDeltaposAngle(int pos);
    void OnDeltaposOffsetX(int pos);
    void OnDeltaposOffsetY(int pos);
    void RedrawSamples();
    // A left click on the slider at `x`, `y` (slider coordinates): chooses the stop there or none.
    void PickStop(int x, int y);

    QListWidget* Samples() const { return m_pSamples; }
    CDirectSampleScalor* Slider() const { return m_pSlider; }
    CDirectSampleButton* Bar() const { return m_pBar; }
    CDirectSampleButton* Preview() const { return m_pPreview; }
    CColorPickerButton* ColorPicker() const { return m_pColor; }
    QLineEdit* AngleEdit() const { return m_pAngle; }
    QLineEdit* OffsetXEdit() const { return m_pOffsetX; }
    QLineEdit* OffsetYEdit() const { return m_pOffsetY; }
    QLineEdit* PositionEdit() const { return m_pPosition; }
    CSpinButtonCtrl* AngleSpin() const { return m_pAngleSpin; }
    CSpinButtonCtrl* OffsetXSpin() const { return m_pOffsetXSpin; }

    int32_t m_nGradientStyle = 0;
    int32_t m_nFillType = 1;
    COLORREF m_clrFill = 0xFFFFFF;
    COLORREF m_clrFill2 = 0;
    int32_t m_nAngle = 0;
    int32_t m_nSelectedStop = -1;
    int32_t m_nOffsetX = 0;   // tenths, -10..10
    int32_t m_nOffsetY = 0;
    CString m_strPosition;
    float m_fOffsetX = 0.0f;  // fractions of the half width and height
    float m_fOffsetY = 0.0f;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Writes the members to the controls without their change handlers reading them back.
    void WriteControls();

    QListWidget* m_pSamples;
    CDirectSampleScalor* m_pSlider;
    CDirectSampleButton* m_pBar;
    CDirectSampleButton* m_pPreview;
    QLineEdit* m_pPosition;
    CColorPickerButton* m_pColor;
    QLineEdit* m_pOffsetX;
    CSpinButtonCtrl* m_pOffsetXSpin;
    QLineEdit* m_pOffsetY;
    CSpinButtonCtrl* m_pOffsetYSpin;
    QLineEdit* m_pAngle;
    CSpinButtonCtrl* m_pAngleSpin;
    bool m_bWriting = false;
};
