#pragma once
// The EAN-13 symbol: number sets A, B and C, the parity pattern chosen by the first digit,
// the check digit, and the fixed 234 x 142 picture with the human-readable digits under the
// bars. The page view's Barcode command keeps one of these; tests use it without a view.
#include "platform/mfc/CMapStringToString.h"
#include "platform/mfc/CString.h"

#include <QImage>
#include <QString>

#include <cstdint>

namespace Gdiplus {
class Graphics;
}

class EanSymbol {
public:
    static constexpr int kWidth = 234;
    static constexpr int kHeight = 142;
    static constexpr int kDataBarEnd = 120;  // data bars run from y 0 to here
    static constexpr int kGuardBarEnd = 142; // guard bars to the bottom edge
    static constexpr int kFirstModuleX = 18; // module k is the 2-pixel column ending at 18 + 2k
    static constexpr int kModules = 95;

    // Fills the parity patterns and the 30 digit patterns with the standard's values.
    void BuildEanTables();
    // The 13 characters of `code` as digits (the caller has checked they are digits).
    void SetDigits(const QString& code);
    // Replaces the 13th digit by the check digit of the first twelve.
    void ComputeEanCheckDigit();
    // The left half's six digits in the number sets the first digit's parity names, and the
    // right half's six in set C, one module per character, x advancing by 2 from `x`.
    void DrawEanLeftHalf(Gdiplus::Graphics& graphics) const;
    void DrawEanRightHalf(Gdiplus::Graphics& graphics) const;

    // Tables, digits, bars and digits on a white 234 x 142 picture (24 bits per pixel).
    QImage BuildPicture();

    CString m_astrEanParity[10];
    CMapStringToString m_mapEanElements;
    int32_t m_anEanDigits[13] = {};

private:
    void DrawPattern(Gdiplus::Graphics& graphics, const CString& pattern, int& x) const;
};

// The parts of the symbol, drawn in this order: quiet zone and start guard, left half, centre
// guard, right half, end guard and quiet zone, then the digits.
void DrawEanStartGuard(Gdiplus::Graphics& graphics);
void DrawEanCentreGuard(Gdiplus::Graphics& graphics);
void DrawEanEndGuard(Gdiplus::Graphics& graphics);
// A dark module: the 2-pixel column ending at x, from the top down to `bottom`.
void DrawEanDarkModule(Gdiplus::Graphics& graphics, int x, int bottom);
// A light module leaves the white ground as it is.
void DrawEanLightModule(Gdiplus::Graphics& graphics, int x, int y);
// The first digit, digits 2 to 7 and digits 8 to 13 at (4, 122), (30, 122) and (122, 122), in
// Times New Roman 20 pixels high and 10 wide on opaque white.
void DrawEanDigits(Gdiplus::Graphics& graphics, const int32_t digits[13]);

// Writes the picture to `path` in the format its extension names (".bmp", ".jpg" or ".jpeg",
// ".png", in any case), replacing a file of that name only when every byte was written.
// False with the reason in `error` otherwise.
bool SaveEanPicture(const QImage& picture, const QString& path, QString* error);
