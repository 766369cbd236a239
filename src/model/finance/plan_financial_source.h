#pragma once

#include <cstdint>
#include <vector>

class TExpensePlan;
class TExpensePlanQuery;
class TStockFinancialPeriodList;
enum TFeedClass : uint8_t;
enum TSpecies : uint8_t;

// A supplement's money in one month, from its supplement period set of the month ($, DM sold in kg).
struct TSupplementMonthMoney {
  float OpenCapValue = 0;
  float CloseCapValue = 0;
  float SellIncome = 0;
  float TotCost = 0;
  float DMSold = 0;  // kg DM
  float ProdCost = 0;
  float RegrassingCost = 0;
  float BuyCost = 0;
};

// What the plan's financial fill asks of its plan: the run range, the expense plan, the stock's energy eaten by unit,
// the supplements, the enterprises and mobs with their stock financial lists, the pastoral blocks' nitrogen, and the
// running of a unit's land and stock lists. Units: −1 all units, else the unit's index. The plan answers it; tests
// use a fake. The fill keeps its re-entry mark here, one per plan (RunningFinancials).
class TPlanFinancialSource {
public:
  virtual ~TPlanFinancialSource() = default;

  // The month codes of the farm calendar's run range, in order.
  virtual std::vector<int> GetRunMonthCodes() = 0;
  // The plan's expense plan; nullptr when there is none.
  virtual TExpensePlan* GetExpensePlan() = 0;
  // The plan as its expense years' costing plan (nullptr allowed).
  virtual TExpensePlanQuery* GetExpensePlanQuery() = 0;
  // Whether the plan has a stock period list for the unit (always for −1).
  virtual bool GetHasStockList(int AUnit) = 0;
  // The metabolisable energy the unit's stock ate on the farm in the month, shed feeding included (MJ).
  virtual double GetEnergyEaten(int AMonthCode, int AUnit) = 0;
  // Brings the supplements' periods up to date.
  virtual void RefreshSupplements() = 0;
  virtual int GetSupplementCount() = 0;
  virtual TFeedClass GetSupplementFeedClass(int AIndex) = 0;
  virtual TSupplementMonthMoney GetSupplementMonth(int AIndex, int AMonthCode) = 0;
  virtual int GetEnterpriseCount() = 0;
  virtual TSpecies GetEnterpriseSpecies(int AIndex) = 0;
  // The stock financial list of an enterprise, or of one of its mobs, for the unit; nullptr when there is none.
  virtual TStockFinancialPeriodList* GetEnterpriseFinancial(int AIndex, int AUnit) = 0;
  virtual int GetMobCount(int AEnterprise) = 0;
  virtual TStockFinancialPeriodList* GetMobFinancial(int AEnterprise, int AMob, int AUnit) = 0;
  virtual int GetPastoralBlockCount() = 0;
  // The pastoral block's nitrogen cost in the month for the unit ($).
  virtual float GetBlockNitrogenCost(int ABlock, int AMonthCode, int AUnit) = 0;
  // Fills the unit's land period list and then its stock period list when they are not intact, and refreshes their
  // sets.
  virtual void RunUnitLists(int AUnit) = 0;

  bool GetRunningFinancials() const { return FRunningFinancials; }
  bool& RunningFinancials() { return FRunningFinancials; }

private:
  bool FRunningFinancials = false;
};
