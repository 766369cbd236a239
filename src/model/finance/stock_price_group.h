#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/core/farm_object.h"
#include "model/stock/sex_type.h"

class TCalendar;
class TMonthlySingle;
class TOldSchedule;
class TPriceGroupOwner;
class TSaleCharges;
class TStockPriceClass;
class TUndoBoolean;
class TUndoSingle;
class TUndoSingleArray12;

// The price schedule of one kind of stock within a price set: an indicator price per kilogram for each month, the
// sale charges of its stock and its price classes, each of which prices itself relative to the indicator. Its owner
// (a TPriceGroupOwner, normally the price set's stock prices) supplies the price calendar.
//
// The indicator model, mc being a month code: the raw indicator of a month is its entered indicator when it has one;
// before the earliest data month (or with no indicator at all) it is BaseIndicator ÷ the month's seasonal factor;
// otherwise the previous month's raw indicator × the month's market factor. The indicator is raw × seasonal. The
// seasonal factor of a month is its own when set, else the long-term factor of its calendar month (stored as 1 −
// factor, so an untouched month reads 1). In long-term-only mode the classes price themselves from BaseIndicator, the
// long-term factors and their long-term relativities alone. In every monthly series a value above 0 means set.
//
// The concrete groups (sheep, prime, bull, deer, dairy) create the classes, works classes first, and answer the
// indicator class, the works count, FindClass and their default data.
//
// Children after "Name": "Charges", "Indicators", "Seasonal", "Market", "LTSeasonal", "BaseIndicator",
// "LongTermOnly", then "Class0", "Class1"... Legacy record (not the field order): Charges, Indicators, LongTermOnly,
// BaseIndicator, Seasonal, Market, LTSeasonal, then the classes by index; reading follows the stream version. The
// tagged writer first anchors month p, the month before the farm's run, and drops the entries before p from the model
// itself (see GetSize).
class TStockPriceGroup : public TFarmObject {
  UNDO_CLASS(TStockPriceGroup, TFarmObject)
public:
  explicit TStockPriceGroup(TUndoObject* AParent);
  ~TStockPriceGroup() override;

  TSaleCharges& GetCharges() const { return *FCharges; }

  // Classes by index, works classes first; nullptr outside 0 to Count - 1.
  virtual TStockPriceClass* GetClassByIndex(int AIndex) const;
  virtual TStockPriceClass* GetIndicatorClass() const = 0;
  virtual int GetCount() const { return static_cast<int>(FClasses.size()); }
  virtual int GetWorksCount() const = 0;
  // The class for a sale, purchase or valuation of an animal of sex ASex, AAge months and age class AAgeClass (1
  // rising one-year, 2 rising two-year, 3 mature) going to the works or not; nullptr when the group has none.
  virtual TStockPriceClass* FindClass(TSexType ASex, float AAge, int AAgeClass, bool AWorks) const = 0;
  // Default data: each group's own (the base has none). They depend on no calendar, so that one model of a set's
  // defaults stands for every set's (the price set starts its own calendar).
  virtual void InitialiseWithData();

  int GetStoreCount() const { return GetCount() - GetWorksCount(); }
  TStockPriceClass* GetWorksClass(int AIndex) const { return GetClassByIndex(AIndex); }
  TStockPriceClass* GetStoreClass(int AIndex) const { return GetClassByIndex(AIndex + GetWorksCount()); }
  // Rows of the price page: a works heading, the works classes, a store heading, the store classes.
  int GetRowCount() const { return GetCount() + 2; }
  TStockPriceClass* GetRowClass(int ARow) const;

  // The owner's price calendar; nullptr without one.
  TCalendar* GetPriceCal() const;
  // The month before the price calendar's first display month; 0 without a price calendar.
  int GetInitialCode() const;
  // Whether the group lies inside a price set (asked of its owner).
  bool GetInPriceSet() const;

  float GetRawIndicator(int AMonthCode) const;
  float GetIndicator(int AMonthCode) const;
  float GetRawMarket(int AMonthCode) const;
  float GetMarket(int AMonthCode) const;
  float GetSeasonal(int AMonthCode) const;
  float GetLTSeasonal(int AMonth) const;  // 1 for a month outside 1 to 12
  bool GetHasIndicator(int AMonthCode) const;
  bool GetHasMarket(int AMonthCode) const;
  bool GetHasSeasonal(int AMonthCode) const;

  // Clears the month's market factor, then stores its raw indicator.
  void SetRawIndicator(int AMonthCode, float AValue);
  // AValue ÷ the month's seasonal factor (1 when that is 0) as the raw indicator.
  void SetIndicator(int AMonthCode, float AValue);
  void SetRawMarket(int AMonthCode, float AValue);
  // AValue is the month's raw indicator relative to the initial raw indicator; stored as a factor on the previous
  // month, or 1 when that month's raw indicator is not above 0.
  void SetMarket(int AMonthCode, float AValue);
  void SetSeasonal(int AMonthCode, float AValue);
  void SetLTSeasonal(int AMonth, float AValue);  // stores 1 − AValue; months outside 1 to 12 are ignored
  float GetBaseIndicator() const;
  void SetBaseIndicator(float AValue);
  bool GetLongTermOnly() const;
  void SetLongTermOnly(bool AValue);
  // The raw indicator of the initial month, else BaseIndicator, else 1.
  float GetInitialRawIndicator() const;
  void SetInitialRawIndicator(float AValue);

