#pragma once
// The "Color Table" pane: 256 colour swatches and "No Fill". A click fills the selected
// objects of the current page at the chosen transparency (or sets the colour for new
// objects when nothing is selected); "Custom..." picks any colour; the slider sets the
// transparency when it is let go.
#include "platform/mfc/CRect.h"
#include "platform/mfc/Colorref.h"

#include <QWidget>

class QFrame;
class QLineEdit;
class QPushButton;
class QSlider;

class CColorTableDlg : public QWidget {
public:
    static constexpr int IDD = 1264;
    static constexpr int kPaletteSize = 256;
    static constexpr int kNoFill = 256;
    static constexpr int kNoFillRow = 25;

    explicit CColorTableDlg(QWidget* parent = nullptr);
    ~CColorTableDlg() override;

    // The swatch under a pane point: 0..255 a colour, 256 "No Fill", -1 none.
    int HitTest(CPoint point) const;
    // The swatch's rectangle in pane coordinates (0..256).
    CRect SwatchRect(int index) const;
    // Palette entry `index` (0..255) as a COLORREF.
    COLORREF PaletteColor(int index) const;
    // The colour the next fill uses (entry 256).
    COLORREF CurrentColor() const { return COLORREF(m_aColors[kNoFill]); }

    // What a left click at `point` does, before the base handling.
    void OnClick(CPoint point);
    void OnCustom();
    void OnSliderReleased();

    QSlider* Slider() const { return m_pSlider; }
    QLineEdit* TransparencyEdit() const { return m_pTransparency; }
    QPushButton* CustomButton() const { return m_pCustom; }

    int m_nGap = 3;
    int m_nCellWidth = 15;
    int m_nCellHeight = 15;
    int m_nGridLeft = 14;
    int m_nGridTop = 14;
    int m_nColumns = 10;
    int m_nCells = 257;
    // Entries 0..255: the palette as 0x00RRGGBB; entry 256: the current colour as a COLORREF.
    DWORD m_aColors[257] = {};
    int m_nTransparency = 0;

    // The fixed palette every pane starts with, as 0x00RRGGBB.
    static const DWORD* Palette();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ReadTransparency();

    QFrame* m_pGridFrame;
    QPushButton* m_pCustom;
    QLineEdit* m_pTransparency;
    QSlider* m_pSlider;
};
