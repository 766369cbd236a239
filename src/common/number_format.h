#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Locale-free number texts for stored forms and reports: "." is always the decimal point, whatever the process locale.

// The shortest text with at most 15 significant digits: fixed notation when the magnitude is at least 0.00001 and
// there are at most 15 digits before the point, else a mantissa, "E", a sign only when negative and the exponent
// without leading zeros (1E-6, 1.5E20). Zero is "0"; NaN and the infinities give "NaN", "INF" and "-INF".
std::string FormatGeneral(double AValue);

// A pattern of zeros with an optional point ("0", "0.0", "0.000"; the zeros before the point are the least number of
// integer digits). A "," anywhere in the pattern groups the integer digits by three with "," (",0" gives
// "1,234,567"). Halves round away from zero on the decimal digits of the value's general form, so 1.005 gives
// "1.01" with "0.00". An empty pattern gives FormatGeneral. Other characters before and after the run of zeros,
// points and commas are copied where they stand (" (0.0 ha)" gives " (5.3 ha)", "£0.00" gives "£1.50"), except a
// ",", which only switches grouping on ("0%," gives "1,234%"); a negative value's "-" leads the whole text
// ("-£1.50"). A zero apart from that run, "#", ";" or a quote is a programming error
// (std::invalid_argument), as is a second point.
std::string FormatPattern(double AValue, std::string_view APattern);

// The number text of the number field and the plot's axis labels: the value rounded (halves away from zero, on the
// value's general-form digits) to ADecimals decimals but to no more than 7 significant digits, the digits after the
// seventh written as zeros ("98765.430" for 98765.4321 at 3); "." as the point, no grouping, a leading "-" (no "-0").
// A value with more than 7 digits before the point is written as its 7-digit mantissa, "E", the exponent's sign and
// at least two exponent digits ("1.234568E+07"). Negative decimals count as 0; NaN and the infinities as FormatGeneral.
std::string FormatFixed7(double AValue, int ADecimals);
// The reader of such a text, as the number field reads what was typed: the whole text as a number (TryParseNumber),
// narrowed to single precision; 0 for an empty text, for text that does not convert ("-", ".", "1-2") and for a value
// beyond the single range. It never fails.
float ReadFixed7(std::string_view AText);

// "Round": halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double AValue);
// RoundHalfEven to a whole number; values outside the type's range are clamped to it (NaN gives 0).
int32_t RoundToInt32(double AValue);
int64_t RoundToInt64(double AValue);
// The whole part (towards zero), clamped to the type's range as RoundToInt32 is (NaN gives 0).
int32_t TruncToInt32(double AValue);

// The whole text must be a decimal number: an optional sign, digits with an optional "." and an optional exponent.
// No blanks, no thousands separators, no "inf" or "nan". False for anything else or for a value out of range.
bool TryParseNumber(std::string_view AText, double& AValue);
// The whole text must be an optional "-" or "+" and decimal digits, within the 32-bit signed range.
bool TryParseInt32(std::string_view AText, int32_t& AValue);
