#pragma once
// A button that shows its colour and drops down a grid of standard colours with
// "More Colors..." (the colour dialog). Every choice, from the grid or the dialog, sets the
// colour and reports onSelEndOk with the button's control id.
#include "platform/mfc/Colorref.h"

#include <QToolButton>
#include <functional>

class QMenu;
class CRibbonGalleryGrid;

class CColorPickerButton : public QToolButton {
public:
    explicit CColorPickerButton(int controlId, QWidget* parent = nullptr);

    COLORREF GetColor() const { return m_color; }
    // Shows `color` without reporting a choice.
    void SetColor(COLORREF color);
    int GetControlId() const { return m_nId; }

    // What a user's pick does: the same as a click on a grid cell or an OK in the dialog.
    void ChooseColor(COLORREF color);
    // Runs the colour dialog from the current colour; true when a colour was chosen.
    bool ChooseMoreColors();
    CRibbonGalleryGrid* Grid() const { return m_pGrid; }

    std::function<void(int controlId)> onSelEndOk;

private:
    void UpdateSwatch();

    int m_nId;
    COLORREF m_color = 0;
    QMenu* m_pMenu;
    CRibbonGalleryGrid* m_pGrid;
};
