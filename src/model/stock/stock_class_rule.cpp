#include "model/stock/stock_class_rule.h"

#include <charconv>

#include "common/persist/read_error.h"
#include "model/stock/stock_class_line.h"

namespace {

constexpr size_t kMaxClassChars = 99;

// Byte offset of the character ACount characters into AText (UTF-8), or the text's length.
size_t CharOffset(std::string_view AText, size_t ACount) {
  size_t i = 0;
  for (; i < AText.size() && ACount > 0; --ACount) {
    ++i;
    while (i < AText.size() && (static_cast<uint8_t>(AText[i]) & 0xC0) == 0x80) ++i;
  }
  return i;
}

// The whole number of the first two characters (fewer when the text is shorter): digits with an optional sign.
bool ParseMonth(std::string_view AText, int32_t& AMonth) {
  std::string_view head = AText.substr(0, CharOffset(AText, 2));
  if (!head.empty() && head.front() == '+') head.remove_prefix(1);
  if (head.empty()) return false;
  const auto [end, ec] = std::from_chars(head.data(), head.data() + head.size(), AMonth);
  return ec == std::errc() && end == head.data() + head.size();
}

}  // namespace

bool TStockClassRule::IsFirst() const { return FParent && FParent->Count() > 0 && FParent->GetRule(0) == this; }

bool TStockClassRule::GetLocked() const { return FParent && FParent->GetLocked(); }

std::string TStockClassRule::GetAsString() const {
  const int32_t month = IsFirst() ? 0 : FMonth;
  // Built by appending: inserting the leading zero makes GCC 12 warn falsely in optimised builds (-Wrestrict, GCC
  // bug 105329).
  std::string text;
  if (month >= 0 && month < 10) text += '0';
  text += std::to_string(month);
  text += FNewStockClass;
  return text;
}

bool TStockClassRule::HasMonth(std::string_view AText) {
  int32_t month = 0;
  return ParseMonth(AText, month);
}

void TStockClassRule::SetAsString(std::string_view AText) {
  int32_t month = 7;
  if (!IsFirst() && !ParseMonth(AText, month))
    throw TConvertError("A stock class rule must start with a two-digit month.");
  FMonth = month;
  const std::string_view rest = AText.substr(CharOffset(AText, 2));
  FNewStockClass = std::string(rest.substr(0, CharOffset(rest, kMaxClassChars)));
}

std::string TStockClassRule::GetMonthAsString(const TMonthNames& ANames) const { return ANames.GetLongName(FMonth); }

void TStockClassRule::SetMonthAsString(std::string_view AText, const TMonthNames& ANames) {
  for (int m = 1; m <= 12; ++m)
    if (ANames.GetLongName(m) == AText) {
      FMonth = m;
      return;
    }
}
