#pragma once

#include <string>
#include <string_view>

#include "model/core/farm_list.h"

class TFeed;
class TMob;
class TMobPeriodSet;
class TRationItem;

// One half-month ration of a mob from an old file: the feeds it was given under their rules. A mob owns 24, the i-th
// for half-month i (1 = 1-15 January ... 24 = 16-31 December); they are read from files older than version 6122 and
// turned into fed-to-farm amounts of the plan's supplements, never written. Its month is the run month with the
// half-month's calendar month within the run's first twelve months; MonthSet is the owning mob's all-units mob period
// set of that whole month (none outside a mob, a calendar or such a month).
class TRation : public TFarmList {
  UNDO_CLASS(TRation, TFarmList)
public:
  explicit TRation(TUndoObject* AParent);

  int GetCalHm() const { return FCalHm; }
  void SetCalHm(int AValue) { FCalHm = AValue; }
  int GetDefaultFeed() const { return FDefaultFeed; }
  void SetDefaultFeed(int AValue) { FDefaultFeed = AValue; }
  TMob* GetMob() const;
  const TMobPeriodSet* MonthSet() const;

  TUndoObject* AddItem() override;
  TRationItem* GetRationItem(int AIndex) const;
  TRationItem* FindByFeed(const TFeed* AFeed) const;
  TRationItem& FindOrCreateByFeed(TFeed* AFeed);
  float GetAmountPerHead(const TFeed* AFeed) const;
  float GetAmountTotal(const TFeed* AFeed) const;
  float GetAmountPercent(const TFeed* AFeed) const;
  float GetAmountDMPerHead(const TFeed* AFeed) const;
  float GetAmountDMTotal(const TFeed* AFeed) const;
  void SetAmountPerHead(TFeed* AFeed, float AValue);
  void SetAmountTotal(TFeed* AFeed, float AValue);
  void SetAmountPercent(TFeed* AFeed, float AValue);
  void SetAmountDMPerHead(TFeed* AFeed, float AValue);
  void SetAmountDMTotal(TFeed* AFeed, float AValue);
  float Cost() const;
  bool GetFeedInUse(const TFeed* AFeed) const;
  float GetAsStdDM() const;
  void SetAsStdDM(float AValue) { ScaleRations(AValue); }
  float GetStdDMFeed(int AFeedIndex) const;
  void SetStdDMFeed(int AFeedIndex, float AValue);
  std::string GetAsString() const;
  void SetAsString(std::string_view AText);
  // Scales the items to a new total of standard DM per head per day; an empty ration takes the default feed (and
  // says so when that feed's definition cannot carry the amount).
  void ScaleRations(float AValue);
  void RemoveEmpties();
  void MergeMultipleEntries();
  void ConvertToAmountRule();
  void ResolveFeeds();

  // The legacy list, then the entries of one feed merged.
  void ReadStream(TMemoryStream& AStream) override;

private:
  int FCalHm = 0;
  int FDefaultFeed = 0;
};

// The days of half-month AHalfMonth in the month of code ACode: 15 for the first half, the rest for the second.
int RationHalfMonthDays(int AHalfMonth, int ACode);
