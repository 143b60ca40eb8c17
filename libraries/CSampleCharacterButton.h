#pragma once
// The large sample of the character map: the chosen character of the chosen face drawn as a
// filled glyph outline, which is also stored in the shared symbol record for a Save.
#include "platform/mfc/CString.h"

#include <QAbstractButton>

#include <cstdint>

namespace Gdiplus {
class Graphics;
}

class CSampleCharacterButton : public QAbstractButton {
public:
    static constexpr int32_t kMaxOutlinePoints = 3000;

    explicit CSampleCharacterButton(QWidget* parent = nullptr);

    // The face at 36 pixels; the sample is repainted.
    void SetFontName(const CString& face);
    void SetCharacter(int32_t code);
    // Builds the outline of the sample in the button's rectangle; when it has fewer than
    // 3,000 points it is stored in the shared symbol record and filled in black into
    // `graphics` (if given). Returns whether the record now holds this sample.
    bool DrawSample(Gdiplus::Graphics* graphics);

    int32_t m_nChar = 150;
    CString m_strFontName = CString("Webdings");

protected:
    void paintEvent(QPaintEvent* event) override;
};
