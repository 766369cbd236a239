/*
 * Converts day numbers and numbers to fixed text forms and back. The formatters build their text
 * from zero-padded fields and answer an empty string outside the date range, so a caller must
 * expect one. The parsers never return a default: a bad text raises TConvertError, quoting the
 * input, shortened when long.
 */
#include "common/persist/value_text.h"

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/persist/read_error.h"

namespace value_text {

namespace {

// AWidth counts digits only and the sign goes before the zeros, so -5 at width 2 gives "-05". A
// longer number is written whole.
void Pad(std::string& AOut, int AValue, int AWidth) {
  std::string digits = std::to_string(AValue < 0 ? -AValue : AValue);
  if (AValue < 0) AOut += '-';
  if (static_cast<int>(digits.size()) < AWidth) AOut.append(static_cast<size_t>(AWidth) - digits.size(), '0');
  AOut += digits;
}

// Characters AFrom..AFrom+ACount-1, counting from 1, as far as the text reaches.
std::string_view Part(std::string_view AText, size_t AFrom, size_t ACount) {
  // Keeps substr from throwing when the text is too short: "2024-05" has no character 9, so its
  // day part is empty.
  if (AFrom - 1 >= AText.size()) return std::string_view();
  return AText.substr(AFrom - 1, ACount);
}

// Takes the whole date as well as the part, so that the message shows what the user wrote and not
// just two digits of it.
int DatePart(std::string_view AText, std::string_view APart) {
  int32_t v = 0;
  if (!TryParseInt32(APart, v)) throw TConvertError(Quoted(AText) + " is not a valid date.");
  return v;
}

}  // namespace

std::string InQuotes(std::string_view AText) {
  std::string out;
  out.reserve(AText.size() + 2);
  out += '"';
  out += AText;
  out += '"';
  return out;
}

std::string Quoted(std::string_view AText) {
  // 37 and the three dots make the limit of 40; the quotes come on top.
  if (AText.size() > 40) return InQuotes(std::string(AText.substr(0, 37)) + "...");
  return InQuotes(AText);
}

// Both bounds are excluded, and NaN fails both comparisons, so it counts as out of range.
bool IsDateInRange(double ADateTime) { return ADateTime > -693594.0 && ADateTime < 2958466.0; }

std::string FormatDate(double ADateTime) {
  if (!IsDateInRange(ADateTime)) return std::string();
  const TDateParts p = DecodeDateTime(ADateTime);
  std::string out;
  Pad(out, p.Year, 4);
  out += '-';
  Pad(out, p.Month, 2);
  out += '-';
  Pad(out, p.Day, 2);
  return out;
}

std::string FormatDateTime(double ADateTime) {
  if (!IsDateInRange(ADateTime)) return std::string();
  const TDateParts p = DecodeDateTime(ADateTime);
  std::string out = FormatDate(ADateTime);
  out += ' ';
  Pad(out, p.Hour, 2);
  out += ':';
  Pad(out, p.Minute, 2);
  out += ':';
  Pad(out, p.Second, 2);
  return out;
}

double ParseDate(std::string_view AText) {
  // The separators are not looked at and anything after character 10 is ignored, so a text from
  // FormatDateTime reads as its date.
  const int year = DatePart(AText, Part(AText, 1, 4));
  const int month = DatePart(AText, Part(AText, 6, 2));
  const int day = DatePart(AText, Part(AText, 9, 2));
  double date = 0;
  if (!TryEncodeDate(year, month, day, date)) throw TConvertError(Quoted(AText) + " is not a valid date.");
  return date;
}

int32_t ParseInteger(std::string_view AText) {
  int32_t v = 0;
  if (!TryParseInt32(AText, v)) throw TConvertError(Quoted(AText) + " is not a valid whole number.");
  return v;
}

double ParseNumber(std::string_view AText) {
  double v = 0;
  if (!TryParseNumber(AText, v)) throw TConvertError(Quoted(AText) + " is not a valid number.");
  return v;
}

}  // namespace value_text
