/*
 * Turns numbers into text and back without the locale. The formatters first reduce a value to at
 * most 15 decimal digits and an exponent, then do rounding, padding and placing of the point on
 * that digit string rather than in binary arithmetic. That is why halves are judged as a reader
 * sees them. The parsers accept a text only when the whole of it converts, and the rounding
 * helpers clamp before they cast to an integer.
 */
#include "common/number_format.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace {

// A finite non-zero value as its significant digits (at most 15, no trailing zeros) and the decimal exponent of the
// first digit: 1234.5 gives "12345" and 3.
struct TDecimal {
  bool Negative = false;
  std::string Digits;  // empty for zero
  int Exponent = 0;
};

// Fourteen decimals after the first digit make 15 significant digits, which hides binary noise:
// 1.005 becomes "1005" with exponent 0, although the stored double lies slightly below it.
TDecimal Decompose(double AValue) {
  TDecimal d;
  d.Negative = std::signbit(AValue);
  if (AValue == 0) return d;
  char buf[64];
  // "d.dddddddddddddde+XX": to_chars never consults the locale.
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(AValue), std::chars_format::scientific, 14);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.Digits += text[i];
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  int exponent = 0;
  // from_chars rejects a leading "+", so it is skipped, while a "-" is left in for it to read.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  d.Exponent = exponent;
  return d;
}

