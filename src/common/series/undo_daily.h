#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/persist/undo_list.h"
#include "common/persist/undo_object.h"
#include "common/series/daily_item.h"

// The first and last day of month code ACode and part APart (0 the whole month, 1 days 1-10, 2 days 11-20, 3 day 21
// to the end). Codes of 100 and above are year × 100 + month; codes 1-12 address day-of-year numbers 1-365 of the
// typical year 2001. Raises TConvertError for a month outside 1-12 and std::invalid_argument for a part outside 0-3;
// code 0 is the caller's to skip.
void CodeToDays(int32_t ACode, int APart, int32_t& AFirstDay, int32_t& ALastDay);
// Whether CodeToDays takes ACode and APart without raising: a part of 0-3 and a month of 1-12 in a year of 1-9999.
// Asked before every cached month read, so kept inline.
inline bool IsDayCode(int32_t ACode, int APart) {
  const bool typical = ACode < 100;
  const int32_t year = typical ? 2001 : ACode / 100;
  const int32_t month = typical ? ACode : ACode % 100;
  return APart >= 0 && APart <= 3 && month >= 1 && month <= 12 && year <= 9999;
}

// A value for every day, stored as steps: a date-ordered list of items (child 0, "List"), each holding from its
// date up to the day before the next item's date; days before the first item read false or 0. The kinds
// (TDailyBoolean, TDailySingle, TDailyByte) add the reads and writes by day, span, month and part, and a cache of
// month and span results that every change touches.
//
// Every change ends in Change, which passes the notice to the owner (held while suspended, dropped while
// suppressed), touches the caches and calls OnChange; the touch and OnChange happen even while suppressed or
// suspended. The series never suspends itself: each changed item's notice climbs at once.
//
// Reading a stream, JSON or the text form takes the items in the order given.
class TUndoDaily : public TUndoObject {
  UNDO_CLASS(TUndoDaily, TUndoObject)
public:
  using TChangeEvent = std::function<void(TUndoDaily& ASender)>;

  ~TUndoDaily() override;

