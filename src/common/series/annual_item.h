#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_day_of_year.h"
#include "common/persist/undo_object.h"

// One step of an annual series: a day of the typical year 1-365 (child 0, "From") and the kind's value leaf
// (child 1, "Value"), which holds from that day to the day before the next step. The kinds create the value leaf;
// both leaves are parts of the item, made with it.
class TAnnualItem : public TUndoObject {
  UNDO_CLASS(TAnnualItem, TUndoObject)
public:
  explicit TAnnualItem(TUndoObject* AParent);
  ~TAnnualItem() override;

  int32_t GetDay() const { return FDay.GetValue(); }
  void SetDay(int32_t ADay) { FDay.SetValue(ADay); }

  virtual bool GetAny() const = 0;
  virtual bool Equals(const TAnnualItem& AOther) const = 0;

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  // Legacy form: the day as 32 bits, then the value in its own width.
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

protected:
  void SetValueLeaf(TUndoObject* ALeaf) { FValueLeaf = ALeaf; }
  // After a kind has changed its value: the owning series' OnChange.
  void FireSeriesChange();

private:
  TUndoDayOfYear FDay;
  TUndoObject* FValueLeaf = nullptr;
};
