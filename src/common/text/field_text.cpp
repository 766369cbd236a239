/*
 * Converts single-precision values to the text of a number input and back, capitalises words and
 * filters typed characters. Writing goes through to_chars and reading through from_chars, so
 * neither follows the process locale, and the scientific form given to large values can be read
 * back. The typing filter judges one character at a time, so "1-2" passes it and becomes 0 only
 * when the text is read.
 */
#include "common/text/field_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsAsciiAlnum(char AChar) {
  return (AChar >= '0' && AChar <= '9') || (AChar >= 'A' && AChar <= 'Z') || (AChar >= 'a' && AChar <= 'z');
}

std::string CharsOf(double AValue, std::chars_format AFormat, int APrecision) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, AValue, AFormat, APrecision);
  return std::string(buffer, result.ptr);
}

// "-0.00" and the like lose their sign: a field never shows a negative zero.
std::string DropNegativeZero(std::string AText) {
  if (!AText.empty() && AText[0] == '-' &&
      std::all_of(AText.begin() + 1, AText.end(), [](char c) { return c == '0' || c == '.'; }))
    AText.erase(0, 1);
  return AText;
}

}  // namespace

std::string Capitalise(const std::string& AText) {
  std::string result = AText;
  for (size_t i = 0; i < result.size(); ++i)
    if (result[i] >= 'a' && result[i] <= 'z' && (i == 0 || !IsAsciiAlnum(AText[i - 1])))
      result[i] = static_cast<char>(result[i] - 'a' + 'A');
  return result;
}

std::string FormatFieldNumber(float AValue, int ADecimals) {
  constexpr int kDigits = 7;  // significant digits of single precision
  const int decimals = std::max(ADecimals, 0);
  // to_chars would write "inf" or "nan", which hold no exponent for stoi to read, so such values
  // are shown as zero.
  if (!std::isfinite(AValue)) return DropNegativeZero(CharsOf(0.0, std::chars_format::fixed, decimals));
  const double value = AValue;
  const std::string scientific = CharsOf(value, std::chars_format::scientific, kDigits - 1);
  const size_t e = scientific.find('e');
  // Read from text already rounded to seven digits, so a carry is included: 0.01 in single
  // precision lies just below 0.01, yet gives "1.000000e-02" and exponent -2.
  const int exponent = std::stoi(scientific.substr(e + 1));
  if (exponent >= kDigits) return scientific;
  // Rounding at the last decimal keeps within 7 significant digits: one rounding of the exact value.
  if (decimals + exponent + 1 <= kDigits)
    return DropNegativeZero(CharsOf(value, std::chars_format::fixed, decimals));
  // Otherwise the 7 significant digits are written out and padded with zeros to the decimals.
  std::string digits;
  for (size_t i = 0; i < e; ++i)
    if (scientific[i] >= '0' && scientific[i] <= '9') digits += scientific[i];
  std::string result = value < 0 ? "-" : "";
  if (exponent < 0) {
    result += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    // With 5 decimals, 1234.5678 has digits "1234568" and exponent 3: first "1234.568", then
    // padded to "1234.56800".
    result += digits.substr(0, static_cast<size_t>(exponent) + 1) + "." + digits.substr(static_cast<size_t>(exponent) + 1);
  }
  const size_t point = result.find('.');
  const size_t have = result.size() - point - 1;
  if (have < static_cast<size_t>(decimals)) result.append(static_cast<size_t>(decimals) - have, '0');
  if (decimals == 0) result.erase(point);
  return DropNegativeZero(result);
}

float ReadFieldNumber(const std::string& AText) {
  const size_t first = AText.find_first_not_of(" \t");
  if (first == std::string::npos) return 0.0f;
  const size_t last = AText.find_last_not_of(" \t");
  const char* begin = AText.data() + first;
  const char* end = AText.data() + last + 1;
  double value = 0.0;
  // from_chars takes no leading "+", so "+5" reads as 0, but it does accept "inf" and "nan", hence
  // the finite test. Parsing as double lets "1e99" reach the range test before narrowing.
  const auto result = std::from_chars(begin, end, value, std::chars_format::general);
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return 0.0f;
  if (std::fabs(value) > std::numeric_limits<float>::max()) return 0.0f;
  return static_cast<float>(value);
}

bool NumberFieldAdmits(char32_t AChar) { return AChar == 8 || AChar == '-' || AChar == '.' || (AChar >= '0' && AChar <= '9'); }
