#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/core/farm_object.h"

class TDailySingle;
class TDietItem;
class TMonthRange;
class TFarmlet;
class TFeed;
class TMob;
class TSuppPeriodList;
class TSupplementList;
class TUndoBoolean;
class TUndoObjectPointer;
class TUndoSingle;
class TUnitFeed;

// A plan's stock account of one feed over the run range, in the feed's own units: the opening stock, what is fed to
// the mobs (from their diets), to the allocation units (from unit feeding) and to the whole farm (entered), what crops
// of the feed yield, and what is bought and sold. Its ten-day periods (Periods, owned) balance the account part by
// part when read; a shortfall is carried as negative stock, or counted as bought for a feed that buys automatically.
//
// Code and part are a month code and a part of it (0 the whole month, 1 days 1-10, 2 days 11-20, 3 day 21 to the
// end); a utilised amount is multiplied by the feed's utilisation of that part. Fed-to-farm is spread evenly over the
// days of the part it was set for, a purchase sits on its part's first day and a sale on its last. Fed-to-mobs and
// fed-to-units are rebuilt by the owning list and are neither stored nor undone.
//
// The name is the feed's caption (the stored name without a feed). Object code "U". Children after "Name":
// "FedToFarm", "Bought", "Sold", "Feed", "OpenOnHand", "CloseOnHand", "SellSurplus". The setters refuse a negative
// amount and raise a change notice instead, so that views show the stored value again.
class TSupplement : public TFarmObject {
  UNDO_CLASS(TSupplement, TFarmObject)
public:
  explicit TSupplement(TUndoObject* AParent);
  ~TSupplement() override;

  TSupplementList* GetSupplementList() const;
  TFeed* GetFeed() const;
  void SetFeed(TFeed* AFeed);
  void ResolveFeed();
  float GetOpenOnHand() const;
  // Stores an amount that is not negative and differs; otherwise only raises a change notice.
  void SetOpenOnHand(float AValue);
  float GetCloseOnHand() const;
  void SetCloseOnHand(float AValue);
  bool GetSellSurplus() const;
  void SetSellSurplus(bool AValue);
  bool GetMarked() const { return FMarked; }
  void SetMarked(bool AValue) { FMarked = AValue; }
  TSuppPeriodList& GetPeriods() const { return *FPeriods; }
  TDailySingle& GetFedToMobsSeries() const { return *FFedToMobs; }
  TDailySingle& GetFedToUnitsSeries() const { return *FFedToUnits; }
  TDailySingle& GetFedToFarmSeries() const { return *FFedToFarm; }
  TDailySingle& GetBoughtSeries() const { return *FBought; }
  TDailySingle& GetSoldSeries() const { return *FSold; }

  // Feed units over a part; the first two bring the list's feeding up to date first.
  float GetFedToMobs(int ACode, int APart, bool AUtilised);
  float GetFedToUnits(int ACode, int APart, bool AUtilised);
  float GetFedToFarm(int ACode, int APart, bool AUtilised);
  // The series as they stand, in kg DM, kg standard DM and MJ ME (utilised measures when asked).
  float GetFedToMobsDM(int ACode, int APart, bool AUtilised);
  float GetFedToUnitsDM(int ACode, int APart, bool AUtilised);
  float GetFedToFarmDM(int ACode, int APart, bool AUtilised);
  float GetFedToMobsStdDM(int ACode, int APart, bool AUtilised);
  float GetFedToUnitsStdDM(int ACode, int APart, bool AUtilised);
  float GetFedToFarmStdDM(int ACode, int APart, bool AUtilised);
  float GetFedToMobsME(int ACode, int APart, bool AUtilised);
  float GetFedToUnitsME(int ACode, int APart, bool AUtilised);
  float GetFedToFarmME(int ACode, int APart, bool AUtilised);
  // A utilised amount is first divided by the utilisation (when above 0); a negative result is stored as 0.
  void SetFedToFarm(int ACode, int APart, bool AUtilised, float AValue);
  void SetFedToFarmStdDM(int ACode, int APart, bool AUtilised, float AKg);
  float GetBought(int ACode, int APart);
  float GetSold(int ACode, int APart);
  void SetBought(int ACode, int APart, float AValue);
  void SetSold(int ACode, int APart, float AValue);
  // The opening stock of a part; setting it changes the previous part's purchases and sales (or, for the run's first
  // part, the opening on hand).
  float GetOpen(int ACode, int APart);
  void SetOpen(int ACode, int APart, float AValue);
  // Over the display range.
  float GetTotalBought();
  void SetTotalBought(float AValue);
  float GetTotalSold();
  void SetTotalSold(float AValue);
  // Supplement fed as a percentage of the mobs' demand of a part, and fed-to-farm set to reach one.
  float GetTotalPctOfDemand(int ACode, int APart);
  void SetTotalPctOfDemand(int ACode, int APart, float APercent);

