#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/periods/compound_field.h"
#include "model/periods/data_node.h"
#include "model/periods/diet_field.h"
#include "model/periods/filter_types.h"
#include "model/periods/node_block.h"
#include "model/periods/simple_field.h"
#include "model/periods/stock_fill_inputs.h"
#include "model/periods/stock_kind_data.h"
#include "model/periods/transaction_field.h"

class TMobPeriod;

// The stock results of one period or set for one location (stock on the farm, or all stock including stock grazing
// off the farm): 25 result nodes, which are its children in column order (Initial, Final, DemandField,
// DemandInclShed, DMPot, DMK, DMSheep, DMBeef, DMDeer, DMWaste, MinCovX, Number, NumShed, LiveWt, BodyWtGain, Velvet,
// WoolShorn, Bought, Sold, WeanIn, WeanOut, Died, TransferIn, TransferOut, Adjust). Head counts are head × days,
// weights kg, feed MJ ME and kg DM.
class TStockSubData : public TDataNode {
public:
  // AOnFarm: this is the on-farm record of its stock data (NonEmptyDays of a set reads the same record of each period).
  TStockSubData(TDataNodeParent AParent, bool AOnFarm);
  ~TStockSubData() override;

  bool GetOnFarm() const { return FOnFarm; }

  TTransactionField& GetInitial() const { return Child<TTransactionField>(0); }
  TTransactionField& GetFinal() const { return Child<TTransactionField>(1); }
  TDietField& GetDemandField() const { return Child<TDietField>(2); }
  TDietField& GetDemandInclShed() const { return Child<TDietField>(3); }
  TSimpleField& GetDMPot() const { return Child<TSimpleField>(4); }
  TCompoundField& GetDMK() const { return Child<TCompoundField>(5); }
  TStockSpeciesData& GetDMSheep() const { return Child<TStockSpeciesData>(6); }
  TStockSpeciesData& GetDMBeef() const { return Child<TStockSpeciesData>(7); }
  TStockSpeciesData& GetDMDeer() const { return Child<TStockSpeciesData>(8); }
  TSimpleField& GetDMWaste() const { return Child<TSimpleField>(9); }
  TSimpleField& GetMinCovX() const { return Child<TSimpleField>(10); }
  TCompoundField& GetNumber() const { return Child<TCompoundField>(11); }
  TCompoundField& GetNumShed() const { return Child<TCompoundField>(12); }
  TCompoundField& GetLiveWt() const { return Child<TCompoundField>(13); }
  TSimpleField& GetBodyWtGain() const { return Child<TSimpleField>(14); }
  TSimpleField& GetVelvet() const { return Child<TSimpleField>(15); }
  TSimpleField& GetWoolShorn() const { return Child<TSimpleField>(16); }
  TTransactionField& GetBought() const { return Child<TTransactionField>(17); }
  TTransactionField& GetSold() const { return Child<TTransactionField>(18); }
  TTransactionField& GetWeanIn() const { return Child<TTransactionField>(19); }
  TTransactionField& GetWeanOut() const { return Child<TTransactionField>(20); }
  TTransactionField& GetDied() const { return Child<TTransactionField>(21); }
  TTransactionField& GetTransferIn() const { return Child<TTransactionField>(22); }
  TTransactionField& GetTransferOut() const { return Child<TTransactionField>(23); }
  TTransactionField& GetAdjust() const { return Child<TTransactionField>(24); }

  // The stock results of one mob period: head counts, weights, transactions (the period's amounts, not multiplied by
  // days), the species totals, potential and accessible intake, and the feed eaten in the field (pasture and the
  // supplements of the mob, of its unit and of the whole farm, from the plan's answers) and with the shed. It assigns
  // what it names and leaves the other values as they are; the days are the record's own.
  void FillFromMobPeriod(TMobPeriod& APeriod);
  // The same from what ReadFillInputs read for the period (its InUnit is not looked at).
  void FillFromMobPeriod(TMobPeriod& APeriod, const TStockFillInputs& AInputs);
  // The same from the period's figures as ReadFigures read them: a period's two records are filled from one reading.
  void FillFromFigures(const TStockFillFigures& AFigures, const TStockFillInputs& AInputs);
  // What a fill from APeriod reads besides the period (InUnit left true: the list's owner knows its unit).
  static TStockFillInputs ReadFillInputs(TMobPeriod& APeriod);
  // What a fill reads of APeriod itself.
  static TStockFillFigures ReadFigures(TMobPeriod& APeriod);

  // ihAll DemandInclShed, ihField DemandField; ihShed raises std::invalid_argument "invalid housing
  // GetDemandByHousing".
  TDietField& GetDemandByHousing(TIntakeHousing AHousing) const;
  // The daily head count is above 0.
  bool GetAny() const;
  // Weight leaving less weight arriving (kg): Sold + Final + TransferOut + WeanOut − Initial − Bought − TransferIn −
  // WeanIn; deaths do not enter.
  float GetLiveWtChange() const;
  float GetCarcassWtChange() const;
  float GetWoolWtChange() const;
  // Days with stock: a period's days when Any; for a set, the days of its periods whose same record has Any.
  int GetNonEmptyDays() const;

  // Daily head count at the start, over the period or at the finish (Number).
  float GetHeadCount(TPeriodPos APos) const override;
  // "H" is the daily head count of this record; other letters as the base.
  float GetDenom(char ACode) const override;

  int GetChildCount() const override { return FChildren.GetCount(); }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;
  // The children's shares straight from the block.
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;

private:
  template <class T>
  T& Child(int AIndex) const {
    return FChildren.Get<T>(AIndex);
  }
  float WeightChange(float (TTransactionField::*AWeight)() const) const;

  TNodeBlockIn<10 * TNodeBlock::Room<TTransactionField>() + 2 * TNodeBlock::Room<TDietField>() + 6 * TNodeBlock::Room<TSimpleField>() +
                   4 * TNodeBlock::Room<TCompoundField>() + 3 * TNodeBlock::Room<TStockSpeciesData>(),
               25>
      FChildren;
  bool FOnFarm;
};
