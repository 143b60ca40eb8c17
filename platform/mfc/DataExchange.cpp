/*
 * Converts dialog numbers from and to text and checks their range. The parsers assign the output
 * only after the whole text has been accepted, so a failed call leaves the caller's value as it
 * was. Failures go through Fail, which fills the message if one was asked for and returns false,
 * so callers can return its result directly.
 */
#include "platform/mfc/DataExchange.h"

#include "platform/mfc/FormatText.h"
#include "platform/mfc/NumberText.h"

#include <cfloat>
#include <cmath>

namespace {
const char* const kEnterInteger = "Please enter an integer.";
const char* const kEnterNumber = "Please enter a number.";
const char* const kIntegerBetween = "Please enter an integer between %1 and %2.";
const char* const kNumberBetween = "Please enter a number between %1 and %2.";

bool Fail(QString* message, const QString& text)
{
    if (message)
        *message = text;
    return false;
}
}

bool DDX_ParseInt(const QString& text, int& value, QString* message)
{
    int32_t v = 0;
    if (!ParseWholeInt32(text, v))
        return Fail(message, QString::fromLatin1(kEnterInteger));
    value = v;
    return true;
}

bool DDX_ParseDouble(const QString& text, double& value, QString* message)
{
    double v = 0;
    if (!ParseWholeDouble(text, v))
        return Fail(message, QString::fromLatin1(kEnterNumber));
    value = v;
    return true;
}

bool DDX_ParseFloat(const QString& text, float& value, QString* message)
{
    double v = 0;
    // The text is read as a double, so 1e39 gets through the parser but is refused here: FLT_MAX
    // is about 3.4e38, and the cast below needs a value in range.
    if (!ParseWholeDouble(text, v) || std::fabs(v) > double(FLT_MAX))
        return Fail(message, QString::fromLatin1(kEnterNumber));
    value = float(v);
    return true;
}

QString DDX_FormatInt(int value) { return FormatString(u"%d", value); }
// FLT_DIG supplies the precision for the *, so 0.1f prints as 0.1 and not as 0.100000001.
QString DDX_FormatFloat(float value) { return FormatString(u"%.*g", FLT_DIG, double(value)); }
QString DDX_FormatDouble(double value) { return FormatString(u"%.*g", DBL_DIG, value); }

bool DDV_MinMaxInt(int value, int minValue, int maxValue, QString* message)
{
    if (value >= minValue && value <= maxValue)
        return true;
    return Fail(message, QString::fromLatin1(kIntegerBetween).arg(DDX_FormatInt(minValue), DDX_FormatInt(maxValue)));
}

bool DDV_MinMaxFloat(float value, float minValue, float maxValue, QString* message)
{
    // NaN compares false with both bounds and so ends in the message.
    if (value >= minValue && value <= maxValue)
        return true;
    return Fail(message, QString::fromLatin1(kNumberBetween).arg(DDX_FormatFloat(minValue), DDX_FormatFloat(maxValue)));
}

bool DDV_MinMaxDouble(double value, double minValue, double maxValue, QString* message)
{
    if (value >= minValue && value <= maxValue)
        return true;
    return Fail(message, QString::fromLatin1(kNumberBetween).arg(DDX_FormatDouble(minValue), DDX_FormatDouble(maxValue)));
}
