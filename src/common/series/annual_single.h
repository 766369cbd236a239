#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_single.h"
#include "common/series/undo_annual.h"

// A step of an annual float series.
class TAnnualSingleItem : public TAnnualItem {
  UNDO_CLASS(TAnnualSingleItem, TAnnualItem)
public:
  explicit TAnnualSingleItem(TUndoObject* AParent);
  ~TAnnualSingleItem() override;

  float GetValue() const { return FValue.GetValue(); }
  // Sets the leaf and fires the series' OnChange, unless the value is unchanged (a NaN always counts as a change).
  void SetValue(float AValue);

  bool GetAny() const override { return GetValue() != 0; }
  bool Equals(const TAnnualItem& AOther) const override;

private:
  TUndoSingle FValue;
};

// A float for every day of the typical year (a feed's energy content through the year, say), mostly read as a mean
// over a month part or the whole year. Month arguments are taken modulo 100, so month codes serve too; span
// operations on month 0 do nothing and read 0.
class TAnnualSingle : public TUndoAnnual {
  UNDO_CLASS(TAnnualSingle, TUndoAnnual)
public:
  explicit TAnnualSingle(TUndoObject* AParent);
  ~TAnnualSingle() override;

  TAnnualSingleItem* GetItem(int AIndex) const {
    return static_cast<TAnnualSingleItem*>(TUndoAnnual::GetItem(AIndex));
  }

  // The number pattern of AsString ("0", "0.00"; empty for the general form).
  const std::string& GetFormat() const { return FFormat; }
  void SetFormat(std::string AFormat) { FFormat = std::move(AFormat); }

  float GetValueAt(int32_t ADay) const;
  void SetValueAt(int32_t ADay, float AValue);

  // Mean daily value and sum over ADay1..ADay2; an empty span reads 0.
  float GetDailyBetween(int32_t ADay1, int32_t ADay2) const;
  float GetTotalBetween(int32_t ADay1, int32_t ADay2) const;
  // One notice reaches the owner at the end.
  void SetDailyBetween(int32_t ADay1, int32_t ADay2, float AValue);
  void SetTotalBetween(int32_t ADay1, int32_t ADay2, float AValue);

  // The month reads and writes of views and model: the value of the part when one step holds over all of it, else
  // the mean; the write replaces the part in one pass.
  float GetByMonth(int32_t AMonth, int APart) const;
  void SetByMonth(int32_t AMonth, int APart, float AValue);
  float GetDailyByMonth(int32_t AMonth, int APart) const;
  float GetTotalByMonth(int32_t AMonth, int APart) const;
  void SetDailyByMonth(int32_t AMonth, int APart, float AValue);
  void SetTotalByMonth(int32_t AMonth, int APart, float AValue);
  void SetFirstByMonth(int32_t AMonth, int APart, float AValue);
  void SetLastByMonth(int32_t AMonth, int APart, float AValue);
  // The value on day ADay of month AMonth; 29 February reads 28 February.
  float GetByMonthAndDay(int32_t AMonth, int ADay) const;

  void ScaleBetween(int32_t ADay1, int32_t ADay2, float AScale);
  void ApplyDeltaBetween(int32_t ADay1, int32_t ADay2, float ADelta);

  // GetDailyBetween(1, 365). Writing leaves one item, day 1 with the value (none for 0); one notice follows.
  float GetMean() const { return GetDailyBetween(1, 365); }
  void SetMean(float AValue);
  float GetMin() const;
  float GetMax() const;
  bool GetInvariant() const { return GetCount() < 2; }
  // The mean in Format when invariant, else min and max in Format joined by " - ".
  std::string GetAsString() const;

private:
  float ValueOn(int32_t ADay, int AFirst, int ALast) const;
  // Each day of the span set from ACopy's value through AMap; the day after restored when it is in the year.
  template <class TMap>
  void RewriteBetween(int32_t ADay1, int32_t ADay2, const TMap& AMap);

  std::string FFormat;
};
