#pragma once

#include <string>

// The text rules of the one-line input fields, apart from any window.

// Upper-cases every ASCII letter a to z that starts the text or follows a character that is not an ASCII letter or
// digit; nothing is lower-cased and other characters (UTF-8 sequences included) pass through untouched, byte for byte.
// "o'brien 2nd ave" becomes "O'Brien 2nd Ave".
std::string Capitalise(const std::string& AText);

// A number field's text of a value: fixed-point with ADecimals digits after "." (negative counts as 0), at most 7
// significant digits (digits beyond the seventh written as zeros), no thousands separators, a leading "-" for a
// negative value; a value with more than 7 digits before the point is written in scientific notation ("1.234568e+07").
// The separator is "." whatever the locale, the only one the field's typing filter admits.
std::string FormatFieldNumber(float AValue, int ADecimals);

// A number field's value of its text: blanks around it ignored, an empty text 0; a text that is not wholly a finite
// number within single precision ("-", ".", "1-2", "1e99") reads as 0 rather than failing.
float ReadFieldNumber(const std::string& AText);

// Whether a number field admits a typed character: Backspace (8), "-", "." and the digits. Everything else (the
// comma, letters, the control characters of copy, cut and paste) never reaches its text by typing.
bool NumberFieldAdmits(char32_t AChar);
