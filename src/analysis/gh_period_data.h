#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "analysis/ghg_field.h"
#include "model/periods/data_node.h"
#include "model/stock/livestock_species.h"

class TGHPeriod;

// The greenhouse-gas quantities of one period: 37 fields (kg of their gas, raw and as equivalents) by source, species,
// pathway and detail. TotalCH4, TotalN2O and Total are formed from the others at every read. Days, dates and
// denominators are the period's; the tree's operand answers the denominators over them, and the grazed area as its
// grazed-area denominator over the period's days, whatever the position asked (per grazed hectare then reads as per
// total hectare does). Readings that need any other area, a head count or a milker count of the node itself give 0.
//
// The detail values describe the last mob period added (they are not children and are not carried into the display
// period), except NUrea and NNonUrea, which sum the nitrogen applied. Clear zeroes the stored fields and leaves the
// detail values.
class TGHPeriodData : public TDataNode {
public:
  enum TChild : int {
    gcEntericCH4, gcManureCH4, gcAnaerobicCH4, gcTotalCH4, gcSheepCH4, gcBeefCH4, gcDeerCH4, gcDairyCH4,
    gcSheepN2O, gcBeefN2O, gcDeerN2O, gcDairyN2O, gcFertiliserN2O, gcDirectN2O, gcVolatileN2O, gcLeachingN2O,
    gcManureN2O, gcAnaerobicN2O, gcTotalN2O, gcHydrolysisCO2, gcTotal, gcUrineD, gcUrineV, gcUrineL, gcDungD,
    gcDungV, gcDungL, gcLagoonV, gcOrganicD, gcOrganicV, gcOrganicL, gcUreaD, gcUreaV, gcUreaL, gcNonUreaD,
    gcNonUreaV, gcNonUreaL,
  };
  static constexpr int kChildCount = 37;

  explicit TGHPeriodData(TGHPeriod* APeriod);
  ~TGHPeriodData() override;

  TGHPeriod* GetPeriod() const { return FPeriod; }
  // The field of a child; the computed ones are formed first.
  TGHGField& Field(TChild AChild) const;
  TGHGField& GetTotalCH4() const;
  TGHGField& GetTotalN2O() const;
  TGHGField& GetTotal() const;

  // Detail values.
  TSpecies Species = spSheep;
  bool IsLamb = false;
  int32_t Month = 0;
  int32_t Year = 0;
  int32_t Days = 0;  // of the mob period; the period's own length is its TGHPeriod's
  float HeadCount = 0;
  float DMEaten = 0;
  float MEEaten = 0;
  float LWGain = 0;
  float FWGain = 0;
  float VWGain = 0;
  float MilkProtein = 0;
  float FaecalDM = 0;
  float FaecalDMAnaerobic = 0;
  float NIntake = 0;
  float NLWG = 0;
  float NProduct = 0;
  float NExcreted = 0;
  float NUrine = 0;
  float NDung = 0;
  float NLagoon = 0;
  float NUrea = 0;     // kg of urea nitrogen applied in the period
  float NNonUrea = 0;  // kg of other nitrogen applied

  int GetChildCount() const override { return kChildCount; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;
  double GetStartDate() const override;
  double GetEndDate() const override;
  float GetDenom(char ACode) const override;
  float GetGrazeArea(TPeriodPos APos) const override;
  void Clear() override;

protected:
  // The period's days, always: the node stores none of its own.
  float ReadDays() const override;

private:
  static bool IsComputed(int AIndex) { return AIndex == gcTotalCH4 || AIndex == gcTotalN2O || AIndex == gcTotal; }
  float Raw(TChild AChild) const { return FFields[AChild]->GetRaw().GetTotal(); }

  TGHPeriod* FPeriod;
  std::array<std::unique_ptr<TGHGField>, kChildCount> FFields;
};
