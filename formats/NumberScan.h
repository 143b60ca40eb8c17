#pragma once
// Numbers of imported drawing files, read in the C locale whatever the user's locale.
// Values that are not finite or do not fit a float read as 0; conversions to int saturate.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

// The leading decimal number of `text` (leading blanks, sign, digits, point, exponent) as a
// finite float; 0 when there is none or it is out of range.
float LeadingFloat(QStringView text);
// The leading integer of `text` as the C library reads it, saturated to int32.
int32_t LeadingInt(QStringView text);
// Truncates toward zero, saturating at the int32 limits; NaN gives 0.
int32_t SaturateToInt(double value);
// A float that is not finite, or beyond the float range, becomes 0.
float FiniteOrZero(double value);

// Imported coordinates stay within a page-sized world (a million units either way), so that
// boxes, their widths and centres never overflow.
inline constexpr double kMaxImportCoordinate = 1.0e6;
float ClampImportCoordinate(double value);

// Reads SVG numbers one after the other: "10,20", "1e-5", "0.5.5" (0.5 and .5), "-1-2"
// (-1 and -2); separators are blanks and commas.
class NumberScanner {
public:
    explicit NumberScanner(QStringView text, qsizetype pos = 0) : m_text(text), m_pos(pos) {}
    // Skips blanks and at most one comma; true when a number follows, then read into `value`.
    bool Next(float& value);
    // A flag of an arc ("0" or "1", which may touch the next number).
    bool NextFlag(bool& flag);
    // Skips blanks and commas.
    void SkipSeparators();
    qsizetype Position() const { return m_pos; }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : m_text[m_pos]; }
    void Advance() { ++m_pos; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// Every number of the text, read by NumberScanner; it stops at the first character that
// starts no number.
std::vector<float> ScanNumbers(QStringView text);
