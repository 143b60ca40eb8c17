#pragma once
// The font chooser over QFontDialog, through one replaceable runner for headless tests.
// Sizes are in tenths of a point; LOGFONT heights are pixels at 96 per inch.
#include "platform/gdi/GdiTypes.h"
#include "platform/mfc/CString.h"

#include <QFont>
#include <functional>

class QWidget;

constexpr DWORD CF_SCREENFONTS = 0x1, CF_PRINTERFONTS = 0x2, CF_INITTOLOGFONTSTRUCT = 0x40, CF_EFFECTS = 0x100;

// Asked with the initial font; TRUE and the chosen font in `font` when the user chose.
using FontDialogRunner = std::function<bool(QFont& font)>;
FontDialogRunner SetFontDialogRunner(FontDialogRunner runner);

class CFontDialog {
public:
    explicit CFontDialog(const LOGFONT* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                         QWidget* parent = nullptr);

    // IDOK with the chosen font, else IDCANCEL.
    int DoModal();

    CString GetFaceName() const;
    // Tenths of a point.
    int GetSize() const { return m_nPointSize; }
    LONG GetWeight() const { return m_lf.lfWeight; }
    BOOL IsBold() const { return m_lf.lfWeight >= 600 ? TRUE : FALSE; }
    BOOL IsItalic() const { return m_lf.lfItalic ? TRUE : FALSE; }
    BOOL IsUnderline() const { return m_lf.lfUnderline ? TRUE : FALSE; }
    BOOL IsStrikeOut() const { return m_lf.lfStrikeOut ? TRUE : FALSE; }
    void GetCurrentFont(LOGFONT* logFont) const;

    LOGFONT m_lf;

private:
    DWORD m_dwFlags;
    int m_nPointSize = 100;
    QWidget* m_pParent;
};