std::string NonFinite(double AValue) {
  if (std::isnan(AValue)) return "NaN";
  return AValue < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatGeneral(double AValue) {
  if (!std::isfinite(AValue)) return NonFinite(AValue);
  const TDecimal d = Decompose(AValue);
  if (d.Digits.empty()) return "0";
  std::string out = d.Negative ? "-" : "";
  const int digits = static_cast<int>(d.Digits.size());
  if (d.Exponent >= -5 && d.Exponent < 15) {
    // For 0.00123 the digits are "123" and the exponent is -3, so two zeros go between the point
    // and the digits.
    if (d.Exponent < 0) {
      out += "0.";
      out.append(static_cast<size_t>(-d.Exponent - 1), '0');
      out += d.Digits;
    } else if (digits <= d.Exponent + 1) {
      out += d.Digits;
      // The stripped trailing zeros come back here: 1200 is "12" with exponent 3 and gets two
      // zeros.
      out.append(static_cast<size_t>(d.Exponent + 1 - digits), '0');
    } else {
      out += d.Digits.substr(0, static_cast<size_t>(d.Exponent + 1));
      out += '.';
      out += d.Digits.substr(static_cast<size_t>(d.Exponent + 1));
    }
    return out;
  }
  out += d.Digits[0];
  if (digits > 1) {
    out += '.';
    out += d.Digits.substr(1);
  }
  out += 'E';
  out += std::to_string(d.Exponent);  // an integer: std::to_string is locale-free for it
  return out;
}

std::string FormatPattern(double AValue, std::string_view APattern) {
  if (APattern.empty()) return FormatGeneral(AValue);
  // The number part is the run of "0", "." and "," around the first zero; what stands before and after it is copied
  // as it is, byte by byte, so a multi-byte character such as "£" comes out whole.
  const auto isNumberChar = [](char c) { return c == '0' || c == '.' || c == ','; };
  // Without a zero in the pattern the whole of it counts as the number part, so the loop below
  // throws on anything but commas and a single point.
  size_t numberStart = 0, numberEnd = APattern.size();
  if (const size_t firstZero = APattern.find('0'); firstZero != std::string_view::npos) {
    numberStart = firstZero;
    while (numberStart > 0 && isNumberChar(APattern[numberStart - 1])) --numberStart;
    numberEnd = firstZero;
    while (numberEnd < APattern.size() && isNumberChar(APattern[numberEnd])) ++numberEnd;
  }
  std::string prefix(APattern.substr(0, numberStart));
  std::string suffix(APattern.substr(numberEnd));
  // Zeros apart from the number part, and the placeholders and section marks of richer pattern languages, are not
  // taken: a pattern using them is a programming error.
  for (std::string_view literal : {std::string_view(prefix), std::string_view(suffix)})
    if (literal.find_first_of("0#;\"'") != std::string_view::npos)
      throw std::invalid_argument("Unsupported number pattern: " + std::string(APattern));
  // A "," among the literal characters ("0%,") also switches grouping on, and is not copied.
  bool grouped = false;
  for (std::string* literal : {&prefix, &suffix})
    if (const auto comma = std::remove(literal->begin(), literal->end(), ','); comma != literal->end()) {
      literal->erase(comma, literal->end());
      grouped = true;
    }
  int intDigits = 0, decimals = 0;
  bool point = false;
  for (char c : APattern.substr(numberStart, numberEnd - numberStart)) {
    if (c == '0')
      ++(point ? decimals : intDigits);
    else if (c == '.' && !point)
      point = true;
    else if (c == ',')
      grouped = true;
    else
      throw std::invalid_argument("Unsupported number pattern: " + std::string(APattern));
  }
  // This stands after the pattern checks, so a bad pattern throws whatever the value is. The text
  // for NaN or an infinity is returned without prefix or suffix.
  if (!std::isfinite(AValue)) return NonFinite(AValue);
  const TDecimal d = Decompose(AValue);
  // Digits of the value with the point after position `pointAt`, padded with zeros to cover the wanted decimals.
  std::string digits = d.Digits;
  int pointAt = d.Exponent + 1;
  if (digits.empty()) pointAt = 1;
  // Leading zeros give a small value a digit before the point. With "0.0", 0.05 starts as "5" with
  // pointAt -1 and becomes "005" with pointAt 1; two digits are needed, the third is 5, and the
  // result is "0.1".
  if (pointAt < 1) {
    digits.insert(0, static_cast<size_t>(1 - pointAt), '0');
    pointAt = 1;
  }
  const int needed = pointAt + decimals;
  if (static_cast<int>(digits.size()) < needed) digits.append(static_cast<size_t>(needed) - digits.size(), '0');
  const bool roundUp = static_cast<int>(digits.size()) > needed && digits[static_cast<size_t>(needed)] >= '5';
  digits.resize(static_cast<size_t>(needed));
  if (roundUp) {
    int i = needed - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0)
      ++digits[static_cast<size_t>(i)];
    else {
      // The carry ran through all the digits: 9.99 with "0.0" goes from "99" to "00" and then to
      // "100", and moving the point gives "10.0".
      digits.insert(0, 1, '1');
      ++pointAt;
    }
  }
  std::string whole = digits.substr(0, static_cast<size_t>(pointAt));
  const std::string fraction = digits.substr(static_cast<size_t>(pointAt));
  // Leading zeros are dropped and then refilled only up to the pattern's count, so 0.5 gives
  // "0.50" with "0.00" but ".50" with ".00".
  size_t firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
  if (static_cast<int>(whole.size()) < intDigits) whole.insert(0, static_cast<size_t>(intDigits) - whole.size(), '0');
  if (whole.empty() && decimals == 0) whole.push_back('0');
  // No "-0": a value that rounds to zero is written without a sign.
  const bool nonZero = whole.find_first_not_of('0') != std::string::npos ||
                       fraction.find_first_not_of('0') != std::string::npos;
  // Working from the right keeps the remaining positions valid after each insertion: 1234567
  // becomes 1234,567 and then 1,234,567. Zeros added as padding are grouped too.
  if (grouped)
    for (size_t at = whole.size(); at > 3; at -= 3) whole.insert(at - 3, 1, ',');
  std::string out;
  if (d.Negative && nonZero) out.push_back('-');
  out.append(prefix).append(whole);
  if (decimals > 0) out.append(".").append(fraction);
  out.append(suffix);
  return out;
}

