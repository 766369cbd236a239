#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_int_date.h"
#include "common/persist/undo_object.h"

// One step of a daily series: a day number (child 0, "Date") and the kind's value leaf (child 1, "Value"), which
// holds from that day up to the day before the next step. The kinds create the value leaf; both leaves are parts
// of the item, made with it.
//
// The text forms raise TConvertError on text that is not a number or not a valid date.
class TDailyItem : public TUndoObject {
  UNDO_CLASS(TDailyItem, TUndoObject)
public:
  explicit TDailyItem(TUndoObject* AParent);
  ~TDailyItem() override;

  int32_t GetDate() const { return FDate.GetValue(); }
  void SetDate(int32_t ADay) { FDate.SetValue(ADay); }
  // "yyyymmdd"; writing reads the text as a whole number n and stores year n / 10000, month n / 100 % 100, day
  // n % 100.
  std::string GetDateAsString() const;
  void SetDateAsString(std::string_view AText);

  virtual bool GetAny() const = 0;
  virtual std::string GetValueAsString() const = 0;
  virtual void SetValueAsString(std::string_view AText) = 0;
  virtual bool Equals(const TDailyItem& AOther) const = 0;
  // Assign from an item of the same kind, without the stream Assign passes the values through: the date and then the
  // value are set as reading that stream sets them (each leaf's own setter, in child order, so the same changes are
  // recorded and heard). A series makes such a copy of a step for each day it sets inside a span.
  void CopyFrom(const TDailyItem& ASource) {
    FDate.SetValue(ASource.GetDate());
    CopyValueFrom(ASource);
  }

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  // Legacy form: the day as 32 bits, then the value in its own width.
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

protected:
  // CopyFrom's value: ASource is of this item's kind. The leaf is set as its stream read sets it.
  virtual void CopyValueFrom(const TDailyItem& ASource) = 0;
  // The kind's leaf; owned by the kind.
  void SetValueLeaf(TUndoObject* ALeaf) { FValueLeaf = ALeaf; }
  // After a kind has set its value: the series that owns this item's list hears of it (in addition to the leaf's
  // own notice).
  void ChangeSeries();

private:
  TUndoIntDate FDate;
  TUndoObject* FValueLeaf = nullptr;
};
