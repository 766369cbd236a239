#pragma once

#include <string>

#include "model/calendar/month_era.h"

class TCalendar;
class TContract;
class TFarmContext;
class TMob;
class TMobPeriodSet;
class TReportCell;
class TStockFinancialPeriodSet;
class TStockPeriodSet;

// The contract report of a mob: four groups, one shown at a time. Group 0 is the one cell "(Not a contract mob)"
// for a mob without contract (or a ctNotUsed one); group 1 the grazing contracts (by age and by month: head, weeks,
// fee per head per week and dollars), group 2 the weight-gain contract (live weight in and out, gain, fee per kg and
// dollars) and group 3 the dry-matter contracts (days, head, intake, cents per kg DM and dollars), each with one row
// per display month and a total row. Every figure comes from the mob's period lists of the selected unit: a month
// from its month set, the total from the display set. The mob, calendar and context are the model's; Load reads
// them again for every refresh.
class TContractReportCells {
public:
  // The look a cell takes from the frame before the rules: first- or second-level header, or data.
  enum TLook { lkHeader1, lkHeader2, lkData };

  static constexpr int kGroups = 4;

  void Load(TMob* AMob, int AUnit);
  TMob* GetMob() const { return FMob; }
  TContract* GetContract() const { return FContract; }

  // The group a contract selects: 1 grazing, 2 weight gain, 3 dry matter; 0 for none or a ctNotUsed contract.
  static int GroupOf(const TContract* AContract);
  int GetSelGroup() const { return GroupOf(FContract); }
  // "Contract Report", or by the contract's kind "Grazing Contract", "DM Eaten Contract", "Weight Gain Contract".
  std::string PageName() const;
  static const char* GroupCaption(int AGroup);
  static int ColCount(int AGroup);
  static int HeaderRowCount(int AGroup) { return AGroup == 0 ? 0 : 2; }
  int DataRowCount(int AGroup) const;
  static int TotalRowCount(int AGroup) { return AGroup == 0 ? 0 : 1; }
  // Whether the mob's name changes over the display range, so that the name column shows.
  bool NameShown() const { return FNameShown; }

  TLook DataLook(int AGroup, int ACol) const;
  void Group0Cell(TReportCell& ACell) const;
  void HeaderCell(int AGroup, TReportCell& ACell) const;
  void DataCell(int AGroup, TReportCell& ACell) const;
  // The era of the display month of a data row; meNone without a calendar or a month there.
  TMonthEra RowEra(int ARow) const;
  void TotalCell(int AGroup, TReportCell& ACell) const;

private:
  struct TSets {
    TMobPeriodSet* Mob = nullptr;
    TStockPeriodSet* Stock = nullptr;
    TStockFinancialPeriodSet* Money = nullptr;
  };
  TSets MonthSets(int ACode) const;
  TSets DisplaySets() const;
  int MonthCode(int ARow) const;
  int LastCode() const;
  std::string Dollar() const;
  std::string Cent() const;
  // The model's contract dollars of a set: grazing-on income for a grazed-on mob, grazing-off cost for a grazed-off
  // one; 0 for a mob of normal ownership.
  float ContractDollars(const TSets& ASets) const;
  bool GrazedOnOrOff() const;
  // The agewise fee at the mob's age or the monthly fee of the calendar month; 0 for another kind.
  float Fee(int ACode) const;
  void Lines(int AGroup, TReportCell& ACell, bool ALastRow) const;
  void NameAndDate(int AGroup, TReportCell& ACell, int ACode) const;
  void TotalLabel(int AGroup, TReportCell& ACell) const;
  void Shade(TReportCell& ACell, int AStripe) const;

  TMob* FMob = nullptr;                   // the model's
  TContract* FContract = nullptr;         // the mob's, the model's
  const TCalendar* FCal = nullptr;        // the mob's farm's
  const TFarmContext* FContext = nullptr; // the mob's farm's
  int FUnit = -1;
  bool FNameShown = false;
};
