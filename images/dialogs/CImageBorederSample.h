#pragma once
// The border dialog's sample: an owner-drawn button that paints the chosen border around a
// magenta stand-in for the picture, from its dialog's style, width and colour.
#include "platform/mfc/CRect.h"

#include <QPushButton>

class CImageBorderDlg;
namespace Gdiplus {
class Graphics;
}

class CImageBorederSample : public QPushButton {
public:
    explicit CImageBorederSample(CImageBorderDlg& dialog);

    // Draws the sample into `item` (style 1 a coloured band with a white line inside, style 2
    // a white band with a thin coloured outline, style 0 nothing).
    void DrawItem(Gdiplus::Graphics* pGraphics, const CRect& item) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CImageBorderDlg& m_dialog;
};
