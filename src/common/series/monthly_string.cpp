/*
 * Answers which text holds at a month and how it changes over a range, from entries kept in the
 * order they were added. Finding the text in force therefore scans the whole list for the best
 * month code, without looking at sub-codes. The combo, multiple-value and duration methods take
 * that text once for the first month, then step on month by month, comparing own values.
 */
#include "common/series/monthly_string.h"

#include "common/month_code.h"

namespace {

// The month after AMonthCode, or false at the end of the code range (where the next code would wrap round).
bool StepMonth(int& AMonthCode) {
  const int next = NextMonthCode(AMonthCode);
  // Leaves AMonthCode unchanged on false; a wrapped code could fall below ATo again and keep the
  // callers' loops running.
  if (next <= AMonthCode) return false;
  AMonthCode = next;
  return true;
}

}  // namespace

TMonthlyString::TMonthlyString(TUndoObject* AParent) : TUndoMonthly(AParent) {
  FClass = &TMonthlyStringItem::ClassInfo();
}

std::string TMonthlyString::GetByCode(int AMonthCode) const {
  const auto* item = ValidEntry<TMonthlyStringItem>(AMonthCode, 0);
  return item ? item->GetValue() : std::string();
}

void TMonthlyString::SetByCode(int AMonthCode, std::string_view AValue) {
  SetOwnValue<TMonthlyStringItem>(AMonthCode, std::string(AValue), AValue.empty());
}

std::string TMonthlyString::GetMostRecent(int AMonthCode) const {
  const TMonthlyStringItem* best = nullptr;
  for (const auto& entry : FList) {
    const auto* item = static_cast<const TMonthlyStringItem*>(entry.get());
    const int code = item->GetMonthCode();
    if (!item->GetValid() || item->IsEmpty() || code < 1 || code > AMonthCode) continue;
    if (!best || code > best->GetMonthCode()) best = item;
  }
  return best ? best->GetValue() : std::string();
}

std::string TMonthlyString::GetMostRecent1(int AMonthCode) const {
  std::string text = GetMostRecent(AMonthCode);
  if (!text.empty()) return text;
  for (const auto& entry : FList)
    if (entry->GetValid() && !entry->IsEmpty()) return static_cast<const TMonthlyStringItem&>(*entry).GetValue();
  return std::string();
}

std::string TMonthlyString::GetInitial() const {
  const TMonthlyStringItem* best = nullptr;
  for (const auto& entry : FList) {
    const auto* item = static_cast<const TMonthlyStringItem*>(entry.get());
    if (!item->GetValid() || item->IsEmpty()) continue;
    if (!best || item->GetMonthCode() <= best->GetMonthCode()) best = item;
  }
  return best ? best->GetValue() : std::string();
}

std::string TMonthlyString::GetComboString(int AFrom, int ATo) const {
  std::string result = GetMostRecent(AFrom);
  for (int code = AFrom; StepMonth(code) && code <= ATo;) {
    const std::string own = GetByCode(code);
    // Months without a text of their own are skipped: A in force, then B, nothing and A gives "A
    // -> B -> A".
    if (own.empty() || own == result) continue;
    if (!result.empty()) result += " -> ";
    result += own;
  }
  return result;
}

bool TMonthlyString::GetHasMultipleValues(int AFrom, int ATo) const {
  if (AFrom >= ATo) return false;
  const std::string inForce = GetMostRecent(AFrom);
  for (int code = AFrom; StepMonth(code) && code <= ATo;) {
    const std::string own = GetByCode(code);
    // With nothing in force at AFrom, the first later text already counts as a change.
    if (!own.empty() && own != inForce) return true;
  }
  return false;
}

int TMonthlyString::GetDuration(int AFrom, int ATo) const {
  int result = 1;
  if (AFrom >= ATo) return result;
  const std::string inForce = GetMostRecent(AFrom);
  for (int code = AFrom; StepMonth(code) && code <= ATo;) {
    const std::string own = GetByCode(code);
    if (!own.empty() && own != inForce) break;
    // Months without their own text count too: with A from 202401 and B at 202404, the last month
    // counted is 202403, giving 2 + 1 = 3.
    result = MonthCodeDiff(AFrom, code) + 1;
  }
  return result;
}

void TMonthlyString::RemoveDuplicates(int AFrom, int ATo) {
  // Starts empty, so the first text in the range stays even when the same text was in force before
  // AFrom.
  std::string last;
  for (int code = AFrom; code <= ATo;) {
    const std::string own = GetByCode(code);
    if (!own.empty()) {
      if (own == last) SetByCode(code, "");
      last = own;
    }
    if (!StepMonth(code)) break;
  }
}

void TMonthlyString::DropBefore(int ACode) {
  std::string text = GetByCode(ACode);
  if (text.empty()) text = GetMostRecent(ACode);
  // The text must be taken before this call, which makes the earlier entries invalid, so that
  // GetMostRecent could no longer find them.
  TUndoMonthly::DropBefore(ACode);
  SetByCode(ACode, text);
}
