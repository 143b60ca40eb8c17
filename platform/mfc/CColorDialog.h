#pragma once
// The colour chooser over QColorDialog, through one replaceable runner for headless tests.
#include "platform/mfc/Colorref.h"

#include <QColor>
#include <functional>

class QWidget;

constexpr DWORD CC_RGBINIT = 0x1, CC_FULLOPEN = 0x2, CC_PREVENTFULLOPEN = 0x4, CC_ANYCOLOR = 0x100;

// Asked with the initial colour; TRUE and the chosen colour in `color` when the user chose.
using ColorDialogRunner = std::function<bool(QColor& color, bool fullOpen)>;
ColorDialogRunner SetColorDialogRunner(ColorDialogRunner runner);

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, QWidget* parent = nullptr);

    // IDOK with the chosen colour, else IDCANCEL (the colour stays the initial one).
    int DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }

    struct {
        DWORD Flags;
        COLORREF rgbResult;
    } m_cc;

private:
    QWidget* m_pParent;
};
