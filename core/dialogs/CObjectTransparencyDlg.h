#pragma once
// "Object Transparency": one slider of the transparency in percent; a release previews it on
// the page at once.
#include "platform/mfc/CDialog.h"

#include <functional>

class QSlider;

class CObjectTransparencyDlg : public CDialog {
public:
    static constexpr int IDD = 5008;
    enum ControlId { kSlider = 1117 };

    explicit CObjectTransparencyDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // The slider let go: the percentage is read, the dialog is marked changed and the page
    // takes the alpha 255 - p x 255 / 100.
    void OnReleasedSlider();
    // The percentage that shows an alpha byte, and the alpha a percentage gives.
    static int PercentOfAlpha(int alpha) { return (255 - alpha) * 100 / 255; }
    static int AlphaOfPercent(int percent) { return 255 - percent * 255 / 100; }

    QSlider* TransparencySlider() const { return m_pSlider; }

    int m_nTransparency = 0;    // percent
    BOOL m_bChanged = FALSE;
    std::function<void(int alpha)> onAlpha;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QSlider* m_pSlider;
};