  bool GetBeingFed();
  bool GetBeingProduced();
  float GetDMSold();  // kg standard DM, display range
  float GetMaxFedOut();
  float GetPctBought();  // a fraction
  bool GetIsEmpty();
  bool GetIsDisplayEmpty();
  bool GetInUseByMobs() const;
  bool GetHasTrading();

  // Adds one diet item's or one unit feed's amounts to fed-to-mobs or fed-to-units.
  void UpdateFromMob(TMob& AMob, const TDietItem& AItem);
  void UpdateFromUnit(const TFarmlet& AUnit, const TUnitFeed& AFeed);
  // Every positive deficit of a part becomes that part's purchase.
  void BuyToFillDeficit();
  void Clear();
  void DropAfter(int ACode);
  void DropBefore(int ACode);
  void MoveYear(int AYears);

  std::string GetName() const override;
  char GetCode() const override { return 'U'; }
  void Change() override;
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 7; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  // Legacy record: fed-to-farm, bought and sold as monthly part totals, the feed, the opening and closing on hand.
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

  float tmpOnhand = 0;  // scratch of the plan's drop-first-year operation

private:
  void FillPeriods();
  void BookCrops();
  void Balance();
  void WriteBack();
  float Utilisation(int ACode, int APart) const;
  float Measure(TDailySingle& ASeries, int ACode, int APart, bool AUtilised, int APlain, int AUtil) const;

  std::unique_ptr<TUndoSingle> FOpenOnHand;
  std::unique_ptr<TDailySingle> FFedToMobs;  // no parent: derived
  std::unique_ptr<TDailySingle> FFedToUnits;  // no parent: derived
  std::unique_ptr<TDailySingle> FFedToFarm;
  std::unique_ptr<TDailySingle> FBought;
  std::unique_ptr<TDailySingle> FSold;
  std::unique_ptr<TUndoSingle> FCloseOnHand;
  std::unique_ptr<TUndoObjectPointer> FFeed;
  std::unique_ptr<TUndoBoolean> FSellSurplus;
  bool FMarked = false;
  std::unique_ptr<TSuppPeriodList> FPeriods;
};

// The month codes of a range in order (the run or display range of a calendar).
std::vector<int> SuppMonthCodes(const TMonthRange& ARange);

// The name of the one supplement that carries no stock from one month into the next and never carries a deficit.
inline constexpr const char* kColostrumMilk = "Colostrum/Milk";

// Holds off an object's change notices for the life of the guard and lets them through again on every exit, also when
// a write fails: the fill's write-back and the list's purge change the model without announcing it.
class TSuppNoticeGuard {
public:
  explicit TSuppNoticeGuard(TUndoObject& AObject) : FObject(AObject) { FObject.SetSuppressed(true); }
  ~TSuppNoticeGuard() { FObject.SetSuppressed(false); }
  TSuppNoticeGuard(const TSuppNoticeGuard&) = delete;
  TSuppNoticeGuard& operator=(const TSuppNoticeGuard&) = delete;

private:
  TUndoObject& FObject;
};
