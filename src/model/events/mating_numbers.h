#pragma once

#include <cstdint>
#include <memory>

#include "common/persist/undo_object.h"
#include "model/core/farm_object.h"
#include "model/events/mating_count.h"
#include "model/events/mating_weight.h"

class TMating;

namespace mating_stage {

// The changes to the dams of a mating between two stages, each a count: dry dams carry or rear no offspring, wet dams
// do. Children "DrySales", "WetSales", "DryPurchases", "WetPurchases", "Deaths"; the legacy form is the five counts'
// in that order. (The report period of the same name, a month of a mating period list, is another class.)
class TMatingPeriod : public TUndoObject {
  UNDO_CLASS(TMatingPeriod, TUndoObject)
public:
  explicit TMatingPeriod(TUndoObject* AParent);
  ~TMatingPeriod() override;

  TMatingCount& GetDrySales() const { return *FDrySales; }
  TMatingCount& GetWetSales() const { return *FWetSales; }
  TMatingCount& GetDryPurchases() const { return *FDryPurchases; }
  TMatingCount& GetWetPurchases() const { return *FWetPurchases; }
  TMatingCount& GetDeaths() const { return *FDeaths; }

  // Into the run's accumulators.
  void RecordSale(int32_t ANumber, bool ADry);
  void RecordPurchase(int32_t ANumber, bool ADry);
  void RecordDeaths(int32_t ANumber);

  // Each the same operation on the five counts.
  void Clear();
  void Reset();
  void SetToDefault();
  void UpdateCounts();
  void Scale(double AFactor);
  void CopyFrom(const TMatingPeriod& ASource);
  bool IsDefault() const;

  int GetChildCount() const override { return 5; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TMatingCount> FDrySales;
  std::unique_ptr<TMatingCount> FWetSales;
  std::unique_ptr<TMatingCount> FDryPurchases;
  std::unique_ptr<TMatingCount> FWetPurchases;
  std::unique_ptr<TMatingCount> FDeaths;
};

}  // namespace mating_stage

// The head counts and dam weights of a mating's stages (its parent is the mating): at mating, mid-winter, tailing and
// weaning, with the dams' sales, purchases and deaths between the stages. Stored children after the name: "Mate",
// "MateWt", "Preg", "Tail", "Lact", "Wean", "WeanWt"; LatePreg (mid-winter to tailing) and MidWinter live in memory
// only. The legacy form is the seven stored members' in that order, without the name.
class TMatingNumbers : public TFarmObject {
  UNDO_CLASS(TMatingNumbers, TFarmObject)
public:
  using TMatingPeriod = mating_stage::TMatingPeriod;

  explicit TMatingNumbers(TUndoObject* AParent);
  ~TMatingNumbers() override;

  TMatingCount& GetMate() const { return *FMate; }
  TMatingWeight& GetMateWt() const { return *FMateWt; }
  TMatingPeriod& GetPreg() const { return *FPreg; }
  TMatingCount& GetTail() const { return *FTail; }
  TMatingPeriod& GetLact() const { return *FLact; }
  TMatingCount& GetWean() const { return *FWean; }
  TMatingWeight& GetWeanWt() const { return *FWeanWt; }
  TMatingPeriod& GetLatePreg() const { return *FLatePreg; }
  TMatingCount& GetMidWinter() const { return *FMidWinter; }

  void Clear();
  // Resets the stages the run will establish again: every stage unless the farm is long-term, the mob is neither
  // mixed-age nor opens in another state than aged, and the stage's date lies before the run range.
  void Reset();
  void UpdateCounts();
  // Works the counts back from the later stages and sets the mated and wintered counts.
  void CalculateMatedCounts();
  // Gives the mating and weaning weights the run did not establish a model weight from elsewhere: a mixed-age mob's
  // matings, or the body weight of the run's first or last month for a date outside the run. Not marked known.
  void FillMissingWeights();
  bool IsDefault() const;
  void SetToDefault();
  void Scale(double AFactor);
  void CopyFrom(const TMatingNumbers& ASource);

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 7; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TMating* GetMating() const;

  std::unique_ptr<TMatingCount> FMate;
  std::unique_ptr<TMatingWeight> FMateWt;
  std::unique_ptr<TMatingPeriod> FPreg;
  std::unique_ptr<TMatingCount> FTail;
  std::unique_ptr<TMatingPeriod> FLact;
  std::unique_ptr<TMatingCount> FWean;
  std::unique_ptr<TMatingWeight> FWeanWt;
  std::unique_ptr<TMatingPeriod> FLatePreg;
  std::unique_ptr<TMatingCount> FMidWinter;
};
