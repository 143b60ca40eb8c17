#pragma once
// The text side of dialog data exchange, without widgets: reading a number from an edit
// control's text, writing it back, and range validation, with the messages a failed
// check shows (the dialog then focuses the control and stays open).
#include <QString>

// An integer: blanks, an optional sign and digits, nothing else, within int range.
bool DDX_ParseInt(const QString& text, int& value, QString* message = nullptr);
// A decimal number in the C locale, within the type's range.
bool DDX_ParseFloat(const QString& text, float& value, QString* message = nullptr);
bool DDX_ParseDouble(const QString& text, double& value, QString* message = nullptr);

// The text written to the control: %d, and %g with 6 (float) or 15 (double) significant digits.
QString DDX_FormatInt(int value);
QString DDX_FormatFloat(float value);
QString DDX_FormatDouble(double value);

// Range checks, inclusive; the message names the bounds.
bool DDV_MinMaxInt(int value, int minValue, int maxValue, QString* message = nullptr);
bool DDV_MinMaxFloat(float value, float minValue, float maxValue, QString* message = nullptr);
bool DDV_MinMaxDouble(double value, double minValue, double maxValue, QString* message = nullptr);
