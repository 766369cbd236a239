#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_single.h"
#include "model/core/farm_object.h"
#include "model/stock/sex_type.h"

class TScheduleIncrementList;

// One carcass-weight band of a works schedule: carcasses from MinCwt kg up to the next band's minimum earn Increment
// dollars per kilogram on top of the works price (negative: a deduction). The band belongs to a
// TScheduleIncrementList, which keeps the minimums in order; its upper end is the next band's minimum, 0 for the last.
// Children after "Name": "Increment", "MinCwt". Legacy record, without the name: Increment, MinCwt (4 bytes each).
class TScheduleIncrement : public TFarmObject {
  UNDO_CLASS(TScheduleIncrement, TFarmObject)
public:
  explicit TScheduleIncrement(TUndoObject* AParent);
  ~TScheduleIncrement() override;

  float GetIncrement() const;  // $/kg carcass
  void SetIncrement(float AValue);
  float GetMinCwt() const;  // kg
  // A negative value or NaN is ignored; any other change is stored and the list puts its minimums in order.
  void SetMinCwt(float AValue);
  float GetMaxCwt() const;  // the next band's minimum; 0 for the last band or outside a list
  // "<" for the first band, ">" for the last, else the weight in the list's weight format.
  std::string GetMinCwtAsString() const;
  std::string GetMaxCwtAsString() const;
  // The minimum (empty when 0), " - ", the maximum (empty when 0): "195 - 220".
  std::string GetRangeLabel() const;
  // Live weights at MinCwt and MaxCwt by the farm's dressing-out item for the sex and age (months); 0 without one.
  float GetMinLwt(TSexType ASex, float AAge, bool AIsWeaning) const;
  float GetMaxLwt(TSexType ASex, float AAge, bool AIsWeaning) const;
  void Scale(float AProportion);

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  friend class TScheduleIncrementList;
  TScheduleIncrementList* GetList() const;
  // The list's weight format ("0" without a list).
  std::string_view LwtFormat() const;
  std::string FormatWt(float AValue) const;
  // The farm's dressing-out conversion of a carcass weight; 0 without a table or item.
  float LiveWtOf(float ACwt, TSexType ASex, float AAge, bool AIsWeaning) const;

  TUndoSingle FIncrement;
  TUndoSingle FMinCwt;
  // The last range label with the weights and format it was written from: a run copies the labels of the bands into
  // the grades of every sale, and a label depends on these alone.
  struct THeldLabel {
    bool Known = false;
    float MinCwt = 0;
    float MaxCwt = 0;
    std::string Format;
    std::string Label;
  };
  mutable THeldLabel FHeldLabel;
};
