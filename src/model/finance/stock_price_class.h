#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TMonthlySingle;
class TOldSchedule;
class TOldStorePrices;
class TSaleCharges;
class TScheduleIncrementList;
class TStockPriceGroup;
class TUndoSingleArray12;

// One line of a livestock price schedule ("MA Ewe", "17 kg PM Lamb"): the price per kilogram of its kind of stock
// relative to its group's indicator price, and from it the price per head net of the group's charges and the capital
// value per head. A works class prices carcasses (its weights are carcass weights) and owns carcass-weight increments;
// a store class prices live animals and has none. The group creates and owns its classes; caption, sample weight
// (kg) and works flag come from the group and are not stored.
//
// Stored series: Relativity and PriceOverride by month code (a value above 0 means set; an override is stored as the
// price + 1, so an override of 0 is possible and -1 removes it), LTRelativity and LTPriceOverride by calendar month
// (the long-term override, stored as it is, counts only while the group is long-term-only). Prices and weights are
// 32-bit floats; each operation computes in double precision and rounds once to a float.
//
// Children after "Name": "Relativity", "PriceOverride", "LTRelativity", "LTPriceOverride", and "Increments" for a
// works class. Legacy record: those in that order; reading follows the stream version (PriceOverride and LTRelativity
// after 6353, LTPriceOverride after 6359). The tagged writer first drops from the model itself the relativities and
// overrides before the month preceding the farm's run, unless the farm is a reference farm or the class lies outside
// a price set.
class TStockPriceClass : public TFarmObject {
  UNDO_CLASS(TStockPriceClass, TFarmObject)
public:
  TStockPriceClass(TUndoObject* AParent, std::string ACaption, float ASampleWt, bool AIsWorks);
  ~TStockPriceClass() override;

  std::string GetCaption() const override { return FCaption; }
  bool GetIsWorks() const { return FIsWorks; }
  float GetSampleWt() const { return FSampleWt; }  // kg carcass (works) or live (store)
  TScheduleIncrementList* GetIncrements() const { return FIncrements.get(); }  // nullptr for a store class
  TStockPriceGroup* GetGroup() const;
  TSaleCharges* GetCharges() const;  // the group's; nullptr outside a group

  // Price per kilogram in month AMonthCode before increments and charges: the long-term price in long-term-only
  // mode, else the month's override, else relativity × the group's indicator.
  float GetPricePerKg(int AMonthCode) const;
  // With the increment of a works class's carcass-weight band of AWt; never below 0.
  float AdjustedPricePerKg(int AMonthCode, float AWt) const;
  // The adjusted price × AWt, net of the group's charges (none for a transfer; a works class pays works charges
  // also when asked for a purchase). May be negative.
  float PricePerHead(int AMonthCode, float AWt, bool APurchase, bool ATransfer) const;
  // GetPricePerKg × AWt: no increment, no charges, no floor.
  float CapitalValuePerHead(int AMonthCode, float AWt) const;

  // The month's relativity: its override ÷ the indicator when it has one (0 when the indicator is not above 0), else
  // its stored relativity, else (0 or less stored) the long-term relativity of its calendar month.
  float GetRelativity(int AMonthCode) const;
  void SetRelativity(int AMonthCode, float AValue);
  bool GetHasRelativity(int AMonthCode) const;
  float GetPriceOverride(int AMonthCode) const;
  void SetPriceOverride(int AMonthCode, float AValue);  // -1 removes the override
  bool GetHasPriceOverride(int AMonthCode) const;
  // Calendar months 1 to 12; other months read 0 and are not stored.
  float GetLTRelativity(int AMonth) const;
  void SetLTRelativity(int AMonth, float AValue);
  float GetLTPriceOverride(int AMonth) const;
  void SetLTPriceOverride(int AMonth, float AValue);
  bool GetHasLTPriceOverride(int AMonth) const;
  float GetLTPricePerKg(int AMonth) const;
  // Clears Relativity and PriceOverride and sets every long-term relativity to 1.
  void ResetRelativities();

  // Conversions of old files. For every month of the farm's run range whose group indicator I is above 0, the
  // relativity becomes the old price ÷ I: the store table's row ACode (EstablishStoreRelativities) or the band of
  // SampleWt in the works schedule (EstablishWorksRelativities, nothing when no band holds SampleWt), each for the
  // two-month period of the month.
  void EstablishStoreRelativities(const TOldStorePrices& AOldStore, int ACode);
  void EstablishWorksRelativities(const TOldSchedule& AOldWorks);
  // The increments become the schedule's bands: each band's minimum carcass weight with its mean price less the mean
  // price of the band of SampleWt. When no band holds SampleWt the increments stay as they are.
  void EstablishScheduleIncrements(const TOldSchedule& AOldWorks);

  TMonthlySingle& GetRelativitySeries() const { return *FRelativity; }
  TMonthlySingle& GetPriceOverrideSeries() const { return *FPriceOverride; }

  int GetChildCount() const override { return TFarmObject::GetChildCount() + (FIsWorks ? 5 : 4); }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  int GetSize() const override;
  void WriteStream2(TMemoryStream& AStream) const override;

private:
  // The pruning of the tagged writer; repeating it changes nothing.
  void PruneHistory() const;
  float GetIndicator(int AMonthCode) const;

  std::string FCaption;
  float FSampleWt;
  bool FIsWorks;
  std::unique_ptr<TScheduleIncrementList> FIncrements;
  std::unique_ptr<TMonthlySingle> FRelativity;
  std::unique_ptr<TMonthlySingle> FPriceOverride;
  std::unique_ptr<TUndoSingleArray12> FLTRelativity;
  std::unique_ptr<TUndoSingleArray12> FLTPriceOverride;
};
