#pragma once

#include <cstdint>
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
#include "model/periods/transaction.h"
#include "model/periods/transaction_field.h"
#include "model/periods/value_nodes.h"

class TMobPeriod;

// The stock results of one period or set for one location (stock on the farm, or all stock including stock grazing
// off the farm): 25 result nodes, which are its children in column order (Initial, Final, DemandField,
// DemandInclShed, DMPot, DMK, DMSheep, DMBeef, DMDeer, DMWaste, MinCovX, Number, NumShed, LiveWt, BodyWtGain, Velvet,
// WoolShorn, Bought, Sold, WeanIn, WeanOut, Died, TransferIn, TransferOut, Adjust). Head counts are head × days,
// weights kg, feed MJ ME and kg DM.
//
// Every stock record of every period holds two, and the fills and combinations write and add their ten transactions,
// six simple columns, four compound columns and three species columns by value: the transactions' values are kept in
// the record, and their nodes, which show those values, are made on the first getter, GetChild, path or listing that
// reaches one, and live as long as the record; the values of each group of the other columns (simple, compound,
// species) are kept in the record until one node of the group is made likewise, and from then on the group's nodes
// hold them. Either way every answer and every combination is the same: the columns' days and denominators are the
// record's own, and each combination takes the children in column order, each group of columns together where the
// first of the group stands (no column reads another while they are combined); AddShare takes the transactions
// last, all together.
class TStockSubData : public TDataNode {
public:
  // AOnFarm: this is the on-farm record of its stock data (NonEmptyDays of a set reads the same record of each period).
  TStockSubData(TDataNodeParent AParent, bool AOnFarm);
  ~TStockSubData() override;

  bool GetOnFarm() const { return FOnFarm; }

  // The ten transactions, by name.
  enum TTransactionKind : std::uint8_t {
    tkInitial,
    tkFinal,
    tkBought,
    tkSold,
    tkWeanIn,
    tkWeanOut,
    tkDied,
    tkTransferIn,
    tkTransferOut,
    tkAdjust
  };

  // The simple columns, by name.
  enum TSimple : std::uint8_t { scDMPot, scDMWaste, scMinCovX, scBodyWtGain, scVelvet, scWoolShorn };
  // The compound columns, by name.
  enum TCompound : std::uint8_t { cmDMK, cmNumber, cmNumShed, cmLiveWt };
  // The species columns, by name.
  enum TSpeciesColumn : std::uint8_t { sdSheep, sdBeef, sdDeer };

  TTransactionField& GetInitial() const { return TransactionNode(tkInitial); }
  TTransactionField& GetFinal() const { return TransactionNode(tkFinal); }
  TDietField& GetDemandField() const { return Child<TDietField>(0); }
  TDietField& GetDemandInclShed() const { return Child<TDietField>(1); }
  TSimpleField& GetDMPot() const { return SimpleNode(scDMPot); }
  TCompoundField& GetDMK() const { return CompoundNode(cmDMK); }
  TStockSpeciesData& GetDMSheep() const { return SpeciesNode(sdSheep); }
  TStockSpeciesData& GetDMBeef() const { return SpeciesNode(sdBeef); }
  TStockSpeciesData& GetDMDeer() const { return SpeciesNode(sdDeer); }
  TSimpleField& GetDMWaste() const { return SimpleNode(scDMWaste); }
  TSimpleField& GetMinCovX() const { return SimpleNode(scMinCovX); }
  TCompoundField& GetNumber() const { return CompoundNode(cmNumber); }
  TCompoundField& GetNumShed() const { return CompoundNode(cmNumShed); }
  TCompoundField& GetLiveWt() const { return CompoundNode(cmLiveWt); }
  TSimpleField& GetBodyWtGain() const { return SimpleNode(scBodyWtGain); }
  TSimpleField& GetVelvet() const { return SimpleNode(scVelvet); }
  TSimpleField& GetWoolShorn() const { return SimpleNode(scWoolShorn); }
  TTransactionField& GetBought() const { return TransactionNode(tkBought); }
  TTransactionField& GetSold() const { return TransactionNode(tkSold); }
  TTransactionField& GetWeanIn() const { return TransactionNode(tkWeanIn); }
  TTransactionField& GetWeanOut() const { return TransactionNode(tkWeanOut); }
  TTransactionField& GetDied() const { return TransactionNode(tkDied); }
  TTransactionField& GetTransferIn() const { return TransactionNode(tkTransferIn); }
  TTransactionField& GetTransferOut() const { return TransactionNode(tkTransferOut); }
  TTransactionField& GetAdjust() const { return TransactionNode(tkAdjust); }

