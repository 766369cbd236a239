/*
 * Turns stored month and part entries into quantities whose meaning depends on the data type.
 * Reads may combine the parts of a split month or let a part fall back on its whole month, so a
 * result need not match a stored entry. Writes to rates may split a month or fan out to its parts,
 * while other types store the entry as given. The daily copy and the two conditional walks work on
 * the raw entries instead.
 */
#include "common/series/monthly_single.h"

#include <algorithm>

#include "common/series/daily_single.h"

TMonthlySingle::TMonthlySingle(TUndoObject* AParent) : TUndoMonthly(AParent) {
  FClass = &TMonthlySingleItem::ClassInfo();
}

float TMonthlySingle::EntryValue(int AMonthCode, int ASubCode) const {
  const auto* item = ValidEntry<TMonthlySingleItem>(AMonthCode, ASubCode);
  return item ? item->GetValue() : 0.0f;
}

float TMonthlySingle::GetByCode1(int AMonthCode, int ASubCode) const {
  const TDataType type = GetDataType();
  // False for a part, so the calls below for sub-codes from 1 up return without recursing further.
  const bool wholeOfSplitMonth = ASubCode == 0 && AnyNonZeroSubCodes(AMonthCode);
  switch (type) {
    case dtRate:
    case dtMaxRate: {
      if (wholeOfSplitMonth) {
        double sum = 0, largest = 0;
        int positive = 0;
        for (int s = 1; s <= FSubCount; ++s) {
          const float part = GetByCode1(AMonthCode, s);
          largest = std::max(largest, static_cast<double>(part));
          // Parts at 0 or below do not count in the mean: 10, 0 and 20 read 30 / 2 = 15, not 10.
          if (part > 0) {
            sum += part;
            ++positive;
          }
        }
        if (type == dtMaxRate) return static_cast<float>(largest);
        return positive > 0 ? static_cast<float>(sum / positive) : 0.0f;
      }
      if (const auto* item = ValidEntry<TMonthlySingleItem>(AMonthCode, ASubCode)) return item->GetValue();
      // Reads the whole-month entry directly: GetByCode1 with sub-code 0 would return to the parts
      // of a split month and never end.
      return ASubCode > 0 ? EntryValue(AMonthCode, 0) : 0.0f;
    }
    case dtEndPoint: {
      if (const auto* item = ValidEntry<TMonthlySingleItem>(AMonthCode, ASubCode)) return item->GetValue();
      if (ASubCode == 0) return EntryValue(AMonthCode, 3);
      if (ASubCode == 3) return EntryValue(AMonthCode, 0);
      return 0.0f;
    }
    case dtTotal: {
      if (wholeOfSplitMonth) {
        double sum = 0;
        for (int s = 1; s <= FSubCount; ++s) sum += GetByCode1(AMonthCode, s);
        return static_cast<float>(sum);
      }
      if (const auto* item = ValidEntry<TMonthlySingleItem>(AMonthCode, ASubCode)) return item->GetValue();
      return ASubCode > 0 ? EntryValue(AMonthCode, 0) / 3.0f : 0.0f;
    }
    case dtSimple:
    default:
      return EntryValue(AMonthCode, ASubCode);
  }
}

void TMonthlySingle::SetByCode1(int AMonthCode, int ASubCode, float AValue) {
  const TDataType type = GetDataType();
  if (type != dtRate && type != dtMaxRate) {
    static_cast<TMonthlySingleItem*>(ProvideItem(AMonthCode, ASubCode))->SetValue(AValue);
    return;
  }
  if (ASubCode == 0) {
    if (AnyNonZeroSubCodes(AMonthCode)) {
      // The parts take the value; the whole-month entry is left as it was.
      for (int s = 1; s <= FSubCount; ++s) SetByCode1(AMonthCode, s, AValue);
    } else {
      static_cast<TMonthlySingleItem*>(ProvideItem(AMonthCode, 0))->SetValue(AValue);
    }
    return;
  }
  if (ASubCode < 1 || ASubCode > 3) return;
  if (!AnyNonZeroSubCodes(AMonthCode)) {
    // Split the month: the other parts keep the rate the whole month had.
    const float whole = GetByCode(AMonthCode);
    // With the month at 10, setting part 2 to 40 leaves parts 10, 40 and 10, and a dtRate month
    // then reads 60 / 3 = 20.
    for (int s = 1; s <= 3; ++s)
      if (s != ASubCode) static_cast<TMonthlySingleItem*>(ProvideItem(AMonthCode, s))->SetValue(whole);
  }
  static_cast<TMonthlySingleItem*>(ProvideItem(AMonthCode, ASubCode))->SetValue(AValue);
}

void TMonthlySingle::CopyToDaily(TDailySingle& ADaily, int ACode) const {
  ADaily.Clear();
  const TDataType type = GetDataType();
  // Entries go out as stored, not as GetByCode1 reads them: a split month can write its
  // whole-month entry too, and list order decides which comes last.
  for (const auto& entry : FList) {
    if (!entry->GetValid() || entry->GetMonthCode() <= 99999) continue;
    const auto& item = static_cast<const TMonthlySingleItem&>(*entry);
    const int code = item.GetMonthCode(), part = item.GetSubCode();
    const float value = item.GetValue();
    if (type == dtRate || type == dtSimple) {
      ADaily.SetDailyByMonth(code, part, value);
    } else if (type == dtTotal) {
      if (ACode == 0) ADaily.SetTotalByMonth(code, part, value);
      if (ACode == 1) ADaily.SetFirstByMonth(code, part, value);
      if (ACode == 2) ADaily.SetLastByMonth(code, part, value);
    }
  }
}

void TMonthlySingle::ScaleWhile(int AMonthCode, float AWhile, float AValue) {
  for (const auto& entry : FList) {
    auto& item = static_cast<TMonthlySingleItem&>(*entry);
    if (item.GetMonthCode() < AMonthCode) continue;
    // List order, not month order, decides where this ends: with 202401 = 5, 202403 = 7, 202402 =
    // 5 and AWhile 5, only 202401 is scaled.
    if (item.GetValue() != AWhile) return;
    item.SetValue(item.GetValue() * AValue);
  }
}

void TMonthlySingle::SetWhile(int AMonthCode, float AWhile, float AValue) {
  for (const auto& entry : FList) {
    auto& item = static_cast<TMonthlySingleItem&>(*entry);
    if (item.GetMonthCode() < AMonthCode) continue;
    // Sub-codes play no part in the match, so a single differing part ends the walk for the
    // entries listed after it.
    if (item.GetValue() != AWhile) return;
    item.SetValue(AValue);
  }
}
