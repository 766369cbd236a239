#pragma once

#include <cstdint>
#include <memory>

#include "model/core/farm_object.h"

class TFeed;
class TMobPeriodSet;
class TRation;
class TUndoByte;
class TUndoObjectPointer;
class TUndoSingle;

// How a ration item's amount is given; stored as one byte.
enum TRationRule : uint8_t { rrDailyTotal = 0, rrDailyPerHead = 1, rrPercentOfDemand = 2 };

// One feed of a half-month ration of an old file: an amount in the feed's units per day under its rule (the mob's
// daily total, per head, or a percentage of the daily DM demand per head). Numbers per head refer to the owning mob's
// average head count, and demand to its average daily DM demand per head, in the ration's month of the run (the set of
// that month, MonthSet); an amount per head never exceeds that demand in feed units. Children after "Name": "Amount",
// "Rule", "Feed". Every amount setter leaves the item under the daily-total rule.
class TRationItem : public TFarmObject {
  UNDO_CLASS(TRationItem, TFarmObject)
public:
  explicit TRationItem(TUndoObject* AParent);
  ~TRationItem() override;

  TRation* GetRation() const;
  float GetValue() const;
  // A negative value is ignored.
  void SetValue(float AValue);
  TFeed* GetFeed() const;
  // A different feed is stored and the amount becomes 0.
  void SetFeed(TFeed* AFeed);
  void ResolveFeed();
  TRationRule GetRule() const;
  void SetRule(TRationRule AValue);

  float GetAmountPerHead() const;
  void SetAmountPerHead(float AValue);
  float GetAmountTotal() const;
  void SetAmountTotal(float AValue);
  float GetAmountPercent() const;
  // Clamped to 0..100.
  void SetAmountPercent(float AValue);
  float GetAmountDMPerHead() const;  // kg standard DM
  void SetAmountDMPerHead(float AValue);
  float GetAmountDMTotal() const;
  void SetAmountDMTotal(float AValue);
  float GetAsStdDM() const;  // kg standard DM per head per day, by the feed's year means
  void SetAsStdDM(float AValue);
  float GetCost() const;  // currency per head per day
  // Value becomes the daily total the current rule gives, and the rule rrDailyTotal.
  void ConvertToAmountRule();

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  // Legacy record: the feed (resolved at once), the rule byte from version 5556 on (before it per head), the amount.
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  int CalMonth() const;  // of the ration's half-month, 1 to 12
  const TMobPeriodSet* MonthSet() const;
  float Number() const;
  float DemandDMPerHead() const;  // kg DM/head/day
  float Cap() const;  // the demand per head in feed units
  double StdDMPerUnit() const;

  std::unique_ptr<TUndoSingle> FAmount;
  std::unique_ptr<TUndoObjectPointer> FFeed;
  std::unique_ptr<TUndoByte> FRule;
};
