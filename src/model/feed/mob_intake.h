#pragma once

#include "model/core/farm_list.h"

class TDietItem;
class TFeed;

// A mob's diet: its diet items, one for pasture (a new mob's intake is made with it) and one for each feed the mob is
// given. Location 0 is the field, 1 the shed; code and part a month code and its part; measure 0 DM, 1 ME; basis 0
// removed, 1 eaten. The supplement sums leave pasture out; the totals take every item.
class TMobIntake : public TFarmList {
  UNDO_CLASS(TMobIntake, TFarmList)
public:
  explicit TMobIntake(TUndoObject* AParent);

  TDietItem& AddDietItem();
  TDietItem& AddPasture();
  void DeleteDietItem(int AIndex) { DeleteItem(AIndex); }
  TDietItem* GetDietItem(int AIndex) const;
  // The first pasture item, wherever it stands; nullptr when there is none.
  TDietItem* GetPasture() const;
  bool GetInUse(const TFeed* AFeed) const;
  bool Using(const TFeed* AFeed) const { return GetInUse(AFeed); }

  float GetSuppMEEaten(int ALocation, int ACode, int APart) const;
  float GetSuppDMEaten(int ALocation, int ACode, int APart) const;
  float GetSuppDMRemoved(int ALocation, int ACode, int APart) const;
  float GetPastMEEaten(int ALocation, int ACode, int APart) const;
  float GetPastDMEaten(int ALocation, int ACode, int APart) const;
  float GetPastDMRemoved(int ALocation, int ACode, int APart) const;
  // Supplement ME eaten / DM eaten (MJ ME/kg DM); 10.8 when no DM is eaten.
  float GetSuppQuality(int ALocation, int ACode, int APart) const;
  // Supplement DM eaten / DM removed; 1 when nothing is removed.
  float GetSuppUtilisation(int ALocation, int ACode, int APart) const;
  float GetTotal(int ALocation, int ACode, int APart, int AMeasure, int ABasis) const;

  // After the run has grown by AMonths at its end: for each new month and each ten-day part, every item's field and
  // shed intake become its own of the month of ATemplate's run with the same calendar month (the second-last of
  // several, else the last).
  void Extend(const TMobIntake& ATemplate, int AMonths);
  // Pasture by difference: in every part of every month of the run, the pasture item's field intake becomes what the
  // mob's demand (the mob's demand query) leaves after the field supplements, never below 0. The shed is left alone;
  // the mob's notices are held off meanwhile. Nothing without a pasture item or a demand query.
  void UpdateDemand();
};
