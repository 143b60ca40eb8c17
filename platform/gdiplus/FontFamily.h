#pragma once
// A GDI+-shaped font family. Windows face names resolve to installed metric twins (Arial to
// Liberation Sans, ...), any other name to fontconfig's best match; only an empty name fails.
// Design metrics are in font design units, as GDI+ reports them.
#include "platform/gdiplus/GdiplusTypes.h"

#include <QRawFont>
#include <QString>

namespace Gdiplus {

class FontFamily : public StatusHolder {
public:
    // An invalid family: every use fails.
    FontFamily();
    // `name` as documents store it. Fails with FontFamilyNotFound only when no face resolves.
    explicit FontFamily(const QString& name);
    explicit FontFamily(const char16_t* name);

    FontFamily* Clone() const;

    static const FontFamily* GenericSansSerif();
    static const FontFamily* GenericSerif();
    static const FontFamily* GenericMonospace();

    // The name the family was made with (a Windows face name stays as given).
    Status GetFamilyName(QString& name) const;
    // Into a face-name buffer of 32 units (LF_FACESIZE), cut to fit and always terminated.
    Status GetFamilyName(char16_t* name, WORD language = 0) const;
    BOOL IsAvailable() const { return m_valid; }
    BOOL IsStyleAvailable(INT style) const;

    // Metrics in design units for the style (bold and italic may pick another face).
    uint16_t GetEmHeight(INT style) const;
    uint16_t GetCellAscent(INT style) const;
    uint16_t GetCellDescent(INT style) const;
    uint16_t GetLineSpacing(INT style) const;

    // For the rest of the layer: the installed family that draws this face, a raw font of it at
    // `pixelSize` for `style` (invalid when the family is), and whether the face is a symbol
    // face whose codes go through a code-to-Unicode table.
    const QString& ResolvedFamily() const { return m_resolved; }
    QRawFont RawFont(INT style, REAL pixelSize) const;
    // The face at its units-per-em size, where its metrics are whole design units.
    QRawFont DesignRawFont(INT style) const;
    bool IsSymbolFace() const { return m_symbol; }
    // Maps a character of a symbol face to the Unicode character that draws it; 0 draws nothing.
    // Characters of other faces come back unchanged.
    char32_t MapSymbolCode(char32_t code) const;

    // The installed family a face name resolves to; empty when none does.
    static QString ResolveFamilyName(const QString& name);

private:
    QString m_name;
    QString m_resolved;
    bool m_valid = false;
    bool m_symbol = false;
};

} // namespace Gdiplus
