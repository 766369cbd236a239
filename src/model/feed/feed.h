#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/draw/tree_image.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_color.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "model/core/farm_object.h"
#include "model/periods/intake_types.h"

class TAnnualSingle;
class TDailySingle;
class TLifetimeID;

// The class of a feed, stored as a byte.
enum TFeedClass : uint8_t { fcConserved = 0, fcCashCrop = 1, fcFeed = 2, fcBought = 3, fcForage = 4, fcCalfFeed = 5 };

// The supplement category the supplement sums group feeds by.
enum TNewCategory : uint8_t {
  ncConserved = 0,
  ncGrain = 1,
  ncCropSilage = 2,
  ncFodder = 3,
  ncHerb = 4,
  ncWinterForage = 5,
  ncBrassica = 6,
  ncLegume = 7,
  ncConcentrate = 8,
  ncNut = 9
};

// One feed of a farm's feed database: its class, the unit it is counted in and that unit's size, its dry matter,
// energy through the year (MJ ME per kg DM), utilisation through the year (percent), prices and costs, and the flags
// the supplement and crop models read. It converts numbers of its units into the measures the reports use.
//
// Children (index: name, tagged id): 0 Name 0, 1 FeedClass 11, 2 UnitName 1, 3 UnitSize 2, 4 System 12, 5 Color 22,
// 6 DM 3, 7 ME 23, 8 Utilisation 24, 9 Digestibility 8, 10 NDF 9, 11 CrudeProtein 29, 12 DefYield 7, 13 CashPrice 25,
// 14 CostHa 5, 15 CostUnit 6, 16 OnHandAtStart 13, 17 SellSurplus 14, 18 HasResidual 16, 19 Residual 17, 20 AutoBuy
// 19, 21 FeedDelay 20, 22 PostHarvest 21, 23 MD 4, 24 CashPriceOld 10, 25 UtilisationOld 15, 26 CanBuyNotUsed 18,
// 27 LifetimeID 28. JSON leaves out 23-26, the single values kept for the legacy stream.
//
// Setters ignore values outside their range and skip unchanged ones. A change that alters the model touches the farm
// (TouchAll) and one that alters money its finances (TouchFinancial), both only while the feed is in use. Every read
// clears the identity stamp first; the readers then rebuild the series the legacy values stand for.
class TFeed : public TFarmObject {
  UNDO_CLASS(TFeed, TFarmObject)
public:
  explicit TFeed(TUndoObject* AParent);
  ~TFeed() override;

  TFeedClass GetFeedClass() const;
  // A new class fcCashCrop also sells the surplus; every new class sets PostHarvest for conserved feeds and feed crops
  // and clears it for the others.
  void SetFeedClass(TFeedClass AValue);
  std::string GetUnitName() const;
  void SetUnitName(std::string_view AValue);
  float GetUnitSize() const;  // kg as fed
  void SetUnitSize(float AValue);
  bool GetSystem() const;
  void SetSystem(bool AValue);
  TColour GetColor() const;
  void SetColor(TColour AValue);
  // 100 for a cash crop whatever is stored, else the stored percent.
  float GetDM() const;
  float GetStoredDM() const;
  // 0 to 100, stored when it differs from the DM read.
  void SetDM(float AValue);
  float GetDigestibility() const;  // %
  void SetDigestibility(float AValue);
  float GetNDF() const;  // %
  void SetNDF(float AValue);
  float GetCrudeProtein() const;  // %, -1 when not given
  void SetCrudeProtein(float AValue);
  float GetDefYield() const;  // units/ha
  void SetDefYield(float AValue);
  float GetCostHa() const;  // $/ha
  void SetCostHa(float AValue);
  float GetCostUnit() const;  // $/unit
  void SetCostUnit(float AValue);
  float GetOnHandAtStart() const;  // units
  void SetOnHandAtStart(float AValue);
  bool GetSellSurplus() const;
  void SetSellSurplus(bool AValue);
  bool GetHasResidual() const;
  void SetHasResidual(bool AValue);
  float GetResidual() const;  // kg DM/ha
  void SetResidual(float AValue);
  // Only a feed that can be bought buys automatically.
  bool GetAutoBuy() const;
  void SetAutoBuy(bool AValue);
  // Days from a crop's date to feeding it: 0 for cash crops, bought and calf feeds.
  int GetFeedDelay() const;
  void SetFeedDelay(int AValue);
  bool GetPostHarvest() const;
  void SetPostHarvest(bool AValue);
  float GetMD() const;  // MJ ME/kg DM, the ME year mean kept for the legacy stream
  float GetCashPriceOld() const;
  float GetUtilisationOld() const;
  // The daily cash price averaged over the display range; 0 without a calendar.
  float GetCashPriceAvg() const;
  // Every day of the display range gets the price; a negative price is ignored.
  void SetCashPriceAvg(float AValue);

