#pragma once
// An owner-drawn preview of one end's marker on a short line, in the Arrowhead Style dialog.
#include "platform/mfc/CRect.h"

#include <QAbstractButton>

#include <cstdint>

class CArrowStyleDlg;
class CDC;

namespace Gdiplus {
class Graphics;
}

class CArrowSample : public QAbstractButton {
public:
    CArrowSample(CArrowStyleDlg& owner, int32_t side, QWidget* parent = nullptr);

    // Paints the preview into the item's rectangle through a flicker-free memory DC.
    void DrawItem(CDC* pDC, const CRect& rcItem);
    void DrawPreview(CDC* pDC, const CRect& rc);
    // The marker `code` at the right end of a line across `rc`, sized width by length; codes
    // without a preview, and sizes out of 0..50, draw the line alone or nothing.
    static void PaintMarker(Gdiplus::Graphics& g, const CRect& rc, int32_t code, int32_t width, int32_t length);

    // 1 the begin preview (reads the begin sizes), any other value the end preview.
    int32_t m_nSide;
    int32_t m_nCode = 1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CArrowStyleDlg& m_owner;
};

