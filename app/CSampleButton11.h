#pragma once
// One gradient kind of the "Gradient Fill Dialog" drawn with the dialog's colours and settings,
// framed in blue when it is the chosen one.
#include "platform/mfc/CRect.h"

#include <QAbstractButton>

#include <cstdint>

class CDC;
class CFillSettingDlg;

namespace Gdiplus {
class Graphics;
}

class CSampleButton11 : public QAbstractButton {
public:
    explicit CSampleButton11(CFillSettingDlg& owner, QWidget* parent = nullptr);

    void DrawItem(CDC* pDC, const CRect& rcItem);
    void DrawSample(CDC* pDC, const CRect& rc);
    void DrawLinearSample(Gdiplus::Graphics& g, const CRect& rc, bool reflected);
    void DrawRadialSample(Gdiplus::Graphics& g, const CRect& rc);
    void DrawPathSample(Gdiplus::Graphics& g, const CRect& rc);
    void DrawConicalSample(Gdiplus::Graphics& g, const CRect& rc);

    int32_t m_nGradientStyle = 0;
    int32_t m_nMidPoint = 0;
    int32_t m_nIntensity = 50;
    float m_fOffsetX = 0.0f;
    float m_fOffsetY = 0.0f;
    float m_fScaleX = 0.0f;
    float m_fScaleY = 0.0f;
    int32_t m_nSelectedStyle = 0;
    int32_t m_nAngle = 0;
    int32_t m_nSteps = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CFillSettingDlg& m_owner;
};