  // A transaction's values, read or written without making the transactions' nodes: what its node reads and writes.
  TTransaction& GetTransaction(TTransactionKind AKind) const { return FTransactions[AKind]; }
  // A simple column's total read or written, and its daily value per denominator letter (GetDailyByCode), without
  // making the simple columns' nodes.
  float GetSimpleTotal(TSimple AColumn) const { return FSimples.Get(AColumn).Total; }
  void SetSimpleTotal(TSimple AColumn, float AValue) { FSimples.Set(AColumn, {AValue}); }
  float GetSimpleDailyByCode(TSimple AColumn, char ACode) const;
  // A compound column's values read or written, and its daily value and daily value per head at a position (what
  // GetDaily, GetStartDaily, GetFinishDaily and their per-head forms read), without making the compound columns'
  // nodes.
  TCompoundField::TValues GetCompoundValues(TCompound AColumn) const { return FCompounds.Get(AColumn); }
  void SetCompoundValues(TCompound AColumn, const TCompoundField::TValues& AValues) {
    FCompounds.Set(AColumn, AValues);
  }
  float GetCompoundDaily(TCompound AColumn, TPeriodPos APos) const;
  float GetCompoundDailyPerHead(TCompound AColumn, TPeriodPos APos) const;
  // A species column's values read or written, and one value's daily value (what the column's GetDaily reads),
  // without making the species columns' nodes.
  TStockSpeciesData::TValues GetSpeciesValues(TSpeciesColumn AColumn) const { return FSpecies.Get(AColumn); }
  void SetSpeciesValues(TSpeciesColumn AColumn, const TStockSpeciesData::TValues& AValues) {
    FSpecies.Set(AColumn, AValues);
  }
  float GetSpeciesDaily(TSpeciesColumn AColumn, TSpeciesValue AValue) const;

  // The fills below read a mob, its diet and its plan: they are defined beside the mob, in
  // model/stock/stock_sub_data_fill.cpp, so that the period lists include nothing of the subsystems above them.
  //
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

  int GetChildCount() const override { return kColumnCount; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

  // Every value the same to the bit as AOther's (the diets' as TDietField::SameValues compares them): the check of a
  // record that stands in for another.
  bool SameValues(const TStockSubData& AOther) const;
  // Takes ASource's stored values as they stand, reading nothing else (no days, no areas, which CopyFrom reads).
  void CopyValuesFrom(const TStockSubData& ASource);

  void SetDays(float ADays) override;
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

private:
  template <class T>
  T& Child(int AIndex) const {
    return FChildren.Get<T>(AIndex);
  }
  float WeightChange(float (TTransaction::*AWeight)() const) const;
  static constexpr int kColumnCount = 25;
  static constexpr int kTransactionCount = 10;
  static constexpr int kSimpleCount = 6;
  static constexpr int kCompoundCount = 4;
  static constexpr int kSpeciesCount = 3;
  struct TTransactionNodes;
  // A transaction's node; all ten are made on the first call.
  TTransactionField& TransactionNode(TTransactionKind AKind) const;
  // A simple column's node; all six are made on the first call.
  TSimpleField& SimpleNode(TSimple AColumn) const { return FSimples.Node(*this, AColumn); }
  // A compound column's node; all four are made on the first call.
  TCompoundField& CompoundNode(TCompound AColumn) const { return FCompounds.Node(*this, AColumn); }
  // A species column's node; all three are made on the first call.
  TStockSpeciesData& SpeciesNode(TSpeciesColumn AColumn) const { return FSpecies.Node(*this, AColumn); }
  // A compound column's value at a position: its start, total or finish.
  float CompoundAt(TCompound AColumn, TPeriodPos APos) const;
  // Calls AChild(place) for the block's children, ASimples(), ACompounds() and ASpecies() for the simple, compound
  // and species columns where the first of each group stands, and ATransaction(transaction) for the transactions, in
  // column order.
  template <class TChildStep, class TSimplesStep, class TCompoundsStep, class TSpeciesStep, class TTransactionStep>
  static void Walk(TChildStep&& AChild, TSimplesStep&& ASimples, TCompoundsStep&& ACompounds, TSpeciesStep&& ASpecies,
                   TTransactionStep&& ATransaction);

  // The diets, in column order.
  TNodeBlockIn<2 * TNodeBlock::Room<TDietField>(), 2> FChildren;
  TValueNodes<TSimpleField, kSimpleCount> FSimples;
  TValueNodes<TCompoundField, kCompoundCount> FCompounds;
  TValueNodes<TStockSpeciesData, kSpeciesCount> FSpecies;
  mutable TTransaction FTransactions[kTransactionCount];
  mutable std::unique_ptr<TTransactionNodes> FTransactionNodes;
  bool FOnFarm;
  // Set while SetDays passes the days down: a transaction whose node is not made reads them from here when it is.
  mutable bool FPassingDays = false;
};