std::string FormatFixed7(double AValue, int ADecimals) {
  if (!std::isfinite(AValue)) return NonFinite(AValue);
  constexpr int kPrecision = 7;
  const int decimals = std::max(ADecimals, 0);
  const TDecimal d = Decompose(AValue);
  std::string digits = d.Digits;  // significant digits, the first one at 10^exponent
  int exponent = d.Exponent;
  // One rounding, at whichever comes first: the seventh significant digit or the last decimal.
  const int keep = std::min(kPrecision, exponent + 1 + decimals);
  // Below 0 the value is under a tenth of the last decimal and can only become zero. At exactly 0
  // the first digit still decides: 0.006 at 2 decimals rounds up to "0.01".
  if (keep < 0) {
    digits.clear();
  } else if (keep < static_cast<int>(digits.size())) {
    const bool roundUp = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (roundUp) {
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
      if (i >= 0) {
        ++digits[static_cast<size_t>(i)];
      } else {
        // All kept digits were nines, so a single 1 one place higher replaces them: 99.96 at 1
        // decimal becomes "1" with exponent 2, written "100.0".
        digits.clear();
        digits.push_back('1');
        ++exponent;
      }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  // Reached for zero itself and for values rounded away, and returned before the sign is added.
  if (digits.empty()) {
    std::string zero = "0";
    if (decimals > 0) zero.append(".").append(static_cast<size_t>(decimals), '0');
    return zero;
  }
  std::string out = d.Negative ? "-" : "";
  // Positions outside the digits read as 0, which supplies both the zeros after the point in 0.05
  // and the trailing ones.
  const auto digitAt = [&](int AIndex) {
    return AIndex >= 0 && AIndex < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(AIndex)] : '0';
  };
  // Tested after rounding, because a carry can add a digit: 9999999.6 at 0 decimals becomes
  // "1.000000E+07".
  if (exponent + 1 > kPrecision) {
    out += digitAt(0);
    out += '.';
    for (int i = 1; i < kPrecision; ++i) out += digitAt(i);
    out += exponent < 0 ? "E-" : "E+";
    const std::string e = std::to_string(std::abs(exponent));  // an integer: locale-free
    if (e.size() < 2) out += '0';
    out += e;
    return out;
  }
  if (exponent < 0) {
    out += '0';
  } else {
    for (int i = 0; i <= exponent; ++i) out += digitAt(i);
  }
  if (decimals > 0) {
    out += '.';
    for (int i = 1; i <= decimals; ++i) out += digitAt(exponent + i);
  }
  return out;
}

float ReadFixed7(std::string_view AText) {
  double value = 0;
  if (!TryParseNumber(AText, value)) return 0;
  const float single = static_cast<float>(value);
  return std::isfinite(single) ? single : 0;
}

// nearbyint follows the current rounding mode, which is to even by default.
double RoundHalfEven(double AValue) { return std::nearbyint(AValue); }

int32_t RoundToInt32(double AValue) {
  if (std::isnan(AValue)) return 0;
  const double r = std::nearbyint(AValue);
  // Both 32-bit limits are exact as doubles. Clamping comes first because casting an out-of-range
  // double is undefined.
  if (r <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (r >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

// The value is already whole after trunc, so RoundToInt32 only adds the clamping and the NaN rule.
int32_t TruncToInt32(double AValue) { return RoundToInt32(std::trunc(AValue)); }

int64_t RoundToInt64(double AValue) {
  if (std::isnan(AValue)) return 0;
  const double r = std::nearbyint(AValue);
  if (r <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  // The largest 64-bit integer has no exact double, so the comparison uses 2^63; the next double
  // below it fits.
  if (r >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(r);
}

bool TryParseNumber(std::string_view AText, double& AValue) {
  std::string_view text = AText;
  // from_chars takes "-" but not "+", so one plus is removed here. Without the second test "+-5"
  // would be read as -5.
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '-') return false;
  }
  if (text.empty()) return false;
  // from_chars would take "inf" and "nan"; stored numbers are digits only.
  const char first = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
  if (!(first >= '0' && first <= '9') && first != '.') return false;
  double value = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Stopping short of the end rejects texts such as "1-2". AValue is written only on success, so
  // the caller's value survives a failure.
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
  AValue = value;
  return true;
}

bool TryParseInt32(std::string_view AText, int32_t& AValue) {
  std::string_view text = AText;
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '-') return false;
  }
  if (text.empty()) return false;
  int32_t value = 0;
  // The same sign and whole-text rules as in TryParseNumber; a number beyond 32 bits comes back as
  // an error code, not a clamped value.
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
  AValue = value;
  return true;
}
