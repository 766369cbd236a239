#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/persist/undo_list.h"
#include "common/persist/undo_object.h"
#include "common/series/annual_item.h"

// A value for every day of the typical year (days 1-365), stored as steps: a day-ordered list of items (child 0,
// "List"), each holding from its day to the day before the next item's day; the days before the first item read 0.
// The day-of-year sibling of the daily series, on purpose without caches: the notices of span writes and SetMean
// reach the owner once, at the end; OnChange fires only when an item's value changes; nothing is ever restored past
// day 365. TAnnualSingle is the kind.
class TUndoAnnual : public TUndoObject {
  UNDO_CLASS(TUndoAnnual, TUndoObject)
public:
  using TChangeEvent = std::function<void(TUndoAnnual& ASender)>;

  ~TUndoAnnual() override;

  bool GetCarryFwd() const { return FCarryFwd; }
  void SetCarryFwd(bool AValue) { FCarryFwd = AValue; }
  const TChangeEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TChangeEvent AEvent) { FOnChange = std::move(AEvent); }
  void FireChangeEvent() {
    if (FOnChange) FOnChange(*this);
  }
  // True until a tagged stream has been read into the series.
  bool GetEmpty() const { return FEmpty; }
  bool GetNoUndo() const;
  void SetNoUndo(bool AValue);
  int GetCount() const;
  bool GetAny() const;
  TUndoList& GetList() const { return *FList; }

  void Clear();
  TAnnualItem* GetItem(int AIndex) const;
  int GetIndexOn(int32_t ADay) const;
  int GetIndexOnOrBefore(int32_t ADay, int AFirst, int ALast) const;
  TAnnualItem* GetItemOnOrBefore(int32_t ADay, int AFirst, int ALast) const;
  // The item of ADay, created when missing so that no day's value changes.
  TAnnualItem* GetItemOn(int32_t ADay);

  // First and last day of the year of month AMonth % 100 (0-12; month 0 starts on day 1) and part APart (0-3). Other
  // months or parts are a programming error (std::invalid_argument).
  static int32_t GetStartDay(int32_t AMonth, int APart);
  static int32_t GetEndDay(int32_t AMonth, int APart);

  int GetChildCount() const override { return 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;

protected:
  TUndoAnnual(TUndoObject* AParent, const TUndoClassInfo& AItemClass);

  void RemoveRedundantAt(int32_t ADay);

private:
  std::unique_ptr<TUndoList> FList;
  bool FCarryFwd = false;
  bool FEmpty = true;
  TChangeEvent FOnChange;
};
