#pragma once
#include <QString>
#include <optional>

// Every real number shown: 15 significant digits without trailing zeros, scientific form
// at 1E15 and above or below 0.0001 ("1.5E-7", no plus sign), "INF", "-INF", "NAN", always ".".
QString floatToText(double value);

// The strict reader of number texts: optional sign, digits with one ".", optional exponent
// after "E" or "e". No locale, no "inf"/"nan", hex or ","; surrounding blanks are allowed;
// overflow is refused.
std::optional<double> textToFloat(const QString& text);

// The message the toolkit gives for a text that is not a number.
QString notAFloatMessage(const QString& text);  // "'abc' is not a valid floating point value"

// Truncation toward zero into an int, refused for NaN, infinities and values out of range.
std::optional<int> truncToInt(double value);
// The same, clamped into [lo, hi] (NaN gives lo).
int truncClamped(double value, int lo, int hi);
