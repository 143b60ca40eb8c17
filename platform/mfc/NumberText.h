#pragma once
// C-locale number parsing with the C runtime's rules (leading blanks, optional sign, the
// longest decimal prefix, 0 when there is none, no hex, inf or nan; integers saturate).
// glibc's versions follow LC_NUMERIC and accept hex and inf, so files never use them.
#include <QString>
#include <cstdint>

int32_t _wtoi(const QString& text);
double _wtof(const QString& text);
int32_t atoi_c(const char* text);
double atof_c(const char* text);

// True when the whole text (blanks around allowed) is one base-10 integer that fits int32.
bool ParseWholeInt32(const QString& text, int32_t& value);
// True when the whole text (blanks around allowed) is one finite decimal number in the C
// locale: sign, digits with at most one point (a digit on either side), optional exponent.
// No hex, inf or nan.
bool ParseWholeDouble(const QString& text, double& value);
