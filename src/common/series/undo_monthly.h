#pragma once

#include <string>

#include "common/series/data_type.h"
#include "common/series/month_keyed_series.h"
#include "common/series/monthly_item.h"

// A series of values by month code and sub-code (Parts of a month: 0 the whole month, 1-3 its ten-day parts), the
// base of TMonthlyBoolean, TMonthlyInteger, TMonthlySingle and TMonthlyString. Each kind sets its entry class. The
// storage, index and entry rules are those of TMonthKeyedSeries; on top of them:
// - NoUndo: no snapshots reach the series or its new entries;
// - DataType (dtRate at creation) steers the float kind;
// - asked for child names it raises std::logic_error "Array GetChildName";
// - JSON: "tag": null when no entry is valid, else an array of the valid entries as objects (no "valid" member);
//   reading appends the entries it finds without clearing first;
// - XML: an element holding one element per valid entry, named after the entry's class ("MonthlySingleItem").
class TUndoMonthly : public TMonthKeyedSeries {
  UNDO_CLASS(TUndoMonthly, TMonthKeyedSeries)
public:
  explicit TUndoMonthly(TUndoObject* AParent) : TMonthKeyedSeries(AParent) {}

  TDataType GetDataType() const { return static_cast<TDataType>(FDataType); }
  void SetDataType(TDataType AValue) { FDataType = AValue; }
  bool GetNoUndo() const { return FNoUndo; }
  void SetNoUndo(bool AValue) { FNoUndo = AValue; }

  TMonthlyItem* GetItem(int AIndex) const { return static_cast<TMonthlyItem*>(TMonthKeyedSeries::GetItem(AIndex)); }
  TMonthlyItem* GetValidItem(int AIndex) const {
    return static_cast<TMonthlyItem*>(TMonthKeyedSeries::GetValidItem(AIndex));
  }
  using TMonthKeyedSeries::FindItem;
  // True when the series has any entry, valid or not.
  bool AnyItems() const { return !FList.empty(); }

  virtual void DropBefore(int ACode) { TMonthKeyedSeries::DropBefore(ACode); }

  std::string GetChildName(int AIndex) const override;
  char ReadJSON(TMemoryStream& AStream) override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent, const std::string& AComma,
                 const std::string& ACode) const override;
  void WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                const std::string& AHeader) const override;

protected:
  bool GetTakesSnapshots() const override { return !FNoUndo; }

  // The entry of (ACode, ASubCode) when it exists and is valid, else nullptr.
  template <class TItem>
  TItem* ValidEntry(int ACode, int ASubCode) const {
    TMonthKeyedItem* item = FindSubItem(ACode, ASubCode);
    return item && item->GetValid() ? static_cast<TItem*>(item) : nullptr;
  }
  // The rule of the plain setters: an existing entry (ACode, 0) takes the value and becomes valid; a new one is made
  // only for a value that is not empty.
  template <class TItem, class TValue>
  void SetOwnValue(int ACode, const TValue& AValue, bool AEmpty) {
    if (auto* item = static_cast<TItem*>(FindItem(ACode))) {
      item->SetValue(AValue);
      item->SetValid(true);
    } else if (!AEmpty) {
      static_cast<TItem*>(FindOrAppend(ACode, 0))->SetValue(AValue);
    }
  }

private:
  bool FNoUndo = false;
};
