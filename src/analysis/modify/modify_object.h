#pragma once

#include <string>

#include "analysis/modify/modify_profile.h"

// The pictures a Modify dialog shows beside its items, by what the item stands for; the dialog's image list holds
// them in this order. Calf feed has none.
enum TModifyImage : int {
  miNone = -1,
  miSheep = 0,
  miCattle,
  miDeer,
  miBlock,
  miSheepEnterprise,
  miCattleEnterprise,
  miDeerEnterprise,
  miConserved,
  miFeed,
  miBought,
  miForage,
};

// One adjustable object of the plan in a Modify tool (a mob, a block, an enterprise or a feed), one row of the
// dialog's list: its values by month when the dialog opened (Before) and now (After, refreshed after every step of
// the search), its caption, whether it takes part, its picture (none at creation) and the top of its plot's axis,
// which each tool's item class answers. The tool owns it; item i stands for the tool's i-th plan object. While a
// search runs, the profiles and the axis top are read and written under the tool's profile lock only.
class TModifyObject {
public:
  TModifyObject() = default;
  virtual ~TModifyObject() = default;
  TModifyObject(const TModifyObject&) = delete;
  TModifyObject& operator=(const TModifyObject&) = delete;

  TModifyProfile& GetBefore() { return FBefore; }
  const TModifyProfile& GetBefore() const { return FBefore; }
  TModifyProfile& GetAfter() { return FAfter; }
  const TModifyProfile& GetAfter() const { return FAfter; }
  const std::string& GetName() const { return FName; }
  void SetName(std::string AValue) { FName = std::move(AValue); }
  bool GetSelected() const { return FSelected; }
  void SetSelected(bool AValue) { FSelected = AValue; }
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int AValue) { FImageIndex = AValue; }
  virtual float GetRangeMax() const = 0;

private:
  TModifyProfile FBefore;
  TModifyProfile FAfter;
  std::string FName;
  bool FSelected = false;
  int FImageIndex = miNone;
};

// An item whose axis top the tool sets: every tool's but the growth tool's.
class TModifyRangeObject : public TModifyObject {
public:
  float GetRangeMax() const override { return FRangeMax; }
  void SetRangeMax(float AValue) { FRangeMax = AValue; }

private:
  float FRangeMax = 0;
};
