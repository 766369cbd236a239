#pragma once

#include <cstdint>
#include <memory>

#include "model/core/farm_list.h"

class TDailySingle;
class TFeed;
class TUnitFeed;

// A farmlet's supplement feeding: one unit feed per feed, with field and shed amounts. Only the field amounts enter
// quality, utilisation and the daily ME; the shed amounts count in the supplements taken from store. It also totals
// the ME demand of the mobs on the farmlet (DemandME, MJ/day), rebuilt on demand after TouchDemand: that series is
// owned here but is no part of the object tree, never stored or undone. Days are day numbers, both ends included.
class TUnitIntake : public TFarmList {
  UNDO_CLASS(TUnitIntake, TFarmList)
public:
  explicit TUnitIntake(TUndoObject* AParent);
  ~TUnitIntake() override;

  TUnitFeed& AddFeed();
  void DeleteFeed(int AIndex) { DeleteItem(AIndex); }
  TUnitFeed* GetFeed(int AIndex) const;
  bool GetInUse(const TFeed* AFeed) const;
  bool Using(const TFeed* AFeed) const { return GetInUse(AFeed); }

  // Field ME / field DM over the days (MJ ME/kg DM); 10.8 when no DM is fed.
  float GetQuality(int32_t ADay1, int32_t ADay2) const;
  // Field ME eaten / field ME fed, a fraction; 1 when no ME is fed.
  float GetUtilisation(int32_t ADay1, int32_t ADay2) const;
  // Field ME eaten per day over the days (MJ/day); 0 when ADay2 is before ADay1.
  float GetDailyMEField(int32_t ADay1, int32_t ADay2) const;

  // The farmlet's position in its plan's farmlets; -1 for the whole farm (or outside a plan).
  int GetUnit() const;
  // The demand of the mobs on the farmlet (the plan's mob query); empty without one.
  TDailySingle& GetDemandME();
  void TouchDemand() { FDemandIntact = false; }
  bool GetDemandIntact() const { return FDemandIntact; }

  // Reads, then deletes the unit feeds whose feed reference does not resolve.
  void ReadStream2(TMemoryStream& AStream) override;

private:
  template <class TValue>
  double SumField(const TValue& AValue) const;

  std::unique_ptr<TDailySingle> FDemandME;  // MJ/day; no parent
  bool FDemandIntact = false;
};
