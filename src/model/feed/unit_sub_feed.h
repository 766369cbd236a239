#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TDailySingle;
class TFeed;
class TUnitFeed;

// The units of one feed fed to a farmlet in one place (field or shed): a daily series of feed units, each ten-day
// part's amount spread evenly over its days. Child after "Name": "AmountFed". Its owner is a TUnitFeed, whose feed
// gives the unit size (kg), DM (%), ME and utilisation. A change of the amounts first touches the mobs on the farmlet.
class TUnitSubFeed : public TFarmObject {
  UNDO_CLASS(TUnitSubFeed, TFarmObject)
public:
  explicit TUnitSubFeed(TUndoObject* AParent);
  ~TUnitSubFeed() override;

  TUnitFeed* GetUnitFeed() const;
  TDailySingle& GetAmountFed() const { return *FAmountFed; }

  float GetUnitsFed(int ACode, int APart) const;
  void SetUnitsFed(int ACode, int APart, float AValue);
  float GetDMFed(int ACode, int APart) const;  // kg DM
  // Stores nothing when the feed has no unit size or no dry matter.
  void SetDMFed(int ACode, int APart, float AValue);
  float GetUtilDMFed(int ACode, int APart) const;  // kg DM
  // Stores nothing when the feed's utilisation of the part is 0.
  void SetUtilDMFed(int ACode, int APart, float AValue);
  // Over days ADay1..ADay2, both included: kg DM, MJ ME and MJ ME eaten.
  float GetDMTotalBetween(int32_t ADay1, int32_t ADay2) const;
  float GetMETotalBetween(int32_t ADay1, int32_t ADay2) const;
  float GetMEEatenBetween(int32_t ADay1, int32_t ADay2) const;

  void Change() override;
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  const TFeed* Feed() const;
  double DMPerUnit() const;  // kg DM

  std::unique_ptr<TDailySingle> FAmountFed;  // units/day
};
