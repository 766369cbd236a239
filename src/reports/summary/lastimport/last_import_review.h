#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "model/links/import_event_id.h"
#include "reports/summary/lastimport/balance_data.h"
#include "reports/summary/lastimport/last_import_data.h"

class TFarm;
class TImportFarmID;
class TMob;
class TMobEvent;
class TPlan;

// What the last-import review shows of a plan, worked out without widgets: the events the farm's last import left
// (TLastImportData), the balance check of every mob (matched mobs first, then the unmatched ones) at the import's
// date moved into the plan's run, and the texts of its headings. Load reads the plan again; nothing here changes the
// farm except the runs of the mobs' period lists the balance reads.
class TLastImportReview {
public:
  TLastImportReview() : FMatched(false), FUnmatched(true) {}

  // A plan with a farm above it; none clears everything.
  void Load(TPlan* APlan);
  TPlan* GetPlan() const { return FPlan; }

  const TLastImportData& GetData() const { return FData; }
  const TBalanceData& GetMatched() const { return FMatched; }
  const TBalanceData& GetUnmatched() const { return FUnmatched; }
  const std::string& GetWideMob() const { return FWideMob; }
  const std::string& GetWideEnt() const { return FWideEnt; }
  // The day the balance reads (with the import's time of day): the last import's local date held within the run.
  double GetBalanceDate() const { return FBalanceDate; }
  // Whether the last import's date lay outside the run, so that the balance reads another day.
  bool GetBalanceMoved() const { return FBalanceMoved; }

  // "Import from FarmIQ, today 9:30 am"; empty when the farm has no last import.
  std::string InfoText() const;
  // "Imported from FarmIQ, today 9:30 am", or "Last Import" when the farm has no last import.
  std::string Heading() const;
  // The balance headings of the import's and the plan's counts: "FarmIQ Count" ("Import Count" without a source) and
  // "Tovrel Count", or "Tovrel (30 Jun)" when the balance reads another day than the import's.
  std::string ImportCountHeading() const;
  std::string TovrelCountHeading() const;

  // The plan's mobs, in order, with an event the last import touched (status new to deleted); their sets refreshed.
  static std::vector<TMob*> TouchedMobs(TPlan& APlan);
  // The events of the given statuses of one mob (or, for none, every mob of the plan), sorted as the lists show them.
  static std::vector<TMobEvent*> EventsOf(TPlan& APlan, const TMob* AOnly, std::initializer_list<TEventStatus> AStatuses);

private:
  void LoadBalance(TFarm& AFarm);

  TPlan* FPlan = nullptr;      // the model's
  const TImportFarmID* FRecord = nullptr;  // the plan's farm's
  TLastImportData FData;
  TBalanceData FMatched;
  TBalanceData FUnmatched;
  std::string FWideMob;
  std::string FWideEnt;
  double FBalanceDate = 0;
  bool FBalanceMoved = false;
};

// The text under the embedded editor of a superseded event ("This planned event will be deleted. " and, after a
// carriage return, the first day that would reinstate it: tomorrow as "dd mmm yy") or a reinstated one ("This planned
// event has been reinstated."); empty, and the panel hidden, for any other status. ANow: the clock's now.
std::string LastImportReinstateText(const TMobEvent& AEvent, double ANow);
// The review's icon of an event type in the event picture list; -1 for a type it shows without one.
int LastImportEventIcon(int AType);