  // One step of AValue MJ ME/kg DM all year, with MD its mean even when the series already held that step.
  void SetMEMean(float AValue);
  TAnnualSingle& GetME2() const { return *FME; }  // MJ ME/kg DM by day of the year
  TAnnualSingle& GetUtil2() const { return *FUtil; }  // % by day of the year
  TDailySingle& GetCashPrices() const { return *FCashPrice; }  // $/unit by day
  TLifetimeID& GetLifetimeID() const { return *FLifetimeID; }
  TTreeImage& GetImage() { return FImage; }
  bool GetIsMilk() const { return FIsMilk; }
  void SetIsMilk(bool AValue) { FIsMilk = AValue; }

  bool GetCanBuy() const { return GetFeedClass() != fcForage; }
  std::string GetFeedClassAsString() const;
  int GetFeedClassSortInt() const;
  // The unit name less one trailing "s", then its first "tonnes" as "tonne".
  std::string GetUnitNameSingular() const;
  // The unit name with every "tonnes", in any letter case, as "t".
  std::string GetShortUnitName() const;
  // The nutrient-model category and type, from the class and the name.
  int GetOverseerCategory() const;
  int GetOverseerType() const;
  TNewCategory GetNewCategory() const;
  int GetNewCategoryAsInteger() const { return GetNewCategory(); }

  // AValue units of the feed in measure AMeasure, for month AMonth (1-12; a month code is reduced to its month; 0 the
  // year means); each step rounds to single precision. MeasureToUnits undoes it, passing over divisors not above 0.
  float UnitsToMeasure(float AValue, int AMonth, TFeedMeasure AMeasure) const;
  float MeasureToUnits(float AValue, int AMonth, TFeedMeasure AMeasure) const;
  // Same name, DM read, class, ME year mean and unit size, all compared exactly.
  bool NearEnough(const TFeed& AFeed) const;

  // The name; on a UK farm "Pasture Silage" reads "Clamp Silage" and "Baleage" "Silage Bales".
  std::string GetCaption() const override;
  bool GetCanDelete() const override;
  bool GetIsInUse() const override;
  char GetCode() const override { return 'X'; }
  // Touches the farm first when the feed is in use, then passes the notice on.
  void Change() override;
  int GetChildCount() const override { return kChildCount; }
  TUndoObject* GetChild(int AIndex) const override;
  int GetChildID(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  bool GetIncludeChildInJSON(int AIndex) const override;
  // Legacy record, read by the stream version (see feed.cpp).
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  // Tagged: the writer first refreshes MD and CashPriceOld; the reader gives empty series their single values.
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  char ReadJSON(TMemoryStream& AStream) override;

  static constexpr int kChildCount = 28;
  static constexpr TColour kDefaultColor = 0x80FFFF;

private:
  // TouchAll, or TouchFinancial, of the farm while the feed is in use.
  void TouchFarm() const;
  void TouchFinances() const;
  void RebuildImage(TTreeImage& AImage) const;
  // Over the display range; nothing without a calendar.
  void SetCashPriceOverDisplay(float AValue);

  TTreeImage FImage;
  bool FIsMilk = false;
  TUndoByte FFeedClass;
  TUndoString FUnitName;
  TUndoSingle FUnitSize;  // kg as fed
  TUndoBoolean FSystem;
  TUndoColor FColor;
  TUndoSingle FDM;  // %
  std::unique_ptr<TAnnualSingle> FME;  // MJ ME/kg DM
  std::unique_ptr<TAnnualSingle> FUtil;  // %
  TUndoSingle FDigestibility;  // %
  TUndoSingle FNDF;  // %
  TUndoSingle FCrudeProtein;  // %
  TUndoSingle FDefYield;  // units/ha
  std::unique_ptr<TDailySingle> FCashPrice;  // $/unit
  TUndoSingle FCostHa;  // $/ha
  TUndoSingle FCostUnit;  // $/unit
  TUndoSingle FOnHandAtStart;  // units
  TUndoBoolean FSellSurplus;
  TUndoBoolean FHasResidual;
  TUndoSingle FResidual;  // kg DM/ha
  TUndoBoolean FAutoBuy;
  TUndoInteger FFeedDelay;  // days
  TUndoBoolean FPostHarvest;
  // The legacy stand-ins for the series, refreshed by the writers.
  mutable TUndoSingle FMD;  // MJ ME/kg DM
  mutable TUndoSingle FCashPriceOld;  // $/unit
  mutable TUndoSingle FUtilisationOld;  // %
  TUndoBoolean FCanBuyNotUsed;
  std::unique_ptr<TLifetimeID> FLifetimeID;
};