  // Month codes with an indicator or market factor above 0: the first and last indicator, and the earliest data
  // month (the first market factor when it comes before the first indicator, else the first indicator; 0 when there
  // is no indicator at all). 0 when none.
  int GetFirstIndicatorMonth() const;
  int GetLastIndicatorMonth() const;
  int GetEarliestDataMonth() const;
  // The smallest earliest / largest latest month code of the classes' relativities (a class without any gives 0).
  int GetFirstRelativityMonth() const;
  int GetLastRelativityMonth() const;
  // Over the price calendar's display months: the mean of indicator × seasonal factor (0 for no months), the sum of
  // the seasonal factors; the sum of the twelve long-term factors.
  float GetAvgIndicator1() const;
  float GetSeasonalTot() const;
  float GetLTSeasonalTot() const;
  // "$5.50 (LT)" in long-term-only mode (the base indicator), else the average indicator: "$4.12".
  std::string GetQAString() const;
  // "17 kg PM Lamb, Dec 23, 17 kg Cwt, Works"; empty without a sample class or month.
  std::string GetSampleString() const;

  TStockPriceClass* GetSampleClass() const { return FSampleClass; }
  void SetSampleClass(TStockPriceClass* AValue) { FSampleClass = AValue; }
  int GetSampleMonthCode() const { return FSampleMonthCode; }
  void SetSampleMonthCode(int AValue) { FSampleMonthCode = AValue; }
  const std::string& GetLwtFormat() const { return FLwtFormat; }

  // Entries after (before) ACode leave the seasonal factors, market factors and indicators (AIndicators) and the
  // classes' relativities (ARelativities).
  void DropAfter(int ACode, bool AIndicators, bool ARelativities);
  void DropBefore(int ACode, bool AIndicators, bool ARelativities);
  // The charges and the base indicator; the monthly data stay.
  void Scale(float AProportion);

  // Conversions of old files. EstablishIndicatorPrice: the mean price of the old schedule's band of the indicator
  // class's sample weight becomes the initial raw indicator (nothing when no band holds it).
  void EstablishIndicatorPrice(const TOldSchedule& AOldWorks);
  // Re-expresses old monthly relativities against a seasonal indicator: every class's relativities by month code
  // become its long-term relativities by calendar month (later years win), the indicator class's pattern becomes the
  // long-term seasonal factors, and every class's long-term and monthly relativities are divided by the factor of
  // their calendar month where it is above 0.
  void ConvertToSeasonalFormat();
  // Freezes the long-term factor in force into every month that has an indicator but no seasonal factor of its own.
  void StabiliseIndicators();

  // Whether a tagged write prunes history (inside a price set, on a farm that is not a reference farm, with a
  // calendar), and from which month code.
  bool GetPrunesHistory(int& ABefore) const;

  TMonthlySingle& GetIndicators() const { return *FIndicators; }
  TMonthlySingle& GetSeasonalSeries() const { return *FSeasonal; }
  TMonthlySingle& GetMarketSeries() const { return *FMarket; }

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 7 + GetCount(); }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  // The tagged writer anchors month p (the month before the farm's run) when the group's data start at or before it:
  // the seasonal factor, market factor (unless p holds its own indicator) and raw indicator of p are stored at p, so
  // every month from p on prices as before whatever is dropped. Then, when GetPrunesHistory, the entries before p
  // leave the model. The parent asks the size before it writes, so both do this; repeating it changes nothing.
  int GetSize() const override;
  void WriteStream2(TMemoryStream& AStream) const override;

protected:
  // Appends a class (in index order).
  TStockPriceClass* AddClass(const char* ACaption, float ASampleWt, bool AIsWorks);
  // The defaults every group shares: store commission 5.5 %, no purchase commission, the group's purchase transport
  // and kill charge ($/head), long-term-only mode.
  void SetDefaultChargesAndMode(float APurchaseTransport, float AKillCharge);
  // Default long-term data: twelve rows, one per calendar month, of its seasonal factor and the long-term
  // relativity of every class by index.
  void SetLongTermTable(const float* ATable);
  // The store class of age class AAgeClass (1 to 3) in a run of three classes from index AFirst; nullptr for any
  // other age class.
  TStockPriceClass* StoreClassByAge(int AFirst, int AAgeClass) const;
  void SetLwtFormat(std::string AValue) { FLwtFormat = std::move(AValue); }
  TPriceGroupOwner* GetOwner() const;

  std::vector<std::unique_ptr<TStockPriceClass>> FClasses;

private:
  void AnchorAndPrune() const;
  // BaseIndicator ÷ the month's seasonal factor (BaseIndicator when that is not above 0).
  float BaseRawIndicator(int AMonthCode) const;

  std::unique_ptr<TSaleCharges> FCharges;
  std::unique_ptr<TMonthlySingle> FIndicators;
  std::unique_ptr<TMonthlySingle> FSeasonal;
  std::unique_ptr<TMonthlySingle> FMarket;
  std::unique_ptr<TUndoSingleArray12> FLTSeasonal;
  TStockPriceClass* FSampleClass = nullptr;  // not owned
  int FSampleMonthCode = 0;
  std::string FLwtFormat = "0";
  std::unique_ptr<TUndoSingle> FBaseIndicator;
  std::unique_ptr<TUndoBoolean> FLongTermOnly;
};
