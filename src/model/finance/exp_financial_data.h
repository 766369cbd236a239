#pragma once

#include <array>
#include <initializer_list>
#include <memory>

#include "model/finance/financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/periods/node_block.h"

// A plan's expenses in a period or set of periods: one money value per expense category, which the plan's financial
// fill writes, and seven group totals recomputed whenever they are read (each in a node of its own holding the sum
// whole in Farmer). Inventory (minus the change in value of the feed on hand) is part of no total. The working total
// takes in every working expense, wages, stock, feed and fertiliser included. The figures are read through their
// getters only: the node has no children to look up by name. Its DM is a fixed 10000 kg, so a figure per kg DM is
// its dollars / 10000.
class TExpFinancialData : public TFinancialData {
public:
  enum TExpense {
    exWages, exMgtWage, exHealth, exShearing, exVelveting, exConservation, exCashCrop, exForageCrop, exBoughtFeed,
    exRegrassing, exInventory, exGrazingOff, exFertiliser, exNitrogen, exLime, exIrrigation, exWeedPest, exVehicles,
    exFuel, exRMLand, exFreight, exElectricity, exOtherWorking, exAdmin, exInsurance, exACC, exRates,
    exDepreciation, exLease, exInterest, exPrincipal, exDrawings, exTaxation, exExpenseCount
  };
  enum TExpTotal { etStock, etFeed, etWorking, etStanding, etCash, etOperating, etOther, etTotalCount };

  explicit TExpFinancialData(TDataNodeParent AParent);
  ~TExpFinancialData() override;

  TFinancialParameter& Get(TExpense AExpense) const { return FNodes.Get<TFinancialParameter>(AExpense); }
  TFinancialParameter& GetWages() const { return Get(exWages); }
  TFinancialParameter& GetMgtWage() const { return Get(exMgtWage); }
  TFinancialParameter& GetHealth() const { return Get(exHealth); }
  TFinancialParameter& GetShearing() const { return Get(exShearing); }
  TFinancialParameter& GetVelveting() const { return Get(exVelveting); }
  TFinancialParameter& GetConservation() const { return Get(exConservation); }
  TFinancialParameter& GetCashCrop() const { return Get(exCashCrop); }
  TFinancialParameter& GetForageCrop() const { return Get(exForageCrop); }
  TFinancialParameter& GetBoughtFeed() const { return Get(exBoughtFeed); }
  TFinancialParameter& GetRegrassing() const { return Get(exRegrassing); }
  TFinancialParameter& GetInventory() const { return Get(exInventory); }
  TFinancialParameter& GetGrazingOff() const { return Get(exGrazingOff); }
  TFinancialParameter& GetFertiliser() const { return Get(exFertiliser); }
  TFinancialParameter& GetNitrogen() const { return Get(exNitrogen); }
  TFinancialParameter& GetLime() const { return Get(exLime); }
  TFinancialParameter& GetIrrigation() const { return Get(exIrrigation); }
  TFinancialParameter& GetWeedPest() const { return Get(exWeedPest); }
  TFinancialParameter& GetVehicles() const { return Get(exVehicles); }
  TFinancialParameter& GetFuel() const { return Get(exFuel); }
  TFinancialParameter& GetRMLand() const { return Get(exRMLand); }
  TFinancialParameter& GetFreight() const { return Get(exFreight); }
  TFinancialParameter& GetElectricity() const { return Get(exElectricity); }
  TFinancialParameter& GetOtherWorking() const { return Get(exOtherWorking); }
  TFinancialParameter& GetAdmin() const { return Get(exAdmin); }
  TFinancialParameter& GetInsurance() const { return Get(exInsurance); }
  TFinancialParameter& GetACC() const { return Get(exACC); }
  TFinancialParameter& GetRates() const { return Get(exRates); }
  TFinancialParameter& GetDepreciation() const { return Get(exDepreciation); }
  TFinancialParameter& GetLease() const { return Get(exLease); }
  TFinancialParameter& GetInterest() const { return Get(exInterest); }
  TFinancialParameter& GetPrincipal() const { return Get(exPrincipal); }
  TFinancialParameter& GetDrawings() const { return Get(exDrawings); }
  TFinancialParameter& GetTaxation() const { return Get(exTaxation); }

  // The totals, recomputed now: stock (health, shearing, velveting); feed (the five feed categories and grazing
  // off); working; standing charges; cash (working and standing); operating (cash and depreciation); other (lease,
  // interest, principal, drawings, taxation).
  TFinancialParameter& GetTotal(TExpTotal ATotal) const;
  TFinancialParameter& GetTotStock() const { return GetTotal(etStock); }
  TFinancialParameter& GetTotFeed() const { return GetTotal(etFeed); }
  TFinancialParameter& GetTotWorking() const { return GetTotal(etWorking); }
  TFinancialParameter& GetTotStanding() const { return GetTotal(etStanding); }
  TFinancialParameter& GetTotCash() const { return GetTotal(etCash); }
  TFinancialParameter& GetTotOperating() const { return GetTotal(etOperating); }
  TFinancialParameter& GetTotOther() const { return GetTotal(etOther); }

  float GetDM() const override { return 10000; }

  // Every category figure adds its counterpart; the totals follow.
  void AddFrom(const TExpFinancialData& ASource, bool AAdjacent);
  using TFinancialData::AddFrom;
  // Every category figure to 0.
  void Clear() override;

private:
  double Sum(std::initializer_list<TExpense> AExpenses) const;

  TFinancialParameter& TotalNode(TExpTotal ATotal) const {
    return FNodes.Get<TFinancialParameter>(int{exExpenseCount} + ATotal);
  }

  // The categories' figures in TExpense order, then the totals' nodes in TExpTotal order, held in the record: a
  // plan's money results make one per period.
  static constexpr int kNodeCount = int{exExpenseCount} + etTotalCount;
  TNodeBlockIn<kNodeCount * TNodeBlock::Room<TFinancialParameter>(), kNodeCount> FNodes;
};
