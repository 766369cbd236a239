#pragma once

#include <memory>

class TEventDisplaySet;
class TEventDisplaySets;
class TMobOwnerQuery;

// The events of one mob in one allocation unit (UnitIndex; -1 for all units) as the reports read them: All over the
// run range, Display and DisplaySoFar over the display range (mating events whatever their date, a dairy mating in
// DisplaySoFar only when it is not in the future), and a view per month code and sub-code. Built from the mob's event
// list on the first read after Touch, each view sorted for display; an event belongs to the unit the mob is in on its
// day. The views hold references to the list's events: the mob touches this object whenever they may change or be
// freed, and nothing reads a view kept from before.
class TEventData {
public:
  TEventData(TMobOwnerQuery* AParent, int AUnitIndex);
  ~TEventData();
  TEventData(const TEventData&) = delete;
  TEventData& operator=(const TEventData&) = delete;

  TMobOwnerQuery* GetParent() const { return FParent; }
  int GetUnitIndex() const { return FUnitIndex; }
  bool GetIntact() const { return FIntact; }

  // Filled first when not intact.
  TEventDisplaySet& GetAll();
  TEventDisplaySet& GetDisplay();
  TEventDisplaySet& GetDisplaySoFar();
  // The view of the month code and sub-code, filled first when needed; made empty, with the month's dates, when no
  // event fell in it.
  TEventDisplaySet* GetMonthByCode(int ACode, int ASubCode);
  void Touch() { FIntact = false; }

private:
  void FillIfNeeded();
  void Fill();

  TMobOwnerQuery* FParent;  // the mob; owns this object's owner
  int FUnitIndex;
  std::unique_ptr<TEventDisplaySet> FAll;
  std::unique_ptr<TEventDisplaySet> FDisplay;
  std::unique_ptr<TEventDisplaySet> FDisplaySoFar;
  std::unique_ptr<TEventDisplaySets> FMonthsByCode;
  bool FIntact = false;
};