  bool GetCarryFwd() const { return FCarryFwd; }
  void SetCarryFwd(bool AValue) { FCarryFwd = AValue; }
  const TChangeEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TChangeEvent AEvent) { FOnChange = std::move(AEvent); }
  // True until a tagged stream has been read into the series: owners learn whether a file held it at all.
  bool GetEmpty() const { return FEmpty; }
  // While set, added and removed items leave no undo record and removed items are freed at once.
  bool GetNoUndo() const;
  void SetNoUndo(bool AValue);

  int GetCount() const;
  bool GetAny() const;
  TUndoList& GetList() const { return *FList; }

  // Pairs of "yyyymmdd" and value texts as comma text. Setting it clears the series and appends the pairs in order;
  // an entry that is not a valid date or value raises TConvertError and keeps the pairs before it.
  std::string GetAsString() const;
  void SetAsString(std::string_view AText);

  TDailyItem* GetItem(int AIndex) const;
  // Index of the item dated ADay, or -1.
  int GetIndexOn(int32_t ADay) const;
  // Index of the last item dated on or before ADay among indices AFirst..ALast, or -1.
  int GetIndexOnOrBefore(int32_t ADay, int AFirst, int ALast) const;
  TDailyItem* GetItemOnOrBefore(int32_t ADay, int AFirst, int ALast) const;
  // The item dated ADay, created when missing so that it carries the value in force on that day: no day's value
  // changes.
  TDailyItem* GetItemOn(int32_t ADay);

  void Clear();
  // Drops the items before the 1st of month ACode; the item in force on the 1st moves to it.
  void DropBefore(int32_t ACode);
  // Drops the items after the last day of month ACode, except the series' last item.
  void DropAfter(int32_t ACode);
  // Moves every item AYears years (29 February to 28 February in a year without it).
  void MoveYear(int AYears);
  // Rebuilds this series from ASource (of the same kind): items in the source's first year move into the
  // destination's first year, later ones into its second year, earlier ones stay; items outside ADestStart ..
  // ADestEnd are dropped.
  void UpdateFrom(const TUndoDaily& ASource, int32_t ASourceStart, int32_t ADestStart, int32_t ADestEnd);

  void Change() override;
  int GetChildCount() const override { return 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;
  // The list's array in the series' own place.
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;

protected:
  TUndoDaily(TUndoObject* AParent, const TUndoClassInfo& AItemClass);

  virtual void TouchCaches() {}
  // Deletes the item dated ADay when it is not the first and equals its predecessor.
  void RemoveRedundantAt(int64_t ADay);

  // Reads and writes shared by the kinds; TItem has GetValue and SetValue of TValue.
  template <class TItem, class TValue>
  TValue ValueOn(int64_t ADay, int AFirst, int ALast) const {
    const int i = GetIndexOnOrBefore(ClampDay(ADay), AFirst, ALast);
    return i < 0 ? TValue{} : static_cast<const TItem*>(GetItem(i))->GetValue();
  }
  template <class TItem, class TValue>
  TValue ValueAt(int64_t ADay) const {
    return ValueOn<TItem, TValue>(ADay, 0, GetCount() - 1);
  }
  // A step at ADay lasting to the next existing item, unless ADay already holds AValue.
  template <class TItem, class TValue>
  void SetOneDay(int64_t ADay, TValue AValue) {
    if (ADay < INT32_MIN || ADay > INT32_MAX) return;
    const TValue old = ValueAt<TItem, TValue>(ADay);
    if (old == AValue) return;  // NaN differs from everything, so it is always set
    static_cast<TItem*>(GetItemOn(static_cast<int32_t>(ADay)))->SetValue(AValue);
    RemoveRedundantAt(ADay);
  }
  // Every day of AFirst..ALast gets AValue; unless CarryFwd, the day after keeps its value.
  template <class TItem, class TValue>
  void SetSpan(int32_t AFirst, int32_t ALast, TValue AValue) {
    if (ALast < AFirst) return;
    int64_t after = static_cast<int64_t>(ALast) + 1;
    TValue kept{};
    if (!FCarryFwd) kept = ValueAt<TItem, TValue>(after);
    if (IsNaN(AValue)) {
      // NaN never equals the value in force, so a NaN span is set day by day.
      for (int64_t d = AFirst; d <= ALast; ++d) SetOneDay<TItem, TValue>(d, AValue);
    } else {
      // Once a day holds AValue, the days up to the next item hold it too and setting them changes nothing: only
      // the first day and the days that carry an item need setting, so a long span costs its items, not its days.
      // A series read from outside need not be in date order: an item after the found one may be dated on or before
      // the day just set, and the walk then steps to the next day, so that it always moves forward.
      for (int64_t d = AFirst; d <= ALast;) {
        SetOneDay<TItem, TValue>(d, AValue);
        const int next = GetIndexOnOrBefore(ClampDay(d), 0, GetCount() - 1) + 1;
        if (next >= GetCount()) break;
        d = std::max<int64_t>(GetItem(next)->GetDate(), d + 1);
      }
    }
    if (!FCarryFwd) {
      SetOneDay<TItem, TValue>(after, kept);
      after = static_cast<int64_t>(ALast) + 2;
    }
    RemoveRedundantAt(after);
  }
  // The indices in force on AFirst and ALast over the whole list, the bounds of every daily look-up of a span.
  void SpanIndices(int32_t AFirst, int32_t ALast, int& AFirstIndex, int& ALastIndex) const {
    AFirstIndex = GetIndexOnOrBefore(AFirst, 0, GetCount() - 1);
    ALastIndex = GetIndexOnOrBefore(ALast, 0, GetCount() - 1);
  }
  template <class TValue>
  static bool IsNaN(TValue AValue) {
    if constexpr (std::is_floating_point_v<TValue>) return std::isnan(AValue);
    return false;
  }
  static int32_t ClampDay(int64_t ADay) {
    return ADay < INT32_MIN ? INT32_MIN : ADay > INT32_MAX ? INT32_MAX : static_cast<int32_t>(ADay);
  }

private:
  std::unique_ptr<TUndoList> FList;
  bool FCarryFwd = false;
  bool FEmpty = true;
  TChangeEvent FOnChange;
};
