#pragma once
// A preview of the working gradient in the "Custom Fill Selection" dialog: the gradient bar
// (always linear) or the large preview that follows the dialog's fill type and style.
#include "platform/mfc/CRect.h"
#include "platform/mfc/Colorref.h"

#include <QAbstractButton>

#include <cstdint>

class CDC;
class CDirectSampleDlg;

namespace Gdiplus {
class Graphics;
}

class CDirectSampleButton : public QAbstractButton {
public:
    explicit CDirectSampleButton(CDirectSampleDlg& owner, QWidget* parent = nullptr);

    void DrawItem(CDC* pDC, const CRect& rcItem);
    void DrawPreview(CDC* pDC, const CRect& rc);
    void DrawLinearPreview(Gdiplus::Graphics& g, const CRect& rc);
    void DrawPathPreview(Gdiplus::Graphics& g, const CRect& rc);
    void DrawRadialPreview(Gdiplus::Graphics& g, const CRect& rc);
    void DrawConicalPreview(Gdiplus::Graphics& g, const CRect& rc);

    int32_t m_nFillType = 2;
    int32_t m_nGradientStyle = 0;
    int32_t m_nAngle = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CDirectSampleDlg& m_owner;
};
