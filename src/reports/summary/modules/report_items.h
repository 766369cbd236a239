#pragma once

#include <string>

class TCalendar;
class TPlan;
class TStoreObject;

// The compared items of a summary, answered from the selected object by its code letter: for the set of open farms
// ("A") every open farm included in reports, in the set's order; for a farm ("F") or a plan ("P") that one item; for
// anything else (or none) no item. The report modules and the summary frames ask these alike. The farm set's compare
// short names are good only after it built them (TFarmData::BuildCompareNames).
class TReportItems {
public:
  explicit TReportItems(TStoreObject* AData) : FData(AData) {}

  char Code() const;
  bool IsFarmSet() const { return Code() == 'A'; }
  // The set's, the farm's or the plan's calendar; null for any other object.
  TCalendar* GetCal() const;
  int GetItemCount() const;
  // The plan of item AIndex: an included farm's current plan, the farm's plan or the plan itself; null beyond the
  // items.
  TPlan* GetPlan(int AIndex) const;
  // An included farm's compare short name, the farm's name or the name of the plan's farm; empty beyond the items.
  std::string GetItemName(int AIndex) const;
  // The month codes of the set's farms are shifted by their years: the set is selected and aligns its years.
  bool IsOffset() const;

private:
  TStoreObject* FData;
};
